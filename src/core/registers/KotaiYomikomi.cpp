#include "core/registers/KotaiYomikomi.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteHeader.h"
#include "core/chart/KarteKotaiRecord.h"
#include "core/chart/KarteNoukaRecord.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/common/KarteFolderList.h"
#include "core/common/Ken.h"

#include <QFileInfo>

namespace {
constexpr int KarteNameField = 13;

bool hasDot(const QString& text)
{
    return text.contains(QLatin1Char('.'));
}

QString baseOf(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".sxd"), Qt::CaseInsensitive) ? fileName.chopped(4) : fileName;
}

// The field that names the chart file: field 13, or a later one where a "’" or "'" inside a value
// shifted the line; field 13 when none does.
int namePlace(const QStringList& f, const QString& base)
{
    for (int i = KarteNameField; i < f.size(); ++i)
        if (f.at(i) == base)
            return i;
    return KarteNameField;
}

// The start of cover, by prefecture, from the two fields that follow the chart's name (at): the
// register's layout puts it in the second; in 茨城県 and 鳥取県 it is taken only as a date (with
// a "."), from the first where the second holds none.
QString sekinin(const QStringList& f, int at, Ken ken)
{
    if (f.size() <= at + 2)
        return QString();
    const QString& first = f.at(at + 1);
    const QString& second = f.at(at + 2);
    if ((ken != Ken::Ibaraki && ken != Ken::Tottori) || hasDot(second))
        return second;
    return hasDot(first) ? first : QString();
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
        KarteKotaiRecord::parse(normal, &reason);
        if (damage)
            *damage = KarteScan::damageText(fileName, 1, reason);
        return std::nullopt;
    }
    const QStringList f = normal.split(QLatin1Char('\''));
    const QString base = baseOf(fileName);
    if (f.at(KarteNameField) != base && !fileName.section(QLatin1Char('_'), 1, 1).contains(code))
        return std::nullopt;
    return QStringList{f.at(1), f.at(10), f.at(4), f.at(5), f.at(6), f.at(8), f.at(11), f.at(12), base,
                       sekinin(f, namePlace(f, base), ken)};
}

QStringList KotaiYomikomi::damagedRow(const QString& fileName, const QString& damage)
{
    using C = KotaiTable::Col;
    const std::optional<KarteFileName> name = KarteFileName::parse(fileName);
    QStringList cols(KotaiTable::ColCount - 1);
    cols[C::Syurui - 1] = QStringLiteral("読めません");
    cols[C::Mimi - 1] = name ? name->Mimiban : fileName.section(QLatin1Char('_'), 2, 2);
    cols[C::Birth - 1] = QStringLiteral("-");
    cols[C::Meigou - 1] = damage;
    cols[C::KarteKey - 1] = baseOf(fileName);
    cols[C::Sekinin - 1] = QStringLiteral("-");
    return cols;
}

bool KotaiYomikomi::namesFile(const QString& kotaiLine, const QString& fileName)
{
    const QStringList f = KarteText::normaliseHeader(kotaiLine).split(QLatin1Char('\''));
    return f.size() > KarteNameField && f.at(KarteNameField) == baseOf(fileName);
}

void KotaiYomikomi::read(KotaiTable& table, const QStringList& names, const QString& folder,
                         const QString& code, Ken ken, QHash<QString, QString>* kotaiLines,
                         QHash<QString, QString>* damage)
{
    table.clear();
    if (kotaiLines)
        kotaiLines->clear();
    if (damage)
        damage->clear();
    int r = 0;
    for (const QString& name : names) {
        if (r >= table.capacity())
            break;
        const QString path = folder + QLatin1Char('/') + name;
        const KarteHeader header = KarteHeader::read(path);
        if (!header.ok() && !QFileInfo::exists(path))
            continue;
        QString damaged = header.errorText;
        std::optional<QStringList> cols;
        if (header.ok())
            cols = row(name, header.noukaLine, header.kotaiLine, code, ken, &damaged);
        if (!cols && damaged.isEmpty())
            continue;
        if (!cols) {
            cols = damagedRow(name, damaged);
            if (damage)
                damage->insert(name, damaged);
        }
        table.setRow(++r, *cols);
        if (kotaiLines)
            kotaiLines->insert(name, header.kotaiLine);
    }
}
