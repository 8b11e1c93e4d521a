#!/usr/bin/env bash
# Installs what the build needs (Debian 12), configures and builds into build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The one list of what the build needs; a test checks that it covers every CMake package found.
packages=(g++ cmake ninja-build pkg-config ccache qt6-base-dev qt6-charts-dev libsqlcipher-dev sqlcipher
          libcurl4-openssl-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
          libqt6opengl6-dev libgl-dev libxkbcommon-dev fonts-dejavu-core python3 locales
          librsvg2-bin desktop-file-utils appstream libxml2-utils shared-mime-info groff-base dpkg-dev
          poppler-utils qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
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

# What the build is for: the program (./run, the default), the tests (./test: warnings are
# errors) or the sanitizer run (./test --sanitize: the core tests and the command-line tool with
# AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own).
mode="${1:-run}"
case "$mode" in
  run | --run) mode=run build="$root/build" ;;
  --test) mode=test build="$root/build" ;;
  --sanitize) mode=sanitize build="$root/build-sanitize" ;;
  *) echo "usage: $0 [--run|--test|--sanitize]" >&2; exit 2 ;;
esac
# ccache keeps its cache under the home folder; without one (some CI runners) it would fail.
if [ -z "${HOME:-}" ] && [ -z "${CCACHE_DIR:-}" ]; then
  export CCACHE_DIR="$root/build/ccache"
fi

# The cached value of an option of the build folder, empty before the first configure.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null; }
configure() { cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"; }

case "$mode" in
  test)
    # ./test and ./run share build/: the tests turn warnings into errors, and keep them so.
    if [ ! -f "$build/build.ninja" ] || [ "$(cached KESTROVA_WERROR)" != ON ]; then
      configure -DKESTROVA_WERROR=ON
    fi
    cmake --build "$build" -j "$(nproc)"
    ;;
  run)
    [ -f "$build/build.ninja" ] || configure -DKESTROVA_WERROR=OFF
    if ! cmake --build "$build" -j "$(nproc)"; then
      # A build the tests left refusing warnings: a newer compiler's warning must not stop
      # the program, so build it once more with warnings shown only.
      [ "$(cached KESTROVA_WERROR)" = ON ] || exit 1
      echo "Building again with warnings not treated as errors."
      configure -DKESTROVA_WERROR=OFF
      cmake --build "$build" -j "$(nproc)"
    fi
    ;;
  sanitize)
    [ -f "$build/build.ninja" ] || configure -DKESTROVA_SANITIZE=ON
    cmake --build "$build" -j "$(nproc)" --target core_tests kestrova-cli
    ;;
esac
