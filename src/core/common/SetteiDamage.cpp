#include "core/common/SetteiDamage.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SetteiGyo.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {
// The files whose readers expect more of them than text, by their folder and name (letter case
// ignored). The settings that hold one value (or a few read by values) are never written empty;
// the certificate grouping (茨城県) holds one value where it is written at all, and its reader
// takes an empty one as none. The prefecture and the data year, the site rows, the farmers' end of
// cover and the disease lists are written by a person or come with the installation. Whoever wrote
// a file, its last line is whole with or without its line end when it holds the fields its reader
// takes: the farmer register's eleven, a fee table's four, a drug table's eight, a site row's key
// and prefecture. The code-table register ends every fee table with its closing lines, and the
// disease lists come with the installation, so neither is ever empty; the drug and distance tables
// held lines where the fee tables price anything. Of the files the windows keep, the one-value
// files (print offsets, widths, dates, the snow flag) and the hand-over to the chart editor always
// hold their lines; the candidate lists (the master register's three among them), the remembered
// texts and the power-of-attorney list are written empty when they hold no entry, so 0 bytes there
// is a list emptied; the remembered calving dates only ever gain lines, though the installation
// may bring them empty.
struct KnownFile
{
    const char* folder;
    const char* name;
    SetteiDamage::Kind kind;
    bool loaded = false;     // a code table, whose load names bytes that do not decode itself
    bool miyazaki = false;   // read in a 宮崎県 installation only
    bool backedUp = true;    // the backup keeps a copy on the drive
};

using Kind = SetteiDamage::Kind;
constexpr Kind HoldsLines{.judged = true, .alwaysLines = true};
constexpr Kind EndsLines{.judged = true};
constexpr Kind PricedLines{.judged = true, .priced = true};
constexpr Kind ListLines{.judged = true, .writtenEmpty = true};
// A whole last line holds that many fields, separated so.
constexpr Kind fields(Kind kind, int count, char separator = ',')
{
    kind.wholeFields = count;
    kind.separator = separator;
    return kind;
}
// The file is read by values, of which its reader takes that many.
constexpr Kind values(Kind kind, int count)
{
    kind.values = true;
    kind.wholeFields = count;
    return kind;
}
// A file the program never writes.
constexpr Kind person(Kind kind)
{
    kind.person = true;
    return kind;
}
// A file of site rows, whose second field names a prefecture.
constexpr Kind site(Kind kind)
{
    kind.kenField = 1;
    return kind;
}
constexpr Kind Farmers{.judged = true, .farmers = true, .lineByLine = true, .wholeFields = 11};

const KnownFile knownFiles[] = {
    {"set", "info.ini", person(values(HoldsLines, 2))},
    {"set", "KiokuNendo.ini", person(values(HoldsLines, 1))},
    {"set", "DoctorName.ini", values(HoldsLines, 2)},
    {"set", "DocAd.ini", HoldsLines},
    {"set", "DocBunrui.ini", EndsLines},
    {"set", "PrintSet.ini", values(HoldsLines, 3)},
    {"set", "InpSpt.ini", values(HoldsLines, 2)},
    {"set", "Kariban.ini", HoldsLines},
    {"set", "NameCode.ini", Farmers},
    {"set", "TikuName.ini", {.judged = true, .districts = true}},
    {"set", "Gensyo.ini", ListLines},
    {"set", "Rinkoku.ini", ListLines},
    {"set", "Genin.ini", ListLines},
    {"set", "DellInfo.ini", fields(EndsLines, 2)},
    {"set", "SiteProfile.ini", site(person(fields(EndsLines, 2)))},
    {"set", "ManryoDay.ini", person(fields(EndsLines, 3))},
    {"set", "IninjyoPrintSet.ini", HoldsLines},
    {"set", "KakekinManryo.ini", HoldsLines},
    {"set", "KiokuDate.ini", HoldsLines},
    {"set", "LineWidth.ini", HoldsLines},
    {"set", "OCRWidth.ini", HoldsLines},
    {"set", "Sekisetu.ini", HoldsLines},
    {"set", "ToridasiData.ini", HoldsLines},
    {"set", "BunbenKioku.ini", fields(EndsLines, 4, '\'')},
    {"set", "Keiro.ini", ListLines},
    {"set", "Tokutyo.ini", ListLines},
    {"set", "Taku.ini", ListLines},
    {"set", "NoPoint.ini", ListLines},
    {"set", "Kaihatu.ini", fields(ListLines, 13, '\'')},
    {"Code", "YakkaCode.ini", fields(PricedLines, 8, '\''), true},
    {"Code", "SinryoCode1.ini", fields(HoldsLines, 4), true},
    {"Code", "SinryoCode2.ini", fields(HoldsLines, 4), true},
    {"Code", "SinryoCode3.ini", fields(HoldsLines, 4), true},
    {"Code", "SinryoCode4.ini", fields(HoldsLines, 4), true},
    {"Code", "SinryoCode5.ini", fields(HoldsLines, 4), true},
    {"Code", "SinryoCode6.ini", fields(HoldsLines, 4), true},
    {"Code", "SinryoCode7.ini", fields(HoldsLines, 4), true},
    {"Code", "SinryoCode8.ini", fields(HoldsLines, 4), true},
    {"Code", "SinryoCode9.ini", fields(HoldsLines, 4), true},
    {"Code", "LenCode.ini", fields(PricedLines, 5, '\''), true},
    {"Code", "YakkaCode_Miyazaki.ini", EndsLines, true, true},
    {"Code", "SinryoCode_Miyazaki.ini", EndsLines, true, true},
    {"Code", "BigCode.ini", person(fields(HoldsLines, 2)), false, false, false},
    {"Code", "MidleCode.ini", person(fields(HoldsLines, 3)), false, false, false},
    {"Code", "NameCode.ini", person(fields(HoldsLines, 4)), false, false, false},
};

const KnownFile* knownFile(const QString& folder, const QString& name)
{
    for (const KnownFile& known : knownFiles)
        if (folder.compare(QLatin1String(known.folder), Qt::CaseInsensitive) == 0
            && name.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
            return &known;
    return nullptr;
}

// Whether bytes hold a line with something in it.
bool holdsALine(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\x1a')
            return true;
    return false;
}

// The bytes without the end-of-file bytes (0x1A) an editor elsewhere may have put after the
// last line.
QByteArrayView withoutEndMarks(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    while (!view.isEmpty() && view.back() == '\x1a')
        view.chop(1);
    return view;
}

QByteArray fileBytes(const QString& localPath, bool* exists)
{
    QByteArray bytes;
    *exists = TextFile::readBytes(localPath, bytes) == TextFile::Status::Ok;
    return bytes;
}

// Whether a fee table holds a line with a name (a field before its first comma): the closing
// lines the register ends it with name nothing.
bool namesAFee(const QByteArray& bytes)
{
    for (const QByteArrayView line : TextFile::lineViews(bytes)) {
        const qsizetype comma = line.indexOf(',');
        if (!line.first(comma < 0 ? line.size() : comma).trimmed().isEmpty())
            return true;
    }
    return false;
}
} // namespace

QStringList SetteiDamage::judged()
{
    QStringList files;
    for (const KnownFile& known : knownFiles)
        files.append(QLatin1String(known.folder) + QLatin1Char('/') + QLatin1String(known.name));
    return files;
}

SetteiDamage::Kind SetteiDamage::kindOf(const QString& localPath)
{
    const QFileInfo info(localPath);
    const KnownFile* known = knownFile(info.absoluteDir().dirName(), info.fileName());
    return known ? known->kind : Kind();
}

SetteiDamage::Evidence SetteiDamage::Evidence::ofDataFolder()
{
    Evidence evidence;
    evidence.chartsExist = !SharedState::get().KarteFileList.isEmpty();
    bool exists = false;
    evidence.farmersExist = holdsALine(fileBytes(DataPath::file(QStringLiteral("set\\NameCode.ini")), &exists));
    for (int k = 1; k <= 9 && !evidence.feesExist; ++k)
        evidence.feesExist = namesAFee(fileBytes(CodeTableLoader::sinryoCodePath(k), &exists));
    return evidence;
}

bool SetteiDamage::heldLines(const Kind& kind, const Evidence& evidence)
{
    if (kind.writtenEmpty)
        return false;
    return kind.alwaysLines || (evidence.driveCopy && holdsALine(*evidence.driveCopy))
        || (kind.farmers && evidence.chartsExist) || (kind.districts && evidence.farmersExist)
        || (kind.priced && evidence.feesExist);
}

QString SetteiDamage::emptyReason(const Kind& kind, const Evidence& evidence)
{
    QString why;
    if (kind.alwaysLines)
        why = QStringLiteral("このファイルには、いつも行があります");
    else if (evidence.driveCopy && holdsALine(*evidence.driveCopy))
        why = QStringLiteral("ドライブにある同じ名前のファイルには行があります");
    else if (kind.farmers)
        why = QStringLiteral("この年度のカルテがあるのに、農家の行がありません");
    else if (kind.priced)
        why = QStringLiteral("診療費の表には行があるのに、この表には行がありません");
    else
        why = QStringLiteral("農家の登録に行があるのに、地区の行がありません");
    return QStringLiteral("0 バイトです（%1）").arg(why);
}

QString SetteiDamage::reason(const QString& localPath, const QByteArray& bytes, const Evidence& evidence)
{
    return judge(localPath, bytes, evidence).why;
}

SetteiDamage::Found SetteiDamage::judge(const QString& localPath, const QByteArray& bytes, const Evidence& evidence)
{
    const TextFile file = TextFile::fromBytes(localPath, bytes);
    Found found;
    if (!file.ok()) {
        if (file.utf8) {
            found.why = utf8Reason(file, bytes);
            found.utf8 = true;
            return found;
        }
        const QList<QByteArrayView> lines = TextFile::lineViews(bytes);
        const qsizetype lineStart = lines.at(file.errorLine).data() - bytes.constData();
        found.why = QStringLiteral("%1 行目の %2 バイト目に読み取れない文字があります")
                        .arg(file.errorLine + 1)
                        .arg(file.errorOffset - lineStart + 1);
        found.moji = true;
        return found;
    }
    if (!file.unreadLines.isEmpty()) {
        found.why = unreadReason(file, bytes);
        found.moji = true;
        return found;
    }
    const Kind kind = kindOf(localPath);
    if (found.why = holeReason(bytes); !found.why.isEmpty())
        return found;
    if (!file.utf8Lines.isEmpty()) {
        found.why = utf8Reason(file, bytes);
        found.utf8 = true;
        return found;
    }
    if (bytes.isEmpty()) {
        found.why = heldLines(kind, evidence) ? emptyReason(kind, evidence) : QString();
        return found;
    }
    if (found.why = cutReason(kind, file, withoutEndMarks(bytes), evidence); !found.why.isEmpty())
        return found;
    found.why = valueReason(localPath, file);
    found.moji = !found.why.isEmpty();
    return found;
}

// Zero bytes inside a text file: what a power cut leaves where the file had grown before its bytes
// were written (the chart readers take the same hole for damage).
QString SetteiDamage::holeReason(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    if (zero < 0)
        return QString();
    const QList<QByteArrayView> lines = TextFile::lineViews(bytes);
    qsizetype line = 0;
    while (line + 1 < lines.size() && lines.at(line + 1).data() - bytes.constData() <= zero)
        ++line;
    return QStringLiteral("%1 行目の %2 バイト目から 0 のバイトが続いています（書き込みの途中で止まったあとです）")
        .arg(line + 1)
        .arg(zero - (lines.at(line).data() - bytes.constData()) + 1);
}

// A last line that stops before its line end, or whose line end stops after its CR, is whole when
// it holds the fields its reader takes, whoever wrote the file; the drive's copy tells a cut
// inside a line that still holds them (its line at that place goes on).
QString SetteiDamage::cutReason(const Kind& kind, const TextFile& file, QByteArrayView content,
                                const Evidence& evidence)
{
    if (content.isEmpty() || !kind.judged || content.back() == '\n')
        return QString();
    const bool loneCr = content.back() == '\r';
    if (loneCr) {
        const qsizetype firstBreak = content.indexOf('\r');
        if (firstBreak + 1 < content.size() && content.at(firstBreak + 1) != '\n')
            return QString();  // a file of CR line ends
    }
    const QByteArrayView body = loneCr ? content.chopped(1) : content;
    const qsizetype start = std::max(body.lastIndexOf('\n'), body.lastIndexOf('\r')) + 1;
    const QByteArrayView last = body.sliced(start);
    const qsizetype lastLine = TextFile::lineViews(body.toByteArray()).size();
    if (evidence.driveCopy) {
        const QList<QByteArrayView> there = TextFile::lineViews(*evidence.driveCopy);
        if (lastLine <= there.size() && there.at(lastLine - 1).size() > last.size()
            && there.at(lastLine - 1).startsWith(last))
            return QStringLiteral("最後の行（%1 行目）が途中で切れています（ドライブにある同じ名前のファイルでは、この行に続きがあります）")
                .arg(lastLine);
    }
    if (holdsItsFields(kind, file, last))
        return QString();
    return loneCr ? QStringLiteral("最後の行（%1 行目）が途中で切れています（行の終わりの CR の後に LF がありません）").arg(lastLine)
                  : QStringLiteral("最後の行（%1 行目）が途中で切れています（行の終わりがありません）").arg(lastLine);
}

// Whether the last line holds what its reader takes of it: the fields of a line, or the values of
// a file read by values. A person's file does not end inside a value (a date cut after its ".",
// a column after its "=" or ":"), and a site row names a prefecture.
bool SetteiDamage::holdsItsFields(const Kind& kind, const TextFile& file, QByteArrayView last)
{
    if (kind.values)
        return ValueReader::values(file.texts()).size() >= kind.wholeFields;
    if (kind.person && last.startsWith('#'))
        return true;
    if (last.count(kind.separator) + 1 < kind.wholeFields)
        return false;
    static const QByteArrayView insideValue(".:=-/");
    if (kind.person && !last.isEmpty() && insideValue.contains(last.back()))
        return false;
    const QString lastText = file.lines.isEmpty() ? QString() : file.lines.last().text;
    return kind.kenField < 0 || KenInfo::isTodofuken(lastText.section(QLatin1Char(','), kind.kenField, kind.kenField).trimmed());
}

namespace {
bool hankakuKana(QChar c)
{
    return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F;
}

// Whether half-width katakana could be a name as a person types it: no half-width punctuation
// (｡｢｣､･) inside it, no voicing mark after a kana that takes none, no long mark or small kana at a
// word's start, and no full-width character joined to it. What a file saved as EUC-JP reads as in
// the code page breaks these at once (「ｺｴﾆ｣ ﾀｿ」).
bool readsAsKana(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const char16_t before = i > 0 ? text.at(i - 1).unicode() : u' ';
        const char16_t after = i + 1 < text.size() ? text.at(i + 1).unicode() : u' ';
        if (!hankakuKana(QChar(c)))
            continue;
        const bool wordStart = before == u' ' || before == u'\u3000';
        if (c <= 0xFF65)
            return false;
        if ((before >= 0x3000 && !hankakuKana(QChar(before))) || (after >= 0x3000 && !hankakuKana(QChar(after))))
            return false;
        const bool voiced = before == 0xFF73 || (before >= 0xFF76 && before <= 0xFF84) || (before >= 0xFF8A && before <= 0xFF8E);
        if ((c == 0xFF9E && !voiced) || (c == 0xFF9F && !(before >= 0xFF8A && before <= 0xFF8E)))
            return false;
        if (wordStart && (c == 0xFF70 || (c >= 0xFF67 && c <= 0xFF6F)))
            return false;
    }
    return true;
}

// What the bytes of a text read as in EUC-JP, for the message: the text a person saved, when the
// code page's reading is not it.
QString eucJpReading(const QString& text)
{
    const std::optional<QByteArray> bytes = Cp932::encode(text);
    const std::optional<QString> euc = bytes ? SetteiGyo::eucJp(*bytes) : std::nullopt;
    if (!euc || !SetteiGyo::beyondKanaPairs(*euc))
        return QString();
    return QStringLiteral("。EUC-JP で保存されているようです（EUC-JP として読むと「%1」）").arg(*euc);
}
} // namespace

// The values a file's reader takes that are no text of theirs: the prefecture of info.ini that
// names no prefecture, the veterinarian's name of DoctorName.ini that is half-width garbage.
QString SetteiDamage::valueReason(const QString& localPath, const TextFile& file)
{
    const QFileInfo info(localPath);
    if (info.absoluteDir().dirName().compare(QLatin1String("set"), Qt::CaseInsensitive) != 0)
        return QString();
    const QString first = ValueReader::at(ValueReader::values(file.texts()), 0);
    if (info.fileName().compare(QLatin1String("info.ini"), Qt::CaseInsensitive) == 0) {
        if (KenInfo::isTodofuken(first))
            return QString();
        return QStringLiteral("1 行目の県名「%1」は都道府県の名前ではありません%2").arg(first, eucJpReading(first));
    }
    if (info.fileName().compare(QLatin1String("DoctorName.ini"), Qt::CaseInsensitive) == 0) {
        const QString euc = eucJpReading(first);
        if (readsAsKana(first) || euc.isEmpty())
            return QString();
        return QStringLiteral("1 行目の獣医師名「%1」は文字化けしています%2").arg(first, euc);
    }
    return QString();
}

QString SetteiDamage::unreadReason(const TextFile& file, const QByteArray& bytes)
{
    const QList<QByteArrayView> lines = TextFile::lineViews(bytes);
    const int first = file.unreadLines.first();
    QString where = QStringLiteral("%1 行目").arg(first + 1);
    if (file.unreadLines.size() > 1)
        where += QStringLiteral("（ほか %1 行）").arg(file.unreadLines.size() - 1);
    const SetteiGyo line = SetteiGyo::read(lines.at(first), first == 0 && bytes.startsWith("\xEF\xBB\xBF"));
    const QString what = line.badChar.isEmpty()
        ? QStringLiteral("%1 バイト目に読み取れない文字があります").arg(line.badByte + 1)
        : QStringLiteral("UTF-8 で保存されていて、「%1」は Shift_JIS（CP932）にない文字です").arg(line.badChar);
    return QStringLiteral("%1の %2。その行は使わずに、ほかの行を使っています").arg(where, what);
}

QString SetteiDamage::utf8Reason(const TextFile& file, const QByteArray& bytes)
{
    const QString savedAs = QStringLiteral("UTF-8 で保存されています。このプログラムは Shift_JIS（CP932）で読み書きします");
    if (file.ok()) {
        // The lines beyond ASCII that read in the code page tell a file only partly saved as UTF-8.
        const QList<QByteArrayView> lines = TextFile::lineViews(bytes);
        bool whole = true;
        for (qsizetype i = 0; i < lines.size() && whole; ++i)
            whole = file.utf8Lines.contains(int(i))
                 || std::all_of(lines.at(i).begin(), lines.at(i).end(), [](char c) { return uchar(c) < 0x80; });
        if (whole)
            return savedAs + QStringLiteral("。UTF-8 として読みました");
        QString where = QStringLiteral("%1 行目").arg(file.utf8Lines.first() + 1);
        if (file.utf8Lines.size() > 1)
            where += QStringLiteral("（ほか %1 行）").arg(file.utf8Lines.size() - 1);
        return where + QStringLiteral("は ") + savedAs + QStringLiteral("。その行は UTF-8 として読みました");
    }
    QString line = QString::fromUtf8(TextFile::lineViews(bytes).at(file.errorLine));
    if (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    qsizetype bad = 0;
    Cp932::encode(line, &bad);
    return savedAs + QStringLiteral("。%1 行目の「%2」は Shift_JIS（CP932）にない文字のため、読んでいません")
                         .arg(file.errorLine + 1)
                         .arg(Cp932::characterAt(line, bad));
}

QString SetteiDamage::of(const QString& localPath, const QByteArray& bytes, const Evidence& evidence)
{
    const Found found = judge(localPath, bytes, evidence);
    if (found.why.isEmpty())
        return QString();
    const TextFile file = TextFile::fromBytes(localPath, bytes);
    if (!file.ok() && !file.utf8)
        return file.errorText;
    const QString what = found.utf8 ? QStringLiteral("文字コードが違います")
                         : found.moji ? QStringLiteral("読めない文字や値があります")
                                      : QStringLiteral("ファイルが壊れています");
    return QStringLiteral("%1: %2（%3）").arg(what, DataPath::named(localPath), found.why);
}

QList<SetteiDamage::Found> SetteiDamage::atStart(Ken ken)
{
    QList<Found> damaged;
    std::optional<Evidence> evidence;
    const QDir root(DataPath::root());
    for (const KnownFile& known : knownFiles) {
        if (known.miyazaki && !CodeTableLoader::isMiyazaki(ken))
            continue;
        const QString path = DataPath::file(QLatin1String(known.folder) + QLatin1Char('\\') + QLatin1String(known.name));
        bool exists = false;
        const QByteArray bytes = fileBytes(path, &exists);
        if (!exists)
            continue;
        // The code tables' own message names a code table that does not decode.
        if (known.loaded && !TextFile::fromBytes(path, bytes).ok())
            continue;
        if (!evidence && bytes.isEmpty())
            evidence = Evidence::ofDataFolder();
        Found found = judge(path, bytes, evidence.value_or(Evidence()));
        if (found.why.isEmpty())
            continue;
        found.file = root.relativeFilePath(path);
        damaged.append(found);
    }
    return damaged;
}

QString SetteiDamage::driveRoad(const QString& what, const QString& folder)
{
    return QStringLiteral("%1は、カルテのバックアップでドライブの BackUp フォルダに入っています。"
                          "取り戻すには、このプログラムを終了してから、ドライブの BackUp フォルダにある同じ名前のファイル"
                          "（前のバックアップのときの内容）を、データフォルダの %2 フォルダにコピーしてください。"
                          "それより前の内容は、ドライブの BackUp.nolvari-previous フォルダの中の、日付と時刻の名前の"
                          "フォルダに残っていることがあります。")
        .arg(what, folder);
}

QString SetteiDamage::stopRoad()
{
    return QStringLiteral("UTF-8 で保存したファイルは、メモ帳などで文字コードを ANSI（Shift_JIS）にして保存し直してください。")
           + driveRoad(QStringLiteral("set フォルダのファイルと Code フォルダの薬価・診療費の表"), QStringLiteral("set（または Code）"));
}

namespace {
bool farmerRegister(const SetteiDamage::Found& found)
{
    return found.file.compare(QLatin1String("set/NameCode.ini"), Qt::CaseInsensitive) == 0;
}
} // namespace

QString SetteiDamage::startMessage(const QList<Found>& damaged)
{
    QStringList cut, utf8, moji;
    bool farmersUtf8 = false;
    for (const Found& found : damaged) {
        (found.utf8 ? utf8 : found.moji ? moji : cut).append(found.text());
        farmersUtf8 = farmersUtf8 || (found.utf8 && farmerRegister(found));
    }
    QStringList parts;
    if (!cut.isEmpty())
        parts.append(QStringLiteral("次のファイルが壊れています（停電などで、途中で切れたか空になったと思われます）。"
                                    "このまま、読めるところだけを使って続けます。\n")
                     + cut.join(QLatin1Char('\n')) + cutRoads(damaged));
    if (!utf8.isEmpty())
        parts.append(QStringLiteral("次のファイルは UTF-8 で保存されています。\n") + utf8.join(QLatin1Char('\n'))
                     + QStringLiteral("\n\n直すには、このプログラムを終了してから、メモ帳などでそのファイルを開き、文字コードを"
                                      "ANSI（Shift_JIS）にして保存し直してください（書き直した内容はそのまま残ります。"
                                      "Shift_JIS にない文字は、ほかの文字に直します）。")
                     + (farmersUtf8 ? QStringLiteral("農家の登録（set/NameCode.ini）の UTF-8 の行は、畜主登録でその行の農家を選んで"
                                                     "「登録」を押しても、Shift_JIS で書き直します。")
                                    : QString())
                     + QStringLiteral("書き直していないファイルなら、")
                     + driveRoad(QStringLiteral("set フォルダのファイルと Code フォルダの薬価・診療費の表"),
                                 QStringLiteral("set（または Code）")));
    if (!moji.isEmpty())
        parts.append(QStringLiteral("次のファイルには、読めない文字や、ありえない値があります（Shift_JIS（CP932）でない文字コードで"
                                    "保存されたか、書き換わったと思われます）。読めない行は使わずに続けます。\n")
                     + moji.join(QLatin1Char('\n')) + mojiRoads(damaged));
    return parts.join(QStringLiteral("\n\n"));
}

// The roads for lines and values that do not read: the edit mended where it was made, the farmer
// register's line registered again, or the drive's copy for a file no one edited.
QString SetteiDamage::mojiRoads(const QList<Found>& damaged)
{
    const bool farmers = std::any_of(damaged.begin(), damaged.end(),
                                     [](const Found& found) { return found.moji && farmerRegister(found); });
    return QStringLiteral("\n\n直すには、このプログラムを終了してから、そのファイルを書き直したエディターで開き、その行を直して、"
                          "文字コードを Shift_JIS（CP932。メモ帳では ANSI）にして保存し直してください（ほかの行はそのまま"
                          "残ります）。")
           + (farmers ? QStringLiteral("農家の登録（set/NameCode.ini）の読めない行は、その農家を畜主登録で登録し直しても"
                                       "かまいません（読めない行はそのまま残ります）。")
                      : QString())
           + QStringLiteral("書き直していないファイルなら、")
           + driveRoad(QStringLiteral("set フォルダのファイルと Code フォルダの薬価・診療費の表"), QStringLiteral("set（または Code）"));
}

// Which of the roads back the damaged files need: the drive's copy of the settings, the drive's
// copy of the code tables, or the installation's copy of the disease lists. A person's own
// edit of a file the program never writes is mended in that file.
QString SetteiDamage::cutRoads(const QList<Found>& damaged)
{
    bool setFile = false, codeTable = false, diseaseList = false, personFile = false;
    for (const Found& found : damaged) {
        if (found.utf8 || found.moji)
            continue;
        const QString folder = found.file.section(QLatin1Char('/'), 0, 0);
        const KnownFile* known = knownFile(folder, found.file.section(QLatin1Char('/'), 1));
        const bool code = folder.compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0;
        setFile = setFile || !code;
        codeTable = codeTable || (code && (!known || known->backedUp));
        diseaseList = diseaseList || (code && known && !known->backedUp);
        personFile = personFile || (known && known->kind.person && found.why.startsWith(QStringLiteral("最後の行")));
    }
    QString text;
    if (setFile)
        text += QStringLiteral("\n\n") + driveRoad(QStringLiteral("set フォルダのファイル"), QStringLiteral("set"));
    if (codeTable)
        text += QStringLiteral("\n\n") + driveRoad(QStringLiteral("Code フォルダの薬価・診療費の表"), QStringLiteral("Code"))
                + QStringLiteral("ドライブにないときは、「薬価・診療費」の画面で入れ直してください。");
    if (diseaseList)
        text += QStringLiteral("\n\nCode フォルダの病名の表（BigCode.ini、MidleCode.ini、NameCode.ini）はバックアップに"
                               "入りません。このプログラムを入れたときの同じ名前のファイルを、データフォルダの Code フォルダに"
                               "コピーしてください。");
    if (personFile)
        text += QStringLiteral("\n\nこのプログラムが書かないファイル（info.ini、KiokuNendo.ini、SiteProfile.ini、ManryoDay.ini、病名の表）を"
                               "書き直したときは、"
                               "前の内容をコピーすると書き直した内容が消えます。そのファイルの最後の行に、足りない項目を"
                               "書き足してください。");
    return text;
}
