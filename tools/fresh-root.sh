#!/usr/bin/env bash
# Checks that the README's two commands work on a machine that has nothing but a new Debian 12:
# makes such a system once in DIR/base, then, each in a new copy of it, clones BRANCH (main by
# default) of REPOSITORY (this repository by default) and runs `./play.sh --frames 120` then
# `./test.sh`, and `./test.sh sanitize`, so that the game and the sanitizers' build each start from
# nothing. A package missing from packages.txt shows as a failure there. Runs as root, on six cores,
# and downloads a whole system the first time, so it is not part of the usual tests.
# Usage: tools/fresh-root.sh DIR [REPOSITORY [BRANCH]]
set -euo pipefail
((EUID == 0)) || { echo "Run it as root: it makes and enters a system of its own." >&2; exit 1; }
(($# >= 1)) || { echo "Usage: $0 DIR [REPOSITORY [BRANCH]]" >&2; exit 1; }
dir=$(readlink -f "$1")
# The repository's own folder of history, so that a work tree of it can be given too.
repository=$(git -C "${2:-$(dirname "$0")}" rev-parse --path-format=absolute --git-common-dir)
branch=${3:-main}
cores=0-5
mounts=()

step() {
    local started=$SECONDS status=0
    echo "== $1"
    "${@:2}" || status=$?
    echo "== $1: $((SECONDS - started)) s, status $status"
    return "$status"
}

unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -R "${mounts[i]}" || echo "Could not unmount ${mounts[i]}" >&2
    done
    mounts=()
}
trap unmount_all EXIT
trap 'exit 1' INT TERM

attach() {
    mkdir -p "$2"
    mount "${@:3}" "$1" "$2"
    mounts+=("$2")
}

# Only what the installer leaves on every new machine: the names of this host and the package
# sources of a release with its updates and security fixes.
make_base() {
    command -v debootstrap >/dev/null || apt-get install -y debootstrap
    rm -rf "$dir/base.partial"
    debootstrap bookworm "$dir/base.partial"
    local mirror
    mirror=$(awk '$1 == "deb" { print $2; exit }' "$dir/base.partial/etc/apt/sources.list")
    cat >"$dir/base.partial/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/}-security bookworm-security main
EOF
    echo fresh >"$dir/base.partial/etc/hostname"
    printf '127.0.0.1\tlocalhost\n127.0.1.1\tfresh\n::1\tlocalhost ip6-localhost ip6-loopback\n' \
        >"$dir/base.partial/etc/hosts"
    mv "$dir/base.partial" "$dir/base"
}

# A new copy of the base system, with its own /proc, /sys and /dev, this machine's name servers, and
# the repository to clone from. Downloaded packages are kept between copies, which changes nothing
# in what each copy has installed.
enter_new_root() {
    root=$dir/root
    unmount_all
    # Never delete through a mount that is still there: it could be this machine's /dev.
    if awk -v root="$root/" 'index($2 "/", root) == 1 { found = 1 } END { exit !found }' \
        /proc/self/mounts; then
        echo "Something is still mounted in $root; unmount it first." >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
    cp -a "$dir/base" "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mkdir -p "$dir/archives/partial"
    attach proc "$root/proc" -t proc
    attach sysfs "$root/sys" -t sysfs
    attach /dev "$root/dev" --rbind
    mount --make-rslave "$root/dev"
    attach "$dir/archives" "$root/var/cache/apt/archives" --bind
    attach "$repository" "$root/mnt/origin" --bind -o ro
}

inside() {
    taskset -c "$cores" chroot "$root" env -i HOME=/root TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CMAKE_BUILD_PARALLEL_LEVEL=6 \
        "$@"
}

# A player who has only a new system installs git to clone the game, and nothing else.
clone() {
    inside apt-get update -q &&
        inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends git &&
        inside git clone --branch "$branch" file:///mnt/origin /root/zorvane
}

mkdir -p "$dir"
[[ -d $dir/base ]] || step "Making a new Debian 12 system" make_base

enter_new_root
step "Cloning" clone
step "./play.sh --frames 120" \
    inside env SDL_VIDEODRIVER=offscreen /root/zorvane/play.sh --frames 120
step "./test.sh" inside bash -c 'cd /root/zorvane && ./test.sh'

enter_new_root
step "Cloning" clone
step "./test.sh sanitize" inside bash -c 'cd /root/zorvane && ./test.sh sanitize'
