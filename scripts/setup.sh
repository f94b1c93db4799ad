#!/usr/bin/env bash
# Installs what building, running, fuzzing (clang with libFuzzer) and
# benchmarking (Google Benchmark) Tovanic needs on Debian 12, when missing.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev libjpeg-dev
  libgtest-dev fonts-ipafont-gothic
  clang libclang-rt-14-dev libbenchmark-dev "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
