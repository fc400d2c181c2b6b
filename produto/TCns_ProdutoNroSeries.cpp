/*
 * Builds the select texts of two searches, one for serial numbers and one for product pictures. In
 * both, RetornaSQL asks RetornaFiltro for the conditions and adds them only when there are some,
 * and LimpaFiltro puts the fields back to values that filter nothing. The picture search can also
 * pass its text to a grid callback, which must be set before AbrirGridDinamico is called.
 */
#include "produto/TCns_ProdutoNroSeries.h"

#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

QString TCns_ProdutoNroSeries::RetornaFiltro()
{
    QString lFiltro;
    if (FProdutoID != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("Pr.ID"), double(FProdutoID), Igual);
    if (FGradeID != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("pgi.FK_PRODUTO_GRADE"), double(FGradeID), Igual);
    return lFiltro;
}

QString TCns_ProdutoNroSeries::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    // A product joins to each of its order items and grade rows, so 3 items and 2 grades would
    // list one serial number 6 times; distinct leaves it once. The constant where lets the filter
    // follow with a plain " and ".
    return QStringLiteral("select distinct Pr.ID, Pr.DESCRICAO, PNS.ID NRO_ID, PNS.NRO_SERIE\n"
                          "from PRODUTO Pr\n"
                          "inner join PRODUTO_NRO_SERIE PNS on (PNS.FK_PRODUTO = Pr.ID)\n"
                          "inner join SP_GET_NRO_SERIE_SALDO(PNS.ID) SNS on (SNS.SALDO > 0 or SNS.SALDO is null)\n"
                          "inner join PEDIDO_ITEM PI on (PI.FK_PRODUTO = Pr.ID and PNS.FK_PRODUTO = PI.FK_PRODUTO)\n"
                          "inner join PEDIDO P on (P.ID = PI.FK_PEDIDO)\n"
                          "left join TIPO_PEDIDO TP on (TP.ID = P.FK_TIPO_PEDIDO)\n"
                          "left join PRODUTO_GRADE_ITEM pgi on (pgi.FK_PRODUTO = Pr.ID)\n"
                          "where 1 = 1")
           + (lFiltro.isEmpty() ? QString() : QStringLiteral(" and ") + lFiltro)
           + QStringLiteral("\norder by Pr.DESCRICAO, PNS.NRO_SERIE, PNS.ID");
}

void TCns_ProdutoNroSeries::LimpaFiltro()
{
    FProdutoID = 0;
    FGradeID = 0;
}

QString TCns_ProdutoImagem::RetornaFiltro()
{
    QString lFiltro;
    if (ProdutoId != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("FK_PRODUTO"), double(ProdutoId), Igual);
    if (Principal)
        TPZ_DataBase::FiltraStr(lFiltro, QStringLiteral("PRINCIPAL"), QStringLiteral("S"));
    return lFiltro;
}

QString TCns_ProdutoImagem::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    // There is no constant condition here, so the word where is added only together with a filter;
    // without one, the pictures of all products are listed.
    return QStringLiteral("select * from PRODUTO_IMAGEM")
           + (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro) + QStringLiteral("\nOrder by ID");
}

void TCns_ProdutoImagem::LimpaFiltro()
{
    ProdutoId = 0;
    Principal = false;
}

void TCns_ProdutoImagem::AbrirGridDinamico()
{
    // Calling an empty std::function would throw std::bad_function_call; this check raises the
    // program's own exception, which names the class.
    if (!FGridDinamico)
        throw TExceptionErroInterno(QStringLiteral("GridDinamico nao instanciado em: TCns_ProdutoImagem"));
    FGridDinamico(RetornaSQL());
}
