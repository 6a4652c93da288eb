#!/bin/sh
# Installs the Debian packages the build and the tests need, when any is missing.
# The print-server test runs a CUPS server of its own (cups, cups-client) with the PDF printer's
# driver (printer-driver-cups-pdf) and reads what its printers receive with Ghostscript; the program
# talks to the print server through libcups.
# The live input-method test starts an X server of its own (xvfb) with a session bus and each
# Japanese input method of the desktops (fcitx5 with mozc and its Qt 6 module; ibus with mozc,
# whose Qt 6 module comes with Qt), and types and clicks into the program with xdotool, looking
# with xwininfo (x11-utils) into a window manager's frame under the pointer; for the keys it
# holds down it turns the X server's repeat of a held key on with xset (x11-xserver-utils). The live
# window-manager test runs openbox on such an X server, to close the program's windows by their
# title bars and by Alt+F4.
# Qt's own texts (the menus of the text boxes, the standard dialogs) come in Japanese from
# qt6-translations-l10n. The program asks the X server where the keyboard is through libxcb
# (libxcb1-dev, which qt6-base-dev brings too).
set -e
PACKAGES="python3 qt6-base-dev libxcb1-dev fonts-ipafont-gothic fonts-ipafont-mincho poppler-utils ccache cmake ninja-build g++ lld
libcups2-dev cups cups-client printer-driver-cups-pdf ghostscript
xvfb xdotool x11-utils x11-xserver-utils dbus fcitx5 fcitx5-mozc mozc-server fcitx5-frontend-qt6 ibus ibus-mozc openbox
qt6-translations-l10n"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "These Debian packages are missing:$missing" >&2
        echo "There is no sudo here: run this script as root (su -c $0), then run the command again." >&2
        exit 1
    fi
    SUDO="sudo"
fi
$SUDO apt-get update
# The PDF printer's package adds a printer to a running print server of the machine and makes it
# the default; pointed at a server that does not exist, it leaves the machine's printers alone.
$SUDO env DEBIAN_FRONTEND=noninteractive CUPS_SERVER=/nonexistent/cups.sock \
    apt-get install -y --no-install-recommends $missing
