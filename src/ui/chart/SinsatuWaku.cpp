/*
 * Builds one examination panel of the chart editor and shows a SinsatuBlock in it. The constructor
 * creates the labels, text boxes, pictures and treatment grid in turn, and applySettei then hides
 * what the settings leave out. Clickable labels go into arrays shared by the panels, under this
 * panel's index, so a click is answered outside by array and number. hyoji copies a block into the
 * widgets with the course text's signals blocked; only the user's typing goes out, through
 * gensyoEdited. Positions are in twips relative to the panel.
 */
#include "ui/chart/SinsatuWaku.h"

#include "core/chart/NewInputVariant.h"
#include "core/common/BitmapPicture.h"
#include "core/common/FontSetup.h"
#include "core/common/SharedState.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

const QString wakuFont = QStringLiteral("ＭＳ Ｐゴシック");

// A label of the panel's top rows: caption, place and size in twips.
struct Place
{
    // No height here: placeAt gives wakuLabelHeight to whatever is placed this way.
    int left;
    int top;
    int width;
};

// The entry labels and their values, left to right along the panel's top row.
constexpr Place label1Place{60, 45, 940}; // wide enough for "[診察-20]" in its bold font
// Each item starts at or just after the end of the one to its left: this heading ends at 1000 +
// 900 = 1900, where dayPlace begins, and 【T.P.R】 ends at 6050 + 850 = 6900, where tprPlace begins.
// Widening one means moving those to its right.
constexpr Place dayGdPlace{1000, 60, 900};
constexpr Place dayPlace{1900, 30, 900};
constexpr Place timeGdPlace{2850, 60, 900};
constexpr Place kaisiPlace{3800, 60, 450};
constexpr Place startPlace{4275, 30, 650};
constexpr Place syuryoPlace{4950, 60, 400};
constexpr Place endPlace{5350, 30, 650};
constexpr Place tprGdPlace{6050, 60, 850};
constexpr Place tprPlace{6900, 30, 2050};
constexpr Place kyuTitlePlace{8960, 105, 650};
constexpr Place kyuTimePlace{9620, 75, 800};
constexpr Place sikyuGdPlace{11000, 60, 1000};
constexpr Place sounyuGdPlace{12050, 60, 800};
// The left column under the title.
constexpr Place teireiPlace{60, 330, 1350};
constexpr Place tantouPlace{975, 600, 450};
constexpr Place copyGdPlace{60, 830, 900};
constexpr int wakuLabelHeight = 270;

// The treatment grid's columns, common and 宮崎県.
const QList<FlexGrid::Column> commonColumns = {
    {"", 280},
    {"分類", 1400},
    {"内容・登録薬品名", 5750, FlexGrid::AlignLeft},
    {"規格・適用", 3800, FlexGrid::AlignLeft},
    {"数量", 550},
    {"薬価", 780},
    {"B点", 620},
    {"A点", 500},
    {"", 1},
};
// Nine columns like the common set, but from column 5 on they mean something else: 診療ｺｰﾄﾞ here, 薬価
// there. hyoji writes text(c) into column c under either set.
const QList<FlexGrid::Column> miyazakiColumns = {
    {"", 280},
    {"分類", 1400},
    {"内容・登録薬品名", 5300, FlexGrid::AlignLeft},
    {"規格・適用", 3000, FlexGrid::AlignLeft},
    {"数量", 550},
    {"診療ｺｰﾄﾞ", 900},
    {"薬品ｺｰﾄﾞ", 900},
    {"薬価", 800},
    {"B点", 750},
};

void placeAt(QWidget* w, const Place& p)
{
    TwipGeometry::place(w, p.left, p.top, p.width, wakuLabelHeight);
}

// Shows "-" until hyoji puts in the first value.
QLabel* valueLabel(QWidget* parent, const Place& p)
{
    auto* label = new QLabel(QStringLiteral("-"), parent);
    label->setFont(FontSetup::font(wakuFont, 11.25));
    WidgetColor::setForeColor(label, QColor(0, 0, 192));
    placeAt(label, p);
    return label;
}

} // namespace

// Lists the ten arrays for callers that treat them alike. An array added to the struct has to be
// added here too, or such a loop passes it by.
QList<LabelButtonArray*> SinsatuArrays::all() const
{
    return {Label1, SinsatuDayGd, SinsatuTimeGd, TPRGd, KyuTitleGd, TeireiGd, TantouGd, CopyGd, SikyuGd, SounyuGd};
}

// index and scheme are set before the body runs because the build methods read them. applySettei
// comes last, as it shows and hides widgets that must exist by then.
SinsatuWaku::SinsatuWaku(int j, const SinsatuArrays& arrays, const NewInputModel::Settei& set, QWidget* parent)
    : QFrame(parent), index(j), scheme(set.Pict)
{
    setObjectName(QStringLiteral("InputWaku%1").arg(j));
    setFont(FontSetup::font(wakuFont, 9.75));
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.BaseBackColor);
    // Panels stack without a gap, the step being the panel height: panel 0 starts at 435 twips,
    // panel 1 at 3615, panel 2 at 6795.
    TwipGeometry::place(this, 15, j * 3180 + 435, 14760, 3180);
    auto* kugiri = new QFrame(this);
    kugiri->setFrameShape(QFrame::HLine);
    TwipGeometry::place(kugiri, 45, 0, 14985, 15);
    buildLabels(arrays);
    buildBoxes();
    buildPictures();
    buildGrid(set.ken);
    applySettei(set);
}

void SinsatuWaku::buildLabels(const SinsatuArrays& arrays)
{
    const int j = index;
    // The title counts from 1 while the array element counts from 0: panel 0 reads [診察-1].
    Label1 = arrays.Label1->add(QStringLiteral("[診察-%1]").arg(j + 1), j, this);
    Label1->setFont(FontSetup::font(wakuFont, 11.25, true));
    Label1->setNormalColor(QColor(192, 0, 0));
    placeAt(Label1, label1Place);
    // Adds a label to its array as element j with this panel as parent, so the same j finds this
    // panel's label in each array.
    const auto heading = [this, j](LabelButtonArray* array, const QString& caption, const Place& p) {
        LabelButton* b = array->add(caption, j, this);
        placeAt(b, p);
        return b;
    };
    SinsatuDayGd = heading(arrays.SinsatuDayGd, QStringLiteral("【日　付】"), dayGdPlace);
    SinsatuTimeGd = heading(arrays.SinsatuTimeGd, QStringLiteral("【時　間】"), timeGdPlace);
    TPRGd = heading(arrays.TPRGd, QStringLiteral("【T.P.R】"), tprGdPlace);
    for (LabelButton* b : {SinsatuDayGd, SinsatuTimeGd, TPRGd})
        b->setToolTip(QStringLiteral("右クリックで削除"));
    KyuTitleGd = heading(arrays.KyuTitleGd, QStringLiteral("【求診】"), kyuTitlePlace);
    TeireiGd = heading(arrays.TeireiGd, QStringLiteral("【現症・経過】"), teireiPlace);
    CopyGd = heading(arrays.CopyGd, QStringLiteral("【コピー】"), copyGdPlace);
    SikyuGd = heading(arrays.SikyuGd, QStringLiteral("【子宮所見】"), sikyuGdPlace);
    SounyuGd = heading(arrays.SounyuGd, QStringLiteral("【画像】"), sounyuGdPlace);
    TantouGd = heading(arrays.TantouGd, QStringLiteral("担当"), tantouPlace);
    TantouGd->setFont(FontSetup::font(wakuFont, 9.75, true));
    TantouGd->setNormalColor(QColor(0, 192, 0));
    Hyoji_DayGd = valueLabel(this, dayPlace);
    StartTimeGd = valueLabel(this, startPlace);
    EndTimeGd = valueLabel(this, endPlace);
    Hyoji_TPRGd = valueLabel(this, tprPlace);
    KyuTimeGd = valueLabel(this, kyuTimePlace);
    KaisiLabel = new QLabel(QStringLiteral("開始"), this);
    placeAt(KaisiLabel, kaisiPlace);
    SyuryoLabel = new QLabel(QStringLiteral("終了"), this);
    placeAt(SyuryoLabel, syuryoPlace);
    // Never displayed: it carries the examination's picture entry as text, which hyoji renews.
    PictNbGd = new QLabel(QStringLiteral("0"), this);
    PictNbGd->hide();
}

void SinsatuWaku::buildBoxes()
{
    const QColor back = SharedState::get().ColorSet.BaseBackColor;
    GensyoTx = new QPlainTextEdit(this);
    GensyoTx->setObjectName(QStringLiteral("GensyoTx%1").arg(index));
    GensyoTx->setFont(FontSetup::font(wakuFont, 11.25));
    GensyoTx->setFrameShape(QFrame::NoFrame);
    WidgetColor::setBackColor(GensyoTx, back);
    TwipGeometry::place(GensyoTx, 1500, 330, index == 0 ? 9330 : 9420, 735);
    // The limit is applied first and the text read again afterwards, so the signal carries the
    // text already cut.
    connect(GensyoTx, &QPlainTextEdit::textChanged, this, [this] {
        limitGensyo();
        emit gensyoEdited(index, GensyoTx->toPlainText());
    });
    SyokenList = new QListWidget(this);
    SyokenList->setObjectName(QStringLiteral("SyokenList%1").arg(index));
    WidgetColor::setBackColor(SyokenList, back);
    TwipGeometry::place(SyokenList, 11000, 330, 1905, 750);
}

// Counts QString units, line breaks included, and cuts at the end wherever the typing took place:
// with 114 characters in the box, one more typed in the middle pushes out the last one. Panel 0
// has no limit.
void SinsatuWaku::limitGensyo()
{
    const QString text = GensyoTx->toPlainText();
    if (index == 0 || text.size() <= GensyoMax)
        return;
    // Without the block setPlainText would raise textChanged and run the handler again from inside
    // itself.
    const QSignalBlocker block(GensyoTx);
    GensyoTx->setPlainText(text.left(GensyoMax));
    GensyoTx->moveCursor(QTextCursor::End);
}

void SinsatuWaku::buildPictures()
{
    SounyuPict = new QFrame(this);
    WidgetColor::setBackColor(SounyuPict, SharedState::get().ColorSet.BaseBackColor);
    TwipGeometry::place(SounyuPict, 13100, 110, 1440, 945);
    // At 690 the pictures end above the caption row at 735. At 910 they reach behind it, and the
    // captions stay readable because they are created later and so lie on top.
    const int height = scheme == PictEntry::Scheme::Numbered ? 910 : 690;
    CheckImg = new QLabel(SounyuPict);
    CheckImg2 = new QLabel(SounyuPict);
    for (QLabel* img : {CheckImg, CheckImg2})
        img->setScaledContents(true);
    TwipGeometry::place(CheckImg, 0, 0, 705, height);
    TwipGeometry::place(CheckImg2, 705, 0, 705, height);
    const auto caption = [this](int left, int top) {
        auto* label = new QLabel(SounyuPict);
        label->setFont(FontSetup::font(wakuFont, 8.5));
        TwipGeometry::place(label, left, top, 600, 210);
        return label;
    };
    GazouGd = caption(600, 0);
    GazouGd2 = caption(300, 735);
    GazouGd3 = caption(1000, 735);
}

void SinsatuWaku::buildGrid(Ken ken)
{
    TiryoGrid = new FlexGrid(this);
    TiryoGrid->setObjectName(QStringLiteral("TiryoGrid%1").arg(index));
    TiryoGrid->setFont(FontSetup::font(wakuFont, 9.75));
    TiryoGrid->setColumns(NewInputVariant::of(ken).Miyazaki ? miyazakiColumns : commonColumns);
    // One heading row and seven treatment lines: 250 + 7 * 260 = 2070 twips, which fits the grid's
    // height of 2090, so the vertical scroll bar can stay off.
    TiryoGrid->setRows(8);
    TiryoGrid->setFixedRows(1);
    TiryoGrid->setFixedCols(1);
    TiryoGrid->setDefaultRowHeightTwips(260);
    TiryoGrid->setRowHeightTwips(0, 250);
    TiryoGrid->setBackColorFixed(ColorSetInfo::GridFixedBackColor());
    // Odd panels get a light grey grid, so that neighbouring panels stand apart.
    if (index % 2 == 1)
        TiryoGrid->setBackColor(QColor(238, 238, 238));
    TiryoGrid->setBackColorSel(QColor(255, 255, 192));
    TiryoGrid->setForeColorSel(Qt::black);
    TiryoGrid->setHighLight(FlexGrid::HighLightNever);
    TiryoGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TiryoGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TwipGeometry::place(TiryoGrid, index == 0 ? 960 : 945, 1065, 13700, 2090);
    TiryoGrid->setFixedAlignment(-1, FlexGrid::AlignCenter);
    // The line numbers are written once; hyoji starts at column 1 and leaves them alone.
    for (int r = 1; r < 8; ++r)
        TiryoGrid->setTextMatrix(r, 0, QString::number(r));
}

void SinsatuWaku::applySettei(const NewInputModel::Settei& set)
{
    CopyGd->setVisible(index != 0);
    TantouGd->setVisible(set.tantouShown());
    KyuTitleGd->setVisible(set.KyuTimeShown);
    KyuTimeGd->setVisible(set.KyuTimeShown);
    // The date and time headings go together with their values; 【T.P.R】 and the rest stay.
    if (set.Hinagata) {
        for (QWidget* w : std::initializer_list<QWidget*>{SinsatuDayGd, Hyoji_DayGd, SinsatuTimeGd, StartTimeGd,
                                                         EndTimeGd, KaisiLabel, SyuryoLabel})
            w->hide();
    }
}

void SinsatuWaku::hyoji(const SinsatuBlock& p)
{
    Hyoji_DayGd->setText(p.SinsatuDate);
    StartTimeGd->setText(p.StartTime);
    EndTimeGd->setText(p.EndTime);
    KyuTimeGd->setText(p.KyuTime);
    TantouGd->setText(p.tantouCaption());
    Hyoji_TPRGd->setText(p.Tpr);
    // Equal text is not set again, since setPlainText would throw the cursor back to the start
    // while the user types. The block keeps the shown text from coming back as an edit, and also
    // means that the length limit is first applied at the next edit.
    if (GensyoTx->toPlainText() != p.Gensyo) {
        const QSignalBlocker block(GensyoTx);
        GensyoTx->setPlainText(p.Gensyo);
    }
    SyokenList->clear();
    // Empty findings are left out, so a list row is not an index into p.Syoken: "A", "", "B" gives
    // rows 0 and 1.
    for (const QString& item : p.Syoken) {
        if (!item.isEmpty())
            SyokenList->addItem(item);
    }
    PictNbGd->setText(p.PictNb);
    showPictures(p.PictNb);
    // Grid row r shows Tiryo element r - 1. Row 0 holds the headings and column 0 the line
    // numbers, so both loops start at 1.
    for (int r = 1; r <= SinsatuBlock::TiryoCount; ++r) {
        for (int c = 1; c <= TiryoLine::ColumnCount; ++c)
            TiryoGrid->setTextMatrix(r, c, p.Tiryo.at(r - 1).text(c));
    }
}

// Loads the images only when the entry differs from the one shown, as hyoji runs for changes of
// other values too. pictShown tells "nothing shown yet" from an empty entry. An image replaced
// under the same entry is not loaded again.
void SinsatuWaku::showPictures(const QString& entry)
{
    if (pictShown && entry == shownPict)
        return;
    pictShown = true;
    shownPict = entry;
    const PictEntry::Hyoji h = PictEntry::hyoji(scheme, entry);
    // A null pixmap clears the picture left from the entry before.
    CheckImg->setPixmap(h.Left.isEmpty() ? QPixmap() : QPixmap::fromImage(BitmapPicture::load(h.Left)));
    CheckImg2->setPixmap(h.Right.isEmpty() ? QPixmap() : QPixmap::fromImage(BitmapPicture::load(h.Right)));
    QLabel* const captions[] = {GazouGd, GazouGd2, GazouGd3};
    for (int i = 0; i < 3; ++i)
        captions[i]->setText(h.Captions.at(i));
}

// The limit of 800 lies a little above the normal height of 750, so only an enlarged list is put
// back. The place must match the one in buildBoxes.
void SinsatuWaku::shrinkSyoken()
{
    if (SyokenList->height() > TwipGeometry::px(800))
        TwipGeometry::place(SyokenList, 11000, 330, 1905, 750);
}
