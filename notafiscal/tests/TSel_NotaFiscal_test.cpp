/*
 * Runs the invoice selection against six prepared invoices and compares the listed IDs, in order,
 * with the expected text. The fixture inserts the rows; a case then sets filter properties on a
 * fresh selection, calls Abrir and reads the result through DtSet. Properties must be set before
 * Abrir, since opening uses them and then resets them. Further tests cover that reset, the display
 * texts of calculated and lookup fields, and which address an invoice shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BaseNotaFiscal.h"
#include "TDtSetTemp.h"
#include "notafiscal/TSel_NotaFiscal.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "enums/TNumericoFiltro.h"
#include "Auxiliares.h"

namespace {

// Invoices of company E1 to customer C1 on the sale type: 1 an NF-e printed with its
// stored document, 2 a printed NF-e without one, 3 an NF-e awaiting print with series
// "5", 4 an NFC-e, 5 a paper invoice of model 1 with series "12", 6 a printed NF-e
// in contingency not yet sent.
class SelecaoNotas : public BaseNotaFiscal {
protected:
    // The inserts use the fixed IDs 1 to 6, so the base has to start without them for each test.
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal failure in the base setup only returns from that method, so without this check
        // the inserts would run on a base that was not prepared.
        if (HasFatalFailure())
            return;
        Nota(1, 24, 1, "1", "2026-12-01", 101);
        Nota(2, 24, 1, "1", "2026-12-05", 102);
        Nota(3, 24, 0, "5", "2026-12-10", 103);
        Nota(4, 33, 0, "2", "2026-12-11", 104);
        Nota(5, 1, 1, "12", "2026-12-12", 105);
        Nota(6, 24, 1, "1", "2026-12-13", 106);
        // Invoices 1, 2 and 6 share model 24 and STATUS 1; this column is what lets the
        // contingency filter pick 6 alone.
        Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO_STATUS = 1 where ID = 6"));
        Executar(S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO, CHAVE_ACESSO) values "
                   "(1, 1, 0, 0, '35261221000000000121550010000001011000001010')"));
        // The row carries no access key. Invoice 6 still counts as having a stored document,
        // because the printed filter lists "6,1".
        Executar(S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO) values (6, 6, 0, 0)"));
    }
    // The SQL markers follow the arg calls, not the parameter list: status fills %2 and model %3,
    // although pModelo comes before pStatus. Swapping two arg calls would silently write the
    // values to the wrong columns.
    void Nota(int pId, int pModelo, int pStatus, const char *pSerie, const char *pEmissao, int pNumero)
    {
        Executar(S("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, MODELO_DOC_FISCAL, "
                   "SERIE, NRO_NOTA, EMISSAO_TIPO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, DATA_HORA_EMISSAO, ENTRADA_SAIDA, "
                   "TOTAL_NOTA) values (%1, 21, 31, 1, %2, %3, '%4', %5, 0, '%6', '%6', '%6', 'S', 1234.5)")
                     .arg(pId)
                     .arg(pStatus)
                     .arg(pModelo)
                     .arg(S(pSerie))
                     .arg(pNumero)
                     .arg(S(pEmissao)));
    }
    std::unique_ptr<TSel_NotaFiscal> Selecao()
    {
        return std::unique_ptr<TSel_NotaFiscal>(TBase::Create<TSel_NotaFiscal>(nullptr));
    }
    // The ids of the rows, in their order.
    static QString Ids(TSel_NotaFiscal *s)
    {
        // Walks the dataset from the first row and leaves the cursor past the last one. An empty
        // result gives an empty string, which is what the cases expecting no rows compare with.
        QStringList l;
        TDtSetTemp *d = s->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            l << d->FieldByName(S("ID"))->AsString();
        return l.join(QLatin1Char(','));
    }
};

// One row of the filter table. The lambda touches nothing but the selection's properties; opening
// is left to the test, so a case can't depend on an earlier one.
struct CasoFiltro {
    const char *nome;
    std::function<void(TSel_NotaFiscal *)> preparar;
    // Exact IDs joined by commas, so both membership and order are checked. By status, for
    // instance, "3,6,2,1" puts stored status 0 first and then the three with status 1, newest
    // issue first.
    const char *ids;
};

// A new selection lists the NF group (models 0 and 24), newest issue first.
const CasoFiltro kFiltros[] = {
    {"sem_filtro_so_o_grupo_nf", [](TSel_NotaFiscal *) {}, "6,3,2,1"},
    {"nao_confirmada_impressa_propria_sem_documento",
     [](TSel_NotaFiscal *s) { s->Status = NtSt_NaoConfirmado; }, "2"},
    {"impressa_so_com_documento", [](TSel_NotaFiscal *s) { s->Status = NtSt_Impresso; }, "6,1"},
    {"contingencia_nao_enviada",
     [](TSel_NotaFiscal *s) { s->Status = NtSt_ContingenciaNaoEnviada; }, "6"},
    {"status_maior_que_aguardando_com_documento",
     [](TSel_NotaFiscal *s) {
         // Invoice 2 also has a stored status of 1, above the 0 of invoice 3, yet it is not
         // expected: without a stored document it counts as not confirmed.
         s->Status = NtSt_Aguardando;
         s->StatusFiltroTipo = Maior;
     },
     "6,1"},
    {"nfce", [](TSel_NotaFiscal *s) { s->ModeloNota = TSel_NotaFiscal::ModNt_NFCe; }, "4"},
    {"modelo_2", [](TSel_NotaFiscal *s) { s->ModeloNota = TSel_NotaFiscal::ModNt_NotaFiscalConsumidor; }, "5"},
    {"todos_por_numero_crescente",
     [](TSel_NotaFiscal *s) {
         s->ModeloNota = TSel_NotaFiscal::ModNt_Todos;
         s->Ordem = TSel_NotaFiscal::NtOr_NroNotaAsc;
     },
     "1,2,3,4,5,6"},
    {"periodo_de_emissao",
     [](TSel_NotaFiscal *s) {
         s->PeriodoTipo = TSel_NotaFiscal::NtDtTp_Emissao;
         s->DataIni = EncodeDate(2026, 12, 2);
         // The end date is inclusive. Invoice 3, issued on the 10th, is listed with invoice 2 of
         // the 5th, while 1 (the 1st) and 6 (the 13th) fall outside.
         s->DataFim = EncodeDate(2026, 12, 10);
     },
     "3,2"},
    {"periodo_invertido_nao_filtra",
     [](TSel_NotaFiscal *s) {
         s->PeriodoTipo = TSel_NotaFiscal::NtDtTp_Emissao;
         s->DataIni = EncodeDate(2026, 12, 10);
         // With the end before the start the period is ignored rather than matching nothing, so
         // the four invoices of the default group come back.
         s->DataFim = EncodeDate(2026, 12, 2);
     },
     "6,3,2,1"},
    {"numero", [](TSel_NotaFiscal *s) { s->NumeroNota = 102; }, "2"},
    {"serie_com_aspas_nao_quebra", [](TSel_NotaFiscal *s) { s->NroSerie = S("1' or '1' = '1"); }, ""},
    {"tipo_de_pedido_importacao", [](TSel_NotaFiscal *s) { s->SetTipoPedidoTipo(TpPedTp_Importacao); }, ""},
    {"tipo_de_pedido_venda_ou_importacao",
     [](TSel_NotaFiscal *s) {
         s->SetTipoPedidoTipo(TpPedTp_Importacao);
         // The import type alone lists nothing, as the case above shows; the four rows expected
         // here mean that the two types are not combined as conditions that must both hold.
         s->SetTipoPedidoTipo(TpPedTp_Venda);
     },
     "6,3,2,1"},
    {"primeira_so_pela_ordem_mesmo_com_ordem_de_consulta",
     [](TSel_NotaFiscal *s) {
         // A single row comes back and Ordem decides which. The default order, newest issue first,
         // would give 6, while ascending number gives 1, whose number is 101.
         s->FirstOne = true;
         s->OrdemCons = TSel_NotaFiscal::CnsOrd_ID;
         s->Ordem = TSel_NotaFiscal::NtOr_NroNotaAsc;
     },
     "1"},
    {"ordem_de_consulta_por_status",
     [](TSel_NotaFiscal *s) { s->OrdemCons = TSel_NotaFiscal::CnsOrd_Status; }, "3,6,2,1"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoFiltro. Without it a parameter would be printed as raw bytes in the test output.
void PrintTo(const CasoFiltro &c, std::ostream *os)
{
    *os << c.nome;
}

class FiltrosDaSelecao : public SelecaoNotas, public testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltrosDaSelecao, ListaAsNotasDoFiltro)
{
    auto s = Selecao();
    // Has to come before Abrir, which reads the properties.
    GetParam().preparar(s.get());
    s->Abrir();
    EXPECT_EQ(Ids(s.get()).toStdString(), GetParam().ids);
}

// The case name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, FiltrosDaSelecao, testing::ValuesIn(kFiltros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(SelecaoNotas, AbrirEsqueceOsFiltrosMenosOGrupoDeModelos)
{
    auto s = Selecao();
    s->ModeloNota = TSel_NotaFiscal::ModNt_Todos;
    s->NumeroNota = 102;
    s->Status = NtSt_Impresso;
    s->SetTipoPedidoTipo(TpPedTp_Venda);
    s->Abrir();
    EXPECT_EQ(s->NumeroNota, 0);
    EXPECT_EQ(s->Status, TSel_NotaFiscal::kNenhum);
    EXPECT_TRUE(s->TipoPedidoTipo().isEmpty());
    EXPECT_EQ(s->ModeloNota, TSel_NotaFiscal::ModNt_Todos);
    s->Abrir();
    EXPECT_EQ(Ids(s.get()), S("6,5,4,3,2,1"));
}

TEST_F(SelecaoNotas, TextosDaSerieDoTipoEDoStatus)
{
    auto s = Selecao();
    s->ModeloNota = TSel_NotaFiscal::ModNt_Todos;
    s->Ordem = TSel_NotaFiscal::NtOr_NroNotaAsc;
    s->Abrir();
    TDtSetTemp *d = s->DtSet();
    // Leaves the cursor on the wanted row, and the expectations after each call read that row. A
    // missing ID is reported as a non-fatal failure with the cursor at the end, so the checks that
    // follow would then fail too.
    const auto Linha = [&](int pId) {
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName(S("ID"))->AsInteger() == pId)
                return;
        ADD_FAILURE() << "no row " << pId;
    };
    Linha(3);
    // The stored series "5" is shown padded with zeros to three digits, as is "12", which becomes
    // "012" below.
    EXPECT_EQ(d->FieldByName(S("SERIE"))->AsString(), S("005"));
    EXPECT_EQ(d->FieldByName(S("LKP_TIPO_PEDIDO"))->DisplayText(), S("Venda"));
    EXPECT_EQ(d->FieldByName(S("STATUS"))->DisplayText(), S("Aguardando Impressão"));
    // The stored 1234.5 is displayed with a point for thousands, a decimal comma and two places.
    EXPECT_EQ(d->FieldByName(S("TOTAL_NOTA"))->DisplayText(), S("1.234,50"));
    EXPECT_EQ(d->FieldByName(S("CLIENTE"))->AsString(), d->FieldByName(S("LKP_RAZAO_SOCIAL"))->AsString());
    EXPECT_FALSE(d->FieldByName(S("Selecionado"))->AsBoolean());
    Linha(5);
    EXPECT_EQ(d->FieldByName(S("SERIE"))->AsString(), S("012"));
    Linha(1);
    EXPECT_EQ(d->FieldByName(S("STATUS"))->DisplayText(), S("Impresso"));
    EXPECT_EQ(d->FieldByName(S("LKP_CHAVE_ACESSO"))->AsString(), S("35261221000000000121550010000001011000001010"));
    Linha(2);
    // The stored status is 1, the same as invoice 1, which reads "Impresso". The text is derived
    // from the missing document, in step with the status filters.
    EXPECT_EQ(d->FieldByName(S("STATUS"))->DisplayText(), S("Nao Confirmado"));
    Linha(6);
    EXPECT_EQ(d->FieldByName(S("STATUS"))->DisplayText(), S("Contingencia Nao Transmitida"));
}

// Invoice 1 has no address row of its own and falls back to the customer's; invoice 2 has one,
// which takes precedence even though both invoices belong to the same customer.
TEST_F(SelecaoNotas, EnderecoDaNotaNoLugarDoDoCliente)
{
    Executar(S("update CADASTRO_ENDERECO set TIPO = 'RUA', LOGRADOURO = 'DAS FLORES', NUMERO = '10', BAIRRO = 'CENTRO', "
               "CIDADE = 'SAO PAULO' where ID = 31"));
    Executar(S("insert into NOTA_FISCAL_ENDERECO (ID, FK_NOTA_FISCAL, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, BAIRRO, "
               "UF, FK_UF_MUNICIPIO_IBGE) values (1, 2, 1, 'AV', 'BRASIL', 500, 'JARDIM', 'RJ', 2)"));
    auto s = Selecao();
    s->NumeroNota = 101;
    s->Abrir();
    // Fatal on purpose, because the field checks below read the current row and mean nothing
    // unless exactly one invoice was found.
    ASSERT_EQ(s->DtSet()->RecordCount(), 1);
    EXPECT_EQ(s->DtSet()->FieldByName(S("ENDERECO2"))->AsString(), S("RUA DAS FLORES, 10"));
    EXPECT_EQ(s->DtSet()->FieldByName(S("CIDADE"))->AsString(), S("SAO PAULO"));
    // The number has to be set again, as the previous Abrir reset it to 0.
    s->NumeroNota = 102;
    s->Abrir();
    ASSERT_EQ(s->DtSet()->RecordCount(), 1);
    EXPECT_EQ(s->DtSet()->FieldByName(S("ENDERECO2"))->AsString(), S("AV BRASIL, 500"));
    EXPECT_EQ(s->DtSet()->FieldByName(S("UF"))->AsString(), S("RJ"));
    // A second, compact layout of the same address: a point after the street type, no space before
    // the number, and the district at the end.
    EXPECT_EQ(s->DtSet()->FieldByName(S("ENDERECO4"))->AsString(), S("AV.BRASIL,500 - JARDIM"));
}

}  // namespace
