#!/usr/bin/env bash
# Tests the web build (tools/web/build.sh) in Debian's Chromium, headless, through playwright-core:
# serves build/web/ on 127.0.0.1, plays it by touch (tools/web/test.js) and writes screenshots to
# build/web-shots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
source tools/packages.sh
ensure_packages "${KENMORA_WEB_TEST_PACKAGES[@]}"
# Node.js and npm: Debian's, unless the machine has its own (which brings npm along).
command -v node >/dev/null || ensure_packages nodejs
command -v npm >/dev/null || ensure_packages npm
[ -f build/web/index.html ] || { echo "web test: no web build; run tools/web/build.sh first" >&2; exit 1; }
if [ ! -d tools/web/node_modules/playwright-core ]; then
    (cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
fi

port=$(( 20000 + RANDOM % 20000 ))
node tools/web/serve.js "$port" 127.0.0.1 >build/web-serve.log 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    grep -q serving build/web-serve.log 2>/dev/null && break
    sleep 0.1
done
rm -rf build/web-shots
NODE_PATH=$root/tools/web/node_modules node tools/web/test.js "http://127.0.0.1:$port/" build/web-shots
