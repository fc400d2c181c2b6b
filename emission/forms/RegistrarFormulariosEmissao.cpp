#include "emission/forms/RegistrarFormulariosEmissao.h"

#include "TPesquisasNomeadas.h"
#include "TRegistroFormularios.h"
#include "consulta/bPZ_Consulta.h"
#include "emission/TOtr_NotaFiscalEletronicaConsultaCadastro.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "emission/forms/TfOtr_NotaFiscalEletronicaConsultaServico.h"

void RegistrarFormulariosEmissao()
{
    TRegistroFormularios::Registrar<TfOtr_NotaFiscalEletronicaConsultaServico>();
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    if (!c.Contem(QStringLiteral("Empresa")))
        c.Declarar(QStringLiteral("Empresa"), [] { return Variant(TPZ_Consulta::Empresa()); });
    // A new party is filled from the SEFAZ taxpayer registry with the default company's certificate.
    TCad_Cadastro::ConsultaSefaz() = &TOtr_NotaFiscalEletronicaConsultaCadastro::ConsultaPadrao;
}

void FinalizarEmissao()
{
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
    TOtr_NFSeSetCfgDOZu::FINALIZAR();
}
