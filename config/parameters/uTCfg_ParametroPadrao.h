#pragma once
#include "TBase.h"

class TCfg_Parametro;
class TCfg_ParametroImpresso;

// The fixed values the system writes into parameter rows: the general ones and a
// company's print ones. Neither operation saves; the caller's save stores them
// with the operator's changes and the caller's cancel discards them.
class TCfg_ParametroPadrao : public TBase {
public:
    using TBase::TBase;

    // The general defaults into the row, and every payment type set to not register
    // a sale. That update runs inside the row's own save, so it is kept or undone with it.
    void Preencher(TCfg_Parametro *pParametro);
    // A new print row takes every default; an existing one only where a column is
    // empty, so what the company set (RPS series, NFS-e credentials, layouts) is kept.
    void PreencherImpressos(TCfg_ParametroImpresso *pParametroImpresso);
};
