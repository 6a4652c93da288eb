/*
 * Drives the row commands of a treatment book held in memory: dates, end marks, inserting,
 * compacting, clearing, and copying or pasting days, marked rows and single rows. A refusal comes
 * back as a notice whose text is compared, while an empty notice mostly means success; copyMarked
 * reports its success with a notice too. Single-row commands act on book.Row, whereas pasting a
 * buffer starts at book.SelRow. The string list filled by copyDay or copyMarked is what pasteCheck
 * and paste then take, one entry per row, so a copy has to come before a paste.
 */
#include "BookSetup.h"
#include "TestRegistry.h"

#include "core/treatmentbook/IbaragiDayCopyBuffer.h"
#include "core/treatmentbook/TiryoboBook.h"
#include "core/treatmentbook/TiryoboCmdCheck.h"
#include "core/treatmentbook/TiryoboRowCmd.h"

#include <QtTest>

namespace {
// A book of a day on row 3 with three further rows, an empty row 7 and the next day on row 8.
TiryoboBook twoDays()
{
    TiryoboBook book = TiryoboBook::fresh();
    // The line break in column 2 is there for the paste test, which expects the buffered copy to
    // come out as one line.
    book.row(3) = BookSetup::row({{0, "5.3.1"}, {1, "乳房炎:1"}, {2, "経過\r\nつづき"}});
    book.row(4) = BookSetup::row({{3, "注射"}, {4, "A"}});
    book.row(5) = BookSetup::row({{3, "注射"}, {4, "B"}});
    // This row has nothing but column 14, so copying, compacting and pasting must look beyond the
    // treatment columns 3 and 4 to keep it.
    book.row(6) = BookSetup::row({{14, "洗浄:1"}});
    book.row(8) = BookSetup::row({{0, "5.3.2"}, {3, "再診"}});
    book.row(9) = BookSetup::row({{0, "5.3.3"}});
    return book;
}

// Both ends are included: 4 to 7 gives four entries.
QStringList bookColumn(const TiryoboBook& book, int col, int from, int to)
{
    QStringList out;
    for (int r = from; r <= to; ++r)
        out.append(book.row(r).at(col));
    return out;
}

// Counting starts at row 1, so a mark on row 0 would go unnoticed here; marking() checks that row
// directly.
QList<int> marked(const TiryoboBook& book)
{
    QList<int> rows;
    for (int r = 1; r < book.rowCount(); ++r)
        if (book.row(r).marked)
            rows.append(r);
    return rows;
}
}

class TiryoboRowCmdTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before every test function, so no test starts with globals left by
        // the one before.
        TestFixture::resetGlobals();
    }

    void datesAreUnique()
    {
        TiryoboBook book = twoDays();
        // Row 8 already holds 5.3.2, so entering that same date is refused even though the only
        // row with it is the selected one.
        book.Row = 8;
        const TiryoboNotice same = TiryoboRowCmd::setDate(book, "5", "3", "2");
        QVERIFY(same);
        QCOMPARE(same->text, "5.3.2 は、既に入力されています。");
        QVERIFY(TiryoboRowCmd::setDate(book, "5", "3", "1"));
        QCOMPARE(book.row(8).at(0), "5.3.2");
        // Three empty parts are accepted without a notice and leave the old date in place; they
        // don't erase it.
        QVERIFY(!TiryoboRowCmd::setDate(book, "", "", ""));
        QCOMPARE(book.row(8).at(0), "5.3.2");
        QVERIFY(!TiryoboRowCmd::setDate(book, "5", "4", "10"));
        QCOMPARE(book.row(8).at(0), "5.4.10");
    }

    void endMarkNeedsABlankRow()
    {
        TiryoboBook book = twoDays();
        // Row 9 holds only a date, and that is enough to refuse the end mark; row 7 is wholly
        // blank.
        book.Row = 9;
        QCOMPARE(TiryoboRowCmd::tiryoEnd(book)->text, "選択行が空白でないと終了記入できません。");
        book.Row = 7;
        QVERIFY(!TiryoboRowCmd::tiryoEnd(book));
        QCOMPARE(book.row(7).at(0), "治療終了");
        QVERIFY(book.row(7).isEnd());
    }

    void insertMovesRowsDownUnlessTheLastIsUsed()
    {
        TiryoboBook book = twoDays();
        book.row(4).marked = true;
        book.Row = 4;
        QVERIFY(!TiryoboRowCmd::insertRow(book));
        // The old rows 4, 5 and 6 now stand on 5, 6 and 7. The last entry is empty because the row
        // that came from 6 has only column 14 filled.
        QCOMPARE(bookColumn(book, 4, 4, 7), (QStringList{"", "A", "B", ""}));
        QCOMPARE(book.row(10).at(0), "5.3.3");
        QCOMPARE(book.rowCount(), 200);
        QVERIFY(book.row(4).marked);   // marks stay with their places
        QVERIFY(!book.row(5).marked);

        // Inserting keeps the book at 200 rows, so row 199 would fall off the end. One filled cell
        // in its last column, 29, must therefore block the command.
        book.row(199).set(29, "x");
        QCOMPARE(TiryoboRowCmd::insertRow(book)->text, "最下段が入力されていますので、挿入できません。");
        // A is still on row 5, so the refusal came before any row was shifted.
        QCOMPARE(book.row(5).at(4), "A");
    }

    void compactionKeepsRowOneAndEveryFilledRow()
    {
        TiryoboBook book = twoDays();
        TiryoboRowCmd::compact(book);
        QCOMPARE(book.rowCount(), 200);
        // Row 1 is blank here and still keeps its place, so the six filled rows 3, 4, 5, 6, 8 and
        // 9 close up onto rows 2 to 7.
        QVERIFY(book.row(1).isBlank());
        QCOMPARE(bookColumn(book, 0, 2, 7), (QStringList{"5.3.1", "", "", "", "5.3.2", "5.3.3"}));

        // Here row 1 is filled. The odd rows 1 to 259 make 130 filled rows, and the k-th of them,
        // numbered 2k-1, lands on row k: 259 goes to row 130. The book keeps its size of 260
        // instead of shrinking to 200.
        TiryoboBook big = TiryoboBook::fresh(260);
        for (int r = 1; r < 260; r += 2)
            big.row(r).set(2, QString::number(r));
        TiryoboRowCmd::compact(big);
        QCOMPARE(big.rowCount(), 260);
        QCOMPARE(big.filledRows().size(), 130);
        QCOMPARE(big.row(130).at(2), "259");
    }

    void clearRowEmptiesCellsAndMark()
    {
        TiryoboBook book = twoDays();
        book.Row = 3;
        book.row(3).marked = true;
        TiryoboRowCmd::clearRow(book);
        QVERIFY(book.row(3).isBlank());
        QVERIFY(!book.row(3).marked);
        // The row below hasn't moved up: clearing empties a row in place and doesn't delete it.
        QCOMPARE(book.row(4).at(4), "A");
    }

    void dayCopyStopsAtTheNextDate()
    {
        TiryoboBook book = twoDays();
        // The old entry shows that a refused copy, on an undated row or with no row at all, leaves
        // the buffer alone.
        QStringList buffer{"old"};
        QCOMPARE(TiryoboRowCmd::copyDay(book, 4, buffer)->text, "日付入力行を選択してください。");
        QCOMPARE(TiryoboRowCmd::copyDay(book, -1, buffer)->text, "日付入力行を選択してください。");
        QCOMPARE(buffer, QStringList{"old"});
        QVERIFY(!TiryoboRowCmd::copyDay(book, 3, buffer));
        // Rows 3 to 6 are copied; blank row 7 adds no entry. The next copy takes row 8 alone,
        // since row 9 has its own date, and replaces the four entries instead of adding to them.
        QCOMPARE(buffer.size(), 4);
        QVERIFY(!TiryoboRowCmd::copyDay(book, 8, buffer));
        QCOMPARE(buffer.size(), 1);

        // The day fills rows 1 to 59 with no further date, yet the copy is cut at 31 rows.
        TiryoboBook longDay = TiryoboBook::fresh();
        longDay.row(1).set(0, "5.1.1");
        for (int r = 2; r < 60; ++r)
            longDay.row(r).set(4, "x");
        QVERIFY(!TiryoboRowCmd::copyDay(longDay, 1, buffer));
        QCOMPARE(buffer.size(), 31);
    }

    void pasteNeedsEmptyTargetsAndGrowsTheBook()
    {
        TiryoboBook book = twoDays();
        QStringList buffer;
        // The empty buffer is reported first, and the command passed in decides which copy the
        // message asks for. Only with a filled buffer does the missing target row come up.
        QCOMPARE(TiryoboRowCmd::pasteCheck(book, buffer, TiryoboCmdCheck::DayPaste)->text,
                 "先に「1日コピー」を実行してください。");
        QCOMPARE(TiryoboRowCmd::pasteCheck(book, buffer, TiryoboCmdCheck::MultiPaste)->text,
                 "先に「複数行コピー」を実行してください。");
        QVERIFY(!TiryoboRowCmd::copyDay(book, 3, buffer));
        QCOMPARE(TiryoboRowCmd::pasteCheck(book, buffer, TiryoboCmdCheck::DayPaste)->text,
                 "貼付先の先頭行を指定してください。");

        book.SelRow = 5;
        // The check passes although row 5 is occupied: pasteCheck looks at the buffer and the
        // selection, and the target cells are tested by paste itself.
        QVERIFY(!TiryoboRowCmd::pasteCheck(book, buffer, TiryoboCmdCheck::DayPaste));
        QCOMPARE(TiryoboRowCmd::paste(book, buffer)->text, "貼付先が空白ではないので貼付できません。");
        book.SelRow = 20;
        // Four entries from row 20 need rows 20 to 23. A single cell in a late column of the last
        // target is enough to refuse them all.
        book.row(23).set(25, "x");
        QCOMPARE(TiryoboRowCmd::paste(book, buffer)->text, "貼付先が空白ではないので貼付できません。");
        book.row(23).set(25, "");
        QVERIFY(!TiryoboRowCmd::paste(book, buffer));
        QCOMPARE(bookColumn(book, 4, 20, 23), (QStringList{"", "A", "B", ""}));
        QCOMPARE(book.row(20).at(2), "経過つづき");   // line breaks removed in the buffer
        QVERIFY(TiryoboRowCmd::paste(book, buffer));   // the same rows again: refused

        // Four rows from 198 end at row 201, so the book grows from 200 to 202 rows.
        book.SelRow = 198;
        QVERIFY(!TiryoboRowCmd::paste(book, buffer));
        QCOMPARE(book.rowCount(), 202);
        QCOMPARE(book.row(201).at(14), "洗浄:1");
    }

    void separatorsAndBreaksTravelSafely()
    {
        // The apostrophe separates cells in a buffer line, so one inside a cell is replaced by ’;
        // otherwise the later columns would shift. Column 29 checks that they haven't.
        const TiryoboRow row = BookSetup::row({{0, "5.3.1"}, {2, "It's\r\nok"}, {12, "【産数】2\r\n[]"},
                                               {14, "a'b:1"}, {29, "end"}});
        const TiryoboRow buffered = IbaragiDayCopyBuffer::bufferRow(IbaragiDayCopyBuffer::bufferLine(row));
        QCOMPARE(buffered.at(2), "It’sok");
        QCOMPARE(buffered.at(12), "【産数】2[]");
        QCOMPARE(buffered.at(14), "a’b:1");
        QCOMPARE(buffered.at(29), "end");

        const QString clip = IbaragiDayCopyBuffer::clipText(row);
        // Thirty cells need 29 tabs. The clipboard text is one line, but unlike the buffer it
        // carries the line breaks in a form that pasteRow turns back into real ones.
        QCOMPARE(clip.count('\t'), 29);
        QVERIFY(!clip.contains('\r') && !clip.contains('\n'));
        TiryoboBook book = TiryoboBook::fresh();
        book.Row = 6;
        // A target row holding just a date counts as free, and its date is overwritten by the
        // pasted one.
        book.row(6).set(0, "5.4.1");
        QVERIFY(!TiryoboRowCmd::pasteRow(book, clip));
        QCOMPARE(book.row(6).at(0), "5.3.1");
        QCOMPARE(book.row(6).at(2), "It’s\r\nok");
        QCOMPARE(book.row(6).at(12), "【産数】2\r\n[]");
        QCOMPARE(book.row(6).at(14), "a’b:1");
        QCOMPARE(book.row(6).at(29), "end");
        QCOMPARE(TiryoboRowCmd::pasteRow(book, clip)->text, "貼付先が空白ではないので貼付できません。");

        book.Row = 7;
        // Text from elsewhere may have fewer cells and several lines; only the first line is used,
        // so row 8 stays blank.
        QVERIFY(!TiryoboRowCmd::pasteRow(book, "a\tb\r\nsecond\tline"));
        QCOMPARE(book.row(7).at(1), "b");
        QVERIFY(book.row(8).isBlank());
    }

    void marking()
    {
        TiryoboBook book = TiryoboBook::fresh();
        TiryoboRowCmd::startMarking(book);
        QCOMPARE(book.GyoSiteiMode, 1);
        TiryoboRowCmd::markClick(book, 6, 2, true);
        QCOMPARE(marked(book), (QList<int>{6}));
        TiryoboRowCmd::markClick(book, 5, 2, false);
        TiryoboRowCmd::markClick(book, 7, 2, false);
        // With the last argument true, the click fills the gap to the rows already marked,
        // downwards here and upwards from row 3 below.
        TiryoboRowCmd::markClick(book, 10, 1, true);
        QCOMPARE(marked(book), (QList<int>{5, 6, 7, 8, 9, 10}));
        TiryoboRowCmd::markClick(book, 3, 1, true);
        QCOMPARE(marked(book), (QList<int>{3, 4, 5, 6, 7, 8, 9, 10}));
        TiryoboRowCmd::markClick(book, 10, 12, false);   // beyond column 11: marked again
        QVERIFY(book.row(10).marked);
        TiryoboRowCmd::markClick(book, 10, 11, false);
        QVERIFY(!book.row(10).marked);
        TiryoboRowCmd::markClick(book, 0, 2, true);
        QVERIFY(!book.row(0).marked);

        // Rows 3 to 9 are marked and only row 4 has content, yet seven entries result: blank
        // marked rows are copied too, which keeps the spacing.
        book.row(4).set(4, "A");
        QStringList buffer{"old"};
        const TiryoboNotice copied = TiryoboRowCmd::copyMarked(book, buffer);
        QCOMPARE(copied->text, "選択行をコピーしました。「複数行貼付け」で貼り付けられます。");
        QCOMPARE(buffer.size(), 7);
        QCOMPARE(book.GyoSiteiMode, 0);
        QCOMPARE(book.SelRow, -1);
        QVERIFY(marked(book).isEmpty());

        TiryoboRowCmd::startMarking(book);
        // Unlike copyDay, this refusal empties the buffer, and marking mode stays on so that rows
        // can still be chosen.
        QCOMPARE(TiryoboRowCmd::copyMarked(book, buffer)->text, "行が選択されていません。");
        QVERIFY(buffer.isEmpty());
        QCOMPARE(book.GyoSiteiMode, 1);
        TiryoboRowCmd::markClick(book, 2, 1, false);
        TiryoboRowCmd::endMarking(book);
        QVERIFY(marked(book).isEmpty());
        QCOMPARE(book.GyoSiteiMode, 0);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
NOLVARI_TEST(TiryoboRowCmdTest)
#include "TiryoboRowCmdTest.moc"
