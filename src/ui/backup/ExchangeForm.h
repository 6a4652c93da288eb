#pragma once

#include "core/backup/ExchangeSide.h"
#include "core/common/RemovableDrives.h"

#include <QColor>
#include <QDialog>
#include <array>
#include <optional>

class BackUpControls;
class QLabel;

// What the export and import windows share: the window in its colour and size with the backup's
// controls (BackUpControls) and its progress text, the commands by index (0 close, 1 start,
// neither while a run goes on, and no closing then), and before a start the drive chosen and the
// side of the installation asked for.
class ExchangeForm : public QDialog
{
    Q_OBJECT

public:
    BackUpControls* controls = nullptr;
    std::array<QLabel*, 5> Label1{};

    void CmdGd_Click(int index);

protected:
    // The window's place of its panels and of the bar's track inside them (twips).
    struct Look
    {
        QString name;
        QColor back;
        int width, height;
        int panelLeft, panelTop;
        int trackLeft, trackWidth;
    };
    // The drive and side a start works with.
    struct Target
    {
        RemovableDrives::Drive drive;
        ExchangeSide::Side side;
    };

    ExchangeForm(QWidget* parent, const Look& look);

    void Form_Load();
    // The chosen drive and the installation's side; none when the user was told why not.
    std::optional<Target> askTarget() const;
    // Command 1.
    virtual void start() = 0;
    void reject() override;

private:
    QColor back;
};
