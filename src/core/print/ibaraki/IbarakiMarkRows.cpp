/*
 * Builds, for one layout, the table of circles a certificate can carry. Each row pairs a choice
 * word with a getter that reads the animal's value from the sheet, and names
 * IbarakiMoji::drawChosen as its draw, which circles the row's point if the two are equal. The
 * choices of one group share a getter and differ in wording, so a value circles at most one of
 * them, and a value that no row names circles nothing.
 */
#include "core/print/ibaraki/IbarakiMarkRows.h"

#include "core/common/SharedUtil.h"
#include "core/print/ibaraki/IbarakiMoji.h"
#include "core/print/ibaraki/IbarakiSheet.h"

namespace {

using IbkMarkRow = PrintRow<IbarakiSheet>;
// Just kyuMark adds this origin; the other layouts and the insurance rows state their points
// whole, so a changed origin moves the old form's own circles and leaves those where they are.
constexpr float MarkX0 = IbarakiSheet::X0;
constexpr float MarkY0 = IbarakiSheet::Y0;

QString markSex(const IbarakiSheet& m)
{
    return m.e.kotai.Seibetu;
}

// Blank paper circles "成" for a cow in milk.
QString markSpecies(const IbarakiSheet& m)
{
    const QString syurui = m.e.kotai.Syurui;
    // drawChosen compares whole strings, so "成乳牛" has to become "成" here to meet its row; "育" or
    // "肥" passes unchanged.
    return m.hakusi() && syurui == QStringLiteral("成乳牛") ? QStringLiteral("成") : syurui;
}

QString markOutcome(const IbarakiSheet& m)
{
    return m.e.name().Tenki;
}

// Trimmed here because drawChosen compares without trimming: a padded "個" would match no row.
QString markKyosai(const IbarakiSheet& m)
{
    return SharedUtil::Trim(m.e.kotai.Kyosai);
}

// The value has to equal the choice in full: "指定外" circles the point at x 70 and not the one at
// 64, though it begins with "指定".
QString markHoken(const IbarakiSheet& m)
{
    return m.docBunrui;
}

// No coat colour circles "BW".
QString markCoat(const IbarakiSheet& m)
{
    const QString keiro = m.e.kotai.Keiro;
    // An empty value thus still gets a circle: on the new form the one at (196.7, 42.5).
    return keiro.isEmpty() ? QStringLiteral("BW") : keiro;
}

bool markInsured(const IbarakiSheet& m)
{
    return !m.okayamaPaper();
}

// The choice becomes the row's what, which is the very string drawChosen compares with the value.
// Rewording it therefore changes which values are circled, not just a label.
IbkMarkRow markChoice(const char* choice, IbkMarkRow::Text value, float x, float y, IbkMarkRow::When when = nullptr)
{
    return {.what = QString::fromUtf8(choice), .text = value, .x = x, .y = y, .when = when,
            .draw = IbarakiMoji::drawChosen};
}

// The old form's choices from its origin.
IbkMarkRow kyuMark(const char* choice, IbkMarkRow::Text value, float dx, float dy)
{
    return markChoice(choice, value, MarkX0 + dx, MarkY0 + dy);
}

// The insurance type and 保険関係 stand at the same places on every layout.
PrintRowTable<IbarakiSheet> markInsurance()
{
    return {
        markChoice("包", markKyosai, 35.5f, 25.5f, markInsured), markChoice("個", markKyosai, 41, 25.5f, markInsured),
        markChoice("指定", markHoken, 64, 25.5f, markInsured),  markChoice("指定外", markHoken, 70, 25.5f, markInsured),
    };
}

// The tables are joined in print order, the insurance rows between outcome and coat colour. There
// is no row for "子" here, so that value leaves the species uncircled on the old form.
PrintRowTable<IbarakiSheet> markKyu()
{
    return PrintRowTable<IbarakiSheet>{
               kyuMark("雄", markSex, 69.5f, 21.5f),         kyuMark("雌", markSex, 75.5f, 21.5f),
               kyuMark("去", markSex, 81.5f, 21.5f),         kyuMark("成", markSpecies, 26, 21.5f),
               kyuMark("育", markSpecies, 31.8f, 21.5f),     kyuMark("肥", markSpecies, 37.6f, 21.5f),
               kyuMark("肉", markSpecies, 43.4f, 21.5f),     kyuMark("馬", markSpecies, 49.2f, 21.5f),
               kyuMark("豚", markSpecies, 55, 21.5f),        kyuMark("治癒", markOutcome, 216, 21.5f),
               kyuMark("中止", markOutcome, 222, 21.5f),     kyuMark("死亡", markOutcome, 245, 21.5f),
               kyuMark("廃用", markOutcome, 251, 21.5f),     kyuMark("法令殺", markOutcome, 257, 21.5f),
           }
        + markInsurance()
        + PrintRowTable<IbarakiSheet>{
            kyuMark("B", markCoat, 180, 21.5f), kyuMark("BW", markCoat, 182.2f, 21.5f),
            kyuMark("WB", markCoat, 184.5f, 21.5f),
        };
}

// "肉" and "子" share the point (53, 42.5): either value circles the same place, and since a value
// equals just one of them, the circle is not drawn twice.
PrintRowTable<IbarakiSheet> markNew()
{
    return PrintRowTable<IbarakiSheet>{
               markChoice("雄", markSex, 86, 42.5f),           markChoice("雌", markSex, 92, 42.5f),
               markChoice("去", markSex, 98, 42.5f),           markChoice("成", markSpecies, 36.5f, 42.5f),
               markChoice("育", markSpecies, 42, 42.5f),       markChoice("肥", markSpecies, 47.5f, 42.5f),
               markChoice("肉", markSpecies, 53, 42.5f),       markChoice("子", markSpecies, 53, 42.5f),
               markChoice("馬", markSpecies, 58.5f, 42.5f),    markChoice("豚", markSpecies, 64, 42.5f),
               markChoice("治癒", markOutcome, 231, 42.5f),    markChoice("中止", markOutcome, 237, 42.5f),
               markChoice("死亡", markOutcome, 260, 42.5f),    markChoice("廃用", markOutcome, 266, 42.5f),
               markChoice("法令殺", markOutcome, 272, 42.5f),
           }
        + markInsurance() + PrintRowTable<IbarakiSheet>{
              markChoice("B", markCoat, 194.5f, 42.5f), markChoice("BW", markCoat, 196.7f, 42.5f), markChoice("WB", markCoat, 199, 42.5f),
          };
}

// Blank paper's drawn choices and the variant's, which differ by a millimetre here and there.
PrintRowTable<IbarakiSheet> markDrawn(bool variant)
{
    // Moves the species circles right by 1 on the variant: "成" stands at (42.5, 42.5) there and at
    // (41.5, 43) on blank paper. "育" and "子" share one point on both. The sex and outcome rows
    // choose their x one by one, as their differences are not uniform.
    const float d = variant ? 1 : 0;
    return PrintRowTable<IbarakiSheet>{
               markChoice("雄", markSex, variant ? 129 : 130, 42.5f),
               markChoice("雌", markSex, 135, 42.5f),
               markChoice("去", markSex, variant ? 141 : 140, 42.5f),
               markChoice("成", markSpecies, 41.5f + d, variant ? 42.5f : 43),
               markChoice("育", markSpecies, 47 + d, variant ? 42.5f : 43),
               markChoice("肥", markSpecies, 70 + d, variant ? 42.5f : 43),
               markChoice("肉", markSpecies, 83.5f + d, variant ? 42.5f : 43),
               markChoice("子", markSpecies, 47 + d, variant ? 42.5f : 43),
               markChoice("馬", markSpecies, 101 + d, variant ? 42.5f : 43),
               markChoice("豚", markSpecies, 106 + d, variant ? 42.5f : 43),
               markChoice("治癒", markOutcome, variant ? 231 : 232, 42.5f),
               markChoice("中止", markOutcome, variant ? 237 : 238.5f, 42.5f),
               markChoice("死亡", markOutcome, variant ? 242.5f : 245.5f, 42.5f),
               markChoice("廃用", markOutcome, variant ? 248.5f : 251.5f, 42.5f),
               markChoice("法令殺", markOutcome, 272, 42.5f),
           }
        + markInsurance() + PrintRowTable<IbarakiSheet>{
              markChoice("B", markCoat, 194.5f, 42.5f), markChoice("BW", markCoat, 196.7f, 42.5f), markChoice("WB", markCoat, 199, 42.5f),
          };
}

} // namespace

// The table is built anew and returned by value on each call, so the caller owns its copy.
PrintRowTable<IbarakiSheet> IbarakiMarkRows::rows(SindansyoIbarakiProc::Layout layout)
{
    switch (layout) {
    case SindansyoIbarakiProc::Layout::Kyu: return markKyu();
    case SindansyoIbarakiProc::Layout::New: return markNew();
    case SindansyoIbarakiProc::Layout::Hakusi: return markDrawn(false);
    // The variant leaves the switch for the return below, which also gives any value outside the
    // enumerators a table. With no default, a compiler can warn when a new layout lacks its case.
    case SindansyoIbarakiProc::Layout::New2: break;
    }
    return markDrawn(true);
}
