// Free TCP ports on 127.0.0.1, distinct from each other.
import net from 'node:net';

export async function FreePorts(count) {
  const held = [];
  try {
    for (let i = 0; i < count; i++) {
      const server = net.createServer();
      await new Promise((resolve, reject) => server.listen(0, '127.0.0.1', resolve).on('error', reject));
      held.push(server);
    }
    // Hold all before releasing any, so the ports differ.
    return held.map((s) => s.address().port);
  } finally {
    await Promise.all(held.map((s) => new Promise((resolve) => s.close(resolve))));
  }
}
