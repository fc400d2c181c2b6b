#pragma once
#include <QString>
#include <QtGlobal>

#include "DateUtils.h"

class TOtr_CobBanc_Controle;

// What the controller asks of a bank's web-service interface (the boleto component's bridge
// and its bank classes, above this layer): each call reads and writes the controller's titles
// in place. The caller owns the interface and frees it after one operation.
class TOtr_CobBanc_InterfaceWS {
public:
    virtual ~TOtr_CobBanc_InterfaceWS() = default;
    virtual bool Enviar(TOtr_CobBanc_Controle &ACobranca) = 0;
    virtual bool AlterarTitulo(TOtr_CobBanc_Controle &ACobranca) = 0;
    virtual bool ConsultarTitulo(TOtr_CobBanc_Controle &ACobranca) = 0;
    virtual bool ConsultarTitulos(TOtr_CobBanc_Controle &ACobranca, TDateTime pDataIni, TDateTime pDataFim) = 0;
    virtual QString Imprimir(TOtr_CobBanc_Controle &ACobranca, bool pGerarPDF, qint32 pContaParcelaID, bool pModal,
                             const QString &pImpressora, const QString &pTitulo) = 0;
};
