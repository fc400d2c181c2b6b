#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "TField.h"
#include "enums/TControlaCreditoLocal.h"
#include "uT_TipoComumRecordPedido.h"

class TAbsTransaction;
class TMov_Pedido;
class TMov_PedidoItem;
class TMov_VendaPedido;
class TMov_VendaPedidoItem;

// What the order entities share: status and list codes, the texts of their
// coded fields, and the switch that keeps a derived write from setting off the
// rules of the field it writes.

enum TPedidoStatus { PedSt_Digitacao = 0, PedSt_Aberto = 1, PedSt_Baixado = 2, PedSt_Cancelado = 3, PedSt_Faturado = 4 };
enum TOperadorLista { TOpAdd = 0, TOpRmv = 1 };

namespace PedidoTextos {
const QStringList &Status();
const QStringList &LiberacaoFinanceira();
const QStringList &Finalidade();
const QStringList &GourmetTipo();
const QStringList &EcmIntegracao();
const QStringList &EcmMarketplace();
const QStringList &EcmPagamento();
const QStringList &TipoPedidoTipo();
const QStringList &IcmsAliquota();
const QStringList &SubsTribTipo();
const QStringList &DevolucaoTipo();
const QStringList &PrioridadeEntrega();
// The steps of the sales process, as the operator reads them.
const QStringList &ProcessoVenda();
// The short and the NF-e 4.00 lists of who pays the freight, codes 1 to 6.
const QStringList &FretePorContaCurto();
const QStringList &FretePorContaLongo();
// The entry at pCodigo, empty outside the list.
QString Texto(const QStringList &pLista, int pCodigo);
// A number as the messages write it: decimal comma, no fixed decimals, no
// thousands separator; and with two decimals.
QString Numero(double pValor);
QString Numero2(double pValor);
}

// Detaches a field's change handler while a derived value is written, and puts
// it back on every exit.
class TCampoDesligado {
public:
    explicit TCampoDesligado(TField *pCampo) : FCampo(pCampo), FEvento(pCampo->OnChange) { pCampo->OnChange = nullptr; }
    ~TCampoDesligado() { FCampo->OnChange = FEvento; }
    TCampoDesligado(const TCampoDesligado &) = delete;
    TCampoDesligado &operator=(const TCampoDesligado &) = delete;

private:
    TField *FCampo;
    TFieldNotifyEvent FEvento;
};

// Set while the automatic discount engine writes into an item, so the item's
// own discount rules keep the rule's reference. One for the process.
struct T_ConcedendoDesconto {
    bool Concedendo = false;
    bool Bloqueado = false;
};
T_ConcedendoDesconto &ConcedendoDesconto();

// The sales rules that later work plugs in (allowance, flex, locks, sale limit,
// automatic discount, repeated products). Each answers "no rule" until it is
// assigned: true lets the operation go on, an empty action does nothing.
struct TRegrasVenda {
    std::function<void(TMov_PedidoItem *)> ConcedeDescontoItem;
    std::function<void(TMov_Pedido *)> ConcedeDesconto;
    std::function<void(TMov_PedidoItem *, const QString &pCampo)> ValidaDescontoFlex;
    std::function<void(TMov_PedidoItem *)> DescontoAutomatico;
    // The order-wide variety rules, after an item is posted.
    std::function<void(TMov_PedidoItem *)> SetDescontoVariedades;
    std::function<bool(TMov_VendaPedidoItem *)> TravaMinimoVenda;
    std::function<bool(TMov_VendaPedidoItem *)> TravaMaximoVenda;
    std::function<void(TMov_VendaPedidoItem *)> TravaVendaSemEstoque;
    // True when the product is already on the item's order (the item asks the operator).
    std::function<bool(TMov_VendaPedidoItem *, qint32 pProduto)> ProdutoRepetido;
    // The customer's sale limit for the order's customer and total, checked
    // for a sale or for a quote becoming one.
    std::function<bool(qint32 pCliente, int pTotal, TControlaCreditoLocal pLocal)> PermiteVenda;
    // The stock of a whole order checked for its new company; raises when refused.
    std::function<void(TMov_VendaPedido *, TMov_VendaPedidoItem *)> TravaOrcamentoToVenda;
    // Whether the order type's stock lock applies, and the lock itself: false
    // when refused (the lock has put the type back and warned).
    std::function<bool(TMov_VendaPedido *, qint32 pTipoPedido)> CheckTipoPedido;
    std::function<bool(TMov_VendaPedido *, TMov_VendaPedidoItem *)> EstoqueTrava;
    // Appends the promotion texts of a product in a company to the list.
    std::function<void(qint32 pProduto, qint32 pEmpresa, QList<TDescontoProduto> &pLista)> GetDescontos;
    // Records a settled order's flex movements in the save's transaction.
    std::function<void(qint32 pPedido, TAbsTransaction *pTransacao)> InserirFlex;
};
TRegrasVenda &RegrasVenda();
