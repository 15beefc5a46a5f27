#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Nodalia and starts it. Extra arguments go to the program.
set -euo pipefail
NODALIA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$NODALIA_ROOT/scripts/deps.sh"

nodalia_install_packages "${NODALIA_RUN_PACKAGES[@]}"
nodalia_configure "$NODALIA_ROOT/build" -DNODALIA_BUILD_TESTS=OFF -DNODALIA_BUILD_BENCH=OFF
cmake --build "$NODALIA_ROOT/build" --target nodalia
exec "$NODALIA_ROOT/build/nodalia" "$@"
