// The page the host program wrote before the export buttons had programs of their own, made
// from the page it writes now: the same page with those programs and the buttons' own
// options for them cut out, so that a test or the benchmark can hold the plug-in's own
// exports against ours on the same table. A page not written as expected stops the run.
import fs from 'node:fs';
import path from 'node:path';

// In the order the generator writes them (output/fast_exports.cpp).
const kPrograms = ['export_data.js', 'copy_export.js', 'excel_export.js', 'export_guard.js'];

// A program as the generator writes it: without the file's own lines ("//@").
function Published(repo, name) {
  const file = fs.readFileSync(path.join(repo, 'resources', 'page', name), 'utf8');
  return file.split(/(?<=\n)/).filter((line) => !/^[ \t]*\/\/@/.test(line)).join('');
}

const kTooLargeOption = /, exportTooLarge: '(?:[^'\\]|\\.)*'/g;

export function WithoutExportPrograms(page, repo) {
  let out = page;
  for (const name of kPrograms) {
    const program = Published(repo, name);
    if (!out.includes(program)) {
      throw new Error(`${name} is not in the page as written: update e2e/lib/export_forms.mjs to the generator`);
    }
    out = out.replace(program, () => '');
  }
  return out.replace(kTooLargeOption, '');
}
