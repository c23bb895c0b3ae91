#pragma once
// The data model's way to the user, through the program's current shell and UI texts.
#include "model/model_notices.h"

class Program;

class ProgramNotices : public ModelNotices {
public:
    explicit ProgramNotices(Program &program) : m_program(program) {}
    void reportError(const QString &text) override;
    void showStatus(const QString &text, bool emphasised) override;
    void debugLog(const QString &text) override;
    QString uiText(const QString &key) const override;

private:
    Program &m_program;
};
