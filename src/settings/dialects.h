#pragma once
// Report languages (dialects): one folder each below the dialects folder, holding the defaults
// parameter file "KQdefaults.txt".
#include <QString>
#include <QStringList>

struct SettingsContext;
class TparameterSource;

// The names of the sub-folders of `dialectsFolder` that hold a "KQdefaults.txt", sorted.
QStringList ListDialects(const QString &dialectsFolder);
// The folder name of the dialect `name` (letter case ignored): empty unless `name` is a plain folder
// name of the dialect list. A name that would lead elsewhere ("..", "/", an absolute path) never is.
QString resolveDialect(const QString &dialectsFolder, const QString &name);
// The defaults file of `dialect`.
QString dialectDefaultsFile(const QString &dialectsFolder, const QString &dialect);
// How many settings of the defaults source `defaults` the project source `project` shares.
int dialectScore(const TparameterSource &defaults, const TparameterSource &project);
// The dialect whose defaults file best matches `source` (first of equal scores), "?" when no
// score exceeds 20. Defaults files that cannot be read are left out.
QString GuessDialect(const TparameterSource &source, const SettingsContext &p);
// Rebuilds `source` from the live settings as a dialect defaults file: no GEDCOM, focus or trace
// person, no project-specific pictures, dictionaries or relationship lists, standard label places.
void MakeDefaultsSource(TparameterSource &source, const SettingsContext &p);
