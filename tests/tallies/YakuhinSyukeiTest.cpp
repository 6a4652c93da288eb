#include "FailingPrintDevice.h"
#include "PrintItems.h"
#include "TallyChart.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/ClipboardText.h"
#include "core/common/Cp932.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/tallies/YakuhinMeisaiPrintProc.h"
#include "core/tallies/YakuhinSyukei.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/tallies/YakuhinCommand.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// An episode written as "first exam|submission month|category,name,standard,quantity|...": its
// treatment lines go into examination 1 (at most seven) and, past seven, examination 2.
void addEpisode(TallyChart& chart, const QString& spec)
{
    const QStringList parts = spec.split(u'|');
    KarteBlock& block = chart.episode(QStringLiteral("乳房炎"), parts.at(0), parts.at(1));
    TallyChart::exam(block, 0, parts.at(0));
    for (int i = 2; i < parts.size(); ++i) {
        const int n = i - 2;
        TallyChart::tiryo(block, n / 7, n % 7 + 1, parts.at(i).split(u','));
    }
}

QStringList rowTexts(const QList<YakuhinSyukei::Row>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out.append(r.name + u'|' + r.kikaku + u'|' + r.suryo);
    return out;
}

} // namespace

// The drug-use tally: which episodes and lines count, the rows by name and standard, the sums;
// the list print; the commands on the dialog's controls.
class YakuhinSyukeiTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void tally_data()
    {
        QTest::addColumn<QStringList>("joken");      // year, from, to
        QTest::addColumn<QStringList>("episodes");   // one chart
        QTest::addColumn<QStringList>("expected");   // name|standard|quantity

        const QStringList y17{"17", "5", "7"};
        QTest::newRow("one row per name and standard; a single text kept, a second sums")
            << y17
            << QStringList{"17.5.12|17･6|調剤要,ペニシリン,10ml,2本|調剤不要,ビタミン,,1.5g",
                           "17.6.1|17･7|調剤要,ペニシリン,10ml,3|診療点数無,ガーゼ,,1枚"}
            << QStringList{"ペニシリン|10ml|5", "ビタミン||1.5g", "ガーゼ||1枚"};
        QTest::newRow("AB + C and A + BC are two drugs")
            << y17 << QStringList{"17.5.12|17･6|調剤要,AB,C,1|調剤要,A,BC,2|調剤要,AB,C,4"}
            << QStringList{"AB|C|5", "A|BC|2"};
        QTest::newRow("months: 6 counts, 8 not, empty not")
            << y17 << QStringList{"17.5.1|17･6|調剤要,六,,1", "17.5.1|17･8|調剤要,八,,1", "17.5.1||調剤要,空,,1"}
            << QStringList{"六||1"};
        QTest::newRow("empty submission month counts from 0")
            << QStringList{"17", "0", "7"} << QStringList{"17.5.1||調剤要,空,,1", "17.5.1|6|調剤要,月のみ,,2"}
            << QStringList{"空||1", "月のみ||2"};
        QTest::newRow("from after to counts nothing")
            << QStringList{"17", "7", "5"} << QStringList{"17.5.1|17･6|調剤要,六,,1"} << QStringList{};
        QTest::newRow("year compared as typed; a date without dot by month alone")
            << y17 << QStringList{"017.5.12|17･6|調剤要,ゼロ付き,,1", "17.5.12|17･6|調剤要,一致,,1", "|17･6|調剤要,日付なし,,1",
                                  "16.5.12|16･6|調剤要,前年,,1"}
            << QStringList{"一致||1", "日付なし||1"};
        QTest::newRow("categories")
            << y17
            << QStringList{"17.5.1|17･6|皮下注射,注A,,1|静脈注射液,注B,,1|調剤要X,C,,1|往診,D,,1|調剤不要,E,,1"}
            << QStringList{"注A||1", "E||1"};
        QTest::newRow("decimal sums") << y17 << QStringList{"17.5.1|17･6|調剤要,液,,123.4|調剤要,液,,10"}
                                      << QStringList{"液||133.4"};
        QTest::newRow("sums beyond single precision")
            << y17 << QStringList{"17.5.1|17･6|調剤要,大,,16777216|調剤要,大,,1"} << QStringList{"大||16777217"};
        QTest::newRow("lines of a later examination count")
            << y17 << QStringList{"17.5.1|17･6|調剤要,一,,1|調剤要,二,,1|調剤要,三,,1|調剤要,四,,1|調剤要,五,,1|調剤要,六,,1|"
                                  "調剤要,七,,1|調剤要,一,,2"}
            << QStringList{"一||3", "二||1", "三||1", "四||1", "五||1", "六||1", "七||1"};
    }
    void tally()
    {
        QFETCH(QStringList, joken);
        QFETCH(QStringList, episodes);
        QFETCH(QStringList, expected);
        TempDataRoot root;
        TallyChart chart;
        for (const QString& e : episodes)
            addEpisode(chart, e);
        chart.write(root.path(), QStringLiteral("H7_00010001_1234_0.sxd"));
        const YakuhinSyukei syukei = YakuhinSyukei::YakuhinSyukeiProc({joken.at(0), joken.at(1), joken.at(2)},
                                                                      root.path() + QStringLiteral("/H7"),
                                                                      {QStringLiteral("H7_00010001_1234_0.sxd")});
        QCOMPARE(rowTexts(syukei.rows()), expected);
        QVERIFY(syukei.reports.isEmpty());
    }

    // The sample chart is never tallied, a copy of it under another name is; a damaged chart is
    // named and the others still count, first seen first across charts.
    void chartsOfTheYear()
    {
        TempDataRoot root;
        TallyChart a;
        addEpisode(a, "17.5.1|17･6|調剤要,見本,,1");
        a.write(root.path(), QStringLiteral("H15_Sample.sxd"));
        a.write(root.path(), QStringLiteral("H7_copy.sxd"));
        TallyChart b;
        addEpisode(b, "17.5.1|17･6|調剤要,別,,2|調剤要,見本,,3");
        b.write(root.path(), QStringLiteral("H7_b.sxd"));
        TestFixture::writeCp932(root.file("H7/H7_bad.sxd"), {"Main'東谷'山本'"});
        const QStringList names = {"H15_Sample.sxd", "H7_bad.sxd", "H7_copy.sxd", "H7_b.sxd"};
        const YakuhinSyukei syukei = YakuhinSyukei::YakuhinSyukeiProc({"17", "5", "7"}, root.path() + "/H7", names);
        QCOMPARE(rowTexts(syukei.rows()), (QStringList{"見本||4", "別||2"}));
        QCOMPARE(syukei.reports.size(), 1);
        QVERIFY2(syukei.reports.first().contains("H7_bad.sxd"), qPrintable(syukei.reports.first()));
    }

    // A line that does not read names its chart and the chart adds nothing, whether the line
    // holds a treatment or only other text (a course, a finding) beside an empty category.
    void unreadableLine_data()
    {
        QTest::addColumn<int>("row");      // block line of the bad byte
        QTest::addColumn<int>("field");
        QTest::newRow("a treatment line") << 5 << 4;
        QTest::newRow("a course beside an empty category") << 15 + 1 << 2;
        QTest::newRow("an empty line of the last examination") << 223 << 2;
    }
    void unreadableLine()
    {
        QFETCH(int, row);
        QFETCH(int, field);
        TempDataRoot root;
        TallyChart chart;
        addEpisode(chart, "17.5.1|17･6|調剤要,液,,1");
        QStringList lines = chart.lines();
        QStringList cells = lines.at(2 + row).split(u'\'');
        cells[field] = QStringLiteral("@");
        lines[2 + row] = cells.join(u'\'');
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += Cp932::encode(line).value().replace('@', '\x80') + "\r\n";
        TestFixture::writeBytes(root.file("H7/H7_bad.sxd"), bytes);
        chart.write(root.path(), QStringLiteral("H7_good.sxd"));
        const YakuhinSyukei syukei =
            YakuhinSyukei::YakuhinSyukeiProc({"17", "5", "7"}, root.path() + "/H7", {"H7_bad.sxd", "H7_good.sxd"});
        QCOMPARE(rowTexts(syukei.rows()), QStringList{"液||1"});
        QCOMPARE(syukei.reports.size(), 1);
        QVERIFY2(syukei.reports.first().contains(QStringLiteral("H7_bad.sxd（%1 行目").arg(3 + row)),
                 qPrintable(syukei.reports.first()));
    }

    // The list: A4 portrait whatever the printer was set to, the era 令和 in the title, 24 rows
    // a page numbered on over the pages, long names wrapped by their code-page width.
    void listPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("no rows: one empty form") << 0 << 1;
        QTest::newRow("24 rows: one page") << 24 << 1;
        QTest::newRow("25 rows: two pages") << 25 << 2;
    }
    void listPages()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        QList<YakuhinSyukei::Row> list;
        for (int i = 0; i < rows; ++i)
            list.append({QStringLiteral("薬%1").arg(i + 1), QStringLiteral("規格"), QString::number(i + 1)});
        RecordingPrintDevice dev;
        dev.setPaper(PrintDevice::Paper::JisB4, PrintDevice::Orientation::Landscape);
        QVERIFY(YakuhinMeisaiPrintProc(dev, list, {"7", "5", "7"}, 56.7f));
        QCOMPARE(dev.pageCount(), pages);
        for (const auto& op : dev.ops) {
            QCOMPARE(op.paper, PrintDevice::Paper::A4);
            QCOMPARE(op.orientation, PrintDevice::Orientation::Portrait);
        }
        const QString title = QStringLiteral("令和 7 年 5 月～ 7 月までの薬品使用明細");
        for (int p = 1; p <= pages; ++p) {
            PRINT_VERIFY(hasListText(dev, title, p, 11, PrintAlign::Left, 60, 43, true));
            PRINT_VERIFY(hasListText(dev, "薬品名", p, 11, PrintAlign::Centre, 65, 55, true));
            PRINT_VERIFY(hasListLine(dev, p, 20, 50, 190, 50, 7));
            PRINT_VERIFY(hasListLine(dev, p, 20, 244, 190, 244, 4));
            PRINT_VERIFY(hasListLine(dev, p, 169, 50, 169, 252, 4));
            PRINT_VERIFY(hasListText(dev, QString::number(24 * p - 23), p, 11, PrintAlign::Centre, 24.5, 64, true));
            PRINT_VERIFY(hasListText(dev, QString::number(24 * p), p, 11, PrintAlign::Centre, 24.5, 248, true));
        }
        if (rows == 25) {
            PRINT_VERIFY(hasListText(dev, "薬25", 2, 11, PrintAlign::Left, 32, 64, true));
            PRINT_VERIFY(hasListText(dev, "25", 2, 11, PrintAlign::Right, 185, 64, true));
            PRINT_VERIFY(hasListText(dev, "薬24", 1, 11, PrintAlign::Left, 32, 248, true));
        }
        QCOMPARE(dev.ofKind(RecordingPrintDevice::Kind::EndDoc).size(), 1);
    }

    // A name or standard of 19 full-width characters prints on two lines as the list cuts it, 18
    // characters at y - 1 and the 19th at y + 2, in a size that keeps the lines apart (8 pt); one
    // too long for two lines wraps inside the cell between the rules, smaller, its lines clear of
    // each other; 19 half-width characters stay one line at y - 1; a text that fits prints where
    // the list puts it.
    void listWrapping()
    {
        const QString full18 = QString(18, u'あ');
        const QList<YakuhinSyukei::Row> list = {{QString(30, u'あ'), full18 + "い", ""}, {QString(19, u'x'), full18, "12.25"}};
        RecordingPrintDevice dev;
        YakuhinMeisaiPrintProc(dev, list, {"7", "5", "7"}, 56.7f);
        QCOMPARE(listCellTexts(dev, 1, 29, 60, 99, 68, QString(30, u'あ')), 2);
        QCOMPARE(listCellTexts(dev, 1, 99, 60, 169, 68, full18 + "い"), 2);
        PRINT_VERIFY(hasListText(dev, full18, 1, 8, PrintAlign::Left, 104, 64 - 1, true));
        PRINT_VERIFY(hasListText(dev, "い", 1, 8, PrintAlign::Left, 104, 64 + 2, true));
        PRINT_VERIFY(hasListText(dev, QString(19, u'x'), 1, 11, PrintAlign::Left, 32, 72 - 1, true));
        PRINT_VERIFY(hasListText(dev, full18, 1, 11, PrintAlign::Left, 104, 72, true));
        PRINT_VERIFY(hasListText(dev, "12.25", 1, 11, PrintAlign::Right, 185, 72, true));
    }

    // The commands on the dialog's controls: the months are required, the grid is numbered, the
    // list prints the grid and a failed print is reported, the clipboard gets the whole grid.
    void commands()
    {
        TempDataRoot root;
        SharedState::get().KarteNendo = "7";
        TallyChart chart;
        addEpisode(chart, "7.5.1|7･6|調剤要,ペニシリン,10ml,2|皮下注射,ビタミン,,1");
        chart.write(root.path(), "H7_a.sxd");
        QWidget window;
        QLineEdit from, to, nen;
        QLabel status;
        FlexGrid grid(&window);
        YakuhinCommand::setupGrid(grid);
        int heights = 0;
        std::optional<YakuhinSyukei::Joken> tallied;
        const YakuhinCommand::Controls c{&from, &to, &nen, &grid, &status, {}, [&heights] { ++heights; }, &tallied};
        nen.setText("7");

        YakuhinCommand::YakuhinSyukeiProc(c);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("年月を入力してください。"));
        from.setText("5");
        YakuhinCommand::YakuhinSyukeiProc(c);
        QVERIFY(MsgBox::log().last().text.startsWith(QStringLiteral("1カ月のみを集計する場合は")));
        QCOMPARE(grid.rows(), 1);
        QCOMPARE(heights, 0);

        to.setText("7");
        YakuhinCommand::YakuhinSyukeiProc(c);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("集計終了。"));
        QCOMPARE(heights, 1);
        QVERIFY(status.isHidden());
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.textMatrix(2, 0), QStringLiteral("2"));
        QCOMPARE(grid.textMatrix(2, 1), QStringLiteral("ビタミン"));

        YakuhinCommand::transfer(grid);
        QCOMPARE(ClipboardText::get(), QStringLiteral("No\t薬名\t規格・適用\t数量\t\r1\tペニシリン\t10ml\t2\t\r2\tビタミン\t\t1\t"));

        auto device = std::make_shared<RecordingPrintDevice>();
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        YakuhinCommand::YakuhinMeisaiPrintProc(c);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("終了しました。"));
        PRINT_VERIFY(hasListText(*device, "ペニシリン", 1, 11, PrintAlign::Left, 32, 64, true));

        PrintDeviceSource::setFactory([](const QString&) { return std::make_shared<FailingPrintDevice>(); });
        YakuhinCommand::YakuhinMeisaiPrintProc(c);
        QCOMPARE(MsgBox::log().last().text, FailingPrintDevice::failureText());
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("印刷"));
    }
};

NOLVARI_TEST(YakuhinSyukeiTest)
#include "YakuhinSyukeiTest.moc"
