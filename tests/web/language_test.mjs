// Tovrin's page in each language it ships, chosen by the browser's languages: every text it shows
// or speaks against the core's catalogue (the table dump), the page's lang, every text inside its
// control on a desktop and on a phone, the access keys, Alt with the language's letters as that
// language's keyboard types them, the count of a solved board, the dialog, the ending note, and
// fonts that have the letters. One page load for each language and viewport.
// Run through CTest, like page_test.mjs, one language to a test.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';

import {solve} from './model.mjs';
import {
  accessibilityTree, browser, cellCentre, close, DESKTOP, expectText, flatten, focusedName, menuShown,
  open, readModel, solvedCount, table, TWIPS, useBrowser,
} from './browser.mjs';

useBrowser(170);

const {en} = table.languages;
// Each shipped language as a browser names it, a language no catalogue has, and a list whose
// first language is unknown.
const CASES = [
  ...Object.entries(table.languages).map(([name, texts]) => ({name, locale: texts.tag, texts})),
  {name: 'unknown', locale: 'sw', texts: en},
  {name: 'second', locale: 'sw', languages: ['sw', 'ru-RU'], texts: table.languages.ru},
];
const PHONE = {viewport: {width: 320, height: 568}, ratio: 2, isMobile: true, hasTouch: true};

// Where a Russian keyboard has its letters; any other language types on a US layout here.
const RUSSIAN = Object.fromEntries([...'йцукенгшщзфывапролдячсмить'].map(
    (letter, i) => [letter, `Key${'QWERTYUIOPASDFGHJKLZXCVBNM'[i]}`]));
const placeOf = (texts, letter) => (texts.tag === 'ru' ? RUSSIAN[letter]
    : /^[a-z]$/.test(letter) ? `Key${letter.toUpperCase()}` : '');
const letterAt = (texts, code) => (texts.tag === 'ru'
    ? Object.keys(RUSSIAN).find(letter => RUSSIAN[letter] === code) : code.slice(3).toLowerCase());

// A key pressed as that keyboard sends it: the letter it types and where it stands.
async function press(page, texts, letter, {alt = false, ctrl = false} = {}) {
  const code = placeOf(texts, letter);
  const key = {key: letter, code, modifiers: (alt ? 1 : 0) | (ctrl ? 2 : 0),
               windowsVirtualKeyCode: code ? code.charCodeAt(3) : 0};
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...key});
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', ...key});
  await cdp.detach();
}

// Every control that shows text, whose text must lie inside its box on one line, and the box
// inside the window, menu or dialog it belongs to; the caption is left out, as it ends in "…"
// where it is too long, and so is the Reset question, which takes the lines it needs.
const CONTROLS = '.menu, .command:not([data-name=CmdNone]), .item, .label, .ok, .ended p, ' +
                 'dialog .caption, dialog th, dialog td';
const misfits = page => page.evaluate(([selector]) => {
  const bad = [];
  // The author's name stands apart from the words before it, where it is on their line.
  const [label, name] = [...document.querySelectorAll('dialog .label')];
  if (label && name) {
    const words = document.createRange();
    words.setStart(label.firstChild, 0);
    words.setEnd(label.firstChild, label.textContent.trimEnd().length);
    const [w, n] = [words.getBoundingClientRect(), name.getBoundingClientRect()];
    if (n.top < w.bottom && n.left - w.right < 2) {
      bad.push(`"${name.textContent}" ${(n.left - w.right).toFixed(1)} px after ` +
               `"${label.textContent}"`);
    }
  }
  const rect = r => `${r.left.toFixed(1)}..${r.right.toFixed(1)} x ${r.top.toFixed(1)}..` +
                    `${r.bottom.toFixed(1)}`;
  const inside = (r, box) => r.left >= box.left - 0.5 && r.right <= box.right + 0.5 &&
                             r.top >= box.top - 0.5 && r.bottom <= box.bottom + 0.5;
  const shown = [...document.querySelectorAll(selector)].filter(e => e.getClientRects().length);
  for (const e of shown) {
    const box = e.getBoundingClientRect();
    const range = document.createRange();
    range.selectNodeContents(e);
    const runs = [...range.getClientRects()].filter(r => r.width > 0);
    const text = runs.reduce((all, r) => ({left: Math.min(all.left, r.left),
                                           right: Math.max(all.right, r.right),
                                           top: Math.min(all.top, r.top),
                                           bottom: Math.max(all.bottom, r.bottom)}),
                             {left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity});
    const owner = e.closest('dialog, .popup, main');
    const frame = owner.getBoundingClientRect();
    // A menu too long for the screen scrolls: its items lie within all it scrolls through.
    const top = frame.top - owner.scrollTop;
    let within = owner.matches('.popup')
        ? {left: frame.left, right: frame.right, top, bottom: top + owner.scrollHeight} : frame;
    // So does a table too wide for a phone, across, within its frame in the dialog.
    const table = e.closest('.frame');
    if (table && table.scrollWidth > table.clientWidth) {
      const t = table.getBoundingClientRect();
      const left = t.left + table.clientLeft - table.scrollLeft;
      within = {left, right: left + table.scrollWidth, top: t.top, bottom: t.bottom};
    }
    const line = Math.min(...runs.map(r => r.height));
    const what = `"${e.textContent}"`;
    if (!inside(text, box) || e.scrollWidth > e.clientWidth) {
      bad.push(`${what}: text ${rect(text)} (${(text.right - text.left).toFixed(1)} wide) in ` +
               `${rect(box)} (${box.width.toFixed(1)} wide)`);
    } else if (text.bottom - text.top > 1.5 * line) {
      bad.push(`${what}: on more than one line`);
    }
    if (!inside(box, within)) {
      bad.push(`${what}: ${rect(box)} beyond its ${owner.localName} ${rect(within)}`);
    }
    for (const other of shown) {
      const o = other.getBoundingClientRect();
      // A menu drops over the window; nothing else lies on another control.
      const apart = other === e || other.closest('dialog, .popup, main') !== owner ||
          e.contains(other) || other.contains(e);
      if (!apart && o.left < box.right - 0.5 && box.left < o.right - 0.5 &&
          o.top < box.bottom - 0.5 && box.top < o.bottom - 0.5) {
        bad.push(`${what} overlaps "${other.textContent}"`);
      }
    }
  }
  const popup = document.querySelector('.popup:not([hidden])');
  if (popup) {
    const p = popup.getBoundingClientRect();
    const w = document.querySelector('main').getBoundingClientRect();
    if (p.left < w.left - 0.5 || p.right > w.right + 0.5) {
      bad.push(`the menu ${rect(p)} beyond the window ${rect(w)}`);
    }
  }
  const root = document.documentElement;
  if (root.scrollWidth > root.clientWidth) {
    bad.push(`the page scrolls across: ${root.scrollWidth} in ${root.clientWidth}`);
  }
  return bad;
}, [CONTROLS]);

// The families fontconfig lists for a pattern: ":lang=ja", ":charset=6df7".
const fontCache = new Map();
function families(pattern) {
  if (!fontCache.has(pattern)) {
    const listed = execFileSync('fc-list', [pattern, 'family'], {encoding: 'utf8'});
    fontCache.set(pattern, new Set(listed.split('\n').flatMap(line => line.split(','))
                                       .map(name => name.trim()).filter(Boolean)));
  }
  return fontCache.get(pattern);
}

// Each letter of the text of every `selector` element must be in a font Chromium drew that text
// with: where no font has a letter, Chromium draws it as a box in whatever font it has.
async function expectRealGlyphs(page, texts, selector) {
  const language = texts.tag.split('-')[0];
  assert.ok(families(`:lang=${language}`).size > 0,
            `no installed font has the letters of "${language}" (fc-list :lang=${language}); ` +
            'for Japanese, install fonts-ipafont-gothic');
  const shown = await page.$$eval(selector, es => es.map(e => [...e.childNodes]
      .filter(n => n.nodeType === Node.TEXT_NODE).map(n => n.textContent).join('')));
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('DOM.enable');
  await cdp.send('CSS.enable');
  const {root} = await cdp.send('DOM.getDocument', {depth: 0});
  const {nodeIds} = await cdp.send('DOM.querySelectorAll', {nodeId: root.nodeId, selector});
  assert.equal(nodeIds.length, shown.length, selector);
  const boxes = [];
  for (const [i, nodeId] of nodeIds.entries()) {
    const {fonts} = await cdp.send('CSS.getPlatformFontsForNode', {nodeId});
    const drawn = fonts.filter(f => f.glyphCount > 0).map(f => f.familyName);
    for (const letter of new Set(shown[i].replace(/\s/g, ''))) {
      const having = families(`:charset=${letter.codePointAt(0).toString(16)}`);
      if (!drawn.some(family => having.has(family))) {
        boxes.push(`"${letter}" of "${shown[i]}" in ${drawn.join(', ')}`);
      }
    }
  }
  await cdp.detach();
  assert.deepEqual(boxes, [], `${selector}: letters drawn in fonts that lack them`);
}

// The captions with their access keys in the page, as they show: the text and the underlined
// letter.
const captions = (page, selector) => page.$$eval(selector, es => es.map(e => ({
  text: e.textContent, underlined: [...e.querySelectorAll('u')].map(u => u.textContent),
  shortcut: e.getAttribute('aria-keyshortcuts'),
})));

function expectKeys(shown, commands, what) {
  assert.deepEqual(shown.map(s => s.text), commands.map(c => c.plain), `${what}: captions`);
  assert.deepEqual(shown.map(s => s.underlined.map(u => u.toLowerCase())),
                   commands.map(c => [c.key]), `${what}: each key underlined in its caption`);
  const keys = commands.map(c => c.key);
  assert.equal(new Set(keys).size, keys.length, `${what}: keys ${keys.join(' ')} unique`);
}

async function openStatistics(page, texts) {
  await press(page, texts, texts.game.key, {alt: true});
  await press(page, texts, texts.statistics.key);
  await page.getByRole('dialog', {name: texts.stats.caption}).waitFor();
}

async function openCase(c, options = {}) {
  let context = null;
  if (c.languages) {
    context = await browser.newContext({locale: c.locale, viewport: DESKTOP, ...options});
    await context.addInitScript(list => {
      Object.defineProperty(Navigator.prototype, 'languages', {get: () => list});
    }, c.languages);
  }
  return open(context ? {context} : {locale: c.locale, ...options});
}

for (const c of CASES) {
  const {texts} = c;
  test(`${c.name}: the page speaks ${texts.tag}, every text fits, and the keys are its own`,
       async () => {
    const session = await openCase(c);
    const {page} = session;
    assert.equal(await page.evaluate(() => document.documentElement.lang), texts.tag);
    assert.equal(await page.title(), table.caption);

    // What a screen reader gets at start. Chromium's tree gives a shortcut's letters beyond
    // ASCII as Latin-1 bytes: the shortcuts are read from the page.
    const all = flatten(await accessibilityTree(page));
    const bar = all.find(n => n.role === 'menubar');
    assert.equal(bar.name, texts.menuBar);
    assert.deepEqual(bar.children.map(n => n.name), [texts.author, texts.game.plain]);
    const button = name => all.filter(n => n.role === 'button' && n.name === name);
    assert.deepEqual([texts.mix, texts.exit].map(command => button(command.plain).length), [1, 1]);
    const [first] = button(texts.gameName);
    assert.ok(first?.focused, 'the hidden start button, focused');
    assert.equal(first.description, texts.gameDescription);
    const board = all.filter(n => texts.places.includes(n.description));
    assert.deepEqual(board.map(n => n.description), texts.places);
    const model = await readModel(page, texts);
    const window = await captions(page, '.menubar [aria-haspopup], .command[aria-keyshortcuts]');
    expectKeys(window, [texts.game, texts.mix, texts.exit], 'the window');
    assert.deepEqual(window.map(command => command.shortcut),
                     [texts.game, texts.mix, texts.exit].map(c => `Alt+${c.key.toUpperCase()}`));
    assert.deepEqual(await misfits(page), [], 'the window');
    // Longer words and other scripts move and resize nothing.
    const twips = r => [r.left, r.top, r.width, r.height].map(t => t / TWIPS);
    const laidOut = await page.evaluate(() => {
      const box = e => e.getBoundingClientRect();
      const client = box(document.querySelector('.client'));
      const at = name => {
        const r = box(document.querySelector(`[data-name=${name}]`));
        return [r.x - client.x, r.y - client.y, r.width, r.height];
      };
      return {outer: box(document.querySelector('main')).height,
              client: [client.width, client.height], mix: at('CmdMix'), exit: at('CmdExit')};
    });
    assert.deepEqual(laidOut, {outer: table.outerHeight / TWIPS,
                               client: table.client.map(t => t / TWIPS),
                               mix: twips(table.CmdMix), exit: twips(table.CmdExit)},
                     'the window at the twip table\'s sizes');
    await expectRealGlyphs(page, texts, '.menu, .command:not([data-name=CmdNone])');

    // Alt with Mix's letter mixes; Ctrl with the key where Z stands takes a move back.
    await press(page, texts, texts.mix.key, {alt: true});
    const mixed = await readModel(page, texts);
    assert.notEqual(mixed.layout(), model.layout(), `Alt+${texts.mix.key} mixes`);
    const [row, column] = mixed.movers()[0];
    const at = await cellCentre(page, row, column);
    await page.mouse.click(at.x, at.y);
    assert.notEqual((await readModel(page, texts)).layout(), mixed.layout(), 'a move');
    await press(page, texts, letterAt(texts, 'KeyZ'), {ctrl: true});
    assert.equal((await readModel(page, texts)).layout(), mixed.layout(), 'Ctrl+Z undoes it');

    // The Game menu by Alt and its letter, an item by its own letter.
    await press(page, texts, texts.game.key, {alt: true});
    assert.ok(await menuShown(page), `Alt+${texts.game.key} opens the Game menu`);
    const menu = flatten(await accessibilityTree(page)).find(n => n.role === 'menu');
    const items = texts.items;
    assert.deepEqual(menu.children.filter(n => n.role !== 'separator').map(n => n.name),
                     items.map(item => item.plain));
    expectKeys(await captions(page, '[role=menu] > * > span:first-child'), items, 'the Game menu');
    assert.deepEqual(await misfits(page), [], 'the Game menu');
    await expectRealGlyphs(page, texts, '.item > span:first-child');
    await press(page, texts, texts.items[2].key);
    assert.ok(!(await menuShown(page)));
    const hint = await page.locator('[aria-live=polite]').textContent();
    assert.ok(Object.hasOwn(texts.hints, hint), `the hint "${hint}"`);

    // Solved by clicks: the count in the caption and on the completion mark.
    const path = solve(mixed);
    for (const [r, col] of path) {
      const cell = await cellCentre(page, r, col);
      await page.mouse.click(cell.x, cell.y);
    }
    // Hint was used: no best yet.
    const solved = solvedCount(texts, path.length);
    expectText(await page.title(), solved.caption, 'the page\'s title');
    assert.equal(await page.getByRole('heading', {level: 1}).textContent(), await page.title());
    expectText(await page.$eval('button[data-cell="17"]', b => b.ariaLabel), solved.mark, 'mark');
    assert.ok((await readModel(page, texts)).solved());

    // The dialog.
    await page.getByRole('menuitem', {name: texts.author}).click();
    const dialog = page.getByRole('dialog', {name: texts.authName});
    await dialog.waitFor();
    const labels = await page.$$eval('dialog [data-name]', es => es.map(
        e => [e.dataset.name, e.textContent, e.title]));
    assert.deepEqual(labels, [['CmdOK', table.CmdOKCaption, texts.okTip],
                              ['Label1', texts.label1, texts.label1Tip],
                              ['Label4', table.Label4Caption, table.Label4Tip]]);
    assert.deepEqual(await misfits(page), [], 'the dialog');
    assert.deepEqual(await page.$eval('dialog', d => [d.clientWidth, d.clientHeight]),
                     table.authClient.map(t => t / TWIPS), 'the dialog at its sizes');
    await expectRealGlyphs(page, texts, 'dialog .label');
    await page.keyboard.press('Escape');
    await dialog.waitFor({state: 'detached'});

    // Statistics by the letters, with the game just solved (with a hint) in its table, and
    // Reset's question by Alt and its letter.
    await openStatistics(page, texts);
    assert.deepEqual(await page.$$eval('dialog[open] tr', rows => rows.map(
                         r => [...r.cells].map(c => c.textContent))),
                     [texts.stats.columns,
                      [texts.stats.empty[0][0], '1', ...texts.stats.empty[0].slice(2)],
                      ...texts.stats.empty.slice(1)]);
    assert.deepEqual(await misfits(page), [], 'the Statistics');
    await expectRealGlyphs(page, texts, 'dialog .caption, dialog th, dialog .ok');
    await press(page, texts, texts.stats.reset.key, {alt: true});
    const asked = page.getByRole('alertdialog', {name: texts.stats.caption});
    await asked.waitFor();
    assert.equal(await page.$eval('[role=alertdialog] p', p => p.textContent), texts.stats.question);
    const answers = (await captions(page, '[role=alertdialog] .ok')).map(
        a => ({...a, underlined: a.underlined.map(u => u.toLowerCase())}));
    assert.deepEqual(answers, [
      {text: texts.stats.yes.plain, underlined: [texts.stats.yes.key].filter(Boolean),
       shortcut: texts.stats.yes.key ? `Alt+${texts.stats.yes.key.toUpperCase()}` : null},
      {text: texts.stats.no.plain, underlined: [], shortcut: null}]);
    assert.deepEqual(await misfits(page), [], 'the Reset question');
    await expectRealGlyphs(page, texts, '[role=alertdialog] p, [role=alertdialog] .ok');
    await page.keyboard.press('Escape');
    await asked.waitFor({state: 'detached'});
    await page.keyboard.press('Escape');
    await page.getByRole('dialog').waitFor({state: 'detached'});

    // A difficulty and Sound by their own letters: Easy mixes and is checked, Sound goes off.
    const before = (await readModel(page, texts)).layout();
    for (const item of [texts.difficulties[1], texts.sound]) {
      await press(page, texts, texts.game.key, {alt: true});
      await press(page, texts, item.key);
      assert.ok(!(await menuShown(page)), `${item.plain} by its letter closes the menu`);
    }
    assert.notEqual((await readModel(page, texts)).layout(), before, 'Easy mixes');
    assert.deepEqual(await page.$$eval('[aria-checked=true]', es => es.map(e => e.ariaLabel)),
                     [texts.difficulties[1].plain], 'Easy checked, Sound not');

    // Alt with Exit's letter ends the game, with a note in the language.
    await press(page, texts, texts.exit.key, {alt: true});
    const note = page.locator('.ended p');
    await note.waitFor();
    assert.equal(await note.textContent(), texts.endedNote);
    assert.equal(await focusedName(page), texts.newGame);
    assert.deepEqual(await misfits(page), [], 'the note');
    await expectRealGlyphs(page, texts, '.ended p, .ended button');
    await close(session);

    // A phone's narrowest screen: the window, its Game menu and the dialog.
    if (c.languages || c.locale !== texts.tag) return;
    const phone = await openCase(c, PHONE);
    const small = phone.page;
    assert.deepEqual(await misfits(small), [], 'the window on a phone');
    await press(small, texts, texts.game.key, {alt: true});
    assert.ok(await menuShown(small));
    assert.deepEqual(await misfits(small), [], 'the Game menu on a phone');
    await small.keyboard.press('Escape');
    await small.getByRole('menuitem', {name: texts.author}).click();
    await small.getByRole('dialog').waitFor();
    assert.deepEqual(await misfits(small), [], 'the dialog on a phone');
    await small.keyboard.press('Escape');
    await small.getByRole('dialog').waitFor({state: 'detached'});
    await openStatistics(small, texts);
    assert.deepEqual(await misfits(small), [], 'the Statistics on a phone');
    const across = await small.$eval('.frame', f => [f.scrollWidth, f.clientWidth]);
    if (across[0] > across[1]) {
      console.log(`${texts.tag}: the Statistics table is ${across[0]} px across, and scrolls ` +
                  `within the ${across[1]} px it has on a phone 320 px wide`);
    }
    await small.getByRole('button', {name: texts.stats.reset.plain}).click();
    await small.getByRole('alertdialog').waitFor();
    assert.deepEqual(await misfits(small), [], 'the Reset question on a phone');
    await close(phone);
  });
}
