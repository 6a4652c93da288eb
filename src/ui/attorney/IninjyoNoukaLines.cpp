#include "IninjyoNoukaLines.h"

#include "common/MsgBox.h"
#include "common/NoukaFileSearch.h"

std::optional<QStringList> IninjyoNoukaLines::read()
{
    QString problem;
    const std::optional<QStringList> lines = NoukaFileSearch::linesForPrint(&problem);
    if (!lines)
        MsgBox::show(problem + QStringLiteral("\n委任状は印刷していません。"), QStringLiteral("印刷"));
    return lines;
}
