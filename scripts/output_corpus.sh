#!/usr/bin/env bash
# Publishes and stores a fixed set of tables of every source with one build, and writes
# every text the host can get out of each (stored bytes, get, get --json, emit, publish)
# into OUT. Run it with two builds and compare the folders to see what a change does to
# the published and stored bytes:
#   scripts/output_corpus.sh build-old /tmp/old && scripts/output_corpus.sh build /tmp/new
#   diff -r /tmp/old /tmp/new
# The tables are made in one fixed folder, so that paths in the output are the same for
# every build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: output_corpus.sh BUILD_DIR OUT_DIR}" && pwd)
out=${2:?usage: output_corpus.sh BUILD_DIR OUT_DIR}
fg="$build/foldgrid"
work=/tmp/foldgrid-output-corpus
rm -rf "$work" "$out"
mkdir -p "$work/data" "$out"
out=$(cd "$out" && pwd)

cp "$here"/tests/fixtures/csv/*.csv "$here/resources/sample/orders.csv" "$work/data/"
cp "$here"/tests/fixtures/access/*.mdb "$work/data/"
cp "$here"/tests/fixtures/spreadsheet/*.xlsx "$here"/tests/fixtures/spreadsheet/*.ods "$work/data/"
# A quoted export with a title row, links, markup and the characters every writer escapes.
printf '%s\r\n' 'Name,"Note, long",Amount,Link' \
  '"Smith, J.","He said ""hi""",1.234,http://example.com/?a=1&b=2' \
  'Ba$ID$r,"<b>bold</b> & </script>",-7,https://x.test/' \
  "O'Neil,\"line one" 'line two",0,mailto:x' \
  'Ünïcödé,€ 5,"3,5",www.nolink.test' \
  '' '  padded  ,  b  ,  12  ,  ' \
  > "$work/data/quoted.csv"
# More than a thousand rows, so that the data form and its threshold are reached.
{
  echo 'Id;Name;Amount;Date'
  for i in $(seq 1 1205); do echo "$i;Name $i;$((i * 37 % 1000)).$((i % 100));2024-$(( i % 12 + 1 ))-$(( i % 28 + 1 ))"; done
} > "$work/data/large.csv"

# A European bank export: Windows-1252, a decimal comma, day-first dates, a missing value.
printf 'Buchungstag;Empf\344nger;Betrag\r\n15.03.2024;Stra\337e GmbH;-1.234,56\r\n1.4.2024;M\374ller;NA\r\n02.01.2024;B\344cker;12,5\r\n' \
  > "$work/data/european.csv"

hostile='a"b'\''c\d</script><!--$ID$_&amp;_'"$(printf '\u2028')"'x'

cases=()
add() { cases+=("$*"); }
cols='m_arrColumns= m_arrColumns+=Order|num|true|true|true|1 m_arrColumns+=Customer|string|true|false|true|2 m_arrColumns+=Date|date|false|true|true m_arrColumns+=Amount|num-fmt|true|true|false|x m_arrColumns+=City'
buttons='m_bButtonColVis=1 m_bButtonPrint=1 m_bButtonCopy=1 m_bButtonExcel=1 m_bButtonPdf=1 m_bButtonCsv=1'

add defaults
for ds in 0 1 2 3 4 7; do add "m_nDataSource=$ds"; done
add "m_nDataSource=0 m_strFileName=$work/data/orders.csv m_bHeaderRow=1 $cols"
add "m_nDataSource=0 m_strFileName=$work/data/orders.csv m_bHeaderRow=1 m_bDetectUrls=1 $buttons m_nLargeTables=2"
add "m_nDataSource=0 m_strFileName=$work/data/large.csv m_bHeaderRow=1 $cols"
add "m_nDataSource=0 m_strFileName=$work/data/large.csv m_nLargeTables=1 m_strSeparator="
add "m_nDataSource=0 m_strFileName=$work/data/quoted.csv m_bHeaderRow=1 m_bQuotedFields=1 m_strSeparator=, m_bDetectUrls=1 m_strUrlTarget=_self\"x"
add "m_nDataSource=0 m_strFileName=$work/data/quoted.csv m_bHeaderRow=1 m_bQuotedFields=1 m_strSeparator=, m_nLargeTables=2 m_bColumnFilters=1"
add "m_nDataSource=0 m_strFileName=$work/data/quoted.csv m_bQuotedFields=0 m_strSeparator=,"
for f in blank_lines cp1252 cr_only empty utf16_mark utf16_no_mark utf8_mark zero_byte; do
  add "m_nDataSource=0 m_strFileName=$work/data/$f.csv"
  add "m_nDataSource=0 m_strFileName=$work/data/$f.csv m_nLargeTables=2 m_bHeaderRow=1"
done
add "m_nDataSource=0 m_strFileName=$work/data/missing.csv"
add "m_nDataSource=1 m_strUrl=https://example.com/data.csv m_nLineEnding=0 $cols"
add "m_nDataSource=1 m_strUrl=data.csv m_nLineEnding=1 m_strSeparator=, m_bQuotedFields=1 m_bHeaderRow=1 m_bDetectUrls=1"
add "m_nDataSource=1 m_strUrl=data.csv m_nLineEnding=2 m_strSeparator=| m_bColumnFilters=1 $buttons"
add "m_nDataSource=2 m_strMySqlServer=localhost m_strMySqlUser=u m_strMySqlPassword=p\$ID\$w m_strMySqlDatabase=db m_strMySqlTable=orders $cols"
add "m_nDataSource=2 m_strMySqlServer=localhost m_strMySqlTable=orders m_strMySqlFields=a,b m_strMySqlFilter=a>1 m_bDetectUrls=1"
add "m_nDataSource=2 m_strMySqlTable=orders m_strCustomSql=SELECT_*_FROM_x m_bColumnFilters=1 $buttons"
add "m_nDataSource=3 m_strFileName=$work/data/nwind.mdb m_strDbTable=Customers"
add "m_nDataSource=3 m_strFileName=$work/data/nwind.mdb m_strDbTable=Umsätze m_nLargeTables=2 m_bDetectUrls=1"
add "m_nDataSource=3 m_strFileName=$work/data/dates.mdb m_strDbTable=DateTest $cols"
add "m_nDataSource=3 m_strFileName=$work/data/nwind.mdb m_strDbTable=Orders"
add "m_nDataSource=4 m_strUrl=https://example.com/api $cols $buttons"
add "m_nDataSource=4 m_strUrl=api.php m_bColumnFilters=1 m_strLangColumnFilter=Filter"
for p in 0 1 2 3 4 5 6 9; do add "m_nPagingType=$p m_nPageLength=$((p * 7 - 3))"; done
for s in 0 1 2 3 5; do add "m_nFontStyle=$s m_nHeaderFontStyle=$(( (s + 1) % 4 )) m_strFontName=Times_New_Roman"; done
add "$buttons"
add "$buttons m_bLengthChange=0 m_bSearching=0 m_bShowInfo=0 m_bOrdering=0"
add "m_bButtonCsv=1 m_bButtonExcel=1 m_strButtonCsv=Daten m_strButtonExcel=X\"l"
add "m_bStateSave=1 m_bSelectableRows=1 m_bNoWrap=0 m_bCellBorders=1 m_bHover=0 m_bRowBorders=0 m_bOrderColumn=0 m_bStripe=0"
add "m_clrLine=0x00FEFEFE m_clrBackground=0xFF000000 m_clrStripedRow=0xFF000000 m_clrHoverRow=0xFF000000"
add "m_clrSelected=#112233 m_clrSorted=#445566 m_nSortedAlpha=300 m_clrText=#ABCDEF m_clrHeaderText=#010203"
add "m_nPaddingTop=0 m_nPaddingLeft=-3 m_nPaddingRight=100 m_nPaddingBottom=1 m_nButtonSpacing=0 m_nButtonRadius=20"
add "m_nFontSize=7 m_mapBreakpointData[768]=9 m_mapBreakpointData[480]=6 m_mapBreakpointData[1200]=30"
add "m_strExtraOptions=scrollX:_true, m_strLangDecimal=, m_strLangThousands=."
add "m_strLangPrevious=$hostile m_strLangSearch=$hostile m_strLangEmptyTable=$hostile m_strButtonPdf=$hostile"
add "m_strLangInfo=Zeige_START_ m_strLangLengthMenu=Zeige_MENU_ m_strLangSortAscending=€ m_strLangProcessing=…"
add "m_arrColumns= m_arrColumns+=$hostile m_arrColumns+=A|num|nope|0|false|2.5 m_arrColumns+=B||||| m_arrColumns+=C|string|true|true|true|7|extra"
add "m_bColumnFilters=1 m_strLangColumnFilter=$hostile $cols"
add "m_bHeaderRow=1 m_bQuotedFields=1 m_nLargeTables=1 m_bColumnFilters=1"
# Columns read from the data, with their guessed types.
add "m_nDataSource=0 m_strFileName=$work/data/orders.csv m_bHeaderRow=1 --columns-from-data"
add "m_nDataSource=0 m_strFileName=$work/data/large.csv --columns-from-data"
add "m_nDataSource=0 m_strFileName=$work/data/quoted.csv m_strSeparator=, m_bHeaderRow=1 m_bQuotedFields=1 --columns-from-data"
add "m_nDataSource=3 m_strFileName=$work/data/dates.mdb m_strDbTable=DateTest --columns-from-data"
# A typed "$ID$" in cells and in every kind of text setting stays as typed after publishing.
printf '%s\r\n' 'Id;Name' '1;a$ID$b' '2;$ID$ID$' '3;http://x.test/$ID$' > "$work/data/ids.csv"
add "m_nDataSource=0 m_strFileName=$work/data/ids.csv m_bDetectUrls=1 m_strUrlTarget=t\$ID\$ m_strFontName=F\$ID\$_Sans m_bButtonCopy=1 m_strButtonCopy=C\$ID\$ m_strLangSearch=S\$ID\$: m_strLangFirst=\$ID\$ m_bColumnFilters=1 m_strLangColumnFilter=\$ID\$"
add "m_nDataSource=0 m_strFileName=$work/data/ids.csv m_bDetectUrls=1 m_strUrlTarget=t\$ID\$ m_nLargeTables=2"
add "m_nDataSource=1 m_strUrl=d\$ID\$.csv m_bDetectUrls=1 m_strUrlTarget=t\$ID\$"
add "m_nDataSource=4 m_strUrl=api\$ID\$.php"
add "m_nDataSource=2 m_strMySqlServer=h\$ID\$ m_strMySqlUser=u\$ID\$ m_strMySqlPassword=a\$ID\$b m_strMySqlDatabase=d\$ID\$ m_strMySqlTable=t\$ID\$ m_bDetectUrls=1 m_strUrlTarget=t\$ID\$"

# Cells as text, in both forms; sort types of a table with a decimal comma on every road.
add "m_nDataSource=0 m_strFileName=$work/data/quoted.csv m_bHeaderRow=1 m_bQuotedFields=1 m_strSeparator=, m_bDetectUrls=1 m_bCellsAsText=1"
add "m_nDataSource=0 m_strFileName=$work/data/quoted.csv m_bHeaderRow=1 m_bQuotedFields=1 m_strSeparator=, m_bDetectUrls=1 m_bCellsAsText=1 m_nLargeTables=2"
add "m_nDataSource=0 m_strFileName=$work/data/european.csv m_bHeaderRow=1 m_strLangDecimal=, m_strLangThousands=. --columns-from-data"
add "m_nDataSource=1 m_strUrl=european.csv m_strLangDecimal=, m_strLangThousands=_ $cols"
add "m_nDataSource=2 m_strMySqlTable=orders m_strLangDecimal=, $cols"
add "m_nDataSource=4 m_strUrl=api m_strLangDecimal=, $cols"
# Spreadsheet files: the first sheet or one by name, both row forms, the reader's errors.
add "m_nDataSource=5"
add "m_nDataSource=5 m_strFileName=$work/data/libreoffice.xlsx m_bHeaderRow=1 m_bDetectUrls=1 --columns-from-data"
add "m_nDataSource=5 m_strFileName=$work/data/gnumeric.ods m_strDbTable=Zweites_Blatt $cols"
add "m_nDataSource=5 m_strFileName=$work/data/xlsxwriter.xlsx m_bHeaderRow=1 m_nLargeTables=2 m_bColumnFilters=1 m_bDetectUrls=1"
add "m_nDataSource=5 m_strFileName=$work/data/libreoffice.ods m_nLargeTables=1 --columns-from-data"
add "m_nDataSource=5 m_strFileName=$work/data/openpyxl.xlsx m_strDbTable=Missing"
add "m_nDataSource=5 m_strFileName=$work/data/nwind.mdb"
add "m_nDataSource=5 m_strFileName=$work/data/missing.xlsx"

# Numbers that set refuses but a table file may hold (another build's, or one written
# before set checked them). The table is made with 1 there and the number written over it,
# at the place where a table made with 2 differs.
refused=" m_nDataSource=7 m_nPagingType=9 m_nPageLength=-3 m_nFontStyle=5 m_nSortedAlpha=300 m_nPaddingLeft=-3 "
store_refused() {  # TABLE NAME NUMBER ARGS... (ARGS holding NAME=1)
  local table=$1 key=$2 number=$3 probe="$work/probe.fgt"
  shift 3
  "$fg" new "$probe" --force "${@/#$key=1/$key=2}" > /dev/null
  local at
  at=$({ cmp -l "$table" "$probe" || true; } | awk 'NR == 1 { print $1 - 1 }')
  rm -f "$probe"
  local v=$((number & 0xFFFFFFFF))
  printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))" |
    dd of="$table" bs=1 seek="$at" conv=notrunc status=none
}

# Colour rules and grouped rows.
rules='m_arrColorRules+=Amount|lt|0|#FF0000||1|cell m_arrColorRules+=*|contains|Kraków||#FFE4B5|0|row m_arrColorRules+=Date|between|2024-01-01;2024-06-30|0x00808080||0|cell'
add "m_nDataSource=0 m_strFileName=$work/data/orders.csv m_bHeaderRow=1 $cols $rules m_arrColorRules+=Customer|eq|$hostile||#00FFFF|0|cell"
add "m_nDataSource=0 m_strFileName=$work/data/large.csv m_bHeaderRow=1 $cols $rules m_nGroupColumn=4 m_clrGroupBackground=#E8EEF7"
add "m_nDataSource=1 m_strUrl=data.csv m_nLineEnding=2 $cols $rules m_nGroupColumn=1 m_bGroupCount=0 $buttons"
add "m_nDataSource=2 m_strMySqlServer=localhost m_strMySqlTable=orders $cols m_nGroupColumn=2 m_bOrdering=0 m_bColumnFilters=1 m_clrGroupText=#FFFFFF m_clrGroupBackground=#336699"
add "m_nDataSource=4 m_strUrl=https://example.com/api $cols $rules m_nGroupColumn=9 m_strLangThousands=. m_strLangDecimal=,"
add "m_nDataSource=3 m_strFileName=$work/data/nwind.mdb m_strDbTable=Customers m_arrColumns= m_arrColumns+=CustomerID m_arrColumns+=CompanyName m_arrColumns+=Country m_nGroupColumn=2 m_arrColorRules+=Country|eq|Germany||#FFE4B5|0|row"
# The line of a PDF or print button too large for the table.
add "m_nDataSource=0 m_strFileName=$work/data/large.csv m_bButtonPdf=1 m_bButtonPrint=1 m_strLangExportTooLarge=$hostile"
# Lists and ranges among the column filters, the row under the titles, the header that stays on
# screen, and the generic family after the font.
kinds='m_arrColumns= m_arrColumns+=Order|num|true|true|true|1|range m_arrColumns+=Customer|string|true|true|true|2|list m_arrColumns+=Date|date|false|true|true||range m_arrColumns+=Amount|num-fmt|true|true|false|x|range m_arrColumns+=City||||||list m_arrColumns+=Note|string|true|false|true||list m_arrColumns+=Text|string|true|true|true||range'
add "m_nDataSource=0 m_strFileName=$work/data/orders.csv m_bHeaderRow=1 m_bColumnFilters=1 m_nColumnFilterPlace=1 $kinds"
add "m_nDataSource=0 m_strFileName=$work/data/large.csv m_bHeaderRow=1 m_bColumnFilters=1 $kinds m_bFixedHeader=1 m_nFixedHeaderOffset=48 $buttons"
add "m_nDataSource=1 m_strUrl=data.csv m_bColumnFilters=1 m_nColumnFilterPlace=1 $kinds m_strLangFilterAll=$hostile m_strLangFilterFrom=von m_strLangFilterTo=bis"
add "m_nDataSource=2 m_strMySqlTable=orders m_bColumnFilters=1 $kinds m_strLangDecimal=, m_bStateSave=1"
add "m_nDataSource=4 m_strUrl=api.php m_bColumnFilters=1 m_nColumnFilterPlace=1 $kinds m_bFixedHeader=1 m_bSelectableRows=1"
add "m_nDataSource=3 m_strFileName=$work/data/dates.mdb m_strDbTable=DateTest m_bColumnFilters=1 $kinds m_clrBackground=0xFF000000"
add "m_bFixedHeader=1 m_nColumnFilterPlace=1 m_strLangFilterAll=Alle"
add "m_nDataSource=2 m_strMySqlTable=orders m_bColumnFilters=1 m_nColumnFilterPlace=1 $cols"
add "m_strFontName=Courier_New m_nHeaderFontStyle=1"
add "m_strFontName=Georgia,_serif"

n=0
for c in "${cases[@]}"; do
  n=$((n + 1))
  name=$(printf 't%03d' "$n")
  d="$out/$name"
  mkdir -p "$d"
  printf '%s\n' "$c" > "$d/case.txt"
  t="$work/$name.fgt"
  args=()
  stored=()
  if [ "$c" != defaults ]; then
    read -r -a words <<< "$c"
    # Underscores stand for blanks in the table above; names and paths keep theirs.
    for w in "${words[@]}"; do
      key=${w%%=*}
      val=${w#*=}
      case "$key" in
        m_strFileName|m_strUrl|m_strMySqlTable|m_strLangInfo|m_strLangLengthMenu|--*) args+=("$w") ;;
        *) if [[ "$refused" == *" $w "* ]]; then args+=("$key=1"); stored+=("$w"); else args+=("$key=${val//_/ }"); fi ;;
      esac
    done
  fi
  { "$fg" new "$t" "${args[@]}"; echo "exit $?"; } > "$d/new.txt" 2>&1 || true
  [ -f "$t" ] || continue
  for w in "${stored[@]}"; do store_refused "$t" "${w%%=*}" "${w#*=}" "${args[@]}"; done
  cp "$t" "$d/stored.fgt"
  { "$fg" get "$t"; echo "exit $?"; } > "$d/get.txt" 2>&1 || true
  { "$fg" get "$t" --json; echo "exit $?"; } > "$d/get.json" 2>&1 || true
  for what in html header css script start breakpoint:768 breakpoint:-1; do
    { "$fg" emit "$t" "$what" --folder 'js|scripts' --folder 'css|styles'; echo "exit $?"; } > "$d/emit-${what/:/_}.txt" 2>&1 || true
  done
  { "$fg" publish "$t" "$work/pub-$name" --id fg7; echo "exit $?"; } > "$d/publish.txt" 2>&1 || true
  if [ -d "$work/pub-$name" ]; then
    (cd "$work/pub-$name" && find . -type f | sort | while read -r f; do sha256sum "$f"; done) > "$d/published.sha256"
    for page in index.html index.php; do [ -f "$work/pub-$name/$page" ] && cp "$work/pub-$name/$page" "$d/$page"; done
    rm -rf "$work/pub-$name"
  fi
  # A change of a stored table, and the stored bytes it leaves.
  { "$fg" set "$t" m_nPageLength=25 m_bHeaderRow=0 m_strLangColumnFilter=Search; echo "exit $?"; } > "$d/set.txt" 2>&1 || true
  cp "$t" "$d/stored-after-set.fgt"
done
# The ODBC driver's own warnings carry a process id and a time.
find "$out" -name '*.txt' -exec sed -i -E 's/^\(process:[0-9]+\): ([A-Za-z-]+ \*\*): [0-9:.]+:/(process): \1:/' {} +
echo "output_corpus: $n tables into $out"
