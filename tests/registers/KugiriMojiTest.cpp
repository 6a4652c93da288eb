/*
 * Feeds values holding a separator or line end to the writers of settings, farmer lines, chart
 * headers, print texts and registered names, and checks that each one refuses. The data function
 * makes one row per field and character; the test function then puts the value into an otherwise
 * good record through the setter for that writer, calls the writer and compares its message with
 * the expected one. The settings folder is read before and after, so a refusal that still touched
 * a file there shows up. Captions tie it together: they choose the member to fill and open the
 * expected message.
 */
#include "KarteRecordSample.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/chart/KarteFile.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/SetteiData.h"
#include "core/common/TourokuNameFile.h"
#include "core/registers/KyuYakuFile.h"
#include "core/registers/NoukaTouroku.h"

#include <QDir>
#include <QtTest>

#include <functional>

namespace {

// One field of a register: the writer of its record, the caption its refusal names, the
// characters its file cannot hold, and how a value goes into the record.
struct KugiriField
{
    // Chooses the branch of the test function. The last branch there is a plain else, so
    // "registered names" is reached by matching none of the names before it.
    QString writer;
    // Serves twice: as the key by which a setter finds the member, and as the first words of the
    // refusal, so it must match both exactly.
    QString caption;
    // Each entry becomes a test row of its own; a "\r\n" entry is one row, not two.
    QStringList bads;
};


// Every file of the settings folder, by name, with its bytes.
QHash<QString, QByteArray> settingsFolder()
{
    // Keyed by file name, so comparing two results finds a file added or removed as well as one
    // whose bytes changed.
    QHash<QString, QByteArray> out;
    const QDir dir(DataPath::file(QStringLiteral("set")));
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        out.insert(name, TestFixture::readBytes(dir.filePath(name)));
    return out;
}

// The table holds pointers into d, so the chosen member is changed in place. The caption must be
// one of those listed: for an unknown one value() gives a null pointer, which the last line would
// dereference.
void setSettei(SetteiData& d, const QString& caption, const QString& value)
{
    const QHash<QString, QString*> values{
        {QStringLiteral("医師名"), &d.DoctorName}, {QStringLiteral("コード"), &d.DoctorCode},
        {QStringLiteral("獣医師住所"), &d.DocAd}, {QStringLiteral("横補正"), &d.YokoHosei},
        {QStringLiteral("縦補正"), &d.TateHosei}, {QStringLiteral("伸び"), &d.NobiHosei},
        {QStringLiteral("シグナルを出す点数"), &d.TensuLimitText}, {QStringLiteral("個体仮番号"), &d.Kariban}};
    // The order matters, as the position here is the index into KouhoList: 稟告の入力候補 stands at 1 and
    // goes to KouhoList[1]. List values are appended, which keeps the entries already loaded.
    const QStringList kouho{QStringLiteral("現症経過の入力候補"), QStringLiteral("稟告の入力候補"),
                            QStringLiteral("原因の入力候補")};
    if (caption == QStringLiteral("地区名"))
        d.TikuList.append(value);
    else if (kouho.contains(caption))
        d.KouhoList[kouho.indexOf(caption)].append(value);
    else
        *values.value(caption) = value;
}

// The district is passed apart from the input because NoukaTouroku::apply, line and lineCheck take
// it as an argument of their own. An unknown caption has no pointer to write through.
void setNouka(NoukaTouroku::Input& in, QString& tiku, const QString& caption, const QString& value)
{
    const QHash<QString, QString*> fields{
        {QStringLiteral("地区名"), &tiku}, {QStringLiteral("氏名"), &in.Name}, {QStringLiteral("農家番号"), &in.Code},
        {QStringLiteral("住所"), &in.Jyusyo}, {QStringLiteral("呼出名"), &in.Yobi},
        {QStringLiteral("組合番号"), &in.Kumiai}, {QStringLiteral("出張所"), &in.Syuttyo},
        {QStringLiteral("地域番号"), &in.Tiiki}, {QStringLiteral("地区コード"), &in.TikuCode2}};
    *fields.value(caption) = value;
}

// One header is filled from two records: the first four captions lead to the farmer's record, the
// other eight to the animal's, so both must be at hand whichever caption comes.
void setHeader(KarteNoukaRecord& nouka, KarteKotaiRecord& kotai, const QString& caption, const QString& value)
{
    const QHash<QString, QString*> fields{
        {QStringLiteral("地区名"), &nouka.NoukaTiku}, {QStringLiteral("氏名"), &nouka.NoukaName},
        {QStringLiteral("農家番号"), &nouka.NoukaCode}, {QStringLiteral("住所"), &nouka.NoukaJyusyo},
        {QStringLiteral("畜種"), &kotai.Syurui}, {QStringLiteral("生年月日"), &kotai.BirthDay},
        {QStringLiteral("性別"), &kotai.Seibetu}, {QStringLiteral("名号"), &kotai.Meigou},
        {QStringLiteral("保険種類"), &kotai.Kyosai}, {QStringLiteral("毛色"), &kotai.Keiro},
        {QStringLiteral("特徴"), &kotai.Tokutyo}, {QStringLiteral("責任開始日"), &kotai.SekininDay}};
    *fields.value(caption) = value;
}

// A district, farmer and animal whose every value the files can hold.
NoukaTouroku::Input farmerInput()
{
    NoukaTouroku::Input in;
    in.Name = QStringLiteral("山本 一郎");
    in.Code = QStringLiteral("00010001");
    in.Jyusyo = QStringLiteral("東谷1-2");
    in.Yobi = QStringLiteral("や");
    return in;
}

} // namespace

// A value that its file cannot hold is refused by the writer of its record, whichever window
// gives it: every register and every field, each character its format reads as a separator or a
// line end. Nothing is written, and the refusal names the field and the character.
class KugiriMojiTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row of the table, so no row sees the global state left by
    // the one before.
    void init() { TestFixture::resetGlobals(); }

    void fieldTheFileCannotHoldIsRefused_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        // Two characters, placed in a value as a pair; the test function looks only at the first
        // of them to decide that a line break is expected.
        const QString lineBreak = QStringLiteral("\r\n");
        const QStringList headerQuotes{QStringLiteral("'"), QStringLiteral("’")};
        const QList<KugiriField> fields{
            {"settings", "地区名", {",", "'", "’", lineBreak}},
            {"settings", "医師名", {"\"", lineBreak}},
            {"settings", "コード", {"\"", lineBreak}},
            {"settings", "獣医師住所", {"\"", lineBreak}},
            {"settings", "横補正", {"\""}},
            {"settings", "縦補正", {"\""}},
            {"settings", "伸び", {"\""}},
            {"settings", "シグナルを出す点数", {"\""}},
            {"settings", "個体仮番号", {"\"", lineBreak}},
            {"settings", "現症経過の入力候補", {lineBreak}},
            {"settings", "稟告の入力候補", {lineBreak}},
            {"settings", "原因の入力候補", {"\n"}},
            // A district's "'" and "’" stand in its farmers' lines; their charts' header lines refuse them.
            {"farmers", "地区名", {",", lineBreak}},
            {"farmers", "氏名", {",", "'", "’"}},
            {"farmers", "農家番号", {",", "'"}},
            {"farmers", "住所", {",", "’"}},
            {"farmers", "呼出名", {","}},
            {"farmers", "組合番号", {","}},
            {"farmers", "出張所", {",", "'"}},
            {"farmers", "地域番号", {","}},
            {"farmers", "地区コード", {",", "'"}},
            {"chart header", "地区名", headerQuotes},
            {"chart header", "氏名", headerQuotes},
            {"chart header", "農家番号", {"'"}},
            {"chart header", "住所", headerQuotes},
            {"chart header", "畜種", {"'"}},
            {"chart header", "生年月日", {"’"}},
            {"chart header", "性別", {"'"}},
            {"chart header", "名号", headerQuotes},
            {"chart header", "保険種類", {"'"}},
            {"chart header", "毛色", headerQuotes},
            {"chart header", "特徴", headerQuotes},
            {"chart header", "責任開始日", {"'"}},
            {"header rewrite", "地区名", headerQuotes},
            {"header rewrite", "特徴", headerQuotes},
            {"print texts", "印刷文字", {"'"}},
            {"registered names", "登録名", {"'"}},
        };
        for (const KugiriField& f : fields) {
            for (const QString& bad : f.bads) {
                // Keeps a real line break out of the row's name. Looking for "\n" is enough, as it
                // stands in both "\r\n" and the lone "\n".
                const QString shown = bad.contains('\n') ? QStringLiteral("改行") : bad;
                // The character goes between two ordinary ones, so it is neither first nor last
                // and trimming the value could not remove it: "," gives 南,谷.
                QTest::addRow("%s: %s %s", qPrintable(f.writer), qPrintable(f.caption), qPrintable(shown))
                    << f.writer << f.caption << QStringLiteral("南%1谷").arg(bad);
            }
        }
    }
    void fieldTheFileCannotHoldIsRefused()
    {
        QFETCH(QString, writer);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        TempDataRoot root;
        root.write("set/TikuName.ini", {"東谷"});
        root.write("set/NameCode.ini", {"東谷,山本 一郎,00010001,東谷1-2,や,,,,-,,"});
        // Takes the character back out of the value: 南,谷 has three characters, so mid(1, 1) gives
        // ",". With "\r\n" inside, mid(1, 2) gives the pair and left(1) leaves "\r", which reads
        // as 改行 below.
        const QString bad = value.mid(1, value.size() - 2).left(1);
        const QString expected = QStringLiteral("%1に%2は使えません。")
                                     .arg(caption, bad == QStringLiteral("\r") || bad == QStringLiteral("\n")
                                                       ? QStringLiteral("改行")
                                                       : QStringLiteral("「%1」").arg(bad));
        // Taken after the two files are written and before any writer runs, so loading the
        // settings must leave the folder alone too.
        const QHash<QString, QByteArray> before = settingsFolder();
        QString error;
        if (writer == "settings") {
            // Starts from the loaded settings and changes one value, so that the refusal can be
            // put down to that value.
            SetteiData d = SetteiData::load(Ken::Tottori);
            setSettei(d, caption, value);
            QStringList errors;
            QVERIFY(!d.save(Ken::Tottori, &errors));
            error = errors.join('\n');
            // The check must give exactly this sentence, while the joined errors of save need only
            // contain it.
            QCOMPARE(d.firstKugiri().check.text, expected);
        } else if (writer == "farmers") {
            // This branch works on a list in memory. The "-" in the line is the district code with
            // both of its parts empty.
            QStringList list{"東谷,山本 一郎,00010001,東谷1-2,や,,,,-,,"};
            const QStringList listBefore = list;
            NoukaTouroku::Input in = farmerInput();
            QString tiku = QStringLiteral("東谷");
            setNouka(in, tiku, caption, value);
            QVERIFY(!NoukaTouroku::apply(list, NoukaTouroku::Action::Touroku, tiku, in));
            QCOMPARE(list, listBefore);
            QVERIFY(!NoukaTouroku::line(tiku, in));
            // apply only reports failure, so the reason is asked of lineCheck with the same
            // district and input.
            error = NoukaTouroku::lineCheck(tiku, in).text;
        } else if (writer == "chart header" || writer == "header rewrite") {
            KarteNoukaRecord nouka = KarteRecordSample::nouka();
            KarteKotaiRecord kotai = KarteRecordSample::kotai(QStringLiteral("はな"), QStringLiteral("1234"));
            const QString folder = root.file("H7");
            const QString name = QStringLiteral("H7_00010001_1234_0.sxd");
            if (writer == "header rewrite") {
                // The chart is made from good records first; the bad value is set afterwards, so
                // the refusal comes from saveHeader, and the bytes read in between show that the
                // chart was left as it was.
                QCOMPARE(KarteFile::create(folder, name, nouka, kotai), KarteFile::CreateResult::Created);
                const QByteArray chart = TestFixture::readBytes(folder + "/" + name);
                setHeader(nouka, kotai, caption, value);
                QVERIFY(!KarteFile::read(folder + "/" + name).saveHeader(nouka, kotai, &error));
                QCOMPARE(TestFixture::readBytes(folder + "/" + name), chart);
            } else {
                // Here the bad value is in place before the chart exists, so creation itself must
                // fail and leave no file. The chart goes to H7, which the comparison of the
                // settings folder does not cover.
                setHeader(nouka, kotai, caption, value);
                QCOMPARE(KarteFile::create(folder, name, nouka, kotai, &error), KarteFile::CreateResult::Failed);
                QVERIFY(!QFile::exists(folder + "/" + name));
            }
        } else if (writer == "print texts") {
            QVERIFY(!KyuYakuFile::save({{"注", "アンピ", value, "アンピシリン：1g"}}, &error));
        } else {
            TourokuNameFile::Listing listing;
            // Only the last of the six values is bad; the others are ordinary drug data.
            listing.rows = {{"C", "アンピシリン", "1g", "312", "", value}};
            QVERIFY(!TourokuNameFile::save(0, listing, false, &error));
        }
        // A writer may say more than the expected sentence, so containing it is enough; on failure
        // the real message is printed.
        QVERIFY2(error.contains(expected), qPrintable(error));
        QCOMPARE(settingsFolder(), before);
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output has to be included here, after the
// class definition.
NOLVARI_TEST(KugiriMojiTest)
#include "KugiriMojiTest.moc"
