#pragma once
// Required groups of settings that a project lacks, and their repair from the dialect defaults.
#include "settings/parameter_sections.h"

#include "foundation/result.h"

#include <QString>
#include <QStringList>

struct SettingsContext;

// The menu path of the window that edits `group`, in the current UI language.
QString requiredGroupCaption(RequiredGroup group, const SettingsContext &p);
// The captions of the groups that are missing now, in their order; empty when nothing is missing.
QStringList missingParameterGroups(const SettingsContext &p);
// The same as an HTML fragment for the message list; empty when nothing is missing.
QString ListMissingParameters(const SettingsContext &p);
// The dialect a repair takes its defaults from: the project's, else the user's default; empty when
// neither is known.
QString repairDialect(const SettingsContext &p);
// Fills the missing groups from the repair dialect's defaults file. Reports "RepairFailed" (and
// returns the reason) when there is no dialect or its defaults cannot be read.
Status RepairParameters(const SettingsContext &p);
