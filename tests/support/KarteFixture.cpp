#include "KarteFixture.h"

#include "TestFixture.h"

#include "core/common/Cp932.h"
#include "core/common/SharedState.h"

#include <QtTest>

#include <algorithm>
#include <vector>

namespace KarteFixture {

namespace {
QStringList padded(QStringList fields, int count)
{
    while (fields.size() < count)
        fields.append(QString());
    return fields;
}
} // namespace

QString noukaLine(bool curly)
{
    const QString sep = curly ? QStringLiteral("’") : QStringLiteral("'");
    return QStringLiteral("Main'東谷") + sep + QStringLiteral("山本 一郎'00010001") + sep
        + QStringLiteral("鳥取県中央市東谷1-2''''''''''");
}

QString kotaiLine(bool curly)
{
    const QString sep = curly ? QStringLiteral("’") : QStringLiteral("'");
    return QStringLiteral("Main'成乳牛'''H28.4.12'雌") + sep + QStringLiteral("はなこ:1234567890'") + sep
        + QStringLiteral("包''1234'黒白'右耳欠'H7_00010001_1234_0'");
}

QString oldNoukaLine()
{
    return QStringLiteral("Main'東谷'山本’一郎'00010001'鳥取県中央市東谷1'2'''''''''''");
}

QString oldKotaiLine(bool registerLayout)
{
    const QString line = QStringLiteral("Main'成乳牛'''H28.4.12'雌'はなこ:1234567890''包''1234'黒'白'右’耳欠'H7_00010001_1234_0'");
    return registerLayout ? line + QStringLiteral("'R7.4.1''") : line;
}

QString shiftedKotaiLine()
{
    return QStringLiteral("Main'成乳牛'''H28.4.12'雌'はなこ:1234567890''包''1234'黒白'右’耳欠'H7_00010001_1234_0'");
}

QString line(const QStringList& fields)
{
    QString out;
    for (const QString& field : fields)
        out += field + QLatin1Char('\'');
    return out;
}

QString blockLine(const QStringList& fields)
{
    return line(padded(fields.mid(0, 16), 16));
}

QStringList block(const QString& byoName, const QString& syosinDate, const QString& gensyo)
{
    QStringList out;
    out << blockLine({"Name", "", byoName, "A1", "", syosinDate, syosinDate, "", "未", "1", "", "", "へい病"});
    out << blockLine({"Data"}) << blockLine({"Data"})
        << blockLine({"Data", "", "100", "10", "50", "", "60", "10", "600"});
    for (int j = 1; j <= 20; ++j) {
        const QString n = QString::number(j);
        for (int r = 0; r < 11; ++r) {
            QStringList f{"Sinsatu", n};
            if (j == 1 && r == 0)
                f << syosinDate << "T=38.5 P=70 R=20";
            if (j == 1 && r == 1)
                f << gensyo << "筋肉内注射" << "薬A" << "100ml" << "1" << "100" << "50" << "" << "40･0･0･0";
            out << blockLine(f);
        }
    }
    return out;
}

QStringList chart(const QList<QStringList>& blocks, bool curly)
{
    QStringList out{noukaLine(curly), kotaiLine(curly)};
    for (const QStringList& b : blocks)
        out += b;
    return out;
}

QStringList kotai(const QString& earTag, const QString& name, const QString& base, const QString& syurui,
                  const QString& seibetu, const QString& birth)
{
    return {"Main", syurui, "", "", birth, seibetu, name, "", "包", "", earTag, "黒", "", base, "", "-"};
}

QStringList nouka(const QString& tiku, const QString& name, const QString& code)
{
    return padded({"Main", tiku, name, code, "住所"}, 15);
}

QStringList nameRecord(const QString& byoName, const QString& syosin, const QString& syusin,
                       const QString& tenkiDate, const QString& tenki, const QString& count, const QString& kind,
                       const QString& teisyutu)
{
    return {"", byoName, "", "", syosin, syusin, tenkiDate, tenki, count, "", "", kind, teisyutu, "", ""};
}

QStringList dataRecord(const QString& outcomeDate2, const QString& outcome2)
{
    return {"", "", "", "", "", "", outcomeDate2, outcome2, "", "", "", "", "", "", ""};
}

namespace {
// What the episodes of a chart with the damage come to once the chart is mended.
enum class Mended {
    Sound,     // the sound ones: the damaged episode's name line was cut, nothing tells its key
    Damaged,   // the sound ones and the damaged one, written with the lines that read
    All,       // every episode: its lines are all there, one out of place or not read
};

// One kind of damage and what every test of the table expects of it.
struct DamageKind
{
    const char* name;
    bool cutShort;   // cut short inside or at the end of its last episode (cutShortRows())
    bool mendRow;    // its episodes are the chart's mend's to take (mendRows())
    Mended mended;
};

const std::vector<DamageKind>& damageKinds()
{
    static const std::vector<DamageKind> kinds{
        {"cut in its last line", true, true, Mended::Damaged},
        {"9 bytes lost at its end", true, true, Mended::Damaged},
        {"cut inside the last episode", true, true, Mended::Damaged},
        {"a line short of the last episode", true, true, Mended::Damaged},
        {"cut in the name line of the last episode", true, true, Mended::Sound},
        {"cut inside the first episode", true, true, Mended::Damaged},
        {"farmer line not CP932", false, false, Mended::Damaged},
        {"farmer line of 3 fields", false, false, Mended::Damaged},
        {"animal line of 10 fields", false, false, Mended::Damaged},
        {"UTF-8 with byte order mark", false, false, Mended::Damaged},
        {"UTF-8 without byte order mark", false, false, Mended::Damaged},
        {"a byte that does not read in the second episode", false, true, Mended::All},
        {"a line dropped from the first episode", false, true, Mended::All},
        {"its last line end lost", true, true, Mended::Damaged},
        {"the LF of its last line end lost", true, true, Mended::Damaged},
        {"a line dropped and another repeated in the second episode", false, false, Mended::All},
        {"examination 2's date line written over by examination 3's", false, false, Mended::All},
    };
    return kinds;
}

const DamageKind& damageKind(const QString& name)
{
    const auto& kinds = damageKinds();
    const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const DamageKind& k) { return name == QLatin1String(k.name); });
    if (it == kinds.end())
        qFatal("no damage kind %s in the table", qPrintable(name));
    return *it;
}

void kindRows(bool (*taken)(const DamageKind&))
{
    QTest::addColumn<QString>("kind");
    for (const DamageKind& kind : damageKinds())
        if (taken(kind))
            QTest::newRow(kind.name) << QString::fromLatin1(kind.name);
}
} // namespace

void damageRows()
{
    kindRows([](const DamageKind&) { return true; });
}

void cutShortRows()
{
    kindRows([](const DamageKind& kind) { return kind.cutShort; });
}

void mendRows()
{
    // The kinds cut short first, then the others the mend takes, as the tests have listed them.
    kindRows([](const DamageKind& kind) { return kind.cutShort; });
    for (const DamageKind& kind : damageKinds())
        if (kind.mendRow && !kind.cutShort)
            QTest::newRow(kind.name) << QString::fromLatin1(kind.name);
}

Damage damaged(const QStringList& lines, const QString& kind)
{
    const int blocks = int(lines.size() - 2) / 224;
    const int last = 2 + 224 * (blocks - 1);
    const auto cp932 = [](const QStringList& part) {
        QByteArray out;
        for (const QString& text : part)
            out += Cp932::encode(text).value() + "\r\n";
        return out;
    };
    // The first half of a line's bytes, as a write stopped in its middle leaves it.
    const auto half = [&](int i) {
        const QByteArray bytes = Cp932::encode(lines.at(i)).value();
        return bytes.left(bytes.size() / 2);
    };
    const DamageKind& named = damageKind(kind);
    QStringList header = lines.mid(0, 2);
    Damage d;
    d.line = 0;
    d.sound = blocks;
    if (kind == "cut in its last line") {
        d = {cp932(lines.mid(0, lines.size() - 1)) + half(int(lines.size()) - 1), int(lines.size()) - 1, blocks - 1};
    } else if (kind == "9 bytes lost at its end") {
        // The line end and seven separators of an empty visit line.
        d = {cp932(lines).chopped(9), int(lines.size()) - 1, blocks - 1};
    } else if (kind == "cut in the name line of the last episode") {
        d = {cp932(lines.mid(0, last)) + half(last), last, blocks - 1};
    } else if (kind == "cut inside the last episode") {
        d = {cp932(lines.mid(0, last + 100)) + half(last + 100), last, blocks - 1};
    } else if (kind == "a line short of the last episode") {
        d = {cp932(lines.mid(0, lines.size() - 1)), last, blocks - 1};
    } else if (kind == "cut inside the first episode") {
        d = {cp932(lines.mid(0, 2 + 100)), 2, 0};
    } else if (kind == "a byte that does not read in the second episode") {
        // In the first visit line of the second episode, after its tag and number.
        const int at = 2 + 224 + 4;
        QByteArray bytes = cp932(lines);
        bytes.insert(cp932(lines.mid(0, at)).size() + 10, '\x80');
        d = {bytes, at, 1};
    } else if (kind == "a line dropped from the first episode") {
        // Its course line: every later line of the episode stands a line up, the first line of
        // examination 2 in the last row of examination 1, where its number tells it out of place.
        QStringList shorter = lines;
        shorter.removeAt(2 + 5);
        d = {cp932(shorter), 2 + 14, 0};
    } else if (kind == "its last line end lost") {
        d = {cp932(lines).chopped(2), int(lines.size()) - 1, blocks - 1};
    } else if (kind == "the LF of its last line end lost") {
        d = {cp932(lines).chopped(1), int(lines.size()) - 1, blocks - 1};
    } else if (kind == "a line dropped and another repeated in the second episode") {
        // Its course line of examination 1 is lost and the date line of examination 3 stands
        // twice: as many lines as before, each tag in its place, examination 1's rows from the
        // course on one row up, its last row holding examination 2's date line.
        QStringList shifted = lines;
        const int second = 2 + 224;
        shifted.insert(second + 4 + 22, lines.at(second + 4 + 22));
        shifted.removeAt(second + 5);
        d = {cp932(shifted), second + 14, 1};
    } else if (kind == "examination 2's date line written over by examination 3's") {
        QStringList over = lines;
        over[2 + 224 + 15] = lines.at(2 + 224 + 26);
        d = {cp932(over), 2 + 224 + 15, 1};
    } else if (kind == "farmer line not CP932") {
        QByteArray bytes = cp932(lines);
        bytes.insert(bytes.indexOf('\'') + 1, '\x80');
        d.bytes = bytes;
    } else if (kind == "farmer line of 3 fields") {
        header[0] = line(lines.at(0).split('\'').mid(0, 3));
    } else if (kind == "animal line of 10 fields") {
        header[1] = line(lines.at(1).split('\'').mid(0, 10));
        d.line = 1;
    } else if (kind == "UTF-8 with byte order mark" || kind == "UTF-8 without byte order mark") {
        d.bytes = (kind == "UTF-8 with byte order mark" ? QByteArray("\xEF\xBB\xBF") : QByteArray())
                  + (lines.at(0) + "\r\n" + lines.at(1) + "\r\n").toUtf8() + cp932(lines.mid(2));
        d.utf8 = true;
    } else {
        // A kind of the table whose bytes no branch above makes: the test of every kind stops here
        // rather than take another kind's damage for it.
        qFatal("damaged() makes no bytes for the damage kind %s: give it its branch", qPrintable(kind));
    }
    if (d.bytes.isEmpty())
        d.bytes = cp932(header + lines.mid(2));
    switch (named.mended) {
    case Mended::Sound:
        d.mended = d.sound;
        break;
    case Mended::Damaged:
        d.mended = d.sound + 1;
        break;
    case Mended::All:
        d.mended = blocks;
        break;
    }
    return d;
}

void write(const QString& localPath, const QStringList& nouka, const QStringList& kotai,
           const QList<Episode>& episodes)
{
    QStringList lines = {line(nouka), line(kotai)};
    for (const Episode& episode : episodes) {
        lines.append(blockLine(QStringList{"Name"} + episode.name));
        lines.append(blockLine(QStringList{"Data"} + episode.data1));
        lines.append(blockLine({"Data"}));
        lines.append(blockLine({"Data"}));
        for (int j = 0; j < 20; ++j)
            for (int k = 0; k < 11; ++k)
                lines.append(blockLine({"Sinsatu", QString::number(j + 1)}));
    }
    TestFixture::writeCp932(localPath, lines);
}

const QString editorChart = QStringLiteral("H7_00010001_1234_0.sxd");

QString writeEditorChart(const TempDataRoot& root, const QList<QStringList>& blocks)
{
    SharedState& s = SharedState::get();
    s.KarteNendo = QStringLiteral("7");
    s.CurrentKarteFile = editorChart;
    root.write("set/DocAd.ini", {"\"鳥取県中央市本町2-5\",佐藤家畜診療所"});
    // The disease-name picker's tables, empty.
    for (const char* table : {"BigCode", "MidleCode", "NameCode"})
        root.write(QStringLiteral("code/%1.ini").arg(QLatin1String(table)), {});
    return TestFixture::writeCp932(root.file("H7/" + editorChart), chart(blocks));
}

void openExisting(const QString& byoName, const QString& syosinDate)
{
    SharedState& s = SharedState::get();
    s.KarteOpenMode = 1;
    s.CurrentEpisode.ByoName = byoName;
    s.CurrentEpisode.SyosinDate = syosinDate;
}

}
