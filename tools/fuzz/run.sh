#!/usr/bin/env bash
# Builds the fuzz preset and runs fuzzers side by side, each for the given time, on a copy of the samples in
# tests/fuzz-corpus/. What a fuzzer finds is left in build/fuzz/findings/; samples worth keeping are copied
# into the repository by hand.
# Usage: tools/fuzz/run.sh SECONDS [TARGET...]   (all targets when none is named, four at a time)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
seconds=${1:?how many seconds for each target}
shift
targets=("$@")
((${#targets[@]})) || targets=(save-file preferences config server-answers rich-text email)

tools/install-packages.sh $(sed 's/#.*//' packages-fuzz.txt)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

run() {
    local work=build/fuzz/findings/$1
    mkdir -p "$work/corpus"
    cp -n tests/fuzz-corpus/"$1"/* "$work/corpus/"
    build/fuzz/bin/zorvane-fuzz-"$1" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
        -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 && echo "$1: nothing found" ||
        echo "$1: a finding, see $work/log"
}
for target in "${targets[@]}"; do
    while (($(jobs -r | wc -l) >= 4)); do wait -n; done
    run "$target" &
done
wait
