/*
 * Builds the eight cells of a treatment line from the result of an entry dialog, one static
 * function per kind of entry. The general builders write price and points, with setTensu filling
 * the three points cells, while the Miyazaki builders put codes into columns 5 and 6, so a line
 * must be read with the layout it was built for. Prefecture differences are looked up in
 * TiryoLineVariant. Cells a builder does not set stay empty, except that freeLine keeps the old
 * breakdown and miyazakiCode starts from a copy of the old line.
 */
#include "core/treatment/TiryoLine.h"

#include "core/treatment/TiryoLineVariant.h"
#include "core/treatment/TensuText.h"

TiryoLine::TiryoLine(const QStringList& cells)
{
    // Missing cells become empty texts and those after the eighth are ignored, so a list of any
    // length is accepted.
    for (int c = 1; c <= ColumnCount; ++c)
        setText(c, cells.value(c - 1));
}

QStringList TiryoLine::cells() const
{
    return QStringList(cells_.begin(), cells_.end());
}

bool TiryoLine::isEmpty() const
{
    for (const QString& cell : cells_) {
        if (!cell.isEmpty())
            return false;
    }
    return true;
}

bool TiryoLine::isMiyazaki(Ken ken)
{
    return TiryoLineVariant::of(ken).Miyazaki;
}

bool TiryoLine::takukaraWritten(Ken ken, const SiteProfile& site)
{
    // The clinic's own site label turns the place on; a row that an earlier build needed to carry
    // "ShowTakukara" beside it keeps the place.
    switch (TiryoLineVariant::of(ken).TakukaraPlace) {
    case TiryoLineVariant::Takukara::None: return false;
    case TiryoLineVariant::Takukara::Always: return true;
    case TiryoLineVariant::Takukara::ClinicSite:
        return site.has(QStringLiteral("SiteIbarakiClinic")) || site.has(QStringLiteral("ShowTakukara"));
    }
    return false;
}

QString TiryoLine::takukaraText(Ken ken, const SiteProfile& site, const QString& takukaraOut)
{
    return takukaraWritten(ken, site) ? takukaraOut : QString();
}

QString TiryoLine::yakkaText(double yen)
{
    // Prices of more than seven digits are rounded by number(): 12345678 gives "12345680".
    return TensuText::number(float(yen));
}

QString TiryoLine::houhou(const QString& method)
{
    // Only the exact text "無" is replaced. An empty method leaves the category empty, and
    // occupied() is then false for the line.
    return method == QStringLiteral("無") ? QStringLiteral("診療点数無") : method;
}

void TiryoLine::setTensu(const TensuKekka& tensu)
{
    const QString dot = QStringLiteral("･");
    setText(BTen, tensu.totalB);
    setText(ATen, tensu.totalA);
    // The order is fixed: base 10 (B) and 8 (A) without surcharges give "10･8･0･0".
    setText(Utiwake, tensu.baseB + dot + tensu.baseA + dot + tensu.zotenB + dot + tensu.zotenA);
}

TiryoLine TiryoLine::ousin(const OusinKekka& out, const QString& takukara)
{
    TiryoLine line;
    // These two kinds carry points but no distance, so they must be handled before the distance
    // test below.
    if (out.kubun == QStringLiteral("滞在診") || out.kubun == QStringLiteral("立会診")) {
        line.setText(Bunrui, out.kubun);
        line.setText(BTen, out.bTen);
        line.setText(ATen, out.aTen);
        return line;
    }
    line.setText(Bunrui, QStringLiteral("往診"));
    // An empty distance, or one that does not begin with a number, also counts as 0 here, and the
    // line then gets no points.
    if (TensuText::value(out.kyori) == 0) {
        line.setText(Naiyo, QStringLiteral("同時診療"));
        return line;
    }
    // kyoriOusin() recognises a distance line by splitting this text at "k" and expecting two
    // pieces, so the "km" has to stay. A distance of 12 from A reads "12km：A宅より".
    QString kyori = out.kyori + QStringLiteral("km");
    if (!takukara.isEmpty())
        kyori += QStringLiteral("：") + takukara + QStringLiteral("宅より");
    line.setText(Naiyo, kyori);
    line.setText(Kikaku, out.kubun + QLatin1Char(':') + out.band);
    line.setText(BTen, out.bTen);
    line.setText(ATen, out.aTen);
    return line;
}

TiryoLine TiryoLine::tyusya(const TyusyaKekka& out, Ken ken, bool plainIv, bool withJoken)
{
    TiryoLine line;
    const YakuhinKekka& y = out.yakuhin;
    line.setText(Bunrui, houhou(y.houhou));
    line.setText(Naiyo, y.naiyo);
    line.setText(Kikaku, y.kikaku);
    line.setText(Suryo, y.suryo);
    line.setText(Yakka, yakkaText(TensuText::value(y.suryo) * TensuText::value(y.yakka)));
    line.setTensu(y.tensu);
    const TiryoLineVariant::TyusyaKikaku kikaku = TiryoLineVariant::of(ken).Tyusya;
    if (kikaku == TiryoLineVariant::TyusyaKikaku::Zoten) {
        // plainIv holds back only the surcharge texts of an intravenous injection; the condition
        // below is still appended when withJoken is set.
        if (!(plainIv && y.houhou == QStringLiteral("静脈内注射"))) {
            // The test is on the text, so only an exact "0" means no surcharge. "100ml" with a B
            // surcharge of 5 becomes "100ml増点B=5".
            if (y.tensu.zotenB != QStringLiteral("0"))
                line.setText(Kikaku, line.text(Kikaku) + QStringLiteral("増点B=") + y.tensu.zotenB);
            if (y.tensu.zotenA != QStringLiteral("0"))
                line.setText(Kikaku, line.text(Kikaku) + QStringLiteral("増点A=") + y.tensu.zotenA);
        }
        if (withJoken && !out.joken.isEmpty())
            line.setText(Kikaku, line.text(Kikaku) + out.joken);
    } else if (kikaku == TiryoLineVariant::TyusyaKikaku::Joken) {
        if (!out.joken.isEmpty())
            line.setText(Kikaku, y.kikaku + QLatin1Char(':') + out.joken);
    } else if (kikaku == TiryoLineVariant::TyusyaKikaku::Doumyaku) {
        // The condition changes only the category here; the standard stays as chosen.
        if (out.joken.contains(QStringLiteral("動脈内注射")))
            line.setText(Bunrui, QStringLiteral("動脈内注射"));
    }
    return line;
}

TiryoLine TiryoLine::yakuji(const YakujiKekka& out)
{
    TiryoLine line;
    const YakuhinKekka& y = out.yakuhin;
    line.setText(Bunrui, houhou(y.houhou));
    line.setText(Naiyo, y.naiyo);
    line.setText(Suryo, y.suryo);
    const double tanka = TensuText::value(y.yakka);
    const double suryo = TensuText::value(y.suryo);
    // The unit price applies to the base quantity kijyun, so another prescription unit scales it:
    // price 10 per 100, unit 50 and quantity 3 give 10 x (50 / 100) x 3 = 15.
    if (out.syohoTani != out.kijyun) {
        line.setText(Kikaku, y.kikaku + QStringLiteral("(処方単位:") + out.syohoTani + out.tani + QLatin1Char(')'));
        const double base = TensuText::value(out.kijyun);
        // A base quantity of 0 or without a number gives the price "0" instead of a division by
        // zero.
        line.setText(Yakka, yakkaText(base == 0 ? 0 : tanka * (TensuText::value(out.syohoTani) / base) * suryo));
    } else {
        line.setText(Kikaku, y.kikaku);
        line.setText(Yakka, yakkaText(tanka * suryo));
    }
    line.setTensu(y.tensu);
    return line;
}

TiryoLine TiryoLine::sinryo(const SinryoKekka& out, const QString& bunrui, Ken ken)
{
    TiryoLine line;
    line.setText(Bunrui, bunrui);
    line.setText(Naiyo, out.naiyo);
    const bool gunma = TiryoLineVariant::of(ken).SinryoJoken;
    const QString& zotenB = out.tensu.zotenB;
    const QString& zotenA = out.tensu.zotenA;
    // One surcharge other than "0" is enough to write both, as in "増点 B=5A=0".
    if (!gunma && (zotenB != QStringLiteral("0") || zotenA != QStringLiteral("0")))
        line.setText(Kikaku, QStringLiteral("増点 B=") + zotenB + QStringLiteral("A=") + zotenA);
    // A fee without a condition leaves this column empty; its surcharges then show only in the
    // breakdown.
    if (gunma && !out.joken.isEmpty())
        line.setText(Kikaku, out.joken);
    line.setTensu(out.tensu);
    return line;
}

TiryoLine TiryoLine::freeLine(const TiryoLine& old, const QString& bunrui, const QString& naiyo)
{
    TiryoLine line;
    line.setText(Bunrui, bunrui);
    line.setText(Naiyo, naiyo);
    // The breakdown is the only cell taken over; price and points of the old line are dropped.
    line.setText(Utiwake, old.text(Utiwake));
    return line;
}

TiryoLine TiryoLine::plTest(const TiryoLine& old, const QString& result)
{
    return freeLine(old, QStringLiteral("PLテスト結果"), result);
}

TiryoLine TiryoLine::tensuGai(const TiryoLine& old, const QString& text)
{
    return freeLine(old, QStringLiteral("点数外入力"), text);
}

TiryoLine TiryoLine::miyazakiOusin(const OusinKekka& out)
{
    TiryoLine line;
    if (out.kind != QStringLiteral("一般")) {
        line.setText(Bunrui, out.kind);
        line.setText(SinryoCode, out.code);
        return line;
    }
    line.setText(Bunrui, QStringLiteral("往診"));
    if (TensuText::value(out.kyori) == 0) {
        // A call made together with another gets no fee code, unlike the distance line below.
        line.setText(Naiyo, QStringLiteral("同時診療"));
        return line;
    }
    line.setText(Naiyo, out.kyori + QStringLiteral("km"));
    line.setText(Kikaku, out.kubun);
    line.setText(SinryoCode, out.code);
    return line;
}

TiryoLine TiryoLine::miyazakiTyusya(const MiyazakiKekka& out)
{
    TiryoLine line;
    line.setText(Bunrui, out.kubun);
    line.setText(Naiyo, out.naiyo);
    // The standard is left out only when a category is set but no fee content came with it.
    if (!(out.sinryoNaiyo.isEmpty() && !out.kubun.isEmpty()))
        line.setText(Kikaku, out.kikaku + out.tani);
    line.setText(Suryo, out.suryo);
    line.setText(SinryoCode, out.sinryoCode);
    line.setText(YakuhinCode, out.yakuhinCode);
    return line;
}

TiryoLine TiryoLine::miyazakiSinryo(const MiyazakiKekka& out, const QString& bunrui)
{
    TiryoLine line;
    line.setText(Bunrui, bunrui);
    line.setText(Naiyo, out.naiyo);
    line.setText(Kikaku, out.kikaku);
    line.setText(SinryoCode, out.sinryoCode);
    return line;
}

std::optional<TiryoLine> TiryoLine::miyazakiCode(const TiryoLine& old, const MiyazakiKekka& out)
{
    if (out.tojiru)
        return std::nullopt;
    const QString& kubun = out.kubun;
    const QString& naiyo = out.sinryoNaiyo;
    // Working on a copy lets the cells not reset below survive, which the 再診 and 往診 branch relies
    // on.
    TiryoLine line = old;
    line.setText(Bunrui, kubun);
    line.setText(Suryo, QString());
    line.setText(SinryoCode, out.sinryoCode);
    line.setText(YakuhinCode, QString());
    if (kubun == QStringLiteral("再診") || kubun == QStringLiteral("往診")) {
        // The unit price and B cells stay, with any value corrected by hand.
        const bool ousin = kubun == QStringLiteral("往診");
        // For a house call tani holds the distance, and the fee content goes to the standard
        // column instead.
        line.setText(Naiyo, ousin ? out.tani + QStringLiteral("km") : naiyo);
        line.setText(Kikaku, ousin ? naiyo : QString());
        return line;
    }
    // Every other category loses the price and B points copied from the old line.
    line.setText(MiyazakiYakka, QString());
    line.setText(MiyazakiBTen, QString());
    if (kubun == QStringLiteral("注射") || kubun == QStringLiteral("薬治") || kubun == QStringLiteral("文書")) {
        // The part before the colon names the method: "皮下注射:A" gives the category "皮下注射", while a
        // content without a colon keeps "注射".
        if (kubun == QStringLiteral("注射") && naiyo.contains(QLatin1Char(':')))
            line.setText(Bunrui, naiyo.section(QLatin1Char(':'), 0, 0));
        line.setText(Naiyo, out.naiyo);
        line.setText(Kikaku, out.kikaku + out.tani);
        line.setText(Suryo, out.suryo);
        // codeKisaiNasi blanks the fee code only; the drug code is still written.
        line.setText(SinryoCode, out.codeKisaiNasi ? QString() : out.sinryoCode);
        line.setText(YakuhinCode, out.yakuhinCode);
        return line;
    }
    const QStringList syuhou{QStringLiteral("検査"), QStringLiteral("処置"), QStringLiteral("指導"), QStringLiteral("手術"),
                             QStringLiteral("入院")};
    // The partly rewritten copy is discarded here, and old itself is unchanged.
    if (!syuhou.contains(kubun))
        return std::nullopt;
    // "A:B:C" gives content "A" and standard "B"; without a colon the standard becomes empty.
    line.setText(Naiyo, naiyo.section(QLatin1Char(':'), 0, 0));
    line.setText(Kikaku, naiyo.section(QLatin1Char(':'), 1, 1));
    return line;
}
