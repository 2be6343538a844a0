// node scripts/web/icons.mjs FOLDER: turns the icon-SIZE.rgba files that dashline-icons wrote
// into icon-SIZE.png, and removes them.
import { readdirSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { encodePng } from './png.mjs';

const folder = process.argv[2];
for (const name of readdirSync(folder)) {
    const m = /^icon-(\d+)\.rgba$/.exec(name);
    if (!m) continue;
    const size = Number(m[1]);
    writeFileSync(join(folder, `icon-${size}.png`), encodePng(size, size, readFileSync(join(folder, name))));
    rmSync(join(folder, name));
}
