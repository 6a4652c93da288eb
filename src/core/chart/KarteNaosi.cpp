#include "core/chart/KarteNaosi.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteFile.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/common/Cp932.h"

namespace {

// Line i of the scan as read: its bytes, its text and what follows it up to the next line.
TextLine scannedLine(const KarteScan& scan, int i)
{
    const QByteArray raw = scan.rawLine(i).toByteArray();
    return TextLine::read(raw, Cp932::decode(raw).value_or(QString()), scan.lineEnd(i).toByteArray());
}

// The part of an episode that a row before the visits holds, as the chart editor names it.
QString naosiPartOf(int row)
{
    switch (row) {
    case 0: return QStringLiteral("病名・初診日・転帰");
    case 1: return QStringLiteral("第2病名");
    case 2: return QStringLiteral("稟告・原因");
    default: return QStringLiteral("診療費の合計");
    }
}

// Runs of consecutive numbers, each as "a〜b" (or "a"), joined by "、"; numbers given ascending.
template <typename Text>
QString naosiRuns(const QList<int>& numbers, Text&& text)
{
    QStringList runs;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers.at(j + 1) == numbers.at(j) + 1)
            ++j;
        runs.append(j == i ? text(numbers.at(i)) : text(numbers.at(i)) + QStringLiteral("〜") + text(numbers.at(j)));
        i = j + 1;
    }
    return runs.join(QStringLiteral("、"));
}

} // namespace

std::optional<KarteNaosi> KarteNaosi::of(const KarteScan& scan)
{
    if (scan.ok() || scan.missing || scan.unreadable || !scan.headerLinesRead())
        return std::nullopt;
    const int k = (scan.errorLine - 2) / KarteBlock::LineCount;
    // Every episode before the damaged one is sound, and no line follows it.
    if (scan.soundBlockCount() != k || scan.lineCount() > KarteScan::blockStart(k + 1))
        return std::nullopt;
    KarteNaosi naosi;
    naosi.block = k;
    const int first = KarteScan::blockStart(k);
    for (int r = 0; r < KarteBlock::LineCount; ++r)
        if (!scan.blockLineWhole(first + r, r))
            naosi.blankRows.append(r);
    if (naosi.blankRows.value(0, -1) != 0)
        naosi.name = KarteNameRecord::fromFields(
            KarteText::fields(Cp932::decode(scan.rawLine(first)).value_or(QString()), KarteBlock::FieldCount));
    return naosi;
}

int KarteNaosi::firstLine() const
{
    return KarteScan::blockStart(block);
}

QList<TextLine> KarteNaosi::lines(const KarteScan& scan) const
{
    QList<TextLine> out;
    const int first = firstLine();
    for (int i = 0; i < first; ++i)
        out.append(scannedLine(scan, i));
    if (!keepsEpisode())
        return out;
    const QStringList blank = KarteBlock().lines();
    for (int r = 0; r < KarteBlock::LineCount; ++r)
        out.append(blankRows.contains(r) ? TextLine(blank.at(r)) : scannedLine(scan, first + r));
    return out;
}

QString KarteNaosi::episodeText() const
{
    if (name)
        return QStringLiteral("%1 番目の病歴（%2）").arg(QString::number(block + 1), KarteFile::keyText(*name));
    return QStringLiteral("%1 番目の病歴（%2 行目から。病名の行が読めません）")
        .arg(QString::number(block + 1), QString::number(firstLine() + 1));
}

QString KarteNaosi::blankText() const
{
    if (!keepsEpisode())
        return QStringLiteral("壊れた病歴は病名の行が読めないため、カルテから除きます。");
    const int first = firstLine();
    const QString lines = naosiRuns(blankRows, [first](int r) { return QString::number(first + r + 1); });
    QStringList parts;
    QList<int> visits;
    for (const int r : blankRows) {
        if (r < KarteBlock::sinsatuRow(0))
            parts.append(naosiPartOf(r));
        else if (const int j = KarteBlock::tagNumber(r).toInt(); visits.isEmpty() || visits.constLast() != j)
            visits.append(j);
    }
    // Visits in a row read as one run: [診察-9]〜[診察-20].
    if (!visits.isEmpty())
        parts.append(naosiRuns(visits, [](int j) { return QStringLiteral("[診察-%1]").arg(j); }));
    return QStringLiteral("壊れた病歴は読める行をそのまま残し、読めない行と足りない行 %1 行（%2 行目: %3）を空白にします。")
        .arg(QString::number(blankRows.size()), lines, parts.join(QStringLiteral("、")));
}

QString KarteNaosi::roadText() const
{
    return QStringLiteral("壊れている病歴: ") + episodeText() + QLatin1Char('\n')
        + QStringLiteral("診察歴の「新規診察」か、マスター登録の「個体登録」でこの個体を選んで「登録実行」をクリックすると、"
                          "このカルテを直せます（壊れた病歴の読めない行を空白にして書き直し、直す前のファイルは残します）。");
}

QString KarteNaosi::question(const QString& damage, const QString& fileName, int soundEpisodes,
                             const QString& ending) const
{
    return QStringLiteral("%1\n壊れている病歴: %2\nこのカルテを直して書き直します。読める病歴 %3 件はそのまま残ります。%4\n"
                          "直す前のファイルは、同じフォルダに「%5.nolvari-kept-（日付と時刻）」の名前で残します。\n%6")
        .arg(damage, episodeText(), QString::number(soundEpisodes), blankText(), fileName,
             ending.isEmpty() ? QStringLiteral("直しますか？") : ending);
}

QString KarteNaosi::mendedText(const QString& fileName, const QString& kept) const
{
    const QString what = keepsEpisode()
        ? QStringLiteral("%1 の %2 行を空白にしました").arg(episodeText(), QString::number(blankRows.size()))
        : QStringLiteral("%1 をカルテから除きました").arg(episodeText());
    return QStringLiteral("カルテを直しました: %1（%2）。\n直す前のファイルは、同じフォルダに %3 の名前で残しています。")
        .arg(fileName, what, kept);
}

QString KarteNaosi::keptName(const QString& fileName, const QDateTime& at)
{
    return fileName + QStringLiteral(".nolvari-kept-") + at.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}
