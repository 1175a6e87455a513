#!/usr/bin/env bash
# Installs what is missing, builds, starts the print spooler and a private
# PostgreSQL server (stopped again however the tests end) and runs every test
# headless.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install-deps.sh --test
bash scripts/build.sh
bash scripts/print-spooler.sh
export SORULIK_PRINT_OUT=/var/spool/cups-pdf-test
SORULIK_PG_SOCKET=$(bash scripts/postgres-test.sh start)
export SORULIK_PG_SOCKET
# The server is stopped however the tests end; the tests' own result stays the
# script's exit status.
trap 'status=$?; bash "$root/scripts/postgres-test.sh" stop "$SORULIK_PG_SOCKET" || true; exit $status' EXIT
cd build
ctest --output-on-failure --timeout 600 -j2
