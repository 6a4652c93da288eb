#include "BackUpSetup.h"
#include "FileSizeLimit.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/backup/VerifiedCopy.h"

#include "ui/backup/BackUpControls.h"
#include "ui/backup/BackUpForm.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"

#include <QListWidget>
#include <QtTest>

// The backup under a file-size limit (ulimit -f), as a person runs it from the window.
class BackUpFileSizeTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); VerifiedCopy::setHook(nullptr); }

    // The chart too large for the limit is reported and the program lives on; the drive keeps
    // its last good copy and no hidden copy stays beside it.
    void sizeLimitKeepsTheLastGoodCopy()
    {
        const QString chart = QStringLiteral("H7_00010001_1234_0.sxd");
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        BackUpForm form;
        QVERIFY(WindowMouse::clickRow(form.controls->DrvList, 0));
        QVERIFY(WindowMouse::click(form.controls->CmdGd->at(1)));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("カルテのバックアップが正常に終了しました。"));
        const QByteArray oldCopy = bytesOf(drive.file("BackUp/" + chart));
        QVERIFY(oldCopy.size() > 2048);
        inst.put("H7/" + chart, sameLengthEdit(oldCopy));

        const QString account = [&form, &chart] {
            const FileSizeLimit limit(2048);
            MsgBox::clearLog();
            WindowMouse::click(form.controls->CmdGd->at(1));
            const QString said = MsgBox::log().isEmpty() ? QString() : MsgBox::log().last().text;
            if (!said.startsWith(QStringLiteral("カルテのバックアップが正常に終了しませんでした。")) || !said.contains(chart))
                return QStringLiteral("the window said: ") + said;
            return form.isVisible() ? QString() : QStringLiteral("the window closed");
        }();
        QCOMPARE(account, QString());
        QCOMPARE(bytesOf(drive.file("BackUp/" + chart)), oldCopy);
        for (const QString& name : drive.names("BackUp"))
            QVERIFY2(!VerifiedCopy::isTemporaryName(name), qPrintable(name));
    }
};

NOLVARI_TEST(BackUpFileSizeTest)
#include "BackUpFileSizeTest.moc"
