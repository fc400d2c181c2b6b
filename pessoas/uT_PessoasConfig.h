#pragma once
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"

// The configuration tree when the program has one (an import or a test without
// it reads the defaults).
inline TSysCfgGeral *ConfiguracaoGeral()
{
    return TSysCfgGlobals::ArvorePrincipal() ? GSysCfg()->Geral() : nullptr;
}
