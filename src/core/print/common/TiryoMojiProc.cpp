#include "core/print/common/TiryoMojiProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/MojiPrintProc.h"
#include "core/common/MojiPrintShift.h"
#include "core/print/common/PrintItem.h"
#include "core/print/common/TiryoLineSetProc.h"

namespace {

using MojiFont::Mincho;
using PrintAlign::Left;

} // namespace

QString TiryoMojiProc::text(const QString& content, const QString& standard, const QString& quantity, int lineBytes,
                           int dropBytes)
{
    const QString full = TiryoLineText(content, standard, quantity);
    if (ByteLenProc(full) < (dropBytes > 0 ? dropBytes : 2 * lineBytes + 1))
        return full;
    return TiryoLineText(content, QString(), quantity);
}

QStringList TiryoMojiProc::lines(const QString& text, int lineBytes)
{
    QStringList out{QString()};
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is a pair of halves that never part.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView c = QStringView(text).mid(i, n);
        i += n - 1;
        count += ByteLenProc(c);
        if (count > lineBytes) {
            out.append(c.toString());
            count = 0;
        } else {
            out.last() += c;
        }
    }
    return out;
}

QList<TiryoMojiProc::Line> TiryoMojiProc::placed(const QString& text, float y, const Style& style)
{
    const QStringList l = lines(text, style.lineBytes);
    if (l.size() == 1)
        return {{l.at(0), ByteLenProc(l.at(0)) > style.longBytes ? style.size1Long : style.size1, y}};
    if (l.size() == 2)
        return {{l.at(0), style.size2, y - style.up2}, {l.at(1), style.size2, y + style.down2}};
    return {{l.at(0), style.size3, y - style.step3}, {l.at(1), style.size3, y}, {l.at(2), style.size3, y + style.step3}};
}

void TiryoMojiProc::print(PrintDevice& device, const QString& text, float x, float y, const Style& style)
{
    for (const Line& line : placed(text, y, style))
        MojiPrintProc(device, line.text, line.size, Mincho, x, line.y, Left, 0);
}

void TiryoMojiProc::print(PrintDevice& device, const QString& content, const QString& standard,
                          const QString& quantity, float x, float y, const Style& style)
{
    print(device, text(content, standard, quantity, style.lineBytes, style.dropBytes), x, y, style);
}
