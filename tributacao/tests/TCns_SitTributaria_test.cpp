/*
 * Checks the lookup of tax-situation codes and the list of tax percentages by state for an IPI
 * classification. Each test adds its rows by SQL, sets the query's fields, opens it and compares
 * one column, read through Coluna, with the expected list. The two queries differ between opens:
 * the first drops its code filter, the second keeps its fields until they are set again.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsMemDataSet.h"
#include "tributacao/TCns_SitTributaria.h"

// The tax-situation codes and the tax burden of an IPI classification by state.

namespace {

QStringList Coluna(TDataSet *d, const char *pCampo)
{
    QStringList lValores;
    for (d->First(); !d->Eof(); d->Next())
        lValores << d->FieldByName(QLatin1String(pCampo))->AsString();
    return lValores;
}

using SituacaoTributaria = BaseTemporaria;

TEST_F(SituacaoTributaria, CodigoInteiro)
{
    Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '60', 'COBRADO POR ST')"));
    Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (2, '600', 'OUTRO')"));
    TCns_SitTributaria c(nullptr, FBase.get());
    c.FCodigo = QStringLiteral("60");
    c.Abrir();
    // Code 600 also contains 60, so a partial match would return two rows.
    EXPECT_EQ(Coluna(c.DtSet(), "CODIGO"), QStringList{QStringLiteral("60")});
    c.Fechar();
    // FCodigo is not set again, yet both rows come back: the filter serves one open only.
    c.Abrir();
    EXPECT_EQ(Coluna(c.DtSet(), "ID"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

class CargaTributaria : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        int lId = 1;
        // The states go in out of alphabetical order, so the sorted lists expected below show that
        // the query orders them.
        for (const char *lUF : {"SP", "RJ", "MG", "BA"})
            Executar(QStringLiteral("insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF, TRIB_NAC_PERCENTUAL) "
                                    "values (%1, 7, '%2', 13.45)")
                         .arg(lId++)
                         .arg(QLatin1String(lUF)));
        // A second SP row under classification 8; it would show up as a repeated SP if the
        // classification filter failed.
        Executar(QStringLiteral("insert into CLASS_FISCAL_IPI_UF (ID, FK_CLASS_FISCAL_IPI, UF) values (9, 8, 'SP')"));
    }
};

TEST_F(CargaTributaria, SoOsEstadosDasEmpresas)
{
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (50, 'RJ', 'S')"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, UF) values (50, 50, 'RJ')"));
    // Register 1 is not inserted here but comes with the base, and it counts as a company: that is
    // why SP joins RJ while MG and BA drop out.
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, UF) values (51, 1, 'SP')"));
    TCns_Classificacao_Fiscal_Ipi c(nullptr, FBase.get());
    c.SetClassificacaoFiscal(7);
    c.FiltraEmpresasUF = true;
    c.Abrir();
    EXPECT_EQ(Coluna(c.DtSet(), "UF"), (QStringList{"RJ", "SP"}));
    // Both listed rows carry 13.45, so it does not matter where Coluna left the cursor.
    EXPECT_EQ(c.DtSet()->FieldByName(QStringLiteral("TRIB_NAC_PERCENTUAL"))->AsFloat(), 13.45);
    c.Fechar();
    // 0: every classification; the fields stay across opens.
    c.SetClassificacaoFiscal(0);
    c.FiltraEmpresasUF = false;
    c.Abrir();
    // Four rows of classification 7 and one of classification 8.
    EXPECT_EQ(c.DtSet()->RecordCount(), 5);
}

// No company address at all: every state of the classification.
TEST_F(CargaTributaria, SemEnderecoDeEmpresaTodosOsEstados)
{
    TCns_Classificacao_Fiscal_Ipi c(nullptr, FBase.get());
    c.SetClassificacaoFiscal(7);
    c.FiltraEmpresasUF = true;
    c.Abrir();
    EXPECT_EQ(Coluna(c.DtSet(), "UF"), (QStringList{"BA", "MG", "RJ", "SP"}));
}

}  // namespace
