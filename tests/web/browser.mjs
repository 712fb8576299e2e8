// What the page tests share: Chromium launched through Playwright, the page opened with the
// instruments that count beeps and catch console errors, requests and breaches of policy, a
// static host on 127.0.0.1, the board read the way a screen reader hears it, and the pictures
// checked pixel by pixel.
// The settings come from CTest: TOVRIN_PAGE, TOVRIN_TABLE, TOVRIN_NODE_MODULES, TOVRIN_CHROMIUM
// and TOVRIN_OUT.
import {after, before} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import {createRequire} from 'node:module';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {HORIZONTAL, Model, VERTICAL} from './model.mjs';
import {pixelAt} from './png.mjs';

export function env(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run this test through CTest`);
  return value;
}

const modules = createRequire(path.join(path.dirname(env('TOVRIN_NODE_MODULES')), 'tests.js'));
const {chromium} = modules('playwright-core');
export const axeSource = fs.readFileSync(modules.resolve('axe-core/axe.min.js'), 'utf8');
export const table = JSON.parse(fs.readFileSync(env('TOVRIN_TABLE'), 'utf8'));
// The page's texts in English, as the core gives them, where a test plays in English.
export const en = table.languages.en;
export const pagePath = env('TOVRIN_PAGE');
export const pageUrl = pathToFileURL(pagePath).href;
export const out = path.join(env('TOVRIN_OUT'), 'page-test');
fs.mkdirSync(out, {recursive: true});

export const TWIPS = 15; // to a CSS pixel
export const CELL_BUTTONS = 'button[data-cell]';

export let browser;

const launchOptions = () => ({
  executablePath: env('TOVRIN_CHROMIUM'),
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// Starts Chromium before the file's tests and closes it after them. Chromium runs in its own
// process group: if a test hangs, the watchdog still ends it after `seconds`.
export function useBrowser(seconds = 150) {
  const watchdog = setTimeout(async () => {
    console.error('the browser test ran out of time');
    await browser?.close().catch(() => {});
    process.exit(1);
  }, seconds * 1000);
  watchdog.unref();
  before(async () => {
    // Playwright adds --headless and a fresh --user-data-dir of its own, which it removes again.
    browser = await chromium.launch(launchOptions());
  });
  after(async () => {
    await browser?.close();
  });
}

// A browser of its own with a profile kept in `folder`: the contexts of the shared one are
// private windows, where Chromium installs no app. It speaks English, as open() does.
export const persistentContext = (folder, options = {}) =>
  chromium.launchPersistentContext(folder, {...launchOptions(), viewport: DESKTOP, locale: 'en-US',
                                           ...options});

// The files of the app a static host serves, beside the page.
export const APP_FILES = ['tovrin.html', 'manifest.webmanifest', 'sw.js', 'icon-192.png',
                          'icon-512.png', 'icon-maskable-192.png', 'icon-maskable-512.png'];

// A static host on 127.0.0.1 for the files in `folder`, "/" for its index.html, that lets browsers
// keep them for ten minutes, as static pages services do. Each file is read when asked for, so a
// test may change them between visits; `asked` collects the paths.
export async function serve(folder) {
  const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                 '.webmanifest': 'application/manifest+json', '.png': 'image/png'};
  const asked = [];
  const server = http.createServer((request, response) => {
    asked.push(request.url);
    const name = request.url.endsWith('/') ? `${request.url}index.html` : request.url;
    const file = path.join(folder, decodeURIComponent(name.split('?')[0]));
    if (!fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Cache-Control': 'max-age=600',
                             'Content-Type': types[path.extname(file)] ?? 'text/plain'});
    response.end(fs.readFileSync(file));
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin, asked,
    url: (name = '') => `${origin}/${name}`,
    close: () => new Promise(resolve => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}


// Counts the beeps a player hears: each tone the page starts that lasts 30 ms or more and whose
// wires, once the code that started it has run, lead to its context's speakers through no gain
// that never rises above a whisper (-40 dB); a gain that is never set passes its input as it is.
// The tones still play.
// Also collects tones that go on for more than a second, buzzes and breaches of the page's policy.
export function instrument() {
  window.__tones = [];
  window.__heard = 0;
  window.__violations = [];
  const wires = new WeakMap();
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (!wires.has(this)) wires.set(this, new Set());
    wires.get(this).add(target);
    return connect.call(this, target, ...rest);
  };
  const disconnect = AudioNode.prototype.disconnect;
  AudioNode.prototype.disconnect = function (...args) {
    const [target] = args;
    if (target instanceof AudioNode || target instanceof AudioParam) {
      wires.get(this)?.delete(target);
    } else {
      wires.delete(this);
    }
    return disconnect.apply(this, args);
  };
  const loudest = new WeakMap();
  const note = (param, ...levels) => loudest.set(
      param, Math.max(loudest.get(param) ?? 0, ...levels.map(Math.abs)));
  for (const name of ['setValueAtTime', 'linearRampToValueAtTime', 'exponentialRampToValueAtTime',
                      'setTargetAtTime']) {
    const set = AudioParam.prototype[name];
    AudioParam.prototype[name] = function (level, ...rest) {
      note(this, level);
      return set.call(this, level, ...rest);
    };
  }
  const curve = AudioParam.prototype.setValueCurveAtTime;
  AudioParam.prototype.setValueCurveAtTime = function (levels, ...rest) {
    note(this, ...levels);
    return curve.call(this, levels, ...rest);
  };
  const value = Object.getOwnPropertyDescriptor(AudioParam.prototype, 'value');
  Object.defineProperty(AudioParam.prototype, 'value', {...value, set(level) {
    note(this, level);
    value.set.call(this, level);
  }});
  const open = node => !(node instanceof GainNode) ||
      (loudest.has(node.gain) ? loudest.get(node.gain) : node.gain.defaultValue) >= 0.01;
  const heard = tone => {
    const seen = new Set([tone]);
    const queue = [tone];
    while (queue.length > 0) {
      for (const next of wires.get(queue.shift()) ?? []) {
        if (next === tone.context.destination) return true;
        if (next instanceof AudioNode && !seen.has(next) && open(next)) {
          seen.add(next);
          queue.push(next);
        }
      }
    }
    return false;
  };
  const stops = new WeakMap();
  const stop = AudioScheduledSourceNode.prototype.stop;
  AudioScheduledSourceNode.prototype.stop = function (...args) {
    stops.set(this, args[0] ?? 0);
    return stop.apply(this, args);
  };
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    if (this instanceof OscillatorNode) {
      window.__tones.push(this);
      const from = Math.max(args[0] ?? 0, this.context.currentTime);
      queueMicrotask(() => {
        const until = stops.has(this) ? Math.max(stops.get(this), from) : Infinity;
        window.__heard += heard(this) && until - from >= 0.03 ? 1 : 0;
        if (until - from > 1) window.__violations.push(`a tone of ${until - from} s`);
      });
    }
    return start.apply(this, args);
  };
  // Buzzes asked for, where the browser can vibrate.
  window.__buzzes = [];
  if (typeof Navigator.prototype.vibrate === 'function') {
    const vibrate = Navigator.prototype.vibrate;
    Navigator.prototype.vibrate = function (pattern) {
      window.__buzzes.push(pattern);
      return vibrate.call(this, pattern);
    };
  }
  document.addEventListener('securitypolicyviolation', event => {
    window.__violations.push(`${event.violatedDirective} ${event.blockedURI}`);
  });
}

// Console errors, uncaught exceptions, failed requests and requests for anything but the page,
// or, given the origin `within` of the page's host, for anything beyond that host.
export function watch(page, url, problems = [], within = null) {
  // DevTools' CSS agent, which the glyph checks enable, reads the page's file again in some
  // Chromium versions (Debian 12's 150), and a page from disk may not load itself: that attempt
  // and its failure are the browser's, not the page's.
  const reread = `Unsafe attempt to load URL ${url} from frame with URL ${url}.`;
  const byDevTools = request => url.startsWith('file:') && request.url() === url &&
      request.resourceType() === 'other';
  page.on('console', message => {
    if (message.type() === 'error' && !message.text().startsWith(reread)) {
      problems.push(`console error: ${message.text()}`);
    }
  });
  page.on('pageerror', error => problems.push(`uncaught: ${error.message}`));
  page.on('requestfailed', request => {
    if (!byDevTools(request)) problems.push(`failed: ${request.url()}`);
  });
  page.on('request', request => {
    const wanted = request.url();
    if (wanted !== url && !wanted.startsWith('data:') &&
        !(within && wanted.startsWith(`${within}/`))) {
      problems.push(`outside request: ${wanted}`);
    }
  });
  page.on('popup', popup => watch(popup, url, problems, within));
  return problems;
}

// A desktop browser at its usual size.
export const DESKTOP = {width: 800, height: 600};

// A new context and page, the instruments in place, loaded until the board stands. `options`
// go to the context as they are (a phone's isMobile and hasTouch, say); a `context` given is
// used instead. `within` is the origin of the page's host, whose files the page may ask for;
// `initScripts` run in every page of the context before the page's own, after the instruments.
// The browser speaks English unless `locale` says otherwise, whatever the machine's locale.
export async function open({ratio = 1, url = pageUrl, viewport = DESKTOP, within = null,
                            context: given = null, locale = 'en-US', initScripts = [],
                            ...options} = {}) {
  const context = given ??
      await browser.newContext({deviceScaleFactor: ratio, viewport, locale, ...options});
  await context.addInitScript(instrument);
  for (const script of initScripts) await context.addInitScript(script);
  const page = await context.newPage();
  const problems = watch(page, url, [], within);
  await page.goto(url);
  await page.locator(CELL_BUTTONS).first().waitFor();
  return {context, page, problems};
}

export async function close({context, page, problems}) {
  const violations = page.isClosed() ? [] : await page.evaluate(() => window.__violations);
  await context.close();
  assert.deepEqual([...problems, ...violations], [],
                   'console errors, failed or outside requests, breaches of policy, endless tones');
}

export const beeps = page => page.evaluate(() => window.__heard);
export const buzzes = page => page.evaluate(() => window.__buzzes);

// The nine cells, what they hold as a screen reader hears it from their name. A hint takes
// over a cell's description, which otherwise says where it stands.
export async function cells(page) {
  return page.$$eval(CELL_BUTTONS, buttons => buttons.map(b => {
    const c = Number(b.dataset.cell);
    const r = b.getBoundingClientRect();
    return {row: Math.floor(c / 5) - 1, column: c % 5, label: b.getAttribute('aria-label'),
            description: b.getAttribute('aria-description'), disabled: b.disabled, x: r.x,
            y: r.y, width: r.width, height: r.height};
  }));
}

// What a cell's name says it holds, in the language of `texts` (one of table.languages): a tile
// and its axis, or the empty cell, with the completion mark or without.
const pictureNames = new WeakMap();
export function parse(label, texts = en) {
  if (!pictureNames.has(texts)) {
    pictureNames.set(texts, new Map(texts.cells.map((name, k) => [name, k])));
  }
  let k = pictureNames.get(texts).get(label);
  // The mark carries the count of the game that solved the board.
  if (k === undefined && label.startsWith(texts.solvedMark[0]) &&
      label.endsWith(texts.solvedMark[1])) {
    k = 17;
  }
  assert.ok(k !== undefined, `a cell named "${label}"`);
  if (k === 0 || k === 17) return {blank: true, mark: k === 17};
  return {tile: (k + 1) >> 1, axis: k % 2 === 1 ? HORIZONTAL : VERTICAL};
}

// The count of a board solved in `moves` moves, the fewest as many, after a mix of `difficulty`
// (its stored name), with its best-yet sentence where `best`: {text, caption, mark}, the count
// alone, on the title strip and in the completion mark's name. Each is the text itself where
// `duration` gives the time ("1:05"), else a pattern that takes any time.
export function solvedCount(texts, moves, {difficulty = 'any', best = false, duration = null} = {}) {
  const [plain, withBest] = texts.solved[difficulty][moves];
  const [before, after] = (best ? withBest : plain).split(texts.zeroDuration);
  const escape = text => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const make = (head, tail) => (duration === null
    ? new RegExp(`^${escape(head + before)}\\d+(:\\d\\d){1,2}${escape(after + tail)}$`)
    : `${head}${before}${duration}${after}${tail}`);
  return {text: make('', ''), caption: make(...texts.solvedCaption),
          mark: make(...texts.solvedMark)};
}

// `actual` is the text expected, or matches its pattern.
export function expectText(actual, expected, what) {
  if (expected instanceof RegExp) assert.match(actual, expected, what);
  else assert.equal(actual, expected, what);
}

// A cell's name for what the model says it holds.
export const cellName = (held, texts = en) =>
  texts.cells[held ? 2 * held.tile - (held.axis === HORIZONTAL ? 1 : 0) : 0];

// The board picture a cell's name says it shows.
export function pictureOf(label, texts = en) {
  const held = parse(label, texts);
  if (held.blank) return held.mark ? 17 : 0;
  return held.axis === HORIZONTAL ? 2 * held.tile - 1 : 2 * held.tile;
}

export async function readModel(page, texts = en) {
  const now = await cells(page);
  assert.equal(now.length, 9);
  const grid = [[null, null, null], [null, null, null], [null, null, null]];
  let closed = false;
  for (const cell of now) {
    const held = parse(cell.label, texts);
    if (!held.blank) grid[cell.row][cell.column] = {tile: held.tile, axis: held.axis};
    closed ||= held.mark;
  }
  return new Model(grid, closed);
}

// The page shows what the model says: every cell's tile and arrows, the mark, the closed rows.
export async function expectBoard(page, model, what, texts = en) {
  for (const cell of await cells(page)) {
    const expected = model.grid[cell.row][cell.column];
    const held = parse(cell.label, texts);
    const where = `${what}: cell (${cell.row}, ${cell.column}) of ${model.layout()}`;
    if (expected) {
      assert.deepEqual(held, {tile: expected.tile, axis: expected.axis}, where);
    } else {
      assert.deepEqual(held, {blank: true, mark: model.closed && cell.row === 2 && cell.column === 2},
                       where);
    }
    assert.equal(cell.disabled, model.closed && cell.row < 2, `${where}: disabled`);
  }
}

export async function cellCentre(page, row, column) {
  const cell = (await cells(page)).find(c => c.row === row && c.column === column);
  return {x: cell.x + cell.width / 2, y: cell.y + cell.height / 2};
}

// Mulberry32: small, seedable, good enough to pick clicks.
export function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function testSeed() {
  const given = process.env.TOVRIN_SEED;
  if (given === undefined) return Math.floor(Math.random() * 2 ** 32);
  assert.match(given, /^\d{1,10}$/, 'TOVRIN_SEED must be an unsigned decimal below 2^32');
  assert.ok(Number(given) < 2 ** 32, 'TOVRIN_SEED must be an unsigned decimal below 2^32');
  return Number(given);
}

// Each cell's device pixels against its picture: whole square blocks, centred, with any margin
// in the picture's top-left colour.
export function comparePictures(shot, now, ratio, texts = en) {
  const wrong = [];
  for (const cell of now) {
    const picture = table.pictures[pictureOf(cell.label, texts)];
    // The device pixels nearest to the cell's edges.
    const left = Math.round(cell.x * ratio), top = Math.round(cell.y * ratio);
    const width = Math.round((cell.x + cell.width) * ratio) - left;
    const height = Math.round((cell.y + cell.height) * ratio) - top;
    const block = Math.floor(Math.min(width / picture.width, height / picture.height));
    const marginX = (width - picture.width * block) >> 1;
    const marginY = (height - picture.height * block) >> 1;
    let bad = 0, first = '';
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const px = Math.floor((x - marginX) / block), py = Math.floor((y - marginY) / block);
        const inside = x >= marginX && y >= marginY && px < picture.width && py < picture.height;
        const argb = picture.argb[inside ? py * picture.width + px : 0];
        const want = [(argb >>> 16) & 255, (argb >>> 8) & 255, argb & 255, 255];
        const got = pixelAt(shot, left + x, top + y);
        if (want.join() !== got.join()) {
          if (bad++ === 0) first = `(${x}, ${y}) is ${got} instead of ${want}`;
        }
      }
    }
    if (bad > 0) {
      wrong.push(`cell (${cell.row}, ${cell.column}) "${cell.label}" at ratio ${ratio}: ${bad} ` +
                 `of ${width * height} device pixels differ, first ${first}`);
    }
  }
  return wrong;
}

// Chromium's own accessibility tree, as a screen reader gets it: ignored nodes left out, their
// children lifted up, text runs dropped where their parent already carries the name.
export async function accessibilityTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map(n => [n.nodeId, n]));
  const prop = (n, name) => n.properties?.find(p => p.name === name)?.value.value;
  const build = (n, parentNamed) => {
    const kids = (n.childIds ?? []).map(id => byId.get(id)).filter(Boolean);
    const role = n.role?.value;
    const name = n.name?.value ?? '';
    if (n.ignored || role === 'InlineTextBox' || (role === 'StaticText' && parentNamed) ||
        role === 'none' || role === 'generic') {
      return kids.flatMap(k => build(k, parentNamed));
    }
    const named = name !== '' && role !== 'RootWebArea' && role !== 'main' && role !== 'dialog';
    return [{role, name, description: n.description?.value ?? '',
             disabled: prop(n, 'disabled') === true, focused: prop(n, 'focused') === true,
             modal: prop(n, 'modal') === true, level: prop(n, 'level'),
             keyshortcuts: prop(n, 'keyshortcuts') ?? '', checked: prop(n, 'checked'),
             children: kids.flatMap(k => build(k, named))}];
  };
  return build(nodes[0], false);
}

export function renderTree(tree, depth = 0) {
  return tree.flatMap(n => {
    const parts = [`${'  '.repeat(depth)}${n.role}`];
    if (n.name) parts.push(JSON.stringify(n.name));
    if (n.level) parts.push(`level ${n.level}`);
    if (n.description) parts.push(`(${n.description})`);
    if (n.keyshortcuts) parts.push(`[${n.keyshortcuts}]`);
    for (const state of ['disabled', 'focused', 'modal']) if (n[state]) parts.push(state);
    if (n.checked !== undefined) parts.push(`checked ${n.checked}`);
    return [parts.join(' '), ...renderTree(n.children, depth + 1)];
  });
}

export const flatten = tree => tree.flatMap(n => [n, ...flatten(n.children)]);

export async function audit(page, what) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, {resultTypes: ['violations']}));
  const found = result.violations.map(v => `${v.id}: ${v.nodes.map(n => n.target).join(', ')}`);
  assert.deepEqual(found, [], `axe-core violations ${what}`);
}

export const focusedName = page => page.evaluate(() => {
  const e = document.activeElement;
  return e?.getAttribute('aria-label') ?? e?.textContent ?? '';
});
// The Game menu's commands as they can act now, in the desktop test's shorthand: "U-HSS" has
// everything but Redo (the last S is Statistics).
export const commandsOn = page => page.$$eval('[role=menu] [role=menuitem]', items => items.map(
    i => (i.getAttribute('aria-disabled') === 'true' ? '-' : i.getAttribute('aria-label')[0]))
    .join(''));
export const menuShown = page => page.getByRole('menu').isVisible();
// Where everything of the window stands, to see that nothing moves.
export const places = page => page.$$eval(
    'main, main > *:not([role=menu]), main button:not([role^=menuitem])',
    es => es.map(e => JSON.stringify(e.getBoundingClientRect())));
