// Tovrin's page in Debian's Chromium, driven by Playwright with real mouse and key input: the
// pictures pixel by pixel at several device-pixel ratios, play against an independent model of
// the rules with every beep counted, the author dialog and its modality, what a screen reader
// sees, an axe-core audit, the ways the game ends, the Game menu's Undo, Redo, Hint and Solve, and
// the page served from 127.0.0.1. Every page must log no console error, break no part of its
// policy and make no request beyond itself.
// Run through CTest, which sets TOVRIN_PAGE, TOVRIN_TABLE, TOVRIN_NODE_MODULES, TOVRIN_CHROMIUM
// and TOVRIN_OUT; TOVRIN_SEED=N replays the random play of a run that printed N.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import {HORIZONTAL, Model, solve, VERTICAL} from './model.mjs';
import {decodePng, pixelAt} from './png.mjs';
import {
  accessibilityTree, APP_FILES, audit, beeps, CELL_BUTTONS, cellCentre, cells, close, commandsOn,
  comparePictures, DESKTOP, expectBoard, expectText, flatten, focusedName, menuShown, open, out,
  pagePath, places, random, readModel, renderTree, serve, solvedCount, table, testSeed, TWIPS,
  useBrowser, en, cellName,
} from './browser.mjs';

// The Game menu's items by their English names.
const [UNDO, REDO, HINT, SOLVE] = en.items.map(item => item.plain);
const STATISTICS = en.statistics.plain;
const [TODAY, SHARE] = [en.today.item.plain, en.today.share.plain];
// Alt with the access keys of Mix, Exit and Game, and the Game menu's keys, in English.
const [ALT_MIX, ALT_EXIT, ALT_GAME] = [en.mix, en.exit, en.game].map(c => `Alt+${c.key}`);
const [KEY_REDO, KEY_HINT, KEY_SOLVE] = [1, 2, 3].map(i => en.items[i].key);

useBrowser();

test('pictures: the window stands where the twip table says, and each cell shows its picture ' +
     'exact to the pixel at device-pixel ratios 1, 1.25, 1.5, 2 and 3', async () => {
  for (const ratio of [1, 1.25, 1.5, 2, 3]) {
    const session = await open({ratio});
    const {page} = session;
    if (ratio === 1) {
      assert.equal(await page.title(), table.caption);
      const client = await page.$eval(CELL_BUTTONS, b => {
        const r = b.parentElement.getBoundingClientRect();
        return {x: r.x, y: r.y, width: r.width, height: r.height};
      });
      assert.deepEqual([client.width, client.height], table.client.map(t => t / TWIPS));
      const place = async locator => {
        const r = await locator.boundingBox();
        return [r.x - client.x, r.y - client.y, r.width, r.height];
      };
      const twips = r => [r.left, r.top, r.width, r.height].map(t => t / TWIPS);
      for (const cell of await cells(page)) {
        const c = 5 * (cell.row + 1) + cell.column;
        assert.deepEqual([cell.x - client.x, cell.y - client.y, cell.width, cell.height],
                         twips(table[`cell${c}`]), `cell ${c}`);
      }
      assert.deepEqual(await place(page.getByRole('button', {name: en.mix.plain})),
                       twips(table.CmdMix));
      assert.deepEqual(await place(page.getByRole('button', {name: en.exit.plain})),
                       twips(table.CmdExit));
      // The title strip, the menu bar and the client area make the outer height.
      const outer = await page.locator('main').boundingBox();
      assert.equal(outer.height, table.outerHeight / TWIPS);
      assert.equal(outer.y + outer.height, client.y + client.height);
      const strip = await page.getByRole('heading', {level: 1}).boundingBox();
      const menu = await page.getByRole('menuitem', {name: table.menu}).boundingBox();
      assert.ok(strip.y === outer.y && strip.y + strip.height <= menu.y &&
                menu.y + menu.height <= client.y, 'title strip, then menu bar, then the board');
      // The hidden default button lies beyond the client area and is never painted.
      const none = await page.getByRole('button', {name: table.gameName});
      assert.deepEqual(await place(none), twips(table.CmdNone));
      assert.ok(twips(table.CmdNone)[0] >= client.width);
    }
    const shot = await page.screenshot();
    fs.writeFileSync(path.join(out, `ratio-${ratio}.png`), shot);
    assert.deepEqual(comparePictures(decodePng(shot), await cells(page), ratio), []);
    if (ratio === 1) {
      // Zoomed, or moved to another screen: the pictures are drawn again for the new ratio.
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Emulation.setDeviceMetricsOverride',
                     {...DESKTOP, deviceScaleFactor: 1.5, mobile: false});
      await page.waitForFunction(() => window.devicePixelRatio === 1.5);
      // A page hears of a new ratio in the next frame's rendering steps, before its callbacks.
      await page.evaluate(() => new Promise(done => requestAnimationFrame(() => {
        requestAnimationFrame(done);
      })));
      // Through the same session: Playwright's own screenshot would apply its ratio again.
      const {data} = await cdp.send('Page.captureScreenshot', {format: 'png'});
      const again = decodePng(Buffer.from(data, 'base64'));
      assert.deepEqual(comparePictures(again, await cells(page), 1.5), [], 'after a new ratio');
      await cdp.detach();
    }
    await close(session);
  }
});

test('play: 40 random clicks and 40 arrow keys follow an independent model of the rules, and ' +
     'every refused one beeps', async () => {
  const seed = testSeed();
  console.log(`TOVRIN_SEED=${seed}`);
  const next = random(seed);
  const session = await open();
  const {page} = session;
  let model = await readModel(page);
  assert.ok(!model.solved(), 'the page starts on a mixed board');
  let clicks = 0, keys = 0, expectedBeeps = 0;
  const steps = [];
  while (clicks < 40 || keys < 40) {
    const before = model.layout();
    let step, result;
    if (keys >= 40 || (clicks < 40 && next() < 0.5)) {
      const row = Math.floor(next() * 3), column = Math.floor(next() * 3);
      const at = await cellCentre(page, row, column);
      const jitter = () => (next() - 0.5) * 40; // anywhere well inside the 64-pixel cell
      if (next() < 0.12) {
        // Pressed in one cell and released in another: no click at all.
        const other = await cellCentre(page, (row + 1) % 3, column);
        await page.mouse.move(at.x, at.y);
        await page.mouse.down();
        await page.mouse.move(other.x, other.y, {steps: 3});
        await page.mouse.up();
        step = `press (${row}, ${column}), release (${(row + 1) % 3}, ${column})`;
        result = 'none';
      } else {
        await page.mouse.click(at.x + jitter(), at.y + jitter());
        step = `click (${row}, ${column})`;
        result = model.click(row, column);
        ++clicks;
      }
    } else {
      const key = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'][Math.floor(next() * 4)];
      await page.keyboard.press(key);
      step = key;
      result = model.key(key);
      ++keys;
    }
    if (result === 'beep') ++expectedBeeps;
    steps.push(`${before}: ${step} -> ${result}`);
    const what = `TOVRIN_SEED=${seed}, after ${steps.slice(-3).join('; ')}`;
    await expectBoard(page, model, what);
    assert.equal(await beeps(page), expectedBeeps, `${what}: beeps`);
    // A mix now and then, so that play does not stay around one empty cell.
    if (next() < 0.06) {
      const empty = model.empty();
      await page.getByRole('button', {name: en.mix.plain}).click();
      model = await readModel(page);
      assert.deepEqual(model.empty(), empty, `${what}: the empty cell stays where it was`);
      assert.ok(!model.closed && !model.solved(), `${what}: a mix is open and not solved`);
      await expectBoard(page, model, `${what}, then Mix`);
    }
  }
  assert.ok(expectedBeeps > 0);
  assert.deepEqual(comparePictures(decodePng(await page.screenshot()), await cells(page), 1), [],
                   `TOVRIN_SEED=${seed}: the pictures after play`);
  // A context made at the first press may start a moment later; its tones play from then on.
  const states = await page.evaluate(
      () => [...new Set(window.__tones.map(tone => tone.context))].map(c => c.state));
  assert.deepEqual(states, ['running'], 'every beep goes to one running audio context');
  await close(session);
});

test('solve: a mixed board solved through real clicks shows the mark and closes its top rows ' +
     'until Mix', async () => {
  const session = await open();
  const {page} = session;
  const model = await readModel(page);
  const path = solve(model);
  assert.ok(path, `${model.layout()} can be solved`);
  for (const [row, column] of path) {
    const at = await cellCentre(page, row, column);
    await page.mouse.click(at.x, at.y);
    assert.equal(model.click(row, column), 'move');
  }
  assert.ok(model.solved() && model.closed);
  await expectBoard(page, model, `solved by ${path.length} clicks`);
  assert.equal(await beeps(page), 0);
  const shot = decodePng(await page.screenshot());
  assert.deepEqual(comparePictures(shot, await cells(page), 1), []);

  // The top rows take nothing, by mouse or by key; the bottom row beeps.
  const tree = flatten(await accessibilityTree(page)).filter(n => en.cells.includes(n.name));
  assert.deepEqual(tree.filter(n => n.disabled).map(n => n.name).sort(),
                   [1, 2, 3, 4, 5, 6].map(tile => cellName(
                       {tile, axis: [2, 4, 6].includes(tile) ? VERTICAL : HORIZONTAL})).sort());
  for (const [row, column] of [[0, 0], [1, 2], [0, 2]]) {
    const at = await cellCentre(page, row, column);
    await page.mouse.click(at.x, at.y);
  }
  await page.keyboard.press('ArrowDown'); // the tile above the empty cell is closed
  assert.equal(await beeps(page), 0, 'closed cells take no clicks and no keys');
  for (const [row, column] of [[2, 0], [2, 1], [2, 2]]) {
    const at = await cellCentre(page, row, column);
    await page.mouse.click(at.x, at.y);
  }
  assert.equal(await beeps(page), 3, 'the bottom row beeps');
  await expectBoard(page, model, 'still closed');
  await audit(page, 'on a solved board');

  await page.keyboard.press(ALT_MIX);
  const mixed = await readModel(page);
  assert.ok(!mixed.closed && !mixed.solved());
  assert.deepEqual(mixed.empty(), [2, 2]);
  await expectBoard(page, mixed, 'mixed again');
  await close(session);
});

test('keys: Enter does nothing at start, Tab goes Mix then Exit, the arrows play wherever ' +
     'the focus is, Alt+M mixes at once, F10 reaches the menu bar', async () => {
  const session = await open();
  const {page} = session;
  const model = await readModel(page);
  assert.equal(await focusedName(page), table.gameName);
  await page.keyboard.press('Enter');
  await expectBoard(page, model, 'Enter at start');
  assert.equal(await beeps(page), 0);

  await page.keyboard.press('Tab');
  assert.equal(await focusedName(page), en.mix.plain);
  // The empty cell starts bottom-right: Down takes the tile above it, if that one goes up and
  // down; a tile that cannot beeps.
  const result = model.key('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await expectBoard(page, model, 'ArrowDown with the focus on Mix');
  assert.equal(await beeps(page), result === 'beep' ? 1 : 0);
  assert.equal(await focusedName(page), en.mix.plain, 'an arrow moves no focus');

  const before = model.layout();
  await page.keyboard.press('Enter');
  const mixed = await readModel(page);
  assert.notEqual(mixed.layout(), before, 'Enter pressed Mix');
  assert.deepEqual(mixed.empty(), model.empty());

  await page.keyboard.press('Tab');
  assert.equal(await focusedName(page), en.exit.plain);
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press(ALT_MIX);
  const again = await readModel(page);
  assert.notEqual(again.layout(), mixed.layout(), 'Alt+M mixed');
  assert.equal(await focusedName(page), en.mix.plain);

  // F10 takes the focus to the menu bar, where the arrows play no more and Esc ends no game:
  // it gives the focus back. Enter there opens the dialog, which gives it back as it closes.
  await page.keyboard.press('F10');
  assert.equal(await focusedName(page), table.menu);
  for (const key of ['ArrowDown', 'ArrowLeft', 'ArrowRight', 'ArrowUp']) {
    await page.keyboard.press(key);
  }
  await expectBoard(page, again, 'arrows on the menu bar');
  await page.keyboard.press('Escape');
  assert.equal(await focusedName(page), en.mix.plain);
  await page.keyboard.press('F10');
  await page.keyboard.press('Enter');
  await page.getByRole('dialog', {name: table.authName}).waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('dialog').waitFor({state: 'detached'});
  assert.equal(await focusedName(page), en.mix.plain);
  await expectBoard(page, again, 'after the menu');
  assert.equal(await beeps(page), result === 'beep' ? 1 : 0);
  await close(session);
});

test('dialog: Author opens the modal credits as designed; OK, Enter and Esc close it, the ' +
     'focus goes back, and nothing behind it answers meanwhile', async () => {
  const session = await open();
  const {page} = session;
  const model = await readModel(page);
  const author = page.getByRole('menuitem', {name: table.menu});
  const dialog = page.getByRole('dialog', {name: table.authName});

  for (const closeBy of ['OK', 'Enter', 'Escape']) {
    await page.keyboard.press('Tab'); // the focus on Mix, to come back to
    await author.click();
    await dialog.waitFor();
    const look = await dialog.evaluate(d => {
      const r = d.getBoundingClientRect();
      const of = e => {
        const b = e.getBoundingClientRect();
        return {x: b.x - r.x - d.clientLeft, y: b.y - r.y - d.clientTop, width: b.width,
                height: b.height, text: e.textContent, title: e.title,
                weight: getComputedStyle(e).fontWeight, size: getComputedStyle(e).fontSize,
                cursor: getComputedStyle(e).cursor};
      };
      return {modal: d.matches(':modal'), x: r.x, y: r.y, width: r.width, height: r.height,
              clientLeft: d.clientLeft, clientTop: d.clientTop, clientWidth: d.clientWidth,
              clientHeight: d.clientHeight, cursor: getComputedStyle(d).cursor,
              size: getComputedStyle(d).fontSize, headings: d.querySelectorAll('h1,h2,h3').length,
              items: [...d.querySelectorAll('button, span')].map(of),
              focused: document.activeElement.textContent};
    });
    assert.ok(look.modal);
    assert.deepEqual([look.clientWidth, look.clientHeight], table.authClient.map(t => t / TWIPS));
    const viewport = page.viewportSize();
    assert.ok(Math.abs(look.x + look.width / 2 - viewport.width / 2) <= 1, 'centred across');
    assert.ok(Math.abs(look.y + look.height / 2 - viewport.height / 2) <= 1, 'centred down');
    assert.equal(look.headings, 0, 'no title bar');
    assert.equal(look.focused, 'OK');
    const [ok, label1, label4] = look.items;
    const at = item => [item.x, item.y, item.width, item.height];
    assert.deepEqual(at(ok), ['left', 'top', 'width', 'height'].map(k => table.CmdOK[k] / TWIPS));
    assert.deepEqual([ok.text, ok.title], [table.CmdOKCaption, table.CmdOKTip]);
    assert.deepEqual([label1.text, label1.title], [table.Label1Caption, table.Label1Tip]);
    assert.deepEqual([label4.text, label4.title], [table.Label4Caption, table.Label4Tip]);
    assert.deepEqual([label1.x, label1.y], [table.Label1.left / TWIPS, table.Label1.top / TWIPS]);
    assert.equal(label4.y, table.Label4.top / TWIPS);
    assert.ok(label4.x >= table.Label4.left / TWIPS && label4.x >= label1.x + label1.width,
              'the name stands after "Written by : "');
    for (const label of [label1, label4]) {
      assert.equal(label.weight, '700');
      assert.equal(label.size, '13px'); // 9.75 points at 96 dpi
    }
    assert.equal(look.size, '13px');

    // The face is teal from the top edge down to the labels: no title bar. The cursor is the
    // table's pixels with their hotspot, over the dialog and its button alike.
    const raw = await page.screenshot();
    if (closeBy === 'OK') fs.writeFileSync(path.join(out, 'dialog.png'), raw);
    const shot = decodePng(raw);
    const face = [...table.authFace, 255].join();
    // The browser centres the dialog, maybe on half a pixel: the face's whole pixels.
    const left = Math.ceil(look.x + look.clientLeft), top = Math.ceil(look.y + look.clientTop);
    const right = Math.floor(look.x + look.clientLeft + look.clientWidth);
    for (let y = top; y < look.y + look.clientTop + label1.y; ++y) {
      for (let x = left; x < right; ++x) {
        assert.equal(pixelAt(shot, x, y).join(), face, `face pixel (${x}, ${y})`);
      }
    }
    const cursor = /^url\("data:image\/png;base64,([A-Za-z0-9+/=]+)"\) (\d+) (\d+), default$/
                       .exec(look.cursor);
    assert.ok(cursor, look.cursor);
    assert.deepEqual([Number(cursor[2]), Number(cursor[3])], table.cursorHot);
    assert.equal(ok.cursor, look.cursor);
    const image = decodePng(Buffer.from(cursor[1], 'base64'));
    assert.deepEqual([image.width, image.height], [table.cursor.width, table.cursor.height]);
    table.cursor.argb.forEach((argb, i) => {
      const x = i % image.width, y = Math.floor(i / image.width);
      const got = pixelAt(image, x, y);
      const want = argb >>> 24 === 0 ? [got[0], got[1], got[2], 0]
                                     : [(argb >>> 16) & 255, (argb >>> 8) & 255, argb & 255, 255];
      assert.deepEqual(got, want, `cursor pixel (${x}, ${y})`);
    });

    // Behind the dialog the page is inert: clicks and keys change nothing and beep nothing, and a
    // screen reader finds nothing of it to press.
    const cell = await cellCentre(page, 1, 2);
    await page.mouse.click(cell.x, cell.y);
    await page.mouse.click(5, 5);
    for (const key of ['ArrowDown', 'ArrowLeft', ALT_MIX, ALT_EXIT]) await page.keyboard.press(key);
    await expectBoard(page, model, 'behind the dialog');
    assert.equal(await beeps(page), 0);
    assert.ok(await dialog.isVisible());
    const seen = flatten(await accessibilityTree(page));
    const names = seen.filter(n => n.role !== 'StaticText').map(n => `${n.role} ${n.name}`);
    const pageNames = [...en.cells, en.mix.plain, en.exit.plain, en.author, en.gameName];
    assert.deepEqual(names.filter(n => pageNames.some(name => n.endsWith(` ${name}`))), [],
                     'the page behind the dialog is hidden from a screen reader');
    assert.ok(seen.some(n => n.role === 'dialog' && n.name === table.authName && n.modal));
    if (closeBy === 'OK') await audit(page, 'with the dialog open');

    if (closeBy === 'OK') await page.getByRole('button', {name: table.CmdOKCaption}).click();
    else await page.keyboard.press(closeBy);
    await dialog.waitFor({state: 'detached'});
    assert.equal(await focusedName(page), en.mix.plain, `${closeBy}: the focus is back`);
    await expectBoard(page, model, `after ${closeBy}`);
    assert.ok(await page.getByRole('button', {name: en.exit.plain}).isVisible(),
              'the game goes on');
    await page.keyboard.press('Shift+Tab');
  }
  await close(session);
});

test('accessibility: the tree a screen reader gets at start, and an axe-core audit', async () => {
  const session = await open();
  const {page} = session;
  const model = await readModel(page);
  const tree = await accessibilityTree(page);
  const text = renderTree(tree).join('\n');
  fs.writeFileSync(path.join(out, 'accessibility-tree.txt'), `${text}\n`);
  console.log(text);

  const all = flatten(tree);
  assert.equal(tree[0].role, 'RootWebArea');
  assert.equal(tree[0].name, table.caption);
  const find = (role, name) => all.filter(n => n.role === role && n.name === name);
  assert.equal(find('heading', table.caption).length, 1);
  const bar = all.find(n => n.role === 'menubar');
  assert.deepEqual(bar.children.map(n => `${n.role} ${n.name}`),
                   [`menuitem ${table.menu}`, `menuitem ${en.game.plain}`]);
  const board = all.filter(n => n.role === 'button' && en.places.includes(n.description));
  assert.deepEqual(board.map(n => n.description), en.places);
  for (const n of board) {
    const at = en.places.indexOf(n.description);
    assert.equal(n.name, cellName(model.grid[Math.floor(at / 3)][at % 3]));
    assert.ok(!n.disabled);
  }
  // The focus starts on the hidden default button, so that is what is read first.
  const first = find('button', table.gameName);
  assert.equal(first.length, 1);
  assert.ok(first[0].focused);
  assert.equal(first[0].description, en.gameDescription);
  for (const command of [en.mix, en.exit]) {
    assert.deepEqual(find('button', command.plain).map(n => n.keyshortcuts),
                     [`Alt+${command.key.toUpperCase()}`]);
  }
  assert.ok(!all.some(n => n.disabled));
  await audit(page, 'at start');
  await close(session);
});

test('exit: Exit, Esc, Alt+X and Enter on Exit end the game with a note and a button that ' +
     'starts a new one', async () => {
  for (const how of ['click', 'Escape', ALT_EXIT, 'Tab Tab Enter']) {
    const session = await open();
    const {page} = session;
    if (how === 'click') await page.getByRole('button', {name: en.exit.plain}).click();
    else for (const key of how.split(' ')) await page.keyboard.press(key);
    await page.getByText(en.endedNote).waitFor();
    assert.equal(await page.locator(CELL_BUTTONS).count(), 0, `${how}: the board has gone`);
    assert.equal(await page.getByRole('button', {name: en.mix.plain}).count(), 0);
    assert.equal(await focusedName(page), en.newGame);
    if (how === 'click') await audit(page, 'on the note that the game has ended');
    if (how === 'Escape') await page.keyboard.press('Enter');
    else await page.getByRole('button', {name: en.newGame}).click();
    const model = await readModel(page);
    assert.ok(!model.solved() && !model.closed, `${how}: a new game is mixed and open`);
    assert.equal(await focusedName(page), table.gameName);
    await close(session);
  }
});

test('server: served from 127.0.0.1 the page plays the same and asks for nothing beyond its own ' +
     'files, and a tab a script opened closes on Esc', async () => {
  const host = await serve(path.dirname(pagePath));
  try {
    const url = host.url('tovrin.html');
    const session = await open({url, within: host.origin});
    const {page} = session;
    const model = await readModel(page);
    const result = model.click(1, 2);
    const at = await cellCentre(page, 1, 2);
    await page.mouse.click(at.x, at.y);
    await expectBoard(page, model, 'served');
    assert.equal(await beeps(page), result === 'beep' ? 1 : 0);
    assert.deepEqual(comparePictures(decodePng(await page.screenshot()), await cells(page), 1),
                     []);

    const [popup] = await Promise.all([page.waitForEvent('popup'),
                                       page.evaluate(() => { window.open(window.location.href); })]);
    await popup.locator(CELL_BUTTONS).first().waitFor();
    // The tab may close before the key press has been answered.
    await Promise.all([popup.waitForEvent('close', {timeout: 5000}),
                       popup.keyboard.press('Escape').catch(() => {})]);
    await close(session);
    assert.deepEqual(host.asked.filter(asked => !APP_FILES.includes(asked.slice(1))), [],
                     'the page and its worker ask for nothing else');
  } finally {
    await host.close();
  }
});


// Each cell's own moves in turn, with the board after each.
async function playMoves(page, model, count) {
  const seen = [];
  for (let i = 0; i < count; ++i) {
    const movers = model.movers();
    const [row, column] = movers[i % movers.length];
    const at = await cellCentre(page, row, column);
    await page.mouse.click(at.x, at.y);
    assert.equal(model.click(row, column), 'move');
    seen.push(new Model(model.grid, model.closed));
  }
  return seen;
}

// Records, frame by frame, a hash of what each cell's canvas shows, and each cell's name, until
// stopped.
function recordCanvases() {
  window.__frames = [];
  window.__recording = true;
  const hash = canvas => {
    const words = new Uint32Array(
        canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data.buffer);
    let h = 2166136261;
    for (const w of words) h = Math.imul(h ^ w, 16777619);
    return `${canvas.width}x${canvas.height}:${h >>> 0}`;
  };
  const frame = () => {
    const shown = {};
    for (const b of document.querySelectorAll('button[data-cell]')) {
      shown[b.dataset.cell] = hash(b.querySelector('canvas'));
      shown[`name ${b.dataset.cell}`] = b.getAttribute('aria-label');
    }
    window.__frames.push(shown);
    if (window.__recording) requestAnimationFrame(frame);
  };
  frame();
}

test('help: the Game menu stands right of Author, opens from the mouse and the keys, greys ' +
     'what cannot act, and moves nothing', async () => {
  const session = await open();
  const {page} = session;
  const before = await places(page);
  const author = page.getByRole('menuitem', {name: table.menu});
  const game = page.getByRole('menuitem', {name: en.game.plain});
  const a = await author.boundingBox(), g = await game.boundingBox();
  assert.ok(a.x + a.width <= g.x && a.y === g.y, 'Game right of Author on the bar');
  assert.equal(await game.getAttribute('aria-haspopup'), 'menu');
  assert.equal(await game.getAttribute('aria-expanded'), 'false');
  assert.ok(!(await menuShown(page)));

  // By the mouse; the first item that can act takes the focus.
  await game.click();
  assert.ok(await menuShown(page));
  assert.equal(await game.getAttribute('aria-expanded'), 'true');
  const items = await page.$$eval('[role=menu] [role=menuitem]', es => es.map(e => [
    e.getAttribute('aria-label'), e.textContent, e.getAttribute('aria-keyshortcuts') ?? '']));
  assert.deepEqual(items, [[UNDO, `${UNDO}Ctrl+Z`, 'Control+Z'],
                           [REDO, `${REDO}Ctrl+Y`, 'Control+Y Control+Shift+Z'],
                           [HINT, `${HINT}Ctrl+H`, 'Control+H'], [SOLVE, SOLVE, ''],
                           [TODAY, TODAY, ''], [SHARE, SHARE, ''], [STATISTICS, STATISTICS, '']]);
  assert.equal(await commandsOn(page), '--HST-S', 'nothing to undo or redo after a mix');
  assert.equal(await focusedName(page), HINT);
  const box = await page.getByRole('menu').boundingBox();
  assert.ok(Math.abs(box.x - g.x) < 1 && box.y >= g.y + g.height - 1, 'the menu drops below Game');
  assert.deepEqual(await places(page), before, 'the open menu moves nothing');
  fs.writeFileSync(path.join(out, 'menu.png'), await page.screenshot());
  const tree = flatten(await accessibilityTree(page));
  const menu = tree.find(n => n.role === 'menu');
  assert.deepEqual(menu.children.map(n => `${n.role} ${n.name}${n.disabled ? ' disabled' : ''}`),
                   [`menuitem ${UNDO} disabled`, `menuitem ${REDO} disabled`, `menuitem ${HINT}`,
                    `menuitem ${SOLVE}`, 'separator ',
                    ...en.difficulties.map(d => `menuitemradio ${d.plain}`), 'separator ',
                    `menuitem ${TODAY}`, `menuitem ${SHARE} disabled`, 'separator ',
                    `menuitemcheckbox ${en.sound.plain}`, 'separator ', `menuitem ${STATISTICS}`]);
  await audit(page, 'with the Game menu open');
  // A greyed item does nothing, and the menu stays.
  await page.getByRole('menuitem', {name: UNDO}).click({force: true});
  assert.ok(await menuShown(page));
  await page.mouse.click(5, 5);
  assert.ok(!(await menuShown(page)), 'a press outside closes the menu');

  // By the keys: Alt+G from Mix, the arrows round the items, Esc gives the focus back.
  await page.getByRole('button', {name: en.mix.plain}).focus();
  await page.keyboard.press(ALT_GAME);
  assert.ok(await menuShown(page));
  const walked = [];
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp',
                     'ArrowUp', 'ArrowDown']) {
    await page.keyboard.press(key);
    walked.push(await focusedName(page));
  }
  // Round the ends, past the separators.
  assert.deepEqual(walked, [SOLVE, en.difficulties[0].plain, SOLVE, HINT, REDO, UNDO,
                            STATISTICS, UNDO]);
  const model = await readModel(page);
  await page.keyboard.press('Enter'); // on greyed Undo
  await page.keyboard.press('ArrowLeft'); // no tile moves while the menu is open
  await expectBoard(page, model, 'keys in the menu');
  assert.ok(!(await menuShown(page)), 'Left goes along the bar');
  assert.equal(await focusedName(page), table.menu);
  await page.keyboard.press('Escape');
  assert.equal(await focusedName(page), en.mix.plain);
  await page.keyboard.press(ALT_GAME);
  await page.keyboard.press('Escape');
  assert.ok(!(await menuShown(page)));
  assert.equal(await focusedName(page), en.mix.plain, 'Esc gives the focus back');

  // From the menu bar: F10, Right to Game, then Enter, Space or Down opens it, and Esc goes back
  // to Game, then back to Mix.
  for (const opener of ['Enter', ' ', 'ArrowDown']) {
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focusedName(page), en.game.plain);
    await page.keyboard.press(opener);
    assert.ok(await menuShown(page), `${JSON.stringify(opener)} opens the menu`);
    assert.equal(await focusedName(page), HINT);
    await page.keyboard.press('Escape');
    assert.equal(await focusedName(page), en.game.plain);
    await page.keyboard.press('Escape');
    assert.equal(await focusedName(page), en.mix.plain);
  }
  assert.equal(await beeps(page), 0);
  await expectBoard(page, model, 'after the menus');
  await close(session);
});

test('help: Undo and Redo walk the moves back and forth by key and by menu, and nothing acts ' +
     'under the dialog', async () => {
  const session = await open();
  const {page} = session;
  const start = await readModel(page);
  await page.evaluate(() => {
    window.__keys = [];
    window.addEventListener('keydown', event => window.__keys.push(event), true);
  });
  const boards = [start, ...await playMoves(page, new Model(start.grid), 5)];
  assert.equal(await commandsOn(page), 'U-HST-S');

  // Back to the mix: Ctrl+Z, twice through the menu.
  for (let i = boards.length - 2; i >= 0; --i) {
    if (i % 2 === 0) {
      await page.keyboard.press('Control+z');
    } else {
      await page.getByRole('menuitem', {name: en.game.plain}).click();
      await page.getByRole('menuitem', {name: UNDO}).click();
    }
    await expectBoard(page, boards[i], `undone to move ${i}`);
  }
  assert.equal(await commandsOn(page), '-RHST-S');
  await page.keyboard.press('Control+z');
  await expectBoard(page, start, 'nothing more to undo');
  assert.deepEqual(comparePictures(decodePng(await page.screenshot()), await cells(page), 1), []);
  // Forward again: Ctrl+Y, Ctrl+Shift+Z and the menu's Redo by its access key.
  const redo = ['Control+y', 'Control+Shift+z', `${ALT_GAME} ${KEY_REDO}`];
  for (let i = 1; i < boards.length; ++i) {
    for (const key of redo[i % 3].split(' ')) await page.keyboard.press(key);
    await expectBoard(page, boards[i], `redone to move ${i}`);
  }
  assert.equal(await commandsOn(page), 'U-HST-S');
  await page.keyboard.press('Control+z');
  await page.keyboard.press('Control+z');
  const model = new Model(boards[boards.length - 3].grid);
  await playMoves(page, model, 1);
  assert.equal(await commandsOn(page), 'U-HST-S', 'a new move forgets what Redo would replay');
  await page.keyboard.press('Control+y');
  await expectBoard(page, model, 'no redo after a new move');
  assert.equal(await beeps(page), 0);
  const prevented = await page.evaluate(() => window.__keys.filter(
      e => e.ctrlKey && /^[a-z]$/i.test(e.key)).map(e => e.defaultPrevented));
  assert.ok(prevented.length > 0 && prevented.every(Boolean), 'the browser keeps out of the way');

  // Under the dialog no command acts, by key or menu.
  await page.getByRole('menuitem', {name: table.menu}).click();
  await page.getByRole('dialog').waitFor();
  for (const key of ['Control+z', 'Control+y', 'Control+h', ALT_GAME, KEY_HINT]) {
    await page.keyboard.press(key);
  }
  await page.getByRole('menuitem', {name: en.game.plain}).click({force: true, timeout: 2000})
    .catch(() => {}); // inert: nothing to click
  assert.ok(!(await menuShown(page)), 'no menu under the dialog');
  await page.keyboard.press('Escape');
  await page.getByRole('dialog').waitFor({state: 'detached'});
  await expectBoard(page, model, 'after the dialog');
  assert.equal(await page.locator('[aria-live=polite]').textContent(), '', 'no hint was given');
  await close(session);
});

test('help: Hint blinks the hinted cell, is announced, and describes the cell until the next ' +
     'move', async () => {
  const session = await open();
  const {page} = session;
  const model = await readModel(page);
  const distance = solve(model).length;
  const [er, ec] = model.empty();
  const blankCell = 5 * (er + 1) + ec;
  const before = await cells(page);
  const live = page.locator('[aria-live=polite]');
  assert.equal(await live.textContent(), '');

  await page.evaluate(recordCanvases);
  await page.keyboard.press('Control+h');
  const said = await live.textContent();
  assert.ok(Object.hasOwn(en.hints, said), `announced "${said}"`);
  const [hintedTile, slide, left] = en.hints[said];
  assert.equal(left, distance, 'the moves left are the shortest way home');
  // The tile beside the empty cell that goes that way, and from there one move less.
  const way = {left: [0, 1], right: [0, -1], up: [1, 0], down: [-1, 0]}[slide];
  const [row, column] = [er + way[0], ec + way[1]];
  assert.equal(model.grid[row]?.[column]?.tile, hintedTile,
               `tile ${hintedTile} beside the empty cell`);
  const after = new Model(model.grid);
  assert.equal(after.click(row, column), 'move');
  assert.equal(solve(after).length, distance - 1, 'the hint starts a shortest solution');
  const hinted = 5 * (row + 1) + column;
  const describe = async () => Object.fromEntries((await cells(page)).map(
      c => [5 * (c.row + 1) + c.column, [c.label, c.description]]));
  const expected = Object.fromEntries(before.map(c => [5 * (c.row + 1) + c.column,
                                                         [c.label, c.description]]));
  expected[hinted][1] = said;
  assert.deepEqual(await describe(), expected, 'the hinted cell says it; no name changes');

  // Seen: the hinted cell blinks blank and back three times and ends on its picture.
  await page.waitForTimeout(1500);
  const frames = await page.evaluate(() => {
    window.__recording = false;
    return window.__frames;
  });
  const blank = frames[0][blankCell], tile = frames[0][hinted];
  const shown = [];
  for (const frame of frames) {
    for (const cell of Object.keys(frame)) {
      // Nothing else changes, and no name: the blink's blank is no news to a screen reader.
      if (cell !== `${hinted}`) assert.equal(frame[cell], frames[0][cell], `${cell} stays`);
    }
    const now = frame[hinted] === blank ? 'blank' : frame[hinted] === tile ? 'tile' : 'other';
    if (now !== shown[shown.length - 1]) shown.push(now);
  }
  assert.deepEqual(shown, ['tile', 'blank', 'tile', 'blank', 'tile', 'blank', 'tile']);
  assert.deepEqual(comparePictures(decodePng(await page.screenshot()), await cells(page), 1), []);
  assert.deepEqual(await describe(), expected, 'still said after the blink');

  // Again through the menu by its access key; then the next move ends the hint and its texts.
  await page.keyboard.press(ALT_GAME);
  await page.keyboard.press(KEY_HINT);
  assert.equal(await live.textContent(), said);
  const at = await cellCentre(page, row, column);
  await page.mouse.click(at.x, at.y);
  assert.equal(model.click(row, column), 'move');
  await expectBoard(page, model, 'the hinted move');
  assert.equal(await live.textContent(), '');
  assert.deepEqual((await describe())[hinted][1], en.places[3 * row + column]);
  assert.equal(await beeps(page), 0);
  await close(session);
});

test('help: Solve plays a shortest solution to the completion mark, whose count the caption ' +
     'shows until an undo or a mix, and a click, a key, Mix, Undo or the dialog stops it',
     async () => {
  const session = await open();
  const {page} = session;
  const before = await places(page);
  await page.getByRole('button', {name: en.mix.plain}).click();
  const mixed = await readModel(page);
  const distance = solve(mixed).length;
  await page.getByRole('menuitem', {name: en.game.plain}).click();
  await page.getByRole('menuitem', {name: SOLVE}).click();
  assert.ok(!(await menuShown(page)));
  assert.match(await commandsOn(page), /^.-H-T-S$/, 'Solve greyed while it plays');
  // Closed: the top-left cell takes no more clicks.
  await page.waitForFunction(() => document.querySelector('button[data-cell="5"]').disabled, null,
                             {timeout: 60 * 330 + 5000});
  // Solve is help: no best yet.
  const {caption, mark: markName} = solvedCount(en, distance);
  const strip = page.getByRole('heading', {level: 1});
  expectText(await page.title(), caption, 'the page\'s title');
  assert.equal(await strip.textContent(), await page.title(), 'the title strip');
  assert.ok(await strip.evaluate(e => e.scrollWidth <= e.clientWidth &&
                                      e.scrollHeight <= e.clientHeight), 'the count shows in full');
  const home = [[1, 2, 3], [4, 5, 6], [7, 8, null]].map((r, i) => r.map(
      (t, j) => t && {tile: t, axis: (i + j) % 2 ? VERTICAL : HORIZONTAL}));
  const solved = new Model(home, true);
  await expectBoard(page, solved, 'solved by Solve');
  const mark = await page.$eval('button[data-cell="17"]', b => b.getAttribute('aria-label'));
  expectText(mark, markName, 'the completion mark');
  assert.equal(await commandsOn(page), 'U---T-S');
  assert.deepEqual(await places(page), before, 'the count moves nothing');
  fs.writeFileSync(path.join(out, 'solved.png'), await page.screenshot());
  assert.equal(await beeps(page), 0);

  // Undo opens the board again and the count goes; Redo brings both back; Mix ends them.
  await page.keyboard.press('Control+z');
  const opened = await readModel(page);
  assert.ok(!opened.closed && !opened.solved());
  await expectBoard(page, opened, 'the solving move undone');
  assert.deepEqual([await page.title(), await strip.textContent()],
                   [en.moves[distance - 1], en.moves[distance - 1]], 'the moves made, counted');
  assert.equal(await commandsOn(page), 'URHST-S');
  await page.keyboard.press('Control+y');
  await expectBoard(page, solved, 'redone');
  expectText(await page.title(), caption, 'redone');
  await page.keyboard.press(ALT_MIX);
  assert.deepEqual([await page.title(), await strip.textContent()], [table.caption, table.caption]);

  // Each way to stop it: after the first step, the board stays as the stop left it.
  const shown = () => page.$$eval('button[data-cell]', bs => bs.map(b => b.ariaLabel).join());
  const stops = {
    click: async () => {
      const at = await cellCentre(page, 0, 0);
      await page.mouse.click(at.x, at.y);
    },
    'title strip': () => strip.click(),
    Tab: () => page.keyboard.press('Tab'),
    'Ctrl+Z': () => page.keyboard.press('Control+z'),
    Mix: () => page.getByRole('button', {name: en.mix.plain}).click(),
    // A screen reader's press: no mouse, no key.
    dialog: () => page.getByRole('menuitem', {name: table.menu}).dispatchEvent('click'),
  };
  for (const [how, stop] of Object.entries(stops)) {
    await page.keyboard.press(ALT_MIX);
    const start = await shown();
    await page.keyboard.press(ALT_GAME);
    await page.keyboard.press(KEY_SOLVE);
    await page.waitForFunction(was => [...document.querySelectorAll('button[data-cell]')]
                                          .map(b => b.ariaLabel).join() !== was, start);
    await stop();
    const stopped = await shown();
    await page.waitForTimeout(3 * 330);
    assert.equal(await shown(), stopped, `${how} stops Solve`);
    if (how === 'dialog') {
      await page.keyboard.press('Escape');
      await page.getByRole('dialog').waitFor({state: 'detached'});
    }
    assert.match(await commandsOn(page), /^...S/, `${how}: Solve can start again`);
  }
  await close(session);
});
