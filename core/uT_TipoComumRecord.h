#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "enums/TAbaTipo.h"
#include "enums/TNavegacao.h"
#include "enums/TSysTheme.h"
#include "enums/TTipoModulo.h"
#include "enums/TTipoModuloGrupo.h"
#include "enums/TTipoModuloSistemaTipo.h"
#include "enums/TTipoModuloSubGrupo.h"

class QMetaObject;
class QObject;
class QWidget;

// The small records that travel between subsystems, and the array aliases. The
// records of one subject stand in a header of their own (orders:
// uT_TipoComumRecordPedido.h), so that a change there reaches only their users.

struct TFieldMasterDetail {
    QString MasterField;
    QString DetailField;
};

struct TRegistro {
    qint32 ID = 0;
    QString Nome;
};

// A description/code pair for combo boxes and fixed lists.
struct TRecordPadrao {
    QString DESCRICAO;
    qint32 CODIGO = 0;
};

using TDynamicStringArray = QStringList;
using TArrayOfString = QStringList;
using TArrayOfInteger = QList<qint32>;
using TArrayOfRecordPadrao = QList<TRecordPadrao>;

// A row of the fixed vehicle-information tables, which are constant data;
// CODIGO holds at most 7 characters and is matched exactly.
struct TRecordInformacoesVeiculos {
    const char *CODIGO;
    const char *DESCRICAO;  // UTF-8
};

// A menu entry that opens a screen.
struct TMenuRec {
    const QMetaObject *FormClass = nullptr;  // the screen's class
    QObject *Menu = nullptr;                 // the menu entry that opens it
    void *FormVariavel = nullptr;            // address of the pointer that holds the instance
};

// The help page of a screen, keyed by its caption.
struct TDashInfoAjudaREC {
    QString FormCaption;
    QString URL;
};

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

// One entry of a settings or search side panel.
struct TParamPesq {
    QString LabelCaption;
    QWidget *Component = nullptr;
    QString SpeedButtonName;
    QString SpeedButtonTitle;
    QString SpeedButtonText;
    QString Caminho;
    TAbaTipo AbaTipo = TAbaTp_Geral;
};

// The active colour theme; colours are 32-bit colour values.
struct TCoresSistema {
    TSysTheme Tipo = TSysTheme_Padrao;
    QString ThemaAvancado;
    int ThemaAvancadoOpcao = 0;
    QString Descricao;
    qint32 CorTitulo = 0;
    qint32 CorFundo = 0;
    qint32 CorBotaoPrincipal = 0;
    qint32 CorBotaoSecundario = 0;
    qint32 CorBotaoOutros = 0;
    qint32 CorBotaoPadrao = 0;
    qint32 CorFont = 0;
    qint32 CorFontTitulo = 0;
    qint32 CorFontSecundaria = 0;
    qint32 CorNotificacao = 0;
    QString FontName;
    QWidget *ImagemInicial = nullptr;  // the background picture
    TNavegacao ModeloNavegacao = TNav_Aba;
    int KeyboardSize = 0;
    bool Flat = false;
    qint32 CorFonteBotaoPrincipal = 0;
    qint32 CorFonteBotaoSecundario = 0;
    qint32 CorFonteBotaoOutros = 0;
    qint32 CorFonteBotaoPadrao = 0;
    qint32 CorCard = 0;
    qint32 CorFonteBotaoPrincipalDesabilitado = 0;
    qint32 CorFonteBotaoSecundarioDesabilitado = 0;
    qint32 CorFonteBotaoOutrosDesabilitado = 0;
    qint32 CorFonteBotaoPadraoDesabilitado = 0;
    qint32 CorReadOnly = 0;
    qint32 CorFontInvertida = 0;
    qint32 CorDestaque = 0;
    qint32 CorFundoEdit = 0;
    qint32 CorFonteTituloDesabilitado = 0;
    qint32 CorFontMenuPrincipal = 0;
    qint32 CorFontLabelDestaque = 0;
    qint32 CorFocoEdit = 0;
    bool ThemeActive = false;
    QString ThemeGourmetSkinName;
    int ThemeGourmetChangeColor = 0;
    int ThemeGourmetSaturation = 0;
    int ThemeGourmetOption = 0;
    bool ThemeGourmetAnimation = false;
};

// The current system theme, read by every set-up and drawing routine and by the
// rules that colour what a screen shows (a search's highlighted rows).
TCoresSistema &CoresSistemaAtual();
