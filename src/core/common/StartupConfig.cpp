/*
 * Fills SharedState at start-up from the settings files and from the date it is given. load runs
 * the steps in a fixed order, because later ones use what earlier ones stored: the prefecture and
 * site key select the site row, and the data year must be known before the chart list is
 * refreshed. It stops at the first file that fails, with the values set so far left in the state,
 * so a caller must not go on with that state after false.
 */
#include "core/common/StartupConfig.h"

#include "core/common/DataPath.h"
#include "core/common/IbarakiSite.h"
#include "core/common/Ken.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"

#include <QRegularExpression>

QString StartupConfig::infoFilePath()
{
    return DataPath::file(QStringLiteral("set\\info.ini"));
}

QString StartupConfig::kiokuNendoFilePath()
{
    return DataPath::file(QStringLiteral("set\\KiokuNendo.ini"));
}

QString StartupConfig::dellInfoFilePath()
{
    return DataPath::file(QStringLiteral("set\\DellInfo.ini"));
}

QString StartupConfig::doctorFilePath()
{
    return DataPath::file(QStringLiteral("set\\DoctorName.ini"));
}

bool StartupConfig::readLines(const QString& localPath, QStringList& lines, QString* errorText)
{
    const TextFile file = TextFile::read(localPath);
    // A missing file is a failure here, unlike in readDellInfo and checkSettingsFiles, and lines
    // is then left untouched.
    if (!file.ok()) {
        if (errorText)
            *errorText = file.errorText;
        return false;
    }
    lines = file.texts();
    return true;
}

bool StartupConfig::readInfoFile(const QString& localPath, QString& kenName, QString& siteKey,
                                 QString* errorText)
{
    QStringList lines;
    if (!readLines(localPath, lines, errorText))
        return false;
    const QStringList values = ValueReader::values(lines);
    kenName = ValueReader::at(values, 0);
    siteKey = ValueReader::at(values, 1);
    return true;
}

bool StartupConfig::readKiokuNendo(const QString& localPath, QString& karteNendo, QString* errorText)
{
    QStringList lines;
    if (!readLines(localPath, lines, errorText))
        return false;
    // The value is stored before it is checked, so after a refusal karteNendo holds the refused
    // text.
    karteNendo = ValueReader::at(ValueReader::values(lines), 0);
    if (karteNendo.isEmpty()) {
        if (errorText)
            *errorText = QStringLiteral("データ年度が書かれていません: %1").arg(localPath);
        return false;
    }
    // The year names the chart folder "H<year>": anything but digits could lead elsewhere.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(karteNendo).hasMatch()) {
        if (errorText)
            *errorText = QStringLiteral("データ年度は数字で書いてください: %1（%2）").arg(localPath, karteNendo);
        return false;
    }
    return true;
}

bool StartupConfig::readDellInfo(const QString& localPath, QStringList& list, QString* errorText)
{
    // An installation ships without the file until its first dead or shipped animal: no list.
    const TextFile file = TextFile::read(localPath);
    if (!file.ok() && !file.missing()) {
        if (errorText)
            *errorText = file.errorText;
        return false;
    }
    list = file.texts();
    // Added for a missing file too, whose list is then one empty element and not an empty list.
    list.append(QString());
    return true;
}

bool StartupConfig::checkSettingsFiles(QString* errorText)
{
    for (const QString& path : {doctorFilePath(), SharedUtil::manryoDayFilePath(), SharedUtil::codeHenkanFilePath()}) {
        // Read only to learn whether it can be read; the content is dropped, and a file that does
        // not exist passes.
        const TextFile file = TextFile::read(path);
        if (!file.ok() && !file.missing()) {
            if (errorText)
                *errorText = file.errorText;
            return false;
        }
    }
    return true;
}

QString StartupConfig::readDoctorName()
{
    // No error comes back from here, so load runs checkSettingsFiles first and an unreadable file
    // has already stopped the start.
    return ValueReader::at(ValueReader::readFile(doctorFilePath()), 0);
}

QString StartupConfig::todayDate(const QDate& today)
{
    // Only the year is padded: 5 March 2024 gives "2024/3/5".
    return QStringLiteral("%1/%2/%3").arg(today.year(), 4, 10, QLatin1Char('0'))
        .arg(today.month()).arg(today.day());
}

QString StartupConfig::reiwaNen(const QString& todayDate)
{
    // Reiwa 1 is 2019, so "2024/3/5" gives "6". Years before 2019 give zero or a negative number.
    return QString::number(todayDate.section(QLatin1Char('/'), 0, 0).toInt() - 2018);
}

ColorSetInfo StartupConfig::colorSet()
{
    ColorSetInfo colors;
    colors.BaseBackColor = QColor(248, 248, 227);
    colors.HoverColor = QColor(255, 0, 0);
    colors.GridColor = QColor(238, 255, 181);
    colors.DialogBackColor = QColor(221, 239, 221);
    return colors;
}

void StartupConfig::ListLoadProc(SharedState& state)
{
    state.PictPathTable.clear();
    // Both bounds are included, so an entry's index equals the number in its file name; the tables
    // are cleared first so that a second call does not shift this.
    for (int i = 0; i <= 50; ++i)
        state.PictPathTable.append(QStringLiteral("\\Nolvari\\pict\\pict_%1.bmp").arg(i));
    state.Pict2PathTable.clear();
    for (int i = 0; i <= 70; ++i)
        state.Pict2PathTable.append(QStringLiteral("\\Nolvari\\pict\\pict2_%1.bmp").arg(i));
}

bool StartupConfig::isFarmSite(Ken ken, const SiteProfile& site)
{
    return ken == Ken::Ibaraki && site.FarmType();
}

bool StartupConfig::load(SharedState& state, const QDate& today, QString* errorText)
{
    state.SeirekiFlag = 0;
    QString kenName;
    if (!readInfoFile(infoFilePath(), kenName, state.SiteKey, errorText))
        return false;
    state.setKen(kenName);
    state.MieHinsyuOpKioku = 0;

    // The rows must be loaded before the lookup below, and the settings files checked before
    // readDoctorName uses one of them.
    if (!SiteProfile::load(SiteProfile::filePath(), state.SiteRows, errorText)
        || !checkSettingsFiles(errorText))
        return false;
    const bool tottori = state.ken == Ken::Tottori;
    // Only 鳥取県 picks its row by the veterinarian's name; elsewhere the site key decides and the
    // name stays empty.
    state.Site = SiteProfile::lookup(state.SiteRows, state.ken, state.SiteKey,
                                     tottori ? readDoctorName() : QString());
    state.ManryoFlag = state.Site.ManryoSite() ? 1 : 0;

    if (!readKiokuNendo(kiokuNendoFilePath(), state.KarteNendo, errorText))
        return false;
    state.TakukaraOut.clear();
    state.TodayDate = todayDate(today);
    state.ReiwaNen = reiwaNen(state.TodayDate);
    state.ColorSet = colorSet();
    // Has to follow readKiokuNendo, since the chart folder is named by the data year.
    state.KarteFileList.refreshInBackground(state.karteFolder());

    const bool farm = isFarmSite(state.ken, state.Site);
    // The doctor option of the Ibaraki print dialog starts on the second veterinarian at the farm
    // group's sites, the ranch and SiteOkayamaFarm.
    const IbarakiSite::Kind kind = IbarakiSite(state.Site).kind;
    const bool optionSite = kind == IbarakiSite::Kind::Farm || kind == IbarakiSite::Kind::Ranch ||
                            kind == IbarakiSite::Kind::Okayama;
    // The kind is worked out from the site row alone, so the prefecture is tested here as well.
    // The conditional applies to the whole "or" expression, not just to its right side.
    state.IbaragiOption1Kioku = farm || (state.ken == Ken::Ibaraki && optionSite) ? 1 : 0;
    state.DellInfoList.clear();
    // Other sites never open this file and keep the list just cleared.
    if (farm && !readDellInfo(dellInfoFilePath(), state.DellInfoList, errorText))
        return false;

    state.TwipPerMm = twipPerMm;
    state.IbaragiFormOpen = 0;
    state.IbaragiDayCopyBuffer.clear();
    ListLoadProc(state);
    return true;
}
