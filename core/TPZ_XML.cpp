/*
 * Walks libxml2's tree recursively, comparing names as UTF-8 bytes, and hands back a node the
 * document still owns.
 */
#include "TPZ_XML.h"

namespace {

bool MesmoNome(const xmlNode *pNode, const QByteArray &pNome)
{
    const QByteArray local(reinterpret_cast<const char *>(pNode->name));
    if (pNode->ns && pNode->ns->prefix) {
        const QByteArray prefixo(reinterpret_cast<const char *>(pNode->ns->prefix));
        // For "nfe:infNFe" the sizes are 3 + 1 + 6 = 10; checking the total first keeps the
        // colon's index in range and stops prefix and local name from overlapping.
        return pNome.size() == prefixo.size() + 1 + local.size() && pNome.startsWith(prefixo)
               && pNome[prefixo.size()] == ':' && pNome.endsWith(local);
    }
    return pNome == local;
}

xmlNodePtr Buscar(xmlNodePtr pNode, const QByteArray &pNome)
{
    for (xmlNodePtr filho = pNode->children; filho; filho = filho->next) {
        if (filho->type != XML_ELEMENT_NODE)
            continue;
        if (MesmoNome(filho, pNome))
            return filho;
        if (xmlNodePtr achado = Buscar(filho, pNome))
            return achado;
    }
    return nullptr;
}

} // namespace

xmlNodePtr TPZ_XML::RecuperaNode(const QString &pNome, xmlNodePtr pNode)
{
    if (!pNode)
        return nullptr;
    return Buscar(pNode, pNome.toUtf8());
}
