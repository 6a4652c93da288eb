#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/NewInputModel.h"
#include "core/common/SharedState.h"
#include "core/registers/KotaiTouroku.h"

#include <QtTest>

namespace {

// The chart of KarteFixture::editorChart with the old header lines and the blocks.
QString writeOldChart(const TempDataRoot& root, bool registerLayout, const QList<QStringList>& blocks)
{
    const QString path = KarteFixture::writeEditorChart(root, blocks);
    QStringList lines = TestFixture::readCp932(path);
    lines[0] = KarteFixture::oldNoukaLine();
    lines[1] = KarteFixture::oldKotaiLine(registerLayout);
    return TestFixture::writeCp932(path, lines);
}

// The bytes of the file up to the end of its second line.
QByteArray headerBytes(const QString& path)
{
    const QByteArray bytes = TestFixture::readBytes(path);
    return bytes.left(bytes.indexOf('\n', bytes.indexOf('\n') + 1) + 1);
}

// The two layouts of the animal line, as a table's rows.
void layouts()
{
    QTest::addColumn<bool>("registerLayout");
    QTest::newRow("new-chart dialog's animal line") << false;
    QTest::newRow("animal register's animal line") << true;
}

const QList<QStringList> twoEpisodes = {KarteFixture::block("乳房炎", "7.5.1", "食欲不振"),
                                        KarteFixture::block("肺炎", "7.6.1", "咳")};

} // namespace

// Charts whose header lines an older writer stored with "’" or "'" inside a value (the old animal
// register let "’" through, its bulk registration checked neither): every reader takes them for
// separators, so the lines hold more fields than their layout. Such a chart is no damage: its
// farmer is the register's of its file's code, its animal line is read from both ends, it opens,
// its episodes are read, added and saved with the header lines kept byte for byte, and the animal
// register's save writes the lines anew from the registers.
class KarteOldHeaderTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // The farmer is the register's of the file's code, the address too; the animal's values are
    // read from both ends, the chart's name and the start of cover at their places, and the coat
    // colour and the features, which two separators split into three pieces, are not told apart.
    void readFromBothEnds_data() { layouts(); }
    void readFromBothEnds()
    {
        QFETCH(bool, registerLayout);
        TempDataRoot root;
        const QString path = writeOldChart(root, registerLayout, twoEpisodes);
        root.write("set/NameCode.ini", {"東谷,山本 一郎,00010001,鳥取県中央市東谷1-2,や,101,東谷出張所,01,12-3,,"});
        const KarteScan scan = KarteScan::read(path);
        QVERIFY2(scan.ok(), qPrintable(scan.errorText));
        QCOMPARE(scan.blockCount(), 2);
        QCOMPARE(scan.findEpisode("肺炎", "7.6.1"), 1);
        const KarteNoukaHantei farmer = scan.noukaHantei(KarteNoukaCheck());
        QCOMPARE(farmer.outcome, KarteNoukaHantei::Outcome::Shifted);
        QCOMPARE((QStringList{farmer.nouka.NoukaTiku, farmer.nouka.NoukaName, farmer.nouka.NoukaCode,
                              farmer.nouka.NoukaJyusyo}),
                 (QStringList{"東谷", "山本 一郎", "00010001", "鳥取県中央市東谷1-2"}));
        const KarteKotaiHantei animal = scan.kotaiHantei(KarteKotaiCheck(QString(), QStringList()));
        QCOMPARE(animal.outcome, KarteKotaiHantei::Outcome::Shifted);
        const KarteKotaiRecord kotai = animal.kotai();
        QCOMPARE((QStringList{kotai.Syurui, kotai.BirthDay, kotai.Seibetu, kotai.Meigou, kotai.Kyosai, kotai.Mimiban,
                              kotai.Keiro, kotai.Tokutyo, kotai.KarteName, kotai.SekininDay}),
                 (QStringList{"成乳牛", "H28.4.12", "雌", "はなこ:1234567890", "包", "1234", "", "", "H7_00010001_1234_0",
                              registerLayout ? "R7.4.1" : ""}));
        QCOMPARE(animal.notToldValues(), QStringLiteral("毛色・特徴「黒'白'右’耳欠」"));
        QVERIFY(animal.tells({1, 4, 5, 6, 8, 10}));
        QVERIFY(!animal.tells({11}));

        const KarteFile file = KarteFile::read(path);
        QVERIFY2(file.ok(), qPrintable(file.errorText));
        QCOMPARE(file.episodeAt(file.findEpisode("肺炎", "7.6.1")).sinsatu(0).Gensyo, QStringLiteral("咳"));
    }

    // Replacing, appending and dropping an episode leave both header lines as they were stored:
    // a "’" made "'" would turn the misreading into a stored shift.
    void episodeSavesKeepTheHeaderBytes_data()
    {
        QTest::addColumn<bool>("registerLayout");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("blocks");
        for (const bool registerLayout : {false, true}) {
            const char* layout = registerLayout ? "register" : "new chart";
            QTest::addRow("%s, replaced", layout) << registerLayout << int(KarteFile::SaveKind::Replace) << 2;
            QTest::addRow("%s, appended", layout) << registerLayout << int(KarteFile::SaveKind::Append) << 3;
            QTest::addRow("%s, dropped", layout) << registerLayout << int(KarteFile::SaveKind::Drop) << 1;
        }
    }
    void episodeSavesKeepTheHeaderBytes()
    {
        QFETCH(bool, registerLayout);
        QFETCH(int, kind);
        QFETCH(int, blocks);
        TempDataRoot root;
        const QString path = writeOldChart(root, registerLayout, twoEpisodes);
        const QByteArray header = headerBytes(path);
        const KarteFile file = KarteFile::read(path);
        QVERIFY2(file.ok(), qPrintable(file.errorText));
        const auto saveKind = KarteFile::SaveKind(kind);
        KarteEpisode episode = saveKind == KarteFile::SaveKind::Append
                                   ? KarteEpisode(KarteBlock::fromLines(KarteFixture::block("下痢", "7.7.1")))
                                   : file.episodeAt(2);
        SinsatuBlock s = episode.sinsatu(0);
        s.Gensyo = QStringLiteral("回復");
        episode.setSinsatu(0, s, false, false);
        QString error;
        const int at = saveKind == KarteFile::SaveKind::Append ? file.lineCount() : 2;
        QVERIFY2(file.save(saveKind, at, episode.block(), &error), qPrintable(error));
        QCOMPARE(headerBytes(path), header);
        const KarteFile after = KarteFile::read(path);
        QVERIFY2(after.ok(), qPrintable(after.errorText));
        QCOMPARE(after.blockCount(), blocks);
        if (saveKind != KarteFile::SaveKind::Drop)
            QCOMPARE(after.episodeAt(at).sinsatu(0).Gensyo, QStringLiteral("回復"));
    }

    // The chart editor opens such a chart for a new episode (新規診察) and for an episode of its
    // history, showing the farmer the register holds under the file's code, and its saves keep
    // the header lines.
    void editorAddsAndSavesEpisodes()
    {
        TempDataRoot root;
        const QString path = writeOldChart(root, true, twoEpisodes);
        root.write("set/NameCode.ini", {"東谷,山本 一郎,00010001,鳥取県中央市東谷1-2,や,101,東谷出張所,01,12-3,,"});
        const QByteArray header = headerBytes(path);
        SharedState::get().KarteOpenMode = 0;
        SharedState::get().Hand.BunruiOut = 0;
        {
            NewInputModel model;
            const NewInputModel::Yomikomi read = model.KarteReadProc();
            QVERIFY2(read.Ok, qPrintable(read.Message));
            QCOMPARE(model.Header.mainGd(0), QStringLiteral("東谷"));
            QCOMPARE(model.Header.mainGd(1), QStringLiteral("山本 一郎"));
            model.Header.setByoName(0, QStringLiteral("卵巣静止"), QStringLiteral("0811"));
            model.Panels.at(0).SinsatuDate = QStringLiteral("7.6.9");
            QString error;
            QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
        }
        QCOMPARE(headerBytes(path), header);
        QCOMPARE(KarteScan::read(path).blockCount(), 3);

        KarteFixture::openExisting("肺炎", "7.6.1");
        NewInputModel model;
        const NewInputModel::Yomikomi read = model.KarteReadProc();
        QVERIFY2(read.Ok, qPrintable(read.Message));
        model.Panels.at(0).Gensyo = QStringLiteral("咳が止まった");
        QString error;
        QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
        QCOMPARE(headerBytes(path), header);
        const KarteFile after = KarteFile::read(path);
        QCOMPARE(after.episodeAt(after.findEpisode("肺炎", "7.6.1")).sinsatu(0).Gensyo, QStringLiteral("咳が止まった"));
    }

    // The animal page's 登録実行 writes both header lines anew from the farmer and animal registers
    // (the way to mend such a chart), its episodes as they were.
    void registerRewritesTheHeader_data() { layouts(); }
    void registerRewritesTheHeader()
    {
        QFETCH(bool, registerLayout);
        TempDataRoot root;
        const QString path = writeOldChart(root, registerLayout, twoEpisodes);
        const QStringList before = TestFixture::readCp932(path);
        const QString key = QStringLiteral("H7_00010001_1234_0");
        const NoukaInfo farmer{"東谷", "山本 一郎", "00010001", "鳥取県中央市東谷1-2"};
        KotaiTouroku::Input in;
        in.Syurui = "成乳牛";
        in.Seibetu = "雌";
        in.Hoken = "包";
        in.BirthDay = "H28.4.12";
        in.Sekinin = "R7.4.1";
        in.Meigou = "はなこ";
        in.KotaiNo = "1234567890";
        in.Mimi = "1234";
        in.Keiro = "黒白";
        in.Tokutyo = "右耳欠";
        const QStringList row = KotaiTouroku::gridRow(in, key);
        QString error;
        const QString shown = before.at(1);
        QVERIFY2(KotaiTouroku::KarteHeaderSaveProc(root.path() + "/H7", key, farmer, row, &error, &shown),
                 qPrintable(error));
        const QStringList after = TestFixture::readCp932(path);
        QCOMPARE(after.at(0), QStringLiteral("Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1-2'''''''''''"));
        QCOMPARE(after.at(1),
                 QStringLiteral("Main'成乳牛'''H28.4.12'雌'はなこ:1234567890''包''1234'黒白'右耳欠'H7_00010001_1234_0''R7.4.1''"));
        QCOMPARE(after.mid(2), before.mid(2));
        const KarteScan scan = KarteScan::read(path);
        const KarteKotaiHantei animal = scan.kotaiHantei(KarteKotaiCheck(QString(), QStringList()));
        QCOMPARE(animal.outcome, KarteKotaiHantei::Outcome::Here);
        QCOMPARE(animal.kotai().KarteName, key);
        const KarteNoukaHantei written = scan.noukaHantei(KarteNoukaCheck());
        QCOMPARE(written.outcome, KarteNoukaHantei::Outcome::Here);
        QCOMPARE(written.nouka.NoukaCode, QStringLiteral("00010001"));
    }
};

NOLVARI_TEST(KarteOldHeaderTest)
#include "KarteOldHeaderTest.moc"
