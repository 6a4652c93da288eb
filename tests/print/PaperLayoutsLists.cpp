#include "PaperDialogRun.h"
#include "PaperLayouts.h"
#include "StressInstallation.h"
#include "TestFixture.h"
#include "WindowMouse.h"

#include "core/chart/KarteBlock.h"
#include "core/chart/KarteFile.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/StartupConfig.h"
#include "core/common/TextFile.h"
#include "core/tallies/KartePrintProc.h"
#include "core/treatmentbook/BunbenInfoText.h"
#include "core/treatmentbook/TiryoboCmdCheck.h"
#include "core/treatmentbook/TiryoboFile.h"
#include "core/treatmentbook/TiryoboRow.h"

#include "ui/attorney/IninjyoForm.h"
#include "ui/attorney/PrintMiyazakiIninnjyoForm.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/dialogs/YobidasiForm.h"
#include "ui/notices/TuchiPrintForm.h"
#include "ui/notices/TuchiboForm.h"
#include "ui/postmortem/KenanForm.h"
#include "ui/records/SinryoKirokuForm.h"
#include "ui/registers/KotaiPage.h"
#include "ui/registers/MasterForm.h"
#include "ui/tallies/CheckForm.h"
#include "ui/tallies/OptionForm.h"
#include "ui/tallies/SyukeiForm.h"
#include "ui/treatmentbook/IbaragiForm.h"
#include "ui/treatmentbook/IbaragiPrintForm.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using Level = StressInstallation::Level;

// The site rows the list layouts print for, added to the sample's.
const QStringList siteRows = {
    "KGVA,鹿児島県,SiteKagoshimaVetA,ClinicName=南国動物診療所",
    "KGVB,鹿児島県,SiteKagoshimaVetB",
    "GMC,群馬県,SiteGunmaClinic,ShowTuchibo,ClinicAddress=〒371-0001 前橋市大手町1-2,ClinicName=上州家畜診療所,"
    "VetName=田中 実,CodeHenkan=00010001>12345678",
    "GM,群馬県,ShowTuchibo",
    "OKC,沖縄県,SiteOkinawaClinic,ShowTuchibo,ClinicName=南風原診療所,VetName=比嘉太郎",
    "MIE,三重県,ShowTuchibo",
    "KG,鹿児島県",
    "MZA,宮崎県,SiteMiyazakiVetA,IninjyoVetName=日向 太郎,IninjyoVetLine2,NoukaNameFixList=髙>高",
    "MZC,宮崎県,SiteMiyazakiVetC,IninjyoSinryohiMarume,IninjyoKenAllowed=0,IninjyoSeireki,IninjyoVetName=霧島 次郎",
    "OITAM,大分県,ChairmanName=大分県農業共済組合 組合長理事 大分 一郎,ClinicName=大分家畜診療所",
    "*,茨城県,KirokuDocs=鈴木医師/鈴木/鈴木 一郎:高橋医師/高橋/高橋 次郎:伊藤医師/伊藤/伊藤 三郎",
    "IBX,茨城県",
    "IBC,茨城県,SiteIbarakiClinic",
};

// The sample (or the stress or longer installation) as the prefecture and site of info, started as the
// program starts.
void install(const QString& root, const QString& info, Level level)
{
    TestFixture::writeCp932(root + QStringLiteral("/set/info.ini"), {info});
    StressInstallation::apply(root, level);
    const QString profile = root + QStringLiteral("/set/SiteProfile.ini");
    TestFixture::writeCp932(profile, TestFixture::readCp932(profile) + siteRows);
    QString error;
    if (!StartupConfig::load(SharedState::get(), QDate(2025, 6, 20), &error))
        qFatal("the installation does not load: %s", qPrintable(error));
}

// The last message when it was not the end of a print.
QString printEnd(const QString& done = QStringLiteral("終了しました。"))
{
    if (MsgBox::log().isEmpty())
        return QStringLiteral("no message after the print");
    const QString last = MsgBox::log().last().text;
    return PaperDialogRun::printEnded(last, done) ? QString() : last;
}

PaperLayout layout(const QString& name, const QString& info, std::function<QString()> print)
{
    return {name, [info](const QString& root, Level level) { install(root, info, level); },
            [print](const QString&, Level) { return print(); }, {}};
}

// ---- The notification book ----

// The fields of the first episode's name line of the first chart (the stress chart on the
// stress and longer installations).
QStringList firstEpisode()
{
    const SharedState& s = SharedState::get();
    const QString path = s.karteFolder() + QStringLiteral("/") + s.KarteFileList.names().value(0);
    return TextFile::read(path).texts().value(2).split(QLatin1Char('\''));
}

// The month of a date "year.month.day" or of a submission month "year･month".
QString monthOf(const QString& date)
{
    return date.contains(QLatin1Char('.')) ? date.section(QLatin1Char('.'), 1, 1) : date.section(QChar(0xFF65), 1, 1);
}

// The month's cases tallied (the month of the first episode's date in the name-line field the
// prefecture tallies by), printed through the print options; no tally without a field.
QString printTuchibo(int field)
{
    const QString month = field < 0 ? QString() : monthOf(firstEpisode().value(field));

    TuchiboForm form;
    if (!WindowMouse::showWindow(&form))
        return QStringLiteral("the notification book does not show");
    if (!month.isEmpty()) {
        WindowMouse::click(form.CmdGd->at(2));
        if (!WindowMouse::clickItem(form.ManthList, month))
            return QStringLiteral("no month ") + month;
        WindowMouse::click(form.CmdGd->at(1));
    }
    ModalHost::setHandler([](QDialog& dialog) {
        auto* options = qobject_cast<TuchiPrintForm*>(&dialog);
        if (!options)
            return 0;
        WindowMouse::click(options->CmdGd->at(1));
        return 1;
    });
    MsgBox::clearLog();
    WindowMouse::click(form.CmdGd->at(3));
    return printEnd();
}

// The name-line fields of the onset, the first examination and the submission month.
constexpr int Hatubyo = 4;
constexpr int Syosin = 5;
constexpr int Teisyutu = 13;

PaperLayout tuchibo(const QString& name, const QString& info, int field)
{
    return layout(name, info, [field] { return printTuchibo(field); });
}

// ---- The workbench ----

// Every episode of the data year extracted in the workbench, then the command run on it.
QString withWorkbench(const std::function<QString(SyukeiForm&)>& run, bool teisyutu = false)
{
    SyukeiForm form;
    if (!WindowMouse::showWindow(&form))
        return QStringLiteral("the workbench does not show");
    if (teisyutu)
        WindowMouse::click(form.SyoriOp[1]);
    WindowMouse::click(form.ComandGd->at(0));
    WindowMouse::click(form.SentakuGd->at(12));
    if (form.list().rows.isEmpty())
        return QStringLiteral("nothing extracted");
    MsgBox::clearLog();
    return run(form);
}

QString printWorkbench(int command)
{
    return withWorkbench([command](SyukeiForm& form) {
        if (command == 13)
            WindowMouse::click(form.ComandGd->at(5));
        WindowMouse::click(form.ComandGd->at(command));
        return printEnd();
    });
}

// The power of attorney of the prefecture, dated, with the farmer's address and name where the
// window offers them; opts answers the Miyazaki options (part, association, identification).
QString printIninjyo(bool newForm, std::array<int, 3> opts = {2, 0, 0})
{
    return withWorkbench([newForm, opts](SyukeiForm& form) {
        QString result = QStringLiteral("the power-of-attorney window did not open");
        ModalHost::setHandler([&](QDialog& dialog) {
            if (auto* options = qobject_cast<PrintMiyazakiIninnjyoForm*>(&dialog)) {
                options->BunruiOp[opts[0]]->setChecked(true);
                options->BunruiOp_Click();
                options->KyosaiOp[opts[1]]->setChecked(true);
                options->NbPrintOp[opts[2]]->setChecked(true);
                WindowMouse::click(options->CmdGd->at(1));
                return 1;
            }
            auto* attorney = qobject_cast<IninjyoForm*>(&dialog);
            if (!attorney)
                return 0;
            WindowMouse::showWindow(attorney);
            attorney->DateGd->setText(QStringLiteral("7.6.1"));
            for (int i = 0; i < 2; ++i)
                if (attorney->InsatuCh[i]->isVisible())
                    attorney->InsatuCh[i]->setChecked(true);
            attorney->InsatuCh[2]->setChecked(newForm);
            MsgBox::clearLog();
            WindowMouse::click(attorney->CmdGd->at(1));
            result = printEnd();
            WindowMouse::click(attorney->CmdGd->at(0));
            return 1;
        });
        WindowMouse::click(form.ComandGd->at(9));
        return result;
    });
}

// The Oita power of attorney of every member, dated, with address and name.
QString printIninjyoOita()
{
    return withWorkbench([](SyukeiForm& form) {
        ModalHost::setHandler([](QDialog& dialog) {
            auto* options = qobject_cast<OptionForm*>(&dialog);
            if (!options)
                return 0;
            WindowMouse::showWindow(options);
            const QStringList date{"7", "6", "1"};
            for (int i = 0; i < 3; ++i)
                options->DayInpTx[i]->setText(date.at(i));
            options->OptionCh->setChecked(true);
            WindowMouse::click(options->CmdGd->at(1));
            return 1;
        });
        WindowMouse::click(form.ComandGd->at(9));
        return printEnd();
    });
}

// The drug-use tally of the months of the sample's charts, printed.
QString printYakuhin()
{
    return withWorkbench([](SyukeiForm& form) {
        QString result = QStringLiteral("the drug tally did not open");
        ModalHost::setHandler([&result](QDialog& dialog) {
            auto* tally = qobject_cast<OptionForm*>(&dialog);
            if (!tally)
                return 0;
            WindowMouse::showWindow(tally);
            tally->inpTx[0]->setText(QStringLiteral("4"));
            tally->inpTx[1]->setText(QStringLiteral("12"));
            tally->inpTx[2]->setText(QStringLiteral("7"));
            WindowMouse::click(tally->CmdGd->at(3));
            MsgBox::clearLog();
            WindowMouse::click(tally->CmdGd->at(2));
            result = printEnd();
            WindowMouse::click(tally->CmdGd->at(0));
            return 0;
        });
        WindowMouse::click(form.ComandGd->at(10));
        return result;
    });
}

// The duplicate check of the episodes by submission month, printed as its list.
QString printCheck()
{
    return withWorkbench(
        [](SyukeiForm& form) {
            QString result = QStringLiteral("the duplicate check did not open");
            ModalHost::setHandler([&result](QDialog& dialog) {
                auto* check = qobject_cast<CheckForm*>(&dialog);
                if (!check)
                    return 0;
                WindowMouse::showWindow(check);
                WindowMouse::click(check->CmdGd->at(1));
                MsgBox::clearLog();
                check->CheckPrintProc();
                result = printEnd(QStringLiteral("印刷終了"));
                return 0;
            });
            WindowMouse::click(form.ComandGd->at(11));
            return result;
        },
        true);
}

// The first chart sheet of the first chart's first episode on B5 paper.
QString printKarte()
{
    const QString path = SharedState::get().karteFolder() + QStringLiteral("/") + SharedState::get().KarteFileList.names().value(0);
    const QStringList lines = TextFile::read(path).texts();
    if (lines.size() < 2 + KarteBlock::LineCount)
        return QStringLiteral("no episode in ") + path;
    const KarteBlock block = KarteBlock::fromLines(lines.mid(2, KarteBlock::LineCount));
    const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("カルテ"));
    device->setPaper(PrintDevice::Paper::JisB5, PrintDevice::Orientation::Portrait);
    KartePrintProc(*device, block, 0, 0);
    QString error;
    return device->endDoc(&error) ? QString() : error;
}

// ---- The treatment records ----

QString printKiroku()
{
    SinryoKirokuForm form;
    if (!WindowMouse::showWindow(&form))
        return QStringLiteral("the treatment records do not show");
    form.NenTx->setText(QStringLiteral("7"));
    const QStringList period{"4", "1", "12", "31"};
    for (int i = 0; i < 4; ++i)
        form.DateTx[i]->setText(period.at(i));
    if (form.DocOp[3]->isVisible())
        WindowMouse::click(form.DocOp[3]);
    WindowMouse::click(form.CmdGd->at(2));
    WindowMouse::click(form.CmdGd->at(1));
    MsgBox::clearLog();
    WindowMouse::click(form.CmdGd->at(3));
    return printEnd();
}

// ---- The post-mortem certificate ----

// The certificate of the first chart's first episode as a post-mortem certificate (kind 0) or a
// diagnosis (1), for a death, a slaughter by order or a disposal (sihai 0 to 2).
QString printKenan(int bunrui, int sihai)
{
    SharedState& s = SharedState::get();
    const QString chart = s.KarteFileList.names().value(0);
    const QStringList lines = TextFile::read(s.karteFolder() + QStringLiteral("/") + chart).texts();
    const QStringList name = lines.value(2).split(QLatin1Char('\''));
    s.CurrentKarteFile = chart;
    s.CurrentEpisode.ByoName = name.value(2);
    s.CurrentEpisode.SyosinDate = name.value(5);
    KenanForm form;
    if (!form.ok() || !WindowMouse::showWindow(&form))
        return QStringLiteral("the certificate does not open");
    WindowMouse::click(form.BunruiOp[bunrui]);
    WindowMouse::click(form.SihaiOp[sihai]);
    form.K_InpText[0]->setText(QStringLiteral("7"));
    form.K_InpText[7]->setText(QStringLiteral("7.9.20"));
    if (sihai == 2)
        form.HaiyoTxt->setText(QStringLiteral("乳廃"));
    form.MaiTx->setText(QStringLiteral("1"));
    MsgBox::clearLog();
    WindowMouse::click(form.CmdGd->at(10));
    return printEnd(QStringLiteral("印刷終了"));
}

// ---- The treatment book ----

// The calving information of the book's first day as the calving dialog stores it, its longest
// choices and a twin, the episode's report as its remark (a free text of any length).
QString tiryoboCalving(const KarteBlock& block)
{
    BunbenInfoText calving;
    calving.Sansu = QStringLiteral("12");
    calving.Hinsyu = QStringLiteral("乳用種");
    calving.Jyoho = QStringLiteral("その他");
    calving.Bikou = block.cell(2, 2);
    calving.Futago = true;
    return calving.text().replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
}

// The first chart's first three visits as an animal's treatment book (the date, temperature and
// course of each visit, then its first treatment line; the first day with calving information),
// opened on its first day and printed through the book's print command.
QString printTiryobo()
{
    SharedState& s = SharedState::get();
    const QString chart = s.KarteFileList.names().value(0);
    const QStringList lines = TextFile::read(s.karteFolder() + QStringLiteral("/") + chart).texts();
    if (lines.size() < 2 + KarteBlock::LineCount)
        return QStringLiteral("no episode in ") + chart;
    const KarteBlock block = KarteBlock::fromLines(lines.mid(2, KarteBlock::LineCount));
    QStringList book;
    for (int j = 0; j < 3; ++j) {
        const int r = KarteBlock::sinsatuRow(j);
        QStringList day(TiryoboRow::ColCount);
        day[TiryoboRow::Hiduke] = block.cell(r, 2);
        for (int k = 1; k <= 6; ++k)
            day[TiryoboRow::Gensyo] += block.cell(r + k, 2);
        day[TiryoboRow::Taion] = block.cell(r, 3).section(QLatin1Char('='), 1, 1).section(QLatin1Char(' '), 0, 0);
        if (j == 0)
            day[TiryoboRow::Bunben] = tiryoboCalving(block);
        QStringList treatment(TiryoboRow::ColCount);
        for (int c = TiryoboRow::Bunrui; c <= TiryoboRow::Suryo; ++c)
            treatment[c] = block.cell(r + 1, c);
        book << day.join(QLatin1Char('\'')) << treatment.join(QLatin1Char('\''));
    }
    TestFixture::writeCp932(TiryoboFile::txbPath(chart), book);
    s.CurrentKarteFile = chart;
    QString result = QStringLiteral("the treatment book did not open");
    ModalHost::setHandler([&result](QDialog& dialog) {
        if (auto* print = qobject_cast<IbaragiPrintForm*>(&dialog)) {
            MsgBox::clearLog();
            WindowMouse::click(print->CmdGd->at(1));
            result = printEnd();
            WindowMouse::click(print->CmdGd->at(0));
            return 0;
        }
        auto* form = qobject_cast<IbaragiForm*>(&dialog);
        if (!form)
            return 0;
        WindowMouse::showWindow(form);
        if (!WindowMouse::clickCell(form->DataGrid, 1, 0))
            result = QStringLiteral("the book's first day cannot be clicked");
        else
            WindowMouse::click(form->BunruiGd->at(TiryoboCmdCheck::Insatu));
        WindowMouse::click(form->CmdGd->at(0));
        return 0;
    });
    IbaragiForm::open(nullptr);
    return result;
}

// ---- The animal list ----

// The animals of the register's first farmer.
QString printKotaiItiran()
{
    const QStringList first = TextFile::read(DataPath::file(QStringLiteral("set\\NameCode.ini"))).texts().value(0).split(QLatin1Char(','));
    MasterForm form;
    if (!WindowMouse::showWindow(&form))
        return QStringLiteral("the registers do not show");
    WindowMouse::click(form.SentakuGd->at(1));
    ModalHost::setHandler([first](QDialog& dialog) {
        if (qobject_cast<YobidasiForm*>(&dialog))
            SharedState::get().CurrentNouka = NoukaInfo{first.value(0), first.value(1), first.value(2), first.value(3)};
        return dialog.result();
    });
    form.kotai->TikuNameGd_Click();
    MsgBox::clearLog();
    WindowMouse::click(form.kotai->TourokuGd->at(7));
    return printEnd();
}

} // namespace

// The lists, notices, powers of attorney, records, tallies, post-mortem certificate and treatment
// book as the paper check prints them.
QList<PaperLayout> paperLayoutsLists()
{
    const auto work = [](int command) { return [command] { return printWorkbench(command); }; };
    return {
        tuchibo(QStringLiteral("鹿児島県 通知書 SiteKagoshimaVetA"), QStringLiteral("鹿児島県,KGVA"), Teisyutu),
        tuchibo(QStringLiteral("鹿児島県 通知簿 SiteKagoshimaVetB"), QStringLiteral("鹿児島県,KGVB"), Teisyutu),
        tuchibo(QStringLiteral("沖縄県 通知 SiteOkinawaClinic"), QStringLiteral("沖縄県,OKC"), Syosin),
        tuchibo(QStringLiteral("三重県 通知簿"), QStringLiteral("三重県,MIE"), -1),
        layout(QStringLiteral("重複チェック"), QStringLiteral("茨城県,IBC"), printCheck),
        layout(QStringLiteral("鳥取県 診療記録"), QStringLiteral("鳥取県,0"), printKiroku),
        layout(QStringLiteral("群馬県 診療記録"), QStringLiteral("群馬県,GM"), printKiroku),
        tuchibo(QStringLiteral("群馬県 通知一覧 SiteGunmaClinic"), QStringLiteral("群馬県,GMC"), Hatubyo),
        tuchibo(QStringLiteral("群馬県 通知一覧"), QStringLiteral("群馬県,GM"), Hatubyo),
        layout(QStringLiteral("鳥取県 委任状"), QStringLiteral("鳥取県,0"), [] { return printIninjyo(false); }),
        layout(QStringLiteral("鳥取県 委任状 新用紙"), QStringLiteral("鳥取県,0"), [] { return printIninjyo(true); }),
        layout(QStringLiteral("群馬県 委任状"), QStringLiteral("群馬県,GM"), [] { return printIninjyo(false); }),
        layout(QStringLiteral("抽出一覧"), QStringLiteral("鳥取県,0"), work(12)),
        layout(QStringLiteral("組合員別合計"), QStringLiteral("鳥取県,0"), work(13)),
        layout(QStringLiteral("薬品使用明細"), QStringLiteral("鳥取県,0"), printYakuhin),
        layout(QStringLiteral("個体一覧"), QStringLiteral("鳥取県,0"), printKotaiItiran),
        layout(QStringLiteral("宮崎県 委任状 SiteMiyazakiVetA"), QStringLiteral("宮崎県,MZA"),
               [] { return printIninjyo(false, {2, 0, 0}); }),
        layout(QStringLiteral("宮崎県 委任状 SiteMiyazakiVetC 都城 名号"), QStringLiteral("宮崎県,MZC"),
               [] { return printIninjyo(false, {2, 1, 1}); }),
        layout(QStringLiteral("大分県 委任状"), QStringLiteral("大分県,OITAM"), printIninjyoOita),
        layout(QStringLiteral("三重県 診療記録"), QStringLiteral("三重県,MIE"), printKiroku),
        layout(QStringLiteral("茨城県 診療台帳"), QStringLiteral("茨城県,IBX"), printKiroku),
        layout(QStringLiteral("鹿児島県 委任状"), QStringLiteral("鹿児島県,KG"), [] { return printIninjyo(false); }),
        layout(QStringLiteral("カルテ"), QStringLiteral("鳥取県,0"), printKarte),
        layout(QStringLiteral("鳥取県 検案書 死亡"), QStringLiteral("鳥取県,0"), [] { return printKenan(0, 0); }),
        layout(QStringLiteral("鳥取県 診断書 法令殺"), QStringLiteral("鳥取県,0"), [] { return printKenan(1, 1); }),
        layout(QStringLiteral("鳥取県 診断書 廃用"), QStringLiteral("鳥取県,0"), [] { return printKenan(1, 2); }),
        layout(QStringLiteral("茨城県 治療簿"), QStringLiteral("茨城県,IBX"), printTiryobo),
    };
}
