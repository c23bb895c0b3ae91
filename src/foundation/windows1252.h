#pragma once
// Windows-1252 ("ANSI") decoding, identical on every system: bytes 0x00-0x7F and 0xA0-0xFF are
// their Latin-1 characters, 0x80-0x9F come from our own table.
#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace Windows1252 {

// The character for one byte. The five codes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control character of the same number, so every byte decodes to something.
QChar toChar(unsigned char byte);

QString decode(QByteArrayView bytes);

} // namespace Windows1252

// Shorthand used by the text-file reader and the GEDCOM reader.
inline QString decodeWindows1252(QByteArrayView bytes) { return Windows1252::decode(bytes); }
