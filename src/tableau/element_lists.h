#pragma once
// The lists that own the elements of a drawing, and the text lines of reports drawn into images.
#include "tableau/draw_text.h"
#include "tableau/node_pool.h"
#include "tableau/tableau_node.h"

#include "foundation/pointer_list.h"

#include <QString>

#include <vector>

// An owning list of elements; clearAll frees them last to first.
template <typename T>
class TelementList : public PointerList<T> {
public:
    explicit TelementList(bool owning = true) : PointerList<T>(owning) {}
    void clearAll()
    {
        while (!this->isEmpty())
            delete this->extractAt(this->count() - 1);
    }
    void scale()
    {
        for (T *element : *this)
            element->scale();
    }
};

// The nodes of a tableau. Nodes made with `make` live in the list's pool; nodes added with `add`
// (made by new) are deleted. Take nodes out only through clearAll and removeBranch, which free both
// kinds as they should be freed.
class TtableauNodes : public TelementList<TtableauNode> {
public:
    TtableauNodes() : TelementList<TtableauNode>(false) {}
    ~TtableauNodes() { clearAll(); }
    TtableauNodes(const TtableauNodes &) = delete;
    TtableauNodes &operator=(const TtableauNodes &) = delete;

    // A new node in the pool, appended to the list.
    template <typename... Args>
    TtableauNode *make(Args &&...args)
    {
        TtableauNode *node = m_pool.make(std::forward<Args>(args)...);
        add(node);
        return node;
    }
    // Frees every node, last to first, and then the pool.
    void clearAll();
    // The first node whose person has this GEDCOM ID; nullptr when none.
    TtableauNode *withID(const QString &id) const;
    // The first node showing `person`; nullptr when none.
    TtableauNode *withRef(const Tindividual *person) const;
    // Frees the node with its whole branch (leaves last first) and takes it out of its stem's
    // Leaves, so no pointer to a freed node remains.
    void removeBranch(TtableauNode *node);
    // removeBranch for several nodes (one may lie in another's branch), in one pass over the list.
    void removeBranches(const std::vector<TtableauNode *> &nodes);
    // Clears the `reported` flag of every node's person.
    void resetReported();

private:
    TnodePool m_pool;
    static void destroy(TtableauNode *node);
};

using TdrawConnectionList = TelementList<TdrawConnection>;
using TdrawPlainTxtList = TelementList<TdrawPlainTxt>;

class TdrawFormatTxtList : public TelementList<TdrawFormatTxt> {
public:
    // Frees only the labels a build made for itself.
    void clearInternal();
};

struct TtextLine {
    int fontSize = 0;
    int fontStyles = 0; // TfontStyle bits
    QString txt;
};

class TtextLines : public PointerList<TtextLine> {
public:
    void addLine(int size, int styles, const QString &text) { add(new TtextLine{size, styles, text}); }
    void addDefaultLine(int size, const QString &text) { addLine(size, 0, text); }
    void addBoldLine(int size, const QString &text) { addLine(size, fsBold, text); }
    TtextLine *getItem(int index) const { return index >= 0 && index < count() ? at(index) : nullptr; }
};
