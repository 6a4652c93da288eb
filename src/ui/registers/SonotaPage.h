#pragma once

#include "core/common/SetteiData.h"
#include "core/common/TourokuCheck.h"

#include <QGroupBox>
#include <QList>

class LabelButtonArray;
class MasterForm;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// Page 3 of the master register window, "その他": the veterinarian's name, number and address, the
// designated choice (茨城県), the print calibration, the three input-support candidate lists and
// the points signal. Nothing here saves by itself; the window's save takes the values as they
// stand.
class SonotaPage : public QGroupBox
{
    Q_OBJECT

public:
    explicit SonotaPage(MasterForm& form);

    QList<QGroupBox*> SonotaFrame;
    QList<QLineEdit*> J_InpTx;
    QList<QLabel*> HokenGd;
    QList<QRadioButton*> DocBunruiOp;
    QListWidget* J_List = nullptr;
    LabelButtonArray* J_CmdGd = nullptr;
    QList<QListWidget*> KouhoList;
    QList<QLineEdit*> K_InpTx;
    LabelButtonArray* KT_CmdGd = nullptr;
    LabelButtonArray* KS_CmdGd = nullptr;
    QCheckBox* SpCh = nullptr;
    QLineEdit* KaribanTx = nullptr;
    QLabel* FontGd = nullptr;

    void load(const SetteiData& data);
    void store(SetteiData& data) const;
    // Shows where a value that its file cannot hold stands on this page: its box takes the
    // focus, a candidate is selected in its list.
    void showKugiri(const SetteiData::Kugiri& bad);
    // The first box whose text the settings files cannot hold, with its refusal; none when every
    // box can be saved.
    QLineEdit* unstorableBox(TourokuCheck& refusal) const;
    void applyVariant();

    void KouhoList_Click(int k);
    void KT_CmdGd_Click(int k);
    void KS_CmdGd_Click(int k);
    void J_CmdGd_Click(int index);
    void J_List_Click();
    void FontGd_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDoctor();
    void buildHosei();
    void buildKouho();
    void buildSupport();
    void buildHidden();
    QLineEdit* box(QWidget* parent, int left, int top, int width);
    QStringList kouhoItems(int k) const;

    MasterForm& form;
};
