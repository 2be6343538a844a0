// Starts serve.mjs for a test or a measurement: { server, address }. On a free port unless
// one is given (a server that comes back at the same address); isolated: false leaves out
// the headers that make the page cross-origin isolated.
import { spawn } from 'node:child_process';

export function serveSite(site, { port = 0, isolated = true } = {}) {
    const args = [new URL('./serve.mjs', import.meta.url).pathname, site, String(port)];
    if (!isolated) args.push('--not-isolated');
    const server = spawn(process.execPath, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    return new Promise((resolve, reject) => {
        server.stdout.on('data', (d) => {
            const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
            if (m) resolve({ server, address: m[0] });
        });
        server.on('exit', () => reject(new Error('the server ended before it listened')));
    });
}
