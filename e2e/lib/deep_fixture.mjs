// A table deep enough that a page in its middle is found by its order key: numbers with long
// runs of equal values and NULLs in indexed columns, so that a page that starts inside a run, or
// among the NULLs, shows whether it holds exactly the rows an offset gives.
import { SqlText } from './mysql.mjs';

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
    const Value = (v) => (v === null ? 'NULL' : typeof v === 'number' ? String(v) : SqlText(v));
    return `INSERT INTO deep VALUES ${kDeepRows.map((row) => `(${row.map(Value).join(', ')})`).join(',\n')};`;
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
