#!/bin/sh
# Checks the layering of the source folders from their #include lines:
#  - no file outside src/app includes app/program.h (the core is handed what it uses, never the
#    whole program);
#  - no two folders of src/ import each other, directly or through other folders.
# With --graph it prints which folder imports which, one folder a line, and checks nothing.
# Usage: tools/include_layers.sh [--graph] [SRC_DIR]
set -eu
graph=no
if [ "${1:-}" = "--graph" ]; then
  graph=yes
  shift
fi
src=${1:-$(dirname "$0")/../src}
cd "$src"

# Every include of a project header, in quotes or angle brackets, as the path from src/: a path
# written relative to the including file ("../app/program.h") is resolved first.
includes=$(grep -rH --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' . |
  sed -E 's|^\./([^:]*):[^<"]*[<"]([^>"]*)[>"].*|\1 \2|' |
  while read -r file target; do
    case "$target" in
      ./*|../*) target=$(realpath -m --relative-to=. "$(dirname "$file")/$target") ;;
    esac
    if [ -f "$target" ]; then echo "$file $target"; fi
  done)

# One line per include of another folder: FROM TO FILE
edges=$(echo "$includes" | while read -r file target; do
    [ -n "$file" ] || continue
    from=${file%%/*}
    to=${target%%/*}
    if [ "$to" != "$from" ]; then echo "$from $to $file"; fi
  done | sort -u)

if [ "$graph" = yes ]; then
  echo "$edges" | awk 'NF { pair = $1 " " $2; if (!(pair in seen)) { seen[pair] = 1; out[$1] = out[$1] " " $2 } }
    END { for (f in out) print f " ->" out[f] }' | sort
  exit 0
fi

failed=0
# The core neither includes the program nor names it (a forward declaration would let it take one).
program_users=$( (echo "$includes" | awk '$2 == "app/program.h" { print $1 }'
  grep -rlw 'Program' --include='*.h' --include='*.cpp' .) | sed 's|^\./||' | grep -v '^app/' | sort -u || true)
if [ -n "$program_users" ]; then
  echo "Outside src/app, these files include app/program.h or name Program:"
  echo "$program_users" | sed 's|^|  |'
  failed=1
fi

# Folders that reach each other: the closure of the folder graph gives each circle of folders;
# each circle is shown with the includes that make it, one file for each folder-to-folder step.
circles=$(echo "$edges" | sort | awk '
  NF { if (!(($1, $2) in first)) first[$1, $2] = $3; node[$1] = 1; node[$2] = 1; reach[$1, $2] = 1 }
  END {
    for (k in node) for (i in node) if ((i, k) in reach) for (j in node) if ((k, j) in reach) reach[i, j] = 1
    n = 0
    for (a in node) names[++n] = a
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (names[j] < names[i]) { t = names[i]; names[i] = names[j]; names[j] = t }
    for (i = 1; i <= n; i++) {
      a = names[i]
      if ((a in done) || !((a, a) in reach)) continue
      members = ""
      for (j = 1; j <= n; j++) {
        b = names[j]
        if (b == a || (((a, b) in reach) && ((b, a) in reach))) { inside[b] = a; done[b] = 1; members = members " " b }
      }
      print "  circle:" members
      for (x = 1; x <= n; x++) for (y = 1; y <= n; y++) {
        f = names[x]; t = names[y]
        if (((f, t) in first) && inside[f] == a && inside[t] == a) print "    " f " -> " t "  (" first[f, t] ")"
      }
    }
  }')
if [ -n "$circles" ]; then
  echo "Folders of src/ that import each other (directly or through others):"
  echo "$circles"
  failed=1
fi
exit $failed
