#include "PaperLayouts.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/print/common/MojiFit.h"
#include "core/print/common/MojiFitWatch.h"

#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"

#include <QtTest>
#include <memory>

namespace {

// Every row a layout prints held against what its print asked of MojiFitProc: each fit asked
// while the row printed is the row's own (its mode, name and shape; where its box and pen stand
// may follow the page), and a row that states a fit and has a text asks for it; only a row that
// says its draw fits it (MojiFit::byRowDraw) prints by other fits.
class RowFitWatch final : public MojiFitWatch
{
public:
    QStringList faults;

    void rowBegun(const QString& what, const QString& text, const MojiFit& fit, bool drawn) override
    {
        open_.append({what, text, fit, drawn, {}});
    }
    void asked(const QString& text, const MojiFit& fit) override
    {
        if (!open_.isEmpty())
            open_.last().asked.append({text, fit});
    }
    void rowEnded() override
    {
        if (!open_.isEmpty())
            check(open_.takeLast());
    }

private:
    struct Asked
    {
        QString text;
        MojiFit fit;
    };
    struct Row
    {
        QString what;
        QString text;
        MojiFit fit;
        bool drawn;
        QList<Asked> asked;
    };

    void check(const Row& row)
    {
        if (row.fit.drawnByRow())
            return;
        for (const Asked& a : row.asked) {
            if (!a.fit.samePlacedAs(row.fit))
                faults.append(QStringLiteral("%1 (%2): states mode %3, printed \"%4\" by mode %5")
                                  .arg(row.what, row.drawn ? QStringLiteral("its draw") : QStringLiteral("the table"))
                                  .arg(int(row.fit.mode()))
                                  .arg(a.text)
                                  .arg(int(a.fit.mode())));
        }
        if (row.asked.isEmpty() && !row.text.trimmed().isEmpty() && !row.fit.samePlacedAs(MojiFit()))
            faults.append(QStringLiteral("%1: states mode %2, its \"%3\" printed by no fit")
                              .arg(row.what)
                              .arg(int(row.fit.mode()))
                              .arg(row.text));
    }

    QList<Row> open_;
};

} // namespace

class PrintRowFitTest : public QObject
{
    Q_OBJECT

private slots:
    void everyRowPrintsItsFit_data()
    {
        QTest::addColumn<int>("index");
        const QList<PaperLayout> all = PaperLayouts::every();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all.at(i).name)) << i;
    }
    void everyRowPrintsItsFit()
    {
        QFETCH(int, index);
        const PaperLayout layout = PaperLayouts::every().at(index);
        const PaperLayout::Level level = PaperLayout::Level::Longer;
        TempDataRoot root;
        root.useSample();
        if (layout.prepare)
            layout.prepare(root.path(), level);
        const auto device = std::make_shared<RecordingPrintDevice>();
        device->assumePicturesExist = true;
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        MsgBox::clearLog();
        RowFitWatch watch;
        MojiFitWatch::watch(&watch);
        const QString error = layout.print(root.path(), level);
        MojiFitWatch::watch(nullptr);
        PrintDeviceSource::setFactory({});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.mid(0, 20).join(QLatin1Char('\n'))));
    }
};

NOLVARI_TEST(PrintRowFitTest)
#include "PrintRowFitTest.moc"
