#!/bin/sh
# Installs what is missing, builds the program and opens it on the copy of the sample installation
# in build/sample/Nolvari. The copy is made from sample/Nolvari on the first run and kept from one
# run to the next, with what was entered into it and the PDF files printed into its print folder;
# --fresh (the first argument) replaces it with a new copy of the sample. Other arguments go to
# the program.
set -e
fresh=""
if [ "$1" = "--fresh" ]; then
    fresh=1
    shift
fi
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
    echo "run-sample.sh opens the program's window and needs a display (DISPLAY or WAYLAND_DISPLAY);" >&2
    echo "without a desktop, QT_QPA_PLATFORM=vnc serves the window to a VNC viewer on port 5900." >&2
    exit 1
fi
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD"
scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOLVARI_TESTS=OFF
cmake --build build --target nolvari
copy=build/sample/Nolvari
if [ -n "$fresh" ] && [ -d "$copy" ]; then
    # The old copy steps aside whole before it goes, so that a run stopped midway leaves either it
    # or no copy, never a copy in part.
    rm -rf build/sample/.Nolvari.old
    mv "$copy" build/sample/.Nolvari.old
    rm -rf build/sample/.Nolvari.old
    echo "run-sample.sh: the previous copy of the sample was removed (--fresh)."
fi
if [ -d "$copy" ]; then
    echo "run-sample.sh: the program opens the copy of the sample kept from the last run: $PWD/$copy"
else
    # Copied beside its place and then renamed, so that a copy stopped midway is never taken for one.
    mkdir -p build/sample
    rm -rf build/sample/.Nolvari.new
    cp -r sample/Nolvari build/sample/.Nolvari.new
    mv build/sample/.Nolvari.new "$copy"
    echo "run-sample.sh: the program opens a new copy of the sample: $PWD/$copy"
fi
echo "run-sample.sh: its prints go, without a printer, to $PWD/$copy/print;"
echo "run-sample.sh: the copy is kept for the next run (scripts/run-sample.sh --fresh starts from the sample again)."
exec build/nolvari --data-root "$copy" "$@"
