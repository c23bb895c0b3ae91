#!/bin/sh
# Builds Tellavine and runs its main job on the bundled sample family: read it into the model, check
# it and write the error pages into build/sample-pages/.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
./build/bin/tellavine-cli info data/samples/harrow-family.ged
mkdir -p build/sample-pages
./build/bin/tellavine-cli check data/samples/harrow-family.ged --out build/sample-pages
