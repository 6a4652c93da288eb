/*
 * Gives a derived dialog its window, the shared controls and the checks before a start. The base
 * constructor does not call Form_Load, because that fills a drive list which the derived
 * constructor has to place first. A click on command 1 reaches the derived start() through
 * dispatch().
 */
#include "ui/backup/ExchangeForm.h"

#include "core/common/FontSetup.h"

#include "ui/backup/BackUpControls.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QLabel>

namespace {
constexpr int ExchangePanelWidth = 4725;
constexpr int ExchangePanelHeight = 1740;
} // namespace

ExchangeForm::ExchangeForm(QWidget* parent, const Look& look) : QDialog(parent), back(look.back)
{
    setObjectName(look.name);
    setFont(FontSetup::screenFont());
    TwipGeometry::resize(this, look.width, look.height);
    controls = new BackUpControls(this, look.back, look.panelLeft, look.panelTop, ExchangePanelWidth,
                                  ExchangePanelHeight, look.trackLeft, look.trackWidth);
    Label1[1] = controls->SyoriLabel;
    connect(controls->CmdGd, &LabelButtonArray::clicked, this, &ExchangeForm::CmdGd_Click);
}

void ExchangeForm::Form_Load()
{
    WidgetColor::setBackColor(this, back);
    controls->load(false);
}

void ExchangeForm::CmdGd_Click(int index)
{
    controls->dispatch(index, [this] { start(); });
}

std::optional<ExchangeForm::Target> ExchangeForm::askTarget() const
{
    const std::optional<RemovableDrives::Drive> drive = controls->askDrive(
        QStringLiteral("メディアが接続されていません。"), QStringLiteral("ドライブを指定してください。"));
    if (!drive)
        return std::nullopt;
    // The side is asked only once a drive is chosen, so the user gets one message at a time.
    const std::optional<ExchangeSide::Side> side = BackUpControls::askSide();
    if (!side)
        return std::nullopt;
    return Target{*drive, *side};
}

void ExchangeForm::reject()
{
    // Esc can arrive while the bar handles events; a dialog in a run must stay open.
    if (!controls->running())
        QDialog::reject();
}
