/*
 * Answers the settings' questions by forwarding them to the Program it was made with, giving an
 * empty ID or type name when there is no focus person or current tableau.
 */
#include "app/program_globals_host.h"

#include "app/program.h"
#include "gedcom_model/read_gedcom_file.h"

QString ProgramGlobalsHost::uiText(const QString &key) const { return m_program.uiText(key); }

QString ProgramGlobalsHost::currentTableauType() const
{
    return m_program.currentTableau ? m_program.currentTableau->typeName() : QString();
}

QString ProgramGlobalsHost::focusPersonID() const
{
    const Tindividual *person = m_program.focus.focusINDI();
    return person ? person->ID : QString();
}

QString ProgramGlobalsHost::defaultDialect() const { return m_program.preferences.defaultDialect; }

void ProgramGlobalsHost::openProjectGedcom() { GedcomModel::OpenProjectGedcom(m_program); }

// Goes through shell(), so the text reaches whichever shell is installed when it is called.
void ProgramGlobalsHost::showStatus(const QString &text) { m_program.shell().ShowStatus(text); }
