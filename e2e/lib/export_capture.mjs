// What each export button of a published page gives, taken in the browser: the CSV file's
// bytes, the workbook's parts, the clipboard's text, the PDF's document definition and the
// print view's document.
import { Saved, kWrapper } from './table.mjs';
import { ZipEntries } from './zip_entries.mjs';

export const kExportKinds = ['copy', 'csv', 'excel', 'pdf', 'print'];

export const ExportButton = (page, kind) => page.locator(`${kWrapper} .buttons-${kind}`);

// On a page that is up: the print view stays open until the test closes it, and the PDF's
// definition is kept as the plug-in hands it to pdfmake.
export async function WatchExports(page) {
  await page.evaluate(() => {
    const open = window.open;
    window.open = function (...args) {
      const view = open.apply(this, args);
      const close = view.close;
      view.print = () => {};
      view.close = () => {};
      view.closeView = () => close.call(view);
      window.printView = view;
      return view;
    };
    if (window.pdfMake) {
      const create = window.pdfMake.createPdf;
      window.pdfMake.createPdf = function (doc, ...rest) {
        window.pdfDocument = JSON.stringify(doc);
        return create.call(this, doc, ...rest);
      };
    }
  });
}

// Every part of a workbook, as text.
function Parts(bytes) {
  const parts = {};
  for (const [name, data] of ZipEntries(bytes)) if (!name.endsWith('/')) parts[name] = data.toString('utf8');
  return parts;
}

const Downloaded = (page, kind) => Saved(page, ExportButton(page, kind));

const kTakers = {
  async csv(page) {
    const { name, bytes } = await Downloaded(page, 'csv');
    return { name, bytes: bytes.toString('latin1') };
  },
  async excel(page) {
    const { name, bytes } = await Downloaded(page, 'excel');
    return { name, parts: Parts(bytes) };
  },
  async pdf(page) {
    await page.evaluate(() => { window.pdfDocument = undefined; });
    const { name } = await Downloaded(page, 'pdf');
    return { name, document: await page.evaluate(() => window.pdfDocument) };
  },
  // The session needs the clipboard permissions.
  async copy(page) {
    await page.evaluate(() => navigator.clipboard.writeText('(nothing copied)'));
    await ExportButton(page, 'copy').click();
    const info = await page.waitForSelector('#datatables_buttons_info');
    const said = await info.textContent();
    const text = await page.evaluate(() => navigator.clipboard.readText());
    await page.evaluate(() => window.jQuery('#datatables_buttons_info').remove());
    return { said, text };
  },
  async print(page) {
    await page.evaluate(() => { window.printView = undefined; });
    await ExportButton(page, 'print').click();
    await page.waitForFunction(() => window.printView && window.printView.document.querySelector('table tbody'),
      null, { polling: 50 });
    return page.evaluate(() => {
      const html = window.printView.document.documentElement.outerHTML;
      window.printView.closeView();
      return { html };
    });
  },
};

// What the button of that kind gives on the page.
export function Exported(page, kind) {
  return kTakers[kind](page);
}

