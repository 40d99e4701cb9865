// Debian's Chromium driven by playwright-core, and a local server for a
// folder to open in it: what the page's tests and its benchmark share.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('playwright-core');

const CHROMIUM = process.env.QUORVEL_CHROMIUM || '/usr/bin/chromium';
const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.bmp': 'image/bmp',
};

// Serves `folder` on a free port of 127.0.0.1, but the files named in
// `hidden`; resolves to the server.
function serve(folder, { hidden = [] } = {}) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname.replace(/\/$/, '/index.html');
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder) || !fs.existsSync(file) || hidden.includes(path.basename(file))) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function launchChromium() {
  return chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'] });
}

module.exports = { serve, launchChromium };
