#!/usr/bin/env bash
# One long fuzzing run of a reader: scripts/fuzz.sh in fork mode, stopped at 10 million
# executions or after 30 minutes in which no new coverage feature turned up, whichever
# comes first. The fuzzer's output goes to <reader>.log in the folder given (default
# build-fuzz/), and the reason for the stop is its last line.
#   scripts/fuzzlungo.sh <reader> [log folder] [libFuzzer options...]
# Readers that keep what an input loaded (settings, documents, floors) trigger a leak
# check after every input; `-detect_leaks=0` leaves the check to each worker's exit.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
lettore="${1:?usage: scripts/fuzzlungo.sh <reader> [log folder] [libFuzzer options...]}"
cartella="${2:-${TAVEM_FUZZ_DIR:-$root/build-fuzz}}"
shift $(($# >= 2 ? 2 : 1))
esecuzioniMassime=10000000
secondiSenzaNovita=1800
mkdir -p "$cartella"
log="$cartella/$lettore.log"
# A group of its own, so that the stop reaches the workers too.
setsid "$root/scripts/fuzz.sh" "$lettore" -fork=1 -timeout=1 "$@" > "$log" 2>&1 &
fuzzer=$!
ultimeCaratteristiche=""
ultimaNovita=$(date +%s)
motivo="the fuzzer ended by itself"
while kill -0 "$fuzzer" 2>/dev/null; do
  sleep 20
  # Fork mode's status lines: "#<executions>: cov: <edges> ft: <features> ..."
  riga=$(grep -aE '^#[0-9]+:' "$log" | tail -1)
  esecuzioni=$(sed -nE 's/^#([0-9]+):.*/\1/p' <<<"$riga")
  caratteristiche=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$riga")
  adesso=$(date +%s)
  if [ -n "$caratteristiche" ] && [ "$caratteristiche" != "$ultimeCaratteristiche" ]; then
    ultimeCaratteristiche=$caratteristiche
    ultimaNovita=$adesso
  fi
  if [ -n "$esecuzioni" ] && [ "$esecuzioni" -ge "$esecuzioniMassime" ]; then
    motivo="10 million executions"; break
  fi
  if [ $((adesso - ultimaNovita)) -ge "$secondiSenzaNovita" ]; then
    motivo="30 minutes without new coverage"; break
  fi
done
kill -- -"$fuzzer" 2>/dev/null
wait "$fuzzer" 2>/dev/null
echo "fuzzlungo: stopped after $motivo; last status: $(grep -aE '^#[0-9]+:' "$log" | tail -1)" | tee -a "$log"
