//@ The sort types of a table whose numbers have a decimal comma, as many European files
//@ write them: the plug-in's own formatted-number type reads "1.500,00" with a decimal point
//@ once a column's type is given. A number is read with the comma, without the table's
//@ thousands mark, currency signs, "%" and blanks; a point is a thousands mark where it
//@ stands before exactly three digits or before a comma, and a decimal point elsewhere (as
//@ a database writes its numbers: "1500.5"). A date is read day first, "15.03.2024" or
//@ "5.3.24" with an optional time, and any other form as the browser reads it. An empty cell,
//@ "-", a marker of a missing value ("NA", "N/A", "NaN", "null", "NULL", "None", "#N/A") and
//@ what reads as neither sort first, as the plug-in sorts empty cells. A local cell's tags
//@ are not its value. Every step is linear in the cell.
//@
//@ Run by itself (standalone), the file makes a table of two columns of these types.
   (function(order)
   {
      var thousands = /*=thousands*/'.'/*=*/;
      var missing = ['', '-', 'NA', 'N/A', 'NaN', 'null', 'NULL', 'None', '#N/A'];
      function shown(value)
      {
         if (typeof value !== 'string') return value === null || value === undefined ? '' : String(value);
         if (value.indexOf('<') >= 0)
         {
            var text = '', at = 0;
            for (var open = value.indexOf('<'); open >= 0; open = value.indexOf('<', at))
            {
               var close = value.indexOf('>', open);
               if (close < 0) break;
               text += value.slice(at, open);
               at = close + 1;
            }
            value = text + value.slice(at);
         }
         return value.replace(/&nbsp;/g, ' ').trim();
      }
      var marks = /[$%'\s\u00a3\u00a5\u0243\u039e\u20a9\u20ac\u20ba\u20bd]/g;
      function number(value)
      {
         var text = shown(value);
         if (missing.indexOf(text) >= 0) return -Infinity;
         text = text.replace(marks, '');
         if (thousands && thousands !== '.' && thousands !== ',') text = text.split(thousands).join('');
         var comma = text.lastIndexOf(','), point = text.lastIndexOf('.');
         if (comma > point || (comma < 0 && point >= 0 && !/\.(?!\d{3}(?!\d))/.test(text)))
            text = text.replace(/\./g, '').replace(',', '.');
         else
            text = text.replace(/,/g, '');
         if (text === '' || /[^\d.eE+-]/.test(text)) return -Infinity;
         var read = Number(text);
         return isNaN(read) ? -Infinity : read;
      }
      var dayFirst = /^(\d{1,2})\.(\d{1,2})\.(\d{4}|\d{2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?(?:\s*([ap])m)?)?$/i;
      function date(value)
      {
         var text = shown(value);
         if (missing.indexOf(text) >= 0) return -Infinity;
         var parts = dayFirst.exec(text);
         if (!parts)
         {
            var parsed = Date.parse(text);
            return isNaN(parsed) ? -Infinity : parsed;
         }
         var year = Number(parts[3]);
         if (parts[3].length === 2) year += year < 50 ? 2000 : 1900;
         var hour = Number(parts[4] || 0);
         if (parts[8]) hour = (hour % 12) + (parts[8].toLowerCase() === 'p' ? 12 : 0);
         var milliseconds = parts[7] ? Math.round(Number('0.' + parts[7]) * 1000) : 0;
         var day = new Date(2000, 0, 1, hour, Number(parts[5] || 0), Number(parts[6] || 0), milliseconds);
         day.setFullYear(year, Number(parts[2]) - 1, Number(parts[1]));
         return day.getTime();
      }
      order[/*=numberType*/'comma-num-$ID$'/*=*/ + '-pre'] = number;
      order[/*=dateType*/'comma-date-$ID$'/*=*/ + '-pre'] = date;
   })($.fn.dataTable.ext.type.order);
//@ if standalone
   $('#$ID$').DataTable({ columns: [{ type: 'comma-num-$ID$' }, { type: 'comma-date-$ID$' }] });
//@ end
