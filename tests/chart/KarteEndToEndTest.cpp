/*
 * Plays one chart through the main window: it is created with three examinations, reopened, copied
 * to another animal, cut back, printed and closed. Person answers the modal windows; for the chart
 * editor it runs the step the test has set, whose clicks open further dialogs that come back to
 * the same handler. The expected content is built apart by expectedEpisode() and compared with the
 * lines of the chart file. snapshot() and changed() around a step show which files under the data
 * root it touched. The steps build on each other's files, so their order matters.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteFile.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"

#include "ui/chart/BunruiForm.h"
#include "ui/chart/CopyForm.h"
#include "ui/chart/NewInputForm.h"
#include "ui/chart/NewKarteForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/print/common/SindansyoPrintDialog.h"
#include "ui/shell/MainForm.h"
#include "ui/treatment/OusinForm.h"
#include "ui/treatment/SinryoForm.h"
#include "ui/treatment/TyusyaForm.h"
#include "ui/treatment/YakujiForm.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {

using SubForm = NewInputForm::SubForm;

// Every file under the data root with its bytes.
QMap<QString, QByteArray> snapshot()
{
    // Keys are paths relative to the root: the + 1 also cuts the slash after it. QMap keeps them
    // sorted by character code, so changed() gives Code/ before H7/ and that before set/.
    QMap<QString, QByteArray> files;
    QDirIterator it(DataPath::root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(DataPath::root().size() + 1), TestFixture::readBytes(path));
    }
    return files;
}

// Lists the paths that were added or have other bytes, in key order, and after them the paths that
// are gone. Contents are compared, not times, so a file rewritten with the same bytes does not
// appear.
QStringList changed(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList out;
    for (auto it = after.begin(); it != after.end(); ++it) {
        // value() gives an empty array for a path that before lacks, which equals the content of a
        // new empty file; contains() is what catches that file.
        if (before.value(it.key()) != it.value() || !before.contains(it.key()))
            out.append(it.key());
    }
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            out.append(it.key());
    }
    return out;
}

// The treatment lines the examinations get, as the dialogs hand them over from the sample's tables:
// a house call of 3.5 km in the daytime, two vials by intramuscular injection, a small wound
// treatment, and one prescription of a powder.
const OusinKekka ousinRow{.kubun = "日中", .kyori = "3.5", .band = "2～4", .bTen = "140", .aTen = "170"};
const TyusyaKekka tyusya{.yakuhin = {.naiyo = "アンピシリンNa注射用", .kikaku = "1g1V", .yakka = "312",
                                     .tensu = {"8", "10", "0", "0", "8", "10"}, .houhou = "筋肉内注射", .suryo = "2"}};
const SinryoKekka sinryoRow{.naiyo = "創傷処置（小）", .tensu = {"30", "36", "0", "0", "30", "36"}, .joken = "*"};
const YakujiKekka yakuji{.yakuhin = {.naiyo = "アンピシリン散10%", .kikaku = "100g", .yakka = "2450",
                                     .tensu = {"12", "14", "0", "0", "12", "14"}, .houhou = "調剤要", .suryo = "1"},
                         .syohoTani = "100", .kijyun = "100", .tani = "g"};

// The episode the three examinations make, as the chart model builds it.
KarteEpisode expectedEpisode()
{
    // Built through the setters of KarteEpisode, so the cell layout and cleaning are the model's
    // own; KarteEpisodeTest checks those separately.
    KarteEpisode e;
    KarteNameRecord name;
    name.ByoName = QStringLiteral("乳房炎");
    name.ByoCode = QStringLiteral("0611");
    name.SyosinDate = QStringLiteral("7.9.1");
    name.SyusinDate = QStringLiteral("7.9.3");
    name.Tenki = QStringLiteral("未");
    name.SinryoKaisu = QStringLiteral("3");
    name.SinryoSyurui = QStringLiteral("へい病");
    e.setName(name, Ken::Tottori);
    KarteData2Record data2;
    data2.TikushuSeibetu = QStringLiteral("成乳牛･雄");  // the new chart's animal line
    data2.DateCh = QStringLiteral("0");
    e.setData2(data2, Ken::Tottori);
    const QList<QList<TiryoLine>> lines{
        {TiryoLine::ousin(ousinRow, QString()), TiryoLine::tyusya(tyusya, Ken::Tottori, false, false)},
        {TiryoLine::sinryo(sinryoRow, QStringLiteral("処置"), Ken::Tottori)},
        {TiryoLine::yakuji(yakuji)}};
    // Examination j is dated 7.9.(j + 1): index 0 is 7.9.1 and index 2 is 7.9.3, in step with
    // SyosinDate and SyusinDate above. Treatment lines fill the slots from 0.
    for (int j = 0; j < 3; ++j) {
        SinsatuBlock s;
        s.SinsatuDate = QStringLiteral("7.9.%1").arg(j + 1);
        s.PictNb = QStringLiteral("0");
        for (int slot = 0; slot < lines.at(j).size(); ++slot)
            s.Tiryo.at(slot) = lines.at(j).at(slot);
        e.setSinsatu(j, s, false, false);
    }
    // The examinations without a date carry PictNb 0 in a saved chart too, so they are read, given
    // the 0 and written back.
    for (int j = 3; j < KarteBlock::SinsatuCount; ++j) {
        SinsatuBlock s = e.sinsatu(j);
        s.PictNb = QStringLiteral("0");
        e.setSinsatu(j, s, false, false);
    }
    // Comes last because the totals are computed from the treatment lines already in e.
    e.setTotals(TensuKeisanProc(Ken::Tottori).run(e));
    return e;
}

// The decoded lines of a chart, at the path SharedState gives for the file name at the time of the
// call.
QStringList chartLines(const QString& fileName)
{
    return TestFixture::readCp932(SharedState::get().kartePath(fileName));
}

// A person at the program: answers each window the program opens as the step at hand wants.
struct Person
{
    // Run once the editor is shown. The test sets a new one before each opening of the editor;
    // while it is empty the editor is left at once.
    std::function<void(NewInputForm&)> editorStep;
    // Year, month and day joined by dots, as in 7.9.1. It is read when a date picker opens, so a
    // step sets it before the click that opens the picker.
    QString date;
    // What to do when the editor announces a sub-form; a form without an entry is passed over.
    QMap<SubForm, std::function<void()>> answers;

    void install()
    {
        // The handler keeps the this pointer, so the Person must stay alive and at the same
        // address while dialogs can open.
        ModalHost::setHandler([this](QDialog& dialog) { return answer(dialog); });
    }

    // Recognises the dialog by its class, fills it as a user would and returns the value handed
    // back as its result. Calls nest: a click inside the editor or the print dialog opens a
    // further dialog, which arrives here before that click returns.
    int answer(QDialog& dialog)
    {
        if (auto* picker = qobject_cast<YobidasiForm*>(&dialog))
            return pickFarmer(*picker);
        if (auto* newKarte = qobject_cast<NewKarteForm*>(&dialog)) {
            newKarte->inpTx.at(0)->setText(QStringLiteral("7777"));
            newKarte->inpTx.at(1)->setText(QStringLiteral("みどり"));
            newKarte->CmdGd->at(1)->click();
            return newKarte->result();
        }
        if (auto* bunrui = qobject_cast<BunruiForm*>(&dialog)) {
            bunrui->SentakuGd->at(1)->click();
            return 1;
        }
        if (qobject_cast<NenGappiForm*>(&dialog)) {
            // The date goes back through the shared Hand: 7.9.1 becomes year 7, month 9, day 1 and
            // the whole R7.9.1. The split needs three parts, as at(2) has no element to give for a
            // shorter date.
            const QStringList parts = date.split('.');
            HandOver& h = SharedState::get().Hand;
            h.NenGappiYearOut = parts.at(0);
            h.NenGappiManthOut = parts.at(1);
            h.NenGappiDayOut = parts.at(2);
            h.NenGappiOut = QStringLiteral("R") + date;
            return 1;
        }
        if (auto* copy = qobject_cast<CopyForm*>(&dialog)) {
            copy->inpTx->setText(QStringLiteral("3456"));
            copy->CmdGd_Click(1);
            copy->CmdGd_Click(2);
            return copy->result();
        }
        if (auto* houseCall = qobject_cast<OusinForm*>(&dialog)) {
            // 3.5 lies in the band 2～4 of ousinRow, whose points the expected house-call line
            // carries.
            QTest::keyClicks(houseCall->InpTx, "3.5");
            houseCall->CmdGd->at(1)->click();
            return houseCall->result();
        }
        if (auto* injection = qobject_cast<TyusyaForm*>(&dialog)) {
            pickDrug(*injection, QStringLiteral("アンピシリンNa注射用"));
            QTest::keyClicks(injection->InpTx, "2");
            injection->CmdGd->at(0)->click();
            return injection->result();
        }
        if (auto* drug = qobject_cast<YakujiForm*>(&dialog)) {
            pickDrug(*drug, QStringLiteral("アンピシリン散10%"));
            QTest::keyClicks(drug->InpTx.at(1), "1");
            drug->CmdGd->at(0)->click();
            return drug->result();
        }
        if (auto* code = qobject_cast<SinryoForm*>(&dialog)) {
            // Row 0 is left out, as in the other grid searches here. If no row carries the name,
            // nothing is chosen and the later comparison of the chart lines shows it.
            for (int r = 1; r < code->SinryoGrid->rows(); ++r)
                if (code->SinryoGrid->textMatrix(r, 1) == QStringLiteral("創傷処置（小）"))
                    code->SinryoGrid_Click(r);
            code->CmdGd->at(0)->click();
            return code->result();
        }
        // The first click is answered by a nested call that hands over person.date, which the
        // printing step sets to 7.9.20 beforehand.
        if (auto* print = qobject_cast<SindansyoPrintDialog*>(&dialog)) {
            // The chart date through the picker, print start, close.
            WindowMouse::click(print->CmdGd->at(2));
            WindowMouse::click(print->CmdGd->at(1));
            WindowMouse::click(print->CmdGd->at(0));
            return 0;
        }
        if (auto* editor = qobject_cast<NewInputForm*>(&dialog)) {
            // editor is the context object, so the connection ends with it and no later editor
            // inherits it.
            QObject::connect(editor, &NewInputForm::subFormOpening, editor, [this](SubForm form) {
                if (const auto answerIt = answers.constFind(form); answerIt != answers.constEnd())
                    (*answerIt)();
            });
            editor->show();
            // Calling an empty std::function would throw.
            if (editorStep)
                editorStep(*editor);
            return editor->result();
        }
        return 0;
    }

    // A drug of the dialog's list under the kana あ.
    static void pickDrug(YakuhinSentakuForm& form, const QString& name)
    {
        // The kana comes first, because the loop below searches TyusyaGrid as it stands after that
        // click.
        form.YobiGrid_Click(0, 0);
        for (int r = 1; r < form.TyusyaGrid->rows(); ++r)
            if (form.TyusyaGrid->textMatrix(r, 1) == name)
                form.TyusyaGrid_Click(r);
    }

    // The district is chosen before the name, since the second loop reads NameList as it stands
    // after the district click.
    static int pickFarmer(YobidasiForm& picker)
    {
        for (int i = 0; i < picker.TikuList->count(); ++i)
            if (picker.TikuList->item(i)->text() == QStringLiteral("東谷"))
                picker.TikuList_Click(i);
        for (int i = 0; i < picker.NameList->count(); ++i)
            if (picker.NameList->item(i)->text() == QStringLiteral("山本 一郎"))
                picker.NameList_Click(i);
        picker.CmdGd->click();
        return 1;
    }

    // A treatment line through the category panel of examination j and the category's dialog.
    static void enterLine(NewInputForm& editor, int j, int row, int category)
    {
        // The click on column 2 picks the row the line goes to; the category button then opens the
        // dialog that answer() fills. A failed QVERIFY leaves only this helper: the test is marked
        // failed, but the caller's next lines still run.
        QVERIFY(WindowMouse::clickCell(editor.InputWaku.at(j)->TiryoGrid, row, 2));
        QVERIFY(WindowMouse::click(editor.BunruiGd->at(category)));
    }
};

// Column 8 of the animal grid holds the chart's file name. A row that is found is above 0, as the
// search starts at 1; -1 means that no row has the file.
int kotaiRow(const MainForm& main, const QString& file)
{
    for (int r = 1; r < main.KotaiGrid->rows(); ++r)
        if (main.KotaiGrid->textMatrix(r, 8) == file)
            return r;
    return -1;
}

} // namespace

class KarteEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function, so shared state left by another test does
    // not reach this one.
    void init() { TestFixture::resetGlobals(); }

    void chartFromTheMainWindowToPrinting()
    {
        TempDataRoot root;
        // The root has to point to the copied sample before MainForm is built, whose loading is
        // checked right after with loadOk().
        DataPath::setRoot(TestFixture::copySample(root.path()));
        MainForm main;
        QVERIFY(main.loadOk());
        Person person;
        person.install();
        main.CmdGd_Click(6);
        QCOMPARE(main.state(), MainForm::State::List);
        const QString file = QStringLiteral("H7_00010001_7777_0.sxd");
        const QString target = QStringLiteral("H7_00010001_3456_0.sxd");
        const KarteEpisode made = expectedEpisode();

        // A new chart and its first episode, three examinations with their treatment lines.
        person.editorStep = [&person](NewInputForm& editor) {
            person.answers[SubForm::ByoNameForm] = [] {
                SharedState::get().Hand.ByoName = QStringLiteral("乳房炎");
                SharedState::get().Hand.ByoCode = QStringLiteral("0611");
            };
            QVERIFY(WindowMouse::clickCell(editor.ByoNameGrid, 0, 1));
            for (int j = 0; j < 3; ++j) {
                // Set before the click, because the picker opens and is answered inside it.
                person.date = QStringLiteral("7.9.%1").arg(j + 1);
                QVERIFY(WindowMouse::click(editor.InputWaku.at(j)->SinsatuDayGd));
            }
            // Grid row 1 is treatment slot 0, so rows 1 and 2 here are the two lines of the first
            // examination in expectedEpisode().
            Person::enterLine(editor, 0, 1, 0);  // 往診
            Person::enterLine(editor, 0, 2, 1);  // 注射
            Person::enterLine(editor, 1, 1, 4);  // 処置
            Person::enterLine(editor, 2, 1, 2);  // 薬治
            QVERIFY(WindowMouse::click(editor.CmdGd->at(0)));
        };
        // Taken just before the click, which returns only after the new-chart window and the
        // editor are done, so the comparison covers that whole way.
        QMap<QString, QByteArray> before = snapshot();
        main.CmdGd_Click(9);
        QStringList header = chartLines(file).mid(0, 2);
        QCOMPARE(header, (QStringList{"Main'東谷'山本 一郎'00010001'鳥取県中央市東谷1-2''''''''''",
                                      "Main'成乳牛'''-'雄'みどり''包''7777'-'-'H7_00010001_7777_0'"}));
        // The house-call dialog keeps its snow-region option, the drug dialogs their lists of drugs.
        QCOMPARE(changed(before, snapshot()),
                 (QStringList{"Code/Record1.ini", "Code/Record2.ini", "H7/" + file, "set/Sekisetu.ini"}));
        QCOMPARE(chartLines(file), header + made.block().lines());
        QVERIFY2(MsgBox::log().isEmpty(), qPrintable(MsgBox::log().value(0).text));

        // Reopened from the history: the same content and totals; closing writes it unchanged.
        const int row = kotaiRow(main, file);
        QVERIFY(row > 0);
        main.KotaiGrid_Click(row, 1);
        QCOMPARE(main.RirekiGrid->textMatrix(1, 1), QStringLiteral("乳房炎"));
        // The editor exists only during the click on the history, so the fee it shows is kept here
        // for the comparison afterwards.
        QString shownFee;
        person.editorStep = [&shownFee](NewInputForm& editor) {
            shownFee = editor.MainGd.at(14)->text();
            QCOMPARE(editor.InputWaku.at(1)->TiryoGrid->textMatrix(1, 2), QStringLiteral("創傷処置（小）"));
            QCOMPARE(editor.MainGd.at(20)->text(), QStringLiteral("3"));
            QVERIFY(WindowMouse::click(editor.CmdGd->at(0)));
        };
        before = snapshot();
        main.RirekiGrid_Click(1, 1);
        QCOMPARE(shownFee, made.data3().Ryoukin);
        QCOMPARE(changed(before, snapshot()), QStringList());

        // Duplicated to the animal 3456, cleared its third examination, printed as the sample's
        // prefecture (鳥取県) prints it.
        auto device = std::make_shared<RecordingPrintDevice>();
        // The factory returns the one shared recorder for whatever name is asked, so the test can
        // look into the output after printing.
        PrintDeviceSource::setFactory([device](const QString&) { return device; });
        const QStringList targetBefore = chartLines(target);
        // The copy as it should be after the clearing. With the third date gone, gatherDates()
        // counts 2 examinations and moves the last date from 7.9.3 to 7.9.2; the totals follow
        // from the treatment lines that are left.
        KarteEpisode copy = made;
        SinsatuBlock third = copy.sinsatu(2);
        third.SinsatuDate.clear();
        third.Tiryo = {};
        copy.setSinsatu(2, third, false, false);
        copy.gatherDates(false);
        copy.setTotals(TensuKeisanProc(Ken::Tottori).run(copy));
        QStringList afterCopy;
        // Locals are captured by reference: before is read when the step runs, so it is the
        // snapshot taken right before the history click below, not the one of the previous part.
        person.editorStep = [&](NewInputForm& editor) {
            QVERIFY(WindowMouse::click(editor.CmdGd->at(11)));
            // The duplicate becomes the current chart, so the clicks that follow work on the
            // target file.
            QCOMPARE(SharedState::get().CurrentKarteFile, target);
            afterCopy = changed(before, snapshot());
            QCOMPARE(chartLines(target), targetBefore + made.block().lines());
            // The right click clears the examination and the chart is written at once: the file is
            // read while the editor is still open.
            QVERIFY(WindowMouse::click(editor.InputWaku.at(2)->Label1, QPoint(), {}, Qt::RightButton));
            QCOMPARE(chartLines(target), targetBefore + copy.block().lines());
            person.date = QStringLiteral("7.9.20");
            QVERIFY(WindowMouse::click(editor.CmdGd->at(5)));
            QCOMPARE(SharedState::get().PrintJobList, QStringList{target + "'乳房炎'7.9.1'0/1"});
            QVERIFY(WindowMouse::click(editor.CmdGd->at(0)));
        };
        main.KotaiGrid_Click(kotaiRow(main, file), 1);
        before = snapshot();
        main.RirekiGrid_Click(1, 1);
        // The source chart is in neither list, so copying, clearing, printing and closing touched
        // just the target.
        QCOMPARE(afterCopy, QStringList{"H7/" + target});
        QCOMPARE(changed(before, snapshot()), QStringList{"H7/" + target});
        QCOMPARE(chartLines(file), header + made.block().lines());
        // The copy notice is the first message in the log, so reopening the chart raised none
        // either.
        QCOMPARE(MsgBox::log().at(0).text, QStringLiteral("複製しました。（現在のカルテとして表示しています。）"));
        QVERIFY2(MsgBox::log().last().text.startsWith(QStringLiteral("印刷終了")), qPrintable(MsgBox::log().last().text));
        QCOMPARE(device->ofKind(RecordingPrintDevice::Kind::NewPage).size(), 1);
        for (const QString& text : {QStringLiteral("山本 一郎"), QStringLiteral("乳房炎")})
            QVERIFY2(device->findText(text), qPrintable(text));
    }
};

// The Q_OBJECT class is declared in a .cpp, so its moc output is included after it; without that
// its meta-object code would be missing at link time.
NOLVARI_TEST(KarteEndToEndTest)
#include "KarteEndToEndTest.moc"
