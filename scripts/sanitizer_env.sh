# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the sanitized build's tests: any report
# aborts the program under test, which fails its test.
# GCC 12's runtime, following calls of __tls_get_addr under Debian 12's C
# library, records some libraries' dynamic thread-local blocks at bogus
# addresses, and the leak checker dies reading them at exit ("Tracer caught
# signal 11"), depending on where things lie in memory. Without following
# those calls it still scans every thread's own storage.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$NODALIA_ROOT/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
