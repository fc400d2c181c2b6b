#pragma once
#include <QStringList>
#include <memory>

#include "TBase.h"

class TAbsMemDataSet;
class TDataSet;
class TMov_VendaPedido;
class TMov_VendaPedidoItem;

// What may happen to the items of a quote becoming a sale that ask for more
// than the company's stock (the dialog's options, in their order).
inline const QStringList &OrcamentoToVendaAcoes()
{
    static const QStringList l{QStringLiteral("Gerar novo orçamento com os itens sem estoque"),
                               QStringLiteral("Adicionar na lista de Desejos (Automaticamente)"),
                               QStringLiteral("Adicionar na lista de Desejos (Manualmente)"),
                               QStringLiteral("Deletar os itens"),
                               QStringLiteral("Ignorar e continuar mesmo sem estoque"),
                               QStringLiteral("Procurar Estoque em Outra Empresa")};
    return l;
}

// The items of an order lacking stock, and the actions on them. Nothing is
// converted here: the order's items change in memory, new quotes and wishes
// are written, and ModalResult tells the conversion what comes next.
class TOtr_OrcamentoToVendaAcoes : public TBase {
public:
    explicit TOtr_OrcamentoToVendaAcoes(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_OrcamentoToVendaAcoes() override;

    // ID, FK_PRODUTO, PRODUTO, CODIGO_BARRAS, REFERENCIA, QUANTIDADE, SALDO, VALOR_UNITARIO.
    TAbsMemDataSet *DtSet() const { return FDtSet.get(); }
    TAbsMemDataSet *DtSetOtrEmp = nullptr;
    QString Msg;
    int ModalResult = 1;

    void LoadPedido(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pPedidoItem);
    // A partial conversion: the rows of pCustomQuantidade lacking stock, then the
    // quote split into the target (the quantities to convert, numbered after the
    // quote with a letter) and the quote itself (the rest, its number ending in X).
    void LoadPedido(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pPedidoItem, TAbsMemDataSet *pCustomQuantidade,
                    TMov_VendaPedido *pPedidoDestino, TMov_VendaPedidoItem *pPedidoItemDestino);
    // The letters after the digits of a split order, from the latest number with those digits.
    static QString ProximoSufixo(const QString &pUltimo);
    void GenerateNewOrcamento();
    void AdicionarListaDesejo(bool pManual);
    void DeleteItens();
    // The missing quantities placed in other companies ("Pesquisar Estoque nas Outras Empresas").
    void ProcurarEmOutraEmpresa();
    void RecalcularPedido(qint32 pID);

    // Copies the fields not excluded, without running the target's field rules.
    static void CopiarCampos(TDataSet *pOrigem, TDataSet *pDestino, const QStringList &pExcluidos);

private:
    void SepararOrcamento();
    void ValidarCarregado();
    // Each listed item is brought down to the balance, or removed when there is none.
    void ReduzirAoSaldo(const std::function<void()> &pPorItem = {});

    std::unique_ptr<TAbsMemDataSet> FDtSet;
    TMov_VendaPedido *FPedido = nullptr;
    TMov_VendaPedidoItem *FItem = nullptr;
    TAbsMemDataSet *FCustom = nullptr;
    TMov_VendaPedido *FPedidoDestino = nullptr;
    TMov_VendaPedidoItem *FItemDestino = nullptr;
    std::unique_ptr<TAbsMemDataSet> FLista;
};
