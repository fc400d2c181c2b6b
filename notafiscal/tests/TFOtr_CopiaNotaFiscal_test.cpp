/*
 * Plays scripted key presses on the invoice copy form and checks what the operator was told and
 * what was stored. Each row of the case table holds a script with the expected errors, notices,
 * wizard page and items; the fixture stores three source invoices and points the application's
 * shared hooks for errors, questions, notices and opening an invoice at its own members. The one
 * parameterised test shows the form, plays the script, compares the collected messages and only
 * then looks at the generated invoice. The hooks outlive a test, so SetUp installs them and
 * TearDown clears them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsMemDataSet.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/forms/TFOtr_CopiaNotaFiscal.h"
#include "notafiscal/uTOtr_CopiaNotaFiscal.h"
#include "testkit/tela/RoteiroTela.h"

// The copy form worked by keys: the copy wizard (source, target, kind, the tax
// table with a bulk replacement), its refusals, and the merge list.

namespace {

struct CasoCopia {
    const char *nome;
    std::vector<Passo> roteiro;
    // Compared whole, so text, count and order must all match. The notices below are compared by
    // prefix because the success notice ends in a generated ID.
    QStringList erros;
    QStringList avisos;  // the first characters of each notice
    int paginaCopia;     // the wizard's page afterwards
    int itensNovos;      // items of the new invoice, -1: none made
    const char *cfops;   // CFOP codes of its items
};

// Space presses the focused button, so a step needs no mouse position.
const Passo kAvancar{.foco = "Btn_Avancar", .tecla = Qt::Key_Space};

// Each field is left with Tab so that its exit handling runs. The refused import type depends on
// this: its script ends here, without ever pressing the advance button.
std::vector<Passo> Destino(const char *pNota, const char *pTipo, const char *pCliente)
{
    return {{.foco = "BtnEd_Nota", .texto = pNota, .tecla = Qt::Key_Tab},
            {.foco = "BtnEd_Tipo", .texto = pTipo, .tecla = Qt::Key_Tab},
            {.foco = "BtnEd_Cliente", .texto = pCliente, .tecla = Qt::Key_Tab},
            {.foco = "BtnEd_Empresa", .texto = "21", .tecla = Qt::Key_Tab}};
}

// Takes the script by value, so the steps are appended to a copy and the result can initialise a
// table row directly.
std::vector<Passo> Mais(std::vector<Passo> r, std::initializer_list<Passo> p)
{
    r.insert(r.end(), p);
    return r;
}

const char *const kImportacao = "Nota de Importação indisponível para este sistema.\rPor favor, entre em contato com a "
                                "Zelnar Sistemas e conheça nossas outras Soluções.";

// In the first case the two advances lead from page 0 to page 2, the replacement turns 5102 into
// 6102 on the three items of invoice 10, and the third advance generates. One Down in the kind
// combo makes the second advance generate from page 1 instead, leaving the CFOPs alone. The merge
// adds 11, 10 and 11 again: the repeat gives a notice and no items, so 2 + 3 = 5.
const CasoCopia kCasos[] = {
    {"copia_total_com_cfop_trocado",
     Mais(Destino("10", "1", "31"),
          {kAvancar, kAvancar, {.foco = "Edt_Igual", .texto = "5102"}, {.foco = "Edt_Para", .texto = "6102"},
           {.foco = "Btn_TrocarValores", .tecla = Qt::Key_Space}, kAvancar}),
     {}, {"Nota gerada com sucesso, ID: "}, 2, 3, "6102,6102,6102"},
    {"sem_tributacao_termina_no_segundo_passo",
     Mais(Destino("10", "1", "31"),
          {kAvancar, {.foco = "CmbBox_TipoCopia", .tecla = Qt::Key_Down}, kAvancar}),
     {}, {"Nota gerada com sucesso, ID: "}, 1, 3, "5102,5102,5102"},
    {"consumidor_recusado", Mais(Destino("10", "1", "33"), {kAvancar}),
     {"Não é possivel gerar Nota Fiscal para o Cliente \"Consumidor\"."}, {}, 0, -1, ""},
    {"sem_nota_recusado", Mais(Destino("", "1", "31"), {kAvancar}), {"Selecione uma nota!"}, {}, 0, -1, ""},
    {"nfce_nao_e_copiada", Mais(Destino("12", "1", "31"), {kAvancar}), {"Selecione uma nota!"}, {}, 0, -1, ""},
    {"tipo_importacao_recusado_ao_sair", Destino("10", "9", "31"), {kImportacao}, {}, 0, -1, ""},
    {"mescla_duas_notas_sem_repetir",
     {{.foco = "BtnEd_Tipo2", .texto = "1", .tecla = Qt::Key_Tab},
      {.foco = "BtnEd_Cliente2", .texto = "31", .tecla = Qt::Key_Tab},
      {.foco = "BtnEd_Empresa2", .texto = "21", .tecla = Qt::Key_Tab},
      {.foco = "CmbBox_PrecoProduto", .tecla = Qt::Key_Down},
      {.foco = "BtnEd_Nota2", .texto = "11"}, {.foco = "Btn_Adicionar", .tecla = Qt::Key_Space},
      {.foco = "BtnEd_Nota2", .texto = "10"}, {.foco = "Btn_Adicionar", .tecla = Qt::Key_Space},
      {.foco = "BtnEd_Nota2", .texto = "11"}, {.foco = "Btn_Adicionar", .tecla = Qt::Key_Space},
      {.foco = "Btn_Concluir", .tecla = Qt::Key_Space}},
     {}, {"Está nota já foi adicionada a copia!", "Nota gerada com sucesso, ID: "}, 0, 5, "5102,5102,5102,5102,5102"},
};

class FormCopia : public BaseNotaFiscal, public testing::WithParamInterface<CasoCopia> {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure())
            return;
        TPZ_Interface::InstalarPortaMensagem();
        // Errors raised while the form handles a key end here instead of in the test body, so they
        // are collected as text for the later comparison.
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
        // Answers yes to every question, so no script has to handle a dialog.
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            Perguntas << t;
            return true;
        });
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
        // Replaces the opening of the invoice screen: the ID is kept and no second window appears.
        TFOtr_CopiaNotaFiscal::AbrirNota() = [this](qint32 pId) { Aberta = pId; };
        // Makes party 33 the default customer, the one the "Consumidor" case expects to be
        // refused.
        GSysCfg()->Geral()->CfgDefault()->ClienteId = 33;
        Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (9, 12, 'IMPORTACAO')"));
        // Invoice 10 gets three items and 11 gets two, so the item count of a result tells which
        // sources went in.
        for (int n : {10, 11})
            Nota(n, n == 10 ? 3 : 2, 24);
        Nota(12, 1, 33);
    }
    void TearDown() override
    {
        // The handlers capture this fixture, so they must go before it is destroyed.
        TFOtr_CopiaNotaFiscal::AbrirNota() = {};
        Application().OnException = {};
        TPortaMensagem::SetPerguntar({});
        TPortaMensagem::SetAvisar({});
        BaseNotaFiscal::TearDown();
    }
    void Nota(int pId, int pItens, int pModelo)
    {
        // The ID also serves as the invoice number: arg() replaces both places of %1 at once.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                                "MODELO_DOC_FISCAL, NRO_NOTA, SERIE, FK_CFOP) values (%1, 21, 31, 1, 1, 1, %2, %1, '1', 1)")
                     .arg(pId)
                     .arg(pModelo));
        // Item IDs are built from the invoice ID, as 1001 to 1003 for invoice 10 and 1101 to 1102
        // for 11, so they cannot collide.
        for (int s = 1; s <= pItens; ++s)
            Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                    "VALOR_UNITARIO, FK_CFOP, FK_SITUACAO_TRIB) values (%1, %2, 101, %3, 1, 100, 1, 1)")
                         .arg(pId * 100 + s)
                         .arg(pId)
                         .arg(s));
    }
    QStringList Erros, Perguntas, Avisos;
    // Stays 0 until an invoice is opened, which is how a refused copy is recognised.
    qint32 Aberta = 0;
};

TEST_P(FormCopia, PeloTeclado)
{
    const CasoCopia &c = GetParam();
    std::unique_ptr<TFOtr_CopiaNotaFiscal> f(TComponent::Create<TFOtr_CopiaNotaFiscal>(nullptr));
    f->resize(1000, 560);
    f->show();
    QApplication::setActiveWindow(f.get());
    // The merge controls are on the second tab, which must be current before the script looks for
    // focus. It is chosen by the case name, so a new merge case has to start with "mescla".
    if (std::string(c.nome).rfind("mescla", 0) == 0)
        f->findChild<QTabWidget *>(QStringLiteral("PgCtrl_Geral"))->setCurrentIndex(1);
    QApplication::processEvents();
    TocarPassos(f.get(), c.roteiro);
    QApplication::processEvents();
    if (std::string(c.nome) == "copia_total_com_cfop_trocado" || std::string(c.nome) == "mescla_duas_notas_sem_repetir")
        SalvarTela(f.get(), QStringLiteral("TFOtr_CopiaNotaFiscal_") + QString::fromUtf8(c.nome));
    EXPECT_EQ(Erros.join(QLatin1Char('|')).toStdString(), c.erros.join(QLatin1Char('|')).toStdString());
    // Fatal on a mismatch, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(Avisos.size(), c.avisos.size()) << Avisos.join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < Avisos.size(); ++i)
        EXPECT_TRUE(Avisos[i].startsWith(c.avisos[i])) << Avisos[i].toStdString();
    EXPECT_EQ(f->findChild<QTabWidget *>(QStringLiteral("PgCtrl_TabSht_Copiar"))->currentIndex(), c.paginaCopia);
    if (c.itensNovos < 0) {
        EXPECT_EQ(Aberta, 0);
        // Only the three invoices of SetUp may exist after a refusal.
        EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL")), 3);
        return;
    }
    ASSERT_NE(Aberta, 0) << "the new invoice opens";
    EXPECT_EQ(Aberta, f->Copia()->IDGerado);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(Aberta)),
              c.itensNovos);
    // Items store the key of the CFOP, so the code comes from a join. The inner query sorts before
    // list() joins the codes, with the ID settling equal sequences.
    EXPECT_EQ(Valor(QStringLiteral("select list(C, ',') from (select C.CFOP C from NOTA_FISCAL_ITEM I join CFOP C on "
                                   "C.ID = I.FK_CFOP where I.FK_NOTA_FISCAL = %1 order by I.SEQUENCIA, I.ID)")
                        .arg(Aberta))
                  .AsString()
                  .toStdString(),
              std::string(c.cfops));
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Copia, FormCopia, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
