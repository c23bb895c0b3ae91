#pragma once
// The IBM PC code page of GEDCOM files declared "ASCII" or "IBMPC", with the characters that
// Latin-1 lacks (box drawing, Greek, mathematical signs) replaced by near ASCII or Latin-1 forms.
#include <QByteArrayView>
#include <QString>

namespace IbmPc {

// The character a byte 0x80-0xFF stands for; bytes below 0x80 stand for themselves.
char16_t character(uchar byte);

// Decodes one line of IBM PC bytes into `out` (replacing its contents); tabs become blanks.
void DecodeIBMPC(QByteArrayView bytes, QString &out);

} // namespace IbmPc
