/*
 * Builds the SOAP request that registers one boleto and reads the bank's answer back into the
 * return structure. DefinirURL sets the service address and then obtains the OAuth token,
 * GerarDados writes the title as sch: elements through FGerador, and DefinirEnvelopeSoap wraps the
 * finished message in the envelope. Operations other than tpInclui are refused with an exception,
 * both when the address is set and when the body is generated. On the way back, RetornoEnvio cuts
 * FRetWS down to the content of the SOAP body before the inherited step runs, and LerRetorno takes
 * the fields out of FLeitor.
 */
#include "boleto/ws/bancos/TBoletoW_BancoBrasil.h"

#include <QRegularExpression>

#include <cmath>

#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/TOAuth.h"
#include "boleto/ws/UtilBoletoWS.h"
#include "boleto/ws/bancos/TBoletoW_BancoBrasil_API.h"
#include "dznGerador.h"
#include "dznLeitor.h"

using namespace UtilBoletoWS;

namespace {

// Gives "DD.MM.YYYY" with leading zeros, so 5 March 2024 becomes "05.03.2024", exactly the 10
// characters the date fields demand as both minimum and maximum.
QString Data(TDateTime AData)
{
    // Built by hand: tens of thousands of bodies a run go through here.
    int lAno = 0, lMes = 0, lDia = 0;
    // The time of day is cut off first, so only the calendar day takes part.
    DecodeDate(std::trunc(AData), lAno, lMes, lDia);
    const char16_t r[] = {char16_t(u'0' + lDia / 10), char16_t(u'0' + lDia % 10), u'.', char16_t(u'0' + lMes / 10),
                          char16_t(u'0' + lMes % 10), u'.', char16_t(u'0' + lAno / 1000 % 10),
                          char16_t(u'0' + lAno / 100 % 10), char16_t(u'0' + lAno / 10 % 10), char16_t(u'0' + lAno % 10)};
    // The array has no terminator, so the length must be passed; the constructor copies the
    // characters, which lets the local array go out of scope.
    return QString(reinterpret_cast<const QChar *>(r), 10);
}

QString Namespace()
{
    return EnderecosBoletoWS::Valor(EnderecosBoletoWS::kBBSoapNamespace);
}

}  // namespace

TBoletoW_BancoBrasil::TBoletoW_BancoBrasil(TBoletoWS *ABoletoWS) : TBoletoWSSOAP(ABoletoWS)
{
    Iniciar();
    // Only the slot of the environment in force at construction is filled, and everything that is
    // not production takes the homologation address. FOAuth may be null, in which case
    // Authorization later raises its exception for the missing token.
    if (FOAuth) {
        using namespace EnderecosBoletoWS;
        if (FOAuth->Ambiente() == tawsProducao)
            FOAuth->URL().SetURLProducao(Endereco(kBBSoapOAuth, tawsProducao) + QStringLiteral("/oauth/token"));
        else
            FOAuth->URL().SetURLHomologacao(Endereco(kBBSoapOAuth, tawsHomologacao) + QStringLiteral("/oauth/token"));
    }
}

QString TBoletoW_BancoBrasil::DefinirAtributosEnvelope()
{
    // The sch prefix declared here is the one GerarDados puts before its tags, so the two must
    // change together or the message stops being well-formed for a namespace-aware parser.
    return QStringLiteral("xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:sch=\"") + Namespace() +
           u'"';
}

// Both wrapper elements stay empty because GerarDados opens and closes sch:requisicao itself.
void TBoletoW_BancoBrasil::RootElement()
{
    FPRootElement.clear();
    FPCloseRootElement.clear();
}

// Raises for any operation but tpInclui. DefinirServicoEAction and GerarDados both call it, so the
// refusal does not depend on which of them runs first.
void TBoletoW_BancoBrasil::RecusarOperacao() const
{
    const TOperacao lOperacao = FDFeSSL->Operacao();
    if (lOperacao != tpInclui)
        throw EDOZuBoletoWSException(OperacaoNaoImplementada(ClassName(), OperacaoToStr(lOperacao)));
}

void TBoletoW_BancoBrasil::DefinirURL()
{
    // The address comes first: an operation that is refused there raises before a token is
    // requested.
    DefinirServicoEAction();
    Authorization();
    FPVersaoServico = FDFeSSL->VersaoDF();
}

void TBoletoW_BancoBrasil::DefinirServicoEAction()
{
    RecusarOperacao();
    using namespace EnderecosBoletoWS;
    const QString lServico = QStringLiteral("/registrarBoleto");
    const QString lProducao = Endereco(kBBSoap, tawsProducao);
    const QString lHomologacao = Endereco(kBBSoap, tawsHomologacao);
    // A missing base address stays empty; joined blindly it would become the bare path
    // "/registrarBoleto", which looks like a filled-in URL.
    FPURL->SetURLProducao(lProducao.isEmpty() ? QString() : lProducao + lServico);
    FPURL->SetURLHomologacao(lHomologacao.isEmpty() ? QString() : lHomologacao + lServico);
    // Read back only after both addresses are set, since GetURL picks from what FPURL holds.
    FPServico = FPURL->GetURL();
    FPSoapAction = QStringLiteral("registrarBoleto");
}

// Requests a token by client credentials and turns it into the Authorization header. It raises
// when the request fails and also when it succeeds without yielding a token.
void TBoletoW_BancoBrasil::Authorization()
{
    QString lToken;
    if (FOAuth) {
        // The grant type must be set before the parameters, because the next statement reads it
        // back through GrantType().
        FOAuth->SetGrantType(QStringLiteral("client_credentials"));
        FOAuth->SetParamsOAuth(QStringLiteral("grant_type=") + FOAuth->GrantType() + QStringLiteral("&scope=") +
                               FOAuth->Scope());
        if (!FOAuth->GerarToken())
            throw EDOZuBoletoWSException(ClassName() + QStringLiteral("Erro ao gerar token de Autenticação: %1")
                                                           .arg(FOAuth->ErroComunicacao()));
        lToken = FOAuth->Token();
    }
    // An empty Bearer would only be refused: nothing goes out without a token.
    if (lToken.isEmpty())
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral("Erro ao gerar token de Autenticação: %1")
                                                       .arg(QStringLiteral("nenhum token obtido")));
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + lToken;
}

void TBoletoW_BancoBrasil::DefinirEnvelopeSoap()
{
    // An XML declaration is legal only at the very start of a document, so it has to go before the
    // message is nested inside the Body element.
    const QString lMensagem = SemDeclaracaoXML(FPDadosMsg);
    // This prefix goes on Envelope, Header and Body alike, opening and closing; the envelope
    // attributes must declare it.
    const QString &P = FPSoapVersion;
    FPEnvelopeSoap = u'<' + P + QStringLiteral(":Envelope ") + FPSoapEnvelopeAtributtes + u'>' + u'<' + P +
                     QStringLiteral(":Header/>") + u'<' + P + QStringLiteral(":Body>") + lMensagem + QStringLiteral("</") +
                     P + QStringLiteral(":Body>") + QStringLiteral("</") + P + QStringLiteral(":Envelope>");
}

// Writes the registration in the numbered order of the fields, between the opening and closing
// sch:requisicao. Optional fields are left out altogether instead of being written empty. Without
// a title it does nothing; without a document date or due date it raises before the first element
// is written.
void TBoletoW_BancoBrasil::GerarDados()
{
    if (!FTitulo)
        return;
    RecusarOperacao();
    const TDOZuTitulo &t = *FTitulo;
    // A registration without its dates would reach the bank as 30.12.1899.
    if (t.DataDocumento() <= 0)
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Data do documento (DataDocumento) não informada."));
    if (t.Vencimento() <= 0)
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Data de vencimento (Vencimento) não informada."));
    const TDOZuCedente &c = FBoleto->Cedente();
    TGerador &g = *FGerador;
    // Text fields: adds the sch: prefix and passes the minimum and maximum length on, with one
    // occurrence each.
    const auto S = [&g](const char *AId, const char *ATag, int AMin, int AMax, const QString &AValor,
                        const QString &ADescricao) {
        g.wCampo(tcStr, QLatin1String(AId), QStringLiteral("sch:") + QLatin1String(ATag), AMin, AMax, 1, AValor,
                 ADescricao);
    };
    // The same for numbers, where the field type decides the format: tcDe2 for amounts, tcDe4 for
    // the discount percentage, tcInt for codes and days.
    const auto N = [&g](TDOZuTipoCampo ATipo, const char *AId, const char *ATag, int AMin, int AMax,
                        const Variant &AValor, const QString &ADescricao) {
        g.wCampo(ATipo, QLatin1String(AId), QStringLiteral("sch:") + QLatin1String(ATag), AMin, AMax, 1, AValor,
                 ADescricao);
    };

    g.wGrupo(QStringLiteral("sch:requisicao"));
    S("#01", "numeroConvenio", 1, 9, c.Convenio(), QStringLiteral("Número do Convenio"));
    S("#02", "numeroCarteira", 1, 4, t.Carteira(), QStringLiteral("Número da Carteira"));
    S("#03", "numeroVariacaoCarteira", 1, 4, c.Modalidade(), QStringLiteral("Número da variação de Carteira"));
    S("#04", "codigoModalidadeTitulo", 1, 1, c.CaracTitulo() == tcVinculada ? QStringLiteral("4") : QStringLiteral("1"),
      QStringLiteral("Codigo Modalidade Titulo"));
    S("#05", "dataEmissaoTitulo", 10, 10, Data(t.DataDocumento()), QStringLiteral("Data Documento"));
    S("#06", "dataVencimentoTitulo", 10, 10, Data(t.Vencimento()), QStringLiteral("Vencimento Título"));
    N(tcDe2, "#07", "valorOriginalTitulo", 1, 15, t.ValorDocumento(), QStringLiteral("Valor do Título"));

    QString lTipoDesconto = QStringLiteral("0");
    if (t.ValorDesconto().Raw() > 0)
        lTipoDesconto = t.TipoDesconto() == tdValorAntecipacaoDiaCorrido || t.TipoDesconto() == tdValorAntecipacaoDiaUtil
                            ? QStringLiteral("3")
                            : QStringLiteral("2");
    S("#08", "codigoTipoDesconto", 1, 1, lTipoDesconto, QStringLiteral("Tipo Desconto"));
    // Skipped without a discount, since Data would turn an empty date into 30.12.1899.
    if (lTipoDesconto != QLatin1String("0"))
        S("#09", "dataDescontoTitulo", 10, 10, Data(t.DataDesconto()), QStringLiteral("Data Desconto"));
    if (lTipoDesconto == QLatin1String("3"))
        N(tcDe2, "#10", "valorDescontoTitulo", 1, 15, t.ValorDesconto(), QStringLiteral("Valor Desconto"));
    if (lTipoDesconto == QLatin1String("2"))
        N(tcDe4, "#11", "percentualDescontoTitulo", 1, 15, t.ValorDesconto(), QStringLiteral("Valor Desconto"));
    N(tcDe2, "#12", "valorAbatimentoTitulo", 1, 15, t.ValorAbatimento(), QStringLiteral("Valor Abatimento"));
    if (t.DiasDeProtesto() > 0)
        N(tcInt, "#13", "quantidadeDiaProtesto", 1, 3, t.DiasDeProtesto(), QStringLiteral("Número Dias Protesto"));

    // Interest codes without a case of their own stay 0.
    int lJuros = 0;
    switch (t.CodigoMoraJuros()) {
    case cjValorDia: lJuros = 1; break;
    case cjTaxaMensal: lJuros = 2; break;
    case cjIsento: lJuros = 3; break;
    default: break;
    }
    N(tcInt, "#14", "codigoTipoJuroMora", 1, 1, lJuros, QStringLiteral("Código Mora Juros"));
    // Only code 2 sends a percentage. Codes 0, 1 and 3 all write valorJuroMoraTitulo, so one of
    // the two elements is present in each request.
    if (lJuros == 2)
        N(tcDe2, "#15", "percentualJuroMoraTitulo", 1, 5, t.ValorMoraJuros(), QStringLiteral("Valor Mora Juros"));
    else
        N(tcDe2, "#16", "valorJuroMoraTitulo", 1, 19, t.ValorMoraJuros(), QStringLiteral("Valor Mora Juros"));

    // A fine needs both a positive value and a date, otherwise the type is 0 and no further fine
    // element follows. MultaValorFixo decides how PercentualMulta is read: a value of 10 goes out
    // as an amount of 10.00 with type 1, or as 10 percent with type 2.
    const int lMulta = t.PercentualMulta() > 0 && t.DataMulta() > 0 ? (t.MultaValorFixo() ? 1 : 2) : 0;
    N(tcInt, "#17", "codigoTipoMulta", 1, 1, lMulta, QStringLiteral("Código Mora Juros"));
    if (lMulta > 0)
        S("#18", "dataMultaTitulo", 10, 10, Data(t.DataMulta()), QStringLiteral("Data Multa"));
    if (lMulta == 1)
        N(tcDe2, "#20", "valorMultaTitulo", 1, 19, t.PercentualMulta(), QStringLiteral("Percentual Multa"));
    if (lMulta == 2)
        N(tcDe2, "#19", "percentualMultaTitulo", 1, 7, t.PercentualMulta(), QStringLiteral("Percentual Multa"));

    S("#21", "codigoAceiteTitulo", 1, 1, t.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"),
      QStringLiteral("Aceite"));
    // The code table is shared with the REST class, so a change there alters this request too;
    // "DM" gives 2.
    S("#22", "codigoTipoTitulo", 1, 4, QString::number(TBoletoW_BancoBrasil_API::CodigoTipoTitulo(t.EspecieDoc())),
      QStringLiteral("Tipo Especie"));
    S("#23", "textoDescricaoTipoTitulo", 0, 30, t.EspecieDoc(), QStringLiteral("Tipo Especie"));
    S("#24", "indicadorPermissaoRecebimentoParcial", 1, 1,
      t.TipoPagamento() == tpNao_Aceita_Valor_Divergente ? QStringLiteral("N") : QStringLiteral("S"),
      QStringLiteral("Tipo de Pagamento"));
    S("#25", "textoNumeroTituloBeneficiario", 1, 15, t.SeuNumero(), QStringLiteral("Nosso Número"));
    S("#26", "textoCampoUtilizacaoBeneficiario", 1, 25, c.CodigoCedente(), QStringLiteral("Código do Cedente"));
    S("#27", "codigoTipoContaCaucao", 1, 1, QStringLiteral("0"), QStringLiteral("Nosso Número"));
    // Three zeros, 7 characters of agreement and 10 of title number make the 20 characters
    // allowed. Agreement 1234567 with number 42 gives "00012345670000000042". The true argument
    // cuts longer texts at the right, keeping their first characters.
    S("#28", "textoNumeroTituloCliente", 1, 20,
      QStringLiteral("000") + c.Convenio().rightJustified(7, u'0', true) + t.NossoNumero().rightJustified(10, u'0', true),
      QStringLiteral("Nosso Número"));
    if (t.Mensagem().Count() > 0)
        S("#29", "textoMensagemBloquetoOcorrencia", 0, 220, t.Mensagem().Text().trimmed(), QStringLiteral("Mensagem"));

    const TDOZuSacado &s = t.Sacado();
    S("#30", "codigoTipoInscricaoPagador", 1, 1, s.Pessoa() == pFisica ? QStringLiteral("1") : QStringLiteral("2"),
      QStringLiteral("Nome do Sacado"));
    // Punctuation is dropped and letters are kept: "12.345.678/0001-95" goes out as
    // "12345678000195".
    S("#31", "numeroInscricaoPagador", 0, 15, LetrasENumeros(s.CNPJCPF()), QStringLiteral("Nome do Sacado"));
    S("#32", "nomePagador", 0, 60, s.NomeSacado(), QStringLiteral("Nome do Sacado"));
    S("#33", "textoEnderecoPagador", 0, 60, s.Logradouro(), QStringLiteral("Logradouro do Sacado"));
    S("#34", "numeroCepPagador", 0, 8, s.CEP(), QStringLiteral("CEP"));
    S("#35", "nomeMunicipioPagador", 0, 20, s.Cidade(), QStringLiteral("Cidade do Sacado"));
    S("#36", "nomeBairroPagador", 0, 20, s.Bairro(), QStringLiteral("Bairro do Sacado"));
    S("#37", "siglaUfPagador", 0, 2, s.UF(), QStringLiteral("Sigla da UF"));
    if (!s.Fone().trimmed().isEmpty())
        S("#38", "textoNumeroTelefonePagador", 0, 12, s.Fone(), QStringLiteral("Telefone"));
    const TDOZuSacadoAvalista &a = s.SacadoAvalista();
    // The guarantor's three fields stand or fall together, depending on the document number alone.
    if (!a.CNPJCPF().trimmed().isEmpty()) {
        S("#39", "codigoTipoInscricaoAvalista", 1, 1, a.Pessoa() == pFisica ? QStringLiteral("1") : QStringLiteral("2"),
          QStringLiteral("Nome Avalista"));
        S("#40", "numeroInscricaoAvalista", 0, 15, LetrasENumeros(a.CNPJCPF()), QStringLiteral("Nome Avalista"));
        S("#41", "nomeAvalistaTitulo", 0, 60, a.NomeAvalista(), QStringLiteral("Nome Avalista"));
    }
    // The user key of the assignor wins; the configured one serves only when that is empty.
    const QString lChave = c.CedenteWS().KeyUser().isEmpty()
                               ? EnderecosBoletoWS::Valor(EnderecosBoletoWS::kBBSoapChaveUsuario)
                               : c.CedenteWS().KeyUser();
    S("#42", "codigoChaveUsuario", 1, 8, lChave, QStringLiteral("Key User Código Chave Usuário"));
    S("#43", "codigoTipoCanalSolicitacao", 1, 1, QStringLiteral("5"), QStringLiteral("Canal de Solicitação do Serviço"));
    // The slash closes the group opened at the top; the two calls must stay paired.
    g.wGrupo(QStringLiteral("/sch:requisicao"));
}

// Keeps only what lies inside the SOAP body. The prefix must be SOAP-ENV, in upper or lower case;
// an answer with another prefix, or with no body at all, leaves FRetWS empty.
bool TRetornoEnvio_BancoBrasil::RetornoEnvio(int AIndex)
{
    // The class [\s\S] also matches line breaks, which a plain dot would not. The match is greedy
    // and so runs to the last closing Body tag. Being static, the pattern is built once.
    static const QRegularExpression kCorpo(QStringLiteral("<SOAP-ENV:Body[^>]*>([\\s\\S]*)</SOAP-ENV:Body\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kCorpo.match(FRetWS);
    FRetWS = m.hasMatch() ? m.captured(1).trimmed() : QString();
    return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

bool TRetornoEnvio_BancoBrasil::LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS)
{
    QString lTexto = FLeitor->Arquivo;
    // Tags are looked up below by their bare names, so the ns0 prefix and its declaration are
    // stripped first. The declaration contains "ns0=" and not "ns0:", so the first removal leaves
    // it intact for the second to find.
    lTexto.remove(QStringLiteral("ns0:"));
    lTexto.remove(QStringLiteral(" xmlns:ns0=\"") + Namespace() + u'"');
    FLeitor->Arquivo = lTexto;
    try {
        // An answer without a "resposta" element returns true with ARetornoWS untouched, so true
        // alone does not mean that return data was read.
        if (FLeitor->rExtrai(1, QStringLiteral("resposta")).isEmpty())
            return true;
        ARetornoWS.HTTPResultCode = FHTTPResultCode;
        // Despite its name, the field receives the request as it was sent, which here is XML.
        ARetornoWS.JSONEnvio = FEnvWS;
        ARetornoWS.Header.Operacao = FDOZuBoleto->Configuracoes().WebService().Operacao();
        const auto T = [this](const char *ATag) {
            return FLeitor->rCampo(tcStr, QLatin1String(ATag)).AsString();
        };
        ARetornoWS.CodRetorno = T("codigoRetornoPrograma");
        ARetornoWS.OriRetorno = T("nomeProgramaErro");
        ARetornoWS.MsgRetorno = T("textoMensagemErro");
        ARetornoWS.DadosRet.Excecao = T("numeroPosicaoErroPrograma");
        ARetornoWS.DadosRet.ControleNegocial.OriRetorno = T("codigoCliente");
        ARetornoWS.DadosRet.ControleNegocial.CodRetorno = T("numeroContratoCobranca");
        ARetornoWS.DadosRet.IDBoleto.CodBarras = T("codigoBarraNumerico");
        ARetornoWS.DadosRet.IDBoleto.LinhaDig = T("linhaDigitavel");
        ARetornoWS.DadosRet.IDBoleto.NossoNum = T("textoNumeroTITULOCobrancaBb");
    } catch (const Exception &) {
        return false;
    }
    return true;
}
