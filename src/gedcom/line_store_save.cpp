// Writing the line store back as a GEDCOM file. The file is written in UTF-8 and says so in its header,
// so no character of the store is lost; pointers are written back in their "@ID@" form.
#include "gedcom/line_store.h"

#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_write_back.h"
#include "gedcom/record_lookup.h"
#include "gedcom/store_text.h"

#include "foundation/save_file.h"

#include <QDate>
#include <QLocale>
#include <QSaveFile>

namespace {

QString leftTrimmed(QStringView s)
{
    qsizetype b = 0;
    while (b < s.size() && s[b].unicode() <= 32)
        ++b;
    return s.mid(b).toString();
}

} // namespace

QString GedcomWriteBack::fileLine(const QString &stored, const GedcomRecordLookup &lookup)
{
    const int level = GedcomLine::storedLevel(stored);
    const QString tag = GedcomLine::storedTag(stored).toString();
    const QString restText = GedcomLine::storedRest(stored).toString();
    const QStringView rest(restText);
    QString out = QString::number(level) + QLatin1Char(' ');
    if (level == 0) {
        // "0 TAG ID value": the ID, when there is one, is the word after the tag.
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        const QStringView xref = blank < 0 ? rest : rest.left(blank);
        QString value = blank < 0 ? QString() : leftTrimmed(rest.mid(blank + 1));
        if (value.startsWith(QLatin1Char('@')))
            value.prepend(QLatin1Char('@')); // record text that starts with "@" was read from "@@"
        if (!xref.isEmpty())
            out += QLatin1Char('@') + xref.toString() + QLatin1String("@ ");
        out += tag;
        if (!value.isEmpty())
            out += QLatin1Char(' ') + value;
        return out;
    }
    QString value = leftTrimmed(rest);
    const bool continuation = tag == QLatin1String("CONT") || tag == QLatin1String("CONC");
    if (!continuation && !value.isEmpty() && !value.contains(QLatin1Char(' ')) && lookup.isRecordId(value))
        value = QLatin1Char('@') + value + QLatin1Char('@');
    else if (value.startsWith(QLatin1Char('@')) && !GedcomLine::isVoidPointer(value)
             && !value.startsWith(QLatin1String("@#"))) // an escape such as @#DJULIAN@ is kept as read
        value.prepend(QLatin1Char('@')); // a text that starts with "@" was read from "@@" and is written so
    out += tag;
    if (!value.isEmpty())
        out += QLatin1Char(' ') + value;
    return out;
}

Tgedcom::SaveResult Tgedcom::SaveFormattedToFile(const QString &path) const
{
    const GedcomRecordLookup &lookup = recordLookup();
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    QStringList out;
    out.reserve(count());
    bool inHeader = true;
    bool charWritten = false;
    bool skippingCharChildren = false;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        const QString stored = line(i);
        if (stored.isEmpty()) {
            if (inHeader && !charWritten)
                out.insert(qMin<qsizetype>(1, out.size()), QStringLiteral("1 CHAR UTF-8"));
            inHeader = false;
            charWritten = true;
            continue;
        }
        if (i == 0) {
            out << StoreText::trimControls(stored).toString(); // the first line is stored as read
            continue;
        }
        const int level = GedcomLine::storedLevel(stored);
        if (inHeader && skippingCharChildren && level > 1)
            continue;
        skippingCharChildren = false;
        QString line = GedcomWriteBack::fileLine(stored, lookup);
        if (inHeader && level == 1) {
            const StoreLineView tag = GedcomLine::storedTag(stored);
            if (tag == QLatin1String("CHAR")) {
                line = QStringLiteral("1 CHAR UTF-8");
                charWritten = true;
                skippingCharChildren = true; // a VERS of the old character set no longer holds
            } else if (tag == QLatin1String("SOUR") && !line.contains(QLatin1String("Tellavine"))) {
                line += QLatin1String(" (with Tellavine mods)");
            } else if (tag == QLatin1String("DATE") && !line.contains(QLatin1String("(KQ mods:"))) {
                line += QLatin1String(" (KQ mods: ") + today + QLatin1Char(')');
            }
        }
        out << line;
    }
    if (inHeader && !charWritten && !out.isEmpty())
        out.insert(1, QStringLiteral("1 CHAR UTF-8"));

    QSaveFile file(path);
    SaveResult result;
    if (!file.open(QIODevice::WriteOnly)) {
        result.ok = false;
        result.error = path + QLatin1String(": ") + file.errorString();
        return result;
    }
    QByteArray bytes("\xEF\xBB\xBF");
    bool written = true;
    for (const QString &line : std::as_const(out)) {
        bytes += line.toUtf8();
        bytes += "\r\n";
        if (bytes.size() > (1 << 20)) {
            written = written && file.write(bytes) == bytes.size();
            bytes.clear();
        }
    }
    written = written && file.write(bytes) == bytes.size();
    if (!written || !SaveFile::commit(file)) {
        result.ok = false;
        result.error = path + QLatin1String(": ") + file.errorString();
    }
    return result;
}
