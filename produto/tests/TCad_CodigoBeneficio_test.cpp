/*
 * Checks the list of benefit codes kept under a product's fiscal row: the rules Validar applies to
 * it, how its fields turn texts into numbers, and its part in saving the product. The fixture adds
 * rows to cben, which works on the fiscal row held in fis, so a product and a fiscal group must be
 * chosen before rows are added. Validar is called directly with the fiscal row's ID in some tests
 * and reached through Salvar in another, where a refused list must keep its rows out of the
 * database.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BaseProdutoFiscal.h"
#include "produto/TCad_CodigoBeneficio.h"

namespace {

class CodigoBeneficio : public BaseProdutoFiscal {
public:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp only leaves that function, so the failure is tested
        // here before fis is used.
        BaseProdutoFiscal::SetUp();
        if (HasFatalFailure())
            return;
        cben = TBase::Create<TCad_CodigoBeneficio>(fis);
    }
    // Gravar raises an error on an empty code, and nothing here catches it, so pCodigo must be
    // filled.
    void Linha(const char *pCodigo, int pTipo, int pPrincipal)
    {
        cben->Incluir();
        cben->Campo(QStringLiteral("CBENEF"))->SetAsString(QString::fromUtf8(pCodigo));
        cben->Campo(QStringLiteral("TIPO"))->SetAsInteger(pTipo);
        cben->Campo(QStringLiteral("PRINCIPAL"))->SetAsInteger(pPrincipal);
        cben->Gravar();
    }
    qint32 IdFiscal() { return F("ID")->AsInteger(); }
    TCad_CodigoBeneficio *cben = nullptr;
};

struct CasoLista {
    const char *nome;
    struct TLinha {
        const char *codigo;
        int tipo, principal;
    };
    std::vector<TLinha> linhas;
    const char *mensagem;
};
inline void PrintTo(const CasoLista &c, std::ostream *os)
{
    *os << c.nome;
}
class ListaDeCodigos : public CodigoBeneficio, public testing::WithParamInterface<CasoLista> {};

TEST_P(ListaDeCodigos, Validar)
{
    NovoComFiscal();
    Grupo(1);
    for (const auto &l : GetParam().linhas)
        Linha(l.codigo, l.tipo, l.principal);
    // Taken before Validar, which must leave the cursor on the row where it found it.
    const int lAntes = cben->DtSet()->RecNo();
    EXPECT_EQ(Mensagem([this] { cben->Validar(IdFiscal()); }).toStdString(), std::string(GetParam().mensagem));
    // The list is shown as before, on the same row.
    EXPECT_EQ(cben->DtSet()->RecordCount(), int(GetParam().linhas.size()));
    EXPECT_EQ(cben->DtSet()->RecNo(), lAntes);
}

// Rules apply within one type: SP000001 may appear under types 0 and 1, each with its own main
// code. Codes differing only in case are duplicates. That case has exactly one main code, so only
// the duplicate rule can refuse it. An empty list needs no main code.
const CasoLista kListas[] = {
    {"um_principal_por_tipo", {{"SP000001", 0, 1}, {"SP000002", 0, 0}, {"SP000001", 1, 1}}, "<sem erro>"},
    {"dois_principais",
     {{"SP000001", 0, 1}, {"SP000002", 0, 1}},
     "Só é possível marcar um código como principal para o tipo Venda Interna no grupo fiscal NORMAL"},
    {"nenhum_principal",
     {{"SP000001", 1, 0}},
     "É necessário existir um codigo principal para o tipo Venda Interestadual no grupo fiscal NORMAL"},
    {"duplicado_em_outra_caixa",
     {{"SP000001", 2, 1}, {"sp000001", 2, 0}},
     "Codigo sp000001 duplicado para o tipo Importação no grupo fiscal NORMAL"},
    {"sem_linhas", {}, "<sem erro>"},
};
INSTANTIATE_TEST_SUITE_P(CodigoBeneficio, ListaDeCodigos, testing::ValuesIn(kListas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(CodigoBeneficio, LinhaNovaTextosELinhaExcluida)
{
    NovoComFiscal();
    Grupo(1);
    cben->Incluir();
    EXPECT_EQ(cben->Campo(QStringLiteral("TIPO"))->DisplayText(), QStringLiteral("Venda Interna"));
    EXPECT_EQ(cben->Campo(QStringLiteral("PRINCIPAL"))->DisplayText(), QStringLiteral("Não"));
    EXPECT_TRUE(cben->Campo(QStringLiteral("UUID"))->AsString().startsWith(QLatin1Char('{')));
    // The refused row stays open for editing, so the lines below go on filling the same row.
    EXPECT_EQ(Mensagem([this] { cben->Gravar(); }), QStringLiteral("Preencha o código"));
    cben->Campo(QStringLiteral("CBENEF"))->SetAsString(QStringLiteral("SP000001"));
    cben->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("Importação"));
    EXPECT_EQ(cben->Campo(QStringLiteral("TIPO"))->AsInteger(), 2);
    // A text that matches no option is stored as -1 and raises no error here.
    cben->Campo(QStringLiteral("PRINCIPAL"))->SetText(QStringLiteral("Talvez"));
    EXPECT_EQ(cben->Campo(QStringLiteral("PRINCIPAL"))->AsInteger(), -1);
    cben->Campo(QStringLiteral("PRINCIPAL"))->SetText(QStringLiteral("Sim"));
    cben->Gravar();
    // This row repeats the first one's code and type and is a second main code. It breaks two
    // rules at once, so the check below accepts any error message.
    Linha("SP000001", 2, 1);
    EXPECT_NE(Mensagem([this] { cben->Validar(IdFiscal()); }), QStringLiteral("<sem erro>"));
    // Moves to the repeated row so that Excluir removes that one; the row left is a valid list by
    // itself.
    cben->DtSet()->Last();
    cben->Excluir();  // a deleted row does not count
    EXPECT_EQ(Mensagem([this] { cben->Validar(IdFiscal()); }), QStringLiteral("<sem erro>"));
}

TEST_F(CodigoBeneficio, ListaRecusadaNaoGravaOProduto)
{
    NovoComFiscal();
    ASSERT_EQ(Salvar(), "<sem erro>");
    p->LoadFromDB({Variant(57)});
    fis->LoadFromDB({Variant(57)});
    cben->LoadFromDB({Variant(57)});
    p->Editar();
    Grupo(1);
    // A single row of type 0 that is not the main code is enough for the save to be refused.
    Linha("SP000001", 0, 0);
    EXPECT_EQ(Salvar(), "É necessário existir um codigo principal para o tipo Venda Interna no grupo fiscal NORMAL");
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_CODIGO_BENEFICO")).AsInteger(), 0);
    // The refused row is still in cben, so it can be corrected and saved again without being
    // retyped.
    cben->Editar();
    cben->Campo(QStringLiteral("PRINCIPAL"))->SetAsInteger(1);
    cben->Gravar();
    ASSERT_EQ(Salvar(), "<sem erro>");
    // Goes through PRODUTO_FISCAL to prove that the row was stored under group 1 of product 57,
    // not merely that it exists.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_CODIGO_BENEFICO B inner join PRODUTO_FISCAL F "
                                   "on F.ID = B.FK_PRODUTO_FISCAL where F.FK_PRODUTO = 57 and F.FK_PRODUTO_FISCAL_GRUPO = 1 "
                                   "and B.CBENEF = 'SP000001' and B.PRINCIPAL = 1"))
                  .AsInteger(),
              1);
    // Loaded again, the rows follow their fiscal row.
    cben->LoadFromDB({Variant(57)});
    // Changing the group changes the rows shown: none for group 2, and the saved one again for
    // group 1.
    Grupo(2);
    EXPECT_EQ(cben->DtSet()->RecordCount(), 0);
    Grupo(1);
    EXPECT_EQ(cben->DtSet()->RecordCount(), 1);
}

}  // namespace
