#pragma once
#include <QHash>
#include <QString>

#include "config/TSysCfgAncestral.h"
#include "config/uT_SysCfgTipos.h"
#include "uT_ConfiguracaoTipos.h"
#include "enums/TSimNao.h"
#include "enums/TStatusTpPedido.h"
#include "enums/TUsuarioTipo.h"

// The nodes that hang straight from the root: order types and sale-value rules,
// filled when the tree loads, and users, each loaded on its first read.

class TSysCfgTipoPedido : public TSysCfgAncestralLista {
public:
    qint32 TipoPedidoId = 0;
    TTipoPedidoTipo Tipo = TpPedTp_Venda;
    QString Descricao;
    bool FiscalNotaFiscalEmitir = false;
    QString EntradaSaida;
    TStatusTpPedido StatusTpPedido = TtpPed_Finalizado;
    double PISAliquota = 0;
    QString PISCST;
    double COFINSAliquota = 0;
    QString COFINSCST;
    QString IPICST;
    TSimNao CbsIbsCalcula = tSim;
};

// Prices of a destination table derived from an origin table by a percentage.
class TSysCfgValorVenda : public TSysCfgAncestralLista {
public:
    qint32 ParametroValorVendaID = 0;
    qint32 TabelaOrigemID = 0;
    qint32 TabelaDestinoID = 0;
    double Percentual = 0;
};

class TSysCfgUsuarios : public TSysCfgAncestralLista {
public:
    qint32 UsuarioId = 0;
    TUsuarioTipo UsuarioTipo = UsTp_Usuario;
    // Upper-cased module name to the user's permissions; empty for an administrator.
    QHash<QString, TRecPermissoes> PermissaoLista;
};
