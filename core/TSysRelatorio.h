#pragma once
#include <QString>
#include <QtGlobal>

#include "enums/TTipoModulo.h"
#include "enums/TTipoModuloGrupo.h"
#include "enums/TTipoModuloSistemaTipo.h"
#include "enums/TTipoModuloSubGrupo.h"

// One report of the report catalogue; the PERMISSAO_ fields describe the
// permission module that guards it.
struct TSysRelatorio {
    qint32 ID = 0;
    bool SYS_ZELNAR = false;  // supplied with the system, not made by the customer
    bool LIBERADO = false;
    qint32 FK_CLIENTE = 0;
    qint32 FK_RELATORIO_ITEM = 0;
    QString NAVEGACAO_MENU;
    QString DESCRICAO;
    QString PERMISSAO_DESCRICAO;  // at most 80 characters
    QString PERMISSAO_MODULO;     // at most 50 characters
    TTipoModulo PERMISSAO_TIPO = TpMdl_Sistema;
    TTipoModuloGrupo PERMISSAO_GRUPO = TpMdlGrp_Cadastro;
    TTipoModuloSubGrupo PERMISSAO_SUBGRUPO = TpMdlSbGrp_Cadastro;
    TTipoModuloSistemaTipo PERMISSAO_SISTEMA = TpMdlSistTipo_ZelnarServidor;
};
