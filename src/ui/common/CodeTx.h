#pragma once

#include <QObject>

class QLineEdit;

// A box for a code, an ear tag or an individual number, and every number box (SuutiTx): the
// Japanese input method is off there, so the keys type half-width digits and letters whatever
// mode the input method was left in. A code box also makes half-width the full-width digits and
// Latin letters that still reach it (pasted, dropped, committed by an input method) as they
// arrive; a text the window puts there itself stays as it is.
class CodeTx : public QObject
{
    Q_OBJECT

public:
    static void attach(QLineEdit* box);
    // The input method off, and kept off when the box turns read-only and back. The platform is
    // told what the box's attribute Qt::WA_InputMethodEnabled says, which a box that edits text
    // cells and number cells in turn may set for each cell.
    static void inputMethodOff(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CodeTx(QLineEdit* box);
    static CodeTx* of(QLineEdit* box);

    bool answering = false;  // the box answers an input-method query itself
};
