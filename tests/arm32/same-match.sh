#!/usr/bin/env bash
# Plays one seeded match natively and, cross-built, on the phone's 32-bit Arm processor under qemu, and fails
# unless both report the same states and leave the same save file.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

tools/install-packages.sh $(sed 's/#.*//' packages-arm32.txt)
for preset in release arm32; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target zorvane-seeded-match
done
qemu=$(command -v qemu-arm || command -v qemu-arm-static)

# match.txt holds the slides of one whole match on seed 7, 48 turns up to the end, with a state every ten.
played=$(mktemp -d)
trap 'rm -rf "$played"' EXIT
play() {
    mkdir "$played/$1"
    "${@:2}" "$played/$1" 7 <tests/arm32/match.txt 2>"$played/$1.log" | grep '"score"' >"$played/$1.states"
}
play native build/release/bin/zorvane-seeded-match
play arm32 "$qemu" build/arm32/bin/zorvane-seeded-match

diff "$played/native.states" "$played/arm32.states"
cmp "$played/native/playerSave.save" "$played/arm32/playerSave.save"
echo "The seeded match ends the same on 32-bit Arm: $(wc -l <"$played/native.states") states and the save file agree"
