/*
 * Tests the texts that TOtr_NotaFiscalObservacaoSet builds for an invoice: the general
 * observation, the note for the tax authority and the additional information of each item. The
 * fixture bills an order to get a real invoice, each test then changes rows or settings, and
 * Enviar rebuilds the texts, which are read back from the tables. Most variations are rows of
 * kCasos, while those that need settings, long texts or null checks have their own tests. The last
 * group points the program at a temporary data file and another executable name. Settings changed
 * for a test are global and have to be put back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>

#include "BaseNotaFiscal.h"
#include "TDadosGerais.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "TPZ_Geral.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TOtr_NotaFiscalObservacaoSet.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "enums/TCadRegimeApuracaoICMS.h"
#include "enums/TControlaItens.h"

namespace {

// A billed invoice of two items (1 x 100, 2 x 100) with their tax situation,
// then given the values of each case straight in the tables.
class Observacao : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        // The base may stop at a failed ASSERT, which does not stop this function by itself, so
        // the state is checked before billing.
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The order total of 300 matches the items below: 1 x 100 plus 2 x 100.
        Pedido(10, 300);
        Item(10, 1, 1, 100);
        Item(10, 2, 2, 100);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        // Billing returns the IDs of the generated invoices; this small order needs only the
        // first.
        FNota = c->Execute().first();
        // Gives the items a tax situation, which matters for the result: an item without one ends
        // with a null text instead of an empty one.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        FItens.clear();
        // Read by sequence, so FItens[0] is the item of quantity 1 and FItens[1] the one of
        // quantity 2, whatever IDs billing gave them.
        for (int s : {1, 2})
            FItens.push_back(Inteiro(QStringLiteral("select ID from NOTA_FISCAL_ITEM where SEQUENCIA = %1").arg(s)));
    }
    void TearDown() override
    {
        // The setting is global and would reach the next test. The pointer is checked because
        // gtest runs TearDown even after a SetUp that failed.
        if (GSysCfg())
            GSysCfg()->Geral()->ControleItens = TCI_Nenhum;
        BaseNotaFiscal::TearDown();
    }
    // Uses a new builder for each run, so a second call can rely only on what is in the tables.
    void Enviar()
    {
        std::unique_ptr<TOtr_NotaFiscalObservacaoSet> o(TBase::Create<TOtr_NotaFiscalObservacaoSet>(nullptr, FBase.get()));
        o->NotaFiscalId = FNota;
        o->SendToDB();
    }
    // Compared as UTF-8 so a failure shows the texts.
    std::string Obs()
    {
        // The brackets make blanks visible: a text of one blank reads "[ ]". There is no condition
        // on the ID, so this works only while the fixture's invoice is the only one.
        return Valor(QStringLiteral("select '[' || OBSERVACAO_2 || ']' from NOTA_FISCAL")).AsString().toStdString();
    }
    std::string Fisco() { return Valor(QStringLiteral("select OBSERVACAO_ADICIONAL_FISCO from NOTA_FISCAL")).AsString().toStdString(); }
    // Returns the Variant and not a string, so that callers can tell a null from an empty text.
    Variant TextoItem(int pIndice)
    {
        return Valor(QStringLiteral("select INFORMACOES_ADICIONAIS from NOTA_FISCAL_ITEM where ID = %1").arg(FItens.at(pIndice)));
    }
    // pSet goes into the statement as it stands, so it may hold several assignments separated by
    // commas.
    void NoItem(int pIndice, const QString &pSet)
    {
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set %1 where ID = %2").arg(pSet).arg(FItens.at(pIndice)));
    }

    int FNota = 0;
    std::vector<int> FItens;
};

// One case: what the invoice holds and the texts it gets.
struct CasoObs {
    const char *nome;
    std::vector<const char *> sql;  // %1 is the first item, %2 the second
    const char *obs;
    const char *fisco;
    const char *item1;
};
// gtest finds this by the type's namespace and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const CasoObs &c, std::ostream *os)
{
    *os << c.nome;
}

// Items are grouped by ICMS rate, and a rate of 0 forms its own group. The rate is shown rounded,
// the amounts are not: 17.5 appears as 18% with R$ 17,50. Customer orders are compared without
// regard to case and the first spelling stays, so 'ab-1' and 'AB-1' give one "ab-1". Weapons with
// the same description and type share one heading, so A1/C1 and A2/C2 stand together and A3/C3
// gets its own. With no sentence to write, the general text is a single blank.
const CasoObs kCasos[] = {
    {"nenhuma_frase", {}, " ", "", ""},
    {"duas_aliquotas_de_icms",
     {"update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 12, ICMS_BASE = 100, ICMS_VALOR = 12 where ID = %1",
      "update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 18, ICMS_BASE = 200, ICMS_VALOR = 36 where ID = %2"},
     " Conf. Ajuste Sinief 07/05, clausula 18; Total Bc ICMS  12%  R$ 100,00 , vl. ICMS R$ 12,00; Total Bc ICMS  18%  R$ "
     "200,00 , vl. ICMS R$ 36,00;",
     "", ""},
    {"aliquota_fracionada_mostra_inteira",
     {"update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 17.5, ICMS_BASE = 100, ICMS_VALOR = 17.5 where ID = %1",
      "update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 0, ICMS_BASE = 0, ICMS_VALOR = 0 where ID = %2"},
     " Conf. Ajuste Sinief 07/05, clausula 18; Total Bc ICMS  0%  R$ 0,00 , vl. ICMS R$ 0,00; Total Bc ICMS  18%  R$ "
     "100,00 , vl. ICMS R$ 17,50;",
     "", ""},
    {"fcp_st_sem_fcp",
     {"update NOTA_FISCAL_ITEM set FCP_ST_BASE = 100, FCP_ST_ALIQUOTA = 5, FCP_ST_VALOR = 5 where ID = %1"}, " ",
     "Total FCP ST:5,00", "FCP ST Bc. R$ 100,00 , perc. 5,00 %, vl. R$ 5,00"},
    {"cest_na_frente_dos_tributos",
     {"insert into CEST (ID, CODIGO, DESCRICAO) values (1, '1234567', 'NOTEBOOKS')",
      "update NOTA_FISCAL_ITEM set FK_CEST = 1, TRIBUTOS_VALOR = 10, TRIBUTOS_PERCENTUAL = 10 where ID = %1"},
     " ", "", "CEST: 1234567  Val. Aprox. dos Tributos: RS 10,00 ( 10,00  % ) Fonte:IBPT"},
    {"pedidos_do_cliente_sem_repetir",
     {"update NOTA_FISCAL_ITEM set XPED = 'ab-1' where ID = %1", "update NOTA_FISCAL_ITEM set XPED = 'AB-1' where ID = %2"},
     "  Nota Fiscal referente ao(s) Pedido(s) ab-1", "", ""},
    {"armas_por_modelo",
     {"update NOTA_FISCAL_ITEM set TIPO_INFORMACAO_ADICIONAL = 3 where ID = %1",
      "insert into NOTA_FISCAL_ITEM_ARMAMENTOS (ID, FK_NOTA_FISCAL_ITEM, TIPO_ARMA, DESCRICAO, NRO_SERIE_ARMA, "
      "NRO_SERIE_CANO) values (91, %1, 0, 'PISTOLA', 'A1', 'C1')",
      "insert into NOTA_FISCAL_ITEM_ARMAMENTOS (ID, FK_NOTA_FISCAL_ITEM, TIPO_ARMA, DESCRICAO, NRO_SERIE_ARMA, "
      "NRO_SERIE_CANO) values (92, %1, 0, 'PISTOLA', 'A2', 'C2')",
      "insert into NOTA_FISCAL_ITEM_ARMAMENTOS (ID, FK_NOTA_FISCAL_ITEM, TIPO_ARMA, DESCRICAO, NRO_SERIE_ARMA, "
      "NRO_SERIE_CANO) values (93, %1, 1, 'FUZIL', 'A3', 'C3')"},
     " ", "",
     "Arma: PISTOLA Tipo:0 - Uso permitido; Nro Serie Arma/Cano: A1/C1,  A2/C2,   Arma: FUZIL Tipo:1 - Uso restrito; Nro "
     "Serie Arma/Cano: A3/C3,"},
    {"papel_imune",
     {"insert into NOTA_FISCAL_ITEM_PAPELIMUNE (ID, FK_NOTA_FISCAL_ITEM, NRO_RECOPI) values (1, %1, '20100101123456')"},
     " ", "", "Número do RECOPI:20100101123456"},
    {"combustivel_so_com_codigo_e_uf",
     {"insert into COMBUSTIVEL_TABELA_ANP (ID, CODIGO, PRODUTO) values (1, 210203001, 'GLP')",
      "insert into NOTA_FISCAL_ITEM_COMBUSTIVEL (ID, FK_NOTA_FISCAL_ITEM, FK_COMBUSTIVEL_TABELA_ANP) values (1, %1, 1)"},
     " ", "", "Codigo ANP: 210203001, UF Consumo: SP"},
    {"medicamento_dois_lotes",
     {"update NOTA_FISCAL_ITEM set TIPO_INFORMACAO_ADICIONAL = 2 where ID = %1",
      "insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, NUMERO_LOTE, QUANTIDADE_LOTE, DATA_FABRICACAO, "
      "DATA_VALIDADE, PRECO_MAXIMO, ANVISA_CODIGO) values (1, %1, 'L1', 1.5, '2026-01-02', '2027-01-02', 10, '1234')",
      "insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, NUMERO_LOTE, QUANTIDADE_LOTE, DATA_FABRICACAO, "
      "DATA_VALIDADE, PRECO_MAXIMO, ANVISA_CODIGO) values (2, %1, 'L2', 2, '2026-02-03', '2027-02-03', 12.5, '1234')"},
     " ", "",
     "Nro Lote: L1, L2; Dt Fab: 02/01/2026, 03/02/2026; Dt Val: 02/01/2027, 03/02/2027; Qtd Lote: 1,500, 2,000; Preco "
     "Maximo: 10,00, 12,50; Cod. Prod. ANVISA: 1234, 1234;"},
};

class ObservacaoCaso : public Observacao, public testing::WithParamInterface<CasoObs> {};

TEST_P(ObservacaoCaso, EscreveOsTextos)
{
    // Uses replace and not arg(), because a statement may name either item or neither of them.
    for (const char *s : GetParam().sql)
        Executar(QString::fromUtf8(s)
                     .replace(QStringLiteral("%1"), QString::number(FItens.at(0)))
                     .replace(QStringLiteral("%2"), QString::number(FItens.at(1))));
    Enviar();
    EXPECT_EQ(Obs(), std::string("[") + GetParam().obs + "]");
    EXPECT_EQ(Fisco(), GetParam().fisco);
    EXPECT_EQ(TextoItem(0).AsString().toStdString(), GetParam().item1);
    // Rebuilt, not appended to: a second run gives the same texts.
    const std::string lObs = Obs();
    // Kept from the first run to compare with the second, which starts from rows that already hold
    // these texts.
    const QString lItem = TextoItem(0).AsString();
    Enviar();
    EXPECT_EQ(Obs(), lObs);
    EXPECT_EQ(TextoItem(0).AsString(), lItem);
}

INSTANTIATE_TEST_SUITE_P(Nota, ObservacaoCaso, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Observacao, TextoDeItemLongoGuardaOs500Primeiros)
{
    NoItem(0, QStringLiteral("TIPO_INFORMACAO_ADICIONAL = 3"));
    // Three descriptions of 251 characters come to more than 750, well over the 500 that are kept.
    // The digit at the end makes them different models, so they are not merged under one heading.
    const QString lLonga = QString(250, QLatin1Char('X'));
    for (int k = 1; k <= 3; ++k)
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_ARMAMENTOS (ID, FK_NOTA_FISCAL_ITEM, TIPO_ARMA, DESCRICAO, "
                                "NRO_SERIE_ARMA, NRO_SERIE_CANO) values (%1, %2, 0, '%3', 'A', 'C')")
                     .arg(k)
                     .arg(FItens.at(0))
                     .arg(lLonga + QString::number(k)));
    Enviar();
    const QString t = TextoItem(0).AsString();
    EXPECT_EQ(t.size(), 500);
    // The beginning survives, so the cut is made at the end of the text.
    EXPECT_TRUE(t.startsWith(QStringLiteral("Arma: ") + lLonga));
}

// Both items start with an old text. The one with a tax situation gets an empty text that is not
// null, the one without it gets null, so readers of the column must handle both.
TEST_F(Observacao, TextoAntigoSemFraseFicaVazioENaoNulo)
{
    NoItem(0, QStringLiteral("INFORMACOES_ADICIONAIS = 'DE ANTES'"));
    NoItem(1, QStringLiteral("INFORMACOES_ADICIONAIS = 'DE ANTES', FK_SITUACAO_TRIB = null"));
    Enviar();
    EXPECT_EQ(TextoItem(0).AsString(), QString());
    EXPECT_FALSE(TextoItem(0).IsNull());
    EXPECT_TRUE(TextoItem(1).IsNull());
}

TEST_F(Observacao, MonofasicoEDesoneracaoSuframa)
{
    NoItem(0, QStringLiteral("FK_SITUACAO_TRIB = 3"));
    // Only this item has an exempted value, so the 7,00 in its own text is also the total in the
    // general text.
    NoItem(1, QStringLiteral("ICMS_DESONERADO_TIPO = 23, ICMS_DESONERADO_VALOR = 7"));
    Enviar();
    // The reform's exemption follows with no blank while the reform applies to NF-e.
    const std::string lReforma = TPZ_Geral::isEnabledRtcNfe() ? "Isencao de IBS e CBS conforme art. 463 da LC 214/2025" : "";
    EXPECT_EQ(Obs(), "[  Total do ICMS Desonerado R$ 7,00 .Remessa para Zona Franca de Manaus ou Area de Livre Comercio. "
                     "Isencao de ICMS (Convenio ICMS 65/88). Reducao a zero das aliquotas do PIS e COFINS (art. 2º da Lei "
                     "10.996, de 15/12/2004)" +
                         lReforma + "]");
    // Item texts keep their accents.
    EXPECT_EQ(TextoItem(0).AsString(),
              QStringLiteral("ICMS monofásico sobre combustíveis cobrado anteriormente conforme Convênio ICMS 199/2022;"));
    EXPECT_EQ(TextoItem(1).AsString(), QStringLiteral("ICMS Desonerado R$ 7,00 ."));
}

// Enviar is not called here: billing the order must write the texts by itself. The observation is
// attached to the ICMS row for SP and reaches the item through the tax rule.
TEST_F(Observacao, PedidoFaturadoLevaSeusTextos)
{
    Executar(QStringLiteral("insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (1, 'ICMS CONFORME RICMS/SP', 0)"));
    Executar(QStringLiteral("update ICMS_UF set FK_OBSERVACAO = 1 where FK_ICMS = 1 and UF = 'SP'"));
    Pedido(11, 50);
    Item(11, 1, 1, 50);
    std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
    c->SetPedidoID(11);
    const int lNota = c->Execute().first();
    // Nothing general applies: the text is the builder's single blank.
    EXPECT_EQ(Valor(QStringLiteral("select '[' || OBSERVACAO_2 || ']' from NOTA_FISCAL where ID = %1").arg(lNota)).AsString(),
              QStringLiteral("[ ]"));
    EXPECT_EQ(Valor(QStringLiteral("select INFORMACOES_ADICIONAIS from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(lNota))
                  .AsString(),
              QStringLiteral("ICMS CONFORME RICMS/SP"));
}

TEST_F(Observacao, SeriesDoPedidoRepartidasPelosItens)
{
    // Serial numbers are written only under this control mode; TearDown sets it back.
    GSysCfg()->Geral()->ControleItens = TCI_NroSerie;
    for (int k = 1; k <= 3; ++k) {
        Executar(QStringLiteral("insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (%1, 101, 'S%1')").arg(k));
        // S1 and S2 belong to order item 10001 and S3 to 10002.
        Executar(QStringLiteral("insert into PEDIDO_ITEM_GARANTIA (ID, FK_PEDIDO_ITEM, FK_PRODUTO_NRO_SERIE) values (%1, %2, "
                                "%1)")
                     .arg(k)
                     .arg(k < 3 ? 10001 : 10002));
    }
    // The quantities agree with the serials linked to each item: two for the first, one for the
    // second.
    NoItem(0, QStringLiteral("QUANTIDADE = 2"));
    NoItem(1, QStringLiteral("QUANTIDADE = 1"));
    Enviar();
    EXPECT_EQ(TextoItem(0).AsString(), QStringLiteral("Numero(s) de Serie: S1, S2"));
    EXPECT_EQ(TextoItem(1).AsString(), QStringLiteral("Numero(s) de Serie: S3"));
}

TEST_F(Observacao, EmpresaDoSimplesComCreditoAoContribuinte)
{
    // This is the configuration object of company 21 itself and not a copy, so the changes act on
    // the builder directly.
    TSysCfgEmpresa *e = GSysCfg()->Empresa(21);
    e->RegimeApuracaoICMS = CadRegICMS_SIMPLES_NACIONAL;
    e->CRT = TrbtCRT_SimplesNacional;
    // The first item is 1 x 100, so a rate of 2.56 percent gives a credit of 2.56.
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set ICMS_SIMPLES_NACIONAL_PERC = 2.56, ICMS_SIMPLES_NACIONAL_VALOR = "
                            "2.56 where ID = %1")
                 .arg(FItens.at(0)));
    // The rows are written by hand and nothing adds up the items, so the header total has to be
    // set to the same 2.56.
    Executar(QStringLiteral("update NOTA_FISCAL set TOTAL_ICMS_SN_VALOR = 2.56, OPERACAO_FINALIDADE = 0"));
    Enviar();
    EXPECT_EQ(Obs(), "[  Documento emitido por ME ou EPP optante pelo Simples Nacional. Nao gera direito a "
                     "Credito Fiscal de IPI. Permite o aproveitamento do credito de ICMS no valor de R$ "
                     "2,56; Correspondente a aliquota de 2,56, nos termos do Art. 23 da LC 123/2006.]");
    // Puts the tax regime back, as the object belongs to the shared configuration.
    e->RegimeApuracaoICMS = CadRegICMS_Nenhum;
}

}  // namespace

namespace {

// The fiscal-printer edition reads the digest of its PAF data file (section,
// key and value kept scrambled) and puts it in front of the general text;
// this edition, or that one without the file, leaves the text alone.
struct CasoPaf {
    const char *nome;
    const char *executavel;
    bool arquivo;
    const char *obs;
};
void PrintTo(const CasoPaf &c, std::ostream *os)
{
    *os << c.nome;
}
// The edition is recognised with or without ".exe" and in either letter case. The digest is
// followed by a blank and then by the usual single blank of an empty text, which gives the two
// blanks before the bracket.
const CasoPaf kPafs[] = {
    {"edicao_paf_com_arquivo", "zelnarpaf", true, "[MD5: 0123ABCD  ]"},
    {"edicao_paf_windows_com_arquivo", "ZelnarPAF.exe", true, "[MD5: 0123ABCD  ]"},
    {"edicao_paf_sem_arquivo", "zelnarpaf", false, "[ ]"},
    {"esta_edicao_nao_le", "zelnar", true, "[ ]"},
};

class ObservacaoPaf : public Observacao, public testing::WithParamInterface<CasoPaf> {
protected:
    // The executable name and the data file path are kept outside the fixture, so both are put
    // back before the base TearDown runs.
    void TearDown() override
    {
        TOtr_NotaFiscalObservacaoSet::SetNomeExecutavel(QString());
        if (DadosGerais)
            DadosGerais->SetPathDadosPAFIni(FPafAnterior);
        Observacao::TearDown();
    }
    QString FPafAnterior;
};

// The text is turned into Windows-1252 bytes before it is scrambled, so the scrambling works on
// those bytes and not on UTF-8.
QByteArray Embaralhado(const char *p)
{
    return TPZ_Criptografia::Criptografar(ToWindows1252(QString::fromUtf8(p)));
}

TEST_P(ObservacaoPaf, Md5NaFrenteDoTexto)
{
    const CasoPaf &c = GetParam();
    // Lies in the test's own folder. When the case wants no file, the path is still set and simply
    // names a file that does not exist.
    const QString lArquivo = QDir(FPastaBase.path()).filePath(QStringLiteral("DadosPAF.ini"));
    if (c.arquivo) {
        // The file object ends with this block, which flushes and closes the file before Enviar
        // reads it.
        QFile f(lArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Section name, key and value are scrambled one by one, while the brackets, the equals
        // sign and the line ends stay plain, so the file keeps its INI structure.
        f.write("[" + Embaralhado("DadosGerais") + "]\r\n" + Embaralhado("COD_MD5") + "=" + Embaralhado("0123ABCD") + "\r\n");
    }
    // Saved before the path is changed, for TearDown to restore.
    FPafAnterior = DadosGerais->PathDadosPAFIni();
    DadosGerais->SetPathDadosPAFIni(lArquivo);
    TOtr_NotaFiscalObservacaoSet::SetNomeExecutavel(QString::fromUtf8(c.executavel));
    Enviar();
    EXPECT_EQ(Obs(), c.obs);
}

INSTANTIATE_TEST_SUITE_P(Paf, ObservacaoPaf, testing::ValuesIn(kPafs),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
