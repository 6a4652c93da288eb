#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "ui/common/HozonMojiCheck.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// The texts of the menu that a right click on the box opens, without their access keys and
// shortcuts ("元に戻す(&U)\tCtrl+Z" reads "元に戻す"); the menu is closed again.
QStringList rightClickMenu(QWidget* box)
{
    QStringList texts;
    QTimer::singleShot(0, box, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
            texts.append(text);
        }
        menu->close();
    });
    WindowMouse::click(box, QPoint(), {}, Qt::RightButton);
    QCoreApplication::processEvents();
    return texts;
}

// A window of three boxes in a row: a one-line box, the box of the row and a one-line box.
struct ThreeBoxes
{
    QDialog window;
    QLineEdit* before = new QLineEdit(&window);
    QWidget* box = nullptr;
    QLineEdit* after = new QLineEdit(&window);

    explicit ThreeBoxes(const QString& kind)
    {
        if (kind == QStringLiteral("QPlainTextEdit"))
            box = new QPlainTextEdit(&window);
        else if (kind == QStringLiteral("QTextEdit"))
            box = new QTextEdit(&window);
        else
            box = new QLineEdit(&window);
        window.resize(400, 300);
        before->setGeometry(10, 10, 300, 24);
        box->setGeometry(10, 50, 300, 100);
        after->setGeometry(10, 170, 300, 24);
        QWidget::setTabOrder(before, box);
        QWidget::setTabOrder(box, after);
        if (!WindowMouse::showWindow(&window))
            qWarning("window not shown");
    }
};

void boxKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"QPlainTextEdit", "QTextEdit", "QLineEdit"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace

// What the program's start puts on every window, as the tests start the application the same way.
class KidouSetupTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // Tab leaves every box for the next control and Shift+Tab for the one before; no tab enters
    // the text.
    void tabLeavesEveryBox_data() { boxKinds(); }
    void tabLeavesEveryBox()
    {
        QFETCH(QString, kind);
        ThreeBoxes w(kind);
        QVERIFY(WindowMouse::click(w.box));
        QTest::keyClicks(w.box, QStringLiteral("ab"));
        QTest::keyClick(w.window.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.after);
        QTest::keyClick(w.window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.box);
        QTest::keyClick(w.window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.before);
        QCOMPARE(HozonMojiCheck::text(w.box), QStringLiteral("ab"));
    }

    // Qt's own texts speak Japanese whatever the desktop's language: the menu of a right click
    // on a text box.
    void rightClickMenuInJapanese_data() { boxKinds(); }
    void rightClickMenuInJapanese()
    {
        QFETCH(QString, kind);
        ThreeBoxes w(kind);
        QTest::keyClicks(w.box, QStringLiteral("ab"));
        const QStringList texts = rightClickMenu(w.box);
        for (const char* word : {"元に戻す", "やり直す", "切り取り", "コピー", "貼り付け", "削除", "すべてを選択"})
            QVERIFY2(texts.contains(QString::fromUtf8(word)), qPrintable(texts.join(QStringLiteral(", "))));
    }
};

NOLVARI_TEST(KidouSetupTest)
#include "KidouSetupTest.moc"
