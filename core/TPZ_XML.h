#pragma once
#include <QString>

#include <libxml/tree.h>

// Finding a node in a parsed document. Works on libxml2's own nodes, the tree
// the fiscal-document XML model also holds, so callers need no second DOM.
class TPZ_XML {
public:
    TPZ_XML() = delete;

    // First descendant element of pNode (not pNode itself), depth first in
    // document order, whose name with its prefix ("nfe:infNFe") equals pNome
    // exactly; nullptr when none.
    static xmlNodePtr RecuperaNode(const QString &pNome, xmlNodePtr pNode);
};
