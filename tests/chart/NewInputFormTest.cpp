/*
 * Drives the chart editor window through real mouse and key input and compares the result with
 * what the labels show and what the chart file then holds. A test writes a chart into a temporary
 * data folder, picks an episode or sets up a new one in the shared state, opens the form and
 * clicks its commands. Dialogs do not run on their own: a queued or mapped answer fills the shared
 * hand-over values, and the editor reads them back. The prefecture, site and mode flags must be
 * set before the form opens, because the load chooses columns and controls by them. Expected file
 * positions count two header lines, then blocks of KarteBlock::LineCount lines.
 */
#include "EntryTime.h"
#include "ImeTyping.h"
#include "KarteFixture.h"
#include "MessageLog.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "TextFit.h"
#include "WindowMouse.h"

#include "core/chart/KarteFile.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/common/SiteProfile.h"

#include "ui/chart/CopyForm.h"
#include "ui/chart/NewInputForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/LabelFit.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/dialogs/TenkiForm.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using SubForm = NewInputForm::SubForm;
using KarteFixture::openExisting;

// A click where the control shows in its window; a control covered by another fails the test.
void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
{
    // QVERIFY2 returns from this helper only, so after a failed click the calling test is marked
    // failed but still runs its next lines. The object name in the message tells which control
    // could not be reached.
    QVERIFY2(WindowMouse::click(control, QPoint(), modifiers, button), qPrintable(control->objectName()));
}

void clickCell(FlexGrid* grid, int row, int col)
{
    QVERIFY(WindowMouse::clickCell(grid, row, col));
}

// MsgBox answers taken from a queue, the default answer when it is empty.
void answerBoxes(QList<MsgBox::Answer> answers)
{
    // The list sits behind a shared pointer because the responder is a const lambda that may be
    // copied: every copy takes from the same queue, and takeFirst can change it without the lambda
    // being mutable.
    auto queue = std::make_shared<QList<MsgBox::Answer>>(std::move(answers));
    // The responder stays installed after its last answer. Tests use this:
    // answerBoxes({MsgBox::Cancel}) refuses the first question, and the same click repeated gets
    // the default answer.
    MsgBox::setResponder([queue](const MsgBox::Call& call) {
        return queue->isEmpty() ? MsgBox::defaultAnswer(call.buttons) : queue->takeFirst();
    });
}

// A data year 7 with charts, and the answers the editor's dialogs give: each answer sets the
// dialog's hand-over values when the editor opens it (before and after the dialog's own start).
struct Editor
{
    TempDataRoot root;
    QString path;
    // Looked up by dialog at the moment it opens, so a test can replace an entry between two
    // clicks. The entry has to be in place before the click that opens the dialog.
    QMap<SubForm, std::function<void()>> answers;
    // Dialogs in the order they were announced, for checks that a command got as far as opening
    // one even when it leaves no other trace.
    QList<SubForm> opened;
    // The answer of the dialog announced last. It runs twice for one opening, once at the signal
    // and once in the modal handler, so an answer must give the same result when repeated.
    std::function<void()> current;

    // Both the modal handler set here and the connection made in open() capture this, so the
    // Editor must stay at its address while a form can open dialogs. Tests declare it before the
    // form, which therefore is destroyed first.
    explicit Editor(const QList<QStringList>& blocks, Ken ken = Ken::Tottori)
    {
        SharedState::get().setKen(KenInfo::name(ken));
        path = KarteFixture::writeEditorChart(root, blocks);
        ModalHost::setHandler([this](QDialog&) {
            if (current)
                current();
            // The result is 0 whether or not an answer ran. What the editor takes over from these
            // dialogs therefore comes from the hand-over values, not from the dialog's result.
            return 0;
        });
    }

    std::unique_ptr<NewInputForm> open()
    {
        auto form = std::make_unique<NewInputForm>();
        // The form is also the context object, so the connection ends with the form and a second
        // open() on the same Editor gets its own.
        QObject::connect(form.get(), &NewInputForm::subFormOpening, form.get(), [this](SubForm f) {
            opened.append(f);
            // A dialog without an entry yields an empty function. Assigning that matters as much
            // as assigning an answer: it keeps the previous dialog's answer from running in the
            // handler for this one.
            current = answers.value(f);
            if (current)
                current();
        });
        form->show();
        // Mouse input needs a window that is really on screen. A window that does not come up
        // gives a warning here, and the test's own clicks and checks then decide.
        if (!EntryTime::exposed(form.get()))
            qWarning("editor not shown");
        return form;
    }

    // Reads the file afresh at each call, so comparing two results shows what reached the disk and
    // not what the editor holds in memory.
    QStringList lines() const { return TestFixture::readCp932(path); }
};

// Rewrites fields of a header line of the editor's chart (0 the farmer, 1 the animal).
void setHeaderFields(const Editor& e, int line, const QList<QPair<int, QString>>& fields)
{
    // Works on the file, so it has to run before open(): a form already showing has loaded the old
    // header.
    QStringList lines = e.lines();
    QStringList cells = lines.at(line).split('\'');
    // Indexing does not extend the list, so a field number must already exist in the line the
    // fixture wrote.
    for (const auto& [field, value] : fields)
        cells[field] = value;
    lines[line] = cells.join('\'');
    TestFixture::writeCp932(e.path, lines);
}

// Builds an answer that gives the date both in parts and joined with the era: pickedDate("R", "7",
// "5", "2") hands over "R7.5.2", which the editor's labels show as "7.5.2". The parts are captured
// by value, since the answer runs long after this call has returned.
std::function<void()> pickedDate(const QString& era, const QString& y, const QString& m, const QString& d)
{
    return [=] {
        HandOver& h = SharedState::get().Hand;
        h.NenGappiYearOut = y;
        h.NenGappiManthOut = m;
        h.NenGappiDayOut = d;
        h.NenGappiOut = era + y + "." + m + "." + d;
    };
}

std::function<void()> sinryoAnswer(const SinryoKekka& out)
{
    return [out] { SharedState::get().Hand.SinryoOut = out; };
}

// The line number counts from the top of the file, so the first episode starts at 2. Fields are
// separated by apostrophes and counted from 0; a missing line or field stops the run instead of
// reading as empty.
QStringList field(const QStringList& lines, int line)
{
    return lines.at(line).split('\'');
}

// The texts of the editor's boxes: 稟告, 原因 and the course of an examination on the first
// page and on a later one; with unstorable, a caption and a character the chart cannot hold.
void textBoxRows(bool unstorable)
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("at");
    // The two extra columns exist only for the test that fetches them. Qt Test wants a value for
    // each declared column in each row, so the same flag guards the columns here and the values
    // below.
    if (unstorable) {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("bad");
    }
    const auto row = [unstorable](const char* name, const char* box, int page, int line, int at, const char* caption,
                                  const char* bad) {
        QTestData& data = QTest::newRow(name) << QString::fromUtf8(box) << page << line << at;
        if (unstorable)
            data << QString::fromUtf8(caption) << QString::fromUtf8(bad);
    };
    row("稟告", "RinkokuTx", 0, 4, 2, "稟告", "𠮷");
    row("原因", "GeninTx", 0, 4, 5, "原因", "😀");
    row("現症・経過 1", "GensyoTx0", 0, 2 + 4 + 1, 2, "現症・経過", "😀");
    row("現症・経過 5", "GensyoTx4", 4, 2 + 4 + 4 * 11 + 1, 2, "現症・経過", "𠮷");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for the
// slot of the same name without it.
class NewInputFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The tests set the prefecture, flags and hand-over
    // values in one process-wide state, so without the reset one row's settings would decide how
    // the next editor loads.
    void init() { TestFixture::resetGlobals(); }

    // Follows one episode through the three ways a change reaches the file: a picked date waits, a
    // treatment line is saved at once and takes the waiting date with it, and typed text is
    // written when the editor closes. Opening the chart again then shows that the stored values
    // load back the same.
    void openEditSaveAndReopen()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1", "食欲不振")});
        openExisting("乳房炎", "7.5.1");
        const QStringList before = e.lines();
        auto form = e.open();
        QVERIFY(SharedState::get().OpenEditor == form.get());
        // The episode starts with one line priced at 100 yen and 50 points. The price counts as 10
        // points, and 60 points at 10 yen each give 600.
        QCOMPARE(form->MainGd.at(14)->text(), QStringLiteral("600"));
        QVERIFY(WindowMouse::moveToCell(form->ByoNameGrid, 0, 1));
        QCOMPARE(form->ByoNameGrid->toolTip(), QStringLiteral("乳房炎"));
        // The grid is one widget with a single tooltip, so it has to be changed as the mouse
        // crosses cells; left alone it would go on showing the first disease's name.
        QVERIFY(WindowMouse::moveToCell(form->ByoNameGrid, 0, 2));
        QCOMPARE(form->ByoNameGrid->toolTip(), QString());
        SinsatuWaku* exam2 = form->InputWaku.at(1);
        e.answers[SubForm::NenGappiForm] = pickedDate("R", "7", "5", "2");
        click(exam2->SinsatuDayGd);
        QCOMPARE(exam2->Hyoji_DayGd->text(), QStringLiteral("7.5.2"));
        QCOMPARE(form->MainGd.at(20)->text(), QStringLiteral("2"));
        QCOMPARE(e.lines(), before);  // a date waits for the next save

        // The click does two things: it makes row 1 the target row and opens the category panel.
        // The panel's commands then act on that row.
        clickCell(exam2->TiryoGrid, 1, 2);
        QVERIFY(form->BunruiPict->isVisible());
        e.answers[SubForm::SinryoForm]
            = sinryoAnswer({.naiyo = "乳房マッサージ", .tensu = {"20", "18", "0", "0", "20", "18"}});
        click(form->BunruiGd->at(4));
        QVERIFY(!form->BunruiPict->isVisible());
        QCOMPARE(SharedState::get().Hand.SinryoBunruiIn, QStringLiteral("処置"));
        QStringList lines = e.lines();
        QCOMPARE(field(lines, 2 + 4 + 11 + 1).mid(3, 8),
                 (QStringList{"処置", "乳房マッサージ", "", "", "", "20", "18", "20･18･0･0"}));
        QCOMPARE(field(lines, 2).at(9), QStringLiteral("2"));
        QCOMPARE(field(lines, 2).at(6), QStringLiteral("7.5.2"));
        // Saved with the new line's totals: 100 yen, 10 points, B 70 + 10, A 18 + 10.
        QCOMPARE(field(lines, 5).mid(2, 8), (QStringList{"100", "10", "70", "18", "80", "28", "800", ""}));
        // The old line's 50 points and the new line's 20 make B 70. With 10 points for the 100 yen
        // that is 80, and 80 × 10 yen = 800.
        QCOMPARE(form->MainGd.at(14)->text(), QStringLiteral("800"));

        exam2->GensyoTx->setFocus();
        QTest::keyClicks(exam2->GensyoTx, "ok");
        // Typing alone has not reached the file; the close below writes it.
        QCOMPARE(field(e.lines(), 2 + 4 + 11 + 1).at(2), QString());
        click(form->CmdGd->at(0));
        QVERIFY(!form->isVisible());
        QCOMPARE(field(e.lines(), 2 + 4 + 11 + 1).at(2), QStringLiteral("ok"));
        // The form object still exists here and is only hidden, so the shared pointer must be
        // cleared by the close itself and not wait for the destructor.
        QVERIFY(SharedState::get().OpenEditor == nullptr);

        auto again = e.open();
        QCOMPARE(again->InputWaku.at(1)->TiryoGrid->textMatrix(1, 2), QStringLiteral("乳房マッサージ"));
        QCOMPARE(again->InputWaku.at(1)->GensyoTx->toPlainText(), QStringLiteral("ok"));
        QCOMPARE(again->MainGd.at(14)->text(), QStringLiteral("800"));
        QCOMPARE(again->MainGd.at(11)->text(), QStringLiteral("7.5.2"));
        // Not a single box may have appeared over both openings, which also rules out a question
        // or a warning that the default answer would have passed over silently.
        QVERIFY(MsgBox::log().isEmpty());
    }

    // A right click on 【日　付】 of [診察-1] refuses with treatment lines, and with [診察-2] dated;
    // otherwise it asks to delete the chart's episode and, at OK, deletes it from the chart file
    // (the other episodes stay) and the editor closes (it stayed open on the deleted episode, and
    // its 終了 then said the episode was not saved); Cancel keeps the date.
    void clearingTheFirstDateDeletesTheEpisode()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("肺炎", "7.6.1")});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        SinsatuWaku* exam1 = form->InputWaku.at(0);
        click(exam1->SinsatuDayGd, Qt::RightButton);
        QCOMPARE(messageTexts(), QStringList{"治療内容が入力されています。削除できません。"});
        // A cell of the row has to be clicked first so that the panel is open and knows its row;
        // command 12 then empties that line and saves, which the check of the file below relies
        // on.
        clickCell(exam1->TiryoGrid, 1, 1);
        click(form->BunruiGd->at(12));
        QVERIFY(exam1->TiryoGrid->textMatrix(1, 1).isEmpty());
        const QStringList cleared = e.lines();
        // Emptying the treatment line keeps the chart's shape: 2 header lines and two full blocks.
        QCOMPARE(cleared.size(), 2 + 2 * KarteBlock::LineCount);

        e.answers[SubForm::NenGappiForm] = pickedDate("R", "7", "5", "2");
        click(form->InputWaku.at(1)->SinsatuDayGd);
        // The log gathers messages since it was last cleared, and the checks compare the whole
        // list. It is therefore cleared before each step that counts its messages.
        MsgBox::clearLog();
        click(exam1->SinsatuDayGd, Qt::RightButton);
        QCOMPARE(messageTexts(), QStringList{"[診察-2]の入力がありますので削除できません。"});
        QCOMPARE(exam1->Hyoji_DayGd->text(), QStringLiteral("7.5.1"));
        // The later examination's date goes first. With it gone, [診察-1] is the last dated one and
        // the next right click reaches the question instead of the refusal.
        click(form->InputWaku.at(1)->SinsatuDayGd, Qt::RightButton);
        QCOMPARE(form->InputWaku.at(1)->Hyoji_DayGd->text(), QString());

        MsgBox::clearLog();
        answerBoxes({MsgBox::Cancel});
        click(exam1->SinsatuDayGd, Qt::RightButton);
        QCOMPARE(messageTexts(),
                 QStringList{"【診察-1】を削除するとこのカルテ自体を削除することになります。よろしいですか？"});
        QCOMPARE(exam1->Hyoji_DayGd->text(), QStringLiteral("7.5.1"));
        QCOMPARE(e.lines(), cleared);
        MsgBox::clearLog();
        // The queue was used up by Cancel, so this same click gets the default answer, which here
        // agrees to the deletion.
        click(exam1->SinsatuDayGd, Qt::RightButton);
        QCOMPARE(messageTexts(),
                 QStringList{"【診察-1】を削除するとこのカルテ自体を削除することになります。よろしいですか？"});
        QVERIFY(!form->isVisible());
        QVERIFY(SharedState::get().OpenEditor == nullptr);
        const QStringList deleted = e.lines();
        QCOMPARE(deleted.size(), 2 + KarteBlock::LineCount);
        // The second episode must have moved up unchanged: what now follows the two header lines
        // equals what used to follow the first block.
        QCOMPARE(deleted.mid(2), cleared.mid(2 + KarteBlock::LineCount));
    }

    // Escape with the category panel open closes the panel alone, as a menu closes itself (it
    // closed the whole editor, saving); the next Escape closes the editor.
    void escapeClosesTheCategoryPanelFirst()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        clickCell(form->InputWaku.at(0)->TiryoGrid, 1, 1);
        QVERIFY(form->BunruiPict->isVisible());
        // The key goes to the panel itself, as the panel is what the person is working in. The
        // second Escape below goes to the form.
        QTest::keyClick(form->BunruiPict, Qt::Key_Escape);
        QVERIFY(!form->BunruiPict->isVisible());
        QVERIFY(form->isVisible());
        QVERIFY(MsgBox::log().isEmpty());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }

    // 茨城県: deleting [診察-1] and closing up over an undated [診察-2] asks to delete the chart's
    // episode and, at OK, deletes it from the chart file and the editor closes; Cancel keeps it.
    void closingUpOverTheFirstExaminationDeletesTheEpisode()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1"), KarteFixture::block("肺炎", "7.6.1")}, Ken::Ibaraki);
        openExisting("乳房炎", "7.5.1");
        const QStringList before = e.lines();
        auto form = e.open();
        // The value 2 is the choice this test hands back for deleting and closing up. The answer
        // stays in the map, so it serves both Ctrl clicks.
        e.answers[SubForm::TuikaForm] = [] { SharedState::get().Hand.TuikaOut = 2; };
        // One queued answer for two attempts: the first is cancelled, and the second runs on the
        // default answers through to the closing message.
        answerBoxes({MsgBox::Cancel});
        click(form->InputWaku.at(0)->Label1, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(messageTexts(),
                 QStringList{"【診察-1】を削除するとこのカルテ自体を削除することになります。よろしいですか？"});
        QCOMPARE(form->InputWaku.at(0)->Hyoji_DayGd->text(), QStringLiteral("7.5.1"));
        MsgBox::clearLog();
        click(form->InputWaku.at(0)->Label1, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(MsgBox::log().size(), 3);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("終了"));
        QVERIFY(!form->isVisible());
        // Only the lines below the two headers are compared. The first block has gone and the
        // second now starts where it stood.
        QCOMPARE(e.lines().mid(2), before.mid(2 + KarteBlock::LineCount));
    }

    // 鹿児島県 with districts: the veterinarian label of an examination no one has chosen for
    // reads 「担当」 as opened, as after a right click, and the close asks for the veterinarian of
    // every dated examination either way.
    void tantouAsked_data()
    {
        QTest::addColumn<bool>("rightClicked");
        QTest::newRow("as opened") << false;
        QTest::newRow("after a right click") << true;
    }
    void tantouAsked()
    {
        QFETCH(bool, rightClicked);
        Editor e({KarteFixture::block("乳房炎", "7.5.1")}, Ken::Kagoshima);
        openExisting("乳房炎", "7.5.1");
        // Has to be set before open(), because the load decides by it whether the veterinarian
        // label shows at all.
        SharedState::get().ManryoFlag = 1;
        const QStringList before = e.lines();
        auto form = e.open();
        SinsatuWaku* exam1 = form->InputWaku.at(0);
        if (rightClicked)
            click(exam1->TantouGd, Qt::RightButton);
        for (const int j : {0, 1})
            QCOMPARE(form->InputWaku.at(j)->TantouGd->text(), QStringLiteral("担当"));
        // With this flag on, opening reports a missing premium expiry date. That message is
        // dropped so that the next check sees just what the close says.
        MsgBox::clearLog();
        click(form->CmdGd->at(0));
        // Examination 2 also reads 「担当」 but has no date, so the close names examination 1 alone.
        QCOMPARE(messageTexts(), QStringList{"診察-1の担当獣医師名が選択されていません。"});
        QVERIFY(form->isVisible());
        QCOMPARE(e.lines(), before);
        e.answers[SubForm::TantouForm] = [] { SharedState::get().Hand.TantouOut = QStringLiteral("佐藤"); };
        click(exam1->TantouGd);
        QCOMPARE(exam1->TantouGd->text(), QStringLiteral("佐藤"));
        click(form->CmdGd->at(0));
        QVERIFY(!form->isVisible());
        QCOMPARE(field(e.lines(), 2 + 4).at(9), QStringLiteral("佐藤"));
    }

    // The two answers to the closing question share one set-up, since both must start from a chart
    // that an earlier command has already written to.
    void treatmentBookNoLeavesTheChartAsItWas_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("いいえ") << false;
        QTest::newRow("はい") << true;
    }

    // An episode taken over from the treatment book is written to the chart as soon as a treatment
    // line is added, before the closing question is put. Answering No must therefore take the
    // written block out again, and answering Yes must not add it twice.
    void treatmentBookNoLeavesTheChartAsItWas()
    {
        QFETCH(bool, yes);
        Editor e({KarteFixture::block("乳房炎", "7.5.1")}, Ken::Ibaraki);
        // The first field carries the date twice, with and without the era. The row brings its own
        // treatment line, 処置 and 吸入, which takes row 1 of the grid and leaves row 2 for the line
        // added below.
        const QStringList row{"R7.6.1:7.6.1", "肺炎", "咳", "処置", "吸入", "", "", "", "10", "8", "10･8･0･0", "39.5", "::::", ""};
        e.root.write("set/ToridasiData.ini", {"肺炎:0311", "", "", row.join('\''), "0"});
        SharedState& s = SharedState::get();
        s.IbaragiFormOpen = 1;
        s.KarteOpenMode = 0;
        // Taken as raw bytes, so the No case also catches a change in line endings or encoding
        // that a comparison of decoded lines would miss.
        const QByteArray before = TestFixture::readBytes(e.path);
        auto form = e.open();
        QCOMPARE(form->InputWaku.at(0)->Hyoji_DayGd->text(), QStringLiteral("7.6.1"));
        QCOMPARE(form->MainGd.at(10)->text(), QStringLiteral("7.6.1"));
        clickCell(form->InputWaku.at(0)->TiryoGrid, 2, 1);
        e.answers[SubForm::SinryoForm] = sinryoAnswer({.naiyo = "血液検査", .tensu = {"30", "27", "0", "0", "30", "27"}});
        click(form->BunruiGd->at(5));
        // The new episode is already in the file here. Without this check the No case could pass
        // merely because nothing had been written.
        QCOMPARE(e.lines().size(), 2 + 2 * KarteBlock::LineCount);
        answerBoxes({yes ? MsgBox::Yes : MsgBox::No});
        click(form->CmdGd->at(0));
        QVERIFY(!form->isVisible());
        QCOMPARE(MsgBox::log().at(0).title, QStringLiteral("このカルテを保存しますか？"));
        if (yes)
            QCOMPARE(e.lines().size(), 2 + 2 * KarteBlock::LineCount);
        else
            QCOMPARE(TestFixture::readBytes(e.path), before);
    }

    // Typed amounts pass through the editor's own check: a thousands separator is dropped, text
    // that is no number is refused with a message, and a dialog left without a value changes
    // nothing. The totals follow at once, while the chart waits for the next save.
    void manualPriceTakesOnlyNumbers()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        const QStringList before = e.lines();
        auto form = e.open();
        FlexGrid* grid = form->InputWaku.at(0)->TiryoGrid;
        e.answers[SubForm::BpointForm] = [] {
            HandOver& h = SharedState::get().Hand;
            // A failing comparison returns from this lambda only, so the price below would then
            // not be handed over and the later checks would fail as well.
            QCOMPARE(h.BpointIn, QStringLiteral("100"));
            h.BpointOut = QStringLiteral("1,200");
        };
        clickCell(grid, 1, 5);
        QCOMPARE(grid->textMatrix(1, 5), QStringLiteral("1200"));
        // 1,200 yen count as 120 points, one for each 10 yen.
        QCOMPARE(form->MainGd.at(16)->text(), QStringLiteral("120"));
        e.answers[SubForm::BpointForm] = [] { SharedState::get().Hand.BpointOut = QStringLiteral("abc"); };
        clickCell(grid, 1, 6);
        QCOMPARE(messageTexts(), QStringList{"数値を入力してください。"});
        QCOMPARE(grid->textMatrix(1, 6), QStringLiteral("50"));
        // An empty function stands for a dialog closed without a value. Column 7 had no content,
        // and it has to stay that way.
        e.answers[SubForm::BpointForm] = {};
        clickCell(grid, 1, 7);
        QCOMPARE(grid->textMatrix(1, 7), QString());
        QCOMPARE(e.lines(), before);  // corrections wait for the next save
    }

    // A test result left over in the hand-over values must not appear in a newly opened dialog,
    // and the line the dialog produces stays in the editor until something saves.
    void plTestStartsEmptyAndWaitsForTheNextSave()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        const QStringList before = e.lines();
        // A leftover from an earlier examination, put there before the editor opens. The dialog
        // has to start from an empty string in spite of it.
        SharedState::get().Hand.PLTestIn = QStringLiteral("+:+:-:-");
        auto form = e.open();
        clickCell(form->InputWaku.at(0)->TiryoGrid, 1, 2);
        // A starting text that no dialog would hand in, so an unopened dialog cannot pass as one
        // that was handed an empty value.
        QString seen = QStringLiteral("not opened");
        e.answers[SubForm::PLForm] = [&seen] {
            HandOver& h = SharedState::get().Hand;
            seen = h.PLTestIn;
            h.PLTestOut = QStringLiteral("右前+ 左前-");
        };
        click(form->BunruiGd->at(17));
        QCOMPARE(seen, QString());
        FlexGrid* grid = form->InputWaku.at(0)->TiryoGrid;
        QCOMPARE(grid->textMatrix(1, 1), QStringLiteral("PLテスト結果"));
        QCOMPARE(grid->textMatrix(1, 8), QStringLiteral("40･0･0･0"));
        QCOMPARE(e.lines(), before);
    }

    // Traces one drug line through the panel's row commands: row 1 is copied to row 7, an
    // insertion is refused because row 7 is filled, the gap is closed so the copy rises to row 2,
    // and the last command leaves row 1 blank with a drug in row 2 of the saved chart.
    void rowCommandsThroughThePanel()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        FlexGrid* grid = form->InputWaku.at(0)->TiryoGrid;
        clickCell(grid, 1, 2);
        click(form->BunruiGd->at(13));
        clickCell(grid, 7, 2);
        click(form->BunruiGd->at(14));
        QCOMPARE(grid->textMatrix(7, 2), QStringLiteral("薬A"));
        // The copied content came from row 1, but the number in column 0 belongs to the row it
        // lands in.
        QCOMPARE(grid->textMatrix(7, 0), QStringLiteral("7"));
        clickCell(grid, 3, 2);
        click(form->BunruiGd->at(10));
        QCOMPARE(messageTexts().last(), QStringLiteral("最下段が入力されていますので、挿入できません。"));
        // The refusal leaves the panel open on row 3, which is why the next command can be clicked
        // without choosing a cell again.
        QVERIFY(form->BunruiPict->isVisible());
        click(form->BunruiGd->at(11));
        // Closing up skips all the blank rows between, so the line from row 7 lands directly below
        // row 1.
        QCOMPARE(grid->textMatrix(2, 2), QStringLiteral("薬A"));
        QCOMPARE(grid->textMatrix(7, 2), QString());
        clickCell(grid, 1, 2);
        click(form->BunruiGd->at(9));
        QCOMPARE(field(e.lines(), 2 + 5).at(3), QString());
        QCOMPARE(field(e.lines(), 2 + 6).at(4), QStringLiteral("薬A"));
    }

    // The small image beside the picture number is empty while the picture's file is there and
    // filled when it is missing. The test gives a number with a file, then one without, then no
    // choice, and last tries an examination that has no date.
    void pictureWithoutItsFile()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Only number 5 gets a file. Number 6 is used below precisely because nothing was written
        // for it.
        QVERIFY(image.save(e.root.file("pict/Pict_5.bmp"), "BMP"));
        auto form = e.open();
        SinsatuWaku* exam1 = form->InputWaku.at(0);
        e.answers[SubForm::PictForm] = [] { SharedState::get().Hand.PictNoOut = 5; };
        click(exam1->SounyuGd);
        QCOMPARE(exam1->PictNbGd->text(), QStringLiteral("5"));
        QVERIFY(exam1->CheckImg->pixmap().isNull());
        e.answers[SubForm::PictForm] = [] { SharedState::get().Hand.PictNoOut = 6; };
        click(exam1->SounyuGd);
        QVERIFY(!exam1->CheckImg->pixmap().isNull());
        // A hand-over of 0 means no picture was chosen, so the number set before, 6, has to stay.
        e.answers[SubForm::PictForm] = [] { SharedState::get().Hand.PictNoOut = 0; };
        click(exam1->SounyuGd);
        QCOMPARE(exam1->PictNbGd->text(), QStringLiteral("6"));
        click(form->InputWaku.at(1)->SounyuGd);
        QCOMPARE(messageTexts(), QStringList{"日付を入力してください。"});
    }

    void findingsListGrowsAndShrinks()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        SinsatuWaku* exam1 = form->InputWaku.at(0);
        QListWidget* list = exam1->SyokenList;
        click(list);
        // The list still has no entry, so a click has nothing to unfold. Heights are given in
        // twips and turned into pixels by the same helper on both sides.
        QCOMPARE(list->height(), TwipGeometry::px(750));  // no findings: it stays
        e.answers[SubForm::SyokenForm] = [] { SharedState::get().Hand.SyokenText.at(2) = QStringLiteral("[形]正常"); };
        click(exam1->SikyuGd);
        QCOMPARE(list->count(), 1);
        click(list);
        QCOMPARE(list->height(), TwipGeometry::px(1500));
        // Leaving the list for the treatment grid folds it again. No click is needed, as the mouse
        // moving there is enough.
        QVERIFY(WindowMouse::moveToCell(exam1->TiryoGrid, 6, 2));
        QCOMPARE(list->height(), TwipGeometry::px(750));
    }

    // A new episode of a key the chart holds is not saved: the course typed stays in the editor,
    // 終了 asks whether to leave without saving ("キャンセル" keeps the editor), and once the first
    // examination's date is changed the episode is saved beside the other one.
    void newEpisodeOfATakenKeyStaysInTheEditor()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        const QStringList before = e.lines();
        SharedState& s = SharedState::get();
        // Mode 0 starts a new episode, which is why openExisting is not called here.
        s.KarteOpenMode = 0;
        s.Hand.BunruiOut = 1;
        auto form = e.open();
        e.answers[SubForm::ByoNameForm] = [] {
            SharedState::get().Hand.ByoName = QStringLiteral("乳房炎");
            SharedState::get().Hand.ByoCode = QStringLiteral("0811");
        };
        clickCell(form->ByoNameGrid, 0, 1);
        SinsatuWaku* exam1 = form->InputWaku.at(0);
        // The name and this date together equal the key of the episode already in the chart, so
        // from here on a save has to be held back.
        e.answers[SubForm::NenGappiForm] = pickedDate("R", "7", "5", "1");
        click(exam1->SinsatuDayGd);
        exam1->GensyoTx->setFocus();
        QTest::keyClicks(exam1->GensyoTx, "new");
        answerBoxes({MsgBox::Cancel});
        click(form->CmdGd->at(0));
        // Exactly one box: the refused save and the question about leaving are a single message
        // that names the key.
        QCOMPARE(MsgBox::log().size(), 1);
        const QString asked = MsgBox::log().at(0).text;
        QVERIFY2(asked.contains(QStringLiteral("病名「乳房炎」・初診日 7.5.1")) && asked.endsWith(QStringLiteral("保存せずに終了しますか？")),
                 qPrintable(asked));
        QVERIFY(form->isVisible());
        QCOMPARE(exam1->GensyoTx->toPlainText(), QStringLiteral("new"));
        QCOMPARE(e.lines(), before);
        // The last answer was Cancel and the queue is now empty. With 7.5.3 the key is free, so
        // the next close saves without needing another answer.
        e.answers[SubForm::NenGappiForm] = pickedDate("R", "7", "5", "3");
        click(exam1->SinsatuDayGd);
        click(form->CmdGd->at(0));
        QVERIFY(!form->isVisible());
        const QStringList after = e.lines();
        QCOMPARE(after.size(), 2 + 2 * KarteBlock::LineCount);
        QCOMPARE(field(after, 2 + KarteBlock::LineCount).at(5), QStringLiteral("7.5.3"));
        QCOMPARE(field(after, 2 + KarteBlock::LineCount + 5).at(2), QStringLiteral("new"));
    }

    // Duplicating writes the episode to another animal's chart and makes that chart the current
    // one. The editor must find the copy again by the disease name and date it shows, since the
    // shared values can have changed in the meantime.
    void duplicateOpensTheCopyByItsKey()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        // The target chart has its two header lines and no episode, so whatever appears below them
        // came from the copy.
        const QString target = TestFixture::writeCp932(e.root.file("H7/H7_00010001_5678_0.sxd"), KarteFixture::chart({}));
        SharedState& s = SharedState::get();
        s.KarteOpenMode = 0;
        s.Hand.BunruiOut = 1;
        auto form = e.open();
        e.answers[SubForm::ByoNameForm] = [] {
            SharedState::get().Hand.ByoName = QStringLiteral("肺炎");
            SharedState::get().Hand.ByoCode = QStringLiteral("0311");
        };
        clickCell(form->ByoNameGrid, 0, 1);
        e.answers[SubForm::NenGappiForm] = pickedDate("R", "7", "6", "1");
        click(form->InputWaku.at(0)->SinsatuDayGd);
        // The disease picker's own values are not the episode's key: the copy is found by the
        // key as shown.
        s.CurrentEpisode.ByoName = QStringLiteral("stale");
        // Replaces the Editor's handler, because the copy dialog has to be worked through its own
        // controls: the number is entered, then commands 1 and 2 are run in that order. Other
        // dialogs are left alone.
        ModalHost::setHandler([](QDialog& dialog) {
            auto* copy = qobject_cast<CopyForm*>(&dialog);
            if (!copy)
                return 0;
            copy->inpTx->setText(QStringLiteral("5678"));
            copy->CmdGd_Click(1);
            copy->CmdGd_Click(2);
            return 1;
        });
        click(form->CmdGd->at(11));
        QCOMPARE(messageTexts(), QStringList{"複製しました。（現在のカルテとして表示しています。）"});
        QCOMPARE(s.CurrentKarteFile, QStringLiteral("H7_00010001_5678_0.sxd"));
        QCOMPARE(form->model().KarteIndex, 2);
        QCOMPARE(form->byoName1(), QStringLiteral("肺炎"));
        // From here the target is the open chart, so this close saves there. The source keeps what
        // it held before the copy, its first episode and the new one.
        click(form->CmdGd->at(0));
        const QStringList copied = TestFixture::readCp932(target);
        QCOMPARE(copied.size(), 2 + KarteBlock::LineCount);
        QCOMPARE(field(copied, 2).at(2), QStringLiteral("肺炎"));
        QCOMPARE(e.lines().size(), 2 + 2 * KarteBlock::LineCount);
    }

    // Printing passes the episode on as a job line made of the chart file, the disease name, the
    // first date and a position. The farmer's data are taken from the open chart again first, so a
    // changed shared value cannot get into the printout.
    void printHandsTheEpisodeOver()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")}, Ken::Tochigi);
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        // Deliberately different from the chart's district. After the command the shared value has
        // to read 東谷 again.
        SharedState::get().CurrentNouka.NoukaTiku = QStringLiteral("other");
        click(form->CmdGd->at(5));
        const SharedState& s = SharedState::get();
        QCOMPARE(s.PrintJobList, QStringList{"H7_00010001_1234_0.sxd'乳房炎'7.5.1'0/1"});
        QCOMPARE(s.CurrentNouka.NoukaTiku, QStringLiteral("東谷"));
        QCOMPARE(messageTexts(), QStringList{"印刷できません。お問い合わせください。"});
        QVERIFY(form->isVisible());
    }

    // 印刷 saves the chart first; a chart that the editor did not change is not written at all, so
    // that on a full (or read-only) drive its certificate still prints.
    void printOfAnUnchangedChartWritesNothing()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")}, Ken::Tochigi);
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        // A first print saves the chart as the editor writes it; the second finds nothing to save.
        click(form->CmdGd->at(5));
        // Taken after the first print, so the later comparison is with the editor's own way of
        // writing the chart and not with the fixture's.
        const QByteArray before = TestFixture::readBytes(e.path);
        SharedState::get().PrintJobList.clear();
        MsgBox::clearLog();
        // Makes the next write fail at its first byte. If the second print tried to save at all,
        // it would meet this failure and its messages would differ from the ones expected.
        TextFile::failNextWriteAfterBytes(0);
        click(form->CmdGd->at(5));
        // Disarms the failure again. An unused one would otherwise hit some later write, as
        // nothing consumed it here.
        TextFile::failNextWriteAfterBytes(-1);
        QCOMPARE(SharedState::get().PrintJobList, QStringList{"H7_00010001_1234_0.sxd'乳房炎'7.5.1'0/1"});
        QCOMPARE(messageTexts(), QStringList{"印刷できません。お問い合わせください。"});
        QCOMPARE(TestFixture::readBytes(e.path), before);
    }

    // In 茨城県 the veterinarian the certificate printed shows in the doctor field after the
    // print dialog closes, and the next save stores it with the episode.
    void ibarakiPrintedDoctorShown()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")}, Ken::Ibaraki);
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        // Stands in for the print dialog and hands back the veterinarian's name alone. It replaces
        // the Editor's handler for the rest of the test.
        ModalHost::setHandler([](QDialog&) {
            SharedState::get().Hand.IbaragiDocNameOut = QStringLiteral("田中 一郎");
            return 0;
        });
        click(form->CmdGd->at(5));
        QCOMPARE(form->DocNameGd->text(), QStringLiteral("田中 一郎"));
        // The name was set after the first print had saved, so it is still unsaved. The second
        // print saves again and brings it into field 10 of the episode line.
        click(form->CmdGd->at(5));
        QCOMPARE(e.lines().at(2).split('\'').value(10), QStringLiteral("田中 一郎"));
    }

    // The farmer name takes what the code and [その他情報] leave it in the header's first row: a
    // name of 60 characters in smaller type and then cut, the whole name its tooltip, the code
    // whole beside it, no command painted over.
    void farmerNameFitsTheHeader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("ordinary") << QStringLiteral("山本 一郎") << false;
        // The text has 21 characters; three times that is 63, cut to exactly 60.
        QTest::newRow("60 characters") << QStringLiteral("有限会社東谷中央大規模酪農肉牛繁殖育成牧場").repeated(3).left(60) << true;
    }
    void farmerNameFitsTheHeader()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        setHeaderFields(e, 0, {{2, name}});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        QLabel* nameGd = form->MainGd.at(1);
        QLabel* codeGd = form->MainGd.at(19);
        QCOMPARE(codeGd->text(), QStringLiteral("00010001"));
        QVERIFY(TextFit::fits(codeGd));
        QVERIFY2(TextFit::fits(nameGd), qPrintable(TextFit::cut(nameGd)));
        // The tooltip is there only when the label had to drop characters. A name that fits whole
        // gets none.
        QCOMPARE(nameGd->toolTip(), cut ? name : QString());
        QCOMPARE(nameGd->text().endsWith(QChar(0x2026)), cut);
        QVERIFY(nameGd->font().pointSizeF() >= LabelFit::MinPointSize);
        // right() is the last pixel inside a rectangle, so a strict comparison with the
        // neighbour's left() means the two share no pixel.
        QVERIFY(nameGd->geometry().right() < codeGd->geometry().left());
        QVERIFY(codeGd->geometry().right() < form->CmdGd->at(16)->geometry().left());
        for (const int command : {16, 0, 5, 8, 9, 11}) {
            const QRect at = form->CmdGd->at(command)->geometry();
            QVERIFY(!nameGd->geometry().intersects(at));
            QVERIFY(!codeGd->geometry().intersects(at));
            QVERIFY(TextFit::fits(form->CmdGd->at(command)));
        }
    }

    // Every identifier of the header shows whole with the longest values it holds: the ear tag of
    // 10 digits (in 鹿児島県 the individual number in its place), the individual number after the
    // name, a long name cut before it, the farmer code of 8 digits beside a long farmer name; each
    // in its place. A tag of 12 characters, the most the registers take, shows whole too, in the
    // smallest type and reaching past its place.
    void identifiersShowWhole_data()
    {
        QTest::addColumn<int>("ken");
        QTest::addColumn<QString>("farmer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("meigou");
        QTest::addColumn<QString>("mimiban");
        QTest::addColumn<bool>("inPlace");
        const QString longFarmer = QStringLiteral("有限会社東谷中央大規模酪農肉牛繁殖育成牧場").repeated(3).left(60);
        QTest::newRow("茨城県 ear tag") << int(Ken::Ibaraki) << "山本 一郎" << "00010001" << "はなこ:1012345678"
                                      << "0018072925" << true;
        QTest::newRow("wide digits") << int(Ken::Tottori) << "山本 一郎" << "00010001" << "はなこ:0888888888"
                                     << "0888888888" << true;
        QTest::newRow("long name") << int(Ken::Ibaraki) << "山本 一郎" << "00010001"
                                   << "第二十八ゆきひめ号ゆきひめ号ゆきひめ:0018072925" << "0018072925" << true;
        QTest::newRow("farmer code") << int(Ken::Ibaraki) << longFarmer << "88888888" << "はなこ:0888888888"
                                     << "0888888888" << true;
        QTest::newRow("鹿児島県 individual number") << int(Ken::Kagoshima) << "山本 一郎" << "00010001" << "はなこ"
                                                << "1808808888" << true;
        QTest::newRow("12 characters") << int(Ken::Tottori) << "山本 一郎" << "00010001" << "はなこ" << "008888888888"
                                       << false;
    }
    void identifiersShowWhole()
    {
        QFETCH(int, ken);
        QFETCH(QString, farmer);
        QFETCH(QString, code);
        QFETCH(QString, meigou);
        QFETCH(QString, mimiban);
        QFETCH(bool, inPlace);
        Editor e({KarteFixture::block("乳房炎", "7.5.1")}, Ken(ken));
        setHeaderFields(e, 0, {{2, farmer}, {3, code}});
        setHeaderFields(e, 1, {{6, meigou}, {10, mimiban}});
        // The chart lives under its farmer's code and its animal's tag.
        const QString file = QStringLiteral("H7_%1_%2_0.sxd").arg(code, mimiban);
        // The file name carries the code and the tag, so the chart is renamed unless they match
        // the fixture's own. Editor::path is not updated, so lines() must not be used after this.
        QVERIFY(file == KarteFixture::editorChart || QFile::rename(e.path, e.root.file("H7/" + file)));
        SharedState::get().CurrentKarteFile = file;
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        QLabel* nameGd = form->MainGd.at(2);
        QLabel* mimiGd = form->MainGd.at(3);
        QLabel* codeGd = form->MainGd.at(19);
        QCOMPARE(mimiGd->text(), mimiban);
        QCOMPARE(codeGd->text(), code);
        const qsizetype colon = meigou.indexOf(':');
        // Only some rows have a number after the name. Where there is one, the label must end in
        // the colon and the whole number, so any shortening has to happen in the name before it.
        if (colon >= 0)
            QVERIFY2(nameGd->text().endsWith(meigou.mid(colon)), qPrintable(nameGd->text()));
        for (QLabel* label : {nameGd, mimiGd, codeGd})
            QVERIFY2(TextFit::fits(label), qPrintable(label->objectName() + ": " + TextFit::cut(label)));
        QVERIFY(nameGd->geometry().right() < form->findChild<QLabel*>("Label2_8")->geometry().left());
        QVERIFY(codeGd->geometry().right() < form->CmdGd->at(16)->geometry().left());
        // Compared with the expected flag and not just required to be true: the 12-character tag
        // has to reach past its place, which shows that it was neither cut nor shrunk below the
        // smallest size.
        QCOMPARE(mimiGd->geometry().right() < form->Label2->at(16)->geometry().left(), inPlace);
        QVERIFY(mimiGd->font().pointSizeF() >= LabelFit::MinPointSize);
    }

    // Runs the header commands one after another in one open editor. Dates, outcome and count
    // change the labels only, the calving date also goes to its own memory file at once, and the
    // text command at the end saves the chart with all that had gathered before it.
    void headerCommands()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        const QStringList before = e.lines();
        auto form = e.open();
        click(form->CmdGd->at(1), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(form->MainGd.at(9)->text(), QStringLiteral("7.5.1"));
        click(form->CmdGd->at(1), Qt::RightButton);
        // The same command takes a date with Ctrl and a left click and removes it with a right
        // click.
        QCOMPARE(form->MainGd.at(9)->text(), QString());
        e.answers[SubForm::TenkiForm] = [] { SharedState::get().Hand.TeisyutuTukiOut = QStringLiteral("7･6"); };
        click(form->CmdGd->at(2));
        // Only the submission month was handed over, not an outcome, so the outcome label reads 未.
        QCOMPARE(form->MainGd.at(13)->text(), QStringLiteral("未"));
        QCOMPARE(form->MainGd.at(21)->text(), QStringLiteral("7･6"));
        click(form->CmdGd->at(16));
        QVERIFY(form->InfoPict->isVisible());
        e.answers[SubForm::NenGappiForm] = pickedDate("R", "7", "3", "2");
        click(form->CmdGd->at(3));
        QCOMPARE(form->MainGd.at(6)->text(), QStringLiteral("7.3.2"));
        // The remembered date is keyed by farmer code and animal number and is written
        // immediately, apart from the chart, which is still unchanged further down.
        QCOMPARE(TestFixture::readCp932(e.root.file("set/BunbenKioku.ini")),
                 QStringList{"00010001'1234'7.3.2'"});
        QCOMPARE(form->kiokuList(), QStringList{"00010001'1234'7.3.2'"});
        // The date dialog is shared by several commands, so its mode has to be back at 0 after
        // this one or the next use would open in the wrong mode.
        QCOMPARE(SharedState::get().Hand.NenGappiMode, 0);
        click(form->CmdGd->at(18));
        QCOMPARE(messageTexts(), QStringList{"病名２が入力されていません。"});
        e.answers[SubForm::KaiInputForm] = [] { SharedState::get().Hand.KaiInputOut = QStringLiteral("3回"); };
        click(form->CmdGd->at(22));
        QCOMPARE(form->MainGd.at(26)->text(), QStringLiteral("3回"));
        QCOMPARE(e.lines(), before);  // only the text commands save
        click(form->CmdGd->at(17));
        QVERIFY(!form->InfoPict->isVisible());
        // The answer runs twice and overwrites the very value it wants to observe. The optional
        // keeps what the first run found, and an empty optional would show that the dialog did not
        // open.
        std::optional<QString> handedIn;
        e.answers[SubForm::RinkokuForm] = [&handedIn] {
            HandOver& h = SharedState::get().Hand;
            if (!handedIn)
                handedIn = h.RinkokuText;
            h.RinkokuText = QStringLiteral("昨日から");
        };
        click(form->CmdGd->at(6));
        QCOMPARE(handedIn, std::optional<QString>(QString()));
        const QStringList lines = e.lines();
        QCOMPARE(field(lines, 4).at(2), QStringLiteral("昨日から"));
        QCOMPARE(field(lines, 3).at(9), QStringLiteral("3回"));
        QCOMPARE(field(lines, 2).at(13), QStringLiteral("7･6"));
    }

    // Remembered dates that do not decode are named when the editor opens, and picking a calving
    // date does not write over them.
    void unreadableDateMemory()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        const QString path = e.root.file("set/BunbenKioku.ini");
        const QByteArray bad("00010001'1234'7.3.2'\r\nab\x80\r\n");
        TestFixture::writeBytes(path, bad);
        auto form = e.open();
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY(messageTexts().at(0).contains("set/BunbenKioku.ini（2 行目"));
        click(form->CmdGd->at(16));
        e.answers[SubForm::NenGappiForm] = pickedDate("R", "7", "3", "9");
        click(form->CmdGd->at(3));
        QCOMPARE(form->MainGd.at(6)->text(), QStringLiteral("7.3.9"));
        // The calving date is taken into the editor, but the file keeps its exact bytes. Writing
        // it back from decoded text would lose whatever the second line held.
        QCOMPARE(TestFixture::readBytes(path), bad);
        QVERIFY2(messageTexts().last().contains("set/BunbenKioku.ini"), qPrintable(messageTexts().last()));
    }

    // Pages can be changed by the arrows or by moving over a page number, and the frame can also
    // be scrolled by itself. All of them stop at the first and last of the 20 pages, and scrolling
    // moves the frame without changing the current page.
    void pagesAndTheirLimits()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        click(form->PageGd->at(0));
        QCOMPARE(form->CurrentPage, 0);
        // The mouse only moves onto the last page number; no button is pressed.
        QVERIFY(WindowMouse::move(form->PageNbGd.at(19)));
        QCOMPARE(form->CurrentPage, 19);
        QCOMPARE(form->subWakuTop(), -60820);
        click(form->PageGd->at(1));
        QCOMPARE(form->CurrentPage, 19);
        click(form->PageGd->at(0));
        QCOMPARE(form->CurrentPage, 18);
        form->UpDownBtn_Click(3);
        // The frame is not allowed below -60820, the place of the last page, though the current
        // page is 18.
        QCOMPARE(form->subWakuTop(), -60820);
        form->UpDownBtn_Click(0);
        // One step up moves the frame by 9540, from -60820 to -51280.
        QCOMPARE(form->subWakuTop(), -60820 + 9540);
        QCOMPARE(form->CurrentPage, 18);
        // Examination 1 has a date, and its page number is drawn in a colour without any red. The
        // number of the undated examination 2 is the light grey 224, 224, 224.
        QVERIFY(!form->PageNbGd.at(0)->palette().color(QPalette::WindowText).red());
        QCOMPARE(form->PageNbGd.at(1)->palette().color(QPalette::WindowText), QColor(224, 224, 224));
    }

    // Each row names a prefecture, a site and the premium flag with what the load should make of
    // them. The controls listed must show, and those of the switched set that are not listed must
    // be hidden.
    void variantsAtLoad_data()
    {
        QTest::addColumn<int>("ken");
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("manryo");
        QTest::addColumn<QString>("heading5");   // the fifth treatment column
        QTest::addColumn<int>("pictureHeight");
        QTest::addColumn<QStringList>("shown");  // the switched controls that show
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("鳥取県") << int(Ken::Tottori) << "" << 0 << "薬価" << 910 << QStringList{"ChuusiGd"} << QStringList();
        QTest::newRow("宮崎県") << int(Ken::Miyazaki) << "" << 0 << "診療ｺｰﾄﾞ" << 910 << QStringList() << QStringList();
        QTest::newRow("宮崎県 site 0") << int(Ken::Miyazaki) << "0,宮崎県,SiteMiyazakiZero" << 0 << "診療ｺｰﾄﾞ" << 690
                                     << QStringList() << QStringList();
        QTest::newRow("茨城県") << int(Ken::Ibaraki) << "" << 0 << "薬価" << 690 << QStringList{"DocNameGd"} << QStringList();
        QTest::newRow("鹿児島県 vet C") << int(Ken::Kagoshima) << "0,鹿児島県,SiteKagoshimaVetC" << 0 << "薬価" << 910
                                      << QStringList{"KyuTitleGd"} << QStringList();
        QTest::newRow("premium expiry") << int(Ken::Kagoshima) << "" << 1 << "薬価" << 910
                                        << QStringList{"TantouGd", "ManryoGd"} << QStringList{"掛金期間満了日が未設定です。"};
    }

    // The site and the premium flag are set between creating the Editor, which sets the
    // prefecture, and opening the form, which reads all three.
    void variantsAtLoad()
    {
        QFETCH(int, ken);
        QFETCH(QString, site);
        QFETCH(int, manryo);
        QFETCH(QString, heading5);
        QFETCH(int, pictureHeight);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, messages);
        Editor e({KarteFixture::block("乳房炎", "7.5.1")}, Ken(ken));
        openExisting("乳房炎", "7.5.1");
        SharedState& s = SharedState::get();
        s.Site = SiteProfile::parseRow(site);
        s.ManryoFlag = manryo;
        auto form = e.open();
        SinsatuWaku* exam1 = form->InputWaku.at(0);
        QCOMPARE(exam1->TiryoGrid->textMatrix(0, 5), heading5);
        QCOMPARE(exam1->CheckImg->height(), TwipGeometry::px(pictureHeight));
        const QMap<QString, QWidget*> switched{{"ChuusiGd", form->ChuusiGd}, {"DocNameGd", form->DocNameGd},
                                               {"KyuTitleGd", exam1->KyuTitleGd}, {"TantouGd", exam1->TantouGd},
                                               {"ManryoGd", form->ManryoGd}};
        // Compares visibility with the list in both directions, so a control that shows where it
        // should not fails just like a missing one.
        for (auto it = switched.begin(); it != switched.end(); ++it)
            QVERIFY2(it.value()->isVisible() == shown.contains(it.key()), qPrintable(it.key()));
        // The panel holding this command is still closed, so isVisible() would be false
        // everywhere. isVisibleTo asks whether it would show once the panel opens.
        QCOMPARE(form->CmdGd->at(24)->isVisibleTo(form->InfoPict), Ken(ken) != Ken::Miyazaki);
        QCOMPARE(form->CmdGd->at(10)->text(), Ken(ken) == Ken::Miyazaki ? QStringLiteral("診療費") : QStringLiteral("[診療費]"));
        QCOMPARE(messageTexts(), messages);
        if (manryo)
            QCOMPARE(form->ManryoGd->text(), QStringLiteral("満了日未設定"));
    }

    // Renewing prices changes the drug line from the current table, recalculates and saves in one
    // command. 薬A goes from 100 to 120 yen, that is from 10 to 12 points, and 12 + 50 = 62 points
    // give 620.
    void drugPricesRenewed()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        SharedState::get().Tables.YakkaCodeTable = {"注あ'薬A'100ml'*'120''1'ml", ""};
        auto form = e.open();
        click(form->CmdGd->at(16));
        click(form->CmdGd->at(24));
        QCOMPARE(messageTexts(), (QStringList{"現在開いているカルテの薬価を最新のものに更新します。", "更新しました。"}));
        QVERIFY(!form->InfoPict->isVisible());
        QCOMPARE(form->InputWaku.at(0)->TiryoGrid->textMatrix(1, 5), QStringLiteral("120"));
        QCOMPARE(form->MainGd.at(14)->text(), QStringLiteral("620"));
        const QStringList lines = e.lines();
        QCOMPARE(field(lines, 2 + 4 + 1).at(7), QStringLiteral("120"));
        QCOMPARE(field(lines, 5).at(8), QStringLiteral("620"));
    }

    // 宮崎県: a drug whose table price has a fraction keeps that price in its line, so the totals
    // are the table's however often they run: 5 of a drug of 12.5 yen beside 2 of 265 yen give
    // 薬価計 593 and 診療費 2,720 (B 213) when the chart opens, after clicks on 診療費, after the
    // save and when it opens again (the price written back as 13 made them 595 and 2,730).
    void miyazakiFractionalPriceKept()
    {
        QStringList block = KarteFixture::block("乳房炎", "7.5.1");
        const QList<QStringList> tiryo{{"筋肉内注射", "ビタミンB1注射液", "10mL1A", "5", "0501", "1101", "", ""},
                                       {"静脈内注射", "リンゲル液", "500mL1袋", "2", "0502", "1202", "", ""},
                                       {"診察", "初診", "", "", "0001", "", "", ""},
                                       {"検査", "血液検査", "一般", "", "0401", "", "", ""},
                                       {"処置", "創傷処置", "小範囲", "", "0301", "", "", ""}};
        // Examination 1's treatment lines are the block's lines 5 to 11.
        for (int k = 0; k < tiryo.size(); ++k)
            block[5 + k] = KarteFixture::blockLine(QStringList{"Sinsatu", "1", ""} + tiryo.at(k));
        Editor e({block}, Ken::Miyazaki);
        CodeTables& tables = SharedState::get().Tables;
        tables.YakkaMiyazakiTable = {"注'ビタ'1101'ビタミンB1注射液'10mL1A'10'mL''12.5'",
                                     "注'輸液'1202'リンゲル液'500mL1袋'500'mL''265'"};
        tables.SinryoMiyazakiTable = {"注射'0501'筋肉内注射'筋肉内注射''8'", "注射'0502'静脈内注射'静脈内注射''15'",
                                      "診察'0001'初診'''120'", "検査'0401'血液検査'一般''40'", "処置'0301'創傷処置'小範囲''30'"};
        openExisting("乳房炎", "7.5.1");
        const auto totals = [](const NewInputForm& form) {
            return QStringList{form.MainGd.at(16)->text(), form.MainGd.at(15)->text(), form.MainGd.at(14)->text()};
        };
        // 5 × 12.5 + 2 × 265 = 592.5, shown as 593 and counted as 59 points. The treatment points
        // add up to 8 + 15 + 120 + 40 + 30 = 213, and 59 + 213 = 272 points give 2,720 yen.
        // Quantities multiply the drug price but not the points.
        const QStringList table{"593", "213", "2,720"};
        auto form = e.open();
        QCOMPARE(totals(*form), table);
        // The second pass matters: it works on prices the first one has put into the lines, so a
        // price rounded on the way would shift the totals here.
        for (int i = 0; i < 2; ++i) {
            click(form->CmdGd->at(10));
            QCOMPARE(totals(*form), table);
        }
        click(form->CmdGd->at(0));
        const QStringList lines = e.lines();
        // Fields 9 and 10 are the price and the points. The price is stored as 12.5 with its
        // fraction, which the third opening of the totals depends on.
        QCOMPARE(field(lines, 2 + 4 + 1).mid(9, 2), (QStringList{"12.5", "8"}));
        QCOMPARE(field(lines, 2 + 4 + 2).mid(9, 2), (QStringList{"265", "15"}));
        auto again = e.open();
        QCOMPARE(totals(*again), table);
        QVERIFY(MsgBox::log().isEmpty());
    }

    // In template mode the same window edits a pattern without dates. The test saves without a
    // disease name, loads a template, saves it under its name, clears the form and closes, and the
    // chart on disk must not change at any step.
    void templateModeReadsAndWritesNoChart()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        SharedState::get().Hand.KarteHinagataMode = 1;
        const QStringList before = e.lines();
        auto form = e.open();
        QVERIFY(form->SubPict[0]->isVisible() && form->SubPict[1]->isVisible());
        QVERIFY(!form->InputWaku.at(0)->Hyoji_DayGd->isVisible());
        QCOMPARE(form->MainGd.at(0)->text(), QStringLiteral("-"));
        // This examination has no date, which in chart mode would be refused with a message. Here
        // the picture dialog has to open all the same.
        click(form->InputWaku.at(2)->SounyuGd);
        QVERIFY(e.opened.contains(SubForm::PictForm));
        click(form->CmdGd->at(14));
        QCOMPARE(messageTexts(), QStringList{"病名が無いカルテは登録できません。"});
        e.answers[SubForm::HinagataForm] = [] {
            HandOver& h = SharedState::get().Hand;
            // The template's dates do not matter to this mode. The name and the course text are
            // what the checks below look for.
            h.HinagataKarteLines = KarteFixture::block("乳房炎", "9.9.9", "乳房の腫れ");
        };
        click(form->CmdGd->at(13));
        QCOMPARE(form->byoName1(), QStringLiteral("乳房炎"));
        QCOMPARE(form->InputWaku.at(0)->GensyoTx->toPlainText(), QStringLiteral("乳房の腫れ"));
        // Now the answer only checks what the editor hands over when saving: the name as proposal,
        // mode 0 and one whole block of lines.
        e.answers[SubForm::HinagataForm] = [] {
            const HandOver& h = SharedState::get().Hand;
            QCOMPARE(h.HinagataNameIn, QStringLiteral("乳房炎"));
            QCOMPARE(h.HinagataMode, 0);
            QCOMPARE(h.HinagataKarteLines.size(), KarteBlock::LineCount);
        };
        click(form->CmdGd->at(14));
        click(form->CmdGd->at(15));
        QCOMPARE(form->byoName1(), QString());
        click(form->CmdGd->at(12));
        QVERIFY(!form->isVisible());
        QCOMPARE(e.lines(), before);
    }

    // Each dialog the editor names opens that dialog's own window.
    void everyDialogOpensItsWindow()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        QString shown;
        // The handler gets the finished dialog but does not run it; its class name is enough to
        // tell which one was built.
        ModalHost::setHandler([&shown](QDialog& dialog) {
            shown = QString::fromLatin1(dialog.metaObject()->className());
            return 0;
        });
        // Goes through the enum's own keys, so a dialog added there is covered without a change
        // here. It requires each key to be spelled exactly like its dialog class.
        const QMetaEnum forms = QMetaEnum::fromType<SubForm>();
        for (int i = 0; i < forms.keyCount(); ++i) {
            // Cleared each time so that a dialog which fails to open does not pass with the name
            // of the one before.
            shown.clear();
            form->ShowSubForm(SubForm(forms.value(i)));
            QCOMPARE(shown, QString::fromLatin1(forms.key(i)));
        }
    }

    // A word still being converted in 稟告, 原因 or 現症・経過 when 終了 is clicked (or the close box)
    // is saved with the chart; the editor then goes away without the input method writing into
    // what it freed.
    void closeSavesTheWordBeingConverted_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("closeBox");
        for (const bool closeBox : {false, true}) {
            const char* by = closeBox ? "close box" : "終了";
            QTest::addRow("稟告, %s", by) << "RinkokuTx" << 4 << 2 << closeBox;
            QTest::addRow("原因, %s", by) << "GeninTx" << 4 << 5 << closeBox;
            QTest::addRow("現症・経過, %s", by) << "GensyoTx0" << 2 + 4 + 1 << 2 << closeBox;
        }
    }
    void closeSavesTheWordBeingConverted()
    {
        QFETCH(QString, box);
        QFETCH(int, line);
        QFETCH(int, at);
        QFETCH(bool, closeBox);
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        // Declared outside the inner scope, so the input method outlives the form. The form's
        // destruction is then part of what is tested.
        ImeTyping ime;
        {
            auto form = e.open();
            auto* text = form->findChild<QPlainTextEdit*>(box);
            click(text);
            ImeTyping::commit(text, QStringLiteral("昨日"));
            ime.preedit(text, QStringLiteral("から"));
            // The box's text does not include the word under conversion. So 昨日から can reach the
            // file only if the close has the input method finish that word first.
            QCOMPARE(text->toPlainText(), QStringLiteral("昨日"));
            if (closeBox)
                WindowMouse::closeWindow(form.get());
            else
                click(form->CmdGd->at(0));
            QVERIFY(!form->isVisible());
        }
        QCOMPARE(field(e.lines(), line).at(at), QStringLiteral("昨日から"));
    }

    // The editor destroyed while a word is being converted in each of its text boxes in turn (the
    // input method commits a word when the focus moves on): nothing written, nothing freed written.
    void destroyedWhileAWordIsBeingConverted()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        const QStringList before = e.lines();
        ImeTyping ime;
        auto form = e.open();
        // Clicking the next box ends the conversion in the one before, so each box but the last
        // has its word committed. The 稟告 box is still converting when the form is destroyed.
        for (QPlainTextEdit* text : {form->InputWaku.at(0)->GensyoTx, form->GeninTx, form->RinkokuTx}) {
            click(text);
            ImeTyping::commit(text, QStringLiteral("咳"));
            ime.preedit(text, QStringLiteral("せき"));
        }
        QCOMPARE(form->GeninTx->toPlainText(), QStringLiteral("咳せき"));
        // The destructor must end the conversion before the box is gone, and must not treat the
        // text gathered in the three boxes as something to save.
        form.reset();
        QCOMPARE(e.lines(), before);
    }

    // Escape while a word is being converted cancels the conversion only: the editor stays open.
    void escapeThatCancelsAConversionLeavesTheEditorOpen()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        ImeTyping ime;
        auto form = e.open();
        click(form->RinkokuTx);
        ime.preedit(form->RinkokuTx, QStringLiteral("せき"));
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
        // An empty preedit is how the input method reports that the conversion is over. From then
        // on the same key belongs to the editor again and closes it.
        ime.preedit(form->RinkokuTx, QString());
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }

    // The pages scrolled while the focus is in an examination's course box: the input method opens
    // its candidate list under the caret, where the box now shows.
    void candidateListFollowsTheScrolledPage()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        ImeTyping ime;
        QPlainTextEdit* gensyo = form->InputWaku.at(1)->GensyoTx;
        click(gensyo);
        const QPoint before = gensyo->mapTo(form.get(), QPoint());
        click(form->PageGd->at(1));
        // Makes sure that the page really moved. Otherwise an unchanged candidate place would
        // agree with the caret without proving anything.
        QVERIFY(gensyo->mapTo(form.get(), QPoint()) != before);
        // The caret rectangle is relative to the box, so its lower left corner is mapped to the
        // screen from where the box stands after scrolling.
        const QRect caret = gensyo->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QCOMPARE(ime.candidatePlace(), gensyo->mapToGlobal(caret.bottomLeft()));
    }

    // Return runs no command the person did not aim at: the work frame of the hidden holders stays
    // hidden, wherever the focus is.
    void returnRunsNoHiddenCommand()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QVERIFY(!form->SagyoFrame->isVisible());
        clickCell(form->ByoNameGrid, 0, 0);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QVERIFY(!form->SagyoFrame->isVisible());
        // A button that is default or autoDefault is pressed by Return in a dialog, even one the
        // person has not chosen. Both have to be off for every button of the form.
        for (QPushButton* button : form->findChildren<QPushButton*>())
            QVERIFY(!button->isDefault() && !button->autoDefault());
        // The same frame does open on a direct click, so the checks above did not pass merely
        // because it cannot show.
        click(form->Command1);
        QVERIFY(form->SagyoFrame->isVisible());
    }

    // With the category menu open over a treatment row, the keys go to the menu: Down moves no row
    // of the grid underneath, and the line lands in the row that was clicked.
    void categoryMenuTakesTheKeys()
    {
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        auto form = e.open();
        FlexGrid* grid = form->InputWaku.at(0)->TiryoGrid;
        clickCell(grid, 2, 2);
        QVERIFY(form->BunruiPict->isVisible());
        QTest::keyClick(form->windowHandle(), Qt::Key_Down);
        // Return is swallowed too. It neither picks a category nor closes the panel, as the two
        // checks below show.
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QCOMPARE(grid->row(), 2);
        QVERIFY(form->BunruiPict->isVisible());
        e.answers[SubForm::SinryoForm]
            = sinryoAnswer({.naiyo = "乳房マッサージ", .tensu = {"20", "18", "0", "0", "20", "18"}});
        click(form->BunruiGd->at(4));
        QCOMPARE(grid->textMatrix(2, 2), QStringLiteral("乳房マッサージ"));
        QCOMPARE(grid->textMatrix(3, 2), QString());
        // After the panel has gone, the focus belongs to the grid again so that the keys work on
        // its rows.
        QCOMPARE(QApplication::focusWidget(), grid);
        const QStringList lines = e.lines();
        QCOMPARE(field(lines, 2 + 6).mid(3, 2), (QStringList{"処置", "乳房マッサージ"}));
        QCOMPARE(field(lines, 2 + 7).at(4), QString());
    }

    // Typed into a box, a character the chart's code page cannot hold (𠮷, an emoji an input
    // method offers) is named with the box; nothing is written, the editor stays open on the box
    // with its text to correct, and the corrected text is saved.
    void unstorableCharacterIsNamed_data() { textBoxRows(true); }
    void unstorableCharacterIsNamed()
    {
        QFETCH(QString, box);
        QFETCH(int, page);
        QFETCH(int, line);
        QFETCH(int, at);
        QFETCH(QString, caption);
        QFETCH(QString, bad);
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        const QStringList before = e.lines();
        auto form = e.open();
        auto* text = form->findChild<QPlainTextEdit*>(box);
        // The box has to be on the visible page before it can be clicked; for examination 5 that
        // is page 4.
        form->PageIdoProc(page);
        click(text);
        // The character stands in the middle of good text. It takes two UTF-16 units, so the
        // message has to show the pair as one character and not half of it.
        const QString typed = QStringLiteral("昨日") + bad + QStringLiteral("から");
        ImeTyping::commit(text, typed);
        // Goes back to the first page on purpose. For the box on page 4 the refused close must
        // turn the page itself, since focus on a box out of sight would not help.
        form->PageIdoProc(0);
        click(form->CmdGd->at(0));
        QVERIFY(form->isVisible());
        QCOMPARE(messageTexts(), QStringList{caption + "の「" + bad + "」は保存できない文字です。"});
        QCOMPARE(text->toPlainText(), typed);
        QCOMPARE(QApplication::focusWidget(), text);
        QVERIFY(WindowMouse::reaches(text));
        QCOMPARE(e.lines(), before);
        // Only the box's text is changed. The refused close must have left the editor able to save
        // at the next attempt.
        text->setPlainText(QStringLiteral("昨日から"));
        click(form->CmdGd->at(0));
        QVERIFY(!form->isVisible());
        QCOMPARE(field(e.lines(), line).at(at), QStringLiteral("昨日から"));
    }

    // Tab leaves each text box for the next control and Shift+Tab comes back: the chart never
    // holds a tab typed by the Tab key.
    void tabLeavesTheTextBoxes_data() { textBoxRows(false); }
    void tabLeavesTheTextBoxes()
    {
        QFETCH(QString, box);
        QFETCH(int, page);
        QFETCH(int, line);
        QFETCH(int, at);
        Editor e({KarteFixture::block("乳房炎", "7.5.1")});
        openExisting("乳房炎", "7.5.1");
        {
            auto form = e.open();
            auto* text = form->findChild<QPlainTextEdit*>(box);
            form->PageIdoProc(page);
            click(text);
            ImeTyping::commit(text, QStringLiteral("昨日"));
            // Repeated so that a tab inserted, or the focus going astray, on a later round is
            // caught as well as on the first.
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
                QVERIFY(QApplication::focusWidget() != text);
                QTest::keyClick(form->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), text);
            }
            QCOMPARE(text->toPlainText(), QStringLiteral("昨日"));
            click(form->CmdGd->at(0));
            QVERIFY(!form->isVisible());
        }
        QCOMPARE(field(e.lines(), line).at(at), QStringLiteral("昨日"));
        QFile chart(e.path);
        QVERIFY(chart.open(QIODevice::ReadOnly));
        // Searches the raw bytes of the whole file. In a double-byte Japanese code page no second
        // byte has the value of a tab, so a hit could only be a real tab.
        QVERIFY(!chart.readAll().contains('\t'));
    }

    // The outcome dialog opens on the episode's own outcome, date and submission month; a day
    // corrected keeps the episode's year, and "閉る" leaves the outcome as it was.
    void outcomeDialogOpensOnTheEpisodes_data()
    {
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("date");
        QTest::newRow("day corrected") << true << "7.4.15";
        QTest::newRow("閉る") << false << "7.4.12";
    }
    void outcomeDialogOpensOnTheEpisodes()
    {
        QFETCH(bool, correct);
        QFETCH(QString, date);
        QStringList episode = KarteFixture::block("乳房炎", "7.4.1");
        // Field 5 is the first date, 7 the outcome's date, 8 the outcome and 13 the submission
        // month. All differ from today as set below.
        episode[0] = KarteFixture::blockLine(
            {"Name", "", "乳房炎", "A1", "", "7.4.1", "7.4.6", "7.4.12", "治癒", "1", "", "", "へい病", "7･4"});
        Editor e({episode});
        openExisting("乳房炎", "7.4.1");
        // 2026 is Reiwa 8, while the episode lies in Reiwa 7. A dialog that started from today
        // would show 8, and a corrected day would land in the wrong year.
        SharedState::get().TodayDate = QStringLiteral("2026/5/10");
        SharedState::get().ReiwaNen = QStringLiteral("8");
        auto form = e.open();
        QStringList shown;
        ModalHost::setHandler([&](QDialog& dialog) {
            auto* tenki = qobject_cast<TenkiForm*>(&dialog);
            if (!tenki)
                return 0;
            WindowMouse::showWindow(tenki);
            shown = QStringList{tenki->HidukeGd->text(), tenki->TenkiGd->text(), tenki->NenTx->text(), tenki->TeiGd->text()};
            // Clicks the 5 for the units digit of the day, so 12 becomes 15 and the year and month
            // are left as shown.
            if (correct)
                WindowMouse::click(tenki->findChild<QLabel*>(QStringLiteral("Digit%1_5").arg(int(TenkiForm::DayGd2))));
            // Label 1 takes the values over and label 0 closes without doing so. The real result
            // is returned, because here the dialog itself decides and no answer is mapped.
            WindowMouse::click(tenki->Label1->at(correct ? 1 : 0));
            return dialog.result();
        });
        click(form->CmdGd->at(2));
        QCOMPARE(shown, (QStringList{"R7.4.12", "治癒", "7", "4"}));
        QCOMPARE(form->MainGd.at(12)->text(), date);
        QCOMPARE(form->MainGd.at(13)->text(), QStringLiteral("治癒"));
        QCOMPARE(form->MainGd.at(21)->text(), QStringLiteral("7･4"));
    }
};

// Registers the class with the runner. The moc output included below it has to follow the class,
// because the class with Q_OBJECT is defined in this source file and not in a header.
NOLVARI_TEST(NewInputFormTest)
#include "NewInputFormTest.moc"
