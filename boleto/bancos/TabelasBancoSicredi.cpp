/*
 * Maps Sicredi's return codes, remittance movements and document kinds to the program's own kinds
 * and back, out of constant arrays with no mutable state. A return lookup goes through the rows of
 * the chosen CNAB layout, then the rows both layouts share, then a small table that serves one
 * direction only, and stops at the first hit. Reading and writing therefore need the same layout
 * flag, and still do not mirror each other for every kind. A lookup that finds nothing gives a
 * fixed fallback instead of an error.
 */
#include "boleto/bancos/TabelasBancoSicredi.h"

#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kRetorno240[] = {
    {"07", toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de desconto"},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do desconto"},
    {"24", toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {"25", toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {"26", toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {"27", toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {"36", toRetornoBaixaRejeitada, "36-Baixa Rejeitada"},
    {"51", toRetornoTituloDDAReconhecidoPagador, "51-Título Dda Reconhecido Pelo Pagador"},
    {"52", toRetornoTituloDDANaoReconhecidoPagador, "52-Título Dda não Reconhecido Pelo Pagador"},
    {"91", toRetornoIntensaoPagamento, "07-Intenção de pagamento"},
};
// The same number can mean another thing in each layout: 07 confirms a discount instruction in
// CNAB 240 and is a payment intention here; 27 is a change of other data there and a rejected
// write-off here. Such rows must stay out of the shared table.
constexpr TOcorrencia kRetorno400[] = {
    {"07", toRetornoIntensaoPagamento, "07-Intenção de pagamento"},
    {"10", toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {"24", toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada Por Cep Irregular"},
    {"27", toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {"29", toRetornoRejeicaoSacado, "29-Rejeição do Pagador"},
    {"32", toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {"33", toRetornoAlteracaoDadosNovaEntrada, "33-Confirmação de Pedido de Alteração de Outros Dados"},
    {"34", toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção em Carteira"},
    {"35", toRetornoAceiteSacado, "35-Aceite do Pagador"},
};
// Both layouts: after the layout's rows. A kind listed twice is written as its first row.
constexpr TOcorrencia kRetornoComum[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidação"},
    {"09", toRetornoBaixadoViaArquivo, "09-Baixa"},
    {"12", toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação do Recebimento Instrução de Abatimento"},
    {"13", toRetornoRecebimentoInstrucaoCancelarAbatimento, "13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {"14", toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação do Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", toRetornoEntradaEmCartorio, "23-Entrada de Título em Cartório"},
    {"28", toRetornoDebitoTarifas, "28-Débito de Tarifas Custas"},
    {"30", toRetornoAlteracaoDadosRejeitados, "30-Alteração Rejeitada"},
    {"78", toRetornoConfRecPedidoNegativacao, "78-Confirmação de Recebimento de Pedido de Negativação"},
    {"79", toRetornoConfRecPedidoExclusaoNegativacao, "79-Confirmação de Recebimento de Pedido Exclusão de Negativação"},
    {"80", toRetornoConfEntradaNegativacao, "80-Confirmação de Entrada de Negativação"},
    {"81", toRetornoEntradaNegativacaoRejeitada, "81-Entrada de Negativação Rejeitada"},
    {"82", toRetornoConfExclusaoNegativacao, "82-Confirmação de Exclusão de Negativação"},
    {"83", toRetornoExclusaoNegativacaoRejeitada, "83-Exclusão de Negativação Rejeitada"},
    {"84", toRetornoExcusaoNegativacaoOutrosMotivos, "84-Exclusão de Negativação por Outros Motivos"},
    {"85", toRetornoOcorrenciaInfOutrosMotivos, "85-Ocorrência Informacional por Outros Motivos"},
};
// A code read as a kind that is written back as another, and a kind no code reads as.
constexpr TOcorrencia kSoLeitura[] = {{"10", toRetornoBaixadoInstAgencia}};
// Code 09 reads as toRetornoBaixadoViaArquivo from the shared rows, so toRetornoBaixado is written
// as 09 but comes back as the other kind.
constexpr TOcorrencia kSoEscrita[] = {{"09", toRetornoBaixado}};
// Row order matters: MovimentosLidos400 takes the first eight rows, up to "31". A row inserted
// among them pushes "31" out of the readable part unless that count is raised too.
constexpr TOcorrencia kMovimentos400[] = {
    {"02", toRemessaBaixar},
    {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento},
    {"09", toRemessaProtestar},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa},
    {"19", toRemessaCancelarInstrucaoProtesto},
    {"31", toRemessaOutrasOcorrencias},
    {"45", toRemessaNegativacaoSerasa},
    {"75", toRemessaExcluirNegativacaoSerasa},
    {"76", toRemessaExcluirNegativacaoSerasaBaixar},
};
// Codes do not carry over from CNAB 400: the two protest cancellations are 18 and 19 there but 10
// and 11 here.
constexpr TOcorrencia kMovimentos240[] = {
    {"02", toRemessaBaixar},
    {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento},
    {"07", toRemessaConcederDesconto},
    {"08", toRemessaCancelarDesconto},
    {"09", toRemessaProtestar},
    {"10", toRemessaCancelarInstrucaoProtestoBaixa},
    {"11", toRemessaCancelarInstrucaoProtesto},
    {"12", toRemessaAlterarJurosMora},
    {"13", toRemessaDispensarJuros},
    {"16", toRemessaAlterarDesconto},
    {"17", toRemessaNaoConcederDesconto},
    {"31", toRemessaOutrasOcorrencias},
    {"45", toRemessaNegativacaoSerasa},
    {"75", toRemessaExcluirNegativacaoSerasa},
    {"76", toRemessaExcluirNegativacaoSerasaBaixar},
};
// The letters stand for what a change of other data touches, so the rows carry their own enum in
// place of the occurrence kind.
constexpr TCodigoTexto<TDOZuComplementoOcorrenciaOutrosDados> kComplementos[] = {
    {"A", TCompDesconto, "Desconto"},
    {"B", TCompJurosDia, "Juros por dia"},
    {"C", TCompDescontoDiasAntecipacao, "Desconto por dia de antecipação "},
    {"D", TCompDataLimiteDesconto, "Data limite para concessão de desconto"},
    {"E", TCompCancelaProtestoAutomatico, "Cancelamento de protesto automático "},
    {"F", TCompCarteiraCobranca, "Carteira de cobrança"},
    {"G", TCompCancelaNegativacaoAutomatica, "Cancelamento de negativação automática"},
};
// Kind, CNAB 400 letter and CNAB 240 code; "OS" is read back for an empty letter too.
struct TEspecie {
    // A null letter or code means the kind has none in that layout; the lookups must skip it so
    // that their default applies.
    const char *Especie, *Letra, *Codigo240;
};
// Kinds and letters each occur once, so row order does not decide a match. "NR" has a letter but
// no CNAB 240 code and is written there as "99"; "NPR" and "BP" have no letter and are written in
// CNAB 400 as "A".
constexpr TEspecie kEspecies[] = {
    {"DMI", "A", "03"}, {"DR", "B", "06"}, {"NP", "C", "12"}, {"NR", "D", nullptr}, {"NS", "E", "16"},
    {"RC", "G", "17"}, {"LC", "H", "07"}, {"ND", "I", "19"}, {"DSI", "J", "05"}, {"OS", "K", nullptr},
    {"NPR", nullptr, "13"}, {"BP", nullptr, "32"},
};
// clang-format on

const TOcorrencia *LinhaDoCodigo(std::span<const TOcorrencia> ATabela, QStringView ACodigo)
{
    // The table is a short-lived wrapper that lends its search to a bare array. The arrays passed
    // in are constants of this namespace, so the row outlives the wrapper. Callers take null as
    // "not here" and go on to the next array.
    const TTabelaCodigosCnab<TDOZuTipoOcorrencia> t{ATabela};
    return t.LinhaDoCodigo(ACodigo);
}

const TOcorrencia *LinhaDoTipo(std::span<const TOcorrencia> ATabela, TDOZuTipoOcorrencia ATipo)
{
    const TTabelaCodigosCnab<TDOZuTipoOcorrencia> t{ATabela};
    return t.LinhaDoMembro(ATipo);
}

// Both branches are turned into spans explicitly, so the two arrays may grow to different lengths
// without breaking the conditional.
std::span<const TOcorrencia> DoLayout(bool A240)
{
    return A240 ? std::span<const TOcorrencia>(kRetorno240) : std::span<const TOcorrencia>(kRetorno400);
}

}  // namespace

namespace TabelasBancoSicredi {

TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240)
{
    // In CNAB 240, code 10 misses the layout's rows and the shared rows and is found in
    // kSoLeitura; in CNAB 400 the layout's own row already answers it.
    return UtilBancos::ComDoisDigitos(ACodigo, [A240](QStringView c) {
        const TOcorrencia *l = LinhaDoCodigo(DoLayout(A240), c);
        if (!l)
            l = LinhaDoCodigo(kRetornoComum, c);
        if (!l)
            l = LinhaDoCodigo(kSoLeitura, c);
        // A code in none of the three arrays is still reported, as an occurrence of the general
        // kind.
        return l ? l->Membro : toRetornoOutrasOcorrencias;
    });
}

QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240)
{
    // toRetornoLiquidadoEmCartorio gives "15" in CNAB 400. CNAB 240 has no row for it in any of
    // the arrays searched, so it ends at the fallback.
    const TOcorrencia *l = LinhaDoTipo(DoLayout(A240), ATipo);
    if (!l)
        l = LinhaDoTipo(kRetornoComum, ATipo);
    if (!l)
        l = LinhaDoTipo(kSoEscrita, ATipo);
    // The fallback "02" is also the code of a confirmed entry, so the result alone does not tell
    // an unlisted kind from that one.
    return l ? QString::fromLatin1(l->Codigo) : QStringLiteral("02");
}

QString DescricaoOcorrencia(int ACodigo, bool A240)
{
    // The one-direction arrays are not searched for texts: code 10 in CNAB 240 has a kind but an
    // empty description. A row without text does not end the search. The texts hold accents and
    // need UTF-8 decoding, while the codes are plain ASCII.
    return UtilBancos::ComDoisDigitos(ACodigo, [A240](QStringView c) {
        for (const std::span<const TOcorrencia> t : {DoLayout(A240), std::span<const TOcorrencia>(kRetornoComum)})
            for (const TOcorrencia &l : t)
                if (TTabelaCodigosCnab<TDOZuTipoOcorrencia>::MesmoCodigo(c, l.Codigo) && l.Texto)
                    return QString::fromUtf8(l.Texto);
        return QString();
    });
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa400()
{
    // The table is a compile-time constant with static storage, so the reference returned stays
    // valid for the whole run. "01" with toRemessaRegistrar is given beside the rows, not as one
    // of them.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos400, "01", toRemessaRegistrar};
    return l;
}

// The negativation codes are written, not read back.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosLidos400()
{
    // The eight rows kept are 02, 04, 05, 06, 09, 18, 19 and 31; 45, 75 and 76 fall outside.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{std::span(kMovimentos400).first(8), "01", toRemessaRegistrar};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa240()
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos240, "01", toRemessaRegistrar};
    return l;
}

const TTabelaCodigosCnab<TDOZuComplementoOcorrenciaOutrosDados> &Complementos()
{
    // A blank stands here where the movement tables pass "01".
    static constexpr TTabelaCodigosCnab<TDOZuComplementoOcorrenciaOutrosDados> l{kComplementos, " "};
    return l;
}

QString EspecieLetra400(const QString &AEspecie)
{
    // The match is case-sensitive. Without the null test, "NPR" would match its row and return an
    // empty text instead of "A".
    for (const TEspecie &e : kEspecies)
        if (e.Letra && AEspecie == QLatin1StringView(e.Especie))
            return QString::fromLatin1(e.Letra);
    return QStringLiteral("A");
}

QString Especie240(const QString &AEspecie)
{
    // "DMI" gives "03"; "OS" is listed but has no code here, so it ends at "99" just like an
    // unknown kind.
    for (const TEspecie &e : kEspecies)
        if (e.Codigo240 && AEspecie == QLatin1StringView(e.Especie))
            return QString::fromLatin1(e.Codigo240);
    return QStringLiteral("99");
}

QString EspecieDaLetra400(const QString &ALetra)
{
    // The empty letter must be settled before the loop, since no row holds one. Reading is not the
    // inverse of writing: "NPR" goes out as "A", and "A" comes back as "DMI". A letter without a
    // row, such as "F", gives an empty text.
    if (ALetra.isEmpty())
        return QStringLiteral("OS");
    for (const TEspecie &e : kEspecies)
        if (e.Letra && ALetra == QLatin1StringView(e.Letra))
            return QString::fromLatin1(e.Especie);
    return QString();
}

}  // namespace TabelasBancoSicredi
