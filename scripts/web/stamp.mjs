// A copy of a built site that is another build of it, for the test of a new build replacing a
// cached one without building twice: every file carries a mark of the copy's name, in a form
// that leaves it working, and the service worker is written anew (a new digest).
//   stampedCopy(SITE, COPY, NAME); stampOf(BODY) -> the NAME a body carries, or null
import { cpSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';

const prefix = 'dashline-build-';

// The mark, in each kind of file: a comment, a custom section (wasm), trailing bytes that the
// reader does not reach (the font package, PNG after its end), or a member (JSON).
function stamped(file, body, mark) {
    if (/\.(js|mjs)$/.test(file)) return Buffer.concat([body, Buffer.from(`\n// ${mark}\n`)]);
    if (file.endsWith('.html')) return Buffer.concat([body, Buffer.from(`<!-- ${mark} -->\n`)]);
    if (file.endsWith('.webmanifest')) return Buffer.from(JSON.stringify({ ...JSON.parse(body), [mark]: true }));
    if (file.endsWith('.wasm')) {
        const name = Buffer.from(mark);
        if (name.length > 126) throw new Error('a mark too long for one byte of length');
        return Buffer.concat([body, Buffer.from([0, name.length + 1, name.length]), name]);
    }
    return Buffer.concat([body, Buffer.from(mark)]);
}

export function stampedCopy(site, copy, name) {
    cpSync(site, copy, { recursive: true });
    for (const file of readdirSync(copy)) {
        if (file === 'sw.js') continue;
        const path = join(copy, file);
        writeFileSync(path, stamped(file, readFileSync(path), prefix + name));
    }
    execFileSync(process.execPath, [new URL('./offline.mjs', import.meta.url).pathname, copy]);
}

export function stampOf(body) {
    const text = body.toString('latin1');
    const at = text.lastIndexOf(prefix);
    return at < 0 ? null : /^[\w.]+/.exec(text.slice(at + prefix.length))?.[0] ?? null;
}
