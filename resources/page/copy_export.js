//@ The Copy button of the Buttons extension, putting the same text on the clipboard without
//@ laying it out first. The extension selects its text in a hidden textarea and copies the
//@ selection; the browser lays out every line of that textarea before it can select it
//@ (100,000 rows: 3 s, and a copy that comes more than 5 s after the click is refused). Here
//@ the copy command is answered with the text itself, as the selection would have given it:
//@ line ends as a textarea holds them (each "\r\n" or "\r" as "\n"), without NUL characters,
//@ which a copied selection drops, and on Windows with "\r\n" line ends, which the browser
//@ writes there for a copied selection. Everything else is the extension's action as it is:
//@ the same text, title and messages, its customize hook, its message when done, and where
//@ the browser refuses to copy, the hidden textarea with the keys to copy it by hand.
   (function(DataTable)
   {
      var button = DataTable.ext.buttons.copyHtml5;
      if (!button || button.action.quick) return;
      function newLine(config)
      {
         return config.newline ? config.newline : navigator.userAgent.match(/Windows/) ? '\r\n' : '\n';
      }
      function exportText(dt, config)
      {
         var newline = newLine(config);
         var data = dt.buttons.exportData(config.exportOptions);
         var boundary = config.fieldBoundary;
         var separator = config.fieldSeparator;
         var reBoundary = new RegExp(boundary, 'g');
         var escapeChar = config.escapeChar !== undefined ? config.escapeChar : '\\';
         function join(a)
         {
            var s = '';
            for (var i = 0, ien = a.length; i < ien; i++)
            {
               if (i > 0) s += separator;
               s += boundary ? boundary + ('' + a[i]).replace(reBoundary, escapeChar + boundary) + boundary : a[i];
            }
            return s;
         }
         var header = config.header ? join(data.header) + newline : '';
         var footer = config.footer && data.footer ? newline + join(data.footer) : '';
         var body = [];
         for (var i = 0, ien = data.body.length; i < ien; i++) body.push(join(data.body[i]));
         return { str: header + body.join(newline) + footer, rows: body.length };
      }
      function asCopied(text)
      {
         text = text.replace(/\r\n?/g, '\n').replace(/\0/g, '');
         return navigator.userAgent.match(/Windows/) ? text.replace(/\n/g, '\r\n') : text;
      }
      function copied(text)
      {
         var written = false;
         function answer(event)
         {
            event.clipboardData.setData('text/plain', asCopied(text));
            event.preventDefault();
            written = true;
         }
         document.addEventListener('copy', answer, true);
         try
         {
            return document.execCommand('copy') && written;
         }
         catch (t)
         {
            return false;
         }
         finally
         {
            document.removeEventListener('copy', answer, true);
         }
      }
      function action(e, dt, node, config)
      {
         this.processing(true);
         var that = this;
         var exportData = exportText(dt, config);
         var info = dt.buttons.exportInfo(config);
         var newline = newLine(config);
         var output = exportData.str;
         if (info.title) output = info.title + newline + newline + output;
         if (info.messageTop) output = info.messageTop + newline + newline + output;
         if (info.messageBottom) output = output + newline + newline + info.messageBottom;
         if (config.customize) output = config.customize(output, config, dt);
         if (document.queryCommandSupported('copy') && copied(output))
         {
            dt.buttons.info(
               dt.i18n('buttons.copyTitle', 'Copy to clipboard'),
               dt.i18n('buttons.copySuccess', { 1: 'Copied one row to clipboard', _: 'Copied %d rows to clipboard' }, exportData.rows),
               2000);
            this.processing(false);
            return;
         }
         var hiddenDiv = $('<div/>').css({ height: 1, width: 1, overflow: 'hidden', position: 'fixed', top: 0, left: 0 });
         var textarea = $('<textarea readonly/>').val(output).appendTo(hiddenDiv);
         var message = $('<span>' + dt.i18n('buttons.copyKeys',
            'Press <i>ctrl</i> or <i>\u2318</i> + <i>C</i> to copy the table data<br>to your system clipboard.<br><br>' +
            'To cancel, click this message or press escape.') + '</span>').append(hiddenDiv);
         dt.buttons.info(dt.i18n('buttons.copyTitle', 'Copy to clipboard'), message, 0);
         textarea[0].focus();
         textarea[0].select();
         var container = $(message).closest('.dt-button-info');
         function close()
         {
            container.off('click.buttons-copy');
            $(document).off('.buttons-copy');
            dt.buttons.info(false);
         }
         container.on('click.buttons-copy', close);
         $(document)
            .on('keydown.buttons-copy', function(e)
            {
               if (e.keyCode === 27)
               {
                  close();
                  that.processing(false);
               }
            })
            .on('copy.buttons-copy cut.buttons-copy', function()
            {
               close();
               that.processing(false);
            });
      }
      action.quick = true;
      button.action = action;
   })($.fn.dataTable);
