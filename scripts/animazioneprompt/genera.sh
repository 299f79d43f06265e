#!/usr/bin/env bash
# Rebuilds the start prompt's animation: 808 x 332, 56 frames of 100 ms, looping.
set -euo pipefail
qui="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$qui/../.." && pwd)"
lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
cmake -S "$qui" -B "$lavoro/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$lavoro/build" >/dev/null
QT_QPA_PLATFORM=offscreen "$lavoro/build/animazioneprompt" "$lavoro/frames"
# One palette for the whole animation; no dithering and only the changed rectangle of
# each frame keep the file small.
ffmpeg -v error -framerate 10 -i "$lavoro/frames/f%02d.png" \
  -vf "split[a][b];[a]palettegen=max_colors=64:stats_mode=full[p];[b][p]paletteuse=dither=none:diff_mode=rectangle" \
  -loop 0 -y "$root/resources/avvio/tavemcad26prompt.gif"
ls -l "$root/resources/avvio/tavemcad26prompt.gif"
