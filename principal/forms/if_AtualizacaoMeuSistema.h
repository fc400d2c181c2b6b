#pragma once
#include "StdCtrls.h"
#include "uT_TipoComumInterface.h"

// The classic window's home screen, shown behind the tabs and whenever the last
// tab closes. The vendor's news and update panels arrive with the dashboard.
class TfOtr_AtualizacaoMeuSistema : public TForm, public IDashboard {
    Q_OBJECT
    Q_INTERFACES(IDashboard)
public:
    explicit TfOtr_AtualizacaoMeuSistema(TComponent *AOwner);
    void Atualizar() override;
    TLabel *Lbl_Empresa = nullptr;
};
