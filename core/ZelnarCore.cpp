#include "ZelnarCore.h"
#include "FormatSettings.h"
#include "TPZ_Criptografia.h"
#include "TDadosGerais.h"
#include "TPZ_Versao.h"
#include "uT_Constante.h"
#include "uT_TipoComum.h"

void InicializarZelnarCore()
{
    FormatSettings() = TFormatSettings::PtBR();
    TTipoComumInitialization::INICIALIZAR();
    TPZ_Versao::INICIALIZAR();
    // The fixed paths first: the global context's defaults are built from them.
    TConstanteInitialization::INICIALIZAR();
    if (!DadosGerais)
        TDadosGerais::INICIALIZAR();
    TPZ_Criptografia::InicializarProvedoresOpenSSL();
}
