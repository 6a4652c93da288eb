/*
 * Copies the shared values and the open chart editor's values into one object for the print run,
 * and builds the local path of a chart file in the folder of the data year held there.
 */
#include "core/print/common/SindansyoPrintContext.h"

#include "core/chart/NewInputView.h"
#include "core/common/DataPath.h"

bool SindansyoPrintContext::plainKarteFile(const QString& karteFileName)
{
    return !karteFileName.isEmpty() && !karteFileName.contains(QLatin1Char('/'))
        && !karteFileName.contains(QLatin1Char('\\')) && karteFileName != QLatin1String(".")
        && karteFileName != QLatin1String("..");
}

QString SindansyoPrintContext::kartePath(const QString& karteFileName) const
{
    // The name is tested before it is joined to the folder, since a separator or ".." in it could
    // lead elsewhere; callers must expect an empty path.
    if (!plainKarteFile(karteFileName))
        return QString();
    const QString folder = DataPath::map(QStringLiteral("\\Nolvari\\H") + KarteNendo + QStringLiteral("\\"));
    return DataPath::resolve(folder + QLatin1Char('/') + karteFileName);
}

SindansyoPrintContext SindansyoPrintContext::take(const SharedState& state, const NewInputView* editor)
{
    SindansyoPrintContext c;
    c.ken = state.ken;
    c.SiteKey = state.SiteKey;
    // Site depends on the veterinarian's name at this moment, while KenSite is looked up by
    // prefecture alone.
    c.Site = SiteProfile::lookup(state.SiteRows, state.ken, state.SiteKey, state.DoctorInfo.DoctorName);
    c.KenSite = SiteProfile::kenRow(state.SiteRows, state.ken);
    c.KarteNendo = state.KarteNendo;
    c.CurrentNouka = state.CurrentNouka;
    c.CurrentKarteFile = state.CurrentKarteFile;
    c.DoctorInfo = state.DoctorInfo;
    c.SeirekiFlag = state.SeirekiFlag;
    c.PrintHosei = state.PrintHosei;
    // Without an editor these fields keep their defaults, and editorOpen tells that apart from an
    // editor whose values are empty or 0.
    if (editor) {
        c.editorOpen = true;
        c.DateCh = editor->dateCh();
        c.BunsyoCh = editor->bunsyoCh();
        c.MainGd15 = editor->mainGdText(15);
        c.MainGd16 = editor->mainGdText(16);
        c.SinryoKaiChGd = editor->sinryoKaiChGdText();
        c.DataGrid = editor->dataGrid();
    }
    return c;
}
