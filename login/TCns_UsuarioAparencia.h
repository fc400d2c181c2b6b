#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

#include "Variant.h"

// What the login and the main window read of the user's appearance.

// The stored colours of the system, read at login: the user's own row of
// SYS_CORES when he has one, else the company-wide SYS_CORES_PARAMETROS.
struct TCoresGravadas {
    bool Achou = false;
    // Every column by its upper-case name.
    QHash<QString, Variant> Campos;
    QByteArray ImagemFundo;

    int Inteiro(const char *pCampo) const;
    QString Texto(const char *pCampo) const;
    bool Nulo(const char *pCampo) const;
};

TCoresGravadas LerCoresGravadas(qint32 pUsuario, bool pDoUsuario);

// The picture of the employee linked to the user (CADASTRO.FOTO); empty when none.
QByteArray LerFotoDoFuncionario(const Variant &pFuncionario);
