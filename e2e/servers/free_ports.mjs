// Prints N distinct free TCP ports on 127.0.0.1, separated by blanks.
import net from 'node:net';

const count = Number(process.argv[2] ?? 1);
const held = [];
for (let i = 0; i < count; i++) {
  const server = net.createServer();
  await new Promise((resolve, reject) => server.listen(0, '127.0.0.1', resolve).on('error', reject));
  held.push(server);
}
// Hold all before releasing any, so the ports differ.
console.log(held.map((s) => s.address().port).join(' '));
await Promise.all(held.map((s) => new Promise((resolve) => s.close(resolve))));
