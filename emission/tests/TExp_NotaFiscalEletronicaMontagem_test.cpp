/*
 * Builds invoices in a test database, bends them with direct SQL updates and checks the NF-e
 * document made from them. A test usually takes an invoice from NotaPadrao, links a second one to
 * it through Referenciar, and calls Gerar, whose callback sees the finished document and whose
 * return value is the refusal text, empty on success. The queue test uses the driver itself, with
 * NotaAdd and Montar. Database rows, the clock and the driver are shared state within a test, so a
 * second build of the same invoice is preceded by FDriver.reset().
 */
#include <gtest/gtest.h>

#include "BaseNotaEmissao.h"

// Document assembly: the referenced documents of the header, the synthetic item of a
// complementary invoice without items, and what a refused invoice leaves behind.

using namespace EmissaoTeste;

namespace {

// Adds the referenced side to the base fixture: Referenciar makes and links the second invoice,
// Chave gives it an access key, and Referencias turns the header's reference group into one string
// to compare. Chave needs the id Referenciar returns, so it comes second.
class Montagem : public BaseNotaEmissao {
protected:
    // A second invoice (the one referred to), billed from order 20, and the link to it.
    qint32 Referenciar(qint32 pOrigem, int pModelo, const char *pAjuste = nullptr)
    {
        // Order 20 and number 900 are fixed here, so a test can call this once; expected texts
        // such as "NOTA FISCAL 900 - 15/03/2026" rest on them and on the date set below.
        Pedido(20, {{2, 100}});
        const qint32 d = Faturar(20, 900);
        Executar(S("update NOTA_FISCAL set MODELO_DOC_FISCAL = %1, DATA_EMISSAO = '2026-03-15' where ID = %2").arg(pModelo).arg(d));
        // The adjustment runs after the model and date are written, so it can override them. Its
        // single %1 takes the id of the referenced invoice, not that of the invoice under test.
        if (pAjuste)
            Executar(S(pAjuste).arg(d));
        // The link row borrows the referenced invoice's id as its own, which stays unique as long
        // as an invoice is referenced once.
        Executar(S("insert into NOTA_FISCAL_LOTE (ID, FK_NOTA_FISCAL_ORIGEM, FK_NOTA_FISCAL_DESTINO) values (%1, %2, %3)")
                     .arg(d)
                     .arg(pOrigem)
                     .arg(d));
        return d;
    }
    void Chave(qint32 pNota, int pTipo, const QString &pChave)
    {
        // The first arg fills both %1 places, so the row id equals the invoice id and an invoice
        // can get one key row this way.
        Executar(S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO, XML_TIPO) values (%1, %1, '%2', %3)")
                     .arg(pNota)
                     .arg(pChave)
                     .arg(pTipo));
    }
    // Writes a reference by the first form that is filled: access key, then invoice number, then
    // fiscal coupon. An entry with none of the three becomes "vazia", so an empty group shows up
    // in the comparison instead of vanishing.
    static QString Referencias(const TNFe &n)
    {
        QStringList l;
        for (const TNFrefCollectionItem &r : n.Ide.NFref) {
            if (!r.refNFe.isEmpty())
                l << S("NFe:") + r.refNFe;
            else if (r.RefNF.nNF != 0)
                l << QStringLiteral("NF:%1/%2/%3/%4/%5/%6")
                         .arg(r.RefNF.cUF)
                         .arg(r.RefNF.CNPJ)
                         .arg(r.RefNF.modelo)
                         .arg(r.RefNF.serie)
                         .arg(r.RefNF.nNF)
                         .arg(r.RefNF.AAMM);
            else if (r.RefECF.modelo != ECFModRefVazio)
                l << QStringLiteral("ECF:%1/%2/%3").arg(ECFModRefToStr(r.RefECF.modelo), r.RefECF.nECF, r.RefECF.nCOO);
            else
                l << S("vazia");
        }
        return l.join(QLatin1Char(','));
    }
    // The digits agree with the invoice Referenciar makes: 2603 for March 2026, CNPJ
    // 11222333000181 and number 000000900.
    const QString kChave = S("35260311222333000181550010000009001123456785");
};

}  // namespace

TEST_F(Montagem, ReferenciaNFePelaChaveGuardada)
{
    const qint32 n = NotaPadrao();
    const qint32 d = Referenciar(n, 24);
    Chave(d, 0, kChave);
    // The callback checks the content and the outer assertion checks that nothing was refused;
    // without the latter a refusal could pass unnoticed if the callback did not run.
    ASSERT_EQ(Gerar(n, [&](TNFe &nfe) { EXPECT_EQ(Referencias(nfe), S("NFe:") + kChave); }), QString());
}

TEST_F(Montagem, ReferenciaNotaModelo01DoEmissor)
{
    const qint32 n = NotaPadrao();
    // No key is stored, so the reference falls back to the invoice's own data. Model 0 comes out
    // as 1, series 3 from the adjustment, number 900, and the date 2026-03-15 as 2603.
    Referenciar(n, 0, "update NOTA_FISCAL set SERIE = '3' where ID = %1");
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(Referencias(nfe), S("NF:35/11222333000181/1/3/900/2603")); }), QString());
}

TEST_F(Montagem, ReferenciaCupomFiscal)
{
    const qint32 n = NotaPadrao();
    Executar(S("insert into ECF_EQUIPAMENTO (ID, NUMERO_CAIXA) values (1, '7')"));
    Referenciar(n, 26, "update NOTA_FISCAL set FK_ECF_EQUIPAMENTO = 1 where ID = %1");
    // The coupon number is read from the order, not from the invoice. The update has to follow
    // Referenciar, which creates order 20; earlier it would match no row.
    Executar(S("update PEDIDO set ECF_COO = '123456' where ID = 20"));
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(Referencias(nfe), S("ECF:2D/7/123456")); }), QString());
}

// A model the layout has no reference group for is left out rather than written empty.
TEST_F(Montagem, ModeloSemGrupoDeReferenciaFicaDeFora)
{
    const qint32 n = NotaPadrao();
    // The link row does exist here, so the count of 0 comes from model 5 and not from a missing
    // reference.
    Referenciar(n, 5);
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(nfe.Ide.NFref.Count(), 0); }), QString());
}

// Returns from 1 September 2026 carry their references per item, not in the header.
TEST_F(Montagem, DevolucaoDesdeSetembroDe2026SemReferenciaNoCabecalho)
{
    const qint32 n = NotaPadrao();
    const qint32 d = Referenciar(n, 24);
    Chave(d, 0, kChave);
    Executar(S("update NOTA_FISCAL set NFE_EMISSAO_FINALIDADE = 3 where ID = %1").arg(n));
    // The two clock settings lie on either side of midnight of 1 September while the data stays
    // the same, so the change from one reference to none can come from the date alone.
    TExp_NotaFiscalEletronica::SetRelogio([] { return EncodeDateTime(2026, 8, 31, 23, 0, 0, 0); });
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(nfe.Ide.NFref.Count(), 1); }), QString());
    TExp_NotaFiscalEletronica::SetRelogio([] { return EncodeDateTime(2026, 9, 1, 8, 0, 0, 0); });
    // Drops the driver of the first build, so the second document is not mixed with what the first
    // left in it.
    FDriver.reset();
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(nfe.Ide.NFref.Count(), 0); }), QString());
}

// An item with its own reference takes the place of the header's references.
TEST_F(Montagem, ReferenciaDoItemDispensaAsDoCabecalho)
{
    const qint32 n = NotaPadrao();
    const qint32 d = Referenciar(n, 24);
    Chave(d, 0, kChave);
    // The header link made by Referenciar stays in place, so a count of 0 shows that the item's
    // key displaced it.
    Executar(S("update NOTA_FISCAL_ITEM set REF_CHAVEACESSO = '%1', REF_NITEM = 1 where FK_NOTA_FISCAL = %2").arg(kChave).arg(n));
    ASSERT_EQ(Gerar(n, [&](TNFe &nfe) {
                  EXPECT_EQ(nfe.Ide.NFref.Count(), 0);
                  EXPECT_EQ(nfe.Det[0].DFeReferenciado.chaveAcesso, kChave);
              }),
              QString());
}

TEST_F(Montagem, NotaDeCreditoSoReferenciaRetornoOuReducao)
{
    const qint32 n = NotaPadrao();
    const qint32 d = Referenciar(n, 24);
    Chave(d, 0, kChave);
    // Purpose 4 with credit type 1 drops the reference although link and key are present; changing
    // the type alone to 4 brings it back.
    Executar(S("update NOTA_FISCAL set NFE_EMISSAO_FINALIDADE = 4, TPNFCREDITO = 1 where ID = %1").arg(n));
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(nfe.Ide.NFref.Count(), 0); }), QString());
    Executar(S("update NOTA_FISCAL set TPNFCREDITO = 4 where ID = %1").arg(n));
    FDriver.reset();
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(nfe.Ide.NFref.Count(), 1); }), QString());
}

// A complementary invoice of ST only: one synthetic item, ICMS situation 30 with the ST
// base and value, the referenced invoice's classification.
TEST_F(Montagem, ComplementoDeStSemItens)
{
    const qint32 n = NotaPadrao();
    const qint32 d = Referenciar(n, 24);
    Chave(d, 0, kChave);
    // With the invoice's own items gone, the one item found below must be the synthetic one, and
    // its NCM 84713012 has to come from the referenced invoice.
    Executar(S("delete from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n));
    // Own ICMS is zero while ST has base 55 and value 10, the combination that leads to CST 30.
    // Purpose 1 in the table becomes fnComplementar in the document.
    Executar(S("update NOTA_FISCAL set CALCULO_TIPO = 1, NFE_EMISSAO_FINALIDADE = 1, TOTAL_PRODUTO = 0, TOTAL_ICMS_BASE = 0, "
               "TOTAL_ICMS_VALOR = 0, TOTAL_SUBS_TRIB_BASE = 55, TOTAL_SUBS_TRIB_VALOR = 10, TOTAL_NOTA = 10 where ID = %1")
                 .arg(n));
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) {
                  // Asserted rather than expected, because Det[0] is read next. A fatal failure
                  // here leaves the callback, not the whole test.
                  ASSERT_EQ(nfe.Det.Count(), 1);
                  const TDetCollectionItem &i = nfe.Det[0];
                  EXPECT_EQ(i.Prod.cProd, S("CFOP5102"));
                  EXPECT_EQ(i.Prod.xProd, S("NOTA FISCAL DE COMPLEMENTO REFERENTE A NOTA FISCAL 900 - 15/03/2026"));
                  EXPECT_EQ(i.Prod.NCM, S("84713012"));
                  EXPECT_EQ(i.Prod.cEAN, S("SEM GTIN"));
                  EXPECT_EQ(i.Imposto.ICMS.CST, cst30);
                  EXPECT_EQ(i.Imposto.ICMS.vBCST, Currency(55));
                  EXPECT_EQ(i.Imposto.ICMS.vICMSST, Currency(10));
                  EXPECT_EQ(i.Imposto.PIS.CST, pis08);
                  EXPECT_EQ(i.Imposto.IPI.CST, ipi53);
                  EXPECT_EQ(nfe.Ide.finNFe, fnComplementar);
              }),
              QString());
}

TEST_F(Montagem, ComplementoDeImportacaoSemViaRecusado)
{
    const qint32 n = NotaPadrao();
    Executar(S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (12, 12, 'IMPORTACAO')"));
    // The import type is put on the referenced invoice, not on the complementary one, so the
    // refusal depends on the type being found through the link.
    Referenciar(n, 24, "update NOTA_FISCAL set FK_TIPO_PEDIDO = 12 where ID = %1");
    Executar(S("delete from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n));
    Executar(S("update NOTA_FISCAL set CALCULO_TIPO = 1, NFE_EMISSAO_FINALIDADE = 1, TOTAL_ICMS_VALOR = 5, TOTAL_ICMS_BASE = 50 "
               "where ID = %1").arg(n));
    EXPECT_EQ(Gerar(n), S("Via de Transporte é obrigatório para nota de importação!"));
    // The refused document must not stay in the component's list, where it would be taken for a
    // finished one.
    EXPECT_EQ(Driver().DoZuNFE()->NotasFiscais().Count(), 0);
}

// A refusal in the middle of the queue stops there: the documents built before it stay,
// the refused one leaves nothing, and the queue is empty.
TEST_F(Montagem, RecusaParaAFilaSemDeixarDocumento)
{
    const qint32 a = NotaPadrao(10, 1001);
    Pedido(11, {{1, 100}});
    const qint32 b = Faturar(11, 1002);
    // Clearing the series makes the second invoice fail, while the first, queued ahead of it, is
    // complete.
    Executar(S("update NOTA_FISCAL set SERIE = null where ID = %1").arg(b));
    Driver().NotaAdd(a);
    Driver().NotaAdd(b);
    // Montar is called directly, since the test needs two invoices in one queue; Erro hands back
    // the text of the refusal.
    EXPECT_EQ(Erro([&] { Driver().Montar(); }), S("Campo Série não foi informado no documento fiscal!"));
    EXPECT_EQ(Driver().DoZuNFE()->NotasFiscais().Count(), 1);
    // The queue is emptied even on a refusal, so another attempt has to add the invoices again.
    EXPECT_TRUE(Driver().NotasId().isEmpty());
    // The refusal does not take away the number the invoice was billed with.
    EXPECT_EQ(Inteiro(S("select NRO_NOTA from NOTA_FISCAL where ID = %1").arg(b)), 1002);
}

// A paper-contingency document carries its entry time and justification; a justification
// shorter than 15 characters is asked again until it is long enough.
TEST_F(Montagem, ContingenciaComJustificativa)
{
    const qint32 n = NotaPadrao();
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 1, CONTIGENCIA_MOTIVO = 'CURTO' where ID = %1").arg(n));
    // The stored reason has 5 characters and the first answer 11, both under 15; the second answer
    // has 27. That makes two questions, and the list holds no third answer.
    QStringList lRespostas = {S("ainda curto"), S("sefaz fora do ar desde cedo")};
    int lPerguntas = 0;
    // The handler is installed globally and refers to local variables of this test, so it must be
    // removed before they go out of scope.
    TPortaMensagem::SetDigitar([&](const QString &, const QString &, QString &v) {
        ++lPerguntas;
        v = lRespostas.takeFirst();
        return true;
    });
    // The values are copied out of the callback to be checked after the handler is gone. They
    // start at values that differ from the expected ones, so a callback that never ran cannot
    // pass.
    QString lJust, lCpl;
    TDateTime lEntrada = 0;
    TDOZuTipoEmissao lTipo = teNormal;
    // EXPECT instead of ASSERT, so that a failure still goes on to the line that removes the
    // handler.
    EXPECT_EQ(Gerar(n, [&](TNFe &nfe) {
                  lJust = nfe.Ide.xJust;
                  lCpl = nfe.InfAdic.infCpl;
                  lEntrada = nfe.Ide.dhCont;
                  lTipo = nfe.Ide.tpEmis;
              }),
              QString());
    TPortaMensagem::SetDigitar({});
    EXPECT_EQ(lPerguntas, 2);
    // The typed answer was in lower case; the document carries it in capitals, here and in the
    // additional information.
    EXPECT_EQ(lJust, S("SEFAZ FORA DO AR DESDE CEDO"));
    EXPECT_TRUE(lCpl.contains(S("Motivo Contingência: SEFAZ FORA DO AR DESDE CEDO Data/Hora: "))) << lCpl.toStdString();
    EXPECT_NE(lEntrada, 0);
    EXPECT_EQ(lTipo, teContingencia);
    EXPECT_TRUE(FAvisos.contains(S("Motivo do modo de Contingência deve ter 15 Caracteres !")));
}

// Returned IPI: the share of the quantity the referenced invoice sold; 100 without one.
TEST_F(Montagem, IpiDevolvidoPelaQuantidadeDaNotaReferenciada)
{
    const qint32 n = NotaPadrao();
    // The first build has no referenced invoice, so the share is 100 whatever the quantity of 2.
    Executar(S("update NOTA_FISCAL_ITEM set QUANTIDADE = 2, IPI_VALOR_DEVOL = 4 where FK_NOTA_FISCAL = %1").arg(n));
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) {
                  EXPECT_EQ(nfe.Det[0].pDevol, Currency(100));
                  EXPECT_EQ(nfe.Det[0].vIPIDevol, Currency(4));
              }).toStdString(),
              "");
    const qint32 d = Referenciar(n, 24);
    Chave(d, 0, kChave);
    // Returning 2 of the 10 units sold gives 2 / 10 = 20 percent.
    Executar(S("update NOTA_FISCAL_ITEM set QUANTIDADE = 10 where FK_NOTA_FISCAL = %1").arg(d));
    FDriver.reset();
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(nfe.Det[0].pDevol, Currency(20)); }).toStdString(), "");
}

// An import's items carry the declaration: a transport way and, by order or for a third
// party, an acquirer are required.
TEST_F(Montagem, ImportacaoExigeViaEAdquirente)
{
    const qint32 n = NotaPadrao();
    Executar(S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, ESTOQUE_ENTRADA_SAIDA) values (12, 12, 'IMPORTACAO', 'E')"));
    Executar(S("update NOTA_FISCAL set FK_TIPO_PEDIDO = 12 where ID = %1").arg(n));
    // Matching on the invoice makes this work whether or not the row already exists. Import type 2
    // is the one that calls for an acquirer and comes out as tiContaOrdem.
    Executar(S("update or insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, IMPORTACAO_DOCUMENTO, TIPO_IMPORTACAO) "
               "values (1, %1, '26/1234567-8', 2) matching (FK_NOTA_FISCAL)").arg(n));
    // The requirements are met one at a time: the transport way is reported first, and the missing
    // acquirer shows only once the way is filled.
    EXPECT_EQ(Gerar(n).toStdString(), "Via de Transporte é obrigatório para nota de importação!");
    Executar(S("update NOTA_FISCAL_OUTRO_IMPOSTO set VIA_TRANSPORTE = 4 where FK_NOTA_FISCAL = %1").arg(n));
    FDriver.reset();
    EXPECT_EQ(Gerar(n).toStdString(), "Adquirente é obrigatório para  importação por conta e ordem ou encomenda!");
    Executar(S("update CADASTRO set CNPJ_CPF = '11.444.777/0001-61' where ID = 32"));
    Executar(S("update NOTA_FISCAL_OUTRO_IMPOSTO set FK_CADASTRO_ADQUIRENTE = 32 where FK_NOTA_FISCAL = %1").arg(n));
    FDriver.reset();
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) {
                  const TDICollectionItem &di = nfe.Det[0].Prod.DI[0];
                  // The declaration number and the acquirer's CNPJ are stored with punctuation and
                  // written as digits: 26/1234567-8 becomes 2612345678.
                  EXPECT_EQ(di.nDi.toStdString(), "2612345678");
                  EXPECT_EQ(di.tpViaTransp, tvAerea);
                  EXPECT_EQ(di.tpIntermedio, tiContaOrdem);
                  EXPECT_EQ(di.CNPJ.toStdString(), "11444777000161");
                  EXPECT_EQ(di.UFTerceiro.toStdString(), "RJ");
                  // The order type was inserted with 'E' as its stock direction, which agrees with
                  // an incoming document.
                  EXPECT_EQ(nfe.Ide.tpNF, tnEntrada);
              }).toStdString(),
              "");
}
