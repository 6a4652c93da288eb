#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/print/common/TiryoLineSetProc.h"
#include "core/print/common/TiryoMojiProc.h"

#include <QtTest>

namespace {

const QChar A(0x3042);   // a full-width character, 2 bytes

} // namespace

class TiryoMojiProcTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // The text: content, ":" standard, "×" quantity unless it is 1; the standard stays while the
    // text takes the three lines a row shows, and goes only where that brings it within them.
    void text_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("lineBytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("all three") << "ABC" << "5ml" << "(2)" << 30 << "ABC:5ml×2";
        QTest::newRow("quantity 1") << "ABC" << "5ml" << "1" << 30 << "ABC:5ml";
        QTest::newRow("quantity 1.0") << "ABC" << "" << "1.0" << 30 << "ABC";
        QTest::newRow("no quantity") << "ABC" << "" << "" << 30 << "ABC";
        QTest::newRow("two lines keep the standard") << QString(27, A) << "12345" << "" << 30 << QString(27, A) + ":12345";
        QTest::newRow("a second line keeps it") << QString(20, A) << "12345" << "" << 22 << QString(20, A) + ":12345";
        QTest::newRow("a third line keeps it") << QString(27, A) << "123456" << "3" << 30 << QString(27, A) + ":123456×3";
        QTest::newRow("a fourth line drops it") << QString(30, A) << "abcdefghijklmnopqrst" << "2" << 22
                                                << QString(30, A) + "×2";
        QTest::newRow("kept where dropping it saves no line") << QString(40, A) << "ab" << "" << 22 << QString(40, A) + ":ab";
    }
    void text()
    {
        QFETCH(QString, content);
        QFETCH(QString, standard);
        QFETCH(QString, quantity);
        QFETCH(int, lineBytes);
        QFETCH(QString, text);
        QCOMPARE(TiryoLineText(content, standard, quantity, lineBytes), text);
    }

    // A line printed without its standard is named as cut; one printed whole is not.
    void namesADroppedStandard_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<bool>("cut");
        QTest::newRow("standard on a second line") << QString(20, A) << "500mL1袋" << false;
        QTest::newRow("standard dropped") << QString(30, A) << "abcdefghijklmnopqrst" << true;
    }
    void namesADroppedStandard()
    {
        QFETCH(QString, content);
        QFETCH(QString, standard);
        QFETCH(bool, cut);
        const MojiTiryo style{22, 8.5f, 8, 16, 7.2f, 1, 1, 7, 2.3f};
        RecordingPrintDevice device;
        TiryoMojiProc::print(device, content, standard, "2", 50, 100, style);
        QCOMPARE(device.cuts().size(), cut ? 1 : 0);
        if (!cut)
            QVERIFY(device.ofKind(RecordingPrintDevice::Kind::Text).last().text.endsWith(standard + "×2"));
    }

    // A character that takes the count past the width opens the next line and is not counted;
    // where the line ends follows the line-breaking rule.
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lineBytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << QString(15, A) << 30 << QStringList{QString(15, A)};
        QTest::newRow("two of 30") << QString(30, A) << 30 << QStringList{QString(15, A), QString(15, A)};
        QTest::newRow("37 bytes") << QString(19, A) << 37 << QStringList{QString(18, A), QString(A)};
        QTest::newRow("opening character not counted")
            << QString(31, A) << 30 << QStringList{QString(15, A), QString(16, A)};
        QTest::newRow("empty") << QString() << 30 << QStringList{QString()};
        // A character outside the basic plane (a pair of halves) opens a line whole.
        const QString far = QString::fromUcs4(U"\U00020B9F");
        QTest::newRow("pair never parted") << QString(15, A) + far << 30 << QStringList{QString(15, A), far};
        QTest::newRow("23 full-width at 22") << QString(23, A) << 22 << QStringList{QString(11, A), QString(12, A)};
        QTest::newRow("a quantity goes down whole") << QString(10, A) + "×12" << 22 << QStringList{QString(10, A), "×12"};
        QTest::newRow("no full stop starts a line") << QString(11, A) + "。" << 22
                                                    << QStringList{QString(10, A), QString(A) + "。"};
        // Letters and full-width digits count wider than they print: a line holds what its bytes
        // take for too long.
        QTest::newRow("a code a line holds as printed goes down whole")
            << "低治診四事２９8VRGY29N03YQ1" << 21 << QStringList{"低治診四事", "２９8VRGY29N03YQ1"};
        QTest::newRow("closing marks a line holds as printed stay on it")
            << "ラゲソダ～㎏3PFFDD1TQ2X:、。（ぷぱ" << 20 << QStringList{"ラゲソダ～㎏", "3PFFDD1TQ2X:、。", "（ぷぱ"};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(int, lineBytes);
        QFETCH(QStringList, lines);
        QCOMPARE(TiryoMojiProc::lines(text, lineBytes), lines);
    }

    // Sizes and places by the number of lines; a text of four lines prints its first three.
    void print_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("sizes");
        QTest::addColumn<QList<double>>("ys");   // the y each line is printed at
        QTest::newRow("16 bytes") << QString(8, A) << QList<double>{8.5} << QList<double>{100};
        QTest::newRow("17 bytes") << QString(8, A) + "x" << QList<double>{8} << QList<double>{100};
        QTest::newRow("two lines") << QString(20, A) << QList<double>{7.2, 7.2} << QList<double>{99, 101};
        QTest::newRow("three lines") << QString(30, A) << QList<double>{7, 7, 7} << QList<double>{97.7, 100, 102.3};
        QTest::newRow("four lines") << QString(70, A) << QList<double>{7, 7, 7} << QList<double>{97.7, 100, 102.3};
    }
    void print()
    {
        QFETCH(QString, text);
        QFETCH(QList<double>, sizes);
        QFETCH(QList<double>, ys);
        const MojiTiryo style{22, 8.5f, 8, 16, 7.2f, 1, 1, 7, 2.3f};
        RecordingPrintDevice device;
        TiryoMojiProc::print(device, text, 50, 100, style);
        const auto ops = device.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(ops.size(), sizes.size());
        for (int i = 0; i < ops.size(); ++i) {
            QVERIFY(qAbs(ops.at(i).fontSize - sizes.at(i)) < 0.001);
            // The item's point: the text is moved up by size / 6 mm, then rounded to whole twips.
            QVERIFY2(qAbs(ops.at(i).yMm() + sizes.at(i) / 6 - ys.at(i)) < 0.02, qPrintable(ops.at(i).text));
        }
        if (text.size() == 70)
            QCOMPARE(ops.at(2).text, QString(12, A));
    }
};

NOLVARI_TEST(TiryoMojiProcTest)
#include "TiryoMojiProcTest.moc"
