// The database clusters that e2e/servers/clusters.mjs starts beside the other servers, for the
// tests that ask for one: e2e/run.sh starts NAME when a chosen test file calls Cluster('NAME').
import fs from 'node:fs';
import path from 'node:path';

// Waits until the cluster is up and gives its description: where each server listens.
export async function Cluster(name, { timeout = 180_000 } = {}) {
  const started = (process.env.E2E_CLUSTERS ?? '').split(/[ ,]+/);
  const dir = process.env.E2E_CLUSTERS_DIR;
  if (!dir || !started.includes(name)) {
    throw new Error(`the ${name} cluster was not started: run the test through e2e/run.sh (or set E2E_CLUSTERS=${name})`);
  }
  const deadline = Date.now() + timeout;
  for (;;) {
    const file = path.join(dir, name);
    if (fs.existsSync(`${file}.json`)) return JSON.parse(fs.readFileSync(`${file}.json`, 'utf8'));
    if (fs.existsSync(`${file}.failed`)) throw new Error(`the ${name} cluster did not start: ${fs.readFileSync(`${file}.failed`, 'utf8')}`);
    if (Date.now() > deadline) throw new Error(`the ${name} cluster is not up after ${timeout / 1000} s`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}
