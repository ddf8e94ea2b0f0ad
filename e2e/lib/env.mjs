// Where the servers started by run.sh listen and where the program under test lives.
import path from 'node:path';

function Need(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the tests through e2e/run.sh`);
  return value;
}

export const env = {
  get foldgrid() { return Need('FOLDGRID'); },
  get repo() { return Need('FOLDGRID_REPO'); },
  get www() { return Need('E2E_WWW'); },
  get work() { return Need('E2E_WORK'); },
  get chromium() { return Need('E2E_CHROMIUM'); },
  get mysqlPort() { return Number(Need('E2E_MYSQL_PORT')); },
  get mysqlSocket() { return Need('E2E_MYSQL_SOCKET'); },
  get phpOrigin() { return `http://127.0.0.1:${Need('E2E_PHP_PORT')}`; },
  get staticOrigin() { return `http://127.0.0.1:${Need('E2E_STATIC_PORT')}`; },
  get dataOrigin() { return `http://127.0.0.1:${Need('E2E_DATA_PORT')}`; },
  get ajaxOrigin() { return `http://127.0.0.1:${Need('E2E_AJAX_PORT')}`; },
  get testdata() { return path.join(Need('FOLDGRID_REPO'), 'tests', 'fixtures'); },
};
