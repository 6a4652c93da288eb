#include "core/common/SetteiDamage.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {
// The files whose readers expect more of them than text, by their folder and name (letter case
// ignored). The registers and settings the master register writes end every line with its line
// end, and those of them that hold one value are never written empty; the certificate grouping
// (茨城県) holds one value where it is written at all, and its reader takes an empty one as none;
// the code tables and the list of dead or shipped animals end every line with its line end. The
// prefecture and the data year (which always hold a line), the site rows, the farmers' end of
// cover and the disease lists are written by a person or come with the installation: their last
// line may end without a line end, and is whole when it holds the fields its reader needs. The
// code-table register ends every fee table with its closing lines, and the disease lists come
// with the installation, so neither is ever empty; the drug and distance tables held lines where
// the fee tables price anything. The files the windows keep are written with every line's end
// too: the one-value files (print offsets, widths, dates, the snow flag) and the hand-over to the
// chart editor always hold their lines; the candidate lists (the master register's three among
// them), the remembered texts and the power-of-attorney list are written empty when they hold no
// entry, so 0 bytes there is a list emptied; the remembered calving dates only ever gain lines,
// though the installation may bring them empty.
struct KnownFile
{
    const char* folder;
    const char* name;
    SetteiDamage::Kind kind;
    bool loaded = false;     // a code table, whose load names bytes that do not decode itself
    bool miyazaki = false;   // read in a 宮崎県 installation only
    bool backedUp = true;    // the backup keeps a copy on the drive
};

constexpr SetteiDamage::Kind HoldsLines{true, true};
constexpr SetteiDamage::Kind EndsLines{false, true};
constexpr SetteiDamage::Kind PricedLines{false, true, false, false, true};
constexpr SetteiDamage::Kind ListLines{false, true, false, false, false, true};
// A file a person writes, whose whole line holds that many fields.
constexpr SetteiDamage::Kind personLines(bool alwaysLines, int fields)
{
    return {alwaysLines, true, false, false, false, false, fields};
}

const KnownFile knownFiles[] = {
    {"set", "info.ini", personLines(true, 2)},
    {"set", "KiokuNendo.ini", personLines(true, 1)},
    {"set", "DoctorName.ini", HoldsLines},
    {"set", "DocAd.ini", HoldsLines},
    {"set", "DocBunrui.ini", EndsLines},
    {"set", "PrintSet.ini", HoldsLines},
    {"set", "InpSpt.ini", HoldsLines},
    {"set", "Kariban.ini", HoldsLines},
    {"set", "NameCode.ini", {false, true, true, false}},
    {"set", "TikuName.ini", {false, true, false, true}},
    {"set", "Gensyo.ini", ListLines},
    {"set", "Rinkoku.ini", ListLines},
    {"set", "Genin.ini", ListLines},
    {"set", "DellInfo.ini", EndsLines},
    {"set", "SiteProfile.ini", personLines(false, 2)},
    {"set", "ManryoDay.ini", personLines(false, 3)},
    {"set", "IninjyoPrintSet.ini", HoldsLines},
    {"set", "KakekinManryo.ini", HoldsLines},
    {"set", "KiokuDate.ini", HoldsLines},
    {"set", "LineWidth.ini", HoldsLines},
    {"set", "OCRWidth.ini", HoldsLines},
    {"set", "Sekisetu.ini", HoldsLines},
    {"set", "ToridasiData.ini", HoldsLines},
    {"set", "BunbenKioku.ini", EndsLines},
    {"set", "Keiro.ini", ListLines},
    {"set", "Tokutyo.ini", ListLines},
    {"set", "Taku.ini", ListLines},
    {"set", "NoPoint.ini", ListLines},
    {"set", "Kaihatu.ini", ListLines},
    {"Code", "YakkaCode.ini", PricedLines, true},
    {"Code", "SinryoCode1.ini", HoldsLines, true},
    {"Code", "SinryoCode2.ini", HoldsLines, true},
    {"Code", "SinryoCode3.ini", HoldsLines, true},
    {"Code", "SinryoCode4.ini", HoldsLines, true},
    {"Code", "SinryoCode5.ini", HoldsLines, true},
    {"Code", "SinryoCode6.ini", HoldsLines, true},
    {"Code", "SinryoCode7.ini", HoldsLines, true},
    {"Code", "SinryoCode8.ini", HoldsLines, true},
    {"Code", "SinryoCode9.ini", HoldsLines, true},
    {"Code", "LenCode.ini", PricedLines, true},
    {"Code", "YakkaCode_Miyazaki.ini", EndsLines, true, true},
    {"Code", "SinryoCode_Miyazaki.ini", EndsLines, true, true},
    {"Code", "BigCode.ini", personLines(true, 2), false, false, false},
    {"Code", "MidleCode.ini", personLines(true, 3), false, false, false},
    {"Code", "NameCode.ini", personLines(true, 4), false, false, false},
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
    const TextFile file = TextFile::fromBytes(localPath, bytes);
    if (file.utf8)
        return utf8Reason(file, bytes);
    if (!file.ok()) {
        const QList<QByteArrayView> lines = TextFile::lineViews(bytes);
        const qsizetype lineStart = lines.at(file.errorLine).data() - bytes.constData();
        return QStringLiteral("%1 行目の %2 バイト目に読み取れない文字があります")
            .arg(file.errorLine + 1)
            .arg(file.errorOffset - lineStart + 1);
    }
    const Kind kind = kindOf(localPath);
    if (bytes.isEmpty())
        return heldLines(kind, evidence) ? emptyReason(kind, evidence) : QString();
    return cutReason(kind, withoutEndMarks(bytes));
}

// A last line cut between the CR and the LF of its line end (a file of CR LF lines, or of one
// line), or one without its line end where the program writes every line with one or where it
// lacks a field its reader needs.
QString SetteiDamage::cutReason(const Kind& kind, QByteArrayView content)
{
    if (content.isEmpty() || !(kind.alwaysLines || kind.lineEnds))
        return QString();
    const qsizetype lastLine = TextFile::lineViews(content.toByteArray()).size();
    if (content.back() == '\r') {
        const qsizetype firstBreak = content.indexOf('\r');
        const bool crLines = firstBreak + 1 < content.size() && content.at(firstBreak + 1) != '\n';
        return crLines ? QString()
                       : QStringLiteral("最後の行（%1 行目）が途中で切れています（行の終わりの CR の後に LF がありません）")
                             .arg(lastLine);
    }
    if (content.back() == '\n' || !kind.lineEnds)
        return QString();
    const qsizetype start = std::max(content.lastIndexOf('\n'), content.lastIndexOf('\r')) + 1;
    const QByteArrayView last = content.sliced(start);
    if (kind.wholeFields > 0 && (last.startsWith('#') || last.count(',') + 1 >= kind.wholeFields))
        return QString();
    return QStringLiteral("最後の行（%1 行目）が途中で切れています（行の終わりがありません）").arg(lastLine);
}

QString SetteiDamage::utf8Reason(const TextFile& file, const QByteArray& bytes)
{
    const QString savedAs = QStringLiteral("UTF-8 で保存されています。このプログラムは Shift_JIS（CP932）で読み書きします");
    if (file.ok())
        return savedAs + QStringLiteral("。UTF-8 として読みました");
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
    const TextFile file = TextFile::fromBytes(localPath, bytes);
    if (file.utf8)
        return QStringLiteral("文字コードが違います: %1（%2）").arg(DataPath::named(localPath), utf8Reason(file, bytes));
    if (!file.ok())
        return file.errorText;
    const QString why = reason(localPath, bytes, evidence);
    return why.isEmpty() ? QString() : QStringLiteral("ファイルが壊れています: %1（%2）").arg(DataPath::named(localPath), why);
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
        const TextFile file = TextFile::fromBytes(path, bytes);
        if (known.loaded && !file.ok())
            continue;
        if (!evidence && bytes.isEmpty())
            evidence = Evidence::ofDataFolder();
        const QString why = reason(path, bytes, evidence.value_or(Evidence()));
        if (!why.isEmpty())
            damaged.append({root.relativeFilePath(path), why, file.utf8});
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

QString SetteiDamage::startMessage(const QList<Found>& damaged)
{
    QStringList cut, utf8;
    for (const Found& found : damaged)
        (found.utf8 ? utf8 : cut).append(found.text());
    QStringList parts;
    if (!cut.isEmpty())
        parts.append(QStringLiteral("次のファイルが壊れています（停電などで、途中で切れたか空になったと思われます）。"
                                    "このまま、読めるところだけを使って続けます。\n")
                     + cut.join(QLatin1Char('\n')) + cutRoads(damaged));
    if (!utf8.isEmpty())
        parts.append(QStringLiteral("次のファイルは UTF-8 で保存されています。\n") + utf8.join(QLatin1Char('\n'))
                     + QStringLiteral("\n\n直すには、このプログラムを終了してから、メモ帳などでそのファイルを開き、文字コードを"
                                      "ANSI（Shift_JIS）にして保存し直してください（書き直した内容はそのまま残ります。"
                                      "Shift_JIS にない文字は、ほかの文字に直します）。書き直していないファイルなら、")
                     + driveRoad(QStringLiteral("set フォルダのファイルと Code フォルダの薬価・診療費の表"),
                                 QStringLiteral("set（または Code）")));
    return parts.join(QStringLiteral("\n\n"));
}

// Which of the roads back the damaged files need: the drive's copy of the settings, the drive's
// copy of the code tables, or the installation's copy of the disease lists. A person's own
// edit of a file the program never writes is mended in that file.
QString SetteiDamage::cutRoads(const QList<Found>& damaged)
{
    bool setFile = false, codeTable = false, diseaseList = false, personFile = false;
    for (const Found& found : damaged) {
        if (found.utf8)
            continue;
        const QString folder = found.file.section(QLatin1Char('/'), 0, 0);
        const KnownFile* known = knownFile(folder, found.file.section(QLatin1Char('/'), 1));
        const bool code = folder.compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0;
        setFile = setFile || !code;
        codeTable = codeTable || (code && (!known || known->backedUp));
        diseaseList = diseaseList || (code && known && !known->backedUp);
        personFile = personFile || (known && known->kind.wholeFields > 0 && found.why.startsWith(QStringLiteral("最後の行")));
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
