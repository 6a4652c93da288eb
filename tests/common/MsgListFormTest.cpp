#include "EntryTime.h"
#include "MessageLog.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/ClipboardText.h"
#include "core/common/PrintDevice.h"

#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/MsgListForm.h"
#include "ui/common/ScreenFit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

namespace {

// What a print of long values cuts, as many as a 宮崎県 print of the longest values named: each
// with its episode, most of them a treatment line by its text.
QStringList manyCuts(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out.append(QStringLiteral("産褥性低カルシウム血症（分娩後起立不能症候群）（初診 7.11.11）: 第%1回（7.11.%2）の処置「ボログルコン酸カルシウム・マグネ…」")
                       .arg(i)
                       .arg(i % 30 + 1));
    return out;
}

QPushButton* buttonOf(QWidget* window, const QString& caption)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Whether a control shows whole inside its window.
bool showsWhole(const QWidget* control, const QWidget* window)
{
    return control->isVisible() && window->rect().contains(QRect(control->mapTo(window, QPoint()), control->size()));
}

// The cuts shown as a print shows them (MsgBox::showList with 印刷 and 中止), the window opened
// as a person sees it and handed to act while it shows; the answer given.
MsgBox::Answer showCuts(const QStringList& cuts, const std::function<void(MsgListForm&)>& act)
{
    MsgBox::setResponder([](const MsgBox::Call& call) {
        return call.list.isEmpty() ? MsgBox::defaultAnswer(call.buttons) : MsgBox::showWindow(call);
    });
    bool opened = false;
    ModalHost::setHandler([&](QDialog& dialog) {
        auto* form = qobject_cast<MsgListForm*>(&dialog);
        if (!form)
            return 0;
        opened = true;
        form->show();
        if (!EntryTime::exposed(form))
            return 0;
        act(*form);
        return form->result();
    });
    const MsgBox::Answer answer = MsgBox::showList(PrintDevice::cutHeading(), cuts, QStringLiteral("印刷"), MsgBox::PrintStop);
    ModalHost::setHandler(nullptr);
    [&] { QVERIFY2(opened, "the window of the cuts did not open"); }();
    return answer;
}

// With NOLVARI_FIT_PNG naming a folder, the window is saved there as a picture for a look.
void saveListPicture(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("NOLVARI_FIT_PNG");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

// The window that names what a print cut before its pages go out (MsgBox::showList): it fits the
// work area however long the list, the list scrolls and can be copied, and its answers print or
// stop the print. A message box keeps the name of a file it tells on one line.
class MsgListFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }
    void cleanup() { ModalHost::setHandler(nullptr); }

    // 220 cuts (a 宮崎県 print of the longest values) ran a message box to 3,154 px, its OK off
    // the screen: the window keeps inside the work area, its answers in view, and its list holds
    // every cut and scrolls to them. A short list shows whole, without scrolling.
    void listFitsTheWorkArea_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("220 cuts") << 220;
        QTest::newRow("3 cuts") << 3;
    }
    void listFitsTheWorkArea()
    {
        QFETCH(int, count);
        const QStringList cuts = manyCuts(count);
        showCuts(cuts, [&](MsgListForm& form) {
            saveListPicture(&form, QStringLiteral("MsgListForm-%1").arg(count));
            const QRect area = ScreenFit::workArea(&form);
            QVERIFY2(area.contains(form.frameGeometry()),
                     qPrintable(QDebug::toString(form.frameGeometry()) + " in " + QDebug::toString(area)));
            QVERIFY(form.height() <= ScreenFit::room(&form).height());
            auto* list = form.findChild<QPlainTextEdit*>(QStringLiteral("ListTx"));
            QVERIFY(list);
            QCOMPARE(list->toPlainText().split(QLatin1Char('\n')), cuts);
            QVERIFY(showsWhole(list, &form));
            QCOMPARE(form.findChild<QLabel*>(QStringLiteral("MessageGd"))->text(), PrintDevice::cutHeading());
            for (const QString& caption : {QStringLiteral("印刷"), QStringLiteral("中止"), QStringLiteral("コピー")})
                QVERIFY2(buttonOf(&form, caption) && showsWhole(buttonOf(&form, caption), &form), qPrintable(caption));
            QScrollBar* bar = list->verticalScrollBar();
            if (count > 100) {
                QVERIFY(bar->maximum() > 0);
                bar->setValue(bar->maximum());
                QVERIFY(list->cursorForPosition(QPoint(5, list->viewport()->height() - 5)).block().text() == cuts.last());
            } else {
                QCOMPARE(bar->maximum(), 0);
            }
            buttonOf(&form, QStringLiteral("印刷"))->click();
        });
    }

    // 印刷 goes on with the print, 中止 stops it; Escape and the window's close box stop it too.
    // Return runs neither (a key pressed by habit prints nothing): the space bar runs the answer
    // the focus starts on, 印刷.
    void answers_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<int>("answer");
        QTest::newRow("印刷") << "印刷" << int(MsgBox::Ok);
        QTest::newRow("中止") << "中止" << int(MsgBox::Cancel);
        QTest::newRow("Escape") << "Escape" << int(MsgBox::Cancel);
        QTest::newRow("close box") << "close" << int(MsgBox::Cancel);
        QTest::newRow("Return, then 中止") << "Return" << int(MsgBox::Cancel);
        QTest::newRow("space bar") << "Space" << int(MsgBox::Ok);
    }
    void answers()
    {
        QFETCH(QString, act);
        QFETCH(int, answer);
        const MsgBox::Answer given = showCuts(manyCuts(40), [&](MsgListForm& form) {
            QWidget* focus = form.focusWidget() ? form.focusWidget() : &form;
            if (act == "Return") {
                QTest::keyClick(focus, Qt::Key_Return);
                QVERIFY(form.isVisible());
                QTest::mouseClick(buttonOf(&form, QStringLiteral("中止")), Qt::LeftButton);
            } else if (act == "Escape" || act == "Space") {
                QTest::keyClick(focus, act == "Escape" ? Qt::Key_Escape : Qt::Key_Space);
            } else if (act == "close") {
                form.close();
            } else {
                QTest::mouseClick(buttonOf(&form, act), Qt::LeftButton);
            }
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(int(given), answer);
    }

    // コピー puts the message and every cut on the clipboard, to keep them once the window is
    // closed, and says so.
    void copyKeepsTheList()
    {
        const QStringList cuts = manyCuts(220);
        ClipboardText::set(QStringLiteral("前の内容"));
        showCuts(cuts, [&](MsgListForm& form) {
            QPushButton* copy = buttonOf(&form, QStringLiteral("コピー"));
            QTest::mouseClick(copy, Qt::LeftButton);
            QCOMPARE(copy->text(), QStringLiteral("コピーしました"));
            QVERIFY(form.isVisible());
            buttonOf(&form, QStringLiteral("中止"))->click();
        });
        QCOMPARE(ClipboardText::get(), PrintDevice::cutText(cuts));
    }

    // The message that tells where a print's PDF file went: the path is wider than a message box
    // lets a line be, and the box broke it anywhere ("…/print/診断 / 書-20261213-184959-548.pdf"). It
    // breaks after the path's separators, the file's name whole on a line the box holds.
    void fileNameWholeInTheMessage()
    {
        const QString name = QStringLiteral("診断書-20261213-184959-548.pdf");
        const QString text = QStringLiteral("印刷内容をファイルに保存しました。\n/media/clinic/KINGSTON-USB/バックアップ/家畜共済のデータフォルダー/Nolvari/print/") + name;
        const ShownMessageBox shown = shownMessageBox(
            [&] { MsgBox::showWindow({text, QStringLiteral("印刷"), MsgBox::OkOnly, MsgBox::NoIcon, {}}); },
            [](QWidget* box) { saveListPicture(box, QStringLiteral("MsgBox-path")); });
        const QStringList& lines = shown.lines;
        const int labelWidth = shown.wrapWidth;
        const QFontMetrics& metrics = shown.metrics;
        QVERIFY(!lines.isEmpty());
        // The box shows the message as it stands, broken only where it was too wide.
        QCOMPARE(lines.join(QString()), QString(text).remove(QLatin1Char('\n')));
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= labelWidth,
                     qPrintable(QStringLiteral("%1 px in a label of %2: %3").arg(metrics.horizontalAdvance(line)).arg(labelWidth).arg(line)));
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.endsWith(QLatin1Char('/') + name); }),
                 qPrintable(lines.join(" | ")));
    }
};

NOLVARI_TEST(MsgListFormTest)
#include "MsgListFormTest.moc"
