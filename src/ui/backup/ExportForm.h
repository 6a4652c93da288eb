#pragma once

#include "ui/backup/ExchangeForm.h"

// "エクスポート": copies the installation's treatment books (and, from side A, its candidate
// lists) under their exported names into the side's folder on the chosen drive, for the partner
// installation of the branch to import, and confirms the run by its stamp. Commands by index:
// 0 close, 1 start. An installation without a partner exports nothing.
class ExportForm : public ExchangeForm
{
    Q_OBJECT

public:
    explicit ExportForm(QWidget* parent = nullptr);

    void DataExportProc();

protected:
    void start() override { DataExportProc(); }

private:
    void buildControls();
};
