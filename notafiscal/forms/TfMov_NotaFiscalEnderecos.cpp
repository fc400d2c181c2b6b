// The invoice screen's address panels: a customer's registered address brought
// into the pick-up or delivery place, and the postal code's reactions.
#include <memory>

#include <QLineEdit>
#include <QScopeGuard>

#include "Auxiliares.h"
#include "DBCtrls.h"
#include "TAbsDtSet.h"
#include "TBaseDadosCEP.h"
#include "TPZ_Interface.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroEnderecoFiscal.h"
#include "pessoas/TCad_Cliente.h"

namespace {

TCad_CadastroEndereco *EnderecoDoTipo(quint8 pTipo, TCad_Cliente *pCliente)
{
    switch (pTipo) {
    case EndTp_Fatura: return TBase::Create<TCad_CadastroEnderecoFaturamento>(pCliente);
    case EndTp_Cobranca: return TBase::Create<TCad_CadastroEnderecoCobranca>(pCliente);
    case EndTp_Entrega: return TBase::Create<TCad_CadastroEnderecoEntrega>(pCliente);
    default: return nullptr;
    }
}

}  // namespace

void TfMov_NotaFiscal::CopiaEndereco(bool pEntrega)
{
    const QString lPainel = S(pEntrega ? "Pn_EnderecoEntrega" : "Pn_EnderecoRetirada");
    const TEditorDetalhe *lEditor = nullptr;
    for (const TEditorDetalhe &e : FEditores)
        if (e.Painel == lPainel)
            lEditor = &e;
    if (!lEditor || !ModoEdicao())
        return;
    auto *lDestino = static_cast<TCad_CadastroEnderecoFiscal *>(lEditor->Entidade);
    // Whatever was imported, the panel is left open for the operator to check and save; the
    // postal code brought in counts as entered, so leaving it unchanged looks nothing up.
    const auto lAbrir = qScopeGuard([this, lEditor, pEntrega] {
        ModoEditor(*lEditor, true);
        if (auto *c = Controle<QLineEdit>(S(pEntrega ? "DBEd_CEP_ENT" : "DBEd_CEP")))
            GuardaUltimoCep(c->text());
    });

    const quint8 lTipo = TfOtr_ConsultaTipo::TipoDeEndereco(true, true);
    if (lTipo != EndTp_Fatura && lTipo != EndTp_Cobranca && lTipo != EndTp_Entrega)
        return;
    const qint32 lClienteID = TPZ_Consulta::Cliente();
    if (lClienteID <= 0)
        return;
    std::unique_ptr<TCad_Cliente> lCliente(TBase::Create<TCad_Cliente>(nullptr));
    TCad_CadastroEndereco *lOrigem = EnderecoDoTipo(lTipo, lCliente.get());
    lOrigem->LoadFromDB({Variant(lClienteID)});
    if (lTipo == EndTp_Entrega) {
        const qint32 lEndereco = TPZ_Consulta::EnderecoEntrega(lClienteID);
        if (lEndereco <= 0 || !lOrigem->DtSet()->Locate(S("ID"), Variant(lEndereco)))
            return;
    }
    if (lOrigem->DtSet()->IsEmpty())
        return;
    lCliente->LoadFromDB({Variant(lClienteID)});
    TOtr_ImportarEndereco lImportar;
    lImportar.Cad_EnderecoDestino = lDestino;
    lImportar.Cad_EnderecoOrigem = lOrigem;
    lImportar.Cad_Cliente = lCliente.get();
    lImportar.Executar();
}

void TfMov_NotaFiscal::GuardaUltimoCep(const QString &pCep)
{
    FUltimoCEP = pCep.trimmed();
}

void TfMov_NotaFiscal::DBEd_CEPExit(bool pEntrega)
{
    auto *lCep = Controle<QLineEdit>(S(pEntrega ? "DBEd_CEP_ENT" : "DBEd_CEP"));
    if (!lCep || lCep->text().trimmed() == FUltimoCEP)
        return;
    TCad_CadastroEnderecoFiscal *lEndereco = FEnderecoRetirada;
    if (pEntrega)
        lEndereco = FCobrancaLocalEntreg;
    const TDataSetState s = lEndereco->DtSet()->State();
    // Only a panel being typed: a browsed address is never changed by leaving its field.
    if (s != dsEdit && s != dsInsert)
        return;
    // Without a postal-code directory there is nothing to look up: the operator types the address.
    if (!TBaseDadosCEP::BD()->Connected())
        return;
    // The focus has moved on already: the field takes the text from its own edit.
    if (auto *l = dynamic_cast<TDBControlLink *>(static_cast<QWidget *>(lCep)))
        l->DataLink().UpdateRecord();
    lEndereco->ColocaCep();
    if (!lEndereco->Campo(S("LOGRADOURO"))->AsString().trimmed().isEmpty())
        TPZ_Interface::SetFocus(Controle(S(pEntrega ? "DBEd_NUMERICO_ENT" : "DBEd_Numero")));
}
