/*
 * Exercises TBaseSistemaDinamica, which turns the rows of a definition table into columns of a
 * dataset and keeps their values as rows of a value table tied to a master record. A test first
 * inserts definitions, then builds the master with the extra fields as its child, because the
 * definitions are read during construction. Both are loaded or put in insert, edited, checked by
 * the master's Gravar and written by its SendToDB. The expectations cover defaults, required-field
 * rules, images, rollback of a failed save and conflicts with values changed elsewhere in the
 * meantime.
 */
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

#include "BaseTemporaria.h"
#include "TAbsDtSet.h"
#include "TBaseSistemaDinamica.h"
#include "TDtSetTemp.h"
#include "TExceptionBancoDados.h"
#include "uT_TipoComumException.h"

namespace {

class TMestreTeste : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    friend class TBase;  // TBase::Create runs the construction phases
protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.TableName = QStringLiteral("MESTRE");
        FDefTabela.Generator = QStringLiteral("GEN_MESTRE");
        FDefTabela.GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        FDefTabela.SQL_Select = QStringLiteral("SELECT * FROM MESTRE WHERE ID = :ID");
    }
};

// Names the two tables the way the extra-field descendants do; pSemTabela
// leaves the value table unnamed to show the configuration check.
class TCamposTeste : public TBaseSistemaDinamica {
public:
    // The flag has to arrive through the constructor, since CreateBefore already reads it while
    // Create is still building the object.
    TCamposTeste(TBaseOwner AOwner, bool pSemTabela = false) : TBaseSistemaDinamica(AOwner), FSemTabela(pSemTabela) {}
    friend class TBase;
    using TBaseSistemaDinamica::FValidaObrigatorio;
protected:
    void CreateBefore() override
    {
        if (!FSemTabela)
            FTable = QStringLiteral("VALORES");
        FGenerator = QStringLiteral("GEN_VALORES");
        FFieldKeyMaster = QStringLiteral("ID");
        FFieldKeyDetail = QStringLiteral("FK_MESTRE");
        // FValue_ names are columns of VALORES and FField_ names are columns of CAMPOS; UUID
        // exists in both and pairs a value with its definition.
        FValue_UUID = QStringLiteral("UUID");
        FValue_Campo = QStringLiteral("CAMPO");
        FValue_Valor = QStringLiteral("VALOR");
        FField_UUID = QStringLiteral("UUID");
        FField_Descricao = QStringLiteral("DESCRICAO");
        FField_Enumerado = QStringLiteral("ENUMERADO");
        FField_Tipo = QStringLiteral("TIPO");
        FField_Obrigatorio = QStringLiteral("OBRIGATORIO");
        FField_ValorPadrao = QStringLiteral("VALOR_PADRAO");
        FSQL_Campos = QStringLiteral("SELECT * FROM CAMPOS ORDER BY ORDEM");
        FSQL_Valores = QStringLiteral("SELECT * FROM VALORES WHERE FK_MESTRE = :FK_MESTRE");
    }
private:
    bool FSemTabela;
};

class Dinamica : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        Executar("CREATE TABLE MESTRE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30))");
        Executar("CREATE SEQUENCE GEN_MESTRE");
        // The tests expect the first key drawn after this to be 41, and 501 for GEN_VALORES below,
        // both clear of the keys inserted by hand.
        Executar("ALTER SEQUENCE GEN_MESTRE RESTART WITH 40");
        Executar("CREATE TABLE CAMPOS (ORDEM INTEGER, UUID VARCHAR(40), DESCRICAO VARCHAR(60), TIPO INTEGER, "
                 "ENUMERADO VARCHAR(100), OBRIGATORIO INTEGER, VALOR_PADRAO INTEGER)");
        Executar("CREATE TABLE VALORES (ID BIGINT NOT NULL PRIMARY KEY, FK_MESTRE INTEGER, UUID VARCHAR(40), "
                 "CAMPO VARCHAR(60), VALOR VARCHAR(500), VALOR_BLOB BLOB)");
        Executar("CREATE SEQUENCE GEN_VALORES");
        Executar("ALTER SEQUENCE GEN_VALORES RESTART WITH 500");
        Executar("INSERT INTO MESTRE VALUES (1, 'um')");
    }
    void TearDown() override
    {
        FMestre.reset();
        BaseTemporaria::TearDown();
    }
    // Inserts one definition; it must run before Criar. pObrigatorio and pPadrao are SQL text so
    // that NULL can be passed unquoted: Campo(1, "QTD", "Quantidade", 0) yields VALUES (1, 'QTD',
    // 'Quantidade', 0, '', NULL, NULL). Among the types used here, 0 holds integers, 1 decimals, 2
    // text, 3 dates, 4 yes/no and 8 images.
    void Campo(int pOrdem, const char *pUUID, const char *pDescricao, int pTipo, const char *pObrigatorio = "NULL",
               const char *pPadrao = "NULL")
    {
        Executar(QStringLiteral("INSERT INTO CAMPOS VALUES (%1, '%2', '%3', %4, '', %5, %6)")
                     .arg(pOrdem).arg(pUUID, pDescricao).arg(pTipo).arg(pObrigatorio, pPadrao));
    }
    // The master owns the extra fields. A second call destroys the earlier pair, so pointers taken
    // from them, such as a dataset, must be fetched again.
    void Criar()
    {
        FMestre.reset(TBase::Create<TMestreTeste>(nullptr, FBase.get()));
        FCampos = TBase::Create<TCamposTeste>(FMestre.get());
    }
    int Linhas(const QString &pWhere = "1 = 1")
    {
        return Valor("SELECT COUNT(*) FROM VALORES WHERE " + pWhere).AsInteger();
    }

    std::unique_ptr<TMestreTeste> FMestre;
    TCamposTeste *FCampos = nullptr;
};

TEST_F(Dinamica, MestreNovoGravaComAChaveNovaEDepoisAtualiza)
{
    Campo(1, "QTD", "Quantidade", 0);
    Campo(2, "OBS", "Observação", 2);
    Campo(3, "ATIVO", "Ativo", 4, "NULL", "1");
    Criar();
    FMestre->Incluir();
    ASSERT_EQ(FCampos->DtSet()->State(), dsInsert);
    EXPECT_EQ(FCampos->DtSet()->FieldByName("ATIVO")->AsString(), "S");  // default on a new record
    FMestre->Campo("NOME")->SetAsString("novo");
    FCampos->DtSet()->FieldByName("QTD")->SetAsInteger(7);
    FCampos->DtSet()->FieldByName("OBS")->SetAsString("texto");
    // Gravar runs the checks and settles the edits in memory; the rows are written by SendToDB,
    // which sends the master and its extra fields together.
    FMestre->Gravar();
    FMestre->SendToDB();

    // ATIVO was not typed in, yet its default gets a row like the other two, and the three carry
    // the generated master key 41.
    EXPECT_EQ(Linhas("FK_MESTRE = 41"), 3);
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE FK_MESTRE = 41 AND UUID = 'QTD'").AsString(), "7");
    EXPECT_EQ(Valor("SELECT CAMPO FROM VALORES WHERE UUID = 'OBS'").AsString(), "Observação");
    EXPECT_EQ(Valor("SELECT MIN(ID) FROM VALORES").AsInteger(), 501);
    // IdValor gives the key of the value's row, 0 while it has none; the next save must update by
    // that key.
    EXPECT_NE(FCampos->IdValor("QTD"), 0);

    // A second save of the same record updates its rows instead of doubling them.
    FMestre->Editar();
    FCampos->DtSet()->FieldByName("QTD")->SetAsInteger(8);
    FMestre->Gravar();
    FMestre->SendToDB();
    EXPECT_EQ(Linhas(), 3);
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE UUID = 'QTD'").AsString(), "8");
}

TEST_F(Dinamica, CarregaAtualizaPelaChaveEInsereOQueFalta)
{
    Campo(1, "QTD", "Quantidade", 0);
    Campo(2, "PRECO", "Preço", 1);
    Campo(3, "VALIDADE", "Validade", 3);
    Executar("INSERT INTO VALORES VALUES (7, 1, 'QTD', 'Quantidade', '12', NULL)");
    Executar("INSERT INTO VALORES VALUES (8, 1, 'VALIDADE', 'Validade', '31/12/2026', NULL)");
    Executar("INSERT INTO VALORES VALUES (9, 2, 'QTD', 'Quantidade', '99', NULL)");
    Criar();
    FMestre->LoadFromDB({Variant(1)});
    FCampos->LoadFromDB({Variant(1)});
    TDataSet *d = FCampos->DtSet();
    EXPECT_EQ(d->FieldByName("QTD")->AsInteger(), 12);
    EXPECT_TRUE(d->FieldByName("PRECO")->IsNull());
    EXPECT_EQ(d->FieldByName("VALIDADE")->AsDateTime(), EncodeDate(2026, 12, 31));
    EXPECT_EQ(FCampos->IdValor("QTD"), 7);
    // PRECO has no row for master 1, so the save below must insert one, bringing the total from
    // two to three.
    EXPECT_EQ(FCampos->IdValor("PRECO"), 0);

    FMestre->Editar();
    d->FieldByName("QTD")->SetAsInteger(13);
    d->FieldByName("PRECO")->SetAsFloat(2.5);
    FMestre->Gravar();
    FMestre->SendToDB();
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE ID = 7").AsString(), "13");
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE ID = 9").AsString(), "99");  // another master's row
    EXPECT_EQ(Linhas("FK_MESTRE = 1"), 3);
    // Decimals are stored as text with a comma, the same form the validation cases use for 0,5.
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE FK_MESTRE = 1 AND UUID = 'PRECO'").AsString(), "2,5");
}

TEST_F(Dinamica, MestreSemChaveNaoLeNada)
{
    Campo(1, "QTD", "Quantidade", 0);
    Executar("INSERT INTO VALORES VALUES (7, 0, 'QTD', 'Quantidade', '12', NULL)");
    Criar();
    // A row with FK_MESTRE 0 does exist; the load must still come back empty, because 0 counts as
    // a master without a key.
    FCampos->LoadFromDB({Variant(0)});
    EXPECT_TRUE(FCampos->DtSet()->IsEmpty());
}

// One definition plus one typed value and the outcome of saving it. nome becomes part of the test
// name, so it must be unique and made of letters, digits and underscores; obrigatorio and padrao
// go into the SQL as written.
struct CasoValidacao {
    const char *nome;
    int tipo;
    const char *obrigatorio;
    const char *padrao;
    const char *valor;  // nullptr: left empty
    const char *erro;   // nullptr: accepted
};
// Rule 1 asks for a value, rule 2 for more than three characters in a text or more than zero in a
// number: abc has three and is refused, abcd passes. A default of 1 lets an empty integer or
// yes/no field through rule 1, but the type 7 case is refused in spite of it.
const CasoValidacao kCasosValidacao[] = {
    {"texto_regra2_tres_letras", 2, "2", "NULL", "abc", " deve ser preenchido com mais de três caracteres!"},
    {"texto_regra2_quatro_letras", 2, "2", "NULL", "abcd", nullptr},
    {"texto_regra1_vazio", 6, "1", "NULL", nullptr, " deve ser preenchido!"},
    {"decimal_regra2_zero", 1, "2", "NULL", "0", " deve ser preenchido com valor maior que zero!"},
    {"decimal_regra2_positivo", 1, "2", "NULL", "0,5", nullptr},
    {"inteiro_regra1_vazio", 0, "1", "NULL", nullptr, " deve ser preenchido!"},
    {"inteiro_regra1_padrao_zero", 0, "1", "1", nullptr, nullptr},
    {"inteiro_sem_regra_vazio", 0, "NULL", "NULL", nullptr, nullptr},
    {"data_regra1_vazia", 3, "1", "NULL", nullptr, " deve ser preenchido!"},
    {"simnao_regra1_padrao_sim", 4, "1", "1", nullptr, nullptr},
    {"cadastro_regra1_vazio", 7, "1", "1", nullptr, " deve ser preenchido!"},
};

class DinamicaValidacao : public Dinamica, public testing::WithParamInterface<CasoValidacao> {
};

TEST_P(DinamicaValidacao, AplicaPadraoEValida)
{
    const CasoValidacao &c = GetParam();
    Campo(1, "CAMPO1", "Rótulo", c.tipo, c.obrigatorio, c.padrao);
    Criar();
    FMestre->LoadFromDB({Variant(1)});
    FCampos->LoadFromDB({Variant(1)});
    // A field of the loaded record that was never saved: defaults of a new row do not hide it.
    FMestre->Editar();
    TField *f = FCampos->DtSet()->FieldByName("CAMPO1");
    if (c.valor)
        f->SetAsString(QString::fromUtf8(c.valor));
    else
        f->Clear();
    if (c.erro) {
        try {
            FMestre->Gravar();
            FAIL() << "aceitou";
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O Campo Rótulo") + QString::fromUtf8(c.erro));
        }
        // Without the requirement check the same value goes through.
        FCampos->FValidaObrigatorio = false;
        EXPECT_NO_THROW(FMestre->Gravar());
    } else {
        EXPECT_NO_THROW(FMestre->Gravar());
    }
}
INSTANTIATE_TEST_SUITE_P(Regras, DinamicaValidacao, testing::ValuesIn(kCasosValidacao),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Dinamica, SimNaoVazioComPadraoViraSAoGravar)
{
    Campo(1, "ATIVO", "Ativo", 4, "NULL", "1");
    Criar();
    FMestre->LoadFromDB({Variant(1)});
    FCampos->LoadFromDB({Variant(1)});
    FMestre->Editar();
    // The record is being edited, not inserted, so the default cannot come from a new row: Gravar
    // has to turn the empty field into S, and the save then inserts its first value row.
    FCampos->DtSet()->FieldByName("ATIVO")->Clear();
    FMestre->Gravar();
    FMestre->SendToDB();
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE FK_MESTRE = 1 AND UUID = 'ATIVO'").AsString(), "S");
}

struct CasoConfig {
    const char *nome;
    int tipo;
    bool semTabela;
    const char *erro;
};
const CasoConfig kCasosConfig[] = {
    {"sem_tabela", 0, true, "Campo FTable não definido em TBaseSistemaDinamica!"},
    {"tipo_desconhecido", 11, false, "Tipo de campo não esperado em: TBaseSistemaDinamica!"},
};
class DinamicaConfig : public Dinamica, public testing::WithParamInterface<CasoConfig> {
};
TEST_P(DinamicaConfig, RecusaAoConstruir)
{
    Campo(1, "X", "X", GetParam().tipo);
    FMestre.reset(TBase::Create<TMestreTeste>(nullptr, FBase.get()));
    try {
        TBase::Create<TCamposTeste>(FMestre.get(), GetParam().semTabela);
        FAIL() << "construiu";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(GetParam().erro));
    }
    // Construction failed halfway, so the child must not stay registered with its owner, which
    // would otherwise hold a pointer to a destroyed object.
    EXPECT_EQ(FMestre->ComponentCount(), 0);
}
INSTANTIATE_TEST_SUITE_P(Erros, DinamicaConfig, testing::ValuesIn(kCasosConfig),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Dinamica, SemMestreNaoConstroi)
{
    Campo(1, "X", "X", 0);
    // A transaction is accepted as owner but is no master record, so there is no key to tie values
    // to. The unique_ptr matters just when construction wrongly succeeds.
    TAbsTransaction lTrans(FBase.get());
    try {
        std::unique_ptr<TCamposTeste> c(TBase::Create<TCamposTeste>(&lTrans));
        FAIL() << "construiu";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    }
}

TEST_F(Dinamica, SemDefinicoesFicaVazia)
{
    Criar();
    EXPECT_TRUE(FCampos->IsEmpty());
    EXPECT_EQ(FCampos->GetConfigPorUUID("X"), nullptr);
}

TEST_F(Dinamica, ImagemGanhaBitmapEBlobVoltaAoCarregar)
{
    Campo(1, "FOTO", "Foto", 8);
    Criar();
    FMestre->LoadFromDB({Variant(1)});
    FCampos->LoadFromDB({Variant(1)});
    FMestre->Editar();
    QImage lImagem(2, 2, QImage::Format_RGB32);
    lImagem.fill(Qt::red);
    QByteArray lPng;
    QBuffer b(&lPng);
    b.open(QIODevice::WriteOnly);
    lImagem.save(&b, "PNG");
    TDataSet *d = FCampos->DtSet();
    d->FieldByName("FOTO")->SetAsBytes(lPng);
    // Setting the picture also fills a companion column with the image as a bitmap, recognisable
    // by the BM signature that opens a BMP file.
    EXPECT_TRUE(d->FieldByName("FOTOBITMAP")->AsBytes().startsWith("BM"));
    d->FieldByName("FOTODESCRICAO")->SetAsString("frente");
    EXPECT_THROW(d->FieldByName("FOTO")->SetAsBytes("não é imagem"), TExceptionValidacao);
    d->FieldByName("FOTO")->SetAsBytes(lPng);
    FMestre->Gravar();
    FMestre->SendToDB();
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE UUID = 'FOTO'").AsString(), "frente");

    // A second pair of objects shares no loaded data with the first, so what it shows came from
    // the database. The new master is not loaded, as the key is given directly.
    std::unique_ptr<TMestreTeste> lOutro(TBase::Create<TMestreTeste>(nullptr, FBase.get()));
    auto *lCampos = TBase::Create<TCamposTeste>(lOutro.get());
    lCampos->LoadFromDB({Variant(1)});
    EXPECT_EQ(lCampos->DtSet()->FieldByName("FOTO")->AsBytes(), lPng);
    EXPECT_EQ(lCampos->DtSet()->FieldByName("FOTODESCRICAO")->AsString(), "frente");
}

TEST_F(Dinamica, FalhaNosValoresDesfazOMestre)
{
    Campo(1, "OBS", "Observação", 2);
    Executar("ALTER TABLE VALORES ADD CONSTRAINT CK_VALOR CHECK (VALOR <> 'proibido')");
    Criar();
    FMestre->Incluir();
    FMestre->Campo("NOME")->SetAsString("novo");
    FCampos->DtSet()->FieldByName("OBS")->SetAsString("proibido");
    // Gravar accepts the text, because the refusal comes from the table's CHECK constraint,
    // reached during SendToDB.
    FMestre->Gravar();
    EXPECT_ANY_THROW(FMestre->SendToDB());
    // The new master was part of the same save, so it has to vanish along with the refused value;
    // the one left is the row from SetUp.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM MESTRE").AsInteger(), 1);
    EXPECT_EQ(Linhas(), 0);

    // The keys taken by the failed attempt are gone with it: the retry inserts afresh.
    FMestre->Editar();
    FCampos->Editar();
    FCampos->DtSet()->FieldByName("OBS")->SetAsString("permitido");
    FMestre->Gravar();
    FMestre->SendToDB();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM MESTRE").AsInteger(), 2);
    // Generators do not go back on rollback, so the retry may use a key other than 41; MAX(ID)
    // finds the new master whatever its number.
    EXPECT_EQ(Linhas("VALOR = 'permitido' AND FK_MESTRE = (SELECT MAX(ID) FROM MESTRE)"), 1);
    EXPECT_EQ(Linhas(), 1);
}

}  // namespace

// Another workstation's save of one extra field used to be overwritten by the
// next save of the record, which wrote every field again: now only what changed
// is written, and only over the value that was read.
TEST_F(Dinamica, ValorGravadoPorOutraEstacaoNaoESobrescrito)
{
    Campo(1, "QTD", "Quantidade", 0);
    Campo(2, "OBS", "Observação", 2);
    Campo(3, "COR", "Cor", 2);
    Executar("INSERT INTO VALORES VALUES (7, 1, 'QTD', 'Quantidade', '12', NULL)");
    Executar("INSERT INTO VALORES VALUES (8, 1, 'OBS', 'Observação', 'antes', NULL)");
    Criar();
    FMestre->LoadFromDB({Variant(1)});
    FCampos->LoadFromDB({Variant(1)});
    // Plays the other workstation: the loaded dataset still holds 12 for QTD.
    Executar("UPDATE VALORES SET VALOR = '20' WHERE ID = 7");
    TDataSet *d = FCampos->DtSet();

    FMestre->Editar();
    d->FieldByName("OBS")->SetAsString("depois");
    FMestre->Gravar();
    FMestre->SendToDB();
    // QTD was not touched here, so its row is left out of the save and keeps 20.
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE ID = 7").AsString(), "20");
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE ID = 8").AsString(), "depois");

    FMestre->Editar();
    // This changes 12 to 13, but the row now holds 20, so the value read no longer matches and the
    // save must stop.
    d->FieldByName("QTD")->SetAsInteger(13);
    FMestre->Gravar();
    try {
        FMestre->SendToDB();
        FAIL() << "a value changed elsewhere must not be overwritten";
    } catch (const TExceptionConflitoGravacao &E) {
        EXPECT_EQ(E.Tipo(), TExceptionConflitoGravacao::RegistroAlterado);
    }
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE ID = 7").AsString(), "20");
    EXPECT_EQ(d->FieldByName("QTD")->AsInteger(), 13);

    // A value row another workstation created for a field this one had none of
    // (the save above gave every field its row: that one goes first).
    Executar("DELETE FROM VALORES WHERE UUID = 'COR'");
    // Fresh objects are needed because the old ones still know the deleted row's key. d belongs to
    // the replaced set and is not used from here on.
    Criar();
    FMestre->LoadFromDB({Variant(1)});
    FCampos->LoadFromDB({Variant(1)});
    // Inserted after the load, so this station still takes COR as having no row and would add a
    // second one.
    Executar("INSERT INTO VALORES VALUES (9, 1, 'COR', 'Cor', 'azul', NULL)");
    FMestre->Editar();
    FCampos->DtSet()->FieldByName("COR")->SetAsString("verde");
    FMestre->Gravar();
    EXPECT_THROW(FMestre->SendToDB(), TExceptionConflitoGravacao);
    EXPECT_EQ(Linhas("FK_MESTRE = 1 AND UUID = 'COR'"), 1);
    EXPECT_EQ(Valor("SELECT VALOR FROM VALORES WHERE ID = 9").AsString(), "azul");
}
