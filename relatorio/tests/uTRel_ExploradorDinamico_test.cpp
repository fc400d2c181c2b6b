#include <gtest/gtest.h>

#include "BaseRelatorio.h"
#include "LayoutsTeste.h"
#include "relatorio/uTRel_ExploradorDinamico.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"
#include "enums/TRelatorioDinamicoModelo.h"

namespace {

class ExploradorDinamico : public BaseRelatorio {
protected:
    QString Erro(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const TExceptionValidacao &e) {
            return e.Message();
        }
        return QString();
    }
};

TEST_F(ExploradorDinamico, PastasENomes)
{
    TRel_ExploradorDinamico e(FBase.get());
    const qint32 lVendas = e.NovaPasta(0, QStringLiteral("Vendas"));
    const qint32 lCompras = e.NovaPasta(0, QStringLiteral("Compras"));
    const qint32 lMensal = e.NovaPasta(lVendas, QStringLiteral("Mensal"));
    EXPECT_NE(lVendas, lCompras);
    // The same name is refused in one folder (case and blanks aside), allowed in another.
    struct Caso {
        const char *Nome;
        std::function<void()> Acao;
        const char *Mensagem;
    };
    const Caso kCasos[] = {
        {"raiz_repetida", [&] { e.NovaPasta(0, QStringLiteral(" vendas ")); }, "Já existe \"vendas\" nesta pasta."},
        {"vazio", [&] { e.NovaPasta(lVendas, QStringLiteral("  ")); }, "Informe o nome."},
        {"renomear_para_irma", [&] { e.RenomearPasta(lCompras, QStringLiteral("VENDAS")); },
         "Já existe \"VENDAS\" nesta pasta."},
        {"outra_pasta", [&] { e.NovaPasta(lCompras, QStringLiteral("Mensal")); }, ""},
        {"renomear_para_si", [&] { e.RenomearPasta(lMensal, QStringLiteral("Mensal")); }, ""},
    };
    for (const Caso &c : kCasos)
        EXPECT_EQ(Erro(c.Acao), QString::fromUtf8(c.Mensagem)) << c.Nome;
    QStringList lNomes;
    for (const TPastaRelatorio &p : e.Pastas())
        lNomes << QStringLiteral("%1/%2").arg(p.ParentID ? QStringLiteral("sub") : QStringLiteral("raiz"), p.Descricao);
    EXPECT_EQ(lNomes, (QStringList{"raiz/Compras", "sub/Mensal", "sub/Mensal", "raiz/Vendas"}));
}

TEST_F(ExploradorDinamico, ItensRegrasDaGravacao)
{
    Executar(QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (-3, 'Customizados', 0)"));
    Executar(QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (4, 'Vendas', 0)"));
    TRel_ExploradorDinamico e(FBase.get());
    e.Modelo = TRDinTp_Pedido_PedVenda;
    e.Cliente = 77;
    EXPECT_EQ(Erro([&] { e.NovoItem(0, QStringLiteral("Solto"), {}); }),
              QStringLiteral("É necessário gerar o relatório dentro de uma pasta!"));
    EXPECT_FALSE(e.SalvarSysRelatorioItem());

    const qint32 lNegativo = e.NovoItem(-3, QStringLiteral("Pedido"), LayoutsTeste::VendasPorPeriodo());
    EXPECT_LT(lNegativo, 0);
    const qint32 lItem = e.NovoItem(4, QStringLiteral("Pedido"), LayoutsTeste::VendasPorPeriodo());
    EXPECT_GT(lItem, 0);
    EXPECT_EQ(Erro([&] { e.NovoItem(4, QStringLiteral("pedido"), {}); }), QStringLiteral("Já existe \"pedido\" nesta pasta."));
    const TItemRelatorio i = e.Item(lItem);
    EXPECT_EQ(i.Modelo, int(TRDinTp_Pedido_PedVenda));
    EXPECT_EQ(i.Tamanho, LayoutsTeste::VendasPorPeriodo().size());
    EXPECT_FALSE(i.Deletado);
    EXPECT_EQ(Valor(QStringLiteral("select FK_CLIENTE from SYS_RELATORIO_ITEM where ID = %1").arg(lItem)).AsInteger(), 77);
    EXPECT_EQ(e.ItemPorNome(4, QStringLiteral("Pedido")), lItem);

    // The recycle bin hides the item from lookups by name, and gives it back.
    e.Lixeira(lItem, true);
    EXPECT_TRUE(e.Item(lItem).Deletado);
    EXPECT_EQ(e.ItemPorNome(4, QStringLiteral("Pedido")), 0);
    e.Lixeira(lItem, false);
    EXPECT_EQ(e.ItemPorNome(4, QStringLiteral("Pedido")), lItem);

    e.RenomearItem(lItem, QStringLiteral("Pedido de Venda"));
    EXPECT_EQ(e.Item(lItem).Descricao, QStringLiteral("Pedido de Venda"));
}

TEST_F(ExploradorDinamico, CatalogoSoRecebeItemNovo)
{
    Executar(QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'Vendas', 0)"));
    Layout(10, QStringLiteral("Existente"), LayoutsTeste::VendasPorPeriodo());
    Catalogo(5, QStringLiteral("Relatórios>Vendas"), QStringLiteral("REL_VENDAS"), 10);
    {
        // An existing item saved: no catalogue row changes.
        TRel_ExploradorDinamico e(FBase.get());
        e.IDRelatorioDinamico = 5;
        e.GravarLayout(10, LayoutsTeste::Contexto());
        EXPECT_FALSE(e.VincularCatalogo(10));
        EXPECT_EQ(Valor(QStringLiteral("select FK_RELATORIO_ITEM from SYS_RELATORIO where ID = 5")).AsInteger(), 10);
        EXPECT_EQ(e.Layout(10), LayoutsTeste::Contexto());
    }
    TRel_ExploradorDinamico e(FBase.get());
    e.IDRelatorioDinamico = 5;
    const qint32 lNovo = e.NovoItem(1, QStringLiteral("Novo"), LayoutsTeste::VendasPorPeriodo());
    EXPECT_TRUE(e.VincularCatalogo(lNovo));
    EXPECT_EQ(Valor(QStringLiteral("select FK_RELATORIO_ITEM from SYS_RELATORIO where ID = 5")).AsInteger(), lNovo);
}

TEST_F(ExploradorDinamico, SQLQueFalhaDaAMensagemDaBase)
{
    EXPECT_EQ(TRel_ExploradorDinamico::ErroSQL(FBase.get(), QStringLiteral("select ID, CLIENTE from VENDA_TESTE where ID = :ID")),
              QString());
    const QString lErro = TRel_ExploradorDinamico::ErroSQL(FBase.get(), QStringLiteral("select NADA from VENDA_TESTE"));
    EXPECT_TRUE(lErro.contains(QStringLiteral("NADA"))) << lErro.toStdString();
    // A view that would move a generator on every run is refused before it is stored.
    EXPECT_EQ(TRel_ExploradorDinamico::ErroSQL(FBase.get(),
                                               QStringLiteral("select gen_id(GEN_PEDIDO_NRO, -1500) from RDB$DATABASE")),
              QStringLiteral("O SQL desta visão de dados usa GEN_ID, que altera o banco de dados: o SQL guardado de um "
                             "relatório só pode consultar dados."));
}

}  // namespace
