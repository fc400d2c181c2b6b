#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "DateUtils.h"
#include "TComponent.h"
#include "enums/TExportarRel.h"
#include "uT_TipoComumEvento.h"

class TAbsMemDataSet;
class TOtr_CobBanc_TiTuloList;
class TRelatorio;
class TRelDocumento;

// Which entry point asks: the layout choice differs between them.
enum class TOperacaoBoleto { Imprimir, SalvarArquivo, ImprimirWEB, GerarArquivo, ImprimirPreview };

// The boleto print data module: one per call. It fills the boleto record set from a title
// list (or the sample record), picks one of the twelve layouts shipped with the program by
// print model, bank and the invoice beneficiaries, and hands the report to the preview, a
// printer or a file. The preview and the viewer's texts reach the report viewer through
// the hooks that the reports folder installs at start.
class TDMRel_BoletoImpressao : public TComponent {
public:
    explicit TDMRel_BoletoImpressao(TComponent *AOwner = nullptr);
    ~TDMRel_BoletoImpressao() override;

    void CarregarTitulos(TOtr_CobBanc_TiTuloList &pListaTitulo);
    void CarregarExemplo(const QString &pBanco);

    void Imprimir(TOtr_CobBanc_TiTuloList &pListaTitulo, bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID,
                  bool pModal, const QString &pImpressora, const QString &pTitulo);
    QString SalvarArquivo(TOtr_CobBanc_TiTuloList &pListaTitulo, bool pSegundaVia, bool pGerarPDF,
                          qint32 pContaParcelaID, bool pModal, const QString &pImpressora, const QString &pTitulo);
    QString ImprimirWEB(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pListaTitulo,
                        bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID);
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pListaTitulo,
                         bool pSegundaVia, qint32 pNF_NRO);
    // A print model with the sample record, for the settings screens.
    void ImprimirPreview(qint32 pModeloBoleto, const QString &pBanco);

    // The e-mail body and the WhatsApp text of the boletos in the record set.
    QString retornaHTML();
    QString retornaMsgWhats();

    TAbsMemDataSet &DtSet() { return *FDtSet; }
    // The layout by name, loaded once and bound to the record set and the handlers.
    TRelatorio &Layout(const QString &pNome);
    // The name of the layout last handed to an output (tests read it).
    QString LayoutUsado() const { return FLayoutUsado; }
    // True once the module was handed to the viewer, which then releases it (maybe before the
    // call returns: a modal preview closes first). pEntregue, the caller's own flag, is set too.
    bool Entregue() const { return FEntregue; }
    void SetAvisoEntrega(bool *pEntregue) { FAvisoEntrega = pEntregue; }

    // The layout of a call; empty: nothing is shown. pFatura: the beneficiary is one of
    // CNPJsBeneficiarioFatura; pItens: its first title has fee or observation items.
    static QString EscolherLayout(TOperacaoBoleto pOperacao, qint32 pModelo, const QString &pBanco, bool pFatura,
                                  bool pItens);
    // The PDF path of Imprimir and SalvarArquivo: "Boleto<id>.pdf" or "Boleto.pdf" in the temporary folder.
    static QString CaminhoPDF(qint32 pContaParcelaID);

    // Installation settings: the beneficiaries printed with the invoice layouts
    // (BOLETO_CNPJS_FATURA, separated by ";"; empty by default) and the folder of the bank
    // logos (BOLETO_PASTA_LOGOS; default "Boletos/Logos" beside the program), "<code>.png"
    // and the full-width "<code>-completo.png".
    static QStringList CNPJsBeneficiarioFatura();
    static QString PastaLogos();
    static QByteArray LogoBanco(const QString &pCodigo, bool pCompleto = false);

    // The viewer, installed by the reports folder above this one; each takes the module
    // and releases it when its window closes.
    struct TVisualizador {
        std::function<void(TRelatorio &pRelatorio, TComponent *pModulo, const QString &pTitulo,
                           const QString &pImpressora, const QString &pAviso, std::function<QString()> pDadosEmail,
                           std::function<QString()> pDadosWhats)>
            Abrir;
        std::function<void(TRelatorio &pRelatorio, TComponent *pModulo, const QString &pTitulo)> AbrirModal;
        // A preview tab named pPrefixo and a number, its caption counted among the tabs of that
        // name; pEnviarEmail, when set, is its e-mail button.
        std::function<void(TRelatorio &pRelatorio, TComponent *pModulo, const QString &pTitulo, const QString &pPrefixo,
                           std::function<void()> pEnviarEmail)>
            AbrirContado;
        // The print dialog before a print: false when the operator cancels; pImpressora comes
        // back with the queue chosen.
        std::function<bool(QString &pImpressora)> EscolherImpressora;
        // A progress window for an output run, showing pTitulo until the holder goes; pPasso
        // comes back with what takes each step.
        std::function<std::shared_ptr<void>(const QString &pTitulo, TAbsProgressEvent &pPasso)> Progresso;
    };
    static TVisualizador &Visualizador();
    // The barcode picture of the e-mail body: the utility service's host over TLS.
    static QString EnderecoCodigoBarras(const QString &pCodigoBarra);
    // Tests: the invoice branch's wait between attempts and the invoice beneficiaries.
    static std::function<void(int pMs)> &Esperar();
    static void SetCNPJsBeneficiarioFatura(const std::optional<QStringList> &pLista);

private:
    enum class TSaida { Visualizar, Impressora, Modal, PDF, Arquivo };
    void CarregarLogoEmpresa();
    bool Fatura() const;
    bool ItensFatura() const;
    void Preparar(TRelatorio &pRelatorio);
    QString Campo(const char *pNome) const;
    std::shared_ptr<TRelDocumento> Gerar(const QString &pLayout);
    void GravarPDF(const QString &pLayout, const QString &pCaminho);
    QString GravarArquivo(const QString &pLayout, const QString &pTitulo, const QString &pPasta, TExportarRel pFormato);
    void Mostrar(const QString &pLayout, const QString &pTitulo, const QString &pImpressora, bool pModal);
    // The invoice layouts print again after a failure, up to eleven attempts.
    template <class F>
    auto ComTentativas(int pEsperaMs, F pAcao) -> decltype(pAcao());

    TAbsMemDataSet *FDtSet;
    qint32 FModeloBoleto = 0;
    QString FCNPJPrimeiro;
    bool FItensPrimeiro = false;
    std::map<QString, std::unique_ptr<TRelatorio>> FLayouts;
    QHash<QString, QByteArray> FLogos;
    QByteArray FLogoEmpresa;
    QString FLayoutUsado;
    bool FEntregue = false;
    bool *FAvisoEntrega = nullptr;
    void Entregar();
};

// The entry points of boleto printing: each call makes its own data module.
class TRel_Boleto {
public:
    TRel_Boleto() = delete;

    static void Imprimir(TOtr_CobBanc_TiTuloList &pTitulos, bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID,
                         bool pModal, const QString &pImpressora, const QString &pTitulo);
    static QString SalvarArquivo(TOtr_CobBanc_TiTuloList &pTitulos, bool pSegundaVia, bool pGerarPDF,
                                 qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                                 const QString &pTitulo);
    static QString ImprimirWEB(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pTitulos,
                               bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID);
    static QString GerarArquivo(const QString &pPasta, TExportarRel pFormato, TOtr_CobBanc_TiTuloList &pListaTitulo,
                                bool pSegundaVia, qint32 pNF_NRO);
    // The sample preview of a print model for a bank.
    static void ImprimirPreview(qint32 pModeloBoleto, const QString &pBanco);
    // The full-width logo of banks 1 and 8, 33, 353; empty for the others.
    static QByteArray GetImagemCompleta(qint32 NumeroBanco);

    // Registers the title list's boleto printer; called at start.
    static void Registrar();
};
