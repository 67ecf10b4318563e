// Serves build/web/ over HTTP for trying the web build: node tools/web/serve.js [PORT] [ADDRESS]
// (127.0.0.1 unless an address is given; 0.0.0.0 lets a phone on the same network in).
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(__dirname, '../../build/web');
const port = Number(process.argv[2] || 8080);
const address = process.argv[3] || '127.0.0.1';
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
};

const server = http.createServer((request, response) => {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  // Only files inside the build folder.
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  const headers = {
    'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
  };
  // Compressed for a browser that takes it, as a web server would send it.
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    const body = compressed(file);
    response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
    response.end(request.method === 'HEAD' ? undefined : body);
    return;
  }
  response.writeHead(200, { ...headers, 'Content-Length': fs.statSync(file).size });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  fs.createReadStream(file).pipe(response);
});

// Each file compressed once, again when it changes.
const cache = new Map();
function compressed(file) {
  const stamp = fs.statSync(file).mtimeMs;
  const kept = cache.get(file);
  if (kept && kept.stamp === stamp) return kept.body;
  const body = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  cache.set(file, { stamp, body });
  return body;
}
server.listen(port, address, () => console.log(`serving ${root} on http://${address}:${port}/`));
