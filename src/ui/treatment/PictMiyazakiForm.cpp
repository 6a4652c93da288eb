/*
 * Offers 20 diagrams as pairs of half pictures and hands the chosen one back as a short text. A
 * click on a number or on either half ends in Sentaku_Click, which records the number, loads both
 * halves into holder and redraws the preview. The swap box changes only which half is drawn on
 * which side and the flag in the result; holder keeps the halves in file order. The chosen number
 * lives in the shared Hand state, while chosenHere tells whether it was picked in this opening.
 */
#include "ui/common/MidasiTitle.h"
#include "ui/treatment/PictMiyazakiForm.h"

#include "core/common/BitmapPicture.h"
#include "core/common/SharedState.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/TojiruCmd.h"
#include "ui/common/TwipGeometry.h"
#include "ui/common/WidgetColor.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace {
enum PictCommand { PictTojiru, PictOk, PictSakujyo };
constexpr int ImgWidth = 1100;
constexpr int ImgHeight = 700;
constexpr int RowTop = 3200;

QLabel* picture(QWidget* parent, const QString& name, int left, int top, int width, int height, bool raised)
{
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setFrameStyle(QFrame::Box | (raised ? QFrame::Raised : QFrame::Plain));
    // The picture is stretched to its box without keeping its proportions, so the same file serves
    // the 1100 by 700 list and the 2000 by 2000 preview.
    box->setScaledContents(true);
    TwipGeometry::place(box, left, top, width, height);
    return box;
}

void showImage(QLabel* box, const QImage& image)
{
    // A null image empties the box, so no half of an earlier choice stays on show.
    box->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}
}

QString PictMiyazakiForm::halfFile(bool left, int n)
{
    return BitmapPicture::pictFile((left ? QStringLiteral("M_Left") : QStringLiteral("M_Right")) + QString::number(n));
}

PictMiyazakiForm::PictMiyazakiForm(QWidget* parent) : QDialog(parent)
{
    // Ten rows of 760 twips below RowTop, with 200 spare, make a height of 11000.
    NyuryokuLook::dialog(this, QStringLiteral("PictMiyazakiForm"), 0, 0, 5900, RowTop + 10 * (ImgHeight + 60) + 200);
    WidgetColor::setBackColor(this, SharedState::get().ColorSet.DialogBackColor);
    MidasiTitle::mark(NyuryokuLook::label(QStringLiteral("子宮画像"), this, 150, 100, 1200));
    Label1 = NyuryokuLook::commands(this, {{PictOk, QStringLiteral("OK"), 2500, 100, 700},
                                           {PictSakujyo, QStringLiteral("削除"), 3400, 100, 700},
                                           {PictTojiru, QStringLiteral("閉る"), 4300, 100, 700}});
    connect(Label1, &LabelButtonArray::clicked, this, &PictMiyazakiForm::Label1_Click);
    TojiruCmd::set(this, Label1->at(PictTojiru));
    for (int i = 0; i < 2; ++i)
        SetImg.append(picture(this, QStringLiteral("SetImg%1").arg(i), 900 + i * 2000, 500, 2000, 2000, true));
    ChangeCh = new QCheckBox(QStringLiteral("左右入替"), this);
    ChangeCh->setObjectName(QStringLiteral("ChangeCh"));
    WidgetColor::setBackColor(ChangeCh, SharedState::get().ColorSet.DialogBackColor);
    TwipGeometry::place(ChangeCh, 900, 2650, 1500, 300);
    connect(ChangeCh, &QCheckBox::clicked, this, &PictMiyazakiForm::ChangeCh_Click);
    SentakuGd = new LabelButtonArray(this);
    for (int i = 0; i < 20; ++i)
        buildRow(i);
    SentakuGd->resetOn(this);
    connect(SentakuGd, &LabelButtonArray::clicked, this, &PictMiyazakiForm::Sentaku_Click);
}

void PictMiyazakiForm::buildRow(int i)
{
    // Ten rows to a column: i = 13 stands in the second column at left 3050, fourth row, top 3200
    // + 3 * 760 = 5480.
    const int left = 150 + (i / 10) * 2900;
    const int top = RowTop + (i % 10) * (ImgHeight + 60);
    LabelButton* number = SentakuGd->add(QString::number(i + 1), i, this);
    number->setObjectName(QStringLiteral("SentakuGd%1").arg(i));
    TwipGeometry::place(number, left, top + 200, 400, 270);
    SentakuImgL.append(picture(this, QStringLiteral("SentakuImgL%1").arg(i), left + 450, top, ImgWidth, ImgHeight, false));
    SentakuImgR.append(picture(this, QStringLiteral("SentakuImgR%1").arg(i), left + 450 + ImgWidth, top, ImgWidth,
                               ImgHeight, false));
    showImage(SentakuImgL.last(), BitmapPicture::load(halfFile(true, i + 1)));
    showImage(SentakuImgR.last(), BitmapPicture::load(halfFile(false, i + 1)));
    for (QLabel* img : {SentakuImgL.last(), SentakuImgR.last()}) {
        // The property ties both halves to their row and is also how eventFilter recognises them.
        img->setProperty("sentaku", i);
        img->installEventFilter(this);
    }
}

void PictMiyazakiForm::Sentaku_Click(int index)
{
    // Written at the click, not at OK, so the number stays in the shared state even after "閉る".
    // Indexes start at 0, diagram numbers at 1.
    SharedState::get().Hand.PictMiyazakiNo = index + 1;
    chosenHere = true;
    holder[0] = BitmapPicture::load(halfFile(true, index + 1));
    holder[1] = BitmapPicture::load(halfFile(false, index + 1));
    showPreview();
}

void PictMiyazakiForm::showPreview()
{
    // A tick set before any choice shows nothing yet, but is applied when the first diagram is
    // chosen.
    if (!chosenHere)
        return;
    const bool swapped = ChangeCh->isChecked();
    showImage(SetImg[0], holder[swapped ? 1 : 0]);
    showImage(SetImg[1], holder[swapped ? 0 : 1]);
}

void PictMiyazakiForm::ChangeCh_Click()
{
    showPreview();
}

void PictMiyazakiForm::Label1_Click(int index)
{
    QString& out = SharedState::get().Hand.PictMiyazakiOut;
    // Diagram 7 with the halves swapped gives "1:7". Without chosenHere a number left from an
    // earlier opening would be handed back.
    if (index == PictOk && chosenHere)
        out = (ChangeCh->isChecked() ? QStringLiteral("1:") : QStringLiteral("0:"))
            + QString::number(SharedState::get().Hand.PictMiyazakiNo);
    else if (index == PictSakujyo)
        out = QStringLiteral("Del");
    else
        out.clear();
    // Only "閉る" rejects; OK without a choice still accepts, with an empty text.
    index == PictTojiru ? reject() : accept();
}

bool PictMiyazakiForm::eventFilter(QObject* watched, QEvent* event)
{
    // The numbers are served by the clicked signal of SentakuGd; this branch is for the pictures,
    // and a press of any mouse button counts.
    if (event->type() == QEvent::MouseButtonPress && watched->property("sentaku").isValid())
        Sentaku_Click(watched->property("sentaku").toInt());
    return QDialog::eventFilter(watched, event);
}
