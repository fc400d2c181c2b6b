/*
 * Reads an invoice together with its customer and company in a single query and hands it over as
 * one flat TGNRENota. The query itself decides whether the invoice qualifies, so an empty optional
 * covers an unknown ID as well as an invoice with no guide to issue. The address text is put
 * together in SQL by SqlEnderecoGNRE, used once for each of the two parties.
 */
#include "gnre/TGNRENota.h"

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TField.h"

// Returns an SQL expression, not an address; pAlias is pasted in as a table alias, so it must be a
// plain identifier. Joining text with null gives null in SQL, hence the coalesce around TIPO and
// the tests on the other parts. For "RUA", "XV", 120 and no complement the result is "RUA XV,
// 120"; a number of 0 is left out.
QString SqlEnderecoGNRE(const QString &a)
{
    return QStringLiteral("coalesce(%1.TIPO, '') || "
                          "case when coalesce(%1.LOGRADOURO, '') <> '' then ' ' || %1.LOGRADOURO else '' end || "
                          "case when coalesce(%1.NUMERO, 0) <> 0 then ', ' || %1.NUMERO else '' end || "
                          "case when coalesce(%1.COMPLEMENTO, '') <> '' then ', ' || %1.COMPLEMENTO else '' end")
        .arg(a);
}

// Works inside the caller's transaction and neither starts nor ends it. Although the addresses are
// left joined, a missing main address on either side still gives no invoice, because comparing a
// null UF with <> is not true in SQL.
std::optional<TGNRENota> TGNRENota::Carregar(TAbsTransaction *pTrans, qint32 pNotaId, bool pComDifal)
{
    TAbsQuery q(pTrans);
    // %1 and %2 take the customer's and the company's address expressions, %3 the optional DIFAL
    // condition. The parentheses around the amounts keep that "or" from bypassing the test on the
    // states. With ST 0 and DIFAL 35.20 the invoice is found with pComDifal and not found without
    // it. The access key comes from a subselect limited to one row, so several NFE rows cannot
    // multiply the invoice.
    q.SQL().SetText(
        QStringLiteral(
            "select NT.ID as ID_NOTA_FISCAL, NT.FK_CADASTRO, NT.NRO_NOTA, NT.FK_EMPRESA, NT.DATA_EMISSAO, "
            "NT.TOTAL_SUBS_TRIB_VALOR, NT.TOTAL_FCP_ST_VALOR, NT.TOTAL_PICMS_ICMS_PAR_DEST, NT.TOTAL_PICMS_CP, "
            "Cad.RAZAO_SOCIAL as CAD_RAZAO_SOCIAL, Cad.CNPJ_CPF as CAD_CNPJ_CPF, Cad.INSCRICAO_RG as CAD_IE_RG, "
            "Cad.FISICA_JURIDICA as CAD_TIPO_PESSOA, %1 as CAD_ENDERECO, CadEd.BAIRRO as CAD_BAIRRO, "
            "CadEd.CIDADE as CAD_MUNICIPIO, CadEd.CEP as CAD_CEP, CadEd.UF as CAD_UF, CadEd.FONE as CAD_FONE, "
            "CadMun.CODIGO_MUNICIPIO as CAD_COD_MUNICIPIO, "
            "Emp.RAZAO_SOCIAL as EMP_RAZAO_SOCIAL, Emp.CNPJ_CPF as EMP_CNPJ, Emp.INSCRICAO_RG as EMP_IE, "
            "Emp.FISICA_JURIDICA as EMP_TIPO_PESSOA, %2 as EMP_ENDERECO, EmpEd.BAIRRO as EMP_BAIRRO, "
            "EmpEd.CEP as EMP_CEP, EmpEd.CIDADE as EMP_MUNICIPIO, EmpEd.UF as EMP_UF, EmpEd.FONE as EMP_FONE, "
            "EmpMun.CODIGO_MUNICIPIO as EMP_COD_MUNICIPIO, "
            "(select first 1 NFE.CHAVE_ACESSO from NOTA_FISCAL_NFE NFE where NFE.FK_NOTA_FISCAL = NT.ID "
            "and NFE.CHAVE_ACESSO is not null) as CHAVE_ACESSO "
            "from NOTA_FISCAL NT "
            "inner join CADASTRO Cad on (Cad.ID = NT.FK_CADASTRO) "
            "left join CADASTRO_ENDERECO CadEd on (CadEd.FK_CADASTRO = Cad.ID and CadEd.TIPO_ENDERECO = 0) "
            "left join UF_MUNICIPIO_IBGE CadMun on (CadMun.ID = CadEd.FK_UF_MUNICIPIO_IBGE) "
            "inner join CADASTRO Emp on (Emp.ID = NT.FK_EMPRESA) "
            "left join CADASTRO_ENDERECO EmpEd on (EmpEd.FK_CADASTRO = Emp.ID and EmpEd.TIPO_ENDERECO = 0) "
            "left join UF_MUNICIPIO_IBGE EmpMun on (EmpMun.ID = EmpEd.FK_UF_MUNICIPIO_IBGE) "
            "inner join TIPO_PEDIDO TP on (TP.ID = NT.FK_TIPO_PEDIDO) "
            "where NT.ID = :ID and TP.TIPO in (:TIPO_VENDA, :TIPO_TRANSFERENCIA) "
            "and (NT.TOTAL_SUBS_TRIB_VALOR > 0 %3) and EmpEd.UF <> CadEd.UF")
            .arg(SqlEnderecoGNRE(QStringLiteral("CadEd")), SqlEnderecoGNRE(QStringLiteral("EmpEd")),
                 pComDifal ? QStringLiteral("or NT.TOTAL_PICMS_ICMS_PAR_DEST > 0") : QString()));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(pNotaId);
    // Order type 0 is the sale and 10 the transfer; other types are filtered out by the query.
    q.ParamByName(QStringLiteral("TIPO_VENDA")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("TIPO_TRANSFERENCIA")).SetAsInteger(10);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TGNRENota n;
    // Both helpers read the current row of q, so they are usable only while the query is open. V
    // goes through Currency rather than floating point to keep the cents exact.
    const auto T = [&q](const char *c) { return q.FieldByName(QLatin1String(c)).AsString(); };
    const auto V = [&q](const char *c) { return q.FieldByName(QLatin1String(c)).AsCurrency(); };
    n.ID = q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    n.FK_CADASTRO = q.FieldByName(QStringLiteral("FK_CADASTRO")).AsInteger();
    n.FK_EMPRESA = q.FieldByName(QStringLiteral("FK_EMPRESA")).AsInteger();
    n.NRO_NOTA = q.FieldByName(QStringLiteral("NRO_NOTA")).AsInteger();
    n.DATA_EMISSAO = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    n.TOTAL_SUBS_TRIB_VALOR = V("TOTAL_SUBS_TRIB_VALOR");
    n.TOTAL_FCP_ST_VALOR = V("TOTAL_FCP_ST_VALOR");
    n.TOTAL_PICMS_ICMS_PAR_DEST = V("TOTAL_PICMS_ICMS_PAR_DEST");
    n.TOTAL_PICMS_CP = V("TOTAL_PICMS_CP");
    n.CAD_RAZAO_SOCIAL = T("CAD_RAZAO_SOCIAL");
    n.CAD_CNPJ_CPF = T("CAD_CNPJ_CPF");
    n.CAD_IE_RG = T("CAD_IE_RG");
    n.CAD_TIPO_PESSOA = T("CAD_TIPO_PESSOA");
    n.CAD_ENDERECO = T("CAD_ENDERECO");
    n.CAD_BAIRRO = T("CAD_BAIRRO");
    n.CAD_MUNICIPIO = T("CAD_MUNICIPIO");
    n.CAD_CEP = T("CAD_CEP");
    // Blanks padding the column would break comparisons with a two-letter state, so both UF fields
    // are trimmed.
    n.CAD_UF = T("CAD_UF").trimmed();
    n.CAD_FONE = T("CAD_FONE");
    n.CAD_COD_MUNICIPIO = T("CAD_COD_MUNICIPIO");
    n.EMP_RAZAO_SOCIAL = T("EMP_RAZAO_SOCIAL");
    n.EMP_CNPJ = T("EMP_CNPJ");
    n.EMP_IE = T("EMP_IE");
    n.EMP_TIPO_PESSOA = T("EMP_TIPO_PESSOA");
    n.EMP_ENDERECO = T("EMP_ENDERECO");
    n.EMP_BAIRRO = T("EMP_BAIRRO");
    n.EMP_CEP = T("EMP_CEP");
    n.EMP_MUNICIPIO = T("EMP_MUNICIPIO");
    n.EMP_UF = T("EMP_UF").trimmed();
    n.EMP_FONE = T("EMP_FONE");
    n.EMP_COD_MUNICIPIO = T("EMP_COD_MUNICIPIO");
    n.CHAVE_ACESSO = T("CHAVE_ACESSO");
    q.Close();
    return n;
}
