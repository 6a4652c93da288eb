#pragma once

#include "core/chart/KarteEpisode.h"
#include "core/chart/KarteKotaiHantei.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/common/EpisodePlace.h"

#include <QString>

class KarteScan;

// The episode a certificate prints, read again from its chart file when the certificate prints,
// as every scan reads a chart (KarteScan): the farmer and animal records of the two header lines
// and the episode's block with its records and examinations, every field as stored (blanks kept,
// a "’" or "'" inside a value of a header line kept in it: a certificate prints what the file
// holds). The farmer and the animal are those every reader of the chart takes (KarteNoukaHantei,
// KarteKotaiHantei): of a farmer line that a "’" or "'" shifted, the register's farmer of the file
// name's code, and of an animal line so shifted, its values read from both ends with the ear tag
// of the file's key; a chart whose farmer neither gives, or whose animal line does not tell a
// value that the certificate's layout prints, is Unreadable, named with the road on (畜主登録,
// 登録実行).
//
// The episode is the block whose name record holds the disease-1 name and the first-examination
// date, the two compared one by one (KarteNameRecord::isEpisode), at its place among the blocks
// of that key (EpisodePlace::pick: a chart of old data can hold one key twice, and the print job
// names which one the chart editor showed); without a place, the first from the top.
//
// Every certificate body loads its episode through here and prints nothing for an entry that is
// not Found; a chart that cannot be read, is damaged or whose lines read here do not decode is
// Unreadable, with the file named in errorText, so that the print run reports it and goes on with
// the next entry. A chart cut short inside an episode after its header lines read soundly offers
// its sound episodes (KarteScan::Part::Sound): one of them prints, the others are Unreadable. A
// sound chart that no longer holds the episodes of the key as they stood when the place was taken
// (one of them removed, or another added since) is PlaceLost, with the chart and the episode
// named: another episode of the key is never printed for the one meant.
class SindansyoEpisode
{
public:
    enum class Status { Found, NotFound, Unreadable, PlaceLost };
    static constexpr int RowCount = KarteBlock::LineCount;
    static constexpr int ColumnCount = KarteBlock::FieldCount;

    Status status = Status::NotFound;
    QString errorText;                // Unreadable and PlaceLost: the file and what is wrong
    QString path;
    KarteNoukaRecord nouka;           // line 0: the farmer (KarteNoukaHantei)
    KarteKotaiRecord kotai;           // line 1: the animal (KarteKotaiHantei::stored)
    KarteEpisode episode;             // the block (Found only)
    int startLine = -1;               // the file line of the name record

    bool found() const { return status == Status::Found; }

    // kotaiPlaces: the places of the animal line that the layout prints; a chart whose animal
    // line does not tell one of them is Unreadable, and one that tells them prints.
    static SindansyoEpisode load(const QString& localPath, const QString& byoName, const QString& syosinDate,
                                 const EpisodePlace& place,
                                 const QList<int>& kotaiPlaces = KarteKotaiHantei::printedPlaces());

    // Whether a chart as read offers episodes to print: a sound one (KarteScan::ok()), or one cut
    // short after its header lines, which offers its sound episodes. The one spot where a
    // certificate decides which charts it reads; a chart whose header lines do not read (whose
    // certificate would lack the farmer or the animal) is Unreadable, named by that line.
    static bool blocksReadable(const KarteScan& scan);

    // What errorText says of a PlaceLost episode of the chart file fileName.
    static QString placeLostText(const QString& fileName, const QString& byoName, const QString& syosinDate);

    // The records of the block.
    KarteNameRecord name() const { return episode.name(); }
    KarteData1Record data1() const { return episode.data1(); }
    KarteData2Record data2() const { return episode.data2(); }
    KarteData3Record data3() const { return episode.data3(); }

    // The examination whose line 0 is block row row (sinsatuRow(j)), and its treatment line k
    // (1 to 7): empty when the row is no examination's.
    SinsatuBlock sinsatuAt(int row) const;
    TiryoLine tiryoAt(int row, int k) const;
    // The treatment line stored at block row row (line 1 to 7 of an examination); empty elsewhere.
    TiryoLine tiryoLine(int row) const;

    // Disease 1 (row NameRow: the name record) or 2 (row Data1Row: data record 1), whose name,
    // code, dates and outcome stand in the same fields of their records.
    struct Byo
    {
        QString ByoName;
        QString ByoCode;
        QString HatubyoDate;
        QString SyosinDate;
        QString SyusinDate;
        QString TenkiDate;
        QString Tenki;   // the outcome
        QString Kaisu;   // the number of examinations (disease 2: of its treatments)

        // Date d: onset, first examination, last examination, outcome.
        enum Day { HatubyoDay = 0, SyosinDay = 1, SyusinDay = 2, TenkiDay = 3 };
        QString date(int d) const;
    };
    Byo byo(int row) const;

    // Whether the examination whose line 0 is block row row has a PL test among its treatment
    // lines (lines 1 to 7, category "PLテスト結果"): its mark then stands in the box.
    bool plTested(int row) const;

    // Block rows of the records and of examination j (0 to 19).
    enum Row { NameRow = 0, Data1Row = 1, Data2Row = 2, Data3Row = 3 };
    static constexpr int sinsatuRow(int j) { return KarteBlock::sinsatuRow(j); }
};
