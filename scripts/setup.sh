#!/bin/sh
# Installs the Debian packages the build and the tests need, when missing.
set -e
PACKAGES="cmake ninja-build g++ make qt6-base-dev libqscintilla2-qt6-dev libgtest-dev fpc xvfb xauth qt6-translations-l10n dpkg-dev poppler-utils openbox xdotool x11-utils"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installation des paquets manquants :$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
