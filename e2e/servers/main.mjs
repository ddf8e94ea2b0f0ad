// Starts the node-side test servers: published pages, fetched data files (another origin,
// cross-origin reads allowed) and the JSON endpoint. Stops on SIGTERM or SIGINT.
import { parseArgs } from 'node:util';
import { StartAjaxServer } from './ajax_server.mjs';
import { StartStaticServer } from './static_server.mjs';

const { values } = parseArgs({
  options: { root: { type: 'string' }, static: { type: 'string' }, data: { type: 'string' }, ajax: { type: 'string' } },
});

const servers = await Promise.all([
  StartStaticServer({ root: values.root, port: Number(values.static) }),
  StartStaticServer({ root: values.root, port: Number(values.data), cors: true }),
  StartAjaxServer({ port: Number(values.ajax) }),
]);
console.log(`pages :${values.static}, data :${values.data}, rows :${values.ajax}`);

for (const signal of ['SIGTERM', 'SIGINT']) {
  process.on(signal, () => {
    for (const server of servers) server.close();
    process.exit(0);
  });
}
