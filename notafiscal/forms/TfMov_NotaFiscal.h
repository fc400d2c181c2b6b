#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "notafiscal/TCns_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"
#include "enums/TTipoCadastro.h"

class TMov_NotaFiscalItem;
class TCad_FiscalEnderecoRetirada;
class TCad_FiscalEnderecoLocalEntrega;
class TMov_NotaFiscalOutroImposto;
class TMov_NotaFiscalItemServico;
class TMov_NotaFiscalAntecipacaoSTEntrada;
class TMov_NotaFiscalCamposLivres;
class TMov_NotaFiscalAntiDumping;
class TMov_NotaFiscalDocReferenciado;
class TMov_NotaFiscalAvulsa;
class TMov_NotaFiscalPagamento;
class TCns_NotaFiscalNFE;
class TCns_NotaFiscalCartaCorrecao;
class TSel_NotaFiscal;
class TMov_NotaFiscalItemVeiculosNovos;
class TMov_NotaFiscalItemMedicamento;
class TMov_NotaFiscalItemArmamentos;
class TMov_NotaFiscalItemCombustiveis;
class TMov_NotaFiscalItemPapelImune;
class TMov_NotaFiscalItemExportacao;
class TMov_NotaFiscalItemRetAnt;
class TMov_NotaFiscalOutrasInfo;
class TOtr_NotaFiscalAntecipacaoSTCalculo;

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
    ~TfMov_NotaFiscal() override;

    TMov_NotaFiscal *const FMov_NtFiscal;
    TMov_NotaFiscalItem *const FMov_NtFiscalItem;
    TCns_NotaFiscalParcela *const FCnsContaParcela;
    // The invoice's pick-up and delivery addresses (their tab comes later): an invoice has one at most.
    TCad_FiscalEnderecoRetirada *const FEnderecoRetirada;
    TCad_FiscalEnderecoLocalEntrega *const FCobrancaLocalEntreg;
    // The other detail records of the typing page's tabs, children of the invoice,
    // and the stored NF-e documents of the invoice shown.
    TMov_NotaFiscalOutroImposto *const FMov_NtFiscalOutroImposto;
    TMov_NotaFiscalItemServico *const FMov_NtFiscalItemServ;
    TMov_NotaFiscalAntecipacaoSTEntrada *const FMov_NtFiscalAntSTEnt;
    TMov_NotaFiscalCamposLivres *const FMov_NtFiscalCampoLivre;
    TMov_NotaFiscalPagamento *const FMov_NtFiscalPagamento;
    TMov_NotaFiscalAntiDumping *const FMov_NtFiscalAntiDumping;
    TMov_NotaFiscalDocReferenciado *const FMov_NtFiscalDocReferenc;
    // A stand-alone invoice's tax-office row: no control shows it, it goes and comes with the invoice.
    TMov_NotaFiscalAvulsa *const FMov_NtFiscalAvulsa;
    TCns_NotaFiscalNFE *const FCns_NtFiscalNFE;
    // The invoices a new return, complement or shipment refers to, picked when its party is set.
    TSel_NotaFiscal *const FSel_NtFiscal;
    void SetLote();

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
    // After a save: the search on the saved invoice, its instalments and stored documents.
    void MostrarGravada(qint32 pID);
    // Offers the receivables of the saved invoice; pOldID the account about to be replaced.
    bool GerarFinanceiro(qint32 pOldID);
    void RegerarDuplicatas();
    // "Dividir Nota": the invoice of the list or of the typing page, outside editing.
    void DividirNota();

    // The fiscal documents (TfMov_NotaFiscalEmissao.cpp): shown while the emission port is filled.
    void Btn_ImprimirNFEClick();
    void Btn_ImprimirClick();
    void Btn_GNREClick();
    void Btn_PreVisualizarDanfeClick();
    // An invoice waiting to be issued whose authorised XML is already stored takes its number,
    // series and state from it, saved, before the issue.
    void AtualizaNfeExistente();
    // "NFE Pré-Gerar Xml" of the small menu button: the XML of an invoice not issued yet to a
    // folder and by e-mail, shown while the pre-generation is installed.
    void MI_NFEGerarXmlClick();
    static TItensTela MenuPreGerar(TBaseSistema *);
    // "Imprimir" of the list: the receipt of a CF-e SAT or an NFC-e again.
    void Btn_ReimprimirMod59Click();
    // The NFE tab: a stored document to a file, and a supplier's document typed in,
    // imported from its XML or deleted.
    void Btn_DownloadXMLClick();
    void Btn_DigChaveClick();
    void Btn_ApagarXMLClick();
    void Btn_ImpXmlClick();
    // "Importar do XML" only for an invoice of others without its document yet; "Apagar XML"
    // once it has one.
    void ControlaBotoesXMLTerceiros();
    // The file dialogs of the tab (tests replace it): the path chosen, empty when cancelled.
    using TEscolherArquivo = std::function<QString(bool pSalvar, const QString &pFiltro, const QString &pSugestao)>;
    static TEscolherArquivo &EscolherArquivo();

    // Order generation ("Novo Pedido"): an issued invoice on the typing page gets a new order
    // that mirrors it, linked in FK_PEDIDO and in its accounts; then the invoice is reloaded.
    void Btn_GerarPedidoClick();
    // The menu row is off while editing and for an invoice that already has its order.
    void HabilitaGerarPedido();
    // "Mais Opções": its rows, in menu order (those of screens still to come stay hidden),
    // and the rule run each time it drops down.
    static TItensTela MaisOpcoes(TBaseSistema *);
    void MnBtn_OpcoesDropDown();
    void LigarMaisOpcoes();
    // "Inventário Online", shown where the purchasing folder offers it.
    void Btn_InventarioOnlineClick();
    // The fiscal-event rows (TfMov_NotaFiscalOpcoes.cpp): each opens its screen on the invoice
    // through the events port, whose unset entries keep their rows hidden.
    void CartadeCorreo1Click();
    void Cancelamento1Click();
    void CancelamentoporSubstituio1Click();
    void EventodeEntrega1Click();
    void InsucessonaEntrega1Click();
    void ManifestaodoDestinatrio1Click();
    // The letter under the cursor of "Carta de Correção - CCe" on the letter screen; a
    // supplier's letter (ID 0) has none.
    void DBGrd_CCeDblClick();
    // The invoice's correction letters, own and received (0: none).
    TCns_NotaFiscalCartaCorrecao *FCns_NtFiscalCCe = nullptr;
    void CarregarCartasCorrecao(qint32 pNotaID);

    // The checks of the order's sales process before it is billed; raises on refusal.
    void ImportarPedidoVerificaProcesso(qint32 pPedidoID, int pTipoPedido);
    // A sale order is billed into a new saved invoice, shown; another kind is
    // copied into the invoice being typed.
    void ImportarPedidoGerarNota(qint32 pPedidoID, int pTipoPedido);

    // A detail row of a tab (service, free field, address, payment) being typed.
    bool EditandoDetalhe() const;

    // The item grid's columns: nineteen, and five more with the tax reform on.
    static bool ComReformaTributaria();
    // The buyer-presence entries: seven on layout 4.00, six (no code 5) before it.
    static QStringList IndicacoesPresenca(bool pVersao400);
    static std::span<const TColunaTela> ColunasItens(bool pReforma);

    // The lookup a code field of the typing page opens for an invoice whose order
    // type is of kind pTipo, with its filter over the lookup's rows.
    enum class TConsultaNota {
        Nenhuma,
        Produto,
        ProdutoFornecedor,
        Cliente,
        Fornecedor,
        CadastroComEmpresa,
        TabelaPreco,
        CodigoSemPreco,        // the barcode or reference of any product ...
        CodigoPorFornecedor,   // ... or of the invoice's supplier's products
    };
    struct TRotaConsulta {
        TConsultaNota Consulta = TConsultaNota::Nenhuma;
        QString Filtro;
    };
    static TRotaConsulta RotaProduto(int pTipo);
    static TRotaConsulta RotaCadastro(int pTipo);
    static TRotaConsulta RotaTabelaPreco(int pTipo);
    // The barcode and reference fields share their route.
    static TRotaConsulta RotaCodigo(int pTipo);

protected:
    void CarregarRegistro(qint32 pID) override;
    void HabilitaForm(bool pEdicao) override;
    void AntesDeGravar() override;
    void DepoisDeGravar() override;
    void DoShow() override;

private:
    void LigarEmissao();
    void RecarregarXML();
    // "Imprimir" serves the invoices of others.
    void HabilitaImprimir();
    // The print pass that follows a first issue.
    bool FReimpressaoAposEmissao = false;
    void ListasDaPesquisaNoPadrao();
    // The new-invoice flow: the kind (255 none), the order type of the kind, a typed invoice, an order import.
    quint8 EscolherTipo(bool pSomenteVenda);
    qint32 EscolherTipoPedido(quint8 pTipo);
    void NovaDigitada(quint8 &pTipo, qint32 &pTipoPedido);
    void ImportarDoPedido();
    // "Importar do ECF": an invoiced order of the cash register's order type with its coupon.
    void ImportarDoEcf();
    void ImportarDoXml();
    // The delivery-place choice: typed on an own invoice in edit, never for a company customer.
    void ControlaEnderecoEntregaNota(bool pEdicao);
    static QString FiltroEmpresaPedido();
    static bool ExistePedido(quint8 pTipo, const QString &pFiltro);
    bool PossuiNFe(bool *pProducao = nullptr) const;
    bool DataConfirmada(const char *pCampo, const char *pRotulo);

    // The detail editors of the tabs: a panel of editors over one child entity
    // and its five buttons; the panel opens while its row is included or changed.
    struct TEditorDetalhe {
        QString Painel;
        TBaseSistema *Entidade = nullptr;
        QString Incluir, Alterar, Excluir, Gravar, Cancelar;
        QString Pergunta;             // asked before a deletion
        bool PerguntaSemLinha = false;  // asked even without a current row
        bool UmaLinha = false;          // one row at most: "Incluir" only while there is none
        QString Foco;                   // the editor focused when the panel opens
        std::function<bool()> Permitido;  // when set, the editor works only while it holds
        std::function<void()> AntesDeExcluir;  // may refuse a deletion with its message
        QString Importar;               // a button that fills the row from elsewhere, free with "Alterar"
    };
    std::vector<TEditorDetalhe> FEditores;
    // Before the rows are bound: the entities' names and lookups.
    void PrepararDetalhes();
    // The lookups of the typing page that follow the invoice's order-type kind.
    void DeclararPesquisasDoTipo();
    // The save's checks of the party: a customer not approved stops it; an invoice to Mato
    // Grosso warns that its ST is worked out by hand.
    bool VerificaClienteAprovado();
    void ValidarEstadoMT();
    // Entering and leaving fields of the typing page: the focus moves on, stale texts go.
    void LigarReacoes();
    // Gone with the screen's own members, before its widgets: the field reactions look at it.
    std::shared_ptr<int> FVida = std::make_shared<int>(0);
    void HabilitaImportacao(bool pEdicao);
    // After: the buttons and the reactions of the tabs.
    void LigarDetalhes();
    void CarregarDetalhes(qint32 pID);
    void HabilitaDetalhes(bool pEdicao);
    void ModoEditor(const TEditorDetalhe &e, bool pEditando);
    void EditorIncluir(const TEditorDetalhe &e);
    void EditorAlterar(const TEditorDetalhe &e);
    void EditorExcluir(const TEditorDetalhe &e);
    void EditorGravar(const TEditorDetalhe &e);
    void EditorCancelar(const TEditorDetalhe &e);
    // Rows left open in a panel are posted with the invoice; an import row nobody typed is dropped.
    void GravarDetalhesAbertos();
    // The payment editor works on a saved invoice, out of edit mode, and saves it with the payment.
    void PagamentoIncluir();
    void PagamentoAlterar();
    void PagamentoExcluir();
    void PagamentoGravar();
    void PagamentoCancelar();
    void ModoPagamento(bool pEditando);
    void HabilitaCamposPagamento();
    void HabilitaBotoesPagamento();

    // Item and invoice details, addresses from a customer (TfMov_NotaFiscalDetalhamento.cpp,
    // TfMov_NotaFiscalEnderecos.cpp).
public:
    // The item's detail records, children of the item entity: they follow the current item
    // and are loaded and saved with the invoice.
    TMov_NotaFiscalItemVeiculosNovos *FCad_VeiculosNovosDetalhes = nullptr;
    TMov_NotaFiscalItemMedicamento *FCad_MedicamentoDetalhes = nullptr;
    TMov_NotaFiscalItemArmamentos *FCad_ArmamentosDetalhes = nullptr;
    TMov_NotaFiscalItemCombustiveis *FCad_CombustivelDetalhes = nullptr;
    TMov_NotaFiscalItemPapelImune *FCad_PapelImuneDetalhes = nullptr;
    TMov_NotaFiscalItemExportacao *FCad_ExportacaoDetalhes = nullptr;
    void Btn_OutrasInfoClick();
    void Btn_VeiculosNovosClick();
    void Btn_RastreabilidadeItemClick();
    void Btn_NFOutrasInfoClick();
    // A sale item's product set: its detailing offered into the item's detail record, or the
    // detail of a former product removed.
    void InsereDetalhamento();
    // "Alteração em Lote": the item's tag chooses the tax refreshed on every item.
    void Btn_AlteracaoLoteClick(int pTag);
    // The swatch of "Duplicatas"' legend an instalment is drawn in: 0 open, 1 partly settled,
    // 2 settled, 3 overdue (open or partly settled, due by pAgora); -1 the grid's own background.
    static int CorDaParcela(int pStatus, TDateTime pVencimento, TDateTime pAgora);
    // "Importar do Cliente": a customer's address into the pick-up (false) or delivery (true) panel.
    void CopiaEndereco(bool pEntrega);
    void GuardaUltimoCep(const QString &pCep);
    void DBEd_CEPExit(bool pEntrega);

private:
    void CriarDetalhamento();
    void HabilitaBotoesDetalhamento();
    QString FUltimoCEP;
    // Fiscal bookkeeping beside the items (TfMov_NotaFiscalAntecipacao.cpp): the other
    // information with its credit nature, the ST withheld per item of a purchase from
    // another state, the SAT tab and the closed fiscal periods.
public:
    TMov_NotaFiscalItemRetAnt *FMov_NtFiscalItemRetAnt = nullptr;
    TMov_NotaFiscalOutrasInfo *FMov_NtFiscalOutrasInfo = nullptr;
    TOtr_NotaFiscalAntecipacaoSTCalculo *FOtr_NtFiscalAntSTCalculo = nullptr;
    // Raises when the invoice's reference month is closed for its company; false otherwise.
    bool VerificaFechamentoFiscal();
    // On: the advance rows and header are typed; off: the advance is generated, deleted or opened.
    void ControlaEdicaoAntecipacao(bool pLigado);
    void Btn_AntTribCalcularClick();
    void Btn_AntTribNovoItemClick();
    void Btn_AntTribGravarClick();
    void Btn_AntTribCancelarClick();
    void Btn_AntTribExcluirClick();
    void Btn_AntTribEditarClick();
    void Btn_AntTribImprimirClick();

private:
    void PrepararAntecipacao();
    void LigarAntecipacao();
    void HabilitaAntecipacao(bool pEdicao);
    void ControlaNaturezaCredito();
    // After a load: the SAT tab shows for CF-e SAT invoices only.
    void AtualizarAbasFiscais();
    void CompraInterestadual() const;

    // Search links, the import item panel and the footers (TfMov_NotaFiscalLayout.cpp).
public:
    // The party link of the search page opens the customer registry for a customer
    // (CHK_CLIENTE 'S'), the supplier registry otherwise.
    TTipoCadastro OperacaoCadastroCliFor(TTipoCadastro pInicial);
    // Import invoices (kinds 12 and 15) type their items on the import panel and show the import footer.
    void TipoChange();

private:
    // Before the rows are bound: the lookups; after: the links and the panels.
    void PrepararLayout();
    void LigarLayout();
    void HabilitaRodapes(bool pEdicao);
};
