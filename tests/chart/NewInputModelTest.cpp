/*
 * Exercises the chart editor's model against chart files written into a temporary data root:
 * reading an episode, saving it, refusing a save, and the rules around closing, printing and
 * editing examinations. A typical test builds a chart, puts the episode to open into the
 * process-wide SharedState, lets KarteReadProc fill the model's header and panels, changes some of
 * them, calls KarteSaveProc, and compares the file with what it held before. The order matters,
 * because the read takes the open mode and the chosen episode from SharedState. Line numbers in
 * the checks follow the chart's layout: farmer line, animal line, then one block of
 * KarteBlock::LineCount lines per episode, with fields parted by an apostrophe.
 */
#include "KarteFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/chart/NewInputModel.h"
#include "core/chart/NewInputRules.h"
#include "core/chart/PictEntry.h"
#include "core/chart/SinsatuEdit.h"
#include "core/common/Ken.h"
#include "core/common/SaveLock.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/common/TourokuCheck.h"
#include "core/postmortem/KenanData.h"
#include "core/postmortem/KenanPrefill.h"

#include "ui/common/HozonMatiForm.h"
#include "ui/common/MsgBox.h"
#include "ui/print/PrintDialogOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <cerrno>
#include <memory>

namespace {

using KarteFixture::openExisting;
// A reference, so the fixture's text is not copied during static initialisation; it is read when a
// test runs.
const QString& chartName = KarteFixture::editorChart;

// A data year 7 with one chart of the given blocks; the shared state opens it.
struct Chart
{
    // Must stay declared before path: members are initialised in declaration order, and path is
    // made by writing the chart into this root.
    TempDataRoot root;
    QString path;

    explicit Chart(const QList<QStringList>& blocks) : path(KarteFixture::writeEditorChart(root, blocks)) {}

    // Raw bytes, for checks that a file was left alone: a changed line ending or encoding shows
    // here too, while lines() compares decoded text.
    QByteArray bytes() const { return TestFixture::readBytes(path); }
    QStringList lines() const { return TestFixture::readCp932(path); }
};

// Reads the episode SharedState points to and hands the model back whether or not the read
// succeeded, so a test that depends on the read checks readOk() itself. Tests that need the
// message of a failed read call KarteReadProc directly.
NewInputModel readModel()
{
    NewInputModel model;
    const NewInputModel::Yomikomi read = model.KarteReadProc();
    // A warning and not QVERIFY, because QVERIFY leaves the function with a bare return, which
    // does not compile in a function that returns a value.
    if (!read.Ok)
        qWarning("%s", qPrintable(read.Message));
    return model;
}

} // namespace

// Qt Test runs the private slots as tests. A slot named like another with _data added supplies
// that test's rows, and the test body then runs once per row, fetching the columns by name and
// type with QFETCH.
class NewInputModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so open mode, chosen episode
    // and the other globals one row leaves behind do not reach the next.
    void init() { TestFixture::resetGlobals(); }

    void readShowsTheEpisodeAndItsHeader()
    {
        Chart chart({KarteFixture::block("乳房炎", "7.5.1", "食欲不振"), KarteFixture::block("肺炎", "7.6.1")});
        openExisting("肺炎", "7.6.1");
        NewInputModel model = readModel();
        QVERIFY(model.readOk());
        // KarteIndex is the line where the opened block starts. 肺炎 is the second block, so it lies
        // after the farmer and animal lines and one whole block.
        QCOMPARE(model.KarteIndex, 2 + KarteBlock::LineCount);
        const NewInputHeader& h = model.Header;
        QCOMPARE(h.mainGd(0), QStringLiteral("東谷"));
        QCOMPARE(h.mainGd(19), QStringLiteral("00010001"));
        QCOMPARE(h.mainGd(2), QStringLiteral("はなこ:1234567890"));
        QCOMPARE(h.mainGd(27), QStringLiteral("H28.4.12"));
        QCOMPARE(h.byoName(0), QStringLiteral("肺炎"));
        QCOMPARE(h.mainGd(10), QStringLiteral("7.6.1"));
        QCOMPARE(h.mainGd(8), QStringLiteral("へい病"));
        QCOMPARE(model.Panels.at(0).Tiryo.at(0).text(TiryoLine::Naiyo), QStringLiteral("薬A"));
        // The totals are computed from the lines: 100 yen, 10 drug points, B 50 + 10.
        QCOMPARE(h.mainGd(14), QStringLiteral("600"));
        // Of these 60 points 10 are the drug points checked next, and the 600 above is ten times
        // the 60.
        QCOMPARE(h.mainGd(15), QStringLiteral("60"));
        QCOMPARE(h.mainGd(16), QStringLiteral("10"));
        QCOMPARE(SharedState::get().DoctorInfo.DoctorAd, QStringLiteral("鳥取県中央市本町2-5"));
        QCOMPARE(model.Panels.at(1).PictNb, QStringLiteral("0"));
    }

    // The sample's first episode opened and saved with nothing entered (終了) leaves the chart
    // byte for byte as it was: an examination without a picture keeps its empty entry.
    void saveWithNothingEnteredWritesTheSameBytes()
    {
        TempDataRoot root;
        root.startSample("鳥取県,0");
        const QString path = root.file("H7/" + SharedState::get().CurrentKarteFile);
        // Taken before the model reads, so a write made by the reading itself would show up in the
        // comparison as well.
        const QByteArray before = TestFixture::readBytes(path);
        NewInputModel model = readModel();
        QVERIFY(model.readOk());
        QString error;
        QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
        QCOMPARE(TestFixture::readBytes(path), before);
    }

    // A chart whose file name ends in upper-case ".SXD" is saved into that file, opened by the
    // name the main list shows or by its key's own name: the visit of the episode opened and a
    // new episode (新規診察) alike; no second file is made beside it.
    void chartNamedInUpperCaseIsSavedIntoItsFile_data()
    {
        QTest::addColumn<int>("openMode");
        QTest::addColumn<QString>("openedAs");
        // Works on a copy, since QString::replace changes the string it is called on and chartName
        // is shared by the tests.
        const QString upper = QString(chartName).replace(".sxd", ".SXD");
        for (const QString& name : {upper, chartName}) {
            QTest::addRow("the episode's next visit, opened as %s", qPrintable(name)) << 1 << name;
            QTest::addRow("a new episode, opened as %s", qPrintable(name)) << 0 << name;
        }
    }
    void chartNamedInUpperCaseIsSavedIntoItsFile()
    {
        QFETCH(int, openMode);
        QFETCH(QString, openedAs);
        Chart chart({KarteFixture::block("乳房炎", "7.5.1")});
        const QString upper = QString(chart.path).replace(".sxd", ".SXD");
        QVERIFY(QFile::rename(chart.path, upper));
        const QStringList before = TestFixture::readCp932(upper);
        SharedState& s = SharedState::get();
        // Sets the shared state by hand where other tests call openExisting, because the name
        // under which the chart is opened has to vary while the file on disk keeps its upper-case
        // ending.
        s.CurrentKarteFile = openedAs;
        s.KarteOpenMode = openMode;
        s.Hand.BunruiOut = 0;
        s.CurrentEpisode.ByoName = QStringLiteral("乳房炎");
        s.CurrentEpisode.SyosinDate = QStringLiteral("7.5.1");
        NewInputModel model = readModel();
        QVERIFY(model.readOk());
        // Mode 0 starts a new episode, which needs a disease name and a first examination date
        // before it can be stored. Mode 1 opens the existing one, so the new date goes into the
        // second panel as a further visit.
        if (openMode == 0) {
            model.Header.setByoName(0, QStringLiteral("卵巣静止"), QStringLiteral("0811"));
            model.Panels.at(0).SinsatuDate = QStringLiteral("7.6.9");
        } else {
            model.Panels.at(1).SinsatuDate = QStringLiteral("7.6.9");
        }
        QString error;
        QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
        // The folder must list exactly the renamed chart; a save that built its path from the
        // lower-case name would add a second entry on a file system that tells case apart. Without
        // QDir::Hidden, hidden entries are left out of the listing.
        QCOMPARE(QDir(QFileInfo(upper).path()).entryList(QDir::Files), QStringList{QFileInfo(upper).fileName()});
        const QStringList after = TestFixture::readCp932(upper);
        // A block has room for its twenty examinations from the start, so a further visit fills
        // lines that are already there and the chart keeps its length. A new episode adds one
        // whole block.
        QCOMPARE(after.size(), before.size() + (openMode == 0 ? KarteBlock::LineCount : 0));
        QCOMPARE(after.mid(0, 2), before.mid(0, 2));
        QVERIFY(after.join('\n').contains("7.6.9"));
    }

    // A model whose read failed must not write, whatever is typed into it later, because it holds
    // no block of the chart to put back.
    void missingEpisodeIsNeverSaved()
    {
        Chart chart({KarteFixture::block("乳房炎", "7.5.1")});
        const QByteArray before = chart.bytes();
        // Same disease but another first examination date (7.5.2 against 7.5.1). The two together
        // are the key, so no episode matches.
        openExisting("乳房炎", "7.5.2");
        NewInputModel model;
        const NewInputModel::Yomikomi read = model.KarteReadProc();
        QVERIFY(!read.Ok);
        QCOMPARE(read.Message, QStringLiteral("読込めません"));
        QCOMPARE(model.Header.mainGd(0), QStringLiteral("-"));
        // Dates the first examination so that the refusal below comes from the failed read and not
        // from an undated first panel, which closeCheck answers with AskNoSave instead of
        // CloseOnly.
        model.Panels.at(0).SinsatuDate = QStringLiteral("7.5.3");
        QVERIFY(!model.KarteSaveProc());
        QCOMPARE(NewInputRules::closeCheck(model).kind, NewInputRules::CloseStep::CloseOnly);
        QCOMPARE(chart.bytes(), before);
    }

    // The first save appends a block and the nine after it must find that block again. Appending
    // on each save would leave eleven blocks; the chart must end with two.
    void newEpisodeSavedTenTimesIsAppendedOnce()
    {
        Chart chart({KarteFixture::block("乳房炎", "7.5.1")});
        const QStringList before = chart.lines();
        SharedState::get().KarteOpenMode = 0;
        // With BunruiOut at 0 the new episode starts in the class 繁殖, which is checked in the
        // header here and in field 12 of the stored Name line below.
        SharedState::get().Hand.BunruiOut = 0;
        NewInputModel model = readModel();
        QCOMPARE(model.Header.mainGd(8), QStringLiteral("繁殖"));
        QCOMPARE(model.Header.mainGd(13), QStringLiteral("未"));
        model.Header.setByoName(0, QStringLiteral("卵巣静止"), QStringLiteral("0811"));
        model.Panels.at(0).SinsatuDate = QStringLiteral("7.6.9");
        for (int i = 0; i < 10; ++i)
            QVERIFY(model.KarteSaveProc());
        const QStringList after = chart.lines();
        QCOMPARE(after.size(), 2 + 2 * KarteBlock::LineCount);
        // The old lines come first and unchanged, so the new block starts at index before.size(),
        // and that line is its Name line.
        QCOMPARE(after.mid(0, before.size()), before);
        const QStringList name = after.at(before.size()).split('\'');
        QCOMPARE(name.at(2), QStringLiteral("卵巣静止"));
        QCOMPARE(name.at(5), QStringLiteral("7.6.9"));
        QCOMPARE(name.at(9), QStringLiteral("1"));
        QCOMPARE(name.at(12), QStringLiteral("繁殖"));
        QCOMPARE(name.at(8), QStringLiteral("未"));
    }

    // The date of the first examination decides whether the episode has a block in the chart.
    // Clearing it and saving takes the block out; dating it again and saving must put it back
    // between its two neighbours, which the final byte comparison proves. The model therefore has
    // to keep both the content and the place of a block that is out of the file.
    void undatedFirstExaminationDropsTheBlockUntilDatedAgain()
    {
        Chart chart({KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("肺炎", "7.6.1"),
                     KarteFixture::block("下痢", "7.7.1")});
        const QStringList before = chart.lines();
        openExisting("肺炎", "7.6.1");
        NewInputModel model = readModel();
        // Saves once without a change to get the bytes that the last save of this test has to
        // reproduce.
        QVERIFY(model.KarteSaveProc());
        const QByteArray saved = chart.bytes();
        // A save stores what the panels show; an examination with no picture keeps its picture
        // field as the chart held it (empty here), so a save that changes nothing writes nothing.
        const QStringList savedLines = chart.lines();
        QCOMPARE(savedLines.at(2 + KarteBlock::LineCount + 12).split('\'').at(2), before.at(2 + KarteBlock::LineCount + 12).split('\'').at(2));
        QCOMPARE(savedLines.mid(0, 226), before.mid(0, 226));
        // Together with the check above this covers the chart outside the opened block: what
        // stands before it, and from the third block on to the end.
        QCOMPARE(savedLines.mid(2 + 2 * KarteBlock::LineCount), before.mid(2 + 2 * KarteBlock::LineCount));
        model.Panels.at(0).SinsatuDate.clear();
        QVERIFY(model.KarteSaveProc());
        const QStringList dropped = chart.lines();
        QCOMPARE(dropped.size(), 2 + 2 * KarteBlock::LineCount);
        // 下痢 was the third block and now starts where 肺炎 did, so the block was removed and not
        // blanked in place.
        QVERIFY(dropped.at(2 + KarteBlock::LineCount).startsWith(QStringLiteral("Name''下痢'")));
        model.Panels.at(0).SinsatuDate = QStringLiteral("7.6.1");
        QVERIFY(model.KarteSaveProc());
        QCOMPARE(chart.bytes(), saved);
    }

    // Another window, program or machine changes the chart between the editor's reading (or its
    // last save) and its next save. A change beside the episode stays and the episode is saved into
    // the chart as it now is; a change of the episode itself, or a chart removed, is left as it is
    // and the save is refused, naming the chart, and the close then asks to go without saving.
    void chartChangedElsewhereBeforeTheSave_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("newEpisode");
        QTest::addColumn<bool>("saved");
        QTest::newRow("episode appended") << "append" << false << true;
        QTest::newRow("animal line rewritten by the register") << "animal" << false << true;
        QTest::newRow("the same episode saved elsewhere") << "episode" << false << false;
        QTest::newRow("chart deleted") << "delete" << false << false;
        QTest::newRow("new episode, then another appended") << "append" << true << true;
        QTest::newRow("new episode, then the chart deleted") << "delete" << true << false;
    }
    void chartChangedElsewhereBeforeTheSave()
    {
        QFETCH(QString, change);
        QFETCH(bool, newEpisode);
        QFETCH(bool, saved);
        Chart chart({KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("肺炎", "7.6.1")});
        // The new episode is appended behind the two existing blocks, so it starts after two of
        // them. 肺炎 is the second block and starts after one.
        const int ours = 2 + (newEpisode ? 2 : 1) * KarteBlock::LineCount;   // the episode's first line
        if (newEpisode) {
            SharedState::get().KarteOpenMode = 0;
        } else {
            openExisting("肺炎", "7.6.1");
        }
        NewInputModel model = readModel();
        if (newEpisode) {
            model.Header.setByoName(0, QStringLiteral("卵巣静止"), QStringLiteral("0811"));
            model.Panels.at(0).SinsatuDate = QStringLiteral("7.6.9");
            // Stored once before the other writer steps in, so that the save under test updates an
            // episode already in the chart and does not append it.
            QVERIFY(model.KarteSaveProc());
        }
        const QStringList before = chart.lines();

        QStringList theirs = before;
        if (change == "append") {
            theirs += KarteFixture::block("下痢", "7.7.1", "ほかで入力した病歴");
        } else if (change == "animal") {
            QStringList kotai = theirs.at(1).split('\'');
            kotai[11] = QStringLiteral("黒");
            theirs[1] = kotai.join('\'');
        } else if (change == "episode") {
            // Row 5 of a block holds the course text of its first examination in field 2. The
            // panel's Gensyo below is stored in the same place, so here both writers changed the
            // same episode.
            QStringList gensyo = theirs.at(ours + 5).split('\'');
            gensyo[2] = QStringLiteral("ほかで保存した経過");
            theirs[ours + 5] = gensyo.join('\'');
        }
        if (change == "delete")
            QVERIFY(QFile::remove(chart.path));
        else
            TestFixture::writeCp932(chart.path, theirs);
        // For a deleted chart the expected content is empty, so the later comparison also shows
        // that the refused save did not create the file anew.
        const QByteArray theirBytes = change == "delete" ? QByteArray() : chart.bytes();

        model.Panels.at(0).Gensyo = QStringLiteral("この画面の経過");
        QString error;
        QCOMPARE(model.KarteSaveProc(&error), saved);
        if (!saved) {
            QVERIFY2(error.contains(chartName), qPrintable(error));
            // The refusal is also kept in the model, because closeCheck runs later, without the
            // error text of the save, and has to open its question with the same words.
            QCOMPARE(model.conflictText(), error);
            QCOMPARE(QFile::exists(chart.path), change != "delete");
            QCOMPARE(chart.bytes(), theirBytes);
            const NewInputRules::CloseStep step = NewInputRules::closeCheck(model);
            QCOMPARE(step.kind, NewInputRules::CloseStep::AskNoSave);
            QVERIFY(step.text.startsWith(error));
            return;
        }
        // Every line the other writer changed or added is in the chart as it wrote it, and the
        // episode holds this editor's course text, once.
        const QStringList after = chart.lines();
        QCOMPARE(after.size(), theirs.size());
        for (int i = 0; i < theirs.size(); ++i) {
            // Looks at just those lines where the other writer's version differs from what stood
            // before, or which lie beyond the old end. The editor's own course line is checked
            // separately after the loop.
            if (i >= before.size() || theirs.at(i) != before.at(i))
                QCOMPARE(after.at(i), theirs.at(i));
        }
        QCOMPARE(after.at(ours + 5).split('\'').at(2), QStringLiteral("この画面の経過"));
        QVERIFY(model.conflictText().isEmpty());
        // The next save goes on from the chart as written.
        model.Panels.at(0).Gensyo = QStringLiteral("二度目の保存");
        // Succeeds only if the previous save took the merged chart as the new state to compare
        // with. Measured against the first reading, the model's own write would look like a change
        // made elsewhere.
        QVERIFY(model.KarteSaveProc());
        QCOMPARE(chart.lines().size(), theirs.size());
        QCOMPARE(chart.lines().at(ours + 5).split('\'').at(2), QStringLiteral("二度目の保存"));
    }

    // A second save of the editor started while its first waits for another writer's lock on the
    // chart (a command that the wait let through): the second is refused with the reason, the
    // first stores its course text, and the next save stores what the window shows by then. No
    // save is reported made while the chart holds another text.
    void saveStartedWhileTheEditorsSaveWaitsIsRefused()
    {
        Chart chart({KarteFixture::block("肺炎", "7.6.1")});
        // Two lines for farmer and animal, then row 5 of the first block, which holds the course
        // text in field 2.
        const int gensyoLine = 2 + 5;
        openExisting("肺炎", "7.6.1");
        NewInputModel model = readModel();
        // Plays the other writer by holding the chart's lock. It is kept by pointer so that the
        // waiter below can release it in the middle of the model's save by destroying it.
        auto other = std::make_unique<SaveLock>(chart.path);
        QVERIFY(other->acquire(nullptr));
        bool started = false;
        bool secondSaved = true;
        QString secondSaid;
        // Called while a save waits for the lock. The first call with a pause of 0 or more types a
        // new text and starts the second save, then frees the lock so that the outer save can go
        // on. The flag is set before the nested call, so a further call of the waiter does not
        // start another save.
        SaveLock::setWaiter([&](const QString&, int, int pauseMs) {
            if (pauseMs >= 0 && !started) {
                started = true;
                model.Panels.at(0).Gensyo = QStringLiteral("二度目の入力");
                secondSaved = model.KarteSaveProc(&secondSaid);
            }
            other.reset();
            return true;
        });
        // Puts the program's own waiter back even when a failed check returns early. The lambda
        // above refers to local variables of this test, so leaving it installed would make a later
        // wait use variables that no longer exist.
        const auto restore = qScopeGuard([] { HozonMatiForm::install(); });
        model.Panels.at(0).Gensyo = QStringLiteral("一度目の入力");
        QString error;
        QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
        QVERIFY(started);
        QVERIFY(!secondSaved);
        QCOMPARE(secondSaid, SaveLock::otherWaitsText(chart.path));
        // The panel already read 二度目の入力 when the lock came free, yet the file has the first text.
        // The save gathers the panels before it waits and writes that state, so the later typing
        // is left for the next save.
        QCOMPARE(chart.lines().at(gensyoLine).split('\'').at(2), QStringLiteral("一度目の入力"));
        QCOMPARE(model.Panels.at(0).Gensyo, QStringLiteral("二度目の入力"));
        QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
        QCOMPARE(chart.lines().at(gensyoLine).split('\'').at(2), QStringLiteral("二度目の入力"));
    }

    // An episode's key (disease 1 and first examination) stands once in its chart, whichever
    // road would store it twice: this editor's new episode of a key the chart holds, an episode's
    // key changed to another's, the same new episode saved meanwhile by a second editor (another
    // instance or machine), or a writer that appends the block itself. The save is refused with
    // the key named, the chart stays as it was, the editor keeps what it shows, and a free key then
    // saves. A chart that already held a key twice is still saved where that key stays as it was.
    void episodeKeyStandsOnceInItsChart_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("saved");
        QTest::newRow("new episode of a key the chart holds") << "new" << false;
        QTest::newRow("key changed to another episode's") << "changed" << false;
        QTest::newRow("the same new episode in two editors") << "two" << false;
        QTest::newRow("block appended by another writer") << "append" << false;
        QTest::newRow("chart holding a key twice, that episode edited") << "legacy" << true;
    }
    void episodeKeyStandsOnceInItsChart()
    {
        QFETCH(QString, road);
        QFETCH(bool, saved);
        QList<QStringList> blocks{KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("肺炎", "7.6.1")};
        // Gives the chart 肺炎 7.6.1 twice, a state a save must not create but has to accept when it
        // is already there.
        if (road == "legacy")
            blocks.append(KarteFixture::block("肺炎", "7.6.1"));
        Chart chart(blocks);
        if (road == "append") {
            const KarteFile file = KarteFile::read(chart.path);
            const QByteArray before = chart.bytes();
            QString error;
            // Writes through KarteFile without a model. The lines from 2 on are the first block,
            // so the appended copy repeats 乳房炎 7.5.1, and the refusal shows that the key rule
            // holds in the file's own write, not just in the editor.
            QVERIFY(!file.write(file.lines + QList<TextLine>{file.lines.mid(2, KarteBlock::LineCount)}, &error));
            QVERIFY2(error.contains(QStringLiteral("病名「乳房炎」・初診日 7.5.1")), qPrintable(error));
            QCOMPARE(chart.bytes(), before);
            return;
        }
        const bool newEpisode = road == "new" || road == "two";
        if (newEpisode) {
            SharedState::get().KarteOpenMode = 0;
        } else {
            openExisting("肺炎", "7.6.1");
        }
        // Read before the other editor's save in the "two" row, so this model has not seen the key
        // that editor is about to store.
        NewInputModel model = readModel();
        const auto enter = [](NewInputModel& m, const QString& byo, const QString& date) {
            m.Header.setByoName(0, byo, QStringLiteral("0811"));
            m.Panels.at(0).SinsatuDate = date;
            m.Panels.at(0).Gensyo = QStringLiteral("この画面の経過");
        };
        if (road == "two") {
            NewInputModel first = readModel();
            enter(first, QStringLiteral("卵巣静止"), QStringLiteral("7.6.9"));
            first.Panels.at(0).Gensyo = QStringLiteral("先に保存した経過");
            QVERIFY(first.KarteSaveProc());
            enter(model, QStringLiteral("卵巣静止"), QStringLiteral("7.6.9"));
        } else if (road == "legacy") {
            model.Panels.at(0).Gensyo = QStringLiteral("この画面の経過");
        } else {
            enter(model, QStringLiteral("乳房炎"), QStringLiteral("7.5.1"));
        }
        // Taken after the first editor's save, so in the "two" row the expected bytes already
        // contain that editor's episode.
        const QByteArray before = chart.bytes();
        QString error;
        QCOMPARE(model.KarteSaveProc(&error), saved);
        if (saved) {
            QCOMPARE(chart.lines().size(), 2 + 3 * KarteBlock::LineCount);
            // Of the two equal keys the first one was opened, so the text belongs in the second
            // block of the chart; the length check above shows that neither copy was dropped or
            // added.
            QCOMPARE(chart.lines().at(2 + KarteBlock::LineCount + 5).split('\'').at(2), QStringLiteral("この画面の経過"));
            return;
        }
        QCOMPARE(chart.bytes(), before);
        QVERIFY2(error.contains(chartName), qPrintable(error));
        const QString key = road == "two" ? QStringLiteral("病名「卵巣静止」・初診日 7.6.9") : QStringLiteral("病名「乳房炎」・初診日 7.5.1");
        QVERIFY2(error.contains(key), qPrintable(error));
        // The hint at another window or computer belongs only to a key that appeared after this
        // editor read the chart. In the "new" and "changed" rows the key was there from the start.
        QCOMPARE(error.contains(QStringLiteral("ほかの画面かほかのパソコン")), road == "two");
        QCOMPARE(model.keyTakenText(), error);
        QVERIFY(model.conflictText().isEmpty());
        QCOMPARE(model.Panels.at(0).Gensyo, QStringLiteral("この画面の経過"));
        // The refused save has still carried the entered date into the header: the "changed" row
        // shows 7.5.1 here although the episode was opened as 7.6.1.
        QCOMPARE(model.Header.mainGd(10), road == "two" ? QStringLiteral("7.6.9") : QStringLiteral("7.5.1"));
        // A free key saves, the episode once.
        model.Panels.at(0).SinsatuDate = QStringLiteral("7.7.7");
        QVERIFY(model.KarteSaveProc());
        QVERIFY(model.keyTakenText().isEmpty());
        const KarteFile after = KarteFile::read(chart.path);
        // Starting from two blocks, "changed" rewrites its own and stays at 2, "new" adds one for
        // 3, and "two" has the first editor's block as well for 4.
        QCOMPARE(after.blockCount(), road == "changed" ? 2 : road == "two" ? 4 : 3);
        // findEpisode gives a line index, and one below lineCount() means that the episode was
        // found.
        QVERIFY(after.findEpisode(model.Header.byoName(0), QStringLiteral("7.7.7")) < after.lineCount());
    }

    // What saves killed on a shared folder left beside the chart and the other charts of its
    // folder (under the program's names) goes with the next save of the chart; a person's copies
    // of the chart, whatever their names, stay as they are.
    void killedSavesLeftoversGoWithTheNextSave()
    {
        Chart chart({KarteFixture::block("肺炎", "7.6.1")});
        const QString folder = QFileInfo(chart.path).absolutePath();
        // A leftover is named with a leading dot, the chart's name, the program's marker and six
        // characters. The second one carries another chart's name, since one save clears the
        // folder and not just its own chart's leftovers.
        const QString leftover = folder + QStringLiteral("/.") + chartName + QStringLiteral(".nolvari-save-aB1dEf");
        const QString otherLeftover = folder + QStringLiteral("/.H7_00010001_9999_0.sxd.nolvari-save-aB1dEf");
        TestFixture::writeBytes(leftover, chart.bytes());
        TestFixture::writeBytes(otherLeftover, chart.bytes());
        // These endings are six characters long, just like the tail of a leftover, so a clean-up
        // that went by the tail alone would delete them. Each copy contains its own ending, so a
        // copy overwritten with other content is noticed too.
        const QStringList copies{".backup", ".before", ".Backup", ".old123", ".aBcDeF"};
        for (const QString& end : copies)
            TestFixture::writeBytes(chart.path + end, end.toLatin1());
        openExisting("肺炎", "7.6.1");
        NewInputModel model = readModel();
        // Opening the chart must not clear anything; the leftovers go with the save.
        QVERIFY(QFile::exists(leftover));
        QVERIFY(model.KarteSaveProc());
        QVERIFY(!QFile::exists(leftover));
        QVERIFY(!QFile::exists(otherLeftover));
        model.Panels.at(0).Gensyo = QStringLiteral("二度目の保存");
        QVERIFY(model.KarteSaveProc());
        for (const QString& end : copies)
            QCOMPARE(TestFixture::readBytes(chart.path + end), end.toLatin1());
    }

    // A save whose reading of the chart fails says that it failed and why, never that the chart
    // was removed or changed; a chart whose entry is missing for a moment (a FUSE folder while
    // another writer replaces it) is saved as ever.
    void readFailuresAtASaveAreNamed_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("saved");
        // Two failing reads with ENOENT have to be bridged by reading again, while EIO on nine
        // reads in a row outlasts the attempts and ends the save.
        QTest::newRow("entry missing for a moment") << ENOENT << 2 << true;
        QTest::newRow("device error") << EIO << 9 << false;
    }
    void readFailuresAtASaveAreNamed()
    {
        QFETCH(int, code);
        QFETCH(int, count);
        QFETCH(bool, saved);
        Chart chart({KarteFixture::block("肺炎", "7.6.1")});
        openExisting("肺炎", "7.6.1");
        NewInputModel model = readModel();
        // Another writer added an episode since the editor read the chart.
        TestFixture::writeCp932(chart.path, chart.lines() + KarteFixture::block("下痢", "7.7.1", "ほかで入力した病歴"));
        const QByteArray theirs = chart.bytes();
        model.Panels.at(0).Gensyo = QStringLiteral("この画面の経過");
        // Set after the chart was opened and its bytes were taken, so that the failures hit the
        // reads of the save and not those of the test.
        TextFile::failNextReads(code, count);
        QString error;
        const bool result = model.KarteSaveProc(&error);
        // Ends the failures before the first check, since a check can leave the test and the reads
        // below must work. The EIO row may not have used up its nine.
        TextFile::failNextReads(0, 0);
        QCOMPARE(result, saved);
        if (saved) {
            // Two blocks: the episode added by the other writer is still there after the reads
            // failed twice, so the save went by the chart as it now stands.
            QCOMPARE(chart.lines().size(), 2 + 2 * KarteBlock::LineCount);
            return;
        }
        QCOMPARE(chart.bytes(), theirs);
        QVERIFY2(error.contains(QStringLiteral("ファイルを読めません: %1（ドライブの読み書きでエラーが起きました）").arg(chart.path)),
                 qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("削除")) && !error.contains(QStringLiteral("書き換え")), qPrintable(error));
    }

    // Covers what a save derives and cleans on its way from the panels to the lines: the
    // examination count, the last examination date, text that would break the line format, and
    // fields the editor has no place for.
    void gatheringCountsAndKeepsUnnamedFields()
    {
        QStringList block = KarteFixture::block("乳房炎", "7.5.1");
        // Fills fields 8 and 10 of the Data line with marks. A save that rebuilt the line from
        // what the editor shows would lose them.
        block[1] = KarteFixture::blockLine({"Data", "", "", "", "", "", "", "", "kept8", "", "kept10"});
        Chart chart({block});
        openExisting("乳房炎", "7.5.1");
        NewInputModel model = readModel();
        model.Panels.at(1).SinsatuDate = QStringLiteral("7.5.2");
        model.Panels.at(2).SinsatuDate = QStringLiteral("7.5.4");
        // Marks the third examination as cured, with a leading blank. It is then left out of the
        // count and of the last date: dates 7.5.1, 7.5.2 and 7.5.4 give the count 2 and the last
        // date 7.5.2.
        model.Panels.at(2).Gensyo = QStringLiteral(" 治癒");
        // A dash stands for no date, so this panel does not count either.
        model.Panels.at(3).SinsatuDate = QStringLiteral("-");
        // A line break would split the record and an apostrophe would add a field, so both have to
        // be gone from the stored text.
        model.Header.Data2.Rinkoku = QStringLiteral("昨日から\r\n食欲が'ない");
        QVERIFY(model.KarteSaveProc());
        QCOMPARE(model.Header.mainGd(20), QStringLiteral("2"));
        QCOMPARE(model.Header.mainGd(11), QStringLiteral("7.5.2"));
        const QStringList lines = chart.lines();
        QCOMPARE(lines.at(3).split('\'').mid(8, 3), (QStringList{"kept8", "", "kept10"}));
        QCOMPARE(lines.at(4).split('\'').at(2), QStringLiteral("昨日から食欲がない"));
        QCOMPARE(lines.at(2).split('\'').at(6), QStringLiteral("7.5.2"));
    }

    // Each step takes away the reason for the answer before it and checks which answer comes next:
    // refusal for an unnamed veterinarian, the question about an undated first examination, a
    // plain save, and last the question asked in TiryoboMode.
    void closeChecksInOrder()
    {
        Chart chart({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        NewInputModel::Settei set = NewInputModel::Settei::fromShared();
        set.ManryoShown = true;
        NewInputModel model(set);
        QVERIFY(model.KarteReadProc().Ok);
        // No veterinarian chosen: the label reset ("担当") or never set (empty, as stored new).
        model.Panels.at(0).Tantou = QStringLiteral("佐藤");
        for (const int j : {2, 4}) {
            model.Panels.at(j).SinsatuDate = QStringLiteral("7.5.%1").arg(j + 1);
            model.Panels.at(j).Tantou = j == 2 ? QString() : QStringLiteral("担当");
        }
        NewInputRules::CloseStep step = NewInputRules::closeCheck(model);
        // Panels 2 and 4 both lack a veterinarian. The message names the first of them, and it
        // counts from 1, so panel 2 is 診察-3.
        QCOMPARE(step.kind, NewInputRules::CloseStep::Refuse);
        QCOMPARE(step.text, QStringLiteral("診察-3の担当獣医師名が選択されていません。"));
        for (SinsatuBlock& p : model.Panels)
            p.Tantou = QStringLiteral("佐藤");
        model.Panels.at(0).SinsatuDate.clear();
        step = NewInputRules::closeCheck(model);
        QCOMPARE(step.kind, NewInputRules::CloseStep::AskNoSave);
        QCOMPARE(step.text, QStringLiteral("【診察-1】の日付がありませんので保存しません。\r\n終了しますか？"));
        QCOMPARE(step.title, QStringLiteral("確認"));
        model.Panels.at(0).SinsatuDate = QStringLiteral("7.5.1");
        QCOMPARE(NewInputRules::closeCheck(model).kind, NewInputRules::CloseStep::Save);
        model.Set.TiryoboMode = true;
        step = NewInputRules::closeCheck(model);
        QCOMPARE(step.kind, NewInputRules::CloseStep::AskTiryobo);
        QCOMPARE(step.title, QStringLiteral("このカルテを保存しますか？"));
    }

    void printJobAndPrinters_data()
    {
        QTest::addColumn<int>("ken");
        QTest::addColumn<QString>("message");
        // The prefecture travels as an int, a type QFETCH knows without registration, and is
        // turned back into Ken in the test.
        QTest::newRow("栃木県") << int(Ken::Tochigi) << "印刷できません。お問い合わせください。";
        QTest::newRow("沖縄県") << int(Ken::Okinawa) << "印刷できません。お問い合わせください。";
        QTest::newRow("佐賀県") << int(Ken::Saga) << "";
        QTest::newRow("other") << int(Ken::Sonota) << "";
    }

    void printJobAndPrinters()
    {
        QFETCH(int, ken);
        QFETCH(QString, message);
        SharedState::get().ken = Ken(ken);
        PrintDialogOpener::open(nullptr);
        // Compares both ways: a prefecture without a message must leave the log empty, and one
        // with a message must not. Entry 0 is read only in the second case.
        QCOMPARE(MsgBox::log().isEmpty(), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(MsgBox::log().at(0).text, message);
    }

    // The print job names the episode shown by its place among the chart's episodes of its key,
    // as the chart holds them once the print command has saved it: a key held three times, an
    // episode with a key of its own, and a new episode whose disease name was typed with blanks
    // (trimmed in the job as in the key).
    void printJobNamesTheEpisodeShown_data()
    {
        QTest::addColumn<QString>("byoName");
        QTest::addColumn<QString>("syosin");
        // Written as index/count, with the index starting at 0, so 2/3 is the last of three.
        QTest::addColumn<QString>("place");   // where the history listed it; "new": a new episode
        QTest::addColumn<QString>("job");
        QTest::newRow("first of three") << "乳房炎" << "7.5.1" << "0/3" << "乳房炎'7.5.1'0/3";
        QTest::newRow("second of three") << "乳房炎" << "7.5.1" << "1/3" << "乳房炎'7.5.1'1/3";
        QTest::newRow("third of three") << "乳房炎" << "7.5.1" << "2/3" << "乳房炎'7.5.1'2/3";
        QTest::newRow("a key of its own") << "肺炎" << "7.6.1" << "0/1" << "肺炎'7.6.1'0/1";
        // The date 7.7.1 makes this a key of its own although the chart holds three other 乳房炎
        // episodes, hence 0/1.
        QTest::newRow("new, typed with blanks") << " 乳房炎 " << "7.7.1" << "new" << "乳房炎'7.7.1'0/1";
    }
    void printJobNamesTheEpisodeShown()
    {
        QFETCH(QString, byoName);
        QFETCH(QString, syosin);
        QFETCH(QString, place);
        QFETCH(QString, job);
        // 肺炎 stands between the episodes of the repeated key, so the place 1/3 is the third block
        // of the chart. The place counts blocks of the same key and not blocks in general.
        Chart chart({KarteFixture::block("乳房炎", "7.5.1", "一"), KarteFixture::block("肺炎", "7.6.1"),
                     KarteFixture::block("乳房炎", "7.5.1", "二"), KarteFixture::block("乳房炎", "7.5.1", "三")});
        SharedState& s = SharedState::get();
        s.CurrentEpisode.choose(byoName, syosin, EpisodePlace::fromText(place));
        s.KarteOpenMode = place == "new" ? 0 : 1;
        NewInputModel model = readModel();
        QVERIFY(model.readOk());
        if (place == "new") {
            model.Header.setByoName(0, byoName, QString());
            model.Panels.at(0).SinsatuDate = syosin;
        }
        QVERIFY(model.KarteSaveProc());
        // The job is the chart name, disease, date and place joined by apostrophes, so the second
        // row expects the chart name followed by '乳房炎'7.5.1'1/3.
        QCOMPARE(NewInputRules::printJobEntry(model), chartName + "'" + job);
    }

    // An episode whose place among its key's episodes the chart no longer tells (a third episode
    // of the key stored since it was listed) is neither opened in the editor nor filled into a
    // new post-mortem certificate; the refusal says to list it again in the window that listed it.
    void notToldNamesTheWindowThatListedIt_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("again");
        QTest::newRow("the history") << int(EpisodePlace::Listing::Rireki) << "病歴を表示し直してください";
        QTest::newRow("the extraction") << int(EpisodePlace::Listing::Tyusyutu) << "抽出し直してください";
    }
    void notToldNamesTheWindowThatListedIt()
    {
        QFETCH(int, listed);
        QFETCH(QString, again);
        Chart chart({KarteFixture::block("乳房炎", "7.5.1", "一"), KarteFixture::block("乳房炎", "7.5.1", "二"),
                     KarteFixture::block("乳房炎", "7.5.1", "三")});
        SharedState& s = SharedState::get();
        // Says the second of two, while the chart holds three of this key. The count no longer
        // fits, so the index could mean another episode than the one that was listed.
        s.CurrentEpisode.choose("乳房炎", "7.5.1", {1, 2}, EpisodePlace::Listing(listed));
        s.KarteOpenMode = 1;
        NewInputModel model;
        const NewInputModel::Yomikomi read = model.KarteReadProc();
        QVERIFY(!read.Ok);
        QVERIFY2(read.Message.contains(again), qPrintable(read.Message));

        KenanData kenan;
        QString error;
        // The certificate gets the same place and listing passed in directly and has to refuse
        // with the same advice as the editor.
        QVERIFY(!KenanPrefill::fill(chart.path, "乳房炎", "7.5.1", kenan, &error, {1, 2}, EpisodePlace::Listing(listed)));
        QVERIFY2(error.contains(again), qPrintable(error));
    }

    // The chart editor shows, and hands its print, the farmer every reader of the chart takes: of
    // a farmer line that a "’" or "'" in the name shifted, the register's farmer of the chart
    // file's code; where the register lacks it none, and the print is refused naming the chart
    // and how to register him.
    void farmerOfTheFileCode_data()
    {
        QTest::addColumn<QString>("noukaLine");
        QTest::addColumn<QStringList>("meibo");
        QTest::addColumn<QStringList>("shown");   // district, name, code; empty: the print refused
        const QStringList yamamoto{"東谷,山本 一郎,00010001,鳥取県中央市東谷1-2,や,101,東谷出張所,01,12-3,,"};
        const QStringList registered{"東谷", "山本 一郎", "00010001"};
        const QString address = "'鳥取県中央市東谷1-2'''''''''''";
        QTest::newRow("name with ’") << "Main'東谷'山本’一郎'00010001" + address << yamamoto << registered;
        // Split at the apostrophes, this line has the code in field 4, where a sound line has it
        // in field 3, because the name takes up two fields.
        QTest::newRow("name with '") << "Main'東谷'山本'一郎'00010001" + address << yamamoto << registered;
        QTest::newRow("sound line, no register") << "Main'東谷'山本 一郎'00010001" + address << QStringList{}
                                                 << registered;
        QTest::newRow("shifted, no register") << "Main'東谷'山本’一郎'00010001" + address << QStringList{}
                                              << QStringList{};
    }
    void farmerOfTheFileCode()
    {
        QFETCH(QString, noukaLine);
        QFETCH(QStringList, meibo);
        QFETCH(QStringList, shown);
        Chart chart({KarteFixture::block("乳房炎", "7.5.1")});
        // The register has to be in place before the model reads, since the farmer is looked up
        // during the reading.
        if (!meibo.isEmpty())
            chart.root.write("set/NameCode.ini", meibo);
        QStringList lines = chart.lines();
        lines[0] = noukaLine;
        TestFixture::writeCp932(chart.path, lines);
        openExisting("乳房炎", "7.5.1");
        const NewInputModel model = readModel();
        QVERIFY(model.readOk());
        const NewInputHeader& h = model.Header;
        const QString refusal = model.printRefusal();
        if (shown.isEmpty()) {
            // Without a register entry the shifted fields are not shown as they stand; district,
            // name and code fall back to a dash, so no half name gets onto a print.
            QCOMPARE((QStringList{h.mainGd(0), h.mainGd(1), h.mainGd(19)}), (QStringList{"-", "-", "-"}));
            for (const QString& named : {chartName, QStringLiteral("畜主登録")})
                QVERIFY2(refusal.contains(named), qPrintable(refusal));
            return;
        }
        QCOMPARE((QStringList{h.mainGd(0), h.mainGd(1), h.mainGd(19)}), shown);
        QCOMPARE(refusal, QString());
    }

    // Separates two figures that differ when an animal is seen twice in one day: examinations and
    // days. Dates 5.6.1, 5.6.1 and 5.6.3 give 3 examinations on 2 days.
    void examinationDaysBesideTheCount()
    {
        Chart chart({});
        SharedState::get().KarteOpenMode = 0;
        // The settings are given to the model and not put into SharedState, so the prefecture can
        // be changed below on the model alone.
        NewInputModel::Settei set = NewInputModel::Settei::fromShared();
        set.ken = Ken::Mie;
        NewInputModel model(set);
        QVERIFY(model.KarteReadProc().Ok);
        const QString dates[] = {"5.6.1", "5.6.1", "5.6.3"};
        for (int j = 0; j < 3; ++j)
            model.Panels.at(j).SinsatuDate = dates[j];
        // Recomputes the header figures from the panels without a save.
        model.KarteGridSetProc();
        QCOMPARE(model.Header.mainGd(20), QStringLiteral("3"));
        QCOMPARE(model.Header.SinryoKaiChGd, QStringLiteral("2"));
        model.Header.Name.SinryoKaisu = QStringLiteral("2");
        QCOMPARE(model.SinryoKaiSuuProc(), QString());
        // An entered 3 differs from the 2 days, yet a template gets an empty answer, and so does
        // Tottori below once the settings are back to non-template ones.
        model.Set.Hinagata = true;
        model.Header.Name.SinryoKaisu = QStringLiteral("3");
        QCOMPARE(model.SinryoKaiSuuProc(), QString());
        model.Set = set;
        model.Set.ken = Ken::Tottori;
        QCOMPARE(model.SinryoKaiSuuProc(), QString());
    }

    void premiumExpiry_data()
    {
        QTest::addColumn<QString>("manryo");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<bool>("passes");
        QTest::newRow("not set") << "満了日未設定" << "R7.9.9" << true;
        QTest::newRow("Heisei day after") << "H31.3.31" << "H31.4.1" << false;
        QTest::newRow("Heisei same day") << "H31.3.31" << "H31.3.31" << true;
        // The eras decide before the year numbers: Reiwa 1 is later than Heisei 31, so this date
        // passes although 31 is greater than 1. The next row is the reverse case.
        QTest::newRow("Reiwa expiry, Heisei date") << "R1.5.31" << "H31.4.1" << true;
        QTest::newRow("Heisei expiry, Reiwa date") << "H31.3.31" << "R1.5.1" << false;
        // The year outweighs the month: January of year 3 is past an expiry in March of year 2.
        QTest::newRow("Reiwa years") << "R2.3.31" << "R3.1.1" << false;
        QTest::newRow("expiry without era") << "31.3.31" << "H31.4.1" << false;
        // With no day given in the expiry, the 30th of the same month still passes.
        QTest::newRow("expiry without day") << "R5.3" << "R5.3.30" << true;
    }

    void premiumExpiry()
    {
        QFETCH(QString, manryo);
        QFETCH(QString, picked);
        QFETCH(bool, passes);
        // Drops the era letter and splits the rest, so H31.4.1 gives 31, 4 and 1. The picked dates
        // of the rows have three parts, which the at() calls below need.
        const QStringList parts = picked.mid(1).split('.');
        QCOMPARE(NewInputRules::ManryoHikakuProc(manryo, picked, parts.at(0), parts.at(1), parts.at(2)), passes);
    }

    // A template brings disease and course text but must not bring its own line tags or dates. The
    // lines loaded here carry wrong tags on purpose, and the model has to set them again by row.
    void templatesAreRetaggedAndKeepTheChartsDates()
    {
        QCOMPARE(NewInputRules::hinagataName(QStringLiteral("乳房炎"), QStringLiteral("食欲不振")),
                 QStringLiteral("乳房炎_食欲不振"));
        QCOMPARE(NewInputRules::hinagataName(QStringLiteral("乳房炎"), QString()), QStringLiteral("乳房炎"));
        Chart chart({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        NewInputModel model = readModel();
        QStringList lines = KarteFixture::block("子宮内膜炎", "3.2.1", "膿様粘液");
        // Replaces the tag and the number after it at the start of a line, so Name'' and
        // Sinsatu'20' both turn into X'9' and nothing in the lines tells any longer which row they
        // belong to.
        for (int r = 0; r < lines.size(); ++r)
            lines[r].replace(QRegularExpression("^[A-Za-z]+'[0-9]*'"), QStringLiteral("X'9'"));
        model.loadHinagata(lines);
        const KarteBlock& block = model.OpenGrid.block();
        QCOMPARE(block.cell(0, 0), QStringLiteral("Name"));
        QCOMPARE(block.cell(3, 0), QStringLiteral("Data"));
        QCOMPARE(block.cell(4, 1), QStringLiteral("1"));
        // Row 223 belongs to the twentieth examination, the last one, so the numbering is shown to
        // reach the end of the examinations and not just their start at row 4.
        QCOMPARE(block.cell(223, 0), QStringLiteral("Sinsatu"));
        QCOMPARE(block.cell(223, 1), QStringLiteral("20"));
        QCOMPARE(model.Header.byoName(0), QStringLiteral("子宮内膜炎"));
        QCOMPARE(model.Panels.at(0).Gensyo, QStringLiteral("膿様粘液"));
        // The template variant leaves the chart's own dates where they were.
        QCOMPARE(model.Header.mainGd(10), QStringLiteral("7.5.1"));
        QCOMPARE(model.Panels.at(0).SinsatuDate, QStringLiteral("7.5.1"));
    }

    // In template mode there is no chart to read: readOk() stays false, and saving is allowed all
    // the same. The save then fills the grid, with its tags, from the panels.
    void emptiedTemplateShowsNoPictures()
    {
        SharedState::get().Hand.KarteHinagataMode = 1;
        NewInputModel model;
        QVERIFY(!model.readOk() && model.saveAllowed());
        // A picture number set before the clearing, so that the 0 below shows a reset and not the
        // starting value.
        model.Panels.at(2).PictNb = QStringLiteral("5");
        model.clearHinagata();
        QCOMPARE(model.Panels.at(2).PictNb, QStringLiteral("0"));
        QCOMPARE(model.Header.byoName(0), QString());
        QCOMPARE(model.Panels.at(2).SinsatuDate, QStringLiteral("-"));
        QVERIFY(model.KarteSaveProc());
        QCOMPARE(model.OpenGrid.block().cell(0, 0), QStringLiteral("Name"));
    }

    // Deleting and inserting shift the panels behind the chosen one, and the number of panels
    // stays at twenty. The dates and picture numbers set here follow the panel index, so a panel's
    // date tells where it came from.
    void panelOperations()
    {
        Chart chart({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        NewInputModel model = readModel();
        for (int j = 1; j < 20; ++j) {
            model.Panels.at(j).SinsatuDate = QStringLiteral("7.5.%1").arg(j + 1);
            model.Panels.at(j).PictNb = QString::number(j + 1);
        }
        model.Panels.at(19).Tiryo.at(2).setText(TiryoLine::Bunrui, QStringLiteral("処置"));
        // Panel 1 cannot be cleared while a later panel has input, as that would leave a gap in
        // the middle. The last panel has nothing behind it and may be cleared.
        QCOMPARE(SinsatuEdit::clearRefusal(model, 1).text, QStringLiteral("[診察-3]の入力がありますので削除できません。"));
        QVERIFY(SinsatuEdit::clearRefusal(model, 19).ok());
        SinsatuEdit::insert(model, 2);
        QCOMPARE(model.Panels.at(3).SinsatuDate, QStringLiteral("7.5.3"));
        // After the insertion old panel 18 is the last one. Old panel 19, with 7.5.20 and the
        // treatment line set above, has dropped off the end, which the empty line checked next
        // confirms.
        QCOMPARE(model.Panels.at(19).SinsatuDate, QStringLiteral("7.5.19"));
        QVERIFY(model.Panels.at(19).Tiryo.at(2).isEmpty());
        QCOMPARE(model.Panels.at(2).PictNb, QStringLiteral("0"));
        QVERIFY(!model.dated(2));
        SinsatuEdit::remove(model, 0);
        // Old panel 1 moves up to the front, and the place freed at the end becomes an undated
        // panel.
        QCOMPARE(model.Panels.at(0).SinsatuDate, QStringLiteral("7.5.2"));
        QVERIFY(!model.dated(19));
        QCOMPARE(SinsatuEdit::deleteQuestion(0), QStringLiteral("[診察-1]を削除し、以降を詰めます。よろしいですか？"));
        QCOMPARE(SinsatuEdit::insertQuestion(2), QStringLiteral("[診察-3]の位置に診療日を挿入します。よろしいですか？"));
    }

    void copyOfTreatmentLinesReplacesAllSevenRows()
    {
        Chart chart({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        NewInputModel model = readModel();
        model.Panels.at(1).SinsatuDate = QStringLiteral("7.5.2");
        QVERIFY(SinsatuEdit::dateGuard(model, 1).ok());
        QCOMPARE(SinsatuEdit::dateGuard(model, 2).text, QStringLiteral("日付を入力してください。"));
        // Fills the target's seven rows first, so that a copy which skipped the empty rows of the
        // source would leave 検査 standing and be caught.
        for (int r = 0; r < 7; ++r)
            model.Panels.at(1).Tiryo.at(r).setText(TiryoLine::Bunrui, QStringLiteral("検査"));
        QCOMPARE(SinsatuEdit::copyQuestion(1), QStringLiteral("[診察-1]の治療内容を[診察-2]にコピーします。"));
        SinsatuEdit::copyTiryo(model, 1);
        QCOMPARE(model.Panels.at(1).Tiryo, model.Panels.at(0).Tiryo);
        QVERIFY(model.Panels.at(1).Tiryo.at(3).isEmpty());
        model.TensuKeisanProc();
        // The copied lines count a second time: 600 for the first examination and 600 for the
        // second, shown with a thousands separator.
        QCOMPARE(model.Header.mainGd(14), QStringLiteral("1,200"));
    }

    void examinationEntryRules()
    {
        Chart chart({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        NewInputModel model = readModel();
        // An examination can be entered once the one before it has a date. The first is dated, so
        // panel 1 is open, while panel 2 is refused because 診察-2 has none.
        QVERIFY(SinsatuEdit::dayOrder(model, 1).ok());
        QCOMPARE(SinsatuEdit::dayOrder(model, 2).text,
                 QStringLiteral("【診察-2】が入力されていませんので、ここには入力できません。"));
        QCOMPARE(SinsatuEdit::dayClearRefusal(model, 0).text, QStringLiteral("治療内容が入力されています。削除できません。"));
        // A row holding only a corrected price is a treatment line too.
        model.Panels.at(1).Tiryo.at(6).setText(TiryoLine::Yakka, QStringLiteral("120"));
        QVERIFY(!SinsatuEdit::dayClearRefusal(model, 1).ok());
        QCOMPARE(SinsatuEdit::episodeDeleteQuestion(model),
                 QStringLiteral("【診察-1】を削除するとこのカルテ自体を削除することになります。よろしいですか？"));
        model.Panels.at(3).Tantou = QStringLiteral("佐藤");
        // Takes the name from the panel before. Panel 3 has one, so panel 4 gets it; for panel 6
        // the one before has none, and the label 担当 is left.
        SinsatuEdit::copyTantou(model, 4);
        QCOMPARE(model.Panels.at(4).Tantou, QStringLiteral("佐藤"));
        SinsatuEdit::copyTantou(model, 6);
        QCOMPARE(model.Panels.at(6).Tantou, QStringLiteral("担当"));
        std::array<QString, 9> syoken{};
        syoken.at(1) = QStringLiteral("[太さ]2.0");
        syoken.at(5) = QStringLiteral("[硬さ]硬");
        SinsatuEdit::setSyoken(model, 0, syoken);
        // The findings were set at 1 and 5 and come back at 0 and 1: the empty places between them
        // are closed up, with the order kept.
        QCOMPARE(SinsatuEdit::syokenText(model, 0).at(0), QStringLiteral("[太さ]2.0"));
        QCOMPARE(SinsatuEdit::syokenText(model, 0).at(1), QStringLiteral("[硬さ]硬"));
        model.Header.setByoName(0, QStringLiteral("乳房炎"), QStringLiteral("06.1"));
        // The class is the number before the point of the disease code, without its leading zero:
        // 06.1 gives 6.
        QCOMPARE(SinsatuEdit::teireiBunrui(model), 6);
    }

    void pictureEntries_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("caption");
        const int numbered = int(PictEntry::Scheme::Numbered);
        const int pair = int(PictEntry::Scheme::Pair);
        const int annotated = int(PictEntry::Scheme::Annotated);
        // Entries count from 1 and the picture files from 0, so entry 5 is pict_4.bmp. A deleted
        // entry or a number beyond the set gives no file name.
        QTest::newRow("numbered 5") << numbered << "5" << "pict_4.bmp" << "" << "";
        QTest::newRow("numbered deleted") << numbered << "-1" << "" << "" << "";
        QTest::newRow("numbered above the set") << numbered << "60" << "" << "" << "";
        QTest::newRow("pair") << pair << "0:3" << "M_Left3.bmp" << "M_Right3.bmp" << "";
        // The mark before the colon chooses the sides: 0 keeps left and right, 1 exchanges them,
        // and another mark shows nothing. The part behind it has to be a number, or no name is
        // built from it.
        QTest::newRow("pair swapped") << pair << "1:3" << "M_Right3.bmp" << "M_Left3.bmp" << "";
        QTest::newRow("pair bad mark") << pair << "2:3" << "" << "" << "";
        QTest::newRow("pair bad number") << pair << "0:..\\x" << "" << "" << "";
        // Five parts: left number, right number and three captions. 0 means no picture on that
        // side, and right number 3 is the file pict2_2.bmp.
        QTest::newRow("annotated right only") << annotated << "0:3:a:b:c" << "" << "pict2_2.bmp" << "a";
        QTest::newRow("annotated empty") << annotated << "::::" << "" << "" << "";
        // The sides are judged separately: 72 lies beyond the set and leaves the left empty, while
        // the 1 on the right still gives its picture.
        QTest::newRow("annotated above the set") << annotated << "72:1:::" << "" << "pict2_0.bmp" << "";
    }

    void pictureEntries()
    {
        QFETCH(int, scheme);
        QFETCH(QString, entry);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, caption);
        TempDataRoot root;
        const PictEntry::Hyoji h = PictEntry::hyoji(PictEntry::Scheme(scheme), entry);
        // Compares the file name alone, since the folder differs from run to run. An empty path
        // has an empty file name, so the rows without a picture compare in the same way.
        QCOMPARE(QFileInfo(h.Left).fileName(), left);
        QCOMPARE(QFileInfo(h.Right).fileName(), right);
        QCOMPARE(h.Captions.at(0), caption);
        // Number 0 gives no entry at all, which is different from the entry "-1", the text of a
        // deleted picture in the rows above.
        QCOMPARE(PictEntry::fromPictNo(0), std::nullopt);
        QCOMPARE(PictEntry::fromPictNo(-1), std::optional<QString>("-1"));
        QCOMPARE(PictEntry::fromMiyazaki(QStringLiteral("Del")), std::optional<QString>("0"));
        // An empty code becomes five empty parts, the same text as the "annotated empty" row,
        // which shows no picture.
        QCOMPARE(PictEntry::pict2Code(QString()), QStringLiteral("::::"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included below, after the class definition; without it the slots could not be found or linked.
NOLVARI_TEST(NewInputModelTest)
#include "NewInputModelTest.moc"
