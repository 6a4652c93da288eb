/*
 * Gives the tests their starting state: process-wide settings put back to defaults, CP932 files
 * written and read, and a throwaway data root filled from the sample installation. Text goes
 * through cp932Bytes and writeBytes on its way to disk, and comes back through readBytes and
 * readCp932. TempDataRoot builds on these helpers: it points DataPath at its own folder, copies
 * the sample in, overwrites single settings files and then loads them into SharedState. The
 * settings must be written before that load, and SharedState keeps the loaded values after the
 * object is gone, until resetGlobals clears them.
 */
#include "TestFixture.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"

#include "ui/attorney/IninjyoForm.h"
#include "ui/attorney/PrintMiyazakiIninnjyoForm.h"
#include "ui/common/KidouSetup.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>


void TestFixture::initApplication()
{
    // Boxes are answered by the test responder, never by the script switch of the program.
    qunsetenv("NOLVARI_AUTO_ANSWER");
    FontSetup::install();
    KidouSetup::install();
}

// TestRegistry calls this before it creates each test class, so a responder, handler or remembered
// form value set by one class does not reach the next. Test functions within one class still share
// this state.
void TestFixture::resetGlobals()
{
    SharedState::reset();
    MsgBox::setResponder([](const MsgBox::Call& call) { return MsgBox::defaultAnswer(call.buttons); });
    MsgBox::clearLog();
    ModalHost::setHandler(nullptr);
    PrintDeviceSource::setFactory(nullptr);
    PrintMiyazakiIninnjyoForm::kioku() = {};
    IninjyoForm::IninjyoDateKioku().clear();
}

QString TestFixture::writeBytes(const QString& localPath, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(localPath).absolutePath());
    QFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture %s", qPrintable(localPath));
    file.write(bytes);
    return localPath;
}

// Text that CP932 cannot hold ends the whole run through qFatal instead of being written with
// replacement characters. An empty list gives no bytes at all, not an empty line.
QByteArray TestFixture::cp932Bytes(const QStringList& lines)
{
    QByteArray content;
    for (const QString& line : lines) {
        const std::optional<QByteArray> bytes = Cp932::encode(line);
        if (!bytes)
            qFatal("fixture text not in CP932: %s", qPrintable(line));
        content += *bytes + "\r\n";
    }
    return content;
}

QString TestFixture::writeCp932(const QString& localPath, const QStringList& lines)
{
    return writeBytes(localPath, cp932Bytes(lines));
}

QByteArray TestFixture::readBytes(const QString& localPath)
{
    QFile file(localPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestFixture::readCp932(const QString& localPath)
{
    QStringList out;
    QByteArray content = readBytes(localPath);
    for (const QByteArray& line : content.split('\n')) {
        QByteArray l = line;
        if (l.endsWith('\r'))
            l.chop(1);
        out.append(Cp932::decode(l).value_or(QStringLiteral("<undecodable>")));
    }
    // A final line end makes split return one empty piece more: "a\r\nb\r\n" gives "a", "b" and
    // "", and the last is dropped. A file that is empty or cannot be opened yields one empty
    // string, not an empty list.
    if (!out.isEmpty() && out.last().isEmpty() && content.endsWith('\n'))
        out.removeLast();
    return out;
}

QString TestFixture::sourceDir()
{
    const QByteArray dir = qgetenv("NOLVARI_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(NOLVARI_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(dir);
}

namespace {
void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The rest of the path keeps its leading slash: with from "/s/Nolvari", the file
        // "/s/Nolvari/set/info.ini" adds "/set/info.ini" to the target.
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite, so a file already at the target keeps its content.
        QFile::copy(source, target);
    }
}
} // namespace

QString TestFixture::copySample(const QString& dir)
{
    const QString to = dir + QStringLiteral("/Nolvari");
    copyFolder(sourceDir() + QStringLiteral("/sample/Nolvari"), to);
    return to;
}

PrintHoseiInfo TestFixture::printHosei(const QString& yokoTateNobi)
{
    const QStringList v = yokoTateNobi.split(QLatin1Char('/'));
    // Missing or unreadable parts become 0: "1.5/2" gives 1.5, 2 and 0.
    return {v.value(0).toFloat(), v.value(1).toFloat(), v.value(2).toFloat()};
}

// The previous root is read before the body replaces it, so nested objects must end in reverse
// order of creation.
TempDataRoot::TempDataRoot() : previousRoot(DataPath::root())
{
    DataPath::setRoot(dir.path());
}

void TempDataRoot::useSample() const
{
    copyFolder(TestFixture::sourceDir() + QStringLiteral("/sample/Nolvari"), dir.path());
}

void TempDataRoot::useInstallation(const QString& info, const QStringList& siteRows) const
{
    useSample();
    // Removes the sample's charts but leaves an empty year folder; file() alone creates only the
    // parent.
    QDir(file("H7")).removeRecursively();
    QDir().mkpath(file("H7"));
    write("set/info.ini", {info});
    write("set/SiteProfile.ini", siteRows);
    QString error;
    if (!StartupConfig::load(SharedState::get(), QDate(2025, 6, 20), &error))
        qFatal("test installation does not load: %s", qPrintable(error));
}

void TempDataRoot::startSample(const QString& info, const QStringList& siteRows) const
{
    useSample();
    write("set/info.ini", {info});
    // An empty list writes a file of zero bytes; one that the sample brings is kept.
    if (!QFileInfo::exists(file("set/DellInfo.ini")))
        write("set/DellInfo.ini", {});
    if (!siteRows.isEmpty())
        write("set/SiteProfile.ini", siteRows);
    SharedState& s = SharedState::get();
    QString error;
    if (!StartupConfig::load(s, QDate(2025, 6, 20), &error))
        qFatal("sample installation does not load: %s", qPrintable(error));
    // Comes after the configuration is loaded into s, because the tables are chosen by s.ken.
    CodeTableLoader::load(s.Tables, s.ken);
    s.CurrentNouka = {QStringLiteral("東谷"), QStringLiteral("山本 一郎"), QStringLiteral("00010001"),
                      QStringLiteral("鳥取県中央市東谷1-2")};
    // The file name carries the farmer code 00010001 set just above, so the two change together.
    s.CurrentKarteFile = QStringLiteral("H7_00010001_1234_0.sxd");
    s.CurrentEpisode.ByoName = QStringLiteral("第四胃変位");
    s.CurrentEpisode.SyosinDate = QStringLiteral("7.4.3"); // the first examination, as the history hands it over
    s.KarteOpenMode = 1;
}

TempDataRoot::~TempDataRoot()
{
    DataPath::setRoot(previousRoot);
}

QString TempDataRoot::file(const QString& relative) const
{
    const QString path = dir.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString TempDataRoot::write(const QString& relative, const QStringList& lines) const
{
    return TestFixture::writeCp932(file(relative), lines);
}
