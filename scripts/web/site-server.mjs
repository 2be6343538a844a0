// Starts serve.mjs on a free port for a test or a measurement: { server, address }.
import { spawn } from 'node:child_process';

export function serveSite(site) {
    const server = spawn(process.execPath, [new URL('./serve.mjs', import.meta.url).pathname, site, '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    return new Promise((resolve, reject) => {
        server.stdout.on('data', (d) => {
            const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
            if (m) resolve({ server, address: m[0] });
        });
        server.on('exit', () => reject(new Error('the server ended before it listened')));
    });
}
