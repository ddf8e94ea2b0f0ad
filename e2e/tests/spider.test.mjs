// MySQL (online) on a sharding head: a Spider head over three backends that hold the test tables
// split by id must answer every server-side request of the page exactly as one server holding
// the same rows does (order, counts, searches, column filters and hostile input), and leave the
// work of a page to the shards, so that each sends only its part of the page.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';
import { Cluster } from '../lib/clusters.mjs';
import { PublishTable } from '../lib/foldgrid.mjs';
import { RunSql, SqlText } from '../lib/mysql.mjs';
import { env } from '../lib/env.mjs';
import { kColumnSearchCases, kColumnSearchIgnored, kHostilePaging, kHostileSearches, kItemsVariants, VariantRequests } from '../lib/mysql_checks.mjs';
import { CellHtml, CreateItems, kItems, kItemsConnection, kItemsCount, kItemsDatabase, kItemsPassword, kItemsTable, kItemsUser } from '../lib/mysql_fixture.mjs';
import { Answer, ColumnSearchQuery, DrawQuery, PhpProblems } from '../lib/mysql_protocol.mjs';
import { CreatePeople, PeopleConnection, kPeopleColumns, kPeopleDatabase, kPeoplePassword, kPeopleTable, kPeopleUser } from '../lib/people_fixture.mjs';
import { CreateShardedDatabase, RowsSent, ShardCounts } from '../lib/spider.mjs';
import { CountInPartsFromFewRows, DeepCells, DeepRequests, kDeepColumns, kDeepCount, kDeepRows, kDeepSearchOrders, kDeepSearches, kDeepTable } from '../lib/deep_fixture.mjs';
import { Expected } from '../lib/mysql_protocol.mjs';

// The one server's copies, of names of their own, so that no other test's set-up touches them.
const kOneItems = { database: 'fg_spider_items', user: 'fg_spider_items' };
const kOnePeople = { database: 'fg_spider_people', user: 'fg_spider_people' };
const kDeep = { database: 'fg_spider_deep', user: 'fg_spider_deep', password: 'deep-pass' };
const kTarget = "_blank' onclick='window.pwned=1";
// A check that takes longer is a wrong answer too: the visitor has given up.
const kAnswerTimeout = 20_000;

// Requests whose work the head must leave to the shards: each shard then sends at most the
// rows of the page (twice over, for a shard that is read ahead) and its count.
const kPushDowns = [
  { name: 'the first page', page: 'every field', query: DrawQuery({ columns: 5 }) },
  { name: 'a page ordered by another column', page: 'every field', query: DrawQuery({ columns: 5, order: [[1, 'desc']] }) },
  { name: 'a search', page: 'every field', query: DrawQuery({ columns: 5, search: 'a_b' }) },
  { name: 'a column search', page: 'people', query: ColumnSearchQuery({ 2: 'lima' }) },
];
const kMostRowsPerShard = 2 * 10 + 5;

// A reader whose sessions read no backslash escapes in string literals (NO_BACKSLASH_ESCAPES),
// on the one server and on the head alike: the page's searches must find the same rows.
const kLiteralReader = { user: 'fg_spider_literal', password: 'literal-pass' };
const kLiteralMode = `SET GLOBAL init_connect = ${SqlText(`SET SESSION sql_mode = IF(CURRENT_USER() = ${SqlText(`${kLiteralReader.user}@127.0.0.1`)}, ` +
  "CONCAT(@@SESSION.sql_mode, ',NO_BACKSLASH_ESCAPES'), @@SESSION.sql_mode)")};`;

function CreateLiteralReader(socket, databases) {
  RunSql(`CREATE OR REPLACE USER ${SqlText(kLiteralReader.user)}@'127.0.0.1' IDENTIFIED BY ${SqlText(kLiteralReader.password)};
    ${databases.map((database) => `GRANT SELECT ON \`${database}\`.* TO ${SqlText(kLiteralReader.user)}@'127.0.0.1';`).join('\n')}
    ${kLiteralMode}`, socket);
}

// The session's mode as the reader gets it from a server.
function LiteralReaderMode(port) {
  return execFileSync('mariadb', ['--no-defaults', '-h', '127.0.0.1', '-P', String(port), '-u', kLiteralReader.user,
    `-p${kLiteralReader.password}`, '--batch', '--skip-column-names', '-e', 'SELECT @@SESSION.sql_mode'], { encoding: 'utf8' });
}

const Folder = (side, name) => `spider-${side}-${name.replace(/\W+/g, '-')}`;

// The same table's page against one server and against the head.
function PublishBoth(name, connection, settings, spider) {
  return {
    name,
    one: PublishTable(Folder('one', name), { ...connection.one, ...settings }),
    shards: PublishTable(Folder('shards', name), { ...connection.shards, m_strMySqlServer: `127.0.0.1:${spider.head.port}`, ...settings }),
  };
}

// Without an order each server gives the rows as it finds them, so that a page may hold other
// rows: then it must hold as many whole rows of the table, with the same counts.
function AssertSameUnordered(shards, one, query) {
  const { data: oneRows, ...oneCounts } = one;
  const { data: shardRows, ...shardCounts } = shards;
  assert.deepEqual(shardCounts, oneCounts, query);
  assert.equal(shardRows.length, oneRows.length, query);
  const all = new Set(kItems.map((row) => JSON.stringify(row.map((cell) => CellHtml(cell, kTarget)))));
  for (const row of shardRows) assert.ok(all.has(JSON.stringify(row)), `${query}: ${row}`);
}

async function AssertSameAnswer(page, query, { unordered = false } = {}) {
  const Ask = (side) => Answer(page[side], query, { timeout: kAnswerTimeout }).catch((error) => {
    throw new Error(`${side === 'one' ? 'one server' : 'the head'}: ${error.message}`);
  });
  const [one, shards] = await Promise.all([Ask('one'), Ask('shards')]);
  if (unordered) AssertSameUnordered(shards, one, query);
  else assert.deepEqual(shards, one, query);
}

// A check as a test of its own.
function Check(name, body) {
  test(name, { timeout: 3 * kAnswerTimeout }, body);
}

describe('MySQL (online) on a Spider head over three shards', () => {
  let spider;
  const pages = {};
  before(async () => {
    spider = await Cluster('spider');
    CreateShardedDatabase(spider, { database: kItemsDatabase, user: kItemsUser, password: kItemsPassword, tables: [kItemsTable] });
    CreateShardedDatabase(spider, { database: kPeopleDatabase, user: kPeopleUser, password: kPeoplePassword, tables: [kPeopleTable] });
    CreateItems(kOneItems);
    CreatePeople(kOnePeople);
    const items = {
      one: { ...kItemsConnection, m_strMySqlDatabase: kOneItems.database, m_strMySqlUser: kOneItems.user },
      shards: kItemsConnection,
    };
    for (const { name, settings } of kItemsVariants) {
      pages[name] = PublishBoth(name, items, { m_bDetectUrls: 1, m_strUrlTarget: kTarget, ...settings }, spider);
    }
    const people = { one: PeopleConnection(kOnePeople), shards: PeopleConnection() };
    pages.people = PublishBoth('people', people, { m_arrColumns: kPeopleColumns, m_bColumnFilters: 1 }, spider);

    CreateShardedDatabase(spider, { ...kDeep, tables: [kDeepTable] });
    pages.deep = PublishTable(Folder('shards', 'deep'), {
      ...kItemsConnection, m_strMySqlServer: `127.0.0.1:${spider.head.port}`, m_strMySqlDatabase: kDeep.database,
      m_strMySqlUser: kDeep.user, m_strMySqlPassword: kDeep.password, m_strMySqlTable: 'deep', m_arrColumns: kDeepColumns,
    });
    CountInPartsFromFewRows(Folder('shards', 'deep'));

    CreateLiteralReader(env.mysqlSocket, [kOneItems.database, kOnePeople.database]);
    CreateLiteralReader(spider.head.socket, [kItemsDatabase, kPeopleDatabase]);
    const Literal = (connection) => ({ ...connection, m_strMySqlUser: kLiteralReader.user, m_strMySqlPassword: kLiteralReader.password });
    pages.literalItems = PublishBoth('literal items', { one: Literal(items.one), shards: Literal(items.shards) },
      { m_bDetectUrls: 1, m_strUrlTarget: kTarget }, spider);
    pages.literalPeople = PublishBoth('literal people', { one: Literal(people.one), shards: Literal(people.shards) },
      { m_arrColumns: kPeopleColumns, m_bColumnFilters: 1 }, spider);
  });
  after(() => {
    RunSql("SET GLOBAL init_connect = '';", env.mysqlSocket);
    RunSql("SET GLOBAL init_connect = '';", spider.head.socket);
  });

  test('the head holds every row, each backend about a third of them', () => {
    const counts = ShardCounts(spider, kItemsDatabase, kItemsTable.name);
    assert.equal(counts.reduce((sum, count) => sum + count, 0), kItemsCount);
    for (const count of counts) assert.ok(Math.abs(count - kItemsCount / 3) < 2, `shards hold ${counts}`);
    assert.equal(RunSql(`SELECT COUNT(*) FROM ${kItemsDatabase}.items;`, spider.head.socket), `COUNT(*)\n${kItemsCount}\n`);
  });

  test('the page goes server-side on the head as on one server', async () => {
    for (const side of ['one', 'shards']) {
      const html = await (await fetch(pages['every field'][side])).text();
      assert.match(html, /<table [^>]* data-server-side="true" data-processing="true" data-ajax="\?foldgrid=grid1">/, side);
    }
  });

  for (const { name, rows } of kItemsVariants) {
    for (const request of VariantRequests(rows)) {
      Check(`${name}: ${JSON.stringify(request)}`, () => AssertSameAnswer(pages[name], DrawQuery({ ...request, columns: 5 })));
    }
  }

  for (const search of kHostileSearches) {
    Check(`search ${JSON.stringify(search)}`, () => AssertSameAnswer(pages['every field'], DrawQuery({ search, length: 50 })));
  }

  test('a reader without backslash escapes finds what any reader finds, on one server and on the head', async () => {
    for (const port of [env.mysqlPort, spider.head.port]) assert.match(LiteralReaderMode(port), /NO_BACKSLASH_ESCAPES/);
    for (const search of kHostileSearches) {
      const query = DrawQuery({ search, length: 50 });
      await AssertSameAnswer(pages.literalItems, query);
      assert.deepEqual(await Answer(pages.literalItems.shards, query), await Answer(pages['every field'].one, query), search);
    }
    for (const { columns, search } of kColumnSearchCases) {
      const query = ColumnSearchQuery(columns, search);
      await AssertSameAnswer(pages.literalPeople, query);
      assert.deepEqual(await Answer(pages.literalPeople.shards, query), await Answer(pages.people.one, query), query);
    }
  });

  test('pages deep into an ordered table hold the rows of the offset; a search counted in parts finds the rows of one count', async () => {
    for (const request of DeepRequests()) {
      const answer = await Answer(pages.deep, DrawQuery({ ...request, columns: 4 }), { timeout: kAnswerTimeout });
      const want = Expected(kDeepRows, { searchable: [0, 1, 2, 3], ...request });
      assert.deepEqual(answer, { draw: 1, recordsTotal: kDeepCount, recordsFiltered: kDeepCount, data: want.rows.map(DeepCells) },
        JSON.stringify(request));
    }
    for (const [search, order] of kDeepSearches.flatMap((search) => kDeepSearchOrders.map((order) => [search, order]))) {
      const request = { search, start: 5, length: 10, order };
      const want = Expected(kDeepRows, { searchable: [0, 1, 2, 3], ...request });
      assert.deepEqual(await Answer(pages.deep, DrawQuery({ ...request, columns: 4 })),
        { draw: 1, recordsTotal: kDeepCount, recordsFiltered: want.recordsFiltered, data: want.rows.map(DeepCells) },
        JSON.stringify(request));
    }
  });

  for (const { query, want } of kHostilePaging) {
    Check(`paging ${query}`, () =>
      AssertSameAnswer(pages['every field'], `foldgrid=grid1&${query}`, { unordered: want.order?.length === 0 }));
  }

  for (const { columns, search } of kColumnSearchCases) {
    Check(`column search ${JSON.stringify(columns)}${search ? ` and ${JSON.stringify(search)}` : ''}`, () =>
      AssertSameAnswer(pages.people, ColumnSearchQuery(columns, search)));
  }

  for (const raw of kColumnSearchIgnored) {
    Check(`column search ${raw}`, () => AssertSameAnswer(pages.people, `${DrawQuery({ columns: 4 })}&${raw}`));
  }

  for (const { name, page, query } of kPushDowns) {
    Check(`${name}: each shard sends only its part of the page`, async () => {
      const before = RowsSent(spider);
      await Answer(pages[page].shards, query, { timeout: kAnswerTimeout });
      const sent = RowsSent(spider).map((count, i) => count - before[i]);
      assert.ok(sent.every((count) => count <= kMostRowsPerShard), `the shards sent ${sent.join(', ')} rows`);
    });
  }

  test('no request made PHP warn', () => {
    const folders = [...kItemsVariants.map(({ name }) => name), 'people', 'literal items', 'literal people']
      .flatMap((name) => [Folder('one', name), Folder('shards', name)]).concat(Folder('shards', 'deep'));
    assert.deepEqual(folders.flatMap((folder) => PhpProblems(folder)), []);
  });
});
