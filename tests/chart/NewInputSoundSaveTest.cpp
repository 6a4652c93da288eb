#include "KarteFixture.h"
#include "KarteSoundCheck.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteScan.h"
#include "core/chart/NewInputModel.h"
#include "core/chart/NewInputRules.h"
#include "core/chart/PictEntry.h"
#include "core/chart/SinsatuEdit.h"
#include "core/common/Ken.h"
#include "core/common/SharedState.h"
#include "core/dialogs/HinagataFile.h"
#include "core/dialogs/PickerText.h"
#include "core/dialogs/Pict2Code.h"
#include "core/dialogs/SyokenTable.h"
#include "core/dialogs/TeireiKouho.h"
#include "core/treatment/TiryoLine.h"
#include "core/treatment/TiryoRowEdit.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <numeric>

// Charts written through the chart editor's model with what a person may enter in every box of
// its windows, drawn from fixed seeds: every reader of a chart must take each of them for sound
// (a false alarm would call a person's chart damaged and offer a mend that moves its lines), the
// editor must read back each episode as it wrote it, and a save with nothing changed must leave
// the chart byte for byte.

namespace {

// An installation as the editor's opening fixes it.
struct Secchi
{
    Ken ken{};
    PictEntry::Scheme pict = PictEntry::Scheme::Numbered;
    bool manryo = false;   // the veterinarian's label shown (and written)
    bool kyuTime = false;  // the call time shown (and written)

    bool miyazaki() const { return TiryoLine::isMiyazaki(ken); }

    NewInputModel::Settei settei(int openMode) const
    {
        NewInputModel::Settei set;
        set.ken = ken;
        set.KarteOpenMode = openMode;
        set.ManryoShown = manryo;
        set.KyuTimeShown = kyuTime;
        set.Pict = pict;
        return set;
    }
};

// What a person enters, drawn from one seed.
class Nyuryoku
{
public:
    explicit Nyuryoku(quint32 seed) : rng(seed) {}

    int below(int n) { return int(rng.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }
    QString pick(const QStringList& from) { return from.at(below(int(from.size()))); }
    QString digit() { return QString::number(below(10)); }
    // A number as a box takes it: empty, whole or with a decimal.
    QString suuti()
    {
        switch (below(5)) {
        case 0: return QString();
        case 1: return QStringLiteral("0");
        case 2: return QString::number(below(1000)) + QLatin1Char('.') + digit();
        default: return QString::number(below(5000));
        }
    }

    // A text a person types or pastes: words in the code page, texts that read as a date, "-",
    // a picture entry or a treatment line's sums, a separator and line breaks (which the editor
    // removes), and now and then a long one.
    QString text()
    {
        static const QStringList words{
            QStringLiteral("食欲不振"), QStringLiteral("第四胃変位の疑い"), QStringLiteral("①②㈱髙﨑纊"),
            QStringLiteral("ｼﾞｭｳﾆｼﾁｮｳ"), QStringLiteral("7.5.1"), QStringLiteral("-"), QStringLiteral("-1"),
            QStringLiteral("0"), QStringLiteral("12.3.4"), QStringLiteral("治癒"), QStringLiteral("40･36･20･0"),
            QStringLiteral("1:3"), QStringLiteral("::::"), QStringLiteral("a'b"), QStringLiteral("一行目\r\n二行目"),
            QStringLiteral("  前後に空白  "), QStringLiteral("～∥－￢"), QStringLiteral("T=38.5")};
        QString out;
        const int count = 1 + below(3);
        for (int i = 0; i < count; ++i)
            out += pick(words);
        if (chance(5))
            out = out.repeated(1 + 300 / int(out.size() + 1));
        return out;
    }

    // A time as the picker composes it, at times only partly picked.
    QString jikan()
    {
        const QString none;
        return PickerText::jikan(chance(90) ? QString::number(below(3)) : none, chance(95) ? digit() : none,
                                 chance(95) ? QString::number(below(6)) : none, chance(90) ? digit() : none);
    }

    QString tpr()
    {
        return QStringLiteral("T=%1 P=%2 R=%3").arg(suuti(), suuti(), suuti());
    }

    TensuKekka tensu()
    {
        TensuKekka t;
        for (QString* v : {&t.baseB, &t.baseA, &t.zotenB, &t.zotenA, &t.totalB, &t.totalA})
            *v = suuti();
        return t;
    }

    YakuhinKekka yakuhin(const QStringList& houhou)
    {
        YakuhinKekka y;
        y.naiyo = chance(20) ? text() : pick({QStringLiteral("ﾍﾟﾆｼﾘﾝ注"), QStringLiteral("ビタミンＢ１"), QStringLiteral("薬A")});
        y.kikaku = chance(50) ? QStringLiteral("100mL") : QString();
        y.yakka = suuti();
        y.tensu = tensu();
        y.houhou = pick(houhou);
        y.suryo = suuti();
        return y;
    }

    MiyazakiKekka miyazakiKekka()
    {
        MiyazakiKekka m;
        m.yakuhinCode = QString::number(1000 + below(9000));
        m.naiyo = chance(30) ? text() : pick({QStringLiteral("注射:静脈"), QStringLiteral("ﾍﾟﾆｼﾘﾝ"), QStringLiteral("処置料")});
        m.kikaku = suuti();
        m.tani = pick({QStringLiteral("mL"), QStringLiteral("g"), QString()});
        m.sinryoCode = QString::number(below(900));
        m.kubun = pick({QStringLiteral("注射"), QStringLiteral("薬治"), QStringLiteral("文書"), QStringLiteral("処置"),
                        QStringLiteral("往診"), QStringLiteral("検査")});
        m.sinryoNaiyo = text();
        m.suryo = suuti();
        m.codeKisaiNasi = chance(20);
        return m;
    }

    OusinKekka ousin(bool miyazaki)
    {
        OusinKekka o;
        o.kubun = miyazaki ? pick({QStringLiteral("0-4km"), QStringLiteral("4-8km")})
                           : pick({QStringLiteral("往診"), QStringLiteral("滞在診"), QStringLiteral("立会診")});
        o.kyori = chance(20) ? QStringLiteral("0") : suuti();
        o.band = pick({QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("12")});
        o.bTen = suuti();
        o.aTen = suuti();
        o.code = chance(10) ? QStringLiteral("?") : QString::number(below(900));
        o.kind = pick({QStringLiteral("一般"), QStringLiteral("滞在診"), QStringLiteral("立会診")});
        return o;
    }

    // A treatment line as one of the treatment dialogs hands it back in this installation.
    TiryoLine tiryo(const Secchi& secchi, const TiryoLine& old)
    {
        static const QStringList sinryoBunrui{QStringLiteral("文書"), QStringLiteral("処置"), QStringLiteral("検査"),
                                              QStringLiteral("手術"), QStringLiteral("指導"), QStringLiteral("入院"),
                                              QStringLiteral("診察")};
        if (secchi.miyazaki()) {
            switch (below(4)) {
            case 0: return TiryoLine::miyazakiOusin(ousin(true));
            case 1: return TiryoLine::miyazakiTyusya(miyazakiKekka());
            case 2: return TiryoLine::miyazakiSinryo(miyazakiKekka(), pick(sinryoBunrui));
            default: return TiryoLine::miyazakiCode(old, miyazakiKekka()).value_or(old);
            }
        }
        switch (below(6)) {
        case 0: return TiryoLine::ousin(ousin(false), chance(50) ? text() : QString());
        case 1: {
            TyusyaKekka t;
            t.yakuhin = yakuhin({QStringLiteral("静脈内注射"), QStringLiteral("筋肉内注射"), QStringLiteral("皮下注射")});
            t.joken = chance(50) ? QStringLiteral("時間外") : QString();
            return TiryoLine::tyusya(t, secchi.ken, chance(50), chance(50));
        }
        case 2: {
            YakujiKekka y;
            y.yakuhin = yakuhin({QStringLiteral("内用"), QStringLiteral("外用"), QStringLiteral("注入")});
            y.syohoTani = suuti();
            y.kijyun = suuti();
            y.tani = pick({QStringLiteral("g"), QStringLiteral("包")});
            return TiryoLine::yakuji(y);
        }
        case 3: {
            SinryoKekka k;
            k.naiyo = chance(20) ? text() : QStringLiteral("第四胃整復術");
            k.tensu = tensu();
            k.joken = chance(50) ? QStringLiteral("夜間") : QString();
            return TiryoLine::sinryo(k, pick(sinryoBunrui), secchi.ken);
        }
        case 4: return TiryoLine::plTest(old, text());
        default: return TiryoLine::tensuGai(old, text());
        }
    }

    // The picture entry as the installation's picker hands it back; nothing where the picker
    // was closed without a choice.
    std::optional<QString> pict(PictEntry::Scheme scheme)
    {
        switch (scheme) {
        case PictEntry::Scheme::Numbered:
            return PictEntry::fromPictNo(below(53) - 1);
        case PictEntry::Scheme::Pair:
            return PictEntry::fromMiyazaki(chance(15) ? QStringLiteral("Del")
                                                      : QStringLiteral("%1:%2").arg(below(2)).arg(1 + below(30)));
        case PictEntry::Scheme::Annotated: {
            if (chance(15))
                return QStringLiteral("::::");
            Pict2Code code;
            code.LeftNo = below(Pict2Code::PictCount + 1);
            code.RightNo = below(Pict2Code::PictCount + 1);
            for (QString& cell : code.Cells) {
                for (int k = below(3); k > 0; --k) {
                    const int symbol = below(Pict2Code::SymbolCount);
                    cell = Pict2Code::dated(symbol)
                               ? Pict2Code::datedText(QString::number(1 + below(12)), QString::number(1 + below(28)), symbol)
                               : Pict2Code::addSymbol(cell, symbol);
                }
            }
            return code.text();
        }
        }
        return std::nullopt;
    }

    SyokenTable::Findings syoken()
    {
        SyokenTable::Choice choice;
        const QList<SyokenTable::Group>& groups = SyokenTable::groups();
        for (int g = 0; g < SyokenTable::GroupCount; ++g)
            choice.at(size_t(g)) = chance(50) ? -1 : below(int(groups.at(g).options.size()));
        return SyokenTable::result(choice);
    }

private:
    QRandomGenerator rng;
};

// Day d (0 to 335) of the chart's year as an examination's date: months of 28 days from April.
QString hiduke(int d)
{
    const int m = 4 + d / 28;
    return *NewInputRules::pickedDate(m > 12 ? QStringLiteral("8") : QStringLiteral("7"), QString::number(m > 12 ? m - 12 : m),
                                      QString::number(1 + d % 28));
}

// Examination j of an episode filled as a person fills its panel, dated day.
void fillPanel(NewInputModel& model, int j, int day, const Secchi& secchi, Nyuryoku& in)
{
    SinsatuBlock& p = model.Panels.at(size_t(j));
    p.SinsatuDate = hiduke(day);
    if (in.chance(70)) {
        p.StartTime = in.jikan();
        p.EndTime = in.jikan();
    }
    if (in.chance(70))
        p.Tpr = in.tpr();
    if (secchi.manryo && in.chance(80))
        p.Tantou = in.pick({QStringLiteral("佐藤"), QStringLiteral("髙橋　一郎"), SinsatuBlock::tantouNone()});
    if (secchi.kyuTime && in.chance(50))
        p.KyuTime = in.jikan();
    if (in.chance(80))
        p.Gensyo = TeireiKouho::clean(in.text());
    TiryoRowEdit::Rows& rows = p.Tiryo;
    for (int r = 0; r < TiryoRowEdit::RowCount; ++r)
        if (in.chance(40))
            rows.at(size_t(r)) = in.tiryo(secchi, rows.at(size_t(r)));
    // The row commands of the treatment grid.
    switch (in.below(8)) {
    case 0: TiryoRowEdit::deleteRow(rows, 1 + in.below(TiryoRowEdit::RowCount)); break;
    case 1: TiryoRowEdit::insertRow(rows, 1 + in.below(TiryoRowEdit::RowCount)); break;
    case 2: TiryoRowEdit::closeUp(rows); break;
    case 3: TiryoRowEdit::paste(rows, 1 + in.below(TiryoRowEdit::RowCount),
                                TiryoRowEdit::clipText(rows, 1 + in.below(TiryoRowEdit::RowCount)));
        break;
    case 4: TiryoRowEdit::paste(rows, 1 + in.below(TiryoRowEdit::RowCount),
                                in.text() + QLatin1Char('\t') + in.text() + QLatin1Char('\t') + in.text());
        break;
    default: break;
    }
    if (const std::optional<QString> entry = in.pict(secchi.pict))
        p.PictNb = *entry;
    if (in.chance(60))
        SinsatuEdit::setSyoken(model, j, in.syoken());
}

// The installations of the table: a common one, 鳥取県 (its injections' surcharges written in the
// standard), 宮崎県 (its own treatment line columns and the picture pair), 茨城県 (the annotated
// picture entry) and 鹿児島県 (the call time).
const QList<QPair<const char*, Secchi>>& secchiKinds()
{
    static const QList<QPair<const char*, Secchi>> kinds{
        {"common", Secchi{Ken::Sonota, PictEntry::Scheme::Numbered, true, false}},
        {"鳥取県", Secchi{Ken::Tottori, PictEntry::Scheme::Numbered, false, false}},
        {"宮崎県", Secchi{Ken::Miyazaki, PictEntry::Scheme::Pair, true, false}},
        {"茨城県", Secchi{Ken::Ibaraki, PictEntry::Scheme::Annotated, true, false}},
        {"鹿児島県", Secchi{Ken::Kagoshima, PictEntry::Scheme::Numbered, true, true}},
    };
    return kinds;
}

struct Byoreki
{
    QString byoName;
    QString syosinDate;
    QStringList block;   // as the editor last wrote it
};

} // namespace

class NewInputSoundSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    void editorChartsReadSound_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("seed");
        for (int kind = 0; kind < secchiKinds().size(); ++kind)
            for (int seed = 1; seed <= 3; ++seed)
                QTest::addRow("%s seed %d", secchiKinds().at(kind).first, seed) << kind << seed;
    }
    void editorChartsReadSound()
    {
        QFETCH(int, kind);
        QFETCH(int, seed);
        const Secchi& secchi = secchiKinds().at(kind).second;
        Nyuryoku in{quint32(seed)};
        TempDataRoot root;
        const QString path = KarteFixture::writeEditorChart(root, {});
        SharedState& s = SharedState::get();
        s.ken = secchi.ken;

        // Each episode's first day differs from the others', so that no two share a key.
        std::vector<int> firstDays(336);
        std::iota(firstDays.begin(), firstDays.end(), 0);
        for (int i = int(firstDays.size()) - 1; i > 0; --i)
            std::swap(firstDays[size_t(i)], firstDays[size_t(in.below(i + 1))]);
        QList<Byoreki> episodes;
        const int episodeCount = 1 + in.below(20);
        for (int e = 0; e < episodeCount; ++e) {
            s.KarteOpenMode = 0;
            s.Hand.BunruiOut = in.below(2);
            NewInputModel model(secchi.settei(0));
            QVERIFY(model.KarteReadProc().Ok);
            const QString byoName = in.pick({QStringLiteral("乳房炎"), QStringLiteral("第四胃変位"), QStringLiteral("肺炎"),
                                             QStringLiteral("卵巣静止"), QStringLiteral("ｹﾄｰｼｽ")});
            model.Header.setByoName(0, byoName, QStringLiteral("0%1").arg(100 + in.below(900)));
            if (in.chance(30))
                model.Header.setByoName(1, QStringLiteral("子宮内膜炎"), QStringLiteral("0812"));
            int day = firstDays[size_t(e)];
            const int count = 1 + in.below(NewInputModel::SinsatuCount);
            QString error;
            for (int j = 0; j < count; ++j) {
                fillPanel(model, j, day, secchi, in);
                day = std::min(day + in.below(4), 335);
                // The editor saves as a person enters (a course text, a treatment line).
                if (in.chance(15))
                    QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
            }
            // The examination commands: one removed (the later ones move up), one's treatment
            // lines copied from the one before.
            if (count > 2 && in.chance(20))
                SinsatuEdit::remove(model, 1 + in.below(count - 2));
            else if (count > 1 && in.chance(20))
                SinsatuEdit::copyTiryo(model, 1 + in.below(count - 1));
            if (in.chance(30)) {
                model.Header.Name.Tenki = in.pick({QStringLiteral("治癒"), QStringLiteral("死亡"), QStringLiteral("廃用")});
                model.Header.Name.TenkiDate = hiduke(day);
            }
            QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
            episodes.append({byoName, model.Panels.at(0).SinsatuDate, model.blockLines()});
        }

        // Every reader takes the chart for sound.
        const QByteArray bytes = TestFixture::readBytes(path);
        const QString damage = KarteSoundCheck::damage(path);
        QVERIFY2(damage.isEmpty(), qPrintable(damage));
        QCOMPARE(KarteScan::read(path).blockCount(), episodeCount);
        // The scans of the year's charts list every episode, in the chart's order.
        QStringList reports;
        QStringList listed;
        KarteScan::forEachEpisode(root.file("H7"), {KarteFixture::editorChart},
                                  [&](const KarteScan&, int, const KarteNameRecord& name) {
                                      listed << name.ByoName + QLatin1Char(' ') + name.SyosinDate;
                                      return true;
                                  }, &reports);
        QCOMPARE(reports, QStringList());
        QStringList written;
        for (const Byoreki& episode : episodes)
            written << episode.byoName + QLatin1Char(' ') + episode.syosinDate;
        QCOMPARE(listed, written);

        // The editor opens each episode as it wrote it, and its save with nothing changed leaves
        // the chart as it was.
        for (const Byoreki& episode : episodes) {
            KarteFixture::openExisting(episode.byoName, episode.syosinDate);
            NewInputModel model(secchi.settei(1));
            const NewInputModel::Yomikomi read = model.KarteReadProc();
            QVERIFY2(read.Ok && read.Message.isEmpty(), qPrintable(read.Message));
            QVERIFY(!model.readOnly());
            QCOMPARE(model.blockLines(), episode.block);
            QString error;
            QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
            QCOMPARE(TestFixture::readBytes(path), bytes);
        }
    }

    // A template composed in the template mode (no dates or times there), registered, and loaded
    // into a new episode whose examinations are then dated but the last: every reader takes the
    // chart for sound, and the editor reads the episode back as it wrote it.
    void templateChartsReadSound_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind < secchiKinds().size(); ++kind)
            QTest::addRow("%s", secchiKinds().at(kind).first) << kind;
    }
    void templateChartsReadSound()
    {
        QFETCH(int, kind);
        const Secchi& secchi = secchiKinds().at(kind).second;
        Nyuryoku in{quint32(kind + 1)};
        TempDataRoot root;
        const QString path = KarteFixture::writeEditorChart(root, {});
        SharedState& s = SharedState::get();
        s.ken = secchi.ken;

        s.Hand.KarteHinagataMode = 1;
        NewInputModel::Settei set = secchi.settei(0);
        set.Hinagata = true;
        NewInputModel composing(set);
        composing.Header.setByoName(0, QStringLiteral("乳房炎"), QStringLiteral("07-1-1"));
        const int count = 1 + in.below(NewInputModel::SinsatuCount);
        for (int j = 0; j < count; ++j) {
            fillPanel(composing, j, j, secchi, in);
            SinsatuBlock& p = composing.Panels.at(size_t(j));
            p.SinsatuDate = p.StartTime = p.EndTime = QStringLiteral("-");   // hidden in the template mode
        }
        QVERIFY(composing.KarteSaveProc());
        QString error;
        QVERIFY2(HinagataFile::write(QStringLiteral("乳房炎"), composing.blockLines(), &error), qPrintable(error));
        QStringList lines;
        QVERIFY2(HinagataFile::read(QStringLiteral("乳房炎"), lines, &error), qPrintable(error));

        s.Hand.KarteHinagataMode = 0;
        s.KarteOpenMode = 0;
        s.Hand.BunruiOut = 1;
        NewInputModel model(secchi.settei(0));
        QVERIFY(model.KarteReadProc().Ok);
        model.loadHinagata(lines);
        // The last of several examinations stays undated, with the template's lines in it.
        for (int j = 0; j < std::max(1, count - 1); ++j)
            model.Panels.at(size_t(j)).SinsatuDate = hiduke(j);
        QVERIFY2(model.KarteSaveProc(&error), qPrintable(error));
        const QStringList written = model.blockLines();

        const QString damage = KarteSoundCheck::damage(path);
        QVERIFY2(damage.isEmpty(), qPrintable(damage));
        QCOMPARE(KarteScan::read(path).blockCount(), 1);
        KarteFixture::openExisting(QStringLiteral("乳房炎"), hiduke(0));
        NewInputModel reopened(secchi.settei(1));
        const NewInputModel::Yomikomi read = reopened.KarteReadProc();
        QVERIFY2(read.Ok && read.Message.isEmpty(), qPrintable(read.Message));
        QCOMPARE(reopened.blockLines(), written);
    }
};

NOLVARI_TEST(NewInputSoundSaveTest)
#include "NewInputSoundSaveTest.moc"
