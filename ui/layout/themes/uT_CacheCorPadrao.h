#pragma once
#include <QString>

#include "TPZ_Cores.h"

class TAbsTransaction;

// The operators' own colours for shapes of the screens (legend swatches): the
// SYS_ATUALIZACAO rows marked "[XSHP]" of a user, loaded once per user and then
// answered from memory, from any thread.
void InicializarCacheCorPadrao();
// Loads the user's colours unless loaded; a failed load leaves the user absent,
// so the next call loads again.
void GarantirCoresUsuario(int pUsuario, TAbsTransaction *pTransacao = nullptr);
bool ObterCorPadrao(int pUsuario, const QString &pChave, TAbsTransaction *pTransacao, TColor &pCor);
// Memory only: the caller writes the row.
void DefinirCorPadrao(int pUsuario, const QString &pChave, TColor pCor);
// The picker, preset with pCor: the typed colour on "OK", pCor otherwise.
TColor SelecionarCorPadrao(TColor pCor);
