/*
 * Chooses a layout from the dialog's paper boxes and passes the print job with it to the
 * certificate skeleton, instantiated for IbarakiSheet. The departure lists of the row, text and
 * blank-paper classes are joined here into one.
 */
#include "core/print/ibaraki/SindansyoIbarakiProc.h"

#include "core/print/common/SindansyoSkeleton.h"
#include "core/print/ibaraki/HakusiWakuProc.h"
#include "core/print/ibaraki/IbarakiByoRows.h"
#include "core/print/ibaraki/IbarakiLastRows.h"
#include "core/print/ibaraki/IbarakiMoji.h"
#include "core/print/ibaraki/IbarakiSheet.h"
#include "core/print/ibaraki/IbarakiTiryo.h"

std::optional<SindansyoIbarakiProc::Layout> SindansyoIbarakiProc::chosen(bool yousiCh, bool hakusiCh, bool clinic)
{
    if (yousiCh && hakusiCh)
        return Layout::Hakusi;
    // The test for both boxes has to come first: a clinic with both ticked gets Hakusi, with one
    // or none no layout.
    if (clinic)
        return std::nullopt;
    // hakusiCh alone changes nothing: (false, true, false) gives Kyu.
    return yousiCh ? Layout::New : Layout::Kyu;
}

SindansyoPrintRun::Result SindansyoIbarakiProc::print(PrintDevice& device, const SindansyoPrintContext& context,
                                                      const PrintJobEntry& entry, const SindansyoIbarakiOptions& options,
                                                      Layout layout, QList<TcbLogFile::Kiroku>* log)
{
    return SindansyoSkeleton::print<IbarakiSheet>(device, context, entry, options, layout, log);
}

QList<PrintDeparture> SindansyoIbarakiProc::departures()
{
    return IbarakiTiryo::feeRowDepartures() + IbarakiByoRows::departures() + IbarakiLastRows::departures()
        + IbarakiTiryo::departures() + IbarakiMoji::departures() + HakusiWakuProc::departures();
}
