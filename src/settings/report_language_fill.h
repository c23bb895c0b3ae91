#pragma once
// A project names only some of the report texts it uses (a hand-written one, or one from before a
// group of texts existed). Applying it resets every text it does not name to the program's built-in
// values, which belong to no report language. What it leaves out is taken, in memory only, from its
// report language (English when it names none): the texts of the date, place, phrase, layout, name
// and privacy sections it lacks, and the required groups it misses (the conditional phrases too).
// The filled settings are ordinary settings from then on: a save writes them. Whoever opens a
// project lists its missing groups before the fill, so that the user knows what a save will add.
#include "foundation/result.h"

struct SettingsContext;
class TparameterSource;

// `project` is the source just applied. When no report language can be read nothing changes; that
// fails when the project lacks required groups (they stay missing and its reports cannot read well).
Status FillFromReportLanguage(const SettingsContext &p, const TparameterSource &project);
