/*
 * Builds the query for the newest own invoice that has a joined electronic document row.
 * RetornaSQL embeds the conditions that RetornaFiltro assembles, so a refused model stops the
 * whole query.
 */
#include "notafiscal/TCns_NotaFiscalUltimaImpressa.h"

#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

QString TCns_NotaFiscalUltimaImpressa::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("select first 1 n.NRO_NOTA, n.NFE_FORMA_EMISSAO, n.CONTIGENCIA_MOTIVO from NOTA_FISCAL n\r\n"
                          "inner join NOTA_FISCAL_NFE nfe on (nfe.FK_NOTA_FISCAL = n.ID)") +
           (lFiltro.isEmpty() ? QString() : QStringLiteral("\rwhere ") + lFiltro) +
           QStringLiteral("\rorder by n.DATA_HORA_EMISSAO desc");
}

QString TCns_NotaFiscalUltimaImpressa::RetornaFiltro()
{
    QString lFiltro;
    TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("n.EMISSAO_TIPO"), 0.0, Igual);
    // Company 0 adds no condition: the newest invoice is then sought across companies.
    if (FEmpresa != 0)
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("n.FK_EMPRESA"), double(FEmpresa), Igual);
    // The cleared model -1 is refused here too, so a search opened without setting Modelo throws.
    if (FModelo != 24 && FModelo != 33)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta não disponivel para esse modelo"));
    TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("n.MODELO_DOC_FISCAL"), double(FModelo), Igual);
    return lFiltro;
}

void TCns_NotaFiscalUltimaImpressa::LimpaFiltro()
{
    FEmpresa = 0;
    FModelo = -1;
}
