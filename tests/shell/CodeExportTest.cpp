/*
 * Runs CodeExport on a drug table held in memory and on source files written below a temporary
 * data root. The table tests compare returned lists; the file tests let CodeExport write its
 * targets, then read them back as CP932.
 */
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/DataPath.h"
#include "core/shell/CodeExport.h"

#include <QtTest>

class CodeExportTest : public QObject
{
    Q_OBJECT

private:
    // Fields are parted by a single quote. The blank fourth row matters: some calls read past it,
    // others end there.
    const QStringList table = {
        "注'ペニシリン'1瓶'*'500'''1'瓶",
        "内'ビタミン剤'100g'*'''100'g",
        "外'ヨード液'500mL'*'g6'''500'mL",
        "",
        "注'後ろの行'x'*'500",
    };

private slots:
    void init() { TestFixture::resetGlobals(); }

    void sagyoLines()
    {
        // The first row's fifth field, 500, comes back as *, and what follows its eighth field is
        // dropped. The blank row still gives a line but the row behind it gives none, so five rows
        // make four lines.
        const QStringList lines = CodeExport::sagyoLines(table);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("注'ペニシリン'1瓶'*'*'''"));
        QCOMPARE(lines.at(3), QStringLiteral("'''*''''"));
    }

    void searches()
    {
        QCOMPARE(CodeExport::searchText(table, "ＭＬ"), QStringList());
        QCOMPARE(CodeExport::searchText(table, "ml"), QStringList{"外"});
        QCOMPARE(CodeExport::searchText(table, "*"), (QStringList{"注", "内", "外", "注"}));
        // ヨード液 has 500 only outside its fifth field, and the last row has it there but lies behind
        // the blank row, so neither is listed.
        QCOMPARE(CodeExport::searchPrice(table, "500"), QStringList{"注：ペニシリン"});
        QCOMPARE(CodeExport::searchPrice(table, "*"), (QStringList{"注：ペニシリン", "内：ビタミン剤", "外：ヨード液"}));
    }

    void assignmentFiles()
    {
        TempDataRoot root;
        root.write("code/YakkaCode.ini", {"注'ペニシリン'", "内'\"薬\"'"});
        root.write("code/SinryoCode.ini", {"初診,10,12"});
        // An empty source is no error, unlike an absent one: its target must still be created.
        root.write("code/LenCode.ini", {});
        QVERIFY(CodeExport::exportAssignments().isEmpty());
        QCOMPARE(TestFixture::readCp932(DataPath::map(CodeExport::assignments().at(0).target)),
                 (QStringList{"KusuriName(0)=\"注'ペニシリン'\"", "KusuriName(1)=\"内'\"薬\"'\""}));
        QCOMPARE(TestFixture::readCp932(DataPath::map(CodeExport::assignments().at(1).target)),
                 QStringList{"TiryoName(0)=\"初診,10,12\""});
        QVERIFY(QFile::exists(DataPath::map(CodeExport::assignments().at(2).target)));
    }

    void missingSourceIsReported()
    {
        TempDataRoot root;
        root.write("code/YakkaCode.ini", {"注'ペニシリン'"});
        const QStringList errors = CodeExport::exportAssignments();
        // Both absent sources are reported, so the export does not stop at the first.
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors.at(0).contains("SinryoCode.ini"));
    }

    void drugCodeFilesGoUnderTheDataRoot()
    {
        TempDataRoot root;
        QVERIFY(CodeExport::writeFiles(CodeExport::sagyoTargets(), {"a'b'"}).isEmpty());
        QCOMPARE(TestFixture::readCp932(root.file("zenkoku_yakkacode/2010.ini")), QStringList{"a'b'"});
        QCOMPARE(TestFixture::readCp932(root.file("external/C/Tarvex/zenkoku_yakkacode/2010.ini")),
                 QStringList{"a'b'"});
    }
};

NOLVARI_TEST(CodeExportTest)
#include "CodeExportTest.moc"
