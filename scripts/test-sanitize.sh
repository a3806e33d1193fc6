#!/usr/bin/env bash
# Builds everything in build-sanitize/ with AddressSanitizer (leak checks
# included) and UndefinedBehaviorSanitizer, then runs the unit tests there
# under the sanitizers' default options: any finding fails its test.
# A Debug build, so that the assertions of our code and of Qt's headers run too.
# QUORVA_WARNINGS_AS_ERRORS is handed to CMake as by scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVA_SANITIZE=ON \
    -DQUORVA_WARNINGS_AS_ERRORS="${QUORVA_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$root/build-sanitize" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build-sanitize" -L unit --output-on-failure --parallel "$(nproc)" "$@"
