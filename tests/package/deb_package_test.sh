#!/bin/sh
# Builds the Debian package from the build tree, unpacks it into a temporary root and runs
# the program from there; runs its maintainer scripts against a private odbcinst.ini.
# Nothing outside the temporary folder changes. Usage: deb_package_test.sh BUILD CPACK VERSION
set -eu

build=$1
cpack=$2
version=$3
driver_name='Microsoft Access Driver (*.mdb)'

work=$(mktemp -d "${TMPDIR:-/tmp}/foldgrid-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "deb_package: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/out/foldgrid_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work/out")"

[ "$(dpkg-deb -f "$deb" Package)" = foldgrid ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libodbc2 odbcinst odbc-mdbtools libfontconfig1 php-cli; do
  echo ", $depends," | grep -q ", $needed[ ,]" || fail "Depends lacks $needed: $depends"
done
# Every name is a real package: the build machine has them all installed.
for name in $(echo "$depends" | sed 's/([^)]*)//g; s/,/ /g'); do
  dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which is no installed package here"
done

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
files=$(cd "$work/root" && find . -type f | sort | tr '\n' ' ')
expected='./usr/bin/foldgrid ./usr/lib/foldgrid/Foldgrid.pdf ./usr/lib/foldgrid/Foldgrid.ucrv ./usr/lib/foldgrid/libfoldgrid_theme.so '
[ "$files" = "$expected" ] || fail "the package holds: $files"
for binary in usr/bin/foldgrid usr/lib/foldgrid/Foldgrid.ucrv usr/lib/foldgrid/libfoldgrid_theme.so; do
  if readelf -d "$work/root/$binary" | grep -Eq 'RPATH|RUNPATH'; then fail "$binary keeps a library path"; fi
done

# The unpacked program finds the unpacked module in ../lib/foldgrid, nothing else.
program=$work/root/usr/bin/foldgrid
env -u FOLDGRID_MODULE "$program" info >"$work/info.txt" 2>&1 || { cat "$work/info.txt" >&2; fail "info failed"; }
grep -qx 'caption: Foldgrid' "$work/info.txt" || fail "info printed: $(cat "$work/info.txt")"
env -u FOLDGRID_MODULE "$program" demo "$work/demo" >"$work/demo.txt" 2>&1 \
  || { cat "$work/demo.txt" >&2; fail "demo failed"; }
grep -q 'datatables.buttons.min.js' "$work/demo/index.html" || fail "demo wrote no whole page"
[ -s "$work/demo/js/jquery.datatables.min.js" ] || fail "demo wrote no carried files"

# The module finds its theme library beside itself: the property sheet loads it on opening.
env -u FOLDGRID_MODULE "$program" new "$work/t.fgt"
env -u FOLDGRID_MODULE QT_QPA_PLATFORM=offscreen LD_DEBUG=files "$program" edit "$work/t.fgt" >"$work/edit.log" 2>&1 &
editor=$!
# The loader maps a library it opens ("generating link map"); one it cannot open it only names.
theme_loaded() { grep -q "file=$work/root/usr/lib/foldgrid/libfoldgrid_theme\.so .*generating link map" "$work/edit.log"; }
for _ in $(seq 200); do
  if theme_loaded || ! kill -0 "$editor" 2>/dev/null; then break; fi
  sleep 0.05
done
kill "$editor" 2>/dev/null || true
wait "$editor" 2>/dev/null || true
theme_loaded || fail "the property sheet did not load the theme library beside the module"

# Installing registers the Access driver name; removing takes back only its own
# registration, so one made before (by the set-up script) stays.
export ODBCSYSINI="$work/odbc"
mkdir "$ODBCSYSINI"
registered() { odbcinst -q -d 2>/dev/null | grep -qF "[$driver_name]"; }
sh "$work/control/postinst" configure
registered || fail "postinst did not register the driver"
lib=$(odbcinst -q -d -n "$driver_name" | sed -n 's/^Driver=//p')
[ -f "$lib" ] || fail "the registered driver library $lib is not there"
sh "$work/control/postinst" configure
sh "$work/control/prerm" remove
registered || fail "prerm removed a registration it did not make"
sh "$work/control/prerm" remove
registered && fail "prerm left the driver registered"
sh "$work/control/prerm" remove || fail "prerm fails when the driver is gone already"
echo "deb_package: $(basename "$deb") built, unpacked and run"
