#pragma once
#include "DOZuDFeComumRetEnvio.h"
#include "DOZuDFeSSL.h"
#include "DOZuDFeWebService.h"
#include "TRetConsReciDFe.h"
#include "TRetConsStatServ.h"
#include "dznConversaoNFe.h"

#include <initializer_list>
#include <memory>

class TDOZuNFe;
class TConfiguracoesNFe;
class TNotasFiscais;
class NotaFiscal;

// What every NF-e call shares on top of the fiscal-document call: the component's status
// while it runs, the service layout that picks the catalogue entry, no SOAP header from
// layout 4.00 on, and the transport settings put back when it ends.
class TNFeWebService : public TDFeWebService {
public:
    explicit TNFeWebService(TDOZuNFe *AOwner);
    void Clear() override;

    TStatusDOZuNFe Status() const { return FPStatus; }
    TLayOut Layout() const { return FPLayout; }

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void PrepararIntegrador() override;
    void EnviarDados() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;

    // RetWS := the trimmed content of the first element of the list found in the raw
    // answer (any prefix, case ignored); raises when none holds anything.
    void ExtrairResposta(std::initializer_list<const char *> AElementos);
    // Layout 4.00: the service and action the catalogue named, else the national ones,
    // AServico and AServico/AOperacao.
    void ServicoEAction400(const QString &AServico, const QString &AOperacao);
    // A lot's calls (send, receipt query): the layout version of the lot's documents decides,
    // and before 4.00 the SOAP header stays.
    void PrepararServicoDoLote(TNotasFiscais &ANotas, TdznVersaoDF &AVersaoDF);
    // A lot's calls: the old reception service, the authorisation one before 4.00, else the
    // 4.00 service and operation.
    void ServicoEActionDoLote(TLayOut AAutorizacao, TdznVersaoDF AVersaoDF, const QString &ARecepcao,
                              const QString &AAutorizacaoAntiga, const QString &AServico400,
                              const QString &AOperacao400);
    // URL, service and action of a catalogue section (model prefix, authority, environment),
    // starting from AVersao; VersaoServico becomes the version found.
    void LerEndereco(const QString &APrefixoModelo, const QString &AAutoridade, TDOZuTipoAmbiente AAmbiente,
                     TLayOut ALayout, double AVersao);
    // Puts a protocol of an authorisation answer on its document: digest check, procNFe,
    // the processed document (nfeProc) and its file when the settings save documents.
    void AnexarProtocolo(NotaFiscal &ANota, const TProtDFeCollectionItem &AProt, TDOZuTipoAmbiente AtpAmb,
                         const QString &AverAplic);
    // The document of the set whose key is the protocol's; null when none.
    static NotaFiscal *NotaDaChave(TNotasFiscais &ANotas, const QString &AChave);
    void RestaurarTransporte();
    // The integrator's data version and method for this call (homologation names take an "H").
    void DefinirIntegrador(const QString &AVersaoDados, const QString &AMetodo);

    TDOZuNFe *FPDOZuNFe;
    TConfiguracoesNFe *FPConfiguracoesNFe;
    TSSLType FOldSSLType = LT_TLSv1_2;
    QString FOldHeaderElement;
    TStatusDOZuNFe FPStatus = stIdle;
    TLayOut FPLayout = LayNfeStatusServico;
};

// Is SEFAZ's authorisation service of the configured state in operation (107)?
class TNFeStatusServico : public TNFeWebService {
public:
    explicit TNFeStatusServico(TDOZuNFe *AOwner);
    void Clear() override;

    QString versao() const { return Fversao; }
    TDOZuTipoAmbiente tpAmb() const { return FtpAmb; }
    QString verAplic() const { return FverAplic; }
    int cStat() const { return FcStat; }
    QString xMotivo() const { return FxMotivo; }
    int cUF() const { return FcUF; }
    TDateTime dhRecbto() const { return FdhRecbto; }
    int TMed() const { return FTMed; }
    TDateTime dhRetorno() const { return FdhRetorno; }
    QString xObs() const { return FxObs; }

    // Host by which the SVRS endpoint is recognised for its clock correction.
    static QString &HostSVRS();

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void PrepararIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const Exception &E) override;

private:
    QString Fversao, FverAplic, FxMotivo, FxObs;
    TDOZuTipoAmbiente FtpAmb = taHomologacao;
    int FcStat = 0, FcUF = 0, FTMed = 0;
    TDateTime FdhRecbto = 0, FdhRetorno = 0;
};

// Sends the signed documents of the set as one lot (enviNFe), synchronously or not,
// compressed or not.
class TNFeRecepcao : public TNFeWebService {
public:
    TNFeRecepcao(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais);
    ~TNFeRecepcao() override;
    void Clear() override;

    QString Lote() const { return FLote.trimmed(); }
    void SetLote(const QString &AValue) { FLote = AValue; }
    QString Recibo() const { return FRecibo.trimmed(); }
    bool Sincrono() const { return FSincrono; }
    void SetSincrono(bool AValue) { FSincrono = AValue; }
    bool Zipado() const { return FZipado; }
    void SetZipado(bool AValue) { FZipado = AValue; }

    QString versao() const { return Fversao; }
    TDOZuTipoAmbiente TpAmb() const { return FTpAmb; }
    QString verAplic() const { return FverAplic; }
    int cStat() const { return FcStat; }
    int cUF() const { return FcUF; }
    QString xMotivo() const { return FxMotivo; }
    TDateTime dhRecbto() const { return FdhRecbto; }
    int TMed() const { return FTMed; }
    QString Protocolo() const { return FProtocolo; }
    TdznVersaoDF VersaoDF() const { return FVersaoDF; }

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void PrepararIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    bool LerRespostaAssincrona();
    bool LerRespostaSincrona();

    TNotasFiscais &FNotasFiscais;
    QString FLote, FRecibo;
    QString Fversao, FverAplic, FxMotivo, FProtocolo, FchNFe;
    TDOZuTipoAmbiente FTpAmb = taHomologacao;
    int FcStat = 0, FcUF = 0, FTMed = 0;
    TDateTime FdhRecbto = 0;
    bool FSincrono = false, FZipado = false, FRespostaSincrona = false;
    TdznVersaoDF FVersaoDF = ve400;
};

// A query of a lot's receipt (consReciNFe): the lot's layout version picks catalogue entry,
// service and SOAP header; the answer is read into NFeRetorno and its status fields.
class TNFeConsultaRecibo : public TNFeWebService {
public:
    TNFeConsultaRecibo(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais);
    ~TNFeConsultaRecibo() override;
    void Clear() override;

    QString Recibo() const { return FRecibo.trimmed(); }
    void SetRecibo(const QString &AValue) { FRecibo = AValue; }
    QString versao() const { return Fversao; }
    TDOZuTipoAmbiente TpAmb() const { return FTpAmb; }
    QString verAplic() const { return FverAplic; }
    int cStat() const { return FcStat; }
    QString xMotivo() const { return FxMotivo; }
    int cUF() const { return FcUF; }
    QString xMsg() const { return FxMsg; }
    int cMsg() const { return FcMsg; }
    TRetConsReciDFe &NFeRetorno() const { return *FNFeRetorno; }

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void PrepararIntegrador() override;
    QString GerarMsgLog() override;
    // Reads the answer into NFeRetorno and the status fields; false when it could not be read.
    bool LerRetorno();

    TNotasFiscais &FNotasFiscais;
    QString FRecibo;
    QString Fversao;
    TDOZuTipoAmbiente FTpAmb = taHomologacao;
    QString FverAplic;
    int FcStat = 0;
    QString FxMotivo;
    int FcUF = 0;
    QString FxMsg;
    int FcMsg = 0;
    TdznVersaoDF FVersaoDF = ve400;
    std::unique_ptr<TRetConsReciDFe> FNFeRetorno;
};

// Asks for the outcome of a lot's receipt until SEFAZ stops answering "in processing"
// (105), then puts each protocol on its document.
class TNFeRetRecepcao : public TNFeConsultaRecibo {
public:
    TNFeRetRecepcao(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais);
    ~TNFeRetRecepcao() override;
    void Clear() override;
    // True when the final answer is 104 and at least one document is confirmed.
    bool Executar() override;

    QString Protocolo() const { return FProtocolo; }
    QString ChaveNFe() const { return FChaveNFe; }
    // Queries made by the last Executar.
    int Consultas() const { return FConsultas; }

protected:
    bool TratarResposta() override;
    // The loop owns the status.
    void FinalizarServico() override { RestaurarTransporte(); }
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    bool TratarProtocolos();

    QString FProtocolo, FChaveNFe;
    int FConsultas = 0;
};

class TNFeConsulta;
class TNFeInutilizacao;
class TNFeConsultaCadastro;
class TNFeEnvEvento;
class TAdministrarCSCNFCe;
class TDistribuicaoDFe;
class TNFeRecibo;
class TNFeEnvioWebService;

namespace DOZuNFe {

// The component's SEFAZ calls.
class TWebServices {
public:
    explicit TWebServices(TDOZuNFe *AOwner);
    ~TWebServices();

    TDOZuNFe *DOZuNFe() const { return FDOZuNFe; }
    TNFeStatusServico &StatusServico() const { return *FStatusServico; }
    TNFeRecepcao &Enviar() const { return *FEnviar; }
    TNFeRetRecepcao &Retorno() const { return *FRetorno; }

    // Authorises the set as one lot; a lot SEFAZ only queues (103) is followed by the
    // result query, also when it was sent synchronously. True or an exception.
    bool Envia(const QString &ALote, bool ASincrono = false, bool AZipado = false);
    bool Envia(qint64 ALote, bool ASincrono = false, bool AZipado = false);

    // The other calls, made on first use (NFeWS_Componente.cpp).
    TNFeConsulta &Consulta();
    TNFeInutilizacao &Inutilizacao();
    TNFeConsultaCadastro &ConsultaCadastro();
    TNFeEnvEvento &EnvEvento();
    TAdministrarCSCNFCe &AdministrarCSCNFCe();
    TDistribuicaoDFe &DistribuicaoDFe();
    // One receipt query that leaves the documents alone (TNFeRecibo.cpp).
    TNFeRecibo &Recibo();
    // Any prepared message to any URL (TNFeEnvioWebService.cpp).
    TNFeEnvioWebService &EnvioWebService();
    // Voids a range of numbers; raises on an invalid CNPJ or CPF and on SEFAZ's refusal.
    void Inutiliza(const QString &ACNPJ, const QString &AJustificativa, int Ano, int Modelo, int Serie,
                   int NumeroInicial, int NumeroFinal);

private:
    TDOZuNFe *FDOZuNFe;
    std::unique_ptr<TNFeStatusServico> FStatusServico;
    std::unique_ptr<TNFeRecepcao> FEnviar;
    std::unique_ptr<TNFeRetRecepcao> FRetorno;
    std::unique_ptr<TNFeConsulta> FConsulta;
    std::unique_ptr<TNFeInutilizacao> FInutilizacao;
    std::unique_ptr<TNFeConsultaCadastro> FConsultaCadastro;
    std::unique_ptr<TNFeEnvEvento> FEnvEvento;
    std::unique_ptr<TAdministrarCSCNFCe> FAdministrarCSCNFCe;
    std::unique_ptr<TDistribuicaoDFe> FDistribuicaoDFe;
    std::unique_ptr<TNFeRecibo> FRecibo;
    std::unique_ptr<TNFeEnvioWebService> FEnvioWebService;
};

} // namespace DOZuNFe

// The lot compressed as SEFAZ takes it: the UTF-8 declaration and the message, gzip
// (no name, time 0, OS 255), Base64 on one line.
QByteArray CompactarLoteNFe(const QByteArray &AMensagem);
