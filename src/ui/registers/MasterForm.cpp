/*
 * Holds the master register pages in one window, shows one at a time and saves the settings when
 * the user leaves. The constructor settles the variant, builds the menu and the input boxes, then
 * the pages, and at last loads the data into them. A page is known by its position in WakuFrame,
 * which is also its menu index; higher menu indexes open separate dialogs. The district list is
 * edited here and copied to the farmer page. Leaving runs SetteiSaveProc, which collects the
 * values, checks them and writes, and the window closes only if the checks pass.
 */
#include "ui/registers/MasterForm.h"

#include "core/common/FontSetup.h"
#include "core/common/KugiriMoji.h"
#include "core/common/SharedState.h"
#include "core/common/TourokuCheck.h"
#include "core/registers/ListTouroku.h"

#include "ui/chart/NewInputForm.h"
#include "ui/common/CodeTx.h"
#include "ui/common/DialogLook.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TitlePictDrag.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/registers/KotaiPage.h"
#include "ui/registers/KusuriPage.h"
#include "ui/registers/KyuYakuForm.h"
#include "ui/registers/NoukaPage.h"
#include "ui/registers/SonotaPage.h"
#include "ui/registers/TeireiPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
// The order is that of WakuFrame; buildWindow takes entry 2 as the heading of the district page.
const QStringList PageCaptions{QStringLiteral("組合員登録"), QStringLiteral("個体登録"), QStringLiteral("地区名登録"),
                               QStringLiteral("その他"), QStringLiteral("定例文登録"), QStringLiteral("薬品名登録")};
// The page menu from left to right: index and caption.
const QList<std::pair<int, QString>> MenuLabels{
    {2, QStringLiteral("地区名登録")}, {0, QStringLiteral("畜主登録")}, {1, QStringLiteral("個体登録")},
    {3, QStringLiteral("獣医師名・その他")}, {4, QStringLiteral("定例文登録")}, {6, QStringLiteral("雛型登録")},
    {5, QStringLiteral("薬品名登録")}, {8, QStringLiteral("休薬登録")}, {7, QStringLiteral("掛金期間満了日登録")}};

} // namespace

MasterForm::MasterForm(QWidget* parent) : QDialog(parent)
{
    const SharedState& s = SharedState::get();
    // Must be set before buildWindow: buildInpTx already asks it which boxes take codes, and the
    // pages reach it through variant().
    variantValue = MasterVariant::of(s.ken, s.ManryoFlag, s.Site);
    buildWindow();
    Form_Load();
}

MasterForm::~MasterForm() = default;

void MasterForm::buildWindow()
{
    setObjectName(QStringLiteral("MasterForm"));
    DialogLook::noTitleBar(this);
    // Its pages have headings of their own; the window is the main menu's マスター登録.
    setWindowTitle(QStringLiteral("マスター登録"));
    setFont(FontSetup::screenFont());
    TwipGeometry::resize(this, 13000, 9880);
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.BaseBackColor);
    TitlePict = new QLabel(this);
    TwipGeometry::place(TitlePict, 75, 0, 12800, 240);
    WidgetColor::setBackColor(TitlePict, QColor(0, 128, 33));
    TitlePictDrag::attach(TitlePict);
    // The menu and the boxes come before the pages, because the loop below uses SentakuGd and
    // CmdGd and the pages are handed this form while it is still being built.
    buildMenu();
    buildInpTx();
    nouka = new NoukaPage(*this);
    kotai = new KotaiPage(*this);
    auto* tikuFrame = new QGroupBox(PageCaptions.at(2));
    sonota = new SonotaPage(*this);
    teirei = new TeireiPage(*this);
    kusuri = new KusuriPage(*this);
    // The position here is the page number. It has to agree with the indexes in MenuLabels and
    // with TikuPageIndex, or a menu label would bring up the wrong page.
    WakuFrame = {nouka, kotai, tikuFrame, sonota, teirei, kusuri};
    for (QGroupBox* frame : std::as_const(WakuFrame)) {
        // Gives the page to the window, which then deletes it as its child. The pages share one
        // rectangle, and SentakuGd_Click decides which is visible.
        frame->setParent(this);
        TwipGeometry::place(frame, 75, 675, 12800, 9055);
        WidgetColor::setBackColor(frame, SharedState::get().ColorSet.BaseBackColor);
        SentakuGd->resetOn(frame);
        CmdGd->resetOn(frame);
    }
    buildTikuPage(tikuFrame);
    // Lets eventFilter see mouse presses in the boxes, as QLineEdit has no clicked signal.
    for (int i = 0; i < inpTx.size(); ++i)
        inpTx[i]->installEventFilter(this);
}

void MasterForm::buildMenu()
{
    SentakuGd = new LabelButtonArray(this);
    int x = 120;
    for (const auto& [index, caption] : MenuLabels) {
        LabelButton* label = SentakuGd->add(caption, index, this);
        // The width follows the caption's length, and the next label begins where this one ends.
        // "地区名登録" has 5 characters: 260 + 5 * 180 = 1160, so the second label stands at 120 + 1160
        // = 1280.
        const int width = 260 + int(caption.size()) * 180;
        TwipGeometry::place(label, x, 330, width, 270);
        x += width;
    }
    // These two stay hidden until Form_Load shows them according to the variant.
    SentakuGd->at(7)->hide();
    SentakuGd->at(8)->hide();
    SentakuGd->resetOn(this);
    connect(SentakuGd, &LabelButtonArray::clicked, this, &MasterForm::SentakuGd_Click);
    CmdGd = new LabelButtonArray(this);
    // Index 2, since 0 and 1 of the same array are the district page's add and delete commands,
    // which buildTikuPage adds later.
    TwipGeometry::place(CmdGd->add(QStringLiteral("メインメニューに戻る"), 2, this), 10900, 330, 2000, 270);
    CmdGd->resetOn(this);
    connect(CmdGd, &LabelButtonArray::clicked, this, &MasterForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(2));
}

void MasterForm::buildInpTx()
{
    // Boxes are appended in MasterBox order because box() uses the enum value as the list index.
    // The same number is captured for the Enter key.
    for (int i = 0; i < boxIndex(MasterBox::Count); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("inpTx%1").arg(i));
        connect(edit, &QLineEdit::returnPressed, this, [this, i] { inpTx_Enter(MasterBox(i)); });
        inpTx.append(edit);
    }
    // The individual number, the ear tag, the farmer code, the area number, the district code and
    // the association number (in 宮崎県 the box of 区分, a text) take codes.
    for (const MasterBox name : {MasterBox::KotaiNo, MasterBox::Mimi, MasterBox::Code, MasterBox::Tiiki,
                                 MasterBox::TikuCode1, MasterBox::TikuCode2})
        CodeTx::attach(box(name));
    if (!variantValue.Miyazaki)
        CodeTx::attach(box(MasterBox::Kumiai));
}

void MasterForm::buildTikuPage(QGroupBox* frame)
{
    auto* label0 = new QLabel(QStringLiteral("<入力欄>"), frame);
    TwipGeometry::place(label0, 600, 450, 2400, 270);
    TikuInpTx = new QLineEdit(frame);
    TikuInpTx->setObjectName(QStringLiteral("TikuInpTx"));
    TwipGeometry::place(TikuInpTx, 600, 750, 2400, 330);
    // Both commands join the window's CmdGd array, so their clicks arrive in CmdGd_Click as 0 and
    // 1.
    TwipGeometry::place(CmdGd->add(QStringLiteral("追　　加"), 0, frame), 600, 1300, 1100, 300);
    TwipGeometry::place(CmdGd->add(QStringLiteral("削　　除"), 1, frame), 1900, 1300, 1100, 300);
    auto* label1 = new QLabel(QStringLiteral("<登録一覧>"), frame);
    TwipGeometry::place(label1, 3600, 450, 3000, 270);
    TikuList0 = new ListBox(frame);
    TikuList0->setObjectName(QStringLiteral("TikuList0"));
    TwipGeometry::place(TikuList0, 3600, 750, 3500, 7800);
    connect(TikuList0, &QListWidget::itemClicked, this, [this] { TikuList_Click(0); });
}

void MasterForm::Form_Load()
{
    SharedState& s = SharedState::get();
    teirei->BunruiOp_Click(0);
    // The window opens on the animal page.
    SentakuGd_Click(1);
    kotai->selectDefaults();
    setteiValue = SetteiData::load(s.ken);
    TikuList0->addItems(setteiValue.TikuList);
    // Needs TikuList0 filled, as it copies from that list.
    refillTikuList1();
    sonota->load(setteiValue);
    s.TensuAlarmFlag = setteiValue.TensuAlarmFlag;
    s.TensuAlarmLimit = setteiValue.TensuAlarmLimit;
    nouka->applyVariant();
    kotai->applyVariant();
    sonota->applyVariant();
    teirei->applyVariant();
    kusuri->applyVariant();
    SentakuGd->at(7)->setVisible(variantValue.ManryoMenu);
    SentakuGd->at(8)->setVisible(variantValue.KyuYakuMenu);
    kotai->TikusyuOp_Click(0);
    // No button has been clicked yet, so this call checks the first category and loads its drugs.
    kusuri->KusuriNameOp_Click(0);
    // Read errors do not stop the loading; they are shown together once the pages are filled.
    if (!setteiValue.readErrors.isEmpty())
        MsgBox::show(setteiValue.readErrors.join(QLatin1Char('\n')), QStringLiteral("確認"));
}

// An empty box gives an empty string, so a text's position still matches its MasterBox value.
QStringList MasterForm::inpTxTexts() const
{
    QStringList out;
    for (const QLineEdit* edit : inpTx)
        out.append(edit->text());
    return out;
}

bool MasterForm::SetteiSaveProc()
{
    // A value its file cannot hold (a district with ",", a double quote in a value read by
    // values) is refused before anything is written, on the page that shows it.
    setteiValue.TikuList.clear();
    for (int i = 0; i < TikuList0->count(); ++i)
        setteiValue.TikuList.append(TikuList0->item(i)->text());
    // Has to come before the check, so that firstKugiri judges what the boxes hold now and not
    // what was loaded.
    sonota->store(setteiValue);
    if (const SetteiData::Kugiri bad = setteiValue.firstKugiri(); bad.koumoku != SetteiData::Koumoku::None) {
        showKugiri(bad);
        return false;
    }
    TourokuCheck moji;
    if (QLineEdit* box = sonota->unstorableBox(moji)) {
        // The page comes to the front before the box takes the focus: SentakuGd_Click focuses the
        // page's first control and would take the focus away again in the other order.
        SentakuGd_Click(int(WakuFrame.indexOf(sonota)));
        MsgBox::show(moji.text, moji.title);
        box->setFocus();
        return false;
    }
    if (QLineEdit* box = SuutiTx::firstRefused(sonota)) {
        SentakuGd_Click(int(WakuFrame.indexOf(sonota)));
        SuutiTx::refuse(box);
        return false;
    }
    QStringList errors;
    // Write errors are shown but do not hold the user back: true means that the values passed the
    // checks.
    if (!setteiValue.save(SharedState::get().ken, &errors))
        MsgBox::show(errors.join(QLatin1Char('\n')), QStringLiteral("確認"));
    return true;
}

void MasterForm::showKugiri(const SetteiData::Kugiri& bad)
{
    if (bad.koumoku == SetteiData::Koumoku::Tiku) {
        SentakuGd_Click(TikuPageIndex);
        // TikuList was just filled from this list row by row, so the index of the bad district is
        // also its row.
        TikuList0->setCurrentRow(bad.index);
        TikuList0->setFocus();
    } else {
        SentakuGd_Click(int(WakuFrame.indexOf(sonota)));
        sonota->showKugiri(bad);
    }
    MsgBox::show(bad.check.text, bad.check.title);
}

void MasterForm::SentakuGd_Click(int index)
{
    if (index == 6) {
        SharedState::get().Hand.KarteHinagataMode = 1;
        NewInputForm::showModal(this);
        return;
    }
    if (index == 7)
        return;
    // The dialog opens over the window and the method returns early, so the page in front and the
    // bold label stay as they were.
    if (index == 8) {
        KyuYakuForm form(this);
        ModalHost::exec(form);
        return;
    }
    // Walks the indexes the array really has and makes the chosen label bold and the others plain.
    for (const int i : SentakuGd->indexes()) {
        QFont f = SentakuGd->at(i)->font();
        f.setBold(i == index);
        SentakuGd->at(i)->setFont(f);
    }
    for (int i = 0; i < WakuFrame.size(); ++i)
        WakuFrame[i]->setVisible(i == index);
    pageInFront = index;
    // Comes after the frames are switched, so the page is already the visible one. An index
    // without a page gives a null pointer, which focusPage ignores.
    focusPage(WakuFrame.value(index));
}

void MasterForm::focusPage(QGroupBox* page)
{
    if (!page)
        return;
    // The focus chain is a ring, so the walk ends when it is back at the window; if nothing fits,
    // the focus stays where it is.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // Comparing with the whole TabFocus flag lets StrongFocus through and leaves out controls
        // that take the focus by click alone. isVisibleTo asks whether the control would show
        // along with its page, which also works while the constructor runs and the window is not
        // yet open.
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled()
            && w->isVisibleTo(page)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void MasterForm::CmdGd_Click(int index)
{
    if (index == 2) {
        // A refused value keeps the window open, with the page that holds it in front.
        if (SetteiSaveProc())
            accept();
        return;
    }
    // Add and delete work on a copy of the names; the list on the page is replaced only when they
    // report a change.
    QStringList names;
    for (int i = 0; i < TikuList0->count(); ++i)
        names.append(TikuList0->item(i)->text());
    // A district name stands in its farmers' lines and their charts' farmer line: what those
    // cannot hold is refused as it is added.
    TourokuCheck moji = KugiriMoji::check(QStringLiteral("地区名"), TikuInpTx->text(), KugiriMoji::Tiku);
    if (moji.ok())
        moji = TourokuCheck::moji(QStringLiteral("地区名"), TikuInpTx->text());
    // The check bars adding alone, so a name it would refuse can still be deleted if it is in the
    // list.
    if (index == 0 && !moji.ok()) {
        MsgBox::show(moji.text, moji.title);
        TikuInpTx->setFocus();
        return;
    }
    if (!TikuInpTx->text().isEmpty()) {
        const bool changed = index == 0 ? ListTouroku::add(names, TikuInpTx->text(), false)
                                        : ListTouroku::remove(names, TikuInpTx->text());
        if (changed) {
            TikuList0->clear();
            TikuList0->addItems(names);
        }
    }
    // The farmer page offers the same districts and must follow each change.
    refillTikuList1();
}

void MasterForm::refillTikuList1()
{
    nouka->TikuList1->clear();
    for (int i = 0; i < TikuList0->count(); ++i)
        nouka->TikuList1->addItem(TikuList0->item(i)->text());
}

// Index 0 is the district page's list, where a click puts the name into the input box, ready for
// deletion. Index 1 passes the click on to the farmer page.
void MasterForm::TikuList_Click(int index)
{
    if (index == 0 && TikuList0->currentItem() && !TikuList0->currentItem()->text().isEmpty())
        TikuInpTx->setText(TikuList0->currentItem()->text());
    if (index == 1)
        nouka->TikuList_Click();
}

// A press in a box other than Yobi passes false.
void MasterForm::inpTx_Click(MasterBox name)
{
    nouka->showYobiGrid(name == MasterBox::Yobi);
}

void MasterForm::inpTx_Enter(MasterBox name)
{
    // Enter moves an animal's name on to its features, individual number and ear tag, and a
    // farmer's name on to his code and address; Enter in the address registers him.
    static constexpr std::pair<MasterBox, MasterBox> next[]{{MasterBox::Tokutyo, MasterBox::KotaiNo},
                                                            {MasterBox::KotaiNo, MasterBox::Mimi},
                                                            {MasterBox::Meigou, MasterBox::Tokutyo},
                                                            {MasterBox::Name, MasterBox::Code},
                                                            {MasterBox::Code, MasterBox::Jyusyo}};
    // Enter pressed from Meigou onwards goes to Tokutyo, KotaiNo and Mimi, where it ends, because
    // Mimi has no entry. From Name it goes to Code and Jyusyo, and there to the call below.
    for (const auto& [from, to] : next) {
        if (from == name) {
            box(to)->setFocus();
            return;
        }
    }
    if (name == MasterBox::Jyusyo)
        nouka->TikuGd_Click(1);
}

bool MasterForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // An object that is not a QLineEdit casts to null, which is not in the list, so the index
        // is -1 and the press is ignored.
        const int index = inpTx.indexOf(qobject_cast<QLineEdit*>(watched));
        if (index >= 0)
            inpTx_Click(MasterBox(index));
    }
    // The press is passed on, not swallowed, so the box still gets its cursor and focus.
    return QDialog::eventFilter(watched, event);
}
