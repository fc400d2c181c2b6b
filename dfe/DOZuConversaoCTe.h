#pragma once
#include <QString>

#include "DOZuDFeEventos.h"

// Event codes of the transport document (CT-e). The program reads CT-e events
// only through the event-type registry; InicializarConversaoCTe registers the
// converter under "CTe" once at start-up.
TDOZuTipoEvento StrToTpEventoCTe(bool &ok, const QString &s);
void InicializarConversaoCTe();
