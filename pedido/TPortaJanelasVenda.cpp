/*
 * Keeps one shared set of window callbacks and puts each question of the sales logic to the
 * matching one. Instalar stores the set, and the helpers read it through Janelas at the moment of
 * the call. Each callback is optional: where it is empty the helper answers with a refusal of its
 * own type, which is false, mrCancel or Voltar.
 */
#include "pedido/TPortaJanelasVenda.h"

namespace {

TJanelasVenda &Instaladas()
{
    static TJanelasVenda j;
    return j;
}

}  // namespace

void TPortaJanelasVenda::Instalar(TJanelasVenda pJanelas)
{
    // The whole set is replaced, not merged: a callback left empty in pJanelas drops the one
    // installed before.
    Instaladas() = std::move(pJanelas);
}

// The reference is to the live shared set, so a caller that keeps it sees a later Instalar.
const TJanelasVenda &TPortaJanelasVenda::Janelas()
{
    return Instaladas();
}

bool TPortaJanelasVenda::MinimoVenda(const TRecordMinimoVenda &pItem)
{
    // The test comes first because calling an empty std::function throws std::bad_function_call.
    return Janelas().MinimoVenda && Janelas().MinimoVenda(pItem);
}

bool TPortaJanelasVenda::MaximoVenda(const QString &pTitulo, const QString &pProduto, const QString &pReferencia,
                                     const QString &pCodBarra, double pMaximo, double pAtual)
{
    return Janelas().MaximoVenda && Janelas().MaximoVenda(pTitulo, pProduto, pReferencia, pCodBarra, pMaximo, pAtual);
}

bool TPortaJanelasVenda::PermissaoSemEstoque(const QString &pMensagem)
{
    return Janelas().PermissaoSemEstoque && Janelas().PermissaoSemEstoque(pMensagem);
}

TModalResult TPortaJanelasVenda::ProdutoSemEstoque(const TProdutoSemEstoque &pProduto)
{
    return Janelas().ProdutoSemEstoque ? Janelas().ProdutoSemEstoque(pProduto) : mrCancel;
}

TModalResult TPortaJanelasVenda::ListaMinimoVenda(TAbsMemDataSet *pLista, bool pBotaoCancelar)
{
    return Janelas().ListaMinimoVenda ? Janelas().ListaMinimoVenda(pLista, pBotaoCancelar) : mrCancel;
}

TModalResult TPortaJanelasVenda::ListaSemEstoque(TAbsMemDataSet *pLista)
{
    return Janelas().ListaSemEstoque ? Janelas().ListaSemEstoque(pLista) : mrCancel;
}

TModalResult TPortaJanelasVenda::AcoesSemEstoque(TOtr_OrcamentoToVendaAcoes *pAcoes, QString &pMsg)
{
    // Without a window pMsg keeps what the caller had in it.
    return Janelas().AcoesSemEstoque ? Janelas().AcoesSemEstoque(pAcoes, pMsg) : mrCancel;
}

TModalResult TPortaJanelasVenda::OutrasEmpresas(TAbsMemDataSet *pFaltas, TAbsMemDataSet *pOutrasEmpresas,
                                                qint32 pEmpresa, qint32 pPedido, QString &pMsg)
{
    return Janelas().OutrasEmpresas ? Janelas().OutrasEmpresas(pFaltas, pOutrasEmpresas, pEmpresa, pPedido, pMsg)
                                    : mrCancel;
}

bool TPortaJanelasVenda::OrcamentoParcial(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem)
{
    return Janelas().OrcamentoParcial && Janelas().OrcamentoParcial(pPedido, pItem);
}

TVeredictoCliente TPortaJanelasVenda::ClientePreCadastro(qint32 pCliente)
{
    return Janelas().ClientePreCadastro ? Janelas().ClientePreCadastro(pCliente) : TVeredictoCliente::Voltar;
}
