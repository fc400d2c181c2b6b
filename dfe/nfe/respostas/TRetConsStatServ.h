#pragma once
#include "DOZuDFeTipos.h"
#include "DateUtils.h"

#include <QByteArray>
#include <QString>

// The request and the answer of a service-status query ("consStatServ" and
// "retConsStatServ" for the NF-e; other families add a group suffix).
class TConsStatServ {
public:
    TConsStatServ(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupoMsg, bool AGerarcUF);
    // One line, no declaration.
    QString GerarXML() const;

    TDOZuTipoAmbiente tpAmb = taHomologacao;
    int cUF = 0;

private:
    QString FVersao, FNameSpace, FtagGrupoMsg;
    bool FGerarcUF;
};

class TRetConsStatServ {
public:
    explicit TRetConsStatServ(const QString &AtagGrupoMsg = QString()) : FtagGrupoMsg(AtagGrupoMsg) {}
    // False on an empty or unreadable answer or an environment other than 1 or 2; the
    // fields read before the failure keep their values. Never raises.
    bool LerXml();

    QString versao;
    TDOZuTipoAmbiente tpAmb = taHomologacao;
    TDateTime dhRecbto = 0;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString verAplic;
    int tMed = 0;
    TDateTime dhRetorno = 0;
    QString xObs;
    QByteArray XmlRetorno;

private:
    QString FtagGrupoMsg;
};
