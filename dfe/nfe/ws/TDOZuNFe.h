#pragma once
#include "Currency.h"
#include "DOZuDFe.h"
#include "EDOZuNFeException.h"
#include "TConfiguracoesNFe.h"
#include "TDOZuNFeDANFE.h"
#include "dznConversaoNFe.h"
#include "TEventoNFe.h"

#include <QPointer>

#include <memory>

class TNFe;
class TNotasFiscais;
class TCartaCorrecao;
namespace DOZuNFe {
class TWebServices;
}

// The component through which the program issues NF-e (model 55) and NFC-e (model 65):
// its settings, the document set, the SEFAZ calls, the service catalogue and the NFC-e
// QR code. Created through TDOZuDFe::Create<TDOZuNFe>().
class TDOZuNFe : public TDOZuDFe {
public:
    TDOZuNFe();
    ~TDOZuNFe() override;

    TConfiguracoesNFe &Configuracoes() const
    {
        return static_cast<TConfiguracoesNFe &>(TDOZuDFe::Configuracoes());
    }
    TNotasFiscais &NotasFiscais() const { return *FNotasFiscais; }
    DOZuNFe::TWebServices &WebServices() const { return *FWebServices; }
    TDOZuNFeDANFE *DANFE() const { return FDANFE.data(); }
    // Links both ways: the report learns its component, a previous report forgets it.
    void SetDANFE(TDOZuNFeDANFE *AValue);

    // The linked report's event and voiding prints, with no document given; without a
    // report: "Componente DANFE não associado.".
    void ImprimirEvento();
    void ImprimirEventoPDF();
    void ImprimirInutilizacao();
    void ImprimirInutilizacaoPDF();

    TStatusDOZuNFe Status() const { return FStatus; }
    // A change fires OnStatusChange.
    void SetStatus(TStatusDOZuNFe stNewStatus);

    static bool CstatConfirmada(int AValue);
    static bool CstatProcessado(int AValue);
    static bool CstatCancelada(int AValue);
    // Whether a document goes through the authorisation service (layouts 3.10 and 4.00).
    static bool EhAutorizacao(TdznVersaoDF AVersao, TdznModeloDF AModelo, int AUFCodigo);
    static TSchemaNFe IdentificaSchema(const QString &AXML);
    // Full path of the schema file of a service, best version not above VersaoServico;
    // empty when the folder has none.
    QString GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico);
    // The 36-digit data key the DANFE shows for a document issued in contingency.
    static QString GerarChaveContingencia(const TNFe &FNFe);

    // Endpoint of a service for the configured model, state (or contingency authority)
    // and environment; Versao comes back as the version found.
    using TDOZuDFe::LerServicoDeParams;
    using TDOZuDFe::LerVersaoDeParams;
    void LerServicoDeParams(TLayOut LayOutServico, double &Versao, QString &URL, QString &Servico,
                            QString &SoapAction);
    // "4.00"
    QString LerVersaoDeParams(TLayOut LayOutServico);

    // NFC-e QR code and consultation page.
    static TdznVersaoQrCode AjustarVersaoQRCode(TdznVersaoQrCode AVersaoQRCode, TdznVersaoDF AVersaoXML);
    QString GetURLConsultaNFCe(int CUF, TDOZuTipoAmbiente TipoAmbiente, double Versao);
    // Of a signed document. Raises when the document needs a CSC and none is configured.
    QString GetURLQRCode(const TNFe &FNFe);
    QString GetURLQRCode(int CUF, TDOZuTipoAmbiente TipoAmbiente, const QString &AChaveNFe,
                         const QString &Destinatario, TDateTime DataHoraEmissao, Currency ValorTotalNF,
                         Currency ValorTotalICMS, const QString &DigestValue, double Versao);

    // Signs, validates and sends the whole set; prints the confirmed documents when asked
    // and a DANFE is linked. True, or an exception (unless the log handler took it).
    bool Enviar(const QString &ALote, bool Imprimir = false, bool Sincrono = false, bool Zipado = false);
    bool Enviar(qint64 ALote, bool Imprimir = false, bool Sincrono = false, bool Zipado = false);

    // Queries, events, voiding, CSC and distribution (NFeWS_Componente.cpp). Each reports a
    // refusal of SEFAZ as an error with its reason.
    TEventoNFe &EventoNFe();
    TCartaCorrecao &CartaCorrecao() const { return *FCartaCorrecao; }
    bool Consultar(const QString &AChave = QString(), bool AExtrairEventos = false);
    bool Cancelamento(const QString &AJustificativa, qint64 ALote = 0);
    bool EnviarEvento(qint64 idLote);
    // The letters held in CartaCorrecao, as teCCe events of a fresh batch (TCartaCorrecao.cpp).
    bool EnviarCartaCorrecao(qint64 idLote);
    bool Inutilizar(const QString &ACNPJ, const QString &AJustificativa, int AAno, int ASerie, int ANumInicial,
                    int ANumFinal);
    bool AdministrarCSC(const QString &ARaizCNPJ, TdznIndOperacao AIndOP, int AIdCSC, const QString &ACodigoCSC);
    bool DistribuicaoDFe(int AcUFAutor, const QString &ACNPJCPF, const QString &AultNSU, const QString &ANSU,
                         const QString &AchNFe);
    bool DistribuicaoDFePorUltNSU(int AcUFAutor, const QString &ACNPJCPF, const QString &AultNSU);
    bool DistribuicaoDFePorNSU(int AcUFAutor, const QString &ACNPJCPF, const QString &ANSU);
    bool DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString &ACNPJCPF, const QString &AchNFe);

    // The base's mail, with the status stNFeEmail while it runs.
    void EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem = nullptr,
                     const QStringList *sCC = nullptr, const QStringList *Anexos = nullptr,
                     const QByteArray *StreamNFe = nullptr, const QString &NomeArq = QString(),
                     const QStringList *sReplyTo = nullptr, const QStringList *sBCC = nullptr);

    QString GetNomeModeloDFe() override;
    QString GetNameSpaceURI() override;
    QString NomeSchemaDoServico(const QString &NomeServico) override;

protected:
    void Inicializar() override;
    std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override { return TConfiguracoesNFe::Create(this); }

private:
    QString MontarQRCodeV1(const QString &AURL, const QString &AChave, TDOZuTipoAmbiente ATipoAmbiente,
                           const QString &ADestinatario, TDateTime ADataHora, Currency AvNF, Currency AvICMS,
                           const QString &ADigestValue, int ACUF);
    QString MontarQRCodeV2(const QString &AURL, const QString &AChave, int AVersao, TDOZuTipoAmbiente ATipoAmbiente,
                           TDateTime ADataHora, Currency AvNF, const QString &ADigestValue, int ACUF);
    QString MontarQRCodeV3(const QString &AURL, const TNFe &ANFe, const QString &AChave);
    QString CSCObrigatorio();

    std::unique_ptr<TNotasFiscais> FNotasFiscais;
    std::unique_ptr<DOZuNFe::TWebServices> FWebServices;
    std::unique_ptr<TCartaCorrecao> FCartaCorrecao;
    std::unique_ptr<TEventoNFe> FEventoNFe;
    QPointer<TDOZuNFeDANFE> FDANFE;
    TStatusDOZuNFe FStatus = stIdle;
};

inline constexpr const char *kNameSpaceNFeNacional = "http://www.portalfiscal.inf.br/nfe";
