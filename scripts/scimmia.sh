#!/usr/bin/env bash
# The long monkey on the real window: scripts/scimmia.sh [seeds] [actions]
# runs seeds 1..seeds (default 10) of `actions` actions each (default 20000), each seed in a
# process of its own on a virtual display of its own, TAVEM_SCIMMIA_PARALLELI at a time
# (default 4), with the test program of $TAVEM_BUILD_DIR (default build; for the sanitizers
# a build configured with -DTAVEM_SANITIZE=ON, where only test_utente need be built).
# Each seed leaves in $TAVEM_SCIMMIA_CARTELLA (default $TAVEM_BUILD_DIR/scimmia/): its log, the list of its actions and, when
# it broke a rule, crashed or met a sanitizer, the shortest list that still fails
# (scimmia-<seed>-ridotta.txt, with the code a test pastes). A shrink plays TAVEM_SCIMMIA_FIGLI
# lists side by side (default 4). Exits non-zero when a seed failed. With
# TAVEM_SCIMMIA_TRACCIA=<path> each process also writes <path>-<pid>.txt, a digest of the
# document after every action: a run and its list played again differ first at the
# action that played otherwise.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${TAVEM_BUILD_DIR:-$root/build}" && pwd)"
semi="${1:-10}"
azioni="${2:-20000}"
paralleli="${TAVEM_SCIMMIA_PARALLELI:-4}"
programma="$build/tests/utente/test_utente"
cartella="${TAVEM_SCIMMIA_CARTELLA:-$build/scimmia}"
[ -x "$programma" ] || { echo "no $programma: build the target test_utente first" >&2; exit 2; }
mkdir -p "$cartella"
cd "$cartella"

# The sanitizers' options of the test run (cmake/verifiche.cmake), harmless without them.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$root/cmake/ubsan.supp"
export LSAN_OPTIONS="suppressions=$root/cmake/lsan.supp"
export QT_QPA_PLATFORM=xcb QTEST_FUNCTION_TIMEOUT=86400000 TAVEM_SCIMMIA_CARTELLA="$cartella"
# Qt seeds its hashes anew in every process: an order taken from a hash would make a
# list play otherwise in the process that shrinks it.
export QT_HASH_SEED=0

# The scene hands out its selection in the order of the items' addresses: without the
# address randomisation a list plays the same in the process that shrinks it (the
# personality is inherited by the shrink's children).
schermo=(setarch "$(uname -m)" -R xvfb-run -a -s "-screen 0 1600x1000x24")

seme() {
  local s="$1"
  if TAVEM_SCIMMIA_SEMI="$s" TAVEM_SCIMMIA_AZIONI="$azioni" \
      "${schermo[@]}" "$programma" TestScimmiaLunga >"scimmia-$s.log" 2>&1; then
    echo "seed $s: $azioni actions, every rule kept"
    return 0
  fi
  # A rule broken in the run has been shrunk there; a crash or a sanitizer's report ended
  # the process first: its list, up to the action that did it, is shrunk now.
  if [ ! -s "scimmia-$s-ridotta.txt" ] && [ -s "scimmia-$s.txt" ]; then
    TAVEM_SCIMMIA_RIDUCI="$cartella/scimmia-$s.txt" \
      "${schermo[@]}" "$programma" TestScimmiaLunga >"scimmia-$s-riduzione.log" 2>&1
  fi
  echo "seed $s FAILED: see $cartella/scimmia-$s.log and scimmia-$s-ridotta.txt"
  return 1
}

pid=()
for s in $(seq 1 "$semi"); do
  while [ "$(jobs -rp | wc -l)" -ge "$paralleli" ]; do
    sleep 1
  done
  seme "$s" &
  pid+=($!)
  # xvfb-run -a takes the first display free when it looks: seeds started at once may
  # pick the same one.
  sleep 3
done
# Each seed's own status: one that ended while the others ran counts too.
falliti=0
for p in "${pid[@]}"; do
  wait "$p" || falliti=$((falliti + 1))
done
echo "$semi seeds of $azioni actions: $falliti failed"
[ "$falliti" -eq 0 ]
