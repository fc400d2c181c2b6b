/*
 * Pins the sizes, names and ordinals of the enumerations. Compile-time assertions fix chosen
 * values, while the kCasos table drives the run-time checks. Each row holds pointers to template
 * instances that hide the enumeration's type behind int and QString, so one fixture can test
 * unrelated types. The parameterised tests walk from ordinal to name and back and probe the limits
 * of the range; the EnumOrdinal tests then cover the conversions that throw or fall back to a
 * default.
 */
#include <gtest/gtest.h>

#include "Exception.h"
#include "enums/TCadRegimeApuracaoICMS.h"
#include "enums/TConfirmacaoMsg.h"
#include "enums/TControlaCreditoLocal.h"
#include "enums/TControleProcessoVenda.h"
#include "enums/TDashboardFiltro.h"
#include "enums/TDashboardItem.h"
#include "enums/TDataBaseZelnar.h"
#include "enums/TDiaSemana.h"
#include "enums/TDigitaCodigo.h"
#include "enums/TErroInternoMsg.h"
#include "enums/TExportarRel.h"
#include "enums/TImpressaoModeloRemessaTipo.h"
#include "enums/TImpressaoNFeConferencia.h"
#include "enums/TInterfaceOS.h"
#include "enums/TLoginTipo.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TObservacaoTipo.h"
#include "enums/TPedidoDesconto.h"
#include "enums/TPedidoSituacaoStatus.h"
#include "enums/TRelDinamicoTipoDado.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TRelatorioDinamicoModelo.h"
#include "enums/TSimNao.h"
#include "enums/TSimNaoEnumerado.h"
#include "enums/TStatusConta.h"
#include "enums/TSysTheme.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "enums/TTipoLookup.h"
#include "enums/TTipoModuloPermissao.h"
#include "enums/TTipoModuloSistemaTipo.h"
#include "enums/TTipoModuloSubGrupo.h"
#include "enums/TUtilizaProcVenda.h"
#include "enums/TUtlzIPIEmbutidoValUnitario.h"
#include "enums/tOrdemServicoImpressao.h"

#include <string>

// Ordinals are stored data: a value that moves reads every stored row wrongly.
static_assert(PedSituacaoSt_Cancelado == 3 && PedSituacaoSt_Todos == 5 && PedSituacaoSt_ProcessoVenda == 6);
// The two checks work together: a value inserted earlier moves the last ordinal from 19, and one
// appended at the end changes the count from 20.
static_assert(TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce == 19 && EnumCount<TPedidoDesconto>() == 20);
static_assert(TDsm_Domingo == 0 && TDsm_Sábado == 6);
// Zero does not mean the same everywhere: it is tSim in one enumeration and tNaoEnumerado in
// another, so a stored 0 cannot be read without knowing its type.
static_assert(tSim == 0 && tNaoEnumerado == 0 && TUtlProcVenda_Sim == 0 && TCtrlPrVn_Nao == 0);
static_assert(TSysTheme_Dashboard2 == 3);
static_assert(TpMdlSistTipo_ZelnarServidor == 0 && TpMdlSistTipo_ZelnarPDV == 1 && TpMdlSistTipo_Zelnar == 4);
static_assert(EnumCount<TTipoModuloSistemaTipo>() == 65);
static_assert(TRDinTp_Pedido_VendaDevolucao == 42 && TrDinTp_Catalogo == 22);
static_assert(RelDinTpLkp_MateraTaxas == 124 && RelDinTpLkp_Cidade == 8);
static_assert(TDshbdIt_PontoAtrasosFuncionarios == 152 && TDshbdIt_ZelnarPayMovimentacoes == 144);
static_assert(TpLk_MateraTaxa == 44 && TpLK_PedidoCadastro == 38);
static_assert(TTpCtrlPrVn_LiberacaoConferenciaEntrega == 8 && TImprNC_ImprimeDanfeSimplDefault == 4);
// One byte holds ordinals up to 255 only when unsigned, and TDashboardItem already reaches 152,
// beyond the 127 of a signed byte.
static_assert(sizeof(TDashboardItem) == 1 && sizeof(TRelDinamicoTipoLkp) == 1);

namespace {

// One row per enumeration: its size and its last value, which pins the whole
// list since values run from 0 without gaps.
struct CasoEnum {
    const char *nome;
    // One more than the last ordinal, so a value appended to an enumeration changes both this and
    // the last name.
    int count;
    const char *ultimo;
    int (*ordinalDoNome)(const QString &);       // -1 when the name is unknown
    QString (*nomeDoOrdinal)(int);               // empty when out of range
    bool (*aceitaOrdinal)(int);
};

// Success is reported apart from the value, so a name that maps to ordinal 0 is not confused with
// an unknown one, which gives -1.
template <typename T>
int OrdinalDoNome(const QString &pNome)
{
    T lValor{};
    return TryEnumFromName(pNome, lValor) ? int(lValor) : -1;
}

// The range check comes first, so EnumName is asked only about values that were accepted.
template <typename T>
QString NomeDoOrdinal(int pOrdinal)
{
    T lValor{};
    return TryOrdinalToEnum(pOrdinal, lValor) ? EnumName(lValor) : QString();
}

template <typename T>
bool AceitaOrdinal(int pOrdinal)
{
    T lValor{};
    return TryOrdinalToEnum(pOrdinal, lValor);
}

// Builds a row from one type: CASO(TSimNao, 2, tNao) gives the texts "TSimNao" and "tNao", the
// count 2 and three functions instantiated for TSimNao. The last enumerator is used only as text,
// so a misspelt one compiles and fails in the name test.
#define CASO(T, N, ULTIMO) {#T, N, #ULTIMO, &OrdinalDoNome<T>, &NomeDoOrdinal<T>, &AceitaOrdinal<T>}

const CasoEnum kCasos[] = {
    CASO(TErroInternoMsg, 3, ErrIntMsg_FalhaDeDefinicaoDeClasse),
    CASO(TSimNao, 2, tNao),
    CASO(TSimNaoEnumerado, 2, tSimEnumerado),
    CASO(TConfirmacaoMsg, 9, CnfrmcMsgImprimir),
    CASO(TExportarRel, 8, ExpRel_Excel),
    CASO(TDiaSemana, 7, TDsm_Sábado),
    CASO(TNumericoFiltro, 6, Diferente),
    CASO(TLoginTipo, 5, LgnBancoDadosDireto),
    CASO(TTipoModuloSubGrupo, 14, TpMdlSbGrp_Geral),
    CASO(TTipoModuloSistemaTipo, 65, TpMdlSistTipo_Sistema64),
    CASO(TTipoModuloPermissao, 7, PrmssMdl_Acesso_Novo_Excluir),
    CASO(TDataBaseZelnar, 9, TDbZl_Dns),
    CASO(TTipoLookup, 45, TpLk_MateraTaxa),
    CASO(TCadRegimeApuracaoICMS, 5, CadRegICMS_Mei),
    CASO(TDigitaCodigo, 5, TReferencia_CodigoBarra),
    CASO(TPedidoSituacaoStatus, 7, PedSituacaoSt_ProcessoVenda),
    CASO(TObservacaoTipo, 13, ObsTp_Geral),
    CASO(TPedidoDesconto, 20, TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce),
    CASO(TTipoControleProcessoVenda, 9, TTpCtrlPrVn_LiberacaoConferenciaEntrega),
    CASO(TUtlzIPIEmbutidoValUnitario, 3, tpUtlzIPIEmbutidoValUnitarioSimTabelaPreco),
    CASO(TControlaCreditoLocal, 3, TCtCrLcl_Ambos),
    CASO(TStatusConta, 4, tpStatusContaLiquidadasParcLiquidadas),
    CASO(TImpressaoModeloRemessaTipo, 5, TImpTpRm_Fixo),
    CASO(tOrdemServicoImpressao, 3, tOrSvImprss_MiniImpressora),
    CASO(TRelatorioDinamicoModelo, 43, TRDinTp_Pedido_VendaDevolucao),
    CASO(TRelDinamicoTipoDado, 11, RelDinTpDt_EnumeradoSemTodos),
    CASO(TRelDinamicoTipoLkp, 125, RelDinTpLkp_MateraTaxas),
    CASO(TInterfaceOS, 3, TIntOS_Legado),
    CASO(TDashboardFiltro, 9, TDshbdFltr_FiltroVendasVendedor),
    CASO(TDashboardItem, 153, TDshbdIt_PontoAtrasosFuncionarios),
};

class Enumeracao : public testing::TestWithParam<CasoEnum> {};

TEST_P(Enumeracao, CadaOrdinalVaiAoNomeEVolta)
{
    const CasoEnum &c = GetParam();
    // For TDiaSemana the count of 7 leads to ordinal 6, named TDsm_Sábado; the accent is why the
    // text is decoded as UTF-8.
    EXPECT_EQ(c.nomeDoOrdinal(c.count - 1), QString::fromUtf8(c.ultimo));
    for (int i = 0; i < c.count; ++i) {
        const QString lNome = c.nomeDoOrdinal(i);
        // Stops at the first ordinal without a name, since the lookups below would have nothing to
        // search for.
        ASSERT_FALSE(lNome.isEmpty()) << "ordinal " << i;
        // Also catches two ordinals sharing a name, because a name can lead back to just one of
        // them.
        EXPECT_EQ(c.ordinalDoNome(lNome), i) << lNome.toStdString();
        EXPECT_EQ(c.ordinalDoNome(lNome.toUpper()), i) << "names are matched ignoring case";
    }
}

TEST_P(Enumeracao, OrdinalForaDaListaERecusado)
{
    const CasoEnum &c = GetParam();
    EXPECT_TRUE(c.aceitaOrdinal(0));
    EXPECT_FALSE(c.aceitaOrdinal(c.count));
    EXPECT_FALSE(c.aceitaOrdinal(-1));
    // 255 is what -1 becomes when squeezed into an unsigned byte. The longest list in the table
    // has 153 values, so it lies outside them all.
    EXPECT_FALSE(c.aceitaOrdinal(255));
    EXPECT_TRUE(c.nomeDoOrdinal(c.count).isEmpty());
    EXPECT_EQ(c.ordinalDoNome(QStringLiteral("NaoExiste")), -1);
}

INSTANTIATE_TEST_SUITE_P(TipoComum, Enumeracao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(EnumOrdinal, OrdinalLidoDoBancoViraOValorDaPosicao)
{
    EXPECT_EQ(OrdinalToEnum<TPedidoSituacaoStatus>(3), PedSituacaoSt_Cancelado);
    EXPECT_EQ(OrdinalToEnum<TPedidoSituacaoStatus>(5), PedSituacaoSt_Todos);
    EXPECT_EQ(OrdinalToEnum<TPedidoDesconto>(19), TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce);
    EXPECT_EQ(OrdinalToEnum<TDiaSemana>(6), TDsm_Sábado);
}

// The message carries the value, the type and the accepted range, whose upper end is the count
// less one: 7 values give "0 a 6".
TEST(EnumOrdinal, OrdinalAlemDoUltimoLevantaERangeError)
{
    try {
        OrdinalToEnum<TPedidoSituacaoStatus>(7);
        FAIL() << "ordinal 7 accepted";
    } catch (const ERangeError &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Valor 7 fora da faixa de TPedidoSituacaoStatus (0 a 6)"));
    }
    EXPECT_THROW(OrdinalToEnum<TSimNao>(-1), ERangeError);
    // Ordinal 2 is one past tNao, so the default comes back. The next check asks for a valid
    // ordinal with a default that differs from it, which shows the default is then ignored.
    EXPECT_EQ(OrdinalToEnumDef<TSimNao>(2, tNao), tNao);
    EXPECT_EQ(OrdinalToEnumDef<TSimNao>(0, tNao), tSim);
}

TEST(EnumOrdinal, ValorForaDaFaixaNaoTemNome)
{
    // The cast skips the range check, so EnumName itself has to answer with an empty text.
    EXPECT_TRUE(EnumName(static_cast<TSimNao>(2)).isEmpty());
}

}  // namespace
