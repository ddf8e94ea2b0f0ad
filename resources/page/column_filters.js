//@ A search field in each searchable column's footer cell that searches that column alone,
//@ holding the search a saved state brought back. A server is asked only once typing
//@ pauses, as the table's own search box asks it; in the browser a search of one column
//@ costs 20-35 ms at 100,000 rows here (a phone takes several times that), so a table above
//@ 20,000 rows waits for a shorter pause and the rest follow every keystroke.
   (function(table)
   {
      function pause()
      {
         var info = table.page.info();
         return info.serverSide ? 400 : info.recordsTotal > 20000 ? 200 : 0;
      }
      table.columns([/*=columns*/0, 1, 2/*=*/]).every(function()
      {
         var column = this;
         var timer = null;
         $('<input type="search">')
            .attr('placeholder', /*=placeholder*/'Search'/*=*/)
            .attr('aria-label', $(column.header()).text())
            .val(column.search())
            .on('input', function()
            {
               var value = this.value;
               clearTimeout(timer);
               timer = setTimeout(function()
               {
                  if (column.search() !== value) column.search(value).draw();
               }, pause());
            })
            .appendTo(column.footer());
      });
   })($('#$ID$').DataTable());
