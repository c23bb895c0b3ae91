/*
 * Finds the dialect folders, scores how closely a project's parameter source matches each
 * dialect's defaults file, and turns the live settings into a dialect defaults source. A score
 * counts the lines of three sections whose value equals the project's value for the same key,
 * letter case ignored. It adds the same count taken block by block over the named conventions of
 * "conditional phrases". GuessDialect loads every listed defaults file, scores it with
 * dialectScore and keeps the best. MakeDefaultsSource first builds the full source and then blanks
 * the project's own values, empties its lists and puts the tableau labels back at fixed places.
 */
#include "settings/dialects.h"

#include "settings/label_setting.h"
#include "settings/parameter_files.h"
#include "settings/parameter_source.h"
#include "settings/parameter_text.h"

#include "settings/settings_context.h"

#include <QDir>
#include <QFileInfo>

namespace {

// ListDialects checks for this file name and dialectDefaultsFile builds its path, so a listed
// dialect names a folder that held the file when it was listed.
const QString defaultsName = QStringLiteral("KQdefaults.txt");

// Splits at the first "=" only, so " a = b=c " gives ("a", "b=c"); a line without "=" is all key
// with an empty value.
QPair<QString, QString> splitTrimmed(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return {line.trimmed(), QString()};
    return {line.left(eq).trimmed(), line.mid(eq + 1).trimmed()};
}

// Lines of `defaults` whose value equals the project's value for the same key, letter case ignored.
int matchingLines(const QStringList &defaults, const QStringList &project)
{
    // Only the first value of a key is kept, so a later repeat of the key in the project does not
    // change the score.
    QHash<QString, QString> values; // folded key -> first value, trimmed
    for (const QString &line : project) {
        const auto [key, value] = splitTrimmed(line);
        const QString folded = key.toCaseFolded();
        if (!values.contains(folded))
            values.insert(folded, value);
    }
    int count = 0;
    for (const QString &line : defaults) {
        const QString t = line.trimmed();
        // Blank lines, "/" comments and "[" section headers of the defaults are not settings and
        // score nothing.
        if (t.isEmpty() || t.startsWith(u'/') || t.startsWith(u'['))
            continue;
        const auto [key, value] = splitTrimmed(t);
        // A key the project lacks reads as an empty value, so it matches only a defaults line
        // whose value is empty.
        if (values.value(key.toCaseFolded()).compare(value, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

// indexOf gives -1 for a line without "=", and left(-1) returns the whole line, which then becomes
// the key.
QString keyOf(const QString &line) { return line.left(line.indexOf(u'=')).trimmed(); }

// The lines after the "CONVENTION" line of `name`, up to the next empty or "CONVENTION" line.
QStringList conventionLines(const QStringList &lines, const QString &name)
{
    QStringList out;
    bool inside = false;
    for (const QString &line : lines) {
        const bool isConvention = keyOf(line).compare(QLatin1String("CONVENTION"), Qt::CaseInsensitive) == 0;
        if (inside) {
            if (line.trimmed().isEmpty() || isConvention)
                break;
            out.append(line);
        } else if (isConvention && line.mid(line.indexOf(u'=') + 1).trimmed().startsWith(name)) {
            inside = true;
        }
    }
    return out;
}

int conventionScore(const QStringList &defaults, const QStringList &project)
{
    int score = 0;
    // The last line is never examined, because a convention on it could have no lines under it.
    // The walk stops at the first "FAMcondition" key.
    for (qsizetype i = 0; i + 1 < defaults.size();) {
        const QString t = defaults.at(i).trimmed();
        if (t.isEmpty() || t.startsWith(u'/')) {
            ++i;
            continue;
        }
        const QString key = keyOf(t);
        if (key.compare(QLatin1String("FAMcondition"), Qt::CaseInsensitive) == 0)
            break;
        if (key.compare(QLatin1String("CONVENTION"), Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        const QStringList parts = t.split(u'=');
        // The name is the text between the first and second "=", trimmed.
        const QString name = parts.value(1).trimmed();
        score += matchingLines(conventionLines(defaults, name), conventionLines(project, name));
        // On to the line holding a single blank that closes the convention.
        ++i;
        // Skips the convention's body. When no single-blank line follows, i runs to the end and
        // the walk stops.
        while (i < defaults.size() && defaults.at(i) != QLatin1String(" "))
            ++i;
    }
    return score;
}

// Parses the value of `key` as a label, applies `change` and writes the line back at the same
// index under its stored spelling. A missing key adds nothing.
void setLabel(StringList &section, const char *key, const std::function<void(TlabelSetting &)> &change)
{
    const QString name = QLatin1String(key);
    const int i = section.indexOfName(name);
    if (i < 0)
        return;
    TlabelSetting label;
    label.LoadFromString(section.valueFromIndex(i));
    change(label);
    section.set(i, section.name(i) + u'=' + label.SaveToString());
}

std::function<void(TlabelSetting &)> placeAt(int x, int y, int linkWindow = -1)
{
    // linkWindow is written only when it is zero or more, so the default -1 leaves the label's
    // link window as it was.
    return [=](TlabelSetting &label) {
        label.setItem(QStringLiteral("x"), QString::number(x));
        label.setItem(QStringLiteral("y"), QString::number(y));
        if (linkWindow >= 0)
            label.setItem(QStringLiteral("linkWindow"), QString::number(linkWindow));
    };
}

} // namespace

QStringList ListDialects(const QString &dialectsFolder)
{
    QStringList names;
    const QDir dir(dialectsFolder);
    // Sorted by name with letter case ignored, so GuessDialect meets the dialects in that order.
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (QFileInfo::exists(dir.filePath(name + u'/' + defaultsName)))
            names.append(name);
    return names;
}

QString resolveDialect(const QString &dialectsFolder, const QString &name)
{
    if (name.isEmpty())
        return QString();
    // Only names from the folder list can come back, in the folder's own spelling.
    for (const QString &dialect : ListDialects(dialectsFolder))
        if (dialect.compare(name, Qt::CaseInsensitive) == 0)
            return dialect;
    return QString();
}

QString dialectDefaultsFile(const QString &dialectsFolder, const QString &dialect)
{
    return QDir(dialectsFolder).filePath(dialect + u'/' + defaultsName);
}

int dialectScore(const TparameterSource &defaults, const TparameterSource &project)
{
    int score = 0;
    for (const char *name : {"phrases", "report layout/D", "suppress rules/D"})
        score += matchingLines(defaults.sectionLines(QLatin1String(name)), project.sectionLines(QLatin1String(name)));
    const QString conventions = QStringLiteral("conditional phrases");
    return score + conventionScore(defaults.sectionLines(conventions), project.sectionLines(conventions));
}

QString GuessDialect(const TparameterSource &source, const SettingsContext &p)
{
    QString best = QStringLiteral("?");
    // A dialect must score more than 20 to be chosen. The strict ">" keeps the earlier dialect in
    // list order on a tie.
    int bestScore = 20;
    for (const QString &dialect : ListDialects(p.dialectsFolder)) {
        TparameterSource defaults;
        // An unreadable defaults file is skipped rather than scored as zero.
        if (!defaults.LoadFromFile(dialectDefaultsFile(p.dialectsFolder, dialect)))
            continue;
        const int score = dialectScore(defaults, source);
        if (score > bestScore) {
            best = dialect;
            bestScore = score;
        }
    }
    return best;
}

void MakeDefaultsSource(TparameterSource &source, const SettingsContext &p)
{
    // The source is rebuilt from the settings first; every edit below works on that rebuilt text.
    BuildParameterSource(source, p);
    StringList &general = source.section(QStringLiteral("general/P"));
    general.setValue(QStringLiteral("tableauType"), p.currentTableauType);
    for (const char *key : {"gedcom", "focusID", "traceID"})
        general.setValue(QLatin1String(key), QString());

    StringList &dialectPart = source.section(QStringLiteral("general/D"));
    // Copies the current "dialect" value into the "defaultDialct" key.
    dialectPart.setValue(QStringLiteral("defaultDialct"), dialectPart.value(QStringLiteral("dialect")));

    StringList &checks = source.section(QStringLiteral("gedcom checks"));
    checks.setValue(QStringLiteral("suppressDATEformatExplicit"), QStringLiteral("0"));
    checks.setValue(QStringLiteral("explicitDateFormats"), QString());

    StringList &layoutP = source.section(QStringLiteral("report layout/P"));
    for (const char *key : {"counterCode", "reportPicture", "reportPhotoDir"})
        layoutP.setValue(QLatin1String(key), QString());

    // Project-specific lists go; the section stays, empty, so the file still names it.
    for (const char *name : {"dictionaries", "relationship", "intermarriage"}) {
        // findSection only looks, so a section that is missing or already empty is left alone. An
        // emptied section keeps one empty line, so the file still names it.
        if (const StringList *found = source.findSection(QLatin1String(name)); found && !found->isEmpty()) {
            StringList &section = source.section(QLatin1String(name));
            section.clear();
            section.add(QString());
        }
    }

    StringList &layout = source.section(QStringLiteral("tableau layout"));
    // The home label also loses its hyperlink before it is placed at 50,120 with link window 1.
    setLabel(layout, "TableauHome", [](TlabelSetting &label) {
        label.setHyperlink(QString());
        placeAt(50, 120, 1)(label);
    });
    setLabel(layout, "TableauMaleBox", placeAt(50, 50));
    setLabel(layout, "TableauFemaleBox", placeAt(50, 70));
    setLabel(layout, "TableauInfo", placeAt(50, 100, 0));
    setLabel(layout, "TableauOutline", placeAt(50, 150, 1));
    setLabel(layout, "TableauTextual", placeAt(50, 190, 1));
    setLabel(layout, "TableauStart", placeAt(50, 250, 1));

    for (const QString &type : p.tableauTypes) {
        const QString name = QLatin1String("tableau layout:") + type;
        // Tableau types without a section of their own, or with an empty one, are skipped.
        if (!source.hasSection(name) || source.section(name).isEmpty())
            continue;
        StringList &own = source.section(name);
        setLabel(own, "TableauTitle", [](TlabelSetting &label) {
            label.setItem(QStringLiteral("text"), QString());
            label.setTooltip(QString());
            label.setHyperlink(QString());
        });
        setLabel(own, "TableauHome", [](TlabelSetting &label) { label.setHyperlink(QString()); });
    }
}
