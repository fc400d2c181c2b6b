// The emission road of the driver: checks and numbering, the form of issue, sending one
// document and reading the answer, the attempt log, the duplicate consultation, contingency
// data and the re-sending of documents kept in contingency.
#include "emission/TExp_NotaFiscalEletronica.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include "TAbsDataBase.h"
#include "Auxiliares.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"
#include "TAnalyticsSender.h"
#include "TDOZuNFe.h"
#include "DOZuDFeSSL.h"
#include "TDadosGerais.h"
#include "TNFe.h"
#include "TNFeWebServices.h"
#include "TNFeWebServicesServicos.h"
#include "TNotasFiscais.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/files/TOtr_WebServiceFiscalIni.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/EmissaoLeitura.h"
#include "emission/TOtr_GTINVerificador.h"
#include "emission/TOtr_NotaFiscalNFEContigencia.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "financeiro/TOtr_ContaDocumentoUpdate.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "fiscal/TPZ_Fiscal.h"
#include "net/uT_InternetStatus.h"
#include "notafiscal/TOtr_NotaFiscalObservacaoSet.h"
#include "notafiscal/TOtr_NotaFiscalSetNumero.h"
#include "pessoas/TOtr_CadastroValidar.h"
#include "uT_TipoComumException.h"

using namespace EmissaoLeitura;

namespace {

// The placeholder document of an unidentified party.
const QString kDocumentoGenerico = QStringLiteral("99999999999962");

// A function-local static is built on first use, so the lock exists even when SetAguardar is
// called during program start-up.
QMutex &TravaAguardar()
{
    static QMutex lTrava;
    return lTrava;
}

// Holds the replacement for the wait, empty until one is set. SetAguardar and Aguardar both reach
// it with TravaAguardar held.
TExp_NotaFiscalEletronica::TAguardar &AguardarInstalado()
{
    static TExp_NotaFiscalEletronica::TAguardar lAguardar;
    return lAguardar;
}

// One row read on the driver's transaction, opened at once.
struct TLeitura {
    // The query lives inside the struct, so its row can be read for as long as the TLeitura
    // exists. Callers test q.Eof() to learn that no row matched.
    TAbsQuery q;
    TLeitura(TAbsTransaction *t, const QString &pSQL, std::initializer_list<std::pair<const char *, Variant>> pValores)
        : q(t)
    {
        q.SQL().SetText(pSQL);
        for (const auto &v : pValores)
            q.ParamByName(QString::fromLatin1(v.first)).SetValue(v.second);
        q.Open();
    }
};

QString DataHoraTexto(TDateTime pData)
{
    // In this format "nn" is minutes and "mm" is the month, giving for example 05/03/2024
    // 14:07:09.
    return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), pData);
}

}  // namespace

// Returns the installed hook by reference, so assigning to the result installs it. ValidarNota
// tests it first and goes on without a product check when it is empty.
TExp_NotaFiscalEletronica::TValidarProdutos &TExp_NotaFiscalEletronica::ValidarProdutos()
{
    static TValidarProdutos lValidar;
    return lValidar;
}

// The one hook behind both customer notices: EnviarEMail calls it with false as the last argument,
// EnviarWhatsApp with true.
TExp_NotaFiscalEletronica::TAvisarCliente &TExp_NotaFiscalEletronica::AvisarCliente()
{
    static TAvisarCliente lAvisar;
    return lAvisar;
}

// Replaces the wait used between attempts. Setting an empty function brings back the plain sleep.
void TExp_NotaFiscalEletronica::SetAguardar(TAguardar pAguardar)
{
    QMutexLocker l(&TravaAguardar());
    AguardarInstalado() = std::move(pAguardar);
}

// Waits through the hook if one is set, otherwise by sleeping, and then handles pending events.
// Those events can run other code of the application before this returns, so callers must not
// assume that nothing else ran in between.
void TExp_NotaFiscalEletronica::Aguardar(int pMs)
{
    TAguardar a;
    {
        QMutexLocker l(&TravaAguardar());
        // The hook is copied under the lock and called after it is released. A long wait then does
        // not block SetAguardar, and a hook that calls SetAguardar does not deadlock.
        a = AguardarInstalado();
    }
    if (a)
        a(pMs);
    else if (pMs > 0)
        QThread::msleep(ulong(pMs));
    // The screen stays alive while the road waits.
    QCoreApplication::processEvents();
}

// ----------------------------------------------------------------- checks and numbering

bool TExp_NotaFiscalEletronica::ValidarNota(qint32 pNotaId)
{
    // The product check comes before the transaction is started, and an exception from it ends the
    // validation.
    if (const TValidarProdutos &v = ValidarProdutos())
        v(pNotaId);

    TAbsTransaction *t = Transaction();
    const bool lMinha = !t->InTransaction();
    if (lMinha)
        t->StartTransaction();
    try {
        TLeitura nf(t,
                    S("select N.ID, N.FK_TIPO_PEDIDO, N.FK_CADASTRO, N.STATUS, N.NFE_FORMA_EMISSAO, N.MODELO_DOC_FISCAL,\r"
                      "  N.OPERACAO_FINALIDADE, N.INDICACAO_PRESENCA, N.DATA_HORA_EMISSAO, N.FRETE_POR_CONTA, N.FK_EMPRESA,\r"
                      "  N.EMISSAO_TIPO, N.TOTAL_FRETE, N.TOTAL_NOTA, coalesce(N.TOTAl_PAGAMENTO_TROCO, 0) TROCO,\r"
                      "  N.CALCULO_TIPO, Emp.STATUS EMPRESA_STATUS, C.CNPJ_CPF, C.CONTRIBUINTE_ICMS,\r"
                      "  Tp.NOTA_FISCAL_IMPRIME\r"
                      "from NOTA_FISCAL N\r"
                      "left join CADASTRO Emp on (Emp.ID = N.FK_EMPRESA)\r"
                      "left join CADASTRO C on (C.ID = N.FK_CADASTRO)\r"
                      "left join TIPO_PEDIDO Tp on (Tp.ID = N.FK_TIPO_PEDIDO)\r"
                      "where N.ID = :NotaId"),
                    {{"NotaId", Variant(pNotaId)}});
        TAbsQuery &q = nf.q;
        if (q.Eof())
            throw TExceptionErroInterno(S("Nota Fiscal não encontrada!"));
        if (Inteiro(q, "EMPRESA_STATUS") != 1)
            throw TExceptionErroInterno(S("A Empresa não se encontra ativa, por isso não poderá gerar nota!"));
        if (!Nulo(q, "CNPJ_CPF") && Alfanumerico(q, "CNPJ_CPF") == kDocumentoGenerico)
            throw TExceptionErroInterno(S("O Cadastro está com CNPJ/CPF em branco ou invalido!"));

        const int lModelo = Inteiro(q, "MODELO_DOC_FISCAL");
        const bool lNFCe = lModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final;
        if (lModelo != NFMod_Nota_Fiscal_Eletronica && !lNFCe)
            throw TExceptionErroInterno(S("Modelo de Documento Fiscal Incompatível:") +
                                        NotaFiscalTextos::ModeloCodigo(lModelo));
        // Starts as refused, so that a missing configuration blocks the issue instead of allowing
        // it.
        bool lPermitido = false;
        if (TSysCfg *c = GSysCfg())
            lPermitido = lNFCe ? c->Geral()->Fiscal()->NotaFiscalConsumidor65 : c->Geral()->Fiscal()->NotaFiscalModelo55;
        if (!lPermitido)
            throw TExceptionValidacao(S("Sistema não configurado para geração deste modelo de nota! Modelo:") +
                                      (lNFCe ? S("65") : S("55")));
        if (Inteiro(q, "EMISSAO_TIPO") != 0)
            throw TExceptionErroInterno(S("Só é permitido imprimir notas de emissão própria!"));

        const int lPresenca = Inteiro(q, "INDICACAO_PRESENCA");
        if (lNFCe) {
            if (Inteiro(q, "OPERACAO_FINALIDADE") != 1)
                throw TExceptionValidacao(S("Para NFc-e a Finalidade Obrigatoriamente tem que ser Uso e Consumo!"));
            if (lPresenca != 1 && lPresenca != 4)
                throw TExceptionValidacao(
                    S("Para NFc-e a Indicação de Presença Obrigatoriamente tem que ser: 1 - Operação Presencial; 4 - "
                      "NFC-e em operação com entrega a Domicílio;"));
            // Presence 1 requires freight code 4, which the message calls "Sem Frete"; presence 4
            // accepts other freight codes. Presence 1 with freight code 0 is refused, while
            // presence 4 with freight code 0 passes.
            if (lPresenca != 4 && Inteiro(q, "FRETE_POR_CONTA") != 4)
                throw TExceptionValidacao(
                    S("Quando o \"Frete por Conta\" for diferente de \"Sem Frete\", a Indicação de Presença deve ser "
                      "\"4 - NFC-e em operação com entrega a Domicílio\" !"));
        } else if (lPresenca == 4) {
            throw TExceptionValidacao(
                S("Para NF-e a Indicação de Presença não pode ser: 4 - NFC-e em operação com entrega a Domicílio"));
        }
        qint32 lClientePadrao = 0;
        if (TSysCfg *c = GSysCfg())
            lClientePadrao = c->Geral()->CfgDefault()->ClienteId;
        // A delivery with a freight charge needs a named customer, so the configured default
        // customer is refused as soon as the freight is above zero.
        if (lNFCe && Valor(q, "TOTAL_FRETE") > Currency() && Inteiro(q, "FK_CADASTRO") == lClientePadrao)
            throw TExceptionValidacao(S("NFCE de entrega a domicilio necessita de cliente indicado no pedido."));
        if (Texto(q, "NOTA_FISCAL_IMPRIME") == S("N"))
            throw TExceptionErroInterno(S("Tipo de Pedido referente a somente Nota de Terceiros!"));
        {
            // A stored XML of type 0 or 14 marks the invoice as already issued. EmitidaNoIntervalo
            // repeats this query later, just before sending.
            TLeitura x(t, S("select first 1 ID from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :NotaId and XML_TIPO in (0, 14)"),
                       {{"NotaId", Variant(pNotaId)}});
            if (!x.q.Eof())
                throw TExceptionValidacao(S("Nota Fiscal já emitida!"));
        }
        // The values needed later are copied out here, because the query is closed and its
        // transaction may end before they are used.
        const int lForma = Inteiro(q, "NFE_FORMA_EMISSAO");
        const qint32 lCadastro = Inteiro(q, "FK_CADASTRO");
        const int lFinalidade = Inteiro(q, "OPERACAO_FINALIDADE");
        const bool lNaoContribuinte = !Nulo(q, "CONTRIBUINTE_ICMS") && Inteiro(q, "CONTRIBUINTE_ICMS") == 9;
        const Currency lTotal = Valor(q, "TOTAL_NOTA");
        const Currency lTroco = Valor(q, "TROCO");
        const int lStatus = Inteiro(q, "STATUS");
        const int lCalculo = Inteiro(q, "CALCULO_TIPO");
        q.Close();
        // The service check may ask the operator and writes the invoice on its own.
        if (lMinha)
            t->Commit();

        // The three forms left out are signed and kept rather than sent at once, so the state of
        // the service does not matter to them.
        if (lForma != NFEFrmEms_FS && lForma != NFEFrmEms_FSDA && lForma != NFEFrmEms_NFCEOffLine)
            TOtr_NotaFiscalNFEContigencia::VerificaStatusNfe(pNotaId, TNotaFiscalModelo(lModelo));

        if (lMinha)
            t->StartTransaction();
        // A buyer marked as non-contributor (code 9) needs purpose 1, unless the address is abroad
        // (EX). A customer without an address row or without a state passes.
        if (lNaoContribuinte && lFinalidade != 1) {
            TLeitura e(t,
                       S("select coalesce(E.UF, M.SIGLA_UF) UF from CADASTRO_ENDERECO E\r"
                         "left join UF_MUNICIPIO_IBGE M on (M.ID = E.FK_UF_MUNICIPIO_IBGE)\r"
                         "where E.FK_CADASTRO = :CadastroId and E.TIPO_ENDERECO = 0"),
                       {{"CadastroId", Variant(lCadastro)}});
            if (!e.q.Eof() && !Nulo(e.q, "UF") && Texto(e.q, "UF").trimmed().toUpper() != S("EX"))
                throw TExceptionValidacao(S("Para cliente não contribuinte, a nota deve ser de Uso e Consumo!"));
        }
        {
            TLeitura p(t, S("select sum(VALOR) VALOR from NOTA_FISCAL_PAGAMENTO where FK_NOTA_FISCAL = :NotaId"),
                       {{"NotaId", Variant(pNotaId)}});
            // The sum over no rows is null and becomes zero, which switches the comparison below
            // off for invoices without payments.
            const Currency lPagos = Nulo(p.q, "VALOR") ? Currency() : Valor(p.q, "VALOR");
            // Payments must equal the total plus the change handed back: a total of 100.00 with
            // change of 5.00 needs payments of 105.00. Cancelled invoices are not compared.
            if (lPagos > Currency() && lTotal > Currency() && lStatus != NtSt_Cancelada && lPagos != lTotal + lTroco)
                throw TExceptionValidacao(S("O total de pagamentos diverge do valor da nota!"));
        }
        if (lMinha)
            t->Commit();

        // Numbering is limited to invoices still waiting; with another status the number already
        // there is kept.
        if (lStatus == NtSt_Aguardando) {
            // The numbering and the observations run on transactions of their own.
            const Variant lFormaAgora = t->AbsDataBase()->GetLookup(Variant(pNotaId), S("ID"), S("NOTA_FISCAL"),
                                                                    S("NFE_FORMA_EMISSAO"), QString(), nullptr, false);
            // The form is read again because the service check above may have changed the invoice
            // since lForma was copied. A null form counts as 0.
            const int f = lFormaAgora.IsNull() || lFormaAgora.IsEmpty() ? 0 : lFormaAgora.AsInteger();
            FNotaFiscalSetNumero->Clear();
            FNotaFiscalSetNumero->Add(pNotaId);
            // The numbering object is kept between calls, so its list is emptied on failure too;
            // otherwise this ID would be numbered again along with the next invoice.
            try {
                if (f == NFEFrmEms_SCAN)
                    FNotaFiscalSetNumero->ExecuteScan();
                else if (f == NFEFrmEms_DPEC || f < 0 || f > NFEFrmEms_NFCEOffLine)
                    throw TExceptionValidacao(S("Erro na definação da Forma de Emissão"));
                else
                    FNotaFiscalSetNumero->Execute();
            } catch (...) {
                FNotaFiscalSetNumero->Clear();
                throw;
            }
            FNotaFiscalSetNumero->Clear();
            if (lCalculo != 1) {
                std::unique_ptr<TOtr_NotaFiscalObservacaoSet> o(TBase::Create<TOtr_NotaFiscalObservacaoSet>(this));
                o->NotaFiscalId = pNotaId;
                o->SendToDB();
            }
            // The number has just been assigned on another transaction, so it is read back from
            // the database before it is passed to the account documents.
            const Variant lNumero = t->AbsDataBase()->GetLookup(Variant(pNotaId), S("ID"), S("NOTA_FISCAL"),
                                                                S("NRO_NOTA"), QString(), nullptr, false);
            TOtr_ContaDocumentoUpdate::UpdateDocumentoNroNota(pNotaId, lNumero.IsNull() ? 0 : lNumero.AsInteger());
        }
    } catch (...) {
        // The transaction is closed during the service check and the numbering, so an exception
        // from there finds nothing to roll back.
        if (lMinha && t->InTransaction())
            t->Rollback();
        throw;
    }
    return true;
}

// Refuses a number that another invoice of the same company and series has already used in an
// issued XML of this model. A number that is merely assigned elsewhere, without such an XML, does
// not count. Enviar resets FNotaFiscalModelo to 255, which is refused here, so AbrirDados has to
// run first.
void TExp_NotaFiscalEletronica::ValidarNumero(qint32 pNotaId, qint32 pEmpresaId, qint32 pNumero, const QString &pSerie)
{
    int lTipo = 0;
    QString lMensagem;
    if (FNotaFiscalModelo == NFMod_Nota_Fiscal_Eletronica) {
        lTipo = NfeXmlTp_EmissaoPropriaNormal;
        lMensagem = S("Nota Fiscal eletronica com este numero já Emitida por favor contate o suporte");
    } else if (FNotaFiscalModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final) {
        lTipo = NfeXmlTp_CFEEmissaoPropria;
        lMensagem = S("Nota Fiscal de Consumidor Eletronica com este numero já Emitida por favor contate o suporte");
    } else {
        throw TExceptionValidacao(S("Modelo de Doc. Fiscal Incompatível!"));
    }
    // The series is compared as text, since the caller passes it as a string while the column is
    // cast. The current invoice is excluded by its ID.
    TLeitura x(Transaction(),
               S("select first 1 N.ID from NOTA_FISCAL N\r"
                 "where N.ID <> :NotaId and N.FK_EMPRESA = :EmpresaId and N.NRO_NOTA = :Numero\r"
                 "  and cast(N.SERIE as varchar(10)) = :Serie\r"
                 "  and exists (select 1 from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = N.ID and X.XML_TIPO = :Tipo)"),
               {{"NotaId", Variant(pNotaId)},
                {"EmpresaId", Variant(pEmpresaId)},
                {"Numero", Variant(pNumero)},
                {"Serie", Variant(pSerie)},
                {"Tipo", Variant(lTipo)}});
    if (!x.q.Eof())
        throw TExceptionValidacao(lMensagem);
}

// ----------------------------------------------------------------- the road

void TExp_NotaFiscalEletronica::DefinirFormaEmissao(int pForma)
{
    TConfiguracoesNFe &c = FDoZuNFE->Configuracoes();
    const QString lUF = Texto(*FSQLEmpresa, "UF").trimmed().toUpper();
    switch (pForma) {
    case NFEFrmEms_Normal: c.Geral().SetFormaEmissao(teNormal); return;
    case NFEFrmEms_FS: c.Geral().SetFormaEmissao(teContingencia); return;
    case NFEFrmEms_SCAN: throw TExceptionValidacao(S("SCAN foi desativado pelo Sefaz. Usar SVC-AN ou SVC-RS!"));
    case NFEFrmEms_DPEC: throw TExceptionRecursoNaoDisponivel(S("Modo DPEC não compativel com o sistema!"));
    case NFEFrmEms_FSDA: c.Geral().SetFormaEmissao(teFSDA); return;
    case NFEFrmEms_SVC_AN:
        // A contingency authority serves certain states, so the company's state is checked before
        // the component is pointed at it.
        if (!TPZ_Fiscal::ContingenciaAtende(NFEFrmEms_SVC_AN, lUF))
            throw TExceptionValidacao(TPZ_Fiscal::ContingenciaRecusa(NFEFrmEms_SVC_AN, S("\r"), true));
        c.Geral().SetFormaEmissao(teSVCAN);
        return;
    case NFEFrmEms_SVC_RS:
        if (!TPZ_Fiscal::ContingenciaAtende(NFEFrmEms_SVC_RS, lUF))
            throw TExceptionValidacao(TPZ_Fiscal::ContingenciaRecusa(NFEFrmEms_SVC_RS, S("\r"), true));
        c.Geral().SetFormaEmissao(teSVCRS);
        return;
    case NFEFrmEms_NFCEOffLine:
        if (c.Geral().ModeloDF() != moNFCe)
            throw TExceptionValidacao(S("Forma de emissão off-line Somente compativel com NFC-e!"));
        c.Geral().SetFormaEmissao(teOffLine);
        return;
    default: break;
    }
    throw TExceptionRecursoNaoDisponivel(S("Forma de Emissão Desconhecido ou não compativel com o sistema!"));
}

// Runs in passes. It claims and checks the queue, then issues each accepted invoice in its own
// transaction. Invoices that need corrected data or must go off-line are set aside and sent by a
// nested call once the queue has been emptied. A refused check drops one invoice; a failure while
// issuing stops the rest of the queue but still lets the invoices set aside be sent.
void TExp_NotaFiscalEletronica::Enviar(bool pEnvioWhatsApp, bool pHideModalShowRaise)
{
    QList<qint32> lOffLine;
    QList<qint32> lCorrecao;
    // Has to run after Clear(), because it refills the queue through NotaAdd. The nested calls
    // end: an off-line invoice is no longer retried by Transmitir, and FNotaCorrecao stops
    // EnviarNota from asking for a second correction.
    const auto lReenviar = [&]() {
        if (!lOffLine.isEmpty()) {
            for (qint32 id : lOffLine)
                NotaAdd(id);
            // Emptied before the nested call so that these IDs are not queued again if this step
            // runs once more.
            lOffLine.clear();
            Enviar(pEnvioWhatsApp, false);
        }
        if (!lCorrecao.isEmpty()) {
            // The flag marks the second pass: it skips the customer check below and turns off both
            // automatic corrections in EnviarNota. It is reset on failure as well, or later
            // invoices would lose their one correction.
            FNotaCorrecao = true;
            for (qint32 id : lCorrecao)
                NotaAdd(id);
            lCorrecao.clear();
            try {
                Enviar(pEnvioWhatsApp, false);
            } catch (...) {
                FNotaCorrecao = false;
                throw;
            }
            FNotaCorrecao = false;
        }
    };
    if (FNotasId.isEmpty())
        return;
    try {
        // Checks: a refused invoice is reported and left out.
        QList<qint32> lNotas;
        for (qint32 lId : FNotasId) {
            FNotaAtual = lId;
            try {
                // Claimed before the checks touch it: another workstation's checks and
                // numbering of the same invoice never meet these.
                if (!TravarEmissao(lId))
                    continue;
                ValidarNota(lId);
                lNotas.append(lId);
            } catch (const TExceptionBancoDados &e) {
                // Harmless when the claim was not obtained, since LiberarEmissao ignores an ID it
                // does not hold.
                LiberarEmissao(lId);
                // Not another issue (that holds the claim): a row of it held for a moment elsewhere.
                const bool lConflito = e.Tipo() == TTipoErroBanco::ConflitoAtualizacao ||
                                       e.Tipo() == TTipoErroBanco::ConflitoBloqueio;
                TPortaMensagem::Avisar(S("Erro na Nota ID:") + QString::number(lId) + S(": ") +
                                       (lConflito ? S(kEmUsoEmOutraEstacao) : QString::fromUtf8(e.what())));
            } catch (const std::exception &e) {
                LiberarEmissao(lId);
                TPortaMensagem::Avisar(S("Erro na Nota ID:") + QString::number(lId) + S(": ") + QString::fromUtf8(e.what()));
            }
        }
        // The queue shrinks to the invoices that passed. If none did, the exception below goes
        // through the outer handler, which clears the driver.
        FNotasId = lNotas;
        if (FNotasId.isEmpty())
            throw TExceptionValidacao(S("Não foi possivel gerar NFe!"));

        const QList<qint32> lFila = FNotasId;
        for (qint32 lId : lFila) {
            FNotaAtual = lId;
            FDoZuNFE->NotasFiscais().Clear();
            // Forgets the model of the previous invoice, so a stale one cannot be used in
            // ValidarNumero.
            FNotaFiscalModelo = TNotaFiscalModelo(255);
            int lModelo = 0;
            {
                // A short transaction reads just what the customer check needs and is committed
                // before Verificar, so it does not stay open while that check runs.
                TAbsTransaction *t = Transaction();
                t->StartTransaction();
                qint32 lCadastro = 0;
                bool lCadastroNulo = true, lMarketplace = false;
                {
                    TLeitura r(t,
                               S("select FK_CADASTRO, MODELO_DOC_FISCAL, ECM_TIPO_INTEGRACAO, ECM_TIPO_MARKETPLACE "
                                 "from NOTA_FISCAL where ID = :NotaId"),
                               {{"NotaId", Variant(lId)}});
                    lCadastroNulo = Nulo(r.q, "FK_CADASTRO");
                    lCadastro = Inteiro(r.q, "FK_CADASTRO");
                    lModelo = Inteiro(r.q, "MODELO_DOC_FISCAL");
                    lMarketplace = Inteiro(r.q, "ECM_TIPO_INTEGRACAO") != 0 || Inteiro(r.q, "ECM_TIPO_MARKETPLACE") != 0;
                }
                t->Commit();
                qint32 lClientePadrao = 0;
                if (TSysCfg *c = GSysCfg())
                    lClientePadrao = c->Geral()->CfgDefault()->ClienteId;
                // The check is skipped without a customer, for the default customer, in the
                // correction pass and on the touch system.
                if (!lCadastroNulo && lCadastro != lClientePadrao && !FNotaCorrecao && !DadosGerais->SistemaTouchNew()) {
                    if (OnProgress)
                        OnProgress(nullptr, QString(), 0, 0, ProgressOp_Hide);
                    // The marketplace origin of the order; 255 when no order origin counts.
                    TCad_CadastroAlterar::Verificar(lCadastro, lModelo != NFMod_Nota_Fiscal_Eletronica_Consumidor_Final,
                                                    lMarketplace ? 8 : 255, lMarketplace ? false : pHideModalShowRaise);
                    if (OnProgress)
                        OnProgress(nullptr, QString(), 0, 0, ProgressOp_Show);
                }
            }

            TAbsTransaction *t = Transaction();
            t->StartTransaction();
            try {
                // Runs on the transaction just started, so it sees an XML committed after
                // ValidarNota looked, for example while the customer check was waiting.
                if (EmitidaNoIntervalo(lId)) {
                    t->Rollback();
                    LiberarEmissao(lId);
                    continue;
                }
                // Opens the rows that the next lines read through FSQLNotaFiscal, so it must come
                // before the number check and the form of issue.
                AbrirDados(lId);
                ValidarNumero(Inteiro(*FSQLNotaFiscal, "ID"), Inteiro(*FSQLNotaFiscal, "FK_EMPRESA"),
                              Inteiro(*FSQLNotaFiscal, "NRO_NOTA"), Texto(*FSQLNotaFiscal, "SERIE"));
                DefinirFormaEmissao(Inteiro(*FSQLNotaFiscal, "NFE_FORMA_EMISSAO"));
                AdicionarNota();
                if (FDoZuNFE->NotasFiscais().IsEmpty())
                    throw TExceptionValidacao(
                        S("Não foi possivel gerar NFe para a(s) nota(s) fiscal(is) selecionada(s)!"));
                bool lOff = false;
                // There are three outcomes: a correction or an off-line switch sets the invoice
                // aside without storing an XML, and the rest is stored. A contingency document
                // that was signed but not sent returns with lOff false, so it is stored too.
                const TNfeConsultaResult r = Transmitir(lId, lOff);
                if (r == RsCns_AutoCorrecao) {
                    t->Commit();
                    lCorrecao.append(lId);
                } else if (lOff) {
                    t->Commit();
                    lOffLine.append(lId);
                } else {
                    const int lNumeroModelo = FDoZuNFE->NotasFiscais().Items(0).NFe().Ide.modelo;
                    GravarXML(lNumeroModelo, NtSt_Impresso, lId);
                    // The commit comes before the customer notice, so a notice that fails cannot
                    // undo an issued invoice.
                    t->Commit();
                    if (pEnvioWhatsApp)
                        EnviarWhatsApp(lId);
                    else
                        EnviarEMail(lId, QString());
                }
                // The claim is released after the commit. Released earlier, it would let another
                // workstation claim the invoice before the stored XML is visible to it.
                LiberarEmissao(lId);
            } catch (...) {
                if (t->InTransaction())
                    t->Rollback();
                LiberarEmissao(lId);
                // Rethrowing leaves the loop, so the invoices still waiting in lFila are not sent
                // in this call.
                throw;
            }
            TAnalyticsSender::SendEvento(lModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final ? S("gerar_nfce")
                                                                                                 : S("gerar_nfe"));
        }
        Clear();
    } catch (...) {
        Clear();
        // The invoices set aside are sent even though another one failed; the original exception
        // is rethrown afterwards, unless this step throws one of its own.
        lReenviar();
        throw;
    }
    lReenviar();
}

// Claims the invoice by inserting a row keyed by its ID and leaving it uncommitted. The claim has
// a transaction of its own because the driver's transaction is committed several times on the
// road, which would make the row permanent. Returns false when another workstation holds the
// claim; other database errors are thrown.
bool TExp_NotaFiscalEletronica::TravarEmissao(qint32 pNotaId)
{
    // A claim this driver already holds is accepted; inserting again would collide with its own
    // row.
    if (FTravasEmissao.contains(pNotaId))
        return true;
    auto lTrava = std::make_unique<TAbsTransaction>(Transaction()->AbsDataBase(), S("TExp_NotaFiscalEletronica"));
    lTrava->StartTransaction();
    try {
        TAbsQuery q(lTrava.get());
        q.SQL().SetText(S("insert into NOTA_FISCAL_EMISSAO_TRAVA (FK_NOTA_FISCAL, DATA_HORA) values (:NotaId, "
                          "current_timestamp)"));
        q.ParamByName(S("NotaId")).SetAsInteger(pNotaId);
        q.ExecSQL();
    } catch (const TExceptionBancoDados &e) {
        lTrava->Rollback();
        // A claim row is never committed: the key met is another workstation's live claim.
        static const QList<qint64> kClaimOutra = {335544665 /* unique key */, 335544349 /* duplicate */,
                                                  335544345 /* lock conflict */, 335544336 /* update conflict */};
        bool lOutra = e.Tipo() == TTipoErroBanco::ConflitoBloqueio || e.Tipo() == TTipoErroBanco::ConflitoAtualizacao;
        // An error can carry several codes, and one match in the list is enough to treat it as a
        // foreign claim.
        for (qint64 c : e.Codigos())
            lOutra = lOutra || kClaimOutra.contains(c);
        if (!lOutra)
            throw;
        TPortaMensagem::Avisar(S("Erro na Nota ID:") + QString::number(pNotaId) + S(": ") + S(kEmitidaEmOutraEstacao));
        return false;
    } catch (...) {
        lTrava->Rollback();
        throw;
    }
    // The map takes over the raw pointer, which keeps the transaction and its row alive until
    // LiberarEmissao takes it back.
    FTravasEmissao.insert(pNotaId, lTrava.release());
    return true;
}

// Repeats the "already issued" test of ValidarNota, but warns and returns true instead of
// throwing, so that Enviar skips this invoice and goes on with the next.
bool TExp_NotaFiscalEletronica::EmitidaNoIntervalo(qint32 pNotaId)
{
    TLeitura x(Transaction(),
               S("select first 1 ID from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :NotaId and XML_TIPO in (0, 14)"),
               {{"NotaId", Variant(pNotaId)}});
    if (x.q.Eof())
        return false;
    TPortaMensagem::Avisar(S("Erro na Nota ID:") + QString::number(pNotaId) + S(": ") + S("Nota Fiscal já emitida!"));
    return true;
}

// Ends the claim by rolling its transaction back, which removes the uncommitted row. take() drops
// the map entry first, so a second call for the same ID finds nothing and returns.
void TExp_NotaFiscalEletronica::LiberarEmissao(qint32 pNotaId)
{
    std::unique_ptr<TAbsTransaction> lTrava(FTravasEmissao.take(pNotaId));
    if (!lTrava)
        return;
    try {
        if (lTrava->InTransaction())
            lTrava->Rollback();
    } catch (const TExceptionBancoDados &) {
        // A lost connection took the claim with it.
    }
}

void TExp_NotaFiscalEletronica::LiberarEmissoes()
{
    // keys() returns a separate list, so LiberarEmissao can remove entries from the map during the
    // loop.
    for (qint32 lId : FTravasEmissao.keys())
        LiberarEmissao(lId);
}

// Sends once, or repeatedly when the personal NFC-e settings ask for more than one attempt and the
// document is not off-line. pOffLine tells Enviar that the invoice was switched to off-line and
// must be built again; the return value alone does not show it.
TNfeConsultaResult TExp_NotaFiscalEletronica::Transmitir(qint32 pNotaId, bool &pOffLine)
{
    pOffLine = false;
    TOtr_WebServiceFiscalIni lIni;
    lIni.UtilizarConfigPessoal();  // reads the file again
    const bool lRetentativas = lIni.NFCeConfigPessoal() && lIni.NFCeTentativas() > 1 &&
                               FNotaFiscalModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final &&
                               FDoZuNFE->Configuracoes().Geral().FormaEmissao() != teOffLine;
    if (!lRetentativas)
        return EnviarNota(pNotaId);

    int lTentativa = 0;
    QString lLog;
    // With three attempts, mapped errors and a working connection, failures one and two wait and
    // retry. Failure three throws the log, or switches to off-line when automatic contingency is
    // on. With no connection, automatic contingency takes over at the first failure; without it,
    // the loop waits and counts up to three.
    for (;;) {
        try {
            // A correction comes back as a result, not as an exception, so it leaves the loop
            // instead of using up an attempt.
            return EnviarNota(pNotaId);
        } catch (const std::exception &e) {
            const QString lErro = QString::fromUtf8(e.what());
            ++lTentativa;
            // New entries go in front, so the text thrown at the end begins with the latest
            // attempt.
            lLog = S("Tentativa ") + QString::number(lTentativa) + S(" - ") + DataHoraTexto(Now()) + S(" - ") + lErro +
                   S("\r\n") + lLog;
            bool lMapeado = false;
            // Blank entries are ignored because every string contains the empty one, so a blank
            // line would make each error count as retryable.
            for (const QString &m : lIni.NFCeErrosMapeados())
                lMapeado = lMapeado || (!m.trimmed().isEmpty() && lErro.contains(m.trimmed()));
            // An error outside the mapped list ends the attempts at once, including on the first
            // one.
            if (!lMapeado)
                throw TExceptionErroInterno(lLog);
            if (lTentativa >= lIni.NFCeTentativas() && !lIni.NFCeContigenciaAuto())
                throw TExceptionErroInterno(lLog);
            if (lTentativa < lIni.NFCeTentativas() && GetGInternetStatus()) {
                Aguardar(lIni.IntervaloTentativas());
                continue;
            }
            if (lIni.NFCeContigenciaAuto()) {
                // The state comes from the issuer in the document itself. Off-line issue is
                // allowed just for states in EstadosOffLine, and other states get the log as an
                // error.
                const QString lUF = FDoZuNFE->NotasFiscais().IsEmpty()
                                        ? QString()
                                        : FDoZuNFE->NotasFiscais().Items(0).NFe().Emit.EnderEmit.UF.trimmed().toUpper();
                if (!TOtr_NotaFiscalNFEContigencia::EstadosOffLine().contains(lUF))
                    throw TExceptionErroInterno(lLog);
                // This changes the invoice rather than the document in memory, which still has the
                // old form. Enviar therefore queues the invoice again and builds a new document.
                TOtr_NotaFiscalNFEContigencia::NfceContigenciaOffLine(pNotaId, lIni.NFCeContJustificativa(),
                                                                      Transaction()->AbsDataBase());
                pOffLine = true;
                Aguardar(lIni.IntervaloTentativas());
                return RsCns_NotaNaoEnviada;
            }
            Aguardar(lIni.IntervaloTentativas());
        }
    }
}

// ----------------------------------------------------------------- one document

void TExp_NotaFiscalEletronica::GravarDocumento(NotaFiscal &pNota)
{
    if (!pNota.GravarXML())
        throw TExceptionErroInterno(S("Não foi posssivel gravar o XML em :") +
                                    FDoZuNFE->Configuracoes().Arquivos().PathSalvar());
}

// Gives the environment to store with an XML. Whatever is not production is stored as
// homologation, and production is refused on a database limited to homologation, so such a base
// cannot record a production document.
TNFEParImpIndentAmbiente TExp_NotaFiscalEletronica::AmbienteArmazenado() const
{
    if (FDoZuNFE->Configuracoes().WebServices().Ambiente() != taProducao)
        return ParImpAmb_Homologacao;
    if (TPZ_Validacao::HomologacaoOnly())
        throw TExceptionValidacao(S(TOtr_DfeSetCfgDOZu::kProducaoNaBaseDeTeste));
    return ParImpAmb_Producao;
}

// Puts the newest error in front of the earlier ones. The coalesce is needed because joining text
// to a null column gives null, and the cast gives the untyped parameter a text type.
void TExp_NotaFiscalEletronica::RegistrarTentativa(qint32 pNotaId, const QString &pErro)
{
    // Committed at once on its own: the trace outlives the rollback of the issue.
    Transaction()->AbsDataBase()->ExecuteSQL(
        nullptr,
        S("update NOTA_FISCAL set CONTIGENCIA_TENTATIVA = -1, CONTIGENCIA_TENTATIVA_ERRO = "
          "cast(? as blob sub_type text) || coalesce(CONTIGENCIA_TENTATIVA_ERRO, '') where ID = ?"),
        {Variant(S("Erro :") + DataHoraTexto(Now()) + S(" - ") + pErro + S("\r\n")), Variant(pNotaId)});
}

// Shared by a direct authorisation and by one found through the duplicate consultation. It records
// which contingency authority answered, keeps the protocol and reception time in fields, and
// empties the printed contingency data so that none is carried over from an earlier document.
void TExp_NotaFiscalEletronica::ConfirmarAutorizacao(qint32 pNotaId, const QString &pProtocolo, TDateTime pRecebimento)
{
    const TDOZuTipoEmissao f = FDoZuNFE->Configuracoes().Geral().FormaEmissao();
    if (f == teSCAN)
        throw TExceptionValidacao(S("Contingencia SCAN foi desativada pelo Sefaz Nacional!"));
    if (f == teSVCAN)
        AtualizarContingencia(pNotaId, NFEFrmEmsSt_SVC_AN, FContigenciaMotivo);
    else if (f == teSVCRS)
        AtualizarContingencia(pNotaId, NFEFrmEmsSt_SVC_RS, FContigenciaMotivo);
    FProtocolo = pProtocolo;
    FDataRecebimento = pRecebimento;
    FDadosAdicionaisContingencia.clear();
}

// Documents for later sending are signed, validated, saved and returned as not sent. The others
// are transmitted; a failure is logged, and then either leads to a correction, turns out to be an
// existing authorisation, or is thrown with the texts gathered on the way.
TNfeConsultaResult TExp_NotaFiscalEletronica::EnviarNota(qint32 pNotaId)
{
    TNotasFiscais &lSet = FDoZuNFE->NotasFiscais();
    const int lForma = Inteiro(*FSQLNotaFiscal, "NFE_FORMA_EMISSAO");
    switch (lForma) {
    case NFEFrmEms_FS:
    case NFEFrmEms_FSDA:
    case NFEFrmEms_NFCEOffLine: {
        if (lForma == NFEFrmEms_NFCEOffLine && FDoZuNFE->Configuracoes().Geral().ModeloDF() != moNFCe)
            throw TExceptionValidacao(S("Forma de emissão off-line Somente compativel com NFC-e!"));
        // Signing comes first because validation and the saved file must cover the signed
        // document.
        lSet.Assinar();
        lSet.Validar();
        if (!lSet.GravarXML())
            throw TExceptionErroInterno(S("Não foi posssivel gravar o XML em :") +
                                        FDoZuNFE->Configuracoes().Arquivos().PathSalvar());
        AtualizarContingencia(pNotaId, NFEFrmEmsSt_ContingenciaNaoEnviada, FContigenciaMotivo);
        // The extra code is built for the two printed-form contingencies; an off-line NFC-e has
        // none, and GerarDadosContingencia would refuse it.
        FDadosAdicionaisContingencia = lForma == NFEFrmEms_NFCEOffLine ? QString() : GerarDadosContingencia();
        return RsCns_NotaNaoEnviada;
    }
    case NFEFrmEms_DPEC: throw TExceptionRecursoNaoDisponivel(S("Modo DPEC não compativel com o sistema!"));
    case NFEFrmEms_Normal:
    case NFEFrmEms_SCAN:
    case NFEFrmEms_SVC_AN:
    case NFEFrmEms_SVC_RS: break;
    default:
        throw TExceptionRecursoNaoDisponivel(S("Forma de Emissão Desconhecido, não compativel com o sistema!"));
    }

    DOZuNFe::TWebServices &ws = FDoZuNFE->WebServices();
    try {
        const bool lOk = FDoZuNFE->Enviar(qint64(pNotaId), false, true, false);
        const int c = ws.Enviar().cStat();
        NotaFiscal &n = lSet.Items(0);
        // Success needs the call's result, a status of 100 or 150 and a confirmed document
        // together. Throwing here leads into the handler below, so a refusal and a broken
        // connection are treated the same way.
        if (!lOk || (c != 100 && c != 150) || !n.Confirmada())
            throw TExceptionErroInterno(S("Erro ao Enviar Doc. Fiscal: \r\n") + QString::number(c) + S(" ") +
                                        ws.Enviar().xMotivo());
        ConfirmarAutorizacao(pNotaId, n.NFe().procNFe.nProt, n.NFe().procNFe.dhRecbto);
        return RsCns_NotaEnviada;
    } catch (const std::exception &e) {
        const QString lErro = QString::fromUtf8(e.what());
        // Logged before the cause is examined, so attempts that end in a correction or a recovered
        // authorisation leave a trace too.
        RegistrarTentativa(pNotaId, lErro);
        int c = ws.Enviar().cStat();
        // 103 and 104 describe the batch, not the document, whose own status is in the return
        // query.
        if (c == 103 || c == 104)
            c = ws.Retorno().cStat();
        // These statuses start the barcode check and a second pass. When FNotaCorrecao is already
        // set, the same status falls through to the error, which prevents an endless loop.
        if ((c == 890 || c == 891 || c == 892 || c == 894) && !FNotaCorrecao) {
            CorrigirGtin(pNotaId, Inteiro(*FSQLNotaFiscal, "FK_EMPRESA"));
            return RsCns_AutoCorrecao;
        }
        if ((c == 204 || c == 704) && !lSet.IsEmpty()) {
            NotaFiscal &n = lSet.Items(0);
            // The consultation loads the document from its file, so the file has to be written
            // first.
            GravarDocumento(n);
            const TNfeConsultaResult r = NFeUsoJaAutorizado(n.NomeArq());
            if (r == RsCns_NotaNaoEnviada) {
                // Status 704 with no authorisation found gets a fresh issue time and one more
                // pass. Status 204 in the same situation ends in the error below.
                if (c == 704 && !FNotaCorrecao) {
                    AtualizarDataEmissao(pNotaId);
                    return RsCns_AutoCorrecao;
                }
            } else {
                // The protocol read here was copied into this document by NFeUsoJaAutorizado.
                ConfirmarAutorizacao(pNotaId, n.NFe().procNFe.nProt, n.NFe().procNFe.dhRecbto);
                return r;
            }
        }
        QString lMensagem = S("Sefaz retornou seguinte erro:") + lErro + S("\r\n");
        if (!FErroConsulta.trimmed().isEmpty())
            lMensagem += S("Na consulta seguinte erro:") + FErroConsulta;
        throw TExceptionValidacao(lMensagem);
    }
}

// Asks the authority whether the saved document is already authorised. It uses a component of its
// own, so the documents and answers held by the driver stay untouched. If authorised, the protocol
// is copied into the driver's first document; otherwise the result is "not sent", with the text of
// a caught exception left in FErroConsulta.
TNfeConsultaResult TExp_NotaFiscalEletronica::NFeUsoJaAutorizado(const QString &pFileNameXml)
{
    FErroConsulta.clear();
    if (!QFileInfo::exists(pFileNameXml))
        return RsCns_NotaNaoEnviada;
    try {
        std::unique_ptr<TDOZuNFe> lConsulta(TDOZuDFe::Create<TDOZuNFe>());
        TConfiguracoesNFe &de = FDoZuNFE->Configuracoes();
        TConfiguracoesNFe &para = lConsulta->Configuracoes();
        // Everything the consultation needs of the driver's component: the same company,
        // certificate, environment, authority and timings.
        qint32 lEmpresa = FEmpresaComponente;
        // The company settings are loaded first and the driver's current values set over them, so
        // that what the driver is using now wins over the configuration.
        GetCfgDOZu()->SetCfg(lConsulta.get(), lEmpresa);
        GetCfgDOZu()->SetTipo(lConsulta.get(), de.Geral().ModeloDF());
        para.Geral().SetFormaEmissao(de.Geral().FormaEmissao());
        para.Geral().SetSalvar(de.Geral().Salvar());
        para.WebServices().SetAmbiente(de.WebServices().Ambiente());
        para.WebServices().SetUF(de.WebServices().UF());
        para.WebServices().SetTimeOut(de.WebServices().TimeOut());
        para.Arquivos().SetPathSalvar(de.Arquivos().PathSalvar());
        para.Arquivos().SetSalvar(de.Arquivos().Salvar());
        if (!lConsulta->NotasFiscais().LoadFromFile(pFileNameXml))
            return RsCns_NotaNaoEnviada;
        Aguardar(1000);
        if (!lConsulta->Consultar())
            return RsCns_NotaNaoEnviada;
        const TNFeConsulta &r = lConsulta->WebServices().Consulta();
        const TProcDFe &p = r.protNFe();
        // The status in the protocol is preferred; 0 there means it carries none, and the status
        // of the consultation is used instead.
        const int lStatus = p.cStat != 0 ? p.cStat : r.cStat();
        if (lStatus != 100 && lStatus != 150)
            return RsCns_NotaNaoEnviada;
        NotaFiscal &n = FDoZuNFE->NotasFiscais().Items(0);
        TProcNFe &proc = n.NFe().procNFe;
        proc.tpAmb = p.tpAmb;
        proc.verAplic = p.verAplic;
        proc.chNFe = p.chDFe;
        proc.dhRecbto = p.dhRecbto;
        proc.nProt = p.nProt;
        proc.digVal = p.digVal;
        proc.cStat = lStatus;
        proc.xMotivo = TPZ_String::SemAcento(p.xMotivo);
        // The XML is generated again once the protocol fields are filled, so the saved file
        // carries the authorisation and not just the signed invoice.
        n.GerarXML();
        GravarDocumento(n);
        return RsCns_NotaEnviada;
    } catch (const std::exception &e) {
        FErroConsulta = QString::fromUtf8(e.what());
        return RsCns_NotaNaoEnviada;
    }
}

// Runs in the driver's transaction, so a failed issue undoes it together with the rest. The stored
// reason is replaced as well, even by an empty one.
void TExp_NotaFiscalEletronica::AtualizarContingencia(qint32 pNotaId, TNFEFormaEmissaoStatus pStatus,
                                                      const QString &pMotivo)
{
    TAbsQuery q(Transaction());
    q.SQL().SetText(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO_STATUS = :Status, CONTIGENCIA_MOTIVO = :Motivo "
                      "where ID = :NotaId"));
    q.ParamByName(S("Status")).SetAsInteger(int(pStatus));
    q.ParamByName(S("Motivo")).SetAsString(pMotivo);
    q.ParamByName(S("NotaId")).SetAsInteger(pNotaId);
    q.ExecSQL();
}

// Leaves the stored reason alone. EnviarContigencia uses it because it does not load the reason
// into FContigenciaMotivo and would otherwise overwrite it.
void TExp_NotaFiscalEletronica::AtualizarFormaEmissaoStatus(qint32 pNotaId, TNFEFormaEmissaoStatus pStatus)
{
    TAbsQuery q(Transaction());
    q.SQL().SetText(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO_STATUS = :Status where ID = :NotaId"));
    q.ParamByName(S("Status")).SetAsInteger(int(pStatus));
    q.ParamByName(S("NotaId")).SetAsInteger(pNotaId);
    q.ExecSQL();
}

// Sets issue and departure one minute behind the database clock, which leaves room for a small
// difference from the authority's clock: at 10:00:30 both become 09:59:30. No transaction is
// passed, so the change does not depend on the driver's own.
void TExp_NotaFiscalEletronica::AtualizarDataEmissao(qint32 pNotaId)
{
    Transaction()->AbsDataBase()->ExecuteSQL(
        nullptr,
        S("update NOTA_FISCAL set DATA_HORA_EMISSAO = dateadd(-60 second to current_timestamp), "
          "DATA_HORA_SAIDA_ENTRADA = dateadd(-60 second to current_timestamp) where ID = ?"),
        {Variant(pNotaId)});
}

// Checks the barcodes of the invoice's products with the configured rules. Nothing is sent from
// here: EnviarNota returns the correction result, and Enviar issues the invoice again.
void TExp_NotaFiscalEletronica::CorrigirGtin(qint32 pNotaId, qint32 pEmpresaId)
{
    if (OnProgress)
        OnProgress(nullptr, S("Iniciar Verificação de Codigo de barras"), 0, 0, ProgressOp_Atualizar);
    // The guard reports the next step and shows the progress window again even when the validation
    // throws.
    struct TFim {
        TExp_NotaFiscalEletronica *d;
        ~TFim()
        {
            if (d->OnProgress)
                d->OnProgress(nullptr, S("Iniciar geração de XML corrigido"), 0, 0, ProgressOp_Show);
        }
    } lFim{this};
    // Without a configuration, the check uses SEFAZ alone and includes nothing.
    TGtinProdutoPrioridade lPrioridade = GtinPr_SomenteSefaz;
    TGtinProdutoIncluir lIncluir = GtinPrInc_NaoIncluir;
    if (TSysCfg *c = GSysCfg()) {
        lPrioridade = c->Geral()->ValidaGtin;
        lIncluir = c->Geral()->InsereDadosCCG;
    }
    std::unique_ptr<TOtr_GtinProdutoValidador> v(
        TBase::Create<TOtr_GtinProdutoValidador>(this, pEmpresaId, lPrioridade, lIncluir, nullptr, false));
    v->onProgress = OnProgress;
    v->ValidarCadastros(pNotaId, GTinV_Nota, QString(), QString(), false);
}

// Does nothing when no hook is installed. In Enviar the invoice is already committed at this
// point, so a standard exception becomes a message instead of reaching the caller.
void TExp_NotaFiscalEletronica::EnviarEMail(qint32 pNotaId, const QString &pDestinatarioEMail)
{
    const TAvisarCliente &a = AvisarCliente();
    if (!a)
        return;
    try {
        a(pNotaId, pDestinatarioEMail, false);
    } catch (const std::exception &e) {
        TPortaMensagem::Avisar(S("Não foi possivel enviar a NFE via e-mail !\rErro:") + QString::fromUtf8(e.what()));
    }
}

void TExp_NotaFiscalEletronica::EnviarWhatsApp(qint32 pNotaId)
{
    const TAvisarCliente &a = AvisarCliente();
    if (!a)
        return;
    try {
        // The recipient is left empty and the last argument selects WhatsApp; failures are handled
        // as in EnviarEMail.
        a(pNotaId, QString(), true);
    } catch (const std::exception &e) {
        TPortaMensagem::Avisar(S("Não foi possivel enviar a NFC-e via WhatsApp!\rErro: ") + QString::fromUtf8(e.what()));
    }
}

// ----------------------------------------------------------------- contingency

void TExp_NotaFiscalEletronica::PreencherContingencia(TNFe &pNFe)
{
    TAbsQuery &nf = *FSQLNotaFiscal;
    FContigenciaMotivo = Texto(nf, "CONTIGENCIA_MOTIVO");
    TAbsTransaction *t = Transaction();
    TDateTime lEntrada = 0;
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(
            S("select first 1 N.NFE_FORMA_EMISSAO, N.CONTIGENCIA_MOTIVO,\r"
              "  coalesce(X.DATA_RECEBIMENTO, N.DATA_HORA_EMISSAO) MOMENTO\r"
              "from NOTA_FISCAL N\r"
              "join NOTA_FISCAL_NFE X on (X.FK_NOTA_FISCAL = N.ID and X.XML_TIPO = :Tipo)\r"
              "where N.FK_EMPRESA = :EmpresaId and N.SERIE = :Serie and N.ID <> :NotaId\r"
              "  and coalesce(X.DATA_RECEBIMENTO, N.DATA_HORA_EMISSAO) < :Limite\r"
              "order by 3 desc"));
        // A date far in the future makes the first search return the latest issued document.
        TDateTime lLimite = EncodeDateTime(9999, 12, 31, 23, 59, 59, 0);
        for (;;) {
            q.Close();
            q.ParamByName(S("Tipo")).SetAsInteger(FDoZuNFE->Configuracoes().Geral().ModeloDF() == moNFCe
                                                      ? int(NfeXmlTp_CFEEmissaoPropria)
                                                      : int(NfeXmlTp_EmissaoPropriaNormal));
            q.ParamByName(S("EmpresaId")).SetAsInteger(Inteiro(nf, "FK_EMPRESA"));
            q.ParamByName(S("Serie")).SetAsString(Texto(nf, "SERIE"));
            q.ParamByName(S("NotaId")).SetAsInteger(Inteiro(nf, "ID"));
            q.ParamByName(S("Limite")).SetAsDateTime(lLimite);
            // With a normal document at 10:00 and contingency ones at 10:05 and 10:20, the search
            // reads 10:20, then 10:05, then stops at 10:00. The entry time is 10:05, with that
            // document's reason.
            q.Open();
            if (q.Eof())
                break;
            const int f = Inteiro(q, "NFE_FORMA_EMISSAO");
            if (f == NFEFrmEms_Normal || f == NFEFrmEms_DPEC)
                break;
            // The limit moves back to the document just read and the query compares with "less
            // than", so each round goes strictly further back and the loop ends.
            lLimite = Data(q, "MOMENTO");
            lEntrada = lLimite;
            FContigenciaMotivo = Texto(q, "CONTIGENCIA_MOTIVO");
        }
        q.Close();
        t->Commit();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
    // The first document of a contingency period enters it at its own issue time: the time the
    // next documents read back for it, so the whole period carries one entry time.
    if (lEntrada == 0 && !Nulo(nf, "DATA_HORA_EMISSAO"))
        lEntrada = Data(nf, "DATA_HORA_EMISSAO");
    if (lEntrada == 0)
        lEntrada = t->AbsDataBase()->GetDateTime();

    // Asks until the trimmed reason has at least 15 characters; 14 are refused and asked for
    // again. Closing the question ends the issue with an exception.
    while (FContigenciaMotivo.trimmed().length() < 15) {
        QString lMotivo;
        if (!TPortaMensagem::Digitar(S("Digite o Motivo do modo de Contingência (15 Caracteres)!"),
                                     S("Contingência - Motivo :"), lMotivo))
            throw TExceptionValidacao(S("Motivo do modo de Contingência deve ter 15 Caracteres !"));
        FContigenciaMotivo = lMotivo.toUpper();
        if (FContigenciaMotivo.trimmed().length() < 15)
            TPortaMensagem::Avisar(S("Motivo do modo de Contingência deve ter 15 Caracteres !"));
    }
    pNFe.Ide.dhCont = lEntrada;
    pNFe.Ide.xJust = FContigenciaMotivo.trimmed();
    // The notice goes in front of the additional information already there, which is kept after
    // it.
    pNFe.InfAdic.infCpl = S("Motivo Contingência: ") + FContigenciaMotivo.toUpper() + S(" Data/Hora: ") +
                          DataHoraTexto(lEntrada) + S(" ") + pNFe.InfAdic.infCpl;
}

// Builds a 36-character code: state 2, type 1, party's document 14, total 14, ICMS flag 1, tax
// substitution flag 1, day 2 and a check digit. The invoice and customer rows must be open.
QString TExp_NotaFiscalEletronica::GerarDadosContingencia()
{
    TAbsQuery &nf = *FSQLNotaFiscal;
    TAbsQuery &d = *FSQLCadastro;
    const int lForma = Inteiro(nf, "NFE_FORMA_EMISSAO");
    QString lTipo;
    switch (lForma) {
    case NFEFrmEms_FS: lTipo = S("2"); break;
    case NFEFrmEms_FSDA: lTipo = S("5"); break;
    case NFEFrmEms_Normal: throw TExceptionRecursoNaoDisponivel(S("Modo Normal não compativel com este recurso!"));
    case NFEFrmEms_SCAN: throw TExceptionRecursoNaoDisponivel(S("Modo SCAN não compativel com este recurso!"));
    case NFEFrmEms_DPEC: throw TExceptionRecursoNaoDisponivel(S("Modo DPEC não compativel com este recurso!"));
    case NFEFrmEms_SVC_AN: throw TExceptionRecursoNaoDisponivel(S("Modo SVCAN não compativel com este recurso!"));
    case NFEFrmEms_SVC_RS: throw TExceptionRecursoNaoDisponivel(S("Modo SVCRS não compativel com este recurso!"));
    default:
        throw TExceptionRecursoNaoDisponivel(S("Forma de Emissão Desconhecido, não compativel com o sistema!"));
    }
    const QString lUF = Texto(d, "UF").trimmed().toUpper();
    // The first two digits of the seven-digit municipality code are the state: 3550308 / 100000
    // gives 35. Customers abroad use 99.
    const QString cUF = lUF == S("EX") ? S("99")
                                       : QString::number(Inteiro(d, "CODIGO_MUNICIPIO") / 100000).rightJustified(2, u'0');
    // A shorter document number is filled with zeros on the left, so an 11-digit CPF gets three.
    // Letters are kept, in upper case.
    const QString lDocumento = TPZ_String::GetNumbersAndLetters(Texto(d, "CNPJ_CPF").toUpper()).rightJustified(14, u'0');
    // Two of the raw value's digits are dropped by the division: a raw 12345600 becomes 123456 and
    // is written as 00000000123456.
    const QString lValor = QString::number(Moeda(nf, "TOTAL_NOTA").Raw() / 100).rightJustified(14, u'0');
    const QString lIcms = Valor(nf, "TOTAL_ICMS_VALOR") > Currency() ? S("1") : S("2");
    const QString lSt = Valor(nf, "TOTAL_SUBS_TRIB_VALOR") > Currency() ? S("1") : S("2");
    int lDia = 0, lMes = 0, lAno = 0;
    DecodeDate(Transaction()->AbsDataBase()->GetDateTime(), lAno, lMes, lDia);
    // right() cuts a part that is too long from the left, so each keeps its width and the
    // positions after it do not shift.
    QString r = cUF.right(2) + lTipo + lDocumento.right(14) + lValor.right(14) + lIcms + lSt +
                QString::number(lDia).rightJustified(2, u'0');
    // Modulo 11 with weights 2 to 9 from the right, as the access key's digit.
    int lSoma = 0, lPeso = 2;
    for (int i = r.size() - 1; i >= 0; --i) {
        // Subtracting '0' also works for a letter in the document number: A counts as 17.
        lSoma += (r.at(i).unicode() - '0') * lPeso;
        lPeso = lPeso == 9 ? 2 : lPeso + 1;
    }
    const int lResto = lSoma % 11;
    // Remainders 0 and 1 give 0, since 11 minus them would need two digits. A sum of 200 leaves 2
    // and gives 9.
    r += QString::number(lResto < 2 ? 0 : 11 - lResto);
    return r;
}

// Sends the documents issued in contingency that are still marked as not sent. Each has its own
// transaction, so one failure does not stop the others or undo what was stored; the errors are
// thrown together at the end.
void TExp_NotaFiscalEletronica::EnviarContigencia()
{
    TNotasFiscais &lSet = FDoZuNFE->NotasFiscais();
    lSet.Clear();
    // Empties the documents and the queue on each way out, including the early return for an empty
    // queue.
    struct TEsvaziar {
        TExp_NotaFiscalEletronica *d;
        ~TEsvaziar()
        {
            d->FDoZuNFE->NotasFiscais().Clear();
            d->Clear();
        }
    } lEsvaziar{this};
    if (FNotasId.isEmpty())
        return;
    QString lErros;
    const QList<qint32> lFila = FNotasId;
    for (qint32 lId : lFila) {
        TAbsTransaction *t = Transaction();
        t->StartTransaction();
        try {
            TLeitura r(t,
                       S("select NFE_FORMA_EMISSAO, NFE_FORMA_EMISSAO_STATUS, MODELO_DOC_FISCAL from NOTA_FISCAL "
                         "where ID = :NotaId"),
                       {{"NotaId", Variant(lId)}});
            const int f = Inteiro(r.q, "NFE_FORMA_EMISSAO");
            // Invoices that are missing, use another form or have already been sent are skipped
            // without an error, so running this again over the same queue is harmless.
            if (r.q.Eof() || (f != NFEFrmEms_FS && f != NFEFrmEms_FSDA && f != NFEFrmEms_NFCEOffLine) ||
                Inteiro(r.q, "NFE_FORMA_EMISSAO_STATUS") != NFEFrmEmsSt_ContingenciaNaoEnviada) {
                r.q.Close();
                t->Commit();
                continue;
            }
            const int lModelo = Inteiro(r.q, "MODELO_DOC_FISCAL");
            r.q.Close();
            FNotaAtual = lId;
            ConfigurarComponente(GetEmpresaNota(lId));
            GetCfgDOZu()->SetTipo(FDoZuNFE.get(), lModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final ? moNFCe : moNFe);
            lSet.Clear();
            TOtr_NotaFiscalNFEXML &x = *FNotaFiscalNFEXMLOtr;
            x.LimparVariaveis();
            x.NotaFiscalId = lId;
            // The stored XML is loaded and sent instead of being built again, so its key, issue
            // time and content stay as issued.
            if (!x.DBToFile(QString()) || !lSet.LoadFromFile(x.XMLFile))
                throw TExceptionValidacao(S("XML da nota não encontrado!"));
            NotaFiscal &n = lSet.Items(0);
            try {
                FDoZuNFE->Enviar(qint64(0), false, true, false);
                // The send result is not looked at here; a document left unconfirmed is treated as
                // a failure.
                if (!n.Confirmada())
                    throw TExceptionErroInterno(S("Erro ao Enviar Doc. Fiscal: \r\n") +
                                                QString::number(FDoZuNFE->WebServices().Enviar().cStat()) + S(" ") +
                                                FDoZuNFE->WebServices().Enviar().xMotivo());
            } catch (const std::exception &e) {
                const QString lErro = QString::fromUtf8(e.what());
                // Here a failure of whatever status leads to the consultation, since an earlier
                // run may have been authorised without its answer being stored. The file is
                // written first because the consultation reads it.
                GravarDocumento(n);
                if (NFeUsoJaAutorizado(n.NomeArq()) == RsCns_NotaNaoEnviada) {
                    QString m = S("Sefaz retornou seguinte erro:") + lErro + S("\r\n");
                    if (!FErroConsulta.trimmed().isEmpty())
                        m += S("Na consulta seguinte erro:") + FErroConsulta;
                    throw TExceptionValidacao(m);
                }
            }
            // On both paths the document now carries a protocol, and saving it again puts that
            // into the file that FileToDB stores.
            GravarDocumento(n);
            x.XMLFile = n.NomeArq();
            x.Protocolo = n.NFe().procNFe.nProt;
            x.DataRecebimento = n.NFe().procNFe.dhRecbto;
            x.Ambiente = AmbienteArmazenado();
            x.FileToDB();
            // Committed together with the authorised XML. If either fails, the invoice stays
            // marked as not sent and a later run picks it up again.
            AtualizarFormaEmissaoStatus(lId, NFEFrmEmsSt_ContingenciaEnviada);
            t->Commit();
        } catch (const std::exception &e) {
            lErros += S("Erro ao tentar Enviar Nota\rNro:") + QString::number(lId) + S("\rErro:") +
                      QString::fromUtf8(e.what()) + S("\r--------------------------\r");
            if (t->InTransaction())
                t->Rollback();
        }
    }
    // Thrown after the whole queue, when the successful invoices have already been committed.
    if (!lErros.trimmed().isEmpty())
        throw TExceptionValidacao(lErros);
}
