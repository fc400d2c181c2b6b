#pragma once
#include <QString>
#include <QtGlobal>

#include "TBase.h"

class TBaseSistema;
class TOtr_ProdutoSubstituicaoTributariaSet;
struct TProdutoFiscalDetalhe;

// The ICMS-ST advance of a purchase from another state whose supplier withheld
// no ST: per item the base and ICMS of the later operations, the purchase's own
// ICMS and what is left to pay; the per-unit base and value go to the product's
// fiscal row, the totals to the invoice's advance record, and the invoice is
// saved. The invoice, its items and the advance record are entities read by
// field name.
class TOtr_NotaFiscalAntecipacaoSTCalculo : public TBase {
public:
    explicit TOtr_NotaFiscalAntecipacaoSTCalculo(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    TBaseSistema *NotaFiscal = nullptr;
    TBaseSistema *NotaFiscalItem = nullptr;
    TBaseSistema *NotaFiscalAntecipacaoST = nullptr;

    void Execute();
    // Percentages in percent; pIVA_ANT_ALIQ above 0 is used as the margin, else
    // the product's internal legal basis gives the adjusted one. No rounding.
    void CalculaValorItem(qint32 pProdutoId, double pQtde, double pProdutoTt, double pAcresimosTt, double pNtItICMS,
                          double pNtItICMSRed, const QString &pEmpresaUF, double &pValorAntecipado,
                          double &pValorRecolhido, double &pBaseCalculoOpSubsequente, double &pICMSSubsequente,
                          double &pIVA_ANT_ALIQ, double pValorIPI, const TProdutoFiscalDetalhe &pProdutoDetalhe,
                          qint32 &pBaseLegalID);
    TField *Campo(const QString &pFieldName) override;

    qint32 EmpresaId() const { return FEmpresaId; }
    QString EmpresaUF() const { return FEmpresaUF; }
    QString FornecedorUF() const { return FFornecedorUF; }
    bool FornecedorContrICMS() const { return FFornecedorContrICMS; }
    double BaseCalculoOpSubsequente() const { return FBaseCalculoOpSubsequente; }
    double ICMSSubsequente() const { return FICMSSubsequente; }
    double ValorAntecipado() const { return FValorAntecipado; }
    double ValorRecolhido() const { return FValorRecolhido; }

private:
    bool PreparaDadosAntecipacao();
    void CalculaItemAntecipacao();
    Variant BaseLegal(const QString &pColuna, qint32 pBaseLegal, qint32 pProduto);

    TOtr_ProdutoSubstituicaoTributariaSet *FProdutoSubstituicaoTributariaSet = nullptr;
    qint32 FEmpresaId = 0;
    QString FEmpresaUF;
    qint32 FFornecedorId = 0;
    QString FFornecedorUF;
    bool FFornecedorContrICMS = false;
    double FBaseCalculoOpSubsequente = 0;
    double FICMSSubsequente = 0;
    double FValorAntecipado = 0;
    double FValorRecolhido = 0;
};
