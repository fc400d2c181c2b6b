#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QAbstractItemView>
#include <QListWidget>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "Auxiliares.h"
#include "DBGrids.h"
#include "DocumentoFornecedor.h"
#include "ModeloBase.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "consulta/forms/ifCns_Generica.h"
#include "financeiro/forms/TfOtr_GeraDuplicata.h"
#include "importacaoxml/forms/TfOtr_NfeTerceiros_SetCfopFaltando.h"
#include "importacaoxml/forms/TfOtr_NfeXMLToNotaFiscalImportacao.h"
#include "importacaoxml/forms/TfOtr_NfeXmlToNotaFiscalMultiplosProdutos.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: on the invoice screen opened from the
// menu, "Novo [F2]" and "Importar do XML" open the entry screen; the file is typed, the order
// type chosen with F5, "Confirmar [F10]"; the supplier and the carrier are registered, the
// CFOP the table lacks is chosen in its dialog by F5, the candidate products screen shows the
// document's items and F10 confirms them; the payables are accepted with a bank account looked
// up and "Duplicatas Geradas" is left with "Sair [ESC]"; the purchase invoice opens on the
// invoice screen, its XML stored and the file moved into "Importados". By keys only.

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

TEST(ImportacaoXmlPeloOperador, NotaDoFornecedorDaEntradaAsDuplicatas)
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
    int lTipos = -1, lCfops = -1, lLinhasCfop = -1, lItens = -1, lContas = -1, lParcelas = -1;
    QStringList lAvisos, lPerguntas, lDepois;
    // After the candidates, in the order they come: the payables question (Enter: its default,
    // yes), the bank-account lookup, "Duplicatas Geradas" left with "Sair [ESC]". Each window
    // is named, so one that should not come shows in the expectations.
    const RespostasDialogos::TAcao Depois_ = [&](QWidget *w) {
        lDepois << QString::fromLatin1(w->metaObject()->className());
        if (qobject_cast<TfCns_Generica *>(w)) {
            Pesquisar(QStringLiteral("BANCO DAS COMPRAS"), lContas)(w);
            return;
        }
        if (auto *f = qobject_cast<TfOtr_GeraDuplicata *>(w)) {
            QApplication::setActiveWindow(f);
            QApplication::processEvents();
            if (auto *g = f->findChild<QAbstractItemView *>(QStringLiteral("DBGrid_Parcelas")))
                lParcelas = g->model()->rowCount();
            Foto(f, "operador_importacao_xml_duplicatas.png", "xml-import-duplicates.png");
            Depois(f, [f] { Pressionar(f, Qt::Key_Escape); });
            return;
        }
        lPerguntas << TextoDialogo(w);
        TeclaNoFoco(w, Qt::Key_Return);
        if (w->isVisible())
            QTest::keyClick(w, Qt::Key_Escape);
    };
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
         },
         Depois_, Depois_, Depois_, Depois_, Depois_},
        {1280, 860}, [&](TfMain *lMain) {
            TAbsDataBase *b = TBaseDadosPadrao::BD();
            b->ExecuteSQL(nullptr, QStringLiteral("update CADASTRO set CNPJ_CPF = '11.444.777/0001-61' where CHK_EMPRESA = 'S'"));
            // The company's main address, which the invoice reads back.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE) "
                                                  "select 7700 + C.ID, C.ID, 0, 'SP', 'SAO PAULO' from CADASTRO C where "
                                                  "C.CHK_EMPRESA = 'S' and not exists (select 1 from CADASTRO_ENDERECO E "
                                                  "where E.FK_CADASTRO = C.ID and E.TIPO_ENDERECO = 0)"));
            // The only type the import may use, so the lookup lists one.
            b->ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S' where TIPO <> 12"));
            b->ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set TIPO = 0 where TIPO = 12"));
            b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, "
                                                  "ESTOQUE_ENTRADA_SAIDA) values (301, 1, 'COMPRA XML', 'N', 'E')"));
            // The supplier's 5102 becomes 1102, which this database lacks: the dialog asks.
            b->ExecuteSQL(nullptr, QStringLiteral("delete from CFOP where CFOP = '1102'"));
            b->ExecuteSQL(nullptr, QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, STATUS, TIPO_CONTA) values "
                                                  "(771, 'BANCO DAS COMPRAS', 0, 0)"));
            // A payment term of as many days as the document has duplicates.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA) values "
                                                  "(761, '30/60/90 COMPRAS', 0, 1)"));
            for (int d : {30, 60, 90})
                b->ExecuteSQL(nullptr, QStringLiteral("insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values "
                                                      "(%1, 761, %2)").arg(7600 + d).arg(d));
            lArquivo = GravarDocumentoFornecedor(lOperador.Pasta.path(), QStringLiteral("11444777000161"), 3, 3);
            ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
            auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
            ASSERT_NE(t, nullptr);
            TocarPassos(t, {{.tecla = Qt::Key_F2}});
            QApplication::processEvents();
            Foto(lMain, "operador_importacao_xml_nota.png", "xml-import-invoice.png");
        });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    EXPECT_EQ(lDepois.size(), 3) << lDepois.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lTipos, 1);
    EXPECT_EQ(lCfops, 1);
    EXPECT_EQ(lLinhasCfop, 1);
    EXPECT_EQ(lItens, 3);
    EXPECT_EQ(lContas, 1);
    EXPECT_EQ(lParcelas, 3);
    EXPECT_EQ(lAvisos.size(), 1);
    EXPECT_TRUE(lAvisos.value(0).contains(QStringLiteral("Os novos produtos serão pré-cadastrados")))
        << lAvisos.value(0).toStdString();
    EXPECT_EQ(lPerguntas, QStringList{QStringLiteral("Deseja gerar duplicatas (Contas a Pagar) para esta Nota ?")});
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from CADASTRO where CNPJ_CPF = "
                                                    "'11.222.333/0001-81' and CHK_FORNECEDOR = 'S'")),
              1);
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from CADASTRO where CNPJ_CPF = "
                                                    "'22.233.344/0001-83' and CHK_TRANSPORTADORA = 'S'")),
              1);
    // The purchase invoice with its items and taxes, its XML as a supplier's, its three instalments.
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from NOTA_FISCAL where EMISSAO_TIPO = 1 and "
                                                    "TOTAL_NOTA = 63 and FK_TIPO_PEDIDO = 301")),
              1);
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from NOTA_FISCAL_ITEM where ICMS_PERCENTUAL = 18 "
                                                    "and PIS_CST = '50'")),
              3);
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from NOTA_FISCAL_NFE E join NOTA_FISCAL N on N.ID = "
                                                    "E.FK_NOTA_FISCAL where E.XML_TIPO = 3")),
              1);
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from CONTA_PARCELA P join CONTA C on C.ID = "
                                                    "P.FK_CONTA where C.ORIGEM = 1 and P.FK_CONTA_CORRENTE = 771")),
              3);
    EXPECT_FALSE(QFileInfo::exists(lArquivo));
    EXPECT_TRUE(QFileInfo::exists(QDir(lOperador.Pasta.path()).filePath(QStringLiteral("Importados/nfe-fornecedor.xml"))));
}

}  // namespace
