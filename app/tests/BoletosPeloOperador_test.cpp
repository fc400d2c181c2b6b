#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "AbrirPeloMenu.h"
#include "FixtureImpostos.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "cobranca/forms/TfCad_ContaCorrenteBoleto.h"
#include "cobranca/forms/TfSel_CtaReceberGerarBoleto.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTOtr_ImpressaoBoletoDinamico.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "TDtSetTemp.h"
#include "consulta/forms/ifCns_Generica.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/TPortaNotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "reports/TRelDocumento.h"
#include "testkit/tela/RoteiroTela.h"

// The operator's boletos through zelnar's start path on a new database: an Itaú account with
// its principal boleto configuration (fixed print model, CNAB 240, a remittance folder), an
// invoice billed into three boleto instalments whose billing screen is left with F9 "Sair /
// Gerar Boletos" (the three boletos in the report viewer), "Remessa de Boletos" from the menu
// listing them, ticked by the keyboard and sent with F6 ("Arquivo Gerado em :" and the file);
// then the configuration set to the print model "Dinâmico" on its screen (the shipped layout
// comes with it, "Visualizar Demo" previews its sample boleto) and the boletos' second copy
// with F7 previewed through it in the report viewer from the rows written for it. Every dialog is answered; one
// left open past its bound is closed and reported, so the test never hangs.

namespace {

QString S(const char *p) { return QString::fromUtf8(p); }

int Contar(const QString &pSQL)
{
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(1), S("1"), S("RDB$DATABASE"), S("(") + pSQL + S(")"),
                                                         {}, nullptr, false);
    return v.IsNull() ? 0 : v.AsInteger();
}

QString Texto(const QString &pSQL)
{
    return TBaseDadosPadrao::BD()
        ->GetLookup(Variant(1), S("1"), S("RDB$DATABASE"), S("(") + pSQL + S(")"), {}, nullptr, false)
        .AsString();
}

// Closes a modal window no answer was given for after pSegundos, keeping its title and text.
class TGuardaDialogos : public QObject {
public:
    TGuardaDialogos(QStringList &pEsquecidos, int pSegundos) : FEsquecidos(pEsquecidos), FLimite(pSegundos * 1000)
    {
        connect(&FTimer, &QTimer::timeout, this, [this] { Verificar(); });
        FTimer.start(250);
    }

private:
    void Verificar()
    {
        QWidget *m = QApplication::activeModalWidget();
        if (m != FAtual) {
            FAtual = m;
            FDesde.start();
            return;
        }
        if (!m || FDesde.elapsed() < FLimite)
            return;
        FEsquecidos << m->windowTitle() + S(": ") + TextoDialogo(m);
        m->close();
        FAtual = nullptr;
    }
    QStringList &FEsquecidos;
    const int FLimite;
    QTimer FTimer;
    QPointer<QWidget> FAtual;
    QElapsedTimer FDesde;
};

// The report window of the main window once its pages are laid out; its text, page by page.
QStringList PaginasDaPrevia(TfMain *pMain, const QString &pCaptionInicio)
{
    TfRel_Visualizador *v = nullptr;
    if (!Esperar([&] {
            for (auto *w : pMain->findChildren<TfRel_Visualizador *>())
                if (w->isVisible() && w->windowTitle().startsWith(pCaptionInicio) && w->ppViewer->Documento() &&
                    w->ppViewer->Documento()->Concluido() && w->FCanClose)
                    v = w;
            return v != nullptr;
        }))
        return {};
    QStringList l;
    const auto &d = v->ppViewer->Documento();
    for (int i = 0; i < d->QuantidadePaginas(); ++i)
        l << d->TextoDaPagina(i);
    return l;
}

// The report windows closed, as the operator moves on.
void FecharPrevias(TfMain *pMain)
{
    for (auto *w : pMain->findChildren<TfRel_Visualizador *>())
        if (w->isVisible())
            w->close();
    QApplication::processEvents();
}

TEST(BoletosPeloOperador, FaturaComF9PreviaRemessaPeloMenuESegundaViaDinamica)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    QTemporaryDir lRemessa;
    ASSERT_TRUE(lRemessa.isValid());
    TPeloOperador lOperador;
    QStringList lDialogos, lEsquecidos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // Any dialog, in whatever order it comes: the account lookup takes its first row, the
    // billing screen is pictured and left with F9, a message is read and confirmed.
    for (int i = 0; i < 12; ++i)
        lAcoes << [&](QWidget *w) {
            QApplication::setActiveWindow(w);
            if (auto *l = qobject_cast<TfCns_Generica *>(w)) {
                lDialogos << S("<consulta: %1>").arg(l->windowTitle().trimmed());
                QTest::keyClick(l->focusWidget() ? l->focusWidget() : l, Qt::Key_Return);
                l->DBGrid->setFocus();
                QTest::keyClick(l->DBGrid, Qt::Key_Return);
                return;
            }
            if (w->inherits("TfOtr_MovimentoFatura")) {
                lDialogos << S("<fatura: %1>").arg(w->windowTitle());
                w->grab().save(lBuild.filePath(S("operador_boletos_fatura.png")));
                Tecla(w, Qt::Key_F9);
                return;
            }
            const QString t = TextoDialogo(w);
            lDialogos << (t.isEmpty() ? S(w->metaObject()->className()) : t);
            if (!TeclarSim(w))
                Tecla(w, Qt::Key_Return);
        };
    QString lErro;
    QStringList lPrevia, lPreviaDinamica;
    int lPreviaRemessa = -1, lLayoutEscolhido = 0, lModeloGravado = -1, lLayoutPadrao = -1;
    QStringList lDemo;
    int lParcelas = -1, lListadas = -1, lMarcadas = -1, lItensLote = -1, lListadasDepois = -1;
    QString lArquivo, lNossoNumero;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 800}, [&](TfMain *lMain) {
        TGuardaDialogos lGuarda(lEsquecidos, 30);
        try {
            TAbsDataBase *b = TBaseDadosPadrao::BD();
            CarregarFixtureImpostos(b);
            const auto x = [b](const char *pSQL) { b->ExecuteSQL(nullptr, S(pSQL)); };
            // What a boleto needs: the company's and the customer's documents and addresses,
            // an Itaú account of the company, the customer billed by boleto, a 10/20/30 term.
            x("update CADASTRO set CNPJ_CPF = '11.222.333/0001-81' where ID = 21");
            x("update CADASTRO set CNPJ_CPF = '111.444.777-35', FISICA_JURIDICA = 'F', TIPO_COBRANCA = 1 where ID = 31");
            x("update CADASTRO_ENDERECO set LOGRADOURO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', "
              "CIDADE = 'SAO PAULO', CEP = '01001-000'");
            x("update or insert into BANCO (ID, DESCRICAO) values (341, 'ITAU UNIBANCO') matching (ID)");
            x("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO, AGENCIA, "
              "DIGITO_AGENCIA, NUMERO, DIGITO_NUMERO) values (1, 'ITAU AGENCIA 1234', 0, 0, 21, 341, '1234', '5', "
              "'12345', '6')");
            x("insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, QTD_PARCELA) values (5, '10/20/30', 0, 3)");
            x("insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (1, 5, 10)");
            x("insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (2, 5, 20)");
            x("insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (3, 5, 30)");
            x("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) values (21, '1') matching "
              "(FK_EMPRESA)");
            qint32 lConfig = 0;
            {
                std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
                c->Incluir();
                c->Campo(S("FK_CONTA_CORRENTE"))->SetAsInteger(1);
                c->Campo(S("DESCRICAO"))->SetAsString(S("ITAU PRINCIPAL"));
                c->Campo(S("CODIGO_CEDENTE"))->SetAsString(S("12345"));
                c->Campo(S("CARTEIRA"))->SetAsString(S("109"));
                c->Campo(S("PRINCIPAL"))->SetAsString(S("S"));
                c->Campo(S("CNAB_LAYOUT"))->SetAsInteger(0);
                c->Campo(S("REMESSA_DIRETORIO"))->SetAsString(lRemessa.path());
                c->Gravar();
                c->SendToDB();
                lConfig = c->Campo(S("ID"))->AsInteger();
            }
            // An order of the term billed into an invoice, whose receivable the invoice
            // screen's road generates: the account chosen, the billing screen left with F9.
            x("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, "
              "TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, TOTAL_ACRESCIMO, TOTAL_FRETE, TOTAL_SEGURO, "
              "FRETE_POR_CONTA, FINALIDADE_NFE, FK_FATURA_PRAZO) values (10, '10', 21, 1, 31, 2, current_timestamp, "
              "300, 300, 0, 0, 0, 0, 1, 0, 5)");
            x("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
              "VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) values (1, 10, 101, 1, 3, 100, 0, 0, 0, 0)");
            std::unique_ptr<TOtr_PedidoToNotaFiscal> p(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, b));
            p->SetPedidoID(10);
            const qint32 lNota = p->Execute().first();
            std::unique_ptr<TMov_NotaFiscal> n(TBase::Create<TMov_NotaFiscal>(nullptr, b));
            n->LoadFromDB({Variant(lNota)});
            TPortaNotaFiscal &lPorta = TPortaNotaFiscal::Instancia();
            n->Editar();
            ASSERT_TRUE(lPorta.GerarFinanceiro(n.get()));
            n->Gravar();
            n->SendToDB();
            lParcelas = Contar(S("select count(*) from CONTA_PARCELA P join CONTA C on C.ID = P.FK_CONTA where "
                                 "C.FK_NOTA_FISCAL = %1 and P.COBRANCA_TIPO = 1 and P.FK_CONTA_CORRENTE = 1")
                                   .arg(lNota));
            lPorta.FinanceiroGravado(n.get());
            lPrevia = PaginasDaPrevia(lMain, S("Relatório:"));
            lMain->grab().save(lBuild.filePath(S("operador_boletos_previa.png")));
            FecharPrevias(lMain);

            // "Remessa de Boletos" from the menu: the company's account, its period, F5, every row
            // ticked with Space, F6.
            ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_RemessaBoletos"}));
            auto *t = dynamic_cast<TfSel_CtaReceberGerarBoleto *>(lMain->TelaAtiva());
            ASSERT_NE(t, nullptr);
            // The company and its account picked in their lists by the keyboard.
            const auto lEscolher = [](TfSel_CtaReceberGerarBoleto *t, const char *pCombo, const QString &pInicio) {
                auto *c = qobject_cast<QComboBox *>(t->Controle(S(pCombo)));
                ASSERT_NE(c, nullptr);
                int i = 0;
                while (i < c->count() && !c->itemText(i).startsWith(pInicio))
                    ++i;
                ASSERT_LT(i, c->count()) << pCombo;
                c->setFocus(Qt::TabFocusReason);
                QTest::keyClick(c, Qt::Key_Home);
                for (int k = 0; k < i; ++k)
                    QTest::keyClick(c, Qt::Key_Down);
                QApplication::processEvents();
            };
            lEscolher(t, "CmbBox_Empresa", S("21 - "));
            lEscolher(t, "CmbBox_ContaCorrente", S("1 - "));
            TocarPassos(t, {{.tecla = Qt::Key_F5}});
            lListadas = t->Selecao()->DtSet()->RecordCount();
            TocarPassos(t, {{.foco = "DBGrid_Parcelas", .tecla = Qt::Key_Space},
                            {.tecla = Qt::Key_Down},
                            {.tecla = Qt::Key_Space},
                            {.tecla = Qt::Key_Down},
                            {.tecla = Qt::Key_Space}});
            lMarcadas = t->Selecao()->SelecionadoCount();
            lMain->grab().save(lBuild.filePath(S("operador_boletos_remessa.png")));
            TocarPassos(t, {{.tecla = Qt::Key_F6}});
            lItensLote = Contar(S("select count(*) from CNAB_LOTE_ITEM"));
            lListadasDepois = t->Selecao()->DtSet()->RecordCount();
            lArquivo = Texto(S("select first 1 NOME_ARQUIVO from CNAB_LOTE order by ID desc"));
            lNossoNumero = Texto(S("select min(NOSSO_NUMERO) from CONTA_PARCELA where FK_CONTA_CORRENTE = 1"));
            // The remittance's boletos are previewed too.
            lPreviaRemessa = PaginasDaPrevia(lMain, S("Relatório:")).size();
            FecharPrevias(lMain);

            // "Configuração de Boletos" from the menu: the account's configuration edited to the
            // print model "Dinâmico", which brings the layout shipped with the program; its sample
            // boleto previewed with "Visualizar Demo"; saved with F10.
            ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadContaCorrenteBoleto"}));
            auto *c = dynamic_cast<TfCad_ContaCorrenteBoleto *>(lMain->TelaAtiva());
            ASSERT_NE(c, nullptr);
            c->getRegistro(lConfig, Variant());
            QApplication::processEvents();
            Pressionar(c, Qt::Key_F3);
            QApplication::setActiveWindow(lMain);
            QTest::keyClick(lMain->focusWidget() ? lMain->focusWidget() : c, Qt::Key_3, Qt::AltModifier);
            QApplication::processEvents();
            NoControle(c, "DBCmbBox_ModeloImpressao", QString(), Qt::Key_End);
            lLayoutEscolhido = c->FCadastro->Campo(S("FK_LAYOUT_DINAMICO"))->AsInteger();
            NoControle(c, "Btn_DemoLayout", QString(), Qt::Key_Space);
            lDemo = PaginasDaPrevia(lMain, S("Relatório: Boleto Demo"));
            lMain->grab().save(lBuild.filePath(S("operador_boletos_demo.png")));
            FecharPrevias(lMain);
            Pressionar(c, Qt::Key_F10);
            lLayoutPadrao = Contar(S("select min(ID) from SYS_RELATORIO_ITEM where MODELO = 41 and ID > 0"));
            lModeloGravado = Contar(S("select MODELO_IMPRESSAO from CONTA_CORRENTE_BOLETO where ID = %1").arg(lConfig));

            // Back in "Remessa de Boletos": the second copy of the sent boletos, F7, previewed
            // through that layout from the rows written for it.
            ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_RemessaBoletos"}));
            t = dynamic_cast<TfSel_CtaReceberGerarBoleto *>(lMain->TelaAtiva());
            ASSERT_NE(t, nullptr);
            lEscolher(t, "CmbBox_Empresa", S("21 - "));
            lEscolher(t, "CmbBox_ContaCorrente", S("1 - "));
            qobject_cast<QComboBox *>(t->Controle(S("CmbBox_Situacao")))->setCurrentIndex(1);
            TocarPassos(t, {{.tecla = Qt::Key_F5}, {.foco = "DBGrid_Parcelas", .tecla = Qt::Key_Space}});
            TocarPassos(t, {{.tecla = Qt::Key_F7}});
            lPreviaDinamica = PaginasDaPrevia(lMain, S("Relatório: Boleto - Impressão"));
            lMain->grab().save(lBuild.filePath(S("operador_boletos_segunda_via_dinamica.png")));
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lEsquecidos.join(u'\n').toStdString(), "");
    EXPECT_EQ(lParcelas, 3);
    ASSERT_EQ(lDialogos.size(), 3) << lDialogos.join(u'\n').toStdString();
    EXPECT_EQ(lDialogos[0], S("<consulta: Consulta da Conta Corrente>"));
    EXPECT_EQ(lDialogos[1], S("<fatura: Pagamento Parcelado - Fatura>"));
    EXPECT_TRUE(lDialogos[2].startsWith(S("Arquivo Gerado em :") + lRemessa.path())) << lDialogos[2].toStdString();
    // The billing screen's boletos: three, each with its typed line.
    ASSERT_EQ(lPrevia.size(), 3);
    for (const QString &pg : lPrevia)
        EXPECT_TRUE(pg.contains(S("34191.09"))) << pg.toStdString();
    EXPECT_EQ(lListadas, 3);
    EXPECT_EQ(lMarcadas, 3);
    EXPECT_EQ(lItensLote, 3);
    EXPECT_EQ(lListadasDepois, 0);
    EXPECT_EQ(lPreviaRemessa, 3);
    ASSERT_FALSE(lArquivo.isEmpty());
    QFile f(QDir(lRemessa.path()).filePath(lArquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QList<QByteArray> lLinhas = f.readAll().split('\n');
    EXPECT_TRUE(lLinhas.first().startsWith("341")) << lLinhas.first().constData();
    EXPECT_EQ(lLinhas.first().endsWith('\r') ? lLinhas.first().size() - 1 : lLinhas.first().size(), 240);
    // The dynamic model took the shipped layout; its sample boleto; the configuration saved.
    EXPECT_EQ(lLayoutEscolhido, lLayoutPadrao);
    ASSERT_EQ(lDemo.size(), 1);
    EXPECT_TRUE(lDemo.first().contains(S("CEDENTE NOME")) && lDemo.first().contains(S("NOME SACADO")))
        << lDemo.first().toStdString();
    EXPECT_EQ(lModeloGravado, 2);
    // The second copy through the dynamic layout: the first boleto's nosso número on its page.
    ASSERT_FALSE(lPreviaDinamica.isEmpty());
    EXPECT_TRUE(lPreviaDinamica.first().contains(S("Recibo do Pagador"))) << lPreviaDinamica.first().toStdString();
    EXPECT_TRUE(QString(lPreviaDinamica.first()).remove(QRegularExpression(S("\\D"))).contains(lNossoNumero))
        << lPreviaDinamica.first().toStdString();
}

}  // namespace
