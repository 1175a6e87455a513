#!/usr/bin/env bash
# A throw-away PostgreSQL server for the tests, on a Unix socket only (no
# TCP), apart from any server of the machine; its user is "sorulik", trusted.
#   postgres-test.sh start   starts one; prints the folder of its socket
#   postgres-test.sh stop DIR   stops it and removes its folder
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [[ -z $bin ]]; then
  echo "postgres-test.sh: PostgreSQL is not installed (scripts/install-deps.sh --test installs it)" >&2
  exit 1
fi
# As root the server runs as the postgres user, which must own its files.
as_server() {
  if ((EUID == 0)); then runuser -u postgres -- "$@"; else "$@"; fi
}
case ${1:-} in
start)
  dir=$(mktemp -d /tmp/sorulik-pg.XXXXXX)
  ((EUID == 0)) && chown postgres "$dir"
  if ! as_server "$bin/initdb" -D "$dir/data" -A trust -U sorulik >"$dir/initdb.log" 2>&1 ||
    ! as_server "$bin/pg_ctl" -D "$dir/data" -o "-k $dir -c listen_addresses='' -c max_connections=100" \
      -l "$dir/log" -w start >/dev/null; then
    cat "$dir/initdb.log" "$dir/log" >&2 2>/dev/null || true
    rm -rf "$dir"
    exit 1
  fi
  echo "$dir"
  ;;
stop)
  dir=${2:?postgres-test.sh stop needs the folder start printed}
  [[ -d $dir/data ]] && as_server "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
  rm -rf "$dir"
  ;;
*)
  echo "usage: postgres-test.sh start | stop DIR" >&2
  exit 2
  ;;
esac
