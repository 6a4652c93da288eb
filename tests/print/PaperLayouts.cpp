/*
 * Keeps a registry of list functions by prefecture, filled by static Registrar objects, and calls
 * those functions when layouts are asked for.
 */
#include "PaperLayouts.h"

#include "ui/print/SindansyoSyurui.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<Ken, PaperLayouts::List>>& paperRegistry()
{
    // Being local, the vector is built on first use, so registrars in other source files can add
    // to it during static initialisation, whatever order they run in.
    static std::vector<std::pair<Ken, PaperLayouts::List>> lists;
    return lists;
}

} // namespace

namespace PaperLayouts {

Registrar::Registrar(Ken ken, List list)
{
    paperRegistry().emplace_back(ken, list);
}

QList<PaperLayout> of(Ken ken)
{
    QList<PaperLayout> layouts;
    for (const auto& [registeredKen, list] : paperRegistry()) {
        if (registeredKen == ken)
            layouts += list();
    }
    return layouts;
}

QList<Ken> registered()
{
    QList<Ken> kens;
    for (const auto& entry : paperRegistry())
        kens.append(entry.first);
    return kens;
}

QList<PaperLayout> certificates()
{
    QList<PaperLayout> all;
    for (const SindansyoSyurui& syurui : SindansyoSyurui::table())
        all += of(syurui.ken);
    return all;
}

QList<PaperLayout> every()
{
    return certificates() + paperLayoutsLists();
}

} // namespace PaperLayouts
