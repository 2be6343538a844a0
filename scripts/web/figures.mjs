// The browser edition's figures, in headless Chromium under SwiftShader (software GL):
//   node scripts/web/figures.mjs SITE
// - load: from the page's start to its first frame, and to the first frame of the menu when
//   the page opens on it (--scene MainMenu: the splash waits 3 s by design);
// - a bot-played run (--autoplay --scene gamePlay --seed 7) for 20 s at 540 x 960: game
//   frames per second and the browser's CPU per frame (all its processes, from /proc);
// - the download of each build of the game: wasm + js + data, gzipped.
// DL_PAGE_ARGS adds options to the run's page (--multisample 0, --render-scale 0.5).
import { readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';
import { Browser } from './chromium.mjs';
import { serveSite } from './site-server.mjs';

const site = process.argv[2] ?? 'build/web/site';
const seconds = Number(process.env.SECONDS_OF_PLAY ?? 20);
const ticks = 100;  // clock ticks a second, as /proc counts them on Linux


// CPU seconds of a process and all its descendants.
function cpuOfTree(root) {
    const children = new Map();
    const cpu = new Map();
    for (const name of readdirSync('/proc')) {
        if (!/^\d+$/.test(name)) continue;
        try {
            const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            const parent = Number(fields[1]);
            if (!children.has(parent)) children.set(parent, []);
            children.get(parent).push(Number(name));
            cpu.set(Number(name), (Number(fields[11]) + Number(fields[12])) / ticks);
        } catch {
            // gone meanwhile
        }
    }
    let total = 0;
    const walk = (pid) => {
        total += cpu.get(pid) ?? 0;
        for (const c of children.get(pid) ?? []) walk(c);
    };
    walk(root);
    return total;
}

async function load(browser, address, args, scale) {
    const page = await browser.newPage({ width: 540, height: 960, scale });
    await page.navigate(address + (args ? '?args=' + encodeURIComponent(args) : ''));
    const first = await page.waitFor('window.dashlineFirstFrameAt', 90);
    return { page, first };
}

async function run(browser, address, scale) {
    const extra = process.env.DL_PAGE_ARGS ? ' ' + process.env.DL_PAGE_ARGS : '';
    const { page } = await load(browser, address, '--autoplay --scene gamePlay --seed 7' + extra, scale);
    // The headless browser now and then takes the focus from a page as it opens it, which
    // pauses the run as a phone's app going to the background would: the back key resumes it.
    await page.waitFor("['running', 'paused'].includes(dashlineReport().screen)", 60);
    await new Promise((r) => setTimeout(r, 1000));
    if (await page.evaluate('dashlineReport().screen') === 'paused') await page.evaluate('Module._dl_web_back()');
    await page.waitFor("dashlineReport().screen === 'running'", 10);
    await new Promise((r) => setTimeout(r, 2000));  // past the start
    const frames0 = (await page.evaluate('dashlineReport().frames'));
    const cpu0 = cpuOfTree(browser.child.pid), t0 = performance.now();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const frames1 = (await page.evaluate('dashlineReport().frames'));
    const cpu1 = cpuOfTree(browser.child.pid), t1 = performance.now();
    const quality = page.console.find((line) => line.startsWith('Quality')) ?? '';
    await page.close();
    const frames = frames1 - frames0;
    return { fps: frames / ((t1 - t0) / 1000), cpuMs: (cpu1 - cpu0) * 1000 / frames, quality };
}

async function main() {
    const { server, address } = await serveSite(site);
    const browser = await Browser.launch();
    try {
        const splash = await load(browser, address, '', 2);
        await splash.page.close();
        const menu = await load(browser, address, '--scene MainMenu', 2);
        await menu.page.waitFor("dashlineReport().menu_screen", 30);
        const interactive = await menu.page.evaluate('performance.now()');
        await menu.page.close();
        console.log(`load: first frame ${splash.first.toFixed(0)} ms; menu opened directly: first frame ` +
                    `${menu.first.toFixed(0)} ms, menu answering ${interactive.toFixed(0)} ms (local server)`);
        for (const scale of [1, 2]) {
            const r = await run(browser, address, scale);
            console.log(`run at 540x960, device scale ${scale} (${540 * scale}x${960 * scale} pixels): ` +
                        `${r.fps.toFixed(1)} fps, ${r.cpuMs.toFixed(1)} ms of browser CPU a frame`);
            if (r.quality) console.log(`  ${r.quality}`);
        }
    } finally {
        await browser.close();
        server.kill();
    }
    // A page downloads one build of the game: the one with threads where it is cross-origin
    // isolated (as served here), else the other.
    for (const [build, files] of [['with threads', ['dashline-threads.wasm', 'dashline-threads.js',
                                                     'dashline-threads.worker.js', 'dashline-threads.data']],
                                  ['one thread', ['dashline.wasm', 'dashline.js', 'dashline.data']]]) {
        let raw = 0, zipped = 0;
        for (const f of files) {
            const bytes = readFileSync(join(site, f));
            raw += bytes.length;
            zipped += gzipSync(bytes, { level: 9 }).length;
        }
        console.log(`download, ${build}: ${(raw / 1048576).toFixed(2)} MiB, ` +
                    `${(zipped / 1048576).toFixed(2)} MiB gzipped (wasm + js + data)`);
    }
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
