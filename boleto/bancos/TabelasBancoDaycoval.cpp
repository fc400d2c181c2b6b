/*
 * Maps Daycoval's codes to the program's kinds and texts through constant tables, with a small
 * search for the reason texts. Return occurrences use two tables, one with a text for each row and
 * a wider one that folds several codes into one kind. Remittance codes are split in the same way,
 * one table for reading and one for writing, because some codes stand for different kinds in each.
 * The public functions hand out references to static tables, so callers share one copy and nothing
 * changes at run time. Reasons take another path: the occurrence kind picks a group first, and the
 * code is then looked up in that group alone.
 */
#include "boleto/bancos/TabelasBancoDaycoval.h"

#include <span>

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;
using TMotivo = TCodigoTexto<int>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"01", toRetornoEntradaConfirmadaNaCip, "01 Entrada Confirmada na CIP"},
    {"02", toRetornoRegistroConfirmado, "02 Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03 Entrada Rejeitada"},
    {"05", toRetornoAlteracaoSeuNumero, "05 Campo Livre Alterado"},
    {"06", toRetornoLiquidado, "06 Liquidação Normal"},
    {"08", toRetornoLiquidadoEmCartorio, "08 Liquidação em Cartório"},
    {"09", toRetornoBaixaAutomatica, "09 Baixa Automática"},
    {"10", toRetornoBaixaPorTerSidoLiquidado, "10 Baixa pôr ter sido liquidado"},
    {"12", toRetornoAbatimentoConcedido, "12 Confirma Abatimento"},
    {"13", toRetornoAbatimentoCancelado, "13 Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14 Vencimento Alterado"},
    {"15", toRetornoBaixaRejeitada, "15 Baixa Rejeitada"},
    {"16", toRetornoInstrucaoRejeitada, "16 Instrução Rejeitada"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19 Confirma Recebimento de Ordem de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20 Confirma Recebimento de Ordem de Sustação"},
    {"23", toRetornoEncaminhadoACartorio, "23 Título enviado para Cartório"},
    {"24", toRetornoRecebimentoInstrucaoNaoProtestar, "24 Confirma recebimento de ordem de não protestar"},
    {"28", toRetornoDebitoTarifas, "28 Débito de tarifas/custas \u2013 Correspondentes"},
    {"43", toRetornoProtestado, "43 Baixado por ter sido protestado"},
};
// Several codes share a kind here: "05" and "22" both give toRetornoAlteracaoSeuNumero, while
// "28", "40" and "96" to "99" give toRetornoDebitoTarifas. kOcorrencias has one row for each of
// those kinds, so a "97" read through this table is described there by the row "28". The rows
// carry no text because they serve only to find a kind.
constexpr TOcorrencia kCodigos[] = {
    {"01", toRetornoEntradaConfirmadaNaCip}, {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado},
    {"05", toRetornoAlteracaoSeuNumero}, {"22", toRetornoAlteracaoSeuNumero}, {"06", toRetornoLiquidado},
    {"08", toRetornoLiquidadoEmCartorio}, {"09", toRetornoBaixaAutomatica}, {"10", toRetornoBaixaPorTerSidoLiquidado},
    {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado},
    {"15", toRetornoBaixaRejeitada}, {"16", toRetornoInstrucaoRejeitada}, {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"23", toRetornoEncaminhadoACartorio},
    {"24", toRetornoRecebimentoInstrucaoNaoProtestar}, {"28", toRetornoDebitoTarifas}, {"40", toRetornoDebitoTarifas},
    {"96", toRetornoDebitoTarifas}, {"97", toRetornoDebitoTarifas}, {"98", toRetornoDebitoTarifas},
    {"99", toRetornoDebitoTarifas}, {"43", toRetornoProtestado},
};
// Not interchangeable with kMovimentos: here "10", "11" and "18" give
// toRemessaCancelarInstrucaoProtesto, toRemessaProtestoFinsFalimentares and
// toRemessaCancelarInstrucaoProtestoBaixa. The codes "30" to "47" exist only on this side.
constexpr TOcorrencia kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa}, {"08", toRemessaAlterarSeuNumero},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtesto}, {"11", toRemessaProtestoFinsFalimentares},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa}, {"30", toRemessaExcluirSacadorAvalista},
    {"31", toRemessaOutrasAlteracoes}, {"34", toRemessaBaixaporPagtoDiretoCedente}, {"35", toRemessaCancelarInstrucao},
    {"37", toRemessaAlterarVencimentoSustarProtesto}, {"38", toRemessaCedenteDiscordaSacado},
    {"47", toRemessaCedenteSolicitaDispensaJuros},
};
// The rows "02" and "04" to "09" agree with kRemessa, but "10", "11" and "18" belong to other
// kinds. A toRemessaNaoProtestar written as "10" is therefore found in kRemessa as
// toRemessaCancelarInstrucaoProtesto.
constexpr TOcorrencia kMovimentos[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa}, {"08", toRemessaAlterarSeuNumero},
    {"09", toRemessaProtestar}, {"10", toRemessaNaoProtestar}, {"11", toRemessaDispensarJuros},
    {"18", toRemessaSustarProtesto},
};
// The second value of each row is the document kind's abbreviation, so "12" pairs with "DS".
constexpr TCodigoTexto<const char *> kEspecies[] = {{"01", "DM"}, {"05", "RC"}, {"12", "DS"}, {"99", "OU"}};

// The 0 in each row of the reason groups only fills the member field of TCodigoTexto, since Motivo
// reads just the code and the text. The texts already begin with their code, so nothing has to be
// put in front of them.
constexpr TMotivo kBaixaRejeitada[] = {
    {"05", 0, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {"06", 0, "06-Solicitação de baixa para título não registrado no sistema"},
    {"08", 0, "08-Solicitação de baixa para título em float"},
};
// Reason codes have a meaning only within their group: "05" is a due date problem here, but a
// title already written off or settled in kBaixaRejeitada. Merging the groups would make the first
// "05" hide the other.
constexpr TMotivo kInstrucaoRejeitada[] = {
    {"04", 0, "04-Data de Vencimento não numérica ou inválida"},
    {"05", 0, "05-Data de vencimento inválida ou fora do prazo mínimo"},
    {"14", 0, "14-Registro em duplicidade"},
    {"19", 0, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {"20", 0, "20-Campo livre informado"},
    {"21", 0, "21-Título não registrado no sistema"},
    {"22", 0, "22-Título baixada ou liquidado"},
    {"26", 0, "26-Espécie de documento inválida"},
    {"27", 0, "27-Instrução não aceita, pôr não ter sido emitida ordem de protesto ao cartório"},
    {"28", 0, "28-Título tem instrução de cartório ativa"},
    {"29", 0, "29-Título não tem instrução de cartório ativa"},
    {"30", 0, "30-Existe instrução de não protestar, ativa para o título"},
    {"36", 0, "36-Valor de permanência (mora) não numérico"},
    {"37", 0, "37-Título Descontado Instrução não permitida para a carteira"},
    {"38", 0, "38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {"39", 0, "39-Título em cartório"},
    {"40", 0, "40-Instrução recusada - cobrança vinculada / caucionada"},
    {"44", 0, "44-Título zerado ou em brancos ou não numérico na remessa"},
    {"99", 0, "99-Ocorrência desconhecida na remessa"},
};
// The rows the bank's rejection list is known by; its other codes answer the default text.
constexpr TMotivo kRegistroRecusado[] = {
    {"03", 0, "03-CEP inválido \u2013 Não temos cobrador \u2013 Cobrador não Localizado"},
    {"14", 0, "14-Registro em duplicidade"},
    {"42", 0, "42-Título já existente em nossos registros. Nosso número não aceito"},
    {"46", 0, "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente."},
    {"57", 0, "57-Remessa contendo duas instruções incompatíveis \u2013 não protestar e dias de protesto ou prazo para protesto inválido."},
    {"60", 0, "60-CNPJ/CPF do sacado inválido \u2013 título recusado"},
    {"99", 0, "99-Título não acatado pelo banco \u2013 entrar em contato Gerente da conta"},
    {"AA", 0, "AA-Serviço de Cobrança inválido"},
    {"CD", 0, "CD-Efetivação de protesto sem agenda válida"},
    {"DM", 0, "DM-Cliente sem Código de Flash cadastrado no cobrador"},
    {"EB", 0, "EB-HSBC não aceita endereço de sacado com mais de 38 caracteres"},
};
// clang-format on

QString Motivo(std::span<const TMotivo> AGrupo, const QString &ACodigo)
{
    // The comparison is exact, so "aa" or "AA " does not find the row "AA", and the caller must
    // pass the code in the form the rows use. Codes are plain ASCII and can be compared as
    // Latin-1, while the texts hold accents and dashes and must be decoded as UTF-8.
    for (const TMotivo &l : AGrupo)
        if (ACodigo == QLatin1StringView(l.Codigo))
            return QString::fromUtf8(l.Texto);
    // The code stays visible in the answer: "77" gives "77-Motivo desconhecido".
    return ACodigo + QStringLiteral("-Motivo desconhecido");
}

}  // namespace

namespace TabelasBancoDaycoval {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias()
{
    // The extra values repeat the row "02" of kOcorrencias, so a change to that row's text has to
    // be made here as well.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kOcorrencias, "02", toRetornoRegistroConfirmado,
                                                              "02 Entrada Confirmada"};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &CodigosOcorrencia()
{
    // Paired with toRetornoOutrasOcorrencias, a kind that has no row in kCodigos, whereas
    // Ocorrencias names toRetornoRegistroConfirmado in that place.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kCodigos, "02", toRetornoOutrasOcorrencias};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    // Registration is named only here, as "01" with toRemessaRegistrar, since kRemessa has no row
    // for either.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kRemessa, "01", toRemessaRegistrar};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos()
{
    // As in OcorrenciasRemessa, the pair for registration stands outside the rows.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos, "01", toRemessaRegistrar};
    return l;
}

const TEspeciesDocCnab &Especies()
{
    static constexpr TEspeciesDocCnab l{kEspecies};
    return l;
}

// Picks the reason group by kind and leaves the search to Motivo. Code "14" gives "14-Registro em
// duplicidade" for a rejected instruction or a refused registration, but "14-Motivo desconhecido"
// for a rejected write-off, whose group has no such row.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &ACodigo)
{
    switch (ATipo) {
    case toRetornoBaixaRejeitada: return Motivo(kBaixaRejeitada, ACodigo);
    case toRetornoInstrucaoRejeitada: return Motivo(kInstrucaoRejeitada, ACodigo);
    case toRetornoRegistroRecusado: return Motivo(kRegistroRecusado, ACodigo);
    // An empty text means that the kind has no reason group, which differs from an unknown code
    // within a group. A new group needs its own case above, or its texts are never reached.
    default: return QString();
    }
}

}  // namespace TabelasBancoDaycoval
