#!/usr/bin/env bash
# Builds the Debian package build/sorulik_<version>_<arch>.deb
# (install it with: apt install ./build/sorulik_*.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
bash scripts/build.sh
cd build
cpack -G DEB
ls "$PWD"/sorulik_*.deb
