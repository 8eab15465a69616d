#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libcairo2-dev libpng-dev zlib1g-dev fonts-liberation fontconfig
    libpango1.0-dev fonts-dejavu-core fonts-wqy-microhei fonts-lohit-deva
    libgtest-dev libgmock-dev libbenchmark-dev
    librsvg2-bin poppler-utils
    time util-linux
    libhowardhinnant-date-dev tzdata
    libgtk-4-dev xvfb xauth xdotool imagemagick
    qt6-base-dev qt6-qpa-plugins
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y --no-install-recommends "${missing[@]}" || {
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
