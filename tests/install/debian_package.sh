#!/usr/bin/env bash
# The Debian package: made by CPack from the build, it holds exactly what the install rules
# install under /usr, owned by root, and depends on the runtime libraries it links.
# Usage: debian_package.sh BUILD_DIR
source "$(dirname "$0")/common.sh"
build="$1"

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
shopt -s nullglob
debs=("$work"/out/kestrova_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one kestrova_*.deb, found: ${debs[*]:-none}"
deb="${debs[0]}"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kestrova ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Version)" =~ ^[0-9]+\.[0-9]+ ]] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# The shipped settings are a conffile: a local change of the key or the update address survives
# an upgrade.
dpkg-deb -I "$deb" conffiles 2>/dev/null | grep -qx /usr/share/kestrova/kestrova.conf ||
  fail "kestrova.conf is not a conffile"

# The dependencies are computed from the libraries: every package that holds a library the
# executables load is named with a version, Qt and SQLCipher always among them (and curl, Qt's
# printing and whatever else once the programs call into them).
dpkg-deb -x "$deb" "$work/unpacked"
depends=$(field Depends)
needed=(libqt6core6 libqt6gui6 libqt6widgets6 libsqlcipher0)
for exe in kestrova kestrova-cli; do
  binary="$work/unpacked/usr/bin/$exe"
  for name in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    # A library as "name => path"; the dynamic loader (needed once the code uses thread-local
    # storage) by its path alone.
    path=$(ldd "$binary" | awk -v n="$name" '$1 == n && $2 == "=>" { print $3 }
                                           substr($1, 1, 1) == "/" && substr($1, length($1) - length(n)) == "/" n { print $1 }')
    [ -n "$path" ] || fail "$exe needs $name, which is not found"
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null) || fail "no package holds $path"
    needed+=("${owner%%:*}")
  done
done
versioned=$(sed 's/, /\n/g' <<<"$depends" | sed -n 's/^\([^ ]*\) (>= [^)]*)$/\1/p')
for package in $(printf '%s\n' "${needed[@]}" | sort -u); do
  grep -qxF "$package" <<<"$versioned" || fail "Depends lacks $package: $depends"
done

# The package holds the install rules' files, all of them and nothing else.
install_into "$build" "$work/root"
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)
installed=$(files_of "$work/root")
[ "$packaged" = "$installed" ] ||
  { diff <(echo "$installed") <(echo "$packaged") || true; fail "the package and the install rules differ"; }
owners=$(dpkg-deb -c "$deb" | awk '{ print $2 }' | sort -u)
[ "$owners" = "root/root" ] || fail "entries owned by $owners"
dpkg-deb -c "$deb" | grep -E " \./usr/bin/kestrova(-cli)?$" | grep -qv "^-rwxr-xr-x" &&
  fail "an executable is not mode 755"
# Stripped executables: the build's debugging data stays out of the package.
for exe in kestrova kestrova-cli; do
  if readelf -S "$work/unpacked/usr/bin/$exe" | grep -q '\.debug_info'; then fail "$exe is not stripped"; fi
done
echo "$(basename "$deb"): $(echo "$packaged" | wc -l) files; Depends: $depends"
