/*
 * Talks to the bank's REST collection API: it builds the address, headers and JSON body for
 * registering, changing, writing off and querying boletos and for their PIX codes. The operation
 * in FDFeSSL drives two parallel switches, one in DefinirURL for the path and query and one in
 * GerarDados for the HTTP method and body, so an operation must be handled in both. Registration
 * and alteration have body builders of their own, while write-off and the PIX changes send just
 * the agreement number and queries send no body. Required data that is missing raises
 * EDOZuBoletoWSException while the request is being built.
 */
#include "boleto/ws/bancos/TBoletoW_BancoBrasil_API.h"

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

// Goes between the base address of each environment and the operation's path, which brings its own
// leading slash.
const QString kCaminhoAPI = QStringLiteral("/cobrancas/v2");

// "DD.MM.YYYY"; a zero date gives the date origin.
QString Data(TDateTime AData)
{
    // Built by hand: tens of thousands of bodies a run go through here.
    int lAno = 0, lMes = 0, lDia = 0;
    DecodeDate(std::trunc(AData), lAno, lMes, lDia);
    // Each digit is isolated by division and remainder. For 2024 the year gives 2024/1000%10 = 2,
    // 2024/100%10 = 0, 2024/10%10 = 2 and 2024%10 = 4.
    const char16_t r[] = {char16_t(u'0' + lDia / 10), char16_t(u'0' + lDia % 10), u'.', char16_t(u'0' + lMes / 10),
                          char16_t(u'0' + lMes % 10), u'.', char16_t(u'0' + lAno / 1000 % 10),
                          char16_t(u'0' + lAno / 100 % 10), char16_t(u'0' + lAno / 10 % 10), char16_t(u'0' + lAno % 10)};
    return QString(reinterpret_cast<const QChar *>(r), 10);
}

// Reads the whole trimmed text as one number: "0042" gives 42, while "42-1", an empty text or a
// value too large for 64 bits gives 0. Callers strip punctuation with SomenteNumeros first where
// it may occur.
qint64 Inteiro64(const QString &ATexto)
{
    bool lOk = false;
    const qint64 n = ATexto.trimmed().toLongLong(&lOk);
    return lOk ? n : 0;
}

// Separators vanish and the remaining digits join up, so "17-1" becomes 171; a text without digits
// gives 0.
int InteiroDosDigitos(const QString &ATexto)
{
    return int(Inteiro64(SomenteNumeros(ATexto)));
}

// Upper case with the letters the bank accepts in its free field: blank, "-", ".", digits,
// A to Z and the accented capitals (Ç is not one of them).
QString CampoUtilizacao(const QString &ATexto)
{
    static const QString kAcentuadas = QStringLiteral("ÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜ");
    QString r;
    // Upper-casing comes before the filter, so lower-case letters survive as capitals. "Ação 5/2"
    // becomes "AÇÃO 5/2" and then "AÃO 52", since Ç and the slash are dropped.
    for (QChar c : ATexto.toUpper()) {
        if (c == u' ' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
            kAcentuadas.contains(c))
            r += c;
    }
    // Cutting before trimming means that the result never ends in a blank, even when the 30th
    // character was one; it may therefore be shorter than 30.
    return r.left(30).trimmed();
}

// Touches a to z only and leaves accented letters as they are: "São" becomes "SãO". The length
// never changes, so callers may cut the text before or after.
QString MaiusculasASCII(const QString &ATexto)
{
    QString r = ATexto;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
    return r;
}

// Payer or guarantor: 1 for a natural person's 11 characters, else 2.
int TipoInscricao(const QString &ADocumento)
{
    // The length counts only for a document already stripped by LetrasENumeros. A CPF written as
    // "123.456.789-09" has 14 characters and would come out as 2.
    return ADocumento.size() == 11 ? 1 : 2;
}

}  // namespace

TBoletoW_BancoBrasil_API::TBoletoW_BancoBrasil_API(TBoletoWS *ABoletoWS) : TBoletoWSREST(ABoletoWS)
{
    FPAccept = QStringLiteral("application/json");
    if (FOAuth) {
        // The token address is set only for the environment in force at construction; the slots of
        // the other two are not touched here.
        const TTipoAmbienteWS lAmbiente = FOAuth->Ambiente();
        const QString lToken = EnderecosBoletoWS::Endereco(EnderecosBoletoWS::kBBOAuth, lAmbiente) +
                               QStringLiteral("/oauth/token");
        switch (lAmbiente) {
        case tawsProducao: FOAuth->URL().SetURLProducao(lToken); break;
        case tawsHomologacao: FOAuth->URL().SetURLHomologacao(lToken); break;
        case tawsSandBox: FOAuth->URL().SetURLSandBox(lToken); break;
        }
        FOAuth->SetPayload(true);
    }
}

void TBoletoW_BancoBrasil_API::DefinirTipoConteudo()
{
    FPContentType = QStringLiteral("application/json");
}

void TBoletoW_BancoBrasil_API::GerarHeader()
{
    DefinirTipoConteudo();
    // The application key travels in the query string that Chave builds, so FPKeyUser is not what
    // carries it.
    if (FTitulo)
        FPKeyUser.clear();
    // Emptied before adding, so that parameters do not pile up when several titles are sent one
    // after another.
    ClearHeaderParams();
    if (FBoleto && !FBoleto->KeySoftwareHouse().isEmpty())
        AddHeaderParam(QStringLiteral("x-bb-portal-devx-cnpj-parceiro"), FBoleto->KeySoftwareHouse());
}

void TBoletoW_BancoBrasil_API::Authorization()
{
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + ObterTokenOAuth();
}

// Opens the query string with "?", so it must follow directly after the path, and whatever comes
// behind it has to start with "&".
QString TBoletoW_BancoBrasil_API::Chave() const
{
    return QStringLiteral("?gw-dev-app-key=") + FBoleto->Cedente().CedenteWS().KeyUser();
}

// The title number in the form the bank module composes, used both in the paths and in the
// registration body. It dereferences FTitulo, so the operations on a single boleto need a current
// title before DefinirURL runs.
QString TBoletoW_BancoBrasil_API::NumeroTitulo() const
{
    return FBoleto->Banco().MontarCampoNossoNumero(*FTitulo);
}

// The agreement number as a JSON number: punctuation and leading zeros are lost, and a text
// without digits gives 0.
qint64 TBoletoW_BancoBrasil_API::NumeroConvenio() const
{
    return Inteiro64(SomenteNumeros(FBoleto->Cedente().Convenio()));
}

// The whole body for write-off, PIX creation and PIX cancellation; the boleto itself is identified
// by the path.
QString TBoletoW_BancoBrasil_API::CorpoConvenio() const
{
    return TDOZuJSONObject().Add(QStringLiteral("numeroConvenio"), NumeroConvenio()).ToJSON();
}

// Fills all three environment addresses and then sets the path for the operation. Changes carry
// the agreement number in their body, whereas the detail and PIX queries have no body and so
// append it to the address.
void TBoletoW_BancoBrasil_API::DefinirURL()
{
    using namespace EnderecosBoletoWS;
    FPURL->SetURLProducao(Endereco(kBBApi, tawsProducao) + kCaminhoAPI);
    FPURL->SetURLHomologacao(Endereco(kBBApi, tawsHomologacao) + kCaminhoAPI);
    FPURL->SetURLSandBox(Endereco(kBBApi, tawsSandBox) + kCaminhoAPI);
    // Kept as text, so leading zeros stay, unlike in the JSON bodies.
    const QString lConvenio = QStringLiteral("&numeroConvenio=") + SomenteNumeros(FBoleto->Cedente().Convenio());
    switch (FDFeSSL->Operacao()) {
    case tpInclui: FPURL->SetPathURI(QStringLiteral("/boletos") + Chave()); break;
    case tpAltera: FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + Chave()); break;
    case tpBaixa: FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + QStringLiteral("/baixar") + Chave()); break;
    case tpConsulta: FPURL->SetPathURI(QStringLiteral("/boletos") + Chave() + u'&' + MontarFiltroConsulta()); break;
    case tpConsultaDetalhe: FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + Chave() + lConvenio); break;
    case tpPIXCriar:
        FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + QStringLiteral("/gerar-pix") + Chave());
        break;
    case tpPIXCancelar:
        FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + QStringLiteral("/cancelar-pix") + Chave());
        break;
    case tpPIXConsultar:
        FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + QStringLiteral("/pix") + Chave() + lConvenio);
        break;
    // No path is set for these two; GerarDados refuses them with an exception.
    case tpCancelar:
    case tpTicket: break;
    }
}

// Builds the query of the list operation as name=value pairs, without a leading "&", which
// DefinirURL supplies. A situation, an agency and an account are mandatory and their absence
// raises; the other filters are left out when unset, so the bank receives no empty or zero
// parameter.
QString TBoletoW_BancoBrasil_API::MontarFiltroConsulta() const
{
    const TDOZuBoletoWSFiltroConsulta &f = FDFeSSL->Filtro();
    const TDOZuCedente &c = FBoleto->Cedente();
    if (f.indicadorSituacao() == isbNenhum)
        throw EDOZuBoletoWSException(ClassName() +
                                     QStringLiteral(" Obrigatório informar o indicadorSituacao diferente de isbNenhum. "));
    if (c.Agencia().isEmpty())
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Obrigatório informar o agenciaBeneficiario. "));
    if (c.Conta().isEmpty())
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Obrigatório informar o contaBeneficiario. "));

    QStringList p;
    const auto lPar = [&p](const QString &ANome, const QString &AValor) { p << ANome + u'=' + AValor; };
    // Only isbBaixado gives "B"; each other situation that passed the check above is queried as
    // "A".
    lPar(QStringLiteral("indicadorSituacao"), f.indicadorSituacao() == isbBaixado ? QStringLiteral("B") : QStringLiteral("A"));
    if (f.contaCaucao() > 0)
        lPar(QStringLiteral("contaCaucao"), QString::number(f.contaCaucao()));
    // The check digit is not part of these fields as read here; an agency "0452" goes out as
    // "452".
    lPar(QStringLiteral("agenciaBeneficiario"), RemoverZerosEsquerda(SomenteNumeros(c.Agencia())));
    lPar(QStringLiteral("contaBeneficiario"), RemoverZerosEsquerda(SomenteNumeros(c.Conta())));
    if (f.carteira() > 0)
        lPar(QStringLiteral("carteiraConvenio"), QString::number(f.carteira()));
    if (f.carteiraVariacao() > 0)
        lPar(QStringLiteral("variacaoCarteiraConvenio"), QString::number(f.carteiraVariacao()));
    if (f.modalidadeCobranca() > 0)
        lPar(QStringLiteral("modalidadeCobranca"), QString::number(f.modalidadeCobranca()));
    // The document is split into root and check digits: 14 characters into 12 and 2, 11 characters
    // into 9 and 2. With any other length no payer parameter is added, so the list is not narrowed
    // by payer.
    const QString lPagador = LetrasENumeros(f.cnpjCpfPagador());
    if (lPagador.size() == 14) {
        lPar(QStringLiteral("cnpjPagador"), lPagador.left(12));
        lPar(QStringLiteral("digitoCNPJPagador"), lPagador.mid(12, 2));
    } else if (lPagador.size() == 11) {
        lPar(QStringLiteral("cpfPagador"), lPagador.left(9));
        lPar(QStringLiteral("digitoCPFPagador"), lPagador.mid(9, 2));
    }
    // Each end of a period is optional by itself, so a range may be open on either side.
    const auto lPeriodo = [&](const QString &AInicio, const QString &AFim, const TDOZuDataPeriodo &APeriodo) {
        if (APeriodo.DataInicio() > 0)
            lPar(AInicio, Data(APeriodo.DataInicio()));
        if (APeriodo.DataFinal() > 0)
            lPar(AFim, Data(APeriodo.DataFinal()));
    };
    // The cast only serves to reach the period accessors; the filter is read and not changed.
    auto &lFiltro = const_cast<TDOZuBoletoWSFiltroConsulta &>(f);
    lPeriodo(QStringLiteral("dataInicioVencimento"), QStringLiteral("dataFimVencimento"), lFiltro.dataVencimento());
    lPeriodo(QStringLiteral("dataInicioRegistro"), QStringLiteral("dataFimRegistro"), lFiltro.dataRegistro());
    lPeriodo(QStringLiteral("dataInicioMovimento"), QStringLiteral("dataFimMovimento"), lFiltro.dataMovimento());
    if (f.codigoEstadoTituloCobranca() > 0)
        lPar(QStringLiteral("codigoEstadoTituloCobranca"), QString::number(f.codigoEstadoTituloCobranca()));
    // Any value besides ibvSim and ibvNao adds no parameter, which leaves both overdue and current
    // boletos in the result.
    if (f.boletoVencido() == ibvSim)
        lPar(QStringLiteral("boletoVencido"), QStringLiteral("S"));
    else if (f.boletoVencido() == ibvNao)
        lPar(QStringLiteral("boletoVencido"), QStringLiteral("N"));
    // Fixed notation without decimals is needed because the default format switches to an exponent
    // for large values: 1234567 would be written as 1.23457e+06.
    if (f.indiceContinuidade() > 0)
        lPar(QStringLiteral("indice"), QString::number(f.indiceContinuidade(), 'f', 0));
    return p.join(u'&');
}

// The bank code is the position in the table plus one: "CH" gives 1, "DM" gives 2 and "PC" gives
// 22. New entries may therefore only go at the end, as an insertion would renumber all that
// follow. The comparison is case-sensitive. The SOAP request uses this function as well.
int TBoletoW_BancoBrasil_API::CodigoTipoTitulo(const QString &AEspecieDoc)
{
    static const char *const kEspecies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC",  "NCC", "NCE", "NCI", "NCR",
                                            "NP", "NPR", "TM", "TS", "NS", "RC", "FAT", "ND",  "AP",  "ME",  "PC"};
    for (int i = 0; i < int(std::size(kEspecies)); ++i)
        if (AEspecieDoc == QLatin1String(kEspecies[i]))
            return i + 1;
    // A species already given as a number passes through, so "4" gives 4; any other unknown text
    // gives 0.
    bool lOk = false;
    const int n = AEspecieDoc.toInt(&lOk);
    return lOk ? n : 0;
}

// Returns the protest days for the registration, or 0 when the title has no protest date, whatever
// its day count says. A count outside the accepted values raises: 4 passes when counted in
// business days and raises otherwise, and 30 raises in both cases.
int TBoletoW_BancoBrasil_API::DiasProtesto() const
{
    if (FTitulo->DataProtesto() <= 0)
        return 0;
    const int n = FTitulo->DiasDeProtesto();
    if (FTitulo->TipoDiasProtesto() == diUteis && n >= 3 && n <= 5)
        return n;
    if ((n >= 6 && n <= 29) || n == 35 || n == 40 || n == 45)
        return n;
    throw EDOZuBoletoWSException(
        ClassName() + QStringLiteral(" TipoDiasProtesto ou DataProtesto inválido.\r\n"
                                     "Para DiasUteis: deve ser entre 3 e 5.\r\n"
                                     "Para DiasCorridos: deve ser 6..29, 35, 40 ou 45.\r\n") +
        EnderecosBoletoWS::Endereco(EnderecosBoletoWS::kBBDocumentacao, tawsProducao) +
        QStringLiteral("/referency/post/5f4fb7f5b71fb5001268ca44"));
}

// Builds the registration body. Discounts, interest, fine, guarantor and negative listing appear
// only when the title has the data for them. It is not const in effect: an empty interest code is
// filled in on the title itself.
QString TBoletoW_BancoBrasil_API::CorpoInclusao()
{
    TDOZuTitulo &t = *FTitulo;
    // A registration without its dates would reach the bank as 30.12.1899.
    if (t.DataDocumento() <= 0)
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Data do documento (DataDocumento) não informada."));
    if (t.Vencimento() <= 0)
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Data de vencimento (Vencimento) não informada."));

    const TDOZuCedente &c = FBoleto->Cedente();
    TDOZuJSONObject j;
    j.Add(QStringLiteral("numeroConvenio"), NumeroConvenio());
    j.Add(QStringLiteral("numeroCarteira"), InteiroDosDigitos(t.Carteira()));
    j.Add(QStringLiteral("numeroVariacaoCarteira"), InteiroDosDigitos(c.Modalidade()));
    j.Add(QStringLiteral("codigoModalidade"), c.CaracTitulo() == tcVinculada ? 4 : 1);
    j.Add(QStringLiteral("dataEmissao"), Data(t.DataDocumento()));
    j.Add(QStringLiteral("dataVencimento"), Data(t.Vencimento()));
    j.Add(QStringLiteral("valorOriginal"), t.ValorDocumento());
    j.Add(QStringLiteral("valorAbatimento"), t.ValorAbatimento());
    j.Add(QStringLiteral("quantidadeDiasProtesto"), DiasProtesto());
    // The limit is sent as whole days after the due date: due on the 10th and payable until the
    // 15th gives 5. Without a limit date both members stay out.
    if (t.DataLimitePagto() > 0) {
        j.Add(QStringLiteral("indicadorAceiteTituloVencido"), QStringLiteral("S"));
        j.Add(QStringLiteral("numeroDiasLimiteRecebimento"), qint64(std::trunc(t.DataLimitePagto() - t.Vencimento())));
    }
    j.Add(QStringLiteral("codigoAceite"), t.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"));
    j.Add(QStringLiteral("codigoTipoTitulo"), CodigoTipoTitulo(t.EspecieDoc()));
    j.Add(QStringLiteral("descricaoTipoTitulo"), t.EspecieDoc());
    j.Add(QStringLiteral("indicadorPermissaoRecebimentoParcial"),
          t.TipoPagamento() == tpAceita_Qualquer_Valor ? QStringLiteral("S") : QStringLiteral("N"));
    j.Add(QStringLiteral("campoUtilizacaoBeneficiario"), CampoUtilizacao(t.NumeroDocumento()));
    // The document number stands in when the title has no number of its own.
    const QString lSeuNumero = t.SeuNumero().isEmpty() ? t.NumeroDocumento() : t.SeuNumero();
    j.Add(QStringLiteral("numeroTituloBeneficiario"), MaiusculasASCII(lSeuNumero).trimmed().left(15));
    // A number that is empty, zero or not purely numeric leaves the member out, so no made-up
    // identifier is sent.
    if (Inteiro64(t.NossoNumero()) > 0)
        j.Add(QStringLiteral("numeroTituloCliente"), NumeroTitulo());
    j.Add(QStringLiteral("mensagemBloquetoOcorrencia"), MaiusculasASCII(t.Mensagem().Text().trimmed().left(30)));

    // The date decides whether a discount is sent, not its amount. The type goes out as the
    // numeric value of the enumeration, so reordering TDOZuTipoDesconto would change the request.
    // Only the fixed-value and percentage types carry an amount; the others send type and date
    // alone.
    const auto lDesconto = [&](const QString &AChave, TDOZuTipoDesconto ATipo, TDateTime AData, const Currency &AValor) {
        if (AData <= 0)
            return;
        TDOZuJSONObject d;
        d.Add(QStringLiteral("tipo"), int(ATipo));
        d.Add(QStringLiteral("dataExpiracao"), Data(AData));
        if (ATipo == tdValorFixoAteDataInformada)
            d.Add(QStringLiteral("valor"), AValor);
        else if (ATipo == tdPercentualAteDataInformada)
            d.Add(QStringLiteral("porcentagem"), AValor);
        j.Add(AChave, d);
    };
    lDesconto(QStringLiteral("desconto"), t.TipoDesconto(), t.DataDesconto(), t.ValorDesconto());
    lDesconto(QStringLiteral("segundoDesconto"), t.TipoDesconto2(), t.DataDesconto2(), t.ValorDesconto2());
    lDesconto(QStringLiteral("terceiroDesconto"), t.TipoDesconto3(), t.DataDesconto3(), t.ValorDesconto3());

    if (t.ValorMoraJuros() > 0) {
        // A code already on the title wins over CodigoMoraJuros. The derived code is stored on the
        // title, where CorpoAlteracao reads it if the same object is used later.
        if (t.CodigoMora().isEmpty()) {
            switch (t.CodigoMoraJuros()) {
            case cjValorDia: t.SetCodigoMora(QStringLiteral("1")); break;
            case cjTaxaMensal: t.SetCodigoMora(QStringLiteral("2")); break;
            case cjIsento: t.SetCodigoMora(QStringLiteral("3")); break;
            default: break;
            }
        }
        bool lOk = false;
        // A code that is empty or no number becomes 3, which is sent without an amount. A monthly
        // rate of 2.00 gets code "2" and goes out as tipo 2 with porcentagem 2.00.
        int lTipo = t.CodigoMora().toInt(&lOk);
        if (!lOk)
            lTipo = 3;
        TDOZuJSONObject m;
        m.Add(QStringLiteral("tipo"), lTipo);
        if (lTipo == 1)
            m.Add(QStringLiteral("valor"), t.ValorMoraJuros());
        else if (lTipo == 2)
            m.Add(QStringLiteral("porcentagem"), t.ValorMoraJuros());
        j.Add(QStringLiteral("jurosMora"), m);
    }
    // A fine date alone is enough for the group. If the value is zero, just tipo 0 is sent;
    // otherwise MultaValorFixo decides whether PercentualMulta is an amount (1) or a percentage
    // (2).
    if (t.DataMulta() > 0) {
        const int lTipo = t.PercentualMulta() > 0 ? (t.MultaValorFixo() ? 1 : 2) : 0;
        TDOZuJSONObject m;
        m.Add(QStringLiteral("tipo"), lTipo);
        if (lTipo > 0)
            m.Add(QStringLiteral("data"), Data(t.DataMulta()));
        if (lTipo == 1)
            m.Add(QStringLiteral("valor"), t.PercentualMulta());
        else if (lTipo == 2)
            m.Add(QStringLiteral("porcentagem"), t.PercentualMulta());
        j.Add(QStringLiteral("multa"), m);
    }

    const TDOZuSacado &s = t.Sacado();
    // Cleaned once and used for both members, because TipoInscricao judges by length and needs the
    // text without punctuation.
    const QString lDocumento = LetrasENumeros(s.CNPJCPF());
    TDOZuJSONObject p;
    p.Add(QStringLiteral("tipoInscricao"), TipoInscricao(lDocumento));
    p.Add(QStringLiteral("numeroInscricao"), lDocumento);
    p.Add(QStringLiteral("nome"), s.NomeSacado());
    p.Add(QStringLiteral("endereco"), s.Logradouro() + u' ' + s.Numero());
    // Sent as a number, so "01310-100" becomes 1310100.
    p.Add(QStringLiteral("cep"), Inteiro64(SomenteNumeros(s.CEP())));
    p.Add(QStringLiteral("cidade"), s.Cidade());
    p.Add(QStringLiteral("bairro"), s.Bairro());
    p.Add(QStringLiteral("uf"), s.UF());
    j.Add(QStringLiteral("pagador"), p);
    const TDOZuSacadoAvalista &a = s.SacadoAvalista();
    if (!a.CNPJCPF().isEmpty()) {
        const QString lDocAvalista = LetrasENumeros(a.CNPJCPF());
        TDOZuJSONObject b;
        b.Add(QStringLiteral("tipoInscricao"), TipoInscricao(lDocAvalista));
        b.Add(QStringLiteral("numeroInscricao"), lDocAvalista);
        b.Add(QStringLiteral("nome"), a.NomeAvalista());
        j.Add(QStringLiteral("beneficiarioFinal"), b);
    }
    if (t.DiasDeNegativacao() > 0) {
        j.Add(QStringLiteral("quantidadeDiasNegativacao"), t.DiasDeNegativacao());
        j.Add(QStringLiteral("orgaoNegativador"), Inteiro64(t.OrgaoNegativador()));
    }
    j.Add(QStringLiteral("indicadorPix"), c.CedenteWS().IndicadorPix() ? QStringLiteral("S") : QStringLiteral("N"));
    return j.ToJSON();
}

// Builds the body of a change from the title's original occurrence. Each handled case sets one
// indicator to "S", and most add a group with the details when the title holds them. An occurrence
// without a case leaves only the agreement number in the body.
QString TBoletoW_BancoBrasil_API::CorpoAlteracao() const
{
    const TDOZuTitulo &t = *FTitulo;
    TDOZuJSONObject j;
    j.Add(QStringLiteral("numeroConvenio"), NumeroConvenio());
    // Adds one discount to a group shared by all three, which works because the caller passes key
    // names that differ by ordinal. Here a positive amount decides, whereas the registration goes
    // by the date.
    const auto lDescontos = [&](const QString &ATipo, const QString &AValor, const QString &APercentual,
                                const QString &AData, TDOZuJSONObject &AGrupo, TDOZuTipoDesconto ATipoDesconto,
                                const Currency &AValorDesconto, TDateTime ADataDesconto) {
        if (AValorDesconto.Raw() <= 0)
            return;
        AGrupo.Add(ATipo, int(ATipoDesconto));
        if (ATipoDesconto == tdValorFixoAteDataInformada)
            AGrupo.Add(AValor, AValorDesconto);
        else if (ATipoDesconto == tdPercentualAteDataInformada)
            AGrupo.Add(APercentual, AValorDesconto);
        AGrupo.Add(AData, Data(ADataDesconto));
    };
    const bool lTemDesconto =
        t.ValorDesconto().Raw() != 0 || t.ValorDesconto2().Raw() != 0 || t.ValorDesconto3().Raw() != 0;
    const QString S = QStringLiteral("S");
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaConcederAbatimento:
        j.Add(QStringLiteral("indicadorIncluirAbatimento"), S);
        if (t.ValorAbatimento().Raw() > 0)
            j.Add(QStringLiteral("abatimento"),
                  TDOZuJSONObject().Add(QStringLiteral("valorAbatimento"), t.ValorAbatimento()));
        break;
    case toRemessaCancelarAbatimento:
    // Cancelling and altering share one indicator. The new amount is added only when positive, so
    // a title whose rebate was zeroed sends the indicator alone.
    case toRemessaAlterarValorAbatimento:
        j.Add(QStringLiteral("indicadorAlterarAbatimento"), S);
        if (t.ValorAbatimento().Raw() > 0)
            j.Add(QStringLiteral("alteracaoAbatimento"),
                  TDOZuJSONObject().Add(QStringLiteral("novoValorAbatimento"), t.ValorAbatimento()));
        break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto: {
        // The same loop serves granting and altering; just the key names differ. The first
        // discount's amount is "valorPrimeiroDesconto" when granted and
        // "novoValorPrimeiroDesconto" when altered.
        const bool lNovo = t.OcorrenciaOriginal().Tipo() == toRemessaAlterarDesconto;
        j.Add(lNovo ? QStringLiteral("indicadorAlterarDesconto") : QStringLiteral("indicadorAtribuirDesconto"), S);
        if (lTemDesconto) {
            TDOZuJSONObject d;
            const char *const kOrdem[] = {"Primeiro", "Segundo", "Terceiro"};
            // These arrays and kOrdem run in parallel: one index picks the name, type, amount and
            // date of the same discount.
            const TDOZuTipoDesconto lTipos[] = {t.TipoDesconto(), t.TipoDesconto2(), t.TipoDesconto3()};
            const Currency lValores[] = {t.ValorDesconto(), t.ValorDesconto2(), t.ValorDesconto3()};
            const TDateTime lDatas[] = {t.DataDesconto(), t.DataDesconto2(), t.DataDesconto3()};
            for (int i = 0; i < 3; ++i) {
                const QString o = QLatin1String(kOrdem[i]);
                if (lNovo)
                    lDescontos(QStringLiteral("tipo") + o + QStringLiteral("Desconto"),
                               QStringLiteral("novoValor") + o + QStringLiteral("Desconto"),
                               QStringLiteral("novoPercentual") + o + QStringLiteral("Desconto"),
                               QStringLiteral("novaDataLimite") + o + QStringLiteral("Desconto"), d, lTipos[i],
                               lValores[i], lDatas[i]);
                else
                    lDescontos(QStringLiteral("tipo") + o + QStringLiteral("Desconto"),
                               QStringLiteral("valor") + o + QStringLiteral("Desconto"),
                               QStringLiteral("percentual") + o + QStringLiteral("Desconto"),
                               QStringLiteral("data") + o + QStringLiteral("Desconto"), d, lTipos[i], lValores[i],
                               lDatas[i]);
            }
            j.Add(lNovo ? QStringLiteral("alteracaoDesconto") : QStringLiteral("desconto"), d);
        }
        break;
    }
    case toRemessaAlterarVencimento:
        j.Add(QStringLiteral("indicadorNovaDataVencimento"), S);
        if (t.Vencimento() > 0)
            j.Add(QStringLiteral("alteracaoData"),
                  TDOZuJSONObject().Add(QStringLiteral("novaDataVencimento"), Data(t.Vencimento())));
        break;
    case toRemessaProtestar:
        j.Add(QStringLiteral("indicadorProtestar"), S);
        if (t.DiasDeProtesto() > 0)
            j.Add(QStringLiteral("protesto"),
                  TDOZuJSONObject().Add(QStringLiteral("quantidadeDiasProtesto"), t.DiasDeProtesto()));
        break;
    case toRemessaSustarProtesto: j.Add(QStringLiteral("indicadorSustacaoProtesto"), S); break;
    case toRemessaCancelarInstrucaoProtesto: j.Add(QStringLiteral("indicadorCancelarProtesto"), S); break;
    case toRemessaDispensarJuros: j.Add(QStringLiteral("indicadorDispensarJuros"), S); break;
    case toRemessaAlterarNomeEnderecoSacado: {
        const TDOZuSacado &s = t.Sacado();
        j.Add(QStringLiteral("indicadorAlterarEnderecoPagador"), S);
        j.Add(QStringLiteral("alteracaoEndereco"), TDOZuJSONObject()
                                                       .Add(QStringLiteral("enderecoPagador"), s.Logradouro())
                                                       .Add(QStringLiteral("bairroPagador"), s.Bairro())
                                                       .Add(QStringLiteral("cidadePagador"), s.Cidade())
                                                       .Add(QStringLiteral("UFPagador"), s.UF())
                                                       .Add(QStringLiteral("CEPPagador"), s.CEP()));
        break;
    }
    case toRemessaAlterarSeuNumero:
        j.Add(QStringLiteral("indicadorAlterarSeuNumero"), S);
        if (!t.SeuNumero().isEmpty())
            j.Add(QStringLiteral("alteracaoSeuNumero"),
                  TDOZuJSONObject().Add(QStringLiteral("codigoSeuNumero"), t.SeuNumero()));
        break;
    case toRemessaCobrarJurosMora:
        j.Add(QStringLiteral("indicadorCobrarJuros"), S);
        if (t.ValorMoraJuros() > 0) {
            bool lOk = false;
            // The type comes from CodigoMora alone. Text that is empty or no number gives 3, which
            // adds neither an amount nor a rate.
            int lTipo = t.CodigoMora().toInt(&lOk);
            if (!lOk)
                lTipo = 3;
            TDOZuJSONObject m;
            m.Add(QStringLiteral("tipoJuros"), lTipo);
            if (lTipo == 1)
                m.Add(QStringLiteral("valorJuros"), t.ValorMoraJuros());
            else if (lTipo == 2)
                m.Add(QStringLiteral("taxaJuros"), t.ValorMoraJuros());
            j.Add(QStringLiteral("juros"), m);
        }
        break;
    case toRemessaAlterarMulta:
        j.Add(QStringLiteral("indicadorCobrarMulta"), S);
        if (t.DataMulta() > 0) {
            // A fine without a positive value is type 3 here, while the registration uses 0 for
            // that case. The start date is sent with each of the three types.
            const int lTipo = t.PercentualMulta() > 0 ? (t.MultaValorFixo() ? 1 : 2) : 3;
            TDOZuJSONObject m;
            m.Add(QStringLiteral("tipoMulta"), lTipo);
            m.Add(QStringLiteral("dataInicioMulta"), Data(t.DataMulta()));
            if (lTipo == 1)
                m.Add(QStringLiteral("valorMulta"), t.PercentualMulta());
            else if (lTipo == 2)
                m.Add(QStringLiteral("taxaMulta"), t.PercentualMulta());
            j.Add(QStringLiteral("multa"), m);
        }
        break;
    case toRemessaDispensarMulta: j.Add(QStringLiteral("indicadorDispensarMulta"), S); break;
    // This occurrence moves the discount deadlines: only dates are sent, each under its own key
    // and only when set, and amounts play no part.
    case toRemessaNaoConcederDesconto:
        j.Add(QStringLiteral("indicadorAlterarDataDesconto"), S);
        if (t.DataDesconto() != 0 || t.DataDesconto2() != 0 || t.DataDesconto3() != 0) {
            TDOZuJSONObject d;
            if (t.DataDesconto() > 0)
                d.Add(QStringLiteral("novaDataLimitePrimeiroDesconto"), Data(t.DataDesconto()));
            if (t.DataDesconto2() > 0)
                d.Add(QStringLiteral("novaDataLimiteSegundoDesconto"), Data(t.DataDesconto2()));
            if (t.DataDesconto3() > 0)
                d.Add(QStringLiteral("novaDataLimiteTerceiroDesconto"), Data(t.DataDesconto3()));
            j.Add(QStringLiteral("alteracaoDataDesconto"), d);
        }
        break;
    case toRemessaAlterarPrazoLimiteRecebimento: {
        j.Add(QStringLiteral("indicadorAlterarPrazoBoletoVencido"), S);
        // Whole days from the due date to the payment limit, so 10 June to 10 July gives 30.
        // Without a limit date the difference is negative for a normal due date, and only the
        // indicator goes out.
        const qint64 lDias = qint64(std::trunc(t.DataLimitePagto() - t.Vencimento()));
        if (lDias > 0)
            j.Add(QStringLiteral("alteracaoPrazo"), TDOZuJSONObject().Add(QStringLiteral("quantidadeDiasAceite"), lDias));
        break;
    }
    case toRemessaNegativacaoSemProtesto:
    case toRemessaPedidoNegativacao:
        j.Add(QStringLiteral("indicadorNegativar"), S);
        if (t.DiasDeNegativacao() > 0) {
            TDOZuJSONObject n;
            n.Add(QStringLiteral("quantidadeDiasNegativacao"), t.DiasDeNegativacao());
            n.Add(QStringLiteral("tipoNegativacao"), 1);
            // The agency is optional here; when present it is sent as a number, with 0 for text
            // that is not numeric.
            if (!t.OrgaoNegativador().isEmpty())
                n.Add(QStringLiteral("orgaoNegativador"), Inteiro64(t.OrgaoNegativador()));
            j.Add(QStringLiteral("negativacao"), n);
        }
        break;
    // Both removals use the same indicator as a new listing, so tipoNegativacao is what tells them
    // apart: 4 or 3 here against 1 above.
    case toRemessaExcluirNegativacaoSerasaBaixar:
    case toRemessaExcluirNegativacaoBaixar: {
        j.Add(QStringLiteral("indicadorNegativar"), S);
        TDOZuJSONObject n;
        n.Add(QStringLiteral("tipoNegativacao"),
              t.OcorrenciaOriginal().Tipo() == toRemessaExcluirNegativacaoSerasaBaixar ? 4 : 3);
        if (!t.OrgaoNegativador().isEmpty())
            n.Add(QStringLiteral("orgaoNegativador"), t.OrgaoNegativador());
        j.Add(QStringLiteral("negativacao"), n);
        break;
    }
    case toRemessaAlteracaoValorNominal:
        j.Add(QStringLiteral("indicadorNovoValorNominal"), S);
        if (t.ValorDocumento().Raw() != 0) {
            TDOZuJSONObject v;
            if (t.ValorDocumento().Raw() > 0)
                v.Add(QStringLiteral("novoValorNominal"), t.ValorDocumento());
            j.Add(QStringLiteral("alteracaoValor"), v);
        }
        break;
    default: break;
    }
    return j.ToJSON();
}

// Sets the HTTP method and the body for the operation. The method is set even without a title, but
// a body is built only with one, since the builders dereference FTitulo. Without a boleto
// component nothing happens.
void TBoletoW_BancoBrasil_API::GerarDados()
{
    if (!FBoleto)
        return;
    switch (FDFeSSL->Operacao()) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo)
            FPDadosMsg = CorpoInclusao();
        break;
    case tpAltera:
        // A change goes to the boleto's own address as a PATCH, carrying only the members that
        // CorpoAlteracao selects.
        FMetodoHTTP = htPATCH;
        if (FTitulo)
            FPDadosMsg = CorpoAlteracao();
        break;
    case tpBaixa:
    case tpPIXCriar:
    case tpPIXCancelar:
        FMetodoHTTP = htPOST;
        if (FTitulo)
            FPDadosMsg = CorpoConvenio();
        break;
    case tpConsulta:
    case tpConsultaDetalhe:
    case tpPIXConsultar:
        // No body: what a previous title left must not travel with a GET.
        FMetodoHTTP = htGET;
        FPDadosMsg.clear();
        break;
    // Listed by name, without a default branch, so that a compiler can warn when a new operation
    // is added to the enumeration and not handled here.
    case tpCancelar:
    case tpTicket:
        throw EDOZuBoletoWSException(OperacaoNaoImplementada(ClassName(), OperacaoToStr(FDFeSSL->Operacao())));
    }
}
