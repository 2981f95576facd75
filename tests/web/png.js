// Reads the PNG screenshots Chromium takes (8-bit RGB or RGBA, not
// interlaced) into pixels, for checks by colour.
"use strict";

const zlib = require("zlib");

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// {width, height, at(x, y) -> [r, g, b]}
function decodePng(buffer) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString("ascii", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0) {
        throw new Error(`unexpected PNG: depth ${depth}, colour type ${colour}, interlace ${interlace}`);
      }
      channels = colour === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      pixels[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  return {
    width,
    height,
    at: (x, y) => {
      const i = Math.floor(y) * stride + Math.floor(x) * channels;
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    },
  };
}

// The average colour of a rectangle [x, y, width, height].
function averageColour(image, [x, y, width, height]) {
  const sum = [0, 0, 0];
  let count = 0;
  for (let j = Math.floor(y); j < y + height; ++j) {
    for (let i = Math.floor(x); i < x + width; ++i) {
      const pixel = image.at(i, j);
      sum[0] += pixel[0];
      sum[1] += pixel[1];
      sum[2] += pixel[2];
      ++count;
    }
  }
  return sum.map((value) => value / Math.max(count, 1));
}

// The share of a rectangle's pixels that are the coin's gold.
function goldShare(image, [x, y, width, height]) {
  let gold = 0;
  let all = 0;
  for (let j = Math.floor(y); j < y + height; j += 2) {
    for (let i = Math.floor(x); i < x + width; i += 2) {
      const [r, g, b] = image.at(i, j);
      gold += r > 180 && g > 130 && b < 90 ? 1 : 0;
      ++all;
    }
  }
  return gold / all;
}

// The share of the picture the game drew on: every pixel but those of the
// pure black the page would show around a letterboxed game (every 4th one
// looked at).
function gameShare(image) {
  let drawn = 0;
  let all = 0;
  for (let y = 0; y < image.height; y += 4) {
    for (let x = 0; x < image.width; x += 4) {
      const [r, g, b] = image.at(x, y);
      drawn += r + g + b > 0 ? 1 : 0;
      ++all;
    }
  }
  return drawn / all;
}

module.exports = {decodePng, averageColour, goldShare, gameShare};
