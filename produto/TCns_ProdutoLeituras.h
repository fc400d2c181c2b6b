#pragma once
#include <QString>

#include "Variant.h"

// What the product screens read: for the batch fiscal screens the row a key field
// names and the description shown beside it, the NCM's related rows and the
// legal-basis search of a group; units, grades and fiscal groups.

// A key field's row: its table, key column, the expression of its description and the
// condition a row must meet.
struct TChaveLote {
    const char *Tabela;
    const char *Chave;
    const char *Descricao;
    const char *Condicao = nullptr;
};

namespace ChavesLote {
inline constexpr TChaveLote GrupoFiscal{"PRODUTO_FISCAL_GRUPO", "ID", "DESCRICAO"};
inline constexpr TChaveLote GrupoFiscalAtivo{"PRODUTO_FISCAL_GRUPO", "ID", "DESCRICAO", "STATUS = 0"};
inline constexpr TChaveLote Ncm{"CLASSIFICACAO_FISCAL", "CLASSIFICACAO", "substring(DESCRICAO from 1 for 80)"};
inline constexpr TChaveLote NcmAtiva{"CLASSIFICACAO_FISCAL", "CLASSIFICACAO", "substring(DESCRICAO from 1 for 80)",
                                     "STATUS = 0"};
inline constexpr TChaveLote Cest{"CEST", "CODIGO", "substring(DESCRICAO from 1 for 200)"};
// A legal basis by the operation it describes.
inline constexpr TChaveLote BaseLegal{"BASE_LEGAL_DESCRICAO", "ID",
                                      "(select O.DESCRICAO from BASE_LEGAL B join OPERACAO_ST O on O.ID = "
                                      "B.FK_OPERACAO where B.ID = BASE_LEGAL_DESCRICAO.FK_BASE_LEGAL)"};
inline constexpr TChaveLote GrupoProduto{"PRODUTO_GRUPO", "ID", "DESCRICAO"};
inline constexpr TChaveLote SubGrupoProduto{"PRODUTO_SUBGRUPO", "ID", "DESCRICAO"};
inline constexpr TChaveLote CstReforma{"RTC_CLASSTRIB", "CST", "CST_DESCRICAO"};
inline constexpr TChaveLote ClassTribReforma{"RTC_CLASSTRIB", "CCLASSTRIB",
                                             "substring(CCLASSTRIB_DESCRICAO from 1 for 100)"};
inline constexpr TChaveLote ICMS{"ICMS", "ID", "DESCRICAO"};
inline constexpr TChaveLote FCP{"FCP", "ID", "DESCRICAO"};
inline constexpr TChaveLote ReducaoICMS{"ICMS_RED_ST", "ID", "NOME"};
inline constexpr TChaveLote CombustivelANP{"COMBUSTIVEL_TABELA_ANP", "CODIGO", "PRODUTO"};
}  // namespace ChavesLote

// The description of the row with key pCodigo, trimmed; empty when none is.
QString DescricaoDaChave(const TChaveLote &pChave, const QString &pCodigo);
// The ID of the NCM of a code, or 0.
qint32 NcmId(const QString &pCodigo);
// The NCM's CEST rows, its active "no national similar" rows and its IPI rows.
int CestsDaNcm(qint32 pNcm);
int SemSimilaresAtivosDaNcm(qint32 pNcm);
int IpisDaNcm(qint32 pNcm);
// The NCM's first IPI row, 0 when it has none; an IPI row's and a "no similar" row's description.
qint32 IpiDaNcm(qint32 pNcm);
QString DescricaoIpi(qint32 pIpi);
QString DescricaoSemSimilar(qint32 pSemSimilar);
// The state of the billing address of the company a fiscal group belongs to, letters only.
QString UFDoGrupoFiscal(qint32 pGrupo);
// The search filter of the ST operations with a legal basis of the destination, origin
// state, kind and NCM given (an OPERACAO_ST search).
QString FiltroOperacaoComBaseLegal(int pDestino, const QString &pUF, int pTipo, qint32 pNcm);
// The ID of an ANP fuel code, or 0.
qint32 CombustivelAnpId(const QString &pCodigo);

class TAbsDataBase;

// The fiscal group of a company (CADASTRO_FISCAL); Null when it has none.
Variant GrupoFiscalDaEmpresa(TAbsDataBase *pBase, qint32 pEmpresa);
// A unit's abbreviation, and a product's unit abbreviation, in upper case.
QString SiglaDaUnidade(TAbsDataBase *pBase, qint32 pUnidade);
QString SiglaDaUnidadeDoProduto(TAbsDataBase *pBase, qint32 pProduto);
// The grade a product is an item of; Null when it is in none.
Variant GradeDoProduto(TAbsDataBase *pBase, const Variant &pProduto);

// For the tax simulation: the first sale order type, the first company, the default
// customer of the parameters (Null when none), a party's FISICA_JURIDICA, the product's
// price in a table and its IPI rate in a fiscal group (Null when there is none).
Variant PrimeiroTipoPedidoVenda();
Variant PrimeiraEmpresa();
Variant ClientePadrao();
QString FisicaJuridica(qint32 pCadastro);
Variant PrecoNaTabela(qint32 pTabela, qint32 pProduto);
Variant IpiNoGrupoFiscal(const Variant &pGrupo, qint32 pProduto);
