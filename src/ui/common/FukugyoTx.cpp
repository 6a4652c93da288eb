#include "ui/common/FukugyoTx.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextEdit>

void FukugyoTx::install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<FukugyoTx*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new FukugyoTx(app));
}

// A box takes the rule at the first event it receives as a whole box (the events of its
// construction reach it before it is one): long before a key can reach it.
bool FukugyoTx::eventFilter(QObject* watched, QEvent*)
{
    if (!watched->isWidgetType())
        return false;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(watched); plain && !plain->tabChangesFocus())
        plain->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(watched); rich && !rich->tabChangesFocus())
        rich->setTabChangesFocus(true);
    return false;
}
