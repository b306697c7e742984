#!/usr/bin/env bash
# Checks the Debian package that scripts/package built: its fields and contents with
# dpkg-deb, and, as root, `dpkg -i`, a run of what it installed and `dpkg -r` in a
# throwaway root (dpkg --root on a temporary folder, never this machine's root).
# Usage: tests/install/check_deb.sh BUILD_DIR PACKAGE.deb
set -euo pipefail
build=$1 deb=$2
fail() { echo "check_deb: $*" >&2; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(field Package)" = graceful ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version $(field Version), the project's is $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6widgets6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends misses $library: $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
expected=(./usr/bin/graceful-try ./usr/bin/graceful-find ./usr/bin/graceful-count
          ./usr/share/applications/graceful-find.desktop
          ./usr/share/icons/hicolor/scalable/apps/graceful.svg
          ./usr/share/man/man1/graceful.1.gz ./usr/share/doc/graceful/README.md ./usr/bin/graceful)
for edition in en sk; do
  for window in try_ find count; do expected+=("./usr/lib/graceful/$edition/$window"); done
done
for file in "${expected[@]}"; do
  grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done
if grep -E '^\./usr/bin/' <<<"$contents" | grep -vE '^\./usr/bin/(graceful[^/]*)?$'; then
  fail "the package puts something other than graceful* on the PATH"
fi
echo "check_deb: fields and contents as expected (Depends: $depends)"

if [ "$(id -u)" -ne 0 ]; then
  echo "check_deb: not root, so no dpkg -i into a throwaway root"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The throwaway root has no other packages, so dpkg cannot check the dependencies
# there; the programs run against this machine's libraries.
dpkg --root="$root" --log="$work/dpkg.log" --force-depends -i "$deb" >"$work/out" 2>&1 ||
  { cat "$work/out" >&2; fail "dpkg -i failed"; }

[ "$("$root/usr/bin/graceful" --version)" = "graceful $version" ] || fail "graceful --version is not $version"
# The launcher execs the window, so its process shows which program it became.
started=$(xvfb-run -a sh -c '"$1" --edition sk 2>/dev/null & pid=$!
  for _ in $(seq 100); do
    exe=$(readlink "/proc/$pid/exe") || break
    case $exe in */lib/graceful/*) break ;; esac
    sleep 0.1
  done
  echo "$exe"; kill "$pid"' sh "$root/usr/bin/graceful-find")
[ "$started" = "$root/usr/lib/graceful/sk/find" ] || fail "graceful-find --edition sk ran '$started'"

dpkg --root="$root" --log="$work/dpkg.log" -r graceful >"$work/out" 2>&1 ||
  { cat "$work/out" >&2; fail "dpkg -r failed"; }
left=$(find "$root" -path "$root/var" -prune -o ! -type d -print)
[ -z "$left" ] || fail "dpkg -r left: $left"
echo "check_deb: dpkg -i into a throwaway root, graceful-find --edition sk under xvfb-run, dpkg -r: clean"
