#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TempDataRoot;

// Chart files written out field by field, independently of the chart model, for the tests: two
// header lines and one block of 224 lines per episode, every field followed by "'".
namespace KarteFixture {

// Line 0 and line 1 of a sample animal; with curly, "’" stands between some of the fields.
QString noukaLine(bool curly = false);
QString kotaiLine(bool curly = false);

// Header lines as older writers left them, with a "’" and a "'" inside a value of each line, which
// every reader takes for separators: the farmer line as the animal register wrote it (15 fields,
// read as 17: the name 山本’一郎, the address 鳥取県中央市東谷1'2), the animal line as the new-chart
// dialog (14 fields, read as 16) or the animal register (17, read as 19) wrote it (the coat colour
// 黒'白, the features 右’耳欠), of the ear tag 1234 and the base name H7_00010001_1234_0. Read by
// their places, the farmer's code reads 一郎 and the animal's base name 右.
QString oldNoukaLine();
QString oldKotaiLine(bool registerLayout);
// The animal line of the new-chart dialog with one "’" in the features (右’耳欠): 15 fields, within
// the count of a register's line, the base name read as 耳欠.
QString shiftedKotaiLine();

// A line of exactly the given fields, each followed by "'".
QString line(const QStringList& fields);
// A block line of 16 fields from the given ones, the rest empty.
QString blockLine(const QStringList& fields);

// A block of 224 lines: disease 1 name and first-examination date, examination 1 dated with
// the first-examination date, a course text and one priced treatment line.
QStringList block(const QString& byoName, const QString& syosinDate, const QString& gensyo = QString());

// Header lines followed by the blocks.
QStringList chart(const QList<QStringList>& blocks, bool curly = false);

struct Episode
{
    QStringList name;   // fields 1.. of the "Name" record (field 0 is added)
    QStringList data1;  // fields 1.. of the first "Data" record
};

// An animal record of 16 fields with ear tag, name, species, sex, birth date and base name.
QStringList kotai(const QString& earTag, const QString& name, const QString& base,
                  const QString& syurui = QStringLiteral("乳用牛"), const QString& seibetu = QStringLiteral("雌"),
                  const QString& birth = QStringLiteral("H30.4.1"));
QStringList nouka(const QString& tiku, const QString& name, const QString& code);
// A "Name" record's fields 1 to 15: disease, first and last exam, outcome date and outcome,
// count, kind, submission month.
QStringList nameRecord(const QString& byoName, const QString& syosin, const QString& syusin,
                       const QString& tenkiDate, const QString& tenki, const QString& count, const QString& kind,
                       const QString& teisyutu);
QStringList dataRecord(const QString& outcomeDate2, const QString& outcome2 = QString());

// A chart as an interrupted in-place write, a bad sector or another editor leaves it: cut short
// inside its last episode (in the middle of its last line, 9 bytes short of its end, in the middle
// of a line inside it or of its name line, a line short of the whole block, or inside the first
// episode), with header lines that do not read (a byte that is no CP932, too few fields in either
// line, saved as UTF-8 with or without the byte order mark), with a byte that is no CP932 in a
// visit line of the second episode, with a line dropped from the first episode, cut a byte or two
// short of its end (its last line end, or the LF of it, lost), or with lines one row off in the
// second episode (a line dropped and another repeated, or examination 2's date line written over
// by examination 3's: each tag in its place, a line of another examination number in a row).
struct Damage
{
    QByteArray bytes;
    int line = -1;      // the 0-based line the damage is named by
    int sound = 0;      // the complete episodes that still read
    bool utf8 = false;  // named as saved in UTF-8
    int mended = 0;     // the episodes the chart holds once mended (KarteNaosi)
};
// The rows of a test table over every kind of damage: the column "kind".
void damageRows();
// The same over the kinds cut short inside the last episode.
void cutShortRows();
// The same over every kind whose episodes the chart's mend takes: those cut short, a byte that
// does not read, a line dropped.
void mendRows();
// The damage of the kind done to a chart of these lines (two header lines and at least one block).
Damage damaged(const QStringList& lines, const QString& kind);

// Writes the chart of the header records and episodes to localPath in CP932.
void write(const QString& localPath, const QStringList& nouka, const QStringList& kotai,
           const QList<Episode>& episodes);

// The chart of editorChart in data year 7 under the root, with the blocks and a clinic address;
// the shared state names it as the current chart. Returns its local path.
extern const QString editorChart;
QString writeEditorChart(const TempDataRoot& root, const QList<QStringList>& blocks);
// The shared state asks the editor for the existing episode with this key.
void openExisting(const QString& byoName, const QString& syosinDate);

}
