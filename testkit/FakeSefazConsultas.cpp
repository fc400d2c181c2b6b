/*
 * Answers taxpayer and GTIN lookups over a TFakeSefaz from rows that a test registers beforehand.
 * The constructor hooks two handlers onto the service. Each handler cuts its request element out
 * of the message, has it checked, looks up a row and builds the reply as text. The check runs
 * before the mutex is taken, because it may start an external program. The mutex then guards the
 * rows, the recorded problems and the list of barcodes, which tests read through copies.
 */
#include "FakeSefazConsultas.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

const QString kNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kWsdlCadastro = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4");
const QString kWsdlGtin = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin");

// Takes the text of the first pTag found, with or without a namespace prefix, so both <CNPJ> and
// <x:CNPJ> match. An element that holds child elements does not match, since the text must run up
// to a closing tag. Entities stay as written, and a missing element gives an empty result, just as
// an empty one does.
QByteArray Conteudo(const QByteArray &pXml, const char *pTag)
{
    const QRegularExpression re(QStringLiteral("<(?:[\\w.-]+:)?%1(?:\\s[^>]*)?>([^<]*)</").arg(QLatin1String(pTag)));
    const auto m = re.match(QString::fromUtf8(pXml));
    return m.hasMatch() ? m.captured(1).trimmed().toUtf8() : QByteArray();
}

// The element pTag of pXml, whole; empty when it has none.
QByteArray Elemento(const QByteArray &pXml, const char *pTag)
{
    // The class after the name stops ConsCad from matching a longer name that starts the same way.
    // The dot also matches line breaks and is greedy, so the result runs from the first opening
    // tag to the last closing one.
    const QRegularExpression re(QStringLiteral("<%1[\\s>].*</%1>").arg(QLatin1String(pTag)),
                                QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(QString::fromUtf8(pXml));
    return m.hasMatch() ? m.captured(0).toUtf8() : QByteArray();
}

// An empty result means the document is valid. Text is a reason for failure, whether it comes from
// the validator or from not being able to run it.
QString Xmllint(const QString &pSchema, const QByteArray &pXml)
{
    QTemporaryFile arquivo(QDir::tempPath() + QStringLiteral("/fakesefaz-cons-XXXXXX.xml"));
    if (!arquivo.open())
        return QStringLiteral("arquivo temporário");
    arquivo.write(pXml);
    // Closing flushes the bytes to disk before xmllint opens the file by name. The file itself
    // lasts until arquivo is destroyed, after the process has ended.
    arquivo.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), pSchema, arquivo.fileName()});
    // This is also false when xmllint could not be started, so a machine without the program
    // reports the same text as a timeout.
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint não terminou");
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return QString();
    QString erro = QString::fromUtf8(p.readAllStandardError()).trimmed();
    // The temporary name differs on each run. Replacing it keeps the reported problem the same
    // from one run to the next.
    erro.replace(arquivo.fileName(), QStringLiteral("<xml>"));
    return erro.left(1500);
}

QByteArray Agora()
{
    // The clock is moved back three hours from UTC and the matching offset is appended, so the
    // machine's own time zone has no effect: 15:00:00 UTC becomes 12:00:00-03:00.
    return (QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
            + QStringLiteral("-03:00"))
        .toUtf8();
}

QByteArray Escapar(const QString &pTexto)
{
    return pTexto.toHtmlEscaped().toUtf8();
}

} // namespace

// The handlers keep this pointer and FSefaz is only a reference, so pSefaz must outlive this
// object, and no request may reach the handlers once this object is gone.
TFakeSefazConsultas::TFakeSefazConsultas(TFakeSefaz &pSefaz, const QString &pPastaSchemas)
    : FSefaz(pSefaz), FPastaSchemas(pPastaSchemas)
{
    FSefaz.ManterConexao(true);
    FSefaz.Servico(QString::fromLatin1(kCaminhoCadastro), kWsdlCadastro + QStringLiteral("/consultaCadastro"),
                   [this](const TFakeSefaz::TChamada &c) { return Cadastro(c); });
    FSefaz.Servico(QString::fromLatin1(kCaminhoGtin), kWsdlGtin + QStringLiteral("/ccgConsGTIN"),
                   [this](const TFakeSefaz::TChamada &c) { return Gtin(c); });
}

QString TFakeSefazConsultas::LinhaCadastro() const
{
    return QStringLiteral("NfeConsultaCadastro_2.00=%1\r\n").arg(FSefaz.Url(QString::fromLatin1(kCaminhoCadastro)));
}

QString TFakeSefazConsultas::CatalogoGtin(const QString &pUF) const
{
    // Both sections get the same address; arg() replaces every occurrence of %1 and %2 in one go.
    return QStringLiteral("[GTIN_%1_H]\r\nGTINConsulta_1.00=%2\r\n[GTIN_%1_P]\r\nGTINConsulta_1.00=%2\r\n")
        .arg(pUF, FSefaz.Url(QString::fromLatin1(kCaminhoGtin)));
}

void TFakeSefazConsultas::Contribuinte(const QString &pDocumento, const QByteArray &pInfCad)
{
    // Requests may be reading the map from another thread. A second call for the same document
    // replaces the earlier row.
    QMutexLocker l(&FMutex);
    FContribuintes.insert(pDocumento, pInfCad);
}

void TFakeSefazConsultas::Produto(const QString &pGtin, int pCStat, const QString &pxProd, const QString &pNCM,
                                  const QString &pCEST)
{
    QMutexLocker l(&FMutex);
    FProdutos.insert(pGtin, TProduto{pCStat, pxProd, pNCM, pCEST});
}

QStringList TFakeSefazConsultas::Problemas() const
{
    QMutexLocker l(&FMutex);
    return FProblemas;
}

QStringList TFakeSefazConsultas::GtinsConsultados() const
{
    QMutexLocker l(&FMutex);
    return FGtins;
}

// Collects every deviation instead of stopping at the first, and an empty list means the request
// is accepted. It touches no list guarded by FMutex, so callers run it without the lock and add
// the result themselves.
QStringList TFakeSefazConsultas::Conferir(const TFakeSefaz::TChamada &pChamada, const QString &pNamespace,
                                          const QByteArray &pMensagem, const QString &pSchema) const
{
    QStringList r;
    if (pChamada.Envelope.contains(":Header") || pChamada.Envelope.contains("<Header"))
        r << QStringLiteral("%1: cabeçalho SOAP").arg(pSchema);
    if (pChamada.NamespaceCorpo != pNamespace)
        r << QStringLiteral("%1: namespace do corpo \"%2\"").arg(pSchema, pChamada.NamespaceCorpo);
    if (pMensagem.isEmpty())
        r << QStringLiteral("%1: mensagem ausente").arg(pSchema);
    else if (!FPastaSchemas.isEmpty()) {
        // The schema is only consulted when there is a message to validate and a folder was given;
        // xmllint may take up to a minute here.
        const QString erro = Xmllint(QDir(FPastaSchemas).filePath(pSchema), pMensagem);
        if (!erro.isEmpty())
            r << QStringLiteral("%1: schema: %2").arg(pSchema, erro);
    }
    return r;
}

TFakeSefaz::TRespostaSefaz TFakeSefazConsultas::Cadastro(const TFakeSefaz::TChamada &pChamada)
{
    const QByteArray lPedido = Elemento(pChamada.Mensagem, "ConsCad");
    const QStringList p = Conferir(pChamada, kWsdlCadastro, lPedido, QStringLiteral("consCad_v2.00.xsd"));
    // CNPJ is tried first and CPF only when that is absent or empty. With neither, the lookup uses
    // an empty key.
    QByteArray lDocumento = Conteudo(lPedido, "CNPJ");
    if (lDocumento.isEmpty())
        lDocumento = Conteudo(lPedido, "CPF");
    // This code stands unless the request passes the check, so a malformed request never reaches
    // the registry.
    int cStat = 215;
    QByteArray lInfCad;
    {
        QMutexLocker l(&FMutex);
        FProblemas += p;
        if (p.isEmpty()) {
            const auto it = FContribuintes.constFind(QString::fromUtf8(lDocumento));
            cStat = it == FContribuintes.constEnd() ? 259 : 111;
            // The row is copied while the lock is held, because the iterator could become invalid
            // once another thread inserts.
            if (cStat == 111)
                lInfCad = *it;
        }
    }
    const QByteArray lMotivo = cStat == 111   ? QByteArray("Consulta cadastro com uma ocorrencia")
                               : cStat == 259 ? QByteArray("Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF")
                                              : QByteArray("Rejeicao: Falha no schema XML");
    TFakeSefaz::TRespostaSefaz r;
    // lInfCad goes in exactly as registered, so it must already be well-formed XML. The document's
    // length picks its element: 14 characters go out as CNPJ, 11 as CPF, and an empty one as an
    // empty CPF.
    r.Corpo = "<nfeResultMsg xmlns=\"" + kWsdlCadastro.toUtf8() + "\"><retConsCad xmlns=\"" + kNFe.toUtf8()
        + "\" versao=\"2.00\"><infCons><verAplic>FAKE-CAD</verAplic><cStat>" + QByteArray::number(cStat)
        + "</cStat><xMotivo>" + lMotivo + "</xMotivo><UF>" + Conteudo(lPedido, "UF") + "</UF>"
        + (lDocumento.size() > 11 ? "<CNPJ>" + lDocumento + "</CNPJ>" : "<CPF>" + lDocumento + "</CPF>") + "<dhCons>"
        + Agora() + "</dhCons><cUF>35</cUF>" + lInfCad + "</infCons></retConsCad></nfeResultMsg>";
    return r;
}

TFakeSefaz::TRespostaSefaz TFakeSefazConsultas::Gtin(const TFakeSefaz::TChamada &pChamada)
{
    const QByteArray lPedido = Elemento(pChamada.Mensagem, "consGTIN");
    const QStringList p = Conferir(pChamada, kWsdlGtin, lPedido, QStringLiteral("consGTIN_v1.00.xsd"));
    const QString lGtin = QString::fromUtf8(Conteudo(lPedido, "GTIN"));
    TProduto lProduto;
    {
        QMutexLocker l(&FMutex);
        FProblemas += p;
        // The barcode is recorded even when the request failed the check, and is empty if the
        // element was missing.
        FGtins << lGtin;
        // For an unregistered code, value() returns a default TProduto, whose CStat is 9494.
        lProduto = FProdutos.value(lGtin);
        // A failed check overrides whatever was registered for the barcode.
        if (!p.isEmpty())
            lProduto = TProduto{215, {}, {}, {}};
    }
    const QByteArray lMotivo = lProduto.CStat == 9490   ? QByteArray("Consulta realizada com sucesso")
                               : lProduto.CStat == 9494 ? QByteArray("GTIN nao existe no Cadastro Centralizado de GTIN")
                               : lProduto.CStat == 215  ? QByteArray("Rejeicao: Falha no schema XML")
                                                        : QByteArray("Rejeicao: GTIN com situacao especifica");
    QByteArray lDados;
    // Only a successful lookup carries product data. tpGTIN is the number of characters in the
    // code, so a 13-digit barcode gives 13. Only the product name is escaped.
    if (lProduto.CStat == 9490)
        lDados = "<GTIN>" + lGtin.toUtf8() + "</GTIN><tpGTIN>" + QByteArray::number(lGtin.size()) + "</tpGTIN><xProd>"
            + Escapar(lProduto.xProd) + "</xProd><NCM>" + lProduto.NCM.toUtf8() + "</NCM><CEST>" + lProduto.CEST.toUtf8()
            + "</CEST>";
    TFakeSefaz::TRespostaSefaz r;
    r.Corpo = "<ccgConsGTINResponse xmlns=\"" + kWsdlGtin.toUtf8() + "\"><nfeResultMsg><retConsGTIN versao=\"1.00\" "
              "xmlns=\"" + kNFe.toUtf8() + "\"><verAplic>FAKE-CCG</verAplic><cStat>" + QByteArray::number(lProduto.CStat)
        + "</cStat><xMotivo>" + lMotivo + "</xMotivo><dhResp>" + Agora() + "</dhResp>" + lDados
        + "</retConsGTIN></nfeResultMsg></ccgConsGTINResponse>";
    return r;
}
