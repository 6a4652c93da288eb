#include "PaperCheck.h"
#include "PaperLayouts.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "RandomInstallation.h"
#include "StressInstallation.h"

#include "core/common/FontSetup.h"
#include "core/common/Ken.h"
#include "core/common/RecordingPrintDevice.h"
#include "core/print/common/PrintWrap.h"

#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/QtPrintDevice.h"
#include "ui/print/SindansyoSyurui.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <QtTest>

namespace {

void textAt(RecordingPrintDevice& device, const QString& text, double xMm, double yMm, double points = 10)
{
    device.setFontName(QStringLiteral("ＭＳ 明朝"));
    device.setFontSize(points);
    device.setCurrentX(PrintDevice::mmToTwips(xMm));
    device.setCurrentY(PrintDevice::mmToTwips(yMm));
    device.printText(text);
}

// With NOLVARI_PAPER_PDF naming a folder, each layout is also printed there as a PDF file for a
// look (pdftoppm -png turns it into pictures).
void printToPdf(const PaperLayout& layout, const QString& root, PaperLayout::Level level, const QString& folder)
{
    QDir().mkpath(folder);
    QString name = layout.name + QLatin1Char('-') + StressInstallation::levelName(level);
    name.replace(QRegularExpression(QStringLiteral("[/\\\\: ]")), QStringLiteral("_"));
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".pdf");
    PrintDeviceSource::setFactory([path](const QString&) { return std::shared_ptr<PrintDevice>(QtPrintDevice::toPdf(path)); });
    const QString error = layout.print(root, level);
    PrintDeviceSource::setFactory({});
    if (!error.isEmpty())
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
}

// A text printed right of an ink, its own ink gap mm from that ink's right edge.
void textBeside(RecordingPrintDevice& device, const QString& text, const QRectF& ink, double gap)
{
    textAt(device, text, ink.right() + gap, ink.top());
    RecordingPrintDevice::Op& op = device.ops.last();
    op.x += PrintDevice::mmToTwips(ink.right() + gap - PaperCheck::inkBoxMm(op).left());
    op.y += PrintDevice::mmToTwips(ink.top() - PaperCheck::inkBoxMm(op).top());
}

// The lines of one wrapped value printed one under the other, 5 mm apart, as a primitive prints
// them.
void wrappedAt(RecordingPrintDevice& device, const QStringList& lines, double xMm, double yMm)
{
    const PrintWrap wrap(device);
    for (qsizetype i = 0; i < lines.size(); ++i)
        textAt(device, lines.at(i), xMm, yMm + 5 * double(i));
}

// With NOLVARI_PAPER_FAULTS naming a file, every fault of every layout is added to it, one line
// each after the layout's row ("三重県 A4, longer: p1 ..."), for a list of what is left to mend.
void writeFaults(const QString& row, const QStringList& faults)
{
    const QString path = qEnvironmentVariable("NOLVARI_PAPER_FAULTS");
    if (path.isEmpty() || faults.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(path));
    for (const QString& fault : faults)
        file.write((row + QStringLiteral(": ") + fault + QLatin1Char('\n')).toUtf8());
}

// With NOLVARI_PAPER_TEXTS naming a folder, what a layout printed is written there, one line per
// drawing (page, kind, points in mm to 0.01, size, wrap, text), and the messages of the print: to
// look up what a fault names, and to compare two builds' prints line by line.
QString opLine(const RecordingPrintDevice::Op& op)
{
    using Kind = RecordingPrintDevice::Kind;
    const auto mm = [](double twips) { return QString::number(RecordingPrintDevice::twipsToMm(twips), 'f', 2); };
    switch (op.kind) {
    case Kind::Text:
        return QStringLiteral("p%1 %2 %3 %4pt w%5 %6").arg(op.page).arg(mm(op.x), mm(op.y)).arg(op.fontSize).arg(op.wrap).arg(op.text);
    case Kind::Line:
    case Kind::Box:
        return QStringLiteral("p%1 %2 %3 %4 %5 %6 w%7 s%8%9")
            .arg(op.page)
            .arg(op.kind == Kind::Line ? QStringLiteral("line") : QStringLiteral("box"), mm(op.x), mm(op.y), mm(op.x2), mm(op.y2))
            .arg(op.lineWidth)
            .arg(op.lineStyle)
            .arg(op.filled ? QStringLiteral(" filled") : QString());
    case Kind::Circle:
        return QStringLiteral("p%1 circle %2 %3 r%4 w%5").arg(op.page).arg(mm(op.x), mm(op.y), mm(op.radius)).arg(op.lineWidth);
    case Kind::Picture:
        return QStringLiteral("p%1 picture %2 %3 %4 %5 %6").arg(op.page).arg(mm(op.x), mm(op.y), mm(op.x2), mm(op.y2), QFileInfo(op.text).fileName());
    case Kind::NewPage:
        return QStringLiteral("p%1 new page").arg(op.page);
    case Kind::EndDoc:
        break;
    }
    return QStringLiteral("p%1 end").arg(op.page);
}

void writeTexts(const QString& row, const RecordingPrintDevice& device, const QStringList& messages)
{
    const QString folder = qEnvironmentVariable("NOLVARI_PAPER_TEXTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString name = row;
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:, ]")), QStringLiteral("_"));
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    for (const QString& message : messages)
        file.write((QStringLiteral("message: ") + QString(message).replace(QLatin1Char('\n'), QLatin1Char('|')) + QLatin1Char('\n')).toUtf8());
    for (const RecordingPrintDevice::Op& op : device.ops)
        file.write((opLine(op) + QLatin1Char('\n')).toUtf8());
}

QString mmSpan(const QRectF& mm)
{
    return QStringLiteral("x %1-%2 y %3-%4").arg(mm.left(), 0, 'f', 2).arg(mm.right(), 0, 'f', 2).arg(mm.top(), 0, 'f', 2).arg(mm.bottom(), 0, 'f', 2);
}

QString firstFaults(const QStringList& faults)
{
    return faults.mid(0, 25).join(QLatin1Char('\n')) + (faults.size() > 25 ? QStringLiteral("\n…") : QString());
}

// A fault of the page followed by the fields whose values the texts it quotes print (a line of a
// wrapped value is a part of it), so that a fault of a random value names its field and value.
QString withFields(const QString& fault, const QList<PaperCheck::Value>& values)
{
    static const QRegularExpression quotedText(QStringLiteral("\"([^\"]+)\""));
    QStringList fields;
    for (auto m = quotedText.globalMatch(fault); m.hasNext();) {
        const QString printed = PaperCheck::compared(m.next().captured(1));
        if (printed.size() < 2)
            continue;
        for (const PaperCheck::Value& value : values) {
            const QString field = QStringLiteral("%1 = \"%2\"").arg(value.names.value(0), value.text);
            if (PaperCheck::compared(value.text).contains(printed) && !fields.contains(field))
                fields.append(field);
        }
    }
    return fields.isEmpty() ? fault : fault + QStringLiteral(" — ") + fields.join(QStringLiteral("; "));
}

// The seeds of the random values: those of NOLVARI_PAPER_SEEDS ("1-60", "3,17,40-45"), none when
// it is not set. CTest runs the seeds 1 to N in tests of their own (paper_seed_*), so that the
// folder's own run does not print every layout again.
QList<int> paperSeeds()
{
    const QString asked = qEnvironmentVariable("NOLVARI_PAPER_SEEDS");
    if (asked.isEmpty())
        return {};
    const QList<int> seeds = RandomInstallation::seeds(asked);
    if (seeds.isEmpty())
        qFatal("NOLVARI_PAPER_SEEDS: not a list of seeds: %s", qPrintable(asked));
    return seeds;
}

// The levels of everyLayoutOnPaper: those NOLVARI_PAPER_LEVELS names ("sample,longer"), every
// level when it is not set, none for "none". CTest runs each level in tests of its own
// (paper_layouts_*), so that the folder's own run does not print every layout.
QList<PaperLayout::Level> paperLevels()
{
    const QList<PaperLayout::Level> all{PaperLayout::Level::Sample, PaperLayout::Level::Stress, PaperLayout::Level::Longer};
    const QString asked = qEnvironmentVariable("NOLVARI_PAPER_LEVELS");
    if (asked.isEmpty())
        return all;
    if (asked == QLatin1String("none"))
        return {};
    QList<PaperLayout::Level> out;
    for (const QString& name : asked.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto level = std::find_if(all.begin(), all.end(), [&](PaperLayout::Level l) {
            return StressInstallation::levelName(l) == name.trimmed();
        });
        if (level == all.end())
            qFatal("NOLVARI_PAPER_LEVELS: not a level: %s", qPrintable(name));
        out.append(*level);
    }
    return out;
}

// Whether the layout of the index is one of the part NOLVARI_PAPER_PART asks ("2/3": the
// second of three, every third layout from the second on); every layout when it is not set.
// CTest runs the layouts in parts, so that each test keeps well within its time.
bool inPaperPart(int index)
{
    const QString asked = qEnvironmentVariable("NOLVARI_PAPER_PART");
    if (asked.isEmpty())
        return true;
    bool okPart = false;
    bool okOf = false;
    const int part = asked.section(QLatin1Char('/'), 0, 0).toInt(&okPart);
    const int of = asked.section(QLatin1Char('/'), 1, 1).toInt(&okOf);
    if (!okPart || !okOf || part < 1 || part > of)
        qFatal("NOLVARI_PAPER_PART: not a part such as 2/3: %s", qPrintable(asked));
    return index % of == part - 1;
}

// One layout printed on the installation of the level and run through the paper check: faults
// gets the faults of the page and the values printed in part and not named. False (and the test
// failed) when the layout did not print.
bool printedOnPaper(const PaperLayout& layout, PaperLayout::Level level, QStringList* faults)
{
    TempDataRoot root;
    root.useSample();
    if (layout.prepare)
        layout.prepare(root.path(), level);
    const QString pdfFolder = qEnvironmentVariable("NOLVARI_PAPER_PDF");
    if (!pdfFolder.isEmpty())
        printToPdf(layout, root.path(), level, pdfFolder);
    const auto device = std::make_shared<RecordingPrintDevice>();
    device->assumePicturesExist = true;
    PrintDeviceSource::setFactory([device](const QString&) { return device; });
    MsgBox::clearLog();
    const QString error = layout.print(root.path(), level);
    PrintDeviceSource::setFactory({});
    [&] { QVERIFY2(error.isEmpty(), qPrintable(error)); }();
    if (!error.isEmpty())
        return false;
    // The messages the print showed, for the cuts they name.
    QStringList messages;
    for (const MsgBox::Call& call : MsgBox::log())
        messages.append(call.text);
    // A blank form prints its rules alone.
    const bool ruled = std::any_of(device->ops.begin(), device->ops.end(), [](const RecordingPrintDevice::Op& op) {
        return op.kind == RecordingPrintDevice::Kind::Line || op.kind == RecordingPrintDevice::Kind::Box;
    });
    const bool printed = !PaperCheck::inks(*device).isEmpty() || ruled;
    [&] { QVERIFY2(printed, "nothing printed"); }();
    if (!printed)
        return false;
    const QList<PaperCheck::Value> values = StressInstallation::values(root.path());
    PaperCheck::Options options = layout.options;
    options.values = values;
    for (const QString& fault : PaperCheck::faults(*device, options))
        faults->append(level == PaperLayout::Level::Random ? withFields(fault, values) : fault);
    *faults += PaperCheck::cutFaults(*device, values, messages);
    writeFaults(QString::fromUtf8(QTest::currentDataTag()), *faults);
    writeTexts(QString::fromUtf8(QTest::currentDataTag()), *device, messages);
    return true;
}

} // namespace

// What a person sees on paper: the check measures the ink of every printed text with the
// installed fonts, and every printed layout of the system passes it on the sample installation
// and on the stress installation of the longest values a farm has.
class PaperCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void seesWhatAPersonSees_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("fault");
        QTest::newRow("texts apart") << "apart" << "";
        QTest::newRow("two fields 1 mm apart") << "1 mm" << "";
        QTest::newRow("two fields 0.5 mm apart") << "0.5 mm" << "texts run together";
        QTest::newRow("a rule between two close fields") << "rule between" << "";
        QTest::newRow("a unit touching its number") << "unit" << "";
        QTest::newRow("letters of a spread caption touching") << "spread" << "";
        QTest::newRow("an ear tag touching the features") << "tag" << "texts run together";
        QTest::newRow("a field touching a caption below its line") << "below" << "";
        QTest::newRow("wrap at a kana boundary") << "kana wrap" << "";
        QTest::newRow("wrapped line starting with a full stop") << "full stop" << "closing mark";
        QTest::newRow("wrapped line starting with a closing bracket") << "bracket" << "closing mark";
        QTest::newRow("wrap between a kana and its voicing mark") << "voicing mark" << "parts a voicing mark";
        QTest::newRow("wrap before a voiced kana") << "voiced kana" << "";
        QTest::newRow("wrap inside a disease code") << "code" << "splits a number";
        QTest::newRow("wrap inside a quantity") << "quantity" << "splits a number";
        QTest::newRow("wrap after a times sign") << "times" << "splits a number";
        QTest::newRow("wrap inside an amount") << "amount" << "splits a number";
        // The amount after a "×" goes down whole from a run longer than a line, its unit with it.
        QTest::newRow("wrap inside the amount after × of a longer run") << "times run" << "the amount \"×3893\"";
        QTest::newRow("amount after × gone down whole") << "times down" << "";
        QTest::newRow("wrap between an amount and its unit") << "times unit" << "the amount \"×2本\"";
        QTest::newRow("wrap inside an amount wider than the line before") << "times wide" << "";
        QTest::newRow("wrap inside a run wider with its unit than the line before") << "times unit run" << "";
        // An amount in brackets is one with its "×": it goes down whole from the "×".
        QTest::newRow("wrap between × and its bracketed amount") << "times bracket" << "the amount \"×(136)\"";
        QTest::newRow("wrap inside a bracketed amount") << "times in bracket" << "the amount \"×(136)\"";
        QTest::newRow("bracketed amount gone down whole") << "times bracket down" << "";
        // A "×" after a word stands for its amount: no line ends with it where the amount is left
        // out; a "×" after a blank is a mark of its own (a PL test's result).
        QTest::newRow("a × without its amount") << "sign alone" << "sign without its amount";
        QTest::newRow("a × and its bracket without the amount") << "sign bracket" << "sign without its amount";
        QTest::newRow("a × cut with its amount") << "sign cut" << "sign without its amount";
        QTest::newRow("a × after a blank") << "sign mark" << "";
        // A wrapped value's last line reads with the line above it while it is no further from it
        // than from the next text of its column.
        QTest::newRow("continuation nearer the next row") << "continuation low" << "nearer the next text";
        QTest::newRow("continuation as near as the next row") << "continuation even" << "";
        QTest::newRow("continuation within a fifth of a millimetre of even") << "continuation nearly even" << "";
        QTest::newRow("wrap inside a run longer than the line") << "long run" << "";
        QTest::newRow("run gone down whole, its comma starting the next line") << "run down" << "";
        QTest::newRow("comma that fits after its run starting the next line") << "run comma" << "closing mark";
        QTest::newRow("wrap inside a run over three lines") << "three lines" << "";
        QTest::newRow("wrap at a blank starting the next line") << "blank down" << "";
        QTest::newRow("wrap where a value ends") << "value end" << "";
        QTest::newRow("wrap inside a value ending further on") << "value on" << "splits a number";
        QTest::newRow("wrap at a blank of a value") << "value blank" << "";
        QTest::newRow("wrap at a blank of a value, a short value's letters across it") << "value chance" << "";

        QTest::newRow("month on 年") << "month on year" << "text over text";
        QTest::newRow("a descender over the next line's blank") << "descender clear" << "";
        QTest::newRow("a descender on the next line's letter") << "descender on" << "text over text";
        QTest::newRow("rule through a text") << "rule through" << "rule across text";
        QTest::newRow("rule under a text") << "rule under" << "";
        QTest::newRow("strike through a text's words") << "strike" << "";
        QTest::newRow("strike at a word's top") << "strike top" << "rule across text";
        QTest::newRow("strike drawn before the words") << "strike before" << "rule across text";
        QTest::newRow("box edge through a text") << "box edge" << "rule across text";
        QTest::newRow("upright rule 0.05 mm into a letter") << "upright into" << "rule across text";
        QTest::newRow("upright rule 0.05 mm clear of a letter") << "upright clear" << "";
        QTest::newRow("upright rule past a word that starts with a wide bearing") << "bearing" << "";
        QTest::newRow("text past the paper's edge") << "off paper" << "text off the paper";
        QTest::newRow("a caption below the floor") << "small" << "type below the floor";
        QTest::newRow("a caption at the floor") << "floor" << "";
        QTest::newRow("line off the paper") << "line off" << "line off the paper";
        QTest::newRow("ring round a word") << "ring round" << "";
        QTest::newRow("ring through a word") << "ring through" << "circle across text";
        QTest::newRow("value past its box") << "past box" << "text past its box";
        QTest::newRow("value inside its box") << "in box" << "";
        QTest::newRow("blank text on a text") << "blank" << "";
        QTest::newRow("value in a caption's blank") << "in blank" << "";
        QTest::newRow("ring round one word of a caption") << "ring word" << "";
        QTest::newRow("ring across a neighbour word") << "ring neighbour" << "circle across text";
    }
    void seesWhatAPersonSees()
    {
        QFETCH(QString, page);
        QFETCH(QString, fault);
        RecordingPrintDevice device;
        PaperCheck::Options options;
        textAt(device, QStringLiteral("令和７年"), 100, 100);
        const QRectF year = PaperCheck::inkBoxMm(device.ops.last());
        QVERIFY(year.width() > 10 && year.height() > 2);
        if (page == "apart") {
            textAt(device, QStringLiteral("１２月"), year.right() + 2, 100);
        } else if (page == "1 mm" || page == "0.5 mm" || page == "rule between") {
            textBeside(device, QStringLiteral("96"), year, page == "1 mm" ? 1.0 : 0.5);
            if (page == "rule between")
                device.drawLine(PrintDevice::mmToTwips(year.right() + 0.25), PrintDevice::mmToTwips(year.top() - 1),
                                PrintDevice::mmToTwips(year.right() + 0.25), PrintDevice::mmToTwips(year.bottom() + 1));
        } else if (page == "unit" || page == "spread" || page == "tag") {
            const QStringList pair = page == "unit" ? QStringList{"18.5", "km"}
                                     : page == "spread" ? QStringList{"共", "済"} : QStringList{"1384620957", "額に流星"};
            textAt(device, pair.at(0), 20, 150);
            textBeside(device, pair.at(1), PaperCheck::inkBoxMm(device.ops.last()), 0.3);
        } else if (page == "below") {
            textAt(device, QStringLiteral("36.8"), year.right() + 0.3, year.bottom() + 0.3);
        } else if (page == "kana wrap" || page == "full stop" || page == "bracket" || page == "code" || page == "quantity"
                   || page == "times" || page == "amount" || page == "long run" || page == "run down"
                   || page == "run comma" || page == "three lines" || page == "blank down" || page == "value end"
                   || page == "value on" || page == "value blank" || page == "value chance" || page == "voicing mark" || page == "voiced kana"
                   || page.startsWith("times ")) {
            const QMap<QString, QStringList> wraps{
                {"kana wrap", {"分娩翌日の夜から起立", "不能となった。"}},
                {"full stop", {"分娩翌日の夜から起立不能", "。"}},
                {"bracket", {"黒白斑（白勝ち", "）"}},
                {"voicing mark", {"ｱﾝﾋﾟｼﾘﾝ ﾍ", "ﾟﾆｼﾘﾝG"}},
                {"voiced kana", {"ｱﾝﾋﾟｼﾘﾝ ", "ﾍﾟﾆｼﾘﾝG"}},
                {"code", {"乳熱 8-14-", "2"}},
                {"quantity", {"アンピシリンNa注射用:1", "g1V×10"}},
                {"times", {"ブドウ糖注射液×", "2"}},
                {"amount", {"合計 1,3", "50"}},
                {"times run", {"023698237768484×389", "3"}},
                {"times down", {"023698237768484", "×3893"}},
                {"times unit", {"ブドウ糖注射液×2", "本"}},
                {"times wide", {"×12", "34567890"}},
                {"times unit run", {"白疽けxokHTANR8N", "1×322錠"}},
                {"times bracket", {"ブドウ糖注射液×", "(136)"}},
                {"times in bracket", {"ブドウ糖注射液×(", "136)"}},
                {"times bracket down", {"ブドウ糖注射液", "×(136)"}},
                {"long run", {"1384620957138", "46209"}},
                {"run down", {"分娩翌日", "1384620957138", "、起立不能"}},
                {"run comma", {"分娩翌日の夜から", "13846", "、起立不能"}},
                {"three lines", {"37４ 彅⑦与組産南事書低㎏Ⅳ位再注査能J", "RWCS0DPNHABX8SRHXCDMLNY1", "SVBT4"}},
                {"blank down", {"前肢跛行1384・", "　62起立不能"}},
                {"value end", {"左前肢跛行AB1384", "62DEF"}},
                {"value on", {"左前肢跛行AB1384", "62DEF"}},
                {"value blank", {"左前肢跛行AB1384", "62DEF"}},
                {"value chance", {"左前肢跛行AB1384", "62DEF"}},
            };
            wrappedAt(device, wraps[page], 20, 150);
            // Letters as wide as their type, as the wraps of the forms print them.
            if (page == "three lines")
                for (RecordingPrintDevice::Op& op : device.ops)
                    op.fontName = QStringLiteral("ＭＳ Ｐ明朝");
            const QMap<QString, QString> values{
                {"value end", "左前肢跛行AB1384"}, {"value on", "左前肢跛行AB138462DEF"}, {"value blank", "左前肢跛行AB1384  62DEF"},
                {"value chance", "左前肢跛行AB1384  62DEF"}};
            if (values.contains(page))
                options.values.append(PaperCheck::Value{values[page], {"病名"}});
            // A day of 46 whose digits stand across the blank by chance.
            if (page == "value chance")
                options.values.append(PaperCheck::Value{QStringLiteral("46"), {"日"}});
        } else if (page.startsWith("sign ")) {
            const QMap<QString, QString> texts{{"sign alone", "ブドウ糖注射液×"}, {"sign bracket", "ブドウ糖注射液×("},
                                               {"sign cut", "ブドウ糖注射液×…"}, {"sign mark", "右前 -  左後 ×"}};
            textAt(device, texts[page], 20, 150);
        } else if (page.startsWith("continuation ")) {
            // A treatment line of two lines and the next one below it in the same column.
            // Where the continuation and the next treatment line stand below the first line.
            const QMap<QString, QPair<double, double>> below{{"continuation low", {5, 8.5}},
                                                            {"continuation even", {3.5, 7}},
                                                            {"continuation nearly even", {3.6, 7}}};
            {
                const PrintWrap wrap(device);
                textAt(device, QStringLiteral("ブドウ糖注射液：500mL1袋"), 20, 150, 8.8);
                textAt(device, QStringLiteral("×76"), 20, 150 + below[page].first, 8.8);
            }
            textAt(device, QStringLiteral("リンゲル液"), 20, 150 + below[page].second, 8.8);
        } else if (page == "descender clear" || page == "descender on") {
            // "1" 0.3 mm up into the box of "Ay" (the foot of the "y"), under the "A" or the "y".
            textAt(device, QStringLiteral("Ay"), 20, 150);
            const QRectF ay = PaperCheck::inkBoxMm(device.ops.last());
            textAt(device, QStringLiteral("1"), page == "descender clear" ? ay.left() : ay.right() - 1, 150);
            RecordingPrintDevice::Op& one = device.ops.last();
            one.y += PrintDevice::mmToTwips(ay.bottom() - 0.3 - PaperCheck::inkBoxMm(one).top());
        } else if (page == "month on year") {
            textAt(device, QStringLiteral("12"), year.right() - 2, 100);
        } else if (page == "rule through") {
            device.drawLine(PrintDevice::mmToTwips(90), PrintDevice::mmToTwips(year.center().y()),
                            PrintDevice::mmToTwips(130), PrintDevice::mmToTwips(year.center().y()));
        } else if (page == "rule under") {
            device.drawLine(PrintDevice::mmToTwips(90), PrintDevice::mmToTwips(year.bottom() + 0.5),
                            PrintDevice::mmToTwips(130), PrintDevice::mmToTwips(year.bottom() + 0.5));
        } else if (page == "strike" || page == "strike top") {
            const double y = page == "strike" ? year.center().y() : year.top() + 0.3;
            device.drawLine(PrintDevice::mmToTwips(year.left() + 0.3), PrintDevice::mmToTwips(y),
                            PrintDevice::mmToTwips(year.right() - 0.3), PrintDevice::mmToTwips(y));
        } else if (page == "strike before") {
            // The same strike, then the same text 80 mm left and 50 mm down, printed over it.
            device.drawLine(PrintDevice::mmToTwips(year.left() - 79.7), PrintDevice::mmToTwips(year.center().y() + 50),
                            PrintDevice::mmToTwips(year.right() - 80.3), PrintDevice::mmToTwips(year.center().y() + 50));
            textAt(device, QStringLiteral("令和７年"), 20, 150);
        } else if (page == "box edge") {
            device.drawBox(PrintDevice::mmToTwips(year.center().x()), PrintDevice::mmToTwips(90),
                           PrintDevice::mmToTwips(150), PrintDevice::mmToTwips(120));
        } else if (page == "upright into" || page == "upright clear") {
            // The pen's edge (half of one printer dot beside the line) 0.05 mm into or clear of
            // the ink's right side.
            const double edge = year.right() + (page == "upright into" ? -0.05 : 0.05);
            const double x = edge + 25.4 / PrintDevice::PrinterDpi / 2;
            device.drawLine(PrintDevice::mmToTwips(x), PrintDevice::mmToTwips(year.top() - 1), PrintDevice::mmToTwips(x),
                            PrintDevice::mmToTwips(year.bottom() + 1));
        } else if (page == "bearing") {
            // "ⅰ㌢" is two letters of a full em (7.06 mm at 10 points), its ink inside them; a rule
            // 0.3 mm past them is clear of it.
            textAt(device, QStringLiteral("ⅰ㌢"), 20, 150);
            const double x = 20 + PrintDevice::twipsToMm(device.textWidth(QStringLiteral("ⅰ㌢"))) + 0.3;
            device.drawLine(PrintDevice::mmToTwips(x), PrintDevice::mmToTwips(148), PrintDevice::mmToTwips(x),
                            PrintDevice::mmToTwips(156));
        } else if (page == "small" || page == "floor") {
            textAt(device, QStringLiteral("大"), 20, 150, page == "small" ? 5.5 : 6);
        } else if (page == "off paper") {
            textAt(device, QStringLiteral("北海道札幌市"), 195, 200);
        } else if (page == "line off") {
            device.drawLine(PrintDevice::mmToTwips(10), PrintDevice::mmToTwips(290), PrintDevice::mmToTwips(10),
                            PrintDevice::mmToTwips(300));
        } else if (page == "ring round") {
            device.drawCircle(PrintDevice::mmToTwips(year.center().x()), PrintDevice::mmToTwips(year.center().y()),
                              PrintDevice::mmToTwips(year.width() / 2 + 3));
        } else if (page == "ring through") {
            device.drawCircle(PrintDevice::mmToTwips(year.right() + 1), PrintDevice::mmToTwips(year.center().y()),
                              PrintDevice::mmToTwips(2));
        } else if (page == "past box" || page == "in box") {
            const double width = page == "past box" ? year.width() - 3 : year.width() + 3;
            options.boxes.append({1, QRectF(99.5, 99.5, width, 6), QStringLiteral("年")});
        } else if (page == "in blank" || page == "ring word" || page == "ring neighbour") {
            textAt(device, QStringLiteral("　　　年　　　月"), 20, 150);
            const QRectF caption = PaperCheck::inkBoxMm(device.ops.last());
            const QList<QRectF> words = PaperCheck::wordBoxesMm(device.ops.last());
            QCOMPARE(words.size(), 2);
            if (page == "in blank")
                textAt(device, QStringLiteral("12"), words.first().left() - 6, 150);
            else
                device.drawCircle(PrintDevice::mmToTwips(words.at(page == "ring word" ? 1 : 0).center().x() + (page == "ring word" ? 0 : 3)),
                                  PrintDevice::mmToTwips(caption.center().y()), PrintDevice::mmToTwips(2));
        } else if (page == "blank") {
            textAt(device, QStringLiteral("  "), 100, 100);
        }
        const QStringList faults = PaperCheck::faults(device, options);
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(fault), qPrintable(faults.join('\n')));
    }

    // The ink of a text, as the check and the layouts measure it, is where the painter puts black,
    // each character in the face that holds it: a word that starts with a glyph of a wide left
    // bearing ("ⅰ", "Ⅳ") ends where its last glyph ends, a Latin descender among kana reaches down
    // as drawn, and marks of another face ("：", "×", "(") stand where the text puts them.
    void inkIsWhereThePainterDraws_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("text");
        for (const QString& face : {QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ Ｐゴシック")}) {
            for (const QString& text : {QStringLiteral("ⅰ㌢"), QStringLiteral("Ⅳ位再注"), QStringLiteral("令和７年"),
                                        QStringLiteral("ａｂ×：("), QStringLiteral("+++"), QStringLiteral("整腸剤散：500g(処方単位:50g)")})
                QTest::addRow("%s, %s", qPrintable(face), qPrintable(text)) << face << text;
        }
    }
    void inkIsWhereThePainterDraws()
    {
        QFETCH(QString, face);
        QFETCH(QString, text);
        RecordingPrintDevice device;
        textAt(device, text, 20, 150);
        device.ops.last().fontName = face;
        const QRectF ink = PaperCheck::inkBoxMm(device.ops.last());
        // The text painted in pixels of twips, its baseline's start at (500, 1000), as the printer
        // puts the baseline one ascent below the recorded top-left corner.
        QImage image(6000, 1500, QImage::Format_Grayscale8);
        const int dotsPerMeter = qRound(1440.0 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(255);
        {
            QPainter painter(&image);
            painter.setFont(FontSetup::font(face, 10));
            painter.drawText(QPointF(500, 1000), text);
        }
        QRect black;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.constScanLine(y)[x] < 128)
                    black |= QRect(x, y, 1, 1);
        QVERIFY(!black.isEmpty());
        // On the page, in millimetres: a box of twips from the start of the baseline.
        const QPointF baseline(PrintDevice::mmToTwips(20), PrintDevice::mmToTwips(150) + FontSetup::ascentTwips(face, 10, false, false));
        const auto onPage = [&](const QRectF& twips) {
            const QRectF r = twips.translated(baseline);
            return QRectF(PrintDevice::twipsToMm(r.left()), PrintDevice::twipsToMm(r.top()),
                          PrintDevice::twipsToMm(r.width()), PrintDevice::twipsToMm(r.height()));
        };
        const QRectF painted = onPage(QRectF(black).translated(-500, -1000));
        // Within 0.04 mm (2 twips) on every side: the check's ink, and the layouts' measure of it.
        const auto near = [&](const QRectF& a) {
            const auto close = [](double u, double v) { return std::abs(u - v) <= 0.04; };
            return close(a.left(), painted.left()) && close(a.right(), painted.right()) && close(a.top(), painted.top())
                   && close(a.bottom(), painted.bottom());
        };
        QVERIFY2(near(ink), qPrintable(QStringLiteral("ink %1, painted %2").arg(mmSpan(ink), mmSpan(painted))));
        const QRectF measured = onPage(FontSetup::inkTwips(face, 10, false, false, text));
        QVERIFY2(near(measured), qPrintable(QStringLiteral("measured %1, painted %2").arg(mmSpan(measured), mmSpan(painted))));
    }

    // A value of the installation is printed whole, or its cut is named by a message of the print;
    // a number (an identifier, a total, a quantity, a T.P.R. value) is printed whole or not at all.
    void namesEveryCut_data()
    {
        QTest::addColumn<QStringList>("printed");   // texts, "|" between the lines of one wrap
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("identifier");
        QTest::addColumn<QString>("fault");
        const QString address = QStringLiteral("鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5");
        QTest::newRow("whole") << QStringList{"住所 " + address} << "印刷終了" << false << "";
        QTest::newRow("whole over wrapped lines") << QStringList{"鳥取県中央郡東谷町大字|上新田字西ノ谷１２３４番地５"} << ""
                                                  << false << "";
        QTest::newRow("whole in texts printed one after the other")
            << QStringList{"鳥取県中央郡東谷町", "大字上新田字西ノ谷1234番地5"} << "" << false << "";
        QTest::newRow("not printed") << QStringList{"山本 一郎"} << "" << false << "";
        QTest::newRow("cut, nothing said") << QStringList{"鳥取県中央郡東谷町大字上新田字西ノ谷12", "山本 一郎"} << "印刷終了"
                                           << false << "value cut and not named";
        QTest::newRow("cut, named by its start") << QStringList{"鳥取県中央郡東谷町大字上新田"}
                                                 << PrintDevice::cutText({PrintDevice::cutName(address)}) << false << "";
        QTest::newRow("cut, named by its field") << QStringList{"鳥取県中央郡東谷町大字上新田"}
                                                 << PrintDevice::cutText({"組合員の住所"}) << false << "";
        QTest::newRow("cut in a wrap, nothing said") << QStringList{"鳥取県中央郡東谷町大字|上新田字"} << "" << false
                                                     << "value cut and not named";
        const QString tag = QStringLiteral("1384620957");
        QTest::newRow("identifier whole") << QStringList{"ファームサイドミルキーローズ:" + tag} << "" << true << "";
        QTest::newRow("identifier in part, named") << QStringList{"ファームサイドミルキーローズ:138462"}
                                                   << PrintDevice::cutText({PrintDevice::cutName(tag)}) << true
                                                   << "identifier printed in part";
        QTest::newRow("identifier left out") << QStringList{"ファームサイドミルキーローズ"} << "" << true << "";
        QTest::newRow("a number alike the identifier's start, the identifier whole")
            << QStringList{"ファームサイドミルキーローズ:" + tag, "1384"} << "" << true << "";
        QTest::newRow("identifier's start alone") << QStringList{"ファームサイドミルキーローズ", "1384"} << "" << true
                                                 << "identifier printed in part";
        QTest::newRow("another number ending in the identifier's start") << QStringList{"農家番号 9991384"} << "" << true << "";
        QTest::newRow("identifier whole, its start twice in it") << QStringList{"個体番号 1384138413"} << "" << true << "";
        // A number or date a message names as cut is whole or left out: the message does not make
        // "745,58" read as 745,589.
        const QString amount = PrintDevice::cutText({PrintDevice::cutName(QStringLiteral("745,589"))});
        QTest::newRow("number named as cut, printed in part") << QStringList{"A点数", "745,58"} << amount << false
                                                              << "number, code or identifier printed in part";
        QTest::newRow("number named as cut, its last digits on no line") << QStringList{"1,394,|03"}
                                                                           << PrintDevice::cutText({"「1,394,032」"}) << false
                                                                           << "printed in part";
        QTest::newRow("date named as cut, printed in part") << QStringList{"第2回 7.11.2"} << PrintDevice::cutText({"「7.11.21」"})
                                                            << false << "printed in part";
        QTest::newRow("number named as cut, printed whole") << QStringList{"７４５，５８９"} << amount << false << "";
        QTest::newRow("number named as cut, left out") << QStringList{"A点数"} << amount << false << "";
        // A number of the installation is whole or left out whatever the message says: a total,
        // a quantity after a drug's name, a T.P.R. value after its letter.
        QTest::newRow("total cut at its end") << QStringList{"1,026,72", "点"} << "" << true << "printed in part";
        QTest::newRow("total whole") << QStringList{"1,026,727", "点"} << "" << true << "";
        QTest::newRow("quantity cut after a drug's name")
            << QStringList{"整腸剤散：500g(処方単位:50g)×202"} << PrintDevice::cutText({"「整腸剤散：500g(処方単位…」"})
            << true << "printed in part";
        QTest::newRow("quantity left out after a drug's name")
            << QStringList{"整腸剤散：500g(処方単位:50g)"} << PrintDevice::cutText({"「整腸剤散：500g(処方単位…」"}) << true << "";
        QTest::newRow("temperature cut after its letter and a blank") << QStringList{"T 95866"} << "" << true
                                                                       << "printed in part";
        QTest::newRow("temperature cut after its letter and a dot") << QStringList{"T.0801286"} << "" << true
                                                                     << "printed in part";
        QTest::newRow("temperature whole after its letter") << QStringList{"T.080128644764"} << "" << true << "";
        QTest::newRow("a number's start inside another number") << QStringList{"1.2020"} << "" << true << "";
        QTest::newRow("a number's start ending another value printed whole")
            << QStringList{"西ノ谷ﾖﾇ２０3"} << "" << true << "";
    }
    void namesEveryCut()
    {
        QFETCH(QStringList, printed);
        QFETCH(QString, message);
        QFETCH(bool, identifier);
        QFETCH(QString, fault);
        RecordingPrintDevice device;
        double y = 20;
        for (const QString& text : printed) {
            wrappedAt(device, text.split('|'), 20, y);
            y += 20;
        }
        // The number of each row: a tag, or the value its printed texts are a cut of.
        const QMap<QByteArray, QString> numbers{{"identifier whole, its start twice in it", "1384138413"},
                                                {"total cut at its end", "1,026,727"},
                                                {"total whole", "1,026,727"},
                                                {"quantity cut after a drug's name", "2027"},
                                                {"quantity left out after a drug's name", "2027"},
                                                {"temperature cut after its letter and a blank", "958668"},
                                                {"temperature cut after its letter and a dot", "080128644764"},
                                                {"temperature whole after its letter", "080128644764"},
                                                {"a number's start inside another number", "2027"},
                                                {"a number's start ending another value printed whole", "2033"}};
        const QString tag = numbers.value(QTest::currentDataTag(), QStringLiteral("1384620957"));
        const PaperCheck::Value value{identifier ? tag : QStringLiteral("鳥取県中央郡東谷町大字上新田字西ノ谷1234番地5"),
                                      {identifier ? QStringLiteral("個体番号") : QStringLiteral("住所")}, identifier};
        // A report of the installation that ends in digits.
        const PaperCheck::Value report{QStringLiteral("西ノ谷ﾖﾇ２０3"), {QStringLiteral("稟告")}};
        const QStringList faults = PaperCheck::cutFaults(device, {value, report}, {message});
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(fault), qPrintable(faults.join('\n')));
    }

    // Every certificate of the table prints in the paper check: its own list of layouts is
    // registered once under its prefecture (none for a prefecture without a dialog), and every
    // list registered is that of a row, so that none is left out of the check.
    void everyKindHasItsPaperLayouts_data()
    {
        QTest::addColumn<int>("row");
        const QList<SindansyoSyurui>& table = SindansyoSyurui::table();
        for (int i = 0; i < table.size(); ++i)
            QTest::newRow(qPrintable(KenInfo::name(table.at(i).ken))) << i;
    }
    void everyKindHasItsPaperLayouts()
    {
        QFETCH(int, row);
        const SindansyoSyurui& syurui = SindansyoSyurui::table().at(row);
        QCOMPARE(PaperLayouts::registered().count(syurui.ken), syurui.dialog ? 1 : 0);
        QCOMPARE(PaperLayouts::of(syurui.ken).isEmpty(), !syurui.dialog);
    }
    void everyPaperListHasItsRow()
    {
        for (const Ken ken : PaperLayouts::registered()) {
            const SindansyoSyurui* syurui = SindansyoSyurui::of(ken);
            QVERIFY2(syurui && syurui->dialog, qPrintable(QStringLiteral("a list registered for %1, which has no certificate in the table")
                                                              .arg(KenInfo::name(ken))));
        }
    }

    void everyLayoutOnPaper_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<PaperLayout::Level>("level");
        const QList<PaperLayout> all = PaperLayouts::every();
        const QList<PaperLayout::Level> levels = paperLevels();
        if (levels.isEmpty())
            QTest::newRow("no levels asked (NOLVARI_PAPER_LEVELS)") << -2 << PaperLayout::Level::Sample;
        for (int i = 0; i < all.size(); ++i) {
            for (const PaperLayout::Level level : levels) {
                if (inPaperPart(i))
                    QTest::addRow("%s, %s", qPrintable(all.at(i).name), qPrintable(StressInstallation::levelName(level)))
                        << i << level;
            }
        }
        if (all.isEmpty())
            QTest::newRow("none") << -1 << PaperLayout::Level::Sample;
    }
    void everyLayoutOnPaper()
    {
        QFETCH(int, index);
        QFETCH(PaperLayout::Level, level);
        if (index == -2)
            QSKIP("the levels run in the tests paper_layouts_*");
        if (index < 0)
            QSKIP("no layout registered");
        QStringList faults;
        if (printedOnPaper(PaperLayouts::every().at(index), level, &faults))
            QVERIFY2(faults.isEmpty(), qPrintable(firstFaults(faults)));
    }

    // Every layout on the random installation of each seed (paperSeeds): the values drawn at
    // random pass the same check, and a fault names the layout, the seed, the field and the value.
    void randomValuesOnPaper_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("seed");
        const QList<PaperLayout> all = PaperLayouts::every();
        const QList<int> seeds = paperSeeds();
        if (seeds.isEmpty())
            QTest::newRow("no seeds asked (NOLVARI_PAPER_SEEDS)") << -1 << 0;
        for (const int seed : seeds) {
            for (int i = 0; i < all.size(); ++i) {
                if (inPaperPart(i))
                    QTest::addRow("%s, seed %d", qPrintable(all.at(i).name), seed) << i << seed;
            }
        }
    }
    void randomValuesOnPaper()
    {
        QFETCH(int, index);
        QFETCH(int, seed);
        if (index < 0)
            QSKIP("the seeds run in the tests paper_seed_*");
        StressInstallation::setSeed(seed);
        const PaperLayout layout = PaperLayouts::every().at(index);
        QStringList faults;
        if (!printedOnPaper(layout, PaperLayout::Level::Random, &faults))
            return;
        QVERIFY2(faults.isEmpty(), qPrintable(firstFaults(faults)));
    }
};

NOLVARI_TEST(PaperCheckTest)
#include "PaperCheckTest.moc"
