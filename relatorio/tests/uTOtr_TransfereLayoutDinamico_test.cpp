#include <gtest/gtest.h>

#include "BaseRelatorio.h"
#include "LayoutsTeste.h"
#include "config/TSysCfgSegredo.h"
#include "relatorio/uTOtr_TransfereLayoutDinamico.h"
#include "uT_TipoComumException.h"

namespace {

// The vendor's model database is a second embedded database: company folder 1
// with genre 2, layout 100 in it; customers 500 and 501 of group 9, 600 of
// group 8; report 300 (customer 500, two filters), 301 (customer 600), 302
// (customer 500, no filters). The installation is customer 501.
class TransfereLayout : public BaseRelatorio {
protected:
    void SetUp() override
    {
        BaseRelatorio::SetUp();
        if (HasFatalFailure())
            return;
        FModelo = std::make_unique<TAbsDataBase>();
        ASSERT_TRUE(FModelo->Conectar(OutraBase(QStringLiteral("modelo-vendor.fdb"))));
        TAbsDataBase *m = FModelo.get();
        Executar(QStringLiteral("alter table SYS_RELATORIO add DESENVOLVIMENTO smallint"), m);
        for (const char *s : {
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'Cliente A', 0)",
                 "insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, 'Pedidos', 1)",
                 "insert into CADASTRO (ID, FK_CADASTRO_GRUPO) values (500, 9)",
                 "insert into CADASTRO (ID, FK_CADASTRO_GRUPO) values (501, 9)",
                 "insert into CADASTRO (ID, FK_CADASTRO_GRUPO) values (600, 8)",
                 "insert into SYS_RELATORIO (ID, FK_CLIENTE, FK_RELATORIO_ITEM, FK_VERSAO_MINIMA, STATUS, DESCRICAO, "
                 "NAVEGACAO_MENU, PERMICAO_MODULO, DESENVOLVIMENTO) values (300, 500, 100, 12, 0, 'Vendas do Mes', "
                 "'Relatórios>Vendas', 'REL_VENDAS_MES', 1)",
                 "insert into SYS_RELATORIO (ID, FK_CLIENTE, FK_RELATORIO_ITEM, DESCRICAO) values (301, 600, 100, 'Outro Grupo')",
                 "insert into SYS_RELATORIO (ID, FK_CLIENTE, FK_RELATORIO_ITEM, DESCRICAO) values (302, 500, 100, 'Sem Filtros')",
                 "insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, POSICAO) values "
                 "(1, 300, 'Periodo', 2, 1)",
                 "insert into SYS_RELATORIO_FILTROS (ID, FK_SYS_RELATORIO, DESCRICAO, TIPO_DADO, POSICAO) values "
                 "(2, 300, 'Loja', 0, 2)",
             })
            Executar(QString::fromUtf8(s), m);
        TAbsTransaction t(m);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, LAYOUT, "
                                       "MODELO, TIPO) values (100, 2, 'Pedido Modelo', :L, 2, 1)"));
        q.ParamByName(QStringLiteral("L")).SetAsBlob(LayoutsTeste::VendasPorPeriodo());
        q.ExecSQL();
        t.Commit();
        // Installation rows that share the model's numbers are never touched.
        Executar(QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (2, 'Minha Pasta', 0)"));
        Layout(100, QStringLiteral("Meu Layout"), LayoutsTeste::Contexto());
        Catalogo(300, QStringLiteral("Relatórios>Meu"), QStringLiteral("MEU"), 100);
        Filtro(300, {7, "Meu filtro", 0, 0, nullptr, "N", "X", nullptr, nullptr, "N", 1});
    }
    void TearDown() override
    {
        FModelo.reset();
        BaseRelatorio::TearDown();
    }
    std::unique_ptr<TTransfereLayoutDinamico> Transfere()
    {
        auto t = std::make_unique<TTransfereLayoutDinamico>(FModelo.get(), FBase.get());
        t->EmpresaInstalacao = 501;
        t->Confirmar = [this](const QString &d) {
            Confirmados << d;
            return Confirma;
        };
        return t;
    }
    int Contar(const QString &pTabela) { return Valor(QStringLiteral("select count(*) from ") + pTabela).AsInteger(); }
    QString Instalacao()
    {
        QStringList r;
        for (const char *t : {"SYS_RELATORIO_PASTA", "SYS_RELATORIO_ITEM", "SYS_RELATORIO", "SYS_RELATORIO_FILTROS"})
            r << QString::number(Contar(QLatin1String(t)));
        return r.join(QLatin1Char(','));
    }
    std::unique_ptr<TAbsDataBase> FModelo;
    QStringList Confirmados;
    bool Confirma = true;
};

TEST_F(TransfereLayout, LayoutDuasVezesEntraUmaComChavesNovas)
{
    const QString lAntes = Instalacao();
    EXPECT_EQ(Transfere()->TransferirLayout(100), QStringLiteral("Pedido Modelo"));
    EXPECT_EQ(Transfere()->TransferirLayout(100), QStringLiteral("Pedido Modelo"));
    EXPECT_EQ(Confirmados.size(), 2);
    EXPECT_EQ(Contar(QStringLiteral("SYS_RELATORIO_ITEM")), 2);
    EXPECT_EQ(Contar(QStringLiteral("SYS_RELATORIO_PASTA")), 3);
    // The installation's own rows with the same numbers stay as they were.
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_RELATORIO_ITEM where ID = 100")).AsString(),
              QStringLiteral("Meu Layout"));
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_RELATORIO_PASTA where ID = 2")).AsString(),
              QStringLiteral("Minha Pasta"));
    // The copy sits in the copied genre, under the copied company.
    EXPECT_EQ(Valor(QStringLiteral("select P.DESCRICAO || '<' || E.DESCRICAO from SYS_RELATORIO_ITEM I "
                                   "join SYS_RELATORIO_PASTA P on P.ID = I.FK_SYS_RELATORIO_PASTA "
                                   "join SYS_RELATORIO_PASTA E on E.ID = P.PARENT_ID where I.ID_MODELO_ORIGEM = 100"))
                  .AsString(),
              QStringLiteral("Pedidos<Cliente A"));
    EXPECT_EQ(Valor(QStringLiteral("select LAYOUT from SYS_RELATORIO_ITEM where ID_MODELO_ORIGEM = 100")).AsString(),
              QString::fromUtf8(LayoutsTeste::VendasPorPeriodo()));
    EXPECT_NE(Instalacao(), lAntes);
}

TEST_F(TransfereLayout, RelatorioCopiadoTerminaEmDSemCliente)
{
    EXPECT_EQ(Transfere()->TransferirRelatorio(300), QStringLiteral("Vendas do Mes (D)"));
    Transfere()->TransferirRelatorio(300);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_RELATORIO where ID_MODELO_ORIGEM = 300")).AsInteger(), 1);
    const QString lRel = QStringLiteral("(select ID from SYS_RELATORIO where ID_MODELO_ORIGEM = 300)");
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_RELATORIO where ID = ") + lRel).AsString(),
              QStringLiteral("Vendas do Mes (D)"));
    EXPECT_TRUE(Valor(QStringLiteral("select FK_CLIENTE from SYS_RELATORIO where ID = ") + lRel).IsNull());
    EXPECT_TRUE(Valor(QStringLiteral("select FK_VERSAO_MINIMA from SYS_RELATORIO where ID = ") + lRel).IsNull());
    EXPECT_EQ(Valor(QStringLiteral("select PERMICAO_MODULO from SYS_RELATORIO where ID = ") + lRel).AsString(),
              QStringLiteral("REL_VENDAS_MES"));
    // It runs the copied layout, and has the model's filters exactly.
    EXPECT_EQ(Valor(QStringLiteral("select I.ID_MODELO_ORIGEM from SYS_RELATORIO R join SYS_RELATORIO_ITEM I on "
                                   "I.ID = R.FK_RELATORIO_ITEM where R.ID = ") + lRel)
                  .AsInteger(),
              100);
    EXPECT_EQ(Valor(QStringLiteral("select list(DESCRICAO, ',') from (select DESCRICAO from SYS_RELATORIO_FILTROS "
                                   "where FK_SYS_RELATORIO = %1 order by POSICAO)").arg(lRel))
                  .AsString(),
              QStringLiteral("Periodo,Loja"));
    // The installation's report 300 and its filter are its own.
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_RELATORIO_FILTROS where ID = 7")).AsString(),
              QStringLiteral("Meu filtro"));
    EXPECT_EQ(Valor(QStringLiteral("select FK_RELATORIO_ITEM from SYS_RELATORIO where ID = 300")).AsInteger(), 100);
}

TEST_F(TransfereLayout, RecusasNaoEscrevemNada)
{
    struct Caso {
        const char *Nome;
        std::function<void(TTransfereLayoutDinamico &)> Acao;
        const char *Mensagem;
    };
    const Caso kCasos[] = {
        {"outro_grupo", [](TTransfereLayoutDinamico &t) { t.TransferirRelatorio(301); },
         "Não é possivel transferir o relatório, pois não pertence ao grupo de empresa!"},
        {"sem_filtros", [](TTransfereLayoutDinamico &t) { t.TransferirRelatorio(302); }, "Não encontrado o Layout!"},
        {"relatorio_inexistente", [](TTransfereLayoutDinamico &t) { t.TransferirRelatorio(999); },
         "Não encontrado o Layout!"},
        {"layout_inexistente", [](TTransfereLayoutDinamico &t) { t.TransferirLayout(999); }, "Não encontrado o Layout!"},
        {"instalacao_sem_grupo",
         [](TTransfereLayoutDinamico &t) {
             t.EmpresaInstalacao = 0;
             t.TransferirRelatorio(300);
         },
         "Não é possivel transferir o relatório, pois não pertence ao grupo de empresa!"},
    };
    const QString lAntes = Instalacao();
    for (const Caso &c : kCasos) {
        auto t = Transfere();
        try {
            c.Acao(*t);
            ADD_FAILURE() << c.Nome;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem)) << c.Nome;
        }
        EXPECT_EQ(Instalacao(), lAntes) << c.Nome;
    }
    EXPECT_TRUE(Confirmados.isEmpty());
    // A folder missing in the model stops the layout before any write.
    Executar(QStringLiteral("update SYS_RELATORIO_ITEM set FK_SYS_RELATORIO_PASTA = 0 where ID = 100"), FModelo.get());
    EXPECT_THROW(Transfere()->TransferirLayout(100), TExceptionValidacao);
    EXPECT_EQ(Instalacao(), lAntes);
}

TEST_F(TransfereLayout, SemConfirmacaoOuComFalhaNadaFica)
{
    const QString lAntes = Instalacao();
    Confirma = false;
    EXPECT_EQ(Transfere()->TransferirRelatorio(300), QString());
    EXPECT_EQ(Instalacao(), lAntes);
    // A description too long for the installation's column fails in the middle: all rolled back.
    Confirma = true;
    Executar(QStringLiteral("update SYS_RELATORIO set DESCRICAO = '%1' where ID = 300").arg(QString(98, QLatin1Char('x'))),
             FModelo.get());
    EXPECT_ANY_THROW(Transfere()->TransferirRelatorio(300));
    EXPECT_EQ(Instalacao(), lAntes);
}

TEST_F(TransfereLayout, PastasDaBaseModelo)
{
    auto t = Transfere();
    EXPECT_EQ(t->Empresas(), QStringList{QStringLiteral("Cliente A")});
    EXPECT_EQ(t->Generos(QStringLiteral("Cliente A")), QStringList{QStringLiteral("Pedidos")});
    EXPECT_EQ(t->PastaGenero(QStringLiteral("Cliente A"), QStringLiteral("Pedidos")), 2);
    EXPECT_THROW(t->PastaGenero(QStringLiteral("Cliente A"), QStringLiteral("Cliente A")), TExceptionValidacao);
    EXPECT_EQ(t->DescricaoLayout(100, 2, 2), QStringLiteral("Pedido Modelo"));
    EXPECT_EQ(t->DescricaoLayout(100, 2, 3), QString());
    EXPECT_EQ(t->DescricaoRelatorio(300, true), QStringLiteral("Vendas do Mes"));
    EXPECT_EQ(t->DescricaoRelatorio(301, true), QString());
    EXPECT_TRUE(t->ExisteTabelasRelatorio());
}

TEST_F(TransfereLayout, ConexaoDasConfiguracoes)
{
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
    qputenv("ZELNAR_CHAVE_MODELO_DB_ENDERECO", "modelos.zelnar.com.br/3051:/dados/modelo.fdb");
    qputenv("ZELNAR_CHAVE_MODELO_DB_USUARIO", "LEITOR");
    qputenv("ZELNAR_CHAVE_MODELO_DB_SENHA", TSysCfgSegredo::Proteger(QStringLiteral("s3gredo")).toUtf8());
    TConexao c = TTransfereLayoutDinamico::ConexaoModelo();
    EXPECT_EQ(c.IP, QStringLiteral("modelos.zelnar.com.br"));
    EXPECT_EQ(c.Porta, 3051);
    EXPECT_EQ(c.Alias, QStringLiteral("/dados/modelo.fdb"));
    EXPECT_EQ(c.User, QStringLiteral("LEITOR"));
    EXPECT_EQ(c.Senha, QStringLiteral("s3gredo"));
    // A local file connects, as the read-only account, without this program's schema checks;
    // a missing one is never created.
    qputenv("ZELNAR_CHAVE_MODELO_DB_ENDERECO", FPasta.filePath(QStringLiteral("modelo-vendor.fdb")).toUtf8());
    auto lModelo = TTransfereLayoutDinamico::ConectarModelo();
    EXPECT_TRUE(lModelo->Connected());
    lModelo.reset();
    qputenv("ZELNAR_CHAVE_MODELO_DB_ENDERECO", FPasta.filePath(QStringLiteral("nao-existe.fdb")).toUtf8());
    EXPECT_THROW(TTransfereLayoutDinamico::ConectarModelo(), TExceptionErroInterno);
    EXPECT_FALSE(QFileInfo::exists(FPasta.filePath(QStringLiteral("nao-existe.fdb"))));
    qunsetenv("ZELNAR_CHAVE_MODELO_DB_ENDERECO");
    EXPECT_THROW(TTransfereLayoutDinamico::ConexaoModelo(), TExceptionRecursoNaoDisponivel);
    qunsetenv("ZELNAR_CHAVE_MODELO_DB_USUARIO");
    qunsetenv("ZELNAR_CHAVE_MODELO_DB_SENHA");
    qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
}

}  // namespace
