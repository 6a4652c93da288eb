/*
 * Prints numbers one digit to a box for machine reading. The print methods all go through boxes
 * and differ in which zeros they leave out and, for quantities, in where the first box lies.
 * zeroPad and blankPad only prepare a text, which the caller then passes to a print method.
 */
#include "core/print/tottori_miyazaki/MiyazakiOcr.h"

#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"

namespace {

bool isDigit(QChar c)
{
    // QChar::isDigit would also accept full-width digits, which must not be drawn here.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The characters of text in boxes from x; skip(k, c) leaves box k empty.
template <class Skip>
void boxes(PrintDevice& device, const QString& text, float x, float y, Skip skip)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        // A character left out still uses up its k, so the digits after it keep their boxes.
        if (isDigit(c) && !skip(k, c))
            MojiFitProc(device, QString(c),
                        {.size = 14.0f, .font = MojiFont::Gothic,
                         .x = x + MiyazakiOcr::BoxPitch * float(k), .y = y, .align = PrintAlign::DigitBox},
                        {});
    }
}

QString padded(const QString& part, QChar pad)
{
    const QString t = SharedUtil::Trim(part);
    if (t.size() == 1 && ValueReader::leadingNumber(t) < 10)
        return pad + t;
    return t;
}

} // namespace

void MiyazakiOcr::SujiPrintProc(PrintDevice& device, const QString& text, float x, float y)
{
    boxes(device, text, x, y, [](qsizetype, QChar) { return false; });
}

void MiyazakiOcr::CodeSujiPrintProc(PrintDevice& device, const QString& text, float x, float y, bool noZeros)
{
    boxes(device, text, x, y, [noZeros](qsizetype, QChar c) { return noZeros && c == QLatin1Char('0'); });
}

void MiyazakiOcr::BangoSujiPrintProc(PrintDevice& device, const QString& text, float x, float y)
{
    boxes(device, text, x, y, [](qsizetype k, QChar c) { return k == 0 && c == QLatin1Char('0'); });
}

void MiyazakiOcr::SuryoPrintProc(PrintDevice& device, const QString& text, float rowX, float y, bool noZeros)
{
    const QString digits = QString(text).remove(QLatin1Char('.'));
    const float n = float(digits.size());
    // "12.5" becomes "125" and starts at rowX + 145.3, its 5 at 155.5; "12" starts there too, so
    // the units line up at 150.4.
    const float first = text.contains(QLatin1Char('.')) ? rowX + 155.5f - BoxPitch * (n - 1)
                                                        : rowX + 155.5f - BoxPitch * n;
    boxes(device, digits, first, y, [noZeros](qsizetype, QChar c) { return noZeros && c == QLatin1Char('0'); });
}

bool MiyazakiOcr::SujiHeadCheckProc(const QString& text)
{
    // The empty test must come first, as front() needs at least one character.
    return !text.isEmpty() && isDigit(text.front());
}

QString MiyazakiOcr::zeroPad(const QString& part)
{
    return padded(part, QLatin1Char('0'));
}

QString MiyazakiOcr::blankPad(const QString& part)
{
    return padded(part, QLatin1Char(' '));
}
