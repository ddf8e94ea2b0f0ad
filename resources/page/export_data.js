//@ The cells every export button takes, as the Buttons extension gives them, in a fraction of
//@ its time. The extension's own export reads the rows through the table's cell selector,
//@ which takes seconds and grows with the square of the rows (100,000 rows: 4 s), and it
//@ decodes each cell's references by giving the cell to a textarea as markup (100,000 rows
//@ of 8 cells: 4 s), though most cells hold neither markup nor a reference. Here each cell
//@ is read straight from the table, and stripped by the same steps in the same order as
//@ the extension strips it; only a cell whose text still holds a reference of another kind,
//@ a "<", a carriage return or a NUL after them goes through a textarea as there.
//@
//@ Both replace the extension's own once a page, before any table is made: what the buttons
//@ take and how they are told to take it (exportOptions: rows, columns, modifier, orthogonal,
//@ the strip switches, format.header/footer/body, customizeData) stay the extension's, and
//@ a format hook of a table's own that strips through the extension's stripData gets this one.
   (function(DataTable)
   {
      var Buttons = DataTable.Buttons;
      if (!Buttons || Buttons.stripData.quick) return;
      var decoder = document.createElement('textarea');
      var scripts = /<script\b[^<]*(?:(?!<\/script>)<[^<]*)*<\/script>/gi;
      var comments = /<!\-\-.*?\-\->/g;
      var tags = /<[^>]*>/g;
      var ends = /^\s+|\s+$/g;
//@ The references the page's own escaping writes, and any other "&" (then found unknown).
      var references = /&(?:(amp|lt|gt|quot|apos|nbsp)|#(\d{1,7})|#[xX]([0-9a-fA-F]{1,6}));|&/g;
      var named = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };
//@ A number that stands for itself: no control character (the markup reader maps or
//@ replaces those), no surrogate, nothing past the last code point.
      function shown(code)
      {
         return (code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code < 0xd800) || (code >= 0xe000 && code <= 0x10ffff);
      }
      function decode(text)
      {
         if (!/[<\r\0]/.test(text))
         {
            var known = true;
            var decoded = text.replace(references, function(reference, name, decimal, hex)
            {
               if (name) return named[name];
               var code = decimal ? parseInt(decimal, 10) : hex ? parseInt(hex, 16) : -1;
               if (shown(code)) return String.fromCodePoint(code);
               known = false;
               return reference;
            });
            if (known) return decoded;
         }
         decoder.innerHTML = text;
         return decoder.value;
      }
      function stripData(text, config)
      {
         if (typeof text !== 'string') return text;
         if (text.indexOf('<') !== -1)
         {
            text = text.replace(scripts, '').replace(comments, '');
            if (!config || config.stripHtml) text = text.replace(tags, '');
         }
         if (!config || config.trim) text = text.replace(ends, '');
         if (!config || config.stripNewlines) text = text.replace(/\n/g, ' ');
         if ((!config || config.decodeEntities) && /[&<\r\0]/.test(text)) text = decode(text);
         return text;
      }
      stripData.quick = true;
      Buttons.stripData = stripData;

      function exportData(dt, options)
      {
         var config = $.extend(true, {}, {
            rows: null,
            columns: '',
            modifier: { search: 'applied', order: 'applied' },
            orthogonal: 'display',
            stripHtml: true,
            stripNewlines: true,
            decodeEntities: true,
            trim: true,
            format: {
               header: function(d) { return Buttons.stripData(d, config); },
               footer: function(d) { return Buttons.stripData(d, config); },
               body: function(d) { return Buttons.stripData(d, config); }
            },
            customizeData: null
         }, options);
         var columns = dt.columns(config.columns).indexes().toArray();
         var header = [], footer = dt.table().footer() ? [] : null;
         for (var c = 0; c < columns.length; c++)
         {
            var th = dt.column(columns[c]).header();
            header.push(config.format.header(th.innerHTML, columns[c], th));
         }
         for (c = 0; footer && c < columns.length; c++)
         {
            var tf = dt.column(columns[c]).footer();
            footer.push(config.format.footer(tf ? tf.innerHTML : '', columns[c], tf));
         }
//@ With rows selected (by the select extension), only those.
         var modifier = $.extend({}, config.modifier);
         if (dt.select && typeof dt.select.info === 'function' && modifier.selected === undefined)
         {
            if (dt.rows(config.rows, $.extend({ selected: true }, modifier)).any()) $.extend(modifier, { selected: true });
         }
         var rows = dt.rows(config.rows, modifier).indexes().toArray();
         if (!columns.length) rows = [];
         var settings = dt.settings()[0];
         var cellData = DataTable.ext.internal._fnGetCellData;
         var body = new Array(rows.length);
         for (var r = 0; r < rows.length; r++)
         {
            var cells = settings.aoData[rows[r]].anCells;
            var row = new Array(columns.length);
            for (c = 0; c < columns.length; c++)
            {
               var data = cellData(settings, rows[r], columns[c], config.orthogonal);
               row[c] = config.format.body(data, r, c, cells ? cells[columns[c]] : undefined);
            }
            body[r] = row;
         }
         var exported = { header: header, footer: footer, body: body };
         if (config.customizeData) config.customizeData(exported);
         return exported;
      }
      DataTable.Api.register('buttons.exportData()', function(options)
      {
         if (this.context.length) return exportData(new DataTable.Api(this.context[0]), options);
      });
   })($.fn.dataTable);
