#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "AbrirPeloMenu.h"
#include "JanelaPrincipal.h"
#include "PeloTeclado.h"
#include "boleto/TDOZuBoleto.h"
#include "boletoimpressao/TDOZuBoletoFCFortes.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_Visualizador.h"

// zelnar started on a new database, ADMIN logged in: a boleto component holding two Banco do
// Brasil titles, the first with a PIX code, prints the standard layout with the PIX band to the
// modal preview over the main window; the operator pages with PageDown and closes with Esc.

namespace {

void Preencher(TDOZuBoleto &b)
{
    b.Banco().SetTipoCobranca(cobBancoDoBrasil);
    TDOZuCedente &c = b.Cedente();
    c.SetNome(QStringLiteral("Zelnar Comércio Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("567890"));
    c.SetContaDigito(QStringLiteral("1"));
    c.SetConvenio(QStringLiteral("1234567"));
    for (int i = 0; i < 2; ++i) {
        TDOZuTitulo &t = *b.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("17"));
        t.SetNossoNumero(QString::number(123 + i));
        t.SetNumeroDocumento(QStringLiteral("NF-1520/%1").arg(i + 1));
        t.SetVencimento(EncodeDate(2027, 3 + i, 15));
        t.SetDataDocumento(EncodeDate(2027, 2, 10));
        t.SetValorDocumento(Currency::FromRaw(12345600));
        t.SetLocalPagamento(QStringLiteral("Pagável em qualquer banco"));
        t.SetPercentualMulta(2);
        t.Sacado().SetNomeSacado(QStringLiteral("José da Silva"));
        t.Sacado().SetCNPJCPF(QStringLiteral("12345678909"));
        t.Sacado().SetCidade(QStringLiteral("Curitiba"));
        t.Sacado().SetUF(QStringLiteral("PR"));
    }
    b.ListadeBoletos().GetObject(0)->QrCode().Setemv(
        QStringLiteral("00020101021226860014br.gov.bcb.pix2564pix.example.com/qr/v2/9d36b84f-c70b-478f-b95c-12729b90"
                       "ca255204000053039865406100.005802BR5913ZELNAR LTDA6008CURITIBA62070503***6304ABCD"));
}

TEST(BoletoComponentePeloOperador, PixNoPreviewModalPaginadoPeloTeclado)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    QString lCaption;
    int lPaginas = 0, lDepoisDoPageDown = 0;
    bool lSobreAPrincipal = false;
    QList<RespostasDialogos::TAcao> lAcoes;
    lAcoes << [&](QWidget *w) {
        auto *v = qobject_cast<TfRel_Visualizador *>(w);
        ASSERT_NE(v, nullptr) << w->metaObject()->className();
        EXPECT_TRUE(Esperar([v] { return v->FCanClose; }));
        lCaption = v->windowTitle();
        lPaginas = v->ppViewer->QuantidadePaginas();
        lSobreAPrincipal = v->isModal() || QApplication::activeModalWidget() == v;
        QApplication::processEvents();
        v->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_boleto_componente_pix.png")));
        Pressionar(v, Qt::Key_PageDown);
        QApplication::processEvents();
        lDepoisDoPageDown = v->ppViewer->AbsolutePageNo();
        Pressionar(v, Qt::Key_Escape);
        QTimer::singleShot(3000, v, [v] {
            ADD_FAILURE() << "Esc did not close the boleto preview";
            v->close();
        });
    };
    bool lVoltou = false;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 900}, [&](TfMain *) {
        TDOZuBoleto b;
        Preencher(b);
        TDOZuBoletoFCFortes fc;
        fc.SetDOZuBoleto(&b);
        fc.SetLayOut(lPadraoPIX);
        fc.SetMargemEsquerda(3);
        fc.SetMargemSuperior(3);
        fc.SetTituloPreview(QStringLiteral("Boletos do pedido 4711"));
        b.Imprimir();
        lVoltou = true;
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_TRUE(lOperador.Erros.isEmpty()) << lOperador.Erros.toStdString();
    EXPECT_TRUE(lVoltou) << "the modal preview returns once closed";
    EXPECT_TRUE(lCaption.contains(QStringLiteral("Boletos do pedido 4711"))) << lCaption.toStdString();
    EXPECT_EQ(lPaginas, 2);
    EXPECT_EQ(lDepoisDoPageDown, 2);
    EXPECT_TRUE(lSobreAPrincipal);
}

}  // namespace
