#include "SharedAccounts.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/backup/BackUpPlan.h"
#include "core/backup/BackUpRun.h"
#include "core/common/FileErrorText.h"
#include "core/common/PrintFolder.h"
#include "core/common/RemovableDrives.h"
#include "core/common/SetteiData.h"
#include "core/common/SingleInstance.h"

#include <QFileInfo>
#include <QtTest>

#include <unistd.h>

namespace {
// A writer of the program: writes the file at path, making its folder where missing when the
// writer makes folders; the mode and group of the file written ("0664 61700"), or why not.
using Writer = std::function<QString(const QString& path)>;

QString writtenOr(bool written, const QString& path, const QString& why)
{
    return written ? modeAndGroup(path) : why;
}

QString settingsSave(const QString& path)
{
    QString error;
    return writtenOr(SetteiData::writeLines(path, {QStringLiteral("100")}, &error), path, error);
}

// A run of one copy from the drive's source file (the folder the test shares stands for the drive).
QString copyRun(BackUpPlan::Kind kind, const QString& path)
{
    BackUpPlan plan;
    plan.kind = kind;
    plan.folder = QFileInfo(path).path();
    const RemovableDrives::Drive drive = RemovableDrives::list().first();
    plan.entries = {{drive.rootPath + QStringLiteral("/source.ixb"), path, VerifiedCopy::Mode::Always}};
    plan.listed = 1;
    BackUpRun run(drive);
    const BackUpRun::Result result = kind == BackUpPlan::Import ? run.bringIn(plan) : run.backUp(plan);
    return writtenOr(result.outcome == BackUpRun::Outcome::Done, path, BackUpRun::report(kind, result));
}

QString printFile(const QString& path)
{
    QString written;
    QString error;
    const bool ok = PrintFolder::write(path, "%PDF-1.4 pages", !QFileInfo::exists(path), &written, &error);
    return writtenOr(ok && written == path, path, error);
}

// The program's own lock of its data folder, looked at while it is held (it goes with its holder).
QString programLock(const QString& path)
{
    SingleInstance lock(path);
    return writtenOr(lock.lock() == SingleInstance::Result::Locked, path, QStringLiteral("not locked"));
}

struct Door
{
    Writer write;
    bool makesFolders = false;
    bool replaces = false;
};

const QHash<QString, Door>& doors()
{
    static const QHash<QString, Door> all{
        {QStringLiteral("settings save"), {settingsSave, true, true}},
        {QStringLiteral("backup copy onto a drive"), {[](const QString& p) { return copyRun(BackUpPlan::Karte, p); }, true, true}},
        {QStringLiteral("export copy"), {[](const QString& p) { return copyRun(BackUpPlan::Export, p); }, true, true}},
        {QStringLiteral("import copy"), {[](const QString& p) { return copyRun(BackUpPlan::Import, p); }, true, true}},
        {QStringLiteral("print file"), {printFile, true, true}},
        {QStringLiteral("program's lock"), {programLock, false, false}},
    };
    return all;
}

// A folder the clinic's accounts share (set-group, the group writes it), standing for the data
// folder and for a drive alike, holding a source to copy and a file of member A that the group
// writes.
struct SharedPlace
{
    TempDataRoot root;
    QString kept;

    explicit SharedPlace(mode_t folderMode)
    {
        shareWithGroup(root.path(), folderMode);
        TestFixture::writeBytes(root.path() + QStringLiteral("/source.ixb"), "partner's book");
        kept = root.path() + QStringLiteral("/kept.ini");
        TestFixture::writeBytes(kept, "member A's file");
        shareWithGroup(kept, 0664, memberA);
        RemovableDrives::setOverride({root.path()});
    }
    ~SharedPlace() { RemovableDrives::clearOverride(); }
};
} // namespace

// Every file and folder the program writes, in the data folder and on a drive, takes the rule of
// a folder its accounts share: a new one takes the folder's group and the group's read and write
// (and search) bits, whatever the writer's umask; one written over a file keeps that file's group
// and bits; and no writer writes over a file that a save would not replace.
class WriterGroupTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void everyWriterTakesTheGroupRule_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<uint>("umask");
        QTest::addColumn<QString>("file");     // a new file it makes
        QTest::addColumn<QString>("folder");   // a new folder it makes
        const QString file = QStringLiteral("0664 %1").arg(sharingGroup);
        const QString folder = QStringLiteral("2775 %1").arg(sharingGroup);
        for (const char* door : {"settings save", "backup copy onto a drive", "export copy", "import copy", "print file"})
            QTest::newRow(door) << QString::fromLatin1(door) << 022u << file << folder;
        QTest::newRow("import copy, umask 077")
            << "import copy" << 077u << QStringLiteral("0660 %1").arg(sharingGroup) << QStringLiteral("2770 %1").arg(sharingGroup);
        QTest::newRow("program's lock") << "program's lock" << 022u << file << QString();
    }
    void everyWriterTakesTheGroupRule()
    {
        QFETCH(QString, door);
        QFETCH(uint, umask);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        if (::geteuid() != 0)
            QSKIP("the accounts of a shared folder are taken as root");
        const Door writer = doors().value(door);
        SharedPlace place(02775);
        const QString made = place.root.path() + (writer.makesFolders ? QStringLiteral("/made") : QString());
        const QString path = made + QStringLiteral("/new.ixb");
        QCOMPARE(asAccount(memberB, [&] { return writer.write(path); }, umask), file);
        if (writer.makesFolders)
            QCOMPARE(modeAndGroup(made), folder);
        if (!writer.replaces)
            return;
        const QByteArray before = TestFixture::readBytes(place.kept);
        QCOMPARE(asAccount(memberB, [&] { return writer.write(place.kept); }, umask), QStringLiteral("0664 %1").arg(sharingGroup));
        QVERIFY(TestFixture::readBytes(place.kept) != before);
    }

    // A file a save would not replace: its owner, taken out of its group (in a folder every
    // account writes), cannot give the file it writes that group; or the file is read-only. No
    // writer writes over it: the file stays as it was, and the writer says why as a save does.
    void writerLeavesWhatASaveWouldNotReplace_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<bool>("readOnly");
        for (const char* door : {"settings save", "backup copy onto a drive", "import copy", "print file"}) {
            QTest::addRow("%s, owner out of the group", door) << QString::fromLatin1(door) << false;
            QTest::addRow("%s, read-only file", door) << QString::fromLatin1(door) << true;
        }
    }
    void writerLeavesWhatASaveWouldNotReplace()
    {
        QFETCH(QString, door);
        QFETCH(bool, readOnly);
        if (::geteuid() != 0)
            QSKIP("the accounts of a shared folder are taken as root");
        SharedPlace place(readOnly ? 02775 : 0777);
        const uid_t account = readOnly ? memberB : outsider;
        const mode_t mode = readOnly ? 0444 : 0664;
        QVERIFY(shareWithGroup(place.kept, mode, account));
        const QByteArray before = TestFixture::readBytes(place.kept);
        const QString told = asAccount(account, [&] { return doors().value(door).write(place.kept); });
        const QString refusal = readOnly ? QStringLiteral("ファイルを書き込めません: %1（読み取り専用のファイルです）").arg(place.kept)
                                         : FileErrorText::groupNotKept(place.kept, sharingGroup);
        QVERIFY2(told.contains(refusal), qPrintable(told));
        QCOMPARE(TestFixture::readBytes(place.kept), before);
        QCOMPARE(modeAndGroup(place.kept), QStringLiteral("%1 %2").arg(mode, 4, 8, QLatin1Char('0')).arg(sharingGroup));
    }
};

NOLVARI_TEST(WriterGroupTest)
#include "WriterGroupTest.moc"
