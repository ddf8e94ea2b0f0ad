//@ Grouped rows: a heading row in front of each run of rows that hold the same value in the
//@ group column, on every page. The table is ordered by that column first, so that a group's
//@ rows stay together whatever the visitor sorts by. The heading shows the value as text and,
//@ when asked, how many rows the group has among those the search leaves; they are counted
//@ again only when those rows or their order change, never for a page change. A table whose
//@ server pages its rows knows only the page, so there the heading counts the group's rows
//@ on the page.
//@
//@ Run by itself (standalone), the file makes a table grouped by its first column; it needs
//@ cellText (cell_text.js) in front of it.
//@ if standalone
   $('#$ID$').DataTable(
   {
//@ end
//@ if unordered
      order: [],
//@ end
      orderFixed: { pre: [[/*=column*/0/*=*/, 'asc']] },
      rowGroup: (function(column)
      {
//@ if count
         var counted = { rows: null, counts: null };
         function countOf(table, group, rows)
         {
            if (table.page.info().serverSide) return rows.count();
            // The plug-in makes a new list of the rows it shows whenever a search or an order changes it.
            var shown = table.settings()[0].aiDisplay;
            if (counted.rows !== shown)
            {
               var counts = Object.create(null);
               table.column(column, { search: 'applied' }).data().each(function(value)
               {
                  var key = value === null || value === undefined ? '' : String(value);
                  counts[key] = (counts[key] || 0) + 1;
               });
               counted = { rows: shown, counts: counts };
            }
            return counted.counts[group] || rows.count();
         }
//@ end
         return {
            dataSrc: column,
            emptyDataGroup: '',
            startRender: function(rows, group)
            {
               var heading = cellText(group);
//@ if count
               var table = this.s.dt;
               heading += ' (' + table.settings()[0].fnFormatNumber(countOf(table, String(group), rows)) + ')';
//@ end
               return document.createTextNode(heading);
            }
         };
      })(/*=column*/0/*=*/),
//@ if standalone
   });
//@ end
