// The web build's smoke test: serves build-web/ on 127.0.0.1, opens it in
// headless Chromium (Debian's, found on PATH or in BW_CHROMIUM), imports a
// story exported by the desktop build through "📋 Paste save code", reloads
// and finds it still there, exports it again as a download and as a code,
// opens the desktop's file through the page's file chooser, checks that the
// chosen language outlives a reload, and imports the browser's code back on
// the desktop, and that the game keeps its shape in tabs of other shapes.
//   node tests/web/smoke.mjs [--shots DIR]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import { chromium } from 'playwright-core';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = path.join(ROOT, 'build-web');
const DESKTOP = process.env.BW_DESKTOP_EXE || path.join(ROOT, 'build/dev/app/bramblewick');
const SHOTS = process.argv.includes('--shots')
  ? path.resolve(process.argv[process.argv.indexOf('--shots') + 1])
  : fs.mkdtempSync(path.join(os.tmpdir(), 'bwick-shots-'));
const USER_DIR = '/libsdl/Bramblewick';

// Where the title screen's controls sit on the 1280 x 720 canvas (the page's
// viewport, so one canvas pixel is one page pixel).
const AT = {
  newStory: [550, 394],
  import: [730, 394],
  // Once a story is listed, the buttons sit below the list.
  importBelowList: [730, 527],
  paste: [640, 402],
  send: [828, 294],
  saveToFile: [640, 358],
  copyCode: [640, 402],
  openFile: [640, 358],
  settings: [864, 527],
  language: [689, 440],
  settingsDone: [639, 482],
};

const story = fs.readFileSync(path.join(ROOT, 'tests/web/story.json'), 'utf8');

let failures = 0;
let passes = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (ok) passes += 1;
  else failures += 1;
}

function decode(code) {
  const data = code.replace(/\s+/g, '');
  if (!data.startsWith('BWICK1:')) return null;
  return zlib.gunzipSync(Buffer.from(data.slice('BWICK1:'.length), 'base64')).toString('utf8');
}

// --- the desktop side: the real executable, headless, driven by a script
function runDesktop(userDir, lines) {
  const script = path.join(userDir, '..', `run-${Date.now()}.script`);
  fs.writeFileSync(script, lines.join('\n') + '\n');
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'bwick-home-'));
  const run = spawnSync(DESKTOP, ['--headless', '--user-dir', userDir, '--script', script], {
    env: { ...process.env, HOME: home, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy',
      SDL_RENDER_DRIVER: 'software', BW_CONTENT_DIR: ROOT },
    encoding: 'utf8', timeout: 120000,
  });
  if (run.status !== 0) console.log(run.stdout + run.stderr);
  return run.status === 0;
}

function desktopExport() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bwick-desktop-'));
  const userDir = path.join(dir, 'user');
  fs.mkdirSync(userDir);
  fs.writeFileSync(path.join(userDir, 'save_0.json'), story);
  const ok = runDesktop(userDir, [
    'wait_frames 2',
    'click TitleLayout/Center/Plate/Column/Scroll/Stories/Story0/Send',
    'click TitleLayout/TransferPrompt/Center/Plate/Column/FileButton',
    'click FileTransferDialog/Plate/Column/Buttons/OK',
  ]);
  const file = fs.readdirSync(userDir).find((f) => f.endsWith('.bwick'));
  check(ok && file, 'the desktop build exports the story to a file');
  return file ? fs.readFileSync(path.join(userDir, file), 'utf8') : '';
}

// The page is clicked at the fixed positions above. The desktop build lays the title
// screen out the same way, so a control that moved away from its position fails here,
// by name, before the browser runs.
function desktopClickPositions(code) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bwick-desktop-'));
  const userDir = path.join(dir, 'user');
  fs.mkdirSync(userDir);
  const at = (name) => `${AT[name][0]},${AT[name][1]}`;
  const prompt = 'TitleLayout/TransferPrompt/Center/Plate/Column';
  const grid = 'Settings/SettingsLayout/Center/Plate/Column/Grid';
  const ok = runDesktop(userDir, [
    'wait_frames 2',
    `click ${at('newStory')}`,
    'assert_visible TitleLayout/NamePrompt',
    'click TitleLayout/NamePrompt/Center/Plate/Column/Buttons/Back',
    `clipboard_set ${JSON.stringify(code)}`,
    `click ${at('import')}`,
    `assert_text ${prompt}/Title "Bring in a story"`,
    `click ${at('paste')}`,
    'assert_visible Notice',
    'click Notice/Center/Plate/Column/Buttons/OK',
    `click ${at('send')}`,
    `assert_text ${prompt}/Title "Send this story"`,
    `click ${at('saveToFile')}`,
    'assert_text FileTransferDialog/Plate/Column/Title "Save story to a file"',
    'click FileTransferDialog/Plate/Column/Buttons/Cancel',
    `click ${at('send')}`,
    `click ${at('copyCode')}`,
    'assert_visible Notice',
    'click Notice/Center/Plate/Column/Buttons/OK',
    `click ${at('importBelowList')}`,
    `assert_text ${prompt}/Title "Bring in a story"`,
    `click ${at('openFile')}`,
    'assert_text FileTransferDialog/Plate/Column/Title "Open a story file"',
    'click FileTransferDialog/Plate/Column/Buttons/Cancel',
    `click ${at('settings')}`,
    'assert_visible Settings/SettingsLayout',
    `click ${at('language')}`,
    `assert_text ${grid}/Language "中文"`,
    `click ${at('settingsDone')}`,
    'assert_hidden Settings/SettingsLayout',
  ]);
  check(ok, 'every fixed click position lands on its control in the desktop build\'s layout');
}

function desktopImport(code, expectContinue) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'bwick-desktop-'));
  const userDir = path.join(dir, 'user');
  fs.mkdirSync(userDir);
  const ok = runDesktop(userDir, [
    'wait_frames 2',
    `clipboard_set ${JSON.stringify(code)}`,
    'click TitleLayout/Center/Plate/Column/Actions/Import',
    'click TitleLayout/TransferPrompt/Center/Plate/Column/CodeButton',
    `assert_text TitleLayout/Center/Plate/Column/Scroll/Stories/Story0/Continue ${JSON.stringify(expectContinue)}`,
  ]);
  const saved = fs.existsSync(path.join(userDir, 'save_0.json'))
    ? fs.readFileSync(path.join(userDir, 'save_0.json'), 'utf8') : '';
  check(ok && saved === story, 'the browser\'s code imports on the desktop as the same story');
}

// --- the page
function serve() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(SITE, name === '/' ? 'index.html' : name);
    if (!file.startsWith(SITE + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function findChromium() {
  if (process.env.BW_CHROMIUM) return process.env.BW_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const full = path.join(dir, name);
      if (fs.existsSync(full)) return full;
    }
  }
  throw new Error('no chromium on PATH (set BW_CHROMIUM)');
}

async function titleShown(page) {
  await page.waitForFunction(() => document.getElementById('loading').style.display === 'none',
    null, { timeout: 60000 });
  // A few frames for the first layout and the fonts' atlas.
  await page.waitForTimeout(1500);
}

async function userFile(page, name) {
  return page.evaluate(([dir, file]) => {
    try {
      return Module.FS.readFile(`${dir}/${file}`, { encoding: 'utf8' });
    } catch (e) {
      return '';
    }
  }, [USER_DIR, name]);
}

async function userFiles(page) {
  return page.evaluate((dir) => {
    const out = {};
    for (const name of Module.FS.readdir(dir)) {
      if (name.startsWith('save_')) out[name] = Module.FS.readFile(`${dir}/${name}`, { encoding: 'utf8' });
    }
    return out;
  }, USER_DIR);
}

function withTimeout(promise, ms, what) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no ${what} within ${ms} ms`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

async function click(page, where, pause = 400) {
  await page.mouse.click(where[0], where[1]);
  await page.waitForTimeout(pause);
}

// Notices differ in height; Return answers any of them.
async function dismissNotice(page) {
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
}

// The game's picture inside the page: the box of what is not the black of the bars,
// found in the page's own screenshot (the page's note is hidden first: it is not the game).
async function shownBox(page) {
  await page.evaluate(() => { document.getElementById('note').style.display = 'none'; });
  const shot = (await page.screenshot()).toString('base64');
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let left = c.width, right = -1, top = c.height, bottom = -1;
    for (let y = 0; y < c.height; y += 1) {
      for (let x = 0; x < c.width; x += 1) {
        const i = (y * c.width + x) * 4;
        if (px[i] + px[i + 1] + px[i + 2] > 24) {
          left = Math.min(left, x); right = Math.max(right, x);
          top = Math.min(top, y); bottom = Math.max(bottom, y);
        }
      }
    }
    return { width: right - left + 1, height: bottom - top + 1 };
  }, shot);
}

// A story begun in a tab that is then hidden (another tab brought forward, or the page's
// own notice where the headless browser does not hide it) and reloaded: the hidden tab kept
// it, with no save point reached in the game.
async function checkHiddenTab(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(url);
  await titleShown(page);
  await click(page, AT.newStory);
  await page.keyboard.type('Wren');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(1500);
  await page.screenshot({ path: path.join(SHOTS, 'story-begun.png') });
  check(!(await userFile(page, 'save_0.json')), 'nothing is saved yet when the story begins');
  const other = await context.newPage();
  await other.bringToFront();
  await page.waitForTimeout(300);
  const hidden = await page.evaluate(() => document.visibilityState === 'hidden');
  if (!hidden) {
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
  }
  // The flush to IndexedDB runs on after the notice.
  await page.waitForTimeout(1000);
  await other.close();
  await page.reload();
  await titleShown(page);
  await page.screenshot({ path: path.join(SHOTS, 'hidden-reloaded.png') });
  const saved = await userFile(page, 'save_0.json');
  check(/"player_name": "Wren"/.test(saved),
    `the story begun is kept when the tab is hidden${hidden ? '' : ' (the page told it was hidden)'}, and is there after a reload`);
  await context.close();
}

// From its first frame the game keeps its shape in a tab of any shape, landscape or
// portrait: letterboxed, never stretched.
async function checkShapes(browser, url) {
  const cases = [
    { width: 800, height: 600, portrait: false },
    { width: 390, height: 844, portrait: false },
    { width: 390, height: 844, portrait: true },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: c.width, height: c.height } });
    const page = await context.newPage();
    await page.goto(url);
    await titleShown(page);
    if (c.portrait) {
      await page.evaluate((dir) => {
        Module.FS.writeFile(`${dir}/settings.cfg`, '[display]\nportrait = true\n');
        Module.bwickFlushStorage();
      }, USER_DIR);
      await page.waitForTimeout(500);
      await page.reload();
      await titleShown(page);
    }
    const name = `shape-${c.width}x${c.height}${c.portrait ? '-portrait' : ''}`;
    const box = await shownBox(page);
    await page.screenshot({ path: path.join(SHOTS, `${name}.png`) });
    // The canvas's shape, as large as the tab allows.
    const aspect = c.portrait ? 9 / 16 : 16 / 9;
    const want = { width: Math.min(c.width, c.height * aspect), height: Math.min(c.height, c.width / aspect) };
    check(Math.abs(box.width - want.width) <= 2 && Math.abs(box.height - want.height) <= 2,
      `${name}: the game is shown ${box.width} x ${box.height} (${Math.round(want.width)} x ${Math.round(want.height)} wanted), its own shape, letterboxed`);
    await context.close();
  }
}

async function main() {
  const desktopCode = desktopExport();
  check(decode(desktopCode) === story, 'the desktop file is a save code of the story');
  desktopClickPositions(desktopCode);

  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    // Chromium's sandbox stays on except for root, where it cannot start.
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, acceptDownloads: true });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url.slice(0, -1) });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    // Playwright takes file choosers over only once something listens, and turning
    // that on is not awaited: a chooser opened right after would be cancelled.
    const chooser = new Promise((resolve) => page.once('filechooser', resolve));
    // The game logs to the console; "Audio: ..." means the sound could not open, or
    // the music (an MP3) or a sound would not decode.
    const audioTrouble = [];
    page.on('console', (m) => {
      if (m.text().startsWith('Audio:')) audioTrouble.push(m.text());
    });

    await page.goto(url);
    await titleShown(page);
    await page.screenshot({ path: path.join(SHOTS, 'title-en.png') });

    await page.evaluate((code) => navigator.clipboard.writeText(code), desktopCode);
    await click(page, AT.import);
    await click(page, AT.paste);
    await page.screenshot({ path: path.join(SHOTS, 'imported.png') });
    await dismissNotice(page);
    let files = await userFiles(page);
    check(files['save_0.json'] === story, 'the pasted desktop code is stored as the same story');

    await page.reload();
    await titleShown(page);
    await page.screenshot({ path: path.join(SHOTS, 'after-reload.png') });
    files = await userFiles(page);
    check(files['save_0.json'] === story, 'the story is still there after a reload');

    await click(page, AT.send);
    const download = page.waitForEvent('download', { timeout: 10000 });
    await click(page, AT.saveToFile);
    const file = await download;
    const downloaded = fs.readFileSync(await file.path(), 'utf8');
    check(file.suggestedFilename().endsWith('.bwick'), `the download is named as a story file (${file.suggestedFilename()})`);
    check(decode(downloaded) === story, 'the downloaded file holds the same story');
    await page.screenshot({ path: path.join(SHOTS, 'downloaded.png') });
    await dismissNotice(page);

    await click(page, AT.send);
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await click(page, AT.copyCode);
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    check(decode(copied) === story, 'the copied code holds the same story');
    check(copied === desktopCode, 'the browser\'s code is the desktop\'s, byte for byte');
    await dismissNotice(page);

    // The desktop's file once more, through the page's file chooser: a second story.
    const desktopFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'bwick-file-')), 'story.bwick');
    fs.writeFileSync(desktopFile, desktopCode);
    await click(page, AT.importBelowList);
    await click(page, AT.openFile);
    await (await withTimeout(chooser, 10000, 'the page\'s file chooser')).setFiles(desktopFile);
    // The game looks for the page's answer every 0.25 s.
    await page.waitForTimeout(1000);
    await page.screenshot({ path: path.join(SHOTS, 'opened-file.png') });
    await dismissNotice(page);
    files = await userFiles(page);
    check(files['save_1.json'] === story, 'a desktop story file opened through the page is stored as a second story');

    // Chinese from the settings panel, kept over a reload like the stories.
    await click(page, AT.settings);
    await click(page, AT.language);
    await page.screenshot({ path: path.join(SHOTS, 'settings-zh.png') });
    await click(page, AT.settingsDone);
    await page.reload();
    await titleShown(page);
    await page.screenshot({ path: path.join(SHOTS, 'title-zh.png') });
    check(/^language = "zh"$/m.test(await userFile(page, 'settings.cfg')), 'the chosen language is still set after a reload');

    check(audioTrouble.length === 0,
      `the sound opens and the music plays${audioTrouble.length ? ': ' + audioTrouble.join('; ') : ''}`);
    check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);
    desktopImport(downloaded, 'Continue · Day 9 · Spring');
    await checkHiddenTab(browser, url);
    await checkShapes(browser, url);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`screenshots in ${SHOTS}`);
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
