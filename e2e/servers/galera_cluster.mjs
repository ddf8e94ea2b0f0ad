// A three-node replication cluster: the first node starts the cluster, the others join it one
// after another and get its state by rsync. The rsync daemon that receives the state drops
// root's rights, so under root every node runs as the mysql account and owns its folder.
import os from 'node:os';
import path from 'node:path';
import { MariaDbInstance } from './mariadb_instance.mjs';
import { FreePorts } from './ports.mjs';

const kNodes = 3;
const kProvider = '/usr/lib/galera/libgalera_smm.so';
// Loopback answers at once: shorter membership rounds make a join take seconds, not tens.
const kProviderOptions = 'gcache.size=16M;pc.announce_timeout=PT0.5S;evs.join_retrans_period=PT0.2S';

const runAs = process.getuid() === 0 ? 'mysql' : os.userInfo().username;

async function Synced(node) {
  return (await node.Sql("SHOW STATUS LIKE 'wsrep_local_state_comment'")).trim() === 'wsrep_local_state_comment\tSynced';
}

export async function StartGalera(dir) {
  const nodes = Array.from({ length: kNodes }, (_, i) =>
    new MariaDbInstance({ name: `galera node ${i + 1}`, dir: path.join(dir, `node${i + 1}`), port: 0, runAs }));
  const cluster = { nodes, Stop: () => Promise.all(nodes.map((node) => node.Stop())) };
  try {
    await Promise.all(nodes.map((node) => node.Install()));
    const groups = [];
    for (const [i, node] of nodes.entries()) {
      // Each node's ports are taken just before it starts; it needs to know only the nodes already up.
      const [port, group, incremental, snapshot] = await FreePorts(4);
      node.port = port;
      node.Start(['--binlog-format=ROW', '--innodb-autoinc-lock-mode=2', '--wsrep-on=ON', `--wsrep-provider=${kProvider}`,
        '--wsrep-cluster-name=fg_test', `--wsrep-node-name=node${i + 1}`, `--wsrep-node-address=127.0.0.1:${group}`,
        `--wsrep-provider-options=gmcast.listen_addr=tcp://127.0.0.1:${group};ist.recv_addr=127.0.0.1:${incremental};${kProviderOptions}`,
        `--wsrep-sst-receive-address=127.0.0.1:${snapshot}`, '--wsrep-sst-method=rsync',
        `--wsrep-cluster-address=gcomm://${groups.join(',')}`, ...(i === 0 ? ['--wsrep-new-cluster'] : [])]);
      groups.push(`127.0.0.1:${group}`);
      await node.WaitReady({ timeout: 120_000, ready: () => Synced(node) });
    }
    const size = (await nodes[0].Sql("SHOW STATUS LIKE 'wsrep_cluster_size'")).trim();
    if (size !== `wsrep_cluster_size\t${kNodes}`) throw new Error(`the cluster has not every node: ${size}`);
  } catch (error) {
    await cluster.Stop();
    throw error;
  }
  return cluster;
}

export function GaleraDescription({ nodes }) {
  return { nodes: nodes.map((node) => node.Description()) };
}
