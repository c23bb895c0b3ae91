#include "settings/parameter_source.h"

#include "settings/globals.h"
#include "settings/parameter_text.h"

#include "foundation/text_file.h"


QStringList TparameterSource::section(const QString &name) const { return ParameterText::sectionLines(lines, name); }

QString TparameterSource::value(const QString &key) const
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : lines)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return QString();
}

bool LoadParameterFile(const QString &path, TparameterSource &source, Tglobals &globals)
{
    const Result<QStringList> read = TextFile::readLines(path);
    if (!read)
        return false;
    source.clear();
    source.lines = read.value();
    globals.LoadFromList(source);
    return true;
}

void BuildParameterSource(TparameterSource &source, const Tglobals &globals)
{
    source.clear();
    StringList lines;
    globals.SaveToList(lines);
    source.lines = lines.toStringList();
}

bool SaveParameterFile(const QString &path, const TparameterSource &source)
{
    return TextFile::writeLines(path, source.lines).ok();
}

QString GuessDialect(const Tglobals &) { return QStringLiteral("EN"); }

QString ListMissingParameters(const TparameterSource &) { return QString(); }

bool ParametersChanged(const TparameterSource &source, const Tglobals &globals)
{
    // Both sides are written through the settings, so comments, order and spelling in the file
    // do not count as changes.
    Tglobals stored;
    stored.LoadFromList(source);
    TparameterSource a;
    TparameterSource b;
    BuildParameterSource(a, stored);
    BuildParameterSource(b, globals);
    return a.lines != b.lines;
}
