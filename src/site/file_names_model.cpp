/*
 * Keeps the six page names of a chart's site while they are edited in a window. shown loads the
 * stored names and their relevance flags, setName checks one typed name and takes it, ok writes
 * all six back, and cancel undoes the form. Indices 0 to 5 follow the order of fields, which the
 * relevance array also uses.
 */
#include "site/file_names_model.h"

#include "foundation/ui_text.h"

namespace {

// Gives pointers into the given TsiteFiles so that loops can read and write its names by index.
// The pointers are valid only while that object lives.
std::array<QString *, TfileNamesModel::count> fields(TsiteFiles &f)
{
    return {&f.frames, &f.chart, &f.report, &f.text, &f.names, &f.outline};
}

constexpr int textIndex = 3;

} // namespace

TfileNamesModel::TfileNamesModel(TsettingsFormModel::Scope scope, std::function<void()> markOutdated, const TUI &ui,
                                 std::function<TsiteFiles()> load, std::function<void(const TsiteFiles &)> store)
    : m_form(std::move(scope), std::move(markOutdated)), m_ui(ui), m_load(std::move(load)), m_store(std::move(store))
{
}

void TfileNamesModel::shown(const TtableauRelevance &r)
{
    m_form.shown();
    // shown must run before ok, because ok writes back into the m_files loaded here.
    m_files = m_load();
    const auto f = fields(m_files);
    for (int i = 0; i < count; ++i)
        m_names[size_t(i)] = *f[size_t(i)];
    m_enabled = {r.FramesFileRelevant, r.TableauFileRelevant, r.ReportFileRelevant,
                 r.TextFileRelevant,   r.NamesFileRelevant,   r.OutlineFileRelevant};
    m_folder = m_files.outputFolder;
}

QString TfileNamesModel::setName(int i, const QString &typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty() || name == m_names[size_t(i)])
        return QString();
    // Only the text name may keep a '#' without the path checks; a '#' in any other field goes
    // through relativeName like any other name.
    if (i == textIndex && name.contains(u'#')) {
        m_names[size_t(i)] = name;
        return QString();
    }
    SitePaths::Refusal refusal = SitePaths::Refusal::none;
    const QString safe = SitePaths::relativeName(name, refusal);
    // A name that passes the path checks but is not a page name is refused as notPage.
    if (refusal == SitePaths::Refusal::none && !SitePaths::pageName(safe))
        refusal = SitePaths::Refusal::notPage;
    if (refusal != SitePaths::Refusal::none)
        return SitePaths::refusalMessage(m_ui, name, refusal);
    m_names[size_t(i)] = safe;
    return QString();
}

bool TfileNamesModel::ok()
{
    if (!m_form.active())
        return false;
    const auto f = fields(m_files);
    // Every name is copied back, changed or not. store runs only if at least one name differed,
    // and then it writes the whole set.
    bool differs = false;
    for (int i = 0; i < count; ++i) {
        differs = differs || *f[size_t(i)] != m_names[size_t(i)];
        *f[size_t(i)] = m_names[size_t(i)];
    }
    if (differs)
        m_store(m_files);
    return m_form.ok();
}

void TfileNamesModel::cancel() { m_form.undo(); }
