#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "CorreiosNaRede.h"
#include "BaseTemporaria.h"
#include "JanelaPrincipal.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TextoDialogo.h"
#include "consulta/forms/ifCns_Generica.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "config/parameters/uTCfg_Parametro.h"
#include "parametros/forms/TfCfg_Parametro.h"
#include "principal/forms/if_Main.h"
#include "tributacao/TOtr_FiscalTributoCalculo.h"
#include "testkit/tela/RoteiroTela.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// A new installation sells, from its menus alone: zelnar started on a database it creates
// (the reference tables and the initial rows in it), ADMIN logged in, and by keys: the company
// gets its registration and address (the city found from the shipped municipalities), the ICMS
// rates are registered, a customer in the same state (its city typed by name), three products with NCMs of the shipped
// table; a sales order of the three, settled and billed; the invoice carries the sale's CFOP
// and the taxes the tax engine gives the same items; its instalments come from the order's
// payment term. Each step's picture is saved.

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

void Foto(TfMain *pMain, const char *pNome)
{
    std::fprintf(stderr, "passo %s\n", pNome);
    QApplication::processEvents();
    pMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_instalacao_nova_") + S(pNome) + QStringLiteral(".png"));
}


// The first column of the first row, on the program's database.
QString Valor(const QString &pSQL)
{
    TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSQL);
    q.Open();
    const QString r = q.Eof() ? QString() : q.Field(0).AsString();
    q.Close();
    t.Commit();
    return r;
}
QString Valor(const char *pSQL)
{
    return Valor(S(pSQL));
}

// A two-character code into a list: Qt reads keys that come within its keyboard-search interval
// as one search, and the first key's change may take longer than that on a busy machine; so the
// search starts fresh at the first key and the second key always joins it.
void NaLista(QWidget *pTela, const char *pControle, const QString &pCodigo)
{
    QWidget *w = Alcancar(pTela, pControle);
    if (!w)
        return;
    QWidget *f = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    const int lIntervalo = QApplication::keyboardInputInterval();
    QTest::qWait(lIntervalo + 100);
    QTest::keyClicks(f, pCodigo.left(1));
    QApplication::setKeyboardInputInterval(600000);
    QTest::keyClicks(f, pCodigo.mid(1));
    QApplication::setKeyboardInputInterval(lIntervalo);
    QApplication::processEvents();
}

std::vector<Passo> Vezes(int n, int pTecla)
{
    return std::vector<Passo>(size_t(n), Passo{.tecla = pTecla});
}

std::vector<Passo> Juntar(std::initializer_list<std::vector<Passo>> pPartes)
{
    std::vector<Passo> r;
    for (const auto &p : pPartes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

TEST(VendaNaInstalacaoNova, DaEmpresaAsDuplicatasPorTeclas)
{
    CargaInicial lCarga;
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    TCorreiosNaRede lCorreios;
    QStringList lDialogos;
    // The products' barcodes, typed when a new product asks for its code.
    QStringList lBarras{S("1001"), S("1002"), S("1003")};
    QList<RespostasDialogos::TAcao> lAcoes;
    for (int i = 0; i < 40; ++i)
        lAcoes << [&lDialogos, &lBarras](QWidget *w) {
            if (w->windowTitle() == S("Digite o código de barra")) {
                lDialogos << w->windowTitle();
                QApplication::setActiveWindow(w);
                QWidget *e = w->findChild<QLineEdit *>();
                ASSERT_NE(e, nullptr);
                e->setFocus();
                QTest::keyClicks(e, lBarras.isEmpty() ? QString() : lBarras.takeFirst());
                QTest::keyClick(e, Qt::Key_Return);
                return;
            }
            if (auto *l = qobject_cast<TfCns_Generica *>(w)) {
                // A lookup searches, then the operator takes the 30/60/90 term where one is
                // offered, else the first row.
                lDialogos << S("<consulta: %1>").arg(l->windowTitle().trimmed());
                QApplication::setActiveWindow(l);
                QTest::keyClick(l->focusWidget() ? l->focusWidget() : l, Qt::Key_Return);
                l->DBGrid->setFocus();
                QAbstractItemModel *m = l->DBGrid->model();
                for (int r = 0; m && r < m->rowCount(); ++r)
                    for (int c = 0; c < m->columnCount(); ++c)
                        if (m->index(r, c).data().toString().contains(S("30/60/90"))) {
                            lDialogos.last() = S("<consulta: %1: 30/60/90>").arg(l->windowTitle().trimmed());
                            for (int i = 0; i < r; ++i)
                                QTest::keyClick(l->DBGrid, Qt::Key_Down);
                        }
                QTest::keyClick(l->DBGrid, Qt::Key_Return);
                return;
            }
            if (w->inherits("TfOtr_MovimentoFatura")) {
                // The receivable with its instalments, accepted as it came.
                lDialogos << S("<fatura>");
                w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_instalacao_nova_fatura.png"));
                Tecla(w, Qt::Key_Escape);
                return;
            }
            const QString t = TextoDialogo(w);
            lDialogos << (t.isEmpty() ? S(w->metaObject()->className()) : t);
            Tecla(w, Qt::Key_Return);
        };
    QStringList lMotor;
    const int lSaida = lOperador.Executar(lAcoes, {1366, 900}, [&](TfMain *lMain) {
        // A step that failed leaves its screen editing: given up, so the window closes.
        struct TAoSair {
            TfMain *Main;
            ~TAoSair()
            {
                for (auto *t : Main->findChildren<TfCad_CadastroPadrao *>())
                    if (t->EmEdicao())
                        t->Entidade()->Cancelar();
                for (auto *p : Main->findChildren<TfCfg_Parametro *>())
                    if (p->EmEdicao())
                        p->Parametro()->Cancelar();
            }
        } lAoSair{lMain};
        // The company the new database holds: its registration and address.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_CadEmpresa"}));
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        TocarPassos(t, {{.foco = "Btn_PesquisaSimples", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_F3}});
        Digitar(t, "DBEd_CnpjCpf", QStringLiteral("11222333000181"), Qt::Key_Tab);
        Digitar(t, "DBEd_InscRG", QStringLiteral("110042490114"), Qt::Key_Tab);
        Digitar(t, "DBEd_Razao", QStringLiteral("LOJA MODELO LTDA"), Qt::Key_Tab);
        Digitar(t, "DBCmbBox_ContribuinteICMS", QStringLiteral("1"));
        Digitar(t, "DBEd_CEP", QStringLiteral("01001000"), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
        Foto(lMain, "empresa");
        Pressionar(t, Qt::Key_F10);
        ASSERT_FALSE(t->EmEdicao());

        // Its regime and the NF-e series, in the company's parameters.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_ParametrosEmpresa"}));
        t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        NoControle(t, "Ed_Codigo", QStringLiteral("1"));
        NoControle(t, "BtBtn_Pesquisar", QString(), Qt::Key_Space);
        Pressionar(t, Qt::Key_F3);
        NoControle(t, "PgCtrl_Principal", QString(), Qt::Key_Right);
        NoControle(t, "DBCmbBox_RegimeApuracao", QStringLiteral("L"));
        NoControle(t, "DBCmbBox_CRT", QStringLiteral("3"));
        NoControle(t, "DBEd_NT_Serie", QStringLiteral("1"));
        Foto(lMain, "parametros_empresa");
        Pressionar(t, Qt::Key_F10);
        ASSERT_FALSE(t->EmEdicao());

        // The company issues NF-e, in the general parameters.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_Parametro"}));
        QWidget *lParametros = lMain->TelaAtiva();
        ASSERT_NE(lParametros, nullptr);
        Pressionar(lParametros, Qt::Key_F3);
        NoControle(lParametros, "DBCmbBox_DF_NFeMod55", QStringLiteral("S"));
        Foto(lMain, "parametros");
        Pressionar(lParametros, Qt::Key_F10);

        // The ICMS rates: 18 % inside São Paulo.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadICMS"}));
        t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        TocarPassos(t, Juntar({{{.tecla = Qt::Key_F2}, {.texto = "GERAL", .tecla = Qt::Key_Tab}},
                               Vezes(27, Qt::Key_Down),
                               {{.tecla = Qt::Key_Right}, {.texto = "18", .tecla = Qt::Key_Return}}}));
        Foto(lMain, "icms");
        Pressionar(t, Qt::Key_F10);
        ASSERT_FALSE(t->EmEdicao());

        // A customer in the same state, paying in the company's own portfolio.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadCliente"}));
        t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        Pressionar(t, Qt::Key_F2);
        Digitar(t, "DBEd_CnpjCpf", QStringLiteral("60701190000104"), Qt::Key_Tab);
        Digitar(t, "DBEd_InscRG", QStringLiteral("222333440118"), Qt::Key_Tab);
        Digitar(t, "DBEd_Razao", QStringLiteral("MERCADO CLIENTE LTDA"));
        Digitar(t, "DBCmbBox_ContribuinteICMS", QStringLiteral("1"));
        Digitar(t, "DBCmbBox_RegimeApuracao", QStringLiteral("L"));
        Digitar(t, "DBEd_CEP", QStringLiteral("01001000"), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("200"));
        // Its city typed by name over the one the CEP gave: found in the shipped municipalities.
        ASSERT_NE(Alcancar(t, "DBBtnEd_Cidade"), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), S("Guarulhos"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(qobject_cast<QLineEdit *>(t->findChild<QWidget *>(S("DBBtnEd_Cidade")))->text(), S("3518800"));
        Foto(lMain, "cliente");
        Pressionar(t, Qt::Key_F10);
        ASSERT_FALSE(t->EmEdicao());

        // The products' supplier.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadFornecedor"}));
        t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        Pressionar(t, Qt::Key_F2);
        Digitar(t, "DBEd_CnpjCpf", QStringLiteral("33000167000101"), Qt::Key_Tab);
        Digitar(t, "DBEd_InscRG", QStringLiteral("333000164010"), Qt::Key_Tab);
        Digitar(t, "DBEd_Razao", QStringLiteral("DISTRIBUIDORA FORNECE LTDA"));
        Digitar(t, "DBCmbBox_ContribuinteICMS", QStringLiteral("1"));
        Digitar(t, "DBCmbBox_RegimeApuracao", QStringLiteral("L"));
        Digitar(t, "DBEd_CEP", QStringLiteral("01001000"), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
        Foto(lMain, "fornecedor");
        Pressionar(t, Qt::Key_F10);
        ASSERT_FALSE(t->EmEdicao());
        const QByteArray lFornecedor =
            TBaseDadosPadrao::BD()
                ->GetLookup(Variant(QStringLiteral("S")), QStringLiteral("CHK_FORNECEDOR"), QStringLiteral("CADASTRO"),
                            QStringLiteral("max(ID)"), QString(), nullptr, false)
                .AsString()
                .toLatin1();

        // The unit the products are sold by.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade"}));
        t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        Pressionar(t, Qt::Key_F2);
        Digitar(t, "DBEd_Descricao", QStringLiteral("UNIDADE"));
        Digitar(t, "DBCmbBox_Sigla", QStringLiteral("UN"));
        Foto(lMain, "unidade");
        Pressionar(t, Qt::Key_F10);
        ASSERT_FALSE(t->EmEdicao());

        // Three products with NCMs of the shipped table, each with its price and its taxes.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadProduto"}));
        t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        const struct {
            const char *descricao, *ncm, *preco;
        } kProdutos[] = {{"TELEFONE CELULAR", "85171300", "1000"},
                         {"FONE DE OUVIDO", "85183000", "150"},
                         {"CABO USB", "85444200", "25"}};
        bool lPrimeiro = true;
        for (const auto &p : kProdutos) {
            TocarPassos(t, {{.tecla = Qt::Key_F2},
                            {.foco = "DBEd_Descricao", .texto = p.descricao, .tecla = Qt::Key_Tab},
                            {.foco = "DBBtnEd_Unidade", .texto = "UN", .tecla = Qt::Key_Tab},
                            {.foco = "DBBtnEd_NCM", .texto = p.ncm, .tecla = Qt::Key_Tab},
                            {.foco = "DBGrid_Fornecedor", .tecla = Qt::Key_Insert},
                            {.texto = lFornecedor.constData(), .tecla = Qt::Key_Return},
                            {.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right},
                            {.foco = "DBGrid_Preco", .tecla = Qt::Key_Right},
                            {.tecla = Qt::Key_Right},
                            {.texto = p.preco, .tecla = Qt::Key_Return},
                            });
            Foto(lMain, "produto_principal");
            TocarPassos(t, {{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}});
            NoControle(t, "DBCmbBox_OrigemMercadoria", QStringLiteral("0"));
            NaLista(t, "DBCmbBox_PISCST", QStringLiteral("01"));
            NoControle(t, "DBEd_PIS", QStringLiteral("0,65"));
            NaLista(t, "DBCmbBox_CONFINSCST", QStringLiteral("01"));
            NoControle(t, "DBEd_COFINS", QStringLiteral("3"));
            NaLista(t, "DBCmbBox_VendasInternasCST", QStringLiteral("00"));
            NaLista(t, "DBCmbBox_VendasInterestadualCST", QStringLiteral("00"));
            if (lPrimeiro)
                Foto(lMain, "produto_fiscal");
            Pressionar(t, Qt::Key_F10);
            ASSERT_FALSE(t->EmEdicao()) << p.descricao;
        }
        Foto(lMain, "produtos");

        // The sale: the customer, the three products by their codes, saved, settled and billed.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_VendaPedido"}));
        auto *v = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(v, nullptr);
        const QByteArray lCliente = Valor("select max(ID) from CADASTRO where CHK_CLIENTE = 'S'").toLatin1();
        std::vector<Passo> lPedido{{.tecla = Qt::Key_F2}, {.foco = "DBEd_Cliente", .texto = lCliente.constData(), .tecla = Qt::Key_Tab}};
        for (const char *lCodigo : {"1001", "1002", "1003"})
            lPedido.insert(lPedido.end(), {{.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                                           {.texto = lCodigo, .tecla = Qt::Key_Tab},
                                           {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier}});
        TocarPassos(v, lPedido);
        Foto(lMain, "pedido");
        TocarPassos(v, {{.tecla = Qt::Key_F10}});
        ASSERT_FALSE(v->EmEdicao());
        TocarPassos(v, {{.foco = "MnBtn_Baixar", .tecla = Qt::Key_Space}});
        Foto(lMain, "pedido_baixado");
        TocarPassos(v, {{.foco = "Btn_Faturar", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        Foto(lMain, "nota");
        // The taxes the engine gives the same items, for the invoice to be compared with.
        TOtr_FiscalTributoCalculo *lCalculo = TFiscalTributoCalculo::getIntance();
        lCalculo->Clear();
        lCalculo->SetEmpresaId(1);
        lCalculo->SetClienteId(lCliente.toInt());
        for (const char *lDescricao : {"TELEFONE CELULAR", "FONE DE OUVIDO", "CABO USB"}) {
            TFiscalItemRec lItem;
            lItem.ProdutoId = Valor(QStringLiteral("select ID from PRODUTO where DESCRICAO = '%1'").arg(S(lDescricao))).toInt();
            lItem.Qtde = 1;
            lItem.ValorUnitario = Valor(QStringLiteral("select VALOR from PRODUTO_PRECO where FK_PRODUTO = %1")
                                            .arg(lItem.ProdutoId))
                                      .toDouble();
            EXPECT_TRUE(lCalculo->GetFiscalItemTributo(lItem, TpPedTp_Venda)) << lDescricao;
            lMotor << QStringLiteral("%1|%2|%3|%4")
                          .arg(S(lDescricao))
                          .arg(qRound64(lItem.ICMSValor * 100))
                          .arg(qRound64(lItem.PISValor * 100))
                          .arg(qRound64(lItem.COFINSValor * 100));
        }
        delete lCalculo;

        // The receivable: its instalments from the term chosen.
        auto *n = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(n, nullptr) << "the billed order did not open on the invoice screen";
        if (auto *g = n->findChild<TPageControl *>(S("PgCtrl_TabSht_Principal")))
            g->setCurrentWidget(n->findChild<QWidget *>(S("TabSht_Duplicata")));
        TocarPassos(n, {{.foco = "Btn_RegerarDuplicatas", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        Foto(lMain, "duplicatas");
    });
    EXPECT_EQ(lSaida, 0);
    // What the road asked on the way, each a choice or a notice: nothing refused, nothing to
    // register first.
    const QStringList lCadaProduto{S("Digite o código de barra"), S("<consulta: Consulta de CEST - 0 - %1>")};
    QStringList lEsperados{S("Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!")};
    for (const char *lDescricao : {"TELEFONE CELULAR", "FONE DE OUVIDO", "CABO USB"})
        lEsperados << lCadaProduto.at(0) << lCadaProduto.at(1).arg(S(lDescricao));
    lEsperados << S("Deseja realmente baixar este Pedido ?") << S("Deseja gerar Duplicatas(Contas a Receber) para esta Nota ?")
               << S("<consulta: Consulta do Prazo da Fatura: 30/60/90>") << S("TfOtr_ConsultaTipo")
               << S("<consulta: Consulta da Conta Corrente>") << S("<fatura>") << S("Duplicatas geradas com sucesso!");
    EXPECT_EQ(lDialogos, lEsperados) << lDialogos.join(S(" | ")).toStdString();
    const QString &b = lOperador.Base;
    EXPECT_EQ(Contar(b, S("select count(*) from CADASTRO C join CADASTRO_FISCAL F on F.FK_CADASTRO = C.ID "
                          "where C.ID = 1 and C.REGIME_APURACAO_ICMS = 1 and F.CRT = 2 and F.FK_PRODUTO_FISCAL_GRUPO = 1")),
              1);
    EXPECT_EQ(Contar(b, S("select count(*) from ICMS_UF where UF = 'SP' and ICMS_PERCENTUAL = 18")), 1);
    EXPECT_EQ(Contar(b, S("select count(*) from PRODUTO P join CLASSIFICACAO_FISCAL N on N.ID = P.FK_CLASSIFICACAO_FISCAL "
                          "join PRODUTO_FISCAL F on F.FK_PRODUTO = P.ID and F.FK_PRODUTO_FISCAL_GRUPO = 1 "
                          "join PRODUTO_PRECO PP on PP.FK_PRODUTO = P.ID and PP.FK_TABELA_PRECO = 1 "
                          "where F.PIS_CST = '01' and F.COFINS_CST = '01' and F.FK_ICMS is not null")),
              3);
    EXPECT_EQ(Contar(b, S("select count(*) from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and "
                          "E.TIPO_ENDERECO = 0 join UF_MUNICIPIO_IBGE M on M.ID = E.FK_UF_MUNICIPIO_IBGE "
                          "where C.CHK_CLIENTE = 'S' and M.CODIGO_MUNICIPIO = 3518800")),
              1);
    // The invoice: the three items with the sale's CFOP inside the state and the engine's taxes.
    EXPECT_EQ(Contar(b, S("select count(*) from NOTA_FISCAL_ITEM I join CFOP C on C.ID = I.FK_CFOP where C.CFOP = '5102'")),
              3);
    EXPECT_EQ(Contar(b, S("select count(*) from NOTA_FISCAL N join CFOP C on C.ID = N.FK_CFOP where C.CFOP = '5102'")), 1);
    // In cents, as the invoice keeps them.
    QStringList lNota;
    for (const char *lDescricao : {"TELEFONE CELULAR", "FONE DE OUVIDO", "CABO USB"}) {
        QStringList lLinha{S(lDescricao)};
        for (const char *lColuna : {"ICMS_VALOR", "PIS_VALOR", "COFINS_VALOR"})
            lLinha << QString::number(Contar(b, QStringLiteral("select cast(I.%1 * 100 as integer) from NOTA_FISCAL_ITEM I "
                                                               "join PRODUTO P on P.ID = I.FK_PRODUTO where P.DESCRICAO = '%2'")
                                                    .arg(S(lColuna), S(lDescricao))));
        lNota << lLinha.join(QLatin1Char('|'));
    }
    EXPECT_EQ(lNota, lMotor);
    // ICMS at 18 % on 1,175.00, PIS at 0.65 %, COFINS at 3 %: not zero.
    EXPECT_EQ(Contar(b, S("select cast(sum(ICMS_VALOR) * 100 as integer) from NOTA_FISCAL_ITEM")), 21150);
    // Three instalments of the 30/60/90 term, adding up to the invoice.
    EXPECT_EQ(Contar(b, S("select count(*) from CONTA_PARCELA P join CONTA C on C.ID = P.FK_CONTA "
                          "join NOTA_FISCAL N on N.ID = C.FK_NOTA_FISCAL")),
              3);
    EXPECT_EQ(Contar(b, S("select cast(sum(P.VALOR_PARCELA) * 100 as integer) from CONTA_PARCELA P")),
              Contar(b, S("select cast(TOTAL_NOTA * 100 as integer) from NOTA_FISCAL")));
    EXPECT_EQ(Contar(b, S("select count(*) from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and "
                          "E.TIPO_ENDERECO = 0 join UF_MUNICIPIO_IBGE M on M.ID = E.FK_UF_MUNICIPIO_IBGE "
                          "where C.ID = 1 and C.RAZAO_SOCIAL = 'LOJA MODELO LTDA' and M.CODIGO_MUNICIPIO = 3550308")),
              1);
}

}  // namespace
