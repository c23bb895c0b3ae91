#!/bin/sh
# Installs the build into a temporary prefix and checks the installed program as a user meets it:
# every file in its place, the installed tellavine-cli reading the installed sample with an empty
# environment (it must find its data by itself), and a valid desktop entry.
#   scripts/test-install.sh [BUILD_FOLDER]      (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "test-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/tellavine bin/tellavine-cli \
    share/tellavine/languages/english/UID.EN share/tellavine/samples/harrow-family.ged \
    share/tellavine/JavaScript/KQshowAllCode.js \
    share/applications/tellavine.desktop share/mime/packages/tellavine.xml \
    share/icons/hicolor/scalable/apps/tellavine.svg share/icons/hicolor/48x48/apps/tellavine.png \
    share/man/man1/tellavine.1.gz share/man/man1/tellavine-cli.1.gz; do
  [ -s "$prefix/$f" ] || fail "$f was not installed"
done

# No variable at all, run from elsewhere: the data is found from the executable's place.
out=$(cd "$prefix" && env -i "$prefix/bin/tellavine-cli" info "$prefix/share/tellavine/samples/harrow-family.ged" --json \
  2>"$prefix/stderr.txt") || fail "installed tellavine-cli info failed: $(cat "$prefix/stderr.txt")"
echo "$out" | grep -q '"persons": *[1-9]' || fail "installed tellavine-cli info read no persons: $out"
# The report-language defaults come from the shipped data only.
(cd "$prefix" && env -i "$prefix/bin/tellavine-cli" project --defaults >/dev/null 2>"$prefix/stderr.txt") \
  || fail "installed tellavine-cli did not find its data: $(cat "$prefix/stderr.txt")"

desktop-file-validate "$prefix/share/applications/tellavine.desktop" || fail "the desktop entry is not valid"
echo "test-install: installed program works"
