#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "TAbsQuery.h"

class TAbsTransaction;

// One printed row of a stored layout (LAYOUT_ITEM with IMPRIME 'S').
struct TItemLayout {
    int Linha, Coluna, TipoCampo, TamanhoMaximo, Fonte, Opcao;
    QString Campo, Descricao;
};

// The rows of one section of a layout in LINHA, COLUNA order, read in a
// transaction of their own on pTransacao (started and committed around the read).
QList<TItemLayout> LerItensSecao(TAbsTransaction *pTransacao, qint32 pLayOut, int pSecao);

// The first column of the first row of pSQL, null without a row, in pTransacao as it stands.
Variant ConsultarValor(TAbsTransaction *pTransacao, const QString &pSQL, const QList<QPair<QString, Variant>> &pParametros);

// "O Pedido, com ID :…, não foi encontrado para impressão !"
[[noreturn]] void PedidoNaoEncontrado(qint32 pPedido);

// An order type's kind (TIPO of its TIPO_PEDIDO), or null when no such order exists; read in a
// transaction of its own on pTransacao.
Variant TipoDoPedido(TAbsTransaction *pTransacao, qint32 pPedido);

// The ORDER BY a layout's ORDEM (null: 0) gives an order's items (PIt, PR, PRCB), with a leading
// line break; "Ordem dos itens não encontrada!" outside 0 to 3. Read in pTransacao as it stands.
QString ClausulaOrdemItens(TAbsTransaction *pTransacao, qint32 pLayOut);
// The sections of a layout's LAYOUT_ORDEM rows in their order, read in pTransacao as it stands.
QList<int> SecoesDoLayoutOrdem(TAbsTransaction *pTransacao, qint32 pLayOut);

// The rows of one of the layout's queries, kept after the statement is read:
// the sections walk them and every other section reads their current row.
class TDadosLayout {
public:
    void Carregar(TAbsQuery &pQuery);
    void Fechar();
    bool Vazio() const { return FLinhas.empty(); }
    int Quantidade() const { return int(FLinhas.size()); }
    int Atual() const { return FAtual; }
    void Ir(int pLinha) { FAtual = pLinha; }
    // The field of the current row; null when the set is empty or has no such column.
    const TAbsField *Campo(const QString &pNome) const;

private:
    QStringList FNomes;
    std::vector<std::vector<TAbsField>> FLinhas;
    int FAtual = 0;
};

// The data sets of a layout, each a statement bound to the layout's transaction, the names of
// its columns (upper case, sorted: the field names a layout's rows may use) and its rows once read.
struct TConjuntoLayout {
    std::unique_ptr<TAbsQuery> Query;
    QStringList Campos;
    TDadosLayout Dados;
};

// The set's statement with these parameter values, opened and its rows kept.
void AbrirConjunto(TConjuntoLayout &pConjunto, const QList<QPair<QString, Variant>> &pParametros);
// The header's customer-credit parameters: the customer twice, the outgoing side (1), the credit
// payment kind (8) and the settled and invoiced statuses (2, 4).
void ParametrosCreditoCliente(TAbsQuery &pCabecalho, qint32 pCadastro);
// An order's sets after its header pCabecalho: the items of pSQLItens in the layout's order, the
// payments received at the till, the instalments of the header's customer (CAD_ID), and pOutros by PEDIDO.
void AbrirConjuntosDoPedido(TAbsTransaction *pTransacao, qint32 pLayOut, qint32 pPedido, const QString &pSQLItens,
                            const TDadosLayout &pCabecalho, TConjuntoLayout &pItens, TConjuntoLayout &pPagamentos,
                            TConjuntoLayout &pFatura, const QList<TConjuntoLayout *> &pOutros);
// pConjuntos[i] gets pSQL[i] on pTransacao, and its column names.
void PrepararConjuntos(TAbsTransaction *pTransacao, const QStringList &pSQL, TConjuntoLayout *pConjuntos);
// The field pNome of the current row of the first set that names it; null when none does.
const TAbsField *CampoDosConjuntos(const TConjuntoLayout *pConjuntos, int pQuantidade, const QString &pNome);
QStringList CamposDosConjuntos(const TConjuntoLayout *pConjuntos, int pQuantidade);
// Closes every statement and forgets every set's rows.
void FecharConjuntos(TConjuntoLayout *pConjuntos, int pQuantidade);
