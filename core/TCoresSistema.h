#pragma once
#include <QString>
#include <QtGlobal>

#include "enums/TNavegacao.h"
#include "enums/TSysTheme.h"

class QWidget;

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
