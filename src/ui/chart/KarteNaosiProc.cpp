#include "ui/chart/KarteNaosiProc.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteScan.h"

#include "ui/common/MsgBox.h"

#include <QDir>
#include <QFileInfo>

KarteNaosiProc::Result KarteNaosiProc::run(const QString& localPath, const QString& ending)
{
    const KarteFile chart = KarteFile::read(localPath);
    const std::optional<KarteNaosi>& naosi = chart.naosi();
    // Where the header lines do not read too, the animal page mends the chart as it writes them.
    if (!naosi || !naosi->headerLinesRead)
        return Result::NotOffered;
    if (!MsgBox::ask(naosi->question(chart.errorText, localPath, ending), MsgBox::Kakunin))
        return Result::Cancelled;
    QString kept;
    QString error;
    if (!chart.mend(&kept, &error)) {
        MsgBox::show(error, MsgBox::Kakunin, MsgBox::OkOnly, MsgBox::Exclamation);
        return Result::Failed;
    }
    MsgBox::show(naosi->mendedText(QFileInfo(localPath).fileName(), kept), MsgBox::Kakunin);
    return Result::Mended;
}

// The copy holds the bytes the mend was made from: its mend is the one made.
void KarteNaosiProc::tellMended(const QString& localPath, const QString& kept)
{
    const QFileInfo chart(localPath);
    const std::optional<KarteNaosi> naosi = KarteNaosi::of(KarteScan::read(chart.dir().filePath(kept)));
    if (naosi)
        MsgBox::show(naosi->mendedText(chart.fileName(), kept), MsgBox::Kakunin);
    else   // cut short inside its header lines: those alone were written anew
        MsgBox::show(QStringLiteral("カルテの農家と個体の行を書き直しました: %1。\n直す前のファイルは、同じフォルダに %2 の名前で残しています。")
                         .arg(chart.fileName(), kept),
                     MsgBox::Kakunin);
}
