#include "foundation/ui_text.h"

#include <QFile>
#include <QStringDecoder>

bool TUI::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.isEmpty() || line.startsWith(QLatin1String("//")) || line.startsWith(QLatin1Char('[')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        QString value = line.mid(eq + 1);
        value.replace(QLatin1String("/r/n"), QLatin1String("&nbsp;<br>"));
        m_texts.insert(line.left(eq).toUpper(), value);
    }
    return true;
}

QString TUI::getValue(const QString &key) const { return m_texts.value(key.toUpper()); }

static qsizetype placeholderEnd(const QString &t, qsizetype percent)
{
    qsizetype i = percent + 1;
    while (i < t.size() && t.at(i).isLetterOrNumber())
        ++i;
    return i;
}

QString TUI::Format1(const QString &templ, const QString &argument)
{
    const qsizetype p = templ.indexOf(QLatin1Char('%'));
    if (p < 0)
        return templ;
    return templ.left(p) + argument.left(512) + templ.mid(placeholderEnd(templ, p));
}

QString TUI::FormatN(const QString &templ, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return Format1(templ, QString());
    QString out;
    qsizetype from = 0;
    int next = 0;
    for (qsizetype p = templ.indexOf(QLatin1Char('%')); p >= 0; p = templ.indexOf(QLatin1Char('%'), from)) {
        out += templ.mid(from, p - from);
        int index = next++;
        if (p + 1 < templ.size() && templ.at(p + 1) >= QLatin1Char('1') && templ.at(p + 1) <= QLatin1Char('9'))
            index = templ.at(p + 1).unicode() - '1';
        if (index < arguments.size())
            out += arguments.at(index);
        from = placeholderEnd(templ, p);
    }
    return out + templ.mid(from);
}
