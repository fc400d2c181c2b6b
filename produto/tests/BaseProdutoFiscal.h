/*
 * Prepares a product entity together with its fiscal child entity, over companies that differ in
 * regime, state and fiscal group. SetUp inserts the reference rows first and then creates the
 * child on the product that the base fixture holds in p. A test usually calls NovoComFiscal, moves
 * to one group's row with Grupo and reads or writes its fields through F. LinhasFiscais looks at
 * the database instead, so it tells what was really saved.
 */
#pragma once
#include "BaseCadastroProduto.h"
#include "TPZ_Fiscal.h"
#include "produto/TCad_ProdutoFiscal.h"

// A product with its fiscal rows over three product fiscal groups: "NORMAL"
// (company 1, Lucro Real, in SP), "SIMPLES" (company 10, Simples Nacional, in
// MG) and an inactive one; two ICMS tables, one NCM and the IPI framework
// codes a row can point to.
class BaseProdutoFiscal : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        // Company 1 is updated, not inserted, so the base fixture must already have it: an update
        // that matches no row raises no error. Both ICMS tables have a rate for SP only, 18 and 0,
        // so company 10 in MG finds no row in either. Company 11 belongs to the inactive group 3
        // and has no address.
        for (const char *s : {
                 "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (1, 'NORMAL', 0)",
                 "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (2, 'SIMPLES', 0)",
                 "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (3, 'INATIVO', 1)",
                 "update CADASTRO set REGIME_APURACAO_ICMS = 3 where ID = 1",
                 "update CADASTRO_FISCAL set FK_PRODUTO_FISCAL_GRUPO = 1, CRT = 2, CHK_INDUSTRIAL = 'N', "
                 "CHK_IMPORTADOR = 'N' where FK_CADASTRO = 1",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS, REGIME_APURACAO_ICMS) "
                 "values (10, 'SIMPLES LTDA', 'SIMPLES', 'S', 1, 2)",
                 "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT, CHK_INDUSTRIAL) "
                 "values (10, 10, 2, 0, 'N')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (11, 'VELHA', 'VELHA', 'S', 1)",
                 "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO) values (11, 11, 3)",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (900, 1, 0, 'SP')",
                 "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (901, 10, 0, 'MG')",
                 "insert into ICMS (ID, DESCRICAO) values (1, 'TRIBUTADO')",
                 "insert into ICMS_UF (ID, FK_ICMS, UF, ICMS_PERCENTUAL) values (1, 1, 'SP', 18)",
                 "insert into ICMS (ID, DESCRICAO) values (2, 'ISENTO')",
                 "insert into ICMS_UF (ID, FK_ICMS, UF, ICMS_PERCENTUAL) values (2, 2, 'SP', 0)",
                 "insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, PIS_CST, COFINS_CST) values (1, 'VENDA', 0, '07', '07')",
                 "insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (1, 1, '84713012', 0)",
                 "insert into CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) values (126, 999, 4, 'Tributação normal')",
                 "insert into CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) values (127, 101, 1, 'Suspensão')",
             })
            Executar(QString::fromUtf8(s));
        // The fiscal rows a test saves get keys from 700 up, easy to tell from fixed ones.
        Executar(QStringLiteral("alter sequence GEN_PRODUTO_FISCAL restart with 700"));
        // Needs the p made by the base SetUp, as the child entity is created on it.
        fis = TBase::Create<TCad_ProdutoFiscal>(p.get());
    }
    TField *F(const char *c) { return fis->Campo(QLatin1String(c)); }
    // A new product with an NCM and its default fiscal rows.
    void NovoComFiscal(const char *pDescricao = "CABO USB")
    {
        Novo(pDescricao);
        // The NCM is set before the defaults are loaded, so the fiscal rows are made for a product
        // that already has its classification.
        P("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(1);
        fis->LoadsDefault();
    }
    // Stands on the row of a group.
    void Grupo(int pGrupo)
    {
        // ASSERT needs a void function and leaves only this helper: after a failure the calling
        // test goes on, with the dataset not on the wanted row.
        ASSERT_TRUE(fis->DtSet()->Locate(QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"), Variant(pGrupo)));
    }
    int LinhasFiscais(int pProduto)
    {
        // Rows still held in memory by fis are not counted until they are saved.
        return Valor(QStringLiteral("select count(*) from PRODUTO_FISCAL where FK_PRODUTO = %1").arg(pProduto)).AsInteger();
    }

    // A plain pointer that this class does not delete.
    TCad_ProdutoFiscal *fis = nullptr;
};
