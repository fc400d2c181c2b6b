#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "DateUtils.h"
#include "Variant.h"
#include "uT_TipoComumEnumCadastro.h"
#include "uT_TipoComumEnumGeral.h"
#include "uT_TipoComumEnumImpressao.h"
#include "uT_TipoComumEnumPedido.h"

class QMetaObject;
class QObject;
class QWidget;

// The small records that travel between subsystems, and the array aliases.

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

// One promotion rule applied to order items. Plain values only: it is copied
// by value into the price calculations.
struct TRecordPedidoDesconto {
    qint32 EMPRESA = 0;
    qint32 ID = 0;
    TPedidoDesconto TIPO = TPdDs_LeveXpagueY;
    int PRODUTO = 0;
    double QTD_LEVE = 0;
    double QTD_PAGUE = 0;
    double QTD_ACIMA = 0;
    double QTD_DESCONTO = 0;
    double QTD_TRTB = 0;
    int TB_ORIGEM = 0;   // price table swapped from
    int TB_DESTINO = 0;  // price table swapped to
    double PC_DESCONTO = 0;
    TDateTime HORA_INICIAL = 0;
    TDateTime HORA_FINAL = 0;
    int TB_DESC_GERAL = 0;
    int TB_ORGM_VARIEDADE = 0;
    int TB_VARIEDADE = 0;
    int QTD_VARIEDADE = 0;
    bool SEMANAL = false;
    bool CHK_DOMINGO = false;  // weekdays of a weekly rule, Sunday first
    bool CHK_SEGUNDA = false;
    bool CHK_TERCA = false;
    bool CHK_QUARTA = false;
    bool CHK_QUINTA = false;
    bool CHK_SEXTA = false;
    bool CHK_SABADO = false;
    double XVALOR_VALOR = 0;
    int XVALOR_ORIGEM = 0;
    int XVALOR_DESTINO = 0;
    double MULTI_QUANTIDADE = 0;
    double MULTI_QUANTIDADE_PAGAR = 0;
    double MULTI_VALOR_FIXO = 0;
    double MULTI_DESCONTO_FIXO = 0;
    double MULTI_DESCONTO_VARIAVEL = 0;
};

struct TPedidoDesconto_MultiProd_Produto {
    int PRODUTO_ID = 0;
    QString PRODUTO;
};

// A multi-product promotion. The product and gift lists are held by value, so
// a copy of the record never shares or outlives another's lists.
struct TPedidoDesconto_MultiProd_Main {
    int ID = 0;
    int LIMITE_POR_PEDIDO = 0;
    TPedidoDesconto TIPO = TPdDs_LeveXpagueY;
    TDateTime DATA_INICIAL = 0;
    TDateTime DATA_FINAL = 0;
    double QUANTIDADE = 0;
    double QUANTIDADE_PAGAR = 0;
    double QUANTIDADE_BRINDE = 0;
    double VALOR_FIXO = 0;
    double DESCONTO_FIXO = 0;
    double DESCONTO_VARIAVEL = 0;
    double DESCONTO_ACIMADEX = 0;
    int FK_PRODUTO_BRINDE = 0;
    QList<TPedidoDesconto_MultiProd_Produto> PRODUTOS;
    QList<TPedidoDesconto_MultiProd_Produto> BRINDES;
};

struct TDescontoProduto {
    int IDProduto = 0;
    int IDEmpresa = 0;
    QString DescricaoDesconto;
};

// One step of the configured sales process. The status fields hold order
// situation ids, or Unassigned when the step sets none.
struct TProcessosVendaOrdem {
    TTipoControleProcessoVenda Tipo = TTpCtrlPrVn_ProcessoInicial;
    TUtilizaProcVenda Utiliza = TUtlProcVenda_Sim;
    int Ordem = 0;
    Variant StatusPadraoInicio;
    Variant StatusPadraoSucesso;
    Variant StatusPadraoErro;
    TTipoSeparacaoProcVenda TipoSeparacao = TTpSpProcVenda_Simples;
    TImpressaoNFeConferencia TipoImprNFe = TImprNC_Nao;
    TImpressaoEtqConferencia TipoImprETQ = TImprEC_ImprimePre;
};

// One entry of an order's history.
struct TPedidoLog {
    int ID = 0;
    Variant FK_Pedido;
    Variant DataHora;
    int Tipo = 0;
    int Status = 0;
    Variant FK_Usuario;
    Variant FK_PedidoSituacao;
    Variant ProcessoStatus;
    QString EmailEnviado;
    Variant Observacao;
    QString WhatsAppEnviado;
};
