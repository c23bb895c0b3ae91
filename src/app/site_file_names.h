#pragma once
// The page names of a chart's site as the project keeps them ("[output files:<Class>]", a section
// no settings owner writes): read and changed in the program's parameter source and in the copy
// the next save writes, so the site and a saved project both see a change at once.
#include "settings/settings_form_model.h"
#include "site/site_files.h"

class Program;

namespace SiteFileNames {

// Stores `files` as the names of the class's site.
void store(Program &p, const QString &className, const TsiteFiles &files);
// The settings a file-names window covers: the class's section of names (absent stays absent).
TsettingsFormModel::Scope scope(Program &p, const QString &className);

} // namespace SiteFileNames
