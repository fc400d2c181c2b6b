/*
 * Declares the GNRE service calls, a class for each operation, and TWebServices, which owns them.
 * TGNREWebService supplies what the calls share (owner, configuration, address lookup, data
 * version), and a derived call adds its service and action, message and reading of the answer
 * through the Definir... and TratarResposta overrides. The batch calls work on a TGuias list held
 * by reference, while the parsed answer is an object the call owns. A batch goes out through
 * Enviar(), and its receipt number is what Retorno() or Recibo() needs to fetch the result.
 */
#pragma once
#include <memory>

#include "DOZuDFeWebService.h"
#include "dfe/gnre/DOZuGNREConversao.h"
#include "dfe/gnre/TConfigUf.h"
#include "dfe/gnre/TRetLoteGNRE.h"
#include "dfe/gnre/TResultLoteGNRE.h"

// Forward declarations are enough, as the header uses these types by pointer or reference alone.
class TDOZuGNRE;
class TGuias;
class TConfiguracoesGNRE;

// The GNRE calls: SOAP 1.2 with the "gnreCabecMsg" header (state code and data version),
// addresses from the "GNRE_PE_*" sections of the service table.
class TGNREWebService : public TDFeWebService {
public:
    explicit TGNREWebService(TDOZuGNRE *AOwner);

    void Clear() override;

    TStatusDOZuGNRE Status() const { return FPStatus; }
    TLayOutGNRE Layout() const { return FPLayout; }
    int tempoEstimadoProc = 0;

protected:
    TDOZuGNRE *GNREOwner() const { return FPGNREOwner; }
    TConfiguracoesGNRE &ConfigGNRE() const;

    void PrepararServico() override;
    void DefinirURL() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;
    QString UrlBaseServico() const;
    // The fixed "PE" section of the service table, the configured environment.
    void DefinirURLDoServico(TLayOutGNRE ALayout);
    // The content of the answer element, decoded.
    QString LerConteudo(const QByteArray &AElemento);

    TStatusDOZuGNRE FPStatus = stGNREIdle;
    TLayOutGNRE FPLayout = LayGNRERecepcao;

private:
    // A plain pointer, not owned: the component has to outlive the calls that reach it through
    // GNREOwner().
    TDOZuGNRE *FPGNREOwner;
};

class TGNRERecepcao : public TGNREWebService {
public:
    TGNRERecepcao(TDOZuGNRE *AOwner, TGuias &AGuias);

    void Clear() override;

    QString numero;
    int codigo = 0;
    QString descricao;
    TDateTime dataHoraRecibo = 0;
    TDOZuTipoAmbiente Ambiente = taHomologacao;
    // Refers to the object held by FGNRERetorno, so the reference lasts no longer than that
    // object.
    TTretLote_GNRE &GNRERetorno() { return *FGNRERetorno; }
    int cUF() const { return FcUF; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    // Bound at construction and never rebound: the list must outlive this call.
    TGuias &FGuias;
    std::unique_ptr<TTretLote_GNRE> FGNRERetorno;
    int FcUF = 0;
};

// The batch result, asked for once (TGNRERecibo) or waited for (TGNRERetRecepcao).
class TGNRERetRecepcaoBase : public TGNREWebService {
public:
    TGNRERetRecepcaoBase(TDOZuGNRE *AOwner, TGuias &AGuias);

    void Clear() override;

    TDOZuTipoAmbiente Ambiente = taHomologacao;
    QString numeroRecibo;
    int codigo = 0;
    QString resultado;
    QString descricao;
    QString protocolo;
    TTResultLote_GNRE &GNRERetorno() { return *FGNRERetorno; }
    int cUF() const { return FcUF; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    // Not virtual: the common reading on which both derived classes can build their own
    // TratarResposta.
    bool LerResposta();
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override { return numeroRecibo; }
    // The base answers false, which TGNRERecibo inherits; TGNRERetRecepcao answers with its public
    // IncluirPDFGuias instead.
    virtual bool IncluirPDF() const { return false; }

    TGuias &FGuias;
    std::unique_ptr<TTResultLote_GNRE> FGNRERetorno;
    int FcUF = 0;
};

class TGNRERetRecepcao : public TGNRERetRecepcaoBase {
public:
    using TGNRERetRecepcaoBase::TGNRERetRecepcaoBase;

    // Waits, repeats while the batch is being processed, then saves each guide's result.
    bool Executar() override;
    bool SalvarTXT(const QString &AResultado, int Item);
    bool SalvarXML(const QString &AGuia, const QString &ANumero, TDateTime aData, const QString &aCNPJ,
                   const QString &aIE, int Item);
    bool SalvarPDF(const QString &AGuia, const QString &ANumero, TDateTime aData, const QString &aCNPJ,
                   const QString &aIE);

    // Read through IncluirPDF(), so it has to be set before Executar() for the request to take it
    // into account.
    bool IncluirPDFGuias = false;

protected:
    bool TratarResposta() override;
    // Empty on purpose of the override: the closing step of TGNREWebService does not run for this
    // call, so Executar() has to do any closing itself.
    void FinalizarServico() override {}
    bool IncluirPDF() const override { return IncluirPDFGuias; }

private:
    bool TratarResultadoFinal();
};

// Differs from the waiting form by keeping the inherited Executar(), with no repetition of its
// own, and by its own TratarResposta.
class TGNRERecibo : public TGNRERetRecepcaoBase {
public:
    using TGNRERetRecepcaoBase::TGNRERetRecepcaoBase;

protected:
    bool TratarResposta() override;
};

// Needs no guide list: Uf and receita are the input, to be set before the call, and the other
// public fields hold the answer.
class TGNREConsultaUF : public TGNREWebService {
public:
    explicit TGNREConsultaUF(TDOZuGNRE *AOwner);

    void Clear() override;

    QString Uf;
    int receita = 0;
    TDOZuTipoAmbiente Ambiente = taHomologacao;
    int codigo = 0;
    QString descricao;
    // Kept as text, not as flags: a test has to compare the content, and an empty string means
    // that nothing was stored.
    QString exigeReceita, exigeUfFavorecida, exigeContribuinteEmitente, exigeDataVencimento, exigeDocumentoOrigem,
        exigePeriodoApuracao, exigeDetalhamentoReceita, exigeDataPagamento, exigePeriodoReferencia,
        exigeContribuinteDestinatario, exigeParcela, exigeProduto, exigeConvenio;
    TTConfigUf &GNRERetorno() { return *FGNRERetorno; }
    int cUF() const { return FcUF; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    std::unique_ptr<TTConfigUf> FGNRERetorno;
    int FcUF = 0;
};

// A ready request posted to a given address and action; the answer's body is kept.
class TGNREEnvioWebService : public TGNREWebService {
public:
    explicit TGNREEnvioWebService(TDOZuGNRE *AOwner);

    void Clear() override;

    QString XMLEnvio;
    QString URLEnvio;
    QString SoapActionEnvio;
    QString Versao() const { return FVersao; }

protected:
    void DefinirServicoEAction() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const Exception &) override;
    QString GerarVersaoDadosSoap() override;

private:
    QString FVersao;
};

namespace DOZuGNRE {

class TWebServices {
public:
    explicit TWebServices(TDOZuGNRE *AOwner);
    ~TWebServices();

    // Sends the batch and, with a receipt, waits for its result.
    bool Envia();
    bool ConsultaResultadoLote(const QString &ANumRecibo);

    TDOZuGNRE *DOZuGNRE() const { return FOwner; }
    // The four accessors dereference their pointers without a test, so the constructor has to fill
    // all of them.
    TGNRERecepcao &Enviar() { return *FEnviar; }
    TGNRERetRecepcao &Retorno() { return *FRetorno; }
    TGNRERecibo &Recibo() { return *FRecibo; }
    TGNREConsultaUF &ConsultaUF() { return *FConsultaUF; }
    // Empty unless a caller places a sender here; the caller owns it.
    TGNREEnvioWebService *EnvioWebService = nullptr;

private:
    TDOZuGNRE *FOwner;
    std::unique_ptr<TGNRERecepcao> FEnviar;
    std::unique_ptr<TGNRERetRecepcao> FRetorno;
    std::unique_ptr<TGNRERecibo> FRecibo;
    std::unique_ptr<TGNREConsultaUF> FConsultaUF;
};

} // namespace DOZuGNRE
