/*
 * Fills a screen's company filter from the general settings, then has the builder show the
 * matching text.
 */
#include "ui/cadastro/TFiltroEmpresa.h"

#include <QLineEdit>

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "ui/cadastro/TDescricaoTela.h"

void EmpresaPadraoNoFiltro(TConstrutorTela &pConstrutor, const QString &pNome)
{
    auto *e = dynamic_cast<QLineEdit *>(pConstrutor.Controle(pNome));
    if (!e)
        return;
    // Without a configuration tree g stays null, leaving the filter empty and disabled.
    TSysCfgGeral *g = TSysCfgGlobals::ArvorePrincipal() ? GSysCfg()->Geral() : nullptr;
    // Zero stands for no company and shows as blank.
    const qint32 lEmpresa = g ? g->CfgDefault()->EmpresaId : 0;
    e->setText(lEmpresa == 0 ? QString() : QString::number(lEmpresa));
    pConstrutor.MostrarTexto(pNome);
    e->setEnabled(g && g->MultiEmpresa);
}
