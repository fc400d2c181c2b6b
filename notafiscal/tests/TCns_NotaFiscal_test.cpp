/*
 * Runs the invoice list query with one filter at a time and compares the invoice IDs it returns,
 * highest first. A base fixture writes four invoices with orders, and a derived one adds four more
 * that differ in model, status, document and shipment data. Tables of cases hold a function that
 * sets the filter and the IDs expected, and Ids opens the query for them. Separate tests cover the
 * status shown per row, the limit on the order number and what survives an opening.
 */
#include <gtest/gtest.h>

#include "BaseNotaFiscal.h"
#include "TAbsDataSetPaginado.h"
#include "notafiscal/TCns_NotaFiscal.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// Invoices 1..4 of the orders "100", "100B", "1000" and "100BB"; 2 printed and of
// January 2026, the others awaiting and of March 2026.
class ConsultaNotaFiscal : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // inserts would go on over a half-built fixture.
        if (HasFatalFailure())
            return;
        const char *lPedidos[] = {"100", "100B", "1000", "100BB"};
        for (int i = 1; i <= 4; ++i) {
            Pedido(i, 10);
            Executar(QStringLiteral("update PEDIDO set NRO_PEDIDO = '%1' where ID = %2").arg(S(lPedidos[i - 1])).arg(i));
            // Order and invoice share the ID, so %1 fills both columns. Invoice 2 is dated at
            // 23:59 on the last day of January to test the end of a period filter.
            Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                                    "MODELO_DOC_FISCAL, CALCULO_TIPO, SERIE, DATA_HORA_EMISSAO) values (%1, 21, 31, 1, %1, %2, "
                                    "24, 1, '1', '%3')")
                         .arg(i)
                         .arg(i == 2 ? 1 : 0)
                         .arg(i == 2 ? S("2026-01-31 23:59") : S("2026-03-01 08:00")));
        }
        // The printed one has its authorised document.
        Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO) values (1, 2, '%1')")
                     .arg(QString(44, QLatin1Char('3'))));
    }
    // The filter function runs before Abrir, because the opening consumes the filters. The IDs are
    // joined in the order the query returns them, so the expected texts also check the descending
    // sort by ID.
    QString Ids(const std::function<void(TCns_NotaFiscal &)> &pFiltro)
    {
        TCns_NotaFiscal c(nullptr);
        c.FOrdem = NtOrd_ID;
        pFiltro(c);
        c.Abrir();
        QStringList r;
        for (c.DtSet()->First(); !c.DtSet()->Eof(); c.DtSet()->Next())
            r << c.DtSet()->FieldByName(S("ID"))->AsString();
        c.Fechar();
        return r.join(QLatin1Char(','));
    }
};

struct CasoFiltro {
    const char *nome;
    std::function<void(TCns_NotaFiscal &)> filtro;
    const char *ids;
};

// Searching for 100 finds orders 100 and 100B but not 1000 or 100BB, and 100B does not find 100BB.
// The January case ends at midnight of the 31st, yet must include invoice 2 at 23:59, so the last
// day counts whole. The quoted series must be compared as plain text, which matches nothing.
const CasoFiltro kCasos[] = {
    {"pedido_100_acha_100_e_100B", [](TCns_NotaFiscal &c) { c.FNroPedido = S("100"); }, "2,1"},
    {"pedido_100B_so_ele", [](TCns_NotaFiscal &c) { c.FNroPedido = S("100B"); }, "2"},
    {"status_impresso", [](TCns_NotaFiscal &c) { c.FStatus = 1; }, "2"},
    {"janeiro_inteiro_com_a_hora_do_ultimo_dia",
     [](TCns_NotaFiscal &c) {
         c.FPeriodoInicial = QDateToDateTime(QDate(2026, 1, 1));
         c.FPeriodoFinal = QDateToDateTime(QDate(2026, 1, 31));
     },
     "2"},
    {"serie_com_aspas_nao_acha_nem_quebra", [](TCns_NotaFiscal &c) { c.FSerie = S("1' or '1'='1"); }, ""},
    {"nome_do_cliente", [](TCns_NotaFiscal &c) { c.FFiltroPadrao = S("loja"); }, "4,3,2,1"},
    {"modelo_nfce_nenhuma", [](TCns_NotaFiscal &c) { c.FModeloNota = ModNt_NFCe; }, ""},
};

// Adds the parameter here so that the base fixture stays usable by the plain TEST_F tests below.
class ConsultaNotaFiscalCasos : public ConsultaNotaFiscal, public testing::WithParamInterface<CasoFiltro> {};

TEST_P(ConsultaNotaFiscalCasos, Filtra)
{
    EXPECT_EQ(Ids(GetParam().filtro), S(GetParam().ids));
}

// The case name becomes part of the test name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Filtros, ConsultaNotaFiscalCasos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Beside 1..4: 5 a printed coupon, 6 a printed NF-e whose document never came back,
// 7 one printed in contingency and not sent, 8 a consumer invoice; 3 is the only
// incoming one.
class ConsultaNotaFiscalStatus : public ConsultaNotaFiscal {
protected:
    void SetUp() override
    {
        ConsultaNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The fields give the model before the status, the reverse of the column order in the
        // insert. Invoices 5, 6 and 7 all store status 1, so only model, document and contingency
        // can tell them apart.
        const struct {
            int id, modelo, status, contingencia;
        } lNotas[] = {{5, 26, 1, 0}, {6, 24, 1, 0}, {7, 24, 1, 1}, {8, 1, 0, 0}};
        for (const auto &n : lNotas)
            Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                    "MODELO_DOC_FISCAL, EMISSAO_TIPO, NFE_FORMA_EMISSAO_STATUS, CALCULO_TIPO, SERIE, "
                                    "DATA_HORA_EMISSAO) values (%1, 21, 31, 1, %2, %3, 0, %4, 1, '1', '2026-03-02 08:00')")
                         .arg(n.id)
                         .arg(n.status)
                         .arg(n.modelo)
                         .arg(n.contingencia));
        // Invoice 7 has a document and a pending contingency at once, which shows that the
        // contingency outranks the document when the status is worked out.
        Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO) values (2, 7, '%1')")
                     .arg(QString(44, QLatin1Char('7'))));
        Executar(QStringLiteral("update NOTA_FISCAL set ENTRADA_SAIDA = iif(ID = 3, 'E', 'S')"));
        // 8 a shipment of an order type that prints no invoice and takes stock in; 5 a shipment without return.
        Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA) "
                                "values (90, 'REMESSA', 'N', 'E')"));
        Executar(QStringLiteral("update NOTA_FISCAL set FK_TIPO_PEDIDO = 90, REMESSA_POSSUI_RETORNO = 'S' where ID = 8"));
        Executar(QStringLiteral("update NOTA_FISCAL set REMESSA_POSSUI_RETORNO = 'N' where ID = 5"));
        // Only type 90 now takes stock in. Invoice 3 is incoming by its own column and 8 by its
        // type, so the two filters cannot be confused: one must find 3 and the other 8.
        Executar(QStringLiteral("update TIPO_PEDIDO set ESTOQUE_ENTRADA_SAIDA = 'S' where ID = 1"));
        // 6 an import with its document; the customer's order numbers X4 and X45.
        Executar(QStringLiteral("insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, IMPORTACAO_DOCUMENTO) "
                                "values (1, 6, '2612345678')"));
        // X4 is the beginning of X45, so a search by prefix would wrongly return both.
        Executar(QStringLiteral("update PEDIDO set SEU_NRO_PEDIDO = iif(ID = 1, 'X4', 'X45') where ID in (1, 2)"));
    }
};

// A printed coupon such as 5 counts as printed without a document, while NF-e 6 without one is
// unconfirmed. Invoice 8, of model 1, belongs to both the consumer and the other models. For
// FNotaImprime and FPossuiRetorno 0 means yes and 1 means no; shipments with nothing set match
// neither, which is why just 8 and 5 appear.
const CasoFiltro kCasosStatus[] = {
    {"impresso_so_com_o_documento_e_fora_de_contingencia", [](TCns_NotaFiscal &c) { c.FStatus = NtSt_Impresso; }, "5,2"},
    {"nao_confirmado_sem_o_documento", [](TCns_NotaFiscal &c) { c.FStatus = NtSt_NaoConfirmado; }, "6"},
    {"contingencia_nao_transmitida", [](TCns_NotaFiscal &c) { c.FStatus = NtSt_ContingenciaNaoEnviada; }, "7"},
    {"aguardando", [](TCns_NotaFiscal &c) { c.FStatus = NtSt_Aguardando; }, "8,4,3,1"},
    {"modelo_nf", [](TCns_NotaFiscal &c) { c.FModeloNota = ModNt_NF; }, "7,6,4,3,2,1"},
    {"modelo_cupom", [](TCns_NotaFiscal &c) { c.FModeloNota = ModNt_Cupom; }, "5"},
    {"modelo_outros", [](TCns_NotaFiscal &c) { c.FModeloNota = ModNt_Outros; }, "8"},
    {"modelo_consumidor", [](TCns_NotaFiscal &c) { c.FModeloNota = ModNt_NotaFiscalConsumidor; }, "8"},
    {"modelo_todos", [](TCns_NotaFiscal &c) { c.FModeloNota = ModNt_Todos; }, "8,7,6,5,4,3,2,1"},
    {"entrada", [](TCns_NotaFiscal &c) { c.FEntradaSaida = S("E"); }, "3"},
    {"saida", [](TCns_NotaFiscal &c) { c.FEntradaSaida = S("S"); }, "8,7,6,5,4,2,1"},
    {"entrada_com_aspas_nao_quebra", [](TCns_NotaFiscal &c) { c.FEntradaSaida = S("'"); }, ""},
    {"com_nfe_so_a_autorizada", [](TCns_NotaFiscal &c) { c.FComNFE = true; }, "7,2"},
    {"tipo_que_imprime", [](TCns_NotaFiscal &c) { c.FNotaImprime = 0; }, "7,6,5,4,3,2,1"},
    {"tipo_que_nao_imprime", [](TCns_NotaFiscal &c) { c.FNotaImprime = 1; }, "8"},
    {"remessa_com_retorno", [](TCns_NotaFiscal &c) { c.FPossuiRetorno = 0; }, "8"},
    {"remessa_sem_retorno", [](TCns_NotaFiscal &c) { c.FPossuiRetorno = 1; }, "5"},
    {"estoque_de_entrada", [](TCns_NotaFiscal &c) { c.FEstoqueEntradaSaida = S("E"); }, "8"},
    {"documento_de_importacao", [](TCns_NotaFiscal &c) { c.FNroDI = S("2612345678"); }, "6"},
    {"documento_de_importacao_com_aspas", [](TCns_NotaFiscal &c) { c.FNroDI = S("' or '1'='1"); }, ""},
    {"seu_pedido_inteiro_nao_parte", [](TCns_NotaFiscal &c) { c.FSeuNroPedido = S("X4"); }, "1"},
};

class ConsultaNotaFiscalStatusCasos : public ConsultaNotaFiscalStatus, public testing::WithParamInterface<CasoFiltro> {};

TEST_P(ConsultaNotaFiscalStatusCasos, Filtra)
{
    EXPECT_EQ(Ids(GetParam().filtro), S(GetParam().ids));
}

INSTANTIATE_TEST_SUITE_P(Status, ConsultaNotaFiscalStatusCasos, testing::ValuesIn(kCasosStatus),
                         [](const auto &info) { return std::string(info.param.nome); });

// The list shows what became of an issued invoice, not only its stored status.
TEST_F(ConsultaNotaFiscalStatus, StatusExibidoPeloDocumento)
{
    TCns_NotaFiscal c(nullptr);
    c.FOrdem = NtOrd_ID;
    c.Abrir();
    QStringList lTextos, lCodigos;
    // Reads the text and the code of the same row by index, so both lists follow the order of the
    // query, from invoice 8 down to 1.
    for (int r = 0; r < c.DtSet()->RecordCount(); ++r) {
        lTextos << c.DtSet()->DisplayTextAt(r, c.DtSet()->FieldByName(S("STATUS"))->Index());
        lCodigos << QString::number(c.StatusDaLinha(r));
    }
    c.Fechar();
    // Invoices 7, 6 and 5 all store status 1 but show as contingency (6), unconfirmed (5) and
    // printed (1).
    EXPECT_EQ(lTextos.join(QLatin1Char('|')),
              S("Aguardando Impressão|Contingência Não Transmitida|Não Confirmado|Impresso|Aguardando Impressão|"
                "Aguardando Impressão|Impresso|Aguardando Impressão"));
    EXPECT_EQ(lCodigos.join(QLatin1Char(',')), S("0,6,5,1,0,0,1,0"));
}

// An order number longer than the column is refused before the database sees it.
TEST_F(ConsultaNotaFiscal, PedidoLongoRecusado)
{
    TCns_NotaFiscal c(nullptr);
    // 21 characters, one more than the limit.
    c.FNroPedido = S("123456789012345678901");
    try {
        c.Abrir();
        ADD_FAILURE() << "opened";
    } catch (const TExceptionValidacao &e) {
        // Only the validation exception is caught, so an error raised by the database would escape
        // and fail the test.
        EXPECT_EQ(e.Message(), S("O número do pedido tem no máximo 20 caracteres!"));
    }
}

// The filters go with each opening; the sort stays.
TEST_F(ConsultaNotaFiscal, FiltroLimpoAposAbrir)
{
    TCns_NotaFiscal c(nullptr);
    c.FOrdem = NtOrd_ID;
    c.FStatus = NtSt_Impresso;
    c.Abrir();
    EXPECT_EQ(c.DtSet()->RecordCount(), 1);
    c.Fechar();
    c.Abrir();
    // All four invoices are back without resetting FStatus, which proves that the first opening
    // cleared it.
    EXPECT_EQ(c.DtSet()->RecordCount(), 4);
    EXPECT_EQ(c.FOrdem, NtOrd_ID);
    // The first row is still the highest ID, so the sort is applied again and not merely kept in
    // the field.
    EXPECT_EQ(c.DtSet()->FieldByName(S("ID"))->AsInteger(), 4);
    c.Fechar();
}

}  // namespace
