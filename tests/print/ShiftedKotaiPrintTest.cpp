#include "PaperLayouts.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFileName.h"
#include "core/common/RecordingPrintDevice.h"

#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {

// The animal line of a chart: the species, birth date, coat colour and features, and what
// follows the chart's name, as stored ("'"-separated), the other values those of a sound chart.
struct KotaiShape
{
    QString syurui;
    QString birth = QStringLiteral("H30.3.15");
    QString keiroTokutyo = QStringLiteral("黒白'額に白斑");
    QString afterName = QStringLiteral("''R6.4.1''");

    QString line(const QString& fileName) const
    {
        const std::optional<KarteFileName> name = KarteFileName::parse(fileName);
        return "Main'" + syurui + "'''" + birth + "'雌'はなこ:1012345678''包''" + name->Mimiban + "'" + keiroTokutyo
            + "'" + name->baseName() + afterName;
    }
};

// A drawing as the comparison reads it: page, kind, place, size, text (a picture by its file).
QString drawingText(const RecordingPrintDevice::Op& op)
{
    const QString text = op.kind == RecordingPrintDevice::Kind::Picture ? QFileInfo(op.text).fileName() : op.text;
    return QStringLiteral("p%1 k%2 %3,%4 %5,%6 r%7 %8pt %9")
        .arg(op.page)
        .arg(int(op.kind))
        .arg(op.x)
        .arg(op.y)
        .arg(op.x2)
        .arg(op.y2)
        .arg(op.radius)
        .arg(op.fontSize)
        .arg(text);
}

// What a layout printed with every chart's animal line of the shape (the installation's own
// species where the shape gives none), and the messages it showed.
struct Printed
{
    QStringList ops;
    QStringList messages;
};
Printed printWith(const PaperLayout& layout, const KotaiShape& shape)
{
    // Each print starts as the program starts: nothing a print before remembered.
    TestFixture::resetGlobals();
    TempDataRoot root;
    root.useSample();
    layout.prepare(root.path(), PaperLayout::Level::Sample);
    const QDir folder(root.file(QStringLiteral("H7")));
    for (const QString& fileName : folder.entryList({QStringLiteral("*.sxd")}, QDir::Files)) {
        if (!KarteFileName::parse(fileName))
            continue;
        QStringList lines = TestFixture::readCp932(folder.filePath(fileName));
        if (lines.size() < 2)
            continue;
        lines[1] = shape.line(fileName);
        TestFixture::writeCp932(folder.filePath(fileName), lines);
    }
    const auto device = std::make_shared<RecordingPrintDevice>();
    device->assumePicturesExist = true;
    PrintDeviceSource::setFactory([device](const QString&) { return device; });
    MsgBox::clearLog();
    const QString error = layout.print(root.path(), PaperLayout::Level::Sample);
    PrintDeviceSource::setFactory({});
    Printed printed;
    for (const RecordingPrintDevice::Op& op : device->ops)
        printed.ops.append(drawingText(op));
    for (const MsgBox::Call& call : MsgBox::log())
        printed.messages.append(call.text);
    if (!error.isEmpty())
        printed.messages.append(error);
    // Each print has a data folder of its own.
    printed.messages.replaceInStrings(root.path(), QStringLiteral("<root>"));
    return printed;
}

// The species the installation's first chart holds, which its layouts circle.
QString installationSpecies(const PaperLayout& layout)
{
    TempDataRoot root;
    root.useSample();
    layout.prepare(root.path(), PaperLayout::Level::Sample);
    const QDir folder(root.file(QStringLiteral("H7")));
    for (const QString& fileName : folder.entryList({QStringLiteral("*.sxd")}, QDir::Files, QDir::Name)) {
        const QStringList lines = TestFixture::readCp932(folder.filePath(fileName));
        if (KarteFileName::parse(fileName) && lines.size() > 1 && lines.at(1).section(u'\'', 1, 1).size() > 1)
            return lines.at(1).section(u'\'', 1, 1);
    }
    return QString();
}

// The first drawing or message where a print differs from the sound one, for the failure message.
QString difference(const Printed& printed, const Printed& sound)
{
    const QStringList a = printed.messages + printed.ops;
    const QStringList b = sound.messages + sound.ops;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return QStringLiteral("printed 「%1」 where the sound chart prints 「%2」").arg(a.value(i), b.value(i));
    return QString();
}

bool refusedNamingTheRoad(const Printed& printed)
{
    return std::any_of(printed.messages.cbegin(), printed.messages.cend(), [](const QString& text) {
        return text.contains(QStringLiteral(".sxd")) && text.contains(QStringLiteral("「登録実行」"));
    });
}

} // namespace

// A value that a "’" or "'" inside it shifted prints on paper as the value every reader tells:
// every certificate and list prints a chart whose animal line holds such a value as it prints the
// sound chart of the same values (its boxes, its kind circles, its start of cover), and a layout
// refuses a chart, naming it and 登録実行, only where the line does not tell a value the layout
// prints; one that prints neither the coat colour nor the features prints such a chart whole.
class ShiftedKotaiPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void shiftedValuesPrintAsTheSoundOnes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("certificate");
        const QList<PaperLayout> all = PaperLayouts::every();
        const int certificates = int(PaperLayouts::certificates().size());
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all.at(i).name)) << i << (i < certificates);
    }
    void shiftedValuesPrintAsTheSoundOnes()
    {
        QFETCH(int, index);
        QFETCH(bool, certificate);
        const PaperLayout layout = PaperLayouts::every().at(index);
        KotaiShape sound;
        sound.syurui = installationSpecies(layout);
        QVERIFY(!sound.syurui.isEmpty());
        const Printed soundPrint = printWith(layout, sound);
        QVERIFY2(!soundPrint.ops.isEmpty() && !refusedNamingTheRoad(soundPrint), qPrintable(soundPrint.messages.join('\n')));

        QList<std::pair<QString, KotaiShape>> shifted;
        const auto shape = [&sound](const std::function<void(KotaiShape&)>& change) {
            KotaiShape s = sound;
            change(s);
            return s;
        };
        const QString species = sound.syurui;
        shifted.append({"’ in the species", shape([&](KotaiShape& s) { s.syurui = species.left(1) + "’" + species.mid(1); })});
        shifted.append({"' in the species", shape([&](KotaiShape& s) { s.syurui = species.left(1) + "'" + species.mid(1); })});
        shifted.append({"’ in the birth date", shape([](KotaiShape& s) { s.birth = "H30’3.15"; })});
        shifted.append({"' in the birth date", shape([](KotaiShape& s) { s.birth = "H30.3'15"; })});
        shifted.append({"a shift after the chart's name", shape([](KotaiShape& s) { s.afterName = "'旧'番'R6.4.1''"; })});
        shifted.append({"’ in the start of cover", shape([](KotaiShape& s) { s.afterName = "''R6’4.1''"; })});
        for (const auto& [what, line] : shifted) {
            const Printed printed = printWith(layout, line);
            QVERIFY2(printed.ops == soundPrint.ops && printed.messages == soundPrint.messages,
                     qPrintable(what + ": " + difference(printed, soundPrint)));
        }
        if (!certificate)
            return;

        // The coat colour and the features that a "'" splits into three pieces are not told: a
        // layout that prints either (its print differs where they differ; "WB" is a coat colour
        // that 茨城県's form circles) refuses the chart.
        const Printed otherValues = printWith(layout, shape([](KotaiShape& s) { s.keiroTokutyo = "WB'なし"; }));
        const bool printsThem = otherValues.ops != soundPrint.ops;
        const Printed notTold = printWith(layout, shape([](KotaiShape& s) { s.keiroTokutyo = "黒白'額に'白斑"; }));
        if (printsThem) {
            QVERIFY2(refusedNamingTheRoad(notTold), qPrintable(notTold.messages.join('\n')));
        } else {
            QVERIFY2(notTold.ops == soundPrint.ops && notTold.messages == soundPrint.messages,
                     qPrintable(difference(notTold, soundPrint)));
        }
    }
};

NOLVARI_TEST(ShiftedKotaiPrintTest)
#include "ShiftedKotaiPrintTest.moc"
