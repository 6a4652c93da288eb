#include "PaperCheck.h"
#include "PrintItems.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/PrintDevice.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/common/SiteProfile.h"
#include "core/postmortem/KenanPrintProc.h"
#include "core/postmortem/KenanWrapProc.h"

#include <QtTest>

using Kind = RecordingPrintDevice::Kind;

// The printed certificate on the recording device: positions in millimetres from the paper's
// corner, the frame origin at (16, 19).
class KenanPrintProcTest : public QObject
{
    Q_OBJECT

    static KenanPrintProc::Source source()
    {
        KenanPrintProc::Source s;
        s.data.InfoGd[0] = "東谷：山本 一郎：00010001";
        s.data.InfoGd[2] = "乳房炎：6-1-1";
        s.data.K_InpText[0] = "7";
        s.data.K_InpText[5] = "R5.4.1";
        s.data.K_InpText[7] = "R6.1.10";
        s.data.K_InpText[8] = "7.5.19";
        s.docAd = "鳥取県中央市本町2-5";
        return s;
    }

    // The text's point as given to the form: left-aligned texts move left by h / 2 and up by h,
    // h = size / 6 mm.
    static bool leftAt(const RecordingPrintDevice& device, const QString& text, double size, double x, double y,
                       int page = 1)
    {
        for (const RecordingPrintDevice::Op& op : device.ops) {
            if (op.kind == Kind::Text && op.text == text && op.page == page && op.fontSize == size
                && qAbs(op.xMm() - (16 + x - size / 12)) < 0.05 && qAbs(op.yMm() - (19 + y - size / 6)) < 0.05)
                return op.fontName == QStringLiteral("ＭＳ Ｐ明朝");
        }
        qWarning("%s not at (%.2f, %.2f)", qPrintable(text), x, y);
        return false;
    }

    // A centred text: its middle on x.
    static bool centredAt(const RecordingPrintDevice& device, const QString& text, double size, double x, double y)
    {
        for (const RecordingPrintDevice::Op& op : device.ops) {
            if (op.kind == Kind::Text && op.text == text && op.fontSize == size
                && qAbs(op.yMm() - (19 + y - size / 6)) < 0.05 && qAbs(op.xMm() + textWidthMm(op) / 2 - (16 + x)) < 0.05)
                return true;
        }
        qWarning("%s not centred at (%.2f, %.2f)", qPrintable(text), x, y);
        return false;
    }

    // The strikes of a post-mortem certificate: thin horizontal pairs at the heights of the
    // struck captions.
    static int strikeCount(const RecordingPrintDevice& device)
    {
        static const QList<double> heights{5, 7, 152, 153.5, 110, 111, 115.5, 116.5, 121, 122, 132, 133};
        int n = 0;
        for (const RecordingPrintDevice::Op& op : device.ofKind(Kind::Line)) {
            const bool level = qAbs(op.yMm() - op.y2Mm()) < 0.01;
            const bool struck = std::any_of(heights.begin(), heights.end(),
                                            [&op](double y) { return qAbs(op.yMm() - (19 + y)) < 0.01; });
            if (level && struck && op.lineWidth == 3 && op.lineStyle == PrintDevice::Solid)
                ++n;
        }
        return n;
    }

    // The ink of a word of a printed text, in millimetres on the paper.
    static QRectF wordInk(const RecordingPrintDevice& device, const QString& text, const QString& word, int nth = 0)
    {
        for (const RecordingPrintDevice::Op& op : device.ofKind(Kind::Text)) {
            if (op.text != text)
                continue;
            for (const auto& w : PaperCheck::wordsMm(op))
                if (w.first == word && nth-- == 0)
                    return w.second;
        }
        return {};
    }

private slots:
    void init()
    {
        TestFixture::resetGlobals();
        SharedState::get().TwipPerMm = 56.7f;
    }

    void wrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("lengths");
        QTest::newRow("27 full-width") << QString(27, QChar(0x3042)) << 27 << QList<int>{27};
        QTest::newRow("28 full-width") << QString(28, QChar(0x3042)) << 27 << QList<int>{27, 1};
        QTest::newRow("30 half-width") << QString(30, 'a') << 18 << QList<int>{30};
        // An "a" takes 1.2 bytes' room in the proportional face: 30 of them fill 36 bytes.
        QTest::newRow("40 half-width") << QString(40, 'a') << 18 << QList<int>{30, 10};
        QTest::newRow("cut at 54 bytes") << QString(27, QChar(0x3042)) + "abc" << 27 << QList<int>{27, 3};
        // The letters that would be cut at 54 bytes go down whole.
        QTest::newRow("a run goes down whole") << QString(26, QChar(0x3042)) + "abc" << 27 << QList<int>{26, 3};
        QTest::newRow("odd byte") << QString("a") + QString(27, QChar(0x3042)) << 27 << QList<int>{28};
        QTest::newRow("voiced katakana counts two") << QString(14, QChar(0x30AC)) << 27 << QList<int>{14};
        QTest::newRow("19 of 9") << QString(19, QChar(0x75C5)) << 9 << QList<int>{9, 9, 1};
    }
    void wrap()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QList<int>, lengths);
        RecordingPrintDevice device;
        QList<int> got;
        for (const QString& line : KenanWrapProc::lines(device, text, width))
            got.append(int(line.size()));
        QCOMPARE(got, lengths);
    }

    void sheets_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sheets");
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("blanks") << " 3 " << 3;
        QTest::newRow("most") << "32767" << 32767;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("0.4") << "0.4" << 0;
        QTest::newRow("negative") << "-2" << 0;
        QTest::newRow("too many") << "32768" << 0;
        QTest::newRow("not a number") << "abc" << 0;
    }
    void sheets()
    {
        QFETCH(QString, typed);
        QFETCH(int, sheets);
        QCOMPARE(KenanPrintProc::sheets(typed).value_or(0), sheets);
    }

    // The sheet is drawn without the print calibration, whatever calibration the device came
    // with (a print device takes the shared one when it opens): every drawing stands where it
    // stands on a device without one.
    void drawnWithoutTheCalibration()
    {
        RecordingPrintDevice plain;
        KenanPrintProc::print(plain, source(), 2);
        RecordingPrintDevice calibrated;
        calibrated.setCalibration({5, -4, 1.2f});
        KenanPrintProc::print(calibrated, source(), 2);
        QCOMPARE(calibrated.ops.size(), plain.ops.size());
        for (qsizetype i = 0; i < plain.ops.size(); ++i) {
            const RecordingPrintDevice::Op& a = plain.ops.at(i);
            const RecordingPrintDevice::Op& b = calibrated.ops.at(i);
            QVERIFY2(a.kind == b.kind && a.text == b.text && a.x == b.x && a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2,
                     qPrintable(QStringLiteral("drawing %1 (%2) moved").arg(i).arg(a.text)));
        }
    }

    // Two identical A4 landscape sheets, without a blank page after them; the frame from the
    // origin (16, 19); the strike lines only on a post-mortem certificate.
    void sheetsAndStrikeLines()
    {
        RecordingPrintDevice device;
        KenanPrintProc::print(device, source(), 2);
        QCOMPARE(device.ofKind(Kind::NewPage).size(), 1);
        QCOMPARE(device.pageCount(), 2);
        QCOMPARE(device.ops.first().orientation, PrintDevice::Orientation::Landscape);
        const RecordingPrintDevice::Op top = device.ofKind(Kind::Line).first();
        QCOMPARE(top.lineWidth, 7);
        QVERIFY(qAbs(top.xMm() - 16) < 0.01 && qAbs(top.yMm() - 19) < 0.01 && qAbs(top.x2Mm() - 268) < 0.01);
        QCOMPARE(strikeCount(device), 24);
        const QList<RecordingPrintDevice::Op> circles = device.ofKind(Kind::Circle);
        QCOMPARE(circles.size(), 2);
        QVERIFY(qAbs(circles.first().xMm() - 257) < 0.01 && qAbs(circles.first().yMm() - 189) < 0.01);
        QVERIFY(leftAt(device, "死 廃 事 故 診 断 書    ( 検 案 書 )", 17, 73, 5.5, 2));
        QVERIFY(leftAt(device, "(検案内容)", 11, 5, 127));

        KenanPrintProc::Source sindan = source();
        sindan.data.bunrui = KenanData::Sindan;
        RecordingPrintDevice plain;
        KenanPrintProc::print(plain, sindan, 1);
        QCOMPARE(strikeCount(plain), 0);
        QVERIFY(leftAt(plain, "(検案内容)", 11, 5, 127));
    }

    // Each strike of a post-mortem certificate covers the words of its caption that do not apply,
    // from the first one's start to the last one's end, and no other word of the caption.
    void strikesCoverTheirWords_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("y");
        QTest::addColumn<QStringList>("struck");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("heading") << "死 廃 事 故 診 断 書    ( 検 案 書 )" << 5.0 << QStringList{"診", "断", "書"}
                                 << QStringList{"故", "(", "検"};
        QTest::newRow("closing sentence") << "上 記 の と お り 診 断 （ 検 案 ）す る。" << 153.5
                                          << QStringList{"診", "断"} << QStringList{"り", "（"};
        QTest::newRow("symptoms") << "現     症" << 110.0 << QStringList{"現", "症"} << QStringList{};
        QTest::newRow("prognosis") << "予     後" << 133.0 << QStringList{"予", "後"} << QStringList{};
    }
    void strikesCoverTheirWords()
    {
        QFETCH(QString, caption);
        QFETCH(double, y);
        QFETCH(QStringList, struck);
        QFETCH(QStringList, kept);
        RecordingPrintDevice device;
        KenanPrintProc::print(device, source(), 1);
        QList<RecordingPrintDevice::Op> strikes;
        for (const RecordingPrintDevice::Op& op : device.ofKind(Kind::Line))
            if (op.lineWidth == 3 && qAbs(op.yMm() - (19 + y)) < 0.01 && qAbs(op.y2Mm() - op.yMm()) < 0.01)
                strikes.append(op);
        QCOMPARE(strikes.size(), 1);
        const double from = std::min(strikes.first().xMm(), strikes.first().x2Mm());
        const double to = std::max(strikes.first().xMm(), strikes.first().x2Mm());
        for (const QString& word : struck) {
            const QRectF ink = wordInk(device, caption, word);
            QVERIFY2(!ink.isEmpty() && ink.left() >= from && ink.right() <= to, qPrintable(word));
        }
        for (const QString& word : kept) {
            const QRectF ink = wordInk(device, caption, word);
            QVERIFY2(!ink.isEmpty() && (ink.right() < from || ink.left() > to), qPrintable(word));
        }
        QVERIFY2(PaperCheck::faults(device).isEmpty(), qPrintable(PaperCheck::faults(device).join('\n')));
    }

    // Values longer than the sample's keep to their cells on paper: the association's code, the
    // address beside the name (a farm's whole address on two lines), two-digit months and days
    // beside the captions of the birth and outcome dates, a long disease name beside "(1)", a
    // long disposal reason inside its parentheses (on two lines, cut where even the smallest type
    // does not hold it), the report, the cause and the symptoms inside their columns and ruled
    // rows, in smaller type too. A value printed in part is named for the message.
    void longValuesKeepTheirCells_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("the sample's values") << "" << "";
        QTest::newRow("8-digit association") << "kumiai" << "30412587";
        QTest::newRow("long address") << "address" << "鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5";
        QTest::newRow("long name") << "name" << "農事組合法人 上新田牧場ファームサイド東谷第二農場";
        QTest::newRow("birth in December") << "birth" << "R5.12.26";
        QTest::newRow("outcome in December") << "outcome" << "7.12.26";
        QTest::newRow("long disease") << "disease" << "産褥性低カルシウム血症：1-2-3";
        QTest::newRow("disease of 19") << "disease" << QString(19, QChar(0x75C5)) + "：1-2-3";
        QTest::newRow("reason of 4") << "reason" << "乳房炎後";
        QTest::newRow("reason of 8") << "reason" << "慢性乳房炎で乳廃";
        QTest::newRow("report of 27 full-width") << "report" << QString(27, QChar(0x3042));
        QTest::newRow("cause of 18 full-width") << "cause" << QString(18, QChar(0x3042));
        QTest::newRow("symptoms of 53 full-width") << "symptoms" << QString(53, QChar(0x3042));
        QTest::newRow("symptoms of 500") << "symptoms" << QString(500, QChar(0x3042));
        // A farm's whole address beside a long name: on two lines, apart from the name.
        QTest::newRow("address of 62 beside a long name")
            << "address and name"
            << "鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5 上新田高原第二牧場事務所内 東谷上新田酪農生産組合 組合長方";
        // A report in the smallest type that holds it keeps left of its column's rule.
        QTest::newRow("report of three rows in smaller type")
            << "report"
            << "11月10日夕方に第5産を分娩。翌日の夕方から食欲がなく、夜になって起立不能となった。"
               "前産の分娩後にも起立不能となり治療を受けた。乾乳期は放牧地で過ごし、分娩前の2週間は"
               "牛舎で濃厚飼料を多めに給与していた。前産では分娩後2日目に起立不能となり、カルシウム剤の"
               "静注で回復した。今回は分娩が夜間で発見が遅れ、起立不能のまま約6時間経過していた。"
               "同居牛に同様の症状はなく、飼料の変更もない。";
    }
    void longValuesKeepTheirCells()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        KenanPrintProc::Source s = source();
        s.data.K_InpText[11] = "7.6.3";
        s.data.sihai = KenanData::Hai;
        s.data.HaiyoTxt = "乳廃";
        s.noukaAddress = "中央市東谷1-2";
        s.noukaName = "山本 一郎";
        s.kumiai = "102";
        if (field == "kumiai")
            s.kumiai = value;
        else if (field == "address")
            s.noukaAddress = value;
        else if (field == "address and name")
            s.noukaAddress = value, s.noukaName = "農事組合法人 東谷上新田高原第二酪農生産牧場";
        else if (field == "name")
            s.noukaName = value;
        else if (field == "birth")
            s.data.K_InpText[5] = value;
        else if (field == "outcome")
            s.data.K_InpText[11] = value;
        else if (field == "disease")
            s.data.InfoGd[2] = value;
        else if (field == "reason")
            s.data.HaiyoTxt = value;
        else if (field == "report")
            s.data.InfoTx[0] = value;
        else if (field == "cause")
            s.data.InfoTx[1] = value;
        else if (field == "symptoms")
            s.data.InfoTx[2] = value;
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        const QStringList faults = PaperCheck::faults(device);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // A value printed in part is named for the message before printing: its lines, blanks
        // left out, after the frame (whose last caption is the note on the ※ fields).
        const auto bare = [](QString text) { return text.remove(' '); };
        QString printed;
        bool values = false;
        for (const RecordingPrintDevice::Op& op : device.ofKind(Kind::Text)) {
            if (values && !op.text.isEmpty() && bare(value).startsWith(printed + bare(op.text)))
                printed += bare(op.text);
            values = values || op.text == "※印の欄は組合で記入する。";
        }
        const bool whole = printed == bare(value);
        if (!value.isEmpty() && field != "reason" && field != "birth" && field != "outcome" && field != "disease")
            QVERIFY2(device.cuts().contains(PrintDevice::cutName(value)) == !whole,
                     qPrintable(printed + " / " + device.cuts().join(',')));
        if (field == "address and name")
            QVERIFY(whole);
        if (field == "reason") {
            // Whole, inside the parentheses.
            QString printed;
            QRectF ink;
            QStringList where;
            for (const RecordingPrintDevice::Op& op : device.ofKind(Kind::Text)) {
                if (op.xMm() > 16 + 239 && op.yMm() > 19 + 64 && op.yMm() < 19 + 74) {
                    where << QStringLiteral("%1 %2pt at %3,%4").arg(op.text).arg(op.fontSize).arg(op.xMm()).arg(op.yMm());
                    if (op.text.startsWith(QStringLiteral("（")))
                        continue;
                    printed += op.text;
                    ink = ink.united(PaperCheck::inkBoxMm(op));
                }
            }
            // Four characters go whole on two lines; a longer reason is cut at the smallest type.
            QVERIFY2(value.size() > 4 ? value.startsWith(printed) && printed.size() >= 4 : printed == value,
                     qPrintable(where.join('\n')));
            QVERIFY(ink.left() > wordInk(device, "（      ）", "（").right());
            QVERIFY(ink.right() < wordInk(device, "（      ）", "）").left());
        }
        if (field == "disease") {
            // Whole, right of "(1)" and inside the cell's rules (x 14 to 43, y 48 to the dotted 57).
            const QString name = value.section("：", 0, 0);
            QString printed;
            QRectF ink;
            for (const RecordingPrintDevice::Op& op : device.ofKind(Kind::Text))
                if (name.contains(op.text) && op.text.size() > 1) {
                    printed += op.text;
                    ink = ink.united(PaperCheck::inkBoxMm(op));
                }
            QCOMPARE(printed, name);
            QVERIFY(ink.left() > wordInk(device, "(1)", "(1)").right());
            QVERIFY(QRectF(16 + 14, 19 + 48, 29, 9).contains(ink));
        }
    }

    // The calibration of the print run does not apply to this form.
    void noCalibration()
    {
        RecordingPrintDevice device;
        device.setCalibration(TestFixture::printHosei("5/7/1.2"));
        KenanPrintProc::print(device, source(), 1);
        QVERIFY(leftAt(device, "稟     告", 11, 7, 85));
    }

    void dates()
    {
        KenanPrintProc::Source s = source();
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        QVERIFY(centredAt(device, "5", 11, 132, 42));     // birth R5.4.1: no era letter
        QVERIFY(centredAt(device, "1", 11, 151, 42));
        QVERIFY(centredAt(device, "R6", 12, 46, 161));    // the certificate date keeps it
        QVERIFY(centredAt(device, "10", 12, 90, 161));
        QVERIFY(centredAt(device, "19", 11, 77, 56));
        QVERIFY(centredAt(device, "00010001", 13, 155, 29.5));
        QVERIFY(leftAt(device, "06-01-01", 10, 25, 62));

        s.data.K_InpText[5] = "H30.4.1";
        RecordingPrintDevice heisei;
        KenanPrintProc::print(heisei, s, 1);
        QVERIFY(centredAt(heisei, "30", 11, 132, 42));
        s.data.K_InpText[5] = "5.4";
        RecordingPrintDevice partial;
        KenanPrintProc::print(partial, s, 1);
        // The row's own captions print at size 11 too; the date's parts are the only digits.
        for (const RecordingPrintDevice::Op& op : partial.ofKind(Kind::Text))
            QVERIFY(!(op.fontSize == 11 && qAbs(op.yMm() - (19 + 42 - 11.0 / 6)) < 0.05 && op.text.at(0).isDigit()));
    }

    // A short disease name prints at its size in one line from just right of "(1)".
    void diseaseName()
    {
        KenanPrintProc::Source s = source();
        s.data.InfoGd[2] = "第四胃変位：1-2-3";
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        const RecordingPrintDevice::Op* name = device.findText("第四胃変位");
        QVERIFY(name);
        QCOMPARE(name->fontSize, 9.0);
        QVERIFY(qAbs(name->yMm() - (19 + 52 - 1.5)) < 0.05);
        const double gap = PaperCheck::inkBoxMm(*name).left() - wordInk(device, "(1)", "(1)").right();
        QVERIFY2(gap > 0 && gap < 1.5, qPrintable(QString::number(gap)));
        QVERIFY(leftAt(device, "01-02-03", 10, 25, 62));
    }

    // A disease caption without "：" prints neither name nor code; one that ends with "：" prints
    // the code shaped from an empty code.
    void diseaseCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("printed");
        QTest::newRow("no colon") << "乳房炎" << false;
        QTest::newRow("empty code") << "乳房炎：" << true;
    }
    void diseaseCaption()
    {
        QFETCH(QString, caption);
        QFETCH(bool, printed);
        KenanPrintProc::Source s = source();
        s.data.InfoGd[2] = caption;
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        QCOMPARE(device.findText("乳房炎") != nullptr, printed);
        QCOMPARE(device.findText("00-00-00") != nullptr, printed);
        if (printed)
            QVERIFY(leftAt(device, "00-00-00", 10, 25, 62));
    }

    void wrappedTexts()
    {
        KenanPrintProc::Source s = source();
        s.data.InfoTx[0] = QString(28, QChar(0x3042));
        s.data.InfoTx[1] = QString(30, 'a');
        s.data.InfoTx[2] = QString("経過\r\n").repeated(20);
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        QVERIFY(leftAt(device, QString(27, QChar(0x3042)), 12, 33, 78));
        QVERIFY(leftAt(device, QString(QChar(0x3042)), 12, 33, 85.3));
        QVERIFY(leftAt(device, QString(30, 'a'), 12, 177, 78));
        QVERIFY(leftAt(device, QString("経過").repeated(20), 12, 33, 100));
    }

    void outcome_data()
    {
        QTest::addColumn<int>("sihai");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("reason");
        QTest::newRow("死") << 0 << "死" << false;
        QTest::newRow("法") << 1 << "法" << false;
        QTest::newRow("廃") << 2 << "廃" << true;
    }
    void outcome()
    {
        QFETCH(int, sihai);
        QFETCH(QString, mark);
        QFETCH(bool, reason);
        KenanPrintProc::Source s = source();
        s.data.sihai = sihai;
        s.data.HaiyoTxt = "乳廃";
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        QVERIFY(centredAt(device, mark, 13, 245, 61));
        QCOMPARE(device.findText("乳廃") != nullptr, reason);
        if (reason) {
            const RecordingPrintDevice::Op* printed = device.findText("乳廃");
            const QRectF ink = PaperCheck::inkBoxMm(*printed);
            QVERIFY(ink.left() > wordInk(device, "（      ）", "（").right());
            QVERIFY(ink.right() < wordInk(device, "（      ）", "）").left());
        }
    }

    // What the registers give: the last register line of the member code, not the edited
    // farmer number; the identity of the later key; the address.
    void registers()
    {
        TempDataRoot root;
        root.write("set/NameCode.ini", {"東谷,古い名前,00010001,古い住所,や,101", "", "東谷,山本 一郎,00010001,中央市東谷1-2,や,102",
                                        "東谷,別人,00019999,別,や,9", "短い,行"});
        root.write("set/DoctorName.ini", {"田中佐藤", "1234"});
        root.write("set/DocAd.ini", {"中央市本町2-5"});
        SharedState::get().SiteRows = SiteProfile::parse(
            {"佐藤,鳥取県,SiteTottoriVetB,KenanClinic=佐藤家畜診療所,KenanDoctor=佐藤誠",
             "田中,鳥取県,SiteTottoriVetD,KenanClinic=田中動物病院,KenanDoctor=田中一郎"});
        KenanData d = source().data;
        d.K_InpText[1] = "00019999";
        const KenanPrintProc::Source s = KenanPrintProc::load(d);
        QCOMPARE(s.noukaName, QStringLiteral("山本 一郎"));
        QCOMPARE(s.noukaAddress, QStringLiteral("中央市東谷1-2"));
        QCOMPARE(s.kumiai, QStringLiteral("102"));
        QCOMPARE(s.identity.clinic, QStringLiteral("田中動物病院"));
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        QVERIFY(leftAt(device, "中央市東谷1-2", 12, 41, 17));
        QVERIFY(leftAt(device, "山本 一郎", 14, 110, 17));
        QVERIFY(centredAt(device, "102", 14, 20, 29.5));
        QVERIFY(leftAt(device, "田中動物病院", 15, 110, 167));
        QVERIFY(leftAt(device, "中央市本町2-5", 10.5, 110, 173));
        QVERIFY(leftAt(device, "田 中 一 郎", 14, 200, 169));
        QVERIFY(!device.findText("00019999"));

        d.InfoGd[0] = "東谷：山本 一郎";  // no member code: no look-up
        QCOMPARE(KenanPrintProc::load(d).noukaName, QString());
    }

    // The values set from their line start print as texts in every installation, the one of the
    // machine-read form included: an individual number "4" or "7" is never drawn as a digit's
    // strokes, and a text is never dropped for one.
    void shiftedValuesAreTexts_data()
    {
        QTest::addColumn<QString>("ken");
        QTest::addColumn<QString>("number");
        QTest::newRow("鳥取県") << "鳥取県" << "1384620957";
        QTest::newRow("宮崎県") << "宮崎県" << "1384620957";
        QTest::newRow("宮崎県, one digit") << "宮崎県" << "7";
        QTest::newRow("大分県, a digit drawn as strokes in a digit box") << "大分県" << "4";
    }
    void shiftedValuesAreTexts()
    {
        QFETCH(QString, ken);
        QFETCH(QString, number);
        SharedState::get().setKen(ken);
        SharedState::get().Hand.OcrWidth = 7;
        KenanPrintProc::Source s = source();
        s.data.K_InpText[2] = number;
        s.identity.clinic = QStringLiteral("東谷家畜診療所");
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        QVERIFY(leftAt(device, number, 13, 210, 29.5));
        QVERIFY(leftAt(device, "東谷家畜診療所", 15, 110, 167));
        QVERIFY(leftAt(device, "鳥取県中央市本町2-5", 10.5, 110, 173));
        // The frame's rules and nothing more: a glyph's strokes would be lines of their own.
        s.data.K_InpText[2].clear();
        RecordingPrintDevice frameOnly;
        KenanPrintProc::print(frameOnly, s, 1);
        QCOMPARE(device.ofKind(Kind::Line).size(), frameOnly.ofKind(Kind::Line).size());
    }

    // Register lines of fewer than six fields match, their missing fields empty; a member header
    // whose code is empty or missing looks nothing up, though register lines without a code exist.
    void registerLines_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("nameCode");
        QTest::addColumn<QStringList>("member");  // name, address, association
        const QString header = "東谷：山本 一郎：00010001";
        QTest::newRow("short line last") << header
                                         << QStringList{"東谷,古い名前,00010001,古い住所,や,101", "東谷,山本 一郎,00010001"}
                                         << QStringList{"山本 一郎", "", ""};
        QTest::newRow("four fields") << header << QStringList{"東谷,山本 一郎,00010001,中央市東谷1-2"}
                                     << QStringList{"山本 一郎", "中央市東谷1-2", ""};
        QTest::newRow("empty code") << "東谷：山本 一郎：" << QStringList{"東谷,名無し,,住所,や,1", "二つ,だけ"}
                                    << QStringList{"", "", ""};
        QTest::newRow("no code part") << "東谷：山本 一郎" << QStringList{"東谷,名無し,,住所,や,1"}
                                      << QStringList{"", "", ""};
    }
    void registerLines()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, nameCode);
        QFETCH(QStringList, member);
        TempDataRoot root;
        root.write("set/NameCode.ini", nameCode);
        KenanData d = source().data;
        d.InfoGd[0] = header;
        const KenanPrintProc::Source s = KenanPrintProc::load(d);
        QCOMPARE((QStringList{s.noukaName, s.noukaAddress, s.kumiai}), member);
    }

    // Sample rulings of each kind: the point pairs from the frame origin with their width and style.
    void rulings_data()
    {
        QTest::addColumn<QList<double>>("ends");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");
        const int solid = PrintDevice::Solid;
        const int dot = PrintDevice::Dot;
        QTest::newRow("frame bottom") << QList<double>{252, 177, 0, 177} << 7 << solid;
        QTest::newRow("rule at 147") << QList<double>{0, 147, 252, 147} << 7 << solid;
        QTest::newRow("under the heading") << QList<double>{63, 10, 168, 10} << 7 << solid;
        QTest::newRow("reception middle") << QList<double>{183, 8.5, 252, 8.5} << 3 << solid;
        QTest::newRow("last date-row vertical") << QList<double>{239, 48, 239, 74} << 3 << solid;
        QTest::newRow("under the disease code") << QList<double>{14, 65, 43, 65} << 3 << solid;
        QTest::newRow("second cause line") << QList<double>{174, 88.6, 252, 88.6} << 1 << dot;
        QTest::newRow("last symptom line") << QList<double>{26, 139.8, 252, 139.8} << 1 << dot;
        QTest::newRow("visits box") << QList<double>{219, 61, 229, 61} << 1 << dot;
    }
    void rulings()
    {
        QFETCH(QList<double>, ends);
        QFETCH(int, width);
        QFETCH(int, style);
        RecordingPrintDevice device;
        KenanPrintProc::print(device, source(), 1);
        const auto at = [](double got, double mm, double origin) { return qAbs(got - (origin + mm)) < 0.01; };
        for (const RecordingPrintDevice::Op& op : device.ofKind(Kind::Line)) {
            if (at(op.xMm(), ends[0], 16) && at(op.yMm(), ends[1], 19) && at(op.x2Mm(), ends[2], 16)
                && at(op.y2Mm(), ends[3], 19)) {
                QCOMPARE(op.lineWidth, width);
                QCOMPARE(op.lineStyle, style);
                return;
            }
        }
        QFAIL("the line is not drawn");
    }

    // Every line of a sheet is a thick or thin solid one or a thin dotted one; the thin solid
    // ones include the twelve strike lines of a post-mortem certificate.
    void rulingCounts_data()
    {
        QTest::addColumn<int>("bunrui");
        QTest::addColumn<QList<int>>("counts");  // width 7 solid, width 3 solid, width 1 dotted
        QTest::newRow("検案書") << int(KenanData::Kenan) << QList<int>{13, 48, 15};
        QTest::newRow("診断書") << int(KenanData::Sindan) << QList<int>{13, 36, 15};
    }
    void rulingCounts()
    {
        QFETCH(int, bunrui);
        QFETCH(QList<int>, counts);
        KenanPrintProc::Source s = source();
        s.data.bunrui = bunrui;
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        QList<int> got{0, 0, 0, 0};
        for (const RecordingPrintDevice::Op& op : device.ofKind(Kind::Line)) {
            const bool solid = op.lineStyle == PrintDevice::Solid;
            ++got[op.lineWidth == 7 && solid ? 0 : op.lineWidth == 3 && solid ? 1
                  : op.lineWidth == 1 && op.lineStyle == PrintDevice::Dot ? 2 : 3];
        }
        QCOMPARE(got, counts + QList<int>{0});
    }

    // Without the registers the sheet still prints: member, address and identity stay empty.
    void missingRegisters()
    {
        TempDataRoot root;
        SharedState::get().SiteRows = SiteProfile::parse({"佐藤,鳥取県,SiteTottoriVetB,KenanClinic=佐藤家畜診療所"});
        const KenanPrintProc::Source s = KenanPrintProc::load(source().data);
        QCOMPARE(s.noukaName, QString());
        QCOMPARE(s.docAd, QString());
        QCOMPARE(s.identity.clinic, QString());
        RecordingPrintDevice device;
        KenanPrintProc::print(device, s, 1);
        QCOMPARE(device.pageCount(), 1);
        QVERIFY(centredAt(device, "00010001", 13, 155, 29.5));
    }
};

NOLVARI_TEST(KenanPrintProcTest)
#include "KenanPrintProcTest.moc"
