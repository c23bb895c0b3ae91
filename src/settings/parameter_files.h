#pragma once
// Whole-project operations on parameter sources: reading a parameter file into the program's
// global source and applying it, building a source from the live settings, comparing, saving.
// Every section is written and applied through the owners registered in Program::parameterSections.
#include "foundation/result.h"

#include <QString>

class Program;
class TparameterSource;

// Reads `path` into the global parameter source and applies it; makes it (in full) the file in use.
// When the file cannot be read, "FileReadError" is reported and nothing changes.
bool LoadParameterFile(const QString &path, Program &p);
// Sets every live setting from `source`: the dialect part, then the parameter part.
void ApplyParameterSource(TparameterSource &source, Program &p);
void ApplyDialectPart(TparameterSource &source, Program &p);
void ApplyParamPart(TparameterSource &source, Program &p);
// Rebuilds `source` from the live settings, in file order; the sections read that no owner writes
// come back as they were read.
void BuildParameterSource(TparameterSource &source, Program &p);
// True when the live settings differ from `source` (an empty source counts as changed); the focus
// person alone is no change.
bool ParametersChanged(const TparameterSource &source, Program &p);
// Writes `source` to `path` (atomically) and adds the file (in full) to the recent files; on failure
// the old file stays and the error says why.
Status SaveParameterFile(TparameterSource &source, const QString &path, Program &p);
