/*
 * Checks the editing of a sheet of seven treatment rows without opening a window, together with
 * the rules for values typed by hand and for clicks on a column. One helper builds rows and
 * another flattens them to short strings, so the sheet can be compared as a whole list after a
 * delete, close-up, insert or paste. Row numbers passed to TiryoRowEdit count from 1, while
 * rows.at() counts from 0.
 */
#include "TestRegistry.h"

#include "core/common/Ken.h"
#include "core/treatment/TiryoRowEdit.h"
#include "core/treatment/TiryoSyusei.h"

#include <QtTest>

namespace {

TiryoLine line(const QString& bunrui, const QString& naiyo = QString(), const QString& yakka = QString())
{
    TiryoLine l;
    l.setText(TiryoLine::Bunrui, bunrui);
    l.setText(TiryoLine::Naiyo, naiyo);
    l.setText(TiryoLine::Yakka, yakka);
    return l;
}

// Joins two cells per row, so a row that holds nothing but a price still shows up, as "120" for
// example. Text in Naiyo would not show.
QStringList bunrui(const TiryoRowEdit::Rows& rows)
{
    QStringList out;
    for (const TiryoLine& l : rows)
        out.append(l.text(TiryoLine::Bunrui) + l.text(TiryoLine::Yakka));
    return out;
}

} // namespace

class TiryoRowEditTest : public QObject
{
    Q_OBJECT

private slots:
    void deleteInsertAndCloseUp()
    {
        TiryoRowEdit::Rows rows{line("a"), line("b"), line("c"), line("d")};
        // Deleting blanks row 2 and leaves the gap. The rows below move up only in closeUp, which
        // keeps their order.
        TiryoRowEdit::deleteRow(rows, 2);
        QCOMPARE(bunrui(rows), (QStringList{"a", "", "c", "d", "", "", ""}));
        TiryoRowEdit::closeUp(rows);
        QCOMPARE(bunrui(rows), (QStringList{"a", "c", "d", "", "", "", ""}));
        // The rows from 2 on move down by one. This works because row 7 is blank and nothing is
        // pushed off the end.
        QVERIFY(TiryoRowEdit::insertRow(rows, 2));
        QCOMPARE(bunrui(rows), (QStringList{"a", "", "c", "d", "", "", ""}));
        QVERIFY(TiryoRowEdit::insertRow(rows, 7));
        QCOMPARE(bunrui(rows).at(6), QString());
    }

    void aRowWithAnyTextIsOccupied()
    {
        // Row 7 holds only a corrected price: inserting would lose it.
        TiryoRowEdit::Rows rows{line("a")};
        rows.at(6) = line("", "", "120");
        const TiryoRowEdit::Rows before = rows;
        QVERIFY(!TiryoRowEdit::insertRow(rows, 1));
        QVERIFY(rows == before);
        // The price alone makes row 7 count as filled, so it moves up to row 2 instead of being
        // dropped.
        TiryoRowEdit::closeUp(rows);
        QCOMPARE(bunrui(rows), (QStringList{"a", "120", "", "", "", "", ""}));
        TiryoRowEdit::clear(rows);
        QCOMPARE(bunrui(rows), QStringList(7));
    }

    void clipboardRows()
    {
        TiryoRowEdit::Rows rows;
        rows.at(2) = TiryoLine({"筋肉内注射", "薬A", "100ml", "1", "100", "50", "40", "40･36･0･0"});
        const QString text = TiryoRowEdit::clipText(rows, 3);
        QCOMPARE(text, QStringLiteral("3\t筋肉内注射\t薬A\t100ml\t1\t100\t50\t40\t40･36･0･0"));
        // The leading 3 is the row copied from. It does not steer the paste: the argument 6 does.
        TiryoRowEdit::paste(rows, 6, text);
        QVERIFY(rows.at(5) == rows.at(2));
        rows.at(0) = line("x", "y", "z");
        // Only the first line is pasted and its leading 9 is skipped. The cells p and q replace
        // the first two, and the price beyond them stays "z".
        TiryoRowEdit::paste(rows, 1, QStringLiteral("9\tp\tq\r\nnext\trow"));
        QCOMPARE(rows.at(0).text(TiryoLine::Bunrui), QStringLiteral("p"));
        QCOMPARE(rows.at(0).text(TiryoLine::Naiyo), QStringLiteral("q"));
        QCOMPARE(rows.at(0).text(TiryoLine::Yakka), QStringLiteral("z"));
    }

    void manualValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("number") << "120" << "120";
        QTest::newRow("grouped") << "1,200" << "1200";
        QTest::newRow("decimal") << " 12.5 " << "12.5";
        QTest::newRow("negative") << "-10" << "-10";
        QTest::newRow("letters") << "abc" << "";
        QTest::newRow("bad grouping") << "12,00" << "";
        QTest::newRow("number then text") << "12円" << "";
    }

    void manualValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QString message;
        // A missing value is read as empty text, so an empty "stored" means a refusal. The message
        // has to be set exactly then.
        const std::optional<QString> value = TiryoSyusei::bpointValue(typed, &message);
        QCOMPARE(value.value_or(QString()), stored);
        QCOMPARE(message.isEmpty(), !stored.isEmpty());
    }

    void clickedColumns()
    {
        // The same column leads elsewhere by prefecture: 5 is typed by hand in Tottori but opens
        // codes in Miyazaki, and 8 is a panel in one and typed by hand in the other.
        QCOMPARE(TiryoSyusei::click(Ken::Tottori, 5), TiryoSyusei::Click::Manual);
        QCOMPARE(TiryoSyusei::click(Ken::Tottori, 8), TiryoSyusei::Click::Panel);
        QCOMPARE(TiryoSyusei::click(Ken::Miyazaki, 1), TiryoSyusei::Click::Panel);
        QCOMPARE(TiryoSyusei::click(Ken::Miyazaki, 5), TiryoSyusei::Click::Code);
        QCOMPARE(TiryoSyusei::click(Ken::Miyazaki, 8), TiryoSyusei::Click::Manual);
    }
};

NOLVARI_TEST(TiryoRowEditTest)
#include "TiryoRowEditTest.moc"
