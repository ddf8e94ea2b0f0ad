#!/usr/bin/env bash
# Writes the harnesses' seed inputs into tests/fuzz/corpus/NAME/, the stored tables with
# the host program of a normal build. The seeds are checked in; run this again only to
# change them.
# Usage: tests/fuzz/make_corpus.sh [BUILD_DIR]   (default: build)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
foldgrid=${1:-$repo/build}/foldgrid
[ -x "$foldgrid" ] || { echo "make_corpus: no host program at $foldgrid: build the project first" >&2; exit 2; }

corpus=$here/corpus
rm -rf "$corpus"
mkdir -p "$corpus"/{stored_table,csv_markup,csv_quoted,js_literal,php_literal,text_decoders}

# Texts with everything that could end a literal, interpolate or break a line.
hostile=(
  "It's \"C:\\temp\\\" </script> done"
  'Price: $total {$row} ${x} \$ \x41 \u{41} \101 \0'
  $'line one\r\nline two\xe2\x80\xa8three\xe2\x80\xa9four'
  '&laquo; Prev &amp; <b>bold</b> &#039;quoted&#039;'
  'Zurück · 表格 · 😀 · tschüß'
  $'\'; alert(1); //\\'
)

# Stored tables, as the host program writes them.
long=$(printf 'x%.0s' {1..300})
"$foldgrid" new "$corpus/stored_table/defaults.fgt"
"$foldgrid" new "$corpus/stored_table/csv_local.fgt" m_nDataSource=0 m_strFileName=/data/orders.csv \
  m_strSeparator=, m_arrColumns= 'm_arrColumns+=Order|num|true|true|true|1' \
  'm_arrColumns+=Customer|string|false|true|true|' 'm_arrColumns+=Date|date|true|false|false|2'
"$foldgrid" new "$corpus/stored_table/mysql_texts.fgt" m_nDataSource=2 m_strMySqlServer=127.0.0.1:3306 \
  m_strMySqlUser=reader "m_strMySqlPassword=${hostile[1]}" "m_strCustomSql=SELECT * FROM t WHERE note = '$long'" \
  "m_strLangSearch=${hostile[4]}" 'm_mapBreakpointData[768]=16' 'm_mapBreakpointData[480]=9'
"$foldgrid" new "$corpus/stored_table/buttons.fgt" m_bButtonCopy=1 m_bButtonPdf=1 m_bButtonPrint=1 \
  "m_strButtonCopy=${hostile[0]}" m_clrSelected=#102030 m_nPagingType=5 m_arrColumns=

# CSV files; the first byte picks the separator and link setting (see csv_markup_fuzz.cpp).
csv() { printf '%b' "$1" > "$corpus/csv_markup/$2"; }
csv '\x00Order;Customer;Link\r\n10248;Jonas Kowalski;https://shop.example.test/10248\r\n10249;Łukasz Novak;-\r\n' semicolon_links.csv
csv '\x0Fa,b,c\n\n   \n  x , y ,z  \n\tlast\t\n' comma_blank_lines.csv
csv '\x21one\rtwo\rthree\r' carriage_returns_only.csv
csv '\x03M\xfcnchen|Caf\xe9|\x80 5|\x93quoted\x94\r\n' windows_1252.csv
csv '\x08\xef\xbb\xbfname\xc3\xa9;na\xc3\xafve;\xe2\x82\xac;\xf0\x9f\x98\x80\n\xc3\r\xa9;\xed\xa0\x80;\xc0\xaf\n' utf8_mark_and_broken.csv
csv '\x1Bhttp:x;https:y;xhttp:z;ahttps:b;http\nnothing here;<b>x</b>\n' link_cells.csv
csv '\x05before\x00after\nhidden\n' zero_byte.csv
{ printf '\x34\xff\xfe'; printf 'Name;City\r\nZoë;Zürich\r\n  ;\r\n https://e.test/a ;b\n' | iconv -f UTF-8 -t UTF-16LE; } \
  > "$corpus/csv_markup/utf16_mark.csv"
{ printf '\x0A\xff\xfe'; printf 'a\tb\rc\t😀x\n\n' | iconv -f UTF-8 -t UTF-16LE; printf 'z'; } \
  > "$corpus/csv_markup/utf16_odd_length.csv"

# Quoted CSV files; the first byte picks the form, title row, links and separator (see
# csv_quoted_fuzz.cpp).
quoted() { printf '%b' "$1" > "$corpus/csv_quoted/$2"; }
quoted '\x00"a;b";c;"d\r\ne"\r\n5" disk;x""y;"say ""hi"""\r\n' separators_quotes_line_breaks.csv
quoted '\x0f"Name","City"\r\n "Smith, J" ,"Oslo"x,z\n"never closed,\n  https://a.test ,b\n' title_row_blanks_unclosed.csv
quoted '\x31"a\xc3\xa9b"\xc3\xa9c\xc3\xa9"d\ne"\n' separator_beyond_ascii.csv
quoted '\x29""\t""\tx\n\t"\t"\t\n"""";"\r\n"\n' empty_and_blank_fields.csv
{ printf '\x27\xff\xfe'; printf '"K\xc3\xb6ln; N";"\xe6\x9d\xb1";"a ""b"""\r\n"x\r\ny";\xf0\x9f\x98\x80;z\r\n' | iconv -f UTF-8 -t UTF-16LE; } \
  > "$corpus/csv_quoted/utf16_quotes.csv"

# Texts for the literal writers, as UTF-16LE.
for i in "${!hostile[@]}"; do
  printf '%s' "${hostile[$i]}" | iconv -f UTF-8 -t UTF-16LE > "$corpus/js_literal/text$i"
  cp "$corpus/js_literal/text$i" "$corpus/php_literal/text$i"
done
printf '\x00\xd8x\x00\x00\xdc' > "$corpus/js_literal/lone_surrogates"

# Bytes for the decoders: well-formed UTF-8 of every length, Windows-1252, and the forms
# UTF-8 forbids (overlong, surrogate, beyond U+10FFFF, cut short).
dec() { printf '%b' "$1" > "$corpus/text_decoders/$2"; }
dec 'plain ASCII, long enough for sixteen at a time: 0123456789abcdef' ascii
printf '%s' "${hostile[4]}" > "$corpus/text_decoders/utf8_every_length"
dec 'M\xfcnchen \x80 \x81 \x8d \x8f \x90 \x9d \x9f \xa0 \xff' windows_1252
dec '\xc0\xaf \xe0\x80\xaf \xed\xa0\x80 \xed\xbf\xbf \xf4\x90\x80\x80 \xf8\x88\x80\x80\x80 \xc3' forbidden
dec '0123456789abcde\xc3\xa9 crosses the sixteen-byte step \xe2\x82' sequence_across_step
printf '%s' "${hostile[2]}" | iconv -f UTF-8 -t UTF-16LE > "$corpus/text_decoders/utf16_text"


# Spreadsheet files: "Z" and a fixture as it is, or its sheet's parts cut at zero bytes
# (see xlsx_fuzz.cpp and ods_fuzz.cpp); number formats: a double's eight bytes and a code.
mkdir -p "$corpus"/{xlsx,ods,number_format}
sheets=$repo/tests/fixtures/spreadsheet
for f in "$sheets"/*.xlsx; do { printf Z; cat "$f"; } > "$corpus/xlsx/$(basename "$f")"; done
for f in "$sheets"/*.ods; do { printf Z; cat "$f"; } > "$corpus/ods/$(basename "$f")"; done
for f in xlsxwriter libreoffice gnumeric; do
  for part in worksheets/sheet1.xml sharedStrings.xml styles.xml; do unzip -p "$sheets/$f.xlsx" "xl/$part"; printf '\0'; done \
    > "$corpus/xlsx/$f-parts.xml"
  unzip -p "$sheets/$f.xlsx" xl/workbook.xml >> "$corpus/xlsx/$f-parts.xml"
done
for f in libreoffice gnumeric; do unzip -p "$sheets/$f.ods" content.xml > "$corpus/ods/$f-content.xml"; done
format() { { printf '%b' "$1"; printf '%s' "$2"; } > "$corpus/number_format/$3"; }
format '\x00\x00\x00\x00\x00\x4a\x93\x40' '"$"#,##0.00_);[Red]\("$"#,##0.00\)' currency
format '\x00\x00\x00\x00\x00\x4a\x93\x40' '#,##0.0,," M";-0.0E+00;"zero";@' sections
format '\x00\x00\x00\x00\x00\x00\xc0\xbf' '0.0%;[Blue]-0.00%' percent
format '\x00\x00\x00\x00\x98\x1d\xe6\x40' '[$-409]dddd, mmmm d, yyyy h:mm:ss.00 AM/PM' date
format '\x29\xff\xff\xff\x40\x92\x46\x41' '[h]:mm:ss;yy-m-d' elapsed
format '\x9c\x75\x00\x88\x3c\xe4\x37\x7e' '000-00-0000 ?/? [>100]' large

echo "make_corpus: wrote $(find "$corpus" -type f | wc -l) seeds into $corpus"
