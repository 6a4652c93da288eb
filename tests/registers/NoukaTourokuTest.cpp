/*
 * Tests how the lines of the farmer register, set/NameCode.ini, are read, listed, checked and
 * saved. The two tests that go through files build the register as bytes, put it into a copy of
 * the sample installation with installWith, and then run its readers or drive the window by mouse
 * and keyboard. The other tests hand text straight to NoukaTouroku and ListTouroku. Qt Test runs
 * init before and cleanup after each data row, so a changed global or data root does not reach the
 * next one.
 */
#include "MasterSetup.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/attorney/IninjyoHelper.h"
#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/Ken.h"
#include "core/common/NoukaFileSearch.h"
#include "core/common/SetteiDamage.h"
#include "core/common/SetteiData.h"
#include "core/common/TextFile.h"
#include "core/notices/TuchiSyukei.h"
#include "core/records/SinryoAtamaList.h"
#include "core/registers/ListTouroku.h"
#include "core/registers/NoukaTouroku.h"
#include "core/shell/NoukaSelect.h"

#include "ui/common/FlexGrid.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/registers/MasterForm.h"
#include "ui/registers/NoukaPage.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {
// The sample installation's register, line by line, as the old program wrote it.
QList<QByteArray> sampleRegister()
{
    // Splitting at the line feed leaves any carriage return on its line; mid(0, 4) keeps out what
    // follows the fourth line, such as the empty piece after a closing line feed.
    return TestFixture::readBytes(TestFixture::sourceDir() + "/sample/Nolvari/set/NameCode.ini").split('\n').mid(0, 4);
}

// Accepts lines with or without their carriage return: "a\r" and "b" become "a\r\nb\r\n", so no
// ending is doubled and the last line is closed too.
QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line.endsWith('\r') ? line + '\n' : line + "\r\n";
    return bytes;
}

QByteArray registerLine(const QString& text)
{
    // value() assumes the text fits the code page; a case with a character CP932 lacks has to
    // build its bytes another way.
    return Cp932::encode(text).value() + '\r';
}
} // namespace

// Qt Test calls only the private slots; input and installWith are plain helpers. A slot ending in
// _data supplies the rows for the slot of the same name without it.
class NoukaTourokuTest : public QObject
{
    Q_OBJECT

    static NoukaTouroku::Input input(const QString& name, const QString& code, const QString& yobi = "や")
    {
        NoukaTouroku::Input in;
        in.Name = name;
        in.Code = code;
        in.Yobi = yobi;
        in.Jyusyo = "中央市1-2";
        return in;
    }

    // One temporary folder serves the whole class, so installWith gives each test function and
    // data row a subfolder of its own.
    QTemporaryDir dir;
    QString previousRoot;

    // The sample installation with this register, the data root set to it.
    void installWith(const QByteArray& register_)
    {
        // The old root has to be read before setRoot replaces it, and the new one set before
        // DataPath::file and startAs, which work on the installation it points to.
        previousRoot = DataPath::root();
        DataPath::setRoot(TestFixture::copySample(dir.path() + "/" + QTest::currentTestFunction() + "/"
                                                  + QTest::currentDataTag()));
        TestFixture::writeBytes(DataPath::file("set\\NameCode.ini"), register_);
        MasterSetup::startAs("鳥取県");
    }

private slots:
    void init() { TestFixture::resetGlobals(); }
    void cleanup()
    {
        // Empty after a test that never called installWith; the root is then left alone. Clearing
        // it below keeps a later test of that kind from setting the root again.
        if (!previousRoot.isEmpty())
            DataPath::setRoot(previousRoot);
        previousRoot.clear();
    }

    // The register as another tool or an older installation leaves it: every reader of it (the
    // picker, the lookups by code and by district and name, the powers of attorney, the notices,
    // the records and the farmer page) takes every line that reads, line 2 read as UTF-8 where it
    // is that and left out where it reads in no encoding; the start names line 2 and what it did,
    // and never blames a power cut for a line saved as UTF-8.
    void everyReaderTakesTheLinesThatRead_data()
    {
        QTest::addColumn<QByteArray>("line2");
        QTest::addColumn<bool>("read");      // the readers take line 2's farmer (川口 花子, 00010002)
        QTest::addColumn<QString>("why");    // the start's finding of set/NameCode.ini; empty: none
        QTest::addColumn<bool>("utf8");      // told as UTF-8 (else as text that does not read)
        const QString line = "東谷,川口 花子,00010002,鳥取県中央市東谷3-8,か,101,東谷出張所,01,12-4,,";
        QTest::newRow("as the old program wrote it") << registerLine(line) << true << "" << false;
        // The fields are the same as in the row before, so the readers must give the same farmer;
        // only the start's finding differs.
        QTest::newRow("saved as UTF-8") << QByteArray(line.toUtf8() + '\r') << true
                                        << "2 行目は UTF-8 で保存されています。このプログラムは Shift_JIS（CP932）で読み書きします。その行は UTF-8 として読みました"
                                        << true;
        QByteArray bad = registerLine(line);
        // The byte lands inside the code: 東谷 and its comma take bytes 0 to 4, 川口 花子 and its comma
        // 5 to 14, and 00010002 begins at 15, so index 19 falls behind 0001. The message counts
        // from 1, hence 20.
        bad.insert(19, '\x80');
        QTest::newRow("a byte that reads in no encoding") << bad << false
                                                          << "2 行目の 20 バイト目に読み取れない文字があります。その行は使わずに、ほかの行を使っています"
                                                          << false;
        // Valid UTF-8, but a line with this character could not be written back in the code page,
        // so it is left out like one that does not read.
        QTest::newRow("UTF-8 with a character the code page lacks")
            << QByteArray(QString(line).replace("花子", "花\U0001F600").toUtf8() + '\r') << false
            << "2 行目の UTF-8 で保存されていて、「\U0001F600」は Shift_JIS（CP932）にない文字です。その行は使わずに、ほかの行を使っています"
            << false;
    }
    void everyReaderTakesTheLinesThatRead()
    {
        QFETCH(QByteArray, line2);
        QFETCH(bool, read);
        QFETCH(QString, why);
        QFETCH(bool, utf8);
        QList<QByteArray> lines = sampleRegister();
        lines[1] = line2;
        installWith(joined(lines));
        const QString path = DataPath::file("set\\NameCode.ini");

        // The picker.
        const TextFile file = TextFile::read(path);
        // Must hold for every row: one line that does not read must not fail the whole file.
        QVERIFY2(file.ok(), qPrintable(file.errorText));
        QCOMPARE(NoukaSelect::namesOf(file.texts(), "東谷", QString()),
                 read ? QStringList({"山本 一郎", "川口 花子"}) : QStringList({"山本 一郎"}));
        NoukaInfo picked;
        QCOMPARE(NoukaSelect::find(file.texts(), "東谷", "川口 花子", picked), read);
        // The certificates' lookups by code and by district and name.
        const NoukaFileSearch search = NoukaFileSearch::read();
        QCOMPARE(search.byCode("00020001").Jyusyo, QStringLiteral("鳥取県中央市西原5"));
        QCOMPARE(search.byCode("00010002").found, read);
        QCOMPARE(search.byTikuName("北浜", "山本 一郎").Kumiai, QStringLiteral("103"));
        QCOMPARE(search.byTikuName("東谷", "川口 花子").found, read);
        // The powers of attorney's addresses.
        const std::optional<QStringList> forPrint = NoukaFileSearch::linesForPrint();
        QVERIFY(forPrint);
        QCOMPARE(IninjyoHelper::NameCodeSearchProc(*forPrint, "00030001"), QStringLiteral("鳥取県中央市北浜7"));
        // A code that is not found gives an empty address.
        QCOMPARE(IninjyoHelper::NameCodeSearchProc(*forPrint, "00010002"), read ? QStringLiteral("鳥取県中央市東谷3-8") : QString());
        // The notices' kana list and the records' farmer list.
        // The windows that list the register say which line they left out.
        QStringList problems;
        const QStringList readLines = TextFile::readLines(path, problems);
        // A UTF-8 line that could be read is no problem to the windows, so the list stays empty
        // for it; only the start reports it, further down.
        QCOMPARE(problems.size(), read ? 0 : 1);
        if (!read)
            QVERIFY2(problems.first().contains("set/NameCode.ini（2 行目") && problems.first().endsWith("ほかの行を使っています。"),
                     qPrintable(problems.first()));
        const QHash<QString, QString> kana = TuchiSyukei::atamaList(readLines);
        QCOMPARE(kana.value("森田 健"), QStringLiteral("も"));
        QCOMPARE(kana.value("川口 花子"), read ? QStringLiteral("か") : QString());
        QStringList codes;
        for (const QStringList& row : SinryoAtamaList::openNameGrid(readLines))
            codes.append(row.at(0));
        QCOMPARE(codes, read ? QStringList({"00010001", "00010002", "00020001", "00030001"})
                             : QStringList({"00010001", "00020001", "00030001"}));
        // The farmer page.
        SetteiData settei = SetteiData::load(Ken::Tottori);
        // A single bad line does not count as an unreadable file; it shows up in readErrors
        // instead, with the same text that readLines gives.
        QVERIFY(settei.unreadable.isEmpty());
        QCOMPARE(settei.readErrors, problems);
        QCOMPARE(NoukaTouroku::gridRows(settei.NameList, "東谷", true).size(), read ? 2 : 1);

        // The start.
        const QList<SetteiDamage::Found> found = SetteiDamage::atStart(Ken::Tottori);
        // Only the undamaged row ends here. The row read as UTF-8 goes on, since the start has a
        // finding for it although problems was empty.
        if (why.isEmpty()) {
            QVERIFY(found.isEmpty());
            return;
        }
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().text(), QStringLiteral("set/NameCode.ini（%1）").arg(why));
        const QString message = SetteiDamage::startMessage(found);
        QVERIFY2(!message.contains("停電"), qPrintable(message));
        // Only the line read as UTF-8 expects the first sentence. The one with the emoji is UTF-8
        // as well, but it is not used and so belongs to the second.
        QVERIFY2(message.contains(utf8 ? "次のファイルは UTF-8 で保存されています" : "読めない行は使わずに続けます"), qPrintable(message));
        QVERIFY2(message.contains("畜主登録"), qPrintable(message));
    }

    // The farmer page's 登録 and 削除 on a row of the grid find the line that row was read from,
    // write that line alone and nothing when nothing changed; a value the page shows as it was and
    // the fields it does not show are written back as they were.
    void pageSaveWritesTheRowsLineAlone_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("district");
        QTest::addColumn<int>("row");          // the grid's row after a click on the district
        QTest::addColumn<QString>("typed");    // typed at the end of the address; empty: nothing
        QTest::addColumn<int>("button");       // 1 登録, 2 削除
        QTest::addColumn<QByteArray>("after");
        const QList<QByteArray> sample = sampleRegister();
        const auto with = [&](int at, const QByteArray& line) {
            QList<QByteArray> lines = sample;
            if (at < lines.size())
                lines[at] = line;
            else
                lines.append(line);
            return lines;
        };
        // After a district click the grid shows names trimmed, so writing the shown name back
        // would lose these blanks. They have to stay, as the name was not edited.
        const QByteArray spaced = registerLine("東谷, 川口 花子 ,00010002,鳥取県中央市東谷3-8,か,101,東谷出張所,01,12-4,,");
        QTest::newRow("blanks around the name, nothing changed") << joined(with(1, spaced)) << "東谷" << 2 << "" << 1
                                                                << joined(with(1, spaced));
        // 9 typed behind 東谷3-8 gives 東谷3-89, the only difference allowed between before and after.
        QTest::newRow("blanks around the name, the address changed")
            << joined(with(1, spaced)) << "東谷" << 2 << "9" << 1
            << joined(with(1, registerLine("東谷, 川口 花子 ,00010002,鳥取県中央市東谷3-89,か,101,東谷出張所,01,12-4,,")));
        // Name and code are those of 山本's first line and cannot tell the two apart; the save has
        // to go by the line the clicked row came from.
        const QByteArray moved = registerLine("東谷,山本 一郎,00010001,鳥取県中央市東谷9-9,や,109,東谷出張所,01,12-5,,");
        QTest::newRow("the second line of one farmer, nothing changed") << joined(with(4, moved)) << "東谷" << 3 << "" << 1
                                                                        << joined(with(4, moved));
        QTest::newRow("the second line of one farmer, the address changed")
            << joined(with(4, moved)) << "東谷" << 3 << "1" << 1
            << joined(with(4, registerLine("東谷,山本 一郎,00010001,鳥取県中央市東谷9-91,や,109,東谷出張所,01,12-5,,")));
        // The added fifth line goes and the farmer's first line stays, which leaves the plain
        // sample.
        QTest::newRow("the second line of one farmer removed") << joined(with(4, moved)) << "東谷" << 3 << "" << 2 << joined(sample);
        // NoukaTouroku::line writes an empty district code as a hyphen and leaves the last two
        // fields empty. Rebuilding this line from the page alone would therefore alter it: field
        // 8, counted from 0, must stay empty, and A and B must survive.
        const QByteArray kept = registerLine("西原,森田 健,00020001,鳥取県中央市西原5,も,102,西原出張所,02,,A,B");
        QTest::newRow("fields 9 and 10, an empty district code, nothing changed") << joined(with(2, kept)) << "西原" << 1 << "" << 1
                                                                                 << joined(with(2, kept));
        QTest::newRow("fields 9 and 10, an empty district code, the address changed")
            << joined(with(2, kept)) << "西原" << 1 << "6" << 1
            << joined(with(2, registerLine("西原,森田 健,00020001,鳥取県中央市西原56,も,102,西原出張所,02,,A,B")));
        QByteArray bad = sample.at(1);
        bad.insert(19, '\x80');
        QList<QByteArray> removed = with(1, bad);
        removed.removeAt(2);
        QTest::newRow("a farmer removed after a line that reads in no encoding") << joined(with(1, bad)) << "西原" << 1 << ""
                                                                                 << 2 << joined(removed);
        // Here a save without an edit does change the file: the UTF-8 line is converted, and the
        // register equals the sample again.
        const QByteArray utf8 = Cp932::decode(sample.at(1))->toUtf8();
        QTest::newRow("a line saved as UTF-8, nothing changed, is written in the code page")
            << joined(with(1, utf8)) << "東谷" << 2 << "" << 1 << joined(sample);
    }
    void pageSaveWritesTheRowsLineAlone()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, district);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, button);
        QFETCH(QByteArray, after);
        // Comes before the form, so that the window opens on the prepared register.
        installWith(before);
        MasterForm form;
        QVERIFY(WindowMouse::showWindow(&form));
        const qsizetype opened = MsgBox::log().size();   // a line left out is named as the window opens
        QVERIFY(WindowMouse::click(form.SentakuGd->at(0)));
        NoukaPage* page = form.nouka;
        // The order counts: the district click fills the grid, and the row click puts that farmer
        // into the boxes. Row 0 is the heading, so farmers start at row 1.
        QVERIFY(WindowMouse::clickItem(page->TikuList1, district));
        QVERIFY(WindowMouse::clickCell(page->NameGrid, row, 1));
        if (!typed.isEmpty()) {
            QLineEdit* address = form.box(MasterBox::Jyusyo);
            QVERIFY(WindowMouse::click(address));
            // A mouse click leaves the cursor where it hit; End moves it behind the existing
            // address, so that the typed text is appended.
            QTest::keyClick(address, Qt::Key_End);
            QTest::keyClicks(address, typed);
        }
        QVERIFY(WindowMouse::click(page->TikuGd->at(button)));
        // A message from any step since the window opened would lengthen the log, so an equal
        // count means the save or delete went through without one.
        QVERIFY2(MsgBox::log().size() == opened, qPrintable(MsgBox::log().isEmpty() ? QString() : MsgBox::log().last().text));
        // Compared as bytes, so a changed encoding or line ending in an untouched line fails too.
        QCOMPARE(TestFixture::readBytes(DataPath::file("set\\NameCode.ini")), after);
        // The grid lists the district as the file holds it.
        QCOMPARE(page->NameGrid->rows() - 1,
                 NoukaTouroku::gridRows(TextFile::read(DataPath::file("set\\NameCode.ini")).texts(), district, false).size());
    }

    // After a district click the grid lists the lines the old program wrote (eleven fields),
    // whatever count of fields the record grows to; a line cut short or split by commas in a value
    // (thirteen fields) is passed over there, and listed after a button.
    void districtClickListsTheLinesTheOldProgramWrote_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("listed");
        // The three lines have 11, 9 and 13 fields: the second lacks the two closing commas, and
        // in the third a,b,c takes three fields where the address should take one.
        QTest::newRow("eleven fields") << "東谷,山本,00010001,a,や,,,,12-3,," << true;
        QTest::newRow("cut short") << "東谷,山本,00010001,a,や,,,,12-3" << false;
        QTest::newRow("two commas in the address") << "東谷,山本,00010001,a,b,c,や,,,,12-3,," << false;
    }
    void districtClickListsTheLinesTheOldProgramWrote()
    {
        QFETCH(QString, line);
        QFETCH(bool, listed);
        // Changing OldFields stops the build here, since the rows above are built on eleven
        // fields.
        static_assert(NoukaRecord::OldFields == 11, "the old program wrote eleven fields a line");
        QCOMPARE(NoukaTouroku::gridRows({line}, "東谷", true).size(), listed ? 1 : 0);
        QCOMPARE(NoukaTouroku::gridRows({line}, "東谷", false).size(), 1);
    }

    // box is an index into the fifteen box texts, -1 where none is filled, and touroku chooses
    // between 登録 and 削除. An empty message and title mean that the input passes.
    void checks_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("yobi");
        QTest::addColumn<bool>("touroku");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("apostrophe on the animal page") << 2 << "ハナ'" << "00010001" << "や" << true
                                                       << "' は使えません。" << "確認";
        QTest::newRow("typographic apostrophe") << 8 << "本町’2" << "00010001" << "や" << true
                                                << "’ は使えません。" << "確認";
        QTest::newRow("comma") << 12 << "1,2" << "00010001" << "や" << true << ", は使えません。" << "確認";
        // The comma stands first in the text, yet the apostrophe is named: apostrophes take
        // precedence over commas, whatever their position.
        QTest::newRow("apostrophe before comma") << 6 << "a,'" << "00010001" << "や" << true
                                                 << "' は使えません。" << "確認";
        QTest::newRow("short code") << -1 << "" << "0001001" << "や" << true
                                    << "コードの文字数を確認してください。" << "入力確認";
        // Seven characters once trimmed, one too few. It also shows that deleting checks the
        // length, though it asks for no initial.
        QTest::newRow("blanks around the code do not count") << -1 << "" << " 0001001 " << "や" << false
                                                             << "コードの文字数を確認してください。" << "入力確認";
        // Eight characters with the blank in the middle counted, so the length passes.
        QTest::newRow("blank inside the code counts") << -1 << "" << "0001 001" << "" << false << "" << "";
        QTest::newRow("no call-up initial") << -1 << "" << "00010001" << "" << true
                                            << "呼出文字を入力してください。" << "入力確認";
        // The text ..\..\.. is exactly eight characters long, so its length raises no objection
        // and the check of the characters has to stop it. The same holds for the code with the tab
        // and for the eight dots.
        QTest::newRow("code leaving the folder") << -1 << "" << "..\\..\\.." << "や" << true
                                                 << "使用できない文字 \\ が入力されています。" << "確認";
        QTest::newRow("tab in the code") << -1 << "" << "0001\t001" << "や" << true
                                         << "使用できない文字 タブ が入力されています。" << "確認";
        QTest::newRow("code of dots") << -1 << "" << "........" << "や" << true
                                      << "使用できない文字 ........ が入力されています。" << "確認";
        // Deleting skips the check of the characters; otherwise a line already registered under
        // such a code could not be removed this way.
        QTest::newRow("an old bad code can be deleted") << -1 << "" << "..\\..\\.." << "" << false << "" << "";
        QTest::newRow("delete needs no initial") << -1 << "" << "00010001" << "" << false << "" << "";
    }
    void checks()
    {
        QFETCH(int, box);
        QFETCH(QString, boxText);
        QFETCH(QString, code);
        QFETCH(QString, yobi);
        QFETCH(bool, touroku);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QStringList boxes(15);
        if (box >= 0)
            boxes[box] = boxText;
        const TourokuCheck c = NoukaTouroku::check(
            boxes, "東谷", input("山本", code, yobi), touroku ? NoukaTouroku::Action::Touroku : NoukaTouroku::Action::Sakujyo);
        QCOMPARE(c.text, message);
        QCOMPARE(c.title, title);
    }

    // A line break inside a value would cut the record in two, so it is taken out and the ends are
    // trimmed: " 山本\r\n一郎 " becomes 山本一郎. With both parts of the district code empty, field 8
    // still gets the hyphen that joins them.
    void lineHasElevenFields()
    {
        NoukaTouroku::Input in = input(" 山本\r\n一郎 ", "00010001");
        QCOMPARE(NoukaTouroku::line("東谷", in).value(), QStringLiteral("東谷,山本一郎,00010001,中央市1-2,や,,,,-,,"));
        in.TikuCode1 = "12";
        in.TikuCode2 = "3";
 // The parts 12 and 3 join to 12-3, the form that fromRow splits again.
 QCOMPARE(NoukaTouroku::line("東谷", in).value().split(',').value(8), QStringLiteral("12-3"));
    }

    // The calls share one list and build on each other. 山本 is recognised although his district
    // changed and is replaced at index 1, 川口 is new and becomes the fourth line, and removing 森田
    // brings the count back to three, the empty first line included.
    void registerMovesAFarmerAndKeepsHisPlace()
    {
        QStringList list{"", "東谷,山本,00010001,a,や,,,,-,,", "西原,森田,00020001,b,も,,,,-,,"};
        QVERIFY(NoukaTouroku::apply(list, NoukaTouroku::Action::Touroku, "北浜", input("山本", "00010001")));
        QCOMPARE(list.size(), 3);
        QVERIFY(list.at(1).startsWith("北浜,山本,00010001,"));
        QVERIFY(NoukaTouroku::apply(list, NoukaTouroku::Action::Touroku, "北浜", input("川口", "00030001")));
        QVERIFY(list.last().startsWith("北浜,川口,"));
        // False means that nothing was done: registering refuses an empty name even for a code in
        // the list, and deleting needs a farmer who is there.
        QVERIFY(!NoukaTouroku::apply(list, NoukaTouroku::Action::Touroku, "北浜", input("", "00030001")));
        QVERIFY(!NoukaTouroku::apply(list, NoukaTouroku::Action::Sakujyo, "北浜", input("無し", "00090001")));
        QVERIFY(NoukaTouroku::apply(list, NoukaTouroku::Action::Sakujyo, "西原", input(" 森田 ", "00020001")));
        QCOMPARE(list.size(), 3);
        QCOMPARE(NoukaTouroku::find(list, "森田", "00020001"), -1);
    }

    // The district code is sorted as text. The line cut after three fields has none and comes
    // first; then 12-3 stands before 2-1, because 1 sorts before 2, where numbers would give the
    // opposite order.
    void gridListsADistrictByDistrictCode()
    {
        const QStringList list{"東谷,山本,00010001,a,や,,,,12-3,,", "西原,森田,00020001,b,も,,,,1-1,,",
                               "東谷, 川口 ,00010002,c,か,,,,2-1,,", "東谷,短い,00010003"};
        const QList<QStringList> afterButton = NoukaTouroku::gridRows(list, "東谷", false);
        QCOMPARE(afterButton.size(), 3);
        QCOMPARE(afterButton.at(0).at(0), QStringLiteral("短い"));
        QCOMPARE(afterButton.at(1).at(0), QStringLiteral("山本"));
        QCOMPARE(afterButton.at(2).at(0), QStringLiteral(" 川口 "));
        // A row leaves out the district, so field 8 of the line is column 7 here.
        QCOMPARE(afterButton.at(2).at(7), QStringLiteral("2-1"));
        // The click differs in two ways: the short line is dropped, and the name loses the blanks
        // it keeps after a button.
        const QList<QStringList> afterClick = NoukaTouroku::gridRows(list, "東谷", true);
        QCOMPARE(afterClick.size(), 2);
        QCOMPARE(afterClick.at(1).at(0), QStringLiteral("川口"));
    }

    // Only a code with exactly one hyphen is split, after trimming. Otherwise both parts stay
    // empty, so 1-2-3 does not end up as half a code.
    void rowClickSplitsTheDistrictCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("part1");
        QTest::addColumn<QString>("part2");
        QTest::newRow("two parts") << " 12-3 " << "12" << "3";
        QTest::newRow("no hyphen") << "123" << "" << "";
        QTest::newRow("two hyphens") << "1-2-3" << "" << "";
    }
    void rowClickSplitsTheDistrictCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, part1);
        QFETCH(QString, part2);
        // The values stand in the column order of gridRows, name first and district code last;
        // elements 4 and 6 go to Kumiai and Tiiki.
        const NoukaTouroku::Input in = NoukaTouroku::fromRow({"山本", "00010001", "a", "や", "1", "2", "3", code});
        QCOMPARE(in.TikuCode1, part1);
        QCOMPARE(in.TikuCode2, part2);
        QCOMPARE(in.Kumiai, QStringLiteral("1"));
        QCOMPARE(in.Tiiki, QStringLiteral("3"));
    }

    // The last argument of add permits an empty text. " 東谷 " is refused because its trimmed form
    // is already listed, while " 西原" is new and stored without the blank.
    void namesAddedAndDeletedByTheirTrimmedText()
    {
        QStringList list{"東谷"};
        QVERIFY(!ListTouroku::add(list, " 東谷 ", false));
        QVERIFY(!ListTouroku::add(list, "", false));
        QVERIFY(ListTouroku::add(list, "", true));
        QVERIFY(ListTouroku::add(list, " 西原", false));
        QCOMPARE(list, (QStringList{"東谷", "", "西原"}));
        // remove trims its text in the same way and returns false when no entry matches.
        QVERIFY(ListTouroku::remove(list, "西原 "));
        QVERIFY(!ListTouroku::remove(list, "北浜"));
        QCOMPARE(list, (QStringList{"東谷", ""}));
    }
};

// The .moc include below holds the meta-object code for a Q_OBJECT class declared in a .cpp, so it
// has to come after the class.
NOLVARI_TEST(NoukaTourokuTest)
#include "NoukaTourokuTest.moc"
