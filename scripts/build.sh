#!/usr/bin/env bash
# Installs what is missing and builds the program, the catalogues and the tests in build/.
# QUORVA_WARNINGS_AS_ERRORS=ON makes any compiler warning fail the build (CI sets it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVA_WARNINGS_AS_ERRORS="${QUORVA_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$root/build" --parallel "$(nproc)"
