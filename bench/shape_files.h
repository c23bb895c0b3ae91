#pragma once
// Generated files of the shapes that grow faster than the file when handled carelessly, for
// shapes_bench.
#include <QString>

namespace ShapeFiles {

// One man P0 with `families` families, each with a wife W<i> of her own and a marriage year (the
// years run in a cycle of 30, so the list is out of order).
void writeManyFamilies(const QString &path, int families);
// `persons` unconnected namesakes I<i> (all "John /Smith/", men) with year-only births and deaths,
// born in ten years (1800 to 1809), each dying 60 years after his birth.
void writeNamesakes(const QString &path, int persons);
// A single line of `generations` persons L0 .. L<g-1>, each the only child of the one before (the
// family F<i> holds L<i> as its only partner and L<i+1> as its child), with a birth year each.
void writeLine(const QString &path, int generations);

} // namespace ShapeFiles
