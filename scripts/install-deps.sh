#!/usr/bin/env bash
# Installs, from Debian's archive, every package TavemCad needs to build, test and run.
# Idempotent: packages already present are skipped, so a second run costs a few seconds.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config
  # the linker the fast build uses (the plain build takes the default one)
  lld
  # Qt 6 (the program and Updater)
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-svg-dev libqt6opengl6-dev
  qt6-tools-dev qt6-l10n-tools
  # Qt's own texts in Italian: file choosers and standard buttons speak the program's language
  qt6-translations-l10n
  # Qt 5 (Nubilo)
  qtbase5-dev libqt5opengl5-dev
  # 3D, model exchange, point clouds, updater
  libogre-1.12-dev libassimp-dev libpcl-dev libpoco-dev libstb-dev
  # our own platform layers stand on these
  libglu1-mesa-dev libdxflib-dev libpoppler-qt6-dev libpoppler-private-dev libembree-dev
  # outside programs and fonts
  ffmpeg fonts-liberation2 fonts-dejavu
  # test helpers: a display for GL tests, and the programs that check our output files
  xvfb xauth python3-ezdxf assimp-utils poppler-utils python3-pil
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${#missing[@]} missing package(s): ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
