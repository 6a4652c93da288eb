#pragma once

#include "core/common/KenId.h"
#include "core/common/NyuryokuKekka.h"
#include "core/common/SiteProfile.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// One treatment line of an examination: the eight cells of a treatment grid row (columns 1 to
// 8), stored as fields 3 to 10 of an examination line. Columns 5 to 8 mean other things in
// 宮崎県 installations; a chart does not say which layout wrote it, the installation does.
class TiryoLine
{
public:
    enum Column {
        Bunrui = 1,          // category
        Naiyo = 2,           // content or registered drug name
        Kikaku = 3,          // standard or application
        Suryo = 4,           // quantity
        Yakka = 5,           // drug price of the line in yen
        BTen = 6,            // B points
        ATen = 7,            // A points
        Utiwake = 8,         // hidden points breakdown: base B･base A･surcharge B･surcharge A
        SinryoCode = 5,      // 宮崎県: fee code
        YakuhinCode = 6,     // 宮崎県: drug code
        MiyazakiYakka = 7,   // 宮崎県: unit price of the drug in yen
        MiyazakiBTen = 8,    // 宮崎県: B points
    };
    static constexpr int ColumnCount = 8;

    TiryoLine() = default;
    explicit TiryoLine(const QStringList& cells);

    const QString& text(int column) const { return cells_.at(column - 1); }
    void setText(int column, const QString& value) { cells_.at(column - 1) = value; }
    QStringList cells() const;

    // Empty: columns 1 to 8 empty. Occupied: column 1 not empty (what the row commands test).
    bool isEmpty() const;
    bool occupied() const { return !text(Bunrui).isEmpty(); }

    // A house-call line's content: "同時診療" (a call made together with another), or a distance
    // ("12km", with the place of departure where it is written).
    bool dojiSinryo() const { return text(Naiyo) == QStringLiteral("同時診療"); }
    bool kyoriOusin() const { return !dojiSinryo() && text(Naiyo).split(QLatin1Char('k')).size() == 2; }

    static bool isMiyazaki(Ken ken);
    // The column of the drug price and of the B points in the installation's layout.
    static int yakkaColumn(bool miyazaki) { return miyazaki ? MiyazakiYakka : Yakka; }
    static int bTenColumn(bool miyazaki) { return miyazaki ? MiyazakiBTen : BTen; }

    // The place of departure a house-call line carries: the shared TakukaraOut where the
    // installation writes it (鹿児島県, and the clinic of 茨城県: a site row with
    // SiteIbarakiClinic), else none. The house-call dialog offers its picker there.
    static bool takukaraWritten(Ken ken, const SiteProfile& site);
    static QString takukaraText(Ken ken, const SiteProfile& site, const QString& takukaraOut);

    // Lines from the entry dialogs' results (the hand-over values as the dialogs fill them).
    // House call: OusinOut; takukara is the place of departure where the installation writes
    // it (鹿児島県, the Ibaraki clinic), else empty.
    static TiryoLine ousin(const OusinKekka& ousinOut, const QString& takukara);
    // Injection: TyusyaOut. In 鳥取県 the surcharges are appended to the standard unless
    // plainIv (the site that leaves intravenous injections plain) and the method is
    // 静脈内注射; withJoken appends the surcharge conditions text after them.
    static TiryoLine tyusya(const TyusyaKekka& tyusyaOut, Ken ken, bool plainIv, bool withJoken);
    // Drug treatment: YakujiOut.
    static TiryoLine yakuji(const YakujiKekka& yakujiOut);
    // Treatment code of the category bunrui: SinryoOut.
    static TiryoLine sinryo(const SinryoKekka& sinryoOut, const QString& bunrui, Ken ken);
    // PL test result and a free entry outside the fee tables keep the breakdown of the old line.
    static TiryoLine plTest(const TiryoLine& old, const QString& result);
    static TiryoLine tensuGai(const TiryoLine& old, const QString& text);

    // 宮崎県: house call (OusinOut of the Miyazaki dialog), injection or drug treatment and
    // treatment code (the Miyazaki part of TyusyaOut, from the Miyazaki entry dialog).
    static TiryoLine miyazakiOusin(const OusinKekka& ousinOut);
    static TiryoLine miyazakiTyusya(const MiyazakiKekka& out);
    static TiryoLine miyazakiSinryo(const MiyazakiKekka& out, const QString& bunrui);
    // 宮崎県: the line old rewritten from the codes typed in the code entry (the Miyazaki part of
    // TyusyaOut); none when it was closed with "閉る" or its category writes no line.
    static std::optional<TiryoLine> miyazakiCode(const TiryoLine& old, const MiyazakiKekka& out);

    // The price text of a quantity at a unit price: computed in double, stored through a
    // single-precision number (2.5 x 60 gives "150", 3 x 37.4 gives "112.2").
    static QString yakkaText(double yen);

    bool operator==(const TiryoLine& other) const { return cells_ == other.cells_; }

private:
    std::array<QString, ColumnCount> cells_;

    static QString houhou(const QString& method);
    // B total, A total and the breakdown (base and surcharge points) of an entry dialog's result.
    void setTensu(const TensuKekka& tensu);
    static TiryoLine freeLine(const TiryoLine& old, const QString& bunrui, const QString& naiyo);
};

// Declared here, once for every source: a test column or a queued value of the type may come first in any batch.
Q_DECLARE_METATYPE(TiryoLine)
