/*
 * Checks three dialogs that turn clicks into compact values in the shared HandOver record: a table
 * of findings, a picture number and a five-field picture code. The parsing and matching helpers
 * behind them are also called directly, without a window. In the dialogs, command 0 closes, 1
 * accepts and 2 deletes, while 3, where it is used, only clears what is on screen. HandOver must
 * be filled, and pictures written to the temporary root, before a form is built, since the forms
 * take both up on construction.
 */
#include "TestFixture.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/common/SharedState.h"
#include "core/dialogs/Pict2Code.h"

#include "ui/common/LabelButtonArray.h"
#include "ui/common/ModalHost.h"
#include "ui/dialogs/DigitLabelGroup.h"
#include "ui/dialogs/Pict2Form.h"
#include "ui/dialogs/PictDateForm.h"
#include "ui/dialogs/PictForm.h"
#include "ui/dialogs/SyokenForm.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

// The findings dialog and the two picture dialogs.
class SyokenPictFormTest : public QObject
{
    Q_OBJECT

    static HandOver& hand() { return SharedState::get().Hand; }

    // Builds a table from the given indexes only; the other entries keep what a
    // default-constructed table holds.
    static SyokenTable::Findings findings(const QMap<int, QString>& at)
    {
        SyokenTable::Findings f;
        for (auto it = at.cbegin(); it != at.cend(); ++it)
            f[it.key()] = it.value();
        return f;
    }

    // Writes solid red bitmaps numbered from 0, so a count of 27 gives Pict_0.bmp to Pict_26.bmp.
    // A failed QVERIFY in here returns from this helper only; the calling test still goes on,
    // though it is marked as failed.
    static void writePictures(const TempDataRoot& root, const QString& base, int count)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int i = 0; i < count; ++i)
            QVERIFY(image.save(root.file(QStringLiteral("pict/%1%2.bmp").arg(base).arg(i)), "BMP"));
    }

private slots:
    void init()
    {
        TestFixture::resetGlobals();
    }

    void preselect_data()
    {
        QTest::addColumn<QVariantMap>("in");
        QTest::addColumn<QList<int>>("chosen");
        // A finding is matched by its bracketed tag, not by its position: the text at index 5
        // selects option 3 of group 0. -1 marks a group without a choice.
        QTest::newRow("at another index") << QVariantMap{{"5", "[太さ]2.0"}} << QList<int>{3, -1, -1, -1, -1, -1, -1, -1};
        // Both texts belong to group 0; the one at the higher index, 2.5, replaces 1.0 and gives
        // option 4.
        QTest::newRow("the later wins") << QVariantMap{{"0", "[太さ]1.0"}, {"3", "[太さ]2.5"}}
                                        << QList<int>{4, -1, -1, -1, -1, -1, -1, -1};
        // [収縮性] is not accepted as a tag, so only [収性] counts and selects option 2 in group 2.
        QTest::newRow("heading is not the tag") << QVariantMap{{"0", "[収縮性]+"}, {"1", "[収性]+"}}
                                                << QList<int>{-1, -1, 2, -1, -1, -1, -1, -1};
        // The whole text must match an option, so one space after the tag is enough to leave the
        // group unselected.
        QTest::newRow("added space") << QVariantMap{{"0", "[太さ] 2.0"}} << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1};
        QTest::newRow("tags of their own") << QVariantMap{{"0", "[内感]-"}, {"1", "[頚管]緊縮"}, {"2", "[膣]充血・透明粘膜"}}
                                           << QList<int>{-1, -1, -1, -1, 1, 3, 6, -1};
    }
    void preselect()
    {
        QFETCH(QVariantMap, in);
        QFETCH(QList<int>, chosen);
        QMap<int, QString> at;
        // QVariantMap has string keys, so they are turned into numbers here to serve as table
        // indexes.
        for (auto it = in.cbegin(); it != in.cend(); ++it)
            at.insert(it.key().toInt(), it.value().toString());
        const SyokenTable::Choice c = SyokenTable::preselect(findings(at));
        QCOMPARE(QList<int>(c.begin(), c.end()), chosen);
    }

    // Options clicked with the mouse; "OK" hands each finding back at the index of its group.
    void okPutsFindingsAtTheirGroup()
    {
        // The thickness sits at index 5 on the way in and comes back at index 0. The text at index
        // 6 carries a tag that matches no group, so it is gone after OK.
        hand().SyokenText = findings({{5, "[太さ]2.0"}, {6, "[収縮性]+"}});
        SyokenForm form;
        QCOMPARE(form.choice()[0], 3);
        WindowMouse::click(form.options[2]->at(3));
        WindowMouse::click(form.options[7]->at(4));
        // A second click on the same option must not undo it: the label stays bold and its finding
        // is in the result.
        WindowMouse::click(form.options[7]->at(4));
        QCOMPARE(form.options[7]->at(4)->font().bold(), true);
        WindowMouse::click(form.Label1->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().SyokenText, findings({{0, "[太さ]2.0"}, {2, "[収性]±"}, {7, "[外陰唇]腫張・深じわ"}}));
    }

    void commands_data()
    {
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("閉る") << QList<int>{0} << true;
        QTest::newRow("クリア then 閉る") << QList<int>{3, 0} << true;
        // Clearing reaches HandOver only through the OK that follows it; the row before shows that
        // closing drops it. 削除 needs no second command.
        QTest::newRow("クリア then OK") << QList<int>{3, 1} << false;
        QTest::newRow("削除") << QList<int>{2} << false;
    }
    void commands()
    {
        QFETCH(QList<int>, commands);
        QFETCH(bool, unchanged);
        // Two of these entries cannot be shown: one has no tag, the other lies past the eight
        // groups. Closing must still leave them untouched, so the comparison covers the whole
        // table.
        const SyokenTable::Findings in = findings({{0, "[形状]円"}, {1, "not a finding"}, {8, "x"}});
        hand().SyokenText = in;
        SyokenForm form;
        for (const int c : commands)
            WindowMouse::click(form.Label1->at(c));
        QCOMPARE(hand().SyokenText, unchanged ? in : SyokenTable::Findings());
    }

    void pictNumbers_data()
    {
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("out");
        QTest::newRow("OK without a click") << QList<int>{} << 1 << 0;
        QTest::newRow("閉る without a click") << QList<int>{} << 0 << 0;
        // The result is the box index plus 1, so box 10 gives 11. That keeps the first box, 1,
        // apart from 0, which means nothing was picked. Of several clicks the last one counts.
        QTest::newRow("last click") << QList<int>{4, 10} << 1 << 11;
        QTest::newRow("first box") << QList<int>{0} << 1 << 1;
        QTest::newRow("last box") << QList<int>{26} << 1 << 27;
        QTest::newRow("閉る after a click") << QList<int>{4} << 0 << 0;
        // Deleting returns -1 whichever box was clicked before.
        QTest::newRow("削除") << QList<int>{4} << 2 << -1;
    }
    void pictNumbers()
    {
        QFETCH(QList<int>, boxes);
        QFETCH(int, command);
        QFETCH(int, out);
        TempDataRoot root;
        writePictures(root, "Pict_", 27);
        // A number left from before must not survive: even closing without a click has to turn
        // this 5 into 0.
        hand().PictNoOut = 5;
        PictForm form;
        // Box 26 is the last one, so its pixmap shows that the numbering of the files from 0 fits
        // that of the boxes.
        QVERIFY(!form.SentakuImg[26]->pixmap().isNull());
        for (const int b : boxes)
            WindowMouse::click(form.SentakuImg[b]);
        if (!boxes.isEmpty())
            QCOMPARE(form.SentakuImg[boxes.last()]->frameShadow(), QFrame::Raised);
        WindowMouse::click(form.Label1->at(command));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().PictNoOut, out);
    }

    void missingPictureShowsItsNumber()
    {
        // The root holds no pictures here, so the box falls back to text, counted from 1: index 3
        // shows 4.
        TempDataRoot root;
        PictForm form;
        QCOMPARE(form.SentakuImg[3]->text(), QStringLiteral("4"));
    }

    void pict2Codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        // A code has five fields split by colons: two picture numbers and three texts. Empty
        // numbers parse as 0 and are written out as such, so the text form differs from the input.
        QTest::newRow("empty entry") << "::::" << true << "0:0:::";
        QTest::newRow("full") << "3:0:a:b:c" << true << "3:0:a:b:c";
        // Fractions are rounded, 2.6 to 3, and a number field that is not numeric becomes 0
        // without making the code invalid.
        QTest::newRow("rounded") << "2.6:x:a::" << true << "3:0:a::";
        // With fewer than five fields parse returns false and none of the values get into the
        // entry.
        QTest::newRow("four fields") << "5:0:x:y" << false << "0:0:::";
        QTest::newRow("a number alone") << "5" << false << "0:0:::";
    }
    void pict2Codes()
    {
        QFETCH(QString, code);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        Pict2Code entry;
        QCOMPARE(Pict2Code::parse(code, entry), ok);
        QCOMPARE(entry.text(), text);
    }

    void pict2Symbols()
    {
        QCOMPARE(Pict2Code::symbols().size(), Pict2Code::SymbolCount);
        int listed = 0;
        // The rows used for layout must list as many symbols as the table holds. Only the total is
        // compared, so a symbol listed twice in place of another would go unnoticed.
        for (const QList<int>& row : Pict2Code::symbolRows())
            listed += int(row.size());
        QCOMPARE(listed, Pict2Code::SymbolCount);
        // Each symbol is added with a space in front, even to an empty text, hence the leading
        // blank. The inner call runs first, so symbol 7 stands before symbol 2.
        QCOMPARE(Pict2Code::addSymbol(Pict2Code::addSymbol(QString(), 7), 2), QStringLiteral(" PUS ＋"));
        QCOMPARE(Pict2Code::datedText("6", "15", 61), QStringLiteral("6/15ET"));
        QCOMPARE(Pict2Code::symbols().at(65), QStringLiteral("H♂"));
    }

    // A picture into both slots and out of one again, symbols joined into a cell, "OK".
    void pict2Compose()
    {
        TempDataRoot root;
        writePictures(root, "Pict2_", 51);
        hand().Pict2Code = "::::";
        Pict2Form form;
        // No picture has been chosen yet, so clicking a slot must leave it empty.
        WindowMouse::click(form.SetImg[0]);
        QVERIFY(form.SetImg[0]->pixmap().isNull());
        // The chosen picture stays active after it is placed, so one choice fills both slots. Box
        // 6 is written as number 7.
        WindowMouse::click(form.SentakuImg[6]);
        WindowMouse::click(form.SetImg[0]);
        WindowMouse::click(form.SetImg[1]);
        QCOMPARE(form.composition().text(), QStringLiteral("7:7:::"));
        // A right click empties a slot or a cell; in the code the slot goes back to 0.
        WindowMouse::click(form.SetImg[1], {}, {}, Qt::RightButton);
        // Symbols 57 and 2 are joined in cell 1. Symbol 2 is still active when cell 2 is clicked,
        // and the right click then empties that cell. Hence 7:0, an empty first text, the joined
        // one and an empty last one.
        WindowMouse::click(form.Tx1Gd[57]);
        WindowMouse::click(form.InpGd[1]);
        WindowMouse::click(form.Tx1Gd[2]);
        WindowMouse::click(form.InpGd[1]);
        WindowMouse::click(form.InpGd[2]);
        WindowMouse::click(form.InpGd[2], {}, {}, Qt::RightButton);
        WindowMouse::click(form.Label1->at(1));
        QVERIFY(!form.isVisible());
        QCOMPARE(hand().Pict2Code, QStringLiteral("7:0:: BCS3.5 ＋:"));
    }

    // A dated symbol asks for month and day; closing that picker leaves the cell as it was.
    void pict2DatedSymbol()
    {
        hand().Pict2Code = "3:0:a:b:c";
        Pict2Form form;
        QCOMPARE(form.InpGd[2]->text(), QStringLiteral("c"));
        bool pick = true;
        // The handler takes the place of the user in the nested dialog and clicks inside it. It
        // captures pick by reference, so changing the variable later changes the next run. The
        // cast holds only while PictDateForm is the one dialog opened here. It returns 0 both
        // times, so the different outcomes come from the command clicked in the picker.
        ModalHost::setHandler([&pick](QDialog& dialog) {
            auto& picker = static_cast<PictDateForm&>(dialog);
            // Index 11 of the month column is 12, while index 3 of the day column is 3. No tens
            // digit is picked, and the day appears as 3 without a leading zero.
            WindowMouse::click(picker.columns[PictDateForm::ManthGd]->at(11));
            WindowMouse::click(picker.columns[PictDateForm::DayGd2]->at(3));
            WindowMouse::click(picker.Label1->at(pick ? 1 : 0));
            return 0;
        });
        WindowMouse::click(form.Tx1Gd[62]);
        WindowMouse::click(form.InpGd[0]);
        // A dated symbol replaces the old text of the cell, whereas plain symbols are appended.
        QCOMPARE(form.InpGd[0]->text(), QStringLiteral("12/3H"));
        pick = false;
        // The same symbol is still active, so the picker opens again. Month and day are clicked
        // this time too, but closing it discards them.
        WindowMouse::click(form.InpGd[1]);
        QCOMPARE(form.InpGd[1]->text(), QStringLiteral("b"));
        WindowMouse::click(form.Label1->at(1));
        QCOMPARE(hand().Pict2Code, QStringLiteral("3:0:12/3H:b:c"));
    }

    void pict2Commands_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<QString>("out");
        QTest::newRow("閉る") << "3:0:a:b:c" << QList<int>{0} << "3:0:a:b:c";
        // Deleting hands back the bare separators, while clearing followed by OK writes the zero
        // form 0:0:::.
        QTest::newRow("削除") << "3:0:a:b:c" << QList<int>{2} << "::::";
        QTest::newRow("全クリア then 閉る") << "3:0:a:b:c" << QList<int>{3, 0} << "3:0:a:b:c";
        QTest::newRow("全クリア then OK") << "3:0:a:b:c" << QList<int>{3, 1} << "0:0:::";
        // A code that does not parse opens as an empty composition, and OK then overwrites it with
        // the zero form.
        QTest::newRow("four fields, OK") << "5:0:x:y" << QList<int>{1} << "0:0:::";
        QTest::newRow("empty left slot") << ":4:::" << QList<int>{1} << "0:4:::";
    }
    void pict2Commands()
    {
        QFETCH(QString, in);
        QFETCH(QList<int>, commands);
        QFETCH(QString, out);
        hand().Pict2Code = in;
        Pict2Form form;
        for (const int c : commands)
            WindowMouse::click(form.Label1->at(c));
        QCOMPARE(hand().Pict2Code, out);
    }
};

NOLVARI_TEST(SyokenPictFormTest)
#include "SyokenPictFormTest.moc"
