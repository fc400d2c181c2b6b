/*
 * Writes an event or a cancellation, held in memory as a consultation answer, to an XML file in a
 * given folder. Both public methods check the access key first, build the document as text around
 * the namespace and pass it to Gravar, which returns the path. An event reuses its original
 * element when the answer still carries it, while a cancellation is always composed from its
 * fields. Invalid keys and failed writes end in TExceptionValidacao.
 */
#include "TOtr_NotaFiscalEletronicaGeradorXML.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include "DateUtils.h"
#include "TEventoNFe.h"
#include "TRetConsSitNFe.h"
#include "TRetEventoNFe.h"
#include "uT_TipoComumException.h"

namespace {

// Set as the default namespace on the outer element, so the elements composed here inherit it
// without declaring it again.
const char kNamespace[] = "http://www.portalfiscal.inf.br/nfe";

// Keeps only the ASCII digits, so "12.3-4" gives "1234". QChar::isDigit would also let digits of
// other scripts through.
QString Digitos(const QString &s)
{
    QString r;
    for (const QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

// toHtmlEscaped replaces <, >, & and the double quote, which covers element text and also the
// double-quoted Id attribute in RetEvento.
QString Escapar(const QString &s)
{
    return s.toHtmlEscaped();
}

// The offset is fixed text and no conversion takes place, so the value must already be in UTC-3
// time. In this format nn is the minutes and mm the month.
QString DataHora(TDateTime d)
{
    return FormatDateTime(QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss"), d) + QStringLiteral("-03:00");
}

QString Gravar(const QString &pPasta, const QString &pNome, const QByteArray &pConteudo)
{
    if (!QDir().mkpath(pPasta))
        throw TExceptionValidacao(QStringLiteral("Não foi possível criar a pasta %1").arg(pPasta));
    const QString lArquivo = QDir(pPasta).filePath(pNome);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure at
    // any of these steps keeps an earlier file of the same name.
    QSaveFile f(lArquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pConteudo) != pConteudo.size() || !f.commit())
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo %1").arg(lArquivo));
    return lArquivo;
}

// The first "<nome ...>...</nome>" of a text; empty when there is none.
QString Elemento(const QString &pTexto, const QString &pNome)
{
    // The character after the name must be a space or ">", so searching for "evento" does not stop
    // at a longer name such as "eventoX".
    const QRegularExpression lAbre(QStringLiteral("<%1[\\s>]").arg(pNome));
    const int i = int(pTexto.indexOf(lAbre));
    const QString lFecha = QStringLiteral("</%1>").arg(pNome);
    const int f = int(pTexto.indexOf(lFecha, i < 0 ? 0 : i));
    // A missing closing tag gives f = -1, which is below i and so is caught too. With i = 10 and
    // "</evento>" found at 50, the result is 50 + 9 - 10 = 49 characters.
    if (i < 0 || f < i)
        return QString();
    return pTexto.mid(i, f + lFecha.size() - i);
}

// Composes the answer part from its fields. Those tested for a value are left out when empty,
// rather than written as empty elements; the others are always written.
QString RetEvento(const TRetInfEvento &r)
{
    QString s = QStringLiteral("<retEvento versao=\"1.00\"><infEvento%1>").arg(
        r.Id.isEmpty() ? QString() : QStringLiteral(" Id=\"%1\"").arg(Escapar(r.Id)));
    s += QStringLiteral("<tpAmb>%1</tpAmb>").arg(r.tpAmb == taHomologacao ? 2 : 1);
    s += QStringLiteral("<verAplic>%1</verAplic>").arg(Escapar(r.verAplic));
    s += QStringLiteral("<cOrgao>%1</cOrgao>").arg(r.cOrgao);
    s += QStringLiteral("<cStat>%1</cStat>").arg(r.cStat);
    s += QStringLiteral("<xMotivo>%1</xMotivo>").arg(Escapar(r.xMotivo));
    if (!r.chNFe.isEmpty())
        s += QStringLiteral("<chNFe>%1</chNFe>").arg(Digitos(r.chNFe));
    if (r.tpEvento != teNaoMapeado) {
        // A throwaway TInfEvento serves only to turn the event kind into its numeric code; an
        // unmapped kind has no code to write.
        TInfEvento lTipo;
        lTipo.tpEvento = r.tpEvento;
        s += QStringLiteral("<tpEvento>%1</tpEvento>").arg(lTipo.TipoEvento());
    }
    if (!r.xEvento.isEmpty())
        s += QStringLiteral("<xEvento>%1</xEvento>").arg(Escapar(r.xEvento));
    if (r.nSeqEvento > 0)
        s += QStringLiteral("<nSeqEvento>%1</nSeqEvento>").arg(r.nSeqEvento);
    // Eleven digits make a CPF and any other length is written as a CNPJ; punctuation is removed
    // before counting.
    if (!r.CNPJDest.isEmpty())
        s += (Digitos(r.CNPJDest).size() == 11 ? QStringLiteral("<CPFDest>%1</CPFDest>") : QStringLiteral("<CNPJDest>%1</CNPJDest>"))
                 .arg(Digitos(r.CNPJDest));
    if (!r.emailDest.isEmpty())
        s += QStringLiteral("<emailDest>%1</emailDest>").arg(Escapar(r.emailDest));
    s += QStringLiteral("<dhRegEvento>%1</dhRegEvento>").arg(DataHora(r.dhRegEvento));
    if (!r.nProt.isEmpty())
        s += QStringLiteral("<nProt>%1</nProt>").arg(Escapar(r.nProt));
    return s + QStringLiteral("</infEvento></retEvento>");
}

}  // namespace

QString TOtr_NotaFiscalEletronicaGeradorXML::XMLEvento(const QString &pPasta, const TRetEventoNFe &pEvento)
{
    const TInfEvento &E = pEvento.InfEvento;
    const QString lChave = Digitos(E.chNFe);
    if (lChave.size() != 44)
        throw TExceptionValidacao(QStringLiteral("Chave de acesso invalida!"));
    // The event as the consultation gave it keeps its signed bytes; only without that text is
    // it written again from its fields.
    const QString lTexto = pEvento.XML.isEmpty() ? pEvento.XmlRetorno : pEvento.XML;
    // The text may wrap the event in other elements, so only the "evento" element is taken out of
    // it.
    QString lEvento = Elemento(lTexto, QStringLiteral("evento"));
    if (lEvento.isEmpty()) {
        TEventoNFe w;
        w.Versao = QStringLiteral("1.00");
        // New returns a reference to the item inside w, so filling it here is enough, but it has
        // to be complete before GerarXml runs.
        TInfEventoCollectionItem &lItem = w.Evento.New();
        lItem.InfEvento = E;
        lItem.signature = pEvento.signature;
        w.GerarXml();
        // XmlEnvio is the text for sending; only its event goes into the file.
        lEvento = Elemento(w.XmlEnvio, QStringLiteral("evento"));
        if (lEvento.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Evento sem dados para gerar o XML."));
    }
    QString lXml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe versao=\"1.00\" xmlns=\"%1\">")
                       .arg(QLatin1String(kNamespace));
    lXml += lEvento;
    // Only the first answer is written, and without one the file holds the event alone.
    if (pEvento.retEvento.Count() > 0)
        lXml += RetEvento(pEvento.retEvento[0].RetInfEvento);
    lXml += QStringLiteral("</procEventoNFe>");
    // The sequence takes at least two digits, 3 becoming "03", so files of the same key and code
    // sort in sequence order.
    const QString lNome = lChave + E.TipoEvento() + QString::number(E.nSeqEvento).rightJustified(2, QLatin1Char('0'))
                          + QStringLiteral("-procEventoNFe-regerado.xml");
    return Gravar(pPasta, lNome, lXml.toUtf8());
}

QString TOtr_NotaFiscalEletronicaGeradorXML::XMLCancelamento(const QString &pPasta, const TRetCancNFe &pCancelamento)
{
    const QString lChave = Digitos(pCancelamento.chNFE);
    if (lChave.size() != 44)
        throw TExceptionValidacao(QStringLiteral("Chave de acesso invalida!"));
    QString lXml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procCancNFe versao=\"2.00\" xmlns=\"%1\">"
                                  "<retCancNFe versao=\"2.00\"><infCanc>")
                       .arg(QLatin1String(kNamespace));
    lXml += QStringLiteral("<tpAmb>%1</tpAmb>").arg(pCancelamento.tpAmb == taHomologacao ? 2 : 1);
    lXml += QStringLiteral("<verAplic>%1</verAplic>").arg(Escapar(pCancelamento.verAplic));
    lXml += QStringLiteral("<cStat>%1</cStat>").arg(pCancelamento.cStat);
    lXml += QStringLiteral("<xMotivo>%1</xMotivo>").arg(Escapar(pCancelamento.xMotivo));
    // The first two digits of an access key are the state code, so they stand in when the answer
    // brings none: a key starting with 35 gives 35.
    lXml += QStringLiteral("<cUF>%1</cUF>").arg(pCancelamento.cUF > 0 ? pCancelamento.cUF : lChave.left(2).toInt());
    lXml += QStringLiteral("<chNFe>%1</chNFe>").arg(lChave);
    lXml += QStringLiteral("<dhRecbto>%1</dhRecbto>").arg(DataHora(pCancelamento.dhRecbto));
    lXml += QStringLiteral("<nProt>%1</nProt>").arg(Escapar(pCancelamento.nProt));
    lXml += QStringLiteral("</infCanc></retCancNFe></procCancNFe>");
    return Gravar(pPasta, lChave + QStringLiteral("-can-regerado.xml"), lXml.toUtf8());
}
