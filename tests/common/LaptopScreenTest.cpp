#include "EntryTime.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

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
// windows in a test program of its own whose screen is the laptop's. The programs run side by
// side, so that the test takes the time of its longest part rather than of all of them.
class LaptopScreenTest : public QObject
{
    Q_OBJECT

    // A laptop's screen: its size in device pixels with a panel of 30 px on top or at the foot,
    // and its scale factor.
    struct Laptop
    {
        const char* name;
        QSize screen;
        bool panelOnTop;
        double scale;
    };

    // The program that checks one part of the windows on the laptop's screen, started.
    static std::unique_ptr<QProcess> startPart(const Laptop& laptop, int part, const QTemporaryDir& dir)
    {
        const QString config = writeScreen(dir.path() + QStringLiteral("/%1-%2").arg(laptop.name).arg(part),
                                           laptop.screen, 30, laptop.panelOnTop, laptop.scale);
        if (config.isEmpty())
            return nullptr;
        QStringList checks{QStringLiteral("screenIsTheLaptops"), QStringLiteral("everyWindowFitsTheScreen")};
        if (part == 0)
            checks.append({QStringLiteral("chartEditorScrollsToItsFoot"), QStringLiteral("categoryMenuShowsWhole")});
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        env.insert("NOLVARI_TEST_FOLDER", "shell");
        env.insert("NOLVARI_TEST_CLASS", "ScreenFitTest");
        env.insert("NOLVARI_SCREEN_CHILD", QStringLiteral("%1/%2").arg(part).arg(LaptopParts));
        // The part of the folder this test runs in is not the child's: it runs its class whole.
        env.remove("NOLVARI_TEST_PART");
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(QCoreApplication::applicationFilePath(), checks);
        return child;
    }

private slots:
    // 1366 x 768 with a panel on top: 1366 x 738 from y 30; 1600 x 900 at 125 % with a panel at
    // the foot: 1280 x 696 logical pixels.
    void everyWindowFitsEveryLaptop()
    {
        const Laptop laptops[] = {{"1366x768", QSize(1366, 768), true, 1.0},
                                  {"1600x900 at 125%", QSize(1600, 900), false, 1.25}};
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::vector<std::pair<QString, std::unique_ptr<QProcess>>> children;
        for (const Laptop& laptop : laptops)
            for (int part = 0; part < LaptopParts; ++part) {
                QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("%1-%2").arg(laptop.name).arg(part)));
                children.emplace_back(QStringLiteral("%1, part %2").arg(laptop.name).arg(part + 1),
                                      startPart(laptop, part, dir));
                QVERIFY(children.back().second);
            }
        for (auto& [name, child] : children) {
            QVERIFY2(child->waitForFinished(EntryTime::remaining()), qPrintable(name));
            const QString output = QString::fromUtf8(child->readAll());
            QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0,
                     qPrintable(name + QStringLiteral(":\n") + output));
            QVERIFY2(output.contains("PASS   : ScreenFitTest::screenIsTheLaptops()"), qPrintable(name + ": " + output));
        }
    }
};

NOLVARI_TEST(LaptopScreenTest)
#include "LaptopScreenTest.moc"
