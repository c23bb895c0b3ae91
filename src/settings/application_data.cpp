#include "settings/application_data.h"

#include "settings/globals.h"
#include "settings/preferences.h"


namespace {
QString boolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }
bool textBool(const QString &t, bool fallback) { return t.isEmpty() ? fallback : t != QLatin1String("0"); }
} // namespace

bool TapplicationData::load(const QString &path)
{
    clear();
    return bool(m_store.load(path));
}

Status TapplicationData::save(const QString &path) const { return m_store.save(path); }

bool TapplicationData::hasSection(const QString &name) const { return m_store.sectionExists(name); }

QString TapplicationData::value(const QString &section, const QString &key, const QString &fallback) const
{
    return m_store.readString(section, key, fallback);
}

void TapplicationData::setValue(const QString &section, const QString &key, const QString &value)
{
    m_store.writeString(section, key, value);
}

QStringList TapplicationData::sectionLines(const QString &section) const
{
    QStringList lines;
    for (const QString &key : m_store.readSection(section))
        lines.append(m_store.readString(section, key));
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
    m_store.eraseSection(QStringLiteral("recent files"));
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
