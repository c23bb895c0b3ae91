#pragma once
// The report settings a command works with: the English report language's defaults, then the
// settings of a project file given with --project, its missing groups and the report-language
// texts it leaves out (date and place styles, phrases, source texts ...) filled from its dialect.
#include <QString>
#include <QStringList>

class Program;
class QTextStream;

namespace Cli {

// Takes "--project P" or "--project=P" out of `args`. False (with the reason on `err`) when the
// option has no value.
bool takeProjectOption(const QString &command, QStringList &args, QString &project, QTextStream &err);
// Applies the defaults and `project` (when not empty) to `p`. False with `error` set when the
// project cannot be read. A project whose report language cannot be read is said on `err`, and the
// command goes on with the texts in place.
bool applyReportSettings(Program &p, const QString &project, QString &error, QTextStream &err);
// For the commands that read a GEDCOM: nothing when `project` is empty (the built-in settings stay),
// else applyReportSettings(), so that the project's checks, names and date words are in force before
// the file is read, as when the program opens that project.
bool applyProject(Program &p, const QString &project, QString &error, QTextStream &err);

} // namespace Cli
