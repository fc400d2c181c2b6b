#pragma once
#include <QString>

#include "enums/TAbaTipo.h"

class QWidget;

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
