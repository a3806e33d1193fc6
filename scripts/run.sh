#!/usr/bin/env bash
# Builds, prepares a scratch copy of the sample installation in scratch/ and
# starts the program on it with the page word given (none: the menu).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
export WINDIR=$(bash "$root/scripts/scratch.sh" "$root/scratch" "$root/build")
echo "Sample installation in $root/scratch (quorva.ini in $WINDIR)"
exec "$root/build/quorva" "$@"
