// The form of a large table's page that `foldgrid publish` does not write, made by hand
// from the one it does, so that both can be timed at the same size: the body-row form
// (every row a body row of the markup; the online loader appends rows one element at a
// time; the MySQL page writes every row into itself) and, until the generator writes it,
// the local rows as data. Each transform expects the generator's text exactly and stops
// the run when it finds anything else.

const kBodyOpen = '<tbody>\r\n';
const kTableEnd = '</tbody>\r\n</table>\r\n';
const kRowOpen = '   <tr>\r\n';
const kRowClose = '   </tr>\r\n';
const kCellOpen = '      <td>';
const kCellClose = '</td>\r\n';
const kScriptEnd = '</script>\r\n';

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

// ---- Local rows (CSV and Access) -----------------------------------------------------

const RowsOpen = (id) => `<script type="application/json" id="${id}_rows">`;
const LocalDataOptions = (id) => '      deferRender: true,\r\n' +
  `      data: JSON.parse(document.getElementById('${id}_rows').textContent),\r\n`;

export function IsLocalDataForm(page) {
  return page.includes('<script type="application/json"');
}

function BodyRowsMarkup(rows) {
  return rows.map((cells) => kRowOpen + cells.map((cell) => kCellOpen + cell + kCellClose).join('') + kRowClose)
    .join('');
}

// The rows element's cells back into body rows, and the two option lines out of the script.
export function LocalToBodyForm(page, id) {
  const at = page.indexOf(RowsOpen(id));
  const bodyAt = page.lastIndexOf(kBodyOpen + kTableEnd, at);
  if (at < 0 || bodyAt < 0) throw new FormError('the rows element');
  const end = page.indexOf(kScriptEnd, at);
  const rows = JSON.parse(page.slice(at + RowsOpen(id).length, end));
  const bodyStart = bodyAt + kBodyOpen.length;
  const markup = page.slice(0, bodyStart) + BodyRowsMarkup(rows) + page.slice(bodyStart, at) +
    page.slice(end + kScriptEnd.length);
  return Cut(markup, LocalDataOptions(id), 'the data option lines');
}

// Until the generator writes the data form itself: the body rows' cells, trimmed as the
// plug-in trims a body cell (not U+00A0, which the page gives back as "&nbsp;"), one per
// column, as JSON in which no cell can end the element.
const kBlank = '[\\t\\n\\v\\f\\r \\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000\\ufeff]';
const kCellBlanks = new RegExp(`^${kBlank}+|${kBlank}+$`, 'g');

function JsonRow(cells, columnCount) {
  const fitted = cells.slice(0, columnCount).map((cell) => cell.replace(kCellBlanks, ''));
  while (fitted.length < columnCount) fitted.push('');
  return JSON.stringify(fitted).replace(/[<\u2028\u2029]/g,
    (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
}

function BodyRows(body) {
  return body.split(kRowClose).filter((row) => row.startsWith(kRowOpen)).map((row) =>
    row.slice(kRowOpen.length).split(kCellClose).filter((cell) => cell.startsWith(kCellOpen))
      .map((cell) => cell.slice(kCellOpen.length)));
}

export function LocalToDataForm(page, id, columnCount) {
  const bodyAt = page.indexOf(kBodyOpen, page.indexOf(` id="${id}" `));
  const endAt = page.indexOf(kTableEnd, bodyAt);
  const infoAt = page.search(/\r\n {6}info: (true|false),\r\n/);
  if (bodyAt < 0 || endAt < 0 || infoAt < 0) throw new FormError('the body-row page');
  const bodyStart = bodyAt + kBodyOpen.length;
  const tableEnd = endAt + kTableEnd.length;
  const rows = BodyRows(page.slice(bodyStart, endAt)).map((cells) => JsonRow(cells, columnCount));
  return page.slice(0, bodyStart) + kTableEnd + RowsOpen(id) + '[\r\n' + rows.join(',\r\n') + '\r\n]' + kScriptEnd +
    page.slice(tableEnd, infoAt + 2) + LocalDataOptions(id) + page.slice(infoAt + 2);
}

// ---- CSV (online) --------------------------------------------------------------------

const kLoaderStart = "   var csvfile = '";
const kRenderEntry = /\{ targets: '_all', render: renderCell \}(,\r\n {16})?/;
const kFetchOptions =
  '      deferRender: true,\r\n' +
  '      ajax: function(data, callback)\r\n' +
  '      {\r\n' +
  "         $.ajax({ url: csvfile, dataType: 'text' })\r\n" +
  '            .done(function(text) { callback({ data: csvRows(text) }); })\r\n' +
  '            .fail(function() { callback({ data: [] }); });\r\n' +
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
