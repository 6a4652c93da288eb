#include "BackUpSetup.h"

#include "KarteFixture.h"

#include "core/common/DataPath.h"
#include "core/common/RemovableDrives.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <cctype>

namespace {
// PartnerSide names the other side, so IBF1A with PartnerSide=B is itself side A.
const QStringList backUpSiteRows = {
    "佐藤,鳥取県,LatestOutcome",
    "IBF1A,茨城県,ShowExchange,FarmType,BranchName=県北支所,PartnerSide=B",
    "IBF1B,茨城県,ShowExchange,FarmType,BranchName=県北支所,PartnerSide=A",
    "OKAYAMA,茨城県,ShowExchange,FarmType",
    "OITAA,大分県",
};
} // namespace

BackUpInstallation::BackUpInstallation(const QString& info)
{
    rootPath = TestFixture::copySample(dir.path());
    TestFixture::writeCp932(file("set/info.ini"), {info});
    TestFixture::writeCp932(file("set/SiteProfile.ini"), backUpSiteRows);
    TestFixture::writeCp932(file("set/DellInfo.ini"), {});
}

BackUpInstallation::~BackUpInstallation()
{
    // Another installation may have been started since; its root must survive this one's
    // destruction.
    if (DataPath::root() == rootPath)
        DataPath::setRoot(DataPath::defaultRoot());
}

void BackUpInstallation::start() const
{
    DataPath::setRoot(rootPath);
    // Clears what a previously started installation left before load() fills the same state.
    SharedState::reset();
    QString error;
    if (!StartupConfig::load(SharedState::get(), QDate(2025, 6, 20), &error))
        qFatal("test installation does not load: %s", qPrintable(error));
}

void BackUpInstallation::put(const QString& relative, const QByteArray& bytes) const
{
    TestFixture::writeBytes(file(relative), bytes);
}

TestDrive::TestDrive()
{
    rootPath = dir.path() + QStringLiteral("/USBDISK");
    QDir().mkpath(rootPath);
    RemovableDrives::setOverride({rootPath});
}

TestDrive::~TestDrive()
{
    // Clears the override whichever drive set it, so keep one TestDrive alive at a time.
    RemovableDrives::clearOverride();
}

QStringList TestDrive::names(const QString& folder) const
{
    return QDir(file(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // An unreadable file and an empty one give the same result, so an empty result does not prove
    // that the file exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Needs at least one byte, because a byte is read and replaced even when no search finds a match.
QByteArray sameLengthEdit(const QByteArray& bytes)
{
    QByteArray out = bytes;
    const qsizetype middle = out.size() / 2;
    // A digit is never the second byte of a character; a letter may be, in text without digits.
    // Not one of a line's first two fields: its tag and examination number.
    const auto value = [&out](qsizetype i) {
        const qsizetype start = out.lastIndexOf('\n', i) + 1;
        // The digit test must come first: at a newline, start is i + 1 and the slice length would
        // be -1.
        return std::isdigit(uchar(out.at(i))) && out.sliced(start, i - start).count('\'') >= 2;
    };
    // The first value digit from the middle on, else the last one before it; a letter only where
    // the chart holds no digit in a value at all.
    qsizetype at = middle;
    while (at < out.size() && !value(at))
        ++at;
    if (at == out.size())
        for (at = middle - 1; at >= 0 && !value(at);)
            --at;
    // A digit found above ends this loop at once; with neither digit nor letter from the middle
    // on, it stops at the last byte.
    for (at = at >= 0 && at < out.size() ? at : middle; at < out.size() - 1 && !std::isalnum(uchar(out.at(at)));)
        ++at;
    const char was = out.at(at);
    // The new byte always differs: '9' wraps to '0', 'x' becomes 'y', and anything else becomes
    // 'x'.
    out[at] = std::isdigit(uchar(was)) ? char('0' + (was - '0' + 1) % 10) : was == 'x' ? 'y' : 'x';
    return out;
}

QByteArray soundChart(const QString& name, int episodes)
{
    QStringList lines{KarteFixture::line(KarteFixture::nouka(QStringLiteral("01"), QStringLiteral("山本一郎"), QStringLiteral("00010001"))),
                      KarteFixture::line(KarteFixture::kotai(QStringLiteral("1234"), name, QStringLiteral("H7_00010001_1234_0")))};
    // Each episode gets its own date: two episodes give 7.5.1 and 7.5.2.
    for (int k = 0; k < episodes; ++k)
        lines += KarteFixture::block(QStringLiteral("乳房炎"), QStringLiteral("7.5.%1").arg(k + 1));
    return TestFixture::cp932Bytes(lines);
}
