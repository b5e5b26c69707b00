#!/usr/bin/env bash
# Runs clang-tidy with the project's check list over the sources, or over the files given.
# Needs the release build's compile commands: cmake --preset release first.
set -euo pipefail
cd "$(dirname "$0")/.."

files=("$@")
((${#files[@]})) || files=('src/' 'tools/' 'tests/')
run-clang-tidy -p build/release -quiet -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option "${files[@]}"
