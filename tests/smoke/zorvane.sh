#!/usr/bin/env bash
# The player's program starts, draws and saves, and says plainly why when it cannot.
set -euxo pipefail
game=$1
cd "$(mktemp -d)"
trap 'rm -rf "$PWD"' EXIT

refuses() {
    local complaint=$1 status=0
    "${@:2}" --data-dir data --frames 1 2>log || status=$?
    [[ $status == 1 ]]
    grep "$complaint" log
}

"$game" --help | grep -- --data-dir
"$game" --data-dir data --size 360x640 --frames 5
[[ -n $(ls data) ]]

# A program timing the start hears of the first frame, once, on a descriptor it hands over.
ZORVANE_FIRST_FRAME_FD=3 "$game" --data-dir data --frames 3 3>told
[[ $(stat -c %s told) == 1 ]]
ZORVANE_FIRST_FRAME_FD=nonsense "$game" --data-dir data --frames 1 2>log
grep "not a pipe" log

refuses OpenGL env SDL_VIDEODRIVER=dummy "$game"

mkdir bin
cp "$game" bin
refuses asset bin/zorvane
