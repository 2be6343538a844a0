// Serves the browser edition on 127.0.0.1: node scripts/web/serve.mjs SITE [PORT] [--not-isolated]
// PORT 0 takes a free one. Prints "Dashline is served at http://127.0.0.1:PORT/" once it
// listens. The headers make the page cross-origin isolated, where a browser then allows
// threads (--not-isolated leaves them out, as many hosts do, for the page's one-thread build),
// and keep a browser from holding on to an old build's files.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const site = resolve(process.argv[2] ?? 'build/web/site');
const port = Number(process.argv[3] ?? 8080);
const isolated = process.argv[4] !== '--not-isolated';
const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
    '.json': 'application/json', '.webmanifest': 'application/manifest+json',
};

// The path inside the site, or null for one that would leave it.
function fileFor(url) {
    const path = decodeURIComponent(new URL(url, 'http://x').pathname);
    const file = normalize(join(site, path.endsWith('/') ? path + 'index.html' : path));
    return file === site || file.startsWith(site + sep) ? file : null;
}

const server = createServer(async (request, response) => {
    const headers = { 'Cache-Control': 'no-cache' };
    if (isolated) {
        headers['Cross-Origin-Opener-Policy'] = 'same-origin';
        headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
    }
    let file = null;
    try {
        file = fileFor(request.url);
    } catch {
        // a malformed escape: not found
    }
    try {
        if (!file || !(await stat(file)).isFile()) throw new Error('not a file');
        const body = await readFile(file);
        headers['Content-Type'] = types[extname(file)] ?? 'application/octet-stream';
        response.writeHead(200, headers);
        response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
        response.writeHead(404, { ...headers, 'Content-Type': 'text/plain' });
        response.end('not found\n');
    }
});
server.listen(port, '127.0.0.1', () => {
    console.log(`Dashline is served at http://127.0.0.1:${server.address().port}/`);
});
