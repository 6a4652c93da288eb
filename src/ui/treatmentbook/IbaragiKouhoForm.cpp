/*
 * Runs one candidate dialog for three kinds that differ in layout, candidate file and the moments
 * at which they save. A static table supplies layout and file name; the constructor builds the
 * widgets, loads the candidates into KouhoList and puts the cell's text from the shared
 * IbaragiDialogText into the entry boxes. A click on a candidate copies it into the boxes, and OK
 * writes the joined entry back to the same shared text before accepting. inpTx1 exists for
 * Kind::Syochi alone, so several methods use a null check on it to recognise the two-box kind.
 */
#include "ui/treatmentbook/IbaragiKouhoForm.h"

#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"

#include "ui/common/HozonMojiCheck.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ListBox.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
// Names and geometry of one kind. The list rectangle goes straight to TwipGeometry::place, so the
// numbers are twips; box and list hold left, top, width and height.
struct Look
{
    const char16_t* name;
    const char16_t* title;
    const char16_t* file;
    int width, height;
    QPoint title_, ok, tojiru, nyuryoku, clear;
    QRect box;
    QPoint kouho;
    QRect list;
    QPoint kouhoDel;
};

const Look& look(IbaragiKouhoForm::Kind kind)
{
    static const Look bunben{u"IbaragiBunbenForm", u"分娩状況", u"BunbenKouho.ini", 5295, 5370,
                             {165, 90}, {3690, 90}, {4515, 90}, {615, 495}, {4260, 495},
                             {615, 720, 4110, 300}, {645, 1365}, {615, 1575, 4155, 3450}, {3405, 5070}};
    static const Look syochi{u"IbaragiSyochiForm", u"共済外処置", u"BunbenSyochi.ini", 5595, 5550,
                             {165, 105}, {4350, 105}, {5070, 105}, {495, 510}, {1605, 510},
                             {495, 735, 4170, 300}, {525, 1380}, {495, 1590, 4170, 3450}, {3285, 5085}};
    static const Look tane{u"IbaragiTaneForm", u"種牛名入力", u"TaneKouho.ini", 5265, 5370,
                           {180, 120}, {3705, 120}, {4530, 120}, {630, 525}, {4275, 525},
                           {630, 750, 4110, 300}, {660, 1395}, {630, 1605, 4155, 3450}, {3420, 5100}};
    switch (kind) {
    case IbaragiKouhoForm::Kind::Bunben: return bunben;
    case IbaragiKouhoForm::Kind::Syochi: return syochi;
    // Kind::Tane ends here, as would a kind added to the enum without its own case.
    default: return tane;
    }
}

QLabel* kouhoCaption(const QString& text, QWidget* parent, QPoint at, int width = 1200)
{
    return NyuryokuLook::label(text, parent, at.x(), at.y(), width, 210);
}
}

QString IbaragiKouhoForm::filePath(Kind kind)
{
    return DataPath::file(QStringLiteral("cb\\") + QString::fromUtf16(look(kind).file));
}

IbaragiKouhoForm::IbaragiKouhoForm(Kind kind, QWidget* parent)
    : QDialog(parent), kindValue(kind), file(filePath(kind))
{
    // build() has to come first: load() fills the KouhoList it creates, and the test below relies
    // on inpTx1 being set or left null.
    build();
    load();
    const QString text = SharedState::get().Hand.IbaragiDialogText;
    if (inpTx1) {
        // "name:3" gives "name" and "3". value() yields an empty string for a part that is not
        // there, so an empty cell opens with both boxes empty.
        const QStringList parts = text.split(QLatin1Char(':'));
        inpTx0->setText(parts.value(0));
        inpTx1->setText(parts.value(1));
    } else {
        inpTx0->setText(text);
    }
}

void IbaragiKouhoForm::build()
{
    const Look& l = look(kindValue);
    NyuryokuLook::dialog(this, QString::fromUtf16(l.name), 5000, 3000, l.width, l.height);
    kouhoCaption(QString::fromUtf16(l.title), this, l.title_)->setStyleSheet(
        QStringLiteral("color: rgb(0,192,0); font-weight: bold;"));
    CmdGd = NyuryokuLook::commands(this, {{Ok, QStringLiteral("OK"), l.ok.x(), l.ok.y(), 315},
                                          {Tojiru, QStringLiteral("閉る"), l.tojiru.x(), l.tojiru.y(), 405},
                                          {Clear, QStringLiteral("クリア"), l.clear.x(), l.clear.y(), 525},
                                          {KouhoDel, QStringLiteral("候補削除"), l.kouhoDel.x(), l.kouhoDel.y(), 735}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &IbaragiKouhoForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(Tojiru));
    // The heading ends where "クリア" begins, which stands close beside it in 共済外処置.
    kouhoCaption(QStringLiteral("【入力欄】"), this, l.nyuryoku, qMin(1200, l.clear.x() - l.nyuryoku.x()));
    kouhoCaption(QStringLiteral("【入力候補】"), this, l.kouho);
    inpTx0 = NyuryokuLook::lineEdit(QStringLiteral("inpTx0"), this, l.box.x(), l.box.y(), l.box.width(), l.box.height());
    if (kindValue == Kind::Syochi) {
        kouhoCaption(QStringLiteral("【数量】"), this, {4785, 495}, 700);
        inpTx1 = NyuryokuLook::lineEdit(QStringLiteral("inpTx1"), this, 4785, 735, 585);
        inpTx1->setAlignment(Qt::AlignCenter);
        SuutiTx::attach(inpTx1, SuutiRule::Kind::Syosu, QStringLiteral("数量"));
        kouhoCaption(QStringLiteral("※数量欄には数値のみ記入してください。"), this, {1845, 1080}, 3420)
            ->setStyleSheet(QStringLiteral("color: rgb(128,128,255);"));
        NyuryokuLook::onEnter(inpTx0, [this] { inpTx1->setFocus(); });
        NyuryokuLook::onEnter(inpTx1, nullptr);
    } else {
        NyuryokuLook::onEnter(inpTx0, nullptr);
    }
    KouhoList = new ListBox(this);
    KouhoList->setObjectName(QStringLiteral("KouhoList"));
    TwipGeometry::place(KouhoList, l.list.x(), l.list.y(), l.list.width(), l.list.height());
    connect(KouhoList, &QListWidget::itemClicked, this, &IbaragiKouhoForm::KouhoList_Click);
}

void IbaragiKouhoForm::load()
{
    file.load(KouhoList, true);
}

bool IbaragiKouhoForm::save()
{
    return file.save(KouhoList);
}

void IbaragiKouhoForm::KouhoList_Click()
{
    const QListWidgetItem* item = KouhoList->currentItem();
    if (!item)
        return;
    const QString entry = item->text();
    if (!inpTx1) {
        inpTx0->setText(entry);
        return;
    }
    const QStringList parts = entry.split(QLatin1Char(':'));
    // An entry that does not split into exactly two parts leaves both boxes as they are.
    if (parts.size() == 2) {
        inpTx0->setText(parts.at(0));
        inpTx1->setText(parts.at(1));
    }
}

void IbaragiKouhoForm::CmdGd_Click(int index)
{
    switch (index) {
    case Ok: ok(); break;
    case Clear:
        inpTx0->clear();
        if (inpTx1)
            inpTx1->clear();
        break;
    case KouhoDel: deleteKouho(); break;
    default: close(); break;
    }
}

void IbaragiKouhoForm::ok()
{
    // This refers to the shared text itself, so it is assigned just before accept(); a check that
    // returns early leaves the caller's text untouched.
    QString& out = SharedState::get().Hand.IbaragiDialogText;
    if (!HozonMojiCheck::passes({{QStringLiteral("入力欄"), inpTx0}}))
        return;
    QString entry = SharedUtil::KaigyoDelProc(inpTx0->text());
    if (inpTx1) {
        // An empty name hands back an empty cell whatever the quantity box holds, without checking
        // the quantity or touching the candidates.
        if (inpTx0->text().isEmpty()) {
            out.clear();
            accept();
            return;
        }
        if (SuutiTx::refused(this))
            return;
        if (inpTx1->text().isEmpty()) {
            MsgBox::show(QStringLiteral("数量を入力してください。"), QStringLiteral("確認"));
            inpTx1->setFocus();
            return;
        }
        // "name" and "3" become "name:3", the form that the constructor and KouhoList_Click split
        // again.
        entry += QLatin1Char(':') + SharedUtil::KaigyoDelProc(inpTx1->text());
    }
    // The whole entry is compared, so a known name with another quantity counts as a new
    // candidate. An empty entry is handed back but not added to the list.
    if (!KouhoListFile::items(KouhoList).contains(entry)) {
        if (!entry.isEmpty())
            KouhoList->addItem(entry);
        save();
    }
    out = entry;
    accept();
}

void IbaragiKouhoForm::deleteKouho()
{
    QListWidgetItem* item = KouhoList->currentItem();
    // A list can keep a current item that is no longer selected, so both are tested before
    // anything is deleted.
    if (!item || !item->isSelected())
        return;
    if (!MsgBox::ask(QStringLiteral("現在選択されている候補を削除します。"), QStringLiteral("候補削除")))
        return;
    // takeItem() removes the item from the list and passes its ownership to the caller, hence the
    // delete.
    delete KouhoList->takeItem(KouhoList->row(item));
    // Syochi and Bunben write the shortened list at once. For Tane the removal stays in the list
    // on screen until a later save, such as the one in close().
    if (kindValue == Kind::Syochi) {
        save();
        inpTx0->clear();
        inpTx1->clear();
        load();
    } else if (kindValue == Kind::Bunben) {
        save();
    }
}

// Hides QWidget::close(), so the call in CmdGd_Click comes here. Bunben is not saved because its
// additions and deletions were written as they happened, and an empty Syochi list is not written
// over the file.
void IbaragiKouhoForm::close()
{
    if (kindValue == Kind::Tane || (kindValue == Kind::Syochi && KouhoList->count() > 0))
        save();
    reject();
}
