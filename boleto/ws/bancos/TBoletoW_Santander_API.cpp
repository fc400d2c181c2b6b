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

const QString kCaminho = QStringLiteral("/collection_bill_management/v2");

QString Data(TDateTime AData)
{
    return FormatDateTime(QStringLiteral("yyyy\"-\"mm\"-\"dd"), std::trunc(AData));
}

// Reais with exactly two decimals, rounded.
QString Dinheiro(const Currency &AValor)
{
    const qint64 r = AValor.Raw();
    const qint64 lCentavos = (r >= 0 ? r + 50 : r - 50) / 100;
    const qint64 a = lCentavos < 0 ? -lCentavos : lCentavos;
    return (lCentavos < 0 ? QStringLiteral("-") : QString()) +
           QStringLiteral("%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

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
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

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

QString TipoDocumento(const QString &ADocumento)
{
    return ADocumento.size() > 11 ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
}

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

// --- writer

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

void TBoletoW_Santander_API::DefinirParametrosOAuth()
{
    const TDOZuCedenteWS &c = FBoleto->Cedente().CedenteWS();
    FParamsOAuth = QStringLiteral("grant_type=client_credentials&client_id=") + c.ClientID() +
                   QStringLiteral("&client_secret=") + c.ClientSecret();
}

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
    ClearHeaderParams();
    AddHeaderParam(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip, deflate, compress"));
    DefinirTipoConteudo();
    FPIdentificador = QStringLiteral("X-Application-Key: ") + FBoleto->Cedente().CedenteWS().ClientID();
}

QString TBoletoW_Santander_API::NossoNumero() const
{
    return FTitulo ? FTitulo->NossoNumero() : QString();
}

void TBoletoW_Santander_API::DefinirURL()
{
    using namespace EnderecosBoletoWS;
    FPURL->SetURLProducao(Endereco(kSantanderApi, tawsProducao) + kCaminho);
    FPURL->SetURLHomologacao(Endereco(kSantanderApi, tawsProducao) + kCaminho);
    FPURL->SetURLSandBox(Endereco(kSantanderApi, tawsSandBox) + kCaminho);
    const QString W = FBoleto->Cedente().CedenteWS().KeyUser();
    switch (FDFeSSL->Operacao()) {
    case tpInclui:
    case tpAltera:
    case tpBaixa: FPURL->SetPathURI(QStringLiteral("/workspaces/") + W + QStringLiteral("/bank_slips")); break;
    case tpConsulta: FPURL->SetPathURI(QStringLiteral("/workspaces/") + W + QStringLiteral("/bank_slips") + MontarParametros()); break;
    case tpConsultaDetalhe: FPURL->SetPathURI(QStringLiteral("/bills") + MontarParametros()); break;
    default: break;
    }
}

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
        if (f.indiceContinuidade() > 0)
            p << QStringLiteral("_offset=") + TDOZuJSONObject::Numero(f.indiceContinuidade() * 1000);
        if (f.indicadorSituacao() != isbBaixado)
            throw EDOZuBoletoWSException(ClassName() + QStringLiteral("Consulta e Lista apenas para situação isbBaixado(Liquidados)"));
        if (lFiltro.dataMovimento().DataInicio() == 0 || lFiltro.dataMovimento().DataFinal() == 0)
            throw EDOZuBoletoWSException(ClassName() + QStringLiteral("Informe a data inicial e final do MOVIMENTO"));
        p << QStringLiteral("paymentDateInitial=") + Data(lFiltro.dataMovimento().DataInicio())
          << QStringLiteral("paymentDateFinal=") + Data(lFiltro.dataMovimento().DataFinal()) << QStringLiteral("status=LIQUIDADO");
        return Juntar(p, u'&');
    }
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
    const bool lIsento = AAlteracao && lOcorrencia == toRemessaNaoConcederDesconto;
    const bool lCalcular = AAlteracao ? (lOcorrencia == toRemessaConcederDesconto || lOcorrencia == toRemessaAlterarDesconto)
                                      : t.DataDesconto() > 0;
    QString v1, v2, v3, lTipo;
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
        if (t.DataDesconto() > 0)
            lTipo = DefinirTipoDesconto(t.TipoDesconto());
    }
    TDOZuJSONObject d;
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
    const bool lTeste = FDFeSSL->Ambiente() == tawsHomologacao;
    const QString N = NossoNumero();
    const QString lHoje = Data(FBoleto->Agora());
    TDOZuJSONObject j;
    j.Add(QStringLiteral("nsuCode"), (lTeste ? QStringLiteral("TST") : QString()) + N);
    j.Add(QStringLiteral("environment"), lTeste ? QStringLiteral("TESTE") : QStringLiteral("PRODUCAO"));
    j.Add(QStringLiteral("nsuDate"), lHoje);
    j.Add(QStringLiteral("covenantCode"), c.Convenio());
    j.Add(QStringLiteral("bankNumber"), N);
    j.Add(QStringLiteral("clientNumber"), t.SeuNumero().isEmpty() ? t.NumeroDocumento() : t.SeuNumero());
    j.Add(QStringLiteral("dueDate"), Data(t.Vencimento()));
    j.Add(QStringLiteral("issueDate"), lHoje);
    j.Add(QStringLiteral("nominalValue"), Dinheiro(t.ValorDocumento()));
    if (t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento())
        j.Add(QStringLiteral("writeOffQuantityDays"), QString::number(qint64(std::trunc(t.DataBaixa() - t.Vencimento()))));

    const TDOZuSacado &s = t.Sacado();
    const QString lDoc = Documento(s.CNPJCPF());
    const QString lCEP = SomenteNumeros(s.CEP()).rightJustified(8, u'0', true);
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
    if (t.ValorDesconto().Raw() > 0)
        j.Add(QStringLiteral("discount"), GerarDesconto(false));
    if (t.PercentualMulta() > 0) {
        if (t.MultaValorFixo())
            throw EDOZuBoletoWSException(QStringLiteral("Permitido multa apenas como percentual!"));
        j.Add(QStringLiteral("finePercentage"), Dinheiro(t.PercentualMulta()));
        j.Add(QStringLiteral("fineQuantityDays"),
              t.DataMulta() > 0 ? QString::number(qint64(std::abs(std::trunc(t.DataMulta()) - std::trunc(t.Vencimento()))))
                                : QStringLiteral("0"));
    } else {
        j.Add(QStringLiteral("finePercentage"), QStringLiteral("0.00"));
        j.Add(QStringLiteral("fineQuantityDays"), QStringLiteral("0"));
    }
    if (t.CodigoMoraJuros() != cjTaxaMensal && t.CodigoMoraJuros() != cjIsento)
        throw EDOZuBoletoWSException(QStringLiteral("Permitido apenas taxa mensal de juros"));
    j.Add(QStringLiteral("interestPercentage"), Dinheiro(t.ValorMoraJuros()));
    if (t.ValorAbatimento().Raw() > 0)
        j.Add(QStringLiteral("deductionValue"), Dinheiro(t.ValorAbatimento()));
    if (t.DiasDeProtesto() != 0) {
        j.Add(QStringLiteral("protestType"), t.TipoDiasProtesto() == diUteis ? QStringLiteral("DIAS_UTEIS") : QStringLiteral("DIAS_CORRIDOS"));
        j.Add(QStringLiteral("protestQuantityDays"), QString::number(t.DiasDeProtesto()));
    } else {
        j.Add(QStringLiteral("protestType"), QStringLiteral("SEM_PROTESTO"));
    }
    j.Add(QStringLiteral("paymentType"), QStringLiteral("REGISTRO"));
    const TDOZuBoletoChavePIX &lPix = c.PIX();
    if (lPix.TipoChavePIX() != tchNenhuma) {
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
        j.AddBruto(QStringLiteral("messages"), m.ToJSON());
    }
    return j.ToJSON();
}

QString TBoletoW_Santander_API::RequisicaoAltera() const
{
    const TDOZuTitulo &t = *FTitulo;
    TDOZuJSONObject j;
    j.Add(QStringLiteral("covenantCode"), FBoleto->Cedente().Convenio());
    j.Add(QStringLiteral("bankNumber"), NossoNumero());
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaConcederAbatimento: j.Add(QStringLiteral("deductionValue"), Dinheiro(t.ValorAbatimento())); break;
    case toRemessaCancelarAbatimento: j.Add(QStringLiteral("deductionValue"), QStringLiteral("0.00")); break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto:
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
    const QString A = PareceJSON(FRetornoWS) ? FRetornoWS.trimmed() : QString();
    QString B, C;
    if (lWS.IndicadorPix() && o == tpConsultaDetalhe) {
        lWS.SetIndicadorPix(false);
        f.SetindicadorSituacao(isbNenhum);
        struct TReligar {
            TDOZuCedenteWS &WS;
            ~TReligar() { WS.SetIndicadorPix(true); }
        } lReligar{lWS};
        TBoletoWSREST::Enviar();
        if (PareceJSON(FRetornoWS))
            B = (A.isEmpty() ? QString() : QStringLiteral(",")) + FRetornoWS.trimmed();
    }
    if (o != tpConsulta && (A.toUpper().contains(QLatin1String("LIQUIDADO")) || A.toUpper().contains(QLatin1String("BAIXADO")))) {
        const bool lPixAntes = lWS.IndicadorPix();
        lWS.SetIndicadorPix(false);
        f.SetindicadorSituacao(isbBaixado);
        struct TRestaurar {
            TDOZuCedenteWS &WS;
            TDOZuBoletoWSFiltroConsulta &F;
            bool Pix;
            ~TRestaurar()
            {
                WS.SetIndicadorPix(Pix);
                F.SetindicadorSituacao(isbNenhum);
            }
        } lRestaurar{lWS, f, lPixAntes};
        lResultado = TBoletoWSREST::Enviar();
        if (PareceJSON(FRetornoWS))
            C = (A.isEmpty() && B.isEmpty() ? QString() : QStringLiteral(",")) + FRetornoWS.trimmed();
    }
    FRetornoWS = o == tpConsulta ? A : QStringLiteral("[ ") + A + B + C + QStringLiteral("  ]");
    return lResultado;
}

// --- reader

QString TRetornoEnvio_Santander_API::CodigoEstadoTitulo(const QString &AStatus)
{
    const QString s = AStatus.toUpper();
    if (s == QLatin1String("ATIVO")) return QStringLiteral("02");
    if (s == QLatin1String("LIQUIDADO")) return QStringLiteral("06");
    if (s == QLatin1String("BAIXADO")) return QStringLiteral("09");
    return QStringLiteral("99");
}

namespace {

TDateTime Data(const QJsonObject &j, const QString &k)
{
    const QStringList p = JSONTexto(j, k).left(10).split(u'-');
    TDateTime r = 0;
    if (p.size() != 3 || !TryEncodeDate(p[0].toInt(), p[1].toInt(), p[2].toInt(), r))
        return 0;
    return r;
}

QString Codigo(const QJsonObject &j, const char *APresente, const char *AOutro)
{
    return j.contains(QLatin1String(APresente)) ? JSONTexto(j, QLatin1String(APresente)) : JSONTexto(j, QLatin1String(AOutro));
}

}  // namespace

bool TRetornoEnvio_Santander_API::LerRetorno(TDOZuBoletoRetornoWS &R)
{
    R.JSONEnvio = FEnvWS;
    R.HTTPResultCode = FHTTPResultCode;
    R.Header.Operacao = FDOZuBoleto->Configuracoes().WebService().Operacao();
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(FRetWS.toUtf8(), &e);
    if (e.error != QJsonParseError::NoError || !d.isArray())
        throw EDOZuBoletoWSException(QStringLiteral("Resposta do Webservices não é um JSON Válido"));
    const QJsonArray a = d.array();
    R.JSON = QString::fromUtf8(d.toJson(QJsonDocument::Compact));
    try {
        const auto lElemento = [&a](qsizetype i) {
            if (i >= a.size())
                throw EDOZuBoletoWSException(QStringLiteral("List index out of bounds (%1)").arg(i));
            return a.at(i).toObject();
        };
        TDOZuBoletoTituloRet &T = R.DadosRet.TituloRet;
        TDOZuBoletoIDBoleto &id = R.DadosRet.IDBoleto;
        if (FHTTPResultCode >= 300) {
            const QJsonObject e0 = lElemento(0);
            const QJsonArray lErros = JSONLista(e0, QStringLiteral("_errors"));
            if (!lErros.isEmpty()) {
                R.CodRetorno = JSONTexto(e0, QStringLiteral("_errorCode"));
                R.MsgRetorno = JSONTexto(e0, QStringLiteral("_message"));
                for (const QJsonValue &v : lErros) {
                    TDOZuBoletoRejeicao *r = R.CriarRejeicaoLista();
                    r->Codigo = JSONTexto(v.toObject(), QStringLiteral("_code"));
                    r->Campo = JSONTexto(v.toObject(), QStringLiteral("_field"));
                    r->Mensagem = JSONTexto(v.toObject(), QStringLiteral("_message"));
                }
            }
            return true;
        }
        if (R.Header.Operacao == tpInclui && (FHTTPResultCode == 200 || FHTTPResultCode == 201)) {
            const QJsonObject e0 = lElemento(0);
            id.CodBarras = Codigo(e0, "barCode", "barcode");
            id.LinhaDig = JSONTexto(e0, QStringLiteral("digitableLine"));
            id.NossoNum = JSONTexto(e0, QStringLiteral("bankNumber"));
            T.Vencimento = Data(e0, QStringLiteral("dueDate"));
            T.NossoNumero = id.NossoNum;
            T.SeuNumero = JSONTexto(e0, QStringLiteral("clientNumber"));
            T.CodBarras = id.CodBarras;
            T.LinhaDig = id.LinhaDig;
            T.DataProcessamento = Data(e0, QStringLiteral("entryDate"));
            T.DataDocumento = Data(e0, QStringLiteral("issueDate"));
            // The same reading under any locale: "10.50" is ten and a half.
            T.ValorDocumento = JSONMoeda(e0, QStringLiteral("nominalValue"));
            T.EMV = JSONTexto(e0, QStringLiteral("qrCodePix"));
            T.UrlPix = JSONTexto(e0, QStringLiteral("qrCodeUrl"));
            T.TxId = JSONTexto(e0, QStringLiteral("txId"));
            const QJsonObject p = JSONObjeto(e0, QStringLiteral("payer"));
            T.Sacado.CNPJCPF = JSONTexto(p, QStringLiteral("documentNumber"));
            T.Sacado.NomeSacado = JSONTexto(p, QStringLiteral("name"));
            T.Sacado.Logradouro = JSONTexto(p, QStringLiteral("address"));
            T.Sacado.Bairro = JSONTexto(p, QStringLiteral("neighborhood"));
            T.Sacado.Cidade = JSONTexto(p, QStringLiteral("city"));
            T.Sacado.UF = JSONTexto(p, QStringLiteral("state"));
            T.Sacado.CEP = JSONTexto(p, QStringLiteral("zipCode"));
            const QJsonObject b = JSONObjeto(e0, QStringLiteral("beneficiary"));
            T.SacadoAvalista.CNPJCPF = JSONTexto(b, QStringLiteral("documentNumber"));
            T.SacadoAvalista.NomeAvalista = JSONTexto(b, QStringLiteral("name"));
            return true;
        }
        if (R.Header.Operacao != tpConsultaDetalhe || FHTTPResultCode != 200)
            return true;
        const qsizetype C = a.size();
        const QJsonObject e0 = lElemento(0);
        T.NossoNumero = JSONTexto(e0, QStringLiteral("bankNumber"));
        T.SeuNumero = JSONTexto(e0, QStringLiteral("clientNumber"));
        T.Vencimento = Data(e0, QStringLiteral("dueDate"));
        T.DataDocumento = Data(e0, QStringLiteral("issueDate"));
        T.ValorDocumento = JSONMoeda(e0, QStringLiteral("nominalValue"));
        T.EstadoTituloCobranca = JSONTexto(e0, QStringLiteral("status"));
        const bool lPix = e0.value(QStringLiteral("bankSlipData")).isObject();
        if (lPix) {
            const QJsonObject s = JSONObjeto(e0, QStringLiteral("bankSlipData"));
            T.DataProcessamento = Data(s, QStringLiteral("processingDate"));
            T.DataRegistro = Data(s, QStringLiteral("entryDate"));
            T.DiasDeProtesto = int(JSONInteiro(s, QStringLiteral("protestQuantityDays")));
            T.QtdeParcelas = int(JSONInteiro(s, QStringLiteral("parcelsQuantity")));
            T.QtdePagamentoParcial = int(JSONInteiro(s, QStringLiteral("paidParcelsQuantity")));
            T.ValorRecebido = JSONMoeda(s, QStringLiteral("amountReceived"));
            T.ValorMoraJuros = JSONMoeda(s, QStringLiteral("interestPercentage"));
            T.LinhaDig = JSONTexto(s, QStringLiteral("digitableLine"));
            T.CodBarras = Codigo(s, "barCode", "barcode");
            const QJsonObject p = JSONObjeto(e0, QStringLiteral("payerData"));
            T.Sacado.CNPJCPF = JSONTexto(p, QStringLiteral("payerDocumentNumber"));
            T.Sacado.NomeSacado = JSONTexto(p, QStringLiteral("payerName"));
            T.Sacado.Logradouro = JSONTexto(p, QStringLiteral("payerAddress"));
            T.Sacado.Bairro = JSONTexto(p, QStringLiteral("payerNeighborhood"));
            T.Sacado.Cidade = JSONTexto(p, QStringLiteral("payerCounty"));
            T.Sacado.UF = JSONTexto(p, QStringLiteral("payerStateAbbreviation"));
            T.Sacado.CEP = JSONTexto(p, QStringLiteral("payerZipCode"));
            if (e0.value(QStringLiteral("qrCodeData")).isObject())
                T.EMV = JSONTexto(JSONObjeto(e0, QStringLiteral("qrCodeData")), QStringLiteral("qrCode"));
        }
        const int L = lPix && C >= 2 ? 1 : 0;
        if (L == 0) {
            const QJsonArray lConteudo = JSONLista(e0, QStringLiteral("_content"));
            const QJsonObject X = lConteudo.isEmpty() ? e0 : lConteudo.at(0).toObject();
            T.NossoNumero = JSONTexto(X, QStringLiteral("bankNumber"));
            T.SeuNumero = JSONTexto(X, QStringLiteral("clientNumber"));
            if (T.Vencimento == 0) T.Vencimento = Data(X, QStringLiteral("dueDate"));
            if (T.DataDocumento == 0) T.DataDocumento = Data(X, QStringLiteral("issueDate"));
            if (T.ValorDocumento.Raw() == 0) T.ValorDocumento = JSONMoeda(X, QStringLiteral("nominalValue"));
            if (T.EstadoTituloCobranca.trimmed().isEmpty()) T.EstadoTituloCobranca = JSONTexto(X, QStringLiteral("status"));
            if (T.ValorDesconto.Raw() == 0) T.ValorDesconto = JSONMoeda(X, QStringLiteral("discountValue"));
            if (T.ValorPago.Raw() == 0) T.ValorPago = JSONMoeda(X, QStringLiteral("paidValue"));
            if (T.ValorMoraJuros.Raw() == 0) T.ValorMoraJuros = JSONMoeda(X, QStringLiteral("interestValue"));
            if (T.ValorAbatimento.Raw() == 0) T.ValorAbatimento = JSONMoeda(X, QStringLiteral("deductionValue"));
        }
        const int S = lPix ? (C >= 3 ? 2 : 1) : (C >= 2 ? 1 : 0);
        const QJsonObject eS = lElemento(S);
        const QJsonArray lLiquidacao = JSONLista(eS, QStringLiteral("settlementData"));
        if (!lLiquidacao.isEmpty()) {
            const QJsonObject l = lLiquidacao.at(0).toObject();
            if (T.DataCredito == 0) T.DataCredito = Data(l, QStringLiteral("settlementCreditDate"));
            if (T.DataMovimento == 0) T.DataMovimento = Data(l, QStringLiteral("settlementDate"));
            if (T.DataBaixa == 0) T.DataBaixa = Data(l, QStringLiteral("settlementDate"));
            T.ValorPago = JSONMoeda(l, QStringLiteral("settlementCreditedValue"));
            if (T.EstadoTituloCobranca.isEmpty()) T.EstadoTituloCobranca = JSONTexto(l, QStringLiteral("status"));
            T.ValorTarifa = JSONNumero(l, QStringLiteral("settlementDutyValue"));
            T.ValorDesconto = JSONMoeda(l, QStringLiteral("discountValue"));
            T.ValorMoraJuros = JSONMoeda(l, QStringLiteral("interestValue"));
            T.ValorAbatimento = JSONMoeda(l, QStringLiteral("deductionValue"));
        }
        const QJsonArray lBaixa = JSONLista(eS, QStringLiteral("writeOffData"));
        if (!lBaixa.isEmpty()) {
            const QJsonObject b = lBaixa.at(0).toObject();
            if (T.DataBaixa == 0) T.DataBaixa = Data(b, QStringLiteral("writeOffDate"));
            if (T.ValorPago.Raw() == 0) T.ValorPago = JSONMoeda(b, QStringLiteral("writeOffValue"));
            if (T.EstadoTituloCobranca == QLatin1String("BAIXADO") &&
                JSONTexto(b, QStringLiteral("writeOffDescription")) == QLatin1String("BAIXA DE PAGAMENTO VIA PIX"))
                T.EstadoTituloCobranca = QStringLiteral("LIQUIDADO");
        }
        T.CodigoEstadoTituloCobranca = CodigoEstadoTitulo(T.EstadoTituloCobranca);
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        return false;
    }
    return true;
}

bool TRetornoEnvio_Santander_API::LerListaRetorno()
{
    TDOZuBoletoRetornoWS *R = FDOZuBoleto->CriarRetornoWebNaLista();
    R->HTTPResultCode = FHTTPResultCode;
    R->JSONEnvio = FEnvWS;
    if (FRetWS.isEmpty()) {
        TDOZuBoletoRejeicao *r = nullptr;
        if (FHTTPResultCode == 400) {
            r = R->CriarRejeicaoLista();
            r->Codigo = QStringLiteral("400");
            r->Mensagem = FMsg;
        } else if (FHTTPResultCode == 404) {
            r = R->CriarRejeicaoLista();
            r->Codigo = QStringLiteral("404");
            r->Mensagem = QStringLiteral("NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.");
        } else if (FHTTPResultCode == 503) {
            r = R->CriarRejeicaoLista();
            r->Codigo = QStringLiteral("503");
            r->Mensagem = QStringLiteral("SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no "
                                         "momento. Tente mais tarde.");
        }
        return true;
    }
    try {
        QJsonParseError e{};
        const QJsonDocument d = QJsonDocument::fromJson(FRetWS.toUtf8(), &e);
        if (e.error != QJsonParseError::NoError || !d.isObject())
            throw EDOZuBoletoWSException(QStringLiteral("Resposta do Webservices não é um JSON Válido"));
        const QJsonObject j = d.object();
        R->JSON = QString::fromUtf8(d.toJson(QJsonDocument::Compact));
        if (FHTTPResultCode == 400 || FHTTPResultCode == 410) {
            for (const QJsonValue &v : JSONLista(j, QStringLiteral("_errors"))) {
                TDOZuBoletoRejeicao *r = R->CriarRejeicaoLista();
                r->Codigo = JSONTexto(v.toObject(), QStringLiteral("_code"));
                r->Versao = JSONTexto(v.toObject(), QStringLiteral("_field"));
                r->Mensagem = JSONTexto(v.toObject(), QStringLiteral("_message"));
                r->Ocorrencia = JSONTexto(v.toObject(), QStringLiteral("_field"));
            }
        } else {
            static const QHash<int, QString> kChaves = {{401, QStringLiteral("Unauthorized")},
                                                        {403, QStringLiteral("Forbidden")},
                                                        {406, QStringLiteral("Not Acceptable")},
                                                        {500, QStringLiteral("Internal Server Error")}};
            if (kChaves.contains(FHTTPResultCode)) {
                TDOZuBoletoRejeicao *r = R->CriarRejeicaoLista();
                r->Codigo = QString::number(FHTTPResultCode);
                r->Mensagem = JSONTexto(j, kChaves.value(FHTTPResultCode));
            }
        }
        if (!R->ListaRejeicao().IsEmpty())
            return true;
        const QJsonObject pg = JSONObjeto(j, QStringLiteral("_pageable"));
        const bool lMais = JSONInteiro(pg, QStringLiteral("_offset"), 0) + JSONInteiro(pg, QStringLiteral("_pageElements"), 0) <
                           JSONInteiro(pg, QStringLiteral("_totalElements"), 0);
        R->indicadorContinuidade = lMais;
        R->proximoIndice =
            lMais ? int(std::trunc(FDOZuBoleto->Configuracoes().WebService().Filtro().indiceContinuidade())) + 1 : 0;
        const QJsonArray lConteudo = JSONLista(j, QStringLiteral("_content"));
        for (qsizetype i = 0; i < lConteudo.size(); ++i) {
            TDOZuBoletoRetornoWS &E = i == 0 ? *R : *FDOZuBoleto->CriarRetornoWebNaLista();
            const QJsonObject x = lConteudo.at(i).toObject();
            TDOZuBoletoTituloRet &T = E.DadosRet.TituloRet;
            TDOZuBoletoIDBoleto &id = E.DadosRet.IDBoleto;
            id.NossoNum = JSONTexto(x, QStringLiteral("bankNumber"));
            T.Contrato = JSONTexto(x, QStringLiteral("covenantCode"));
            T.CodigoEstadoTituloCobranca = CodigoEstadoTitulo(JSONTexto(x, QStringLiteral("status")));
            T.EstadoTituloCobranca = JSONTexto(x, QStringLiteral("status")) + QStringLiteral(" - ") +
                                     JSONTexto(x, QStringLiteral("statusComplement"));
            id.CodBarras = JSONTexto(x, QStringLiteral("barcode"));
            id.LinhaDig = JSONTexto(x, QStringLiteral("digitableLine"));
            T.CodBarras = id.CodBarras;
            T.LinhaDig = id.LinhaDig;
            T.SeuNumero = JSONTexto(x, QStringLiteral("clientNumber"));
            T.NossoNumero = id.NossoNum;
            T.Vencimento = Data(x, QStringLiteral("dueDate"));
            T.DataDocumento = Data(x, QStringLiteral("issueDate"));
            T.DataRegistro = T.DataDocumento;
            T.ValorAtual = JSONNumero(x, QStringLiteral("nominalValue"));
            T.ValorDocumento = JSONMoeda(x, QStringLiteral("nominalValue"));
            const QJsonObject p = JSONObjeto(x, QStringLiteral("payment"));
            const TDateTime lData = Data(p, QStringLiteral("date"));
            T.DataBaixa = T.DataMovimento = T.DataProcessamento = T.DataCredito = lData;
            T.ValorRecebido = T.ValorPago = JSONMoeda(p, QStringLiteral("paidValue"));
            T.ValorMulta = JSONMoeda(p, QStringLiteral("fineValue"));
            T.ValorMoraJuros = JSONMoeda(p, QStringLiteral("interestValue"));
            T.ValorAbatimento = JSONMoeda(p, QStringLiteral("deductionValue"));
            T.ValorDesconto = JSONMoeda(p, QStringLiteral("rebateValue"));
            T.ValorIOF = JSONMoeda(p, QStringLiteral("iofValue"));
            bool lOk = false;
            T.LiquidadoBanco = JSONTexto(p, QStringLiteral("bankCode")).toInt(&lOk);
            if (!lOk)
                throw EDOZuBoletoWSException(QStringLiteral("bankCode inválido"));
            const QJsonObject s = JSONObjeto(x, QStringLiteral("payer"));
            T.Sacado.NomeSacado = JSONTexto(s, QStringLiteral("name"));
            T.Sacado.CNPJCPF = JSONTexto(s, QStringLiteral("documentNumber"));
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        return false;
    }
    return true;
}
