//@ The Excel button of the Buttons extension, writing the same workbook with its sheet's rows
//@ as text. The extension builds the sheet as an XML document, one element for each cell and
//@ its value (100,000 rows of 8 cells: 3.5 s), writes it out (1.4 s) and takes an empty
//@ namespace back out of the text; here the rows are written as that text would hold them:
//@ the same choice of a number, a styled number (money, percent, dates...) or an inline text
//@ for each cell, "&", "<" and ">" as references and every other character as it is, each row
//@ element as it comes out with its empty namespace taken out (two blanks after "<row").
//@ The other parts of the file are the extension's own documents, serialized as it does;
//@ the title, message, header and footer rows are still made as elements, and the body rows
//@ take the place of a comment among them. The document texts below are the extension's
//@ (version 2.3.6). A table whose button customizes the documents gets the extension's own
//@ action, as does a browser whose serializer the extension works around (old Edge).
   (function(DataTable)
   {
      var button = DataTable.ext.buttons.excelHtml5;
      if (!button || button.action.quick) return;
      var extensionAction = button.action;
      var files = {
         '_rels/.rels':
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>' +
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>' +
            '</Relationships>',
         'xl/_rels/workbook.xml.rels':
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>' +
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>' +
            '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>' +
            '</Relationships>',
         '[Content_Types].xml':
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>' +
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
            '<Default Extension="xml" ContentType="application/xml" />' +
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml" />' +
            '<Default Extension="jpeg" ContentType="image/jpeg" />' +
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml" />' +
            '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml" />' +
            '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml" />' +
            '</Types>',
         'xl/workbook.xml':
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>' +
            '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">' +
            '<fileVersion appName="xl" lastEdited="5" lowestEdited="5" rupBuild="24816"/>' +
            '<workbookPr showInkAnnotation="0" autoCompressPictures="0"/>' +
            '<bookViews>' +
            '<workbookView xWindow="0" yWindow="0" windowWidth="25600" windowHeight="19020" tabRatio="500"/>' +
            '</bookViews>' +
            '<sheets>' +
            '<sheet name="Sheet1" sheetId="1" r:id="rId1"/>' +
            '</sheets>' +
            '<definedNames/>' +
            '</workbook>',
         'xl/worksheets/sheet1.xml':
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>' +
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" mc:Ignorable="x14ac" xmlns:x14ac="http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac">' +
            '<sheetData/>' +
            '<mergeCells count="0"/>' +
            '</worksheet>',
         'xl/styles.xml':
            '<?xml version="1.0" encoding="UTF-8"?>' +
            '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" mc:Ignorable="x14ac" xmlns:x14ac="http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac">' +
            '<numFmts count="6">' +
            '<numFmt numFmtId="164" formatCode="#,##0.00_- [$$-45C]"/>' +
            '<numFmt numFmtId="165" formatCode="&quot;\u00a3&quot;#,##0.00"/>' +
            '<numFmt numFmtId="166" formatCode="[$\u20ac-2] #,##0.00"/>' +
            '<numFmt numFmtId="167" formatCode="0.0%"/>' +
            '<numFmt numFmtId="168" formatCode="#,##0;(#,##0)"/>' +
            '<numFmt numFmtId="169" formatCode="#,##0.00;(#,##0.00)"/>' +
            '</numFmts>' +
            '<fonts count="5" x14ac:knownFonts="1">' +
            '<font>' +
            '<sz val="11" />' +
            '<name val="Calibri" />' +
            '</font>' +
            '<font>' +
            '<sz val="11" />' +
            '<name val="Calibri" />' +
            '<color rgb="FFFFFFFF" />' +
            '</font>' +
            '<font>' +
            '<sz val="11" />' +
            '<name val="Calibri" />' +
            '<b />' +
            '</font>' +
            '<font>' +
            '<sz val="11" />' +
            '<name val="Calibri" />' +
            '<i />' +
            '</font>' +
            '<font>' +
            '<sz val="11" />' +
            '<name val="Calibri" />' +
            '<u />' +
            '</font>' +
            '</fonts>' +
            '<fills count="6">' +
            '<fill>' +
            '<patternFill patternType="none" />' +
            '</fill>' +
            '<fill>' +
            '<patternFill patternType="none" />' +
            '</fill>' +
            '<fill>' +
            '<patternFill patternType="solid">' +
            '<fgColor rgb="FFD9D9D9" />' +
            '<bgColor indexed="64" />' +
            '</patternFill>' +
            '</fill>' +
            '<fill>' +
            '<patternFill patternType="solid">' +
            '<fgColor rgb="FFD99795" />' +
            '<bgColor indexed="64" />' +
            '</patternFill>' +
            '</fill>' +
            '<fill>' +
            '<patternFill patternType="solid">' +
            '<fgColor rgb="ffc6efce" />' +
            '<bgColor indexed="64" />' +
            '</patternFill>' +
            '</fill>' +
            '<fill>' +
            '<patternFill patternType="solid">' +
            '<fgColor rgb="ffc6cfef" />' +
            '<bgColor indexed="64" />' +
            '</patternFill>' +
            '</fill>' +
            '</fills>' +
            '<borders count="2">' +
            '<border>' +
            '<left />' +
            '<right />' +
            '<top />' +
            '<bottom />' +
            '<diagonal />' +
            '</border>' +
            '<border diagonalUp="false" diagonalDown="false">' +
            '<left style="thin">' +
            '<color auto="1" />' +
            '</left>' +
            '<right style="thin">' +
            '<color auto="1" />' +
            '</right>' +
            '<top style="thin">' +
            '<color auto="1" />' +
            '</top>' +
            '<bottom style="thin">' +
            '<color auto="1" />' +
            '</bottom>' +
            '<diagonal />' +
            '</border>' +
            '</borders>' +
            '<cellStyleXfs count="1">' +
            '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" />' +
            '</cellStyleXfs>' +
            '<cellXfs count="68">' +
            '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="2" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="2" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="2" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="2" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="2" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="3" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="3" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="3" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="3" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="3" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="4" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="4" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="4" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="4" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="4" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="5" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="5" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="5" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="5" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="5" borderId="0" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="0" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="0" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="0" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="0" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="0" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="2" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="2" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="2" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="2" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="2" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="3" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="3" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="3" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="3" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="3" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="4" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="4" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="4" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="4" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="4" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="5" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="1" fillId="5" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="2" fillId="5" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="3" fillId="5" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="4" fillId="5" borderId="1" applyFont="1" applyFill="1" applyBorder="1"/>' +
            '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyAlignment="1">' +
            '<alignment horizontal="left"/>' +
            '</xf>' +
            '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyAlignment="1">' +
            '<alignment horizontal="center"/>' +
            '</xf>' +
            '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyAlignment="1">' +
            '<alignment horizontal="right"/>' +
            '</xf>' +
            '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyAlignment="1">' +
            '<alignment horizontal="fill"/>' +
            '</xf>' +
            '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyAlignment="1">' +
            '<alignment textRotation="90"/>' +
            '</xf>' +
            '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyAlignment="1">' +
            '<alignment wrapText="1"/>' +
            '</xf>' +
            '<xf numFmtId="9"   fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="164" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="165" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="166" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="167" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="168" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="169" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="3" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="4" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="1" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="2" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '<xf numFmtId="14" fontId="0" fillId="0" borderId="0" applyFont="1" applyFill="1" applyBorder="1" xfId="0" applyNumberFormat="1"/>' +
            '</cellXfs>' +
            '<cellStyles count="1">' +
            '<cellStyle name="Normal" xfId="0" builtinId="0" />' +
            '</cellStyles>' +
            '<dxfs count="0" />' +
            '<tableStyles count="0" defaultTableStyle="TableStyleMedium9" defaultPivotStyle="PivotStyleMedium4" />' +
            '</styleSheet>'
      };
      var specials = [
         { match: /^\-?\d+\.\d%$/, style: 60, fmt: function(d) { return d / 100; } },
         { match: /^\-?\d+\.?\d*%$/, style: 56, fmt: function(d) { return d / 100; } },
         { match: /^\-?\$[\d,]+.?\d*$/, style: 57 },
         { match: /^\-?\u00a3[\d,]+.?\d*$/, style: 58 },
         { match: /^\-?\u20ac[\d,]+.?\d*$/, style: 59 },
         { match: /^\-?\d+$/, style: 65 },
         { match: /^\-?\d+\.\d{2}$/, style: 66 },
         { match: /^\([\d,]+\)$/, style: 61, fmt: function(d) { return -1 * d.replace(/[\(\)]/g, ''); } },
         { match: /^\([\d,]+\.\d{2}\)$/, style: 62, fmt: function(d) { return -1 * d.replace(/[\(\)]/g, ''); } },
         { match: /^\-?[\d,]+$/, style: 63 },
         { match: /^\-?[\d,]+\.\d{2}$/, style: 64 },
         { match: /^[\d]{4}\-[01][\d]\-[0123][\d]$/, style: 67, fmt: function(d) { return Math.round(25569 + (Date.parse(d) / (86400 * 1000))); } }
      ];
      var serializer = new XMLSerializer();
      var rowsMark = '<!--rows-->';
      function emptyNamespacesOut(xml)
      {
         return xml.replace(/<([^<>]*?) xmlns=""([^<>]*?)>/g, '<$1 $2>');
      }
//@ Whether the browser leaves namespaced attributes out when it serializes, as old Edge did.
      function serializerDropsNamespaces()
      {
         return serializer.serializeToString(new DOMParser().parseFromString(files['xl/worksheets/sheet1.xml'], 'text/xml'))
            .indexOf('xmlns:r') === -1;
      }
      function cellPosition(n)
      {
         var s = '';
         while (n >= 0)
         {
            s = String.fromCharCode(n % 26 + 65) + s;
            n = Math.floor(n / 26) - 1;
         }
         return s;
      }
      function escapeText(text)
      {
         text = '' + text;
         return /[&<>]/.test(text) ? text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;') : text;
      }
      function createNode(doc, nodeName, opts)
      {
         var tempNode = doc.createElement(nodeName);
         if (opts)
         {
            if (opts.attr) $(tempNode).attr(opts.attr);
            if (opts.children) $.each(opts.children, function(key, value) { tempNode.appendChild(value); });
            if (opts.text !== null && opts.text !== undefined) tempNode.appendChild(doc.createTextNode(opts.text));
         }
         return tempNode;
      }
      function columnWidth(data, col)
      {
         var max = data.header[col].length;
         var len, lineSplit, str;
         if (data.footer && data.footer[col].length > max) max = data.footer[col].length;
         for (var i = 0, ien = data.body.length; i < ien; i++)
         {
            var point = data.body[i][col];
            str = point !== null && point !== undefined ? point.toString() : '';
            if (str.indexOf('\n') !== -1)
            {
               lineSplit = str.split('\n');
               lineSplit.sort(function(a, b) { return b.length - a.length; });
               len = lineSplit[0].length;
            }
            else
            {
               len = str.length;
            }
            if (len > max) max = len;
            if (max > 40) return 54;
         }
         max *= 1.35;
         return max > 6 ? max : 6;
      }
      function sheetName(config)
      {
         return config.sheetName ? config.sheetName.replace(/[\[\]\*\/\\\?\:]/g, '') : 'Sheet1';
      }
//@ What one value of a row becomes, as the extension decides it, trimming the row's value
//@ in place as it does (the column widths are measured on what is left). A cell is
//@ [attributes, inner text] or null when there is none.
      function cellOf(row, i, config)
      {
         if (row[i] === null || row[i] === undefined || row[i] === '')
         {
            if (config.createEmptyCells !== true) return null;
            row[i] = '';
         }
         var originalContent = row[i];
         row[i] = typeof row[i].trim === 'function' ? row[i].trim() : row[i];
         for (var j = 0, jen = specials.length; j < jen; j++)
         {
            var special = specials[j];
            if (row[i].match && !row[i].match(/^0\d+/) && row[i].match(special.match))
            {
               var val = row[i].replace(/[^\d\.\-]/g, '');
               if (special.fmt) val = special.fmt(val);
               return { style: special.style, value: val };
            }
         }
         if (typeof row[i] === 'number' || (row[i].match && row[i].match(/^-?\d+(\.\d+)?([eE]\-?\d+)?$/) && !row[i].match(/^0\d+/)))
            return { number: true, value: row[i] };
         var text = !originalContent.replace ? originalContent : originalContent.replace(/[\x00-\x09\x0B\x0C\x0E-\x1F\x7F-\x9F]/g, '');
         return { text: text };
      }
      function cellElement(doc, cell, cellId)
      {
         if (cell.style !== undefined)
            return createNode(doc, 'c', { attr: { r: cellId, s: cell.style }, children: [createNode(doc, 'v', { text: cell.value })] });
         if (cell.number) return createNode(doc, 'c', { attr: { t: 'n', r: cellId }, children: [createNode(doc, 'v', { text: cell.value })] });
         return createNode(doc, 'c', {
            attr: { t: 'inlineStr', r: cellId },
            children: { row: createNode(doc, 'is', { children: { row: createNode(doc, 't', { text: cell.text, attr: { 'xml:space': 'preserve' } }) } }) }
         });
      }
      function cellText(cell, cellId)
      {
         if (cell.style !== undefined) return '<c r="' + cellId + '" s="' + cell.style + '"><v>' + escapeText(cell.value) + '</v></c>';
         if (cell.number) return '<c t="n" r="' + cellId + '"><v>' + escapeText(cell.value) + '</v></c>';
         return '<c t="inlineStr" r="' + cellId + '"><is><t xml:space="preserve">' + escapeText(cell.text) + '</t></is></c>';
      }
      function action(e, dt, node, config)
      {
         if (config.customize || serializerDropsNamespaces()) return extensionAction.call(this, e, dt, node, config);
         this.processing(true);
         var that = this;
         var rowPos = 0;
         var dataStartRow, dataEndRow;
         function getXml(type) { return $.parseXML(files[type]); }
         var rels = getXml('xl/worksheets/sheet1.xml');
         var relsGet = rels.getElementsByTagName('sheetData')[0];
         var xlsx = {
            _rels: { '.rels': getXml('_rels/.rels') },
            xl: {
               _rels: { 'workbook.xml.rels': getXml('xl/_rels/workbook.xml.rels') },
               'workbook.xml': getXml('xl/workbook.xml'),
               'styles.xml': getXml('xl/styles.xml'),
               worksheets: { 'sheet1.xml': rels }
            },
            '[Content_Types].xml': getXml('[Content_Types].xml')
         };
         var data = dt.buttons.exportData(config.exportOptions);
         var positions = [];
         function cellId(i, row) { return (positions[i] || (positions[i] = cellPosition(i))) + row; }
         function addRow(row)
         {
            var currentRow = rowPos + 1;
            var rowNode = createNode(rels, 'row', { attr: { r: currentRow } });
            for (var i = 0, ien = row.length; i < ien; i++)
            {
               var cell = cellOf(row, i, config);
               if (cell) rowNode.appendChild(cellElement(rels, cell, cellId(i, currentRow)));
            }
            relsGet.appendChild(rowNode);
            rowPos++;
            return rowNode;
         }
         var body = [];
         function addBodyRow(row)
         {
            var currentRow = rowPos + 1;
            var cells = '';
            for (var i = 0, ien = row.length; i < ien; i++)
            {
               var cell = cellOf(row, i, config);
               if (cell) cells += cellText(cell, cellId(i, currentRow));
            }
            body.push(cells ? '<row  r="' + currentRow + '">' + cells + '</row>' : '<row  r="' + currentRow + '"/>');
            rowPos++;
         }
         if (config.customizeData) config.customizeData(data);
         function mergeCells(rowNode, colspan)
         {
            var merged = $('mergeCells', rels);
            merged[0].appendChild(createNode(rels, 'mergeCell', { attr: { ref: 'A' + rowPos + ':' + cellPosition(colspan) + rowPos } }));
            merged.attr('count', parseFloat(merged.attr('count')) + 1);
            $('c', rowNode).attr('s', '51');
         }
         var exportInfo = dt.buttons.exportInfo(config);
         if (exportInfo.title) mergeCells(addRow([exportInfo.title]), data.header.length - 1);
         if (exportInfo.messageTop) mergeCells(addRow([exportInfo.messageTop]), data.header.length - 1);
         if (config.header) $('c', addRow(data.header)).attr('s', '2');
         dataStartRow = rowPos;
         for (var n = 0, ie = data.body.length; n < ie; n++) addBodyRow(data.body[n]);
         if (body.length) relsGet.appendChild(rels.createComment(rowsMark.slice(4, -3)));
         dataEndRow = rowPos;
         if (config.footer && data.footer) $('c', addRow(data.footer)).attr('s', '2');
         if (exportInfo.messageBottom) mergeCells(addRow([exportInfo.messageBottom]), data.header.length - 1);
         var cols = createNode(rels, 'cols');
         $('worksheet', rels).prepend(cols);
         for (var i = 0, ien = data.header.length; i < ien; i++)
         {
            cols.appendChild(createNode(rels, 'col', { attr: { min: i + 1, max: i + 1, width: columnWidth(data, i), customWidth: 1 } }));
         }
         var workbook = xlsx.xl['workbook.xml'];
         $('sheets sheet', workbook).attr('name', sheetName(config));
         if (config.autoFilter)
         {
            $('mergeCells', rels).before(createNode(rels, 'autoFilter', {
               attr: { ref: 'A' + dataStartRow + ':' + cellPosition(data.header.length - 1) + dataEndRow }
            }));
            $('definedNames', workbook).append(createNode(workbook, 'definedName', {
               attr: { name: '_xlnm._FilterDatabase', localSheetId: '0', hidden: 1 },
               text: sheetName(config) + '!$A$' + dataStartRow + ':' + cellPosition(data.header.length - 1) + dataEndRow
            }));
         }
         if ($('mergeCells', rels).children().length === 0) $('mergeCells', rels).remove();
         var zip = new (DataTable.Buttons.jszip())();
         (function addToZip(folder, obj)
         {
            $.each(obj, function(name, val)
            {
               if ($.isPlainObject(val))
               {
                  addToZip(folder.folder(name), val);
                  return;
               }
               var xml = emptyNamespacesOut(serializer.serializeToString(val));
               if (val === rels && body.length)
               {
                  var at = xml.indexOf(rowsMark);
                  xml = xml.slice(0, at) + body.join('') + xml.slice(at + rowsMark.length);
               }
               folder.file(name, xml);
            });
         })(zip, xlsx);
         var filename = exportInfo.filename;
         if (filename > 175) filename = filename.substr(0, 175);
         var zipConfig = {
            compression: 'DEFLATE',
            type: 'blob',
            mimeType: 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet'
         };
         if (zip.generateAsync)
         {
            zip.generateAsync(zipConfig).then(function(blob)
            {
               DataTable.fileSave(blob, filename);
               that.processing(false);
            });
         }
         else
         {
            DataTable.fileSave(zip.generate(zipConfig), filename);
            this.processing(false);
         }
      }
      action.quick = true;
      button.action = action;
   })($.fn.dataTable);
