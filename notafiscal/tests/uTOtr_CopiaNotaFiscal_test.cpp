/*
 * Runs the making of new invoices from existing ones against the test database: a full copy, a
 * copy without taxes, a merge of several invoices and the return of a sale. Sources are written
 * with plain SQL, the request is set in the fields of c, and then Executar with a mode number or
 * ExecutarCopiaMesclada does the work. Changes of value go in between: SetProduto loads the items
 * and TrocarValores edits them before the copy. The result is found through c->IDGerado and read
 * back as joined text, while the refusals compare row counts from before and after.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "notafiscal/uTOtr_CopiaNotaFiscal.h"
#include "uT_TipoComumException.h"

// Texts readable in a failure.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Invoices of company E1 to customer C1, each item one unit of product 101 at
// 100.00 with CFOP 5102, situation "000", ICMS 18% and PIS/IPI rates of its own.
class CopiaNotaFiscal : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The copy without taxes gives its items situation 041, so the code has to exist
        // beforehand.
        Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (4, '041', 'NAO TRIBUTADA')"));
        c.reset(TBase::Create<TOtr_CopiaNotaFiscal>(nullptr));
        // Order type, party and company match those written by Nota; the return test overrides
        // them to see which ones count.
        c->Tipo = 1;
        c->ClienteID = 31;
        c->EmpresaID = 21;
    }
    void TearDown() override
    {
        // The entity must be gone before the base takes down the database it works on.
        c.reset();
        BaseNotaFiscal::TearDown();
    }
    // Writes an invoice already issued (STATUS 1) whose number equals its ID. With pItens 0 only
    // the header is written.
    void Nota(int pId, int pItens)
    {
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                                "MODELO_DOC_FISCAL, NRO_NOTA, SERIE, FK_CFOP, OBSERVACAO_1) values (%1, 21, 31, 1, 1, 1, 24, "
                                "%1, '1', 1, 'OBS DA ORIGEM')")
                     .arg(pId));
        // Item IDs are pId * 100 + s, so invoice 10 has 1001, 1002 and so on; they stay unique
        // across invoices up to 99 items. The unit price is 100 + s, so each price tells the
        // item's place in its source.
        for (int s = 1; s <= pItens; ++s)
            Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                    "VALOR_UNITARIO, FK_CFOP, FK_SITUACAO_TRIB, ICMS_PERCENTUAL, ICMS_BASE, ICMS_VALOR, "
                                    "PIS_CST, PIS_ALIQUOTA, IPI_CST, IPI_PERCENTUAL, COFINS_CST, COFINS_ALIQUOTA) "
                                    "values (%1, %2, 101, %3, 1, %4, 1, 1, 18, 100, 18, '01', 1.65, '50', 5, '01', 7.6)")
                         .arg(pId * 100 + s)
                         .arg(pId)
                         .arg(s)
                         .arg(100 + s));
    }
    std::string Itens(const char *pColunas)
    {
        return Valor(QStringLiteral("select list(X, ';') from (select %1 X from NOTA_FISCAL_ITEM I left join CFOP C on "
                                    "C.ID = I.FK_CFOP left join SITUACAO_TRIB T on T.ID = I.FK_SITUACAO_TRIB "
                                    "where I.FK_NOTA_FISCAL = %2 order by I.SEQUENCIA, I.ID)")
                         .arg(QLatin1String(pColunas))
                         .arg(c->IDGerado))
            .AsString()
            .toStdString();
    }
    // Counts the whole table, so it is only useful as a before and after pair.
    int Notas() { return Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL")); }
    std::unique_ptr<TOtr_CopiaNotaFiscal> c;
};

TEST_F(CopiaNotaFiscal, CopiaTotalComCfopTrocadoNaTabela)
{
    Nota(10, 3);
    c->NotaID = 10;
    // Loads the items of invoice 10 into DataSetProd, which TrocarValores then changes; the swaps
    // have to come after this and before Executar.
    c->SetProduto(10);
    EXPECT_EQ(c->DataSetProd()->RecordCount(), 3);
    // Old and new values are passed as text, the rate with a decimal comma: "1,65" matches the
    // stored 1.65, and "2" comes back as 2.0000. All the items match, so all change, while their
    // prices stay.
    c->TrocarValores(QStringLiteral("CFOP"), QStringLiteral("5102"), QStringLiteral("6102"));
    c->TrocarValores(QStringLiteral("PIS_ALIQ"), QStringLiteral("1,65"), QStringLiteral("2"));
    c->Executar(0);
    ASSERT_NE(c->IDGerado, 0);
    EXPECT_EQ(Itens("C.CFOP || '/' || I.PIS_ALIQUOTA || '/' || I.VALOR_UNITARIO"),
              std::string("6102/2.0000/101.000000;6102/2.0000/102.000000;6102/2.0000/103.000000"));
    // The copy starts afresh: STATUS goes from 1 to 0 and the source's number 10 is not carried
    // over, while the observation and the party are.
    EXPECT_EQ(Valor(QStringLiteral("select STATUS || '/' || CALCULO_TIPO || '/' || coalesce(NRO_NOTA, 0) || '/' || "
                                   "OBSERVACAO_1 || '/' || FK_CADASTRO from NOTA_FISCAL where ID = %1")
                        .arg(c->IDGerado))
                  .AsString(),
              QStringLiteral("0/1/0/OBS DA ORIGEM/31"));
    // The source is untouched.
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = 10 and FK_CFOP = 1")), 3);
}

TEST_F(CopiaNotaFiscal, CopiaSemTributacaoZeraImpostos)
{
    Nota(10, 2);
    c->NotaID = 10;
    // SetProduto is not called here, so the copy reads the items from the source itself.
    c->Executar(1);
    EXPECT_EQ(Itens("T.CODIGO || '/' || I.ICMS_VALOR || '/' || I.ICMS_PERCENTUAL || '/' || I.PIS_ALIQUOTA || '/' || "
                    "I.IPI_PERCENTUAL"),
              std::string("041/0.0000/0.0000/0.0000/0.0000;041/0.0000/0.0000/0.0000/0.0000"));
    // With items the new header has calculation type 2, although the source had 1.
    EXPECT_EQ(Inteiro(QStringLiteral("select CALCULO_TIPO from NOTA_FISCAL where ID = %1").arg(c->IDGerado)), 2);
    // Without items the header stays manual.
    Nota(11, 0);
    // The same object runs a second time, and IDGerado then points to the second copy.
    c->NotaID = 11;
    c->Executar(1);
    EXPECT_EQ(Inteiro(QStringLiteral("select CALCULO_TIPO from NOTA_FISCAL where ID = %1").arg(c->IDGerado)), 1);
}

TEST_F(CopiaNotaFiscal, MesclaNaOrdemDosIdsComSequenciaContinua)
{
    Nota(20, 3);
    Nota(10, 2);
    // Written and added as 20 then 10, yet the merge goes by ID: the prices 101 and 102 of invoice
    // 10 come first, then 101 to 103 of invoice 20, and the sequence runs on from 1 to 5 without
    // restarting.
    c->AddNota(20);
    c->AddNota(10);
    // Takes the price of each source item; the price table would give 100.00 for all of them.
    c->PrecoProduto = CpNt_PrecoNfeSelecionada;
    c->ExecutarCopiaMesclada();
    ASSERT_NE(c->IDGerado, 0);
    EXPECT_EQ(Itens("I.SEQUENCIA || ':' || I.VALOR_UNITARIO"),
              std::string("1:101.000000;2:102.000000;3:101.000000;4:102.000000;5:103.000000"));
    EXPECT_EQ(Inteiro(QStringLiteral("select FK_TIPO_PEDIDO from NOTA_FISCAL where ID = %1").arg(c->IDGerado)), 1);
}

// The price table prices 101 at 100.00; 0 or no row at all is refused and nothing is written.
struct CasoPreco {
    const char *nome;
    // SQL run once the source invoices exist, to leave product 101 without a usable price.
    const char *preparo;
};
const CasoPreco kPrecos[] = {
    {"preco_zero", "update PRODUTO_PRECO set VALOR = 0 where FK_PRODUTO = 101"},
    {"sem_preco_na_tabela", "delete from PRODUTO_PRECO where FK_PRODUTO = 101"},
};

class MesclaSemPreco : public CopiaNotaFiscal, public testing::WithParamInterface<CasoPreco> {};

TEST_P(MesclaSemPreco, RecusaSemCriarNota)
{
    Nota(10, 2);
    Nota(20, 1);
    Executar(QString::fromUtf8(GetParam().preparo));
    c->AddNota(10);
    c->AddNota(20);
    // Prices now come from table 1 and not from the invoices, so the missing price matters even
    // though the source items have their own.
    c->TabelaPreco = 1;
    c->GerarPedido = true;
    // A marker value: a refused merge must leave IDGerado as it was, neither cleared nor set to an
    // invoice that was undone.
    c->IDGerado = 77;
    // Taken after the two sources are written, so the later comparison covers the merge alone.
    const int lNotas = Notas();
    try {
        c->ExecutarCopiaMesclada();
        FAIL() << "merged";
    } catch (const TExceptionErroInterno &e) {
        // Only the start is compared, up to the product's code, since the text goes on after it.
        // The general message comes first and the cause follows a carriage return.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu um erro durante a copia!\rProduto sem valor: 101 - ")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Notas(), lNotas);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO")), 0);
    EXPECT_EQ(c->IDGerado, 77);
}
INSTANTIATE_TEST_SUITE_P(Casos, MesclaSemPreco, testing::ValuesIn(kPrecos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(CopiaNotaFiscal, MesclaPelaTabelaComPedidoQueMoveEstoque)
{
    // Makes the orders of type 1 move stock outwards, so that the generated order shows up in the
    // balance.
    Executar(QStringLiteral("update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S' where ID = 1"));
    // The balance is read before the merge; two items of one unit each must lower it by 2.
    const double lSaldo = Real(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO(21, 101, 0, 0)"));
    Nota(10, 2);
    c->AddNota(10);
    c->TabelaPreco = 1;
    c->GerarPedido = true;
    c->ExecutarCopiaMesclada();
    // The source prices 101 and 102 are both replaced by the table's 100.00.
    EXPECT_EQ(Itens("I.VALOR_UNITARIO"), std::string("100.000000;100.000000"));
    const int lPedido = Inteiro(QStringLiteral("select FK_PEDIDO from NOTA_FISCAL where ID = %1").arg(c->IDGerado));
    ASSERT_NE(lPedido, 0);
    // The order is reached through the new invoice's FK_PEDIDO and must hold one row for each of
    // the two items.
    EXPECT_EQ(Valor(QStringLiteral("select STATUS || '/' || (select count(*) from PEDIDO_ITEM where FK_PEDIDO = P.ID) "
                                   "from PEDIDO P where ID = %1")
                        .arg(lPedido))
                  .AsString(),
              QStringLiteral("4/2"));
    EXPECT_EQ(Real(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO(21, 101, 0, 0)")), lSaldo - 2);
}

TEST_F(CopiaNotaFiscal, RecusasNaoDeixamNada)
{
    c->NotaID = 0;
    EXPECT_THROW(c->Executar(0), TExceptionValidacao);
    Nota(10, 2);
    c->NotaID = 10;
    c->SetProduto(10);
    // A rate that is not a number is refused at the swap itself, whereas an unknown CFOP is
    // accepted there and refused by Executar.
    EXPECT_THROW(c->TrocarValores(QStringLiteral("IPI_ALIQ"), QStringLiteral("5"), QStringLiteral("abc")),
                 TExceptionValidacao);
    // A CFOP code the table lacks refuses the copy before anything stays.
    c->TrocarValores(QStringLiteral("CFOP"), QStringLiteral("5102"), QStringLiteral("9999"));
    c->GerarPedido = true;
    const int lNotas = Notas();
    try {
        c->Executar(0);
        FAIL() << "copied";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CFOP inexistente: 9999"));
    }
    EXPECT_EQ(Notas(), lNotas);
    // The two rows are the source's own items; one copied item left behind would make it three.
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM")), 2);
}

// The return of an own sale: invoice 10 of company E1 to customer C1, two items
// with IPI 5.00, ST 12.00 and FCP-ST 2.00 each, and its authorised XML; the
// return type 7 (sale return, prints NF-e) has CFOPs of its own, the company
// prints NF-e in series "3".
struct CasoDevolucao {
    const char *nome;
    // gtest finds this by argument lookup and prints the case's name instead of the bytes of the
    // struct.
    friend void PrintTo(const CasoDevolucao &c, std::ostream *os) { *os << c.nome; }
    // Set on the company's address; the customer's state stays as it is, so this decides between
    // the in-state and the interstate CFOP.
    const char *ufEmpresa;
    bool comXml;
    // Goes to the header total only; the items keep their IPI of 5.00 in each case.
    double ipiTotal;
    const char *itens;  // CFOP/IPI_VALOR_DEVOL/OUTRAS_ST_VALOR/SUBS_TRIB_VALOR/FCP_ST_VALOR/REF_NITEM per item
    const char *observacao;
};

// In the SP cases the 12.00 of ST and 2.00 of FCP-ST move together into OUTRAS_ST_VALOR as 14.00,
// and their own columns become zero. The observation quotes the header totals: IPI 2 x 5.00 =
// 10,00 on a base of 200,00, and ST 2 x 12.00 = 24,00 on 240,00. The IPI part drops out when its
// total rounds to zero.
const CasoDevolucao kDevolucoes[] = {
    {"no_mesmo_estado", "SP", true, 10.0,
     "1411/5.00/14.00/0.0000/0.0000/1;1411/5.00/14.00/0.0000/0.0000/2",
     "NF-e ref: 35261221000000000121550010000000101000000103 OBS DA ORIGEM Vl da Base de cálculo do IPI: 200,00 "
     "Vl total do IPI devolvido: 10,00 Vl da Base de cálculo de ICMS/ST: 240,00 Vl total do ST devolvido: 24,00"},
    // A company in RJ keeps ST and FCP-ST as they were sold; SP is then another state. An IPI
    // of 0.004 rounds to nothing returned.
    {"empresa_no_rj_mantem_st", "RJ", true, 0.004,
     "2411/5.00/0.00/12.0000/2.0000/1;2411/5.00/0.00/12.0000/2.0000/2",
     "NF-e ref: 35261221000000000121550010000000101000000103 OBS DA ORIGEM Vl da Base de cálculo de ICMS/ST: 240,00 "
     "Vl total do ST devolvido: 24,00"},
    // Without the XML no item refers the sale, the observation still does, with no key.
    {"sem_xml_sem_referencia_de_item", "SP", false, 10.0,
     "1411/5.00/14.00/0.0000/0.0000/-;1411/5.00/14.00/0.0000/0.0000/-",
     "NF-e ref:  OBS DA ORIGEM Vl da Base de cálculo do IPI: 200,00 Vl total do IPI devolvido: 10,00 Vl da Base de "
     "cálculo de ICMS/ST: 240,00 Vl total do ST devolvido: 24,00"},
};

class DevolucaoVendaPropria : public CopiaNotaFiscal, public testing::WithParamInterface<CasoDevolucao> {
protected:
    // GetParam is not read here, because the plain TEST_F at the end shares this fixture and has
    // no parameter. What varies by case is set up in the test body.
    void SetUp() override
    {
        CopiaNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (11, '1202', 'DEVOLUCAO')"));
        Executar(QStringLiteral("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (12, '1411', 'DEVOLUCAO ST')"));
        Executar(QStringLiteral("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (13, '2411', 'DEVOLUCAO ST')"));
        // Without ST both directions use 1202; with ST it is 1411 in the state and 2411 outside
        // it. The items carry ST, so 1202 must not turn up in the results.
        Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME, FK_CFOP_ESTADUAL, "
                                "FK_CFOP_INTERESTADUAL, FK_CFOP_ESTADUAL_SUB_TRIB, FK_CFOP_INTERESTADUAL_SUB_TRIB) values "
                                "(7, 2, 'DEVOLUCAO DE VENDA', 'S', 11, 11, 12, 13)"));
        // The source has series '1', so a '3' on the return shows that it came from the company's
        // settings.
        Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NOTA_FISCAL_SERIE = '3' where FK_EMPRESA = 21"));
        Nota(10, 2);
        // Has to follow Nota, as it updates the items written there.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set IPI_VALOR = 5, IPI_BASE = 100, SUBS_TRIB_BASE = 120, "
                                "SUBS_TRIB_VALOR = 12, FCP_ST_BASE = 120, FCP_ST_ALIQUOTA = 2, FCP_ST_VALOR = 2 "
                                "where FK_NOTA_FISCAL = 10"));
    }
    // The source totals as the sale was issued.
    void Totais(double pIpi)
    {
        // Three decimals keep an IPI total of 0.004 from being written as 0.00.
        Executar(QStringLiteral("update NOTA_FISCAL set TOTAL_IPI_VALOR = %1, TOTAL_IPI_BASE = 200, "
                                "TOTAL_SUBS_TRIB_BASE = 240, TOTAL_SUBS_TRIB_VALOR = 24, TOTAL_FCP_ST_BASE = 0, "
                                "TOTAL_FCP_ST_VALOR = 0 where ID = 10")
                     .arg(pIpi, 0, 'f', 3));
    }
};

TEST_P(DevolucaoVendaPropria, Gerada)
{
    const CasoDevolucao &d = GetParam();
    Executar(QStringLiteral("update CADASTRO_ENDERECO set UF = '%1' where FK_CADASTRO = 21").arg(QLatin1String(d.ufEmpresa)));
    if (d.comXml)
        Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values "
                                "(1, 10, 0, '35261221000000000121550010000000101000000103')"));
    Totais(d.ipiTotal);
    // The party and company asked are not used: a return goes back where the sale came from.
    c->NotaID = 10;
    c->Tipo = 7;
    c->ClienteID = 32;
    c->EmpresaID = 22;
    c->Executar(4);
    ASSERT_NE(c->IDGerado, 0);
    // Reads as party 31, company 21, order type 7, calculation type 0, series 3, status 0 and no
    // number yet.
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(FK_CADASTRO || '/' || FK_EMPRESA || '/' || FK_TIPO_PEDIDO || '/' || "
                                   "CALCULO_TIPO || '/' || coalesce(trim(SERIE), '-') || '/' || STATUS || '/' || coalesce(NRO_NOTA, 0), 'null') from NOTA_FISCAL "
                                   "where ID = %1")
                        .arg(c->IDGerado))
                  .AsString()
                  .toStdString(),
              "31/21/7/0/3/0/0");
    // A null returned IPI would read -1 and a null item reference '-', so neither can pass for a
    // real value; the ST columns read null as 0.
    EXPECT_EQ(Itens("coalesce(C.CFOP, '-') || '/' || coalesce(I.IPI_VALOR_DEVOL, -1) || '/' || coalesce(I.OUTRAS_ST_VALOR, 0) || '/' || "
                    "coalesce(I.SUBS_TRIB_VALOR, 0) || '/' || coalesce(I.FCP_ST_VALOR, 0) || '/' || "
                    "coalesce(cast(I.REF_NITEM as varchar(5)), '-')"),
              std::string(d.itens));
    if (d.comXml)
        EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1 and "
                                         "REF_CHAVEACESSO = '35261221000000000121550010000000101000000103'")
                              .arg(c->IDGerado)),
                  2);
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(OBSERVACAO_1, 'null') from NOTA_FISCAL where ID = %1").arg(c->IDGerado)).AsString().toStdString(),
              std::string(d.observacao));
    // The new return is the origin and the sale the destination. The link is expected in the case
    // without XML too, even though TMov_NotaFiscalDocReferenciado refuses a reference that has no
    // key.
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(list(FK_NOTA_FISCAL_DESTINO), '') from NOTA_FISCAL_LOTE where "
                                   "FK_NOTA_FISCAL_ORIGEM = %1")
                        .arg(c->IDGerado))
                  .AsString(),
              QStringLiteral("10"));
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO")), 0) << "no stock order";
}

INSTANTIATE_TEST_SUITE_P(Devolucao, DevolucaoVendaPropria, testing::ValuesIn(kDevolucoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// A failure part-way leaves neither the return nor its link.
TEST_F(DevolucaoVendaPropria, FalhaNaoDeixaNada)
{
    c->NotaID = 10;
    c->Tipo = 7;
    // Any key will do, because the run is meant to fail before the result could be read.
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values (1, 10, 0, 'K')"));
    // The last step, the reference in the observation, refused by the database.
    Executar(QStringLiteral("create trigger TST_RECUSA_REFERENCIA for NOTA_FISCAL before update as begin "
                            "if (new.OBSERVACAO_1 starting with 'NF-e ref') then new.FK_EMPRESA = cast('X' as integer); end"));
    // The trigger acts on updates only, so the inserts of the return can go through; casting 'X'
    // to integer then raises a conversion error when the observation is written. The counts below
    // show that the earlier steps were undone.
    const int lNotas = Notas();
    // The error comes from the database and its type does not matter here, only that it reaches
    // the caller.
    EXPECT_ANY_THROW(c->Executar(4));
    EXPECT_EQ(Notas(), lNotas);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_LOTE")), 0);
}

}  // namespace
