/*
 * Builds the select text for two tax searches. In both, RetornaSQL asks RetornaFiltro for the
 * conditions and writes a where clause only when that text is not empty. RetornaFiltro passes one
 * string through the TPZ_DataBase helpers, and a field at 0 or empty adds nothing to it.
 */
#include "tributacao/TCns_SitTributaria.h"

#include "StrUtils.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

QString TCns_SitTributaria::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("select * from SITUACAO_TRIB") +
           (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro) + QStringLiteral("\norder by ID");
}

QString TCns_SitTributaria::RetornaFiltro()
{
    QString lFiltro;
    if (FId != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("ID"), double(FId), Igual);
    if (!FCodigo.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("CODIGO"), FCodigo, IgualA);
    if (!FDescricao.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("DESCRICAO"), FDescricao, Contem);
    // The two lists pair up by position: ID and CODIGO are compared whole, DESCRICAO by a piece of
    // its text. A column added to one list needs its comparison at the same place in the other.
    if (!FFiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(lFiltro, FFiltroPadrao,
                                     {QStringLiteral("ID"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO")},
                                     {IgualA, Contem, IgualA});
    return lFiltro;
}

void TCns_SitTributaria::LimpaFiltro()
{
    FId = 0;
    FDescricao.clear();
    FCodigo.clear();
    FFiltroPadrao.clear();
}

QString TCns_Classificacao_Fiscal_Ipi::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("select cf.* from CLASS_FISCAL_IPI_UF cf") +
           (lFiltro.isEmpty() ? QString() : QStringLiteral("\n where ") + lFiltro) + QStringLiteral("\norder by cf.UF");
}

QString TCns_Classificacao_Fiscal_Ipi::RetornaFiltro()
{
    QString lFiltro;
    if (FClassificacaoFiscal != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("cf.FK_CLASS_FISCAL_IPI"), double(FClassificacaoFiscal), Igual);
    if (FiltraEmpresasUF) {
        // Building the filter runs a query here, which joins the distinct states into one text
        // such as "SP,RJ" and keeps it for EmpresasUF(). The condition is then turned round:
        // 'SP,RJ' containing cf.UF holds for SP and RJ but not for MG. A blank list adds no
        // condition, so the states are not limited.
        FEmpresasUF = VarToStr(Transaction()->AbsDataBase()->GetLookup(
            Variant(QStringLiteral("S")), QStringLiteral("C.CHK_EMPRESA"),
            QStringLiteral("CADASTRO C inner join CADASTRO_ENDERECO E on (E.FK_CADASTRO = C.ID)"),
            QStringLiteral("cast(list(distinct E.UF) as varchar(100))")));
        // The list comes from the database, and is quoted like any value.
        if (!FEmpresasUF.trimmed().isEmpty())
            TPZ_DataBase::Filtro(lFiltro, QuotedStr(FEmpresasUF) + QStringLiteral(" containing cf.UF"));
    }
    return lFiltro;
}
