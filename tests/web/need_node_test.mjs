// need_node.sh against Nodes that say they are of other versions: a Node too old for the page
// tests is turned away in one line that names the version needed, and Debian 12's Node is not.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const lock = JSON.parse(fs.readFileSync(path.join(here, 'package-lock.json'), 'utf8'));

// need_node.sh beside a lock whose packages want the given Node ranges (the committed lock when
// none are given), run with a Node that answers --version with the given one and is the real Node
// otherwise.
function run(version, ranges) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tovrin-need-node-'));
  try {
    fs.copyFileSync(path.join(here, 'need_node.sh'), path.join(dir, 'need_node.sh'));
    const packages = ranges
      ? Object.fromEntries(ranges.map((r, i) => [`node_modules/p${i}`, {engines: {node: r}}]))
      : lock.packages;
    fs.writeFileSync(path.join(dir, 'package-lock.json'), JSON.stringify({packages}));
    const node = path.join(dir, 'node');
    fs.writeFileSync(node, `#!/bin/sh\n[ "$1" != --version ] || { echo ${version}; exit 0; }\n` +
                           `exec '${process.execPath}' "$@"\n`, {mode: 0o755});
    const {status, stdout, stderr} = spawnSync('sh', [path.join(dir, 'need_node.sh'), node],
                                               {encoding: 'utf8'});
    return {status, output: stdout + stderr};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

const tooOld = (need, have) =>
  `The page tests need Node.js ${need} or later; this is Node.js ${have}\n`;

test('Node versions: turned away below the floor, by number and not by text', () => {
  const cases = [
    // The committed lock: its packages ask for less than the test runner's 18.11.
    ['v18.20.4', null, 0, ''], // Debian 12's
    ['v20.20.2', null, 0, ''],
    ['v18.11.0', null, 0, ''],
    ['v100.0.0', null, 0, ''],
    ['v18.10.9', null, 1, tooOld('18.11', '18.10.9')],
    ['v16.20.2', null, 1, tooOld('18.11', '16.20.2')],
    ['v9.11.2', null, 1, tooOld('18.11', '9.11.2')],
    ['v18.20.4-pre', null, 1,
     'The page tests need Node.js 18.11 or later; NODE --version says "18.20.4-pre"\n'],
    // The floor is the highest that any package asks for.
    ['v20.2.9', ['>=4', '>= 20.3', '>=18'], 1, tooOld('20.3', '20.2.9')],
    ['v20.3.0', ['>=4', '>= 20.3', '>=18'], 0, ''],
    ['v22.0.0', ['>=22'], 0, ''],
    ['v21.7.3', ['>=22'], 1, tooOld('22', '21.7.3')],
  ];
  for (const [version, ranges, status, output] of cases) {
    const got = run(version, ranges);
    assert.deepEqual({status: got.status, output: got.output.replace(/\S*\/node --/, 'NODE --')},
                     {status, output}, `${version} against ${ranges ?? 'the lock'}`);
  }
});

test('Node versions: a range other than ">=" stops the check rather than being guessed at', () => {
  const got = run('v20.20.2', ['>=4', '^18.0.0 || >=20']);
  assert.notEqual(got.status, 0);
  assert.match(got.output,
               /cannot read these ranges: node_modules\/p1 wants Node \^18\.0\.0\|\|>=20\n/);
});
