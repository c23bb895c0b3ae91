#pragma once
// How the data model talks to the user: error lines for the message list, status texts, the debug
// log and the UI text catalogue. The program connects it to its shell; a model without one is silent.
#include <QString>

class ModelNotices {
public:
    virtual ~ModelNotices() = default;
    virtual void reportError(const QString &text) = 0;
    // Empty text clears the status line.
    virtual void showStatus(const QString &text, bool emphasised) = 0;
    virtual void debugLog(const QString &text) = 0;
    virtual QString uiText(const QString &key) const = 0;
};
