/*
 * Changes the rows of a treatment book in place and carries rows between books as text lines. A
 * command that can refuse makes its tests before it writes to the book, so a refusal leaves the
 * book's rows as they were. An empty notice means done, but copyMarked also answers success with a
 * message. Copied rows pass through IbaragiDayCopyBuffer::bufferLine into the buffer and come back
 * through bufferRow in paste, which expects pasteCheck to have passed first.
 */
#include "core/treatmentbook/TiryoboRowCmd.h"

#include "core/treatmentbook/IbaragiDayCopyBuffer.h"
#include "core/treatmentbook/TiryoboBook.h"
#include "core/treatmentbook/TiryoboCmdCheck.h"

#include <algorithm>

namespace {
constexpr int MaxDayRows = 30;
constexpr int MaxCompaction = 201;

TiryoboMessage notEmpty()
{
    return TiryoboMessage{QStringLiteral("貼付先が空白ではないので貼付できません。")};
}
}

TiryoboNotice TiryoboRowCmd::setDate(TiryoboBook& book, const QString& year, const QString& month, const QString& day)
{
    if (year.isEmpty())
        return std::nullopt;
    const QString date = year + QLatin1Char('.') + month + QLatin1Char('.') + day;
    if (book.hasDate(date))
        return TiryoboMessage{date + QStringLiteral(" は、既に入力されています。")};
    book.current().set(TiryoboRow::Hiduke, date);
    return std::nullopt;
}

void TiryoboRowCmd::clearDate(TiryoboBook& book)
{
    book.current().set(TiryoboRow::Hiduke, QString());
}

TiryoboNotice TiryoboRowCmd::tiryoEnd(TiryoboBook& book)
{
    if (!book.current().isBlank())
        return TiryoboMessage{QStringLiteral("選択行が空白でないと終了記入できません。")};
    book.current().set(TiryoboRow::Hiduke, TiryoboRow::endText());
    return std::nullopt;
}

void TiryoboRowCmd::clearRow(TiryoboBook& book)
{
    book.current().clearCells();
    book.current().marked = false;
}

TiryoboNotice TiryoboRowCmd::insertRow(TiryoboBook& book)
{
    if (!book.row(book.lastRow()).isBlank())
        return TiryoboMessage{QStringLiteral("最下段が入力されていますので、挿入できません。")};
    // Runs from the bottom up so that each row is copied before it is overwritten. The last row's
    // text is lost in this shift, which is why it must be blank. Marks stay at their places, since
    // setCells moves the cells only.
    for (int r = book.lastRow() - 1; r >= book.Row; --r)
        book.row(r + 1).setCells(book.row(r));
    book.current().clearCells();
    return std::nullopt;
}

void TiryoboRowCmd::compact(TiryoboBook& book)
{
    const int before = book.rowCount();
    int removed = 0;
    // r stays put after a removal because the next row slides into its place: with rows 2 and 3
    // blank, removing row 2 brings the old row 3 to index 2, tested next. Removal stops when three
    // rows are left.
    for (int r = 2; r < book.rowCount() && removed < MaxCompaction && book.rowCount() > 3;) {
        if (book.row(r).isBlank()) {
            book.rows.removeAt(r);
            ++removed;
        } else {
            ++r;
        }
    }
    book.growTo(std::max(before, int(TiryoboBook::FreshRows)));
}

TiryoboNotice TiryoboRowCmd::pasteRow(TiryoboBook& book, const QString& clipText)
{
    // Column 0 is not tested, so a row holding only a date accepts the paste; setCells then
    // replaces that cell too.
    if (book.current().hasText(1, TiryoboRow::ColCount - 1))
        return notEmpty();
    if (!clipText.isEmpty())
        book.current().setCells(IbaragiDayCopyBuffer::clipRow(clipText));
    return std::nullopt;
}

TiryoboNotice TiryoboRowCmd::copyDay(const TiryoboBook& source, int start, QStringList& buffer)
{
    if (!source.validRow(start) || source.row(start).at(TiryoboRow::Hiduke).isEmpty())
        return TiryoboMessage{QStringLiteral("日付入力行を選択してください。")};
    buffer = {IbaragiDayCopyBuffer::bufferLine(source.row(start))};
    // The day ends at the next text in column 0, be it a date or the end mark, or at a blank row.
    // From start 5 the last row looked at is 35, giving up to 31 lines with the date row.
    for (int r = start + 1; r <= source.lastRow() && r <= start + MaxDayRows; ++r) {
        const TiryoboRow& row = source.row(r);
        if (!row.at(TiryoboRow::Hiduke).isEmpty() || row.isBlank())
            break;
        buffer.append(IbaragiDayCopyBuffer::bufferLine(row));
    }
    return std::nullopt;
}

TiryoboNotice TiryoboRowCmd::pasteCheck(const TiryoboBook& book, const QStringList& buffer, int code)
{
    if (buffer.isEmpty())
        return TiryoboMessage{code == TiryoboCmdCheck::MultiPaste
                                  ? QStringLiteral("先に「複数行コピー」を実行してください。")
                                  : QStringLiteral("先に「1日コピー」を実行してください。")};
    if (book.SelRow <= 0)
        return TiryoboMessage{QStringLiteral("貼付先の先頭行を指定してください。")};
    return std::nullopt;
}

TiryoboNotice TiryoboRowCmd::paste(TiryoboBook& book, const QStringList& buffer)
{
    const int first = book.SelRow;
    // All target rows are tested before the first is written, so no paste stops halfway. Rows past
    // the book's end do not exist yet and need no test.
    for (int k = 0; k < buffer.size() && first + k < book.rowCount(); ++k) {
        if (!book.row(first + k).isBlank())
            return notEmpty();
    }
    // Must come before the writes: 5 lines from row 198 fill rows 198 to 202 and need 203 rows.
    book.growTo(first + int(buffer.size()));
    for (int k = 0; k < buffer.size(); ++k)
        book.row(first + k).setCells(IbaragiDayCopyBuffer::bufferRow(buffer.at(k)));
    return std::nullopt;
}

void TiryoboRowCmd::startMarking(TiryoboBook& book)
{
    book.GyoSiteiMode = 1;
}

void TiryoboRowCmd::endMarking(TiryoboBook& book)
{
    for (TiryoboRow& row : book.rows)
        row.marked = false;
    // With no row selected, pasteCheck refuses until a target row is chosen.
    book.SelRow = -1;
    book.GyoSiteiMode = 0;
}

void TiryoboRowCmd::markClick(TiryoboBook& book, int r, int col, bool shift)
{
    if (!book.validRow(r))
        return;
    if (!shift) {
        TiryoboRow& row = book.row(r);
        // A marked row clicked in column 0 stays marked, while a click in column 5 unmarks it; an
        // unmarked row becomes marked by a click in any column.
        row.marked = !(row.marked && col >= TiryoboRow::ByoMei && col <= TiryoboRow::Taion);
        return;
    }
    const int last = book.lastMarkedRow();
    // The range runs either way: last marked row 8 and a click on row 5 mark rows 5 to 8.
    const int from = last < 0 ? r : std::min(r, last);
    const int to = last < 0 ? r : std::max(r, last);
    for (int i = from; i <= to; ++i)
        book.row(i).marked = true;
}

TiryoboNotice TiryoboRowCmd::copyMarked(TiryoboBook& book, QStringList& buffer)
{
    buffer.clear();
    for (int r = 1; r < book.rowCount(); ++r) {
        if (book.row(r).marked)
            buffer.append(IbaragiDayCopyBuffer::bufferLine(book.row(r)));
    }
    if (buffer.isEmpty())
        return TiryoboMessage{QStringLiteral("行が選択されていません。")};
    endMarking(book);
    return TiryoboMessage{QStringLiteral("選択行をコピーしました。「複数行貼付け」で貼り付けられます。")};
}
