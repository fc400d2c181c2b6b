/*
 * Checks the words that the lookups' display handlers put in place of stored codes. Each row of
 * kCasos becomes one named test, which builds a one-row dataset in memory with a single integer
 * column and calls the handler on it. The text starts out as the plain number, so a handler that
 * does not apply is recognised by the number staying as it was.
 */
#include <gtest/gtest.h>

#include "TAbsMemDataSet.h"
#include "consulta/bPZ_Consulta.h"

// The display texts the lookups give stored codes.

namespace {

using THandler = void (*)(TField *, QString &, bool);

// nome becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. campo matters as much as the value, because the handlers look at the column's name,
// including its case: "Status" with 4 stays "4", "STATUS" gives "Faturado".
struct Caso {
    const char *nome;
    THandler handler;
    const char *campo;
    int valor;  // -1: null
    const char *esperado;
};

// Null differs by handler: "INDEFINIDO" for a status, "Conta a Receber" for an origin, empty for a
// conversion. Codes outside a list, such as 5 or 36, keep their number. In the last case 260 = 256
// + 4, so its lowest byte is 4.
const Caso kCasos[] = {
    {"pedido_faturado", &TPZ_Consulta::GetTextStatusPedido, "STATUS", 4, "Faturado"},
    {"pedido_nulo", &TPZ_Consulta::GetTextStatusPedido, "STATUS", -1, "INDEFINIDO"},
    {"pedido_lkp", &TPZ_Consulta::GetTextStatusPedido, "LKP_STATUS_VENDA", 0, "Digitação"},
    {"pedido_outra_caixa", &TPZ_Consulta::GetTextStatusPedido, "Status", 4, "4"},
    {"pedido_outra_coluna", &TPZ_Consulta::GetTextStatusPedido, "TIPO", 4, "4"},
    {"pedido_fora_da_lista", &TPZ_Consulta::GetTextStatusPedido, "STATUS", 5, "5"},
    {"entrega_transportadora", &TPZ_Consulta::GetTextEntregaTipo, "TIPO", 3, "Transportadora"},
    {"entrega_nula", &TPZ_Consulta::GetTextEntregaTipo, "TIPO", -1, "INDEFINIDO"},
    {"origem_nula_e_receber", &TPZ_Consulta::GetTextContaOrigem, "ORIGEM", -1, "Conta a Receber"},
    {"origem_pagar", &TPZ_Consulta::GetTextContaOrigem, "ORIGEM", 1, "Conta a Pagar"},
    {"conversao_divide", &TPZ_Consulta::GetTextOperacaoConversao, "LKP_OPERACAO", 0, "/"},
    {"conversao_multiplica", &TPZ_Consulta::GetTextOperacaoConversao, "LKP_OPERACAO", 1, "*"},
    {"conversao_outro", &TPZ_Consulta::GetTextOperacaoConversao, "LKP_OPERACAO", 2, "2"},
    {"conversao_nula", &TPZ_Consulta::GetTextOperacaoConversao, "LKP_OPERACAO", -1, ""},
    {"sat_control_id", &TPZ_Consulta::GetTextSatModelo, "MODELO", 11, "Control ID"},
    {"encomenda_entregue", &TPZ_Consulta::GetTextStatusEncomenda, "LKP_STATUS_ENCOMENDA", 1, "Entregue"},
    {"operacao_credito", &TPZ_Consulta::GetTextOperacaoTipo, "TIPO", 1, "Crédito"},
    {"prazo_fixo", &TPZ_Consulta::GetTextFaturaPrazoTipo, "TIPO", 1, "Fixo"},
    {"modelo_nfce", &TPZ_ConsultaComum::GetTextModeloDocumentoFiscal, "LKP_MODELO", 33, "65"},
    {"modelo_nfe", &TPZ_ConsultaComum::GetTextModeloDocumentoFiscal, "LKP_MODELO", 24, "55"},
    {"modelo_nulo", &TPZ_ConsultaComum::GetTextModeloDocumentoFiscal, "LKP_MODELO", -1, "INDEFINIDO"},
    {"modelo_fora_da_tabela", &TPZ_ConsultaComum::GetTextModeloDocumentoFiscal, "LKP_MODELO", 36, "36"},
    {"modelo_outra_coluna", &TPZ_ConsultaComum::GetTextModeloDocumentoFiscal, "MODELO", 33, "33"},
    // The lists are read by the lowest byte of the stored integer.
    {"byte_mais_baixo", &TPZ_Consulta::GetTextStatusPedido, "STATUS", 260, "Faturado"},
};

class TextoExibicao : public testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(TextoExibicao, DaAPalavraDoCodigo)
{
    const Caso &c = GetParam();
    TAbsMemDataSet d;
    // The column is defined under the case's own name, before CreateDataSet builds the dataset
    // from the definitions.
    d.FieldDefs().Add(QString::fromUtf8(c.campo), ftInteger);
    d.CreateDataSet();
    d.Append();
    // For -1 the field is left unset, so the posted row holds a null and not the number -1.
    if (c.valor >= 0)
        d.FieldByName(QString::fromUtf8(c.campo))->SetAsInteger(c.valor);
    d.Post();
    // Filled before the call with the field's plain text, which is what remains if the handler
    // leaves it alone.
    QString lTexto = d.FieldByName(QString::fromUtf8(c.campo))->AsString();
    c.handler(d.FieldByName(QString::fromUtf8(c.campo)), lTexto, true);
    EXPECT_EQ(lTexto, QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Handlers, TextoExibicao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });
