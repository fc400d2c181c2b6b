#pragma once
#include "DOZuDFeTipos.h"
#include "dznGerador.h"

// The request for a batch's result by its receipt number.
class TConsResLoteGNRE {
public:
    bool GerarXML();

    TGerador &Gerador() { return FGerador; }
    TDOZuTipoAmbiente ambiente = taHomologacao;
    QString numeroRecibo;
    bool IncluirPDFGuias = false;

private:
    TGerador FGerador;
};

// The request for what a state demands on a guide, in general or for one revenue.
class TConsConfigUF {
public:
    bool GerarXML();

    TGerador &Gerador() { return FGerador; }
    QString UF;
    TDOZuTipoAmbiente Ambiente = taHomologacao;
    int Receita = 0;
    QString EmpresaCourier;  // "S" for a courier company; read for revenue 100056 only

private:
    TGerador FGerador;
};
