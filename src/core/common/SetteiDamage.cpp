#include "core/common/SetteiDamage.h"

#include "core/common/CodeTableLoader.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {
// The files whose readers expect more of them than text, by their folder and name (letter case
// ignored). The registers and settings the master register writes end every line with its line
// end, and those of them that hold one value are never written empty; the prefecture and the
// year always hold a line (a person writes them); the code tables and the list of dead or
// shipped animals end every line with its line end.
struct KnownFile
{
    const char* folder;
    const char* name;
    SetteiDamage::Kind kind;
};

const KnownFile knownFiles[] = {
    {"set", "info.ini", {true, false}},
    {"set", "KiokuNendo.ini", {true, false}},
    {"set", "DoctorName.ini", {true, true}},
    {"set", "DocAd.ini", {true, true}},
    {"set", "DocBunrui.ini", {true, true}},
    {"set", "PrintSet.ini", {true, true}},
    {"set", "InpSpt.ini", {true, true}},
    {"set", "Kariban.ini", {true, true}},
    {"set", "NameCode.ini", {false, true, true, false}},
    {"set", "TikuName.ini", {false, true, false, true}},
    {"set", "Gensyo.ini", {false, true}},
    {"set", "Rinkoku.ini", {false, true}},
    {"set", "Genin.ini", {false, true}},
    {"set", "DellInfo.ini", {false, true}},
    {"Code", "YakkaCode.ini", {false, true}},
    {"Code", "SinryoCode1.ini", {false, true}},
    {"Code", "SinryoCode2.ini", {false, true}},
    {"Code", "SinryoCode3.ini", {false, true}},
    {"Code", "SinryoCode4.ini", {false, true}},
    {"Code", "SinryoCode5.ini", {false, true}},
    {"Code", "SinryoCode6.ini", {false, true}},
    {"Code", "SinryoCode7.ini", {false, true}},
    {"Code", "SinryoCode8.ini", {false, true}},
    {"Code", "SinryoCode9.ini", {false, true}},
    {"Code", "LenCode.ini", {false, true}},
    {"Code", "YakkaCode_Miyazaki.ini", {false, true}},
    {"Code", "SinryoCode_Miyazaki.ini", {false, true}},
};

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
} // namespace

SetteiDamage::Kind SetteiDamage::kindOf(const QString& localPath)
{
    const QFileInfo info(localPath);
    const QString folder = info.absoluteDir().dirName();
    const QString name = info.fileName();
    for (const KnownFile& known : knownFiles)
        if (folder.compare(QLatin1String(known.folder), Qt::CaseInsensitive) == 0
            && name.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
            return known.kind;
    return {};
}

SetteiDamage::Evidence SetteiDamage::Evidence::ofDataFolder()
{
    Evidence evidence;
    evidence.chartsExist = !SharedState::get().KarteFileList.isEmpty();
    bool exists = false;
    evidence.farmersExist = holdsALine(fileBytes(DataPath::file(QStringLiteral("set\\NameCode.ini")), &exists));
    return evidence;
}

bool SetteiDamage::heldLines(const Kind& kind, const Evidence& evidence)
{
    return kind.alwaysLines || (evidence.driveCopy && holdsALine(*evidence.driveCopy))
        || (kind.farmers && evidence.chartsExist) || (kind.districts && evidence.farmersExist);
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
    else
        why = QStringLiteral("農家の登録に行があるのに、地区の行がありません");
    return QStringLiteral("0 バイトです（%1）").arg(why);
}

QString SetteiDamage::reason(const QString& localPath, const QByteArray& bytes, const Evidence& evidence)
{
    const TextFile file = TextFile::fromBytes(localPath, bytes);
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
    const QByteArrayView content = withoutEndMarks(bytes);
    if (kind.lineEnds && !content.isEmpty() && content.back() != '\n' && content.back() != '\r')
        return QStringLiteral("最後の行（%1 行目）が途中で切れています（行の終わりがありません）")
            .arg(TextFile::lineViews(content.toByteArray()).size());
    return QString();
}

QString SetteiDamage::of(const QString& localPath, const QByteArray& bytes, const Evidence& evidence)
{
    const TextFile file = TextFile::fromBytes(localPath, bytes);
    if (!file.ok())
        return file.errorText;
    const QString why = reason(localPath, bytes, evidence);
    return why.isEmpty() ? QString() : QStringLiteral("ファイルが壊れています: %1（%2）").arg(localPath, why);
}

QStringList SetteiDamage::atStart(Ken ken)
{
    QStringList files;
    for (const KnownFile& known : knownFiles)
        if (QLatin1String(known.folder) == QLatin1String("set"))
            files.append(DataPath::file(QStringLiteral("set\\") + QLatin1String(known.name)));
    const int setFiles = int(files.size());
    files.append(CodeTableLoader::yakkaCodePath());
    for (int k = 1; k <= 9; ++k)
        files.append(CodeTableLoader::sinryoCodePath(k));
    files.append(CodeTableLoader::lenCodePath());
    if (CodeTableLoader::isMiyazaki(ken))
        files += {CodeTableLoader::yakkaMiyazakiPath(), CodeTableLoader::sinryoMiyazakiPath()};

    QStringList damaged;
    std::optional<Evidence> evidence;
    const QDir root(DataPath::root());
    for (int i = 0; i < files.size(); ++i) {
        bool exists = false;
        const QByteArray bytes = fileBytes(files.at(i), &exists);
        if (!exists)
            continue;
        // The code tables' own message names a code table that does not decode.
        if (i >= setFiles && !TextFile::fromBytes(files.at(i), bytes).ok())
            continue;
        if (!evidence && bytes.isEmpty())
            evidence = Evidence::ofDataFolder();
        const QString why = reason(files.at(i), bytes, evidence.value_or(Evidence()));
        if (!why.isEmpty())
            damaged.append(QStringLiteral("%1（%2）").arg(root.relativeFilePath(files.at(i)), why));
    }
    return damaged;
}

QString SetteiDamage::startMessage(const QStringList& damaged)
{
    if (damaged.isEmpty())
        return QString();
    QString text = QStringLiteral("次のファイルが壊れています（停電などで、途中で切れたか空になったと思われます）。"
                                  "このまま、読めるところだけを使って続けます。\n")
                   + damaged.join(QLatin1Char('\n'));
    const auto inFolder = [&](const char* folder) {
        for (const QString& file : damaged)
            if (file.section(QLatin1Char('/'), 0, 0).compare(QLatin1String(folder), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (inFolder("set"))
        text += QStringLiteral("\n\nset フォルダのファイルは、カルテのバックアップでドライブの BackUp フォルダに入っています。"
                               "取り戻すには、このプログラムを終了してから、ドライブの BackUp フォルダにある同じ名前のファイル"
                               "（前のバックアップのときの内容）を、データフォルダの set フォルダにコピーしてください。"
                               "それより前の内容は、ドライブの BackUp.nolvari-previous フォルダの中の、日付と時刻の名前の"
                               "フォルダに残っていることがあります。");
    if (inFolder("Code"))
        text += QStringLiteral("\n\nCode フォルダのファイルはバックアップに入りません。前に取っておいた同じ名前のファイルを"
                               "データフォルダの Code フォルダにコピーするか、「薬価・診療費」の画面で入れ直してください。");
    return text;
}
