// A table deep enough that a page in its middle is found by its order key: numbers with long
// runs of equal values and NULLs in indexed columns, so that a page that starts inside a run, or
// among the NULLs, shows whether it holds exactly the rows an offset gives.
import fs from 'node:fs';
import path from 'node:path';
import { env } from './env.mjs';
import { InsertSql } from './mysql.mjs';

export const kDeepCount = 30000;

// id, n (NULL at every seventh, else one of 97 values), d (two decimals, NULL at every eleventh), label
function Row(id) {
  return [id, id % 7 === 0 ? null : (id * 13) % 97, id % 11 === 0 ? null : ((id * 37) % 1000) / 4, `row ${id}`];
}

export const kDeepRows = Array.from({ length: kDeepCount }, (_, i) => Row(i + 1));

// The cells as the page gives them.
export const DeepCells = ([id, n, d, label]) => [String(id), n === null ? '' : String(n), d === null ? '' : d.toFixed(2), label];

export const kDeepColumns = ['Id|num|true|true|true|', 'N|num|true|true|true|', 'D|num|true|true|true|', 'Label|string|true|true|true|'];

export const kDeepTable = {
  name: 'deep',
  definition: '(id INT PRIMARY KEY, n INT, d DECIMAL(8,2), label VARCHAR(20), KEY (n), KEY (d)) CHARACTER SET utf8mb4',
  get rows() {
    return InsertSql('deep', kDeepRows);
  },
};

// Pages far from both ends, and near them, in every order of a numeric column, and one of text.
export function DeepRequests() {
  const requests = [];
  for (const order of [[[1, 'asc']], [[1, 'desc']], [[2, 'asc']], [[2, 'desc']], [[0, 'desc']], [[1, 'asc'], [2, 'desc']], [[3, 'asc']]]) {
    for (const start of [0, 3500, 12000, 15000, 17990, kDeepCount - 25]) requests.push({ order, start, length: 25 });
  }
  return requests;
}

// Searches whose rows the page counts in parts when the table is large enough.
export const kDeepSearches = ['1', '12 row', '99', 'row 3000', 'x', '%', '_', '\\'];
// Orders of those searches: of whole numbers, with NULLs and runs of equal values, and of decimals.
export const kDeepSearchOrders = [[[0, 'asc']], [[1, 'asc']], [[1, 'desc'], [0, 'desc']], [[2, 'desc']]];

// The published page of that folder, made to count a search's rows in parts at this table's size
// already (the page does so from a million rows on).
export function CountInPartsFromFewRows(folder) {
  const file = path.join(env.www, folder, 'index.php');
  const page = fs.readFileSync(file, 'utf8');
  const lowered = page.replace(/const COUNT_IN_PARTS_FROM = \d+;/, 'const COUNT_IN_PARTS_FROM = 1000;');
  if (lowered === page) throw new Error(`${file} has no COUNT_IN_PARTS_FROM`);
  fs.writeFileSync(file, lowered);
}
