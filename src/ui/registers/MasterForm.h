#pragma once

#include "core/common/SetteiData.h"
#include "core/registers/MasterBox.h"
#include "core/registers/MasterVariant.h"

#include <QDialog>
#include <QList>

class KotaiPage;
class KusuriPage;
class LabelButtonArray;
class NoukaPage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class SonotaPage;
class TeireiPage;

// The master register window: six pages on top of each other (farmers, animals, districts, the
// veterinarian and other settings, standard phrases, registered drug names) and the page menu. It
// loads the registers and settings when it is constructed and writes them all when it is left
// through "メインメニューに戻る".
class MasterForm : public QDialog
{
    Q_OBJECT

public:
    explicit MasterForm(QWidget* parent = nullptr);
    ~MasterForm() override;

    // Writes every register and setting from the window's lists and boxes. False, with nothing
    // written, when a district or a settings box holds a value that its file could not give back
    // (shown on its page with the reason).
    bool SetteiSaveProc();

    const MasterVariant& variant() const { return variantValue; }
    SetteiData& settei() { return setteiValue; }
    // The texts of every box of the input box array (the farmer page's and the animal page's).
    QStringList inpTxTexts() const;
    // A box of the input box array by its name.
    QLineEdit* box(MasterBox name) const { return inpTx.at(boxIndex(name)); }
    int currentPage() const { return pageInFront; }

    // Controls, by the system's names.
    QLabel* TitlePict = nullptr;
    LabelButtonArray* SentakuGd = nullptr;
    LabelButtonArray* CmdGd = nullptr;
    QList<QGroupBox*> WakuFrame;
    QList<QLineEdit*> inpTx;       // in MasterBox order: the animal page's, then the farmer page's
    QLineEdit* TikuInpTx = nullptr;
    QListWidget* TikuList0 = nullptr; // the district page's list, TikuList(0)

    NoukaPage* nouka = nullptr;
    KotaiPage* kotai = nullptr;
    SonotaPage* sonota = nullptr;
    TeireiPage* teirei = nullptr;
    KusuriPage* kusuri = nullptr;

    void SentakuGd_Click(int index);
    void CmdGd_Click(int index);
    void TikuList_Click(int index);
    void inpTx_Click(MasterBox name);
    void inpTx_Enter(MasterBox name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenu();
    void buildTikuPage(QGroupBox* frame);
    // Shows a value that its settings file cannot hold on its page, and the refusal.
    void showKugiri(const SetteiData::Kugiri& bad);
    static constexpr int TikuPageIndex = 2;   // the district page, 地区名登録
    void buildInpTx();
    void Form_Load();
    void refillTikuList1();
    // The page shown takes the focus as a window that opens does: its first control in the focus
    // chain that takes the keyboard (a district page's box), so that what is typed at once lands
    // there and not in a control of the page left, now hidden.
    void focusPage(QGroupBox* page);

    MasterVariant variantValue;
    SetteiData setteiValue;
    int pageInFront = 1;
};
