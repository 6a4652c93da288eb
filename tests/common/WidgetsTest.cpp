#include "EntryTime.h"
#include "ImeTyping.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "TextFit.h"
#include "WindowKeyboard.h"
#include "WindowMouse.h"

#include "core/common/ClipboardText.h"
#include "core/common/RemovableDrives.h"
#include "core/common/SingleInstance.h"

#include "ui/common/CodeTx.h"
#include "ui/common/DialogLook.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/SyoriTyuRun.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {
// What a person types ahead of a program that lags (see wordTypedAheadOfALaggingProgram).
enum class Ahead {
    BackSpace, Escape, Click, PartClick, ErasedClick, EnterLetter, ErasedEnter, KeyWordEnter, ShownBackSpaceClick,
    ShownEscapeClick, AnsweredClick, AnsweredCommand
};
} // namespace

class WidgetsTest : public QObject
{
    Q_OBJECT

    // A window with a box and a label command under it.
    // ↓ in a box moves the focus to the box named for it.
    struct DownMoves : QObject
    {
        QHash<QObject*, QWidget*> next;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down || !next.contains(watched))
                return false;
            next.value(watched)->setFocus();
            return true;
        }
    };

    // The presses of mouse buttons a window took (a double click's second among them).
    struct WindowPresses : QObject
    {
        const QWindow* window = nullptr;
        int count = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            const auto type = event->type();
            if (watched == window && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick))
                ++count;
            return false;
        }
    };

    struct CommandWindow
    {
        QWidget window;
        QLineEdit* box = new QLineEdit(&window);
        LabelButtonArray commands;
        LabelButton* command = nullptr;

        explicit CommandWindow(const QString& caption)
        {
            window.resize(300, 100);
            box->setGeometry(10, 10, 200, 24);
            command = commands.add(caption, 1, &window);
            command->setGeometry(10, 50, 60, 20);
        }
    };

    // A window with a button that counts its clicks and a box that takes typing.
    struct GuardedWindow
    {
        QDialog dialog;
        QPushButton* button = new QPushButton(QStringLiteral("実行"), &dialog);
        QLineEdit* box = new QLineEdit(&dialog);
        int clicks = 0;

        GuardedWindow()
        {
            dialog.resize(300, 120);
            button->setGeometry(10, 10, 120, 30);
            box->setGeometry(10, 60, 120, 30);
            QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        }
    };

    // A list or a grid of 40 rows shown in window, on its 21st row with the focus (null when the
    // window does not show).
    static QAbstractItemView* onTwentiethRow(QWidget& window, bool grid)
    {
        window.resize(300, 300);
        QAbstractItemView* view = nullptr;
        if (grid) {
            auto* table = new FlexGrid(&window);
            table->setRows(40);
            table->setCols(2);
            view = table;
        } else {
            auto* list = new ListBox(&window);
            for (int i = 0; i < 40; ++i)
                list->addItem(QString::number(i));
            view = list;
        }
        view->setGeometry(10, 10, 200, 200);
        if (!WindowMouse::showWindow(&window))
            return nullptr;
        view->setCurrentIndex(view->model()->index(20, grid ? 1 : 0));
        view->setFocus();
        return view;
    }

private slots:
    void twipsToPixels()
    {
        QCOMPARE(TwipGeometry::px(9500), 633);
        QCOMPARE(TwipGeometry::px(15), 1);
        QCOMPARE(TwipGeometry::rect(105, 465, 9195, 4365), QRect(7, 31, 613, 291));
    }

    void gridCellsAndFixedRows()
    {
        FlexGrid grid;
        grid.setRows(4);
        grid.setCols(3);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        grid.setTextMatrix(0, 1, "名号");
        grid.setTextMatrix(2, 2, "x");
        grid.setTextMatrix(9, 9, "ignored");
        QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("名号"));
        QCOMPARE(grid.textMatrix(2, 2), QStringLiteral("x"));
        QCOMPARE(grid.textMatrix(3, 2), QString());
        QVERIFY(!(grid.item(0, 2)->flags() & Qt::ItemIsSelectable));
        grid.setColWidthTwips(1, 1150);
        QCOMPARE(grid.columnWidth(1), 77);
        grid.clearCells();
        QCOMPARE(grid.textMatrix(2, 2), QString());
        QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("名号"));
    }

    // A grid rebuilt narrower (a result table shown again) keeps the alignments of the columns
    // it lost and applies them when they come back; styling, colouring or aligning a cell outside
    // the grid leaves the grid as it is (and, under the sanitizers, allocates nothing unowned).
    void gridCellsOutsideTheGridAreLeftAlone()
    {
        FlexGrid grid;
        grid.setFixedRows(2);
        grid.setCols(6);
        grid.setRows(4);
        grid.setRows(0);
        grid.setCols(0);
        grid.setCols(2);
        grid.setRows(3);
        grid.setFixedAlignment(-1, FlexGrid::AlignCenter);
        grid.setColAlignment(5, FlexGrid::AlignRight);
        grid.setCellAlignment(-1, 0, FlexGrid::AlignRight);
        grid.setCellBackColor(0, -1, Qt::yellow);
        grid.setCellForeColor(3, 1, Qt::red);
        grid.setTopRow(5);
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.cols(), 2);
        QCOMPARE(grid.item(0, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        grid.setCols(6);
        QCOMPARE(grid.item(0, 5)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        grid.setTextMatrix(2, 5, "9");
        QCOMPARE(grid.item(2, 5)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    }

    // A table of columns gives the grid its column count, the headings in the row asked for (the
    // rows above it left to their captions), the widths and the cells' alignments, centred unless
    // the table says otherwise.
    void gridColumnsFromATable()
    {
        FlexGrid grid;
        grid.setCols(5);
        grid.setRows(3);
        grid.setFixedRows(2);
        grid.setTextMatrix(0, 1, "組合員");
        const QList<FlexGrid::Column> columns{{"", 450}, {"地区", 900}, {"名号", 2100, FlexGrid::AlignLeft}};
        grid.setColumns(columns, 1);
        QCOMPARE(grid.cols(), 3);
        QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("組合員"));
        QCOMPARE(grid.textMatrix(1, 1), QStringLiteral("地区"));
        QCOMPARE(grid.textMatrix(1, 2), QStringLiteral("名号"));
        QCOMPARE(grid.columnWidth(1), TwipGeometry::px(900));
        QCOMPARE(grid.columnWidth(2), TwipGeometry::px(2100));
        grid.setTextMatrix(2, 1, "1");
        grid.setTextMatrix(2, 2, "1");
        QCOMPARE(grid.item(2, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        QCOMPARE(grid.item(2, 2)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(FlexGrid::columnsWidth(columns), 3450);
    }

    void gridHeadingStaysInViewWhenScrolled()
    {
        FlexGrid grid;
        grid.setCols(3);
        grid.setRows(101);
        grid.setFixedRows(1);
        grid.setRowHeightTwips(0, 270);
        grid.setTextMatrix(0, 1, "名号");
        for (int r = 1; r <= 100; ++r)
            grid.setTextMatrix(r, 1, QString::number(r));
        grid.resize(300, 200);
        grid.show();
        QVERIFY(EntryTime::exposed(&grid));
        grid.setTopRow(50);
        QCOMPARE(grid.rowAt(0), 50);
        QTableView* heading = grid.findChild<QTableView*>();
        QVERIFY(heading && heading->isVisible());
        QCOMPARE(heading->height(), 18);
        QCOMPARE(heading->indexAt(QPoint(5, 5)).row(), 0);
        QCOMPARE(grid.rowHeightTwips(0), 270);
        QSignalSpy clicks(&grid, &FlexGrid::gridClick);
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, heading->visualRect(grid.model()->index(0, 1)).center());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first(), (QList<QVariant>{0, 1}));
        grid.setFixedRows(0);
        QVERIFY(!heading->isVisible());
        QVERIFY(!grid.isRowHidden(0));
    }

    void gridSortGenericAndClipText()
    {
        FlexGrid grid;
        grid.setRows(5);
        grid.setCols(2);
        const QStringList keys{"10", "b", "9", "a"};
        for (int r = 1; r <= 4; ++r) {
            grid.setTextMatrix(r, 0, keys.at(r - 1));
            grid.setTextMatrix(r, 1, QString::number(r));
        }
        grid.sortRows(1, 4, 0, 0, FlexGrid::SortGenericAscending);
        QCOMPARE(grid.clipText(1, 0, 4, 1), QStringLiteral("9\t3\r10\t1\ra\t4\rb\t2"));
        grid.sortRows(1, 4, 1, 1, FlexGrid::SortNumericAscending);
        QCOMPARE(grid.textMatrix(1, 0), QStringLiteral("10"));
    }

    void gridMergesEqualHeadings()
    {
        FlexGrid grid;
        grid.setRows(2);
        grid.setCols(4);
        for (const auto& [c, t] : {std::pair{0, "回"}, {1, "転帰"}, {2, "転帰"}, {3, "提出"}})
            grid.setTextMatrix(0, c, t);
        grid.mergeEqualCells(0);
        QCOMPARE(grid.columnSpan(0, 1), 2);
        QCOMPARE(grid.columnSpan(0, 0), 1);
    }

    // Labels sized to their text show it whole, the thickened strokes of a bold face above the
    // font's ascent too, and their text stays at the place given (sized again, it does not move).
    void labelsSizedToTheirTextShowItWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain label") << "label" << "保存番号（1～50）";
        QTest::newRow("bold heading") << "heading" << "薬価・診療費";
        QTest::newRow("bold heading with a tall kanji") << "heading" << "事故発生通知簿　印刷";
        QTest::newRow("bold command") << "command" << "[削除]";
        QTest::newRow("bold command, kanji above the ascent") << "command" << "複数行コピー";
        QTest::newRow("regular command") << "regular command" << "現症経過";
    }
    void labelsSizedToTheirTextShowItWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QWidget window;
        window.resize(300, 100);
        LabelButtonArray commands;
        const int left = 300;
        const int top = 450;
        QLabel* label = kind == "label"     ? DialogLook::label(text, &window, left, top)
                        : kind == "heading" ? DialogLook::titleLabel(text, &window, left, top)
                                            : DialogLook::command(&commands, text, 0, &window, left, top,
                                                                  kind == "command");
        window.show();
        QVERIFY2(TextFit::fits(label), qPrintable(TextFit::cut(label)));
        const QRect placed = label->geometry();
        QCOMPARE(label->x(), TwipGeometry::px(left));
        QCOMPARE(label->y() + label->contentsMargins().top(), TwipGeometry::px(top));
        QCOMPARE(label->y() < TwipGeometry::px(top), label->font().bold() && kind != "label");
        DialogLook::fitToText(label);
        QCOMPARE(label->geometry(), placed);
    }

    void labelButtonsHoverAndReset()
    {
        QWidget window;
        window.resize(300, 200);
        LabelButtonArray menu;
        LabelButton* first = menu.add("終了", 0, &window);
        LabelButton* second = menu.add("カルテ入力", 6, &window);
        menu.resetOn(&window);
        QList<int> clicks;
        connect(&menu, &LabelButtonArray::clicked, [&](int i) { clicks.append(i); });
        window.show();

        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(second, &enter);
        QVERIFY(second->hovered());
        QCOMPARE(second->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!first->hovered());
        QMouseEvent move(QEvent::MouseMove, QPointF(250, 150), QPointF(250, 150), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        QVERIFY(!second->hovered());
        QCOMPARE(second->palette().color(QPalette::WindowText), QColor(Qt::black));
        QTest::mouseClick(second, Qt::LeftButton);
        first->click();
        QCOMPARE(clicks, (QList<int>{6, 0}));
    }

    // The pointer moved as a person moves it, over a frame holding two labels and a grid that
    // resets them: the label under the pointer stays red while the pointer moves over it.
    void labelButtonHoverHoldsUnderTheMovingMouse()
    {
        QWidget window;
        window.resize(400, 300);
        auto* frame = new QFrame(&window);
        frame->setGeometry(10, 10, 380, 280);
        LabelButtonArray menu;
        LabelButton* first = menu.add("終了", 0, frame);
        LabelButton* second = menu.add("カルテ入力", 6, frame);
        first->setGeometry(20, 20, 120, 24);
        second->setGeometry(20, 50, 120, 24);
        auto* grid = new FlexGrid(frame);
        grid->setGeometry(20, 100, 300, 150);
        grid->setRows(5);
        menu.resetOn(frame);
        menu.resetOn(grid);
        QList<int> clicks;
        connect(&menu, &LabelButtonArray::clicked, [&](int i) { clicks.append(i); });
        const QColor red(255, 0, 0);
        auto color = [](LabelButton* b) { return b->palette().color(QPalette::WindowText); };

        QVERIFY(WindowMouse::move(second, {10, 12}));
        QVERIFY(WindowMouse::move(second, {60, 12}));
        QVERIFY(WindowMouse::move(second, {100, 8}));
        QCOMPARE(color(second), red);
        QVERIFY(WindowMouse::move(first));
        QCOMPARE(color(first), red);
        QCOMPARE(color(second), QColor(Qt::black));
        QVERIFY(WindowMouse::move(frame, {300, 30}));
        QCOMPARE(color(first), QColor(Qt::black));
        QVERIFY(WindowMouse::move(second));
        QVERIFY(WindowMouse::moveToCell(grid, 2, 1));
        QCOMPARE(color(second), QColor(Qt::black));
        QVERIFY(WindowMouse::move(second));
        QVERIFY(WindowMouse::moveToCell(grid, 0, 1));
        QCOMPARE(color(second), QColor(Qt::black));
        QVERIFY(WindowMouse::click(second));
        QVERIFY(WindowMouse::click(first));
        QCOMPARE(clicks, (QList<int>{6, 0}));
    }

    // A click at a place where one control covers another reaches the one on top only.
    // A command reads the boxes as they show: a press on a label (its mouse-down, its click) and
    // its click from code first commit the word the input method is converting.
    void labelCommandCommitsTheWordBeingConverted_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("mouse") << true;
        QTest::newRow("code") << false;
    }
    void labelCommandCommitsTheWordBeingConverted()
    {
        QFETCH(bool, mouse);
        CommandWindow w(QStringLiteral("登録"));
        QLineEdit* box = w.box;
        LabelButtonArray& commands = w.commands;
        LabelButton* touroku = w.command;
        QStringList read;
        connect(&commands, &LabelButtonArray::mouseDown, [&] { read.append(box->text()); });
        connect(&commands, &LabelButtonArray::clicked, [&] { read.append(box->text()); });
        ImeTyping ime;
        QVERIFY(WindowMouse::click(box));
        ImeTyping::commit(box, QStringLiteral("南"));
        ime.preedit(box, QStringLiteral("ごろう"));
        if (mouse)
            QVERIFY(WindowMouse::click(touroku));
        else
            touroku->click();
        QCOMPARE(read, QStringList(mouse ? 2 : 1, QStringLiteral("南ごろう")));
        QCOMPARE(box->text(), QStringLiteral("南ごろう"));
    }

    // The command opens a modal dialog, and the input method sends the word it was converting once
    // more as the focus moves to the dialog (fcitx5 does): the word lands once, in its box; a word
    // typed anew afterwards, the same word too, lands as typed.
    void wordBeingConvertedLandsOnceWhenTheCommandOpensADialog_data()
    {
        QTest::addColumn<bool>("copyToDialog");
        QTest::addColumn<bool>("typedAgain");
        QTest::newRow("late copy to the word's box") << false << false;
        QTest::newRow("late copy to the dialog's box") << true << false;
        QTest::newRow("late copy, then the word typed again") << false << true;
    }
    void wordBeingConvertedLandsOnceWhenTheCommandOpensADialog()
    {
        QFETCH(bool, copyToDialog);
        QFETCH(bool, typedAgain);
        CommandWindow w(QStringLiteral("日付"));
        QLineEdit* box = w.box;
        LabelButton* hiduke = w.command;
        QStringList read;
        QString dialogText;
        connect(&w.commands, &LabelButtonArray::clicked, [&] {
            read.append(box->text());
            QDialog dialog(&w.window);
            auto* dialogBox = new QLineEdit(&dialog);
            QTimer::singleShot(0, &dialog, [&] {
                QVERIFY(EntryTime::waitFor([&] { return QApplication::focusWidget() == dialogBox; }));
                ImeTyping::commit(copyToDialog ? static_cast<QWidget*>(dialogBox) : box, QStringLiteral("ごろう"));
                dialogText = dialogBox->text();
                dialog.accept();
            });
            dialog.exec();
        });
        ImeTyping ime;
        QVERIFY(WindowMouse::click(box));
        ImeTyping::commit(box, QStringLiteral("南"));
        ime.preedit(box, QStringLiteral("ごろう"));
        QVERIFY(WindowMouse::click(hiduke));
        if (typedAgain) {
            ime.preedit(box, QStringLiteral("ごろう"));
            ImeTyping::commit(box, QStringLiteral("ごろう"));
        }
        QCOMPARE(read, QStringList{QStringLiteral("南ごろう")});
        QCOMPARE(box->text(), typedAgain ? QStringLiteral("南ごろうごろう") : QStringLiteral("南ごろう"));
        QCOMPARE(dialogText, QString());
    }

    // Under ibus the word being converted comes once more, on the next turn of the event loop, into
    // whichever box has the focus then, after the program or Qt committed it. A click, on a command
    // that opens a dialog or into another box, lands the word once, in its box, under either input
    // method; the word typed afterwards (into the box clicked, or back into its own) lands as typed.
    // A word erased with BackSpace before the click lands nowhere, though ibus commits the last of
    // it at the change of focus.
    void wordBeingConvertedLandsInItsBoxOnce_data()
    {
        QTest::addColumn<ImeTyping::Method>("method");
        QTest::addColumn<bool>("otherBox");
        QTest::addColumn<bool>("erased");
        for (const auto& [method, name] : {std::pair{ImeTyping::Method::Fcitx5, "fcitx5"}, {ImeTyping::Method::Ibus, "ibus"}}) {
            for (const bool erased : {false, true}) {
                const char* word = erased ? "erased" : "converting";
                QTest::addRow("%s: %s, a command that opens a dialog", name, word) << method << false << erased;
                QTest::addRow("%s: %s, a click into another box", name, word) << method << true << erased;
            }
        }
    }
    void wordBeingConvertedLandsInItsBoxOnce()
    {
        QFETCH(ImeTyping::Method, method);
        QFETCH(bool, otherBox);
        QFETCH(bool, erased);
        CommandWindow w(QStringLiteral("日付"));
        QLineEdit* box = w.box;
        auto* other = new QLineEdit(&w.window);
        other->setGeometry(10, 76, 200, 20);
        QString dialogText;
        connect(&w.commands, &LabelButtonArray::clicked, [&] {
            QDialog dialog(&w.window);
            auto* dialogBox = new QLineEdit(&dialog);
            QTimer::singleShot(0, &dialog, [&] {
                QVERIFY(EntryTime::waitFor([&] { return QApplication::focusWidget() == dialogBox; }));
                QCoreApplication::processEvents();
                dialogText = dialogBox->text();
                dialog.accept();
            });
            dialog.exec();
        });
        ImeTyping ime(method);
        QVERIFY(WindowMouse::click(box));
        ImeTyping::commit(box, QStringLiteral("南"));
        ime.preedit(box, QStringLiteral("ごろう"));
        if (erased) {
            ime.preedit(box, QStringLiteral("ご"));
            ime.erase(box);
        }
        QVERIFY(WindowMouse::click(otherBox ? static_cast<QWidget*>(other) : w.command));
        QCoreApplication::processEvents();
        QLineEdit* typedInto = otherBox ? other : box;
        QVERIFY(WindowMouse::click(typedInto));
        ime.preedit(typedInto, QStringLiteral("ごろう"));
        ImeTyping::commit(typedInto, QStringLiteral("ごろう"));
        QCoreApplication::processEvents();
        const QString kept = erased ? QString() : QStringLiteral("ごろう");
        QCOMPARE(box->text(), QStringLiteral("南") + kept + (otherBox ? QString() : QStringLiteral("ごろう")));
        QCOMPARE(other->text(), otherBox ? QStringLiteral("ごろう") : QString());
        QCOMPARE(dialogText, QString());
    }

    // A program that lags reads every press first (the input method has them all at once), then
    // the input method's answers. A word the person erased (BackSpace, Escape) lands nowhere; a
    // word typed before a click into another box lands in its own box, once, never in the box
    // clicked (part of it shown before the click included), and one erased before the click
    // nowhere; the letter typed right after a line edit's
    // Enter, taken away by the reset Enter asks for (ibus commits it, fcitx5 forgets it), lands
    // after the box's word; a word erased before Enter nowhere, though ibus commits it at the reset.
    // A word typed with its Enter after a key that moves the focus on lands where the key put the
    // focus, though the input method commits it before it hands the key back.
    // Where the input method answers the keys typed before a click while the program handles the
    // click's press (it waits for them there), the click acts on the word as the person saw it: a
    // word shown and then erased lands nowhere, a word typed lands in its box, and the command
    // clicked acts on it.
    void wordTypedAheadOfALaggingProgram_data()
    {
        QTest::addColumn<ImeTyping::Method>("method");
        QTest::addColumn<int>("ahead");
        QTest::addColumn<QString>("inBox");
        QTest::addColumn<QString>("inOther");
        const std::tuple<Ahead, const char*, const char*> rows[] = {
            {Ahead::BackSpace, "くすり, BackSpace ×3", "南"},
            {Ahead::Escape, "くすり, Escape", "南"},
            {Ahead::Click, "くすり, a click into another box", "南くすり"},
            {Ahead::PartClick, "くすり, a click into another box as its first letter shows", "南くすり"},
            {Ahead::ErasedClick, "くすり, BackSpace ×3, a click into another box", "南"},
            {Ahead::EnterLetter, "Enter with the next letter", "南ｘ"},
            {Ahead::ErasedEnter, "ご erased, then Enter", "南"},
            {Ahead::KeyWordEnter, "Tab, then くすり and its Enter", "南"},
            {Ahead::ShownBackSpaceClick, "くすり shown, BackSpace ×3 and a click into another box, answered at the click", "南"},
            {Ahead::ShownEscapeClick, "くすり shown, Escape and a click into another box, answered at the click", "南"},
            {Ahead::AnsweredClick, "くすり and a click into another box, answered at the click", "南くすり"},
            {Ahead::AnsweredCommand, "くすり and a click on a command, answered at the click", "南くすり"}};
        for (const auto& [method, name] : {std::pair{ImeTyping::Method::Fcitx5, "fcitx5"}, {ImeTyping::Method::Ibus, "ibus"}}) {
            for (const auto& [ahead, road, inBox] : rows)
                QTest::addRow("%s: %s", name, road) << method << int(ahead) << QString::fromUtf8(inBox)
                                                    << (ahead == Ahead::KeyWordEnter ? QStringLiteral("くすり") : QString());
        }
    }
    void wordTypedAheadOfALaggingProgram()
    {
        QFETCH(ImeTyping::Method, method);
        QFETCH(int, ahead);
        QFETCH(QString, inBox);
        QFETCH(QString, inOther);
        CommandWindow w(QStringLiteral("日付"));
        auto* other = new QLineEdit(&w.window);
        other->setGeometry(10, 76, 200, 20);
        int entered = 0;
        connect(w.box, &QLineEdit::returnPressed, [&] { ++entered; });
        QString commandSaw;
        connect(&w.commands, &LabelButtonArray::clicked, [&] { commandSaw = w.box->text(); });
        ImeTyping ime(method);
        QVERIFY(WindowMouse::click(w.box));
        ImeTyping::commit(w.box, QStringLiteral("南"));
        const auto road = Ahead(ahead);
        const QStringList growing{QStringLiteral("く"), QStringLiteral("くす"), QStringLiteral("くすり")};
        const QStringList shrinking{QStringLiteral("くす"), QStringLiteral("く")};
        QLineEdit* focus = w.box;
        switch (road) {
        case Ahead::BackSpace:
        case Ahead::Escape:
        case Ahead::Click:
        case Ahead::PartClick:
        case Ahead::ErasedClick: {
            for (int i = 0; i < 6; ++i) {
                ime.pressed(Qt::Key_K);
                if (road == Ahead::PartClick && i == 1)
                    ime.preedit(w.box, growing.first());
            }
            const bool backSpace = road == Ahead::BackSpace || road == Ahead::ErasedClick;
            for (int i = 0; i < (backSpace ? 3 : 1) && road != Ahead::Click && road != Ahead::PartClick; ++i)
                ime.pressed(backSpace ? Qt::Key_Backspace : Qt::Key_Escape);
            if (road == Ahead::Click || road == Ahead::PartClick || road == Ahead::ErasedClick) {
                ime.clicked();
                QVERIFY(WindowMouse::click(other));
                focus = other;
            }
            // The input method's answers reach the box that has the focus now.
            for (const QString& word : growing.mid(road == Ahead::PartClick ? 1 : 0))
                ime.preedit(focus, word);
            if (backSpace) {
                for (const QString& word : shrinking)
                    ime.preedit(focus, word);
            }
            if (road == Ahead::Click || road == Ahead::PartClick)
                ime.reset(focus);
            else
                ime.withdraw(focus);
            break;
        }
        case Ahead::EnterLetter:
            ime.pressed(Qt::Key_Return);
            ime.pressed(Qt::Key_X);
            ime.keyActs(w.box, Qt::Key_Return);
            ime.preedit(w.box, QStringLiteral("ｘ"));
            ime.reset(w.box);
            break;
        case Ahead::ErasedEnter:
            ime.preedit(w.box, QStringLiteral("ご"));
            ime.erase(w.box);
            QTest::keyClick(w.window.windowHandle(), Qt::Key_Return);
            ime.reset(w.box);
            break;
        case Ahead::KeyWordEnter:
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_K, Qt::Key_K, Qt::Key_K, Qt::Key_Return})
                ime.pressed(key);
            for (const QString& word : growing)
                ime.preedit(w.box, word);
            ImeTyping::commit(w.box, growing.last());
            ime.keyActs(w.box, Qt::Key_Tab);
            focus = other;
            break;
        case Ahead::ShownBackSpaceClick:
        case Ahead::ShownEscapeClick: {
            for (const QString& word : growing)
                ime.letter(w.box, word);
            const bool backSpace = road == Ahead::ShownBackSpaceClick;
            for (int i = 0; i < (backSpace ? 3 : 1); ++i)
                ime.pressed(backSpace ? Qt::Key_Backspace : Qt::Key_Escape);
            ime.clicked();
            ime.answersAtClick([&] {
                for (const QString& word : backSpace ? shrinking : QStringList())
                    ime.preedit(w.box, word);
                ime.withdraw(w.box);
            });
            QVERIFY(WindowMouse::click(other));
            focus = other;
            break;
        }
        case Ahead::AnsweredClick:
        case Ahead::AnsweredCommand:
            for (int i = 0; i < 6; ++i)
                ime.pressed(Qt::Key_K);
            ime.clicked();
            ime.answersAtClick([&] {
                for (const QString& word : growing)
                    ime.preedit(w.box, word);
            });
            QVERIFY(WindowMouse::click(road == Ahead::AnsweredClick ? static_cast<QWidget*>(other) : w.command));
            focus = road == Ahead::AnsweredClick ? other : w.box;
            break;
        }
        QCoreApplication::processEvents();
        // A later change of focus: ibus commits the word it kept, which lands nowhere.
        QVERIFY(WindowMouse::click(focus == other ? w.box : other));
        QCoreApplication::processEvents();
        QCOMPARE(w.box->text(), inBox);
        QCOMPARE(other->text(), inOther);
        QCOMPARE(entered, road == Ahead::EnterLetter || road == Ahead::ErasedEnter ? 1 : 0);
        QCOMPARE(commandSaw, road == Ahead::AnsweredCommand ? inBox : QString());
    }

    // Keys that move on typed ahead with words after them, all read at once by a program that lags
    // (fcitx5 answers the letters after a key before it hands the key back): each word lands in the
    // box it was typed in, and a digit typed after the last key in the box that key moved to, a box
    // that takes no input method's words. Enter moves from the first box to the second and from the
    // second to the third; so does ↓. The same for a word, a click into another box and the next
    // word: the click reaches the program as it reads the keys, and acts once the input method has
    // answered the keys before it. A click that comes while keys are kept back acts after them, and
    // the keys after it after it: each key and click acts once, in the order pressed. A key kept
    // back acts with the modifiers it was pressed with (Shift+letters, Ctrl+BackSpace, Shift+Tab).
    // A key that moves on sent again into a box that takes no input method's words acts as it is
    // read, and the keys after it follow. Ctrl+A typed after a click or Enter Enter selects the box's
    // old text, which the word typed after it replaces (fcitx5 hands Ctrl+A back after the word). The X server hands each click over twice, as the device's
    // XInput event and the master pointer's, and Qt acts on one: the window takes one press for
    // each click, kept back or not. A word typed at once after a click from the box without the
    // input method into one that takes its words is converted in the box clicked.
    void keysThatMoveOnTypedAhead_data()
    {
        QTest::addColumn<ImeTyping::Method>("method");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("focus");
        // The keys: a word's letters (its romaji, then what it shows), ⏎ for Enter, ↓, ⇥ for Tab, ⌫
        // for BackSpace, @ and a box's number for a click into it; ⇧ before a key or letters holds
        // Shift, ^ holds Ctrl.
        const std::tuple<const char*, int, const char*, const char*, int> rows[] = {
            {"ko Enter Enter kuro Enter Enter 5", 0, "ko:こ ⏎ ⏎ kuro:くろ ⏎ ⏎ 5:５", "こ|くろ|5", 2},
            {"kusuri Enter Enter 2, from the second box", 1, "kusuri:くすり ⏎ ⏎ 2:２", "|くすり|2", 2},
            {"kusuri Enter ↓ kuro Enter ↓", 0, "kusuri:くすり ⏎ ↓ kuro:くろ ⏎ ↓", "くすり|くろ|", 2},
            {"kusuri, a click into the second box, kuro Enter", 0, "kusuri:くすり @1 kuro:くろ ⏎", "くすり|くろ|", 1},
            {"ko Enter Enter kuro Enter, a click into the third box, 5", 0, "ko:こ ⏎ ⏎ kuro:くろ ⏎ @2 5:５", "こ|くろ|5", 2},
            {"kusuri Enter Enter, a click back into the first box, kuro Enter", 0, "kusuri:くすり ⏎ ⏎ @0 kuro:くろ ⏎",
             "くすりくろ||", 0},
            {"ko Enter Enter kuro Enter Enter, Shift+ab", 0, "ko:こ ⏎ ⏎ kuro:くろ ⏎ ⏎ ⇧ab", "こ|くろ|AB", 2},
            {"ko Enter Enter kuro Enter Enter 12 Ctrl+BackSpace 5", 0, "ko:こ ⏎ ⏎ kuro:くろ ⏎ ⏎ 12:１２ ^⌫ 5:５", "こ|くろ|5", 2},
            {"ko Enter Enter kuro Enter, Shift+Tab, ku Enter", 0, "ko:こ ⏎ ⏎ kuro:くろ ⏎ ⇧⇥ ku:く ⏎", "く|くろ|", 0},
            {"ko Enter Enter kuro Enter Enter 5, Tab from the third box, ku Enter", 0, "ko:こ ⏎ ⏎ kuro:くろ ⏎ ⏎ 5:５ ⇥ ku:く ⏎",
             "く|くろ|5", 0},
            {"5 in the third box, a click into the first box, sakura Enter", 2, "5:５ @0 sakura:さくら ⏎", "さくら||5", 0},
            {"5 in the third box, a click into the second box, kuro Enter Enter 6", 2, "5:５ @1 kuro:くろ ⏎ ⏎ 6:６", "|くろ|56", 2},
            {"kuro Enter Enter 6019, from the second box", 1, "kuro:くろ ⏎ ⏎ 6019:６０１９", "|くろ|6019", 2},
            {"ko Enter Enter, a click back into the first box, Ctrl+A sakura Enter", 0, "ko:こ ⏎ ⏎ @0 ^a sakura:さくら ⏎",
             "さくら||", 0},
            {"ko Enter Enter kuro Enter, a click back into the first box, Ctrl+A sakura Enter Enter Ctrl+A ku Enter", 0,
             "ko:こ ⏎ ⏎ kuro:くろ ⏎ @0 ^a sakura:さくら ⏎ ⏎ ^a ku:く ⏎", "さくら|く|", 1}};
        for (const auto& [method, name] : {std::pair{ImeTyping::Method::Fcitx5, "fcitx5"}, {ImeTyping::Method::Ibus, "ibus"}}) {
            for (const auto& [road, start, keys, boxes, focus] : rows)
                QTest::addRow("%s: %s", name, road) << method << start << QString::fromUtf8(keys)
                                                    << QString::fromUtf8(boxes).split(QLatin1Char('|')) << focus;
        }
    }
    void keysThatMoveOnTypedAhead()
    {
        QFETCH(ImeTyping::Method, method);
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(QStringList, boxes);
        QFETCH(int, focus);
        QWidget window;
        window.resize(300, 120);
        QList<QLineEdit*> box;
        for (int i = 0; i < 3; ++i) {
            box << new QLineEdit(&window);
            box.last()->setGeometry(10, 10 + 30 * i, 200, 24);
        }
        // The third box takes digits as typed, the input method off, as a code box of the program.
        CodeTx::inputMethodOff(box.last());
        DownMoves down;
        for (int i = 0; i < 2; ++i) {
            connect(box.at(i), &QLineEdit::returnPressed, box.at(i + 1), [next = box.at(i + 1)] { next->setFocus(); });
            down.next[box.at(i)] = box.at(i + 1);
            box.at(i)->installEventFilter(&down);
        }
        ImeTyping ime(method);
        QVERIFY(WindowMouse::click(box.at(start)));
        WindowPresses presses;
        presses.window = window.windowHandle();
        qApp->installEventFilter(&presses);
        QList<ImeTyping::Typed> typed;
        const QHash<QString, Qt::Key> named{{QStringLiteral("⏎"), Qt::Key_Return},
                                            {QStringLiteral("↓"), Qt::Key_Down},
                                            {QStringLiteral("⇥"), Qt::Key_Tab},
                                            {QStringLiteral("⌫"), Qt::Key_Backspace}};
        for (QString key : keys.split(QLatin1Char(' '))) {
            if (key.startsWith(QLatin1Char('@'))) {
                typed << ImeTyping::Typed{Qt::Key_unknown, {}, {}, box.at(key.mid(1).toInt())};
                continue;
            }
            Qt::KeyboardModifiers modifiers;
            for (const auto& [mark, modifier] : {std::pair{QStringLiteral("⇧"), Qt::ShiftModifier}, {QStringLiteral("^"), Qt::ControlModifier}}) {
                if (key.startsWith(mark)) {
                    modifiers |= modifier;
                    key = key.mid(mark.size());
                }
            }
            if (named.contains(key)) {
                typed << ImeTyping::Typed{named.value(key), {}, modifiers};
                continue;
            }
            // Each letter shows the romaji typed so far, the last the word; a digit shows itself.
            const QString romaji = key.section(QLatin1Char(':'), 0, 0);
            for (qsizetype i = 1; i <= romaji.size(); ++i) {
                const QChar letter = romaji.at(i - 1);
                const auto code = letter.isDigit() ? Qt::Key(Qt::Key_0 + letter.digitValue()) : Qt::Key(Qt::Key_A + letter.toLatin1() - 'a');
                typed << ImeTyping::Typed{code, i < romaji.size() ? romaji.left(i) : key.section(QLatin1Char(':'), 1), modifiers};
            }
        }
        // Every key and click handed over; the program reads a click not kept back once it has them.
        ime.typeAhead(typed);
        QVERIFY(EntryTime::waitFor([&] { return ime.answeredAll(); }));
        QCoreApplication::processEvents();
        QCOMPARE(QStringList({box.at(0)->text(), box.at(1)->text(), box.at(2)->text()}), boxes);
        QCOMPARE(ime.shownIn(QApplication::focusWidget()), QString());
        QVERIFY(box.at(focus)->hasFocus());
        QCOMPARE(presses.count, int(keys.count(QLatin1Char('@'))));
    }

    // A word typed ahead of a program that lags, then the window manager's close request (Alt+F4):
    // the program reads the letters and the request at once, and the input method answers the
    // letters while the close waits for it. The window closes with the whole word in its box, never
    // a part of it nor none. The Alt of Alt+F4 reaches the program as a key the input method hands
    // back after its answers (pressed before they showed), and hides the word while it acts.
    void closeRequestAfterAWord_data()
    {
        QTest::addColumn<ImeTyping::Method>("method");
        QTest::addColumn<bool>("altHandedBack");
        for (const auto& [method, name] : {std::pair{ImeTyping::Method::Fcitx5, "fcitx5"}, {ImeTyping::Method::Ibus, "ibus"}}) {
            QTest::addRow("%s: letters answered", name) << method << false;
            QTest::addRow("%s: letters answered, Alt handed back", name) << method << true;
        }
    }
    void closeRequestAfterAWord()
    {
        QFETCH(ImeTyping::Method, method);
        QFETCH(bool, altHandedBack);
        QWidget window;
        window.resize(300, 80);
        auto* box = new QLineEdit(&window);
        box->setGeometry(10, 10, 200, 24);
        ImeTyping ime(method);
        QVERIFY(WindowMouse::click(box));
        const QStringList growing{QStringLiteral("ｙ"), QStringLiteral("や"), QStringLiteral("やｍ"), QStringLiteral("やま")};
        for (int i = 0; i < int(growing.size()); ++i)
            ime.pressed(Qt::Key_K);
        if (altHandedBack)
            ime.pressed(Qt::Key_Alt);
        QTimer::singleShot(0, box, [&] {
            for (const QString& word : growing)
                ime.preedit(box, word);
            if (altHandedBack)
                ime.keyActs(box, Qt::Key_Alt);
        });
        // The window's own close command sees what its box holds.
        QString atClose;
        bool closed = false;
        TojiruCmd::set(&window, [&] {
            atClose = box->text();
            closed = true;
        });
        // The close as the window system hands it to the window at a window manager's request.
        QCloseEvent request;
        QSpontaneKeyEvent::setSpontaneous(&request);
        QCoreApplication::instance()->notify(&window, &request);
        QVERIFY(EntryTime::waitFor([&] { return closed; }));
        QCOMPARE(atClose, growing.last());
        QVERIFY(EntryTime::waitFor([&] { return ime.shownIn(box).isEmpty() && box->text() == growing.last(); }));
        QCoreApplication::processEvents();
        QCOMPARE(box->text(), growing.last());
    }

    // A box's own Enter opens a message; the Enter that closes it is held on, its repeats and its
    // release reaching the window behind once the message has gone: the press that opened the
    // message, going on to the box's parents after it closed, is no new press there, and the
    // repeats open no message again.
    void enterHeldOverAMessageTheBoxOpened()
    {
        CommandWindow w(QStringLiteral("検索"));
        int opened = 0;
        bool closedByEnter = true;
        MsgBox::setResponder([&](const MsgBox::Call& call) {
            ++opened;
            QTimer::singleShot(0, [&] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box)
                    return;
                WindowKeyboard::press(box, Qt::Key_Return);
                closedByEnter = closedByEnter && !box->isVisible();
                if (box->isVisible())
                    box->close();
            });
            return MsgBox::showWindow(call);
        });
        connect(w.box, &QLineEdit::returnPressed, [] { MsgBox::show(QStringLiteral("この耳標番号は登録されていません。")); });
        QVERIFY(WindowMouse::showWindow(&w.window));
        QVERIFY(WindowMouse::click(w.box));
        WindowKeyboard::press(w.box, Qt::Key_Return);
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window, EntryTime::remaining()));
        WindowKeyboard::repeat(w.box, Qt::Key_Return, 6);
        WindowKeyboard::release(w.box, Qt::Key_Return);
        MsgBox::setResponder([](const MsgBox::Call& call) { return MsgBox::defaultAnswer(call.buttons); });
        QVERIFY(closedByEnter);
        QCOMPARE(opened, 1);
        QVERIFY(w.box->hasFocus());
    }

    // Enter last pressed in a window since closed; then Enter Enter typed quickly in a box where the
    // input method takes the first press (its word committed) and hands the program the release:
    // that release and the second press carry one time, so Qt marks them a repeat. The second
    // Enter is a press of its own and acts in the box; a held Enter's repeats still act once each.
    void enterAfterAPressTheInputMethodTook()
    {
        {
            QWidget gone;
            gone.resize(200, 60);
            auto* goneBox = new QLineEdit(&gone);
            QVERIFY(WindowMouse::showWindow(&gone));
            QVERIFY(WindowMouse::click(goneBox));
            WindowKeyboard::press(goneBox, Qt::Key_Return);
            WindowKeyboard::release(goneBox, Qt::Key_Return);
        }
        CommandWindow w(QStringLiteral("登録"));
        int entered = 0;
        connect(w.box, &QLineEdit::returnPressed, [&] { ++entered; });
        QVERIFY(WindowMouse::showWindow(&w.window));
        QVERIFY(WindowMouse::click(w.box));
        // The first press is the input method's: only its release and the next press arrive.
        WindowKeyboard::repeat(w.box, Qt::Key_Return, 1);
        WindowKeyboard::release(w.box, Qt::Key_Return);
        QCOMPARE(entered, 1);
        WindowKeyboard::held(w.box, Qt::Key_Return, 3);
        QCOMPARE(entered, 5);
    }

    // A list or a grid in which the input method converts a word (typed while it has the focus):
    // ↑ ↓ and the page keys that the input method passes on while it shows the word move no
    // highlight; once the word is committed they move it.
    void keyPassedOnInConversionMovesNoRow_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("key");
        const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_Down, "↓"}, {Qt::Key_Up, "↑"}, {Qt::Key_PageDown, "PageDown"}, {Qt::Key_PageUp, "PageUp"}};
        for (const bool grid : {false, true}) {
            for (const auto& [key, name] : keys)
                QTest::addRow("%s, %s", grid ? "grid" : "list", name) << grid << int(key);
        }
    }
    void keyPassedOnInConversionMovesNoRow()
    {
        QFETCH(bool, grid);
        QFETCH(int, key);
        QWidget window;
        QAbstractItemView* view = onTwentiethRow(window, grid);
        QVERIFY(view && view->hasFocus());
        ImeTyping ime;
        ime.preedit(view, QStringLiteral("くすり"));
        QTest::keyClick(window.windowHandle(), Qt::Key(key));
        QCOMPARE(view->currentIndex().row(), 20);
        ImeTyping::commit(view, QStringLiteral("くすり"));
        QTest::keyClick(window.windowHandle(), Qt::Key(key));
        QVERIFY(view->currentIndex().row() != 20);
    }

    // fcitx5 hands a key it passes on back to the window later than the word of a letter pressed
    // after it, and without the press's time, at times without its key code either (ibus keeps
    // both): ↓ that the window system handed over before the word's first letter moves the
    // highlight though the word shows when it arrives; one handed over after the word showed is
    // the input method's and moves nothing.
    void keyPressedBeforeTheWordMovesItsRow_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<bool>("coded");
        QTest::addColumn<bool>("before");
        const std::tuple<bool, bool, const char*> ways[] = {
            {true, true, "with its time"}, {false, true, "without a time"}, {false, false, "without a time or a code"}};
        for (const bool grid : {false, true}) {
            for (const auto& [timed, coded, way] : ways) {
                for (const bool before : {true, false})
                    QTest::addRow("%s, ↓ %s, pressed %s the word", grid ? "grid" : "list", way, before ? "before" : "after")
                        << grid << timed << coded << before;
            }
        }
    }
    void keyPressedBeforeTheWordMovesItsRow()
    {
        QFETCH(bool, grid);
        QFETCH(bool, timed);
        QFETCH(bool, coded);
        QFETCH(bool, before);
        QWidget window;
        QAbstractItemView* view = onTwentiethRow(window, grid);
        QVERIFY(view && view->hasFocus());
        ImeTyping ime;
        ime.keyHandedBackLate(view, Qt::Key_Down, QStringLiteral("ｋ"), before ? ImeTyping::KeyOrder::Before : ImeTyping::KeyOrder::After,
                              timed, coded);
        QCOMPARE(view->currentIndex().row() != 20, before);
        ImeTyping::commit(view, QStringLiteral("ｋ"));
    }

    // A key pressed before the word began that moves the focus to another box (Tab): fcitx5
    // commits its word into the box it leaves, yet the word was typed after the key: it lands in
    // the box the key moved to.
    void keyPressedBeforeTheWordTakesItToTheNextBox()
    {
        CommandWindow w(QStringLiteral("日付"));
        auto* other = new QLineEdit(&w.window);
        other->setGeometry(10, 76, 200, 20);
        QVERIFY(WindowMouse::click(w.box));
        ImeTyping::commit(w.box, QStringLiteral("南"));
        ImeTyping ime;
        ime.keyHandedBackLate(w.box, Qt::Key_Tab, QStringLiteral("ｋ"), ImeTyping::KeyOrder::Before, true);
        QCoreApplication::processEvents();
        QVERIFY(other->hasFocus());
        QCOMPARE(w.box->text(), QStringLiteral("南"));
        QCOMPARE(other->text(), QStringLiteral("ｋ"));
    }

    void windowClickMissesACoveredControl()
    {
        QWidget window;
        window.resize(300, 100);
        LabelButtonArray buttons;
        LabelButton* under = buttons.add("OK", 1, &window);
        under->setGeometry(10, 10, 100, 24);
        auto* cover = new QFrame(&window);
        cover->setGeometry(60, 0, 100, 50);
        QSignalSpy clicks(&buttons, &LabelButtonArray::clicked);
        QVERIFY(WindowMouse::click(under, {20, 12}));
        QVERIFY(!WindowMouse::click(under, {80, 12}));
        QCOMPARE(clicks.size(), 1);
    }

    void gridCellsAreClickedWhereTheyShow()
    {
        QWidget window;
        window.resize(400, 300);
        auto* grid = new FlexGrid(&window);
        grid->setGeometry(10, 10, 380, 280);
        grid->setRows(40);
        grid->setCols(4);
        grid->setRowHeightTwips(0, 400);
        QSignalSpy clicks(grid, &FlexGrid::gridClick);
        QVERIFY(WindowMouse::clickCell(grid, 0, 2));
        QVERIFY(WindowMouse::clickCell(grid, 3, 1));
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks.at(0), (QVariantList{0, 2}));
        QCOMPARE(clicks.at(1), (QVariantList{3, 1}));
        QCOMPARE(grid->row(), 3);
    }

    void secondInstanceIsRefused()
    {
        TempDataRoot root;
        SingleInstance first(SingleInstance::defaultLockPath());
        SingleInstance second(SingleInstance::defaultLockPath());
        QVERIFY(first.tryLock());
        QVERIFY(!second.tryLock());
    }

    void removableDrivesCanBeNamed()
    {
        TempDataRoot root;
        RemovableDrives::setOverride({root.path() + "/usb"});
        const auto drives = RemovableDrives::list();
        QCOMPARE(drives.size(), 1);
        QCOMPARE(drives.first().rootPath, root.path() + "/usb");
        RemovableDrives::clearOverride();
    }

    void clipboardTakesText()
    {
        QVERIFY(ClipboardText::set("a\tb\rc\td"));
        QCOMPARE(ClipboardText::get(), QStringLiteral("a\tb\rc\td"));
    }

    // A running window (SyoriTyuGuard) takes no input while the window system runs; other
    // windows do, and the window takes input again once its last guard has ended.
    void runningWindowTakesNoInput()
    {
        GuardedWindow running;
        GuardedWindow other;
        QVERIFY(WindowMouse::showWindow(&running.dialog));
        QVERIFY(WindowMouse::showWindow(&other.dialog));
        {
            const SyoriTyuGuard guard(running.button);
            QVERIFY(SyoriTyuGuard::running(&running.dialog));
            QVERIFY(SyoriTyuGuard::running(running.box));
            QVERIFY(!SyoriTyuGuard::running(&other.dialog));
            // The click is aimed at the button as it shows, and dropped.
            QVERIFY(WindowMouse::click(running.button));
            QCOMPARE(running.clicks, 0);
            running.box->setFocus();
            QTest::keyClicks(running.box, QStringLiteral("12"));
            QCOMPARE(running.box->text(), QString());
            QTest::keyClick(&running.dialog, Qt::Key_Escape);
            WindowMouse::closeWindow(&running.dialog);
            QVERIFY(running.dialog.isVisible());
            // Another window takes its clicks.
            QVERIFY(WindowMouse::click(other.button));
            QCOMPARE(other.clicks, 1);
        }
        QVERIFY(!SyoriTyuGuard::running(&running.dialog));
        QVERIFY(WindowMouse::click(running.button));
        QCOMPARE(running.clicks, 1);
        QTest::keyClicks(running.box, QStringLiteral("12"));
        QCOMPARE(running.box->text(), QStringLiteral("12"));
        QTest::keyClick(&running.dialog, Qt::Key_Escape);
        QVERIFY(!running.dialog.isVisible());
    }

    // A run inside a run (a print from a scanning window) leaves the window guarded until the
    // outer one ends.
    void guardsNest()
    {
        GuardedWindow running;
        QVERIFY(WindowMouse::showWindow(&running.dialog));
        {
            const SyoriTyuGuard outer(&running.dialog);
            {
                const SyoriTyuGuard inner(running.button);
            }
            QVERIFY(SyoriTyuGuard::running(&running.dialog));
            QVERIFY(WindowMouse::click(running.button));
            QCOMPARE(running.clicks, 0);
        }
        QVERIFY(!SyoriTyuGuard::running(&running.dialog));
        QVERIFY(WindowMouse::click(running.button));
        QCOMPARE(running.clicks, 1);
    }

    // A run turns the window's commands and the controls it names off, shows its status panel
    // above the control the panel lies on, and at its end gives everything back; the window is
    // guarded meanwhile.
    void runTurnsCommandsOff()
    {
        GuardedWindow window;
        LabelButtonArray commands;
        commands.add(QStringLiteral("集計開始"), 1, &window.dialog);
        commands.add(QStringLiteral("印刷"), 3, &window.dialog);
        auto* panel = new QFrame(&window.dialog);
        panel->hide();
        auto* list = new QLineEdit(&window.dialog);  // created after the panel: above it
        QVERIFY(WindowMouse::showWindow(&window.dialog));
        {
            const SyoriTyuRun run(&window.dialog,
                                  {.commands = {&commands}, .disabled = {window.button}, .readOnly = {window.box},
                                   .status = panel});
            QVERIFY(SyoriTyuGuard::running(&window.dialog));
            QVERIFY(!commands.at(1)->isEnabled());
            QVERIFY(!commands.at(3)->isEnabled());
            QVERIFY(!window.button->isEnabled());
            QVERIFY(window.box->isReadOnly());
            QVERIFY(list->isEnabled());
            QVERIFY(panel->isVisible());
            QCOMPARE(window.dialog.children().last(), panel);
        }
        QVERIFY(!SyoriTyuGuard::running(&window.dialog));
        QVERIFY(commands.at(1)->isEnabled());
        QVERIFY(commands.at(3)->isEnabled());
        QVERIFY(window.button->isEnabled());
        QVERIFY(!window.box->isReadOnly());
        QVERIFY(panel->isHidden());
        QVERIFY(WindowMouse::click(window.button));
        QCOMPARE(window.clicks, 1);
    }

    // The window repaints under the guard: a text set before repaint() is drawn.
    void repaintDrawsTheWindow()
    {
        GuardedWindow running;
        QVERIFY(WindowMouse::showWindow(&running.dialog));
        running.button->setText(QStringLiteral("処理中"));
        int painted = 0;
        struct PaintCount : QObject
        {
            int* count;
            explicit PaintCount(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    ++*count;
                return false;
            }
        } counter(&painted);
        running.button->installEventFilter(&counter);
        SyoriTyuGuard::repaint(&running.dialog);
        QVERIFY(painted > 0);
        QVERIFY(!SyoriTyuGuard::running(&running.dialog));
    }
};

NOLVARI_TEST(WidgetsTest)
#include "WidgetsTest.moc"
