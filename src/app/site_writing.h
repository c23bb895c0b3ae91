#pragma once
// Writes the web site of the current chart from the program: the report context over the
// program's settings and model, the page names of the project, the output folder below the
// working folder (one per report language), and the messages for files that failed.
#include "site/pedigree_site.h"

class Program;
class TtableauArea;

namespace SiteWriting {

// The page names and output folder of `tableau` as the project gives them (the defaults of its
// chart type otherwise).
TsiteFiles filesOf(const Program &p, const TtableauArea &tableau);

// The page names of `tableau` relative to the working folder (the output folder put before each);
// a name that is no file (empty, or a URL template) stays empty.
TsiteFiles pagesBelowWorking(const Program &p, const TtableauArea &tableau);

// The absolute output folder of `tableau`'s site for the current report language.
QString outputFolder(const Program &p, const TtableauArea &tableau);

// Who asks for the site: its notes advise only what that one can do.
enum class Caller { window, unattended };

// Writes the site of the built `tableau` into `folder` (absolute), or, when empty, into the
// project's output folder below the working folder. Each failure is reported as an error message
// through the program's shell. Chart types without a site yet write nothing. The site never writes
// or deletes the open GEDCOM, its known-errors file, the project in use, the program's own status
// file, nor any of `alsoProtected` (a project given on the command line).
TsiteResult write(Program &p, TtableauArea &tableau, const QString &folder = QString(), Caller caller = Caller::window,
                  const QStringList &alsoProtected = {});

} // namespace SiteWriting
