/*
 * Checks which fiscal records a company may save, using a database where company 21 already holds
 * group 1 and company 30 is the one being edited. Filial opens company 30, a new billing address
 * and a new fiscal row; the tests then set fields and compare the exception text caught by
 * Mensagem with the expected one. Group conflicts show up as soon as the group field is set, while
 * the SPED and CRT rules wait for Gravar. Company 21's data sits both in tables and in the shared
 * settings object, and the test that changes its regime does so in both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BasePessoas.h"
#include "Exception.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "enums/TCadRegimeApuracaoICMS.h"

// The fiscal profile of a company: companies sharing a product fiscal group
// agree on state, ICMS regime and activity; the SPED checks; the coded texts.

namespace {

class PerfilFiscal : public BasePessoas {
protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this check the
        // inserts would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The fiscal row comes after the group and the company its foreign keys name, and the
        // sequence restarts at 100 so that generated IDs stay clear of the fixed 21.
        for (const char *s : {
                 "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (1, 'COMERCIO SP', 0)",
                 // Company 21 already works with group 1: SP, real profit, retail.
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS, REGIME_APURACAO_ICMS) values (21, 'LOJA SP', 'S', 1, 3)",
                 "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT) values (21, 21, 1, 2)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS, REGIME_APURACAO_ICMS) values (30, 'FILIAL', 'S', 1, 3)",
                 "alter sequence GEN_CADASTRO_FISCAL restart with 100"})
            Executar(QString::fromUtf8(s));
        // The inserts give company 21 no address, so its state comes from here. The regime repeats
        // the 3 stored in CADASTRO.
        TSysCfgEmpresa *e = GSysCfg()->Empresa(21);
        e->UF = QStringLiteral("SP");
        e->RegimeApuracaoICMS = CadRegICMS_LucroReal;
        // Activities form a bit set and the enum value serves as a bit position: this ticks retail
        // and nothing else.
        e->RamoAtividade = TEmpresaRamoAtividades(1u << int(EmpRmAtv_Varejo));
        c.reset(TBase::Create<TCad_Cadastro>(nullptr, FBase.get()));
        FEndereco = TBase::Create<TCad_CadastroEnderecoFaturamento>(c.get());
        f = TBase::Create<TCad_CadastroFiscal>(c.get());
    }
    void TearDown() override
    {
        // Left alone, c would live until the fixture's destructor, after the base TearDown, though
        // it was created on FBase.
        c.reset();
        BasePessoas::TearDown();
    }
    // Company 30 in edit with its billing address in pUF and a new fiscal row.
    void Filial(const char *pUF, int pRegime)
    {
        c->LoadFromDB({Variant(30)});
        c->Editar();
        c->Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->SetAsInteger(pRegime);
        // Company 30 has no address or fiscal row yet, so each load finds nothing and Incluir
        // starts the record. State and regime are in place before the fiscal row is opened.
        FEndereco->LoadFromDB({Variant(30)});
        FEndereco->Incluir();
        FEndereco->Campo(QStringLiteral("UF"))->SetAsString(QLatin1String(pUF));
        f->LoadFromDB({Variant(30)});
        f->Incluir();
    }
    TField *F(const char *n) { return f->Campo(QLatin1String(n)); }
    // An empty result means that no Exception was thrown; another exception type passes through
    // and fails the test.
    QString Mensagem(const std::function<void()> &a)
    {
        try {
            a();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }
    std::unique_ptr<TCad_Cadastro> c;
    // This pointer and the next are created with c as parent and are not deleted here.
    TCad_CadastroEnderecoFaturamento *FEndereco = nullptr;
    TCad_CadastroFiscal *f = nullptr;
};

struct CasoGrupo {
    const char *nome;
    const char *uf;
    int regime;
    const char *atividade;  // the flag ticked before the group is chosen
    const char *erro;
    // Tells a refusal that empties the group field from a warning, which also throws but leaves
    // the group set.
    bool grupoFica;
};
// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be printed as raw bytes.
void PrintTo(const CasoGrupo &c, std::ostream *os) { *os << c.nome; }

// Each row departs from company 21 (SP, regime 3, retail) in one value at most: RJ, regime 1 or
// wholesale. The last row matches on all three and passes.
const CasoGrupo kGrupos[] = {
    {"outro_estado_limpa_o_grupo", "RJ", 3, "CHK_VAREJO",
     "Não é possivel associar esse grupo fiscal, por que uma outra empresa com estado diferente já está associado a ela!",
     false},
    {"outro_regime_limpa_o_grupo", "SP", 1, "CHK_VAREJO",
     "Não é possivel associar esse grupo fiscal, por que uma outra empresa, com Regime de Apuracao de ICMS, diferente já "
     "está associado a ela!",
     false},
    {"outra_atividade_avisa_e_o_grupo_fica", "SP", 3, "CHK_ATACADO",
     "Existe uma outra empresa com o mesmo Grupo Fiscal porem com outro Ramo de Atividade, por favor confira os dados!",
     true},
    {"mesmo_estado_regime_e_atividade", "SP", 3, "CHK_VAREJO", "", true},
};
class GrupoFiscalCompartilhado : public PerfilFiscal, public testing::WithParamInterface<CasoGrupo> {};

TEST_P(GrupoFiscalCompartilhado, RegrasDaOutraEmpresa)
{
    const CasoGrupo &k = GetParam();
    Filial(k.uf, k.regime);
    // Ticked first, because setting the group is what starts the comparison with company 21.
    F(k.atividade)->SetAsString(QStringLiteral("S"));
    EXPECT_EQ(Mensagem([&] { F("FK_PRODUTO_FISCAL_GRUPO")->SetAsInteger(1); }), QString::fromUtf8(k.erro));
    EXPECT_EQ(F("FK_PRODUTO_FISCAL_GRUPO")->IsNull(), !k.grupoFica);
    f->Cancelar();
    c->Cancelar();
}
INSTANTIATE_TEST_SUITE_P(Casos, GrupoFiscalCompartilhado, testing::ValuesIn(kGrupos),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoSPED {
    const char *nome;
    int regime;  // the company's regime, stored and in edit
    // The first two rows differ in this flag alone: regime 3 with incidence 1 saves when it is
    // false and is refused when it is true.
    bool validaSPED;
    int incidencia, metodo, escrituracao, crt;
    const char *erro;
};
void PrintTo(const CasoSPED &c, std::ostream *os) { *os << c.nome; }

// For regime 1, incidence 0 is refused and 1 accepted. For regime 3, incidence 1 is refused and so
// is method 1 with incidence 0.
const CasoSPED kSPED[] = {
    {"real_incidencia_cumulativa_sem_checagem", 3, false, 1, 0, 2, 2, ""},
    {"real_incidencia_cumulativa_recusada", 3, true, 1, 0, 2, 2,
     "Tipo de escrituração inválida para o tipo de regime de apuração da empresa!"},
    {"real_metodo_rateio_recusado", 3, true, 0, 1, 2, 2,
     "Tipo de método de crédito inválido para o tipo de regime de apuração da empresa!"},
    {"presumido_exige_cumulativa", 1, true, 0, 0, 2, 2,
     "Tipo de escrituração inválida para o tipo de regime de apuração da empresa!"},
    {"presumido_cumulativa_aceita", 1, true, 1, 0, 2, 2, ""},
    {"simples_incidencia_mista_em_desenvolvimento", 2, true, 2, 0, 2, 0,
     "Escrituração de operações com incidência nos regimes não-cumulativo e cumulativo Estão atualmente em "
     "desenvolvimento)!"},
    {"simples_f500_com_crt_normal", 2, true, 0, 0, 0, 2,
     "Escrituração consolidada(Registro F500) está atualmente em desenvolvimento!"},
};
class ChecagemSPED : public PerfilFiscal, public testing::WithParamInterface<CasoSPED> {};

TEST_P(ChecagemSPED, NoGravar)
{
    const CasoSPED &k = GetParam();
    // Has to precede Filial, which loads company 30 from this table.
    Executar(QStringLiteral("update CADASTRO set REGIME_APURACAO_ICMS = %1 where ID = 30").arg(k.regime));
    Filial("SP", k.regime);
    f->SetValidaSPED(k.validaSPED);
    F("INCIDENCIA_TRIBUTARIA")->SetAsInteger(k.incidencia);
    F("METODO_CREDITO")->SetAsInteger(k.metodo);
    F("REGIME_ESCRITURACAO")->SetAsInteger(k.escrituracao);
    F("CRT")->SetAsInteger(k.crt);
    EXPECT_EQ(Mensagem([&] { f->Gravar(); }), QString::fromUtf8(k.erro));
    if (!*k.erro && (k.regime == 2 || k.regime == 4))
        for (const char *n : {"INCIDENCIA_TRIBUTARIA", "METODO_CREDITO", "REGIME_ESCRITURACAO", "TIPO_CONTRIBUICAO"})
            EXPECT_TRUE(F(n)->IsNull()) << n;
    f->Cancelar();
    c->Cancelar();
}
INSTANTIATE_TEST_SUITE_P(Casos, ChecagemSPED, testing::ValuesIn(kSPED),
                         [](const auto &info) { return std::string(info.param.nome); });

// Company 21 moves to regime 2 with CRT 1. Company 30 joins its group with CRT 0 and is refused on
// saving, then succeeds with CRT 1.
TEST_F(PerfilFiscal, SimplesComOutroCrtNoMesmoGrupoRecusadoEOsCamposPisCofinsSaemVazios)
{
    Executar(QStringLiteral("update CADASTRO set REGIME_APURACAO_ICMS = 2 where ID = 21"));
    Executar(QStringLiteral("update CADASTRO_FISCAL set CRT = 1 where ID = 21"));
    // Table and settings must agree on regime 2, or the group could be refused for its regime
    // before the CRT is compared.
    GSysCfg()->Empresa(21)->RegimeApuracaoICMS = CadRegICMS_SIMPLES_NACIONAL;
    Filial("SP", 2);
    F("CHK_VAREJO")->SetAsString(QStringLiteral("S"));
    F("FK_PRODUTO_FISCAL_GRUPO")->SetAsInteger(1);
    F("CRT")->SetAsInteger(0);
    EXPECT_EQ(Mensagem([&] { f->Gravar(); }),
              QStringLiteral("Existe outra empresa Simples Nacional com o mesmo Grupo Fiscal mas o CRT diferente!\r\n"
                             "Para utilizar o mesmo Grupo Fiscal o CRT deve ser o mesmo entre as empresas."));
    // The refused save leaves the row in edit, so correcting one field and saving again is enough.
    F("CRT")->SetAsInteger(1);
    EXPECT_EQ(Mensagem([&] { f->Gravar(); }), QString());
    EXPECT_TRUE(F("REGIME_ESCRITURACAO")->IsNull());
    c->Cancelar();
}

TEST_F(PerfilFiscal, TextosDasTabelasPelaPosicaoGravada)
{
    Filial("SP", 3);
    // A new profile: profile A, detailed accrual bookkeeping, IPI credit, IPI classification "09".
    EXPECT_EQ(F("PERFIL")->Text(), QStringLiteral("A"));
    EXPECT_TRUE(F("REGIME_ESCRITURACAO")->Text().startsWith(QStringLiteral("9 - Regime de Competência - Escrituração detalhada")));
    EXPECT_EQ(F("DIREITO_CREDITO_IPI")->Text(), QStringLiteral("Sim"));
    EXPECT_EQ(F("CLASSIFICACAO_CONTRIBUINTE_IPI")->Text(), QStringLiteral("09 - Outros"));
    F("COD_AJUSTE_APURACAO_E113")->SetAsInteger(0);
    EXPECT_EQ(F("COD_AJUSTE_APURACAO_E113")->Text(), QStringLiteral("009999 - Inativo 0 - Outros Débitos"));
    // Position 6 shows a text that starts with BA000001: the number stored is the row's place, not
    // part of the code.
    F("CODIGO_RESSARCIMENTO_ST_E110")->SetAsInteger(6);
    EXPECT_TRUE(F("CODIGO_RESSARCIMENTO_ST_E110")->Text().startsWith(QStringLiteral("BA000001 - ")));
    // Not set in this test, so this is what a new row shows for a company in SP.
    EXPECT_EQ(F("E115_ZFM_VALOR_DECLARATORIO")->Text(), QStringLiteral("NA999999 - Não há itens para o estado da empresa"));
    F("CLASSIFICACAO_CONTRIBUINTE_IPI")->SetText(QStringLiteral("05 - Equiparado a industrial - Por opção"));
    EXPECT_EQ(F("CLASSIFICACAO_CONTRIBUINTE_IPI")->AsInteger(), 5);
    // A text no row has stores nothing.
    F("CLASSIFICACAO_CONTRIBUINTE_IPI")->SetText(QStringLiteral("99 - Nenhum"));
    EXPECT_EQ(F("CLASSIFICACAO_CONTRIBUINTE_IPI")->AsInteger(), 5);
    F("DIREITO_CREDITO_IPI")->SetText(QStringLiteral("Não"));
    EXPECT_EQ(F("DIREITO_CREDITO_IPI")->AsString(), QStringLiteral("N"));
    // Positions count from zero, so the text numbered 1 is stored as 0.
    F("METODO_CREDITO")->SetText(QStringLiteral("1 - Método de Apropriação Direta"));
    EXPECT_EQ(F("METODO_CREDITO")->AsInteger(), 0);
    // Empty text clears the field, whereas the unknown text above kept the old value.
    F("INCIDENCIA_TRIBUTARIA")->SetText(QString());
    EXPECT_TRUE(F("INCIDENCIA_TRIBUTARIA")->IsNull());
    f->Cancelar();
    c->Cancelar();
}

}  // namespace
