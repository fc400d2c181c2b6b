#include "pessoas/parametros_empresa/TCns_EmpresaParametros.h"

QString TCns_EmpresaParametros::RetornaFiltro()
{
    const QString f = TCns_Cadastro::RetornaFiltro();
    // The flag's index (two values) must not win over the name's.
    const QString lEmpresa = QStringLiteral("Cad.CHK_EMPRESA || '' = 'S'");
    return f.isEmpty() ? lEmpresa : f + QStringLiteral(" and ") + lEmpresa;
}
