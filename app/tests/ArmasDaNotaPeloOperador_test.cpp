/*
 * Bills an order through TOtr_PedidoToNotaFiscal, loads the resulting invoice into a tree of
 * entities and opens two modal forms on its item. Each ShowModal holds the callback while the next
 * queued action types into the form. The forms change the entities in memory; only after both have
 * closed are the item and the invoice posted and sent to the database, where the result is read
 * back as text. Messages and exceptions go into local variables, checked once the program has
 * ended.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>

#include "AbrirPeloMenu.h"
#include "FixtureImpostos.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TComponent.h"
#include "TForm.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "notafiscal/LeituraNota.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemArmamentos.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemVeiculosNovos.h"

// zelnar started on a new database, ADMIN logged in, a units screen open from
// the menu: an order of one pistol is billed, and the weapons and vehicle forms
// of the invoice's item are worked by keys only. The serial without the
// barrel's is refused with its message; with it, the rows are stored with the
// invoice.

namespace {

TEST(ArmasDaNotaPeloOperador, SemCanoRecusadaDepoisGravadaComANota)
{
    const QString lFoto = QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_nota_armas.png"));
    TPeloOperador lOperador;
    QStringList lMensagens;
    // Shares lMensagens with the capture of the refusal, so an unexpected dialog makes the list
    // longer than the single message expected.
    const auto Fechar = [&lMensagens](QWidget *w) {
        lMensagens << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_Escape);
    };
    QString lErro, lGravado, lAntes, lVeiculoGravado;
    // Stays -1 if the weapons form never opens, which tells that case from a form without its
    // grid.
    int lLinhasNaTela = -1;
    // Declared outside the callback's try block, so the entities outlive the forms built on them.
    std::unique_ptr<TComponent> lTelaNota;
    const auto lArmas = [&](QWidget *w) {
        // Records only whether the grid exists, 1 or 0; it does not count its rows.
        lLinhasNaTela = w->findChild<QWidget *>(QStringLiteral("DbGrd_Detalhes")) ? 1 : 0;
        // The billed weapon, edited: its serial, F10 without the barrel's, then the barrel's.
        Teclar(w, nullptr, QString(), Qt::Key_F3);
        Teclar(w, "DBBtnEd_Serie", QStringLiteral("A123"));
        // This first F10 is the one refused. The form has to stay open and in edit mode, as the
        // barrel's serial is typed next and the same record is saved again.
        Teclar(w, nullptr, QString(), Qt::Key_F10);
        w->grab().save(lFoto);
        Teclar(w, "DbEd_SerieCano", QStringLiteral("C456"));
        Teclar(w, nullptr, QString(), Qt::Key_F10);
        // By now the record is saved, so Esc closes the form and lets the first ShowModal return.
        Teclar(w, nullptr, QString(), Qt::Key_Escape);
    };
    const QString lFotoVeiculo =
        QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_nota_veiculo.png"));
    const auto lVeiculo = [&](QWidget *w) {
        // Typed in lower case on purpose: the stored value is expected as 9BW12345.
        Teclar(w, "DBBtnEd_Serie", QStringLiteral("9bw12345"));
        Teclar(w, "DBSpdEd_AnoMod", QStringLiteral("2026"));
        Teclar(w, "DBSpdEd_AnoFab", QStringLiteral("2025"));
        w->grab().save(lFotoVeiculo);
        Teclar(w, "Btn_Concluir", QString(), Qt::Key_Space);
    };
    // Actions are used in the order the dialogs appear: weapons form, vehicle form, then three
    // spares for messages that should not come.
    const int lSaida = lOperador.Executar({lArmas, lVeiculo, Fechar, Fechar, Fechar}, {1280, 800}, [&](TfMain *lMain) {
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade"}));
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        // An exception in the setup or in a save is kept as text, so the callback still ends
        // normally and the test can show the reason.
        try {
            CarregarFixtureImpostos(b);
            b->ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 "
                                                  "where ID = 1"));
            b->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set DOC_FISCAL_NFE_MODELO55 = 'S'"));
            b->ExecuteSQL(nullptr, QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, "
                                                  "NOTA_FISCAL_SERIE) values (21, '1') matching (FK_EMPRESA)"));
            // Has to exist before the order is billed: the invoice's weapon row comes from it, and
            // PISTOLA 380 is found in the stored result without ever being typed.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO, "
                                                  "ARM_TIPO_ARMA, ARM_DESCRICAO) values (1, 101, 3, 0, 'PISTOLA 380')"));
            b->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, "
                                                  "FK_CADASTRO, STATUS, DATA_EMISSAO, TOTAL_PRODUTO, TOTAL_PEDIDO, "
                                                  "TOTAL_DESCONTO, TOTAL_ACRESCIMO, TOTAL_FRETE, TOTAL_SEGURO, "
                                                  "FRETE_POR_CONTA, FINALIDADE_NFE) values (10, '10', 21, 1, 31, 2, "
                                                  "current_timestamp, 100, 100, 0, 0, 0, 0, 1, 0)"));
            b->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, "
                                                  "QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_ACRESCIMO, "
                                                  "FRETE_VALOR, SEGURO_VALOR) values (10001, 10, 101, 1, 1, 100, 0, 0, 0, "
                                                  "0)"));
            std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
            c->SetPedidoID(10);
            // The first id returned is the new invoice, used below to load the entities and to set
            // up both forms.
            const qint32 lNota = c->Execute().first();
            // These updates go straight to the tables, so they come before LoadFromDBChildrens;
            // the entities then load with the values already in place.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '000', "
                                                  "'TRIBUTADA')"));
            b->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
            b->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL set FK_CFOP = 1"));
            b->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', "
                                                  "'UNIDADE')"));
            b->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL_ITEM set FK_PRODUTO_UNIDADE = 1"));
            // Counted before any form opens, so the expected 1 shows that billing itself created
            // the weapon row.
            lAntes = LeituraNota::Valor(b, nullptr, QStringLiteral("select count(*) from NOTA_FISCAL_ITEM_ARMAMENTOS"))
                         .AsString();
            // The invoice as its screen holds it, the item being edited.
            lTelaNota = std::make_unique<TComponent>();
            // Each entity is created under its parent, item and payment under the invoice and
            // weapons under the item, before the load that fills the whole tree.
            auto *n = TBase::Create<TMov_NotaFiscal>(lTelaNota.get(), b);
            auto *i = TBase::Create<TMov_NotaFiscalItem>(n);
            TBase::Create<TMov_NotaFiscalPagamento>(n);
            auto *a = TBase::Create<TMov_NotaFiscalItemArmamentos>(i);
            n->LoadFromDBChildrens({Variant(lNota)});
            // The invoice enters edit mode before its item, and at the end they are posted the
            // other way round.
            n->Editar();
            i->Editar();
            std::unique_ptr<TfMov_NotaFiscalItemArmamentos> f(
                TComponent::Create<TfMov_NotaFiscalItemArmamentos>(nullptr, a));
            f->SetNotaFiscalID(lNota);
            // The refusal reaches the application's handler; kept here as the operator reads it.
            TMensagensDoOperador lNaTela(lMensagens);
            f->ShowModal();
            // The vehicle form of the same item, as the invoice screen opens it for a vehicle.
            auto *v = TBase::Create<TMov_NotaFiscalItemVeiculosNovos>(i);
            std::unique_ptr<TfMov_NotaFiscalItemVeiculosNovos> fv(
                TComponent::Create<TfMov_NotaFiscalItemVeiculosNovos>(nullptr, v));
            fv->SetNotaFiscalID(lNota);
            fv->ShowModal();
            // Capture ends once both forms are closed; an error in the saves below goes to the
            // catch block instead.
            lNaTela.Encerrar();
            // The item is posted into the invoice first, then the invoice, and SendToDB writes the
            // tree to the database.
            i->Gravar();
            n->Gravar();
            n->SendToDB();
            // list() joins several rows with commas, so the exact text expected also proves there
            // is a single weapon row.
            lGravado = LeituraNota::Texto(LeituraNota::Valor(
                b, nullptr,
                QStringLiteral("select list(A.NRO_SERIE_ARMA || '/' || A.NRO_SERIE_CANO || '/' || A.DESCRICAO) from "
                               "NOTA_FISCAL_ITEM_ARMAMENTOS A")));
            lVeiculoGravado = LeituraNota::Texto(LeituraNota::Valor(
                b, nullptr, QStringLiteral("select SERIE_VEICULO || '/' || ANO_MODELO || '/' || ANO_FABRICACAO from "
                                           "NOTA_FISCAL_ITEM_VEICULO")));
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
        // Runs after success and after an exception alike. Both forms were local to the try block
        // and are already destroyed, so none is left pointing at a freed entity.
        lTelaNota.reset();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lAntes, QStringLiteral("1"));
    EXPECT_EQ(lLinhasNaTela, 1);
    // Stops here on an empty list, since first() below needs at least one entry.
    ASSERT_FALSE(lMensagens.isEmpty()) << lGravado.toStdString() << " " << lLinhasNaTela;
    EXPECT_TRUE(lMensagens.first().contains(QStringLiteral("Preencher Número de serie do cano")))
        << lMensagens.first().toStdString();
    // One message in all means the second F10, with both serials filled in, was accepted silently.
    EXPECT_EQ(lMensagens.size(), 1) << lMensagens.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lGravado, QStringLiteral("A123/C456/PISTOLA 380"));
    EXPECT_EQ(lVeiculoGravado, QStringLiteral("9BW12345/2026/2025"));
}

}  // namespace
