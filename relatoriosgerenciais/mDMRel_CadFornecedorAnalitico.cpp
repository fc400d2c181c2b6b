/*
 * Produces the supplier report that carries the addresses. Both output operations take the same
 * path: MontarSQL joins the filter text from Condicao to the select and hands it to PrepararSQL,
 * and then the layout goes to the viewer or to a file. The filters must be set before either call,
 * because the statement is rebuilt from them each time.
 */
#include "relatoriosgerenciais/mDMRel_CadFornecedorAnalitico.h"

#include "TPZ_DataBase.h"

// The supplier flag goes in first and without a test, so f is never empty and the WHERE always has
// a term to follow it. A code or line of business of 0 adds nothing. The terms name only the alias
// CAD, so a statement that appends this condition must declare it, and a left-joined table cannot
// lose rows through it.
QString TFiltroFornecedor::Condicao() const
{
    QString f;
    TPZ_DataBase::FiltraStr(f, QStringLiteral("CAD.CHK_FORNECEDOR"), QStringLiteral("S"));
    if (FCodigo != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("CAD.ID"), double(FCodigo), Igual);
    if (FRamoAtividade != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("CAD.FK_CAD_RAMO_ATIVIDADE"), double(FRamoAtividade), Igual);
    if (FStatus == 1 || FStatus == 2)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("CAD.STATUS"), double(FStatus), Igual);
    return QStringLiteral(" WHERE ") + f;
}

TDMRel_CadFornecedorAnalitico::TDMRel_CadFornecedorAnalitico(TComponent *AOwner, TAbsDataBase *pBase)
    : TDMRel_Padrao(AOwner, QStringLiteral("Pipeline"), pBase)
{
}

QString TDMRel_CadFornecedorAnalitico::MontarSQL()
{
    // No address kind in the join: a supplier gives one row per address.
    const QString s = QStringLiteral(
                          "SELECT CAD.ID, CAD.RAZAO_SOCIAL, CAD.FANTASIA, CAD.FISICA_JURIDICA, CAD.CNPJ_CPF, "
                          "CAD.INSCRICAO_RG, CAD.DATA_CADASTRO, CAD.E_MAIL,\r"
                          "ENDE.TIPO_ENDERECO, ENDE.CEP, ENDE.LOGRADOURO, ENDE.NUMERO, ENDE.COMPLEMENTO, ENDE.BAIRRO, "
                          "ENDE.CIDADE, ENDE.UF, ENDE.PAIS, ENDE.FONE, ENDE.FAX, ENDE.CELULAR, ENDE.RAMAL, ENDE.CONTATO\r"
                          "FROM CADASTRO CAD\r"
                          "LEFT JOIN CADASTRO_ENDERECO ENDE on (CAD.ID = ENDE.FK_CADASTRO) \r") +
                      Condicao() +
                      (Ordem() != 0 ? QStringLiteral("\rORDER BY CAD.RAZAO_SOCIAL, ENDE.TIPO_ENDERECO, ENDE.ID")
                                    : QStringLiteral("\rORDER BY CAD.ID, ENDE.TIPO_ENDERECO, ENDE.ID"));
    PrepararSQL(s);
    return s;
}

void TDMRel_CadFornecedorAnalitico::Gerar()
{
    MontarSQL();
    Visualizar(Layout(QStringLiteral("ppRep_FornecedorAnalitico")), QStringLiteral("Analitico de Fornecedores"));
}

QString TDMRel_CadFornecedorAnalitico::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    MontarSQL();
    return Arquivo(Layout(QStringLiteral("ppRep_FornecedorAnalitico")), QStringLiteral("Analitico de Fornecedores"),
                   pPasta, pFormato);
}
