#include "core/notices/TuchiPrint.h"

#include "core/common/ByteLenProc.h"
#include "core/common/SiteProfile.h"
#include "core/notices/TuchiLayout.h"
#include "core/notices/TuchiPrintData.h"
#include "core/print/common/ListPrintRule.h"

#include <algorithm>
#include <optional>

namespace {
// The characters of a text separated by blanks, as a name is printed spread out.
QString spaced(const QString& text)
{
    QStringList chars;
    for (const QChar c : text)
        chars.append(QString(c));
    return chars.join(QLatin1Char(' '));
}

bool identity(TuchiLayout::Source source)
{
    return source == TuchiLayout::Source::SiteText || source == TuchiLayout::Source::SiteSpaced;
}

QString pageText(const TuchiLayout::Moji& moji, const TuchiPrintData& data, int page)
{
    switch (moji.source) {
    case TuchiLayout::Source::Text: return moji.text;
    case TuchiLayout::Source::Nen: return data.nen;
    case TuchiLayout::Source::Tuki: return data.tuki;
    case TuchiLayout::Source::PageNo: return QString::number(page);
    case TuchiLayout::Source::DocName: return data.docName;
    case TuchiLayout::Source::SiteText: return data.site.text(moji.text);
    case TuchiLayout::Source::SiteSpaced: return spaced(data.site.text(moji.text));
    }
    return QString();
}

void printPage(ListPrintRule& rule, const TuchiLayout& layout, const TuchiPrintData& data, int page)
{
    for (const TuchiLayout::Sen& sen : layout.frame) {
        rule.device().setLineWidth(sen.width);
        for (int i = 0; i < sen.count; ++i)
            rule.line(sen.x1, sen.y1 + sen.dy * float(i), sen.x2, sen.y2 + sen.dy * float(i));
    }
    const TuchiLayout::Moji* caption = nullptr;
    for (const TuchiLayout::Moji& moji : layout.texts) {
        if (identity(moji.source) && !data.site.has(layout.identitySite))
            continue;
        const QString text = pageText(moji, data, page);
        if (moji.source == TuchiLayout::Source::Text) {
            caption = &moji;
        } else if ((moji.source == TuchiLayout::Source::Nen || moji.source == TuchiLayout::Source::Tuki) && caption) {
            if (const auto blank = rule.blankBefore(caption->text, caption->size, caption->font, caption->align,
                                                    caption->x, moji.text)) {
                rule.inBlank(text, moji.size, moji.font, moji.align, moji.x, moji.y, blank->first, blank->second);
                continue;
            }
        }
        const auto head = std::find_if(layout.headBoxes.begin(), layout.headBoxes.end(), [&moji](const TuchiLayout::Box& b) {
            return moji.x >= b.left && moji.x <= b.right && moji.y >= b.top && moji.y <= b.bottom;
        });
        if (head != layout.headBoxes.end()) {
            rule.fitted(text, moji.size, moji.font, moji.align, moji.x, moji.y, head->left, head->right);
            continue;
        }
        for (int i = 0; i < moji.count; ++i)
            rule.text(text, moji.size, moji.font, moji.align, moji.x, moji.y + moji.dy * float(i));
    }
    for (const TuchiLayout::En& en : layout.circles)
        rule.circle(en.x, en.y, en.r);
}

// The cell a row's text keeps inside, on the page.
std::optional<TuchiLayout::Box> boxOf(const TuchiLayout& layout, const TuchiLayout::Cell& cell, float y)
{
    for (const TuchiLayout::Box& b : layout.boxes)
        if (cell.x >= b.left && cell.x <= b.right && cell.dy >= b.top && cell.dy <= b.bottom)
            return TuchiLayout::Box{b.left, y + b.top, b.right, y + b.bottom};
    return std::nullopt;
}

// Whether a wrapped cell's text keeps to its line: it fits from the cell's x to the box's right
// at the cell's one-line size.
bool fitsOneLine(const ListPrintRule& rule, const TuchiLayout::Cell& cell, const QString& text,
                 const TuchiLayout::Box& box)
{
    return cell.oneLine > 0 && cell.align == ListPrintRule::Start
           && cell.x + rule.widthMm(text, cell.oneLine, ListPrintRule::fontName(cell.font)) <= box.right - ListPrintRule::Margin;
}

void printRow(ListPrintRule& rule, const TuchiLayout& layout, const TuchiPrintData& data, const QStringList& row,
              float y)
{
    for (const TuchiLayout::Cell& cell : layout.cells) {
        const QString text = cell.value ? cell.value(row.value(cell.col), data) : row.value(cell.col);
        const int bytes = ByteLenProc(text);
        if (bytes < cell.minBytes || bytes > cell.maxBytes)
            continue;
        const std::optional<TuchiLayout::Box> box = boxOf(layout, cell, y);
        if (!box && cell.limit > 0)
            rule.wrapped(text, cell.size, cell.font, cell.align, cell.x, cell.limit, y + cell.dy, cell.pitch);
        else if (!box)
            rule.text(text, cell.size, cell.font, cell.align, cell.x, y + cell.dy);
        else if (cell.limit > 0 && !fitsOneLine(rule, cell, text, *box))
            rule.wrappedIn(text, cell.size, cell.font, cell.align, cell.x, cell.limit, y + cell.dy, cell.pitch, *box);
        else
            rule.fitted(text, cell.size, cell.font, cell.align, cell.x, y + cell.dy, box->left, box->right);
    }
    for (const TuchiLayout::Maru& maru : layout.marks) {
        const QString value = maru.value ? maru.value(row.value(maru.col), data) : row.value(maru.col);
        if (maru.any || value == maru.mark)
            rule.circle(maru.x, y + maru.dy, maru.r);
    }
}

bool printDocument(PrintDevice& device, const TuchiLayout& layout, const TuchiPrintData& data, QString* errorText)
{
    TuchiPrint::print(device, layout, data);
    return device.endDoc(errorText);
}
} // namespace

void TuchiPrint::print(PrintDevice& device, const TuchiLayout& layout, const TuchiPrintData& data)
{
    device.setPaper(PrintDevice::Paper::A4, layout.orientation);
    ListPrintRule rule(device, ListPrintRule::TextY::Bottom, data.offX, data.offY, data.twipPerMm);
    int page = 1;
    printPage(rule, layout, data, page);
    int r = 0;
    for (const QStringList& row : data.rows) {
        if (row.value(layout.endCol).isEmpty())
            break;
        if (r == layout.rowsPerPage) {
            device.newPage();
            printPage(rule, layout, data, ++page);
            r = 0;
        }
        ++r;
        printRow(rule, layout, data, row, layout.rowY0 + layout.rowPitch * float(r));
    }
}

bool TuchiPrint::TuchiKagosimaPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::kagosimaNotice(), data, errorText);
}

bool TuchiPrint::TuchiboKagosimaPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::kagosimaBook(), data, errorText);
}

bool TuchiPrint::TuchiboPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::defaultBook(), data, errorText);
}

bool TuchiPrint::TuchiOkinawaPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::okinawaNotice(), data, errorText);
}

bool TuchiPrint::TuchiboGunmaPrintProc(PrintDevice& device, const TuchiPrintData& data, QString* errorText)
{
    return printDocument(device, TuchiLayout::gunmaList(), data, errorText);
}

TuchiPrint::Proc TuchiPrint::procFor(Ken ken, const SiteProfile& site)
{
    switch (ken) {
    case Ken::Gunma: return TuchiboGunmaPrintProc;
    case Ken::Okinawa: return TuchiOkinawaPrintProc;
    case Ken::Kagoshima:
        if (site.has(QStringLiteral("SiteKagoshimaVetA")))
            return TuchiKagosimaPrintProc;
        if (site.has(QStringLiteral("SiteKagoshimaVetB")))
            return TuchiboKagosimaPrintProc;
        return nullptr;
    default: return TuchiboPrintProc;
    }
}
