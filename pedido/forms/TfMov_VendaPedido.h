#pragma once
#include "pedido/TCns_VendaPedido.h"
#include "pedido/TMov_VendaPedido.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class TMov_VendaPedidoItem;

// "Pedido de Venda": finds sales orders by every filter of the list with their
// status colours, keys an order with its items (the item panel edits the row the
// read-only grid shows until Ctrl+G posts it), and settles ("Baixar Pedido"),
// bills ("Gerar Nt. Fiscal"), prints, copies and sets the situation of an order.
class TfMov_VendaPedido : public TfCad_CadastroPadraoDe<TMov_VendaPedido, TCns_VendaPedido> {
    Q_OBJECT
public:
    explicit TfMov_VendaPedido(TComponent *AOwner);

    TMov_VendaPedido *const FPedido;
    TMov_VendaPedidoItem *const FPedidoItem;
    qint32 FTabelaPreco = 0;
    bool FDigitaQuant = false;
    bool FDigitaValor = false;

    void Novo() override;
    void Editar() override;
    void Gravar() override;
    void Cancelar() override;
    void Pesquisar() override;
    void LimparPesquisa() override;

    void CarregaPedido(qint32 pID);

    void BaixarPedido();
    // "Cancelar Baixa": a settled order back to open.
    void CancelarBaixa();
    // "Excluir": an open order is deleted, a settled or invoiced one cancelled.
    void Excluir() override;
    // "Gerar Pedido": the quote of the current row becomes a sale.
    void GerarPedidoDoOrcamento();
    void GerarNotaFiscal();
    void SituacaoPedido();
    // A new order in edit as a copy of the list's (or the page's) order; the operator saves it.
    void Copiar();
    // The list's (or the page's) order through the print setting of its company.
    void Imprimir();
    // The order's customer in the customer screen, when the user may see it.
    void MaisInformacoes();

    // For other screens: shows that order; a new order of that customer.
    void GetPedido(qint32 pID);
    void GerarPedido(qint32 pIDCliente);

protected:
    void CarregarRegistro(qint32 pID) override;
    void HabilitaForm(bool pEdicao) override;
    void DepoisDeGravar() override;
    void DoShow() override;

private:
    void BotoesDaLinha();
    // "Imprimir" greyed out, with the reason as its tip, where the company's print setting is not built yet.
    void AtualizarImprimir();
    static bool TemCaixa(qint32 pID);
    void AbrirSoEste(qint32 pID, int pTipo);
    void AtualizarSituacao();
    void PrecoTabelaEntrou();
    void PrecoTabelaSaiu();
    void QuantidadeEntrou();
    void ValorEntrou();
    void PesquisaEmpresaPadrao();
    void Teclas(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void PassoFaturamento(class Tf_Progress *pProgresso, int pPasso);

    TKeyEvent FTeclasBase;
    qint32 FTabelaDigitada = 0;
    bool FFaturando = false;
};
