/*
 * Builds the default filters a search opens with and flattens them into plain copies that outlive
 * them. The filter classes add dates or a mask to a common base, and De() gathers whichever are
 * present into one structure.
 */
#include "consulta/uT_Consulta.h"
#include "enums/TNumericoFiltro.h"

TFiltroPadrao::TFiltroPadrao(TComponent *pOwner, const QString &pField, TFiltroTipo pFiltroTipo)
    : TComponent(pOwner), FField(pField), FFiltroTipo(pFiltroTipo)
{
}

TFiltroPadraoPeriodo::TFiltroPadraoPeriodo(TComponent *pOwner, const QString &pField, TDateTime pDataIni,
                                           TDateTime pDataFin)
    : TFiltroPadrao(pOwner, pField, TpFltr_DataPeriodo), FDataIni(pDataIni), FDataFin(pDataFin)
{
}

TFiltroPadraoComMascara::TFiltroPadraoComMascara(TComponent *pOwner, const QString &pField, const QString &pValor,
                                                 const QString &pMascara)
    : TFiltroPadrao(pOwner, pField, TpFltr_ComMascara), FMascara(pMascara)
{
    // The base constructor takes no value, so it is set here.
    FValor = pValor;
}

TFiltroPadraoCopia TFiltroPadraoCopia::De(const TFiltroPadrao *pFiltro)
{
    TFiltroPadraoCopia c;
    // No filter gives an empty copy whose Existe stays false.
    if (!pFiltro)
        return c;
    c.Existe = true;
    c.Field = pFiltro->Field();
    c.FiltroTipo = pFiltro->FiltroTipo();
    c.Valor = pFiltro->Valor();
    c.ModoTexto = pFiltro->ModoTexto();
    // The object's class decides, not FiltroTipo; other filters keep both dates at 0.
    if (const auto *p = dynamic_cast<const TFiltroPadraoPeriodo *>(pFiltro)) {
        c.DataIni = p->DataIni();
        c.DataFin = p->DataFin();
    }
    if (const auto *m = dynamic_cast<const TFiltroPadraoComMascara *>(pFiltro)) {
        c.Mascara = m->Mascara();
        // Tells a masked filter with an empty mask from one without a mask.
        c.ComMascara = true;
    }
    return c;
}

const QStringList &ModosFiltroTexto()
{
    static const QStringList lModos{QStringLiteral("Contendo:"), QStringLiteral("Igual a:"),
                                    QStringLiteral("Começando por:"), QStringLiteral("Terminando por:")};
    return lModos;
}
