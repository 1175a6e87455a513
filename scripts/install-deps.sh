#!/usr/bin/env bash
# Installs the Debian packages Sorulik needs that are not there yet.
#   install-deps.sh          build and run
#   install-deps.sh --test   also what the tests need (PDF tools, print spooler)
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev fonts-liberation fonts-sil-andika fonts-dejavu-core xdg-utils)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(poppler-utils cups printer-driver-cups-pdf)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
