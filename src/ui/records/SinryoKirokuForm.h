#pragma once

#include "core/common/FileStamp.h"
#include "core/common/PrintOffsetFile.h"

#include "core/records/SinryoDocList.h"
#include "core/records/SinryoPrintData.h"
#include "core/records/SinryoSyukei.h"

#include "ui/common/SyoriForm.h"

#include <QList>
#include <QStringList>
#include <array>

class FlexGrid;
class LabelButtonArray;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The treatment-record window "診療記録印刷": the user types a period inside one year, chooses
// members and an outcome filter (and in 茨城県 a veterinarian), tallies their treatment records
// from the charts of the data year into the result grid, prints them in the layout of the
// prefecture (鳥取県 cards, 茨城県 ledger, 三重県 list, 群馬県 form) and, in 茨城県 and 三重県,
// sends them to a spreadsheet. Commands by index: 0 close, 1 tally, 2 select all, 3 print,
// 4 deselect all, 5 spreadsheet. The commands are disabled while a tally runs; a print with no
// record of the chosen members says so before it asks for paper. The hidden buttons Command1
// save (0) and reload (1) the result; Ctrl and a click on a heading label reloads it too, each
// visit by its start time as well. A reload puts the saved period into the period boxes; where
// nothing is restored they keep theirs.
class SinryoKirokuForm : public SyoriForm
{
    Q_OBJECT

public:
    explicit SinryoKirokuForm(QWidget* parent = nullptr);

    std::array<QLabel*, 6> TitleGd{};
    std::array<QLabel*, 9> Gd{};
    std::array<QPushButton*, 2> Command1{};
    LabelButtonArray* CmdGd = nullptr;
    QLineEdit* NenTx = nullptr;
    std::array<QLineEdit*, 4> DateTx{};
    std::array<QFrame*, 3> SubFrame{};
    std::array<QRadioButton*, 3> TenkiOp{};
    QLineEdit* TeisyutuTx = nullptr;
    std::array<QFrame*, 2> TimeSp{};
    QLabel* infoGd = nullptr;
    QLabel* PrintGd = nullptr;
    QListWidget* AtamaList = nullptr;
    FlexGrid* DataGrid = nullptr;
    FlexGrid* SendExcelGrid = nullptr;
    std::array<QRadioButton*, 4> DocOp{};
    std::array<QLineEdit*, 2> PosTx{};

    // The chart files of the data year as listed at load, the veterinarian of DoctorFile and the
    // registered districts.
    QStringList File1;
    QString DocName;
    QStringList TikuNames;

    void CmdGd_Click(int index);
    void Command1_Click(int index);
    void TitleGd_MouseUp(Qt::KeyboardModifiers modifiers);

    // The selected members with ":" in list order; what the tally and the prints work through.
    QList<SinryoSyukei::Member> members() const;
    SinryoSyukei::Joken joken() const;
    SinryoPrintData printData() const;
    QList<QStringList> gridRows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildFrames();
    void buildGrid();
    void Form_Load();
    // The member list and the withdrawal-period list; a file that cannot be read adds its error to
    // problems.
    void loadAtamaList(QStringList& problems);
    void loadKyuYakuList(QStringList& problems);
    void selectAll(bool on);
    void startSyukei();
    // Empties the result grid, the records and the paper estimate.
    void clearSyukei();
    bool checkInput();
    // A from-date (0) or to-date (2) of the period that the calendar lacks: the message, the
    // focus into the box that makes it impossible, and true.
    bool refusedDate(int monthBox);
    void showRows(const QList<QStringList>& rows);
    void showEstimate(qsizetype records);
    void setProgress(qsizetype done, qsizetype total);
    void printRecords();
    void sendExcel();
    void reload(SinryoKirokuGroup::Key key);

    QList<SinryoDoc> docs;
    PrintOffsetFile Offsets;  // the print offsets as read: written back over that reading
    FileStamp KaihatuStamp;   // the saved result's file as the window last read or wrote it
};
