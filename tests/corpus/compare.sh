#!/usr/bin/env bash
# Compares two folders written by run-corpus.sh and reports every difference:
# a run or a file found in one only, every PNG file whose decoded pixels
# differ and every other file whose bytes differ (with the first lines of the
# difference for text files). A PNG's bytes depend on how it was compressed,
# so PNGs that differ in bytes are decoded and compared pixel by pixel by the
# build's same-pixels program (SAME_PIXELS, or build/tests/same-pixels).
#   tests/corpus/compare.sh DIR_A DIR_B
# Exit code: 0 the same, 1 any difference, 2 bad arguments.
set -uo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
  echo "usage: $0 DIR_A DIR_B (two folders written by run-corpus.sh)" >&2
  exit 2
fi
a=$(realpath -e "$1")
b=$(realpath -e "$2")
same_pixels=${SAME_PIXELS:-$(dirname "${BASH_SOURCE[0]}")/../../build/tests/same-pixels}
for d in "$a" "$b"; do
  [ -n "$(find "$d" -mindepth 2 -maxdepth 2 -name run -print -quit)" ] ||
    { echo "$0: no runs in $d" >&2; exit 2; }
done

# Where two text files first differ, then the differing lines of both, each
# cut to a window around the first differing column (output lines are long).
show_text_difference() {
  local fa=$1 fb=$2 at line col skip
  at=$(LC_ALL=C cmp "$fa" "$fb" 2>&1 | sed -n 's/.* \(byte\|char\) \([0-9]*\), line \([0-9]*\).*/\2 \3/p')
  if [ -n "$at" ]; then
    line=${at#* }
    col=$((${at% *} - $(head -n $((line - 1)) "$fa" | wc -c)))
    skip=$((col > 100 ? col - 100 : 1))
    echo "    first difference: line $line, byte $col of the line; lines differing: $(diff "$fa" "$fb" | grep -c '^<') in A, $(diff "$fa" "$fb" | grep -c '^>') in B"
  else
    skip=1
  fi
  LC_ALL=C diff "$fa" "$fb" | grep '^[<>]' | head -n 12 | while IFS= read -r l; do
    echo "    ${l:0:1} $(printf '%s' "${l:2}" | cut -b "$skip-$((skip + 299))")"
  done
}

# "NNN" for a run folder, "NNN: FILE" for a file in one.
name() {
  local rel=$1
  case $rel in
  */*) echo "run ${rel%%/*}: ${rel#*/}" ;;
  *) echo "run $rel" ;;
  esac
}

differences=0
same_by_pixels=0
declare -A differing=()
while IFS= read -r line; do
  case $line in
  "Only in "*)
    where=${line#Only in }
    full=${where%%: *}/${where#*: }
    if [[ $full == "$a"/* ]]; then
      echo "$(name "${full#"$a"/}") only in $a"
      rel=${full#"$a"/}
    else
      echo "$(name "${full#"$b"/}") only in $b"
      rel=${full#"$b"/}
    fi
    ;;
  "Files "*" differ")
    pair=${line#Files "$a"/}
    rel=${pair%% and *}
    if [[ ${rel,,} == *.png ]]; then
      if [ ! -x "$same_pixels" ]; then
        echo "$(name "$rel") differs in bytes; no $same_pixels to compare its pixels (build the target same-pixels or set SAME_PIXELS)"
      elif how=$("$same_pixels" "$a/$rel" "$b/$rel" 2>&1); then
        same_by_pixels=$((same_by_pixels + 1))
        continue
      else
        echo "$(name "$rel") differs: ${how:-cannot be compared}"
      fi
    else
      echo "$(name "$rel") differs:"
      show_text_difference "$a/$rel" "$b/$rel"
    fi
    ;;
  *)
    echo "$line"
    rel=
    ;;
  esac
  differences=$((differences + 1))
  [ -z "$rel" ] || differing[${rel%%/*}]=1
done < <(LC_ALL=C diff -rq "$a" "$b" | sort)

runs=$(find "$a" -mindepth 1 -maxdepth 1 -type d | wc -l)
if [ "$differences" -eq 0 ]; then
  if [ "$same_by_pixels" -eq 0 ]; then
    echo "same: $runs runs, every file byte for byte"
  else
    echo "same: $runs runs, every file byte for byte but $same_by_pixels PNG files with the same pixels in other bytes"
  fi
  exit 0
fi
echo "DIFFERENT: $differences differences in ${#differing[@]} runs ($runs runs in $a)"
exit 1
