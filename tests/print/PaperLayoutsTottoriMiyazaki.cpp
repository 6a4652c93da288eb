#include "NewInputViewStub.h"
#include "PaperDialogRun.h"
#include "PaperLayouts.h"
#include "StressInstallation.h"
#include "TestFixture.h"
#include "WindowMouse.h"

#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/PrintJobEntry.h"
#include "core/common/SharedState.h"
#include "core/print/common/SindansyoEpisode.h"
#include "core/print/tottori_miyazaki/SindansyoMiyazakiProc.h"

#include "ui/common/ModalHost.h"
#include "ui/print/PrintDialogOpener.h"
#include "ui/print/tottori_miyazaki/PrintMiyazakiForm.h"

#include <QCheckBox>

namespace {

using Level = StressInstallation::Level;

// The installation of a layout: the prefecture and site, the site rows put in place of the rows
// of the same key, made the installation of the level.
void prepareInstallation(const QString& root, Level level, const QString& info, const QStringList& siteRows)
{
    const QString path = root + QStringLiteral("/set/SiteProfile.ini");
    QStringList rows = TestFixture::readCp932(path);
    for (const QString& row : siteRows) {
        const QString key = row.section(QLatin1Char(','), 0, 1) + QLatin1Char(',');
        rows.removeIf([&key](const QString& line) { return line.startsWith(key); });
    }
    TestFixture::writeCp932(path, rows);
    PaperDialogRun::install(root, info, siteRows);
    StressInstallation::apply(root, level);
}

// Ticks exactly the check boxes named (by object name) among the dialog's boxes.
void tickOnly(SindansyoPrintDialog& dialog, const QStringList& ticked)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->isChecked() != ticked.contains(box->objectName()))
            WindowMouse::click(box);
    }
}

// A 鳥取県 certificate: the site row (chosen by the veterinarian's name, 佐藤 in the sample) and the
// dialog's check boxes ticked.
PaperLayout tottori(const QString& name, const QStringList& siteRows, const QStringList& ticked)
{
    PaperLayout layout;
    layout.name = name;
    layout.prepare = [siteRows](const QString& root, Level level) {
        prepareInstallation(root, level, QStringLiteral("鳥取県,0"), siteRows);
    };
    layout.print = [ticked](const QString&, Level) {
        if (const QString error = PaperDialogRun::openFirstEpisode(); !error.isEmpty())
            return error;
        return PaperDialogRun::print([] { PrintDialogOpener::open(nullptr); }, 1,
                                     [ticked](SindansyoPrintDialog& dialog) { tickOnly(dialog, ticked); });
    };
    return layout;
}

// The Miyazaki dialog printing the earlier layout of the form, which no window of the program
// prints: the same dialog and print start with the other body.
class EarlierMiyazakiForm : public PrintMiyazakiForm
{
protected:
    SindansyoPrintRun::Result body(PrintDevice& device, const SindansyoPrintContext& context,
                                   const PrintJobEntry& entry) override
    {
        return SindansyoMiyazakiProc::SindansyoMiyazakiProc2(device, context, entry, options);
    }
};

// The chart editor the Miyazaki dialog reads: the drug-price total and the B points of the
// episode (whatever its animal line tells), and the price tables of the installation.
void openEditor(NewInputViewStub& editor)
{
    SharedState& s = SharedState::get();
    editor.DataGrid = MiyazakiDataGrid::fromTables(s.Tables.YakkaMiyazakiTable, s.Tables.SinryoMiyazakiTable);
    const PrintJobEntry job = PrintJobEntry::split(s.PrintJobList.value(0));
    const SindansyoEpisode episode =
        SindansyoEpisode::load(DataPath::file(QStringLiteral("H%1/%2").arg(s.KarteNendo, job.karteFile)), job.byoName,
                               job.syosinDate, job.place, {});
    editor.MainGd[16] = episode.data3().YakkaGoukei;
    editor.MainGd[15] = episode.data3().BGoukei;
    s.OpenEditor = &editor;
}

// A 宮崎県 certificate: the site row and the print options ticked (PrintCh indexes); earlier
// prints the earlier layout of the form.
PaperLayout miyazaki(const QString& name, const QString& siteRow, const QList<int>& options, bool earlier = false)
{
    const QString key = siteRow.isEmpty() ? QStringLiteral("MZ") : siteRow.section(QLatin1Char(','), 0, 0);
    PaperLayout layout;
    layout.name = name;
    layout.prepare = [key, siteRow](const QString& root, Level level) {
        prepareInstallation(root, level, QStringLiteral("宮崎県,") + key,
                            siteRow.isEmpty() ? QStringList() : QStringList{siteRow});
    };
    layout.print = [options, earlier](const QString&, Level) {
        if (const QString error = PaperDialogRun::openFirstEpisode(); !error.isEmpty())
            return error;
        NewInputViewStub editor;
        openEditor(editor);
        QStringList ticked;
        for (int i : options)
            ticked.append(SindansyoPrintDialog::arrayName(QStringLiteral("PrintCh"), i));
        const QString error = PaperDialogRun::print(
            [earlier] {
                if (!earlier) {
                    PrintDialogOpener::open(nullptr);
                    return;
                }
                EarlierMiyazakiForm form;
                ModalHost::exec(form);
            },
            1, [ticked](SindansyoPrintDialog& dialog) { tickOnly(dialog, ticked); });
        SharedState::get().OpenEditor = nullptr;
        return error;
    };
    return layout;
}

const QList<int> AllOptions = {0, 1, 4, 5};
const QList<int> OldPaper = {0, 1, 4, 5, 8};

// The 鳥取県 certificates as the paper check prints them: each site variant and paper.
QList<PaperLayout> paperLayoutsTottori()
{
    return {
        tottori(QStringLiteral("鳥取県 旧用紙"), {}, {}).cutsTiryo(),
        tottori(QStringLiteral("鳥取県 新用紙 第2病名の日付"), {}, {QStringLiteral("YousiCh"), QStringLiteral("ByoCh")}),
        tottori(QStringLiteral("鳥取県 SiteTottoriVetA"), {QStringLiteral("佐藤,鳥取県,SiteTottoriVetA,FixedDoctorCode=5678")},
                {QStringLiteral("YousiCh")}),
    };
}

// The 宮崎県 certificates as the paper check prints them: each site variant, paper and layout of
// the form.
QList<PaperLayout> paperLayoutsMiyazaki()
{
    return {
        miyazaki(QStringLiteral("宮崎県 新用紙"), QString(), AllOptions),
        miyazaki(QStringLiteral("宮崎県 旧用紙"), QString(), OldPaper).cutsTiryo(),
        miyazaki(QStringLiteral("宮崎県 SiteMiyazakiZero"), QStringLiteral("MZ0,宮崎県,SiteMiyazakiZero,NameHenkan=山本 一郎>山本 市郎"),
                 AllOptions),
        miyazaki(QStringLiteral("宮崎県 SiteMiyazakiVetA"),
                 QStringLiteral("MZA,宮崎県,SiteMiyazakiVetA,FixedDoctorCode=8888,DoctorNameKey=佐藤,"
                                "FixedDoctorName=佐藤 誠一"),
                 AllOptions),
        miyazaki(QStringLiteral("宮崎県 SiteMiyazakiVetB 旧用紙"),
                 QStringLiteral("MZB,宮崎県,SiteMiyazakiVetB,FixedDoctorCode=7777"), OldPaper),
        miyazaki(QStringLiteral("宮崎県 SiteMiyazakiVetC"), QStringLiteral("MZC,宮崎県,SiteMiyazakiVetC"), AllOptions),
        miyazaki(QStringLiteral("宮崎県 SiteMiyazakiVetD"), QStringLiteral("MZD,宮崎県,SiteMiyazakiVetD"), AllOptions),
        miyazaki(QStringLiteral("宮崎県 SiteMiyazakiVetE 旧用紙"), QStringLiteral("MZE,宮崎県,SiteMiyazakiVetE"), OldPaper),
        miyazaki(QStringLiteral("宮崎県 SiteMiyazakiVetF"),
                 QStringLiteral("MZF,宮崎県,SiteMiyazakiVetF,FixedDoctorCode=6666,CodeHenkan=00010001>00990001,"
                                "CodeNameHenkan=00010001>山本牧場"),
                 AllOptions),
        miyazaki(QStringLiteral("宮崎県 旧様式"), QString(), AllOptions, true),
        miyazaki(QStringLiteral("宮崎県 旧様式 SiteMiyazakiZero"),
                 QStringLiteral("MZ0,宮崎県,SiteMiyazakiZero,SiteText=みやざき"), AllOptions, true),
        miyazaki(QStringLiteral("宮崎県 旧様式 SiteMiyazakiVetG"), QStringLiteral("MZG,宮崎県,SiteMiyazakiVetG"), OldPaper,
                 true),
    };
}

} // namespace

NOLVARI_PAPER_LAYOUTS(Ken::Tottori, paperLayoutsTottori)
NOLVARI_PAPER_LAYOUTS(Ken::Miyazaki, paperLayoutsMiyazaki)

