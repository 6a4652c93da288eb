#pragma once

#include "core/common/TextFile.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <array>

class CellTx;
class FlexGrid;
class LabelButtonArray;
class QFrame;
class QLineEdit;
class QRadioButton;

// The code-table register: the drug prices (page 0), the fee points of the nine treatment
// categories (page 1) and the house-call fees by distance (page 2), each in a grid edited in
// place and written back to its code file by the page's "登録実行". In 宮崎県 the Miyazaki drug and
// fee tables take the place of pages 0 and 1 and there is no page 2. Shown modally; the caller
// reloads the code tables when it returns. A page's save writes its file only while the file
// holds what the page showed when it was filled: a change made meanwhile in another window or on
// another machine is kept, and the save is refused naming the file (an unedited page counts as
// saved). A cell holding a character the code page cannot hold refuses the save, naming its
// column and the character.
class YakkaTourokuForm : public QDialog
{
    Q_OBJECT

public:
    explicit YakkaTourokuForm(QWidget* parent = nullptr);
    ~YakkaTourokuForm() override;

    // Commands and events, by the index of the control that raised them.
    void CmdGd_Click(int index);
    void BunruiOp_Click(int index);
    void SinryiOp_Click(int index);
    void KensakuTx_KeyDown(int key);
    void DataGrid_Click(int page);
    void DataGrid_Scroll();
    // The page's cell editor changed the text of the cell it edits.
    void inpTx_Change(int page, int row, int col, const QString& text);
    void inpTx_KeyDown(int page, int key);

    // Moving tables between the grids and their files or in-memory tables.
    int SinryoKubunGetProc() const;
    void SinryoKubunSetProc(int index);
    void YakkaCodeReadProc();
    void YakkaCodeSaveProc();
    void SinryoCodeSaveProc();
    void LenCodeReadProc();
    void LenCodeSaveProc();
    void YakkaMiyazakiReadProc();
    void YakkaMiyazakiSaveProc();
    void SinryoMiyazakiReadProc();
    void SinryoMiyazakiSaveProc();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void buildTop();
    void buildDrugPage();
    void buildFeePage();
    void buildHousePage();
    void layoutGrids();
    QFrame* page(int k);
    void command(int index, const QString& caption, QWidget* parent, int left, int top);
    void commandRow(int k, int top, const QList<std::pair<int, QString>>& commands);

    void hideEditors();
    void openEditor(int page, int row, int col);
    void placeEditor(int page);
    void markRow(int page);
    void moveEditor(int page, int row, int col);
    void drugChange(int row, int col, const QString& text);
    void feeChange(int row, int col, const QString& text);
    void uegyoCopy(int page);
    void gyoTuika(int page);
    void kensaku();
    void scrollToRows(FlexGrid* grid, const QList<int>& rows);
    bool confirmDiscardFee();
    // Keeps the reading of a code file a page is filled from (its error told once), and the lines
    // its save would write had nothing been edited.
    void noteReadError(const TextFile& file);
    void keepReading(const TextFile& file, const QStringList& unchanged);
    bool writeCodeFile(const QString& path, const QStringList& lines);
    // The first cell of the page's grid that holds a character the files cannot hold: refused
    // with its column named, the cell made current; true when every cell can be saved.
    bool cellsStorable(int page);
    // Replaces an in-memory table by the lines just saved and tells the user.
    void replaceTable(QStringList& table, const QStringList& lines);
    void tellRegistered();
    void readFileIntoGrid(const QString& path, FlexGrid* grid, QList<QStringList> (*rowsOf)(const QStringList&),
                          QStringList (*linesOf)(const QList<QStringList>&));
    int shownPage() const;

    bool miyazaki = false;
    int kubunShown = 0;
    int movingPage = -1;  // the page whose editor moveEditor takes to another cell
    QList<QStringList> feeRowsShown;  // the fee grid as last filled or saved
    QSet<QString> unreadable;         // code files read with an error: never saved over
    QHash<QString, TextFile> readings;           // each code file as its page was filled from it
    QHash<QString, QStringList> unchangedLines;  // what its save writes with nothing edited
    std::array<FlexGrid*, 3> DataGrid{};
    std::array<CellTx*, 3> inpTx{};
    std::array<QFrame*, 3> WakuFrame{};
    std::array<QRadioButton*, 3> BunruiOp{};
    std::array<QRadioButton*, 9> SinryiOp{};
    QLineEdit* KensakuTx = nullptr;
    LabelButtonArray* CmdGd = nullptr;
};
