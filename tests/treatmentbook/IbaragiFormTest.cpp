/*
 * Runs the treatment book window and the tally window as a person would, with clicks and keys, and
 * checks the grids, the messages and the files left behind. Opening the book ends in a handler
 * that takes the place of the modal loop: it looks at the class name of each dialog, runs the
 * script for it and hands back its result, so nested dialogs are answered inside the command that
 * opened them. Charts, books and logs are written by the setup before a window opens. Messages are
 * read from the log of the message box.
 */
#include "BookSetup.h"
#include "EntryTime.h"
#include "FileSizeLimit.h"
#include "InputMethod.h"
#include "PdfWords.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/chart/KarteScan.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/SiteProfile.h"
#include "core/treatmentbook/TiryoboCmdCheck.h"

#include "ui/chart/BunruiForm.h"
#include "ui/chart/NewInputForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/OptionArray.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/QtPrintDevice.h"
#include "ui/common/TwipGeometry.h"
#include "ui/dialogs/ByoNameForm.h"
#include "ui/dialogs/NenGappiForm.h"
#include "ui/dialogs/Pict2Form.h"
#include "ui/dialogs/SyokenForm.h"
#include "ui/dialogs/TextInputForm.h"
#include "ui/treatment/OusinForm.h"
#include "ui/treatment/TyusyaForm.h"
#include "ui/treatmentbook/IbaragiForm.h"
#include "ui/treatmentbook/IbaragiInfoForm.h"
#include "ui/treatmentbook/IbaragiPrintForm.h"
#include "ui/treatmentbook/IbaragiSyukeiForm.h"
#include "ui/treatmentbook/IbaragiTForm.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
using C = TiryoboCmdCheck;
using Script = std::function<void(IbaragiForm&)>;

// The calving dialog's text for parity 2 with the other choices untouched, as the book file stores
// it: TAB between the lines and an empty remark as [].
const QString Calving = QStringLiteral("【産数】2 【子牛】♂\t【元気】有 【食欲】有\t【品種】F1 【比重】A\t【状況】正常\t[]");
// The same record after copying and pasting a day, where the separators between the lines are
// gone.
const QString CalvingInOneLine = QStringLiteral("【産数】2 【子牛】♂【元気】有 【食欲】有【品種】F1 【比重】A【状況】正常[]");

// A book line of cells given by column.
QString bookLine(const QList<QPair<int, QString>>& cells)
{
    // The list starts with ColCount empty strings, so a column that is not given still takes its
    // place between the separators: columns 0 and 2 give 5.3.1''partner' and so on. A column
    // number has to be below ColCount.
    QStringList fields(TiryoboRow::ColCount);
    for (const auto& cell : cells)
        fields[cell.first] = cell.second;
    return fields.join('\'');
}

// Presses one digit after another, for example 0, 5, 3, 1, 2 for 5.3.12. The day needs two digits,
// since its first and last characters are pressed: "5" would be entered as 55.
void pickIbaragiDate(NenGappiForm& picker, const QString& day)
{
    picker.DigitGd_Click(NenGappiForm::Year1Gd, "0");
    picker.DigitGd_Click(NenGappiForm::Year2Gd, "5");
    picker.DigitGd_Click(NenGappiForm::ManthGd, "3");
    picker.DigitGd_Click(NenGappiForm::DayGd1, day.left(1));
    picker.DigitGd_Click(NenGappiForm::DayGd2, day.right(1));
    BookSetup::click(picker.Label1, 1);
}

void pickDrug(TyusyaForm& form, const QString& name)
{
    // The first cell of YobiGrid is clicked before the drug list is searched by name in column 1,
    // so the test does not depend on the row a drug stands in. A name that is not found fails the
    // test.
    QVERIFY(WindowMouse::clickCell(form.YobiGrid, 0, 0));
    for (int r = 1; r < form.TyusyaGrid->rows(); ++r) {
        if (form.TyusyaGrid->textMatrix(r, 1) == name) {
            QVERIFY(WindowMouse::clickCell(form.TyusyaGrid, r, 1));
            return;
        }
    }
    QFAIL(qPrintable(name + " is not listed"));
}

// The person at the book and its dialogs: the book's own script, and the dialogs answered the way
// the book's commands of the test open them.
void answerDialogs(const Script& book, QString* day)
{
    ModalHost::setHandler([book, day](QDialog& dialog) {
        // The class name decides the cast, so the static_cast in each branch is right as long as
        // it names the same class as the comparison.
        const QString name = dialog.metaObject()->className();
        if (name == "IbaragiForm") {
            book(static_cast<IbaragiForm&>(dialog));
        } else if (name == "NenGappiForm") {
            pickIbaragiDate(static_cast<NenGappiForm&>(dialog), *day);
        } else if (name == "OusinForm") {
            auto& ousin = static_cast<OusinForm&>(dialog);
            BookSetup::type(ousin.InpTx, "12");
            BookSetup::pressEnter(ousin.InpTx);
        } else if (name == "TyusyaForm") {
            auto& tyusya = static_cast<TyusyaForm&>(dialog);
            // The window has to be on screen before the drug grid can be clicked with the mouse.
            WindowMouse::showWindow(tyusya.YobiGrid);
            pickDrug(tyusya, "アンピシリンNa注射用");
            BookSetup::type(tyusya.InpTx, "2");
            BookSetup::pressEnter(tyusya.InpTx);
        } else if (name == "IbaragiTForm") {
            auto& taion = static_cast<IbaragiTForm&>(dialog);
            BookSetup::type(taion.inpTx, "38.5");
            BookSetup::pressEnter(taion.inpTx);
        } else if (name == "IbaragiInfoForm") {
            auto& info = static_cast<IbaragiInfoForm&>(dialog);
            BookSetup::type(info.inpTx0, "2");
            BookSetup::click(info.CmdGd, IbaragiInfoForm::Ok);
        } else if (name == "IbaragiPrintForm") {
            auto& print = static_cast<IbaragiPrintForm&>(dialog);
            BookSetup::click(print.CmdGd, 1);
            BookSetup::click(print.CmdGd, 0);
        } else {
            // QFAIL would return without a value, which a handler returning int cannot do, so the
            // failure is reported through the function behind it.
            QTest::qFail(qPrintable("unexpected window " + name), __FILE__, __LINE__);
        }
        return dialog.result();
    });
}

void clickRow(IbaragiForm& form, int row)
{
    QVERIFY(WindowMouse::clickCell(form.DataGrid, row, 0));
}

// The index of a button in BunruiGd is the command's code, so the constants of TiryoboCmdCheck
// choose the button.
void command(IbaragiForm& form, int code)
{
    BookSetup::click(form.BunruiGd, code);
}

// Asks the pdfinfo tool, whose report has lines such as "Pages: 1" and "Page size: 516 x 729 pts".
// If the tool does not run, the output is empty, the count is 0 and the size is empty, so the
// caller's comparison fails. The wait is bounded by the time left to the test.
int pageCount(const QString& pdf, QString* pageSize)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(EntryTime::remaining());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression size("Page size:\\s*([0-9.]+ x [0-9.]+)");
    *pageSize = size.match(out).captured(1);
    return QRegularExpression("Pages:\\s*(\\d+)").match(out).captured(1).toInt();
}
}

namespace {
void sideDialogsScript(IbaragiForm& form)
{
    QVERIFY(WindowMouse::showWindow(form.DataGrid));
    // Row 2 has no date, so the course text is refused before a dialog opens.
    clickRow(form, 2);
    command(form, C::Gensyo);
    QCOMPARE(MsgBox::log().last().text, "現症経過は日付が入力してある行にのみ入力できます。");
    clickRow(form, 1);
    QCOMPARE(form.SyokenList->count(), 1);
    // Each of the four commands opens one dialog, which the handler set by the calling test
    // answers. The cells are compared after all four, so a later command that damaged an earlier
    // column would show.
    for (int code : {C::Gensyo, C::ByoMei, C::Syoken, C::Pict2})
        command(form, code);
    QCOMPARE(form.DataGrid->textMatrix(1, 2), "食欲不振");
    QCOMPARE(form.DataGrid->textMatrix(1, 1), "");
    // The new finding is appended to the stored one. The colon ends each finding, which is why the
    // panel then lists two.
    QCOMPARE(form.DataGrid->textMatrix(1, 18), "[太さ]2.0:[外陰唇]腫張・深じわ:");
    QCOMPARE(form.SyokenList->count(), 2);
    // The picture with index 6, put in place 0, is stored as 7.
    QCOMPARE(form.DataGrid->textMatrix(1, 17), "7:0:::");
    BookSetup::click(form.CmdGd, 0);
}

}

class IbaragiFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    // An animal's book kept as a person keeps it: a day with a house call, a temperature and the
    // calving, an injection on the day's second row, the day copied to a later date, saved and
    // closed; reopened with the partner's book below and printed on B5.
    void bookOfAnAnimal()
    {
        BookSetup setup;
        // The partner's book lies in the inport folder with the ending ixb, under the same chart
        // name as the animal's own book in cb.
        setup.write("inport/H7_00010001_1234_0.ixb", {bookLine({{0, "5.3.1"}, {2, "partner"}})});
        // The script holds this string by reference and the date picker's answer reads it through
        // the pointer, so the later change to 13 reaches the second date.
        QString day = "12";
        answerDialogs([&day](IbaragiForm& form) {
            QVERIFY(WindowMouse::showWindow(form.DataGrid));
            QCOMPARE(form.DataGrid->rows(), 200);
            // No row is chosen yet, so the command is refused with a message.
            command(form, C::Tyusya);
            QCOMPARE(MsgBox::log().last().text, "入力する行を選択してください。");
            clickRow(form, 1);
            // The date comes first because temperature is accepted on dated rows only, as the
            // refusal on row 2 shows.
            command(form, C::Hiduke);
            command(form, C::Ousin);
            command(form, C::Taion);
            command(form, C::Bunben);
            clickRow(form, 2);
            command(form, C::Taion);
            QCOMPARE(MsgBox::log().last().text, "体温は、日付が入力してある行にのみ入力できます。");
            command(form, C::Tyusya);
            // Row 1 alone is clicked, yet the copy takes the whole day: the dated row and the
            // undated injection row below it.
            clickRow(form, 1);
            command(form, C::DayCopy);
            clickRow(form, 4);
            command(form, C::DayPaste);
            // The pasted day has its date cleared and then set anew, so rows 4 and 5 become the
            // day of 5.3.13.
            command(form, C::HidukeClear);
            day = "13";
            command(form, C::Hiduke);
            QCOMPARE(form.DataGrid->textMatrix(4, 0), "5.3.13");
            BookSetup::click(form.CmdGd, 0);
        }, &day);
        IbaragiForm::open(nullptr);
        QCOMPARE(SharedState::get().IbaragiFormOpen, 0);

        // Row 3 stayed blank between the two days, and the saved book has no line for it: four
        // lines for rows 1, 2, 4 and 5. The injection rows carry no date of their own and belong
        // to the dated line above them.
        const QStringList book{
            bookLine({{0, "5.3.12"}, {3, "往診"}, {4, "12km"}, {5, "日中:10～20"}, {8, "320"}, {9, "385"},
                      {11, "38.5"}, {12, Calving}}),
            bookLine({{3, "筋肉内注射"}, {4, "アンピシリンNa注射用"}, {5, "1g1V"}, {6, "2"}, {7, "624"}, {8, "8"},
                      {9, "10"}, {10, "8･10･0･0"}}),
            bookLine({{0, "5.3.13"}, {3, "往診"}, {4, "12km"}, {5, "日中:10～20"}, {8, "320"}, {9, "385"},
                      {11, "38.5"}, {12, CalvingInOneLine}}),
            bookLine({{3, "筋肉内注射"}, {4, "アンピシリンNa注射用"}, {5, "1g1V"}, {6, "2"}, {7, "624"}, {8, "8"},
                      {9, "10"}, {10, "8･10･0･0"}}),
        };
        QCOMPARE(setup.read("cb/H7_00010001_1234_0.txb"), book);
        // The second comparison works on bytes, against the same lines written in code page 932,
        // so it covers the encoding and the line ends as well as the text.
        QCOMPARE(setup.bytes("cb/H7_00010001_1234_0.txb"), TestFixture::readBytes(TestFixture::writeCp932(
                                                               setup.path("expected.txb"), book)));
        // Closing also enters the book in this list, below the line for 9999.
        QCOMPARE(setup.bytes("set/DellInfo.ini"), QByteArray("H7_00010001_9999_0,\r\nH7_00010001_1234_0,\r\n"));

        const QString pdf = DataPath::root() + "/book.pdf";
        // The print goes to a PDF file instead of a printer, which lets the test measure the page
        // and look up its words.
        PrintDeviceSource::setFactory([pdf](const QString&) { return QtPrintDevice::toPdf(pdf); });
        answerDialogs([pdf](IbaragiForm& form) {
            QVERIFY(WindowMouse::showWindow(form.DataGrid));
            // A heading row, the four stored lines and 100 blank rows for new entries make 105;
            // the book that was empty before opened with 200.
            QCOMPARE(form.DataGrid->rows(), 1 + 4 + 100);
            // The TABs of the stored text become line breaks in the grid.
            QCOMPARE(form.DataGrid->textMatrix(1, 12), QString(Calving).replace("\t", "\r\n"));
            QVERIFY(form.InportFrame->isVisible());
            QCOMPARE(form.InportFrame->title(), "県北支所Bでの入力内容：（変更はできません）");
            // The partner's rows are read from their grid after this command has been given.
            command(form, C::DataHyoji);
            QCOMPARE(form.InportGrid->textMatrix(1, 2), "partner");
            clickRow(form, 1);
            command(form, C::Insatu);
            QCOMPARE(MsgBox::log().last().text, "終了しました。\n印刷内容をファイルに保存しました。\n" + pdf);
            BookSetup::click(form.CmdGd, 0);
        }, nullptr);
        IbaragiForm::open(nullptr);
        QString size;
        // 182 mm / 25.4 x 72 is 515.9 points and 257 mm is 728.5 points, hence the rounded 516 x
        // 729.
        QCOMPARE(pageCount(pdf, &size), 1);
        QCOMPARE(size, "516 x 729");   // JIS B5, 182 x 257 mm, in whole points
        const QMap<QString, QPointF> words = PdfWords::topLeftMm(pdf);
        QVERIFY(words.contains("家畜治療簿"));
        QVERIFY(words.contains("アンピシリンNa注射用"));
    }

    // Marked rows of a day become a new episode of the animal's chart, which the editor saves; the
    // same disease and first date again is refused.
    void chartFromMarkedRows()
    {
        BookSetup setup;
        // Two rows of one day and a first row of the next: the third line is there to show that
        // rows outside the mark stay out of the new chart.
        setup.write("cb/H7_00010001_1234_0.txb",
                    {bookLine({{0, "5.3.12"}, {1, "乳房炎:10-2-3"}, {3, "往診"}, {4, "12km"}, {8, "320"}, {9, "385"},
                               {11, "38.5"}}),
                     bookLine({{3, "筋肉内注射"}, {4, "アンピシリンNa注射用"}, {6, "2"}, {7, "624"}, {8, "8"},
                               {9, "10"}}),
                     bookLine({{0, "5.3.13"}, {12, "【産数】2"}})});
        // The count is taken before the book opens, so the test asks for one block more and not
        // for a fixed number.
        const int before = KarteScan::read(SharedState::get().kartePath(BookSetup::karte())).blockCount();
        QStringList opened;
        ModalHost::setHandler([&opened](QDialog& dialog) -> int {
            const QString name = dialog.metaObject()->className();
            opened.append(name);
            // The checks stand in an inner lambda without a result, because QVERIFY and QCOMPARE
            // leave with a plain return while the handler has to return an int.
            [&] {
                if (name == "IbaragiForm") {
                    auto& form = static_cast<IbaragiForm&>(dialog);
                    QVERIFY(WindowMouse::showWindow(form.DataGrid));
                    // Rows can be marked between GyoSiteiStart and GyoSiteiEnd: the click sets the
                    // first row and the Shift click extends the mark to row 2.
                    command(form, C::GyoSiteiStart);
                    clickRow(form, 1);
                    WindowMouse::click(form.DataGrid->viewport(), WindowMouse::cellPoint(form.DataGrid, 2, 4),
                                       Qt::ShiftModifier);
                    command(form, C::Sindansyo);
                    // The second call works on the same marked rows and meets the chart just
                    // saved, so it ends in the refusal. That is why the list of opened dialogs
                    // holds the editor once.
                    command(form, C::Sindansyo);
                    command(form, C::GyoSiteiEnd);
                    BookSetup::click(form.CmdGd, 0);
                } else if (name == "BunruiForm") {
                    BookSetup::click(static_cast<BunruiForm&>(dialog).SentakuGd, 1);
                } else if (name == "NewInputForm") {
                    auto& editor = static_cast<NewInputForm&>(dialog);
                    // The flag tells the editor's side that the book is open beneath it.
                    QCOMPARE(SharedState::get().IbaragiFormOpen, 1);
                    BookSetup::click(editor.CmdGd, 0);
                }
            }();
            return dialog.result();
        });
        IbaragiForm::open(nullptr);
        QCOMPARE(opened, (QStringList{"IbaragiForm", "BunruiForm", "NewInputForm"}));
        QStringList said;
        for (const MsgBox::Call& call : MsgBox::log())
            said.append(call.text);
        // Just the last two messages are compared, since the commands before them may add their
        // own to the log.
        QCOMPARE(said.mid(said.size() - 2), (QStringList{"病名と初診日が同じカルテがありますので作成できません。",
                                                         "保存して終了します。"}));
        // 5.3.13 is the date of the third row, not that of the marked ones.
        QCOMPARE(SharedState::get().Hand.IbaragiKiokuDate, "5.3.13");
        const QStringList toridasi = setup.read("set/ToridasiData.ini");
        // Three heading lines, one line for each of the two marked rows and a closing line make
        // six.
        QCOMPARE(toridasi.size(), 3 + 2 + 1);
        QCOMPARE(toridasi.at(0), "乳房炎:10-2-3");
        // The injection row has no date in the book; in the extract it gets 5.3.12, the date of
        // the row above it.
        QVERIFY(toridasi.at(4).startsWith("0:5.3.12'''筋肉内注射'"));
        QCOMPARE(toridasi.last(), "1");
        // The chart is read again from disk, so the new block is one the editor has saved.
        const KarteScan chart = KarteScan::read(SharedState::get().kartePath(BookSetup::karte()));
        QCOMPARE(chart.blockCount(), before + 1);
        const std::optional<QList<KarteNameRecord>> names = chart.nameRecords();
        QVERIFY(names);
        QCOMPARE(names->last().ByoName, "乳房炎");
        QCOMPARE(names->last().SyosinDate, "5.3.12");
    }

    // Escape leaves the book open with its entries; the title bar's close asks as "保存して終了"
    // does: Cancel keeps the window and writes nothing, OK saves the book and closes.
    void closingKeepsTheEntries()
    {
        BookSetup setup;
        setup.write("cb/H7_00010001_1234_0.txb", {bookLine({{0, "5.3.12"}})});
        const QByteArray before = setup.bytes("cb/H7_00010001_1234_0.txb");
        // The two answers are used up in order by the closing question. Other messages get OK, so
        // they cannot take an answer meant for the close.
        QList<MsgBox::Answer> answers{MsgBox::Cancel, MsgBox::Ok};
        MsgBox::setResponder([&answers](const MsgBox::Call& call) {
            return call.text == "保存して終了します。" && !answers.isEmpty() ? answers.takeFirst() : MsgBox::Ok;
        });
        bool closed = false;
        answerDialogs([&](IbaragiForm& form) {
            QVERIFY(WindowMouse::showWindow(form.DataGrid));
            clickRow(form, 1);
            command(form, C::Taion);
            QCOMPARE(form.DataGrid->textMatrix(1, 11), "38.5");
            // Escape closes a QDialog by default, so the window has to hold it back.
            QTest::keyClick(form.DataGrid, Qt::Key_Escape);
            QVERIFY(form.isVisible());
            WindowMouse::closeWindow(&form);
            QVERIFY(form.isVisible());
            // After Cancel the file is compared byte for byte, while the grid already holds the
            // temperature.
            QCOMPARE(setup.bytes("cb/H7_00010001_1234_0.txb"), before);
            WindowMouse::closeWindow(&form);
            // Whether the window closed is noted inside the script, where the form is certain to
            // exist, and checked after open() has returned.
            closed = !form.isVisible();
        }, nullptr);
        IbaragiForm::open(nullptr);
        QVERIFY(closed);
        // An empty list proves that the question came at both attempts to close.
        QVERIFY(answers.isEmpty());
        QCOMPARE(setup.read("cb/H7_00010001_1234_0.txb"), QStringList{bookLine({{0, "5.3.12"}, {11, "38.5"}})});
        QCOMPARE(setup.bytes("set/DellInfo.ini"), QByteArray("H7_00010001_9999_0,\r\nH7_00010001_1234_0,\r\n"));
    }

    // Under a file-size limit (ulimit -f) the book's save and its print fail with a message and
    // the program lives on: the window keeps the entry, the book on disk is as it was, and
    // neither a partial PDF nor a temporary file stays.
    void fileSizeLimitKeepsTheEntries()
    {
        BookSetup setup;
        setup.write("cb/H7_00010001_1234_0.txb", {bookLine({{0, "5.3.12"}})});
        const QByteArray before = setup.bytes("cb/H7_00010001_1234_0.txb");
        const QString print = setup.path("print");
        // The PDF gets a folder of its own, so that anything left over from the failed print would
        // be found there.
        QVERIFY(QDir().mkpath(print));
        const QString pdf = print + "/book.pdf";
        PrintDeviceSource::setFactory([pdf](const QString&) { return QtPrintDevice::toPdf(pdf); });
        // The limit object lives inside this lambda and is gone before the results are compared. A
        // file-size limit holds for the whole process, so problems are gathered as text meanwhile
        // and reported afterwards. An empty account means that nothing went wrong.
        const QString account = [&print] {
            const FileSizeLimit limit(16);
            QStringList wrong;
            answerDialogs([&](IbaragiForm& form) {
                WindowMouse::showWindow(form.DataGrid);
                clickRow(form, 1);
                command(form, C::Taion);
                // Button 1 saves and leaves the window open. The message has to name the book's
                // file and give the reason.
                BookSetup::click(form.CmdGd, 1);
                const QString saved = MsgBox::log().last().text;
                if (!saved.contains("H7_00010001_1234_0.txb") || !saved.endsWith("（ファイルが大きすぎます）"))
                    wrong << "save: " + saved;
                command(form, C::Insatu);
                const QString printed = MsgBox::log().last().text;
                if (printed != "印刷内容をファイルに書き込めませんでした（ファイルが大きすぎます）。\nフォルダ: " + print)
                    wrong << "print: " + printed;
                if (!form.isVisible() || form.DataGrid->textMatrix(1, 11) != "38.5")
                    wrong << "the window lost the entry";
            }, nullptr);
            // The script does not close the window; the handler returns when the script ends and
            // open() comes back with it.
            IbaragiForm::open(nullptr);
            return wrong.join('\n');
        }();
        QCOMPARE(account, QString());
        QCOMPARE(setup.bytes("cb/H7_00010001_1234_0.txb"), before);
        // Hidden files are listed too, because a temporary file may have a name that starts with a
        // dot.
        QCOMPARE(QDir(setup.path("cb")).entryList(QDir::Files | QDir::Hidden), QStringList{"H7_00010001_1234_0.txb"});
        QCOMPARE(QDir(print).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The partner's frame and the display sizes: hidden at the group's site without a partner,
    // three sizes at a branch; no book opens for a chart that does not read.
    void framesAndRefusals()
    {
        {
            // This setup has its own scope, so the branch part below starts with a fresh one.
            BookSetup setup("IBF4");
            answerDialogs([](IbaragiForm& form) {
                QVERIFY(WindowMouse::showWindow(form.DataGrid));
                QVERIFY(!form.InportFrame->isVisible());
                QCOMPARE(form.DataGrid->height(), TwipGeometry::px(12450));
                BookSetup::click(form.CmdGd, 0);
            }, nullptr);
            IbaragiForm::open(nullptr);
            // The book's file exists after closing although nothing was entered.
            QVERIFY(setup.exists("cb/H7_00010001_1234_0.txb"));
        }
        BookSetup setup;
        answerDialogs([](IbaragiForm& form) {
            QVERIFY(WindowMouse::showWindow(form.DataGrid));
            // The third size shortens the animal's own grid and moves the partner's frame below
            // it. The layout is given in twips, so the expected values pass through the same
            // conversion to pixels.
            BookSetup::click(form.SizeOp->at(2));
            QCOMPARE(form.DataGrid->height(), TwipGeometry::px(11000));
            QCOMPARE(form.InportFrame->y(), TwipGeometry::px(13000));
            QCOMPARE(form.InportGrid->height(), TwipGeometry::px(1000));
            // No ixb file was written in this setup, so the frame is there but has nothing to
            // show.
            command(form, C::DataHyoji);
            QCOMPARE(MsgBox::log().last().text, "データがインポートされていません。");
            BookSetup::click(form.CmdGd, 0);
        }, nullptr);
        IbaragiForm::open(nullptr);

        // The log is cleared so that the single message counted below comes from the refused
        // opening. No script is needed, as the book does not get as far as a window.
        MsgBox::clearLog();
        SharedState::get().CurrentKarteFile = "H7_00010001_7777_0.sxd";
        IbaragiForm::open(nullptr);
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY(MsgBox::log().at(0).text.contains("H7_00010001_7777_0.sxd"));
        QVERIFY(!setup.exists("cb/H7_00010001_7777_0.txb"));
    }

    // The book shows the animal every reader of the chart takes: a "’" inside the name leaves the
    // values at their places, the name whole; where the line does not tell the values the book
    // shows, they stay empty and the book says so, naming the chart and 登録実行, before it opens.
    void animalOfTheChart_data()
    {
        QTest::addColumn<QString>("values");   // species to features, as the animal line stores them
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("kotaiData");
        QTest::addColumn<bool>("told");
        // The typographic ’ is not the separator ', so splitting gives each value its place: the
        // name, the birth date and an empty third value.
        QTest::newRow("’ in the name") << "成乳牛'''H30.4.1'雌'は’なこ:1012345678''包''1234'黒白'額"
                                       << "耳標番号 1234  名号：個体番号 は’なこ:1012345678  性別 雌"
                                       << QStringList{"は’なこ:1012345678", "H30.4.1", ""} << true;
        // Two more separators inside the values shift the ones after them. The header then keeps
        // the ear tag from the chart and leaves individual number and sex empty.
        QTest::newRow("' in the species and the name") << "成'乳牛'''H30.4.1'雌'は'なこ''包''1234'黒白'額"
                                                       << "耳標番号 1234  名号：個体番号   性別 "
                                                       << QStringList{"", "", ""} << false;
    }
    void animalOfTheChart()
    {
        QFETCH(QString, values);
        QFETCH(QString, header);
        QFETCH(QStringList, kotaiData);
        QFETCH(bool, told);
        BookSetup setup;
        QStringList lines = setup.read("H7/" + BookSetup::karte());
        // The second line of the chart is the animal line; it alone is replaced, with the fields
        // before and after the values kept in form.
        lines[1] = "Main'" + values + "'H7_00010001_1234_0''R6.4.1''";
        setup.write("H7/" + BookSetup::karte(), lines);
        QString shown;
        // -1 means that the script has not run, which matches neither of the expected counts.
        qsizetype said = -1;
        answerDialogs([&shown, &said](IbaragiForm& form) {
            shown = form.NameHyojiGd->text();
            // The count is taken while the book is open and before the closing question adds a
            // message of its own.
            said = MsgBox::log().size();
            BookSetup::click(form.CmdGd, 0);
        }, nullptr);
        IbaragiForm::open(nullptr);
        QCOMPARE(shown, header);
        QCOMPARE(SharedState::get().Hand.IbaragiKotaiData, kotaiData);
        QVERIFY2(said == (told ? 0 : 1), qPrintable(MsgBox::log().value(0).text));
        if (!told)
            QVERIFY2(MsgBox::log().at(0).text.contains(BookSetup::karte()) && MsgBox::log().at(0).text.contains("「登録実行」"),
                     qPrintable(MsgBox::log().at(0).text));
    }

    // A branch row without a PartnerSide text: the site label names the partner in the frame.
    void partnerNamedByTheSiteLabel()
    {
        BookSetup setup;
        // The site is set after the setup, so that this row is the one in force when the book
        // opens. Its label ends in B, and the frame then speaks of side A.
        SharedState::get().Site = SiteProfile::parseRow("IBF1B,茨城県,SiteIbarakiFarm1B,FarmType,BranchName=県北支所");
        answerDialogs([](IbaragiForm& form) {
            QVERIFY(WindowMouse::showWindow(form.DataGrid));
            QVERIFY(form.InportFrame->isVisible());
            QCOMPARE(form.InportFrame->title(), "県北支所Aでの入力内容：（変更はできません）");
            BookSetup::click(form.CmdGd, 0);
        }, nullptr);
        IbaragiForm::open(nullptr);
    }

    // The side dialogs of a dated row: the course text typed, the disease deleted, a finding added
    // to the one listed, a picture chosen; each lands in its column and the panel shows it. A row
    // without a date refuses the course text.
    void sideDialogsOfARow()
    {
        BookSetup setup;
        // The second line has no cells filled, which gives the script its row without a date.
        setup.write("cb/H7_00010001_1234_0.txb",
                    {bookLine({{0, "5.3.1"}, {1, "乳房炎:1-2-3"}, {18, "[太さ]2.0:"}}), bookLine({})});
        ModalHost::setHandler([](QDialog& dialog) -> int {
            const QString name = dialog.metaObject()->className();
            if (name == "IbaragiForm") {
                sideDialogsScript(static_cast<IbaragiForm&>(dialog));
            } else if (name == "TextInputForm") {
                auto& text = static_cast<TextInputForm&>(dialog);
                text.inpTx->setPlainText("食欲不振");
                WindowMouse::click(text.Label1->at(1));
            } else if (name == "ByoNameForm") {
                // Button 2 deletes the disease, so column 1 is missing from the line expected at
                // the end.
                WindowMouse::click(static_cast<ByoNameForm&>(dialog).CmdGd->at(2));
            } else if (name == "SyokenForm") {
                auto& syoken = static_cast<SyokenForm&>(dialog);
                WindowMouse::click(syoken.options[7]->at(4));
                WindowMouse::click(syoken.Label1->at(1));
            } else if (name == "Pict2Form") {
                auto& pict = static_cast<Pict2Form&>(dialog);
                // The picture is chosen first and then put into a place; the last click accepts
                // both.
                WindowMouse::click(pict.SentakuImg[6]);
                WindowMouse::click(pict.SetImg[0]);
                WindowMouse::click(pict.Label1->at(1));
            } else {
                QTest::qFail(qPrintable("unexpected window " + name), __FILE__, __LINE__);
            }
            return dialog.result();
        });
        IbaragiForm::open(nullptr);
        const QStringList saved = setup.read("cb/H7_00010001_1234_0.txb");
        QCOMPARE(saved.value(0), bookLine({{0, "5.3.1"}, {2, "食欲不振"}, {17, "7:0:::"},
                                           {18, "[太さ]2.0:[外陰唇]腫張・深じわ:"}}));
    }

    // The month box takes the words for every month of the year, through the input method, by
    // keys or pasted: "全抽出" then lists the episodes of every month of the typed year.
    void wholeYearExtraction_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("word");
        QTest::newRow("全 through the input method") << "commit" << "全";
        QTest::newRow("all by keys") << "keys" << "all";
        QTest::newRow("ALL pasted") << "paste" << "ALL";
    }
    void wholeYearExtraction()
    {
        QFETCH(QString, way);
        QFETCH(QString, word);
        BookSetup setup;
        // Fills one episode by column: 2 the disease, 5 the first date, 8 the outcome and 13 the
        // year and month, such as 5･3.
        const auto episode = [](const char* byoName, const char* syosin, const char* teisyutu) {
            return BookSetup::Episode{{{2, byoName}, {5, syosin}, {8, "治癒"}, {13, teisyutu}}, {}};
        };
        // Two episodes are of year 5 in different months and one is of year 4, so the list shows
        // that all months are taken and the other year is left out.
        setup.writeChart("H7_00090001_1111_0.sxd", "はなこ", "1111",
                         {episode("乳房炎", "5.3.1", "5･3"), episode("肺炎", "5.4.2", "5･4"),
                          episode("下痢", "4.3.1", "4･3")});
        // The list of chart files is renewed after the chart is written, so that the scan finds
        // it.
        SharedState::get().refreshKarteFileList();
        IbaragiSyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        BookSetup::type(form.inpTx[0], "5");
        QLineEdit* month = form.inpTx[1];
        BookSetup::click(month);
        if (way == "commit") {
            // A box for numbers may switch the input method off; here it has to stay on, or 全
            // could not be entered.
            QVERIFY(InputMethod::enabled(month));
            InputMethod::commit(month, word);
        } else if (way == "keys") {
            QTest::keyClicks(month, word);
        } else {
            QGuiApplication::clipboard()->setText(word);
            QTest::keyClick(month, Qt::Key_V, Qt::ControlModifier);
        }
        // The word stays whole in the box, although the box otherwise takes a month number.
        QCOMPARE(month->text(), word);
        BookSetup::click(form.CmdGd, IbaragiSyukeiForm::Zen);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("全抽出を実行します。"));
        // The heading row and the two episodes of year 5 make three rows.
        QCOMPARE(form.SyukeiGrid->rows(), 3);
        QCOMPARE(form.SyukeiGrid->textMatrix(1, 4), "乳房炎");
        QCOMPARE(form.SyukeiGrid->textMatrix(2, 4), "肺炎");
    }

    // A click of another command while "全抽出" scans the charts does nothing: "メインメニューに戻る"
    // clicked while "抽出中" shows leaves the window open with the list of the scan; afterwards
    // the same click closes it.
    void commandClickedDuringTheScan()
    {
        BookSetup setup;
        setup.writeChart("H7_00090001_1111_0.sxd", "はなこ", "1111",
                         {{{{2, "乳房炎"}, {5, "5.3.1"}, {8, "治癒"}, {13, "5･3"}}, {}}});
        SharedState::get().refreshKarteFileList();
        IbaragiSyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        BookSetup::type(form.inpTx[0], "5");
        BookSetup::type(form.inpTx[1], "3");
        // 0 means not tried yet, 1 a click that was delivered and 2 one that was not. Any value
        // but 0 stops further tries, so the button is clicked once.
        int aimed = 0;
        QTimer person;
        // An interval of 0 fires whenever events are handled, which lets the click fall into the
        // scan itself. The visible SagyoGd is the sign that the scan is running.
        person.setInterval(0);
        connect(&person, &QTimer::timeout, &form, [&] {
            if (aimed == 0 && form.SagyoGd->isVisible())
                aimed += WindowMouse::click(form.CmdGd->at(IbaragiSyukeiForm::Modoru)) ? 1 : 2;
        });
        person.start();
        // The click returns when the scan is over, so the timer can be stopped right after it.
        BookSetup::click(form.CmdGd, IbaragiSyukeiForm::Zen);
        person.stop();
        // Without this check the test could pass with no click having met the scan.
        QCOMPARE(aimed, 1);
        QVERIFY(form.isVisible());
        QCOMPARE(form.result(), 0);
        QCOMPARE(form.SyukeiGrid->rows(), 2);
        QCOMPARE(form.SyukeiGrid->textMatrix(1, 4), "乳房炎");
        BookSetup::click(form.CmdGd, IbaragiSyukeiForm::Modoru);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // The tally window lists a logged certificate of the period chosen from the logged periods,
    // marks it and deletes it from the log.
    void tallyListsAndDeletesALoggedCertificate()
    {
        BookSetup setup;
        // Two log lines of the same period. The second ends two fields earlier than the first, and
        // both have to be listed.
        const QString kept = "さくら'2023'2345'肺炎'03-01-1'5.3.5'5.3.9'5.3.9'800'2,000'200'150'2'伊藤'5･3'5.3.4'治癒";
        const QString deleted = "はなこ'1012'1234'乳房炎'01-02-3'5.3.1'5.3.20'5.3.21'1,200'4,200'420'370'4'高橋'5･3";
        setup.write("tcb/5･3.ini", {kept, deleted});
        IbaragiSyukeiForm form;
        QVERIFY(WindowMouse::showWindow(form.SyukeiGrid));
        QCOMPARE(form.tcbCmb->count(), 1);
        // Setting an index that is current already sends no signal, so the handler of the box is
        // called directly. It puts year and month into the two input boxes.
        form.tcbCmb->setCurrentIndex(0);
        form.tcbCmb_Click(0);
        QCOMPARE(form.inpTx[0]->text() + "/" + form.inpTx[1]->text(), "5/3");
        BookSetup::click(form.DateOp->at(1));
        // Nothing has been listed from the log yet, so the deletion is refused and the file stays
        // as it is.
        BookSetup::click(form.CmdGd, IbaragiSyukeiForm::Sakujyo);
        QCOMPARE(MsgBox::log().last().text, "抽出されていません(削除できるのは「印刷済抽出」のみです。)");
        BookSetup::click(form.CmdGd, IbaragiSyukeiForm::Tcb);
        QCOMPARE(form.SyukeiGrid->rows(), 3);
        // With the date option chosen above, the 5.3.1 of the log line is shown as H5.3.1.
        QCOMPARE(form.SyukeiGrid->textMatrix(2, 7), "H5.3.1");
        // The click marks the row with ○ in column 0, and the deletion goes by that mark.
        QVERIFY(WindowMouse::clickCell(form.SyukeiGrid, 2, 4));
        QCOMPARE(form.SyukeiGrid->textMatrix(2, 0), "○");
        BookSetup::click(form.CmdGd, IbaragiSyukeiForm::Sakujyo);
        // The marked line is gone from the file and from the list, while the other certificate
        // stays in both.
        QCOMPARE(setup.read("tcb/5･3.ini"), QStringList{kept});
        QCOMPARE(form.SyukeiGrid->rows(), 2);
        QCOMPARE(form.SyukeiGrid->textMatrix(1, 1), "さくら");

        // For a month without a log the list shrinks to its heading row. Asking for it creates no
        // file and leaves the log of month 3 as it was.
        BookSetup::type(form.inpTx[1], "4");
        BookSetup::click(form.CmdGd, IbaragiSyukeiForm::Tcb);
        QCOMPARE(MsgBox::log().last().text, "5年4月の印刷済データはありません。");
        QCOMPARE(form.SyukeiGrid->rows(), 1);
        QVERIFY(!setup.exists("tcb/5･4.ini"));
        QCOMPARE(setup.read("tcb/5･3.ini"), QStringList{kept});
    }
};

NOLVARI_TEST(IbaragiFormTest)
#include "IbaragiFormTest.moc"
