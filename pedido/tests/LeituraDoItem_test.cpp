// What an item reads while it is typed (product, units, fiscal row, taxes, the
// server's time) goes through statements prepared once and a read-only
// transaction held for each step: none of that may keep an old answer.
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"

#include <QThread>

namespace {

struct Mudanca {
    const char *nome;
    const char *sql;       // committed by another workstation between two items
    const char *campo;     // what the next item shows
    double numero;         // its number, when campo is numeric
    const char *texto;     // its text, or the refusal of the next item
};

const Mudanca kMudancas[] = {
    {"aliquota_icms", "update ICMS_UF set ICMS_PERCENTUAL = 12 where ID = 1", "PERCENTUAL_ICMS", 12, nullptr},
    {"descricao", "update PRODUTO set DESCRICAO = 'CANETA AZUL' where ID = 101", "LKP_PRODUTO", 0, "CANETA AZUL"},
    {"produto_inativo", "update PRODUTO set STATUS = 1 where ID = 101", nullptr, 0,
     "Produto 101 não cadastrado ou inativo!"},
};

class LeituraDoItem : public BasePedido, public testing::WithParamInterface<Mudanca> {
protected:
    // Another workstation: an attachment of its own, each statement committed.
    void NaOutraEstacao(const char *pSQL)
    {
        TAbsDataBase lOutra;
        ASSERT_TRUE(lOutra.Conectar(Conexao()));
        lOutra.ExecuteSQL(nullptr, QString::fromUtf8(pSQL));
        lOutra.Desconectar(true);
    }
    // The item typed after the change, in the order that is open.
    void ConfereProximoItem(const Mudanca &m)
    {
        if (!m.campo) {
            try {
                Item(1);
                ADD_FAILURE() << "the item was accepted";
            } catch (const std::exception &e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(m.texto));
            }
            i->Cancelar();
            return;
        }
        Item(1);
        if (m.texto)
            EXPECT_EQ(I(m.campo)->AsString(), QString::fromUtf8(m.texto));
        else
            EXPECT_DOUBLE_EQ(I(m.campo)->AsFloat(), m.numero);
    }
};

TEST_P(LeituraDoItem, MudancaDeOutraEstacaoChegaAoProximoItemEAoProximoPedido)
{
    const Mudanca &m = GetParam();
    Incluir();
    Item(1);
    Item(2);
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_ICMS")->AsFloat(), 18);
    ASSERT_EQ(Salvar(), QString());

    // The statements are prepared and warm: the next order reads the new data.
    NaOutraEstacao(m.sql);
    Novo();
    Incluir();
    ConfereProximoItem(m);

    // And so does the item after it in the same order, after a change back.
    NaOutraEstacao("update PRODUTO set STATUS = 0, DESCRICAO = 'CANETA' where ID = 101");
    NaOutraEstacao("update ICMS_UF set ICMS_PERCENTUAL = 18 where ID = 1");
    Item(1);
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_ICMS")->AsFloat(), 18);
    EXPECT_EQ(I("LKP_PRODUTO")->AsString(), QStringLiteral("CANETA"));
    NaOutraEstacao(m.sql);
    ConfereProximoItem(m);
}

INSTANTIATE_TEST_SUITE_P(Casos, LeituraDoItem, testing::ValuesIn(kMudancas),
                         [](const auto &info) { return std::string(info.param.nome); });

class HoraDoItem : public BasePedido {};

// The order reads the server's time once; its items carry it forward.
TEST_F(HoraDoItem, ItensLevamAHoraDoServidorQueAvanca)
{
    const TDateTime lAntes = FBase->GetDateTime();
    Incluir();
    Item(1);
    const TDateTime lPrimeiro = I("DATA_HORA")->AsDateTime();
    QThread::msleep(1100);
    Item(1);
    const TDateTime lSegundo = I("DATA_HORA")->AsDateTime();
    const TDateTime lDepois = FBase->GetDateTime();
    const double lUmSegundo = 1.0 / 86400;
    EXPECT_GE(lPrimeiro, lAntes - lUmSegundo);
    EXPECT_GE(lSegundo - lPrimeiro, lUmSegundo * 0.9);
    EXPECT_LE(lSegundo, lDepois + lUmSegundo);
}

class ChavesDosItens : public BasePedido {};

// One generator call reserves the keys of every new item of a save; a refused
// save leaves the rows as typed, and the next save gives them their keys.
TEST_F(ChavesDosItens, UmaReservaPorGravacaoEGravacaoRecusadaNaoAsPerde)
{
    Incluir();
    for (double q : {1.0, 2.0, 3.0})
        Item(q);
    const qint64 lAntes = Valor(QStringLiteral("select gen_id(GEN_PEDIDO_ITEM_ID, 0) from RDB$DATABASE")).AsInt64();
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select min(ID) from PEDIDO_ITEM")).AsInt64(), lAntes + 1);
    EXPECT_EQ(Valor(QStringLiteral("select max(ID) from PEDIDO_ITEM")).AsInt64(), lAntes + 3);
    EXPECT_EQ(Valor(QStringLiteral("select gen_id(GEN_PEDIDO_ITEM_ID, 0) from RDB$DATABASE")).AsInt64(), lAntes + 3);

    Novo();
    Incluir(33);
    Item(1);
    Item(2);
    Executar(QStringLiteral("delete from CADASTRO_ENDERECO where FK_CADASTRO = 33"));
    Executar(QStringLiteral("delete from CADASTRO where ID = 33"));
    EXPECT_NE(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM")).AsInteger(), 3);
    p->Editar();
    P("FK_CADASTRO")->SetAsInteger(31);
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct ID) from PEDIDO_ITEM")).AsInteger(), 5);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM I join PEDIDO P on P.ID = I.FK_PEDIDO "
                                   "where P.FK_CADASTRO = 31")).AsInteger(), 5);
}

}  // namespace
