#!/bin/sh
# Builds Tellavine and runs its main job on the bundled sample family: read it into the model, check
# it and write the error pages into build/sample-pages/, then write the web site of the ancestor
# chart of Edwin Ashdown (nine generations, the sample's project data/samples/harrow-family.txt)
# and beside it the web site of the descendant chart of Josiah Harrow, the sample's founder, into
# build/sample-site/.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
./build/bin/tellavine-cli info data/samples/harrow-family.ged
mkdir -p build/sample-pages
./build/bin/tellavine-cli check data/samples/harrow-family.ged --out build/sample-pages
./build/bin/tellavine-cli site ancestors data/samples/harrow-family.ged --focus I128 \
    --project data/samples/harrow-family.txt --out build/sample-site
./build/bin/tellavine-cli site descendants data/samples/harrow-family.ged --focus I1 \
    --project data/samples/harrow-family.txt --out build/sample-site
echo "The sites are in build/sample-site/: open build/sample-site/KQframesPC.htm (ancestors) or"
echo "build/sample-site/KQframesGC.htm (descendants) in a web browser."
