#pragma once
#include <QString>
#include <vector>

#include "TComponent.h"
#include "boletoimpressao/uTOtr_BoletoRegistro.h"
#include "boletoimpressao/uTOtr_FPDFGenerator.h"
#include "enums/TExportarRel.h"

class TOtr_CobBanc_TiTuloList;

// The boleto PDF drawn without the report engine, for boleto files asked for outside the GUI
// thread: one page per printable title, the beneficiary's receipt above the compensation
// form, from one fixed layout. Each page carries its own bank's code, check digit and logo;
// the pictures come from the vendor's utility service, once per file, and one that cannot be
// fetched is left out.
class TOtr_BoletoImpressao : public TComponent {
public:
    explicit TOtr_BoletoImpressao(TComponent *AOwner = nullptr);
    ~TOtr_BoletoImpressao() override;

    // A fresh instance per file. pPasta, pFormato and pSegundaVia are accepted and unused: the
    // file is always a PDF in the temporary folder.
    static QString GerarArquivo(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pListaTitulo,
                                bool pSegundaVia, qint32 pNF_NRO);
    // "Boleto NF <n> seq.pdf" (or "Boleto .pdf"), taken by creating it and written whole; a
    // list without a printable title raises "Nenhum boleto para imprimir" and writes nothing.
    QString SalvarArquivo(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pListaTitulo,
                          bool pSegundaVia, qint32 pNF_NRO);
    void MontarBoletos(TOtr_CobBanc_TiTuloList &pListaTitulo);
    TRecAnchor RetornarAncora(const QString &AnchorName) const;

    TOtr_FPDFGenerator &Gerador() { return *FPdfGenerator; }
    const std::vector<TRegistroBoleto> &Registros() const { return FRegistros; }
    // The fixed layout (108 elements), in the generator's format.
    static QString Layout();
    // A picture's address at the utility service; empty when the service is not configured.
    static QString EnderecoImagem(const QString &pCaminho);
    // The service's path of a bank's logo.
    static QString CaminhoLogo(const QString &pBanco);

private:
    TOtr_FPDFGenerator *FPdfGenerator;
    std::vector<TRegistroBoleto> FRegistros;
    const TRegistroBoleto *FAtual = nullptr;
};
