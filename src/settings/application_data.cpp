#include "settings/application_data.h"

#include "settings/globals.h"
#include "settings/preferences.h"

#include <QFile>
#include <QSaveFile>

namespace {
QString boolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }
bool textBool(const QString &t, bool fallback) { return t.isEmpty() ? fallback : t != QLatin1String("0"); }
} // namespace

bool TapplicationData::load(const QString &path)
{
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    Section *current = nullptr;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            m_sections.append({line.mid(1, line.size() - 2), {}});
            current = &m_sections.last();
            continue;
        }
        if (!current) {
            m_sections.append({QString(), {}});
            current = &m_sections.last();
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        current->entries.append(eq < 0 ? qMakePair(line, QString()) : qMakePair(line.left(eq), line.mid(eq + 1)));
    }
    return true;
}

Status TapplicationData::save(const QString &path) const
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const Section &s : m_sections) {
        bytes += '[' + s.name.toUtf8() + "]\r\n";
        for (const auto &e : s.entries)
            bytes += e.first.toUtf8() + '=' + e.second.toUtf8() + "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Status::failure(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    return {};
}

TapplicationData::Section *TapplicationData::find(const QString &name)
{
    for (Section &s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const TapplicationData::Section *TapplicationData::find(const QString &name) const
{
    return const_cast<TapplicationData *>(this)->find(name);
}

bool TapplicationData::hasSection(const QString &name) const { return find(name) != nullptr; }

QString TapplicationData::value(const QString &section, const QString &key, const QString &fallback) const
{
    if (const Section *s = find(section))
        for (const auto &e : s->entries)
            if (e.first.compare(key, Qt::CaseInsensitive) == 0)
                return e.second;
    return fallback;
}

void TapplicationData::setValue(const QString &section, const QString &key, const QString &value)
{
    Section *s = find(section);
    if (!s) {
        m_sections.append({section, {}});
        s = &m_sections.last();
    }
    for (auto &e : s->entries)
        if (e.first.compare(key, Qt::CaseInsensitive) == 0) {
            e.second = value;
            return;
        }
    s->entries.append({key, value});
}

QStringList TapplicationData::sectionLines(const QString &section) const
{
    QStringList lines;
    if (const Section *s = find(section))
        for (const auto &e : s->entries)
            lines.append(e.second);
    return lines;
}

void TapplicationData::LdKeyParameters(Tpreferences &p, Tglobals &g) const
{
    const QString general = QStringLiteral("general");
    p.UISfile = value(general, QStringLiteral("UISfile"));
    p.UIDfile = value(general, QStringLiteral("UIDfile"));
    p.parameters = value(general, QStringLiteral("parameters"));
    p.defaultDialect = value(general, QStringLiteral("defaultDialect"));
    p.confirmExit = textBool(value(general, QStringLiteral("confirmExit")), true);
    p.confirmSave = textBool(value(general, QStringLiteral("confirmSave")), true);
    p.confirmBlankFiles = textBool(value(general, QStringLiteral("confirmBlankFiles")), true);
    p.confirmWindowsError = textBool(value(general, QStringLiteral("confirmWindowsError")), true);
    p.autoVersionCheck = textBool(value(general, QStringLiteral("autoVersionCheck")), true);
    g.oldVersion = value(general, QStringLiteral("version"));
    p.recentFiles = sectionLines(QStringLiteral("recent files"));
}

void TapplicationData::StoreKeyParameters(const Tpreferences &p, const QString &version)
{
    const QString general = QStringLiteral("general");
    setValue(general, QStringLiteral("version"), version);
    setValue(general, QStringLiteral("UISfile"), p.UISfile);
    setValue(general, QStringLiteral("UIDfile"), p.UIDfile);
    setValue(general, QStringLiteral("parameters"), p.parameters);
    setValue(general, QStringLiteral("defaultDialect"), p.defaultDialect);
    setValue(general, QStringLiteral("confirmExit"), boolText(p.confirmExit));
    setValue(general, QStringLiteral("confirmSave"), boolText(p.confirmSave));
    setValue(general, QStringLiteral("confirmBlankFiles"), boolText(p.confirmBlankFiles));
    setValue(general, QStringLiteral("confirmWindowsError"), boolText(p.confirmWindowsError));
    setValue(general, QStringLiteral("autoVersionCheck"), boolText(p.autoVersionCheck));
    if (Section *s = find(QStringLiteral("recent files")))
        s->entries.clear();
    for (int i = 0; i < p.recentFiles.size(); ++i)
        setValue(QStringLiteral("recent files"), QString::number(i), p.recentFiles.at(i));
}

QRect TapplicationData::windowRect(const QString &window) const
{
    const QStringList parts = value(window, QStringLiteral("geometry")).split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

void TapplicationData::setWindowRect(const QString &window, const QRect &r)
{
    setValue(window, QStringLiteral("geometry"), QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
}
