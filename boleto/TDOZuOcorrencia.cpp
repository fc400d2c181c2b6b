/*
 * Builds the bank-independent text of an occurrence kind from the spelling of its enumerator. The
 * first call of DescricaoTipoOcorrencia fills a table with one text per ordinal: PalavrasDoNome
 * splits each name into words, then the rows of kDescricoesProprias overwrite the kinds that need
 * another text. Later calls only index that table. Renaming an enumerator therefore changes its
 * text unless it has a row of its own.
 */
#include "boleto/TDOZuOcorrencia.h"


#include <array>

namespace {

// One exception to the split name. A row is matched by its enumerator and not by its position, so
// rows may stand in any order; if two rows named the same kind, the later one would win.
struct TDescricaoPropria {
    TDOZuTipoOcorrencia Tipo;
    // Accented letters take more than one byte here, so the text has to be read with fromUtf8; a
    // Latin-1 conversion would garble it.
    const char *Descricao;  // UTF-8
};

// Where the words of the name are not the text.
constexpr TDescricaoPropria kDescricoesProprias[] = {
    {toRemessaAlterarSeuNumero, "Remessa Alterar SeuNumero"},
    {toRemessaTransfCessaoCreditoIDProd10, "Remessa Transf Cessao Credito ID Prod10"},
    {toRemessaBaixaporPagtoDiretoCedente, "Remessa Baixa Por Pagto Direto Cedente"},
    {toRemessaAlterarJurosMora, "Remessa Alterar Juros e Mora"},
    {toRemessaAlterarMulta, "Remessa Alterar Valor/Percentual Multa"},
    {toRemessaDispensarMulta, "Remessa Dispensar Cobrança de Multa"},
    {toRemessaAlterarDesconto, "Remessa Alterar Valor/Data de Desconto"},
    {toRemessaNaoConcederDesconto, "Remessa Não Conceder Desconto"},
    {toRemessaAlterarValorAbatimento, "Remessa Alterar Valor de Abatimento"},
    {toRemessaAlterarPrazoLimiteRecebimento, "Remessa Alterar Prazo Limite de Recebimento"},
    {toRemessaDispensarPrazoLimiteRecebimento, "Remessa Dispensar Prazo Limite de Recebimento"},
    {toRemessaAlterarNumeroTituloBeneficiario, "Remessa Alterar número do título do Beneficiário"},
    {toRemessaAlterarDadosSacadorAvalista, "Remessa Alterar dados Sacador/Avalista"},
    {toRemessaRecusaAlegacaoPagador, "Remessa Recusa Alegação do Pagador"},
    {toRemessaAlterarDadosRateioCredito, "Remessa Alterar Dados Rateio de Crédito"},
    {toRemessaPedidoCancelamentoDadosRateioCredito, "Remessa Pedido de Cancelamento Dados do Rateio de Crédito"},
    {toRemessaPedidoDesagendamentoDebietoAutom, "Remessa Pedido de Desagendamento do Débito Automático"},
    {toRemessaAlterarEspecieTitulo, "Remessa Alterar Espécie de Título"},
    {toRemessaAlterarContratoCobran, "Remessa Contrato de Cobrança"},
    {toRemessaNegativacaoSemProtesto, "Remessa Negativação Sem Protesto"},
    {toRemessaBaixaTituloNegativadoSemProtesto, "Remessa Baixa Título Negativado Sem Protesto"},
    {toRemessaAlterarValorMinimo, "Remessa Alterar Valor Mínimo"},
    {toRemessaAlterarValorMaximo, "Remessa Alterar Valor Máximo"},
    {toRemessaExcluirNegativacaoSerasaBaixar, "Remessa Excluir Negativacao Serasa e Baixar"},
    {toRemessaPedidoNegativacao, "Remessa Pedido de negativação"},
    {toRemessaExcluirNegativacaoBaixar, "Remessa Excluir negativação e baixar"},
    {toRemessaExcluirNegativacaoManterEmCarteira, "Remessa Excluir negativação e manter em carteira"},
    {toRemessaSustarProtestoBaixarTitulo, "Remessa Sustar Protesto e baixar"},
    {toRemessaSustarProtestoManterCarteira, "Remessa Sustar Protesto e manter em carteira"},
    {toRemessaRecusaAlegacaoSacado, "Remessa Recusa Alegação do Sacado"},
    {toRemessaProtestoAutomatico, "Remessa Protestar Automaticamente"},
    {toRemessaAlterarStatusDesconto, "Remessa Alteração de Status Desconto"},
    {toRemessaAlterarValorMinimoMaximo, "Remessa Alterar Valor Mínimo/Máximo"},
    {toRemessaAlteracaoQuantidadeParcela, "Remessa Alteração Quantidade Parcelas"},
    {toRemessaAlteracaoValorNominal, "Remessa Alteração Valor Nominal"},
    {toRemessaNaoBaixarAutomaticamente, "Remessa Não Baixar Automaticamente"},
    {toRemessaAlteracaoPercentualParaMinimo, "Remessa Alteração Percentual Para Mínimo"},
    {toRemessaAlteracaoPercentualParaMaximo, "Remessa Alteração Percentual Para Máximo"},
    {toRemessaAlteracaoPercentualParaMinimoMaximo, "Remessa Alteração Percentual Para Mínimo/Máximo"},
    {toRemessaHibrido, "Remessa Boleto Hibrido"},
    {toRetornoAlegacaoDoSacado, "Retorno Alegacao DoSacado"},
    {toRetornoBaixadoFrancoPagamento, "Retorno Baixado FrancoPagamento"},
    {toRetornoBaixadoInstAgencia, "Retorno Baixado InstAgencia"},
    {toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "Retorno Confirma Recebimento Instrucao NaoNegativar"},
    {toRetornoDebitoDiretoNaoAutorizado, "Retorno Debito Direto NaoAutorizado"},
    {toRetornoDebitoMensalTarifasSustacaoProtestos, "Retorno Debito Mensal Tarifas SustacaoProtestos"},
    {toRetornoLiquidadoPorConta, "Retorno Liquidado PorConta"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Retorno Recebimento Instrucao Alterar EnderecoSacado"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Retorno Recebimento Instrucao Alterar NomeSacado"},
    {toRetornoTarifaMensalEmailCobrancaAtivaEletronica, "Retorno Tarifa Mensal Email Cobranca AtivaEletronica"},
    {toRetornoEstornoLiquidacaoOnLine, "Retorno Estorno Liquidacao OnLine"},
    {toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, "Retorno Confirmacao Alteracao Valor Percentual Minimo Maximo"},
    {toRetornoConfRecPedidoNegativacao, "Retorno Confirmação de Recebimento de Pedido de Negativação"},
    {toRetornoConfRecPedidoExclusaoNegativacao, "Retorno Confirmação de Recebimento de Pedido de Exclusão de Negativação"},
    {toRetornoConfEntradaNegativacao, "Retorno Confirmação de Entrada de Negativação"},
    {toRetornoEntradaNegativacaoRejeitada, "Retorno Entrada de Negativação Rejeitada"},
    {toRetornoConfExclusaoNegativacao, "Retorno Confirmação de Exclusão de Negativação"},
    {toRetornoExclusaoNegativacaoRejeitada, "Retorno Exlusão de Negativação Rejeitada"},
    {toRetornoExcusaoNegativacaoOutrosMotivos, "Retorno Exclusão e Negativação por Outros Motivos"},
    {toRetornoOcorrenciaInfOutrosMotivos, "Retorno Ocorrência Informacional por Outros Motivos"},
    {toRetornoInclusaoNegativacao, "Retorno Inclusão de Negativação"},
    {toRetornoExclusaoNegativacao, "Retorno Exclusão de Negativação"},
    {toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor, "Retorno Liquidação em Condicional em Cartório Com Cheque do Próprio Devedor"},
    {toRetornoProtestoSustadoDefinitivo, "Retorno Título Protestado Sustado Judicialmente em definitivo"},
    {toRetornoLiquidadoTituloDescontado, "Retorno Liquidação de Título Descontado"},
    {toRetornoProtestadoEmCartorio, "Retorno Protesto Em Cartório"},
    {toRetornoSustacaoSolicitada, "Retorno Sustação Solicitada"},
    {toRetornoTituloDescontado, "Retorno Título Utilizado Como Garantia em Operação de Desconto"},
    {toRetornoTituloDescontavel, "Retorno Título Descontável Com Desistência de Garantia em Operação de Desconto"},
    {toRetornoIntensaoPagamento, "Retorno Intenção de Pagamento"},
    {toRetornoEntradaConfirmadaNaCip, "Retorno Entrada Confirmada na CIP"},
    {toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, "Retorno Confirmação de alteração do valor mínimo/percentual"},
    {toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, "Retorno Confirmação de alteração do valor máximo/percentual"},
    {toRetornoConfirmacaoPedidoDispensaMulta, "Retorno Confirmação de Pedido de Dispensa de Multa"},
    {toRetornoConfirmacaoPedidoCobrancaMulta, "Retorno Confirmação do Pedido de Cobrança de Multa"},
    {toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo, "Retorno Confirmação do Pedido de Alteração do Beneficiário do Título"},
    {toRetornoConfirmacaoCancelamentoBaixaAutomatica, "Retorno Confirmação Cancelamento Baixa Automatica"},
    {toRetornoConfAlteracaoDiasBaixaAutomatica, "Retorno Confirmação Alteracao Dias Baixa Automatica"},
    {toRetornoConfInstrucaoProtesto, "Retorno Confirmação Instrucao Protesto"},
    {toRetornoConfInstrucaoSustacaoProtesto, "Retorno Confirmação Instrucao Sustacao Protesto"},
    {toRetornoConfInstrucaoNaoProtestar, "Retorno Confirmação Instrucao Nao Protestar"},
    {toRetornoConfInstrucaoNaoBaixarAutomaticamente, "Retorno Confirmação Instrucao Nao Baixar Automaticamente"},
    {toRetornoConfInstrucaoSustarProtesto, "Retorno Confirmação Instrucao Sustar Protesto"},
    {toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica, "Retorno Confirmação Instrucao Alteracao Dias Baixa Automatica"},
    {toRetornoConfirmacaoInstrucaoAnuencia, "Retorno Confirmação Instrução Anuência"},
};

// These three tests accept ASCII only, which is enough for the enumerator names they are used on.
// An accented letter would match none of them and would be cut off as the start of a separate
// word.
bool Maiuscula(QChar c) { return c.unicode() >= u'A' && c.unicode() <= u'Z'; }
bool Minuscula(QChar c) { return c.unicode() >= u'a' && c.unicode() <= u'z'; }
bool Digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Walks the name once, with i at the start of a word and j just past its end. The character at i,
// and for capitals the one after it, decides the kind of word. For example
// "toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica" gives "Retorno Tarifa Por Boleto Ate
// 03 Envio Cobranca Ativa Eletronica".
QString PalavrasDoNome(const QString &ANome)
{
    // Two characters are dropped without looking at them, so a name with another prefix would lose
    // its own first letters. The view points into ANome and must not outlive it.
    const QStringView lNome = QStringView(ANome).mid(2);  // without "to"
    QStringList lPalavras;
    qsizetype i = 0;
    while (i < lNome.size()) {
        // Starting one past i makes each round consume at least one character, so the loop ends
        // whatever the name contains.
        qsizetype j = i + 1;
        if (Digito(lNome[i])) {
            while (j < lNome.size() && Digito(lNome[j]))
                ++j;
        } else if (Maiuscula(lNome[i]) && j < lNome.size() && Maiuscula(lNome[j])) {
            // A run of capitals; its last one starts the next word when small letters follow.
            while (j < lNome.size() && Maiuscula(lNome[j]))
                ++j;
            // In "CCAtraves" the run stops at "t" with "CCA" taken; stepping back leaves "CC" and
            // lets "Atraves" start the next word. In "ACartorio" the same step leaves the single
            // letter "A". A run that reaches the end of the name, as in "EmailSMS", is kept whole.
            // The run has at least two capitals, so stepping back never empties the word.
            if (j < lNome.size() && Minuscula(lNome[j]))
                --j;
        } else {
            // Also takes whatever the other branches leave: a capital at the very end, or a small
            // letter right after digits, which then begins a word of its own.
            while (j < lNome.size() && Minuscula(lNome[j]))
                ++j;
        }
        // toString copies the characters, so the words do not depend on the view once the function
        // returns.
        lPalavras << lNome.mid(i, j - i).toString();
        i = j;
    }
    return lPalavras.join(u' ');
}

}  // namespace

// Returns the prepared text by value. Because the text depends on the kind alone, it can be asked
// for without a title or a bank.
QString DescricaoTipoOcorrencia(TDOZuTipoOcorrencia ATipo)
{
    // Built once, on the first call, and const from then on; the language makes that first
    // initialisation safe between threads. Its size comes from the enum, so a newly appended kind
    // gets an entry without any change here.
    static const std::array<QString, EnumCount<TDOZuTipoOcorrencia>()> kDescricoes = [] {
        std::array<QString, EnumCount<TDOZuTipoOcorrencia>()> lDescricoes;
        // Relies on the ordinals running from 0 without gaps, since the same number is both the
        // enum value and the array index.
        for (int i = 0; i < EnumCount<TDOZuTipoOcorrencia>(); ++i)
            lDescricoes[i] = PalavrasDoNome(EnumName(TDOZuTipoOcorrencia(i)));
        // Must come after the loop above, which writes every entry and would otherwise erase these
        // texts. For toRemessaAlterarMulta, "Remessa Alterar Multa" is replaced by "Remessa
        // Alterar Valor/Percentual Multa".
        for (const TDescricaoPropria &d : kDescricoesProprias)
            lDescricoes[d.Tipo] = QString::fromUtf8(d.Descricao);
        return lDescricoes;
    }();
    // A number read from storage can be cast to the enum without being one of its values. Both
    // bounds are tested before indexing, and such a value yields an empty text instead of a read
    // outside the array.
    const int i = ATipo;
    return i >= 0 && i < EnumCount<TDOZuTipoOcorrencia>() ? kDescricoes[i] : QString();
}
