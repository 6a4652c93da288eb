#include "FitWindows.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowFit.h"
#include "WindowMouse.h"

#include "core/common/FontSetup.h"
#include "core/common/RemovableDrives.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButton.h"
#include "ui/common/ModalHost.h"
#include "ui/common/TwipGeometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

FitWindow::Opener FitOpen::modal(const QString& className, const std::function<void()>& run)
{
    return [className, run](const FitWindow::Check& check) {
        bool opened = false;
        ModalHost::setHandler([&](QDialog& dialog) {
            if (!opened && QString::fromLatin1(dialog.metaObject()->className()) == className) {
                opened = true;
                check(&dialog);
            }
            return 0;
        });
        run();
        ModalHost::setHandler(nullptr);
    };
}

void FitOpen::everyWindowRows()
{
    QTest::addColumn<int>("index");
    const QList<FitWindow> all = fitWindowsEvery();
    for (int i = 0; i < all.size(); ++i)
        QTest::addRow("%s", qPrintable(all.at(i).name)) << i;
}

bool FitOpen::onItsInstallation(const FitWindow& fit, const FitWindow::Check& check)
{
    TempDataRoot root;
    root.startSample(fit.info, fit.siteRows);
    // A removable drive for the drive lists, its label and mount point about as long as those
    // of a stick mounted at /media/<user>/<label>.
    const QTemporaryDir drive(QDir::tempPath() + QStringLiteral("/KINGSTON-XXXXXX"));
    RemovableDrives::setOverride({drive.path()});
    bool opened = false;
    fit.open([&](QWidget* window) {
        opened = true;
        check(window);
    });
    ModalHost::setHandler(nullptr);
    RemovableDrives::clearOverride();
    return opened;
}

QStringList fitFaults(const FitWindow& fit, const std::function<QStringList(QWidget*)>& check)
{
    QStringList faults;
    const bool opened = FitOpen::onItsInstallation(fit, [&](QWidget* window) {
        if (!WindowMouse::showWindow(window))
            faults.append(QStringLiteral("the window does not show"));
        faults += check(window);
    });
    if (!opened)
        faults.append(QStringLiteral("the window did not open"));
    return faults;
}

namespace {

// Windows whose controls do not all show or reach yet: their faults are listed and expected, and
// a window that fits while still named here fails, so that it leaves the list.
const QStringList StillToMend{};

// Windows that show no heading marked as theirs yet (the treatment book's windows and its CSV
// import): they are still named by the program's name, and a window named while still listed
// here fails, so that it leaves the list.
const QStringList StillToName{"IbaragiCsvForm 茨城県 IBF1A", "IbaragiPrintForm 茨城県 IBF1A", "IbaragiInfoForm",
                              "IbaragiTForm", "IbaragiSyochiForm", "IbaragiBunbenForm", "IbaragiTaneForm"};

QList<FitWindow> everyWindow()
{
    return fitWindowsEvery();
}

// With NOLVARI_FIT_PNG naming a folder, each window is also saved there as a picture for a look.
void savePicture(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("NOLVARI_FIT_PNG");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[/\\: ]")), QStringLiteral("_"));
    window->grab().save(folder + QLatin1Char('/') + file + QStringLiteral(".png"));
}

// A plain window in the screen font for the cases of the check.
struct Pane
{
    QWidget window;

    Pane()
    {
        window.setFont(FontSetup::screenFont());
        window.resize(400, 200);
    }
    template <class Control>
    Control* add(Control* control, QRect at, QWidget* parent = nullptr)
    {
        control->setParent(parent ? parent : &window);
        control->setGeometry(at);
        return control;
    }
    QLabel* label(const QString& text, QRect at, QWidget* parent = nullptr)
    {
        return add(new QLabel(text), at, parent);
    }
};

// The cases of the check, one control or two on a pane: what a person sees of them.
void buildCase(Pane& pane, const QString& name)
{
    const QString caption = QStringLiteral("保存番号（1～50）");
    if (name == "label whole") {
        pane.label(caption, QRect(10, 10, 200, 20));
    } else if (name == "label too narrow") {
        pane.label(caption, QRect(10, 10, 60, 20));
    } else if (name == "label too low") {
        pane.label(QStringLiteral("病傷名"), QRect(10, 10, 100, 6));
    } else if (name == "wrapped label whole" || name == "wrapped label too low") {
        QLabel* note = pane.label(QStringLiteral("※全ての入力に改行は使用できません。入力は一行ずつ保存されます。"),
                                  QRect(10, 10, 120, name == "wrapped label whole" ? 60 : 20));
        note->setWordWrap(true);
    } else if (name == "option too narrow") {
        pane.add(new QRadioButton(QStringLiteral("乳房内薬剤注入")), QRect(10, 10, 60, 20));
    } else if (name == "check box whole" || name == "check box too low") {
        // Its caption's glyphs are 14 px high: at 12 px their top and bottom rows are cut.
        pane.add(new QCheckBox(QStringLiteral("診療費を印刷しない")), QRect(10, 10, 160, name == "check box whole" ? 20 : 12));
    } else if (name == "options apart" || name == "option caption under the next option") {
        // Options as wide as their mark and caption, the second 32 px or 48 px to the right.
        const int step = name == "options apart" ? 48 : 32;
        for (int i = 0; i < 2; ++i)
            pane.add(new QRadioButton(i == 0 ? QStringLiteral("死") : QStringLiteral("法")), QRect(10 + i * step, 10, 40, 20))->adjustSize();
    } else if (name == "command inside its frame" || name == "command cut by a column at its frame's edge") {
        // A command lights up over its whole rectangle: one column of it past the frame is cut.
        auto* frame = pane.add(new QFrame, QRect(10, 10, 100, 30));
        auto* command = pane.add(new LabelButton(QStringLiteral("BCS3.0"), 0), QRect(0, 0, 61, 19), frame);
        frame->resize(command->width() - (name == "command inside its frame" ? 0 : 1), 30);
    } else if (name == "box too narrow") {
        pane.add(new QLineEdit(QStringLiteral("00010001")), QRect(10, 10, 40, 22));
    } else if (name == "heading too narrow" || name == "heading past the view" || name == "columns of a wide grid") {
        // 300 px: columns of 26 + 80 + 80 px, of 130 + 130 + 33 px that fill the grid but for its
        // vertical scroll bar, or of 160 px each that scroll.
        auto* grid = pane.add(new FlexGrid, QRect(10, 10, 300, 120));
        grid->setCols(3);
        grid->setRows(20);
        const QStringList headings{QStringLiteral("コード"), QStringLiteral("薬品名"), QStringLiteral("薬価")};
        const QList<int> widths = name == "heading too narrow" ? QList<int>{390, 1200, 1200}
                                  : name == "heading past the view" ? QList<int>{1950, 1950, 500}
                                                                     : QList<int>{2400, 2400, 2400};
        for (int c = 0; c < 3; ++c) {
            grid->setTextMatrix(0, c, headings.at(c));
            grid->setColWidthTwips(c, widths.at(c));
        }
    } else if (name == "wrapped headings whole" || name == "wrapped heading too low") {
        // A grid that wraps its texts: headings of two words in a narrow column, in a heading row
        // high enough for two lines or for one.
        auto* grid = pane.add(new FlexGrid, QRect(10, 10, 300, 120));
        grid->setCols(2);
        grid->setRows(5);
        grid->setFixedRows(1);
        grid->setRowHeightTwips(0, name == "wrapped headings whole" ? 800 : 300);
        grid->setWordWrap(true);
        grid->setTextMatrix(0, 0, QStringLiteral("診療費  (薬価）"));
        grid->setTextMatrix(0, 1, QStringLiteral("診療費 （B点）"));
        grid->setColWidthTwips(0, 750);
        grid->setColWidthTwips(1, 750);
    } else if (name == "merged heading whole" || name == "merged heading too narrow") {
        // Two heading rows, the upper one merged over two columns of 510 or 240 twips: "診療費"
        // needs 36 px and its margins.
        auto* grid = pane.add(new FlexGrid, QRect(10, 10, 300, 120));
        grid->setCols(3);
        grid->setRows(6);
        grid->setFixedRows(2);
        const int width = name == "merged heading whole" ? 510 : 240;
        grid->setColWidthTwips(0, 600);
        const QStringList upper{QString(), QStringLiteral("診療費"), QStringLiteral("診療費")};
        const QStringList lower{QString(), QStringLiteral("B"), QStringLiteral("A")};
        for (int c = 0; c < 3; ++c) {
            grid->setTextMatrix(0, c, upper.at(c));
            grid->setTextMatrix(1, c, lower.at(c));
            if (c > 0)
                grid->setColWidthTwips(c, width);
        }
        grid->mergeEqualCells(0);
    } else if (name == "heading in the grid's font" || name == "heading too wide in the grid's font") {
        // The window's type is large; the grid's own type is small, or larger still: the heading
        // shows as the grid paints it.
        pane.window.setFont(FontSetup::font(QStringLiteral("ＭＳ ゴシック"), name == "heading in the grid's font" ? 16 : 9));
        auto* grid = pane.add(new FlexGrid, QRect(10, 10, 300, 120));
        grid->setFont(FontSetup::font(QStringLiteral("ＭＳ ゴシック"), name == "heading in the grid's font" ? 9 : 16));
        grid->setCols(2);
        grid->setTextMatrix(0, 1, QStringLiteral("コード"));
        grid->setColWidthTwips(1, 660);
    } else if (name == "list row too long") {
        pane.add(new QListWidget, QRect(10, 10, 80, 80))->addItem(QStringLiteral("USB (/media/tanaka/USB)"));
    } else if (name == "box over a label's text") {
        pane.label(caption, QRect(10, 10, 200, 20));
        pane.add(new QLineEdit, QRect(40, 8, 100, 24));
    } else if (name == "label past its frame") {
        pane.label(caption, QRect(0, 0, 150, 20), pane.add(new QFrame, QRect(10, 10, 60, 30)));
    } else if (name == "label past the window's edge") {
        pane.label(caption, QRect(350, 10, 150, 20));
    } else if (name == "labels overlapping apart from their texts") {
        pane.label(QStringLiteral("OK"), QRect(10, 10, 100, 20));
        pane.label(QStringLiteral("閉る"), QRect(60, 10, 100, 20))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (name == "text over text") {
        pane.label(caption, QRect(10, 10, 200, 20));
        pane.label(QStringLiteral("12345"), QRect(40, 10, 100, 20));
    } else if (name == "command under a frame" || name == "command under a see-through frame") {
        pane.add(new LabelButton(QStringLiteral("++"), 3), QRect(10, 10, 43, 20));
        auto* frame = pane.add(new QFrame, QRect(0, 16, 200, 50));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents, name == "command under a see-through frame");
    }
}

// The grid face ("ＭＳ ゴシック") given by another face, as on a machine without the usual one,
// for the life of the object. Qt keeps the faces it resolved until its font database changes:
// a face file added and removed again makes it resolve them afresh.
class GridFaceSwap
{
public:
    explicit GridFaceSwap(const QString& face)
    {
        QFont::removeSubstitutions(gridFamily());
        QFont::insertSubstitution(gridFamily(), face);
        added = QFontDatabase::addApplicationFont(faceFile);
    }
    ~GridFaceSwap()
    {
        QFont::removeSubstitutions(gridFamily());
        FontSetup::install();
        QFontDatabase::removeApplicationFont(added);
    }
    bool resolvedAfresh() const { return added >= 0; }
    GridFaceSwap(const GridFaceSwap&) = delete;
    GridFaceSwap& operator=(const GridFaceSwap&) = delete;

private:
    static QString gridFamily() { return FontSetup::gridFont().family(); }
    static inline const QString faceFile = QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf");
    int added = -1;
};

} // namespace

// What a person sees of every window and can click in it, measured with the installed fonts: the
// check on small panes made for each fault it must find and for what it must let pass, then every
// window of the system on the sample installation, in each variant that changes its layout.
class WindowFitTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }
    void cleanup()
    {
        ModalHost::setHandler(nullptr);
        RemovableDrives::clearOverride();
    }

    void seesWhatAPersonSees_data()
    {
        // The beginnings of the faults found: each fault found begins with one of them, and each
        // begins a fault found.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("label whole") << QStringList();
        QTest::newRow("label too narrow") << QStringList{"clipped: QLabel"};
        QTest::newRow("label too low") << QStringList{"clipped: QLabel"};
        QTest::newRow("wrapped label whole") << QStringList();
        QTest::newRow("wrapped label too low") << QStringList{"clipped: QLabel"};
        QTest::newRow("option too narrow") << QStringList{"clipped: QRadioButton"};
        QTest::newRow("check box whole") << QStringList();
        QTest::newRow("check box too low") << QStringList{"clipped: QCheckBox"};
        QTest::newRow("options apart") << QStringList();
        QTest::newRow("option caption under the next option") << QStringList{"covered: QRadioButton \"死\": "};
        QTest::newRow("command inside its frame") << QStringList();
        QTest::newRow("command cut by a column at its frame's edge")
            << QStringList{"covered: LabelButton \"BCS3.0\": shows 60 of 61 px wide"};
        QTest::newRow("box too narrow") << QStringList{"clipped: QLineEdit"};
        QTest::newRow("heading too narrow") << QStringList{"clipped: FlexGrid heading 0,0"};
        QTest::newRow("heading past the view") << QStringList{"clipped: FlexGrid heading 0,2"};
        QTest::newRow("columns of a wide grid") << QStringList();
        QTest::newRow("wrapped headings whole") << QStringList();
        QTest::newRow("wrapped heading too low") << QStringList{"clipped: FlexGrid heading 0,"};
        QTest::newRow("merged heading whole") << QStringList();
        QTest::newRow("merged heading too narrow") << QStringList{"clipped: FlexGrid heading 0,1"};
        QTest::newRow("heading in the grid's font") << QStringList();
        QTest::newRow("heading too wide in the grid's font") << QStringList{"clipped: FlexGrid heading 0,1"};
        QTest::newRow("list row too long") << QStringList{"clipped: QListWidget row 0"};
        QTest::newRow("box over a label's text") << QStringList{"covered: QLabel \"保存番号（1～50）\": "};
        QTest::newRow("label past its frame") << QStringList{"covered: QLabel \"保存番号（1～50）\": "};
        QTest::newRow("label past the window's edge") << QStringList{"covered: QLabel \"保存番号（1～50）\": "};
        QTest::newRow("labels overlapping apart from their texts") << QStringList();
        QTest::newRow("text over text") << QStringList{"covered: QLabel \""};
        QTest::newRow("command under a frame")
            << QStringList{"covered: LabelButton \"++\": its caption lies under QFrame", "out of reach: LabelButton \"++\""};
        QTest::newRow("command under a see-through frame") << QStringList();
    }
    void seesWhatAPersonSees()
    {
        QFETCH(QStringList, expected);
        Pane pane;
        buildCase(pane, QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(WindowMouse::showWindow(&pane.window));
        const QStringList faults = WindowFit::faults(&pane.window);
        const auto begins = [](const QString& found, const QString& beginning) { return found.startsWith(beginning); };
        for (const QString& found : faults)
            QVERIFY2(std::any_of(expected.begin(), expected.end(), [&](const QString& e) { return begins(found, e); }),
                     qPrintable(QStringLiteral("unexpected fault:\n") + faults.join('\n')));
        for (const QString& e : std::as_const(expected))
            QVERIFY2(std::any_of(faults.begin(), faults.end(), [&](const QString& found) { return begins(found, e); }),
                     qPrintable(QStringLiteral("no fault \"%1\" found among:\n%2").arg(e, faults.join('\n'))));
    }

    // What hides a text is named: the box laid over it, the frame whose edge cuts it.
    void namesWhatHidesAText()
    {
        Pane pane;
        buildCase(pane, QStringLiteral("box over a label's text"));
        pane.window.findChild<QLineEdit*>()->setObjectName(QStringLiteral("NbInpTx"));
        QVERIFY(WindowMouse::showWindow(&pane.window));
        QStringList faults = WindowFit::covered(&pane.window);
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().endsWith(QStringLiteral("covered by NbInpTx")), qPrintable(faults.first()));
        Pane framed;
        buildCase(framed, QStringLiteral("label past its frame"));
        framed.window.findChild<QFrame*>()->setObjectName(QStringLiteral("Frame2"));
        QVERIFY(WindowMouse::showWindow(&framed.window));
        faults = WindowFit::covered(&framed.window);
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().endsWith(QStringLiteral("cut at the edge of Frame2")), qPrintable(faults.first()));
    }

    // The part of a command the mouse reaches is what the window hands the click to.
    void reachIsWhereTheWindowHandsTheClick()
    {
        Pane pane;
        buildCase(pane, QStringLiteral("command under a frame"));
        QVERIFY(WindowMouse::showWindow(&pane.window));
        auto* command = pane.window.findChild<LabelButton*>();
        const QRegion reach = WindowFit::reach(command);
        QCOMPARE(reach.boundingRect(), QRect(10, 10, 43, 6));
        QVERIFY(WindowMouse::reaches(command, QPoint(20, 3)));
        QVERIFY(!WindowMouse::reaches(command, QPoint(20, 10)));
        QCOMPARE(WindowFit::largestSquare(reach, QRect(10, 10, 43, 20)), 6);
    }

    void everyWindowFits_data() { FitOpen::everyWindowRows(); }
    void everyWindowFits()
    {
        QFETCH(int, index);
        const FitWindow fit = everyWindow().at(index);
        const QStringList faults = fitFaults(fit, [&fit](QWidget* window) {
            savePicture(window, fit.name);
            return WindowFit::faults(window);
        });
        for (const QString& fault : std::as_const(faults))
            qInfo("%s: %s", qPrintable(fit.name), qPrintable(fault));
        if (StillToMend.contains(fit.name))
            QEXPECT_FAIL("", "its layout is still to be mended", Continue);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
    }

    // A desktop names each window by its title (a title bar, the list of open windows): every
    // window is named by its own heading, never by the program's name, which Qt shows in place of
    // an empty title.
    void everyWindowIsNamed_data() { FitOpen::everyWindowRows(); }
    void everyWindowIsNamed()
    {
        QFETCH(int, index);
        const FitWindow fit = everyWindow().at(index);
        QString title;
        QVERIFY(FitOpen::onItsInstallation(fit, [&](QWidget* window) {
            if (WindowMouse::showWindow(window))
                title = window->windowTitle();
        }));
        if (StillToName.contains(fit.name))
            QEXPECT_FAIL("", "its heading is still to be marked", Continue);
        QVERIFY2(!title.isEmpty() && title.compare(QCoreApplication::applicationName(), Qt::CaseInsensitive) != 0,
                 qPrintable(QStringLiteral("titled \"%1\"").arg(title)));
    }

    // A desktop sets an application font of its own, often larger than the platform's "Sans
    // Serif" 9 pt (11 pt on many): the program's start puts the screen font in its place, so that
    // the windows that set none of their own still fit.
    void fitsUnderADesktopsFont_data()
    {
        QTest::addColumn<int>("index");
        const QStringList names{"MiyazakiYakkaForm 宮崎県", "LastBunbenForm 茨城県 IBF1A", "IbaragiSyukeiForm extracted"};
        const QList<FitWindow> all = everyWindow();
        for (int i = 0; i < all.size(); ++i)
            if (names.contains(all.at(i).name))
                QTest::addRow("%s", qPrintable(all.at(i).name)) << i;
    }
    void fitsUnderADesktopsFont()
    {
        QFETCH(int, index);
        const FitWindow fit = everyWindow().at(index);
        const QFont started = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 11));
        FontSetup::installScreenType();
        const QStringList faults = fitFaults(fit, [](QWidget* window) { return WindowFit::faults(window); });
        QApplication::setFont(started);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A machine without the grid's face of even half-width letters gives its grids another one,
    // whose Latin letters are wider (the proportional IPA face here; fontconfig's DejaVu Sans where
    // no IPA face is installed): a column laid out just wide enough for its heading in the usual
    // face still shows its heading whole.
    void fitsInAnotherGridFace_data()
    {
        QTest::addColumn<int>("index");
        const QList<FitWindow> all = everyWindow();
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).name == QStringLiteral("LastBunbenForm 茨城県 IBF1A"))
                QTest::addRow("%s", qPrintable(all.at(i).name)) << i;
    }
    void fitsInAnotherGridFace()
    {
        QFETCH(int, index);
        const FitWindow fit = everyWindow().at(index);
        QStringList faults;
        {
            const GridFaceSwap swap(QStringLiteral("IPAPGothic"));
            QVERIFY(swap.resolvedAfresh());
            QVERIFY(QFontInfo(FontSetup::gridFont()).family() == QStringLiteral("IPAPGothic"));
            faults = fitFaults(fit, [](QWidget* window) { return WindowFit::faults(window); });
        }
        QVERIFY(QFontInfo(FontSetup::gridFont()).family() == QStringLiteral("IPAGothic"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

NOLVARI_TEST(WindowFitTest)
#include "WindowFitTest.moc"
