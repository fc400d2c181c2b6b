/*
 * Prepares an authorised sale for the signed-in company, then has the return screen list it and
 * generate its return. The callback inserts the rows, presses the search and execute buttons by
 * keyboard, and notes which screen and which invoice are in front afterwards. Once the program has
 * closed, the same database is queried to confirm that the invoice on the screen is the saved
 * return and that its header, its link to the sale and its item are right. The search has to come
 * before the execution, which works on what was listed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "ZelnarPrograma.h"
#include "notafiscal/forms/TfMov_DevolucaoVendaPropria.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: "Devolução de Vendas
// Própria" opened from the menu beside another screen lists the company's
// authorised sale, and "Gerar", by keys only, saves its return, which opens on
// the invoice screen.

namespace {

TEST(DevolucaoVendaPropriaPeloOperador, VendaDevolvidaPeloMenu)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    QString lTelaFinal;
    // Both are filled during the run and used after it. lAberta stays 0 when the invoice screen is
    // not in front or shows no record.
    qint32 lEmpresa = 0;
    qint32 lAberta = 0;
    // A reference rather than a copy, so the queries after the run use the value that Base has by
    // then.
    const QString &lBase = lOperador.Base;
    // The answer list is empty: this path expects no further dialog to need a reply.
    const int lSaida = lOperador.Executar({}, {1280, 860}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        // The sale of the company signed in, with its authorised XML, and a return type.
        lEmpresa = DadosGerais->EmpresaID();
        // The rows must belong to the company that is signed in, so its ID is read from the
        // session rather than fixed.
        const QString e = QString::number(lEmpresa);
        // The order matters: the return type comes before its use, and invoice 10 before the item
        // and the XML record that point to it. Customer 31 and product 101 are not inserted here,
        // so the fixture has to be loaded first.
        for (const QString &c : {
                 QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE) "
                                "values (90, %1, 0, 'SP', 1)")
                     .arg(e),
                 QStringLiteral("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 where ID = 1"),
                 QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, FK_CFOP_ESTADUAL, "
                                "FK_CFOP_ESTADUAL_SUB_TRIB, FK_CFOP_INTERESTADUAL_SUB_TRIB) values (7, 2, "
                                "'DEVOLUCAO DE VENDA', 'S', 3, 3, 4)"),
                 QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                "CALCULO_TIPO, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, FK_CFOP, EMISSAO_TIPO, DATA_EMISSAO, "
                                "DATA_HORA_EMISSAO) values (10, %1, 31, 1, 1, 1, 24, 10, '1', 1, 0, current_date, "
                                "current_timestamp)")
                     .arg(e),
                 QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                "VALOR_UNITARIO, FK_CFOP, IPI_VALOR, SUBS_TRIB_VALOR) values (1001, 10, 101, 1, 2, 100, 1, "
                                "4, 6)"),
                 QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values (10, 10, 0, "
                                "'35261221000000000121550010000000101000000103')"),
             })
            b->ExecuteSQL(nullptr, c);
        // Another screen is opened first, so the return screen has to work beside one that is
        // already there.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NfeDevVendaPropria"}));
        auto *t = dynamic_cast<TfMov_DevolucaoVendaPropria *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        // Lists the sales before anything is generated; the picture then shows that list.
        TocarPassos(t, {{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_devolucao_venda_propria.png")));
        TocarPassos(t, {{.foco = "Btn_Executar", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        // The active screen is asked for again because generating the return is expected to bring
        // the invoice screen in front of t.
        if (QWidget *a = dynamic_cast<QWidget *>(lMain->TelaAtiva()))
            lTelaFinal = QString::fromLatin1(a->metaObject()->className());
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_devolucao_venda_propria_aberta.png")));
        // The ID of the invoice on display is kept so that it can be compared with the one saved
        // in the database.
        if (auto *n = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva()))
            lAberta = n->FMov_NtFiscal->DtSet()->IsEmpty()
                          ? 0
                          : n->FMov_NtFiscal->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    EXPECT_EQ(lTelaFinal, QStringLiteral("TfMov_NotaFiscal"));
    // The sale is of type 1, so the highest ID of type 7 can only be the return. If the screen had
    // stayed on the sale, lAberta would be 10 and differ.
    EXPECT_EQ(lAberta, Contar(lBase, QStringLiteral("select max(ID) from NOTA_FISCAL where FK_TIPO_PEDIDO = 7")))
        << "the invoice screen shows the return";
    // One return of the sale: its customer and company, the return type, the item referring the sale.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from NOTA_FISCAL N join NOTA_FISCAL_LOTE L on "
                                           "L.FK_NOTA_FISCAL_ORIGEM = N.ID and L.FK_NOTA_FISCAL_DESTINO = 10 where "
                                           "N.FK_TIPO_PEDIDO = 7 and N.FK_CADASTRO = 31 and N.FK_EMPRESA = %1 and "
                                           "N.OBSERVACAO_1 starting with 'NF-e ref: 3526'")
                                .arg(lEmpresa)),
              1);
    // The item's values come from the sale's item: its IPI of 4 is now in IPI_VALOR_DEVOL,
    // REF_NITEM points to its sequence 1, and both units are returned.
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from NOTA_FISCAL_ITEM I join NOTA_FISCAL N on N.ID = "
                                           "I.FK_NOTA_FISCAL where N.FK_TIPO_PEDIDO = 7 and I.IPI_VALOR_DEVOL = 4 and "
                                           "I.REF_NITEM = 1 and I.QUANTIDADE = 2")),
              1);
}

}  // namespace
