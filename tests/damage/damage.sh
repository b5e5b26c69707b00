#!/usr/bin/env bash
# The game under damage: killed at random moments, then on a full disk and on a folder that it cannot write.
# It plays on, and nothing that the folder held is damaged or lost.
# Usage: damage.sh SOAK [KILLS] [TURNS]   (the full and read-only disks need root; without it they are skipped)
set -euo pipefail
soak=$1
kills=${2:-20}
turns=${3:-300}
work=$(mktemp -d)
disk=$work/disk
cleanup() {
    if mountpoint -q "$disk"; then umount "$disk"; fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== killed at random moments"
"$soak" --kills "$kills" --seed 11 --data-dir "$work/killed"

mkdir "$disk"
if [[ $EUID -ne 0 ]] || ! mount -t tmpfs -o size=2m tmpfs "$disk" 2>/dev/null; then
    echo "== no disk of our own to fill or to make read-only: those cases are skipped"
    exit 0
fi
data=$disk/data

# Every fact must be as it was: the game can write nothing, so it can lose nothing either.
unchanged() {
    local after
    after=$("$soak" --facts "$data")
    if [[ $after != "$1" ]]; then
        echo "The folder held '$1' before and '$after' after" >&2
        exit 1
    fi
}

echo "== some progress on a disk with room"
"$soak" --seed 12 --turns "$turns" --data-dir "$data"
before=$("$soak" --facts "$data")

echo "== a full disk"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
"$soak" --seed 13 --turns "$turns" --data-dir "$data" --unwritable
unchanged "$before"

echo "== room again: the game writes once more"
rm "$disk/filler"
"$soak" --seed 14 --turns "$turns" --data-dir "$data"
before=$("$soak" --facts "$data")

echo "== a read-only folder, and one that cannot even be made"
mount -o remount,ro "$disk"
"$soak" --seed 15 --turns "$turns" --data-dir "$data" --unwritable
"$soak" --seed 16 --turns "$turns" --data-dir "$disk/never" --unwritable
unchanged "$before"
