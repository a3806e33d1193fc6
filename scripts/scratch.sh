#!/usr/bin/env bash
# Prepares a scratch copy of the sample installation: DIR/windows/quorva.ini
# (the Windows directory), DIR/Quorva with its Lang catalogues, DIR/Variables.
# Usage: scratch.sh DIR BUILD_DIR   — prints the WINDIR to use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
build=$2
rm -rf "$dir"
mkdir -p "$dir/windows"
cp -r "$root/sample/Quorva" "$root/sample/Variables" "$dir/"
mkdir -p "$dir/Quorva/Lang"
cp "$build"/sample-lang/QuorvaMsg_*.txt "$dir/Quorva/Lang/"
dir=$(cd "$dir" && pwd)
# The paths are written Windows-style: each backslash is a separator here.
win=${dir//\//\\}
sed -e "s|@QUORVA@|${win//\\/\\\\}\\\\Quorva|" -e "s|@VARIABLES@|${win//\\/\\\\}\\\\Variables|" \
    "$root/sample/quorva.ini.in" | sed 's/$/\r/' > "$dir/windows/quorva.ini"
echo "$dir/windows"
