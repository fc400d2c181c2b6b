/*
 * Exercises the customer search on four seeded parties. Ids splits a typed text into keywords,
 * opens the query and returns the IDs in the order found, which serves both the table of keyword
 * groups and the test of the exact code. The last test bypasses the keywords and sets the name and
 * document fields directly, opening the same query object several times to see what remains of a
 * filter.
 */
#include <gtest/gtest.h>

#include "BasePessoas.h"
#include "TAbsMemDataSet.h"
#include "pessoas/TCns_Cadastro.h"
#include "enums/TStringFiltro.h"

namespace {

// Four parties with billing addresses; MARIA JOSE is inactive.
class BuscaCliente : public BasePessoas {
protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        if (HasFatalFailure())
            return;
        struct {
            int id;
            const char *nome, *cnpj, *cidade;
            int status;
        } const kPartes[] = {
            {15, "JOSE DA SILVA", "111.444.777-35", "CURITIBA", 1},
            {16, "MARIA SOUZA", "11.222.333/0001-81", "SAO PAULO", 1},
            {17, "JOSE MARIA ALVES", nullptr, "CURITIBA", 1},
            {18, "MARIA JOSE INATIVA", nullptr, "CURITIBA", 2},
        };
        for (const auto &p : kPartes) {
            // One arg call replaces all uses of its marker, so the name fills both RAZAO_SOCIAL
            // and FANTASIA. The quotes around the document come with the value, because a missing
            // one must become a bare null.
            Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, STATUS, CHK_CLIENTE) "
                                    "values (%1, '%2', '%2', %3, %4, 'S')")
                         .arg(p.id)
                         .arg(QLatin1String(p.nome))
                         .arg(p.cnpj ? QStringLiteral("'%1'").arg(QLatin1String(p.cnpj)) : QStringLiteral("null"))
                         .arg(p.status));
            // The address takes the ID of its party as its own; the state is PR for all four, so
            // only the city tells them apart.
            Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE, UF) "
                                    "values (%1, %1, 0, '%2', 'PR')")
                         .arg(p.id)
                         .arg(QLatin1String(p.cidade)));
        }
        q.reset(TBase::Create<TCns_Cliente>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        q.reset();
        BasePessoas::TearDown();
    }
    // The IDs found, in order.
    QList<int> Ids(const QString &pTexto)
    {
        q->FChaveConsulta = TCns_Cadastro::SepararChaves(pTexto);
        // The query stays open on return, so a test can still read its fields after the IDs.
        q->Abrir();
        QList<int> r;
        for (q->DtSet()->First(); !q->DtSet()->Eof(); q->DtSet()->Next())
            r << q->Campo(QStringLiteral("ID"))->AsInteger();
        return r;
    }
    std::unique_ptr<TCns_Cliente> q;
};

TEST_F(BuscaCliente, SeparaNasVirgulasENosBrancos)
{
    EXPECT_EQ(TCns_Cadastro::SepararChaves(QStringLiteral("ABC,123 XYZ")),
              (QStringList{QStringLiteral("ABC"), QStringLiteral("123"), QStringLiteral("XYZ")}));
    // The comma and the blank each split, which leaves an empty piece between A and B: three in
    // all.
    EXPECT_EQ(TCns_Cadastro::SepararChaves(QStringLiteral("A, B")).size(), 3);
}

struct CasoChaves {
    const char *nome, *texto;
    QList<int> ids;
};

class Chaves : public BuscaCliente, public testing::WithParamInterface<CasoChaves> {};

// ID 18 holds both JOSE and MARIA but has status 2, so it is absent from the first two cases.
// PAULO is in no name; it comes from the city of ID 16.
const CasoChaves kChaves[] = {
    // One group needs every keyword; OU makes two groups. Inactive parties never come.
    {"um_grupo_exige_as_duas", "JOSE MARIA", {17}},
    {"ou_faz_dois_grupos", "JOSE OU MARIA", {15, 16, 17}},
    {"pela_cidade_do_endereco", "PAULO", {16}},
    {"aspas_nao_quebram_nada", "D'AGUA", {}},
};

TEST_P(Chaves, AchaOsAtivosDosGrupos)
{
    QList<int> r = Ids(QString::fromUtf8(GetParam().texto));
    // The table lists IDs in ascending order, so the result is sorted first and the ranking plays
    // no part here.
    std::sort(r.begin(), r.end());
    EXPECT_EQ(r, GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Cliente, Chaves, testing::ValuesIn(kChaves), [](const auto &i) { return std::string(i.param.nome); });

TEST_F(BuscaCliente, CodigoExatoPontuaAcimaDeOitoMilhoesEVemPrimeiro)
{
    const QList<int> r = Ids(QStringLiteral("15"));
    // Fatal, because first() must not be called on an empty list.
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.first(), 15);
    EXPECT_GE(q->Campo(QStringLiteral("CONSULTA"))->AsLargeInt(), 8100000);
}

TEST_F(BuscaCliente, CamposFiltramEOFiltroVolta)
{
    q->FRazao = QStringLiteral("JOSE");
    q->FRazaoTipo = IniciaCom;
    q->Abrir();
    // The names that start with JOSE are those of IDs 15 and 17; ID 18 has it as the second word.
    EXPECT_EQ(q->DtSet()->RecordCount(), 2);  // the inactive one too: the field search keeps every status
    // Nothing is set again before this opening, and all four parties come, ID 18 included: the
    // name filter held for one opening only.
    q->Abrir();
    EXPECT_EQ(q->DtSet()->RecordCount(), 4);
    // Typed as bare digits, it still finds the document stored with punctuation,
    // 11.222.333/0001-81.
    q->FCNPJ_CPF = QStringLiteral("11222333000181");
    q->Abrir();
    ASSERT_EQ(q->DtSet()->RecordCount(), 1);
    EXPECT_EQ(q->Campo(QStringLiteral("ID"))->AsInteger(), 16);
}

}  // namespace
