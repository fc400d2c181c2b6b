#pragma once
#include <QString>
#include <functional>

#include "gnre/TGNREGuia.h"
#include "uT_TipoComumEvento.h"

// What the GNRE routes ask of the operator beyond a yes, a warning or a typed text (those go
// through TPortaMensagem): a code picked from a list, a date typed in a date box, and the
// progress window of a guide's exchange. The GNRE screens install it at start; unset (the
// logic's tests, a worker), a pick or a date cannot be asked and the route stops with a
// message, and no progress shows.
class TPortaOperadorGnre {
public:
    // The index of the chosen entry, -1 when the picker closed without a choice.
    std::function<int(const QString &pTitulo, const TGNRETiposBasicos &pTipos)> Consultar;
    // The date box (day/month/year) started on pValor; false when cancelled.
    std::function<bool(const QString &pCaption, const QString &pPrompt, QString &pValor)> Data;
    // A progress window titled pTitulo showing pMensagem; it gives the event its steps go to
    // and closes when the returned closer runs.
    std::function<std::function<void()>(const QString &pTitulo, const QString &pMensagem, TAbsProgressEvent &pEvento)>
        Progresso;

    // The modal list "Produtos GNRE" of the states that have one; the chosen code, empty
    // for the other states.
    std::function<QString(const QString &pUF)> ProdutoGNRE;

    static TPortaOperadorGnre &Instancia();
};
