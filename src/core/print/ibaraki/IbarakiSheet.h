#pragma once

#include "core/common/IbarakiSite.h"
#include "core/common/NoukaFileSearch.h"
#include "core/print/common/SindansyoSheet.h"
#include "core/print/ibaraki/SindansyoIbarakiOptions.h"
#include "core/print/ibaraki/SindansyoIbarakiProc.h"
#include "core/print/ibaraki/TcbLogFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One 茨城県 certificate as it prints: what its staging works out before the first page (the
// printed veterinarian, the insurance class of the document, the pages, where the document fee
// goes) and the parts of its pages. Every value is placed from the paper's corner; the old form's
// places are written from the form origin (IbarakiSheet::X0, Y0).
class IbarakiSheet : public SindansyoSheet
{
public:
    // The animal's values it prints: species, birth date, sex, name, insurance type, ear tag, coat
    // colour, the start of cover (field 15, else field 14 of an older layout).
    static QList<int> kotaiPlaces() { return {1, 4, 5, 6, 8, 10, 11, 14, 15}; }
    using Layout = SindansyoIbarakiProc::Layout;
    static constexpr float X0 = SindansyoIbarakiProc::BaseX;
    static constexpr float Y0 = SindansyoIbarakiProc::BaseY;

    IbarakiSheet(const SindansyoPrintContext& context, const PrintJobEntry& job, const SindansyoEpisode& episode,
                 const SindansyoIbarakiOptions& options, Layout layout, QList<TcbLogFile::Kiroku>* log);

    const SindansyoIbarakiOptions& o;
    const Layout layout;
    const IbarakiSite site;
    QString doctorName;
    QString doctorAd;
    QString docBunrui;
    int lastBox = 0;    // the box of the last exam with a month, on the last page
    QString bunsyoB;    // points of the last "文書" line (blank paper and variant)
    QString bunsyoA;
    bool fee = false;   // the last page carries the document fee in box lastBox
    NoukaFileSearch::Row noukaRow;   // the farmer's row of the register (hasNoukaRow)

    bool is(Layout l) const { return layout == l; }
    bool hakusi() const { return layout == Layout::Hakusi; }
    bool clinic() const { return site.kind == IbarakiSite::Kind::Clinic; }
    bool okayama() const { return site.kind == IbarakiSite::Kind::Okayama; }
    bool okayamaPaper() const { return hakusi() && okayama(); }
    // The area and association numbers come from the farmer's row of the register for a site
    // outside the farm group (on the old form only for the ranch).
    bool hasNoukaRow() const
    {
        return !site.farm() && !(is(Layout::Kyu) && site.kind != IbarakiSite::Kind::Ranch);
    }
    // Disease 2 counts when its code is neither empty nor begins with "-".
    bool byo2() const { return isCode(e.data1().ByoCode2); }
    static bool isCode(const QString& code) { return !code.isEmpty() && !code.startsWith(QLatin1Char('-')); }
    // The value of the layout's column: {old form, new form, blank paper, variant}.
    template <class T>
    T of(const std::array<T, 4>& column) const { return column[size_t(layout)]; }

    PrintDevice::Paper paper() const override { return PrintDevice::Paper::A4; }
    PrintDevice::Orientation orientation() const override { return PrintDevice::Orientation::Landscape; }
    int pageCount() const override { return counted; }
    void printFrame(PrintDevice& device) override;
    void printEveryPage(PrintDevice& device) override;
    void printFirstPage(PrintDevice& device) override;
    void printVisits(PrintDevice& device) override;
    void printLastPage(PrintDevice& device) override;
    void finish(SindansyoPrintRun::Result& result) override;

private:
    void settleDoctor();
    void settleFee();

    int counted = 0;
    QList<TcbLogFile::Kiroku>* log;
};
