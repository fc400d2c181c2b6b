/*
 * Bills an invoice and changes one instalment's due date while an HTTP server inside the test
 * plays the bank. Three pieces of code cooperate through captured locals: the server's handlers
 * record the requests, the queued dialog actions answer modal windows as they appear, and the
 * script given to Executar prepares the data, works the screens and stores results. The bank's
 * address and certificate authority go into the environment before the program starts, and the
 * account's configuration is saved before the invoice is billed. The expectations then compare the
 * bank's side, the database and the screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "AbrirPeloMenu.h"
#include "FakeBanco.h"
#include "FixtureImpostos.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TDtSetTemp.h"
#include "TRegistroFormularios.h"
#include "TestCertificates.h"
#include "cobranca/forms/TfSel_ContaBoletoInstrucao.h"
#include "cobranca/forms/ifOtr_ContaBoletoInstrucao.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTSel_ContaBoletoInstrucao.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/TPortaNotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "consulta/forms/ifCns_Generica.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "reports/TRelDocumento.h"
#include "testkit/tela/RoteiroTela.h"

// Boletos registered through the bank's web service, as the operator works them: zelnar through
// its start path on a new database, the installation's bank host pointing at a fake Banco do
// Brasil on loopback; a Banco do Brasil account set to web-service generation with PIX and the
// alternative print model; an invoice billed into three boleto instalments, the billing screen
// left with F9: the bank registers them and the preview shows them with their PIX QR code.
// Then the instruction list by its class name (the registrations an hour back), an instalment
// chosen, F9 "Instrução", "Alteração de Vencimento" and tomorrow's date typed, "Executar": the
// bank confirms and the list shows the new due date.

namespace {

QString S(const char *p) { return QString::fromUtf8(p); }

int Contar(const QString &pSQL)
{
    // The count query becomes the single column read from Firebird's one-row RDB$DATABASE; a null
    // result counts as 0.
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(1), S("1"), S("RDB$DATABASE"), S("(") + pSQL + S(")"),
                                                         {}, nullptr, false);
    return v.IsNull() ? 0 : v.AsInteger();
}

TFakeHttpServer::TResposta Resposta(int pStatus, const QByteArray &pCorpo)
{
    TFakeHttpServer::TResposta r;
    r.Status = pStatus;
    r.Corpo = pCorpo;
    return r;
}

// Waits for a visible viewer whose title contains the given text and whose document is complete,
// then returns the text of each page. If several match, the last one found is used. A timeout
// gives an empty list and leaves pVisor untouched.
QStringList PaginasDaPrevia(TfMain *pMain, const QString &pCaptionInicio, TfRel_Visualizador **pVisor = nullptr)
{
    TfRel_Visualizador *v = nullptr;
    if (!Esperar([&] {
            for (auto *w : pMain->findChildren<TfRel_Visualizador *>())
                if (w->isVisible() && w->windowTitle().contains(pCaptionInicio) && w->ppViewer->Documento() &&
                    w->ppViewer->Documento()->Concluido() && w->FCanClose)
                    v = w;
            return v != nullptr;
        }))
        return {};
    if (pVisor)
        *pVisor = v;
    QStringList l;
    const auto &d = v->ppViewer->Documento();
    for (int i = 0; i < d->QuantidadePaginas(); ++i)
        l << d->TextoDaPagina(i);
    return l;
}

TEST(BoletoWsPeloOperador, FaturaRegistraNoBancoEInstrucaoMudaOVencimento)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TFakeBanco lBanco(TTestCertificates::Padrao());
    // The client and secret must equal those saved in the account's configuration further down, or
    // the program gets no token from this bank.
    lBanco.Token(S("/oauth/token"), S("cliente-operador"), S("segredo-operador-4e1"), 3600);
    QStringList lRegistros, lAlteracoes;
    lBanco.Operacao(S("/cobrancas/v2/boletos"), [&](const TFakeBanco::TRequisicao &r) {
        const QJsonObject j = QJsonDocument::fromJson(r.Corpo).object();
        const QString n = j.value(S("numeroTituloCliente")).toString();
        lRegistros << j.value(S("numeroTituloBeneficiario")).toString();
        // The reply is derived from the request: %1 is the whole title number and %2 its last
        // seven characters, so a number ending in 0000001 gets the txId TX0000001. Both are filled
        // in by a single arg call, so inserted text is not scanned again for place markers.
        return Resposta(201, QStringLiteral(R"({"numero":"%1","linhaDigitavel":"00190000090123456700000%2178110000010000",)"
                                            R"("codigoBarraNumerico":"0019110000001000000000012345670000000%2",)"
                                            R"("qrCode":{"url":"pix.bb/%2","txId":"TX%2","emv":"00020101021226860014br.gov.bcb.pix%2"}})")
                                 .arg(n, n.right(7))
                                 .toUtf8());
    });
    lBanco.Operacao(S("/cobrancas/v2/boletos/*"), [&](const TFakeBanco::TRequisicao &r) {
        // The method is kept in front of the body because the final check looks for PATCH.
        lAlteracoes << r.Metodo + u' ' + QString::fromUtf8(r.Corpo);
        return Resposta(200, R"({"numeroContratoCobranca":"19581316","dataAtualizacao":"29.12.2026","horarioAtualizacao":"10:00:00"})");
    });
    // The installation's settings: the bank's host and the authority its certificate comes from.
    qputenv("ZELNAR_CHAVE_BOLETO_WS_ENDERECO", lBanco.Url().toUtf8());
    qputenv("ZELNAR_CHAVE_BOLETO_WS_CAS", TTestCertificates::Padrao().CAArquivo().toUtf8());

    TPeloOperador lOperador;
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // Digits only, as they are typed into the date field: 5 March 2027 becomes 05032027.
    const QString lAmanha = QDate::currentDate().addDays(1).toString(S("ddMMyyyy"));
    // The same handler is queued eight times and decides by the kind of window, so the dialogs may
    // come in any order.
    for (int i = 0; i < 8; ++i)
        lAcoes << [&](QWidget *w) {
            QApplication::setActiveWindow(w);
            if (auto *l = qobject_cast<TfCns_Generica *>(w)) {
                lDialogos << S("<consulta: %1>").arg(l->windowTitle().trimmed());
                // The first Enter goes to the focused control of the lookup, the second to the
                // grid, to take its current row.
                QTest::keyClick(l->focusWidget() ? l->focusWidget() : l, Qt::Key_Return);
                l->DBGrid->setFocus();
                QTest::keyClick(l->DBGrid, Qt::Key_Return);
                return;
            }
            // Matched by class name, so the billing form's header is not needed here.
            if (w->inherits("TfOtr_MovimentoFatura")) {
                lDialogos << S("<fatura: %1>").arg(w->windowTitle());
                Tecla(w, Qt::Key_F9);
                return;
            }
            if (auto *f = qobject_cast<TfOtr_ContaBoletoInstrucao *>(w)) {
                lDialogos << S("<instrução: %1>").arg(w->windowTitle());
                QComboBox *c = f->CmbBox_Tipo();
                c->setFocus(Qt::TabFocusReason);
                // Steps down until the wanted text is current. The bound on k ends the loop after
                // count() presses even if the list has no such item.
                for (int k = 0; k < c->count() && c->currentText() != S("Alteração de Vencimento"); ++k)
                    QTest::keyClick(c, Qt::Key_Down);
                Tecla(w, Qt::Key_Return);  // on to the date
                auto *d = w->findChild<QLineEdit *>(S("MskEd_DtIni"));
                d->setFocus(Qt::TabFocusReason);
                // Typing starts at the cursor, so Home makes the eight digits fill the date from
                // its first position.
                QTest::keyClick(d, Qt::Key_Home);
                QTest::keyClicks(d, lAmanha);
                w->grab().save(lBuild.filePath(S("operador_boletows_instrucao.png")));
                QWidget *b = w->findChild<QWidget *>(S("Btn_Executar"));
                b->setFocus(Qt::TabFocusReason);
                QTest::keyClick(b, Qt::Key_Return);
                return;
            }
            const QString t = TextoDialogo(w);
            // A dialog without text is logged by its class name, which lets a failed expectation
            // print what had appeared. Enter is the fallback when there is no "yes" to press.
            lDialogos << (t.isEmpty() ? S(w->metaObject()->className()) : t);
            if (!TeclarSim(w))
                Tecla(w, Qt::Key_Return);
        };
    QString lErro;
    QStringList lPrevia;
    int lParcelas = -1, lRegistradas = -1, lListadas = -1;
    TDateTime lVencimentoLista = 0, lVencimentoBanco = 0;
    qint32 lEscolhida = 0;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 800}, [&](TfMain *lMain) {
        try {
            TAbsDataBase *b = TBaseDadosPadrao::BD();
            CarregarFixtureImpostos(b);
            const auto x = [b](const QString &pSQL) { b->ExecuteSQL(nullptr, pSQL); };
            x(S("update CADASTRO set CNPJ_CPF = '11.222.333/0001-81' where ID = 21"));
            // TIPO_COBRANCA = 1 makes the customer's instalments boletos, which the later count
            // finds as COBRANCA_TIPO = 1.
            x(S("update CADASTRO set CNPJ_CPF = '111.444.777-35', FISICA_JURIDICA = 'F', TIPO_COBRANCA = 1 where ID = 31"));
            // There is no where clause, so the company and the customer both receive a complete
            // address.
            x(S("update CADASTRO_ENDERECO set LOGRADOURO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', "
                "CIDADE = 'SAO PAULO', CEP = '01001-000'"));
            x(S("update or insert into BANCO (ID, DESCRICAO) values (1, 'BANCO DO BRASIL') matching (ID)"));
            x(S("update or insert into OPERACAO (ID, DESCRICAO, TIPO) values (7, 'VENDA', 1) matching (ID)"));
            x(S("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO, AGENCIA, "
                "DIGITO_AGENCIA, NUMERO, DIGITO_NUMERO) values (1, 'BB AGENCIA 1234', 0, 0, 21, 1, '1234', '5', "
                "'12345', '6')"));
            x(S("insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, QTD_PARCELA) values (5, '10/20/30', 0, 3)"));
            // Days 10, 20 and 30 get IDs 1, 2 and 3 through d / 10, matching the QTD_PARCELA of 3
            // above.
            for (int d : {10, 20, 30})
                x(QStringLiteral("insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (%1, 5, %2)").arg(d / 10).arg(d));
            x(S("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) values (21, '1') matching "
                "(FK_EMPRESA)"));
            {
                std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
                c->Incluir();
                c->Campo(S("FK_CONTA_CORRENTE"))->SetAsInteger(1);
                c->Campo(S("DESCRICAO"))->SetAsString(S("BB WEB SERVICE"));
                c->Campo(S("CODIGO_CEDENTE"))->SetAsString(S("1234567"));
                c->Campo(S("CODIGO_CEDENTE_DIGITO"))->Clear();
                c->Campo(S("CARTEIRA"))->SetAsString(S("17"));
                c->Campo(S("VARIACAO_CARTEIRA"))->SetAsString(S("19"));
                c->Campo(S("PRINCIPAL"))->SetAsString(S("S"));
                // Generation type 1 sends the boletos through the web service; the other
                // configuration test stores 0 for the first entry of that list.
                c->Campo(S("TIPO_GERACAO"))->SetAsInteger(1);
                c->Campo(S("FK_OPERACAO"))->SetAsInteger(7);
                c->Campo(S("GERAR_PIX"))->SetAsString(S("S"));
                c->Campo(S("MODELO_IMPRESSAO"))->SetAsInteger(1);
                c->Campo(S("WS_CLIENT_ID"))->SetAsString(S("cliente-operador"));
                // The secret has its own setter, unlike the client ID, which is written as an
                // ordinary field.
                c->DefinirSegredo(S("WS_CLIENT_SECRET"), S("segredo-operador-4e1"));
                c->Gravar();
                c->SendToDB();
            }
            x(S("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, "
                "TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, TOTAL_ACRESCIMO, TOTAL_FRETE, TOTAL_SEGURO, "
                "FRETE_POR_CONTA, FINALIDADE_NFE, FK_FATURA_PRAZO) values (10, '10', 21, 1, 31, 2, current_timestamp, "
                "300, 300, 0, 0, 0, 0, 1, 0, 5)"));
            // Three units at 100 give the 300 already written in the order's totals; the order row
            // comes first because the item refers to it.
            x(S("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                "VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) values (1, 10, 101, 1, 3, 100, 0, 0, 0, 0)"));
            std::unique_ptr<TOtr_PedidoToNotaFiscal> p(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, b));
            p->SetPedidoID(10);
            const qint32 lNota = p->Execute().first();
            std::unique_ptr<TMov_NotaFiscal> n(TBase::Create<TMov_NotaFiscal>(nullptr, b));
            n->LoadFromDB({Variant(lNota)});
            TPortaNotaFiscal &lPorta = TPortaNotaFiscal::Instancia();
            // The invoice must be in edit mode while its receivable is generated, and is then
            // written to the database. FinanceiroGravado follows only after that, when the
            // instalments counted in between are stored.
            n->Editar();
            ASSERT_TRUE(lPorta.GerarFinanceiro(n.get()));
            n->Gravar();
            n->SendToDB();
            lParcelas = Contar(S("select count(*) from CONTA_PARCELA where COBRANCA_TIPO = 1 and FK_CONTA_CORRENTE = 1"));
            lPorta.FinanceiroGravado(n.get());
            lPrevia = PaginasDaPrevia(lMain, S("Boleto"));
            lMain->grab().save(lBuild.filePath(S("operador_boletows_previa.png")));
            // Closes the previews so that none is left open when the instruction screen is fetched
            // as the active one.
            for (auto *w : lMain->findChildren<TfRel_Visualizador *>())
                if (w->isVisible())
                    w->close();
            QApplication::processEvents();
            lRegistradas = Contar(S("select count(*) from CNAB_WS"));

            // The registrations an hour back, then the instruction list by its class name.
            x(S("update CNAB_WS_LOG set DATA_HORA_ENVIO = DATA_HORA_ENVIO - 0.05"));
            // Opened only after the send times were moved back by 0.05, which in Firebird's date
            // arithmetic is a fraction of a day: 0.05 × 24 hours = 72 minutes.
            TRegistroFormularios::Mostrar(S("TfSel_ContaBoletoInstrucao"));
            QApplication::processEvents();
            auto *t = dynamic_cast<TfSel_ContaBoletoInstrucao *>(lMain->TelaAtiva());
            ASSERT_NE(t, nullptr);
            lListadas = t->Selecao()->DtSet()->RecordCount();
            TocarPassos(t, {{.foco = "DBGrid_Parcelas", .tecla = Qt::Key_Down}});
            // The ID is noted before F9 so that the same instalment can be looked up in the
            // database afterwards, whatever the list does.
            lEscolhida = t->Selecao()->DtSet()->FieldByName(S("ID"))->AsInteger();
            lMain->grab().save(lBuild.filePath(S("operador_boletows_lista.png")));
            // The instruction window opened by this key is worked by the queued handler above, not
            // by the script.
            TocarPassos(t, {{.tecla = Qt::Key_F9}});
            QApplication::processEvents();
            // The due date is read twice, from the list and from CONTA_PARCELA, to show that the
            // change was stored and that the open list was refreshed.
            lVencimentoLista = t->Selecao()->DtSet()->FieldByName(S("DATA_VENCIMENTO"))->AsDateTime();
            lVencimentoBanco = TBaseDadosPadrao::BD()
                                   ->GetLookup(Variant(lEscolhida), S("ID"), S("CONTA_PARCELA"), S("DATA_VENCIMENTO"),
                                               {}, nullptr, false)
                                   .AsDateTime();
            lMain->grab().save(lBuild.filePath(S("operador_boletows_lista_depois.png")));
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
    });
    // Environment variables belong to the whole process, so they are removed before another test
    // could be directed to a server that ends with this one.
    qunsetenv("ZELNAR_CHAVE_BOLETO_WS_ENDERECO");
    qunsetenv("ZELNAR_CHAVE_BOLETO_WS_CAS");
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lParcelas, 3);
    // The three-part term must show at each stage: three instalments, three requests to the bank,
    // three CNAB_WS rows, three preview pages and three listed rows.
    EXPECT_EQ(lRegistros.size(), 3) << lDialogos.join(u'\n').toStdString();
    EXPECT_EQ(lRegistradas, 3);
    ASSERT_EQ(lPrevia.size(), 3) << lDialogos.join(u'\n').toStdString();
    EXPECT_EQ(lListadas, 3);
    EXPECT_TRUE(lDialogos.contains(S("<instrução: Instrução>"))) << lDialogos.join(u'\n').toStdString();
    // One request means that only the chosen instalment was changed. The size is asserted because
    // first() requires a list that is not empty.
    ASSERT_EQ(lAlteracoes.size(), 1);
    EXPECT_TRUE(lAlteracoes.first().startsWith(S("PATCH "))) << lAlteracoes.first().toStdString();
    // DateOf drops the time of day, leaving whole days to compare with tomorrow.
    EXPECT_EQ(DateOf(lVencimentoBanco), Date() + 1);
    EXPECT_EQ(DateOf(lVencimentoLista), Date() + 1);
}

}  // namespace
