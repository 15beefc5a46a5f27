#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition: the core as WebAssembly (Debian's emscripten), the page
# (TypeScript bundled by esbuild, from the lock file), build-web/site/ and the
# one-file build-web/nodalia.html. Then serves the site on http://127.0.0.1:8080/.
#   ./scripts/web.sh           builds and serves
#   ./scripts/web.sh --build   only builds
set -euo pipefail
NODALIA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$NODALIA_ROOT/scripts/deps.sh"

only_build=false
case "${1:-}" in
    --build) only_build=true ;;
    "") ;;
    *) echo "Uso: $0 [--build]" >&2; exit 2 ;;
esac

nodalia_install_packages "${NODALIA_WEB_PACKAGES[@]}"
nodalia_build_web

if ! $only_build; then
    echo "Nodalia en http://127.0.0.1:8080/ (Ctrl+C para terminar)"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$NODALIA_ROOT/build-web/site"
fi
