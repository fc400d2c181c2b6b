/*
 * Checks the two tax procedures against fixed tables of cases, each on its own new database. A
 * normal case may first alter the fixture, then sends the same item to the invoice and the order
 * procedure and compares the listed columns, translating names for the order answer. A second
 * table leaves out or spoils one piece of data and expects the error row from both. The last two
 * tests fix the columns that callers of the procedures rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BaseImpostos.h"

// The tax procedures on a database made by the schema plus the fixture: the
// acceptance table to the cent, through the invoice answer and, for every
// value it carries, the order answer too.

namespace {

// An expected value, by the invoice answer's column name; "TOTAL" is the order
// answer's own, and "nota:" marks a value of the invoice answer alone. The
// column's type says whether the value is a number or a text.
struct TEsperado {
    const char *Campo;
    const char *Valor;
};

// The expected amounts can be worked out by hand. In e3_c2_mva the IPI is 100 on 1000, and the
// adjusted margin is 1.40 x 0.88 / 0.82 - 1 = 50.2439%. The substitution base is then 1100 x
// 1.502439 = 1652.68, and its tax 18% of that less the 120 already due, 177.48. With 33.05 of FCP
// the total is 1000 + 100 + 177.48 + 33.05 = 1310.53.
struct CasoImposto {
    const char *nome;
    TItemImposto item;
    std::vector<const char *> preparo;  // statements run on the fixture first
    std::vector<TEsperado> esperado;
};

// The order answer's name of an invoice column, where it carries the value.
QString NaRespostaDoPedido(const QString &pCampo)
{
    // Several invoice columns can lead to one order column: both FCP_VALOR and PICMS_CP_VL_UF_DEST
    // end at FCP_VALOR. A case where the two differ needs the "nota:" mark on one of them, or the
    // order answer would be held to two values.
    static const QMap<QString, QString> kNomes = {
        {QStringLiteral("IPI_VALOR"), QStringLiteral("VALOR_IPI")},
        {QStringLiteral("IPI_PERCENTUAL"), QStringLiteral("PERCENTUAL_IPI")},
        {QStringLiteral("ICMS_PERCENTUAL_ALIQ_INTERNA"), QStringLiteral("ICMS_ALIQ_INT")},
        {QStringLiteral("PICMS_ICMS_AL_UF_DEST"), QStringLiteral("ICMS_ALIQ_INT")},
        {QStringLiteral("PIS_ALIQUOTA"), QStringLiteral("PIS_PERCENTUAL")},
        {QStringLiteral("COFINS_ALIQUOTA"), QStringLiteral("COFINS_PERCENTUAL")},
        {QStringLiteral("RTC_BC"), QStringLiteral("RTC_BASE")},
        {QStringLiteral("FCP_ALIQUOTA"), QStringLiteral("FCP_PERCENTUAL")},
        // The FCP the operation pays: the destination's one with the rate difference.
        {QStringLiteral("PICMS_CP_AL_UF_DEST"), QStringLiteral("FCP_PERCENTUAL")},
        {QStringLiteral("PICMS_CP_VL_UF_DEST"), QStringLiteral("FCP_VALOR")},
        {QStringLiteral("PICMS_BC_UF_DEST"), QStringLiteral("FCP_BASE")},
    };
    static const QStringList kIguais = {
        QStringLiteral("ICMS_PERCENTUAL"), QStringLiteral("ICMS_REDUCAO"), QStringLiteral("ICMS_BASE"),
        QStringLiteral("ICMS_VALOR"), QStringLiteral("IVA_PERCENTUAL"), QStringLiteral("SUBS_TRIB_BASE"),
        QStringLiteral("SUBS_TRIB_VALOR"), QStringLiteral("SUBS_TRIB_TIPO"), QStringLiteral("SUBS_TRIB_PAUTA_VALOR"),
        QStringLiteral("FCP_BASE"), QStringLiteral("FCP_VALOR"), QStringLiteral("FCP_ST_BASE"),
        QStringLiteral("FCP_ST_ALIQUOTA"), QStringLiteral("FCP_ST_VALOR"), QStringLiteral("PIS_VALOR"),
        QStringLiteral("COFINS_VALOR"), QStringLiteral("CBS_VALOR"), QStringLiteral("CBS_PERCENTUAL"),
        QStringLiteral("IBS_UF_VALOR"), QStringLiteral("IBS_UF_PERCENTUAL"), QStringLiteral("IBS_MUN_VALOR"),
        QStringLiteral("IBS_MUN_PERCENTUAL"), QStringLiteral("TOTAL")};
    if (kNomes.contains(pCampo))
        return kNomes.value(pCampo);
    // An empty name means that the order answer is not checked for this column. A misspelt column
    // does not slip through, because the invoice check still fails on it.
    return kIguais.contains(pCampo) ? pCampo : QString();
}

void Conferir(const TRespostaImposto &pResposta, const QString &pCampo, const QString &pValor, const char *pOnde)
{
    // Ends this check alone; the caller's loop goes on with the next column.
    ASSERT_TRUE(pResposta.Tem(pCampo)) << pOnde << " has no " << pCampo.toStdString();
    const TColunaImposto c = pResposta.Colunas.value(pCampo);
    // The tolerance absorbs binary rounding of doubles but is far below a cent, so 16.33 does not
    // pass for 16.34. Texts must match exactly, which makes the leading zeros of a code such as
    // "000" count.
    if (c.Numero)
        EXPECT_NEAR(c.Valor, pValor.toDouble(), 0.00001) << pOnde << ' ' << pCampo.toStdString();
    else
        EXPECT_EQ(c.Texto, pValor) << pOnde << ' ' << pCampo.toStdString();
}

TItemImposto Item(int pEmpresa, int pCliente, int pProduto, double pUnitario = 1000, double pQuantidade = 1)
{
    TItemImposto i;
    i.Empresa = pEmpresa;
    i.Cliente = pCliente;
    i.Produto = pProduto;
    i.Unitario = pUnitario;
    i.Quantidade = pQuantidade;
    return i;
}

// The goods are 2 x 500 = 1000. The ICMS base takes everything, 1000 + 20 - 30 + 50 + 10 = 1050,
// and 18% gives 189. The PIS and COFINS base leaves out freight and insurance, 1000 + 20 - 30 =
// 990, so PIS is 16.335, rounded to 16.34.
TItemImposto ComAcessorios()
{
    TItemImposto i = Item(21, 31, 101, 500, 2);
    i.Acrescimo = 20;
    i.Desconto = 30;
    i.Frete = 50;
    i.Seguro = 10;
    return i;
}

// Chosen to make a round base: 845 + 35 + 80 - 10 = 950, and the IPI of 50 brings it to 1000.
// Without the IPI in the base the case would fail.
TItemImposto NotaAoConsumidor()
{
    TItemImposto i = Item(21, 33, 101, 845);
    i.Frete = 35;
    i.Acrescimo = 80;
    i.Desconto = 10;
    i.IpiValor = 50;
    return i;
}

// Moves the product to ICMS table 4 without touching its origin, so the 4% expected there comes
// from the table and not from the origin.
const char *const kOrigemRj4 = "update PRODUTO_FISCAL set FK_ICMS = 4 where ID = 1";
// With this rule the 120 of origin ICMS is taken out, and the destination's 18% plus 2% of FCP go
// into the divisor: (1000 - 120) / 0.80 = 1100. The difference due is 18% of 1100 less 120, which
// is 78, and the FCP is 22.
const char *const kMgBaseDupla = "insert into ICMS_REGRA_UF (ID, UF, DATA_INI, ALIQUOTA_INTERNA, DIFAL_BASE_DUPLA, "
                                 "DIFAL_FCP_DIVISOR) values (9, 'MG', current_date, 18, 'S', 'S')";

// Other amounts follow the same way. In e1_c1 the RTC base is 1000 less ICMS 180, PIS 16.50 and
// COFINS 76, or 727.50; classe_60 applies 0.36% to it, 2.619, rounded to 2.62. In cst_51 the full
// tax of 180 splits into 59.99 deferred and 120.01 due. In e3_c2_pauta the fixed price replaces
// the margin: 100 x 5 = 500, and 18% of it less 48 is 42. In difal_divisor_zero the rates 98 and 2
// add up to 100, so the divisor is zero and the destination values are expected as 0.
const CasoImposto kCasos[] = {
    {"e1_c1", Item(21, 31, 101), {},
     {{"ICMS_BASE", "1000"}, {"ICMS_VALOR", "180"}, {"ICMS_PERCENTUAL", "18"}, {"PIS_VALOR", "16.50"},
      {"COFINS_VALOR", "76"}, {"RTC_BC", "727.50"}, {"CBS_VALOR", "6.55"}, {"IBS_UF_VALOR", "0.73"},
      {"RTC_CST", "000"}, {"TOTAL", "1000"}, {"FK_CFOP", "1"}, {"ERRO", "N"}}},
    {"e1_c1_acessorios", ComAcessorios(), {},
     {{"ICMS_BASE", "1050"}, {"ICMS_VALOR", "189"}, {"PIS_BASE", "990"}, {"PIS_VALOR", "16.34"},
      {"COFINS_BASE", "990"}, {"COFINS_VALOR", "75.24"}, {"FRETE_VALOR", "50"}, {"SEGURO_VALOR", "10"},
      {"TOTAL", "1050"}}},
    {"e1_c2", Item(21, 32, 101), {}, {{"ICMS_PERCENTUAL", "12"}, {"ICMS_VALOR", "120"}, {"FK_CFOP", "2"}}},
    {"e1_c2_origem_1", Item(21, 32, 101), {"update PRODUTO_FISCAL set ORIGEM_MERCADORIA = 1 where ID = 1"},
     {{"ICMS_PERCENTUAL", "4"}, {"ICMS_VALOR", "40"}}},
    {"e1_c2_origem_2", Item(21, 32, 101), {"update PRODUTO_FISCAL set ORIGEM_MERCADORIA = 2 where ID = 1"},
     {{"ICMS_PERCENTUAL", "4"}, {"ICMS_VALOR", "40"}}},
    {"e1_c2_origem_3", Item(21, 32, 101), {"update PRODUTO_FISCAL set ORIGEM_MERCADORIA = 3 where ID = 1"},
     {{"ICMS_PERCENTUAL", "4"}, {"ICMS_VALOR", "40"}}},
    {"e1_c2_origem_8", Item(21, 32, 101), {"update PRODUTO_FISCAL set ORIGEM_MERCADORIA = 8 where ID = 1"},
     {{"ICMS_PERCENTUAL", "4"}, {"ICMS_VALOR", "40"}}},
    // Without a national similar on the foreign-trade chamber's list: the table's rate.
    {"e1_c2_origem_6", Item(21, 32, 101), {"update PRODUTO_FISCAL set ORIGEM_MERCADORIA = 6 where ID = 1"},
     {{"ICMS_PERCENTUAL", "12"}, {"ICMS_VALOR", "120"}}},
    {"e1_c2_origem_7", Item(21, 32, 101), {"update PRODUTO_FISCAL set ORIGEM_MERCADORIA = 7 where ID = 1"},
     {{"ICMS_PERCENTUAL", "12"}, {"ICMS_VALOR", "120"}}},
    {"e1_c2_origem_0_tabela_rj_4", Item(21, 32, 101), {kOrigemRj4}, {{"ICMS_PERCENTUAL", "4"}, {"ICMS_VALOR", "40"}}},
    // A final consumer in another state: the destination's difference and FCP.
    {"e1_c3_difal", Item(21, 33, 101), {},
     {{"ICMS_VALOR", "120"}, {"PICMS_BC_UF_DEST", "1000"}, {"PICMS_ICMS_VL_PAR_DEST", "60"},
      {"PICMS_ICMS_VL_DIF", "60"}, {"PICMS_CP_VL_UF_DEST", "20"}, {"PICMS_CP_AL_UF_DEST", "2"},
      {"PICMS_ICMS_AL_UF_DEST", "18"}, {"PICMS_ICMS_AL_INTEST", "12"}, {"PICMS_ICMS_PAR_AL", "100"},
      {"nota:FCP_VALOR", "0"}, {"FK_CFOP", "5"}}},
    // A rule of the destination in force from today: the double base, the FCP in the divisor.
    {"e1_c3_base_dupla", Item(21, 33, 101), {kMgBaseDupla},
     {{"ICMS_VALOR", "120"}, {"PICMS_BC_UF_DEST", "1100"}, {"PICMS_ICMS_VL_PAR_DEST", "78"},
      {"PICMS_CP_VL_UF_DEST", "22"}}},
    {"cst_20", Item(21, 31, 102), {},
     {{"ICMS_REDUCAO", "33.33"}, {"ICMS_BASE", "666.70"}, {"ICMS_VALOR", "120.01"},
      {"ICMS_DESONERADO_VALOR", "59.99"}, {"ICMS_DESONERADO_TIPO", "2"}, {"ISENTAS_VALOR", "333.30"}}},
    {"cst_51", Item(21, 31, 103), {},
     {{"ICMS_BASE", "1000"}, {"ICMS_VALOR", "120.01"}, {"ICMS_VALOR_DIFERIMENTO", "59.99"},
      {"ICMS_ALIQUOTA_DIFERIMENTO", "33.33"}}},
    {"e3_c2_mva", Item(23, 32, 101), {},
     {{"IPI_VALOR", "100"}, {"IPI_PERCENTUAL", "10"}, {"IPI_BASE", "1000"}, {"IPI_CST", "50"},
      {"ICMS_VALOR", "120"}, {"IVA_PERCENTUAL", "50.2439"}, {"SUBS_TRIB_BASE", "1652.68"},
      {"SUBS_TRIB_VALOR", "177.48"}, {"ICMS_PERCENTUAL_ALIQ_INTERNA", "18"}, {"FCP_ST_BASE", "1652.68"},
      {"FCP_ST_ALIQUOTA", "2"}, {"FCP_ST_VALOR", "33.05"}, {"SUBS_TRIB_TIPO", "0"}, {"TOTAL", "1310.53"},
      {"FK_CFOP", "9"}}},
    {"e3_c2_pauta", Item(23, 32, 105, 4, 100), {},
     {{"SUBS_TRIB_TIPO", "1"}, {"SUBS_TRIB_PAUTA_VALOR", "5"}, {"SUBS_TRIB_BASE", "500"},
      {"SUBS_TRIB_VALOR", "42"}, {"ICMS_VALOR", "48"}}},
    {"e3_c1_mva", Item(23, 31, 101), {},
     {{"SUBS_TRIB_BASE", "1540"}, {"SUBS_TRIB_VALOR", "97.20"}, {"IVA_PERCENTUAL", "40"}, {"FK_CFOP", "8"}}},
    {"e3_c1_cst_70", Item(23, 31, 104), {},
     {{"ICMS_BASE", "700"}, {"ICMS_VALOR", "126"}, {"SUBS_TRIB_BASE", "980"}, {"SUBS_TRIB_VALOR", "50.40"},
      {"SUBS_TRIB_BASE_PERC_RED", "30"}}},
    {"e2_c1_csosn_101", Item(22, 31, 101), {},
     {{"CSOSN", "101"}, {"ICMS_SIMPLES_NACIONAL_PERC", "2.56"}, {"ICMS_SIMPLES_NACIONAL_VALOR", "25.60"},
      {"ICMS_VALOR", "0"}, {"PIS_CST", "49"}, {"PIS_ALIQUOTA", "0"}, {"PIS_VALOR", "0"}, {"COFINS_CST", "49"},
      {"COFINS_ALIQUOTA", "0"}, {"COFINS_VALOR", "0"}}},
    {"e2_c2_csosn_201", Item(22, 32, 101), {},
     {{"CSOSN", "201"}, {"SUBS_TRIB_BASE", "1400"}, {"SUBS_TRIB_VALOR", "132"}, {"IVA_PERCENTUAL", "40"}}},
    {"classe_60", Item(21, 31, 106), {},
     {{"RTC_CST", "200"}, {"RTC_CCLASSTRIB", "200034"}, {"CBS_EFETIVA_ALIQUOTA", "0.36"},
      {"CBS_RED_ALIQUOTA", "60"}, {"CBS_VALOR", "2.62"}, {"IBS_UF_VALOR", "0.29"}}},
    // 0.045 goes half away from zero.
    {"centavo", Item(21, 31, 101, 0.25), {}, {{"ICMS_BASE", "0.25"}, {"ICMS_VALOR", "0.05"}}},
    // The invoice's own IPI enters a final consumer's base.
    {"nota_ao_consumidor", NotaAoConsumidor(), {},
     {{"IPI_VALOR", "50"}, {"ICMS_BASE", "1000"}, {"PICMS_BC_UF_DEST", "1000"}, {"PICMS_ICMS_VL_PAR_DEST", "60"},
      {"TOTAL", "1000"}}},
    // Kept from the arithmetic, with no error.
    {"preco_negativo", Item(21, 31, 101, -1000), {}, {{"ERRO", "N"}, {"ICMS_VALOR", "-180"}, {"TOTAL", "-1000"}}},
    {"quantidade_negativa", Item(21, 31, 101, 500, -2), {}, {{"ICMS_BASE", "-1000"}, {"ICMS_VALOR", "-180"}}},
    {"difal_divisor_zero", Item(21, 33, 101),
     {"insert into ICMS_REGRA_UF (ID, UF, DATA_INI, ALIQUOTA_INTERNA, DIFAL_BASE_DUPLA, DIFAL_FCP_DIVISOR) "
      "values (9, 'MG', current_date, 98, 'S', 'S')"},
     {{"ERRO", "N"}, {"ICMS_VALOR", "120"}, {"PICMS_BC_UF_DEST", "0"}, {"PICMS_ICMS_VL_PAR_DEST", "0"}}},
};

// SetUp runs for each parameter, so a case's statements change its own database and not that of
// the next case.
class TabelaDeImpostos : public BaseImpostos, public testing::WithParamInterface<CasoImposto> {};

TEST_P(TabelaDeImpostos, PelosDoisProcedimentosAoCentavo)
{
    const CasoImposto &c = GetParam();
    // Has to run before the two calls below, which must both see the altered fixture.
    for (const char *lComando : c.preparo)
        Executar(QString::fromUtf8(lComando));
    const TRespostaImposto lNota = Responder(QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"), c.item);
    const TRespostaImposto lPedido = Responder(QStringLiteral("GET_IMPOSTOS"), c.item);
    // Checked apart from the table, so that a case which does not list ERRO still proves that no
    // error row came back.
    EXPECT_EQ(lNota.Texto(QStringLiteral("ERRO")), QStringLiteral("N"));
    EXPECT_EQ(lPedido.Texto(QStringLiteral("ERRO")), QStringLiteral("N"));
    for (const TEsperado &e : c.esperado) {
        QString lCampo = QString::fromLatin1(e.Campo);
        const QString lValor = QString::fromLatin1(e.Valor);
        // For "nota:FCP_VALOR" the flag becomes true and the name FCP_VALOR; the invoice is
        // checked and the order skipped.
        const bool lSoNota = lCampo.startsWith(QLatin1String("nota:"));
        lCampo.remove(QStringLiteral("nota:"));
        // The invoice answer has no column called TOTAL, so looking it up there would fail.
        if (lCampo != QLatin1String("TOTAL"))
            Conferir(lNota, lCampo, lValor, "nota");
        const QString lNoPedido = lSoNota ? QString() : NaRespostaDoPedido(lCampo);
        if (!lNoPedido.isEmpty())
            Conferir(lPedido, lNoPedido, lValor, "pedido");
    }
}

// GoogleTest accepts letters, digits and underscores in these names and needs them to be unique,
// which binds the nome of new cases.
INSTANTIATE_TEST_SUITE_P(Checks, TabelaDeImpostos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Missing data: R_ERRO 'S' and every value 0 (texts empty), never an exception
// and never a half-filled row.
struct CasoFaltando {
    const char *nome;
    TItemImposto item;
    std::vector<const char *> preparo;
};

TItemImposto SemPreco()
{
    TItemImposto i;
    // The rest keeps the defaults, a valid company, customer and product, so the missing price is
    // what causes the error.
    i.Unitario.reset();
    return i;
}

TItemImposto SemQuantidade()
{
    TItemImposto i;
    i.Quantidade.reset();
    return i;
}

TItemImposto TipoDesconhecido()
{
    TItemImposto i;
    i.TipoPedido = 99;
    return i;
}

// Nearly all rows fail through the item they send; two send a valid item and damage the fixture
// instead, by clearing the company's fiscal group or deleting the customer's address. The row
// cliente_como_empresa uses 31, an existing customer, in the company's place.
const CasoFaltando kFaltando[] = {
    {"sem_fiscal_do_grupo", Item(21, 31, 107), {}},
    {"produto_desconhecido", Item(21, 31, 999), {}},
    {"empresa_desconhecida", Item(99, 31, 101), {}},
    {"cliente_como_empresa", Item(31, 31, 101), {}},
    {"cliente_desconhecido", Item(21, 99, 101), {}},
    {"tipo_de_pedido_desconhecido", TipoDesconhecido(), {}},
    {"sem_preco", SemPreco(), {}},
    {"sem_quantidade", SemQuantidade(), {}},
    {"empresa_sem_grupo", Item(21, 31, 101), {"update CADASTRO_FISCAL set FK_PRODUTO_FISCAL_GRUPO = null where ID = 21"}},
    {"cliente_sem_endereco", Item(21, 31, 101), {"delete from CADASTRO_ENDERECO where FK_CADASTRO = 31"}},
    // Beyond the money columns: the error row, not an overflow raised to the caller.
    {"valor_fora_da_escala", Item(21, 33, 101, 1e17), {}},
};

class DadosFaltando : public BaseImpostos, public testing::WithParamInterface<CasoFaltando> {};

TEST_P(DadosFaltando, ErroEZeros)
{
    for (const char *lComando : GetParam().preparo)
        Executar(QString::fromUtf8(lComando));
    for (const QString &lProcedimento : {QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"), QStringLiteral("GET_IMPOSTOS")}) {
        const TRespostaImposto r = Responder(lProcedimento, GetParam().item);
        EXPECT_EQ(r.Texto(QStringLiteral("ERRO")), QStringLiteral("S")) << lProcedimento.toStdString();
        // Goes through the names the answer itself returned, so a column added to a procedure is
        // covered without a change here.
        for (const QString &lNome : r.Ordem) {
            if (lNome == QLatin1String("ERRO"))
                continue;
            const TColunaImposto c = r.Colunas.value(lNome);
            // Null is tested separately because the row promises real zeros and empty texts, which
            // a reader can use without a null check.
            EXPECT_FALSE(c.Nulo) << lNome.toStdString();
            if (c.Numero)
                EXPECT_EQ(c.Valor, 0) << lNome.toStdString();
            else
                EXPECT_EQ(c.Texto, QString()) << lNome.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Entradas, DadosFaltando, testing::ValuesIn(kFaltando),
                         [](const auto &info) { return std::string(info.param.nome); });

using Contrato = BaseImpostos;

// The invoice answer: R_ERRO and the 126 values, in the order the invoice reads them.
TEST_F(Contrato, NotaFiscalTemAs127ColunasNaOrdem)
{
    // The literals are joined before the split, so a line that is continued must end with a space;
    // otherwise its last name would fuse with the next one.
    const QStringList kColunas = QStringLiteral(
        "ERRO FK_CFOP ICMS_PERCENTUAL ICMS_REDUCAO ICMS_BASE ICMS_VALOR ISENTAS_VALOR OUTRAS_VALOR IVA_PERCENTUAL "
        "SUBS_TRIB_BASE SUBS_TRIB_VALOR SUBS_TRIB_RET_ANT_BASE SUBS_TRIB_RET_ANT_VALOR IPI_CST IPI_PERCENTUAL "
        "IPI_VALOR ICMS_SIMPLES_NACIONAL_PERC ICMS_SIMPLES_NACIONAL_BASE ICMS_SIMPLES_NACIONAL_VALOR "
        "ICMS_PERCENTUAL_ALIQ_INTERNA PIS_CST PIS_ALIQUOTA PIS_VALOR COFINS_CST COFINS_ALIQUOTA COFINS_VALOR "
        "SISCOMEX_ALIQUOTA SISCOMEX_VALOR ISS_PERCENTUAL COFINS_BASE PIS_BASE IPI_BASE II_BASE II_VALOR IOF_VALOR "
        "II_PERCENTUAL FRETE_VALOR SEGURO_VALOR CSOSN SUBS_TRIB_BASE_PERC_RED ICMS_ALIQUOTA_DIFERIMENTO "
        "ICMS_VALOR_DIFERIMENTO ICMS_TIPO_DIFERIMENTO SUBS_TRIB_TIPO SUBS_TRIB_PAUTA_VALOR "
        "FK_CODIGO_ENQUADRAMENTO_IPI PICMS_BC_UF_DEST PICMS_CP_AL_UF_DEST PICMS_CP_VL_UF_DEST "
        "PICMS_ICMS_AL_UF_DEST PICMS_ICMS_AL_INTEST PICMS_ICMS_PAR_AL PICMS_ICMS_VL_DEST PICMS_ICMS_VL_REMT "
        "PICMS_ICMS_VL_DIF PICMS_ICMS_VL_PAR_DEST PICMS_ICMS_VL_PAR_REMT PICMS_BC_UF_REMT ICMS_OR_BASE ICMS_OR_CST "
        "ICMS_OR_PERCENTUAL ICMS_OR_VALOR FCP_BASE FCP_ALIQUOTA FCP_VALOR FCP_ST_BASE FCP_ST_ALIQUOTA FCP_ST_VALOR "
        "ICMS_ALIQ_CONS FCP_ST_RET_BASE FCP_ST_RET_ALIQUOTA FCP_ST_RET_VALOR ICMS_EF_PERC_RED_BC ICMS_EF_BC "
        "ICMS_EF_PERCENTUAL ICMS_EF_VALOR SUBS_TRIB_BASE_DEST SUBS_TRIB_VALOR_DEST VICMS_SUBSTITUTO "
        "ICMS_DESONERADO_VALOR ICMS_DESONERADO_TIPO QBCMONORET ADREMICMSRET VICMSMONORET FCP_ALIQUOTA_DIFERIMENTO "
        "FCP_VALOR_DIFERIMENTO FCP_EF_VALOR CREDPRESUMIDO_TIPO CREDPRESUMIDO_CODIGO CREDPRESUMIDO_PERCENTUAL "
        "CREDPRESUMIDO_VALOR IS_CST IS_CCLASSTRIBIS IS_BC IS_PERCENTUAL IS_PERCENTUAL_ESPEC IS_VALOR "
        "TOTAL_ITEM_RTC RTC_CST RTC_CCLASSTRIB RTC_BC IBS_UF_PERCENTUAL IBS_UF_DIF_PERCENTUAL IBS_UF_DIF_VALOR "
        "IBS_UF_RED_ALIQUOTA IBS_UF_EFETIVA_ALIQUOTA IBS_UF_VALOR IBS_MUN_PERCENTUAL IBS_MUN_DIF_PERCENTUAL "
        "IBS_MUN_DIF_VALOR IBS_MUN_RED_ALIQUOTA IBS_MUN_EFETIVA_ALIQUOTA IBS_MUN_VALOR CBS_PERCENTUAL "
        "CBS_DIF_PERCENTUAL CBS_DIF_VALOR CBS_RED_ALIQUOTA CBS_EFETIVA_ALIQUOTA CBS_VALOR TRIBREG_CST "
        "TRIBREG_IBS_UF_PERCENTUAL TRIBREG_IBS_UF_VALOR TRIBREG_IBS_MUN_PERCENTUAL TRIBREG_IBS_MUN_VALOR "
        "TRIBREG_CBS_PERCENTUAL TRIBREG_CBS_VALOR TRIBREG_CCLASSTRIB").split(QLatin1Char(' '));
    // Guards the list above: a lost or fused name shows up as a wrong count before the comparison.
    // The comparison then covers names and order together, so a column moved in the procedure
    // fails too.
    ASSERT_EQ(kColunas.size(), 127);
    EXPECT_EQ(Responder(QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"), TItemImposto()).Ordem, kColunas);
}

// Every column the item calculator reads, and the item's total with its taxes.
TEST_F(Contrato, PedidoTemAsColunasDoCalculador)
{
    const TRespostaImposto r = Responder(QStringLiteral("GET_IMPOSTOS"), TItemImposto());
    // Tests presence alone: extra columns or another order in this answer do not fail, unlike in
    // the invoice test.
    for (const char *lNome :
         {"ERRO", "VALOR_IPI", "PERCENTUAL_IPI", "SUBS_TRIB_BASE", "SUBS_TRIB_VALOR", "IVA_PERCENTUAL",
          "ICMS_PERCENTUAL", "ICMS_VALOR", "ICMS_REDUCAO", "ICMS_BASE", "ICMS_ALIQ_INT", "SUBS_TRIB_TIPO",
          "SUBS_TRIB_PAUTA_VALOR", "FCP_PERCENTUAL", "FCP_VALOR", "FCP_BASE", "FCP_ST_BASE", "FCP_ST_ALIQUOTA",
          "FCP_ST_VALOR", "PIS_PERCENTUAL", "PIS_VALOR", "COFINS_PERCENTUAL", "COFINS_VALOR", "RTC_BASE",
          "CBS_VALOR", "CBS_PERCENTUAL", "IBS_UF_VALOR", "IBS_UF_PERCENTUAL", "IBS_MUN_VALOR",
          "IBS_MUN_PERCENTUAL", "ISEL_VALOR", "ISEL_PERCENTUAL", "TOTAL"})
        EXPECT_TRUE(r.Tem(QString::fromLatin1(lNome))) << lNome;
}

}  // namespace
