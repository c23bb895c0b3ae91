#pragma once
// The merge instructions for a person recorded twice: given a person P of a small group of persons
// that the family links leave unconnected and a person Q of a larger group who looks like P, a page
// that compares the two side by side (with their ancestors and matching descendants) and tells the
// user, step by step, how to merge P's records into Q's in the program that keeps the GEDCOM: which
// persons and marriages to remove, which children, parents and partners to link to Q's records, and
// how to recognise each record among namesakes. The model is never changed.
#include <QString>

class Genealogy;
class TUI;
struct ReportContext;

struct DuplicateContext {
    Genealogy &model;
    const TUI &ui;
    const ReportContext &reports; // the side-by-side person texts
};

// The page body for merging person `firstId` (P) into person `secondId` (Q), or "Error" when either
// names no person (or both name the same one). The person and family marks are claimed while the
// page is made and released on every way out; the order of the person list is not touched.
QString DuplicateInstructions(const DuplicateContext &context, const QString &firstId, const QString &secondId);
