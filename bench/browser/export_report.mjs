// The benchmark's table of exports: each button at each size, the plug-in's own export
// ("before") beside ours, and the goals at 100,000 rows.
import { Count, RunsText, Seconds } from './report.mjs';

// Milliseconds from the click to the file, ours at 100,000 rows.
const kGoals = [
  { kind: 'copy', rows: 100_000, ms: 2000 },
  { kind: 'csv', rows: 100_000, ms: 2000 },
  { kind: 'excel', rows: 100_000, ms: 6000 },
];
const kNames = { copy: 'Copy', csv: 'CSV', excel: 'Excel', pdf: 'PDF', print: 'Print' };

function Outcome(measured, timeout) {
  if (!measured) return '';
  if (measured.timedOut) return `not done within ${timeout / 1000} s`;
  if (measured.crashed) return `the tab ran out of memory after ${Seconds(measured.ms)}`;
  if (measured.refused) return `refused in ${Math.round(measured.ms)} ms: "${measured.refused}"`;
  return `${Seconds(measured.ms)}${measured.note ? ` (${measured.note})` : ''}`;
}

function Goal(result, kind, ours) {
  const goal = kGoals.find((g) => g.kind === kind && g.rows === result.rows);
  if (!goal) return '';
  const met = ours && !ours.timedOut && !ours.note && ours.ms <= goal.ms;
  return `within ${goal.ms / 1000} s: ${met ? 'met' : 'missed'}`;
}

export function ExportReportLines(results, timeout) {
  const lines = [
    '| Case | Rows | Button | Plug-in\'s own | Ours | Runs (ours) | Faster | Goal |',
    '|---|---|---|---|---|---|---|---|',
  ];
  for (const result of results) {
    for (const kind of Object.keys(result.kinds)) {
      const { after, before } = result.kinds[kind];
      const runs = after?.runs ? RunsText(after.runs) : '';
      const comparable = after && before && !after.refused && !after.timedOut && !after.note && !after.crashed &&
        !before.crashed;
      const faster = comparable ? `${before.timedOut ? 'over ' : ''}${((before.timedOut ? timeout : before.ms) / after.ms).toFixed(1)}x` : '';
      lines.push(`| ${result.title} | ${Count(result.rows)} | ${kNames[kind]} | ${Outcome(before, timeout)} | ` +
        `${Outcome(after, timeout)} | ${runs} | ${faster} | ${Goal(result, kind, after)} |`);
    }
  }
  return lines;
}
