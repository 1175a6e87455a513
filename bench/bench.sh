#!/usr/bin/env bash
# What things cost, in one run: for each topic one press of "Yeni Hazırla"
# (instructions counted by callgrind, and time over 1,000 presses), then the
# start-up and a sheet written to PDF, each beside an empty Qt Widgets program.
#   bench/bench.sh [BUILD_DIR]      (default: build; needs valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
B=${1:-build}
N=1000
RUNS=7
cmake --build "$B" -j2 --target sorulik-script sorulik-bench sorulik-empty >/dev/null
export QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Instructions of one whole process.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$tmp/cg.out" "$@" >/dev/null 2>"$tmp/cg.err"
  awk '/^(summary|totals):/ {print $2; exit}' "$tmp/cg.out"
}
# Median wall time of one whole process, in milliseconds.
millis() {
  for _ in $(seq "$RUNS"); do
    local t0 t1
    t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
  done | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}'
}

echo "One press of \"Yeni Hazırla\" ($N presses after choosing a kind)"
printf "%-20s %16s %12s\n" "topic" "instructions" "ms"
for t in $("$B/bench/sorulik-bench" topics); do
  i0=$(instructions "$B/bench/sorulik-bench" clicks "$t" 0)
  i1=$(instructions "$B/bench/sorulik-bench" clicks "$t" "$N")
  ms=$("$B/bench/sorulik-bench" clicks "$t" "$N" | awk '{print $(NF-3)}')
  printf "%-20s %16d %12s\n" "$t" $(((i1 - i0) / N)) "$ms"
done

W=TFormSorulikAltAltaTamSayfa
sheet=(--clock 1700000000 --today 2009-03-08 "select:$W.ComboBox1=Toplama" "select:$W.ComboBox2=Eldeli Toplama"
       "click:$W.ButtonHazirla")
echo
echo "Whole processes (median of $RUNS runs; instructions by callgrind)"
printf "%-34s %16s %10s %8s\n" "process" "instructions" "ms" "ratio"
e_i=$(instructions "$B/bench/sorulik-empty")
e_ms=$(millis "$B/bench/sorulik-empty")
row() {
  local name=$1; shift
  local i
  i=$(instructions "$@")
  ms=$(millis "$@")
  printf "%-34s %16d %10s %8s\n" "$name" "$i" "$ms" "$(awk -v a="$ms" -v b="$e_ms" 'BEGIN {printf "%.1f", a / b}')"
}
printf "%-34s %16d %10s %8s\n" "empty Qt Widgets program" "$e_i" "$e_ms" "1.0"
row "start-up (all windows created)" "$B/sorulik-script"
row "one sheet to PDF" "$B/sorulik-script" "${sheet[@]}" "render:$W.QuickRep1=$tmp/sheet.pdf"
sheet_ms=$ms
row "class set: 30 sheets + 30 keys, PDF" "$B/sorulik-script" "${sheet[@]}" "render-set:$W.QuickRep1=30:$tmp/set.pdf"
set_ms=$ms
row "one sheet to PNG" "$B/sorulik-script" "${sheet[@]}" "render:$W.QuickRep1=$tmp/sheet.png"
echo
echo "A class set of 30 sheets and their keys costs $(awk -v a="$set_ms" -v b="$sheet_ms" 'BEGIN {printf "%.1f", a / b}') single-sheet runs."
