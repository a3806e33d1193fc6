#!/usr/bin/env bash
# Installs what the build and the tests need, through apt-get when run as
# root; otherwise prints the one apt-get line to run.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
          qt6-qpa-plugins libxkbcommon-x11-0 fonts-dejavu-core fonts-dejavu-extra
          qt6-translations-l10n
          xvfb xdotool xclip x11-utils imagemagick openbox)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
else
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
fi
