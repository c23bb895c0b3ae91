#include "settings/parameter_source.h"

#include "settings/globals.h"

#include "foundation/text_file.h"

namespace {
const char *const keys[] = {"gedcom", "tableauType", "focusID", "dialect"};

QString *field(Tglobals &g, int i)
{
    QString *fields[] = {&g.gedcom, &g.tableauType, &g.focusID, &g.dialect};
    return fields[i];
}
} // namespace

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
    for (const QString &line : read.value())
        if (!line.isEmpty())
            source.lines.append(line);
    for (int i = 0; i < 4; ++i)
        *field(globals, i) = source.value(QLatin1String(keys[i]));
    globals.gedcom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return true;
}

void BuildParameterSource(TparameterSource &source, const Tglobals &globals)
{
    source.clear();
    source.lines.append(QStringLiteral("[general]"));
    Tglobals copy = globals;
    for (int i = 0; i < 4; ++i)
        source.lines.append(QLatin1String(keys[i]) + QLatin1Char('=') + *field(copy, i));
}

bool SaveParameterFile(const QString &path, const TparameterSource &source)
{
    return bool(TextFile::writeLines(path, source.lines));
}

QString GuessDialect(const Tglobals &) { return QStringLiteral("EN"); }

QString ListMissingParameters(const TparameterSource &) { return QString(); }

bool ParametersChanged(const TparameterSource &source, const Tglobals &globals)
{
    Tglobals copy = globals;
    for (int i = 0; i < 4; ++i)
        if (source.value(QLatin1String(keys[i])) != *field(copy, i))
            return true;
    return false;
}
