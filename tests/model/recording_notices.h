/*
 * Implements ModelNotices for tests by appending each report, in call order, to one of three
 * public lists that a test reads afterwards. Emphasised statuses get a leading "*". uiText returns
 * fixed templates for four keys.
 */
#pragma once
// Notices that keep what the model reports, with the English UI texts of the model's keys.
#include "model/model_notices.h"

#include <QStringList>

class RecordingNotices : public ModelNotices {
public:
    void reportError(const QString &text) override { errors << text; }
    void showStatus(const QString &text, bool emphasised) override { statuses << (emphasised ? "*" + text : text); }
    void debugLog(const QString &text) override { debug << text; }
    QString uiText(const QString &key) const override
    {
        if (key == "TagConflictINDI")
            return QStringLiteral("Tag conflict (INDI); used by %1; needed for %2");
        if (key == "OrderingConflictINDI")
            return QStringLiteral("Ordering conflict (INDI); please report");
        if (key == "OrderingConflictFAM")
            return QStringLiteral("Ordering conflict (FAM); please report");
        if (key == "BuildLists")
            return QStringLiteral("Building lists (%1)");
        // Any other key comes back unchanged, so a test can tell which key was asked for.
        return key;
    }

    QStringList errors, statuses, debug;
};
