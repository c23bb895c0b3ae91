/*
 * Keeps a chart site's six page names in a project's "[output files:<Class>]" section and checks
 * names taken from settings before they become paths in the output folder. load and save walk the
 * key table and a field array in the same order, so key i always pairs with field i. seenFrom
 * rewrites the names as links from one of the site's pages through linkFrom. The SitePaths
 * functions sort names by kind, refuse absolute names and names with a ".." part, and derive a
 * separate output folder for each report language.
 */
#include "site/site_files.h"

#include "foundation/html_escape.h"
#include "foundation/path_utils.h"
#include "foundation/ui_text.h"
#include "settings/parameter_source.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
// Index i names field i of the arrays in load and save (frames, chart, report, text, names,
// outline), so this order and theirs must change together.
const char *const keys[] = {"PframesFile", "PtableauFile", "PreportFile", "PtextFile", "PnamesFile", "PoutlineFile"};

QString sectionName(const QString &className) { return QStringLiteral("output files:") + className; }
} // namespace

TsiteFiles TsiteFiles::defaults(const QString &suffix, const QString &folder)
{
    TsiteFiles f;
    const QString htm = suffix + QStringLiteral(".htm");
    f.frames = QStringLiteral("KQframes") + htm;
    f.chart = QStringLiteral("KQchart") + htm;
    f.report = QStringLiteral("KQreport") + htm;
    f.text = QStringLiteral("KQtext") + htm;
    f.names = QStringLiteral("KQnames") + htm;
    f.outline = QStringLiteral("KQoutline") + htm;
    f.outputFolder = folder;
    return f;
}

void TsiteFiles::load(const TparameterSource &source, const QString &className)
{
    const StringList *section = source.findSection(sectionName(className));
    if (!section)
        return;
    QString *fields[] = {&frames, &chart, &report, &text, &names, &outline};
    // A value that is blank after trimming leaves the field as it was, so defaults set beforehand
    // survive a partial section.
    for (int i = 0; i < 6; ++i) {
        const QString value = section->value(QLatin1String(keys[i])).trimmed();
        if (!value.isEmpty())
            *fields[i] = PathUtils::normalized(value);
    }
}

void TsiteFiles::save(TparameterSource &destination, const QString &className) const
{
    StringList &section = destination.appendSection(sectionName(className));
    const QString *fields[] = {&frames, &chart, &report, &text, &names, &outline};
    for (int i = 0; i < 6; ++i)
        section.add(QLatin1String(keys[i]) + u'=' + *fields[i]);
    section.add(QString());
}

TsiteFiles TsiteFiles::seenFrom(const QString &page) const
{
    TsiteFiles seen = *this;
    // A name holding "#" is a URL template for another site, not a file, so it is left as it is;
    // an empty name stays empty and still means the page is not written.
    for (QString *name : {&seen.frames, &seen.chart, &seen.report, &seen.text, &seen.names, &seen.outline})
        if (!name->isEmpty() && !name->contains(u'#'))
            *name = SitePaths::linkFrom(page, *name);
    return seen;
}

namespace SitePaths {

QString linkFrom(const QString &page, const QString &target)
{
    if (!page.contains(u'/') && !target.contains(u'/'))
        return target; // both at the top of the folder, the usual case
    // Both names stand below one made-up root, so that the link is worked out from the names alone.
    const QString root = QStringLiteral("/site/");
    // Example: page "a/index.htm" and target "b/x.htm" give
    // QDir("/site/a").relativeFilePath("/site/b/x.htm"), which is "../b/x.htm". For page
    // "KQchart.htm", QFileInfo gives the path ".", so target "img/p.png" stays "img/p.png".
    return QDir(root + QFileInfo(page).path()).relativeFilePath(root + target);
}

QString relativeName(const QString &name, Refusal &refusal)
{
    refusal = Refusal::none;
    const QString n = PathUtils::normalized(name.trimmed());
    // A drive letter counts as absolute even without a slash, as in "C:site".
    const bool drive = n.size() >= 2 && n[1] == u':' && n[0].isLetter();
    if (n.startsWith(u'/') || drive)
        refusal = Refusal::absolute;
    else if (n.split(u'/').contains(QStringLiteral("..")))
        refusal = Refusal::parentFolder;
    return refusal == Refusal::none ? n : QString();
}

bool pageName(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

bool siteFileKind(const QString &name)
{
    static const QStringList kinds = {QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("css"),
                                      QStringLiteral("js"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                      QStringLiteral("png"), QStringLiteral("gif")};
    const QFileInfo info(name);
    const QString suffix = info.suffix().toLower();
    if (kinds.contains(suffix))
        return true;
    const QString file = info.fileName();
    // The "txt" suffix is not a site kind on its own: only the GENDEX files and the thumbnails'
    // record pass.
    return suffix == QLatin1String("txt") &&
           (file.startsWith(QLatin1String("KQgendex"), Qt::CaseInsensitive) ||
            file.compare(QLatin1String("KQthumbnails.txt"), Qt::CaseInsensitive) == 0);
}

QString refusalMessage(const TUI &ui, const QString &name, Refusal refusal)
{
    // The table is indexed by the Refusal value, so its order must follow the enum; entry 0 is
    // never read because none returns an empty message.
    static const char *const keys[] = {"",
                                       "OutputNameAbsolute",
                                       "OutputNameParent",
                                       "OutputNameLinkLeads",
                                       "OutputNameForeignKind",
                                       "OutputNameProtected",
                                       "OutputNameNotPage",
                                       "OutputNameIsLink"};
    return refusal == Refusal::none ? QString() : TUI::Format1(ui.getValue(QLatin1String(keys[int(refusal)])), HtmlEscape::name(name));
}

QString languageFolder(const QString &folder, const QString &preferred, const QString &dialect)
{
    // Without a preferred language (none chosen yet) every language shares the one folder.
    if (preferred.isEmpty() || preferred.compare(dialect, Qt::CaseInsensitive) == 0 || folder.isEmpty())
        return folder;
    QString f = folder;
    // Trailing separators are dropped so that the code joins the last folder name. Example:
    // "site/" with dialect "deutsch" gives "site.DEU/"; with "fr" the code has only two letters,
    // so the result is "site.XXX/".
    while (f.endsWith(u'/') || f.endsWith(u'\\'))
        f.chop(1);
    QString code = dialect.left(3).toUpper();
    bool letters = code.size() == 3;
    for (const QChar c : code)
        letters = letters && c.isLetter();
    return f + u'.' + (letters ? code : QStringLiteral("XXX")) + u'/';
}

} // namespace SitePaths
