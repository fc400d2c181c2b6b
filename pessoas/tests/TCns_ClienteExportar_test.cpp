/*
 * Checks the customer export query against a database seeded with three customers and a supplier.
 * The fixture inserts the rows and creates the query, and Linhas flattens a result into one line
 * of text, so a case is just a filter function and the string it should give. One parameterised
 * test runs the whole table; a separate test opens the query for a single customer and looks at
 * its address columns by name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BasePessoas.h"
#include "DateUtils.h"
#include "pessoas/TCns_ClienteExportar.h"
#include "enums/TConsultaOrdem.h"

namespace {

// Customers: ZECA without addresses, ANA with a billing address and two delivery
// addresses, BETO inactive in SP; a supplier that is no customer.
class ClienteExportar : public BasePessoas {
public:
    void SetUp() override
    {
        BasePessoas::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so without this check
        // the inserts would run on a base that is not ready.
        if (HasFatalFailure())
            return;
        for (const char *s :
             {"insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE, FISICA_JURIDICA, DATA_CADASTRO) values "
              "(80, 'ZECA', 1, 'S', 'F', '2024-01-10 15:00')",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE, FISICA_JURIDICA, DATA_CADASTRO) values "
              "(81, 'ANA', 1, 'S', 'J', '2024-03-01 09:00')",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE, FISICA_JURIDICA, DATA_CADASTRO) values "
              "(82, 'BETO', 2, 'S', 'F', '2024-05-01 09:00')",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE, CHK_FORNECEDOR) values "
              "(83, 'FORNECEDOR', 1, 'N', 'S')",
              "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE, UF, LOGRADOURO) values "
              "(81, 81, 0, 'CURITIBA', 'PR', 'RUA A')",
              "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO) values (82, 81, 2, 'ENTREGA 1')",
              "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO) values (83, 81, 2, 'ENTREGA 2')",
              "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE, UF) values "
              "(84, 82, 0, 'SAO PAULO', 'SP')"})
            Executar(QString::fromUtf8(s));
        c.reset(TBase::Create<TCns_ClienteExportar>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        // The query was created on the raw pointer of FBase, so it goes before the base set-up is
        // undone.
        c.reset();
        BasePessoas::TearDown();
    }
    // The customers listed, "ID:delivery street" per row, in the query's order.
    QString Linhas(const std::function<void(TCns_ClienteExportar &)> &pFiltro)
    {
        // The filter has to be in place before Abrir, which runs the query with the fields as they
        // stand.
        pFiltro(*c);
        c->Abrir();
        QStringList l;
        auto *d = c->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            l << d->FieldByName(QStringLiteral("ID"))->AsString() + QLatin1Char(':')
                     + d->FieldByName(QStringLiteral("LOGRADOURO_ENTREGA"))->AsString();
        c->Fechar();
        return l.join(QLatin1Char(' '));
    }
    std::unique_ptr<TCns_ClienteExportar> c;
};

// The name becomes part of the gtest test name, so it must be unique and hold only letters, digits
// and underscores.
struct CasoExportar {
    const char *nome;
    std::function<void(TCns_ClienteExportar &)> filtro;
    const char *linhas;
};

// gtest finds this through the namespace of the type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const CasoExportar &c, std::ostream *os)
{
    *os << c.nome;
}

// By name the order is ANA, BETO, ZECA, hence 81, 81, 82, 80. BETO has an address, but not of type
// 2, so his delivery street is as empty as ZECA's.
const CasoExportar kCasos[] = {
    // One row per delivery address; a customer without addresses once; by name.
    {"filtros_limpos_todos_por_nome", [](TCns_ClienteExportar &) {}, "81:ENTREGA 1 81:ENTREGA 2 82: 80:"},
    {"por_codigo", [](TCns_ClienteExportar &c) { c.FOrdem = TCns_ClienteExportar::CnsOrdem_ID; },
     "80: 81:ENTREGA 1 81:ENTREGA 2 82:"},
    {"so_ativos", [](TCns_ClienteExportar &c) { c.FStatus = 1; }, "81:ENTREGA 1 81:ENTREGA 2 80:"},
    {"pessoa_juridica", [](TCns_ClienteExportar &c) { c.FPessoa = 0; }, "81:ENTREGA 1 81:ENTREGA 2"},
    {"estado_do_faturamento", [](TCns_ClienteExportar &c) { c.FUF = QStringLiteral("SP"); }, "82:"},
    // The typed city is a value, never statement text.
    {"cidade_com_aspas", [](TCns_ClienteExportar &c) { c.FCidade = QStringLiteral("X' or '1'='1"); }, ""},
    {"periodo", [](TCns_ClienteExportar &c) {
         c.FDataIni = EncodeDate(2024, 1, 1);
         // ANA was registered on the last day at 09:00, so the end carries a time late in that
         // day; BETO, from May, falls outside.
         c.FDataFim = EncodeDateTime(2024, 3, 1, 23, 59, 0, 0);
     },
     "81:ENTREGA 1 81:ENTREGA 2 80:"},
    {"periodo_com_uma_data_nao_restringe", [](TCns_ClienteExportar &c) { c.FDataIni = EncodeDate(2024, 4, 1); },
     "81:ENTREGA 1 81:ENTREGA 2 82: 80:"},
};

class FiltrosExportar : public ClienteExportar, public testing::WithParamInterface<CasoExportar> {};

TEST_P(FiltrosExportar, ListaOsClientesDoFiltro)
{
    // Comparing the joined text checks the rows, their number and their order at once; an empty
    // string means that no row came.
    EXPECT_EQ(Linhas(GetParam().filtro), QString::fromUtf8(GetParam().linhas));
}

INSTANTIATE_TEST_SUITE_P(ClienteExportar, FiltrosExportar, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(ClienteExportar, EnderecosLadoALadoComOsNomesDaExportacao)
{
    // ANA has two delivery rows, but both carry the same billing address, so it does not matter
    // which one is current.
    c->FClienteId = 81;
    c->Abrir();
    auto *d = c->DtSet();
    EXPECT_EQ(d->FieldByName(QStringLiteral("CIDADE_FATURAMENTO"))->AsString(), QStringLiteral("CURITIBA"));
    EXPECT_TRUE(d->FieldByName(QStringLiteral("UF_COBRANCA"))->IsNull());
    // Only the presence of the column is checked here, not its value.
    EXPECT_NE(d->FindField(QStringLiteral("CELULAR_ENTREGA")), nullptr);
    c->Fechar();
}

}  // namespace
