/*
 * Each operation first loads the invoice with its company's DANFE settings into a TNotaImpressao,
 * then passes that record to one of three reports: the pending DANFE, the stored-XML DANFE or the
 * shared alternative one. The print operations load through NotaExistente, which raises when the
 * invoice is unknown, while the list exports use LerNota and stop quietly. Reports built here live
 * for a single call; the alternative DANFE is a singleton, so it is refilled before every use.
 */
#include "emission/TOtr_ImpressaoFiscal.h"

#include <QDir>
#include <QFile>
#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Sistema.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "emission/TDMRel_NotaFiscalEletronicaDanfe.h"
#include "emission/TOtr_DoZuDANFERL.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// The defaults are what prints when the company has no settings: portrait, old layout. Id 0 means
// not found, and Modelo -1 stands for a null model, which keeps such an invoice out of the
// stored-XML reports.
struct TNotaImpressao {
    qint32 Id = 0;
    qint32 Empresa = 0;
    int Modelo = -1;
    TNFEParImpFormatoDanfe Formato = ParImpDanfe_Retrato;
    TModeloLayoutDanfe Layout = TMdlDnf_Antigo;
};

TAbsDataBase *Base(TAbsDataBase *pBase)
{
    return pBase ? pBase : TBaseDadosPadrao::BD();
}

// The invoice and its company's DANFE settings; Id 0 when there is no such invoice.
TNotaImpressao LerNota(qint32 pNota, TAbsDataBase *pBase)
{
    TNotaImpressao n;
    // The read-only transaction covers just this query; the settings further down come from the
    // configuration object, after the commit.
    TAbsTransactionReadOnly t(Base(pBase));
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(S("select ID, FK_EMPRESA, MODELO_DOC_FISCAL from NOTA_FISCAL where ID = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(pNota);
        q.Open();
        if (!q.Eof()) {
            n.Id = q.Field(0).AsInteger();
            n.Empresa = q.Field(1).AsInteger();
            n.Modelo = q.Field(2).IsNull() ? -1 : q.Field(2).AsInteger();
        }
        q.Close();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
    // If the global configuration or the company's entry is missing, Formato and Layout keep their
    // defaults and printing still goes on.
    if (n.Id != 0)
        if (TSysCfg *c = GSysCfg())
            if (TSysCfgEmpresa *e = c->Empresa(n.Empresa)) {
                // Any setting other than landscape becomes portrait, so the reports receive one of
                // two values whatever the configuration holds.
                n.Formato = e->Fiscal()->NFe()->DanfeFormato == ParImpDanfe_Paisagem ? ParImpDanfe_Paisagem
                                                                                     : ParImpDanfe_Retrato;
                n.Layout = e->Fiscal()->NFe()->ModeloLayoutDanfe;
            }
    return n;
}

// Raises instead of returning Id 0, so callers can use the record without checking it.
TNotaImpressao NotaExistente(qint32 pNota, TAbsDataBase *pBase)
{
    const TNotaImpressao n = LerNota(pNota, pBase);
    if (n.Id == 0)
        throw TExceptionValidacao(S("Nota Fiscal não encontrada!"));
    return n;
}

// The caller owns the report. Called as Pendente(...)->Gerar(), the temporary pointer lives to the
// end of that statement, so the report is destroyed as soon as the call returns.
std::unique_ptr<TDMRel_NotaFiscalEletronicaDanfe> Pendente(const TNotaImpressao &n, TAbsDataBase *pBase)
{
    auto d = std::make_unique<TDMRel_NotaFiscalEletronicaDanfe>(nullptr, Base(pBase));
    d->FormatoDanfe = n.Formato;
    d->NotaFiscalId = n.Id;
    return d;
}

std::unique_ptr<TDMRel_NotaFiscalEletronicaDanfeXML> DoXml(const TNotaImpressao &n, TAbsDataBase *pBase)
{
    auto d = std::make_unique<TDMRel_NotaFiscalEletronicaDanfeXML>(nullptr, Base(pBase));
    d->FormatoDanfe = n.Formato;
    d->SetNotaFiscalID(n.Id);
    return d;
}

// Returns the one shared instance. Base, invoice and format are overwritten each time so that
// nothing of the previous print remains; do not keep the reference across another call, which
// would repoint it to a different invoice.
TOtr_DoZuDANFERL &Alternativo(const TNotaImpressao &n, TAbsDataBase *pBase)
{
    TOtr_DoZuDANFERL &a = TOtr_DoZuDANFERL::getInstance();
    a.SetBase(Base(pBase));
    a.NotaFiscalID = n.Id;
    a.FormatoDanfe = n.Formato;
    return a;
}

// Whether the invoice has an own stored XML: authorised, cancelled or voided.
bool PossuiXmlProprio(qint32 pNota, TAbsDataBase *pBase)
{
    // A null and an empty lookup result both count as having no XML.
    const Variant v = Base(pBase)->GetLookup(Variant(pNota), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NFE"), S("ID"),
                                             S("XML_TIPO in (0,1,2)"), nullptr, false);
    return !v.IsNull() && !v.IsEmpty();
}

}  // namespace

void TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressao(qint32 pNotaFiscalID, TAbsDataBase *pBase)
{
    Pendente(NotaExistente(pNotaFiscalID, pBase), pBase)->Gerar();
}

void TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressaoDireta(qint32 pNotaFiscalID, const QString &pImpressora,
                                                                    TAbsDataBase *pBase)
{
    Pendente(NotaExistente(pNotaFiscalID, pBase), pBase)->GerarPDV(pImpressora);
}

void TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressaoModal(qint32 pNotaFiscalID, const QString &pImpressora,
                                                                   TAbsDataBase *pBase)
{
    Pendente(NotaExistente(pNotaFiscalID, pBase), pBase)->GerarPDV(pImpressora);
}

void TOtr_ImpressaoFiscal::GerarImpressao(qint32 pNotaFiscalID, TAbsDataBase *pBase)
{
    const TNotaImpressao n = NotaExistente(pNotaFiscalID, pBase);
    if (n.Modelo != NFMod_Nota_Fiscal_Eletronica)
        return;
    // Both branches print the issuer's own document; the XML report gets an empty printer name and
    // preview on, as this operation takes neither from its caller.
    if (n.Layout == TMdlDnf_Alternativo)
        Alternativo(n, pBase).GerarImpressao(n.Empresa);
    else
        DoXml(n, pBase)->Gerar(QString(), true, NfeXmlTp_EmissaoPropriaNormal);
}

void TOtr_ImpressaoFiscal::GerarImpressaoDireta(qint32 pNotaFiscalID, const QString &pImpressora, bool pPreview,
                                                TAbsDataBase *pBase)
{
    const TNotaImpressao n = NotaExistente(pNotaFiscalID, pBase);
    if (n.Modelo != NFMod_Nota_Fiscal_Eletronica)
        return;
    // pPreview matters to the stored-XML report alone; the alternative DANFE chooses between
    // dialog and direct printing by the printer name.
    if (n.Layout == TMdlDnf_Alternativo) {
        const QString lImpressora = pImpressora.trimmed();
        // A blank name or a lone "." means no printer was chosen, so the modal print is used. For
        // example " . " trims to "." and goes modal, while " Caixa1 " prints directly on "Caixa1".
        if (lImpressora.isEmpty() || lImpressora == QLatin1String("."))
            Alternativo(n, pBase).GerarImpressaoModal(n.Empresa);
        else
            Alternativo(n, pBase).GerarImpressaoDireta(n.Empresa, lImpressora);
        return;
    }
    DoXml(n, pBase)->Gerar(pImpressora, pPreview, NfeXmlTp_EmissaoPropriaNormal);
}

void TOtr_ImpressaoFiscal::GerarImpressaoModal(qint32 pNotaFiscalID, const QString &pImpressora, bool pPreview,
                                               TAbsDataBase *pBase)
{
    const TNotaImpressao n = NotaExistente(pNotaFiscalID, pBase);
    if (n.Modelo != NFMod_Nota_Fiscal_Eletronica)
        return;
    // The alternative DANFE takes neither the printer name nor pPreview here; both reach just the
    // XML report.
    if (n.Layout == TMdlDnf_Alternativo)
        Alternativo(n, pBase).GerarImpressaoModal(n.Empresa);
    else
        DoXml(n, pBase)->Gerar(pImpressora, pPreview, NfeXmlTp_EmissaoPropriaNormal);
}

QString TOtr_ImpressaoFiscal::GerarPDF(const QList<qint32> &pNotaFiscalID, TAbsDataBase *pBase)
{
    QString lResultado;
    for (qint32 lId : pNotaFiscalID) {
        const TNotaImpressao n = LerNota(lId, pBase);
        // For the list 10, 11, 12 where 11 has no own XML, the loop ends at 11: the path of 10 is
        // returned and 12 is not tried.
        if (n.Id == 0 || !PossuiXmlProprio(n.Id, pBase))
            break;
        // An invoice of another model or with the alternative layout produces no file but does not
        // end the loop, so lResultado keeps the path of an earlier invoice.
        if (n.Modelo == NFMod_Nota_Fiscal_Eletronica && n.Layout != TMdlDnf_Alternativo)
            lResultado = DoXml(n, pBase)->GerarPDF(NfeXmlTp_EmissaoPropriaNormal);
    }
    return lResultado;
}

QString TOtr_ImpressaoFiscal::GerarXML(const QList<qint32> &pNotaFiscalID, TAbsDataBase *pBase)
{
    QString lResultado;
    for (qint32 lId : pNotaFiscalID) {
        const TNotaImpressao n = LerNota(lId, pBase);
        if (n.Id == 0 || !PossuiXmlProprio(n.Id, pBase))
            break;
        QByteArray lXml;
        QString lChave;
        TAbsTransactionReadOnly t(Base(pBase));
        t.StartTransaction();
        try {
            TAbsQuery q(&t);
            // Several rows of the same type may exist for an invoice; descending ID with "first 1"
            // takes the newest.
            q.SQL().SetText(S("select first 1 XML_ARQUIVO, CHAVE_ACESSO from NOTA_FISCAL_NFE "
                              "where (FK_NOTA_FISCAL = :FK_NOTA_FISCAL) and (XML_TIPO = :XML_TIPO) order by ID desc"));
            q.ParamByName(S("FK_NOTA_FISCAL")).SetAsInteger(n.Id);
            q.ParamByName(S("XML_TIPO")).SetAsInteger(NfeXmlTp_EmissaoPropriaNormal);
            q.Open();
            if (!q.Eof()) {
                lXml = q.Field(0).AsBytes();
                lChave = q.Field(1).AsString();
            }
            q.Close();
            t.Commit();
        } catch (...) {
            t.Rollback();
            throw;
        }
        // The earlier check accepts types 0, 1 and 2 but the query reads type 0, so an invoice
        // with only a type 2 row arrives here with no bytes. It is reported and the list goes on.
        if (lXml.trimmed().isEmpty()) {
            TPortaMensagem::Avisar(S("Nota Fiscal ID %1 não possui XML autorizado: não foi exportada.").arg(n.Id));
            continue;
        }
        // The key (its digits only) names the file; a counter keeps two exports apart.
        QString lBase;
        for (const QChar c : std::as_const(lChave))
            if (c.isDigit())
                lBase += c;
        // With no digit in the key the ID names the file: invoice 42 gives
        // enviopedidoxmlNotaID_42.xml.
        if (lBase.isEmpty())
            lBase = S("NotaID_") + QString::number(n.Id);
        // The folder is joined to the name with no separator in between, so GetTempDir must return
        // it with the trailing one.
        const QString lPasta = TPZ_Sistema::GetTempDir();
        QString lArquivo = lPasta + S("enviopedidoxml") + lBase + S(".xml");
        // Tries _1, _2 and so on until a name is free: if both the plain name and _1 exist, the
        // file is written as _2.
        for (int i = 1; QFile::exists(lArquivo); ++i)
            lArquivo = lPasta + S("enviopedidoxml") + lBase + S("_%1.xml").arg(i);
        QFile f(lArquivo);
        // A short write counts as a failure like a failed open. The partial file is removed before
        // raising, so no truncated XML stays in the folder under a valid name.
        if (!f.open(QIODevice::WriteOnly) || f.write(lXml) != lXml.size()) {
            f.remove();
            throw TExceptionErroInterno(S("Não foi possível gravar o arquivo ") + lArquivo);
        }
        f.close();
        lResultado = lArquivo;
    }
    return lResultado;
}

QString TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoPDF(qint32 pNotaFiscalID, TAbsDataBase *pBase)
{
    return Pendente(NotaExistente(pNotaFiscalID, pBase), pBase)->GerarPDF();
}

// Same choice of report as for own invoices, but with the third-party XML type passed explicitly
// to whichever one is used.
void TOtr_ImpressaoFiscalTerceiros::GerarImpressao(qint32 pNotaFiscalID, TAbsDataBase *pBase)
{
    const TNotaImpressao n = NotaExistente(pNotaFiscalID, pBase);
    if (n.Modelo != NFMod_Nota_Fiscal_Eletronica)
        return;
    if (n.Layout == TMdlDnf_Alternativo)
        Alternativo(n, pBase).GerarImpressao(n.Empresa, NfeXmlTp_EmissaoTerceiros);
    else
        DoXml(n, pBase)->Gerar(QString(), true, NfeXmlTp_EmissaoTerceiros);
}
