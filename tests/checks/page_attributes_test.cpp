// Identifiers and names from a GEDCOM may hold blanks, "=", quotes and "<": written into a page they
// must stay inside their attribute values, so a browser finds no attribute the program did not write.
#include "checks/check_report.h"
#include "gedcom/line_store.h"

#include "check_fixture.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

struct Attribute {
    QString name, value;
};

// The attributes of every start tag of `html`, split as a browser's tokenizer splits them: a value
// in quotes runs to the same quote, any other value to the next blank or ">".
QList<Attribute> attributesOf(const QString &html)
{
    QList<Attribute> found;
    const qsizetype n = html.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; };
    qsizetype i = 0;
    while ((i = html.indexOf(QLatin1Char('<'), i)) >= 0) {
        ++i;
        if (i >= n || !html.at(i).isLetter())
            continue;
        while (i < n && !blank(html.at(i)) && html.at(i) != u'>' && html.at(i) != u'/')
            ++i;
        for (;;) {
            while (i < n && (blank(html.at(i)) || html.at(i) == u'/'))
                ++i;
            if (i >= n || html.at(i) == u'>')
                break;
            Attribute a;
            const qsizetype start = i++; // a name may begin with "="
            while (i < n && !blank(html.at(i)) && html.at(i) != u'>' && html.at(i) != u'/' && html.at(i) != u'=')
                ++i;
            a.name = html.mid(start, i - start).toLower();
            while (i < n && blank(html.at(i)))
                ++i;
            if (i < n && html.at(i) == u'=') {
                ++i;
                while (i < n && blank(html.at(i)))
                    ++i;
                if (i < n && (html.at(i) == u'"' || html.at(i) == u'\'')) {
                    const QChar quote = html.at(i);
                    const qsizetype end = html.indexOf(quote, i + 1);
                    a.value = html.mid(i + 1, (end < 0 ? n : end) - i - 1);
                    i = end < 0 ? n : end + 1;
                } else {
                    const qsizetype from = i;
                    while (i < n && !blank(html.at(i)) && html.at(i) != u'>')
                        ++i;
                    a.value = html.mid(from, i - from);
                }
            }
            found.append(a);
        }
    }
    return found;
}

QString unescaped(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return s.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

const QString hostileFamily = QStringLiteral("F2 onfocus=alert(2) autofocus x");
const QString hostilePerson = QStringLiteral("I1 x=\"y\" onmouseover=z <b");
const QString hostileTwin = QStringLiteral("I2' onclick=w");

// A family whose husband does not exist, a child link to a missing family, and two unconnected
// persons alike enough for a duplicate suggestion (the married one in the larger island), all with
// hostile identifiers.
QString hostileRecords()
{
    const QString life = QStringLiteral("1 SEX M\n1 BIRT\n2 DATE 1 JAN 1850\n1 DEAT\n2 DATE 1 JAN 1910\n");
    return QLatin1String("0 @") + hostilePerson + QLatin1String("@ INDI\n1 NAME John /Smith/\n") + life
        + QLatin1String("1 FAMC @F9 <x@\n1 FAMS @F1@\n0 @W@ INDI\n1 SEX F\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @")
        + hostilePerson + QLatin1String("@\n1 WIFE @W@\n0 @") + hostileTwin + QLatin1String("@ INDI\n1 NAME John /Smith/\n")
        + life + QLatin1String("0 @") + hostileFamily + QLatin1String("@ FAM\n1 HUSB @I9 \"q\"@");
}

} // namespace

TEST(PageAttributes, HostileIdentifiersStayInsideTheirAttributes)
{
    CheckFixture f;
    f.open(hostileRecords());
    const QSet<QString> written{"href", "name", "type", "value", "color", "valign", "border", "cellpadding",
                                "method", "action", "http-equiv", "content"};
    QSet<QString> links;
    for (const QString &page : {TcheckReport::fullPageName(), TcheckReport::abbreviatedPageName()}) {
        SCOPED_TRACE(page.toStdString());
        const QString html = f.page(page);
        ASSERT_FALSE(html.isEmpty());
        for (const Attribute &a : attributesOf(html)) {
            EXPECT_TRUE(written.contains(a.name)) << a.name.toStdString() << " in " << html.toStdString();
            if (a.name == QLatin1String("href"))
                links.insert(unescaped(a.value));
        }
    }
    // The links still lead to the records and persons they name.
    EXPECT_TRUE(links.contains(QLatin1String("FAM-") + hostileFamily));
    EXPECT_TRUE(links.contains(QLatin1String("INDI-") + hostilePerson));
    EXPECT_TRUE(links.contains(QLatin1String("INSTRUCTIONS-") + hostilePerson + QLatin1Char('-') + hostileTwin)
                || links.contains(QLatin1String("INSTRUCTIONS-") + hostileTwin + QLatin1Char('-') + hostilePerson));
}

TEST(PageAttributes, TheRecordViewKeepsHostilePointersInsideTheLink)
{
    CheckFixture f;
    f.open(hostileRecords() + QLatin1String("\n1 CHIL @") + hostilePerson + QLatin1Char('@'));
    const QString html = f.p.gedcom.extractFAMrecord(hostileFamily);
    ASSERT_FALSE(html.isEmpty());
    bool linked = false;
    for (const Attribute &a : attributesOf(html)) {
        EXPECT_TRUE(a.name == QLatin1String("href") || a.name == QLatin1String("color")) << a.name.toStdString();
        linked = linked || (a.name == QLatin1String("href") && unescaped(a.value) == QLatin1String("INDI-") + hostilePerson);
    }
    EXPECT_TRUE(linked) << html.toStdString();
}
