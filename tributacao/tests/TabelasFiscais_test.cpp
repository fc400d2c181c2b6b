/*
 * Fills headers and their state rows in memory, lets Gravar or Post validate them, sends them with
 * SendToDB and reads the result back with plain SQL from a temporary database. TTabela holds a
 * header and its rows for the rate tables, while GrupoFiscal prepares one group tied to one
 * company. Refusals are compared by exact message text, which Mensagem turns from an exception
 * into a string. Order matters: a record is put in insertion or edit before its fields change, and
 * SendToDB comes after Gravar.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TPortaMensagem.h"
#include "TPZ_Validacao.h"
#include "tributacao/TCad_FCP.h"
#include "tributacao/TCad_ICMS.h"
#include "tributacao/TCad_ProdutoFiscalGrupo.h"
#include "tributacao/TCad_ReducaoICMSST.h"
#include "tributacao/TCns_TabelaUF.h"
#include "uT_TipoComumException.h"

// The per-state rate tables and the product fiscal groups, as their screens
// will drive them.

namespace {

// Runs pAcao and returns the text of the Exception it throws, or the marker "<sem erro>" when it
// ends normally, so one EXPECT_EQ covers both outcomes. A thrown type that is not an Exception
// passes through and fails the test.
QString Mensagem(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

// Reads one column from first row to last, in dataset order. It moves the dataset's own cursor and
// leaves it at the end, so a caller that needs a given row must call Locate or First afterwards.
QStringList Coluna(TDataSet *d, const char *pCampo)
{
    QStringList lValores;
    for (d->First(); !d->Eof(); d->Next())
        lValores << d->FieldByName(QLatin1String(pCampo))->AsString();
    return lValores;
}

// A header with its per-state rows, as a screen holds them.
template <class TCabecalho, class TLinhas>
struct TTabela {
    // Linhas is created with the header as its first argument, so Cabecalho has to be built first.
    // Members are initialised in the order they are declared, not in the order of this list:
    // swapping the two declarations below would read an unset pointer here.
    explicit TTabela(TAbsDataBase *pBase)
        : Cabecalho(TBase::Create<TCabecalho>(nullptr, pBase)), Linhas(TBase::Create<TLinhas>(Cabecalho.get()))
    {
    }
    // Starts a new header, names it and fills in its state rows. The name's column is a parameter
    // because TCad_ReducaoICMSST keeps it in NOME instead of DESCRICAO.
    void Novo(const QString &pNome, const QString &pCampoNome = QStringLiteral("DESCRICAO"))
    {
        Cabecalho->Incluir();
        Cabecalho->Campo(pCampoNome)->SetAsString(pNome);
        Linhas->InsereEstados();
    }
    // Gravar validates and may throw, in which case SendToDB is not reached and the database stays
    // as it was. Tests of a refused header therefore call Gravar alone.
    void Salvar()
    {
        Cabecalho->Gravar();
        Cabecalho->SendToDB();
    }
    void Taxa(const QString &pUF, const char *pCampo, double pValor)
    {
        // Editar acts on the current row, so the state has to be found first. A failed ASSERT_TRUE
        // leaves only this method; the calling test goes on.
        ASSERT_TRUE(Linhas->DtSet()->Locate(QStringLiteral("UF"), Variant(pUF)));
        Linhas->Editar();
        Linhas->Campo(QLatin1String(pCampo))->SetAsFloat(pValor);
        Linhas->DtSet()->Post();
    }
    std::unique_ptr<TCabecalho> Cabecalho;
    // Not deleted by this struct, which owns only the header.
    TLinhas *Linhas;
};

using TabelaPorUF = BaseTemporaria;

TEST_F(TabelaPorUF, IcmsNovoTem29LinhasEGrava)
{
    TTabela<TCad_ICMS, TCad_ICMSUF> t(FBase.get());
    // The blanks around the name are deliberate: the saved text is compared with "GERAL" further
    // down, which shows that it was trimmed.
    t.Novo(QStringLiteral("  GERAL  "));
    TAbsDtSet *d = t.Linhas->DtSet();
    // ListaUF gives 28 codes and "NC" is added as the last, which makes the 29 rows expected
    // below.
    EXPECT_EQ(Coluna(d, "UF"), TPZ_Validacao::ListaUF() + QStringList{QStringLiteral("NC")});
    // The filter keeps values that contain a "0", so a rate left empty would bring the count below
    // 29.
    for (const char *lCampo : {"ICMS_PERCENTUAL", "ICMS_REDUCAO"})
        EXPECT_EQ(Coluna(d, lCampo).filter(QStringLiteral("0")).size(), 29) << lCampo;
    for (const char *lFlag : {"APLICAR_REDUCAO", "REDUCAO_SIMPLES_NACIONAL", "REDUCAO_CONSUMIDOR_FINAL"})
        EXPECT_EQ(Coluna(d, lFlag), QStringList(29, QStringLiteral("N"))) << lFlag;

    // Moving below the last row adds nothing and says nothing.
    d->Last();
    EXPECT_THROW(d->Append(), EAbort);
    EXPECT_EQ(d->RecordCount(), 29);

    t.Taxa(QStringLiteral("SP"), "ICMS_PERCENTUAL", 18);
    t.Taxa(QStringLiteral("RJ"), "ICMS_PERCENTUAL", 12);
    t.Salvar();
    const int lId = t.Cabecalho->Campo(QStringLiteral("ID"))->AsInteger();
    EXPECT_GT(lId, 0);
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from ICMS where ID = %1").arg(lId)).AsString(), QStringLiteral("GERAL"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ICMS_UF where FK_ICMS = %1").arg(lId)).AsInteger(), 29);
    // SP got 18 and RJ 12, so reading RJ back shows that each rate went to its own row.
    EXPECT_EQ(Valor(QStringLiteral("select ICMS_PERCENTUAL from ICMS_UF where FK_ICMS = %1 and UF = 'RJ'").arg(lId))
                  .AsDouble(),
              12);

    // The read-only dialog's rows, by state.
    TCns_ICMS_UF c(nullptr, FBase.get());
    // FICMS_ID has to be set before Abrir; without it the query is refused with this message.
    EXPECT_EQ(Mensagem([&] { c.Abrir(); }), QStringLiteral("Necessário digitar o ID do ICMS !"));
    c.FICMS_ID = lId;
    c.Abrir();
    EXPECT_EQ(c.DtSet()->RecordCount(), 29);
    c.DtSet()->First();
    // The query sorts by state, so it starts at "AC" whatever the order in which the rows were
    // inserted.
    EXPECT_EQ(c.Campo(QStringLiteral("UF"))->AsString(), QStringLiteral("AC"));
}

// Editing a table saved with fewer rows adds exactly the missing codes.
TEST_F(TabelaPorUF, EditarCompletaAsLinhasQueFaltam)
{
    // The row is written with a fixed ID 1, so the sequence is moved on to keep the IDs of the
    // added rows from colliding with it.
    Executar(QStringLiteral("insert into ICMS (ID, DESCRICAO) values (5, 'ANTIGA')"));
    Executar(QStringLiteral("insert into ICMS_UF (ID, FK_ICMS, UF, ICMS_PERCENTUAL, ICMS_REDUCAO) values (1, 5, 'SP', 18, 10)"));
    Executar(QStringLiteral("alter sequence GEN_ICMS_UF_ID restart with 10"));
    TTabela<TCad_ICMS, TCad_ICMSUF> t(FBase.get());
    t.Cabecalho->LoadFromDBChildrens({Variant(5)});
    t.Cabecalho->Editar();
    // One row is there already, so 28 are added to reach 29. The second call finds no code missing
    // and adds nothing, so calling it again does no harm.
    t.Linhas->InsereEstados();
    EXPECT_EQ(t.Linhas->DtSet()->RecordCount(), 29);
    t.Linhas->InsereEstados();
    EXPECT_EQ(t.Linhas->DtSet()->RecordCount(), 29);
    t.Salvar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ICMS_UF where FK_ICMS = 5")).AsInteger(), 29);
    // Row 1 keeps its reduction of 10: completing the table must not reset rows that were already
    // saved.
    EXPECT_EQ(Valor(QStringLiteral("select ICMS_REDUCAO from ICMS_UF where ID = 1")).AsDouble(), 10);
}

TEST_F(TabelaPorUF, NomeEmBrancoRecusado)
{
    TTabela<TCad_ICMS, TCad_ICMSUF> t(FBase.get());
    // A name made only of blanks is refused just like the empty one given to the second table.
    t.Novo(QStringLiteral("   "));
    EXPECT_EQ(Mensagem([&] { t.Cabecalho->Gravar(); }), QStringLiteral("Digite uma descrição!"));
    TTabela<TCad_ReducaoICMSST, TCad_ReducaoICMSSTUF> r(FBase.get());
    r.Novo(QString(), QStringLiteral("NOME"));
    EXPECT_EQ(Mensagem([&] { r.Cabecalho->Gravar(); }), QStringLiteral("Digite uma descrição!"));
}

TEST_F(TabelaPorUF, FcpRecusaPercentualNegativo)
{
    TTabela<TCad_FCP, TCad_FCPUF> t(FBase.get());
    t.Novo(QStringLiteral("FCP"));
    EXPECT_EQ(t.Linhas->DtSet()->RecordCount(), 29);
    ASSERT_TRUE(t.Linhas->DtSet()->Locate(QStringLiteral("UF"), Variant(QStringLiteral("MG"))));
    t.Linhas->Editar();
    t.Linhas->Campo(QStringLiteral("FCP_PERCENTUAL"))->SetAsFloat(-0.01);
    // The refused Post leaves the row in edit, which is why the field can be cleared and posted
    // again without another Editar.
    EXPECT_EQ(Mensagem([&] { t.Linhas->DtSet()->Post(); }), QStringLiteral("Percentual não pode ser Negativo !"));
    // A rate left empty is saved as 0.
    t.Linhas->Campo(QStringLiteral("FCP_PERCENTUAL"))->Clear();
    t.Linhas->DtSet()->Post();
    EXPECT_EQ(t.Linhas->Campo(QStringLiteral("FCP_PERCENTUAL"))->AsFloat(), 0);
    // A row the operator appends has no state.
    t.Linhas->DtSet()->Append();
    EXPECT_EQ(Mensagem([&] { t.Linhas->DtSet()->Post(); }), QStringLiteral("Selecione a UF!"));
    // Drops the row without a state. If it stayed pending, the table could not be saved with its
    // 29 rows.
    t.Linhas->DtSet()->Cancel();
    t.Salvar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from FCP_UF")).AsInteger(), 29);
}

TEST_F(TabelaPorUF, ReducaoStSemExteriorEComFlagsEmTexto)
{
    TTabela<TCad_ReducaoICMSST, TCad_ReducaoICMSSTUF> t(FBase.get());
    t.Novo(QStringLiteral("REDUCAO"), QStringLiteral("NOME"));
    TAbsDtSet *d = t.Linhas->DtSet();
    const QStringList lUFs = Coluna(d, "UF");
    // One row fewer than the other tables: "EX" is left out and "NC" still closes the list, so 27
    // states plus "NC" make 28.
    EXPECT_EQ(lUFs.size(), 28);
    EXPECT_FALSE(lUFs.contains(QStringLiteral("EX")));
    EXPECT_EQ(lUFs.last(), QStringLiteral("NC"));
    EXPECT_EQ(Coluna(d, "SN"), QStringList(28, QStringLiteral("0")));

    // Coluna left the cursor at the end, so the row to edit must be found again.
    ASSERT_TRUE(d->Locate(QStringLiteral("UF"), Variant(QStringLiteral("SP"))));
    t.Linhas->Editar();
    TField *lSN = t.Linhas->Campo(QStringLiteral("SN"));
    // SN holds a number but is shown and typed as text: 0 reads "Não" and "Sim" stores 1. An
    // unknown text such as "talvez" leaves the stored 1 alone, and a cleared field shows nothing
    // rather than "Não".
    EXPECT_EQ(lSN->Text(), QStringLiteral("Não"));
    lSN->SetText(QStringLiteral("Sim"));
    EXPECT_EQ(lSN->AsInteger(), 1);
    lSN->SetText(QStringLiteral("talvez"));
    EXPECT_EQ(lSN->AsInteger(), 1);
    lSN->Clear();
    EXPECT_EQ(lSN->Text(), QString());
    t.Linhas->Campo(QStringLiteral("REDUCAO"))->SetAsFloat(-5);
    EXPECT_EQ(Mensagem([&] { d->Post(); }), QStringLiteral("Não é permitido números negativos em Alíquotas!"));
    // The refusal also resets the rate: -5 was typed, and the field reads 0 after the message.
    EXPECT_EQ(t.Linhas->Campo(QStringLiteral("REDUCAO"))->AsFloat(), 0);
}

// A quote in the search text is a value, never a broken statement.
TEST_F(TabelaPorUF, PesquisaComAspas)
{
    // The doubled quote is SQL escaping; the stored name is D'AGUA. The second row is there to
    // show that the search really filters.
    Executar(QStringLiteral("insert into ICMS (ID, DESCRICAO) values (3, 'D''AGUA')"));
    Executar(QStringLiteral("insert into ICMS (ID, DESCRICAO) values (4, 'OUTRA')"));
    TCns_ICMS c(nullptr, FBase.get());
    c.FiltroPadrao = QStringLiteral("D'AG");
    c.Abrir();
    ASSERT_EQ(c.DtSet()->RecordCount(), 1);
    EXPECT_EQ(c.Campo(QStringLiteral("ID"))->AsInteger(), 3);
}

// Prepares group 7, active, used by company 40, inactive. The two tables number their status
// differently: a group has 0 for active and 1 for inactive, while the company here has 1 for
// active and 2 for inactive.
class GrupoFiscal : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal failure in the base SetUp returns only from that method, so it is checked here
        // before the database is used.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (7, 'VAREJO', 0)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (40, 'E', 'S', 2)"));
        Executar(QStringLiteral("insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO) values (40, 40, 7)"));
        g.reset(TBase::Create<TCad_ProdutoFiscalGrupo>(nullptr, FBase.get()));
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be removed before the fixture is gone. The
        // group goes next, since it was created on the base's database.
        TPortaMensagem::SetAvisar({});
        g.reset();
        BaseTemporaria::TearDown();
    }
    // Reloads group 7 from the database before editing, so each call starts from what was last
    // saved and not from an earlier refused change. Nothing is validated until the caller runs
    // Gravar.
    void Status(const QString &pTexto)
    {
        g->LoadFromDB({Variant(7)});
        g->Editar();
        g->Campo(QStringLiteral("STATUS"))->SetText(pTexto);
    }
    std::unique_ptr<TCad_ProdutoFiscalGrupo> g;
    QStringList Avisos;
};

TEST_F(GrupoFiscal, InativarSoSemEmpresaAtiva)
{
    // Bound only to an inactive company: accepted.
    Status(QStringLiteral("Inativo"));
    g->Gravar();
    g->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select STATUS from PRODUTO_FISCAL_GRUPO where ID = 7")).AsInteger(), 1);
    // Active again: saved, with the warning.
    Status(QStringLiteral("Ativo"));
    g->Gravar();
    // Exactly one warning: the earlier change to "Inativo" gave none. The assertion also protects
    // the call to first() on the next line.
    ASSERT_EQ(Avisos.size(), 1);
    EXPECT_TRUE(Avisos.first().startsWith(QStringLiteral("O Grupo Fiscal foi ativo novamente.")));
    g->SendToDB();

    // With company 40 active, the same change that was accepted above must now be refused.
    Executar(QStringLiteral("update CADASTRO set STATUS = 1 where ID = 40"));
    Status(QStringLiteral("Inativo"));
    EXPECT_EQ(Mensagem([&] { g->Gravar(); }),
              QStringLiteral("Não é possível inativar este Grupo Fiscal pois o mesmo está vinculado com uma empresa ativa!"));
}

TEST_F(GrupoFiscal, DescricaoEStatusEmTexto)
{
    g->Incluir();
    // A new group starts as active without the operator choosing it.
    EXPECT_EQ(g->Campo(QStringLiteral("STATUS"))->Text(), QStringLiteral("Ativo"));
    g->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("  "));
    EXPECT_EQ(Mensagem([&] { g->Gravar(); }), QStringLiteral("O campo descrição não pode ficar em branco!"));
    g->Campo(QStringLiteral("STATUS"))->SetText(QStringLiteral("Outro"));
    // An unknown text becomes -1 here, unlike the SN flag of the ST reduction, which keeps its old
    // value.
    EXPECT_EQ(g->Campo(QStringLiteral("STATUS"))->AsInteger(), -1);

    TCns_ProdutoFiscalGrupo c(nullptr, FBase.get());
    Executar(QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (8, 'ATACADO', 1)"));
    c.FStatus = 0;
    c.Abrir();
    EXPECT_EQ(Coluna(c.DtSet(), "DESCRICAO"), QStringList{QStringLiteral("VAREJO")});
    // Fechar drops the status filter, so the next Abrir brings both groups. They come by
    // description: ATACADO, with ID 8, before VAREJO, with ID 7.
    c.Fechar();
    c.Abrir();
    EXPECT_EQ(Coluna(c.DtSet(), "DESCRICAO"), (QStringList{QStringLiteral("ATACADO"), QStringLiteral("VAREJO")}));
}

}  // namespace
