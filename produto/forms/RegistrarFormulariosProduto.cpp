#include "produto/forms/RegistrarFormulariosProduto.h"

#include <memory>

#include "TRegistroFormularios.h"
#include "if_Progress.h"
#include "produto/TCad_ProdutoImage.h"
#include "produto/forms/TfCad_CodigoBeneficioSimples.h"
#include "produto/forms/TfCad_ProdutoValidacao.h"
#include "produto/forms/TfCad_Produto.h"
#include "produto/forms/TfCad_ProdutoConversao.h"
#include "produto/forms/TfCad_ProdutoFiscalSimples.h"
#include "produto/forms/TfCad_Unidade.h"
#include "produto/forms/TfCad_UnidadeFiscal.h"
#include "produto/forms/TfCad_UnidadeSemelhante.h"
#include "produto/forms/TfOtr_AtualizacaoLoteClassificacaoFiscal.h"
#include "produto/forms/TfOtr_AtualizacaoLoteInfoFiscal.h"
#include "produto/forms/TfOtr_ProdutoFiscalCompra.h"
#include "enums/TProgressOperacao.h"

void RegistrarFormulariosProduto()
{
    // A picture loading shows its steps in a progress window, closed at the end in every case.
    TCad_ProdutoImage::JanelaProgresso() = [] {
        auto lJanela = std::make_shared<std::unique_ptr<Tf_Progress>>();
        return TCad_ProdutoImage::TProgresso([lJanela](const QString &pTexto, int pPosicao, int pMaximo) {
            if (pPosicao < 0) {
                if (*lJanela)
                    (*lJanela)->Close();
                lJanela->reset();
                return;
            }
            if (!*lJanela) {
                *lJanela = std::make_unique<Tf_Progress>(nullptr);
                (*lJanela)->SetTitulo(QStringLiteral("Por favor, aguarde..."));
                (*lJanela)->Show();
            }
            (*lJanela)->Progress(nullptr, pTexto, pPosicao, pMaximo, ProgressOp_Atualizar);
        });
    };
    TRegistroFormularios::Registrar<TfCad_UnidadeFiscal>();
    TRegistroFormularios::Registrar<TfCad_Unidade>();
    // Opened by class name by the NF-e import for an item's foreign unit.
    TRegistroFormularios::Registrar<TfCad_UnidadeSemelhante>();
    TRegistroFormularios::Registrar<TfCad_ProdutoConversao>();
    // The NF-e import completes a new product's fiscal data there when its rows fail.
    TRegistroFormularios::Registrar<TfCad_ProdutoFiscalSimples>();
    // The dialogs of the product's fiscal frame.
    TRegistroFormularios::Registrar<TfCad_CodigoBeneficioSimples>();
    TRegistroFormularios::Registrar<TfOtr_ProdutoFiscalCompra>();
    TRegistroFormularios::Registrar<TfCad_ProdutoValidacao>();
    TRegistroFormularios::Registrar<TfCad_Produto>();
    // The batch fiscal updates of the "Fiscal" menu.
    TRegistroFormularios::Registrar<TfOtr_AtualizacaoLoteInfoFiscal>();
    TRegistroFormularios::Registrar<TfOtr_AtualizacaoLoteClassificacaoFiscal>();
}
