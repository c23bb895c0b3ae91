#pragma once
// Whole-project operations on parameter sources: reading a parameter file into the global source
// and applying it, building a source from the live settings, comparing, saving. Every section is
// written and applied through the owners registered in the context's parameter sections.
#include "foundation/result.h"

#include <QString>

struct SettingsContext;
class TparameterSource;

// Reads `path` into the global parameter source and applies it; makes it (in full) the file in use.
// What the project leaves out is then filled in memory from its report language; a report language
// that cannot be read is reported. `missingAsRead` (when given) receives the required groups the
// file itself lacks, as ListMissingParameters words them, so that the user can be told.
// When the file cannot be read, "FileReadError" is reported and nothing changes.
bool LoadParameterFile(const QString &path, const SettingsContext &p, QString *missingAsRead = nullptr);
// Sets every live setting from `source`: the dialect part, then the parameter part.
void ApplyParameterSource(TparameterSource &source, const SettingsContext &p);
void ApplyDialectPart(TparameterSource &source, const SettingsContext &p);
void ApplyParamPart(TparameterSource &source, const SettingsContext &p);
// Rebuilds `source` from the live settings, in file order; the sections read that no owner writes
// come back as they were read.
void BuildParameterSource(TparameterSource &source, const SettingsContext &p);
// True when the live settings differ from `source` (an empty source counts as changed); the focus
// person alone is no change.
bool ParametersChanged(const TparameterSource &source, const SettingsContext &p);
// Writes `source` to `path` (atomically) and adds the file (in full) to the recent files; on failure
// the old file stays and the error says why.
Status SaveParameterFile(TparameterSource &source, const QString &path, const SettingsContext &p);
