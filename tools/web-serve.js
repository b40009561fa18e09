#!/usr/bin/env node
// Serves the browser game's folder on 127.0.0.1: precompressed FILE.gz where the browser takes
// gzip, the types browsers insist on (application/wasm for streaming compilation), versioned
// files (?v=...) cached for good, the page and its service worker always revalidated.
//   node tools/web-serve.js FOLDER [PORT]     (PORT 0 picks a free one; the address is printed)
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".json": "application/json",
};

// server.setRoot(folder) serves another folder from then on (a new version, in tests).
function serve(root, port, onListening) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    let name = decodeURIComponent(url.pathname);
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, { "Content-Type": "text/plain" });
      response.end("not found\n");
      return;
    }
    const headers = {
      "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
      "Cache-Control": url.searchParams.has("v") ? "public, max-age=31536000, immutable" : "no-cache",
      "Vary": "Accept-Encoding",
    };
    let body = file;
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "") && fs.existsSync(file + ".gz")) {
      body = file + ".gz";
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = fs.statSync(body).size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else fs.createReadStream(body).pipe(response);
  });
  server.setRoot = (folder) => {
    root = folder;
  };
  server.listen(port, "127.0.0.1", () => onListening(server));
  return server;
}

module.exports = { serve };

if (require.main === module) {
  const root = path.resolve(process.argv[2] || ".");
  const port = Number(process.argv[3] || 8080);
  serve(root, port, (server) => console.log(`crewhunt: serving ${root} at http://127.0.0.1:${server.address().port}/`));
}
