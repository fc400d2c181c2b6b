#pragma once
#include <QByteArray>
#include <QString>

#include "DOZuDFeReport.h"
#include "DOZuDFeTipos.h"
#include "DOZuDFeTributos.h"
#include "dznConversaoNFe.h"

class TComponent;
class TDOZuNFe;
class TNFe;

enum TdznTributos { trbNenhum, trbNormal, trbSeparadamente };
enum TinfAdcProd { infNenhum, infDescricao, infSeparadamente };
enum TValorLiquido { TVLFrete = 1, TVLDesconto = 2, TVLOutros = 4, TVLSeguros = 8 };
using TValorLiquidoFlag = int;  // a set of TValorLiquido
constexpr TValorLiquidoFlag kValorLiquidoTodos = TVLFrete | TVLDesconto | TVLOutros | TVLSeguros;

// The base of the NF-e DANFE and NFC-e receipt renderers: the link to the NF-e component,
// the options that decide what a DANFE shows, and the text and value rules every renderer
// shares. The print operations belong to the renderers; here each one refuses with its name.
class TDOZuDFeDANFeReport : public TDOZuDFeReport {
public:
    TDOZuDFeDANFeReport() = default;
    ~TDOZuDFeDANFeReport() override;

    // A component that is not an NF-e component is refused; the component is told that
    // this report is its DANFE, and the previous one forgets it.
    TDOZuNFe *DOZuNFe() const { return FDOZuNFe; }
    void SetDOZuNFe(TComponent *AValue);
    // The component going away (its destructor calls it).
    void EsquecerDOZuNFe(const TDOZuNFe *AComponente);

    virtual void SetTipoDANFE(TDOZuTipoImpressao AValue) { TipoDANFE = AValue; }

    virtual void ImprimirDANFE(TNFe *) { NaoImplementado("ImprimirDANFE"); }
    // Prints as cancelled; Cancelada is cleared again also on failure.
    virtual void ImprimirDANFECancelado(TNFe *ANFe);
    virtual void ImprimirDANFEResumido(TNFe *) { NaoImplementado("ImprimirDANFEResumido"); }
    // The file written is left in ArquivoPDF.
    virtual void ImprimirDANFEPDF(TNFe *) { NaoImplementado("ImprimirDANFEPDF"); }
    virtual void ImprimirDANFEPDF(QByteArray &, TNFe *) { NaoImplementado("ImprimirDANFEPDF"); }
    virtual void ImprimirDANFEResumidoPDF(TNFe *) { NaoImplementado("ImprimirDANFEResumidoPDF"); }
    virtual void ImprimirDANFEResumidoPDF(QByteArray &, TNFe *) { NaoImplementado("ImprimirDANFEResumidoPDF"); }
    virtual void ImprimirEVENTO(TNFe *) { NaoImplementado("ImprimirEVENTO"); }
    virtual void ImprimirEVENTOPDF(TNFe *) { NaoImplementado("ImprimirEVENTOPDF"); }
    virtual void ImprimirEVENTOPDF(QByteArray &, TNFe *) { NaoImplementado("ImprimirEVENTOPDF"); }
    virtual void ImprimirINUTILIZACAO(TNFe *) { NaoImplementado("ImprimirINUTILIZACAO"); }
    virtual void ImprimirINUTILIZACAOPDF(TNFe *) { NaoImplementado("ImprimirINUTILIZACAOPDF"); }
    virtual void ImprimirINUTILIZACAOPDF(QByteArray &, TNFe *) { NaoImplementado("ImprimirINUTILIZACAOPDF"); }
    virtual void ImprimirCupomVerde(const QString &, const QString &, TNFe *) { NaoImplementado("ImprimirCupomVerde"); }

    // The report's own class name, as the messages quote it.
    QString NomeClasse() const;
    // Whether the single-document index counts from 1 (the engine's DANFE and receipt
    // renderers, and the two class names older callers test) or from 0.
    virtual bool IndiceIndividualDeUm() const;

    // The line-break sign of the linked component's settings; "|" without one.
    QString CaractereQuebraDeLinha() const;
    // The PDF folder with the document's sub-folders (model, CNPJ, state registration, date)
    // as the component's file settings ask.
    QString GetSeparadorPathPDF(const QString &APath) override;

    // Text rules.
    virtual QString SeparadorDetalhamentos() const;
    virtual QString ManterCodigo(const QString &scEAN, const QString &scProd) const;
    virtual QString ManterNomeImpresso(const QString &sXNome, const QString &sXFant) const;
    virtual QString ManterUnidades(const QString &sUCom, const QString &sUTrib) const;
    virtual QString ManterQuantidades(double dQCom, double dQTrib = 0) const;
    virtual QString ManterValoresUnitarios(double dVCom, double dVTrib = 0) const;
    virtual QString ManterInfAdFisco(const TNFe &ANFe) const;
    virtual QString TrataDocumento(const QString &sCNPJCPF) const;
    // Item numbers count from 1, as nItem does.
    virtual QString ManterinfAdProd(const TNFe &aNFE, int inItem) const;
    virtual QString ManterXPedNItemPed(const TNFe &aNFE, int inItem) const;
    QString ManterXProd(const TNFe &aNFE, int inItem) const;
    virtual QString ManterInfCompl(const TNFe &ANFe) const;
    virtual QString ManterInfContr(const TNFe &ANFe) const;
    virtual QString ManterObsFisco(const TNFe &ANFe) const;
    virtual QString ManterProcreferenciado(const TNFe &ANFe) const;
    virtual QString ManterVprod(double dVProd, double dvDesc) const;
    virtual QString ManterCst(TdznCRT dCRT, TCSOSNIcms dCSOSN, TCSTIcms dCST) const;
    virtual QString ManterdvTotTrib(double dvTotTrib) const;

    // Value rules.
    double CalcularValorLiquidoItem(const TNFe &ANFE, int ANItem, TValorLiquidoFlag ATipoCalculo) const;
    double CalcularValorLiquidoItem(const TNFe &ANFE, int ANItem) const
    {
        return CalcularValorLiquidoItem(ANFE, ANItem, kValorLiquidoTodos);
    }
    double CalcularValorDescontoItem(const TNFe &ANFE, int ANItem) const;
    double CalcularValorDescontoTotal(const TNFe &ANFE) const;

    TDOZuTipoImpressao TipoDANFE = tiRetrato;
    bool QuebraLinhaEmDetalhamentos = true;
    bool ImprimeTotalLiquido = false;
    TdznTributos ImprimeTributos = trbNormal;
    bool ExibeICMSDesoneradoComoDesconto = false;
    bool ExibeTotalTributosItem = false;
    TinfAdcProd ExibeInforAdicProduto = infDescricao;
    bool ImprimeCodigoEan = false;
    bool ImprimeInfContr = true;
    bool ImprimeNomeFantasia = false;
    bool ImprimeXPedNItemPed = false;
    QString Protocolo;
    bool Cancelada = false;
    double vTribFed = 0;
    double vTribEst = 0;
    double vTribMun = 0;
    QString FonteTributos;
    QString ChaveTributos;

private:
    [[noreturn]] void NaoImplementado(const char *AOperacao) const;

    TDOZuNFe *FDOZuNFe = nullptr;  // not owned; cleared by the component's destructor
};
