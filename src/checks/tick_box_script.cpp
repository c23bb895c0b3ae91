#include "checks/tick_box_script.h"

#include "checks/known_errors.h"
#include "foundation/html_escape.h"

#include <QHash>
#include <QVariantList>

namespace TickBoxScript {

QString readStates()
{
    return QStringLiteral("Array.from(document.querySelectorAll('input[type=checkbox]'))"
                          ".map(function (b) { return [b.name, b.checked]; })");
}

QString showKnown(const TknownErrorsList &known)
{
    QString names;
    for (const QString &name : known.names()) {
        if (!names.isEmpty())
            names += QLatin1Char(',');
        names += QLatin1Char('"') + HtmlEscape::javaScript(name.toLower()) + QLatin1Char('"');
    }
    // toLowerCase on both sides: the list compares without regard to case.
    return QLatin1String("(function (known) { var set = {}; known.forEach(function (n) { set[n] = true; });"
                         " document.querySelectorAll('input[type=checkbox]').forEach(function (b) {"
                         " b.checked = set.hasOwnProperty(b.name.toLowerCase()); }); })([")
        + names + QLatin1String("]);");
}

int takeStates(TknownErrorsList &known, const QVariant &states)
{
    // Several rows of one check may concern the same person and so share a name: the finding is
    // known when any of its boxes is ticked, whatever the order of the boxes on the page.
    int taken = 0;
    QStringList names;
    QHash<QString, bool> ticked;
    for (const QVariant &entry : states.toList()) {
        const QVariantList pair = entry.toList();
        if (pair.size() != 2 || pair[0].typeId() != QMetaType::QString)
            continue;
        const QString name = pair[0].toString();
        if (!ticked.contains(name))
            names << name;
        ticked[name] = ticked.value(name) || pair[1].toBool();
        ++taken;
    }
    for (const QString &name : names)
        known.update(name, ticked.value(name));
    return taken;
}

} // namespace TickBoxScript
