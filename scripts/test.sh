#!/usr/bin/env bash
# Builds Nodalia with its tests and benchmarks, warnings as errors, and runs every test.
set -euo pipefail
NODALIA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$NODALIA_ROOT/scripts/deps.sh"

nodalia_install_packages "${NODALIA_RUN_PACKAGES[@]}" "${NODALIA_TEST_PACKAGES[@]}"
nodalia_configure "$NODALIA_ROOT/build" -DNODALIA_WERROR=ON -DNODALIA_BUILD_TESTS=ON -DNODALIA_BUILD_BENCH=ON
cmake --build "$NODALIA_ROOT/build"
ctest --test-dir "$NODALIA_ROOT/build" --output-on-failure -j "$(nproc)"
