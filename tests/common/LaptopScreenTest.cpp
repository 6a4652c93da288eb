#include "TestFixture.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

constexpr int LaptopParts = 3;

// A screen of the offscreen platform: its size in device pixels less a panel along its top or
// its foot, and its scale factor (the dots per inch the desktop gives, 96 at 100 %).
QString writeScreen(const QString& folder, QSize screen, int panel, bool panelOnTop, double scale)
{
    const QJsonObject one{{"name", "Laptop"},
                          {"x", 0},
                          {"y", panelOnTop ? panel : 0},
                          {"width", screen.width()},
                          {"height", screen.height() - panel},
                          {"logicalDpi", qRound(96 * scale)},
                          {"logicalBaseDpi", 96},
                          {"dpr", 1.0}};
    const QString path = folder + QStringLiteral("/screen.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{one}}}).toJson()) < 0)
        return QString();
    return path;
}

} // namespace

// Every window on the screens of common laptops: the checks of ScreenFitTest, each part of the
// windows in a test program of its own whose screen is the laptop's.
class LaptopScreenTest : public QObject
{
    Q_OBJECT

    // The checks of one part of the windows in a program whose screen is the laptop's: its size
    // in device pixels with a panel of 30 px on top or at the foot, and its scale factor.
    static void checkOn(QSize screen, bool panelOnTop, double scale)
    {
        QFETCH(int, part);
        const QTemporaryDir dir;
        const QString config = writeScreen(dir.path(), screen, 30, panelOnTop, scale);
        QVERIFY(!config.isEmpty());
        QStringList checks{QStringLiteral("screenIsTheLaptops"), QStringLiteral("everyWindowFitsTheScreen")};
        if (part == 0)
            checks.append({QStringLiteral("chartEditorScrollsToItsFoot"), QStringLiteral("categoryMenuShowsWhole")});
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        env.insert("NOLVARI_TEST_FOLDER", "shell");
        env.insert("NOLVARI_TEST_CLASS", "ScreenFitTest");
        env.insert("NOLVARI_SCREEN_CHILD", QStringLiteral("%1/%2").arg(part).arg(LaptopParts));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), checks);
        QVERIFY(child.waitForFinished(280000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains("PASS   : ScreenFitTest::screenIsTheLaptops()"), qPrintable(output));
    }

    static void parts()
    {
        QTest::addColumn<int>("part");
        for (int part = 0; part < LaptopParts; ++part)
            QTest::addRow("part %d", part + 1) << part;
    }

private slots:
    // 1366 x 768 with a panel on top: 1366 x 738 from y 30.
    void laptop1366_data() { parts(); }
    void laptop1366() { checkOn(QSize(1366, 768), true, 1.0); }
    // 1600 x 900 at 125 % with a panel at the foot: 1280 x 696 logical pixels.
    void laptop1600At125_data() { parts(); }
    void laptop1600At125() { checkOn(QSize(1600, 900), false, 1.25); }
};

NOLVARI_TEST(LaptopScreenTest)
#include "LaptopScreenTest.moc"
