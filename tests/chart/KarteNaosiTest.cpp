#include "KarteDamaging.h"
#include "KarteFixture.h"
#include "KarteSoundCheck.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteNaosi.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/chart/NewInputModel.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Cp932.h"
#include "core/shell/RirekiList.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <cstring>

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
        for (qsizetype at = 0; at < bytes.size();) {
            const qsizetype end = bytes.indexOf("\r\n", at);
            starts.append(at);
            lines.append(bytes.mid(at, end - at));
            at = end + 2;
        }
    }
    // A chart of the given lines, each ended with "\r\n" as the program writes them.
    explicit SampleChart(const QList<QByteArray>& chartLines) : lines(chartLines)
    {
        for (const QByteArray& line : lines) {
            starts.append(bytes.size());
            bytes += line + "\r\n";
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
    bool placed = false;    // the damage tells whose every other line is: each that read whole stands in its place
    bool seen = false;      // every reader must call the chart damaged: read sound, it shows a line in another box
};

// A sample chart by its file name, or a small chart of the first episode of 1234_0 (第四胃変位:
// four visits 7.4.3 to 7.4.12, the last one the closing 治癒 visit, which the last-examination
// date 7.4.6 skips; outcome date 7.4.12) changed so: "治癒 visit, no outcome date" (the outcome
// date not written), "across the era change" (its visits 31.4.29, 31.4.30, 1.5.2 and 1.5.4) or "a
// day above the treatment book's first date" (the first visit and the first date "dm"); or "legal",
// 1234_0 as the editor writes it with what a row does not usually hold (legalLines()).
QList<QByteArray> legalLines();

SampleChart chartNamed(const QString& name)
{
    if (name.endsWith(QStringLiteral(".sxd")))
        return SampleChart(name);
    if (name == QStringLiteral("legal")) {
        static const QList<QByteArray> legal = legalLines();
        return SampleChart(legal);
    }
    static const QHash<QByteArray, QByteArray> era{
        {"7.4.2", "31.4.28"}, {"7.4.3", "31.4.29"}, {"7.4.4", "31.4.30"}, {"7.4.6", "1.5.2"}, {"7.4.12", "1.5.4"}};
    QList<QByteArray> lines = SampleChart(QStringLiteral("H7_00010001_1234_0.sxd")).lines.mid(0, 2 + KarteBlock::LineCount);
    for (int i = 2; i < lines.size(); ++i) {
        QList<QByteArray> fields = lines.at(i).split('\'');
        if (name == QStringLiteral("治癒 visit, no outcome date") && i == 2)
            fields[7].clear();
        else if (name == QStringLiteral("a day above the treatment book's first date") && (i == 2 || i == 6))
            fields[i == 2 ? 5 : 2] = "dm";
        else if (name == QStringLiteral("across the era change"))
            for (QByteArray& field : fields)
                field = era.value(field, field);
        lines[i] = fields.join('\'');
    }
    return SampleChart(lines);
}

bool filled(const QByteArray& line)
{
    const auto fields = KarteText::rawFields<KarteBlock::FieldCount>(line);
    return std::any_of(fields.begin() + 2, fields.end(), [](QByteArrayView f) { return !f.isEmpty(); });
}

bool dateLine(const QByteArray& line, int row)
{
    static const QRegularExpression date(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"));
    return row >= KarteBlock::sinsatuRow(0) && (row - KarteBlock::sinsatuRow(0)) % KarteBlock::SinsatuLines == 0
        && date.match(QString::fromLatin1(KarteText::rawField(line, 2))).hasMatch();
}

// The file line of episode e's last visit's date line; 0 where it has none.
int lastDateLine(const QList<QByteArray>& lines, int e)
{
    const int first = KarteScan::blockStart(e);
    int last = 0;
    for (int i = first; i < first + KarteBlock::LineCount; ++i)
        if (dateLine(lines.at(i), i - first))
            last = i;
    return last;
}

int placeOf(const QByteArray& line, int row);

// The damaged input a KarteDamaging holds.
Damaged damagedOf(const KarteDamaging& d, const QString& what)
{
    Damaged out{what, d.chartBytes(), d.whole(), false};
    out.placed = d.placed();
    return out;
}

// 1234_0 as the chart editor writes it once a person has entered what the editor takes though a
// row does not usually hold it; every reader takes it for sound: 第四胃変位's [診察-2] dated 7.4.1,
// before its first examination (the editor asks only that the examination before is dated), and
// its [診察-3]'s course 「7.4.20」, which reads as a date; 乳房炎's [診察-2] course 「-」 and [診察-3]'s
// 「..」; 卵巣静止's [診察-2] dated 7.6.1, before its first examination, with the course 「7.6.30」.
QList<QByteArray> legalLines()
{
    const SampleChart sample(QStringLiteral("H7_00010001_1234_0.sxd"));
    QList<QStringList> blocks;
    for (int e = 0; e < sample.episodes(); ++e) {
        QStringList block;
        for (int r = 0; r < KarteBlock::LineCount; ++r)
            block.append(Cp932::decode(sample.lines.at(KarteScan::blockStart(e) + r)).value_or(QString()));
        blocks.append(block);
    }
    TempDataRoot root;
    const QString path = KarteFixture::writeEditorChart(root, blocks);
    struct Change
    {
        const char* byoName;
        const char* syosin;
        int j;
        const char* date;     // nullptr: as it was
        const char* gensyo;   // nullptr: as it was
    };
    static const Change changes[]{
        {"第四胃変位", "7.4.3", 1, "7.4.1", nullptr}, {"第四胃変位", "7.4.3", 2, nullptr, "7.4.20"},
        {"乳房炎", "7.5.20", 1, nullptr, "-"},         {"乳房炎", "7.5.20", 2, nullptr, ".."},
        {"卵巣静止", "7.6.10", 1, "7.6.1", "7.6.30"},
    };
    for (const Change& change : changes) {
        KarteFixture::openExisting(QString::fromUtf8(change.byoName), QString::fromUtf8(change.syosin));
        NewInputModel::Settei set;
        set.KarteOpenMode = 1;
        NewInputModel model(set);
        if (!model.KarteReadProc().Ok)
            return {};
        SinsatuBlock& panel = model.Panels.at(size_t(change.j));
        if (change.date)
            panel.SinsatuDate = QString::fromUtf8(change.date);
        if (change.gensyo)
            panel.Gensyo = QString::fromUtf8(change.gensyo);
        if (!model.KarteSaveProc())
            return {};
    }
    if (!KarteSoundCheck::damage(path).isEmpty())
        return {};
    QList<QByteArray> lines = TestFixture::readBytes(path).split('\n');
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

// The chart damaged once in one of the shapes of KarteDamaging::everyPlace at every place it can
// take ("every number 2/6": every sixth of those places from the second on, so that the line shapes
// together damage every line once and a row keeps well within its entry's time), or two or three
// damages of KarteDamaging::damageOnce drawn from random, seeds 1 to 30 ("2 damages 3": seeds 21 to
// 30; whatever the chart, a seed draws the same kinds). Every other line stands where it stood.
QList<Damaged> movedInputs(const SampleChart& c, const QString& shape)
{
    QList<Damaged> out;
    static const QRegularExpression every(QStringLiteral("^(.*?)(?: (\\d+)/(\\d+))?$"));
    if (!shape.contains(QStringLiteral(" damages "))) {
        const QRegularExpressionMatch m = every.match(shape);
        const int parts = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        const int part = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt() - 1;
        for (const KarteDamaging::Input& in : KarteDamaging::everyPlace(c.lines, m.captured(1), parts, part)) {
            Damaged d{in.what, in.bytes, in.whole, false};
            d.placed = in.placed;
            out.append(d);
        }
        return out;
    }
    const int count = shape.section(QLatin1Char(' '), 0, 0).toInt();
    const int tens = shape.section(QLatin1Char(' '), 2, 2).toInt();
    for (int seed = 10 * tens - 9; seed <= 10 * tens; ++seed) {
        QRandomGenerator random{quint32(seed)};
        KarteDamaging d(c.lines);
        QStringList what;
        for (int k = 0; k < count; ++k)
            d.damageOnce(random, what);
        out.append(damagedOf(d, QStringLiteral("seed %1: %2").arg(seed).arg(what.join(QStringLiteral(", ")))));
    }
    return out;
}

// The chart damaged in one shape at each place it can take: a line, or a run of four lines,
// written twice after itself; a line end lost; a line split in its middle (where a double-byte
// character may stand); a 512-byte sector written twice; one sector, and thirteen, lost, or read
// as zeros, at every sector boundary.
QList<Damaged> damagedInputs(const SampleChart& c, const QString& shape)
{
    if (shape.startsWith(QStringLiteral("every ")) || shape.startsWith(QStringLiteral("examination "))
        || shape == QStringLiteral("name line moved far") || shape == QStringLiteral("name line pasted")
        || shape.contains(QStringLiteral(" damages ")))
        return movedInputs(c, shape);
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
    } else if (shape == "number spelled") {
        // Every third examination line's number written "01", "+1", " 1" or "1 " in turn: every
        // reader takes it for damage, and the mend writes it as the program does.
        static const QList<QByteArray> spellings{"0%1", "+%1", " %1", "%1 "};
        for (int i = 2; i < c.lines.size(); i += 3) {
            const QByteArray& line = c.lines.at(i);
            if (!line.startsWith("Sinsatu'"))
                continue;
            QList<QByteArray> fields = line.split('\'');
            fields[1] = QByteArray(spellings.at(i % spellings.size())).replace("%1", fields.at(1));
            QList<QByteArray> lines = c.lines;
            lines[i] = fields.join('\'');
            out.append({QStringLiteral("line %1 numbered \"%2\"").arg(i + 1).arg(QString::fromLatin1(fields.at(1))), joined(lines), all});
        }
    } else if (shape == "number changed" || shape == "moved up" || shape == "moved down" || shape == "pasted"
               || shape == "written over") {
        // One data or examination line out of its place (every third line): its number changed,
        // the line moved five lines up or down, another examination's line pasted over it, or the
        // same row of the next examination written over it. That line alone is not required back.
        for (int i = 2; i < c.lines.size(); i += 3) {
            const int row = (i - 2) % KarteBlock::LineCount;
            if (row == 0 || row == 3)
                continue;
            QList<QByteArray> lines = c.lines;
            QList<bool> whole = all;
            whole[i] = false;
            const int k = row - KarteBlock::sinsatuRow(0);   // row within the examinations
            if (shape == "number changed") {
                if (k < 0)
                    continue;
                QList<QByteArray> fields = lines.at(i).split('\'');
                fields[1] = QByteArray::number((fields.at(1).toInt() + 2) % KarteBlock::SinsatuCount + 1);
                lines[i] = fields.join('\'');
            } else if (shape == "moved up" || shape == "moved down") {
                const int to = shape == "moved up" ? i - 5 : i + 5;
                if (to < 2 || to >= c.lines.size() || (to - 2) / KarteBlock::LineCount != (i - 2) / KarteBlock::LineCount)
                    continue;
                lines.move(i, to);
            } else {
                const int from = shape == "pasted" ? i + 10 * KarteBlock::SinsatuLines : i + KarteBlock::SinsatuLines;
                if (k < 0 || from >= c.lines.size() || (from - 2) / KarteBlock::LineCount != (i - 2) / KarteBlock::LineCount
                    || lines.at(from) == lines.at(i))
                    continue;
                lines[i] = lines.at(from);
            }
            out.append({QStringLiteral("%1 at line %2").arg(shape).arg(i + 1), joined(lines), whole, false});
        }
    } else if (shape == "name line moved") {
        // An episode's name line moved one to five lines up (among the last lines of the episode
        // before) or down (past its own first lines): every other line stands where its tag and
        // number name, in the episode the name line names.
        for (int e = 0; e < c.episodes(); ++e) {
            const int i = KarteScan::blockStart(e);
            for (const int by : {-5, -2, -1, 1, 2, 5}) {
                if (i + by < 2)
                    continue;
                QList<QByteArray> lines = c.lines;
                lines.move(i, i + by);
                QList<bool> whole = all;
                whole[i] = false;
                Damaged d{QStringLiteral("name line %1 moved by %2").arg(i + 1).arg(by), joined(lines), whole, false};
                d.placed = true;
                out.append(d);
            }
        }
    } else if (shape == "examinations swapped") {
        // Two examinations of an episode, one of them holding something, written each in the
        // other's place: every line stands where its number names.
        const auto holds = [&](int first) {
            for (int r = first; r < first + KarteBlock::SinsatuLines; ++r)
                if (filled(c.lines.at(r)))
                    return true;
            return false;
        };
        for (int e = 0; e < c.episodes(); ++e) {
            for (int a = 0; a < KarteBlock::SinsatuCount; ++a) {
                for (int b = a + 1; b < KarteBlock::SinsatuCount; ++b) {
                    const int at = KarteScan::blockStart(e) + KarteBlock::sinsatuRow(a);
                    const int bt = KarteScan::blockStart(e) + KarteBlock::sinsatuRow(b);
                    if (!holds(at) && !holds(bt))
                        continue;
                    QList<QByteArray> lines = c.lines;
                    for (int r = 0; r < KarteBlock::SinsatuLines; ++r)
                        std::swap(lines[at + r], lines[bt + r]);
                    Damaged d{QStringLiteral("examinations %1 and %2 of episode %3 swapped").arg(a + 1).arg(b + 1).arg(e + 1),
                              joined(lines), all, true};
                    d.placed = true;
                    out.append(d);
                }
            }
        }
    } else if (shape == "lines swapped") {
        // Two lines of one examination, one of them holding something, written each in the
        // other's row, where that shows one of them in another box: every line stands where its
        // place is (placeOf). Where a line's first field (a date, a course, a picture entry)
        // lands in a row other than the course row (which takes any text), or a line that holds
        // something lands under the findings row, every reader must call the chart damaged; the
        // mend puts each line back where it fits.
        for (int e = 0; e < c.episodes(); ++e) {
            for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
                const int first = KarteScan::blockStart(e) + KarteBlock::sinsatuRow(j);
                for (int a = first; a < first + KarteBlock::SinsatuLines; ++a) {
                    for (int b = a + 1; b < first + KarteBlock::SinsatuLines; ++b) {
                        const QByteArray& la = c.lines.at(a);
                        const QByteArray& lb = c.lines.at(b);
                        const int ra = a - KarteScan::blockStart(e);
                        const int rb = b - KarteScan::blockStart(e);
                        if ((!filled(la) && !filled(lb)) || (placeOf(la, ra) == placeOf(la, rb) && placeOf(lb, rb) == placeOf(lb, ra)))
                            continue;
                        QList<QByteArray> lines = c.lines;
                        std::swap(lines[a], lines[b]);
                        const auto shown = [&](const QByteArray& line, int to) {
                            const int within = (to - KarteBlock::sinsatuRow(0)) % KarteBlock::SinsatuLines;
                            return (!KarteText::rawField(line, 2).isEmpty() && within != 1) || (filled(line) && within >= 9);
                        };
                        Damaged d{QStringLiteral("lines %1 and %2 swapped").arg(a + 1).arg(b + 1), joined(lines), all, false};
                        d.placed = true;
                        d.seen = shown(la, rb) || shown(lb, ra);
                        out.append(d);
                    }
                }
            }
        }
    } else if (shape == "moved by a hole") {
        // One line (every third) moved five lines up or down, and four bytes of the line before
        // or after it where it now stands read as zeros, before its episode's last visit's date
        // line (the dates after the hole tell whose the lines there are): every other line
        // stands in its place.
        for (int e = 0; e < c.episodes(); ++e) {
            const int first = KarteScan::blockStart(e);
            const int lastDate = lastDateLine(c.lines, e);
            for (int i = first + 1; i < lastDate; i += 3) {
                const int variant = (i / 3) % 4;
                const int to = variant < 2 ? i - 5 : i + 5;
                const int hole = variant % 2 == 0 ? to - 1 : to + 1;
                if (i - first == 3 || to <= first || hole <= first || std::max(to, hole) >= lastDate)
                    continue;
                QList<QByteArray> lines = c.lines;
                lines.move(i, to);
                const SampleChart moved(lines);
                QByteArray bytes = moved.bytes;
                bytes.replace(moved.starts.at(hole) + moved.lines.at(hole).size() / 2 - 2, 4, QByteArray(4, '\0'));
                QList<bool> whole = all;
                whole[i] = false;
                whole[to < i && hole > to && hole <= i ? hole - 1 : to > i && hole >= i && hole < to ? hole + 1 : hole] = false;
                Damaged d{QStringLiteral("line %1 moved to %2, a hole in line %3").arg(i + 1).arg(to + 1).arg(hole + 1), bytes, whole, false};
                d.placed = true;
                out.append(d);
            }
        }
    } else if (shape == "last date lost") {
        // An episode's last visit's date line lost, and one line before it (every fifth line of the
        // episode in turn): the lines after them are still that episode's, and every other line
        // stands in its place.
        for (int e = 0; e < c.episodes(); ++e) {
            const int first = KarteScan::blockStart(e);
            const int lastDate = lastDateLine(c.lines, e);
            for (int i = first + 1 + e % 5; i < lastDate; i += 5) {
                QList<QByteArray> lines = c.lines;
                lines.remove(lastDate);
                lines.remove(i);
                QList<bool> whole = all;
                whole[i] = whole[lastDate] = false;
                Damaged d{QStringLiteral("line %1 and the last date line %2 lost").arg(i + 1).arg(lastDate + 1), joined(lines), whole, false};
                d.placed = true;
                out.append(d);
            }
        }
    } else if (shape == "hole in a line") {
        // Four bytes in the middle of one line read as zeros, at each line of the first episode
        // before its last visit's date line: the dates after the hole tell the lines there are
        // the episode's, and every other line stands in its place.
        const int lastDate = lastDateLine(c.lines, 0);
        for (int i = 3; i < lastDate; ++i) {
            QByteArray bytes = c.bytes;
            bytes.replace(c.starts.at(i) + c.lines.at(i).size() / 2 - 2, 4, QByteArray(4, '\0'));
            QList<bool> whole = all;
            whole[i] = false;
            Damaged d{QStringLiteral("hole in line %1").arg(i + 1), bytes, whole, false};
            d.placed = true;
            out.append(d);
        }
    } else if (shape == "lines gone") {
        // Whole lines gone across the first two episodes of 1234_0: lines 21 to 252 deleted (a
        // selection deleted in an editor), bytes 512 to 7,167 read as zeros, or bytes 1,059 to
        // 7,499 gone. What is left of the second (乳房炎, its name line gone) goes into no other
        // episode and is named as an episode.
        QList<QByteArray> lines = c.lines;
        lines.remove(20, 232);
        QList<bool> whole = all;
        for (int i = 20; i < 252; ++i)
            whole[i] = false;
        out.append({QStringLiteral("lines 21 to 252 gone"), joined(lines), whole, false});
        const qsizetype at = 512;
        const qsizetype to = 7168;
        QByteArray bytes = c.bytes;
        bytes.replace(at, to - at, QByteArray(to - at, '\0'));
        whole.clear();
        for (int i = 0; i < c.lines.size(); ++i)
            whole.append(c.endOf(i) + 2 <= at || c.starts.at(i) >= to);
        out.append({QStringLiteral("bytes 512 to 7167 zeros"), bytes, whole, false});
        // Bytes 1,059 to 7,499 gone: the start of an injection line of 第四胃変位's [診察-2] joins
        // the tail of 乳房炎's [診察-2] course line into a whole line of [診察-2], its injection
        // line after it; 乳房炎's lines from there on go into no other episode.
        const qsizetype cut = 1059;
        const qsizetype cutEnd = 7500;
        bytes = c.bytes;
        bytes.remove(cut, cutEnd - cut);
        whole.clear();
        for (int i = 0; i < c.lines.size(); ++i)
            whole.append(c.endOf(i) + 2 <= cut || c.starts.at(i) >= cutEnd);
        out.append({QStringLiteral("bytes 1059 to 7499 gone"), bytes, whole, false});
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
    if (scan.ok())
        return d.seen ? QStringList{d.what + ": reads sound"} : QStringList{};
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
    // The mend reads sound: a second mend changes nothing.
    if (naosi->headerLinesRead && !KarteScan::check(scan.path, written).ok())
        return {d.what + ": the mended chart does not read sound"};
    if ((mended.size() - head) % KarteBlock::LineCount != 0)
        return {d.what + ": the mended chart holds no whole blocks"};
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
            if (!kept && d.placed)
                fault(QStringLiteral("line %1 (episode %2) is not in its place").arg(KarteScan::blockStart(e) + r + 1).arg(e + 1));
            else if (!kept && !isNamed(line))
                fault(QStringLiteral("line %1 (episode %2) lost without a word").arg(KarteScan::blockStart(e) + r + 1).arg(e + 1));
        }
    }
    // No episode the chart never held is named, and every episode of it that is not written and
    // of which a visit's date line read whole is named as an episode left out, that line among
    // its lines.
    if (naosi->soundEpisodes + naosi->damaged.size() > c.episodes())
        fault(QStringLiteral("%1 episodes named, of a chart of %2").arg(naosi->soundEpisodes + naosi->damaged.size()).arg(c.episodes()));
    for (int e = 0; e < c.episodes(); ++e) {
        if (blockOf.contains(e))
            continue;
        for (int r = KarteBlock::sinsatuRow(0); r < KarteBlock::LineCount; ++r) {
            const QByteArray& line = c.lines.at(KarteScan::blockStart(e) + r);
            if (!d.whole.at(KarteScan::blockStart(e) + r) || !dateLine(line, r))
                continue;
            const bool left = std::any_of(naosi->damaged.begin(), naosi->damaged.end(), [&](const KarteNaosi::Episode& x) {
                return !x.kept() && std::any_of(x.leftLines.begin(), x.leftLines.end(), [&](int n) { return scan.rawLine(n).contains(line); });
            });
            if (!left)
                fault(QStringLiteral("episode %1 (line %2 reads) is named as no episode").arg(e + 1).arg(KarteScan::blockStart(e) + r + 1));
        }
    }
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
            for (const char* shape : {"line twice", "run twice", "line end lost", "line split", "sector twice", "hole", "zeros"})
                QTest::addRow("%s %s", file, shape) << QString::fromLatin1(file) << QString::fromLatin1(shape);
        // A line out of its place, at every line of one chart.
        for (const char* shape : {"number spelled", "number changed", "moved up", "moved down", "pasted", "written over", "lines gone"})
            QTest::addRow("H7_00010001_1234_0.sxd %s", shape) << QStringLiteral("H7_00010001_1234_0.sxd") << QString::fromLatin1(shape);
        // A name line out of its place, two examinations swapped whole, a line out of its place
        // next to a hole, at every place over the sample charts.
        for (const char* file : {"H7_00010001_1234_0.sxd", "H7_00010001_1234_1.sxd", "H7_00010001_2345_0.sxd",
                                 "H7_00010002_4567_0.sxd", "H7_00020001_5678_0.sxd"})
            for (const char* shape : {"name line moved", "examinations swapped", "moved by a hole", "lines swapped"})
                // 4567_0's one visit leaves no line before its date line to move by a hole.
                if (std::strcmp(file, "H7_00010002_4567_0.sxd") != 0 || std::strcmp(shape, "moved by a hole") != 0)
                    QTest::addRow("%s %s", file, shape) << QString::fromLatin1(file) << QString::fromLatin1(shape);
        // A hole in an episode whose dates run past its last examination (a closing 治癒 visit with
        // no outcome date written) or across the era change: the lines after it are the episode's.
        for (const char* chart : {"治癒 visit, no outcome date", "across the era change"})
            QTest::addRow("%s hole in a line", chart) << QString::fromUtf8(chart) << QStringLiteral("hole in a line");
        // The treatment book's day key "dm" as the first examination's date (and so the
        // episode's first date): every line swapped within its examination goes back.
        QTest::newRow("a day above the treatment book's first date lines swapped")
            << QStringLiteral("a day above the treatment book's first date") << QStringLiteral("lines swapped");
        // A line, an examination or a name line out of place at every place it can take (each line
        // of the chart damaged in one of the line shapes), and two or three such damages drawn
        // from random (seeds 1 to 30), over the sample charts and a chart the editor writes with
        // what a row does not usually hold: every other line stays in its place. The readers'
        // fuzzer sweeps every shape over every place (FUZZ_SWEEP).
        for (const char* file : {"H7_00010001_1234_0.sxd", "H7_00010001_1234_1.sxd", "H7_00010001_2345_0.sxd",
                                 "H7_00010002_4567_0.sxd", "H7_00020001_5678_0.sxd", "legal"}) {
            // A paste from another episode where the chart holds another.
            const bool several = std::strcmp(file, "H7_00010001_1234_0.sxd") == 0 || std::strcmp(file, "legal") == 0;
            QStringList lineShapes = KarteDamaging::lineShapes();
            if (!several)
                lineShapes.removeIf([](const QString& shape) { return shape.contains(QStringLiteral("pasted")); });
            for (int k = 0; k < lineShapes.size(); ++k)
                QTest::addRow("%s %s %d/%d", file, qPrintable(lineShapes.at(k)), k + 1, int(lineShapes.size()))
                    << QString::fromLatin1(file) << QStringLiteral("%1 %2/%3").arg(lineShapes.at(k)).arg(k + 1).arg(lineShapes.size());
            // The examinations moved and pasted each at every other place.
            for (const QString& shape : KarteDamaging::blockShapes())
                if (several || !shape.contains(QStringLiteral("pasted"))) {
                    const QString which = shape.startsWith(QStringLiteral("examination"))
                        ? QStringLiteral(" %1/2").arg(shape.contains(QStringLiteral("moved")) ? 1 : 2)
                        : QString();
                    QTest::addRow("%s %s%s", file, qPrintable(shape), qPrintable(which)) << QString::fromLatin1(file) << shape + which;
                }
            QTest::addRow("%s last date lost", file) << QString::fromLatin1(file) << QStringLiteral("last date lost");
            for (const int count : {2, 3})
                for (int tens = 1; tens <= 3; ++tens)
                    QTest::addRow("%s %d damages %d", file, count, tens)
                        << QString::fromLatin1(file) << QStringLiteral("%1 damages %2").arg(count).arg(tens);
        }
    }
    // A chart of about 175,000 copies of one empty examination line (4.5 MB): mended, each copy
    // beyond its row left out, the chart given back byte for byte.
    void chartOfManyCopiesOfALineIsMended()
    {
        QList<QByteArray> lines = SampleChart(QStringLiteral("H7_00010001_1234_0.sxd")).lines;
        const SampleChart chart(lines);
        lines = lines.mid(0, 12) + QList<QByteArray>(175000, lines.at(12)) + lines.mid(12);
        const Damaged d{QStringLiteral("line 13 175,001 times"), SampleChart(lines).bytes, QList<bool>(chart.lines.size(), true)};
        QVERIFY(d.bytes.size() > 4'000'000);
        const QStringList faults = faultsOf(chart, d, TensuKeisanProc{});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void everyLineThatReadsStaysInItsPlace()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, shape);
        const SampleChart chart = chartNamed(fileName);
        QVERIFY(chart.episodes() > 0);
        const TensuKeisanProc keisan{};
        QStringList faults;
        int inputs = 0;
        for (const Damaged& d : damagedInputs(chart, shape)) {
            faults += faultsOf(chart, d, keisan);
            ++inputs;
        }
        QVERIFY(inputs > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, of them:\n").arg(faults.size()) + faults.mid(0, 12).join('\n')));
    }
};

NOLVARI_TEST(KarteNaosiTest)
#include "KarteNaosiTest.moc"
