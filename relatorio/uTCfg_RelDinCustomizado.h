#pragma once
#include <QString>
#include <functional>

#include "TComponent.h"

// Customised copies of stored layouts: an installation adapts a supplied
// layout (positive key) in a copy of its own (negative key, RELATORIO_ORIGINAL
// naming the source), so the supplied one stays as shipped and the print
// settings can point back at it at any time.
class TCfg_RelDinCustomizado : public TComponent {
public:
    // Counts the copies of pItemId once, now.
    TCfg_RelDinCustomizado(TComponent *AOwner, qint32 pItemId);

    qint32 ItemID() const { return FItemID; }
    qint32 Count() const { return FCount; }
    bool IsOriginal() const { return FItemID > 0; }
    bool Existe() const { return FCount > 0; }
    // The key of the only copy; 0 with none or several.
    qint32 ToInteger() const;
    // A new copy of the layout, in one transaction; its key (negative).
    qint32 Novo();
    // The same with the copy's name made from the source's description, and the text a
    // failure starts with.
    qint32 Novo(const std::function<QString(const QString &pDescricao)> &pNome, const QString &pErro);
    // The copy the operator picks among several; 0 when none was picked.
    qint32 Consulta(qint32 pItemId);
    // The designer on the layout, found by its name in its folder; returns when it closes.
    void Editar(qint32 pItemId);

    // The name a copy takes: "*C*(<new>)<source>: <description>", 60 characters at most.
    static QString NomeCopia(qint32 pNovo, qint32 pOrigem, const QString &pDescricao);
    // The supplied layout behind pItemId: the source of a copy, pItemId itself
    // for a supplied one, 0 for a copy whose source is unknown. A print setting
    // reverts to the supplied layout by storing this key again.
    static qint32 Original(qint32 pItemId);
    // The print settings' edit of a layout: a copy is edited as it is; for a
    // supplied one the operator may take an existing copy (one, or a pick among
    // several) or gets a new one. Returns the key edited, to be stored in the
    // setting, or 0 when the operator gave up.
    static qint32 Customizar(qint32 pItemId);
    // Makes the company print settings edit their dynamic layouts through Customizar.
    static void InstalarNosImpressos();

private:
    qint32 FItemID;
    qint32 FCount = 0;
};
