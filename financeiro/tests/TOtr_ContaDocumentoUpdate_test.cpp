/*
 * Checks how the document text of an invoice's accounts and instalments is rewritten when the
 * invoice or order number becomes known. The fixture inserts rows whose texts start with X or Y,
 * calls the static methods of TOtr_ContaDocumentoUpdate, and compares one string that Textos
 * builds from the database. Which number may rewrite the texts depends on a shared setting and on
 * whether the invoice has an order.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "config/settings/TSysCfgGeral.h"
#include "financeiro/TOtr_ContaDocumentoUpdate.h"
#include "enums/TNumeroDocumento.h"
#include "Auxiliares.h"

namespace {

// Invoice 5 (with or without order 8, number "5678") with one receivable: three
// instalments and an ST one; a second account where the case asks.
class DocumentoConta : public BaseFinanceiro {
protected:
    // Order 8 is inserted in either case; pComPedido only decides whether the invoice points to
    // it. The last test relies on this when it links the order afterwards.
    void Nota(bool pComPedido, bool pDuasContas = false)
    {
        Executar(S("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS) "
                   "values (8, '5678', 21, 1, 31, 2)"));
        Executar(S("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO) values (5, 21, 31, 1, %1)")
                     .arg(pComPedido ? "8" : "null"));
        Executar(S("insert into CONTA (ID, FK_CADASTRO, ORIGEM, DOCUMENTO, FK_NOTA_FISCAL) values (1, 31, 0, 'X', 5)"));
        // The fourth instalment is the ST one: it has no n/3 number and falls on the date of the
        // first.
        const char *kParcelas[] = {"(11, 1, 'X 1/3', '2024-01-10')", "(12, 1, 'X 2/3', '2024-02-10')",
                                   "(13, 1, 'X 3/3', '2024-03-10')", "(14, 1, 'X / ST', '2024-01-10')"};
        for (const char *p : kParcelas)
            Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, DATA_VENCIMENTO) values %1").arg(S(p)));
        if (pDuasContas) {
            Executar(S("insert into CONTA (ID, FK_CADASTRO, ORIGEM, DOCUMENTO, FK_NOTA_FISCAL) values (2, 31, 0, 'Y', 5)"));
            Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, DATA_VENCIMENTO) values (21, 2, 'Y', '2024-01-10')"));
        }
    }
    // Returns the accounts joined by " | ", each as its document, a colon and its instalments'
    // documents. The inner select orders the instalments by ID before list() gathers them, and
    // coalesce keeps an account without instalments from turning the whole text into null.
    QString Textos()
    {
        QStringList r;
        TAbsTransactionReadOnly t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(S("select C.DOCUMENTO || ':' || coalesce(list(P.DOCUMENTO, ','), '') from CONTA C left join "
                          "(select * from CONTA_PARCELA order by ID) P on P.FK_CONTA = C.ID group by C.ID, C.DOCUMENTO "
                          "order by C.ID"));
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.Field(0).AsString();
        q.Close();
        t.Commit();
        return r.join(S(" | "));
    }
    // This changes the shared configuration, so it has to be called before the update it is meant
    // to influence.
    void Tipo(TNumeroDocumento p) { GSysCfg()->Geral()->Financeiro()->CtaReceber()->TipoNumeroDocumento = p; }
};

TEST_F(DocumentoConta, NumeroDaNotaSemPedidoReescreveTudo)
{
    Nota(false);
    TOtr_ContaDocumentoUpdate::UpdateDocumentoNroNota(5, 1234);
    EXPECT_EQ(Textos(), S("NT:1234:NT:1234 1/3,NT:1234 2/3,NT:1234 3/3,NT:1234 / ST"));
}

struct CasoDocumento {
    const char *nome;
    TNumeroDocumento tipo;
    bool pelaNota;
    const char *esperado;
};

class DocumentoComPedido : public DocumentoConta, public testing::WithParamInterface<CasoDocumento> {};

TEST_P(DocumentoComPedido, OPrimeiroNumeroPeloAjuste)
{
    const CasoDocumento &c = GetParam();
    Nota(true);
    Tipo(c.tipo);
    if (c.pelaNota)
        TOtr_ContaDocumentoUpdate::UpdateDocumentoNroNota(5, 1234);
    else
        TOtr_ContaDocumentoUpdate::UpdateDocumentoNroPedido(5, S("5678"));
    EXPECT_EQ(Textos(), S(c.esperado));
}

// When the invoice has an order, only the number the setting puts first rewrites the texts; the
// other call leaves the X texts as they were. The two settings are each tried with both calls.
const CasoDocumento kCasosDocumento[] = {
    {"pedido_primeiro_numero_da_nota_nada_muda", TNmDoc_PrefNroPed_NroNt, true, "X:X 1/3,X 2/3,X 3/3,X / ST"},
    {"pedido_primeiro_pelo_pedido", TNmDoc_PrefNroPed_NroNt, false,
     "PED:5678:PED:5678 1/3,PED:5678 2/3,PED:5678 3/3,PED:5678 / ST"},
    {"nota_primeiro_pela_nota", TNmDoc_PrefNroNt_NroPed, true,
     "NT:1234:NT:1234 1/3,NT:1234 2/3,NT:1234 3/3,NT:1234 / ST"},
    {"nota_primeiro_pedido_nada_muda", TNmDoc_PrefNroNt_NroPed, false, "X:X 1/3,X 2/3,X 3/3,X / ST"},
};
INSTANTIATE_TEST_SUITE_P(Ajustes, DocumentoComPedido, testing::ValuesIn(kCasosDocumento),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(DocumentoConta, DuasContasLevamLetrasEPedidoSoOndeFalta)
{
    Nota(false, true);
    TOtr_ContaDocumentoUpdate::UpdateDocumentoNroNota(5, 1234);
    // The letters follow the account IDs. The ST instalment is not counted, so account 1 still
    // runs to 3/3, while the single instalment of account 2, inserted as plain Y, becomes 1/1.
    EXPECT_EQ(Textos(), S("A-NT:1234:A-NT:1234 1/3,A-NT:1234 2/3,A-NT:1234 3/3,A-NT:1234 / ST | B-NT:1234:B-NT:1234 1/1"));
    // Account 2 is linked beforehand and account 1 is not, so the count of 2 below needs the call
    // to fill account 1 and keep account 2.
    Executar(S("update CONTA set FK_PEDIDO = 8 where ID = 2"));
    TOtr_ContaDocumentoUpdate::UpdateContaPedidoByNota(5, 8);
    TOtr_ContaDocumentoUpdate::UpdatePedidoParaFaturado(8);
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA where FK_PEDIDO = 8")), 2);
    EXPECT_EQ(Inteiro(S("select STATUS from PEDIDO where ID = 8")), 4);
}

}  // namespace
