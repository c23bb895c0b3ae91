#pragma once
// The logic of the "Report Layout" window without a screen: the items a report includes (with the
// partner's parents following "Parents"), the presentation switches, the depth of information,
// the phrasing of FAM relations (uniform on one convention or by type), the texts of the pages and
// of notes and sources. Every setter acts on the live settings and calls `changed` when the value
// differs, so the example follows at once.
#include "report/forms/report_forms_context.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TreportLayoutModel {
public:
    explicit TreportLayoutModel(const ReportFormsContext &context) : m_c(context) {}

    std::function<void()> changed;

    // --- "Include items": one bit of includeItems each, in the window's order ---
    // Each with the key of its caption in the UI texts and the English caption.
    struct Item {
        QString key;
        QString caption;
        int bit;
    };
    static const std::vector<Item> &items();
    bool included(int bit) const;
    // Ticking "Parents" ticks "Parents of partner" too (the partner's parents then come with the
    // partner's life sentence); unticking leaves it as it is.
    void setIncluded(int bit, bool on);
    // "Parents of partner" can be changed only while "Parents" is off.
    bool itemEnabled(int bit) const;

    // --- switches and texts of Tglobals, bound by name ---
    struct Flag {
        QString key;
        QString caption;
        bool Tglobals::*field;
    };
    struct Text {
        QString key;
        QString caption;
        QString Tglobals::*field;
    };
    static const std::vector<Flag> &flags();
    static const std::vector<Text> &texts(); // the "General texts", NOTE and SOURce texts
    void setFlag(bool Tglobals::*field, bool on);
    void setText(QString Tglobals::*field, const QString &text);
    void setNumber(int Tglobals::*field, int value);
    void setLines(QStringList Tglobals::*field, const QStringList &lines);
    // The photo folder as typed, ending in a path delimiter.
    void setPhotoDirectory(const QString &folder);

    // --- "Phrasing of FAM relations" ---
    QStringList conventionNames() const;
    bool uniform() const; // uniformPhrasing names a convention (not its "&" form, not empty)
    QString phrasingConvention() const; // the convention named, with or without "&"
    // Uniform on `convention` (the first convention when empty), or by type keeping the name.
    void setPhrasing(bool uniform, const QString &convention);

private:
    void notify();

    ReportFormsContext m_c;
};
