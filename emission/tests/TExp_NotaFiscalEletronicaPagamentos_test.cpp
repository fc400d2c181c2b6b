/*
 * Checks which payments, change and installments end up in the document, comparing payments as one
 * compact string made by Pagamentos. NF-e cases come from a table of SQL statements with the
 * expected result or refusal. NFC-e tests first prepare the till with NotaNFCe and then add
 * entries with Entrada, some with card-terminal records beside them. Billing tests create an
 * account with installments through NotaComParcelas. Settings, the clock and the pending terminal
 * records live outside the fixture's rows, so tests that change them must mind what stays behind.
 */
#include <gtest/gtest.h>

#include "BaseNotaEmissao.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/T_TefDadosPendente.h"

// The payment group: an NF-e from the invoice's payments, an NFC-e from the till's entries
// of its order with cards, PIX and card-terminal records; and the billing group.

using namespace EmissaoTeste;

namespace {

// Prints enumerated fields by their position in the enum, not by the code the layout writes. The 3
// in "90:0:3:0" is therefore an ordinal, and reordering such an enum would change the expected
// strings.
QString N(int v)
{
    return QString::number(v);
}

// Each payment as tPag:vPag:indPag:tpIntegra:tBand:CNPJ:cAut, then "|troco".
QString Pagamentos(const TNFe &n)
{
    // CurrToStr uses a decimal comma and the entries are joined by commas too, so "99:0,01:0:0:::"
    // is one payment of 0.01, not two entries.
    QStringList l;
    for (const TpagCollectionItem &p : n.pag)
        l << FormaPagamentoToStr(p.tPag) + QLatin1Char(':') + CurrToStr(p.vPag) + QLatin1Char(':') + N(p.indPag) +
                 QLatin1Char(':') + N(p.tpIntegra) + QLatin1Char(':') + BandeiraCartaoToStr(p.tBand) + QLatin1Char(':') +
                 p.CNPJ + QLatin1Char(':') + p.cAut;
    return l.join(QLatin1Char(',')) + QLatin1Char('|') + CurrToStr(n.pag.vTroco);
}

// One row of the NF-e table: statements to run on a fresh invoice and the single text the result
// must equal.
struct CasoPagamentoNFe {
    const char *nome;
    QList<const char *> sql;  // %1 the invoice id
    const char *esperado;     // Pagamentos(), or the refusal
    // Tells which text esperado is held against: the refusal from Gerar when true, the payment
    // string otherwise.
    bool recusa = false;
};

// The rows pin how stored types map to document codes: 0 to 01, 2 to 03, 3 to 04, 9 and 11 to 15
// and 99, 14 to 17, 20 to 91. Stored TPINTEGRA 2 prints as 1 and 1 prints as 2; brand 25 gives 06
// and brand 60 gives 99. Change of 5 is kept with a PIX payment of 305, but drops to 0 when type
// 20 is among the payments. Type 21 and TPINTEGRA 5 are refused.
const CasoPagamentoNFe kNFe[] = {
    {"sem_pagamento_90", {}, "90:0:3:0:::|0"},
    {"dinheiro_e_posterior_sem_troco",
     {"insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR) values (1, %1, 0, 50)",
      "insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR) values (2, %1, 20, 250)",
      "update NOTA_FISCAL set TOTAL_PAGAMENTO_TROCO = 5 where ID = %1"},
     "01:50:0:0:::,91:0:3:0:::|0"},
    {"pix_integrado_e_troco",
     {"insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR, TPINTEGRA, CAUT, CNPJ, CNPJRECEB, IDTERMPAG) "
      "values (1, %1, 14, 305, 2, 'E2E123', '11.444.777/0001-61', '11222333000181', 'T1')",
      "update NOTA_FISCAL set TOTAL_PAGAMENTO_TROCO = 5 where ID = %1"},
     "17:305:0:1::11444777000161:E2E123|5"},
    {"cartao_elo_credito_nao_integrado",
     {"insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR, TPINTEGRA, TBAND, CAUT) "
      "values (1, %1, 2, 300, 1, 25, '998877')"},
     "03:300:0:2:06::998877|0"},
    {"cartao_bandeira_elo_simples_e_outros",
     {"insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR, TPINTEGRA, TBAND) values (1, %1, 3, 300, 0, 60)"},
     "04:300:0:0:99::|0"},
    {"outros_sem_descricao", {"insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR) values (1, %1, 11, 300)"},
     "99:300:0:0:::|0"},
    {"pix_automatico_recusado",
     {"insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR) values (1, %1, 21, 300)"},
     "Pagamento Pix Auto Ainda não implementado.", true},
    {"tpintegra_desconhecido_recusado",
     {"insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR, TPINTEGRA) values (1, %1, 2, 300, 5)"},
     "tpIntegra não disponivel na nfe!", true},
};

// GoogleTest finds this overload by the argument's namespace and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const CasoPagamentoNFe &c, std::ostream *os) { *os << c.nome; }

// The base is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class PagamentoNFe : public BaseNotaEmissao, public testing::WithParamInterface<CasoPagamentoNFe> {};

}  // namespace

TEST_P(PagamentoNFe, DaNotaFiscalPagamento)
{
    const CasoPagamentoNFe &c = GetParam();
    const qint32 n = NotaPadrao();
    // Removes whatever payments the standard invoice may have, so that the statements of the case
    // alone decide the result; the first case, with none, relies on this.
    Executar(S("delete from NOTA_FISCAL_PAGAMENTO where FK_NOTA_FISCAL = %1").arg(n));
    for (const char *d : c.sql)
        Executar(Sql(d, n));
    QString lVisto;
    // Both outcomes are caught, since one test body serves accepted and refused cases.
    const QString lErro = Gerar(n, [&](TNFe &nfe) { lVisto = Pagamentos(nfe); });
    EXPECT_EQ((c.recusa ? lErro : lVisto).toStdString(), std::string(c.esperado));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Emissao, PagamentoNFe, testing::ValuesIn(kNFe),
                         [](const auto &info) { return std::string(info.param.nome); });

// The till of an NFC-e: terminal T01, a card of acquirer C2 (brand MASTERCARD), the bank
// PIX account of the company, and the order's entries.
class PagamentoNFCe : public BaseNotaEmissao {
protected:
    // Turns the standard invoice into an NFC-e and fills the tables its payments are looked up in.
    // Entrada depends on the till, the payment types, the card and the PIX setup created here, so
    // this has to run first.
    qint32 NotaNFCe()
    {
        const qint32 n = NotaPadrao();
        // The statements run in the order written, with referenced rows ahead of those that point
        // to them: terminal before till, bank before current account before PIX setup. Sql puts
        // the invoice id where a statement has %1.
        for (const QString &c : {
                 // Order 10 is the link between the invoice and the till, because Entrada books on
                 // that order. The item's IPI is cleared next, since an NFC-e with IPI is refused.
                 S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, SERIE = '2', FK_PEDIDO = 10, INDICACAO_PRESENCA = 1, "
                   "OPERACAO_FINALIDADE = 1, FRETE_POR_CONTA = 4 where ID = %1"),
                 S("update NOTA_FISCAL_ITEM set IPI_PERCENTUAL = 0 where FK_NOTA_FISCAL = %1"),
                 S("insert into TERMINAL (ID, COD_TERMINAL, DESCRICAO, STATUS) values (1, 1, 'CAIXA 1', 0)"),
                 S("insert into CAIXA (ID, FK_TERMINAL, FK_EMPRESA) values (1, 1, 21)"),
                 S("update CADASTRO set CNPJ_CPF = '11.444.777/0001-61' where ID = 32"),
                 S("insert into CARTAO (ID, DESCRICAO, STATUS, TIPO, BANDEIRA, FK_CADASTRO_CREDENCIADORA) "
                   "values (1, 'MASTER', 0, 0, 1, 32)"),
                 S("insert into BANCO (ID, DESCRICAO, CNPJ) values (77, 'BANCO PIX', '00.000.000/0001-91')"),
                 S("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO) "
                   "values (1, 'PIX', 0, 0, 21, 77)"),
                 S("insert into SYS_CONFIG_PIX (ID, PIX_KEY, FK_BANCO, FK_CONTA_CORRENTE, STATUS) values (1, 'k', 77, 1, 0)"),
                 S("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (1, 'DINHEIRO', 0, 0)"),
                 S("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (2, 'CREDITO', 2, 0)"),
                 S("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (3, 'PIX', 32, 0)"),
                 S("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (4, 'TEF CREDITO', 31, 0)"),
                 S("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (5, 'IFOOD', 27, 0)"),
             })
            Executar(Sql(c.toUtf8().constData(), n));
        return n;
    }
    // Adds one till entry. pTipo is the row id in TIPO_PAGAMENTO, not its TIPO: 4 means the row
    // 'TEF CREDITO', whose TIPO is 31. pES is 0 for money in and 1 for change given out. pExtra
    // supplies exactly three SQL values in order: card, PIX setup and PIX end-to-end code.
    void Entrada(int pId, int pTipo, double pValor, int pES = 0, const char *pExtra = "null, null, null")
    {
        Executar(S("insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA, FK_CAIXA, FK_CARTAO, "
                   "FK_SYS_CONFIG_PIX, E2E_PIX) values (%1, 10, %2, %3, %4, 1, %5)")
                     .arg(pId)
                     .arg(pTipo)
                     .arg(pValor, 0, 'f', 2)
                     .arg(pES)
                     .arg(S(pExtra)));
    }
    // Environment 0 is production and 1 is test; the setting belongs to company 21, the one that
    // owns the till.
    void Producao() { Executar(S("update PARAMETROS_IMPRESSO set NFCE_AMBIENTE = 0 where FK_EMPRESA = 21")); }
    void Em(int a, int m, int d)
    {
        // The date parts are captured by value, because the clock function is called long after
        // this method has returned.
        TExp_NotaFiscalEletronica::SetRelogio([=] { return EncodeDateTime(a, m, d, 12, 0, 0, 0); });
    }
};

TEST_F(PagamentoNFCe, DinheiroCartaoPixEOutrosComTroco)
{
    const qint32 n = NotaNFCe();
    Executar(S("insert into CONTA (ID, FK_CADASTRO, FK_NOTA_FISCAL, ORIGEM, TOTAL_NOMINAL) values (1, 31, %1, 0, 100)").arg(n));
    // The terminal record has the same order and value, 100, as the card entry below, which is how
    // the payment comes by the authorization AUT1.
    Executar(S("insert into CONTA_TEF (ID, FK_PEDIDO, FK_CONTA, VALOR, NSU, CODIGO_AUTORIZACAO) values (1, 10, 1, 100, '1', 'AUT1')"));
    Entrada(1, 1, 55);
    Entrada(2, 2, 100, 0, "1, null, null");
    Entrada(3, 3, 150, 0, "null, 1, 'E2EPIX'");
    Entrada(4, 5, 0.01);
    // Money going out becomes the change, not a payment. The entries in add up to 55 + 100 + 150 +
    // 0.01 = 305.01, and less 5.01 that leaves the 300 of the invoice.
    Entrada(5, 1, 5.01, 1);
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) {
                  // The card's CNPJ is that of its acquirer, record 32, and the PIX one that of
                  // bank 77, both without punctuation. The PIX end-to-end code takes the place of
                  // the authorization.
                  EXPECT_EQ(Pagamentos(nfe), S("01:55:0:0:::,03:100:0:2:02:11444777000161:AUT1,"
                                               "17:150:0:1::00000000000191:E2EPIX,99:0,01:0:0:::|5,01"));
                  // A type without a code of its own goes out as 99 and needs a description, taken
                  // here from the name of the payment type.
                  EXPECT_EQ(nfe.pag[3].xPag, S("IFOOD"));
                  // The card data of every entry, now in force.
                  EXPECT_EQ(nfe.pag[0].idTermPag, S("1"));
                  EXPECT_EQ(nfe.pag[0].CNPJReceb, S("11222333000181"));
                  EXPECT_EQ(nfe.pag[2].CNPJReceb, S("11222333000181"));
                  EXPECT_EQ(nfe.pag[0].dPag, DateOf(nfe.Ide.dEmi));
                  // No billing group for an NFC-e, not even with the setting.
                  EXPECT_EQ(nfe.Cobr.Dup.Count(), 0);
              }),
              QString());
}

TEST_F(PagamentoNFCe, SemEntradasNoCaixa90)
{
    // The till and the order exist but nothing is booked on them, which gives code 90 with value
    // 0.
    const qint32 n = NotaNFCe();
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(Pagamentos(nfe), S("90:0:3:0:::|0")); }), QString());
}

// The walk-in customer of an NFC-e is named only by the document typed at the sale and a
// valid e-mail; a recipient with an address and a document of its own is written whole,
// and another state is refused.
TEST_F(PagamentoNFCe, DestinatarioCurtoDoConsumidorPadrao)
{
    const qint32 n = NotaNFCe();
    // Blanks and punctuation around the typed document and capitals in the e-mail are there on
    // purpose: the document must show bare digits and a trimmed address in lower case.
    Executar(S("update NOTA_FISCAL set CNPJ_CPF_CLIENTE = ' 123.456.789-09 ', NFCE_EMAIL = ' Consumidor@Exemplo.com.br' "
               "where ID = %1").arg(n));
    // Making customer 31 the default one is what turns the recipient into the walk-in customer;
    // name and address then stay empty.
    GSysCfg()->Geral()->CfgDefault()->ClienteId = 31;
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) {
                  EXPECT_EQ(nfe.Dest.CNPJCPF.toStdString(), "12345678909");
                  EXPECT_EQ(nfe.Dest.Email.toStdString(), "consumidor@exemplo.com.br");
                  EXPECT_EQ(nfe.Dest.xNome.toStdString(), "");
                  EXPECT_EQ(nfe.Dest.EnderDest.xLgr.toStdString(), "");
              }).toStdString(),
              "");
    GSysCfg()->Geral()->CfgDefault()->ClienteId = 0;
    // With no default customer and the delivery address flag set, the recipient's registered
    // document replaces the 12345678909 typed at the sale.
    Executar(S("update NOTA_FISCAL set NOTA_FISCAL_ENDERECO_ENTREGA = 1 where ID = %1").arg(n));
    FDriver.reset();
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(nfe.Dest.CNPJCPF.toStdString(), "11444777000161"); }).toStdString(), "");
    // Record 32 belongs to another state, so the same sale becomes an interstate one.
    Executar(S("update NOTA_FISCAL set FK_CADASTRO = 32 where ID = %1").arg(n));
    Executar(S("update CADASTRO_ENDERECO set LOGRADOURO = 'DO PORTO', BAIRRO = 'CAIS' where ID = 32"));
    FDriver.reset();
    EXPECT_EQ(Gerar(n).toStdString(), "Nota Fiscal Eletronica de Consumidor, não aceita operação interestadual!");
}

TEST_F(PagamentoNFCe, NFCeComIpiRecusada)
{
    const qint32 n = NotaNFCe();
    // NotaNFCe sets the IPI to 0, so it must be raised after that call.
    Executar(S("update NOTA_FISCAL_ITEM set IPI_PERCENTUAL = 5 where FK_NOTA_FISCAL = %1").arg(n));
    EXPECT_EQ(Gerar(n).toStdString(), "NFC-e não pode possuir IPI maior que 0!");
}

// Before 1 July 2024 in production the card data stays out; after, it goes in; the test
// environment has it from 26 March 2024.
TEST_F(PagamentoNFCe, DadosDoCartaoDosDoisLadosDaData)
{
    const qint32 n = NotaNFCe();
    // A plain cash entry is enough, because the terminal and the receiver's CNPJ are written for
    // it as well once the rule is in force.
    Entrada(1, 1, 300);
    Producao();
    // Builds the invoice anew under the current clock and environment and returns "terminal/CNPJ";
    // a lone "/" means that both are empty. It uses EXPECT because ASSERT returns without a value,
    // which does not compile in a lambda that returns a string.
    const auto lTerminal = [&] {
        QString t;
        FDriver.reset();
        EXPECT_EQ(Gerar(n, [&](TNFe &nfe) { t = nfe.pag[0].idTermPag + QLatin1Char('/') + nfe.pag[0].CNPJReceb; }), QString());
        return t;
    };
    Em(2024, 6, 30);
    EXPECT_EQ(lTerminal(), S("/"));
    Em(2024, 7, 2);
    EXPECT_EQ(lTerminal(), S("1/11222333000181"));
    // The same invoice moves to the test environment, where 27 March 2024 already has the data
    // that production lacked on 30 June.
    Executar(S("update PARAMETROS_IMPRESSO set NFCE_AMBIENTE = 1 where FK_EMPRESA = 21"));
    Em(2024, 3, 27);
    EXPECT_EQ(lTerminal(), S("1/11222333000181"));
    Em(2024, 3, 25);
    EXPECT_EQ(lTerminal(), S("/"));
}

// Two card-terminal payments of one value take one record each, by their NSUs.
TEST_F(PagamentoNFCe, DoisCartoesTefDoMesmoValorUsamDoisNSUs)
{
    const qint32 n = NotaNFCe();
    // Value and order are equal in both records, so a match by value alone would give A1 twice; a
    // record once taken must not serve the second entry.
    Executar(S("insert into CONTA_TEF (ID, FK_PEDIDO, VALOR, NSU, BANDEIRA, TIPO_CARTAO, NRO_DOCUMENTO, "
               "CNPJ_CREDENCIADORA, CODIGO_AUTORIZACAO) values (1, 10, 150, '111', 0, 1, 'D1', '11444777000161', 'A1')"));
    Executar(S("insert into CONTA_TEF (ID, FK_PEDIDO, VALOR, NSU, BANDEIRA, TIPO_CARTAO, NRO_DOCUMENTO, "
               "CNPJ_CREDENCIADORA, CODIGO_AUTORIZACAO) values (2, 10, 150, '222', 1, 0, 'D2', '11444777000161', 'A2')"));
    Entrada(1, 4, 150);
    Entrada(2, 4, 150);
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) {
                  // Both entries use the type named 'TEF CREDITO', yet the codes are 03 and 04:
                  // the card kind follows the record, with TIPO_CARTAO 1 giving 03 and 0 giving
                  // 04. Stored brands 0 and 1 give 01 and 02.
                  EXPECT_EQ(Pagamentos(nfe), S("03:150:0:1:01:11444777000161:A1,04:150:0:1:02:11444777000161:A2|0"));
                  EXPECT_TRUE(nfe.InfAdic.infCpl.contains(S(" TEF Valor:150,00 DOC:D1 Aut:A1.")));
                  EXPECT_TRUE(nfe.InfAdic.infCpl.contains(S(" TEF Valor:150,00 DOC:D2 Aut:A2.")));
              }),
              QString());
}

TEST_F(PagamentoNFCe, TefSemRegistroViraDeposito)
{
    const qint32 n = NotaNFCe();
    // The entry is of the terminal type, but there is no terminal record to back it, so it goes
    // out as 16 with no card data.
    Entrada(1, 4, 300);
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(Pagamentos(nfe), S("16:300:0:0:::|0")); }), QString());
}

// A pending record of the terminal of this sale comes first; a wallet pays as PIX.
TEST_F(PagamentoNFCe, RegistroPendenteDeCarteiraDigital)
{
    const qint32 n = NotaNFCe();
    Entrada(1, 4, 300);
    // The list belongs to a single shared instance and is taken by reference, so what is added
    // here would be seen by later tests.
    auto &l = T_TefDadosPendente::GetInstance()->DadosPendente();
    auto d = std::make_unique<TDadosPendente>();
    d->DescricaoPagto = S("TEF CREDITO");
    // The value equals that of the till entry, and the description is that of its payment type.
    d->ValorTotal = 300;
    d->NSU = S("9");
    d->UUID = S("U9");
    // The wallet flag changes the code from card to 17, and the end-to-end code E2E9 is written as
    // the authorization instead of the NSU.
    d->CarteiraDigital = true;
    d->CarteiraDigital_NomeCarteiraDigital = S("CARTEIRA");
    d->CarteiraDigital_EndToEndID = S("E2E9");
    d->Credenciadora_CNPJ = S("11444777000161");
    // Ownership passes to the list; d is empty from here on.
    l.push_back(std::move(d));
    const QString lErro = Gerar(n, [](TNFe &nfe) {
        EXPECT_EQ(Pagamentos(nfe), S("17:300:0:1::11444777000161:E2E9|0"));
        EXPECT_TRUE(nfe.InfAdic.infCpl.contains(S(" CARTEIRA :300,00 Aut:E2E9.")));
    });
    // Clears the shared list before the result is checked. The iterators and records are gone
    // after this, but lErro is a separate string.
    l.clear();
    EXPECT_EQ(lErro, QString());
}

// ----------------------------------------------------------------- billing group

class Cobranca : public BaseNotaEmissao {
protected:
    // Makes an invoice of 300 with one installment for each number of days in pDias, split evenly.
    // For {30, 60} that is 150.00 due on 9 June and 150.00 due on 9 July 2026. An empty list gives
    // an account without installments and never reaches the division.
    qint32 NotaComParcelas(const QList<int> &pDias)
    {
        // Without this setting the billing group would not be asked for, and the tests that expect
        // it would find nothing.
        GSysCfg()->Geral()->Fiscal()->NFE()->DuplicataImprimir = true;
        const qint32 n = NotaPadrao();
        // The issue date is fixed to the day the due dates count from, so 0 days means due on the
        // day of issue whatever the clock says.
        Executar(S("update NOTA_FISCAL set DATA_HORA_EMISSAO = '2026-05-10 10:00:00' where ID = %1").arg(n));
        Executar(S("insert into CONTA (ID, DOCUMENTO, FK_CADASTRO, FK_NOTA_FISCAL, ORIGEM, TOTAL_NOMINAL) "
                   "values (1, '1001', 31, %1, 0, 300)").arg(n));
        int i = 0;
        for (int d : pDias) {
            ++i;
            Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, DATA_VENCIMENTO, VALOR_PARCELA) "
                       "values (%1, 1, dateadd(%2 day to date '2026-05-10'), %3)")
                         .arg(i)
                         .arg(d)
                         .arg(300.0 / pDias.size(), 0, 'f', 2));
        }
        return n;
    }
};

TEST_F(Cobranca, DuasParcelasFaturaEDuplicatasNumeradas)
{
    const qint32 n = NotaComParcelas({30, 60});
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) {
                  // The bill takes its number from the account's document, 1001, while the
                  // installments are numbered from 001 in their own sequence.
                  EXPECT_EQ(nfe.Cobr.Fat.nFat, S("1001"));
                  EXPECT_EQ(nfe.Cobr.Fat.vOrig, Currency(300));
                  EXPECT_EQ(nfe.Cobr.Fat.vLiq, Currency(300));
                  ASSERT_EQ(nfe.Cobr.Dup.Count(), 2);
                  EXPECT_EQ(nfe.Cobr.Dup[0].nDup, S("001"));
                  EXPECT_EQ(nfe.Cobr.Dup[1].nDup, S("002"));
                  EXPECT_EQ(nfe.Cobr.Dup[1].vDup, Currency(150));
              }),
              QString());
}

TEST_F(Cobranca, UmaParcelaNoDiaDaEmissaoSemCobranca)
{
    // The setting is on and an installment exists, so the empty group comes from its due date
    // being the issue date; the bill itself stays blank along with the installments.
    const qint32 n = NotaComParcelas({0});
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) {
                  EXPECT_EQ(nfe.Cobr.Dup.Count(), 0);
                  EXPECT_EQ(nfe.Cobr.Fat.nFat, QString());
                  EXPECT_EQ(nfe.Cobr.Fat.vLiq, Currency());
              }),
              QString());
}

TEST_F(Cobranca, ParcelaAPrazoMarcaOsPagamentos)
{
    const qint32 n = NotaComParcelas({30});
    Executar(S("delete from NOTA_FISCAL_PAGAMENTO where FK_NOTA_FISCAL = %1").arg(n));
    // The payment row says nothing of a term. The 1 in the third place of "15:300:1:0" comes from
    // the installment due after 30 days, where the table cases without installments show 0 for
    // ordinary payments.
    Executar(S("insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR) values (1, %1, 9, 300)").arg(n));
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(Pagamentos(nfe), S("15:300:1:0:::|0")); }), QString());
}
