/*
 * Reads and writes treatment books as text files, one line per row. Reading runs from TextFile
 * through parse() and parseLine() to rows, and writing runs from filledRows() through line() to
 * the shared writeLines(). The stamp taken when reading has to be handed back to write(), which
 * passes it on so that a file changed in between is not overwritten.
 */
#include "core/treatmentbook/TiryoboFile.h"

#include "core/common/DataPath.h"
#include "core/common/FileAccess.h"
#include "core/common/SharedUtil.h"
#include "core/common/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
using SharedChar::Quote;
using SharedChar::Sep;

bool writeLines(const QString& localPath, const QStringList& lines, FileStamp& asRead, QString* errorText)
{
    FileAccess::makeFolders(QFileInfo(localPath).absolutePath());
    return TextFile::writeOver(localPath, lines, asRead, errorText);
}
}

QString TiryoboFile::baseName(const QString& karteFile)
{
    return karteFile.endsWith(QStringLiteral(".sxd"), Qt::CaseInsensitive) ? karteFile.chopped(4) : karteFile;
}

QString TiryoboFile::txbPath(const QString& karteFile)
{
    return DataPath::file(QStringLiteral("cb\\") + txbName(karteFile));
}

QString TiryoboFile::ixbPath(const QString& karteFile)
{
    return DataPath::file(QStringLiteral("inport\\") + ixbName(karteFile));
}

QString TiryoboFile::line(const TiryoboRow& row)
{
    QStringList cells;
    for (const QString& cell : row.cells) {
        QString c = cell;
        c.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
        // A separator left inside a cell would split it in two on reading and shift every later
        // cell by one. The replacement is not undone by parseLine().
        c.replace(Sep, Quote);
        cells.append(c);
    }
    return cells.join(Sep);
}

std::optional<TiryoboRow> TiryoboFile::parseLine(const QString& line)
{
    // This also drops the single empty line of a newly created book, which therefore reads as no
    // rows.
    if (!line.contains(Sep))
        return std::nullopt;
    QStringList fields = line.split(Sep);
    for (QString& field : fields)
        field.replace(QLatin1Char('\t'), QStringLiteral("\r\n"));
    return TiryoboRow::fromCells(fields);
}

QList<TiryoboRow> TiryoboFile::parse(const QStringList& lines)
{
    QList<TiryoboRow> rows;
    for (const QString& line : lines) {
        if (const auto row = parseLine(line))
            rows.append(*row);
    }
    return rows;
}

TiryoboFile TiryoboFile::readImport(const QString& localPath)
{
    TiryoboFile book;
    const TextFile file = TextFile::read(localPath);
    book.stamp = file.stamp;
    if (file.ok()) {
        // A missing file matches neither branch and keeps the default status Missing, which
        // readBook() relies on to create the book.
        book.status = Status::Read;
        book.rows = parse(file.texts());
    } else if (!file.missing()) {
        book.status = Status::Error;
        book.errorText = file.errorText;
    }
    return book;
}

TiryoboFile TiryoboFile::readBook(const QString& localPath)
{
    TiryoboFile book = readImport(localPath);
    if (book.status == Status::Missing) {
        book.status = writeLines(localPath, {QString()}, book.stamp, &book.errorText) ? Status::Created : Status::Error;
    }
    return book;
}

bool TiryoboFile::write(const QString& localPath, const TiryoboBook& book, FileStamp& asRead, QString* errorText)
{
    QStringList lines;
    // Blank rows are not written, so gaps between entries close up when the book is read again.
    for (const TiryoboRow& row : book.filledRows())
        lines.append(line(row));
    return writeLines(localPath, lines, asRead, errorText);
}
