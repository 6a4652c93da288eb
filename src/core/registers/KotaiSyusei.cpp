/*
 * Reads a chart's animal line into the values of a grid row, builds the record that is to replace
 * the line, and names the values that would be lost by it. The constructor reads the line once,
 * and row, record and notKept all work from that one reading. notKept needs the record that is to
 * be written, while unshown compares a row with the input at two moments and uses no object. Both
 * give lists of named values in the form question puts before the person. Nothing here writes a
 * file.
 */
#include "core/registers/KotaiSyusei.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteNaosi.h"
#include "core/chart/KarteText.h"
#include "core/chart/MimibanVariant.h"
#include "core/common/Cp932.h"
#include "core/common/Ken.h"
#include "core/registers/KotaiTable.h"

namespace {
constexpr int NamePlace = 13;   // the field that names the chart file, in the register's layout
constexpr int SekininPlace = 15;

// The caption of a field of the animal line that the page shows; empty for the others.
QString kotaiCaption(int place, Ken ken)
{
    switch (place) {
    case 1: return QStringLiteral("畜種");
    case 4: return QStringLiteral("生年月日");
    case 5: return QStringLiteral("性別");
    case 6: return QStringLiteral("名号");
    case 8: return QStringLiteral("保険種類");
    case 10: return MimibanVariant::of(ken).name();
    case 11: return QStringLiteral("毛色");
    case 12: return QStringLiteral("特徴");
    case SekininPlace: return QStringLiteral("責任開始日");
    default: return QString();
    }
}

// Whether the page's boxes write the field.
bool boxWrites(int place, bool sekininShown)
{
    // The prefecture changes only the wording of the ear tag's caption, so a default one is enough
    // to ask whether a place has a caption. Adding a caption to kotaiCaption therefore also
    // declares that a box writes that place.
    return !kotaiCaption(place, Ken{}).isEmpty() && (place != SekininPlace || sekininShown);
}

// Either mark separates fields in a header line, so a value holding one could not be read back as
// a single field.
bool holdsSeparator(const QString& value)
{
    return value.contains(QLatin1Char('\'')) || value.contains(QChar(0x2019));
}

// A value as a question names it: a byte that did not read shows as 〓.
QString namedValue(const QString& caption, const QString& value)
{
    QString shown = value;
    shown.replace(QChar(KarteHeader::Unread), QStringLiteral("〓"));
    QString text = QStringLiteral("%1「%2」").arg(caption, shown);
    // Tested on value, not on shown, where the unread marks have already been replaced. An unread
    // byte is told first, and only one of the two remarks is added.
    if (value.contains(QChar(KarteHeader::Unread)))
        text += QStringLiteral("（読めない文字があります）");
    else if (!Cp932::unencodable(value).isEmpty())
        text += QStringLiteral("（カルテに書けない文字があります）");
    return text;
}
} // namespace

// The initialisers use the parameters, not the members of the same name, so they do not depend on
// member order. ".SXD" is cut off like ".sxd"; a name without that ending stays whole.
KotaiSyusei::KotaiSyusei(const QString& fileName, const QString& kotaiLine)
    : base(fileName.endsWith(QStringLiteral(".sxd"), Qt::CaseInsensitive) ? fileName.chopped(4) : fileName),
      fileName(fileName), yomi(KarteKotaiYomi::read(kotaiLine, fileName))
{
}

bool KotaiSyusei::namesFile() const
{
    return KarteFileName::names(yomi.values.KarteName, fileName) && !yomi.shifted;
}

QString KotaiSyusei::valueAt(int place) const
{
    return yomi.values.value(place);
}

QString KotaiSyusei::readable(int place) const
{
    // One unread byte empties the whole value, so half a value never reaches the grid or the
    // record. notKept goes through valueAt instead, and can still name what was dropped here.
    const QString value = valueAt(place);
    return value.contains(QChar(KarteHeader::Unread)) ? QString() : value;
}

QStringList KotaiSyusei::row(Ken ken) const
{
    QString tag = readable(10);
    // Also reached when the line has a tag with an unread byte. If the file name does not parse
    // either, the tag stays empty.
    if (tag.isEmpty())
        if (const std::optional<KarteFileName> name = KarteFileName::parse(fileName))
            tag = name->Mimiban;
    const QString first = readable(SekininPlace - 1);
    const QString second = readable(SekininPlace);
    // A "." is taken as the sign of a date. In these two prefectures "R5.4.1" in field 14 beside
    // an empty field 15 is shown as the start of cover; if field 15 holds a "." too, field 15
    // wins.
    const bool olderPlace = (ken == Ken::Ibaraki || ken == Ken::Tottori) && !second.contains(QLatin1Char('.'))
                            && first.contains(QLatin1Char('.'));
    // The order must match KotaiTable::Col, because unshown looks these values up by column number
    // less one.
    return {readable(1), tag,         readable(4), readable(5), readable(6), readable(8), readable(11),
            readable(12), base, olderPlace ? first : second};
}

KarteKotaiRecord KotaiSyusei::record(const QStringList& row) const
{
    KarteKotaiRecord r = KotaiTouroku::kotaiRecord(row);
    // A value that cannot be encoded or that holds a separator becomes empty here instead of
    // spoiling the new line; notKept then finds the difference and names the value.
    const auto kept = [this](int place) {
        const QString value = readable(place);
        return Cp932::unencodable(value).isEmpty() && !holdsSeparator(value) ? value : QString();
    };
    r.Field2 = kept(2);
    r.Field3 = kept(3);
    r.Field7 = kept(7);
    r.Field9 = kept(9);
    // When row() took the start of cover from field 14, the record already holds that date as
    // SekininDay. Copying it back would leave the same date in two fields.
    if (KarteText::trim(kept(14)) != KarteText::trim(r.SekininDay))
        r.Field14 = kept(14);
    r.Field16 = kept(16);
    return r;
}

QString KotaiSyusei::caption(int place, Ken ken)
{
    const QString text = kotaiCaption(place, ken);
    return text.isEmpty() ? QStringLiteral("%1 項目目").arg(place + 1) : text;
}

QStringList KotaiSyusei::notKept(const KarteKotaiRecord& written, bool sekininShown, Ken ken) const
{
    // The record is made into a line and split again, so the comparison is with what the written
    // line will hold.
    const QStringList out = KarteText::headerFields(written.line(KarteKotaiRecord::RegisterFields));
    QStringList named;
    const QStringList beyond = yomi.beyond;
    // Place 0 is the line's head, the following places are the register's fields, and the places
    // from RegisterFields on are surplus fields of a line longer than its layout.
    for (int place = 0; place < KarteKotaiRecord::RegisterFields + beyond.size(); ++place) {
        const QString value = place == 0                                  ? KarteText::trim(yomi.head)
                              : place < KarteKotaiRecord::RegisterFields ? valueAt(place)
                                                                         : KarteText::trim(beyond.at(place - KarteKotaiRecord::RegisterFields));
        // Values the line does not tell apart are passed over here and handled as runs in the loop
        // below.
        if (place == NamePlace || value.isEmpty() || !yomi.told(place))
            continue;
        // An unread value is named even where a box writes the field, since row() gave that box an
        // empty value. Otherwise a value counts as kept if it stands at its own place, or if it
        // moved from field 14 to field 15.
        const bool unread = value.contains(QChar(KarteHeader::Unread));
        const bool kept = boxWrites(place, sekininShown) || out.value(place) == value
                          || (place == SekininPlace - 1 && out.value(SekininPlace) == value);
        if (unread || !kept)
            named.append(namedValue(caption(place, ken), value));
    }
    // Values the line does not tell apart are kept only where the boxes write each of them anew.
    for (const KarteKotaiYomi::Mitei& run : yomi.notTold) {
        QStringList captions;
        QStringList numbered;
        // One place without a box, or left empty in the record, makes the whole run lost. For a
        // run over places 11 and 12 with a colour but no features written, the stored text is
        // named once under "毛色・特徴".
        bool rewritten = true;
        for (int place = run.first; place <= run.last; ++place) {
            (kotaiCaption(place, ken).isEmpty() ? numbered : captions).append(caption(place, ken));
            rewritten = rewritten && boxWrites(place, sekininShown) && !out.value(place).isEmpty();
        }
        // Numbered places are used only when no place of the run has a caption, so a run over
        // places 6 and 7 is named "名号" alone.
        if (captions.isEmpty())
            captions = numbered;
        if (!rewritten)
            named.append(namedValue(captions.join(QStringLiteral("・")), run.stored));
    }
    return named;
}

QStringList KotaiSyusei::unshown(const QStringList& row, const KotaiTouroku::Input& shown,
                                 const KotaiTouroku::Input& now, bool sekininShown, Ken ken)
{
    using C = KotaiTable::Col;
    // The grid holds name and number in one cell, so the two inputs are joined the same way before
    // they are compared with it.
    const auto meigou = [](const KotaiTouroku::Input& in) { return KarteKotaiRecord::joinMeigou(in.Meigou, in.KotaiNo); };
    const QList<std::tuple<int, int, QString, QString>> boxes{
        {C::Syurui, 1, shown.Syurui, now.Syurui},       {C::Mimi, 10, shown.Mimi, now.Mimi},
        {C::Birth, 4, shown.BirthDay, now.BirthDay},    {C::Seibetu, 5, shown.Seibetu, now.Seibetu},
        {C::Meigou, 6, meigou(shown), meigou(now)},     {C::Hoken, 8, shown.Hoken, now.Hoken},
        {C::Keiro, 11, shown.Keiro, now.Keiro},         {C::Tokutyo, 12, shown.Tokutyo, now.Tokutyo},
        {C::Sekinin, SekininPlace, shown.Sekinin, now.Sekinin}};
    QStringList named;
    for (const auto& [col, place, box, typed] : boxes) {
        const QString value = KarteText::trim(row.value(col - 1));
        const bool stillShown = KarteText::trim(typed) == KarteText::trim(box);
        // If the row holds "X" and the box showed nothing, "X" is named while the box is still
        // empty. Once something else is typed it is not named, because the person has replaced the
        // value knowingly.
        if (!value.isEmpty() && value != KarteText::trim(box) && stillShown && boxWrites(place, sekininShown))
            named.append(namedValue(kotaiCaption(place, ken), value));
    }
    return named;
}

QString KotaiSyusei::question(const QString& damage, const QStringList& named, const QString& cutPath)
{
    // cutPath has an effect only together with damage. With no damage and nothing named, the
    // closing question stands alone.
    QString text;
    if (!damage.isEmpty() && !cutPath.isEmpty())
        text += damage
                + QStringLiteral("\nカルテはここで切れていて、この後にあった病歴は残っていません。"
                                 "農家と個体の行を、選んだ組合員と入力した内容で書き直します。\n")
                + KarteNaosi::keptText(cutPath) + QLatin1Char('\n');
    else if (!damage.isEmpty())
        text += damage
                + QStringLiteral("\n農家と個体の行を、選んだ組合員と入力した内容で書き直します（病歴はそのまま残ります）。\n");
    if (!named.isEmpty())
        text += QStringLiteral("次の値は書き直すと残りません: %1\n").arg(named.join(QStringLiteral("、")));
    return text + QStringLiteral("修正しますか？");
}
