//@ prototype
   (function(DataTable)
   {
      var Buttons = DataTable.Buttons;
      if (!Buttons || Buttons.stripData.fast) return;
      var internal = DataTable.ext.internal;
      var slowStrip = Buttons.stripData;
      var decoder = document.createElement('textarea');
      var scriptElements = /<script\b[^<]*(?:(?!<\/script>)<[^<]*)*<\/script>/gi;
      var comments = /<!\-\-.*?\-\->/g;
      var tags = /<[^>]*>/g;
      var ends = /^\s+|\s+$/g;
      var references = /&(?:(amp|lt|gt|quot|apos|nbsp)|#(\d{1,7})|#[xX]([0-9a-fA-F]{1,6}));|&/g;
      var named = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };
      function decode(text)
      {
         if (!/[<\r\0]/.test(text))
         {
            var known = true;
            var decoded = text.replace(references, function(reference, name, decimal, hex)
            {
               if (name) return named[name];
               var code = decimal ? parseInt(decimal, 10) : hex ? parseInt(hex, 16) : -1;
               if ((code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code < 0xd800) || (code >= 0xe000 && code <= 0x10ffff))
                  return String.fromCodePoint(code);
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
            text = text.replace(scriptElements, '').replace(comments, '');
            if (!config || config.stripHtml) text = text.replace(tags, '');
         }
         if (!config || config.trim) text = text.replace(ends, '');
         if (!config || config.stripNewlines) text = text.replace(/\n/g, ' ');
         if ((!config || config.decodeEntities) && /[&<\r\0]/.test(text)) text = decode(text);
         return text;
      }
      stripData.fast = true;
      Buttons.stripData = stripData;

      DataTable.Api.register('buttons.exportData()', function(options)
      {
         if (!this.context.length) return;
         var dt = new DataTable.Api(this.context[0]);
         var settings = dt.settings()[0];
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
         var columnIndexes = dt.columns(config.columns).indexes().toArray();
         var header = $.map(columnIndexes, function(idx)
         {
            var el = dt.column(idx).header();
            return config.format.header(el.innerHTML, idx, el);
         });
         var footer = dt.table().footer() ? $.map(columnIndexes, function(idx)
         {
            var el = dt.column(idx).footer();
            return config.format.footer(el ? el.innerHTML : '', idx, el);
         }) : null;
         var modifier = $.extend({}, config.modifier);
         if (dt.select && typeof dt.select.info === 'function' && modifier.selected === undefined)
         {
            if (dt.rows(config.rows, $.extend({ selected: true }, modifier)).any()) $.extend(modifier, { selected: true });
         }
         var rowIndexes = dt.rows(config.rows, modifier).indexes().toArray();
         var columns = header.length;
         var body = new Array(rowIndexes.length);
         var format = config.format;
         var orthogonal = config.orthogonal;
         var cellData = internal._fnGetCellData;
         for (var i = 0; i < rowIndexes.length; i++)
         {
            var row = new Array(columns);
            var rowIdx = rowIndexes[i];
            var cells = settings.aoData[rowIdx].anCells;
            for (var j = 0; j < columns; j++)
            {
               var col = columnIndexes[j];
               row[j] = format.body(cellData(settings, rowIdx, col, orthogonal), i, j, cells ? cells[col] : undefined);
            }
            body[i] = row;
         }
         var data = { header: header, footer: footer, body: body };
         if (config.customizeData) config.customizeData(data);
         return data;
      });
   })($.fn.dataTable);
