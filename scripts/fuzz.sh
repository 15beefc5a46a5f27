#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a libFuzzer target with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/ and runs it for a bounded time, starting from its seed corpus in
# fuzz/corpus/TARGET. An input that breaks a rule is kept in build-fuzz/crashes/ and
# the run fails; rerun it with: build-fuzz/fuzz/TARGET build-fuzz/crashes/FILE
#   fuzz.sh TARGET SECONDS     (TARGET: fuzz_board_model, fuzz_graphml_reader or fuzz_table_reader)
set -euo pipefail
NODALIA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$NODALIA_ROOT/scripts/deps.sh"

if [ $# -ne 2 ]; then
    echo "usage: $0 TARGET SECONDS" >&2
    exit 2
fi
target=$1
seconds=$2
build=$NODALIA_ROOT/build-fuzz

nodalia_install_packages "${NODALIA_RUN_PACKAGES[@]}" "${NODALIA_TEST_PACKAGES[@]}"
# Only the fuzz targets and the libraries they reach are built; assertions stay on.
CC=clang CXX=clang++ nodalia_configure "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DNODALIA_WERROR=ON -DNODALIA_BUILD_FUZZ=ON -DNODALIA_BUILD_TESTS=OFF -DNODALIA_BUILD_BENCH=OFF
cmake --build "$build" --target "$target"

# New inputs go to a working corpus; the committed seeds are only read.
work=$build/corpus/$target
mkdir -p "$work" "$build/crashes"
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$build/crashes/$target-")
dictionary=$NODALIA_ROOT/fuzz/$target.dict
[ -f "$dictionary" ] && options+=(-dict="$dictionary")
"$build/fuzz/$target" "${options[@]}" "$work" "$NODALIA_ROOT/fuzz/corpus/$target"
