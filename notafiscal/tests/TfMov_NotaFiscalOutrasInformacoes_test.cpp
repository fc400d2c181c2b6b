/*
 * Bills order 10 into an invoice, loads it as a record, opens the dialog on it and compares the
 * edits found enabled with the groups the case names. Those groups of control names serve both as
 * the list to look up and as the source of the expected list. The key script runs from inside the
 * modal loop, so the object that answers dialogs has to exist before ShowModal. The record's state
 * and total are read after the dialog has returned and before the edit is cancelled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <algorithm>
#include <memory>

#include "BaseNotaFiscal.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TForm.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalOutrasInformacoes.h"
#include "testkit/tela/RoteiroTela.h"

// The invoice's other-information dialog over a billed invoice: which totals
// take typing by edit mode and calculation kind, the tax-reform page, and a
// value typed then Esc reaching the invoice record still in edit.

namespace {

// The edits by when they take typing.
const QStringList kSempre = {QStringLiteral("DBEd_IcmsStRetAntBase"), QStringLiteral("DBEd_IcmsStRetAntValor")};
// Open for the manual kind and for an invoice with no stored kind, shut for kinds 0 and 2.
const QStringList kNaoAutomatico = {QStringLiteral("DBEd_TotalFCPSTRetBase"), QStringLiteral("DBEd_TotalFCPSTRetValor"),
                                    QStringLiteral("DBEd_TotalIPIDevol"), QStringLiteral("DBEd_TotalIcmsSN")};
// Fourteen names; with the two, four and two of the other groups, 22 controls are looked up in
// each case.
const QStringList kManual = {
    QStringLiteral("DBEd_TOTAL_PICMS_CP"),           QStringLiteral("DBEd_TOTAL_PICMS_UF_DEST"),
    QStringLiteral("DBEd_TOTAL_PICMS_UF_REMT"),      QStringLiteral("DBEd_TOTAL_PICMS_ICMS_DIF"),
    QStringLiteral("DBEd_TOTAL_PICMS_ICMS_PAR_DEST"), QStringLiteral("DBEd_TOTAL_PICMS_ICMS_PAR_REMT"),
    QStringLiteral("DBEd_TOTAL_PICMS_BC_ICMS_REMT"), QStringLiteral("DBEd_TOTAL_PICMS_BC_ICMS_DEST"),
    QStringLiteral("DBEd_TOTAL_qBCMonoRet"),         QStringLiteral("DBEd_TOTAL_vICMSMonoRet"),
    QStringLiteral("DBEd_TotalDesonerado"),          QStringLiteral("DBEd_RTC_TOTAL_CBS_DIF"),
    QStringLiteral("DBEd_RTC_TOTAL_IBS_UF_DIF"),     QStringLiteral("DBEd_RTC_TOTAL_IBS_MUN_DIF")};
// No letter of habilitados stands for this group, so one of these found enabled lands in
// lHabilitados without a counterpart and fails the comparison.
const QStringList kNunca = {QStringLiteral("DBEd_TtServico"), QStringLiteral("DBEd_TtISS")};

struct CasoOutras {
    const char *nome;
    bool edicao;
    const char *calculoTipo;  // stored CALCULO_TIPO ("null" for none)
    int fiscalCalculo;        // the kind the invoice screen passes
    bool reforma;
    std::vector<Passo> roteiro;
    const char *habilitados;  // S (ST withheld), B (not automatic), M (manual)
    const char *campo = nullptr;  // a total of the invoice record afterwards ...
    const char *valor = nullptr;  // ... and its value
};
// GoogleTest finds this by argument type and prints the case's name; without it a failing
// parameter would be shown as raw bytes.
void PrintTo(const CasoOutras &c, std::ostream *os)
{
    *os << c.nome;
}

// A stored null and a stored 0 are both opened with fiscalCalculo 0, yet expect "SB" and "S", so
// the stored value has to make the difference. In the typed cases Home and then Shift+End select
// the old content, so the text replaces it.
const CasoOutras kCasos[] = {
    {"consulta_tudo_desabilitado", false, "1", 1, true, {}, ""},
    {"automatico_so_st_retido", true, "0", 0, true, {}, "S"},
    {"totaliza_como_automatico", true, "2", 2, true, {}, "S"},
    {"manual_tudo_menos_servico_e_iss", true, "1", 1, true, {}, "SBM"},
    {"calculo_vazio_grupo_b_e_st_retido", true, "null", 0, true, {}, "SB"},
    {"sem_reforma_sem_a_segunda_pagina", true, "1", 1, false, {}, "SBM"},
    {"digitado_e_esc_fica_na_nota",
     true,
     "1",
     1,
     true,
     {{.foco = "DBEd_TOTAL_PICMS_CP", .tecla = Qt::Key_Home},
      {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
      {.texto = "12,34", .tecla = Qt::Key_Escape}},
     "SBM",
     "TOTAL_PICMS_CP",
     "12.34"},
    {"st_retido_digitado_no_automatico",
     true,
     "0",
     0,
     true,
     {{.foco = "DBEd_IcmsStRetAntValor", .tecla = Qt::Key_Home},
      {.tecla = Qt::Key_End, .modificadores = Qt::ShiftModifier},
      {.texto = "7,5", .tecla = Qt::Key_Return},
      {.tecla = Qt::Key_Escape}},
     "S",
     "TOTAL_SUBS_TRIB_RET_ANT_VALOR",
     "7.5"},
};

class DialogoOutrasInformacoes : public BaseNotaFiscal, public testing::WithParamInterface<CasoOutras> {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base leaves only the base's SetUp, hence the check before any
        // order is created.
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        Pedido(10, 100);
        Item(10, 1, 1, 100);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        FNota = c->Execute().first();
        FDono = std::make_unique<TComponent>();
    }
    void TearDown() override
    {
        // FDono owns the invoice record, which was created on FBase, so it goes before the base
        // fixture is taken down.
        FDono.reset();
        BaseNotaFiscal::TearDown();
    }

    int FNota = 0;
    std::unique_ptr<TComponent> FDono;
};

TEST_P(DialogoOutrasInformacoes, PeloTeclado)
{
    const CasoOutras &c = GetParam();
    // The kind enters the SQL unquoted, so "null" becomes SQL NULL. It must be written before
    // LoadFromDB reads the invoice.
    Executar(QStringLiteral("update NOTA_FISCAL set CALCULO_TIPO = %1 where ID = %2")
                 .arg(QLatin1String(c.calculoTipo))
                 .arg(FNota));
    TMov_NotaFiscal *n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
    n->LoadFromDB({Variant(FNota)});
    if (c.edicao)
        n->Editar();
    std::unique_ptr<TfMov_NotaFiscalOutrasInformacoes> f(TComponent::Create<TfMov_NotaFiscalOutrasInformacoes>(nullptr));
    f->SetDados(n, c.edicao, c.fiscalCalculo, c.reforma);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Outras informações - [ESC] para concluir"));
    QStringList lEsperados;
    // "SB" gives 2 + 4 = 6 expected names, and an empty string gives none.
    for (const auto &[lLetra, lGrupo] : {std::pair{'S', &kSempre}, std::pair{'B', &kNaoAutomatico},
                                         std::pair{'M', &kManual}})
        if (QString::fromLatin1(c.habilitados).contains(QLatin1Char(lLetra)))
            lEsperados << *lGrupo;
    lEsperados.sort();
    QStringList lHabilitados;
    for (const QStringList *g : {&kSempre, &kNaoAutomatico, &kManual, &kNunca})
        for (const QString &lNome : *g) {
            QWidget *w = f->Controle(lNome);
            ASSERT_NE(w, nullptr) << lNome.toStdString();
            if (w->isEnabled())
                lHabilitados << lNome;
        }
    lHabilitados.sort();
    EXPECT_EQ(lHabilitados, lEsperados);
    auto *lPaginas = f->findChild<QTabWidget *>(QStringLiteral("RzPageControl1"));
    ASSERT_NE(lPaginas, nullptr);
    EXPECT_EQ(lPaginas->isTabVisible(lPaginas->indexOf(f->Controle(QStringLiteral("TbSht_RTC")))), c.reforma);
    bool lFechou = false;
    // Must be in place before ShowModal, which does not return until this action has closed the
    // dialog.
    RespostasDialogos lDialogos({[&](QWidget *) {
        SalvarTela(f.get(), QStringLiteral("TfMov_NotaFiscalOutrasInformacoes_") + QLatin1String(c.nome));
        TocarPassos(f.get(), c.roteiro);
        // Esc closes the dialog in every state.
        const auto Aberto = [&] { return f->isVisible() && f->ModalResult() == mrNone; };
        // A script may have closed the dialog itself, as the typed cases do, so the extra Esc is
        // sent only while it is still open.
        if (Aberto())
            TocarPassos(f.get(), {{.tecla = Qt::Key_Escape}});
        lFechou = !Aberto();
    }});
    f->ShowModal();
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_TRUE(lFechou);
    // The dialog never posts nor cancels the invoice record.
    EXPECT_EQ(n->DtSet()->State(), c.edicao ? dsEdit : dsBrowse);
    if (c.campo)
        EXPECT_DOUBLE_EQ(n->Campo(QLatin1String(c.campo))->AsFloat(), QString::fromLatin1(c.valor).toDouble());
    if (c.edicao)
        n->Cancelar();
}

INSTANTIATE_TEST_SUITE_P(Outras, DialogoOutrasInformacoes, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
