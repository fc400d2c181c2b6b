/*
 * Plugs windows and guide generators into two singletons of callbacks: one asks the operator for a
 * code, date or product and shows progress, the other starts a GNRE or GARE guide from the invoice
 * side. Running it again just sets the same callbacks anew.
 */
#include "gnre/forms/RegistrarFormulariosGnre.h"

#include <memory>

#include "TPZ_GeralInput.h"
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "gnre/TOtr_GNREExportar.h"
#include "gnre/TOtr_NotaFiscalAntecipacaoSTToGare.h"
#include "gnre/TPortaOperadorGnre.h"
#include "gnre/forms/TfOtr_GnreConsultaTipoComum.h"
#include "if_Progress.h"
#include "notafiscal/TPortaGnreNotaFiscal.h"

void RegistrarFormulariosGnre()
{
    TPortaOperadorGnre &o = TPortaOperadorGnre::Instancia();
    o.Consultar = &TOtr_GnreConsultaTipoComum::Consultar;
    o.Data = [](const QString &pCaption, const QString &pPrompt, QString &pValor) {
        return TPZ_GeralInput::InputQueryDataStayOnTop(pCaption, pPrompt, pValor);
    };
    o.ProdutoGNRE = &TfOtr_ConsultaTipo::ProdutoGNRE;
    o.Progresso = [](const QString &pTitulo, const QString &pMensagem, TAbsProgressEvent &pEvento) {
        // The returned closing function holds this window through its shared pointer, so the
        // window outlives this lambda until the last copy of that function is dropped.
        auto p = std::make_shared<Tf_Progress>(nullptr);
        p->SetTitulo(pTitulo);
        p->SetButtonCancelar(false);
        p->SetProgressBarVisivel(true);
        p->Show();
        p->Progress(nullptr, pMensagem, 0, 3, ProgressOp_Atualizar);
        pEvento = p->EventoProgresso();
        return std::function<void()>([p] { p->Close(); });
    };
    TPortaGnreNotaFiscal &n = TPortaGnreNotaFiscal::Instancia();
    n.VerificaERoda = &TOtr_GNREExportar::VerificaERoda;
    n.GerarGare = &TOtr_NotaFiscalAntecipacaoSTToGare::Gerar;
}
