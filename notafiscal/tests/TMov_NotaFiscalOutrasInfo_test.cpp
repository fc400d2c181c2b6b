/*
 * Exercises the other-information child of an invoice, from typed field values to the rows read
 * back by SQL. The fixture inserts one invoice, builds the invoice entity, attaches the other-tax
 * and other-information children to it and then loads, so one call on the parent fills both. The
 * tests type into the child and look either at the fields in memory or at the tables after a save
 * through the parent. Reloading rebuilds the entities, so what is read afterwards comes from the
 * database and not from the earlier edit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalOutrasInfo.h"
#include "notafiscal/TMov_NotaFiscalOutroImposto.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// Invoice 1 of E1 to C1, without other-tax or other-information rows.
class OutrasInfo : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, so the inserts below
        // need this check of their own.
        if (HasFatalFailure())
            return;
        // The invoice below refers to order type 3, so this row goes in first.
        Executar(S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 1, 'COMPRA')"));
        Executar(S("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                   "EMISSAO_TIPO, OPERACAO_FINALIDADE, DATA_COMPETENCIA) values (1, 21, 31, 3, 0, 0, 1, 0, current_date)"));
        Carregar();
    }
    void TearDown() override
    {
        // The entity was built on the raw pointer FBase.get(), so it goes before the base fixture
        // is torn down.
        n.reset();
        BaseNotaFiscal::TearDown();
    }
    // Builds a new entity tree and loads invoice 1 into it. Pointers taken from the former o and i
    // are stale after this call, while C() reads i afresh each time.
    void Carregar()
    {
        n.reset(TBase::Create<TMov_NotaFiscal>(nullptr, FBase.get()));
        o = TBase::Create<TMov_NotaFiscalOutroImposto>(n.get());
        i = TBase::Create<TMov_NotaFiscalOutrasInfo>(n.get());
        n->LoadFromDBChildrens({Variant(1)});
    }
    // Saves through the parent. The tests leave the row of i open in insert or edit, and the
    // parent's Gravar has to carry it along before SendToDB.
    void Salvar()
    {
        n->Gravar();
        n->SendToDB();
    }
    TField *C(const char *c) { return i->Campo(S(c)); }
    // Runs f and turns a validation refusal into its message. No refusal gives a null QString,
    // which compares equal to an empty expected text. Other exceptions pass through and fail the
    // test.
    template <class F>
    static QString Recusa(F f)
    {
        try {
            f();
            return QString();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
    }

    // Holds the root of the tree; o and i are plain pointers that Carregar() sets again.
    std::unique_ptr<TMov_NotaFiscal> n;
    TMov_NotaFiscalOutroImposto *o = nullptr;
    TMov_NotaFiscalOutrasInfo *i = nullptr;
};

TEST_F(OutrasInfo, LinhaNovaTemOsPadroesEVaiComANota)
{
    i->Incluir();
    EXPECT_EQ(C("PIS_CST")->AsString(), S("74"));
    EXPECT_EQ(C("COFINS_CST")->AsString(), S("74"));
    // The field stores the position in the list, counted from 0, and not the printed code: 12 is
    // shown as "13 - ...".
    EXPECT_EQ(C("NAT_BC_CRED_PIS_COFINS")->AsInteger(), 12);
    EXPECT_EQ(C("NAT_BC_CRED_PIS_COFINS")->Text(), S("13 - Outras Operações com Direito a Crédito"));
    EXPECT_EQ(C("TOMADOR")->AsString(), S("S"));
    EXPECT_EQ(C("TOMADOR")->Text(), S("Sim"));
    Salvar();
    // The test sets no link to the invoice; saving through the parent fills it in.
    EXPECT_EQ(Inteiro(S("select FK_NOTA_FISCAL from NOTA_FISCAL_OUTRAS_INFO")), 1);
    EXPECT_EQ(Inteiro(S("select NAT_BC_CRED_PIS_COFINS from NOTA_FISCAL_OUTRAS_INFO")), 12);
    Carregar();
    ASSERT_EQ(i->DtSet()->RecordCount(), 1);
    EXPECT_EQ(C("PIS_CST")->Text().left(5), S("74 - "));
    // The row goes when its invoice goes.
    Executar(S("delete from NOTA_FISCAL where ID = 1"));
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_OUTRAS_INFO")), 0);
}

// An empty erro means that the rates are accepted.
struct CasoAliquota {
    const char *nome;
    double pis, cofins;
    const char *erro;
};
// The limit applies to the rounded rate: 99.99 passes, but 99.995 becomes 100.00 at two decimals
// and is refused. With both rates at 100 the PIS message comes out, so PIS is checked before
// Cofins.
const CasoAliquota kAliquotas[] = {
    {"pis_99_99_grava", 99.99, 0, ""},
    {"pis_100_recusa", 100, 0, "Aliquota de PIS não pode ser maior ou igual a 100%"},
    {"pis_que_arredonda_a_100_recusa", 99.995, 0, "Aliquota de PIS não pode ser maior ou igual a 100%"},
    {"cofins_100_recusa", 0, 100, "Aliquota de Cofins não pode ser maior ou igual a 100%"},
    {"os_dois_a_100_o_pis_primeiro", 100, 100, "Aliquota de PIS não pode ser maior ou igual a 100%"},
};

class AliquotaOutrasInfo : public OutrasInfo, public testing::WithParamInterface<CasoAliquota> {};

TEST_P(AliquotaOutrasInfo, LimiteNaGravacao)
{
    const CasoAliquota &c = GetParam();
    i->Incluir();
    C("PIS_ALIQUOTA")->SetAsFloat(c.pis);
    C("COFINS_ALIQUOTA")->SetAsFloat(c.cofins);
    EXPECT_EQ(Recusa([&] { i->Gravar(); }), S(c.erro));
    // A refused row stays in insert, so the typed values can still be corrected; an accepted one
    // returns to browse.
    EXPECT_EQ(i->DtSet()->State(), *c.erro ? dsInsert : dsBrowse);
}

INSTANTIATE_TEST_SUITE_P(OutrasInfo, AliquotaOutrasInfo, testing::ValuesIn(kAliquotas),
                         [](const auto &info) { return std::string(info.param.nome); });

// Setting a rate computes base * rate / 100 and puts it into the sibling o at once, before any
// save: 1000 * 1.65 / 100 = 16.5 for PIS and 1000 * 7.6 / 100 = 76 for Cofins.
TEST_F(OutrasInfo, AliquotasLevamPisECofinsAoOutroImpostoDaNota)
{
    ASSERT_TRUE(o->DtSet()->IsEmpty());
    i->Incluir();
    C("PIS_BASE")->SetAsFloat(1000);
    C("PIS_ALIQUOTA")->SetAsFloat(1.65);
    // The invoice had no other-tax row: one is made for it.
    ASSERT_EQ(o->DtSet()->State(), dsInsert);
    EXPECT_NEAR(o->Campo(S("PIS_PASEP"))->AsFloat(), 16.5, 1e-9);
    C("COFINS_BASE")->SetAsFloat(1000);
    C("COFINS_ALIQUOTA")->SetAsFloat(7.6);
    EXPECT_NEAR(o->Campo(S("COFINS"))->AsFloat(), 76, 1e-9);
    Salvar();
    EXPECT_NEAR(Real(S("select PIS_PASEP from NOTA_FISCAL_OUTRO_IMPOSTO where FK_NOTA_FISCAL = 1")), 16.5, 1e-9);

    // A saved row is edited, not doubled.
    Carregar();
    i->Editar();
    // Only the rate is typed here; the base of 1000 comes from the saved row, hence 1000 * 2 / 100
    // = 20 below.
    C("PIS_ALIQUOTA")->SetAsFloat(2);
    EXPECT_EQ(o->DtSet()->State(), dsEdit);
    Salvar();
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_OUTRO_IMPOSTO")), 1);
    EXPECT_NEAR(Real(S("select PIS_PASEP from NOTA_FISCAL_OUTRO_IMPOSTO where FK_NOTA_FISCAL = 1")), 20, 1e-9);
}

// The lookup works both ways: typing the code finds the key and the name, and setting the key
// finds the code and the name. Only one side is set for each municipality.
TEST_F(OutrasInfo, CodigoIbgeDaOrigemPreencheAMunicipio)
{
    i->Incluir();
    C("LKP_MUNICIPIO_ORIGEM_CODIGO")->SetAsInteger(3304557);
    EXPECT_EQ(C("FK_MUNICIPIO_ORIGEM")->AsInteger(), 2);
    EXPECT_EQ(C("LKP_MUNICIPIO_ORIGEM")->AsString(), S("RIO DE JANEIRO"));
    C("FK_MUNICIPIO_DESTINO")->SetAsInteger(3);
    EXPECT_EQ(C("LKP_MUNICIPIO_DESTINO_CODIGO")->AsInteger(), 3106200);
    EXPECT_EQ(C("LKP_MUNICIPIO_DESTINO")->AsString(), S("BELO HORIZONTE"));
    Salvar();
    Carregar();
    EXPECT_EQ(C("LKP_MUNICIPIO_ORIGEM")->AsString(), S("RIO DE JANEIRO"));
    EXPECT_EQ(C("LKP_MUNICIPIO_DESTINO_CODIGO")->AsInteger(), 3106200);
}

// A text typed or picked, what is stored, and the text shown back.
struct CasoTexto {
    const char *nome;
    const char *campo;
    const char *texto;
    const char *guardado;  // "" null
    const char *mostrado;
};
// The stored value need not be the number printed in the text. "9 - Outras." is stored as 6 and
// "12 - B3" as 11, while a CST keeps its own digits. Consumption texts can share a leading number,
// so "01 - Comercial" has to be matched by its whole text to reach 26.
const CasoTexto kTextos[] = {
    {"cst_icms_com_origem", "CTE_ICMS_CST", "00 - Tributada integralmente", "000", "00 - Tributada integralmente"},
    {"cst_pis_pelos_dois_primeiros", "PIS_CST", "50 - Operação com Direito a Crédito", "50", "50 - "},
    {"classe_de_consumo_repetida_pelo_texto", "AQUI_SERV_COD_CONSUMO", "01 - Comercial", "26", "01 - Comercial"},
    {"classe_de_consumo_primeira", "AQUI_SERV_COD_CONSUMO",
     "00 - Registro consolidando os documentos de consumo residencial até R$ 50,00", "0",
     "00 - Registro consolidando os documentos de consumo residencial até R$ 50,00"},
    {"natureza_do_credito", "NAT_BC_CRED_PIS_COFINS", "18 - Estoque de abertura de bens", "17",
     "18 - Estoque de abertura de bens"},
    {"grupo_de_tensao", "AQUI_SERV_COD_GRUPO_TENSAO", "12 - B3 - Demais Classes", "11", "12 - B3 - Demais Classes"},
    {"natureza_do_frete_9", "IND_NAT_FRT", "9 - Outras.", "6", "9 - Outras."},
    {"tomador_nao", "TOMADOR", "Não", "N", "Não"},
    {"tipo_do_tomador", "CTE_TIPO_TOMADOR", "Outros", "4", "Outros"},
    {"vazio_guarda_nulo", "COD_SIT", "", "", ""},
};

class TextoOutrasInfo : public OutrasInfo, public testing::WithParamInterface<CasoTexto> {};

TEST_P(TextoOutrasInfo, GuardaOCodigoEMostraOTexto)
{
    const CasoTexto &c = GetParam();
    i->Incluir();
    C(c.campo)->SetText(S("x"));  // a text of no row changes nothing
    C(c.campo)->SetText(S(c.texto));
    // Null is tested by itself, since comparing with an empty string would also accept a stored
    // empty text.
    if (*c.guardado)
        EXPECT_EQ(C(c.campo)->AsString(), S(c.guardado));
    else
        EXPECT_TRUE(C(c.campo)->IsNull());
    // The CST texts are the shared table's: their code leads.
    if (QString::fromUtf8(c.mostrado).endsWith(S(" - ")))
        EXPECT_TRUE(C(c.campo)->Text().startsWith(S(c.mostrado))) << C(c.campo)->Text().toStdString();
    else
        EXPECT_EQ(C(c.campo)->Text(), S(c.mostrado));
}

INSTANTIATE_TEST_SUITE_P(OutrasInfo, TextoOutrasInfo, testing::ValuesIn(kTextos),
                         [](const auto &info) { return std::string(info.param.nome); });

// A bare "13" is no match for "13 - Outras...": the whole text is needed, and the default 12
// stays.
TEST_F(OutrasInfo, TextoDeNenhumaLinhaMantemOValor)
{
    i->Incluir();
    C("NAT_BC_CRED_PIS_COFINS")->SetText(S("13"));
    EXPECT_EQ(C("NAT_BC_CRED_PIS_COFINS")->AsInteger(), 12);
    // Stored values are positions in this list, 0 to 17, so a text inserted in the middle would
    // change the meaning of saved rows.
    EXPECT_EQ(TMov_NotaFiscalOutrasInfo::Textos(S("NAT_BC_CRED_PIS_COFINS")).size(), 18);
    EXPECT_EQ(TMov_NotaFiscalOutrasInfo::Textos(S("AQUI_SERV_COD_CONSUMO")).size(), 34);
}

}  // namespace
