#include "TRelDinamicoLookup.h"

#include "TEnumTraits.h"
#include "uT_TipoComumException.h"
#include "enums/TRelDinamicoTipoLkp.h"

TFieldLookupDef &FieldLookupDefRelatorioDinamico()
{
    static TFieldLookupDef lDicionario;
    return lDicionario;
}

QString NomeTipoLookup(TRelDinamicoTipoLkp pTipo)
{
    switch (pTipo) {
    case RelDinTpLkp_ModuloEcommerce: return QStringLiteral("Módulos do E-Commerce");
    case RelDinTpLkp_Versao: return QStringLiteral("Versão");
    case RelDinTpLkp_OSSituacao: return QStringLiteral("OS Situacao");
    case RelDinTpLkp_Balanca: return QStringLiteral("Balança");
    // The one name the messages have always shown in full.
    case RelDinTpLkp_ClassificacaoFiscalID: return QStringLiteral("RelDinTpLkp_ClassificacaoFiscalID");
    case RelDinTpLkp_Motivo: return QStringLiteral("Cliente Status Motivo");
    case RelDinTpLkp_Email: return QStringLiteral("E-Mail");
    case RelDinTpLkp_MacroRegiao: return QStringLiteral("Macro Regiao");
    case RelDinTpLkp_EmpresaClienteFornecedor: return QStringLiteral("Empresa/Cliente/Fornecedor");
    case RelDinTpLkp_REPMobile: return QStringLiteral("REP Mobile");
    case RelDinTpLkp_REPJustificativaCategoria: return QStringLiteral("Categoria de Justificativa");
    case RelDinTpLkp_MateraConta: return QStringLiteral("Matera Conta");
    case RelDinTpLkp_PedidoVenda: return QStringLiteral("Pedido Venda");
    case RelDinTpLkp_MateraTaxas: return QStringLiteral("Matera Taxas");
    default: return EnumName(pTipo).mid(int(qstrlen("RelDinTpLkp_")));
    }
}

TTipoLookupRecord GetTipoLookupRecord(const TFieldLookupDef &pDicionario, TRelDinamicoTipoLkp pTipo)
{
    const auto lItem = pDicionario.constFind(pTipo);
    if (lItem == pDicionario.constEnd())
        throw TExceptionErroInterno(QStringLiteral("Lookup nao implementado para o campo ") + NomeTipoLookup(pTipo) +
                                    QStringLiteral(". Contate a Zelnar Sistemas."));
    return lItem.value();
}
