/*
 * Sets up a company, two customers, an ICMS table and a fiscal group in a fresh database, then
 * asks the tax calculation for the ICMS of one item per customer. All of it runs in the lambda
 * given to ZelnarPrograma::Executar, and the results leave through locals captured by reference.
 * The order matters: the table is saved first because its ID goes into the group's taxes, and the
 * group's ID then goes into the company's fiscal row. The expectations run after the program has
 * returned.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "EntrarNoLogin.h"
#include "NovaPasta.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarPrograma.h"
#include "tributacao/TCad_ICMS.h"
#include "tributacao/TCad_ProdutoFiscalGrupo.h"
#include "tributacao/TOtr_FiscalTributoCalculo.h"
#include "tributacao/TOtr_GrupoFiscalAtualizado.h"
#include "enums/TGrupoFiscal.h"

// On a database made by the start path, ADMIN logged in: an ICMS table keyed as
// its registration screen stores it (a new table, its 29 rows, SP 18 and RJ 12,
// saved), given to a new product fiscal group with default taxes, makes
// GET_IMPOSTOS answer 180.00 to a customer in SP and 120.00 to one in RJ for a
// product of that group.

TEST(ImpostosDoGrupoFiscal, TabelaDeIcmsDoGrupoDaEmpresa)
{
    QTemporaryDir lPasta;
    NovaPasta(lPasta);
    // Start values that no correct run leaves behind: if the lambda stops early, -1 and 0 fail the
    // expectations at the end.
    double lIcmsSP = -1, lIcmsRJ = -1;
    int lLinhasUF = 0;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
    testing::internal::CaptureStdout();
    const int lSaida = ZelnarPrograma::Executar(lPasta.path(), [&] {
        TAbsDataBase *lBD = TBaseDadosPadrao::BD();
        // The two customers differ only in ID, name and the UF of their address, so a difference
        // in ICMS can come only from the state. Product 101 is inserted without a fiscal group.
        for (const char *lComando : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS, REGIME_APURACAO_ICMS) "
                 "values (21, 'EMPRESA SP', 'S', 1, 1)",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (21, 21, 0, 'SP')",
                 "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, CRT) values (21, 21, 3)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, CONTRIBUINTE_ICMS) "
                 "values (31, 'C1 SP', 'S', 1, 1)",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (31, 31, 0, 'SP')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, CONTRIBUINTE_ICMS) "
                 "values (32, 'C2 RJ', 'S', 1, 1)",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (32, 32, 0, 'RJ')",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, CALCULA_ICMS) values (1, 0, 'VENDA', 'S')",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO) values (101, 'PRODUTO', 0)"})
            lBD->ExecuteSQL(nullptr, QString::fromUtf8(lComando));

        // "Novo", the description, 18 on the SP row and 12 on RJ, F10.
        std::unique_ptr<TCad_ICMS> lIcms(TBase::Create<TCad_ICMS>(nullptr, lBD));
        auto *lUF = TBase::Create<TCad_ICMSUF>(lIcms.get());
        lIcms->Incluir();
        lIcms->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("GERAL"));
        // The state rows must exist before the loop, which only locates and edits them. A failed
        // Locate leaves the lambda through ASSERT_TRUE, not the test, so the expectations below
        // still run.
        lUF->InsereEstados();
        for (const auto &[lSigla, lAliquota] : {std::pair{"SP", 18.0}, std::pair{"RJ", 12.0}}) {
            ASSERT_TRUE(lUF->DtSet()->Locate(QStringLiteral("UF"), Variant(QString::fromLatin1(lSigla))));
            lUF->Editar();
            lUF->Campo(QStringLiteral("ICMS_PERCENTUAL"))->SetAsFloat(lAliquota);
            // Closes the edit of this row before the next pass moves the dataset to another state.
            lUF->DtSet()->Post();
        }
        lIcms->Gravar();
        lIcms->SendToDB();
        const qint32 lIcmsId = lIcms->Campo(QStringLiteral("ID"))->AsInteger();
        // Counts with a query on ICMS_UF by FK_ICMS, so the number comes from the database and not
        // from the rows held by lUF.
        lLinhasUF = lBD->GetLookup(Variant(lIcmsId), QStringLiteral("FK_ICMS"), QStringLiteral("ICMS_UF"),
                                   QStringLiteral("count(*)"), QString(), nullptr, false)
                        .AsInteger();

        // A new fiscal group whose products get default taxes with that table.
        std::unique_ptr<TCad_ProdutoFiscalGrupo> lGrupo(TBase::Create<TCad_ProdutoFiscalGrupo>(nullptr, lBD));
        auto *lProdutos = TBase::Create<TOtr_GrupoFiscalAtualizado>(lGrupo.get());
        lGrupo->Incluir();
        lGrupo->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("COMERCIO"));
        lGrupo->Gravar();
        lGrupo->SendToDB();
        lProdutos->Limpar();
        // Executar receives only the group's ID, so the kind of group and the ICMS table have to
        // be in the fields before the call.
        lProdutos->TipoGrupoFiscal = tValorPadrao;
        lProdutos->FKICMS = lIcmsId;
        lProdutos->Executar(lGrupo->Campo(QStringLiteral("ID"))->AsInteger());
        // The group is tied to company 21 here; this is the only link to it that the test writes
        // itself.
        lBD->ExecuteSQL(nullptr, QStringLiteral("update CADASTRO_FISCAL set FK_PRODUTO_FISCAL_GRUPO = ? where ID = 21"),
                        {Variant(lGrupo->Campo(QStringLiteral("ID"))->AsInteger())});

        TOtr_FiscalTributoCalculo *lCalculo = TFiscalTributoCalculo::getIntance();
        lCalculo->Clear();
        lCalculo->SetEmpresaId(21);
        // Each customer is paired with the address of its result. The company stays set across
        // both passes, while a new lItem per pass keeps the first customer's taxes out of the
        // second.
        for (auto [lCliente, lIcmsValor] : {std::pair{31, &lIcmsSP}, std::pair{32, &lIcmsRJ}}) {
            lCalculo->SetClienteId(lCliente);
            TFiscalItemRec lItem;
            lItem.ProdutoId = 101;
            lItem.Qtde = 1;
            // One unit at 1000 gives a base that is easy to check: 18% is 180.00 and 12% is
            // 120.00.
            lItem.ValorUnitario = 1000;
            EXPECT_TRUE(lCalculo->GetFiscalItemTributo(lItem, TpPedTp_Venda));
            *lIcmsValor = lItem.ICMSValor;
        }
        delete lCalculo;
    });
    // Ends the capture before the expectations, so that their messages reach the console.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lLogin.Atendidos(), 1);
    EXPECT_EQ(lLinhasUF, 29);
    EXPECT_DOUBLE_EQ(lIcmsSP, 180.00);
    EXPECT_DOUBLE_EQ(lIcmsRJ, 120.00);
}
