#!/usr/bin/env bash
# The driver takes its options, answers every line with one line, and takes a picture.
set -euxo pipefail
drive=$1
cd "$(mktemp -d)"
trap 'rm -rf "$PWD"' EXIT

printf '%s\n' 'step 30' settle 'shot board.png' state nonsense |
    "$drive" --data-dir data --seed 7 --clock 2026-03-01T08:30:00 --size 360x640 --pref ANSWER=42 --render >answers

[[ $(cut -c 7 answers | tr -d '\n') == ttttft ]]
grep -aq PNG board.png
grep -r ANSWER=42 data

if "$drive" --data-dir data --clock 2026-02-30T00:00:00 </dev/null; then exit 1; fi
