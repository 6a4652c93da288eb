#include "ui/chart/KarteNaosiProc.h"

#include "core/chart/KarteFile.h"

#include "ui/common/MsgBox.h"

#include <QFileInfo>

KarteNaosiProc::Result KarteNaosiProc::run(const QString& localPath, const QString& ending)
{
    const KarteFile chart = KarteFile::read(localPath);
    const std::optional<KarteNaosi>& naosi = chart.naosi();
    if (!naosi)
        return Result::NotOffered;
    const QString name = QFileInfo(localPath).fileName();
    if (!MsgBox::ask(naosi->question(chart.errorText, name, chart.blockCount(), ending), MsgBox::Kakunin))
        return Result::Cancelled;
    QString kept;
    QString error;
    if (!chart.mend(&kept, &error)) {
        MsgBox::show(error, MsgBox::Kakunin, MsgBox::OkOnly, MsgBox::Exclamation);
        return Result::Failed;
    }
    MsgBox::show(naosi->mendedText(name, kept), MsgBox::Kakunin);
    return Result::Mended;
}
