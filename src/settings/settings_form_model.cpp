#include "settings/settings_form_model.h"

#include "settings/parameter_files.h"
#include "settings/settings_context.h"

TsettingsFormModel::TsettingsFormModel(Scope scope, std::function<void()> markOutdated)
    : m_scope(std::move(scope)), m_markOutdated(std::move(markOutdated))
{
}

TsettingsFormModel::Scope TsettingsFormModel::globalSettings(const SettingsContext &context)
{
    // The context is a bundle of references: a copy refers to the same live settings.
    Scope scope;
    scope.take = [context](TparameterSource &source) { BuildParameterSource(source, context); };
    scope.restore = [context](TparameterSource &source) { ApplyParameterSource(source, context); };
    scope.changed = [context](const TparameterSource &original) { return ParametersChanged(original, context); };
    return scope;
}

void TsettingsFormModel::shown()
{
    m_original.Clear();
    m_scope.take(m_original);
    m_active = true;
}

bool TsettingsFormModel::changed() const
{
    if (!active())
        return false;
    if (m_scope.changed)
        return m_scope.changed(m_original);
    TparameterSource now;
    m_scope.take(now);
    return !(now == m_original);
}

bool TsettingsFormModel::ok()
{
    const bool differs = changed();
    if (differs && m_markOutdated)
        m_markOutdated();
    m_original.Clear();
    m_active = false;
    return differs;
}

void TsettingsFormModel::undo()
{
    if (!active())
        return;
    // Applying may change the source it reads (sections no owner claims are kept from it): apply a copy.
    TparameterSource snapshot = m_original;
    m_scope.restore(snapshot);
    m_original.Clear();
    m_active = false;
    if (afterRestore)
        afterRestore();
}
