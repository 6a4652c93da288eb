#pragma once

#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteFile.h"
#include "core/chart/NewInputHeader.h"
#include "core/chart/NewInputVariant.h"
#include "core/chart/PictEntry.h"
#include "core/chart/SinsatuBlock.h"
#include "core/treatment/MiyazakiDataGrid.h"
#include "core/treatment/TotalGrid.h"

#include <QString>
#include <array>

class TensuKeisanProc;

// The chart editor without its widgets: the chart as read (the lines a save starts from and the
// episode's place in them), the episode's block, and what the header and the twenty examination
// panels show. The window shows these values and its handlers change them; a save gathers them
// into the block and rewrites the chart, so that what the file holds follows exactly the edits
// that save. Template mode reads and writes no chart.
//
// A save replaces the chart only while it holds what this editor read or last wrote. When another
// window, program or machine changed it in between, the save reads it again and puts the episode
// into the chart as it now is, where the episode stands there as this editor left it (found by its
// key, its block unchanged) or is not in it yet; otherwise (the chart removed, the episode changed
// or removed elsewhere) nothing is written, the other change stays, and the save is refused with
// a message naming the chart. A save that would give the chart a second episode of one key (this
// editor's new episode, or a key changed to another episode's, or the same new episode entered
// elsewhere meanwhile) is refused too, and the editor keeps what it shows.
class NewInputModel
{
public:
    static constexpr int SinsatuCount = KarteBlock::SinsatuCount;

    // What the opening fixes: the installation's variants and the editor's mode.
    struct Settei
    {
        Ken ken{};  // Sonota
        bool Hinagata = false;       // composing templates (KarteHinagataMode = 1)
        int KarteOpenMode = 0;       // 1 an existing episode, 0 a new one
        bool TiryoboMode = false;    // 茨城県, opened from the treatment book
        bool ManryoShown = false;    // the premium-period expiry and the veterinarians (ManryoFlag)
        bool KyuTimeShown = false;   // the call time (鹿児島県, site SiteKagoshimaVetC)
        PictEntry::Scheme Pict = PictEntry::Scheme::Numbered;

        bool tantouShown() const { return ManryoShown; }
        bool docNameShown() const;
        // The editor's choices of the prefecture ken.
        NewInputVariant variant() const;
        static Settei fromShared();
    };

    // The outcome of reading: false when the editor has no episode (nothing may be saved then),
    // with the message to show; a message beside true is a warning.
    struct Yomikomi
    {
        bool Ok = false;
        QString Message;
    };

    Settei Set;
    KarteFile File;             // the chart's lines as read
    int KarteIndex = 0;         // the episode's first line in them; the line count: appended
    int SaveOpenMode = 0;       // 1: a save replaces the block at KarteIndex, 0: appends it
    KarteEpisode OpenGrid;      // the episode's block as last gathered or read
    NewInputHeader Header;
    std::array<SinsatuBlock, SinsatuCount> Panels;
    TotalGrid Totals;
    MiyazakiDataGrid DataGrid;  // 宮崎県: the drug and fee tables that price the lines
    QString KarteFileName;      // the chart the editor works on
    QString BirthTipText;

    explicit NewInputModel(const Settei& set = Settei::fromShared());

    // Reads the chart KarteFileName and the episode the shared state names (or starts a new one,
    // or takes the treatment book's rows), shows it and totals it.
    Yomikomi KarteReadProc();

    // Shows the block: the chart variant everything, the template variant (hinagata) keeps the
    // chart's dates, outcome, kind, submission month and every panel's date and times.
    void KarteHyojiProc(bool hinagata);
    // Gathers the header and panels into the block, with the dates and counts derived from them.
    void KarteGridSetProc();
    // Gathers and writes the chart (template mode: gathers only). False, with the reason, when
    // the chart could not be written; nothing is written after a failed reading.
    bool KarteSaveProc(QString* errorText = nullptr);
    // The totals of the panels' treatment lines into the totals grid and the header.
    void TensuKeisanProc();
    // The number of examination days where it differs from the number of examinations (鹿児島県
    // and 三重県); empty otherwise and while a template is composed.
    QString SinryoKaiSuuProc() const;
    // A template's lines into the block, the tags set again whatever it held, shown in the
    // template variant and totalled; nothing is written.
    void loadHinagata(const QStringList& lines);
    // Every cell of the block emptied, shown in the template variant and totalled.
    void clearHinagata();
    // After a duplicate: the copy's chart, opened on the copied episode by its key as shown.
    Yomikomi openCopy(const QString& karteFile);

    // The place of the episode among the chart's episodes of the key byoName and syosinDate as this
    // editor leaves the chart: its other episodes as last read or written, and this one at its
    // block (after the last when new). The print job names the episode by it: where a chart of old
    // data holds the key twice the certificate prints the one shown, and a chart changed since is
    // told.
    EpisodePlace episodePlace(const QString& byoName, const QString& syosinDate) const;

    // Page numbers below this are green.
    int pageGreenCount() const;

    bool readOk() const { return readOk_; }
    bool saveAllowed() const { return readOk_ || Set.Hinagata; }
    // The episode was read from a chart that is not sound (cut short, or with header lines that
    // cannot be read): it is shown and printed, and each save that would change the chart is
    // refused with why (KarteFile::writeRefusal); readOnlyText says so, with the damage.
    bool readOnly() const { return readOk_ && !File.ok(); }
    QString readOnlyText() const;
    // Why the episode is not printed: its chart's header lines, which the certificate prints, do
    // not read, its farmer line is shifted and the register lacks the file name's farmer
    // (KarteNoukaHantei), or its animal line does not tell a value that every certificate prints
    // (KarteKotaiHantei::everyLayoutPlaces; the layout refuses the others it prints); empty when
    // it may be.
    QString printRefusal() const;
    // Whether a save of this opening wrote the chart, and writing the chart back as it was read.
    bool wrote() const { return wrote_; }
    bool restoreAsRead(QString* errorText = nullptr);
    // Why the last save was refused because the chart was changed elsewhere (empty when it was not).
    QString conflictText() const { return conflict_; }
    // Why the last save was refused because the chart holds another episode of the episode's key
    // (empty when it was not): the key is changed in the editor to save it.
    QString keyTakenText() const { return keyTaken_; }

    // A panel's date counts when it is neither empty nor "-".
    bool dated(int j) const { return SinsatuBlock::dated(Panels.at(j).SinsatuDate); }
    // The block lines of the episode as gathered (template and copy hand-over form).
    QStringList blockLines() const { return OpenGrid.block().lines(); }

private:
    bool readOk_ = false;
    bool wrote_ = false;
    bool leftoversRemoved_ = false;
    QList<QByteArray> knownBlock_;  // the episode's block as the chart holds it after the last save (none: not in it)
    QStringList readOnlyLines_;     // readOnly(): the block a save gathers from the episode as read
    QString noFarmer_;              // why the chart has no farmer (KarteNoukaHantei); empty when it has
    QString copyNote_;              // the chart is a copy every list leaves out (KarteKotaiHantei): why, and the road
    QString notTold_;               // which values the animal line does not tell (KarteKotaiHantei); empty when it tells all
    QString conflict_;
    QString keyTaken_;

    bool saveToFile(QString* errorText);
    // 読込めません, and why the episode the shared state names was not found (found: the chart's
    // answer, not Here).
    static QString notFoundText(const EpisodePlace::Found& found, EpisodePlace::Listing listed);
    QString keyTakenMessage(const KarteNameRecord& key, bool elsewhere) const;
    bool rebase(QString* errorText);

    ::TensuKeisanProc keisan() const;
    void setKoteiLabels();
    void hyojiHeader(bool hinagata);
    void hyojiPanel(int j, bool hinagata);
    void hyojiTiryobo();
    void totalsToHeader();
};
