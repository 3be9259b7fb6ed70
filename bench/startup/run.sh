#!/usr/bin/env bash
# Start-up time of the program, from process start to its main window shown and first painted,
# against two bare Qt programs: one that shows an empty 1024 x 768 window, and one that shows a
# window of that size with a menu bar of nine menus and a label, the least a first paint that
# shows text pays. All three run in turn under a virtual X display that this script starts; a
# Release build.
#   bash bench/startup/run.sh [ROUNDS]    (15 by default, at least 10)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${1:-15}
if [ "$rounds" -lt 10 ]; then
  echo "at least 10 rounds" >&2
  exit 2
fi

if ! command -v Xvfb >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends xvfb
fi

build=$root/build/release
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target velkoran bare_window text_window startup_timer >/dev/null

number=70
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
runtime=$(mktemp -d)
chmod 700 "$runtime"
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$number" ] && break
  sleep 0.1
done

echo "Start-up to the first paint, $rounds rounds, display :$number"
DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" "$build/bin/startup_timer" "$rounds" \
  "$build/bin/bare_window" "$build/bin/text_window" "$build/bin/velkoran"
