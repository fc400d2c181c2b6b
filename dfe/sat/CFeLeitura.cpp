/*
 * Turns the XML of a CF-e or of its cancellation into model values. LerArquivo supplies the bytes,
 * Abrir parses them and hands back the infCFe element, and LerIde, LerEmit and LerDest copy the
 * groups both documents have. These rest on small field getters that accept a null node and answer
 * an empty or zero value, so a lookup through an absent optional group needs no check by the
 * caller.
 */
#include "sat/CFeLeitura.h"

#include <QDate>
#include <QFile>
#include <QTime>

#include "DOZuXmlBase.h"
#include "EDOZuDFeException.h"
#include "TPZ_String.h"
#include "dznConversao.h"

namespace CFeLeitura {

const TDOZuXmlNode *Filho(const TDOZuXmlNode *ANo, const char *ANome)
{
    return ANo ? ANo->Childrens().FindAnyNs(QString::fromLatin1(ANome)) : nullptr;
}

QString Texto(const TDOZuXmlNode *ANo, const char *ANome)
{
    const TDOZuXmlNode *n = Filho(ANo, ANome);
    return n ? ConteudoNoTipado(n, tcStr).AsString().trimmed() : QString();
}

int Inteiro(const TDOZuXmlNode *ANo, const char *ANome)
{
    // toInt gives 0 for missing, non-numeric or out-of-range text and drops leading zeros:
    // "000123" becomes 123.
    return Texto(ANo, ANome).toInt();
}

double Decimal(const TDOZuXmlNode *ANo, const char *ANome)
{
    return Texto(ANo, ANome).toDouble();
}

Currency Valor(const TDOZuXmlNode *ANo, const char *ANome)
{
    const QString t = Texto(ANo, ANome);
    return t.isEmpty() ? Currency() : Currency(t.toDouble());
}

QString Atributo(const TDOZuXmlNode *ANo, const char *ANome)
{
    return ANo ? ConteudoAtributoAparado(ANo->Attributes().Items(QString::fromLatin1(ANome))) : QString();
}

TDateTime Data(const QString &AData)
{
    const QDate d = QDate::fromString(AData, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? EncodeDate(d.year(), d.month(), d.day()) : 0;
}

TDateTime Hora(const QString &AHora)
{
    // Midnight is 0 too, so the result cannot tell "000000" from a missing time; "120000" gives
    // 0.5.
    const QTime h = QTime::fromString(AHora, QStringLiteral("HHmmss"));
    return h.isValid() ? EncodeTime(h.hour(), h.minute(), h.second(), 0) : 0;
}

QByteArray LerArquivo(const QString &AArquivo, const QString &ADocumento)
{
    QFile f(AArquivo);
    // A blank name, a missing file and one that cannot be opened end in the same message.
    if (AArquivo.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly))
        throw EDOZuDFeException(QStringLiteral("Arquivo do %1 não encontrado: \"%2\".").arg(ADocumento, AArquivo));
    return f.readAll();
}

// AInfCFe points into the returned document, so the caller must hold that document for as long as
// it uses the pointer.
std::unique_ptr<TDOZuXmlDocument> Abrir(const QByteArray &AXml, const QString &AOrigem, const char *ARaiz,
                                        const QString &ADocumento, const TDOZuXmlNode *&AInfCFe)
{
    const QString lOrigem = AOrigem.isEmpty() ? QStringLiteral("XML") : QStringLiteral("\"%1\"").arg(AOrigem);
    auto doc = std::make_unique<TDOZuXmlDocument>();
    try {
        doc->LoadFromXml(AXml);
    } catch (const std::exception &e) {
        throw EDOZuDFeException(QStringLiteral("O arquivo %1 não é um %2: %3").arg(lOrigem, ADocumento, QString::fromUtf8(e.what())));
    }
    const TDOZuXmlNode *lRaiz = doc->Root();
    AInfCFe = nullptr;
    // The whole name is compared, so a "CFeCanc" root is refused where "CFe" is asked for. A wrong
    // root and a missing infCFe both leave the pointer null for the check below.
    if (lRaiz && lRaiz->LocalName() == QLatin1String(ARaiz))
        AInfCFe = Filho(lRaiz, "infCFe");
    if (!AInfCFe)
        throw EDOZuDFeException(QStringLiteral("O arquivo %1 não é um %2 (elemento %3 com infCFe).")
                                    .arg(lOrigem, ADocumento, QString::fromLatin1(ARaiz)));
    return doc;
}

void LerIde(const TDOZuXmlNode *AIde, CFeSAT::TCFeIde &i)
{
    i.cUF = Inteiro(AIde, "cUF");
    i.cNF = Inteiro(AIde, "cNF");
    i.modelo = Inteiro(AIde, "mod");
    i.nserieSAT = Inteiro(AIde, "nserieSAT");
    i.nCFe = Inteiro(AIde, "nCFe");
    i.dEmi = Data(Texto(AIde, "dEmi"));
    i.hEmi = Hora(Texto(AIde, "hEmi"));
    // Just the exact text "2" selects taHomologacao; a missing or different value reads as
    // production.
    i.tpAmb = Texto(AIde, "tpAmb") == QLatin1String("2") ? taHomologacao : taProducao;
    i.CNPJ = Texto(AIde, "CNPJ");
    i.signAC = Texto(AIde, "signAC");
    i.assinaturaQRCODE = Texto(AIde, "assinaturaQRCODE");
    i.numeroCaixa = Inteiro(AIde, "numeroCaixa");
}

void LerEmit(const TDOZuXmlNode *AEmit, CFeSAT::TCFeEmit &e)
{
    e.CNPJ = Texto(AEmit, "CNPJ");
    e.xNome = Texto(AEmit, "xNome");
    e.xFant = Texto(AEmit, "xFant");
    e.IE = Texto(AEmit, "IE");
    e.IM = Texto(AEmit, "IM");
    const TDOZuXmlNode *a = Filho(AEmit, "enderEmit");
    e.EnderEmit.xLgr = Texto(a, "xLgr");
    e.EnderEmit.nro = Texto(a, "nro");
    e.EnderEmit.xCpl = Texto(a, "xCpl");
    e.EnderEmit.xBairro = Texto(a, "xBairro");
    e.EnderEmit.xMun = Texto(a, "xMun");
    e.EnderEmit.CEP = Texto(a, "CEP");
}

void LerDest(const TDOZuXmlNode *ADest, CFeSAT::TCFeDest &d)
{
    d.CNPJCPF = Texto(ADest, "CNPJ");
    // CNPJ wins when both are given; with neither, the field stays empty.
    if (d.CNPJCPF.isEmpty())
        d.CNPJCPF = Texto(ADest, "CPF");
    d.xNome = Texto(ADest, "xNome");
}

QString QRCode(const QString &AChave, TDateTime ADataHora, const Currency &ATotal, const QString &AConsumidor,
               const QString &AAssinatura)
{
    // Empty fields keep their bars: a total of 12.5 with no consumer gives
    // key|20240131143000|12.50||signature.
    return QStringList{AChave, FormatDateTime(QStringLiteral("yyyymmddhhnnss"), ADataHora),
                       QString::number(ATotal.ToDouble(), 'f', 2), TPZ_String::GetNumber(AConsumidor), AAssinatura}
        .join(QLatin1Char('|'));
}

}  // namespace CFeLeitura
