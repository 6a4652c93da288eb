#include "InputMethod.h"
#include "MessageLog.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "MasterSetup.h"

#include "core/common/ClipboardText.h"
#include "core/common/SetteiData.h"
#include "core/common/TextFile.h"
#include "core/registers/TeireiFile.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/KouhoListFile.h"
#include "ui/registers/MasterForm.h"
#include "ui/registers/NoukaPage.h"
#include "ui/registers/SonotaPage.h"
#include "ui/registers/TeireiPage.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
QString noukaPath()
{
    return SetteiData::path(QStringLiteral("NameCode.ini"));
}

// A box emptied and given a text as a person does it: a click into it, Ctrl+A, and the text
// typed (ASCII keys) or committed by the input method (anything else).
void retype(QWidget* box, const QString& text)
{
    QVERIFY(WindowMouse::click(box));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(box, text);
    else
        InputMethod::commit(box, text);
}

// The farmer page of a sample register, the district 東谷 chosen.
struct NoukaWindow
{
    TempDataRoot root;
    std::unique_ptr<MasterForm> form;
    NoukaPage* page = nullptr;

    NoukaWindow()
    {
        root.useSample();
        MasterSetup::startAs(QStringLiteral("鳥取県"));
        form = std::make_unique<MasterForm>();
        page = form->nouka;
        [this] {
            QVERIFY(WindowMouse::click(form->SentakuGd->at(0)));
            QVERIFY(WindowMouse::clickItem(page->TikuList1, QStringLiteral("東谷")));
        }();
    }

    // Name, code and the call-up kana (from the kana table under its box), then 登録.
    void touroku(const QString& name, const QString& code, const QString& kana = QStringLiteral("も"))
    {
        retype(form->inpTx[6], name);
        retype(form->inpTx[7], code);
        QVERIFY(WindowMouse::click(form->inpTx[9]));
        const QList<QTableWidgetItem*> cells = page->YobiGrid->findItems(kana, Qt::MatchExactly);
        QCOMPARE(cells.size(), 1);
        QVERIFY(WindowMouse::clickCell(page->YobiGrid, cells.first()->row(), cells.first()->column()));
        QVERIFY(WindowMouse::click(page->TikuGd->at(1)));
    }

    QStringList gridNames() const
    {
        QStringList out;
        for (int r = 1; r < page->NameGrid->rows(); ++r)
            out.append(page->NameGrid->textMatrix(r, 1));
        return out;
    }
};
} // namespace

// What a person types into the registers of the master register window, as a person types it.
class RegisterEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // A character the register cannot hold is refused before the register changes, the message
    // naming the box and the whole character; the boxes keep the text to correct, and the next
    // entry is written and is there after the window is left and opened again.
    void farmerRefusedEntryLeavesTheRegister_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("氏名") << 6 << "𠮷田 花子" << "氏名の「𠮷」は保存できない文字です。";
        QTest::newRow("住所") << 8 << "中央市😀1-2" << "住所の「😀」は保存できない文字です。";
    }
    void farmerRefusedEntryLeavesTheRegister()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        NoukaWindow w;
        const QStringList before = TestFixture::readCp932(noukaPath());
        retype(w.form->inpTx[box], text);
        w.touroku(box == 6 ? text : QStringLiteral("吉田 花子"), QStringLiteral("00019998"));
        QCOMPARE(messageTexts(), QStringList{message});
        QCOMPARE(TestFixture::readCp932(noukaPath()), before);
        QCOMPARE(w.gridNames(), (QStringList{"山本 一郎", "川口 花子"}));
        QCOMPARE(w.form->inpTx[box]->text(), text);
        QVERIFY(w.form->inpTx[box]->hasFocus());

        retype(w.form->inpTx[8], QStringLiteral("中央市東谷9"));
        w.touroku(QStringLiteral("森 太郎"), QStringLiteral("00019999"));
        QCOMPARE(messageTexts(), QStringList{message});
        QCOMPARE(TestFixture::readCp932(noukaPath()),
                 before + QStringList{"東谷,森 太郎,00019999,中央市東谷9,も,,,,-,,"});
        QVERIFY(WindowMouse::click(w.form->CmdGd->at(2)));
        QCOMPARE(w.form->result(), int(QDialog::Accepted));
        MasterForm again;
        QCOMPARE(again.settei().NameList, before + QStringList{"東谷,森 太郎,00019999,中央市東谷9,も,,,,-,,"});
    }

    // A register that the disk did not take is not kept in memory either: the next entry is
    // written without it, and the message names the file that could not be written.
    void farmerUnwrittenEntryIsUndone()
    {
        NoukaWindow w;
        const QStringList before = TestFixture::readCp932(noukaPath());
        TextFile::failNextWriteAfterBytes(0);
        w.touroku(QStringLiteral("森 太郎"), QStringLiteral("00019999"));
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY2(lastMessage().contains(QStringLiteral("NameCode.ini")), qPrintable(lastMessage()));
        QCOMPARE(w.gridNames(), (QStringList{"山本 一郎", "川口 花子"}));
        QCOMPARE(w.form->settei().NameList, before);
        w.touroku(QStringLiteral("林 次郎"), QStringLiteral("00019997"), QStringLiteral("は"));
        QCOMPARE(messageTexts().size(), 1);
        QCOMPARE(TestFixture::readCp932(noukaPath()), before + QStringList{"東谷,林 次郎,00019997,,は,,,,-,,"});
    }

    // 定例文登録: a refused phrase is neither listed nor saved and stays in the box; the next one
    // is saved alone. A phrase the disk did not take leaves the list as the file holds it.
    void phraseRefusedOrUnwrittenLeavesTheClass()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs(QStringLiteral("鳥取県"));
        MasterForm form;
        TeireiPage* page = form.teirei;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(4)));
        retype(page->TeireiTx, QStringLiteral("𠮷野家に注意"));
        QVERIFY(WindowMouse::click(page->TeireiGd->at(1)));
        QCOMPARE(messageTexts(), QStringList{"定例文の「𠮷」は保存できない文字です。"});
        QCOMPARE(page->KouhoGrid->rows(), 1);
        QVERIFY(!QFileInfo::exists(TeireiFile::path(0)));
        QCOMPARE(page->TeireiTx->toPlainText(), QStringLiteral("𠮷野家に注意"));

        retype(page->TeireiTx, QStringLiteral("経過良好"));
        QVERIFY(WindowMouse::click(page->TeireiGd->at(1)));
        QCOMPARE(messageTexts().size(), 1);
        QCOMPARE(TestFixture::readCp932(TeireiFile::path(0)), QStringList{"経過良好"});

        retype(page->TeireiTx, QStringLiteral("食欲不振"));
        TextFile::failNextWriteAfterBytes(0);
        QVERIFY(WindowMouse::click(page->TeireiGd->at(1)));
        QCOMPARE(messageTexts().size(), 2);
        QCOMPARE(page->KouhoGrid->rows(), 2);
        retype(page->TeireiTx, QStringLiteral("起立不能"));
        QVERIFY(WindowMouse::click(page->TeireiGd->at(1)));
        QCOMPARE(messageTexts().size(), 2);
        QCOMPARE(TestFixture::readCp932(TeireiFile::path(0)), (QStringList{"経過良好", "起立不能"}));
    }

    // The other entries of the window that go to a file: a district, a candidate and the
    // veterinarian's name are refused, each naming its box, and nothing is listed or left.
    void otherBoxesNameTheirCharacter()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs(QStringLiteral("鳥取県"));
        MasterForm form;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(2)));
        const QStringList districts = KouhoListFile::items(form.TikuList0);
        retype(form.TikuInpTx, QStringLiteral("𠮷岡"));
        QVERIFY(WindowMouse::click(form.CmdGd->at(0)));
        QCOMPARE(lastMessage(), QStringLiteral("地区名の「𠮷」は保存できない文字です。"));
        QCOMPARE(KouhoListFile::items(form.TikuList0), districts);

        SonotaPage* sonota = form.sonota;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(3)));
        const QStringList candidates = KouhoListFile::items(sonota->KouhoList[1]);
        retype(sonota->K_InpTx[1], QStringLiteral("昨日から😀"));
        QVERIFY(WindowMouse::click(sonota->KT_CmdGd->at(1)));
        QCOMPARE(lastMessage(), QStringLiteral("稟告の入力候補の「😀」は保存できない文字です。"));
        QCOMPARE(KouhoListFile::items(sonota->KouhoList[1]), candidates);

        const QStringList doctor = TestFixture::readCp932(SetteiData::path(QStringLiteral("DoctorName.ini")));
        retype(sonota->J_InpTx[0], QStringLiteral("𠮷川 誠"));
        QVERIFY(WindowMouse::click(form.SentakuGd->at(0)));
        QVERIFY(WindowMouse::click(form.CmdGd->at(2)));
        QCOMPARE(lastMessage(), QStringLiteral("医師名の「𠮷」は保存できない文字です。"));
        QVERIFY(form.isVisible());
        QCOMPARE(form.currentPage(), 3);
        QVERIFY(sonota->J_InpTx[0]->hasFocus());
        QCOMPARE(TestFixture::readCp932(SetteiData::path(QStringLiteral("DoctorName.ini"))), doctor);
    }

    // Codes, ear tags and numbers take half-width characters: the input method is off there,
    // and full-width digits an input method commits are stored half-width. The name box keeps
    // its input method.
    void codeBoxesTakeHalfWidth_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("農家番号") << 7 << "０００１０００３" << "00010003";
        QTest::newRow("耳標番号") << 3 << "７７７７" << "7777";
        QTest::newRow("個体番号") << 1 << "１２３４５Ａ" << "12345A";
        QTest::newRow("地域番号") << 11 << "０２" << "02";
        QTest::newRow("地区コード") << 13 << "１２" << "12";
    }
    void codeBoxesTakeHalfWidth()
    {
        QFETCH(int, box);
        QFETCH(QString, committed);
        QFETCH(QString, stored);
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs(QStringLiteral("鳥取県"));
        MasterForm form;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(box < 6 ? 1 : 0)));
        QLineEdit* code = form.inpTx[box];
        QVERIFY(WindowMouse::click(code));
        QVERIFY(!InputMethod::enabled(code));
        InputMethod::commit(code, committed);
        QCOMPARE(code->text(), stored);
        QVERIFY(InputMethod::enabled(form.inpTx[box < 6 ? 2 : 6]));
    }

    // The farmer code committed full-width is registered half-width.
    void farmerCodeCommittedFullWidthIsStoredHalfWidth()
    {
        NoukaWindow w;
        const QStringList before = TestFixture::readCp932(noukaPath());
        w.touroku(QStringLiteral("森 太郎"), QStringLiteral("０００１０００３"));
        QCOMPARE(messageTexts(), QStringList());
        QCOMPARE(TestFixture::readCp932(noukaPath()), before + QStringList{"東谷,森 太郎,00010003,,も,,,,-,,"});
    }

    // A name pasted with a line break shows it as a blank, and is stored as it shows.
    void pastedLinesAreStoredAsShown()
    {
        NoukaWindow w;
        const QStringList before = TestFixture::readCp932(noukaPath());
        QVERIFY(ClipboardText::set(QStringLiteral("北野\r\n三郎")));
        QLineEdit* name = w.form->inpTx[6];
        QVERIFY(WindowMouse::click(name));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("北野 三郎"));
        QCOMPARE(name->displayText(), name->text());
        w.touroku(name->text(), QStringLiteral("00019999"));
        QCOMPARE(TestFixture::readCp932(noukaPath()), before + QStringList{"東谷,北野 三郎,00019999,,も,,,,-,,"});
    }

    // Ctrl+C over a block of the farmer grid copies the whole block, a row a line.
    void gridCopiesTheSelectedRows()
    {
        NoukaWindow w;
        FlexGrid* grid = w.page->NameGrid;
        QVERIFY(WindowMouse::clickCell(grid, 1, 1));
        QVERIFY(WindowMouse::click(grid->viewport(), grid->viewport()->mapFrom(grid, WindowMouse::cellPoint(grid, 2, 3)),
                                   Qt::ShiftModifier));
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ClipboardText::get(), QStringLiteral("山本 一郎\t00010001\t鳥取県中央市東谷1-2\r\n"
                                                      "川口 花子\t00010002\t鳥取県中央市東谷3-8"));
    }

    // Down in the district list lists the next district's farmers, as a click on it does.
    void districtChosenWithTheKeys()
    {
        NoukaWindow w;
        QTest::keyClick(w.page->TikuList1, Qt::Key_Down);
        QCOMPARE(w.page->TikuList1->currentItem()->text(), QStringLiteral("西原"));
        QCOMPARE(w.gridNames(), QStringList{"森田 健"});
    }
};

NOLVARI_TEST(RegisterEntryTest)
#include "RegisterEntryTest.moc"
