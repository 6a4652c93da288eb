#pragma once

#include "core/common/PrintDevice.h"

#include <QMap>
#include <QMarginsF>
#include <QString>
#include <memory>
#include <optional>

// The default printer of the print server (CUPS), asked over a connection of its own whose waits
// are bounded: while the server is silent the window is repainted, and after a few seconds of
// silence the question fails, so that a server that accepts the connection and never answers
// cannot hold the window. The pages reach the printer as a PDF document, which the server turns
// into the printer's own language; its pages are placed from the paper's corner and are neither
// scaled nor moved.
class PrintQueue
{
public:
    enum class State {
        None,           // no print server or no default printer: the pages go to a PDF file
        Ready,          // the printer accepts jobs
        NotAccepting,   // the printer's queue refuses jobs
        NoAnswer        // the print server does not answer
    };

    ~PrintQueue();
    PrintQueue(const PrintQueue&) = delete;
    PrintQueue& operator=(const PrintQueue&) = delete;

    // Looks the default printer up and asks whether its queue accepts jobs.
    static std::unique_ptr<PrintQueue> defaultQueue();
    // The print server asked from now on (a socket path or host name); empty for the configured
    // one. Tests point it at a server of their own.
    static void setServer(const QString& server);

    State state() const { return stateValue; }
    QString name() const { return nameValue; }
    // Why the pages cannot go to the printer (state NotAccepting or NoAnswer); empty otherwise.
    QString refusalText() const;

    // The printer's unprintable band on each edge of the paper in the orientation, in
    // millimetres; nothing when the printer does not offer the paper. A landscape page is turned
    // a quarter onto the paper as the print server does (its top edge along the paper's left).
    std::optional<QMarginsF> margins(PrintDevice::Paper paper, PrintDevice::Orientation orientation);

    // Sends a whole PDF document as one job on paper of the size given, named title, and confirms
    // that the job exists on the server. Empty when the printer took it, else why not.
    QString submit(const QByteArray& pdf, const QString& title, PrintDevice::Paper paper);

    // The paper's name as the user knows it ("B4").
    static QString paperName(PrintDevice::Paper paper);

private:
    struct Server;
    PrintQueue();
    bool connect();
    bool describe();
    bool sendDocument(const QByteArray& pdf, const QString& title, PrintDevice::Paper paper, int* jobId);
    bool jobExists(int jobId);

    std::unique_ptr<Server> server;
    State stateValue = State::None;
    QString nameValue;
    QMap<int, std::optional<QMarginsF>> portraitMargins;   // by paper, as the server gave them
};
