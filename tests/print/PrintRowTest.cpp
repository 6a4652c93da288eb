#include "PrintItems.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/PrintRow.h"
#include "core/print/common/SindansyoSkeleton.h"

#include <QtTest>

namespace {

using Op = RecordingPrintDevice::Op;

struct RowData
{
    QString name;
    QString tag;
    bool pl = false;
};

const PrintRowTable<RowData>& sampleRows()
{
    static const PrintRowTable<RowData> table = {
        {.what = "氏名", .text = [](const RowData& d) { return d.name; }, .x = 10, .y = 20, .size = 11,
         .fit = MojiFit::line(30)},
        {.what = "耳標", .text = [](const RowData& d) { return d.tag; }, .x = 10, .y = 30, .size = 10,
         .fit = MojiFit::whole(12).named("耳標")},
        {.what = "住所", .text = [](const RowData& d) { return d.name; }, .x = 50, .y = 40, .size = 10,
         .align = PrintAlign::Right, .fit = MojiFit::between({20, 50})},
        {.what = "PL", .x = 70, .y = 50, .size = 10, .when = [](const RowData& d) { return d.pl; },
         .draw = PrintRowCircle<RowData>,
         .moved = {.x = 70, .y = 54, .why = "at its place the mark reaches into the next visit"}},
    };
    return table;
}

// A sheet that records which parts print on which page.
class PartSheet : public SindansyoSheet
{
public:
    PartSheet(const SindansyoPrintContext& c, const PrintJobEntry& j, const SindansyoEpisode& e, int count)
        : SindansyoSheet(c, j, e), count_(count)
    {
    }
    QStringList parts;
    PrintDevice::Paper paper() const override { return PrintDevice::Paper::JisB4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Landscape; }
    int pageCount() const override { return count_; }
    void printFrame(PrintDevice&) override { note("frame"); }
    void printEveryPage(PrintDevice&) override { note("every"); }
    void printFirstPage(PrintDevice&) override { note("first"); }
    void printLaterPage(PrintDevice&) override { note("later"); }
    void printVisits(PrintDevice&) override
    {
        note("visits");
        shortened += QStringLiteral("第%1頁の経過").arg(page + 1);
    }
    void printLastPage(PrintDevice&) override
    {
        note("last");
        handBack.IbaragiDocNameOut = QStringLiteral("最後の頁");
    }

private:
    void note(const char* part) { parts += QStringLiteral("%1:%2").arg(page + 1).arg(QLatin1String(part)); }
    int count_;
};

} // namespace

// The one row type and the one certificate skeleton every layout prints through.
class PrintRowTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { SharedState::reset(); }

    // A row keeps inside its box at its origin: the width from its point, a box moved with the
    // table's origin; an identifier too wide is left out whole and named; a row whose condition
    // fails prints nothing.
    void rowsKeepInsideTheirBoxes()
    {
        const QString longName = QStringLiteral("鳥取県八頭郡八頭町大字東市場字上ノ段一二三四番地");
        RecordingPrintDevice d;
        PrintRowProc(d, sampleRows(), RowData{longName, QStringLiteral("JP12345678901234"), false}, 5, 7);
        const QList<Op> texts = d.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.size(), 2);   // the name and the address; the tag left out, no circle
        QVERIFY2(textWidthMm(texts.at(0)) <= 30.01, qPrintable(QString::number(textWidthMm(texts.at(0)))));
        QVERIFY(texts.at(0).xMm() >= 15 - 0.01);
        // The address's box is 20 to 50 from the origin 5: it keeps between 25 and 55.
        QVERIFY2(texts.at(1).xMm() >= 25 - 0.01 && texts.at(1).xMm() + textWidthMm(texts.at(1)) <= 55.01,
                 qPrintable(QStringLiteral("%1 + %2").arg(texts.at(1).xMm()).arg(textWidthMm(texts.at(1)))));
        QVERIFY(d.ofKind(RecordingPrintDevice::Kind::Circle).isEmpty());
        QVERIFY(d.cuts().contains(QStringLiteral("耳標「JP12345678901234」")));

        RecordingPrintDevice marked;
        PrintRowProc(marked, sampleRows(), RowData{QStringLiteral("山本"), QStringLiteral("1234"), true});
        QCOMPARE(marked.ofKind(RecordingPrintDevice::Kind::Circle).size(), 1);
        QVERIFY(marked.cuts().isEmpty());
    }

    // Only the rows that print away from their form's place are departures, with both places.
    void departuresAreTheMovedRows()
    {
        const QList<PrintDeparture> moved = PrintRowDepartures(QStringLiteral("test form"), sampleRows());
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().what, QStringLiteral("PL"));
        QCOMPARE(moved.first().form, QStringLiteral("70, 54"));
        QCOMPARE(moved.first().printed, QStringLiteral("70, 50"));
    }

    // The skeleton prints the parts of every page in order, a new page after each, names the cuts
    // and returns the pages with what the layout hands back; no page prints nothing.
    void skeletonPrintsThePartsInOrder()
    {
        const SindansyoPrintContext context;
        const PrintJobEntry entry;
        const SindansyoEpisode episode;
        RecordingPrintDevice d;
        PartSheet sheet(context, entry, episode, 2);
        const SindansyoPrintRun::Result result = SindansyoSkeleton::run(d, sheet);
        QCOMPARE(sheet.parts, QStringList({"1:frame", "1:every", "1:first", "1:visits", "2:frame", "2:every",
                                           "2:later", "2:visits", "2:last"}));
        QCOMPARE(result.pages, 2);
        QCOMPARE(result.handBack.IbaragiDocNameOut, std::optional<QString>(QStringLiteral("最後の頁")));
        QCOMPARE(d.cuts(), QStringList({"第1頁の経過", "第2頁の経過"}));
        QCOMPARE(d.paper(), PrintDevice::Paper::JisB4);

        RecordingPrintDevice none;
        PartSheet empty(context, entry, episode, 0);
        QCOMPARE(SindansyoSkeleton::run(none, empty).pages, 0);
        QVERIFY(empty.parts.isEmpty());
    }

    // An entry whose chart does not hold the episode prints nothing and is refused.
    void missingEpisodeIsRefused()
    {
        SindansyoPrintContext context;
        PrintJobEntry entry;
        entry.karteFile = QStringLiteral("../outside.txt");
        RecordingPrintDevice d;
        const SindansyoPrintRun::Result result = SindansyoSkeleton::print<PartSheet>(d, context, entry, 1);
        QCOMPARE(result.pages, 0);
        QVERIFY(!result.refusal.isEmpty());
        QCOMPARE(d.pageCount(), 1);
        QVERIFY(d.ops.isEmpty());
    }
};

NOLVARI_TEST(PrintRowTest)
#include "PrintRowTest.moc"
