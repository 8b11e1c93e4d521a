#!/usr/bin/env bash
# The installed program works from a tree it cannot write to and never writes into it, even
# when run as root (who could): settings go to $XDG_CONFIG_HOME/kestrova, user files to the
# home folder, and a new install over the old one keeps both.
# Usage: installed_program.sh BUILD_DIR
source "$(dirname "$0")/common.sh"
build="$1"
root="$work/root"
usr="$root/usr"
install_into "$build" "$root"

# What an installed program consists of; nothing of a build run comes with it.
expected=(bin/kestrova bin/kestrova-cli share/kestrova/FDB.db0 share/kestrova/kestrova.conf
          "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
          "share/mime/packages/$app_id.xml" "share/icons/hicolor/scalable/apps/$app_id.svg"
          share/man/man1/kestrova.1.gz share/man/man1/kestrova-cli.1.gz share/doc/kestrova/copyright)
for size in "${icon_sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
for f in "${expected[@]}"; do [ -f "$usr/$f" ] || fail "not installed: $f"; done
[ "$(ls "$usr/bin")" = "$(printf 'kestrova\nkestrova-cli')" ] || fail "bin holds: $(ls "$usr/bin" | tr '\n' ' ')"
[ -z "$(files_of "$root" | grep -v '^usr/')" ] || fail "files outside the prefix"
[ -z "$(find "$root" -name '*.ksf')" ] || fail "settings files were installed"
for exe in "$usr/bin/kestrova" "$usr/bin/kestrova-cli"; do [ -x "$exe" ] || fail "$exe is not executable"; done

chmod -R a-w "$root"
# Every entry with its kind, mode, size, inode and modification time.
snapshot() { (cd "$root" && find . -printf '%p %y %m %s %i %T@\n' | sort); }
pristine=$(snapshot)
untouched() {
  local now
  now=$(snapshot)
  [ "$now" = "$pristine" ] || { diff <(echo "$pristine") <(echo "$now") || true; fail "the install tree changed $1"; }
}

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
unset KESTROVA_DB_KEY
mkdir -p "$HOME"
config="$XDG_CONFIG_HOME/kestrova"
users="$HOME/Kestrova/Users"
# A current directory that is neither the tree nor the home, so no relative path hides a write.
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"

start_program() {
  rm -f "$work/shot.png"
  timeout 120 "$usr/bin/kestrova" --today 2024-03-01 --screenshot "$work/shot.png" >"$work/run.log" 2>&1 ||
    { cat "$work/run.log"; fail "the installed kestrova did not start and save its window"; }
  png_size "$work/shot.png" >/dev/null || fail "no picture of the first window"
}

start_program
untouched "when the program ran"
for f in UsrDet UsrPpr UsrUnits UsrChol UsrWin UsrSMTP UsrEMF UsrEMT; do
  [ -f "$config/$f.ksf" ] || fail "$f.ksf is not in the config folder"
done
[ -d "$users" ] || fail "no user folder $users"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files written into the current directory"

# The installed tool finds the key in share/kestrova.
out=$("$usr/bin/kestrova-cli" create-user "$users" Alice) || fail "create-user: $out"
[ -f "$users/Alice.kvu" ] || fail "create-user made no $users/Alice.kvu"
out=$("$usr/bin/kestrova-cli" check "$users/Alice.kvu") || fail "check: $out"
grep -qx "Integrity check: ok" <<<"$out" || fail "check: $out"
grep -q "^UserPersonalInfo (1 rows)" <<<"$out" || fail "check lists no profile: $out"
grep -q "^Conversion: not needed" <<<"$out" || fail "a new user file needs converting: $out"
untouched "when kestrova-cli ran"

# An upgrade replaces share/kestrova; the user's settings and files stay and are used.
echo 1 >"$config/UsrUnits.ksf"
echo 1 >"$config/UsrPpr.ksf"
chmod -R u+w "$root"
rm -rf "$usr/share/kestrova"
install_into "$build" "$root"
chmod -R a-w "$root"
pristine=$(snapshot)
start_program
untouched "when the upgraded program ran"
[ "$(cat "$config/UsrUnits.ksf")" = 1 ] || fail "the unit setting was lost in the upgrade"
[ "$(cat "$config/UsrPpr.ksf")" = 1 ] || fail "the paper setting was lost in the upgrade"
out=$("$usr/bin/kestrova-cli" check "$users/Alice.kvu") || fail "check after the upgrade: $out"
grep -qx "Integrity check: ok" <<<"$out" || fail "Alice.kvu after the upgrade: $out"
echo "the installed program ran from a read-only tree and kept its settings in $config"
