#pragma once
#include <QStringList>
#include <vector>

#include "StdCtrls.h"
#include "TComponent.h"
#include "uT_ModulosSistema.h"

// The guard in front of the New, Edit and Delete buttons of a toolbar screen:
// each click first asks the permission service for the form's module and the
// operation; a refusal shows "ACESSO RESTRITO!" and the form's own handler does not run.
class TPermissaoPadrao : public TObjectComponent {
    Q_OBJECT
public:
    // Creates the guard owned by the form; hooks the buttons present unless the
    // form is excepted or not in the module table.
    TPermissaoPadrao(TComponent *AOwner, TButton *pBtn_Novo, TButton *pBtn_Editar, TButton *pBtn_Excluir,
                     const QString &pClassName);

    static void INICIALIZAR();
    // Start-up hands over the module table and the excepted classes (after the configuration tree loaded).
    static void CopiarModulos(const std::vector<TSysModulo> *pModulos, const QStringList *pModulosExcecoes);
    static bool Copiados();
    // The excepted classes handed to the guard: the catalogue's list without the
    // report designer host and the SQL console, which are guarded like any screen.
    static const QStringList &ExcecoesDoGuarda();
    // Creates the guard of a form on its first key event (what the shared key handler does).
    static TPermissaoPadrao *Garantir(TComponent *pForm, TButton *pBtn_Novo, TButton *pBtn_Editar,
                                      TButton *pBtn_Excluir);

    QString FClassName;
    TNotifyEvent FNovoOriginal;
    TNotifyEvent FEditarOriginal;
    TNotifyEvent FExcluirOriginal;
    bool Protegido() const { return FProtegido; }

private:
    bool FProtegido = false;
};
