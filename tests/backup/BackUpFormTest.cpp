#include "BackUpSetup.h"
#include "MessageLog.h"
#include "SetteiSample.h"
#include "TestRegistry.h"
#include "WindowMouse.h"

#include "core/backup/BackUpSedai.h"
#include "core/backup/VerifiedCopy.h"
#include "core/chart/KarteFile.h"
#include "core/common/RemovableDrives.h"

#include "ui/backup/BackUpControls.h"
#include "ui/backup/BackUpForm.h"
#include "ui/common/LabelButtonArray.h"
#include "ui/common/MsgBox.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

namespace {
const QString chartFile = QStringLiteral("H7_00010001_1234_0.sxd");

// The window shown and the drive chosen in its list, as a person does before a start.
bool showWithDriveChosen(BackUpForm& form)
{
    return WindowMouse::showWindow(form.controls->DrvList) && WindowMouse::clickRow(form.controls->DrvList, 0);
}

void start(BackUpForm& form)
{
    MsgBox::clearLog();
    QVERIFY(WindowMouse::click(form.controls->CmdGd->at(1)));
}

// What the end of a backup says of a damaged chart whose drive copy it left as it was: that the
// copy may hold what the damage took, where it is, how to take it back before mending the chart,
// and how the chart is mended.
QString takeBackRoad(const TestDrive& drive, const BackUpInstallation& inst)
{
    return QStringLiteral("ドライブのカルテには、壊れて読めなくなった行が残っていることがあります（前のバックアップより後に"
                          "書いた内容は入っていません）。取り戻すには、カルテを直す前に、ドライブの %1 にある同じ名前の"
                          "カルテを、データフォルダの %2 にある壊れたカルテと置き換えてコピーしてください。取り戻さない"
                          "カルテは、診察歴の「新規診察」で直してください（農家と個体の行が読めないカルテは、個体登録で"
                          "その牛を選んで「登録実行」で直します）。そのあと、もう一度実行してください。")
        .arg(drive.file("BackUp"), inst.file("H7"));
}

// The generations beside the drive's BackUp folder.
QStringList generations(const TestDrive& drive)
{
    return QDir(drive.file("BackUp.nolvari-previous")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

class BackUpFormTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); VerifiedCopy::setHook(nullptr); }
    void cleanup() { VerifiedCopy::setHook(nullptr); }

    // The sample in 鳥取県: the charts and settings, then the post-mortem data, then, after a
    // chart was edited without a change of length, the charts again; the drive's copy equals the
    // source. The bar moves per file while the labels take no click.
    void tottoriBacksUpChartsAndPostMortemData()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.put("kdata/H7_00010001_1234_0.kdt", "certificate");
        inst.put("kdata/GensyoKouho.ini", "candidates");
        inst.start();
        TestDrive drive;
        BackUpForm form;
        QVERIFY(WindowMouse::showWindow(form.controls->DrvList));
        QVERIFY(form.OptionFrame->isVisible());
        QCOMPARE(form.SentakuOp[0]->text(), QStringLiteral("カルテ"));
        QCOMPARE(form.SentakuOp[1]->text(), QStringLiteral("検案書"));
        QVERIFY(form.controls->WakuFrame[1]->isVisible());
        QCOMPARE(form.controls->DrvList->count(), 1);
        QVERIFY(form.controls->DrvList->item(0)->text().contains(drive.path()));

        QList<int> bars;
        QList<bool> faults;  // a label that took clicks or a hidden bar while a file was written
        VerifiedCopy::setHook([&](VerifiedCopy::Stage stage, const QString&, QByteArray&) {
            if (stage == VerifiedCopy::Stage::Write) {
                bars.append(form.controls->SyoriSp[1]->width());
                faults.append(form.controls->CmdGd->at(0)->isEnabled() || form.controls->CmdGd->at(1)->isEnabled());
                faults.append(!form.controls->WakuFrame[0]->isVisible());
            }
            return 0;
        });
        QVERIFY(WindowMouse::clickRow(form.controls->DrvList, 0));
        start(form);
        QCOMPARE(lastMessage(), QStringLiteral("カルテのバックアップが正常に終了しました。"));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("バックアップ"));
        QVERIFY(bars.size() > 6);
        QVERIFY(bars.first() < bars.last());
        QVERIFY(!faults.contains(true));
        QVERIFY(form.controls->CmdGd->at(0)->isEnabled());
        QVERIFY(form.controls->WakuFrame[1]->isVisible());
        VerifiedCopy::setHook(nullptr);

        QVERIFY(WindowMouse::click(form.SentakuOp[1]));
        start(form);
        QCOMPARE(lastMessage(), QStringLiteral("検案書のバックアップが正常に終了しました。"));
        QCOMPARE(bytesOf(drive.file("BackUp2/H7_00010001_1234_0.kdt")), QByteArray("certificate"));
        QCOMPARE(bytesOf(drive.file("BackUp2/GensyoKouho.ini")), QByteArray("candidates"));

        const QByteArray edited = sameLengthEdit(bytesOf(inst.file("H7/" + chartFile)));
        inst.put("H7/" + chartFile, edited);
        QVERIFY(WindowMouse::click(form.SentakuOp[0]));
        start(form);
        QVERIFY2(lastMessage().startsWith(QStringLiteral("カルテのバックアップが正常に終了しました。\nドライブで置き換えたファイル 1 個の前の内容は、ドライブの ")),
                 qPrintable(lastMessage()));
        QCOMPARE(bytesOf(drive.file("BackUp/" + chartFile)), edited);
    }

    // The sample backed up, then its chart of three episodes cut short inside the third (a power cut
    // in an in-place write) and a new chart of 0 bytes: the backup keeps the drive's whole copy of
    // the cut chart, copies the empty one as it is (the drive had none), names both with their
    // damage and what the drive holds, does not say it ended normally, and leaves the stamp of
    // the last complete run.
    void damagedChartNeverReplacesTheDriveCopy()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        BackUpForm form;
        QVERIFY(showWithDriveChosen(form));
        start(form);
        QCOMPARE(lastMessage(), QStringLiteral("カルテのバックアップが正常に終了しました。"));
        const QByteArray whole = bytesOf(inst.file("H7/" + chartFile));
        QCOMPARE(whole.size(), 19527);
        QCOMPARE(bytesOf(drive.file("BackUp/" + chartFile)), whole);
        const QByteArray stamp = "2025/06/0109:00:00\r\n";
        TestFixture::writeBytes(drive.file("BackUp/index.ini"), stamp);

        inst.put("H7/" + chartFile, whole.left(16384));
        const QString emptyChart = QStringLiteral("H7_00030001_9999_0.sxd");
        inst.put("H7/" + emptyChart, QByteArray());
        start(form);
        QCOMPARE(bytesOf(drive.file("BackUp/" + chartFile)), whole);
        QVERIFY(QFileInfo::exists(drive.file("BackUp/" + emptyChart)));
        QCOMPARE(bytesOf(drive.file("BackUp/" + emptyChart)), QByteArray());
        QCOMPARE(bytesOf(drive.file("BackUp/index.ini")), stamp);
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("エラー"));
        const QStringList told = lastMessage().split('\n');
        QCOMPARE(told.size(), 7);
        QCOMPARE(told.at(0), QStringLiteral("カルテのバックアップが正常に終了しませんでした。"));
        QVERIFY2(told.at(1).startsWith(QStringLiteral("バックアップは完了していません。次のファイルは壊れているため、コピーしていません。"
                                                      "ドライブにある同じ名前のファイルは前のままです")),
                 qPrintable(told.at(1)));
        QVERIFY2(told.at(2).startsWith(QStringLiteral("カルテが壊れています: %1（").arg(chartFile))
                     && told.at(2).contains(QStringLiteral("病歴が途中で切れています")),
                 qPrintable(told.at(2)));
        QCOMPARE(told.at(3), takeBackRoad(drive, inst));
        QCOMPARE(told.at(4), QStringLiteral("次のファイルは壊れていますが、ドライブに同じ名前のファイルがなかったため、壊れたままコピーしました。"));
        QVERIFY2(told.at(5).startsWith(QStringLiteral("カルテが壊れています: %1（").arg(emptyChart)), qPrintable(told.at(5)));
        QVERIFY2(told.at(6).startsWith(QStringLiteral("壊れたカルテは、診察歴の「新規診察」で直してください")), qPrintable(told.at(6)));
        QVERIFY(form.controls->WakuFrame[1]->isVisible());
    }

    // The road the program gives, followed word for word: the sample backed up, its chart of
    // three episodes cut inside the second (a power cut in an in-place write), backed up (the
    // drive's whole copy left as it was, and the end says how to take it back), mended as
    // 新規診察 mends it, and backed up again: the drive's BackUp holds the mended chart, and the
    // run's generation beside it holds the whole one, which the end names as the chart's content
    // from before the damage, kept when the generation goes; the copy the mend kept beside the
    // chart is on the drive too.
    void mendedChartLeavesTheWholeOneOnTheDrive()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        BackUpForm form;
        QVERIFY(showWithDriveChosen(form));
        start(form);
        QCOMPARE(lastMessage(), QStringLiteral("カルテのバックアップが正常に終了しました。"));
        const QString chart = inst.file("H7/" + chartFile);
        const QByteArray whole = bytesOf(chart);
        qsizetype lineEnd = -1;
        for (int line = 0; line < 2 + 224 + 40; ++line)
            lineEnd = whole.indexOf("\r\n", lineEnd + 1);
        const QByteArray cut = whole.left(lineEnd + 12);
        inst.put("H7/" + chartFile, cut);
        start(form);
        QCOMPARE(bytesOf(drive.file("BackUp/" + chartFile)), whole);
        QVERIFY2(lastMessage().split('\n').contains(takeBackRoad(drive, inst)), qPrintable(lastMessage()));
        QVERIFY(generations(drive).isEmpty());

        const KarteFile damaged = KarteFile::read(chart);
        QVERIFY(damaged.naosi().has_value());
        QString keptName;
        QString error;
        QVERIFY2(damaged.mend(&keptName, &error), qPrintable(error));
        const QByteArray mended = bytesOf(chart);
        QVERIFY(mended != cut && mended != whole);
        start(form);
        QCOMPARE(bytesOf(drive.file("BackUp/" + chartFile)), mended);
        QCOMPARE(bytesOf(drive.file("BackUp/" + QFileInfo(keptName).fileName())), cut);
        const QStringList made = generations(drive);
        QCOMPARE(made.size(), 1);
        const QString generation = drive.file("BackUp.nolvari-previous/" + made.first());
        QCOMPARE(bytesOf(generation + "/" + chartFile), whole);
        QCOMPARE(lastMessage(), QStringLiteral("カルテのバックアップが正常に終了しました。\nドライブで置き換えたファイル 1 個の前の内容は、"
                                               "ドライブの %1 に同じ名前で残してあります。\n次のファイルのドライブにあった内容は、"
                                               "壊れる前か直す前の内容なので、ドライブの %1 に同じ名前で残しました。空きを作るために"
                                               "前の内容のフォルダーを消すときも、このファイルは消しません。\n%2")
                                    .arg(generation, chartFile));
        QCOMPARE(BackUpSedai::wayBacksOf(generation), QStringList{chartFile});
    }

    // A farmer register that a power cut emptied or cut inside a line never replaces the drive's
    // copy (whose line the cut one starts): the end names it by its place in the data folder, with
    // why and how to take the copy back. Where the drive has no copy, an emptied register beside the year's charts is copied as
    // it is and named. The site rows, the farmers' end of cover, the code register's tables and
    // the files the windows keep are judged and kept the same way; a list the person emptied
    // replaces the drive's copy as any change does.
    void damagedRegisterNeverReplacesTheDriveCopy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("sound");   // empty: the installation's
        QTest::addColumn<int>("cut");            // the bytes a cut takes off the end; -1: all
        QTest::addColumn<bool>("driveCopy");
        QTest::addColumn<QString>("reason");     // empty: no damage
        const auto cutAt = [](int line) {
            return QStringLiteral("最後の行（%1 行目）が途中で切れています（ドライブにある同じ名前のファイルでは、この行に続きがあります）")
                .arg(line);
        };
        const QString driveHeld = "0 バイトです（ドライブにある同じ名前のファイルには行があります）";
        const QString always = "0 バイトです（このファイルには、いつも行があります）";
        QTest::newRow("emptied") << "set/NameCode.ini" << QByteArray() << -1 << true << driveHeld;
        QTest::newRow("cut inside a line") << "set/NameCode.ini" << QByteArray() << 6 << true << cutAt(4);
        QTest::newRow("emptied, no copy on the drive") << "set/NameCode.ini" << QByteArray() << -1 << false
                                                       << "0 バイトです（この年度のカルテがあるのに、農家の行がありません）";
        QTest::newRow("site rows cut") << "set/SiteProfile.ini" << QByteArray() << 10 << true << cutAt(5);
        QTest::newRow("end of cover cut") << "set/ManryoDay.ini" << QByteArray() << 6 << true << cutAt(2);
        QTest::newRow("fee table emptied") << "Code/SinryoCode3.ini" << QByteArray() << -1 << true << always;
        QTest::newRow("drug table cut") << "Code/YakkaCode.ini" << QByteArray() << 6 << true << cutAt(38);
        QTest::newRow("distance table emptied, no copy on the drive")
            << "Code/LenCode.ini" << QByteArray() << -1 << false
            << "0 バイトです（診療費の表には行があるのに、この表には行がありません）";
        for (const SetteiSample& f : SetteiSample::windowFiles()) {
            const QByteArray sound = TestFixture::cp932Bytes(f.lines);
            // A cut of the line end alone leaves the last line whole: it goes to the drive.
            QTest::addRow("%s cut", qPrintable(f.file)) << f.file << sound << f.cut << true
                                                        << (f.cut > 2 ? cutAt(f.lines.size()) : QString());
            QTest::addRow("%s emptied", qPrintable(f.file))
                << f.file << sound << -1 << true
                << (f.empty == SetteiSample::Empty::Always ? always
                    : f.empty == SetteiSample::Empty::WhenDriveHeld ? driveHeld : QString());
        }
    }
    void damagedRegisterNeverReplacesTheDriveCopy()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, sound);
        QFETCH(int, cut);
        QFETCH(bool, driveCopy);
        QFETCH(QString, reason);
        BackUpInstallation inst("鳥取県,0");
        if (!sound.isEmpty())
            inst.put(file, sound);
        sound = bytesOf(inst.file(file));
        inst.start();
        TestDrive drive;
        BackUpForm form;
        QVERIFY(showWithDriveChosen(form));
        const QString onDrive = drive.file("BackUp/" + QFileInfo(file).fileName());
        if (driveCopy) {
            start(form);
            QCOMPARE(bytesOf(onDrive), sound);
        }
        const QByteArray damaged = cut < 0 ? QByteArray() : sound.left(sound.size() - cut);
        inst.put(file, damaged);
        start(form);
        const QStringList told = lastMessage().split('\n');
        if (reason.isEmpty()) {
            QCOMPARE(bytesOf(onDrive), damaged);
            QCOMPARE(told.at(0), QStringLiteral("カルテのバックアップが正常に終了しました。"));
            return;
        }
        QCOMPARE(bytesOf(onDrive), driveCopy ? sound : damaged);
        QCOMPARE(told.at(0), QStringLiteral("カルテのバックアップが正常に終了しませんでした。"));
        QVERIFY2(told.contains(QStringLiteral("ファイルが壊れています: %1（%2）").arg(file, reason)), qPrintable(lastMessage()));
        if (driveCopy)
            QCOMPARE(told.last(), QStringLiteral("壊れたファイルは、ドライブの %1 にある同じ名前のファイルを、データフォルダの"
                                                 "同じ名前のファイルと置き換えてコピーすると、前の内容に戻ります。そのあと、もう一度"
                                                 "実行してください。").arg(drive.file("BackUp")));
    }

    // 鳥取県 "検案書" without post-mortem data: the window says there is nothing to back up,
    // the drive stays empty and the instructions come back.
    void postMortemBackUpWithoutData()
    {
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        BackUpForm form;
        QVERIFY(showWithDriveChosen(form));
        QVERIFY(WindowMouse::click(form.SentakuOp[1]));
        start(form);
        QCOMPARE(MsgBox::log().size(), 1);
        QVERIFY2(lastMessage().startsWith(QStringLiteral("バックアップする検案書のデータがありません")), qPrintable(lastMessage()));
        QCOMPARE(MsgBox::log().last().title, QStringLiteral("確認"));
        QVERIFY(QDir(drive.path()).isEmpty());
        QVERIFY(form.controls->WakuFrame[1]->isVisible());
    }

    void runChosenByPrefectureAndOption_data()
    {
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("optionShown");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("captions");  // the options' captions, first and second
        QTest::newRow("茨城県") << "茨城県,IBF1A" << true << int(BackUpPlan::Tiryobo) << int(BackUpPlan::Karte)
                                << QStringList{"治療簿", "カルテ"};
        QTest::newRow("鳥取県") << "鳥取県,0" << true << int(BackUpPlan::Karte) << int(BackUpPlan::Kenan)
                                << QStringList{"カルテ", "検案書"};
        QTest::newRow("大分県") << "大分県,OITAA" << false << int(BackUpPlan::Karte) << int(BackUpPlan::Karte)
                                << QStringList{"治療簿", "カルテ"};
    }

    void runChosenByPrefectureAndOption()
    {
        QFETCH(QString, info);
        QFETCH(bool, optionShown);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QStringList, captions);
        BackUpInstallation inst(info);
        inst.start();
        TestDrive drive;
        BackUpForm form;
        QCOMPARE(!form.OptionFrame->isHidden(), optionShown);
        QCOMPARE((QStringList{form.SentakuOp[0]->text(), form.SentakuOp[1]->text()}), captions);
        QCOMPARE(int(form.chosenKind()), first);
        form.SentakuOp[1]->setChecked(true);
        QCOMPARE(int(form.chosenKind()), second);
    }

    // 茨城県 "治療簿" backs up cb into BackUp2; "カルテ" the charts into BackUp.
    void ibarakiBooksGoToBackUp2()
    {
        BackUpInstallation inst("茨城県,IBF1A");
        inst.put("cb/H7_00010001_1234_0.txb", "book");
        inst.start();
        TestDrive drive;
        BackUpForm form;
        QVERIFY(WindowMouse::clickRow(form.controls->DrvList, 0));
        start(form);
        QCOMPARE(lastMessage(), QStringLiteral("治療簿のバックアップが正常に終了しました。"));
        QCOMPARE(bytesOf(drive.file("BackUp2/H7_00010001_1234_0.txb")), QByteArray("book"));
        QVERIFY(!QFileInfo::exists(drive.file("BackUp")));
    }

    void refusals_data()
    {
        QTest::addColumn<int>("situation");
        QTest::addColumn<QString>("message");
        QTest::newRow("no drive") << 0 << "バックアップ機器が接続されていません。\nまたは電源が入っていません。";
        QTest::newRow("nothing chosen") << 1 << "バックアップドライブを指定してください。";
        QTest::newRow("drive taken out") << 2 << "ディスクが挿入されていません。";
    }

    // Nothing is written on a refusal, and no folder appears where a drive was.
    void refusals()
    {
        QFETCH(int, situation);
        QFETCH(QString, message);
        BackUpInstallation inst("鳥取県,0");
        inst.start();
        TestDrive drive;
        if (situation == 0)
            RemovableDrives::setOverride({});
        BackUpForm form;
        QVERIFY(WindowMouse::showWindow(form.controls->DrvList));
        if (situation == 2) {
            QVERIFY(WindowMouse::clickRow(form.controls->DrvList, 0));
            QVERIFY(QDir(drive.path()).removeRecursively());
        }
        start(form);
        QCOMPARE(MsgBox::log().size(), 1);
        QCOMPARE(lastMessage(), message);
        QCOMPARE(QFileInfo::exists(drive.path()), situation != 2);
        if (situation != 2)
            QVERIFY(QDir(drive.path()).isEmpty());
    }
};

NOLVARI_TEST(BackUpFormTest)
#include "BackUpFormTest.moc"
