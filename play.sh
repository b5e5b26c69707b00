#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install-packages.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target zorvane)
exec "$root/build/release/bin/zorvane" "$@"
