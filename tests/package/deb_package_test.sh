#!/bin/sh
# Builds the Debian package from the build tree, unpacks it into a temporary root and runs
# the program from there, the user guide's first steps as the guide writes them among it;
# runs its maintainer scripts against a private odbcinst.ini. Nothing outside the temporary
# folder changes. Usage: deb_package_test.sh BUILD CPACK VERSION GUIDE.md
set -eu

build=$1
cpack=$2
version=$3
guide=$4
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
depends_on() { echo ", $depends," | grep -q ", $1[ ,]"; }
for needed in odbcinst odbc-mdbtools php-cli; do
  depends_on "$needed" || fail "Depends lacks $needed, which the program runs: $depends"
done
# Every name is a real package: the build machine has them all installed.
for name in $(echo "$depends" | sed 's/([^)]*)//g; s/,/ /g'); do
  dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which is no installed package here"
done
# The package that holds a file, by its path or, across a merged /usr, the one it resolves to.
owner() { { dpkg -S "$1" || dpkg -S "$(readlink -f "$1")"; } 2>/dev/null | sed -n '1s/:.*//p'; }

dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
files=$(cd "$work/root" && find . -type f | sort | tr '\n' ' ')
expected='./usr/bin/foldgrid ./usr/lib/foldgrid/Foldgrid.pdf ./usr/lib/foldgrid/Foldgrid.ucrv '\
'./usr/lib/foldgrid/libfoldgrid_theme.so ./usr/share/doc/foldgrid/copyright ./usr/share/foldgrid/orders.csv '\
'./usr/share/man/man1/foldgrid.1.gz '
[ "$files" = "$expected" ] || fail "the package holds: $files"
for binary in usr/bin/foldgrid usr/lib/foldgrid/Foldgrid.ucrv usr/lib/foldgrid/libfoldgrid_theme.so; do
  if readelf -d "$work/root/$binary" | grep -Eq 'RPATH|RUNPATH'; then fail "$binary keeps a library path"; fi
  # Every library a binary links comes with a package that Depends names.
  for library in $(readelf -d "$work/root/$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldd "$work/root/$binary" | awk -v l="$library" '$1 == l { print $3 }')
    package=$(owner "$path")
    [ -n "$package" ] || fail "$binary links $library ($path), which no installed package holds"
    depends_on "$package" || fail "$binary links $library from $package, which Depends lacks: $depends"
  done
done
# So does Qt's platform plug-in for X, without which the sheet opens no window.
xcb=$(dpkg -S '*/qt6/plugins/platforms/libqxcb.so' 2>/dev/null | sed -n '1s/:.*//p')
[ -n "$xcb" ] || fail "no installed package holds Qt's X platform plug-in libqxcb.so"
depends_on "$xcb" || fail "Depends lacks $xcb, which holds Qt's X platform plug-in: $depends"

# The guide and the copyright notices where Debian keeps a package's documents.
doc=$work/root/usr/share/doc/foldgrid
[ "$(readlink -f "$doc/Foldgrid.pdf")" = "$work/root/usr/lib/foldgrid/Foldgrid.pdf" ] \
  || fail "the guide in $doc is no link to the module's Foldgrid.pdf: $(ls -l "$doc")"
head -1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "copyright is not in Debian's format"
for carried in jquery.datatables.min.js jszip.min.js pdfmake.min.js vfs_fonts.js jquery-1.12.4.min.js; do
  grep -q "$carried" "$doc/copyright" || fail "copyright names no terms for $carried"
done

# The unpacked program finds the unpacked module in ../lib/foldgrid, nothing else.
program=$work/root/usr/bin/foldgrid
env -u FOLDGRID_MODULE "$program" info >"$work/info.txt" 2>&1 || { cat "$work/info.txt" >&2; fail "info failed"; }
grep -qx 'caption: Foldgrid' "$work/info.txt" || fail "info printed: $(cat "$work/info.txt")"
env -u FOLDGRID_MODULE "$program" demo "$work/demo" >"$work/demo.txt" 2>&1 \
  || { cat "$work/demo.txt" >&2; fail "demo failed"; }
grep -q 'datatables.buttons.min.js' "$work/demo/index.html" || fail "demo wrote no whole page"
[ -s "$work/demo/js/jquery.datatables.min.js" ] || fail "demo wrote no carried files"

# The manual page reads each command's help whole, as the program prints it.
man=$work/root/usr/share/man/man1/foldgrid.1.gz
gzip -t "$man" || fail "the manual page is not gzip"
flat() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
manual=$(zcat "$man" | MANWIDTH=2000 man -l - 2>&1 | flat)
for command in $("$program" --help | sed -n 's/^  \([a-z]*\) .*/\1/p'); do
  help=$("$program" "$command" --help)
  usage=$(echo "$help" | sed -n '1s/^usage: //p' | flat)
  text=$(echo "$help" | tail -n +3 | flat)
  case "$manual" in
    *"$usage $text"*) ;;
    *) fail "the manual page lacks the help of $command: $usage $text" ;;
  esac
done

# The guide's first steps, run as written in a fresh folder with the package's program on
# the path: its sample, not a copy, gives the rows.
steps() {
  awk '/^## / { inside = ($0 == "## Publish your first table") }
       inside && /^```/ { if (code) code = 0; else code = ($0 == "```sh"); next }
       inside && code' "$guide"
}
[ "$(steps | grep -c '^foldgrid ')" -ge 4 ] || fail "the guide's first chapter shows no steps: $(steps)"
mkdir "$work/first"
(cd "$work/first" && env -u FOLDGRID_MODULE PATH="$work/root/usr/bin:$PATH" sh -e -c "$(steps)") \
  >"$work/first.log" 2>&1 || { cat "$work/first.log" >&2; fail "the guide's first steps failed"; }
page=$work/first/site/index.html
[ "$(grep -c '<tr>' "$page")" = 421 ] || fail "the first steps published $(grep -c '<tr>' "$page") rows, not 420 and the header"
grep -q '<td>Łukasz Novak</td>' "$page" || fail "the first steps' page lacks the sample's orders"
named=$(env -u FOLDGRID_MODULE "$program" get "$work/first/orders.fgt" m_strFileName)
[ "$named" = "m_strFileName=$work/root/usr/share/foldgrid/orders.csv" ] || fail "the table names $named, not the package's sample"
[ "$(cat "$work/first.log")" = site/index.html ] || fail "the first steps printed more than the page's path: $(cat "$work/first.log")"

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
