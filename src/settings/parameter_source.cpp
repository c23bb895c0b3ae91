#include "settings/parameter_source.h"

#include "settings/globals.h"

#include <QFile>
#include <QSaveFile>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    source.clear();
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (!line.isEmpty())
            source.lines.append(line);
    }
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\xEF\xBB\xBF");
    for (const QString &line : source.lines)
        file.write(line.toUtf8() + "\r\n");
    return file.commit();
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
