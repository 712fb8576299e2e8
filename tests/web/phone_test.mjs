// Tovrin's page on phones, in Debian's Chromium with Playwright's mobile emulation (a touch
// screen, a phone's viewport and device-pixel ratio): the board filling the width in whole
// device-pixel blocks, targets a finger hits and text it can read, taps and swipes against the
// model with every refused one beeped and buzzed, the browser's own gestures kept off the board,
// the dialog inside the screen, and the game kept through a reload of the tab.
// Run through CTest, like page_test.mjs; TOVRIN_SEED=N replays a run that printed N.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import {Model, solve} from './model.mjs';
import {decodePng} from './png.mjs';
import {
  audit, beeps, buzzes, CELL_BUTTONS, cellCentre, cells, close, commandsOn, comparePictures,
  en, expectBoard, menuShown, open, out, pagePath, random, readModel, serve, table, testSeed,
  useBrowser,
} from './browser.mjs';

useBrowser(170);

const PICTURE = table.pictures[0].width; // picture pixels to a cell's side
const MARGIN = 8; // CSS pixels the window leaves at the screen's sides
const TARGET = 48; // the smallest a finger hits surely
const TEXT = 16;

export const PHONES = [
  ...[1, 1.25, 1.5, 2, 2.625, 3].map(ratio => ({name: `412x915@${ratio}`, width: 412, height: 915,
                                                ratio})),
  {name: '360x640@3', width: 360, height: 640, ratio: 3},
  {name: '320x568@2', width: 320, height: 568, ratio: 2},
  {name: '915x412@2.625', width: 915, height: 412, ratio: 2.625},
  {name: '640x360@3', width: 640, height: 360, ratio: 3},
];

// A count on the title strip, whatever the moves, the time and the fewest, a best or not.
const SOLVED = /^Tovrin - Solved in \d+ moves? and \d+:\d\d; the fewest was \d+(\. Your best yet\.)?$/;

const openPhone = (phone, options = {}) => open({
  ratio: phone.ratio, viewport: {width: phone.width, height: phone.height}, isMobile: true,
  hasTouch: true, ...options});

// A finger drawn from `from` to `to` in a few steps; `hold` milliseconds before it lifts.
async function swipe(page, from, to, {steps = 6, hold = 0} = {}) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  await touch('touchStart', [from]);
  for (let i = 1; i <= steps; ++i) {
    await touch('touchMove', [{x: from.x + (to.x - from.x) * i / steps,
                               y: from.y + (to.y - from.y) * i / steps}]);
  }
  if (hold > 0) await page.waitForTimeout(hold);
  await touch('touchEnd', []);
  await cdp.detach();
}

// Two fingers on the board moving apart: a pinch.
async function pinch(page, centre) {
  const cdp = await page.context().newCDPSession(page);
  const at = d => [{x: centre.x - d, y: centre.y, id: 0}, {x: centre.x + d, y: centre.y, id: 1}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(10)});
  for (const d of [20, 35, 50, 70]) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: at(d)});
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// A tap's click follows its touch a moment later, when the browser has seen it was a tap: wait
// for it, or for a while where nothing takes the click (a disabled cell).
async function tapAt(page, x, y) {
  const clicks = await page.evaluate(() => {
    if (window.__clicks === undefined) {
      window.__clicks = 0;
      window.addEventListener('click', () => ++window.__clicks, true);
    }
    return window.__clicks;
  });
  await page.touchscreen.tap(x, y);
  await page.waitForFunction(before => window.__clicks > before, clicks, {timeout: 1000})
    .catch(() => {});
}

const tap = async (page, locator) => {
  const box = await locator.boundingBox();
  await tapAt(page, box.x + box.width / 2, box.y + box.height / 2);
};

// Every element with text of its own that shows, and its font size; and every control a finger
// uses that shows, with its size.
const looks = page => page.evaluate(() => {
  const shown = e => {
    const r = e.getBoundingClientRect();
    return r.width > 1 && r.height > 1 && getComputedStyle(e).visibility !== 'hidden' &&
        !e.closest('[hidden]') && !e.closest('.announcer');
  };
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    const e = n.parentElement;
    if (n.textContent.trim() && shown(e) && !e.closest('script')) {
      texts.push({text: n.textContent.trim(), size: parseFloat(getComputedStyle(e).fontSize)});
    }
  }
  const controls = [...document.querySelectorAll('button')].filter(shown).map(b => {
    const r = b.getBoundingClientRect();
    return {name: b.getAttribute('aria-label') ?? b.textContent, x: r.x, y: r.y, width: r.width,
            height: r.height};
  });
  const root = document.documentElement;
  return {texts, controls, scrollWidth: root.scrollWidth, clientWidth: root.clientWidth,
          scrollHeight: root.scrollHeight, scale: window.visualViewport.scale};
});

function checkLooks(look, phone, what) {
  assert.ok(look.scrollWidth <= look.clientWidth,
            `${what}: no horizontal scroll (${look.scrollWidth} > ${look.clientWidth})`);
  const small = look.controls.filter(c => c.width < TARGET - 0.01 || c.height < TARGET - 0.01);
  // The hidden default button stands beyond the clipped client area, never seen nor pressed.
  assert.deepEqual(small.map(c => `${c.name} ${c.width} x ${c.height}`), [],
                   `${what}: every control at least ${TARGET} x ${TARGET}`);
  const tiny = look.texts.filter(t => t.size < TEXT);
  assert.deepEqual(tiny.map(t => `"${t.text}" at ${t.size}px`), [],
                   `${what}: every text at least ${TEXT} pixels`);
  const outside = look.controls.filter(c => c.name !== table.gameName &&
      (c.x < -0.01 || c.x + c.width > phone.width + 0.01));
  assert.deepEqual(outside.map(c => c.name), [], `${what}: every control within the width`);
}

async function checkBoard(page, phone, what) {
  const now = await cells(page);
  // The device pixels nearest to each cell's edges, as the pictures are compared.
  const device = (from, size) => Math.round((from + size) * phone.ratio) -
      Math.round(from * phone.ratio);
  const sides = now.map(c => [device(c.x, c.width), device(c.y, c.height)]);
  const block = Math.floor(sides[0][0] / PICTURE);
  // Whole CSS pixels round a cell up to a device pixel or two past its picture.
  assert.deepEqual(sides.flat().filter(s => s < PICTURE * block || s > PICTURE * block + 4), [],
                   `${what}: every cell ${block} device pixels to a picture pixel`);
  const left = Math.min(...now.map(c => c.x)), right = Math.max(...now.map(c => c.x + c.width));
  const board = right - left;
  if (phone.height >= phone.width) {
    assert.ok(board >= 0.85 * phone.width,
              `${what}: the board is ${board} of ${phone.width} pixels across`);
    // One block more would not fit across.
    assert.ok(3 * PICTURE * (block + 1) / phone.ratio > phone.width - 2 * MARGIN,
              `${what}: a block of ${block} device pixels is the largest that fits`);
  } else {
    const look = await looks(page);
    assert.ok(look.scrollHeight <= phone.height, `${what}: everything within the height`);
  }
  const shot = await page.screenshot();
  fs.writeFileSync(path.join(out, `phone-${phone.name}.png`), shot);
  assert.deepEqual(comparePictures(decodePng(shot), now, phone.ratio), [], what);
  return {block, board};
}

for (const phone of PHONES) {
  test(`phone ${phone.name}: the board fills the screen in whole blocks, fingers hit every ` +
       'control, taps and swipes play as the model says, and the dialog fits', async () => {
    const seed = testSeed();
    console.log(`TOVRIN_SEED=${seed}`);
    const next = random(seed);
    const session = await openPhone(phone);
    const {page} = session;
    const what = `${phone.name}, TOVRIN_SEED=${seed}`;
    const {block, board} = await checkBoard(page, phone, what);
    console.log(`${phone.name}: board ${board.toFixed(2)} CSS pixels, ` +
                `${3 * PICTURE * block} device pixels, ${block} to a picture pixel`);
    checkLooks(await looks(page), phone, `${what}, at start`);
    await audit(page, `${what}, at start`);
    const game = page.getByRole('menuitem', {name: en.game.plain});
    await tap(page, game);
    assert.ok(await menuShown(page));
    checkLooks(await looks(page), phone, `${what}, with the Game menu open`);
    const popup = await page.getByRole('menu').boundingBox();
    assert.ok(popup.x >= 0 && popup.y >= 0 && popup.x + popup.width <= phone.width + 0.01 &&
              popup.y + popup.height <= phone.height + 0.01, `${what}: the Game menu within the screen`);
    await tap(page, page.getByRole('heading', {level: 1}));
    assert.ok(!(await menuShown(page)), 'a tap outside closes the menu');

    // Taps and swipes against the model; each refused one beeps and buzzes once.
    let model = await readModel(page);
    let taps = 0, swipes = 0, refused = 0;
    const steps = [];
    while (taps < 40 || swipes < 20) {
      const before = model.layout();
      let step, result;
      const row = Math.floor(next() * 3), column = Math.floor(next() * 3);
      const at = await cellCentre(page, row, column);
      const cell = (await cells(page))[0].width;
      if (swipes >= 20 || (taps < 40 && next() < 0.65)) {
        const jitter = () => (next() - 0.5) * cell * 0.6;
        await tapAt(page, at.x + jitter(), at.y + jitter());
        step = `tap (${row}, ${column})`;
        result = model.click(row, column);
        ++taps;
      } else {
        const [key, dx, dy] = [['ArrowLeft', -1, 0], ['ArrowRight', 1, 0], ['ArrowUp', 0, -1],
                               ['ArrowDown', 0, 1]][Math.floor(next() * 4)];
        const length = cell * (0.5 + next()), wobble = (next() - 0.5) * cell * 0.3;
        const to = {x: at.x + dx * length + dy * wobble, y: at.y + dy * length + dx * wobble};
        await swipe(page, at, to);
        step = `swipe ${key} from (${row}, ${column})`;
        result = model.key(key);
        ++swipes;
      }
      if (result === 'beep') ++refused;
      steps.push(`${before}: ${step} -> ${result}`);
      const where = `${what}, after ${steps.slice(-3).join('; ')}`;
      await expectBoard(page, model, where);
      assert.equal(await beeps(page), refused, `${where}: beeps`);
      assert.equal((await buzzes(page)).length, refused, `${where}: buzzes`);
      if (model.closed || next() < 0.05) {
        await tap(page, page.getByRole('button', {name: en.mix.plain}));
        model = await readModel(page);
      }
    }
    assert.ok((await buzzes(page)).every(b => typeof b === 'number' && b > 0 && b <= 100),
              'each buzz is one short vibration');

    // A long press, a pinch and a wheel over the board do nothing to the game, and select nothing.
    const layout = model.layout();
    const centre = await cellCentre(page, 1, 1);
    await swipe(page, centre, {x: centre.x + 2, y: centre.y + 2}, {steps: 2, hold: 900});
    await pinch(page, centre);
    await page.mouse.move(centre.x, centre.y);
    await page.mouse.wheel(0, 300);
    // A double tap off the board zooms nothing either.
    const title = await page.getByRole('heading', {level: 1}).boundingBox();
    for (let i = 0; i < 2; ++i) {
      await page.touchscreen.tap(title.x + title.width / 2, title.y + title.height / 2);
    }
    await page.waitForTimeout(400);
    await expectBoard(page, model, `${what}: long press, pinch, wheel and double tap`);
    assert.equal(model.layout(), layout);
    assert.equal(await page.evaluate(() => String(window.getSelection())), '', 'nothing selected');
    assert.equal((await looks(page)).scale, 1, 'no zoom');
    assert.equal(await beeps(page), refused);

    // The dialog fits the screen and keeps the page behind it out of reach.
    await tap(page, page.getByRole('menuitem', {name: table.menu}));
    const dialog = page.getByRole('dialog', {name: table.authName});
    await dialog.waitFor();
    const box = await dialog.boundingBox();
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= phone.width &&
              box.y + box.height <= phone.height, `${what}: the dialog within the screen`);
    assert.ok(await dialog.evaluate(d => d.matches(':modal')));
    checkLooks(await looks(page), phone, `${what}, with the dialog open`);
    fs.writeFileSync(path.join(out, `phone-${phone.name}-dialog.png`), await page.screenshot());
    const behind = await cellCentre(page, 2, 2);
    await tapAt(page, behind.x, behind.y);
    await swipe(page, behind, {x: behind.x - 80, y: behind.y});
    await expectBoard(page, model, `${what}: behind the dialog`);
    assert.equal(await beeps(page), refused);
    await audit(page, `${what}, with the dialog open`);
    await tap(page, page.getByRole('button', {name: table.CmdOKCaption}));
    await dialog.waitFor({state: 'detached'});

    // Statistics, and Reset's question, fit the screen too, every button for a finger.
    await tap(page, page.getByRole('menuitem', {name: en.game.plain}));
    // The last item: on a short screen the menu scrolls to it.
    const statistics = page.getByRole('menuitem', {name: en.statistics.plain});
    await statistics.scrollIntoViewIfNeeded();
    await tap(page, statistics);
    const stats = page.getByRole('dialog', {name: en.stats.caption});
    await stats.waitFor();
    for (const [shown, name] of [[stats, 'Statistics'], [page.getByRole('alertdialog'), 'question']]) {
      if (name === 'question') {
        await tap(page, page.getByRole('button', {name: en.stats.reset.plain}));
        await shown.waitFor();
      }
      const at = await shown.boundingBox();
      assert.ok(at.x >= 0 && at.y >= 0 && at.x + at.width <= phone.width &&
                at.y + at.height <= phone.height, `${what}: the ${name} within the screen`);
      checkLooks(await looks(page), phone, `${what}, with the ${name} open`);
      fs.writeFileSync(path.join(out, `phone-${phone.name}-${name}.png`), await page.screenshot());
    }
    await tap(page, page.getByRole('button', {name: en.stats.no.plain}));
    await page.getByRole('alertdialog').waitFor({state: 'detached'});
    await tap(page, page.getByRole('button', {name: en.stats.ok}));
    await stats.waitFor({state: 'detached'});

    // A solve by taps shows the mark, and the count in full on the title strip.
    await tap(page, page.getByRole('button', {name: en.mix.plain}));
    model = await readModel(page);
    const path_ = solve(model);
    for (const [row, column] of path_) {
      const at = await cellCentre(page, row, column);
      await tapAt(page, at.x, at.y);
      assert.equal(model.click(row, column), 'move');
    }
    assert.ok(model.solved() && model.closed);
    await expectBoard(page, model, `${what}: solved by ${path_.length} taps`);
    const strip = page.getByRole('heading', {level: 1});
    assert.match(await strip.textContent(), SOLVED);
    assert.ok(await strip.evaluate(e => e.scrollHeight <= e.clientHeight &&
                                        e.scrollWidth <= e.clientWidth),
              `${what}: the count shows in full`);
    checkLooks(await looks(page), phone, `${what}, solved`);
    assert.deepEqual(comparePictures(decodePng(await page.screenshot()), await cells(page),
                                     phone.ratio), [], `${what}: solved`);
    await close(session);
  });
}

const STATE_PHONE = PHONES.find(p => p.name === '412x915@2.625');
const KEPT = 'tovrin.game';
const kept = page => page.evaluate(key => window.sessionStorage.getItem(key), KEPT);

async function reload(page) {
  await page.reload();
  await page.locator(CELL_BUTTONS).first().waitFor();
}

async function command(page, name) {
  await tap(page, page.getByRole('menuitem', {name: en.game.plain}));
  await tap(page, page.getByRole('menuitem', {name}));
}

// Everything of the game a player sees: the cells, which of them take a tap, the Game menu's
// commands and the title strip.
const seen = async page => ({
  cells: (await cells(page)).map(c => `${c.label} ${c.disabled ? 'off' : 'on'}`),
  commands: await commandsOn(page),
  strip: await page.getByRole('heading', {level: 1}).textContent(),
});

// A few moves the model allows, by tap; the boards they pass through.
async function tapMoves(page, model, count) {
  const boards = [model.layout()];
  for (let i = 0; i < count; ++i) {
    const movers = model.movers();
    const [row, column] = movers[i % movers.length];
    const at = await cellCentre(page, row, column);
    await tapAt(page, at.x, at.y);
    assert.equal(model.click(row, column), 'move');
    boards.push(model.layout());
  }
  return boards;
}

test('phone state: a reload brings back the board, the way back and forth, and a solved game ' +
     'with its count', async () => {
  // From a host, as a phone loads it, with its worker and manifest beside it.
  const host = await serve(path.dirname(pagePath));
  const url = host.url('tovrin.html');
  try {
    const session = await openPhone(STATE_PHONE, {url, within: host.origin});
    const {page} = session;
    let model = await readModel(page);
    const boards = await tapMoves(page, model, 5);
    await command(page, 'Undo');
    model = await readModel(page);
    assert.equal(model.layout(), boards[4]);
    const before = await seen(page);
    assert.equal(before.commands, 'URHST-S');
    await reload(page);
    assert.deepEqual(await seen(page), before, 'the same game after a reload');
    // The way back leads through the same boards to the mix, and Redo forward again.
    for (let i = 3; i >= 0; --i) {
      await command(page, 'Undo');
      assert.equal((await readModel(page)).layout(), boards[i], `Undo to move ${i}`);
    }
    assert.equal(await commandsOn(page), '-RHST-S');
    await reload(page);
    assert.equal(await commandsOn(page), '-RHST-S', 'Redo kept at the start of the path');
    await command(page, 'Redo');
    assert.equal((await readModel(page)).layout(), boards[1]);

    // Solved by taps, the game comes back closed, with its count, and Undo opens it again.
    model = await readModel(page);
    for (const [row, column] of solve(model)) {
      const at = await cellCentre(page, row, column);
      await tapAt(page, at.x, at.y);
      assert.equal(model.click(row, column), 'move');
    }
    const solved = await seen(page);
    assert.match(solved.strip, SOLVED);
    assert.ok(solved.cells.filter(c => c.endsWith(' off')).length >= 6, 'the board is closed');
    await reload(page);
    assert.deepEqual(await seen(page), solved, 'the same solved game after a reload');
    assert.deepEqual(comparePictures(decodePng(await page.screenshot()), await cells(page),
                                     STATE_PHONE.ratio), [], 'the solved board after a reload');
    await command(page, 'Undo');
    assert.ok((await cells(page)).every(c => !c.disabled), 'Undo opens the board again');

    // Turned on its side, the phone lays the same game out again, board beside the buttons.
    const game = await seen(page);
    const turned = {...STATE_PHONE, name: 'turned', width: STATE_PHONE.height,
                    height: STATE_PHONE.width};
    const upright = (await cells(page))[0].width;
    await page.setViewportSize({width: turned.width, height: turned.height});
    // The board is smaller across the short side.
    await page.waitForFunction(
        width => document.querySelector('button[data-cell]').getBoundingClientRect().width < width,
        upright);
    await checkBoard(page, turned, 'turned on its side');
    checkLooks(await looks(page), turned, 'turned on its side');
    assert.deepEqual(await seen(page), game, 'the same game, turned');

    // Exit ends the game: a reload starts a new one.
    await tap(page, page.getByRole('button', {name: en.exit.plain}));
    assert.equal(await kept(page), null, 'an ended game is not kept');
    await close(session);
  } finally {
    await host.close();
  }
});

test('phone state: a new tab starts a new mix, and a stored game that is no game gives a fresh ' +
     'mix with no error', async () => {
  // From a host, as a phone loads it, with its worker and manifest beside it.
  const host = await serve(path.dirname(pagePath));
  const url = host.url('tovrin.html');
  try {
    const session = await openPhone(STATE_PHONE, {url, within: host.origin});
    const {page} = session;
    const first = await readModel(page);
    await tapMoves(page, first, 3);
    const good = await kept(page);
    assert.ok(good, 'the game is kept in the tab');

    // Another tab of the same browser has a storage of its own.
    const other = await session.context.newPage();
    await other.goto(url);
    await other.locator(CELL_BUTTONS).first().waitFor();
    assert.notEqual((await readModel(other)).layout(), first.layout(), 'a new tab, a new mix');
    assert.equal(await commandsOn(other), '--HST-S');
    await other.close();

    // Made from what the page keeps: cut short, another version, two tiles swapped so the moves
    // cannot reach the layout, a move the rules refuse, and things that are no game at all.
    const fields = good.split(' ');
    const swapped = [...fields[2]];
    const [a, b] = [swapped.findIndex(t => t !== '.'), swapped.findLastIndex(t => t !== '.')];
    [swapped[a], swapped[b]] = [swapped[b], swapped[a]];
    const bad = [
      good.slice(0, good.length - 3),
      [fields[0], '99', ...fields.slice(2)].join(' '),
      [...fields.slice(0, 2), swapped.join(''), ...fields.slice(3)].join(' '),
      [...fields.slice(0, 3), fields[3] + fields[3].slice(-1), ...fields.slice(4)].join(' '),
      `${good} ${good}`,
      '',
      '{"layout": [1, 2, 3]}',
      '\u0000\uffff'.repeat(1000),
    ];
    for (const value of bad) {
      const before = (await readModel(page)).layout();
      // Stored as the page is left, after the page has kept its own game there.
      await page.evaluate(([key, v]) => {
        const store = () => window.sessionStorage.setItem(key, v);
        window.addEventListener('pagehide', store);
        document.addEventListener('visibilitychange', store);
      }, [KEPT, value]);
      await reload(page);
      const what = `stored ${JSON.stringify(value.slice(0, 60))}`;
      const now = await readModel(page);
      assert.notEqual(now.layout(), before, `${what}: a fresh mix`);
      assert.ok(!now.solved(), what);
      assert.equal(await commandsOn(page), '--HST-S', `${what}: nothing to undo`);
      assert.notEqual(await kept(page), value, `${what}: the new game is kept in its place`);
    }
    await close(session); // no console error from any of them
  } finally {
    await host.close();
  }
});

test('phone sound: on the shortest screen the Game menu scrolls to Sound, and with Sound off a ' +
     'refused tap and a refused swipe still buzz, but make no sound', async () => {
  const phone = PHONES.find(p => p.name === '640x360@3');
  const session = await openPhone(phone);
  const {page} = session;
  const sound = page.getByRole('menuitemcheckbox', {name: en.sound.plain});
  // Read while the menu is closed, and so out of the accessibility tree.
  const checked = () => page.$eval('[role=menuitemcheckbox]', e => e.getAttribute('aria-checked'));
  const toggle = async () => {
    await tap(page, page.getByRole('menuitem', {name: en.game.plain}));
    const menu = await page.getByRole('menu').boundingBox();
    assert.ok(menu.y + menu.height <= phone.height, 'the menu within the screen');
    await sound.scrollIntoViewIfNeeded();
    const box = await sound.boundingBox();
    assert.ok(box.y >= menu.y - 0.5 && box.y + box.height <= menu.y + menu.height + 0.5,
              `Sound ${JSON.stringify(box)} in view within the menu ${JSON.stringify(menu)}`);
    await tap(page, sound);
    assert.ok(!(await menuShown(page)), 'a tap on Sound closes the menu');
  };
  // A tap on a tile that cannot move, and a swipe from the board the way no tile can go.
  const refuse = async () => {
    const model = await readModel(page);
    const [row, column] = [0, 1, 2].flatMap(r => [0, 1, 2].map(c => [r, c])).find(
        ([r, c]) => model.grid[r][c] && !model.movers().some(([mr, mc]) => mr === r && mc === c));
    const at = await cellCentre(page, row, column);
    await tapAt(page, at.x, at.y);
    const [key, dx, dy] = [['ArrowLeft', -1, 0], ['ArrowRight', 1, 0], ['ArrowUp', 0, -1],
                           ['ArrowDown', 0, 1]].find(([k]) => new Model(model.grid).key(k) === 'beep');
    const from = await cellCentre(page, 1, 1);
    await swipe(page, from, {x: from.x + 60 * dx, y: from.y + 60 * dy});
    assert.equal(model.click(row, column), 'beep');
    assert.equal(model.key(key), 'beep');
    await expectBoard(page, model, 'refused moves');
  };
  await toggle();
  assert.equal(await checked(), 'false');
  await refuse();
  assert.equal(await beeps(page), 0, 'no sound with Sound off');
  assert.equal((await buzzes(page)).length, 2, 'each refused move buzzes with Sound off');
  await toggle();
  assert.equal(await checked(), 'true');
  await refuse();
  assert.equal(await beeps(page), 2, 'Sound on again');
  assert.equal((await buzzes(page)).length, 4);
  await close(session);
});

const WAYS = [['ArrowLeft', -1, 0], ['ArrowRight', 1, 0], ['ArrowUp', 0, -1], ['ArrowDown', 0, 1]];
const ALL_CELLS = [0, 1, 2].flatMap(r => [0, 1, 2].map(c => [r, c]));

// Every way a player reaches the board, with what the model says it does: a tap, a swipe, an
// arrow key, and a screen reader's press, which clicks the cell's button element itself.
const ROUTES = [
  ...ALL_CELLS.map(([r, c]) => ({
    name: `tap (${r}, ${c})`, model: m => m.click(r, c),
    play: async (page, over = null) => {
      // Beside a dialog a finger reaches only the part of the cell the dialog leaves uncovered.
      const cell = (await cells(page)).find(e => e.row === r && e.column === c);
      const xs = [0.5, 0.1, 0.9].map(f => cell.x + f * cell.width);
      const ys = [0.5, 0.1, 0.9].map(f => cell.y + f * cell.height);
      const outside = (x, y) => !over || x < over.x || x > over.x + over.width || y < over.y ||
          y > over.y + over.height;
      const at = xs.flatMap(x => ys.map(y => ({x, y}))).find(({x, y}) => outside(x, y));
      if (at) await tapAt(page, at.x, at.y);
    }})),
  ...WAYS.map(([key, dx, dy]) => ({
    name: `swipe ${key}`, model: m => m.key(key),
    play: async page => {
      const from = await cellCentre(page, 1, 1);
      const length = (await cells(page))[0].width;
      await swipe(page, from, {x: from.x + dx * length, y: from.y + dy * length});
    }})),
  ...WAYS.map(([key]) => ({name: `key ${key}`, model: m => m.key(key),
                           play: page => page.keyboard.press(key)})),
  ...ALL_CELLS.map(([r, c]) => ({
    name: `press (${r}, ${c})`, model: m => m.click(r, c),
    play: page => page.$eval(`button[data-cell="${5 * (r + 1) + c}"]`, b => b.click())})),
];

test('phone routes: on a solved board and under the Author and Statistics dialogs no tap, swipe, ' +
     'arrow key or screen reader\'s press moves a tile', async () => {
  const session = await openPhone(STATE_PHONE);
  const {page} = session;
  const model = await readModel(page);
  for (const [row, column] of solve(model)) {
    const at = await cellCentre(page, row, column);
    await tapAt(page, at.x, at.y);
    assert.equal(model.click(row, column), 'move');
  }
  assert.ok(model.closed);
  const mark = await page.$eval('button[data-cell="17"]', b => b.ariaLabel);
  // A closed board takes nothing in its top rows; the rest is refused as anywhere else.
  let refused = 0;
  for (const route of ROUTES) {
    await route.play(page);
    const result = route.model(model);
    assert.notEqual(result, 'move', `${route.name}: the model moves nothing on a solved board`);
    if (result === 'beep') ++refused;
    await expectBoard(page, model, `solved, then ${route.name}`);
    assert.equal(await page.$eval('button[data-cell="17"]', b => b.ariaLabel), mark, route.name);
    assert.equal(await beeps(page), refused, `solved, then ${route.name}: beeps`);
  }

  // Under a dialog, an open board with a tile that each direction would move where it can.
  await tap(page, page.getByRole('button', {name: en.mix.plain}));
  const open = await readModel(page);
  assert.ok(open.movers().length > 0);
  const dialogs = [
    [table.authName, () => tap(page, page.getByRole('menuitem', {name: table.menu})),
     () => tap(page, page.getByRole('button', {name: table.CmdOKCaption}))],
    [en.stats.caption, async () => {
      await tap(page, page.getByRole('menuitem', {name: en.game.plain}));
      const statistics = page.getByRole('menuitem', {name: en.statistics.plain});
      await statistics.scrollIntoViewIfNeeded();
      await tap(page, statistics);
    },
     () => tap(page, page.getByRole('button', {name: en.stats.ok}))],
  ];
  for (const [name, show, hide] of dialogs) {
    await show();
    const dialog = page.getByRole('dialog', {name});
    await dialog.waitFor();
    const heard = await beeps(page);
    const over = await dialog.boundingBox();
    for (const route of ROUTES) {
      await route.play(page, over);
      await expectBoard(page, open, `${name}, then ${route.name}`);
      assert.equal(await beeps(page), heard, `${name}, then ${route.name}: no beep`);
      assert.ok(await dialog.isVisible(), `${name}, then ${route.name}: the dialog stays`);
    }
    await hide();
    await dialog.waitFor({state: 'detached'});
  }
  await close(session);
});

test('phone state: a game of each difficulty comes back after a reload once its empty cell has ' +
     'moved, with its moves and its difficulty checked', async () => {
  const session = await openPhone(STATE_PHONE);
  const {page} = session;
  const checked = () => page.$$eval('[role=menuitemradio]', items => items.map(
      i => i.getAttribute('aria-checked')).join());
  for (const [i, difficulty] of en.difficulties.entries()) {
    if (table.settings.menu[i] === 'any') continue;
    await tap(page, page.getByRole('menuitem', {name: en.game.plain}));
    await tap(page, page.getByRole('menuitemradio', {name: difficulty.plain, exact: true}));
    const model = await readModel(page);
    const start = model.empty();
    await tapMoves(page, model, 3);
    assert.notDeepEqual(model.empty(), start, `${difficulty.plain}: the empty cell has moved`);
    const before = {...(await seen(page)), checked: await checked()};
    await reload(page);
    assert.deepEqual({...(await seen(page)), checked: await checked()}, before,
                     `${difficulty.plain}: the same game after a reload`);
    for (let n = 0; n < 3; ++n) await command(page, 'Undo');
    assert.deepEqual((await readModel(page)).empty(), start,
                     `${difficulty.plain}: back to the mix`);
  }
  await close(session);
});
