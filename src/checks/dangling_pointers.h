#pragma once
// Pointers to records the file does not hold: a NOTE, SNOTE, SOUR, OBJE or REPO line whose "@ID@"
// names no record. The report would leave such a note or source out without a word; the check lists
// each one with the line as the file has it and the record that holds the line.
struct CheckContext;
class TcheckReport;

namespace DanglingPointers {

constexpr int checkNumber = 32;

// Lists the pointers to missing records (when the check is switched on) and hands the rows to
// `report` under "DanglingPointers"; the findings' lines as written go to the check's entry in
// report.checks. Returns the number of findings that are not known errors.
int run(const CheckContext &p, TcheckReport &report);

} // namespace DanglingPointers
