//@ Colour rules. Each row is tested once, when a page first shows it, so that a table of
//@ any size costs only the rows it shows; a rule that matches puts its class on the cell,
//@ or on the row for a rule of the whole row. The style sheet holds one rule per class,
//@ the first rule last, so that the first rule that matches wins each property. The rules
//@ come as data: the column positions each tests, the test, its value (a range's two
//@ ends), whether it marks the row, and its class.
//@
//@ Numbers are compared as numbers: the table's thousands mark, blanks, currency signs
//@ and percent signs are left out and its decimal mark read as the point ("$1,234.50" is
//@ 1234.5). Dates are compared as the date type of the table reads them (a date alone,
//@ 2024-03-15, is midnight where the visitor is, as a date with a time is). A column that
//@ sorts by a type of the table's own (comma_sort_types.js) reads both as that type does.
//@ A column of "auto" type compares as numbers when both sides are numbers, else as dates
//@ when both are dates; a "string" column never orders. Texts are compared without regard
//@ to case or to blanks at their ends. Each column comes as its type and the name of the
//@ table's own sort type it sorts by, or null.
//@
//@ Run by itself (standalone), the file makes a table with the rules written below; it
//@ needs cellText (cell_text.js) in front of it.
//@ if standalone
   $('#$ID$').DataTable(
   {
//@ end
      rowCallback: (function(rules, types, decimal, thousands)
      {
         function trimmed(text)
         {
            return text.replace(/^\s+|\s+$/g, '');
         }
         function numberOf(text)
         {
            var plain = text;
            if (thousands && thousands !== decimal) plain = plain.split(thousands).join('');
            if (decimal && decimal !== '.') plain = plain.split(decimal).join('.');
            plain = plain.replace(/[\s'$%\u00a2-\u00a5\u20a0-\u20bf]/g, '').replace(/\u2212/g, '-');
            return /^[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?$/i.test(plain) ? parseFloat(plain) : NaN;
         }
         function dateOf(text)
         {
            var plain = trimmed(text);
            if (/^\d{4}-\d\d-\d\d$/.test(plain)) plain += 'T00:00';
            return plain ? Date.parse(plain) : NaN;
         }
         var readers = [];
         for (var c = 0; c < types.length; c++)
            readers.push(types[c][1] ? $.fn.dataTable.ext.type.order[types[c][1] + '-pre'] : null);
         function finite(value)
         {
            return isFinite(value) ? value : NaN;
         }
         // The cell and the rule's two ends as numbers or dates, by the column's type; null
         // when the two cannot be compared so.
         function measured(column, text, rule)
         {
            var type = types[column][0], own = readers[column];
            if (own)
            {
               var read = finite(own(text)), low = finite(own(rule.value));
               return isNaN(read) || isNaN(low) ? null : [read, low, finite(own(rule.high))];
            }
            var cell = numberOf(text);
            if ((type === 'num' || type === 'num-fmt' || type === 'auto') && !isNaN(cell) && !isNaN(rule.numbers[0]))
               return [cell, rule.numbers[0], rule.numbers[1]];
            if (type === 'auto' && (!isNaN(cell) || !isNaN(rule.numbers[0]))) return null;
            if (type !== 'date' && type !== 'auto') return null;
            cell = dateOf(text);
            return isNaN(cell) || isNaN(rule.dates[0]) ? null : [cell, rule.dates[0], rule.dates[1]];
         }
         var ordered =
         {
            lt: function(a, b) { return a < b; },
            le: function(a, b) { return a <= b; },
            gt: function(a, b) { return a > b; },
            ge: function(a, b) { return a >= b; }
         };
         function matches(rule, column, text)
         {
            var folded = trimmed(text).toLowerCase();
            var m;
            switch (rule.test)
            {
               case 'empty': return folded === '';
               case 'notempty': return folded !== '';
               case 'contains': return folded.indexOf(rule.text) !== -1;
               case 'begins': return folded.indexOf(rule.text) === 0;
               case 'eq':
               case 'ne':
                  m = measured(column, text, rule);
                  return (m ? m[0] === m[1] : folded === rule.text) === (rule.test === 'eq');
               case 'between':
                  m = measured(column, text, rule);
                  return m !== null && m[0] >= Math.min(m[1], m[2]) && m[0] <= Math.max(m[1], m[2]);
               default:
                  m = measured(column, text, rule);
                  return m !== null && ordered[rule.test](m[0], m[1]);
            }
         }
         // Each rule's value read once, as each type of column reads it.
         for (var r = 0; r < rules.length; r++)
         {
            var rule = rules[r];
            rule.text = trimmed(rule.value).toLowerCase();
            rule.numbers = [numberOf(rule.value), numberOf(rule.high)];
            rule.dates = [dateOf(rule.value), dateOf(rule.high)];
         }
         return function(row, data, shown, place, index)
         {
            if (row.fgRulesTested) return;
            row.fgRulesTested = true;
            var texts = [];
            // The row's cells, those of hidden columns included, straight from the plug-in's
            // record of the row: its cell lookup goes through every row of the table.
            var cells = null;
            for (var r = 0; r < rules.length; r++)
            {
               var rule = rules[r];
               for (var i = 0; i < rule.columns.length; i++)
               {
                  var column = rule.columns[i];
                  if (column >= data.length) continue;
                  if (texts[column] === undefined) texts[column] = cellText(data[column]);
                  if (!matches(rule, column, texts[column])) continue;
                  if (rule.row)
                  {
                     row.classList.add(rule.name);
                     break;
                  }
                  if (!cells) cells = this.api().settings()[0].aoData[index].anCells;
                  cells[column].classList.add(rule.name);
               }
            }
         };
      })(/*=rules*/[{ "columns": [0], "test": "lt", "value": "0", "high": "", "row": false, "name": "fg-rule-0" }]/*=*/,
         /*=types*/[["num", null], ["string", null], ["date", null]]/*=*/, /*=decimal*/"."/*=*/, /*=thousands*/","/*=*/),
//@ if standalone
   });
//@ end
