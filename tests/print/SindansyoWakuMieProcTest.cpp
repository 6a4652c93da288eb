#include "PrintItems.h"
#include "PrintPlace.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/RecordingPrintDevice.h"
#include "core/common/SharedState.h"
#include "core/print/common/MojiFit.h"
#include "core/print/mie_saga_okinawa/SindansyoWakuMieProc.h"

#include <QtTest>

namespace {

using Op = RecordingPrintDevice::Op;

QStringList mieOps(const FormOffset& offset, const PrintHoseiInfo& calibration = {})
{
    RecordingPrintDevice device;
    device.setCalibration(calibration);
    SindansyoWakuMieProc::print(device, offset);
    QStringList ops;
    for (const Op& op : device.ops)
        ops.append(QStringLiteral("%1 %2 %3 %4 %5 %6").arg(int(op.kind)).arg(op.text).arg(op.x).arg(op.y).arg(op.x2).arg(op.y2));
    return ops;
}

} // namespace

class SindansyoWakuMieProcTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // 194 captions in "ＭＳ Ｐ明朝" (the words of the dated and unit captions apart), then 138 rules: 17 thick, the thin ones, the six date
    // dividers last, the printer left at width 3.
    void captionsAndRules()
    {
        const DrawnForm& form = SindansyoWakuMieProc::form();
        QCOMPARE(form.captions.size(), 194);
        QCOMPARE(form.lines.size(), 138);
        for (const DrawnForm::Caption& c : form.captions)
            QCOMPARE(c.face, QStringLiteral("ＭＳ Ｐ明朝"));
        for (int i = 0; i < form.lines.size(); ++i)
            QCOMPARE(form.lines.at(i).width, i < 17 ? 9 : 3);
        const DrawnForm::Line& last = form.lines.last();
        QCOMPARE(QList<float>({last.x1, last.y1, last.x2, last.y2}), QList<float>({5, 208, 1, 220}));
        RecordingPrintDevice device;
        SindansyoWakuMieProc::print(device, {12, 10, 0, 0});
        QCOMPARE(device.ofKind(RecordingPrintDevice::Kind::Line).size(), 138);
        QCOMPARE(device.lineWidth(), 3);
        const Op frame = device.ofKind(RecordingPrintDevice::Kind::Line).first();   // y 56, 0 to 184
        QVERIFY(qAbs(frame.xMm() - 12) < 0.01 && qAbs(frame.yMm() - 66) < 0.01);
    }

    // The form origin and the calibration offsets add up alike; no print calibration applies.
    void offsets()
    {
        const PrintHoseiInfo calibration = TestFixture::printHosei("3/4/1.5");
        QCOMPARE(mieOps({12, 10, 0, 0}, calibration), mieOps({0, 0, 12, 10}));
        QVERIFY(mieOps({12, 10, 0, 0}, calibration) != mieOps({0, 0, 0, 0}));
    }

    // The title spreads from x 56 to x 114 of the form whatever the glyph widths.
    void titleSpread()
    {
        RecordingPrintDevice device;
        SindansyoWakuMieProc::print(device, {0, 0, 0, 0});
        const QList<Op> texts = device.ofKind(RecordingPrintDevice::Kind::Text);
        QCOMPARE(texts.at(0).text, QStringLiteral("病"));
        QCOMPARE(texts.at(6).text, QStringLiteral("書"));
        QVERIFY(qAbs(texts.at(0).xMm() - 56) < 0.01);
        QVERIFY(qAbs(texts.at(6).xMm() + textWidthMm(texts.at(6)) - 114) < 0.01);
        QCOMPARE(texts.at(0).fontSize, 17.0);
    }

    // A caption keeps 0.2 mm of white from the upright rules of its cell: a letter touching a
    // column rule reads as struck. The narrowest cells hold their captions at the floor of 6 pt,
    // no smaller, in their middle: the headings of the classes ("大分類" stands in a cell 2.5 mm
    // wide beside a thick rule) with 0.18 mm of white either side, the class "07泌乳" in its 7 mm
    // with 0.1 mm.
    void captionsClearOfUprightRules()
    {
        RecordingPrintDevice device;
        SindansyoWakuMieProc::print(device, {12, 10, 0, 0});
        static const QRegularExpression narrowest(QStringLiteral("^p1 \"([大中小分類]|07泌乳)\" "));
        for (const QString& near : uprightRulesNear(device, 0.2).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(narrowest.match(near).hasMatch(), qPrintable(near));
        const QString touching = uprightRulesNear(device, 0.1);
        QVERIFY2(touching.isEmpty(), qPrintable(touching));
        for (const Op& op : device.ofKind(RecordingPrintDevice::Kind::Text))
            QVERIFY2(op.fontSize >= MojiFitMinSize, qPrintable(op.text));
    }
};

NOLVARI_TEST(SindansyoWakuMieProcTest)
#include "SindansyoWakuMieProcTest.moc"
