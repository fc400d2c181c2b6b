#pragma once
#include <QStringList>

#include "TBaseSistema.h"

// A unit of measure (PRODUTO_UNIDADE). Its similar units travel as the list
// ";CX;CAIXA;": every writer keeps the leading ";", so the test
// ";" + abbreviation + ";" finds the first entry too. The screen hands the
// rows of its one-column grid in and out as lists, so the entity needs no widget.
class TCad_Unidade : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // UNIDADE_SEMELHANTE := ";" + each row + ";"; no rows empty the field.
    void GravaEnumerado(const QStringList &pLinhas);
    // The grid's rows when it holds nothing: one empty row.
    static QStringList LimpaEnumerado();
    // The rows UNIDADE_SEMELHANTE holds, in order.
    QStringList LoadEnumerado();
    // Whether pSigla is one of pLista's entries.
    static bool Semelhante(const QString &pLista, const QString &pSigla);
    // The abbreviations of the fiscal units that have one, offered when the abbreviation is picked.
    QStringList SiglasFiscais();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
