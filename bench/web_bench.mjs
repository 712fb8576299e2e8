// Measures Tovrin's page in headless Chromium: its weight, the time from navigation to the first
// paint beside a floor page of the same size on screen (nine canvases filled by a few lines of
// JavaScript), loaded in turn round by round, and the time from a click and from an arrow key
// to the frame after the moved tile's cells changed; and the same on a phone (412 x 915 at 2.625,
// touch), with the processor slowed four times as on a cheap phone, for first paint, and a tap
// slowed and not; and Statistics chosen to its dialog painted. Prints figures only.
// Usage: node web_bench.mjs PAGE NODE_MODULES CHROMIUM [ROUNDS [TRIES]]
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import zlib from 'node:zlib';

import {Model} from '../tests/web/model.mjs';

const [pagePath, modules, chromiumPath, rounds = '10', tries = '60'] = process.argv.slice(2);
const {chromium} =
    createRequire(path.join(path.resolve(path.dirname(modules)), 'bench.js'))('playwright-core');

const gzipped = bytes => zlib.gzipSync(bytes, {level: 9}).length;
const bytes = fs.readFileSync(pagePath);
// What a host sends for the app beside the page, each file compressed on its own as a host would;
// the icons, PNGs that compression does not shrink, apart.
const app = ['manifest.webmanifest', 'sw.js'].map(name => path.join(path.dirname(pagePath), name))
    .reduce((sum, file) => sum + gzipped(fs.readFileSync(file)), 0);
console.log(`Page: ${bytes.length} bytes, ${gzipped(bytes)} bytes gzip-compressed; with its ` +
            `manifest and worker, icons apart, ${gzipped(bytes) + app} bytes compressed ` +
            '(goal: at most 150 KB compressed)');

// The floor: the same 324 x 322 window with nine 64-pixel canvases where the board stands.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tovrin-web-bench-'));
const floorPath = path.join(work, 'floor.html');
fs.writeFileSync(floorPath, `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Floor</title></head><body style="margin:0;display:grid;place-items:center;min-height:100vh">
<div style="position:relative;width:324px;height:322px"></div><script>
const box = document.querySelector('div');
for (let i = 0; i < 9; ++i) {
  const c = document.createElement('canvas');
  c.width = c.height = 64;
  c.style = \`position:absolute;left:\${67 + 64 * (i % 3)}px;top:\${60 + 64 * Math.floor(i / 3)}px\`;
  const g = c.getContext('2d');
  g.fillStyle = \`rgb(\${i * 28}, 0, 255)\`;
  g.fillRect(0, 0, 64, 64);
  box.appendChild(c);
}
</script></body></html>`);

const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const row = (name, values, unit = ' ms') =>
  console.log(`  ${name.padEnd(40)} median ${median(values).toFixed(2)}${unit}, ` +
              `min ${Math.min(...values).toFixed(2)}${unit}, max ${Math.max(...values).toFixed(2)}${unit}`);

const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const DESKTOP = {viewport: {width: 480, height: 400}};
  const PHONE = {viewport: {width: 412, height: 915}, deviceScaleFactor: 2.625, isMobile: true,
                 hasTouch: true};
  const SLOWDOWN = 4;
  // A page in a context of its own, the processor slowed `rate` times from before it loads.
  const load = async (file, profile, rate) => {
    const context = await browser.newContext(profile);
    const page = await context.newPage();
    if (rate > 1) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    }
    await page.goto(pathToFileURL(file).href);
    return {context, page};
  };
  const firstPaint = async (file, profile, rate) => {
    const {context, page} = await load(file, profile, rate);
    const time = await page.evaluate(() => new Promise(resolve => {
      const look = () => {
        const [paint] = performance.getEntriesByName('first-paint');
        if (paint) resolve(paint.startTime);
        else setTimeout(look, 5);
      };
      look();
    }));
    await context.close();
    return time;
  };
  const paints = async (name, profile, rate) => {
    const game = [], floor = [], ratios = [];
    await firstPaint(floorPath, profile, rate); // a first navigation warms the browser for both
    for (let i = 0; i < Number(rounds); ++i) {
      // Interleaved, the order turning each round, so that drift hits both alike.
      const [a, b] = i % 2 ? [floorPath, pagePath] : [pagePath, floorPath];
      const first = await firstPaint(a, profile, rate), second = await firstPaint(b, profile, rate);
      const [g, f] = a === pagePath ? [first, second] : [second, first];
      game.push(g);
      floor.push(f);
      ratios.push(g / f);
    }
    console.log(`Navigation to first paint, ${name}, ${rounds} rounds, interleaved:`);
    row('page', game);
    row('floor page', floor);
    row('page / floor, per round', ratios, '');
  };
  await paints('desktop', DESKTOP, 1);
  await paints(`phone, processor slowed ${SLOWDOWN} times`, PHONE, SLOWDOWN);
  console.log('  (goal: the page within 1.5 x the floor)');

  // Input to the frame after the cells changed: the input event's own time stamp to the task
  // that runs once that frame has been produced. A tap counts from the finger's lifting, when
  // it becomes a tap.
  const inputs = async (profile, rate, ways) => {
    const {context, page} = await load(pagePath, profile, rate);
    const arm = type => page.evaluate(type => {
      window.__repaint = new Promise(resolve => {
        let start = 0;
        document.addEventListener(type, event => { start = event.timeStamp; },
                                  {capture: true, once: true});
        const observer = new MutationObserver(() => {
          observer.disconnect();
          requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => resolve(performance.now() - start);
            channel.port2.postMessage(0);
          });
        });
        observer.observe(document.body, {attributes: true, subtree: true,
                                         attributeFilter: ['aria-label']});
      });
    }, type);
    const readModel = async () => {
      const cells = await page.$$eval('button[aria-description^="Row "]', buttons => buttons.map(b => {
        const [, r, c] = /^Row (\d), column (\d)$/.exec(b.getAttribute('aria-description'));
        const box = b.getBoundingClientRect();
        return {r: r - 1, c: c - 1, label: b.getAttribute('aria-label'),
                x: box.x + box.width / 2, y: box.y + box.height / 2};
      }));
      const grid = [[null, null, null], [null, null, null], [null, null, null]];
      for (const cell of cells) {
        const m = /^Tile (\d), slides (.*)$/.exec(cell.label);
        if (m) grid[cell.r][cell.c] = {tile: Number(m[1]), axis: m[2]};
      }
      return {model: new Model(grid), cells};
    };
    // A board that is not solved, mixed again where it is.
    const unsolved = async () => {
      let board = await readModel();
      if (board.model.solved()) {
        await page.keyboard.press('Alt+m');
        board = await readModel();
      }
      return board;
    };
    const times = Object.fromEntries(ways.map(way => [way, []]));
    for (let i = 0; i < Number(tries); ++i) {
      for (const way of ways) {
        const {model, cells} = await unsolved();
        if (way === 'key') {
          const key = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown']
                          .find(k => new Model(model.grid).key(k) === 'move');
          await arm('keydown');
          await page.keyboard.press(key);
        } else {
          // A tile that moves: one of the cells beside the empty one.
          const target = cells.find(cell => new Model(model.grid).click(cell.r, cell.c) === 'move');
          await arm(way === 'tap' ? 'pointerup' : 'click');
          if (way === 'tap') await page.touchscreen.tap(target.x, target.y);
          else await page.mouse.click(target.x, target.y);
        }
        times[way].push(await page.evaluate(() => window.__repaint));
      }
    }
    await context.close();
    return times;
  };
  const desktop = await inputs(DESKTOP, 1, ['click', 'key']);
  const phone = await inputs(PHONE, 1, ['tap']);
  const slowed = await inputs(PHONE, SLOWDOWN, ['tap']);
  console.log(`Input to the repainted cell, ${tries} tries each:`);
  row('click on a tile that moves', desktop.click);
  row('arrow key that moves a tile', desktop.key);
  row('tap on a phone', phone.tap);
  row(`tap on a phone slowed ${SLOWDOWN} times`, slowed.tap);
  console.log('  (goals: within one frame, 16 ms; a tap slowed within 50 ms)');

  // Statistics chosen from the Game menu to the frame after its dialog, filled from the stored
  // records, is painted: the click's own time stamp to the task after that frame.
  const {context, page} = await load(pagePath, DESKTOP, 1);
  await page.evaluate(() => localStorage.setItem(
      'tovrin.records', 'tovrin-records 1 0 12,3,0,65000 4,1,0,30000 2,0,2,95000 1,0,4,300000 0,0,,'));
  const opened = [];
  for (let i = 0; i < Number(tries); ++i) {
    await page.getByRole('menuitem', {name: 'Game'}).click();
    await page.evaluate(() => {
      window.__shown = new Promise(resolve => {
        let start = 0;
        document.addEventListener('click', event => { start = event.timeStamp; },
                                  {capture: true, once: true});
        const observer = new MutationObserver(() => {
          if (!document.querySelector('dialog[open]')) return;
          observer.disconnect();
          requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => resolve(performance.now() - start);
            channel.port2.postMessage(0);
          });
        });
        observer.observe(document.body, {childList: true, subtree: true, attributes: true,
                                         attributeFilter: ['open']});
      });
    });
    await page.locator('[data-name=MnuStatistics]').click();
    opened.push(await page.evaluate(() => window.__shown));
    await page.keyboard.press('Escape');
    await page.locator('dialog').waitFor({state: 'detached'});
  }
  await context.close();
  console.log(`Statistics, ${tries} tries:`);
  row('Statistics chosen to the dialog painted', opened);
  console.log('  (goal: within one frame, 16 ms)');
} finally {
  await browser.close();
  fs.rmSync(work, {recursive: true, force: true});
}
