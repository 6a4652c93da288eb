#include "core/chart/NewInputModel.h"

#include "core/chart/KarteNoukaCheck.h"
#include "core/chart/KarteScan.h"
#include "core/chart/KarteText.h"
#include "core/chart/PictEntry.h"
#include "core/chart/TensuKeisanProc.h"
#include "core/chart/ToridasiInport.h"
#include "core/common/DataPath.h"
#include "core/common/SharedState.h"
#include "core/common/SharedUtil.h"
#include "core/common/ValueReader.h"
#include "core/treatment/TensuText.h"

#include <QFileInfo>

#include <cmath>

namespace {

const QString kindTexts[] = {QStringLiteral("繁殖"), QStringLiteral("へい病")};

// A check box's value as the block stores it: ticked when the field's whole number is not 0.
QString checkText(const QString& field)
{
    return std::trunc(TensuText::value(field)) != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

std::array<QString, SinsatuBlock::SyokenCount> compacted(const std::array<QString, SinsatuBlock::SyokenCount>& items)
{
    std::array<QString, SinsatuBlock::SyokenCount> out;
    int n = 0;
    for (const QString& item : items) {
        if (!item.isEmpty())
            out.at(n++) = item;
    }
    return out;
}

// What the editor tells on opening a chart some of whose episodes every list counts, whole or in
// part, under a chart it is tied to: which episodes, and that their examinations go into that
// chart, where the lists look.
QString sharedNote(const KarteFile& file, const KarteKotaiHantei& animal)
{
    const QList<KarteNameRecord> names = file.nameRecords();
    QStringList episodes;
    QString in;
    for (int k = 0; k < int(animal.byoreki.size()) && k < int(names.size()); ++k) {
        const KarteUtusi::Byoreki& b = animal.byoreki.at(k);
        if (b.in.isEmpty() || (!in.isEmpty() && b.in != in))
            continue;
        in = b.in;
        episodes.append(QStringLiteral("%1（%2）").arg(names.at(k).ByoName, names.at(k).SyosinDate));
    }
    return animal.remark()
        + QStringLiteral("\n一覧と集計が %1 の分として数える病歴: %2。これらの病歴の診察は %1 に書いてください。")
              .arg(in, episodes.join(QStringLiteral("、")));
}

} // namespace

bool NewInputModel::Settei::docNameShown() const
{
    return variant().DocName;
}

NewInputVariant NewInputModel::Settei::variant() const
{
    return NewInputVariant::of(ken);
}

NewInputModel::Settei NewInputModel::Settei::fromShared()
{
    const SharedState& s = SharedState::get();
    Settei set;
    set.ken = s.ken;
    set.Hinagata = s.Hand.KarteHinagataMode == 1;
    set.KarteOpenMode = s.KarteOpenMode;
    const NewInputVariant v = NewInputVariant::of(s.ken);
    set.TiryoboMode = v.Tiryobo && s.IbaragiFormOpen == 1;
    set.ManryoShown = s.ManryoFlag == 1;
    set.KyuTimeShown = v.KyuTime && s.Site.has(QStringLiteral("SiteKagoshimaVetC"));
    set.Pict = PictEntry::scheme(s.ken, s.Site);
    return set;
}

NewInputModel::NewInputModel(const Settei& set) : Set(set)
{
    const SharedState& s = SharedState::get();
    KarteFileName = s.CurrentKarteFile;
    if (set.variant().Miyazaki)
        DataGrid = MiyazakiDataGrid::fromTables(s.Tables.YakkaMiyazakiTable, s.Tables.SinryoMiyazakiTable);
    for (SinsatuBlock& p : Panels) {
        for (QString* f : {&p.SinsatuDate, &p.Tpr, &p.StartTime, &p.EndTime, &p.KyuTime})
            *f = NewInputHeader::dash();
        p.Tantou = SinsatuBlock::tantouNone();
        p.PictNb = PictEntry::normalised(set.Pict, QString());
    }
}

::TensuKeisanProc NewInputModel::keisan() const
{
    return ::TensuKeisanProc(Set.ken, DataGrid);
}

NewInputModel::Yomikomi NewInputModel::KarteReadProc()
{
    SharedState& s = SharedState::get();
    readOk_ = false;
    OpenGrid = KarteEpisode();
    File = KarteFile::read(s.kartePath(KarteFileName));
    // Of a chart that is not sound an episode it holds soundly opens to be looked at and printed;
    // nothing new goes into it.
    const bool lookOnly = !File.ok() && File.episodesReadable() && Set.KarteOpenMode == 1 && !Set.TiryoboMode;
    if (!File.ok() && !lookOnly)
        return {false, File.writeRefusal()};
    KarteIndex = File.lineCount();
    EpisodePlace::Found found;
    if (Set.KarteOpenMode == 1) {
        found = File.findEpisodeAt(s.CurrentEpisode.ByoName, s.CurrentEpisode.SyosinDate, s.CurrentEpisode.Place);
        if (found.outcome == EpisodePlace::Outcome::Here)
            KarteIndex = KarteScan::blockStart(found.block);
    }
    SaveOpenMode = Set.KarteOpenMode;
    knownBlock_ = KarteIndex < File.lineCount() ? KarteFile::blockBytes(File.lines, KarteIndex) : QList<QByteArray>();
    conflict_.clear();
    keyTaken_.clear();
    leftoversRemoved_ = false;
    QString warning;
    if (Set.TiryoboMode) {
        QString error;
        const std::optional<ToridasiInport> inport
            = ToridasiInport::readFile(DataPath::file(QStringLiteral("set\\ToridasiData.ini")), &error);
        if (!inport)
            return {false, error};
        OpenGrid = inport->Episode;
        if (!inport->LeftOut.isEmpty())
            warning = QStringLiteral("次の行はカルテに入りませんでした。\r\n") + inport->LeftOut.join(QStringLiteral("\r\n"));
    } else if (Set.KarteOpenMode == 1) {
        if (found.outcome != EpisodePlace::Outcome::Here)
            return {false, notFoundText(found, s.CurrentEpisode.Listed)};
        OpenGrid = File.episodeAt(KarteIndex);
    }
    readOk_ = true;
    setKoteiLabels();
    KarteHyojiProc(false);
    s.DoctorInfo.DoctorAd = ValueReader::readFile(DataPath::file(QStringLiteral("set\\DocAd.ini"))).value(0);
    if (Set.KarteOpenMode == 0) {
        Header.Name.SinryoSyurui = kindTexts[s.Hand.BunruiOut == 1 ? 1 : 0];
        Header.Name.Tenki = QStringLiteral("未");
    }
    TensuKeisanProc();
    readOnlyLines_.clear();
    if (lookOnly) {
        // The block as a save gathers it from what the editor shows before any change.
        NewInputModel gathered = *this;
        gathered.KarteGridSetProc();
        readOnlyLines_ = gathered.blockLines();
        warning = readOnlyText();
    }
    // A copy every list leaves out, and a chart some of whose episodes every list counts under
    // the chart it is tied to, are told on opening: a visit written into those episodes here
    // would be counted apart from the other chart's.
    if (!copyNote_.isEmpty())
        warning = warning.isEmpty() ? copyNote_ : warning + QStringLiteral("\n\n") + copyNote_;
    return {true, warning};
}

QString NewInputModel::notFoundText(const EpisodePlace::Found& found, EpisodePlace::Listing listed)
{
    const QString text = QStringLiteral("読込めません");
    switch (found.outcome) {
    case EpisodePlace::Outcome::Here:
    case EpisodePlace::Outcome::Absent: break;
    // The chart holds the key, but not at the place the window listed it.
    case EpisodePlace::Outcome::NotTold: return text + QLatin1Char('\n') + EpisodePlace::notToldText(listed);
    // The episode is not among the sound ones of a chart damaged (since it was listed, maybe).
    case EpisodePlace::Outcome::Unreadable: return text + QLatin1Char('\n') + found.report;
    }
    return text;
}

QString NewInputModel::readOnlyText() const
{
    if (!readOnly())
        return QString();
    if (!File.headerLinesRead())
        return QStringLiteral("このカルテは農家か個体の行が読めないため、見ることだけができます（印刷も保存もできません）。\n")
            + File.errorText + QLatin1Char('\n') + KarteFile::headerRepairText();
    const QString text = QStringLiteral("このカルテには読めないところがあるため、見ることと印刷だけができます（保存はできません）。\n")
        + File.errorText;
    return File.naosi() ? text + QLatin1Char('\n') + File.naosi()->roadText() : text;
}

QString NewInputModel::printRefusal() const
{
    if (readOnly() && !File.headerLinesRead())
        return QStringLiteral("このカルテは農家か個体の行が読めないため、印刷できません。\n") + File.errorText
            + QLatin1Char('\n') + KarteFile::headerRepairText();
    if (!noFarmer_.isEmpty())
        return QStringLiteral("印刷できません。\n") + noFarmer_;
    if (!notTold_.isEmpty())
        return QStringLiteral("印刷できません。\n") + notTold_;
    return QString();
}

void NewInputModel::setKoteiLabels()
{
    // The farmer and the animal every reader of the chart takes; no farmer (dashes, and the print
    // refused with why) where the farmer line is shifted and the register lacks the file name's
    // code, a value the animal line does not tell empty (and the print refused with why).
    noFarmer_.clear();
    std::optional<KarteNoukaRecord> nouka;
    const KarteNoukaHantei farmer = File.noukaHantei(KarteNoukaCheck());
    switch (farmer.outcome) {
    case KarteNoukaHantei::Outcome::Here:
    case KarteNoukaHantei::Outcome::Shifted: nouka = farmer.nouka; break;
    case KarteNoukaHantei::Outcome::NotTold: noFarmer_ = farmer.report; break;
    }
    const KarteKotaiHantei animal = File.kotaiHantei();
    notTold_.clear();
    copyNote_.clear();
    switch (animal.outcome) {
    case KarteKotaiHantei::Outcome::Here: break;
    case KarteKotaiHantei::Outcome::Copy:
        copyNote_ = animal.copyText() + QStringLiteral("\n診察は元のカルテ %1 に書いてください。").arg(animal.original);
        break;
    case KarteKotaiHantei::Outcome::Shifted:
        if (!animal.tells(KarteKotaiHantei::everyLayoutPlaces()))
            notTold_ = animal.notToldText();
        break;
    }
    const bool shares = std::any_of(animal.byoreki.cbegin(), animal.byoreki.cend(),
                                    [](const KarteUtusi::Byoreki& b) { return !b.in.isEmpty(); });
    if (animal.outcome != KarteKotaiHantei::Outcome::Copy && shares)
        copyNote_ = sharedNote(File, animal);
    const KarteKotaiRecord kotai = animal.kotai();
    Header.NoukaTiku = nouka ? nouka->NoukaTiku : NewInputHeader::dash();
    Header.NoukaName = nouka ? nouka->NoukaName : NewInputHeader::dash();
    Header.NoukaCode = nouka ? nouka->NoukaCode : NewInputHeader::dash();
    Header.Meigou = kotai.Meigou;
    Header.Tikushu = kotai.Syurui;
    Header.Seibetu = kotai.Seibetu;
    Header.Mimiban = kotai.Mimiban;
    Header.Keiro = kotai.Keiro;
    Header.Tokutyo = kotai.Tokutyo;
    Header.BirthDay = kotai.BirthDay;
    BirthTipText = kotai.BirthDay;
    if (Set.ManryoShown)
        Header.ManryoGd = SharedUtil::ManryoDayProc();
}

void NewInputModel::KarteHyojiProc(bool hinagata)
{
    hyojiHeader(hinagata);
    for (int j = 0; j < SinsatuCount; ++j)
        hyojiPanel(j, hinagata);
    if (Set.variant().BunsyoCh)
        Header.Data2.BunsyoCh = checkText(OpenGrid.data2().BunsyoCh);
    if (Set.TiryoboMode)
        hyojiTiryobo();
    Header.SinryoKaiChGd = SinryoKaiSuuProc();
}

void NewInputModel::hyojiHeader(bool hinagata)
{
    const KarteNameRecord n = OpenGrid.name();
    const KarteData1Record d1 = OpenGrid.data1();
    const KarteData2Record d2 = OpenGrid.data2();
    const QString ten = QStringLiteral("･");
    if (Set.variant().TikushuSeibetu && !hinagata && d2.TikushuSeibetu.contains(ten)) {
        const QStringList parts = d2.TikushuSeibetu.split(ten);
        Header.Tikushu = parts.at(0);
        Header.Seibetu = parts.at(1);
    }
    const QString names[] = {n.ByoName, d1.ByoName2, n.ByoName3};
    const QString codes[] = {n.ByoCode, d1.ByoCode2, n.ByoCode3};
    for (int row = 0; row < 3; ++row) {
        const QString name = KarteText::trim(names[row]);
        Header.setByoName(row, name, name.isEmpty() ? QString() : KarteText::trim(codes[row]));
    }
    Header.Data2.DateCh = checkText(d2.DateCh);
    Header.Name.SinryoKaisu = n.SinryoKaisu;
    Header.Data1.TiryoKaisu2 = d1.TiryoKaisu2;
    if (Set.docNameShown() && !n.IbaragiDocName.isEmpty())
        Header.Name.IbaragiDocName = n.IbaragiDocName;
    if (!hinagata) {
        KarteNameRecord& h = Header.Name;
        h.SinryoSyurui = n.SinryoSyurui;
        h.TeisyutuTuki = n.TeisyutuTuki;
        h.HatubyoDate = n.HatubyoDate;
        h.SyosinDate = n.SyosinDate;
        h.SyusinDate = n.SyusinDate;
        h.TenkiDate = n.TenkiDate;
        h.Tenki = n.Tenki;
        Header.Data1.BunbenDate = d1.BunbenDate;
        Header.Data1.JyuseiDate = d1.JyuseiDate;
        Header.Data1.HatubyoDate2 = d1.HatubyoDate2;
        Header.Data1.SyosinDate2 = d1.SyosinDate2;
        Header.Data1.SyusinDate2 = d1.SyusinDate2;
        Header.Data1.TenkiDate2 = d1.TenkiDate2;
        if (Set.variant().Chuusi)
            Header.Data2.Chuusi = d2.Chuusi;
    }
    Header.Data2.Rinkoku = d2.Rinkoku;
    Header.Data2.Genin = d2.Genin;
}

void NewInputModel::hyojiPanel(int j, bool hinagata)
{
    const SinsatuBlock s = OpenGrid.sinsatu(j);
    SinsatuBlock& p = Panels.at(j);
    if (!hinagata) {
        p.SinsatuDate = s.SinsatuDate;
        p.StartTime = s.StartTime;
        p.EndTime = s.EndTime;
        if (Set.KyuTimeShown)
            p.KyuTime = s.KyuTime;
        if (Set.tantouShown())
            p.Tantou = s.Tantou;
    }
    p.Tpr = s.Tpr;
    p.Gensyo = KarteText::trim(s.Gensyo);
    p.PictNb = PictEntry::normalised(Set.Pict, s.PictNb);
    p.Syoken = compacted(s.Syoken);
    p.Tiryo = s.Tiryo;
}

void NewInputModel::hyojiTiryobo()
{
    Header.Name.SyosinDate = Panels.at(0).SinsatuDate;
    int count = 0;
    for (const SinsatuBlock& p : Panels) {
        if (p.dated() && !p.chiyu()) {
            Header.Name.SyusinDate = p.SinsatuDate;
            ++count;
        }
    }
    Header.Name.SinryoKaisu = QString::number(count);
}

void NewInputModel::KarteGridSetProc()
{
    KarteBlock& block = OpenGrid.block();
    for (int j = 0; j < SinsatuCount; ++j) {
        // A picture entry the panel shows as the episode read holds it (an empty one shown as
        // "0") goes back as it was read, so that a save that changes nothing writes nothing.
        SinsatuBlock panel = Panels.at(j);
        const QString held = block.cell(KarteBlock::sinsatuRow(j) + 8, 2);
        if (SaveOpenMode == 1 && PictEntry::normalised(Set.Pict, held) == panel.PictNb)
            panel.PictNb = held;
        panel.write(block, j, Set.tantouShown(), Set.KyuTimeShown);
    }
    Header.Data2.TikushuSeibetu = KarteData2Record::tikushuSeibetu(Header.Tikushu, Header.Seibetu);
    OpenGrid.setName(Header.Name, Set.ken);
    OpenGrid.setData1(Header.Data1);
    OpenGrid.setData2(Header.Data2, Set.ken);
    OpenGrid.setTotals(Totals);
    OpenGrid.gatherDates(Set.Hinagata);
    Header.Name.SyosinDate = block.cell(0, 5);
    Header.Name.SyusinDate = block.cell(0, 6);
    Header.Name.SinryoKaisu = block.cell(0, 9);
    Header.SinryoKaiChGd = SinryoKaiSuuProc();
    totalsToHeader();
}

bool NewInputModel::KarteSaveProc(QString* errorText)
{
    if (!saveAllowed())
        return false;
    KarteGridSetProc();
    if (Set.Hinagata)
        return true;
    // An episode only looked at has nothing to write (a print saves first); a change of it goes
    // to the chart's save, which refuses it with why.
    if (readOnly() && blockLines() == readOnlyLines_)
        return true;
    const bool saved = saveToFile(errorText);
    Totals = keisan().run(OpenGrid);
    KarteHyojiProc(false);
    totalsToHeader();
    wrote_ = wrote_ || saved;
    return saved;
}

bool NewInputModel::saveToFile(QString* errorText)
{
    keyTaken_.clear();
    for (int attempt = 0; attempt < 2; ++attempt) {
        KarteFile::Saved saved;
        if (File.saveEpisode(OpenGrid, KarteIndex, SaveOpenMode, keisan(), errorText, &saved)) {
            knownBlock_ = saved.block;
            conflict_.clear();
            // The copies that saves of this chart killed on a shared folder left beside it.
            if (!leftoversRemoved_)
                TextFile::removeLeftoversOf(File.path);
            leftoversRemoved_ = true;
            return true;
        }
        if (saved.keyTaken) {
            // After a reading again, the other episode came in since this editor read the chart.
            keyTaken_ = keyTakenMessage(*saved.keyTaken, attempt > 0);
            if (errorText)
                *errorText = keyTaken_;
            return false;
        }
        if (!saved.changedElsewhere || !rebase(errorText))
            return false;
    }
    conflict_ = errorText ? *errorText : QString();
    return false;
}

QString NewInputModel::keyTakenMessage(const KarteNameRecord& key, bool elsewhere) const
{
    const QString where = elsewhere ? QStringLiteral("開いた後に、ほかの画面かほかのパソコンで%1 の病歴がこのカルテに作られました")
                                    : QStringLiteral("%1 の病歴がこのカルテにもうあります");
    return QStringLiteral("カルテを保存できません: %1\n（%2。同じ病名で初診日も同じ病歴は、一つのカルテに二つ置けません。"
                          "この画面の内容は保存していません。病名か【診察-1】の日付を直すと保存できます）")
        .arg(QFileInfo(File.path).fileName(), where.arg(KarteFile::keyText(key)));
}

// The chart as it now is becomes the base of the save, with the episode where it stands in it as
// this editor last left it, or appended when the editor has not put it into the chart.
bool NewInputModel::rebase(QString* errorText)
{
    const KarteFile current = KarteFile::read(File.path);
    const QString name = QFileInfo(File.path).fileName();
    const int place = knownBlock_.isEmpty() ? current.lineCount() : current.placeOf(knownBlock_);
    if (current.unreadable) {
        // The chart could not be read again: nothing says it was changed.
        conflict_ = QStringLiteral("カルテを保存できません: %1\n（%2。この画面の内容は保存していません）")
                        .arg(name, current.errorText);
        if (errorText)
            *errorText = conflict_;
        return false;
    }
    QString why;
    if (current.missing)
        why = QStringLiteral("このカルテが削除されました");
    else if (!current.ok())
        why = QStringLiteral("このカルテが書き換えられ、読めなくなっています（%1）").arg(current.errorText);
    else if (place < 0)
        why = QStringLiteral("この病歴が書き換えられたか、削除されました");
    if (!why.isEmpty()) {
        conflict_ = QStringLiteral("カルテを保存できません: %1\n（開いた後に、ほかの画面かほかのパソコンで%2。"
                                   "そちらの内容はそのままにしてあり、この画面の内容は保存していません）")
                        .arg(name, why);
        if (errorText)
            *errorText = conflict_;
        return false;
    }
    File = current;
    KarteIndex = place;
    SaveOpenMode = knownBlock_.isEmpty() ? 0 : 1;
    return true;
}

EpisodePlace NewInputModel::episodePlace(const QString& byoName, const QString& syosinDate) const
{
    // The block a save replaces in place, or appends after the last one.
    const int own = (KarteIndex - KarteScan::blockStart(0)) / KarteBlock::LineCount;
    const QList<KarteNameRecord> names = File.nameRecords();
    QList<int> matches;
    for (int k = 0; k < names.size(); ++k) {
        if (k == own || names.at(k).isEpisode(byoName, syosinDate))
            matches.append(k);
    }
    if (own >= names.size())
        matches.append(own);
    return EpisodePlace::among(matches, own);
}

bool NewInputModel::restoreAsRead(QString* errorText)
{
    if (!wrote_)
        return true;
    if (!File.write(File.lines, errorText))
        return false;
    wrote_ = false;
    return true;
}

void NewInputModel::TensuKeisanProc()
{
    KarteEpisode lines;
    for (int j = 0; j < SinsatuCount; ++j) {
        for (int slot = 0; slot < SinsatuBlock::TiryoCount; ++slot)
            lines.setTiryo(j, slot, Panels.at(j).Tiryo.at(slot));
    }
    Totals = keisan().run(lines);
    if (Set.variant().Miyazaki) {
        for (int j = 0; j < SinsatuCount; ++j) {
            for (int slot = 0; slot < SinsatuBlock::TiryoCount; ++slot)
                Panels.at(j).Tiryo.at(slot) = lines.tiryo(j, slot);
        }
    }
    totalsToHeader();
}

void NewInputModel::totalsToHeader()
{
    Header.Ryoukin = Totals.ryoukin();
    Header.BTotal = Totals.bTotal();
    Header.ATotal = Totals.aTotal();
}

QString NewInputModel::SinryoKaiSuuProc() const
{
    if (!Set.variant().SinryoKaisu)
        return QString();
    int count = 0;
    for (int j = 0; j < SinsatuCount; ++j) {
        const QString& date = Panels.at(j).SinsatuDate;
        if (dated(j) && (j == 0 || date != Panels.at(j - 1).SinsatuDate))
            ++count;
    }
    if (Set.Hinagata || count == 0)
        return QString();
    const QString text = QString::number(count);
    return text == Header.Name.SinryoKaisu ? QString() : text;
}

void NewInputModel::loadHinagata(const QStringList& lines)
{
    OpenGrid = KarteEpisode(KarteBlock::fromLines(lines));
    OpenGrid.block().setTags();
    KarteHyojiProc(true);
    TensuKeisanProc();
}

void NewInputModel::clearHinagata()
{
    OpenGrid = KarteEpisode(KarteBlock::fromLines(QStringList(KarteBlock::LineCount)));
    KarteHyojiProc(true);
    TensuKeisanProc();
}

NewInputModel::Yomikomi NewInputModel::openCopy(const QString& karteFile)
{
    SharedState& s = SharedState::get();
    s.CurrentEpisode.choose(KarteText::trim(Header.byoName(0)), Header.Name.SyosinDate);
    s.CurrentKarteFile = karteFile;
    s.KarteOpenMode = 1;
    KarteFileName = karteFile;
    Set.KarteOpenMode = 1;
    Set.TiryoboMode = false;
    wrote_ = false;
    return KarteReadProc();
}

int NewInputModel::pageGreenCount() const
{
    int n = 0;
    while (n < SinsatuCount && KarteEpisode::pageIroGreen(n, Header.Name.SinryoKaisu))
        ++n;
    return n;
}
