#!/usr/bin/env bash
# Installs what the build needs (Debian 12), configures and builds into build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The one list of what the build needs; a test checks that it covers every CMake package found.
packages=(g++ cmake ninja-build pkg-config ccache qt6-base-dev qt6-charts-dev libsqlcipher-dev sqlcipher
          libcurl4-openssl-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
          libqt6opengl6-dev libgl-dev libxkbcommon-dev fonts-dejavu-core python3 locales
          librsvg2-bin desktop-file-utils appstream libxml2-utils shared-mime-info groff-base dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A number test runs under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

build="$root/build"
# ccache keeps its cache under the home folder; without one (some CI runners) it would fail.
if [ -z "${HOME:-}" ] && [ -z "${CCACHE_DIR:-}" ]; then
  export CCACHE_DIR="$build/ccache"
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)"
