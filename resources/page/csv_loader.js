//@ The rows of a CSV file on the web. The table asks for the file while it is created, so
//@ the page never waits for it, and a file that cannot be fetched leaves the table with its
//@ empty-table text; the file comes as bytes, so that a served script type is never run.
//@ The cutter here reads it exactly as the local reader reads a file: the same encoding, the
//@ same records and trimming, every record that is not blank a row, and every row exactly
//@ one cell per column, trimmed as the plug-in trims the cells of a local table.
//@ Every step is linear in the file: each search starts where the last one stopped, and
//@ no pattern can go back over what it matched (a trailing /\s+$/ takes quadratic time).
//@
//@ The generator writes the cutter in front of the table's creation and the fetch among the
//@ table's options. Run by itself (standalone), the file makes a table of its own that
//@ fetches the file and cuts it with the values written below.
//@ if cutter
   var csvfile = /*=url*/'data.csv'/*=*/;
//@ The 8-bit bytes 0x80 to 0x9F as Windows-1252 reads them; the five it leaves out are the
//@ C1 controls of the same number, as the local reader has them.
   var cp1252 = [0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021, 0x2C6, 0x2030, 0x160, 0x2039, 0x152,
      0x8D, 0x17D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x2DC, 0x2122, 0x161, 0x203A,
      0x153, 0x9D, 0x17E, 0x178];
//@ A byte run that is valid UTF-8 as UTF-8, every other byte as Windows-1252.
   function mixedText(bytes)
   {
      var units = new Uint16Array(bytes.length), count = 0;
      for (var i = 0; i < bytes.length; )
      {
         var code = bytes[i], length = 1;
         if (code >= 0x80)
         {
            length = code < 0xC0 || code >= 0xF8 ? 0 : code < 0xE0 ? 2 : code < 0xF0 ? 3 : 4;
            var value = code & (0xFF >> (length + 1));
            for (var k = 1; k < length && value >= 0; k++)
               value = i + k < bytes.length && (bytes[i + k] & 0xC0) === 0x80 ? (value << 6) | (bytes[i + k] & 0x3F) : -1;
            if (length === 0 || value < [0, 0, 0x80, 0x800, 0x10000][length] || value > 0x10FFFF ||
                (value >= 0xD800 && value <= 0xDFFF))
            {
               value = code < 0xA0 ? cp1252[code - 0x80] : code;
               length = 1;
            }
            code = value;
         }
         if (code >= 0x10000)
         {
            units[count++] = 0xD800 + ((code - 0x10000) >> 10);
            code = 0xDC00 + ((code - 0x10000) & 0x3FF);
         }
         units[count++] = code;
         i += length;
      }
      var text = '';
      for (var at = 0; at < count; at += 8192) text += String.fromCharCode.apply(null, units.subarray(at, Math.min(count, at + 8192)));
      return text;
   }
//@ UTF-16LE after the mark FF FE (a last odd byte left out), else 8-bit text up to its first
//@ zero byte (so UTF-16 without a mark ends at its first character's zero). A mark stays
//@ in the text, and goes as the white space it is.
   function csvText(bytes)
   {
      if (bytes.length >= 2 && bytes[0] === 0xFF && bytes[1] === 0xFE)
      {
         return new TextDecoder('utf-16le', { ignoreBOM: true }).decode(bytes.subarray(0, bytes.length - bytes.length % 2));
      }
      var zero = bytes.indexOf(0);
      if (zero >= 0) bytes = bytes.subarray(0, zero);
      try
      {
         return new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes);
      }
      catch (e)
      {
         return mixedText(bytes);
      }
   }
   function csvRows(text)
   {
      var separator = /*=separator*/';'/*=*/, lineEnd = /*=lineEnd*/'\n'/*=*/, columns = /*=columns*/3/*=*/;
//@ A record ends at a line feed (at a carriage return with that line ending), and the other
//@ of the two is dropped wherever it stands.
      var dropped = lineEnd === '\n' ? '\r' : '\n';
      if (text.indexOf(dropped) >= 0) text = text.split(dropped).join('');
//@ What is trimmed off a record, and what off a cell: the plug-in keeps U+0085 and the
//@ no-break space of a local table's cells.
      var recordSpace = /[\t-\r \x85\xa0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000\ufeff]/;
      var cellSpace = /[\t-\r \u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000\ufeff]/;
      function isSpace(text, at, space)
      {
         var c = text.charCodeAt(at);
         return c <= 32 ? c === 32 || (c >= 9 && c <= 13) : c >= 0x80 && space.test(text[at]);
      }
      function trimmed(text, space)
      {
         var start = 0, end = text.length;
         while (start < end && isSpace(text, start, space)) start++;
         while (end > start && isSpace(text, end - 1, space)) end--;
         return end - start === text.length ? text : text.slice(start, end);
      }
      var rows = [];
//@ if titles
//@ The title row is the first record that is not blank; it never becomes a row.
      var titles = true;
//@ end
      function take(fields)
      {
//@ if titles
         if (titles)
         {
            titles = false;
            return;
         }
//@ end
         var cells = [];
         for (var j = 0; j < columns; j++) cells.push(j < fields.length ? trimmed(fields[j], cellSpace) : '');
         rows.push(cells);
      }
//@ if quoted
//@ Quoted fields: a record ends at the line end outside quotes. A field that begins with a
//@ quote (after blanks) runs to the closing one, "" inside it is one quote, blanks around
//@ the quotes go and any other text after them stays; a quote that never closes takes the
//@ rest of the file.
      function isQuoteBlank(c)
      {
         return (c === ' ' || c === '\t') && c !== separator;
      }
      var nextSeparator = -1, nextEnd = -1;
      function next(what, from, found)
      {
         if (found >= from) return found;
         found = text.indexOf(what, from);
         return found < 0 ? text.length : found;
      }
      function recordEnd(at)
      {
         while (at < text.length && text[at] !== lineEnd && isSpace(text, at, recordSpace)) at++;
         for (;;)
         {
            while (isQuoteBlank(text[at])) at++;
            if (text[at] === '"')
            {
               for (var from = at + 1; ; from = at + 1)
               {
                  at = text.indexOf('"', from);
                  if (at < 0) return text.length;
                  if (text[++at] !== '"') break;
               }
            }
            nextSeparator = next(separator, at, nextSeparator);
            nextEnd = next(lineEnd, at, nextEnd);
            if (nextEnd <= nextSeparator) return nextEnd;
            at = nextSeparator + separator.length;
         }
      }
      function fields(record)
      {
         var values = [];
         for (var at = 0; values.length < columns; )
         {
            var open = at, value = '', quoted = false;
            while (isQuoteBlank(record[open])) open++;
            if (record[open] === '"')
            {
               quoted = true;
               for (var from = open + 1; ; )
               {
                  var quote = record.indexOf('"', from);
                  if (quote < 0)
                  {
                     value += record.slice(from);
                     at = record.length;
                     break;
                  }
                  value += record.slice(from, quote);
                  at = quote + 1;
                  if (record[at] !== '"') break;
                  value += '"';
                  from = at + 1;
               }
            }
            var cut = record.indexOf(separator, at);
            if (cut < 0) cut = record.length;
            var rest = record.slice(at, cut);
            if (!quoted) value = rest;
            else if (/[^ \t]/.test(rest)) value += rest;
            values.push(value);
            if (cut === record.length) break;
            at = cut + separator.length;
         }
         return values;
      }
      for (var at = 0; at < text.length; )
      {
         var end = recordEnd(at);
         var record = trimmed(text.slice(at, end), recordSpace);
         at = end + lineEnd.length;
         if (record) take(fields(record));
      }
//@ else
//@ One line a record, cut at every separator.
      var lines = text.split(lineEnd);
      for (var i = 0; i < lines.length; i++)
      {
         var record = trimmed(lines[i], recordSpace);
         if (record) take(record.split(separator));
      }
//@ end
      return rows;
   }
//@ end
//@ if standalone
   $('#$ID$').DataTable(
   {
//@ end
//@ if fetch
      deferRender: true,
      ajax: function(data, callback)
      {
         var request = new XMLHttpRequest();
         request.open('GET', csvfile);
         request.responseType = 'arraybuffer';
         request.onloadend = function()
         {
            var fetched = request.status >= 200 && request.status < 300 && request.response;
            callback({ data: fetched ? csvRows(csvText(new Uint8Array(request.response))) : [] });
         };
         request.send();
      },
//@ end
//@ if standalone
   });
//@ end
