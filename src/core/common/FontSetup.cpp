#include "core/common/FontSetup.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QRawFont>
#include <QTextLayout>

#include <atomic>
#include <optional>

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

QList<QRectF> layoutInks(const QString& name, double points, bool bold, bool italic, const QString& text)
{
    // Laid out as the painter lays it out, each character in the face that holds it: the metrics'
    // tight box of a text missed the descender of a Latin letter among letters of other faces and
    // reached the left bearing of a first glyph such as "ⅰ" past the text's end.
    QTextLayout layout(text, FontSetup::font(name, points, bold, italic), &twipDevice());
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

// The measurements of one type (face, size, bold, italic): its metrics, made once, and each text's
// width and glyph inks as first measured.
struct TwipType
{
    std::optional<QFontMetricsF> metrics;
    QHash<QString, double> widths;
    QHash<QString, QList<QRectF>> inks;
};

// A print measures the same few types over and over, most texts many times (each wrap tries its
// lines, the paper check measures every printed text again), and making a type's font engine is
// the dearest part of a measurement. The measurements are kept by type and text until the font
// database changes (a face file added or removed), when Qt resolves every face afresh and so do
// they. A type keeps at most MaxTexts texts of each kind; past that it starts again.
class TwipCache
{
public:
    static constexpr qsizetype MaxTexts = 1 << 16;

    template <typename Measure>
    auto with(const QString& name, double points, bool bold, bool italic, Measure measure)
    {
        QMutexLocker lock(&mutex);
        watchFontDatabase();
        if (const int now = changes.load(); now != seen) {
            types.clear();
            seen = now;
        }
        const QString key = name + QChar(0x1f) + QString::number(points, 'g', 17) + QChar(0x1f) + QChar(bold ? u'b' : u'-')
                            + QChar(italic ? u'i' : u'-');
        TwipType& type = types[key];
        if (!type.metrics)
            type.metrics.emplace(FontSetup::font(name, points, bold, italic), &twipDevice());
        return measure(type);
    }

    static TwipCache& instance()
    {
        static TwipCache cache;
        return cache;
    }

private:
    void watchFontDatabase()
    {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (!app || app == watched)
            return;
        watched = app;
        types.clear();
        // Counted here, cleared at the next measurement: the signal may come while one runs.
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [this] { ++changes; });
    }

    QMutex mutex;
    QHash<QString, TwipType> types;
    const QGuiApplication* watched = nullptr;
    std::atomic<int> changes{0};
    int seen = 0;
};

template <typename Value, typename Make>
Value measuredOnce(QHash<QString, Value>& texts, const QString& text, Make make)
{
    if (const auto found = texts.constFind(text); found != texts.constEnd())
        return *found;
    if (texts.size() >= TwipCache::MaxTexts)
        texts.clear();
    return *texts.insert(text, make());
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
    return TwipCache::instance().with(name, points, bold, italic, [&](TwipType& type) {
        return measuredOnce(type.widths, text, [&] { return type.metrics->horizontalAdvance(text); });
    });
}

double FontSetup::lineHeightTwips(const QString& name, double points, bool bold, bool italic)
{
    return TwipCache::instance().with(name, points, bold, italic, [](TwipType& type) { return type.metrics->height(); });
}

double FontSetup::ascentTwips(const QString& name, double points, bool bold, bool italic)
{
    return TwipCache::instance().with(name, points, bold, italic, [](TwipType& type) { return type.metrics->ascent(); });
}

QList<QRectF> FontSetup::glyphInksTwips(const QString& name, double points, bool bold, bool italic,
                                        const QString& text)
{
    return TwipCache::instance().with(name, points, bold, italic, [&](TwipType& type) {
        return measuredOnce(type.inks, text, [&] { return layoutInks(name, points, bold, italic, text); });
    });
}

QRectF FontSetup::inkTwips(const QString& name, double points, bool bold, bool italic, const QString& text)
{
    QRectF all;
    for (const QRectF& glyph : glyphInksTwips(name, points, bold, italic, text))
        all = all.isNull() ? glyph : all.united(glyph);
    return all;
}
