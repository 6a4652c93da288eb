/*
 * Reads the farmer register's lines for printing; a failed read becomes a message and an empty
 * optional.
 */
#include "ui/attorney/IninjyoNoukaLines.h"

#include "core/common/NoukaFileSearch.h"

#include "ui/common/MsgBox.h"

std::optional<QStringList> IninjyoNoukaLines::read()
{
    QString problem;
    const std::optional<QStringList> lines = NoukaFileSearch::linesForPrint(&problem);
    if (!lines)
        MsgBox::show(problem + QStringLiteral("\n委任状は印刷していません。"), QStringLiteral("印刷"));
    return lines;
}
