#!/bin/sh
# Writes what tellavine-cli makes of every corpus file and the bundled sample into OUT:
# "info --json", "check --json" and the two error pages, one folder per input file.
# With --compare OLD, the new snapshot is then compared with the snapshot OLD taken before a change
# (run both from the same folder): the differences are shown and the exit status is 1 when any.
# Usage: tools/corpus_snapshot.sh [--compare OLD] CLI OUT [CORPUS_DIR]
set -eu
old=
if [ "${1:-}" = "--compare" ]; then
  old=$2
  shift 2
fi
cli=$1
out=$2
corpus=${3:-$(dirname "$0")/../../shared/corpus}
sample=$(dirname "$0")/../data/samples/harrow-family.ged
mkdir -p "$out"
for f in "$corpus"/*.ged "$corpus"/*.GED "$sample"; do
  [ -f "$f" ] || continue
  name=$(basename "$f")
  dir="$out/$name"
  mkdir -p "$dir/pages"
  "$cli" info "$f" --json >"$dir/info.json" 2>"$dir/info.stderr" || echo "exit $?" >>"$dir/info.stderr"
  "$cli" check "$f" --json --out "$dir/pages" >"$dir/check.json" 2>"$dir/check.stderr" \
    || echo "exit $?" >>"$dir/check.stderr"
done
# The pages carry the time of the run and the JSON the folder written to: neither belongs to the
# result, so both are replaced by fixed words.
for f in "$out"/*/check.json "$out"/*/pages/*.htm; do
  [ -f "$f" ] || continue
  sed -i -e "s|$out/|OUT/|g" -e 's|[0-9]\{4\}-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]|DATE|g' "$f"
done
if [ -n "$old" ]; then
  if diff -r "$old" "$out"; then
    echo "Same as $old: $(ls "$out" | wc -l) files"
  else
    echo "Differs from $old"
    exit 1
  fi
fi
