#pragma once
// The program as the host of its settings: UI texts, the current tableau and focus person, the
// default report language, and the open of the project's GEDCOM.
#include "settings/globals_host.h"

class Program;

class ProgramGlobalsHost : public GlobalsHost {
public:
    explicit ProgramGlobalsHost(Program &program) : m_program(program) {}
    QString uiText(const QString &key) const override;
    QString currentTableauType() const override;
    QString focusPersonID() const override;
    QString defaultDialect() const override;
    void openProjectGedcom() override;
    void showStatus(const QString &text) override;

private:
    Program &m_program;
};
