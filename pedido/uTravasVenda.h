#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

#include "Variant.h"
#include "enums/TSysPermicao.h"

class TMov_PedidoItem;
class TMov_VendaPedido;
class TMov_VendaPedidoItem;
class TAbsMemDataSet;

// Which minimum a judgement is about, and what came of it.
enum TTipoTrava { ValorMinimo, QtdeMinima };
enum TResultBloqueio { Result_OK, Result_Permitido, Result_Bloqueado };

// One item's judgement, for the callers that list the refused items at once.
struct TRecordMinimoVenda {
    qint32 ID = 0;
    QString Descricao;
    QString Referencia;
    QString CodBarra;
    double Atual = 0;
    double Minimo = 0;
    TSysPermicao Permissao = SysPerc_Nao;
    QString Titulo;
    QString PLbl_Minimo;
    QString PLbl_Atual;
    QString FormCaption;
    TTipoTrava TipoTrava = ValorMinimo;
    TResultBloqueio Result = Result_OK;
};

// An item below its product's minimum value or quantity is refused, unless the
// user may sell below it or an administrator releases it.
class TfOtr_TravaMinimoVendaUtils {
public:
    TfOtr_TravaMinimoVendaUtils() = delete;
    static bool Execute(TMov_PedidoItem *pMov_VendaPedidoItem, bool pMostraBloqueio);
    static bool ExecuteValor(TMov_PedidoItem *pMov_VendaPedidoItem, bool pMostraBloqueio);
    static bool ExecuteQtde(TMov_PedidoItem *pMov_VendaPedidoItem, bool pMostraBloqueio);
    // Every item, with the window for each refused one; the first release lets the order through.
    static bool ExecuteGeral(TMov_PedidoItem *pMov_VendaPedidoItem);
    static TRecordMinimoVenda ExecuteList(TMov_PedidoItem *pMov_VendaPedidoItem, bool pMostraBloqueio);
    static TResultBloqueio BloqueiaMinimoVenda(TTipoTrava pTipoTrava, TMov_PedidoItem *pMov_VendaPedidoItem,
                                               bool pMostraBloqueio);
    static TRecordMinimoVenda BloqueiaMinimoVendaList(TTipoTrava pTipoTrava, TMov_PedidoItem *pMov_VendaPedidoItem,
                                                      bool pMostraBloqueio);
};

// An item above its product's maximum sale quantity is refused; the window only informs.
class TfOtr_TravaMaximoVendaUtils {
public:
    TfOtr_TravaMaximoVendaUtils() = delete;
    static bool Execute(TMov_PedidoItem *pMov_VendaPedidoItem, bool pMostraBloqueio);
};

// The permission to sell without stock, asked through its window or silently.
class T_ValidaPermissaoSemEstoque {
public:
    T_ValidaPermissaoSemEstoque() = delete;
    static bool Validar(const QString &pMSG);
    static bool ValidarSemMensagem();
};

// One product and quantity against the stock of a company, for order types
// that take stock out; a shortage raises.
class TOtr_TravaVendaSemEstoque {
public:
    TOtr_TravaVendaSemEstoque();
    void LimpaVariavel();
    void Execute();

    qint32 ProdutoID = 0;
    qint32 EmpresaID = 0;
    qint32 PedidoItemIgnorar = 0;
    qint32 OSItemIgnorar = 0;
    double Quantidade = 0;
    qint32 TpPedido = 0;
    // 255: not set.
    int Permicao = 255;
    qint32 ClienteID = 0;
    // Only raise on a shortage, never show the wish-list window.
    bool ShowRaise = false;
    bool BtnDesejo = true;
    double ProdutoEstoque() const { return FProdutoEstoque; }

private:
    double FProdutoEstoque = 0;
};

// Every item of an order at once, when the order becomes a stock-moving sale or
// changes company: the short items are listed, dropped, or the change undone.
class TOtr_TravaOrcamentoToVenda {
public:
    TOtr_TravaOrcamentoToVenda(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pPedidoItem)
        : FPedido(pPedido), FPedidoItem(pPedidoItem)
    {
    }
    void Execute();

private:
    TMov_VendaPedido *FPedido;
    TMov_VendaPedidoItem *FPedidoItem;
};

// The sale locks and the repricing behind the order's hooks; their windows come
// through TPortaJanelasVenda.
void InstalarRegrasTravasVenda();

// The rows a read on the default database gives, each as its columns, in a
// transaction of its own.
QList<QList<Variant>> LerTravas(const QString &pSQL, const QList<QPair<QString, Variant>> &pParametros);

// The lists the lock windows show, as the operations fill them.
std::unique_ptr<TAbsMemDataSet> NovaListaMinimoVenda();
// A refused judgement of the order item pItemID as one row.
void AdicionarMinimoVenda(TAbsMemDataSet *pLista, qint32 pItemID, const TRecordMinimoVenda &r, double pQuantidade);
std::unique_ptr<TAbsMemDataSet> NovaListaSemEstoque();
// The list's substitute notes only where substitutes are in use.
void PrepararListaSemEstoque(TAbsMemDataSet *pLista);
bool UtilizaProdutoSubstituto();

// What the window of one product without stock shows of it.
struct TDadosProdutoSemEstoque {
    QString Descricao;
    QString Referencia;
    QString CodigoBarra;
    QString Sigla;
    // What open purchase orders bring, and from when (null: no date).
    double Previsao = 0;
    Variant PrevisaoData;
    // "code - description" and balance of each substitute, when substitutes are in use.
    QStringList Substitutos;
    bool ComSubstitutos = false;
};
TDadosProdutoSemEstoque CarregarProdutoSemEstoque(qint32 pProdutoID, qint32 pEmpresaID);
