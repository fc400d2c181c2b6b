#pragma once
#include <QList>
#include <QPair>
#include <memory>

#include "Variant.h"

#include "pedido/TPortaJanelasVenda.h"
#include "pedido/forms/TfOtr_AvisoVenda.h"
#include "pedido/uTravasVenda.h"
#include "enums/TTravaVendaEstoque.h"

class TAbsMemDataSet;
class TDataSource;
class TOtr_CadastroProdutoListaDesejo;

// The sale locks behind the order's hooks, and the windows of the sales
// operations behind TPortaJanelasVenda. The start path calls it once.
void InstalarTravasVenda();

// One item below its minimum value or quantity. "Ok" keeps it refused; the
// release asks for an administrator's login.
class TfOtr_TravaMinimoVenda : public TfOtr_AvisoVenda {
    Q_OBJECT
public:
    explicit TfOtr_TravaMinimoVenda(TComponent *AOwner);
    // Fills the window from a judgement (only its texts and values are read).
    void Carregar(const TRecordMinimoVenda &pDados);
};

// The items below their minimum, listed once (repricing, order copy).
class TFOtr_TravaMinimoVendaList : public TfOtr_AvisoVenda {
    Q_OBJECT
public:
    // pLista: rows another object keeps (NovaListaMinimoVenda); null, the window's own.
    explicit TFOtr_TravaMinimoVendaList(TComponent *AOwner, TAbsMemDataSet *pLista = nullptr);
    bool BotaoCancelar = false;
    // A refused judgement of the item pItemID as one row.
    void Adicionar(qint32 pItemID, const TRecordMinimoVenda &r, double pQuantidade);
    TModalResult Mostrar();
};

// One item above its maximum quantity: it only informs, and the item stays refused.
class TfOtr_TravaMaximoVenda : public TfOtr_AvisoVenda {
    Q_OBJECT
public:
    explicit TfOtr_TravaMaximoVenda(TComponent *AOwner);
    void Carregar(const QString &pTitulo, const QString &pProduto, const QString &pReferencia,
                  const QString &pCodBarra, double pMaximo, double pAtual);
};

// "Produto sem estoque!": the reason, and the permission that lets the sale go on.
class TfOtr_ValidaPermissaoSemEstoque : public TfOtr_AvisoVenda {
    Q_OBJECT
public:
    explicit TfOtr_ValidaPermissaoSemEstoque(TComponent *AOwner);
    void SetMensagem(const QString &pTexto);
};

// One product without stock: its balance, what is on order and when, its
// substitutes; the operator goes on, gives up, or adds it to the wish list.
class TfOtr_CadastroProdutoListaDesejo : public TfOtr_AvisoVenda {
    Q_OBJECT
public:
    explicit TfOtr_CadastroProdutoListaDesejo(TComponent *AOwner);
    bool JaValidado = false;
    bool BtnDesejo = true;
    qint32 EmpresaID = 0;
    qint32 ProdutoID = 0;
    double EstoqueAtual = 0;
    double QuantidadeDesejada = 0;
    qint32 ClienteID = 0;
    TTravaVendaEstoque Permissao = TravaVendaEst_Nao;

    void Carregar(const TProdutoSemEstoque &pProduto);
    TModalResult Mostrar();
    void AddLista();
};

// The products of an order without stock, each addable to the wish list.
class TFOtr_cadProdListaDesejoList : public TfOtr_AvisoVenda {
    Q_OBJECT
public:
    // pLista: rows another object keeps (NovaListaSemEstoque); null, the window's own.
    explicit TFOtr_cadProdListaDesejoList(TComponent *AOwner, TAbsMemDataSet *pLista = nullptr);
    // The current row to the wish list.
    void AddLista();
    TModalResult Mostrar();

private:
    void Continuar();
};
