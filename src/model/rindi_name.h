#pragma once
// The name parts of a person, filled from the NAME line of its record (Tindividual::ConstructName).
#include <QString>
#include <QtGlobal>

#include <memory>

struct RindiName {
    qint32 gedcomRef = -1; // store index of the NAME line; -1 when the record has none
    QString givenNames;
    QString surname;

    // "surname, prefixes; given names", empty parts and their separators left out. Made on each
    // call from the parts: a string of its own would cost every person of the file its room, while
    // only lists, searches and a few findings ask for it.
    QString sortName() const;

    // Prefixes ("van der"), the part after the surname ("Jr", "III") and the nickname; empty when
    // the name has none.
    const QString &prefixes() const { return m_rare ? m_rare->prefixes : none(); }
    const QString &name3() const { return m_rare ? m_rare->name3 : none(); }
    const QString &nickName() const { return m_rare ? m_rare->nickName : none(); }
    void setPrefixes(const QString &text) { setRare(&Rare::prefixes, text); }
    void setName3(const QString &text) { setRare(&Rare::name3, text); }
    void setNickName(const QString &text) { setRare(&Rare::nickName, text); }

private:
    // Few names have these parts, so they are held apart: a name without them pays one pointer.
    struct Rare {
        QString prefixes;
        QString name3;
        QString nickName;
    };

    static const QString &none()
    {
        static const QString empty;
        return empty;
    }
    void setRare(QString Rare::*part, const QString &text)
    {
        if (!m_rare) {
            if (text.isEmpty())
                return;
            m_rare = std::make_unique<Rare>();
        }
        (*m_rare).*part = text;
    }

    std::unique_ptr<Rare> m_rare; // nullptr while every rare part is empty
};
