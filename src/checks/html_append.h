#pragma once
// Cells appended straight onto the row or table being built, for the checks that write many of
// them: no string of their own per cell, and text escaped only where it holds a character to escape.
// The QByteArray and ByteWriter forms write the same cells in UTF-8, for rows kept as UTF-8
// (TerrorList).
#include "checks/byte_writer.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class Tfamily;
class Tgedcom;
class Tindividual;

namespace HtmlAppend {

// `text` escaped as HtmlEscape::text does.
void escaped(QString &out, QStringView text);
void escaped(QByteArray &out, QStringView text);
void escaped(ByteWriter &out, QStringView text);
// The person's link cell and the cell of the shortened name (CheckHtml::personCell).
void personCell(QString &out, const Tindividual &person, const Tgedcom &store);
void personCell(QByteArray &out, const Tindividual &person, const Tgedcom &store);
void personCell(ByteWriter &out, const Tindividual &person, const Tgedcom &store);
// The family's link cell and the cell of its start date (CheckHtml::familyCell).
void familyCell(QString &out, const Tfamily &family);
void familyCell(QByteArray &out, const Tfamily &family);
void familyCell(ByteWriter &out, const Tfamily &family);

} // namespace HtmlAppend
