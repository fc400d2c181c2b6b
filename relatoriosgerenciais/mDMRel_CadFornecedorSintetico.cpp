/*
 * Produces the short supplier list with phone, fax and line of business. It takes its filters and
 * WHERE text from TFiltroFornecedor, and each output operation rebuilds the statement before it
 * touches the layout.
 */
#include "relatoriosgerenciais/mDMRel_CadFornecedorSintetico.h"

TDMRel_CadFornecedorSintetico::TDMRel_CadFornecedorSintetico(TComponent *AOwner, TAbsDataBase *pBase)
    : TDMRel_Padrao(AOwner, QStringLiteral("Pipeline"), pBase)
{
}

QString TDMRel_CadFornecedorSintetico::MontarSQL()
{
    // The address kind is tested in the join and not in the WHERE, so a supplier without a kind 0
    // address still appears, with empty phone and fax. The order repeats the COALESCE of the
    // select, which sorts suppliers without a line of business under the text 'SEM ATIVIDADE' and
    // keeps them together as one group.
    const QString s = QStringLiteral("SELECT CAD.ID, CAD.RAZAO_SOCIAL, CAD.FANTASIA, ENDE.FONE, "
                                     "COALESCE(ATI.DESCRICAO, 'SEM ATIVIDADE') ATIVIDADE, ENDE.FAX\r"
                                     "FROM CADASTRO CAD\r"
                                     "LEFT JOIN CADASTRO_ENDERECO ENDE ON (CAD.ID = ENDE.FK_CADASTRO and "
                                     "ENDE.TIPO_ENDERECO = 0)\r"
                                     "LEFT JOIN CADASTRO_RAMO_ATIVIDADE ATI ON (CAD.FK_CAD_RAMO_ATIVIDADE = ATI.ID)\r") +
                      Condicao() +
                      (Ordem() != 0 ? QStringLiteral("\rORDER BY COALESCE(ATI.DESCRICAO, 'SEM ATIVIDADE'), CAD.RAZAO_SOCIAL")
                                    : QStringLiteral("\rORDER BY COALESCE(ATI.DESCRICAO, 'SEM ATIVIDADE'), CAD.ID"));
    PrepararSQL(s);
    return s;
}

void TDMRel_CadFornecedorSintetico::Gerar()
{
    MontarSQL();
    Visualizar(Layout(QStringLiteral("ppRep_FornecedorSintetico")), QStringLiteral("Sintético de Fornecedor"));
}

QString TDMRel_CadFornecedorSintetico::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    MontarSQL();
    return Arquivo(Layout(QStringLiteral("ppRep_FornecedorSintetico")), QStringLiteral("Sintético de Fornecedor"),
                   pPasta, pFormato);
}
