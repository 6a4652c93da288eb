/*
 * Checks the rules for editing cells of the code table grids, given as pure functions of cell
 * text, column and row position. One set decides what a typed "+" does: write it as text, copy the
 * value from the row above, refuse because the rows do not match, or keep the cell. The other
 * finds the cell that Enter or Down leads to, or none when the key does not move the cursor.
 * Expected results are listed in data tables.
 */
#include "TestRegistry.h"

#include "core/codetables/CellEditRule.h"

#include <QtTest>

using Plus = CellEditRule::Plus;
using Cell = CellEditRule::Cell;
// Allows the optional cell to be stored in a QVariant, which is how the data table keeps the
// values of addColumn and QFETCH.
Q_DECLARE_METATYPE(std::optional<Cell>)

class CellEditRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void drugPlus_data()
    {
        const QStringList above{"注あ", "A", "1g1V", "1", "V", "", "312"};
        // This row agrees with the one above in category and standard. The next, "other", differs
        // in both, so each refusal can be traced to the compared column.
        const QStringList same{"注あ", "B", "1g1V", "1", "V", "", ""};
        const QStringList other{"注か", "C", "2g1V", "1", "A", "", ""};
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("firstRow");
        QTest::addColumn<bool>("lastRow");
        QTest::addColumn<Plus>("result");
        QTest::newRow("not a lone plus") << "+1" << same << 6 << false << false << Plus::Write;
        // The column compared lies four to the left of the edited one: the price in 6 looks at the
        // standard in 2, the unit in 4 at the category in 0. Column 3 would give -1, so there is
        // nothing to compare and the cell is kept.
        QTest::newRow("price, same standard") << "+" << same << 6 << false << false << Plus::CopyDown;
        QTest::newRow("price, other standard") << "+" << other << 6 << false << false << Plus::Mismatch;
        QTest::newRow("unit compares the category") << "+" << other << 4 << false << false << Plus::Mismatch;
        QTest::newRow("unit, same category") << "+" << same << 4 << false << false << Plus::CopyDown;
        QTest::newRow("nothing four columns left") << "+" << same << 3 << false << false << Plus::Keep;
        QTest::newRow("name") << "+" << same << 1 << false << false << Plus::Keep;
        // The column and the standard would allow copying here, so the result shows that the row
        // position alone prevents it.
        QTest::newRow("first data row") << "+" << same << 6 << true << false << Plus::Keep;
        QTest::newRow("last row") << "+" << same << 6 << false << true << Plus::Keep;
    }
    void drugPlus()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, current);
        QFETCH(int, col);
        QFETCH(bool, firstRow);
        QFETCH(bool, lastRow);
        QFETCH(Plus, result);
        // The row the value would come from, with the price 312 in column 6. It is fixed for all
        // cases; only the current row varies.
        const QStringList above{"注あ", "A", "1g1V", "1", "V", "", "312"};
        QCOMPARE(CellEditRule::drugPlus(text, above, current, col, firstRow, lastRow), result);
    }

    void feePlus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("firstRow");
        QTest::addColumn<bool>("lastRow");
        QTest::addColumn<Plus>("result");
        // Only column 2 copies, and no neighbouring row is compared, so the function needs neither
        // row's contents.
        QTest::newRow("B points") << "+" << 2 << false << false << Plus::CopyDown;
        QTest::newRow("A points") << "+" << 3 << false << false << Plus::Keep;
        QTest::newRow("name") << "+" << 1 << false << false << Plus::Keep;
        QTest::newRow("first data row") << "+" << 2 << true << false << Plus::Keep;
        QTest::newRow("last row") << "+" << 2 << false << true << Plus::Keep;
        QTest::newRow("text") << "12" << 2 << false << false << Plus::Write;
    }
    void feePlus()
    {
        QFETCH(QString, text);
        QFETCH(int, col);
        QFETCH(bool, firstRow);
        QFETCH(bool, lastRow);
        QFETCH(Plus, result);
        QCOMPARE(CellEditRule::feePlus(text, col, firstRow, lastRow), result);
    }

    void keyMove_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("miyazaki");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<std::optional<Cell>>("to");
        // An empty optional means that the key leads to no other cell, which differs from a move
        // to any valid position.
        const std::optional<Cell> none;
        // The grids have rows 1 to 5.
        QTest::newRow("drug Enter in price") << 0 << false << int(Qt::Key_Return) << 2 << 6 << std::optional(Cell{3, 6});
        // In the drug grid Enter goes down from the price column but not from the name, whereas
        // Down works in column 2 as well. Neither leaves the last row, 5.
        QTest::newRow("drug Enter in name") << 0 << false << int(Qt::Key_Return) << 2 << 1 << none;
        QTest::newRow("drug Enter on last row") << 0 << false << int(Qt::Key_Enter) << 5 << 6 << none;
        QTest::newRow("drug Down") << 0 << false << int(Qt::Key_Down) << 2 << 2 << std::optional(Cell{3, 2});
        QTest::newRow("drug Down on last row") << 0 << true << int(Qt::Key_Down) << 5 << 2 << none;
        // Column 8 ends the row here, so Enter goes on to column 1 of the next: (1, 8) leads to
        // (2, 1).
        QTest::newRow("Miyazaki drug Enter") << 0 << true << int(Qt::Key_Return) << 1 << 8 << std::optional(Cell{2, 1});
        // Enter runs in a zigzag through the two point columns: from B in 2 to A in 3 of the same
        // row, then to B of the next. Hence B still moves on the last row, (5, 2) to (5, 3), while
        // A does not.
        QTest::newRow("fee Enter in B") << 1 << false << int(Qt::Key_Return) << 5 << 2 << std::optional(Cell{5, 3});
        QTest::newRow("fee Enter in A") << 1 << false << int(Qt::Key_Return) << 4 << 3 << std::optional(Cell{5, 2});
        QTest::newRow("fee Enter in A, last row") << 1 << false << int(Qt::Key_Return) << 5 << 3 << none;
        QTest::newRow("fee Down") << 1 << false << int(Qt::Key_Down) << 2 << 2 << none;
        // With this layout Enter stays in column 5 and goes straight down, without the zigzag.
        QTest::newRow("Miyazaki fee Enter in B") << 1 << true << int(Qt::Key_Return) << 1 << 5 << std::optional(Cell{2, 5});
        QTest::newRow("Miyazaki fee Enter in name") << 1 << true << int(Qt::Key_Return) << 1 << 2 << none;
        // The house call grid follows the same zigzag as the fee grid: (3, 2) to (3, 3), and from
        // there to (4, 2).
        QTest::newRow("house Enter in B") << 2 << false << int(Qt::Key_Return) << 3 << 2 << std::optional(Cell{3, 3});
        QTest::newRow("house Enter in A") << 2 << false << int(Qt::Key_Return) << 3 << 3 << std::optional(Cell{4, 2});
    }
    void keyMove()
    {
        QFETCH(int, page);
        QFETCH(bool, miyazaki);
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(std::optional<Cell>, to);
        // The final 5 is the last data row, the limit for every downward move in the table.
        QCOMPARE(CellEditRule::keyMove(page, miyazaki, key, row, col, 5), to);
    }
};

NOLVARI_TEST(CellEditRuleTest)
#include "CellEditRuleTest.moc"
