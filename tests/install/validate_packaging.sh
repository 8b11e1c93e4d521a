#!/usr/bin/env bash
# The desktop entry, the AppStream metadata, the MIME package, the icons and the manual pages,
# as installed, pass the freedesktop and Debian tools that read them.
# Usage: validate_packaging.sh SOURCE_DIR BUILD_DIR
source "$(dirname "$0")/common.sh"
build="$2"
install_into "$build" "$work/root"
usr="$work/root/usr"

# Desktop entry: errors and warnings fail (hints, such as a further category, are advice).
entry="$usr/share/applications/$app_id.desktop"
out=$(desktop-file-validate "$entry" 2>&1) || true
if grep -E "error|warning" <<<"$out"; then fail "desktop-file-validate"; fi
# It opens both of the program's file types, one file at a time, as the program takes them.
grep -qx "Exec=kestrova %f" "$entry" || fail "the desktop entry does not pass the file: $(grep '^Exec=' "$entry")"
for type in application/x-kestrova-user application/x-kestrova-exchange; do
  grep -q "^MimeType=\(.*;\)\?$type;" "$entry" || fail "the desktop entry does not open $type"
done

# AppStream metadata with the desktop entry and icons beside it, as a software centre reads them.
appstreamcli validate --no-net --explain "$usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$work/root" || fail "appstreamcli validate-tree"

# Every screenshot the metadata names is one of the pictures kept for the web site.
pictures=$(sed -n 's|.*<image>.*/screenshots/\([^<]*\)</image>.*|\1|p' "$usr/share/metainfo/$app_id.metainfo.xml")
[ -n "$pictures" ] || fail "the AppStream metadata names no screenshot"
for picture in $pictures; do
  png_size "$1/packaging/screenshots/$picture" >/dev/null || fail "screenshot $picture"
done

# MIME package: well-formed, and the database built from it knows both extensions and gives
# them the program's icon.
mime="$usr/share/mime/packages/$app_id.xml"
xmllint --noout "$mime" || fail "xmllint $mime"
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
update-mime-database "$work/mime" 2>"$work/mime.log" || { cat "$work/mime.log"; fail "update-mime-database"; }
if grep -iE "warning|error|unknown" "$work/mime.log"; then fail "update-mime-database complained"; fi
for entry in "application/x-kestrova-user:\*\.kvu" "application/x-kestrova-exchange:\*\.kxf"; do
  grep -qx "[0-9]*:$entry" "$work/mime/globs2" || fail "no glob $entry in the MIME database"
  grep -qx "${entry%%:*}:$app_id" "$work/mime/icons" || fail "no icon for ${entry%%:*}"
done

# The icon the desktop entry and the MIME types name exists at every size, and each picture
# has the size of its folder.
grep -qx "Icon=$app_id" "$usr/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
xmllint --noout "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the scalable icon is no SVG"
for size in "${icon_sizes[@]}"; do
  picture="$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$picture" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$picture")" = "${size}x${size}" ] || fail "$picture is $(png_size "$picture")"
done

# Manual pages: groff finds nothing to warn about, and each names its program.
for page in kestrova kestrova-cli; do
  manual="$usr/share/man/man1/$page.1.gz"
  out=$(zcat "$manual" | groff -man -ww -z 2>&1) || fail "groff $manual"
  [ -z "$out" ] || { echo "$out"; fail "groff warns about $manual"; }
  zcat "$manual" | grep -q "^$page \\\\- " || fail "$manual has no NAME line for $page"
done
# The command-line tool's manual page describes every command its --help names.
commands=$("$usr/bin/kestrova-cli" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' | sort -u)
[ -n "$commands" ] || fail "kestrova-cli --help names no command"
described=$(zcat "$usr/share/man/man1/kestrova-cli.1.gz" | groff -man -Tascii 2>/dev/null | col -b |
              sed -n '/^COMMANDS/,/^[A-Z]/s/^       \([a-z][a-z-]*\)\( .*\)\?$/\1/p' | sort -u)
for command in $commands; do
  grep -qx "$command" <<<"$described" || fail "the manual page of kestrova-cli lacks the command $command"
done

# The user file has no password (the key is a setting of the installation); the metadata a
# software centre shows must not promise one.
if grep -qi "password" "$usr/share/metainfo/$app_id.metainfo.xml"; then fail "the AppStream text speaks of a password"; fi

# Debian's copyright file: machine-readable, naming the program and the sources of its data.
copyright="$usr/share/doc/kestrova/copyright"
[ -f "$copyright" ] || fail "no $copyright"
head -n 1 "$copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "$copyright is not in the machine-readable format"
grep -q "^Upstream-Name: Kestrova$" "$copyright" || fail "$copyright names no upstream"
grep -q "USDA National Nutrient Database" "$copyright" || fail "$copyright does not credit the food data"
echo "desktop entry, AppStream metadata, MIME package, icons, manual pages and copyright are valid"
