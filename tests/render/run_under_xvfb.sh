#!/usr/bin/env bash
# Runs a program that opens windows: on the display where there is one, otherwise under a
# private Xvfb server of its own; either way with Mesa's software renderer, so that pictures
# come out as they do in CI. Listing a test program's tests opens no window and needs no
# display. Leaks that Mesa's and X's own libraries keep until exit are not reported
# (lsan.supp); ours still are.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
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
