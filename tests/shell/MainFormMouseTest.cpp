#include "EntryTime.h"
#include "KarteFixture.h"
#include "MessageLog.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteScan.h"
#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"

#include "ui/chart/BunruiForm.h"
#include "ui/chart/NewInputForm.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/registers/MasterForm.h"
#include "ui/shell/LastBunbenForm.h"
#include "ui/shell/MainForm.h"
#include "ui/tallies/SyukeiForm.h"

#include <QDir>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {
// Answers the farmer picker as a person does: the district, the farmer, then "OK", each clicked
// where it shows. Every other window is closed at once.
void pickWithTheMouse(const QString& tiku, const QString& name)
{
    ModalHost::setHandler([tiku, name](QDialog& dialog) {
        auto* picker = qobject_cast<YobidasiForm*>(&dialog);
        if (!picker)
            return 0;
        [&] {
            QVERIFY(WindowMouse::clickItem(picker->TikuList, tiku));
            QVERIFY(WindowMouse::clickItem(picker->NameList, name));
            QVERIFY(WindowMouse::click(picker->CmdGd));
        }();
        return 1;
    });
}

const QString chart1234 = QStringLiteral("H7_00010001_1234_0.sxd");

// The sample installation in root, the chart of its animal 1234 damaged as kind.
KarteFixture::Damage damageSampleChart(TempDataRoot& root, const QString& kind)
{
    root.useSample();
    const QString path = root.file("H7/" + chart1234);
    const KarteFixture::Damage d = KarteFixture::damaged(TestFixture::readCp932(path), kind);
    TestFixture::writeBytes(path, d.bytes);
    return d;
}

// From the animal list to the history of the sample's animal 1234: its row clicked.
void showAnimalHistory(MainForm& form)
{
    QCOMPARE(form.state(), MainForm::State::List);
    FlexGrid* kotai = form.KotaiGrid;
    const int row = kotai->findItems(chart1234, Qt::MatchExactly).value(0)->row();
    QVERIFY(WindowMouse::clickCell(kotai, row, 3));
    QCOMPARE(form.state(), MainForm::State::Rireki);
}

// "新規診察" on the history shown, the kind chosen: refused as nothing is written into the chart,
// naming the road on.
void newExaminationRefusedWith(MainForm& form, const QString& road)
{
    ModalHost::setHandler([](QDialog& dialog) {
        if (qobject_cast<BunruiForm*>(&dialog))
            SharedState::get().Hand.BunruiOut = 1;
        return 0;
    });
    MsgBox::clearLog();
    QVERIFY(WindowMouse::click(form.CmdGd(0)));
    ModalHost::setHandler({});
    QCOMPARE(messageTexts().size(), 1);
    QVERIFY2(messageTexts().at(0).contains("このカルテには何も書き込みません") && messageTexts().at(0).contains(road),
             qPrintable(messageTexts().at(0)));
}

// From the menu to the history of the sample's animal 1234 with the mouse alone: chart input, the
// farmer picked, the animal's row clicked.
void showSampleHistory(MainForm& form)
{
    QVERIFY(form.loadOk());
    pickWithTheMouse("東谷", "山本 一郎");
    QVERIFY(WindowMouse::click(form.CmdGd(6)));
    showAnimalHistory(form);
}
} // namespace

// The main window driven with the mouse at the places where its controls show.
class MainFormMouseTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // A menu label stays red while the mouse moves over it; the next label takes the colour from
    // it, and the menu frame paints them all black.
    void menuLabelsHoverUnderTheMovingMouse()
    {
        TempDataRoot root;
        root.useSample();
        MainForm form;
        LabelButton* chart = form.CmdGd(6);
        LabelButton* master = form.CmdGd(4);
        QVERIFY(WindowMouse::move(chart, {3, 3}));
        QVERIFY(WindowMouse::move(chart));
        QVERIFY(chart->hovered());
        QCOMPARE(chart->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(WindowMouse::move(master));
        QVERIFY(master->hovered());
        QVERIFY(!chart->hovered());
        QCOMPARE(chart->palette().color(QPalette::WindowText), QColor(Qt::black));
        QFrame* menu = form.MainFrame[2];
        const QPoint freeArea(menu->width() - 5, menu->height() - 5);
        QCOMPARE(WindowMouse::widgetAt(menu, freeArea), menu);
        WindowMouse::move(menu, freeArea);
        QVERIFY(!master->hovered());
    }

    // A drag of the banner from its left end moves the window with the pointer, the pressed
    // point staying under it; dragged past the screen's edges it stops with that point on the
    // screen, where the banner can be taken again; after the release the window stays. Every
    // window moved by its banner (the main menu, マスター登録, 抽出・集計) drags alike.
    void bannerDragKeepsTheWindowOnTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main menu") << QStringLiteral("MainForm");
        QTest::newRow("master") << QStringLiteral("MasterForm");
        QTest::newRow("workbench") << QStringLiteral("SyukeiForm");
    }
    void bannerDragKeepsTheWindowOnTheScreen()
    {
        QFETCH(QString, window);
        TempDataRoot root;
        root.useSample();
        std::unique_ptr<QWidget> form;
        QWidget* banner = nullptr;
        if (window == QLatin1String("MainForm")) {
            auto* menu = new MainForm;
            banner = menu->TitlePict;
            form.reset(menu);
        } else if (window == QLatin1String("MasterForm")) {
            auto* master = new MasterForm;
            banner = master->TitlePict;
            form.reset(master);
        } else {
            auto* workbench = new SyukeiForm;
            banner = workbench->TitlePict;
            form.reset(workbench);
        }
        QVERIFY(WindowMouse::showWindow(form.get()));
        QWindow* handle = form->windowHandle();
        const QPoint held = banner->mapTo(form.get(), QPoint(3, banner->height() / 2));
        QCOMPARE(WindowMouse::widgetAt(form.get(), held), banner);
        const QRect screen = handle->screen()->availableGeometry();
        const auto drag = [handle, held](QPoint by) {
            const QPoint start = handle->position();
            QTest::mousePress(handle, Qt::LeftButton, {}, held);
            QTest::mouseMove(handle, held + by);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, held + by - (handle->position() - start));
        };
        const QPoint before = handle->position();
        drag({40, 30});
        QCOMPARE(handle->position(), before + QPoint(40, 30));
        drag({-5000, -5000});
        QCOMPARE(handle->position() + held, screen.topLeft());
        drag({5000, 5000});
        QCOMPARE(handle->position() + held, screen.bottomRight());
        const QPoint after = handle->position();
        QTest::mouseMove(handle, held - QPoint(200, 200));
        QCOMPARE(handle->position(), after);
    }

    // From the menu to an animal's history with the mouse alone; every column of the history,
    // "提出" included, shows whole and takes the click.
    void historyReachedAndShownWhole()
    {
        TempDataRoot root;
        root.useSample();
        MainForm form;
        showSampleHistory(form);
        QCOMPARE(SharedState::get().CurrentKarteFile, QStringLiteral("H7_00010001_1234_0.sxd"));

        FlexGrid* rireki = form.RirekiGrid;
        QVERIFY(!rireki->textMatrix(1, 2).isEmpty());
        QVERIFY(!rireki->horizontalScrollBar()->isVisible());
        const QRect submitted = rireki->cellRect(1, 8);
        QVERIFY(WindowMouse::reaches(rireki, {submitted.right() - 1, submitted.center().y()}));
        QVERIFY(WindowMouse::reaches(rireki, {rireki->cellRect(0, 8).right() - 1, rireki->cellRect(0, 8).center().y()}));
        QSignalSpy opened(&form, &MainForm::subFormOpening);
        QVERIFY(WindowMouse::clickCell(rireki, 1, 8));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).value<MainForm::SubForm>(), MainForm::SubForm::NewInputForm);
        QCOMPARE(form.state(), MainForm::State::List);
        QVERIFY2(MsgBox::log().isEmpty(), qPrintable(MsgBox::log().value(0).text));
    }

    // A chart that can no longer be read when its episode or a new examination is clicked (cut
    // short by another writer, removed, or without the clicked episode since the history was
    // listed) is named, and no editor opens: it could store nothing typed in it (a chart cut short
    // is offered its mend, here answered "キャンセル").
    void unreadableChartOpensNoEditor_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("newExamination");
        QTest::addColumn<QString>("message");
        QTest::newRow("cut short, episode") << "cut" << false << "カルテが壊れています: H7_00010001_1234_0.sxd";
        QTest::newRow("cut short, new examination") << "cut" << true << "カルテが壊れています: H7_00010001_1234_0.sxd";
        QTest::newRow("removed, episode") << "removed" << false << "H7_00010001_1234_0.sxd";
        QTest::newRow("removed, new examination") << "removed" << true << "H7_00010001_1234_0.sxd";
        QTest::newRow("episode gone") << "gone" << false << "読込めません";
        QTest::newRow("key held twice since") << "twice" << false << "病歴を表示し直してください";
    }
    void unreadableChartOpensNoEditor()
    {
        QFETCH(QString, change);
        QFETCH(bool, newExamination);
        QFETCH(QString, message);
        TempDataRoot root;
        root.useSample();
        MainForm form;
        showSampleHistory(form);

        const QString path = root.file("H7/H7_00010001_1234_0.sxd");
        const QStringList lines = TestFixture::readCp932(path);
        if (change == "cut") {
            TestFixture::writeCp932(path, lines.mid(0, 100));
        } else if (change == "removed") {
            QVERIFY(QFile::remove(path));
        } else if (change == "twice") {
            // The first episode stored again after the history listed it: which of the two the
            // row meant can no longer be told.
            TestFixture::writeCp932(path, lines + lines.mid(2, KarteBlock::LineCount));
        } else {
            QStringList name = lines.at(2).split('\'');
            name[2] = QStringLiteral("ほかで直した病名");
            QStringList changed = lines;
            changed[2] = name.join('\'');
            TestFixture::writeCp932(path, changed);
        }
        int editors = 0;
        ModalHost::setHandler([&editors](QDialog& dialog) {
            if (qobject_cast<NewInputForm*>(&dialog))
                ++editors;
            if (qobject_cast<BunruiForm*>(&dialog)) {
                SharedState::get().Hand.BunruiOut = 1;
                return 1;
            }
            return 0;
        });
        cancelQuestions(true);
        if (newExamination)
            QVERIFY(WindowMouse::click(form.CmdGd(0)));
        else
            QVERIFY(WindowMouse::clickCell(form.RirekiGrid, 1, 1));
        QCOMPARE(editors, 0);
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY2(MsgBox::log().at(0).text.contains(message), qPrintable(MsgBox::log().at(0).text));
        QCOMPARE(form.state(), MainForm::State::List);
        QVERIFY(SharedState::get().OpenEditor == nullptr);
    }

    // A chart cut short inside its last episode, or whose header lines cannot be read, reached with
    // the mouse: the history lists its sound episodes and names the damage by its line; such an
    // episode opens to be looked at and printed as it is, a change of it is refused with why (no
    // print of it, and closing asks to leave it unsaved); 新規診察 into the chart is refused with
    // why, or, into one cut short inside its last episode, offers the mend (here answered
    // "キャンセル"). The chart keeps every byte.
    void damagedChartOpensItsSoundEpisodesToLookAt_data() { KarteFixture::damageRows(); }
    void damagedChartOpensItsSoundEpisodesToLookAt()
    {
        QFETCH(QString, kind);
        TempDataRoot root;
        const KarteFixture::Damage d = damageSampleChart(root, kind);
        const QString file = chart1234;
        const QString path = root.file("H7/" + file);
        MainForm form;
        QVERIFY(form.loadOk());
        pickWithTheMouse("東谷", "山本 一郎");
        QVERIFY(WindowMouse::click(form.CmdGd(6)));
        FlexGrid* kotai = form.KotaiGrid;
        QVERIFY(!kotai->findItems(file, Qt::MatchExactly).isEmpty());
        const int animal = kotai->findItems(file, Qt::MatchExactly).at(0)->row();
        QCOMPARE(kotai->textMatrix(animal, 1), QStringLiteral("1234"));
        const auto showHistory = [&] {
            MsgBox::clearLog();
            QVERIFY(WindowMouse::clickCell(kotai, animal, 1));
            QCOMPARE(form.state(), MainForm::State::Rireki);
        };
        showHistory();
        QCOMPARE(MsgBox::log().size(), 1);
        const QString report = MsgBox::log().at(0).text;
        QVERIFY2(report.contains(QStringLiteral("%1（%2 行目").arg(file).arg(d.line + 1)), qPrintable(report));
        QCOMPARE(report.contains("UTF-8"), d.utf8);
        // The road on: of a chart cut short inside its last episode the damaged episode and the
        // windows that mend it, of one whose header lines do not read the page that writes them.
        const bool cutShort = d.line >= 2;
        QCOMPARE(report.contains(QStringLiteral("壊れている病歴: %1 番目の病歴").arg(d.sound + 1))
                     && report.contains("診察歴の「新規診察」か、マスター登録の「個体登録」"),
                 cutShort);
        QCOMPARE(report.contains("「登録実行」で農家と個体の行を書き直す"), !cutShort);
        int listed = 0;
        while (!form.RirekiGrid->textMatrix(listed + 1, 2).isEmpty())
            ++listed;
        QCOMPARE(listed, d.sound);

        int editors = 0;
        ModalHost::setHandler([&](QDialog& dialog) {
            auto* editor = qobject_cast<NewInputForm*>(&dialog);
            if (qobject_cast<BunruiForm*>(&dialog)) {
                SharedState::get().Hand.BunruiOut = 1;
                return 1;
            }
            if (!editor)
                return 0;   // the print dialog
            ++editors;
            [&] {
                // A chart whose header lines do not read is looked at only: its certificate would
                // lack the farmer or the animal.
                const bool printable = d.line >= 2;
                QVERIFY2(editor->windowTitle().contains("保存できません"), qPrintable(editor->windowTitle()));
                QCOMPARE(editor->model().KarteIndex, 2 + (d.sound - 1) * KarteBlock::LineCount);
                QCOMPARE(MsgBox::log().size(), 1);
                const QString opening = MsgBox::log().at(0).text;
                QVERIFY2(opening.contains(printable ? "見ることと印刷だけができます" : "見ることだけができます")
                             && opening.contains(QStringLiteral("%1 行目").arg(d.line + 1)),
                         qPrintable(opening));
                editor->show();
                QVERIFY(EntryTime::exposed(editor));
                // As it was read it goes to the print, where it may.
                QVERIFY(WindowMouse::click(editor->CmdGd->at(5)));
                QCOMPARE(SharedState::get().PrintJobList.size(), printable ? 1 : 0);
                QCOMPARE(MsgBox::log().size(), printable ? 1 : 2);
                QCOMPARE(MsgBox::log().constLast().text.contains("印刷できません"), !printable);
                // Where the header lines do not read, both messages say how they are mended.
                QCOMPARE(opening.contains("「登録実行」で農家と個体の行を書き直す"), !printable);
                QCOMPARE(MsgBox::log().constLast().text.contains("「登録実行」で農家と個体の行を書き直す"), !printable);
                MsgBox::clearLog();
                SharedState::get().PrintJobList.clear();
                QPlainTextEdit* gensyo = editor->InputWaku.at(0)->GensyoTx;
                gensyo->setFocus();
                QTest::keyClicks(gensyo, "ok");
                if (printable) {
                    // Changed, it neither saves nor prints, and says why.
                    QVERIFY(WindowMouse::click(editor->CmdGd->at(5)));
                    QVERIFY(SharedState::get().PrintJobList.isEmpty());
                    QCOMPARE(MsgBox::log().size(), 1);
                    QVERIFY2(MsgBox::log().at(0).text.contains("このカルテには何も書き込みません"),
                             qPrintable(MsgBox::log().at(0).text));
                    MsgBox::clearLog();
                }
                // Closing says why the change is not saved and asks to leave it.
                QVERIFY(WindowMouse::click(editor->CmdGd->at(0)));
                QCOMPARE(MsgBox::log().size(), 1);
                QVERIFY2(MsgBox::log().at(0).text.contains("このカルテには何も書き込みません")
                             && MsgBox::log().at(0).text.contains("保存せずに終了しますか"),
                         qPrintable(MsgBox::log().at(0).text));
                QVERIFY(!editor->isVisible());
            }();
            return 0;
        });
        if (d.sound > 0) {
            MsgBox::clearLog();
            QVERIFY(WindowMouse::clickCell(form.RirekiGrid, d.sound, 1));
            QCOMPARE(editors, 1);
            QCOMPARE(form.state(), MainForm::State::List);
            showHistory();
        }
        MsgBox::clearLog();
        // A chart cut short is offered its mend: "キャンセル" leaves it as it was.
        cancelQuestions(true);
        QVERIFY(WindowMouse::click(form.CmdGd(0)));
        QCOMPARE(editors, d.sound > 0 ? 1 : 0);
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY2(MsgBox::log().at(0).text.contains(QStringLiteral("%1 行目").arg(d.line + 1))
                     && MsgBox::log().at(0).text.contains(cutShort ? "直しますか？" : "このカルテには何も書き込みません")
                     && MsgBox::log().at(0).text.contains("「登録実行」で農家と個体の行を書き直す") == !cutShort,
                 qPrintable(MsgBox::log().at(0).text));
        ModalHost::setHandler({});
        QCOMPARE(TestFixture::readBytes(path), d.bytes);
    }

    // A chart of 0 bytes is listed by the ear tag of its file name, and the list, its history and
    // the refusal of 新規診察 say that the animal page's 登録実行 writes its header lines.
    void emptyChartIsListedWithTheRoad()
    {
        TempDataRoot root;
        root.useSample();
        const QString file = QStringLiteral("H7_00010001_9999_0.sxd");
        TestFixture::writeBytes(root.file("H7/" + file), QByteArray());
        MainForm form;
        QVERIFY(form.loadOk());
        pickWithTheMouse("東谷", "山本 一郎");
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(form.CmdGd(6)));
        const QList<QTableWidgetItem*> rows = form.KotaiGrid->findItems(file, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(form.KotaiGrid->textMatrix(rows.at(0)->row(), 1), QStringLiteral("9999"));
        const QString road = QStringLiteral("「登録実行」で農家と個体の行を書き直す");
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY2(messageTexts().at(0).contains(file + "（1 行目") && messageTexts().at(0).contains(road),
                 qPrintable(messageTexts().at(0)));
        MsgBox::clearLog();
        QVERIFY(WindowMouse::clickCell(form.KotaiGrid, rows.at(0)->row(), 1));
        QCOMPARE(form.state(), MainForm::State::Rireki);
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY2(messageTexts().at(0).contains(road), qPrintable(messageTexts().at(0)));
        // 新規診察 into it, the kind chosen, is refused with the same road.
        newExaminationRefusedWith(form, road);
        QCOMPARE(TestFixture::readBytes(root.file("H7/" + file)), QByteArray());
    }

    // "新規診察" on the history of a chart cut short inside its last episode asks first: the
    // question names the damaged episode (its disease and first examination, or its line where
    // its name line was cut), what goes blank and the copy kept. "キャンセル" leaves every byte;
    // "OK" keeps the bytes beside the chart, names the copy, writes the chart anew and opens the
    // editor for the new episode. The history then lists the mended episodes, and the animal list
    // takes no copy for a chart.
    void cutShortChartIsMendedByNewExamination_data() { KarteFixture::cutShortRows(); }
    void cutShortChartIsMendedByNewExamination()
    {
        QFETCH(QString, kind);
        TempDataRoot root;
        const KarteFixture::Damage d = damageSampleChart(root, kind);
        const QString path = root.file("H7/" + chart1234);
        const bool named = !kind.contains("name line");
        MainForm form;
        showSampleHistory(form);
        int editors = 0;
        // The kind chosen, the editor opened for the new episode into the chart as it now is.
        ModalHost::setHandler([&editors](QDialog& dialog) {
            if (qobject_cast<BunruiForm*>(&dialog)) {
                SharedState::get().Hand.BunruiOut = 1;
                return 1;
            }
            if (auto* editor = qobject_cast<NewInputForm*>(&dialog)) {
                ++editors;
                [&] {
                    QVERIFY(editor->model().readOk() && !editor->model().readOnly());
                    QCOMPARE(editor->model().KarteIndex, editor->model().File.lineCount());
                }();
            }
            return 0;
        });
        cancelQuestions(true);
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(form.CmdGd(0)));
        QCOMPARE(MsgBox::log().size(), 1);
        const QString question = MsgBox::log().at(0).text;
        const QString episode = !named ? QStringLiteral("3 番目の病歴（451 行目から。病名の行が読めません）")
                                : d.sound == 0 ? QStringLiteral("1 番目の病歴（病名「第四胃変位」・初診日 7.4.3）")
                                               : QStringLiteral("3 番目の病歴（病名「卵巣静止」・初診日 7.6.10）");
        QVERIFY2(question.contains(QStringLiteral("%1 行目").arg(d.line + 1)) && question.contains(episode)
                     && question.contains(!named                        ? "カルテから除きます"
                                      : kind.contains("line end") ? "空白にする行はありません"
                                                                  : "を空白にします")
                     && question.contains(chart1234 + ".nolvari-kept-") && question.endsWith("直しますか？")
                     && !question.contains(" 0 件") && question.contains("「BackUp.nolvari-previous」"),
                 qPrintable(question));
        QCOMPARE(editors, 0);

        QCOMPARE(TestFixture::readBytes(path), d.bytes);

        showAnimalHistory(form);
        cancelQuestions(false);
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(form.CmdGd(0)));
        QCOMPARE(editors, 1);
        QCOMPARE(MsgBox::log().size(), 2);
        const QStringList kept = QDir(root.file("H7")).entryList({chart1234 + ".nolvari-kept-*"});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(TestFixture::readBytes(root.file("H7/" + kept.at(0))), d.bytes);
        QVERIFY2(MsgBox::log().at(1).text.startsWith("カルテを直しました: " + chart1234)
                     && MsgBox::log().at(1).text.contains(kept.at(0)),
                 qPrintable(MsgBox::log().at(1).text));
        const KarteScan mended = KarteScan::read(path);
        QVERIFY(mended.ok());
        QCOMPARE(mended.blockCount(), d.sound + (named ? 1 : 0));
        ModalHost::setHandler({});

        MsgBox::clearLog();
        showAnimalHistory(form);
        QCOMPARE(messageTexts(), QStringList());
        QCOMPARE(form.RirekiGrid->textMatrix(d.sound + 1, 1),
                 !named ? QString() : d.sound == 0 ? QStringLiteral("第四胃変位") : QStringLiteral("卵巣静止"));
        QCOMPARE(SharedState::get().KarteFileList.names().filter(chart1234).size(), 1);
    }

    // A chart cut inside its animal line, where the file ends there, is no chart without episodes
    // (the history of one would list nothing and say nothing, and a new episode would be saved
    // into it): the history names the damage by the line and the road, the animal page's
    // 登録実行 that writes the header lines anew, and 新規診察 into it is refused so. Every length
    // of the file that ends inside the animal line.
    void headerCutShortIsNamed_data()
    {
        QTest::addColumn<int>("length");
        const QByteArray sample = TestFixture::readBytes(TestFixture::sourceDir() + "/sample/Nolvari/H7/" + chart1234);
        const int from = int(sample.indexOf('\n')) + 1;
        for (int length = from; length < sample.indexOf('\r', from); ++length)
            QTest::newRow(qPrintable(QString::number(length))) << length;
    }
    void headerCutShortIsNamed()
    {
        QFETCH(int, length);
        TempDataRoot root;
        root.useSample();
        const QString path = root.file("H7/" + chart1234);
        const QByteArray cut = TestFixture::readBytes(path).left(length);
        TestFixture::writeBytes(path, cut);
        MainForm form;
        QVERIFY(form.loadOk());
        pickWithTheMouse("東谷", "山本 一郎");
        QVERIFY(WindowMouse::click(form.CmdGd(6)));
        const QList<QTableWidgetItem*> rows = form.KotaiGrid->findItems(chart1234, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        MsgBox::clearLog();
        QVERIFY(WindowMouse::clickCell(form.KotaiGrid, rows.at(0)->row(), 1));
        QCOMPARE(form.state(), MainForm::State::Rireki);
        const QString road = QStringLiteral("「登録実行」で農家と個体の行を書き直す");
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY2(messageTexts().at(0).contains(chart1234 + "（2 行目") && messageTexts().at(0).contains(road),
                 qPrintable(messageTexts().at(0)));
        newExaminationRefusedWith(form, road);
        QCOMPARE(TestFixture::readBytes(path), cut);
    }

    // "新規診察" on the history of a chart damaged before its end (a byte that does not read, a
    // line lost from the first of its three episodes or from the last one) or cut inside a visit
    // whose lines hold fees: the question names the damaged episode, what goes blank, the totals
    // as they become, the backup drive's copies and how to take one back. "OK" mends it: every
    // other episode stays byte for byte, every line that reads stays in its examination (none
    // moves into another's place), and the totals are those the editor computes over the lines
    // kept, which it shows when the episode opens.
    void damagedChartIsMendedByNewExamination_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("episode");   // the damaged one, from 0
        QTest::addColumn<QString>("blank"); // what the question names blank
        QTest::addColumn<QString>("fee");   // the fee computed anew; empty where it stays
        QTest::newRow("a byte that does not read") << "byte" << 1 << "空白にする行はありません" << "";
        QTest::newRow("a line lost from the first of three") << "first" << 0 << "[診察-1]の1行" << "9,230";
        QTest::newRow("a line lost from the last") << "last" << 2 << "[診察-1]の1行" << "3,150";
        QTest::newRow("cut inside a visit of the last") << "cut" << 2 << "[診察-2]の10行、[診察-3]〜[診察-20]" << "2,950";
    }
    void damagedChartIsMendedByNewExamination()
    {
        QFETCH(QString, kind);
        QFETCH(int, episode);
        QFETCH(QString, blank);
        QFETCH(QString, fee);
        TempDataRoot root;
        root.useSample();
        const QString path = root.file("H7/" + chart1234);
        const QByteArray sound = TestFixture::readBytes(path);
        const QStringList lines = TestFixture::readCp932(path);
        const auto bytesOf = [](const QStringList& part) { return Cp932::encode(part.join("\r\n") + "\r\n").value(); };
        // The damaged bytes, and the lines whose content the damage took.
        QByteArray bytes = sound;
        QList<int> lost;
        if (kind == "byte") {
            // In the second episode's first course line, after its tag and number.
            bytes.insert(bytesOf(lines.mid(0, 231)).size() + 10, '\x80');
        } else if (kind == "cut") {
            // The last episode's second visit cut in its course line.
            const int at = KarteScan::blockStart(2) + KarteBlock::sinsatuRow(1) + 1;
            bytes = bytesOf(lines.mid(0, at)) + Cp932::encode(lines.at(at)).value().left(20);
            for (int i = at; i < lines.size(); ++i)
                lost.append(i);
        } else {
            // The course line of the first visit, with the 往診 of 60 and 54 points.
            lost.append(KarteScan::blockStart(episode) + KarteBlock::sinsatuRow(0) + 1);
            QStringList left = lines;
            left.removeAt(lost.at(0));
            bytes = bytesOf(left);
        }
        TestFixture::writeBytes(path, bytes);
        MainForm form;
        showSampleHistory(form);
        ModalHost::setHandler([](QDialog&) { return 0; });   // no kind chosen: the chart mended alone
        cancelQuestions(false);
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(form.CmdGd(0)));
        QCOMPARE(MsgBox::log().size(), 2);
        const QString question = MsgBox::log().at(0).text;
        QVERIFY2(question.contains(QStringLiteral("壊れている病歴: %1 番目の病歴（病名「").arg(episode + 1))
                     && question.contains(blank) && question.contains("料金 " + fee + " 円") == !fee.isEmpty()
                     && !question.contains(" 0 件"),
                 qPrintable(question));
        // Before the mend: the drive's copies of the chart and how to take one back instead.
        QVERIFY2(question.contains("「BackUp」") && question.contains("「BackUp.nolvari-previous」")
                     && question.contains(QDir::toNativeSeparators(root.file("H7"))) && question.contains("キャンセル"),
                 qPrintable(question));
        const QStringList kept = QDir(root.file("H7")).entryList({chart1234 + ".nolvari-kept-*"});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(TestFixture::readBytes(root.file("H7/" + kept.at(0))), bytes);

        QVERIFY(KarteScan::read(path).ok());
        const QStringList mended = TestFixture::readCp932(path);
        QCOMPARE(mended.size(), lines.size());
        if (kind == "byte")
            QCOMPARE(TestFixture::readBytes(path), sound);
        for (int k = 0; k < 3; ++k)
            if (k != episode)
                QCOMPARE(mended.mid(KarteScan::blockStart(k), KarteBlock::LineCount),
                         lines.mid(KarteScan::blockStart(k), KarteBlock::LineCount));
        // Each part of the damaged episode (its name, its data lines, each visit) holds the lines
        // that held something and were not lost, in their order; the totals line is computed anew.
        const int first = KarteScan::blockStart(episode);
        const auto filled = [](const QString& line) { return !line.section('\'', 2).remove('\'').trimmed().isEmpty(); };
        const QList<int> starts{0, 1, 3};
        for (int part = 0; part < 2 + KarteBlock::SinsatuCount; ++part) {
            const int from = part < 2 ? starts.at(part) : KarteBlock::sinsatuRow(part - 2);
            const int to = part == 0 ? 1 : part == 1 ? 3 : from + KarteBlock::SinsatuLines;
            QStringList was;
            QStringList now;
            for (int r = from; r < to; ++r) {
                if (!lost.contains(first + r) && filled(lines.at(first + r)))
                    was.append(lines.at(first + r));
                if (filled(mended.at(first + r)))
                    now.append(mended.at(first + r));
            }
            QCOMPARE(now, was);
        }
        // A line lost inside an examination moves no value into a row of another kind: the
        // examination's date line and its findings (the picture entry) keep their rows.
        if (kind == "first" || kind == "last") {
            const int visit = first + KarteBlock::sinsatuRow(0);
            for (const int r : {0, 8})
                QCOMPARE(mended.at(visit + r), lines.at(visit + r));
        }
        const QString totals = mended.at(first + 3);
        if (fee.isEmpty())
            QCOMPARE(totals, lines.at(first + 3));
        else
            QCOMPARE(totals.split('\'').value(8), fee);

        // Opened, the episode shows the totals the chart holds, which the extraction lists.
        QString shown;
        ModalHost::setHandler([&shown](QDialog& dialog) {
            if (auto* editor = qobject_cast<NewInputForm*>(&dialog))
                shown = editor->model().Header.Ryoukin;
            return 0;
        });
        showAnimalHistory(form);
        QVERIFY(WindowMouse::clickCell(form.RirekiGrid, episode + 1, 1));
        ModalHost::setHandler({});
        QCOMPARE(shown, totals.split('\'').value(8));
    }

    // The sample chart with its empty line 13 written about 175,000 times over (4.5 MB), reached
    // with the mouse: the history names the damage and the episode the mend writes, and "新規診察"
    // with "OK" mends it, says so, and gives the chart back byte for byte.
    void chartOfManyCopiesOfALineIsNamedAndMended()
    {
        TempDataRoot root;
        root.useSample();
        const QString path = root.file("H7/" + chart1234);
        const QByteArray sound = TestFixture::readBytes(path);
        const qsizetype at = [&] {
            qsizetype from = 0;
            for (int i = 0; i < 12; ++i)
                from = sound.indexOf("\r\n", from) + 2;
            return from;
        }();
        const QByteArray line = sound.mid(at, sound.indexOf("\r\n", at) + 2 - at);
        QVERIFY(line.startsWith("Sinsatu'"));
        QByteArray bytes = sound;
        bytes.insert(at, line.repeated(175000));
        QVERIFY(bytes.size() > 4'000'000);
        TestFixture::writeBytes(path, bytes);
        MainForm form;
        QVERIFY(form.loadOk());
        pickWithTheMouse("東谷", "山本 一郎");
        QVERIFY(WindowMouse::click(form.CmdGd(6)));
        MsgBox::clearLog();
        showAnimalHistory(form);
        QCOMPARE(messageTexts().size(), 1);
        QVERIFY2(messageTexts().at(0).contains(chart1234 + "（") && messageTexts().at(0).contains("壊れている病歴: 1 番目の病歴")
                     && messageTexts().at(0).contains("「新規診察」"),
                 qPrintable(messageTexts().at(0)));
        QCOMPARE(TestFixture::readBytes(path), bytes);

        ModalHost::setHandler([](QDialog&) { return 0; });   // no kind chosen: the chart mended alone
        cancelQuestions(false);
        MsgBox::clearLog();
        QVERIFY(WindowMouse::click(form.CmdGd(0)));
        ModalHost::setHandler({});
        QCOMPARE(messageTexts().size(), 2);
        QVERIFY2(messageTexts().at(0).contains("1 番目の病歴（病名「第四胃変位」") && messageTexts().at(0).endsWith("直しますか？"),
                 qPrintable(messageTexts().at(0)));
        QVERIFY2(messageTexts().at(1).startsWith("カルテを直しました: " + chart1234), qPrintable(messageTexts().at(1)));
        QCOMPARE(TestFixture::readBytes(path), sound);
    }

    // The maintenance window's grid takes the click at its cells; its "OK" label lies uncovered.
    void lastCalvingGridTakesTheMouse()
    {
        LastBunbenForm form;
        QVERIFY(WindowMouse::clickCell(form.TourokuGrid, 2, 1));
        QCOMPARE(form.TourokuGrid->row(), 2);
        QCOMPARE(form.TourokuGrid->col(), 1);
        QVERIFY(WindowMouse::move(form.CmdGd));
        QVERIFY(form.CmdGd->hovered());
    }
};

NOLVARI_TEST(MainFormMouseTest)
#include "MainFormMouseTest.moc"
