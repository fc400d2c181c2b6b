/*
 * Registers, changes, writes off and queries titles through a JSON service addressed by workspace
 * and covenant. DefinirURL picks the path and GerarDados the verb and body; both switch on the
 * same operation and must stay in step. Amounts, rates and day counts are written as text, not as
 * JSON numbers. One call to Enviar can make up to three requests: it changes the PIX flag and the
 * filter's situation, which MontarParametros reads to shape the query, and joins the answers into
 * one array.
 */
#include "boleto/ws/bancos/TBoletoW_Santander_API.h"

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

// Belongs to the service addresses only; the token address is built on the bare host.
const QString kCaminho = QStringLiteral("/collection_bill_management/v2");

// Drops the time of day before formatting; the quoted hyphens are literal text in the mask.
QString Data(TDateTime AData)
{
    return FormatDateTime(QStringLiteral("yyyy\"-\"mm\"-\"dd"), std::trunc(AData));
}

// Reais with exactly two decimals, rounded.
QString Dinheiro(const Currency &AValor)
{
    // Raw counts ten-thousandths, so dividing by 100 gives cents, and the 50 added away from zero
    // rounds the half up in size: 12.3456 is 123456, plus 50 and divided by 100 is 1235, hence
    // "12.35".
    const qint64 r = AValor.Raw();
    const qint64 lCentavos = (r >= 0 ? r + 50 : r - 50) / 100;
    // The sign is written separately because the whole part loses it for small amounts: -5 cents
    // divided by 100 is 0, and the result must still read "-0.05".
    const qint64 a = lCentavos < 0 ? -lCentavos : lCentavos;
    return (lCentavos < 0 ? QStringLiteral("-") : QString()) +
           QStringLiteral("%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

// The overload for rates held as double: 2.5 becomes "2.50", with a point whatever the locale.
QString Dinheiro(double AValor)
{
    return QString::number(AValor, 'f', 2);
}

// A part of a query: quoted when it holds a blank, a control character, a quote or the separator.
QString Parte(const QString &ATexto, QChar ASeparador)
{
    const bool lAspas = std::any_of(ATexto.cbegin(), ATexto.cend(),
                                    [&](QChar c) { return c.unicode() <= 0x20 || c == u'"' || c == ASeparador; });
    if (!lAspas)
        return ATexto;
    QString t = ATexto;
    // A quote inside the text is doubled, so that it is not taken for the closing one.
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

// Each part is checked against the separator before joining, so a value that contains it is quoted
// and does not split in two. Parts "/123.45" and "tipoConsulta=bankslip" with "?" give
// "/123.45?tipoConsulta=bankslip".
QString Juntar(const QStringList &APartes, QChar ASeparador)
{
    QStringList r;
    for (const QString &p : APartes)
        r << Parte(p, ASeparador);
    return r.join(ASeparador);
}

QString Documento(const QString &ATexto)
{
    return LetrasENumeros(ATexto);
}

// Expects the document already stripped of punctuation. Up to 11 characters, an empty text
// included, count as CPF; longer ones as CNPJ.
QString TipoDocumento(const QString &ADocumento)
{
    return ADocumento.size() > 11 ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
}

// Case does not matter, and some kinds have two accepted abbreviations. An unknown or empty one
// becomes OUTROS and does not stop the registration.
QString TipoEspecie(const QString &AEspecie)
{
    const QString e = AEspecie.toUpper();
    if (e == QLatin1String("DM")) return QStringLiteral("DUPLICATA_MERCANTIL");
    if (e == QLatin1String("NP")) return QStringLiteral("NOTA_PROMISSORIA");
    if (e == QLatin1String("NS") || e == QLatin1String("DS")) return QStringLiteral("DUPLICATA_SERVICO");
    if (e == QLatin1String("REC") || e == QLatin1String("RC")) return QStringLiteral("RECIBO");
    if (e == QLatin1String("NR")) return QStringLiteral("NOTA_PROMISSORIA_RURAL");
    if (e == QLatin1String("AP")) return QStringLiteral("APOLICE_SEGURO");
    if (e == QLatin1String("BCC")) return QStringLiteral("BOLETO_CARTAO_CREDITO");
    if (e == QLatin1String("BDA")) return QStringLiteral("BOLETO_DEPOSITO_APORTE");
    if (e == QLatin1String("CH")) return QStringLiteral("CHEQUE");
    if (e == QLatin1String("ND")) return QStringLiteral("NOTA_PROMISSORIA_DIRETA");
    return QStringLiteral("OUTROS");
}

}  // namespace

// Only the slot of the environment in use receives a token address. Without an FOAuth object that
// part is skipped.
TBoletoW_Santander_API::TBoletoW_Santander_API(TBoletoWS *ABoletoWS) : TBoletoWSREST(ABoletoWS)
{
    FPAccept.clear();
    if (FOAuth) {
        using namespace EnderecosBoletoWS;
        const QString lToken = QStringLiteral("/auth/oauth/v2/token");
        switch (FOAuth->Ambiente()) {
        case tawsProducao: FOAuth->URL().SetURLProducao(Endereco(kSantanderApi, tawsProducao) + lToken); break;
        // Test registrations go to production, told apart in the body.
        case tawsHomologacao: FOAuth->URL().SetURLHomologacao(Endereco(kSantanderApi, tawsProducao) + lToken); break;
        case tawsSandBox: FOAuth->URL().SetURLSandBox(Endereco(kSantanderApi, tawsSandBox) + lToken); break;
        }
        FOAuth->SetPayload(true);
    }
}

// The client credentials grant of OAuth 2.0, here without a scope.
void TBoletoW_Santander_API::DefinirParametrosOAuth()
{
    const TDOZuCedenteWS &c = FBoleto->Cedente().CedenteWS();
    FParamsOAuth = QStringLiteral("grant_type=client_credentials&client_id=") + c.ClientID() +
                   QStringLiteral("&client_secret=") + c.ClientSecret();
}

// Repeats the constructor's setting before each token request, so a change made in between has no
// effect.
QString TBoletoW_Santander_API::ObterTokenOAuth()
{
    FOAuth->SetPayload(true);
    return TBoletoWSREST::ObterTokenOAuth();
}

void TBoletoW_Santander_API::Authorization()
{
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + ObterTokenOAuth();
}

void TBoletoW_Santander_API::DefinirTipoConteudo()
{
    FPContentType = QStringLiteral("application/json");
}

void TBoletoW_Santander_API::GerarHeader()
{
    // The list is emptied first; otherwise Accept-Encoding would be added again each time the
    // header is built on the same object.
    ClearHeaderParams();
    AddHeaderParam(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip, deflate, compress"));
    DefinirTipoConteudo();
    // The client id that obtains the token also serves as the application key, so the two cannot
    // be set apart.
    FPIdentificador = QStringLiteral("X-Application-Key: ") + FBoleto->Cedente().CedenteWS().ClientID();
}

// MontarParametros asks for the number before it looks at the operation, so a listing without a
// title needs an empty text here and not a failure.
QString TBoletoW_Santander_API::NossoNumero() const
{
    return FTitulo ? FTitulo->NossoNumero() : QString();
}

void TBoletoW_Santander_API::DefinirURL()
{
    using namespace EnderecosBoletoWS;
    FPURL->SetURLProducao(Endereco(kSantanderApi, tawsProducao) + kCaminho);
    // The homologation slot points at the production host too; a test registration is marked in
    // its body by RequisicaoInclui.
    FPURL->SetURLHomologacao(Endereco(kSantanderApi, tawsProducao) + kCaminho);
    FPURL->SetURLSandBox(Endereco(kSantanderApi, tawsSandBox) + kCaminho);
    // The workspace comes from the KeyUser setting and is part of the registration, change,
    // write-off and listing paths, but not of the detail path.
    const QString W = FBoleto->Cedente().CedenteWS().KeyUser();
    switch (FDFeSSL->Operacao()) {
    case tpInclui:
    case tpAltera:
    // All three address the collection and not one title. For a change or a write-off, the body's
    // covenantCode and bankNumber say which title is meant.
    case tpBaixa: FPURL->SetPathURI(QStringLiteral("/workspaces/") + W + QStringLiteral("/bank_slips")); break;
    case tpConsulta: FPURL->SetPathURI(QStringLiteral("/workspaces/") + W + QStringLiteral("/bank_slips") + MontarParametros()); break;
    case tpConsultaDetalhe: FPURL->SetPathURI(QStringLiteral("/bills") + MontarParametros()); break;
    default: break;
    }
}

// The returned piece brings its own leading "?" or "/", so DefinirURL can append it directly.
QString TBoletoW_Santander_API::MontarParametros() const
{
    const TDOZuBoletoWSFiltroConsulta &f = FDFeSSL->Filtro();
    auto &lFiltro = const_cast<TDOZuBoletoWSFiltroConsulta &>(f);
    const bool lSandBox = FDFeSSL->Ambiente() == tawsSandBox;
    QString N = NossoNumero();
    if (lSandBox)
        N = RemoverZerosEsquerda(N).rightJustified(8, u'0', true);
    const QString lConvenio = FBoleto->Cedente().Convenio();
    switch (FDFeSSL->Operacao()) {
    case tpConsulta: {
        QStringList p{QStringLiteral("?_limit=1000")};
        // The service counts records and the filter counts pages, so index 2 becomes offset 2000.
        // The factor must equal the _limit above, or pages would overlap or leave gaps.
        if (f.indiceContinuidade() > 0)
            p << QStringLiteral("_offset=") + TDOZuJSONObject::Numero(f.indiceContinuidade() * 1000);
        // The listing is offered for settled titles only and needs both ends of the movement
        // period; anything else is refused with a message that says what to set.
        if (f.indicadorSituacao() != isbBaixado)
            throw EDOZuBoletoWSException(ClassName() + QStringLiteral("Consulta e Lista apenas para situação isbBaixado(Liquidados)"));
        if (lFiltro.dataMovimento().DataInicio() == 0 || lFiltro.dataMovimento().DataFinal() == 0)
            throw EDOZuBoletoWSException(ClassName() + QStringLiteral("Informe a data inicial e final do MOVIMENTO"));
        p << QStringLiteral("paymentDateInitial=") + Data(lFiltro.dataMovimento().DataInicio())
          << QStringLiteral("paymentDateFinal=") + Data(lFiltro.dataMovimento().DataFinal()) << QStringLiteral("status=LIQUIDADO");
        return Juntar(p, u'&');
    }
    // Three forms of the same query, tested in this order. With covenant 123456 and number 000789
    // outside the sandbox they are "/123456.789?tipoConsulta=bankslip",
    // "/123456.000789?tipoConsulta=settlement" and "?beneficiaryCode=123456&bankNumber=000789".
    // The PIX flag hides the other two, which is why Enviar switches it off to reach them.
    case tpConsultaDetalhe:
        if (FBoleto->Cedente().CedenteWS().IndicadorPix())
            return Juntar({u'/' + lConvenio + u'.' + RemoverZerosEsquerda(N),
                           lSandBox ? QStringLiteral("tipoConsulta=bankslips") : QStringLiteral("tipoConsulta=bankslip")},
                          u'?');
        if (f.indicadorSituacao() == isbBaixado)
            return Juntar({u'/' + lConvenio + u'.' + N, QStringLiteral("tipoConsulta=settlement")}, u'?');
        return Juntar({QStringLiteral("?beneficiaryCode=") + lConvenio, QStringLiteral("bankNumber=") + N}, u'&');
    default: return {};
    }
}

// Without a title only the listing is prepared, and other operations leave the verb and body
// untouched. With a title the listing falls to the default branch and is refused, so the caller
// must run it without one.
void TBoletoW_Santander_API::GerarDados()
{
    const TOperacao o = FDFeSSL->Operacao();
    if (!FTitulo) {
        if (o == tpConsulta) {
            FMetodoHTTP = htGET;
            FPDadosMsg.clear();
        }
        return;
    }
    switch (o) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        FPDadosMsg = RequisicaoInclui();
        break;
    case tpAltera:
        FMetodoHTTP = htPATCH;
        FPDadosMsg = RequisicaoAltera();
        break;
    case tpBaixa:
        // A write-off is a change to an existing slip, sent with PATCH like the other changes and
        // told apart by the "operation" field.
        FMetodoHTTP = htPATCH;
        FPDadosMsg = TDOZuJSONObject()
                         .Add(QStringLiteral("covenantCode"), FBoleto->Cedente().Convenio())
                         .Add(QStringLiteral("bankNumber"), NossoNumero())
                         .Add(QStringLiteral("operation"), QStringLiteral("BAIXAR"))
                         .ToJSON();
        break;
    case tpConsultaDetalhe:
        FMetodoHTTP = htGET;
        FPDadosMsg.clear();
        break;
    default: throw EDOZuBoletoWSException(OperacaoNaoImplementada(ClassName(), OperacaoToStr(o)));
    }
}

// Only fixed amounts and amounts per day of anticipation have a word here. Other kinds,
// percentages among them, throw and so stop the whole request.
QString TBoletoW_Santander_API::DefinirTipoDesconto(TDOZuTipoDesconto ATipo)
{
    switch (ATipo) {
    case tdNaoConcederDesconto: return QStringLiteral("ISENTO");
    case tdValorFixoAteDataInformada: return QStringLiteral("VALOR_DATA_FIXA");
    case tdValorAntecipacaoDiaCorrido: return QStringLiteral("VALOR_DIA_CORRIDO");
    case tdValorAntecipacaoDiaUtil: return QStringLiteral("VALOR_DIA_UTIL");
    default: throw EDOZuBoletoWSException(QStringLiteral("Modalidade de desconto não permitida"));
    }
}

TDOZuJSONObject TBoletoW_Santander_API::GerarDesconto(bool AAlteracao) const
{
    const TDOZuTitulo &t = *FTitulo;
    const TDOZuTipoOcorrencia lOcorrencia = t.OcorrenciaOriginal().Tipo();
    // In a change the occurrence type decides: refusing the discount sends zeros with ISENTO,
    // granting or altering it sends the title's values. In a registration the first discount date
    // decides.
    const bool lIsento = AAlteracao && lOcorrencia == toRemessaNaoConcederDesconto;
    const bool lCalcular = AAlteracao ? (lOcorrencia == toRemessaConcederDesconto || lOcorrencia == toRemessaAlterarDesconto)
                                      : t.DataDesconto() > 0;
    QString v1, v2, v3, lTipo;
    // A discount of the "none" type is sent as zero even if the title still holds an amount for
    // it.
    const auto lValor = [](TDOZuTipoDesconto ATipo, const Currency &AValor) {
        return ATipo != tdNaoConcederDesconto ? Dinheiro(AValor) : QStringLiteral("0.00");
    };
    if (lIsento) {
        v1 = v2 = v3 = QStringLiteral("0.00");
        lTipo = QStringLiteral("ISENTO");
    } else if (lCalcular) {
        v1 = lValor(t.TipoDesconto(), t.ValorDesconto());
        v2 = lValor(t.TipoDesconto2(), t.ValorDesconto2());
        v3 = lValor(t.TipoDesconto3(), t.ValorDesconto3());
        // The request has one type for all three discounts, taken from the first, so it is worked
        // out only when that one has a date.
        if (t.DataDesconto() > 0)
            lTipo = DefinirTipoDesconto(t.TipoDesconto());
    }
    TDOZuJSONObject d;
    // Each block depends on its own date, also in an exemption: a title without discount dates
    // yields an object without fields.
    if (t.DataDesconto() > 0) {
        d.Add(QStringLiteral("type"), lTipo);
        d.Add(QStringLiteral("discountOne"),
              TDOZuJSONObject().Add(QStringLiteral("value"), v1).Add(QStringLiteral("limitDate"), Data(t.DataDesconto())));
    }
    if (t.DataDesconto2() > 0)
        d.Add(QStringLiteral("discountTwo"),
              TDOZuJSONObject().Add(QStringLiteral("value"), v2).Add(QStringLiteral("limitDate"), Data(t.DataDesconto2())));
    if (t.DataDesconto3() > 0)
        d.Add(QStringLiteral("discountThree"),
              TDOZuJSONObject().Add(QStringLiteral("value"), v3).Add(QStringLiteral("limitDate"), Data(t.DataDesconto3())));
    return d;
}

QString TBoletoW_Santander_API::RequisicaoInclui() const
{
    const TDOZuTitulo &t = *FTitulo;
    const TDOZuCedente &c = FBoleto->Cedente();
    // The homologation environment shares the production host, so a test is marked twice in the
    // body: nsuCode gets the prefix "TST" and environment says TESTE. The bankNumber stays without
    // the prefix.
    const bool lTeste = FDFeSSL->Ambiente() == tawsHomologacao;
    const QString N = NossoNumero();
    // One reading of the clock serves both nsuDate and issueDate, so the two agree even around
    // midnight. The title's own document date is not used.
    const QString lHoje = Data(FBoleto->Agora());
    TDOZuJSONObject j;
    j.Add(QStringLiteral("nsuCode"), (lTeste ? QStringLiteral("TST") : QString()) + N);
    j.Add(QStringLiteral("environment"), lTeste ? QStringLiteral("TESTE") : QStringLiteral("PRODUCAO"));
    j.Add(QStringLiteral("nsuDate"), lHoje);
    j.Add(QStringLiteral("covenantCode"), c.Convenio());
    j.Add(QStringLiteral("bankNumber"), N);
    // The document number stands in when the title has no number of its own from the client.
    j.Add(QStringLiteral("clientNumber"), t.SeuNumero().isEmpty() ? t.NumeroDocumento() : t.SeuNumero());
    j.Add(QStringLiteral("dueDate"), Data(t.Vencimento()));
    j.Add(QStringLiteral("issueDate"), lHoje);
    j.Add(QStringLiteral("nominalValue"), Dinheiro(t.ValorDocumento()));
    // Sent only when the write-off date lies after the due date. The difference is truncated as a
    // whole: 30.5 days give "30", and less than a full day gives "0".
    if (t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento())
        j.Add(QStringLiteral("writeOffQuantityDays"), QString::number(qint64(std::trunc(t.DataBaixa() - t.Vencimento()))));

    const TDOZuSacado &s = t.Sacado();
    const QString lDoc = Documento(s.CNPJCPF());
    // Leading zeros lost in storage are restored before the hyphen goes in: "1310100" becomes
    // "01310100" and is sent as "01310-100". An empty code ends up as "00000-000".
    const QString lCEP = SomenteNumeros(s.CEP()).rightJustified(8, u'0', true);
    // The street is cut to 40 characters before the house number is added, so a long street never
    // pushes the number out. The trim removes the blank left when one of the two is missing.
    j.Add(QStringLiteral("payer"), TDOZuJSONObject()
                                       .Add(QStringLiteral("name"), s.NomeSacado().left(40))
                                       .Add(QStringLiteral("documentType"), TipoDocumento(lDoc))
                                       .Add(QStringLiteral("documentNumber"), lDoc)
                                       .Add(QStringLiteral("address"), (s.Logradouro().left(40) + u' ' + s.Numero()).trimmed())
                                       .Add(QStringLiteral("neighborhood"), s.Bairro().left(30))
                                       .Add(QStringLiteral("city"), s.Cidade().left(20))
                                       .Add(QStringLiteral("state"), s.UF())
                                       .Add(QStringLiteral("zipCode"), lCEP.left(5) + u'-' + lCEP.right(3)));
    const QString lDocAvalista = Documento(s.SacadoAvalista().CNPJCPF());
    if (!lDocAvalista.isEmpty())
        j.Add(QStringLiteral("beneficiary"), TDOZuJSONObject()
                                                 .Add(QStringLiteral("name"), s.SacadoAvalista().NomeAvalista())
                                                 .Add(QStringLiteral("documentType"), TipoDocumento(lDocAvalista))
                                                 .Add(QStringLiteral("documentNumber"), lDocAvalista));
    j.Add(QStringLiteral("documentKind"), TipoEspecie(t.EspecieDoc()));
    // The amount of the first discount opens the block; inside it GerarDesconto goes by the dates.
    if (t.ValorDesconto().Raw() > 0)
        j.Add(QStringLiteral("discount"), GerarDesconto(false));
    if (t.PercentualMulta() > 0) {
        // The service field is a percentage, so a fixed amount is refused; sent as it stands, it
        // would be read as a rate.
        if (t.MultaValorFixo())
            throw EDOZuBoletoWSException(QStringLiteral("Permitido multa apenas como percentual!"));
        j.Add(QStringLiteral("finePercentage"), Dinheiro(t.PercentualMulta()));
        // Calendar days between the due date and the fine date, without sign: due on the 10th and
        // fined from the 12th gives "2". Without a fine date the count is "0".
        j.Add(QStringLiteral("fineQuantityDays"),
              t.DataMulta() > 0 ? QString::number(qint64(std::abs(std::trunc(t.DataMulta()) - std::trunc(t.Vencimento()))))
                                : QStringLiteral("0"));
    } else {
        // No fine is stated with explicit zeros; both fields are present in each registration.
        j.Add(QStringLiteral("finePercentage"), QStringLiteral("0.00"));
        j.Add(QStringLiteral("fineQuantityDays"), QStringLiteral("0"));
    }
    // interestPercentage carries a monthly rate, so an amount per day is refused and not
    // converted.
    if (t.CodigoMoraJuros() != cjTaxaMensal && t.CodigoMoraJuros() != cjIsento)
        throw EDOZuBoletoWSException(QStringLiteral("Permitido apenas taxa mensal de juros"));
    j.Add(QStringLiteral("interestPercentage"), Dinheiro(t.ValorMoraJuros()));
    if (t.ValorAbatimento().Raw() > 0)
        j.Add(QStringLiteral("deductionValue"), Dinheiro(t.ValorAbatimento()));
    // Zero days means no protest, and then the day count is left out altogether.
    if (t.DiasDeProtesto() != 0) {
        j.Add(QStringLiteral("protestType"), t.TipoDiasProtesto() == diUteis ? QStringLiteral("DIAS_UTEIS") : QStringLiteral("DIAS_CORRIDOS"));
        j.Add(QStringLiteral("protestQuantityDays"), QString::number(t.DiasDeProtesto()));
    } else {
        j.Add(QStringLiteral("protestType"), QStringLiteral("SEM_PROTESTO"));
    }
    j.Add(QStringLiteral("paymentType"), QStringLiteral("REGISTRO"));
    const TDOZuBoletoChavePIX &lPix = c.PIX();
    if (lPix.TipoChavePIX() != tchNenhuma) {
        // Indexed by the enum's ordinal, so the order must follow the enum and a new key type
        // needs its entry here. The empty first entry only holds the place of tchNenhuma, which
        // the test above excludes.
        static const char *const kTipos[] = {"", "EMAIL", "CPF", "CNPJ", "CELULAR", "EVP"};
        j.Add(QStringLiteral("key"), TDOZuJSONObject()
                                         .Add(QStringLiteral("type"), QString::fromLatin1(kTipos[int(lPix.TipoChavePIX())]))
                                         .Add(QStringLiteral("dictKey"), lPix.Chave()));
    }
    const QString lTxId = const_cast<TDOZuTitulo &>(t).QrCode().txId();
    if (!lTxId.isEmpty())
        j.Add(QStringLiteral("txId"), lTxId);
    if (t.Mensagem().Count() > 0) {
        TDOZuJSONArray m;
        for (int i = 0; i < t.Mensagem().Count(); ++i)
            m.Add(t.Mensagem().Strings(i));
        // The array is already finished JSON text, so it is inserted as it is, one element per
        // message line.
        j.AddBruto(QStringLiteral("messages"), m.ToJSON());
    }
    return j.ToJSON();
}

// The covenant and bank number name the title, and the occurrence type adds the change. An
// occurrence not listed sends those two fields alone.
QString TBoletoW_Santander_API::RequisicaoAltera() const
{
    const TDOZuTitulo &t = *FTitulo;
    TDOZuJSONObject j;
    j.Add(QStringLiteral("covenantCode"), FBoleto->Cedente().Convenio());
    j.Add(QStringLiteral("bankNumber"), NossoNumero());
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaConcederAbatimento: j.Add(QStringLiteral("deductionValue"), Dinheiro(t.ValorAbatimento())); break;
    // Cancelling is expressed as a deduction of zero; waived interest and fines below work the
    // same way.
    case toRemessaCancelarAbatimento: j.Add(QStringLiteral("deductionValue"), QStringLiteral("0.00")); break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto:
    // GerarDesconto reads the occurrence again to tell the exemption from the other two.
    case toRemessaNaoConcederDesconto: j.Add(QStringLiteral("discount"), GerarDesconto(true)); break;
    case toRemessaAlterarVencimento: j.Add(QStringLiteral("dueDate"), Data(t.Vencimento())); break;
    case toRemessaProtestar: j.Add(QStringLiteral("operation"), QStringLiteral("PROTESTAR")); break;
    case toRemessaSustarProtesto: j.Add(QStringLiteral("operation"), QStringLiteral("BAIXAR")); break;
    case toRemessaCancelarInstrucaoProtesto: j.Add(QStringLiteral("operation"), QStringLiteral("CANCELAR_PROTESTO")); break;
    case toRemessaDispensarJuros: j.Add(QStringLiteral("interestPercentage"), QStringLiteral("0.00")); break;
    case toRemessaAlterarSeuNumero:
        j.Add(QStringLiteral("clientNumber"), t.SeuNumero().isEmpty() ? t.NumeroDocumento() : t.SeuNumero());
        break;
    case toRemessaAlterarNumeroDiasProtesto:
        j.Add(QStringLiteral("protestQuatilyDays"), QString::number(t.DiasDeProtesto()));
        break;
    case toRemessaAlterarMulta:
        // Without a rate nothing is added, neither the percentage nor its date.
        if (t.PercentualMulta() > 0) {
            if (t.MultaValorFixo())
                throw EDOZuBoletoWSException(QStringLiteral("Permitido multa apenas como percentual!"));
            j.Add(QStringLiteral("finePercentage"), Dinheiro(t.PercentualMulta()));
            j.Add(QStringLiteral("FineDate"), Data(t.DataMulta()));
        }
        break;
    case toRemessaDispensarMulta: j.Add(QStringLiteral("finePercentage"), QStringLiteral("0.00")); break;
    default: break;
    }
    return j.ToJSON();
}

bool TBoletoW_Santander_API::Enviar()
{
    TDOZuCedenteWS &lWS = FBoleto->Cedente().CedenteWS();
    TDOZuBoletoWSFiltroConsulta &f = FDFeSSL->Filtro();
    const TOperacao o = FDFeSSL->Operacao();
    bool lResultado = TBoletoWSREST::Enviar();
    // A stays empty when the first answer is not JSON, so an error page or plain text never ends
    // up inside the array built at the end.
    const QString A = PareceJSON(FRetornoWS) ? FRetornoWS.trimmed() : QString();
    QString B, C;
    if (lWS.IndicadorPix() && o == tpConsultaDetalhe) {
        // With the flag off and no situation set, MontarParametros chooses the query by
        // beneficiaryCode, which adds what the first, PIX, query did not ask for.
        lWS.SetIndicadorPix(false);
        f.SetindicadorSituacao(isbNenhum);
        // The condition above proves that the flag was on, so it is simply switched on again, also
        // after an exception. This happens at the end of the block, before the flag is read again
        // below.
        struct TReligar {
            TDOZuCedenteWS &WS;
            ~TReligar() { WS.SetIndicadorPix(true); }
        } lReligar{lWS};
        // The outcome of this extra query does not alter the result; it only adds its text when
        // that is JSON.
        TBoletoWSREST::Enviar();
        if (PareceJSON(FRetornoWS))
            B = (A.isEmpty() ? QString() : QStringLiteral(",")) + FRetornoWS.trimmed();
    }
    // Looks for the words anywhere in the first answer, in either case. A listing is left out
    // because it asks for settled titles in the first place and would nearly always match.
    if (o != tpConsulta && (A.toUpper().contains(QLatin1String("LIQUIDADO")) || A.toUpper().contains(QLatin1String("BAIXADO")))) {
        const bool lPixAntes = lWS.IndicadorPix();
        // The flag must be off and the situation settled for MontarParametros to reach the
        // settlement form; with PIX on, the first query would just be repeated.
        lWS.SetIndicadorPix(false);
        f.SetindicadorSituacao(isbBaixado);
        struct TRestaurar {
            TDOZuCedenteWS &WS;
            TDOZuBoletoWSFiltroConsulta &F;
            bool Pix;
            ~TRestaurar()
            {
                WS.SetIndicadorPix(Pix);
                // The flag returns to its earlier value, but the situation is cleared and not
                // restored, so a caller that wants a settled listing next must set it again.
                F.SetindicadorSituacao(isbNenhum);
            }
        } lRestaurar{lWS, f, lPixAntes};
        // Unlike the second query, this one replaces the result returned to the caller.
        lResultado = TBoletoWSREST::Enviar();
        if (PareceJSON(FRetornoWS))
            C = (A.isEmpty() && B.isEmpty() ? QString() : QStringLiteral(",")) + FRetornoWS.trimmed();
    }
    // Any operation but the listing returns an array, even for a single answer: {"a":1} becomes [
    // {"a":1}  ], and no JSON at all becomes an empty array. Whoever reads the answer must unwrap
    // it, while a listing comes bare, or empty if it was not JSON.
    FRetornoWS = o == tpConsulta ? A : QStringLiteral("[ ") + A + B + C + QStringLiteral("  ]");
    return lResultado;
}
