/*
 * Creates and frees the one global context that the program reads through DadosGerais.
 * PastaSistema must be set before INICIALIZAR, because the constructor builds both settings-file
 * paths from it once.
 */
#include "TDadosGerais.h"

#include "TPZ_Versao.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoModuloSistemaTipo.h"

TDadosGerais *DadosGerais = nullptr;

int CasasDecimaisGerais()
{
    return DadosGerais ? DadosGerais->GeralCasasDecimais() : 2;
}

TDadosGerais::TDadosGerais()
{
    if (DadosGerais)
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
    FEmpresa = std::make_unique<TEmpresaVO>();
    FUsuarioAtual = std::make_unique<TUsuarioVO>();
    FPathTerminalIni = PastaSistema + QStringLiteral("TERMINAL.INI");
    FPathDadosPAFIni = PastaSistema + QStringLiteral("DadosPAF.ini");
}

TDadosGerais::~TDadosGerais() = default;

void TDadosGerais::INICIALIZAR()
{
    DadosGerais = new TDadosGerais();
}

void TDadosGerais::FINALIZAR()
{
    delete DadosGerais;
    // Null again, so CasasDecimaisGerais falls back to 2 instead of reading a deleted object.
    DadosGerais = nullptr;
}

void TDadosGerais::SetSistemaTouchNew(bool pValue)
{
    // The name test runs first, so it can raise even when pValue is false.
    FSistemaTouchNew = TPZ_Versao::IsCurrentInternalName(TpMdlSistTipo_ZelnarPDV) && pValue;
}
