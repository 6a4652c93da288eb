/*
 * Turns millimetre positions into 16-bit twips and supplies the calibration that shifts and
 * stretches them. loadPrintSetFile puts the file's values into SharedState, while of() takes the
 * calibration from the device and the remaining values from SharedState. cornerTwips adds offsets
 * only, so a caller has to multiply y by nobi() beforehand.
 */
#include "core/print/common/PrintPageModel.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/PrintDevice.h"
#include "core/common/PrintOffsetFile.h"
#include "core/common/ValueReader.h"

#include <QFileInfo>
#include <cmath>

PrintPageModel PrintPageModel::current()
{
    // PrintHosei and MieA4Flag are not copied and keep their defaults; of() then fills in
    // PrintHosei.
    const SharedState& state = SharedState::get();
    PrintPageModel page;
    page.TwipPerMm = state.TwipPerMm;
    page.ken = state.ken;
    page.MieSizeOpKioku = state.MieSizeOpKioku;
    page.OcrWidth = state.Hand.OcrWidth;
    return page;
}

bool PrintPageModel::mieA4Chosen() const
{
    return ken == Ken::Mie && MieSizeOpKioku == -1;
}

PrintPageModel PrintPageModel::of(const PrintDevice& device)
{
    PrintPageModel page = current();
    page.PrintHosei = device.calibration();
    return page;
}

PrintHoseiInfo PrintPageModel::readPrintSetFile(const QString& localPath, QString* errorText)
{
    PrintHoseiInfo hosei;
    // A missing file returns early and leaves errorText untouched, so it does not count as an
    // error.
    if (!QFileInfo::exists(localPath))
        return hosei;
    const QStringList values = ValueReader::readFile(localPath, errorText);
    hosei.YokoHosei = float(ValueReader::leadingNumber(ValueReader::at(values, 0)));
    hosei.TateHosei = float(ValueReader::leadingNumber(ValueReader::at(values, 1)));
    hosei.NobiHosei = float(ValueReader::leadingNumber(ValueReader::at(values, 2)));
    return hosei;
}

PrintHoseiInfo PrintPageModel::loadPrintSetFile(QString* errorText)
{
    const PrintHoseiInfo hosei = readPrintSetFile(DataPath::file(QStringLiteral("set\\PrintSet.ini")), errorText);
    SharedState::get().PrintHosei = hosei;
    return hosei;
}

QString PrintPageModel::printSetRefusal()
{
    const QString path = DataPath::file(QStringLiteral("set\\PrintSet.ini"));
    if (!QFileInfo::exists(path))
        return QString();
    QString error;
    const QStringList values = ValueReader::readFile(path, &error);
    if (!error.isEmpty())
        return error;
    // The order matches the file's first two values, since i picks both the value and its name in
    // the message; the first refusal found is the one returned.
    const QString items[] = {QStringLiteral("横補正"), QStringLiteral("縦補正")};
    for (int i = 0; i < 2; ++i) {
        const QString refusal =
            PrintOffsetFile::valueRefusal(ValueReader::at(values, i), path + QStringLiteral(" の") + items[i]);
        if (!refusal.isEmpty())
            return refusal;
    }
    const QString nobi = ValueReader::at(values, 2);
    const double value = ValueReader::leadingNumberUnlimited(nobi);
    if (value == 0 || (value >= MinNobi && value <= MaxNobi))
        return QString();
    return PrintOffsetFile::outsideText(path + QStringLiteral(" の伸び"), nobi,
                                        QStringLiteral("%1～%2（0は1と同じ）").arg(MinNobi).arg(MaxNobi));
}

std::optional<QPoint> PrintPageModel::cornerTwips(double x, double y) const
{
    const bool calibrated = !mieA4Chosen();
    // Offset and position are summed before the floor, so their fractions count together: at 56.7
    // twips per mm, x = 10 with an offset of 0.5 gives 567 + 28.35 = 595.35, hence 595.
    const std::optional<int> xt = floorTwips(k() * x + (calibrated ? k() * PrintHosei.YokoHosei : 0));
    const std::optional<int> yt = floorTwips(k() * y + (calibrated ? k() * PrintHosei.TateHosei : 0));
    if (!xt || !yt)
        return std::nullopt;
    return QPoint(*xt, *yt);
}

std::optional<int> PrintPageModel::floorTwips(double twips)
{
    const double whole = std::floor(twips);
    // Written as a negated range test so that NaN is refused too, and done before the cast,
    // because converting an out-of-range double to int is undefined.
    if (!(whole >= -32768 && whole <= 32767))
        return std::nullopt;
    return int(whole);
}

std::optional<int> PrintPageModel::nearestTwips(double twips)
{
    // nearbyint rounds in the default mode, to nearest with a half going to the even neighbour.
    const double whole = std::nearbyint(twips);
    // Tested after rounding: 32767.5 goes to the even 32768 and is refused, while floorTwips would
    // accept it as 32767.
    if (!(whole >= -32768 && whole <= 32767))
        return std::nullopt;
    return int(whole);
}
