#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/SingleInstance.h"

#include "ui/common/MsgBox.h"
#include "ui/shell/JyuhukuKidouCheck.h"

#include <QtTest>

#include <unistd.h>

class JyuhukuKidouCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // The start-up names the lock file and its holder, and asks before removing a lock it cannot
    // show stale, "No" being the answer of a person who just presses Enter.
    void startNamesTheLockAndItsHolder()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(SingleInstance::defaultLockPath(),
                                                     "4242\nnolvari\nuketuke-pc\n0123\na-boot-of-it\n-1\n2025-06-20T01:15:00Z\n");
        {
            SingleInstance refused(path);
            QVERIFY(!JyuhukuKidouCheck::pass(refused, root.path()));
            QCOMPARE(MsgBox::log().size(), 1);
            const MsgBox::Call asked = MsgBox::log().first();
            QCOMPARE(asked.buttons, MsgBox::YesNoDefaultNo);
            const QString since = QDateTime(QDate(2025, 6, 20), QTime(1, 15), Qt::UTC).toLocalTime().toString("yyyy/MM/dd HH:mm");
            for (const QString& part : {path, QStringLiteral("uketuke-pc"), since, QStringLiteral("4242")})
                QVERIFY2(asked.text.contains(part), qPrintable(asked.text));
        }
        QVERIFY(QFileInfo::exists(path));

        MsgBox::clearLog();
        MsgBox::setResponder([](const MsgBox::Call&) { return MsgBox::Yes; });
        SingleInstance removed(path);
        QVERIFY(JyuhukuKidouCheck::pass(removed, root.path()));
        MsgBox::clearLog();
        SingleInstance second(path);
        QVERIFY(!JyuhukuKidouCheck::pass(second, root.path()));
        QCOMPARE(MsgBox::log().size(), 1);
        const QString text = MsgBox::log().first().text;
        QVERIFY2(text.startsWith("重複起動はできません。\n") && text.contains(path)
                     && text.contains(QStringLiteral("（プロセス %1）").arg(getpid())),
                 qPrintable(text));
    }
};

NOLVARI_TEST(JyuhukuKidouCheckTest)
#include "JyuhukuKidouCheckTest.moc"
