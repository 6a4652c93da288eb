#pragma once

#include "core/common/NoukaRecord.h"
#include "core/common/TourokuCheck.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The farmer register as the farmer page works on it: the register lines (NameCode.ini, 11
// fields separated by ","), the checks of its 登録 and 削除, the change of the register and the
// rows the farmer grid shows for a district.
class NoukaTouroku
{
public:
    // The farmer page's boxes.
    struct Input
    {
        QString Name;      // [氏名]
        QString Code;      // [農家番号]
        QString Jyusyo;    // [住所]
        QString Yobi;      // [呼出名]
        QString Kumiai;    // [組合番号] / [区分]
        QString Syuttyo;   // [出張所]
        QString Tiiki;     // [地域番号]
        QString TikuCode1; // [地区コード], the part before "-"
        QString TikuCode2; // the part after "-"
    };
    enum class Action { Touroku, Sakujyo };
    // Where the boxes' farmer was read from: his line's place in the register and the line as it
    // stood there (the row clicked in the grid); no place (-1) for boxes typed in.
    struct Basyo
    {
        int line = -1;
        QString text;
    };
    // What 登録 or 削除 changes in the register: one line replaced, removed or appended, or none
    // (line then names the farmer's line when he has one).
    struct Henkou
    {
        enum class Kind { None, Replace, Remove, Append };
        Kind kind = Kind::None;
        int line = -1;
        QString text;
    };

    // The checks of 登録 and 削除 in their order. boxes are the texts of every input box of the
    // window (the animal page's too) in MasterBox order, and a refusal names its box by that
    // order. 登録 then refuses the district tiku when
    // it holds a character its farmers' lines cannot hold (lineCheck), and last a box holding a
    // character the register's code page cannot hold, named by its caption (kumiaiCaption: the
    // association box's, "[組合番号]" or "[区分]").
    static TourokuCheck check(const QStringList& boxes, const QString& tiku, const Input& input, Action action,
                              const QString& kumiaiCaption = QStringLiteral("[組合番号]"));
    // Whether the district and the boxes can stand in a farmer's line (KugiriMoji::Nouka, the
    // district KugiriMoji::NoukaTiku: a "’" that an older version let into a district does not
    // stop its farmers' saves); the refusal names the first that cannot.
    static TourokuCheck lineCheck(const QString& tiku, const Input& input);

    // The register line of a farmer of the district: nine values cleaned and two empty fields.
    // Nothing when lineCheck refuses them: no line of the register is made with a separator inside
    // a field. Over the farmer's stored line (stored), every value a box shows as it was stays as
    // stored (blanks around it too), and the fields the page does not show (9, 10 and any after)
    // are written back as they were; an empty district code stays empty unless the boxes give one.
    static std::optional<QString> line(const QString& tiku, const Input& input, const NoukaRecord* stored = nullptr);

    // The index of the first line whose name and code, each trimmed, equal the trimmed name and
    // code, over all districts; -1 when there is none.
    static int find(const QStringList& nameList, const QString& name, const QString& code);
    // The line the boxes' farmer was read from: the place's line while it still stands there as
    // read, else the nearest line of that text (the register changed elsewhere since), and only
    // while it is the farmer the boxes name; -1 otherwise.
    static int placeOf(const QStringList& nameList, const Basyo& basyo, const Input& input);

    // What 登録 or 削除 changes: the farmer's line is the one his place gives (placeOf), else the
    // one find gives. 登録 replaces it, or appends a farmer who has none, and changes nothing when
    // the line would hold the same values; 削除 removes it. An empty name, or a farmer whose line
    // lineCheck refuses, changes nothing.
    static Henkou change(const QStringList& nameList, Action action, const QString& tiku, const Input& input,
                         const Basyo& basyo);
    // Applies a change to the lines; true when they changed.
    static bool apply(QStringList& nameList, const Henkou& henkou);
    // change then apply, for a farmer typed in.
    static bool apply(QStringList& nameList, Action action, const QString& tiku, const Input& input);

    // The farmer grid's rows (columns 1 to 8) for a district, ordered by the district code, and
    // the register line of each row (lines). After a button every line of the district counts,
    // untrimmed; after a district click only the lines the old program wrote (NoukaRecord::OldFields
    // fields) and lines of this record's fields, columns 1 to 7 trimmed.
    static QList<QStringList> gridRows(const QStringList& nameList, const QString& tiku, bool districtClick,
                                       QList<int>* lines = nullptr);

    // The boxes a grid row fills (columns 1 to 8); the district code fills its two boxes only when
    // it splits at "-" into exactly two parts.
    static Input fromRow(const QStringList& row);
};
