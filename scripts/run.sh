#!/usr/bin/env bash
# Installs what is missing, builds and starts Sorulik.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Sorulik needs a desktop session (DISPLAY is not set)." >&2
  exit 1
fi
exec build/sorulik
