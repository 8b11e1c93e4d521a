#!/usr/bin/env bash
# The build works with CMake's default generator (Make) as well as with Ninja: Make, unlike
# Ninja, makes no folder for a rule's output, so every rule that writes into a folder of its
# own has to make it. Configures a Make build of the sources in a scratch folder and builds the
# desktop files (icons and manual pages), the rules that write such folders.
# Usage: make_build.sh SOURCE_DIR
source "$(dirname "$0")/common.sh"
source_dir="$1"
cmake -S "$source_dir" -B "$work/build" -G "Unix Makefiles" >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log"
  fail "configuring a Make build failed"
}
cmake --build "$work/build" --target kestrova_desktop_files >"$work/build.log" 2>&1 || {
  cat "$work/build.log"
  fail "Make could not build the desktop files"
}
for size in "${icon_sizes[@]}"; do
  picture="$work/build/packaging/icons/${size}x${size}/$app_id.png"
  [ "$(png_size "$picture")" = "${size}x${size}" ] || fail "$picture is missing or not ${size}x${size}"
done
for page in kestrova kestrova-cli; do
  zcat "$work/build/packaging/man/$page.1.gz" | grep -q "^$page \\\\- " || fail "no manual page $page"
done
echo "a Make build draws every icon and compresses the manual pages"
