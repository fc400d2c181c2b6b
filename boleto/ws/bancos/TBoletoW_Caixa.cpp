/*
 * Builds the SOAP messages that register, alter, write off or query one boleto at the bank's
 * service, and chooses the address and action they go to. GerarRemessa drives the XML: it picks
 * the layout version and root element, then writes the header with its authentication hash, then
 * the data group for the current operation. The title's parts come from small Gerar methods that
 * append to the shared writer FEscrita, so call order is element order. DefinirEnvelopeSoap later
 * wraps the finished text held in FPDadosMsg. The operation in FDFeSSL steers nearly every choice
 * and must be set beforehand.
 */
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
    // The digit loop below handles non-negative values and a 24-character buffer, so negative
    // numbers and widths above 20 take the slower Qt route.
    if (AValor < 0 || ALargura > 20) {
        ATexto += QStringLiteral("%1").arg(AValor, ALargura, 10, QLatin1Char('0'));
        return;
    }
    // Digits are filled in from the end of the buffer backwards. The largest qint64 has 19 digits,
    // so 24 places are enough.
    char lDigitos[24];
    int i = 24;
    // The loop runs at least once, so zero still yields one digit.
    do {
        lDigitos[--i] = char('0' + AValor % 10);
        AValor /= 10;
    } while (AValor > 0);
    // The width is a minimum: 7 at width 2 becomes "07", while 12345 at width 4 stays "12345" and
    // is not cut.
    while (24 - i < ALargura)
        lDigitos[--i] = '0';
    ATexto += QLatin1StringView(lDigitos + i, 24 - i);
}

// "yyyymmddhhnnss".
QString DataHora(TDateTime AMomento)
{
    // Milliseconds are decoded because the call asks for them, but they are left out of the text,
    // which keeps it at 14 characters.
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

// Binds the prefix "soapenv" to the SOAP 1.1 envelope namespace. The prefix DefinirEnvelopeSoap
// takes from FPSoapVersion has to be this same one, or the envelope's tags would use an undeclared
// prefix.
QString TBoletoW_Caixa::DefinirAtributosEnvelope()
{
    return QStringLiteral("xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"");
}

void TBoletoW_Caixa::DefinirURL()
{
    DefinirServicoEAction();
}

// Sets the service path and the SOAP action together, since both follow from the operation. The
// detail query lives under its own path, while registration, alteration and write-off share the
// maintenance path. Any other operation except the list query keeps the maintenance path with an
// empty action.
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
    // The list query is refused here with an exception, before an address is set; callers have to
    // use the detail query, one title at a time.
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

// Wraps FPDadosMsg as it stands, so GerarRemessa must have run first. The pieces are appended to
// one reserved string to avoid repeated reallocation with large messages.
void TBoletoW_Caixa::DefinirEnvelopeSoap()
{
    // An XML declaration is legal only at the very start of a document, so it has to go before the
    // message is placed inside the Body.
    const QString lMensagem = SemDeclaracaoXML(FPDadosMsg);
    const QString &P = FPSoapVersion;
    QString &e = FPEnvelopeSoap;
    e.clear();
    // The prefix appears four times, and the 48 extra characters cover the fixed pieces of markup,
    // 39 in all.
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

// Produces the message for the current title and leaves it in FPDadosMsg as well as returning it.
QString TBoletoW_Caixa::GerarRemessa()
{
    // The generator exists only when FEscritaPorGerador asks for it; otherwise the writer receives
    // a null pointer. FGerador keeps ownership, so it must outlive the writer's use of it.
    FGerador.reset(FEscritaPorGerador ? new TGerador : nullptr);
    FEscrita.Iniciar(FGerador.get());
    // Has to come before GerarHeader: it stores the layout version that the header writes as
    // VERSAO, and the root names used just below.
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

// Chooses the layout version and composes the opening and closing root names. The version is
// worked out on every call, ahead of the early return, because the PIX indicator can change it
// while the operation and host stay the same.
void TBoletoW_Caixa::RootElement()
{
    const TOperacao lOperacao = FDFeSSL->Operacao();
    // The detail query takes 5.4 whatever the PIX indicator says; the other operations take 3.2
    // with PIX and 3.0 without.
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
    // The closing name carries no namespace declarations, because an XML end tag cannot hold
    // attributes. It must keep the same prefix as the opening one.
    FPCloseRootElement = lPrefixo + QStringLiteral("SERVICO_ENTRADA");
    // Remembers what the root was built from, for the comparison at the top of the next call.
    FRaizOperacao = lOperacao;
    FRaizHost = lHost;
}

// The 17-character title number sent to the bank: "14" and then 15 places filled with zeros on the
// left. "123" becomes "14000000000000123". A longer number keeps its first 15 characters. Needs a
// current title.
QString TBoletoW_Caixa::NossoNumeroCampo() const
{
    return QStringLiteral("14") + FTitulo->NossoNumero().rightJustified(15, u'0', true);
}

// The fixed-width text that CalcularAutenticacao hashes: beneficiary code (7), title number (17),
// due date as ddmmyyyy (8), value in cents (15) and the beneficiary's document (14), 61 characters
// when each part fits its width. The order and widths are part of the hash, so any change to them
// alters it. Without a title the text is empty.
QString TBoletoW_Caixa::TextoAutenticacao() const
{
    if (!FTitulo)
        return {};
    // A number that already has 17 characters is taken as complete; any other length gets the
    // prefix and zero fill.
    const QString lNossoNumero = FTitulo->NossoNumero().size() == 17 ? FTitulo->NossoNumero() : NossoNumeroCampo();
    bool lOk = false;
    // The code must read as a whole number. Empty or non-numeric text raises an exception here, so
    // no hash is computed from a wrong zero.
    const qint64 lCedente = FBoleto->Cedente().CodigoCedente().trimmed().toLongLong(&lOk);
    if (!lOk)
        throw EDOZuBoletoWSException(QStringLiteral("'%1' is not a valid integer value").arg(FBoleto->Cedente().CodigoCedente()));
    // The document passes through LetrasENumeros before conversion, so what remains must be purely
    // numeric. The error message shows the text as it was registered.
    const qint64 lDocumento = LetrasENumeros(FBoleto->Cedente().CNPJCPF()).toLongLong(&lOk);
    if (!lOk)
        throw EDOZuBoletoWSException(QStringLiteral("'%1' is not a valid integer value").arg(FBoleto->Cedente().CNPJCPF()));
    QString r;
    r.reserve(64);
    switch (FDFeSSL->Operacao()) {
    case tpInclui:
    case tpAltera: {
        // Raw() counts ten-thousandths, so dividing by 100 gives cents, and the 50 added or
        // subtracted first rounds halves away from zero. For 10.505, Raw is 105050; adding 50 and
        // dividing gives 1051 cents.
        const qint64 lCentavos = (FTitulo->ValorDocumento().Raw() + (FTitulo->ValorDocumento().Raw() >= 0 ? 50 : -50)) / 100;
        int a = 0, m = 0, d = 0;
        // The time of day is cut off before decoding, leaving just the calendar date.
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
        // Write-off and query have no due date or value to send, so zeros fill those two places
        // and the document keeps its position.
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

// Writes the header group. It reads the version stored by RootElement, so it cannot run before it.
void TBoletoW_Caixa::GerarHeader()
{
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("sib:HEADER"));
    g.Texto(QStringLiteral("VERSAO"), 1, 10, 1, FDFeSSL->VersaoDF());
    // The hash depends on the title's number, date and value, so without a current title the
    // element is left out.
    if (FTitulo)
        g.Texto(QStringLiteral("AUTENTICACAO"), 1, 64, 1, CalcularAutenticacao());
    // The beneficiary's own client ID takes precedence; when it is empty, the configured service
    // user is sent instead.
    const QString lUsuario = FBoleto->Cedente().CedenteWS().ClientID();
    g.Texto(QStringLiteral("USUARIO_SERVICO"), 1, 8, 1,
             lUsuario.isEmpty() ? EnderecosBoletoWS::Valor(EnderecosBoletoWS::kCaixaUsuarioServico) : lUsuario);
    // For the detail query this must be the same literal that DefinirServicoEAction uses as the
    // SOAP action, so change both together.
    g.Texto(QStringLiteral("OPERACAO"), 1, 50, 1,
             FDFeSSL->Operacao() == tpConsultaDetalhe ? QStringLiteral("CONSULTA_BOLETO") : OperacaoToStr(FDFeSSL->Operacao()));
    g.Texto(QStringLiteral("SISTEMA_ORIGEM"), 1, 5, 1, QStringLiteral("SIGCB"));
    g.Texto(QStringLiteral("UNIDADE"), 1, 4, 1, FBoleto->Cedente().Agencia());
    g.Texto(QStringLiteral("DATA_HORA"), 14, 14, 1, DataHora(FBoleto->Agora()));
    g.Grupo(QStringLiteral("/sib:HEADER"));
}

// Writes the DADOS group with one inner group named after the operation. Registration and
// alteration carry the whole title, while write-off and detail query identify it by beneficiary
// code and title number alone. Without a title, no DADOS group is written.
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

// Turns a species abbreviation into its two-digit code, which is its position in the table plus
// one: "CH" gives "01", "DM" gives "02" and "CPR" gives "25". Inserting or reordering entries
// would therefore shift the codes after them. Case and surrounding spaces are ignored, and unknown
// or empty text gives "99".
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

// Writes the title for registration and alteration. Issue date, currency code and the payer's
// document go out on registration only. The sequence of calls fixes the sequence of elements, so
// new fields must be placed with care.
void TBoletoW_Caixa::GerarTitulo()
{
    TEscritaXMLBoleto &g = FEscrita;
    const TDOZuTitulo &t = *FTitulo;
    const bool lInclui = FDFeSSL->Operacao() == tpInclui;
    g.Grupo(QStringLiteral("TITULO"));
    g.Texto(QStringLiteral("NOSSO_NUMERO"), 17, 17, 1, NossoNumeroCampo());
    // The same indicator makes RootElement choose version 3.2 for these operations, so the hybrid
    // type and that version travel together.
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

// Writes the interest group even when the title is exempt; in that case the date is dropped but
// the value element stays. A monthly rate goes out as PERCENTUAL, and every other type as VALOR,
// both read from ValorMoraJuros.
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

// States what happens to an unpaid title: protest after the given days, or return. The group is
// written in both cases, so a title without a protest instruction is sent as DEVOLVER.
void TBoletoW_Caixa::GerarPosVencimento()
{
    TEscritaXMLBoleto &g = FEscrita;
    const TDOZuTitulo &t = *FTitulo;
    g.Grupo(QStringLiteral("POS_VENCIMENTO"));
    if (t.CodigoNegativacao() == cnProtestarCorrido || t.CodigoNegativacao() == cnProtestarUteis) {
        g.Texto(QStringLiteral("ACAO"), 1, 20, 1, QStringLiteral("PROTESTAR"));
        g.Inteiro(QStringLiteral("NUMERO_DIAS"), 3, 3, 1, t.DiasDeProtesto());
    } else {
        // Both dates are truncated before subtracting, so times of day do not distort the count:
        // due on the 8th at 23:00 and written off on the 10th at 01:00 gives 2 days, not 1. A
        // write-off date that is unset or not after the due date gives 0.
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
    // The payer's document is sent on registration and omitted from an alteration.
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

// The guarantor is optional, and its document decides: with an empty one the group is skipped,
// even if a name is filled in.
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

// The fine needs both a positive amount and a date; if either is missing, the group is left out.
void TBoletoW_Caixa::GerarMulta()
{
    const TDOZuTitulo &t = *FTitulo;
    if (!(t.PercentualMulta() > 0 && t.DataMulta() > 0))
        return;
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("MULTA"));
    g.Data(QStringLiteral("DATA"), 1, t.DataMulta());
    // PercentualMulta holds a money amount when MultaValorFixo is set and a rate otherwise, so the
    // flag selects the element name for the same field.
    if (t.MultaValorFixo())
        g.Decimal(2, QStringLiteral("VALOR"), 1, 15, 1, t.PercentualMulta());
    else
        g.Decimal(4, QStringLiteral("PERCENTUAL"), 1, 15, 1, t.PercentualMulta());
    g.Grupo(QStringLiteral("/MULTA"));
}

void TBoletoW_Caixa::GerarDescontos()
{
    const TDOZuTitulo &t = *FTitulo;
    // A discount slot counts when its value is positive or when it cancels a discount, since a
    // cancellation has to reach the bank even with a zero value.
    const auto lConta = [](TDOZuTipoDesconto ATipo, const Currency &AValor) {
        return AValor.Raw() > 0 || ATipo == tdCancelamentoDesconto;
    };
    // Checks the three slots up front so that the DESCONTOS group is not opened when none of them
    // counts.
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

// Writes one discount, or nothing for the type that grants none. A cancellation is sent as ISENTO
// with a zero value and no date; the others carry their date and type.
void TBoletoW_Caixa::GerarDesconto(TDOZuTipoDesconto ATipo, const Currency &AValor, TDateTime AData)
{
    if (ATipo == tdNaoConcederDesconto)
        return;
    // Indexed by the numeric value of the discount type, so the entries must stay in the order of
    // that enumeration.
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

// Sends the title's message lines, one MENSAGEM each in list order, and skips the whole group when
// the list is empty.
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

// The first instruction decides whether the group exists: when it is empty, the second and third
// are not sent either. Once the group is open, empty ones among them are passed over.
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

// Writes the payment rules. It also changes the title: a partial payment count of zero becomes 1
// and stays so after the message is built.
void TBoletoW_Caixa::GerarPagamento()
{
    TDOZuTitulo &t = *FTitulo;
    if (t.QtdePagamentoParcial() == 0)
        t.SetQtdePagamentoParcial(1);
    TEscritaXMLBoleto &g = FEscrita;
    g.Grupo(QStringLiteral("PAGAMENTO"));
    g.Inteiro(QStringLiteral("QUANTIDADE_PERMITIDA"), 1, 2, 0, t.QtdePagamentoParcial());
    g.Texto(QStringLiteral("TIPO"), 1, 20, 1, TipoPagamentoToStr(t.TipoPagamento()));
    // One positive limit is enough to send both as amounts: a minimum of 0 with a maximum of 200
    // goes out as VALOR_MINIMO and VALOR_MAXIMO. Only when neither is positive are the percentages
    // used, so the two forms are not mixed.
    if (t.ValorMinPagamento().Raw() > 0 || t.ValorMaxPagamento().Raw() > 0) {
        g.Decimal(2, QStringLiteral("VALOR_MINIMO"), 1, 15, 1, t.ValorMinPagamento());
        g.Decimal(2, QStringLiteral("VALOR_MAXIMO"), 1, 15, 1, t.ValorMaxPagamento());
    } else {
        g.Decimal(4, QStringLiteral("PERCENTUAL_MINIMO"), 1, 15, 1, t.PercentualMinPagamento());
        g.Decimal(4, QStringLiteral("PERCENTUAL_MAXIMO"), 1, 15, 1, t.PercentualMaxPagamento());
    }
    g.Grupo(QStringLiteral("/PAGAMENTO"));
}
