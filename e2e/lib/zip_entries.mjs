// The entries of a ZIP file (an .xlsx) by name, read from its central directory, so that a
// test can compare what a workbook holds without another program.
import zlib from 'node:zlib';

const kEndOfDirectory = 0x06054b50;
const kDirectoryEntry = 0x02014b50;
const kLocalHeader = 0x04034b50;
const kMethods = { 0: (data) => data, 8: (data) => zlib.inflateRawSync(data) };

// Map of entry name to its bytes (Buffer), folders included as empty entries.
export function ZipEntries(bytes) {
  let end = bytes.length - 22;
  while (end >= 0 && bytes.readUInt32LE(end) !== kEndOfDirectory) end--;
  if (end < 0) throw new Error('not a ZIP file: no end of its central directory');
  const count = bytes.readUInt16LE(end + 10);
  let at = bytes.readUInt32LE(end + 16);
  const entries = new Map();
  for (let i = 0; i < count; i++) {
    if (bytes.readUInt32LE(at) !== kDirectoryEntry) throw new Error(`ZIP directory entry ${i} is damaged`);
    const method = bytes.readUInt16LE(at + 10);
    const size = bytes.readUInt32LE(at + 20);
    const nameLength = bytes.readUInt16LE(at + 28);
    const skip = nameLength + bytes.readUInt16LE(at + 30) + bytes.readUInt16LE(at + 32);
    const name = bytes.toString('utf8', at + 46, at + 46 + nameLength);
    const local = bytes.readUInt32LE(at + 42);
    if (bytes.readUInt32LE(local) !== kLocalHeader) throw new Error(`ZIP entry ${name} is damaged`);
    const start = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
    if (!kMethods[method]) throw new Error(`ZIP entry ${name} is packed by method ${method}`);
    entries.set(name, kMethods[method](bytes.subarray(start, start + size)));
    at += 46 + skip;
  }
  return entries;
}
