#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A print server of the test's own: cupsd with its settings, spool, logs and socket in a temporary
// folder, so that a print server of the machine is neither asked nor disturbed. Its queues write
// what a printer would receive (PostScript) into a file of the folder, one per queue.
class PrintServerFixture
{
public:
    ~PrintServerFixture();

    // Starts the server and points the program's printing at it; empty, or why it did not start.
    QString start();
    void stop();
    QString socket() const;
    QString folder() const { return dir.path(); }

    // Adds a queue that prints through a PPD file (ppdFile) or a driver of the server (model),
    // and accepts jobs; empty, or what went wrong.
    QString addQueue(const QString& name, const QString& ppdFile, const QString& model = QString());
    // Runs a client command (lpadmin, cupsreject, lpstat...) against the server; its output, or
    // an empty text with ok false when it failed.
    QString client(const QString& program, const QStringList& arguments, bool* ok = nullptr) const;
    // The jobs the server holds for the queue, finished ones included.
    int jobCount(const QString& queue) const;
    // Waits until the queue has printed every job, then turns what the printer received into a
    // PDF file as a PDF printer does (Ghostscript) and returns its path; empty, with the
    // server's log in error, when nothing came out.
    QString printedPdf(const QString& queue, QString* error);

private:
    QString write(const QString& name, const QString& text) const;
    QString logTail() const;

    QTemporaryDir dir;
    QProcess cupsd;
};
