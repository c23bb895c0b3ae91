#pragma once
// What every settings window does with the live settings it edits, without a screen:
//
//   TsettingsFormModel model(TsettingsFormModel::globalSettings(context), markOutdated);
//   model.shown();   // the window is shown: `original` := the covered settings as a parameter source
//   ... the window edits the live settings in place (reports read them at once) ...
//   model.ok();      // OK, or closing by the window frame: when the settings differ from `original`
//                    // the HTML output is marked out of date (markOutdated is called); `original`
//                    // is emptied. Returns whether anything changed.
//   model.undo();    // Undo (and Cancel): the live settings are set from `original` again, so a
//                    // project saved afterwards is the one before the window byte for byte.
//
// A scope says which settings a window covers: `take` builds a parameter source from them,
// `restore` sets them from such a source, `changed` compares them with a source (optional: without
// it the lines of a new `take` are compared with the snapshot). globalSettings covers the whole
// project (Tglobals, the conditional phrases, the language rules, the tableaux); a window for one
// tableau's layout passes a scope over that tableau's own sections.
//
// `afterRestore` runs after undo (a window refills its controls; objects it pointed into were
// replaced). ok() and undo() do nothing while no snapshot is held (a second close, or a window
// never shown). Import of settings from another file is not available yet: importAvailable() is
// false and the windows hide their Import button.
#include "settings/parameter_source.h"

#include <functional>

struct SettingsContext;

class TsettingsFormModel {
public:
    struct Scope {
        std::function<void(TparameterSource &source)> take;
        std::function<void(TparameterSource &source)> restore;
        std::function<bool(const TparameterSource &original)> changed;
    };

    TsettingsFormModel(Scope scope, std::function<void()> markOutdated);

    // The whole project's settings of `context` (the context's references must outlive the model).
    static Scope globalSettings(const SettingsContext &context);
    static bool importAvailable() { return false; }

    std::function<void()> afterRestore;

    void shown();
    bool ok();
    void closedByFrame() { ok(); }
    void undo();

    // True between shown() and ok()/undo().
    bool active() const { return m_active; }
    // Whether the live settings differ from the snapshot now (false without one).
    bool changed() const;
    const TparameterSource &original() const { return m_original; }

private:
    Scope m_scope;
    std::function<void()> m_markOutdated;
    TparameterSource m_original;
    bool m_active = false;
};
