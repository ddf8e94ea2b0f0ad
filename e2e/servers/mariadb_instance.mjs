// One MariaDB server in a folder of its own on 127.0.0.1: data folder, socket, log and
// temporary files all below it; root logs in through the socket.
import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
const me = os.userInfo().username;
const running = new Set();

// Stops every server this process started that still runs.
export function StopAllInstances() {
  return Promise.all([...running].map((instance) => instance.Stop()));
}

export class MariaDbInstance {
  // runAs: the account the server runs as (it owns the folder); args: more server options.
  constructor({ name, dir, port, runAs = me, args = [] }) {
    Object.assign(this, { name, dir, port, runAs, args });
    this.socket = path.join(dir, 'mysql.sock');
    this.log = path.join(dir, 'mariadb.log');
    this.process = null;
    this.exited = null;
  }

  async Install() {
    fs.mkdirSync(path.join(this.dir, 'tmp'), { recursive: true });
    if (this.runAs !== me) await run('chown', ['-R', this.runAs, this.dir]);
    try {
      await run('mariadb-install-db', ['--no-defaults', `--datadir=${this.dir}/data`, `--user=${this.runAs}`,
        '--skip-name-resolve', '--force', '--auth-root-authentication-method=socket', `--auth-root-socket-user=${me}`,
        '--skip-test-db', ...this.CommonArgs()]);
    } catch (error) {
      throw new Error(`${this.name}: mariadb-install-db failed: ${error.stdout}${error.stderr}`);
    }
  }

  // Options that must be the same for the installation and the server.
  CommonArgs() {
    return ['--innodb-log-file-size=8M', `--tmpdir=${this.dir}/tmp`];
  }

  Start(moreArgs = []) {
    const args = ['--no-defaults', `--datadir=${this.dir}/data`, `--socket=${this.socket}`, '--skip-name-resolve',
      `--port=${this.port}`, '--bind-address=127.0.0.1', `--user=${this.runAs}`, `--pid-file=${this.dir}/mysql.pid`,
      `--log-error=${this.log}`, '--innodb-buffer-pool-size=32M', ...this.CommonArgs(), ...this.args, ...moreArgs];
    this.process = spawn('mariadbd', args, { stdio: 'ignore' });
    this.exited = new Promise((resolve) => this.process.once('exit', (code, signal) => resolve(signal ?? code)));
    running.add(this);
    this.exited.then(() => {
      this.process = null;
      running.delete(this);
    });
  }

  // SQL as root through the socket; resolves to what the client printed (tab-separated, no titles).
  async Sql(sql) {
    const child = execFile('mariadb', ['--no-defaults', '--default-character-set=utf8mb4', `--socket=${this.socket}`,
      '-u', 'root', '--batch', '--skip-column-names'], { maxBuffer: 64 * 1024 * 1024 });
    const done = new Promise((resolve, reject) => {
      let out = '';
      let err = '';
      child.stdout.on('data', (chunk) => { out += chunk; });
      child.stderr.on('data', (chunk) => { err += chunk; });
      child.once('error', reject);
      child.once('close', (code) => (code === 0 ? resolve(out) : reject(new Error(`${this.name}: ${err.trim()}`))));
    });
    // A client that cannot connect exits before it has read the statements.
    child.stdin.on('error', () => {});
    child.stdin.end(sql);
    return done;
  }

  // Until the server answers ready (by default: it answers at all); fails at once when it
  // has stopped, with the end of its log.
  async WaitReady({ timeout = 60_000, ready = async () => (await this.Sql('SELECT 1')) === '1\n' } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      if (!this.process) throw new Error(`${this.name} stopped while starting:\n${this.LogTail()}`);
      try {
        if (await ready()) return;
      } catch {
        // not accepting connections yet
      }
      if (Date.now() > deadline) throw new Error(`${this.name} not ready after ${timeout / 1000} s:\n${this.LogTail()}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  async Stop() {
    if (!this.process) return;
    this.process.kill('SIGTERM');
    const timer = setTimeout(() => this.process?.kill('SIGKILL'), 60_000);
    await this.exited;
    clearTimeout(timer);
  }

  LogTail(lines = 15) {
    try {
      return fs.readFileSync(this.log, 'utf8').trimEnd().split('\n').slice(-lines).join('\n');
    } catch {
      return '(no log)';
    }
  }

  Description() {
    return { name: this.name, port: this.port, socket: this.socket, log: this.log };
  }
}
