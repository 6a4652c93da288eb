#include "TestRegistry.h"

#include "core/common/NoukaFileSearch.h"

#include <QtTest>

// The farmer register as the certificates look a farmer up: each field by its name (the one
// reading of a register line), the lookups by member code (the last line wins) and by district
// and name (trimmed, the first line wins).
class NoukaFileSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldsByName()
    {
        const QString line = QStringLiteral(" 東部 , 山田太郎 ,0012,鳥取市1-2,や,組合7,出張所3,地域9,01-02,,");
        const NoukaRecord row = NoukaRecord::parse(line);
        QCOMPARE(row.Tiku, QStringLiteral(" 東部 "));
        QCOMPARE(row.Name, QStringLiteral(" 山田太郎 "));
        QCOMPARE(row.Code, QStringLiteral("0012"));
        QCOMPARE(row.Jyusyo, QStringLiteral("鳥取市1-2"));
        QCOMPARE(row.Yobi, QStringLiteral("や"));
        QCOMPARE(row.Kumiai, QStringLiteral("組合7"));
        QCOMPARE(row.Syuttyo, QStringLiteral("出張所3"));
        QCOMPARE(row.Tiiki, QStringLiteral("地域9"));
        QCOMPARE(row.TikuCode, QStringLiteral("01-02"));
        QCOMPARE(row.FieldCount, NoukaRecord::Fields);
        QCOMPARE(row.line(), line);
    }

    // A cut line reads its missing fields empty and counts the fields it held; a "," inside a
    // value counts one field more and shifts the later ones (the register's grid passes such
    // lines over by their count).
    void fieldCounts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("yobi");
        QTest::newRow("district alone") << "東部" << 1 << "" << "";
        QTest::newRow("district, name and code") << "東部,山田,0012" << 3 << "0012" << "";
        QTest::newRow("a comma in the address") << "東部,山田,0012,鳥取,市,や,,,,,," << 12 << "0012" << "市";
    }
    void fieldCounts()
    {
        QFETCH(QString, line);
        QFETCH(int, count);
        QFETCH(QString, code);
        QFETCH(QString, yobi);
        const NoukaRecord row = NoukaRecord::parse(line);
        QCOMPARE(row.FieldCount, count);
        QCOMPARE(row.Code, code);
        QCOMPARE(row.Yobi, yobi);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("tiku");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("byCodeKumiai");
        QTest::addColumn<QString>("byTikuNameKumiai");
        QTest::addColumn<bool>("byTikuNameFound");
        QTest::newRow("the last line of a code, the first of a name") << "0012" << "東部" << "山田太郎" << "B" << "A" << true;
        QTest::newRow("no such farmer") << "9999" << "西部" << "山田太郎" << "" << "" << false;
        QTest::newRow("district and name apart, not joined") << "0013" << "東部山" << "田太郎" << "C" << "" << false;
    }
    void lookups()
    {
        QFETCH(QString, code);
        QFETCH(QString, tiku);
        QFETCH(QString, name);
        QFETCH(QString, byCodeKumiai);
        QFETCH(QString, byTikuNameKumiai);
        QFETCH(bool, byTikuNameFound);
        const NoukaFileSearch file = NoukaFileSearch::fromLines({
            QStringLiteral(" 東部 , 山田太郎 ,0012,住所,や,A,,,,,"),
            QString(),
            QStringLiteral("東部,山田太郎,0012,住所,や,B,,,,,"),
            QStringLiteral("東,部山田太郎,0013,住所,や,C,,,,,"),
        });
        QCOMPARE(file.byCode(code).Kumiai, byCodeKumiai);
        QCOMPARE(file.byCode(code).found, !byCodeKumiai.isEmpty());
        QCOMPARE(file.byTikuName(tiku, name).Kumiai, byTikuNameKumiai);
        QCOMPARE(file.byTikuName(tiku, name).found, byTikuNameFound);
    }
};

NOLVARI_TEST(NoukaFileSearchTest)
#include "NoukaFileSearchTest.moc"
