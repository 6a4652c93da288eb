#pragma once

#include <QObject>
#include <QString>

// The rule of every one-line box: it holds what it shows. A one-line box shows a line break, a
// tab or any other control character as a blank; what a person pastes, drops or commits into
// one has each of them (a CR LF pair as one) turned into that blank as it arrives, so that what
// is stored is what was shown ("北野\n三郎" pasted reads, and is stored, "北野 三郎").
class IchigyoTx : public QObject
{
    Q_OBJECT

public:
    // Puts the rule on every one-line box of the application, those to come included; once, at
    // start-up, after the application object exists.
    static void install();
    // The text as a one-line box shows it.
    static QString hyoji(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
