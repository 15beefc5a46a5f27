#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests that use a display server (CTest label "display"), or those
# whose names match PATTERN, N times in a row while busy loops keep every core
# loaded, to show that none of them depends on timing; with --quiet, on an
# otherwise idle machine, where a test that races ahead of the program fails.
# Stops at the first failure and keeps its output.
#   scripts/flake-hunt.sh [--quiet] N [BUILD_DIR [PATTERN]]    (build/ by default; build-asan/ too)
# Builds nothing: build the folder first (scripts/test.sh builds both).
set -euo pipefail
NODALIA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
load=busy
if [ "${1:-}" = --quiet ]; then
    load=quiet
    shift
fi
runs=${1:?usage: flake-hunt.sh [--quiet] N [BUILD_DIR [PATTERN]]}
build=$(cd "${2:-$NODALIA_ROOT/build}" && pwd)
[ -f "$build/CTestTestfile.cmake" ] || { echo "flake-hunt.sh: $build is not a build folder" >&2; exit 2; }
if [ -n "${3:-}" ]; then
    selection=(-R "$3")
else
    selection=(-L display)
fi
grep -q '^NODALIA_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && source "$NODALIA_ROOT/scripts/sanitizer_env.sh"

busy=()
stop_load() { [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true; }
trap stop_load EXIT
if [ "$load" = busy ]; then
    for ((core = 0; core < $(nproc); core++)); do
        (while :; do :; done) &
        busy+=($!)
    done
fi

log=$(mktemp)
start=$SECONDS
for ((run = 1; run <= runs; run++)); do
    if ! ctest --test-dir "$build" "${selection[@]}" --output-on-failure -j "$(nproc)" >"$log" 2>&1; then
        cat "$log"
        echo "flake-hunt.sh: run $run of $runs failed ($load); its output is above and in $log" >&2
        exit 1
    fi
    echo "run $run of $runs: $(grep -o '[0-9]* tests failed out of [0-9]*' "$log" | sed 's/^0 tests failed out of/all passed of/')"
done
rm -f "$log"
echo "$runs runs of the selected tests passed ($load) in $((SECONDS - start)) s"
