#include "ChildProcess.h"
#include "EntryTime.h"
#include "FileSizeLimit.h"
#include "PaperLayouts.h"
#include "PdfWords.h"
#include "PrintServerFixture.h"
#include "TestFixture.h"
#include "TestRegistry.h"

#include "ui/common/MsgBox.h"
#include "ui/common/PrintDeviceSource.h"
#include "ui/common/PrintQueue.h"
#include "ui/common/QtPrintDevice.h"
#include "ui/print/common/PrintEndProc.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString ZeroMarginPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString MarginDriver = QStringLiteral("drv:///sample.drv/generic.ppd");

PaperLayout printServerLayout(const QString& name)
{
    for (const PaperLayout& layout : PaperLayouts::every())
        if (layout.name == name)
            return layout;
    qFatal("no layout %s", qPrintable(name));
}

// The PDF files of the data root's print folder.
QStringList printFiles(const QString& root)
{
    QStringList files;
    for (const QString& name : QDir(root + QStringLiteral("/print")).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        files.append(root + QStringLiteral("/print/") + name);
    return files;
}

// A word's box on the printed sheet in the frame of the fallback's page: a landscape page lies
// turned a quarter to the left on the upright sheet, its top along the sheet's left edge.
QRectF printServerPageBox(const QRectF& sheetBox, const QSizeF& page)
{
    if (page.width() <= page.height())
        return sheetBox;
    return QRectF(QPointF(page.width() - sheetBox.bottom(), sheetBox.left()),
                  QPointF(page.width() - sheetBox.top(), sheetBox.right()));
}

// The sheets are the paper of the layout, upright, one for each page of the fallback; the words
// of the fallback are printed in the same place, within a millimetre (their tops not compared:
// the printer's fonts give their lines other heights). The PostScript the printer receives turns
// some glyphs (the emboldened ones) into unreadable pictures; at least four words in five must
// come back readable and in place. The faults found.
QStringList misplacedWords(const QString& fallbackPdf, const QString& printedPdf)
{
    QList<QSizeF> pages;
    QList<QSizeF> sheets;
    const QList<PdfWords::Word> expected = PdfWords::boxesMm(fallbackPdf, &pages);
    const QList<PdfWords::Word> printed = PdfWords::boxesMm(printedPdf, &sheets);
    QStringList faults;
    if (pages.size() != sheets.size())
        faults.append(QStringLiteral("%1 sheets printed for %2 pages").arg(sheets.size()).arg(pages.size()));
    for (int i = 0; i < std::min(pages.size(), sheets.size()); ++i) {
        const QSizeF upright(std::min(pages[i].width(), pages[i].height()), std::max(pages[i].width(), pages[i].height()));
        if (std::abs(sheets[i].width() - upright.width()) > 1.5 || std::abs(sheets[i].height() - upright.height()) > 1.5)
            faults.append(QStringLiteral("sheet %1 is %2 x %3 mm, the paper %4 x %5 mm")
                              .arg(i + 1).arg(sheets[i].width()).arg(sheets[i].height())
                              .arg(upright.width()).arg(upright.height()));
    }
    int inPlace = 0;
    for (const PdfWords::Word& word : expected) {
        const QSizeF page = pages.value(word.page);
        inPlace += std::any_of(printed.begin(), printed.end(), [&](const PdfWords::Word& p) {
            const QRectF box = printServerPageBox(p.box, page);
            return p.page == word.page && p.text == word.text && std::abs(box.left() - word.box.left()) < 1
                   && std::abs(box.right() - word.box.right()) < 1 && std::abs(box.bottom() - word.box.bottom()) < 1;
        });
    }
    if (expected.isEmpty() || inPlace * 5 < expected.size() * 4)
        faults.append(QStringLiteral("%1 of %2 words printed in place").arg(inPlace).arg(expected.size()));
    return faults;
}

// A page of a PDF file as a grey picture at 50 dots per inch (pdftoppm).
QImage printServerPicture(const QString& pdf, int page, const QString& folder)
{
    const QString base = folder + QStringLiteral("/picture");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                                         QString::number(page + 1), QStringLiteral("-l"), QString::number(page + 1),
                                         pdf, base});
    p.waitForFinished(EntryTime::remaining());
    QImage picture(base + QStringLiteral(".png"));
    QFile::remove(base + QStringLiteral(".png"));
    return picture.convertToFormat(QImage::Format_Grayscale8);
}

// The share of a's ink (dark pixels) that has nothing of b (not even a grey pixel) within a pixel,
// half a millimetre: glyphs that the printer's fonts draw a little lighter or bolder still meet.
double strayInk(const QImage& a, const QImage& b)
{
    const auto shade = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() ? int(image.constScanLine(y)[x]) : 255;
    };
    qint64 inked = 0;
    qint64 stray = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (shade(a, x, y) >= 128)
                continue;
            ++inked;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = shade(b, x + dx, y + dy) < 224;
            stray += !near;
        }
    }
    return inked == 0 ? 1.0 : double(stray) / double(inked);
}

// Every sheet, turned back as the page lies on it, shows the ink of the fallback's page and no
// other: nothing cut off, moved or added. The faults found.
QStringList strayPictures(const QString& fallbackPdf, const QString& printedPdf, const QString& folder)
{
    QList<QSizeF> pages;
    PdfWords::boxesMm(fallbackPdf, &pages);
    QStringList faults;
    for (int i = 0; i < pages.size(); ++i) {
        const QImage page = printServerPicture(fallbackPdf, i, folder);
        QImage sheet = printServerPicture(printedPdf, i, folder);
        if (pages[i].width() > pages[i].height())
            sheet = sheet.transformed(QTransform().rotate(90));
        const double missing = strayInk(page, sheet);
        const double added = strayInk(sheet, page);
        if (missing > 0.005 || added > 0.005)
            faults.append(QStringLiteral("page %1: %2 % of the ink not printed, %3 % printed elsewhere")
                              .arg(i + 1).arg(missing * 100, 0, 'f', 1).arg(added * 100, 0, 'f', 1));
    }
    return faults;
}

// A print server that takes connections and never answers: a socket listening at path. Asked
// between the window's events, it lets the waiting connections in, reads what they asked and
// tells whether one is still open: a program waits on its answer.
class SilentPrintServer
{
public:
    explicit SilentPrintServer(const QString& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        listening = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                    && ::listen(fd, 16) == 0;
    }
    ~SilentPrintServer()
    {
        for (const int client : std::as_const(clients))
            ::close(client);
        if (fd >= 0)
            ::close(fd);
    }
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;
    bool listening = false;

    bool waitedOn()
    {
        for (int client; (client = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
            clients.append(client);
        for (qsizetype i = clients.size() - 1; i >= 0; --i) {
            char asked[4096];
            ssize_t n = 0;
            while ((n = ::recv(clients[i], asked, sizeof asked, 0)) > 0) {
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            ::close(clients[i]);
            clients.removeAt(i);
        }
        return !clients.isEmpty();
    }

private:
    int fd = -1;
    QList<int> clients;
};

} // namespace

// Printing to a real print server (cupsd of the test's own, with a queue on a zero-margin PDF
// printer driver, one on the generic PostScript driver whose printer has hardware margins and no
// custom paper sizes, and one that refuses jobs): the printed sheets hold the layout, upright or
// turned, whole and where the PDF fallback puts it; a print the printer did not take is never
// reported as printed and its pages stay in the PDF file; a print server that does not answer
// does not hold the window.
class PrintServerTest : public QObject
{
    Q_OBJECT

    PrintServerFixture server;

    void useDefault(const QString& queue)
    {
        bool ok = false;
        const QString output = server.client(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}, &ok);
        QVERIFY2(ok, qPrintable(output));
    }

private slots:
    // The test fails, never skips, when the print server cannot be started.
    void initTestCase()
    {
        const QString error = server.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QString added = server.addQueue(QStringLiteral("zero"), ZeroMarginPpd);
        QVERIFY2(added.isEmpty(), qPrintable(added));
        added = server.addQueue(QStringLiteral("margin"), QString(), MarginDriver);
        QVERIFY2(added.isEmpty(), qPrintable(added));
        added = server.addQueue(QStringLiteral("closed"), ZeroMarginPpd);
        QVERIFY2(added.isEmpty(), qPrintable(added));
        bool ok = false;
        const QString output = server.client(QStringLiteral("cupsreject"), {QStringLiteral("closed")}, &ok);
        QVERIFY2(ok, qPrintable(output));
    }
    void cleanupTestCase() { server.stop(); }
    void init() { TestFixture::resetGlobals(); }
    void cleanup()
    {
        PrintDeviceSource::setFactory({});
        PrintQueue::setServer(server.socket());
    }

    void layoutOnThePrinter_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("layout");
        for (const QString queue : {"zero", "margin"}) {
            QTest::addRow("%s, certificate upright", qPrintable(queue)) << queue << "鳥取県 新用紙 第2病名の日付";
            QTest::addRow("%s, workbench list landscape", qPrintable(queue)) << queue << "抽出一覧";
        }
    }
    void layoutOnThePrinter()
    {
        QFETCH(QString, queue);
        QFETCH(QString, layout);
        const PaperLayout paper = printServerLayout(layout);
        TempDataRoot root;
        root.useSample();
        paper.prepare(root.path(), PaperLayout::Level::Sample);

        // Without a print server the pages go to the print folder, and the message names the file.
        PrintQueue::setServer(root.path() + QStringLiteral("/no-server.sock"));
        QString error = paper.print(root.path(), PaperLayout::Level::Sample);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList fallback = printFiles(root.path());
        QCOMPARE(fallback.size(), 1);
        QVERIFY(MsgBox::log().last().text.endsWith(QStringLiteral("\n") + fallback.first()));

        PrintQueue::setServer(server.socket());
        useDefault(queue);
        const int jobs = server.jobCount(queue);
        MsgBox::clearLog();
        error = paper.print(root.path(), PaperLayout::Level::Sample);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString done = MsgBox::log().last().text;
        QVERIFY2(done == QStringLiteral("終了しました。") || done == QStringLiteral("印刷終了"), qPrintable(done));
        QCOMPARE(printFiles(root.path()), fallback);   // the printer's copy does not stay
        QCOMPARE(server.jobCount(queue), jobs + 1);
        const QString printed = server.printedPdf(queue, &error);
        QVERIFY2(!printed.isEmpty(), qPrintable(error));
        const QStringList faults = misplacedWords(fallback.first(), printed)
                                   + strayPictures(fallback.first(), printed, root.path());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A queue that does not accept jobs: the 茨城県 certificate is not reported printed, its pages
    // stay in the PDF file the message names, and the log of printed certificates stays empty.
    // Once the queue accepts jobs again, the certificate prints and is logged.
    void refusedCertificateIsKept()
    {
        const PaperLayout paper = printServerLayout(QStringLiteral("茨城県 new form SiteIbarakiFarm0"));
        TempDataRoot root;
        root.useSample();
        paper.prepare(root.path(), PaperLayout::Level::Sample);
        useDefault(QStringLiteral("closed"));
        const auto reopen = qScopeGuard([this] { server.client(QStringLiteral("cupsreject"), {QStringLiteral("closed")}); });
        const QString refused = paper.print(root.path(), PaperLayout::Level::Sample);
        const QStringList kept = printFiles(root.path());
        QCOMPARE(kept.size(), 1);
        const QString told = MsgBox::log().last().text;
        QCOMPARE(told, QStringLiteral("プリンタ「closed」が印刷を受け付けていないため、印刷しませんでした。\n"
                                      "印刷内容をファイルに保存しました。\n") + kept.first());
        QVERIFY(!refused.contains(QStringLiteral("印刷終了")));
        QVERIFY(!PdfWords::boxesMm(kept.first()).isEmpty());
        QCOMPARE(server.jobCount(QStringLiteral("closed")), 0);
        QCOMPARE(QDir(root.file(QStringLiteral("tcb"))).entryList(QDir::Files), QStringList());

        server.client(QStringLiteral("cupsaccept"), {QStringLiteral("closed")});
        MsgBox::clearLog();
        const QString printed = paper.print(root.path(), PaperLayout::Level::Sample);
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
        QCOMPARE(MsgBox::log().last().text, QStringLiteral("印刷終了"));
        QCOMPARE(server.jobCount(QStringLiteral("closed")), 1);
        QCOMPARE(QDir(root.file(QStringLiteral("tcb"))).entryList(QDir::Files).size(), 1);
        QCOMPARE(printFiles(root.path()), kept);
    }

    // A paper the printer does not offer (B4 on the generic PostScript printer) is said, and the
    // pages stay in the PDF file; the zero-margin printer offers it and prints.
    void paperThePrinterLacks_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("told");
        QTest::newRow("generic PostScript") << "margin" << "プリンタ「margin」にはB4の用紙がないため、印刷しませんでした。";
        QTest::newRow("zero margins") << "zero" << "";
    }
    void paperThePrinterLacks()
    {
        QFETCH(QString, queue);
        QFETCH(QString, told);
        TempDataRoot root;
        useDefault(queue);
        const int jobs = server.jobCount(queue);
        auto device = QtPrintDevice::forSystem(QStringLiteral("診断書"));
        device->setPaper(PrintDevice::Paper::JisB4, PrintDevice::Orientation::Landscape);
        device->setCurrentX(PrintDevice::mmToTwips(100));
        device->setCurrentY(PrintDevice::mmToTwips(100));
        device->printText(QStringLiteral("家畜共済病傷事故診断書"));
        QString error;
        const bool ended = device->endDoc(&error);
        const QStringList kept = printFiles(root.path());
        if (told.isEmpty()) {
            QVERIFY2(ended, qPrintable(error));
            QCOMPARE(kept, QStringList());
            QCOMPARE(server.jobCount(queue), jobs + 1);
            QString failure;
            QVERIFY2(!server.printedPdf(queue, &failure).isEmpty(), qPrintable(failure));
            return;
        }
        QVERIFY(!ended);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(error, told + QStringLiteral("\n印刷内容をファイルに保存しました。\n") + kept.first());
        QCOMPARE(server.jobCount(queue), jobs);
    }

    // Values that reach into the printer's unprintable band are named before the pages go to the
    // printer: printed as they are when the user goes on, kept in the PDF file when not. Values
    // clear of the band, and every value on the zero-margin printer, are printed without a word.
    void valuesInTheBand_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<QStringList>("named");
        const QStringList edges{"左上の値", "右下の値"};
        QTest::newRow("margins, go on") << "margin" << false << true << edges;
        QTest::newRow("margins, keep the file") << "margin" << false << false << edges;
        QTest::newRow("margins, landscape") << "margin" << true << false << edges;
        QTest::newRow("zero margins") << "zero" << false << true << QStringList();
    }
    void valuesInTheBand()
    {
        QFETCH(QString, queue);
        QFETCH(bool, landscape);
        QFETCH(bool, goOn);
        QFETCH(QStringList, named);
        TempDataRoot root;
        useDefault(queue);
        const int jobs = server.jobCount(queue);
        MsgBox::setResponder([goOn](const MsgBox::Call& call) {
            return call.buttons == MsgBox::YesNo && !goOn ? MsgBox::No : MsgBox::defaultAnswer(call.buttons);
        });
        const auto orientation = landscape ? PrintDevice::Orientation::Landscape : PrintDevice::Orientation::Portrait;
        const double width = PrintDevice::paperWidthMm(PrintDevice::Paper::A4, orientation);
        const double height = PrintDevice::paperHeightMm(PrintDevice::Paper::A4, orientation);
        auto device = QtPrintDevice::forSystem(QStringLiteral("抽出一覧"));
        device->setPaper(PrintDevice::Paper::A4, orientation);
        device->setFontSize(10);
        const auto textAt = [&](const QString& text, double xMm, double yMm) {
            device->setCurrentX(PrintDevice::mmToTwips(xMm));
            device->setCurrentY(PrintDevice::mmToTwips(yMm));
            device->printText(text);
        };
        // The generic printer's band is 4.2 mm on every edge.
        textAt(QStringLiteral("左上の値"), 3, 10);
        textAt(QStringLiteral("中の値"), 20, 20);
        textAt(QStringLiteral("端に近い値"), 5, 30);
        textAt(QStringLiteral("右下の値"), width - 30, height - 6);
        QString error;
        const bool ended = device->endDoc(&error);
        const QList<MsgBox::Call> questions = MsgBox::log();
        if (named.isEmpty()) {
            QCOMPARE(questions.size(), 0);
        } else {
            QCOMPARE(questions.size(), 1);
            QCOMPARE(questions.first().text,
                     QStringLiteral("次の内容はプリンタ「margin」の印刷できない用紙の端にかかるため、欠けて印刷されます。\n"
                                    "「%1」\nこのまま印刷しますか？\n（「いいえ」で印刷内容をファイルに保存します。）")
                         .arg(named.join(QStringLiteral("」「"))));
        }
        QCOMPARE(ended, goOn);
        QCOMPARE(server.jobCount(queue), jobs + (goOn ? 1 : 0));
        const QStringList kept = printFiles(root.path());
        QCOMPARE(kept.size(), goOn ? 0 : 1);
        if (!goOn)
            QCOMPARE(error, QStringLiteral("印刷を取りやめました。\n印刷内容をファイルに保存しました。\n") + kept.first());
        QString failure;
        if (goOn)
            QVERIFY2(!server.printedPdf(queue, &failure).isEmpty(), qPrintable(failure));
    }

    // A print folder that cannot take a file (a full disk, a folder the user cannot write, a file
    // named "print"): a printer that is ready prints all the same and nothing is left in the
    // folder; without a printer the print fails and says why and in which folder, and leaves no
    // file there.
    void printFolderThatCannotTakeThePages_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<QString>("reason");
        const QList<std::pair<const char*, const char*>> folders{
            {"full", "ファイルが大きすぎます"},
            {"not writable", "フォルダに書き込む権限がありません"},
            {"a file named print", "フォルダと同じ名前のファイルがあります"}};
        for (const auto& [folder, reason] : folders) {
            QTest::addRow("%s, printer", folder) << folder << true << reason;
            QTest::addRow("%s, no printer", folder) << folder << false << reason;
        }
    }
    void printFolderThatCannotTakeThePages()
    {
        QFETCH(QString, folder);
        QFETCH(bool, printer);
        QFETCH(QString, reason);
        TempDataRoot root;
        const QString print = root.path() + QStringLiteral("/print");
        if (folder == "a file named print")
            TestFixture::writeBytes(print, "not a folder");
        else
            QVERIFY(QDir().mkpath(print));
        if (printer)
            useDefault(QStringLiteral("zero"));
        else
            PrintQueue::setServer(root.path() + QStringLiteral("/no-server.sock"));
        const int jobs = server.jobCount(QStringLiteral("zero"));
        const auto printOnce = [] {
            auto device = QtPrintDevice::forSystem(QStringLiteral("診断書"));
            device->setCurrentX(PrintDevice::mmToTwips(100));
            device->setCurrentY(PrintDevice::mmToTwips(100));
            device->printText(QStringLiteral("家畜共済病傷事故診断書"));
            QString error;
            return device->endDoc(&error) ? QStringLiteral("printed") : error;
        };
        QString account;
        if (folder == "full") {
            const FileSizeLimit limit(0);
            account = printOnce();
        } else if (folder == "not writable") {
            // The user "nobody" where the tests run as root, who may write anywhere.
            QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                           | QFile::ReadOther | QFile::ExeOther));
            QVERIFY(QFile::setPermissions(print, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
            account = geteuid() != 0 ? printOnce() : ChildProcess::run([&] {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    return QStringLiteral("the child kept root's rights");
                return printOnce();
            });
            QFile::setPermissions(print, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            account = printOnce();
        }
        if (printer) {
            QCOMPARE(account, QStringLiteral("printed"));
            QCOMPARE(server.jobCount(QStringLiteral("zero")), jobs + 1);
        } else {
            QCOMPARE(account, QStringLiteral("印刷内容をファイルに書き込めませんでした（%1）。\nフォルダ: %2").arg(reason, print));
        }
        if (QFileInfo(print).isDir())
            QCOMPARE(QDir(print).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A print server that takes the connection and never answers: the window goes on being
    // served while the program waits (a timer of the window fires again and again while the
    // program's question to the server is open), the wait ends, and the pages are kept as the PDF
    // file with the reason.
    void silentServerDoesNotHoldTheWindow()
    {
        TempDataRoot root;
        const QString path = root.path() + QStringLiteral("/silent.sock");
        SilentPrintServer silent(path);
        QVERIFY(silent.listening);
        PrintQueue::setServer(path);
        int servedWhileWaiting = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            if (silent.waitedOn())
                ++servedWhileWaiting;
        });
        ticks.start(20);
        const std::shared_ptr<PrintDevice> device = PrintDeviceSource::open(QStringLiteral("診断書"));
        device->setCurrentX(PrintDevice::mmToTwips(20));
        device->setCurrentY(PrintDevice::mmToTwips(20));
        device->printText(QStringLiteral("家畜共済病傷事故診断書"));
        QVERIFY(!PrintEndProc(*device, QStringLiteral("印刷終了")));
        ticks.stop();
        // A window held by the wait takes no event until the program has hung up.
        QVERIFY2(servedWhileWaiting >= 2, qPrintable(QStringLiteral("the timer fired %1 times during the wait").arg(servedWhileWaiting)));
        const QStringList kept = printFiles(root.path());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(MsgBox::log().last().text,
                 QStringLiteral("プリンタの印刷サーバーが応答しないため、印刷しませんでした。\n"
                                "印刷内容をファイルに保存しました。\n") + kept.first());
    }
};

NOLVARI_TEST(PrintServerTest)
#include "PrintServerTest.moc"
