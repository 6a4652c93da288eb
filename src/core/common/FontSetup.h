#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

// The Windows font names the forms ask for ("ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝")
// mapped to the IPA fonts, so that screens, measurements and prints agree on every machine.
class FontSetup
{
public:
    static void install();
    // Makes the screen font the application's font, in place of the desktop's (whose family and
    // size vary from one desktop to the next): a window that sets no font of its own lays out in
    // the type it was drawn for. Needs the application object of a windowed program.
    static void installScreenType();
    static QFont screenFont();  // "ＭＳ Ｐゴシック" 9 pt
    static QFont gridFont();    // "ＭＳ ゴシック" 9 pt
    static QFont font(const QString& name, double points, bool bold = false, bool italic = false);

    // Measurements in twips (1/1440 inch), independent of any screen.
    static double textWidthTwips(const QString& name, double points, bool bold, bool italic,
                                 const QString& text);
    static double lineHeightTwips(const QString& name, double points, bool bold, bool italic);
    static double ascentTwips(const QString& name, double points, bool bold, bool italic);
    // The ink of a text as the painter draws it: the box of each glyph that inks, in twips from the
    // start of its baseline (y down, so that the part above the baseline is negative), each
    // character set in the face that holds it; and the box of them all.
    static QList<QRectF> glyphInksTwips(const QString& name, double points, bool bold, bool italic,
                                        const QString& text);
    static QRectF inkTwips(const QString& name, double points, bool bold, bool italic, const QString& text);
};
