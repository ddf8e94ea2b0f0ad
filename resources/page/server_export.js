//@ In server-side mode the table holds only the page on show, so its export buttons take
//@ every row that matches the visitor's search, column searches and order from the page
//@ itself, with the parameters of the table's last request: CSV as a file that the page
//@ writes while it reads the rows (any number of them), the other buttons the rows of one
//@ request, up to the most that each handles in a browser (measured: README,
//@ "Exports in server-side mode"). Above that the button says so and offers the CSV file.
//@ Every other part of a button's work is its own: the rows go in where it would read the
//@ rows the table holds.
   (function(table)
   {
      if (!table.page.info().serverSide)
      {
         return;
      }
      var kinds = [
         { name: 'copy', selector: '.buttons-copy', most: 100000 },
         { name: 'excel', selector: '.buttons-excel', most: 100000 },
         { name: 'pdf', selector: '.buttons-pdf', most: 5000 },
         { name: 'print', selector: '.buttons-print', most: 20000, keepReferences: true }
      ];
      var Buttons = $.fn.dataTable.Buttons;
      var csv = table.button('.buttons-csv');
      function exportUrl(kind, extra)
      {
         var parameters = $.extend({}, table.ajax.params(), { 'export': kind }, extra);
         delete parameters.start;
         return table.ajax.url() + '&' + $.param(parameters);
      }
      // Named as the CSV button names its file.
      function downloadCsv(config)
      {
         var link = document.createElement('a');
         link.href = exportUrl('csv', navigator.userAgent.match(/Windows/) ? { newline: 'crlf' } : {});
         link.download = table.buttons.exportInfo(config).filename;
         document.body.appendChild(link);
         link.click();
         document.body.removeChild(link);
      }
      function number(count)
      {
         return table.settings()[0].fnFormatNumber(count);
      }
      // Stays until it is clicked; its link starts the CSV file.
      function tooMany(kind, count)
      {
         var link = $('<a href="#"/>').text('Download them all as a CSV file').on('click', function(e)
         {
            e.preventDefault();
            if (csv.node().length) csv.trigger();
            else downloadCsv({ filename: '*', extension: '.csv' });
         });
         var message = $('<div class="foldgrid-too-many"/>')
            .append($('<p/>').text(number(count) + ' rows match, more than this button can take (' + number(kind.most) + ').'))
            .append($('<p/>').append(link));
         table.buttons.info('', message, 0);
         $('#datatables_buttons_info').on('click', function()
         {
            table.buttons.info(false);
         });
      }
      // The cells as the button would read them from the rows it holds. A cell of the page is
      // text escaped, so that most hold no markup, reference, CR or NUL; for those the strip
      // comes to a trim and blanks for line feeds, without the text box that reads references.
      function exported(rows, config, kind)
      {
         var options = $.extend({ stripHtml: true, stripNewlines: true, decodeEntities: !kind.keepReferences, trim: true, columns: '' },
            config.exportOptions);
         var columns = table.columns(options.columns).indexes().toArray();
         function strip(cell)
         {
            var text = cell === undefined || cell === null ? '' : String(cell);
            if (/[<&\r\0]/.test(text)) return Buttons.stripData(text, options);
            if (options.trim) text = text.replace(/^\s+|\s+$/g, '');
            return options.stripNewlines ? text.replace(/\n/g, ' ') : text;
         }
         var body = new Array(rows.length);
         for (var i = 0; i < rows.length; i++)
         {
            var cells = new Array(columns.length);
            for (var j = 0; j < columns.length; j++) cells[j] = strip(rows[i][columns[j]]);
            body[i] = cells;
         }
         return body;
      }
      function withEveryRow(kind, action)
      {
         return function(e, dt, node, config)
         {
            var that = this;
            var count = dt.page.info().recordsDisplay;
            if (count > kind.most)
            {
               tooMany(kind, count);
               return;
            }
            that.processing(true);
            $.ajax({ url: exportUrl('rows', { length: kind.most }), dataType: 'json' })
               .done(function(answer)
               {
                  that.processing(false);
                  if (answer.recordsFiltered > answer.data.length)
                  {
                     tooMany(kind, answer.recordsFiltered);
                     return;
                  }
                  var own = config.exportOptions;
                  config.exportOptions = $.extend({}, own, {
                     customizeData: function(data)
                     {
                        data.body = exported(answer.data, { exportOptions: own }, kind);
                        if (own && own.customizeData) own.customizeData(data);
                     }
                  });
                  try
                  {
                     action.call(that, e, dt, node, config);
                  }
                  finally
                  {
                     config.exportOptions = own;
                  }
               })
               .fail(function()
               {
                  that.processing(false);
                  table.buttons.info('', 'The rows could not be fetched.', 3000);
               });
         };
      }
      $.each(kinds, function(i, kind)
      {
         var button = table.button(kind.selector);
         if (button.node().length)
         {
            button.action(withEveryRow(kind, button.action()));
         }
      });
      if (csv.node().length)
      {
         csv.action(function(e, dt, node, config)
         {
            downloadCsv(config);
         });
      }
   })($('#$ID$').DataTable());
