/*
 * Prints the 茨城県 certificate, with options that depend on the kind of site. optionsLoad() shows
 * and fills the controls for the site; a print start checks the paper choice, fixes layout and
 * options for the whole run, and body() passes them to SindansyoIbarakiProc for each entry. The
 * log records gathered in pendingLog are written only after the document has ended well. The
 * choices are kept in SharedState between openings, and the 掛金満了日 in a settings file.
 */
#include "ui/print/ibaraki/PrintIbarakiForm.h"

#include "core/common/DataPath.h"
#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"

#include "ui/common/MsgBox.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The parent owns the new control, and the position counts from that parent, so controls in a
// frame are placed relative to the frame.
template <class W>
W* child(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setFont(FontSetup::screenFont());
    TwipGeometry::place(w, left, top, width, height);
    return w;
}

} // namespace

PrintIbarakiForm::PrintIbarakiForm(QWidget* parent)
    : SindansyoPrintDialog(Frame{4740, 3150, 5160, 3540, QStringLiteral("茨城県")}, parent),
      site(SharedState::get().Site)
{
    setObjectName(QStringLiteral("PrintIbarakiForm"));
    YousiCh = addCheck(QStringLiteral("YousiCh"), QStringLiteral("新用紙を使用"), 120, 1800, 1395, 210);
    HakusiCh = addCheck(QStringLiteral("HakusiCh"), QStringLiteral("白紙に印刷（新用紙選択時有効）"), 1680, 1800, 2970, 210);
    // WakuFrame and ManryoFrame take up the same place in the window; optionsLoad() decides by
    // site which is visible.
    WakuFrame = child<QGroupBox>(this, QStringLiteral("WakuFrame"), 120, 2160, 4410, 750);
    nNameCh = child<QCheckBox>(WakuFrame, QStringLiteral("nNameCh"), 240, 180, 3210, 210);
    nNameCh->setText(QStringLiteral("新診療所名を使用"));
    const int optionLeft[] = {270, 1455, 2745};
    const int optionTop[] = {465, 450, 450};
    for (int i = 0; i < 3; ++i)
        Option1[i] = child<QRadioButton>(WakuFrame, arrayName(QStringLiteral("Option1"), i), optionLeft[i],
                                         optionTop[i], 1050, 210);
    ManryoFrame = child<QGroupBox>(this, QStringLiteral("ManryoFrame"), 120, 2160, 4410, 735);
    ManryoFrame->setTitle(QStringLiteral("掛金満了日"));
    const QString units[] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")};
    // Each group of box and unit lies 1080 twips right of the one before: for i = 1 the box is at
    // 1440 and its unit at 2160.
    for (int i = 0; i < 3; ++i) {
        kText[i] = child<QLineEdit>(ManryoFrame, arrayName(QStringLiteral("kText"), i), 360 + 1080 * i, 360, 510, 270);
        auto* unit = child<QLabel>(ManryoFrame, arrayName(QStringLiteral("Label3"), i), 1080 + 1080 * i, 405, 180, 180);
        unit->setText(units[i]);
    }
    addRule(30, 1710, 4680, 1710, QColor(128, 128, 128));
    reportSettingFiles = true;
    Form_Load();
}

QString PrintIbarakiForm::kakekinManryoPath()
{
    return DataPath::file(QStringLiteral("set\\KakekinManryo.ini"));
}

// Returns -1 when no button is checked, which callers must handle before using it as an index.
int PrintIbarakiForm::checkedOption() const
{
    for (int i = 0; i < 3; ++i) {
        if (Option1[i]->isChecked())
            return i;
    }
    return -1;
}

void PrintIbarakiForm::optionsLoad()
{
    SharedState& s = SharedState::get();
    // Form_Load() colours only the check boxes, so the frames and radio buttons are done here.
    for (QWidget* w : std::initializer_list<QWidget*>{WakuFrame, ManryoFrame, Option1[0], Option1[1], Option1[2]})
        WidgetColor::setBackColor(w, s.ColorSet.DialogBackColor);
    const bool okayama = site.kind == IbarakiSite::Kind::Okayama;
    ManryoFrame->setVisible(okayama);
    WakuFrame->setVisible(site.farm());
    if (okayama) {
        // The file object is kept as a member because closeCommand() writes the dates back through
        // it.
        KakekinManryo = TextFile::read(kakekinManryoPath());
        // A value of 5:4:30 fills the three boxes with 5, 4 and 30. With 5:4 the third box becomes
        // empty, and a value without a colon leaves all three untouched. Reading problems go to
        // settingProblems, which Form_Load() shows after this hook.
        const QString value = ValueReader::at(ValueReader::values(TextFile::readLines(KakekinManryo, settingProblems)), 0);
        const QStringList parts = value.split(QLatin1Char(':'));
        if (value.contains(QLatin1Char(':'))) {
            for (int i = 0; i < 3; ++i)
                kText[i]->setText(parts.value(i));
        }
    }
    for (int i = 0; i < 3; ++i)
        Option1[i]->setText(site.doctorCaption(i));
    // These sites start with both boxes checked, and Okayama cannot change them. Elsewhere the
    // boxes return to the state unload() kept.
    if (site.farm() || okayama) {
        YousiCh->setChecked(true);
        HakusiCh->setChecked(true);
        YousiCh->setEnabled(!okayama);
        HakusiCh->setEnabled(!okayama);
    } else {
        YousiCh->setChecked(SharedState::get().IbaragiYousiChKioku == 1);
        HakusiCh->setChecked(SharedState::get().IbaragiHakusiChKioku == 1);
    }
    if (site.farm()) {
        nNameCh->setChecked(true);
        // A kept value outside 0 to 2 checks no button and so never indexes past Option1.
        const int kept = s.IbaragiOption1Kioku;
        if (kept >= 0 && kept <= 2)
            Option1[size_t(kept)]->setChecked(true);
    }
    // Without a frame to show, the window ends at 2190 twips, just below the check boxes.
    TwipGeometry::resize(this, 4740, site.farm() || okayama ? 3150 : 2190);
}

// Asks chosen() with the same three values as optionsTake(), so a combination without a layout is
// refused before the device is opened.
QString PrintIbarakiForm::printStartCheck()
{
    if (!SindansyoIbarakiProc::chosen(YousiCh->isChecked(), HakusiCh->isChecked(),
                                      site.kind == IbarakiSite::Kind::Clinic))
        return clinicPaperText();
    return QString();
}

void PrintIbarakiForm::printStartBegin()
{
    // Records belong to one run; body() appends to this list entry by entry.
    pendingLog.clear();
}

void PrintIbarakiForm::optionsTake()
{
    layout = SindansyoIbarakiProc::chosen(YousiCh->isChecked(), HakusiCh->isChecked(),
                                          site.kind == IbarakiSite::Kind::Clinic);
    // With no button checked, checkedOption() gives -1 and max() turns it into 0, so the layout
    // gets the first option.
    options = {.nameCh = nNameCh->isChecked(),
               .option1 = std::max(checkedOption(), 0),
               .kText = {kText[0]->text(), kText[1]->text(), kText[2]->text()}};
}

SindansyoPrintRun::Result PrintIbarakiForm::body(PrintDevice& device, const SindansyoPrintContext& context,
                                             const PrintJobEntry& entry)
{
    // Guards the dereference below; the empty result counts no pages.
    if (!layout)
        return {};
    return SindansyoIbarakiProc::print(device, context, entry, options, *layout, &pendingLog);
}

void PrintIbarakiForm::printStartEnd(int pages)
{
    // Pages alone are not enough: if the document failed to end, nothing is logged. A record that
    // cannot be written does not stop the others, and the errors are shown together.
    if (pages > 0 && printEnded) {
        QStringList problems;
        for (const TcbLogFile::Kiroku& kiroku : pendingLog) {
            QString error;
            if (!TcbLogFile::TcbKirokuProc(kiroku, &error))
                problems.append(error);
        }
        if (!problems.isEmpty())
            MsgBox::show(problems.join(QLatin1Char('\n')), QStringLiteral("確認"));
    }
    pendingLog.clear();
    SharedState& s = SharedState::get();
    if (site.farm() || site.kind == IbarakiSite::Kind::Okayama) {
        // With no button checked the choice kept earlier stays.
        if (const int option = checkedOption(); option >= 0)
            s.IbaragiOption1Kioku = option;
    }
}

void PrintIbarakiForm::closeCommand()
{
    if (site.farm()) {
        if (const int option = checkedOption(); option >= 0)
            SharedState::get().IbaragiOption1Kioku = option;
    }
    if (site.kind != IbarakiSite::Kind::Okayama)
        return;
    // The colon separates the parts in the file, so one typed into a box is removed; otherwise
    // optionsLoad() would split the value in the wrong place. Boxes holding 5, 4 and 30 are
    // written as 5:4:30.
    QStringList parts;
    for (QLineEdit* box : kText)
        parts.append(SharedUtil::KaigyoDelProc(box->text()).remove(QLatin1Char(':')));
    QString error;
    // A failed write is only reported; the dialog still closes afterwards.
    if (!KakekinManryo.writeBack(QStringList{parts.join(QLatin1Char(':'))}, &error))
        MsgBox::show(error, QStringLiteral("確認"));
}

// Runs for every result passed to done(), whereas closeCommand() runs only for 閉る, so the paper
// choice is kept even when the dialog is dismissed another way. The values 1 and 0 are what
// optionsLoad() compares with.
void PrintIbarakiForm::unload()
{
    SharedState& s = SharedState::get();
    s.IbaragiYousiChKioku = YousiCh->isChecked() ? 1 : 0;
    s.IbaragiHakusiChKioku = HakusiCh->isChecked() ? 1 : 0;
}
