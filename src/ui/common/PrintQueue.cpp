#include "ui/common/PrintQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cups/cups.h>

namespace {

// Milliseconds of silence after which a question to the print server fails.
constexpr int printQueueSilenceMs = 5000;
// Seconds between the window's repaints while the server is silent.
constexpr double printQueueRepaintSeconds = 0.1;

const char* printQueuePwgName(PrintDevice::Paper paper)
{
    switch (paper) {
    case PrintDevice::Paper::A4: return "iso_a4_210x297mm";
    case PrintDevice::Paper::JisB4: return "jis_b4_257x364mm";
    case PrintDevice::Paper::JisB5: return "jis_b5_182x257mm";
    case PrintDevice::Paper::A5: return "iso_a5_148x210mm";
    }
    return "iso_a4_210x297mm";
}

} // namespace

// The connection, the printer and what the server said of it, and the time of the question that
// is waiting for its answer.
struct PrintQueue::Server
{
    http_t* http = nullptr;
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    QElapsedTimer asked;
    bool silent = false;   // the last question went unanswered

    ~Server()
    {
        if (info)
            cupsFreeDestInfo(info);
        if (dest)
            cupsFreeDests(1, dest);
        if (http)
            httpClose(http);
    }

    // Before every question: its silence is counted from now.
    void ask()
    {
        asked.restart();
        silent = false;
    }

    // Called by the connection after every repaint interval without an answer: repaints the
    // window and goes on waiting until the server has been silent too long. The printing window
    // takes no input meanwhile (its SyoriTyuGuard drops it).
    static int onSilence(http_t*, void* data)
    {
        auto* server = static_cast<Server*>(data);
        QCoreApplication::processEvents();
        if (server->asked.elapsed() < printQueueSilenceMs)
            return 1;
        server->silent = true;
        return 0;
    }
};

PrintQueue::PrintQueue()
    : server(std::make_unique<Server>())
{
}

PrintQueue::~PrintQueue() = default;

void PrintQueue::setServer(const QString& name)
{
    cupsSetServer(name.isEmpty() ? nullptr : QFile::encodeName(name).constData());
}

QString PrintQueue::paperName(PrintDevice::Paper paper)
{
    switch (paper) {
    case PrintDevice::Paper::A4: return QStringLiteral("A4");
    case PrintDevice::Paper::JisB4: return QStringLiteral("B4");
    case PrintDevice::Paper::JisB5: return QStringLiteral("B5");
    case PrintDevice::Paper::A5: return QStringLiteral("A5");
    }
    return QString();
}

bool PrintQueue::connect()
{
    if (server->http)
        httpClose(server->http);
    server->ask();
    server->http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                printQueueSilenceMs, nullptr);
    if (!server->http) {
        // A server that is not there refuses at once; one that lets the connection wait is silent.
        server->silent = server->asked.elapsed() >= printQueueSilenceMs / 2;
        return false;
    }
    httpSetTimeout(server->http, printQueueRepaintSeconds, &Server::onSilence, server.get());
    return true;
}

std::unique_ptr<PrintQueue> PrintQueue::defaultQueue()
{
    std::unique_ptr<PrintQueue> queue(new PrintQueue());
    Server& s = *queue->server;
    if (!queue->connect()) {
        queue->stateValue = s.silent ? State::NoAnswer : State::None;
        return queue;
    }
    s.ask();
    s.dest = cupsGetNamedDest(s.http, nullptr, nullptr);
    if (!s.dest) {
        queue->stateValue = s.silent ? State::NoAnswer : State::None;
        return queue;
    }
    queue->nameValue = QString::fromUtf8(s.dest->name);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", s.dest->num_options, s.dest->options);
    queue->stateValue = accepting && qstrcmp(accepting, "false") == 0 ? State::NotAccepting : State::Ready;
    return queue;
}

QString PrintQueue::refusalText() const
{
    switch (stateValue) {
    case State::NotAccepting:
        return QStringLiteral("プリンタ「%1」が印刷を受け付けていないため、印刷しませんでした。").arg(nameValue);
    case State::NoAnswer:
        return QStringLiteral("プリンタの印刷サーバーが応答しないため、印刷しませんでした。");
    case State::None:
    case State::Ready:
        break;
    }
    return QString();
}

std::optional<QMarginsF> PrintQueue::margins(PrintDevice::Paper paper, PrintDevice::Orientation orientation)
{
    const int key = int(paper);
    if (!portraitMargins.contains(key)) {
        Server& s = *server;
        cups_size_t size{};
        // Without the printer's description nothing is known of its band: the job itself tells.
        if (!describe())
            portraitMargins.insert(key, QMarginsF());
        else if (cupsGetDestMediaByName(s.http, s.dest, s.info, printQueuePwgName(paper), CUPS_MEDIA_FLAGS_DEFAULT, &size))
            portraitMargins.insert(key, QMarginsF(size.left, size.top, size.right, size.bottom) / 100.0);
        else
            portraitMargins.insert(key, std::nullopt);
    }
    const std::optional<QMarginsF> m = portraitMargins.value(key);
    if (!m || orientation == PrintDevice::Orientation::Portrait)
        return m;
    // The landscape page lies turned a quarter to the left: its top along the paper's left edge,
    // its left along the paper's bottom.
    return QMarginsF(m->bottom(), m->left(), m->top(), m->right());
}

QString PrintQueue::submit(const QByteArray& pdf, const QString& title, PrintDevice::Paper paper)
{
    Server& s = *server;
    if (!s.dest)
        return refusalText();
    int jobId = 0;
    // The connection may have been idle for as long as the pages took: the job gets a new one.
    const bool taken = connect() && describe() && sendDocument(pdf, title, paper, &jobId) && jobExists(jobId);
    if (taken)
        return QString();
    const QString why = s.silent ? QStringLiteral("印刷サーバーが応答しません") : QString::fromUtf8(cupsLastErrorString());
    if (jobId > 0 && !s.silent) {
        s.ask();
        cupsCancelDestJob(s.http, s.dest, jobId);
    }
    return QStringLiteral("プリンタ「%1」が印刷を受け付けなかったため、印刷しませんでした（%2）。").arg(nameValue, why);
}

// Fetches the printer's description (its papers and their bands) once; false when the server did
// not give it.
bool PrintQueue::describe()
{
    Server& s = *server;
    if (!s.info && s.dest && s.http) {
        s.ask();
        s.info = cupsCopyDestInfo(s.http, s.dest);
    }
    return s.info != nullptr;
}

// The job is created, the PDF sent as its one document with the paper asked for and no scaling,
// and the document closed; true when the server took every part.
bool PrintQueue::sendDocument(const QByteArray& pdf, const QString& title, PrintDevice::Paper paper, int* jobId)
{
    Server& s = *server;
    cups_option_t* options = nullptr;
    int count = cupsAddOption("media", printQueuePwgName(paper), 0, &options);
    count = cupsAddOption("print-scaling", "none", count, &options);
    const QByteArray name = title.toUtf8();
    s.ask();
    const ipp_status_t created = cupsCreateDestJob(s.http, s.dest, s.info, jobId, name.constData(), count, options);
    cupsFreeOptions(count, options);
    if (created > IPP_STATUS_OK_CONFLICTING || *jobId <= 0)
        return false;
    s.ask();
    if (cupsStartDestDocument(s.http, s.dest, s.info, *jobId, name.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1)
        != HTTP_STATUS_CONTINUE)
        return false;
    constexpr qsizetype Chunk = 65536;
    bool sent = !pdf.isEmpty();
    for (qsizetype at = 0; sent && at < pdf.size(); at += Chunk) {
        const qsizetype n = std::min(Chunk, pdf.size() - at);
        s.ask();
        sent = cupsWriteRequestData(s.http, pdf.constData() + at, size_t(n)) == HTTP_STATUS_CONTINUE;
    }
    s.ask();
    const ipp_status_t finished = cupsFinishDestDocument(s.http, s.dest, s.info);
    return sent && finished <= IPP_STATUS_OK_CONFLICTING;
}

// Whether the server holds the job: waiting, printing or printed, not cancelled or aborted.
bool PrintQueue::jobExists(int jobId)
{
    Server& s = *server;
    const char* uri = cupsGetOption("printer-uri-supported", s.dest->num_options, s.dest->options);
    if (!uri)
        return false;
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    s.ask();
    ipp_t* response = cupsDoRequest(s.http, request, "/");
    ipp_attribute_t* state = response ? ippFindAttribute(response, "job-state", IPP_TAG_ENUM) : nullptr;
    const int value = state ? ippGetInteger(state, 0) : 0;
    ippDelete(response);
    return value >= IPP_JSTATE_PENDING && value != IPP_JSTATE_CANCELED && value != IPP_JSTATE_ABORTED;
}
