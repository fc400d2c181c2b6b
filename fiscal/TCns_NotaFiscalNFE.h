/*
 * Declares a search whose properties act as filters: the setters only store values, and
 * RetornaFiltro reads them when the SQL is next built. LimpaFiltro puts them back to the defaults
 * given here.
 */
#pragma once
#include <QString>
#include <QtGlobal>

#include "TBasePesquisaCursor.h"

class TField;

// The stored XML rows of an invoice (NOTA_FISCAL_NFE), with readable captions for the
// kind of XML and the environment. Correction letters are left out unless asked for.
class TCns_NotaFiscalNFE : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 Id() const { return FId; }
    void SetId(qint32 v) { FId = v; }
    qint32 NotaFiscalId() const { return FNotaFiscalId; }
    void SetNotaFiscalId(qint32 v) { FNotaFiscalId = v; }
    qint32 NotaFiscalCorrecaoId() const { return FNotaFiscalCorrecaoId; }
    void SetNotaFiscalCorrecaoId(qint32 v) { FNotaFiscalCorrecaoId = v; }
    bool Cancelada() const { return FCancelada; }
    void SetCancelada(bool v) { FCancelada = v; }
    bool NaoCancelada() const { return FNaoCancelada; }
    void SetNaoCancelada(bool v) { FNaoCancelada = v; }
    bool CartaCorrecao() const { return FCartaCorrecao; }
    void SetCartaCorrecao(bool v) { FCartaCorrecao = v; }
    bool DesativaFiltrosTipo() const { return FDesativaFiltrosTipo; }
    void SetDesativaFiltrosTipo(bool v) { FDesativaFiltrosTipo = v; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
    // Virtual, and called through the handler set in AfterOpenDtSet, so a derived class can change
    // the captions without hooking the fields again.
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);

protected:
    // In the three IDs zero means no condition on that column.
    qint32 FId = 0;
    qint32 FNotaFiscalId = 0;
    qint32 FNotaFiscalCorrecaoId = 0;
    bool FCancelada = false;
    bool FNaoCancelada = false;
    bool FCartaCorrecao = false;
    // Overrides the three flags above: while true, none of them adds a condition.
    bool FDesativaFiltrosTipo = false;
};
