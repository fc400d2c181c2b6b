#pragma once
#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "DateUtils.h"
#include "TBase.h"
#include "dznConversaoNFe.h"
#include "fiscal/TNFETipos.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumEvento.h"

class TAbsQuery;
class TAbsTransaction;
class TAbsStatement;
class TNFe;
class TDetCollectionItem;
class TDICollectionItem;
class TDOZuNFe;
class TDOZuNFeDANFERelatorio;
class TDMRel_NotaFiscalEletronicaConsumidorDanfe;
class NotaFiscal;
class TOtr_NotaFiscalSetNumero;
class TOtr_NotaFiscalNFEXML;
class TOtr_NotaFiscalEletronicaSetCfgDOZuNFe;
struct TDadosPendente;

// The outcome of sending or consulting one document.
enum TNfeConsultaResult { RsCns_NotaEnviada = 0, RsCns_NotaNaoEnviada = 1, RsCns_Denegado = 2, RsCns_AutoCorrecao = 3 };

// Where a reprint goes: the viewer, a printer, or text lines for a point-of-sale printer.
enum TNfeImpressaoTipo { NfeImp_Visualizador = 0, NfeImp_Impressora = 1, NfeImp_Texto = 2 };

// Stored in NOTA_FISCAL.NFE_FORMA_EMISSAO_STATUS by ordinal: whether a contingency document
// has reached the authority.
enum TNFEFormaEmissaoStatus {
    NFEFrmEmsSt_Normal = 0,
    NFEFrmEmsSt_ContingenciaNaoEnviada = 1,
    NFEFrmEmsSt_ContingenciaEnviada = 2,
    NFEFrmEmsSt_SCAN = 3,
    NFEFrmEmsSt_SVC_AN = 4,
    NFEFrmEmsSt_SVC_RS = 5,
    NFEFrmEmsSt_StandAlone = 6
};

// The settings of this installation that documents carry and no table holds: the
// responsible technician written in infRespTec, and the two addresses party
// registration stores for "no e-mail". Read from the installation keys
// (RESP_TEC_CNPJ, RESP_TEC_CONTATO, RESP_TEC_EMAIL, RESP_TEC_FONE,
// EMAIL_AUSENTE_1, EMAIL_AUSENTE_2).
struct TConfiguracaoEmissao {
    QString RespTecCNPJ;
    QString RespTecContato;
    QString RespTecEmail;
    QString RespTecFone;
    QString EmailAusente1;
    QString EmailAusente2;

    static TConfiguracaoEmissao Atual();
    // True when the address, lower-cased, trimmed and without accents, is one of the two
    // placeholders.
    bool EmailAusente(const QString &pEmail) const;
    // The address a document carries: trimmed and lower-cased when it is a valid address and
    // not a placeholder, else empty.
    QString EmailDocumento(const QString &pEmail) const;
};

// The NF-e and NFC-e emission driver: turns invoices (NOTA_FISCAL rows) into documents of
// the NF-e component, filled group by group from the invoice's data sets. Callers queue
// invoice ids and run one operation, which leaves the queue empty.
//
// Made through TBase::Create, so that the header, item, storage and settings phases can be
// replaced by subclasses.
class TExp_NotaFiscalEletronica : public TBase {
public:
    explicit TExp_NotaFiscalEletronica(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TExp_NotaFiscalEletronica() override;

    void AfterConstruction() override;

    // 0 is ignored.
    void NotaAdd(qint32 pNotaId);
    void Clear();
    const QList<qint32> &NotasId() const { return FNotasId; }

    // Builds the document of every queued invoice, signs it and checks it against the
    // schema; the documents stay in the component's set, in queue order. The first failure
    // rolls its invoice back, leaves no document of it in the set and is raised. Numbering,
    // sending and storing are not done here.
    void Montar();
    // One invoice's document, added to the component's set, in the driver's transaction;
    // on failure nothing of it stays in the set.
    TNFe &GerarDocumento(qint32 pNotaId);

    void ConfigurarComponente(qint32 pEmpresaId);
    void ConfigurarModelo();
    void AbrirDados(qint32 pNotaId);
    qint32 GetEmpresaNota(qint32 pNotaId);
    // The one document of the invoice whose data sets are open.
    void AdicionarNota();

    // The emission road: checks, numbers, builds, sends (or keeps in contingency) and stores
    // every queued invoice, one transaction per invoice; empties the queue. An invoice that
    // fails its checks is reported through the message port and left out; once issuing has
    // started the first failure rolls its invoice back and is raised.
    void Enviar(bool pEnvioWhatsApp = false, bool pHideModalShowRaise = false);
    bool ValidarNota(qint32 pNotaId);
    void ValidarNumero(qint32 pNotaId, qint32 pEmpresaId, qint32 pNumero, const QString &pSerie);
    TNfeConsultaResult EnviarNota(qint32 pNotaId);
    TNfeConsultaResult NFeUsoJaAutorizado(const QString &pFileNameXml);
    void AtualizarContingencia(qint32 pNotaId, TNFEFormaEmissaoStatus pStatus, const QString &pMotivo);
    void AtualizarFormaEmissaoStatus(qint32 pNotaId, TNFEFormaEmissaoStatus pStatus);
    void AtualizarDataEmissao(qint32 pNotaId);
    void CorrigirGtin(qint32 pNotaId, qint32 pEmpresaId);
    void EnviarEMail(qint32 pNotaId, const QString &pDestinatarioEMail);
    void EnviarWhatsApp(qint32 pNotaId);
    // The 36-digit contingency data of the open invoice (FS and FS-DA).
    QString GerarDadosContingencia();
    // Sends the queued invoices kept in paper or offline contingency and not yet sent;
    // every failure is reported together at the end. Empties the queue.
    void EnviarContigencia();
    // Cancels every queued invoice's authorised document at SEFAZ by event (plain, or by
    // substitution with the replacing invoice pNotaFiscalRefID) and stores the registered
    // event; an answer that it is already cancelled stores the existing event instead.
    // Every failure is raised together at the end. Empties the queue.
    void Cancelar(const QString &pCancelamentoJustificativa, TNFCancelamentoTipo pTipoCancelamento,
                  qint32 pNotaFiscalRefID);
    // The invoice canceller's SEFAZ step: its invoice cancelled inside its transaction.
    static void CancelarDaCanceladora(TOtr_NotaFiscalCancelar &pCanceladora);

    // Hooks a higher layer installs at start; empty ones do nothing.
    // The product check before an NF-e (it may ask the operator).
    using TValidarProdutos = std::function<void(qint32 pNotaId)>;
    static TValidarProdutos &ValidarProdutos();
    // The customer's notice of an issued document (e-mail, or WhatsApp when asked).
    using TAvisarCliente = std::function<void(qint32 pNotaId, const QString &pEMail, bool pWhatsApp)>;
    static TAvisarCliente &AvisarCliente();
    // The waits of the retry mode and of the consultation (milliseconds); tests replace it.
    using TAguardar = std::function<void(int pMs)>;
    static void SetAguardar(TAguardar pAguardar);
    static void Aguardar(int pMs);

    // Printing (TExp_NotaFiscalEletronicaImpressao.cpp).
    // The document of one invoice filled from its tables for a DANFE, without the
    // certificate: nothing is numbered, signed, sent or stored, and the invoice is left as
    // it was. It stays in the component's set.
    TNFe &GerarDocumentoPendente(qint32 pNotaId);
    // Prints the document of every queued invoice again; the queue is emptied, also on failure.
    void Reimprimir(const QString &pPrinter, TNfeImpressaoTipo pTipo, QStringList *pTexto, bool pPreview);
    // Sends the queued invoices' documents again by e-mail or WhatsApp; the queue stays.
    void ReimprimirDigital(bool pEnvioWhatsApp);
    // The NFC-e receipt layout, made on first use and kept: receipts printed in one run share it.
    TDMRel_NotaFiscalEletronicaConsumidorDanfe *GetDanfeNFCe();

    TDOZuNFe *DoZuNFE() const { return FDoZuNFE.get(); }
    TDOZuNFeDANFERelatorio *Danfe() const { return FDanfe.get(); }
    TNotaFiscalModelo NotaFiscalModelo() const { return FNotaFiscalModelo; }

    // The message the progress callback gets for a component status.
    static QString MensagemStatus(TStatusDOZuNFe pStatus);

    // The clock the date switches of the fillers read; tests set it, nullptr restores it.
    static void SetRelogio(std::function<TDateTime()> pRelogio);
    static TDateTime Agora();

    TAbsProgressEvent OnProgress;

    static constexpr const char *kModeloIncompativel = "Modelo de documento fiscal não compativel!";
    static constexpr const char *kClienteNaoEncontrado = "Cliente/Fornecedor nao encontrado";
    static constexpr const char *kEmitidaEmOutraEstacao = "A nota fiscal está sendo emitida em outra estação.";
    // A row of the invoice held by something else than an issue (an edit being saved): the
    // invoice was not touched and can be issued again at once.
    static constexpr const char *kEmUsoEmOutraEstacao =
        "A nota fiscal está em uso em outra estação neste momento. Nada foi feito: tente emiti-la novamente.";

protected:
    virtual void GerarCabecalho(TNFe &pNFe);
    // The contingency entry time and justification of a document in contingency.
    void PreencherContingencia(TNFe &pNFe);
    virtual TDetCollectionItem &GerarItens(TNFe &pNFe);
    virtual void GravarXML(int pModelo, TNotaFiscalStatus pStatus, qint32 pNotaId);
    virtual TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *GetCfgDOZu();

    // Document assembly.
    void GerarCobranca(TNFe &pNFe);
    void GerarIntermediador(TNFe &pNFe);
    void GerarReferenciadas(TNFe &pNFe);
    void GerarItemComplemento(TNFe &pNFe);
    void GerarObsCont(TNFe &pNFe, qint32 pNotaId);
    void AtualizarFinalidade(qint32 pNotaId, int pFinalidade);
    void AdicionarObservacao(qint32 pNotaId, const QString &pObservacao);
    void GerarPagamentos(TNFe &pNFe);
    // The card-terminal record of the invoice's order for that value whose NSU is not in
    // the list; none when there is no such record.
    std::unique_ptr<TDadosPendente> BuscarDadosTef(double pValor, const QString &pNSUs);

    // Header halves.
    void GerarIdentificacao(TNFe &pNFe);
    void GerarEmitente(TNFe &pNFe);
    void GerarAutXML(TNFe &pNFe);
    void GerarDestinatario(TNFe &pNFe);
    void GerarRetiradaEntrega(TNFe &pNFe);
    void GerarTotais(TNFe &pNFe);
    void GerarInfAdic(TNFe &pNFe);
    void GerarTransporte(TNFe &pNFe);

    // Item groups.
    void GerarProduto(TNFe &pNFe, TDetCollectionItem &pItem);
    void GerarGtin(TDetCollectionItem &pItem);
    void GerarImportacao(TDetCollectionItem &pItem);
    // The declaration's fields that come from the invoice's import tab; refuses an import
    // without its transport way.
    void PreencherDeclaracao(TDICollectionItem &pDI);
    // The acquirer's document and state by the invoice's FK_CADASTRO_ADQUIRENTE; false when
    // the party or its main address is missing.
    bool LerAdquirente(QString &pDocumento, QString &pUF);
    void GerarICMS(TNFe &pNFe, TDetCollectionItem &pItem);
    void GerarImpostos(TDetCollectionItem &pItem);
    void GerarReforma(TDetCollectionItem &pItem);
    void GerarArmamentos(qint32 pItemId, TDetCollectionItem &pItem);
    void GerarVeiculo(qint32 pItemId, TDetCollectionItem &pItem);
    void GerarCombustivel(qint32 pItemId, TDetCollectionItem &pItem);
    void GerarMedicamentos(qint32 pItemId, TDetCollectionItem &pItem);
    void GerarPapelImune(qint32 pItemId, TDetCollectionItem &pItem);
    void GerarExportacao(qint32 pItemId, TDetCollectionItem &pItem);

    std::unique_ptr<TOtr_NotaFiscalSetNumero> FNotaFiscalSetNumero;
    std::unique_ptr<TDOZuNFe> FDoZuNFE;
    std::unique_ptr<TDOZuNFeDANFERelatorio> FDanfe;
    std::unique_ptr<TAbsQuery> FSQLEmpresa;
    std::unique_ptr<TAbsQuery> FSQLCadastro;
    std::unique_ptr<TAbsQuery> FSQLTransportadora;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscal;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalObsCont;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalItem;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalItemVeiculo;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalItemCombustivel;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalItemArmamento;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalItemMedicamento;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalItemPapelImune;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalItemExportacao;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalPagamento;
    std::unique_ptr<TAbsQuery> FSQLCtaReceber;
    std::unique_ptr<TAbsQuery> FSQLPagamentos;
    std::unique_ptr<TAbsQuery> FSQLNotaFiscalReferenciada;
    std::unique_ptr<TAbsQuery> FSQLEnderecoEntrega;
    std::unique_ptr<TAbsQuery> FSQLEnderecoLocalRetirada;
    std::unique_ptr<TAbsQuery> FSQLDadosTef;
    std::unique_ptr<TAbsQuery> FSQLPesquisaProdutoCodBarras;
    QString FSQLPagamentoString;
    QString FSQLPagamentoString4;
    std::unique_ptr<TOtr_NotaFiscalNFEXML> FNotaFiscalNFEXMLOtr;
    QList<qint32> FNotasId;
    qint32 FNotaAtual = 0;
    bool FNotaCorrecao = false;
    QString FProtocolo;
    TDateTime FDataRecebimento = 0;
    QString FContigenciaMotivo;
    QString FErroConsulta;
    QString FDadosAdicionaisContingencia;
    TNotaFiscalModelo FNotaFiscalModelo = TNotaFiscalModelo(255);
    bool FControleReferenciaItem = false;

private:
    // With pConfirmar off the transaction is rolled back once the document is built.
    TNFe &GerarDocumento(qint32 pNotaId, bool pConfirmar);
    // The consumer receipts of a reprint.
    void ReimprimirNFCe(qint32 pNotaId, qint32 pEmpresaId, int pStatus, const QString &pPrinter,
                        TNfeImpressaoTipo pTipo, QStringList *pTexto);
    void ReimprimirCFe(qint32 pNotaId, int pStatus, const QString &pPrinter, TNfeImpressaoTipo pTipo);
    void StatusChange();
    // Sends the one document built, under the NFC-e retry mode when it applies; pOffLine
    // tells whether the retry mode switched the invoice to offline contingency.
    TNfeConsultaResult Transmitir(qint32 pNotaId, bool &pOffLine);
    // The invoice claimed for this workstation from before its checks until its issue ends:
    // a claim row inserted on a transaction of its own and never committed, so it is seen by
    // the other workstations only while this one is alive and issuing, and a crash releases
    // it. False (with the warning given) when another workstation holds the claim; any other
    // database error is raised as it is.
    bool TravarEmissao(qint32 pNotaId);
    // Rolls the claim back; nothing when the invoice holds none.
    void LiberarEmissao(qint32 pNotaId);
    void LiberarEmissoes();
    // Issued by another workstation since the checks ran (warning given).
    bool EmitidaNoIntervalo(qint32 pNotaId);
    void DefinirFormaEmissao(int pForma);
    void RegistrarTentativa(qint32 pNotaId, const QString &pErro);
    void GravarDocumento(NotaFiscal &pNota);
    // The environment a stored document is recorded under; production on a test database is
    // refused.
    TNFEParImpIndentAmbiente AmbienteArmazenado() const;
    // The authorisation of the document just answered (protocol and time), SVC forms recorded.
    void ConfirmarAutorizacao(qint32 pNotaId, const QString &pProtocolo, TDateTime pRecebimento);
    // The claims this workstation holds, one transaction each.
    QHash<qint32, TAbsTransaction *> FTravasEmissao;
    // Which detail tables hold rows for each item of the invoice (bit n-1 for table n of
    // EmissaoConsultas::ItensComDetalhe), read once per invoice.
    QHash<qint32, int> FDetalhesItem;
    std::unique_ptr<TAbsQuery> FSQLItensComDetalhe;
    // The company the component was last configured for: its certificate stays loaded.
    qint32 FEmpresaComponente = 0;
    std::unique_ptr<TDMRel_NotaFiscalEletronicaConsumidorDanfe> FDanfeNFCe;
    // A DANFE of a pending invoice needs the company's settings, not its certificate.
    bool FSemCertificado = false;
    bool FConfiguracaoLida = false;
    // Read once per invoice: the clock and the tax-reform switch of that moment.
    TDateTime FAgora = 0;
    bool FReforma = false;
    // The settings of the invoice being filled.
    TConfiguracaoEmissao FConfiguracao;
    int FBuildBD = 0;
    // The company's NF-e settings read once per invoice.
    int FProdutoCodigo = 0;
    bool FPedidoNumeroImprimir = false;
    QStringList FAutXml;
    bool FDuplicataImprimir = false;
    qint32 FClientePadrao = 0;
    int FCasasDecimaisIPI = 2;
};
