/*
 * Checks how a treatment book is stored as a text file and how a death or shipment found in it is
 * recorded in a shared list. A book is written as one line per filled row and read back through a
 * status, the rows and a stamp of the file as it was read. That stamp has to be passed to the next
 * write, which refuses if the file has changed since. The file tests work in the folder a
 * BookSetup provides and compare bytes or lines on disk as well as return values.
 */
#include "BookSetup.h"
#include "TestRegistry.h"

#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/treatmentbook/DellInfoFile.h"
#include "core/treatmentbook/TiryoboFile.h"

#include <QtTest>

using Cells = QList<QPair<int, QString>>;

class TiryoboFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    // Only the last suffix may be replaced. Cutting at the first dot would turn the ear tag "12.5"
    // into "12" and let two animals share one book.
    void namesKeepTheWholeEarTag_data()
    {
        QTest::addColumn<QString>("karte");
        QTest::addColumn<QString>("txb");
        QTest::newRow("plain") << "H7_00010001_1234_0.sxd" << "H7_00010001_1234_0.txb";
        QTest::newRow("dot in the ear tag") << "H7_00010001_12.5_0.sxd" << "H7_00010001_12.5_0.txb";
        QTest::newRow("upper-case suffix") << "H7_00010001_1234_1.SXD" << "H7_00010001_1234_1.txb";
    }
    void namesKeepTheWholeEarTag()
    {
        QFETCH(QString, karte);
        QFETCH(QString, txb);
        QCOMPARE(TiryoboFile::txbName(karte), txb);
        QCOMPARE(TiryoboFile::ixbName(karte), txb.chopped(4) + ".ixb");
    }

    void filledRowsAreSavedAndReadBackWithoutGaps()
    {
        BookSetup setup;
        TiryoboBook book = TiryoboBook::fresh();
        // Rows 3 and 4 stay empty on purpose: rows 1, 2 and 5 must come out as three lines with no
        // gap between them.
        book.row(1) = BookSetup::row({{0, "5.3.12"}, {2, "食欲不振\r\n元気なし"}, {4, "It's"}});
        book.row(2) = BookSetup::row({{3, "注射"}, {18, "a:b:"}});
        book.row(5) = BookSetup::row({{29, "x\ty"}});
        const QString path = TiryoboFile::txbPath(BookSetup::karte());
        QString error;
        // A default stamp stands for a book that was not read before; the write succeeds because
        // there is no file yet.
        FileStamp asRead;
        QVERIFY2(TiryoboFile::write(path, book, asRead, &error), qPrintable(error));

        const QStringList lines = setup.read("cb/H7_00010001_1234_0.txb");
        QCOMPARE(lines.size(), 3);
        // Thirty fields need 29 apostrophes as separators. An apostrophe inside a text would add a
        // field, so it is stored as "’", and line breaks are stored as TABs to keep a row on one
        // line.
        for (const QString& line : lines)
            QCOMPARE(line.count('\''), 29);
        QVERIFY(lines.at(0).startsWith("5.3.12''食欲不振\t元気なし''It’s'"));

        const TiryoboFile read = TiryoboFile::readBook(path);
        QCOMPARE(read.status, TiryoboFile::Status::Read);
        QCOMPARE(read.rows.size(), 3);
        QCOMPARE(read.rows.at(0).at(2), "食欲不振\r\n元気なし");
        QCOMPARE(read.rows.at(0).at(4), "It’s");
        QCOMPARE(read.rows.at(1).at(18), "a:b:");
        QCOMPARE(read.rows.at(2).at(29), "x\r\ny");   // a TAB comes back as a line break

        const TiryoboBook reopened = TiryoboBook::withRows(read.rows, TiryoboBook::SpareRows);
        // Row 0, the three rows read and 100 spare rows. Book rows count from 1 and the rows read
        // from 0, so read.rows.at(2) becomes row(3).
        QCOMPARE(reopened.rowCount(), 1 + 3 + 100);
        QCOMPARE(reopened.row(3).at(29), "x\r\ny");
    }

    void readingSkipsLinesWithoutSeparatorsAndDropsExtraFields()
    {
        // Splitting 31 repeats of "a'" gives 32 fields, two more than a row holds; index 29 is the
        // last one kept.
        const QStringList fields = QString("a'").repeated(31).split('\'');
        const QList<TiryoboRow> rows = TiryoboFile::parse({"", "no separator", "a'b", fields.join('\'')});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).at(1), "b");
        QCOMPARE(rows.at(1).at(29), "a");
    }

    void firstOpeningCreatesABookOfOneEmptyLine()
    {
        BookSetup setup;
        QVERIFY(!setup.exists("cb"));
        const TiryoboFile book = TiryoboFile::readBook(TiryoboFile::txbPath(BookSetup::karte()));
        QCOMPARE(book.status, TiryoboFile::Status::Created);
        QVERIFY(book.rows.isEmpty());
        // The new file holds a lone line break. That line has no separator, so the next reading
        // gives no rows but the status Read. A missing import file, in contrast, is reported and
        // not created.
        QCOMPARE(setup.bytes("cb/H7_00010001_1234_0.txb"), QByteArray("\r\n"));
        QCOMPARE(TiryoboFile::readBook(TiryoboFile::txbPath(BookSetup::karte())).status, TiryoboFile::Status::Read);
        QCOMPARE(TiryoboFile::readImport(TiryoboFile::ixbPath(BookSetup::karte())).status,
                 TiryoboFile::Status::Missing);
    }

    void failedWriteKeepsTheOldBook()
    {
        BookSetup setup;
        setup.write("cb/H7_00010001_1234_0.txb", {"5.3.1'" + QString("'").repeated(28)});
        const QByteArray before = setup.bytes("cb/H7_00010001_1234_0.txb");
        TiryoboBook book = TiryoboBook::fresh();
        book.row(1) = BookSetup::row({{0, "5.3.2"}, {2, QString("長い経過").repeated(2000)}});
        // Armed after the old book is in place, so that the failure hits the write under test. The
        // long course text makes sure that more than 10 bytes are due.
        TextFile::failNextWriteAfterBytes(10);
        QString error;
        // The stamp is fresh, so the refusal can only come from the failed write and not from the
        // check for changes made elsewhere.
        FileStamp asRead = TiryoboFile::readBook(TiryoboFile::txbPath(BookSetup::karte())).stamp;
        QVERIFY(!TiryoboFile::write(TiryoboFile::txbPath(BookSetup::karte()), book, asRead, &error));
        QVERIFY(error.contains("H7_00010001_1234_0.txb"));
        QCOMPARE(setup.bytes("cb/H7_00010001_1234_0.txb"), before);
    }

    void dellInfoMark_data()
    {
        // Only column 2 is searched, and the first row with either word decides, so the shipment
        // of 5.3.12 beats the later death. Within one cell 死亡 wins. The mark is "H", the row's
        // date if there is one, and the word in brackets.
        QTest::addColumn<QList<Cells>>("rows");
        QTest::addColumn<QString>("mark");
        QTest::newRow("first row wins") << QList<Cells>{{{0, "5.3.1"}, {2, "経過"}},
                                                        {{0, "5.3.12"}, {2, "出荷しました"}},
                                                        {{0, "5.3.20"}, {2, "死亡"}}}
                                        << "H5.3.12[出荷]";
        QTest::newRow("死亡 before 出荷 in one cell") << QList<Cells>{{{0, "5.4.2"}, {2, "出荷予定だったが死亡"}}}
                                                  << "H5.4.2[死亡]";
        QTest::newRow("no date") << QList<Cells>{{{2, "死亡"}}} << "H[死亡]";
        QTest::newRow("only in another column") << QList<Cells>{{{0, "5.4.2"}, {13, "死亡"}}} << "";
        QTest::newRow("neither") << QList<Cells>{{{0, "5.4.2"}, {2, "回復"}}} << "";
    }
    void dellInfoMark()
    {
        QFETCH(QList<Cells>, rows);
        QFETCH(QString, mark);
        TiryoboBook book = TiryoboBook::fresh();
        for (int i = 0; i < rows.size(); ++i)
            book.row(i + 3) = BookSetup::row(rows.at(i));
        QCOMPARE(DellInfoFile::mark(book), mark);
    }

    void dellInfoEntryIsReplacedOrAddedAndWritten()
    {
        BookSetup setup("IBF1A", {"H7_00010001_1234_0,H5.1.1[死亡]", "H7_00010001_2345_0,H5.2.2 [出荷]"});
        QStringList& list = SharedState::get().DellInfoList;
        // Two entries and a trailing empty element, which the list in memory keeps and the file
        // does not show as a line.
        QCOMPARE(list.size(), 3);
        QString error;
        // An empty mark does not remove the entry: the name and its comma stay, with nothing
        // behind them.
        QVERIFY(DellInfoFile::record(TiryoboFile::txbName(BookSetup::karte()), QString(), list, &error));
        // Another machine records a mark meanwhile: it stays beside this one's.
        setup.write("set/DellInfo.ini", setup.read("set/DellInfo.ini") << "H7_00010001_9999_0,H5.9.9[出荷]");
        // Recording starts from the file as it is now, so the 9999 entry is kept, and the list in
        // memory takes it over as well.
        QVERIFY(DellInfoFile::record(TiryoboFile::txbName("H7_00010001_3456_0.sxd"), "H5.3.3[死亡]", list, &error));
        const QStringList expected{"H7_00010001_1234_0,", "H7_00010001_2345_0,H5.2.2 [出荷]",
                                   "H7_00010001_9999_0,H5.9.9[出荷]", "H7_00010001_3456_0,H5.3.3[死亡]"};
        QCOMPARE(setup.read("set/DellInfo.ini"), expected);
        QCOMPARE(list, QStringList(expected) << QString());
    }

    // A book changed elsewhere (another machine's treatment book window) since this window read
    // it is not written over: the save is refused naming the book, and that change stays.
    void bookChangedElsewhereIsNotWrittenOver()
    {
        BookSetup setup;
        const QString path = TiryoboFile::txbPath(BookSetup::karte());
        setup.write("cb/H7_00010001_1234_0.txb", {"5.3.1'" + QString("'").repeated(28)});
        TiryoboFile ours = TiryoboFile::readBook(path);
        // The new content has the same length as the old, so the file's size alone would not
        // reveal the change.
        setup.write("cb/H7_00010001_1234_0.txb", {"5.3.9'" + QString("'").repeated(28)});
        const QByteArray theirs = setup.bytes("cb/H7_00010001_1234_0.txb");
        TiryoboBook book = TiryoboBook::withRows(ours.rows, 0);
        QString error;
        QVERIFY(!TiryoboFile::write(path, book, ours.stamp, &error));
        QCOMPARE(error, FileStamp::changedText(path, false));
        QCOMPARE(setup.bytes("cb/H7_00010001_1234_0.txb"), theirs);
    }
};

NOLVARI_TEST(TiryoboFileTest)
#include "TiryoboFileTest.moc"
