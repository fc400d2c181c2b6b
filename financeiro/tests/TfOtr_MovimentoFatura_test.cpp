#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "TPZ_Interface.h"
#include "financeiro/TPortaFinanceiro.h"
#include "financeiro/forms/TfOtr_MovimentoFatura.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// The billing screen over a receivable of 1,000.00 with the 30/60/90 term: what the
// keys do to its instalments, and what it says when they no longer add up.
class TelaFatura : public BaseFinanceiro {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        TPZ_Interface::InstalarPortaMensagem();
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
        FPortaAnterior = TPortaFinanceiro::Instancia();
        TPortaFinanceiro::Instancia().EscolherContaCorrente = [](qint32, const QList<int> &, bool) { return 1; };
        TPortaFinanceiro::Instancia().EscolherPrazo = [](const QString &) { return 1; };
    }
    void TearDown() override
    {
        TPortaFinanceiro::Instancia() = FPortaAnterior;
        TPortaMensagem::SetAvisar({});
        TPortaMensagem::SetPerguntar({});
        BaseFinanceiro::TearDown();
    }
    TPortaFinanceiro FPortaAnterior;
    QStringList FAvisos;
};

struct CasoFatura {
    const char *nome;
    std::vector<Passo> roteiro;
    TModalResult resultado;
    QStringList avisos;
    double somaParcelas;
};

class TelaFaturaRoteiro : public TelaFatura, public testing::WithParamInterface<CasoFatura> {};

TEST_P(TelaFaturaRoteiro, Teclas)
{
    const CasoFatura &c = GetParam();
    NovaConta(1, EncodeDate(2024, 1, 31), 1000);
    std::unique_ptr<TfOtr_MovimentoFatura> f(TComponent::Create<TfOtr_MovimentoFatura>(nullptr, FConta.get(), FParcelas));
    f->ContaCorrente = 1;
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    EXPECT_EQ(FParcelas->DtSet()->RecordCount(), 3);
    TocarPassos(f.get(), c.roteiro);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(f->ModalResult(), c.resultado);
    EXPECT_EQ(FAvisos, c.avisos);
    EXPECT_NEAR(FParcelas->SomaParcelas(), c.somaParcelas, 0.001);
    if (QString::fromUtf8(c.nome) == QLatin1String("esc_sai_com_as_tres_parcelas"))
        SalvarTela(f.get(), S("TfOtr_MovimentoFatura"));
}

const CasoFatura kCasos[] = {
    {"esc_sai_com_as_tres_parcelas", {{.tecla = Qt::Key_Escape}}, mrOk, {}, 1000},
    // The last instalment typed as 333.00: the screen stays open and says why.
    {"soma_abaixo_do_total_fica_aberta",
     {{.foco = "DBGrid_Parcelas", .tecla = Qt::Key_Down}, {.tecla = Qt::Key_Down}, {.tecla = Qt::Key_Right},
      {.tecla = Qt::Key_Right}, {.tecla = Qt::Key_Right}, {.tecla = Qt::Key_Right}, {.texto = "333", .tecla = Qt::Key_Return},
      {.tecla = Qt::Key_Escape}},
     mrNone, {"A soma das parcelas não é igual ao valor total original!"}, 999.66},
    {"f10_refaz_as_parcelas", {{.tecla = Qt::Key_F10}, {.tecla = Qt::Key_Escape}}, mrOk, {}, 1000},
};
INSTANTIATE_TEST_SUITE_P(Fatura, TelaFaturaRoteiro, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
