#pragma once

#include "ui/backup/ExchangeForm.h"

// "インポート": copies the partner installation's export folder from the chosen drive into this
// installation: the partner's books into inport and, at side B, side A's candidate lists into
// cb. Commands by index: 0 close, 1 start. From the first start on the progress panel stays.
class InportForm : public ExchangeForm
{
    Q_OBJECT

public:
    explicit InportForm(QWidget* parent = nullptr);

protected:
    void start() override { InportProc(); }

private:
    void buildControls();
    void InportProc();
};
