//@ The title row, and the filter row under it, stay on screen while the page scrolls. The
//@ plug-in floats a copy of the table around the header at the end of the page's body; it
//@ is moved into the table's wrapper, so that the table's own styles (font, sizes at each
//@ breakpoint, the fields' look) hold for it too. A position fixed to the window is kept
//@ there, whatever the wrapper's overflow. The plug-in sets itself up when the table has
//@ its first rows, after this runs for a table that fetches them.
   (function(table)
   {
      var wrapper = $(table.table().node()).closest('#cv_$ID$');
      function keepInWrapper()
      {
         var fixedHeader = table.settings()[0]._fixedHeader;
         if (!fixedHeader || !wrapper.length) return;
         var clone = fixedHeader._clone;
         fixedHeader._clone = function(item, force)
         {
            clone.call(this, item, force);
            this.dom[item].floatingParent.appendTo(wrapper);
         };
         table.fixedHeader.adjust();
      }
      if (table.settings()[0]._fixedHeader) keepInWrapper();
      else table.one('init', function() { setTimeout(keepInWrapper); });
      // Columns that fold away or come back change the header's cells.
      table.on('responsive-resize', function()
      {
         table.fixedHeader.adjust();
      });
   })($('#$ID$').DataTable());
