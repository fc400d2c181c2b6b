/*
 * Declares the component that asks the catalogue about one barcode, together with its settings and
 * its two calls. TDOZuGTIN owns a TWebServices, which in turn owns one TGTINConsulta and one
 * TGTINEnvioWebService. Both calls derive from TGTINWebService, which overrides the preparing,
 * address, envelope and closing steps, while each call brings its own service name, message and
 * reading of the answer. TConfiguracoesGTIN builds the GTIN variants of the general and file
 * settings that go with them. Consultar reports only whether an answer was read; the data is then
 * taken from the call object.
 */
#pragma once
#include "DOZuDFe.h"
#include "DOZuDFeWebService.h"
#include "DOZuGTINConsulta.h"

#include <memory>

// The national GTIN catalogue query: what is registered for one barcode (description,
// NCM, CEST, GTIN type) with the service's status code and message.

enum TStatusDOZuGTIN : int { stGTINIdle, stGTINConsulta, stGTINEnvioWebService };
enum TVersaoGTIN : int { ve100 };
enum TLayOutGTIN : int { LayGTINConsulta };
enum TSchemaGTIN : int { schErro, schconsGTIN };

double VersaoGTINToDbl(TVersaoGTIN AVersao);
QString LayOutGTINToServico(TLayOutGTIN ALayOut);
// Any text but an exact service name raises EDOZuException.
TLayOutGTIN ServicoToLayOutGTIN(const QString &AServico);
TSchemaGTIN LayOutGTINToSchema(TLayOutGTIN ALayOut);
QString SchemaGTINToStr(TSchemaGTIN ASchema);

inline constexpr const char *kNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";

class TGeralConfGTIN : public TGeralConf {
public:
    using TGeralConf::TGeralConf;
    TVersaoGTIN VersaoDF() const { return FVersaoDF; }
    void SetVersaoDF(TVersaoGTIN AValue) { FVersaoDF = AValue; }
    void Assign(const TGeralConf &DeGeralConf) override;
    void GravarIni(TCustomIniFile &AIni) const override;
    void LerIni(const TCustomIniFile &AIni) override;

private:
    TVersaoGTIN FVersaoDF = ve100;
};

class TArquivosConfGTIN : public TArquivosConf {
public:
    using TArquivosConf::TArquivosConf;
    QString PathGTIN() const { return FPathGTIN; }
    void SetPathGTIN(const QString &AValue) { FPathGTIN = AValue; }
    // Unlike PathGTIN(), which hands back the stored text as it is, this takes a date, a CNPJ and
    // an IE. All three may be left out, giving 0 and empty texts.
    QString GetPathGTIN(TDateTime Data = 0, const QString &CNPJ = QString(), const QString &IE = QString());
    void Assign(TArquivosConf &DeArquivosConf) override;
    void GravarIni(TCustomIniFile &AIni) override;
    void LerIni(const TCustomIniFile &AIni) override;

private:
    QString FPathGTIN;
};

class TConfiguracoesGTIN : public TConfiguracoes {
public:
    using TConfiguracoes::TConfiguracoes;
    // Section "GTIN", catalogue "DOZuGTINServicos".
    static std::unique_ptr<TConfiguracoesGTIN> Criar(TDOZuDFeDono *AOwner);

    // Hides the base accessor and narrows its type with an unchecked cast. This holds only while
    // the object behind it is the one CreateGeralConf builds; if that factory returned another
    // type, using the result would be undefined behaviour. Arquivos() depends on
    // CreateArquivosConf in the same way.
    TGeralConfGTIN &Geral() const { return static_cast<TGeralConfGTIN &>(TConfiguracoes::Geral()); }
    TArquivosConfGTIN &Arquivos() const { return static_cast<TArquivosConfGTIN &>(TConfiguracoes::Arquivos()); }

protected:
    // The two factories fix the concrete types the casts above depend on. Being virtual, they are
    // out of reach while the base constructor is still running, because the object is not yet a
    // TConfiguracoesGTIN at that point.
    std::unique_ptr<TGeralConf> CreateGeralConf() override { return std::make_unique<TGeralConfGTIN>(this); }
    std::unique_ptr<TArquivosConf> CreateArquivosConf() override
    {
        return std::make_unique<TArquivosConfGTIN>(this);
    }
};

// Needed because the calls point back to the component, whose own class can only be defined after
// them.
class TDOZuGTIN;

// Common part of both calls. A derived call still has to define its service and action, its
// message and the reading of its answer.
class TGTINWebService : public TDFeWebService {
public:
    explicit TGTINWebService(TDOZuGTIN *AOwner);
    void Clear() override;
    TStatusDOZuGTIN Status() const { return FPStatus; }
    TLayOutGTIN Layout() const { return FPLayout; }

protected:
    void PrepararServico() override;
    void DefinirURL() override;
    // No SOAP header; the message inside nfeDadosMsg, inside the body element.
    void DefinirEnvelopeSoap() override;
    void FinalizarServico() override;

    // The component owns the calls through FWebServices, so this plain back pointer must not be
    // deleted here.
    TDOZuGTIN *FPGTIN;
    TConfiguracoesGTIN *FPConfiguracoesGTIN;
    TStatusDOZuGTIN FPStatus = stGTINIdle;
    TLayOutGTIN FPLayout = LayGTINConsulta;
};

class TGTINConsulta : public TGTINWebService {
public:
    explicit TGTINConsulta(TDOZuGTIN *AOwner);
    void Clear() override;

    QString GTIN() const { return FGTIN; }
    // Only the digits are kept.
    void SetGTIN(const QString &AValue);

    TDOZuTipoAmbiente TpAmb() const { return FTpAmb; }
    QString UF() const { return FUF; }
    QString versao() const { return Fversao; }
    QString verAplic() const { return FverAplic; }
    int cStat() const { return FcStat; }
    QString xMotivo() const { return FxMotivo; }
    TDateTime dhResp() const { return FdhResp; }
    int tpGTIN() const { return FtpGTIN; }
    QString xProd() const { return FxProd; }
    QString NCM() const { return FNCM; }
    QString CEST() const { return FCEST; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    QString FGTIN;
    // A new object starts in the homologation (test) environment, not in production.
    TDOZuTipoAmbiente FTpAmb = taHomologacao;
    QString FUF;
    QString Fversao, FverAplic, FxMotivo, FxProd, FNCM, FCEST;
    int FcStat = 0, FtpGTIN = 0;
    TDateTime FdhResp = 0;
};

// Sends a prepared message to a given address; the application does not use it.
class TGTINEnvioWebService : public TGTINWebService {
public:
    explicit TGTINEnvioWebService(TDOZuGTIN *AOwner);
    void Clear() override;
    // Adds nothing to the inherited run. The message, address and SOAP action are plain public
    // fields, to be filled in before this is called.
    bool Executar() override { return TGTINWebService::Executar(); }

    QByteArray XMLEnvio;
    QString URLEnvio;
    QString SoapActionEnvio;
    QString Versao() const { return FVersao; }
    void SetVersao(const QString &AValue) { FVersao = AValue; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const Exception &E) override;
    QString GerarVersaoDadosSoap() override;

private:
    QString FVersao;
};

namespace DOZuGTIN {

// The component's calls.
class TWebServices {
public:
    explicit TWebServices(TDOZuGTIN *AOwner);
    TDOZuGTIN *DOZuGTIN() const { return FDOZuGTIN; }
    // Dereferences the unique_ptr without a test, so the constructor has to create both calls.
    TGTINConsulta &Consulta() { return *FConsulta; }
    TGTINEnvioWebService &EnvioWebService() { return *FEnvioWebService; }

private:
    TDOZuGTIN *FDOZuGTIN;
    std::unique_ptr<TGTINConsulta> FConsulta;
    std::unique_ptr<TGTINEnvioWebService> FEnvioWebService;
};

} // namespace DOZuGTIN

class TDOZuGTIN : public TDOZuDFe {
public:
    TDOZuGTIN();
    ~TDOZuGTIN() override;

    TStatusDOZuGTIN Status() const { return FStatus; }
    void SetStatus(TStatusDOZuGTIN AValue);
    DOZuGTIN::TWebServices &WebServices() { return *FWebServices; }
    // The same kind of unchecked cast as in TConfiguracoesGTIN, valid because CreateConfiguracoes
    // below supplies that type. The reference is not const, so settings can be changed through a
    // const component.
    TConfiguracoesGTIN &Configuracoes() const
    {
        return static_cast<TConfiguracoesGTIN &>(TDOZuDFe::Configuracoes());
    }

    // True when the catalogue answered and its answer was read; the outcome (cStat,
    // xMotivo, the product) is read from WebServices().Consulta().
    bool Consultar(const QString &AGTIN);

    QString GetNomeModeloDFe() override { return QStringLiteral("GTIN"); }
    QString GetNameSpaceURI() override { return QString::fromLatin1(kNameSpaceNFe); }
    QString NomeSchemaDoServico(const QString &NomeServico) override;

    using TDOZuDFe::LerServicoDeParams;
    using TDOZuDFe::LerVersaoDeParams;
    // The using declarations above are required: a member declared here hides every base overload
    // of the same name. Versao and URL are references, through which the values come back.
    void LerServicoDeParams(TLayOutGTIN LayOutServico, double &Versao, QString &URL);
    QString LerVersaoDeParams(TLayOutGTIN LayOutServico);
    QString GerarNomeArqSchema(TLayOutGTIN ALayOut, double VersaoServico);
    TSchemaGTIN IdentificaSchema(const QString &AXML) { (void)AXML; return schErro; }

protected:
    void Inicializar() override;
    std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override { return TConfiguracoesGTIN::Criar(this); }

private:
    TStatusDOZuGTIN FStatus = stGTINIdle;
    // Destroying the component destroys both calls, so references taken from WebServices() must
    // not outlive it.
    std::unique_ptr<DOZuGTIN::TWebServices> FWebServices;
};
