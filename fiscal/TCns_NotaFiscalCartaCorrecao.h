#pragma once
#include <QString>
#include <QtGlobal>

#include "TBasePesquisaCursor.h"

class TField;

// The correction letters of an invoice for its screen, newest first: its own letters
// (NOTA_FISCAL_CORRECAO, with their ID) and the suppliers' letters received through the
// DF-e distribution (NOTA_FISCAL_NSU of kind 2), which have ID 0 and cannot be opened.
class TCns_NotaFiscalCartaCorrecao : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    // The distribution rows that carry a supplier's correction letter.
    static constexpr int kNsuTipoCCe = 2;

    qint32 FEmpresaID = 0;
    qint32 FClienteID = 0;
    qint32 FNotaID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
    void FieldOnGetText(TField *Sender, QString &Text, bool DisplayText);
};
