#!/usr/bin/env bash
# Runs every driver run of runs.txt (or RUNS_FILE) with SCRIPT_BINARY, each in
# a fresh empty working folder, and keeps what it printed and wrote:
#   OUTDIR/NNN/run      the run's line
#   OUTDIR/NNN/stdout   its output, the working folder's path written as <work>
#   OUTDIR/NNN/stderr   the same for its error output
#   OUTDIR/NNN/exit     its exit code
#   OUTDIR/NNN/files/   every file it wrote; a PDF is kept as FILE.txt (its
#                       text by pdftotext -layout) and FILE.pages (its page
#                       count), as its bytes change with the date of writing
#
#   tests/corpus/run-corpus.sh SCRIPT_BINARY OUTDIR [RUNS_FILE]
set -uo pipefail

usage() {
  echo "usage: $0 SCRIPT_BINARY OUTDIR [RUNS_FILE]" >&2
  exit 2
}
if [ $# -lt 2 ] || [ $# -gt 3 ]; then usage; fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
script=$(realpath -e "$1" 2>/dev/null) || { echo "$0: no program $1" >&2; exit 2; }
[ -x "$script" ] || { echo "$0: $script cannot be run" >&2; exit 2; }
runs=$(realpath -e "${3:-$here/runs.txt}" 2>/dev/null) || { echo "$0: no runs file ${3:-$here/runs.txt}" >&2; exit 2; }
for tool in pdftotext pdfinfo xargs realpath; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is needed" >&2; exit 2; }
done
mkdir -p "$2" || exit 2
out=$(realpath -e "$2")
# A corpus is made whole in one go: old runs left in OUTDIR would be compared too.
if [ -n "$(ls -A "$out")" ]; then
  echo "$0: $out is not empty" >&2
  exit 2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
work=$tmp/work
mkdir -m 700 "$tmp/runtime"
# The same surroundings for every run and every build.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp/runtime LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC
unset LANGUAGE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
# The working folder's path as a sed pattern.
work_pattern=$(printf '%s' "$work" | sed 's/[][\.*^$|/]/\\&/g')

# Keeps a file of the working folder under the run's files/.
keep() {
  local rel=$1 dest=$2/files/$1
  mkdir -p "$(dirname "$dest")"
  case ${rel,,} in
  *.pdf)
    pdftotext -layout "$work/$rel" "$dest.txt" 2>/dev/null || echo "pdftotext failed" >"$dest.txt"
    pdfinfo "$work/$rel" 2>/dev/null | sed -n 's/^Pages: *//p' >"$dest.pages"
    ;;
  *) cp "$work/$rel" "$dest" ;;
  esac
}

n=0
declare -A codes=()
failed=()
start=$(date +%s)
while IFS= read -r line || [ -n "$line" ]; do
  [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
  n=$((n + 1))
  id=$(printf '%03d' "$n")
  dir=$out/$id
  mkdir -p "$dir"
  printf '%s\n' "$line" >"$dir/run"
  # The line is split as a shell would split it (quotes, no expansion).
  args=()
  if ! mapfile -d '' -t args < <(printf '%s' "$line" | xargs printf '%s\0'); then
    echo "$0: run $id: cannot split its line" >&2
    exit 2
  fi
  rm -rf "$work"
  mkdir "$work"
  (cd "$work" && exec timeout 300 "$script" "${args[@]}") >"$tmp/stdout" 2>"$tmp/stderr" </dev/null
  code=$?
  sed "s/$work_pattern/<work>/g" "$tmp/stdout" >"$dir/stdout"
  sed "s/$work_pattern/<work>/g" "$tmp/stderr" >"$dir/stderr"
  echo "$code" >"$dir/exit"
  while IFS= read -r -d '' f; do
    keep "${f#"$work"/}" "$dir"
  done < <(find "$work" -type f -print0 | sort -z)
  codes[$code]=$((${codes[$code]:-0} + 1))
  [ "$code" = 0 ] || failed+=("$id:$code")
done <"$runs"
secs=$(($(date +%s) - start))

echo "runs: $n in ${secs}s, into $out"
echo "exit codes:"
for c in $(printf '%s\n' "${!codes[@]}" | sort -n); do
  printf '  %3s: %d runs\n' "$c" "${codes[$c]}"
done
[ ${#failed[@]} -eq 0 ] || echo "runs not exiting 0 (run:code): ${failed[*]}"
echo "files kept: $(find "$out" -path '*/files/*' -type f | wc -l)"
