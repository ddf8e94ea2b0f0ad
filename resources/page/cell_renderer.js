//@ The renderer of fetched cells (a CSV file on the web, an Ajax source): every cell is
//@ text. The plug-in calls a column's display renderer for every cell while it sizes the
//@ columns, so the cell is escaped as a string here: elements built per cell cost seconds
//@ on a large table. Sorting gets the raw value; searching too, unless it holds "&", which
//@ the plug-in decodes through markup (only fetched CSV text is searched here: a server
//@ searches its own).
//@
//@ Run by itself (standalone), the file makes a server-side table whose cells it renders.
   var htmlEscapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };
   function escapeHtml(text)
   {
      return /[&<>"']/.test(text) ? text.replace(/[&<>"']/g, function(c) { return htmlEscapes[c]; }) : text;
   }
//@ if links
   var linkTarget = escapeHtml(/*=target*/'_blank'/*=*/);
//@ end
   function renderCell(value, type)
   {
      if (type === 'display')
      {
//@ if links
//@ Only a web address becomes a link, however it is written; "javascript:" and the rest
//@ stay text. The class in front is what browsers skip before they read an address's scheme.
         if (/^[\s\x00-\x1f\x7f-\x9f]*https?:\/\//i.test(value))
         {
            var address = value.replace(/^[\s\x00-\x1f\x7f-\x9f]+/, '').trim();
            return '<a href="' + escapeHtml(address) + '" target="' + linkTarget + '">' + escapeHtml(value) + '</a>';
         }
//@ end
         return escapeHtml(value);
      }
      return type === 'filter' && value.indexOf('&') !== -1 ? escapeHtml(value) : value;
   }
//@ if standalone
   $('#$ID$').DataTable({ serverSide: true, columnDefs: [{ targets: '_all', render: renderCell }] });
//@ end
