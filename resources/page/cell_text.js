//@ What a cell holds as text, as the colour rules test it and a group's heading shows it:
//@ cells written into the page are markup (a designer's tags, a link, characters written
//@ as references) and read as the browser shows them; fetched cells are text already.
//@ Markup is read in a template, whose content is inert: nothing in it loads or runs.
//@ if markup
   var cellReader = document.createElement('template');
//@ end
   function cellText(value)
   {
      if (value === null || value === undefined) return '';
      var text = String(value);
//@ if markup
      if (text.indexOf('<') !== -1 || text.indexOf('&') !== -1)
      {
         cellReader.innerHTML = text;
         text = cellReader.content.textContent;
      }
//@ end
      return text;
   }
