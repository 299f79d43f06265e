#!/usr/bin/env bash
# One long fuzzing run of a reader: scripts/fuzz.sh in fork mode, stopped at 10 million
# executions or after 30 minutes in which no new coverage feature turned up, whichever
# comes first. The fuzzer's output goes to <reader>.log in the folder given (default
# build-fuzz/), and the reason for the stop is its last line. The corpus, minimised, is
# then kept in fuzz/corpora/<reader>, where the next run starts.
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

# What the run found, minimised with what the repository kept, replaces the kept corpus:
# the next run starts from here. A merge that fails leaves the kept corpus as it was.
salvato="$root/fuzz/corpora/$lettore"
minimo=$(mktemp -d)
mkdir -p "$salvato"
if "$root/scripts/fuzz.sh" "$lettore" -merge=1 -timeout=5 -detect_leaks=0 "$minimo" "$salvato" >> "$log" 2>&1 \
  && [ -n "$(ls -A "$minimo")" ]; then
  find "$salvato" -mindepth 1 -delete
  mv "$minimo"/* "$salvato"/
  echo "fuzzlungo: corpus kept in fuzz/corpora/$lettore: $(ls "$salvato" | wc -l) inputs, $(du -sh "$salvato" | cut -f1)" | tee -a "$log"
else
  echo "fuzzlungo: the corpus could not be minimised; fuzz/corpora/$lettore is unchanged" | tee -a "$log"
fi
rm -rf "$minimo"
