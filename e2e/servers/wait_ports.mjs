// Waits until every given port on 127.0.0.1 accepts connections; exits 1 after 60 seconds.
import net from 'node:net';

const deadline = Date.now() + 60_000;

function TryConnect(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.once('connect', () => { socket.destroy(); resolve(true); });
    socket.once('error', () => resolve(false));
  });
}

for (const port of process.argv.slice(2).map(Number)) {
  while (!(await TryConnect(port))) {
    if (Date.now() > deadline) {
      console.error(`e2e: nothing listens on 127.0.0.1:${port}`);
      process.exit(1);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
