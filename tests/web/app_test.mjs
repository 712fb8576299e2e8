// Tovrin's page as an app a phone installs, served from 127.0.0.1 out of the build folder and out
// of the folder the package command ships: Chromium finds it installable, the manifest and its
// icons say what a phone needs, the worker keeps the page for play offline and gives way to the
// next build at the next visit, and from disk the page asks for none of it.
// Run through CTest, which sets what browser.mjs reads and TOVRIN_SITE, the shipped folder.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import {decodePng, pixelAt} from './png.mjs';
import {
  APP_FILES, browser, CELL_BUTTONS, cellCentre, close, DESKTOP, en, env, expectBoard, open, out,
  pagePath, pageUrl, persistentContext, readModel, serve, useBrowser,
} from './browser.mjs';

useBrowser();

const buildFolder = path.dirname(pagePath);
const site = env('TOVRIN_SITE');
// Where each folder's page is: the shipped folder's is its index, "/".
const FOLDERS = [{what: 'the build folder', folder: buildFolder, page: 'tovrin.html'},
                 {what: 'the shipped folder', folder: site, page: ''}];

const buildOf = page => page.locator('meta[name="tovrin-build"]').getAttribute('content');

// Once the worker has taken the page over, what it keeps is in place.
async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return page.evaluate(() => caches.keys());
}

test('install: Chromium finds the page installable from the build folder and from the shipped ' +
     'folder, which holds the app and the page again as its index', async () => {
  assert.deepEqual(fs.readdirSync(site).sort(), [...APP_FILES, 'index.html'].sort());
  assert.ok(fs.readFileSync(path.join(site, 'index.html')).equals(fs.readFileSync(pagePath)));
  for (const {what, folder, page: name} of FOLDERS) {
    const profile = path.join(out, 'app-profile');
    fs.rmSync(profile, {recursive: true, force: true});
    const host = await serve(folder);
    // A browser of its own, which must go even when the test fails.
    const context = await persistentContext(profile);
    try {
      const session = await open({url: host.url(name), within: host.origin, context});
      await controlled(session.page);
      const cdp = await context.newCDPSession(session.page);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.equal(manifest.url, host.url('manifest.webmanifest'), what);
      assert.deepEqual(manifest.errors, [], `${what}: the manifest as Chromium reads it`);
      const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], what);
      await close(session);
    } finally {
      await context.close();
      await host.close();
    }
  }
});

test('manifest: names, colours and relative addresses a phone needs, and icons of the sizes ' +
     'they claim, the maskable ones opaque with the picture inside the safe circle', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(buildFolder, 'manifest.webmanifest')));
  assert.equal(manifest.name, 'Tovrin');
  assert.equal(manifest.short_name, 'Tovrin');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.theme_color, '#1c3f94');
  assert.equal(manifest.background_color, '#d8d8d8');
  // Relative, so the folder can sit anywhere on a host; the start is a page of the folder.
  const at = 'https://host.example/some/folder/manifest.webmanifest';
  const scope = new URL(manifest.scope, at).href;
  assert.equal(scope, 'https://host.example/some/folder/');
  const start = new URL(manifest.start_url, at).href;
  assert.ok(start.startsWith(scope), `start ${start} within the scope ${scope}`);
  assert.ok(APP_FILES.includes(start.slice(scope.length)), `start ${start} is the page`);

  const sizes = new Set(), purposes = new Set();
  for (const icon of manifest.icons) {
    assert.ok(APP_FILES.includes(icon.src), `${icon.src} is one of the app's files`);
    assert.equal(icon.type, 'image/png');
    const image = decodePng(fs.readFileSync(path.join(buildFolder, icon.src)));
    assert.equal(`${image.width}x${image.height}`, icon.sizes, icon.src);
    sizes.add(icon.sizes);
    purposes.add(icon.purpose);
    if (icon.purpose !== 'maskable') continue;
    // A phone may crop to the circle of 40 % radius: everything beyond it is background, which
    // must be opaque, and the picture is inside.
    const background = pixelAt(image, 0, 0);
    assert.equal(background[3], 255, `${icon.src}: an opaque background`);
    const centre = image.width / 2, radius = 0.4 * image.width;
    let outside = 0, inside = 0;
    for (let y = 0; y < image.height; ++y) {
      for (let x = 0; x < image.width; ++x) {
        const differs = pixelAt(image, x, y).join() !== background.join();
        if (Math.hypot(x + 0.5 - centre, y + 0.5 - centre) > radius) outside += differs ? 1 : 0;
        else inside += differs ? 1 : 0;
      }
    }
    assert.equal(outside, 0, `${icon.src}: pixels beyond the safe circle that are not background`);
    assert.ok(inside > radius * radius, `${icon.src}: the picture is there`);
  }
  assert.deepEqual([...sizes].sort(), ['192x192', '512x512']);
  assert.deepEqual([...purposes].sort(), ['any', 'maskable']);
});

test('offline: once the worker holds the page, it opens and plays with the host out of reach, ' +
     'from either folder', async () => {
  for (const {what, folder, page: name} of FOLDERS) {
    const host = await serve(folder);
    try {
      const session = await open({url: host.url(name), within: host.origin});
      const {context, page} = session;
      assert.deepEqual(await controlled(page), [`tovrin-${await buildOf(page)}`],
                       `${what}: one cache, named by the page's build`);
      await context.setOffline(true);
      const seen = host.asked.length;
      await page.reload();
      await page.locator(CELL_BUTTONS).first().waitFor({timeout: 5000});
      assert.deepEqual(host.asked.slice(seen), [], `${what}: nothing reached the host`);

      let model = await readModel(page);
      while (model.movers().length === 0) {
        await page.getByRole('button', {name: en.mix.plain}).click();
        model = await readModel(page);
      }
      const [row, column] = model.movers()[0];
      const centre = await cellCentre(page, row, column);
      await page.mouse.click(centre.x, centre.y);
      assert.equal(model.click(row, column), 'move');
      await expectBoard(page, model, `${what}, offline`);
      await close(session);
    } finally {
      await host.close();
    }
  }
});

test('update: a new build on the host is what the next visit shows, the old build\'s cache goes ' +
     'and another app\'s stays, and offline the new build is the one kept', async () => {
  const folder = fs.mkdtempSync(path.join(out, 'app-update-'));
  for (const name of APP_FILES) {
    fs.copyFileSync(path.join(buildFolder, name), path.join(folder, name));
  }
  const host = await serve(folder);
  try {
    const session = await open({url: host.url('tovrin.html'), within: host.origin});
    const {context, page} = session;
    const old = await buildOf(page);
    assert.deepEqual(await controlled(page), [`tovrin-${old}`]);
    await page.evaluate(() => caches.open('another-app'));

    // A new build: the page and the worker name it, and here the manifest changes too.
    const next = old === 'feedfacecafebeef' ? 'deadbeefdeadbeef' : 'feedfacecafebeef';
    for (const name of ['tovrin.html', 'sw.js']) {
      const file = path.join(folder, name);
      const text = fs.readFileSync(file, 'utf8');
      assert.ok(text.includes(old), `${name} names the build`);
      fs.writeFileSync(file, text.replaceAll(old, next));
    }
    const manifest = path.join(folder, 'manifest.webmanifest');
    fs.writeFileSync(manifest, fs.readFileSync(manifest, 'utf8').replace('"Tovrin"', '"Tovrin 2"'));
    // A visit, not a reload, which would look past the HTTP cache on its own.
    await page.goto(host.url('tovrin.html'));
    assert.equal(await buildOf(page), next, 'the next visit shows the new build');
    // The new worker takes over in the background.
    const wanted = ['another-app', `tovrin-${next}`];
    let kept;
    for (const end = Date.now() + 10000; Date.now() < end; await page.waitForTimeout(100)) {
      kept = (await page.evaluate(() => caches.keys())).sort();
      if (kept.join() === wanted.join()) break;
    }
    assert.deepEqual(kept, wanted);
    assert.equal(await page.evaluate(async () =>
                   (await caches.match('manifest.webmanifest')).text()),
                 fs.readFileSync(manifest, 'utf8'), 'the new build\'s manifest is kept');

    await context.setOffline(true);
    await page.reload();
    await page.locator(CELL_BUTTONS).first().waitFor({timeout: 5000});
    assert.equal(await buildOf(page), next, 'offline, the new build is kept');
    await close(session);
  } finally {
    await host.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

test('disk: opened from disk the page registers no worker, links no manifest and logs no ' +
     'error', async () => {
  // A worker registered by mistake would fail without a word, so the calls are counted.
  const context = await browser.newContext({viewport: DESKTOP, locale: 'en-US'});
  await context.addInitScript(() => {
    window.__registered = 0;
    const register = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = function (...args) {
      ++window.__registered;
      return register.apply(this, args);
    };
  });
  const session = await open({url: pageUrl, context});
  const {page} = session;
  await page.waitForLoadState('load');
  assert.equal(await page.evaluate(() => window.__registered), 0);
  assert.equal(await page.locator('link[rel="manifest"]').count(), 0);
  await close(session);
});
