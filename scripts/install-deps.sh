#!/usr/bin/env bash
# Installs the Debian packages the build needs; packages already present are skipped,
# so a second run costs nothing.
set -euo pipefail

packages=(
    g++ clang libclang-rt-14-dev cmake ninja-build pkg-config clang-format
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
    libbox2d-dev libopenal-dev libpugixml-dev nlohmann-json3-dev
    libssl-dev libtbb-dev libglm-dev
    libgtest-dev libgmock-dev libbenchmark-dev libfccp-dev libopencv-imgproc-dev
    fonts-dejavu-core xvfb xauth openssl
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
