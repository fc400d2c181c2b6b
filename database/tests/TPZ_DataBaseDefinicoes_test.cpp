#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsDefTabela.h"
#include "TDadosGerais.h"
#include "TDataSet.h"
#include "TPZ_DataBaseDefinicoes.h"
#include "uT_TipoComumException.h"

namespace {

// Keeps the system-wide decimals of a test from leaking into the next.
class CasasSistema {
public:
    explicit CasasSistema(int pCasas) : FAntes(DadosGerais->CasasDecimaisControleInterno())
    {
        DadosGerais->SetCasasDecimaisControleInterno(qint16(pCasas));
    }
    ~CasasSistema() { DadosGerais->SetCasasDecimaisControleInterno(FAntes); }

private:
    qint16 FAntes;
};

QStringList Nomes(TDataSet &pDtSet)
{
    QStringList l;
    for (int i = 0; i < pDtSet.FieldDefs().Count(); ++i)
        l << pDtSet.FieldDefs().Items(i).Name();
    return l;
}

}  // namespace

TEST(SetFieldInDtSetEntreDataSets, TimestampViraDataHoraSemObrigatorio)
{
    TDataSet lOrigem, lDestino;
    lOrigem.FieldDefs().Add(QStringLiteral("ID"), ftInteger, 0, true);
    lOrigem.FieldDefs().Add(QStringLiteral("Criado"), ftTimeStamp);
    lOrigem.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
    lDestino.FieldDefs().Add(QStringLiteral("JA_HAVIA"), ftInteger);
    TPZ_DataBaseDefinicoes::SetFieldInDtSet(&lOrigem, &lDestino);
    EXPECT_EQ(Nomes(lDestino), QStringList({"JA_HAVIA", "ID", "Criado", "NOME"}));
    EXPECT_FALSE(lDestino.FieldDefs().Items(1).Required());
    EXPECT_EQ(lDestino.FieldDefs().Items(2).DataType(), ftDateTime);
    EXPECT_EQ(lDestino.FieldDefs().Items(3).Size(), 30);

    TDataSet lFiltrado;
    TPZ_DataBaseDefinicoes::SetFieldInDtSet(&lOrigem, &lFiltrado, {QStringLiteral("ID"), QStringLiteral("nome")});
    // Names to skip are upper case: "nome" matches nothing.
    EXPECT_EQ(Nomes(lFiltrado), QStringList({"Criado", "NOME"}));
    EXPECT_EQ(lFiltrado.FieldDefs().Items(0).DataType(), ftTimeStamp);
}

TEST(SetExtendedFieldMask, CasasDoSistemaOuDuas)
{
    TDataSet lDtSet;
    lDtSet.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    lDtSet.CreateDataSet();
    TField *lCampo = lDtSet.FieldByName(QStringLiteral("VALOR"));
    {
        CasasSistema c(4);
        TPZ_DataBaseDefinicoes::SetExtendedFieldMask(lCampo);
        EXPECT_EQ(lCampo->EditFormat(), QStringLiteral("0.0000"));
        EXPECT_EQ(lCampo->DisplayFormat(), QStringLiteral(",0.0000"));
    }
    CasasSistema c(0);
    TPZ_DataBaseDefinicoes::SetExtendedFieldMask(lCampo);
    EXPECT_EQ(lCampo->EditFormat(), QStringLiteral("0.00"));
    EXPECT_EQ(lCampo->DisplayFormat(), QStringLiteral(",0.00"));
}

TEST(FieldGetDataType, InteiroDe64BitsViajaComoReal)
{
    TDataSet lDtSet;
    lDtSet.FieldDefs().Add(QStringLiteral("GRANDE"), ftLargeint);
    lDtSet.FieldDefs().Add(QStringLiteral("PEQUENO"), ftInteger);
    lDtSet.CreateDataSet();
    EXPECT_EQ(TPZ_DataBaseDefinicoes::FieldGetDataType(lDtSet.FieldByName(QStringLiteral("GRANDE"))), ftFloat);
    EXPECT_EQ(TPZ_DataBaseDefinicoes::FieldGetDataType(lDtSet.FieldByName(QStringLiteral("PEQUENO"))), ftInteger);
    EXPECT_THROW(TPZ_DataBaseDefinicoes::FieldGetDataType(nullptr), TExceptionErroInterno);
}

TEST(GetCasaDecimais, NomeEmBrancoDaONumeroDoSistemaSemTocarOBanco)
{
    CasasSistema c(3);
    EXPECT_EQ(TPZ_DataBaseDefinicoes::GetCasaDecimais(QStringLiteral("PRODUTO"), QStringLiteral(" "), nullptr), 3);
    EXPECT_EQ(TPZ_DataBaseDefinicoes::GetCasaDecimais(QString(), QStringLiteral("PRECO"), nullptr), 3);
}

class DefinicoesDoBanco : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("create table CLIENTE (ID integer not null primary key, NOME varchar(25), "
                                "GRANDE bigint, CURTO smallint, PRECO numeric(18,2), UNITARIO D_VALOR_UNITARIO, "
                                "TAXA double precision, NASC date, HORA time, CRIADO timestamp, OBS blob sub_type text, "
                                "FOTO blob, SIGLA char(2), ATIVO D_SIM_NAO, FLAG boolean)"));
        FTrans = std::make_unique<TAbsTransaction>(FBase.get());
    }
    void TearDown() override
    {
        FTrans.reset();
        BaseTemporaria::TearDown();
    }
    std::unique_ptr<TAbsTransaction> FTrans;
};

struct CasoColuna {
    const char *nome;
    TFieldType tipo;
    int tamanho;
};
const CasoColuna kColunas[] = {
    {"ID", ftInteger, 0},     {"NOME", ftString, 25},   {"GRANDE", ftLargeint, 0}, {"CURTO", ftSmallint, 0},
    {"PRECO", ftBCD, 2},      {"UNITARIO", ftBCD, 6},   {"TAXA", ftFloat, 0},      {"NASC", ftDate, 0},
    {"HORA", ftTime, 0},      {"CRIADO", ftDateTime, 0}, {"OBS", ftMemo, 0},       {"FOTO", ftBlob, 0},
    {"SIGLA", ftString, 2},   {"ATIVO", ftString, 1},   {"FLAG", ftBoolean, 0},
};
class ColunaDaTabela : public DefinicoesDoBanco, public testing::WithParamInterface<CasoColuna> {};
TEST_P(ColunaDaTabela, TipoETamanho)
{
    TAbsDefTabela lDef;
    lDef.TableName = QStringLiteral("cliente");
    lDef.DataBase = FBase.get();
    lDef.Transaction = FTrans.get();
    TDataSet lDtSet;
    TPZ_DataBaseDefinicoes::SetFieldInDtSet(lDef, &lDtSet);
    EXPECT_FALSE(FTrans->InTransaction());
    const TFieldDef *d = lDtSet.FieldDefs().Find(QString::fromLatin1(GetParam().nome));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DataType(), GetParam().tipo);
    EXPECT_EQ(d->Size(), GetParam().tamanho);
    EXPECT_FALSE(d->Required());
}
INSTANTIATE_TEST_SUITE_P(Tipos, ColunaDaTabela, testing::ValuesIn(kColunas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(DefinicoesDoBanco, TabelaInexistenteDesfazERepassaOErro)
{
    TAbsDefTabela lDef;
    lDef.TableName = QStringLiteral("NAO_EXISTE");
    lDef.DataBase = FBase.get();
    lDef.Transaction = FTrans.get();
    TDataSet lDtSet;
    EXPECT_ANY_THROW(TPZ_DataBaseDefinicoes::SetFieldInDtSet(lDef, &lDtSet));
    EXPECT_FALSE(FTrans->InTransaction());
}

TEST_F(DefinicoesDoBanco, SetFieldInSQLNomesEmMaiusculasEAtributoSomenteLeitura)
{
    TDataSet lDtSet;
    lDtSet.FieldDefs().Add(QStringLiteral("ANTES"), ftInteger);
    TPZ_DataBaseDefinicoes::SetFieldInSQL(false, QStringLiteral("select id, nome as \" Apelido\", preco * 2 as dobro "
                                                                "from cliente"),
                                          &lDtSet, false, FTrans.get());
    EXPECT_EQ(Nomes(lDtSet), QStringList({"ANTES", "ID", "APELIDO", "DOBRO"}));
    EXPECT_TRUE(lDtSet.FieldDefs().Items(1).Required());
    EXPECT_EQ(lDtSet.FieldDefs().Items(3).Attributes() & faReadonly, 0);

    TPZ_DataBaseDefinicoes::SetFieldInSQL(QStringLiteral("select preco * 2 as dobro from cliente"), &lDtSet, true,
                                          FTrans.get());
    EXPECT_EQ(Nomes(lDtSet), QStringList({"DOBRO"}));  // pClear by default
    EXPECT_NE(lDtSet.FieldDefs().Items(0).Attributes() & faReadonly, 0);
    EXPECT_FALSE(FTrans->InTransaction());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CLIENTE")).AsInteger(), 0);  // prepared, never run
}

struct CasoMascara {
    const char *nome;
    const char *campo;
    const char *mascara;
};
const CasoMascara kMascaras[] = {
    {"duas_casas", "PRECO", ",0.00"},
    {"seis_casas", "UNITARIO", ",0.000000"},
    {"sem_casas", "ID", ",0."},
};
class MascaraDaColuna : public DefinicoesDoBanco, public testing::WithParamInterface<CasoMascara> {};
TEST_P(MascaraDaColuna, GetCasaDecimaisMascara)
{
    EXPECT_EQ(TPZ_DataBaseDefinicoes::GetCasaDecimaisMascara(QStringLiteral("CLIENTE"),
                                                             QString::fromLatin1(GetParam().campo), FTrans.get()),
              QString::fromLatin1(GetParam().mascara));
}
INSTANTIATE_TEST_SUITE_P(Colunas, MascaraDaColuna, testing::ValuesIn(kMascaras),
                         [](const auto &info) { return std::string(info.param.nome); });
