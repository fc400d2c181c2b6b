#pragma once
#include <QtGlobal>

#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumEnumCadastro.h"
#include "uT_TipoComumEnumDashboard.h"
#include "uT_TipoComumEnumFinanceiro.h"
#include "uT_TipoComumEnumGeral.h"
#include "uT_TipoComumEnumImpressao.h"
#include "uT_TipoComumEnumOrdemServico.h"
#include "uT_TipoComumEnumPDV.h"
#include "uT_TipoComumEnumPedido.h"
#include "uT_TipoComumEvento.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"
#include "TCoresSistema.h"
#include "TParamPesq.h"
#include "TSysRelatorio.h"
#include "uT_TipoComumRecord.h"
#include "uT_TipoComumRecordPedido.h"

// The shared-types unit: everything above, plus the default shortcut keys of
// the data-entry screens and the unit's start-up set-up.

// Windows virtual-key codes, as the screens compare them. Deleting has no shortcut.
struct TTeclasAtalho {
    quint16 Novo = 0;
    quint16 Editar = 0;
    quint16 Gravar = 0;
    quint16 Cancelar = 0;
    quint16 Sair = 0;  // Alt+F4 on a data-entry screen is turned into this key
    quint16 LimparPesquisa = 0;
};

extern TTeclasAtalho TeclasAtalho;

class TTipoComumInitialization {
public:
    TTipoComumInitialization() = delete;
    // Short dates "dd/mm/yyyy" process-wide and the default shortcut keys.
    static void INICIALIZAR();
};
