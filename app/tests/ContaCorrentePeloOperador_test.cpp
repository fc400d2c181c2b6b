#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "BaseTemporaria.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "cobranca/forms/TfCad_ContaCorrente.h"
#include "cobranca/forms/TfCad_ContaCorrenteBoleto.h"
#include "consulta/forms/ifCns_Generica.h"
#include "principal/forms/if_Main.h"

// A new database holds only the cash account: the operator registers the
// company's Itaú account on "Cadastro › Financeiro › Contas Correntes" by keys,
// the bank chosen from the shipped list, and then picks that account in
// "Configuração de Boletos", whose lookup lists bank accounts only, and saves a
// configuration for it.

namespace {

int Contar(const QString &pSQL)
{
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(1), QStringLiteral("1"), QStringLiteral("RDB$DATABASE"),
                                                         QStringLiteral("(") + pSQL + QStringLiteral(")"), {}, nullptr,
                                                         false);
    return v.IsNull() ? 0 : v.AsInteger();
}

// Typed into a control and left with Enter, as the screens move on.
void Campo(QWidget *t, const char *pNome, const QString &pTexto)
{
    Digitar(t, pNome, pTexto, Qt::Key_Return);
}

// The windows the road opens: a lookup takes the next of pBuscas typed into its search,
// listed with Enter, the row chosen with Enter again (the rows it listed go to pLinhas);
// any other window is kept in pOutras and closed.
struct TBusca {
    QString Digitado;
    int *Linhas;
    QString Foto;
};

RespostasDialogos::TAcao Atender(QList<TBusca> *pBuscas, QStringList *pOutras)
{
    return [=](QWidget *w) {
        auto *c = qobject_cast<TfCns_Generica *>(w);
        if (!c || pBuscas->isEmpty()) {
            *pOutras << (c ? c->windowTitle() : TextoDialogo(w));
            Tecla(w, Qt::Key_Escape);
            return;
        }
        const TBusca b = pBuscas->takeFirst();
        QApplication::setActiveWindow(c);
        QTest::keyClicks(c->focusWidget() ? c->focusWidget() : c, b.Digitado);
        Tecla(c, Qt::Key_Return);
        *b.Linhas = c->ConsultaDataSet()->Active() ? c->ConsultaDataSet()->RecordCount() : -1;
        if (!b.Foto.isEmpty())
            c->grab().save(b.Foto);
        Tecla(c, Qt::Key_Return);
        // Nothing to choose: the operator leaves, and the counts tell why.
        if (c->isVisible() && c->ModalResult() == mrNone)
            c->SetModalResult(mrCancel);
    };
}

QString Rotulo(QWidget *t, const char *pNome)
{
    auto *l = t->findChild<QLabel *>(QLatin1String(pNome));
    return l ? l->text() : QStringLiteral("<sem %1>").arg(QLatin1String(pNome));
}

TEST(ContaCorrentePeloOperador, ContaDoBancoRegistradaEEscolhidaNaConfiguracaoDeBoletos)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    const QString lFotoConta = lBuild.absoluteFilePath(QStringLiteral("operador_conta_corrente.png"));
    const QString lFotoBancos = lBuild.absoluteFilePath(QStringLiteral("operador_conta_corrente_bancos.png"));
    const QString lFotoEscolha = lBuild.absoluteFilePath(QStringLiteral("operador_conta_corrente_na_configuracao.png"));
    const QString lFotoConfig = lBuild.absoluteFilePath(QStringLiteral("operador_conta_corrente_configuracao.png"));
    QStringList lOutras;
    int lBancosListados = -1, lContasListadas = -1;
    int lBancariasAntes = -1, lCaixas = -1, lContaGravada = -1, lConfigGravada = -1;
    qint32 lContaNova = 0, lContaEscolhida = -1;
    QString lCaption, lJurosNaConfig, lBancoNaConta, lEmpresaNaConta, lBancoNaConfig;
    CargaInicial lCarga;  // the shipped bank list and the cash account, as a new installation has them
    TPeloOperador lOperador;
    QList<TBusca> lBuscas{{QStringLiteral("ITAÚ UNIBANCO S"), &lBancosListados, lFotoBancos},
                          {QStringLiteral("ITAU"), &lContasListadas, lFotoEscolha}};
    QList<RespostasDialogos::TAcao> lAcoes;
    for (int i = 0; i < 6; ++i)
        lAcoes << Atender(&lBuscas, &lOutras);
    const int lSaida = lOperador.Executar(lAcoes, {1280, 800}, [&](TfMain *lMain) {
            lBancariasAntes = Contar(QStringLiteral("select count(*) from CONTA_CORRENTE where TIPO_CONTA = 0"));
            lCaixas = Contar(QStringLiteral("select count(*) from CONTA_CORRENTE where DESCRICAO = 'CAIXA'"));
            ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadContaCorrente"}));
            auto *t = dynamic_cast<TfCad_ContaCorrente *>(lMain->TelaAtiva());
            ASSERT_NE(t, nullptr);
            lCaption = t->Caption();
            Pressionar(t, Qt::Key_F2);
            Campo(t, "DBEd_Descricao", QStringLiteral("ITAU AGENCIA 1234"));
            // The bank from the shipped list, by its lookup (F5).
            NoControle(t, "DBEd_Banco", QString(), Qt::Key_F5);
            lBancoNaConta = Rotulo(t, "DBLbl_Banco");
            Campo(t, "DBEd_Agencia", QStringLiteral("1234"));
            Campo(t, "DBEd_Numero", QStringLiteral("56789"));
            Campo(t, "DBEd_DigitoNumero", QStringLiteral("0"));
            Campo(t, "DBEd_Juros", QStringLiteral("0,033"));
            Campo(t, "DBEd_Multa", QStringLiteral("2"));
            lEmpresaNaConta = Rotulo(t, "DBLbl_Empresa");
            lMain->grab().save(lFotoConta);
            Pressionar(t, Qt::Key_F10);
            lContaGravada = Contar(QStringLiteral(
                "select count(*) from CONTA_CORRENTE where DESCRICAO = 'ITAU AGENCIA 1234' and TIPO_CONTA = 0 and "
                "STATUS = 0 and FK_BANCO = 341 and AGENCIA = '1234' and NUMERO = '56789' and DIGITO_NUMERO = '0' and "
                "JUROS_PERCENTUAL = 0.033 and MULTA_PERCENTUAL = 2 and FK_EMPRESA = (select min(ID) from CADASTRO "
                "where CHK_EMPRESA = 'S')"));
            lContaNova = Contar(QStringLiteral("select max(ID) from CONTA_CORRENTE"));

            // The boleto configuration's lookup now lists it.
            ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadContaCorrenteBoleto"}));
            auto *b = dynamic_cast<TfCad_ContaCorrenteBoleto *>(lMain->TelaAtiva());
            ASSERT_NE(b, nullptr);
            Pressionar(b, Qt::Key_F2);
            NoControle(b, "DBEd_ContaCorrente", QString(), Qt::Key_F5);
            lContaEscolhida = b->FCadastro->Campo(QStringLiteral("FK_CONTA_CORRENTE"))->AsInteger();
            lBancoNaConfig = b->FCadastro->Campo(QStringLiteral("LKP_BANCO"))->AsString();
            lJurosNaConfig = Rotulo(b, "DBLbl_Juros");
            Campo(b, "DBEd_Descricao", QStringLiteral("ITAU COBRANCA"));
            Campo(b, "DBEd_Carteira", QStringLiteral("109"));
            Campo(b, "DBEd_CodigoCedente", QStringLiteral("12345"));
            lMain->grab().save(lFotoConfig);
            Pressionar(b, Qt::Key_F10);
            lConfigGravada = Contar(QStringLiteral("select count(*) from CONTA_CORRENTE_BOLETO where "
                                                   "FK_CONTA_CORRENTE = %1 and CARTEIRA = '109'")
                                        .arg(lContaNova));
        });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString());
    EXPECT_EQ(lOutras, QStringList());
    EXPECT_EQ(lCaption, QStringLiteral("Cadastro de Contas Correntes"));
    EXPECT_EQ(lBancariasAntes, 0);  // the cash account only
    EXPECT_EQ(lCaixas, 1);
    EXPECT_EQ(lBancosListados, 1);
    EXPECT_EQ(lBancoNaConta, QStringLiteral("ITAÚ UNIBANCO S.A."));
    EXPECT_FALSE(lEmpresaNaConta.isEmpty());
    EXPECT_EQ(lContaGravada, 1);
    EXPECT_EQ(lContasListadas, 1);
    EXPECT_EQ(lContaEscolhida, lContaNova);
    EXPECT_EQ(lBancoNaConfig, QStringLiteral("ITAÚ UNIBANCO S.A."));
    EXPECT_EQ(lJurosNaConfig, QStringLiteral("0,033"));
    EXPECT_EQ(lConfigGravada, 1);
}

}  // namespace
