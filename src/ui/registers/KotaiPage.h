#pragma once

#include "core/registers/KotaiTable.h"
#include "core/registers/KotaiTouroku.h"

#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QStringList>

class FlexGrid;
class LabelButton;
class LabelButtonArray;
class MasterForm;
class OptionArray;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// Page 1 of the master register window, "個体登録": the animals of the chosen farmer, read from the
// headers of his charts of the data year, an input area for one animal and the buttons that
// register, delete and renumber animals, register them from a CSV file, print the list and mark
// the dead and shipped ones.
class KotaiPage : public QGroupBox
{
    Q_OBJECT

public:
    explicit KotaiPage(MasterForm& form);

    LabelButton* TikuNameGd = nullptr;
    QLabel* NameHyojiGd = nullptr;
    QFrame* InputFrame = nullptr;
    QList<QFrame*> SubFrame;
    OptionArray* TikusyuOp = nullptr;
    OptionArray* SeibetuOp = nullptr;
    OptionArray* HokenOp = nullptr;
    OptionArray* JikoOp = nullptr;
    QList<QLabel*> InpGd;
    LabelButtonArray* InpGdButtons = nullptr; // InpGd 3 and 5, the date labels
    QList<QLabel*> GappiGd;
    LabelButtonArray* SetGd = nullptr;
    LabelButtonArray* TourokuGd = nullptr;
    QCheckBox* SortCh = nullptr;
    QCheckBox* IbaragiSortCh = nullptr;
    FlexGrid* KotaiGrid = nullptr;
    QGroupBox* CsvFrame = nullptr;
    QLabel* CsvGd = nullptr;
    QLabel* NbCheckGd = nullptr;
    QLabel* GuideGd = nullptr;
    QPushButton* Command2 = nullptr;
    QStringList ToridasiList;
    // The animal line of each listed chart as read or last written here (empty where it could not
    // be read), by its file name: a registration does not write over a line changed elsewhere since.
    QHash<QString, QString> KotaiLines;
    // The listed charts whose header lines cannot be read, by file name, with the damage: their
    // rows show it, their boxes take the animal line as far as it reads, and 登録実行 writes their
    // header lines anew.
    QHash<QString, QString> KotaiDamage;
    // The listed charts every list leaves out as copies of another chart, by file name, with that
    // chart: their rows say so in the name column (the table keeps the name), so that of two rows
    // alike (two files of one key) the copy is told.
    QHash<QString, QString> KotaiCopies;
    // The row of the chart clicked last as read, with what its boxes showed of it then, by file
    // name: 登録実行 names the values the boxes could not show and still stand so
    // (KotaiSyusei::unshown).
    struct Clicked
    {
        QStringList row;
        KotaiTouroku::Input shown;
    };
    QHash<QString, Clicked> KotaiUnshown;

    const KotaiTable& table() const { return kotai; }

    void applyVariant();
    void selectDefaults();

    void TikuNameGd_Click();
    void KotaiGrid_Click(int row, int col);
    void SortCh_Click();
    void IbaragiSortCh_Click();
    void InpGd_Click(int index);
    void SetGd_Click(int index);
    void TikusyuOp_Click(int index);
    void TourokuGd_Click(int index);

    void KotaiGridSetProc();
    void SibouSyukkaHyojiProc(int mode);
    void KotaiGridSelectProc(bool off);
    void KotaiTourokuGridClearProc();

private:
    void buildHeader();
    void buildInputFrame();
    void buildOptions(QFrame* frame);
    void buildBoxes(QFrame* frame);
    void buildButtons();
    void buildGrid();
    void buildCsvFrame();

    KotaiTouroku::Input input() const;
    void setInput(const KotaiTouroku::Input& in);
    KotaiTable::Order order() const;
    void showTable();
    // The copies marked asked after again, after a write, removal or rename, which may leave a
    // copy's original gone, or a copy's line naming its own file.
    void recheckCopies();
    void clearFarmer();
    bool KotaiAkiRowProc(int& row);
    void commonEnd(int mode);
    QString currentKey(bool calf) const;
    // The file of the chart of a key as the folder holds it, the farmer's listed charts first
    // (KarteFileName::fileOf): the name every map of the page keeps the chart under.
    QString fileOf(const QString& key) const;
    // The chart file row r stands for: the file it was read from or last written (of two files of
    // one key, its own), else the file of its key.
    QString rowFile(int row) const;
    // The row the input stands for when it is the animal clicked last (KotaiTable::clickedRow).
    int clickedRow() const;
    // The values of a row as its chart's animal line reads: the row, or for a chart whose header
    // lines do not read the line as far as it reads (KotaiSyusei::row) under the ear tag the row
    // shows.
    QStringList rowValues(int row) const;
    // The question of 登録実行 over the listed chart of fileName when it writes row: the damage
    // of its header lines, the values the boxes did not show when it was clicked (clicked), the
    // values of its animal line the write does not keep (KotaiSyusei).
    QString question(const QString& fileName, const QStringList& row, bool clicked) const;
    bool mendOrAsk(const QString& fileName, const QStringList& row, bool clicked) const;
    // Why the row of a chart cannot be written back from its values (a renumber, a bulk
    // registration): its header lines do not read, or its animal line does not name the file, so
    // that the values stand at other places; empty when they can. what names the action.
    QString rowRefusal(const QString& fileName, const QString& what) const;

    bool passes(const TourokuCheck& check);
    bool Touroku();
    // Writes the animal's chart header from the row (KotaiTouroku::KarteHeaderSaveProc), over
    // the animal line the page knows for a listed animal.
    bool saveHeader(const KotaiTable::Kizon& kizon, const QString& fileName, const QStringList& row,
                    QString* errorText);
    // The grid row a write of the input puts over the animal's row: a sex or insurance type that
    // nobody chose stays empty.
    QStringList writtenRow(const KotaiTable::Kizon& kizon, const KotaiTouroku::Input& in) const;
    // The row of the animal of the typed ear tag (KotaiTable::kizonRow; aki, the free row a new
    // animal takes): of two files of its key, the row of the one every list counts.
    KotaiTable::Kizon typedRow(int aki) const;
    bool Sakujyo();
    // Asks whether to remove the chart file item (own: a chart of the animal typed or clicked) and
    // removes it while it holds what was asked about; a chart changed since is asked about again.
    bool sakujyoKarte(const QString& item, bool own);
    bool Rename();
    bool SibouHyoji(int& mode);
    bool SibouKensaku();
    bool CsvIkkatu();
    bool ItiranPrint();
    void Ckeck();
    bool CsvLine(const KotaiTouroku::Input& csvInput, int lineNumber, QStringList& refusals);

    MasterForm& form;
    KotaiTable kotai;
    QString clickedFile;   // the chart file of the row clicked last (NbCheckGd holds its key)
};
