#include "app/site_file_names.h"

#include "app/program.h"

namespace {

QString sectionName(const QString &className) { return QStringLiteral("output files:") + className; }

// The class's own section of the global source (not the generic one it may fall back to); -1 when none.
int ownSection(const TparameterSource &source, const QString &name)
{
    for (int i = 0; i < source.sectionCount(); ++i)
        if (source.sectionName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Puts `lines` (without trailing empty lines) as the section `name` into the global source and the
// kept copy; no lines leave the section out of a saved project again.
void setSection(Program &p, const QString &name, QStringList lines)
{
    // The writer puts the empty line between sections; one kept here would be a second.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    const int at = ownSection(p.parameterSource, name);
    StringList &section = at >= 0 ? p.parameterSource.sectionAt(at) : p.parameterSource.appendSection(name);
    section.clear();
    for (const QString &line : lines)
        section.add(line);
    p.parameterSections.keepSection(name, lines);
}

} // namespace

namespace SiteFileNames {

void store(Program &p, const QString &className, const TsiteFiles &files)
{
    TparameterSource written;
    files.save(written, className);
    setSection(p, sectionName(className), written.sectionAt(0).toStringList());
}

TsettingsFormModel::Scope scope(Program &p, const QString &className)
{
    const QString name = sectionName(className);
    TsettingsFormModel::Scope scope;
    scope.take = [&p, name](TparameterSource &source) {
        const int at = ownSection(p.parameterSource, name);
        if (at >= 0 && !p.parameterSource.sectionAt(at).isEmpty())
            source.appendSection(name).append(p.parameterSource.sectionAt(at).toStringList());
    };
    scope.restore = [&p, name](TparameterSource &source) {
        setSection(p, name, source.sectionCount() > 0 ? source.sectionAt(0).toStringList() : QStringList());
    };
    return scope;
}

} // namespace SiteFileNames
