#!/usr/bin/env bash
# `make test-web`: Debian's Chromium and a DevTools driver from npm (both installed once),
# then the browser build's checks (test-web.mjs).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build-web}" && pwd)"
cache="${QUIVER_WEB_CACHE:-$HOME/.cache/quiver-web}"
driver="$cache/driver"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! command -v chromium >/dev/null; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends chromium
fi
if [ ! -d "$driver/node_modules/playwright-core" ]; then
  mkdir -p "$driver"
  echo '{"name": "quiver-web-driver", "private": true}' >"$driver/package.json"
  (cd "$driver" && npm install --no-audit --no-fund --silent playwright-core@1.66)
fi
node "$here/test-web.mjs" "$build" "$driver"
