#!/usr/bin/env bash
# Installs whatever is missing of packages.txt and of the packages named on the command line. A name such as
# libfmt-dev:armhf adds its architecture to dpkg first.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
foreign=()
for package in $(sed 's/#.*//' packages.txt) "$@"; do
    [[ $package != *:* ]] || foreign+=("${package#*:}")
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
for architecture in $(printf '%s\n' "${foreign[@]}" | sort -u); do
    dpkg --print-foreign-architectures | grep -qx "$architecture" || "${as_root[@]}" dpkg --add-architecture "$architecture"
done
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
