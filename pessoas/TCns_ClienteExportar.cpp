/*
 * Builds the select that lists customers with three addresses in one row, and keeps the values its
 * filter needs. RetornaSQL clears FParametros and calls RetornaFiltro, which adds a value through
 * Parametro and writes its generated name into the condition. AtribuirParametros then matches
 * those names with the parameters of the prepared statement, so it has to run after RetornaSQL and
 * before another build replaces the list.
 */
#include "pessoas/TCns_ClienteExportar.h"

#include <QStringList>

#include "TAbsQuery.h"
#include "enums/TConsultaOrdem.h"

namespace {

// Expects a condition that is not empty: an empty one would leave a dangling "and" in the filter.
void E(QString &pFiltro, const QString &pCondicao)
{
    pFiltro += (pFiltro.isEmpty() ? QString() : QStringLiteral("\nand ")) + pCondicao;
}

// Lists the address columns of one join under names ending in the suffix, such as
// "CadEndFat.CIDADE as Cidade_Faturamento". The suffix keeps the three address blocks of the
// select from sharing column names.
QString Endereco(const char *pAlias, const char *pSufixo)
{
    QStringList c;
    for (const auto &[lColuna, lNome] : {std::pair{"TIPO", "Tipo_Logradouro"}, std::pair{"LOGRADOURO", "Logradouro"},
                                         std::pair{"NUMERO", "Numero"}, std::pair{"BAIRRO", "Bairro"},
                                         std::pair{"CEP", "CEP"}, std::pair{"CIDADE", "Cidade"}, std::pair{"UF", "UF"},
                                         std::pair{"FONE", "Fone"}, std::pair{"CELULAR", "Celular"}})
        c << QStringLiteral("%1.%2 as %3_%4").arg(QLatin1String(pAlias), QLatin1String(lColuna), QLatin1String(lNome),
                                                  QLatin1String(pSufixo));
    return c.join(QStringLiteral(", "));
}

}  // namespace

QString TCns_ClienteExportar::Parametro(const Variant &pValor)
{
    // Names follow the list's size, P1, then P2, and stay unique as long as the list is only
    // appended to or emptied as a whole. The colon goes into the SQL but not into the stored name.
    const QString lNome = QStringLiteral("P%1").arg(FParametros.size() + 1);
    FParametros.append({lNome, pValor});
    return QLatin1Char(':') + lNome;
}

void TCns_ClienteExportar::AtribuirParametros(TAbsStatement &pStatement)
{
    // Walks the statement's parameters rather than the list, so a name that occurs more than once
    // gets its value each time. Whole names are compared, so P1 does not take the value of P10.
    for (int i = 0; i < pStatement.ParamCount(); ++i) {
        TAbsParam &p = pStatement.Params(i);
        for (const auto &[lNome, lValor] : std::as_const(FParametros))
            if (p.Name().compare(lNome, Qt::CaseInsensitive) == 0)
                p.SetValue(lValor);
    }
}

QString TCns_ClienteExportar::RetornaFiltro()
{
    QString f = QStringLiteral("CHK_CLIENTE = 'S'");
    if (FPessoa == 0 || FPessoa == 1)
        E(f, QStringLiteral("cad.fisica_juridica = %1").arg(Parametro(Variant(QString(FPessoa == 0 ? "J" : "F")))));
    if (FAprovadoSite == 1 || FAprovadoSite == 2)
        E(f, QStringLiteral("CAD.SITE_APPROVED = %1").arg(FAprovadoSite == 1 ? -1 : 0));
    // Both dates are needed; one alone adds no condition, whereas TCns_Cliente takes a single date
    // as that day.
    if (FDataIni != 0 && FDataFim != 0)
        E(f, QStringLiteral("Cad.DATA_CADASTRO between %1 and %2")
                 .arg(Parametro(Variant::FromDate(FDataIni)), Parametro(Variant::FromDate(FDataFim))));
    if (FTpConsulta == 1)
        E(f, QStringLiteral("Cad.CHK_ECOMMERCE = 'N' "));
    else if (FTpConsulta == 2)
        E(f, QStringLiteral("Cad.CHK_ECOMMERCE = 'S' "));
    if (FClienteId != 0)
        E(f, QStringLiteral("Cad.ID = %1").arg(Parametro(Variant(FClienteId))));
    if (FVendedor != 0)
        E(f, QStringLiteral("Cad.FK_VENDEDOR = %1").arg(Parametro(Variant(FVendedor))));
    // Firebird's "containing" finds the text anywhere and ignores case, so no percent signs are
    // added.
    if (!FCidade.trimmed().isEmpty())
        E(f, QStringLiteral("CadEndFat.CIDADE containing %1").arg(Parametro(Variant(FCidade.trimmed()))));
    if (!FUF.trimmed().isEmpty())
        E(f, QStringLiteral("CadEndFat.UF containing %1").arg(Parametro(Variant(FUF.trimmed()))));
    if (FStatus >= 0 && FStatus <= 2)
        E(f, QStringLiteral("Cad.STATUS = %1").arg(FStatus));
    if (FRamoAtividade != 0)
        E(f, QStringLiteral("CAD.FK_CAD_RAMO_ATIVIDADE = %1").arg(Parametro(Variant(FRamoAtividade))));
    if (FRegiaoMacro != 0)
        E(f, QStringLiteral("REG.ID = %1").arg(Parametro(Variant(FRegiaoMacro))));
    // Although the credit table is left joined, this condition drops the customers without a row
    // in it, as the region filter does for those without a region.
    if (FConvenio != 0)
        E(f, QStringLiteral("CC.FK_EMPREGO = %1").arg(Parametro(Variant(FConvenio))));
    return f;
}

QString TCns_ClienteExportar::RetornaSQL()
{
    FParametros.clear();
    const QString lFiltro = RetornaFiltro();
    // The address type is tested in each join, so a customer lacking one of the kinds is kept with
    // nulls there. Rows multiply: two billing and two delivery addresses give four rows for one
    // customer.
    return QStringLiteral("select Cad.ID, Cad.RAZAO_SOCIAL, Cad.FANTASIA, Cad.CNPJ_CPF, Cad.INSCRICAO_RG, Cad.E_MAIL, "
                          "CadEndFat.CONTATO,\n  ")
           + Endereco("CadEndFat", "Faturamento") + QStringLiteral(",\n  ") + Endereco("CadEndCob", "Cobranca")
           + QStringLiteral(",\n  ") + Endereco("CadEndEnt", "Entrega")
           + QStringLiteral("\nfrom Cadastro Cad\n"
                            "left join REGIAO REG on CAD.FK_REGIAO = REG.ID\n"
                            "left join CADASTRO_CREDIARIO CC on Cad.ID = CC.FK_CADASTRO\n"
                            "left join CADASTRO_ENDERECO CadEndFat on Cad.ID = CadEndFat.FK_CADASTRO and "
                            "CadEndFat.TIPO_ENDERECO = 0\n"
                            "left join CADASTRO_ENDERECO CadEndCob on Cad.ID = CadEndCob.FK_CADASTRO and "
                            "CadEndCob.TIPO_ENDERECO = 1\n"
                            "left join CADASTRO_ENDERECO CadEndEnt on Cad.ID = CadEndEnt.FK_CADASTRO and "
                            "CadEndEnt.TIPO_ENDERECO = 2")
           + (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro)
           + (FOrdem == CnsOrdem_ID ? QStringLiteral("\norder by Cad.ID") : QStringLiteral("\norder by Cad.RAZAO_SOCIAL"));
}

void TCns_ClienteExportar::LimpaFiltro()
{
    FClienteId = FVendedor = FRegiaoMacro = FRamoAtividade = 0;
    FUF.clear();
    FCidade.clear();
    FDataIni = FDataFim = 0;
    FOrdem = CnsOrdem_Descricao;
    // 255 lies outside the 0 to 2 that RetornaFiltro tests; 0 here would filter by that status.
    FStatus = 255;
    FPessoa = 2;
}
