/*
 * Adds up the extracted list by member in a single pass, then writes the sums out as text rows
 * with a grand total. A hash leads from the member's key to a position in a list, and the list
 * keeps the order of first appearance. Numbers stay numbers until the second pass, so the total is
 * added from sums and not from formatted text.
 */
#include "core/tallies/BetuSyukeiProc.h"

#include "core/common/SharedUtil.h"
#include "core/tallies/KarteMaisuProc.h"
#include "core/tallies/SyukeiList.h"

#include <QHash>

namespace {

struct Member
{
    QString name;
    QString code;
    int sheets = 0;
    int charts = 0;
    qint64 fee = 0;
    QString teisyutu;
};

QString sheetText(int sheets, int charts)
{
    return QString::number(sheets) + QLatin1Char(':') + QString::number(charts);
}

} // namespace

QList<QStringList> BetuSyukeiProc::rows(const QList<QStringList>& listRows, int perSheet)
{
    QList<Member> members;
    QHash<QString, int> index;
    // Counts the different codes seen under each name, not the rows: codes 01 and 02 under one
    // name give 2, and both members are then shown with their code.
    QHash<QString, int> namesakes;
    for (const QStringList& row : listRows) {
        const QString name = SharedUtil::Trim(row.value(SyukeiList::Name));
        const QString code = SharedUtil::Trim(row.value(SyukeiList::Code));
        // The "'" keeps name and code apart, so that "A1" with "2" and "A" with "12" do not share
        // a key.
        const QString key = name + QLatin1Char('\'') + code;
        if (!index.contains(key)) {
            index.insert(key, int(members.size()));
            members.append(Member{name, code, 0, 0, 0, QString()});
            ++namesakes[name];
        }
        Member& m = members[index.value(key)];
        // Sheets are worked out for each chart and then added; visits of different charts are not
        // pooled before the division by sheet.
        m.sheets += KarteMaisuProc::sheets(row.value(SyukeiList::Kaisu), perSheet);
        m.charts += 1;
        m.fee += SyukeiList::feeYen(row.value(SyukeiList::Fee));
        m.teisyutu = row.value(SyukeiList::Teisyutu);
    }
    QList<QStringList> out;
    int sheets = 0;
    int charts = 0;
    qint64 fee = 0;
    for (qsizetype i = 0; i < members.size(); ++i) {
        const Member& m = members.at(i);
        const QString shown = namesakes.value(m.name) > 1 ? m.name + QStringLiteral("（") + m.code + QStringLiteral("）")
                                                         : m.name;
        out.append({QString::number(i + 1), shown, sheetText(m.sheets, m.charts), SyukeiList::feeText(m.fee),
                    m.teisyutu});
        sheets += m.sheets;
        charts += m.charts;
        fee += m.fee;
    }
    out.append({QStringLiteral("計"), QString(), sheetText(sheets, charts), SyukeiList::feeText(fee), QString()});
    return out;
}
