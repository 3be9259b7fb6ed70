#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, builds the core again
# without Qt and the fuzz targets with clang, then runs every test headless, the core's tests
# and each fuzz target for a bounded time, the three side by side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
jobs=$(nproc)

# One compiler cache for the run, kept in the build folder: the build without Qt compiles the
# very objects of the core that the full build has just compiled, with the same flags.
export CCACHE_DIR="$root/build/ccache" CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=5G
cached=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

started=$SECONDS
stage() {
  local name=$1 from=$SECONDS
  shift
  "$@"
  echo "-- $name: $((SECONDS - from)) s"
}

build="$root/build/test"
core="$root/build/core"
fuzz="$root/build/fuzz"
# The benchmarks are compiled here, never run, so that they cannot rot unseen: this build has
# Qt and every library they link already, and the others have no Qt.
configure_test() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON "${cached[@]}" >/dev/null
  cmake --build "$build" -j "$jobs" --target all benchmarks
}
# Qt is never looked for here, so the core proves it needs none.
configure_core() {
  cmake -S "$root" -B "$core" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_CORE_ONLY=ON \
    "${cached[@]}" >/dev/null
  cmake --build "$core" -j "$jobs"
}
# libFuzzer needs clang; the fuzz build holds only the core and the fuzz targets.
configure_fuzz() {
  CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_FUZZ=ON \
    "${cached[@]}" >/dev/null
  cmake --build "$fuzz" -j "$jobs"
}
# The fuzz build waits on its language compiler most of its time: it goes beside the full build,
# its output kept until that is done.
logs=$(mktemp -d)
stage "fuzz build" configure_fuzz >"$logs/fuzz-build" 2>&1 &
fuzz_build=$!
trap 'kill "$fuzz_build" 2>/dev/null || true; rm -rf "$logs"' EXIT
stage "build with sanitizers" configure_test
fuzz_built=0
wait "$fuzz_build" || fuzz_built=$?
echo "== fuzz build"
cat "$logs/fuzz-build"
[ "$fuzz_built" -eq 0 ] || exit "$fuzz_built"
stage "build of the core without Qt" configure_core

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The fuzz targets run on a core each for a fixed time: the tests run beside them. Each log is
# printed whole once all are done, so that no two interleave.
names=(tests core fuzz)
dirs=("$build" "$core" "$fuzz")
pids=()
from=$SECONDS
for i in "${!names[@]}"; do
  ctest --test-dir "${dirs[$i]}" --output-on-failure --no-tests=error -j "$jobs" >"$logs/${names[$i]}" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!names[@]}"; do
  wait "${pids[$i]}" || failed=1
done
for i in "${!names[@]}"; do
  echo "== ctest of build/${dirs[$i]##*/}"
  cat "$logs/${names[$i]}"
done
echo "-- tests: $((SECONDS - from)) s"
echo "-- in all: $((SECONDS - started)) s"
exit "$failed"
