#!/bin/sh
# Installs what is missing, builds the program and opens it on the copy of the sample installation
# in build/sample/Nolvari. The copy is made from sample/Nolvari on the first run and kept from one
# run to the next, with what was entered into it and the PDF files printed into its print folder;
# --fresh (the first argument) replaces it with a new copy of the sample, and refuses while a
# program works on the copy. Other arguments go to the program.
set -e
fresh=""
if [ "$1" = "--fresh" ]; then
    fresh=1
    shift
fi
copy=build/sample/Nolvari

# Whether a program works on the copy, as the program's own start tells it: the lock file it
# keeps in its data folder while it runs names a process of this machine, started since the
# machine's last boot, that still runs (the same process: it started when the lock says), or a
# program of another machine, whose end cannot be told from here. A lock that a program killed
# midway left behind names none of these. The holder is left in $holder.
copy_in_use() {
    lock="$copy/.nolvari.lock"
    [ -f "$lock" ] || return 1
    pid=$(sed -n 1p "$lock")
    host=$(sed -n 3p "$lock")
    boot=$(sed -n 5p "$lock")
    ticks=$(sed -n 6p "$lock")
    case "$pid" in
        '' | *[!0-9]*) return 1 ;;
    esac
    [ -n "$host" ] || return 1
    if [ "$host" != "$(uname -n)" ]; then
        holder="a program on the computer $host"
        return 0
    fi
    [ "$boot" = "$(cat /proc/sys/kernel/random/boot_id 2>/dev/null)" ] || return 1
    [ -r "/proc/$pid/stat" ] || return 1
    # The 22nd field of the process's stat, its start in clock ticks after the boot: the fields
    # count from the last closing bracket (the command name may hold blanks), the state the 3rd.
    started=$(sed 's/^.*) //' "/proc/$pid/stat" | cut -d' ' -f20)
    case "$ticks" in
        '' | *[!0-9]*) ;;
        *) [ "$ticks" = "$started" ] || return 1 ;;
    esac
    holder="the program of process $pid"
}

refuse_in_use() {
    echo "run-sample.sh: $holder works on the copy of the sample ($PWD/$copy):" >&2
    echo "end it first; --fresh removes the copy only while no program uses it. The copy is kept." >&2
    exit 1
}
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
    echo "run-sample.sh opens the program's window and needs a display (DISPLAY or WAYLAND_DISPLAY);" >&2
    echo "without a desktop, QT_QPA_PLATFORM=vnc serves the window to a VNC viewer on port 5900." >&2
    exit 1
fi
cd "$(dirname "$0")/.."
if [ -n "$fresh" ] && copy_in_use; then
    refuse_in_use
fi
export CCACHE_BASEDIR="$PWD"
scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOLVARI_TESTS=OFF
cmake --build build --target nolvari
if [ -n "$fresh" ] && [ -d "$copy" ]; then
    # A program may have started on the copy while the build ran.
    if copy_in_use; then
        refuse_in_use
    fi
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
