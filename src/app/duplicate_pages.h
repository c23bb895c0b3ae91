#pragma once
// The merge instructions for a suspected duplicate person, made over the program's model, texts
// and report settings: for the errors window and the command line.
#include <QString>

class Program;

// The page body (see DuplicateInstructions): "Error" when either ID names no person.
QString duplicateInstructionsPage(Program &p, const QString &firstId, const QString &secondId);
