/*
 * Keeps the last filter values of each kind of dashboard in a small list and answers what the page
 * asks beyond its tiles: the companies to offer, the configured default and the user's access.
 * Procurar and Gravar work on the list alone; the other functions hold no state.
 */
#include "dashboard/uT_DashboardFiltrosDados.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_CRC32String.h"
#include "uT_ModulosSistema.h"

// The pointer leads into FLista: a Gravar that adds an entry, or Limpar, may leave it dangling, so
// copy what must outlive them.
const TRecordFiltros *TDashboardFiltroMemoria::Procurar(TDashboardFiltro pTipo) const
{
    for (const TRecordFiltros &f : FLista)
        if (f.Tipo == pTipo)
            return &f;
    return nullptr;
}

void TDashboardFiltroMemoria::Gravar(const TRecordFiltros &pFiltro)
{
    for (TRecordFiltros &f : FLista)
        if (f.Tipo == pFiltro.Tipo) {
            f = pFiltro;
            return;
        }
    FLista.push_back(pFiltro);
}

qint32 TDashboardFiltrosDados::EmpresaPadrao()
{
    // Without settings the answer is 0, which CarregarEmpresas then binds like any other ID.
    return GSysCfg() ? GSysCfg()->Geral()->CIEmpresaID : 0;
}

bool TDashboardFiltrosDados::MultiEmpresa()
{
    return GSysCfg() && GSysCfg()->Geral()->MultiEmpresa;
}

std::vector<TDashboardEmpresa> TDashboardFiltrosDados::CarregarEmpresas()
{
    std::vector<TDashboardEmpresa> l;
    TAbsTransaction t(TBaseDadosPadrao::BD());
    t.AddReadOnly();
    t.StartTransaction();
    try {
        // The query lives inside the try block, so it is gone before either Rollback runs.
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select id,fantasia from cadastro where (CHK_EMPRESA ='S' AND STATUS = 1) or "
                                       "ID = :ID order by FANTASIA"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(EmpresaPadrao());
        for (q.Open(); !q.Eof(); q.Next())
            l.push_back({q.Field(0).AsInteger(), q.Field(1).AsString()});
        q.Close();
    } catch (...) {
        t.Rollback();
        throw;
    }
    t.Rollback();
    return l;
}

bool TDashboardFiltrosDados::PermissaoVendas()
{
    return TPZ_ControleUsuario::PermissaoTipo(Modulo_TfRel_VendasGeral) == SysPerc_Sim;
}

QString TDashboardFiltrosDados::TextoPermissao()
{
    return QStringLiteral("Permissão:") + Modulo_TfRel_VendasGeral.Descricao() + QStringLiteral(" (")
           + CodigoModulo(Modulo_TfRel_VendasGeral.Modulo()) + QStringLiteral(")");
}
