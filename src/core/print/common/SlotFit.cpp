#include "core/print/common/SlotFit.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedUtil.h"
#include "core/print/common/MojiFitProc.h"
#include "core/print/common/MojiPrintShift.h"
#include "core/print/common/PrintAlign.h"
#include "core/print/common/PrintPageModel.h"
#include "core/print/common/PrintTextAlignProc.h"
#include "core/print/common/PrintWrap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using MojiFont::MmPerPoint;

// A drawn text from x, centred on x or ending at x prints through the value's fit; a spread text,
// or one given a width, through the drawn forms' own procedure.
bool printsAtPoint(PrintAlign align)
{
    switch (align) {
    case PrintAlign::Left:
    case PrintAlign::Centre:
    case PrintAlign::Right: return true;
    case PrintAlign::DigitBox:
    case PrintAlign::LeftShifted:
    case PrintAlign::Spread:
    case PrintAlign::RightBytes: return false;
    }
    return false;
}

} // namespace

void SlotFit::moji(const QString& text, float size, MojiFont::Number font, float x, float y, PrintAlign align, float width)
{
    PrintDevice& device = device_;
    addMoji(text, size, y, [&device, text, size, font, x, y, align, width] {
        MojiFitProc(device, text, {.size = size, .font = font, .x = x, .y = y, .align = align}, MojiFit::line(width));
    });
}

void SlotFit::moji(const QString& text, float size, MojiFont::Number font, float x, float y, PrintAlign align, const MojiBox& box)
{
    PrintDevice& device = device_;
    addMoji(text, size, y, [&device, text, size, font, x, y, align, box] {
        MojiFitProc(device, text,
                    {.size = size, .font = font, .x = x, .y = y, .align = align}, MojiFit::lineOrTwo(box));
    });
}

void SlotFit::addMoji(const QString& text, float size, float y, const std::function<void()>& print)
{
    if (SharedUtil::Trim(text).isEmpty())
        return;
    // A text added while a wrap is open prints as a line of that wrap.
    PrintDevice& device = device_;
    const int wrap = device_.wrap();
    // MojiPrintProc puts the top of the type size / 6 mm above y.
    items_.append({[&device, wrap, print] {
                       const PrintWrap line(device, wrap);
                       print();
                   },
                   y - size / 6 + size * MmPerPoint});
}

int SlotFit::wrapText(const QString& text, int width, float size, MojiFont::Number font, float x, float y0, float pitch,
                      PrintAlign align, float widthMm)
{
    const float scaled = this->size(size);
    const MojiMeasure wrapped = MojiMeasure::wrap(chars(width), widthMm);
    const MojiFitResult fit = MojiMeasureProc(device_, text,
                                              {.size = scaled, .font = font, .x = x, .y = y0, .align = align}, wrapped);
    return lines(fit.lines, size * fit.size / scaled, font, x, y0, this->pitch(pitch), align, widthMm);
}

int SlotFit::lines(const QStringList& lines, float size, MojiFont::Number font, float x, float y0, float pitch, PrintAlign align,
                   float width)
{
    float lineSize = lines.size() > 1 ? apartSize(this->size(size), pitch) : this->size(size);
    // A bracket or a Latin descender inks past the type: one line's ink keeps off the next one's,
    // the whole value a tenth of a point smaller at a time, down to the floor.
    lineSize = MojiInkApartSize(lines, font, lineSize, pitch, LineGap / 2, FloorSize);
    const PrintWrap wrap(device_);
    for (qsizetype i = 0; i < lines.size(); ++i)
        moji(lines.at(i), lineSize, font, x, y0 + float(i) * pitch, align, width);
    return int(lines.size());
}

void SlotFit::aligned(const QString& face, float size, PrintAlign align, float width, const QString& text, float x, float y,
                      const FormOffset& offset)
{
    if (text.isEmpty())
        return;
    device_.setFontName(face);
    device_.setFontSize(size);
    const float height = float(device_.textHeight(text)) / PrintPageModel::current().TwipPerMm;
    PrintDevice& device = device_;
    const int wrap = device_.wrap();
    items_.append({[&device, wrap, face, size, align, width, text, x, y, offset] {
                       const PrintWrap line(device, wrap);
                       if (width > 0 || !printsAtPoint(align))
                           PrintTextAlignProc(device, face, size, align, width, text, x, y, offset);
                       else
                           MojiFitProc(device, text,
                                       {.size = size, .font = MojiFont::Gothic, .x = x, .y = y, .align = align},
                                       MojiFit::drawn(MojiPen{face, offset}));
                   },
                   y + height / 2});
}

float SlotFit::bottom() const
{
    float lowest = -std::numeric_limits<float>::infinity();
    for (const Item& item : items_)
        lowest = std::max(lowest, item.bottom);
    return lowest;
}

bool SlotFit::print(float limit) const
{
    bool whole = true;
    for (const Item& item : items_) {
        if (item.bottom <= limit)
            item.print();
        else
            whole = false;
    }
    return whole;
}

bool SlotFit::fitPrint(PrintDevice& device, float limit, float minScale, const std::function<void(MojiSlot&)>& layout)
{
    // Whole steps from 1, so that the scales tried do not drift.
    for (int step = 0;; ++step) {
        const float scale = std::max(minScale, 1.0f - MojiFitScaleStep * float(step));
        SlotFit slot(device, scale);
        layout(slot);
        if (slot.bottom() <= limit || scale <= minScale)
            return slot.print(limit);
    }
}
