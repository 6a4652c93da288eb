#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteNaosi.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Cp932.h"
#include "core/shell/RirekiList.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A sample chart as its lines, each with the span of its bytes in the file.
struct SampleChart
{
    QByteArray bytes;
    QList<QByteArray> lines;
    QList<qsizetype> starts;   // where each line starts; its line end ("\r\n") follows it

    explicit SampleChart(const QString& fileName)
    {
        QFile file(TestFixture::sourceDir() + QStringLiteral("/sample/Nolvari/H7/") + fileName);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        split();
    }
    // The chart of these lines, each ended with CR LF.
    explicit SampleChart(const QList<QByteArray>& chartLines) : bytes(chartLines.join("\r\n") + "\r\n") { split(); }
    void split()
    {
        for (qsizetype at = 0; at < bytes.size();) {
            const qsizetype end = bytes.indexOf("\r\n", at);
            starts.append(at);
            lines.append(bytes.mid(at, end - at));
            at = end + 2;
        }
    }
    int episodes() const { return int(lines.size() - 2) / KarteBlock::LineCount; }
    qsizetype endOf(int i) const { return starts.at(i) + lines.at(i).size(); }
};

// One damaged input: its bytes and the lines of the chart that still read whole in them.
struct Damaged
{
    QString what;
    QByteArray bytes;
    QList<bool> whole;
    bool lossless = true;   // nothing of the chart is gone: the mend gives it back byte for byte
    // Lines that must stand in their place, not merely be named (one line damaged or out of place
    // costs at most that line); empty where any line that reads whole may be named instead.
    QList<bool> keep;
    bool nameless = false;   // an episode whose name line is gone may be named by its first line
    bool sound = false;      // no reader takes it for damage
};

// The examination number of a block line; 0 for a name or data line.
int numberOf(const QByteArray& line)
{
    return line.startsWith("Sinsatu'") ? KarteText::rawField(line, 1).toInt() : 0;
}

QByteArray withNumber(const QByteArray& line, const QByteArray& number)
{
    const qsizetype from = line.indexOf('\'') + 1;
    return line.first(from) + number + line.sliced(line.indexOf('\'', from));
}

// One line of the chart damaged or put out of place at every examination line it can take (the
// line's own damage costs it, no other line): its number changed to another examination's or
// spelled otherwise than the program writes it, the line moved a row or an examination up or down,
// a line of another examination pasted before it, the line written over by its neighbour, a tab or
// a blank after its last field; or whole lines gone from inside one episode to inside the next.
QList<Damaged> misplacedInputs(const SampleChart& c, const QString& shape)
{
    QList<Damaged> out;
    const auto joined = [&](const QList<QByteArray>& lines) { return lines.join("\r\n") + "\r\n"; };
    const QList<bool> all(c.lines.size(), true);
    const auto allBut = [&](int i) {
        QList<bool> keep = all;
        keep[i] = false;
        return keep;
    };
    if (shape == "lines gone across two episodes") {
        for (int e = 0; e + 1 < c.episodes(); ++e)
            for (const int from : {5, 18, 100, 223})
                for (const int to : {1, 26, 100}) {
                    const int a = KarteScan::blockStart(e) + from;
                    const int b = KarteScan::blockStart(e + 1) + to;
                    QList<QByteArray> lines = c.lines;
                    lines.remove(a, b - a);
                    QList<bool> whole = all;
                    QList<bool> keep = all;
                    for (int i = a; i < b; ++i)
                        whole[i] = keep[i] = false;
                    for (int i = b; i < std::min(KarteScan::blockStart(e + 2), int(c.lines.size())); ++i)
                        keep[i] = false;   // the rest of the episode whose name line is gone: named
                    out.append({QStringLiteral("lines %1-%2 gone").arg(a + 1).arg(b), joined(lines), whole, false, keep, true});
                }
        return out;
    }
    for (int i = 2; i < c.lines.size(); ++i) {
        const int n = numberOf(c.lines.at(i));
        const QString at = QStringLiteral("%1 at line %2").arg(shape).arg(i + 1);
        QList<QByteArray> lines = c.lines;
        if (shape == "tab or blank after") {
            // Blanks read as they are; a tab is mended away, the line kept with its fields.
            for (const char* after : {"\t", " ", " \t "}) {
                lines[i] = c.lines.at(i) + after;
                Damaged d{at + " " + QByteArray(after).toPercentEncoding(), joined(lines), all, true, all};
                d.sound = QByteArray(after) == " ";
                out.append(d);
            }
            continue;
        }
        if (n == 0)
            continue;
        // The same row of the next examination (of the one before for the last).
        const int other = i + (n < KarteBlock::SinsatuCount ? 1 : -1) * KarteBlock::SinsatuLines;
        if (shape == "number changed") {
            lines[i] = withNumber(c.lines.at(i), QByteArray::number(n % KarteBlock::SinsatuCount + 1));
            out.append({at, joined(lines), allBut(i), false, allBut(i)});
        } else if (shape == "number spelled") {
            for (const char* spelling : {"0%1", " %1", "%1 ", "+%1"}) {
                lines[i] = withNumber(c.lines.at(i), QByteArray(spelling).replace("%1", QByteArray::number(n)));
                out.append({at + " " + spelling, joined(lines), all, true, all});
            }
        } else if (shape == "moved") {
            for (const int by : {-KarteBlock::SinsatuLines, -1, 1, KarteBlock::SinsatuLines}) {
                const int to = i + by;
                if (numberOf(c.lines.value(to)) == 0 || numberOf(c.lines.at(to)) == n)
                    continue;
                lines = c.lines;
                lines.move(i, to);
                out.append({QStringLiteral("%1 by %2").arg(at).arg(by), joined(lines), all, false, allBut(i)});
            }
        } else if (shape == "pasted from another examination") {
            lines.insert(i, c.lines.at(other));
            out.append({at, joined(lines), all, false, all});
        } else if (shape == "written over by its neighbour") {
            if (numberOf(c.lines.value(i + 1)) == 0)
                continue;
            lines[i] = c.lines.at(i + 1);
            QList<bool> whole = allBut(i);
            out.append({at, joined(lines), whole, false, whole});
        }
    }
    return out;
}

// The chart damaged in one shape at each place it can take: a line, or a run of four lines,
// written twice after itself; a line end lost; a line split in its middle (where a double-byte
// character may stand); a 512-byte sector written twice; one sector, and thirteen, lost, or read
// as zeros, at every sector boundary.
QList<Damaged> damagedInputs(const SampleChart& c, const QString& shape)
{
    QList<Damaged> out;
    const QList<bool> all(c.lines.size(), true);
    const auto joined = [&](const QList<QByteArray>& lines) { return lines.join("\r\n") + "\r\n"; };
    if (shape == "line twice" || shape == "run twice") {
        const int run = shape == "line twice" ? 1 : 4;
        for (int i = 0; i + run <= c.lines.size(); ++i) {
            QList<QByteArray> lines = c.lines;
            for (int k = run - 1; k >= 0; --k)
                lines.insert(i + run, c.lines.at(i + k));
            out.append({QStringLiteral("%1 at line %2").arg(shape).arg(i + 1), joined(lines), all});
        }
    } else if (shape == "line end lost") {
        for (int i = 0; i + 1 < c.lines.size(); ++i) {
            QByteArray bytes = c.bytes;
            bytes.remove(c.endOf(i), 2);
            out.append({QStringLiteral("line end lost after line %1").arg(i + 1), bytes, all});
        }
    } else if (shape == "line split") {
        for (int i = 0; i < c.lines.size(); ++i) {
            QByteArray bytes = c.bytes;
            bytes.insert(c.starts.at(i) + c.lines.at(i).size() / 2, "\r\n");
            out.append({QStringLiteral("line %1 split").arg(i + 1), bytes, all});
        }
    } else if (shape == "sector twice") {
        for (qsizetype at = 512; at < c.bytes.size(); at += 512) {
            QByteArray bytes = c.bytes;
            bytes.insert(at, c.bytes.mid(at - 512, 512));
            out.append({QStringLiteral("sector at byte %1 twice").arg(at - 512), bytes, all});
        }
    } else {
        const bool zeros = shape == "zeros";
        for (const int sectors : {1, 13}) {
            for (qsizetype at = 0; at < c.bytes.size(); at += 512) {
                const qsizetype to = std::min(c.bytes.size(), at + 512 * sectors);
                QByteArray bytes = c.bytes;
                if (zeros)
                    bytes.replace(at, to - at, QByteArray(to - at, '\0'));
                else
                    bytes.remove(at, to - at);
                QList<bool> whole;
                for (int i = 0; i < c.lines.size(); ++i)
                    whole.append(c.endOf(i) + 2 <= at || c.starts.at(i) >= to);
                out.append({QStringLiteral("%1 sectors %2 at byte %3").arg(sectors).arg(shape).arg(at), bytes, whole, false});
            }
        }
    }
    return out;
}

bool filled(const QByteArray& line)
{
    const auto fields = KarteText::rawFields<KarteBlock::FieldCount>(line);
    return std::any_of(fields.begin() + 2, fields.end(), [](QByteArrayView f) { return !f.isEmpty(); });
}

// Where a line of a block stands as the chart editor reads it: the data lines each by its row, an
// examination's date line, course line and picture line by theirs, and its treatment lines (field 2
// empty, in the seven rows that hold one) as one.
int placeOf(const QByteArray& line, int row)
{
    if (row < KarteBlock::sinsatuRow(0))
        return row;
    const int j = (row - KarteBlock::sinsatuRow(0)) / KarteBlock::SinsatuLines;
    const int within = (row - KarteBlock::sinsatuRow(0)) % KarteBlock::SinsatuLines;
    const bool tiryo = within >= 1 && within <= 7 && KarteText::rawField(line, 2).isEmpty();
    return 100 * (j + 1) + (tiryo ? 99 : within);
}

// What fails of one mend against the chart before the damage.
QStringList faultsOf(const SampleChart& c, const Damaged& d, const TensuKeisanProc& keisan)
{
    const KarteScan scan = KarteScan::check(QStringLiteral("/nowhere/H7_00010001_1234_0.sxd"), d.bytes);
    if (d.sound)
        return scan.ok() ? QStringList() : QStringList{d.what + ": read as damaged: " + scan.errorText};
    if (scan.ok())
        return {};
    const std::optional<KarteNaosi> naosi = KarteNaosi::of(scan, keisan);
    if (!naosi) {
        // Nothing to mend is right only where nothing that held something reads whole.
        for (int i = 2; i < c.lines.size(); ++i)
            if (d.whole.at(i) && filled(c.lines.at(i)))
                return {d.what + ": no mend"};
        return {};
    }
    QStringList faults;
    const auto fault = [&](const QString& text) { faults.append(d.what + ": " + text); };

    // The mended chart as written (a line without a line end of its own takes the chart's), split
    // at its line breaks; where its header lines do not read, from its first block on (the animal
    // page writes them anew).
    const int skip = naosi->headerLinesRead ? 0 : naosi->headerLineCount;
    QByteArray written;
    for (const TextLine& line : naosi->lines().mid(skip)) {
        QByteArray bytes;
        if (!line.encoded(bytes))
            return {d.what + ": a line of the mended chart cannot be written"};
        written += bytes + (line.end.isEmpty() ? QByteArray("\r\n") : line.end);
    }
    QList<QByteArray> mended = written.split('\n');
    mended.removeLast();
    for (QByteArray& line : mended) {
        if (!line.endsWith('\r') || line.count('\r') != 1)
            return {d.what + ": a line of the mended chart ends in another line break"};
        line.chop(1);
    }
    const int head = naosi->headerLineCount - skip;
    if ((mended.size() - head) % KarteBlock::LineCount != 0)
        return {d.what + ": the mended chart holds no whole blocks"};
    // What the mend writes reads sound, and a second mend has nothing to do.
    if (naosi->headerLinesRead) {
        const KarteScan again = KarteScan::check(scan.path, written);
        if (!again.ok())
            fault(QStringLiteral("the mended chart reads as damaged: ") + again.errorText);
    }
    if (d.lossless && mended.mid(head) != c.lines.mid(2)) {
        qsizetype i = 0;
        while (i < mended.size() - head && i + 2 < c.lines.size() && mended.at(head + i) == c.lines.at(i + 2))
            ++i;
        fault(QStringLiteral("the chart is not given back byte for byte from line %1 (of %2 lines): %3")
                  .arg(i + 3).arg(mended.size() - head + 2).arg(QString::fromLatin1(mended.value(head + i).left(40).toPercentEncoding("'"))));
    }
    if (naosi->headerLinesRead && mended.mid(0, 2) != c.lines.mid(0, 2))
        fault("the farmer and animal lines are not those of the chart");

    // Each mended block is the episode its name line names, written once.
    QHash<int, int> episodeOf;   // mended block -> episode of the chart
    QHash<int, int> blockOf;
    for (int b = 0; head + (b + 1) * KarteBlock::LineCount <= mended.size(); ++b) {
        const QByteArray name = mended.at(head + b * KarteBlock::LineCount);
        int e = 0;
        while (e < c.episodes() && c.lines.at(KarteScan::blockStart(e)) != name)
            ++e;
        if (e == c.episodes()) {
            fault(QStringLiteral("block %1 is no episode of the chart").arg(b + 1));
        } else if (blockOf.contains(e)) {
            fault(QStringLiteral("episode %1 written twice").arg(e + 1));
        } else {
            episodeOf.insert(b, e);
            blockOf.insert(e, b);
        }
    }
    // No line is written into another episode or another place of it.
    for (auto it = episodeOf.cbegin(); it != episodeOf.cend(); ++it) {
        const int first = head + it.key() * KarteBlock::LineCount;
        for (int r = 1; r < KarteBlock::LineCount; ++r) {
            const QByteArray& line = mended.at(first + r);
            if (r == 3 || !filled(line))
                continue;
            bool found = false;
            for (int s = 1; s < KarteBlock::LineCount && !found; ++s)
                found = c.lines.at(KarteScan::blockStart(it.value()) + s) == line && placeOf(line, s) == placeOf(line, r);
            if (!found)
                fault(QStringLiteral("line %1 of episode %2 is no line of that place").arg(r + 1).arg(it.value() + 1));
        }
    }
    // Every line that read whole stands in its place, or is named as left out.
    QList<int> named = naosi->unplacedLines;
    for (const KarteNaosi::Episode& e : naosi->damaged)
        named += e.leftLines;
    const auto isNamed = [&](const QByteArray& line) {
        return std::any_of(named.begin(), named.end(), [&](int n) { return scan.rawLine(n).contains(line); });
    };
    for (int e = 0; e < c.episodes(); ++e) {
        for (int r = 0; r < KarteBlock::LineCount; ++r) {
            const QByteArray& line = c.lines.at(KarteScan::blockStart(e) + r);
            if (r == 3 || !d.whole.at(KarteScan::blockStart(e) + r) || !filled(line))
                continue;
            bool kept = false;
            if (blockOf.contains(e))
                for (int s = 0; s < KarteBlock::LineCount && !kept; ++s)
                    kept = mended.at(head + blockOf.value(e) * KarteBlock::LineCount + s) == line && placeOf(line, s) == placeOf(line, r);
            if (!kept && !isNamed(line))
                fault(QStringLiteral("line %1 (episode %2) lost without a word").arg(KarteScan::blockStart(e) + r + 1).arg(e + 1));
            else if (!kept && d.keep.value(KarteScan::blockStart(e) + r))
                fault(QStringLiteral("line %1 (episode %2) left out for another line's damage").arg(KarteScan::blockStart(e) + r + 1).arg(e + 1));
        }
    }
    // An episode the chart never held is named nowhere: one whose name line reads is never split.
    for (const KarteNaosi::Episode& e : naosi->damaged)
        if (!e.name && !d.nameless && !d.keep.isEmpty())
            fault(QStringLiteral("names an episode the chart never held: ") + KarteNaosi::episodeText(e));
    // The totals of each damaged episode written are the editor's over its lines.
    for (const KarteNaosi::Episode& e : naosi->damaged) {
        if (!e.kept())
            continue;
        QStringList texts;
        for (int r = 0; r < KarteBlock::LineCount; ++r)
            texts.append(naosi->lines().at(naosi->headerLineCount + e.block * KarteBlock::LineCount + r).text);
        const KarteEpisode episode(KarteBlock::fromLines(texts));
        KarteEpisode computed = episode;
        KarteEpisode scratch = episode;
        computed.setTotals(keisan.run(scratch));
        if (computed.block().row(3) != episode.block().row(3))
            fault(QStringLiteral("the totals of episode %1 are not those of its lines").arg(e.place + 1));
    }
    // The question counts the episodes kept whole as the history does, also where the history
    // lists fewer (those after the damage are kept whole too).
    if (scan.soundBlockCount() == naosi->soundEpisodes)
        return faults;
    const QRegularExpression count(QStringLiteral("壊れていない病歴 (\\d+) 件"));
    const QRegularExpressionMatch asked = count.match(naosi->question(scan.errorText, scan.path));
    const QRegularExpressionMatch listed = count.match(RirekiList::damageReport(scan));
    if (asked.captured(1) != listed.captured(1))
        fault(QStringLiteral("the question counts %1 episodes kept whole, the history %2").arg(asked.captured(1), listed.captured(1)));
    return faults;
}

} // namespace

// The mend of the sample charts damaged in every shape at every place: what read whole stays where
// its tag and number name, or is named as left out; no line goes into another episode; the totals
// are the editor's; the question and the history count alike.
class KarteNaosiTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }
    void everyLineThatReadsStaysInItsPlace_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("shape");
        for (const char* file : {"H7_00010001_1234_0.sxd", "H7_00010001_1234_1.sxd", "H7_00010001_2345_0.sxd",
                                 "H7_00010002_4567_0.sxd", "H7_00020001_5678_0.sxd"})
            for (const char* shape : {"line twice", "run twice", "line end lost", "line split", "sector twice", "hole", "zeros",
                                      "number changed", "number spelled", "moved", "pasted from another examination",
                                      "written over by its neighbour", "tab or blank after", "lines gone across two episodes"})
                QTest::addRow("%s %s", file, shape) << QString::fromLatin1(file) << QString::fromLatin1(shape);
    }
    // An episode's own visits after a hole are its own: a closing 治癒 visit where no outcome date was
    // written (the last examination's date passes over it), and visits across the era change.
    void episodesOwnVisitsAfterAHoleStayIn_data()
    {
        QTest::addColumn<QList<QByteArray>>("dates");   // the name line's onset to outcome date, then exams 1-4
        QTest::addColumn<QByteArray>("outcome");
        QTest::addColumn<int>("hole");                  // the line read as zeros
        QTest::newRow("治癒 without an outcome date")
            << QList<QByteArray>{"7.4.2", "7.4.3", "7.4.6", "", "7.4.3", "7.4.4", "7.4.6", "7.4.12"} << QByteArray("治癒") << 38;
        QTest::newRow("across the era change")
            << QList<QByteArray>{"31.4.27", "31.4.28", "1.5.4", "", "31.4.28", "31.4.30", "1.5.2", "1.5.4"} << QByteArray("未") << 27;
    }
    void episodesOwnVisitsAfterAHoleStayIn()
    {
        QFETCH(QList<QByteArray>, dates);
        QFETCH(QByteArray, outcome);
        QFETCH(int, hole);
        QList<QByteArray> lines = SampleChart(QStringLiteral("H7_00010001_1234_0.sxd")).lines;
        const auto setField = [&](int line, int field, const QByteArray& value) {
            QList<QByteArray> fields = lines.at(line).split('\'');
            fields[field] = value;
            lines[line] = fields.join('\'');
        };
        for (int f = 0; f < 4; ++f)
            setField(2, 4 + f, dates.at(f));
        setField(2, 8, Cp932::encode(QString::fromUtf8(outcome)).value());
        for (int j = 0; j < 4; ++j)
            setField(6 + 11 * j, 2, dates.at(4 + j));
        const SampleChart chart(lines);
        Damaged d{QStringLiteral("zeros at line %1").arg(hole + 1), chart.bytes, QList<bool>(lines.size(), true), false};
        d.bytes.replace(chart.starts.at(hole), lines.at(hole).size(), QByteArray(lines.at(hole).size(), '\0'));
        d.whole[hole] = false;
        d.keep = d.whole;
        const QStringList faults = faultsOf(chart, d, TensuKeisanProc{});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A chart of about 175,000 copies of one empty examination line (4.5 MB): mended, each copy
    // beyond its row left out, the chart given back byte for byte.
    void chartOfManyCopiesOfALineIsMended()
    {
        QList<QByteArray> lines = SampleChart(QStringLiteral("H7_00010001_1234_0.sxd")).lines;
        const SampleChart chart(lines);
        lines = lines.mid(0, 12) + QList<QByteArray>(175000, lines.at(12)) + lines.mid(12);
        Damaged d{QStringLiteral("line 13 175,001 times"), SampleChart(lines).bytes, QList<bool>(chart.lines.size(), true)};
        d.keep = d.whole;
        QVERIFY(d.bytes.size() > 4'000'000);
        const QStringList faults = faultsOf(chart, d, TensuKeisanProc{});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void everyLineThatReadsStaysInItsPlace()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, shape);
        const SampleChart chart(fileName);
        QVERIFY(chart.episodes() > 0);
        const TensuKeisanProc keisan{};
        QStringList faults;
        int inputs = 0;
        const bool misplaced = !QStringList{"line twice", "run twice", "line end lost", "line split", "sector twice", "hole", "zeros"}.contains(shape);
        for (const Damaged& d : misplaced ? misplacedInputs(chart, shape) : damagedInputs(chart, shape)) {
            faults += faultsOf(chart, d, keisan);
            ++inputs;
        }
        QVERIFY(inputs > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, of them:\n").arg(faults.size()) + faults.mid(0, 12).join('\n')));
    }
};

NOLVARI_TEST(KarteNaosiTest)
#include "KarteNaosiTest.moc"
