/*
 * Compares what the automatic recalculation puts on loaded invoice items with what the tax
 * procedure answers when it is asked directly. GravarNota writes the rows, Carregar loads them
 * into entities, and ExecuteAll or Execute fills the fields in the dataset. ExecuteAll walks the
 * items by itself, while Execute is given a current row that is already in edit state. The tests
 * at the end cover the value conversions and need no database.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseRecalculo.h"
#include "EntidadesRecalculo.h"
#include "tributacao/TOtr_NotaFiscalRecalculoAutomatico.h"
#include "uT_TipoComumException.h"

namespace {

using Automatico = TOtr_NotaFiscalRecalculoAutomatico;

class RecalculoAutomatico : public BaseRecalculo {
protected:
    void Carregar(int pNota)
    {
        FNota.reset(CriarNotaFiscal());
        FItens = CriarNotaFiscalItem(FNota.get());
        FNota->LoadFromDBChildrens({Variant(pNota)});
    }
    // Reads the current row, so a test has to position the dataset first; whether a field is null
    // is asked of the field itself.
    double Campo(const char *c) { return FItens->Campo(QLatin1String(c))->AsFloat(); }
    std::unique_ptr<TEntidadeTabela> FNota;
    TEntidadeTabela *FItens = nullptr;
};

TEST_F(RecalculoAutomatico, TodosOsItensRecebemARespostaEGuardamSeuIPI)
{
    const std::vector<TItemGravado> lItens = {{101, 2, 1000, 50}, {104, 1, 500}, {105, 3, 100}};
    GravarNota(1, 23, 31, 1, lItens);
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set IPI_PERCENTUAL = 5, IPI_VALOR = 12.34 where ID = 101"));
    Carregar(1);
    Automatico::ExecuteAll(FNota.get(), FItens);
    TAbsDtSet *d = FItens->DtSet();
    d->First();
    for (int s = 1; s <= 3; ++s, d->Next()) {
        SCOPED_TRACE(s);
        TItemGravado i = lItens[s - 1];
        TItemImposto r;
        r.Empresa = 23; r.Cliente = 31; r.TipoPedido = 1; r.Produto = i.Produto;
        r.Unitario = i.Unitario; r.Quantidade = i.Quantidade; r.Desconto = i.Desconto;
        // The typed IPI goes into the direct call too, so that both sides answer the same
        // question.
        if (s == 1) {
            r.IpiPercentual = 5;
            r.IpiValor = 12.34;
        }
        const TRespostaImposto g = Responder(QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"), r);
        for (const QString &c : g.Ordem) {
            // ERRO is the status of the answer, and the two IPI fields keep what the item had,
            // which is checked after the loop.
            if (c == QLatin1String("ERRO") || c == QLatin1String("IPI_PERCENTUAL") || c == QLatin1String("IPI_VALOR"))
                continue;
            // mid(8) drops the eight characters of TRIBREG_, because the item columns begin with
            // TRIBREGULAR_ instead.
            const QString lColuna =
                c.startsWith(QLatin1String("TRIBREG_")) ? QStringLiteral("TRIBREGULAR_") + c.mid(8) : c;
            TField *f = FItens->Campo(lColuna);
            if (g.Colunas[c].Numero)
                EXPECT_DOUBLE_EQ(f->AsFloat(), g.Valor(c)) << lColuna.toStdString();
            else
                EXPECT_EQ(f->AsString(), g.Texto(c)) << lColuna.toStdString();
        }
    }
    d->First();
    EXPECT_DOUBLE_EQ(Campo("IPI_PERCENTUAL"), 5);
    // Five per cent of 2 x 1,000 would be near 100, so 12.34 can only be the typed value, kept and
    // not derived again.
    EXPECT_DOUBLE_EQ(Campo("IPI_VALOR"), 12.34);
    EXPECT_GT(Campo("SUBS_TRIB_VALOR"), 0);
}

// Product 107 gets an error answer. The walk ends there without an exception: the first item keeps
// its new values, and the third stays empty although product 104 can be calculated.
TEST_F(RecalculoAutomatico, SegundoItemEmErroParaOPercurso)
{
    GravarNota(1, 23, 31, 1, {{101}, {107}, {104}});
    Carregar(1);
    Automatico::ExecuteAll(FNota.get(), FItens);
    TAbsDtSet *d = FItens->DtSet();
    d->First();
    EXPECT_GT(Campo("ICMS_VALOR"), 0);
    d->Next();
    EXPECT_TRUE(FItens->Campo(QStringLiteral("ICMS_VALOR"))->IsNull());
    d->Next();
    EXPECT_TRUE(FItens->Campo(QStringLiteral("ICMS_VALOR"))->IsNull());
}

TEST_F(RecalculoAutomatico, ExecuteSoPreencheALinhaCorrenteECfopNuloViraZero)
{
    // The quote type names no CFOP.
    GravarNota(1, 23, 31, 2, {{101}});
    Carregar(1);
    FItens->DtSet()->First();
    // Execute neither opens nor posts the row; the caller does both, and here cancels the edit at
    // the end.
    FItens->Editar();
    Automatico::Execute(FNota.get(), FItens);
    EXPECT_EQ(FItens->DtSet()->State(), dsEdit);
    EXPECT_FALSE(FItens->Campo(QStringLiteral("FK_CFOP"))->IsNull());
    EXPECT_EQ(FItens->Campo(QStringLiteral("FK_CFOP"))->AsInteger(), 0);
    EXPECT_GT(Campo("ICMS_VALOR"), 0);
    FItens->Cancelar();
}

TEST_F(RecalculoAutomatico, RespostaSemLinhaOuEmErroEErro)
{
    TDadosRequisicao d;
    d.Empresa = 23;
    d.Cliente = 31;
    d.TipoPedido = 1;
    d.Produto = 107;
    d.ValorUnitario = 0.1;
    d.Quantidade = 1;
    std::unique_ptr<TEntidadeTabela> lNota(CriarNotaFiscal());
    EXPECT_TRUE(Automatico::getImpostosItem(lNota->Transaction(), d).Erro);
    d.Produto = 101;
    const TImpostosItem r = Automatico::getImpostosItem(lNota->Transaction(), d);
    EXPECT_FALSE(r.Erro);
    // A price of 0.1 for one unit must come back as 0.1, not rounded to 0 on its way through the
    // request and the answer.
    EXPECT_DOUBLE_EQ(r.ICMS_BASE, 0.1);
}

struct CasoValor {
    const char *nome;
    Variant valor;
    double real;
    qint32 inteiro;
};

class Conversoes : public testing::TestWithParam<CasoValor> {};

// Comma and point both work as decimal separator, and text that is no number gives 0. The integer
// conversion does not truncate: 12,5 and 3.25 give 0, not 12 and 3.
TEST_P(Conversoes, NuloBrancoVirgulaETextoInvalido)
{
    EXPECT_DOUBLE_EQ(Automatico::ValorReal(GetParam().valor), GetParam().real);
    EXPECT_EQ(Automatico::ValorInteiro(GetParam().valor), GetParam().inteiro);
}

INSTANTIATE_TEST_SUITE_P(Valores, Conversoes,
                         testing::Values(CasoValor{"nulo", Variant::Null(), 0, 0}, CasoValor{"vazio", Variant(), 0, 0},
                                         CasoValor{"branco", Variant(QStringLiteral("  ")), 0, 0},
                                         CasoValor{"virgula", Variant(QStringLiteral("12,5")), 12.5, 0},
                                         CasoValor{"ponto", Variant(QStringLiteral("12.5")), 12.5, 0},
                                         CasoValor{"invalido", Variant(QStringLiteral("abc")), 0, 0},
                                         CasoValor{"inteiro", Variant(QStringLiteral("7")), 7, 7},
                                         CasoValor{"numero", Variant(3.25), 3.25, 0}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(ConversoesTexto, NuloEVazioSaoTextoVazio)
{
    EXPECT_EQ(Automatico::ValorTexto(Variant::Null()), QString());
    // The leading zero has to survive, so a code held as text must not pass through a number.
    EXPECT_EQ(Automatico::ValorTexto(Variant(QStringLiteral("060"))), QStringLiteral("060"));
}

}  // namespace
