#!/usr/bin/env bash
# Builds everything in build-sanitize/ with AddressSanitizer (leak checks
# included) and UndefinedBehaviorSanitizer, then runs the unit tests there
# under the sanitizers' default options: any finding fails its test.
# A Debug build, so that the assertions of our code and of Qt's headers run too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQUORVA_SANITIZE=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build-sanitize" -L unit --output-on-failure --parallel "$(nproc)" "$@"
