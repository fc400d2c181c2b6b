/*
 * Loads each customer tile from a small set of customers and orders and compares its DADOS with an
 * expected JSON text. The cases are rows of a table: each names a loading function, a period, a
 * company and the text. Every case gets its own filled database, calls the function with the same
 * fixed "today", rounds the numbers and compares the compact JSON, so order and keys count as well
 * as values. A last test covers two rules that need no database.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <memory>

#include "BaseTemporaria.h"
#include "ClientesDashboard.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "dashboard/uT_DashboardClientesSQL.h"

namespace {

// Passed to the loading functions in place of the clock, so the expected numbers never age. The
// order of 300.00 on 25 March lies after it and counts only where a window runs past today.
const QDate kHoje(2024, 3, 20);

// Numbers to two decimals, so a document compares as text.
QJsonValue Arredondado(const QJsonValue &v)
{
    // For example 400 of 1010 is 39.6039..., which becomes 39.6. Whole numbers are doubles here
    // too and are written without decimals, so 60 stays "60".
    if (v.isDouble())
        return std::round(v.toDouble() * 100) / 100;
    if (v.isArray()) {
        QJsonArray a;
        for (const QJsonValue &x : v.toArray())
            a.append(Arredondado(x));
        return a;
    }
    // QJsonObject keeps its keys sorted, which is why the expected texts list them alphabetically.
    // Arrays keep the order the tile gave them, so that order is checked.
    if (v.isObject()) {
        QJsonObject o;
        const QJsonObject i = v.toObject();
        for (auto it = i.begin(); it != i.end(); ++it)
            o.insert(it.key(), Arredondado(it.value()));
        return o;
    }
    return v;
}

using TCarga = QJsonObject (*)(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo, const QString &, qint32,
                               const QDate &);

// Gives CarregaCarteira, which takes no period, the common TCarga signature. The period in a
// carteira case is therefore ignored and its result depends on kHoje alone.
QJsonObject Carteira(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo, const QString &, qint32 e,
                     const QDate &h)
{
    return TDashboardClientesSQL::CarregaCarteira(t, q, e, h);
}

struct Caso {
    const char *nome;
    TCarga carga;
    TDashboardPeriodoTipo tipo;
    const char *periodo;
    qint32 empresa;
    const char *dados;  // DADOS, numbers to two decimals
};

// March by region: 101 and 102 give the Sudeste 400 + 200 = 600, and the total is 600 + 100 + 50 +
// 250 abroad = 1000, hence 60%. The order of 108, which has no address, is not in that total; the
// top customers do include it, so they divide by 1010. New customers in March are 102 and 106
// against 103 in 1 to 20 February: 2 against 1 is 100%. In the carteira each share is one customer
// of nine, 11.11; for company 9002 two shares are zero because 109 and 110 bought at 9001.
const Caso kCasos[] = {
    // SP and RJ merge into one Sudeste; the foreign customer counts in the total only.
    {"regiao_mes_todas", &TDashboardClientesSQL::CarregaRegiao, TDshbdPrdTp_Mensal, "03/2024", 0,
     R"([{"PERCENTUAL":5,"QTD_VENDA":1,"REGIAO":"Sul","TOTAL_PEDIDO":50},)"
     R"({"PERCENTUAL":10,"QTD_VENDA":1,"REGIAO":"Nordeste","TOTAL_PEDIDO":100},)"
     R"({"PERCENTUAL":60,"QTD_VENDA":2,"REGIAO":"Sudeste","TOTAL_PEDIDO":600}])"},
    {"regiao_mes_empresa", &TDashboardClientesSQL::CarregaRegiao, TDshbdPrdTp_Mensal, "03/2024", 9001,
     R"([{"PERCENTUAL":5.56,"QTD_VENDA":1,"REGIAO":"Sul","TOTAL_PEDIDO":50},)"
     R"({"PERCENTUAL":66.67,"QTD_VENDA":2,"REGIAO":"Sudeste","TOTAL_PEDIDO":600}])"},
    // The year runs to 31 December, past today.
    {"regiao_ano", &TDashboardClientesSQL::CarregaRegiao, TDshbdPrdTp_Anual, "2024", 0,
     R"([{"PERCENTUAL":3.79,"QTD_VENDA":1,"REGIAO":"Sul","TOTAL_PEDIDO":50},)"
     R"({"PERCENTUAL":7.58,"QTD_VENDA":1,"REGIAO":"Nordeste","TOTAL_PEDIDO":100},)"
     R"({"PERCENTUAL":69.7,"QTD_VENDA":4,"REGIAO":"Sudeste","TOTAL_PEDIDO":920}])"},
    {"regiao_sem_vendas", &TDashboardClientesSQL::CarregaRegiao, TDshbdPrdTp_Mensal, "04/2023", 0, "[]"},
    // Without a trade name, the company name.
    {"top_mes", &TDashboardClientesSQL::CarregaTopClientes, TDshbdPrdTp_Mensal, "03/2024", 0,
     R"([{"CLIENTE":"101 - SP","PERCENTUAL":39.6,"TOTAL_PEDIDO":400},)"
     R"({"CLIENTE":"105 - EX","PERCENTUAL":24.75,"TOTAL_PEDIDO":250},)"
     R"({"CLIENTE":"102 - CLIENTE RJ LTDA","PERCENTUAL":19.8,"TOTAL_PEDIDO":200},)"
     R"({"CLIENTE":"103 - BA","PERCENTUAL":9.9,"TOTAL_PEDIDO":100},)"
     R"({"CLIENTE":"104 - RS","PERCENTUAL":4.95,"TOTAL_PEDIDO":50},)"
     R"({"CLIENTE":"108 - FORNECEDOR","PERCENTUAL":0.99,"TOTAL_PEDIDO":10}])"},
    {"top_sem_vendas", &TDashboardClientesSQL::CarregaTopClientes, TDshbdPrdTp_Anual, "2021", 0, "[]"},
    // Registrations of every company, to today against the same stretch before.
    {"novos_mes", &TDashboardClientesSQL::CarregaNovosClientes, TDshbdPrdTp_Mensal, "03/2024", 9002,
     R"({"PERCENTUAL":100,"TOTAL_CLIENTE":2,"TOTAL_CLIENTE_ANTERIOR":1})"},
    {"novos_ano", &TDashboardClientesSQL::CarregaNovosClientes, TDshbdPrdTp_Anual, "2024", 0,
     R"({"PERCENTUAL":200,"TOTAL_CLIENTE":3,"TOTAL_CLIENTE_ANTERIOR":1})"},
    // The supplier that bought joins the nine customers: 6 of 10.
    {"ativacao_mes", &TDashboardClientesSQL::CarregaAtivacao, TDshbdPrdTp_Mensal, "03/2024", 0,
     R"({"PERCENTUAL":60,"TOTAL_ATIVO":6})"},
    {"ativacao_mes_empresa", &TDashboardClientesSQL::CarregaAtivacao, TDshbdPrdTp_Mensal, "03/2024", 9001,
     R"({"PERCENTUAL":50,"TOTAL_ATIVO":5})"},
    {"ativacao_sem_vendas", &TDashboardClientesSQL::CarregaAtivacao, TDshbdPrdTp_Mensal, "04/2023", 0,
     R"({"PERCENTUAL":0,"TOTAL_ATIVO":0})"},
    // Registered on or after the window's first day: new.
    {"novos_antigos_mes", &TDashboardClientesSQL::CarregaNovosAntigos, TDshbdPrdTp_Mensal, "03/2024", 0,
     R"([{"TIPO":"Antigos","VALOR_TOTAL":5},{"TIPO":"Novos","VALOR_TOTAL":1}])"},
    {"novos_antigos_ano", &TDashboardClientesSQL::CarregaNovosAntigos, TDshbdPrdTp_Anual, "2024", 0,
     R"([{"TIPO":"Antigos","VALOR_TOTAL":5},{"TIPO":"Novos","VALOR_TOTAL":2}])"},
    {"novos_antigos_mes_sem_vendas", &TDashboardClientesSQL::CarregaNovosAntigos, TDshbdPrdTp_Mensal, "04/2023", 0,
     "[]"},
    {"novos_antigos_ano_sem_vendas", &TDashboardClientesSQL::CarregaNovosAntigos, TDshbdPrdTp_Anual, "2021", 0,
     R"([{"TIPO":"Antigos","VALOR_TOTAL":0},{"TIPO":"Novos","VALOR_TOTAL":0}])"},
    // Nine customers; the inactive supplier is no share of them.
    {"carteira", &Carteira, TDshbdPrdTp_Mensal, "04/2023", 0,
     R"({"CLIENTES_1ANO":11.11,"CLIENTES_6MESES":11.11,"CLIENTES_INATIVOS":11.11,"CLIENTES_NUNCA_COMPROU":11.11})"},
    {"carteira_empresa", &Carteira, TDshbdPrdTp_Anual, "2021", 9002,
     R"({"CLIENTES_1ANO":0,"CLIENTES_6MESES":0,"CLIENTES_INATIVOS":11.11,"CLIENTES_NUNCA_COMPROU":11.11})"},
};

class CardsClientes : public BaseTemporaria, public testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // Runs after the base SetUp, since Executar needs the new database. The default database
        // is not connected here because the loading functions get their transaction and query as
        // arguments.
        ClientesDoDashboard([this](const QString &pSQL) { Executar(pSQL); });
    }
};

TEST_P(CardsClientes, DocumentoConfereComAsLinhas)
{
    const Caso &c = GetParam();
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    t->AddReadOnly();
    // Declared after the transaction so that it is destroyed before it.
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    const QJsonObject o = c.carga(t.get(), q.get(), c.tipo, QLatin1String(c.periodo), c.empresa, kHoje);
    // The loading function has to end the transaction it worked in; the caller does not close one.
    EXPECT_FALSE(t->InTransaction());
    EXPECT_EQ(o.value(QStringLiteral("FK_EMPRESA")).toInt(), c.empresa);
    const QJsonValue d = Arredondado(o.value(QStringLiteral("DADOS")));
    // Some tiles return a list and others a single object, and QJsonDocument needs to be told
    // which. A missing DADOS becomes "{}" and fails the comparison.
    const QByteArray lTexto = d.isArray() ? QJsonDocument(d.toArray()).toJson(QJsonDocument::Compact)
                                          : QJsonDocument(d.toObject()).toJson(QJsonDocument::Compact);
    EXPECT_EQ(lTexto.toStdString(), std::string(c.dados));
}

// The case name becomes part of the test name, so it has to be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Dashboard, CardsClientes, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(CardsClientesRegras, RegiaoDoEstadoEChaveDaCarteira)
{
    EXPECT_EQ(TDashboardClientesSQL::GetRegiao(QStringLiteral("DF")), QStringLiteral("CentroOeste"));
    // The match is case-sensitive. An unknown state and the foreign "EX" both give an empty
    // region, which is how the foreign customer drops out of the region list.
    EXPECT_EQ(TDashboardClientesSQL::GetRegiao(QStringLiteral("sp")), QString());
    EXPECT_EQ(TDashboardClientesSQL::GetRegiao(QStringLiteral("EX")), QString());
    // The key holds only month and year, with the month in two digits, so all days of a month
    // share it.
    EXPECT_EQ(TDashboardClientesSQL::ChaveCarteira(QDate(2025, 3, 31)), QStringLiteral("03/2025"));
}

}  // namespace
