/*
 * Turns the result of each entry dialog into cells of one book row. The treatment entries build a
 * TiryoLine and hand it to the row in one call, while disease, findings, calving, temperature and
 * the other single-cell entries set their own column. The functions ending in In go the other way
 * and prepare what a dialog is opened with. No state is kept between calls; the row passed in is
 * the only thing changed.
 */
#include "core/treatmentbook/TiryoboEntryCmd.h"

#include "core/common/Ken.h"
#include "core/common/ValueReader.h"
#include "core/treatment/TensuText.h"
#include "core/treatment/TiryoLine.h"
#include "core/treatmentbook/TiryoboRow.h"

namespace {
bool sentinel(const QString& result, const char* word)
{
    return result.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}
}

void TiryoboEntryCmd::ousin(TiryoboRow& row, const OusinKekka& ousinOut)
{
    if (!ousinOut.chosen())
        return;
    TiryoLine line = TiryoLine::ousin(ousinOut, QString());
    // For a simultaneous visit the line is started afresh, so the distance, class and points
    // already filled in are dropped and the words stand in the category column instead of the
    // contents.
    if (line.text(TiryoLine::Naiyo) == QStringLiteral("同時診療")) {
        line = TiryoLine();
        line.setText(TiryoLine::Bunrui, QStringLiteral("同時診療"));
    }
    row.setTiryoLine(line);
}

void TiryoboEntryCmd::tyusya(TiryoboRow& row, const TyusyaKekka& tyusyaOut)
{
    if (tyusyaOut.yakuhin.chosen())
        row.setTiryoLine(TiryoLine::tyusya(tyusyaOut, Ken::Ibaraki, false, false));
}

TiryoboNotice TiryoboEntryCmd::yakuji(TiryoboRow& row, const YakujiKekka& yakujiOut)
{
    const QString& name = yakujiOut.yakuhin.naiyo;
    if (name.isEmpty())
        return std::nullopt;
    TiryoLine line = TiryoLine::yakuji(yakujiOut);
    // The two amounts are compared as text. With a base of "0" and a prescription of "5" the line
    // is still written, but without a price and with a notice; with "0" in both, the price from
    // TiryoLine stays.
    const bool unitsDiffer = yakujiOut.syohoTani != yakujiOut.kijyun;
    TiryoboNotice notice;
    if (unitsDiffer && TensuText::value(yakujiOut.kijyun) == 0) {
        line.setText(TiryoLine::Yakka, QString());
        notice = TiryoboMessage{name + QStringLiteral(" は基準数量が0か数値でないため、薬価を計算できません。")};
    }
    row.setTiryoLine(line);
    return notice;
}

void TiryoboEntryCmd::sinryo(TiryoboRow& row, const SinryoKekka& sinryoOut, const QString& bunrui)
{
    if (sinryoOut.chosen())
        row.setTiryoLine(TiryoLine::sinryo(sinryoOut, bunrui, Ken::Ibaraki));
}

TiryoboEntryCmd::BunsyoRule TiryoboEntryCmd::bunsyoRule(Ken ken)
{
    switch (ken) {
    case Ken::Ibaraki:
    case Ken::Saga:
    case Ken::Tottori: return BunsyoRule::Refuse;
    case Ken::Miyazaki: return BunsyoRule::Silent;
    case Ken::Sonota: case Ken::Oita: case Ken::Okinawa: case Ken::Tochigi: case Ken::Kagoshima: case Ken::Mie:
    case Ken::Aichi: case Ken::Gunma:
        return BunsyoRule::Open;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new Ken is not sorted into a rule.
    return BunsyoRule::Open;
}

TiryoboMessage TiryoboEntryCmd::bunsyoMessage()
{
    return TiryoboMessage{QStringLiteral("文書料はカルテで入力してください。")};
}

void TiryoboEntryCmd::saisin(TiryoboRow& row)
{
    TiryoLine line;
    line.setText(TiryoLine::Bunrui, QStringLiteral("再診"));
    line.setText(TiryoLine::BTen, QStringLiteral("55"));
    line.setText(TiryoLine::ATen, QStringLiteral("7"));
    row.setTiryoLine(line);
}

QString TiryoboEntryCmd::plTestIn(const TiryoboRow& row, bool farmGroup)
{
    if (farmGroup && row.at(TiryoboRow::Bunrui) == QStringLiteral("PLテスト結果"))
        return row.at(TiryoboRow::Naiyo);
    return QString();
}

void TiryoboEntryCmd::plTest(TiryoboRow& row, const QString& plTestOut)
{
    if (!plTestOut.isEmpty())
        row.setTiryoLine(TiryoLine::plTest(TiryoLine(), plTestOut));
}

// The name and code share one cell as "name:code". Unlike the calving dialog's words, "del" is
// matched here with its exact case.
void TiryoboEntryCmd::byoMei(TiryoboRow& row, const QString& byoName, const QString& byoCode)
{
    if (byoName == QStringLiteral("del"))
        row.set(TiryoboRow::ByoMei, QString());
    else if (!byoName.isEmpty())
        row.set(TiryoboRow::ByoMei, byoName + QLatin1Char(':') + byoCode);
}

QStringList TiryoboEntryCmd::syoken(TiryoboRow& row, const std::array<QString, 9>& syokenText)
{
    QStringList items;
    QString text;
    // Only the first eight of the nine texts are read. Empty ones are skipped, so findings 0 and 3
    // alone give "a:d:" and a list of two. With all eight empty the column is emptied.
    for (int i = 0; i < 8; ++i) {
        if (syokenText.at(i).isEmpty())
            continue;
        items.append(syokenText.at(i));
        text += syokenText.at(i) + QLatin1Char(':');
    }
    row.set(TiryoboRow::Syoken, text);
    return items;
}

QString TiryoboEntryCmd::pict2In(const TiryoboRow& row)
{
    const QString& code = row.at(TiryoboRow::Pict2);
    // Four colons split into five empty parts, the number printRow() in TiryoboPrint.cpp requires
    // before it prints pictures.
    return code.isEmpty() ? QStringLiteral("::::") : code;
}

QString TiryoboEntryCmd::bunbenIn(const TiryoboRow& row)
{
    // Worked on as a copy, because replace() changes its string in place and the cell must keep
    // its CR LF.
    QString text = row.at(TiryoboRow::Bunben);
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
}

void TiryoboEntryCmd::bunben(TiryoboRow& row, const QString& result)
{
    if (sentinel(result, "non"))
        return;
    row.set(TiryoboRow::Bunben, sentinel(result, "del") ? QString() : result);
}

void TiryoboEntryCmd::taion(TiryoboRow& row, const QString& result)
{
    // Only "non" is special here; an empty result is written and so empties the cell.
    if (!sentinel(result, "non"))
        row.set(TiryoboRow::Taion, result);
}

void TiryoboEntryCmd::syochiGai(TiryoboRow& row, const QString& result)
{
    if (!result.isEmpty())
        row.set(TiryoboRow::SyochiGai, result);
}
