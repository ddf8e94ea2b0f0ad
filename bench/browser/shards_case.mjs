// The shards case: one order table of many rows on a Spider head over three backends, and the
// same rows on one server beside it, both answered server-side by the published MySQL page.
// Each side is timed for the first page and for a row of actions on the table that is up, and
// every answer of the shards is compared with the one server's.
import { kSampleOptions } from './cases.mjs';
import { kSearchText } from './orders.mjs';
import { OrdersTable } from './orders_database.mjs';
import { CountShardedOrders, CreateShardedOrders, kShardsDatabase, kShardsPassword, kShardsUser } from './shards_database.mjs';
import { PublishTable } from '../../e2e/lib/foldgrid.mjs';
import { env } from '../../e2e/lib/env.mjs';
import { RunSql } from '../../e2e/lib/mysql.mjs';

const kPageLength = kSampleOptions.m_nPageLength;
// Column 6 is the amount.
const kAmountColumn = 6;

// In this order on the table that is up; each is one request to the page.
export function ShardActions(rows) {
  const middle = Math.floor(rows / 2 / kPageLength);
  return [
    { key: 'page', name: 'Page change', action: 'page' },
    { key: 'last', name: 'Last page', action: 'last' },
    { key: 'deep', name: `Page at ${(middle * kPageLength).toLocaleString('en-US')}`, action: 'goto', arg: middle },
    { key: 'search', name: `Search "${kSearchText}"`, action: 'search', arg: kSearchText },
    { key: 'order', name: 'Ordered by amount', action: 'order', arg: kAmountColumn },
  ];
}

// Milliseconds by side; the deep page is asked of both.
export const kShardGoals = {
  'one server': { firstRows: 1000, page: 1000, last: 1000, deep: 1000 },
  'three shards': { firstRows: 1000, page: 300, last: 1000, deep: 1000, order: 2000, search: 3000 },
};

// Ends the page's statements that are still running on a side's servers (a request given up),
// so that the page answers and the next request finds the servers idle.
function StopStatements(sockets, users) {
  for (const socket of sockets) {
    const ids = RunSql(`SELECT id FROM information_schema.PROCESSLIST WHERE command = 'Query' AND user IN (${users.map((u) => `'${u}'`).join(', ')});`, socket)
      .split('\n').filter((line) => /^\d+$/.test(line));
    if (ids.length) RunSql(ids.map((id) => `KILL QUERY ${id};`).join('\n'), socket);
  }
}

// bgsMode: the head's spider_bgs_mode while the case is measured (1: the shards read side by side;
// the browser tests' cluster keeps 0, see e2e/servers/spider_cluster.mjs).
export function ShardsCase(rows, spider, { bgsMode = 0 } = {}) {
  const settings = (server) => ({
    ...kSampleOptions, m_nDataSource: 2, m_strMySqlServer: server, m_strMySqlUser: kShardsUser,
    m_strMySqlPassword: kShardsPassword, m_strMySqlDatabase: kShardsDatabase, m_strMySqlTable: OrdersTable(rows),
  });
  return {
    source: 'shards', title: 'MySQL', rows, bgsMode,
    // The tables are made only when the case is measured: the one server's memory grows for them.
    async Forms() {
      const started = Date.now();
      await CreateShardedOrders(spider, rows);
      const counts = CountShardedOrders(spider, rows);
      console.error(`browser_bench: filled ${counts.one} rows on one server and ${counts.head} on the head ` +
        `(${counts.backends.join(' + ')} on the backends) in ${((Date.now() - started) / 1000).toFixed(1)} s`);
      if (counts.one !== rows || counts.head !== rows) throw new Error(`the shards case holds ${JSON.stringify(counts)} rows`);
      RunSql(`SET GLOBAL spider_bgs_mode = ${Number(bgsMode)};`, spider.head.socket);
      return [
        {
          kind: 'server-side', how: 'one server', url: PublishTable(`bench-shards-one-${rows}`, settings(`127.0.0.1:${env.mysqlPort}`)),
          Unstick: () => StopStatements([env.mysqlSocket], [kShardsUser]),
        },
        {
          kind: 'server-side', how: 'three shards', url: PublishTable(`bench-shards-head-${rows}`, settings(`127.0.0.1:${spider.head.port}`)),
          Unstick: () => StopStatements([spider.head.socket, ...spider.backends.map(({ socket }) => socket)],
            [kShardsUser, spider.linkUser]),
        },
      ];
    },
  };
}
