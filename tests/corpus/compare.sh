#!/usr/bin/env bash
# Compares two folders written by run-corpus.sh and reports every difference:
# a run or a file found in one only, and every file whose bytes differ (with
# the first lines of the difference for text files).
#   tests/corpus/compare.sh DIR_A DIR_B
# Exit code: 0 the same, 1 any difference, 2 bad arguments.
set -uo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
  echo "usage: $0 DIR_A DIR_B (two folders written by run-corpus.sh)" >&2
  exit 2
fi
a=$(realpath -e "$1")
b=$(realpath -e "$2")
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
declare -A differing=()
while IFS= read -r line; do
  differences=$((differences + 1))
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
      echo "$(name "$rel") differs ($(stat -c %s "$a/$rel") and $(stat -c %s "$b/$rel") bytes)"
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
  [ -z "$rel" ] || differing[${rel%%/*}]=1
done < <(LC_ALL=C diff -rq "$a" "$b" | sort)

runs=$(find "$a" -mindepth 1 -maxdepth 1 -type d | wc -l)
if [ "$differences" -eq 0 ]; then
  echo "same: $runs runs, every file byte for byte"
  exit 0
fi
echo "DIFFERENT: $differences differences in ${#differing[@]} runs ($runs runs in $a)"
exit 1
