/*
 * Arranges result-grid rows as a ledger sheet with two halves side by side, entry making the four
 * cells of each record. The name and heading rows above a block are appended before that block is
 * filled, the first pair ahead of the loop, so empty input still gives one pair.
 */
#include "core/records/SinryoExcelTransfer.h"

#include "core/records/SinryoKirokuGroup.h"

namespace {
using G = SinryoKirokuGroup;

QStringList nameRow(const QString& vet)
{
    QStringList row(SinryoExcelTransfer::Cols);
    row[9] = vet;
    return row;
}

QStringList headingRow()
{
    const QStringList h{QStringLiteral("診察日"), QStringLiteral("個体(識別)番号"), QStringLiteral("種別"),
                        QStringLiteral("治療に用いた動物用医薬品名等")};
    // The two blanks fill columns 4 and 5, so the second set starts at column 6.
    return h + QStringList{QString(), QString()} + h;
}
} // namespace

QStringList SinryoExcelTransfer::entry(const QStringList& r)
{
    QString tiryo = r.value(G::SyochiCol);
    if (!r.value(G::YakuhinCol).isEmpty())
        tiryo += QLatin1Char(':') + r.value(G::YakuhinCol);
    if (!r.value(G::SuryoCol).isEmpty())
        tiryo += QLatin1Char(':') + r.value(G::SuryoCol);
    return {r.value(G::ManthCol) + QStringLiteral("月") + r.value(G::DayCol) + QStringLiteral("日"), r.value(G::MimiCol),
            r.value(G::BunruiCol), tiryo};
}

QList<QStringList> SinryoExcelTransfer::ibarakiRows(const QList<QStringList>& dataRows, const QString& vetFullName)
{
    QList<QStringList> out{nameRow(vetFullName), headingRow()};
    for (qsizetype first = 0; first < dataRows.size(); first += BlockSize) {
        const qsizetype top = out.size();
        for (qsizetype k = 0; k < BlockSize && first + k < dataRows.size(); ++k) {
            const QStringList e = entry(dataRows.at(first + k));
            if (k < BlockSize / 2) {
                QStringList row(Cols);
                for (int c = 0; c < 4; ++c)
                    row[c] = e.at(c);
                out.append(row);
            } else {
                // Writes into rows the left half has already appended: entry k = 12 goes to row
                // top, k = 23 to row top + 11.
                for (int c = 0; c < 4; ++c)
                    out[top + k - BlockSize / 2][6 + c] = e.at(c);
            }
        }
        out.append(nameRow(vetFullName));
        out.append(headingRow());
    }
    return out;
}
