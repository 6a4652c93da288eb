/*
 * Checks number entry at three depths: the verdict of SuutiRule on plain strings, real key presses
 * into the boxes of many windows, and whole dialogs confirmed by a click to see what they hand on.
 * The window tests go through open(), which prepares a temporary data folder and drive, shows the
 * window and calls back while it is open. Checks on widgets therefore belong inside the callback,
 * while the hand-over in SharedState and the message log can still be read after it. Tests seed
 * the hand-over with marker values first where a refused command must leave it untouched.
 */
#include "FitWindows.h"
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/RemovableDrives.h"
#include "core/common/SharedState.h"

#include "ui/common/LabelButton.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"
#include "ui/common/SuutiTx.h"
#include "ui/dialogs/NendoForm.h"
#include "ui/records/SinryoKirokuForm.h"
#include "ui/treatment/OusinForm.h"
#include "ui/treatment/SinryoForm.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// The number boxes of the windows as a person types into them by keys: a letter or sign that no
// number of the box holds is not taken, digits are (full-width ones from an input method become
// half-width); what only begins a number is refused by the command that takes the value, with a
// message naming the box, and nothing of it reaches a treatment line or a print.
class SuutiTxTest : public QObject
{
    Q_OBJECT

    // The keys typed into every box, and what each kind of box keeps of them.
    static inline const QString Typed = QStringLiteral("-a(1b.2)zＸ３");
    // Typed goes in one character at a time, and a character stays only if the text so far plus
    // that character can still become a value of the kind. For Suryo the minus and "a" drop out,
    // "(1.2)" builds up, and the closing bracket ends it, so the final ３ is refused too. For Tuki
    // "a" is kept and then only "l" could follow, which Typed does not hold.
    static QString kept(SuutiRule::Kind kind)
    {
        switch (kind) {
        case SuutiRule::Kind::Seisu: return QStringLiteral("123");
        case SuutiRule::Kind::Syosu: return QStringLiteral("1.23");
        case SuutiRule::Kind::Hosei: return QStringLiteral("-1.23");
        case SuutiRule::Kind::Suryo: return QStringLiteral("(1.2)");
        case SuutiRule::Kind::Tuki: return QStringLiteral("a");  // "a" begins "all"
        }
        // Reached only by a value outside the enumerators, which is possible because the data rows
        // carry the kind as an int.
        return QString();
    }

    // The whole name must match, including the part after the class name. A name that is not in
    // the list gives a default FitWindow, which open() recognises by its empty open member.
    static FitWindow window(const QString& name)
    {
        for (const FitWindow& w : fitWindowsEvery())
            if (w.name == name)
                return w;
        return {};
    }

    // Opens the window of the fit list on its installation and hands it to act while it is open.
    static bool open(const QString& name, const std::function<void(QWidget*)>& act)
    {
        // False means that the name is unknown or the window did not show; act has not run then. A
        // QVERIFY that fails inside act leaves only act: the failure is recorded, but open() still
        // returns true and the calling test goes on.
        const FitWindow fit = window(name);
        if (!fit.open)
            return false;
        // Root and drive are locals of this function so that both outlive the window, which may
        // use them until fit.open returns.
        TempDataRoot root;
        root.startSample(fit.info, fit.siteRows);
        const QTemporaryDir drive;
        RemovableDrives::setOverride({drive.path()});
        bool opened = false;
        fit.open([&](QWidget* w) {
            opened = WindowMouse::showWindow(w);
            if (opened)
                act(w);
        });
        // Taken back before the temporary drive is deleted at the end of the function, so that no
        // later test is pointed at a folder that is gone.
        RemovableDrives::setOverride({});
        return opened;
    }

    // Key by key: an ASCII character by its key, any other as the text an input method commits.
    static void type(QLineEdit* box, const QString& text)
    {
        // Goes by UTF-16 unit, which is enough for the full-width characters used here, since each
        // of them is a single QChar.
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Clicks into the box where it shows, empties it and types.
    static QLineEdit* typeInto(QWidget* w, const QString& boxName, const QString& text)
    {
        // Null when the box is missing, hidden or cannot be clicked, so callers wrap the call in
        // QVERIFY. The pointer belongs to the window and must not be used after act returns.
        auto* box = w->findChild<QLineEdit*>(boxName);
        if (!box || !box->isVisible() || !WindowMouse::click(box))
            return nullptr;
        // Emptying matters because a box may open with a value; "ab" typed after an old year would
        // otherwise leave that year standing and look like a valid entry.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        type(box, text);
        return box;
    }

    // A reference, so a test can seed values before a window opens and read what the window left
    // there after it has closed.
    static HandOver& hand() { return SharedState::get().Hand; }

private slots:
    void init()
    {
        // Qt Test runs init() before each test function and again before each data row, so rows do
        // not inherit one another's state.
        TestFixture::resetGlobals();
        // Messages are answered at once with the default of their buttons; a command that refuses
        // its input would otherwise wait for a person.
        MsgBox::setResponder([](const MsgBox::Call& call) { return MsgBox::defaultAnswer(call.buttons); });
    }

    void kinds_data()
    {
        // Kind and state travel as int in the table and are cast back or compared as int in
        // kinds().
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("state");
        using K = SuutiRule::Kind;
        using S = SuutiRule::State;
        const auto row = [](const char* name, const QString& text, K kind, S state) {
            QTest::newRow(name) << text << int(kind) << int(state);
        };
        // Empty counts as acceptable, so a command that needs a value has to ask for it itself, as
        // the year dialog does in printYearOfLetters().
        row("empty", "", K::Seisu, S::Acceptable);
        row("digits", "2025", K::Seisu, S::Acceptable);
        // Invalid means that no further typing at the end can repair the text, so the key that
        // would produce it is not taken.
        row("point in a whole number", "1.5", K::Seisu, S::Invalid);
        row("letters", "ab", K::Syosu, S::Invalid);
        // The whole text is judged, not just the number it begins with; recordsOfLetters() relies
        // on this for an offset of "1.5abc".
        row("number then letters", "1.5abc", K::Hosei, S::Invalid);
        row("decimal", "12.5", K::Syosu, S::Acceptable);
        // Intermediate is a text that may still become a number: "." can grow into ".5", which the
        // next row accepts. Such a text has to be let into the box and can only be refused when a
        // command takes the value.
        row("lone point", ".", K::Syosu, S::Intermediate);
        row("point first", ".5", K::Syosu, S::Acceptable);
        row("two points", "1.2.3", K::Syosu, S::Invalid);
        row("minus in a decimal", "-3", K::Syosu, S::Invalid);
        row("negative offset", "-1.5", K::Hosei, S::Acceptable);
        row("lone minus", "-", K::Hosei, S::Intermediate);
        row("minus after digits", "1-", K::Hosei, S::Invalid);
        row("quantity", "2", K::Suryo, S::Acceptable);
        row("bracketed quantity", "(2.5)", K::Suryo, S::Acceptable);
        // "(2" only lacks its closing bracket, whereas nothing added after "2)" could supply the
        // opening one, so that one is invalid.
        row("open bracket", "(2", K::Suryo, S::Intermediate);
        row("closing bracket alone", "2)", K::Suryo, S::Invalid);
        // Blanks are not trimmed away before the check.
        row("blank", " 1", K::Seisu, S::Invalid);
        row("month", "12", K::Tuki, S::Acceptable);
        row("全 for every month", "全", K::Tuki, S::Acceptable);
        row("all", "all", K::Tuki, S::Acceptable);
        row("ALL", "ALL", K::Tuki, S::Acceptable);
        row("start of all", "al", K::Tuki, S::Intermediate);
        // The word is accepted wholly in small or wholly in capital letters; mixed case is neither
        // that word nor the beginning of it.
        row("All is no word", "All", K::Tuki, S::Invalid);
        row("全 and a digit", "全1", K::Tuki, S::Invalid);
        row("全 in a whole number", "全", K::Seisu, S::Invalid);
    }
    void kinds()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, state);
        QCOMPARE(int(SuutiRule::state(text, SuutiRule::Kind(kind))), state);
    }

    void hankaku()
    {
        QCOMPARE(SuutiRule::hankaku(QStringLiteral("１２．５")), QStringLiteral("12.5"));
        QCOMPARE(SuutiRule::hankaku(QStringLiteral("－３")), QStringLiteral("-3"));
        // This is the long vowel mark, not a minus sign; a Japanese input method commits it for
        // the hyphen key in kana mode, so it has to count as a minus.
        QCOMPARE(SuutiRule::hankaku(QStringLiteral("ー３")), QStringLiteral("-3"));
        QCOMPARE(SuutiRule::hankaku(QStringLiteral("（２）")), QStringLiteral("(2)"));
        // Characters without a number meaning pass through unchanged: hankaku() converts only, and
        // refusing them is left to SuutiRule::state().
        QCOMPARE(SuutiRule::hankaku(QStringLiteral("山本")), QStringLiteral("山本"));
    }

    // Every number box of the windows, the same keys typed into each.
    void lettersNotTaken_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("kind");
        using K = SuutiRule::Kind;
        // The row's name joins window and box, so a failure tells which box it was.
        const auto row = [](const QString& window, const QString& box, K kind) {
            QTest::addRow("%s %s", qPrintable(window), qPrintable(box)) << window << box << int(kind);
        };
        for (const char* box : {"ZotenTxBox0", "ZotenTxBox1"}) {
            row("SinryoForm 処置", box, K::Syosu);
            row("TyusyaForm", box, K::Syosu);
            row("OusinForm 鳥取県", box, K::Syosu);
        }
        // The kind belongs to the pair of window and box: InpTx is a quantity here and a plain
        // decimal in the next row.
        row("TyusyaForm", "InpTx", K::Suryo);
        row("OusinForm 鳥取県", "InpTx", K::Syosu);
        row("OusinMiyazaki 宮崎県", "InpTx", K::Syosu);
        row("YakujiForm", "InpTx0", K::Syosu);
        row("YakujiForm", "InpTx1", K::Suryo);
        // The same form appears as two entries of the fit list. A row must name an entry in which
        // its box shows, because typeInto() gives up on a hidden box.
        row("TyusyaMiyazaki 宮崎県 injection", "InpTx0", K::Suryo);
        row("TyusyaMiyazaki 宮崎県 drug", "InpTx1", K::Suryo);
        row("MiyazakiCodeForm 宮崎県", "InpTx2", K::Suryo);
        row("DentakuForm", "inpTx0", K::Syosu);
        row("DentakuForm", "inpTx1", K::Syosu);
        for (const char* box : {"InpTx0", "InpTx1", "InpTx2"})
            row("TprForm", box, K::Syosu);
        row("NendoForm", "inpTx", K::Seisu);
        row("TenkiForm 鳥取県", "NenTx", K::Seisu);
        for (const char* box : {"NbText0", "NbText1", "NbText2"})
            row("ByoNameForm", box, K::Seisu);
        row("KaiInputForm", "inpTx", K::Seisu);
        for (const char* box : {"NenTx", "DateTx0", "DateTx1", "DateTx2", "DateTx3"})
            row("SinryoKirokuForm 鳥取県", box, K::Seisu);
        row("SinryoKirokuForm 鳥取県", "TeisyutuTx", K::Syosu);
        row("SinryoKirokuForm 鳥取県", "PosTx0", K::Hosei);
        row("SinryoKirokuForm 鳥取県", "PosTx1", K::Hosei);
        row("TuchiboForm 鹿児島県", "NenTx", K::Seisu);
        row("TuchiboForm 鹿児島県", "PosTx0", K::Hosei);
        row("TuchiboForm 鹿児島県", "PosTx1", K::Hosei);
        row("PrintMiyazakiForm", "inpTx", K::Seisu);
        row("PrintMiyazakiForm", "PageTx", K::Seisu);
        // The brackets are part of the object name, which findChild compares as a whole.
        row("PrintOitaForm", "inpTx(0)", K::Seisu);
        row("PrintOitaForm", "inpTx(1)", K::Seisu);
        row("PrintOitaForm", "inpTx(2)", K::Hosei);
        row("PrintOitaForm", "inpTx(3)", K::Hosei);
        row("IninjyoForm 鳥取県", "HoseiTx0", K::Hosei);
        row("IninjyoForm 鳥取県", "HoseiTx1", K::Hosei);
        for (const char* box : {"K_InpText0", "K_InpText12", "MaiTx", "NbInpTx"})
            row("KenanForm", box, K::Seisu);
        row("SyukeiForm 鳥取県", "NenTx", K::Seisu);
        for (const char* box : {"DayInpTx0", "DayInpTx1", "DayInpTx2"})
            row("OptionForm 大分県 power of attorney", box, K::Seisu);
        for (const char* box : {"inpTx0", "inpTx1", "inpTx2"})
            row("OptionForm drug tally", box, K::Seisu);
        row("IbaragiSyukeiForm", "inpTx0", K::Seisu);
        // The one month box of this table, and so the one row that expects "a".
        row("IbaragiSyukeiForm", "inpTx1", K::Tuki);
        row("IbaragiInfoForm", "inpTx0", K::Seisu);
        row("IbaragiSyochiForm", "inpTx1", K::Syosu);
        row("IbaragiTForm", "inpTx", K::Syosu);
        row("MasterForm 鳥取県 page 3", "J_InpTx2", K::Hosei);
        row("MasterForm 鳥取県 page 3", "J_InpTx3", K::Hosei);
        row("MasterForm 鳥取県 page 3", "J_InpTx4", K::Syosu);
        row("MasterForm 鳥取県 page 3", "J_InpTx6", K::Syosu);
    }
    void lettersNotTaken()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(int, kind);
        // A marker for a box that was never typed into: length then stays 0, the expected text is
        // cut to an empty string, and the comparison with "(not reached)" fails instead of passing
        // unnoticed.
        QString text = QStringLiteral("(not reached)");
        int length = 0;
        QVERIFY2(open(window, [&](QWidget* w) {
                     if (const QLineEdit* typed = typeInto(w, box, Typed)) {
                         text = typed->text();
                         length = typed->maxLength();
                     }
                 }),
                 "the window did not open");
        // A box takes no more than its maxLength, so the expectation is cut to match: a
        // whole-number box limited to 2 characters should hold "12" of the "123".
        QCOMPARE(text, kept(SuutiRule::Kind(kind)).left(length));
    }

    // The surcharge typed "zz" is no surcharge: nothing of it reaches the line handed back.
    void surchargeOfLetters()
    {
        QVERIFY(open(QStringLiteral("SinryoForm 処置"), [](QWidget* w) {
            auto* form = static_cast<SinryoForm*>(w);
            QVERIFY(WindowMouse::clickCell(form->SinryoGrid, 1, 1));
            // Both letters are refused, so the box is empty when OK is clicked, and an empty
            // surcharge is expected to come back as "0". In the second box "5a" leaves "5".
            QVERIFY(typeInto(form, QStringLiteral("ZotenTxBox0"), QStringLiteral("zz")));
            QVERIFY(typeInto(form, QStringLiteral("ZotenTxBox1"), QStringLiteral("5a")));
            QVERIFY(WindowMouse::click(form->CmdGd->at(0)));
            // A hidden form shows that OK accepted the values; a refusal would have kept it open.
            QVERIFY(!form->isVisible());
        }));
        const SinryoKekka& out = hand().SinryoOut;
        QCOMPARE(out.tensu.zotenB, QStringLiteral("0"));
        QCOMPARE(out.tensu.zotenA, QStringLiteral("5"));
        const TensuKekka& t = out.tensu;
        // Looks through the texts of the line as well as the surcharges, since a typed letter
        // could also slip into the description, a total or the condition.
        for (const QString& item : {out.naiyo, t.baseB, t.baseA, t.zotenB, t.zotenA, t.totalB, t.totalA, out.joken})
            QVERIFY2(!item.contains(QLatin1Char('z')) && !item.contains(QLatin1Char('a')), qPrintable(item));
    }

    // A lone point is the start of a number, not one: OK names the box and keeps the dialog open.
    void startOfANumberRefused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("surcharge") << "SinryoForm 処置" << "ZotenTxBox0" << "." << "増点Bには数値を入力してください。";
        QTest::newRow("distance") << "OusinForm 鳥取県" << "InpTx" << "." << "距離には数値を入力してください。";
    }
    void startOfANumberRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Both results get a marker although each row opens just one of the dialogs. The
        // comparisons at the end cover the whole structs, so a single field written by a refused
        // OK is noticed.
        hand().SinryoOut = {.naiyo = QStringLiteral("before")};
        hand().OusinOut = {.kubun = QStringLiteral("before")};
        QVERIFY(open(window, [&](QWidget* w) {
            // Null for the house-call dialog, so the pointer also tells which of the two windows
            // is open.
            auto* sinryo = qobject_cast<SinryoForm*>(w);
            if (sinryo)
                QVERIFY(WindowMouse::clickCell(sinryo->SinryoGrid, 1, 1));
            QVERIFY(typeInto(w, box, typed));
            // OK: index 0 of the treatment-code dialog, 1 of the house-call dialog.
            QVERIFY(WindowMouse::click(sinryo ? sinryo->CmdGd->at(0) : static_cast<OusinForm*>(w)->CmdGd->at(1)));
            // Has to be checked in here, while the dialog is still being run by open().
            QVERIFY(w->isVisible());
        }));
        // Guards the calls of last() below, which need a log that is not empty.
        QVERIFY(!MsgBox::log().isEmpty());
        QCOMPARE(MsgBox::log().last().text, message);
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        QVERIFY(hand().SinryoOut == SinryoKekka{.naiyo = QStringLiteral("before")});
        QVERIFY(hand().OusinOut == OusinKekka{.kubun = QStringLiteral("before")});
    }

    // A house-call distance typed among letters keeps its digits: the call is the distance's, not
    // a call made together with another.
    void distanceAmongLetters()
    {
        QVERIFY(open(QStringLiteral("OusinForm 鳥取県"), [](QWidget* w) {
            auto* form = static_cast<OusinForm*>(w);
            QVERIFY(typeInto(form, QStringLiteral("InpTx"), QStringLiteral("abc3.5km")));
            // Checked before OK, so a failure shows whether the box or the command's reading of it
            // went wrong.
            QCOMPARE(form->InpTx->text(), QStringLiteral("3.5"));
            QVERIFY(WindowMouse::click(form->CmdGd->at(1)));
        }));
        QCOMPARE(hand().OusinOut.kyori, QStringLiteral("3.5"));
        // 3.5 lies between 2 and 4, so that band and its 140 points are expected.
        QCOMPARE(hand().OusinOut.band, QStringLiteral("2～4"));
        QCOMPARE(hand().OusinOut.bTen, QStringLiteral("140"));
    }

    // The year of the print dialogs takes no letters: "ab" leaves the box empty and OK asks for
    // the year, the year handed over stays as it was.
    void printYearOfLetters()
    {
        // A marker year; it would be overwritten if OK handed over the empty box.
        hand().PrintNendo = QStringLiteral("7");
        QVERIFY(open(QStringLiteral("NendoForm"), [](QWidget* w) {
            auto* form = static_cast<NendoForm*>(w);
            QVERIFY(typeInto(form, QStringLiteral("inpTx"), QStringLiteral("ab")));
            QVERIFY(WindowMouse::click(form->CmdGd->at(0)));
            QVERIFY(form->isVisible());
        }));
        QVERIFY(!MsgBox::log().isEmpty());
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("年度を入力してください。"));
        QCOMPARE(hand().PrintNendo, QStringLiteral("7"));
    }

    // The treatment records' month "ab" runs no tally; an offset that a file gave the window with
    // letters after its number is named before anything prints.
    void recordsOfLetters()
    {
        QVERIFY(open(QStringLiteral("SinryoKirokuForm 鳥取県"), [](QWidget* w) {
            auto* form = static_cast<SinryoKirokuForm*>(w);
            // Year and the other three date boxes are filled, so the one thing missing is DateTx0,
            // where "ab" leaves nothing.
            form->NenTx->setText(QStringLiteral("7"));
            QVERIFY(typeInto(form, QStringLiteral("DateTx0"), QStringLiteral("ab")));
            for (int i = 1; i < 4; ++i)
                QVERIFY(typeInto(form, QStringLiteral("DateTx%1").arg(i), QStringLiteral("1")));
            QVERIFY(WindowMouse::click(form->CmdGd->at(1)));
            QVERIFY(!MsgBox::log().isEmpty());
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("期間の年月日を入力してください。"));
            // The message alone would not prove that the tally stayed unstarted.
            QVERIFY(!form->running());
            // QLineEdit::setText does not ask the validator, so this text gets into the box as a
            // stored value would, although it could not be typed. The check has to happen when the
            // command reads the box.
            form->PosTx[0]->setText(QStringLiteral("1.5abc"));
            QVERIFY(WindowMouse::click(form->CmdGd->at(3)));
            QCOMPARE(MsgBox::log().last().text, QStringLiteral("横=には数値を入力してください。"));
        }));
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
NOLVARI_TEST(SuutiTxTest)
#include "SuutiTxTest.moc"
