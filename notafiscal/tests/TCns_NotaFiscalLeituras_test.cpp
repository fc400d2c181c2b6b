/*
 * Runs the free functions that the invoice screen reads and checks with against rows written
 * straight into the fixture's tables, and compares their answers with expected values.
 * LeiturasDaNota supplies the two row writers, one for invoices and one for their electronic
 * documents, and the tests combine them with plain SQL updates to reach the state they need.
 * Several tests change the same row step by step, so the order of their statements matters. Checks
 * that refuse by throwing are wrapped so that the message text can be compared.
 */
#include <gtest/gtest.h>

#include "Auxiliares.h"
#include "BaseNotaFiscal.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "enums/TUtilizaAprovacaoCliente.h"

// The reads and checks of the invoice screen where they live, over the invoice
// fixture: sale type 1 (kind 0) and quote type 2 (kind 8).

namespace {

class LeiturasDaNota : public BaseNotaFiscal {
protected:
    // Writes an invoice of company 21 to customer 31 with order type 1. The parameters take the
    // model before the status while the SQL takes the status first, so the arg calls follow the
    // placeholders and not the signature. A pPedido of 0 stores a null order.
    void Nota(int pId, int pModelo, int pStatus, int pEmissaoTipo = 0, int pPedido = 0)
    {
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                                "MODELO_DOC_FISCAL, EMISSAO_TIPO, CALCULO_TIPO) values (%1, 21, 31, 1, %2, %3, %4, %5, 1)")
                     .arg(pId)
                     .arg(pPedido == 0 ? QStringLiteral("null") : QString::number(pPedido))
                     .arg(pStatus)
                     .arg(pModelo)
                     .arg(pEmissaoTipo));
    }
    // The document row reuses the invoice's ID as its own, so a second document for the same
    // invoice needs its own insert. pAmbiente and pChave go into the SQL as written: pass null for
    // a database null and put text in quotes, as in 'K'.
    void NFe(int pNota, const char *pAmbiente, const char *pChave)
    {
        Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, AMBIENTE, CHAVE_ACESSO) "
                                "values (%1, %1, 0, %2, %3)")
                     .arg(pNota)
                     .arg(QLatin1String(pAmbiente), QLatin1String(pChave)));
    }
};

}  // namespace

// The split takes an own NF-e or NFC-e awaiting print, or printed with no stored document.
TEST_F(LeiturasDaNota, NotaDivisivelENFe)
{
    // The two printed NF-e and NFC-e cases differ in the key: a row with a null key can still be
    // split, one with 'K' cannot. Emission 1 is an invoice issued by others and is not divisible
    // even while awaiting. The model 1 case shows that a document row counts for NotaPossuiNFe
    // whatever the model, and that a null environment reads as production just as 0 does.
    const struct {
        const char *nome;
        int modelo, status, emissao;
        const char *ambiente, *chave;  // the NF-e row, none when ambiente is null
        bool divisivel, nfe, producao;
    } kCasos[] = {
        {"nfe_aguardando", NFMod_Nota_Fiscal_Eletronica, NtSt_Aguardando, 0, nullptr, nullptr, true, false, false},
        {"nfce_impressa_sem_documento", NFMod_Nota_Fiscal_Eletronica_Consumidor_Final, NtSt_Impresso, 0, "0", "null",
         true, true, true},
        {"nfe_impressa_com_chave", NFMod_Nota_Fiscal_Eletronica, NtSt_Impresso, 0, "1", "'K'", false, true, false},
        {"nfe_cancelada", NFMod_Nota_Fiscal_Eletronica, NtSt_Cancelada, 0, nullptr, nullptr, false, false, false},
        {"nfe_de_terceiros", NFMod_Nota_Fiscal_Eletronica, NtSt_Aguardando, 1, nullptr, nullptr, false, false, false},
        {"nota_modelo_1", NFMod_Nota_Fiscal, NtSt_Aguardando, 0, "null", "null", false, true, true},
    };
    int lId = 100;
    for (const auto &c : kCasos) {
        Nota(++lId, c.modelo, c.status, c.emissao);
        // A null pointer means no document row at all, while the text "null" still inserts a row
        // whose environment is null.
        if (c.ambiente)
            NFe(lId, c.ambiente, c.chave);
        bool lProducao = false;
        EXPECT_EQ(NotaDivisivel(lId), c.divisivel) << c.nome;
        EXPECT_EQ(NotaPossuiNFe(lId, &lProducao), c.nfe) << c.nome;
        EXPECT_EQ(lProducao, c.producao) << c.nome;
        EXPECT_EQ(ModeloDaNota(lId), c.modelo) << c.nome;
    }
    // An unknown invoice gives -1 rather than 0, and the production output of NotaPossuiNFe may be
    // left out.
    EXPECT_EQ(ModeloDaNota(999), -1);
    EXPECT_FALSE(NotaPossuiNFe(0));
}

// Invoices 201 and 202 differ in their orders, 10 and 11, and only order 11 has a cash register
// entry, which blocks it. Invoice 203 has no order but already owns account 7. It is refused with
// account 0 and accepted with account 7, because the account being replaced does not count against
// itself.
TEST_F(LeiturasDaNota, FinanceiroSoSemOutraContaNemCaixa)
{
    Pedido(10, 100);
    Pedido(11, 100);
    Nota(201, NFMod_Nota_Fiscal_Eletronica, NtSt_Impresso, 0, 10);
    Nota(202, NFMod_Nota_Fiscal_Eletronica, NtSt_Impresso, 0, 11);
    Nota(203, NFMod_Nota_Fiscal_Eletronica, NtSt_Impresso);
    Executar(QStringLiteral("insert into CONTA (ID, FK_NOTA_FISCAL) values (7, 203)"));
    Executar(QStringLiteral("insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA) values "
                            "(1, 11, 1, 100, 0)"));
    const struct {
        const char *nome;
        qint32 nota, conta, pedido;
        bool pode;
    } kCasos[] = {
        {"sem_conta", 201, 0, 10, true},
        {"pedido_do_caixa", 202, 0, 11, false},
        {"outra_conta", 203, 0, 0, false},
        {"a_conta_substituida", 203, 7, 0, true},
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(NotaPodeGerarFinanceiro(c.nota, c.conta, c.pedido), c.pode) << c.nome;
}

// TipoPedidoUnicoDoTipo answers with an ID only when exactly one type has the kind: none gives 0,
// and so do two. The steps build on each other, since type 5 must be absent for the first checks
// and present for the later ones.
TEST_F(LeiturasDaNota, TiposDePedido)
{
    EXPECT_EQ(TipoPedidoUnicoDoTipo(0), 1);
    EXPECT_EQ(TipoPedidoUnicoDoTipo(5), 0);
    Executar(QStringLiteral("update PARAMETROS set FK_PDV_TIPO_PEDIDO = null"));
    EXPECT_EQ(TipoPedidoDoCaixa(), 1) << "the first sale type";
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (5, 0, 'VENDA PDV')"));
    EXPECT_EQ(TipoPedidoUnicoDoTipo(0), 0) << "two sale types: the operator picks";
    Executar(QStringLiteral("update PARAMETROS set FK_PDV_TIPO_PEDIDO = 5"));
    EXPECT_EQ(TipoPedidoDoCaixa(), 5);
    Pedido(10, 100);
    // The condition is SQL text written against the alias Ped, and it narrows the orders of the
    // given kind. The order just made has status 2, so the same search with status 4 finds
    // nothing.
    EXPECT_TRUE(ExistePedidoDoTipo(0, QStringLiteral("(Ped.STATUS = 2)")));
    EXPECT_FALSE(ExistePedidoDoTipo(0, QStringLiteral("(Ped.STATUS = 4)")));
    EXPECT_FALSE(ExistePedidoDoTipo(8, QString()));
}

// Billing waits for the sales process only where the order's company controls it.
TEST_F(LeiturasDaNota, ProcessoDeFaturamentoSoOndeAEmpresaControla)
{
    Pedido(10, 100);
    // Turns a refusal into its text and a normal return into an empty string, so both outcomes can
    // be compared with EXPECT_EQ.
    const auto Erro = [](qint32 pPedido, int pTipo) {
        try {
            ExigirProcessoDeFaturamento(pPedido, pTipo);
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    };
    EXPECT_EQ(Erro(0, 0), QStringLiteral("É necessario selecionar um pedido para ser importado!"));
    EXPECT_EQ(Erro(10, 0), QString()) << "the company does not control the process";
    EXPECT_EQ(Erro(10, 1), QString()) << "not a sale";
}

TEST_F(LeiturasDaNota, CatalogosRegimeEChave)
{
    EXPECT_EQ(CodigosSituacaoTributaria(FBase.get()), (QStringList{S("000"), S("060"), S("061")}));
    EXPECT_EQ(UnidadesDaNota(FBase.get()), (QList<QPair<QString, QString>>{{S("1"), S("UN")}}));
    // Matching on the ID makes this work whether or not the fixture already has row 9003.
    Executar(QStringLiteral("update or insert into CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, DESCRICAO) values (9003, '999', "
                            "'TRIBUTACAO NORMAL') matching (ID)"));
    // The 6 limits the description, not the whole label: TRIBUTACAO NORMAL becomes TRIBUT after
    // the code 999. Other rows may be in the list, hence contains.
    EXPECT_TRUE(EnquadramentosIPI(FBase.get(), 6).contains(qMakePair(S("9003"), S("999 - TRIBUT"))));
    // Regimes 2 and 4 count as Simples, while 3 and 0 do not.
    for (const auto &[regime, simples] : {std::pair{2, true}, std::pair{4, true}, std::pair{3, false}, std::pair{0, false}}) {
        Executar(QStringLiteral("update CADASTRO set REGIME_APURACAO_ICMS = %1 where ID = 21").arg(regime));
        EXPECT_EQ(EmpresaDoSimples(FBase.get(), Variant(21)), simples) << regime;
    }
    EXPECT_FALSE(EmpresaDoSimples(FBase.get(), Variant(31))) << "not a company";
    Nota(301, NFMod_Nota_Fiscal_Eletronica, NtSt_Impresso);
    EXPECT_EQ(ChaveDeAcessoDaNota(FBase.get(), 301), QString());
    // A stored key of '0' is a placeholder and must read the same as having no document.
    NFe(301, "0", "'0'");
    EXPECT_EQ(ChaveDeAcessoDaNota(FBase.get(), 301), QString());
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO) values (302, 301, 0, "
                            "'35200000000000000000550010000000011000000010')"));
    // Removes the placeholder so that row 302, with the full key, is the invoice's one document.
    // The test does not settle which row would win if both were there.
    Executar(QStringLiteral("delete from NOTA_FISCAL_NFE where ID = 301"));
    EXPECT_EQ(ChaveDeAcessoDaNota(FBase.get(), 301), QStringLiteral("35200000000000000000550010000000011000000010"));
}

TEST_F(LeiturasDaNota, CadastroObservacaoECopia)
{
    Executar(QStringLiteral("update CADASTRO set FISICA_JURIDICA = 'J' where ID = 31"));
    EXPECT_TRUE(CadastroCliente(Variant(31)));
    EXPECT_FALSE(CadastroCliente(Variant(21)));
    EXPECT_FALSE(CadastroCliente(Variant::Null()));
    EXPECT_TRUE(CadastroPessoaJuridica(Variant(31)));
    Executar(QStringLiteral("update CADASTRO set FISICA_JURIDICA = 'F' where ID = 31"));
    EXPECT_FALSE(CadastroPessoaJuridica(Variant(31)));
    Executar(QStringLiteral("insert into OBSERVACAO (ID, TIPO, DESCRICAO) values (4, 1, 'DESISTENCIA')"));
    EXPECT_TRUE(ObservacaoExiste(4));
    EXPECT_FALSE(ObservacaoExiste(5));
    Nota(401, NFMod_Nota_Fiscal_Eletronica, NtSt_Impresso);
    Nota(402, NFMod_Nota_Fiscal_Eletronica_Consumidor_Final, NtSt_Impresso);
    // Both invoices get the same number, so the model alone explains why 402 is refused below.
    Executar(QStringLiteral("update NOTA_FISCAL set NRO_NOTA = 15 where ID in (401, 402)"));
    EXPECT_TRUE(NotaEletronicaNumerada(401));
    EXPECT_FALSE(NotaEletronicaNumerada(402)) << "an NFC-e";
    // The expected name is read from the customer's record, so the test does not depend on how the
    // fixture spells it.
    EXPECT_EQ(RazaoSocialDaNota(401), Valor(QStringLiteral("select RAZAO_SOCIAL from CADASTRO where ID = 31")).AsString());
    EXPECT_EQ(TipoPedidoDevolucaoPropria(), 0);
    // Type 6 has the right kind and the lower ID but prints no invoice, so the search must pass
    // over it and return 7.
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME) values (6, 2, 'DEVOLUCAO', 'N')"));
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME) values (7, 2, 'DEVOLUCAO NF', 'S')"));
    EXPECT_EQ(TipoPedidoDevolucaoPropria(), 7);
}

// Only where customers need approval, and only customers: rejected (1) and pre-registered (2) stop.
TEST_F(LeiturasDaNota, ClienteAprovado)
{
    const struct {
        bool aprovacao;
        const char *cliente;
        int status;
        bool recusado;
    } kCasos[] = {{true, "S", 1, true}, {true, "S", 2, true}, {true, "S", 0, false}, {true, "S", 3, false},
                  {true, "N", 1, false}, {false, "S", 1, false}};
    for (const auto &c : kCasos) {
        // This setting lives in the process and not in the test database, so it has to be put back
        // after the loop or later tests would run with it.
        GSysCfg()->Geral()->UtilizaAprovacaoCliente = c.aprovacao ? TUtlAprCl_Sim : TUtlAprCl_Nao;
        Executar(QStringLiteral("update CADASTRO set CHK_CLIENTE = '%1', STATUS_APROVACAO = %2 where ID = 31")
                     .arg(QLatin1String(c.cliente))
                     .arg(c.status));
        bool lRecusado = false;
        try {
            ExigirClienteAprovado(Variant(31));
        } catch (const std::exception &e) {
            // Only this exact message counts as the refusal under test.
            lRecusado = QString::fromUtf8(e.what()) == QStringLiteral("Cliente não aprovado!");
        }
        EXPECT_EQ(lRecusado, c.recusado) << c.aprovacao << c.cliente << c.status;
    }
    GSysCfg()->Geral()->UtilizaAprovacaoCliente = TUtlAprCl_Nao;
}

// The filters run as the searches run them.
TEST_F(LeiturasDaNota, FiltrosDasPesquisas)
{
    // Three printed invoices separate the rules: 501 is not electronic and needs no document, 502
    // is electronic without one, and 503 is electronic with one. Only 501 and 503 may be
    // referenced.
    Nota(501, NFMod_Nota_Fiscal, NtSt_Impresso);
    Nota(502, NFMod_Nota_Fiscal_Eletronica, NtSt_Impresso);
    Nota(503, NFMod_Nota_Fiscal_Eletronica, NtSt_Impresso);
    NFe(503, "0", "'K'");
    const QString lNotas = Valor(QStringLiteral("select list(NT.ID, ',') from (select NT.ID from NOTA_FISCAL NT where ") +
                                 FiltroNotasReferenciaveis() + QStringLiteral(" order by NT.ID) NT"))
                               .AsString();
    EXPECT_EQ(lNotas, QStringLiteral("501,503"));
    // Turns all three invoices into entries through their shared type, so the count of 1 comes
    // from the document that only 503 has.
    Executar(QStringLiteral("update TIPO_PEDIDO set ESTOQUE_ENTRADA_SAIDA = 'E' where ID = 1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from NOTA_FISCAL NT join TIPO_PEDIDO TP on TP.ID = NT.FK_TIPO_PEDIDO "
                                   "where ") +
                    FiltroEntradasComNFe(21))
                  .AsInteger(),
              1);
    // The filter expects the alias Cad. Even with a count of 0, the query shows that the clause is
    // valid SQL.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO Cad where ") + FiltroFornecedoresEstrangeiros()).AsInteger(), 0);
}
