#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "core/common/Cp932.h"
#include "core/common/DataPath.h"
#include "core/common/TextFile.h"
#include "core/common/ValueReader.h"

#include <QDir>
#include <QtTest>

#include <csignal>
#include <iconv.h>
#include <unistd.h>

namespace {
// What glibc's iconv makes of bytes, converted on its own to UTF-8: the text, or the offset at
// which it stopped.
std::optional<QString> iconvDecode(QByteArrayView bytes, qsizetype& failedAt)
{
    const iconv_t handle = iconv_open("UTF-8", "CP932");
    QByteArray out(bytes.size() * 4 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    char* to = out.data();
    size_t inLeft = size_t(bytes.size());
    size_t outLeft = size_t(out.size());
    const bool ok = iconv(handle, &in, &inLeft, &to, &outLeft) != size_t(-1) && inLeft == 0;
    iconv_close(handle);
    if (!ok) {
        failedAt = in - bytes.data();
        return std::nullopt;
    }
    return QString::fromUtf8(out.constData(), to - out.constData());
}
} // namespace

class TextFileTest : public QObject
{
    Q_OBJECT

    // Writes lines to path in a child process: under a file-size limit of 50 bytes (a full disk),
    // or as the user "nobody" when the tests run as root. Whether the write succeeded and its
    // error text.
    static std::pair<bool, QString> writeInChild(const QString& path, const QStringList& lines, bool fullDisk)
    {
        const QString written = QStringLiteral("written");
        const auto write = [&] {
            QString error;
            return TextFile::write(path, lines, &error) ? written : error;
        };
        QString account;
        if (fullDisk) {
            const FileSizeLimit limit(50);
            account = write();
        } else {
            account = ChildProcess::run([&] {
                if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                    return QStringLiteral("the child kept root's rights");
                return write();
            });
        }
        return {account == written, account};
    }

private slots:
    void cp932RoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("reencoded");
        QTest::newRow("wave dash") << QByteArray("\x81\x60") << QStringLiteral("～") << QByteArray("\x81\x60");
        QTest::newRow("horizontal bar") << QByteArray("\x81\x5c") << QStringLiteral("―") << QByteArray("\x81\x5c");
        QTest::newRow("circled one") << QByteArray("\x87\x40") << QStringLiteral("①") << QByteArray("\x87\x40");
        QTest::newRow("kabushiki") << QByteArray("\x87\x8a") << QStringLiteral("㈱") << QByteArray("\x87\x8a");
        QTest::newRow("half-width a") << QByteArray("\xb1") << QStringLiteral("ｱ") << QByteArray("\xb1");
        QTest::newRow("right quote") << QByteArray("\x81\x66") << QStringLiteral("’") << QByteArray("\x81\x66");
        QTest::newRow("backslash") << QByteArray("\\") << QStringLiteral("\\") << QByteArray("\\");
        QTest::newRow("NEC duplicate") << QByteArray("\xed\x40") << QStringLiteral("纊") << QByteArray("\xfa\x5c");
    }
    void cp932RoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QByteArray, reencoded);
        QCOMPARE(Cp932::decode(bytes).value_or(QString()), text);
        QCOMPARE(Cp932::encode(text).value_or(QByteArray()), reencoded);
    }

    void jisWaveDashEncodesLikeWindows()
    {
        QCOMPARE(Cp932::encode(QStringLiteral("〜")).value_or(QByteArray()), QByteArray("\x81\x60"));
    }

    void brokenBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("offset");
        QTest::newRow("80") << QByteArray("ab\x80") << qsizetype(2);
        QTest::newRow("A0") << QByteArray("\xa0") << qsizetype(0);
        QTest::newRow("FD") << QByteArray("x\xfd") << qsizetype(1);
        QTest::newRow("FF") << QByteArray("\x82\xa0\xff") << qsizetype(2);
        QTest::newRow("cut lead byte") << QByteArray("a\x82") << qsizetype(1);
    }
    void brokenBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, offset);
        qsizetype at = -1;
        QVERIFY(!Cp932::decode(bytes, &at));
        QCOMPARE(at, offset);
    }

    // Every byte and every pair of bytes, alone and between ASCII letters, decodes to what iconv
    // makes of it, and fails where iconv fails, at the same offset.
    void decodesEverySequenceAsIconvDoes()
    {
        int mismatches = 0;
        for (int first = 0; first < 256; ++first) {
            for (int second = -1; second < 256; ++second) {
                QByteArray bytes(1, char(first));
                if (second >= 0)
                    bytes.append(char(second));
                for (const QByteArray& input : {bytes, "a" + bytes + "b"}) {
                    qsizetype expectedAt = -1;
                    qsizetype at = -1;
                    const std::optional<QString> expected = iconvDecode(input, expectedAt);
                    const std::optional<QString> text = Cp932::decode(input, &at);
                    if (text != expected || (!text && at != expectedAt))
                        ++mismatches;
                }
            }
        }
        QCOMPARE(mismatches, 0);
    }

    void unencodableCharacterIsAnError()
    {
        qsizetype at = -1;
        QVERIFY(!Cp932::encode(QStringLiteral("ab😀"), &at));
        QCOMPARE(at, qsizetype(2));
    }

    // The character a line cannot hold is named whole, never as half a surrogate pair, with
    // the file and the line where a file is written.
    void unencodableCharacterIsNamedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("character");
        QTest::newRow("outside the BMP") << QStringLiteral("𠮷田 花子") << QStringLiteral("𠮷");
        QTest::newRow("emoji after kanji") << QStringLiteral("牛舎😀") << QStringLiteral("😀");
        QTest::newRow("in the BMP") << QStringLiteral("5€") << QStringLiteral("€");
        QTest::newRow("every one held") << QStringLiteral("髙﨑 ① ㈱ 〜") << QString();
    }
    void unencodableCharacterIsNamedWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, character);
        QCOMPARE(Cp932::unencodable(text), character);
        TempDataRoot root;
        QString error;
        QCOMPARE(TextFile::write(root.file("a.txt"), QStringList{"first", text}, &error), character.isEmpty());
        if (!character.isEmpty())
            QCOMPARE(error, QStringLiteral("書き込めない文字があります: %1（2 行目の「%2」）").arg(root.file("a.txt"), character));
    }

    void byteLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("digits") << QStringLiteral("12") << 2;
        QTest::newRow("kanji") << QStringLiteral("牛舎") << 4;
        QTest::newRow("mixed") << QStringLiteral("ab牛舎") << 6;
        QTest::newRow("half-width kana") << QStringLiteral("ｱｲ") << 2;
        QTest::newRow("best-fit wave dash") << QStringLiteral("〜") << 2;
        QTest::newRow("best-fit minus") << QStringLiteral("−") << 2;
        QTest::newRow("best-fit cent, pound, not") << QStringLiteral("¢£¬") << 6;
        QTest::newRow("not in code page") << QStringLiteral("€") << 1;
    }
    void byteLength()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QCOMPARE(Cp932::byteLength(text), length);
    }

    void readsEveryLineEnd()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("a.txt"), "one\r\ntwo\nthree\rfour");
        const TextFile file = TextFile::read(path);
        QVERIFY(file.ok());
        QCOMPARE(file.texts(), (QStringList{"one", "two", "three", "four"}));
        const TextFile empty = TextFile::read(TestFixture::writeBytes(root.file("b.txt"), ""));
        QVERIFY(empty.ok());
        QVERIFY(empty.lines.isEmpty());
        const TextFile blank = TextFile::read(TestFixture::writeBytes(root.file("c.txt"), "\r\n\r\nx\r\n"));
        QCOMPARE(blank.texts(), (QStringList{"", "", "x"}));
    }

    // The message counts the line and the byte in it from 1, as a person counts them.
    void decodeErrorNamesFileLineAndByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("place");
        QTest::newRow("first byte of the file") << QByteArray("\x80ok\r\n") << 0 << 0 << "1 行目、1 バイト目";
        QTest::newRow("third byte of the second line") << QByteArray("ok\r\nab\x80\r\n") << 6 << 1 << "2 行目、3 バイト目";
    }

    void decodeErrorNamesFileLineAndByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, offset);
        QFETCH(int, line);
        QFETCH(QString, place);
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("bad.ini"), bytes);
        const TextFile file = TextFile::read(path);
        QCOMPARE(file.status, TextFile::Status::DecodeError);
        QCOMPARE(file.errorOffset, qsizetype(offset));
        QCOMPARE(file.errorLine, line);
        // The file is named within the data folder, as a chart is.
        QCOMPARE(file.errorText, QStringLiteral("ファイルの文字を読み取れません: bad.ini（%1）").arg(place));
        QVERIFY(file.lines.isEmpty());
        QCOMPARE(TextFile::read(root.file("none.ini")).status, TextFile::Status::Missing);
    }

    void unchangedLinesKeepTheirBytes()
    {
        TempDataRoot root;
        const QByteArray original("\xed\x40'a\r\n\x87\x90\r\nplain\r\n");
        const QString path = TestFixture::writeBytes(root.file("dup.txt"), original);
        TextFile file = TextFile::read(path);
        QVERIFY(file.ok());
        QVERIFY(TextFile::write(path, file.lines));
        QCOMPARE(TestFixture::readBytes(path), original);
        file.lines[2].text = QStringLiteral("changed");
        QVERIFY(TextFile::write(path, file.lines));
        QCOMPARE(TestFixture::readBytes(path), QByteArray("\xed\x40'a\r\n\x87\x90\r\nchanged\r\n"));
    }

    // A rewrite keeps every line's end as read: LF, CR, mixed, a last line without one. A changed
    // line keeps its place's end, a new line takes the first line's end, and a last line without
    // an end gets one when a line is written after it.
    void lineEndsKept_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("changed");   // line 1 changed to "X"
        QTest::addColumn<QByteArray>("appended");  // "Y" written after the last line
        QTest::newRow("LF") << QByteArray("a\nb\nc\n") << QByteArray("a\nX\nc\n") << QByteArray("a\nb\nc\nY\n");
        QTest::newRow("CR") << QByteArray("a\rb\rc\r") << QByteArray("a\rX\rc\r") << QByteArray("a\rb\rc\rY\r");
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\r") << QByteArray("a\r\nX\nc\r")
                               << QByteArray("a\r\nb\nc\rY\r\n");
        QTest::newRow("no last line end") << QByteArray("a\r\nb\r\nc") << QByteArray("a\r\nX\r\nc")
                                          << QByteArray("a\r\nb\r\nc\r\nY\r\n");
        QTest::newRow("LF, no last line end") << QByteArray("a\nb") << QByteArray("a\nX")
                                              << QByteArray("a\nb\nY\n");
    }
    void lineEndsKept()
    {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, changed);
        QFETCH(QByteArray, appended);
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("ends.txt"), original);
        TextFile file = TextFile::read(path);
        QVERIFY(TextFile::write(path, file.lines));
        QCOMPARE(TestFixture::readBytes(path), original);
        QStringList texts = file.texts();
        texts[1] = QStringLiteral("X");
        QVERIFY(TextFile::write(path, texts));
        QCOMPARE(TestFixture::readBytes(path), changed);
        TestFixture::writeBytes(path, original);
        file.lines.append(TextLine(QStringLiteral("Y")));
        QVERIFY(TextFile::write(path, file.lines));
        QCOMPARE(TestFixture::readBytes(path), appended);
    }

    // A setting written back over a window's reading never replaces a file that does not decode:
    // it is refused with the file's own error; a missing file is made and a readable one
    // rewritten.
    void rewriteKeepsAFileItCannotRead()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeBytes(root.file("set/a.ini"), "1\r\nab\x80\r\n");
        QString error;
        TextFile bad = TextFile::read(path);
        QVERIFY(!bad.writeBack(QStringList{QStringLiteral("2")}, &error));
        QCOMPARE(error, TextFile::read(path).errorText);
        QCOMPARE(TestFixture::readBytes(path), QByteArray("1\r\nab\x80\r\n"));
        TextFile fresh = TextFile::read(root.file("set/b.ini"));
        QVERIFY(fresh.writeBack(QStringList{QStringLiteral("2")}, &error));
        QVERIFY(fresh.writeBack(QStringList{QStringLiteral("3")}, &error));
        QCOMPARE(TestFixture::readBytes(fresh.path), QByteArray("3\r\n"));
    }

    void failedWriteLeavesOldFile()
    {
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("keep.ini"), {QStringLiteral("古い行")});
        const QByteArray before = TestFixture::readBytes(path);
        QString error;
        TextFile::failNextWriteAfterBytes(3);
        QVERIFY(!TextFile::write(path, QStringList{QStringLiteral("新しい行"), QStringLiteral("二行目")}, &error));
        QVERIFY(error.contains(path));
        QCOMPARE(TestFixture::readBytes(path), before);
        QVERIFY(!TextFile::write(path, QStringList{QStringLiteral("絵文字😀")}, &error));
        QVERIFY(error.contains(path));
        QCOMPARE(TestFixture::readBytes(path), before);
        QVERIFY(!TextFile::write(root.path() + "/no/such/folder/x.ini", QStringList{"a"}, &error));
        QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList{"keep.ini"});
    }

    // A small file on a full disk: the write (limited by a file-size limit in a child process)
    // fails, is reported in Japanese with the file's name, and the old file stays whole. The same
    // for a folder that cannot be written (the child drops root's rights first).
    void failedWriteInChildKeepsOldFile_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << true << QStringLiteral("ファイルが大きすぎます");
        QTest::newRow("read-only folder") << false << QStringLiteral("フォルダに書き込む権限がありません");
    }
    void failedWriteInChildKeepsOldFile()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        TempDataRoot root;
        const QString path = TestFixture::writeCp932(root.file("set/NameCode.ini"), {QStringLiteral("東谷,佐藤,00010001")});
        const QByteArray before = TestFixture::readBytes(path);
        const QString folder = QFileInfo(path).absolutePath();
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
        if (!fullDisk)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        const QStringList lines(20, QStringLiteral("東谷,佐藤,00010001,東谷1-2,さ,12,本所,3,1-2,,"));
        const auto [written, message] = writeInChild(path, lines, fullDisk);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(TestFixture::readBytes(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"NameCode.ini"});
        QVERIFY2(message.startsWith(QStringLiteral("ファイルを書き込めません: ") + path), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("（%1）").arg(reason)), qPrintable(message));
    }

    void writesCrLfAfterEveryLine()
    {
        TempDataRoot root;
        const QString path = root.file("w.ini");
        QVERIFY(TextFile::write(path, QStringList{QStringLiteral("鳥取県"), QString()}));
        QCOMPARE(TestFixture::readBytes(path), QByteArray("\x92\xb9\x8e\xe6\x8c\xa7\r\n\r\n"));
        QVERIFY(TextFile::write(path, QStringList{}));
        QCOMPARE(TestFixture::readBytes(path), QByteArray());
    }

    // What a killed save can leave beside a file: the names a save gives its temporary file
    // and a stale lock it takes aside, hidden and marked as the program's. Files a person named,
    // like those other programs leave, are not taken.
    void leftoverNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::newRow("book") << ".H7_00010001_1234_0.txb.nolvari-save-QbW3Yz" << "H7_00010001_1234_0.txb";
        QTest::newRow("log") << ".5･3.ini.nolvari-save-AbCdEf" << "5･3.ini";
        QTest::newRow("lock aside") << ".NameCode.ini.nolvari-lock-x1Y2z3" << "NameCode.ini";
        QTest::newRow("file") << "H7_00010001_1234_0.txb" << "";
        QTest::newRow("lock") << ".NameCode.ini.nolvari-lock" << "";
        QTest::newRow("earlier temporary") << "H7_00010001_1234_0.txb.QbWxYz" << "";
        QTest::newRow("backup") << "NameCode.ini.backup" << "";
        QTest::newRow("before") << "H7_00010001_1234_0.sxd.before" << "";
        QTest::newRow("Backup") << "NameCode.ini.Backup" << "";
        QTest::newRow("old123") << "NameCode.ini.old123" << "";
        QTest::newRow("not hidden") << "NameCode.ini.nolvari-save-AbCdEf" << "";
        QTest::newRow("five letters") << ".a.txb.nolvari-save-AbCdE" << "";
        QTest::newRow("seven letters") << ".a.txb.nolvari-save-AbCdEfG" << "";
        QTest::newRow("another mark") << ".a.txb.nolvari-copy-AbCdEf" << "";
    }
    void leftoverNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QString found;
        QCOMPARE(TextFile::isLeftoverName(name, &found), !target.isEmpty());
        QCOMPARE(found, target);
    }

    // A save killed while it writes leaves its temporary file beside the target, under the
    // program's name for it, and its lock: the next save into the folder removes what the killed
    // one left and takes the stale lock over, and the clean-up removes every such file, never a
    // person's copy beside them. The child is killed from inside the write, at the file-size
    // limit it runs into.
    void killedSaveLeavesALeftover()
    {
        TempDataRoot root;
        const QString target = root.file(QStringLiteral("kill/NameCode.ini"));
        const QString folder = QFileInfo(target).path();
        const QStringList copies{"NameCode.ini.backup", "NameCode.ini.before", "NameCode.ini.Backup",
                                 "NameCode.ini.old123", "NameCode.ini.AbCdEf"};
        for (const QString& name : copies)
            TestFixture::writeBytes(folder + QLatin1Char('/') + name, name.toUtf8());
        const QStringList lines(200, QStringLiteral("地区1,名前"));
        constexpr int saves = 5;
        for (int i = 0; i < saves; ++i) {
            const QString account = ChildProcess::run([&] {
                std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
                const FileSizeLimit limit(1024);
                TextFile::write(target, lines);
                return QStringLiteral("the save returned");
            });
            QCOMPARE(account, QStringLiteral("the child was ended by signal %1").arg(SIGKILL));
        }
        QStringList left;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            QString found;
            if (TextFile::isLeftoverName(name, &found) && found == QStringLiteral("NameCode.ini"))
                left.append(name);
        }
        // Each save cleared what the killed one before it left: the last one's is there.
        QCOMPARE(left.size(), 1);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/.NameCode.ini.nolvari-lock")));

        QVERIFY(TextFile::write(target, QStringList{QStringLiteral("地区1,名前")}));
        TextFile::removeLeftoversOf(target);
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QStringList expected = QStringList(copies) << "NameCode.ini";
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
        for (const QString& name : copies)
            QCOMPARE(TestFixture::readBytes(folder + QLatin1Char('/') + name), name.toUtf8());
    }

    // Every reader tells a missing file alike: nothing at the path, a path through a file, a link
    // to nothing. An empty file is a file. A folder where the file should be is no missing file:
    // it is named, as a file that cannot be read is, so that a register replaced by a folder does
    // not read as an empty register without a word.
    void missingIsOneThing_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("status");
        const int missing = int(TextFile::Status::Missing);
        QTest::newRow("nothing") << "none.ini" << missing;
        QTest::newRow("through a file") << "empty.ini/a.ini" << missing;
        QTest::newRow("link to nothing") << "link.ini" << missing;
        QTest::newRow("empty file") << "empty.ini" << int(TextFile::Status::Ok);
        QTest::newRow("folder") << "folder" << int(TextFile::Status::ReadError);
    }
    void missingIsOneThing()
    {
        QFETCH(QString, relative);
        QFETCH(int, status);
        TempDataRoot root;
        TestFixture::writeBytes(root.file(QStringLiteral("empty.ini")), QByteArray());
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("folder")));
        QVERIFY(QFile::link(root.file(QStringLiteral("none.ini")), root.file(QStringLiteral("link.ini"))));
        const QString path = root.path() + QLatin1Char('/') + relative;

        QByteArray bytes;
        QString bytesError;
        QCOMPARE(int(TextFile::readBytes(path, bytes, &bytesError)), status);
        const TextFile file = TextFile::read(path);
        QCOMPARE(int(file.status), status);
        QCOMPARE(file.errorText, bytesError);
        QVERIFY(file.lines.isEmpty());
        QStringList problems;
        QVERIFY(TextFile::readLines(path, problems).isEmpty());
        if (status == int(TextFile::Status::ReadError))
            QCOMPARE(problems, QStringList{QStringLiteral("ファイルを読めません: %1（フォルダです）").arg(path)});
        else
            QVERIFY(problems.isEmpty());
    }

    void valueReading_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("one line") << QStringList{"鳥取県,0"} << QStringList{"鳥取県", "0"};
        QTest::newRow("two lines") << QStringList{"鳥取県", "0"} << QStringList{"鳥取県", "0"};
        QTest::newRow("quoted with blank") << QStringList{"\"茨城県 \",\"12\""} << QStringList{"茨城県 ", "12"};
        QTest::newRow("blanks around") << QStringList{"  a  , b"} << QStringList{"a", "b"};
        QTest::newRow("quoted comma") << QStringList{"\"1-2, 本町\""} << QStringList{"1-2, 本町"};
        QTest::newRow("trailing comma") << QStringList{"山田,123,"} << QStringList{"山田", "123", ""};
        QTest::newRow("empty line") << QStringList{""} << QStringList{""};
    }
    void valueReading()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, values);
        QCOMPARE(ValueReader::values(lines), values);
    }

    void quotedValuesReadBack()
    {
        for (const QString& v : {QStringLiteral("東町1-2,3"), QStringLiteral("plain"), QStringLiteral(" x")})
            QCOMPARE(ValueReader::lineValues(ValueReader::quoteIfNeeded(v)).value(0), v);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "1.5" << 1.5;
        QTest::newRow("letters after") << "1.5mm" << 1.5;
        QTest::newRow("negative") << "-2" << -2.0;
        QTest::newRow("none") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("leading dot") << ".5" << 0.5;
        QTest::newRow("exponent") << "1.5e3" << 1500.0;
        QTest::newRow("past the limit") << "1e30" << 0.0;
        QTest::newRow("negative past the limit") << "-1e15" << 0.0;
        QTest::newRow("too many digits") << QString(400, '9') << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ValueReader::leadingNumber(text), value);
    }
};

NOLVARI_TEST(TextFileTest)
#include "TextFileTest.moc"
