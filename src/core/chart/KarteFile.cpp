#include "core/chart/KarteFile.h"

#include "core/chart/KarteFileName.h"
#include "core/chart/KarteKotaiCheck.h"
#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/FileErrorText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {
constexpr char KarteEndOfFileByte = '\x1A';

void removeEndOfFileBytes(QByteArray& bytes)
{
    if (bytes.contains(KarteEndOfFileByte))
        bytes.removeIf([](char c) { return c == KarteEndOfFileByte; });
}

// The first line (0-based) at which content, read as every scan reads a chart, differs from the
// lines it was written from; nothing when it reads as them. The bytes are compared, so that a
// character the code page stores under the code of another (〜 read back as ～) is no fault.
std::optional<int> readBackFault(const QString& localPath, const QByteArray& content, const QList<TextLine>& lines)
{
    const KarteScan scan = KarteScan::check(localPath, content);
    if (!scan.ok())
        return std::max(scan.errorLine, 0);
    const int same = int(std::min<qsizetype>(scan.lineCount(), lines.size()));
    QByteArray bytes;
    for (int i = 0; i < same; ++i) {
        if (!lines.at(i).encoded(bytes) || scan.rawLine(i) != bytes)
            return i;
    }
    if (scan.lineCount() != lines.size())
        return same;
    return std::nullopt;
}

// An episode's key as one text: the two fields joined by the separator, which neither holds.
QString episodeKeyText(const KarteNameRecord& record)
{
    return record.ByoName + QLatin1Char('\'') + record.SyosinDate;
}

KarteNameRecord nameRecordAt(const QList<TextLine>& lines, int start)
{
    return KarteNameRecord::fromFields(KarteText::fields(lines.at(start).text, KarteBlock::FieldCount));
}

// How many episodes of the lines hold each key.
QHash<QString, int> keyCounts(const QList<TextLine>& lines)
{
    QHash<QString, int> counts;
    for (int start = 2; start < lines.size(); start += KarteBlock::LineCount)
        ++counts[episodeKeyText(nameRecordAt(lines, start))];
    return counts;
}
} // namespace

// A chart cut short or whose header lines cannot be read is taken as far as it is sound: its
// header lines (the text of one that does not decode is empty) and its sound blocks, for looking
// and printing. It stays not ok(), and nothing is written into it.
KarteFile KarteFile::read(const QString& localPath)
{
    const KarteScan scan = KarteScan::read(localPath);
    KarteFile file;
    file.path = localPath;
    file.missing = scan.missing;
    file.unreadable = scan.unreadable;
    file.errorText = scan.errorText;
    file.errorLine = scan.errorLine;
    if (!scan.ok() && scan.lineCount() < 2) {
        file.stamp = scan.missing ? FileStamp() : FileStamp::unreadable();
        return file;
    }
    const int count = scan.ok() ? scan.lineCount() : KarteScan::blockStart(scan.soundBlockCount());
    file.lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::optional<QString> text = Cp932::decode(scan.rawLine(i));
        if (!text && scan.ok()) {
            file.errorLine = i;
            file.errorText = KarteScan::damageText(localPath, i, KarteScan::undecodedReason(scan.rawLine(i)));
            file.lines.clear();
            return file;
        }
        file.lines.append(TextLine::read(scan.rawLine(i).toByteArray(), text.value_or(QString()),
                                         scan.lineEnd(i).toByteArray()));
    }
    // The last line keeps its own line break; what follows it (end-of-file bytes, empty lines)
    // is the tail, which stays at the end of the file whatever a save adds.
    file.lead_ = scan.lead().toByteArray();
    TextLine& last = file.lines.last();
    const qsizetype own = TextFile::lineBreakOf(last.end).size();
    file.tail_ = last.end.mid(own);
    last.end.truncate(own);
    file.naosi_ = KarteNaosi::of(scan);
    file.stamp = FileStamp::of(scan.content());
    return file;
}

KarteKotaiHantei KarteFile::kotaiHantei(const KarteKotaiCheck& listing) const
{
    return KarteKotaiHantei::of(lineCount() >= 2 ? lines.at(1).text : QString(), QFileInfo(path).fileName(), listing);
}

KarteKotaiHantei KarteFile::kotaiHantei() const
{
    return kotaiHantei(KarteKotaiCheck::folder(QFileInfo(path).path()));
}

KarteNoukaHantei KarteFile::noukaHantei(const KarteNoukaCheck& meibo) const
{
    return meibo.hantei(lineCount() >= 2 ? lines.at(0).text : QString(), QFileInfo(path).fileName());
}

QList<KarteNameRecord> KarteFile::nameRecords() const
{
    QList<KarteNameRecord> out;
    for (int start = 2; start < lineCount(); start += KarteBlock::LineCount)
        out.append(KarteNameRecord::fromFields(KarteText::fields(lines.at(start).text, KarteBlock::FieldCount)));
    return out;
}

EpisodePlace::Found KarteFile::findEpisodeAt(const QString& byoName, const QString& syosinDate,
                                             const EpisodePlace& place) const
{
    const QList<KarteNameRecord> names = nameRecords();
    QList<int> matches;
    for (int k = 0; k < names.size(); ++k) {
        if (names.at(k).isEpisode(byoName, syosinDate))
            matches.append(k);
    }
    const EpisodePlace::Found found = place.find(matches);
    if (found.outcome != EpisodePlace::Outcome::Here && !ok())
        return {EpisodePlace::Outcome::Unreadable, -1, errorText};
    return found;
}

int KarteFile::findEpisode(const QString& byoName, const QString& syosinDate, const EpisodePlace& place) const
{
    const EpisodePlace::Found found = findEpisodeAt(byoName, syosinDate, place);
    return found.outcome == EpisodePlace::Outcome::Here ? KarteScan::blockStart(found.block) : lineCount();
}

QStringList KarteFile::blockTexts(int karteIndex) const
{
    QStringList blockLines;
    for (int r = 0; r < KarteBlock::LineCount && karteIndex + r < lineCount(); ++r)
        blockLines.append(lines.at(karteIndex + r).text);
    return blockLines;
}

KarteEpisode KarteFile::episodeAt(int karteIndex) const
{
    return KarteEpisode(KarteBlock::fromLines(blockTexts(karteIndex)));
}

KarteEpisode KarteFile::storedEpisodeAt(int karteIndex) const
{
    return KarteEpisode(KarteBlock::fromStoredLines(blockTexts(karteIndex)));
}

QList<QByteArray> KarteFile::blockBytes(const QList<TextLine>& lines, int start)
{
    QList<QByteArray> out;
    QByteArray bytes;
    for (int r = 0; r < KarteBlock::LineCount && start + r < lines.size(); ++r) {
        if (!lines.at(start + r).encoded(bytes))
            bytes.clear();
        out.append(bytes);
    }
    return out;
}

int KarteFile::placeOf(const QList<QByteArray>& block) const
{
    if (block.size() != KarteBlock::LineCount)
        return -1;
    const std::optional<QString> name = Cp932::decode(block.first());
    if (!name)
        return -1;
    const KarteNameRecord record = KarteNameRecord::fromFields(KarteText::fields(*name, KarteBlock::FieldCount));
    // A chart of old data can hold the key twice: the episode is the block that holds its bytes.
    const QList<KarteNameRecord> names = nameRecords();
    for (int k = 0; k < names.size(); ++k) {
        const int start = KarteScan::blockStart(k);
        if (names.at(k).isEpisode(record.ByoName, record.SyosinDate) && blockBytes(lines, start) == block)
            return start;
    }
    return -1;
}

std::optional<KarteNameRecord> KarteFile::keyStoredTwice(const QList<TextLine>& out) const
{
    const QHash<QString, int> written = keyCounts(out);
    const QHash<QString, int> asRead = keyCounts(lines);
    for (int start = 2; start < out.size(); start += KarteBlock::LineCount) {
        const KarteNameRecord record = nameRecordAt(out, start);
        const int count = written.value(episodeKeyText(record));
        if (count >= 2 && count > asRead.value(episodeKeyText(record)))
            return record;
    }
    return std::nullopt;
}

QString KarteFile::keyText(const KarteNameRecord& key)
{
    const QString byo = key.ByoName.isEmpty() ? QStringLiteral("病名なし") : QStringLiteral("病名「%1」").arg(key.ByoName);
    return QStringLiteral("%1・初診日 %2").arg(byo, key.SyosinDate);
}

bool KarteFile::refuseKeyTwice(const QList<TextLine>& out, QString* errorText,
                               std::optional<KarteNameRecord>* key) const
{
    const std::optional<KarteNameRecord> twice = keyStoredTwice(out);
    if (!twice)
        return false;
    if (key)
        *key = twice;
    if (errorText)
        *errorText = QStringLiteral("カルテを保存できません: %1（%2 の病歴がこのカルテにもうあります。"
                                    "同じ病名で初診日も同じ病歴は、一つのカルテに二つ置けません。カルテは保存前のままです）")
                         .arg(QFileInfo(path).fileName(), keyText(*twice));
    return true;
}

KarteFile::SaveKind KarteFile::saveKind(int karteOpenMode, bool kept)
{
    if (!kept)
        return SaveKind::Drop;
    return karteOpenMode == 0 ? SaveKind::Append : SaveKind::Replace;
}

bool KarteFile::blockStartOrEnd(int karteIndex) const
{
    if (karteIndex == lineCount())
        return true;
    return karteIndex >= 2 && (karteIndex - 2) % KarteBlock::LineCount == 0
        && karteIndex + KarteBlock::LineCount <= lineCount();
}

QList<TextLine> KarteFile::replaced(int karteIndex, const KarteBlock& block) const
{
    QList<TextLine> out = lines.mid(0, karteIndex);
    const QStringList blockLines = block.lines();
    for (int r = 0; r < KarteBlock::LineCount; ++r) {
        // A line keeps its bytes while its text is unchanged, and its line end.
        const int old = karteIndex + r;
        TextLine line = old < lineCount() ? lines.at(old) : TextLine();
        line.text = blockLines.at(r);
        out.append(line);
    }
    if (karteIndex < lineCount())
        out += lines.mid(karteIndex + KarteBlock::LineCount);
    return out;
}

// The header lines go back as they were read: a "’" or "'" that an older writer left inside a
// value stays where it was, so that the fields keep the places every reader has read them at.
QList<TextLine> KarteFile::appended(const KarteBlock& block) const
{
    QList<TextLine> out = lines;
    for (const QString& line : block.lines())
        out.append(TextLine(line));
    return out;
}

QList<TextLine> KarteFile::dropped(int karteIndex) const
{
    QList<TextLine> out = lines.mid(0, karteIndex);
    if (karteIndex < lineCount())
        out += lines.mid(karteIndex + KarteBlock::LineCount);
    return out;
}

QString KarteFile::writeRefusal() const
{
    if (ok() || missing || unreadable)
        return errorText;
    const QString refusal = errorText + QStringLiteral("。このカルテには何も書き込みません");
    if (naosi_)
        return refusal + QLatin1Char('\n') + naosi_->roadText();
    if (!headerLinesRead())
        return refusal + QLatin1Char('\n') + headerRepairText();
    return refusal;
}

QString KarteFile::headerRepairText()
{
    return QStringLiteral("マスター登録の「個体登録」でこのカルテの行を選び、「登録実行」で農家と個体の行を書き直すと、"
                          "印刷も保存もできるようになります。");
}

bool KarteFile::mend(QString* keptName, QString* errorText) const
{
    const auto refuse = [errorText](const QString& text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    const QString name = QFileInfo(path).fileName();
    if (!naosi_ || !naosi_->headerLinesRead)
        return refuse(ok() ? QStringLiteral("カルテを直せません: %1（壊れていません）").arg(name) : writeRefusal());
    QByteArray content;
    QString why;
    const TextFile::Status status = TextFile::readBytes(path, content, &why);
    if (status != TextFile::Status::Ok)
        return refuse(status == TextFile::Status::Missing ? FileStamp::changedText(name, true) : why);
    if (FileStamp::of(content) != stamp)
        return refuse(FileStamp::changedText(name, false));
    // The bytes are those read: the scan finds the same damage, and the mend is the one asked.
    const KarteScan scan = KarteScan::check(path, content);
    const std::optional<KarteNaosi> naosi = KarteNaosi::of(scan);
    if (!naosi)
        return refuse(FileStamp::changedText(name, false));
    return keepAndWrite(mendedFrom(scan, naosi->lines()), content, keptName, errorText);
}

// The file's bytes as read are kept beside it in a new file first; where the chart cannot then be
// written the copy goes again, and the chart is as it was.
bool KarteFile::keepAndWrite(const KarteFile& mended, const QByteArray& content, QString* keptName,
                             QString* errorText) const
{
    const QString name = QFileInfo(path).fileName();
    const QString kept = KarteNaosi::keptName(name, QDateTime::currentDateTime());
    const QString keptPath = QFileInfo(path).dir().filePath(kept);
    QString why;
    if (TextFile::writeBytesOver(keptPath, content, FileStamp(), &why, kept) != TextFile::WriteStatus::Written) {
        if (errorText)
            *errorText = why;
        return false;
    }
    if (!mended.write(mended.lines, errorText)) {
        QFile::remove(keptPath);
        return false;
    }
    if (keptName)
        *keptName = kept;
    return true;
}

// The chart as its mend writes it over what was read: what the file holds before its first line
// and after its last (an end-of-file byte) stays where it was.
KarteFile KarteFile::mendedFrom(const KarteScan& scan, const QList<TextLine>& lines) const
{
    KarteFile mended;
    mended.path = path;
    mended.lines = lines;
    mended.lead_ = scan.lead().toByteArray();
    const QByteArray end = scan.lineEnd(scan.lineCount() - 1).toByteArray();
    mended.tail_ = end.mid(TextFile::lineBreakOf(end).size());
    // The last line ends with its own line break, or, where the file was cut inside it, with that
    // of the first line.
    TextLine& last = mended.lines.last();
    last.end.truncate(TextFile::lineBreakOf(last.end).size());
    if (last.end.isEmpty())
        last.end = TextFile::lineBreakOf(scan.lineEnd(0)).isEmpty() ? QByteArray("\r\n")
                                                                    : TextFile::lineBreakOf(scan.lineEnd(0)).toByteArray();
    mended.stamp = FileStamp::of(scan.content());

    return mended;
}

bool KarteFile::refuseDamaged(QString* errorText) const
{
    if (ok() && lineCount() >= 2)
        return false;
    if (errorText)
        *errorText = ok() ? KarteScan::damageText(path, -1, QStringLiteral("読み込まれていません")) : writeRefusal();
    return true;
}

std::optional<QList<TextLine>> KarteFile::savedLines(SaveKind kind, int karteIndex, const KarteBlock& block,
                                                     QString* errorText) const
{
    if (refuseDamaged(errorText))
        return std::nullopt;
    if (kind == SaveKind::Append)
        return appended(block);
    if (!blockStartOrEnd(karteIndex)) {
        if (errorText)
            *errorText = KarteScan::damageText(path, karteIndex, QStringLiteral("病歴の先頭の行ではありません"));
        return std::nullopt;
    }
    return kind == SaveKind::Replace ? replaced(karteIndex, block) : dropped(karteIndex);
}

bool KarteFile::save(SaveKind kind, int karteIndex, const KarteBlock& block, QString* errorText) const
{
    const std::optional<QList<TextLine>> out = savedLines(kind, karteIndex, block, errorText);
    return out && write(*out, errorText);
}

bool KarteFile::write(const QList<TextLine>& out, QString* errorText) const
{
    return writeOver(out, errorText) == TextFile::WriteStatus::Written;
}

TextFile::WriteStatus KarteFile::writeOver(const QList<TextLine>& out, QString* errorText) const
{
    if (!ok()) {
        if (errorText)
            *errorText = writeRefusal();
        return TextFile::WriteStatus::Failed;
    }
    QList<TextLine> written = out;
    for (TextLine& line : written)
        removeEndOfFileBytes(line.end);
    QByteArray body;
    if (!TextFile::encode(path, written, body, errorText))
        return TextFile::WriteStatus::Failed;
    QByteArray content = lead_;
    removeEndOfFileBytes(content);
    content += body;
    content += tail_;
    if (const std::optional<int> fault = readBackFault(path, content, written)) {
        if (errorText)
            *errorText = QStringLiteral("カルテを保存できません: %1（保存する内容を読み返すと %2 行目が正しく読めません。"
                                        "カルテは保存前のままです）")
                             .arg(QFileInfo(path).fileName())
                             .arg(*fault + 1);
        return TextFile::WriteStatus::Failed;
    }
    if (refuseKeyTwice(written, errorText))
        return TextFile::WriteStatus::Failed;
    QString why;
    const TextFile::WriteStatus status =
        TextFile::writeBytesOver(path, content, stamp, &why, QFileInfo(path).fileName());
    if (status == TextFile::WriteStatus::Written)
        stamp = FileStamp::of(content);
    if (errorText && status != TextFile::WriteStatus::Written)
        *errorText = why;
    return status;
}

bool KarteFile::saveEpisode(KarteEpisode& episode, int karteIndex, int karteOpenMode, const TensuKeisanProc& keisan,
                            QString* errorText, Saved* saved) const
{
    if (refuseDamaged(errorText))
        return false;
    episode.setTotals(keisan.run(episode));
    const SaveKind kind = saveKind(karteOpenMode, episode.kept());
    const std::optional<QList<TextLine>> out = savedLines(kind, karteIndex, episode.block(), errorText);
    if (!out)
        return false;
    if (refuseKeyTwice(*out, errorText, saved ? &saved->keyTaken : nullptr))
        return false;
    const TextFile::WriteStatus status = writeOver(*out, errorText);
    if (saved) {
        saved->changedElsewhere = status == TextFile::WriteStatus::Changed;
        saved->block.clear();
        if (status == TextFile::WriteStatus::Written && kind != SaveKind::Drop)
            saved->block = blockBytes(*out, kind == SaveKind::Append ? lineCount() : karteIndex);
    }
    return status == TextFile::WriteStatus::Written;
}

QString KarteFile::headerRefusal(const KarteNoukaRecord& nouka, const KarteKotaiRecord& kotai)
{
    TourokuCheck c = nouka.kugiriCheck();
    if (c.ok())
        c = kotai.kugiriCheck();
    if (c.ok())
        return QString();
    return c.text + QStringLiteral("（「'」と「’」はカルテの項目の区切りです。組合員か個体の登録を直してください）");
}

bool KarteFile::saveHeader(const KarteNoukaRecord& nouka, const KarteKotaiRecord& kotai, QString* errorText,
                           bool overDamagedHeader, QString* keptName) const
{
    const bool overDamage = overDamagedHeader && !ok() && !missing && !unreadable;
    if (!overDamage && refuseDamaged(errorText))
        return false;
    if (const QString refusal = headerRefusal(nouka, kotai); !refusal.isEmpty()) {
        if (errorText)
            *errorText = QStringLiteral("カルテを保存できません: %1\n%2").arg(QFileInfo(path).fileName(), refusal);
        return false;
    }
    const QList<TextLine> header{TextLine(nouka.line(nouka.FieldCount)), TextLine(kotai.line(kotai.FieldCount))};
    if (overDamage)
        return saveOverDamagedHeader(header, errorText, keptName);
    QList<TextLine> out = lines;
    out[0].text = header.at(0).text;
    out[1].text = header.at(1).text;
    return write(out, errorText);
}

// The file is read again here: of a chart whose header lines do not read only its sound part
// was kept (its header lines and the episodes before any damage of theirs). What it
// holds before its first line stays (without end-of-file bytes, as every write leaves it), the
// first two lines are replaced, and every byte after them stays as it is. Where its episodes are
// damaged too, they are mended in the same write (KarteNaosi), the file's bytes kept beside it.
bool KarteFile::saveOverDamagedHeader(const QList<TextLine>& header, QString* errorText, QString* keptName) const
{
    const auto refuse = [errorText](const QString& text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    const QString name = QFileInfo(path).fileName();
    QByteArray content;
    QString why;
    const TextFile::Status status = TextFile::readBytes(path, content, &why);
    if (status != TextFile::Status::Ok)
        return refuse(status == TextFile::Status::Missing ? FileStamp::changedText(name, true) : why);
    // The damage must still lie in the header lines: a chart that reads now was mended elsewhere.
    const KarteScan asRead = KarteScan::check(path, content);
    if (asRead.ok())
        return refuse(FileStamp::changedText(name, false));
    const std::optional<KarteNaosi> naosi = KarteNaosi::of(asRead);
    if (asRead.errorLine > 1)
        return refuse(asRead.errorText + QStringLiteral("。このカルテには何も書き込みません")
                      + (naosi ? QLatin1Char('\n') + naosi->roadText() : QString()));
    if (naosi)
        return keepAndWrite(mendedFrom(asRead, header + naosi->lines().mid(naosi->headerLineCount)), content, keptName,
                            errorText);
    // Cut short inside its header lines: the bytes as they were are kept beside it too.
    if (asRead.cutInHeader())
        return keepAndWrite(mendedFrom(asRead, header), content, keptName, errorText);
    // The header lines take the line break of the lines after them (CR, LF or CR LF, as the chart
    // was written), so that the chart keeps one kind of line end.
    const int replaced = std::min(asRead.lineCount(), 2);
    QList<TextLine> ended = header;
    if (asRead.lineCount() > 0) {
        const QByteArrayView lineBreak = TextFile::lineBreakOf(asRead.lineEnd(asRead.lineCount() > 2 ? 2 : replaced - 1));
        for (TextLine& line : ended) {
            line.end = lineBreak.toByteArray();
            line.fromFile = !line.end.isEmpty();   // its end is written as given, its text encoded
        }
    }
    QByteArray out;
    if (!TextFile::encode(path, ended, out, errorText))
        return false;
    if (replaced > 0) {
        const QByteArrayView last = asRead.rawLine(replaced - 1);
        const qsizetype after = last.data() - content.constData() + last.size();
        out += content.mid(after + TextFile::lineBreakOf(asRead.lineEnd(replaced - 1)).size());
    }
    QByteArray lead = asRead.lead().toByteArray();
    removeEndOfFileBytes(lead);
    out.prepend(lead);
    const KarteScan written = KarteScan::check(path, out);
    QString damage = written.errorText;
    for (int i = 2; damage.isEmpty() && i < written.lineCount(); ++i)
        if (!Cp932::decodes(written.rawLine(i)))
            damage = KarteScan::damageText(path, i, QStringLiteral("読み取れない文字があります"));
    if (!damage.isEmpty())
        return refuse(QStringLiteral("農家と個体の行を書き直せません。病歴の行も壊れています（カルテはそのままです）。\n%1")
                          .arg(damage));
    if (TextFile::writeBytesOver(path, out, FileStamp::of(content), &why, name) != TextFile::WriteStatus::Written)
        return refuse(why);
    stamp = FileStamp::of(out);
    return true;
}

bool KarteFile::exists(const QString& localFolder, const QString& fileName)
{
    // The few spellings of the name are asked for, the folder listed only for a name of many
    // letters: a write of one chart costs the same in a year of any size.
    return !KarteKotaiCheck::folder(DataPath::resolve(localFolder)).listed(fileName).isEmpty();
}

KarteFile::CreateResult KarteFile::create(const QString& localFolder, const QString& fileName,
                                          const KarteNoukaRecord& nouka, const KarteKotaiRecord& kotai,
                                          QString* errorText)
{
    if (!KarteFileName::checkName(fileName, errorText))
        return CreateResult::Failed;
    if (const QString refusal = headerRefusal(nouka, kotai); !refusal.isEmpty()) {
        if (errorText)
            *errorText = QStringLiteral("カルテを作れません: %1\n%2").arg(fileName, refusal);
        return CreateResult::Failed;
    }
    if (exists(localFolder, fileName))
        return CreateResult::Exists;
    if (!FileAccess::makeFolders(localFolder)) {
        if (errorText)
            *errorText = FileErrorText::folderFailed(localFolder);
        return CreateResult::Failed;
    }
    KarteFile chart;
    chart.path = localFolder + QLatin1Char('/') + fileName;
    const bool written = chart.write({TextLine(nouka.line(nouka.FieldCount)), TextLine(kotai.line(kotai.FieldCount))},
                                     errorText);
    return written ? CreateResult::Created : CreateResult::Failed;
}
