#pragma once
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "DateUtils.h"
#include "boleto/proprio/uTOtr_CobBanc_Controle.h"
#include "consulta/uT_ConsultaEnum.h"
#include "financeiro/TSel_ContaParcelaBaixar.h"

class TAbsTransaction;
class TCad_CNABLote;
class TCad_CNABLoteItem;
class TCad_CNABWs;
class TCns_ContaCorrenteConfigLoader;
class TMov_Conta;
class TOtr_ContaBoletoRetornoLog;
class TMov_ContaParcela;

// How a run of the boleto selection treats its rows: a new batch (or a batch written
// again) with its remittance file, a second copy of existing boletos, or boletos printed
// without a batch.
enum TTipoImpressao : quint8 { TTpImp_Normal, TTpImp_SegundaVia, TTpImp_PreImpressao };
enum TTipoEmissao : quint8 { TTpEm_Boleto, TTpEm_Mensalidade, TTpEm_Nenhum = 255 };

// The receivable instalments boletos are made of: new boleto instalments and, unless
// reprinting, the instruction changes not yet sent. A run builds one billing title per
// ticked row, records the batch, its items and the instalments' boleto data in the
// selection's transaction, then writes the remittance through the billing controller and
// prints. The nosso-número counter and the remittance sequence of a bank account move in
// statements of their own, committed at once, under the account row's lock.
class TCad_CNABWsLog;

// The web-service road's progress window: messages only, no bar. The screen layer makes it;
// freed, it closes.
class IJanelaProgressoWs {
public:
    virtual ~IJanelaProgressoWs() = default;
    virtual void Mensagem(const QString &pMensagem) = 0;
};

class TSel_CtaReceberGerarBoleto : public TSel_CtaReceberBaixa {
public:
    explicit TSel_CtaReceberGerarBoleto(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TSel_CtaReceberGerarBoleto() override;

    // Filters and run state (one-shot filters are cleared when the SQL is built; the
    // account, bank account, batch and instalment list when a run ends).
    QString FTituloCustomizado;
    QString FResultMSG;
    bool FModal = false;
    bool FAlteracao = false;
    int FTipoAtivo = 255;
    qint32 FLoteNro = 0;
    qint32 FIDConta = 0;
    bool FGeraPDF = false;
    qint32 FIDLote = 0;
    bool FExibirAviso = true;
    bool FExibirProgress = false;
    qint32 FConfigID = 0;
    bool FConfigReset = false;
    TTipoEmissao FTipoEmissao = TTpEm_Nenhum;
    bool FContaReimp = false;
    qint32 FContaCorrente = 0;
    TTipoImpressao FTipoImpressao = TTpImp_Normal;
    QString FLogCNPJ;
    QList<qint32> FParcelas;
    bool FMultImp = false;
    bool FIgnoraVencto = false;
    QString FResultFiscal;
    bool FShowValidacaoBanco = true;
    bool FApenasAlteracaoVinculada = false;
    bool FFaturaZelnar = false;
    qint32 FFaturaZelnarParcela = 0;
    TCobBanc_TipoGeracao FTipoGeracaoBoleto = CobBancTpGer_Arquivo;
    TEnderecoTipo FEnderecoTipo = EndTp_Fatura;
    bool FApenasGeraArquivosPDF = false;
    QString FRetornoPastaBoleto;
    QString FImpressora;

    // The server's clock (unset reads the server), the workstation's clock (unset reads
    // it) and the pause of a file name already taken in the same second (unset sleeps).
    std::function<TDateTime()> RelogioServidor;
    std::function<QDateTime()> RelogioEstacao;
    std::function<void(int pMilissegundos)> Esperar;

    // The run's progress messages (a screen shows them; unset shows nothing).
    std::function<void(const QString &pMensagem)> OnProgresso;
    // Makes the progress window of a run with FExibirProgress (the screens fill it at start;
    // unset, a run shows none).
    static std::function<std::unique_ptr<IJanelaProgressoWs>()> &JanelaProgresso();

    const QStringList &Erros() const { return FErros; }
    TOtr_CobBanc_Controle &CobBancaria() { return *FCobBancaria; }

    void Abrir() override;
    void LimpaFiltro() override;
    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void AddParcelaID(qint32 pParcelaID) { FParcelas.append(pParcelaID); }

    // The ticked rows into boletos; pImpressaoDoAtualizaFiscal makes the PDF of the fiscal
    // road instead of writing and printing.
    void Execute(bool pImpressaoDoAtualizaFiscal);
    void Execute() override { Execute(false); }
    // One CNAB_WS_LOG row of a web-service exchange of pTitulo, in a transaction of its own,
    // or within pTransacao.
    static void IncluirLogWs(const TOtr_CobBanc_TiTulo &pTitulo, TCobBancWS_Tipo pTipo,
                             TAbsTransaction *pTransacao = nullptr);
    // The same through a log entity the caller keeps for a run of answers.
    static void IncluirLogWs(const TOtr_CobBanc_TiTulo &pTitulo, TCobBancWS_Tipo pTipo, TCad_CNABWsLog &pLog);
    // The web-service title of an instalment, or of every instalment of an account; with
    // pSomenteEnviados only instalments the bank registered. The caller owns them.
    static std::unique_ptr<TOtr_CobBanc_TiTulo> GerarTitulosParcelaBoletoWeb(qint32 pParcela, bool pSomenteEnviados);
    static std::vector<std::unique_ptr<TOtr_CobBanc_TiTulo>> GerarTitulosContaBoletoWeb(qint32 pConta,
                                                                                       bool pSomenteEnviados);
    // Batch FIDLote back to unsent, in one commit.
    void CancelaLote();

    // The title of the current row, from the configuration in pLoader; pLoteID 0 without a batch.
    std::unique_ptr<TOtr_CobBanc_TiTulo> GerarTitulo(TCns_ContaCorrenteConfigLoader *pLoader, qint32 pLoteID);
    TOtr_CobBanc_Cedente GerarCedente(qint32 pEmpresa, qint32 pContaCorrente);
    TOtr_CobBanc_Pessoa GerarSacado(qint32 pCliente);
    QString GetSQLSacado() const;
    TOtr_CobBanc_DiscriminacaoItemList GerarDiscriminacaoItens(qint32 pPedido);
    qint64 GetProximoNossoNumero(qint32 pContaCorrente, const QString &pBanco);

    // File names and sequences of remittances.
    QString GetNomeArquivoPadrao(qint32 pLoteID);
    static QChar GetCaracterData(int pValor);
    QString GetNomeArquivoSicredi(qint32 pLoteID, qint32 pContaCorrente, const QString &pCodigoCedente);
    static QString GetNomeArquivoInter(qint32 pNumeroArquivo);
    // The name a remittance takes when pNome is already in the folder.
    QString GetNomeArquivoSubstituto(const QString &pNome, const QString &pBanco) const;
    // Of the current row's bank account, or of the one given.
    qint32 GetProximaSequenciaRemessa();
    qint32 GetProximaSequenciaRemessa(qint32 pContaCorrente, qint32 pEmpresa);
    qint32 GetNumSequencialArquivo(qint32 pContaCorrente);

    // Boletos printed without a batch: every bank account of an account's instalments in
    // its own run (first appearance order), by account ID, or by instalments of one bank account.
    void GerarImpressaoSemLote(TMov_Conta *pMov_Conta, TMov_ContaParcela *pMov_ContaParcela, bool pModal,
                               qint32 pParcelaID = 0, bool pFaturaZelnar = false, bool pOrcamentoZelnar = false);
    void GerarImpressaoSemLote(qint32 pContaID, bool pModal, bool pOrcamentoZelnar = false);
    void GerarImpressaoSemLote(const QList<qint32> &pParcelas, qint32 pContaCorrente, bool pModal);

    // What the "Remessa de Boletos" screen does. Consultar lists the boletos of a company's
    // bank account due in a period: waiting to be sent, or with pEnviados every boleto of
    // it (for a second copy); the run operations list them again afterwards.
    static QList<QPair<qint32, QString>> Empresas();
    // Bank accounts of the company with a principal boleto configuration.
    static QList<QPair<qint32, QString>> ContasCorrentes(qint32 pEmpresa);
    // The list's columns before the first search, for a screen binding its grid.
    void CriarColunasSemFiltro();
    void Consultar(qint32 pEmpresa, qint32 pContaCorrente, TDateTime pIni, TDateTime pFim, bool pEnviados);
    void GerarRemessa();
    void SegundaVia();
    void ReimprimirLote(qint32 pLote);
    // After the operator's yes: the batch back to unsent.
    bool CancelarLote(qint32 pLote);

    // Every account of an order, each as by its ID.
    void GerarImpressaoSemLotePorPedido(qint32 pPedidoID, bool pModal);
    // The PDF of one instalment's boleto for a fiscal document; its path.
    QString GetImpressaoBoleto(qint32 pParcela);
    // The account's boletos saved as a file without a run; an instalment without a nosso
    // número gets one, stored on it, so saving again gives the same numbers.
    QString SalvarArquivoBoleto(qint32 pContaId, TMov_Conta *pMov_Conta, TMov_ContaParcela *pMov_ContaParcela);

    // The controller's printer of accounts whose print model is the dynamic one: the titles
    // through the account's dynamic layout; the PDF's path when one was made.
    QString ImprimirBoletoDinamico(TOtr_CobBanc_TiTuloList &pTitulos, bool pGerarPDF, qint32 pContaParcelaID,
                                   bool pModal, const QString &pImpressora, const QString &pTitulo);

    // The principal configuration and the company of a bank account, with their messages.
    qint32 ConfiguracaoPrincipal(qint32 pContaCorrente);
    qint32 EmpresaDaContaCorrente(qint32 pContaCorrente);

protected:
    void AfterConstruction() override;

private:
    // The bank accounts of an account's instalments in order of first appearance, each with its instalments.
    static QList<QPair<qint32, QList<qint32>>> ParcelasPorContaCorrente(TMov_ContaParcela *pParcelas);
    // The fields of a run without a batch over instalments of one bank account.
    void PrepararSemLote(qint32 pConta, qint32 pContaCorrente, bool pModal);
    void ExecutarArquivo(bool pImpressaoDoAtualizaFiscal);
    // The web-service road: titles built and their nosso números stored in one commit, then
    // sent; each confirmation is committed on its own as it is read.
    void ExecutarWs(bool pImpressaoDoAtualizaFiscal);
    void CarregarCnabWs();
    void AtualizarParcelaWs(const TOtr_CobBanc_TiTulo &pTitulo);
    void AtualizarParcelasWs();
    void EnviarImprimirWs();
    void FinalizarWs(bool pImpressaoDoAtualizaFiscal);
    void AtualizarProgresso(const QString &pMensagem);
    // A selection of its own over one instalment or one account's instalments, opened, with the
    // principal configuration of its bank account; the web-service title of its current row.
    static std::unique_ptr<TSel_CtaReceberGerarBoleto> SelecaoWeb(const Variant &pEmpresa, const Variant &pContaCorrente,
                                                                  qint32 pParcela, qint32 pConta);
    std::unique_ptr<TOtr_CobBanc_TiTulo> GerarTituloWeb(TCns_ContaCorrenteConfigLoader *pLoader);
    void PrepararLote(TCns_ContaCorrenteConfigLoader *pLoader);
    void ValidarPastaRemessa(TCns_ContaCorrenteConfigLoader *pLoader);
    void AplicarAlteracoesParcela();
    void IncluirItemLote(const TOtr_CobBanc_TiTulo &pTitulo);
    void AtualizarParcelaArquivo(const TOtr_CobBanc_TiTulo &pTitulo, int pStatus);
    void CancelarAlteracoesConflitantes();
    void RegistrarLogRetorno(const TOtr_CobBanc_TiTulo &pTitulo);
    void FinalizarRemessa(TCns_ContaCorrenteConfigLoader *pLoader, bool pImpressaoDoAtualizaFiscal);
    void GerarArquivoImprimir(TCns_ContaCorrenteConfigLoader *pLoader, const QString &pNomeArquivo);
    bool BancoCompativel(qint32 pBancoID) const;
    void CarregarLote(qint32 pLoteID);
    void FieldGetText(TField *Sender, QString &Text);
    TAbsDataBase *lBase() const;
    TDateTime AgoraServidor();
    QDateTime AgoraEstacao() const;
    void Aguardar(int pMilissegundos);
    QString NomeArquivoDoLote(qint32 pLoteID);
    void CertificadoWs(TCns_ContaCorrenteConfigLoader *pLoader, const char *pNome, const char *pConteudo,
                       QString &pCaminho);
    // Runs pComando in the private transaction, again while another workstation holds the row.
    Variant IncrementarContador(TAbsTransaction *pTransacao, const QString &pSQL, const std::vector<Variant> &pValores,
                                const std::function<void(const Variant &)> &pValidar);

    void Reconsultar();
    struct TConsulta {
        qint32 Empresa = 0, ContaCorrente = 0;
        TDateTime Ini = 0, Fim = 0;
        bool Enviados = false;
    } FConsulta;

    // Nosso números taken for a run at once (one statement, one commit): GetProximoNossoNumero
    // hands them out for that bank account until they are used up.
    void ReservarNossoNumeros(qint32 pContaCorrente, const QString &pBanco, int pQuantidade);
    // One reservation for every selected row still without a nosso número.
    void ReservarNossoNumerosDaSelecao();
    struct TReserva {
        qint32 ContaCorrente = 0;
        qint64 Proximo = 0, Ultimo = -1;
    } FReserva;
    // The assignor of the run's last title: every row of a run has the same one.
    struct TCedenteLido {
        qint32 Empresa = -1, ContaCorrente = -1, Config = -1;
        TOtr_CobBanc_Cedente Cedente;
    } FCedenteLido;
    std::unique_ptr<TOtr_ContaBoletoRetornoLog> FRetornoLog;
    QHash<qint32, QList<qint32>> FParcelasDaConta;

    QStringList FErros;
    std::unique_ptr<TAbsTransaction> FTransactionNossoNumero;
    std::unique_ptr<TAbsTransaction> FTransactionSequenciaRemessa;
    std::unique_ptr<TOtr_CobBanc_Controle> FCobBancaria;
    TCad_CNABLote *FCad_CnabLote = nullptr;
    TCad_CNABLoteItem *FCad_CnabLoteIT = nullptr;
    TCad_CNABWs *FCad_CnabWs = nullptr;
    // The CNAB_WS row of the row being processed; 0 when the bank has not registered it.
    qint32 FCnabWs = 0;

    // Run state of the file road.
    qint32 FLoteID = 0;
    qint32 FBancoID = 0;
    bool FGerouTitulo = false;
    bool FLoteCriado = false;
    const TOtr_CobBanc_TiTulo *FTituloAtual = nullptr;
    std::unique_ptr<IJanelaProgressoWs> FJanelaProgresso;
};
