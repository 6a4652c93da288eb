#pragma once

#include "core/common/CountProgress.h"
#include "core/common/DecodedTexts.h"
#include "core/common/KyuYakuRecord.h"
#include "core/common/SinryoKirokuRecord.h"
#include "core/common/TextMemo.h"
#include "core/common/ValueReader.h"
#include "core/records/SinryoKirokuGroup.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class KarteKotaiCheck;
class KarteKotaiRecord;
class KarteScan;

// The treatment-record tally: for the chosen members, one row per treatment line of every
// examination inside a period of one year, from the charts of the data year, sorted by member,
// month, day and animal, numbered and grouped into visit records.
//
// Two variants: the general tally (column 5 "*", the withdrawal text in 鳥取県, visit records
// keyed with the start time) and the tally of 茨城県 and 群馬県 (a veterinarian filter, the ledger
// class in column 5, the episode's doctor in column 14, a document-fee row after an examination
// that asks for one, and records per animal and day).
//
// The period: the year must equal the chart date's year as text; months and days compare by
// value (the leading number of the text), so a month typed "06" is month 6.
class SinryoSyukei
{
public:
    enum class Tenki { TenkiSumi, Subete, Teisyutu };  // 転帰済のみ, 未転帰も含む, 提出月を指定

    struct Joken
    {
        QString nen;                   // the year of the period (era year) as typed
        std::array<QString, 4> date;   // from-month, from-day, to-month, to-day as typed
        Tenki tenki = Tenki::TenkiSumi;
        QString teisyutu;              // the submission month box
        bool ibaragi = false;          // the variant of 茨城県 and 群馬県
        bool tottori = false;          // the withdrawal texts of column 9
        QString docSurname;            // 茨城県/群馬県: only episodes whose doctor holds it (empty: all)
        QList<KyuYakuRecord> kyuYaku;
    };

    struct Member
    {
        QString name;
        QString code;
    };

    using MemberStart = std::function<void(const QString& name)>;

    explicit SinryoSyukei(Joken joken);

    // The episodes a scan takes of one chart of a member (KarteScan::takenBlockCount()), under the
    // animal id of the chart's animal (KarteKotaiHantei, animalId()); the copy of another chart of
    // the listing (kotaiCheck) adds nothing and is named in the reports.
    void addKarte(const Member& member, const KarteScan& chart, const KarteKotaiCheck& kotaiCheck);
    // A chart that could not be read, or was read in part, by its report.
    void addDamaged(const QString& report) { reports.append(report); }
    // Sorts, numbers and groups the rows.
    void finish();

    // The data rows: grid columns 0 to 14 and the member code in column 15.
    const QList<QStringList>& rows() const { return dataRows; }
    const QList<SinryoKirokuRecord>& records() const { return visitRecords; }
    QStringList reports;

    // The end message: "終了しました。" and the charts passed over.
    QString closingText() const;

    // The tally over the charts of a folder: the members in order, for each the listed charts
    // whose name has the member's code as its second "_" part.
    static SinryoSyukei run(const Joken& joken, const QList<Member>& members, const QString& folder,
                            const QStringList& fileNames, const CountProgress& progress = {},
                            const MemberStart& memberStart = {});

    // True when the date "year.month.day" lies inside the period; then month and day receive the
    // date's parts as written.
    static bool KikanCheckProc(const QString& date, const Joken& joken, QString& month, QString& day);
    // The ledger class of a treatment category, "1" to "9", or empty.
    static QString SinryoSyubetuProc(const QString& category);
    // True when the category holds "再診" or else the course text holds "出荷予定".
    static bool BunsyoRyoCheckProc(const QString& course, const QString& category);
    // The withdrawal text of the drug of a treatment content (the text before its first ":"):
    // the first entry whose drug name and standard, or registered name, equals it.
    static QString KyuYakuTextProc(const QString& content, const QList<KyuYakuRecord>& list);
    // The submission month asked for: "4.12" gives "4･12", "6" with the year 5 gives "5･6".
    static QString teisyutuTuki(const Joken& joken);
    // The animal id of a chart's animal (KarteKotaiHantei::kotai()): the ear tag, or the name field
    // when the tag holds a "k" or "K" (half- or full-width: namedByMeigou()) and the name is there;
    // an id that begins with ":" loses every ":".
    static QString animalId(const KarteKotaiRecord& kotai);
    static bool namedByMeigou(const QString& mimiban);
    // The paper estimate: 鳥取県 "用紙枚数=A4:" + (records - 1) / 4 + "～" (none for no record),
    // 茨城県 "用紙枚数=A4:" + grid rows / 12; each rounded, a half up, nothing when it rounds to 0.
    static QString tottoriEstimate(qsizetype records);
    static QString ibarakiEstimate(qsizetype gridRows);

private:
    // counted: the examinations of the episode the chart counts (bit j: examination j + 1).
    void addEpisode(const Member& member, const KarteScan& chart, int k, const QString& id, quint32 counted);
    // Whether the tally takes an episode of this outcome, submission month and doctor.
    bool episodeTaken(const QString& tenki, const QString& teisyutu, const QString& doctor) const;
    // KikanCheckProc on this tally's period.
    bool inPeriod(const QString& date, QString& month, QString& day);
    // Whether an examination date's bytes lie inside the period, with the date's month and day.
    struct Day
    {
        bool inside = false;
        QString month;
        QString day;
    };
    const Day& periodDay(QByteArrayView date);

    Joken joken;
    QString teisyutuKey;
    std::array<double, 4> bounds;         // the period's from-month, from-day, to-month, to-day
    TextMemo<double, ValueReader::leadingNumber> partValues;   // of the months and days met
    BytesMemo<Day> days;                                        // of the examination dates met
    DecodedTexts cellText;                                      // of the cells of the rows
    TextMemo<QString, SinryoSyubetuProc> syubetu;               // of the categories met
    QList<QStringList> dataRows;
    QList<SinryoKirokuRecord> visitRecords;
};
