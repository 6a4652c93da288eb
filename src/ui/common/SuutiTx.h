#pragma once

#include "core/common/SuutiRule.h"

#include <QValidator>

class QLineEdit;
class QWidget;

// A number box: a text box where a number is asked takes the digits of its kind as they are
// typed (full-width digits become half-width; the input method is off, but for a month box that
// takes "全") and no other key; a pasted text that holds anything else is not taken. What only
// begins a number ("." or "-") and a text that a window put there from a file are refused with a
// message naming the box when a command takes the value.
class SuutiTx : public QValidator
{
    Q_OBJECT

public:
    // Makes box a number box of the kind; name is how the messages call it ("増点B").
    static void attach(QLineEdit* box, SuutiRule::Kind kind, const QString& name);
    // The kind of a number box; none for any other box.
    static const SuutiTx* of(const QLineEdit* box);

    // The first number box shown in the window that holds no number of its kind: its message
    // (title "確認"), the focus into it, and true. False when every such box holds a number or
    // nothing.
    static bool refused(QWidget* window);
    // The box that refused() would refuse, without a message; none when there is none.
    static QLineEdit* firstRefused(QWidget* window);
    // The message naming the box, the focus into it.
    static void refuse(QLineEdit* box);

    SuutiRule::Kind kind() const { return suutiKind; }
    QString name() const { return suutiName; }

    State validate(QString& input, int& pos) const override;

private:
    SuutiTx(SuutiRule::Kind kind, const QString& name, QObject* parent);

    SuutiRule::Kind suutiKind;
    QString suutiName;
};
