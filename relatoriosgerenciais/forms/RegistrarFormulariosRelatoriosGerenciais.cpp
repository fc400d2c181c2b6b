/*
 * Registers the report-filter screens and their lookups, and installs the handler that prints a
 * picture of a screen. The registration is by type alone, so no screen is created here; the print
 * handler builds its module only when it is called.
 */
#include "relatoriosgerenciais/forms/RegistrarFormulariosRelatoriosGerenciais.h"

#include "TRegistroFormularios.h"
#include "links/forms/uT_ControlOptionsFormLink.h"
#include "relatoriosgerenciais/forms/ifRel_CadCliente.h"
#include "relatoriosgerenciais/forms/ifRel_CadFornecedor.h"
#include "relatoriosgerenciais/forms/ifRel_EstoqueTabelaPreco.h"
#include "relatoriosgerenciais/forms/ifRel_ProdutoComImpostoVenda.h"
#include "relatoriosgerenciais/forms/ifRel_VendasGeral.h"
#include "relatoriosgerenciais/forms/ifRel_VendasProduto.h"
#include "relatoriosgerenciais/mDMRel_ImpressaoTela.h"

void RegistrarFormulariosRelatoriosGerenciais()
{
    TRegistroFormularios::Registrar<TfRel_CadCliente>();
    TRegistroFormularios::Registrar<TfRel_CadFornecedor>();
    TRegistroFormularios::Registrar<TfRel_EstoqueTabelaPreco>();
    TRegistroFormularios::Registrar<TfRel_ProdutoComImpostoVenda>();
    TRegistroFormularios::Registrar<TfRel_VendasGeral>();
    TRegistroFormularios::Registrar<TfRel_VendasProduto>();
    DeclararPesquisasRelatorioGerencial();
    // The screens' options menu prints a picture of the screen through the viewer,
    // headed by the trade name of the company logged in.
    TOptionsFormLink::ImprimirTela() = [](const QString &pCaption, const QString &pArquivo) {
        // A new module for each print. If ImprimirAba() raises, it is deleted here and the
        // exception goes on to whoever asked for the print; after a normal return the handler does
        // not touch it again.
        auto *m = new TDMRel_ImpressaoTela();
        try {
            m->ImprimirAba(pCaption, TDMRel_ImpressaoTela::EmpresaAtual(), pArquivo);
        } catch (...) {
            delete m;
            throw;
        }
    };
}
