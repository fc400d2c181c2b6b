#pragma once
#include <QString>
#include <QStringList>

#include "boleto/DOZuBoletoTipos.h"

class TDOZuBoleto;

// The web-service log of one component: the file named by its settings ("ArqBoletoWS.log"
// by default) and the line rule shared by the dispatcher and the token client. Every line
// passes the secret mask before the host's handler or the file sees it.
class TLogBoletoWS {
public:
    // ACriarPasta: create the settings' folder when logging is on (the dispatcher does,
    // the token client does not).
    TLogBoletoWS(TDOZuBoleto *ABoleto, bool ACriarPasta);

    QString Arquivo() const { return FArqLOG; }
    void DoLog(const QString &AString, TDOZuNivelLog ANivel, const QStringList &ASegredos = {}) const;
    // The component's own secrets: client secret, application key, certificate password.
    static QStringList SegredosDoBoleto(const TDOZuBoleto *ABoleto);

private:
    void GravarLog(const QString &ALinha) const;

    TDOZuBoleto *FBoleto;
    QString FArqLOG;
};
