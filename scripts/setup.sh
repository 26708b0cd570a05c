#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Safe to run again: it installs only what is missing and says nothing then.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  clang libclang-rt-14-dev
  googletest libgtest-dev
  g++-mingw-w64-x86-64
  libgtk-3-dev fonts-liberation
  libcurl4-openssl-dev openssl python3
  xvfb xauth imagemagick xdotool x11-utils xclip
  wine64 locales iproute2
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
