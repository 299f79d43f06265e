#!/usr/bin/env bash
# Fuzzes one file reader with libFuzzer: builds the harnesses with clang under both
# sanitizers in build-fuzz/ (or $TAVEM_FUZZ_DIR), gathers its starting inputs (the
# corpus kept in fuzz/corpora/<reader>, else the test fixtures and files written by the
# program's own writers) and runs it.
#   scripts/fuzz.sh <reader> [libFuzzer options...]
# Readers: dxf ifc documento piano oggetto appunti impostazioni immagine modello3d
# The inputs found so far stay in <dir>/corpus/<reader>; a crash, leak or hang is
# written to <dir>/crash/<reader>/ and stops the run. Example:
#   scripts/fuzz.sh documento -fork=2 -max_total_time=1800 -timeout=1
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${TAVEM_FUZZ_DIR:-$root/build-fuzz}"
lettore="${1:?usage: scripts/fuzz.sh <reader> [libFuzzer options...]}"
shift
command -v clang++ >/dev/null || { echo "clang++ is needed: apt-get install clang" >&2; exit 2; }
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVEM_FUZZ=ON -DTAVEM_TESTS=OFF
fi
# Several readers started together build one after another, not over each other.
mkdir -p "$dir"
flock "$dir/.costruzione.lock" cmake --build "$dir" --target "fuzz_$lettore" fuzz_semi --parallel "${TAVEM_JOBS:-$(nproc)}"

# Leaks of the platform's libraries at exit are theirs (fontconfig, D-Bus, GLib).
export LSAN_OPTIONS="suppressions=$root/cmake/lsan.supp:${LSAN_OPTIONS:-}"
# Undefined behaviour in Qt's own headers is Qt's too; anywhere else it stops the run.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/cmake/ubsan.supp:${UBSAN_OPTIONS:-}"
# A small quarantine: recycling a large one takes long enough to pass for a hang.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=16:${ASAN_OPTIONS:-}"
corpus="$dir/corpus/$lettore"
# The minimised corpus of the last long run (kept in the repository): a new run starts
# where that one stopped instead of from the seeds.
salvato="$root/fuzz/corpora/$lettore"
mkdir -p "$corpus" "$dir/crash/$lettore"
if [ -z "$(ls -A "$corpus")" ] && [ -d "$salvato" ] && [ -n "$(ls -A "$salvato")" ]; then
  cp "$salvato"/* "$corpus"/
fi
if [ -z "$(ls -A "$corpus")" ]; then
  case "$lettore" in
    dxf) cp "$root"/tests/fixtures/dxf/*.dxf "$corpus"/ ;;
    ifc) cp "$root"/tests/fixtures/ifc/*.ifc "$corpus"/ ;;
    *)
      QT_QPA_PLATFORM=offscreen "$dir/fuzz/fuzz_semi" "$dir/semi"
      cp "$dir/semi/$lettore"/* "$corpus"/ ;;
  esac
fi
# The same input must cover the same code in every run, or fork mode, which merges what
# each job saw, takes the difference for new paths without end. Where addresses lie
# changes the order of pointer-keyed tables, and Qt seeds its hashes at random: both are
# fixed for the run.
export QT_HASH_SEED=0
fisso=()
if setarch -R true 2>/dev/null; then fisso=(setarch -R); fi
cd "$dir/crash/$lettore"
exec "${fisso[@]}" "$dir/fuzz/fuzz_$lettore" -artifact_prefix="$dir/crash/$lettore/" -rss_limit_mb=4096 "$@" "$corpus"
