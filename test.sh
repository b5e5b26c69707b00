#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display or sound card.
# Usage: ./test.sh [preset]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${1:-release}

tools/install-packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
