/*
 * Builds the その他 page and carries its values between the widgets and SetteiData: load fills the
 * widgets and store copies them back. J_InpTx is addressed by fixed numbers that the builders,
 * load, store and showKugiri share, so a box can only be renumbered in all of them together. The
 * candidate buttons change just the lists on the page, which reach the settings through store. The
 * veterinarian buttons instead update DoctorName.ini at once.
 */
#include "ui/registers/SonotaPage.h"

#include "core/common/SetteiData.h"
#include "core/registers/ListTouroku.h"

#include "ui/common/CodeTx.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TwipGeometry.h"
#include "ui/registers/MasterForm.h"

#include <QCheckBox>
#include <QHash>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

namespace {
QLabel* sonotaLabel(const QString& text, QWidget* parent, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    TwipGeometry::place(l, left, top, width, 300);
    return l;
}

QGroupBox* sonotaFrame(const QString& caption, QWidget* parent, int left, int top, int width, int height)
{
    auto* f = new QGroupBox(caption, parent);
    TwipGeometry::place(f, left, top, width, height);
    return f;
}
} // namespace

SonotaPage::SonotaPage(MasterForm& owner) : QGroupBox(QStringLiteral("その他")), form(owner)
{
    // Both lists are filled by index and not in order (buildDoctor sets boxes 0, 1 and 5, and
    // frames 0 and 2), so they need their full size first. buildHidden must follow buildDoctor, as
    // it puts controls into frame 0.
    J_InpTx.resize(7);
    SonotaFrame.resize(7);
    buildDoctor();
    buildHosei();
    buildKouho();
    buildSupport();
    buildHidden();
}

// Positions count from the parent's corner, so boxes inside a frame use small coordinates wherever
// the frame itself stands.
QLineEdit* SonotaPage::box(QWidget* parent, int left, int top, int width)
{
    auto* b = new QLineEdit(parent);
    TwipGeometry::place(b, left, top, width, 300);
    return b;
}

void SonotaPage::buildDoctor()
{
    SonotaFrame[0] = sonotaFrame(QStringLiteral("獣医師名登録"), this, 150, 300, 6200, 1500);
    sonotaLabel(QStringLiteral("医師名"), SonotaFrame[0], 150, 350, 800);
    J_InpTx[0] = box(SonotaFrame[0], 1000, 350, 2600);
    sonotaLabel(QStringLiteral("コード"), SonotaFrame[0], 3750, 350, 700);
    J_InpTx[1] = box(SonotaFrame[0], 4500, 350, 1500);
    CodeTx::attach(J_InpTx[1]);
    HokenGd = {sonotaLabel(QStringLiteral("[保険関係]"), SonotaFrame[0], 150, 900, 1100),
               sonotaLabel(QStringLiteral("（イ）"), SonotaFrame[0], 2300, 900, 600),
               sonotaLabel(QStringLiteral("（ロ）"), SonotaFrame[0], 4200, 900, 600)};
    // Both buttons have the same parent, which makes Qt treat them as one exclusive pair: checking
    // one clears the other.
    DocBunruiOp = {new QRadioButton(QStringLiteral("指定"), SonotaFrame[0]),
                   new QRadioButton(QStringLiteral("指定外"), SonotaFrame[0])};
    TwipGeometry::place(DocBunruiOp[0], 1300, 900, 1000, 300);
    TwipGeometry::place(DocBunruiOp[1], 3000, 900, 1200, 300);
    // Hidden here and shown again by applyVariant where the installation calls for them.
    for (QWidget* w : {static_cast<QWidget*>(HokenGd[0]), static_cast<QWidget*>(HokenGd[1]),
                       static_cast<QWidget*>(HokenGd[2]), static_cast<QWidget*>(DocBunruiOp[0]),
                       static_cast<QWidget*>(DocBunruiOp[1])})
        w->hide();
    SonotaFrame[2] = sonotaFrame(QStringLiteral("獣医師住所（カルテ印刷）"), this, 150, 1950, 6200, 800);
    J_InpTx[5] = box(SonotaFrame[2], 150, 350, 5900);
    for (const int i : {0, 1, 5})
        J_InpTx[i]->setObjectName(QStringLiteral("J_InpTx%1").arg(i));
}

void SonotaPage::buildHosei()
{
    SonotaFrame[1] = sonotaFrame(QStringLiteral("印刷位置補正"), this, 6550, 300, 6100, 2450);
    const QList<std::tuple<int, QString, QString>> rows{{2, QStringLiteral("横補正"), QStringLiteral("←→")},
                                                        {3, QStringLiteral("縦補正"), QStringLiteral("↑↓")},
                                                        {4, QStringLiteral("伸び"), QStringLiteral("(通常1)")}};
    int y = 350;
    // The rows stand 400 twips apart, at y 350, 750 and 1150. y is then 1550, where the first of
    // the two notes goes. Only row 4, the stretch, takes the Syosu rule; the two offsets take
    // Hosei.
    for (const auto& [index, caption, hint] : rows) {
        sonotaLabel(caption, SonotaFrame[1], 150, y, 800);
        J_InpTx[index] = box(SonotaFrame[1], 1000, y, 1000);
        J_InpTx[index]->setObjectName(QStringLiteral("J_InpTx%1").arg(index));
        SuutiTx::attach(J_InpTx[index], index == 4 ? SuutiRule::Kind::Syosu : SuutiRule::Kind::Hosei, caption);
        sonotaLabel(hint, SonotaFrame[1], 2100, y, 900);
        y += 400;
    }
    sonotaLabel(QStringLiteral("※印字位置を右にしたい時は横補正値を増やす。"), SonotaFrame[1], 150, y, 5800);
    sonotaLabel(QStringLiteral("※印字位置を下げたい時は縦補正値を増やす。"), SonotaFrame[1], 150, y + 350, 5800);
}

void SonotaPage::buildKouho()
{
    static const QStringList captions{QStringLiteral("現症経過の入力候補"), QStringLiteral("稟告の入力候補"),
                                      QStringLiteral("原因の入力候補")};
    // One array of 登録 buttons and one of 削除 buttons serve all three frames. The button index k is
    // also the index of the list and its entry box, and the frame is SonotaFrame[3 + k].
    KT_CmdGd = new LabelButtonArray(this);
    KS_CmdGd = new LabelButtonArray(this);
    for (int k = 0; k < 3; ++k) {
        // The frames start at x 150, 4350 and 8550; with a width of 4050 that leaves a gap of 150
        // between them.
        QGroupBox* f = sonotaFrame(captions.at(k), this, 150 + k * 4200, 2900, 4050, 4700);
        SonotaFrame[3 + k] = f;
        KouhoList.append(new ListBox(f));
        KouhoList[k]->setObjectName(QStringLiteral("KouhoList%1").arg(k));
        TwipGeometry::place(KouhoList[k], 150, 350, 3750, 3100);
        sonotaLabel(QStringLiteral("入力欄"), f, 150, 3550, 700);
        K_InpTx.append(box(f, 900, 3550, 3000));
        K_InpTx[k]->setObjectName(QStringLiteral("K_InpTx%1").arg(k));
        TwipGeometry::place(KT_CmdGd->add(QStringLiteral("登録"), k, f), 900, 4000, 700, 300);
        TwipGeometry::place(KS_CmdGd->add(QStringLiteral("削除"), k, f), 1900, 4000, 700, 300);
        // k is captured by value, because the loop variable is gone by the time a click arrives.
        connect(KouhoList[k], &QListWidget::itemClicked, this, [this, k] { KouhoList_Click(k); });
        KT_CmdGd->resetOn(f);
        KS_CmdGd->resetOn(f);
    }
    connect(KT_CmdGd, &LabelButtonArray::clicked, this, &SonotaPage::KT_CmdGd_Click);
    connect(KS_CmdGd, &LabelButtonArray::clicked, this, &SonotaPage::KS_CmdGd_Click);
}

void SonotaPage::buildSupport()
{
    SonotaFrame[6] = sonotaFrame(QStringLiteral("入力サポート"), this, 150, 7750, 6200, 800);
    J_InpTx[6] = box(SonotaFrame[6], 150, 350, 1000);
    J_InpTx[6]->setObjectName(QStringLiteral("J_InpTx6"));
    SuutiTx::attach(J_InpTx[6], SuutiRule::Kind::Syosu, QStringLiteral("シグナルの点数"));
    sonotaLabel(QStringLiteral("点を越えた場合シグナルを出す"), SonotaFrame[6], 1250, 350, 3200);
    SpCh = new QCheckBox(QStringLiteral("ON"), SonotaFrame[6]);
    TwipGeometry::place(SpCh, 4700, 350, 800, 300);
}

// Controls no installation shows: the veterinarian list, the provisional-number threshold and
// the print font.
void SonotaPage::buildHidden()
{
    J_List = new ListBox(SonotaFrame[0]);
    J_List->hide();
    connect(J_List, &QListWidget::itemClicked, this, &SonotaPage::J_List_Click);
    J_CmdGd = new LabelButtonArray(this);
    // The indexes 0 and 1 are what J_CmdGd_Click uses to tell registering from removing.
    J_CmdGd->add(QStringLiteral("登録"), 0, SonotaFrame[0])->hide();
    J_CmdGd->add(QStringLiteral("削除"), 1, SonotaFrame[0])->hide();
    connect(J_CmdGd, &LabelButtonArray::clicked, this, &SonotaPage::J_CmdGd_Click);
    for (const QString& caption : {QStringLiteral("【個体仮番号設定】"), QStringLiteral("以上の番号は印刷しない"),
                                   QStringLiteral("【印刷フォント設定】")})
        sonotaLabel(caption, this, 6550, 8000, 2000)->hide();
    // Hidden, but still filled by load and read by store, so the stored value survives a save.
    KaribanTx = box(this, 6550, 8300, 1000);
    KaribanTx->hide();
    FontGd = sonotaLabel(QStringLiteral("<>"), this, 8000, 8300, 2000);
    FontGd->hide();
    // A QLabel has no click signal, so eventFilter watches this one for the mouse release.
    FontGd->installEventFilter(this);
}

void SonotaPage::applyVariant()
{
    const MasterVariant& v = form.variant();
    // Locks name, code and address against typing only; load can still set their text.
    for (const int i : {0, 1, 5})
        J_InpTx[i]->setReadOnly(v.DoctorLocked);
    for (QLabel* l : std::as_const(HokenGd))
        l->setVisible(v.Ibaraki);
    for (QRadioButton* op : std::as_const(DocBunruiOp))
        op->setVisible(v.Ibaraki);
}

// Can be called again at any time: every widget is overwritten, and the candidate lists are
// cleared first so that their entries do not double.
void SonotaPage::load(const SetteiData& d)
{
    J_InpTx[0]->setText(d.DoctorName);
    J_InpTx[1]->setText(d.DoctorCode);
    J_InpTx[2]->setText(d.YokoHosei);
    J_InpTx[3]->setText(d.TateHosei);
    J_InpTx[4]->setText(d.NobiHosei);
    J_InpTx[5]->setText(d.DocAd);
    J_InpTx[6]->setText(d.TensuLimitText);
    // Only 1 counts as on. store writes back 1 or 0, so any other value becomes 0 if the box is
    // left alone.
    SpCh->setChecked(d.SpCh == 1);
    KaribanTx->setText(d.Kariban);
    // Checking one button is enough, as the pair is exclusive.
    DocBunruiOp[d.DocBunruiSitei ? 0 : 1]->setChecked(true);
    for (int k = 0; k < 3; ++k) {
        KouhoList[k]->clear();
        KouhoList[k]->addItems(d.KouhoList[k]);
    }
}

QStringList SonotaPage::kouhoItems(int k) const
{
    QStringList items;
    for (int i = 0; i < KouhoList[k]->count(); ++i)
        items.append(KouhoList[k]->item(i)->text());
    return items;
}

// Takes the user to the value that bad points at: a row in one of the candidate lists, or a single
// box.
void SonotaPage::showKugiri(const SetteiData::Kugiri& bad)
{
    using K = SetteiData::Koumoku;
    if (bad.koumoku == K::Kouho) {
        // Selecting the row by code does not emit itemClicked, so the entry box below the list
        // keeps its text.
        KouhoList[bad.kouhoList]->setCurrentRow(bad.index);
        KouhoList[bad.kouhoList]->setFocus();
        return;
    }
    static const QHash<K, int> boxes{{K::DoctorName, 0}, {K::DoctorCode, 1}, {K::YokoHosei, 2}, {K::TateHosei, 3},
                                     {K::NobiHosei, 4},  {K::DocAd, 5},      {K::TensuLimit, 6}};
    // An item without an entry in the table falls through to KaribanTx.
    QLineEdit* box = boxes.contains(bad.koumoku) ? J_InpTx[boxes.value(bad.koumoku)] : KaribanTx;
    box->setFocus();
}

// Returns the first box whose text TourokuCheck::moji refuses, or null when all three pass.
// refusal is overwritten for each box, so it describes the returned box, and after a null it
// merely holds the last passing check.
QLineEdit* SonotaPage::unstorableBox(TourokuCheck& refusal) const
{
    const QList<std::pair<QLineEdit*, QString>> boxes{{J_InpTx[0], QStringLiteral("医師名")},
                                                      {J_InpTx[1], QStringLiteral("コード")},
                                                      {J_InpTx[5], QStringLiteral("獣医師住所")}};
    for (const auto& [box, caption] : boxes) {
        refusal = TourokuCheck::moji(caption, box->text());
        if (!refusal.ok())
            return box;
    }
    return nullptr;
}

// The counterpart of load, field for field; a value added to one has to be added to the other.
// Texts are copied as they stand in the boxes, without trimming or checking.
void SonotaPage::store(SetteiData& d) const
{
    d.DoctorName = J_InpTx[0]->text();
    d.DoctorCode = J_InpTx[1]->text();
    d.YokoHosei = J_InpTx[2]->text();
    d.TateHosei = J_InpTx[3]->text();
    d.NobiHosei = J_InpTx[4]->text();
    d.DocAd = J_InpTx[5]->text();
    d.TensuLimitText = J_InpTx[6]->text();
    d.SpCh = SpCh->isChecked() ? 1 : 0;
    d.Kariban = KaribanTx->text();
    d.DocBunruiSitei = DocBunruiOp[0]->isChecked();
    for (int k = 0; k < 3; ++k)
        d.KouhoList[k] = kouhoItems(k);
}

// Copies the clicked candidate into the entry box, which is where KS_CmdGd_Click looks for the
// text to remove.
void SonotaPage::KouhoList_Click(int k)
{
    if (KouhoList[k]->currentItem() && !KouhoList[k]->currentItem()->text().isEmpty())
        K_InpTx[k]->setText(KouhoList[k]->currentItem()->text());
}

void SonotaPage::KT_CmdGd_Click(int k)
{
    // A candidate the file cannot hold is not listed: it would keep the whole list from being saved.
    const TourokuCheck moji = TourokuCheck::moji(SonotaFrame[3 + k]->title(), K_InpTx[k]->text());
    if (!moji.ok()) {
        MsgBox::show(moji.text, moji.title);
        K_InpTx[k]->setFocus();
        return;
    }
    // items is a copy of the list, so the widget gains a row only when ListTouroku::add reports
    // that it took the text. The new row shows the entry as add stored it.
    QStringList items = kouhoItems(k);
    if (ListTouroku::add(items, K_InpTx[k]->text(), true))
        KouhoList[k]->addItem(items.last());
}

// Removes the candidate that matches the entry box, not the selected row. Without a match nothing
// happens and the box keeps its text.
void SonotaPage::KS_CmdGd_Click(int k)
{
    const int at = ListTouroku::indexOf(kouhoItems(k), K_InpTx[k]->text());
    if (at < 0)
        return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete KouhoList[k]->takeItem(at);
    K_InpTx[k]->clear();
}

// Index 0 registers the veterinarian in the boxes, any other index removes him. The name alone
// identifies an entry, so registering a known name with another code replaces his line.
void SonotaPage::J_CmdGd_Click(int index)
{
    const QString name = J_InpTx[0]->text().trimmed();
    const QString code = J_InpTx[1]->text().trimmed();
    if (J_InpTx[0]->text().isEmpty() || J_InpTx[1]->text().isEmpty())
        return;
    // An entry is name and code, each followed by a comma: A and 12 give "A,12,". J_List_Click
    // splits it at the same commas.
    const QString entry = name + QLatin1Char(',') + code + QLatin1Char(',');
    // The list is changed as the file now holds it, so that entries added elsewhere stay.
    const auto change = [&](QStringList& lines) {
        // Finds the first line whose first field is the name; the loop ends there, so later lines
        // with the same name stay as they are. -1 means not found: registering then appends, and
        // removing does nothing.
        int found = -1;
        for (int i = 0; i < lines.size() && found < 0; ++i) {
            if (lines.at(i).section(QLatin1Char(','), 0, 0) == name)
                found = i;
        }
        if (index == 0 && found >= 0)
            lines[found] = entry;
        else if (index == 0)
            lines.append(entry);
        else if (found >= 0)
            lines.removeAt(found);
    };
    QString error;
    std::optional<QStringList> lines = form.settei().update(QStringLiteral("DoctorName.ini"), change, &error);
    // When the update fails, the message is shown and the same change is applied to the entries
    // now on the page, so J_List shows it although the file did not take it.
    if (!lines) {
        MsgBox::show(error, QStringLiteral("確認"));
        lines = QStringList();
        for (int i = 0; i < J_List->count(); ++i)
            lines->append(J_List->item(i)->text());
        change(*lines);
    }
    J_List->clear();
    J_List->addItems(*lines);
}

// Field 0 is the name and field 1 the code. An entry without a comma puts all its text in the name
// box and empties the code box.
void SonotaPage::J_List_Click()
{
    const QString entry = J_List->currentItem() ? J_List->currentItem()->text() : QString();
    if (entry.isEmpty())
        return;
    J_InpTx[0]->setText(entry.section(QLatin1Char(','), 0, 0));
    J_InpTx[1]->setText(entry.section(QLatin1Char(','), 1, 1));
}

// A cancelled dialog leaves the label as it is. The choice is kept only as the label's text.
void SonotaPage::FontGd_Click()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, QFont(QStringLiteral("ＭＳ ゴシック"), 10), this);
    if (ok)
        FontGd->setText(font.family().isEmpty() ? QStringLiteral("ＭＳ ゴシック") : font.family());
}

bool SonotaPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FontGd && event->type() == QEvent::MouseButtonRelease)
        FontGd_Click();
    // The event is passed on in every case, so the label still handles its own mouse release.
    return QGroupBox::eventFilter(watched, event);
}
