// Prints N distinct free TCP ports on 127.0.0.1, separated by blanks.
import { FreePorts } from './ports.mjs';

console.log((await FreePorts(Number(process.argv[2] ?? 1))).join(' '));
