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
        Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (4, '041', 'NAO TRIBUTADA')"));
        c.reset(TBase::Create<TOtr_CopiaNotaFiscal>(nullptr));
        c->Tipo = 1;
        c->ClienteID = 31;
        c->EmpresaID = 21;
    }
    void TearDown() override
    {
        c.reset();
        BaseNotaFiscal::TearDown();
    }
    void Nota(int pId, int pItens)
    {
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                                "MODELO_DOC_FISCAL, NRO_NOTA, SERIE, FK_CFOP, OBSERVACAO_1) values (%1, 21, 31, 1, 1, 1, 24, "
                                "%1, '1', 1, 'OBS DA ORIGEM')")
                     .arg(pId));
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
    int Notas() { return Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL")); }
    std::unique_ptr<TOtr_CopiaNotaFiscal> c;
};

TEST_F(CopiaNotaFiscal, CopiaTotalComCfopTrocadoNaTabela)
{
    Nota(10, 3);
    c->NotaID = 10;
    c->SetProduto(10);
    EXPECT_EQ(c->DataSetProd()->RecordCount(), 3);
    c->TrocarValores(QStringLiteral("CFOP"), QStringLiteral("5102"), QStringLiteral("6102"));
    c->TrocarValores(QStringLiteral("PIS_ALIQ"), QStringLiteral("1,65"), QStringLiteral("2"));
    c->Executar(0);
    ASSERT_NE(c->IDGerado, 0);
    EXPECT_EQ(Itens("C.CFOP || '/' || I.PIS_ALIQUOTA || '/' || I.VALOR_UNITARIO"),
              std::string("6102/2.0000/101.000000;6102/2.0000/102.000000;6102/2.0000/103.000000"));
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
    c->Executar(1);
    EXPECT_EQ(Itens("T.CODIGO || '/' || I.ICMS_VALOR || '/' || I.ICMS_PERCENTUAL || '/' || I.PIS_ALIQUOTA || '/' || "
                    "I.IPI_PERCENTUAL"),
              std::string("041/0.0000/0.0000/0.0000/0.0000;041/0.0000/0.0000/0.0000/0.0000"));
    EXPECT_EQ(Inteiro(QStringLiteral("select CALCULO_TIPO from NOTA_FISCAL where ID = %1").arg(c->IDGerado)), 2);
    // Without items the header stays manual.
    Nota(11, 0);
    c->NotaID = 11;
    c->Executar(1);
    EXPECT_EQ(Inteiro(QStringLiteral("select CALCULO_TIPO from NOTA_FISCAL where ID = %1").arg(c->IDGerado)), 1);
}

TEST_F(CopiaNotaFiscal, MesclaNaOrdemDosIdsComSequenciaContinua)
{
    Nota(20, 3);
    Nota(10, 2);
    c->AddNota(20);
    c->AddNota(10);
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
    c->TabelaPreco = 1;
    c->GerarPedido = true;
    c->IDGerado = 77;
    const int lNotas = Notas();
    try {
        c->ExecutarCopiaMesclada();
        FAIL() << "merged";
    } catch (const TExceptionErroInterno &e) {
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
    Executar(QStringLiteral("update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S' where ID = 1"));
    const double lSaldo = Real(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO(21, 101, 0, 0)"));
    Nota(10, 2);
    c->AddNota(10);
    c->TabelaPreco = 1;
    c->GerarPedido = true;
    c->ExecutarCopiaMesclada();
    EXPECT_EQ(Itens("I.VALOR_UNITARIO"), std::string("100.000000;100.000000"));
    const int lPedido = Inteiro(QStringLiteral("select FK_PEDIDO from NOTA_FISCAL where ID = %1").arg(c->IDGerado));
    ASSERT_NE(lPedido, 0);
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
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM")), 2);
}

}  // namespace
