#pragma once

#include "core/print/common/PrintAlign.h"
#include "PrintCheck.h"
#include "TestFixture.h"

#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNameRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/common/RecordingPrintDevice.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// A chart of one animal for the notification book tests: farmer, animal and the name records of
// its episodes (disease, onset, first exam, outcome date, outcome, submission month).
struct TuchiChart
{
    QString tiku = QStringLiteral("東谷");
    QString farmer = QStringLiteral("山本 一郎");
    QString code = QStringLiteral("00010001");
    QString syurui = QStringLiteral("成乳牛");
    QString meigou = QStringLiteral("はなこ");
    QString mimiban = QStringLiteral("1234");
    QList<KarteNameRecord> episodes;

    static TuchiChart of(const QString& tiku, const QString& farmer, const QString& mimiban, const QString& syurui,
                         const QList<KarteNameRecord>& episodes, const QString& meigou = QStringLiteral("はなこ"),
                         const QString& code = QStringLiteral("00010001"));
    static KarteNameRecord episode(const QString& byo, const QString& hatubyo, const QString& syosin,
                                   const QString& tenkiDate = QString(), const QString& tenki = QString(),
                                   const QString& teisyutu = QString());
    KarteNoukaRecord nouka() const;
    KarteKotaiRecord kotai() const;
    QStringList lines() const;
    // Writes the chart into the data year folder of root ("H7"); returns its file name.
    QString write(const QString& root, const QString& fileName) const;
};

// A test installation made from the sample: the prefecture and site of info, the notification
// site rows, no chart of its own, loaded as the program starts (data year 7, today 2025/6/20).
class TuchiInstallation
{
public:
    explicit TuchiInstallation(const QString& info);
    QString path() const { return root.path(); }
    // Writes the chart and lists it as the main window does.
    void add(const TuchiChart& chart, const QString& fileName) const;

private:
    TempDataRoot root;
};

// A recording device that every print of the window goes to.
std::shared_ptr<RecordingPrintDevice> recordTuchiPrints();

// Where the notice rules were asked to put a text (y the bottom of its em box, x by alignment,
// centred or from x), before the fixed shift, on the page; within 0.05 mm.
PrintCheck hasNoticeText(const RecordingPrintDevice& device, const QString& text, int page, int size, PrintAlign align,
                         double x, double y, double offX = 0, double offY = 0);
// A circle of radius r about (x, y) before the fixed shift, on the page.
PrintCheck hasNoticeCircle(const RecordingPrintDevice& device, int page, double x, double y, double r,
                           double offX = 0, double offY = 0);

// The word of the 鹿児島県 book's pre-printed kind choices "乳 ・ 肥 ・ 他" that the circle of case
// row r (1-based, page 1) stands round as it lands on paper: its centre within 0.3 mm of the
// middle of the word's ink and every other word of the caption clear of it. Otherwise what the
// row shows instead ("no circle", "2 circles", "beside 肥 ..." ).
QString kagosimaKindCircled(const RecordingPrintDevice& device, int r);
