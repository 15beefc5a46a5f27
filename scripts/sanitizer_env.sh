# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the sanitized build's tests: any report
# aborts the program under test, which fails its test.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$NODALIA_ROOT/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
