// Small .xlsx workbooks made here, so that a test can shape a sheet of any size: one
// sheet of inline strings and numbers, each cell with its style's number format.
import zlib from 'node:zlib';

const kMain = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const kRelationships = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';
const kPackage = 'http://schemas.openxmlformats.org/package/2006/relationships';

function Little(value, bytes) {
  const out = Buffer.alloc(bytes);
  out.writeUIntLE(value, 0, bytes);
  return out;
}

// A ZIP archive of deflated entries, as spreadsheet programs write them.
function ZipArchive(parts) {
  const files = [];
  const directory = [];
  let offset = 0;
  for (const [name, text] of parts) {
    const content = Buffer.from(text, 'utf8');
    const data = zlib.deflateRawSync(content);
    const fileName = Buffer.from(name, 'utf8');
    const common = Buffer.concat([Little(20, 2), Little(0, 2), Little(8, 2), Little(0, 4), Little(zlib.crc32(content), 4),
      Little(data.length, 4), Little(content.length, 4), Little(fileName.length, 2), Little(0, 2)]);
    const local = Buffer.concat([Little(0x04034b50, 4), common, fileName, data]);
    directory.push(Buffer.concat([Little(0x02014b50, 4), Little(20, 2), common, Little(0, 2), Little(0, 2), Little(0, 2),
      Little(0, 4), Little(offset, 4), fileName]));
    files.push(local);
    offset += local.length;
  }
  const central = Buffer.concat(directory);
  return Buffer.concat([...files, central, Little(0x06054b50, 4), Little(0, 4), Little(parts.length, 2),
    Little(parts.length, 2), Little(central.length, 4), Little(offset, 4), Little(0, 2)]);
}

const Escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function ColumnName(index) {
  let name = '';
  for (let n = index + 1; n > 0; n = Math.floor((n - 1) / 26)) name = String.fromCharCode(65 + ((n - 1) % 26)) + name;
  return name;
}

// rows: arrays of cells, each a text (an inline string) or a number; formats[column] is
// the number format code that column's numbers are shown with (General when missing).
export function Xlsx(rows, formats = []) {
  const codes = formats.map((code) => code ?? 'General');
  const styles = `<styleSheet xmlns="${kMain}"><numFmts>${codes.map((code, i) =>
    `<numFmt numFmtId="${164 + i}" formatCode="${Escaped(code).replace(/"/g, '&quot;')}"/>`).join('')}</numFmts>` +
    `<cellXfs><xf numFmtId="0"/>${codes.map((_, i) => `<xf numFmtId="${164 + i}"/>`).join('')}</cellXfs></styleSheet>`;
  const sheetRows = rows.map((cells, r) => `<row r="${r + 1}">${cells.map((cell, c) => {
    const at = `${ColumnName(c)}${r + 1}`;
    if (typeof cell === 'number') return `<c r="${at}" s="${c + 1}"><v>${cell}</v></c>`;
    return `<c r="${at}" t="inlineStr"><is><t>${Escaped(cell)}</t></is></c>`;
  }).join('')}</row>`).join('');
  return ZipArchive([
    ['[Content_Types].xml', '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>'],
    ['_rels/.rels', `<Relationships xmlns="${kPackage}"><Relationship Id="rId1" Type="${kRelationships}/officeDocument" ` +
      'Target="xl/workbook.xml"/></Relationships>'],
    ['xl/workbook.xml', `<workbook xmlns="${kMain}" xmlns:r="${kRelationships}"><sheets>` +
      '<sheet name="Orders" sheetId="1" r:id="rId1"/></sheets></workbook>'],
    ['xl/_rels/workbook.xml.rels', `<Relationships xmlns="${kPackage}"><Relationship Id="rId1" ` +
      `Type="${kRelationships}/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" ` +
      `Type="${kRelationships}/styles" Target="styles.xml"/></Relationships>`],
    ['xl/worksheets/sheet1.xml', `<worksheet xmlns="${kMain}"><sheetData>${sheetRows}</sheetData></worksheet>`],
    ['xl/styles.xml', styles],
  ]);
}
