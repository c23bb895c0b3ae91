#include "site/site_output.h"

#include "site/site_files.h"

#include "foundation/ui_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

TsiteOutput::TsiteOutput(QString folder) : m_folder(std::move(folder))
{
    if (!m_folder.endsWith(u'/'))
        m_folder += u'/';
}

QString TsiteOutput::pathOf(const QString &name)
{
    QString error;
    const QString relative = SitePaths::relativeName(name, error);
    if (relative.isEmpty()) {
        if (!error.isEmpty())
            m_errors << error;
        return QString();
    }
    return m_folder + relative;
}

bool TsiteOutput::write(const QString &name, const QString &text)
{
    const QString path = pathOf(name);
    if (path.isEmpty())
        return false;
    QString content = text;
    content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    content.replace(u'\r', u'\n');
    content.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    if (!content.endsWith(QLatin1String("\r\n")))
        content += QLatin1String("\r\n");
    const QByteArray bytes = content.toUtf8();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const bool ok = !QFileInfo(path).isDir() && file.open(QIODevice::WriteOnly) &&
                    file.write(bytes) == bytes.size() && file.commit();
    if (!ok) {
        file.cancelWriting();
        m_errors << TUI::Format1(writeErrorText, path);
        return false;
    }
    m_written << QDir(m_folder).relativeFilePath(path);
    return true;
}

bool TsiteOutput::writeOnce(const QString &name, const QString &text)
{
    const QString path = pathOf(name);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path))
        return true;
    return write(name, text);
}

void TsiteOutput::remove(const QString &name)
{
    if (name.isEmpty() || name.contains(u'#'))
        return;
    const QString path = pathOf(name);
    if (!path.isEmpty() && QFileInfo(path).isFile())
        QFile::remove(path);
}
