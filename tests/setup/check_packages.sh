#!/usr/bin/env bash
# Every CMake package the configured build found must come with the set-up's package list on a
# fresh machine: its config file is owned by a package in the list's dependency closure,
# without recommends. Usage: check_packages.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build_dir="$2"
# The list lives in one place, the set-up script.
packages=$(grep -ozP 'packages=\(\K[^)]*' "$source_dir/scripts/setup.sh" | tr '\0\n' '  ')
[ -n "$packages" ] || { echo "no package list found in scripts/setup.sh"; exit 1; }
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
              --no-replaces --no-enhances $packages | grep -v '^ ' | sed 's/:any$//' | sort -u)
missing=""
checked=0
for dir in $(grep -E '^[A-Za-z0-9_]+_DIR:PATH=/' "$build_dir/CMakeCache.txt" | sed 's/^[^=]*=//' | sort -u); do
  config=$(ls "$dir"/*Config.cmake "$dir"/*-config.cmake 2>/dev/null | head -n 1) || true
  [ -n "$config" ] || continue
  owner=$(dpkg -S "$config" 2>/dev/null | head -n 1 | cut -d: -f1) || true
  [ -n "$owner" ] || continue
  checked=$((checked + 1))
  grep -qx "$owner" <<<"$closure" || missing="$missing $owner($config)"
done
if [ -n "$missing" ]; then
  echo "a fresh machine would lack:$missing"
  exit 1
fi
echo "$checked CMake packages, each owned by a package the set-up installs"
