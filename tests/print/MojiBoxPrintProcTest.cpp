#include "PaperCheck.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/Kinsoku.h"
#include "core/print/common/MojiBoxPrintProc.h"
#include "core/print/common/MojiFitPrintProc.h"
#include "core/print/common/MojiPrintProc.h"
#include "core/print/common/PrintRow.h"

#include <QtTest>

namespace {

using Op = RecordingPrintDevice::Op;

QList<Op> texts(const RecordingPrintDevice& d)
{
    return d.ofKind(RecordingPrintDevice::Kind::Text);
}

struct Row
{
    QString text;
};

} // namespace

// A value kept inside the cell its form leaves it: at its own size and point when it fits, moved
// back inside when its alignment puts it past an edge, smaller down to the legible floor, then on
// two lines where the cell is high enough, then cut.
class MojiBoxPrintProcTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { SharedState::reset(); }

    void keepsInsideItsCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PrintAlign>("align");
        QTest::addColumn<float>("bottom");   // the cell's bottom; its top is 55 (0: one line only)
        QTest::addColumn<QString>("expect");  // "as it is", "moved", "smaller", "two lines", "cut"
        QTest::addColumn<float>("x");         // the item's point; the cell runs from 50 to 80
        QTest::newRow("short name") << "山本 一郎" << PrintAlign::Left << 0.0f << "as it is" << 50.0f;
        QTest::newRow("amount ending at the cell's right edge") << "84,826" << PrintAlign::Right << 0.0f << "as it is" << 80.0f;
        QTest::newRow("amount past the cell's right edge") << "84,826" << PrintAlign::Right << 0.0f << "moved" << 82.0f;
        QTest::newRow("centred number past the right edge") << "1384620957123" << PrintAlign::Centre << 0.0f << "moved" << 72.0f;
        QTest::newRow("long address") << "鳥取県中央郡東谷町上新田" << PrintAlign::Left << 0.0f << "smaller" << 50.0f;
        QTest::newRow("address past the floor, room for two lines")
            << "鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5" << PrintAlign::Left << 65.0f << "two lines" << 50.0f;
        // Fifteen characters of a lot number print narrower than nine kana: a line holds it whole.
        QTest::newRow("lot number past the floor, room for two lines")
            << "さつよつつぺ所号房47L4RY59AUZ2BYX" << PrintAlign::Left << 65.0f << "two lines" << 50.0f;
        // A Latin descender of another face reaches past the type: the lines print smaller.
        QTest::newRow("address with Latin descenders, a low cell for two lines")
            << "東谷町上新田字西ノ谷MkyNHjgyp" << PrintAlign::Left << 61.3f << "two lines" << 50.0f;
        QTest::newRow("address past the floor, one line")
            << "鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5　農事組合法人上新田牧場" << PrintAlign::Left << 0.0f << "cut" << 50.0f;
    }
    void keepsInsideItsCell()
    {
        QFETCH(QString, text);
        QFETCH(PrintAlign, align);
        QFETCH(float, bottom);
        QFETCH(QString, expect);
        QFETCH(float, x);
        const MojiBox cell{50, 80, bottom > 0 ? 55.0f : 0.0f, bottom};
        RecordingPrintDevice d;
        const bool whole = MojiBoxPrintProc(d, text, 10, MojiFont::Mincho, x, 60, align, cell);
        QCOMPARE(whole, expect != "cut");
        const QList<Op> ops = texts(d);
        QCOMPARE(ops.size(), expect == "two lines" ? 2 : 1);
        QString printed;
        for (const Op& op : ops) {
            const QRectF ink = PaperCheck::inkBoxMm(op);
            QVERIFY2(ink.left() >= cell.left && ink.right() <= cell.right, qPrintable(op.text));
            if (bottom > 0)
                QVERIFY2(ink.top() >= cell.top && ink.bottom() <= cell.bottom, qPrintable(op.text));
            printed += op.text;
        }
        if (expect == "cut")
            QVERIFY(text.startsWith(printed) && printed.size() < text.size());
        else
            QCOMPARE(printed, text);
        const double size = ops.first().fontSize;
        if (expect == "as it is" || expect == "moved")
            QCOMPARE(size, 10.0);
        else
            QVERIFY(size < 10 && size >= MojiFitMinSize);
        if (expect == "two lines") {
            QVERIFY(ops.at(1).y > ops.at(0).y);
            QVERIFY2(!Kinsoku::splitsRun(printed, ops.at(0).text.size()), qPrintable(ops.at(0).text));
        }
        // A value that fits stays where MojiPrintProc puts it; one past the edge moves, no more
        // than it has to.
        RecordingPrintDevice plain;
        MojiPrintProc(plain, text, 10, MojiFont::Mincho, x, 60, align);
        const double shift = PrintDevice::twipsToMm(ops.first().x - texts(plain).first().x);
        if (expect == "as it is")
            QCOMPARE(shift, 0.0);
        if (expect == "moved") {
            QVERIFY(shift < 0);
            QVERIFY(PaperCheck::inkBoxMm(ops.first()).right() > cell.right - 0.5);
        }
    }

    // An identifier keeps inside its cell whole on one line, smaller where it must, even in a cell
    // high enough for two; too wide at the floor it prints nothing and is named as left out.
    void identifierWholeOrNothing_data()
    {
        QTest::addColumn<float>("right");   // the cell runs from 50
        QTest::addColumn<bool>("printed");
        QTest::newRow("fits at its size, centred") << 80.0f << true;
        QTest::newRow("fits smaller") << 66.0f << true;
        QTest::newRow("too wide at the floor") << 58.0f << false;
    }
    void identifierWholeOrNothing()
    {
        QFETCH(float, right);
        QFETCH(bool, printed);
        const QString tag = QStringLiteral("1384620957");
        RecordingPrintDevice d;
        QCOMPARE(MojiWholeBoxPrintProc(d, QStringLiteral("耳標番号"), tag, 10, MojiFont::Mincho, (50 + right) / 2, 60, PrintAlign::Centre,
                                       {50, right, 55, 70}),
                 printed);
        QCOMPARE(texts(d).size(), printed ? 1 : 0);
        QCOMPARE(d.cuts(), printed ? QStringList() : QStringList{QStringLiteral("耳標番号「1384620957」")});
        if (!printed)
            return;
        const Op op = texts(d).first();
        QCOMPARE(op.text, tag);
        QVERIFY(op.fontSize >= MojiFitMinSize && op.fontSize <= 10);
        QCOMPARE(op.fontSize < 10, right < 70);
        const QRectF ink = PaperCheck::inkBoxMm(op);
        QVERIFY2(ink.left() >= 50 && ink.right() <= right, qPrintable(QStringLiteral("%1-%2").arg(ink.left()).arg(ink.right())));
    }

    void nothingToPrint()
    {
        RecordingPrintDevice d;
        QVERIFY(MojiBoxPrintProc(d, QString(), 10, MojiFont::Mincho, 50, 60, PrintAlign::Left, {50, 80}));
        QVERIFY(MojiBoxPrintProc(d, QStringLiteral("  "), 10, MojiFont::Mincho, 50, 60, PrintAlign::Left, {50, 80}));
        QVERIFY(texts(d).isEmpty());
    }

    // A row of a table with a cell keeps inside it, the cell taken from the same origin as the
    // row's point.
    void rowTableCell()
    {
        const PrintRowTable<Row> table = {
            {.what = "amount", .text = [](const Row& r) { return r.text; }, .x = 30, .y = 20, .size = 10,
             .align = PrintAlign::Right, .fit = MojiFit::between({18, 30})},
        };
        RecordingPrintDevice d;
        PrintRowProc(d, table, Row{QStringLiteral("199,790")}, 100, 50);
        const QRectF ink = PaperCheck::inkBoxMm(texts(d).first());
        QVERIFY2(ink.left() >= 118 && ink.right() <= 130, qPrintable(QString::number(ink.right())));
    }
};

NOLVARI_TEST(MojiBoxPrintProcTest)
#include "MojiBoxPrintProcTest.moc"
