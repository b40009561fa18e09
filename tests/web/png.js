// Reads the RGBA pixels of the PNG screenshots Chromium takes (8-bit RGB or RGBA, not
// interlaced), with node's zlib alone.
"use strict";
const zlib = require("zlib");

function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

function decode(buffer) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString("latin1", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) throw new Error("unsupported PNG");
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const add = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 3; ++c) pixels[(y * width + x) * 4 + c] = line[x * channels + c];
      pixels[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    previous = line;
  }
  return { width, height, pixels };
}

// Mean absolute difference per channel (0 to 255) of two pictures inside a rectangle of
// fractions of their size.
function difference(a, b, box) {
  const x0 = Math.floor(box.x * a.width), x1 = Math.floor((box.x + box.w) * a.width);
  const y0 = Math.floor(box.y * a.height), y1 = Math.floor((box.y + box.h) * a.height);
  let sum = 0, count = 0;
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x)
      for (let c = 0; c < 3; ++c) {
        const i = (y * a.width + x) * 4 + c;
        sum += Math.abs(a.pixels[i] - b.pixels[i]);
        ++count;
      }
  return sum / count;
}

// How many distinct colours (to 4 bits a channel) a picture has: a blank one has one or two.
function colourCount(picture) {
  const seen = new Set();
  for (let i = 0; i < picture.pixels.length; i += 4)
    seen.add(((picture.pixels[i] >> 4) << 8) | ((picture.pixels[i + 1] >> 4) << 4) | (picture.pixels[i + 2] >> 4));
  return seen.size;
}

module.exports = { decode, difference, colourCount };
