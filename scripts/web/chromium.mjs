// Headless Chromium driven through the DevTools protocol over a pipe (no npm package): the
// browser reads commands from its fd 3 and answers on fd 4, one JSON message per NUL.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The browser: $CHROMIUM, else chromium or chromium-browser on PATH.
export function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
        } catch {
            // not this one
        }
    }
    throw new Error('no Chromium found: install it (scripts/deps.sh web) or set CHROMIUM');
}

export class Browser {
    // profile: a folder to keep between launches (a browser restart), else a fresh one;
    // extraArgs: more of the browser's switches.
    static async launch({ profile = null, extraArgs = [] } = {}) {
        const dir = profile ?? mkdtempSync(join(tmpdir(), 'dashline-chromium-'));
        const args = [
            '--headless=new', '--remote-debugging-pipe', `--user-data-dir=${dir}`,
            // The software GL that stands in for a GPU here; WebGL2 needs it allowed.
            '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
            // No connections of the browser's own: a closed network refuses them slowly.
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--disable-quic', '--no-first-run', '--no-default-browser-check',
            '--disable-features=Translate,MediaRouter', '--autoplay-policy=no-user-gesture-required',
            // Frames keep coming in a page the headless browser does not show.
            '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
            '--disable-backgrounding-occluded-windows',
        ];
        if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
        args.push(...extraArgs);
        const child = spawn(findChromium(), args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        let stderr = '';
        child.stderr.on('data', (d) => { stderr = (stderr + d).slice(-4000); });
        const browser = new Browser(child, dir, profile === null);
        browser.stderr = () => stderr;
        await browser.send('Browser.getVersion');
        return browser;
    }

    constructor(child, dir, ownDir) {
        this.child = child;
        this.dir = dir;
        this.ownDir = ownDir;
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = [];
        let buffer = '';
        child.stdio[4].on('data', (chunk) => {
            buffer += chunk.toString('utf8');
            let end;
            while ((end = buffer.indexOf('\0')) >= 0) {
                const message = JSON.parse(buffer.slice(0, end));
                buffer = buffer.slice(end + 1);
                this.dispatch(message);
            }
        });
        this.exited = new Promise((resolve) => child.on('exit', resolve));
    }

    dispatch(message) {
        if (message.id && this.pending.has(message.id)) {
            const { resolve, reject, method } = this.pending.get(message.id);
            this.pending.delete(message.id);
            if (message.error) reject(new Error(`${method}: ${message.error.message}`));
            else resolve(message.result);
            return;
        }
        for (const l of this.listeners) l(message);
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId) message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            this.pending.set(id, { resolve, reject, method });
            this.child.stdio[3].write(JSON.stringify(message) + '\0');
        });
    }

    on(listener) {
        this.listeners.push(listener);
    }

    async newPage({ width = 540, height = 960, scale = 2, mobile = true } = {}) {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Page(this, sessionId, targetId);
        (this.pages ??= []).push(page);
        await page.send('Page.enable');
        await page.send('Runtime.enable');
        await page.send('Emulation.setDeviceMetricsOverride',
            { width, height, deviceScaleFactor: scale, mobile });
        if (mobile) await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        return page;
    }

    async close() {
        try {
            await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
        } catch {
            // already gone
        }
        await Promise.race([this.exited, new Promise((r) => setTimeout(r, 5000))]);
        if (this.child.exitCode === null) this.child.kill('SIGKILL');
        if (this.ownDir && existsSync(this.dir)) rmSync(this.dir, { recursive: true, force: true });
    }
}

export class Page {
    constructor(browser, sessionId, targetId) {
        this.browser = browser;
        this.sessionId = sessionId;
        this.targetId = targetId;
        this.console = [];
        // Once tracked: { url, loaderId, body } of each response; body, a promise of a Buffer
        // (or null), is asked for as soon as it has come, before a new document drops it.
        this.responses = [];
        browser.on((m) => {
            if (m.sessionId !== sessionId) return;
            if (m.method === 'Network.responseReceived')
                this.responses.push({ url: m.params.response.url, requestId: m.params.requestId,
                                      loaderId: m.params.loaderId, body: null });
            if (m.method === 'Network.loadingFinished') {
                const r = this.responses.find((e) => e.requestId === m.params.requestId);
                if (r) r.body = this.bodyOf(m.params.requestId);
            }
            if (m.method === 'Runtime.consoleAPICalled')
                this.console.push(m.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
            if (m.method === 'Runtime.exceptionThrown')
                this.console.push('exception: ' + (m.params.exceptionDetails.exception?.description ??
                                                   m.params.exceptionDetails.text));
        });
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.sessionId);
    }

    async evaluate(expression) {
        const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
        if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
        return r.result.value;
    }

    async navigate(url) {
        await this.send('Page.navigate', { url });
    }

    async reload() {
        await this.send('Page.reload', { ignoreCache: false });
    }

    // Polls `expression` until it is truthy; its value, or an error after `seconds`.
    async waitFor(expression, seconds, what = expression) {
        const until = Date.now() + seconds * 1000;
        for (;;) {
            let value;
            try {
                value = await this.evaluate(expression);
            } catch {
                value = undefined;  // the page is still loading
            }
            if (value) return value;
            if (Date.now() > until) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
            await new Promise((r) => setTimeout(r, 100));
        }
    }

    // From now on, what the page loads is listed in `responses`.
    async trackResponses() {
        await this.send('Network.enable', { maxTotalBufferSize: 200e6, maxResourceBufferSize: 50e6 });
    }

    bodyOf(requestId) {
        return this.send('Network.getResponseBody', { requestId })
            .then(({ body, base64Encoded }) => Buffer.from(body, base64Encoded ? 'base64' : 'utf8'))
            .catch(() => null);
    }

    // The loader of the document the page shows now: its responses carry the same loaderId.
    async loaderId() {
        const { frameTree } = await this.send('Page.getFrameTree');
        return frameTree.frame.loaderId;
    }

    async tap(x, y) {
        const point = [{ x, y, id: 1 }];
        await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
        await new Promise((r) => setTimeout(r, 80));
        await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }

    // A finger drawn from one point to another over `ms`.
    async swipe(x0, y0, x1, y1, ms = 150) {
        const steps = 6;
        await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: x0, y: y0, id: 1 }] });
        for (let i = 1; i <= steps; ++i) {
            await new Promise((r) => setTimeout(r, ms / steps));
            const t = i / steps;
            await this.send('Input.dispatchTouchEvent', {
                type: 'touchMove', touchPoints: [{ x: x0 + (x1 - x0) * t, y: y0 + (y1 - y0) * t, id: 1 }],
            });
        }
        await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }

    // A key pressed and released: key as the DOM names it ('p', 'Escape'), its code and key code.
    async key(key, code, keyCode) {
        for (const type of ['keyDown', 'keyUp'])
            await this.send('Input.dispatchKeyEvent', { type, key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
    }

    async screenshot() {
        const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
        return Buffer.from(data, 'base64');
    }

    async close() {
        await this.browser.send('Target.closeTarget', { targetId: this.targetId });
    }
}
