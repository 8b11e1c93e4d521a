# Shared by the install checks: a scratch folder removed on exit (write bits restored first,
# as the checks make trees read-only), failures, and the install of the build under /usr.
set -euo pipefail

app_id=org.kestrova.Kestrova
icon_sizes=(16 22 24 32 48 64 128 256 512)

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# install_into BUILD ROOT: the build's install rules with prefix /usr into ROOT (a DESTDIR).
install_into() {
  DESTDIR="$2" cmake --install "$1" --prefix /usr >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "cmake --install failed"
  }
}

# Every regular file and link of a tree, relative to it, sorted.
files_of() { (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort); }

# Width and height of a PNG picture.
png_size() {
  python3 - "$1" <<'PY'
import struct, sys
head = open(sys.argv[1], "rb").read(24)
if head[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("not a PNG picture: " + sys.argv[1])
print("%dx%d" % struct.unpack(">II", head[16:24]))
PY
}
