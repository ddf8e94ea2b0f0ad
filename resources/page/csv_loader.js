//@ The rows of a CSV file on the web. The table asks for the file while it is created, so
//@ the page never waits for it, and a file that cannot be fetched leaves the table with its
//@ empty-table text; the file comes as text, so that a served script type is never run.
//@ The cutter here reads it as the local reader reads a file: every row gets exactly one
//@ cell per column, so that the plug-in never warns about a short row.
//@
//@ The generator writes the cutter in front of the table's creation and the fetch among the
//@ table's options. Run by itself (standalone), the file makes a table of its own that
//@ fetches the file and cuts it with the values written below.
//@ if cutter
   var csvfile = /*=url*/'data.csv'/*=*/;
   function csvRows(text)
   {
//@ if quoted
//@ Quoted fields, cut in one pass over the text: a record ends at the line ending outside
//@ quotes, and is used when it holds more characters than the table has columns, counted as
//@ they stand in the file (its quotes and the line breaks inside them too). A carriage
//@ return that ends no record is dropped.
      var separator = /*=separator*/';'/*=*/, lineEnd = /*=lineEnd*/'\r\n'/*=*/;
      var rows = [];
//@ if titles
//@ The title row is the first record that holds more than white space; it never becomes a row.
      var titles = true;
//@ end
      var at = 0, nextSeparator = -1, nextEnd = -1;
      function next(what, from)
      {
         var found = text.indexOf(what, from);
         return found < 0 ? text.length : found;
      }
      while (at < text.length)
      {
         var start = at, end = -1, cells = [];
         while (end < 0)
         {
            var open = at, cell = '', quoted = false;
            while ((text[open] === ' ' || text[open] === '\t') && text[open] !== separator) open++;
            if (text[open] === '"')
            {
               quoted = true;
               for (at = open + 1; ; at++)
               {
                  var quote = text.indexOf('"', at);
                  if (quote < 0)
                  {
                     cell += text.slice(at).replace(/\s+$/, '');
                     at = text.length;
                     break;
                  }
                  cell += text.slice(at, quote);
                  at = quote + 1;
                  if (text[at] !== '"') break;
                  cell += '"';
               }
            }
            if (nextSeparator < at) nextSeparator = next(separator, at);
            if (nextEnd < at) nextEnd = next(lineEnd, at);
            var cut = Math.min(nextSeparator, nextEnd);
            var rest = text.slice(at, cut);
            if (!quoted) cell = rest;
            else if (/[^ \t]/.test(rest)) cell += rest;
            cells.push(cell.indexOf('\r') < 0 ? cell : cell.replace(/\r/g, ''));
            if (cut === nextEnd)
            {
               end = cut;
               at = cut + lineEnd.length;
            }
            else
            {
               at = cut + separator.length;
            }
         }
//@ if titles
         if (titles)
         {
            titles = !/\S/.test(text.slice(start, end));
         }
         else if (end - start > /*=columns*/3/*=*/)
//@ else
         if (end - start > /*=columns*/3/*=*/)
//@ end
         {
            while (cells.length < /*=columns*/3/*=*/) cells.push('');
            cells.length = /*=columns*/3/*=*/;
            rows.push(cells);
         }
      }
//@ else
//@ One line a row: a line is used only when it is longer than the number of columns.
      var lines = text.split(/*=lineEnd*/'\r\n'/*=*/);
      var rows = [];
//@ if titles
//@ The title row is the first line that holds more than white space; it never becomes a row.
      var titles = true;
//@ end
      for (var i = 0; i < lines.length; i++)
      {
//@ if titles
         if (titles && /\S/.test(lines[i]))
         {
            titles = false;
         }
         else if (lines[i].length > /*=columns*/3/*=*/)
//@ else
         if (lines[i].length > /*=columns*/3/*=*/)
//@ end
         {
            var cells = lines[i].split(/*=separator*/';'/*=*/);
            while (cells.length < /*=columns*/3/*=*/) cells.push('');
            cells.length = /*=columns*/3/*=*/;
            rows.push(cells);
         }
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
         $.ajax({ url: csvfile, dataType: 'text' })
            .done(function(text) { callback({ data: csvRows(text) }); })
            .fail(function() { callback({ data: [] }); });
      },
//@ end
//@ if standalone
   });
//@ end
