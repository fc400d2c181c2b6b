/*
 * Turns queued invoice ids into documents of the NF-e component: the invoice's rows are opened in
 * one transaction, the filler methods copy them group by group into a new document, and Montar
 * then signs and validates it. AbrirDados has to run before any filler, because the fillers read
 * the open queries and the settings and clock it caches in the F fields. The invoice row comes
 * first among the queries, since it supplies the keys of the others and decides how the component
 * is configured. A failure takes the unfinished document out of the component's set and passes the
 * exception on. GravarXML is the storing end: it records the first document of the set with its
 * protocol and updates the status of the order behind the invoice.
 */
#include "emission/TExp_NotaFiscalEletronica.h"

#include <QCoreApplication>
#include <QMutex>

#include "DOZuDFeConversao.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "DOZuDFeSSL.h"
#include "TDOZuNFe.h"
#include "TDadosGerais.h"
#include "TNFe.h"
#include "TNotasFiscais.h"
#include "TPZ_Geral.h"
#include "TPZ_Validacao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"
#include "danfe/TDOZuNFeDANFERelatorio.h"
#include "dznConversao.h"
#include "emission/EmissaoConsultas.h"
#include "emission/EmissaoLeitura.h"
#include "emission/EmissaoTabelas.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "notafiscal/TOtr_NotaFiscalSetNumero.h"
#include "pedido/uTOtr_PedidoProcessoControle.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

using namespace EmissaoLeitura;

namespace {

// Holds the replacement clock shared by every driver of the process; empty means the real time.
// Read or write it only while holding TravaRelogio.
std::function<TDateTime()> &Relogio()
{
    static std::function<TDateTime()> lRelogio;
    return lRelogio;
}

QMutex &TravaRelogio()
{
    static QMutex lTrava;
    return lTrava;
}

// Closes first so that a query still open from the previous invoice runs again with the parameters
// just set.
void Abrir(TAbsQuery &q)
{
    q.Close();
    q.Open();
}

}  // namespace

// ----------------------------------------------------------------- lifecycle

TExp_NotaFiscalEletronica::TExp_NotaFiscalEletronica(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase),
      FNotaFiscalSetNumero(TBase::Create<TOtr_NotaFiscalSetNumero>(this)),
      FDoZuNFE(TDOZuDFe::Create<TDOZuNFe>()),
      FDanfe(std::make_unique<TDOZuNFeDANFERelatorio>(FDoZuNFE.get()))
{
    // All these queries share the driver's transaction, so what they read for an invoice belongs
    // to the transaction GerarDocumento starts. They must exist before AfterConstruction, which
    // gives them their texts.
    TAbsTransaction *t = Transaction();
    for (auto *q : {&FSQLEmpresa, &FSQLCadastro, &FSQLTransportadora, &FSQLNotaFiscal, &FSQLNotaFiscalObsCont,
                    &FSQLNotaFiscalItem, &FSQLNotaFiscalItemVeiculo, &FSQLNotaFiscalItemCombustivel,
                    &FSQLNotaFiscalItemArmamento, &FSQLNotaFiscalItemMedicamento, &FSQLNotaFiscalItemPapelImune,
                    &FSQLNotaFiscalItemExportacao, &FSQLNotaFiscalPagamento, &FSQLCtaReceber, &FSQLPagamentos,
                    &FSQLNotaFiscalReferenciada, &FSQLEnderecoEntrega, &FSQLEnderecoLocalRetirada, &FSQLDadosTef,
                    &FSQLPesquisaProdutoCodBarras, &FSQLItensComDetalhe})
        *q = std::make_unique<TAbsQuery>(t);
    FNotaFiscalNFEXMLOtr.reset(TBase::Create<TOtr_NotaFiscalNFEXML>(this));
}

TExp_NotaFiscalEletronica::~TExp_NotaFiscalEletronica()
{
    // FTravasEmissao holds plain pointers, so destroying the hash would not end the claim
    // transactions; they are released here while the driver is still whole.
    LiberarEmissoes();
    // The component keeps a guarded pointer to the DANFE: it goes first.
    if (FDoZuNFE)
        FDoZuNFE->SetDANFE(nullptr);
}

void TExp_NotaFiscalEletronica::AfterConstruction()
{
    TBase::AfterConstruction();
    // The callback captures this, which holds because the driver owns the component.
    FDoZuNFE->OnStatusChange = [this] { StatusChange(); };
    FDoZuNFE->SetDANFE(FDanfe.get());
    FSQLEmpresa->SQL().SetText(EmissaoConsultas::Empresa());
    FSQLNotaFiscal->SQL().SetText(EmissaoConsultas::NotaFiscal());
    FSQLNotaFiscalItem->SQL().SetText(EmissaoConsultas::NotaFiscalItem());
    FSQLCadastro->SQL().SetText(EmissaoConsultas::Cadastro());
    FSQLTransportadora->SQL().SetText(EmissaoConsultas::Transportadora());
    FSQLCtaReceber->SQL().SetText(EmissaoConsultas::CtaReceber());
    // Only layout 4.00 has a till query; the older text stays empty.
    FSQLPagamentoString4 = EmissaoConsultas::Pagamentos400();
    FSQLNotaFiscalPagamento->SQL().SetText(EmissaoConsultas::NotaFiscalPagamento());
    FSQLNotaFiscalReferenciada->SQL().SetText(EmissaoConsultas::Referenciadas());
    // Both address queries use the same text; AbrirDados tells them apart by the Tipo parameter.
    FSQLEnderecoEntrega->SQL().SetText(EmissaoConsultas::Endereco());
    FSQLEnderecoLocalRetirada->SQL().SetText(EmissaoConsultas::Endereco());
    // Prepared once and kept: they run per item.
    FSQLNotaFiscalItemArmamento->SQL().SetText(EmissaoConsultas::Armamento());
    FSQLNotaFiscalItemVeiculo->SQL().SetText(EmissaoConsultas::Veiculo());
    FSQLNotaFiscalItemCombustivel->SQL().SetText(EmissaoConsultas::Combustivel());
    FSQLNotaFiscalItemPapelImune->SQL().SetText(EmissaoConsultas::PapelImune());
    FSQLNotaFiscalItemExportacao->SQL().SetText(EmissaoConsultas::Exportacao());
    FSQLPesquisaProdutoCodBarras->SQL().SetText(EmissaoConsultas::CodigoBarras());
    FSQLNotaFiscalObsCont->SQL().SetText(EmissaoConsultas::ObsCont());
    FSQLDadosTef->SQL().SetText(EmissaoConsultas::DadosTef());
    FSQLItensComDetalhe->SQL().SetText(EmissaoConsultas::ItensComDetalhe());
    Clear();
}

// Duplicates are kept: an id queued twice makes Montar build two documents.
void TExp_NotaFiscalEletronica::NotaAdd(qint32 pNotaId)
{
    if (pNotaId != 0)
        FNotasId.append(pNotaId);
}

// Besides emptying the queue this gives up the claims on invoices, so calling it in the middle of
// an issue lets another workstation take the invoice. Documents already in the component's set are
// left there.
void TExp_NotaFiscalEletronica::Clear()
{
    LiberarEmissoes();
    FProtocolo.clear();
    FDataRecebimento = 0;
    FNotasId.clear();
    FDadosAdicionaisContingencia.clear();
}

void TExp_NotaFiscalEletronica::SetRelogio(std::function<TDateTime()> pRelogio)
{
    QMutexLocker l(&TravaRelogio());
    Relogio() = std::move(pRelogio);
}

TDateTime TExp_NotaFiscalEletronica::Agora()
{
    // The clock is copied under the lock and called after the lock is released, so a clock that
    // itself calls SetRelogio cannot block on the mutex.
    std::function<TDateTime()> r;
    {
        QMutexLocker l(&TravaRelogio());
        r = Relogio();
    }
    return r ? r() : Now();
}

QString TExp_NotaFiscalEletronica::MensagemStatus(TStatusDOZuNFe pStatus)
{
    switch (pStatus) {
    case stIdle: return S("Aguardando");
    case stNFeStatusServico: return S("Verificando status do servico...");
    case stNFeRecepcao: return S("Enviando dados do Documento Fiscal...");
    case stNFeRetRecepcao: return S("Recebendo dados do Documento Fiscal...");
    case stNFeConsulta: return S("Consultando o Documento Fiscal...");
    case stNFeCancelamento: return S("Enviando cancelamento do Documento Fiscal...");
    case stNFeInutilizacao: return S("Enviando pedido de Inutilização...");
    case stNFeRecibo: return S("Consultando Recibo de Lote...");
    case stNFeCadastro: return S("Consultando Cadastro...");
    case stNFeEmail: return S("Enviando Email...");
    case stNFeCCe: return S("Enviando Carta de Correção...");
    case stNFeEvento: return S("Enviando Evento do Documento Fiscal...");
    case stConsNFeDest: return S("Consultando Documento Fiscal do Destinatario...");
    case stDownloadNFe: return S("Download do XML...");
    case stAdmCSCNFCe: return S("Conectando ao WebService de Administracao de CSC");
    case stDistDFeInt: return S("Conectando ao WebService de Distribuição de Documentos");
    case stEnvioWebService: return S("Enviando ao WebService");
    }
    // Reached by any status without a case above, so a new component status shows this text until
    // it gets its own line.
    return S("Status indefinido");
}

void TExp_NotaFiscalEletronica::StatusChange()
{
    // The progress callback takes a Qt object as sender; the driver is none.
    if (OnProgress)
        OnProgress(nullptr, MensagemStatus(FDoZuNFE->Status()), 0, 0, ProgressOp_Atualizar);
    // Lets the windows repaint while a long operation holds this thread. It also delivers waiting
    // user events, so other handlers can run in the middle of an operation.
    QCoreApplication::processEvents();
}

// ----------------------------------------------------------------- configuration

TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *TExp_NotaFiscalEletronica::GetCfgDOZu()
{
    return TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::Instancia();
}

void TExp_NotaFiscalEletronica::ConfigurarComponente(qint32 pEmpresaId)
{
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *a = GetCfgDOZu();
    // A DANFE of a pending invoice takes this way out before the certificate is looked at, and
    // FEmpresaComponente stays as it was.
    if (FSemCertificado) {
        a->SetCfgPrincipal(FDoZuNFE.get(), pEmpresaId);
        return;
    }
    // The company's settings are read again for every invoice; its certificate, once loaded
    // for this company, stays in the component.
    if (FEmpresaComponente == pEmpresaId && a->EmpresaID() == pEmpresaId && FDoZuNFE->SSL()->CertificadoLido()) {
        a->SetCfgPrincipal(FDoZuNFE.get(), pEmpresaId);
        return;
    }
    // Zeroed before the full configuration: if SetCfg raises, no company counts as loaded and the
    // next call goes through SetCfg again instead of taking the short way above.
    FEmpresaComponente = 0;
    qint32 lEmpresa = pEmpresaId;
    a->SetCfg(FDoZuNFE.get(), lEmpresa);
    FEmpresaComponente = pEmpresaId;
}

// Both a null and an empty lookup result are refused, so the caller gets a company id or an
// exception, not a 0 standing for "none".
qint32 TExp_NotaFiscalEletronica::GetEmpresaNota(qint32 pNotaId)
{
    const Variant v = Transaction()->AbsDataBase()->GetLookup(Variant(pNotaId), S("ID"), S("NOTA_FISCAL"),
                                                               S("FK_EMPRESA"), QString(), Transaction(), false);
    if (v.IsNull() || v.IsEmpty())
        throw TExceptionValidacao(S("Nota Fiscal ID:") + QString::number(pNotaId) + S(" não possui empresa valida!"));
    return v.AsInteger();
}

// Needs FSQLNotaFiscal open on the invoice's row. The company is configured first, then the
// component is switched to NF-e or NFC-e.
void TExp_NotaFiscalEletronica::ConfigurarModelo()
{
    ConfigurarComponente(GetEmpresaNota(Inteiro(*FSQLNotaFiscal, "ID")));
    const int lModelo = Inteiro(*FSQLNotaFiscal, "MODELO_DOC_FISCAL");
    // Set before the model is checked, so after a refusal it holds the model that was refused.
    FNotaFiscalModelo = TNotaFiscalModelo(lModelo);
    if (lModelo == NFMod_Nota_Fiscal_Eletronica)
        GetCfgDOZu()->SetTipo(FDoZuNFE.get(), moNFe);
    else if (lModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final)
        GetCfgDOZu()->SetTipo(FDoZuNFE.get(), moNFCe);
    else
        throw TExceptionRecursoNaoDisponivel(S(kModeloIncompativel));
}

void TExp_NotaFiscalEletronica::AbrirDados(qint32 pNotaId)
{
    FNotaAtual = pNotaId;
    FSQLNotaFiscal->Close();
    FSQLNotaFiscal->ParamByName(S("NotaId")).SetAsInteger(pNotaId);
    Abrir(*FSQLNotaFiscal);
    if (FSQLNotaFiscal->Eof())
        throw TExceptionValidacao(S("Nota Fiscal ID:") + QString::number(pNotaId) + S(" não possui empresa valida!"));
    // Has to come before the payment query below, whose text depends on the layout version
    // configured here for the invoice's company.
    ConfigurarModelo();

    FSQLNotaFiscalItem->Close();
    FSQLNotaFiscalItem->ParamByName(S("NotaId")).SetAsInteger(pNotaId);
    Abrir(*FSQLNotaFiscalItem);

    FSQLEmpresa->Close();
    FSQLEmpresa->ParamByName(S("EmpresaId")).SetAsInteger(Inteiro(*FSQLNotaFiscal, "FK_EMPRESA"));
    Abrir(*FSQLEmpresa);

    FSQLCadastro->Close();
    FSQLCadastro->ParamByName(S("CadastroId")).SetAsInteger(Inteiro(*FSQLNotaFiscal, "FK_CADASTRO"));
    Abrir(*FSQLCadastro);
    if (FSQLCadastro->Eof())
        throw TExceptionValidacao(S(kClienteNaoEncontrado));

    // Closed even when the invoice has no carrier, so that the previous invoice's carrier does not
    // remain readable.
    FSQLTransportadora->Close();
    if (!Nulo(*FSQLNotaFiscal, "FK_TRANSPORTADORA")) {
        FSQLTransportadora->ParamByName(S("TransportadoraId")).SetAsInteger(Inteiro(*FSQLNotaFiscal, "FK_TRANSPORTADORA"));
        Abrir(*FSQLTransportadora);
    }

    FSQLCtaReceber->Close();
    FSQLCtaReceber->ParamByName(S("NotaId")).SetAsInteger(pNotaId);
    FSQLCtaReceber->ParamByName(S("ID_CLIENTE")).SetAsInteger(Inteiro(*FSQLNotaFiscal, "FK_CADASTRO"));
    Abrir(*FSQLCtaReceber);

    // The text is chosen again for each invoice because the layout version can differ between
    // companies. With a blank text the query stays closed and has no rows to offer.
    FSQLPagamentos->Close();
    FSQLPagamentos->SQL().SetText(FDoZuNFE->Configuracoes().Geral().VersaoDF() == ve400 ? FSQLPagamentoString4
                                                                                         : FSQLPagamentoString);
    if (!FSQLPagamentos->SQL().Text().trimmed().isEmpty()) {
        FSQLPagamentos->ParamByName(S("NotaId")).SetAsInteger(pNotaId);
        Abrir(*FSQLPagamentos);
    }

    for (TAbsQuery *q : {FSQLNotaFiscalPagamento.get(), FSQLNotaFiscalReferenciada.get()}) {
        q->Close();
        q->ParamByName(S("NotaId")).SetAsInteger(pNotaId);
        Abrir(*q);
    }
    // Tipo 0 selects the pickup address and Tipo 1 the delivery address.
    FSQLEnderecoLocalRetirada->Close();
    FSQLEnderecoLocalRetirada->ParamByName(S("NotaId")).SetAsInteger(pNotaId);
    FSQLEnderecoLocalRetirada->ParamByName(S("Tipo")).SetAsInteger(0);
    Abrir(*FSQLEnderecoLocalRetirada);
    FSQLEnderecoEntrega->Close();
    FSQLEnderecoEntrega->ParamByName(S("NotaId")).SetAsInteger(pNotaId);
    FSQLEnderecoEntrega->ParamByName(S("Tipo")).SetAsInteger(1);
    Abrir(*FSQLEnderecoEntrega);

    // Builds one bit mask per item: an item with rows in detail tables 1 and 3 gets 1 | 4 = 5. An
    // item without an entry has no detail rows. The hash is emptied first because item ids of an
    // earlier invoice would otherwise stay in it.
    FDetalhesItem.clear();
    FSQLItensComDetalhe->Close();
    FSQLItensComDetalhe->ParamByName(S("NotaId")).SetAsInteger(pNotaId);
    for (FSQLItensComDetalhe->Open(); !FSQLItensComDetalhe->Eof(); FSQLItensComDetalhe->Next())
        FDetalhesItem[Inteiro(*FSQLItensComDetalhe, "ITEM")] |= 1 << (Inteiro(*FSQLItensComDetalhe, "DETALHE") - 1);
    FSQLItensComDetalhe->Close();

    // What the fillers read of the moment and of the settings, once for the whole document;
    // the installation's settings once for the driver.
    FAgora = Agora();
    FReforma = TPZ_Geral::isEnabledRtcNfe(FAgora);
    // Read only for the driver's first invoice; a later change to these settings is seen by a new
    // driver, not by this one.
    if (!FConfiguracaoLida) {
        FConfiguracao = TConfiguracaoEmissao::Atual();
        FConfiguracaoLida = true;
    }
    const qint32 lEmpresa = Inteiro(*FSQLNotaFiscal, "FK_EMPRESA");
    // Defaults are set again for each invoice, because the global settings or the company's entry
    // may be missing and the values of the previous invoice's company would then be used.
    FProdutoCodigo = NFEPrCod_CodigoBarra;
    FPedidoNumeroImprimir = false;
    FAutXml.clear();
    FDuplicataImprimir = false;
    FClientePadrao = 0;
    if (TSysCfg *c = GSysCfg()) {
        if (TSysCfgEmpresa *e = c->Empresa(lEmpresa)) {
            FProdutoCodigo = int(e->Fiscal()->NFe()->ProdutoCodigo);
            FPedidoNumeroImprimir = e->Fiscal()->NFe()->PedidoNumeroImprimir;
            FAutXml = e->AutXML()->AutXmlList;
        }
        FDuplicataImprimir = c->Geral()->Fiscal()->NFE()->DuplicataImprimir;
        FClientePadrao = c->Geral()->CfgDefault()->ClienteId;
    }
    FCasasDecimaisIPI = DadosGerais->CasasDecimaisIPI();
}

// ----------------------------------------------------------------- assembly

TNFe &TExp_NotaFiscalEletronica::GerarDocumento(qint32 pNotaId)
{
    return GerarDocumento(pNotaId, true);
}

TNFe &TExp_NotaFiscalEletronica::GerarDocumento(qint32 pNotaId, bool pConfirmar)
{
    TNotasFiscais &lNotas = FDoZuNFE->NotasFiscais();
    // Remembers how many documents the set held, which gives both the index of the new one and the
    // point to cut back to on failure. With two documents before, the new one is Items(2).
    const int lAntes = lNotas.Count();
    FNotaAtual = pNotaId;
    // 255 marks a model not yet known; it stays if opening the data fails before ConfigurarModelo
    // has read the model.
    FNotaFiscalModelo = TNotaFiscalModelo(255);
    Transaction()->StartTransaction();
    try {
        AbrirDados(pNotaId);
        DefinirFormaEmissao(Inteiro(*FSQLNotaFiscal, "NFE_FORMA_EMISSAO"));
        AdicionarNota();
        if (pConfirmar)
            Transaction()->Commit();
        else
            Transaction()->Rollback();
    } catch (...) {
        // The transaction may have been ended already by the step that failed, as
        // GerarItemComplemento rolls back on its own error, so it is asked before rolling back.
        if (Transaction()->InTransaction())
            Transaction()->Rollback();
        // Removes from the end only what this call added; documents of invoices built earlier
        // stay.
        while (lNotas.Count() > lAntes)
            lNotas.Delete(lNotas.Count() - 1);
        throw;
    }
    return lNotas.Items(lAntes).NFe();
}

void TExp_NotaFiscalEletronica::Montar()
{
    // The destructor empties the queue on every way out, including an exception from any invoice.
    struct TEsvaziar {
        TExp_NotaFiscalEletronica *d;
        ~TEsvaziar() { d->Clear(); }
    } lEsvaziar{this};
    // The loop walks a copy, so ids queued or cleared while it runs do not disturb it.
    const QList<qint32> lNotas = FNotasId;
    TNotasFiscais &lSet = FDoZuNFE->NotasFiscais();
    for (qint32 lId : lNotas) {
        GerarDocumento(lId);
        NotaFiscal &n = lSet.Items(lSet.Count() - 1);
        // GerarDocumento removes its own document when it fails, but signing and validating happen
        // after it has returned, so their failure has to remove the last document here.
        try {
            n.Assinar();
            n.Validar();
        } catch (...) {
            lSet.Delete(lSet.Count() - 1);
            throw;
        }
    }
}

// The order matters: GerarCabecalho comes first because the steps after it read the purpose, the
// issue date and the intermediary indicator from the document, and the references come last
// because they depend on what the items did.
void TExp_NotaFiscalEletronica::AdicionarNota()
{
    // Cleared for each document, since GerarReferenciadas writes no references when it is set and
    // a value left by the previous document would suppress them.
    FControleReferenciaItem = false;
    TNFe &lNFe = FDoZuNFE->NotasFiscais().Add().NFe();
    GerarCabecalho(lNFe);
    if (FDuplicataImprimir)
        GerarCobranca(lNFe);
    // Only a complement without item rows gets the single made-up item; a complement that has
    // items goes through the loop like any other invoice.
    if (FSQLNotaFiscalItem->Eof() && lNFe.Ide.finNFe == fnComplementar) {
        GerarItemComplemento(lNFe);
    } else {
        for (; !FSQLNotaFiscalItem->Eof(); FSQLNotaFiscalItem->Next())
            GerarItens(lNFe);
    }
    GerarPagamentos(lNFe);
    GerarIntermediador(lNFe);
    GerarReferenciadas(lNFe);
}

// Fills the invoice total and one duplicate per receivable row. The rows are numbered in the order
// the query returns them, and an invoice without rows leaves the group untouched.
void TExp_NotaFiscalEletronica::GerarCobranca(TNFe &pNFe)
{
    if (FDoZuNFE->Configuracoes().Geral().ModeloDF() == moNFCe)
        return;
    TAbsQuery &q = *FSQLCtaReceber;
    TCobr &c = pNFe.Cobr;
    int lParcelas = 0;
    TDateTime lVencimento = 0;
    for (; !q.Eof(); q.Next()) {
        // The invoice-level fields are taken from the first row only. No discount is applied, so
        // the net value equals the original one.
        if (lParcelas == 0) {
            c.Fat.nFat = Texto(q, "Cta_DOCUMENTO");
            c.Fat.vOrig = Moeda(q, "Cta_TOTAL_NOMINAL");
            c.Fat.vDesc = Currency();
            c.Fat.vLiq = c.Fat.vOrig;
        }
        ++lParcelas;
        TDupCollectionItem &d = c.Dup.New();
        // The number is padded to three digits: the first instalment is "001", the twelfth "012".
        d.nDup = QString::number(lParcelas).rightJustified(3, QLatin1Char('0'));
        d.dVenc = Data(q, "DATA_VENCIMENTO");
        d.vDup = Moeda(q, "VALOR_PARCELA");
        // Holds the due date of the last row read; it is used below only when there was exactly
        // one, so it is then that instalment's date.
        lVencimento = d.dVenc;
    }
    // A single instalment due on the day is a cash sale: no billing group.
    if (lParcelas == 1 && DateOf(lVencimento) <= DateOf(pNFe.Ide.dEmi)) {
        // DateOf drops the time of day: issued on the 10th at 14:30 and due on the 10th, or
        // earlier, the group is cleared; due on the 11th it stays.
        c.Dup.Clear();
        c.Fat.nFat.clear();
        c.Fat.vOrig = c.Fat.vDesc = c.Fat.vLiq = Currency();
    }
}

// The intermediary's CNPJ comes from a table by integration type. Type 4 takes it from the invoice
// instead, and any other type the table has no CNPJ for is refused.
void TExp_NotaFiscalEletronica::GerarIntermediador(TNFe &pNFe)
{
    if (pNFe.Ide.indIntermed != iiOperacaoComIntermediador)
        return;
    const int lTipo = Inteiro(*FSQLNotaFiscal, "ECM_TIPO_INTEGRACAO");
    QString lCnpj = EmissaoTabelas::CnpjIntermediador(lTipo);
    if (lTipo == 4)
        lCnpj = Alfanumerico(*FSQLNotaFiscal, "CNPJ_INTERMEDIADOR");
    else if (lCnpj.isEmpty())
        throw Exception(S("Tipo Integração não previsto (Marketplace)"));
    pNFe.infIntermed.CNPJ = lCnpj;
    pNFe.infIntermed.idCadIntTran = Texto(*FSQLNotaFiscal, "ECM_INTEGRACAO_USER");
}

void TExp_NotaFiscalEletronica::GerarReferenciadas(TNFe &pNFe)
{
    const TIde &ide = pNFe.Ide;
    // The switch follows the clock read in AbrirDados, not the invoice's issue date: from 1
    // September 2026 on, a return gets no references in this group, whenever it was dated.
    if (ide.finNFe == fnDevolucao && FAgora >= EncodeDate(2026, 9, 1))
        return;
    // Of the credit notes, only the tcRetorno and tcReducaoValores types go on to list references.
    if (ide.finNFe == fnCredito && ide.tpNFCredito != tcRetorno && ide.tpNFCredito != tcReducaoValores)
        return;
    if (FControleReferenciaItem)
        return;
    TAbsQuery &q = *FSQLNotaFiscalReferenciada;
    for (; !q.Eof(); q.Next()) {
        const int lModelo = Inteiro(q, "MODELO_DOC_FISCAL");
        switch (lModelo) {
        // Paper invoices have no access key, so they are identified by state, CNPJ, model, series,
        // number and month. Stored model 0 is written as 1 and stored model 1 as 2.
        case 0:
        case 1: {
            TRefNF &r = pNFe.Ide.NFref.New().RefNF;
            r.cUF = SiglaUFParaCodigoIBGE(Texto(q, "EMPRESA_UF").trimmed());
            r.CNPJ = Alfanumerico(q, "EMPRESA_CNPJ");
            r.modelo = lModelo == 0 ? 1 : 2;
            // Only the digits of the series are used; if none are left, toInt gives 0.
            r.serie = TPZ_String::GetNumber(Texto(q, "SERIE")).toInt();
            r.nNF = Inteiro(q, "NRO_NOTA");
            // Year and month with two digits each: an issue date in March 2024 gives "2403".
            r.AAMM = FormatDateTime(S("yymm"), Data(q, "DATA_EMISSAO"));
            break;
        }
        case NFMod_Nota_Fiscal_Eletronica:
        case NFMod_Cupom_Fiscal_Eletronico:
        case NFMod_Nota_Fiscal_Eletronica_Consumidor_Final:
            // For electronic documents the access key alone is the reference.
            pNFe.Ide.NFref.New().refNFe = Texto(q, "CHAVE_ACESSO");
            break;
        case NFMod_Cupom_Fiscal: {
            TRefECF &r = pNFe.Ide.NFref.New().RefECF;
            r.modelo = ECFModRef2D;
            r.nECF = Texto(q, "NUMERO_CAIXA");
            r.nCOO = Texto(q, "ECF_COO");
            break;
        }
        default:
            // Any other model has no reference group the layout accepts.
            break;
        }
    }
}

// Builds the one item of a complement that has no item rows. Quantity, unit price and product
// value are zero; the amounts come from the totals on the invoice row, and the rates are worked
// back from them.
void TExp_NotaFiscalEletronica::GerarItemComplemento(TNFe &pNFe)
{
    // Uses the row the referenced query stands on and does not move it, because GerarReferenciadas
    // walks the same query later.
    TAbsQuery &ref = *FSQLNotaFiscalReferenciada;
    TAbsQuery &nf = *FSQLNotaFiscal;
    Transaction()->StartTransaction();
    try {
        // The classification is borrowed from the first item of the referenced invoice; it stays
        // empty when that invoice has no items.
        QString lNcm;
        {
            TAbsQuery q(Transaction());
            q.SQL().SetText(EmissaoConsultas::ClassificacaoPrimeiroItem());
            q.ParamByName(S("NotaId")).SetAsInteger(Inteiro(ref, "ID"));
            q.Open();
            if (!q.Eof())
                lNcm = Texto(q, "CLASSIFICACAO");
            q.Close();
        }
        // The order type of the referenced invoice, not of the complement, decides whether this is
        // treated as an import.
        const bool lImportacao = Inteiro(ref, "LKP_TIPO_PEDIDO") == 12;
        TDetCollectionItem &item = pNFe.Det.New();
        TProd &p = item.Prod;
        p.nItem = 1;
        p.cProd = S("CFOP") + Texto(nf, "CFOP");
        p.xProd = S("NOTA FISCAL DE COMPLEMENTO REFERENTE A NOTA FISCAL ") + Texto(ref, "NRO_NOTA") + S(" - ")
            + FormatDateTime(S("dd/mm/yyyy"), Data(ref, "DATA_EMISSAO"));
        p.NCM = lNcm;
        p.SetCFOP(Texto(nf, "CFOP"));
        p.uCom = p.uTrib = S("UN");
        p.qCom = p.qTrib = Currency();
        p.vUnCom = p.vUnTrib = 0;
        p.vProd = Currency();
        p.vOutro = Moeda(nf, "OUTRAS_DESPESAS_ACESSORIAS");
        p.cEAN = p.cEANTrib = S("SEM GTIN");
        TImposto &imp = item.Imposto;
        // Starting codes for an item without these taxes; each is replaced further down when the
        // invoice has an amount for that tax.
        imp.PIS.CST = pis08;
        imp.COFINS.CST = cof08;
        imp.IPI.CST = ipi53;

        if (lImportacao) {
            TDICollectionItem &di = p.DI.New();
            PreencherDeclaracao(di);
            di.vAFRMM = Currency();
            const int lTipo = Inteiro(nf, "TIPO_IMPORTACAO");
            // Import types 2 and 3 need an acquirer. A missing link is refused first, then a party
            // that cannot be read or has a blank document, each with its own message.
            if (lTipo == 2 || lTipo == 3) {
                const QString lMensagem = S("Adquirente é obrigatório para  importação por conta e ordem ou encomenda!");
                if (Nulo(nf, "FK_CADASTRO_ADQUIRENTE"))
                    throw TExceptionValidacao(lMensagem);
                QString lDocumento, lUF;
                if (!LerAdquirente(lDocumento, lUF) || lDocumento.trimmed().isEmpty())
                    throw TExceptionValidacao(S("Adquirente, com CNPJ/CPF cadastrado, é obrigatório para  importação "
                                                "por conta e ordem ou encomenda!"));
                di.CNPJ = TPZ_String::GetNumbersAndLetters(lDocumento);
                di.UFTerceiro = lUF.trimmed();
            }
            // The declaration gets a single addition, with the id of the invoice's own party as
            // manufacturer code.
            TAdiCollectionItem &adi = di.adi.New();
            adi.nAdicao = 1;
            adi.nSeqAdi = 1;
            adi.cFabricante = QString::number(Inteiro(nf, "FK_CADASTRO"));
        }

        // One raw unit is the smallest positive amount Currency can hold, so comparing with it
        // means "greater than zero".
        const Currency lMinimo = Currency::FromRaw(1);
        const Currency lIcmsBase = Valor(nf, "TOTAL_ICMS_BASE");
        const Currency lIcms = Valor(nf, "TOTAL_ICMS_VALOR");
        const Currency lSt = Valor(nf, "TOTAL_SUBS_TRIB_VALOR");
        if (lIcms >= lMinimo || lSt >= lMinimo) {
            TICMS &i = imp.ICMS;
            // The rate is derived from the totals: ICMS 180 on a base of 1000 gives 180 * 100 /
            // 1000 = 18.00. A zero base, possible when only substitution tax is complemented,
            // gives 0 instead of a division by zero.
            i.pICMS = lIcmsBase == Currency()
                          ? Currency()
                          : Currency(TPZ_Numeric::Arredondar(lIcms.ToDouble() * 100 / lIcmsBase.ToDouble(), 2, true));
            i.vBC = Moeda(lIcmsBase);
            i.vICMS = Moeda(lIcms);
            i.CSOSN = csosn900;
            i.orig = lImportacao ? oeEstrangeiraImportacaoDireta : oeNacional;
            i.CST = cst00;
            // With substitution tax the code depends on the invoice's own ICMS base: a base of
            // 1000 gives cst10, a zero base gives cst30. Without it cst00 stays.
            if (lSt > Currency()) {
                i.CST = lIcmsBase != Currency() ? cst10 : cst30;
                i.vBCST = Moeda(nf, "TOTAL_SUBS_TRIB_BASE");
                i.vICMSST = Moeda(lSt);
            }
        }
        if (Valor(nf, "TOTAL_IPI_VALOR") > Currency()) {
            imp.IPI.vBC = Moeda(nf, "TOTAL_IPI_BASE");
            imp.IPI.vIPI = Moeda(nf, "TOTAL_IPI_VALOR");
            // Like the ICMS rate, this is worked back from base and amount, but rounded to the
            // number of decimals configured for IPI.
            imp.IPI.pIPI = Currency(TPZ_Numeric::Arredondar(
                TPZ_Numeric::GetPerc(Real(nf, "TOTAL_IPI_BASE"), Real(nf, "TOTAL_IPI_VALOR")), FCasasDecimaisIPI, true));
            imp.IPI.CST = lImportacao ? ipi49 : ipi50;
        }
        // The issuer's tax regime selects the PIS and COFINS codes: 01 under the normal regime, 49
        // under any other. GerarCabecalho must have filled the issuer by now.
        const bool lNormal = pNFe.Emit.CRT == crtRegimeNormal;
        if (Valor(nf, "PIS_PASEP") > Currency()) {
            imp.PIS.vPIS = Moeda(nf, "PIS_PASEP");
            imp.PIS.CST = lNormal ? pis01 : pis49;
        }
        if (Valor(nf, "COFINS") > Currency()) {
            imp.COFINS.vCOFINS = Moeda(nf, "COFINS");
            imp.COFINS.CST = lNormal ? cof01 : cof49;
        }
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}

// Adds one field and text pair per row to what the document already has; an invoice without rows
// adds nothing.
void TExp_NotaFiscalEletronica::GerarObsCont(TNFe &pNFe, qint32 pNotaId)
{
    TAbsQuery &q = *FSQLNotaFiscalObsCont;
    q.Close();
    q.ParamByName(S("NotaId")).SetAsInteger(pNotaId);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        TobsContCollectionItem &o = pNFe.InfAdic.obsCont.New();
        o.xCampo = Texto(q, "XCAMPO");
        o.xTexto = Texto(q, "XTEXTO");
    }
    q.Close();
}

// Both updates are committed at once on their own, so that they outlive a failed issue.
void TExp_NotaFiscalEletronica::AtualizarFinalidade(qint32 pNotaId, int pFinalidade)
{
    // "is distinct from" also matches a null purpose, which "<>" would skip, and leaves a row that
    // already has the value unwritten.
    Transaction()->AbsDataBase()->ExecuteSQL(
        nullptr,
        S("update NOTA_FISCAL set NFE_EMISSAO_FINALIDADE = ? where ID = ? and NFE_EMISSAO_FINALIDADE is distinct from ?"),
        {Variant(pFinalidade), Variant(pNotaId), Variant(pFinalidade)});
}

void TExp_NotaFiscalEletronica::AdicionarObservacao(qint32 pNotaId, const QString &pObservacao)
{
    // Without coalesce a null observation would make the whole concatenation null and lose the new
    // text. Each call appends, so the same text given twice appears twice.
    Transaction()->AbsDataBase()->ExecuteSQL(
        nullptr, S("update NOTA_FISCAL set OBSERVACAO_1 = coalesce(OBSERVACAO_1, '') || ' ' || ? where ID = ?"),
        {Variant(pObservacao), Variant(pNotaId)});
}

// ----------------------------------------------------------------- storage

void TExp_NotaFiscalEletronica::GravarXML(int pModelo, TNotaFiscalStatus pStatus, qint32 pNotaId)
{
    TNotasFiscais &lSet = FDoZuNFE->NotasFiscais();
    if (lSet.IsEmpty())
        throw TExceptionErroInterno(S("Não foi posssivel gravar o XML em :") +
                                    FDoZuNFE->Configuracoes().Arquivos().PathSalvar());
    // Takes the first document of the set, so the caller must have the document of pNotaId there;
    // the id is not compared with the document.
    NotaFiscal &n = lSet.Items(0);
    GravarDocumento(n);
    TOtr_NotaFiscalNFEXML &x = *FNotaFiscalNFEXMLOtr;
    // The storage object is reused for every invoice, so it is cleared before the fields are set,
    // lest one keep the previous document's value.
    x.LimparVariaveis();
    x.NotaFiscalId = pNotaId;
    // Keeps only the digits, because the document's ID carries the prefix "NFe" before the
    // 44-digit access key.
    x.ChaveDeAcesso = TPZ_String::GetNumber(n.NFe().infNFe.ID);
    x.Protocolo = FProtocolo;
    x.DataRecebimento = FDataRecebimento;
    x.DadosAddContingencia = FDadosAdicionaisContingencia;
    x.XMLFile = n.NomeArq();
    x.QrCode = n.NFe().infNFeSupl.qrCode;
    // Model and denial together choose the stored type. Another model raises before FileToDB, so
    // no database record is made for it.
    if (pModelo == 55)
        x.XMLTipo = pStatus == NtSt_Denegado ? NfeXmlTp_EmissaoPropriaDenegada : NfeXmlTp_EmissaoPropriaNormal;
    else if (pModelo == 65)
        x.XMLTipo = pStatus == NtSt_Denegado ? NfeXmlTp_CFEEmissaoPropriaDenegada : NfeXmlTp_CFEEmissaoPropria;
    else
        throw TExceptionValidacao(S("Modelo de Nota Fiscal Invalido!"));
    x.Ambiente = AmbienteArmazenado();
    x.FileToDB();
    const Variant lPedido = Transaction()->AbsDataBase()->GetLookup(Variant(pNotaId), S("ID"), S("NOTA_FISCAL"),
                                                                     S("FK_PEDIDO"), QString(), nullptr, false);
    // An invoice without an order has no process to update. Otherwise only NtSt_Impresso finishes
    // the billing step; every other status, a denial included, marks it as in error.
    if (!lPedido.IsNull() && !lPedido.IsEmpty())
        TOtr_PedidoProcessoControle::Instancia().UpdatePedidoProcessoStatus(
            lPedido, TTpCtrlPrVn_LiberacaoFaturamento,
            pStatus == NtSt_Impresso ? TSitCtrlPrVn_Finalizado : TSitCtrlPrVn_EmErro);
    // Raised last on purpose of order: the XML has been handed to storage and the order marked
    // before the caller gets this exception, so here it does not mean that nothing was recorded.
    if (pStatus == NtSt_Aguardando)
        throw TExceptionValidacao(S("NF-e não confirmada junto a receita, verifique através da chave de acesso a situação "
                                    "da nota fiscal!\rPor isso a NFE não foi enviada por e-mail para o cliente."));
}
