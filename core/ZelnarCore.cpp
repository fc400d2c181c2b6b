#include "ZelnarCore.h"

#include <QLocale>
#include <clocale>

#include "FormatSettings.h"
#include "TPZ_Criptografia.h"
#include "TDadosGerais.h"
#include "TPZ_Versao.h"
#include "uT_Constante.h"
#include "uT_TipoComum.h"

void AplicarConvencoesBrasileiras()
{
    FormatSettings() = TFormatSettings::PtBR();
    // Qt's own number, money and date handling (spin boxes, calendars, QLocale()) reads the
    // Brazilian conventions whatever LANG says: under C.UTF-8 a cell typed "3,25" read 325.
    // The C library keeps the point, so the outside libraries read their numbers as written.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    std::setlocale(LC_NUMERIC, "C");
}

void InicializarZelnarCore()
{
    AplicarConvencoesBrasileiras();
    TTipoComumInitialization::INICIALIZAR();
    TPZ_Versao::INICIALIZAR();
    // The fixed paths first: the global context's defaults are built from them.
    TConstanteInitialization::INICIALIZAR();
    if (!DadosGerais)
        TDadosGerais::INICIALIZAR();
    TPZ_Criptografia::InicializarProvedoresOpenSSL();
}
