#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteCopy.h"
#include "core/chart/KarteFileName.h"
#include "core/chart/NewInputModel.h"
#include "core/common/SharedState.h"
#include "core/postmortem/KenanData.h"
#include "core/postmortem/KenanPrefill.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/shell/KotaiList.h"

#include <QtTest>

namespace {

const QString Key = QStringLiteral("H7_00010001_1234_0");

// The animal line of the register's layout for the chart Key from the values from species to
// features ("'"-separated as stored).
QString animalLine(const QString& values, const QString& base = Key)
{
    return "Main'" + values + "'" + base + "''R6.4.1''";
}

// What a reader shows of the animal: species, birth date, sex, name, ear tag.
using Shown = QStringList;

} // namespace

// Every reader of a chart's animal takes the same answer, the line read from both ends with the
// ear tag of the file's key: the certificates (through the one door every certificate loads its
// episode by), the post-mortem certificate's fill, the chart editor, the copy dialog and the main
// list. Where the line does not tell a value a reader shows, the reader refuses it, naming the
// chart and 登録実行 as the road on (the main list shows it empty and says so).
class KarteKotaiReadersTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void everyReaderTakesTheSameAnimal_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::addColumn<Shown>("shown");         // empty: the line does not tell these values
        QTest::addColumn<bool>("printed");        // whether a certificate prints it
        QTest::addColumn<Shown>("rest");          // coat colour, features, start of cover printed
        const Shown hanako{"成乳牛", "H30.4.1", "雌", "はなこ:1012345678", "1234"};
        const Shown rest{"黒白", "額", "R6.4.1"};
        const QString sound = "成乳牛'''H30.4.1'雌'はなこ:1012345678''包''1234'黒白'額";
        QTest::newRow("sound") << Key + ".sxd" << animalLine(sound) << hanako << true << rest;
        QTest::newRow("upper-case extension") << Key + ".SXD" << animalLine(sound) << hanako << true << rest;
        // A species is the word of its list; a date's separator stands for its ".".
        QTest::newRow("' in the species")
            << Key + ".sxd" << animalLine("成'乳牛'''H31.4.2'雌'はなこ:1012345678''包''1234'黒白'額")
            << Shown{"成乳牛", "H31.4.2", "雌", "はなこ:1012345678", "1234"} << true << rest;
        QTest::newRow("’ in the species")
            << Key + ".sxd" << animalLine("成’乳牛'''H31.4.2'雌'はなこ:1012345678''包''1234'黒白'額")
            << Shown{"成乳牛", "H31.4.2", "雌", "はなこ:1012345678", "1234"} << true << rest;
        // The mark after a sex or an insurance type belongs to it; the ASCII "'" is the field's end.
        QTest::newRow("’ after the sex")
            << Key + ".sxd" << animalLine("成乳牛'''H30.4.1'雌’'はなこ:1012345678''包''1234'黒白'額") << hanako << true
            << rest;
        QTest::newRow("’ after the insurance type")
            << Key + ".sxd" << animalLine("成乳牛'''H30.4.1'雌'はなこ:1012345678''包’''1234'黒白'額") << hanako << true
            << rest;
        QTest::newRow("’ in the birth date")
            << Key + ".sxd" << animalLine("成乳牛'''H30’4.1'雌'はなこ:1012345678''包''1234'黒白'額") << hanako << true
            << rest;
        QTest::newRow("' in the birth date")
            << Key + ".sxd" << animalLine("成乳牛'''H30.4'1'雌'はなこ:1012345678''包''1234'黒白'額") << hanako << true
            << rest;
        // The writer puts only "'" between fields: a "’" is inside the value that held it.
        QTest::newRow("’ in the features")
            << Key + ".sxd" << animalLine("成乳牛'''H30.4.1'雌'はなこ:1012345678''包''1234'黒白'額に’白斑") << hanako
            << true << Shown{"黒白", "額に’白斑", "R6.4.1"};
        QTest::newRow("a shift after the chart's name")
            << Key + ".sxd" << "Main'" + sound + "'" + Key + "'旧'番'R6.4.1''" << hanako << true << rest;
        QTest::newRow("’ in the start of cover")
            << Key + ".sxd" << "Main'" + sound + "'" + Key + "''R6’4.1''" << hanako << true << rest;
        QTest::newRow("’ in the name")
            << Key + ".sxd" << animalLine("成乳牛'''H30.4.1'雌'は’なこ:1012345678''包''1234'黒白'額")
            << Shown{"成乳牛", "H30.4.1", "雌", "は’なこ:1012345678", "1234"} << true << rest;
        QTest::newRow("no ear tag") << Key + ".sxd" << animalLine("成乳牛'''H30.4.1'雌'はなこ:1012345678''包'''黒白'額")
                                    << hanako << true << rest;
        QTest::newRow("renamed") << "H7_00010001_1203_0.sxd"
                                 << animalLine("成乳牛'''H30.4.1'雌'はなこ:1012345678''包''1299'黒白'額",
                                               "H7_00010001_1299_0")
                                 << Shown{"成乳牛", "H30.4.1", "雌", "はなこ:1012345678", "1203"} << true << rest;
        QTest::newRow("' in the features, coat colour and features not told")
            << Key + ".sxd" << animalLine("成乳牛'''H30.4.1'雌'はなこ:1012345678''包''1234'黒白'額に'白斑") << hanako
            << false << Shown();
        QTest::newRow("' in the species and the name")
            << Key + ".sxd" << animalLine("成'乳牛'''H30.4.1'雌'は'なこ''包''1234'黒白'額") << Shown() << false
            << Shown();
    }
    void everyReaderTakesTheSameAnimal()
    {
        QFETCH(QString, file);
        QFETCH(QString, line);
        QFETCH(Shown, shown);
        QFETCH(bool, printed);
        QFETCH(Shown, rest);
        TempDataRoot root;
        root.write("set/NameCode.ini", {"東谷,山本 一郎,00010001,鳥取県中央市東谷1-2,や,101,東谷出張所,01,12-3,,"});
        root.write("set/DocAd.ini", {"\"鳥取県中央市本町2-5\",佐藤家畜診療所"});
        for (const char* table : {"BigCode", "MidleCode", "NameCode"})
            root.write(QStringLiteral("code/%1.ini").arg(QLatin1String(table)), {});
        QStringList lines = KarteFixture::chart({KarteFixture::block("肺炎", "7.4.1", "咳")});
        lines[1] = line;
        const QString path = TestFixture::writeCp932(root.file("H7/" + file), lines);
        const auto refusedWithRoad = [&file](const QString& text) {
            QVERIFY2(text.contains(file) && text.contains("「登録実行」"), qPrintable(text));
        };

        const SindansyoEpisode certificate = SindansyoEpisode::load(path, "肺炎", "7.4.1", {});
        if (printed) {
            QVERIFY2(certificate.found(), qPrintable(certificate.errorText));
            const KarteKotaiRecord& k = certificate.kotai;
            QCOMPARE((Shown{k.Syurui, k.BirthDay, k.Seibetu, k.Meigou, k.Mimiban}), shown);
            QCOMPARE((Shown{k.Keiro, k.Tokutyo, k.SekininDay}), rest);
        } else {
            QCOMPARE(certificate.status, SindansyoEpisode::Status::Unreadable);
            refusedWithRoad(certificate.errorText);
        }

        KenanData kenan;
        QString error;
        const bool filled = KenanPrefill::fill(path, "肺炎", "7.4.1", kenan, &error);
        if (shown.isEmpty()) {
            QVERIFY(!filled);
            refusedWithRoad(error);
        } else {
            QVERIFY2(filled, qPrintable(error));
            QCOMPARE((Shown{kenan.K_InpText[3], kenan.K_InpText[4], kenan.K_InpText[5], kenan.K_InpText[6]}),
                     (Shown{shown.at(0), shown.at(2), QString(shown.at(1)).remove('H'), shown.at(4)}));
        }

        SharedState& s = SharedState::get();
        s.KarteNendo = "7";
        s.CurrentKarteFile = file;
        KarteFixture::openExisting("肺炎", "7.4.1");
        NewInputModel editor;
        const NewInputModel::Yomikomi read = editor.KarteReadProc();
        QVERIFY2(read.Ok, qPrintable(read.Message));
        const NewInputHeader& h = editor.Header;
        QCOMPARE((Shown{h.Tikushu, h.BirthDay, h.Seibetu, h.Meigou, h.Mimiban}),
                 (shown.isEmpty() ? Shown{"", "", "", "", "1234"} : shown));
        // The editor refuses at once only where no layout could print the animal.
        if (shown.isEmpty())
            refusedWithRoad(editor.printRefusal());
        else
            QCOMPARE(editor.printRefusal(), QString());

        const QString other = "H7_00010001_5555_0.sxd";
        TestFixture::writeCp932(root.file("H7/" + other), KarteFixture::chart({}));
        const KarteCopy::Kensaku copy =
            KarteCopy::KarteCopyProc({other, "5555", "乳房炎", "7.5.1"}, KarteFileName::parse(file)->Mimiban);
        if (shown.isEmpty()) {
            QCOMPARE(copy.kind, KarteCopy::Kensaku::Refused);
            refusedWithRoad(copy.Message);
        } else {
            QVERIFY2(copy.kind == KarteCopy::Kensaku::Found, qPrintable(copy.Message));
            QCOMPARE((Shown{copy.KotaiGd[1], copy.KotaiGd[3], copy.KotaiGd[2], copy.KotaiGd[0]}), shown.mid(0, 4));
        }

        const KotaiList::Result list = KotaiList::build(root.file("H7"), {file}, "7", "00010001");
        QCOMPARE(list.rows.size(), 1);
        const QStringList row = list.rows.at(0);
        QCOMPARE((Shown{row.at(4), row.at(6), row.at(5), row.at(3), row.at(1)}),
                 (shown.isEmpty() ? Shown{"", "", "", "", "1234"} : shown));
        QCOMPARE(list.notTold.size(), shown.isEmpty() ? 1 : 0);
    }

    // The chart editor tells on opening a chart that every list leaves out as a copy, and a
    // former copy with an episode of its own which episodes the lists count under the original,
    // each with the chart to write into; the original opens without a word.
    void editorTellsACopyOnOpening()
    {
        TempDataRoot root;
        root.write("set/NameCode.ini", {"東谷,山本 一郎,00010001,鳥取県中央市東谷1-2,や,101,東谷出張所,01,12-3,,"});
        const QStringList shared = KarteFixture::block("肺炎", "7.4.1", "咳");
        QStringList lines = KarteFixture::chart({shared});
        lines[1] = animalLine("成乳牛'''H30.4.1'雌'はなこ''包''1234'黒白'額");
        const QString copy = "H7_00010001_9106_0.sxd";
        const QString former = "H7_00010001_9107_0.sxd";   // a copy since given an episode of its own
        TestFixture::writeCp932(root.file("H7/" + Key + ".sxd"), lines);
        TestFixture::writeCp932(root.file("H7/" + copy), lines);
        QStringList formerLines = KarteFixture::chart({shared, KarteFixture::block("乳房炎", "7.4.5", "張り")});
        formerLines[1] = lines.at(1);
        TestFixture::writeCp932(root.file("H7/" + former), formerLines);
        SharedState& s = SharedState::get();
        s.KarteNendo = "7";
        // The chart opened -> what the message starts with and holds (none: no message).
        const QList<std::pair<QString, QStringList>> told{
            {Key + ".sxd", {}},
            {copy, {"カルテ " + copy + " は " + Key + ".sxd の写しです", "診察は元のカルテ " + Key + ".sxd に書いてください。"}},
            {former,
             {"カルテ " + former + " の個体の行は " + Key + ".sxd を指しています。" + former + " の病歴 2 件のうち 1 件は",
              "一覧と集計が " + Key + ".sxd の分として数える病歴: 肺炎（7.4.1）。これらの病歴の診察は " + Key
                  + ".sxd に書いてください。"}},
        };
        for (const auto& [file, parts] : told) {
            s.CurrentKarteFile = file;
            KarteFixture::openExisting("肺炎", "7.4.1");
            NewInputModel editor;
            const NewInputModel::Yomikomi read = editor.KarteReadProc();
            QVERIFY2(read.Ok, qPrintable(read.Message));
            if (parts.isEmpty())
                QCOMPARE(read.Message, QString());
            else
                QVERIFY2(read.Message.startsWith(parts.first()) && read.Message.contains(parts.last()), qPrintable(read.Message));
        }
    }
};

NOLVARI_TEST(KarteKotaiReadersTest)
#include "KarteKotaiReadersTest.moc"
