/*
 * Takes the order-type entity through insert, typed edits, post and reload, and its search through
 * filters and orderings. Field values go in mainly as the text a user would type, so the field
 * rules run on the way, and the results are read back from the fields or counted with SQL. A post
 * is Incluir, then the edits, then Gravar and SendToDB, and a refused one must be cancelled. The
 * last group seeds a default company with its address and rates and needs the global configuration
 * initialised around the entity's life.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BaseParametros.h"
#include "TAbsDtSet.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "parametros/TCfg_TipoPedido.h"
#include "enums/TConsultaOrdem.h"

// The order-type entity on a real database: defaults of a new row, the checks
// before a post, the field rules and the search's filter.

namespace {

// Holds one entity per test, created once the base fixture is ready and released before that
// fixture is taken down.
class TipoPedido : public BaseParametros {
protected:
    void SetUp() override
    {
        BaseParametros::SetUp();
        if (HasFatalFailure())
            return;
        FCad.reset(TBase::Create<TCfg_TipoPedido>(nullptr));
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the entity goes while the base fixture it was created on still
        // stands.
        FCad.reset();
        BaseParametros::TearDown();
    }

public:
    // The helpers from here on and FCad are public because the lambdas of kCasosPost are not
    // members and reach the entity through a reference to the fixture.
    TField *C(const char *pCampo) { return FCad->Campo(QLatin1String(pCampo)); }
    // SetText takes the displayed text and the field turns it into the stored value: "Entrada" is
    // saved as 'E' and "Compra" as 1, as the saved rows below confirm.
    void Texto(const char *pCampo, const char *pTexto) { C(pCampo)->SetText(QString::fromUtf8(pTexto)); }
    // A sale issued by the company, with the CFOPs every own sale needs.
    void VendaPropria()
    {
        Texto("DESCRICAO", "VENDA");
        Texto("NOTA_FISCAL_IMPRIME", "Própria");
        // The three codes resolve to the seeded keys 2, 3 and 4, which the gift case checks in the
        // saved row.
        Texto("LKP_CFOP_ESTADUAL_CFOP", "5102");
        Texto("LKP_CFOP_INTERESTADUAL_CFOP", "6102");
        Texto("LKP_CFOP_INTERESTADUAL_NC_CFOP", "6108");
    }
    std::unique_ptr<TCfg_TipoPedido> FCad;
};

TEST_F(TipoPedido, NovoRegistroTemOsPadroes)
{
    FCad->Incluir();
    // AsInteger and AsString read the stored value and Text the label shown for it, so both sides
    // of a coded field are checked: 0 and "Venda", 'S' and "Saída".
    EXPECT_EQ(C("TIPO")->AsInteger(), 0);
    EXPECT_EQ(C("TIPO")->Text(), QStringLiteral("Venda"));
    EXPECT_EQ(C("ESTOQUE_ENTRADA_SAIDA")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(C("ESTOQUE_ENTRADA_SAIDA")->Text(), QStringLiteral("Saída"));
    EXPECT_EQ(C("STATUS_TP_PEDIDO")->AsInteger(), 1);
    EXPECT_EQ(C("PEDIDO_CALCULA_IBS_CBS")->AsInteger(), 1);
    // This default is the string '0', not the 'N' that the flags in the loop below start with.
    EXPECT_EQ(C("GERA_FATURAMENTO")->AsString(), QStringLiteral("0"));
    for (const char *c : {"CALCULA_ICMS", "GERA_ESTOQUE", "ATUALIZA_PRECO_VENDA", "NOTA_FISCAL_IMPRIME", "GERA_INVENTARIO",
                          "CALCULA_IPI", "GERA_COMISSAO", "CALCULA_ICMS_SUBS_TRIB", "CALCULA_ISS",
                          "NFE_DATA_SAIDA_IMPRIME", "REMESSA_POSSUI_RETORNO", "CALCULA_CUSTO_MEDIO"})
        EXPECT_EQ(C(c)->AsString(), QStringLiteral("N")) << c;
    // Left null on a new row, so code that reads it has to tell "not set" from 'N'.
    EXPECT_TRUE(C("REMESSA_CALCULA_ST")->IsNull());
    FCad->Cancelar();
}

struct CasoPost {
    const char *nome;
    // Runs after Incluir and outside the Mensagem call, so only messages raised by the post count
    // as the expected error.
    std::function<void(TipoPedido &)> preencher;
    // Compared as a whole with the message raised, including the carriage return that some of the
    // texts contain.
    const char *erro;  // nullptr: posted and saved
    const char *conferir = nullptr;  // a count of TIPO_PEDIDO rows that must be 1 after the save
};

inline void PrintTo(const CasoPost &c, std::ostream *os)
{
    *os << c.nome;
}

// Inherits SetUp, so each case starts with a fresh entity and no row carried over from the case
// before.
class PostTipoPedido : public TipoPedido, public testing::WithParamInterface<CasoPost> {};

// The refusal cases for an own sale start from the complete VendaPropria and spoil one thing, so
// the message can be traced to that change. The others set only what their check needs and rely on
// the new row's defaults: a sale, movement 'S' and emission 'N'.
const CasoPost kCasosPost[] = {
    {"cfop_de_entrada_num_tipo_de_saida",
     [](TipoPedido &t) {
         t.VendaPropria();
         // Replaces the good 5102 with an inbound code. The new row's movement is still the
         // default Saída, so the check refuses 1102 and names it in the message.
         t.Texto("LKP_CFOP_ESTADUAL_CFOP", "1102");
     },
     "O cfop 1102 não é válido para o tipo de movimento selecionado"},
    {"venda_com_st_sem_os_cfops_de_st",
     [](TipoPedido &t) {
         t.VendaPropria();
         // With both substitution CFOPs empty the internal one is asked for first; the next case
         // fills that one with 5405 and so reaches the interstate message.
         t.Texto("CALCULA_ICMS_SUBS_TRIB", "S");
     },
     "Preencha o CFOP Interno Subs. Trib."},
    {"venda_com_st_sem_o_interestadual_de_st",
     [](TipoPedido &t) {
         t.VendaPropria();
         t.Texto("CALCULA_ICMS_SUBS_TRIB", "S");
         t.Texto("LKP_CFOP_ST_ESTADUAL_CFOP", "5405");
     },
     "Preencha o CFOP Interestadual Subs. Trib."},
    {"venda_propria_sem_nao_contribuinte",
     [](TipoPedido &t) {
         t.VendaPropria();
         // The typed code and the key behind it are two fields, and both are emptied so that
         // neither can stand in for the other.
         t.C("LKP_CFOP_INTERESTADUAL_NC_CFOP")->Clear();
         t.C("FK_CFOP_INTERESTADUAL_NC")->Clear();
     },
     "Preencha o CFOP de Não Contribuinte."},
    {"emissao_de_terceiros_nao_pede_cfop", [](TipoPedido &t) { t.Texto("DESCRICAO", "CONSIGNADO"); }, nullptr,
     "select count(*) from TIPO_PEDIDO where DESCRICAO = 'CONSIGNADO' and FK_CFOP_ESTADUAL is null"},
    {"brinde_de_entrada_numa_saida_passa",
     [](TipoPedido &t) {
         t.VendaPropria();
         // 1910 is an inbound code on an outbound type, yet the gift column accepts it, while 1102
         // in the trade column is refused above. It must be saved as key 7.
         t.Texto("LKP_CFOP_ESTADUAL_BRINDE", "1910");
     },
     nullptr,
     "select count(*) from TIPO_PEDIDO where FK_CFOP_ESTADUAL = 2 and FK_CFOP_INTERESTADUAL = 3 and "
     "FK_CFOP_INTERESTADUAL_NC = 4 and FK_CFOP_BRINDE_ESTADUAL = 7"},
    {"saida_grava_sem_custo_medio",
     [](TipoPedido &t) {
         t.Texto("DESCRICAO", "SAIDA");
         // The post raises no message here: on an outbound type the typed 'S' is replaced and the
         // row is saved with 'N'.
         t.Texto("CALCULA_CUSTO_MEDIO", "S");
     },
     nullptr, "select count(*) from TIPO_PEDIDO where DESCRICAO = 'SAIDA' and CALCULA_CUSTO_MEDIO = 'N'"},
    {"mercadoria_nao_entregue_pede_emissao_propria_antes_do_movimento",
     [](TipoPedido &t) {
         t.Texto("DESCRICAO", "NAO ENTREGUE");
         // The emission still has its default 'N', and the complaint expected is about that and
         // not about the movement, which is also untouched.
         t.Texto("TIPO", "Mercadoria não Entregue ao Destinatário");
     },
     "Para o tipo de Mercadorias não Entregues, \ra emissão deve ser Própria!"},
    {"devolucao_de_venda_na_saida",
     [](TipoPedido &t) {
         t.Texto("DESCRICAO", "DEVOLUCAO");
         // Choosing the type leaves the movement at the default Saída, so the post has to refuse
         // the pair.
         t.Texto("TIPO", "Devolução de Venda");
     },
     "Para o tipo de Devolução de Vendas, \ro movimento deve ser de Entrada!"},
    {"sem_descricao", [](TipoPedido &) {}, "Informe a descrição!"},
    {"cst_e_cclasstrib_que_nao_combinam",
     [](TipoPedido &t) {
         // Both codes exist in the seeded rows, but 000 belongs to 000001 and 200 to 200001, so
         // only the pairing is wrong.
         t.Texto("DESCRICAO", "COMPRA");
         t.Texto("TIPO", "Compra");
         t.Texto("ESTOQUE_ENTRADA_SAIDA", "Entrada");
         t.Texto("RTC_TIPO", "Usar do Tipo de Pedido");
         t.Texto("RTC_CST", "000");
         t.Texto("RTC_CCLASSTRIB", "200001");
     },
     "Combinação de CST e cClassTrib de IBS e CBS Inválida!"},
    {"cst_e_cclasstrib_que_combinam",
     [](TipoPedido &t) {
         t.Texto("DESCRICAO", "COMPRA");
         // The type has to change before RTC_TIPO, because a sale, the default, refuses that
         // option as soon as it is typed.
         t.Texto("TIPO", "Compra");
         t.Texto("ESTOQUE_ENTRADA_SAIDA", "Entrada");
         t.Texto("RTC_TIPO", "Usar do Tipo de Pedido");
         t.Texto("RTC_CST", "200");
         t.Texto("RTC_CCLASSTRIB", "200001");
     },
     nullptr,
     "select count(*) from TIPO_PEDIDO where RTC_TIPO = 1 and RTC_CST = '200' and RTC_CCLASSTRIB = '200001' and "
     "ESTOQUE_ENTRADA_SAIDA = 'E' and TIPO = 1"},
    {"reforma_sem_cst",
     [](TipoPedido &t) {
         t.Texto("DESCRICAO", "COMPRA");
         t.Texto("TIPO", "Compra");
         // No CST follows this choice, and the movement stays at Saída; the missing CST is still
         // the message expected.
         t.Texto("RTC_TIPO", "Usar do Tipo de Pedido");
     },
     "Informe o CST do IBS/CBS"},
};

TEST_P(PostTipoPedido, RecusaComAMensagemOuGrava)
{
    const CasoPost &c = GetParam();
    FCad->Incluir();
    c.preencher(*this);
    // Mensagem returns the text of the error raised inside the lambda, or "<sem erro>". Gravar and
    // SendToDB are both inside, so a refusal by either step is captured.
    const QString lErro = Mensagem([&] {
        FCad->Gravar();
        FCad->SendToDB();
    });
    if (c.erro) {
        EXPECT_EQ(lErro, QString::fromUtf8(c.erro));
        // After a refusal the dataset must still be inserting, so the typed values stay available
        // for correction, and Cancelar then ends that insert.
        EXPECT_EQ(FCad->DtSet()->State(), dsInsert);
        // Counts the whole table, which works because the fixtures leave TIPO_PEDIDO empty.
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from TIPO_PEDIDO")).AsInteger(), 0);
        FCad->Cancelar();
    } else {
        EXPECT_EQ(lErro, QStringLiteral("<sem erro>"));
        // The query must find exactly one row, so it checks the stored columns and not the values
        // still held by the entity.
        EXPECT_EQ(Valor(QString::fromUtf8(c.conferir)).AsInteger(), 1) << c.conferir;
    }
}

INSTANTIATE_TEST_SUITE_P(Validacao, PostTipoPedido, testing::ValuesIn(kCasosPost),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TipoPedido, CodigoDigitadoPreencheAChaveEInexistenteLimpaOPar)
{
    FCad->Incluir();
    Texto("LKP_CFOP_ESTADUAL_CFOP", "5102");
    EXPECT_EQ(C("FK_CFOP_ESTADUAL")->AsInteger(), 2);
    // 9999 is not among the seeded CFOPs. The code and the key must both go blank, or the row
    // would keep key 2 from the earlier 5102.
    Texto("LKP_CFOP_ESTADUAL_CFOP", "9999");
    EXPECT_TRUE(C("FK_CFOP_ESTADUAL")->IsNull());
    EXPECT_TRUE(C("LKP_CFOP_ESTADUAL_CFOP")->AsString().isEmpty());
    // The pair also works from the other side: setting key 3 brings up its code 6102.
    C("FK_CFOP_INTERESTADUAL")->SetAsInteger(3);
    EXPECT_EQ(C("LKP_CFOP_INTERESTADUAL_CFOP")->AsString(), QStringLiteral("6102"));
    FCad->Cancelar();
}

TEST_F(TipoPedido, ReformaTributariaSegueOTipo)
{
    FCad->Incluir();
    Texto("DESCRICAO", "COMPRA");
    // A sale cannot take its own tax-reform codes.
    EXPECT_EQ(Mensagem([&] { Texto("RTC_TIPO", "Usar do Tipo de Pedido"); }),
              QStringLiteral("Não é possível editar os campos de reforma tributária em tipos de pedido de Venda!"));
    // From here the type is a purchase, which lifts the refusal just checked and lets the same
    // choice through.
    Texto("TIPO", "Compra");
    Texto("RTC_TIPO", "Usar do Tipo de Pedido");
    Texto("RTC_CST", "200");
    Texto("RTC_CCLASSTRIB", "200001");
    // The 60 comes from the seeded row of 200001, and the text below is that row's CST_DESCRICAO,
    // not the shorter CST_DESCRICAO_SIMPLES.
    EXPECT_EQ(C("IBS_RED_N_ALIQUOTA")->AsFloat(), 60.0);
    EXPECT_EQ(C("LKP_RTC_CST")->AsString(), QStringLiteral("ALIQUOTA REDUZIDA"));
    // Back to a sale: the codes, their texts and rates go.
    Texto("TIPO", "Venda");
    // The choice falls back from 1 to 0 by the change of type alone; nothing here edits the
    // tax-reform fields directly.
    EXPECT_EQ(C("RTC_TIPO")->AsInteger(), 0);
    EXPECT_TRUE(C("RTC_CST")->IsNull());
    EXPECT_TRUE(C("RTC_CCLASSTRIB")->IsNull());
    EXPECT_TRUE(C("LKP_RTC_CST")->AsString().isEmpty());
    EXPECT_EQ(C("CBS_ALIQUOTA")->AsFloat(), 0.0);
    FCad->Cancelar();
}

TEST_F(TipoPedido, GravadoVoltaComOsTextosDosCodigos)
{
    FCad->Incluir();
    VendaPropria();
    Texto("SINTEGRA_MODELO", "55 - Nota Fiscal Eletrônica");
    // Uses the first text the entity offers for this field, whose stored code is checked as 01
    // after the reload. The temporary byte array lives until the call ends, so the pointer is
    // valid while Texto uses it.
    Texto("PIS_CST", TCfg_TipoPedido::TextosCST(QStringLiteral("PIS_CST")).value(0).toUtf8().constData());
    FCad->Gravar();
    FCad->SendToDB();
    // The ID is read before the entity is replaced. The new one knows nothing of the typed values,
    // so what it shows can only come from the database.
    const qint32 lId = C("ID")->AsInteger();
    FCad.reset(TBase::Create<TCfg_TipoPedido>(nullptr));
    FCad->LoadFromDB({Variant(lId)});
    // The stored value is 24 while the label starts with 55, so neither number can be derived from
    // the other.
    EXPECT_EQ(C("SINTEGRA_MODELO")->AsInteger(), 24);
    EXPECT_EQ(C("SINTEGRA_MODELO")->Text(), QStringLiteral("55 - Nota Fiscal Eletrônica"));
    EXPECT_EQ(C("NOTA_FISCAL_IMPRIME")->Text(), QStringLiteral("Própria"));
    EXPECT_EQ(C("LKP_CFOP_INTERESTADUAL_NC_CFOP")->AsString(), QStringLiteral("6108"));
    EXPECT_EQ(C("PIS_CST")->AsString(), QStringLiteral("01"));
}

// The search: the CFOP filter looks in the trade and industry columns, never in the gift or exterior ones.
struct CasoPesquisa {
    const char *nome;
    // Sets public filter fields on the search before it is opened; a field left alone does not
    // restrict the result.
    std::function<void(TCns_TipoPedido &)> filtrar;
    // Descriptions joined with "|"; an empty string means that no row may be found.
    const char *descricoes;  // the rows found, in order
};

// Without an order the rows come by description, and CnsOrdem_ID gives them by ID as VENDA,
// COMPRA, BRINDE. Cfop 7 sits only in the gift column of BRINDE and so finds nothing. The
// description with a quote and a percent sign must be taken as text: the statement still runs and
// matches none of the three rows.
const CasoPesquisa kPesquisas[] = {
    {"tudo_por_descricao", [](TCns_TipoPedido &) {}, "BRINDE|COMPRA|VENDA"},
    {"tudo_por_codigo", [](TCns_TipoPedido &q) { q.Ordem = TCns_TipoPedido::CnsOrdem_ID; }, "VENDA|COMPRA|BRINDE"},
    {"por_codigo", [](TCns_TipoPedido &q) { q.ID = 2; }, "COMPRA"},
    {"cfop_so_nas_colunas_pesquisadas", [](TCns_TipoPedido &q) { q.Cfop = 7; }, ""},
    {"cfop_e_tipo", [](TCns_TipoPedido &q) {
         // CFOP 2 is in the trade column of VENDA and in the industry column of COMPRA, so the
         // type is what leaves VENDA alone.
         q.Cfop = 2;
         q.Tipo = 0;
     }, "VENDA"},
    {"emissao_de_terceiros", [](TCns_TipoPedido &q) { q.Emissao = 1; }, "BRINDE|COMPRA"},
    {"descricao_com_aspas_e_curinga_e_texto", [](TCns_TipoPedido &q) { q.DESCRICAO = QStringLiteral("'%"); }, ""},
};

inline void PrintTo(const CasoPesquisa &c, std::ostream *os)
{
    *os << c.nome;
}

class PesquisaTipoPedido : public BaseParametros, public testing::WithParamInterface<CasoPesquisa> {};

TEST_P(PesquisaTipoPedido, AchaAsLinhas)
{
    // Each row has its CFOP in a different column: trade, industry and gift. Only VENDA has 'S' in
    // NOTA_FISCAL_IMPRIME, so the filter Emissao = 1 must return the two rows with 'N'.
    for (const char *c : {"insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, FK_CFOP_ESTADUAL) "
                          "values (1, 0, 'VENDA', 'S', 2)",
                          "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, FK_CFOP_IND_ESTADUAL) "
                          "values (2, 1, 'COMPRA', 'N', 2)",
                          "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, FK_CFOP_BRINDE_ESTADUAL) "
                          "values (3, 19, 'BRINDE', 'N', 7)"})
        Executar(QString::fromUtf8(c));
    std::unique_ptr<TCns_TipoPedido> q(TBase::Create<TCns_TipoPedido>(nullptr));
    GetParam().filtrar(*q);
    q->Abrir();
    QStringList l;
    for (q->DtSet()->First(); !q->DtSet()->Eof(); q->DtSet()->Next())
        l << q->Campo(QStringLiteral("DESCRICAO"))->AsString();
    EXPECT_EQ(l.join(QLatin1Char('|')), QString::fromUtf8(GetParam().descricoes));
    // The filter is spent: the next open finds everything.
    q->Fechar(false);
    // The same object is opened again with no filter set, so a leftover condition would show up as
    // fewer than three rows.
    q->Abrir();
    EXPECT_EQ(q->DtSet()->RecordCount(), 3);
    q->Fechar();
}

INSTANTIATE_TEST_SUITE_P(Filtros, PesquisaTipoPedido, testing::ValuesIn(kPesquisas),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// The tax-reform rates an order type shows come from the default company's state and city; a state
// that is not two letters (or "EX") never reaches the statement, and the type still loads.
struct CasoUF {
    const char *nome;
    const char *uf;
    const char *ibsUf;  // what IBS_UF_ALIQUOTA holds after loading (a shown rate the statement left out reads 0)
};

inline void PrintTo(const CasoUF &c, std::ostream *os)
{
    *os << c.nome;
}

// SP must show 18, its own column, and not the standard 10 seeded beside it. The other two must
// show 0, which also proves that the standard rate does not step in for them.
const CasoUF kUFs[] = {
    {"estado_da_empresa", "SP", "18"},
    {"exterior_sem_aliquota_do_estado", "EX", "0"},
    {"estado_que_nao_e_sigla_nao_entra_no_comando", "S'", "0"},
};

class AliquotasDaEmpresa : public BaseParametros, public testing::WithParamInterface<CasoUF> {};

TEST_P(AliquotasDaEmpresa, CarregaOTipoComAsAliquotasDaEmpresaPadrao)
{
    // The rows form a chain: company 21 has address 21, that address points to municipality 9, and
    // its code 3550308 selects the municipal rate 2.
    for (const QString &c : {
             // The state goes into the address insert further down with its quote doubled, so "S'"
             // is stored as it stands and meets the entity's own check.
             QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (21, 'EMPRESA', 'S', 1)"),
             QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, SIGLA_UF) values "
                            "(9, 3550308, 'SAO PAULO', 'SP')"),
             QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE) "
                            "values (21, 21, 0, '%1', 9)")
                 .arg(QString::fromUtf8(GetParam().uf).replace(QLatin1Char('\''), QStringLiteral("''"))),
             QStringLiteral("insert into RTC_ALIQUOTA (ID, DATA_INI, CBS_ALIQUOTA, IBS_UF_ALIQUOTA_PADRAO, "
                            "IBS_MUN_ALIQUOTA_PADRAO, IBS_UF_ALIQUOTA_SP) values (1, '2020-01-01', 9, 10, 5, 18)"),
             QStringLiteral("insert into RTC_IBS_MUNICIPAL (ID, CODIGO_MUNICIPIO, IBS_MUN_ALIQUOTA, DATA_INI) values "
                            "(1, 3550308, 2, '2020-01-01')"),
             QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (1, 1, 'COMPRA')"),
         })
        Executar(c);
    // The global configuration must exist before the default company can be set on it, and the
    // entity is created only after both.
    TSysCfgGlobals::INICIALIZAR();
    GSysCfg()->Geral()->CfgDefault()->EmpresaId = 21;
    {
        // The inner block destroys the entity before FINALIZAR, so it does not outlive the
        // configuration it reads.
        std::unique_ptr<TCfg_TipoPedido> t(TBase::Create<TCfg_TipoPedido>(nullptr));
        t->LoadFromDB({Variant(1)});
        ASSERT_FALSE(t->DtSet()->IsEmpty());
        EXPECT_EQ(t->Campo(QStringLiteral("CBS_ALIQUOTA"))->AsString(), QStringLiteral("9"));
        // 2 is the rate of municipality 3550308; the standard municipal rate seeded is 5, so the
        // two sources cannot be confused.
        EXPECT_EQ(t->Campo(QStringLiteral("IBS_MUN_ALIQUOTA"))->AsString(), QStringLiteral("2"));
        EXPECT_EQ(t->Campo(QStringLiteral("IBS_UF_ALIQUOTA"))->AsString(), QString::fromUtf8(GetParam().ibsUf));
        // The refresh of "Usar do Tipo de Pedido" reads the same rates.
        t->Editar();
        // Accepted because the loaded row has type 1, a purchase.
        t->Campo(QStringLiteral("RTC_TIPO"))->SetText(QStringLiteral("Usar do Tipo de Pedido"));
        EXPECT_EQ(t->Campo(QStringLiteral("IBS_MUN_ALIQUOTA"))->AsString(), QStringLiteral("2"));
        EXPECT_EQ(t->CodMunicipio(), QStringLiteral("3550308"));
        t->Cancelar();
    }
    TSysCfgGlobals::FINALIZAR();
}

INSTANTIATE_TEST_SUITE_P(Estados, AliquotasDaEmpresa, testing::ValuesIn(kUFs),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
