// Reads the PNG files Chromium's screenshots are (8 bits a channel, RGB or RGBA, not
// interlaced) into { width, height, rgba }, and measures what a picture shows.
import { deflateSync, inflateSync } from 'node:zlib';

export function decodePng(bytes) {
    let at = 8, width = 0, height = 0, type = 0;
    const data = [];
    while (at < bytes.length) {
        const length = bytes.readUInt32BE(at);
        const kind = bytes.toString('latin1', at + 4, at + 8);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (kind === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            type = body[9];
            if (body[8] !== 8 || body[12] !== 0 || (type !== 2 && type !== 6))
                throw new Error('unsupported PNG layout');
        } else if (kind === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const channels = type === 6 ? 4 : 3;
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rgba = Buffer.alloc(width * height * 4);
    let previous = Buffer.alloc(stride), row = Buffer.alloc(stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? row[i - channels] : 0, b = previous[i];
            const c = i >= channels ? previous[i - channels] : 0;
            let v = line[i];
            if (filter === 1) v += a;
            else if (filter === 2) v += b;
            else if (filter === 3) v += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            row[i] = v & 255;
        }
        for (let x = 0; x < width; ++x) {
            for (let k = 0; k < 3; ++k) rgba[(y * width + x) * 4 + k] = row[x * channels + k];
            rgba[(y * width + x) * 4 + 3] = channels === 4 ? row[x * channels + 3] : 255;
        }
        [previous, row] = [row, previous];
    }
    return { width, height, rgba };
}

// How varied a region of the picture is: the share of its most common colour (coarsely
// binned) and how many bins are used. A blank or one-colour screen has share near 1.
export function colourSpread(image, { x0 = 0, y0 = 0, x1 = image.width, y1 = image.height } = {}) {
    const bins = new Map();
    let count = 0;
    for (let y = y0; y < y1; y += 2)
        for (let x = x0; x < x1; x += 2) {
            const i = (y * image.width + x) * 4;
            const key = (image.rgba[i] >> 4) << 8 | (image.rgba[i + 1] >> 4) << 4 | (image.rgba[i + 2] >> 4);
            bins.set(key, (bins.get(key) ?? 0) + 1);
            ++count;
        }
    const top = Math.max(...bins.values());
    return { topShare: top / count, colours: bins.size };
}

// The share of pixels that differ clearly between two pictures of one size.
export function changedShare(a, b) {
    let changed = 0;
    for (let i = 0; i < a.rgba.length; i += 16) {
        const d = Math.abs(a.rgba[i] - b.rgba[i]) + Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                  Math.abs(a.rgba[i + 2] - b.rgba[i + 2]);
        if (d > 48) ++changed;
    }
    return changed / (a.rgba.length / 16);
}

// Encodes RGBA rows (top first) as a PNG file's bytes.
export function encodePng(width, height, rgba) {
    const crcTable = Array.from({ length: 256 }, (_, n) => {
        let c = n;
        for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        return c >>> 0;
    });
    const crc = (bytes) => {
        let c = 0xffffffff;
        for (const b of bytes) c = crcTable[(c ^ b) & 255] ^ (c >>> 8);
        return (c ^ 0xffffffff) >>> 0;
    };
    const chunk = (kind, body) => {
        const head = Buffer.alloc(8);
        head.writeUInt32BE(body.length, 0);
        head.write(kind, 4, 'latin1');
        const tail = Buffer.alloc(4);
        tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), body])), 0);
        return Buffer.concat([head, body, tail]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8;  // bits a channel
    header[9] = 6;  // RGBA
    const raw = Buffer.alloc((width * 4 + 1) * height);
    for (let y = 0; y < height; ++y)
        Buffer.from(rgba.buffer, rgba.byteOffset + y * width * 4, width * 4).copy(raw, y * (width * 4 + 1) + 1);
    return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                          chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}
