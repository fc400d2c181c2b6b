#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

#include "DateUtils.h"
#include "Exception.h"
#include "TDOZuHTTP.h"
#include "TStringList.h"

class QIODevice;

// Public registration data of a company by its CNPJ, from one of four JSON
// services. One HTTPS request per look-up: no cache, no retry.

class EDOZuConsultaCNPJException : public Exception { using Exception::Exception; };
class EDOZuConsultaCNPJWSException : public Exception { using Exception::Exception; };

enum TDOZuCNPJProvedorWS { cwsNenhum, cwsBrasilAPI, cwsReceitaWS, cwsCNPJWS, cwsMinhaReceita };

struct TQSA {
    QString Codigo;
    QString Nome;
    QString Qualificacao;
    QString CodigoRepresentante;
    QString Representante;
    QString QualificacaoRepresentante;
};
using TListQSA = QList<TQSA>;

// The services' addresses (scheme and host, no trailing slash); the paths are fixed.
struct TDOZuConsultaCNPJURLs {
    QString ReceitaWS = QStringLiteral("https://receitaws.com.br");
    QString BrasilAPI = QStringLiteral("https://brasilapi.com.br");
    QString CNPJWSComercial = QStringLiteral("https://comercial.cnpj.ws");
    QString CNPJWSPublica = QStringLiteral("https://publica.cnpj.ws");
    QString MinhaReceita = QStringLiteral("https://minhareceita.org");
};

struct TDOZuConsultaCNPJWSResposta {
    QString NaturezaJuridica;
    QString EmpresaTipo;
    TDateTime Abertura = 0;
    QString RazaoSocial;
    QString Fantasia;
    QString Porte;
    QString CNAE1;
    TStringList CNAE2;
    QString Endereco, Numero, Complemento, CEP, Bairro, Cidade, UF;
    QString Situacao, SituacaoEspecial;
    QString CNPJ;
    TDateTime DataSituacao = 0, DataSituacaoEspecial = 0;
    QString EndEletronico;
    QString Telefone;
    QString EFR;
    QString MotivoSituacaoCad;
    QString CodigoIBGE;
    QString InscricaoEstadual;
    double CapitalSocial = 0;
    bool Simples = false;
    TDateTime DataOpcaoSimples = 0, DataExclusaoSimples = 0;
    bool Mei = false;
    TDateTime DataOpcaoMei = 0, DataExclusaoMei = 0;
    TListQSA QSA;
    QString ResultString;
    int ResultCode = 0;
};

class TDOZuConsultaCNPJWS {
public:
    using THeaderParam = QPair<QString, QString>;

    TDOZuConsultaCNPJWS(const QString &ACNPJ, const QString &AUsuario, const QString &ASenha,
                        int ADefasagemMaxima);
    virtual ~TDOZuConsultaCNPJWS();

    virtual bool Executar();
    int SendHttp(const QString &AMethod, const QString &AURL, QByteArray &LRetorno);
    TDOZuConsultaCNPJWS &AddHeaderParam(const QString &AParamName, const QString &AParamValue);
    void ClearHeaderParams() { FHeaderParamsList.clear(); }
    QList<THeaderParam> HeaderParams() const { return FHeaderParamsList; }

    QString ProxyHost() const { return FProxyHost; }
    void SetProxyHost(const QString &AValue) { FProxyHost = AValue; }
    QString ProxyPort() const { return FProxyPort; }
    void SetProxyPort(const QString &AValue) { FProxyPort = AValue; }
    QString ProxyUser() const { return FProxyUser; }
    void SetProxyUser(const QString &AValue) { FProxyUser = AValue; }
    QString ProxyPass() const { return FProxyPass; }
    void SetProxyPass(const QString &AValue) { FProxyPass = AValue; }
    // Status text of the last answer.
    QString ResultString() const { return FResultString; }

    const TDOZuConsultaCNPJWSResposta &Resposta() const { return *FResposta; }

    // Where to send and how (trusted roots, time-outs): the caller's settings.
    void SetURLs(const TDOZuConsultaCNPJURLs &AValue) { FURLs = AValue; }
    void SetModeloHTTP(const TDOZuHTTP &AValue) { FModeloHTTP = AValue; }

protected:
    // The CNPJ as the URL carries it: ASCII letters and digits only.
    QString CNPJNaURL() const;

    QString FCNPJ;
    QString FUsuario;
    QString FSenha;
    std::unique_ptr<TDOZuConsultaCNPJWSResposta> FResposta;
    QList<THeaderParam> FHeaderParamsList;
    int FDefasagemMaxima = 0;
    TDOZuConsultaCNPJURLs FURLs;

private:
    QString FProxyHost, FProxyPort, FProxyUser, FProxyPass;
    QString FResultString;
    TDOZuHTTP FModeloHTTP;
};

class TDOZuConsultaCNPJWSReceitaWS : public TDOZuConsultaCNPJWS {
public:
    using TDOZuConsultaCNPJWS::TDOZuConsultaCNPJWS;
    bool Executar() override;
};

class TDOZuConsultaCNPJWSBrasilAPI : public TDOZuConsultaCNPJWS {
public:
    using TDOZuConsultaCNPJWS::TDOZuConsultaCNPJWS;
    bool Executar() override;

protected:
    // Minha Receita answers in the same layout at another address.
    bool ExecutarEm(const QString &AURL);
};

class TDOZuConsultaCNPJWSCNPJWS : public TDOZuConsultaCNPJWS {
public:
    using TDOZuConsultaCNPJWS::TDOZuConsultaCNPJWS;
    bool Executar() override;
};

class TDOZuConsultaCNPJWSMinhaReceita : public TDOZuConsultaCNPJWSBrasilAPI {
public:
    using TDOZuConsultaCNPJWSBrasilAPI::TDOZuConsultaCNPJWSBrasilAPI;
    bool Executar() override;
};

class TDOZuConsultaCNPJ : public TDOZuHTTP {
public:
    TDOZuConsultaCNPJ();

    bool Consulta(const QString &ACNPJ, const QString &ACaptcha = {}, bool ARemoverEspacosDuplos = false);
    void Clear();
    void Captcha(QIODevice *AStream);

    QString CNPJ() const { return FDados.CNPJ; }
    void SetCNPJ(const QString &AValue) { FDados.CNPJ = AValue; }
    QString EmpresaTipo() const { return FDados.EmpresaTipo; }
    TDateTime Abertura() const { return FDados.Abertura; }
    QString RazaoSocial() const { return FDados.RazaoSocial; }
    QString Fantasia() const { return FDados.Fantasia; }
    QString Porte() const { return FDados.Porte; }
    QString CNAE1() const { return FDados.CNAE1; }
    const TStringList &CNAE2() const { return FDados.CNAE2; }
    QString Endereco() const { return FDados.Endereco; }
    QString Numero() const { return FDados.Numero; }
    QString Complemento() const { return FDados.Complemento; }
    QString CEP() const { return FDados.CEP; }
    QString Bairro() const { return FDados.Bairro; }
    QString Cidade() const { return FDados.Cidade; }
    QString UF() const { return FDados.UF; }
    QString Situacao() const { return FDados.Situacao; }
    QString SituacaoEspecial() const { return FDados.SituacaoEspecial; }
    TDateTime DataSituacao() const { return FDados.DataSituacao; }
    TDateTime DataSituacaoEspecial() const { return FDados.DataSituacaoEspecial; }
    QString NaturezaJuridica() const { return FDados.NaturezaJuridica; }
    QString EndEletronico() const { return FDados.EndEletronico; }
    QString Telefone() const { return FDados.Telefone; }
    QString EFR() const { return FDados.EFR; }
    QString MotivoSituacaoCad() const { return FDados.MotivoSituacaoCad; }
    QString IBGE_Municipio() const { return FDados.CodigoIBGE; }
    QString IBGE_UF() const { return FDados.CodigoIBGE.left(2); }
    QString InscricaoEstadual() const { return FDados.InscricaoEstadual; }

    TDOZuCNPJProvedorWS Provedor() const { return FProvedor; }
    void SetProvedor(TDOZuCNPJProvedorWS AValue) { FProvedor = AValue; }
    // The paid services' token.
    QString Usuario() const { return FUsuario; }
    void SetUsuario(const QString &AValue) { FUsuario = AValue; }
    // Kept and passed on; no service uses it.
    QString Senha() const { return FSenha; }
    void SetSenha(const QString &AValue) { FSenha = AValue; }
    int DefasagemMaximo() const { return FDefasagemMaximo; }
    void SetDefasagemMaximo(int AValue) { FDefasagemMaximo = AValue; }

    bool Mei() const { return FDados.Mei; }
    void SetMei(bool AValue) { FDados.Mei = AValue; }
    TDateTime DataOpcaoMei() const { return FDados.DataOpcaoMei; }
    void SetDataOpcaoMei(TDateTime AValue) { FDados.DataOpcaoMei = AValue; }
    TDateTime DataExclusaoMei() const { return FDados.DataExclusaoMei; }
    void SetDataExclusaoMei(TDateTime AValue) { FDados.DataExclusaoMei = AValue; }
    bool Simples() const { return FDados.Simples; }
    void SetSimples(bool AValue) { FDados.Simples = AValue; }
    TDateTime DataOpcaoSimples() const { return FDados.DataOpcaoSimples; }
    void SetDataOpcaoSimples(TDateTime AValue) { FDados.DataOpcaoSimples = AValue; }
    TDateTime DataExclusaoSimples() const { return FDados.DataExclusaoSimples; }
    void SetDataExclusaoSimples(TDateTime AValue) { FDados.DataExclusaoSimples = AValue; }
    double CapitalSocial() const { return FDados.CapitalSocial; }
    void SetCapitalSocial(double AValue) { FDados.CapitalSocial = AValue; }
    TListQSA QSA() const { return FDados.QSA; }
    void SetQSA(const TListQSA &AValue) { FDados.QSA = AValue; }

    QString HTTPResponse() const { return FDados.ResultString; }
    int HTTPResultCode() const { return FDados.ResultCode; }

    TDOZuConsultaCNPJURLs URLs() const { return FURLs; }
    void SetURLs(const TDOZuConsultaCNPJURLs &AValue) { FURLs = AValue; }

private:
    TDOZuConsultaCNPJWSResposta FDados;
    TDOZuCNPJProvedorWS FProvedor = cwsNenhum;
    QString FUsuario;
    QString FSenha;
    int FDefasagemMaximo = 999;
    TDOZuConsultaCNPJURLs FURLs;
};
