#include "boleto/ws/bancos/TBoletoW_Caixa.h"

#include <QRegularExpression>

#include <cmath>

#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/UtilBoletoWS.h"
#include "dznGerador.h"
#include "dznLeitor.h"

using namespace UtilBoletoWS;

namespace {

// A number zero-filled to a width, as "%1" with a '0' fill would write it.
void AcrescentarZeros(QString &ATexto, qint64 AValor, int ALargura)
{
    if (AValor < 0 || ALargura > 20) {
        ATexto += QStringLiteral("%1").arg(AValor, ALargura, 10, QLatin1Char('0'));
        return;
    }
    char lDigitos[24];
    int i = 24;
    do {
        lDigitos[--i] = char('0' + AValor % 10);
        AValor /= 10;
    } while (AValor > 0);
    while (24 - i < ALargura)
        lDigitos[--i] = '0';
    ATexto += QLatin1StringView(lDigitos + i, 24 - i);
}

// "yyyymmddhhnnss".
QString DataHora(TDateTime AMomento)
{
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDateTime(AMomento, a, m, d, h, n, s, ms);
    QString r;
    r.reserve(14);
    for (const auto &[lValor, lLargura] : {std::pair{a, 4}, {m, 2}, {d, 2}, {h, 2}, {n, 2}, {s, 2}})
        AcrescentarZeros(r, lValor, lLargura);
    return r;
}

}  // namespace

TBoletoW_Caixa::TBoletoW_Caixa(TBoletoWS *ABoletoWS) : TBoletoWSSOAP(ABoletoWS)
{
    Iniciar();
}

QString TBoletoW_Caixa::DefinirAtributosEnvelope()
{
    return QStringLiteral("xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"");
}

void TBoletoW_Caixa::DefinirURL()
{
    DefinirServicoEAction();
}

void TBoletoW_Caixa::DefinirServicoEAction()
{
    QString lCaminho = QStringLiteral("ManutencaoCobrancaBancaria/Boleto/Externo");
    QString lAcao;
    switch (FDFeSSL->Operacao()) {
    case tpInclui:
    case tpAltera:
    case tpBaixa: lAcao = OperacaoToStr(FDFeSSL->Operacao()); break;
    case tpConsultaDetalhe:
        lAcao = QStringLiteral("CONSULTA_BOLETO");
        lCaminho = QStringLiteral("ConsultaCobrancaBancaria/Boleto");
        break;
    case tpConsulta:
        throw EDOZuBoletoWSException(QStringLiteral("Metodo %1 nao Implementado utilizar tpConsultaDetalhe.")
                                         .arg(QStringLiteral("tpConsulta")));
    default: break;
    }
    // The service bus has a production address only.
    FPServico = EnderecosBoletoWS::Endereco(EnderecosBoletoWS::kCaixaSoap, tawsProducao) + QStringLiteral("/sibar/") + lCaminho;
    FPURL->SetURLProducao(FPServico);
    FPSoapAction = lAcao;
}

void TBoletoW_Caixa::DefinirEnvelopeSoap()
{
    const QString lMensagem = SemDeclaracaoXML(FPDadosMsg);
    const QString &P = FPSoapVersion;
    QString &e = FPEnvelopeSoap;
    e.clear();
    e.reserve(lMensagem.size() + FPSoapEnvelopeAtributtes.size() + 4 * P.size() + 48);
    e += u'<';
    e += P;
    e += QLatin1String(":Envelope ");
    e += FPSoapEnvelopeAtributtes;
    e += QLatin1String("><");
    e += P;
    e += QLatin1String(":Body>");
    e += lMensagem;
    e += QLatin1String("</");
    e += P;
    e += QLatin1String(":Body></");
    e += P;
    e += QLatin1String(":Envelope>");
}

QString TBoletoW_Caixa::GerarRemessa()
{
    FGerador.reset(FEscritaPorGerador ? new TGerador : nullptr);
    FEscrita.Iniciar(FGerador.get());
    RootElement();
    if (!FPRootElement.isEmpty())
        FEscrita.Grupo(FPRootElement);
    GerarHeader();
    GerarDados();
    if (!FPCloseRootElement.isEmpty())
        FEscrita.Grupo(u'/' + FPCloseRootElement);
    FPDadosMsg = FEscrita.Resultado();
    return FPDadosMsg;
}

void TBoletoW_Caixa::RootElement()
{
    const TOperacao lOperacao = FDFeSSL->Operacao();
    FPVersaoServico = lOperacao == tpConsultaDetalhe                       ? QStringLiteral("5.4")
                      : FBoleto->Cedente().CedenteWS().IndicadorPix() ? QStringLiteral("3.2")
                                                                        : QStringLiteral("3.0");
    FDFeSSL->SetVersaoDF(FPVersaoServico);
    // Every title of a send has the same root: built again only when the operation or the
    // namespaces' host changes.
    const QString lHost = EnderecosBoletoWS::Valor(EnderecosBoletoWS::kCaixaNamespace);
    if (!FPRootElement.isEmpty() && lOperacao == FRaizOperacao && lHost == FRaizHost)
        return;
    QString lPrefixo, lDeclaracao;
    switch (lOperacao) {
    case tpInclui:
    case tpAltera:
    case tpBaixa:
        lPrefixo = QStringLiteral("manutencaocobrancabancaria:");
        lDeclaracao = QStringLiteral("xmlns:manutencaocobrancabancaria=\"") + lHost +
                      QStringLiteral("/sibar/manutencao_cobranca_bancaria/boleto/externo\"");
        break;
    case tpConsultaDetalhe:
        lPrefixo = QStringLiteral("consultacobrancabancaria:");
        lDeclaracao = QStringLiteral("xmlns:consultacobrancabancaria=\"") + lHost +
                      QStringLiteral("/sibar/consulta_cobranca_bancaria/boleto\"");
        break;
    default: break;
    }
    FPRootElement = lPrefixo + QStringLiteral("SERVICO_ENTRADA ") + lDeclaracao + QStringLiteral(" xmlns:sib=\"") + lHost +
                    QStringLiteral("/sibar\"");
    FPCloseRootElement = lPrefixo + QStringLiteral("SERVICO_ENTRADA");
    FRaizOperacao = lOperacao;
    FRaizHost = lHost;
}

QString TBoletoW_Caixa::NossoNumeroCampo() const
{
    return QStringLiteral("14") + FTitulo->NossoNumero().rightJustified(15, u'0', true);
}

QString TBoletoW_Caixa::TextoAutenticacao() const
{
    if (!FTitulo)
        return {};
    const QString lNossoNumero = FTitulo->NossoNumero().size() == 17 ? FTitulo->NossoNumero() : NossoNumeroCampo();
    bool lOk = false;
    const qint64 lCedente = FBoleto->Cedente().CodigoCedente().trimmed().toLongLong(&lOk);
    if (!lOk)
        throw EDOZuBoletoWSException(QStringLiteral("'%1' is not a valid integer value").arg(FBoleto->Cedente().CodigoCedente()));
    const qint64 lDocumento = LetrasENumeros(FBoleto->Cedente().CNPJCPF()).toLongLong(&lOk);
    if (!lOk)
        throw EDOZuBoletoWSException(QStringLiteral("'%1' is not a valid integer value").arg(FBoleto->Cedente().CNPJCPF()));
    QString r;
    r.reserve(64);
    switch (FDFeSSL->Operacao()) {
    case tpInclui:
    case tpAltera: {
        const qint64 lCentavos = (FTitulo->ValorDocumento().Raw() + (FTitulo->ValorDocumento().Raw() >= 0 ? 50 : -50)) / 100;
        int a = 0, m = 0, d = 0;
        DecodeDate(std::trunc(FTitulo->Vencimento()), a, m, d);
        AcrescentarZeros(r, lCedente, 7);
        r += lNossoNumero;
        AcrescentarZeros(r, d, 2);
        AcrescentarZeros(r, m, 2);
        AcrescentarZeros(r, a, 4);
        AcrescentarZeros(r, lCentavos, 15);
        AcrescentarZeros(r, lDocumento, 14);
        return r;
    }
    case tpBaixa:
    case tpConsultaDetalhe:
        AcrescentarZeros(r, lCedente, 7);
        r += lNossoNumero;
        r += QLatin1String("00000000000000000000000");
        AcrescentarZeros(r, lDocumento, 14);
        return r;
    default: return {};
    }
}

QString TBoletoW_Caixa::CalcularAutenticacao()
{
    return CalcularHash(TextoAutenticacao());
}

void TBoletoW_Caixa::GerarHeader()
{
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("sib:HEADER"));
    g.Texto(QStringLiteral("VERSAO"), 1, 10, 1, FDFeSSL->VersaoDF());
    if (FTitulo)
        g.Texto(QStringLiteral("AUTENTICACAO"), 1, 64, 1, CalcularAutenticacao());
    const QString lUsuario = FBoleto->Cedente().CedenteWS().ClientID();
    g.Texto(QStringLiteral("USUARIO_SERVICO"), 1, 8, 1,
             lUsuario.isEmpty() ? EnderecosBoletoWS::Valor(EnderecosBoletoWS::kCaixaUsuarioServico) : lUsuario);
    g.Texto(QStringLiteral("OPERACAO"), 1, 50, 1,
             FDFeSSL->Operacao() == tpConsultaDetalhe ? QStringLiteral("CONSULTA_BOLETO") : OperacaoToStr(FDFeSSL->Operacao()));
    g.Texto(QStringLiteral("SISTEMA_ORIGEM"), 1, 5, 1, QStringLiteral("SIGCB"));
    g.Texto(QStringLiteral("UNIDADE"), 1, 4, 1, FBoleto->Cedente().Agencia());
    g.Texto(QStringLiteral("DATA_HORA"), 14, 14, 1, DataHora(FBoleto->Agora()));
    g.Grupo(QStringLiteral("/sib:HEADER"));
}

void TBoletoW_Caixa::GerarDados()
{
    if (!FTitulo)
        return;
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("DADOS"));
    const QString lCedente = FBoleto->Cedente().CodigoCedente();
    switch (FDFeSSL->Operacao()) {
    case tpInclui:
    case tpAltera: {
        const QString lGrupo = FDFeSSL->Operacao() == tpInclui ? QStringLiteral("INCLUI_BOLETO") : QStringLiteral("ALTERA_BOLETO");
        g.Grupo(lGrupo);
        g.Texto(QStringLiteral("CODIGO_BENEFICIARIO"), 7, 7, 1, lCedente);
        GerarTitulo();
        g.Grupo(u'/' + lGrupo);
        break;
    }
    case tpBaixa:
    case tpConsultaDetalhe: {
        const QString lGrupo = FDFeSSL->Operacao() == tpBaixa ? QStringLiteral("BAIXA_BOLETO") : QStringLiteral("CONSULTA_BOLETO");
        g.Grupo(lGrupo);
        g.Texto(QStringLiteral("CODIGO_BENEFICIARIO"), 7, 7, 1, lCedente);
        g.Texto(QStringLiteral("NOSSO_NUMERO"), 17, 17, 1, NossoNumeroCampo());
        g.Grupo(u'/' + lGrupo);
        break;
    }
    default: break;
    }
    g.Grupo(QStringLiteral("/DADOS"));
}

QString TBoletoW_Caixa::CodigoEspecie(const QString &AEspecieDoc)
{
    static const char *const kEspecies[] = {"CH",  "DM", "DMI", "DS", "DSI", "DR",  "LC", "NCC", "NCE",
                                            "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS", "RC",  "FAT",
                                            "ND",  "AP", "ME", "PC",  "NF", "DD", "CPR"};
    const QString e = AEspecieDoc.trimmed().toUpper();
    for (int i = 0; i < int(std::size(kEspecies)); ++i)
        if (e == QLatin1String(kEspecies[i]))
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("99");
}

void TBoletoW_Caixa::GerarTitulo()
{
    TEscritaXMLBoleto &g = FEscrita;
    const TDOZuTitulo &t = *FTitulo;
    const bool lInclui = FDFeSSL->Operacao() == tpInclui;
    g.Grupo(QStringLiteral("TITULO"));
    g.Texto(QStringLiteral("NOSSO_NUMERO"), 17, 17, 1, NossoNumeroCampo());
    if (FBoleto->Cedente().CedenteWS().IndicadorPix())
        g.Texto(QStringLiteral("TIPO"), 7, 7, 1, QStringLiteral("HIBRIDO"));
    g.Texto(QStringLiteral("NUMERO_DOCUMENTO"), 11, 11, 1, t.NumeroDocumento());
    g.Data(QStringLiteral("DATA_VENCIMENTO"), 1, t.Vencimento());
    g.Decimal(2, QStringLiteral("VALOR"), 1, 15, 1, t.ValorDocumento());
    g.Texto(QStringLiteral("TIPO_ESPECIE"), 2, 2, 1, CodigoEspecie(t.EspecieDoc()));
    g.Texto(QStringLiteral("FLAG_ACEITE"), 1, 1, 1, IndicadorSNToStr(t.Aceite()));
    if (lInclui)
        g.Data(QStringLiteral("DATA_EMISSAO"), 1, t.DataDocumento());
    GerarJuros();
    g.Decimal(2, QStringLiteral("VALOR_ABATIMENTO"), 1, 15, 1, t.ValorAbatimento());
    GerarPosVencimento();
    if (lInclui)
        g.Texto(QStringLiteral("CODIGO_MOEDA"), 2, 2, 1, QStringLiteral("9"));
    GerarPagador();
    GerarSacadorAvalista();
    GerarMulta();
    GerarDescontos();
    g.Decimal(2, QStringLiteral("VALOR_IOF"), 1, 15, 0, t.ValorIOF());
    g.Texto(QStringLiteral("IDENTIFICACAO_EMPRESA"), 1, 25, 0, t.SeuNumero());
    GerarFichaCompensacao();
    GerarReciboPagador();
    GerarPagamento();
    g.Grupo(QStringLiteral("/TITULO"));
}

void TBoletoW_Caixa::GerarJuros()
{
    TEscritaXMLBoleto &g = FEscrita;
    const TDOZuTitulo &t = *FTitulo;
    g.Grupo(QStringLiteral("JUROS_MORA"));
    g.Texto(QStringLiteral("TIPO"), 1, 20, 1, CodigoJurosToStr(t.CodigoMoraJuros()));
    if (t.CodigoMoraJuros() != cjIsento)
        g.Data(QStringLiteral("DATA"), 1, t.DataMoraJuros());
    if (t.CodigoMoraJuros() == cjTaxaMensal)
        g.Decimal(4, QStringLiteral("PERCENTUAL"), 1, 15, 1, t.ValorMoraJuros());
    else
        g.Decimal(2, QStringLiteral("VALOR"), 1, 15, 1, t.ValorMoraJuros());
    g.Grupo(QStringLiteral("/JUROS_MORA"));
}

void TBoletoW_Caixa::GerarPosVencimento()
{
    TEscritaXMLBoleto &g = FEscrita;
    const TDOZuTitulo &t = *FTitulo;
    g.Grupo(QStringLiteral("POS_VENCIMENTO"));
    if (t.CodigoNegativacao() == cnProtestarCorrido || t.CodigoNegativacao() == cnProtestarUteis) {
        g.Texto(QStringLiteral("ACAO"), 1, 20, 1, QStringLiteral("PROTESTAR"));
        g.Inteiro(QStringLiteral("NUMERO_DIAS"), 3, 3, 1, t.DiasDeProtesto());
    } else {
        const int lDias = t.DataBaixa() > t.Vencimento() ? int(std::trunc(t.DataBaixa()) - std::trunc(t.Vencimento())) : 0;
        g.Texto(QStringLiteral("ACAO"), 1, 20, 1, QStringLiteral("DEVOLVER"));
        g.Inteiro(QStringLiteral("NUMERO_DIAS"), 3, 3, 1, lDias);
    }
    g.Grupo(QStringLiteral("/POS_VENCIMENTO"));
}

void TBoletoW_Caixa::GerarPagador()
{
    TEscritaXMLBoleto &g = FEscrita;
    const TDOZuSacado &s = FTitulo->Sacado();
    g.Grupo(QStringLiteral("PAGADOR"));
    if (FDFeSSL->Operacao() == tpInclui)
        g.CNPJCPF(s.CNPJCPF());
    g.Texto(s.Pessoa() == pFisica ? QStringLiteral("NOME") : QStringLiteral("RAZAO_SOCIAL"),
             1, 40, 1, s.NomeSacado());
    g.Grupo(QStringLiteral("ENDERECO"));
    g.Texto(QStringLiteral("LOGRADOURO"), 1, 40, 1, s.Logradouro());
    g.Texto(QStringLiteral("BAIRRO"), 1, 15, 1, s.Bairro());
    g.Texto(QStringLiteral("CIDADE"), 1, 15, 1, s.Cidade());
    g.Texto(QStringLiteral("UF"), 2, 2, 1, s.UF());
    g.Texto(QStringLiteral("CEP"), 8, 8, 1, s.CEP());
    g.Grupo(QStringLiteral("/ENDERECO"));
    g.Grupo(QStringLiteral("/PAGADOR"));
}

void TBoletoW_Caixa::GerarSacadorAvalista()
{
    const TDOZuSacadoAvalista &a = FTitulo->Sacado().SacadoAvalista();
    if (a.CNPJCPF().isEmpty())
        return;
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("SACADOR_AVALISTA"));
    g.CNPJCPF(a.CNPJCPF());
    g.Texto(a.Pessoa() == pFisica ? QStringLiteral("NOME") : QStringLiteral("RAZAO_SOCIAL"),
             1, 40, 1, a.NomeAvalista());
    g.Grupo(QStringLiteral("/SACADOR_AVALISTA"));
}

void TBoletoW_Caixa::GerarMulta()
{
    const TDOZuTitulo &t = *FTitulo;
    if (!(t.PercentualMulta() > 0 && t.DataMulta() > 0))
        return;
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("MULTA"));
    g.Data(QStringLiteral("DATA"), 1, t.DataMulta());
    if (t.MultaValorFixo())
        g.Decimal(2, QStringLiteral("VALOR"), 1, 15, 1, t.PercentualMulta());
    else
        g.Decimal(4, QStringLiteral("PERCENTUAL"), 1, 15, 1, t.PercentualMulta());
    g.Grupo(QStringLiteral("/MULTA"));
}

void TBoletoW_Caixa::GerarDescontos()
{
    const TDOZuTitulo &t = *FTitulo;
    const auto lConta = [](TDOZuTipoDesconto ATipo, const Currency &AValor) {
        return AValor.Raw() > 0 || ATipo == tdCancelamentoDesconto;
    };
    if (!lConta(t.TipoDesconto(), t.ValorDesconto()) && !lConta(t.TipoDesconto2(), t.ValorDesconto2()) &&
        !lConta(t.TipoDesconto3(), t.ValorDesconto3()))
        return;
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("DESCONTOS"));
    if (lConta(t.TipoDesconto(), t.ValorDesconto()))
        GerarDesconto(t.TipoDesconto(), t.ValorDesconto(), t.DataDesconto());
    if (lConta(t.TipoDesconto2(), t.ValorDesconto2()))
        GerarDesconto(t.TipoDesconto2(), t.ValorDesconto2(), t.DataDesconto2());
    if (lConta(t.TipoDesconto3(), t.ValorDesconto3()))
        GerarDesconto(t.TipoDesconto3(), t.ValorDesconto3(), t.DataDesconto3());
    g.Grupo(QStringLiteral("/DESCONTOS"));
}

void TBoletoW_Caixa::GerarDesconto(TDOZuTipoDesconto ATipo, const Currency &AValor, TDateTime AData)
{
    if (ATipo == tdNaoConcederDesconto)
        return;
    static const char *const kTipos[] = {"",
                                         "VALOR_FIXO_ATE_DATA",
                                         "PERCENTUAL_ATE_DATA",
                                         "VALOR_ANTECIPACAO_DIA_CORRIDO",
                                         "VALOR_ANTECIPACAO_DIA_UTIL",
                                         "PERCENTUAL_ANTECIPACAO_DIA_CORRIDO",
                                         "PERCENTUAL_ANTECIPACAO_DIA_UTIL",
                                         "ISENTO"};
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("DESCONTO"));
    if (ATipo == tdCancelamentoDesconto) {
        g.Decimal(2, QStringLiteral("VALOR"), 1, 15, 1, Currency());
        g.Texto(QStringLiteral("TIPO"), 1, 6, 1, QStringLiteral("ISENTO"));
    } else {
        g.Data(QStringLiteral("DATA"), 1, AData);
        g.Texto(QStringLiteral("TIPO"), 1, 6, 1, QString::fromLatin1(kTipos[int(ATipo)]));
        if (ATipo == tdValorFixoAteDataInformada)
            g.Decimal(2, QStringLiteral("VALOR"), 1, 15, 1, AValor);
        else
            g.Decimal(4, QStringLiteral("PERCENTUAL"), 1, 15, 1, AValor);
    }
    g.Grupo(QStringLiteral("/DESCONTO"));
}

void TBoletoW_Caixa::GerarFichaCompensacao()
{
    const TStringList &m = FTitulo->Mensagem();
    if (m.Count() == 0)
        return;
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("FICHA_COMPENSACAO"));
    g.Grupo(QStringLiteral("MENSAGENS"));
    for (int i = 0; i < m.Count(); ++i)
        g.Texto(QStringLiteral("MENSAGEM"), 1, 40, 0, m.Strings(i));
    g.Grupo(QStringLiteral("/MENSAGENS"));
    g.Grupo(QStringLiteral("/FICHA_COMPENSACAO"));
}

void TBoletoW_Caixa::GerarReciboPagador()
{
    const TDOZuTitulo &t = *FTitulo;
    if (t.Instrucao1().isEmpty())
        return;
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("RECIBO_PAGADOR"));
    g.Grupo(QStringLiteral("MENSAGENS"));
    for (const QString &i : {t.Instrucao1(), t.Instrucao2(), t.Instrucao3()})
        if (!i.isEmpty())
            g.Texto(QStringLiteral("MENSAGEM"), 1, 40, 0, i);
    g.Grupo(QStringLiteral("/MENSAGENS"));
    g.Grupo(QStringLiteral("/RECIBO_PAGADOR"));
}

void TBoletoW_Caixa::GerarPagamento()
{
    TDOZuTitulo &t = *FTitulo;
    if (t.QtdePagamentoParcial() == 0)
        t.SetQtdePagamentoParcial(1);
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("PAGAMENTO"));
    g.Inteiro(QStringLiteral("QUANTIDADE_PERMITIDA"), 1, 2, 0, t.QtdePagamentoParcial());
    g.Texto(QStringLiteral("TIPO"), 1, 20, 1, TipoPagamentoToStr(t.TipoPagamento()));
    if (t.ValorMinPagamento().Raw() > 0 || t.ValorMaxPagamento().Raw() > 0) {
        g.Decimal(2, QStringLiteral("VALOR_MINIMO"), 1, 15, 1, t.ValorMinPagamento());
        g.Decimal(2, QStringLiteral("VALOR_MAXIMO"), 1, 15, 1, t.ValorMaxPagamento());
    } else {
        g.Decimal(4, QStringLiteral("PERCENTUAL_MINIMO"), 1, 15, 1, t.PercentualMinPagamento());
        g.Decimal(4, QStringLiteral("PERCENTUAL_MAXIMO"), 1, 15, 1, t.PercentualMaxPagamento());
    }
    g.Grupo(QStringLiteral("/PAGAMENTO"));
}

// --- reader

QString TRetornoEnvio_Caixa::CodigoEstadoTitulo(const QString &ASituacao)
{
    const QString s = ASituacao.toUpper();
    if (s.contains(QLatin1String("EM ABERTO")))
        return QStringLiteral("01");
    if (s.contains(QLatin1String("BAIXA POR DEVOLUCAO")) || s.contains(QLatin1String("BAIXA POR ESTORNO")))
        return QStringLiteral("07");
    if (s.contains(QLatin1String("BAIXA POR PROTESTO")))
        return QStringLiteral("13");
    if (s.contains(QLatin1String("ENVIADO AO CARTORIO")))
        return QStringLiteral("02");
    if (s.contains(QLatin1String("LIQUIDADO NO CARTORIO")))
        return QStringLiteral("10");
    if (s.contains(QLatin1String("LIQUIDADO")) || s.contains(QLatin1String("TITULO JA PAGO NO DIA")))
        return QStringLiteral("06");
    return {};
}

bool TRetornoEnvio_Caixa::RetornoEnvio(int AIndex)
{
    static const QRegularExpression kCorpo(QStringLiteral("<soapenv:Body(?:\\s[^>]*)?>([\\s\\S]*)</soapenv:Body\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kCorpo.match(FRetWS);
    SetRetWS(m.hasMatch() ? m.captured(1).trimmed() : QString());
    return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

bool TRetornoEnvio_Caixa::LerRetorno(TDOZuBoletoRetornoWS &R)
{
    TLeitor &l = *FLeitor;
    l.Arquivo.remove(QStringLiteral("sibar_base:"));
    l.Grupo = l.Arquivo;
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = FDOZuBoleto->Configuracoes().WebService().Operacao();
    const auto T = [&l](const char *ATag) { return l.rCampo(tcStr, QLatin1String(ATag)).AsString(); };
    const auto I = [&l](const char *ATag) { return l.rCampo(tcInt, QLatin1String(ATag)).AsInteger(); };
    const auto D = [&l](const char *ATag) { return l.rCampo(tcDat, QLatin1String(ATag)).AsDateTime(); };
    const auto N = [&l](const char *ATag) { return l.rCampo(tcDe2, QLatin1String(ATag)).AsDouble(); };
    const auto M = [&N](const char *ATag) { return MoedaDaResposta(N(ATag), QLatin1String(ATag)); };
    const bool lPix = FDOZuBoleto->Cedente().CedenteWS().IndicadorPix();
    try {
        R.CodRetorno = T("COD_RETORNO");
        R.OriRetorno = T("ORIGEM_RETORNO");
        R.MsgRetorno = T("MSG_RETORNO");
        if (!l.rExtrai(1, QStringLiteral("HEADER")).isEmpty()) {
            R.Header.Versao = T("VERSAO");
            R.Header.Autenticacao = T("AUTENTICACAO");
            R.Header.Usuario_Servico = T("USUARIO_SERVICO");
            R.Header.Usuario = T("USUARIO");
            bool lOk = false;
            const TOperacao o = StrToOperacao(lOk, T("OPERACAO"));
            R.Header.Operacao = lOk ? o : tpInclui;
            R.Header.Indice = I("INDICE");
            R.Header.Sistema_Origem = T("SISTEMA_ORIGEM");
            R.Header.SetAgencia(QString::number(I("UNIDADE")));
            R.Header.Id_Origem = T("IDENTIFICADOR_ORIGEM");
            R.Header.Data_Hora = l.rCampo(tcDatHorCFe, QStringLiteral("DATA_HORA")).AsDateTime();
            R.Header.Id_Processo = T("ID_PROCESSO");
        }
        if (l.rExtrai(1, QStringLiteral("DADOS")).isEmpty())
            return true;
        TDOZuBoletoDadosRet &d = R.DadosRet;
        d.Excecao = T("EXCECAO");
        if (!l.rExtrai(2, QStringLiteral("CONTROLE_NEGOCIAL")).isEmpty()) {
            d.ControleNegocial.OriRetorno = T("ORIGEM_RETORNO");
            d.ControleNegocial.CodRetorno = T("COD_RETORNO");
            d.ControleNegocial.NSU = T("NSU");
            if (!l.rExtrai(3, QStringLiteral("MENSAGENS")).isEmpty())
                d.ControleNegocial.Retorno = T("RETORNO");
        }
        if (!l.rExtrai(2, QStringLiteral("COMPROVANTE")).isEmpty()) {
            d.Comprovante.Data = D("DATA");
            d.Comprovante.Hora = T("HORA");
        }
        for (const char *g : {"INCLUI_BOLETO", "BAIXA_BOLETO", "ALTERA_BOLETO"}) {
            if (l.rExtrai(2, QLatin1String(g)).isEmpty())
                continue;
            d.IDBoleto.CodBarras = T("CODIGO_BARRAS");
            d.IDBoleto.LinhaDig = T("LINHA_DIGITAVEL");
            d.IDBoleto.NossoNum = T("NOSSO_NUMERO");
            d.IDBoleto.URL = T("URL");
            if (lPix)
                d.TituloRet.EMV = T("QRCODE");
            break;
        }
        if (l.rExtrai(2, QStringLiteral("CONSULTA_BOLETO")).isEmpty() || l.rExtrai(3, QStringLiteral("TITULO")).isEmpty())
            return true;
        TDOZuBoletoTituloRet &t = d.TituloRet;
        const QString lSituacao = T("SITUACAO");
        d.ControleNegocial.Retorno = lSituacao;
        t.EstadoTituloCobranca = lSituacao;
        t.CodigoEstadoTituloCobranca = CodigoEstadoTitulo(lSituacao);
        t.NumeroDocumento = T("NUMERO_DOCUMENTO");
        t.Vencimento = D("DATA_VENCIMENTO");
        t.ValorDocumento = M("VALOR");
        t.EspecieDoc = T("TIPO_ESPECIE");
        bool lOk = false;
        const TDOZuAceiteTitulo a = StrToIndicadorSN(lOk, T("FLAG_ACEITE"));
        t.Aceite = lOk ? a : atSim;
        t.DataDocumento = D("DATA_EMISSAO");
        t.DataRegistro = t.DataDocumento;
        t.ValorAbatimento = M("VALOR_ABATIMENTO");
        t.EspecieMod = QString::number(I("CODIGO_MOEDA"));
        t.ValorIOF = M("VALOR_IOF");
        t.SeuNumero = T("IDENTIFICACAO_EMPRESA");
        t.CodBarras = T("CODIGO_BARRAS");
        t.LinhaDig = T("LINHA_DIGITAVEL");
        t.URL = T("URL");
        t.ValorPago = M("VALOR_PAGO");
        const TDateTime lPagamento = l.rCampo(tcDatHor, QStringLiteral("DATA_HORA_PAGAMENTO")).AsDateTime();
        t.DataCredito = lPagamento;
        t.DataBaixa = lPagamento;
        if (lPix)
            t.EMV = T("QRCODE");
        if (!l.rExtrai(4, QStringLiteral("JUROS_MORA")).isEmpty()) {
            const TDOZuCodigoJuros c = StrToCodigoJuros(lOk, T("TIPO"));
            t.CodigoMoraJuros = lOk ? c : cjValorDia;
            t.DataMoraJuros = D("DATA");
            t.ValorMoraJuros = M(t.CodigoMoraJuros == cjValorDia ? "VALOR" : "PERCENTUAL");
        }
        if (!l.rExtrai(4, QStringLiteral("POS_VENCIMENTO")).isEmpty()) {
            const TDOZuCodigoNegativacao c = StrToCodigoNegativacao(lOk, T("ACAO"));
            t.CodigoNegativacao = lOk ? c : cnNenhum;
            t.DiasDeProtesto = I("NUMERO_DIAS");
        }
        if (!l.rExtrai(4, QStringLiteral("PAGADOR")).isEmpty()) {
            t.Sacado.CNPJCPF = T("CNPJ").trimmed().isEmpty() ? T("CPF") : T("CNPJ");
            t.Sacado.NomeSacado = T("NOME").isEmpty() ? T("RAZAO_SOCIAL") : T("NOME");
            if (!l.rExtrai(5, QStringLiteral("ENDERECO")).isEmpty()) {
                t.Sacado.Logradouro = T("LOGRADOURO");
                t.Sacado.Bairro = T("BAIRRO");
                t.Sacado.Cidade = T("CIDADE");
                t.Sacado.UF = T("UF");
                t.Sacado.CEP = T("CEP");
            }
        }
        if (!l.rExtrai(4, QStringLiteral("SACADOR_AVALISTA")).isEmpty()) {
            t.SacadoAvalista.CNPJCPF = T("CNPJ").trimmed().isEmpty() ? T("CPF") : T("CNPJ");
            t.SacadoAvalista.NomeAvalista = T("NOME").isEmpty() ? T("RAZAO_SOCIAL") : T("NOME");
        }
        if (!l.rExtrai(4, QStringLiteral("MULTA")).isEmpty()) {
            t.DataMulta = D("DATA");
            t.PercentualMulta = N("VALOR");
            t.CodigoMulta = cmValorFixo;
            if (t.PercentualMulta == 0) {
                t.PercentualMulta = N("PERCENTUAL");
                t.CodigoMulta = cmPercentual;
            }
        }
        if (!l.rExtrai(4, QStringLiteral("DESCONTOS")).isEmpty()) {
            for (int i = 1; i <= 2; ++i) {
                if (l.rExtrai(5, QStringLiteral("DESCONTO"), QString(), i).isEmpty())
                    break;
                TDateTime &lData = i == 1 ? t.DataDesconto : t.DataDesconto2;
                Currency &lValor = i == 1 ? t.ValorDesconto : t.ValorDesconto2;
                lData = D("DATA");
                lValor = M("VALOR");
                t.CodigoDesconto = cdValorFixo;
                if (lValor.Raw() == 0) {
                    lValor = M("PERCENTUAL");
                    t.CodigoDesconto = cdPercentual;
                }
            }
        }
        if (!l.rExtrai(4, QStringLiteral("FICHA_COMPENSACAO")).isEmpty() && !l.rExtrai(5, QStringLiteral("MENSAGENS")).isEmpty()) {
            for (int i = 1;; ++i) {
                const QString m = l.rExtrai(6, QStringLiteral("MENSAGEM"), QString(), i);
                if (m.isEmpty())
                    break;
                t.Mensagem.Add(T("MENSAGEM"));
            }
        }
        if (!l.rExtrai(4, QStringLiteral("RECIBO_PAGADOR")).isEmpty() && !l.rExtrai(5, QStringLiteral("MENSAGENS")).isEmpty()) {
            QString *lInstrucoes[] = {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3};
            for (int i = 1; i <= 3; ++i) {
                if (l.rExtrai(6, QStringLiteral("MENSAGEM"), QString(), i).isEmpty())
                    break;
                *lInstrucoes[i - 1] = T("MENSAGEM");
            }
        }
        if (!l.rExtrai(4, QStringLiteral("PAGAMENTO")).isEmpty()) {
            t.QtdePagamentoParcial = I("QUANTIDADE_PERMITIDA");
            const TTipo_Pagamento p = StrToTipoPagamento(lOk, T("TIPO"));
            t.TipoPagamento = lOk ? p : tpAceita_Qualquer_Valor;
            t.ValorMinPagamento = M("VALOR_MINIMO");
            t.ValorMaxPagamento = M("VALOR_MAXIMO");
            t.PercentualMinPagamento = M("PERCENTUAL_MINIMO");
            t.PercentualMaxPagamento = M("PERCENTUAL_MAXIMO");
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // an amount out of range, said with its field
    } catch (const Exception &) {
        return false;
    }
    return true;
}
