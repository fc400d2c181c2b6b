#include "importacaoxml/forms/RegistrarFormulariosXmlImport.h"

#include <memory>

#include "importacaoxml/TOtr_NotaFiscalVerificaListaProdutos.h"
#include "importacaoxml/forms/TfOtr_NfeTerceiros_SetCfopFaltando.h"
#include "importacaoxml/forms/TfOtr_NfeXMLToNotaFiscalImportacao.h"
#include "importacaoxml/forms/TfOtr_NfeXMLToNotaFiscalProduto.h"
#include "financeiro/forms/TfOtr_GeraDuplicata.h"
#include "TComponent.h"
#include "importacaoxml/forms/TfOtr_NfeXmlToNotaFiscalMultiplosProdutos.h"
#include "importacaoxml/uTOtr_NfeXmlToNotaFiscalEmissaoTerceiros.h"
#include "notafiscal/TPortaNotaFiscal.h"

void RegistrarFormulariosXmlImport()
{
    // No screen of the import opens by class name or from a menu row: each is reached through
    // the window its logic asks for, so none is filed in the screen registry.
    TOtr_NotaFiscalVerificaListaProdutos::Tela() = &TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::Executar;
    TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::DialogoCfopFaltando() = &TfOtr_NfeTerceiros_SetCfopFaltando::Executar;
    TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::DialogoProduto() = &TOtr_NfeXMLToNotaFiscalProduto::GetProduto;
    // The instalments built from the duplicates are kept: the operator may still regenerate them there.
    TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::TelaDuplicatas() = [](TComponent *pDono, TMov_ContaPagar *pConta,
                                                                  TMov_ContaParcela *pParcelas) {
        std::unique_ptr<TfOtr_GeraDuplicata> f(TComponent::Create<TfOtr_GeraDuplicata>(pDono, pConta, pParcelas));
        f->RegeraParcelas = false;
        return int(f->ShowModal());
    };
    // The invoice screen's "Importar do XML" sits below this folder.
    TPortaNotaFiscal::Instancia().ImportarXml = &TOtr_NfeXMLToNotaFiscalImportacao::Importar;
}
