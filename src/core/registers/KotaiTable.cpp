/*
 * Keeps the animal grid as a fixed number of rows of eleven strings, with rows and columns counted
 * from 1 for callers. Single cells are read and written through cell and setCell, which ignore
 * positions outside the grid; setCell also raises used, the mark that tells a view how far to
 * repaint. A rebuild takes the rows out with listed, sorts that copy and puts it back with refill,
 * so the rows end up packed from row 1.
 */
#include "core/registers/KotaiTable.h"

#include "core/common/RowSort.h"

#include <algorithm>

namespace {
const QString Del = QStringLiteral("Del");
// Columns count from 1, so index 11 is the twelfth entry, just past the file in column 11.
constexpr int NamePart = KotaiTable::File; // index of the sort key appended in 大分県

bool allEmpty(const QStringList& cols)
{
    return std::all_of(cols.begin(), cols.end(), [](const QString& c) { return c.isEmpty(); });
}

bool deadOrShipped(const QStringList& cols)
{
    const QString t = cols.at(KotaiTable::Tokutyo - 1);
    return t.contains(QStringLiteral("死亡")) || t.contains(QStringLiteral("出荷"));
}

QList<int> idx(std::initializer_list<int> cols)
{
    QList<int> out;
    for (const int c : cols)
        out.append(c - 1);
    return out;
}
} // namespace

KotaiTable::KotaiTable(int capacity) : rowsData(capacity, QStringList(File)) {}

QString KotaiTable::cell(int row, int col) const
{
    if (row < 1 || row > capacity() || col < 1 || col > File)
        return QString();
    return rowsData.at(row - 1).at(col - 1);
}

void KotaiTable::setCell(int row, int col, const QString& text)
{
    if (row < 1 || row > capacity() || col < 1 || col > File)
        return;
    rowsData[row - 1][col - 1] = text;
    used = std::max(used, row);
}

QStringList KotaiTable::row(int r) const
{
    return r >= 1 && r <= capacity() ? rowsData.at(r - 1).mid(0, ColCount - 1) : QStringList(ColCount - 1);
}

void KotaiTable::setRow(int r, const QStringList& cols)
{
    for (int c = 1; c < ColCount; ++c)
        setCell(r, c, cols.value(c - 1));
    if (cols.size() >= File)
        setCell(r, File, cols.at(File - 1));
}

void KotaiTable::painted()
{
    // Trims from the bottom only, so blank rows between filled ones still count; every row past
    // used stays empty, which clear relies on.
    while (used > 0 && allEmpty(rowsData.at(used - 1)))
        --used;
}

void KotaiTable::clear()
{
    // used keeps its value, so the view still repaints the rows just blanked; the next painted
    // lowers it.
    for (int r = 0; r < used; ++r)
        rowsData[r] = QStringList(File);
}

int KotaiTable::akiRow() const
{
    for (int r = 1; r <= capacity(); ++r)
        if (allEmpty(rowsData.at(r - 1)))
            return r;
    return -1;
}

int KotaiTable::countUntilEmpty(int col) const
{
    int n = 0;
    while (n < capacity() && !cell(n + 1, col).isEmpty())
        ++n;
    return n;
}

int KotaiTable::findKey(const QString& key) const
{
    for (int r = 1; r <= capacity(); ++r)
        if (cell(r, KarteKey).trimmed() == key)
            return r;
    return -1;
}

KotaiTable::Kizon KotaiTable::kizonRow(const QString& k0, const QString& k1, const QString& nbCheck,
                                       int akiRow) const
{
    int r0 = -1;
    int r1 = -1;
    const int listedRows = countUntilEmpty(KarteKey);
    for (int r = 1; r <= listedRows; ++r) {
        const QString key = cell(r, KarteKey).trimmed();
        if (r0 < 0 && key == k0)
            r0 = r;
        if (r1 < 0 && key == k1)
            r1 = r;
    }
    // The calf's row wins only if the calf was clicked last; a calf row found without that click
    // is passed over, even when the own chart is not listed.
    if (r1 >= 0 && nbCheck == k1)
        return {true, r1, k1};
    if (r0 >= 0)
        return {true, r0, k0};
    return {false, akiRow, k0};
}

int KotaiTable::findFile(const QString& file) const
{
    for (int r = 1; r <= capacity(); ++r)
        if (cell(r, File) == file)
            return r;
    return -1;
}

int KotaiTable::clickedRow(const QString& nbCheck, const QString& mimi, const QString& k0, const QString& k1,
                           const QString& file) const
{
    const QString key = nbCheck.trimmed();
    // An empty name would match a row that has no file, so findFile is asked only when a file is
    // given.
    const int r = key.isEmpty() ? -1 : file.isEmpty() ? findKey(key) : findFile(file);
    if (r < 0 || cell(r, Syurui) == Del || cell(r, KarteKey).trimmed() != key)
        return -1;
    return cell(r, Mimi).trimmed() == mimi.trimmed() || key == k0 || key == k1 ? r : -1;
}

void KotaiTable::copyMarks(const QStringList& dellInfoList, const CountProgress& progress)
{
    const int n = countUntilEmpty(Syurui);
    for (int r = 1; r <= n; ++r) {
        for (const QString& entry : dellInfoList) {
            if (!entry.isEmpty() && entry.section(QLatin1Char(','), 0, 0) == cell(r, KarteKey)) {
                // Everything after the first comma is the mark, so an entry "K,死亡,3" puts "死亡,3"
                // into the features.
                setCell(r, Tokutyo, entry.section(QLatin1Char(','), 1));
                break;
            }
        }
        if (progress)
            progress(r, n);
    }
}

QList<QStringList> KotaiTable::listed(bool dropDead) const
{
    QList<QStringList> out;
    for (const QStringList& cols : rowsData) {
        // A gap ends the list: with rows 1, 2 and 4 filled, row 4 is left out and refill then
        // blanks it.
        if (allEmpty(cols))
            break;
        if (cols.at(Syurui - 1) == Del || (dropDead && deadOrShipped(cols)))
            continue;
        out.append(cols);
    }
    return out;
}

void KotaiTable::refill(const QList<QStringList>& rows)
{
    clear();
    for (int i = 0; i < rows.size() && i < capacity(); ++i)
        setRow(i + 1, rows.at(i).mid(0, File));
}

QString KotaiTable::NameKotaiBunkatuProc(const QString& text)
{
    return text.section(QLatin1Char(':'), 0, 0);
}

void KotaiTable::gridSet(const Order& order)
{
    QList<QStringList> rows = listed(false);
    if (order.Oita) {
        // The name part is added to the copies only for sorting; refill cuts it off again.
        for (QStringList& cols : rows)
            cols.append(NameKotaiBunkatuProc(cols.at(Meigou - 1)));
        if (order.SortCh)
            RowSort::sort(rows, QList<int>{Syurui - 1, NamePart, Mimi - 1}, RowSort::Generic);
        else
            RowSort::sort(rows, QList<int>{NamePart, Mimi - 1}, RowSort::LeadingNumber);
    } else if (order.SortCh) {
        RowSort::sort(rows, idx({Syurui, Mimi, Birth}), RowSort::Generic);
    } else {
        RowSort::sort(rows, idx({Mimi, Birth}), RowSort::LeadingNumber);
        if (order.Ibaraki && order.IbaragiSortCh)
            RowSort::sort(rows, idx({Meigou, Hoken}), RowSort::LeadingNumber);
    }
    refill(rows);
}

void KotaiTable::sibouSyukkaHyoji(int mode, const Order& order)
{
    // refill writes back just these rows, so animals filtered out here leave the table and a later
    // call with mode 6 does not bring them back.
    QList<QStringList> rows = listed(mode != 6);
    if (order.SortCh)
        RowSort::sort(rows, idx({Syurui, Mimi, Birth}), RowSort::Generic);
    else if (order.IbaragiSortCh)
        RowSort::sort(rows, idx({Meigou, Hoken}), RowSort::LeadingNumber);
    refill(rows);
}
