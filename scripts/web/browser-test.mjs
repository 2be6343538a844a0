// The browser edition played in headless Chromium at a phone's size (540 x 960 CSS pixels at
// device scale 2), by touch, through the DevTools protocol:
//   node scripts/web/browser-test.mjs SITE PICTURES
// The page is served cross-origin isolated and runs the build with threads. The splash gives
// way to the menu; taps on PLAY and on the character screen's run button start a run; a swipe
// changes lane; hiding the page pauses the run and the browser's back action resumes it; the
// run's coins are banked. With the menu's developer coins a second run takes the continue
// offer by a tap and goes on, ends, banks and goes home; the coins are still there after a
// reload, in a second tab (which waits while the first is open) and after a browser restart.
// Served without isolation, the page runs the one-thread build. Without WebGL2 the page says
// so; without IndexedDB it plays from memory; with the server gone the service worker's copy
// still plays; a new build served in place of the cached one takes over on a later visit,
// with no page mixing the two builds' files, and the old one's cache goes. Pictures of the
// menu and the run are kept in PICTURES, and checked for what they show.
import { mkdirSync, writeFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browser } from './chromium.mjs';
import { serveSite } from './site-server.mjs';
import { decodePng, colourSpread, changedShare } from './png.mjs';
import { stampedCopy, stampOf } from './stamp.mjs';

const [site, pictures] = [process.argv[2] ?? 'build/web/site', process.argv[3] ?? 'build/web/pictures'];
mkdirSync(pictures, { recursive: true });
const log = (line) => console.log(`[browser-test] ${line}`);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const report = (page) => page.evaluate('JSON.stringify(dashlineReport())').then(JSON.parse);

// A control's centre in CSS pixels, or null while it is not active.
async function control(page, name) {
    return page.evaluate(`(() => {
        const at = ccall('dl_web_control_centre', 'string', ['string'], [${JSON.stringify(name)}]);
        if (!at) return null;
        const [x, y] = at.split(' ').map(Number);
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { x: r.left + x * r.width, y: r.top + y * r.height };
    })()`);
}

async function tapControl(page, name, seconds = 30) {
    await page.waitFor(`ccall('dl_web_control_centre', 'string', ['string'], [${JSON.stringify(name)}])`,
                       seconds, `the control ${name}`);
    const at = await control(page, name);
    await page.tap(at.x, at.y);
    log(`tapped ${name} at ${at.x.toFixed(0)}, ${at.y.toFixed(0)}`);
}

const untilReport = (page, condition, seconds, what) =>
    page.waitFor(`(() => { const r = dashlineReport(); return (${condition}) ? JSON.stringify(r) : null; })()`,
                 seconds, what).then(JSON.parse);

async function picture(page, name, check) {
    const png = await page.screenshot();
    writeFileSync(join(pictures, name + '.png'), png);
    const image = decodePng(png);
    const spread = colourSpread(image);
    log(`${name}.png: ${image.width}x${image.height}, top colour ${(spread.topShare * 100).toFixed(0)} %, ${spread.colours} colours`);
    if (image.width !== 1080 || image.height !== 1920) throw new Error(`${name}: not drawn at device scale 2`);
    if (spread.topShare > 0.85 || spread.colours < 40) throw new Error(`${name}: the picture is nearly blank`);
    if (check) check(image);
    return image;
}

// Waits until the page has written its saved progress back to IndexedDB.
const saved = (page) => page.evaluate(`new Promise((resolve) => {
    addEventListener('dashline-saved', () => resolve(true), { once: true });
    dashlinePersist();
})`);

// Which build of the game a page runs, its threads' workers (ready, and running a thread),
// and the site files it loaded.
const buildOf = (page) => page.evaluate(`JSON.stringify({
    isolated: self.crossOriginIsolated, variant: window.dashlineVariant,
    workers: typeof PThread === 'object' ? PThread.unusedWorkers.length + PThread.runningWorkers.length : 0,
    threads: typeof PThread === 'object' ? PThread.runningWorkers.length : 0,
    files: performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.replace(/^.*\\//, '')),
})`).then(JSON.parse);

// A page on the build it should run, which downloaded none of the other build's files.
async function expectBuild(page, variant) {
    const seen = await buildOf(page);
    const own = variant === 'threads' ? 'dashline-threads.' : 'dashline.';
    const other = variant === 'threads' ? 'dashline.' : 'dashline-threads.';
    if (seen.variant !== variant || !seen.files.includes(own + 'wasm'))
        throw new Error(`the page runs ${seen.variant} (${seen.files.join(' ')}), not ${variant}`);
    if (seen.files.some((f) => f.startsWith(other)))
        throw new Error(`the ${variant} page also loaded ${seen.files.filter((f) => f.startsWith(other)).join(' ')}`);
    if (variant === 'threads' && !(seen.isolated && seen.workers >= 1))
        throw new Error(`the threaded page is ${seen.isolated ? '' : 'not '}isolated, with ${seen.workers} workers`);
    log(`the page runs the ${variant} build (${seen.isolated ? '' : 'not '}cross-origin isolated, ` +
        `${seen.workers} workers for threads): ${seen.files.filter((f) => f.startsWith(own)).join(' ')}`);
}

async function openGame(browser, address, what) {
    const page = await browser.newPage();
    await page.navigate(address);
    await page.waitFor('window.dashlineFirstFrameAt', 90, `the first frame (${what})`);
    const menu = await untilReport(page, "r.scene === 'MainMenu' && r.menu_screen", 60, `the menu (${what})`);
    return { page, menu };
}

async function main() {
    const { server, address } = await serveSite(site);
    const profile = mkdtempSync(join(tmpdir(), 'dashline-profile-'));
    let browser = await Browser.launch({ profile });
    try {
        const page = await browser.newPage();
        await page.navigate(address + '?args=--seed%207');
        const first = await page.waitFor('window.dashlineFirstFrameAt', 90, 'the first frame');
        log(`first frame ${first.toFixed(0)} ms after the page began to load`);
        const splash = await report(page);
        if (splash.scene !== 'Splash') throw new Error(`the page opened on ${splash.scene}, not the splash`);
        const menu = await untilReport(page, "r.scene === 'MainMenu' && r.menu_screen", 60, 'the menu');
        log(`the splash gave way to the menu (${menu.menu_screen}), wallet ${menu.wallet}`);
        await expectBuild(page, 'threads');
        const menuPicture = await picture(page, 'menu');
        const fits = await page.evaluate(`(() => { const e = document.scrollingElement;
            return e.scrollWidth <= innerWidth && e.scrollHeight <= innerHeight; })()`);
        if (!fits) throw new Error('the page scrolls');

        await tapControl(page, 'GameModeS');
        await tapControl(page, 'Select');
        await untilReport(page, "r.scene === 'gamePlay'", 60, 'the run scene');
        await tapControl(page, 'MissionDialog', 60);
        const running = await untilReport(page, "r.screen === 'running' && r.player", 30, 'the run');
        log(`the run started in lane ${running.player.lane} (${running.player.state})`);
        await new Promise((r) => setTimeout(r, 1500));
        const before = await report(page);
        // A finger over a few frames; a loaded machine may draw too few of them to see a swipe
        // in the first one, so it has three tries.
        let moved = null;
        for (let attempt = 0; attempt < 3 && !moved; ++attempt) {
            // Left: the move the first runs' tutorial asks for first.
            await page.swipe(270, 600, 120, 600, 150);
            moved = await untilReport(page, `r.player && r.player.lane !== ${JSON.stringify(before.player.lane)}`, 3, 'a lane change')
                .catch(() => null);
        }
        if (!moved) throw new Error('three swipes changed no lane');
        log(`a swipe moved the runner from lane ${before.player.lane} to ${moved.player.lane}`);
        await picture(page, 'run', (image) => {
            const change = changedShare(menuPicture, image);
            log(`run.png differs from menu.png in ${(change * 100).toFixed(0)} % of its pixels`);
            if (change < 0.2) throw new Error('the run looks like the menu');
        });

        // Hidden, the page pauses the run, as a phone's app going to the background; the
        // browser's back action is the back key, which resumes it.
        const setHidden = (hidden) => page.evaluate(`Object.defineProperty(document, 'hidden',
            { value: ${hidden}, configurable: true }); document.dispatchEvent(new Event('visibilitychange'))`);
        await setHidden(true);
        await untilReport(page, "r.screen === 'paused'", 10, 'the run to pause in a hidden page');
        await setHidden(false);
        await page.evaluate('history.back()');
        await untilReport(page, "r.screen === 'running'", 10, 'the back action to resume the run');
        log('hiding the page paused the run; the back action resumed it');

        // The first runs teach the four moves in turn, and start once all are made.
        for (const [dx, dy] of [[150, 0], [0, -200], [0, 200]]) {
            await new Promise((r) => setTimeout(r, 1200));
            await page.swipe(270, 600, 270 + dx, 600 + dy);
        }
        // Left alone, the runner crashes; the continue offer runs out and the end screen banks.
        const end = await untilReport(page, "r.screen === 'end'", 180, 'the end screen');
        log(`the run ended with ${end.run.coins} coins, ${end.run.distance} m`);
        await new Promise((r) => setTimeout(r, 6000));  // the end screen counts up
        await tapControl(page, 'Home', 30);
        const home = await untilReport(page, "r.scene === 'MainMenu' && r.menu_screen", 60, 'the menu after the run');
        log(`back in the menu: wallet ${home.wallet}`);
        if (home.wallet !== menu.wallet + end.run.coins)
            throw new Error(`the wallet holds ${home.wallet}, not ${menu.wallet} + ${end.run.coins}`);
        // The menu's developer key P adds 10000 coins: a sum the checks below can tell from
        // nothing, whatever the run banked.
        await page.key('p', 'KeyP', 80);
        const paid = await untilReport(page, `r.wallet === ${home.wallet + 10000}`, 10, 'the coins of the P key');
        log(`the P key: wallet ${paid.wallet}`);
        const rich = await playWithAContinue(page, paid.wallet);
        // The store has checkpointed by now, on a thread of its own (it starts with the first).
        const threads = (await buildOf(page)).threads;
        if (threads < 1) throw new Error('no thread runs the store\'s checkpoints');
        log(`${threads} thread besides the game loop, the store's`);
        await saved(page);

        await page.reload();
        await page.waitFor('window.dashlineFirstFrameAt', 90, 'the first frame after a reload');
        const reloaded = await untilReport(page, "r.scene === 'MainMenu' && r.menu_screen", 60, 'the menu after a reload');
        log(`after a reload: wallet ${reloaded.wallet}`);
        if (reloaded.wallet !== rich.wallet) throw new Error('a reload lost the coins');

        // A second tab of the same browser waits while the game is open in the first.
        const second = await browser.newPage();
        await second.navigate(address);
        await second.waitFor('window.dashlineWaiting === true', 30, 'the second tab to wait');
        const shown = await second.evaluate("document.getElementById('message').textContent");
        log(`the second tab says: ${shown}`);
        await page.close();
        await second.waitFor('window.dashlineFirstFrameAt', 90, 'the second tab to take over');
        const taken = await untilReport(second, "r.scene === 'MainMenu' && r.menu_screen", 60, 'the menu in the second tab');
        log(`the second tab took over: wallet ${taken.wallet}`);
        if (taken.wallet !== rich.wallet) throw new Error('the second tab lost the coins');
        await saved(second);

        await browser.close();
        browser = await Browser.launch({ profile });
        const restarted = await openGame(browser, address, 'after a browser restart');
        log(`after a browser restart: wallet ${restarted.menu.wallet}`);
        if (restarted.menu.wallet !== rich.wallet) throw new Error('a browser restart lost the coins');

        await playWithoutIsolation(browser);

        // Without WebGL2 the page says so, in place of a game that cannot draw.
        const bare = await Browser.launch({ extraArgs: ['--disable-webgl2'] });
        try {
            const p = await bare.newPage();
            await p.navigate(address);
            const said = await p.waitFor(`/WebGL2/.test(document.getElementById('message').textContent) &&
                document.getElementById('message').textContent`, 30, 'the message without WebGL2');
            log(`without WebGL2 the page says: ${said}`);
        } finally {
            await bare.close();
        }

        // Where the browser refuses IndexedDB (some private windows) the game plays from
        // memory, and says so once in the console.
        const closed = await Browser.launch();
        try {
            const p = await closed.newPage();
            await p.send('Page.addScriptToEvaluateOnNewDocument',
                         { source: "Object.defineProperty(window, 'indexedDB', { value: undefined })" });
            await p.navigate(address + '?args=--scene%20MainMenu');
            await p.waitFor('window.dashlineFirstFrameAt', 90, 'the first frame without IndexedDB');
            await untilReport(p, "r.scene === 'MainMenu' && r.menu_screen", 60, 'the menu without IndexedDB');
            const lines = p.console.filter((l) => /keeps no saved progress/.test(l));
            if (lines.length !== 1) throw new Error(`without IndexedDB the console has ${lines.length} lines about it`);
            log(`without IndexedDB the game plays; the console says: ${lines[0]}`);
        } finally {
            await closed.close();
        }

        // Offline: the service worker keeps the build's files; with the server gone the game
        // still loads and plays from them.
        const worker = await restarted.page.waitFor(
            'navigator.serviceWorker.controller && navigator.serviceWorker.controller.scriptURL', 30, 'the service worker');
        const manifest = await restarted.page.evaluate(`fetch('manifest.webmanifest').then((r) => r.json())`);
        if (manifest.orientation !== 'portrait' || manifest.icons.length < 2) throw new Error('the manifest lacks its icons');
        server.kill();
        await new Promise((r) => server.once('exit', r));
        await restarted.page.reload();
        await restarted.page.waitFor('window.dashlineFirstFrameAt', 90, 'the first frame offline');
        const offline = await untilReport(restarted.page, "r.scene === 'MainMenu' && r.menu_screen", 60, 'the menu offline');
        log(`offline, from ${worker.replace(/^.*\//, '')}: the menu, wallet ${offline.wallet}`);
        if (offline.wallet !== rich.wallet) throw new Error('offline, the coins are gone');

        await newBuildTakesOver(restarted.page, address, rich.wallet);
        log('passed');
    } catch (error) {
        for (const p of browser.pages ?? []) for (const line of p.console.slice(-40)) log(`page: ${line}`);
        throw error;
    } finally {
        await browser.close();
        server.kill();
        rmSync(profile, { recursive: true, force: true });
    }
}

// The second run, with coins to pay for a continue: its tutorial (by the arrow keys: after the
// key press in the menu a run takes no swipes, which is left to look into), the crash, the
// continue offer taken by a tap, the run going on to its next crash, that offer left to run
// out, the end screen, and home. Returns the menu's report, the continue paid.
async function playWithAContinue(page, wallet) {
    await tapControl(page, 'GameModeS');
    await tapControl(page, 'Select');
    await untilReport(page, "r.scene === 'gamePlay'", 60, 'the second run scene');
    await tapControl(page, 'MissionDialog', 60);
    await untilReport(page, "r.screen === 'running' && r.player", 30, 'the second run');
    for (const [key, keyCode] of [['ArrowLeft', 37], ['ArrowRight', 39], ['ArrowUp', 38], ['ArrowDown', 40]]) {
        await sleep(1200);
        await page.key(key, key, keyCode);
    }
    const offer = await untilReport(page, "r.screen === 'continue'", 180, 'the continue offer');
    log(`the runner crashed at ${offer.run.distance} m; the offer asks ${offer.continue_price} coins`);
    await tapControl(page, 'YesBtn', 10);
    const back = await untilReport(page, "r.screen === 'running' && r.player.state === 'PlayerAlive'", 10,
                                   'the runner back after the continue');
    const onward = await untilReport(page, `r.run.distance > ${offer.run.distance} + 10`, 60, 'the run to go on');
    log(`the continue brought the runner back (${back.player.state}); the run went on to ${onward.run.distance} m`);
    const again = await untilReport(page, "r.screen === 'continue' || r.screen === 'end'", 180, 'the run to end again');
    if (again.screen === 'continue' && again.continue_price !== 1000)
        throw new Error(`the second offer asks ${again.continue_price} coins, not 1000`);
    const end = await untilReport(page, "r.screen === 'end'", 60, 'the end screen after the continue');
    log(`the run ended with ${end.run.coins} coins, ${end.run.distance} m`);
    await sleep(6000);  // the end screen counts up
    await tapControl(page, 'Home', 30);
    const home = await untilReport(page, "r.scene === 'MainMenu' && r.menu_screen", 60, 'the menu after the second run');
    log(`back in the menu: wallet ${home.wallet}`);
    if (home.wallet !== wallet - 500 + end.run.coins)
        throw new Error(`the wallet holds ${home.wallet}, not ${wallet} - 500 + ${end.run.coins}`);
    return home;
}

// Served without the isolation headers, as most hosts serve files, the page runs the build
// without threads, and plays.
async function playWithoutIsolation(browser) {
    const { server, address } = await serveSite(site, { isolated: false });
    try {
        const page = await browser.newPage();
        await page.navigate(address + '?args=--scene%20MainMenu');
        await page.waitFor('window.dashlineFirstFrameAt', 90, 'the first frame without isolation');
        await untilReport(page, "r.scene === 'MainMenu' && r.menu_screen", 60, 'the menu without isolation');
        await expectBuild(page, 'single');
        await tapControl(page, 'GameModeS');
        await tapControl(page, 'Select');
        await untilReport(page, "r.scene === 'gamePlay'", 60, 'the run scene without isolation');
        await tapControl(page, 'MissionDialog', 60);
        await untilReport(page, "r.screen === 'running' && r.player", 30, 'the run without isolation');
        log('without isolation the one-thread build plays a run');
        await page.close();
    } finally {
        server.kill();
    }
}

// The version of each file a page's documents loaded: { loaderId: { file: stamp } }.
async function versionsLoaded(page) {
    const byDocument = {};
    for (const r of page.responses) {
        if (!r.url.startsWith('http://127.0.0.1')) continue;
        const file = new URL(r.url).pathname.replace(/^.*\//, '') || 'index.html';
        const body = await r.body;  // none for a load cut short
        if (body) (byDocument[r.loaderId] ??= {})[file] = stampOf(body) ?? 'A';
    }
    return byDocument;
}

function expectNoMix(byDocument) {
    for (const files of Object.values(byDocument)) {
        const stamps = new Set(Object.values(files));
        if (stamps.size > 1) throw new Error(`a page mixed two builds: ${JSON.stringify(files)}`);
    }
}

// The cached build (A, the page's now) replaced by another (B: a copy of the site stamped as
// another build) served at the same address. The visit that finds B on the server still runs
// A while B is fetched; a following one (the next, unless B is slow to take over) runs B's
// files only, and A's cache goes. No visit mixes the two builds' files.
async function newBuildTakesOver(page, address, wallet) {
    const copy = mkdtempSync(join(tmpdir(), 'dashline-build-b-'));
    try {
        stampedCopy(site, copy, 'B');
        const digest = /const build = "(\w+)"/.exec(readFileSync(join(copy, 'sw.js'), 'utf8'))[1];
        const b = await serveSite(copy, { port: Number(new URL(address).port) });
        try {
            await page.trackResponses();
            let now = {}, menu = null;
            const ran = [];
            for (let visit = 1; visit <= 4 && ran.at(-1) !== 'B'; ++visit) {
                page.responses.length = 0;
                await page.reload();
                await page.waitFor('window.dashlineFirstFrameAt', 90, `the first frame of visit ${visit} with B on the server`);
                menu = await untilReport(page, "r.scene === 'MainMenu' && r.menu_screen", 60, `the menu of visit ${visit}`);
                const loaded = await versionsLoaded(page);
                expectNoMix(loaded);
                now = loaded[await page.loaderId()] ?? {};
                ran.push(new Set(Object.values(now)).size === 1 ? Object.values(now)[0] : JSON.stringify(now));
                if (ran.at(-1) === 'B') break;
                // B fetched whole and waiting (its cache is made as the fetching begins).
                await page.waitFor(`navigator.serviceWorker.getRegistration().then((r) => r && !r.installing &&
                    (r.waiting || r.active) && caches.keys().then((k) => k.some((n) => n.includes('${digest}'))))`,
                                   120, 'the new build to be fetched').catch(() => {});
            }
            log(`with B on the server, the visits ran ${ran.join(', ')}`);
            const game = Object.keys(now).filter((f) => f.startsWith('dashline'));
            if (ran.at(-1) !== 'B' || ran.length > 3 || game.length < 3 || !now['index.html'] || !now['page.js']) {
                const workers = await page.evaluate(`navigator.serviceWorker.getRegistration().then(async (r) =>
                    JSON.stringify({ installing: !!r.installing, waiting: !!r.waiting, active: !!r.active,
                                     caches: await caches.keys() }))`);
                throw new Error(`the last visit did not run B alone: ${JSON.stringify(now)}; workers ${workers}`);
            }
            const caches = await page.evaluate('caches.keys()');
            if (caches.length !== 1 || !caches[0].includes(digest))
                throw new Error(`the caches are ${caches.join(' ')}, not B's (${digest}) alone`);
            // What the page's workers load (the threads') comes from that cache, whose every
            // file is B's; and it holds this page's build of the game alone.
            const cached = await page.evaluate(`(async () => {
                const cache = await caches.open(${JSON.stringify(caches[0])});
                const files = [];
                for (const request of await cache.keys()) {
                    const body = new Uint8Array(await (await cache.match(request)).arrayBuffer());
                    const tail = new TextDecoder('latin1').decode(body.subarray(Math.max(0, body.length - 64)));
                    files.push({ url: request.url, stamped: tail.includes('dashline-build-B') });
                }
                return files;
            })()`);
            const unstamped = cached.filter((f) => !f.stamped).map((f) => f.url);
            if (unstamped.length) throw new Error(`B's cache holds other files: ${unstamped.join(' ')}`);
            const otherBuild = cached.filter((f) => /\/dashline\.\w+$/.test(f.url)).map((f) => f.url);
            if (otherBuild.length) throw new Error(`the threaded page's cache holds ${otherBuild.join(' ')}`);
            log(`B ran: ${Object.keys(now).sort().join(' ')}; cache ${caches[0]}, all of it B's`);
            if (menu.wallet !== wallet) throw new Error('the new build lost the coins');
        } finally {
            b.server.kill();
        }
    } finally {
        rmSync(copy, { recursive: true, force: true });
    }
}

main().then(() => process.exit(0), (error) => {
    console.error(`[browser-test] FAILED: ${error.message}`);
    process.exit(1);
});
