/*
 * Runs the start-up configuration on small data roots built for each test. A test writes settings
 * files under set/, calls StartupConfig::load with a fixed date, and then reads either the fields
 * filled in SharedState or the error text. The reading of info.ini is also tested on its own
 * through readInfoFile. Because load writes into the one shared state of the process, init resets
 * the globals before each row; a value left by an earlier load could otherwise pass for a result.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"

#include <QtTest>

class StartupConfigTest : public QObject
{
    Q_OBJECT

private:
    // Writes the two files without which load fails, as missingFilesNameTheFile shows. The other
    // settings files may be absent, so a test adds just those it is about.
    static void writeMinimal(const TempDataRoot& root, const QStringList& info, const QString& nendo)
    {
        root.write("set/info.ini", info);
        root.write("set/KiokuNendo.ini", {nendo});
    }

private slots:
    void init() { TestFixture::resetGlobals(); }

    void infoFileValues_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expectedKen");
        QTest::addColumn<QString>("expectedKey");
        QTest::newRow("one line") << QStringList{"茨城県,IBF1A"} << "茨城県" << "IBF1A";
        // Name and key may stand on one line with a comma or on two lines; both forms give the
        // same two values.
        QTest::newRow("two lines") << QStringList{"茨城県", "IBF1A"} << "茨城県" << "IBF1A";
        QTest::newRow("quoted") << QStringList{"\"大分県\",\"0\""} << "大分県" << "0";
        // A blank inside quotes belongs to the value, while blanks around an unquoted value are
        // dropped, as in the next row. The name read here therefore differs from the plain
        // prefecture name.
        QTest::newRow("blank inside quotes") << QStringList{"\"茨城県 \",0"} << "茨城県 " << "0";
        QTest::newRow("blanks around") << QStringList{"  鳥取県  ,  0"} << "鳥取県" << "0";
        // A missing key is no error: the reading succeeds and the key is empty.
        QTest::newRow("key missing") << QStringList{"宮崎県"} << "宮崎県" << "";
    }

    void infoFileValues()
    {
        QFETCH(QStringList, lines);
        TempDataRoot root;
        const QString path = root.write("set/info.ini", lines);
        QString kenName, siteKey, error;
        QVERIFY(StartupConfig::readInfoFile(path, kenName, siteKey, &error));
        QFETCH(QString, expectedKen);
        QCOMPARE(kenName, expectedKen);
        QFETCH(QString, expectedKey);
        QCOMPARE(siteKey, expectedKey);
    }

    // The key fits the row in SiteProfile.ini, but the name keeps its quoted blank and so differs
    // from the row's prefecture. Both must fit, so the site stays the default one and the farm
    // switches stay off. Without the blank the same row makes a farm site, as in
    // farmSiteLoadsDellInfoList.
    void quotedBlankSelectsNoPrefecture()
    {
        TempDataRoot root;
        writeMinimal(root, {"\"茨城県 \",\"IBF1A\""}, "5");
        root.write("set/SiteProfile.ini", {"IBF1A,茨城県,FarmType"});
        SharedState& s = SharedState::get();
        QString error;
        QVERIFY(StartupConfig::load(s, QDate(2024, 4, 1), &error));
        QVERIFY(s.Site.isDefault());
        QVERIFY(!StartupConfig::isFarmSite(s.ken, s.Site));
        QCOMPARE(s.IbaragiOption1Kioku, 0);
        // The list has no element at all here. At a farm site it would hold at least the closing
        // empty string.
        QVERIFY(s.DellInfoList.isEmpty());
    }

    void missingFilesNameTheFile_data()
    {
        QTest::addColumn<bool>("info");
        QTest::addColumn<bool>("nendo");
        QTest::addColumn<QString>("named");
        QTest::newRow("InfoFile") << false << true << "info.ini";
        QTest::newRow("KiokuNendoFile") << true << false << "KiokuNendo.ini";
    }

    // Each row leaves out one of the two required files and writes the other, so the error can
    // only come from the one named.
    void missingFilesNameTheFile()
    {
        QFETCH(bool, info);
        QFETCH(bool, nendo);
        TempDataRoot root;
        if (info)
            root.write("set/info.ini", {"鳥取県,0"});
        if (nendo)
            root.write("set/KiokuNendo.ini", {"5"});
        QString error;
        QVERIFY(!StartupConfig::load(SharedState::get(), QDate(2024, 4, 1), &error));
        QFETCH(QString, named);
        QVERIFY2(error.contains(named), qPrintable(error));
    }

    void undecodableInfoFileIsAnError()
    {
        TempDataRoot root;
        // The byte 0x80 does not decode in code page 932, so the whole file is refused even though
        // the characters around it are readable.
        TestFixture::writeBytes(root.file("set/info.ini"), QByteArray("\x82\xa0\x80,0\r\n"));
        // The data year is valid, which leaves info.ini as the only cause of the failure.
        root.write("set/KiokuNendo.ini", {"5"});
        QString error;
        QVERIFY(!StartupConfig::load(SharedState::get(), QDate(2024, 4, 1), &error));
        QVERIFY2(error.contains("info.ini"), qPrintable(error));
    }

    // A settings file that exists but does not decode stops the start-up with its name and line,
    // instead of running as if it were empty (at a farm site every switch would be off).
    void undecodableSettingsFileIsAnError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("site rows") << "SiteProfile.ini";
        QTest::newRow("veterinarian") << "DoctorName.ini";
        QTest::newRow("premium expiry") << "ManryoDay.ini";
        QTest::newRow("member codes") << "CodeHenkan.ini";
    }
    // Each row writes just one of the four files. In the last three rows there are no site rows at
    // all, and load must still refuse the file: the check does not wait until a site makes use of
    // it.
    void undecodableSettingsFileIsAnError()
    {
        QFETCH(QString, name);
        TempDataRoot root;
        writeMinimal(root, {"茨城県,farm1"}, "5");
        root.write("set/DellInfo.ini", {});
        TestFixture::writeBytes(root.file("set/" + name), QByteArray("farm1,茨城県,FarmType\r\nx\x80\r\n"));
        QString error;
        QVERIFY(!StartupConfig::load(SharedState::get(), QDate(2024, 4, 1), &error));
        QVERIFY2(error.contains(name + "（2 行目"), qPrintable(error));
    }

    void badDataYearIsAnError_data()
    {
        QTest::addColumn<QString>("nendo");
        QTest::newRow("empty") << "";
        // The year becomes part of a folder name, as 5 becomes H5. Joined unchecked, this text
        // would lead out of the data root.
        QTest::newRow("path out of the root") << "7\\..\\..\\outside";
        // The file holds the number alone; the H is added when the folder name is built.
        QTest::newRow("letters") << "H7";
        // QChar::isDigit() accepts this character, so a check by Unicode digit class would let it
        // through. Only ASCII digits may pass.
        QTest::newRow("full-width digit") << "７";
    }
    void badDataYearIsAnError()
    {
        QFETCH(QString, nendo);
        TempDataRoot root;
        writeMinimal(root, {"鳥取県,0"}, nendo);
        QString error;
        QVERIFY(!StartupConfig::load(SharedState::get(), QDate(2024, 4, 1), &error));
        QVERIFY2(error.contains("KiokuNendo.ini"), qPrintable(error));
    }

    void dataYearNamesTheChartFolder()
    {
        TempDataRoot root;
        writeMinimal(root, {"鳥取県,0"}, "5");
        root.write("H5/H5_00010001_12_0.sxd", {"x"});
        // Prefix and extension are matched without regard to case, so this file belongs to the
        // list just as the one above does.
        root.write("H5/h5_00010001_03_0.SXD", {"x"});
        root.write("H5/notes.txt", {"x"});
        // The folder name must fit whole: H15 also ends in 5, but its chart may not appear in the
        // list for year 5.
        root.write("H15/H15_00010001_12_0.sxd", {"x"});
        SharedState& s = SharedState::get();
        QString error;
        QVERIFY(StartupConfig::load(s, QDate(2024, 4, 1), &error));
        QCOMPARE(s.KarteNendo, QStringLiteral("5"));
        QVERIFY(s.karteFolder().endsWith("/H5"));
        // The order ignores case too. By character code H sorts before h, which would put the 12
        // ahead of the 03.
        QCOMPARE(s.KarteFileList.names(), (QStringList{"h5_00010001_03_0.SXD", "H5_00010001_12_0.sxd"}));
    }

    // The folder H9 is not created. That is no error: the start succeeds with no charts.
    void missingChartFolderGivesEmptyList()
    {
        TempDataRoot root;
        writeMinimal(root, {"鳥取県,0"}, "9");
        QString error;
        QVERIFY(StartupConfig::load(SharedState::get(), QDate(2024, 4, 1), &error));
        QVERIFY(SharedState::get().KarteFileList.isEmpty());
    }

    void datesFollowTheCalendarYear_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("todayDate");
        QTest::addColumn<QString>("reiwa");
        // The Reiwa year is the calendar year less 2018, here 2024 - 2018 = 6. A year starting in
        // April would still give 5 in January. Month and day are written without leading zeros.
        QTest::newRow("January") << QDate(2024, 1, 5) << "2024/1/5" << "6";
        QTest::newRow("April") << QDate(2023, 4, 1) << "2023/4/1" << "5";
        QTest::newRow("December") << QDate(2019, 12, 31) << "2019/12/31" << "1";
    }

    void datesFollowTheCalendarYear()
    {
        QFETCH(QDate, today);
        TempDataRoot root;
        writeMinimal(root, {"鳥取県,0"}, "5");
        SharedState& s = SharedState::get();
        QString error;
        QVERIFY(StartupConfig::load(s, today, &error));
        QFETCH(QString, todayDate);
        QCOMPARE(s.TodayDate, todayDate);
        QFETCH(QString, reiwa);
        QCOMPARE(s.ReiwaNen, reiwa);
    }

    void sharedValuesOfStartup()
    {
        TempDataRoot root;
        writeMinimal(root, {"鹿児島県,KGDIST"}, "5");
        root.write("set/SiteProfile.ini", {"KGDIST,鹿児島県,ManryoSite,HideTuchibo"});
        SharedState& s = SharedState::get();
        // Init has just cleared the globals, so old values are planted here to prove that load
        // itself sets both fields back.
        s.TakukaraOut = "old";
        s.SeirekiFlag = 1;
        QString error;
        QVERIFY(StartupConfig::load(s, QDate(2024, 4, 1), &error));
        // The word ManryoSite in the site's row turns this flag on.
        QCOMPARE(s.ManryoFlag, 1);
        QCOMPARE(s.SeirekiFlag, 0);
        QCOMPARE(s.TakukaraOut, QString());
        QCOMPARE(s.TwipPerMm, 56.7f);
        QCOMPARE(s.ColorSet.BaseBackColor, QColor(248, 248, 227));
        QCOMPARE(s.ColorSet.DialogBackColor, QColor(221, 239, 221));
        QCOMPARE(s.ColorSet.HoverColor, QColor(255, 0, 0));
        QCOMPARE(s.ColorSet.GridColor, QColor(238, 255, 181));
        // With 51 entries the last index is 50, and its path carries the same number: index and
        // picture number agree, without an offset of one.
        QCOMPARE(s.PictPathTable.size(), 51);
        QCOMPARE(s.PictPathTable.at(50), QStringLiteral("\\Nolvari\\pict\\pict_50.bmp"));
        QCOMPARE(s.Pict2PathTable.size(), 71);
        QCOMPARE(s.Pict2PathTable.at(7), QStringLiteral("\\Nolvari\\pict\\pict2_7.bmp"));
    }

    void tottoriRowIsChosenByTheVeterinarian()
    {
        TempDataRoot root;
        writeMinimal(root, {"鳥取県,0"}, "5");
        // Two rows fit this prefecture. The key 0 from info.ini would fit the second, but the name
        // in DoctorName.ini begins with the key of the first, and that row must be taken.
        root.write("set/SiteProfile.ini", {"佐藤,鳥取県,LatestOutcome", "0,鳥取県,ManryoSite"});
        root.write("set/DoctorName.ini", {"佐藤 誠", "1234"});
        SharedState& s = SharedState::get();
        QString error;
        QVERIFY(StartupConfig::load(s, QDate(2024, 4, 1), &error));
        QCOMPARE(s.Site.key, QStringLiteral("佐藤"));
        // A 1 here would mean that the row with key 0 had been applied.
        QCOMPARE(s.ManryoFlag, 0);
    }

    void farmSiteLoadsDellInfoList()
    {
        TempDataRoot root;
        writeMinimal(root, {"茨城県,IBF1A"}, "5");
        root.write("set/SiteProfile.ini", {"IBF1A,茨城県,FarmType"});
        root.write("set/DellInfo.ini", {"H5_1_2_0,H5.4.1[死亡]", "H5_1_3_0,H5.5.2 [出荷]"});
        SharedState& s = SharedState::get();
        QString error;
        QVERIFY(StartupConfig::load(s, QDate(2024, 4, 1), &error));
        // The loaded list gets an empty element after the last line. DellInfoSetProc puts new
        // entries in front of that element, so both sides rely on it. The blank before the bracket
        // in the second line is kept.
        QCOMPARE(s.DellInfoList, (QStringList{"H5_1_2_0,H5.4.1[死亡]", "H5_1_3_0,H5.5.2 [出荷]", ""}));
        QCOMPARE(s.IbaragiOption1Kioku, 1);
    }

    // A farm site ships without a list of dead and shipped animals: it starts with an empty
    // list. A list that does not decode stops the start with its name.
    void farmSiteDellInfoFile_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("starts");
        QTest::newRow("missing") << false << QByteArray() << true;
        QTest::newRow("empty") << true << QByteArray() << true;
        QTest::newRow("undecodable") << true << QByteArray("H5_1_2_0,H5.4.1\x80\r\n") << false;
    }
    void farmSiteDellInfoFile()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, starts);
        TempDataRoot root;
        writeMinimal(root, {"茨城県,IBF1A"}, "5");
        root.write("set/SiteProfile.ini", {"IBF1A,茨城県,FarmType"});
        // Without this write the file is absent, which is a different case from a file of zero
        // bytes, though both must start.
        if (present)
            TestFixture::writeBytes(root.file("set/DellInfo.ini"), bytes);
        SharedState& s = SharedState::get();
        QString error;
        QCOMPARE(StartupConfig::load(s, QDate(2024, 4, 1), &error), starts);
        // A missing file and an empty one give the same list: one empty string, not a list without
        // elements.
        if (starts)
            QCOMPARE(s.DellInfoList, QStringList{QString()});
        else
            QVERIFY2(error.contains("DellInfo.ini"), qPrintable(error));
    }
};

NOLVARI_TEST(StartupConfigTest)
#include "StartupConfigTest.moc"
