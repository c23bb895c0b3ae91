#include "site/site_output.h"

#include "site/site_files.h"

#include "foundation/html_escape.h"
#include "foundation/path_utils.h"
#include "foundation/save_file.h"
#include "foundation/ui_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// True when `path`, a name inside `folder`, really stays there: a symbolic link in the part of it
// that exists may lead elsewhere. A link that leads nowhere counts as leading out.
bool staysInside(const QString &folder, const QString &path)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return true; // the folder is still to be made: nothing in it can lead out
    QFileInfo existing(path);
    while (!existing.exists() && !existing.isSymLink())
        existing = QFileInfo(existing.path());
    const QString real = existing.canonicalFilePath();
    return !real.isEmpty() && (real == root || real.startsWith(root + u'/'));
}

} // namespace

TsiteOutput::TsiteOutput(QString folder, const TUI &ui) : m_folder(std::move(folder)), m_ui(ui)
{
    if (!m_folder.endsWith(u'/'))
        m_folder += u'/';
}

void TsiteOutput::protect(const QStringList &paths)
{
    for (const QString &path : paths)
        if (!path.isEmpty())
            m_protected << PathUtils::realPath(path);
}

bool TsiteOutput::isProtected(const QString &path) const
{
    return !m_protected.isEmpty() && m_protected.contains(PathUtils::realPath(path)); // a link or a second spelling too
}

QString TsiteOutput::pathOf(const QString &name) { return resolve(name, true); }

QString TsiteOutput::folderPathOf(const QString &name) { return resolve(name, false); }

QString TsiteOutput::resolve(const QString &name, bool file)
{
    SitePaths::Refusal refusal;
    const QString relative = SitePaths::relativeName(name, refusal);
    if (refusal == SitePaths::Refusal::none && !relative.isEmpty()) {
        if (!staysInside(m_folder, m_folder + relative))
            refusal = SitePaths::Refusal::linkLeads;
        else if (isProtected(m_folder + relative))
            refusal = SitePaths::Refusal::protectedFile;
        else if (file && QFileInfo(m_folder + relative).isSymLink())
            refusal = SitePaths::Refusal::symbolicLink; // whatever it leads to is not the site's to replace
        else if (file && !SitePaths::siteFileKind(relative))
            refusal = SitePaths::Refusal::foreignKind;
    }
    if (refusal != SitePaths::Refusal::none) {
        refuse(name, refusal);
        return QString();
    }
    return relative.isEmpty() ? QString() : m_folder + relative;
}

void TsiteOutput::refuse(const QString &name, SitePaths::Refusal refusal)
{
    m_errors << SitePaths::refusalMessage(m_ui, name, refusal);
}

bool TsiteOutput::write(const QString &name, const QString &text)
{
    // CR LF, LF and CR all become CR LF, in one pass: replacing in place moves the rest of the
    // page once per batch of line ends, which grows with the square of a large page.
    QString content;
    content.reserve(text.size() + text.size() / 32 + 2);
    const QChar *begin = text.constData(), *end = begin + text.size(), *from = begin;
    for (const QChar *c = begin; c != end; ++c) {
        if (*c != u'\r' && *c != u'\n')
            continue;
        content.append(from, c - from);
        content += QLatin1String("\r\n");
        if (*c == u'\r' && c + 1 != end && c[1] == u'\n')
            ++c;
        from = c + 1;
    }
    content.append(from, end - from);
    if (!content.endsWith(QLatin1String("\r\n")))
        content += QLatin1String("\r\n");
    return writeBytes(name, content.toUtf8());
}

bool TsiteOutput::writeBytes(const QString &name, const QByteArray &bytes)
{
    const QString path = pathOf(name);
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !SaveFile::commit(file)) {
        m_errors << TUI::Format1(m_ui.getValue(QStringLiteral("FileWriteError")), HtmlEscape::name(path));
        return false;
    }
    m_written << QDir(m_folder).relativeFilePath(path);
    return true;
}

void TsiteOutput::writeFailed(const QString &name)
{
    const QString path = resolve(name, true);
    if (!path.isEmpty())
        m_errors << TUI::Format1(m_ui.getValue(QStringLiteral("FileWriteError")), HtmlEscape::name(path));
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
