#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsDtSet.h"
#include "TBaseSistema.h"
#include "TExceptionBancoDados.h"
#include "uT_TipoComumException.h"

// Every save of the entity road checks that it overwrites nothing it did not
// see: another workstation is a second transaction on the same database here;
// the loopback server's tests show the same with real workstations.

namespace {

// A register of every column kind the record sets keep, and its lines.
class TFicha : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("FICHA");
        DefTabela().Generator = QStringLiteral("GEN_FICHA");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from FICHA where ID = :ID");
    }
};

class TFichaLinha : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("FICHA_LINHA");
        DefTabela().Generator = QStringLiteral("GEN_FICHA");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().FieldKeyMaster = QStringLiteral("ID");
        DefTabela().FieldKeyDetail = QStringLiteral("FK_FICHA");
        DefTabela().SQL_Select = QStringLiteral("select * from FICHA_LINHA where FK_FICHA = :ID order by ID");
    }
};

// A workstation: the register with its lines, on a connection of its own.
struct TEstacao {
    explicit TEstacao(TAbsDataBase *pBase)
    {
        Ficha.reset(TBase::Create<TFicha>(nullptr, pBase));
        Linhas = TBase::Create<TFichaLinha>(Ficha.get());
        Ficha->LoadFromDBChildrens({Variant(1)});
    }
    void Editar(const char *pCampo, const Variant &pValor)
    {
        Ficha->Editar();
        Ficha->Campo(QString::fromLatin1(pCampo))->SetAsVariant(pValor);
        Ficha->Gravar();
    }
    void EditarLinha(int pId, const char *pCampo, const Variant &pValor)
    {
        ASSERT_TRUE(Linhas->DtSet()->Locate(QStringLiteral("ID"), Variant(pId)));
        Ficha->Editar();
        Linhas->Editar();
        Linhas->Campo(QString::fromLatin1(pCampo))->SetAsVariant(pValor);
        Ficha->Gravar();
    }
    // The kind of the refusal, or -1 when the save went through.
    int Gravar()
    {
        try {
            Ficha->SendToDB();
            return -1;
        } catch (const TExceptionConflitoGravacao &E) {
            EXPECT_FALSE(E.Message().contains(QLatin1String("deadlock")));
            return int(E.Tipo());
        }
    }

    std::unique_ptr<TFicha> Ficha;
    TFichaLinha *Linhas = nullptr;
};

constexpr int kAlterado = TExceptionConflitoGravacao::RegistroAlterado;
constexpr int kSimultaneo = TExceptionConflitoGravacao::GravacaoSimultanea;

class GravacaoVerificada : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral(
            "create table FICHA (ID integer not null primary key, NOME varchar(40), SIGLA char(6), "
            "VALOR numeric(18,2), PRECO numeric(18,6), QTDE numeric(18,4), NASCIMENTO date, CRIADO timestamp, "
            "PESO double precision, FATOR float, NIVEL smallint, CONTADOR bigint, OBS blob sub_type text, "
            "FOTO blob sub_type 0, ATIVO boolean)"));
        Executar(QStringLiteral("create table FICHA_LINHA (ID integer not null primary key, "
                                "FK_FICHA integer references FICHA (ID), TEXTO varchar(30), QTDE integer)"));
        Executar(QStringLiteral("create sequence GEN_FICHA"));
        Executar(QStringLiteral("alter sequence GEN_FICHA restart with 100"));
        Executar(QStringLiteral(
            "insert into FICHA values (1, 'Ação', 'UN  ', 10.25, 1.123456, 0.3333, '2001-05-10', "
            "'2024-02-29 13:45:07.1234', 0.1, 0.3, 7, 9007199254740993, 'memória', x'00FF10', true)"));
        Executar(QStringLiteral("insert into FICHA values (2, 'Outra', null, null, null, null, null, null, null, "
                                "null, null, null, null, null, null)"));
        Executar(QStringLiteral("insert into FICHA_LINHA values (11, 1, 'primeira', 1)"));
        Executar(QStringLiteral("insert into FICHA_LINHA values (12, 1, 'segunda', 2)"));
        FOutra = std::make_unique<TAbsDataBase>();
        ASSERT_TRUE(FOutra->Conectar(Conexao()));
    }
    void TearDown() override
    {
        FOutra.reset();
        BaseTemporaria::TearDown();
    }
    QString Texto(const QString &pSQL) { return Valor(pSQL).AsString(); }

    std::unique_ptr<TAbsDataBase> FOutra;
};

struct CasoColuna {
    const char *coluna;
    Variant deles;    // what the other workstation saves first
    Variant nosso;    // what this one types
    const char *lido; // the column as the database has it after our save, as text
};

const CasoColuna kColunas[] = {
    {"NOME", Variant(QStringLiteral("Deles")), Variant(QStringLiteral("Ação nova")), "Ação nova"},
    {"SIGLA", Variant(QStringLiteral("KG")), Variant(QStringLiteral("CX")), "CX"},
    {"VALOR", Variant(1.5), Variant(99.99), "99.99"},
    // More than four places: money would have cut the sixth.
    {"PRECO", Variant(2.0), Variant(7.654321), "7.654321"},
    {"QTDE", Variant(1.0), Variant(0.6667), "0.6667"},
    {"NASCIMENTO", Variant::FromDate(EncodeDate(1999, 1, 1)), Variant::FromDate(EncodeDate(2010, 12, 31)),
     "2010-12-31"},
    {"CRIADO", Variant::FromDate(EncodeDate(2020, 1, 1)), Variant::FromDate(EncodeDate(2025, 3, 4) + 0.5),
     "2025-03-04 12:00:00.0000"},
    {"PESO", Variant(2.5), Variant(0.7), "0.7000000000000000"},
    {"FATOR", Variant(1.25), Variant(0.75), "0.75000000"},
    {"NIVEL", Variant(8), Variant(9), "9"},
    {"CONTADOR", Variant(static_cast<long long>(1)), Variant(static_cast<long long>(9007199254740995LL)),
     "9007199254740995"},
    {"OBS", Variant(QStringLiteral("deles")), Variant(QStringLiteral("observação nossa")), "observação nossa"},
    {"FOTO", Variant(QStringLiteral("AB")), Variant(QStringLiteral("XYZ")), "XYZ"},
    {"ATIVO", Variant(false), Variant(false), "FALSE"},
};

class GravacaoPorColuna : public GravacaoVerificada, public testing::WithParamInterface<CasoColuna> {};

}  // namespace

// For each kind of column: a value loaded and written back is found as loaded
// (no false conflict), a change made elsewhere after the load refuses the save
// and survives it, and after a reload the same change goes through, touching
// no other column.
TEST_P(GravacaoPorColuna, AlteracaoDeOutraEstacaoNaoESobrescrita)
{
    const CasoColuna &c = GetParam();
    const QString lColuna = QString::fromLatin1(c.coluna);
    const QString lLer = QStringLiteral("select cast(%1 as varchar(60)) from FICHA where ID = 1").arg(lColuna);
    TEstacao a(FBase.get());
    TEstacao b(FOutra.get());
    b.Editar(c.coluna, c.deles);
    ASSERT_EQ(b.Gravar(), -1);
    const QString lDeles = Texto(lLer);

    a.Editar(c.coluna, c.nosso);
    EXPECT_EQ(a.Gravar(), kAlterado);
    EXPECT_EQ(Texto(lLer), lDeles);

    TEstacao d(FBase.get());
    d.Editar(c.coluna, c.nosso);
    ASSERT_EQ(d.Gravar(), -1);
    EXPECT_EQ(Texto(lLer), QString::fromUtf8(c.lido));
    // The other columns were not written: their values are as inserted.
    EXPECT_EQ(Texto(QStringLiteral("select cast(CRIADO as varchar(30)) || '|' || PRECO from FICHA where ID = 1")),
              lColuna == QLatin1String("CRIADO")   ? QStringLiteral("2025-03-04 12:00:00.0000|1.123456")
              : lColuna == QLatin1String("PRECO") ? QStringLiteral("2024-02-29 13:45:07.1234|7.654321")
                                                   : QStringLiteral("2024-02-29 13:45:07.1234|1.123456"));
}

INSTANTIATE_TEST_SUITE_P(Colunas, GravacaoPorColuna, testing::ValuesIn(kColunas),
                         [](const auto &info) { return std::string(info.param.coluna); });

// Scenario of the lost description: each workstation changed a different
// column, both are told "saved", and both changes are there.
TEST_F(GravacaoVerificada, ColunasDiferentesDasDuasEstacoesFicamAsDuas)
{
    TEstacao a(FBase.get());
    TEstacao b(FOutra.get());
    a.Editar("NOME", Variant(QStringLiteral("Nome de A")));
    b.Editar("VALOR", Variant(55.0));
    EXPECT_EQ(a.Gravar(), -1);
    EXPECT_EQ(b.Gravar(), -1);
    EXPECT_EQ(Texto(QStringLiteral("select NOME || '|' || VALOR from FICHA where ID = 1")),
              QStringLiteral("Nome de A|55.00"));
}

// A refused save wrote nothing of the tree, keeps what was typed with its row
// states, refuses again when retried, and goes through after a reload.
TEST_F(GravacaoVerificada, ConflitoNumaLinhaDesfazTudoEAsAlteracoesFicam)
{
    TEstacao a(FBase.get());
    TEstacao b(FOutra.get());
    b.EditarLinha(12, "QTDE", Variant(20));
    ASSERT_EQ(b.Gravar(), -1);

    a.Editar("NOME", Variant(QStringLiteral("Mestre de A")));
    a.EditarLinha(11, "TEXTO", Variant(QStringLiteral("linha de A")));
    a.EditarLinha(12, "QTDE", Variant(30));
    a.Linhas->DtSet()->Append();
    a.Linhas->Campo(QStringLiteral("TEXTO"))->SetAsString(QStringLiteral("nova de A"));
    a.Linhas->DtSet()->Post();
    EXPECT_EQ(a.Gravar(), kAlterado);
    EXPECT_EQ(a.Gravar(), kAlterado);  // pressing Save again never overwrites

    EXPECT_EQ(Texto(QStringLiteral("select NOME from FICHA where ID = 1")), QStringLiteral("Ação"));
    EXPECT_EQ(Texto(QStringLiteral("select list(TEXTO || ':' || QTDE, ' ') from (select * from FICHA_LINHA order by ID)")),
              QStringLiteral("primeira:1 segunda:20"));
    EXPECT_EQ(a.Ficha->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("Mestre de A"));
    EXPECT_EQ(a.Ficha->DtSet()->RegStatus(), RegSt_Editing);
    EXPECT_EQ(a.Linhas->DtSet()->RecordCount(), 3);
    ASSERT_TRUE(a.Linhas->DtSet()->Locate(QStringLiteral("ID"), Variant(12)));
    EXPECT_EQ(a.Linhas->Campo(QStringLiteral("QTDE"))->AsInteger(), 30);
    EXPECT_EQ(a.Linhas->DtSet()->ValorOriginal(QStringLiteral("QTDE")).AsInteger(), 2);
    EXPECT_FALSE(a.Ficha->Transaction()->InTransaction());

    TEstacao c(FBase.get());
    c.EditarLinha(12, "QTDE", Variant(30));
    EXPECT_EQ(c.Gravar(), -1);
    EXPECT_EQ(Texto(QStringLiteral("select QTDE from FICHA_LINHA where ID = 12")), QStringLiteral("30"));
}

struct CasoExclusao {
    const char *nome;
    const char *outra;  // what the other workstation did after the load
    bool excluirNossa;  // we delete the row; otherwise we edit it
    int esperado;
};

const CasoExclusao kExclusoes[] = {
    {"excluir_linha_alterada", "update FICHA_LINHA set TEXTO = 'deles' where ID = 11", true, kAlterado},
    {"excluir_linha_ja_excluida", "delete from FICHA_LINHA where ID = 11", true, kAlterado},
    {"alterar_linha_excluida", "delete from FICHA_LINHA where ID = 11", false, kAlterado},
    {"excluir_linha_como_carregada", "update FICHA_LINHA set TEXTO = 'deles' where ID = 12", true, -1},
};

class GravacaoExclusao : public GravacaoVerificada, public testing::WithParamInterface<CasoExclusao> {};

TEST_P(GravacaoExclusao, SoSeAplicaALinhaComoFoiCarregada)
{
    const CasoExclusao &c = GetParam();
    TEstacao a(FBase.get());
    Executar(QString::fromLatin1(c.outra), FOutra.get());
    const QString lAntes = Texto(QStringLiteral("select list(ID || TEXTO) from FICHA_LINHA"));
    ASSERT_TRUE(a.Linhas->DtSet()->Locate(QStringLiteral("ID"), Variant(11)));
    a.Ficha->Editar();
    if (c.excluirNossa) {
        a.Linhas->Excluir();
    } else {
        a.Linhas->Editar();
        a.Linhas->Campo(QStringLiteral("TEXTO"))->SetAsString(QStringLiteral("nossa"));
    }
    a.Ficha->Gravar();
    EXPECT_EQ(a.Gravar(), c.esperado);
    if (c.esperado == -1)
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from FICHA_LINHA where ID = 11")).AsInteger(), 0);
    else
        EXPECT_EQ(Texto(QStringLiteral("select list(ID || TEXTO) from FICHA_LINHA")), lAntes);
}

INSTANTIATE_TEST_SUITE_P(Exclusoes, GravacaoExclusao, testing::ValuesIn(kExclusoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// A line typed and deleted before the save never existed in the database: its
// delete used to run by key and removed a row this workstation never loaded.
TEST_F(GravacaoVerificada, LinhaNovaExcluidaAntesDeGravarNaoApagaNadaNoBanco)
{
    Executar(QStringLiteral("insert into FICHA_LINHA values (50, 2, 'de outro registro', 5)"));
    TEstacao a(FBase.get());
    a.Ficha->Editar();
    a.Linhas->DtSet()->Append();
    a.Linhas->Campo(QStringLiteral("ID"))->SetAsInteger(50);
    a.Linhas->Campo(QStringLiteral("TEXTO"))->SetAsString(QStringLiteral("digitada"));
    a.Linhas->DtSet()->Post();
    a.Linhas->Excluir();
    a.Ficha->Gravar();
    EXPECT_EQ(a.Gravar(), -1);
    EXPECT_EQ(Texto(QStringLiteral("select TEXTO from FICHA_LINHA where ID = 50")), QStringLiteral("de outro registro"));
}

// The key typed over finds the row that was loaded, not the row of the new key.
TEST_F(GravacaoVerificada, ChaveAlteradaAtualizaALinhaCarregada)
{
    TEstacao a(FBase.get());
    a.EditarLinha(12, "ID", Variant(13));
    EXPECT_EQ(a.Gravar(), -1);
    EXPECT_EQ(Texto(QStringLiteral("select list(ID || TEXTO) from (select * from FICHA_LINHA order by ID)")),
              QStringLiteral("11primeira,13segunda"));
}

// While another workstation's save holds the row, this one is told so in
// Portuguese, keeps its typing, and its retry keeps both changes.
TEST_F(GravacaoVerificada, GravacaoSimultaneaPedeParaTentarDeNovo)
{
    TEstacao a(FBase.get());
    a.Editar("NOME", Variant(QStringLiteral("de A")));
    TAbsTransaction t(FOutra.get());
    t.StartTransaction();
    TAbsSQL s(&t);
    s.SQL().SetText(QStringLiteral("update FICHA set VALOR = 77 where ID = 1"));
    s.ExecSQL();

    try {
        a.Ficha->SendToDB();
        FAIL() << "a row held by another save must refuse";
    } catch (const TExceptionConflitoGravacao &E) {
        EXPECT_EQ(E.Tipo(), TExceptionConflitoGravacao::GravacaoSimultanea);
        EXPECT_EQ(E.Message(), QStringLiteral("Outra estação está gravando este registro neste momento. Nada foi "
                                              "gravado: tente gravar novamente."));
        EXPECT_EQ(E.Tabela(), QStringLiteral("FICHA"));
    }
    EXPECT_EQ(a.Ficha->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("de A"));
    t.Commit();
    EXPECT_EQ(a.Gravar(), -1);
    EXPECT_EQ(Texto(QStringLiteral("select NOME || '|' || VALOR from FICHA where ID = 1")), QStringLiteral("de A|77.00"));
}

// A row reloaded from the database takes what the database holds as its loaded values.
TEST_F(GravacaoVerificada, RecargaRenovaOsValoresCarregados)
{
    TEstacao a(FBase.get());
    a.EditarLinha(11, "QTDE", Variant(5));
    Executar(QStringLiteral("update FICHA_LINHA set QTDE = 6 where ID = 11"), FOutra.get());
    EXPECT_EQ(a.Gravar(), kAlterado);
    a.Linhas->DtSet()->ReLoadOfDB({Variant(1)}, QStringLiteral("ID"));
    ASSERT_TRUE(a.Linhas->DtSet()->Locate(QStringLiteral("ID"), Variant(11)));
    EXPECT_EQ(a.Linhas->DtSet()->ValorOriginal(QStringLiteral("QTDE")).AsInteger(), 6);
    a.EditarLinha(11, "QTDE", Variant(7));
    EXPECT_EQ(a.Gravar(), -1);
    EXPECT_EQ(Texto(QStringLiteral("select QTDE from FICHA_LINHA where ID = 11")), QStringLiteral("7"));
}
