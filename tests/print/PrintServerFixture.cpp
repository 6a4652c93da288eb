/*
 * Runs a private cupsd in a temporary folder and drives it with the CUPS command line tools over a
 * Unix socket. start() has to succeed first; then addQueue() gives a queue an output file, the
 * program prints to it, and printedPdf() waits for the jobs and converts that file with
 * Ghostscript. The waits for the server, its clients and Ghostscript draw on the time left to the
 * test entry, so a hanging process ends as a failure with a text.
 */
#include "PrintServerFixture.h"

#include "ChildProcess.h"
#include "EntryTime.h"

#include "ui/common/PrintQueue.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>

namespace {

// Waits for check to hold, looking every tenth of a second, as long as the entry has time.
bool printServerWaitFor(const std::function<bool()>& check)
{
    // The check comes before the clock, so a condition that already holds succeeds even with no
    // time left.
    while (!check()) {
        if (EntryTime::remaining() == 0)
            return false;
        QThread::msleep(100);
    }
    return true;
}

} // namespace

PrintServerFixture::~PrintServerFixture()
{
    // The body runs before the members are destroyed, so the server ends while its folder still
    // exists. After an explicit stop() this is a second call.
    stop();
}

QString PrintServerFixture::socket() const
{
    return dir.filePath(QStringLiteral("cups.sock"));
}

QString PrintServerFixture::write(const QString& name, const QString& text) const
{
    QFile file(dir.filePath(name));
    // The folder part of name must exist already; start() makes etc before it writes there. The
    // full path comes back, or an empty text on failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return QString();
    return file.fileName();
}

QString PrintServerFixture::start()
{
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    // Given folders, findExecutable looks only there and not in PATH, which often lacks the sbin
    // folders for ordinary users.
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"),
                                                                                   QStringLiteral("/sbin")});
    if (daemon.isEmpty())
        return QStringLiteral("cupsd is not installed (scripts/install-packages.sh installs it)");
    // Run as root, the server hands the jobs to its filters as the user lp: the folder must be
    // open to it, its temporary folder writable.
    const QString base = dir.path();
    // QTemporaryDir makes its folder for the owner alone, and mkpath is subject to the umask;
    // hence the explicit chmod calls after this loop.
    for (const char* sub : {"etc", "spool", "tmp", "cache", "state", "log", "out"})
        QDir().mkpath(dir.filePath(sub));
    ::chmod(QFile::encodeName(base).constData(), 0755);
    ::chmod(QFile::encodeName(dir.filePath("out")).constData(), 0755);
    ::chmod(QFile::encodeName(dir.filePath("tmp")).constData(), 01777);
    // Listening on the socket alone opens no network port. The policy asks for no login, so
    // lpadmin can set up queues without a password prompt.
    const QString cupsdConf = write(QStringLiteral("etc/cupsd.conf"), QStringLiteral(
        "Listen %1\nLogLevel debug\nWebInterface No\nBrowsing No\nBrowseLocalProtocols none\nDefaultAuthType None\n"
        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n").arg(socket()));
    const QString filesConf = write(QStringLiteral("etc/cups-files.conf"), QStringLiteral(
        "RequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
        "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
        "FileDevice Yes\n").arg(base));
    if (cupsdConf.isEmpty() || filesConf.isEmpty())
        return QStringLiteral("the server's settings cannot be written");
    cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f the server stays in the foreground as this process's own child; otherwise it would
    // detach, and neither state() nor stop() would reach it.
    cupsd.start(daemon, {QStringLiteral("-f"), QStringLiteral("-c"), cupsdConf, QStringLiteral("-s"), filesConf});
    if (!cupsd.waitForStarted(EntryTime::remaining()))
        return QStringLiteral("cupsd does not start: ") + cupsd.errorString();
    // The wait also ends when the server exits early, so that a bad setting is told at once; the
    // state is therefore asked again below.
    const bool running = printServerWaitFor([this] {
        // The stopped answer reads "is not running", which does not contain "is running".
        return cupsd.state() != QProcess::Running
               || client(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QStringLiteral("is running"));
    });
    if (!running || cupsd.state() != QProcess::Running)
        return QStringLiteral("cupsd does not answer: ") + QString::fromLocal8Bit(cupsd.readAll()) + logTail();
    // Either variable would take precedence over the default queue that a test sets with lpadmin
    // -d.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    // Set only once the server answers, so a failed start leaves the program's printing as it was.
    PrintQueue::setServer(socket());
    return QString();
}

void PrintServerFixture::stop()
{
    // Printing is turned away from the socket before the server behind it ends.
    PrintQueue::setServer(QString());
    ChildProcess::end(cupsd);
}

QString PrintServerFixture::client(const QString& program, const QStringList& arguments, bool* ok) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket());
    // Untranslated messages, since start() searches the text of lpstat.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    const bool done = p.waitForFinished(EntryTime::remaining()) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    const QString output = QString::fromLocal8Bit(p.readAll());
    // A failed command still returns what it printed, led by its name, as in "lpadmin: ...".
    // Callers that need to tell the cases apart pass ok.
    return done ? output : QString(output).prepend(program + QStringLiteral(": "));
}

// The output file is named after the queue, and printedPdf() finds it by that name. Here -E
// follows -p and so enables the queue and lets it accept jobs; placed before, it would ask for
// encryption.
QString PrintServerFixture::addQueue(const QString& name, const QString& ppdFile, const QString& model)
{
    // Like the queue that Debian's PDF printer package sets up, the PDF is turned into PostScript
    // by pdftocairo, which keeps the text readable in what the printer receives.
    QStringList args{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("file://") + dir.filePath(QStringLiteral("out/") + name + QStringLiteral(".ps")),
                     QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo")};
    // A model wins over ppdFile, which is then ignored.
    args << (model.isEmpty() ? QStringLiteral("-P") : QStringLiteral("-m")) << (model.isEmpty() ? ppdFile : model);
    bool ok = false;
    const QString output = client(QStringLiteral("lpadmin"), args, &ok);
    return ok ? QString() : output + logTail();
}

int PrintServerFixture::jobCount(const QString& queue) const
{
    // One line per job. Finished jobs stay counted, so tests compare the count before and after a
    // print.
    const QString jobs = client(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                                           QStringLiteral("-o"), queue});
    return int(jobs.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// error must point to a string; it is written only on failure.
QString PrintServerFixture::printedPdf(const QString& queue, QString* error)
{
    const bool idle = printServerWaitFor([&] {
        // Without -W, lpstat lists only unfinished jobs, so an empty answer means idle. A failed
        // lpstat returns at least its own name and is not mistaken for that.
        return client(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}).trimmed().isEmpty();
    });
    const QString received = dir.filePath(QStringLiteral("out/") + queue + QStringLiteral(".ps"));
    // The size is 0 for a missing file as well.
    if (!idle || QFileInfo(received).size() == 0) {
        *error = (idle ? QStringLiteral("the printer received nothing") : QStringLiteral("the job does not end"))
                 + logTail();
        return QString();
    }
    // Counted across queues for the whole process (zero-1.pdf, then margin-2.pdf), so a later call
    // does not overwrite a PDF already returned.
    static int printed = 0;
    const QString pdf = dir.filePath(QStringLiteral("out/%1-%2.pdf").arg(queue).arg(++printed));
    QProcess gs;
    gs.setProcessChannelMode(QProcess::MergedChannels);
    // Automatic rotation is off: the tests compare the sheets as the printer received them, and
    // Ghostscript would otherwise turn pages by their text.
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pdfwrite"),
                                    QStringLiteral("-dAutoRotatePages=/None"), QStringLiteral("-sOutputFile=") + pdf,
                                    received});
    if (!gs.waitForFinished(EntryTime::remaining()) || gs.exitCode() != 0) {
        *error = QStringLiteral("Ghostscript: ") + QString::fromLocal8Bit(gs.readAll());
        return QString();
    }
    // Otherwise the size check of the next call could take this output for that of a job that
    // printed nothing.
    QFile::remove(received);
    return pdf;
}

QString PrintServerFixture::logTail() const
{
    QFile log(dir.filePath(QStringLiteral("log/error_log")));
    if (!log.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray text = log.readAll();
    // Only the last 4000 bytes, since the debug log level set in start() makes the log long; the
    // first line may be cut.
    return QStringLiteral("\n--- cupsd error_log (end) ---\n") + QString::fromLocal8Bit(text.right(4000));
}
