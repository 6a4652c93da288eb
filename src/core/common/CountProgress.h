#pragma once

#include <QtGlobal>

#include <functional>

// How far a long run has come: done items (charts, books, rows, files) of total, called as the run
// goes on. Windows show it on their progress bars; an empty function is not called.
using CountProgress = std::function<void(qsizetype done, qsizetype total)>;
