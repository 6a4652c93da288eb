#pragma once

#include "core/common/PrintJobEntry.h"
#include "core/print/common/SindansyoPrintContext.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class PrintDevice;
class SindansyoEpisode;
class TiryoLine;

// The rules of a certificate print run shared by every certificate layout and the print start
// (SindansyoPrintStart): what a body returns, the common refusals and the messages of the run.
//
// A certificate body prints one entry onto the open job (paper, pages, a new page after each) and
// never ends the document; it reads the calibration from its context and writes no shared state
// (what later steps need it hands back). It returns how many pages it printed, or a refusal (the
// entry's chart or episode could not be read), which the run shows with the title "確認" before it goes on with
// the next entry. What it had to cut to keep a visit or a text inside its box it names on the
// device (PrintDevice::cut), which the run has told the entry's disease and first examination
// (entrySubject): the device names the cuts of every entry in one message when the document
// ends, before it goes to the printer. After the last entry the document is ended only when some page was printed:
// "印刷終了" (title "印刷", with where a PDF went) then follows; a device that cannot end the
// document shows its error instead, and a run without a page sends nothing to the printer and
// says so.
class SindansyoPrintRun
{
public:
    // What a body hands back for the print start to keep in the shared state, because later steps
    // read it there: the veterinarian identity it printed (the next print start's context, the
    // other print windows) and the veterinarian of the 茨城県 certificate (the chart editor).
    // Unset: the body leaves the value as it is.
    struct HandBack
    {
        std::optional<DoctorInfoData> DoctorInfo;
        std::optional<QString> IbaragiDocNameOut;
    };
    struct Result
    {
        int pages = 0;
        QString refusal;   // not empty: the message for an entry that printed nothing
        HandBack handBack = {};
    };
    using Body = std::function<Result(PrintDevice&, const SindansyoPrintContext&, const PrintJobEntry&)>;

    // The first refusal of print start, or empty: the chart date (empty, "?", or not a date of
    // year, month and day joined by "."), then the year (empty or "?", or not a number).
    static QString check(const QString& hiduke, const QString& nendo);

    // The refusal of an entry whose episode was not loaded: "印刷できません。", with the file and
    // the reason when the chart could not be read or the episode's place can no longer be told;
    // empty for a found episode.
    static QString refusal(const SindansyoEpisode& episode);
    // What a body returns for an episode that was not loaded: no page, and its refusal.
    static Result refused(const SindansyoEpisode& episode);

    // A body's end: the pages printed, and what it left out to keep inside its box named on the
    // device, one item each ("第3回（7.4.6）の経過").
    static Result printed(PrintDevice& device, int pages, const QStringList& cuts);
    // A cut as the message names it: "第3回（7.4.6）の経過" for visit 3 of 7.4.6 and what "経過".
    static QString visitCut(int visit, const QString& date, const QString& what);
    // A treatment line left out of its visit box, as the message names it: what the layout calls
    // its rows ("処置") and the line by its text (content, standard and quantity as a row shows
    // them), by its start: "処置「ボログルコン酸カルシウム・マグネ…」".
    static QString tiryoCut(const QString& what, const TiryoLine& line);
    // A treatment line a visit box leaves out whole, named by its row of the visit as well
    // ("6行目の処置「ブドウ糖注射液５０％…」"): two rows whose texts start alike are two names.
    static QString tiryoRowCut(const QString& what, int row, const TiryoLine& line);
    // The refusal of an entry whose chart file name is not a plain name of the year folder.
    static QString badKarteFileText(const QString& karteFile);
    // What the cuts of an entry are named after: its disease and first examination
    // ("第四胃変位（初診 7.4.3）: ").
    static QString entrySubject(const PrintJobEntry& entry);

    static QString printingText() { return QStringLiteral("印刷中････"); }
    static QString nothingPrintedText() { return QStringLiteral("印刷するページがないため、印刷しませんでした。"); }
};
