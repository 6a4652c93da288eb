#include "EntryTime.h"
#include "ImeTyping.h"
#include "MessageLog.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "TextFit.h"
#include "WindowMouse.h"

#include "MasterSetup.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/registers/KusuriPage.h"
#include "ui/registers/KyuYakuForm.h"
#include "ui/registers/MasterForm.h"
#include "ui/registers/NoukaPage.h"
#include "ui/registers/SonotaPage.h"
#include "ui/registers/TeireiPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

namespace {
double luminance(QRgb rgb)
{
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The contrast of a cell as it shows on screen: its most frequent colour (the background)
// against the pixel that differs most from it (the text), as the ratio of their luminances.
double cellContrast(FlexGrid* grid, int row, int col)
{
    const QImage image = grid->grab(grid->cellRect(row, col).adjusted(1, 1, -1, -1)).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double a = luminance(background) + 0.05;
        const double b = luminance(it.key()) + 0.05;
        best = std::max(best, std::max(a, b) / std::min(a, b));
    }
    return best;
}
} // namespace

// The master register window driven with the mouse at the places where its controls show.
class MasterFormMouseTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // Every page, reached through its label in the page menu, shows each caption and text whole.
    void everyPageShowsItsTextsWhole()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        for (int page : {2, 0, 1, 3, 4, 5}) {
            QVERIFY(WindowMouse::click(form.SentakuGd->at(page)));
            QCOMPARE(form.currentPage(), page);
            const QStringList clipped = TextFit::clipped(&form);
            QVERIFY2(clipped.isEmpty(), qPrintable(QString::number(page) + ": " + clipped.join(", ")));
        }
    }

    // A page reached through the page menu takes the keyboard as the window does when it opens:
    // the page typed into at once has its box focused (the district page's name box), the others
    // the control a person starts with there; never a control of the page left, now hidden. The
    // window opens on 個体登録: each page is the first one chosen.
    void pageTakesTheFocusAsItShows_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("地区名登録") << 2;
        QTest::newRow("畜主登録") << 0;
        QTest::newRow("獣医師名・その他") << 3;
        QTest::newRow("定例文登録") << 4;
        QTest::newRow("薬品名登録") << 5;
    }
    void pageTakesTheFocusAsItShows()
    {
        QFETCH(int, page);
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        QVERIFY(WindowMouse::click(form.SentakuGd->at(page)));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->isVisible() && form.WakuFrame.at(page)->isAncestorOf(focus));
        const QHash<int, QWidget*> first{{0, form.nouka->TikuList1}, {2, form.TikuInpTx}, {3, form.sonota->J_InpTx.value(0)},
                                         {4, form.teirei->TeireiTx}, {5, form.kusuri->KusuriNameOp.value(0)}};
        QCOMPARE(focus, first.value(page));
    }

    // 地区名登録 chosen, a district typed at once: it is added and stored.
    void districtTypedAtOnceIsStored()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        {
            MasterForm form;
            QVERIFY(WindowMouse::showWindow(&form));
            QVERIFY(WindowMouse::click(form.SentakuGd->at(2)));
            QVERIFY(QApplication::focusWidget());
            ImeTyping::commit(QApplication::focusWidget(), QStringLiteral("南町"));
            QVERIFY(WindowMouse::click(form.CmdGd->at(0)));
            QCOMPARE(form.TikuList0->item(form.TikuList0->count() - 1)->text(), QStringLiteral("南町"));
            QVERIFY(WindowMouse::click(form.CmdGd->at(2)));
        }
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\TikuName.ini")), (QStringList{"東谷", "西原", "北浜", "南町"}));
    }

    // The selected drug row was white on the pale selection colour.
    void selectedDrugRowIsReadable()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        SharedState::get().Tables.YakkaCodeTable = {"注射'ビタミン注'10mL1管'*'120'''", "注射'ペニシリン'1V'*'300'''", ""};
        MasterForm form;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(5)));
        QCOMPARE(form.currentPage(), 5);
        FlexGrid* grid = form.kusuri->DataGrid;
        int dialogs = 0;
        ModalHost::setHandler([&](QDialog& dialog) {
            ++dialogs;
            [&] { QVERIFY(WindowMouse::click(dialog.findChild<LabelButtonArray*>()->at(0))); }();
            return dialog.result();
        });
        QVERIFY(WindowMouse::clickCell(grid, 2, 1));
        QCOMPARE(dialogs, 1);
        QCOMPARE(grid->rowSel(), 2);
        QCOMPARE(grid->colSel(), 5);
        QVERIFY(grid->item(2, 1)->isSelected());
        for (int col : {1, 2})
            QVERIFY2(cellContrast(grid, 2, col) >= 4.5, qPrintable(QString::number(cellContrast(grid, 2, col))));
    }

    // Every label and box of the farmer page shows whole and takes the click at its place;
    // the branch office of a sample farmer fits its box.
    void farmerPageControlsShowWhole()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(0)));
        QCOMPARE(form.currentPage(), 0);
        NoukaPage* page = form.nouka;
        QVERIFY(WindowMouse::clickItem(page->TikuList1, "東谷"));
        QCOMPARE(page->NameGrid->textMatrix(1, 1), QStringLiteral("山本 一郎"));
        QVERIFY(WindowMouse::clickCell(page->NameGrid, 1, 1));
        QCOMPARE(form.inpTx[10]->text(), QStringLiteral("東谷出張所"));
        const QStringList clipped = TextFit::clipped(page);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(", ")));
        QList<QWidget*> controls;
        for (QLabel* label : std::as_const(page->TikuAGd))
            controls.append(label);
        for (int i = 6; i <= 14; ++i)
            controls.append(form.inpTx[i]);
        for (QWidget* control : std::as_const(controls)) {
            const QRect r = control->rect().adjusted(1, 1, -1, -1);
            for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                QVERIFY2(WindowMouse::reaches(control, corner), qPrintable(control->objectName()));
        }
        QVERIFY(WindowMouse::click(form.inpTx[13]));
        QVERIFY(form.inpTx[13]->hasFocus());
    }

    // Over the farmer page the register labels turn red under the mouse; over the page and over
    // the farmer grid they turn black again.
    void farmerPageLabelsHover()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(0)));
        NoukaPage* page = form.nouka;
        LabelButton* touroku = page->TikuGd->at(1);
        LabelButton* sakujyo = page->TikuGd->at(2);
        QVERIFY(WindowMouse::move(touroku, {4, 4}));
        QVERIFY(WindowMouse::move(touroku));
        QVERIFY(touroku->hovered());
        QVERIFY(WindowMouse::move(sakujyo));
        QVERIFY(sakujyo->hovered());
        QVERIFY(!touroku->hovered());
        QVERIFY(WindowMouse::moveToCell(page->NameGrid, 3, 3));
        QVERIFY(!sakujyo->hovered());
        QVERIFY(WindowMouse::move(touroku));
        const QPoint freeArea(page->width() - 5, page->height() - 5);
        QCOMPARE(WindowMouse::widgetAt(page, freeArea), page);
        WindowMouse::move(page, freeArea);
        QVERIFY(!touroku->hovered());
    }

    // A name still being converted when 登録 is clicked is registered as the box shows it: the
    // label takes no focus, so the word is committed before the command reads the boxes.
    void registerTakesTheWordBeingConverted()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(0)));
        NoukaPage* page = form.nouka;
        QVERIFY(WindowMouse::clickItem(page->TikuList1, "東谷"));
        const QStringList values{"00010009", "鳥取県中央市東谷9", "み", "東谷出張所", "01", "101", "12", "5"};
        for (int i = 7; i <= 14; ++i) {
            // Digits typed with the input method off, Japanese committed through it.
            const QString& value = values.at(i - 7);
            QVERIFY(WindowMouse::click(form.inpTx[i]));
            if (value.front().unicode() < 0x80)
                QTest::keyClicks(form.inpTx[i], value);
            else
                ImeTyping::commit(form.inpTx[i], value);
        }
        ImeTyping ime;
        QLineEdit* name = form.inpTx[6];
        QVERIFY(WindowMouse::click(name));
        ImeTyping::commit(name, QStringLiteral("南"));
        ime.preedit(name, QStringLiteral("ごろう"));
        QCOMPARE(name->text(), QStringLiteral("南"));
        QVERIFY(WindowMouse::click(page->TikuGd->at(1)));
        QCOMPARE(messageTexts(), QStringList());
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\NameCode.ini")).last(),
                 QStringLiteral("東谷,南ごろう,00010009,鳥取県中央市東谷9,み,101,東谷出張所,01,12-5,,"));
    }

    // A district its farmers' lines or their charts cannot hold ("南,谷" would split every farmer
    // line of it, "'" and "’" every chart's farmer line) is refused as it is added, with the
    // reason. One an older version stored is written back as it is and keeps no one in the window:
    // its farmers are registered where their lines can hold it ("'" and "’" stand in a farmer's
    // line, "," would split it), and the window is left with nothing changed.
    void districtTheRegistersCannotHoldIsRefused_data()
    {
        QTest::addColumn<QString>("district");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("inFarmerLine");
        QTest::newRow("comma") << "南,谷" << "地区名に「,」は使えません。" << false;
        QTest::newRow("apostrophe") << "南'谷" << "地区名に「'」は使えません。" << true;
        QTest::newRow("typographic apostrophe") << "南’谷" << "地区名に「’」は使えません。" << true;
    }
    void districtTheRegistersCannotHoldIsRefused()
    {
        QFETCH(QString, district);
        QFETCH(QString, message);
        QFETCH(bool, inFarmerLine);
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        const QString tikuFile = DataPath::file("set\\TikuName.ini");
        const QString nameCode = DataPath::file("set\\NameCode.ini");
        {
            MasterForm form;
            QVERIFY(WindowMouse::click(form.SentakuGd->at(2)));
            QVERIFY(WindowMouse::click(form.TikuInpTx));
            ImeTyping::commit(form.TikuInpTx, district);
            QVERIFY(WindowMouse::click(form.CmdGd->at(0)));
            QCOMPARE(messageTexts(), QStringList{message});
            QCOMPARE(form.TikuList0->count(), 3);
            QCOMPARE(form.TikuInpTx->text(), district);
            QVERIFY(WindowMouse::click(form.CmdGd->at(2)));
            QVERIFY(!form.isVisible());
        }
        QCOMPARE(TestFixture::readCp932(tikuFile), (QStringList{"東谷", "西原", "北浜"}));

        // The same district as an older version's 地区名登録 stored it.
        TestFixture::writeCp932(tikuFile, {"東谷", "西原", "北浜", district});
        const QByteArray districts = TestFixture::readBytes(tikuFile);
        const QByteArray farmers = TestFixture::readBytes(nameCode);
        MasterForm form;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(0)));
        QVERIFY(WindowMouse::clickItem(form.nouka->TikuList1, district));
        const QStringList values{"谷 次郎", "00050001", "南谷1", "た"};
        for (int i = 0; i < values.size(); ++i) {
            QVERIFY(WindowMouse::click(form.inpTx[6 + i]));
            ImeTyping::commit(form.inpTx[6 + i], values.at(i));
        }
        QVERIFY(WindowMouse::click(form.nouka->TikuGd->at(1)));
        if (inFarmerLine) {
            QVERIFY2(!messageTexts().mid(1).contains(message), qPrintable(messageTexts().join('\n')));
            QCOMPARE(TestFixture::readCp932(nameCode).last(), district + ",谷 次郎,00050001,南谷1,た,,,,-,,");
        } else {
            QCOMPARE(messageTexts().value(1), message);
            QCOMPARE(TestFixture::readBytes(nameCode), farmers);
        }
        const int shown = int(messageTexts().size());
        // Left with nothing changed: the window saves and closes, the district as it was stored.
        QVERIFY(WindowMouse::click(form.CmdGd->at(2)));
        QVERIFY(!form.isVisible());
        QCOMPARE(messageTexts().mid(shown), QStringList());
        QCOMPARE(TestFixture::readBytes(tikuFile), districts);
    }

    // The register has no close box and is left through "メインメニューに戻る" only, which saves:
    // an Escape pressed once too often (after the one that cancelled a conversion) closes nothing.
    void escapeLeavesTheRegisterOpen()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(3)));
        SonotaPage* page = form.sonota;
        QVERIFY(WindowMouse::click(page->K_InpTx[1]));
        ImeTyping::commit(page->K_InpTx[1], QStringLiteral("咳"));
        QVERIFY(WindowMouse::click(page->KT_CmdGd->at(1)));
        QLineEdit* yoko = page->J_InpTx[2];
        QVERIFY(WindowMouse::click(yoko));
        yoko->selectAll();
        QTest::keyClicks(yoko, "2");
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QVERIFY(WindowMouse::click(form.CmdGd->at(2)));
        QVERIFY(!form.isVisible());
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\PrintSet.ini")).value(0),
                 QStringLiteral("2"));
        QCOMPARE(TestFixture::readCp932(DataPath::file("set\\Rinkoku.ini")).last(), QStringLiteral("咳"));
    }

    // The window dragged by its banner while the focus is in a box: the input method opens its
    // candidate list under the caret, where the window now shows it.
    void candidateListFollowsTheMovedWindow()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        MasterForm form;
        QVERIFY(WindowMouse::click(form.SentakuGd->at(0)));
        ImeTyping ime;
        QLineEdit* name = form.inpTx[6];
        QVERIFY(WindowMouse::click(name));
        const QPoint before = form.pos();
        QVERIFY(WindowMouse::drag(form.TitlePict, {198, 32}));
        QTRY_COMPARE_WITH_TIMEOUT(form.pos(), before + QPoint(198, 32), EntryTime::remaining());
        const QRect caret = name->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QCOMPARE(ime.candidatePlace(), name->mapToGlobal(caret.bottomLeft()));
    }

    // The withdrawal-period grid shows its four columns and nothing of the fifth, which holds
    // the drug's key.
    void withdrawalGridHidesItsKeyColumn()
    {
        TempDataRoot root;
        root.useSample();
        MasterSetup::startAs("鳥取県");
        TestFixture::writeCp932(DataPath::file("set\\TourokuNameC.ini"),
                                {"注'ビタミン注：10mL1A'ビタ", "注'ペニシリン：1V'ペニ"});
        KyuYakuForm form;
        FlexGrid* grid = form.ListGrid;
        QVERIFY(WindowMouse::clickCell(grid, 2, 3));
        QCOMPARE(grid->row(), 2);
        QCOMPARE(grid->textMatrix(2, 4), QStringLiteral("ペニシリン：1V"));
        const QWidget* viewport = grid->viewport();
        for (int y : {grid->cellRect(1, 0).center().y(), grid->cellRect(2, 0).center().y()}) {
            const QPoint lastPixel(viewport->geometry().right(), y);
            QVERIFY(WindowMouse::reaches(viewport, viewport->mapFrom(grid, lastPixel)));
            QVERIFY(grid->indexAt(viewport->mapFrom(grid, lastPixel)).column() != 4);
        }
        QVERIFY(grid->cellRect(2, 3).right() <= viewport->geometry().right());
        QCOMPARE(TextFit::clipped(&form), QStringList());
    }
};

NOLVARI_TEST(MasterFormMouseTest)
#include "MasterFormMouseTest.moc"
