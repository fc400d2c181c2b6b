/*
 * Imports cancellation XML for NF-e and SAT documents and, separately, joins a cancellation
 * request and its reply into one file. Both imports follow the same path: read the key from the
 * file, find the invoice that holds the authorised document with that key, fill a
 * TCancelamentoLido and hand it to GuardarECancelar. Validation raises before the transaction
 * starts, so a rejected file changes nothing in the database.
 */
#include "emission/TOtr_NfeXMLCancelamento.h"

#include <memory>

#include "Auxiliares.h"
#include "DOZuXmlDocument.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"
#include "sat/TCFeCanc.h"
#include "uT_TipoComumException.h"

namespace {

const char *const kInvalido = "Chave de acesso ou xml de CANCELAMENTO invalido!";

// The first element named pNome (any namespace) under pNo, or null.
TDOZuXmlNode *Filho(TDOZuXmlNode *pNo, const char *pNome)
{
    return pNo ? pNo->Childrens().FindAnyNs(S(pNome)) : nullptr;
}

// Filho accepts null, so a step that is missing makes the rest of the walk return null and callers
// need no check at each level.
TDOZuXmlNode *Caminho(TDOZuXmlNode *pNo, std::initializer_list<const char *> pNomes)
{
    for (const char *n : pNomes)
        pNo = Filho(pNo, n);
    return pNo;
}

// A missing element and an empty one both give an empty string, so callers test the text alone.
QString Texto(TDOZuXmlNode *pRaiz, std::initializer_list<const char *> pNomes)
{
    TDOZuXmlNode *n = Caminho(pRaiz, pNomes);
    return n ? n->Content() : QString();
}

// An element that is present but has no children counts as absent, which keeps an empty infCanc or
// infEvento from selecting its format.
bool TemFilhos(TDOZuXmlNode *pNo)
{
    return pNo && pNo->Childrens().Count() > 0;
}

// The invoice whose authorised document of one of the kinds carries the key.
qint32 NotaDaChave(const QString &pChave, const QList<int> &pTipos)
{
    QStringList lTipos;
    for (int t : pTipos)
        lTipos << QString::number(t);
    // The key is bound as a parameter; the types are integers from the callers' enums, so they are
    // written into the IN list directly, as in "0, 5".
    const QStringList lNotas = TPZ_DataBase::GetTListRegsInSQL(
        S("NOTA_FISCAL_NFE"), S("FK_NOTA_FISCAL"), S("CHAVE_ACESSO = ? and XML_TIPO in (%1)").arg(lTipos.join(S(", "))),
        nullptr, {Variant(pChave)});
    // The first match is used. No row, or text that is not a number, becomes 0 and raises.
    const qint32 r = lNotas.isEmpty() ? 0 : lNotas.first().toInt();
    if (r == 0)
        throw TExceptionValidacao(S("Nota fiscal não encontrada no sistema!"));
    return r;
}

// What an import read from its file. The defaults suit an own NF-e, so the NF-e branches leave
// Tipo alone and the SAT import replaces it; Recebimento 0 means no date.
struct TCancelamentoLido {
    qint32 Nota = 0;
    QString Arquivo, Chave, Protocolo, Justificativa;
    TDateTime Recebimento = 0;
    TNFEParImpIndentAmbiente Ambiente = ParImpAmb_Producao;
    TNFEXmlTipo Tipo = NfeXmlTp_EmissaoPropriaCancelada;
};

// The file stored and the invoice cancelled in one transaction: a failure of either leaves
// both as they were.
void GuardarECancelar(const TCancelamentoLido &c)
{
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr));
    TAbsTransaction *t = x->Transaction();
    t->StartTransaction();
    try {
        // Clearing comes first, since it would otherwise wipe the values assigned below.
        x->LimparVariaveis();
        x->NotaFiscalId = c.Nota;
        x->XMLFile = c.Arquivo;
        x->ChaveDeAcesso = c.Chave;
        x->Protocolo = c.Protocolo;
        x->DataRecebimento = c.Recebimento;
        x->NFEStatus = NFeSt_NFeCancelada;
        x->Ambiente = c.Ambiente;
        x->XMLTipo = c.Tipo;
        // Writes the fields set above, so each of them must be assigned before this call.
        x->FileToDB();
        // Owned by the store, the canceller works in its transaction.
        TOtr_NotaFiscalCancelar *lCancelar = TBase::Create<TOtr_NotaFiscalCancelar>(x.get());
        lCancelar->SetApagarConta(false);
        lCancelar->SetNotaFiscalID(c.Nota);
        lCancelar->SetJustificativa(c.Justificativa);
        lCancelar->Execute(false, true);
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}

// Only "1" means production; any other text, including the empty string of a missing element,
// gives homologation.
TNFEParImpIndentAmbiente Ambiente(const QString &pTpAmb)
{
    return pTpAmb.trimmed() == QLatin1String("1") ? ParImpAmb_Producao : ParImpAmb_Homologacao;
}

}  // namespace

// Reads fixed positions: in 2013-05-07T14:30:05-03:00 the year starts at 1, the month at 6, the
// hour at 12. The separators are not checked and the zone offset is ignored, so the result is the
// local time as written. Unreadable text gives 0.
TDateTime TOtr_NfeXMLCancelamento::DataHoraXml(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    // Positions are 1-based while mid counts from 0, hence the minus one: N(6, 2) takes the month.
    const auto N = [&t](int pInicio, int pTamanho, bool &pOk) { return t.mid(pInicio - 1, pTamanho).toInt(&pOk); };
    bool a = false, b = false, c = false, d = false, e = false, f = false;
    const int lAno = N(1, 4, a), lMes = N(6, 2, b), lDia = N(9, 2, c), lHora = N(12, 2, d), lMin = N(15, 2, e),
              lSeg = N(18, 2, f);
    TDateTime r = 0;
    // Digits alone are not enough: February 30 converts to numbers but cannot be encoded, so it
    // also gives 0.
    if (!(a && b && c && d && e && f) || !TryEncodeDateTime(lAno, lMes, lDia, lHora, lMin, lSeg, 0, r))
        return 0;
    return r;
}

void TOtr_NfeXMLCancelamento::importarXMLCancelamento(const QString &pFile)
{
    TDOZuXmlDocument lDoc;
    lDoc.LoadFromFile(pFile);
    TDOZuXmlNode *R = lDoc.Root();
    // Two layouts are recognised under the root: the older cancNFe request and the evento one.
    // Each has its own block below, and the tests are independent of each other.
    const bool lAntigo = TemFilhos(Caminho(R, {"cancNFe", "infCanc"}));
    const bool lEvento = TemFilhos(Caminho(R, {"evento", "infEvento"}));
    if (!lAntigo && !lEvento)
        throw TExceptionValidacao(S("XML de cancelamento inválido!"));
    if (lAntigo) {
        TCancelamentoLido c;
        c.Chave = Texto(R, {"cancNFe", "infCanc", "chNFe"}).trimmed();
        if (c.Chave.isEmpty())
            throw TExceptionValidacao(S(kInvalido));
        // The key comes from the request part; protocol, date, environment and reason come from
        // the reply, retCancNFe.
        c.Nota = NotaDaChave(c.Chave, {NfeXmlTp_EmissaoPropriaNormal});
        c.Arquivo = pFile;
        c.Protocolo = Texto(R, {"retCancNFe", "infCanc", "nProt"});
        c.Recebimento = DataHoraXml(Texto(R, {"retCancNFe", "infCanc", "dhRecbto"}));
        c.Ambiente = Ambiente(Texto(R, {"retCancNFe", "infCanc", "tpAmb"}));
        c.Justificativa = Texto(R, {"retCancNFe", "infCanc", "xMotivo"});
        GuardarECancelar(c);
    }
    if (lEvento) {
        TCancelamentoLido c;
        c.Chave = Texto(R, {"evento", "infEvento", "chNFe"}).trimmed();
        // Other events share this same structure, so the type must be 110111, the NF-e
        // cancellation event, before anything is cancelled.
        if (c.Chave.isEmpty() || Texto(R, {"evento", "infEvento", "tpEvento"}).trimmed() != QLatin1String("110111"))
            throw TExceptionValidacao(S(kInvalido));
        // The event layout also serves own CF-e documents, so their type is searched as well.
        c.Nota = NotaDaChave(c.Chave, {NfeXmlTp_EmissaoPropriaNormal, NfeXmlTp_CFEEmissaoPropria});
        c.Arquivo = pFile;
        c.Protocolo = Texto(R, {"evento", "infEvento", "detEvento", "nProt"});
        c.Recebimento = DataHoraXml(Texto(R, {"retEvento", "infEvento", "dhRegEvento"}));
        c.Ambiente = Ambiente(Texto(R, {"retEvento", "infEvento", "tpAmb"}));
        c.Justificativa = Texto(R, {"retEvento", "infEvento", "xMotivo"});
        GuardarECancelar(c);
    }
}

void TOtr_NfeXMLCancelamento::importarXMLCancelamentoSAT(const QString &pFile)
{
    TCFeCanc lCanc;
    lCanc.Clear();
    lCanc.LoadFromFile(pFile);
    // Keeps the digits alone, because SAT identifiers carry a letter prefix: CFe3514 becomes 3514,
    // the form used in the key lookup.
    const auto Digitos = [](const QString &p) {
        QString r;
        for (const QChar ch : p)
            if (ch.isDigit())
                r += ch;
        return r;
    };
    // Two keys are involved: chCanc names the receipt being cancelled and finds the invoice, while
    // ID is the cancellation's own key and is the one stored with the file.
    const QString lCancelada = Digitos(lCanc.infCFe.chCanc);
    const QString lPropria = Digitos(lCanc.infCFe.ID);
    if (lCancelada.isEmpty() || lPropria.isEmpty())
        throw TExceptionValidacao(S(kInvalido));
    TCancelamentoLido c;
    c.Nota = NotaDaChave(lCancelada, {NfeXmlTp_SATEmissaoPropria});
    c.Arquivo = pFile;
    c.Chave = lPropria;
    // Protocol, date and reason are not filled on this path and keep their empty defaults.
    c.Ambiente = ParImpAmb_Producao;
    c.Tipo = NfeXmlTp_SATEmissaoPropriaCancelada;
    GuardarECancelar(c);
}

QString TOtr_NfeXMLCancelamento::UnirXmlCancelamento(const QString &pXMlFileEnvio, const QString &pXMLFileRecebimento)
{
    // Drops the last four characters, so the name must end in an extension such as .xml:
    // 123-can.xml gives 123-can-final.xml in the same folder.
    const QString lResultado = pXMLFileRecebimento.left(pXMLFileRecebimento.size() - 4) + S("-final.xml");
    TDOZuXmlDocument lEnvio, lRecebimento;
    lEnvio.LoadFromFile(pXMlFileEnvio);
    lRecebimento.LoadFromFile(pXMLFileRecebimento);
    TDOZuXmlDocument lFinal(S("procCancNFe"), S("http://www.portalfiscal.inf.br/nfe"));
    lFinal.Root()->SetAttribute(S("versao"), S("2.0"));
    // The top-level elements, the root itself included when it is the one.
    const auto Topo = [](TDOZuXmlDocument &d, const char *pNome) -> TDOZuXmlNode * {
        TDOZuXmlNode *r = d.Root();
        // Accepts a file whose root is the wanted element as well as one that wraps it a level
        // down.
        if (r && r->LocalName() == QLatin1String(pNome))
            return r;
        return Filho(r, pNome);
    };
    TDOZuXmlNode *lCanc = Topo(lEnvio, "cancNFe");
    TDOZuXmlNode *lRet = Topo(lRecebimento, "retCancNFe");
    // Both halves are required, and this is checked before saving, so no incomplete file is
    // written.
    if (!lCanc || !lRet)
        throw TExceptionValidacao(S("XML de cancelamento inválido!"));
    lFinal.Root()->ImportXml(lCanc->OuterXml());
    lFinal.Root()->ImportXml(lRet->OuterXml());
    // Unindented: the signed cancellation must keep its bytes to verify.
    lFinal.SetSaveOptions({32});
    lFinal.SaveToFile(lResultado);
    return lResultado;
}
