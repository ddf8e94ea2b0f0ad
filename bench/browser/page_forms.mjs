// The body-row form of a large table's page where no setting makes the host program write
// it, made by hand from the page it does write, so that both forms can be timed at the
// same size: the online loader that appends rows one element at a time, and the MySQL page
// that writes every row into itself. Each transform expects the generator's text exactly
// and stops the run when it finds anything else.

class FormError extends Error {
  constructor(what) {
    super(`${what} is not written as this transform expects: update bench/browser/page_forms.mjs to the generator`);
  }
}

function Cut(page, text, what) {
  if (!page.includes(text)) throw new FormError(what);
  return page.replace(text, '');
}

// A single-quoted script string's body, as the generator writes settings into the script.
const kJsEscapes = {
  '\\': '\\\\', "'": "\\'", '\r': '\\r', '\n': '\\n', '\u2028': '\\u2028', '\u2029': '\\u2029', '<': '\\x3C',
};
function JsLiteral(text) {
  return text.replace(/[\\'\r\n\u2028\u2029<]/g, (c) => kJsEscapes[c]);
}

// ---- CSV (online) --------------------------------------------------------------------

const kLoaderStart = "   var csvfile = '";
const kRenderEntry = /\{ targets: '_all', render: renderCell \}(,\r\n {16})?/;
const kFetchOptions =
  '      deferRender: true,\r\n' +
  '      ajax: function(data, callback)\r\n' +
  '      {\r\n' +
  '         var request = new XMLHttpRequest();\r\n' +
  "         request.open('GET', csvfile);\r\n" +
  "         request.responseType = 'arraybuffer';\r\n" +
  '         request.onloadend = function()\r\n' +
  '         {\r\n' +
  '            var fetched = request.status >= 200 && request.status < 300 && request.response;\r\n' +
  '            callback({ data: fetched ? csvRows(csvText(new Uint8Array(request.response))) : [] });\r\n' +
  '         };\r\n' +
  '         request.send();\r\n' +
  '      },\r\n';

// Indexed by m_nLineEnding; any other value splits at LF.
const kLineSplits = ["'\\r\\n'", "'\\r'"];
const kLineSplitOther = "'\\n'";

// The first character of the separator, ";" when there is none (a surrogate pair kept whole).
function SeparatorCharacter(separator) {
  return separator ? String.fromCodePoint(separator.codePointAt(0)) : ';';
}

// The loader that filled the body before the rows were fetched as data: a synchronous
// request, then one element at a time.
function BodyRowLoader(id, { url, lineEnding, separator, columnCount, detectUrls, target }) {
  const lineSplit = kLineSplits[lineEnding] ?? kLineSplitOther;
  let out = '   $.ajaxSetup({async: false});\r\n';
  if (detectUrls) {
    out += '   function formatLink(url)\r\n   {\r\n      if (url)\r\n      {\r\n' +
      `         return $('<a></a>').attr('href', url).attr('target', '${JsLiteral(target)}').text(url);\r\n` +
      '      }\r\n      else\r\n      {\r\n         return "";\r\n      }\r\n   }\r\n\r\n';
  }
  out += `   var csvfile = '${JsLiteral(url)}';\r\n   $.get(csvfile, function(data)\r\n   {\r\n` +
    `      var linesArray = data.split(${lineSplit});\r\n` +
    '      for (var i=0; i<linesArray.length; i++)\r\n      {\r\n' +
    `         if (linesArray[i].length > ${columnCount})\r\n         {\r\n` +
    `            var rowArray = linesArray[i].split('${JsLiteral(SeparatorCharacter(separator))}');\r\n` +
    "            var $row = $('<tr></tr>');\r\n            for (var j=0; j<rowArray.length; j++)\r\n            {\r\n";
  if (detectUrls) {
    out += "               if ((rowArray[j].indexOf('http:') != -1) || (rowArray[j].indexOf('https:') != -1))\r\n" +
      '               {\r\n                  rowArray[j] = formatLink(rowArray[j]);\r\n' +
      "                  $('<td></td>').append(rowArray[j]).appendTo($row);\r\n               }\r\n               else\r\n";
  }
  return out + "               $('<td></td>').text(rowArray[j]).appendTo($row);\r\n            }\r\n" +
    `            $('#${id} tbody').append($row);\r\n         }\r\n      }\r\n   });\r\n`;
}

// The fetch, cutting and cell renderer replaced by the element-at-a-time loader.
export function OnlineToBodyForm(page, id, settings) {
  const start = page.indexOf(kLoaderStart);
  const end = page.indexOf(`   $('#${id}').DataTable(\r\n`, start);
  if (start < 0 || end < 0 || !kRenderEntry.test(page)) throw new FormError('the online loader');
  const out = page.slice(0, start) + BodyRowLoader(id, settings) + page.slice(end).replace(kRenderEntry, '');
  return Cut(out, kFetchOptions, 'the fetch option lines');
}

// ---- MySQL ---------------------------------------------------------------------------

// The page's own limit of rows it writes into itself, raised so that it writes all of them.
export function MySqlToBodyForm(page, rows) {
  const limit = /^( {3}const MOST_ROWS_IN_PAGE = )\d+;\r$/m;
  if (!limit.test(page)) throw new FormError('the MySQL page\'s row limit');
  return page.replace(limit, `$1${rows};\r`);
}

export function IsServerSideHead(head) {
  return /<table [^>]*data-server-side="true"/.test(head);
}
