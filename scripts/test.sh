#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Nodalia with its tests and benchmarks, warnings as errors, and runs every test;
# then runs the whole suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and fuzzes each fuzz target a short while.
set -euo pipefail
NODALIA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$NODALIA_ROOT/scripts/deps.sh"

nodalia_install_packages "${NODALIA_RUN_PACKAGES[@]}" "${NODALIA_TEST_PACKAGES[@]}" "${NODALIA_WEB_PACKAGES[@]}"
nodalia_configure "$NODALIA_ROOT/build" -DNODALIA_WERROR=ON -DNODALIA_BUILD_TESTS=ON -DNODALIA_BUILD_BENCH=ON
cmake --build "$NODALIA_ROOT/build"
ctest --test-dir "$NODALIA_ROOT/build" --output-on-failure -j "$(nproc)"

# The web edition: built as ./scripts/web.sh builds it, its module compared with
# the program just built, its page driven in Debian's Chromium.
nodalia_build_web
NODALIA_PROGRAM="$NODALIA_ROOT/build/nodalia" node --test "$NODALIA_ROOT"/tests/web/*.test.mjs

# Unoptimised, so that assertions hold too and GCC's flow warnings, which the
# sanitizers' instrumentation misleads, stay with the plain build.
nodalia_configure "$NODALIA_ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DNODALIA_SANITIZE=ON -DNODALIA_WERROR=ON \
    -DNODALIA_BUILD_TESTS=ON -DNODALIA_BUILD_BENCH=OFF
cmake --build "$NODALIA_ROOT/build-asan"
(
    source "$NODALIA_ROOT/scripts/sanitizer_env.sh"
    ctest --test-dir "$NODALIA_ROOT/build-asan" --output-on-failure -j "$(nproc)"
)

if command -v clang++ >/dev/null; then
    for target in fuzz_board_model fuzz_graphml_reader fuzz_table_reader; do
        "$NODALIA_ROOT/scripts/fuzz.sh" "$target" 20
    done
else
    echo "clang++ not found: fuzzing left out"
fi
