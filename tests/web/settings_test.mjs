// The page's two settings, the difficulty of every mix and the sound of a refused move: chosen
// from the Game menu by mouse and by key, each mix in the difficulty's range of distances home (an
// independent search of the model's rules against the core's ranges), refused moves silent with
// the sound off, both kept across a reload and a new page, read back from junk as the defaults,
// and a store that refuses to write leaving the game playing.
// Run through CTest, like page_test.mjs, one group to a test.
import {test} from 'node:test';
import assert from 'node:assert/strict';

import {distancesHome, Model} from './model.mjs';
import {
  accessibilityTree, audit, beeps, CELL_BUTTONS, cellCentre, close, en, expectText, flatten,
  menuShown, open, pageUrl, readModel, solvedCount, table, useBrowser, watch,
} from './browser.mjs';

useBrowser(170);

const {settings, ranges} = table;
const DIFFICULTY_KEY = `tovrin.${settings.difficultyKey}`;
const SOUND_KEY = `tovrin.${settings.soundKey}`;
const [SOUND_ON, SOUND_OFF] = settings.sound;
const ALT_GAME = `Alt+${en.game.key}`;
// Each difficulty item by its stored name.
const ITEMS = Object.fromEntries(settings.menu.map((name, i) => [name, en.difficulties[i]]));

let distances = null;
const distance = layout => (distances ??= distancesHome()).get(layout);
// Easy's range holds few of all layouts (Hard's most), so only a mix of its own lands there.

// What the Game menu's checks say: the stored names of the checked difficulties, and Sound.
const checks = page => page.evaluate(([menu]) => ({
  difficulty: [...document.querySelectorAll('[role=menuitemradio]')]
    .map((item, i) => (item.getAttribute('aria-checked') === 'true' ? menu[i] : null))
    .filter(Boolean).join(),
  sound: document.querySelector('[role=menuitemcheckbox]').getAttribute('aria-checked'),
}), [settings.menu]);

const stored = page => page.evaluate(
    keys => keys.map(key => window.localStorage.getItem(key)), [DIFFICULTY_KEY, SOUND_KEY]);

// The board's distance home lies in the range of difficulty `name` for its empty cell.
async function expectInRange(page, name, what) {
  const model = await readModel(page);
  const [row, column] = model.empty();
  const [low, high] = ranges[name][5 * (row + 1) + column];
  const d = distance(model.layout());
  assert.ok(d >= low && d <= high,
            `${what}: ${model.layout()} is ${d} moves from home, not in ${name}'s ${low}..${high}`);
  return model;
}

// Chooses Game menu item `item` (one of the table's captioned items): by the mouse, by its
// access key, or by Down from the first item that can act until it has the focus, then Enter.
async function choose(page, item, how) {
  if (how === 'mouse') {
    await page.getByRole('menuitem', {name: en.game.plain}).click();
    await page.locator(`[role=menu] [aria-label="${item.plain}"]`).click();
  } else if (how === 'key') {
    await page.keyboard.press(ALT_GAME);
    await page.keyboard.press(item.key);
  } else {
    await page.keyboard.press(ALT_GAME);
    for (let i = 0; i < 12; ++i) {
      if (await page.evaluate(() => document.activeElement.getAttribute('aria-label')) ===
          item.plain) {
        break;
      }
      await page.keyboard.press('ArrowDown');
    }
    await page.keyboard.press('Enter');
  }
  assert.ok(!(await menuShown(page)), `choosing ${item.plain} closes the menu`);
}

// A click and an arrow key the rules refuse, each played on the page.
async function refuse(page) {
  const model = await readModel(page);
  const cell = [0, 1, 2].flatMap(r => [0, 1, 2].map(c => [r, c])).find(
      ([r, c]) => model.grid[r][c] && model.movers().every(([mr, mc]) => mr !== r || mc !== c));
  const at = await cellCentre(page, ...cell);
  await page.mouse.click(at.x, at.y);
  assert.equal(model.click(...cell), 'beep');
  const key = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].find(
      k => new Model(model.grid).key(k) === 'beep');
  await page.keyboard.press(key);
  assert.equal((await readModel(page)).layout(), model.layout(), 'refused moves move nothing');
}

test('difficulty: each difficulty, chosen by mouse, access key or arrows, mixes at once into ' +
     'its range, checks its item alone, and Mix keeps to it; the count names it', async () => {
  const session = await open();
  const {page} = session;
  assert.deepEqual(await checks(page),
                   {difficulty: settings.defaultDifficulty, sound: settings.defaultSound});
  const ways = [['easy', 'mouse'], ['medium', 'key'], ['hard', 'arrows'], ['hardest', 'key'],
                ['any', 'arrows'], ['hard', 'mouse'], ['any', 'key'], ['easy', 'arrows']];
  for (const [name, how] of ways) {
    const what = `${name} by ${how}`;
    const before = await readModel(page);
    await choose(page, ITEMS[name], how);
    const after = await readModel(page);
    assert.notEqual(after.layout(), before.layout(), `${what}: a new mix at once`);
    assert.ok(!after.solved() && !after.closed, `${what}: open and not solved`);
    assert.deepEqual(after.empty(), before.empty(), `${what}: the empty cell stays`);
    assert.deepEqual(await checks(page), {difficulty: name, sound: settings.defaultSound}, what);
    if (name !== 'any') {
      await expectInRange(page, name, what);
      for (let i = 0; i < 2; ++i) {
        await page.getByRole('button', {name: en.mix.plain}).click();
        await expectInRange(page, name, `${what}, then Mix`);
      }
    }
  }
  assert.equal(await beeps(page), 0);

  // A screen reader hears which difficulty is checked, and that Sound is.
  await page.keyboard.press(ALT_GAME);
  const menu = flatten(await accessibilityTree(page)).find(n => n.role === 'menu');
  const items = menu.children.filter(n => n.role !== 'separator');
  assert.deepEqual(menu.children.map(n => n.role), en.items.flatMap(
      item => (item.separatorBefore ? ['separator', item.role] : [item.role])));
  assert.deepEqual(items.filter(n => n.role !== 'menuitem').map(n => `${n.name} ${n.checked}`), [
    ...en.difficulties.map(d => `${d.plain} ${d === ITEMS.easy ? 'true' : 'false'}`),
    `${en.sound.plain} true`]);
  await audit(page, 'with the difficulty and Sound items');
  await page.keyboard.press('Escape');

  // Solved by Solve, the count names the difficulty of the mix.
  const d = distance((await readModel(page)).layout());
  await page.getByRole('menuitem', {name: en.game.plain}).click();
  await page.getByRole('menuitem', {name: en.items[3].plain}).click();
  await page.waitForFunction(() => document.querySelector('button[data-cell="5"]').disabled, null,
                             {timeout: 20 * 330 + 5000});
  // Solve is help: no best yet.
  const {caption} = solvedCount(en, d, {difficulty: 'easy'});
  expectText(await page.title(), caption, 'the count');
  const count = await page.title();
  await page.reload();
  await page.locator(CELL_BUTTONS).first().waitFor();
  assert.equal(await page.title(), count, 'the count after a reload');
  await close(session);
});

test('sound: with Sound off a refused click and a refused key are silent, and on again they ' +
     'beep', async () => {
  const session = await open();
  const {page} = session;
  await refuse(page);
  assert.equal(await beeps(page), 2, 'the sound is on at first');
  await choose(page, en.sound, 'key');
  assert.deepEqual(await checks(page),
                   {difficulty: settings.defaultDifficulty, sound: SOUND_OFF});
  await refuse(page);
  await page.getByRole('button', {name: en.mix.plain}).click();
  await refuse(page);
  assert.equal(await beeps(page), 2, 'nothing sounds with Sound off');
  // A move still plays.
  const model = await readModel(page);
  const [row, column] = model.movers()[0];
  const at = await cellCentre(page, row, column);
  await page.mouse.click(at.x, at.y);
  model.click(row, column);
  assert.equal((await readModel(page)).layout(), model.layout());
  await choose(page, en.sound, 'mouse');
  assert.equal((await checks(page)).sound, SOUND_ON);
  await refuse(page);
  assert.equal(await beeps(page), 4, 'Sound on again');
  await close(session);
});

test('kept: both settings survive a reload, which keeps the game, and a new page, which mixes ' +
     'at the difficulty kept', async () => {
  const session = await open();
  const {page, context, problems} = session;
  await choose(page, ITEMS.easy, 'key');
  await choose(page, en.sound, 'mouse');
  const chosen = {difficulty: 'easy', sound: SOUND_OFF};
  assert.deepEqual(await stored(page), ['easy', SOUND_OFF]);
  const game = (await readModel(page)).layout();

  await page.reload();
  await page.locator(CELL_BUTTONS).first().waitFor();
  assert.deepEqual(await checks(page), chosen, 'after a reload');
  assert.equal((await readModel(page)).layout(), game, 'a reload keeps the game');
  await refuse(page);
  assert.equal(await beeps(page), 0, 'silent after a reload');

  const other = await context.newPage();
  watch(other, pageUrl, problems);
  await other.goto(pageUrl);
  await other.locator(CELL_BUTTONS).first().waitFor();
  assert.deepEqual(await checks(other), chosen, 'in a new page');
  assert.notEqual((await readModel(other)).layout(), game, 'a new page, a new game');
  await expectInRange(other, 'easy', 'the first mix of a new page');
  await refuse(other);
  assert.equal(await beeps(other), 0, 'silent in a new page');

  // Back to the defaults, which are kept as well.
  await choose(other, ITEMS.any, 'mouse');
  await choose(other, en.sound, 'key');
  await other.reload();
  await other.locator(CELL_BUTTONS).first().waitFor();
  assert.deepEqual(await checks(other), {difficulty: 'any', sound: SOUND_ON});
  await close(session);
});

test('corrupt: a stored value that is no setting gives that setting\'s default, and the other ' +
     'is still read', async () => {
  const session = await open();
  const {context, problems} = session;
  const junk = [
    ['unknown', 'extreme', 'maybe'],
    ['empty', '', ''],
    ['wrong case', 'HARD', 'False'],
    ['padded', ' hard', 'false\n'],
    ['JSON', '"hard"', '{"sound":false}'],
    ['a number', '3', '0'],
    ['very long', 'hard'.repeat(250000), 'false'.repeat(200000)],
  ];
  for (const [kind, badDifficulty, badSound] of junk) {
    // Each bad value beside a good one that is not the default.
    for (const [values, expected] of [
      [[badDifficulty, SOUND_OFF], {difficulty: settings.defaultDifficulty, sound: SOUND_OFF}],
      [['easy', badSound], {difficulty: 'easy', sound: settings.defaultSound}]]) {
      const what = `${kind}: stored ${JSON.stringify(values.map(v => v.slice(0, 20)))}`;
      const page = await context.newPage();
      watch(page, pageUrl, problems);
      await page.goto(pageUrl);
      await page.locator(CELL_BUTTONS).first().waitFor();
      await page.evaluate(([keys, v]) => keys.forEach((key, i) => localStorage.setItem(key, v[i])),
                          [[DIFFICULTY_KEY, SOUND_KEY], values]);
      await page.reload();
      await page.locator(CELL_BUTTONS).first().waitFor();
      const sessionGame = await page.evaluate(() => sessionStorage.length);
      // A reload keeps the tab's game: a new page shows the first mix.
      const fresh = await context.newPage();
      watch(fresh, pageUrl, problems);
      await fresh.goto(pageUrl);
      await fresh.locator(CELL_BUTTONS).first().waitFor();
      assert.deepEqual(await checks(page), expected, `${what}, after a reload`);
      assert.deepEqual(await checks(fresh), expected, `${what}, in a new page`);
      assert.ok(sessionGame > 0, `${what}: the tab's game is still kept`);
      const model = await readModel(fresh);
      assert.ok(!model.solved() && !model.closed, `${what}: a game to play`);
      if (expected.difficulty === 'easy') await expectInRange(fresh, 'easy', what);
      await refuse(fresh);
      assert.equal(await beeps(fresh), expected.sound === SOUND_ON ? 2 : 0, `${what}: beeps`);
      await page.close();
      await fresh.close();
    }
  }
  await close(session); // no console error from any of them
});

// Storage that throws: on every write, as a full or read-only store does, or on any use at all,
// as where the browser blocks a page's storage.
const STORES = {
  'full': () => {
    Storage.prototype.setItem = function () {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  },
  'blocked': () => {
    for (const name of ['localStorage', 'sessionStorage']) {
      Object.defineProperty(window, name, {get() {
        throw new DOMException('The operation is insecure.', 'SecurityError');
      }});
    }
  },
};

test('blocked: where storage throws, the settings chosen hold for the page, the game plays on ' +
     'with no error, and a reload starts with the defaults', async () => {
  for (const [kind, script] of Object.entries(STORES)) {
    const session = await open({initScripts: [script]});
    const {page} = session;
    assert.deepEqual(await checks(page),
                     {difficulty: settings.defaultDifficulty, sound: settings.defaultSound}, kind);
    await choose(page, ITEMS.easy, 'key');
    await choose(page, en.sound, 'key');
    assert.deepEqual(await checks(page), {difficulty: 'easy', sound: SOUND_OFF}, kind);
    await expectInRange(page, 'easy', `${kind}: chosen`);
    await page.getByRole('button', {name: en.mix.plain}).click();
    await expectInRange(page, 'easy', `${kind}: Mix`);
    await refuse(page);
    assert.equal(await beeps(page), 0, `${kind}: silent`);
    const model = await readModel(page);
    const [row, column] = model.movers()[0];
    const at = await cellCentre(page, row, column);
    await page.mouse.click(at.x, at.y);
    model.click(row, column);
    assert.equal((await readModel(page)).layout(), model.layout(), `${kind}: a move plays`);

    await page.reload();
    await page.locator(CELL_BUTTONS).first().waitFor();
    assert.deepEqual(await checks(page),
                     {difficulty: settings.defaultDifficulty, sound: settings.defaultSound},
                     `${kind}: nothing was kept`);
    await refuse(page);
    assert.equal(await beeps(page), 2, `${kind}: the sound is on again`);
    await close(session);
  }
});

test('kept: every difficulty with either Sound value survives a reload and a new page, and the ' +
     'next mix is of it', async () => {
  const session = await open();
  const {page, context, problems} = session;
  for (const name of settings.menu) {
    for (const sound of [SOUND_OFF, SOUND_ON]) {
      const chosen = {difficulty: name, sound};
      const what = `${name} with Sound ${sound}`;
      await choose(page, ITEMS[name], 'key');
      if ((await checks(page)).sound !== sound) await choose(page, en.sound, 'key');
      assert.deepEqual(await checks(page), chosen, what);
      const fresh = await context.newPage();
      watch(fresh, pageUrl, problems);
      for (const [where, shown, load] of [['after a reload', page, () => page.reload()],
                                          ['in a new page', fresh, () => fresh.goto(pageUrl)]]) {
        await load();
        await shown.locator(CELL_BUTTONS).first().waitFor();
        assert.deepEqual(await checks(shown), chosen, `${what}, ${where}`);
        await shown.getByRole('button', {name: en.mix.plain}).click();
        if (name !== 'any') await expectInRange(shown, name, `${what}, ${where}: Mix`);
        await refuse(shown);
        assert.equal(await beeps(shown), sound === SOUND_ON ? 2 : 0, `${what}, ${where}: beeps`);
      }
      await fresh.close();
    }
  }
  await close(session);
});
