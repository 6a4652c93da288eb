/*
 * Prepares a copied installation for the dialog tests and works the dialogs through real mouse and
 * key events. The constructor points the global data path and SharedState at the copy, so it has
 * to run before a dialog is built. The static helpers build on each other: picking a drug is two
 * cell clicks with a row search between them, and typing starts with a click. The toString
 * functions turn dialog results into one line of text for failed comparisons.
 */
#include "TreatmentSetup.h"

#include "EntryTime.h"
#include "WindowMouse.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/treatment/YakuhinSentakuForm.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QtTest>

TreatmentSetup::TreatmentSetup(Ken ken)
{
    // The order matters: the copy must exist before it becomes the data root, and the root must be
    // set before the tables are loaded, since load is given only the table store and the
    // prefecture.
    root = TestFixture::copySample(temp.path());
    DataPath::setRoot(root);
    SharedState& s = SharedState::get();
    s.setKen(KenInfo::name(ken));
    s.ColorSet = StartupConfig::colorSet();
    CodeTableLoader::load(s.Tables, ken);
}

TreatmentSetup::~TreatmentSetup() = default;

QString TreatmentSetup::file(const QString& relative) const
{
    // Asks the global data path, while write and read use this object's own root.
    return DataPath::file(relative);
}

void TreatmentSetup::write(const QString& relative, const QStringList& lines) const
{
    TestFixture::writeCp932(root + QLatin1Char('/') + relative, lines);
}

QStringList TreatmentSetup::read(const QString& relative) const
{
    return TestFixture::readCp932(root + QLatin1Char('/') + relative);
}

void TreatmentSetup::show(QDialog& dialog)
{
    dialog.show();
    // Clicks need a window that is on screen. A failed QVERIFY leaves only this helper, as in the
    // other helpers here: the failure is recorded and the calling test goes on.
    QVERIFY(EntryTime::exposed(&dialog));
}

void TreatmentSetup::click(QWidget* widget)
{
    // An option or check box takes clicks on its mark and caption only: click its mark.
    const bool button = qobject_cast<QAbstractButton*>(widget);
    QVERIFY2(WindowMouse::click(widget, button ? QPoint(6, widget->height() / 2) : QPoint()),
             qPrintable(widget->objectName() + " is covered"));
}

void TreatmentSetup::click(LabelButtonArray* array, int index)
{
    // Checked apart from the click, so that a hidden label is not reported as a covered one.
    QVERIFY(array->at(index)->isVisible());
    click(array->at(index));
}

void TreatmentSetup::clickCell(FlexGrid* grid, int row, int col)
{
    QTableWidgetItem* item = grid->item(row, col);
    QVERIFY(item);
    // A row outside the visible part has no place on the screen to click, so it is scrolled into
    // view first.
    grid->scrollToItem(item);
    QVERIFY2(WindowMouse::clickCell(grid, row, col), qPrintable(grid->objectName() + " is covered"));
}

void TreatmentSetup::type(QLineEdit* box, const QString& text)
{
    click(box);
    // With the old text selected, the first character replaces it. For an empty text no key is
    // sent, so what was in the box stays.
    box->selectAll();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void TreatmentSetup::pressEnter(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

int TreatmentSetup::findRow(const FlexGrid* grid, int col, const QString& text)
{
    // Row 0 is the heading, so the search starts below it. With equal texts the first row wins.
    for (int r = 1; r < grid->rows(); ++r) {
        if (grid->textMatrix(r, col) == text)
            return r;
    }
    return -1;
}

void TreatmentSetup::pickDrug(YakuhinSentakuForm& form, int kanaRow, int kanaCol, const QString& name)
{
    clickCell(form.YobiGrid, kanaRow, kanaCol);
    // The search has to follow the kana click, which fills the drug grid. Column 1 holds the
    // names.
    const int r = findRow(form.TyusyaGrid, 1, name);
    QVERIFY(r > 0);
    clickCell(form.TyusyaGrid, r, 1);
}

namespace {
QStringList kekkaTensuFields(const TensuKekka& t)
{
    // The order is that of the point labels in the dialog: two base values, two surcharges, two
    // totals, such as 15, 18, 0, 0, 15, 18.
    return {t.baseB, t.baseA, t.zotenB, t.zotenA, t.totalB, t.totalA};
}

QStringList kekkaYakuhinFields(const YakuhinKekka& y)
{
    return QStringList{y.naiyo, y.kikaku, y.yakka} + kekkaTensuFields(y.tensu) + QStringList{y.houhou, y.suryo};
}

char* kekkaFieldText(const QStringList& fields)
{
    // QTest::toString allocates the text and QCOMPARE frees it with delete[], so a pointer to a
    // fixed or shared string must not be returned here.
    return QTest::toString(QLatin1Char('{') + fields.join(QStringLiteral(" | ")) + QLatin1Char('}'));
}

QString kekkaFlag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QStringList kekkaMiyazakiFields(const MiyazakiKekka& m)
{
    return {m.yakuhinCode, m.naiyo,       m.kikaku,  m.tani,
            m.sinryoCode,  m.kubun,        m.sinryoNaiyo, m.suryo,
            kekkaFlag(m.codeKisaiNasi), kekkaFlag(m.tojiru)};
}
} // namespace

// QCOMPARE finds these overloads through the argument's type, which is why they stand outside the
// unnamed namespace. A field missing from the lists above would make two different results print
// alike.
char* toString(const TensuKekka& tensu)
{
    return kekkaFieldText(kekkaTensuFields(tensu));
}

char* toString(const MiyazakiKekka& out)
{
    return kekkaFieldText(kekkaMiyazakiFields(out));
}

char* toString(const TyusyaKekka& out)
{
    return kekkaFieldText(kekkaYakuhinFields(out.yakuhin) + QStringList{out.joken}
                          + kekkaMiyazakiFields(out.miyazaki));
}

char* toString(const YakujiKekka& out)
{
    return kekkaFieldText(kekkaYakuhinFields(out.yakuhin) + QStringList{out.syohoTani, out.kijyun, out.tani});
}

char* toString(const OusinKekka& out)
{
    return kekkaFieldText({out.kubun, out.kyori, out.band, out.bTen, out.aTen, out.code, out.kind});
}

char* toString(const SinryoKekka& out)
{
    return kekkaFieldText(QStringList{out.naiyo} + kekkaTensuFields(out.tensu) + QStringList{out.joken});
}
