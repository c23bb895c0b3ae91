#!/bin/sh
# Builds Tellavine and runs its main job on the bundled sample family.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
./build/bin/tellavine-cli info data/samples/harrow-family.ged
