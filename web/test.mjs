// The browser build in a real browser: Debian's Chromium, headless, driven through puppeteer-core.
//   node web/test.mjs SITE REPLAY OUT
// SITE is the built page (build-web/site), REPLAY the desktop's headless harness (for the title it
// draws with the page's seed), OUT a folder for the screenshots and figures (timing.json) of this run.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const [site, replay, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node web/test.mjs SITE REPLAY OUT');
  process.exit(2);
}
mkdirSync(out, { recursive: true });

let passed = 0, failed = 0;
function check(name, ok, detail = '') {
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  ok ? ++passed : ++failed;
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'tetherlink-chromium-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: false,  // the flag is ours, below
  ignoreDefaultArgs: true,
  defaultViewport: { width: 1024, height: 768 },
  args: [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--window-size=1024,768',
    ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
  ],
});
const timing = {};

try {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));

  // The game is drawing once its first frame is shown; a frame later it has drawn a whole one.
  async function open() {
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.tetherlink && Module.tetherlink.firstFrameMs !== null,
                               { timeout: 30000 });
    await sleep(500);
  }
  // The canvas's pixels as RGBA bytes, and which of them differ from a PNG's.
  const canvasPixels = () =>
    page.evaluate(() => Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data));
  const shipCentre = () => page.evaluate(() => {
    // The ship is the one large grey-white thing on the field; the stars are specks of colour. The
    // heads-up line's white text (from row 732 down) is left out: its clock counts.
    const { data, width } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const height = Math.min(canvas.height, 732);
    let x = 0, y = 0, n = 0;
    for (let i = 0; i < width * height; ++i) {
      const [r, g, b] = [data[4 * i], data[4 * i + 1], data[4 * i + 2]];
      if (Math.min(r, g, b) > 150 && Math.max(r, g, b) - Math.min(r, g, b) < 40) {
        x += i % width; y += Math.floor(i / width); ++n;
      }
    }
    return n ? { x: x / n, y: y / n, n } : null;
  });
  // Which pixels of the canvas differ from a PNG's drawn with its corner at (left, top).
  const differingPixels = (png, left = 0, top = 0) => page.evaluate(async (base64, left, top) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const reference = new OffscreenCanvas(image.width, image.height).getContext('2d');
    reference.drawImage(image, 0, 0);
    const want = reference.getImageData(0, 0, image.width, image.height).data;
    const got = canvas.getContext('2d').getImageData(left, top, image.width, image.height).data;
    const differ = [];
    for (let i = 0; i < want.length; i += 4)
      if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2])
        differ.push(`(${(i / 4) % image.width},${Math.floor(i / 4 / image.width)})`);
    return { size: [canvas.width, canvas.height], reference: [image.width, image.height], differ };
  }, readFileSync(png).toString('base64'), left, top);
  const litOutside = (left, width) => page.evaluate((left, width) => {
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let lit = 0;
    for (let i = 0; i < data.length; i += 4) {
      const x = (i / 4) % canvas.width;
      if ((x < left || x >= left + width) && (data[i] || data[i + 1] || data[i + 2])) ++lit;
    }
    return lit;
  }, left, width);
  const shipMovesWithUp = async () => {
    const from = await shipCentre();
    await page.keyboard.down('ArrowUp');
    await sleep(500);
    await page.keyboard.up('ArrowUp');
    const to = await shipCentre();
    return Math.hypot(to.x - from.x, to.y - from.y);
  };

  const opened = Date.now();
  await open();
  timing.firstFrameMs = await page.evaluate(() => Module.tetherlink.firstFrameMs);
  check('the page loads and draws its first frame', timing.firstFrameMs > 0, `${timing.firstFrameMs.toFixed(0)} ms`);

  // The game seeds its random numbers with the second it started in, which lies between these. The
  // page plays as a fresh game does, so the harness is given an empty folder for the saved files.
  let title = null;
  const repository = new URL('..', import.meta.url).pathname;
  const freshConfig = mkdtempSync(join(tmpdir(), 'tetherlink-config-'));
  for (let seed = Math.floor(opened / 1000); seed <= Math.floor(Date.now() / 1000); ++seed) {
    const shot = join(out, `harness-title-${seed}.png`);
    execFileSync(replay, ['--root', repository, '--config-dir', freshConfig, '--seed', String(seed), '--frames', '30',
                          '--shot', `30:${shot}`],
                 { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'ignore' });
    const compared = { seed, shot, ...(await differingPixels(shot)) };
    if (!title || compared.differ.length < title.differ.length) title = compared;
  }
  rmSync(freshConfig, { recursive: true, force: true });
  check('the title is the harness\'s title, pixel for pixel',
        title.differ.length === 0 && title.size.join() === title.reference.join(),
        `seed ${title.seed}, canvas ${title.size.join('x')}, ${title.differ.length} differing` +
        (title.differ.length ? ': ' + title.differ.slice(0, 20).join(' ') : ''));

  // A wider page: the picture one to one in the middle, black bars beside it, apart from the grey
  // edge two pixels wide that marks the field's walls.
  await page.setViewport({ width: 1280, height: 768 });
  await sleep(500);
  const wide = await differingPixels(title.shot, 128, 0);
  const lit = await litOutside(128 - 2, 1024 + 4);
  const edge = (await litOutside(128, 1024)) - lit;
  check('a wider page letterboxes the picture', wide.size.join() === '1280,768' && !wide.differ.length && !lit &&
        edge === 2 * 2 * 768,
        `canvas ${wide.size.join('x')}, ${wide.differ.length} differing in the middle, ${lit} lit in the bars, ` +
        `${edge} in the edge`);
  await page.setViewport({ width: 1024, height: 768 });
  await sleep(500);
  await page.screenshot({ path: join(out, 'web-title.png') });

  const audioBefore = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  await page.keyboard.press('p');
  await sleep(800);
  const audioAfter = await page.evaluate(() => Module.SDL2.audioContext.state);
  check('the audio context runs after a key', audioAfter === 'running', `${audioBefore} before, ${audioAfter} after`);

  const atRest = await shipCentre();
  await sleep(500);
  const stillAtRest = await shipCentre();
  check('"p" starts level 1 with the ship standing', atRest && stillAtRest && atRest.n > 50 &&
        Math.hypot(atRest.x - stillAtRest.x, atRest.y - stillAtRest.y) < 0.5,
        JSON.stringify({ atRest, stillAtRest }));
  await page.keyboard.down('ArrowUp');
  await sleep(700);
  await page.keyboard.up('ArrowUp');
  const moved = await shipCentre();
  const distance = moved && atRest ? Math.hypot(moved.x - atRest.x, moved.y - atRest.y) : 0;
  check('a held Up moves the ship', distance > 10, `${distance.toFixed(1)} px`);

  // Play on for a few seconds, turning, for the page's own timing of the frames.
  await page.evaluate(() => { Module.tetherlink.busyMs.length = 0; window.frameTimes = []; });
  await page.evaluate(() => {
    const note = (time) => { frameTimes.push(time); if (frameTimes.length < 400) requestAnimationFrame(note); };
    requestAnimationFrame(note);
  });
  await page.keyboard.down('ArrowLeft');
  await sleep(1500);
  await page.keyboard.up('ArrowLeft');
  await page.keyboard.down('ArrowUp');
  await sleep(1500);
  await page.keyboard.up('ArrowUp');
  await sleep(1000);
  const frames = await page.evaluate(() => ({ busy: Module.tetherlink.busyMs, times: frameTimes }));
  timing.busyMsMedian = median(frames.busy);
  timing.busyMsMax = Math.max(...frames.busy);
  const seconds = (frames.times.at(-1) - frames.times[0]) / 1000;
  timing.gameFramesPerSecond = frames.busy.length / seconds;
  timing.animationFramesPerSecond = (frames.times.length - 1) / seconds;
  check('frames are paced at 60 a second', Math.abs(timing.gameFramesPerSecond - 60) < 3,
        `${timing.gameFramesPerSecond.toFixed(1)} game frames a second over ${seconds.toFixed(1)} s, ` +
        `main thread ${timing.busyMsMedian.toFixed(2)} ms a frame (median)`);
  await page.screenshot({ path: join(out, 'web-level1.png') });

  // Another tab in front hides the game's: it pauses, and stays paused when it is seen again.
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(1500);
  const hidden = await page.evaluate(() => document.hidden);
  await page.bringToFront();
  await other.close();
  await sleep(300);
  const whilePaused = await shipMovesWithUp();
  await page.keyboard.press('Pause');
  await sleep(200);
  const afterPause = await shipMovesWithUp();
  check('a hidden tab pauses the game until Pause', hidden && whilePaused < 0.5 && afterPause > 5,
        `hidden ${hidden}, Up moved the ship ${whilePaused.toFixed(1)} px paused, ${afterPause.toFixed(1)} px after Pause`);

  // "-" is a settings change (the volume), written at once; the page stores it in IndexedDB.
  const saves = await page.evaluate(() => Module.tetherlink.saves);
  const before = await page.evaluate(() => Module.tetherlink.savedText('settings.ini'));
  await page.keyboard.press('-');
  await page.waitForFunction((n) => Module.tetherlink.saves > n, { timeout: 5000 }, saves);
  const changed = await page.evaluate(() => Module.tetherlink.savedText('settings.ini'));
  await open();
  const reloaded = await page.evaluate(() => Module.tetherlink.savedText('settings.ini'));
  const volume = (text) => (text && text.match(/^volume=(\d+)/m) || [])[1];
  check('a settings change survives a reload', changed !== null && reloaded === changed && volume(changed) !== volume(before),
        `volume ${volume(before) ?? 'unset'} -> ${volume(changed)}, after the reload ${volume(reloaded)}`);

  // The editor ("e" on the title): two red planets and the ship placed with the mouse, a proof by the
  // autopilot (its plans on a thread of their own) ending in the green "WINNABLE IN", and the level
  // saved where the page keeps the saved files.
  const greenProofLine = () => page.evaluate(() => {
    const { data } = canvas.getContext('2d').getImageData(0, 640, canvas.width, 30);
    let n = 0;
    for (let i = 0; i < data.length; i += 4) n += data[i] === 0x80 && data[i + 1] === 0xFF && data[i + 2] === 0x80;
    return n;
  });
  await page.keyboard.press('e');
  await sleep(300);
  await page.mouse.click(300, 384);
  await page.mouse.click(700, 384);
  await page.keyboard.press('f');
  await page.mouse.click(512, 600);
  await sleep(200);
  await page.keyboard.press('a');
  let proved = 0;
  for (let tries = 0; tries < 50 && !proved; ++tries) {
    await sleep(100);
    proved = await greenProofLine();
  }
  const editorSaves = await page.evaluate(() => Module.tetherlink.saves);
  await page.keyboard.press('s');
  await page.waitForFunction((n) => Module.tetherlink.saves > n, { timeout: 5000 }, editorSaves).catch(() => {});
  const level = await page.evaluate(() => Module.tetherlink.savedText('levels/mine/level1.txt'));
  await page.screenshot({ path: join(out, 'web-editor.png') });
  check('the editor proves a level and saves it', proved > 0 && level !== null &&
        level.includes('Planet=300,384,0\nPlanet=700,384,0\nPlayer=512,600\n'),
        `${proved} pixels of the proof's line, saved ${JSON.stringify(level)}`);
  await page.keyboard.press('Escape');
  await sleep(300);

  // Esc on the title ends the game, and the page says so.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => getComputedStyle(document.getElementById('ended')).display !== 'none',
                             { timeout: 5000 }).catch(() => {});
  const ended = await page.evaluate(() => getComputedStyle(document.getElementById('ended')).display !== 'none');
  check('Esc on the title ends the game and the page offers to start again', ended);

  check('no errors on the page', errors.length === 0, errors.join('; '));
} catch (error) {
  check('the run', false, error.stack);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
writeFileSync(join(out, 'timing.json'), JSON.stringify(timing, null, 2) + '\n');
console.log(JSON.stringify(timing));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
