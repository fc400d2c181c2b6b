#pragma once
#include "notafiscal/TCns_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class TMov_NotaFiscalItem;
class TCad_FiscalEnderecoRetirada;
class TCad_FiscalEnderecoLocalEntrega;

// "Digitação de Nota Fiscal": finds invoices by every filter of the list with
// their status colours, and keys one invoice: the header, its items in the item
// panel over GridItens, transport and observations, other information, and the
// receivables on "Duplicatas". Saving checks the dates and the model; deleting
// refuses printed and authorised documents; an invoice issued by others goes
// with its order and accounts as the operator chooses.
class TfMov_NotaFiscal : public TfCad_CadastroPadraoDe<TMov_NotaFiscal, TCns_NotaFiscal> {
    Q_OBJECT
public:
    explicit TfMov_NotaFiscal(TComponent *AOwner);

    TMov_NotaFiscal *const FMov_NtFiscal;
    TMov_NotaFiscalItem *const FMov_NtFiscalItem;
    TCns_NotaFiscalParcela *const FCnsContaParcela;
    // The invoice's pick-up and delivery addresses (their tab comes later): an invoice has one at most.
    TCad_FiscalEnderecoRetirada *const FEnderecoRetirada;
    TCad_FiscalEnderecoLocalEntrega *const FCobrancaLocalEntreg;

    void Novo() override;
    void Editar() override;
    void Excluir() override;
    void Gravar() override;
    void Cancelar() override;
    void Pesquisar() override;
    void LimparPesquisa() override;

    // For other screens: shows that invoice on the typing page.
    Q_INVOKABLE void GetNotaFiscal(int pNotaID);
    void getRegistro(int pID, const Variant &pTipo) override;
    void LoadDados(qint32 pID);
    void LoadFinanceiro(qint32 pNotaID);
    // Offers the receivables of the saved invoice; pOldID the account about to be replaced.
    bool GerarFinanceiro(qint32 pOldID);
    void RegerarDuplicatas();
    // "Dividir Nota": the invoice of the list or of the typing page, outside editing.
    void DividirNota();

    // The checks of the order's sales process before it is billed; raises on refusal.
    void ImportarPedidoVerificaProcesso(qint32 pPedidoID, int pTipoPedido);
    // A sale order is billed into a new saved invoice, shown; another kind is
    // copied into the invoice being typed.
    void ImportarPedidoGerarNota(qint32 pPedidoID, int pTipoPedido);

    bool EditandoItem() const;
    void NovoItem();
    void EditarItem();
    void ExcluirItem();
    void GravarItem();
    void CancelarItem();

    // The item grid's columns: nineteen, and five more with the tax reform on.
    static bool ComReformaTributaria();
    // The buyer-presence entries: seven on layout 4.00, six (no code 5) before it.
    static QStringList IndicacoesPresenca(bool pVersao400);
    static std::span<const TColunaTela> ColunasItens(bool pReforma);

protected:
    void CarregarRegistro(qint32 pID) override;
    void HabilitaForm(bool pEdicao) override;
    void AntesDeGravar() override;
    void DepoisDeGravar() override;
    void DoShow() override;

private:
    void SetModoEdicaoItem(bool pEditando);
    // The new-invoice flow: the kind (255 none), the order type of the kind, a typed invoice, an order import.
    quint8 EscolherTipo(bool pSomenteVenda);
    qint32 EscolherTipoPedido(quint8 pTipo);
    void NovaDigitada(quint8 &pTipo, qint32 &pTipoPedido);
    void ImportarDoPedido();
    bool PossuiNFe(bool *pProducao = nullptr) const;
    bool DataConfirmada(const char *pCampo, const char *pRotulo);
    void Teclas(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

    TKeyEvent FTeclasBase;
};
