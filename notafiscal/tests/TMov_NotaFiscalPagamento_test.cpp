/*
 * Checks the payment child of an invoice in two ways. A table of typed payments is posted one at a
 * time, each case expecting either acceptance or one exact message, without sending anything to
 * the database. A second test loads a stored payment and converts its type, integration and card
 * brand between stored number and shown text. In both, the child is attached to the invoice entity
 * before the parent loads it.
 */
#include <gtest/gtest.h>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "uT_TipoComumException.h"

namespace {

// A payment row as typed, and what its post says.
struct CasoPagamento {
    const char *nome;
    // The stored number, not the printed code: 11 is shown as "99 - Outros" and 14 as "17 - ...".
    int tipo;
    double valor;
    const char *cnpj, *xpag;
    int integra;
    const char *erro;  // null: posted
};
// Each refused row breaks one rule. The bad CNPJ comes with integration 1, so the card rule for
// types 2 and 3 has no complaint of its own. A single space counts as no description. Cash is
// typed with the description "sobra", which the post has to clear. Type 10 turns the value rule
// round: it needs zero where the others need more.
const CasoPagamento kCasos[] = {
    {"dinheiro", 0, 10, "", "sobra", 0, nullptr},
    {"valor_zero", 0, 0, "", "", 0, "Valor do pagamento deve ser maior que zero!"},
    {"sem_pagamento_com_valor", 10, 5, "", "", 0, "Para o tipo \"Sem Pagamento\" o valor deve ser igual a Zero!"},
    {"sem_pagamento_zero", 10, 0, "", "", 0, nullptr},
    {"cnpj_invalido", 2, 10, "11.111.111/1111-11", "", 1, "CNPJ do Intermediador de pagamento inválido!"},
    {"outros_sem_descricao", 11, 10, "", " ", 0, "Preencha a Descrição do pagamento!"},
    {"cartao_sem_integracao", 3, 10, "", "", 0, "Para pagametos cartão, o campo integração não pode ser \"Não informar\""},
    {"cartao_integrado", 2, 10, "11.222.333/0001-81", "", 2, nullptr},
};

class PagamentoDigitado : public BaseNotaFiscal, public testing::WithParamInterface<CasoPagamento> {};

TEST_P(PagamentoDigitado, ChecagensAntesDoPost)
{
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, EMISSAO_TIPO, "
                            "CALCULO_TIPO) values (1, 21, 31, 1, 0, 0, 1)"));
    std::unique_ptr<TMov_NotaFiscal> n(TBase::Create<TMov_NotaFiscal>(nullptr, FBase.get()));
    auto *p = TBase::Create<TMov_NotaFiscalPagamento>(n.get());
    n->LoadFromDBChildrens({Variant(1)});
    p->Incluir();
    // A new row starts with brand 61, which is shown as "Nenhum".
    EXPECT_EQ(p->Campo(QStringLiteral("TBAND"))->AsInteger(), 61);
    const CasoPagamento &c = GetParam();
    p->Campo(QStringLiteral("TIPO"))->SetAsInteger(c.tipo);
    p->Campo(QStringLiteral("VALOR"))->SetAsFloat(c.valor);
    p->Campo(QStringLiteral("CNPJ"))->SetAsString(QString::fromUtf8(c.cnpj));
    p->Campo(QStringLiteral("XPAG"))->SetAsString(QString::fromUtf8(c.xpag));
    p->Campo(QStringLiteral("TPINTEGRA"))->SetAsInteger(c.integra);
    try {
        p->Gravar();
        // Reached only when the post went through, so a case that expects a message fails here.
        EXPECT_EQ(c.erro, nullptr);
        // Only "others" keeps its description; only cards keep their integration.
        if (c.tipo != 11)
            EXPECT_EQ(p->Campo(QStringLiteral("XPAG"))->AsString(), QString());
    } catch (const TExceptionValidacao &e) {
        ASSERT_NE(c.erro, nullptr) << e.Message().toStdString();
        EXPECT_EQ(e.Message(), QString::fromUtf8(c.erro));
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, PagamentoDigitado, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(BaseNotaFiscal, PagamentoMostraTipoIntegracaoEBandeiraPorExtenso)
{
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO) "
                            "values (1, 21, 31, 1, 0, 1)"));
    // The row is written by SQL, so the texts below are worked out from stored numbers and not
    // from anything typed.
    Executar(QStringLiteral("insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR, TPINTEGRA, TBAND) "
                            "values (1, 1, 14, 10, 2, 61)"));
    std::unique_ptr<TMov_NotaFiscal> n(TBase::Create<TMov_NotaFiscal>(nullptr, FBase.get()));
    auto *p = TBase::Create<TMov_NotaFiscalPagamento>(n.get());
    n->LoadFromDBChildrens({Variant(1)});
    EXPECT_EQ(p->Campo(QStringLiteral("TIPO"))->Text(), QStringLiteral("17 - Pagamento Instantâneo (PIX) - Dinamico"));
    EXPECT_EQ(p->Campo(QStringLiteral("TPINTEGRA"))->Text(), QStringLiteral("Integrado"));
    EXPECT_EQ(p->Campo(QStringLiteral("TBAND"))->Text(), QStringLiteral("Nenhum"));
    p->Editar();
    p->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("99 - Outros"));
    EXPECT_EQ(p->Campo(QStringLiteral("TIPO"))->AsInteger(), 11);
    // A text outside the list is ignored and the previous type, 11, stays.
    p->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("nenhum destes"));
    EXPECT_EQ(p->Campo(QStringLiteral("TIPO"))->AsInteger(), 11);
    // Brands are taken from both ends and the middle of the list; each text must give its number
    // and come back unchanged.
    for (const auto &[codigo, texto] : {std::pair{0, "VISA"}, {60, "ELO"}, {68, "PÃO DE AÇUCAR"}, {95, "TODAS"}}) {
        p->Campo(QStringLiteral("TBAND"))->SetText(QString::fromUtf8(texto));
        EXPECT_EQ(p->Campo(QStringLiteral("TBAND"))->AsInteger(), codigo) << texto;
        EXPECT_EQ(p->Campo(QStringLiteral("TBAND"))->Text(), QString::fromUtf8(texto));
    }
    // Numbers start at 0, so the last brand, 95, makes 96 entries.
    EXPECT_EQ(TMov_NotaFiscalPagamento::Bandeiras().size(), 96);
    // Drops the open edit before the entity is destroyed.
    p->Cancelar();
}

}  // namespace
