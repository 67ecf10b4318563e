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
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// What has been sent, for the test: GET /__sent answers it as JSON and starts counting again.
const sent = { requests: 0, bytes: 0, files: {}, counts: {} };

const server = http.createServer((request, response) => {
  if (request.url === '/__sent') {
    response.writeHead(200, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' }).end(JSON.stringify(sent));
    sent.requests = 0;
    sent.bytes = 0;
    sent.files = {};
    sent.counts = {};
    return;
  }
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
  // Validators, so a browser that has the file already is answered with 304 and no body.
  const stat = fs.statSync(file);
  const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
  const headers = {
    'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cache-Control': 'no-cache',
    'ETag': tag,
    'Last-Modified': stat.mtime.toUTCString(),
  };
  sent.requests += 1;
  if (request.headers['if-none-match'] === tag) {
    count(name, 0);
    response.writeHead(304, headers).end();
    return;
  }
  // Compressed for a browser that takes it, as a web server would send it: Brotli, else gzip.
  const accepted = request.headers['accept-encoding'] || '';
  const encoding = /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
  if (encoding) {
    const body = compressed(file, encoding);
    response.writeHead(200, { ...headers, 'Content-Encoding': encoding, 'Content-Length': body.length, 'Vary': 'Accept-Encoding' });
    count(name, request.method === 'HEAD' ? 0 : body.length);
    response.end(request.method === 'HEAD' ? undefined : body);
    return;
  }
  response.writeHead(200, { ...headers, 'Content-Length': stat.size });
  count(name, request.method === 'HEAD' ? 0 : stat.size);
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  fs.createReadStream(file).pipe(response);
});

function count(name, bytes) {
  sent.bytes += bytes;
  sent.files[name] = (sent.files[name] || 0) + bytes;
  sent.counts[name] = (sent.counts[name] || 0) + 1;
}

// Each file compressed once in each encoding, again when it changes; tools/web/build.sh leaves
// them compressed beside it (NAME.br, NAME.gz).
const cache = new Map();
function compressed(file, encoding) {
  const stamp = fs.statSync(file).mtimeMs;
  const ready = file + (encoding === 'br' ? '.br' : '.gz');
  if (fs.existsSync(ready) && fs.statSync(ready).mtimeMs >= stamp) return fs.readFileSync(ready);
  const key = encoding + ' ' + file;
  const kept = cache.get(key);
  if (kept && kept.stamp === stamp) return kept.body;
  const bytes = fs.readFileSync(file);
  const body = encoding === 'br'
    ? zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                 [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } })
    : zlib.gzipSync(bytes, { level: 9 });
  cache.set(key, { stamp, body });
  return body;
}
server.listen(port, address, () => console.log(`serving ${root} on http://${address}:${port}/`));
