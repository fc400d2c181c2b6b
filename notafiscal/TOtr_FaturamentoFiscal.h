#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class TAbsDataBase;
class TAbsTransaction;

// What billing and the invoice save require of the fiscal registration, so that
// no invoice goes out with an empty CFOP or with taxes worked out from nothing:
// the company's fiscal group, the fiscal frame (PRODUTO_FISCAL) of each product
// sold in that group, and the order type's CFOP for the operation's direction.
// The converter of orders and the invoice entity both call these, and only these.
class TOtr_FaturamentoFiscal {
public:
    TOtr_FaturamentoFiscal() = delete;

    // The order type's CFOP columns for an operation from the company's state to
    // the party's, in the order they are tried: the state's own inside it; abroad
    // ("EX") the foreign one, else the interstate one; otherwise the interstate
    // one, for a natural person the one of non-taxpayers.
    static QStringList ColunasCfop(const QString &pUfParte, const QString &pUfEmpresa, bool pPessoaFisica);

    // "Empresa sem Grupo Fiscal cadastrado!" when the company has none.
    static void ExigirGrupoFiscal(TAbsDataBase *pBase, TAbsTransaction *pTrans, qint32 pEmpresa);
    // Every product that is not a service has its fiscal row for the company's group.
    static void ExigirFiscalDosProdutos(TAbsDataBase *pBase, TAbsTransaction *pTrans, qint32 pEmpresa,
                                        const QList<qint32> &pProdutos);
    // The order type's CFOP (its ID) for an operation of the company with the
    // party; refused, naming the column to fill, when the order type has none.
    static qint32 ExigirCfop(TAbsDataBase *pBase, TAbsTransaction *pTrans, qint32 pEmpresa, qint32 pCadastro,
                             qint32 pTipoPedido);
    // The invoices pNotas with no item left without a CFOP.
    static void ExigirCfopNosItens(TAbsDataBase *pBase, TAbsTransaction *pTrans, const QList<qint32> &pNotas);
};
