#include "ui/shell/JyuhukuKidouCheck.h"

#include "core/common/FileErrorText.h"
#include "core/common/SingleInstance.h"

#include "ui/common/MsgBox.h"

#include <QDir>

#include <cerrno>

namespace {

QString lockFileLine(const SingleInstance& instance)
{
    return QStringLiteral("（ロックファイル: %1）").arg(QDir::toNativeSeparators(instance.path()));
}

// When the holder started, as a line of its own after the line that names the holder: that line
// is long and the box wraps it, and a box must never break the date (sinceText).
QString sinceLine(const SingleInstance& instance)
{
    const QString since = JyuhukuKidouCheck::sinceText(instance);
    return since.isEmpty() ? QString() : since + QLatin1Char('\n');
}

void showRunning(const SingleInstance& instance)
{
    const QString holder = JyuhukuKidouCheck::holderText(instance);
    const QString who = holder.isEmpty() ? QStringLiteral("起動中のプログラム") : holder;
    MsgBox::show(QStringLiteral("重複起動はできません。\n%1がこのデータフォルダを使っています。\n%2%3")
                     .arg(who, sinceLine(instance), lockFileLine(instance)),
                 QString(), MsgBox::OkOnly, MsgBox::Exclamation);
}

// The lock of a program that may still run elsewhere: removed only when the person says so.
bool askRemoval(const SingleInstance& instance)
{
    const QString holder = JyuhukuKidouCheck::holderText(instance);
    const QString whose = holder.isEmpty()
                              ? QStringLiteral("データフォルダのロックファイルを読めません: %1\nどのプログラムのものか")
                                    .arg(QDir::toNativeSeparators(instance.path()))
                              : QStringLiteral("データフォルダのロックファイルが残っています: %1\n%2のものですが、そのプログラム")
                                    .arg(QDir::toNativeSeparators(instance.path()), holder);
    return MsgBox::ask(whose + QStringLiteral("が今も動いているかどうかは、このコンピュータからは確かめられません。\n")
                           + sinceLine(instance)
                           + QStringLiteral("動いているうちに削除すると、二つのプログラムが同じデータを書き換えて、"
                                            "データが壊れるおそれがあります。そのプログラムが終了していることを"
                                            "確かめてから削除してください。\n\nロックファイルを削除して起動しますか？"),
                       QStringLiteral("確認"), MsgBox::YesNoDefaultNo, MsgBox::Exclamation);
}

// A folder the program may look into but not write: its drive or share is read-only, this user
// may not write it, or its disk is full.
bool viewOnly(const QString& root, int code)
{
    if (!FileErrorText::folderReason(root).isEmpty())
        return true;
    return code == EROFS || code == EACCES || code == EPERM || code == ENOSPC || code == EDQUOT;
}

} // namespace

bool JyuhukuKidouCheck::pass(SingleInstance& instance, const QString& root)
{
    SingleInstance::Result result = instance.lock();
    if (result == SingleInstance::Result::Unproven) {
        if (!askRemoval(instance))
            return false;
        result = instance.takeOver();
    }
    switch (result) {
    case SingleInstance::Result::Locked:
        return true;
    case SingleInstance::Result::Running:
        showRunning(instance);
        return false;
    case SingleInstance::Result::Unproven:
    case SingleInstance::Result::NotWritable:
        break;
    }
    const int code = instance.writeError();
    QString reason = FileErrorText::folderReason(root);
    if (reason.isEmpty())
        reason = FileErrorText::errnoReasonOrCode(code);
    const QString text = FileErrorText::compose(QStringLiteral("データフォルダに書き込めません"), root, reason);
    // A folder that cannot be written (a read-only drive or share, a full disk) is opened all
    // the same for looking and printing; each save is then refused with its reason.
    if (result == SingleInstance::Result::NotWritable && viewOnly(root, code)) {
        MsgBox::show(text + QStringLiteral("\nデータを見ることと印刷することはできますが、保存はできません。"),
                     QStringLiteral("確認"), MsgBox::OkOnly, MsgBox::Exclamation);
        return true;
    }
    MsgBox::show(text, QStringLiteral("エラー"), MsgBox::OkOnly, MsgBox::Critical);
    return false;
}

QString JyuhukuKidouCheck::holderText(const SingleInstance& instance)
{
    const SingleInstance::Holder& h = instance.holder();
    if (!h.readable)
        return QString();
    return QStringLiteral("コンピュータ「%1」のプログラム（プロセス %2）").arg(h.host).arg(h.pid);
}

QString JyuhukuKidouCheck::sinceText(const SingleInstance& instance)
{
    const SingleInstance::Holder& h = instance.holder();
    if (!h.readable)
        return QString();
    const QString since = h.since.isValid() ? h.since.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"))
                                            : QStringLiteral("時刻不明");
    return QStringLiteral("（起動: %1）").arg(since);
}
