// The page's records and the game's time: the moves counted in the caption, the solved count with
// its exact time on a clock the test holds still (Playwright's page.clock), the time kept through
// a reload and paused while the page is hidden, the Statistics dialog with its table and its
// Reset question by the keys, records kept across a reload, read back from damaged storage and
// merged from two tabs at once, and what a screen reader and axe-core find in the dialog.
// Run through CTest, like page_test.mjs, one group to a test.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import {Model, solve} from './model.mjs';
import {
  accessibilityTree, audit, browser, CELL_BUTTONS, cellCentre, close, DESKTOP, en, flatten,
  focusedName, open, out, pageUrl, readModel, solvedCount, table, useBrowser, watch,
} from './browser.mjs';

useBrowser(170);

const RECORDS_KEY = `tovrin.${table.settings.recordsKey}`;
const ALT_GAME = `Alt+${en.game.key}`;
const STATS = en.stats;
const strip = page => page.getByRole('heading', {level: 1});
const statsDialog = page => page.getByRole('dialog', {name: STATS.caption});
const question = page => page.getByRole('alertdialog');

// A page on a clock that stands still until the test moves it on: the game's time is exact.
async function openStill(options = {}) {
  const context = await browser.newContext({viewport: DESKTOP, locale: 'en-US', ...options});
  await context.clock.install();
  const session = await open({context});
  await context.clock.pauseAt(Date.now() + 1000);
  return session;
}

async function click(page, [row, column]) {
  const at = await cellCentre(page, row, column);
  await page.mouse.click(at.x, at.y);
}

// Plays `clicks` on the page and the model alike, each a move.
async function play(page, model, clicks) {
  for (const cell of clicks) {
    await click(page, cell);
    assert.equal(model.click(...cell), 'move', `${model.layout()}: a move at ${cell}`);
  }
}

// The board solved by a shortest path, the clock moved on `ms` after the first move: the moves.
async function solveIn(page, ms) {
  const model = await readModel(page);
  const path_ = solve(model);
  await play(page, model, path_.slice(0, 1));
  await page.clock.fastForward(ms);
  await play(page, model, path_.slice(1));
  assert.ok(model.closed);
  return path_.length;
}

// The Statistics table as shown: a row of texts for each difficulty.
const shownRows = page => page.$$eval('dialog[open] tbody tr',
                                      rows => rows.map(r => [...r.cells].map(c => c.textContent)));
// The empty records' rows with some changed: {difficulty index: [solved, perfect, best, fastest]}.
const rowsWith = changes => STATS.empty.map(
    (row, i) => (changes[i] ? [row[0], ...changes[i], ...row.slice(1 + changes[i].length)] : row));

async function openStats(page) {
  await page.keyboard.press(ALT_GAME);
  await page.keyboard.press(en.statistics.key);
  await statsDialog(page).waitFor();
  assert.equal(await focusedName(page), STATS.ok, 'OK has the focus');
}

async function closeStats(page, key = 'Escape') {
  await page.keyboard.press(key);
  await statsDialog(page).waitFor({state: 'detached'});
}

async function reload(page) {
  await page.reload();
  await page.locator(CELL_BUTTONS).first().waitFor();
}

test('caption: the moves made show on the title strip and in the page\'s title, counted back ' +
     'by Undo and on again by Redo, and gone with Mix', async () => {
  const session = await open();
  const {page} = session;
  const shown = async () => [await page.title(), await strip(page).textContent()];
  assert.deepEqual(await shown(), [en.moves[0], en.moves[0]], 'no move yet');
  const model = await readModel(page);
  for (let n = 1; n <= 3; ++n) {
    await play(page, model, [model.movers()[0]]);
    assert.deepEqual(await shown(), [en.moves[n], en.moves[n]], `${n} moves`);
  }
  for (const [key, n] of [['Control+z', 2], ['Control+z', 1], ['Control+y', 2], ['Control+z', 1],
                          ['Control+z', 0], ['Control+z', 0]]) {
    await page.keyboard.press(key);
    assert.deepEqual(await shown(), [en.moves[n], en.moves[n]], `${key} to ${n} moves`);
  }
  await page.keyboard.press('Control+y');
  await page.keyboard.press(`Alt+${en.mix.key}`);
  assert.deepEqual(await shown(), [en.moves[0], en.moves[0]], 'a new mix');
  await close(session);
});

test('time: the solved count gives the time from the first move to the last, a reload keeps the ' +
     'time taken and counts no game twice, and a hidden page stops the time', async () => {
  const session = await openStill();
  const {page} = session;
  const model = await readModel(page);
  const path_ = solve(model);
  assert.ok(path_.length >= 3, `${model.layout()} is more than two moves from home`);
  // Time before the first move is no play.
  await page.clock.fastForward(50_000);
  await play(page, model, path_.slice(0, 1));
  await page.clock.fastForward(30_000);
  await play(page, model, path_.slice(1, 2));
  // Reloaded with no move since: the time is kept as the page is left.
  await page.clock.fastForward(5_000);
  await reload(page);
  await page.clock.fastForward(10_000);
  await play(page, model, path_.slice(2));
  const count = solvedCount(en, path_.length, {best: true, duration: '0:45'});
  assert.deepEqual([await page.title(), await strip(page).textContent()],
                   [count.caption, count.caption]);
  assert.equal(await page.$eval('button[data-cell="17"]', b => b.ariaLabel), count.mark);
  // Time after the solve is no play either; the solved game is counted once.
  await page.clock.fastForward(20_000);
  await reload(page);
  assert.equal(await page.title(), count.caption, 'the same count after a reload');
  await openStats(page);
  assert.deepEqual(await shownRows(page), rowsWith({0: ['1', '1', '0', '0:45']}),
                   'one perfect game in 0:45');
  await closeStats(page);

  // Hidden, as a tab in the background or a locked phone is: Chromium's own hidden page is not
  // to be had headless, so the page is told, as the browser tells it.
  const hide = hidden => page.evaluate(h => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
    Object.defineProperty(document, 'visibilityState', {configurable: true,
                                                        get: () => (h ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await page.keyboard.press(`Alt+${en.mix.key}`);
  const next = await readModel(page);
  const again = solve(next);
  await play(page, next, again.slice(0, 1));
  await page.clock.fastForward(12_000);
  await hide(true);
  await page.clock.fastForward(600_000);
  await hide(false);
  await page.clock.fastForward(3_000);
  await play(page, next, again.slice(1));
  assert.equal(await page.title(),
               solvedCount(en, again.length, {best: true, duration: '0:15'}).caption);
  await close(session);
});

test('stats: a few games fill the table, which a reload keeps; Reset by the keys asks first, ' +
     'Cancel and Esc keep every result, and Reset clears them for good', async () => {
  const session = await openStill();
  const {page} = session;
  await openStats(page);
  assert.deepEqual(await shownRows(page), STATS.empty, 'nothing yet');
  await closeStats(page, 'Enter');
  assert.equal(await focusedName(page), table.gameName, 'the focus is back');

  // Any: perfect in 0:20. Easy, with a hint: solved, and nothing more. Any again: two moves
  // over the fewest, in 0:10, the fastest.
  await solveIn(page, 20_000);
  await page.keyboard.press(ALT_GAME);
  await page.keyboard.press(en.difficulties[1].key);
  await page.keyboard.press('Control+h');
  await solveIn(page, 7_000);
  await page.keyboard.press(ALT_GAME);
  await page.keyboard.press(en.difficulties[0].key);
  const model = await readModel(page);
  const distance = solve(model).length;
  // Towards home until a move leads away from it: two moves more than the fewest in all.
  for (let moves = 0; ; ++moves) {
    const away = model.movers().find(cell => {
      const m = new Model(model.grid);
      m.click(...cell);
      return solve(m).length > distance - moves;
    });
    await play(page, model, [away ?? solve(model)[0]]);
    if (moves === 0) await page.clock.fastForward(10_000);
    if (away) break;
  }
  await play(page, model, solve(model));
  const played = rowsWith({0: ['2', '1', '0', '0:10'], 1: ['1', '0', '', '']});
  await openStats(page);
  assert.deepEqual(await shownRows(page), played);
  fs.writeFileSync(path.join(out, 'statistics.png'), await page.screenshot());
  await closeStats(page);
  await reload(page);
  await openStats(page);
  assert.deepEqual(await shownRows(page), played, 'after a reload');

  // Tab goes between OK and Reset, round; Enter on Reset asks, with Cancel focused.
  const asked = async () => {
    await question(page).waitFor();
    assert.equal(await focusedName(page), STATS.no.plain, 'Cancel has the focus');
  };
  const answered = () => question(page).waitFor({state: 'detached'});
  for (const [key, name] of [['Tab', 'Reset'], ['Tab', STATS.ok], ['Shift+Tab', 'Reset']]) {
    await page.keyboard.press(key);
    assert.equal(await focusedName(page), name, key);
  }
  for (const answer of [['Escape'], ['Enter'], ['Tab', 'Shift+Tab', ' ']]) {
    await page.keyboard.press('Enter');
    await asked();
    for (const key of answer) await page.keyboard.press(key);
    await answered();
    assert.ok(await statsDialog(page).isVisible(), `${answer}: the Statistics stay`);
    assert.equal(await focusedName(page), 'Reset', `${answer}: the focus back on Reset`);
    assert.deepEqual(await shownRows(page), played, `${answer}: nothing cleared`);
  }
  // Alt with Reset's key asks too; Tab to Reset in the question, and Enter.
  await page.keyboard.press(`Alt+${STATS.reset.key}`);
  await asked();
  assert.equal(await page.locator('[role=alertdialog] p').textContent(), STATS.question);
  await page.keyboard.press('Tab');
  assert.equal(await focusedName(page), STATS.yes.plain);
  await page.keyboard.press('Enter');
  await answered();
  assert.deepEqual(await shownRows(page), STATS.empty, 'cleared');
  await closeStats(page);
  await reload(page);
  await openStats(page);
  assert.deepEqual(await shownRows(page), STATS.empty, 'cleared for good');
  assert.match(await page.evaluate(key => localStorage.getItem(key), RECORDS_KEY),
               /^tovrin-records 2 1 /, 'stored under its key, one reset counted');
  await close(session);
});

test('stats: a screen reader reads the dialog\'s table with its headers, axe-core finds nothing ' +
     'in the dialog or its question, and nothing behind them answers', async () => {
  const session = await open();
  const {page} = session;
  await page.evaluate(([key, value]) => localStorage.setItem(key, value),
                      [RECORDS_KEY, 'tovrin-records 1 0 3,1,0,65000 0,0,, 0,0,, 2,0,4,3725000 0,0,,']);
  const board = (await readModel(page)).layout();
  // By the mouse: Statistics is greyed only while a dialog is open.
  const item = page.locator(`[data-name=${en.items.at(-1).name}]`);
  assert.equal(await item.getAttribute('aria-disabled'), 'false');
  await page.getByRole('menuitem', {name: en.game.plain}).click();
  await page.getByRole('menuitem', {name: en.statistics.plain}).click();
  await statsDialog(page).waitFor();
  assert.equal(await item.getAttribute('aria-disabled'), 'true', 'greyed under the dialog');
  assert.ok(await statsDialog(page).evaluate(d => d.matches(':modal')));

  const tree = flatten(await accessibilityTree(page));
  const grid = tree.find(n => n.role === 'table');
  assert.equal(grid?.name, STATS.caption, 'a table named as the dialog');
  const rows = flatten(grid.children).filter(n => n.role === 'row');
  const read = rows.map(r => r.children.map(c => `${c.role} ${c.name}`));
  assert.deepEqual(read[0], STATS.columns.map(name => `columnheader ${name}`));
  assert.deepEqual(read.slice(1).map(r => r[0]), STATS.empty.map(r => `rowheader ${r[0]}`));
  assert.deepEqual(read.slice(1).map(r => r.slice(1).map(c => c.split(' ')[0])),
                   STATS.empty.map(() => Array(STATS.columns.length - 1).fill('cell')));
  assert.deepEqual(await shownRows(page), rowsWith({0: ['3', '1', '0', '1:05'],
                                                    3: ['2', '0', '4', '1:02:05']}));
  const table_ = await page.$eval('dialog[open] table', t => ({
    name: t.dataset.name, cols: [...t.querySelectorAll('thead th')].map(th => th.scope),
    rows: [...t.querySelectorAll('tbody th')].map(th => th.scope)}));
  assert.deepEqual(table_, {name: 'LstStats', cols: Array(STATS.columns.length).fill('col'),
                            rows: Array(STATS.empty.length).fill('row')});
  const names = tree.filter(n => n.role === 'button').map(n => n.name);
  assert.deepEqual(names, [STATS.ok, STATS.reset.plain], 'only the dialog\'s buttons');
  await audit(page, 'with the Statistics open');

  // Nothing behind answers: the board's keys, a click on it, the Game menu's keys.
  const cell = await cellCentre(page, 1, 1);
  await page.mouse.click(cell.x, cell.y);
  for (const key of ['ArrowLeft', 'ArrowUp', 'Control+z', ALT_GAME, `Alt+${en.mix.key}`]) {
    await page.keyboard.press(key);
  }
  assert.ok(await statsDialog(page).isVisible());
  assert.equal((await readModel(page)).layout(), board, 'the board as it was');

  await page.getByRole('button', {name: STATS.reset.plain}).click();
  await question(page).waitFor();
  const asked = flatten(await accessibilityTree(page));
  const alert = asked.find(n => n.role === 'alertdialog');
  assert.equal(alert?.name, STATS.caption);
  assert.equal(alert.description, STATS.question);
  assert.deepEqual(asked.filter(n => n.role === 'button').map(n => n.name),
                   [STATS.yes.plain, STATS.no.plain], 'only the question\'s buttons');
  await audit(page, 'with the Reset question open');
  await page.getByRole('button', {name: STATS.no.plain}).click();
  await question(page).waitFor({state: 'detached'});
  await page.getByRole('button', {name: STATS.ok}).click();
  await statsDialog(page).waitFor({state: 'detached'});
  assert.equal(await item.getAttribute('aria-disabled'), 'false');
  await close(session);
});

test('damaged: records that are junk, a number, cut short or a million characters long show ' +
     'as empty, with no error, and the next game is counted afresh', async () => {
  const session = await open();
  const {page} = session;
  const good = 'tovrin-records 1 0 3,1,0,65000 0,0,, 0,0,, 0,0,, 0,0,,';
  const junk = [
    ['junk', 'hello, world'],
    ['a number', '42'],
    ['JSON', '{"any": {"solved": 3}}'],
    ['cut short', good.slice(0, 24)],
    ['another version', good.replace(' 1 0 ', ' 9 0 ')],
    ['a million characters', `tovrin-records 1 0 ${'9'.repeat(1_000_000)},0,, 0,0,, 0,0,, 0,0,, 0,0,,`],
  ];
  // Read as the page loads: a page keeps what it has read before, as another tab's may be.
  const stored = async value => {
    await page.evaluate(([key, v]) => localStorage.setItem(key, v), [RECORDS_KEY, value]);
    await reload(page);
  };
  for (const [kind, value] of junk) {
    await stored(value);
    await openStats(page);
    assert.deepEqual(await shownRows(page), STATS.empty, kind);
    await closeStats(page);
    await page.keyboard.press(`Alt+${en.mix.key}`);
    await page.keyboard.press('Control+h'); // a helped game: solved, and nothing more
    const model = await readModel(page);
    await play(page, model, solve(model));
    await openStats(page);
    assert.deepEqual(await shownRows(page), rowsWith({0: ['1', '0', '', '']}), `${kind}, then a game`);
    await closeStats(page);
  }
  // One damaged entry leaves the others.
  await stored(good.replace(' 0,0,, 0,0,, 0,0,, 0,0,,', ' 1,1,9,x 0,0,, 0,0,, 0,0,,'));
  await openStats(page);
  assert.deepEqual(await shownRows(page), rowsWith({0: ['3', '1', '0', '1:05']}));
  await close(session); // no console error from any of them
});

test('tabs: two tabs solving at once both count, and each shows the other\'s game', async () => {
  const session = await open();
  const {page, context, problems} = session;
  const second = await context.newPage();
  watch(second, pageUrl, problems);
  await second.goto(pageUrl);
  await second.locator(CELL_BUTTONS).first().waitFor();
  // Both open their Statistics before either game ends: what they read then is old news.
  for (const p of [page, second]) {
    await openStats(p);
    await closeStats(p);
  }
  const tabs = await Promise.all([page, second].map(async p => {
    const model = await readModel(p);
    return {page: p, model, path: solve(model)};
  }));
  // Move for move in turn, so that neither game ends before the other has begun.
  for (let i = 0; i < Math.max(...tabs.map(t => t.path.length)); ++i) {
    for (const tab of tabs) {
      if (i < tab.path.length) await play(tab.page, tab.model, [tab.path[i]]);
    }
  }
  for (const p of [page, second]) {
    await openStats(p);
    const [any] = await shownRows(p);
    assert.deepEqual(any.slice(0, 4), [STATS.empty[0][0], '2', '2', '0'], 'both games, both perfect');
    await closeStats(p);
  }
  await close(session);
});
