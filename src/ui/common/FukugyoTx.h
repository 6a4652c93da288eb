#pragma once

#include <QObject>

// The rule of every multi-line box (稟告, 原因, 現症・経過, ...): the Tab key moves to the next
// control and Shift+Tab to the one before, as in every other box, and never types a tab into the
// text. A tab pasted into a multi-line box stays where it was pasted.
class FukugyoTx : public QObject
{
    Q_OBJECT

public:
    // Puts the rule on every multi-line box of the application, those to come included; once, at
    // start-up, after the application object exists.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
