#!/usr/bin/env bash
# Configures (once) and builds TavemCad and its tests in build/ (or $TAVEM_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAVEM_BUILD_DIR:-$root/build}"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="${TAVEM_BUILD_TYPE:-RelWithDebInfo}" "$@"
fi
# Build folders of one checkout share the compiler cache.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake --build "$build" --parallel "${TAVEM_JOBS:-$(nproc)}"
