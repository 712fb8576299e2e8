// Today's puzzle on the page, on a date the test sets with Playwright's clock (never the
// machine's): the day's layout dealt by the Game menu in the player's own time zone with the
// difficulty left as chosen, the game kept through a reload past midnight, the streak in the
// Statistics over several days, and Share result through a share sheet, the clipboard, or
// shown selected where the browser takes it nowhere.
// Run through CTest, like page_test.mjs, one group to a test.
import {test} from 'node:test';
import assert from 'node:assert/strict';

import {solve} from './model.mjs';
import {
  audit, browser, CELL_BUTTONS, cellCentre, close, DESKTOP, en, expectText, focusedName, open,
  readModel, table, useBrowser,
} from './browser.mjs';

useBrowser(170);

const TODAY = en.today;
const ALT_GAME = `Alt+${en.game.key}`;
const DIFFICULTY_KEY = `tovrin.${table.settings.difficultyKey}`;
const RECORDS_KEY = `tovrin.${table.settings.recordsKey}`;
const day = date => TODAY.days.find(d => d.date === date);
const itemNamed = plain => en.items.find(item => item.plain === plain);
const shareItem = page => page.locator(`[data-name=${itemNamed(TODAY.share.plain).name}]`);
const strip = page => page.getByRole('heading', {level: 1});
const shown = async page => [await page.title(), await strip(page).textContent()];

// A page whose clock says `at` (an ISO time) in `timezoneId`, and goes on saying it until the test
// sets another; timers and the game's own time run as they do.
async function openAt(at, {timezoneId = 'UTC', initScripts = [], permissions = []} = {}) {
  const context = await browser.newContext({viewport: DESKTOP, locale: 'en-US', timezoneId});
  if (permissions.length > 0) await context.grantPermissions(permissions);
  await context.clock.setFixedTime(new Date(at));
  return open({context, initScripts});
}

async function choose(page, key) {
  await page.keyboard.press(ALT_GAME);
  await page.keyboard.press(key);
}
const dealToday = page => choose(page, TODAY.item.key);

async function play(page, model, clicks) {
  for (const [row, column] of clicks) {
    const at = await cellCentre(page, row, column);
    await page.mouse.click(at.x, at.y);
    assert.equal(model.click(row, column), 'move', `${model.layout()}: a move at ${row}, ${column}`);
  }
}

// Plays the board home by a shortest path; the number of moves.
async function solveShown(page) {
  const model = await readModel(page);
  const path = solve(model);
  await play(page, model, path);
  assert.ok(model.closed, 'solved');
  return path.length;
}

// A text from the core with its time 0:00, as a pattern that takes any time.
function anyTime(text) {
  const [before, after] = text.split(en.zeroDuration);
  const escape = s => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return new RegExp(`^${escape(before)}\\d+:\\d\\d${escape(after)}$`);
}

async function reload(page) {
  await page.reload();
  await page.locator(CELL_BUTTONS).first().waitFor();
}

// Today's puzzle's row of the Statistics table, as shown.
async function todayRow(page) {
  await choose(page, en.statistics.key);
  const dialog = page.getByRole('dialog', {name: en.stats.caption});
  await dialog.waitFor();
  const row = await page.$eval('dialog[open] tbody tr:last-child',
                               r => [...r.cells].map(c => c.textContent));
  await page.keyboard.press('Escape');
  await dialog.waitFor({state: 'detached'});
  return row;
}

test('deal: Today\'s puzzle deals the pinned layout of the player\'s local date, again when ' +
     'chosen again, and leaves the difficulty chosen as it was', async () => {
  // Midday in UTC is already the next day in Auckland; early morning in UTC is still the day
  // before in Los Angeles.
  const cases = [
    {at: '2027-03-01T12:00:00Z', timezoneId: 'UTC', date: '2027-03-01'},
    {at: '2027-02-28T12:00:00Z', timezoneId: 'Pacific/Auckland', date: '2027-03-01'},
    {at: '2027-01-01T05:00:00Z', timezoneId: 'America/Los_Angeles', date: '2026-12-31'},
  ];
  for (const {at, timezoneId, date} of cases) {
    const what = `${at} in ${timezoneId}`;
    const session = await openAt(at, {timezoneId});
    const {page} = session;
    // Hard, chosen from the menu: stored and checked.
    const hard = en.difficulties[3];
    await choose(page, hard.key);
    const checked = () => page.$$eval('[role=menuitemradio]',
                                      items => items.map(i => i.getAttribute('aria-checked')));
    const chosen = await checked();
    assert.equal(chosen[3], 'true', `${what}: Hard chosen`);

    await dealToday(page);
    const dealt = (await readModel(page)).layout();
    assert.equal(dealt, day(date).layout, `${what}: the pinned layout of ${date}`);
    assert.deepEqual(await shown(page), [TODAY.captions[0], TODAY.captions[0]], what);
    const model = await readModel(page);
    await play(page, model, [model.movers()[0]]);
    assert.deepEqual(await shown(page), [TODAY.captions[1], TODAY.captions[1]], `${what}: a move`);
    await dealToday(page);
    assert.equal((await readModel(page)).layout(), dealt, `${what}: the same layout again`);
    assert.deepEqual(await checked(), chosen, `${what}: the difficulty's check unchanged`);
    assert.equal(await page.evaluate(key => localStorage.getItem(key), DIFFICULTY_KEY),
                 table.settings.menu[3], `${what}: the difficulty stored unchanged`);

    // The next Mix is Hard's, as before.
    await page.keyboard.press(`Alt+${en.mix.key}`);
    const mixed = await readModel(page);
    const blank = [0, 1, 2].flatMap(r => [0, 1, 2].map(c => [r, c]))
        .find(([r, c]) => mixed.grid[r][c] === null);
    const [low, high] = table.ranges[table.settings.menu[3]][5 * (blank[0] + 1) + blank[1]];
    const distance = solve(mixed).length;
    assert.ok(distance >= low && distance <= high, `${what}: a Hard mix, ${distance} moves home`);
    await close(session);
  }
});

test('kept: a reload keeps the day\'s game past midnight; solved, it names its own date, and ' +
     'Share result still gives that day\'s result', async () => {
  const date = '2027-01-01';
  const session = await openAt(`${date}T23:59:00Z`, {
    initScripts: [() => {
      window.__shared = [];
      Object.defineProperty(Navigator.prototype, 'share', {configurable: true, value(data) {
        window.__shared.push(data);
        return Promise.resolve();
      }});
    }],
  });
  const {page} = session;
  await dealToday(page);
  const model = await readModel(page);
  assert.equal(model.layout(), day(date).layout);
  const path = solve(model);
  await play(page, model, path.slice(0, 3));
  await page.clock.setFixedTime(new Date('2027-01-02T00:01:00Z'));
  await reload(page);
  assert.equal((await readModel(page)).layout(), model.layout(), 'the same board');
  assert.deepEqual(await shown(page), [en.moves[3].replace(en.moves[0], TODAY.captions[0]),
                                       en.moves[3].replace(en.moves[0], TODAY.captions[0])],
                   'still today\'s puzzle, three moves made');
  assert.equal(await shareItem(page).getAttribute('aria-disabled'), 'true', 'nothing to share yet');
  await play(page, model, path.slice(3));
  const [title, text] = await shown(page);
  expectText(title, anyTime(`${en.solvedCaption[0]}${day(date).solved[1]}${en.solvedCaption[1]}`),
             'the solved count names the day dealt');
  assert.equal(text, title);

  // The next day has come: Share result gives the game's day.
  await page.keyboard.press(ALT_GAME);
  assert.equal(await shareItem(page).getAttribute('aria-disabled'), 'false');
  await page.keyboard.press(TODAY.share.key);
  await page.waitForFunction(() => window.__shared.length > 0);
  const [data] = await page.evaluate(() => window.__shared);
  assert.deepEqual(Object.keys(data), ['text'], 'only the line, nothing of the layout');
  expectText(data.text, anyTime(day(date).share), 'the line shared');
  assert.deepEqual(await shown(page), [title, title], 'a share sheet is no clipboard');

  // Two days on, that day's result is no more today's or this game's to share.
  await page.keyboard.press(`Alt+${en.mix.key}`);
  await page.clock.setFixedTime(new Date('2027-01-03T09:00:00Z'));
  await page.keyboard.press(ALT_GAME);
  assert.equal(await shareItem(page).getAttribute('aria-disabled'), 'true', 'greyed on a new day');
  await page.keyboard.press('Escape');
  await close(session);
});

test('streak: solved three days in a row, then a day missed; solving the same day again counts ' +
     'once', async () => {
  const session = await openAt('2026-12-30T10:00:00Z');
  const {page} = session;
  const name = TODAY.name;
  const row = async () => {
    const [shownName, solved, perfect, best, fastest, streak, longest] = await todayRow(page);
    assert.equal(shownName, name);
    return {solved, perfect, best, fastest: fastest !== '', streak, longest};
  };
  assert.deepEqual(await row(), {solved: '0', perfect: '0', best: '', fastest: false, streak: '0',
                                 longest: '0'});
  for (const [n, date] of [[1, '2026-12-30'], [2, '2026-12-31'], [3, '2027-01-01']]) {
    await page.clock.setFixedTime(new Date(`${date}T10:00:00Z`));
    await dealToday(page);
    await solveShown(page);
    assert.deepEqual(await row(), {solved: `${n}`, perfect: `${n}`, best: '0', fastest: true,
                                   streak: `${n}`, longest: `${n}`}, date);
  }
  // The next day, not yet solved, keeps the streak until it is over.
  await page.clock.setFixedTime(new Date('2027-01-02T23:00:00Z'));
  assert.equal((await row()).streak, '3', 'a day not yet over breaks nothing');
  await page.clock.setFixedTime(new Date('2027-01-03T08:00:00Z'));
  assert.deepEqual(await row(), {solved: '3', perfect: '3', best: '0', fastest: true, streak: '0',
                                 longest: '3'}, 'a day missed');
  await dealToday(page);
  await solveShown(page);
  const again = {solved: '4', perfect: '4', best: '0', fastest: true, streak: '1', longest: '3'};
  assert.deepEqual(await row(), again, 'a new streak');
  await dealToday(page);
  await solveShown(page);
  assert.deepEqual(await row(), again, 'the same day again counts once');
  await reload(page);
  assert.deepEqual(await row(), again, 'kept');
  await close(session);
});

// Records with the sample day solved, as a page keeps them.
const SAMPLE = TODAY.sample;
const solvedSample = () => `tovrin-records 2 0 0,0,, 0,0,, 0,0,, 0,0,, 0,0,, ` +
    `1,0,${SAMPLE.moves - SAMPLE.fewest},${SAMPLE.ms},1,1,` +
    `${SAMPLE.day}:${SAMPLE.moves}:${SAMPLE.fewest}:${SAMPLE.ms}:u`;
const SAMPLE_AT = '2026-12-14T15:00:00Z';

// Navigator's share and clipboard as a browser may have them, by init script.
const BROWSERS = {
  noShare: () => { delete Navigator.prototype.share; },
  shareRefuses: () => {
    Object.defineProperty(Navigator.prototype, 'share', {configurable: true, value: () =>
      Promise.reject(new DOMException('not now', 'NotAllowedError'))});
  },
  shareCancelled: () => {
    Object.defineProperty(Navigator.prototype, 'share', {configurable: true, value: () =>
      Promise.reject(new DOMException('closed', 'AbortError'))});
  },
  clipboardRefuses: () => {
    Clipboard.prototype.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
  },
  noClipboard: () => {
    Object.defineProperty(Navigator.prototype, 'clipboard', {configurable: true, get: () => undefined});
  },
};

async function openSolved({scripts, permissions = []}) {
  const session = await openAt(SAMPLE_AT, {initScripts: scripts, permissions});
  // The records as stored before the page loads.
  await session.page.evaluate(([key, value]) => localStorage.setItem(key, value),
                              [RECORDS_KEY, solvedSample()]);
  await reload(session.page);
  return session;
}

test('share: with no share sheet the clipboard holds the line and the title says so until the ' +
     'board changes; a cancelled share sheet is no failure', async () => {
  const session = await openSolved({scripts: [BROWSERS.noShare],
                                    permissions: ['clipboard-read', 'clipboard-write']});
  const {page} = session;
  const before = await shown(page);
  await choose(page, TODAY.share.key);
  await page.waitForFunction(caption => document.title === caption, TODAY.sharedCaption);
  assert.deepEqual(await shown(page), [TODAY.sharedCaption, TODAY.sharedCaption]);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), SAMPLE.share);
  const model = await readModel(page);
  await play(page, model, [model.movers()[0]]);
  assert.deepEqual(await shown(page), [en.moves[1], en.moves[1]], 'the board changed');
  assert.notDeepEqual(before, await shown(page));
  await close(session);

  // The player closes the share sheet: nothing is copied, asked or said.
  const cancelled = await openSolved({scripts: [BROWSERS.shareCancelled],
                                      permissions: ['clipboard-read', 'clipboard-write']});
  const p = cancelled.page;
  await p.evaluate(() => navigator.clipboard.writeText('before'));
  const caption = await shown(p);
  // The sheet's refusal is answered as soon as the key has been handled.
  await choose(p, TODAY.share.key);
  assert.equal(await p.locator('dialog').count(), 0, 'no dialog');
  assert.equal(await p.evaluate(() => navigator.clipboard.readText()), 'before');
  assert.deepEqual(await shown(p), caption);
  await close(cancelled);
});

test('refused: where the browser takes the line nowhere it shows selected in a dialog that ' +
     'axe-core finds nothing in, and Esc or OK closes', async () => {
  for (const [what, scripts, closeKey] of [
    ['no share sheet, no clipboard', [BROWSERS.noShare, BROWSERS.noClipboard], 'Escape'],
    ['both refuse', [BROWSERS.shareRefuses, BROWSERS.clipboardRefuses], 'Enter'],
  ]) {
    const session = await openSolved({scripts});
    const {page} = session;
    const board = (await readModel(page)).layout();
    const caption = await shown(page);
    await page.getByRole('button', {name: en.mix.plain}).focus();
    await choose(page, TODAY.share.key);
    const dialog = page.getByRole('dialog', {name: TODAY.ready});
    await dialog.waitFor();
    assert.ok(await dialog.evaluate(d => d.matches(':modal')), what);
    const field = page.getByRole('textbox', {name: TODAY.ready});
    assert.equal(await field.inputValue(), SAMPLE.share, `${what}: the line`);
    assert.deepEqual(await field.evaluate(f => [f === document.activeElement, f.readOnly,
                                                f.selectionStart, f.selectionEnd]),
                     [true, true, 0, SAMPLE.share.length], `${what}: focused, read-only, selected`);
    await audit(page, `${what}, with the line shown`);
    // Nothing behind answers: Mix's key, an arrow.
    await page.keyboard.press(`Alt+${en.mix.key}`);
    await page.keyboard.press('Tab');
    assert.equal(await focusedName(page), 'OK', `${what}: Tab to OK`);
    await page.keyboard.press('Tab');
    assert.ok(await field.evaluate(f => f === document.activeElement), `${what}: Tab back`);
    await page.keyboard.press(closeKey);
    await dialog.waitFor({state: 'detached'});
    assert.equal((await readModel(page)).layout(), board, `${what}: the board as it was`);
    assert.deepEqual(await shown(page), caption, `${what}: the caption as it was`);
    assert.equal(await focusedName(page), en.mix.plain, `${what}: the focus back`);
    await close(session);
  }
});
