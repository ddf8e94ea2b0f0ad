// The benchmark's cases: one table each, published with the host program, and the pages
// to time for it: the one the host program writes, and beside it the body-row form at the
// same size where that is another, published with the setting that asks for it or, where
// there is none, made by hand.
import fs from 'node:fs';
import path from 'node:path';
import { env } from '../../e2e/lib/env.mjs';
import { LocalFile, PublishTable, ServeDataFile, kTableId } from '../../e2e/lib/foldgrid.mjs';
import { OrdersTable, kDatabase, kPassword, kUser } from './orders_database.mjs';
import { OrdersCsv, kOrderColumns } from './orders.mjs';
import * as Forms from './page_forms.mjs';

// A table of this many rows or fewer keeps its body rows, whatever its source.
export const kBodyRowsUpTo = 1000;
// m_nLargeTables: the local rows as body rows whatever their number.
const kLargeTablesAlwaysRows = 1;

// The sample table's options: all six buttons, priorities, link detection, selectable rows.
export const kSampleOptions = {
  m_arrColumns: kOrderColumns,
  m_bDetectUrls: 1,
  m_strUrlTarget: '_blank',
  m_nPageLength: 25,
  m_nPagingType: 5,
  m_bSelectableRows: 1,
  m_bButtonColVis: 1, m_bButtonCopy: 1, m_bButtonCsv: 1, m_bButtonExcel: 1, m_bButtonPdf: 1, m_bButtonPrint: 1,
};

// A form is { kind: 'data' | 'server-side' | 'body', how, url }, how it was made beside
// its kind where the host program would not write it for this table as it is; the
// hand-made ones are written beside the published page, so that they find its carried files.
function Publish(name, settings) {
  const url = PublishTable(name, settings);
  const file = path.join(env.www, name, path.basename(new URL(url).pathname));
  return {
    url,
    page: fs.readFileSync(file, 'utf8'),
    Published: (kind) => ({ kind, url }),
    ByHand(kind, page) {
      const handFile = `${kind}-${path.basename(file)}`;
      fs.writeFileSync(path.join(path.dirname(file), handFile), page);
      return { kind, how: 'by hand', url: new URL(handFile, url).href };
    },
  };
}

// The served page up to its table body: a MySQL page decides its form when it is served.
async function ServedHead(url) {
  const response = await fetch(url, { signal: AbortSignal.timeout(60_000) });
  const decoder = new TextDecoder();
  let head = '';
  for await (const chunk of response.body) {
    head += decoder.decode(chunk, { stream: true });
    if (head.includes('<tbody>')) break;
  }
  return head;
}

// The rows element the host program writes after a table whose rows go out as data.
const IsLocalDataForm = (page) => page.includes(`<script type="application/json" id="${kTableId}_rows">`);

// The sample table over a local CSV file of that many orders.
const LocalOrdersSettings = (rows) => ({
  ...kSampleOptions, m_nDataSource: 0, m_strSeparator: ';',
  m_strFileName: LocalFile(`orders-${rows}.csv`, OrdersCsv(rows)),
});

export function LocalCsvCase(rows) {
  const settings = LocalOrdersSettings(rows);
  return {
    source: 'local', title: 'CSV (local)', rows,
    async Forms() {
      const { page, Published } = Publish(`bench-local-${rows}`, settings);
      if (!IsLocalDataForm(page)) return [Published('body')];
      const body = Publish(`bench-local-${rows}-body`, { ...settings, m_nLargeTables: kLargeTablesAlwaysRows });
      return [Published('data'), { ...body.Published('body'), how: 'Large tables setting' }];
    },
  };
}

export function OnlineCsvCase(rows) {
  const url = ServeDataFile(`orders-${rows}.csv`, OrdersCsv(rows));
  const settings = { ...kSampleOptions, m_nDataSource: 1, m_strUrl: url, m_nLineEnding: 0, m_strSeparator: ';' };
  const loader = { url, lineEnding: 0, separator: ';', columnCount: kOrderColumns.length, detectUrls: true,
    target: kSampleOptions.m_strUrlTarget };
  return {
    source: 'online', title: 'CSV (online)', rows,
    async Forms() {
      const { page, Published, ByHand } = Publish(`bench-online-${rows}`, settings);
      return [Published('data'), ByHand('body', Forms.OnlineToBodyForm(page, kTableId, loader))];
    },
  };
}

export function MySqlCase(rows) {
  const settings = {
    ...kSampleOptions, m_nDataSource: 2, m_strMySqlServer: `127.0.0.1:${env.mysqlPort}`, m_strMySqlUser: kUser,
    m_strMySqlPassword: kPassword, m_strMySqlDatabase: kDatabase, m_strMySqlTable: OrdersTable(rows),
  };
  return {
    source: 'mysql', title: 'MySQL', rows,
    async Forms() {
      const { url, page, Published, ByHand } = Publish(`bench-mysql-${rows}`, settings);
      const published = Published(Forms.IsServerSideHead(await ServedHead(url)) ? 'server-side' : 'body');
      if (published.kind === 'body') return [published];
      return [published, ByHand('body', Forms.MySqlToBodyForm(page, rows))];
    },
  };
}

// The five colour rules of the cost case: a formatted amount, a city, a quantity, a date and
// a customer's name, cell and row rules mixed.
export const kCostRules = [
  'Amount|gt|$500|||1|cell',
  'City|eq|Kraków||#FFE4B5|0|row',
  'Qty|ge|4|#B22222||0|cell',
  'Date|lt|2023-03-01|#808080||0|row',
  'Customer|contains|ö||#98FB98|0|cell',
];

// The same table with and without the colour rules, both in the form the host program writes
// for its size; timed side by side, the runs of the two taking turns.
export function ColorRulesCase(rows) {
  const settings = LocalOrdersSettings(rows);
  return {
    source: 'rules', title: 'CSV (local), colour rules', rows, paired: true,
    async Forms() {
      const plain = Publish(`bench-rules-${rows}-none`, settings);
      const ruled = Publish(`bench-rules-${rows}`, { ...settings, m_arrColorRules: kCostRules });
      const kind = IsLocalDataForm(plain.page) ? 'data' : 'body';
      return [plain.Published(kind), { ...ruled.Published(kind), how: `${kCostRules.length} colour rules` }];
    },
  };
}
