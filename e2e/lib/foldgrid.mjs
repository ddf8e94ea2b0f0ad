// Creates tables and publishes them with the host program, as a designer's session would.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { env } from './env.mjs';

export const kTableId = 'grid1';

// Turns {m_nPageLength: 25, m_arrColumns: [...], m_mapBreakpointData: {768: '16'}} into
// the host program's NAME=VALUE arguments.
export function Assignments(settings) {
  const args = [];
  for (const [name, value] of Object.entries(settings)) {
    if (Array.isArray(value)) {
      args.push(`${name}=`);
      for (const entry of value) args.push(`${name}+=${entry}`);
    } else if (value !== null && typeof value === 'object') {
      for (const [key, entry] of Object.entries(value)) args.push(`${name}[${key}]=${entry}`);
    } else {
      args.push(`${name}=${value === true ? 1 : value === false ? 0 : value}`);
    }
  }
  return args;
}

function Run(args) {
  try {
    return execFileSync(env.foldgrid, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    throw new Error(`foldgrid ${args[0]} failed (${error.status}): ${error.stderr || error.message}`);
  }
}

// A new table file holding the defaults with the given settings applied; newArgs go to
// the new command as they are (e.g. ['--columns-from-data']).
export function NewTable(name, settings, newArgs = []) {
  fs.mkdirSync(path.join(env.work, 'tables'), { recursive: true });
  const tableFile = path.join(env.work, 'tables', `${name}.fgt`);
  Run(['new', tableFile, ...newArgs, ...Assignments(settings)]);
  return tableFile;
}

// Publishes a table file into the served folder NAME as the page of table id; returns the
// page's file and its address on the static server.
export function PublishTableFile(name, tableFile, id = kTableId) {
  const dir = path.join(env.www, name);
  fs.rmSync(dir, { recursive: true, force: true });
  Run(['publish', tableFile, dir, '--id', id]);
  return { file: path.join(dir, 'index.html'), url: `${env.staticOrigin}/${name}/index.html` };
}

// Publishes a new table with the given settings into the served folder NAME and returns
// the page's address: PHP's server for a PHP page, the static server otherwise.
// publishArgs go to the publish command as they are (e.g. ['--lang', 'de']).
export function PublishTable(name, settings, publishArgs = []) {
  const dir = path.join(env.www, name);
  fs.rmSync(dir, { recursive: true, force: true });
  const tableFile = NewTable(name, settings);
  Run(['publish', tableFile, dir, '--id', kTableId, ...publishArgs]);
  if (fs.existsSync(path.join(dir, 'index.php'))) return `${env.phpOrigin}/${name}/index.php`;
  if (fs.existsSync(path.join(dir, 'index.html'))) return `${env.staticOrigin}/${name}/index.html`;
  throw new Error(`foldgrid publish wrote no page into ${dir}`);
}

// The column settings of text columns, by title, each of them orderable, searchable and shown.
export const TextColumns = (...titles) => titles.map((title) => `${title}|string|true|true|true|`);

// Writes a data file below the served root and returns its address on the data server.
export function ServeDataFile(name, content) {
  const file = path.join(env.www, 'data', name);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content);
  return `${env.dataOrigin}/data/${name}`;
}

// Writes a file outside the served root (a designer's local file) and returns its path.
export function LocalFile(name, content) {
  const file = path.join(env.work, 'local', name);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content);
  return file;
}

export function RunFoldgrid(args) {
  return Run(args);
}
