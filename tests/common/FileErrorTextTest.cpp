#include "TestRegistry.h"

#include "core/common/FileErrorText.h"

#include <QtTest>

#include <cerrno>

// The reasons that a failure of the system is told by: a drive that is gone or whose driver no
// longer answers is named as such, and a failure of no common kind still says its number.
class FileErrorTextTest : public QObject
{
    Q_OBJECT

private slots:
    void reasonOfACode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        const QString gone = QStringLiteral("ドライブが外されたか、応答しません");
        QTest::newRow("driver ended (not connected)") << ENOTCONN << gone;
        QTest::newRow("driver dying mid-request (aborted)") << ECONNABORTED << gone;
        QTest::newRow("no device") << ENODEV << gone;
        QTest::newRow("no medium") << ENOMEDIUM << gone;
        QTest::newRow("device error") << EIO << QStringLiteral("ドライブの読み書きでエラーが起きました");
        QTest::newRow("name too long") << ENAMETOOLONG << QStringLiteral("ファイル名が長すぎます");
        QTest::newRow("of no common kind") << EXDEV << QStringLiteral("エラー番号 %1").arg(EXDEV);
    }
    void reasonOfACode()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        QCOMPARE(FileErrorText::errnoReasonOrCode(code), reason);
    }
};

NOLVARI_TEST(FileErrorTextTest)
#include "FileErrorTextTest.moc"
