#include "BackUpSetup.h"
#include "SharedAccounts.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/backup/ExchangeSide.h"
#include "core/common/SiteProfile.h"
#include "core/treatmentbook/TiryoboFile.h"

#include "ui/backup/BackUpControls.h"
#include "ui/backup/ExportForm.h"
#include "ui/backup/InportForm.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString bookName = QStringLiteral("H7_00010001_1234_0");
const QString dottedBook = QStringLiteral("H7_00010001_12.5_0");

// A book of one dated row whose third cell names who kept it.
void writeBook(const QString& path, const QString& keeper)
{
    TiryoboRow row;
    row.set(0, QStringLiteral("5.3.1"));
    row.set(2, keeper);
    TestFixture::writeCp932(path, {TiryoboFile::line(row)});
}

// The partner's book as the book window reads it.
QString partnerKeeper(const QString& bookBase)
{
    const TiryoboFile file = TiryoboFile::readImport(TiryoboFile::ixbPath(bookBase + QStringLiteral(".sxd")));
    return file.rows.isEmpty() ? QString() : file.rows.first().at(2);
}

QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

template <typename Form>
void runWindow(const QString& expected, MsgBox::Answer answer = MsgBox::Ok)
{
    MsgBox::clearLog();
    MsgBox::setResponder([answer](const MsgBox::Call& call) {
        return call.buttons == MsgBox::OkCancel ? answer : MsgBox::Ok;
    });
    Form form;
    QVERIFY(WindowMouse::clickRow(form.controls->DrvList, 0));
    QVERIFY(WindowMouse::click(form.controls->CmdGd->at(1)));
    QVERIFY(!MsgBox::log().isEmpty());
    QCOMPARE(MsgBox::log().first().text.section('\n', 0, 0), expected);
}
} // namespace

class ExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void sideOfSite_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("exportFolder");
        QTest::addColumn<QString>("importFolder");
        QTest::newRow("A") << "IBF1A,茨城県,PartnerSide=B" << int(ExchangeSide::A) << "export_a" << "export_b";
        QTest::newRow("B") << "IBF1B,茨城県,PartnerSide=A" << int(ExchangeSide::B) << "export_b" << "export_a";
        QTest::newRow("no partner") << "OKAYAMA,茨城県,ShowExchange" << int(ExchangeSide::None) << "export_a" << "";
        QTest::newRow("label 1A") << "K1,茨城県,SiteIbarakiFarm1A" << int(ExchangeSide::A) << "export_a" << "export_b";
        QTest::newRow("label 2B") << "K2,茨城県,SiteIbarakiFarm2B" << int(ExchangeSide::B) << "export_b" << "export_a";
        QTest::newRow("label 3A") << "K3,茨城県,SiteIbarakiFarm3A" << int(ExchangeSide::A) << "export_a" << "export_b";
        QTest::newRow("label 3B") << "K4,茨城県,SiteIbarakiFarm3B" << int(ExchangeSide::B) << "export_b" << "export_a";
        QTest::newRow("column overrides the label") << "K5,茨城県,SiteIbarakiFarm1A,PartnerSide=A"
                                                    << int(ExchangeSide::B) << "export_b" << "export_a";
        QTest::newRow("unpaired farm site") << "K6,茨城県,SiteIbarakiFarm0" << int(ExchangeSide::None) << "export_a" << "";
        QTest::newRow("farm site 4") << "K7,茨城県,SiteIbarakiFarm4" << int(ExchangeSide::None) << "export_a" << "";
    }

    void sideOfSite()
    {
        QFETCH(QString, row);
        QFETCH(int, side);
        QFETCH(QString, exportFolder);
        QFETCH(QString, importFolder);
        const ExchangeSide::Side s = ExchangeSide::of(SiteProfile::parseRow(row));
        QCOMPARE(int(s), side);
        QCOMPARE(ExchangeSide::exportFolder(s), exportFolder);
        QCOMPARE(ExchangeSide::importFolder(s), importFolder);
    }

    // The extension is the text after the last "."; "ini" in any case stays a list.
    void exportedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("exported");
        QTest::newRow("book") << "H7_1_2_0.txb" << "H7_1_2_0.ixb";
        QTest::newRow("dot in the ear tag") << "H7_1_2.5_0.txb" << "H7_1_2.5_0.ixb";
        QTest::newRow("list") << "BunbenKouho.ini" << "BunbenKouho.ini";
        QTest::newRow("list in capitals") << "Syochi.INI" << "Syochi.ini";
        QTest::newRow("no extension") << "README" << "";
        QTest::newRow("empty extension") << "name." << "";
    }

    void exportedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, exported);
        QCOMPARE(ExchangeSide::exportedName(name).value_or(QString()), exported);
    }

    void importPlaces_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("place");
        QTest::newRow("A book") << int(ExchangeSide::A) << "x.ixb" << "inport";
        QTest::newRow("A stamp") << int(ExchangeSide::A) << "index.ini" << "inport";
        QTest::newRow("B book") << int(ExchangeSide::B) << "x.ixb" << "inport";
        QTest::newRow("B book in capitals") << int(ExchangeSide::B) << "x.IXB" << "inport";
        QTest::newRow("B list") << int(ExchangeSide::B) << "x.ini" << "cb";
        QTest::newRow("B list in capitals") << int(ExchangeSide::B) << "x.INI" << "cb";
        QTest::newRow("B other") << int(ExchangeSide::B) << "x.txt" << "";
        QTest::newRow("no side") << int(ExchangeSide::None) << "x.ixb" << "";
    }

    void importPlaces()
    {
        QFETCH(int, side);
        QFETCH(QString, name);
        QFETCH(QString, place);
        QCOMPARE(ExchangeSide::importPlace(ExchangeSide::Side(side), name), place);
    }

    // Both sides of a branch export onto one medium and import the other's folder: each inport
    // holds the partner's books as ".ixb", B's cb takes A's lists, B sends no list, a file without
    // extension is named and left, and nothing is deleted.
    void pairExchangesItsBooks()
    {
        BackUpInstallation a("茨城県,IBF1A");
        BackUpInstallation b("茨城県,IBF1B");
        writeBook(a.file("cb/" + bookName + ".txb"), "側A");
        writeBook(a.file("cb/" + dottedBook + ".txb"), "側A 耳標に点");
        a.put("cb/BunbenKouho.ini", "A's list");
        a.put("cb/Syochi.INI", "A's other list");
        a.put("cb/README", "no extension");
        writeBook(b.file("cb/" + bookName + ".txb"), "側B");
        b.put("cb/BunbenKouho.ini", "B's list");
        b.put("inport/old.ixb", "kept");
        TestDrive drive;

        a.start();
        runWindow<ExportForm>(QStringLiteral("正常に終了しました。"));
        QCOMPARE(MsgBox::log().size(), 2);
        QVERIFY(MsgBox::log().last().text.contains("README"));
        QCOMPARE(filesOf(drive.file("export_a")), (QStringList{"BunbenKouho.ini", dottedBook + ".ixb", bookName + ".ixb",
                                                               "Syochi.ini", "index.ini"}));

        b.start();
        runWindow<ExportForm>(QStringLiteral("正常に終了しました。"));
        QCOMPARE(filesOf(drive.file("export_b")), (QStringList{bookName + ".ixb", "index.ini"}));
        runWindow<InportForm>(QStringLiteral("処理を開始します。"));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("終了しました。"));
        QCOMPARE(partnerKeeper(bookName), QStringLiteral("側A"));
        QCOMPARE(partnerKeeper(dottedBook), QStringLiteral("側A 耳標に点"));
        QCOMPARE(bytesOf(b.file("inport/old.ixb")), QByteArray("kept"));
        QCOMPARE(bytesOf(b.file("cb/BunbenKouho.ini")), QByteArray("A's list"));
        QCOMPARE(bytesOf(b.file("cb/Syochi.ini")), QByteArray("A's other list"));
        QCOMPARE(bytesOf(b.file("cb/" + bookName + ".txb")), bytesOf(drive.file("export_b/" + bookName + ".ixb")));

        a.start();
        runWindow<InportForm>(QStringLiteral("処理を開始します。"));
        QCOMPARE(filesOf(a.file("inport")), (QStringList{bookName + ".ixb", "index.ini"}));
        QCOMPARE(partnerKeeper(bookName), QStringLiteral("側B"));
        QCOMPARE(bytesOf(a.file("cb/BunbenKouho.ini")), QByteArray("A's list"));
        QCOMPARE(filesOf(drive.file("export_a")).size(), 5);
    }

    // The sample's own branch row names its side by its label alone, as does its partner's row;
    // the sample ships without a list of dead animals and starts all the same. Both export, both
    // import, and each book window shows the partner's book.
    void sampleRowsExchange()
    {
        BackUpInstallation a("茨城県,IBF1A");
        BackUpInstallation b("茨城県,IBF1B");
        a.put("set/SiteProfile.ini", bytesOf(TestFixture::sourceDir() + "/sample/Nolvari/set/SiteProfile.ini"));
        QVERIFY(QFile::remove(a.file("set/DellInfo.ini")));
        TestFixture::writeCp932(b.file("set/SiteProfile.ini"), {"IBF1B,茨城県,SiteIbarakiFarm1B,ShowExchange,FarmType"});
        writeBook(a.file("cb/" + bookName + ".txb"), "側A");
        writeBook(b.file("cb/" + bookName + ".txb"), "側B");
        TestDrive drive;

        a.start();
        runWindow<ExportForm>(QStringLiteral("正常に終了しました。"));
        b.start();
        runWindow<ExportForm>(QStringLiteral("正常に終了しました。"));
        runWindow<InportForm>(QStringLiteral("処理を開始します。"));
        QCOMPARE(partnerKeeper(bookName), QStringLiteral("側A"));
        a.start();
        runWindow<InportForm>(QStringLiteral("処理を開始します。"));
        QCOMPARE(partnerKeeper(bookName), QStringLiteral("側B"));
    }

    // Side B with nothing to send (only lists, which stay at side B, and a file without an
    // extension): the export says that nothing was sent, names the file left, and writes no
    // stamp.
    void exportOfNothingSaysSo()
    {
        BackUpInstallation b("茨城県,IBF1B");
        b.put("cb/BunbenKouho.ini", "B's list");
        b.put("cb/README", "no extension");
        TestDrive drive;
        b.start();
        runWindow<ExportForm>(QStringLiteral("送るファイルがありません。何も送っていません。"));
        QCOMPARE(MsgBox::log().first().title, QStringLiteral("確認"));
        QCOMPARE(MsgBox::log().size(), 2);
        QVERIFY(MsgBox::log().last().text.contains("README"));
        QCOMPARE(filesOf(drive.file("export_b")), QStringList());
    }

    // The partner's file name differs from the book already imported in letter case only: the
    // import replaces that book, and the book window shows the new one.
    void importReplacesTheBookWhateverItsCase()
    {
        BackUpInstallation b("茨城県,IBF1B");
        writeBook(b.file("inport/" + bookName + ".ixb"), "古い側A");
        TestDrive drive;
        writeBook(drive.file("export_a/" + bookName.toLower() + ".IXB"), "新しい側A");
        b.start();
        runWindow<InportForm>(QStringLiteral("処理を開始します。"));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("終了しました。"));
        QCOMPARE(filesOf(b.file("inport")), QStringList{bookName + ".ixb"});
        QCOMPARE(partnerKeeper(bookName), QStringLiteral("新しい側A"));
    }

    // A book edited without a change of length goes out again.
    void editedBookIsExportedAgain()
    {
        BackUpInstallation a("茨城県,IBF1A");
        a.put("cb/" + bookName + ".txb", "version 1");
        TestDrive drive;
        a.start();
        runWindow<ExportForm>(QStringLiteral("正常に終了しました。"));
        a.put("cb/" + bookName + ".txb", "version 2");
        runWindow<ExportForm>(QStringLiteral("正常に終了しました。"));
        QCOMPARE(bytesOf(drive.file("export_a/" + bookName + ".ixb")), QByteArray("version 2"));
    }

    void cancelCopiesNothing()
    {
        BackUpInstallation b("茨城県,IBF1B");
        TestDrive drive;
        TestFixture::writeBytes(drive.file("export_a/" + bookName + ".ixb"), "A's book");
        b.start();
        runWindow<InportForm>(QStringLiteral("処理を開始します。"), MsgBox::Cancel);
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY(!QFileInfo::exists(b.file("inport/" + bookName + ".ixb")));
    }

    // A partner's folder missing on the drive, or empty, is told as such, with the folder: no
    // file was written.
    void importRefusals_data()
    {
        QTest::addColumn<QString>("folder");   // what the drive holds
        QTest::addColumn<QString>("reason");
        QTest::newRow("no partner folder") << "" << "このフォルダがドライブにありません";
        QTest::newRow("own folder only") << "export_a" << "このフォルダがドライブにありません";
        QTest::newRow("empty partner folder") << "export_b" << "このフォルダにはファイルがありません";
    }

    void importRefusals()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        BackUpInstallation a("茨城県,IBF1A");
        TestDrive drive;
        if (!folder.isEmpty())
            QDir().mkpath(drive.file(folder));
        a.start();
        runWindow<InportForm>(QStringLiteral("正常に終了しませんでした。"));
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().first().title, QStringLiteral("エラー"));
        QCOMPARE(MsgBox::log().first().text.section('\n', 1),
                 QStringLiteral("インポートできません: %1（%2）").arg(QDir::toNativeSeparators(drive.file("export_b")), reason));
        QVERIFY(filesOf(a.file("inport")).isEmpty());
    }

    // An installation of the old program's shape: its data folder shared by the clinic's
    // accounts, its cb holding a list of member A that the group writes. The import replaces the
    // list and leaves it the group's as it was; the folder it makes and the books it brings take
    // the folder's group and the group's bits where that group may write there, whatever the
    // umask.
    void importKeepsTheSharedFolderRule_data()
    {
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<uint>("umask");
        QTest::addColumn<QString>("inport");   // the folder the import makes, and a book it brings
        QTest::addColumn<QString>("book");
        const QString group = QString::number(sharingGroup);
        QTest::newRow("set-group folder, umask 022") << 02775u << 022u << "2775 " + group << "0664 " + group;
        QTest::newRow("set-group folder, umask 077") << 02775u << 077u << "2770 " + group << "0660 " + group;
        QTest::newRow("group folder without set-group bit") << 0775u << 022u << "0775 " + group << "0664 " + group;
        QTest::newRow("folder of its maker alone") << 0755u << 022u << QStringLiteral("0755 0") << QStringLiteral("0644 0");
    }
    void importKeepsTheSharedFolderRule()
    {
        QFETCH(uint, folderMode);
        QFETCH(uint, umask);
        QFETCH(QString, inport);
        QFETCH(QString, book);
        if (::geteuid() != 0)
            QSKIP("the accounts of a shared folder are taken as root");
        BackUpInstallation b("茨城県,IBF1B");
        const QString list = b.file("cb/BunbenKouho.ini");
        b.put("cb/BunbenKouho.ini", "B's list");
        QVERIFY(shareWithGroup(b.path(), folderMode) && shareWithGroup(b.file("cb"), folderMode)
                && shareWithGroup(list, 0664, memberA));
        QVERIFY(!QFileInfo::exists(b.file("inport")));
        TestDrive drive;
        writeBook(drive.file("export_a/" + bookName + ".ixb"), "側A");
        TestFixture::writeBytes(drive.file("export_a/BunbenKouho.ini"), "A's list");
        b.start();
        const mode_t before = ::umask(umask);
        const auto restore = qScopeGuard([before] { ::umask(before); });
        runWindow<InportForm>(QStringLiteral("処理を開始します。"));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("終了しました。"));
        QCOMPARE(bytesOf(list), QByteArray("A's list"));
        QCOMPARE(modeAndGroup(list), QStringLiteral("0664 %1").arg(sharingGroup));
        QCOMPARE(partnerKeeper(bookName), QStringLiteral("側A"));
        QCOMPARE(modeAndGroup(b.file("inport")), inport);
        QCOMPARE(modeAndGroup(b.file("inport/" + bookName + ".ixb")), book);
    }

    // A site without a partner is told so and writes nothing, on export and on import.
    void siteWithoutPartnerIsRefused()
    {
        BackUpInstallation site("茨城県,OKAYAMA");
        site.put("cb/" + bookName + ".txb", "book");
        TestDrive drive;
        TestFixture::writeBytes(drive.file("export_a/" + bookName + ".ixb"), "someone's book");
        site.start();
        runWindow<ExportForm>(ExchangeSide::noPartnerText().section('\n', 0, 0));
        runWindow<InportForm>(ExchangeSide::noPartnerText().section('\n', 0, 0));
        QCOMPARE(filesOf(drive.file("export_a")), QStringList{bookName + ".ixb"});
        QVERIFY(!QFileInfo::exists(site.file("inport")));
    }
};

NOLVARI_TEST(ExchangeTest)
#include "ExchangeTest.moc"
