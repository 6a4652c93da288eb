/*
 * Reads the headers of a farmer's charts and fills the animal grid with a row for each chart it
 * accepts. The shorter forms of read differ only in how they get the folder's listing and end in
 * the one that does the work: it clears the table and the given result maps, reads each header,
 * asks row for the columns and falls back on damagedRow when the lines do not read. Row numbers
 * advance only for charts that are shown, which leaves no gap for KotaiTable::listed to stop at.
 * copyOf and namesFile answer questions about one chart from a KarteKotaiHantei verdict.
 */
#include "core/registers/KotaiYomikomi.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteKotaiHantei.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/common/KarteFolderList.h"
#include "core/common/Ken.h"
#include "core/registers/KotaiSyusei.h"

#include <QFileInfo>

namespace {
QString baseOf(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".sxd"), Qt::CaseInsensitive) ? fileName.chopped(4) : fileName;
}
} // namespace

QStringList KotaiYomikomi::toridasi(const KarteFolderList& list, const QString& nendo, const QString& code)
{
    return list.withPrefix(KarteFileName::noukaPrefix(nendo, code));
}

std::optional<QStringList> KotaiYomikomi::row(const QString& fileName, const QString& line0,
                                              const QString& line1, const QString& code,
                                              Ken ken, QString* damage)
{
    // An empty result has two meanings for read: with damage set the chart is shown as unreadable,
    // without it the chart is skipped, as here.
    if (line0.isEmpty() || line1.isEmpty())
        return std::nullopt;
    // A farmer line that does not read as one (too few fields, another tag) is damage as every
    // chart reader takes it, which the page's 登録実行 writes anew.
    if (QString reason; !KarteNoukaRecord::parse(line0, &reason)) {
        if (damage)
            *damage = KarteScan::damageText(fileName, 0, reason);
        return std::nullopt;
    }
    const QString normal = KarteText::normaliseHeader(line1);
    if (KarteText::fieldCount(normal) < KarteKotaiRecord::NewKarteFields) {
        QString reason;
        // parse runs only to obtain the reason; the field count alone has already decided.
        KarteKotaiRecord::parse(normal, &reason);
        if (damage)
            *damage = KarteScan::damageText(fileName, 1, reason);
        return std::nullopt;
    }
    const KotaiSyusei read(fileName, line1);
    // The second part of the file name is the farmer code: for "H30_0012_1234_0.sxd" and code
    // 0012, a line that does not name the file is still accepted.
    if (!read.namesFile() && !fileName.section(QLatin1Char('_'), 1, 1).contains(code))
        return std::nullopt;
    return read.row(ken);
}

QStringList KotaiYomikomi::damagedRow(const QString& fileName, const QString& damage, const QStringList& read)
{
    using C = KotaiTable::Col;
    QStringList cols = read;
    cols.resize(KotaiTable::ColCount - 1);
    cols[C::Syurui - 1] = QStringLiteral("読めません");
    // An ear tag the line did yield is kept; the file name supplies it only when that column is
    // blank.
    if (KarteText::trim(cols.at(C::Mimi - 1)).isEmpty()) {
        const std::optional<KarteFileName> name = KarteFileName::parse(fileName);
        cols[C::Mimi - 1] = name ? name->Mimiban : fileName.section(QLatin1Char('_'), 2, 2);
    }
    cols[C::Meigou - 1] = damage;
    // The key comes from the file name, not the damaged line, so the row can still be found by its
    // chart.
    cols[C::KarteKey - 1] = baseOf(fileName);
    return cols;
}

bool KotaiYomikomi::namesFile(const QString& kotaiLine, const QString& fileName)
{
    // The verdict is asked with an empty listing, so only the line and the file name are given to
    // it.
    return KarteKotaiHantei::of(kotaiLine, fileName, KarteKotaiCheck(QString(), {})).namesFile();
}

void KotaiYomikomi::read(KotaiTable& table, const QStringList& names, const QString& folder,
                         const QString& code, Ken ken, QHash<QString, QString>* kotaiLines,
                         QHash<QString, QString>* damage, QHash<QString, QString>* copies)
{
    read(table, names, folder, KarteKotaiCheck::folder(folder), code, ken, kotaiLines, damage, copies);
}

void KotaiYomikomi::read(KotaiTable& table, const QStringList& names, const KarteFolderList& listing,
                         const QString& code, Ken ken, QHash<QString, QString>* kotaiLines,
                         QHash<QString, QString>* damage, QHash<QString, QString>* copies)
{
    read(table, names, listing.folder(), KarteKotaiCheck::listing(listing), code, ken, kotaiLines, damage, copies);
}

void KotaiYomikomi::read(KotaiTable& table, const QStringList& names, const QString& folder,
                         const KarteKotaiCheck& listing, const QString& code, Ken ken,
                         QHash<QString, QString>* kotaiLines, QHash<QString, QString>* damage,
                         QHash<QString, QString>* copies)
{
    table.clear();
    if (kotaiLines)
        kotaiLines->clear();
    if (damage)
        damage->clear();
    if (copies)
        copies->clear();
    int r = 0;
    for (const QString& name : names) {
        if (r >= table.capacity())
            break;
        const QString path = folder + QLatin1Char('/') + name;
        const KarteHeader header = KarteHeader::read(path);
        // A file gone since the names were listed is passed over; one that exists but does not
        // read goes on as damaged.
        if (!header.ok() && !QFileInfo::exists(path))
            continue;
        QString damaged = header.errorText;
        std::optional<QStringList> cols;
        if (header.ok())
            cols = row(name, header.noukaLine, header.kotaiLine, code, ken, &damaged);
        if (!cols && damaged.isEmpty())
            continue;
        if (!cols) {
            cols = damagedRow(name, damaged, KotaiSyusei(name, header.kotaiLine).row(ken));
            if (damage)
                damage->insert(name, damaged);
        } else {
            // The animal every scan counts the chart as: a line that names another chart or
            // none is the animal of the file's key.
            const KarteKotaiHantei animal = header.kotaiHantei(listing);
            (*cols)[KotaiTable::Mimi - 1] = animal.kotai().Mimiban;
            if (copies && animal.outcome == KarteKotaiHantei::Outcome::Copy)
                copies->insert(name, animal.original);
        }
        // Exactly ten columns must stand before the name, so that it lands in column 11, where
        // setRow takes it as the row's file.
        cols->resize(KotaiTable::File - 1);
        cols->append(name);
        table.setRow(++r, *cols);
        // Damaged charts are entered too, with the line as read: KotaiTouroku::KarteHeaderSaveProc
        // takes such a line as shown and compares it before writing.
        if (kotaiLines)
            kotaiLines->insert(name, header.kotaiLine);
    }
}

QString KotaiYomikomi::copyOf(const QString& folder, const QString& kotaiLine, const QString& fileName)
{
    const KarteKotaiHantei animal = KarteKotaiHantei::of(kotaiLine, fileName, KarteKotaiCheck::folder(folder));
    return animal.outcome == KarteKotaiHantei::Outcome::Copy ? animal.original : QString();
}
