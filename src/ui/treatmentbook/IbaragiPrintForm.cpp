/*
 * Shows the print window and runs the print job for a treatment book. "印刷開始" gathers the book's
 * rows and the shared data into a TiryoboPrint::Input, lets TiryoboPrint draw on an opened device,
 * ends the document and then reports the outcome. The book is held by reference, so it must
 * outlive the window, and its Row is read when printing starts.
 */
#include "ui/treatmentbook/IbaragiPrintForm.h"

#include "core/common/PrintDevice.h"
#include "core/common/SharedState.h"
#include "core/treatmentbook/TiryoboPrint.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/SyoriTyuGuard.h"
#include "ui/common/TojiruCmd.h"
#include "ui/treatment/NyuryokuLook.h"

#include <QLabel>

namespace {
enum IbaragiPrintCommand { IbaragiPrintTojiru, IbaragiPrintKaisi };
}

IbaragiPrintForm::IbaragiPrintForm(const TiryoboBook& book, QWidget* parent) : QDialog(parent), book(book)
{
    NyuryokuLook::dialog(this, QStringLiteral("IbaragiPrintForm"), 5000, 4000, 5265, 1275);
    NyuryokuLook::label(QStringLiteral("治療簿印刷"), this, 120, 90, 1300)
        ->setStyleSheet(QStringLiteral("color: rgb(0,192,0); font-weight: bold;"));
    NyuryokuLook::label(QStringLiteral("B5用紙をセットして下しさい。"), this, 1500, 90, 2700)
        ->setStyleSheet(QStringLiteral("color: rgb(128,128,255);"));
    NyuryokuLook::label(QStringLiteral("※選択行から「治療終了」の入力行までを印刷します。"), this, 120, 450, 5000)
        ->setStyleSheet(QStringLiteral("color: rgb(128,128,255);"));
    CmdGd = NyuryokuLook::commands(this, {{IbaragiPrintKaisi, QStringLiteral("印刷開始"), 2100, 870, 1000},
                                          {IbaragiPrintTojiru, QStringLiteral("閉る"), 4560, 90, 500}});
    connect(CmdGd, &LabelButtonArray::clicked, this, &IbaragiPrintForm::CmdGd_Click);
    TojiruCmd::set(this, CmdGd->at(IbaragiPrintTojiru));
}

void IbaragiPrintForm::CmdGd_Click(int index)
{
    // A click that arrives during a job is dropped, so it can neither start a second job nor close
    // the window in the middle of one.
    if (SyoriTyuGuard::running(this))
        return;
    if (index == IbaragiPrintKaisi)
        TiryoboPrintProc();
    else
        reject();
}

bool IbaragiPrintForm::TiryoboPrintProc()
{
    // Lives until the function returns, so it also covers the message boxes below.
    const SyoriTyuGuard guard(this);
    const SharedState& s = SharedState::get();
    TiryoboPrint::Input in;
    // Row 5 passes on the rows from index 5; a Row of 0 or less is raised to 1, so index 0 stays
    // out.
    in.rows = book.rows.mid(std::max(book.Row, 1));
    in.printData = s.Hand.IbaragiPrintData;
    in.kotaiData = s.Hand.IbaragiKotaiData;
    in.companyForm = s.Site.text(QStringLiteral("FarmCompanyForm"));
    in.companyName = s.Site.text(QStringLiteral("FarmCompanyName"));
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("治療簿"));
    const QStringList missing = TiryoboPrint::TiryoboPrintProc(*device, in);
    QString error;
    const bool done = device->endDoc(&error);
    // Missing pictures are reported but do not change the result; the document has already been
    // ended by then.
    if (!missing.isEmpty())
        MsgBox::show(QStringLiteral("次の画像が見つからないため印刷しませんでした。\n") + missing.join(QLatin1Char('\n')),
                     QStringLiteral("印刷"));
    if (!done) {
        // A stopped device returns false without a message; other failures show the text endDoc()
        // supplied.
        if (!device->stopped())
            MsgBox::show(error, QStringLiteral("印刷"));
        return false;
    }
    MsgBox::show(device->endText(QStringLiteral("終了しました。")), QStringLiteral("確認"));
    return true;
}
