/*
 * Adds up drug prices and points over all treatment lines of an episode and lays the totals in a
 * TotalGrid. run() chooses the computation by prefecture: common() only reads the episode, while
 * miyazaki() prices the lines from its tables and writes filled cells back. Both go through every
 * slot of every examination, dated or not, and sum with add().
 */
#include "core/chart/TensuKeisanProc.h"

#include "core/chart/KarteEpisode.h"
#include "core/common/SharedState.h"
#include "core/treatment/TensuText.h"
#include "core/treatment/TiryoLine.h"

#include <cmath>

TensuKeisanProc::TensuKeisanProc(Ken ken, const MiyazakiDataGrid& dataGrid)
    : ken_(ken), dataGrid_(dataGrid)
{
}

TensuKeisanProc TensuKeisanProc::installed()
{
    const SharedState& s = SharedState::get();
    if (!TiryoLine::isMiyazaki(s.ken))
        return TensuKeisanProc(s.ken);
    return TensuKeisanProc(s.ken, MiyazakiDataGrid::fromTables(s.Tables.YakkaMiyazakiTable, s.Tables.SinryoMiyazakiTable));
}

TotalGrid TensuKeisanProc::run(KarteEpisode& episode) const
{
    return TiryoLine::isMiyazaki(ken_) ? miyazaki(episode, dataGrid_) : common(episode);
}

float TensuKeisanProc::add(float sum, double value)
{
    // Rounding back to float after each addition is part of the result: a sum kept in double could
    // end in other digits.
    return float(double(sum) + value);
}

QString TensuKeisanProc::sumText(float sum)
{
    return sum == 0 ? QString() : TensuText::number(sum);
}

qint64 TensuKeisanProc::yakkaTensu(float yakkaGoukei)
{
    // 1234 yen gives 123.4 and so 123 points; 125 yen gives 12.5 and so 13.
    const float tenth = yakkaGoukei / 10.0f;
    return qint64(TensuText::round(double(tenth)));
}

TotalGrid TensuKeisanProc::common(const KarteEpisode& episode)
{
    float yakka = 0;
    float b = 0;
    float a = 0;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        for (int slot = 0; slot < SinsatuBlock::TiryoCount; ++slot) {
            const TiryoLine line = episode.tiryo(j, slot);
            yakka = add(yakka, TensuText::value(line.text(TiryoLine::Yakka)));
            b = add(b, TensuText::value(line.text(TiryoLine::BTen)));
            a = add(a, TensuText::value(line.text(TiryoLine::ATen)));
        }
    }
    TotalGrid grid;
    grid.setText(1, 1, sumText(yakka));
    grid.setText(1, 4, sumText(a));
    grid.setText(1, 3, sumText(b));
    // Points come from the total, not from each line, so rounding happens once: three lines of 4
    // yen make 12 yen and 1 point, where rounding each line would give 0.
    const qint64 tensu = yakka == 0 ? 0 : yakkaTensu(yakka);
    grid.setText(2, 1, yakka == 0 ? QString() : QString::number(tensu));
    grid.setText(2, 3, TensuText::number(add(b, double(tensu))));
    grid.setText(2, 4, TensuText::number(add(a, double(tensu))));
    // The fee is read back from cell (2, 3), which must be filled before. With 125 yen and a B sum
    // of 200 that cell holds 213.
    grid.setText(1, 6, TensuText::ryoukin(TensuText::value(grid.text(2, 3))));
    return grid;
}

TotalGrid TensuKeisanProc::miyazaki(KarteEpisode& episode, const MiyazakiDataGrid& dataGrid)
{
    float yakkaGoukei = 0;
    float bGoukei = 0;
    for (int j = 0; j < KarteBlock::SinsatuCount; ++j) {
        for (int slot = 0; slot < SinsatuBlock::TiryoCount; ++slot) {
            TiryoLine line = episode.tiryo(j, slot);
            const MiyazakiDataGrid::Kakaku kakaku = dataGrid.kakaku(line);
            // An empty cell receives what the line was counted at, so the next count is the same.
            const auto fill = [&line](int column, const std::optional<QString>& counted) {
                // A value already in the cell is never overwritten, and a price of zero leaves the
                // cell empty.
                if (line.text(column).isEmpty() && counted && TensuText::value(*counted) != 0)
                    line.setText(column, *counted);
            };
            fill(TiryoLine::MiyazakiYakka, kakaku.tanka);
            fill(TiryoLine::MiyazakiBTen, kakaku.bTen);
            yakkaGoukei = add(yakkaGoukei, kakaku.kingaku);
            if (kakaku.bTen)
                bGoukei = add(bGoukei, float(TensuText::value(*kakaku.bTen)));
            // line is a copy, so the filled cells reach the episode only through this call.
            episode.setTiryo(j, slot, line);
        }
    }
    // Only the drug part is made whole before the B sum is added.
    const double tensu = yakkaGoukei == 0
        ? double(bGoukei)
        : TensuText::value(TensuText::whole(float(yakkaGoukei / 10.0f))) + double(bGoukei);
    TotalGrid grid;
    grid.setText(1, 6, TensuText::ryoukin(tensu));
    // Unlike in common(), column 4 holds the drug price and the B sum stands without drug points.
    // Row 1 is copied from row 2, so row 2 has to be set first.
    grid.setText(2, 3, TensuText::number(bGoukei));
    grid.setText(2, 4, TensuText::number(yakkaGoukei));
    grid.setText(1, 1, grid.text(2, 4));
    grid.setText(1, 3, grid.text(2, 3));
    return grid;
}
