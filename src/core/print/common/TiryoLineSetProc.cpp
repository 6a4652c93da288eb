/*
 * Builds the text of a treatment line and judges from such texts how much room is needed.
 * TiryoLineSetProc adds up the lines of one visit and turns the sum into a size factor. The
 * TiryoLineText that takes lineBytes weighs leaving out the standard, counting lines with
 * TiryoMojiProc::lines, the same count the printing uses.
 */
#include "core/print/common/TiryoLineSetProc.h"

#include "core/common/ByteLenProc.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/common/TiryoMojiProc.h"

QString TiryoLineText(const QString& content, const QString& standard, const QString& quantity)
{
    QString text = SharedUtil::Trim(content);
    const QString kikaku = SharedUtil::Trim(standard);
    if (!kikaku.isEmpty())
        text += QLatin1Char(':') + kikaku;
    QString suryo = SharedUtil::Trim(quantity);
    // The brackets go before the number is read, so "(3)" adds "×3" while "(1)" adds nothing.
    suryo.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    if (!suryo.isEmpty() && ValueReader::leadingNumber(suryo) != 1)
        text += QStringLiteral("×") + suryo;
    return text;
}

float TiryoLineSetProc(const SindansyoEpisode& episode, int k, int r)
{
    int lines = 0;
    // This k numbers the treatment lines from 1 and hides the parameter k, the box, which is read
    // again after the loop.
    for (int k = 1; k <= SinsatuBlock::TiryoCount; ++k) {
        const TiryoLine line = episode.tiryoAt(r, k);
        const QString& category = line.text(TiryoLine::Bunrui);
        if (category.isEmpty() || category == QStringLiteral("往診") || category == QStringLiteral("PLテスト結果"))
            continue;
        const QString text =
            TiryoLineText(line.text(TiryoLine::Naiyo), line.text(TiryoLine::Kikaku), line.text(TiryoLine::Suryo));
        lines += ByteLenProc(text) <= 22 ? 1 : 2;
    }
    // In box 0, 10 lines still give 1.0 and 11 give 0.8; in the other boxes the change comes at
    // 10.
    return lines > (k == 0 ? 10 : 9) ? 0.8f : 1.0f;
}

QString TiryoLineText(const QString& content, const QString& standard, const QString& quantity, int lineBytes)
{
    const QString full = TiryoLineText(content, standard, quantity);
    const qsizetype fullLines = TiryoMojiProc::lines(full, lineBytes).size();
    if (fullLines <= 3)
        return full;
    const QString shorter = TiryoLineText(content, QString(), quantity);
    // The standard is dropped only if that saves a line. Going from five lines to four counts,
    // even though four still exceed the row; at equal counts the full text stays.
    return TiryoMojiProc::lines(shorter, lineBytes).size() < fullLines ? shorter : full;
}
