/*
 * Answers small lookups from fixed data: the list of state abbreviations, the ordinals held in an
 * order-kind set, and a state's numeric code.
 */
#include "uT_ConfiguracaoTipos.h"

namespace {

struct TEstadoIBGE {
    const char *Sigla;
    quint8 Codigo;
};

constexpr TEstadoIBGE kEstados[] = {
    {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
    {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
    {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
    {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53},
};

}  // namespace

const QStringList &TPZ_ConfiguracaoTipos::SiglasUF()
{
    static const QStringList l = [] {
        QStringList r;
        for (const TEstadoIBGE &e : kEstados)
            r << QLatin1String(e.Sigla);
        r.sort();
        // Added after the sort so that it stays last; sorted with the others it would fall between
        // ES and GO.
        r << QStringLiteral("EX");
        return r;
    }();
    return l;
}

TArrayOfInteger TPZ_ConfiguracaoTipos::GetArrayFromTTipoPedidoTipos(TTipoPedidoTipos pTipoPedidoTipos)
{
    TArrayOfInteger lOrdinais;
    for (int i = 0; i < TEnumTraits<TTipoPedidoTipo>::Count; ++i) {
        // A set of 5 has bits 0 and 2 on and gives [0, 2]; an empty set gives an empty list.
        if (pTipoPedidoTipos & (TTipoPedidoTipos(1) << i))
            lOrdinais.append(i);
    }
    return lOrdinais;
}

quint8 TPZ_ConfiguracaoTipos::SiglaEstatoToCodIBGE(const QString &pSigla)
{
    for (const TEstadoIBGE &lEstado : kEstados) {
        if (pSigla == QLatin1String(lEstado.Sigla))
            return lEstado.Codigo;
    }
    return 0;
}
