//@ A click on a row selects it, or takes its selection back.
   $('#$ID$ tbody').on('click', 'tr', function()
   {
      $(this).toggleClass('selected');
   });
