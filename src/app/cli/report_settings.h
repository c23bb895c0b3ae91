#pragma once
// The report settings a command works with: the English report language's defaults, then the
// settings of a project file given with --project, its missing groups filled from its dialect.
#include <QString>
#include <QStringList>

class Program;
class QTextStream;

namespace Cli {

// Takes "--project P" or "--project=P" out of `args`. False (with the reason on `err`) when the
// option has no value.
bool takeProjectOption(const QString &command, QStringList &args, QString &project, QTextStream &err);
// Applies the defaults and `project` (when not empty) to `p`. False with `error` set when the
// project cannot be read.
bool applyReportSettings(Program &p, const QString &project, QString &error);

} // namespace Cli
