// The two forms a large table's page can take, from what `foldgrid publish` writes:
// the body-row form (every row a body row of the markup; the online loader appends rows
// one element at a time) and the data form (rows handed to the plug-in as data with
// deferred rendering). Where the host program does not write a form yet, the hand
// transforms below make it from the other one, exactly as the generator is to write it.

// The id of the element that holds the rows in the data form: the table's id and this.
export const kRowsElementSuffix = '_rows';

const kBodyOpen = '<tbody>\r\n';
const kTableEnd = '</tbody>\r\n</table>\r\n';
const kRowOpen = '   <tr>\r\n';
const kRowClose = '   </tr>\r\n';
const kCellOpen = '      <td>';
const kCellClose = '</td>\r\n';
// The option lines of the data modes go in front of this one (where the Ajax source's go).
const kInfoLine = /\r\n {6}info: (true|false),\r\n/;

const kOldLoaderStart = '   $.ajaxSetup({async: false});\r\n';

// A single-quoted script string's body, as the generator writes settings into the script.
const kJsEscapes = {
  '\\': '\\\\', "'": "\\'", '\r': '\\r', '\n': '\\n', '\u2028': '\\u2028', '\u2029': '\\u2029', '<': '\\x3C',
};
export function JsLiteral(text) {
  return text.replace(/[\\'\r\n\u2028\u2029<]/g, (c) => kJsEscapes[c]);
}

// One row as JSON that no cell can end the script element with: "<" and the two line
// separators are escaped (JSON.stringify already escapes quotes, backslashes and controls).
export function JsonRow(cells) {
  return JSON.stringify(cells).replace(/[<\u2028\u2029]/g,
    (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
}

// ---- Local rows (CSV and Access) -----------------------------------------------------

// What the plug-in trims off a body cell's markup; U+00A0 is not among them, as the page
// gives it back as "&nbsp;".
const kBlank = '[\\t\\n\\v\\f\\r \\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000\\ufeff]';
const kCellBlanks = new RegExp(`^${kBlank}+|${kBlank}+$`, 'g');

// Every row gets exactly one cell per column, trimmed as the plug-in reads body cells:
// missing cells are empty, extra ones dropped.
function FitRow(cells, columnCount) {
  const fitted = cells.slice(0, columnCount).map((cell) => cell.replace(kCellBlanks, ''));
  while (fitted.length < columnCount) fitted.push('');
  return fitted;
}

export function RowsElement(id, rows, columnCount) {
  return `<script type="application/json" id="${id}${kRowsElementSuffix}">[\r\n` +
    rows.map((cells) => JsonRow(FitRow(cells, columnCount))).join(',\r\n') +
    '\r\n]</script>\r\n';
}

export function LocalDataOptions(id) {
  return '      deferRender: true,\r\n' +
    `      data: JSON.parse(document.getElementById('${id}${kRowsElementSuffix}').textContent),\r\n`;
}

// The cells of the body rows exactly as written, each row a list of cell markups.
function BodyRows(body) {
  return body.split(kRowClose).filter((row) => row.startsWith(kRowOpen)).map((row) =>
    row.slice(kRowOpen.length).split(kCellClose).filter((cell) => cell.startsWith(kCellOpen))
      .map((cell) => cell.slice(kCellOpen.length)));
}

function BodyRowsMarkup(rows) {
  return rows.map((cells) => kRowOpen + cells.map((cell) => kCellOpen + cell + kCellClose).join('') + kRowClose)
    .join('');
}

function InsertOptions(page, options) {
  const at = page.search(kInfoLine);
  if (at < 0) throw new Error('the page has no "info" option line');
  return page.slice(0, at + 2) + options + page.slice(at + 2);
}

function TableParts(page, id) {
  const tableAt = page.indexOf(` id="${id}" `);
  const bodyAt = page.indexOf(kBodyOpen, tableAt);
  const endAt = page.indexOf(kTableEnd, bodyAt);
  if (tableAt < 0 || bodyAt < 0 || endAt < 0) throw new Error(`no table #${id} in the page`);
  return { bodyStart: bodyAt + kBodyOpen.length, bodyEnd: endAt, tableEnd: endAt + kTableEnd.length };
}

// Any rows element counts, so that a generator that names it otherwise is not taken for body rows.
export function IsLocalDataForm(page) {
  return page.includes('<script type="application/json"');
}

// Body rows to the data form: the same cells, now in the rows element, and two option lines.
export function LocalToDataForm(page, id, columnCount) {
  if (IsLocalDataForm(page)) return page;
  const { bodyStart, bodyEnd, tableEnd } = TableParts(page, id);
  const rows = BodyRows(page.slice(bodyStart, bodyEnd));
  const markup = page.slice(0, bodyStart) + page.slice(bodyEnd, tableEnd) + RowsElement(id, rows, columnCount) +
    page.slice(tableEnd);
  return InsertOptions(markup, LocalDataOptions(id));
}

// The data form back to body rows, for sizes where the generator writes the data form.
export function LocalToBodyForm(page, id) {
  if (!IsLocalDataForm(page)) return page;
  const open = `<script type="application/json" id="${id}${kRowsElementSuffix}">`;
  if (!page.includes(open) || !page.includes(LocalDataOptions(id))) {
    throw new Error('the data form is not written as this transform expects: update it to the generator');
  }
  const at = page.indexOf(open);
  const end = page.indexOf('</script>\r\n', at);
  const rows = JSON.parse(page.slice(at + open.length, end));
  const { bodyStart } = TableParts(page, id);
  return (page.slice(0, bodyStart) + BodyRowsMarkup(rows) + page.slice(bodyStart, at) +
    page.slice(end + '</script>\r\n'.length)).replace(LocalDataOptions(id), '');
}

// ---- CSV (online) --------------------------------------------------------------------

// Indexed by m_nLineEnding; any other value splits at LF.
const kLineSplits = ["'\\r\\n'", "'\\r'"];
const kLineSplitOther = "'\\n'";

// The first character of the separator, ";" when there is none (a surrogate pair kept whole).
function SeparatorCharacter(separator) {
  return separator ? String.fromCodePoint(separator.codePointAt(0)) : ';';
}

// What the generator writes in front of the DataTable call for CSV (online), from the settings.
export function OnlineLoader({ url, lineEnding, separator, columnCount, detectUrls, target }) {
  const lineSplit = kLineSplits[lineEnding] ?? kLineSplitOther;
  let out = `   var csvfile = '${JsLiteral(url)}';\r\n` +
    '   function csvRows(text)\r\n' +
    '   {\r\n' +
    `      var lines = text.split(${lineSplit});\r\n` +
    '      var rows = [];\r\n' +
    '      for (var i = 0; i < lines.length; i++)\r\n' +
    '      {\r\n' +
    `         if (lines[i].length > ${columnCount})\r\n` +
    '         {\r\n' +
    `            var cells = lines[i].split('${JsLiteral(SeparatorCharacter(separator))}');\r\n` +
    `            while (cells.length < ${columnCount}) cells.push('');\r\n` +
    `            cells.length = ${columnCount};\r\n` +
    '            rows.push(cells);\r\n' +
    '         }\r\n' +
    '      }\r\n' +
    '      return rows;\r\n' +
    '   }\r\n' +
    '   var htmlEscapes = { \'&\': \'&amp;\', \'<\': \'&lt;\', \'>\': \'&gt;\', \'"\': \'&quot;\', "\'": \'&#39;\' };\r\n' +
    '   function escapeHtml(text)\r\n' +
    '   {\r\n' +
    '      return /[&<>"\']/.test(text) ? text.replace(/[&<>"\']/g, function(c) { return htmlEscapes[c]; }) : text;\r\n' +
    '   }\r\n';
  if (detectUrls) out += `   var linkTarget = escapeHtml('${JsLiteral(target)}');\r\n`;
  out += '   function renderCell(value, type)\r\n' +
    '   {\r\n' +
    "      if (type === 'display')\r\n" +
    '      {\r\n';
  if (detectUrls) {
    out += '         if (/^[\\s\\x00-\\x1f\\x7f-\\x9f]*https?:\\/\\//i.test(value))\r\n' +
      '         {\r\n' +
      "            var address = value.replace(/^[\\s\\x00-\\x1f\\x7f-\\x9f]+/, '').trim();\r\n" +
      "            return '<a href=\"' + escapeHtml(address) + '\" target=\"' + linkTarget + '\">' + escapeHtml(value) + '</a>';\r\n" +
      '         }\r\n';
  }
  out += '         return escapeHtml(value);\r\n' +
    '      }\r\n' +
    "      return type === 'filter' && value.indexOf('&') !== -1 ? escapeHtml(value) : value;\r\n" +
    '   }\r\n';
  return out;
}

// The first entry of "columnDefs" (the priorities follow it).
export const kOnlineColumnDef = "{ targets: '_all', render: renderCell },\r\n                ";
const kOnlineColumnDefLast = "{ targets: '_all', render: renderCell }";

export const kOnlineDataOptions =
  '      deferRender: true,\r\n' +
  '      ajax: function(data, callback)\r\n' +
  '      {\r\n' +
  "         $.ajax({ url: csvfile, dataType: 'text' })\r\n" +
  '            .done(function(text) { callback({ data: csvRows(text) }); })\r\n' +
  '            .fail(function() { callback({ data: [] }); });\r\n' +
  '      },\r\n';

export function IsOnlineBodyForm(page) {
  return page.includes(kOldLoaderStart);
}

function OldLoaderRange(page, id) {
  const start = page.indexOf(kOldLoaderStart);
  const end = page.indexOf(`   $('#${id}').DataTable(\r\n`, start);
  if (start < 0 || end < 0) throw new Error('the page has no online loader');
  return { start, end };
}

// Today's loader to the data form: the fetch, the cutting and the renderer, from the settings.
export function OnlineToDataForm(page, id, settings) {
  if (!IsOnlineBodyForm(page)) return page;
  const { start, end } = OldLoaderRange(page, id);
  let out = page.slice(0, start) + OnlineLoader(settings) + page.slice(end);
  out = out.replace('      columnDefs: [', '      columnDefs: [' + kOnlineColumnDef);
  // No priorities: the separator after the render entry goes, as the generator trims it.
  out = out.replace(kOnlineColumnDef + '],', kOnlineColumnDefLast + '],');
  return InsertOptions(out, kOnlineDataOptions);
}

// Today's loader, from the table's settings: a synchronous request, one element at a time.
function BodyRowLoader({ url, lineEnding, separator, columnCount, detectUrls, target }) {
  const lineSplit = kLineSplits[lineEnding] ?? kLineSplitOther;
  let out = kOldLoaderStart;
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
    "            $('#$ID$ tbody').append($row);\r\n         }\r\n      }\r\n   });\r\n";
}

// The data form back to today's loader, for when the generator writes the data form.
export function OnlineToBodyForm(page, id, settings) {
  if (IsOnlineBodyForm(page)) return page;
  if (!page.includes(OnlineLoader(settings)) || !page.includes(kOnlineDataOptions)) {
    throw new Error('the data form is not written as this transform expects: update it to the generator');
  }
  return page.replace(OnlineLoader(settings), BodyRowLoader(settings).replaceAll('$ID$', id))
    .replace(kOnlineColumnDef, '').replace(kOnlineColumnDefLast, '').replace(kOnlineDataOptions, '');
}
