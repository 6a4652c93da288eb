/*
 * Drives the treatment-code dialog with simulated clicks and keys and checks the six figures it
 * shows, the result it stores and where it opens. Data goes in and out through SharedState: a test
 * sets the category in Hand.SinryoBunruiIn, may add a table row of its own, builds the form and
 * later reads Hand.SinryoOut. The input has to be there before the form is built, since the
 * constructor fills the grid. The state is global, so init() resets it before each test.
 */
#include "TestRegistry.h"
#include "TreatmentSetup.h"

#include "core/chart/NewInputView.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/treatment/TiryoLine.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/treatment/SinryoForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
enum { SinryoOk, SinryoTojiru };

SinryoKekka& sinryoOut()
{
    return SharedState::get().Hand.SinryoOut;
}

// The order is B, A, surcharge B, surcharge A, total B, total A: 150, 120, 10, 0, 160, 120 for a
// surcharge of 10 on B. Reading starts at index 1.
QStringList figures(const SinryoForm& form)
{
    QStringList texts;
    for (int i = 1; i <= 6; ++i)
        texts << form.TensuGd[i]->text();
    return texts;
}

// The chart editor as the dialog sees it: only its frame counts here.
class EditorFrame : public NewInputView
{
public:
    QStringList kiokuList() const override { return {}; }
    QString mainGdText(int) const override { return {}; }
    QString byoName1() const override { return {}; }
    int dateCh() const override { return 0; }
    int bunsyoCh() const override { return 0; }
    QString sinryoKaiChGdText() const override { return {}; }
    const MiyazakiDataGrid& dataGrid() const override { return grid; }
    QRect windowRect() const override { return QRect(40, 30, 900, 600); }
    MiyazakiDataGrid grid;
};

void open(const QString& bunrui)
{
    SharedState::get().Hand.SinryoBunruiIn = bunrui;
    // Put in front, the row becomes row 1 of the grid and pushes the table's own rows down by one;
    // the key test therefore finds 創傷処置（小） in row 2.
    SharedState::get().Tables.SinryoCodeTable[2].insert(0, "テスト処置,150,120,");
}
}

class SinryoFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    // At the most digits a total takes, every figure reads apart from the caption after it, a
    // blank at least between them: "[総点数] B= 99999.9  A= 99999.9", never "B= 90A=96".
    void figuresReadApart()
    {
        TreatmentSetup setup;
        SharedState::get().Hand.SinryoBunruiIn = "処置";
        SharedState::get().Tables.SinryoCodeTable[2].insert(0, "最多桁の処置,99990.5,99990.5,");
        SinryoForm form;
        TreatmentSetup::show(form);
        TreatmentSetup::clickCell(form.SinryoGrid, 1, 2);
        // 99990.5 + 9.4 = 99999.9, so both totals reach their full width.
        TreatmentSetup::type(form.ZotenTxBox[0], "9.4");
        TreatmentSetup::type(form.ZotenTxBox[1], "9.4");
        QCOMPARE(form.TensuGd[5]->text(), QStringLiteral("99999.9"));
        QCOMPARE(form.TensuGd[6]->text(), QStringLiteral("99999.9"));
        // Where a label paints its text (left aligned, no margin).
        const auto ink = [](const QLabel* l) {
            // Measures the text and not the label, whose own width may be larger than what it
            // paints.
            return QRect(l->pos(), QSize(l->fontMetrics().horizontalAdvance(l->text()), l->height()));
        };
        const QList<QLabel*> labels = form.findChildren<QLabel*>();
        for (int i = 1; i <= 6; ++i) {
            const QLabel* figure = form.TensuGd[i];
            const QRect at = ink(figure);
            const int blank = figure->fontMetrics().horizontalAdvance(QLatin1Char(' '));
            for (const QLabel* other : labels) {
                const QRect there = ink(other);
                // pos() counts from the parent widget, so the rectangles can be compared just for
                // direct children of the form, while findChildren also returns nested labels.
                // Labels whose heights don't overlap stand on other lines and can't collide.
                if (other == figure || other->text().isEmpty() || other->parentWidget() != &form
                    || there.bottom() < at.top() || there.top() > at.bottom())
                    continue;
                // Its caption may end where the figure begins ("B=" 160); what follows the figure
                // begins a blank after it.
                if (there.left() >= at.left())
                    QVERIFY2(at.right() + blank < there.left(), qPrintable(QStringLiteral("%1 (%2 to %3) runs into %4 (from %5)").arg(figure->text()).arg(at.left()).arg(at.right() + blank).arg(other->text()).arg(there.left())));
                else
                    QVERIFY2(there.right() < at.left(), qPrintable(QStringLiteral("%1 (to %2) runs into %3 (from %4)").arg(other->text()).arg(there.right()).arg(figure->text()).arg(at.left())));
            }
        }
    }

    void surcharge()
    {
        TreatmentSetup setup;
        open("処置");
        SinryoForm form;
        TreatmentSetup::show(form);
        QCOMPARE(form.TitleGd->text(), QStringLiteral("処置"));
        QCOMPARE(form.SinryoGrid->textMatrix(1, 0) + form.SinryoGrid->textMatrix(1, 1), QStringLiteral("1テスト処置"));
        TreatmentSetup::clickCell(form.SinryoGrid, 1, 2);
        TreatmentSetup::type(form.ZotenTxBox[0], "10");
        QCOMPARE(figures(form), (QStringList{"150", "120", "10", "0", "160", "120"}));
        TreatmentSetup::click(form.CmdGd, SinryoOk);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // This test picks no condition, and what is stored for it is then "*" and not an empty
        // text.
        QCOMPARE(sinryoOut(), (SinryoKekka{.naiyo = "テスト処置", .tensu = {"150", "120", "10", "0", "160", "120"}, .joken = "*"}));
        // The two totals get cells of their own and the four figures before them are joined in the
        // last cell; the "*" leaves no trace in the line.
        QCOMPARE(TiryoLine::sinryo(sinryoOut(), "処置", Ken::Sonota).cells(),
                 (QStringList{"処置", "テスト処置", "増点 B=10A=0", "", "", "160", "120", "150･120･10･0"}));
    }

    // A surcharge typed before the row is chosen counts after the click; moving with the keys
    // chooses the row moved to, so every item describes the same row.
    void surchargeFirstAndKeys()
    {
        TreatmentSetup setup;
        open("処置");
        SinryoForm form;
        TreatmentSetup::show(form);
        TreatmentSetup::type(form.ZotenTxBox[1], "5");
        // With no row chosen the base figures count as 0, so the A total is the surcharge alone;
        // the click then makes it 120 + 5 = 125.
        QCOMPARE(figures(form), (QStringList{"0", "0", "0", "5", "0", "5"}));
        TreatmentSetup::clickCell(form.SinryoGrid, 1, 1);
        QCOMPARE(figures(form), (QStringList{"150", "120", "0", "5", "150", "125"}));
        form.SinryoGrid->setFocus();
        QTest::keyClick(form.SinryoGrid, Qt::Key_Down);
        QCOMPARE(form.chosenRow(), 2);
        QCOMPARE(figures(form), (QStringList{"30", "36", "0", "5", "30", "41"}));
        TreatmentSetup::type(form.ZotenTxBox[0], "ab"); // letters are no surcharge: not taken
        QCOMPARE(form.ZotenTxBox[0]->text(), QString());
        TreatmentSetup::click(form.CmdGd, SinryoOk);
        QCOMPARE(sinryoOut(), (SinryoKekka{.naiyo = "創傷処置（小）", .tensu = {"30", "36", "0", "5", "30", "41"}, .joken = "*"}));
    }

    void okAndClose()
    {
        TreatmentSetup setup;
        open("処置");
        // Fills each field with x, so that the comparison after the refused OK shows that the
        // dialog wrote nothing.
        sinryoOut() = {.naiyo = "x", .tensu = {"x", "x", "x", "x", "x", "x"}, .joken = "x"};
        SinryoForm form;
        TreatmentSetup::show(form);
        TreatmentSetup::click(form.CmdGd, SinryoOk);
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("選択されていません"));
        QCOMPARE(sinryoOut(), (SinryoKekka{.naiyo = "x", .tensu = {"x", "x", "x", "x", "x", "x"}, .joken = "x"}));
        QVERIFY(form.isVisible());
        const int last = form.SinryoGrid->rows() - 1;
        QCOMPARE(form.SinryoGrid->textMatrix(last - 1, 1), QString()); // the closing ",,," lines
        QCOMPARE(form.SinryoGrid->textMatrix(last, 0), QString::number(last));
        // A blank closing line can be clicked and confirmed, but the result stored then doesn't
        // count as chosen().
        TreatmentSetup::clickCell(form.SinryoGrid, last, 1);
        TreatmentSetup::click(form.CmdGd, SinryoOk);
        QVERIFY(!sinryoOut().chosen());
        // Closing drops the clicked row: the stored result equals a default one and doesn't hold
        // テスト処置.
        SinryoForm closed;
        TreatmentSetup::show(closed);
        TreatmentSetup::clickCell(closed.SinryoGrid, 1, 1);
        TreatmentSetup::click(closed.CmdGd, SinryoTojiru);
        QCOMPARE(sinryoOut(), SinryoKekka{});
    }

    void tables_data()
    {
        QTest::addColumn<QString>("bunrui");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::newRow("文書") << "文書" << 8 << "診断書";
        QTest::newRow("診察") << "診察" << 8 << "初診料";
        // An unknown word still gives one line, numbered 1 and without text, not an empty grid.
        QTest::newRow("other word") << "往診" << 1 << "";
    }
    void tables()
    {
        QFETCH(QString, bunrui);
        QFETCH(int, rows);
        QFETCH(QString, first);
        TreatmentSetup setup;
        SharedState::get().Hand.SinryoBunruiIn = bunrui;
        SinryoForm form;
        QCOMPARE(form.SinryoGrid->rows() - 1, rows);
        QCOMPARE(form.SinryoGrid->textMatrix(1, 1), first);
        QCOMPARE(form.SinryoGrid->textMatrix(1, 0), QStringLiteral("1"));
    }

    void placeBesideTheEditor()
    {
        TreatmentSetup setup;
        EditorFrame editor;
        SharedState::get().OpenEditor = &editor;
        SinryoForm beside;
        // The dialog starts 1000 twips, turned into pixels, to the right of the editor's left edge
        // and takes over its top and height.
        QCOMPARE(beside.geometry().topLeft(), QPoint(40 + TwipGeometry::px(1000), 30));
        QCOMPARE(beside.height(), 600);
        // The editor is a local object, so the shared pointer must not outlive this function.
        // Cleared, it also gives the case without an editor, where the form has a height of its
        // own.
        SharedState::get().OpenEditor = nullptr;
        SinryoForm alone;
        QVERIFY(alone.height() > 600);
    }
};

NOLVARI_TEST(SinryoFormTest)
#include "SinryoFormTest.moc"
