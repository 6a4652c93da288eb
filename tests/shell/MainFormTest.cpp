/*
 * Drives the main window through its public widgets and click handlers, and checks captions,
 * grids, menu entries, message boxes and shared state. A test first lays out a temporary data
 * folder, then constructs MainForm, which reads the folder while it is being built, so files a
 * start-up check depends on must be written before the form exists. Dialogs are answered by a
 * handler installed in ModalHost, message boxes are collected in MsgBox::log(), and the
 * subFormOpening signal tells which window the form is about to open. The usual path is menu,
 * farmer picker, animal list, history, and then a chart window; a step works on what the one
 * before it left in the form and in SharedState.
 */
#include "Columns.h"
#include "InputMethod.h"
#include "KarteFixture.h"
#include "SetteiSample.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "TextFit.h"
#include "WindowMouse.h"

#include "core/chart/KarteBlock.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"

#include "ui/chart/NewInputForm.h"
#include "ui/codetables/YakkaTourokuForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/shell/LastBunbenForm.h"
#include "ui/shell/MainForm.h"
#include "ui/shell/MainWorkFrame.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using MainSubForm = MainForm::SubForm;

// Site rows hold a key, a prefecture and then options. The options show up in startupVariants():
// FarmType brings entry 12, and ShowExchange with ShowSubmission add 17, 18 and 19. HideTuchibo
// takes away the entry 5 that 鹿児島県 has without a row, while ShowTuchibo gives it to 群馬県. Changing
// an option here changes what those rows expect.
const QStringList mainSites = {
    "佐藤,鳥取県,LatestOutcome",
    "IBF1A,茨城県,ShowExchange,ShowSubmission,FarmType,TitleText=県北支所（入力・印刷）",
    "IBRANCH,茨城県,FarmType,ShowBunruiFrame",
    "IBAUTO,茨城県,FarmType,AutoNouka,AutoNoukaTexts=該当なし:中央ランチ",
    "BUNRUI,三重県,ShowBunruiFrame",
    "KGDIST,鹿児島県,ManryoSite,HideTuchibo",
    "GMBOOK,群馬県,ShowTuchibo",
    "OITAA,大分県,FixedNouka=本院:大分 太郎:00090001",
};

// The first two farmers share one name in different districts with different codes, so a choice
// made by name alone could not tell them apart. The third line's name begins with 中央ランチ, the text
// the IBAUTO site row looks for.
const QStringList registerLines = {
    "東谷,山本 一郎,00010001,東谷1-2,や,101,,01,12-3,,",
    "北浜,山本 一郎,00030001,北浜7,や,103,,03,-,,",
    "本院,中央ランチ 牧場,00040001,本院1,ち,104,,04,-,,",
};

// A small installation: settings, site rows, registers and charts of data year 5.
struct Installation
{
    // Tests declare the Installation before the form, so C++ destroys the form first and the
    // folder's owner last.
    TempDataRoot root;

    // The info argument is the single line of info.ini: the prefecture, a comma, and a site key or
    // 0. It is written as given, so a test can pass quotes and blanks too.
    explicit Installation(const QString& info)
    {
        root.write("set/info.ini", {info});
        // This year goes with the H5 folder and file prefix that chart() uses; change both
        // together.
        root.write("set/KiokuNendo.ini", {"5"});
        root.write("set/SiteProfile.ini", mainSites);
        root.write("set/DoctorName.ini", {"佐藤 誠", "1234"});
        root.write("set/DellInfo.ini", {});
        root.write("set/TikuName.ini", {"東谷", "北浜", "本院"});
        root.write("set/NameCode.ini", registerLines);
        // These files must exist, though empty, because a missing code file is reported at start
        // and would upset the tests that count messages. An empty drug or distance table is
        // reported only beside a fee table that has fees, and the fee tables below have none.
        for (const char* code : {"YakkaCode", "LenCode", "YakkaCode_Miyazaki", "SinryoCode_Miyazaki"})
            root.write(QStringLiteral("Code/%1.ini").arg(code), {});
        // A fee table as the code register writes it without a fee: its closing lines.
        for (int k = 1; k <= 9; ++k)
            root.write(QStringLiteral("Code/SinryoCode%1.ini").arg(k), {",,,", ",,,", ",,,"});
    }

    // Writes one chart for a farmer code. The farmer record inside holds the fixed district 東谷 and
    // the name "x" whatever the code, so a caption such as 本院 in farmerWithoutPicker() cannot have
    // come from the chart. Without episodes the animal is listed with an empty history.
    void chart(const QString& code, const QString& earTag, const QString& name,
               const QList<KarteFixture::Episode>& episodes = {}) const
    {
        // The name joins year, farmer code, ear tag and a closing 0: code 00010001 with tag 0002
        // gives H5_00010001_0002_0, the name the search tests expect in CurrentKarteFile.
        const QString base = "H5_" + code + "_" + earTag + "_0";
        KarteFixture::write(root.file("H5/" + base + ".sxd"), KarteFixture::nouka("東谷", "x", code),
                            KarteFixture::kotai(earTag, name, base), episodes);
    }
};

// Answers the farmer picker with a district and a name (an empty name: closed without a choice).
void pickFarmer(const QString& tiku, const QString& name)
{
    // The handler captures copies because it runs after this function has returned. It stays
    // installed until another replaces it, so it also meets windows opened later in the test and
    // answers 0 to those that are not the picker.
    ModalHost::setHandler([tiku, name](QDialog& dialog) {
        auto* picker = qobject_cast<YobidasiForm*>(&dialog);
        if (!picker)
            return 0;
        // The district is clicked before the names are looked through, since the same name stands
        // under two districts and the click decides which farmer is meant.
        for (int i = 0; i < picker->TikuList->count(); ++i)
            if (picker->TikuList->item(i)->text() == tiku)
                picker->TikuList_Click(i);
        // The count is read again on each turn, after the district click. A name that matches no
        // entry, such as the empty one, clicks nothing here.
        for (int i = 0; i < picker->NameList->count(); ++i)
            if (picker->NameList->item(i)->text() == name)
                picker->NameList_Click(i);
        // The button is pressed whether or not a name was found; without a name this is how the
        // picker closes with no farmer chosen.
        picker->CmdGd->click();
        return 1;
    });
}

// Chart input with the picker answered by 東谷's 山本 一郎.
void listFarmer(MainForm& form)
{
    // This replaces whatever dialog handler was set before, so a test that needs its own handler
    // must install it after calling listFarmer().
    pickFarmer("東谷", "山本 一郎");
    form.CmdGd_Click(6);
}

QList<MainSubForm> openedForms(const QSignalSpy& spy)
{
    // The window is the signal's first argument; the list keeps the order of emission, so
    // comparing it whole also catches a window announced twice or one too many.
    QList<MainSubForm> out;
    for (const QList<QVariant>& args : spy)
        out.append(args.at(0).value<MainSubForm>());
    return out;
}

// Builds an episode with up to two diseases. An empty tenkiDate with the outcome 未 stands for a
// case still open.
KarteFixture::Episode mainEpisode(const QString& byoName, const QString& syosin, const QString& tenkiDate,
                              const QString& tenki, const QString& date2 = QString())
{
    // The first examination date fills two fields of the name record. With date2 the second
    // disease is closed as 治癒 on that day: "5.3.10" and "5.4.2" give an episode whose two diseases
    // end on different days, which is what tells a site showing the later outcome from one showing
    // the first. Without date2 both fields of the second record stay empty.
    return {KarteFixture::nameRecord(byoName, syosin, syosin, tenkiDate, tenki, "2", "へい病", "5･3"),
            KarteFixture::dataRecord(date2, date2.isEmpty() ? QString() : QStringLiteral("治癒"))};
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data is not a
// test: it fills the table for the slot named before that ending, which then runs once for each
// row.
class MainFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. Checks such as
    // a log of exactly one message count from zero and rely on it.
    void init() { TestFixture::resetGlobals(); }

    void startupVariants_data()
    {
        // visibleItems and visibleBoxes name what must be seen; the test also demands that the
        // entries and boxes it looks at but does not find in these lists are hidden. An empty list
        // is therefore a real expectation, not a skipped check.
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("item6");
        QTest::addColumn<QList<int>>("visibleItems");
        QTest::addColumn<QStringList>("visibleBoxes");
        QTest::addColumn<QString>("heading1");
        QTest::addColumn<QString>("heading3");
        QTest::addColumn<QString>("siteTitle");
        const QString card = "カルテ入力", farm = "診断書・治療簿入力";
        const QString earTag = "耳標番号", kotaiNo = "個体番号", name = "名号", nameNo = "名号:個体番号";
        QTest::newRow("鳥取") << "鳥取県,0" << card << QList<int>{} << QStringList{"KenanCh"} << earTag << nameNo << "";
        QTest::newRow("茨城 farm branch") << "茨城県,IBF1A" << farm << QList<int>{12, 17, 18, 19}
                                          << QStringList{"MeigouCh"} << earTag << nameNo << "県北支所（入力・印刷）";
        // This row has FarmType without the exchange and submission options, so of the four extra
        // entries just 12 remains, while ShowBunruiFrame adds the class filter box.
        QTest::newRow("茨城 ranch") << "茨城県,IBRANCH" << farm << QList<int>{12}
                                    << QStringList{"MeigouCh", "BunruiFrame"} << earTag << nameNo << "";
        // With no matching site row the caption and boxes fall back to the ordinary ones, but
        // heading 3 still follows the prefecture.
        QTest::newRow("茨城 without row") << "茨城県,NONE" << card << QList<int>{} << QStringList{} << earTag
                                          << nameNo << "";
        // The blank inside the quotes is part of the value, so the prefecture no longer equals
        // 茨城県. Both the site row and the prefecture's heading drop out, and heading 3 becomes
        // plain 名号.
        QTest::newRow("茨城 with a blank") << "\"茨城県 \",IBF1A" << card << QList<int>{} << QStringList{}
                                           << earTag << name << "";
        QTest::newRow("鹿児島") << "鹿児島県,0" << card << QList<int>{5} << QStringList{} << kotaiNo << name << "";
        // Same prefecture as the row before, but HideTuchibo takes entry 5 away again.
        QTest::newRow("鹿児島 district site") << "鹿児島県,KGDIST" << card << QList<int>{} << QStringList{}
                                              << kotaiNo << name << "";
        QTest::newRow("群馬 with the notification book") << "群馬県,GMBOOK" << card << QList<int>{5}
                                                         << QStringList{} << earTag << name << "";
        QTest::newRow("宮崎") << "宮崎県,0" << card << QList<int>{14} << QStringList{} << earTag << nameNo << "";
        QTest::newRow("大分") << "大分県,OITAA" << card << QList<int>{} << QStringList{} << earTag << name << "";
        QTest::newRow("三重 with class filter") << "三重県,BUNRUI" << card << QList<int>{}
                                                << QStringList{"BunruiFrame"} << earTag << nameNo << "";
        QTest::newRow("沖縄") << "沖縄県,0" << card << QList<int>{} << QStringList{} << earTag << name << "";
        // A prefecture without rules of its own must still start, with the default captions and no
        // extra entry.
        QTest::newRow("unknown prefecture") << "東京都,0" << card << QList<int>{} << QStringList{} << earTag
                                            << name << "";
    }

    void startupVariants()
    {
        QFETCH(QString, info);
        QFETCH(QString, item6);
        QFETCH(QList<int>, visibleItems);
        QFETCH(QStringList, visibleBoxes);
        QFETCH(QString, heading1);
        QFETCH(QString, heading3);
        QFETCH(QString, siteTitle);
        // The folder has to be complete before the next line, because the form reads it in its
        // constructor.
        Installation inst(info);
        MainForm form;
        QVERIFY(form.loadOk());
        QCOMPARE(form.CmdGd(6)->text(), item6);
        // The form is not shown in this test, so isVisible() would be false for everything;
        // isHidden() tells whether the entry itself was hidden. It must differ from "expected
        // visible", which checks both directions at once.
        for (int index : {5, 12, 14, 17, 18, 19})
            QVERIFY2(form.CmdGd(index)->isHidden() != visibleItems.contains(index), qPrintable(QString::number(index)));
        const QList<QPair<QString, QWidget*>> boxes = {
            {"KenanCh", form.KenanCh}, {"MeigouCh", form.MeigouCh}, {"BunruiFrame", form.BunruiFrame}};
        for (const auto& [boxName, box] : boxes)
            QVERIFY2(box->isHidden() != visibleBoxes.contains(boxName), qPrintable(boxName));
        QCOMPARE(form.KotaiGrid->textMatrix(0, 1), heading1);
        QCOMPARE(form.KotaiGrid->textMatrix(0, 3), heading3);
        // The title takes the first field of info.ini without its quotes but with its blanks: "茨城県
        // " keeps the blank before the closing bracket.
        QCOMPARE(form.MainTitleGd[0]->text(), "Nolvari 【" + info.section(',', 0, 0).remove('"') + "】");
        QCOMPARE(form.MainTitleGd[2]->text(), siteTitle);
        // These four are hidden in each variant of the table, whatever its prefecture or site
        // options; their handlers can still be called directly, as lastBunbenForm() does with 21.
        for (int never : {10, 11, 16, 21})
            QVERIFY(form.CmdGd(never)->isHidden());
    }

    void missingInfoFileStopsTheLoad()
    {
        // No Installation here: the folder holds no info.ini. The form is still constructed, and
        // loadOk() is the way to learn that loading stopped. One message means that it did not go
        // on to report the other missing files.
        TempDataRoot root;
        MainForm form;
        QVERIFY(!form.loadOk());
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY(MsgBox::log().at(0).text.contains("info.ini"));
    }

    // Missing code files do not stop the start-up: one message lists them all, and their tables
    // stay empty.
    void missingCodeFilesAreListedAtStartup()
    {
        Installation inst("鳥取県,0");
        // Two files of different kinds are removed, so that one message naming both proves that
        // they are gathered before being told. SinryoCode4.ini still exists and must not be named.
        QFile::remove(inst.root.file("Code/SinryoCode3.ini"));
        QFile::remove(inst.root.file("Code/LenCode.ini"));
        MainForm form;
        QVERIFY(form.loadOk());
        QCOMPARE(MsgBox::log().size(), 1);
        const QString text = MsgBox::log().first().text;
        QVERIFY2(text.contains("SinryoCode3.ini") && text.contains("LenCode.ini") && !text.contains("SinryoCode4.ini"),
                 qPrintable(text));
        // A table read from a missing file is not an empty list but holds one empty string, the
        // same closing entry that titleLabels() finds after real lines.
        QCOMPARE(SharedState::get().Tables.LenCodeTable, QStringList{QString()});
    }

    // A file read at start that a power cut emptied or cut inside a line (the farmer register
    // beside the year's charts, the print calibration, which always holds lines, a fee table cut
    // in its last line) is named at start by its place in the data folder, with the road back (the
    // drive's copy, or for a code table another copy or the code register), in one message, and
    // the program goes on. A register emptied where nothing shows it held lines is no damage.
    // Every other file the program reads whose damage its format tells is in the table below, cut
    // inside its last line and emptied.
    void damagedFilesAreNamedAtStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        // Says whether the year has a chart. An empty farmer register counts as damage only beside
        // one, which is why the emptied register appears once with a chart and once without.
        QTest::addColumn<bool>("chart");
        QTest::addColumn<QString>("told");   // the file's line of the message; empty: no message
        // A part of the advice is enough, as the test looks for it inside the message's fourth
        // line.
        QTest::addColumn<QString>("road");
        const QString fromDrive = "取り戻すには、このプログラムを終了してから、ドライブの BackUp フォルダにある同じ名前のファイル";
        // Cuts are made on the encoded bytes, not on the text, because the file on disk is CP932,
        // where a kanji takes two bytes.
        const QByteArray lines = TestFixture::cp932Bytes(registerLines);
        QTest::newRow("farmer register emptied") << "set/NameCode.ini" << QByteArray() << true
                                                 << "set/NameCode.ini（0 バイトです（この年度のカルテがあるのに、農家の行がありません））"
                                                 << fromDrive;
        QTest::newRow("farmer register cut inside a line")
            << "set/NameCode.ini" << lines.left(lines.size() - 5) << false
            << "set/NameCode.ini（最後の行（3 行目）が途中で切れています（行の終わりがありません））" << fromDrive;
        QTest::newRow("farmer register emptied, no chart") << "set/NameCode.ini" << QByteArray() << false << "" << "";
        QTest::newRow("print calibration emptied") << "set/PrintSet.ini" << QByteArray() << false
                                                   << "set/PrintSet.ini（0 バイトです（このファイルには、いつも行があります））"
                                                   << fromDrive;
        // The first two lines are whole; the third closing line lacks its last comma and its line
        // end.
        QTest::newRow("fee table cut") << "Code/SinryoCode3.ini" << QByteArray("x,10,10,\r\n,,,\r\n,,") << false
                                       << "Code/SinryoCode3.ini（最後の行（3 行目）が途中で切れています（行の終わりがありません））"
                                       << "Code フォルダの薬価・診療費の表は、カルテのバックアップでドライブの BackUp フォルダに";

        // file, its sound lines, why it is damaged when emptied (empty: an empty file is sound), the road.
        const QString codeRoad = "Code フォルダの薬価・診療費の表は、カルテのバックアップでドライブの BackUp フォルダに";
        const QString diseaseRoad = "Code フォルダの病名の表（BigCode.ini、MidleCode.ini、NameCode.ini）はバックアップに";
        const QString always = "このファイルには、いつも行があります";
        // The emptied text is the reason quoted in the message. Where it is empty, an emptied file
        // is accepted without a message. The drug and distance tables give as their reason that
        // the fee table has lines, which holds because the test writes a fee into SinryoCode2.ini.
        const struct
        {
            const char* file;
            QStringList lines;
            QString emptied;
            QString road;
        } files[] = {
            {"set/SiteProfile.ini", mainSites, "", fromDrive},
            {"set/ManryoDay.ini", {"東谷,山本 一郎,R7.3.31", "北浜,山本 一郎,R8.3.31"}, "", fromDrive},
            {"Code/BigCode.ini", {"1,循環器病", "3,呼吸器病"}, always, diseaseRoad},
            {"Code/MidleCode.ini", {"1,1_3,心臓の疾患", "1,4_6,血管の疾患"}, always, diseaseRoad},
            {"Code/NameCode.ini", {"1,1,1,心内膜炎", "1,2,0,心膜炎"}, always, diseaseRoad},
            {"Code/SinryoCode1.ini", {"診断書,100,100,", ",,,", ",,,", ",,,"}, always, codeRoad},
            {"Code/SinryoCode9.ini", {"内用,10,10,", ",,,", ",,,", ",,,"}, always, codeRoad},
            {"Code/YakkaCode.ini", {"内散'ビタミン剤'100g'*'120''1'g"}, "診療費の表には行があるのに、この表には行がありません", codeRoad},
            {"Code/LenCode.ini", {"1'0'2'300'"}, "診療費の表には行があるのに、この表には行がありません", codeRoad},
        };
        for (const auto& f : files) {
            // The sound file in full; both damaged shapes are measured against it.
            const QByteArray sound = TestFixture::cp932Bytes(f.lines);
            // Cut after the first character of its last line, where a file a person writes lacks
            // the fields its reader needs too.
            const QByteArray head = TestFixture::cp932Bytes({f.lines.last().left(1)});
            const QByteArray lastLine = TestFixture::cp932Bytes({f.lines.last()});
            QTest::addRow("%s cut inside a line", f.file)
                << f.file << sound.left(sound.size() - lastLine.size() + head.size() - 2) << false
                << QStringLiteral("%1（最後の行（%2 行目）が途中で切れています（行の終わりがありません））").arg(f.file).arg(f.lines.size())
                << f.road;
            // The same file with no byte left. The expected message and its advice are both blank
            // where an empty file is sound, and the test then demands silence.
            QTest::addRow("%s emptied", f.file)
                << f.file << QByteArray() << false
                << (f.emptied.isEmpty() ? QString() : QStringLiteral("%1（0 バイトです（%2））").arg(f.file, f.emptied))
                << (f.emptied.isEmpty() ? QString() : f.road);
        }
        // The files the windows keep: a list the person can empty, or one that only the drive's
        // copy tells held lines, is no damage at start when emptied.
        for (const SetteiSample& f : SetteiSample::windowFiles()) {
            // Here the sample itself says how many bytes to drop and whether the cut can be
            // noticed, as that depends on the shape of the file's lines.
            const QByteArray sound = TestFixture::cp932Bytes(f.lines);
            // A list of one value a line cannot tell a cut in its last value at the start.
            QTest::addRow("%s cut inside a line", qPrintable(f.file))
                << f.file << sound.left(sound.size() - f.cut) << false
                << (f.cutTold ? QStringLiteral("%1（最後の行（%2 行目）が途中で切れています（行の終わりがありません））")
                                    .arg(f.file)
                                    .arg(f.lines.size())
                              : QString())
                << (f.cutTold ? fromDrive : QString());
            // Of the files kept by the windows, just those marked Always are reported when
            // emptied; for the others an empty file is a possible state.
            const bool holds = f.empty == SetteiSample::Empty::Always;
            QTest::addRow("%s emptied", qPrintable(f.file))
                << f.file << QByteArray() << false
                << (holds ? QStringLiteral("%1（0 バイトです（%2））").arg(f.file, always) : QString())
                << (holds ? fromDrive : QString());
        }
    }
    void damagedFilesAreNamedAtStart()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, chart);
        QFETCH(QString, told);
        QFETCH(QString, road);
        Installation inst("鳥取県,0");
        // The chart makes the year non-empty and so turns an empty farmer register into damage.
        if (chart)
            inst.chart("00010001", "1234", "はな");
        // A fee, and the drug and distance tables that price beside it.
        inst.root.write("Code/SinryoCode2.ini", {"処置料,10,10,", ",,,", ",,,", ",,,"});
        inst.root.write("Code/YakkaCode.ini", {"内散'整腸剤'500g'*'3''1'g"});
        inst.root.write("Code/LenCode.ini", {"1'0'2'300'"});
        // Written last, because the damaged file may be one that the lines above or the
        // Installation have just written sound, such as Code/LenCode.ini. It must also come before
        // the form, which reads it at start.
        TestFixture::writeBytes(inst.root.file(file), bytes);
        MainForm form;
        QVERIFY(form.loadOk());
        // A row without an expected line demands no message at all, not merely one without this
        // file.
        if (told.isEmpty()) {
            QCOMPARE(MsgBox::log().size(), 0);
            return;
        }
        QCOMPARE(MsgBox::log().size(), 1);
        // The message is checked by position: heading, the damaged file's line, a blank line, then
        // the advice. With a single damaged file the blank line must be the third, so a second
        // file named by mistake fails the test.
        const QStringList text = MsgBox::log().first().text.split('\n');
        QCOMPARE(text.at(0), QStringLiteral("次のファイルが壊れています（停電などで、途中で切れたか空になったと思われます）。"
                                            "このまま、読めるところだけを使って続けます。"));
        QCOMPARE(text.at(1), told);
        QVERIFY2(text.size() >= 4 && text.at(2).isEmpty() && text.at(3).contains(road), qPrintable(text.join('\n')));
    }

    // The files the windows keep, in every shape their windows write them (an empty candidate,
    // an empty thickness box, a list with no entry left), start without a word.
    void keptFilesAsWrittenStartSilently()
    {
        Installation inst("鳥取県,0");
        // The regular shapes are written first; the three lines below then put the unusual ones in
        // place, replacing a sample of the same name if there is one.
        for (const SetteiSample& f : SetteiSample::windowFiles())
            inst.root.write(f.file, f.lines);
        // One empty line, which is not the same as a file without lines.
        inst.root.write("set/OCRWidth.ini", {""});
        inst.root.write("set/Keiro.ini", {"黒", ""});
        // No lines at all: this list may be empty, so the start must not take it for one lost in a
        // power cut.
        inst.root.write("set/Tokutyo.ini", {});
        MainForm form;
        QVERIFY(form.loadOk());
        // The first message is printed on failure; value(0) gives a blank entry when there is
        // none, so building the text is harmless when the log is empty.
        QVERIFY2(MsgBox::log().isEmpty(), qPrintable(MsgBox::log().value(0).text));
    }

    void gridsAndStates()
    {
        Installation inst("鳥取県,0");
        MainForm form;
        // A new form stands at the menu: frame 2 is open and the frames of the list and the
        // history are closed.
        QCOMPARE(form.state(), MainForm::State::Menu);
        QVERIFY(!form.MainFrame[2]->isHidden());
        QVERIFY(form.MainFrame[0]->isHidden() && form.MainFrame[1]->isHidden());
        // Sizes are given in twips and converted by the same function the form's measures are
        // compared with. The menu is 5000 high; the list doubles that to 10000, as the walk below
        // checks.
        QCOMPARE(form.size(), QSize(TwipGeometry::px(9500), TwipGeometry::px(5000)));
        QVERIFY(form.InfoGd->isHidden());

        FlexGrid* kotai = form.KotaiGrid;
        // One heading row and 5000 numbered rows, so the last row's index and its number agree.
        QCOMPARE(kotai->rows(), 5001);
        QCOMPARE(kotai->cols(), 9);
        QCOMPARE(kotai->textMatrix(5000, 0), QStringLiteral("5000"));
        QCOMPARE(kotai->columnWidth(3), TwipGeometry::px(4050));
        FlexGrid* rireki = form.RirekiGrid;
        // A heading and 35 numbered rows, the least the history has; historyGrowsBeyond35() covers
        // longer charts.
        QCOMPARE(rireki->rows(), 36);
        QCOMPARE(rireki->cols(), 10);
        QCOMPARE(rireki->textMatrix(35, 0), QStringLiteral("35"));
        QCOMPARE(rireki->textMatrix(0, 1), QStringLiteral("病名"));
        // The outcome's date in column 6 and the outcome in column 7 share one heading cell.
        QCOMPARE(rireki->columnSpan(0, 6), 2);
        QCOMPARE(rireki->columnWidth(1), TwipGeometry::px(3250));
    }

    void lastBunbenForm()
    {
        Installation inst("鳥取県,0");
        MainForm form;
        QStringList seen;
        // The texts are copied out inside the handler, the one place where this test gets hold of
        // the dialog. If no LastBunbenForm comes, seen stays empty and the comparison fails.
        ModalHost::setHandler([&seen](QDialog& dialog) {
            auto* last = qobject_cast<LastBunbenForm*>(&dialog);
            if (last)
                seen = {last->windowTitle(), last->TourokuGrid->textMatrix(0, 1),
                        last->TourokuGrid->textMatrix(2, 0), QString::number(last->TourokuGrid->rows())};
            return 0;
        });
        // Entry 21 is hidden on the menu, so the handler is called directly instead of clicking.
        form.CmdGd_Click(21);
        QCOMPARE(seen, (QStringList{"最終分娩日登録", "耳標", "2", "100"}));
    }

    void menuDispatch_data()
    {
        // Each row takes an installation that fits its entry, such as 茨城県 with IBF1A for 12, 17,
        // 18 and 19. An empty list of windows means that the click must pass without announcing
        // one.
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<MainSubForm>>("opened");
        QTest::newRow("3") << "鳥取県,0" << 3 << QList<MainSubForm>{MainSubForm::SyukeiForm};
        QTest::newRow("4") << "鳥取県,0" << 4 << QList<MainSubForm>{MainSubForm::MasterForm};
        QTest::newRow("5") << "鹿児島県,0" << 5 << QList<MainSubForm>{MainSubForm::TuchiboForm};
        QTest::newRow("8") << "鳥取県,0" << 8 << QList<MainSubForm>{MainSubForm::BackUpForm};
        QTest::newRow("12") << "茨城県,IBF1A" << 12 << QList<MainSubForm>{MainSubForm::IbaragiForm};
        QTest::newRow("14") << "宮崎県,0" << 14 << QList<MainSubForm>{MainSubForm::MiyazakiYakkaForm};
        QTest::newRow("17") << "茨城県,IBF1A" << 17 << QList<MainSubForm>{MainSubForm::InportForm};
        QTest::newRow("18") << "茨城県,IBF1A" << 18 << QList<MainSubForm>{MainSubForm::ExportForm};
        QTest::newRow("19") << "茨城県,IBF1A" << 19 << QList<MainSubForm>{MainSubForm::IbaragiSyukeiForm};
        QTest::newRow("20") << "鳥取県,0" << 20 << QList<MainSubForm>{MainSubForm::SinryoKirokuForm};
        // The same entry opens SinryoKirokuForm in 鳥取県; in 沖縄県 it does nothing.
        QTest::newRow("20 in 沖縄") << "沖縄県,0" << 20 << QList<MainSubForm>{};
        QTest::newRow("10") << "鳥取県,0" << 10 << QList<MainSubForm>{};
        QTest::newRow("16") << "鳥取県,0" << 16 << QList<MainSubForm>{};
        // An index past the last entry must be ignored quietly, not reach beyond the menu.
        QTest::newRow("beyond 21") << "鳥取県,0" << 22 << QList<MainSubForm>{};
        QTest::newRow("21") << "鳥取県,0" << 21 << QList<MainSubForm>{MainSubForm::LastBunbenForm};
    }

    void menuDispatch()
    {
        QFETCH(QString, info);
        QFETCH(int, index);
        QFETCH(QList<MainSubForm>, opened);
        Installation inst(info);
        MainForm form;
        QStringList shown;
        // The spy records what the form announces, this handler what really appears as a dialog.
        // The two can differ, which is why both are kept.
        ModalHost::setHandler([&shown](QDialog& dialog) {
            shown.append(dialog.metaObject()->className());
            return 0;
        });
        QSignalSpy spy(&form, &MainForm::subFormOpening);
        form.CmdGd_Click(index);
        QCOMPARE(openedForms(spy), opened);
        // The windows built so far open for real.
        const bool built = opened == QList<MainSubForm>{MainSubForm::MiyazakiYakkaForm}
                           || opened == QList<MainSubForm>{MainSubForm::LastBunbenForm}
                           || opened == QList<MainSubForm>{MainSubForm::MasterForm}
                           || opened == QList<MainSubForm>{MainSubForm::TuchiboForm}
                           || opened == QList<MainSubForm>{MainSubForm::IbaragiSyukeiForm}
                           || opened == QList<MainSubForm>{MainSubForm::SinryoKirokuForm}
                           || opened == QList<MainSubForm>{MainSubForm::SyukeiForm}
                           || opened == QList<MainSubForm>{MainSubForm::BackUpForm}
                           || opened == QList<MainSubForm>{MainSubForm::InportForm}
                           || opened == QList<MainSubForm>{MainSubForm::ExportForm};
        // Of the windows in the table only IbaragiForm is announced without a dialog following,
        // because no animal has been chosen; a message takes its place.
        QCOMPARE(!shown.isEmpty(), built);
        if (opened == QList<MainSubForm>{MainSubForm::SinryoKirokuForm})
            QCOMPARE(shown, QStringList{"SinryoKirokuForm"});
        // Whatever was opened, the form must be back at the menu once the window has closed.
        QCOMPARE(form.state(), MainForm::State::Menu);
        // The treatment book does not open before an animal is chosen.
        const bool noAnimal = opened == QList<MainSubForm>{MainSubForm::IbaragiForm};
        QCOMPARE(MsgBox::log().size(), noAnimal ? 1 : 0);
        if (noAnimal)
            QCOMPARE(MsgBox::log().at(0).text, "治療簿を開く個体を選択してください。");
    }

    void exitAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("OK") << int(MsgBox::Ok) << true;
        QTest::newRow("Cancel") << int(MsgBox::Cancel) << false;
    }

    void exitAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        Installation inst("鳥取県,0");
        MainForm form;
        // A window that was not shown has isVisible() false from the outset, and the OK row would
        // then pass without anything having closed.
        form.show();
        // The responder must be set before the click, since the question is asked and answered
        // inside CmdGd_Click().
        MsgBox::setResponder([answer](const MsgBox::Call&) { return MsgBox::Answer(answer); });
        form.CmdGd_Click(2);
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().at(0).text, QStringLiteral("終了してよろしいですか？"));
        QCOMPARE(MsgBox::log().at(0).title, QStringLiteral("確認"));
        QCOMPARE(MsgBox::log().at(0).buttons, MsgBox::OkCancel);
        QCOMPARE(form.isVisible(), !closed);
    }

    void walkMenuPickerAnimalHistory()
    {
        TempDataRoot root;
        // The root is moved to a copy of the sample inside the temporary folder, so this test runs
        // on the sample's own settings and register and writes its charts into the copy.
        DataPath::setRoot(TestFixture::copySample(root.path()));
        // The walk's own charts, whatever charts the sample carries.
        QDir(root.path() + "/Nolvari/H7").removeRecursively();
        // Does what Installation::chart() does, but for year 7 and with a real district and name
        // in the farmer record.
        const auto chart = [&](const QString& code, const QString& earTag, const QString& name,
                               const QList<KarteFixture::Episode>& episodes) {
            const QString base = "H7_" + code + "_" + earTag + "_0";
            KarteFixture::write(root.path() + "/Nolvari/H7/" + base + ".sxd",
                                KarteFixture::nouka("北浜", "山本 一郎", code), KarteFixture::kotai(earTag, name, base),
                                episodes);
        };
        // The first episode's diseases end on 7.3.10 and 7.4.2; the second episode is still open.
        // The checks on rows 1 and 2 of the history below read these values.
        chart("00030001", "0042", "みどり:1001", {mainEpisode("乳房炎", "7.3.1", "7.3.10", "治癒", "7.4.2"),
                                                  mainEpisode("肺炎", "7.5.1", "", "未")});
        chart("00030001", "0007", "あかね:1002", {});
        // Differs from the other charts in the farmer code while its record carries the same
        // district and name, so it must stay out of the list by its code.
        chart("00010001", "0099", "東谷の牛:1003", {});
        MainForm form;
        QVERIFY(form.loadOk());
        QCOMPARE(form.MainTitleGd[0]->text(), QStringLiteral("Nolvari 【鳥取県】"));

        pickFarmer("北浜", "山本 一郎");
        form.CmdGd_Click(6);
        QCOMPARE(form.state(), MainForm::State::List);
        QCOMPARE(form.size(), QSize(TwipGeometry::px(9500), TwipGeometry::px(10000)));
        QCOMPARE(form.NameHyojiGd[0]->text(), QStringLiteral("北浜  山本 一郎  00030001"));
        // The charts were written with 0042 first; the list has to come out ordered, without the
        // other farmer's 0099. Row 2 is therefore 0042, the row clicked next.
        QCOMPARE(column(form.KotaiGrid, 1), (QStringList{"0007", "0042"}));
        QCOMPARE(column(form.KotaiGrid, 0), (QStringList{"1", "2"}));

        form.KotaiGrid_Click(2, 3);
        QCOMPARE(form.state(), MainForm::State::Rireki);
        QCOMPARE(SharedState::get().CurrentKarteFile, QStringLiteral("H7_00030001_0042_0.sxd"));
        QCOMPARE(form.NameHyojiGd[1]->text(), QStringLiteral("0042  みどり:1001"));
        QCOMPARE(form.RirekiGrid->textMatrix(1, 1), QStringLiteral("乳房炎"));
        // The sample veterinarian's site shows the later outcome of the two diseases.
        QCOMPARE(form.RirekiGrid->textMatrix(1, 6), QStringLiteral("7.4.2"));
        QCOMPARE(form.RirekiGrid->textMatrix(2, 1), QStringLiteral("肺炎"));
        // The open outcome 未 is shown as a blank, not as its character.
        QCOMPARE(form.RirekiGrid->textMatrix(2, 7), QString());
        QCOMPARE(form.RirekiGrid->textMatrix(3, 1), QString());

        QSignalSpy spy(&form, &MainForm::subFormOpening);
        // Set to 1 beforehand, so that the 0 found afterwards proves that opening the episode
        // resets it and is not just the starting value.
        SharedState::get().Hand.KarteHinagataMode = 1;
        // Opens the second episode. The picker's handler is still installed and answers 0 to the
        // chart window, so the call returns at once.
        form.RirekiGrid_Click(2, 4);
        const SharedState& s = SharedState::get();
        QCOMPARE(openedForms(spy), QList<MainSubForm>{MainSubForm::NewInputForm});
        QCOMPARE(s.CurrentEpisode.ByoName, QStringLiteral("肺炎"));
        QCOMPARE(s.CurrentEpisode.SyosinDate, QStringLiteral("7.5.1"));
        QCOMPARE(s.CurrentEpisode.RirekiKarteFile, QStringLiteral("H7_00030001_0042_0.sxd"));
        // 1 stands for an existing episode; openFromHistory() shows that a new examination leaves
        // 0.
        QCOMPARE(s.KarteOpenMode, 1);
        QCOMPARE(s.Hand.KarteHinagataMode, 0);
        // After the chart window the form goes back to the animal list, not to the history it was
        // opened from.
        QCOMPARE(form.state(), MainForm::State::List);
        QCOMPARE(form.GuideGd->text(), QString());

        form.CmdGd_Click(7);
        QCOMPARE(form.state(), MainForm::State::Menu);
        // Leaving the list must also shrink the window to the menu's height again.
        QCOMPARE(form.size(), QSize(TwipGeometry::px(9500), TwipGeometry::px(5000)));
        QVERIFY(MsgBox::log().isEmpty());
    }

    void sampleChartsOpen()
    {
        TempDataRoot root;
        DataPath::setRoot(TestFixture::copySample(root.path()));
        MainForm form;
        listFarmer(form);
        QCOMPARE(form.state(), MainForm::State::List);
        // Column 8 of the animal list holds the chart's file name. Grid row 1 belongs to
        // files.at(0), hence the row - 1 below.
        const QStringList files = column(form.KotaiGrid, 8);
        QVERIFY(!files.isEmpty());
        for (int row = 1; row <= files.size(); ++row) {
            form.KotaiGrid_Click(row, 1);
            QCOMPARE(form.state(), MainForm::State::Rireki);
            QCOMPARE(SharedState::get().CurrentKarteFile, files.at(row - 1));
            // Column 9 of the history carries the file its row came from; it is blank when the
            // chart has no episode.
            const QString first = form.RirekiGrid->textMatrix(1, 9);
            QVERIFY(first.isEmpty() || first == files.at(row - 1));
            // Goes back from the history to the list so that the next row can be clicked.
            form.CmdGd_Click(1);
        }
        QVERIFY2(MsgBox::log().isEmpty(), qPrintable(MsgBox::log().value(0).text));
    }

    void clicksThatDoNothing()
    {
        Installation inst("鳥取県,0");
        inst.chart("00010001", "0001", "はな", {mainEpisode("乳房炎", "5.3.1", "", "未")});
        MainForm form;
        listFarmer(form);
        form.KotaiGrid_Click(1, 2);  // the always empty column
        QCOMPARE(form.state(), MainForm::State::List);
        form.KotaiGrid_Click(1, 1);
        QCOMPARE(form.state(), MainForm::State::Rireki);
        // The spy is made after the history has opened, so it sees just the clicks that should do
        // nothing.
        QSignalSpy spy(&form, &MainForm::subFormOpening);
        form.RirekiGrid_Click(2, 1);  // no kind of care
        form.RirekiGrid_Click(0, 1);  // heading
        QVERIFY(spy.isEmpty());
        QCOMPARE(form.state(), MainForm::State::Rireki);
        QCOMPARE(form.GuideGd->text(), QString());
    }

    void pickerClosedWithoutChoice()
    {
        Installation inst("鳥取県,0");
        inst.chart("00010001", "0001", "はな");
        MainForm form;
        // The empty name leaves the picker without a choice; the form must stay at the menu and
        // not show an empty list.
        pickFarmer("東谷", "");
        form.CmdGd_Click(6);
        QCOMPARE(form.state(), MainForm::State::Menu);
        QVERIFY(form.InfoGd->isHidden());

        listFarmer(form);
        // The second time a farmer is already listed. Closing the picker keeps that list and its
        // caption on the screen.
        pickFarmer("北浜", "");
        form.NormalGd->click();
        QCOMPARE(form.state(), MainForm::State::List);
        QCOMPARE(form.NameHyojiGd[0]->text(), QStringLiteral("東谷  山本 一郎  00010001"));
        QCOMPARE(column(form.KotaiGrid, 1), QStringList{"0001"});
        // The shared farmer is cleared even though the old list stays visible, so the caption must
        // not be taken as proof that a farmer is chosen.
        QVERIFY(!SharedState::get().CurrentNouka.chosen());
    }

    // A farmer name longer than the list's caption leaves it gives way: the district and the code
    // stay whole, nothing reaches [地域・氏名・番号], the whole caption is the tooltip.
    void longFarmerName()
    {
        // The phrase has 21 characters; three times that is 63, cut to 60.
        const QString name = QStringLiteral("有限会社東谷中央大規模酪農肉牛繁殖育成牧場").repeated(3).left(60);
        Installation inst("鳥取県,0");
        // Replaces the whole register with this one farmer, under a code the other tests do not
        // use.
        inst.root.write("set/NameCode.ini", {QStringLiteral("東谷,%1,00010005,東谷1-2,や,,,,,,").arg(name)});
        inst.chart("00010005", "0001", "はな");
        MainForm form;
        // Shown before measuring, as the caption's width and the button's position matter below.
        form.show();
        pickFarmer("東谷", name);
        form.CmdGd_Click(6);
        QCOMPARE(form.state(), MainForm::State::List);
        QLabel* caption = form.NameHyojiGd[0];
        QCOMPARE(caption->toolTip(), QStringLiteral("東谷  %1  00010005").arg(name));
        QVERIFY(caption->text().startsWith(QStringLiteral("東谷  有限会社")));
        // U+2026 is the ellipsis: the name is shortened at its end, and the code follows it whole
        // after two blanks.
        QVERIFY(caption->text().endsWith(QChar(0x2026) + QStringLiteral("  00010005")));
        QVERIFY2(TextFit::fits(caption), qPrintable(TextFit::cut(caption)));
        QVERIFY(caption->geometry().right() < form.NormalGd->geometry().left());
    }

    void farmerWithoutPicker_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("earTags");
        // The site row gives two texts, 該当なし and 中央ランチ. No register line has the first, so the
        // farmer is the one whose name contains the second.
        QTest::newRow("茨城 AutoNouka") << "茨城県,IBAUTO" << "本院  中央ランチ 牧場  00040001"
                                       << QStringList{"9", "10", "B"};
        // Here the site row itself spells out district, name and code; the register holds no line
        // for this farmer.
        QTest::newRow("大分 FixedNouka") << "大分県,OITAA" << "本院  大分 太郎  00090001"
                                        << QStringList{"9", "10", "B"};
    }

    void farmerWithoutPicker()
    {
        QFETCH(QString, info);
        QFETCH(QString, caption);
        QFETCH(QStringList, earTags);
        Installation inst(info);
        // The caption's parts are separated by two blanks, while the name contains a single one.
        // Splitting at two blanks gives district, name and code as parts 0, 1 and 2.
        const QString code = caption.section("  ", 2, 2);
        // The charts are written against the expected order. 9 before 10 shows that tags are
        // compared as numbers, and B comes after both.
        inst.chart(code, "B", "ゆき");
        inst.chart(code, "10", "あや");
        inst.chart(code, "9", "かえで");
        MainForm form;
        bool pickerShown = false;
        // Noting that a dialog appeared is enough: with this kind of site none may be asked for.
        ModalHost::setHandler([&pickerShown](QDialog&) {
            pickerShown = true;
            return 0;
        });
        form.CmdGd_Click(6);
        QVERIFY(!pickerShown);
        QCOMPARE(form.state(), MainForm::State::List);
        QCOMPARE(form.NameHyojiGd[0]->text(), caption);
        QCOMPARE(column(form.KotaiGrid, 1), earTags);
        QCOMPARE(column(form.KotaiGrid, 0), (QStringList{"1", "2", "3"}));
    }

    void autoNoukaWithoutRegisterLine()
    {
        Installation inst("茨城県,IBAUTO");
        // The one remaining farmer matches neither text of the site row, so there is nobody to
        // list; the form must say so and stay at the menu.
        inst.root.write("set/NameCode.ini", {"東谷,山本 一郎,00010001,東谷1-2,や,,,,,,"});
        MainForm form;
        form.CmdGd_Click(6);
        QCOMPARE(form.state(), MainForm::State::Menu);
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().at(0).text, QStringLiteral("地区名・組合員名・組合員コードを登録してください。"));
    }

    void sortByNameOrEarTag()
    {
        Installation inst("茨城県,IBRANCH");
        inst.chart("00010001", "10", "ゆき:1");
        inst.chart("00010001", "9", "あや:2");
        inst.chart("00010001", "11", "かえで:3");
        MainForm form;
        listFarmer(form);
        // In text order "10" and "11" stand before "9".
        QCOMPARE(column(form.KotaiGrid, 1), (QStringList{"10", "11", "9"}));  // chart list order
        // The first click orders by name; the second does not return to the text order seen above
        // but sorts the tags as numbers.
        form.MeigouCh->click();
        QCOMPARE(column(form.KotaiGrid, 3), (QStringList{"あや:2", "かえで:3", "ゆき:1"}));
        form.MeigouCh->click();
        QCOMPARE(column(form.KotaiGrid, 1), (QStringList{"9", "10", "11"}));
        // The row numbers must not travel with the sorted rows.
        QCOMPARE(column(form.KotaiGrid, 0), (QStringList{"1", "2", "3"}));
    }

    void search_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("message");
        // Blanks around the tag are ignored in the search.
        QTest::newRow("ear tag") << "鳥取県,0" << " 0002 " << "H5_00010001_0002_0.sxd" << "";
        QTest::newRow("ear tag missing") << "鳥取県,0" << "0009" << "" << "この耳標番号は登録されていません。";
        // A blank search ends without a message and without leaving the list, unlike a tag that is
        // not found.
        QTest::newRow("blank") << "鳥取県,0" << "   " << "" << "";
        QTest::newRow("茨城 name") << "茨城県,IBRANCH" << "はな" << "H5_00010001_0001_0.sxd" << "";
        // An ear tag that exists is refused here, as this prefecture searches by name; "はな"
        // matches the part of はな:1 before the colon.
        QTest::newRow("茨城 ear tag") << "茨城県,IBRANCH" << "0001" << "" << "この名前（番号）は登録されていません。";
        QTest::newRow("大分 ear tag") << "大分県,0" << "0002" << "H5_00010001_0002_0.sxd" << "";
    }

    void search()
    {
        QFETCH(QString, info);
        QFETCH(QString, text);
        QFETCH(QString, found);
        QFETCH(QString, message);
        Installation inst(info);
        inst.chart("00010001", "0001", "はな:1", {mainEpisode("乳房炎", "5.3.1", "5.3.10", "治癒", "5.4.2")});
        inst.chart("00010001", "0002", "もも:2", {mainEpisode("肺炎", "5.5.1", "5.5.9", "治癒", "5.6.1")});
        MainForm form;
        listFarmer(form);
        form.KensakuTx->setText(text);
        // The search starts with the Return key in the box; the typed text, blanks included, must
        // still be there afterwards.
        QTest::keyClick(form.KensakuTx, Qt::Key_Return);
        QCOMPARE(form.KensakuTx->text(), text);
        // Only a hit moves on to the history; a miss and a blank both stay at the list.
        QCOMPARE(form.state(), found.isEmpty() ? MainForm::State::List : MainForm::State::Rireki);
        QCOMPARE(MsgBox::log().isEmpty(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(MsgBox::log().at(0).text, message);
            QCOMPARE(MsgBox::log().at(0).title, QStringLiteral("確認"));
            return;
        }
        if (found.isEmpty())
            return;
        QCOMPARE(SharedState::get().CurrentKarteFile, found);
        // After a search the caption ends with the text searched for. A click on the row would end
        // it with name and number, such as もも:2.
        QVERIFY(form.NameHyojiGd[1]->text().endsWith("  " + text.trimmed()));
        // The search shows disease 1's outcome in every installation.
        QCOMPARE(form.RirekiGrid->textMatrix(1, 7), QStringLiteral("治癒"));
        QVERIFY(form.RirekiGrid->textMatrix(1, 6) != QStringLiteral("5.4.2"));
    }

    // The ear tag is found whichever width it was typed in and whichever it was registered in:
    // the box takes no input method, and what one commits there is made half-width.
    void searchTakesEitherWidth_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::newRow("committed full-width") << "０００２" << "H5_00010001_0002_0.sxd";
        // The tag was registered with full-width digits and the file keeps them in its name,
        // though the user types half-width ones.
        QTest::newRow("registered full-width") << "7777" << "H5_00010001_７７７７_0.sxd";
    }
    void searchTakesEitherWidth()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        Installation inst("鳥取県,0");
        inst.chart("00010001", "0002", "もも:2");
        inst.chart("00010001", "７７７７", "ゆき:3");
        MainForm form;
        listFarmer(form);
        // A real click puts the focus in the box before the input method is looked at and the text
        // goes in.
        QVERIFY(WindowMouse::click(form.KensakuTx));
        QVERIFY(!InputMethod::enabled(form.KensakuTx));
        // ASCII goes in as key strokes. Full-width digits such as ０ (U+FF10) have no key here and
        // are committed the way an input method would do it.
        if (typed.at(0).unicode() < 0x80)
            QTest::keyClicks(form.KensakuTx, typed);
        else
            InputMethod::commit(form.KensakuTx, typed);
        QTest::keyClick(form.KensakuTx, Qt::Key_Return);
        QCOMPARE(MsgBox::log().size(), 0);
        QCOMPARE(SharedState::get().CurrentKarteFile, found);
    }

    // In 茨城県 the search takes the animal's name: the box keeps its input method.
    void searchByNameKeepsTheInputMethod()
    {
        Installation inst("茨城県,IBRANCH");
        // No farmer is needed: the box is set up with the form.
        MainForm form;
        QVERIFY(InputMethod::enabled(form.KensakuTx));
    }

    void classLetterFilter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("earTags");
        const QStringList all = {"0001", "0002", "0003"};
        QTest::newRow("empty") << "" << "分類文字（アルファベット）を入力してください。" << all;
        QTest::newRow("digit") << "1" << "アルファベットを入力してください。" << all;
        QTest::newRow("two letters") << "AB" << "分類文字は1文字です。" << all;
        // Matches move up and the rows after them are blanked: the list keeps three rows, with
        // 0001 and 0003 in the first two.
        QTest::newRow("A") << "A" << "" << QStringList{"0001", "0003", ""};
        // A valid letter that no animal has: the comparison respects case, and the result is an
        // empty list without a message.
        QTest::newRow("a") << "a" << "" << QStringList{"", "", ""};
    }

    void classLetterFilter()
    {
        QFETCH(QString, letter);
        QFETCH(QString, message);
        QFETCH(QStringList, earTags);
        Installation inst("三重県,BUNRUI");
        inst.chart("00010001", "0001", "はな A:1");
        inst.chart("00010001", "0002", "もも B:2");
        inst.chart("00010001", "0003", "ゆき A:3");
        MainForm form;
        listFarmer(form);
        // A marker in the search box: an accepted letter clears it, a refused one leaves it as it
        // is.
        form.KensakuTx->setText("x");
        form.BunruiTx->setText(letter);
        form.CmdGd_Click(15);
        QCOMPARE(column(form.KotaiGrid, 1), earTags);
        QCOMPARE(MsgBox::log().isEmpty(), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(MsgBox::log().at(0).text, message);
        QCOMPARE(form.KensakuTx->text(), message.isEmpty() ? QString() : QStringLiteral("x"));
        // Filtering changes what the grid shows; the rows kept behind it stay complete, ready for
        // another letter.
        QCOMPARE(form.KotaiSubGrid.size(), 3);
    }

    void newChartNeedsAFarmer()
    {
        Installation inst("鳥取県,0");
        MainForm form;
        QSignalSpy spy(&form, &MainForm::subFormOpening);
        // No farmer has been picked yet, so the form must refuse with a message before announcing
        // a window. The same click works after listFarmer().
        form.CmdGd_Click(9);
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().at(0).text, QStringLiteral("[地域・氏名・番号]が選択されていません。"));
        QVERIFY(spy.isEmpty());
        listFarmer(form);
        form.CmdGd_Click(9);
        QCOMPARE(openedForms(spy), QList<MainSubForm>{MainSubForm::NewKarteForm});
        QCOMPARE(SharedState::get().Hand.NewKarteOut, 0);
        QCOMPARE(form.state(), MainForm::State::List);
    }

    void openFromHistory_data()
    {
        QTest::addColumn<bool>("episodeClick");
        // Combines where the click comes from with the post-mortem box: a ticked box leads to
        // KenanForm from either place.
        QTest::addColumn<bool>("kenan");
        QTest::addColumn<QList<MainSubForm>>("opened");
        QTest::newRow("new examination") << false << false << QList<MainSubForm>{MainSubForm::BunruiForm};
        QTest::newRow("new examination, post-mortem") << false << true << QList<MainSubForm>{MainSubForm::KenanForm};
        QTest::newRow("episode") << true << false << QList<MainSubForm>{MainSubForm::NewInputForm};
        QTest::newRow("episode, post-mortem") << true << true << QList<MainSubForm>{MainSubForm::KenanForm};
    }

    void openFromHistory()
    {
        QFETCH(bool, episodeClick);
        QFETCH(bool, kenan);
        QFETCH(QList<MainSubForm>, opened);
        Installation inst("鳥取県,0");
        inst.chart("00010001", "0001", "はな", {mainEpisode("乳房炎", "5.3.1", "", "未")});
        MainForm form;
        listFarmer(form);
        // Both ways start from the history, so the animal must be opened first.
        form.KotaiGrid_Click(1, 1);
        form.KenanCh->setChecked(kenan);
        QSignalSpy spy(&form, &MainForm::subFormOpening);
        if (episodeClick)
            form.RirekiGrid_Click(1, 1);
        else
            form.CmdGd_Click(0);
        QCOMPARE(openedForms(spy), opened);
        QCOMPARE(form.state(), MainForm::State::List);
        QCOMPARE(SharedState::get().CurrentKarteFile, QStringLiteral("H5_00010001_0001_0.sxd"));
        // The mode tells the chart windows whether an existing episode (1) or a new examination
        // (0) is being opened.
        QCOMPARE(SharedState::get().KarteOpenMode, episodeClick ? 1 : 0);
    }

    // A chart of old data holds one key (disease 1 and first examination) twice: each row of the
    // history opens its own episode in the chart editor.
    void historyRowsOfOneKey()
    {
        Installation inst("鳥取県,0");
        inst.chart("00010001", "0001", "はな",
                   {mainEpisode("乳房炎", "5.3.1", "", "未"), mainEpisode("乳房炎", "5.3.1", "5.3.9", "治癒")});
        MainForm form;
        listFarmer(form);
        // Cannot be a real position, so it shows when no editor has opened; it is set again before
        // each click to keep one row's result from standing in for the next.
        int opened = -1;
        // Installed after listFarmer(), which sets a handler of its own. The position is read from
        // the live editor inside the handler.
        ModalHost::setHandler([&opened](QDialog& dialog) {
            if (auto* editor = qobject_cast<NewInputForm*>(&dialog))
                opened = editor->model().KarteIndex;
            return 0;
        });
        // Row 2 goes first, as a lookup by key that stops at the first match would wrongly open
        // row 1's episode there.
        for (const int row : {2, 1}) {
            // Opening an episode leaves the form at the list, so the animal has to be clicked
            // again on each turn.
            form.KotaiGrid_Click(1, 1);
            QCOMPARE(form.RirekiGrid->textMatrix(row, 1), QStringLiteral("乳房炎"));
            opened = -1;
            form.RirekiGrid_Click(row, 1);
            // The first episode begins at index 2 and each one takes LineCount lines: row 1 gives
            // 2, row 2 gives 2 + LineCount.
            QCOMPARE(opened, 2 + (row - 1) * KarteBlock::LineCount);
        }
        // The handler refers to the local variable opened, so it is removed before that goes out
        // of scope.
        ModalHost::setHandler({});
        QVERIFY2(MsgBox::log().isEmpty(), qPrintable(MsgBox::log().value(0).text));
    }

    void damagedAndMissingCharts()
    {
        Installation inst("鳥取県,0");
        inst.chart("00010001", "0001", "はな");
        // The bytes hold no usable animal record, yet 0002 is still listed below, so its tag comes
        // from the file's name. The damage is told once, when the list is built.
        TestFixture::writeBytes(inst.root.file("H5/H5_00010001_0002_0.sxd"), QByteArray("Main'\r\nMain'\x80'\r\n"));
        MainForm form;
        listFarmer(form);
        QCOMPARE(column(form.KotaiGrid, 1), (QStringList{"0001", "0002"}));
        QCOMPARE(MsgBox::log().size(), 1);
        // Told in a list that scrolls inside a window fitting the screen, however many charts.
        QVERIFY(MsgBox::log().at(0).list.join('\n').contains("H5_00010001_0002_0.sxd"));
        // Removed after listing, so the row still exists but its file does not. The click must add
        // a second message and leave the history empty.
        QFile::remove(inst.root.file("H5/H5_00010001_0001_0.sxd"));
        form.KotaiGrid_Click(1, 1);
        QCOMPARE(MsgBox::log().size(), 2);
        QVERIFY(MsgBox::log().at(1).text.contains("H5_00010001_0001_0.sxd"));
        QCOMPARE(form.RirekiGrid->textMatrix(1, 1), QString());
    }

    void historyGrowsBeyond35()
    {
        Installation inst("鳥取県,0");
        QList<KarteFixture::Episode> many;
        // Two more episodes than the 35 numbered rows the history starts with.
        for (int i = 1; i <= 37; ++i)
            many.append(mainEpisode("病" + QString::number(i), "5.1." + QString::number(i), "", "未"));
        inst.chart("00010001", "0001", "はな", many);
        inst.chart("00010001", "0002", "もも", {mainEpisode("肺炎", "5.5.1", "", "未")});
        MainForm form;
        listFarmer(form);
        form.KotaiGrid_Click(1, 1);
        // 37 episodes and the heading.
        QCOMPARE(form.RirekiGrid->rows(), 38);
        QCOMPARE(form.RirekiGrid->textMatrix(37, 0), QStringLiteral("37"));
        QCOMPARE(form.RirekiGrid->textMatrix(37, 1), QStringLiteral("病37"));
        form.CmdGd_Click(1);
        form.KotaiGrid_Click(2, 1);
        // A shorter chart brings the grid back to 36 rows; row 2 is checked as well, so that
        // nothing of the long history remains.
        QCOMPARE(form.RirekiGrid->rows(), 36);
        QCOMPARE(form.RirekiGrid->textMatrix(1, 1), QStringLiteral("肺炎"));
        QCOMPARE(form.RirekiGrid->textMatrix(2, 1), QString());
    }

    void kotaiGridClear()
    {
        Installation inst("鳥取県,0");
        inst.chart("00010001", "0001", "はな");
        inst.chart("00010001", "0002", "もも");
        MainForm form;
        listFarmer(form);
        // Clears the data columns 1 to 8 and leaves the row numbers in column 0 and the headings
        // alone.
        form.KotaiGridClearProc();
        for (int c = 1; c < 9; ++c)
            QCOMPARE(column(form.KotaiGrid, c), (QStringList{"", ""}));
        QCOMPARE(column(form.KotaiGrid, 0), (QStringList{"1", "2"}));
        QCOMPARE(form.KotaiGrid->textMatrix(0, 1), QStringLiteral("耳標番号"));
        // The copy of the rows kept behind the grid must be cleared too, again apart from its
        // first column.
        for (const QStringList& row : form.KotaiSubGrid)
            QCOMPARE(row.mid(1), QStringList(8, QString()));
    }

    void hover()
    {
        Installation inst("鳥取県,0");
        MainForm form;
        form.show();
        // The events are sent straight to the widget, so the result does not depend on where the
        // real pointer is.
        const auto enter = [](QWidget* w) {
            QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(w, &event);
        };
        const auto move = [](QWidget* w) {
            QMouseEvent event(QEvent::MouseMove, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &event);
        };
        enter(form.CmdGd(6));
        enter(form.NormalGd);
        // Both labels are lit at once: entering one does not put out the other. That is left to
        // mouse moves on the surfaces around them.
        QVERIFY(form.CmdGd(6)->hovered() && form.NormalGd->hovered());
        QCOMPARE(form.CmdGd(6)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // A move over the form itself puts out NormalGd but not the menu entry.
        move(&form);
        QVERIFY(form.CmdGd(6)->hovered());
        QVERIFY(!form.NormalGd->hovered());
        enter(form.NormalGd);
        // A move over the menu's frame puts out both, and the entry's colour goes back from red to
        // black.
        move(form.MainFrame[2]);
        QVERIFY(!form.CmdGd(6)->hovered() && !form.NormalGd->hovered());
        QCOMPARE(form.CmdGd(6)->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void titleLabels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<MainSubForm>>("opened");
        // Control must be the only modifier held; the last row shows that adding Shift is enough
        // to prevent the window.
        QTest::newRow("Ctrl on title 0") << 0 << int(Qt::ControlModifier) << QList<MainSubForm>{MainSubForm::YakkaTourokuForm};
        QTest::newRow("Ctrl on title 2") << 2 << int(Qt::ControlModifier) << QList<MainSubForm>{MainSubForm::YakkaTourokuForm};
        QTest::newRow("no Ctrl") << 1 << int(Qt::NoModifier) << QList<MainSubForm>{};
        QTest::newRow("Ctrl and Shift") << 1 << int(Qt::ControlModifier | Qt::ShiftModifier) << QList<MainSubForm>{};
    }

    void titleLabels()
    {
        QFETCH(int, index);
        QFETCH(int, modifiers);
        QFETCH(QList<MainSubForm>, opened);
        Installation inst("鳥取県,0");
        MainForm form;
        // The register saves a drug; the tables are read again when it has closed.
        ModalHost::setHandler([&inst](QDialog& dialog) {
            if (qobject_cast<YakkaTourokuForm*>(&dialog))
                inst.root.write("Code/YakkaCode.ini", {"注'新薬'1瓶'*'100"});
            return 0;
        });
        QSignalSpy spy(&form, &MainForm::subFormOpening);
        QTest::mouseClick(form.MainTitleGd[index], Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(openedForms(spy), opened);
        // The table ends with an empty string after its lines. Without the register it stays as
        // the empty file left it, with that one entry.
        const QStringList expected = opened.isEmpty() ? QStringList{""} : QStringList{"注'新薬'1瓶'*'100", ""};
        QCOMPARE(SharedState::get().Tables.YakkaCodeTable, expected);
    }

    void titleDoubleClick_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("opens");
        // "current.sxd" marks the rows where the double click must not change the current chart.
        QTest::addColumn<QString>("karteFile");
        QTest::newRow("title 1") << "鳥取県,0" << 1 << true << "H5_00010001_1234567890_0.sxd";
        QTest::newRow("title 1 群馬") << "群馬県,0" << 1 << true << "H5_10000001_1234567890_0.sxd";
        // The window opens here as well, but without replacing the current chart.
        QTest::newRow("title 1 大分 keeps the chart") << "大分県,0" << 1 << true << "current.sxd";
        QTest::newRow("title 0") << "鳥取県,0" << 0 << false << "current.sxd";
        QTest::newRow("title 2") << "鳥取県,0" << 2 << false << "current.sxd";
    }

    void titleDoubleClick()
    {
        QFETCH(QString, info);
        QFETCH(int, index);
        QFETCH(bool, opens);
        QFETCH(QString, karteFile);
        Installation inst(info);
        MainForm form;
        // Set after the form has started and before the double click, so a change can come only
        // from the click.
        SharedState::get().CurrentKarteFile = "current.sxd";
        ModalHost::setHandler([](QDialog&) { return 0; });
        QSignalSpy spy(&form, &MainForm::subFormOpening);
        QTest::mouseDClick(form.MainTitleGd[index], Qt::LeftButton);
        // Asks whether the chart window is among those announced; others are not judged here.
        QCOMPARE(openedForms(spy).contains(MainSubForm::NewInputForm), opens);
        QCOMPARE(SharedState::get().CurrentKarteFile, karteFile);
    }

    void hiddenEntries()
    {
        Installation inst("鳥取県,0");
        inst.root.write("code/YakkaCode.ini", {"注'ペニシリン'1瓶'*'500"});
        inst.root.write("code/SinryoCode.ini", {"初診,10,12"});
        inst.root.write("code/LenCode.ini", {"1km'100"});
        MainForm form;
        // These controls are hidden, so the test calls their handlers directly.
        QVERIFY(form.WorkFrame->isHidden() && form.Command3->isHidden() && form.TorikomiBtn->isHidden()
                && form.Tgd->isHidden());
        QVERIFY(!form.TestGd->isHidden());
        QSignalSpy spy(&form, &MainForm::subFormOpening);
        QStringList shown;
        ModalHost::setHandler([&shown](QDialog& dialog) {
            shown.append(dialog.metaObject()->className());
            return 0;
        });
        form.Tgd_Click();
        form.Command3_Click();
        QCOMPARE(openedForms(spy), (QList<MainSubForm>{MainSubForm::IbaragiForm, MainSubForm::IbaragiSyukeiForm}));
        // No animal is chosen: the book refuses; the tally opens.
        QCOMPARE(shown, QStringList{"IbaragiSyukeiForm"});
        QCOMPARE(MsgBox::log().size(), 1);
        // Emptied so that the next count covers the import alone.
        MsgBox::clearLog();
        form.TorikomiBtn_Click();
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().at(0).text, QStringLiteral("終了しました。"));
        QCOMPARE(MsgBox::log().at(0).title, QStringLiteral("薬価登録"));

        // The table is set in memory, so the search below has a known drug whatever the import
        // before it has left there.
        SharedState::get().Tables.YakkaCodeTable = {"注'ペニシリン'1瓶'*'500", ""};
        MsgBox::clearLog();
        form.WorkFrame->Command2_Click(0);
        // With the search boxes still empty the button does nothing, not even tell that it has
        // finished.
        QVERIFY(MsgBox::log().isEmpty());
        // The beginning of a drug's name is enough to find it.
        form.WorkFrame->Text2[0]->setText("ペニ");
        form.WorkFrame->Command2_Click(0);
        QCOMPARE(form.WorkFrame->List1->count(), 1);
        QCOMPARE(MsgBox::log().at(0).text, QStringLiteral("終了"));
        QCOMPARE(MsgBox::log().at(0).title, QStringLiteral("Nolvari"));
        form.WorkFrame->Command1_Click();
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("ok"));
        // The drug is written with its price 500 replaced by an asterisk and three more separators
        // after it.
        QCOMPARE(TestFixture::readCp932(inst.root.file("zenkoku_yakkacode/2010.ini")),
                 QStringList{"注'ペニシリン'1瓶'*'*'''"});
    }
};

// Registers the class with the test runner. Because the Q_OBJECT class is defined in a .cpp file,
// the generated moc code has to be included here, after the class.
NOLVARI_TEST(MainFormTest)
#include "MainFormTest.moc"
