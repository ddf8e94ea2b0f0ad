//@ For a table whose rows a server sends, with lists or ranges among its column filters:
//@ each request names the kind of every column whose search is a list's entry or a range
//@ (columns[i][search][kind] "list" or "range"; a text search names none), and the first
//@ request asks for the values of the lists (lists: their positions, "1,4"). Bound before
//@ the table is made, which sends its first request as it is made. A list the server could
//@ not give is a search field (column_filters.js), whose text is a text search again.
   $('#$ID$').on('preXhr.dt', function(e, settings, data)
   {
      var kinds = /*=kinds*/{ 1: 'list', 2: 'range' }/*=*/;
      var asText = $(this).data('filterAsText') || {};
      var lists = [];
      for (var index in kinds)
      {
         var column = data.columns && data.columns[index];
         if (!column || asText[index]) continue;
         if (kinds[index] === 'list') lists.push(index);
         if (column.search && column.search.value !== '') column.search.kind = kinds[index];
      }
      if (data.draw === 1 && lists.length) data.lists = lists.join(',');
   });
