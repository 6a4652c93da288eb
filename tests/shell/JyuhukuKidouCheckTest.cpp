#include "ChildProcess.h"
#include "MessageLog.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/SingleInstance.h"
#include "core/common/TextFile.h"

#include "ui/common/MsgBox.h"
#include "ui/shell/JyuhukuKidouCheck.h"

#include <QRegularExpression>
#include <QtTest>

#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
// In a child process of its own mounts: the folder made read-only, or a small memory disk
// mounted on it and filled, so that its writes fail as on a write-protected stick or a full disk.
// An empty text when done, else why not.
QString makeUnwritable(const QString& folder, bool full)
{
    const QByteArray at = QFile::encodeName(folder);
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("no mount namespace: %1").arg(qt_error_string(errno));
    if (!full) {
        if (::mount(at.constData(), at.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0
            || ::mount(nullptr, at.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return QStringLiteral("no read-only mount: %1").arg(qt_error_string(errno));
        return QString();
    }
    // The folder's files copied onto a disk of 256 KB, which a filler file then fills.
    const QString copy = folder + QStringLiteral("-copy");
    if (::system(qPrintable(QStringLiteral("cp -a '%1' '%2'").arg(folder, copy))) != 0
        || ::mount("tmpfs", at.constData(), "tmpfs", 0, "size=256k") != 0
        || ::system(qPrintable(QStringLiteral("cp -a '%1/.' '%2/' && dd if=/dev/zero of='%2/filler' bs=4k 2>/dev/null; true").arg(copy, folder))) != 0)
        return QStringLiteral("no full disk: %1").arg(qt_error_string(errno));
    return QString();
}
} // namespace

class JyuhukuKidouCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestFixture::resetGlobals(); }

    // The start-up names the lock file and its holder, and asks before removing a lock it cannot
    // show stale, "No" being the answer of a person who just presses Enter.
    void startNamesTheLockAndItsHolder()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(SingleInstance::defaultLockPath(),
                                                     "4242\nnolvari\nuketuke-pc\n0123\na-boot-of-it\n-1\n2025-06-20T01:15:00Z\n");
        {
            SingleInstance refused(path);
            QVERIFY(!JyuhukuKidouCheck::pass(refused, root.path()));
            QCOMPARE(MsgBox::log().size(), 1);
            const MsgBox::Call asked = MsgBox::log().first();
            QCOMPARE(asked.buttons, MsgBox::YesNoDefaultNo);
            const QString since = QDateTime(QDate(2025, 6, 20), QTime(1, 15), Qt::UTC).toLocalTime().toString("yyyy/MM/dd HH:mm");
            for (const QString& part : {path, QStringLiteral("uketuke-pc"), since, QStringLiteral("4242")})
                QVERIFY2(asked.text.contains(part), qPrintable(asked.text));
        }
        QVERIFY(QFileInfo::exists(path));

        MsgBox::clearLog();
        MsgBox::setResponder([](const MsgBox::Call&) { return MsgBox::Yes; });
        SingleInstance removed(path);
        QVERIFY(JyuhukuKidouCheck::pass(removed, root.path()));
        MsgBox::clearLog();
        SingleInstance second(path);
        QVERIFY(!JyuhukuKidouCheck::pass(second, root.path()));
        QCOMPARE(MsgBox::log().size(), 1);
        const QString text = MsgBox::log().first().text;
        QVERIFY2(text.startsWith("重複起動はできません。\n") && text.contains(path)
                     && text.contains(QStringLiteral("（プロセス %1）").arg(getpid())),
                 qPrintable(text));
    }

    // The message of a lock held by a running program, and of one left by another machine, as the
    // box shows it: the line that names the holder is wider than the box and is wrapped, and the
    // box broke it inside the date it named ("2026/12/" / "15 10:09"). The date stands whole on a
    // line the box holds unwrapped.
    void holderDateWholeInTheBox_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("running here") << true;
        QTest::newRow("left by another machine") << false;
    }
    void holderDateWholeInTheBox()
    {
        QFETCH(bool, running);
        TempDataRoot root;
        const QString path = SingleInstance::defaultLockPath();
        std::optional<SingleInstance> holding;
        if (running) {
            holding.emplace(path);
            QVERIFY(JyuhukuKidouCheck::pass(*holding, root.path()));
        } else {
            TestFixture::writeBytes(path, "4242\nnolvari\nuketuke-pc\n0123\na-boot-of-it\n-1\n2026-12-15T01:09:00Z\n");
        }
        MsgBox::clearLog();
        MsgBox::setResponder([](const MsgBox::Call& call) { return MsgBox::showWindow(call); });
        SingleInstance second(path);
        bool passed = true;
        const ShownMessageBox shown = shownMessageBox([&] { passed = JyuhukuKidouCheck::pass(second, root.path()); });
        const QStringList& lines = shown.lines;
        QVERIFY(!passed);
        QCOMPARE(MsgBox::log().size(), 1);
        const QString date = QRegularExpression(QStringLiteral("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d")).match(MsgBox::log().first().text).captured();
        QVERIFY2(!date.isEmpty(), qPrintable(MsgBox::log().first().text));
        QVERIFY(!lines.isEmpty());
        const auto dateLine = std::find_if(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(date.left(5)); });
        QVERIFY2(dateLine != lines.end() && dateLine->contains(date) && shown.metrics.horizontalAdvance(*dateLine) <= shown.wrapWidth,
                 qPrintable(QStringLiteral("%1 in a label of %2 px: %3").arg(date).arg(shown.wrapWidth).arg(lines.join(" | "))));
    }

    // A data folder on a read-only drive, or on a full disk, opens to be looked at and printed: the
    // start says once and plainly that it cannot be written and why, and goes on. Each save is
    // then refused with its reason and changes nothing; a save that would change nothing is no
    // failure (nothing is written).
    void unwritableFolderOpensForLooking_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only drive") << false << QStringLiteral("読み取り専用のドライブです");
        QTest::newRow("full disk") << true << QStringLiteral("ディスクの空きが足りません");
    }
    void unwritableFolderOpensForLooking()
    {
        QFETCH(bool, full);
        QFETCH(QString, reason);
        if (::geteuid() != 0)
            QSKIP("mounting a read-only or a full drive needs the system's administrator");
        TempDataRoot root;
        const QString farmers = root.write("set/NameCode.ini", {QStringLiteral("東谷,佐藤,00010001")});
        const QString account = ChildProcess::run([&]() -> QString {
            if (const QString why = makeUnwritable(root.path(), full); !why.isEmpty())
                return why;
            QStringList told;
            SingleInstance instance(SingleInstance::defaultLockPath());
            if (!JyuhukuKidouCheck::pass(instance, root.path()))
                told.append(QStringLiteral("start refused"));
            for (const MsgBox::Call& call : MsgBox::log())
                told.append(call.text);
            TextFile reading = TextFile::read(farmers);
            QString error;
            told.append(reading.writeBack(reading.texts(), &error) ? QStringLiteral("unchanged: saved") : error);
            told.append(reading.writeBack(reading.texts() << QStringLiteral("西谷,鈴木,00010002"), &error)
                            ? QStringLiteral("changed: saved")
                            : error);
            told.append(TestFixture::readCp932(farmers).join(QLatin1Char('/')));
            return told.join(QLatin1Char('|'));
        });
        QCOMPARE(account.split(QLatin1Char('|')),
                 (QStringList{QStringLiteral("データフォルダに書き込めません: %1（%2）\nデータを見ることと印刷することはできますが、"
                                             "保存はできません。")
                                  .arg(root.path(), reason),
                              QStringLiteral("unchanged: saved"),
                              QStringLiteral("ファイルを書き込めません: %1（%2）").arg(farmers, reason),
                              QStringLiteral("東谷,佐藤,00010001")}));
    }
};

NOLVARI_TEST(JyuhukuKidouCheckTest)
#include "JyuhukuKidouCheckTest.moc"
