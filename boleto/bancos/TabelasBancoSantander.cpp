/*
 * Translates between the numeric codes in Santander's files, the program's occurrence kinds and
 * the texts shown for them, by linear search in constant tables. A return code is sought first in
 * the table of the chosen layout and then in one common to both, so code 17 can mean one thing in
 * CNAB 240 and another in CNAB 400. Reading and writing use separate tables, because several codes
 * can lead to the same kind. A value with no row gives a fallback, such as
 * toRetornoOutrasOcorrencias, "02" or empty text, and not an error. The tables never change at run
 * time, so the functions can be called in any order.
 */
#include "boleto/bancos/TabelasBancoSantander.h"

#include <span>

namespace {

// One code-to-kind pair. The same row type serves both directions: PorCodigo searches by Codigo
// and PorMembro by Membro.
template <typename E>
struct TLinha {
    int Codigo;
    E Membro;
};
struct TTexto {
    int Codigo;
    const char *Texto;
};

// Returns the first row with the code, or null. The pointer leads into the table itself, so it
// stays valid for the whole run with the constant tables below. Callers must name E explicitly,
// since it cannot be deduced when a plain array is passed where a span is expected.
template <typename E>
const TLinha<E> *PorCodigo(std::span<const TLinha<E>> ATabela, int ACodigo)
{
    for (const TLinha<E> &l : ATabela)
        if (l.Codigo == ACodigo)
            return &l;
    return nullptr;
}
// The reverse search, also first match wins: if a kind stood twice in a table, only the upper
// row's code would ever be written.
template <typename E>
const TLinha<E> *PorMembro(std::span<const TLinha<E>> ATabela, E AMembro)
{
    for (const TLinha<E> &l : ATabela)
        if (l.Membro == AMembro)
            return &l;
    return nullptr;
}
// Null tells the caller that the code has no text here, which lets it try another table or build a
// text of its own.
const char *Texto(std::span<const TTexto> ATabela, int ACodigo)
{
    for (const TTexto &t : ATabela)
        if (t.Codigo == ACodigo)
            return t.Texto;
    return nullptr;
}
// Pads to at least two digits and never cuts: 7 becomes "07", 17 stays "17" and 104 stays "104".
QString Dois(int ACodigo) { return QString::number(ACodigo).rightJustified(2, u'0'); }

using TOcorrencia = TLinha<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kRetorno240[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro}, {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto}, {26, toRetornoInstrucaoRejeitada},
    {35, toRetornoTituloDDAReconhecidoPagador}, {36, toRetornoTituloDDANaoReconhecidoPagador},
    {37, toRetornoTituloDDARecusadoCIP}, {91, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {92, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};
// Holds the codes that CNAB 400 reads in its own way. Code 17 is toRetornoLiquidadoEmCartorio here
// but toRetornoLiquidadoAposBaixaOuNaoRegistro in kRetorno240.
constexpr TOcorrencia kRetorno400[] = {
    {17, toRetornoLiquidadoEmCartorio}, {24, toRetornoCustasCartorio},
    {25, toRetornoRecebimentoInstrucaoProtestar}, {26, toRetornoRecebimentoInstrucaoSustarProtesto},
    {51, toRetornoTituloDDAReconhecidoPagador}, {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP}, {62, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {63, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};
// Searched after the layout's own table, for both layouts. A code that is valid in one layout only
// must stay out of here, or the other layout would accept it too: 35 read as CNAB 400 has no row
// in either table and so becomes toRetornoOutrasOcorrencias.
constexpr TOcorrencia kRetornoComum[] = {
    {1, toRetornoTituloNaoExiste}, {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada}, {5, toRetornoTransferenciaCarteiraBaixa}, {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta}, {8, toRetornoLiquidadoSaldoRestante}, {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia}, {11, toRetornoTituloEmSer}, {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado}, {14, toRetornoVencimentoAlterado}, {15, toRetornoProtestado},
    {16, toRetornoTituloJaBaixado}, {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto}, {21, toRetornoEncaminhadoACartorio},
    {22, toRetornoRetiradoDeCartorio}, {23, toRetornoEntradaEmCartorio}, {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas}, {29, toRetornoOcorrenciasDoSacado}, {30, toRetornoAlteracaoDadosRejeitados},
    {32, toRetornoIOFInvalido}, {38, toRetornoRecebimentoInstrucaoNaoProtestar},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
};
// Kind-to-code rows that take precedence over kCodigoComum in CNAB 240.
// toRetornoRetiradoDeCartorio is written as "24" because of its row here, although both 22 and 24
// are read as that kind.
constexpr TOcorrencia kCodigo240[] = {
    {25, toRetornoBaixaPorProtesto}, {26, toRetornoInstrucaoRejeitada}, {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, toRetornoRetiradoDeCartorio}, {35, toRetornoTituloDDAReconhecidoPagador},
    {36, toRetornoTituloDDANaoReconhecidoPagador}, {37, toRetornoTituloDDARecusadoCIP},
    {61, toRetornoConfirmacaoAlteracaoValorNominal}, {91, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {92, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};
// The CNAB 400 counterpart. The two protest instructions are listed here as 25 and 26, and this
// table is searched first, so their rows 19 and 20 in kCodigoComum are reached only in CNAB 240.
constexpr TOcorrencia kCodigo400[] = {
    {51, toRetornoTituloDDAReconhecidoPagador}, {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP}, {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {62, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {63, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual}, {24, toRetornoCustasCartorio},
    {17, toRetornoLiquidadoEmCartorio}, {25, toRetornoRecebimentoInstrucaoProtestar},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto},
};
// Codes for kinds the layout's table did not settle. toRetornoRegistroConfirmado has no row here
// or in the two tables above; it gets its code 2 from the fallback in TipoOcorrenciaToCod.
constexpr TOcorrencia kCodigoComum[] = {
    {13, toRetornoAbatimentoCancelado}, {12, toRetornoAbatimentoConcedido}, {30, toRetornoAlteracaoDadosRejeitados},
    {27, toRetornoAlteracaoUsoCedente}, {9, toRetornoBaixaAutomatica}, {10, toRetornoBaixadoInstAgencia},
    {28, toRetornoDebitoTarifas}, {21, toRetornoEncaminhadoACartorio}, {23, toRetornoEntradaEmCartorio},
    {32, toRetornoIOFInvalido}, {6, toRetornoLiquidado}, {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante}, {29, toRetornoOcorrenciasDoSacado}, {15, toRetornoProtestado},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar}, {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto}, {3, toRetornoRegistroRecusado},
    {22, toRetornoRetiradoDeCartorio}, {11, toRetornoTituloEmSer}, {16, toRetornoTituloJaBaixado},
    {1, toRetornoTituloNaoExiste}, {5, toRetornoTransferenciaCarteiraBaixa},
    {4, toRetornoTransferenciaCarteiraEntrada}, {14, toRetornoVencimentoAlterado},
};
// Texts are keyed by the bank's code, not by the kind, and carry the code as a prefix, so they are
// shown as they stand. They hold accented letters and must be decoded as UTF-8.
constexpr TTexto kDescricao240[] = {
    {17, "17-Liq. Após Baixa/Liq.Tít. não Registrado"}, {24, "24-Retirada de Cartório/Manutenção em Carteira"},
    {25, "25-Protestado e Baixado"}, {26, "26-Instrução Rejeitada"}, {51, "51-Título DDA Reconhecido Pelo Sacado"},
    {52, "52-Título DDA Não Reconhecido Pelo Sacado"}, {53, "53-Título DDA Recusado Pela CIP"},
};
constexpr TTexto kDescricao400[] = {
    {17, "17-Liquidado em Cartório"}, {24, "24-Custas de Cartório"}, {25, "25-Protestar Título"},
    {26, "26-Sustar Protesto"}, {35, "35-Título DDA Reconhecido Pelo Sacado"},
    {36, "36-Título DDA Não Reconhecido Pelo Sacado"}, {37, "37-Título DDA Recusado Pela CIP"},
};
// Codes 17, 24, 25 and 26 are left out because their wording depends on the layout and stands in
// the two tables above.
constexpr TTexto kDescricaoComum[] = {
    {1, "01-Título Não Existe"}, {2, "02-Entrada Tít.Confirmada"}, {3, "03-Entrada Tít.Rejeitada"},
    {4, "04-Transf. de Carteira/Entrada"}, {5, "05-Transf. de Carteira/Baixa"}, {6, "06-Liquidação"},
    {7, "07-Liquidação por Conta"}, {8, "08-Liquidação por Saldo"}, {9, "09-Baixa Automática"},
    {10, "10-Tít.Baix.Conf.Instrução"}, {11, "11-Em Ser"}, {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"}, {14, "14-Prorrogação de Vencimento"}, {15, "15-Confirmação de Protesto"},
    {16, "16-Tít.Já Baixado/Liquidado"}, {19, "19-Recebimento da Instrução Protesto"},
    {20, "20-Recebimento da Instrução Não Protestar"}, {21, "21-Tít. Enviado a Cartório"},
    {22, "22-Tít. Retirado de Cartório"}, {23, "23-Remessa a Cartório"}, {27, "27-Confirmação alt.de outros dados"},
    {28, "28-Débito de tarifas e custas"}, {29, "29-Ocorrência do sacado"}, {30, "30-Alteração de dados rejeitada"},
    {32, "32-Código IOF Inválido"}, {38, "38-Recebimento da Instrução Não Protestar"},
};
// Remittance codes as read back, one table for both layouts. Code 1 has no row: it falls to
// toRemessaRegistrar like any other unlisted number.
constexpr TOcorrencia kRemessa[] = {
    {2, toRemessaBaixar}, {4, toRemessaConcederAbatimento}, {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento}, {7, toRemessaAlterarControleParticipante}, {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar}, {10, toRemessaConcederDesconto}, {11, toRemessaCancelarDesconto},
    {18, toRemessaCancelarInstrucaoProtesto}, {31, toRemessaAlterarOutrosDados}, {47, toRemessaAlteracaoValorNominal},
    {48, toRemessaAlterarValorMinimo}, {49, toRemessaAlterarValorMaximo}, {98, toRemessaNaoProtestar},
};
// Remittance codes: CNAB 240 and CNAB 400.
struct TCodigoRemessa {
    // The key when writing. The codes beside it are kept as text because they go out unchanged,
    // leading zero included.
    TDOZuTipoOcorrencia Membro;
    const char *C240, *C400;
};
// In CNAB 400 the two discount kinds and toRemessaAlterarOutrosDados are all written "01", the
// same code an entry gets. Reading that 1 back gives toRemessaRegistrar, so these kinds do not
// survive a round trip in that layout.
constexpr TCodigoRemessa kCodigosRemessa[] = {
    {toRemessaBaixar, "02", "02"}, {toRemessaConcederAbatimento, "04", "04"},
    {toRemessaCancelarAbatimento, "05", "05"}, {toRemessaConcederDesconto, "10", "01"},
    {toRemessaCancelarDesconto, "11", "01"}, {toRemessaAlterarVencimento, "06", "06"},
    {toRemessaProtestar, "09", "09"}, {toRemessaCancelarInstrucaoProtesto, "18", "18"},
    {toRemessaAlterarNumeroControle, "08", "08"}, {toRemessaAlterarControleParticipante, "07", "07"},
    {toRemessaNaoProtestar, "98", "98"}, {toRemessaAlterarOutrosDados, "31", "01"},
    {toRemessaAlterarValorMinimo, "48", "48"}, {toRemessaAlterarValorMaximo, "49", "49"},
    {toRemessaAlteracaoValorNominal, "47", "47"},
};
// A null C240 or C400 means that the layout has no code for the kind; a reader must test it before
// building a string.
struct TEspecie {
    const char *Especie, *C240, *C400;
};
// The same kind usually has different numbers in the two layouts: "DM" is "02" in CNAB 240 and
// "01" in CNAB 400, while "02" in CNAB 400 belongs to "NP".
constexpr TEspecie kEspecies[] = {
    {"DM", "02", "01"}, {"DS", "04", "06"}, {"NP", "12", "02"}, {"NR", "13", nullptr}, {"RC", "17", "05"},
    {"AP", "20", nullptr}, {"BCC", "31", "19"}, {"BDP", "32", "08"}, {"BDA", "33", nullptr}, {"CH", "97", nullptr},
    {"ND", "98", nullptr}, {"NS", nullptr, "03"}, {"LC", nullptr, "07"},
};
// Motives of a payment, used by DescricaoMotivo for the liquidation kinds in CNAB 240. These texts
// include their code, unlike those of kRejeicao240.
constexpr TTexto kLiquidacao240[] = {
    {1, "01-Por saldo"}, {2, "02-Por conta"}, {3, "03-No próprio banco"}, {4, "04-Compensação eletrônica"},
    {5, "05-Compensação convencional"}, {6, "06-Arquivo magnético"}, {7, "07-Após feriado local"},
    {8, "08-Em cartório"}, {9, "09-Pagamento Parcial"},
};
// Motives of a refused entry in CNAB 240. The texts have no code in front, so a caller that wants
// the number shown must add it. The numbering has gaps, for instance between 65 and 72, and a code
// in a gap yields empty text.
constexpr TTexto kRejeicao240[] = {
    {1, "Codigo do banco invalido"}, {2, "Codigo do registro detalhe invalido"}, {3, "Codigo do segmento invalido"},
    {4, "Codigo de movimento nao permitido para carteira"}, {5, "Codigo de movimento invalido"},
    {6, "Tipo/numero de inscricao do beneficiário invalidos"}, {7, "Agencia/Conta/DV invalido"},
    {8, "Nosso numero invalido"}, {9, "Nosso numero duplicado"}, {10, "Carteira invalida"},
    {11, "Forma de cadastramento do titulo invalido"}, {12, "Tipo de documento invalido"},
    {13, "Identificacao da emissao do boleto invalida"}, {14, "Identificacao da distribuicao do boleto invalida"},
    {15, "Caracteristicas da cobranca incompativeis"}, {16, "Data de vencimento invalida"},
    {17, "Data de vencimento anterior a data de emissao"}, {18, "Vencimento fora do prazo de operacao"},
    {19, "Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, "Valor do titulo invalido"}, {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"}, {23, "Aceite invalido"}, {24, "Data da emissao invalida"},
    {25, "Data da emissao posterior a data"}, {26, "Codigo de juros de mora invalido"},
    {27, "Valor/Taxa de juros de mora invalido"}, {28, "Codigo do desconto invalido"},
    {29, "Valor do desconto maior ou igual ao valor do titulo "}, {30, "Desconto a conceder nao confere"},
    {31, "Concessao de desconto - ja existe desconto anterior"}, {32, "Valor do IOF invalido"},
    {33, "Valor do abatimento invalido"}, {34, "Valor do abatimento maior ou igual ao valor do titulo"},
    {35, "Abatimento a conceder nao confere"}, {36, "Concessao de abatimento - ja existe abatimento anterior"},
    {37, "Codigo para protesto invalido"}, {38, "Prazo para protesto invalido"},
    {39, "Pedido de protesto nao permitido para o titulo"}, {40, "Titulo com ordem de protesto emitida"},
    {41, "Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, "Codigo para baixa/devolucao invalido"}, {43, "Prazo para baixa/devolucao invalido"},
    {44, "Codigo da moeda invalido"}, {45, "Nome do pagador nao informado"},
    {46, "Tipo/numero de inscricao do pagador invalidos"}, {47, "Endereco do pagador nao informado"},
    {48, "CEP invalido"}, {49, "CEP sem praca de cobranca (nao localizado)"},
    {50, "CEP referente a um Banco Correspondente"}, {51, "CEP incompativel com a unidade da federacao"},
    {52, "Unidade da federacao invalida"}, {53, "Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, "Sacador/Avalista nao informado"}, {55, "Nosso numero no Banco Correspondente nao informado"},
    {56, "Codigo do Banco Correspondente nao informado"}, {57, "Codigo da multa invalido"},
    {58, "Data da multa invalida"}, {59, "Valor/Percentual da multa invalido"},
    {60, "Movimento para titulo nao cadastrado"}, {61, "Alteracao da agencia cobradora/dv invalida"},
    {62, "Tipo de impressao invalido"}, {63, "Entrada para titulo ja cadastrado"}, {64, "Numero da linha invalido"},
    {65, "A espécie de título não permite a instrução"}, {72, "Entrada de título Sem Registro"},
    {90, "Identificador/Quantidade de Parcelas de carnê invalido"}, {92, "Data de Desconto Inválida"},
};
// One list for every occurrence in CNAB 400, where motives have three digits. The prefix is part
// of the text: motive 15 gives "015-DATA EMISSAO NÃO NUMERICA".
constexpr TTexto kMotivos400[] = {
    {1, "001-NOSSO NUMERO NAO NUMERICO"}, {15, "015-DATA EMISSAO NÃO NUMERICA"},
    {22, "022-CODIGO OCORRENCIA INVALIDO"}, {30, "030-DT VENC MENOR DE 15 DIAS DA DT PROCES"},
    {43, "043-NAO BAIXAR,  COMPL. INFORMADO INVALIDO"}, {51, "051-TITULO NAO ENCONTRADO"},
    {52, "052-OCOR.  NAO ACATADA, TITULO  LIQUIDADO"}, {92, "092-NOSSO NUMERO JA CADASTRADO"},
    {99, "099-REGISTRO DUPLICADO NO MOVIMENTO DIÁRIO"}, {111, "111-DATA  DESCONTO NAO NUMERICA"},
    {218, "218-BCO COMPENSACAO NAO NUMERICO (D3Q)"}, {254, "254-COD.MSG.P.REC.SACADO INVALIDO(D3S)"},
    {260, "260-VL.TIT(REAL).INV.P.COD.MORA = 1(DEP)"}, {261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};
// clang-format on

}  // namespace

namespace TabelasBancoSantander {

// The comparison is exact and case-sensitive, so "DM" is found but "dm" or "DM " is not and yields
// empty text.
QString EspecieDoc(const QString &AEspecie, bool A240)
{
    for (const TEspecie &e : kEspecies)
        if (AEspecie == QLatin1StringView(e.Especie)) {
            // For "NR" this is "13" in CNAB 240 and null in CNAB 400.
            const char *c = A240 ? e.C240 : e.C400;
            // On null the search goes on. No other row has the same name, so the loop runs out and
            // the result is empty.
            if (c)
                return QString::fromLatin1(c);
        }
    return QString();
}

// Reads a return file's code. The layout's table must come before the common one, so that a
// meaning special to the layout wins.
TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240)
{
    // Converting both tables to spans lets the conditional choose between them even if their
    // lengths come to differ; bare arrays of unequal length would decay to pointers and lose their
    // size.
    if (const TOcorrencia *l = PorCodigo<TDOZuTipoOcorrencia>(A240 ? std::span<const TOcorrencia>(kRetorno240)
                                                                    : std::span<const TOcorrencia>(kRetorno400),
                                                               ACodigo))
        return l->Membro;
    if (const TOcorrencia *l = PorCodigo<TDOZuTipoOcorrencia>(kRetornoComum, ACodigo))
        return l->Membro;
    return toRetornoOutrasOcorrencias;
}

// Not a strict inverse of CodOcorrenciaToTipo, as several codes may share a kind. In CNAB 400,
// code 19 is read as toRetornoRecebimentoInstrucaoProtestar, which is written back as "25".
QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240)
{
    if (const TOcorrencia *l = PorMembro<TDOZuTipoOcorrencia>(A240 ? std::span<const TOcorrencia>(kCodigo240)
                                                                    : std::span<const TOcorrencia>(kCodigo400),
                                                               ATipo))
        return Dois(l->Codigo);
    if (const TOcorrencia *l = PorMembro<TDOZuTipoOcorrencia>(kCodigoComum, ATipo))
        return Dois(l->Codigo);
    // This is the proper code of toRetornoRegistroConfirmado, but an unlisted kind such as
    // toRetornoOutrasOcorrencias receives it as well, so a caller cannot tell the two apart.
    return QStringLiteral("02");
}

// Takes the number from the file and not the kind, because codes that share a kind have texts of
// their own: in CNAB 240, 22 and 24 are worded differently.
QString DescricaoOcorrencia(int ACodigo, bool A240)
{
    const char *t = Texto(A240 ? std::span<const TTexto>(kDescricao240) : std::span<const TTexto>(kDescricao400), ACodigo);
    if (!t)
        t = Texto(kDescricaoComum, ACodigo);
    // A code with no text in either table gives a null QString, which also counts as empty.
    return t ? QString::fromUtf8(t) : QString();
}

// Needs no layout flag, since all the codes it knows stand in one table; an unknown code is taken
// as an entry and never reported.
TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodigo)
{
    const TOcorrencia *l = PorCodigo<TDOZuTipoOcorrencia>(kRemessa, ACodigo);
    return l ? l->Membro : toRemessaRegistrar;
}

// A kind without a row, toRemessaRegistrar among them, is written as an entry, "01".
QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipo, bool A240)
{
    for (const TCodigoRemessa &c : kCodigosRemessa)
        if (c.Membro == ATipo)
            return QString::fromLatin1(A240 ? c.C240 : c.C400);
    return QStringLiteral("01");
}

// The layout decides how the motive is looked up: CNAB 400 ignores ATipo, while CNAB 240 uses it
// to choose the list, because the same number means different things. Motive 8 is "Nosso numero
// invalido" on a refusal and "08-Em cartório" on a payment.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo, bool A240)
{
    if (!A240) {
        const char *t = Texto(kMotivos400, ACodigo);
        // An unlisted motive keeps its three-digit form: 2 becomes "002 - Outros Motivos".
        return t ? QString::fromUtf8(t)
                 : QString::number(ACodigo).rightJustified(3, u'0') + QStringLiteral(" - Outros Motivos");
    }
    // The two groups with a list return empty text for an unlisted motive, whereas other kinds get
    // the generic text with the number.
    switch (ATipo) {
    case toRetornoComandoRecusado:
    case toRetornoRegistroRecusado: {
        const char *t = Texto(kRejeicao240, ACodigo);
        return t ? QString::fromUtf8(t) : QString();
    }
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSaldoRestante:
    case toRetornoLiquidadoSemRegistro: {
        const char *t = Texto(kLiquidacao240, ACodigo);
        return t ? QString::fromUtf8(t) : QString();
    }
    // These kinds have no motive list in CNAB 240, so the number is passed on for the reader: 5
    // gives "05 - Outros Motivos".
    default: return Dois(ACodigo) + QStringLiteral(" - Outros Motivos");
    }
}

}  // namespace TabelasBancoSantander
