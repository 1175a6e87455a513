#!/usr/bin/env bash
# Installs the Debian packages Sorulik needs that are not there yet.
#   install-deps.sh          build and run
#   install-deps.sh --test   also what the tests need (PDF tools, print spooler,
#                            the Debian package's tools and validators, lintian,
#                            groff for the manual pages, a PostgreSQL server
#                            for the results book and Qt Charts for its windows)
#   install-deps.sh --package   also what building the Debian package needs
set -euo pipefail

packages=(cmake ninja-build g++ lld qt6-base-dev zlib1g-dev fonts-liberation fonts-sil-andika fonts-dejavu-core xdg-utils)
# The results book: an SQLite file by default, or a PostgreSQL server.
packages+=(libqt6sql6-sqlite libqt6sql6-psql)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(poppler-utils cups printer-driver-cups-pdf)
  packages+=(dpkg-dev file desktop-file-utils appstream lintian groff-base)
  packages+=(postgresql qt6-charts-dev)
fi
# Qt's own Turkish texts: standard buttons, context menus, dialogs.
packages+=(qt6-translations-l10n)
# cpack's DEB generator reads the libraries' package names with dpkg-shlibdeps.
if [[ "${1:-}" == "--package" ]]; then
  packages+=(dpkg-dev file)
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
