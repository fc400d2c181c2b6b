/*
 * Lists correction letters by joining two selects with a union: letters stored for the invoices,
 * and those that came in as distribution rows. RetornaFiltro builds a bare condition text with no
 * keyword in front, and RetornaSQL places it in both halves. For that reason each filter may use
 * only aliases and columns found in both. Once the dataset is open, AfterOpenDtSet hooks the text
 * columns so that they show their content.
 */
#include "TCns_NotaFiscalCartaCorrecao.h"

#include "TAbsMemDataSet.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"

QString TCns_NotaFiscalCartaCorrecao::RetornaSQL()
{
    // One filter text for both parts: NtC names the letter table in the first and the
    // distribution table in the second.
    const QString lFiltro = RetornaFiltro();
    // The union matches columns by position, so both selects must keep the same number, order and
    // types of columns; the cast to varchar(1000) makes the letter text agree.
    QString lSQL = QStringLiteral(
        "select distinct NtC.ID, NtC.DATA_HORA, NtC.NUMERO_SEQUENCIAL SEQUENCIA,\r"
        " cast(substring(NtC.CORRECAO from 1 for 300) as varchar(1000)) LKP_CORRECAO,\r"
        " Emp.ID EMP_ID, Emp.FANTASIA EMP_NOME, Cad.ID CLI_ID, Cad.RAZAO_SOCIAL CLI_NOME, Nt.NRO_NOTA\r"
        "from NOTA_FISCAL_CORRECAO NtC\r"
        "left join NOTA_FISCAL Nt on (Nt.ID = NtC.FK_NOTA_FISCAL)\r"
        "left join CADASTRO Emp on (Emp.ID = Nt.FK_EMPRESA)\r"
        "left join CADASTRO Cad on (Cad.ID = Nt.FK_CADASTRO)\r");
    if (!lFiltro.isEmpty())
        lSQL += QStringLiteral("where ") + lFiltro + QStringLiteral("\r");
    lSQL += QStringLiteral(
        " union \r"
        "Select distinct 0 ID, NtC.DATA_EMISSAO DATA_HORA, NtC.EVENTO_SEQUENCIA SEQUENCIA,\r"
        " cast(NtC.EVENTO_CORRECAO as varchar(1000)) LKP_CORRECAO,\r"
        " NtC.FK_EMPRESA EMP_ID, Emp.FANTASIA EMP_NOME, Cad.ID CLI_ID, Cad.RAZAO_SOCIAL CLI_NOME, Nt.NRO_NOTA\r"
        " from NOTA_FISCAL_NSU Ntc\r"
        "left join CADASTRO Emp on (Emp.ID = NtC.FK_EMPRESA)\r"
        "left join CADASTRO Cad on (Cad.ID = NtC.FK_CADASTRO_EMITENTE)\r"
        "left join NOTA_FISCAL Nt on (Nt.ID = NtC.FK_NOTA_FISCAL)\r");
    // This half always has its own condition, so the filter joins with "and" here but needs
    // "where" above.
    lSQL += QStringLiteral(" Where Ntc.TIPO_DOCUMENTO = %1").arg(kNsuTipoCCe);
    if (!lFiltro.isEmpty())
        lSQL += QStringLiteral(" and  ") + lFiltro;
    // Position 2 is DATA_HORA, the date column of both halves.
    return lSQL + QStringLiteral("\rOrder By 2 Desc");
}

QString TCns_NotaFiscalCartaCorrecao::RetornaFiltro()
{
    QString f;
    if (FEmpresaID != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Emp.ID"), double(FEmpresaID), Igual);
    if (FClienteID != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.ID"), double(FClienteID), Igual);
    // Both NOTA_FISCAL_CORRECAO and NOTA_FISCAL_NSU have this column, which lets the condition
    // serve either half.
    if (FNotaID != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("NtC.FK_NOTA_FISCAL"), double(FNotaID), Igual);
    return f;
}

void TCns_NotaFiscalCartaCorrecao::LimpaFiltro()
{
    FEmpresaID = FClienteID = FNotaID = 0;
}

void TCns_NotaFiscalCartaCorrecao::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    // The handler captures this object, so it must live as long as the fields can ask for text.
    for (const char *lNome : {"LKP_CORRECAO", "EMP_NOME", "CLI_NOME"})
        if (TField *f = DtSet()->FindField(QLatin1String(lNome)))
            f->OnGetText = [this](TField *Sender, QString &Text, bool d) { FieldOnGetText(Sender, Text, d); };
}

void TCns_NotaFiscalCartaCorrecao::FieldOnGetText(TField *Sender, QString &Text, bool)
{
    Text = Sender->IsNull() ? QString() : Sender->AsString();
}
