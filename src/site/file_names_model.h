#pragma once
// The logic of the HTML file names window without a screen: the six page names of the current
// chart's site in their order (frames, chart, report, text, names, outline), each enabled by the
// chart class's relevance table, a typed name checked by the output-name rules of the site before
// it is taken, and the settings-window protocol (snapshot on showing, OK stores and marks the HTML
// out of date when anything changed, Cancel restores).
#include "settings/settings_form_model.h"
#include "site/site_files.h"
#include "tableau/tableau_relevance.h"

#include <QString>

#include <array>
#include <functional>

class TUI;

class TfileNamesModel {
public:
    static constexpr int count = 6;
    // `load` gives the names the chart's site uses now, `store` keeps new ones.
    TfileNamesModel(TsettingsFormModel::Scope scope, std::function<void()> markOutdated, const TUI &ui,
                    std::function<TsiteFiles()> load, std::function<void(const TsiteFiles &)> store);

    // Takes the snapshot and the names.
    void shown(const TtableauRelevance &relevance);
    QString name(int i) const { return m_names[size_t(i)]; }
    bool enabled(int i) const { return m_enabled[size_t(i)]; }
    const QString &outputFolder() const { return m_folder; }

    // Takes the typed name, or refuses it and keeps the name before: the refusal's message from the
    // catalogue (absolute paths, drive letters, ".." parts, names that are no page). A text name
    // holding "#" is a link template of another site and taken as typed; an empty name keeps the
    // one before.
    QString setName(int i, const QString &typed);
    // Stores the six names; true when the settings changed (the HTML is then marked out of date).
    bool ok();
    // Puts the snapshot back.
    void cancel();
    bool active() const { return m_form.active(); }

private:
    TsettingsFormModel m_form;
    const TUI &m_ui;
    std::function<TsiteFiles()> m_load;
    std::function<void(const TsiteFiles &)> m_store;
    TsiteFiles m_files;
    std::array<QString, count> m_names;
    std::array<bool, count> m_enabled{};
    QString m_folder;
};
