#include "EntryTime.h"
#include "ImeSession.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/KarteKotaiHantei.h"
#include "core/treatmentbook/TiryoboFile.h"

#include <QDirIterator>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace {

// What is done while a word stands in conversion: a command that opens a dialog, one that opens
// a message, one that stores what the window holds, one that closes the window, a click into
// another box, a switch to another program's window and back.
enum class ImeRoad {
    NewKarteOk, Insatu, Hiduke, Tenki, TourokuRefused, KotaiTouroku, Juuisi, TikuTuika, TikuTuikaAtOnce, Syuryo, OtherBox,
    OtherWindow
};
// How the word typed ends before that: left in conversion, or erased with BackSpace (the box shows
// no preedit again, and nothing of the word may land anywhere).
enum class ImeEnding { Converting, Erased };

// Keys that overlap or repeat as a person's do: the next key pressed before Enter or ↓ is let go
// (in 現薬価, 名称 and 検索 of 薬価・診療費, in 個体登録's 名号, whose Enter moves on to 特徴, in
// 診療記録印刷's period), ↓ held in 名称, and the Enter that closes 診療記録印刷's refusal held on.
// Typed ahead of a program that gets no processor time: a word erased with BackSpace or with
// Escape, a word and then a click into another box, a word shown in conversion then erased with
// BackSpace and a click into another box, a word, a click into another box and the next word, a
// word and a click on the command that stores it (個体登録's 登録実行, the drug register's 登録実行,
// 共済外処置's OK) or searches for it (the drug register's 検索); keys that move on with words typed
// after them (個体登録's 名号, 共済外処置's name, the drug register's name); a word and Enter with
// the window manager's Alt+F4 after them, and a word with no Enter and Alt+F4 (獣医師名's 医師名). A word shown, then erased (BackSpace,
// Escape, Ctrl+BackSpace) and a click into another box (the drug register's name, 稟告), and a
// word, a click into another box and the next word (the drug register's name).
// The Enter that closes a refusal with a digit after it, the program busy; Enter held over the
// message that 検索's own Enter opened. A new animal of 個体登録: its name, Enter Enter and a click
// on 登録実行, the program busy or the keys and the click sent at xdotool's own pace; its ear tag,
// then a click into 名号 and its name typed at once, the program busy. Enter and a word typed
// ahead of a busy program as the person switches to another program's window and stays there.
enum class KeyRoad {
    Price, Name, Search, NextBox, Period, DownHeld, MessageEnterHeld, AheadBackSpace, AheadEscape, AheadClick, RefusalDigit,
    SearchMessageHeld, AheadShownBackSpace, AheadClickWord, AheadCommand, AheadSearch, AheadDrugCommand, AheadSyochiOk,
    AheadNextBoxes, AheadSyochiEnter, AheadDrugDown, AheadNextBoxesClick, AheadClose, AheadWordClose, AheadDrugBackSpaceClick,
    AheadDrugEscapeClick, AheadDrugCtrlBackSpaceClick, AheadDrugClickWord, AheadRinkokuEscapeClick, AheadRinkokuCtrlBackSpaceClick,
    NewAnimal, CodeBoxClickWord, AheadCommandSlowAnswers, AheadAway
};
// Whether the keys come while the program runs, or while it gets no processor time (a machine too
// busy to run it), so that it reads them all at once: the input method then has the next letter
// before the reset that the key's action asks for, and fcitx5 hands the key it passes on back to
// the program after the word of that letter has shown.
enum class KeyTime { Running, Busy };

// The chart of the sample that the chart editor's roads open (はなこ, 第四胃変位), and the new one
// that カルテ新規作成 makes.
const char* const imeLiveChart = DesktopSession::sampleChart;
const char* const imeLiveNewChart = "H7/H7_00010001_9999_0.sxd";

// The word typed in romaji and what the input method shows and commits for it.
struct ImeWord
{
    QString romaji;
    QString kana;
};
const ImeWord imeLiveHanako{QStringLiteral("hanako"), QStringLiteral("はなこ")};
const ImeWord imeLiveYamada{QStringLiteral("yamadajirou"), QStringLiteral("やまだじろう")};
const ImeWord imeLiveKusuri{QStringLiteral("kusuri"), QStringLiteral("くすり")};
const ImeWord imeLiveKuro{QStringLiteral("kuro"), QStringLiteral("くろ")};

// What moves a grid's cell editor away from the cell its word was typed in, or might: a key
// (xdotool's name) pressed and let go, or a click on the cell of the next row.
const QString imeLiveClickNext = QStringLiteral("click");

// 薬価・診療費, its drug list's cell editor and the file of the list.
const QString imeLiveDrugForm = QStringLiteral("YakkaTourokuForm");
const QString imeLiveDrugBox = QStringLiteral("inpTx0");
const QString imeLiveDrugFile = QStringLiteral("/Code/YakkaCode.ini");

bool imeLiveWaitFor(const std::function<bool()>& check)
{
    return EntryTime::waitFor(check);
}

// Whether the row of the index (counted in its function, for the input method it runs) is one of
// the part NOLVARI_IMELIVE_PART asks ("2/3": every third row from the second on); every row when
// it is not set. CTest runs each input method's rows in parts side by side.
bool imeLiveInPart(int index)
{
    const QStringList asked = qEnvironmentVariable("NOLVARI_IMELIVE_PART", QStringLiteral("1/1")).split(QLatin1Char('/'));
    const int part = asked.value(0).toInt();
    const int of = asked.value(1).toInt();
    if (asked.size() != 2 || part < 1 || part > of)
        qFatal("NOLVARI_IMELIVE_PART: not a part such as 2/3: %s", qPrintable(asked.join(QLatin1Char('/'))));
    return index % of == part - 1;
}

} // namespace

Q_DECLARE_METATYPE(ImeRoad)
Q_DECLARE_METATYPE(ImeEnding)
Q_DECLARE_METATYPE(KeyRoad)
Q_DECLARE_METATYPE(KeyTime)

// The program as a clinic uses it under a desktop's Japanese input method, fcitx5 or ibus, both
// with mozc: a word typed in romaji and still being converted when a command is clicked, whatever
// the command opens or closes next, is stored once, in the box it was typed in; the same word
// typed again afterwards is stored as typed. Each road checks that the word stood in conversion
// (the box showed it as the input method's preedit, not yet as its text) and reads the bytes the
// program stored. NOLVARI_IMELIVE_METHOD=fcitx5 or ibus runs the roads of one input method.
class ImeLiveTest : public QObject
{
    Q_OBJECT

    // The sessions of each input method, without and with a window manager.
    using SessionKind = std::pair<ImeSession::Method, bool>;
    std::map<SessionKind, std::unique_ptr<ImeSession>> sessions;
    std::map<SessionKind, QString> startErrors;

    // The session of the input method (with a window manager where asked), started at its first
    // road; null when it did not start.
    ImeSession* session(ImeSession::Method method, bool windowManager = false)
    {
        const SessionKind kind{method, windowManager};
        if (!sessions.count(kind)) {
            auto started = std::make_unique<ImeSession>(method);
            startErrors[kind] = started->start();
            if (startErrors[kind].isEmpty() && windowManager)
                startErrors[kind] = started->startWindowManager();
            sessions[kind] = std::move(started);
        }
        return startErrors[kind].isEmpty() ? sessions[kind].get() : nullptr;
    }
    // Why the session did not start.
    QString startError(ImeSession::Method method, bool windowManager = false)
    {
        return ImeSession::name(method) + QStringLiteral(" session: ") + startErrors[{method, windowManager}];
    }

    static KarteEpisode episodeOf(const QString& path, int line)
    {
        return KarteFile::read(path).episodeAt(line);
    }
    // The first episode of the sample's chart as the sample holds it, and as the road left it.
    static KarteData2Record sampleData2()
    {
        return episodeOf(TestFixture::sourceDir() + QStringLiteral("/sample/Nolvari/") + QLatin1String(imeLiveChart), 2).data2();
    }
    static KarteData2Record storedData2(const ImeSession& s)
    {
        return episodeOf(s.dataRoot() + QLatin1Char('/') + QLatin1String(imeLiveChart), 2).data2();
    }

    // A word typed and left in conversion in a box that holds the focus.
    static bool leaveInConversion(const ImeSession& s, const QString& window, const QString& box, const ImeWord& word)
    {
        return s.inputMethodOn() && s.typeInConversion(window, box, word.romaji, word.kana);
    }
    // The same, then erased when the ending says so.
    static bool typeAndEnd(const ImeSession& s, const QString& window, const QString& box, const ImeWord& word, ImeEnding ending)
    {
        return leaveInConversion(s, window, box, word)
               && (ending == ImeEnding::Converting || s.eraseInConversion(window, box, word.kana));
    }
    // What the ending leaves of the word in its box.
    static QString kept(const ImeWord& word, ImeEnding ending)
    {
        return ending == ImeEnding::Converting ? word.kana : QString();
    }
    // The same word typed again at the end of the box and confirmed.
    static bool typeAgain(const ImeSession& s, const QString& window, const QString& box, const ImeWord& word)
    {
        return clickedAtEnd(s, window, box) && s.typeInConversion(window, box, word.romaji, word.kana)
               && s.key(QStringLiteral("Return"));
    }
    // A box clicked, and once it holds the focus, its caret put at its end.
    static bool clickedAtEnd(const ImeSession& s, const QString& window, const QString& box)
    {
        return s.click(window, box) && s.focused(window, box) && s.key(QStringLiteral("ctrl+End")) && s.caretAtEnd(window, box);
    }

    static bool closeChart(const ImeSession& s)
    {
        return s.click(QStringLiteral("NewInputForm"), QStringLiteral("CmdGd0")) && s.windowShows(QStringLiteral("NewInputForm"), false);
    }
    // A box clicked, the word typed at its end, and ended.
    static bool typedAtEnd(const ImeSession& s, const QString& window, const QString& box, const ImeWord& word, ImeEnding ending)
    {
        return clickedAtEnd(s, window, box) && typeAndEnd(s, window, box, word, ending);
    }
    // 稟告 of the open chart with the word typed at its end, and ended.
    static bool rinkokuTyped(const ImeSession& s, ImeEnding ending)
    {
        return typedAtEnd(s, QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx"), imeLiveHanako, ending);
    }
    // メインメニュー → マスター登録 → a page of its menu.
    static bool openMasterPage(const ImeSession& s, const QString& page)
    {
        return s.click(QString(), QStringLiteral("マスター登録")) && s.click(QStringLiteral("MasterForm"), page);
    }

    // カルテ新規作成: 名号 in conversion, OK (the window of the kind of treatment opens, the box
    // holds the word once), へい病; in the chart editor the word typed into 稟告, examination 1
    // dated, 終了.
    void newKarteOk(const ImeSession& s)
    {
        const QString form = QStringLiteral("NewKarteForm");
        const QString editor = QStringLiteral("NewInputForm");
        QVERIFY(s.openSampleFarmer());
        QVERIFY(s.click(QStringLiteral("MainForm"), QStringLiteral("一覧にない牛のカルテ新規作成")));
        QVERIFY(s.click(form, QStringLiteral("inpTx0")));
        QVERIFY(s.type(QStringLiteral("9999")));
        QVERIFY(s.click(form, QStringLiteral("inpTx1")));
        QVERIFY(leaveInConversion(s, form, QStringLiteral("inpTx1"), imeLiveHanako));
        QVERIFY(s.click(form, QStringLiteral("CmdGd1")));
        // With the kind dialog open over it, the box that keeps the focus holds the word once: the
        // input method's own copy of the word, sent to it late, is not taken.
        QVERIFY(s.windowShows(QStringLiteral("BunruiForm")));
        QCOMPARE(s.text(form, QStringLiteral("inpTx1")), imeLiveHanako.kana);
        QVERIFY(s.click(QStringLiteral("BunruiForm"), QStringLiteral("へい病")));
        QVERIFY(s.windowShows(editor));
        QVERIFY(typeAgain(s, editor, QStringLiteral("RinkokuTx"), imeLiveHanako));
        QVERIFY(s.click(editor, QStringLiteral("【日　付】")));
        for (const char* digit : {"Digit2_5", "Digit4_5", "CmdGd_OK"})
            QVERIFY(s.click(QStringLiteral("NenGappiForm"), QString::fromLatin1(digit)));
        // 終了 takes no click while the date picker is still open over the editor.
        QVERIFY(s.windowShows(QStringLiteral("NenGappiForm"), false));
        QVERIFY(closeChart(s));
        const QString path = s.dataRoot() + QLatin1Char('/') + QLatin1String(imeLiveNewChart);
        QCOMPARE(KarteFile::read(path).kotaiHantei().kotai().Meigou, imeLiveHanako.kana);
        QCOMPARE(episodeOf(path, 2).data2().Rinkoku, imeLiveHanako.kana);
    }

    // The chart editor's 稟告 in conversion, a command that opens a dialog (印刷, 【日　付】) closed
    // with 閉る, then the word typed again and the chart closed.
    void dialogCommand(const ImeSession& s, const QString& command, const QString& dialog, ImeEnding ending)
    {
        QVERIFY(s.openSampleFarmer());
        QVERIFY(s.openSampleChart());
        QVERIFY(rinkokuTyped(s, ending));
        QVERIFY(s.click(QStringLiteral("NewInputForm"), command));
        QVERIFY(s.click(dialog, QStringLiteral("閉る")));
        QVERIFY(s.windowShows(dialog, false));
        QVERIFY(typeAgain(s, QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx"), imeLiveHanako));
        QVERIFY(closeChart(s));
        const KarteData2Record stored = storedData2(s);
        QCOMPARE(stored.Rinkoku, sampleData2().Rinkoku + kept(imeLiveHanako, ending) + imeLiveHanako.kana);
        QCOMPARE(stored.Genin, sampleData2().Genin);
    }

    // 畜主登録: 氏名 in conversion when 登録 is clicked with the code empty; the message that says so
    // clicked away, the name typed again, the code typed, 登録 again.
    void tourokuRefused(const ImeSession& s, ImeEnding ending)
    {
        const QString form = QStringLiteral("MasterForm");
        QVERIFY(openMasterPage(s, QStringLiteral("畜主登録")));
        QVERIFY(s.click(form, QStringLiteral("|東谷")));
        QVERIFY(s.click(form, QStringLiteral("inpTx9")));
        QVERIFY(s.readyToConvert(form, QStringLiteral("inpTx9")));
        QVERIFY(s.type(QStringLiteral("ya")));
        QVERIFY(s.key(QStringLiteral("Return")));
        QVERIFY(s.click(form, QStringLiteral("inpTx6")));
        QVERIFY(typeAndEnd(s, form, QStringLiteral("inpTx6"), imeLiveYamada, ending));
        QVERIFY(s.click(form, QStringLiteral("登録")));
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QVERIFY(typeAgain(s, form, QStringLiteral("inpTx6"), imeLiveYamada));
        QVERIFY(s.click(form, QStringLiteral("inpTx7")));
        QVERIFY(s.type(QStringLiteral("00010009")));
        QVERIFY(s.click(form, QStringLiteral("登録")));
        QVERIFY(s.click(form, QStringLiteral("メインメニューに戻る")));
        QVERIFY(s.windowShows(form, false));
        const QStringList lines = TestFixture::readCp932(s.dataRoot() + QStringLiteral("/set/NameCode.ini"));
        const QStringList named = lines.filter(imeLiveYamada.kana);
        QCOMPARE(named.size(), 1);
        QCOMPARE(named.first().split(QLatin1Char(',')).value(1), kept(imeLiveYamada, ending) + imeLiveYamada.kana);
    }

    // 終了 with 稟告 in conversion closes the chart; the chart opened again, the word typed again.
    void syuryo(const ImeSession& s, ImeEnding ending)
    {
        QVERIFY(s.openSampleFarmer());
        QVERIFY(s.openSampleChart());
        QVERIFY(rinkokuTyped(s, ending));
        QVERIFY(closeChart(s));
        const QString first = sampleData2().Rinkoku + kept(imeLiveHanako, ending);
        QCOMPARE(storedData2(s).Rinkoku, first);
        QVERIFY(s.openSampleChart());
        QVERIFY(typeAgain(s, QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx"), imeLiveHanako));
        QVERIFY(closeChart(s));
        QCOMPARE(storedData2(s).Rinkoku, first + imeLiveHanako.kana);
    }

    // 稟告 in conversion, a click into 原因, the word typed there: each box holds it once.
    void otherBox(const ImeSession& s, ImeEnding ending)
    {
        QVERIFY(s.openSampleFarmer());
        QVERIFY(s.openSampleChart());
        QVERIFY(rinkokuTyped(s, ending));
        QVERIFY(typeAgain(s, QStringLiteral("NewInputForm"), QStringLiteral("GeninTx"), imeLiveHanako));
        QVERIFY(closeChart(s));
        const KarteData2Record stored = storedData2(s);
        QCOMPARE(stored.Rinkoku, sampleData2().Rinkoku + kept(imeLiveHanako, ending));
        QCOMPARE(stored.Genin, sampleData2().Genin + imeLiveHanako.kana);
    }

    // 稟告 in conversion, another program's window activated and the chart editor again: the word
    // stays in 稟告, once, and the same word typed after it lands after it.
    void otherWindow(ImeSession& s)
    {
        QVERIFY(s.openSampleFarmer());
        QVERIFY(s.openSampleChart());
        QVERIFY(s.startOtherProgram());
        QVERIFY(rinkokuTyped(s, ImeEnding::Converting));
        QVERIFY(s.activateOtherWindow());
        QVERIFY(s.activateProgramAgain());
        QVERIFY(typeAgain(s, QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx"), imeLiveHanako));
        QVERIFY(closeChart(s));
        QCOMPARE(storedData2(s).Rinkoku, sampleData2().Rinkoku + imeLiveHanako.kana + imeLiveHanako.kana);
    }

    // 稟告 in conversion, [転帰]: the word lands once in 稟告, the dialog's year box (a number box,
    // the input method off) takes no copy of it and takes digits typed as they are; 閉る, the word
    // typed again.
    void tenki(const ImeSession& s)
    {
        const QString dialog = QStringLiteral("TenkiForm");
        QVERIFY(s.openSampleFarmer());
        QVERIFY(s.openSampleChart());
        QVERIFY(rinkokuTyped(s, ImeEnding::Converting));
        QVERIFY(s.click(QStringLiteral("NewInputForm"), QStringLiteral("[転帰]")));
        QVERIFY(s.click(dialog, QStringLiteral("NenTx")));
        QVERIFY(s.focused(dialog, QStringLiteral("NenTx")));
        QVERIFY(s.key(QStringLiteral("ctrl+a")));
        QVERIFY(s.type(QStringLiteral("7")));
        QVERIFY(s.holds(dialog, QStringLiteral("NenTx"), QStringLiteral("7")));
        QCOMPARE(s.preedit(dialog, QStringLiteral("NenTx")), QString());
        QVERIFY(s.click(dialog, QStringLiteral("閉る")));
        QVERIFY(s.windowShows(dialog, false));
        QVERIFY(typeAgain(s, QStringLiteral("NewInputForm"), QStringLiteral("RinkokuTx"), imeLiveHanako));
        QVERIFY(closeChart(s));
        QCOMPARE(storedData2(s).Rinkoku, sampleData2().Rinkoku + imeLiveHanako.kana + imeLiveHanako.kana);
    }

    // 個体登録 with the sample's 山本 一郎 (東谷) chosen.
    static bool farmerChosen(const ImeSession& s)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString yobidasi = QStringLiteral("YobidasiForm");
        return openMasterPage(s, QStringLiteral("個体登録")) && s.click(form, QStringLiteral("TikuNameGd"))
               && s.click(yobidasi, QStringLiteral("|東谷")) && s.click(yobidasi, QStringLiteral("|山本 一郎"))
               && s.click(yobidasi, QStringLiteral("OK")) && s.windowShows(yobidasi, false);
    }
    // The same with the animal はなこ chosen.
    static bool hanakoOpened(const ImeSession& s)
    {
        return farmerChosen(s) && s.click(QStringLiteral("MasterForm"), QStringLiteral("KotaiGrid|はなこ:1012345678"));
    }
    // The animals the charts hold with the ear tag: "name|individual number|features" for each.
    static QStringList storedAnimals(const ImeSession& s, const QString& tag)
    {
        QStringList found;
        QDirIterator charts(s.dataRoot(), {QStringLiteral("*.sxd"), QStringLiteral("*.SXD")}, QDir::Files, QDirIterator::Subdirectories);
        while (charts.hasNext()) {
            const KarteKotaiRecord animal = KarteFile::read(charts.next()).kotaiHantei().kotai();
            if (animal.Mimiban == tag)
                found << animal.meigouName() + QLatin1Char('|') + animal.kotaiBango() + QLatin1Char('|') + animal.Tokutyo;
        }
        return found;
    }

    // 個体登録, a new animal: its ear tag typed into 耳標番号 and さくら left in conversion in 名号; then
    // Enter Enter (the word committed, on to 特徴) and a click on 登録実行, sent while the program
    // gets no processor time, or at xdotool's own pace in one run with the program running. Once a
    // click into 耳標番号 after them has acted (every event before it has): no question of a second
    // registration shows, the program's windows took each click once, and the charts hold the
    // animal once, named さくら. The X server hands each click over twice (the master pointer's
    // event and its device's): a click kept back behind the Enters was handed over again twice.
    void newAnimal(const ImeSession& s, KeyTime time)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString mimi = QStringLiteral("inpTx3");
        const QString meigou = QStringLiteral("inpTx2");
        const QString tag = QStringLiteral("1012306002");
        const ImeWord sakura{QStringLiteral("sakura"), QStringLiteral("さくら")};
        QVERIFY(farmerChosen(s));
        QVERIFY(s.click(form, mimi) && s.focused(form, mimi) && s.type(tag) && s.holds(form, mimi, tag));
        QVERIFY(s.click(form, meigou) && s.focused(form, meigou) && leaveInConversion(s, form, meigou, sakura));
        const QRect touroku = s.control(form, QStringLiteral("登録実行"));
        QVERIFY(!touroku.isEmpty());
        const qint64 clicks = s.clicks();
        if (time == KeyTime::Busy) {
            QVERIFY(s.whileProgramWaits([&] {
                return s.key(QStringLiteral("Return")) && s.key(QStringLiteral("Return")) && s.click(form, QStringLiteral("登録実行"));
            }));
        } else {
            QVERIFY(s.runTool(QStringLiteral("xdotool"),
                              {QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("Return"), QStringLiteral("mousemove"),
                               QString::number(touroku.center().x()), QString::number(touroku.center().y()), QStringLiteral("click"),
                               QStringLiteral("1")}));
        }
        QVERIFY2(s.click(form, mimi) && s.focused(form, mimi), qPrintable(s.log()));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QCOMPARE(s.clicks(), clicks + 2);
        const QStringList stored = storedAnimals(s, tag);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().section(QLatin1Char('|'), 0, 0), sakura.kana);
    }

    // 個体登録's 名号: Enter (on to 特徴) and kuro typed, and another program's window activated as
    // the person switches to it (Alt+Tab, a click in the taskbar), all while the program gets no
    // processor time; the program then reads them at once while the input method answers a little
    // every 0.6 s, so that the letters are kept behind the Enter when the keyboard leaves. The
    // person stays away longer than the hold's bound (1.5 s) from the keys' press, comes back, clicks
    // into 特徴 and types shiro Enter: the letters kept were handed on within the bound or dropped,
    // never kept until the person came back and handed over then, so 特徴 holds しろ alone and 名号
    // nothing (fcitx5 keeps the Enter it got as the keyboard left: the focus stays in 名号).
    void keysKeptWhileAway(ImeSession& s)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString meigou = QStringLiteral("inpTx2");
        const QString tokutyo = QStringLiteral("inpTx0");
        const ImeWord shiro{QStringLiteral("shiro"), QStringLiteral("しろ")};
        QVERIFY(openMasterPage(s, QStringLiteral("個体登録")));
        QVERIFY(s.startOtherProgram());
        QVERIFY(s.click(form, meigou) && s.focused(form, meigou) && s.readyToConvert(form, meigou));
        // The person's time in the other program.
        QElapsedTimer away;
        QVERIFY(s.whileInputMethodLags(
            [&] {
                return s.whileProgramWaits([&] {
                    away.start();
                    return s.key(QStringLiteral("Return")) && s.type(imeLiveKuro.romaji) && s.activateOtherWindow();
                });
            },
            [&] {
                QTest::qWait(int(std::max<qint64>(0, 3000 - away.elapsed())));
                return true;
            }));
        QVERIFY(s.activateProgramAgain());
        QVERIFY(s.click(form, tokutyo) && s.focused(form, tokutyo));
        QVERIFY(s.type(shiro.romaji) && s.key(QStringLiteral("Return")));
        const auto shown = [&] { return s.text(form, tokutyo) + QLatin1Char('|') + s.preedit(form, tokutyo); };
        QVERIFY2(imeLiveWaitFor([&] { return !s.text(form, tokutyo).isEmpty() && s.preedit(form, tokutyo).isEmpty(); }),
                 qPrintable(shown() + s.log()));
        QCOMPARE(s.text(form, tokutyo), shiro.kana);
        QCOMPARE(s.text(form, meigou), QString());
    }

    // 個体登録, a new animal, the input method on for the window (a letter stood in conversion in
    // 特徴 and went): its ear tag typed into 耳標番号, a box without the input method; then, while the
    // program gets no processor time, a click into 名号 and sakura Enter Enter typed at once, as a
    // person types as they click, nothing typed into 名号 before: 名号 holds さくら, converted there,
    // and 特徴 holds the focus.
    void wordAfterAClickFromACodeBox(const ImeSession& s)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString mimi = QStringLiteral("inpTx3");
        const QString meigou = QStringLiteral("inpTx2");
        const QString tokutyo = QStringLiteral("inpTx0");
        const QString tag = QStringLiteral("1012306003");
        QVERIFY(farmerChosen(s));
        QVERIFY(s.click(form, tokutyo) && s.focused(form, tokutyo) && s.readyToConvert(form, tokutyo));
        QVERIFY(s.click(form, mimi) && s.focused(form, mimi) && s.type(tag) && s.holds(form, mimi, tag));
        QVERIFY(s.whileProgramWaits([&] {
            return s.click(form, meigou) && s.type(QStringLiteral("sakura")) && s.key(QStringLiteral("Return"))
                   && s.key(QStringLiteral("Return"));
        }));
        const auto shown = [&] { return s.text(form, meigou) + QLatin1Char('|') + s.preedit(form, meigou); };
        QVERIFY2(imeLiveWaitFor([&] { return shown() == QStringLiteral("さくら|"); }), qPrintable(shown() + s.log()));
        QVERIFY(s.focused(form, tokutyo));
        QCOMPARE(s.text(form, tokutyo), QString());
        QCOMPARE(s.text(form, mimi), tag);
    }
    // The 名号 stored in はなこ's chart (the name is stored before the individual number:
    // はなこ:1012345678), or in the sample's.
    static QString storedMeigou(const ImeSession& s, bool sample = false)
    {
        const QString root = sample ? TestFixture::sourceDir() + QStringLiteral("/sample/Nolvari") : s.dataRoot();
        return KarteFile::read(root + QLatin1Char('/') + QLatin1String(imeLiveChart)).kotaiHantei().kotai().Meigou;
    }

    // 個体登録: はなこ's 名号 in conversion when 登録実行 is clicked and the change confirmed.
    void kotaiTouroku(const ImeSession& s)
    {
        const QString form = QStringLiteral("MasterForm");
        QVERIFY(hanakoOpened(s));
        QVERIFY(typedAtEnd(s, form, QStringLiteral("inpTx2"), imeLiveHanako, ImeEnding::Converting));
        QVERIFY(s.click(form, QStringLiteral("登録実行")));
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QCOMPARE(storedMeigou(s), imeLiveHanako.kana + storedMeigou(s, true));
    }

    // 個体登録: はなこ typed at the end of an animal's 名号 and 登録実行 clicked while the program gets
    // no processor time: the command stores the word typed before it.
    void commandTypedAhead(const ImeSession& s)
    {
        const QString form = QStringLiteral("MasterForm");
        QVERIFY(hanakoOpened(s));
        QVERIFY(clickedAtEnd(s, form, QStringLiteral("inpTx2")) && s.readyToConvert(form, QStringLiteral("inpTx2")));
        QVERIFY(s.whileProgramWaits([&] { return s.type(imeLiveHanako.romaji) && s.click(form, QStringLiteral("登録実行")); }));
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QCOMPARE(storedMeigou(s), imeLiveHanako.kana + storedMeigou(s, true));
    }

    // The same with はなこはなこ, the program then reading the keys and the click at once while the input method
    // answers them a few at a time, 0.6 s apart, over seconds: the click waits for every answer
    // as long as they come, and the command stores the whole word, once.
    void commandTypedAheadSlowAnswers(const ImeSession& s)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString meigou = QStringLiteral("inpTx2");
        QVERIFY(hanakoOpened(s));
        QVERIFY(clickedAtEnd(s, form, meigou) && s.readyToConvert(form, meigou));
        const qint64 clicks = s.clicks();
        const QString romaji = imeLiveHanako.romaji + imeLiveHanako.romaji;
        QVERIFY(s.whileInputMethodLags(
            [&] { return s.whileProgramWaits([&] { return s.type(romaji) && s.click(form, QStringLiteral("登録実行")); }); },
            [&] { return s.windowShows(QStringLiteral("QMessageBox")); }));
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QCOMPARE(storedMeigou(s), imeLiveHanako.kana + imeLiveHanako.kana + storedMeigou(s, true));
        // 登録実行 ran once: the program took one click on it and one on OK.
        QCOMPARE(s.clicks(), clicks + 2);
    }

    // 薬価・診療費 with a drug named くすり far down the list: くすり typed into 検索 and the
    // command 検索 clicked while the program gets no processor time: it finds that drug.
    void searchTypedAhead(ImeSession& s)
    {
        const QString form = imeLiveDrugForm;
        const QString search = QStringLiteral("KensakuTx");
        QList<QStringList> drugs;
        QVERIFY(startedWithKusuriDrug(s, drugs, 1) >= 0);
        QVERIFY(s.clickHolding(QStringLiteral("ctrl"), QString(), QStringLiteral("家畜共済")) && s.windowShows(form));
        QVERIFY(s.click(form, search) && s.focused(form, search) && s.readyToConvert(form, search));
        QVERIFY(s.whileProgramWaits([&] { return s.type(imeLiveKusuri.romaji) && s.click(form, QStringLiteral("検索")); }));
        QVERIFY2(s.textShows(QStringLiteral("QMessageBox"), QStringLiteral("1個あります")), qPrintable(s.text(form, search) + s.log()));
        QCOMPARE(s.text(form, search), imeLiveKusuri.kana);
    }

    // 薬価・診療費: くすり typed at the end of the second row's name and 登録実行 clicked while the
    // program gets no processor time: the list stored holds the name as the box showed it.
    void drugCommandTypedAhead(const ImeSession& s)
    {
        const QString form = imeLiveDrugForm;
        const QString box = imeLiveDrugBox;
        QList<QStringList> expected = sampleDrugs();
        QVERIFY(openedOnSecondName(s));
        QVERIFY(s.focused(form, box) && s.key(QStringLiteral("End")) && s.caretAtEnd(form, box) && s.readyToConvert(form, box));
        QVERIFY(s.whileProgramWaits([&] { return s.type(imeLiveKusuri.romaji) && s.click(form, QStringLiteral("登録実行")); }));
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        expected[1][1] += imeLiveKusuri.kana;
        QStringList lines;
        for (const QStringList& fields : std::as_const(expected))
            lines << fields.join(QLatin1Char('\''));
        QCOMPARE(TestFixture::readCp932(s.dataRoot() + imeLiveDrugFile), lines);
    }

    // Keys sent with xdotool while the program gets no processor time, as one run: words typed (a
    // word's romaji), keys pressed (xdotool's names) and clicks on controls of the window form
    // (@ and the control's name), in their order.
    static bool sentWhileWaiting(const ImeSession& s, const QStringList& steps, const QString& form = QString())
    {
        return s.whileProgramWaits([&] {
            for (const QString& step : steps) {
                const bool typed = step.at(0).isLower() || step.at(0).isDigit();
                const bool clicked = step.startsWith(QLatin1Char('@'));
                if (!(clicked ? s.click(form, step.mid(1)) : typed ? s.type(step) : s.key(step)))
                    return false;
            }
            return true;
        });
    }

    // 個体登録's 名号 (empty): ko, Enter (commits こ), Enter (on to 特徴), kuro, Enter, Enter (on to
    // 個体番号, whose input method is off), 5, all while the program gets no processor time: 名号
    // holds こ, 特徴 くろ, 個体番号 5. The same with a click into 個体番号 in place of the last Enter:
    // the click comes while the keys before it are kept back, and acts after them.
    void nextBoxesTypedAhead(const ImeSession& s, bool click)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString meigou = QStringLiteral("inpTx2");
        const auto texts = [&] {
            return QStringList{s.text(form, meigou), s.text(form, QStringLiteral("inpTx0")), s.text(form, QStringLiteral("inpTx1"))};
        };
        QVERIFY(openMasterPage(s, QStringLiteral("個体登録")));
        QVERIFY(s.click(form, meigou) && s.focused(form, meigou) && s.readyToConvert(form, meigou));
        QCOMPARE(texts(), QStringList({QString(), QString(), QString()}));
        QVERIFY(sentWhileWaiting(s,
                                 {QStringLiteral("ko"), QStringLiteral("Return"), QStringLiteral("Return"), imeLiveKuro.romaji,
                                  QStringLiteral("Return"), click ? QStringLiteral("@inpTx1") : QStringLiteral("Return"), QStringLiteral("5")},
                                 form));
        const QStringList expected{QStringLiteral("こ"), imeLiveKuro.kana, QStringLiteral("5")};
        QVERIFY2(imeLiveWaitFor([&] { return texts() == expected; }), qPrintable(texts().join(QLatin1Char('|')) + s.log()));
        QVERIFY(s.focused(form, QStringLiteral("inpTx1")));
    }

    // 茨城県's 共済外処置: kusuri, Enter (commits くすり), Enter (on to the quantity, whose input
    // method is off), 2, while the program gets no processor time; then OK and 保存して終了: the
    // row's 共済外処置 holds くすり:2.
    void syochiEnterTypedAhead(ImeSession& s)
    {
        const QString book = QStringLiteral("IbaragiForm");
        const QString dialog = QStringLiteral("IbaragiSyochiForm");
        QVERIFY(syochiOpened(s));
        QVERIFY(s.click(dialog, QStringLiteral("inpTx0")) && s.focused(dialog, QStringLiteral("inpTx0")) && s.readyToConvert(dialog, QStringLiteral("inpTx0")));
        QVERIFY(sentWhileWaiting(s, {imeLiveKusuri.romaji, QStringLiteral("Return"), QStringLiteral("Return"), QStringLiteral("2")}));
        const auto texts = [&] { return s.text(dialog, QStringLiteral("inpTx0")) + QLatin1Char('|') + s.text(dialog, QStringLiteral("inpTx1")); };
        QVERIFY2(imeLiveWaitFor([&] { return texts() == imeLiveKusuri.kana + QStringLiteral("|2"); }), qPrintable(texts() + s.log()));
        QVERIFY(s.click(dialog, QStringLiteral("OK")));
        QVERIFY(s.windowShows(dialog, false));
        const QList<TiryoboRow> rows = bookRows(s, book);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().at(TiryoboRow::SyochiGai), imeLiveKusuri.kana + QStringLiteral(":2"));
    }

    // 薬価・診療費, at the end of the second row's name: kusuri, Enter, ↓, kuro, Enter, ↓, while the
    // program gets no processor time: くすり ends the second row's name, くろ begins the third's, and
    // the editor stands on the fourth row's name.
    void drugDownTypedAhead(const ImeSession& s)
    {
        const QString form = imeLiveDrugForm;
        const QString box = imeLiveDrugBox;
        QList<QStringList> expected = sampleDrugs();
        QVERIFY(expected.size() > 3);
        QVERIFY(openedOnSecondName(s));
        QVERIFY(s.focused(form, box) && s.key(QStringLiteral("End")) && s.caretAtEnd(form, box) && s.readyToConvert(form, box));
        QVERIFY(sentWhileWaiting(s, {imeLiveKusuri.romaji, QStringLiteral("Return"), QStringLiteral("Down"), imeLiveKuro.romaji,
                                     QStringLiteral("Return"), QStringLiteral("Down")}));
        QVERIFY2(imeLiveWaitFor([&] { return s.text(form, box) == drugLine(expected, 3, 1); }), qPrintable(s.text(form, box) + s.log()));
        expected[1][1] += imeLiveKusuri.kana;
        expected[2][1].prepend(imeLiveKuro.kana);
        storedDrugs(s, expected);
    }

    // 茨城県's treatment book, its first row dated and 共済外処置 opened on it: the quantity 2, then
    // くすり typed into the name and OK clicked while the program gets no processor time. 保存して終了:
    // the row's 共済外処置 holds くすり with its quantity.
    void syochiTypedAhead(ImeSession& s)
    {
        const QString book = QStringLiteral("IbaragiForm");
        const QString dialog = QStringLiteral("IbaragiSyochiForm");
        QVERIFY(syochiOpened(s));
        QVERIFY(s.click(dialog, QStringLiteral("inpTx1")) && s.focused(dialog, QStringLiteral("inpTx1")));
        QVERIFY(s.type(QStringLiteral("2")) && s.holds(dialog, QStringLiteral("inpTx1"), QStringLiteral("2")));
        QVERIFY(s.click(dialog, QStringLiteral("inpTx0")) && s.focused(dialog, QStringLiteral("inpTx0")) && s.readyToConvert(dialog, QStringLiteral("inpTx0")));
        QVERIFY(s.whileProgramWaits([&] { return s.type(imeLiveKusuri.romaji) && s.click(dialog, QStringLiteral("OK")); }));
        QVERIFY2(s.windowShows(dialog, false), qPrintable(s.text(dialog, QStringLiteral("inpTx0")) + s.log()));
        const QList<TiryoboRow> rows = bookRows(s, book);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().at(TiryoboRow::SyochiGai), imeLiveKusuri.kana + QStringLiteral(":2"));
    }

    // 茨城県's treatment book (openBook), its first row clicked and dated, 共済外処置 opened on it.
    static bool syochiOpened(ImeSession& s)
    {
        const QString book = QStringLiteral("IbaragiForm");
        return bookRowDated(s) && s.click(book, QStringLiteral("共済外処置")) && s.windowShows(QStringLiteral("IbaragiSyochiForm"));
    }
    // 茨城県's treatment book (openBook), its first row clicked and dated.
    static bool bookRowDated(ImeSession& s)
    {
        const QString book = QStringLiteral("IbaragiForm");
        if (!openBook(s))
            return false;
        const QRect grid = s.control(book, QStringLiteral("DataGrid"));
        // The book is new: its cells hold no text to name one by. The point lies in its first row,
        // under the heading, right of the row numbers.
        if (grid.isEmpty() || !s.clickAt(grid.topLeft() + QPoint(150, 30)) || !s.click(book, QStringLiteral("日付")))
            return false;
        for (const char* digit : {"Digit2_5", "Digit4_5", "CmdGd_OK"}) {
            if (!s.click(QStringLiteral("NenGappiForm"), QString::fromLatin1(digit)))
                return false;
        }
        return s.windowShows(QStringLiteral("NenGappiForm"), false);
    }
    // 保存して終了 of the treatment book: the rows of はなこ's book as stored.
    static QList<TiryoboRow> bookRows(const ImeSession& s, const QString& book)
    {
        if (!s.click(book, QStringLiteral("保存して終了")) || !s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK"))
            || !s.windowShows(book, false))
            return {};
        return TiryoboFile::parse(TestFixture::readCp932(
            s.dataRoot() + QStringLiteral("/cb/") + TiryoboFile::txbName(QFileInfo(QLatin1String(imeLiveChart)).fileName())));
    }

    // 獣医師名・その他: 医師名 in conversion when メインメニューに戻る stores the page.
    void juuisi(const ImeSession& s)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString file = QStringLiteral("/set/DoctorName.ini");
        QVERIFY(openMasterPage(s, QStringLiteral("獣医師名・その他")));
        QVERIFY(typedAtEnd(s, form, QStringLiteral("J_InpTx0"), imeLiveYamada, ImeEnding::Converting));
        QVERIFY(s.click(form, QStringLiteral("メインメニューに戻る")));
        QVERIFY(s.windowShows(form, false));
        const QString sample = TestFixture::readCp932(TestFixture::sourceDir() + QStringLiteral("/sample/Nolvari") + file).value(0);
        QCOMPARE(TestFixture::readCp932(s.dataRoot() + file).value(0), sample + imeLiveYamada.kana);
    }

    // 獣医師名・その他 under a window manager: yamadajirou typed at the end of 医師名, Enter (commits
    // やまだじろう) or no Enter (the word stays in conversion), and Alt+F4, all while the program
    // gets no processor time. The window manager's close request acts once the input method has
    // answered the keys before it, and takes the road of メインメニューに戻る: the window closes and
    // the name is stored with the whole word, never a part of it.
    void closeTypedAhead(const ImeSession& s, bool enter)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString box = QStringLiteral("J_InpTx0");
        const QString file = QStringLiteral("/set/DoctorName.ini");
        QVERIFY(openMasterPage(s, QStringLiteral("獣医師名・その他")));
        QVERIFY(clickedAtEnd(s, form, box) && s.readyToConvert(form, box));
        QVERIFY(s.whileProgramWaits(
            [&] { return s.type(imeLiveYamada.romaji) && (!enter || s.key(QStringLiteral("Return"))) && s.key(QStringLiteral("alt+F4")); }));
        QVERIFY2(s.windowShows(form, false), qPrintable(s.text(form, box) + s.log()));
        const QString sample = TestFixture::readCp932(TestFixture::sourceDir() + QStringLiteral("/sample/Nolvari") + file).value(0);
        QCOMPARE(TestFixture::readCp932(s.dataRoot() + file).value(0), sample + imeLiveYamada.kana);
    }

    // 地区名登録: the name in conversion when 追加 is clicked where it shows. The input method's
    // candidate list opens under the box, over 追加 and 削除 (mozc's under ibus covers 追加 whole):
    // a person who cannot see 追加 closes the list with a click into the box first, which commits
    // the name there. The click reaches 追加, the name is listed once and stored once.
    // Typed at once, the name goes into the box the page gave the focus as it showed.
    void tikuTuika(const ImeSession& s, bool atOnce)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString tuika = QStringLiteral("追　　加");
        QVERIFY(openMasterPage(s, QStringLiteral("地区名登録")));
        if (atOnce)
            QVERIFY(s.focused(form, QStringLiteral("TikuInpTx")));
        else
            QVERIFY(s.click(form, QStringLiteral("TikuInpTx")));
        QVERIFY(leaveInConversion(s, form, QStringLiteral("TikuInpTx"), imeLiveHanako));
        if (s.covered(form, tuika))
            QVERIFY(s.click(form, QStringLiteral("TikuInpTx")));
        QVERIFY(s.click(form, tuika));
        QVERIFY(s.control(form, QStringLiteral("TikuList0|") + imeLiveHanako.kana).isValid());
        QVERIFY(s.click(form, QStringLiteral("メインメニューに戻る")));
        QVERIFY(s.windowShows(form, false));
        const QStringList names = TestFixture::readCp932(s.dataRoot() + QStringLiteral("/set/TikuName.ini"));
        QCOMPARE(names.filter(imeLiveHanako.kana), QStringList{imeLiveHanako.kana});
    }

    // What a box shows: its text with the word being converted at its end.
    static QString shownIn(const ImeSession& s, const QString& window, const QString& box)
    {
        return s.text(window, box) + s.preedit(window, box);
    }
    // A key pressed and, once the box shows what the press did (the input method takes it: mozc
    // may pick its suggestion, move in its list or commit the word), let go. What the box showed
    // before the release; empty when a step failed.
    static QString pressedAndLetGo(const ImeSession& s, const QString& window, const QString& box, const QString& key)
    {
        const QString before = shownIn(s, window, box);
        if (!s.keyDown(key))
            return QString();
        // A press the input method leaves as it was changes nothing: the wait ends by its time.
        const bool changed = QTest::qWaitFor([&] { return shownIn(s, window, box) != before; }, 3000);
        QTest::qWait(changed ? 500 : 0);
        const QString shown = shownIn(s, window, box);
        return s.keyUp(key) ? shown : QString();
    }
    // A word left in conversion in a grid's cell editor, at the end of what the cell holds, then
    // moved: a key pressed and let go, or the next row's cell clicked. What the box showed before
    // the release or the click, which the cell the word was typed in must hold; empty when a step
    // failed.
    static QString movedInConversion(const ImeSession& s, const QString& window, const QString& box, const QString& move,
                                     const QString& next)
    {
        if (!s.focused(window, box) || !s.key(QStringLiteral("End")) || !s.caretAtEnd(window, box)
            || !leaveInConversion(s, window, box, imeLiveKusuri))
            return QString();
        const QString typed = shownIn(s, window, box);
        if (move == imeLiveClickNext)
            return s.click(window, next) ? typed : QString();
        return pressedAndLetGo(s, window, box, move);
    }

    // The drug list of 薬価・診療費 as the sample holds it, each line's fields.
    static QList<QStringList> sampleDrugs()
    {
        QList<QStringList> drugs;
        for (const QString& line : TestFixture::readCp932(TestFixture::sourceDir() + QStringLiteral("/sample/Nolvari") + imeLiveDrugFile))
            drugs << line.split(QLatin1Char('\''));
        return drugs;
    }
    // 薬価・診療費 (Ctrl and a click on 家畜共済 of the main menu), the name of the drug list's
    // second row clicked: the editor holds it.
    static bool openedOnSecondName(const ImeSession& s)
    {
        const QString name = sampleDrugs().value(1).value(1);
        return s.clickHolding(QStringLiteral("ctrl"), QString(), QStringLiteral("家畜共済")) && s.windowShows(imeLiveDrugForm)
               && s.click(imeLiveDrugForm, QStringLiteral("DataGrid0|") + name)
               && imeLiveWaitFor([&] { return s.text(imeLiveDrugForm, imeLiveDrugBox) == name; });
    }
    // 登録実行, 閉る: the code file holds the drug list as expected, each line's fields.
    static void storedDrugs(const ImeSession& s, const QList<QStringList>& expected)
    {
        QVERIFY(s.click(imeLiveDrugForm, QStringLiteral("登録実行")));
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QVERIFY(s.click(imeLiveDrugForm, QStringLiteral("閉る")));
        QVERIFY(s.click(QStringLiteral("QMessageBox"), QStringLiteral("OK")));
        QVERIFY(s.windowShows(imeLiveDrugForm, false));
        QStringList lines;
        for (const QStringList& fields : expected)
            lines << fields.join(QLatin1Char('\''));
        QCOMPARE(TestFixture::readCp932(s.dataRoot() + imeLiveDrugFile), lines);
    }
    // The same with the second row's name given, every other line as the sample holds it.
    static void storedSecondName(const ImeSession& s, const QString& name)
    {
        QList<QStringList> expected = sampleDrugs();
        expected[1][1] = name;
        storedDrugs(s, expected);
    }

    // 薬価・診療費: the name of the drug list's second row clicked, a word typed at its end and
    // left in conversion, then the road. Tab and a
    // click on the third row's name take the word out of conversion as they leave. The other keys
    // are the input method's while it holds the word (↓ picks its suggestion, ↓ and ↑ move in its
    // list, PageDown turns its page, Enter commits the word): each pressed and let go leaves the
    // editor on the second row's name; then Enter, where the word is still in conversion, commits
    // it there, and ↓ moves the editor to the third row's name. 登録実行, 閉る: the second row's
    // name is stored as its box showed it, every other line as the sample holds it.
    void codeTableCell(const ImeSession& s, const QStringList& road)
    {
        const QString form = imeLiveDrugForm;
        const QString box = imeLiveDrugBox;
        const QString name = sampleDrugs().value(1).value(1);
        const QString third = sampleDrugs().value(2).value(1);
        QVERIFY(!name.isEmpty() && !third.isEmpty());
        QVERIFY(openedOnSecondName(s));
        // The box shows the second row's name and more: the word in conversion, or committed.
        const auto inItsCell = [&](const QString& shown) { return shown.startsWith(name) && shown.size() > name.size(); };
        const bool leaves = road.size() == 1 && (road.first() == QStringLiteral("Tab") || road.first() == imeLiveClickNext);
        QString shown = movedInConversion(s, form, box, road.first(), QStringLiteral("DataGrid0|") + third);
        QVERIFY2(inItsCell(shown), qPrintable(shown));
        if (road.first() == imeLiveClickNext)
            QVERIFY2(imeLiveWaitFor([&] { return s.text(form, box) == third; }), qPrintable(s.text(form, box)));
        if (!leaves) {
            for (qsizetype i = 1; i <= road.size(); ++i) {
                // The program has taken the release: an editor that moves has moved.
                QVERIFY2(inItsCell(shownIn(s, form, box)), qPrintable(road.at(i - 1) + QStringLiteral(": ") + shownIn(s, form, box)));
                if (i < road.size())
                    shown = pressedAndLetGo(s, form, box, road.at(i));
            }
            if (!s.preedit(form, box).isEmpty())
                shown = pressedAndLetGo(s, form, box, QStringLiteral("Return"));
            QVERIFY2(imeLiveWaitFor([&] { return s.preedit(form, box).isEmpty() && s.text(form, box) == shown; }),
                     qPrintable(shownIn(s, form, box)));
            QVERIFY(s.key(QStringLiteral("Down")));
            QVERIFY2(imeLiveWaitFor([&] { return s.text(form, box) == third; }), qPrintable(s.text(form, box)));
        }
        storedSecondName(s, shown);
    }

    // 薬価・診療費: the second row's name clicked, a word typed at its end and left in conversion,
    // then a key the input method takes: the Enter that commits the word, or the ↓ that picks its
    // suggestion (the word then committed with a click into the box). The editor stays on the
    // name; the same key pressed next acts at its first press: Enter in the second row's 現薬価 (a
    // cell of digits, the input method off there) moves the editor to the third row's, ↓ in the
    // name to the third row's name. The second row's name is stored as its box showed it.
    void codeTableKeyTwice(const ImeSession& s, const QString& key)
    {
        const QString form = imeLiveDrugForm;
        const QString box = imeLiveDrugBox;
        const bool enter = key == QStringLiteral("Return");
        // The name, or 現薬価 (the fifth field of the line), of the second and third rows.
        const int field = enter ? 4 : 1;
        const QString second = sampleDrugs().value(1).value(field);
        const QString third = sampleDrugs().value(2).value(field);
        QVERIFY(!second.isEmpty() && !third.isEmpty());
        QVERIFY(openedOnSecondName(s));
        const QString name = s.text(form, box);
        const QString shown = movedInConversion(s, form, box, key, QString());
        QVERIFY2(shown.startsWith(name) && shown.size() > name.size(), qPrintable(shown));
        QVERIFY2(shownIn(s, form, box) == shown, qPrintable(shownIn(s, form, box)));
        if (!enter)
            QVERIFY(s.click(form, box));
        QVERIFY2(imeLiveWaitFor([&] { return s.preedit(form, box).isEmpty() && s.text(form, box) == shown; }),
                 qPrintable(shownIn(s, form, box)));
        if (enter) {
            QVERIFY(s.click(form, QStringLiteral("DataGrid0|") + second));
            QVERIFY2(imeLiveWaitFor([&] { return s.text(form, box) == second; }), qPrintable(s.text(form, box)));
        }
        QVERIFY(s.focused(form, box));
        QVERIFY(s.key(key));
        QVERIFY2(imeLiveWaitFor([&] { return s.text(form, box) == third; }), qPrintable(s.text(form, box)));
        storedSecondName(s, shown);
    }

    // 茨城県, a farm site (IBF1A) whose farmer the site names (the sample's farmer of はなこ, named
    // so): 診断書・治療簿入力, はなこ, 治療簿入力 open the animal's treatment book.
    static bool openBook(ImeSession& s)
    {
        const QString farmers = QStringLiteral("/set/NameCode.ini");
        QStringList lines = TestFixture::readCp932(TestFixture::sourceDir() + QStringLiteral("/sample/Nolvari") + farmers);
        lines[0].replace(QStringLiteral("山本 一郎"), QStringLiteral("県北牧場"));
        const QString started = s.startProgram({{QStringLiteral("set/info.ini"), {QStringLiteral("茨城県,IBF1A")}},
                                                {farmers.mid(1), lines}});
        if (!started.isEmpty()) {
            qWarning().noquote() << started;
            return false;
        }
        return s.click(QString(), QStringLiteral("診断書・治療簿入力")) && s.click(QStringLiteral("MainForm"), QStringLiteral("|はなこ:1012345678"))
               && s.click(QStringLiteral("MainForm"), QStringLiteral("治療簿入力")) && s.windowShows(QStringLiteral("IbaragiForm"));
    }

    // The treatment book: its grid has no cell editor of its own; the entry commands write into
    // the row last clicked. The book's first row clicked and dated, 種牛名 opened on it (a box with
    // its candidate list), a word typed there and moved in conversion (the dialog's box stays
    // where it is: the grid behind it does not move), OK, 保存して終了. The book holds that one
    // row, its 種牛名 as the box showed it.
    void bookCell(ImeSession& s, const QString& move)
    {
        const QString book = QStringLiteral("IbaragiForm");
        const QString dialog = QStringLiteral("IbaragiTaneForm");
        const QString box = QStringLiteral("inpTx0");
        QVERIFY(bookRowDated(s));
        QVERIFY(s.click(book, QStringLiteral("種牛名")));
        QVERIFY(s.click(dialog, box));
        const QString shown = movedInConversion(s, dialog, box, move, QString());
        QVERIFY2(shown.size() > 0, "the word was not left in conversion");
        QVERIFY(s.click(dialog, QStringLiteral("OK")));
        QVERIFY(s.windowShows(dialog, false));
        const QList<TiryoboRow> rows = bookRows(s, book);
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().isDateRow());
        QCOMPARE(rows.first().at(TiryoboRow::Tane), shown);
    }

    // The key pressed, the next one pressed before it is let go, both let go: one run of xdotool,
    // as keys rolled over by a typist or on the numeric keypad.
    static bool rolledOver(const ImeSession& s, const QString& key, const QString& next, KeyTime time = KeyTime::Running)
    {
        const auto keys = [&] {
            return s.runTool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key, QStringLiteral("keydown"), next,
                                                         QStringLiteral("keyup"), key, QStringLiteral("keyup"), next});
        };
        return time == KeyTime::Busy ? s.whileProgramWaits(keys) : keys();
    }
    // The key held down for the milliseconds given while the X server repeats it (after 300 ms,
    // 25 times a second; its keys do not repeat otherwise), then let go. The program takes the
    // repeats after: a key typed next shows once it has taken them all.
    static bool heldDown(const ImeSession& s, const QString& key, int ms)
    {
        const QStringList on{QStringLiteral("r"), QStringLiteral("rate"), QStringLiteral("300"), QStringLiteral("25")};
        const bool held = s.runTool(QStringLiteral("xset"), on) && s.keyDown(key) && (QTest::qWait(ms), true);
        const bool letGo = s.runTool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key});
        const bool off = s.runTool(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("off")});
        return held && letGo && off;
    }
    static QString drugLine(const QList<QStringList>& drugs, int row, int field) { return drugs.value(row).value(field); }

    // 薬価・診療費, the second row's 現薬価: 1200, Enter with the 9 of 980 pressed before it is let
    // go, 80. The second row's price is 1200, the third's 980.
    void priceRolledOver(const ImeSession& s)
    {
        const QString form = imeLiveDrugForm;
        const QString box = imeLiveDrugBox;
        QList<QStringList> expected = sampleDrugs();
        const QString price = drugLine(expected, 1, 4);
        QVERIFY(s.clickHolding(QStringLiteral("ctrl"), QString(), QStringLiteral("家畜共済")) && s.windowShows(form));
        QVERIFY(s.click(form, QStringLiteral("DataGrid0|") + price));
        QVERIFY(s.focused(form, box));
        QVERIFY(s.holds(form, box, price));
        QVERIFY(s.type(QStringLiteral("1200")));
        QVERIFY(rolledOver(s, QStringLiteral("Return"), QStringLiteral("9")));
        QVERIFY(s.type(QStringLiteral("80")));
        expected[1][4] = QStringLiteral("1200");
        expected[2][4] = QStringLiteral("980");
        storedDrugs(s, expected);
    }

    // 薬価・診療費, the second row's name: a word committed at its end with Enter, ↓ with the first
    // letter of the next word pressed before it is let go, the word typed on and committed. The
    // word lands at the start of the third row's name, once (the keys coming while the program runs
    // or while it waits).
    void nameRolledOver(const ImeSession& s, KeyTime time)
    {
        const QString form = imeLiveDrugForm;
        const QString box = imeLiveDrugBox;
        QList<QStringList> expected = sampleDrugs();
        const QString kusuri = imeLiveKusuri.kana;
        QVERIFY(openedOnSecondName(s));
        QVERIFY(s.focused(form, box) && s.key(QStringLiteral("End")) && s.caretAtEnd(form, box));
        QVERIFY(leaveInConversion(s, form, box, imeLiveKusuri));
        QVERIFY(s.key(QStringLiteral("Return")));
        QVERIFY(imeLiveWaitFor([&] { return s.preedit(form, box).isEmpty() && s.text(form, box) == drugLine(expected, 1, 1) + kusuri; }));
        QVERIFY(rolledOver(s, QStringLiteral("Down"), QStringLiteral("k"), time));
        QVERIFY(s.type(QStringLiteral("usuri")));
        QVERIFY2(imeLiveWaitFor([&] { return s.preedit(form, box) == kusuri; }), qPrintable(shownIn(s, form, box)));
        QVERIFY(s.key(QStringLiteral("Return")));
        QVERIFY(imeLiveWaitFor([&] { return s.preedit(form, box).isEmpty(); }));
        expected[1][1] += kusuri;
        expected[2][1].prepend(kusuri);
        storedDrugs(s, expected);
    }

    // The program started with the drug list of the sample whose last row but one holds くすり in
    // the field given (1 its name, 2 its 規格); that row's index, -1 when the program did not start.
    static int startedWithKusuriDrug(ImeSession& s, QList<QStringList>& drugs, int field)
    {
        drugs = sampleDrugs();
        const int far = int(drugs.size()) - 2;
        drugs[far][field] = imeLiveKusuri.kana;
        QStringList lines;
        for (const QStringList& fields : std::as_const(drugs))
            lines << fields.join(QLatin1Char('\''));
        const QString started = s.startProgram({{imeLiveDrugFile.mid(1), lines}});
        if (!started.isEmpty())
            qWarning().noquote() << started;
        return started.isEmpty() ? far : -1;
    }

    // 薬価・診療費 with a drug of the 規格 くすり far down the list: the word typed into 検索 and
    // committed with Enter, which searches nothing; Enter again with a letter pressed before it is
    // let go: the list shows that drug, and the letter stands in the box after the word.
    void searchRolledOver(ImeSession& s, KeyTime time)
    {
        const QString form = imeLiveDrugForm;
        const QString search = QStringLiteral("KensakuTx");
        QList<QStringList> drugs;
        const int far = startedWithKusuriDrug(s, drugs, 2);
        QVERIFY(far >= 0);
        const QString name = drugLine(drugs, far, 1);
        QVERIFY(s.clickHolding(QStringLiteral("ctrl"), QString(), QStringLiteral("家畜共済")) && s.windowShows(form));
        QVERIFY(s.click(form, search) && s.focused(form, search));
        QCOMPARE(s.text(form, QStringLiteral("DataGrid0|") + name), QString());
        QVERIFY(leaveInConversion(s, form, search, imeLiveKusuri));
        QVERIFY(s.key(QStringLiteral("Return")));
        QVERIFY(imeLiveWaitFor([&] { return s.preedit(form, search).isEmpty() && s.text(form, search) == imeLiveKusuri.kana; }));
        QCOMPARE(s.text(form, QStringLiteral("DataGrid0|") + name), QString());
        QVERIFY(rolledOver(s, QStringLiteral("Return"), QStringLiteral("x"), time));
        // The letter shows in conversion, or committed after the word: the line edit's Enter resets
        // the input method, and where the reset reaches it after the letter, the letter's word is
        // taken away (ibus commits it, fcitx5 forgets it, the program lands it). Enter then
        // commits a letter still in conversion: either way the box ends with the word and the
        // letter.
        const QString kana = imeLiveKusuri.kana;
        QVERIFY2(imeLiveWaitFor([&] { return !s.preedit(form, search).isEmpty() || s.text(form, search) != kana; }),
                 qPrintable(s.log()));
        QCOMPARE(s.text(form, QStringLiteral("DataGrid0|") + name), name);
        QVERIFY(s.key(QStringLiteral("Return")));
        QVERIFY2(imeLiveWaitFor([&] {
                     const QString text = s.text(form, search);
                     return s.preedit(form, search).isEmpty() && text.size() == kana.size() + 1 && text.startsWith(kana);
                 }),
                 qPrintable(s.text(form, search) + QLatin1Char('\n') + s.log()));
    }

    // 個体登録's 名号 with a word committed with Enter; Enter again with a letter pressed before it
    // is let go: Enter moves on to 特徴, where the letter stands (in conversion, or committed where
    // the input method committed it as the focus moved); 名号 keeps the word alone.
    void nextBoxRolledOver(const ImeSession& s, KeyTime time)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString meigou = QStringLiteral("inpTx2");
        const QString tokutyo = QStringLiteral("inpTx0");
        const QString kana = imeLiveHanako.kana;
        QVERIFY(openMasterPage(s, QStringLiteral("個体登録")));
        QVERIFY(s.click(form, meigou) && s.focused(form, meigou));
        QVERIFY(leaveInConversion(s, form, meigou, imeLiveHanako));
        QVERIFY(s.key(QStringLiteral("Return")));
        QVERIFY(imeLiveWaitFor([&] { return s.preedit(form, meigou).isEmpty() && s.text(form, meigou) == kana; }));
        QVERIFY(rolledOver(s, QStringLiteral("Return"), QStringLiteral("x"), time));
        QVERIFY(s.focused(form, tokutyo));
        QVERIFY2(imeLiveWaitFor([&] { return !s.preedit(form, tokutyo).isEmpty() || !s.text(form, tokutyo).isEmpty(); }),
                 qPrintable(s.text(form, meigou) + QLatin1Char('\n') + s.log()));
        // Enter commits a letter still in conversion (or, the letter committed, moves on).
        QVERIFY(s.key(QStringLiteral("Return")));
        QVERIFY2(imeLiveWaitFor([&] { return s.preedit(form, tokutyo).isEmpty() && s.text(form, tokutyo).size() == 1; }),
                 qPrintable(s.text(form, tokutyo) + QLatin1Char('\n') + s.log()));
        QCOMPARE(s.text(form, meigou), kana);
    }

    // 個体登録's 名号 (empty): a word typed, then erased (BackSpace for each of its letters, or
    // Escape, then End, which the input method passes on after its answers to the keys before)
    // or followed by a click into 特徴, all while the program gets no processor time. Once the
    // program has taken End (or the word has landed in 名号), a letter typed into 特徴 and committed
    // there: 名号 holds nothing of an erased word and the word once after the click, 特徴 the
    // letter alone. The word shown in conversion first, then erased with BackSpace and a click
    // into 特徴 while the program gets no time: 名号 holds nothing of it. A word, a click into 特徴
    // and the next word while the program gets no time: each word lands in the box it was typed in.
    void typedAhead(const ImeSession& s, KeyRoad road)
    {
        const QString form = QStringLiteral("MasterForm");
        const QString meigou = QStringLiteral("inpTx2");
        const QString tokutyo = QStringLiteral("inpTx0");
        const ImeWord& word = imeLiveHanako;
        QVERIFY(openMasterPage(s, QStringLiteral("個体登録")));
        QVERIFY(s.click(form, meigou) && s.focused(form, meigou) && s.readyToConvert(form, meigou));
        QCOMPARE(s.text(form, meigou), QString());
        const bool shownFirst = road == KeyRoad::AheadShownBackSpace;
        if (shownFirst)
            QVERIFY(leaveInConversion(s, form, meigou, word));
        const qint64 before = s.pressedKeys();
        QVERIFY(s.whileProgramWaits([&] {
            if (!shownFirst && !s.type(word.romaji))
                return false;
            switch (road) {
            case KeyRoad::AheadBackSpace:
            case KeyRoad::AheadEscape:
            case KeyRoad::AheadShownBackSpace: {
                QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")};
                for (qsizetype i = 0; i < (road == KeyRoad::AheadEscape ? 1 : word.kana.size()); ++i)
                    keys << (road == KeyRoad::AheadEscape ? QStringLiteral("Escape") : QStringLiteral("BackSpace"));
                if (shownFirst)
                    return s.runTool(QStringLiteral("xdotool"), keys) && s.click(form, tokutyo);
                return s.runTool(QStringLiteral("xdotool"), keys << QStringLiteral("End"));
            }
            case KeyRoad::AheadClickWord: return s.click(form, tokutyo) && s.type(imeLiveKuro.romaji);
            default: return s.click(form, tokutyo);
            }
        }));
        if (road == KeyRoad::AheadClickWord) {
            QVERIFY2(imeLiveWaitFor([&] { return s.preedit(form, tokutyo) == imeLiveKuro.kana; }),
                     qPrintable(s.text(form, meigou) + QLatin1Char('\n') + s.text(form, tokutyo) + QLatin1Char('\n') + s.log()));
            QVERIFY(s.key(QStringLiteral("Return")));
            QVERIFY(imeLiveWaitFor([&] { return s.preedit(form, tokutyo).isEmpty() && s.text(form, tokutyo) == imeLiveKuro.kana; }));
            QCOMPARE(s.text(form, meigou), word.kana);
            return;
        }
        if (road == KeyRoad::AheadShownBackSpace) {
            QVERIFY(s.focused(form, tokutyo));
        } else if (road == KeyRoad::AheadClick) {
            QVERIFY2(imeLiveWaitFor([&] { return s.text(form, meigou) == word.kana; }), qPrintable(s.text(form, meigou) + QLatin1Char('\n') + s.log()));
        } else {
            QVERIFY2(imeLiveWaitFor([&] { return s.pressedKeys() > before; }), qPrintable(s.log()));
            QVERIFY(s.click(form, tokutyo));
        }
        QVERIFY(s.focused(form, tokutyo));
        QVERIFY(s.type(QStringLiteral("x")) && s.key(QStringLiteral("Return")));
        QVERIFY2(imeLiveWaitFor([&] { return s.preedit(form, tokutyo).isEmpty() && s.text(form, tokutyo).size() == 1; }),
                 qPrintable(s.text(form, meigou) + QLatin1Char('\n') + s.text(form, tokutyo) + QLatin1Char('\n') + s.log()));
        QCOMPARE(s.text(form, meigou), road == KeyRoad::AheadClick ? word.kana : QString());
    }

    // A word shown in conversion at the end of 稟告 of the sample's chart (はなこ) or of the drug
    // register's second name (くすり), then, while the program gets no processor time, keys that
    // erase (BackSpace for each letter, Escape, Ctrl+BackSpace) and a click into another box (原因,
    // 検索): what is stored is what the same keys leave on screen with the program running (nothing
    // of the word, or for Ctrl+BackSpace the word less its last letter). Or, in the drug register, kusuri typed at the end
    // of the second name, a click into 検索 and kuro, while the program gets no processor time: くすり
    // ends the second name, くろ stands in 検索, and the list stored holds the name with くすり.
    void erasedOrWordThenClicked(const ImeSession& s, bool chart, const QStringList& erase)
    {
        const QString form = chart ? QStringLiteral("NewInputForm") : imeLiveDrugForm;
        const QString box = chart ? QStringLiteral("RinkokuTx") : imeLiveDrugBox;
        const QString other = chart ? QStringLiteral("GeninTx") : QStringLiteral("KensakuTx");
        const ImeWord& word = chart ? imeLiveHanako : imeLiveKusuri;
        if (chart)
            QVERIFY(s.openSampleFarmer() && s.openSampleChart() && clickedAtEnd(s, form, box));
        else
            QVERIFY(openedOnSecondName(s) && s.focused(form, box) && s.key(QStringLiteral("End")) && s.caretAtEnd(form, box));
        const QString held = s.text(form, box);
        if (erase.isEmpty()) {
            QVERIFY(s.readyToConvert(form, box));
            QVERIFY(s.whileProgramWaits([&] { return s.type(word.romaji) && s.click(form, other) && s.type(imeLiveKuro.romaji); }));
            QVERIFY2(imeLiveWaitFor([&] { return s.preedit(form, other) == imeLiveKuro.kana; }),
                     qPrintable(shownIn(s, form, box) + QLatin1Char('\n') + shownIn(s, form, other) + s.log()));
            QVERIFY(s.key(QStringLiteral("Return")));
            QVERIFY(imeLiveWaitFor([&] { return s.preedit(form, other).isEmpty() && s.text(form, other) == imeLiveKuro.kana; }));
            QCOMPARE(s.text(form, box), held + word.kana);
            storedSecondName(s, held + word.kana);
            return;
        }
        // What the keys leave of the word where the person sees them act: mozc's Ctrl+BackSpace
        // erases one letter. Seen with the program running, then given up with Escape.
        QVERIFY(leaveInConversion(s, form, box, word));
        QString left;
        if (erase.size() == 1 && erase.first() != QStringLiteral("Escape")) {
            QVERIFY(s.key(erase.first()));
            QVERIFY(imeLiveWaitFor([&] { return s.preedit(form, box) != word.kana; }));
            left = s.preedit(form, box);
            QVERIFY(left.isEmpty() || s.key(QStringLiteral("Escape")));
            QVERIFY2(imeLiveWaitFor([&] { return s.preedit(form, box).isEmpty(); }), qPrintable(shownIn(s, form, box)));
            QCOMPARE(s.text(form, box), held);
            QVERIFY(leaveInConversion(s, form, box, word));
        }
        const QStringList keys = QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + erase;
        QVERIFY(s.whileProgramWaits([&] { return s.runTool(QStringLiteral("xdotool"), keys) && s.click(form, other); }));
        QVERIFY(s.focused(form, other));
        if (!chart) {
            storedSecondName(s, held + left);
            return;
        }
        QVERIFY(closeChart(s));
        const KarteData2Record stored = storedData2(s);
        QCOMPARE(stored.Rinkoku, held + left);
        QCOMPARE(stored.Genin, sampleData2().Genin);
    }

    // 診療記録印刷's period, the year box clicked: 7, Enter with the 4 pressed before it is let go,
    // Enter with the 1 pressed so. 年 7, 月 4, 日 1.
    void periodRolledOver(const ImeSession& s)
    {
        const QString form = QStringLiteral("SinryoKirokuForm");
        QVERIFY(s.click(QString(), QStringLiteral("診療記録印刷")) && s.windowShows(form));
        QVERIFY(s.click(form, QStringLiteral("NenTx")) && s.focused(form, QStringLiteral("NenTx")));
        QVERIFY(s.key(QStringLiteral("ctrl+a")));
        QVERIFY(s.type(QStringLiteral("7")));
        QVERIFY(rolledOver(s, QStringLiteral("Return"), QStringLiteral("4")));
        QVERIFY(rolledOver(s, QStringLiteral("Return"), QStringLiteral("1")));
        // The 1 has landed, where Enter's press or its release put the focus.
        QVERIFY(imeLiveWaitFor([&] {
            return s.text(form, QStringLiteral("DateTx1")) == QStringLiteral("1") || s.text(form, QStringLiteral("DateTx0")).endsWith(QLatin1Char('1'));
        }));
        QCOMPARE(s.text(form, QStringLiteral("NenTx")), QStringLiteral("7"));
        QCOMPARE(s.text(form, QStringLiteral("DateTx0")), QStringLiteral("4"));
        QCOMPARE(s.text(form, QStringLiteral("DateTx1")), QStringLiteral("1"));
    }

    // 薬価・診療費, the second row's name: ↓ held down moves the editor one row per press the
    // program took, up to the last row. A letter typed after shows in conversion once the program
    // has taken every ↓.
    void downHeld(const ImeSession& s)
    {
        const QString form = imeLiveDrugForm;
        const QString box = imeLiveDrugBox;
        const QList<QStringList> drugs = sampleDrugs();
        QVERIFY(openedOnSecondName(s));
        QVERIFY(s.focused(form, box) && s.readyToConvert(form, box));
        const qint64 before = s.pressedKeys();
        QVERIFY(heldDown(s, QStringLiteral("Down"), 1000));
        QVERIFY(s.type(QStringLiteral("k")));
        QVERIFY(imeLiveWaitFor([&] { return !s.preedit(form, box).isEmpty(); }));
        // The count and the editor's row as one map showed them: a press taken while the map was
        // read changes the count, and the map is read again.
        qint64 presses = -1;
        QString shown;
        QVERIFY(imeLiveWaitFor([&] {
            presses = s.pressedKeys() - before;
            shown = s.text(form, box);
            return s.pressedKeys() - before == presses;
        }));
        // The editor stands on the row the presses took it to, or on the last row once they ran
        // past it (a busy machine stretches the hold, and the X server repeats the key for longer).
        QVERIFY2(presses >= 3, qPrintable(QString::number(presses)));
        QVERIFY2(shown == drugLine(drugs, std::min(1 + int(presses), int(drugs.size()) - 1), 1),
                 qPrintable(QStringLiteral("%1 presses, the editor on %2").arg(presses).arg(shown) + s.log()));
    }

    // 診療記録印刷's period 7 13 1 13 5 and 集計開始: the message that refuses month 13 shows.
    static const inline QStringList periodBoxes{QStringLiteral("NenTx"), QStringLiteral("DateTx0"), QStringLiteral("DateTx1"),
                                                QStringLiteral("DateTx2"), QStringLiteral("DateTx3")};
    static const inline QStringList refusedPeriod{QStringLiteral("7"), QStringLiteral("13"), QStringLiteral("1"), QStringLiteral("13"),
                                                  QStringLiteral("5")};
    static bool monthRefused(const ImeSession& s)
    {
        const QString form = QStringLiteral("SinryoKirokuForm");
        if (!s.click(QString(), QStringLiteral("診療記録印刷")) || !s.windowShows(form))
            return false;
        for (int i = 0; i < periodBoxes.size(); ++i) {
            if (!s.click(form, periodBoxes.at(i)) || !s.focused(form, periodBoxes.at(i)) || !s.key(QStringLiteral("ctrl+a"))
                || !s.type(refusedPeriod.at(i)) || !s.holds(form, periodBoxes.at(i), refusedPeriod.at(i)))
                return false;
        }
        return s.click(form, QStringLiteral("集計開始"))
               && s.textShows(QStringLiteral("QMessageBox"), QStringLiteral("R7.13.1 という日付はありません。"));
    }
    // Whether the period's boxes, once a digit typed has landed in one of them, show the refused
    // period with the month replaced by month.
    static bool periodShows(const ImeSession& s, const QString& month)
    {
        const QString form = QStringLiteral("SinryoKirokuForm");
        QStringList shown;
        const bool landed = imeLiveWaitFor([&] {
            shown.clear();
            for (const QString& box : periodBoxes)
                shown << s.text(form, box);
            return shown != refusedPeriod;
        });
        QStringList expected = refusedPeriod;
        expected[1] = month;
        if (!landed || shown != expected)
            qWarning().noquote() << "the period shows" << shown.join(QLatin1Char(' ')) << "\n" << s.log();
        return landed && shown == expected;
    }

    // 診療記録印刷 refuses month 13; the Enter that closes the message and a 4 typed right after
    // it, both while the program gets no processor time: the 4 replaces the month.
    void refusalDigit(const ImeSession& s)
    {
        QVERIFY(monthRefused(s));
        QVERIFY(s.whileProgramWaits([&] {
            return s.runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"),
                                                         QStringLiteral("Return"), QStringLiteral("4")});
        }));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QVERIFY(periodShows(s, QStringLiteral("4")));
    }

    // メインメニュー's 検索 with an ear tag no animal has: its Enter shows the message that says so;
    // Enter held over the message closes it, and its repeats do nothing behind it: the 1 typed
    // next lands after the tag, no message in its way.
    void searchMessageHeld(const ImeSession& s)
    {
        const QString form = QStringLiteral("MainForm");
        const QString box = QStringLiteral("KensakuTx");
        QVERIFY(s.openSampleFarmer());
        QVERIFY(s.click(form, box) && s.focused(form, box));
        QVERIFY(s.type(QStringLiteral("9876")) && s.holds(form, box, QStringLiteral("9876")));
        QVERIFY(s.key(QStringLiteral("Return")));
        QVERIFY(s.textShows(QStringLiteral("QMessageBox"), QStringLiteral("この耳標番号は登録されていません。")));
        const qint64 before = s.pressedKeys();
        QVERIFY(heldDown(s, QStringLiteral("Return"), 1000));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QVERIFY(s.type(QStringLiteral("1")));
        QVERIFY2(imeLiveWaitFor([&] { return s.text(form, box) == QStringLiteral("98761"); }), qPrintable(s.text(form, box) + s.log()));
        QVERIFY2(s.pressedKeys() - before >= 3, "Enter did not repeat");
    }

    // 診療記録印刷 refuses month 13 with a message; the Enter that closes it, held on, repeats
    // and is let go over the window behind: the focus stays in the month box, and the 4 typed next
    // replaces the month.
    void messageEnterHeld(const ImeSession& s)
    {
        QVERIFY(monthRefused(s));
        const qint64 before = s.pressedKeys();
        QVERIFY(heldDown(s, QStringLiteral("Return"), 1000));
        QVERIFY(s.windowShows(QStringLiteral("QMessageBox"), false));
        QVERIFY(s.type(QStringLiteral("4")));
        QVERIFY(periodShows(s, QStringLiteral("4")));
        QVERIFY2(s.pressedKeys() - before >= 3, "Enter did not repeat");
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("NOLVARI_PROGRAM"))
            QFAIL("NOLVARI_PROGRAM names no program");
    }
    // A row that a wait before it took to the entry's end fails at once, leaving that end its time;
    // each row's waits end within its own share of the entry.
    void init()
    {
        EntryTime::beginRow();
        if (EntryTime::remaining() == 0)
            QFAIL("the entry's time ran out before this row");
    }

    void wordInConversionLandsOnce_data()
    {
        QTest::addColumn<ImeSession::Method>("method");
        QTest::addColumn<ImeRoad>("road");
        QTest::addColumn<ImeEnding>("ending");
        const QString only = qEnvironmentVariable("NOLVARI_IMELIVE_METHOD");
        const std::tuple<ImeRoad, ImeEnding, const char*> roads[] = {
            {ImeRoad::NewKarteOk, ImeEnding::Converting, "カルテ新規作成 OK"},
            {ImeRoad::Insatu, ImeEnding::Converting, "印刷"},
            {ImeRoad::Hiduke, ImeEnding::Converting, "日付"},
            {ImeRoad::Tenki, ImeEnding::Converting, "転帰"},
            {ImeRoad::TourokuRefused, ImeEnding::Converting, "登録 refused"},
            {ImeRoad::KotaiTouroku, ImeEnding::Converting, "個体登録's 名号"},
            {ImeRoad::Juuisi, ImeEnding::Converting, "獣医師名"},
            {ImeRoad::TikuTuika, ImeEnding::Converting, "地区名登録's 追加"},
            {ImeRoad::TikuTuikaAtOnce, ImeEnding::Converting, "地区名登録 typed at once, 追加"},
            {ImeRoad::Syuryo, ImeEnding::Converting, "終了"},
            {ImeRoad::OtherBox, ImeEnding::Converting, "click into 原因"},
            {ImeRoad::OtherWindow, ImeEnding::Converting, "another window and back"},
            {ImeRoad::Insatu, ImeEnding::Erased, "erased, 印刷"},
            {ImeRoad::TourokuRefused, ImeEnding::Erased, "erased, 登録 refused"},
            {ImeRoad::Syuryo, ImeEnding::Erased, "erased, 終了"},
            {ImeRoad::OtherBox, ImeEnding::Erased, "erased, click into 原因"}};
        for (const ImeSession::Method method : {ImeSession::Method::Fcitx5, ImeSession::Method::Ibus}) {
            if (!only.isEmpty() && only != ImeSession::name(method))
                continue;
            int index = 0;
            for (const auto& [road, ending, name] : roads) {
                if (imeLiveInPart(index++))
                    QTest::addRow("%s: %s", qPrintable(ImeSession::name(method)), name) << method << road << ending;
            }
        }
    }
    void wordInConversionLandsOnce()
    {
        QFETCH(ImeSession::Method, method);
        QFETCH(ImeRoad, road);
        QFETCH(ImeEnding, ending);
        ImeSession* s = session(method);
        if (!s)
            QFAIL(qPrintable(startError(method)));
        QCOMPARE(s->startProgram(), QString());
        switch (road) {
        case ImeRoad::NewKarteOk:
            newKarteOk(*s);
            break;
        case ImeRoad::Insatu:
            dialogCommand(*s, QStringLiteral("CmdGd5"), QStringLiteral("Print"), ending);
            break;
        case ImeRoad::Hiduke:
            dialogCommand(*s, QStringLiteral("【日　付】"), QStringLiteral("NenGappiForm"), ending);
            break;
        case ImeRoad::Tenki:
            tenki(*s);
            break;
        case ImeRoad::TourokuRefused:
            tourokuRefused(*s, ending);
            break;
        case ImeRoad::KotaiTouroku:
            kotaiTouroku(*s);
            break;
        case ImeRoad::Juuisi:
            juuisi(*s);
            break;
        case ImeRoad::TikuTuika:
        case ImeRoad::TikuTuikaAtOnce:
            tikuTuika(*s, road == ImeRoad::TikuTuikaAtOnce);
            break;
        case ImeRoad::Syuryo:
            syuryo(*s, ending);
            break;
        case ImeRoad::OtherBox:
            otherBox(*s, ending);
            break;
        case ImeRoad::OtherWindow:
            otherWindow(*s);
            break;
        }
        s->stopProgram();
    }

    // A word in conversion in a grid's cell editor lands in the cell it was typed in, once,
    // whatever moves the editor (or leaves it where it is), and the cell the editor moves to keeps
    // its text.
    void wordInConversionLandsInItsCell_data()
    {
        QTest::addColumn<ImeSession::Method>("method");
        QTest::addColumn<bool>("book");
        QTest::addColumn<QStringList>("road");
        const QString only = qEnvironmentVariable("NOLVARI_IMELIVE_METHOD");
        // The register's roads: a key, or the list opened (Space twice) and moved in.
        const QList<std::pair<const char*, QStringList>> roads{
            {"Down", {"Down"}}, {"list, Down, Up", {"space", "space", "Down", "Up"}}, {"Up", {"Up"}},
            {"Return", {"Return"}}, {"Tab", {"Tab"}}, {"Next", {"Next"}}, {"click", {"click"}}};
        for (const ImeSession::Method method : {ImeSession::Method::Fcitx5, ImeSession::Method::Ibus}) {
            if (!only.isEmpty() && only != ImeSession::name(method))
                continue;
            int index = 0;
            for (const auto& [name, road] : roads) {
                if (imeLiveInPart(index++))
                    QTest::addRow("%s: 薬価・診療費, %s", qPrintable(ImeSession::name(method)), name) << method << false << road;
            }
            for (const char* move : {"Down", "Up", "Return", "Tab"}) {
                if (imeLiveInPart(index++))
                    QTest::addRow("%s: 治療簿, %s", qPrintable(ImeSession::name(method)), move)
                        << method << true << QStringList{QString::fromLatin1(move)};
            }
        }
    }
    void wordInConversionLandsInItsCell()
    {
        QFETCH(ImeSession::Method, method);
        QFETCH(bool, book);
        QFETCH(QStringList, road);
        ImeSession* s = session(method);
        if (!s)
            QFAIL(qPrintable(startError(method)));
        if (book) {
            bookCell(*s, road.first());
        } else {
            QCOMPARE(s->startProgram(), QString());
            codeTableCell(*s, road);
        }
        s->stopProgram();
    }

    // A key the input method took in a cell's editor (the Enter that commits a word, the ↓ that
    // picks its suggestion) is the input method's; the same key pressed next acts at its first
    // press.
    void keyActsAtItsFirstPressInACell_data()
    {
        QTest::addColumn<ImeSession::Method>("method");
        QTest::addColumn<QString>("key");
        const QString only = qEnvironmentVariable("NOLVARI_IMELIVE_METHOD");
        for (const ImeSession::Method method : {ImeSession::Method::Fcitx5, ImeSession::Method::Ibus}) {
            if (!only.isEmpty() && only != ImeSession::name(method))
                continue;
            if (imeLiveInPart(0))
                QTest::addRow("%s: 薬価・診療費, Enter commits, Enter in 現薬価", qPrintable(ImeSession::name(method)))
                    << method << QStringLiteral("Return");
            if (imeLiveInPart(1))
                QTest::addRow("%s: 薬価・診療費, ↓ picks, a click commits, ↓", qPrintable(ImeSession::name(method)))
                    << method << QStringLiteral("Down");
        }
    }
    void keyActsAtItsFirstPressInACell()
    {
        QFETCH(ImeSession::Method, method);
        QFETCH(QString, key);
        ImeSession* s = session(method);
        if (!s)
            QFAIL(qPrintable(startError(method)));
        QCOMPARE(s->startProgram(), QString());
        codeTableKeyTwice(*s, key);
        s->stopProgram();
    }

    // The keys act at their press, under either input method: a key pressed before Enter or ↓ is
    // let go lands where that press moved the focus, a held ↓ moves once per repeat, and the Enter
    // that closes a message does nothing in the window behind it.
    void keysActAtTheirPress_data()
    {
        QTest::addColumn<ImeSession::Method>("method");
        QTest::addColumn<KeyRoad>("road");
        QTest::addColumn<KeyTime>("time");
        const QString only = qEnvironmentVariable("NOLVARI_IMELIVE_METHOD");
        const std::tuple<KeyRoad, KeyTime, const char*> roads[] = {
            {KeyRoad::Price, KeyTime::Running, "薬価・診療費, 現薬価 1200 Enter 980, the 9 before Enter is let go"},
            {KeyRoad::Name, KeyTime::Running, "薬価・診療費, 名称, ↓ with the next word's first letter"},
            {KeyRoad::Name, KeyTime::Busy, "薬価・診療費, 名称, ↓ with the next word's first letter, the program busy"},
            {KeyRoad::Search, KeyTime::Running, "薬価・診療費, 検索, Enter with the next letter"},
            {KeyRoad::Search, KeyTime::Busy, "薬価・診療費, 検索, Enter with the next letter, the program busy"},
            {KeyRoad::NextBox, KeyTime::Running, "個体登録, 名号, Enter to 特徴 with the next letter"},
            {KeyRoad::NextBox, KeyTime::Busy, "個体登録, 名号, Enter to 特徴 with the next letter, the program busy"},
            {KeyRoad::Period, KeyTime::Running, "診療記録印刷, 7 Enter 4 Enter 1, each digit before Enter is let go"},
            {KeyRoad::DownHeld, KeyTime::Running, "薬価・診療費, 名称, ↓ held"},
            {KeyRoad::MessageEnterHeld, KeyTime::Running, "診療記録印刷, month 13 refused, Enter held over the message"},
            {KeyRoad::AheadBackSpace, KeyTime::Busy, "個体登録, 名号, a word erased with BackSpace, the program busy"},
            {KeyRoad::AheadEscape, KeyTime::Busy, "個体登録, 名号, a word erased with Escape, the program busy"},
            {KeyRoad::AheadClick, KeyTime::Busy, "個体登録, 名号, a word and a click into 特徴, the program busy"},
            {KeyRoad::AheadShownBackSpace, KeyTime::Busy, "個体登録, 名号, a word shown, erased with BackSpace and a click into 特徴, the program busy"},
            {KeyRoad::AheadCommand, KeyTime::Busy, "個体登録, 名号, a word and a click on 登録実行, the program busy"},
            {KeyRoad::AheadSearch, KeyTime::Busy, "薬価・診療費, a word in 検索 and a click on 検索, the program busy"},
            {KeyRoad::AheadDrugCommand, KeyTime::Busy, "薬価・診療費, a word in 名称 and a click on 登録実行, the program busy"},
            {KeyRoad::AheadSyochiOk, KeyTime::Busy, "茨城県, 共済外処置, a word and a click on OK, the program busy"},
            {KeyRoad::RefusalDigit, KeyTime::Busy, "診療記録印刷, month 13 refused, Enter and a digit, the program busy"},
            {KeyRoad::SearchMessageHeld, KeyTime::Running, "メインメニュー, 検索, Enter held over the message its Enter opened"},
            {KeyRoad::AheadNextBoxes, KeyTime::Busy, "個体登録, 名号, ko Enter Enter kuro Enter Enter 5, the program busy"},
            {KeyRoad::AheadSyochiEnter, KeyTime::Busy, "茨城県, 共済外処置, kusuri Enter Enter 2, the program busy"},
            {KeyRoad::AheadDrugDown, KeyTime::Busy, "薬価・診療費, 名称, kusuri Enter ↓ kuro Enter ↓, the program busy"},
            {KeyRoad::AheadClickWord, KeyTime::Busy, "個体登録, 名号, a word, a click into 特徴 and the next word, the program busy"},
            {KeyRoad::AheadNextBoxesClick, KeyTime::Busy, "個体登録, 名号, ko Enter Enter kuro Enter, a click into 個体番号, 5, the program busy"},
            {KeyRoad::AheadClose, KeyTime::Busy, "獣医師名, 医師名, a word, Enter and Alt+F4 under a window manager, the program busy"},
            {KeyRoad::AheadWordClose, KeyTime::Busy, "獣医師名, 医師名, a word and Alt+F4 under a window manager, the program busy"},
            {KeyRoad::AheadDrugBackSpaceClick, KeyTime::Busy, "薬価・診療費, 名称, a word shown, erased with BackSpace and a click into 検索, the program busy"},
            {KeyRoad::AheadDrugEscapeClick, KeyTime::Busy, "薬価・診療費, 名称, a word shown, erased with Escape and a click into 検索, the program busy"},
            {KeyRoad::AheadDrugCtrlBackSpaceClick, KeyTime::Busy, "薬価・診療費, 名称, a word shown, Ctrl+BackSpace and a click into 検索, the program busy"},
            {KeyRoad::AheadDrugClickWord, KeyTime::Busy, "薬価・診療費, 名称, a word, a click into 検索 and the next word, the program busy"},
            {KeyRoad::AheadRinkokuEscapeClick, KeyTime::Busy, "カルテ, 稟告, a word shown, erased with Escape and a click into 原因, the program busy"},
            {KeyRoad::AheadRinkokuCtrlBackSpaceClick, KeyTime::Busy, "カルテ, 稟告, a word shown, Ctrl+BackSpace and a click into 原因, the program busy"},
            {KeyRoad::NewAnimal, KeyTime::Busy, "個体登録, a new animal's name, Enter Enter and a click on 登録実行, the program busy"},
            {KeyRoad::NewAnimal, KeyTime::Running, "個体登録, a new animal's name, Enter Enter and a click on 登録実行 at xdotool's pace"},
            {KeyRoad::CodeBoxClickWord, KeyTime::Busy, "個体登録, 耳標番号, a click into 名号 and a word typed at once, the program busy"},
            {KeyRoad::AheadCommandSlowAnswers, KeyTime::Busy,
             "個体登録, 名号, a word and a click on 登録実行, the program busy, then the input method answering slowly"},
            {KeyRoad::AheadAway, KeyTime::Busy,
             "個体登録, 名号, Enter and kuro, the program busy and the input method slow, another program's window activated under "
             "a window manager for longer than the bound, then shiro Enter"}};
        for (const ImeSession::Method method : {ImeSession::Method::Fcitx5, ImeSession::Method::Ibus}) {
            if (!only.isEmpty() && only != ImeSession::name(method))
                continue;
            int index = 0;
            for (const auto& [road, time, name] : roads) {
                if (imeLiveInPart(index++))
                    QTest::addRow("%s: %s", qPrintable(ImeSession::name(method)), name) << method << road << time;
            }
        }
    }
    void keysActAtTheirPress()
    {
        QFETCH(ImeSession::Method, method);
        QFETCH(KeyRoad, road);
        QFETCH(KeyTime, time);
        // The close request, and the other program's window that takes the keyboard, come from a
        // window manager; the other roads run without one.
        const bool windowManager = road == KeyRoad::AheadClose || road == KeyRoad::AheadWordClose || road == KeyRoad::AheadAway;
        ImeSession* s = session(method, windowManager);
        if (!s)
            QFAIL(qPrintable(startError(method, windowManager)));
        if (road != KeyRoad::Search && road != KeyRoad::AheadSearch && road != KeyRoad::AheadSyochiOk
            && road != KeyRoad::AheadSyochiEnter)
            QCOMPARE(s->startProgram(), QString());
        switch (road) {
        case KeyRoad::Price: priceRolledOver(*s); break;
        case KeyRoad::Name: nameRolledOver(*s, time); break;
        case KeyRoad::Search: searchRolledOver(*s, time); break;
        case KeyRoad::NextBox: nextBoxRolledOver(*s, time); break;
        case KeyRoad::Period: periodRolledOver(*s); break;
        case KeyRoad::DownHeld: downHeld(*s); break;
        case KeyRoad::MessageEnterHeld: messageEnterHeld(*s); break;
        case KeyRoad::AheadBackSpace:
        case KeyRoad::AheadEscape:
        case KeyRoad::AheadClick:
        case KeyRoad::AheadShownBackSpace:
        case KeyRoad::AheadClickWord: typedAhead(*s, road); break;
        case KeyRoad::AheadCommand: commandTypedAhead(*s); break;
        case KeyRoad::AheadCommandSlowAnswers: commandTypedAheadSlowAnswers(*s); break;
        case KeyRoad::AheadSearch: searchTypedAhead(*s); break;
        case KeyRoad::AheadDrugCommand: drugCommandTypedAhead(*s); break;
        case KeyRoad::AheadSyochiOk: syochiTypedAhead(*s); break;
        case KeyRoad::RefusalDigit: refusalDigit(*s); break;
        case KeyRoad::SearchMessageHeld: searchMessageHeld(*s); break;
        case KeyRoad::AheadNextBoxes:
        case KeyRoad::AheadNextBoxesClick: nextBoxesTypedAhead(*s, road == KeyRoad::AheadNextBoxesClick); break;
        case KeyRoad::AheadSyochiEnter: syochiEnterTypedAhead(*s); break;
        case KeyRoad::AheadDrugDown: drugDownTypedAhead(*s); break;
        case KeyRoad::AheadClose: closeTypedAhead(*s, true); break;
        case KeyRoad::AheadWordClose: closeTypedAhead(*s, false); break;
        case KeyRoad::AheadDrugBackSpaceClick:
            erasedOrWordThenClicked(*s, false, QStringList(imeLiveKusuri.kana.size(), QStringLiteral("BackSpace")));
            break;
        case KeyRoad::AheadDrugEscapeClick:
        case KeyRoad::AheadRinkokuEscapeClick:
            erasedOrWordThenClicked(*s, road == KeyRoad::AheadRinkokuEscapeClick, {QStringLiteral("Escape")});
            break;
        case KeyRoad::AheadDrugCtrlBackSpaceClick:
        case KeyRoad::AheadRinkokuCtrlBackSpaceClick:
            erasedOrWordThenClicked(*s, road == KeyRoad::AheadRinkokuCtrlBackSpaceClick, {QStringLiteral("ctrl+BackSpace")});
            break;
        case KeyRoad::AheadDrugClickWord: erasedOrWordThenClicked(*s, false, {}); break;
        case KeyRoad::NewAnimal: newAnimal(*s, time); break;
        case KeyRoad::CodeBoxClickWord: wordAfterAClickFromACodeBox(*s); break;
        case KeyRoad::AheadAway: keysKeptWhileAway(*s); break;
        }
        s->stopProgram();
    }

    void cleanupTestCase() { sessions.clear(); }
};

NOLVARI_TEST(ImeLiveTest)
#include "ImeLiveTest.moc"
