/*
 * Converts boleto enumerations to and from the fixed texts of web services, and reads the digits
 * out of a textual interleaved 2 of 5 barcode. Where a type converts both ways, the two directions
 * share one constant table, so a changed row reaches both. Texts go through TextoParaMembro, which
 * reports success in AOk; members go back through CodigoDoMembro. The barcode reader uses none of
 * these tables: it matches blocks of five characters against its own pattern list.
 */
#include "boleto/DOZuBoletoTipos.h"

#include "DOZuCodigoLista.h"
#include "boleto/EDOZuBoleto.h"

#include <array>

namespace {

// Rows do not follow the declaration order of TOperacao (tpTicket stands before
// tpConsultaDetalhe), so members are looked up by value, not by index. The first row is also the
// answer for unknown text, so moving it changes what a failed read returns: tpInclui.
constexpr TCodigoEnum<TOperacao> kOperacoes[] = {
    {"INCLUI_BOLETO", tpInclui},         {"ALTERA_BOLETO", tpAltera},
    {"BAIXA_BOLETO", tpBaixa},           {"CONSULTA_BOLETO", tpConsulta},
    {"GERA_TICKET", tpTicket},           {"CONSULTA_BOLETO_DETALHE", tpConsultaDetalhe},
    {"PIX_CRIAR", tpPIXCriar},           {"PIX_CANCELAR", tpPIXCancelar},
    {"PIX_CONSULTAR", tpPIXConsultar},   {"CANCELAR_BOLETO", tpCancelar},
};

constexpr TCodigoEnum<TDOZuCodigoJuros> kCodigosJuros[] = {
    {"VALOR_POR_DIA", cjValorDia}, {"TAXA_MENSAL", cjTaxaMensal}, {"ISENTO", cjIsento},
    {"VALOR_MENSAL", cjValorMensal}, {"TAXA_DIARIA", cjTaxaDiaria},
};

// An unknown text reads as cnNenhum, the first row. DEVOLVER is the text of cnNaoProtestar, so the
// names alone do not give the mapping.
constexpr TCodigoEnum<TDOZuCodigoNegativacao> kCodigosNegativacao[] = {
    {"NENHUM", cnNenhum},          {"PROTESTAR", cnProtestarCorrido}, {"PROTESTAR_UTEIS", cnProtestarUteis},
    {"DEVOLVER", cnNaoProtestar},  {"NEGATIVAR", cnNegativar},        {"NAO_NEGATIVAR", cnNaoNegativar},
    {"CANCELAMENTO", cnCancelamento}, {"NEGATIVAR_UTEIS", cnNegativarUteis},
};

constexpr TCodigoEnum<TTipo_Pagamento> kTiposPagamento[] = {
    {"ACEITA_QUALQUER_VALOR", tpAceita_Qualquer_Valor},
    {"ACEITA_VALORES_ENTRE_MINIMO_MAXIMO", tpAceita_Valores_entre_Minimo_Maximo},
    {"NAO_ACEITA_VALOR_DIVERGENTE", tpNao_Aceita_Valor_Divergente},
    {"SOMENTE_VALOR_MINIMO", tpSomente_Valor_Minimo},
};

// With atSim in the first row, a text such as "X" returns yes with AOk false; a caller must test
// AOk before using the member.
constexpr TCodigoEnum<TDOZuAceiteTitulo> kIndicadoresSN[] = {{"S", atSim}, {"N", atNao}};

constexpr TCodigoEnum<TMetodoHTTP> kMetodosHTTP[] = {
    {"POST", htPOST}, {"GET", htGET}, {"PATCH", htPATCH}, {"PUT", htPUT}, {"DELETE", htDELETE},
};

// No match leaves the first row's member, as the web-service readers expect.
template <typename E, std::size_t N>
E TextoParaMembro(const TCodigoEnum<E> (&ATabela)[N], const QString &AValue, bool &AOk)
{
    E lMembro = ATabela[0].Membro;
    AOk = MembroDoCodigo(ATabela, AValue, TBuscaCodigo::UltimoSemCaixa, lMembro);
    return AOk ? lMembro : ATabela[0].Membro;
}

// The 2 of 5 pattern of each digit, wide elements as 1.
constexpr std::array<const char *, 10> kPadroes2de5 = {"00110", "10001", "01001", "11000", "00101",
                                                       "10100", "01100", "00011", "10010", "01010"};

// Compares all five elements with each digit's pattern and returns the digit, or -1 when none
// matches. False, false, true, true, false is 00110, hence 0.
constexpr int DigitoDoPadrao(const bool (&AElementos)[5])
{
    for (int d = 0; d < 10; ++d) {
        bool lIgual = true;
        for (int i = 0; i < 5; ++i)
            lIgual = lIgual && ((kPadroes2de5[d][i] == '1') == AElementos[i]);
        if (lIgual)
            return d;
    }
    return -1;
}

}  // namespace

TOperacao StrToOperacao(bool &AOk, const QString &AValue) { return TextoParaMembro(kOperacoes, AValue, AOk); }
QString OperacaoToStr(TOperacao AValue) { return CodigoDoMembro(kOperacoes, AValue); }

TDOZuCodigoJuros StrToCodigoJuros(bool &AOk, const QString &AValue)
{
    return TextoParaMembro(kCodigosJuros, AValue, AOk);
}
QString CodigoJurosToStr(TDOZuCodigoJuros AValue) { return CodigoDoMembro(kCodigosJuros, AValue); }

TDOZuCodigoNegativacao StrToCodigoNegativacao(bool &AOk, const QString &AValue)
{
    return TextoParaMembro(kCodigosNegativacao, AValue, AOk);
}

TTipo_Pagamento StrToTipoPagamento(bool &AOk, const QString &AValue)
{
    return TextoParaMembro(kTiposPagamento, AValue, AOk);
}
QString TipoPagamentoToStr(TTipo_Pagamento AValue) { return CodigoDoMembro(kTiposPagamento, AValue); }

TDOZuAceiteTitulo StrToIndicadorSN(bool &AOk, const QString &AValue)
{
    return TextoParaMembro(kIndicadoresSN, AValue, AOk);
}
QString IndicadorSNToStr(TDOZuAceiteTitulo AValue) { return CodigoDoMembro(kIndicadoresSN, AValue); }

QString MetodoHTTPToStr(TMetodoHTTP AValue) { return CodigoDoMembro(kMetodosHTTP, AValue); }

QString TipoAmbienteWSToStr(TTipoAmbienteWS AValue)
{
    switch (AValue) {
    case tawsProducao:
        return QStringLiteral("Produção");
    case tawsHomologacao:
        return QStringLiteral("Homologação");
    case tawsSandBox:
        return QStringLiteral("SandBox");
    }
    return QString();
}

QString DecodificarBarrasITF25(const QString &ABarras)
{
    QString lBarras = ABarras;
    // The marks go before the blocks are counted, otherwise a leading "<" would shift every group
    // of five.
    lBarras.remove(u'<').remove(u'>');
    // Integer division drops the incomplete tail: 12 characters make 2 blocks and 4 digits.
    const qsizetype lBlocos = lBarras.size() / 5;
    QString lResultado;
    lResultado.reserve(lBlocos * 2);
    for (qsizetype b = 0; b < lBlocos; ++b) {
        const QStringView lBloco = QStringView(lBarras).mid(b * 5, 5);
        // Bars spell the first digit, the spaces after them the second; only n, w, N and W exist.
        bool lBarrasLargas[5] = {};
        bool lEspacosLargos[5] = {};
        bool lValido = true;
        for (int i = 0; i < 5; ++i) {
            const char16_t c = lBloco[i].unicode();
            lValido = lValido && (c == u'n' || c == u'w' || c == u'N' || c == u'W');
            // Case tells the space and the letter tells the bar: "NnwwN" has bars 00110 and spaces
            // 10001, so it reads "01".
            lBarrasLargas[i] = c == u'w' || c == u'W';
            lEspacosLargos[i] = c == u'N' || c == u'W';
        }
        const int lPrimeiro = lValido ? DigitoDoPadrao(lBarrasLargas) : -1;
        const int lSegundo = lValido ? DigitoDoPadrao(lEspacosLargos) : -1;
        // A foreign character and a pattern that belongs to no digit both end here as -1. The
        // position in the message is the block's number from 1, not a character index.
        if (lPrimeiro < 0 || lSegundo < 0)
            throw EDOZuBoleto(QStringLiteral("Bloco inválido encontrado: \"%1\" na posição %2")
                                  .arg(lBloco.toString())
                                  .arg(b + 1));
        lResultado += QChar(char16_t(u'0' + lPrimeiro));
        lResultado += QChar(char16_t(u'0' + lSegundo));
    }
    return lResultado;
}
