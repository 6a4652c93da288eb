#include "core/chart/KarteHeader.h"

#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/common/Cp932.h"
#include "core/common/TextFile.h"

#include <QFileInfo>
#include <QStringList>
#include <vector>

namespace {
// The header lines are short; a chunk of this size nearly always holds both.
constexpr qint64 headChunk = 4096;

// A header line that the code page does not read, as far as it reads: one saved as UTF-8 as
// UTF-8 (a byte that UTF-8 does not read then stands as Unread too), any other in the code page
// with Unread for each byte the code page does not read, every byte after it read on.
QString headerTextAsRead(QByteArrayView line)
{
    if (KarteScan::savedAsUtf8(line))
        return KarteScan::utf8Text(line);
    QString text;
    while (!line.isEmpty()) {
        qsizetype bad = 0;
        if (const std::optional<QString> rest = Cp932::decode(line, &bad)) {
            text += *rest;
            break;
        }
        text += Cp932::decode(line.first(bad)).value_or(QString());
        text += QChar(KarteHeader::Unread);
        line = line.sliced(bad + 1);
    }
    return text;
}
} // namespace

KarteHeader KarteHeader::read(const QString& localPath)
{
    KarteHeader header;
    header.path = localPath;
    QByteArray content;
    TextFile::Status status = TextFile::readBytes(localPath, content, &header.errorText, headChunk);
    std::vector<KarteText::LineSpan> spans;
    qsizetype count = KarteText::splitCounting(content, spans);
    if (status == TextFile::Status::Ok && count < 3 && content.size() >= headChunk) {
        status = TextFile::readBytes(localPath, content, &header.errorText);
        count = KarteText::splitCounting(content, spans);
    }
    if (status == TextFile::Status::Missing)
        header.errorText = KarteScan::missingText(localPath);
    if (status != TextFile::Status::Ok)
        return header;
    QStringList texts;
    for (qsizetype i = 0; i < 2 && i < count; ++i) {
        const QByteArrayView line(content.constData() + spans[size_t(i)].start, spans[size_t(i)].length);
        const std::optional<QString> text = Cp932::decode(line);
        if (!text && header.status != Status::Undecodable) {
            header.status = Status::Undecodable;
            header.errorText = KarteScan::damageText(localPath, int(i), KarteScan::undecodedReason(line));
        }
        texts.append(text ? *text : headerTextAsRead(line));
    }
    header.noukaLine = texts.value(0);
    header.kotaiLine = texts.value(1);
    if (header.status == Status::Undecodable)
        return header;
    if (texts.size() < 2) {
        header.status = Status::Incomplete;
        header.errorText = KarteScan::damageText(localPath, int(texts.size()), QStringLiteral("農家と個体の行がありません"));
        return header;
    }
    // The file ends in its animal line: without its line end, the chart was cut short inside it
    // (whatever followed is lost), as every reader of the chart takes it.
    if (count == 2) {
        const auto endOf = [&](size_t i) {
            const qsizetype from = spans[i].start + spans[i].length;
            return QByteArrayView(content).sliced(from, (i == 0 ? spans[1].start : content.size()) - from);
        };
        if (KarteScan::lastLineCut(endOf(1), endOf(0))) {
            header.status = Status::Incomplete;
            header.errorText = KarteScan::damageText(localPath, 1, KarteScan::animalLineCutReason());
            return header;
        }
    }
    header.status = Status::Ok;
    header.errorText.clear();
    return header;
}

KarteKotaiHantei KarteHeader::kotaiHantei(const KarteKotaiCheck& listing) const
{
    return KarteKotaiHantei::of(kotaiLine, QFileInfo(path).fileName(), listing);
}

KarteNoukaHantei KarteHeader::noukaHantei(const KarteNoukaCheck& meibo) const
{
    return meibo.hantei(noukaLine, QFileInfo(path).fileName());
}
