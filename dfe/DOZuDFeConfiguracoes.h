#pragma once
#include "DOZuDFeArquivosConf.h"
#include "DOZuDFeSSLClasses.h"
#include "DOZuDFeTipos.h"
#include "EDOZuDFeException.h"
#include "TStringList.h"
#include "dznAuxiliar.h"

#include <QByteArray>
#include <QString>
#include <memory>

// The settings every fiscal-document component carries: general, web-service,
// certificate, file and technical-responsible options, their INI form, and the
// forwarding of the transport values into the component's TDFeSSL.

class TCustomIniFile;
class TDFeSSL;
class TConfiguracoes;

// An enumeration ordinal read from a document that is not one of its members.
class EDOZuConversaoEnumeradoException : public EDOZuException {
public:
    using EDOZuException::EDOZuException;
};

// What the settings need of the component that owns them; the fiscal-document base
// component implements it. With no owner nothing is forwarded.
class TDOZuDFeDono {
public:
    virtual ~TDOZuDFeDono() = default;
    virtual TDFeSSL *SSL() = 0;
    virtual QString GetNomeModeloDFe() = 0;
};

// A secret of a settings file enciphered (AES-256, with a check value) under AChave, in the
// marked Base64 form the readers recognise. Protegido and Desproteger take the Base64-decoded
// value; Desproteger gives false when it is not in that form, EDOZuDFeException when it is
// but AChave does not open it.
bool SegredoConfProtegido(const QByteArray &ADecodificado);
QString ProtegerSegredoConf(const QByteArray &ASegredo, const QString &AChave);
bool DesprotegerSegredoConf(const QByteArray &ADecodificado, const QString &AChave, QByteArray &ASegredo);

inline constexpr const char *kFormatoAlertaPadrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

class TGeralConf {
public:
    explicit TGeralConf(TConfiguracoes *AConfiguracoes);
    virtual ~TGeralConf() = default;
    TGeralConf(const TGeralConf &) = delete;
    TGeralConf &operator=(const TGeralConf &) = delete;

    static QString Name() { return QStringLiteral("GeralConf"); }
    TConfiguracoes *Configuracoes() const { return FConfiguracoes; }

    virtual void Assign(const TGeralConf &DeGeralConf);
    virtual void GravarIni(TCustomIniFile &AIni) const;
    virtual void LerIni(const TCustomIniFile &AIni);

    TSSLLib SSLLib() const { return FSSLLib; }
    // Applies the preset trio; libCustom keeps the three as they are.
    void SetSSLLib(TSSLLib AValue);
    TSSLCryptLib SSLCryptLib() const { return FSSLCryptLib; }
    void SetSSLCryptLib(TSSLCryptLib AValue);
    TSSLHttpLib SSLHttpLib() const { return FSSLHttpLib; }
    void SetSSLHttpLib(TSSLHttpLib AValue);
    TSSLXmlSignLib SSLXmlSignLib() const { return FSSLXmlSignLib; }
    void SetSSLXmlSignLib(TSSLXmlSignLib AValue);

    TDOZuTipoEmissao FormaEmissao() const { return FFormaEmissao; }
    void SetFormaEmissao(TDOZuTipoEmissao AValue) { FFormaEmissao = AValue; }
    int FormaEmissaoCodigo() const { return int(FFormaEmissao) + 1; }
    bool Salvar() const { return FSalvar; }
    void SetSalvar(bool AValue) { FSalvar = AValue; }
    bool ExibirErroSchema() const { return FExibirErroSchema; }
    void SetExibirErroSchema(bool AValue) { FExibirErroSchema = AValue; }
    // A text with none of the placeholders would make every alert the same: the
    // default is read instead.
    QString FormatoAlerta() const;
    void SetFormatoAlerta(const QString &AValue) { FFormatoAlerta = AValue; }
    bool RetirarAcentos() const { return FRetirarAcentos; }
    void SetRetirarAcentos(bool AValue) { FRetirarAcentos = AValue; }
    bool RetirarEspacos() const { return FRetirarEspacos; }
    void SetRetirarEspacos(bool AValue) { FRetirarEspacos = AValue; }
    bool IdentarXML() const { return FIdentarXML; }
    void SetIdentarXML(bool AValue) { FIdentarXML = AValue; }
    bool ValidarDigest() const { return FValidarDigest; }
    void SetValidarDigest(bool AValue) { FValidarDigest = AValue; }

private:
    void CalcularSSLLib();

    TConfiguracoes *FConfiguracoes;
    TSSLLib FSSLLib = libNone;
    TSSLCryptLib FSSLCryptLib = cryNone;
    TSSLHttpLib FSSLHttpLib = httpNone;
    TSSLXmlSignLib FSSLXmlSignLib = xsNone;
    bool FRecalcular = true;
    TDOZuTipoEmissao FFormaEmissao = teNormal;
    bool FSalvar = true;
    bool FExibirErroSchema = true;
    QString FFormatoAlerta = QString::fromLatin1(kFormatoAlertaPadrao);
    bool FRetirarAcentos = true;
    bool FRetirarEspacos = true;
    bool FIdentarXML = false;
    bool FValidarDigest = true;
};

class TWebServicesConf {
public:
    explicit TWebServicesConf(TConfiguracoes *AConfiguracoes);
    virtual ~TWebServicesConf() = default;
    TWebServicesConf(const TWebServicesConf &) = delete;
    TWebServicesConf &operator=(const TWebServicesConf &) = delete;

    static QString Name() { return QStringLiteral("WebServicesConf"); }
    TConfiguracoes *Configuracoes() const { return FConfiguracoes; }

    // The catalogue file named by Arquivos.IniServicos; empty when there is none.
    virtual QByteArray LerParamsIniServicos();
    // The built-in catalogue, the Qt resource ":/<ResourceName>".
    virtual QByteArray LerParamsInterno();
    virtual void Assign(const TWebServicesConf &DeWebServicesConf);
    virtual void GravarIni(TCustomIniFile &AIni) const;
    virtual void LerIni(const TCustomIniFile &AIni, bool ValidarAmbiente);
    virtual void LerParams();

    QString ResourceName() const { return FResourceName; }
    void SetResourceName(const QString &AValue) { FResourceName = AValue; }
    bool Visualizar() const { return FVisualizar; }
    void SetVisualizar(bool AValue) { FVisualizar = AValue; }
    QString UF() const { return FUF; }
    // Only the exact abbreviations of the state table; anything else is ignored.
    void SetUF(const QString &AValue);
    int UFCodigo() const { return FUFCodigo; }
    TDOZuTipoAmbiente Ambiente() const { return FAmbiente; }
    void SetAmbiente(TDOZuTipoAmbiente AValue) { FAmbiente = AValue; }
    int AmbienteCodigo() const { return int(FAmbiente) + 1; }

    QString ProxyHost() const { return FProxyHost; }
    void SetProxyHost(const QString &AValue);
    QString ProxyPort() const { return FProxyPort; }
    void SetProxyPort(const QString &AValue);
    QString ProxyUser() const { return FProxyUser; }
    void SetProxyUser(const QString &AValue);
    // Never log it.
    QString ProxyPass() const { return FProxyPass; }
    void SetProxyPass(const QString &AValue);

    quint32 AguardarConsultaRet() const { return FAguardarConsultaRet; }
    void SetAguardarConsultaRet(quint32 AValue) { FAguardarConsultaRet = AValue; }
    int Tentativas() const { return FTentativas; }
    // Below 1 gives 5.
    void SetTentativas(int AValue);
    quint32 IntervaloTentativas() const { return FIntervaloTentativas; }
    // Up to 1000 gives 1000.
    void SetIntervaloTentativas(quint32 AValue);
    bool AjustaAguardaConsultaRet() const { return FAjustaAguardaConsultaRet; }
    void SetAjustaAguardaConsultaRet(bool AValue) { FAjustaAguardaConsultaRet = AValue; }
    bool Salvar() const { return FSalvar; }
    void SetSalvar(bool AValue) { FSalvar = AValue; }
    TStringList &Params() { return FParams; }
    const TStringList &Params() const { return FParams; }
    void SetParams(const TStringList &AValue) { FParams.Assign(AValue); }
    int TimeOut() const { return FTimeOut; }
    void SetTimeOut(int AValue);
    bool TimeOutPorThread() const { return FTimeOutPorThread; }
    void SetTimeOutPorThread(bool AValue);
    QString QuebradeLinha() const { return FQuebradeLinha; }
    void SetQuebradeLinha(const QString &AValue) { FQuebradeLinha = AValue; }
    // The settings' own, not the process-wide default.
    TTimeZoneConf &TimeZoneConf() { return FTimeZoneConf; }
    const TTimeZoneConf &TimeZoneConf() const { return FTimeZoneConf; }
    TSSLType SSLType() const { return FSSLType; }
    void SetSSLType(TSSLType AValue);

private:
    TConfiguracoes *FConfiguracoes;
    QString FResourceName = QStringLiteral("DOZuServicos");
    bool FVisualizar = false;
    QString FUF = QStringLiteral("SP");
    int FUFCodigo = 35;
    TDOZuTipoAmbiente FAmbiente = taHomologacao;
    QString FProxyHost, FProxyPort, FProxyUser, FProxyPass;
    quint32 FAguardarConsultaRet = 0;
    int FTentativas = 5;
    quint32 FIntervaloTentativas = 1000;
    bool FAjustaAguardaConsultaRet = false;
    bool FSalvar = false;
    TStringList FParams;
    int FTimeOut = 5000;
    bool FTimeOutPorThread = false;
    QString FQuebradeLinha = QStringLiteral("|");
    TTimeZoneConf FTimeZoneConf;
    TSSLType FSSLType = LT_TLSv1_2;
};

class TCertificadosConf {
public:
    explicit TCertificadosConf(TConfiguracoes *AConfiguracoes);
    virtual ~TCertificadosConf();
    TCertificadosConf(const TCertificadosConf &) = delete;
    TCertificadosConf &operator=(const TCertificadosConf &) = delete;

    static QString Name() { return QStringLiteral("CertificadosConf"); }
    TConfiguracoes *Configuracoes() const { return FConfiguracoes; }

    virtual void Assign(const TCertificadosConf &DeCertificadosConf);
    virtual void GravarIni(TCustomIniFile &AIni) const;
    virtual void LerIni(const TCustomIniFile &AIni);

    QString URLPFX() const { return FURLPFX; }
    void SetURLPFX(const QString &AValue);
    QString ArquivoPFX() const { return FArquivoPFX; }
    void SetArquivoPFX(const QString &AValue);
    QByteArray DadosPFX() const { return FDadosPFX; }
    void SetDadosPFX(const QByteArray &AValue);
    QString NumeroSerie() const { return FNumeroSerie; }
    // Stored without blanks, in upper case.
    void SetNumeroSerie(const QString &AValue);
    // Kept scrambled; the clear value is for the moment of use only. Never log it.
    QByteArray Senha() const;
    void SetSenha(const QByteArray &AValue);
    bool VerificarValidade() const { return FVerificarValidade; }
    void SetVerificarValidade(bool AValue) { FVerificarValidade = AValue; }

private:
    TConfiguracoes *FConfiguracoes;
    QString FURLPFX, FArquivoPFX, FNumeroSerie;
    QByteArray FDadosPFX;
    QByteArray FSenhaEmbaralhada, FChaveSenha;
    bool FVerificarValidade = true;
};

class TRespTecConf {
public:
    explicit TRespTecConf(TConfiguracoes *AConfiguracoes);
    virtual ~TRespTecConf() = default;
    TRespTecConf(const TRespTecConf &) = delete;
    TRespTecConf &operator=(const TRespTecConf &) = delete;

    static QString Name() { return QStringLiteral("RespTecConf"); }
    TConfiguracoes *Configuracoes() const { return FConfiguracoes; }

    virtual void Assign(const TRespTecConf &DeRespTecConf);
    virtual void GravarIni(TCustomIniFile &AIni) const;
    virtual void LerIni(const TCustomIniFile &AIni);

    int IdCSRT() const { return FIdCSRT; }
    void SetIdCSRT(int AValue) { FIdCSRT = AValue; }
    // A secret code: never log it.
    QString CSRT() const { return FCSRT; }
    void SetCSRT(const QString &AValue) { FCSRT = AValue; }

private:
    TConfiguracoes *FConfiguracoes;
    int FIdCSRT = 0;
    QString FCSRT;
};

// The holder. Built through Create/CreateNomearSessao, which run the virtual creation
// steps a derived holder overrides to put its own settings objects in place.
class TConfiguracoes {
public:
    explicit TConfiguracoes(TDOZuDFeDono *AOwner = nullptr);
    virtual ~TConfiguracoes();
    TConfiguracoes(const TConfiguracoes &) = delete;
    TConfiguracoes &operator=(const TConfiguracoes &) = delete;

    template <class T = TConfiguracoes, class... A>
    static std::unique_ptr<T> Create(TDOZuDFeDono *AOwner, A &&...AArgs)
    {
        auto r = std::make_unique<T>(AOwner, std::forward<A>(AArgs)...);
        r->CriarObjetos();
        return r;
    }
    template <class T = TConfiguracoes>
    static std::unique_ptr<T> CreateNomearSessao(TDOZuDFeDono *AOwner, const QString &aSessaoIni)
    {
        auto r = Create<T>(AOwner);
        r->FSessaoIni = aSessaoIni;
        return r;
    }

    TDOZuDFeDono *Owner() const { return FOwner; }
    // The owner's facade; null without an owner.
    TDFeSSL *SSL() const;

    TGeralConf &Geral() const { return *FGeral; }
    TWebServicesConf &WebServices() const { return *FWebServices; }
    TCertificadosConf &Certificados() const { return *FCertificados; }
    TArquivosConf &Arquivos() const { return *FArquivos; }
    TRespTecConf &RespTec() const { return *FRespTec; }

    QString SessaoIni() const { return FSessaoIni; }
    // The INI key of older documents: their certificate password, proxy password and CSRT,
    // scrambled with it, still read. Those secrets are written sealed with the installation's
    // credentials key (CREDENCIAIS) whatever it says; the CSC is enciphered under its digest.
    QByteArray ChaveCryptINI() const { return FChaveCryptINI; }
    void SetChaveCryptINI(const QByteArray &AValue) { FChaveCryptINI = AValue; }

    virtual void Assign(const TConfiguracoes &DeConfiguracoes);
    virtual void GravarIni(TCustomIniFile &AIni) const;
    virtual void LerIni(const TCustomIniFile &AIni, bool ValidarAmbiente = true);
    void LerParams(const QString &NomeArqParams);

protected:
    virtual std::unique_ptr<TGeralConf> CreateGeralConf();
    virtual std::unique_ptr<TWebServicesConf> CreateWebServicesConf();
    virtual std::unique_ptr<TCertificadosConf> CreateCertificadosConf();
    virtual std::unique_ptr<TArquivosConf> CreateArquivosConf();
    virtual std::unique_ptr<TRespTecConf> CreateRespTecConf();

private:
    void CriarObjetos();

    TDOZuDFeDono *FOwner;
    QString FSessaoIni;
    QByteArray FChaveCryptINI;
    std::unique_ptr<TGeralConf> FGeral;
    std::unique_ptr<TWebServicesConf> FWebServices;
    std::unique_ptr<TCertificadosConf> FCertificados;
    std::unique_ptr<TArquivosConf> FArquivos;
    std::unique_ptr<TRespTecConf> FRespTec;
};
