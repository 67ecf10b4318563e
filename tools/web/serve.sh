#!/usr/bin/env bash
# Serves the web build (tools/web/build.sh) for trying it: tools/web/serve.sh [PORT] [ADDRESS]
# On 127.0.0.1:8080 by default; give 0.0.0.0 to reach it from a phone on the same network.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -f build/web/index.html ] || { echo "serve: no web build; run tools/web/build.sh first" >&2; exit 1; }
exec node tools/web/serve.js "${1:-8080}" "${2:-127.0.0.1}"
