#include "core/common/FontSetup.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

namespace {

// A paint device of 1440 dots per inch: its pixels are twips.
const QImage& twipDevice()
{
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = qRound(1440.0 / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return image;
}

QFontMetricsF twipMetrics(const QString& name, double points, bool bold, bool italic)
{
    return QFontMetricsF(FontSetup::font(name, points, bold, italic), &twipDevice());
}

} // namespace

void FontSetup::install()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), {QStringLiteral("IPAMincho")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"), {QStringLiteral("IPAPMincho")});
}

void FontSetup::installScreenType()
{
    QGuiApplication::setFont(screenFont());
}

namespace {

// Every program built on the library, the tests and the benches too, measures and prints with
// the substituted faces from the moment its application object exists.
void installFontSetup()
{
    FontSetup::install();
}
Q_COREAPP_STARTUP_FUNCTION(installFontSetup)

} // namespace

QFont FontSetup::font(const QString& name, double points, bool bold, bool italic)
{
    QFont f(name);
    f.setPointSizeF(points > 0 ? points : 1);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont FontSetup::screenFont()
{
    return font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
}

QFont FontSetup::gridFont()
{
    return font(QStringLiteral("ＭＳ ゴシック"), 9);
}

double FontSetup::textWidthTwips(const QString& name, double points, bool bold, bool italic,
                                 const QString& text)
{
    return twipMetrics(name, points, bold, italic).horizontalAdvance(text);
}

double FontSetup::lineHeightTwips(const QString& name, double points, bool bold, bool italic)
{
    return twipMetrics(name, points, bold, italic).height();
}

double FontSetup::ascentTwips(const QString& name, double points, bool bold, bool italic)
{
    return twipMetrics(name, points, bold, italic).ascent();
}

QList<QRectF> FontSetup::glyphInksTwips(const QString& name, double points, bool bold, bool italic,
                                        const QString& text)
{
    // Laid out as the painter lays it out, each character in the face that holds it: the metrics'
    // tight box of a text missed the descender of a Latin letter among letters of other faces and
    // reached the left bearing of a first glyph such as "ⅰ" past the text's end.
    QTextLayout layout(text, font(name, points, bold, italic), &twipDevice());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e7);
    layout.endLayout();
    if (!line.isValid())
        return {};
    const double baseline = line.y() + line.ascent();
    QList<QRectF> out;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = face.boundingRect(glyphs.at(i)).translated(places.at(i).x(), places.at(i).y() - baseline);
            if (!box.isEmpty())
                out.append(box);
        }
    }
    return out;
}

QRectF FontSetup::inkTwips(const QString& name, double points, bool bold, bool italic, const QString& text)
{
    QRectF all;
    for (const QRectF& glyph : glyphInksTwips(name, points, bold, italic, text))
        all = all.isNull() ? glyph : all.united(glyph);
    return all;
}
