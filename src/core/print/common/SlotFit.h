#pragma once

// Private to its folder: a layout fits its values through MojiFitProc (MojiFitProc.h).

#include "core/print/common/PrintAlign.h"
#include "core/print/common/MojiSlot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class PrintDevice;

// The texts of one slot laid out at a scale (MojiSlot) and printed when they keep inside it: the
// rule behind MojiSlotFitProc.
class SlotFit : public MojiSlot
{
public:
    SlotFit(PrintDevice& device, float scale) : MojiSlot(device, scale) {}

    void moji(const QString& text, float size, MojiFont::Number font, float x, float y, PrintAlign align, float width = 0) override;
    void moji(const QString& text, float size, MojiFont::Number font, float x, float y, PrintAlign align, const MojiBox& box) override;
    int lines(const QStringList& lines, float size, MojiFont::Number font, float x, float y0, float pitch, PrintAlign align,
              float width = 0) override;
    int wrapText(const QString& text, int width, float size, MojiFont::Number font, float x, float y0, float pitch, PrintAlign align,
                 float widthMm) override;
    void aligned(const QString& face, float size, PrintAlign align, float width, const QString& text, float x, float y,
                 const FormOffset& offset) override;

    float bottom() const override;
    bool isEmpty() const { return items_.isEmpty(); }

    // Prints the texts, in the order added, that end at or above limit; false when one was left
    // out.
    bool print(float limit) const;

    // Lays out and prints a slot that must end at limit: true when everything printed, false when
    // even the layout at minScale had to leave texts out.
    static bool fitPrint(PrintDevice& device, float limit, float minScale, const std::function<void(MojiSlot&)>& layout);

private:
    struct Item
    {
        std::function<void()> print;
        float bottom = 0;
    };
    // A text of one line at y that print prints; nothing for a blank text.
    void addMoji(const QString& text, float size, float y, const std::function<void()>& print);
    QList<Item> items_;
};
