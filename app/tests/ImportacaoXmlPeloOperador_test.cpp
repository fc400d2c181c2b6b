#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "DBGrids.h"
#include "DocumentoFornecedor.h"
#include "ModeloBase.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "consulta/forms/ifCns_Generica.h"
#include "importacaoxml/forms/TfOtr_NfeTerceiros_SetCfopFaltando.h"
#include "importacaoxml/forms/TfOtr_NfeXMLToNotaFiscalImportacao.h"
#include "importacaoxml/forms/TfOtr_NfeXmlToNotaFiscalMultiplosProdutos.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: on the invoice screen opened from the
// menu, "Novo [F2]" and "Importar do XML" open the entry screen; the file is typed, the order
// type chosen with F5, "Confirmar [F10]"; the supplier and the carrier are registered, the
// CFOP the table lacks is chosen in its dialog by F5, and the candidate products screen shows
// the document's items. By keys only.

namespace {

void TeclaNoFoco(QWidget *pJanela, Qt::Key pTecla)
{
    QTest::keyClick(pJanela->focusWidget() ? pJanela->focusWidget() : pJanela, pTecla);
}

// The steps run after the answer returns: a window the steps open (a lookup, a message) is
// answered only outside the answer that is still running.
void Depois(QWidget *w, std::function<void()> pPassos)
{
    QMetaObject::invokeMethod(w, std::move(pPassos), Qt::QueuedConnection);
}

RespostasDialogos::TAcao Escolher(const QString &pTexto)
{
    return [pTexto](QWidget *w) {
        if (auto *l = w->findChild<QListWidget *>()) {
            l->setFocus();
            const auto Atual = [l] {
                return l->currentItem() ? l->currentItem()->text().section(QStringLiteral("- "), 1) : QString();
            };
            for (int i = 0; i < l->count() && Atual() != pTexto; ++i)
                QTest::keyClick(l, Qt::Key_Down);
        }
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    };
}

// A lookup answered as the operator does: the text typed, Enter lists, Enter chooses.
RespostasDialogos::TAcao Pesquisar(const QString &pTexto, int &pLinhas)
{
    return [pTexto, &pLinhas](QWidget *w) {
        auto *c = qobject_cast<TfCns_Generica *>(w);
        ASSERT_NE(c, nullptr);
        // Offscreen a window shown over another is not made the active one by itself.
        QApplication::setActiveWindow(c);
        QApplication::processEvents();
        QTest::keyClicks(c->focusWidget() ? c->focusWidget() : c, pTexto);
        TeclaNoFoco(c, Qt::Key_Return);
        pLinhas = c->ConsultaDataSet()->Active() ? c->ConsultaDataSet()->RecordCount() : -1;
        TeclaNoFoco(c, Qt::Key_Return);
        // Nothing chosen: the window is left, so the test reads what went wrong.
        if (c->isVisible() && c->ModalResult() == mrNone)
            c->SetModalResult(mrCancel);
    };
}

TEST(ImportacaoXmlPeloOperador, DaEntradaAosCandidatosComFornecedorTransportadoraECfop)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    // scripts/screenshots.sh names docs/img: the three screens are the XML import page's pictures.
    const QString lDocs = qEnvironmentVariable("ZELNAR_SCREENSHOTS_DIR");
    const auto Foto = [&](QWidget *w, const char *pNome, const char *pDocs) {
        w->grab().save(lBuild.absoluteFilePath(QString::fromLatin1(pNome)));
        if (!lDocs.isEmpty())
            w->grab().save(QDir(lDocs).absoluteFilePath(QString::fromLatin1(pDocs)));
    };
    CargaInicial lCarga;  // the code lists and cities, as a new installation has them
    TPeloOperador lOperador;
    QString lArquivo;
    int lTipos = -1, lCfops = -1, lLinhasCfop = -1, lItens = -1;
    QStringList lAvisos;
    const int lSaida = lOperador.Executar(
        {Escolher(QStringLiteral("Importar do XML")),
         [&](QWidget *w) {
             auto *f = qobject_cast<TfOtr_NfeXMLToNotaFiscalImportacao *>(w);
             ASSERT_NE(f, nullptr);
             Digitar(f, "BtnEd_Arquivo", lArquivo, Qt::Key_Tab);
             Depois(f, [&, f] {
                 NoControle(f, "BtnEd_TipoPedido", QString(), Qt::Key_F5);
                 Foto(f, "operador_importacao_xml_entrada.png", "xml-import-entry.png");
                 Pressionar(f, Qt::Key_F10);
             });
         },
         Pesquisar(QStringLiteral("COMPRA XML"), lTipos),
         [&](QWidget *w) {
             auto *f = qobject_cast<TfOtr_NfeTerceiros_SetCfopFaltando *>(w);
             ASSERT_NE(f, nullptr);
             lLinhasCfop = f->DBGrd_Result->model()->rowCount();
             Depois(f, [&, f] {
                 NoControle(f, "DBGrd_Result", QString(), Qt::Key_F5);
                 Foto(f, "operador_importacao_xml_cfop.png", "xml-import-cfop.png");
                 Pressionar(f, Qt::Key_F10);
             });
         },
         Pesquisar(QStringLiteral("1403"), lCfops),
         [&](QWidget *w) {
             auto *f = qobject_cast<TfOtr_NfeXmlToNotaFiscalMultiplosProdutos *>(w);
             ASSERT_NE(f, nullptr);
             lItens = f->DbGrd_Produtos->model()->rowCount();
             Foto(f, "operador_importacao_xml_candidatos.png", "xml-import-candidates.png");
             Depois(f, [f] { Pressionar(f, Qt::Key_F10); });
         },
         [&](QWidget *w) {
             lAvisos << TextoDialogo(w);
             TeclaNoFoco(w, Qt::Key_Return);
             if (w->isVisible())
                 QTest::keyClick(w, Qt::Key_Escape);
         }},
        {1280, 860}, [&](TfMain *lMain) {
            TAbsDataBase *b = TBaseDadosPadrao::BD();
            b->ExecuteSQL(nullptr, QStringLiteral("update CADASTRO set CNPJ_CPF = '11.444.777/0001-61' where CHK_EMPRESA = 'S'"));
            // The only type the import may use, so the lookup lists one.
            b->ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S' where TIPO <> 12"));
            b->ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set TIPO = 0 where TIPO = 12"));
            b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, "
                                                  "ESTOQUE_ENTRADA_SAIDA) values (301, 1, 'COMPRA XML', 'N', 'E')"));
            // The supplier's 5102 becomes 1102, which this database lacks: the dialog asks.
            b->ExecuteSQL(nullptr, QStringLiteral("delete from CFOP where CFOP = '1102'"));
            lArquivo = GravarDocumentoFornecedor(lOperador.Pasta.path(), QStringLiteral("11444777000161"), 3);
            ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
            auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
            ASSERT_NE(t, nullptr);
            TocarPassos(t, {{.tecla = Qt::Key_F2}});
            QApplication::processEvents();
            lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_importacao_xml.png")));
        });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Atendidos, 8);
    EXPECT_EQ(lTipos, 1);
    EXPECT_EQ(lCfops, 1);
    EXPECT_EQ(lLinhasCfop, 1);
    EXPECT_EQ(lItens, 3);
    EXPECT_EQ(lAvisos.size(), 1);
    EXPECT_TRUE(lAvisos.value(0).contains(QStringLiteral("Os novos produtos serão pré-cadastrados")))
        << lAvisos.value(0).toStdString();
    EXPECT_EQ(lOperador.Erros,
              QStringLiteral("A importação dos itens, impostos e totais da nota ainda não está disponível.|"));
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from CADASTRO where CNPJ_CPF = "
                                                    "'11.222.333/0001-81' and CHK_FORNECEDOR = 'S'")),
              1);
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from CADASTRO where CNPJ_CPF = "
                                                    "'22.233.344/0001-83' and CHK_TRANSPORTADORA = 'S'")),
              1);
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from NOTA_FISCAL")), 0);
}

}  // namespace
