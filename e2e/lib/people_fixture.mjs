// The people table of the column filter tests, as a CSV file's rows and as a MySQL table of
// more rows than a page carries: "Lima" stands in the name of some rows, the city of others
// and in the notes, which are not searched, of one more; the names below it are what a LIKE
// pattern gets wrong. The long note makes the first page too wide for a phone.
import { CreateReadOnlyDatabase, MySqlSettings, SqlText, TableSql } from './mysql.mjs';

const kLong = 'a note long enough to need the room of a whole phone screen';
const kNamed = [
  ['Ana Lima', 'Porto', 'Lima trip'], ['Ben Costa', 'Lima', 'Porto trip'], ['Caro Lima', 'Lima', 'home'],
  ['Dan Ruiz', 'Oslo', 'Lima again'], ['100% sure', 'Oslo', kLong], ['100 percent', 'Oslo', kLong],
  ['a_b', 'Oslo', kLong], ['a-b', 'Oslo', kLong], ['back\\slash', 'Oslo', kLong], ['backXslash', 'Oslo', kLong],
  ["it's", 'Oslo', kLong], ['x!y', 'Oslo', kLong], ['xy', 'Oslo', kLong],
];
// Above the 1,000 rows that a MySQL page carries itself.
export const kPeopleCount = 1004;
export const kPeople = Array.from({ length: kPeopleCount }, (_, i) =>
  [String(i + 1), ...(kNamed[i] ?? [`Filler ${i + 1}`, 'Quito', 'none'])]);
// City folds away first on a narrow screen.
export const kPeopleColumns = ['Id|num|true|true|true|1', 'Name|string|true|true|true|2', 'City|string|true|true|true|4',
  'Note|string|true|false|true|3'];

export const kPeopleDatabase = 'fg_filters';
export const kPeopleUser = 'fg_filters_reader';
export const kPeoplePassword = 'filters-pass';

export const kPeopleTable = {
  name: 'people',
  definition: '(id INT PRIMARY KEY, name VARCHAR(80), city VARCHAR(80), note VARCHAR(80)) CHARACTER SET utf8mb4',
  get rows() {
    return `INSERT INTO people VALUES ${kPeople.map(([id, ...texts]) => `(${id}, ${texts.map(SqlText).join(', ')})`).join(',\n')};`;
  },
};

// On the one server, in a database and for a user of other names when given.
export function CreatePeople({ database = kPeopleDatabase, user = kPeopleUser } = {}) {
  CreateReadOnlyDatabase({ database, user, password: kPeoplePassword, tables: TableSql(kPeopleTable) });
}

// The settings that read the table from the one server, or from another server, database and user.
export function PeopleConnection({ server, database = kPeopleDatabase, user = kPeopleUser } = {}) {
  return MySqlSettings({ server, database, user, password: kPeoplePassword, table: 'people' });
}
