/*
 * Checks barcodes against the SEFAZ GTIN service and records the verdict as a status number. The
 * factory builds and configures a verifier, the validator keeps it in FList, and ConsultarGtin
 * asks the list in order until one gives an answer. StatusDe then turns that answer into a status,
 * comparing the registry's NCM and CEST with the product's. Two front ends use this path:
 * ValidarCadastros reads and updates barcodes in the database for a grid or an invoice, and
 * ValidarCadastroProduto works on a dataset the caller has open. Both report progress and gather
 * their messages in the result.
 */
#include "emission/TOtr_GTINVerificador.h"

#include <QRandomGenerator>
#include <QThread>

#include "DOZuGTIN.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDataSet.h"
#include "TField.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumException.h"
#include "enums/TProgressOperacao.h"

namespace {

// The one company query of "any company": active companies in the database's order.
QList<qint32> EmpresasAtivas(TAbsTransaction *pTrans)
{
    // Runs in a transaction of its own, closed before the list is used, so configuring the
    // companies does not happen inside it.
    QList<qint32> r;
    pTrans->StartTransaction();
    try {
        TAbsQuery q(pTrans);
        q.SQL().SetText(QStringLiteral("select ID from CADASTRO where (STATUS = 1 and CHK_EMPRESA = 'S')"));
        q.Open();
        while (!q.Eof()) {
            r << q.Field(0).AsInteger();
            q.Next();
        }
        q.Close();
    } catch (...) {
        pTrans->Rollback();
        throw;
    }
    pTrans->Commit();
    return r;
}

} // namespace

// ---------------------------------------------------------------- the SEFAZ verifier

TOtr_GTINVerificadorDozu::TOtr_GTINVerificadorDozu(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TOtr_GTINVerificador(AOwner, pBase), FGtin(TDOZuDFe::Create<TDOZuGTIN>())
{
    // This verifier is passed as the owner, which is why the destructor has nothing to release by
    // hand.
    FConfig = TBase::Create<TOtr_DfeSetCfgDOZu>(static_cast<TBase *>(this));
}

TOtr_GTINVerificadorDozu::~TOtr_GTINVerificadorDozu() = default;

void TOtr_GTINVerificadorDozu::ConfigurarEmpresa(qint32 pEmpresaId)
{
    // SetCfg takes the ID by reference; since it is a by-value parameter here, a change to it
    // stays local.
    FConfig->SetCfg(FGtin.get(), pEmpresaId);
}

void TOtr_GTINVerificadorDozu::ConfigurarTodasEmpresas()
{
    // Stops at the first company whose settings and certificate load. With IDs 3, 7 and 9, if 3
    // fails and 7 loads, 9 is not tried. Earlier failures are dropped, and a failure of the last
    // one is replaced by the general "no certificate" message. An empty list configures nothing.
    const QList<qint32> lEmpresas = EmpresasAtivas(Transaction());
    for (int i = 0; i < lEmpresas.size(); ++i) {
        try {
            ConfigurarEmpresa(lEmpresas[i]);
            return;
        } catch (const std::exception &) {
            if (i == lEmpresas.size() - 1)
                throw TExceptionValidacao(QString::fromUtf8(TOtr_DfeSetCfgDOZu::kSemCertificado));
        }
    }
}

TGtinResultado TOtr_GTINVerificadorDozu::ResultadoDe(int pCStat)
{
    // Codes not listed here count as Gtin_Erro, which sends ConsultarGtin on to the next verifier.
    switch (pCStat) {
    case 9490: return Gtin_Valido;
    case 9494: return Gtin_Inexistente;
    case 9495: return Gtin_SituacaoInvalida;
    case 9496: return Gtin_ValidoNaoLiberado;
    case 9497: return GTin_ValidoSemNcm;
    case 9498: return GTin_ValidoNCMInvalido;
    default: return Gtin_Erro;
    }
}

// Standard exceptions from the service come back as Gtin_Erro with their text, so callers inspect
// Resultado instead of catching.
TGtinRecord TOtr_GTINVerificadorDozu::Consultar(const QString &pGtin)
{
    TGtinRecord r;
    r.Fonte = Gtin_Sefaz;
    // Tested locally first, so a malformed code costs no request.
    if (!TPZ_Validacao::Ean(pGtin)) {
        r.DataHora = Now();
        r.Resultado = Gtin_Invalido;
        r.ResultadoMensagem = QStringLiteral("Gtin/Codigo de Barras invalido");
        return r;
    }
    try {
        FGtin->Consultar(pGtin);
        const TGTINConsulta &c = FGtin->WebServices().Consulta();
        // Taken once the reply is in; a request that throws leaves DataHora as the record was
        // created.
        r.DataHora = Now();
        r.Resultado = ResultadoDe(c.cStat());
        r.ResultadoMensagem = c.xMotivo();
        // Description, NCM and CEST are copied for a fully valid code; other results leave them as
        // created.
        if (r.Resultado == Gtin_Valido) {
            r.Descricao = c.xProd();
            r.NCM = c.NCM();
            r.CEST = c.CEST();
        }
    } catch (const Exception &e) {
        r.Resultado = Gtin_Erro;
        r.ResultadoMensagem = e.Message();
    } catch (const std::exception &e) {
        r.Resultado = Gtin_Erro;
        r.ResultadoMensagem = QString::fromUtf8(e.what());
    }
    return r;
}

TOtr_GTINVerificador *TOtr_GTINVerificadorFactory::GetGtinValidador(TComponent *AOwner, TGtinConsulta pTipo,
                                                                    qint32 pEmpresa, bool pTodasEmpresas)
{
    // The one case that returns null. A verifier whose configuration failed with an Exception is
    // still returned, after the message has been shown or silenced.
    if (pTipo != Gtin_Sefaz)
        return nullptr;
    auto *v = TBase::Create<TOtr_GTINVerificadorDozu>(AOwner);
    try {
        if (pTodasEmpresas)
            v->ConfigurarTodasEmpresas();
        else
            v->ConfigurarEmpresa(pEmpresa);
    } catch (const Exception &e) {
        // Silencing depends on the message text, so rewording one of these messages elsewhere
        // makes it appear as a toast. The second phrase is contained in kSemCertificado, which
        // ConfigurarTodasEmpresas throws.
        const QString m = e.Message();
        // A company without a certificate is told nothing: the check simply finds no verifier.
        if (!m.contains(QStringLiteral("Não foi localizado o certificado digital"))
            && !m.contains(QStringLiteral("Nenhum certificado digital foi localizado"))
            && !m.contains(QString::fromUtf8(TOtr_DfeSetCfgDOZu::kProducaoNaBaseDeTeste)))
            TPortaMensagem::Toast(m);
    }
    return v;
}

// ---------------------------------------------------------------- the validators

QString TOtr_GtinProdutoValidador::Digitos(const QString &pTexto)
{
    return TPZ_String::GetNumber(pTexto.trimmed());
}

QString TOtr_GtinProdutoValidador::Alinhar(const QString &pTexto, int pTamanho)
{
    // Pads on the left and cuts on the right, so the result has exactly pTamanho characters. With
    // 8, "1012100" gives "01012100" and "123456789" gives "12345678". An empty text becomes all
    // zeros, so two missing codes compare as equal.
    return pTexto.rightJustified(pTamanho, QLatin1Char('0')).left(pTamanho);
}

bool TOtr_GtinProdutoValidador::PrefixoBrasileiro(const QString &pCodigo)
{
    // 789 and 790 are the GS1 prefixes for Brazil; codes with other prefixes are not sent to the
    // registry.
    return pCodigo.startsWith(QLatin1String("789")) || pCodigo.startsWith(QLatin1String("790"));
}

std::function<void(int)> &TOtr_GtinProdutoValidador::Esperar()
{
    // Returned by reference so the wait can be replaced; the function is shared by all validators
    // in the process.
    static std::function<void(int)> lEsperar = [](int pMs) { QThread::msleep(ulong(pMs)); };
    return lEsperar;
}

TOtr_GtinProdutoValidador::TOtr_GtinProdutoValidador(TBaseOwner AOwner, qint32 pEmpresa,
                                                     TGtinProdutoPrioridade pPrioridade,
                                                     TGtinProdutoIncluir pIncluirDadosCCG, TAbsDataBase *pBase,
                                                     bool pTodasEmpresas)
    : TBase(AOwner, pBase), FTodasEmpresas(pTodasEmpresas)
{
    // SetPrioridade reads FTodasEmpresas, so that field has to be set in the initialiser list,
    // before this call.
    SetPrioridade(pEmpresa, pPrioridade);
    FIncluirDadosCCG = pIncluirDadosCCG;
}

TOtr_GtinProdutoValidador::~TOtr_GtinProdutoValidador() = default;

void TOtr_GtinProdutoValidador::SetPrioridade(qint32 pEmpresa, TGtinProdutoPrioridade pPrioridade)
{
    // Each call appends to FList and keeps what is already there.
    FPrioridade = pPrioridade;
    // No GS1 source exists: "Somente Gs1" builds no verifier, the mixed ones the SEFAZ one.
    if (pPrioridade == GtinPr_SomenteSefaz || pPrioridade == GtinPr_Sefaz_Gs1 || pPrioridade == GtinPr_Gs1_Sefaz)
        if (TOtr_GTINVerificador *v = TOtr_GTINVerificadorFactory::GetGtinValidador(this, Gtin_Sefaz, pEmpresa,
                                                                                   FTodasEmpresas))
            FList << v;
}

TGtinRecord TOtr_GtinProdutoValidador::ConsultarGtin(const QString &pGtin, int pIndice)
{
    // An empty list throws here, which is why both front ends leave early when FList is empty.
    if (pIndice < 0 || pIndice >= FList.size())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(pIndice));
    TGtinRecord r = FList[pIndice]->Consultar(pGtin);
    // Moves on for Gtin_Erro alone; a definite reply such as Gtin_Inexistente ends the search. If
    // every verifier fails, the last one's error is returned.
    if (r.Resultado == Gtin_Erro && pIndice + 1 < FList.size())
        return ConsultarGtin(pGtin, pIndice + 1);
    return r;
}

void TOtr_GtinProdutoValidador::Progresso(const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    if (onProgress)
        onProgress(nullptr, pMensagem, pPos, pMax, pOperacao);
}

int TOtr_GtinProdutoValidador::StatusDe(const QString &pCodigo, const TGtinRecord &pResposta, const QString &pNCM,
                                        const QString &pCEST, bool pProduto, QStringList &pMensagens)
{
    // Returns 0 invalid, 1 valid and matching, 2 or 4 needing attention, 3 unknown to the
    // registry, and -1 when no answer came. Callers must handle -1 themselves, as it is not a
    // value to store.
    switch (pResposta.Resultado) {
    case Gtin_Invalido:
    case Gtin_SituacaoInvalida:
        return 0;
    case Gtin_Inexistente:
        return 3;
    case GTin_ValidoSemNcm:
    case GTin_ValidoNCMInvalido:
        // The same reply is stored as 4 for a product's own dataset and as 2 for a grid or invoice
        // run.
        return pProduto ? 4 : 2;
    case Gtin_ValidoNaoLiberado:
        return 4;
    case Gtin_Valido: {
        // pNCM and pCEST must arrive as bare digits, since just the registry's side is stripped
        // here. A product's "22021000" matches a reply of "2202.10.00", and a CEST missing on both
        // sides matches as "0000000".
        const bool lNcm = Alinhar(pNCM, 8) == Alinhar(Digitos(pResposta.NCM), 8);
        const bool lCest = Alinhar(pCEST, 7) == Alinhar(Digitos(pResposta.CEST), 7);
        if (lNcm && lCest)
            return 1;
        // The empty entry puts a blank line between messages; the final trim removes it from the
        // first one.
        pMensagens << QString() << QStringLiteral("Divergencia de NCM/CEST")
                   << QStringLiteral("Codigo de Barra :") + pCodigo + QStringLiteral(" / NCM :") + pResposta.NCM
                          + QStringLiteral("  / CEST :") + pResposta.CEST;
        return 2;
    }
    case Gtin_Erro:
        break;
    }
    return -1;
}

TResultValidaCadastro TOtr_GtinProdutoValidador::ValidarCadastros(qint32 pID, TGtinVerificaTipo pTipoID,
                                                                  const QString &pNCM, const QString &pCEST,
                                                                  bool pRevalidar)
{
    TResultValidaCadastro r;
    // Leaves before the progress display opens, so there is nothing to hide.
    if (FPrioridade == GTinPr_NaoConsultar || FList.isEmpty())
        return r;
    const QString lAviso = QStringLiteral("Verificando a internet");
    Progresso(lAviso, 0, 0, ProgressOp_Show);
    QStringList lMensagens;
    // Values given by the caller replace those of every product in the run; a blank one falls back
    // to each product's own.
    const QString lCESTDado = Digitos(pCEST), lNCMDado = Digitos(pNCM);
    Progresso(lAviso, 0, 0, ProgressOp_Atualizar);
    // Fills the result and hides the progress display, so each exit from here on has to call it.
    const auto lFinalizar = [&] {
        r.PossuiValidacao = !lMensagens.isEmpty();
        r.Validacao = lMensagens.join(QStringLiteral("\r\n")).trimmed();
        Progresso(lAviso, 0, 0, ProgressOp_Hide);
    };
    if (!GetGInternetStatus()) {
        lMensagens << QString::fromUtf8(kSemInternet);
        lFinalizar();
        return r;
    }
    struct TLinha {
        qint32 Id;
        QString Codigo, NCM, CEST;
        int Validado;
    };
    // One transaction covers the whole run: an exception on the last barcode also undoes the
    // statuses already written.
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        // All rows are read and the cursor closed before the first update, so the updates do not
        // disturb the query being walked.
        QList<TLinha> lLinhas;
        {
            TAbsQuery q(t);
            // Left joins keep products with no CEST or NCM. Using exists returns a barcode once
            // even when its product appears in several items. Types other than GtinV_Grade are
            // read as an invoice ID.
            q.SQL().SetText(
                QStringLiteral("select distinct cb.ID, cb.CODIGO_BARRA, cb.VALIDADO, c.CODIGO as CEST, "
                               "cf.CLASSIFICACAO as NCM from PRODUTO_CODIGO_BARRA cb "
                               "inner join PRODUTO pr on pr.ID = cb.FK_PRODUTO "
                               "left join CEST c on c.ID = pr.FK_CEST "
                               "left join CLASSIFICACAO_FISCAL cf on cf.ID = pr.FK_CLASSIFICACAO_FISCAL where ")
                + (pTipoID == GtinV_Grade
                       ? QStringLiteral("exists (select 1 from PRODUTO_GRADE_ITEM g where g.FK_PRODUTO = pr.ID "
                                        "and g.FK_PRODUTO_GRADE = :ID)")
                       : QStringLiteral("exists (select 1 from NOTA_FISCAL_ITEM n where n.FK_PRODUTO = pr.ID "
                                        "and n.FK_NOTA_FISCAL = :ID)"))
                + QStringLiteral(" order by cb.ID"));
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(pID);
            q.Open();
            while (!q.Eof()) {
                // A null VALIDADO reads as 0, so the row is due for checking.
                lLinhas << TLinha{q.Field(0).AsInteger(), q.Field(1).AsString().trimmed(),
                                  q.FieldByName(QStringLiteral("NCM")).AsString(),
                                  q.FieldByName(QStringLiteral("CEST")).AsString(),
                                  q.Field(2).IsNull() ? 0 : q.Field(2).AsInteger()};
                q.Next();
            }
            q.Close();
        }
        TAbsQuery u(t);
        u.SQL().SetText(QStringLiteral("update PRODUTO_CODIGO_BARRA set STATUS = :STATUS, VALIDADO = :VALIDADO "
                                       "where ID = :ID"));
        for (int i = 0; i < lLinhas.size(); ++i) {
            const TLinha &l = lLinhas[i];
            const QString lCEST = lCESTDado.isEmpty() ? Digitos(l.CEST) : lCESTDado;
            const QString lNCM = lNCMDado.isEmpty() ? Digitos(l.NCM) : lNCMDado;
            Progresso(QStringLiteral("Verificando Codigo de Barras nos servidores, POR FAVOR AGUARDE!"), i + 1,
                      lLinhas.size(), ProgressOp_Atualizar);
            // Comes after the progress call, so skipped rows still advance the counter.
            if (l.Validado == 1 && !pRevalidar)
                continue;
            // Stays 1 for a well-formed code with a foreign prefix, which is accepted without a
            // query.
            int lStatus = 1;
            if (!TPZ_Validacao::Ean(l.Codigo)) {
                lStatus = 0;
            } else if (PrefixoBrasileiro(l.Codigo)) {
                // Spaced out, as the registry asks of its callers.
                Esperar()((QRandomGenerator::global()->bounded(11) + 1) * 250);
                // The pause before this call is random: bounded(11) gives 0 to 10, so it lasts 250
                // to 2750 ms in steps of 250.
                const TGtinRecord a = ConsultarGtin(l.Codigo, 0);
                lStatus = StatusDe(l.Codigo, a, lNCM, lCEST, false, lMensagens);
                // With no answer the row is stored as 1 and marked checked, so a later run asks
                // again only with pRevalidar; the message tells the user.
                if (lStatus < 0) {
                    lStatus = 1;
                    lMensagens << QString() << QStringLiteral("Erro ao Consultar Dados")
                               << QStringLiteral("Codigo de Barra :") + l.Codigo + QStringLiteral(" Mensagem:")
                                      + a.ResultadoMensagem;
                }
            }
            u.ParamByName(QStringLiteral("STATUS")).SetAsInteger(lStatus);
            u.ParamByName(QStringLiteral("VALIDADO")).SetAsInteger(1);
            u.ParamByName(QStringLiteral("ID")).SetAsInteger(l.Id);
            u.ExecSQL();
        }
    } catch (...) {
        // Undone before the progress display is hidden; the caller gets the exception, not the
        // gathered messages.
        t->Rollback();
        lFinalizar();
        throw;
    }
    t->Commit();
    lFinalizar();
    return r;
}

TResultValidaCadastro TOtr_GTINProdutoValidadorProduto::ValidarCadastroProduto(TDataSet *pCodigos,
                                                                               const QString &pNCM,
                                                                               const QString &pCEST, bool pRevalidar)
{
    TResultValidaCadastro r;
    // A null dataset is treated like a switched-off check and gives an empty result.
    if (FPrioridade == GTinPr_NaoConsultar || FList.isEmpty() || !pCodigos)
        return r;
    const QString lAviso = QStringLiteral("Verificando a internet");
    Progresso(lAviso, 0, 0, ProgressOp_Show);
    QStringList lMensagens;
    // The same NCM and CEST are compared for each row, as the dataset holds barcodes of one
    // product.
    const QString lNCM = Digitos(pNCM), lCEST = Digitos(pCEST);
    const auto lFinalizar = [&] {
        r.PossuiValidacao = !lMensagens.isEmpty();
        r.Validacao = lMensagens.join(QStringLiteral("\r\n")).trimmed();
        Progresso(lAviso, 0, 0, ProgressOp_Hide);
    };
    if (!GetGInternetStatus()) {
        lMensagens << QString::fromUtf8(kSemInternet);
        lFinalizar();
        return r;
    }
    try {
        // Used for the progress display alone; the loop itself runs until Eof.
        const int lTotal = pCodigos->RecordCount();
        int lPos = 0;
        for (pCodigos->First(); !pCodigos->Eof(); pCodigos->Next()) {
            Progresso(QStringLiteral("Verificando Codigo de Barras nos servidores"), ++lPos, lTotal,
                      ProgressOp_Atualizar);
            TField *lValidado = pCodigos->FieldByName(QStringLiteral("VALIDADO"));
            if (!pRevalidar && !lValidado->IsNull() && lValidado->AsInteger() == 1)
                continue;
            // A fixed pause for each row checked, including those settled without a query.
            Esperar()(200);
            const QString lCodigo = pCodigos->FieldByName(QStringLiteral("CODIGO_BARRA"))->AsString().trimmed();
            pCodigos->Edit();
            // Set ahead of the outcome and put back to 0 below if the registry gives no answer;
            // STATUS then keeps its earlier value.
            pCodigos->FieldByName(QStringLiteral("VALIDADO"))->SetAsInteger(1);
            TField *lStatus = pCodigos->FieldByName(QStringLiteral("STATUS"));
            if (!TPZ_Validacao::Ean(lCodigo)) {
                lStatus->SetAsInteger(0);
            } else if (!PrefixoBrasileiro(lCodigo)) {
                // A foreign prefix is accepted without asking the registry.
                lStatus->SetAsInteger(1);
            } else {
                const TGtinRecord a = ConsultarGtin(lCodigo, 0);
                const int s = StatusDe(lCodigo, a, lNCM, lCEST, true, lMensagens);
                if (s >= 0) {
                    lStatus->SetAsInteger(s);
                } else {
                    // Due again: the next check retries it.
                    pCodigos->FieldByName(QStringLiteral("VALIDADO"))->SetAsInteger(0);
                    lMensagens << QString()
                               << QStringLiteral("Erro ao Consultar Dados, o WebService pode estar fora do ar, por "
                                                 "favor valide mais tarde!")
                               << QStringLiteral("Codigo de Barra :") + lCodigo + QStringLiteral(" Mensagem:")
                                      + a.ResultadoMensagem;
                }
            }
            // Rows are posted one at a time with no transaction opened here, so an exception later
            // on leaves the earlier rows posted.
            pCodigos->Post();
        }
    } catch (...) {
        // Hides the progress display before the exception goes on to the caller.
        lFinalizar();
        throw;
    }
    lFinalizar();
    return r;
}

