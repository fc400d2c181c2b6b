#pragma once
#include "TAdmCSCNFCe.h"
#include "TNFeWebServices.h"
#include "TRetConsCad.h"
#include "TRetConsSitNFe.h"
#include "TRetEventoNFe.h"

#include <QStringList>

#include <memory>

class TEventoNFe;
class TRetDistDFeInt;
class TdocZipCollectionItem;

// The NF-e calls beyond authorisation: protocol query, events, number voiding, taxpayer
// registry, NFC-e CSC administration and DF-e distribution. Each is one TNFeWebService.

// ---------------------------------------------------------------- protocol query

// The situation query message ("consSitNFe").
class TConsSitNFe {
public:
    QString GerarXML() const;
    QString ObterNomeArquivo() const;

    TDOZuTipoAmbiente tpAmb = taHomologacao;
    QString chNFe;
    QString Versao;
};

// The situation of one document by its access key: protocol, cancellation and events.
// Brings the matching document of the set up to date and, when asked, stores each returned
// event as a processed event (procEventoNFe).
class TNFeConsulta : public TNFeWebService {
public:
    TNFeConsulta(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais);
    ~TNFeConsulta() override;
    void Clear() override;

    QString NFeChave() const { return FNFeChave; }
    // Keeps the digits of a valid key; raises "Chave "<valor>" inválida." otherwise.
    void SetNFeChave(const QString &AValue);
    bool ExtrairEventos() const { return FExtrairEventos; }
    void SetExtrairEventos(bool AValue) { FExtrairEventos = AValue; }

    QString Protocolo() const { return FProtocolo; }
    TDateTime DhRecbto() const { return FDhRecbto; }
    QString XMotivo() const { return FXMotivo; }
    QString versao() const { return Fversao; }
    TDOZuTipoAmbiente TpAmb() const { return FTpAmb; }
    QString verAplic() const { return FverAplic; }
    int cStat() const { return FcStat; }
    int cUF() const { return FcUF; }
    QString RetNFeDFe() const { return FRetNFeDFe; }
    TProcDFe &protNFe() const { return *FprotNFe; }
    TRetCancNFe &retCancNFe() const { return *FretCancNFe; }
    TRetEventoNFeCollection &procEventoNFe() const { return *FprocEventoNFe; }
    // Full paths of the processed events stored by the last call.
    QStringList ArquivosEventos() const { return FArquivosEventos; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void PrepararIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;
    QString GerarPrefixoArquivo() override;

private:
    void LerResposta(const TRetConsSitNFe &ARet, bool &AProtocoloAchado);
    void AtualizarNota(NotaFiscal &ANota, const TRetConsSitNFe &ARet, bool AAtualizar);
    void SalvarProcEventos(const QString &AEventos, const QString &AVersao);

    TNotasFiscais &FNotasFiscais;
    QString FNFeChave;
    bool FExtrairEventos = false;
    QString FProtocolo, FXMotivo, Fversao, FverAplic, FRetNFeDFe;
    TDateTime FDhRecbto = 0;
    TDOZuTipoAmbiente FTpAmb = taHomologacao;
    int FcStat = 0, FcUF = 0;
    std::unique_ptr<TProcDFe> FprotNFe;
    std::unique_ptr<TRetCancNFe> FretCancNFe;
    std::unique_ptr<TRetEventoNFeCollection> FprocEventoNFe;
    QStringList FArquivosEventos;
};

// ---------------------------------------------------------------- events

// Sends a batch of up to 20 events: routed by the first event, each event signed on its
// own, the message and every detail checked against their schemas, and each registered
// event (135, 136, 155) turned into its processed event (procEventoNFe).
class TNFeEnvEvento : public TNFeWebService {
public:
    TNFeEnvEvento(TDOZuNFe *AOwner, TEventoNFe &AEvento);
    ~TNFeEnvEvento() override;
    void Clear() override;

    qint64 idLote() const { return FidLote; }
    void SetidLote(qint64 AValue) { FidLote = AValue; }
    int cStat() const { return FcStat; }
    QString xMotivo() const { return FxMotivo; }
    TDOZuTipoAmbiente TpAmb() const { return FTpAmb; }
    TRetEventoNFe &EventoRetorno() const { return *FEventoRetorno; }
    // True once an answer of SEFAZ to this very call was read.
    bool Respondido() const { return FRespondido; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void PrepararIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    QString GerarPathEvento(const QString &ACNPJ, const QString &AIE) const;
    void ValidarMensagem(const QList<QByteArray> &AEventosSemAssinatura);

    TEventoNFe &FEvento;
    qint64 FidLote = 0;
    int FcStat = 0;
    QString FxMotivo, FCNPJ, FIE;
    TDOZuTipoAmbiente FTpAmb = taHomologacao;
    bool FRespondido = false;
    QList<QByteArray> FEventosAssinados;
    std::unique_ptr<TRetEventoNFe> FEventoRetorno;
};

// ---------------------------------------------------------------- number voiding

// The answer to a voiding request ("retInutNFe"); also reads a processed voiding.
class TRetInutNFe {
public:
    // False when the text is empty or cannot be read; never raises.
    bool LerXml();

    QString versao, Id, verAplic, xMotivo, xJust, CNPJ, nProt, XmlRetorno;
    TDOZuTipoAmbiente tpAmb = taHomologacao;
    int cStat = 0, cUF = 0, ano = 0, Modelo = 0, Serie = 0, nNFIni = 0, nNFFin = 0;
    TDateTime dhRecbto = 0;
};

// The voiding request ("inutNFe"), written and read back.
class TinutNFe {
public:
    // One line, no declaration; sets ID and brings ano to two digits. Texts are escaped.
    QString GerarXML();
    QString ObterNomeArquivo() const;
    bool LerXML(const QString &CaminhoArquivo);
    // False on any failure; never raises.
    bool LerXMLFromString(const QString &AXML);

    TDOZuTipoAmbiente tpAmb = taHomologacao;
    int cUF = 0, ano = 0, modelo = 0, serie = 0, nNFIni = 0, nNFFin = 0;
    QString CNPJ, xJust, ID, Versao, XML;
    TRetInutNFe RetInutNFe;
};

// Voids a range of numbers of one series; an accepted voiding (102, and 563 for a range
// already voided) becomes the processed voiding "ProcInutNFe" and its file.
class TNFeInutilizacao : public TNFeWebService {
public:
    explicit TNFeInutilizacao(TDOZuNFe *AOwner);
    void Clear() override;

    QString ID() const { return FID; }
    QString Protocolo() const { return FProtocolo; }
    int Modelo() const { return FModelo; }
    void SetModelo(int AValue) { FModelo = AValue; }
    int Serie() const { return FSerie; }
    void SetSerie(int AValue) { FSerie = AValue; }
    QString CNPJ() const { return FCNPJ; }
    void SetCNPJ(const QString &AValue) { FCNPJ = AValue; }
    int Ano() const { return FAno; }
    void SetAno(int AValue) { FAno = AValue; }
    int NumeroInicial() const { return FNumeroInicial; }
    void SetNumeroInicial(int AValue) { FNumeroInicial = AValue; }
    int NumeroFinal() const { return FNumeroFinal; }
    void SetNumeroFinal(int AValue) { FNumeroFinal = AValue; }
    QString Justificativa() const { return FJustificativa; }
    // Trimmed; at least 15 characters.
    void SetJustificativa(const QString &AValue);
    QString versao() const { return Fversao; }
    TDOZuTipoAmbiente TpAmb() const { return FTpAmb; }
    QString verAplic() const { return FverAplic; }
    int cStat() const { return FcStat; }
    QString xMotivo() const { return FxMotivo; }
    int cUF() const { return FcUF; }
    TDateTime dhRecbto() const { return FdhRecbto; }
    QString NomeArquivo() const { return FNomeArquivo; }
    QByteArray XML_ProcInutNFe() const { return FXML_ProcInutNFe; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void PrepararIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    QString PrefixoModelo() const;
    QString GerarPathInutilizacao() const;

    QString FID, FProtocolo, FCNPJ, FJustificativa;
    int FModelo = 55, FSerie = 0, FAno = 0, FNumeroInicial = 0, FNumeroFinal = 0;
    QString Fversao, FverAplic, FxMotivo, FNomeArquivo;
    TDOZuTipoAmbiente FTpAmb = taHomologacao;
    int FcStat = 0, FcUF = 0;
    TDateTime FdhRecbto = 0;
    QByteArray FXML_ProcInutNFe;
};

// ---------------------------------------------------------------- taxpayer registry

class TConsCad {
public:
    QString GerarXML() const;
    QString UF, IE, CNPJ, CPF, Versao;
};

// The registration of a taxpayer in a state's registry, by IE, CNPJ or CPF (one of them).
class TNFeConsultaCadastro : public TNFeWebService {
public:
    explicit TNFeConsultaCadastro(TDOZuNFe *AOwner);
    ~TNFeConsultaCadastro() override;
    void Clear() override;

    QString UF() const { return FUF; }
    void SetUF(const QString &AValue) { FUF = AValue; }
    QString IE() const { return FIE; }
    QString CNPJ() const { return FCNPJ; }
    QString CPF() const { return FCPF; }
    // A filled identifier empties the two others.
    void SetIE(const QString &AValue);
    void SetCNPJ(const QString &AValue);
    void SetCPF(const QString &AValue);

    QString versao() const { return Fversao; }
    QString verAplic() const { return FverAplic; }
    int cStat() const { return FcStat; }
    QString xMotivo() const { return FxMotivo; }
    int cUF() const { return FcUF; }
    TDateTime DhCons() const { return FDhCons; }
    TRetConsCad &RetConsCad() const { return *FRetConsCad; }

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void PrepararIntegrador() override;
    bool TratarResposta() override;
    void FinalizarServico() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;

private:
    bool EhMT() const;

    QString FBodyElementAnterior;
    QString FUF, FIE, FCNPJ, FCPF;
    QString Fversao, FverAplic, FxMotivo;
    int FcStat = 0, FcUF = 0;
    TDateTime FDhCons = 0;
    std::unique_ptr<TRetConsCad> FRetConsCad;
};

// ---------------------------------------------------------------- CSC administration

// Lists, issues or revokes the NFC-e CSC codes of a CNPJ root. Codes are secrets: they
// never reach texts, logs or saved files.
class TAdministrarCSCNFCe : public TNFeWebService {
public:
    explicit TAdministrarCSCNFCe(TDOZuNFe *AOwner);
    ~TAdministrarCSCNFCe() override;
    void Clear() override;

    QString RaizCNPJ() const { return FRaizCNPJ; }
    void SetRaizCNPJ(const QString &AValue) { FRaizCNPJ = AValue; }
    TdznIndOperacao indOP() const { return FindOp; }
    void SetindOP(TdznIndOperacao AValue) { FindOp = AValue; }
    int idCsc() const { return FIdCSC; }
    void SetidCsc(int AValue) { FIdCSC = AValue; }
    QString codigoCsc() const { return FCodigoCSC; }
    void SetcodigoCsc(const QString &AValue) { FCodigoCSC = AValue; }
    TRetAdmCSCNFCe &retAdmCSCNFCe() const { return *FretAdmCSCNFCe; }

protected:
    void PrepararServico() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const Exception &E) override;
    void SalvarEnvio() override;
    void SalvarResposta() override;

private:
    QString FRaizCNPJ, FCodigoCSC;
    TdznIndOperacao FindOp = ioConsultaCSC;
    int FIdCSC = 0;
    std::unique_ptr<TRetAdmCSCNFCe> FretAdmCSCNFCe;
};

// ---------------------------------------------------------------- DF-e distribution

// Documents and events addressed to a company, from the national environment: after the
// last NSU received, one NSU or one access key. Each returned document gets a checked file
// name; the files are listed and, when the settings say so, saved.
class TDistribuicaoDFe : public TNFeWebService {
public:
    explicit TDistribuicaoDFe(TDOZuNFe *AOwner);
    ~TDistribuicaoDFe() override;
    void Clear() override;

    int cUFAutor() const { return FcUFAutor; }
    void SetcUFAutor(int AValue) { FcUFAutor = AValue; }
    QString CNPJCPF() const { return FCNPJCPF; }
    void SetCNPJCPF(const QString &AValue) { FCNPJCPF = AValue; }
    QString ultNSU() const { return FultNSU; }
    void SetultNSU(const QString &AValue) { FultNSU = AValue; }
    QString NSU() const { return FNSU; }
    void SetNSU(const QString &AValue) { FNSU = AValue; }
    QString chNFe() const { return FchNFe; }
    void SetchNFe(const QString &AValue) { FchNFe = AValue; }

    QString NomeArq() const { return FNomeArq; }
    const QStringList &ListaArqs() const { return FlistaArqs; }
    TRetDistDFeInt &retDistDFeInt() const { return *FretDistDFeInt; }

    // Asks for everything after AultNSU, call after call, until SEFAZ has nothing more
    // (137, or the last NSU reaching the highest one), at most AMaxConsultas calls. Stops
    // too when an answer does not move the last NSU forward. Returns the last NSU received
    // (15 digits); ListaArqs gathers the files of every call. A refusal raises.
    QString ConsultarAteMaxNSU(const QString &AultNSU, int AMaxConsultas = 20);
    // Calls made by the last ConsultarAteMaxNSU.
    int Consultas() const { return FConsultas; }

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const Exception &E) override;
    QString GerarPathDownload(const TdocZipCollectionItem &AItem);

private:
    int FcUFAutor = 0;
    QString FCNPJCPF, FultNSU, FNSU, FchNFe, FNomeArq;
    QStringList FlistaArqs;
    int FConsultas = 0;
    std::unique_ptr<TRetDistDFeInt> FretDistDFeInt;
};
