// Starts the database clusters that some browser tests and the browser benchmark need, side by
// side, each in a folder of its own below --dir: when one is up its description is written to
// NAME.json there, when it cannot start the reason goes to NAME.failed. Runs until SIGTERM or
// SIGINT, then stops every server it started.
//   node clusters.mjs --dir DIR --start spider,galera
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { GaleraDescription, StartGalera } from './galera_cluster.mjs';
import { StopAllInstances } from './mariadb_instance.mjs';
import { SpiderDescription, StartSpider } from './spider_cluster.mjs';

const kClusters = {
  spider: { Start: StartSpider, Describe: SpiderDescription },
  galera: { Start: StartGalera, Describe: GaleraDescription },
};

const { values } = parseArgs({ options: { dir: { type: 'string' }, start: { type: 'string' } } });
const names = values.start.split(',').filter(Boolean);
for (const name of names) if (!kClusters[name]) throw new Error(`no cluster named ${name}`);

const pending = new Set(names);
function Failed(name, message) {
  fs.writeFileSync(path.join(values.dir, `${name}.failed`), `${message}\n`);
  console.error(`${name}: ${message}`);
}

for (const signal of ['SIGTERM', 'SIGINT']) {
  process.on(signal, async () => {
    await StopAllInstances();
    process.exit(0);
  });
}
// Whatever goes wrong, a test waiting for a cluster learns it at once.
process.on('uncaughtException', async (error) => {
  for (const name of pending) Failed(name, `the cluster starter failed: ${error.stack}`);
  await StopAllInstances();
  process.exit(1);
});

await Promise.all(names.map(async (name) => {
  const started = Date.now();
  const file = path.join(values.dir, name);
  try {
    const cluster = await kClusters[name].Start(path.join(values.dir, name));
    const seconds = (Date.now() - started) / 1000;
    // Written whole and then renamed, so that a reader never sees half of it.
    fs.writeFileSync(`${file}.tmp`, JSON.stringify({ ...kClusters[name].Describe(cluster), seconds }));
    fs.renameSync(`${file}.tmp`, `${file}.json`);
    console.log(`${name}: up in ${seconds.toFixed(1)} s`);
  } catch (error) {
    Failed(name, error.message);
  }
  pending.delete(name);
}));
// Keeps serving until stopped.
setInterval(() => {}, 1 << 30);
