#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "notafiscal/TOtr_NfeXmlToNotaFiscal.h"

class TOtr_NotaFiscalVerificaListaProdutos;

// A supplier's NF-e turned into a purchase (entry) invoice: the document is
// loaded, its recipient must be a company of the database, the supplier and the
// carrier are found or registered, a document imported before is refused, each
// item's exit CFOP becomes the entry CFOP (the operator gives those the table does
// not hold), and the invoice header is filled; the items then go through the
// candidate products screen. Registry rows made on the way commit at once; the
// invoice is written whole or not at all.
class TOtr_NfeXmlToNotaFiscalEmissaoTerceiros : public TOtr_NfeXmlToNotaFiscal {
public:
    using TOtr_NfeXmlToNotaFiscal::TOtr_NfeXmlToNotaFiscal;

    qint32 Execute() override;

    // The entry CFOP for a supplier's exit CFOP: the trade company's own purchase
    // codes, then the first digit turned from exit to entry.
    static QString ConverterCfopEntrada(const QString &pCfop, qint32 pEmpresaID);
    static QString ConverterCfopEntrada(const QString &pCfop, bool pIndustria);

    // The missing-CFOP dialog: the supplier codes in, each one's entry code out.
    // Its result is 1 confirmed, 2 cancelled, anything else "go on unchanged".
    // Installed by the screens' library; unset, the codes stay as they are.
    using TCfopFaltando = std::function<int(const QStringList &pLista, QHash<QString, QString> &pDestinos)>;
    static TCfopFaltando &DialogoCfopFaltando();

    // What the last run found: the company, supplier and carrier (0: none), and the
    // item list it showed. Read by the later steps and the tests.
    qint32 EmpresaID() const { return FEmpresaID; }
    qint32 FornecedorID() const { return FFornecedorID; }
    qint32 TransportadoraID() const { return FTransportadoraID; }
    TOtr_NotaFiscalVerificaListaProdutos *ListaProdutos() const { return FLista; }

protected:
    qint32 CadastrarFornecedor();
    qint32 CadastrarTransportadora();
    // The header (up to the items) in FMov_NotaFiscal.
    void PreencherCabecalho(qint32 pNovoPedido);
    void CfopsFaltando();
    void ListarItens();

private:
    qint32 FEmpresaID = 0;
    qint32 FFornecedorID = 0;
    qint32 FTransportadoraID = 0;
    TOtr_NotaFiscalVerificaListaProdutos *FLista = nullptr;
};
