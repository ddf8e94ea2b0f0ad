// MySQL (online), pages deep into a large table: a page far from both ends of an ordered table is
// found from its order key, and must hold exactly the rows that the offset gives, whatever runs of
// equal values and NULLs the order column holds.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { CountInPartsFromFewRows, DeepCells, DeepRequests, kDeepColumns, kDeepCount, kDeepRows, kDeepSearchOrders, kDeepSearches, kDeepTable } from '../lib/deep_fixture.mjs';
import { PublishTable } from '../lib/foldgrid.mjs';
import { CreateReadOnlyDatabase, TableSql } from '../lib/mysql.mjs';
import { kItemsConnection } from '../lib/mysql_fixture.mjs';
import { Answer, DrawQuery, Expected, PhpProblems } from '../lib/mysql_protocol.mjs';

const kDeep = { database: 'fg_deep', user: 'fg_deep', password: 'deep-pass' };
const kFolder = 'mysql-deep';
const kPartsFolder = 'mysql-deep-parts';

describe('MySQL (online), pages deep into a large table', () => {
  let url;
  let parts;
  before(() => {
    CreateReadOnlyDatabase({ ...kDeep, tables: TableSql(kDeepTable) });
    const settings = {
      ...kItemsConnection, m_strMySqlDatabase: kDeep.database, m_strMySqlUser: kDeep.user, m_strMySqlPassword: kDeep.password,
      m_strMySqlTable: 'deep', m_arrColumns: kDeepColumns,
    };
    url = PublishTable(kFolder, settings);
    parts = PublishTable(kPartsFolder, settings);
    CountInPartsFromFewRows(kPartsFolder);
  });

  test('every page holds the rows of the offset, runs of equal values and NULLs included', async () => {
    for (const request of DeepRequests()) {
      const answer = await Answer(url, DrawQuery({ ...request, columns: 4 }));
      const want = Expected(kDeepRows, { searchable: [0, 1, 2, 3], ...request });
      assert.deepEqual(answer, { draw: 1, recordsTotal: kDeepCount, recordsFiltered: kDeepCount, data: want.rows.map(DeepCells) },
        JSON.stringify(request));
    }
  });

  test('a search counted in parts side by side finds the rows of one count', async () => {
    for (const [search, order] of kDeepSearches.flatMap((search) => kDeepSearchOrders.map((order) => [search, order]))) {
      const request = { search, start: 5, length: 10, order };
      const want = Expected(kDeepRows, { searchable: [0, 1, 2, 3], ...request });
      assert.deepEqual(await Answer(parts, DrawQuery({ ...request, columns: 4 })),
        { draw: 1, recordsTotal: kDeepCount, recordsFiltered: want.recordsFiltered, data: want.rows.map(DeepCells) },
        JSON.stringify(request));
    }
  });

  test('no request made PHP warn', () => {
    assert.deepEqual([kFolder, kPartsFolder].flatMap((folder) => PhpProblems(folder)), []);
  });
});
