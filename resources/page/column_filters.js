//@ A search field in each searchable column's footer cell that searches that column alone,
//@ holding the search a saved state brought back. A server is asked only once typing pauses,
//@ as the table's own search box asks it; in the browser a search of one column costs
//@ 20-35 ms at 100,000 rows here (a phone takes several times that), so a table above
//@ 20,000 rows waits for a shorter pause and the rest follow every keystroke.
//@
//@ With "fields" the filters sit in the footer or in the row under the titles (underTitles),
//@ and a column may have a list of its values or a range from one bound to another in
//@ place of the search field. A table that holds its rows filters them here; a server is
//@ sent the list's entry or the range, which it reads by the kind the request names for
//@ the column (filter_requests.js), and the values of the lists come with its first answer.
   (function(table)
   {
      function pause()
      {
         var info = table.page.info();
         return info.serverSide ? 400 : info.recordsTotal > 20000 ? 200 : 0;
      }
//@ if fields
//@ The kind and the comparison of every column of the table, by position: 'text', 'list' or
//@ 'range'; 'number', 'date' or 'text'.
      var kinds = /*=kinds*/['text', 'list', 'range']/*=*/;
      var compared = /*=compared*/['text', 'text', 'number']/*=*/;
      var texts = { all: /*=all*/'All'/*=*/, from: /*=from*/'from'/*=*/, to: /*=to*/'to'/*=*/ };
      var decimal = /*=decimal*/'.'/*=*/ || '.', thousands = /*=thousands*/','/*=*/;
      var mostValues = 500;
      var settings = table.settings()[0];
      var serverSide = table.page.info().serverSide;
      var node = $(table.table().node());
      var asText = node.data('filterAsText') || {};
      node.data('filterAsText', asText);
      // What the visitor chose in each list or range, as typed: kept in the saved state.
      var chosen = {};
      var saved = table.state.loaded();
      if (saved && saved.columnFilters) chosen = saved.columnFilters;
      table.on('stateSaveParams', function(e, s, data)
      {
         data.columnFilters = chosen;
      });
//@ if underTitles
      // The row under the titles is the table's second header row; the responsive plug-in
      // hides a folded column's title cell only, so its filter cell follows here.
      function filterCell(column)
      {
         return settings.aoHeader[1][column.index()].cell;
      }
      function followFolding(shown)
      {
         for (var i = 0; i < shown.length; i++) $(settings.aoHeader[1][i].cell).css('display', shown[i] ? '' : 'none');
      }
      if (table.columns().responsiveHidden) followFolding(table.columns().responsiveHidden());
      table.on('responsive-resize', function(e, dt, shown)
      {
         followFolding(shown);
      });
//@ else
      function filterCell(column)
      {
         return column.footer();
      }
//@ end
//@ if markup
//@ A cell of the page is markup; the list shows and matches the text it reads as. The
//@ markup is read in a document of its own, which loads nothing and runs nothing.
      var reader = document.implementation.createHTMLDocument('').createElement('div');
//@ end
      function cellText(value)
      {
         value = value === null || value === undefined ? '' : String(value);
//@ if markup
         if (/[<&]/.test(value))
         {
            reader.innerHTML = value;
            value = reader.textContent;
         }
//@ end
         return value;
      }
      // "$1,234.50" is 1234.5: everything but the digits, the minus and the decimal mark is left
      // out, as the table sorts formatted numbers.
      function number(text)
      {
         var plain = text.split(decimal).map(function(part) { return part.replace(/[^0-9-]/g, ''); }).join('.');
         return /[0-9]/.test(plain) ? parseFloat(plain) : NaN;
      }
      // A year-month-day date (a time after it) at that time where the visitor is; any other
      // text as the browser reads dates, as the table sorts them.
      function moment(text)
      {
         var parts = /^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[T ](\d{1,2}):(\d{2})(?::(\d{2}))?)?/.exec(text);
         if (!parts) return Date.parse(text);
         return new Date(+parts[1], parts[2] - 1, +parts[3], +(parts[4] || 0), +(parts[5] || 0), +(parts[6] || 0)).getTime();
      }
      function key(index, text)
      {
         return compared[index] === 'number' ? number(text) : compared[index] === 'date' ? moment(text) : text;
      }
      // A bound the visitor typed: a number may carry blanks, group separators, currency signs
      // and "%" around its digits; a date is read as the column's dates are. NaN for anything
      // else, which the field shows as not read and the range leaves open.
      function bound(index, text)
      {
         if (compared[index] === 'date') return moment(text);
         var bare = text.replace(/[\s%]|\p{Sc}/gu, '');
         if (thousands !== '' && thousands !== decimal) bare = bare.split(thousands).join('');
         var parts = bare.split(decimal);
         var read = parts.length <= 2 && /^[-+]?[0-9]*$/.test(parts[0]) && /^[0-9]*$/.test(parts[1] || '') && /[0-9]/.test(bare);
         return read ? number(bare) : NaN;
      }
      function pad(n)
      {
         return (n < 10 ? '0' : '') + n;
      }
      // A bound as a server is sent it: a plain number, or a date (and time) as year-month-day.
      function sent(index, text, value)
      {
         if (compared[index] !== 'date') return String(value);
         var at = new Date(value);
         var day = at.getFullYear() + '-' + pad(at.getMonth() + 1) + '-' + pad(at.getDate());
         return text.indexOf(':') < 0 ? day : day + 'T' + pad(at.getHours()) + ':' + pad(at.getMinutes()) + ':' + pad(at.getSeconds());
      }
      // What a range's two texts keep of the rows: from the lower bound up to the upper one,
      // both included; an upper date without a time takes in its whole day.
      function range(index, typed)
      {
         var low = typed[0] ? bound(index, typed[0]) : NaN, high = typed[1] ? bound(index, typed[1]) : NaN;
         var search = (isNaN(low) ? '' : sent(index, typed[0], low)) + '~' + (isNaN(high) ? '' : sent(index, typed[1], high));
         var wholeDay = compared[index] === 'date' && !isNaN(high) && typed[1].indexOf(':') < 0;
         if (wholeDay) high = new Date(high).setDate(new Date(high).getDate() + 1);
         return { low: low, high: high, below: wholeDay, search: search === '~' ? '' : search };
      }
      // A table that holds its rows keeps a row when every list and range keeps it. Each
      // cell is read once, on the first search that needs it.
      var keys = {}, limits = {};
      function cellKey(index, row, value)
      {
         var column = keys[index] || (keys[index] = []);
         if (column[row] === undefined) column[row] = kinds[index] === 'list' ? cellText(value) : key(index, cellText(value));
         return column[row];
      }
      function keeps(index, row, value)
      {
         if (asText[index]) return true;
         if (kinds[index] === 'list') return chosen[index] === '' || cellKey(index, row, value) === chosen[index];
         var span = limits[index] || (limits[index] = range(index, chosen[index]));
         if (isNaN(span.low) && isNaN(span.high)) return true;
         var at = cellKey(index, row, value);
         return !isNaN(at) && (isNaN(span.low) || at >= span.low) &&
            (isNaN(span.high) || (span.below ? at < span.high : at <= span.high));
      }
      if (!serverSide)
      {
         $.fn.dataTable.ext.search.push(function(tableSettings, searchData, row, data)
         {
            if (tableSettings !== settings) return true;
            for (var index in chosen)
            {
               if (!keeps(index, row, data[index])) return false;
            }
            return true;
         });
      }
      function choose(column, choice, search)
      {
         chosen[column.index()] = choice;
         delete limits[column.index()];
         if (serverSide) column.search(search);
         table.draw();
      }
      function order(index)
      {
         return function(a, b)
         {
            if (compared[index] === 'text') return a.localeCompare(b);
            var x = key(index, a), y = key(index, b);
            return isNaN(x) ? (isNaN(y) ? 0 : 1) : isNaN(y) ? -1 : x - y;
         };
      }
      // The list's entries: the column's values, each once, in the column's order; false when
      // there are more than a list holds.
      function listOf(index, values)
      {
         var seen = {}, list = [];
         for (var i = 0; i < values.length; i++)
         {
            var text = cellText(values[i]);
            if (text === '' || seen.hasOwnProperty(text)) continue;
            seen[text] = true;
            list.push(text);
            if (list.length > mostValues) return false;
         }
         return list;
      }
      function listField(column, cell, field)
      {
         var index = column.index();
         var select = $('<select class="column-filter">')
            .attr('aria-label', $(column.header()).text())
            .append($('<option value="">').text(texts.all))
            .on('change', function()
            {
               choose(column, this.value, this.value);
            });
         field.detach();
         select.appendTo(cell);
         return function(values)
         {
            var current = chosen[index] === undefined ? '' : chosen[index];
            if (!$.isArray(values))
            {
               // No list to show: the search field, which says so when the list would be too long.
               asText[index] = true;
               delete chosen[index];
               select.remove();
               if (values === false) field.attr('placeholder', field.attr('placeholder') + ' (' + mostValues + '+)');
               field.val(serverSide ? column.search() : '').appendTo(cell);
               if (serverSide && current !== '' && column.search() === current) column.search('').draw();
               return;
            }
            values = values.slice().sort(order(index));
            for (var i = 0; i < values.length; i++) $('<option>').val(values[i]).text(values[i]).appendTo(select);
            if (current !== '' && $.inArray(current, values) < 0) $('<option>').val(current).text(current).appendTo(select);
            select.val(current);
         };
      }
      function rangeField(column, cell, field)
      {
         var index = column.index();
         var title = $(column.header()).text();
         var choice = chosen[index] || ['', ''];
         var timer = null;
         var box = $('<div class="column-range">');
         var ends = [texts.from, texts.to].map(function(text, end)
         {
            return $('<input type="text" class="column-filter">')
               .attr('inputmode', compared[index] === 'number' ? 'decimal' : null)
               .attr('placeholder', text)
               .attr('aria-label', title + ' ' + text)
               .val(choice[end])
               .appendTo(box);
         });
         function read()
         {
            var typed = [ends[0].val(), ends[1].val()];
            var span = range(index, typed);
            ends[0].attr('aria-invalid', typed[0] && isNaN(span.low) ? 'true' : null);
            ends[1].attr('aria-invalid', typed[1] && isNaN(span.high) ? 'true' : null);
            return { typed: typed, search: span.search };
         }
         box.on('input', 'input', function()
         {
            clearTimeout(timer);
            timer = setTimeout(function()
            {
               var now = read();
               if (serverSide ? column.search() !== now.search : String(chosen[index]) !== String(now.typed))
                  choose(column, now.typed, now.search);
            }, pause());
         });
         field.remove();
         box.appendTo(cell);
         read();
      }
      // Lists and ranges chosen before the page was left filter its rows again; a server had
      // them in its first request already.
      var lists = {};
      function fillLists(answer)
      {
         for (var index in lists) lists[index](answer && answer.lists ? answer.lists[index] : undefined);
         lists = {};
      }
      if (serverSide)
      {
         table.one('xhr', function(e, s, answer)
         {
            fillLists(answer);
         });
      }
      else
      {
         var whenLoaded = function()
         {
            var answer = { lists: {} };
            for (var index in lists) answer.lists[index] = listOf(index, table.column(index).data().toArray());
            fillLists(answer);
            if (!$.isEmptyObject(chosen)) table.draw();
         };
         if (settings._bInitComplete) setTimeout(whenLoaded); else table.one('init', whenLoaded);
      }
      function placeField(column, field)
      {
         var index = column.index();
         var cell = filterCell(column);
         field.addClass('column-filter').appendTo(cell);
         if (kinds[index] === 'list' && !asText[index]) lists[index] = listField(column, cell, field);
         if (kinds[index] === 'range') rangeField(column, cell, field);
      }
//@ end
      table.columns([/*=columns*/0, 1, 2/*=*/]).every(function()
      {
         var column = this;
         var timer = null;
//@ if fields
//@ The search field is made as without "fields", then put in its place or replaced.
         var field;
//@ end
         $('<input type="search">')
//@ if fields
            .each(function() { field = $(this); })
//@ end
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
//@ if fields
         placeField(column, field);
//@ end
      });
   })($('#$ID$').DataTable());
