#pragma once
#include <QString>
#include <QtGlobal>

#include "enums/TMercadoriaOrigem.h"
#include "enums/TNotaItemIndicadorEscala.h"

// A product's fiscal data as one company sees it: the product's row of
// PRODUTO_FISCAL for the company's product fiscal group. Null columns read as
// 0 or empty.
struct TProdutoFiscalDetalhe {
    qint32 ID = 0;
    QString Descricao;
    double IPIPercentual = 0;
    QString IPICST;
    double PISPercentual = 0;
    QString PISCST;
    double ConfisPercentual = 0;
    QString ConfisCST;
    TMercadoriaOrigem OrigemMercadoria = MercOr_Nacional;
    qint32 FK_ICMS = 0;
    qint32 FK_ProdutoFiscalGrupo = 0;
    qint32 FK_BaseLegalDescInterno = 0;
    QString ICMSCSTInterno;
    qint32 FK_BaseLegalDescInterEstadual = 0;
    QString ICMSCSTInterEstadual;
    double ISSPercentual = 0;
    double BcSubsTributaria = 0;
    double ValorSubsTriburia = 0;
    qint32 FK_ClassificacaoFiscal = 0;
    QString ClassificacaoFiscal;
    qint32 FK_CEST = 0;
    QString CEST;
    QString CodigoBeneficio;
    TNotaItemIndicadorEscala IndEscalaTipo = NtIndEsc_ProduzidoEscalaRelevante;
    QString IndEscalaCNPJ;
};

// Which fiscal data apply to a document: always those of the product fiscal
// group of the document's company, never the customer's.
class T_ProdutoFiscal {
public:
    T_ProdutoFiscal() = delete;
    // Nothing found (no row for the group, no group, no product): the empty
    // record with ID = pProdutoID. A database error is raised.
    static TProdutoFiscalDetalhe GetDadosProdutoFiscal(qint32 pProdutoID, qint32 pEmpresaID);
    // 0 when the company has no group.
    static qint32 EmpresaIDtoProdutoFiscalGrupo(qint32 pEmpresa);
    // 0 when the invoice does not exist, has no company or its company no group.
    static qint32 NFIDtoProdutoFiscalGrupo(qint32 pNotaFiscalID);
};
