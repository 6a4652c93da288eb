#pragma once

#include "core/common/PrintHoseiInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The printer as the print code sees it: positions and sizes in twips (1 mm = 56.7 twips) from the
// paper's top-left corner, a current position, a current font, a line width in printer pixels
// (at 600 dots per inch) and a line style. Implemented by the Qt printer / PDF device and by the
// recording device of the tests.
class PrintDevice
{
public:
    enum class Paper { A4, JisB4, JisB5, A5 };
    enum class Orientation { Portrait, Landscape };
    enum LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };
    static constexpr double TwipsPerInch = 1440.0;
    static constexpr double PrinterDpi = 600.0;

    virtual ~PrintDevice() = default;

    // Paper of the current page; set before the first drawing or before newPage().
    virtual void setPaper(Paper paper, Orientation orientation);
    Paper paper() const { return paperValue; }
    Orientation orientation() const { return orientationValue; }
    // Paper width and height in millimetres for the current orientation.
    static double paperWidthMm(Paper paper, Orientation orientation);
    static double paperHeightMm(Paper paper, Orientation orientation);

    void setFontName(const QString& name) { fontNameValue = name; }
    void setFontSize(double points) { fontSizeValue = points; }
    void setFontBold(bool bold) { fontBoldValue = bold; }
    void setFontItalic(bool italic) { fontItalicValue = italic; }
    QString fontName() const { return fontNameValue; }
    double fontSize() const { return fontSizeValue; }
    bool fontBold() const { return fontBoldValue; }
    bool fontItalic() const { return fontItalicValue; }

    void setCurrentX(double twips) { currentXValue = twips; }
    void setCurrentY(double twips) { currentYValue = twips; }
    double currentX() const { return currentXValue; }
    double currentY() const { return currentYValue; }

    void setLineWidth(int printerPixels) { lineWidthValue = printerPixels; }
    int lineWidth() const { return lineWidthValue; }
    void setLineStyle(int style) { lineStyleValue = style; }
    int lineStyle() const { return lineStyleValue; }

    // Text with its top-left corner at the current position; afterwards the current position is
    // at the start of the next line (x 0, y one text height lower).
    void printText(const QString& text);
    // Width and height of a text in the current font, in twips.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("Ag")) const;

    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, bool filled = false) = 0;
    virtual void drawCircle(double cx, double cy, double radius) = 0;
    // A bitmap at its own size with its top-left corner at (x, y); false when it cannot be loaded.
    virtual bool drawPicture(const QString& localPath, double x, double y) = 0;
    virtual void newPage() = 0;
    // Ends the document; false with a message when the pages could not be produced. The values
    // cut on its pages are named first (cutNotice), before anything goes to the printer: where
    // the user then stops the print, nothing is printed or kept, and the document ends as stopped
    // (false, stoppedText).
    bool endDoc(QString* errorText = nullptr);
    // Whether the user stopped the print when told what it cut: a caller tells no failure then,
    // the user having chosen it.
    bool stopped() const { return stoppedValue; }
    static QString stoppedText() { return QStringLiteral("印刷を中止しました。"); }
    // What to tell the user when the document ended: doneText when the pages went to the
    // printer; a device whose pages went to a file says where, and, when they went there because
    // nothing could print them, says that instead of doneText.
    virtual QString endText(const QString& doneText) const { return doneText; }

    // A text or mark that the print code could not place on the paper (its position beyond what
    // the printer addresses): the first one is kept, and the document then fails at its end with
    // unplacedText(), so that a print that lost a value is never reported as printed.
    void unplaced(const QString& what);
    QString unplacedText() const;

    // What a print shortened, cut or left out to keep a value inside its box. Every print code
    // that does so names it here, as the user reads it ("第3回（7.4.6）の経過"); a primitive
    // that knows a value by its text alone names it by its start (cutValue: 「鳥取県中央郡…」).
    // A subject set before (a certificate's episode) is put in front of each name. When the
    // document ends, cutNotice is given the names, once, before the pages go out, and answers
    // whether the print goes on; the print device source sets it to show them (cutHeading above
    // them) with 印刷 and 中止. The same name given twice is kept once.
    void cut(const QString& what);
    void cutValue(const QString& value);
    void setCutSubject(const QString& subject) { cutSubjectValue = subject; }
    const QStringList& cuts() const { return cutsValue; }
    // The message above the names of the cuts, and the message with the names below it.
    static QString cutHeading() { return QStringLiteral("次の記載は枠に入りきらないため、一部を省いて印刷します。"); }
    static QString cutText(const QStringList& cuts);
    // A value named by its start: the first CutNameLength characters of the trimmed text, and
    // "…" when there is more.
    static QString cutName(const QString& value);
    static constexpr int CutNameLength = 16;
    // Told the names of the cuts; true where the print goes on.
    using CutNotice = std::function<bool(const QStringList& cuts)>;
    void setCutNotice(CutNotice notice) { cutNoticeValue = std::move(notice); }
    // The names given since there were count of them, forgotten: a print that was held back and
    // dropped (see holdTexts) named nothing.
    void forgetCuts(qsizetype count);

    // Texts held back. While a hold is open, printText keeps each text with its place, font and
    // wrap instead of putting it on the page; heldTexts gives the texts kept since the hold that
    // returned from was opened. releaseTexts closes that hold and, when it was the outermost,
    // puts every kept text on the page in order, as it would have been put there; dropTexts
    // closes it and forgets the texts kept since it opened. A fit prints a value under a hold
    // and looks at what it printed before the page gets it (MojiFitProc: a number is printed
    // whole or not at all). Nothing but text is held: a fit draws no rule.
    qsizetype holdTexts();
    QStringList heldTexts(qsizetype from) const;
    void releaseTexts();
    void dropTexts(qsizetype from);

    // The lines of one wrapped value. A primitive that breaks a value into lines prints them
    // while a PrintWrap of the value is open: the device then knows them as the lines of one
    // value, in the order printed (the recording device keeps the wrap with each text, for the
    // checks of line breaks and of values printed whole). 0: no wrap is open.
    int wrap() const { return wrapValue; }
    void setWrap(int id) { wrapValue = id; }
    // A wrap id not given before on this device.
    int newWrap() { return ++lastWrapValue; }

    // The print calibration of the run this device prints: set once where the run starts (the
    // certificate's from PrintSetFile, another print's the one last read), and what the print
    // primitives add to the points they print.
    void setCalibration(const PrintHoseiInfo& calibration) { calibrationValue = calibration; }
    const PrintHoseiInfo& calibration() const { return calibrationValue; }

    static constexpr double TwipsPerMm = 56.7;
    static double mmToTwips(double mm) { return mm * TwipsPerMm; }
    static double twipsToMm(double twips) { return twips / TwipsPerMm; }

protected:
    virtual void drawText(const QString& text, double x, double y) = 0;
    // Ends the document (endDoc after the cuts are named).
    virtual bool finishDoc(QString* errorText) = 0;

private:
    Paper paperValue = Paper::A4;
    Orientation orientationValue = Orientation::Portrait;
    QString fontNameValue = QStringLiteral("ＭＳ 明朝");
    double fontSizeValue = 10;
    bool fontBoldValue = false;
    bool fontItalicValue = false;
    double currentXValue = 0;
    double currentYValue = 0;
    int lineWidthValue = 1;
    int lineStyleValue = Solid;
    struct HeldText
    {
        QString text;
        double x = 0;
        double y = 0;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        bool italic = false;
        int wrap = 0;
    };
    QList<HeldText> heldValue;
    int holdsValue = 0;
    QString unplacedValue;
    QStringList cutsValue;
    bool stoppedValue = false;
    QString cutSubjectValue;
    CutNotice cutNoticeValue;
    int wrapValue = 0;
    int lastWrapValue = 0;
    PrintHoseiInfo calibrationValue;
};
