#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "TModalResult.h"
#include "Variant.h"
#include "enums/TTravaVendaEstoque.h"

class TAbsMemDataSet;
class TMov_VendaPedido;
class TMov_VendaPedidoItem;
class TOtr_OrcamentoToVendaAcoes;
struct TRecordMinimoVenda;

// One product without stock, as its window shows it.
struct TProdutoSemEstoque {
    qint32 EmpresaID = 0;
    qint32 ProdutoID = 0;
    qint32 ClienteID = 0;
    double EstoqueAtual = 0;
    double QuantidadeDesejada = 0;
    TTravaVendaEstoque Permissao = TravaVendaEst_Nao;
    bool BtnDesejo = true;
    // The permission to sell without stock was already given.
    bool JaValidado = false;
};

// The operator's verdict on a sale to a customer not approved or still in pre-registration.
enum class TVeredictoCliente { Continuar, Voltar, Cancelar };

// The windows the sales operations open, installed by the order screens'
// library at start (the operations sit below it). Each is asked through the
// helpers below; without a window installed (tests of the logic, work off the
// screen's thread) the answer is the window given up: a lock refuses, a
// conversion is cancelled, the operator goes back.
struct TJanelasVenda {
    // An item below its minimum: true when released.
    std::function<bool(const TRecordMinimoVenda &pItem)> MinimoVenda;
    // An item above its maximum quantity; the window only informs.
    std::function<bool(const QString &pTitulo, const QString &pProduto, const QString &pReferencia,
                       const QString &pCodBarra, double pMaximo, double pAtual)>
        MaximoVenda;
    // "Produto sem estoque!" and the permission that lets the sale go on.
    std::function<bool(const QString &pMensagem)> PermissaoSemEstoque;
    std::function<TModalResult(const TProdutoSemEstoque &pProduto)> ProdutoSemEstoque;
    // The rows of NovaListaMinimoVenda / NovaListaSemEstoque (uTravasVenda.h).
    std::function<TModalResult(TAbsMemDataSet *pLista, bool pBotaoCancelar)> ListaMinimoVenda;
    std::function<TModalResult(TAbsMemDataSet *pLista)> ListaSemEstoque;
    // "Produtos sem Estoque" over a loaded actions object; pMsg takes what it tells the caller.
    std::function<TModalResult(TOtr_OrcamentoToVendaAcoes *pAcoes, QString &pMsg)> AcoesSemEstoque;
    // The missing quantities placed in other companies of the group.
    std::function<TModalResult(TAbsMemDataSet *pFaltas, TAbsMemDataSet *pOutrasEmpresas, qint32 pEmpresa,
                               qint32 pPedido, QString &pMsg)>
        OutrasEmpresas;
    // "Geração de Venda por Orçamento": true when a part became a sale.
    std::function<bool(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem)> OrcamentoParcial;
    std::function<TVeredictoCliente(qint32 pCliente)> ClientePreCadastro;
};

class TPortaJanelasVenda {
public:
    TPortaJanelasVenda() = delete;
    static void Instalar(TJanelasVenda pJanelas);
    static const TJanelasVenda &Janelas();

    static bool MinimoVenda(const TRecordMinimoVenda &pItem);
    static bool MaximoVenda(const QString &pTitulo, const QString &pProduto, const QString &pReferencia,
                            const QString &pCodBarra, double pMaximo, double pAtual);
    static bool PermissaoSemEstoque(const QString &pMensagem);
    static TModalResult ProdutoSemEstoque(const TProdutoSemEstoque &pProduto);
    static TModalResult ListaMinimoVenda(TAbsMemDataSet *pLista, bool pBotaoCancelar);
    static TModalResult ListaSemEstoque(TAbsMemDataSet *pLista);
    static TModalResult AcoesSemEstoque(TOtr_OrcamentoToVendaAcoes *pAcoes, QString &pMsg);
    static TModalResult OutrasEmpresas(TAbsMemDataSet *pFaltas, TAbsMemDataSet *pOutrasEmpresas, qint32 pEmpresa,
                                       qint32 pPedido, QString &pMsg);
    static bool OrcamentoParcial(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem);
    static TVeredictoCliente ClientePreCadastro(qint32 pCliente);
};
