/*
 * Builds and sends the requests of a JSON billing service that comes in two generations, with
 * paths, field names and status words chosen by the PIX flag of the assignor's settings.
 * GerarDados drives the preparation: it has DefinirURL set the address, then picks the HTTP verb
 * and the body for the current operation, and the body builders read the current title, FTitulo. A
 * PIX registration takes two round trips, because the first answer brings only a request code,
 * which is stored in the title and becomes part of the next path. Enviar changes the shared
 * operation for that second trip and puts it back afterwards.
 */
#include "boleto/ws/bancos/TBoletoW_Inter_API.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/TDOZuJSONOrdenado.h"
#include "boleto/ws/TOAuth.h"
#include "boleto/ws/UtilBoletoWS.h"

using namespace UtilBoletoWS;

namespace {

// The hyphens are quoted in the mask so that they come out literally, and the time of day, the
// fraction of a TDateTime, is cut off before formatting.
QString Data(TDateTime AData)
{
    return FormatDateTime(QStringLiteral("yyyy\"-\"mm\"-\"dd"), std::trunc(AData));
}

// Exactly 11 characters make a person and any other length, zero included, a company. The caller
// must strip the punctuation first: "123.456.789-09" has 14 characters and would come out as
// JURIDICA.
QString TipoPessoa(const QString &ADocumento)
{
    return ADocumento.size() == 11 ? QStringLiteral("FISICA") : QStringLiteral("JURIDICA");
}

}  // namespace

// FOAuth may be null, and then there is no token address to prepare. Otherwise only the slot of
// the environment in use is filled, and a sandbox setting gets no address here.
TBoletoW_Inter_API::TBoletoW_Inter_API(TBoletoWS *ABoletoWS) : TBoletoWSREST(ABoletoWS)
{
    FPAccept.clear();
    if (FOAuth) {
        using namespace EnderecosBoletoWS;
        if (FOAuth->Ambiente() == tawsProducao)
            FOAuth->URL().SetURLProducao(Endereco(kInterApi, tawsProducao) + QStringLiteral("/oauth/v2/token"));
        else if (FOAuth->Ambiente() == tawsHomologacao)
            FOAuth->URL().SetURLHomologacao(Endereco(kInterApi, tawsHomologacao) + QStringLiteral("/oauth/v2/token"));
    }
}

// Read from the settings at each call and not stored, so the generation can change between
// requests. It must not change while one request is being built, or the path and the body would
// belong to different APIs.
bool TBoletoW_Inter_API::Pix() const
{
    return FBoleto->Cedente().CedenteWS().IndicadorPix();
}

// The client credentials grant of OAuth 2.0 as form fields; here the scope comes from the settings
// along with the id and the secret.
void TBoletoW_Inter_API::DefinirParametrosOAuth()
{
    const TDOZuCedenteWS &c = FBoleto->Cedente().CedenteWS();
    FParamsOAuth = QStringLiteral("client_id=") + c.ClientID() + QStringLiteral("&client_secret=") + c.ClientSecret() +
                   QStringLiteral("&scope=") + c.Scope() + QStringLiteral("&grant_type=client_credentials");
}

// The payload switch is set again right before the base class asks for the token, so the request
// does not depend on how the object was left.
QString TBoletoW_Inter_API::ObterTokenOAuth()
{
    FOAuth->SetPayload(true);
    return TBoletoWSREST::ObterTokenOAuth();
}

void TBoletoW_Inter_API::Authorization()
{
    // The field holds the whole header line, its name included, and not just the token.
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + ObterTokenOAuth();
}

void TBoletoW_Inter_API::DefinirTipoConteudo()
{
    FPContentType = QStringLiteral("application/json");
}

// With a title at hand the user key is blanked; a request without one, such as a listing, keeps
// the key it had.
void TBoletoW_Inter_API::GerarHeader()
{
    DefinirTipoConteudo();
    if (FTitulo)
        FPKeyUser.clear();
}

void TBoletoW_Inter_API::DefinirURL()
{
    using namespace EnderecosBoletoWS;
    const bool lPix = Pix();
    const TTipoAmbienteWS lAmbiente = FDFeSSL->Ambiente();
    // The v2 API has no test host: a homologation request would reach the production
    // host with real titles, so it is refused before the token.
    if (!lPix && lAmbiente == tawsHomologacao)
        throw EDOZuBoletoWSException(
            ClassName() + QStringLiteral(" A API de boletos sem PIX do Inter não tem ambiente de homologação: ative "
                                         "CedenteWS.IndicadorPix (API de cobranças, com sandbox) ou use Ambiente de produção."));
    const QString lVersao = lPix ? QStringLiteral("/cobranca/v3") : QStringLiteral("/cobranca/v2");
    // The version is part of the base address, so the paths set below hold only the resource and
    // work with either generation.
    FPURL->SetURLProducao(Endereco(kInterApi, tawsProducao) + lVersao);
    FPURL->SetURLHomologacao(Endereco(kInterApi, tawsHomologacao) + lVersao);
    FPURL->SetURLSandBox(QString());

    // These two PIX paths contain the request code. Without it they would shrink to "/cobrancas/"
    // or "/cobrancas//cancelar", which name no charge, so the call stops here.
    const TOperacao lOperacao = FDFeSSL->Operacao();
    if (lPix && (lOperacao == tpConsultaDetalhe || lOperacao == tpBaixa) &&
        (!FTitulo || FTitulo->NossoNumeroCorrespondente().isEmpty()))
        throw EDOZuBoletoWSException(QStringLiteral("Boleto PIX necessario informar codigoSolicitacao, Exemplo:\r\n"
                                                    "NossoNumeroCorrespondente := \"183e982a-34e5-4bc0-9643-def5432a\""));
    const QString lRecurso = lPix ? QStringLiteral("/cobrancas") : QStringLiteral("/boletos");
    // PIX titles are addressed by the bank's request code, the others by the nosso número brought
    // to 11 digits: "12345" becomes "00000012345". A longer number keeps its first 11 characters,
    // since the justification also truncates.
    const QString lTitulo = !FTitulo ? QString()
                            : lPix   ? FTitulo->NossoNumeroCorrespondente()
                                     : FTitulo->NossoNumero().rightJustified(11, u'0', true);
    switch (lOperacao) {
    case tpInclui: FPURL->SetPathURI(lRecurso); break;
    case tpAltera: FPURL->SetPathURI(QStringLiteral("/comandoInstrucao")); break;
    case tpBaixa: FPURL->SetPathURI(lRecurso + u'/' + lTitulo + QStringLiteral("/cancelar")); break;
    case tpConsulta: FPURL->SetPathURI(lRecurso + u'?' + MontarQueryConsulta()); break;
    case tpConsultaDetalhe: FPURL->SetPathURI(lRecurso + u'/' + lTitulo); break;
    // The earlier path stays in place for other operations; GerarDados, which calls this method
    // first, refuses them straight afterwards.
    default: break;
    }
}

// DefinirURL runs before the verb and the body are touched, so a request it refuses leaves both as
// they were. Without a FBoleto nothing is done at all.
void TBoletoW_Inter_API::GerarDados()
{
    if (!FBoleto)
        return;
    DefinirURL();
    switch (FDFeSSL->Operacao()) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        FPDadosMsg = FTitulo ? RequisicaoInclui() : QString();
        break;
    case tpAltera:
        FMetodoHTTP = htPATCH;
        FPDadosMsg = RequisicaoAltera();
        break;
    case tpBaixa:
        FMetodoHTTP = htPOST;
        // The title is named by the path alone, so the body holds just the reason: a sentence for
        // the PIX API, a fixed code word for the other.
        FPDadosMsg = TDOZuJSONObject()
                         .Add(QStringLiteral("motivoCancelamento"),
                              Pix() ? QStringLiteral("Solicitado Pela Empresa") : QStringLiteral("PAGODIRETOAOCLIENTE"))
                         .ToJSON();
        break;
    case tpConsulta:
    case tpConsultaDetalhe:
        FMetodoHTTP = htGET;
        // A query has no body. Clearing it matters in Enviar, where the detail query runs on the
        // same object that has just held the registration text.
        FPDadosMsg.clear();
        break;
    default:
        throw EDOZuBoletoWSException(OperacaoNaoImplementada(ClassName(), OperacaoToStr(FDFeSSL->Operacao())));
    }
}

// Optional blocks are left out when their own condition fails, so the body grows with what the
// title holds. The method is not const because GerarJuros may write the interest code back into
// the title.
QString TBoletoW_Inter_API::RequisicaoInclui()
{
    TDOZuTitulo &t = *FTitulo;
    TDOZuJSONObject j;
    j.Add(QStringLiteral("seuNumero"), t.SeuNumero());
    j.Add(QStringLiteral("valorNominal"), t.ValorDocumento());
    j.Add(QStringLiteral("dataVencimento"), Data(t.Vencimento()));
    // Both dates lose their time of day before the subtraction, so calendar days are counted: day
    // 10 at 18:00 to day 11 at 06:00 gives 1, where truncating the difference would give 0.
    j.Add(QStringLiteral("numDiasAgenda"), qint64(std::abs(std::trunc(t.DataLimitePagto()) - std::trunc(t.Vencimento()))));
    if (t.DataDesconto() > 0)
        j.Add(QStringLiteral("desconto"), GerarDesconto());
    if (t.ValorMoraJuros() > 0)
        j.Add(QStringLiteral("mora"), GerarJuros());
    // The fine depends on its date and not on its rate, so a date with a zero rate still gets here
    // and GerarMulta settles how that is expressed.
    if (t.DataMulta() > 0)
        j.Add(QStringLiteral("multa"), GerarMulta());
    j.Add(QStringLiteral("pagador"), GerarPagador());
    if (!t.Sacado().SacadoAvalista().CNPJCPF().isEmpty())
        j.Add(QStringLiteral("beneficiarioFinal"), GerarBeneficiarioFinal());
    return j.ToJSON();
}

// ValorDesconto is an amount or a rate depending on the discount type. The days are counted back
// from the due date: due on the 20th with a discount until the 15th gives quantidadeDias 5.
// Discount types other than these two leave the object without fields.
TDOZuJSONObject TBoletoW_Inter_API::GerarDesconto() const
{
    const TDOZuTitulo &t = *FTitulo;
    TDOZuJSONObject d;
    const qint64 lDias = qint64(std::trunc(t.Vencimento()) - std::trunc(t.DataDesconto()));
    if (t.TipoDesconto() == tdValorFixoAteDataInformada) {
        d.Add(QStringLiteral("codigo"), QStringLiteral("VALORFIXODATAINFORMADA"));
        d.Add(QStringLiteral("valor"), t.ValorDesconto());
        d.Add(QStringLiteral("quantidadeDias"), lDias);
    } else if (t.TipoDesconto() == tdPercentualAteDataInformada) {
        d.Add(QStringLiteral("codigo"), QStringLiteral("PERCENTUALDATAINFORMADA"));
        d.Add(QStringLiteral("taxa"), t.ValorDesconto());
        d.Add(QStringLiteral("quantidadeDias"), lDias);
    }
    return d;
}

TDOZuJSONObject TBoletoW_Inter_API::GerarJuros()
{
    TDOZuTitulo &t = *FTitulo;
    // A code the caller has already set wins over the interest type. A code derived here is stored
    // in the title, so later calls find it filled and do not look at the type again.
    if (t.CodigoMora().isEmpty()) {
        switch (t.CodigoMoraJuros()) {
        case cjValorDia: t.SetCodigoMora(QStringLiteral("1")); break;
        case cjTaxaMensal: t.SetCodigoMora(QStringLiteral("2")); break;
        case cjIsento: t.SetCodigoMora(QStringLiteral("3")); break;
        default: break;
        }
    }
    // A text that is not a number, the empty one included, counts as code 3, exempt. A number
    // outside 1 to 3, such as "5", is kept and matches no branch below, so the object stays empty.
    bool lOk = false;
    int lCodigo = t.CodigoMora().toInt(&lOk);
    if (!lOk)
        lCodigo = 3;
    TDOZuJSONObject m;
    // The PIX form has no date and no word for exemption, so code 3 leaves the object without
    // fields there, while the other form states ISENTO.
    if (Pix()) {
        if (lCodigo == 1)
            m.Add(QStringLiteral("codigo"), QStringLiteral("VALORDIA")).Add(QStringLiteral("valor"), t.ValorMoraJuros());
        else if (lCodigo == 2)
            m.Add(QStringLiteral("codigo"), QStringLiteral("TAXAMENSAL")).Add(QStringLiteral("taxa"), t.ValorMoraJuros());
    } else if (lCodigo == 1) {
        // This form carries both valor and taxa; the one that does not apply is sent as 0.
        m.Add(QStringLiteral("codigoMora"), QStringLiteral("VALORDIA"))
            .Add(QStringLiteral("data"), Data(t.DataMoraJuros()))
            .Add(QStringLiteral("valor"), t.ValorMoraJuros())
            .Add(QStringLiteral("taxa"), 0);
    } else if (lCodigo == 2) {
        m.Add(QStringLiteral("codigoMora"), QStringLiteral("TAXAMENSAL"))
            .Add(QStringLiteral("data"), Data(t.DataMoraJuros()))
            .Add(QStringLiteral("taxa"), t.ValorMoraJuros())
            .Add(QStringLiteral("valor"), 0);
    } else if (lCodigo == 3) {
        m.Add(QStringLiteral("codigoMora"), QStringLiteral("ISENTO")).Add(QStringLiteral("taxa"), 0).Add(QStringLiteral("valor"), 0);
    }
    return m;
}

// PercentualMulta holds an amount when MultaValorFixo is set and a percentage otherwise: 2.00 goes
// out as "valor" in the first case and as "taxa" in the second.
TDOZuJSONObject TBoletoW_Inter_API::GerarMulta() const
{
    const TDOZuTitulo &t = *FTitulo;
    const bool lTem = t.PercentualMulta() > 0;
    TDOZuJSONObject m;
    if (Pix()) {
        if (lTem && t.MultaValorFixo())
            m.Add(QStringLiteral("codigo"), QStringLiteral("VALORFIXO")).Add(QStringLiteral("valor"), t.PercentualMulta());
        else if (lTem)
            m.Add(QStringLiteral("codigo"), QStringLiteral("PERCENTUAL")).Add(QStringLiteral("taxa"), t.PercentualMulta());
    } else if (lTem && t.MultaValorFixo()) {
        m.Add(QStringLiteral("codigoMulta"), QStringLiteral("VALORFIXO"))
            .Add(QStringLiteral("data"), Data(t.DataMulta()))
            .Add(QStringLiteral("valor"), t.PercentualMulta())
            .Add(QStringLiteral("taxa"), 0);
    } else if (lTem) {
        m.Add(QStringLiteral("codigoMulta"), QStringLiteral("PERCENTUAL"))
            .Add(QStringLiteral("data"), Data(t.DataMulta()))
            .Add(QStringLiteral("taxa"), t.PercentualMulta())
            .Add(QStringLiteral("valor"), 0);
    } else {
        // A zero rate is stated outright in this form, whereas the PIX form just leaves its object
        // empty.
        m.Add(QStringLiteral("codigoMulta"), QStringLiteral("NAOTEMMULTA")).Add(QStringLiteral("valor"), 0).Add(QStringLiteral("taxa"), 0);
    }
    return m;
}

TDOZuJSONObject TBoletoW_Inter_API::GerarPagador() const
{
    const TDOZuSacado &s = FTitulo->Sacado();
    // Cleaned once and used twice, so the length test in TipoPessoa sees the same text that is
    // sent as cpfCnpj.
    const QString lDocumento = LetrasENumeros(s.CNPJCPF());
    TDOZuJSONObject p;
    p.Add(QStringLiteral("cpfCnpj"), lDocumento);
    p.Add(QStringLiteral("tipoPessoa"), TipoPessoa(lDocumento));
    p.Add(QStringLiteral("nome"), s.NomeSacado());
    p.Add(QStringLiteral("endereco"), s.Logradouro());
    p.Add(QStringLiteral("numero"), s.Numero());
    p.Add(QStringLiteral("complemento"), s.Complemento());
    p.Add(QStringLiteral("bairro"), s.Bairro());
    p.Add(QStringLiteral("cep"), SomenteNumeros(s.CEP()));
    p.Add(QStringLiteral("cidade"), s.Cidade());
    p.Add(QStringLiteral("uf"), s.UF());
    // A missing phone is sent as "0", which is too short to be split below and so goes out without
    // an area code.
    QString lFone = SomenteNumeros(s.Fone());
    if (lFone.isEmpty())
        lFone = QStringLiteral("0");
    // From 10 digits on, the first two are taken as the area code: "11987654321" gives ddd "11"
    // and telefone "987654321". Shorter numbers are sent whole.
    if (lFone.size() < 10) {
        p.Add(QStringLiteral("telefone"), lFone);
    } else {
        p.Add(QStringLiteral("ddd"), lFone.left(2));
        p.Add(QStringLiteral("telefone"), lFone.mid(2));
    }
    p.Add(QStringLiteral("email"), s.Email());
    return p;
}

// RequisicaoInclui calls this only when the guarantor has a document, so its absence is not tested
// again here.
TDOZuJSONObject TBoletoW_Inter_API::GerarBeneficiarioFinal() const
{
    const TDOZuSacadoAvalista &a = FTitulo->Sacado().SacadoAvalista();
    const QString lDocumento = LetrasENumeros(a.CNPJCPF());
    TDOZuJSONObject b;
    b.Add(QStringLiteral("nome"), a.NomeAvalista());
    b.Add(QStringLiteral("cpfCnpj"), lDocumento);
    b.Add(QStringLiteral("tipoPessoa"), TipoPessoa(lDocumento));
    b.Add(QStringLiteral("cep"), a.CEP());
    b.Add(QStringLiteral("endereco"), a.Logradouro());
    b.Add(QStringLiteral("bairro"), a.Bairro());
    b.Add(QStringLiteral("cidade"), a.Cidade());
    b.Add(QStringLiteral("uf"), a.UF());
    return b;
}

// One change goes out per request, picked by the title's occurrence type. An object without fields
// results when there is no title, the PIX flag is off, the occurrence is another one, or the new
// date or amount is not above zero.
QString TBoletoW_Inter_API::RequisicaoAltera() const
{
    TDOZuJSONObject j;
    if (FTitulo && Pix()) {
        const TDOZuTitulo &t = *FTitulo;
        if (t.OcorrenciaOriginal().Tipo() == toRemessaAlterarVencimento && t.Vencimento() > 0)
            j.Add(QStringLiteral("dataVencimento"), Data(t.Vencimento()));
        else if (t.OcorrenciaOriginal().Tipo() == toRemessaAlteracaoValorNominal && t.ValorDocumento().Raw() > 0)
            j.Add(QStringLiteral("valorNominal"), TDOZuJSONObject::Numero(t.ValorDocumento()));
    }
    return j.ToJSON();
}

QString TBoletoW_Inter_API::MontarQueryConsulta() const
{
    const bool lPix = Pix();
    const TDOZuBoletoWSFiltroConsulta &f = FDFeSSL->Filtro();
    // The cast serves to call the period getters; this method writes nothing to the filter.
    auto &lFiltro = const_cast<TDOZuBoletoWSFiltroConsulta &>(f);
    QStringList p;
    p << (lPix ? QStringLiteral("paginacao.itensPorPagina") : QStringLiteral("itensPorPagina")) + QStringLiteral("=1000");
    // The index goes out as given, as a page number and not a record offset; 0 sends no page
    // parameter.
    if (f.indiceContinuidade() > 0)
        p << (lPix ? QStringLiteral("paginacao.paginaAtual") : QStringLiteral("paginaAtual")) + u'=' +
                 TDOZuJSONObject::Numero(f.indiceContinuidade());
    // Adds the five parameters that belong together. A status may list two words with a comma, as
    // in "EMABERTO,VENCIDO".
    const auto lBloco = [&](const QString &F, const QString &S, const TDOZuDataPeriodo &APeriodo, const QString &O) {
        p << QStringLiteral("filtrarDataPor=") + F << QStringLiteral("situacao=") + S
          << QStringLiteral("dataInicial=") + Data(APeriodo.DataInicio())
          << QStringLiteral("dataFinal=") + Data(APeriodo.DataFinal()) << QStringLiteral("ordenarPor=") + O;
    };
    const QString lOrdemSituacao = lPix ? QStringLiteral("DATA_VENCIMENTO") : QStringLiteral("DATASITUACAO");
    switch (f.indicadorSituacao()) {
    // A start date of 0 means that the period is not set. With neither period set, the query
    // carries only the paging.
    case isbAberto:
        if (lFiltro.dataVencimento().DataInicio() > 0) {
            // The overdue flag narrows the PIX search to ATRASADO or A_RECEBER. In the other API a
            // search that is not limited to overdue titles still includes them, next to the open
            // ones.
            const bool lVencido = f.boletoVencido() == ibvSim;
            lBloco(QStringLiteral("VENCIMENTO"),
                   lPix ? (lVencido ? QStringLiteral("ATRASADO") : QStringLiteral("A_RECEBER"))
                        : (lVencido ? QStringLiteral("VENCIDO") : QStringLiteral("EMABERTO,VENCIDO")),
                   lFiltro.dataVencimento(), lPix ? QStringLiteral("DATA_VENCIMENTO") : QStringLiteral("DATAVENCIMENTO"));
        }
        if (lFiltro.dataRegistro().DataInicio() > 0)
            lBloco(QStringLiteral("EMISSAO"), lPix ? QStringLiteral("A_RECEBER") : QStringLiteral("EMABERTO,VENCIDO"),
                   lFiltro.dataRegistro(), lOrdemSituacao);
        break;
    case isbBaixado:
        // The movement period is added without a test, so the caller must have filled it; the same
        // holds for cancelled titles below.
        lBloco(lPix ? QStringLiteral("PAGAMENTO") : QStringLiteral("SITUACAO"),
               lPix ? QStringLiteral("RECEBIDO") : QStringLiteral("PAGO,CANCELADO"), lFiltro.dataMovimento(), lOrdemSituacao);
        break;
    case isbCancelado:
        lBloco(QStringLiteral("EMISSAO"), QStringLiteral("CANCELADO"), lFiltro.dataMovimento(), lOrdemSituacao);
        break;
    default: break;
    }
    return p.join(u'&');
}

// Only a PIX registration with a title goes on to a second request; any other call returns what
// the base class returned.
bool TBoletoW_Inter_API::Enviar()
{
    bool lResultado = TBoletoWSREST::Enviar();
    if (FDFeSSL->Operacao() != tpInclui || !Pix() || !FTitulo)
        return lResultado;
    // The destructor puts the operation back on return and on an exception alike. Without it the
    // caller would find tpConsultaDetalhe in the settings, and the next registration would run as
    // a query.
    struct TRestaurar {
        TDOZuWebService *WS;
        ~TRestaurar() { WS->SetOperacao(tpInclui); }
    } lRestaurar{FDFeSSL};
    if (!lResultado || !PareceJSON(FRetornoWS))
        return lResultado;
    const QString lCodigo = JSONTexto(ObjetoDaResposta(FRetornoWS), QStringLiteral("codigoSolicitacao"));
    if (lCodigo.isEmpty())
        return lResultado;
    // The order matters: DefinirURL, called by GerarDados, reads both the code and the operation,
    // and it throws when a PIX detail has no code.
    FTitulo->SetNossoNumeroCorrespondente(lCodigo);
    FDFeSSL->SetOperacao(tpConsultaDetalhe);
    GerarDados();
    // The caller gets the outcome of the detail query, not that of the registration, which has
    // already succeeded at this point.
    return TBoletoWSREST::Enviar();
}
