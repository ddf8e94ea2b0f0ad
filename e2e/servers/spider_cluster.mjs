// A sharding head over backend servers: three plain MariaDB servers and one with the Spider
// engine that names each of them as a server (b1, b2, b3). A sharded table is made on each
// backend and on the head (see e2e/lib/spider.mjs); the head reaches a backend's table of the
// same database and name as the link user.
import crypto from 'node:crypto';
import path from 'node:path';
import { MariaDbInstance } from './mariadb_instance.mjs';
import { FreePorts } from './ports.mjs';

const kBackends = 3;
const kLinkUser = 'fg_spider_link';

export async function StartSpider(dir) {
  const ports = await FreePorts(kBackends + 1);
  const backends = ports.slice(1).map((port, i) =>
    new MariaDbInstance({ name: `spider backend b${i + 1}`, dir: path.join(dir, `b${i + 1}`), port }));
  // spider_bgs_mode stays 0: with 1 (shards read side by side), two requests at once for a page
  // without an order left head threads in "Commit" for good, beyond KILL (MariaDB 10.11.19).
  const head = new MariaDbInstance({
    name: 'spider head', dir: path.join(dir, 'head'), port: ports[0], args: ['--plugin-load-add=ha_spider'],
  });
  const all = [head, ...backends];
  const cluster = { head, backends, Stop: () => Promise.all(all.map((server) => server.Stop())) };
  try {
    await Promise.all(all.map((server) => server.Install()));
    for (const server of all) server.Start();
    await Promise.all(all.map((server) => server.WaitReady()));

    const password = crypto.randomBytes(12).toString('hex');
    await Promise.all(backends.map((backend) => backend.Sql(`
      CREATE USER '${kLinkUser}'@'127.0.0.1' IDENTIFIED BY '${password}';
      GRANT SELECT, INSERT, UPDATE, DELETE ON *.* TO '${kLinkUser}'@'127.0.0.1';`)));
    await head.Sql(backends.map((backend, i) => `
      CREATE SERVER b${i + 1} FOREIGN DATA WRAPPER mysql
        OPTIONS (HOST '127.0.0.1', PORT ${backend.port}, USER '${kLinkUser}', PASSWORD '${password}');`).join(''));
  } catch (error) {
    await cluster.Stop();
    throw error;
  }
  return cluster;
}

// What the tests need to know of a started cluster.
export function SpiderDescription({ head, backends }) {
  return {
    head: head.Description(), linkUser: kLinkUser,
    backends: backends.map((backend, i) => ({ ...backend.Description(), server: `b${i + 1}` })),
  };
}
