/*
 * Ties the focus and history to the lists, and unties them on destruction.
 */
#include "model/genealogy.h"

Genealogy::Genealogy()
{
    focus.setHistory(&history);
    focus.watch(persons, families);
    history.watch(persons, families);
}

Genealogy::~Genealogy()
{
    history.unwatch();
    focus.unwatch();
}
