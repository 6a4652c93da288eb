#include "ui/common/HozonMatiForm.h"

#include "core/common/SaveLock.h"

#include "ui/common/DialogLook.h"
#include "ui/common/TojiruCmd.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The wait window of the save that waits now (one save waits at a time on the window thread).
QPointer<HozonMatiForm>& shownRef()
{
    static QPointer<HozonMatiForm> shown;
    return shown;
}
} // namespace

HozonMatiForm::HozonMatiForm(const QString& target)
{
    setObjectName(QStringLiteral("HozonMatiForm"));
    setWindowTitle(QStringLiteral("書き込み待ち"));
    setWindowModality(Qt::ApplicationModal);
    DialogLook::ignoreEscape(this);
    auto* layout = new QVBoxLayout(this);
    MatiLabel = new QLabel(waitText(target), this);
    MatiLabel->setObjectName(QStringLiteral("MatiLabel"));
    MatiLabel->setWordWrap(true);
    MatiLabel->setMinimumWidth(420);
    layout->addWidget(MatiLabel);
    YameruCmd = DialogLook::pushButton(QStringLiteral("待たずにやめる"), this);
    YameruCmd->setObjectName(QStringLiteral("YameruCmd"));
    layout->addWidget(YameruCmd, 0, Qt::AlignRight);
    connect(YameruCmd, &QPushButton::clicked, this, &HozonMatiForm::yameru);
    // A close request (the title bar, Alt+F4) gives the wait up as the button does; the window goes
    // when the wait is over.
    TojiruCmd::set(this, YameruCmd);
}

QString HozonMatiForm::waitText(const QString& target)
{
    return QStringLiteral("ほかの画面かほかのパソコンがこのファイルを書き込み中です。終わるのを待っています。\n%1\n"
                          "待たずにやめると、このファイルは保存されません（入力した内容は画面に残ります）。")
        .arg(QDir::toNativeSeparators(target));
}

void HozonMatiForm::yameru()
{
    givenUp = true;
    emit waitGivenUp();
}

void HozonMatiForm::install()
{
    SaveLock::setWaiter(&HozonMatiForm::wait);
}

bool HozonMatiForm::wait(const QString& target, int waitedMs, int pauseMs)
{
    QPointer<HozonMatiForm>& shown = shownRef();
    // The wait is over: its window goes.
    if (pauseMs < 0) {
        if (shown)
            delete shown.data();
        return true;
    }
    // A save off the window thread, or without windows, pauses plainly.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || QThread::currentThread() != qApp->thread()) {
        QThread::msleep(ulong(pauseMs));
        return true;
    }
    if (!shown && waitedMs >= ShowAfterMs) {
        shown = new HozonMatiForm(target);
        shown->show();
    }
    QEventLoop loop;
    QTimer::singleShot(pauseMs, &loop, &QEventLoop::quit);
    if (shown) {
        connect(shown, &HozonMatiForm::waitGivenUp, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        // Before the window opens no input reaches any window, so that nothing starts meanwhile.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return !(shown && shown->givenUp);
}
