#!/usr/bin/env bash
# Installs what is missing and builds the program, the catalogues and the tests.
# Usage: build.sh [BUILD_DIR [CMAKE_OPTION...]]   (default: build/)
# QUORVA_WARNINGS_AS_ERRORS=ON makes any compiler warning fail the build (CI sets it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
shift $(( $# > 0 ? 1 : 0 ))
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVA_WARNINGS_AS_ERRORS="${QUORVA_WARNINGS_AS_ERRORS:-OFF}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
