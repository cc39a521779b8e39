#!/bin/sh
# The build folder is an installation medium: the built installer installs
# the built tree into a temporary folder, and the copy works.
# Usage: installer_binary_test.sh INSTALLER CORPUS_EXAMPLES
set -u
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
sh "$(dirname "$0")/installed_tree_check.sh" "$1" "$WORK/salle12" "$2"
