#include "FitWindows.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowFit.h"
#include "WindowMouse.h"

#include "core/common/RemovableDrives.h"
#include "core/common/SharedState.h"

#include "ui/chart/NewInputForm.h"
#include "ui/chart/SinsatuWaku.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/ScreenFit.h"

#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The checks below run in a test program of their own whose screen is the one to check
// (LaptopScreenTest starts it), each on its part of the windows: "<part>/<parts>".
constexpr const char* ScreenChild = "NOLVARI_SCREEN_CHILD";

QRect globalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint()), w->size());
}

// The part of a control that its window shows, on the screen: its rectangle inside every parent.
QRect shownPart(const QWidget* control)
{
    QRect r = globalRect(control);
    for (const QWidget* w = control; !w->isWindow(); w = w->parentWidget())
        r &= globalRect(w->parentWidget());
    return r;
}

// The part of a control that the layout shows (inside every parent below the page), in the
// page's coordinates.
QRect laidOutPart(const QWidget* control, const QWidget* page)
{
    QRect r(control->mapTo(page, QPoint()), control->size());
    for (const QWidget* w = control->parentWidget(); w != page; w = w->parentWidget())
        r &= QRect(w->mapTo(page, QPoint()), w->size());
    return r & page->rect();
}

bool hasShownChildren(const QWidget* control)
{
    const QList<QWidget*> children = control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(), [](const QWidget* c) { return !c->isHidden(); });
}

// A part of a list, a grid or another clickable control (its viewport, scroll bars, heading).
bool insideClickable(const QWidget* control, const QWidget* page)
{
    for (const QWidget* w = control->parentWidget(); w && w != page; w = w->parentWidget())
        if (WindowFit::isClickable(w))
            return true;
    return false;
}

// What of a window a person cannot bring into view on its screen: the window's frame must lie in
// the work area, and each control, scrolled to where the window scrolls, must show as much of it
// as its layout shows (as much as the window has room for) inside the work area, a control that
// takes clicks a square of its text's height for the mouse.
QStringList outOfView(QWidget* window)
{
    QStringList out;
    const QRect area = ScreenFit::workArea(window);
    if (!area.contains(window->frameGeometry()))
        out.append(QStringLiteral("the window %1 lies outside the work area %2")
                       .arg(QDebug::toString(window->frameGeometry()), QDebug::toString(area)));
    QScrollArea* scroll = ScreenFit::scrollArea(window);
    QWidget* page = scroll ? scroll->widget() : window;
    const QSize room = scroll ? scroll->viewport()->size() : window->size();
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || insideClickable(control, page))
            continue;
        const bool clickable = WindowFit::isClickable(control);
        if (!clickable && hasShownChildren(control))
            continue;
        const QRect laid = laidOutPart(control, page);
        if (laid.isEmpty())
            continue;
        if (scroll)
            scroll->ensureVisible(laid.center().x(), laid.center().y(), laid.width() / 2 + 1, laid.height() / 2 + 1);
        const QSize wanted = laid.size().boundedTo(room);
        const QRect shown = shownPart(control) & area;
        const int textHeight = qMin(control->fontMetrics().height(), qMin(control->width(), control->height()));
        QString fault;
        if (shown.width() < wanted.width() || shown.height() < wanted.height())
            fault = QStringLiteral("shows %1 x %2 of %3 x %4 px").arg(shown.width()).arg(shown.height()).arg(wanted.width()).arg(wanted.height());
        else if (clickable && WindowFit::largestSquare(WindowFit::reach(control), QRect(control->mapTo(window, QPoint()), control->size())) < textHeight)
            fault = QStringLiteral("the mouse does not reach it");
        if (!fault.isEmpty())
            out.append(QStringLiteral("%1: %2").arg(control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName(), fault));
    }
    return out;
}

// Scrolls a window down as a person does, a click on the arrow at the foot of its scroll bar at a
// time, until the part of the control (its own coordinates; all of it where empty) shows whole on
// the screen's work area; false when it never does.
bool scrollDownTo(QWidget* window, const QWidget* control, QRect part = QRect())
{
    QScrollArea* scroll = ScreenFit::scrollArea(window);
    for (int i = 0; i < 100; ++i) {
        const QRect wanted = (part.isNull() ? control->rect() : part).translated(control->mapToGlobal(QPoint()));
        if ((shownPart(control) & ScreenFit::workArea(window)).contains(wanted))
            return true;
        if (!scroll || !scroll->verticalScrollBar()->isVisible())
            return false;
        QScrollBar* bar = scroll->verticalScrollBar();
        WindowMouse::click(bar, QPoint(bar->width() / 2, bar->height() - bar->width() / 2));
    }
    return false;
}

// The chart editor of a new chart on the sample installation of 鳥取県.
struct SampleEditor
{
    TempDataRoot root;
    std::unique_ptr<NewInputForm> form;

    SampleEditor()
    {
        root.startSample(FitInfo::Tottori);
        SharedState::get().KarteOpenMode = 1;
        form = std::make_unique<NewInputForm>();
    }
};

} // namespace

// Every window fits the work area of a laptop's screen, its panel and scale factor included:
// where the window is larger, it scrolls, and every control can be brought into view and clicked.
// The checks run in a test program whose screen is the laptop's (LaptopScreenTest starts it).
class ScreenFitTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }
    void cleanup()
    {
        ModalHost::setHandler(nullptr);
        RemovableDrives::clearOverride();
    }

    // The screen the checks ran on is the laptop's, in logical pixels.
    void screenIsTheLaptops()
    {
        if (!qEnvironmentVariableIsSet(ScreenChild))
            QSKIP("runs in the test program of a laptop's screen");
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(area.width() <= 1366 && area.height() <= 738, qPrintable(QDebug::toString(area)));
    }

    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<int>("index");
        if (!qEnvironmentVariableIsSet(ScreenChild)) {
            QTest::newRow("no laptop's screen") << -1;
            return;
        }
        const QStringList part = qEnvironmentVariable(ScreenChild).split(QLatin1Char('/'));
        const int parts = qMax(part.value(1).toInt(), 1);
        const QList<FitWindow> all = fitWindowsEvery();
        for (int i = part.value(0).toInt(); i < all.size(); i += parts)
            QTest::addRow("%s", qPrintable(all.at(i).name)) << i;
    }
    void everyWindowFitsTheScreen()
    {
        QFETCH(int, index);
        if (!qEnvironmentVariableIsSet(ScreenChild))
            QSKIP("runs in the test program of a laptop's screen");
        const FitWindow fit = fitWindowsEvery().at(index);
        const QStringList faults = fitFaults(fit, outOfView);
        QVERIFY2(faults.isEmpty(), qPrintable(fit.name + QStringLiteral(":\n") + faults.join('\n')));
    }

    // The chart editor's foot: a person scrolls down to the work command "T" and to rows 6 and 7
    // of the third examination and clicks them; the treatment-code dialog opened beside the editor
    // fits the screen as well.
    void chartEditorScrollsToItsFoot()
    {
        if (!qEnvironmentVariableIsSet(ScreenChild))
            QSKIP("runs in the test program of a laptop's screen");
        SampleEditor editor;
        NewInputForm& form = *editor.form;
        QVERIFY(WindowMouse::showWindow(&form));
        const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
        const auto t = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text() == "T"; });
        QVERIFY(t != buttons.end());
        QVERIFY(scrollDownTo(&form, *t));
        QVERIFY(WindowMouse::click(*t));
        QVERIFY(form.findChild<QFrame*>(QStringLiteral("SagyoFrame"))->isVisible());

        FlexGrid* grid = form.InputWaku.at(2)->TiryoGrid;
        for (int row : {6, 7}) {
            QVERIFY(scrollDownTo(&form, grid, grid->cellRect(row, 2)));
            QVERIFY2(WindowMouse::clickCell(grid, row, 2), qPrintable(QStringLiteral("row %1").arg(row)));
            QCOMPARE(grid->row(), row);
        }
        QVERIFY(form.BunruiPict->isVisible());
        QStringList faults;
        bool opened = false;
        ModalHost::setHandler([&](QDialog& dialog) {
            if (QString::fromLatin1(dialog.metaObject()->className()) == QStringLiteral("SinryoForm")) {
                opened = true;
                WindowMouse::showWindow(&dialog);
                faults += outOfView(&dialog);
            }
            return 0;
        });
        QVERIFY(scrollDownTo(&form, form.BunruiGd->at(4)));
        QVERIFY(WindowMouse::click(form.BunruiGd->at(4)));
        QVERIFY(opened);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The category menu opened on the lowest rows of the editor's last examination shows whole on
    // the work area, without a person scrolling to it: the page follows it.
    void categoryMenuShowsWhole_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("row");
        for (const int panel : {1, 2})
            for (const int row : {1, 7})
                QTest::addRow("examination %d, row %d", panel + 1, row) << panel << row;
    }
    void categoryMenuShowsWhole()
    {
        QFETCH(int, panel);
        QFETCH(int, row);
        if (!qEnvironmentVariableIsSet(ScreenChild))
            QSKIP("runs in the test program of a laptop's screen");
        SampleEditor editor;
        NewInputForm& form = *editor.form;
        QVERIFY(WindowMouse::showWindow(&form));
        QVERIFY(ScreenFit::scrollArea(&form));
        FlexGrid* grid = form.InputWaku.at(panel)->TiryoGrid;
        QVERIFY(scrollDownTo(&form, grid, grid->cellRect(row, 2)));
        QVERIFY(WindowMouse::clickCell(grid, row, 2));
        QVERIFY(form.BunruiPict->isVisible());
        const QRect whole = globalRect(form.BunruiPict);
        const QRect shown = shownPart(form.BunruiPict) & ScreenFit::workArea(&form);
        QVERIFY2(shown == whole, qPrintable(QDebug::toString(shown) + " of " + QDebug::toString(whole)));
        QVERIFY(WindowMouse::reaches(form.BunruiGd->at(4)));
    }
};

NOLVARI_TEST(ScreenFitTest)
#include "ScreenFitTest.moc"
