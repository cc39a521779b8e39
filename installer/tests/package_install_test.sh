#!/bin/sh
# As root (CI): installs the package built by package_test.sh with apt-get,
# installs a tree from /opt/orvane2 with `installer --destination`, translates
# an example there, and removes the package again unless it was installed
# before. Skipped (exit 77) when not root.
# Usage: package_install_test.sh PACKAGE_DIR CORPUS_EXAMPLES
set -u
OUT=$1 EXAMPLES=$2
HERE=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get > /dev/null; then
  echo "installation du paquet non essayée : il faut être root (apt-get)"
  exit 77
fi
DEB=$(ls "$OUT"/orvane2_*.deb 2> /dev/null | head -n 1)
[ -n "$DEB" ] || { echo "ÉCHEC : aucun paquet dans $OUT" >&2; exit 1; }
WORK=$(mktemp -d)
# One package installation at a time on this machine.
exec 9> /tmp/orvane2_package_test.lock
flock 9
WAS_INSTALLED=""
dpkg-query -W -f='${Status}' orvane2 2> /dev/null | grep -q "install ok installed" && WAS_INSTALLED=yes
cleanup() {
  [ -z "$WAS_INSTALLED" ] && apt-get remove -y --purge -o DPkg::Lock::Timeout=300 orvane2 > /dev/null 2>&1
  rm -rf "$WORK"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300 \
  "$DEB" > "$WORK/apt.log" 2>&1 || { cat "$WORK/apt.log" >&2; echo "ÉCHEC : apt-get install" >&2; exit 1; }
[ -x /opt/orvane2/installer ] || { echo "ÉCHEC : /opt/orvane2/installer absent" >&2; exit 1; }
[ -f /usr/share/applications/orvane2-installer.desktop ] || { echo "ÉCHEC : entrée de menu absente" >&2; exit 1; }
sh "$HERE/installed_tree_check.sh" /opt/orvane2/installer "$WORK/installation" "$EXAMPLES"
