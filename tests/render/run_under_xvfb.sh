#!/usr/bin/env bash
# Runs a program that opens windows: on the display where there is one, otherwise under a
# private Xvfb server of its own; either way with Mesa's software renderer, so that pictures
# come out as they do in CI. Listing a test program's tests opens no window and needs no
# display.
#
# The leak check at exit stays off here: it stops every thread to scan their stacks, and with
# Mesa's software driver winding its worker threads down at the same moment that stop can
# crash the checker itself, failing a test that passed. The same engine and client code runs
# under the leak check in the headless tests; lsan.supp keeps what Mesa's and X's libraries
# hold until exit out of the report when the check is switched back on by hand
# (RENDER_LEAK_CHECK=1).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ "${RENDER_LEAK_CHECK:-0}" != 1 ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
# Under the thread sanitizer: Mesa's shader compiler holds more locks at once than the
# sanitizer's lock-order detector can track, which stops the program; races are still found.
export TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS:}detect_deadlocks=0"
export LIBGL_ALWAYS_SOFTWARE=1
for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then exec "$@"; fi
done
if [ -n "${DISPLAY:-}" ]; then exec "$@"; fi

# Xvfb picks a free display itself and writes its number to the pipe, so parallel runs never
# race for one.
exec {numbers}<> <(:)
Xvfb -displayfd "$numbers" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
if ! read -r -t 10 -u "$numbers" display; then
  echo "run_under_xvfb: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$display"
"$@"
