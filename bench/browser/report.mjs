// The benchmark's table: every form measured; on each case's first form (the one the host
// program writes for a large table) its goals and how many times faster it is than the
// body-row form at the same size.
import { kBodyRowsUpTo } from './cases.mjs';
import { Median } from './timing.mjs';

// The goals for large tables by source and size; figures in milliseconds.
const kGoals = [
  { source: 'local', rows: 100_000, firstRows: 2000, faster: 50 },
  { source: 'online', rows: 100_000, firstRows: 2500 },
  { source: 'mysql', rows: 1_000_000, firstRows: 1000, page: 300, search: 1000 },
];
// The sources whose form depends on the row count; below it their output stays as it was.
const kSwitchingSources = new Set(['local', 'mysql']);

export const Seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
const Milliseconds = (ms) => (ms === undefined ? '' : `${Math.round(ms)} ms`);
export const Count = (rows) => rows.toLocaleString('en-US');
// Each run in seconds: "1.02 / 0.98 / 1.01".
export const RunsText = (runs) => runs.map((ms) => (ms / 1000).toFixed(2)).join(' / ');

// What a goal can ask of the first form: the text, and whether a figure meets it (undefined:
// a lower bound below the goal, which neither meets nor misses it).
const kChecks = [
  {
    key: 'firstRows', name: 'first rows', Text: (v) => `first rows within ${v / 1000} s`,
    Met: (v, m) => m.firstRows <= v,
  },
  { key: 'page', name: 'page change', Text: (v) => `page change within ${v} ms`, Met: (v, m) => m.page <= v },
  { key: 'search', name: 'search', Text: (v) => `search within ${v} ms`, Met: (v, m) => m.search <= v },
  {
    key: 'faster', name: 'faster', Text: (v) => `${v}x faster than body rows`,
    Met: (v, m, factor) => (factor?.times >= v ? true : factor?.atLeast ? undefined : false),
  },
];

// A body-row form that did not finish is judged by what it took at least: the time limit,
// or the straight line through the same source's two largest smaller sizes that finished,
// whichever is longer (body rows grow faster than that line, so both are lower bounds).
function BodyRowsAtLeast(result, results, timeout) {
  const smaller = results.filter((r) => r.source === result.source && r.rows < result.rows)
    .map((r) => ({ rows: r.rows, ms: r.measured.find((m) => m.kind === 'body')?.firstRows }))
    .filter((r) => r.ms !== undefined).slice(-2);
  if (smaller.length < 2) return { ms: timeout };
  const [a, b] = smaller;
  const line = b.ms + ((result.rows - b.rows) * (b.ms - a.ms)) / (b.rows - a.rows);
  return { ms: Math.max(timeout, line), line, from: `${Count(a.rows)} and ${Count(b.rows)} rows` };
}

function Factor(result, results, timeout) {
  const [first] = result.measured;
  const body = result.measured.find((m) => m.kind === 'body');
  if (first.kind === 'body' || !body || first.firstRows === undefined) return undefined;
  if (body.firstRows !== undefined) return { times: body.firstRows / first.firstRows, text: '' };
  if (!body.timedOut) return undefined;
  const atLeast = BodyRowsAtLeast(result, results, timeout);
  return { times: atLeast.ms / first.firstRows, text: 'over ', atLeast };
}

// A paired case's second form against its first: each figure within 10% of the first's (the
// first rows as the median of the runs' ratios). A page change painted waits for the next
// frame, so its draw alone is shown beside it.
const kWithin = 1.1;
function PairedGoalText(result) {
  const [plain, other] = result.measured;
  if (plain.firstRows === undefined || other.firstRows === undefined) return 'missed (not painted)';
  // Run by run, as the two took turns: the machine's load moves both alike.
  const firstRows = Median(other.runs.map((ms, i) => ms / plain.runs[i]));
  const ratios = [
    ['first rows', firstRows],
    ['page change', other.page / plain.page],
    ['its draw', other.pageDrawn / plain.pageDrawn],
  ];
  const missed = ratios.filter(([, ratio]) => !(ratio <= kWithin)).map(([name]) => name);
  return `${ratios.map(([name, ratio]) => `${name} ${ratio.toFixed(2)}x`).join(', ')} of the table without them ` +
    `(draw ${plain.pageDrawn.toFixed(1)} against ${other.pageDrawn.toFixed(1)} ms; goal: at most ${kWithin}x): ` +
    `${missed.length ? `missed (${missed.join(', ')})` : 'met'}`;
}

function GoalText(result, factor) {
  const [first] = result.measured;
  if (result.rows <= kBodyRowsUpTo && kSwitchingSources.has(result.source)) {
    return `body rows as before: ${first.kind === 'body' && !first.how ? 'met' : 'missed'}`;
  }
  const goal = kGoals.find((g) => g.source === result.source && g.rows === result.rows);
  if (!goal) return '';
  const checks = kChecks.filter((check) => goal[check.key] !== undefined);
  const verdicts = checks.map((check) => ({
    name: check.name, met: first.firstRows === undefined ? false : check.Met(goal[check.key], first, factor),
  }));
  const Keys = (met) => verdicts.filter((v) => v.met === met).map((v) => v.name).join(', ');
  const outcome = [Keys(false) && `missed (${Keys(false)})`, Keys(undefined) && `open (${Keys(undefined)}: ` +
    'body rows need a longer --timeout)'].filter(Boolean).join('; ');
  return `${checks.map((check) => check.Text(goal[check.key])).join(', ')}: ${outcome || 'met'}`;
}

function FirstRowsText(measured, result, results, timeout) {
  if (measured.firstRows !== undefined) return Seconds(measured.firstRows);
  if (!measured.timedOut) return measured.note;
  const atLeast = BodyRowsAtLeast(result, results, timeout);
  const line = atLeast.line === undefined ? '' : `; straight line from ${atLeast.from}: ${Seconds(atLeast.line)}`;
  return `not painted within ${timeout / 1000} s${line}`;
}

const kFormNames = { data: 'data', 'server-side': 'server-side', body: 'body rows' };

export function ReportLines(results, timeout) {
  const lines = [
    '| Case | Rows | Form | First rows painted | Runs | Page change | Search | Against body rows | Goal |',
    '|---|---|---|---|---|---|---|---|---|',
  ];
  for (const result of results) {
    const factor = Factor(result, results, timeout);
    result.measured.forEach((measured, index) => {
      const form = `${kFormNames[measured.kind]}${measured.how ? ` (${measured.how})` : ''}`;
      const runs = measured.runs ? RunsText(measured.runs) : '';
      const against = index === 0 && factor && !result.paired ? `${factor.text}${factor.times.toFixed(1)}x faster` : '';
      const goal = result.paired ? (index === 1 ? PairedGoalText(result) : '') : index === 0 ? GoalText(result, factor) : '';
      lines.push(`| ${result.title} | ${Count(result.rows)} | ${form} | ` +
        `${FirstRowsText(measured, result, results, timeout)} | ${runs} | ${Milliseconds(measured.page)} | ` +
        `${Milliseconds(measured.search)} | ${against} | ${goal} |`);
    });
  }
  return lines;
}

// The shards case: one line a side, the median of each action, whether every answer of the
// shards was the one server's, and the goals of the side.
function ShardAnswers(reference, measured) {
  if (measured === reference) return 'the reference';
  const differ = Object.keys(reference.answers).filter((key) => key in measured.answers &&
    JSON.stringify(measured.answers[key]) !== JSON.stringify(reference.answers[key]));
  const missing = Object.keys(reference.answers).filter((key) => !(key in measured.answers));
  const parts = [differ.length ? `differ: ${differ.join(', ')}` : 'identical'];
  if (missing.length) parts.push(`not compared: ${missing.join(', ')}`);
  return parts.join('; ');
}

function ShardGoalText(goals, measured, actions) {
  const names = { firstRows: 'first page', ...Object.fromEntries(actions.map(({ key, name }) => [key, name[0].toLowerCase() + name.slice(1)])) };
  const Value = (key) => (key === 'firstRows' ? measured.firstRows : measured.times?.[key]);
  const entries = Object.entries(goals);
  const missed = entries.filter(([key, ms]) => !(Value(key) <= ms)).map(([key]) => names[key]);
  const text = entries.map(([key, ms]) => `${names[key]} ${ms >= 1000 ? `${ms / 1000} s` : `${ms} ms`}`).join(', ');
  return `within ${text}: ${missed.length ? `missed (${missed.join(', ')})` : 'met'}`;
}

export function ShardsReportLines(results, timeout, goals) {
  const lines = [];
  for (const { rows, actions, measured, bgsMode } of results) {
    lines.push(`spider_bgs_mode ${bgsMode} on the head`, '');
    lines.push(`| Rows | Server | First page | Runs | ${actions.map(({ name }) => name).join(' | ')} | Answers | Goal |`);
    lines.push(`|${' --- |'.repeat(actions.length + 6)}`);
    const [reference] = measured;
    for (const side of measured) {
      const Time = (key) => (side.givenUp?.has(key) ? `not within ${timeout / 1000} s` : Milliseconds(side.times?.[key]));
      const first = side.timedOut ? `not painted within ${timeout / 1000} s` : Seconds(side.firstRows);
      const runs = RunsText(side.runs);
      lines.push(`| ${Count(rows)} | ${side.how} | ${first} | ${runs} | ${actions.map(({ key }) => Time(key)).join(' | ')} | ` +
        `${side.timedOut ? '' : ShardAnswers(reference, side)} | ${goals[side.how] ? ShardGoalText(goals[side.how], side, actions) : ''} |`);
    }
  }
  return lines;
}
