/*
 * Builds sample charts and a temporary installation for the notice tests, and checks what a
 * recording print device was given. A chart stays in plain fields until it is written; the
 * installation puts the file under its own root and only then refreshes the shared file list,
 * which would otherwise lack it. The check functions turn the caller's millimetres into the
 * device's twips, less the fixed shift of 3.5 mm across and 2 mm down, and report misses in the
 * caller's millimetres again.
 */
#include "NoticeFixture.h"
#include "PaperCheck.h"

#include "core/chart/KarteBlock.h"
#include "core/common/ByteLenProc.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"

#include "ui/common/PrintDeviceSource.h"

#include <QDate>
#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

// Each row holds an identifier and the prefecture, then switches and Key=Value settings. KGOTHER
// has neither, which makes it a 鹿児島県 site without a notice switch.
const QStringList noticeSites = {
    "KGVA,鹿児島県,SiteKagoshimaVetA,ClinicName=南国動物診療所",
    "KGVB,鹿児島県,SiteKagoshimaVetB,ClinicName=使われない名",
    "KGOTHER,鹿児島県",
    "KGDIST,鹿児島県,ManryoSite,HideTuchibo",
    "GMC,群馬県,SiteGunmaClinic,ShowTuchibo,ClinicAddress=〒371-0001 前橋市大手町1-2,ClinicName=上州家畜診療所,"
    "VetName=田中 実,CodeHenkan=00010001>12345678",
    "OKC,沖縄県,SiteOkinawaClinic,ShowTuchibo,ClinicName=南風原診療所,VetName=比嘉太郎",
    "MIE,三重県,ShowTuchibo",
};

} // namespace

KarteNameRecord TuchiChart::episode(const QString& byo, const QString& hatubyo, const QString& syosin,
                                    const QString& tenkiDate, const QString& tenki, const QString& teisyutu)
{
    KarteNameRecord r;
    r.ByoName = byo;
    r.HatubyoDate = hatubyo;
    r.SyosinDate = syosin;
    r.TenkiDate = tenkiDate;
    r.Tenki = tenki;
    r.TeisyutuTuki = teisyutu;
    return r;
}

TuchiChart TuchiChart::of(const QString& tiku, const QString& farmer, const QString& mimiban, const QString& syurui,
                          const QList<KarteNameRecord>& episodes, const QString& meigou, const QString& code)
{
    // The initialiser follows the order of the fields, not of the parameters: code comes third and
    // mimiban sixth. All six are QString, so a swapped pair would still compile and fill the wrong
    // fields.
    return TuchiChart{tiku, farmer, code, syurui, meigou, mimiban, episodes};
}

KarteNoukaRecord TuchiChart::nouka() const
{
    KarteNoukaRecord r;
    r.NoukaTiku = tiku;
    r.NoukaName = farmer;
    r.NoukaCode = code;
    return r;
}

KarteKotaiRecord TuchiChart::kotai() const
{
    KarteKotaiRecord r;
    r.Syurui = syurui;
    r.Meigou = meigou;
    r.Mimiban = mimiban;
    // The defaults give H7_00010001_1234_0; H7 is also the folder that write() uses.
    r.KarteName = "H7_" + code + "_" + mimiban + "_0";
    return r;
}

QStringList TuchiChart::lines() const
{
    QStringList out{nouka().line(), kotai().line()};
    for (const KarteNameRecord& e : episodes) {
        // Each episode gets a fresh block and fills its row 0, so no cell can keep a value of the
        // episode before.
        KarteBlock block;
        const QList<QPair<int, QString>> cells = {{2, e.ByoName}, {4, e.HatubyoDate}, {5, e.SyosinDate},
                                                  {7, e.TenkiDate}, {8, e.Tenki},      {13, e.TeisyutuTuki}};
        for (const auto& [c, text] : cells)
            block.setCell(0, c, text);
        out += block.lines();
    }
    return out;
}

QString TuchiChart::write(const QString& root, const QString& fileName) const
{
    TestFixture::writeCp932(root + QStringLiteral("/H7/") + fileName, lines());
    return fileName;
}

TuchiInstallation::TuchiInstallation(const QString& info)
{
    root.useInstallation(info, noticeSites);
}

void TuchiInstallation::add(const TuchiChart& chart, const QString& fileName) const
{
    chart.write(root.path(), fileName);
    SharedState::get().refreshKarteFileList();
}

std::shared_ptr<RecordingPrintDevice> recordTuchiPrints()
{
    auto device = std::make_shared<RecordingPrintDevice>();
    // The factory ignores the name it is passed and hands out this one device, so the operations
    // of several prints gather in it. The lambda's copy of the pointer keeps the device alive
    // while the factory is installed.
    PrintDeviceSource::setFactory([device](const QString&) { return device; });
    return device;
}

PrintCheck hasNoticeText(const RecordingPrintDevice& device, const QString& text, int page, int size, PrintAlign align,
                         double x, double y, double offX, double offY)
{
    // Point size to millimetres at 25 mm to the inch: 10 pt gives about 3.47. A centred text
    // starts half its width left of x, each byte being half an em wide, so "12" at 10 pt has a dx
    // of about 1.74.
    const double em = size * 25.0 / 72;
    const double dx = align == PrintAlign::Centre ? ByteLenProc(text) * em * 0.5 / 2 : 0;
    const double wantX = (x + offX - dx - 3.5) * PrintDevice::TwipsPerMm;
    const double wantY = (y + offY - em - 2) * PrintDevice::TwipsPerMm;
    // Undoes the sums above for a recorded text, so that a failed check names the place in the
    // caller's coordinates.
    const auto where = [&](const RecordingPrintDevice::Op& op) {
        return QPointF(op.xMm() + dx + 3.5 - offX, op.yMm() + em + 2 - offY);
    };
    const QString how = align == PrintAlign::Centre ? QStringLiteral("centred, em foot") : QStringLiteral("start, em foot");
    return PrintCheck::findText(device, text, page, size, how, {x, y}, where, [&](const auto& op) {
        return op.page == page && int(op.fontSize) == size && std::abs(op.x - wantX) <= 0.05 * PrintDevice::TwipsPerMm
            && std::abs(op.y - wantY) <= 0.05 * PrintDevice::TwipsPerMm;
    });
}

PrintCheck hasNoticeCircle(const RecordingPrintDevice& device, int page, double x, double y, double r, double offX,
                           double offY)
{
    const QPointF shift(3.5 - offX, 2 - offY);
    return PrintCheck::find(
        device.ofKind(RecordingPrintDevice::Kind::Circle), page, PrintCheck::circle(page, {x, y}, r), {x, y},
        [&](const auto& op) { return QPointF(op.xMm(), op.yMm()) + shift; },
        [&](const auto& op) {
            // One twip on each axis and half a twip of radius leave room for rounding only.
            return op.page == page && std::abs(op.x - (x + offX - 3.5) * PrintDevice::TwipsPerMm) <= 1
                && std::abs(op.y - (y + offY - 2) * PrintDevice::TwipsPerMm) <= 1
                && std::abs(op.radius - r * PrintDevice::TwipsPerMm) <= 0.5;
        },
        [&](const auto& op) {
            return PrintCheck::circle(op.page, QPointF(op.xMm(), op.yMm()) + shift, op.radius / PrintDevice::TwipsPerMm);
        });
}

QString kagosimaKindCircled(const RecordingPrintDevice& device, int r)
{
    const QString caption = QStringLiteral("乳 ・ 肥 ・ 他");
    QList<const RecordingPrintDevice::Op*> bands;
    for (const RecordingPrintDevice::Op& op : device.ops) {
        if (op.kind == RecordingPrintDevice::Kind::Text && op.page == 1 && op.text == caption)
            bands.append(&op);
    }
    // Bands count from the top of the page, whatever order the captions were drawn in.
    std::sort(bands.begin(), bands.end(), [](const auto* a, const auto* b) { return a->y < b->y; });
    if (r < 1 || r > bands.size())
        return QStringLiteral("no caption in band %1").arg(r);
    const QList<QPair<QString, QRectF>> words = PaperCheck::wordsMm(*bands.at(r - 1));
    if (words.size() != 5)
        return QStringLiteral("the caption has %1 words").arg(words.size());
    // A circle belongs to this row when its centre is no more than 1 mm above or below the first
    // word's ink.
    const double top = words.first().second.top() - 1;
    const double bottom = words.first().second.bottom() + 1;
    QStringList found;
    for (const RecordingPrintDevice::Op& op : device.ofKind(RecordingPrintDevice::Kind::Circle)) {
        const QPointF c(op.xMm(), op.yMm());
        if (op.page != 1 || c.y() < top || c.y() > bottom)
            continue;
        const double radius = op.radius / PrintDevice::TwipsPerMm;
        QString round;
        QStringList cut;
        for (const auto& [word, ink] : words) {
            // A word is circled when the centre lies in its ink and within 0.3 mm of its middle. A
            // word holding an off-centre circle falls through to the second test, which measures
            // to the nearest point of the ink; that distance is then 0, so the word is reported as
            // cut.
            if (ink.contains(c) && std::abs(c.x() - ink.center().x()) <= 0.3)
                round = word;
            else if (std::hypot(std::clamp(c.x(), ink.left(), ink.right()) - c.x(),
                                std::clamp(c.y(), ink.top(), ink.bottom()) - c.y())
                     < radius)
                cut.append(word);
        }
        if (round.isEmpty() || !cut.isEmpty())
            found.append(QStringLiteral("circle at %1 (round %2, cutting %3)").arg(c.x()).arg(round, cut.join(' ')));
        else
            found.append(round);
    }
    if (found.isEmpty())
        return QStringLiteral("no circle");
    if (found.size() > 1)
        return QStringLiteral("%1 circles: %2").arg(found.size()).arg(found.join(", "));
    return found.first();
}
