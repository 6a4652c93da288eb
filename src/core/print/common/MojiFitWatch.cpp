/*
 * Holds one program-wide watcher pointer, null until set and never deleted here.
 */
#include "core/print/common/MojiFitWatch.h"

namespace {
MojiFitWatch* fitWatcher = nullptr;
} // namespace

void MojiFitWatch::watch(MojiFitWatch* watcher)
{
    fitWatcher = watcher;
}

MojiFitWatch* MojiFitWatch::watcher()
{
    return fitWatcher;
}
