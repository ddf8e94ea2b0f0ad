//@ Around each export button's action: a large export first shows the table's processing
//@ text, and a PDF or print of more cells than it can take is refused in one line.
//@
//@ An export runs in one piece, so the text is put up before it starts, one frame ahead,
//@ when the export is big enough to take a noticeable time: from the number of cells below
//@ (rows times columns), which take 0.05 to 0.1 s in Chromium on a desktop machine (1,000
//@ cells take under 1 ms to copy or write as CSV, 4 ms as Excel, 14 ms to print, 120 ms as
//@ a PDF), so that on a machine five times slower every export of over half a second shows
//@ it. The table's own processing element shows it where the table has one (server-side
//@ tables); the others get one the plug-in's way the first time. The Excel file is packed
//@ after the action returns, so its text stays until the button's processing ends.
//@
//@ Past "most" cells the PDF and the print view stop being usable (measured at 8 columns: a
//@ PDF of 5,000 rows takes 5 to 7 s and 0.5 GB, of 10,000 rows 13 s and 1 GB, of 20,000 rows
//@ 31 s and 1.9 GB, and at 100,000 rows the tab runs out of memory; a print view of 20,000
//@ rows takes 2 to 4 s to lay out, of 100,000 rows 15 s, the page frozen meanwhile). A button
//@ that has a text for that (exportTooLarge, "_MAX_" for the most rows at its columns)
//@ shows it instead.
   (function(DataTable)
   {
      var kinds = [
         { button: 'copyHtml5', busyFrom: 100000 },
         { button: 'csvHtml5', busyFrom: 100000 },
         { button: 'excelHtml5', busyFrom: 20000, packedLater: true },
         { button: 'pdfHtml5', busyFrom: 800, most: 40000 },
         { button: 'print', busyFrom: 4000, most: 160000 }
      ];
      var internal = DataTable.ext.internal;
      function exported(dt, config)
      {
         var options = config.exportOptions || {};
         var modifier = $.extend({ search: 'applied', order: 'applied' }, options.modifier);
         return {
            rows: dt.rows(options.rows === undefined ? null : options.rows, modifier).count(),
            columns: dt.columns(options.columns === undefined ? '' : options.columns).count()
         };
      }
      function showProcessing(dt, show)
      {
         var settings = dt.settings()[0];
         if (settings.oFeatures.bProcessing)
         {
            internal._fnProcessingDisplay(settings, show);
            return;
         }
         var table = $(settings.nTable);
         var shown = table.data('exportProcessing');
         if (!shown && !show) return;
         if (!shown) table.data('exportProcessing', shown = internal._fnFeatureHtmlProcessing(settings));
         $(shown).css('display', show ? 'block' : 'none');
      }
      function guarded(kind, action)
      {
         function guard(e, dt, node, config)
         {
            var that = this;
            var size = exported(dt, config);
            var cells = size.rows * size.columns;
            if (kind.most && typeof config.exportTooLarge === 'string' && cells > kind.most)
            {
               var most = Math.floor(kind.most / size.columns);
               dt.buttons.info('', config.exportTooLarge.replace(/_MAX_/g, dt.settings()[0].fnFormatNumber(most)), 4000);
               return;
            }
            if (cells < kind.busyFrom) return action.call(this, e, dt, node, config);
            showProcessing(dt, true);
            requestAnimationFrame(function()
            {
               setTimeout(function()
               {
                  try
                  {
                     action.call(that, e, dt, node, config);
                  }
                  finally
                  {
                     if (kind.packedLater && that.processing())
                     {
                        $(dt.table().node()).on('buttons-processing.dt.exportGuard', function(event, on, api, table, shown)
                        {
                           if (on || shown[0] !== $(node)[0]) return;
                           $(dt.table().node()).off('buttons-processing.dt.exportGuard');
                           showProcessing(dt, false);
                        });
                     }
                     else
                     {
                        showProcessing(dt, false);
                     }
                  }
               }, 0);
            });
         }
         guard.guarded = true;
//@ The mark of a program that made the action quick stays on, so that a later table's
//@ programs find themselves installed.
         guard.quick = action.quick;
         return guard;
      }
      for (var i = 0; i < kinds.length; i++)
      {
         var base = DataTable.ext.buttons[kinds[i].button];
         if (base && !base.action.guarded) base.action = guarded(kinds[i], base.action);
      }
   })($.fn.dataTable);
