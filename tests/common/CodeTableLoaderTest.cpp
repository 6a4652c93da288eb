/*
 * Checks that loading the code tables fills each list of a CodeTables from its own file, with one
 * empty element after the last line. The tests write files under a temporary data root, run the
 * loader, then compare the lists, the missing paths and the message text. One test goes through
 * the shared state, the others pass a local CodeTables. The order of kAllFiles ties it all
 * together: tableAt, the index loops and the expected missing paths depend on it.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"

#include <QtTest>

namespace {
// Order matters: index 0 is YakkaCode, 1 to 9 are the SinryoCode files by number, 10 is LenCode,
// and 11 and 12 are read for Miyazaki alone. The mid() slices and the loop bound of 11 below count
// on these positions.
const QStringList kAllFiles = {
    "Code/YakkaCode.ini", "Code/SinryoCode1.ini", "Code/SinryoCode2.ini", "Code/SinryoCode3.ini",
    "Code/SinryoCode4.ini", "Code/SinryoCode5.ini", "Code/SinryoCode6.ini", "Code/SinryoCode7.ini",
    "Code/SinryoCode8.ini", "Code/SinryoCode9.ini", "Code/LenCode.ini",
    "Code/YakkaCode_Miyazaki.ini", "Code/SinryoCode_Miyazaki.ini"};

// The table a code file lands in, by the file's place in kAllFiles.
const QStringList& tableAt(const CodeTables& t, int index)
{
    if (index == 0)
        return t.YakkaCodeTable;
    // The file number doubles as the array index, so SinryoCode3.ini at index 3 is compared with
    // SinryoCodeTable[3].
    if (index <= 9)
        return t.SinryoCodeTable[index];
    if (index == 10)
        return t.LenCodeTable;
    // Anything but 11 ends in the last table here, so callers must keep the index within 0 to 12.
    return index == 11 ? t.YakkaMiyazakiTable : t.SinryoMiyazakiTable;
}

// Gives every file the same lines, so a test using it cannot notice two files being mixed up.
void writeAll(const TempDataRoot& root, const QStringList& lines)
{
    for (const QString& f : kAllFiles)
        root.write(f, lines);
}
}

class CodeTableLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so one row's
    // shared state does not reach the next.
    void init() { TestFixture::resetGlobals(); }

    void everyTableHoldsItsLinesThenOneEmptyElement_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("table");
        QTest::newRow("two lines") << QStringList{"a'b", "c'd"} << QStringList{"a'b", "c'd", ""};
        QTest::newRow("blank line in the middle") << QStringList{"a", "", "b"} << QStringList{"a", "", "b", ""};
        // An empty file still gives a list of one empty element, not an empty list.
        QTest::newRow("no lines") << QStringList{} << QStringList{""};
        QTest::newRow("blanks kept untrimmed") << QStringList{" x ,1,2,"} << QStringList{" x ,1,2,", ""};
    }
    void everyTableHoldsItsLinesThenOneEmptyElement()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, table);
        TempDataRoot root;
        // Each file gets its own first line so that a table filled from the wrong file shows.
        for (int i = 0; i < kAllFiles.size(); ++i) {
            QStringList own = lines;
            // With no lines there is no element 0 to extend. Otherwise "a'b" becomes "a'b3" for
            // the file at index 3.
            if (!own.isEmpty())
                own[0] += QString::number(i);
            root.write(kAllFiles.at(i), own);
        }
        // The prefecture has to be set before the load, which takes no argument, and it has to be
        // Miyazaki for indexes 11 and 12 to be filled.
        SharedState::get().setKen(QStringLiteral("宮崎県"));
        QVERIFY(CodeTableLoader::CodeTableLoadProc().ok());
        for (int i = 0; i < kAllFiles.size(); ++i) {
            QStringList expected = table;
            // Tests lines, not table: for an empty file table still holds one element, and that
            // one must stay without a number.
            if (!lines.isEmpty())
                expected[0] += QString::number(i);
            QCOMPARE(tableAt(SharedState::get().Tables, i), expected);
        }
    }

    void miyazakiTablesOnlyInMiyazaki_data()
    {
        QTest::addColumn<QString>("kenName");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("宮崎県") << QStringLiteral("宮崎県") << true;
        QTest::newRow("鳥取県") << QStringLiteral("鳥取県") << false;
        // The full name has to match exactly; without the suffix, or with a blank after it, the
        // Miyazaki tables stay unloaded.
        QTest::newRow("宮崎") << QStringLiteral("宮崎") << false;
        QTest::newRow("trailing blank") << QStringLiteral("宮崎県 ") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void miyazakiTablesOnlyInMiyazaki()
    {
        QFETCH(QString, kenName);
        QFETCH(bool, loaded);
        TempDataRoot root;
        writeAll(root, {"x'y'"});
        CodeTables tables;
        // Old content shows that a table which is not loaded is reset to one empty element and not
        // left as it was.
        tables.YakkaMiyazakiTable = {"old", ""};
        tables.SinryoMiyazakiTable = {"old", ""};
        QVERIFY(CodeTableLoader::load(tables, KenInfo::fromName(kenName)).ok());
        const QStringList expected = loaded ? QStringList{"x'y'", ""} : QStringList{""};
        QCOMPARE(tables.YakkaMiyazakiTable, expected);
        QCOMPARE(tables.SinryoMiyazakiTable, expected);
        QCOMPARE(tables.YakkaCodeTable, (QStringList{"x'y'", ""}));
    }

    void reloadReplacesEveryTable()
    {
        TempDataRoot root;
        writeAll(root, {"1", "2", "3"});
        CodeTables tables;
        CodeTableLoader::load(tables, Ken::Miyazaki);
        // Fewer lines than the first time, so appending or overwriting in place would leave "2"
        // and "3" behind.
        writeAll(root, {"4"});
        CodeTableLoader::load(tables, Ken::Miyazaki);
        for (int i = 0; i < kAllFiles.size(); ++i)
            QCOMPARE(tableAt(tables, i), (QStringList{"4", ""}));
    }

    void missingFilesAreListedAndLoadEmpty_data()
    {
        QTest::addColumn<QString>("kenName");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("missing");
        // The slices cover indexes 1 to 7 and 9 to 10, which leaves out 0 and 8. Missing files are
        // expected in kAllFiles order.
        QTest::newRow("two missing") << QStringLiteral("鳥取県")
                                     << kAllFiles.mid(1, 7) + kAllFiles.mid(9, 2)
                                     << QStringList{"Code/YakkaCode.ini", "Code/SinryoCode8.ini"};
        QTest::newRow("no folder, Miyazaki files listed too") << QStringLiteral("宮崎県") << QStringList{}
                                                             << kAllFiles;
        // The two Miyazaki files are absent here too, yet the result must be ok because this
        // prefecture does not need them.
        QTest::newRow("Miyazaki files not asked for elsewhere") << QStringLiteral("三重県")
                                                               << kAllFiles.mid(0, 11) << QStringList{};
    }
    void missingFilesAreListedAndLoadEmpty()
    {
        QFETCH(QString, kenName);
        QFETCH(QStringList, present);
        QFETCH(QStringList, missing);
        TempDataRoot root;
        for (const QString& f : present)
            root.write(f, {"line"});
        CodeTables tables;
        tables.YakkaCodeTable = {"stale", ""};
        const CodeTableLoader::Result result = CodeTableLoader::load(tables, KenInfo::fromName(kenName));
        QStringList expected;
        // Missing files are reported with the root path in front, not as the relative names of
        // kAllFiles.
        for (const QString& f : missing)
            expected.append(root.path() + QLatin1Char('/') + f);
        QCOMPARE(result.missingFiles, expected);
        QCOMPARE(result.ok(), missing.isEmpty());
        // Stops before the Miyazaki tables, whose loading depends on the prefecture of the row.
        for (int i = 0; i < 11; ++i) {
            const QStringList table = present.contains(kAllFiles.at(i)) ? QStringList{"line", ""} : QStringList{""};
            QCOMPARE(tableAt(tables, i), table);
        }
        const QString message = CodeTableLoader::problemMessage(result);
        QCOMPARE(message.isEmpty(), missing.isEmpty());
        for (const QString& path : expected)
            QVERIFY2(message.contains(path), qPrintable(message));
    }

    void undecodableFileLoadsEmptyAndIsNamed()
    {
        TempDataRoot root;
        writeAll(root, {"ok"});
        // The second line starts with a byte the loader cannot decode. The quote after \x80 also
        // ends the hex escape, which would otherwise swallow the following c.
        TestFixture::writeBytes(root.file("Code/LenCode.ini"), QByteArray("a'b'\r\n\x80'c'\r\n"));
        CodeTables tables;
        const CodeTableLoader::Result result = CodeTableLoader::load(tables, Ken::Sonota);
        // A file that exists but cannot be decoded counts as an error text, not as missing.
        QVERIFY(result.missingFiles.isEmpty());
        QCOMPARE(result.errorTexts.size(), 1);
        // The readable first line is dropped as well, so no half-loaded table remains. A null
        // QString compares equal to an empty one.
        QCOMPARE(tables.LenCodeTable, QStringList{QString()});
        QCOMPARE(tables.YakkaCodeTable, (QStringList{"ok", ""}));
        QVERIFY(CodeTableLoader::problemMessage(result).contains("Code/LenCode.ini（2 行目"));
    }

    void folderAndFileNamesIgnoreCase()
    {
        TempDataRoot root;
        root.write("code/yakkacode.ini", {"注あ'名'規'*'10''1'瓶"});
        CodeTables tables;
        // The result is left unchecked because the other files do not exist, so it cannot be ok.
        CodeTableLoader::load(tables, Ken::Sonota);
        QCOMPARE(tables.YakkaCodeTable.size(), 2);
    }

    // The demo installation's code files load whole and keep the line layouts their readers split.
    void sampleTablesLoadWithTheirLayouts()
    {
        TempDataRoot root;
        DataPath::setRoot(TestFixture::copySample(root.path()));
        CodeTables tables;
        QVERIFY(CodeTableLoader::load(tables, Ken::Miyazaki).ok());
        // A failed check returns from the lambda only, so the remaining tables are still examined.
        // split keeps empty parts, so ",,," counts as 4 fields.
        auto checkFields = [](const QStringList& table, QChar separator, int fields) {
            QVERIFY(table.size() > 2);
            QVERIFY(table.last().isEmpty());
            // Leaves out the closing empty element, which would split into a single field.
            for (const QString& line : table.first(table.size() - 1))
                QVERIFY2(line.split(separator).size() == fields, qPrintable(line));
        };
        checkFields(tables.YakkaCodeTable, u'\'', 8);
        checkFields(tables.LenCodeTable, u'\'', 5);
        checkFields(tables.YakkaMiyazakiTable, u'\'', 10);
        checkFields(tables.SinryoMiyazakiTable, u'\'', 7);
        for (int k = 1; k <= 9; ++k) {
            const QStringList& t = tables.SinryoCodeTable[k];
            checkFields(t, u',', 4);
            // Each of these tables ends in three lines of bare separators before the closing empty
            // element.
            QCOMPARE(t.mid(t.size() - 4), (QStringList{",,,", ",,,", ",,,", ""}));
        }
    }
};

NOLVARI_TEST(CodeTableLoaderTest)
#include "CodeTableLoaderTest.moc"
