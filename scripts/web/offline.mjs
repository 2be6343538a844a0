// Writes the site's service worker, SITE/sw.js, from scripts/web/sw.js:
//   node scripts/web/offline.mjs SITE
// Its cache is named after a digest of every other file of the site, so any change to one of
// them makes a new build that replaces the cached one. The game's own files go to the build
// of the page that loads them (dashline-threads.* to the one with threads, dashline.* to the
// one without); the rest of the site to both.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const site = process.argv[2] ?? 'build/web/site';
const files = readdirSync(site).filter((f) => f !== 'sw.js').sort();
const digest = createHash('sha256');
for (const f of files) digest.update(f + '\0').update(readFileSync(join(site, f)));
const variants = {
    threads: files.filter((f) => f.startsWith('dashline-threads.')),
    single: files.filter((f) => f.startsWith('dashline.')),
};
const shared = ['./'].concat(files.filter((f) => !f.startsWith('dashline-threads.') && !f.startsWith('dashline.')));
const template = readFileSync(new URL('./sw.js', import.meta.url), 'utf8');
const worker = template
    .replace("'BUILD'", JSON.stringify(digest.digest('hex').slice(0, 16)))
    .replace('SHARED;', JSON.stringify(shared) + ';')
    .replace('VARIANTS;', JSON.stringify(variants) + ';');
writeFileSync(join(site, 'sw.js'), worker);
