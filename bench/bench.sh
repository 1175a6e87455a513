#!/usr/bin/env bash
# What things cost, in one run: for each topic one press of "Yeni Hazırla"
# (instructions counted by callgrind, and time over 1,000 presses), then the
# start-up and a sheet written to PDF and PNG, each beside an empty Qt Widgets
# program: instructions (callgrind, the same on a busy machine), wall-clock
# time and peak memory (paired runs, the empty program and the process in
# turn, so a machine that slows down slows both).
#   bench/bench.sh [BUILD_DIR] [processes]
#     (BUILD_DIR default: build, brought up to date first; or any folder with
#     sorulik-script, bench/sorulik-bench and bench/sorulik-empty, such as an
#     older build kept for comparison; "processes": the whole processes only,
#     without the presses of each topic; needs valgrind and GNU time)
set -euo pipefail
cd "$(dirname "$0")/.."
B=${1:-build}
only_processes=${2:-}
N=1000
RUNS=7
if [ -f "$B/CMakeCache.txt" ]; then
  nice -n 5 cmake --build "$B" -j2 --target sorulik-script sorulik-bench sorulik-empty >/dev/null
fi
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
# One run: "MICROSECONDS PEAK_KIB".
timed() {
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f %M -o "$tmp/mem" "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo "$(((t1 - t0) / 1000)) $(tail -n 1 "$tmp/mem")"
}
median() {
  sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
# RUNS pairs of the empty program and the process; prints the process's median
# milliseconds and peak MiB and the medians of the pair-by-pair ratios.
paired() {
  : >"$tmp/pairs"
  for _ in $(seq "$RUNS"); do
    read -r e_us e_kib < <(timed "$B/bench/sorulik-empty")
    read -r us kib < <(timed "$@")
    echo "$us $kib $e_us $e_kib" >>"$tmp/pairs"
  done
  local ms mib wall mem
  ms=$(awk '{printf "%.1f\n", $1 / 1000}' "$tmp/pairs" | median)
  mib=$(awk '{printf "%.1f\n", $2 / 1024}' "$tmp/pairs" | median)
  wall=$(awk '{printf "%.2f\n", $1 / $3}' "$tmp/pairs" | median)
  mem=$(awk '{printf "%.2f\n", $2 / $4}' "$tmp/pairs" | median)
  echo "$ms $mib $wall $mem"
}

if [ "$only_processes" != processes ]; then
  echo "One press of \"Yeni Hazırla\" ($N presses after choosing a kind)"
  printf "%-20s %16s %12s\n" "topic" "instructions" "ms"
  for t in $("$B/bench/sorulik-bench" topics); do
    i0=$(instructions "$B/bench/sorulik-bench" clicks "$t" 0)
    i1=$(instructions "$B/bench/sorulik-bench" clicks "$t" "$N")
    ms=$("$B/bench/sorulik-bench" clicks "$t" "$N" | awk '{print $(NF-3)}')
    printf "%-20s %16d %12s\n" "$t" $(((i1 - i0) / N)) "$ms"
  done
  echo
fi

W=TFormSorulikAltAltaTamSayfa
sheet=(--clock 1700000000 --today 2009-03-08 "select:$W.ComboBox1=Toplama" "select:$W.ComboBox2=Eldeli Toplama"
       "click:$W.ButtonHazirla")
echo "Whole processes beside the empty program: instructions (callgrind), then the medians of"
echo "$RUNS paired runs: wall clock and peak memory, each with its ratio to the empty program's"
printf "%-36s %14s %7s %9s %7s %8s %7s\n" "process" "instructions" "ratio" "ms" "ratio" "MiB" "ratio"
e_i=$(instructions "$B/bench/sorulik-empty")
declare -A insns=()
row() {
  local name=$1 key=$2
  shift 2
  local i ms mib wall mem
  i=$(instructions "$@")
  insns[$key]=$i
  read -r ms mib wall mem < <(paired "$@")
  printf "%-36s %14d %7s %9s %7s %8s %7s\n" "$name" "$i" \
    "$(awk -v a="$i" -v b="$e_i" 'BEGIN {printf "%.2f", a / b}')" "$ms" "$wall" "$mib" "$mem"
}
read -r e_ms e_mib _ _ < <(paired "$B/bench/sorulik-empty")
printf "%-36s %14d %7s %9s %7s %8s %7s\n" "empty Qt Widgets program" "$e_i" "1.00" "$e_ms" "1.00" "$e_mib" "1.00"
row "start-up (all windows created)" start "$B/sorulik-script"
row "one sheet to PDF" pdf "$B/sorulik-script" "${sheet[@]}" "render:$W.QuickRep1=$tmp/sheet.pdf"
row "one sheet to PNG" png "$B/sorulik-script" "${sheet[@]}" "render:$W.QuickRep1=$tmp/sheet.png"
row "class set: 30 sheets + 30 keys, PDF" set "$B/sorulik-script" "${sheet[@]}" "render-set:$W.QuickRep1=30:$tmp/set.pdf"

# What the writing itself costs: each run less the same run writing nothing.
insns[press]=$(instructions "$B/sorulik-script" "${sheet[@]}")
printf "\n%-36s %14s\n" "writing only (less the run without it)" "instructions"
for key in pdf png set; do
  echo "$key $((${insns[$key]} - ${insns[press]}))"
done | while read -r key n; do
  case $key in
  pdf) name="one sheet to PDF" ;;
  png) name="one sheet to PNG" ;;
  set) name="class set, 30 + 30 pages" ;;
  esac
  printf "%-36s %14d\n" "$name" "$n"
done
echo
awk -v png="${insns[png]}" -v pdf="${insns[pdf]}" -v set="${insns[set]}" 'BEGIN {
  printf "A sheet as PNG costs %.2f of the same sheet as PDF (instructions).\n", png / pdf
  printf "A class set of 30 sheets and their keys costs %.1f single-sheet PDF runs (instructions).\n", set / pdf
}'
