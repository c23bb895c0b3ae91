#pragma once
// The cells the date checks build their rows from: dates with a maroon label before them, and
// intervals in years or months.
#include "checks/byte_writer.h"
#include "gedcom/date_record.h"

#include <QString>

struct CheckContext;
class Tindividual;
class Tfamily;
struct ReventData;

namespace DateCells {

// The date's text as written, escaped; "?" without one.
QString dateText(const ReventData *event);
// A maroon label cell (UI text `labelKey`, or the key itself when it is "FAMS" or "?") followed
// by a cell with `text` as it stands.
QString labelled(const CheckContext &p, const QString &labelKey, const QString &text);
// The same with the date of `event`.
QString labelledDate(const CheckContext &p, const char *labelKey, const ReventData *event);
// Cells written in UTF-8 into a row (TerrorList's rows), the labels looked up and converted once
// per run.
class Writer {
public:
    enum Label { Born, Baptised, Died, Buried, Married, Separated, Remarried, Child, Fams, Unknown, labelCount };

    explicit Writer(const CheckContext &p);

    // The label's cell (maroon; "FAMS" and "?" as they are) and a cell with `html` as it stands.
    void labelled(ByteWriter &w, Label label, QByteArrayView html) const;
    // The same with a number, and with the date of `event` ("?" without one).
    void labelled(ByteWriter &w, Label label, qint64 number) const;
    void labelledDate(ByteWriter &w, Label label, const ReventData *event) const;
    // "Child" with the child's start date and a link to the child.
    void child(ByteWriter &w, const Tindividual &child) const;
    // "Born" with the birth date, else "Baptised" with the baptism date, else "?" twice.
    void born(ByteWriter &w, const Tindividual &person) const;
    // "Died" with the death date, else "Buried" with the burial date, else "?" twice.
    void died(ByteWriter &w, const Tindividual &person) const;
    // `years` in maroon with the word "years" when above 0 or below -2, otherwise "???" in maroon.
    void years(ByteWriter &w, qint64 years) const;
    // `months` in maroon with the word "months".
    void months(ByteWriter &w, qint64 months) const;

private:
    void either(ByteWriter &w, Label firstLabel, const ReventData *first, Label secondLabel, const ReventData *second) const;
    // The date's text, escaped; "?" without one.
    static void date(ByteWriter &w, const ReventData *event);

    QByteArray m_labels[labelCount]; // each a whole maroon label cell
    QByteArray m_years, m_months;    // the words after the number, with the cell's end
};

// The year of an event's date; 0 without one.
int yearOf(const ReventData *event);
// The date record of an event; nullptr without one.
const RdateRecord *dateOf(const ReventData *event);

} // namespace DateCells
