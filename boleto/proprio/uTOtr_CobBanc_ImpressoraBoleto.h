#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "enums/TExportarRel.h"

class TDOZuBoleto;
class TOtr_CobBanc_TiTuloList;

// What the title list prints its boletos with. The printers sit above the bank layer (they
// need the report engine), so the boleto printing folder registers one at start, as the NF-e
// component finds its DANFE; without one the list's printing raises "Impressão de boletos
// não disponível".
class TOtr_CobBanc_ImpressoraBoleto {
public:
    virtual ~TOtr_CobBanc_ImpressoraBoleto() = default;

    virtual void Imprimir(TOtr_CobBanc_TiTuloList &pTitulos, bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID,
                          bool pModal, const QString &pImpressora, const QString &pTitulo) = 0;
    virtual QString ImprimirWEB(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pTitulos,
                                bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID) = 0;
    virtual QString SalvarArquivo(TOtr_CobBanc_TiTuloList &pTitulos, bool pSegundaVia, bool pGerarPDF,
                                  qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                                  const QString &pTitulo) = 0;
    // Through the report engine: the GUI thread only.
    virtual QString GerarArquivo(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pListaTitulo,
                                 bool pSegundaVia, qint32 pNF_NRO) = 0;
    // Without the report engine: any thread.
    virtual QString GerarArquivoSemRelatorio(const QString &pPasta, TExportarRel pFormato,
                                             TOtr_CobBanc_TiTuloList &pListaTitulo, bool pSegundaVia,
                                             qint32 pNF_NRO) = 0;

    // The boleto component's own print forms, for the accounts printed through the component
    // (its titles already copied in): the PDF's name when pGerarPDF, else empty. Given
    // pManter, a preview that outlives the call keeps the component (and can mail through it).
    virtual QString ImprimirComponente(TDOZuBoleto &pBoleto, bool pGerarPDF, qint32 pContaParcelaID, bool pModal,
                                       const QString &pImpressora, const QString &pTitulo,
                                       std::shared_ptr<TDOZuBoleto> pManter = {});

    // Set once at start (tests may swap it); read from any thread.
    static void Registrar(std::shared_ptr<TOtr_CobBanc_ImpressoraBoleto> pImpressora);
    // The registered printer; raises the message above when there is none.
    static std::shared_ptr<TOtr_CobBanc_ImpressoraBoleto> Registrada();
};
