#include "TAdmCSCNFCe.h"

#include "DOZuDFeConversao.h"
#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "TRetConsReciDFe.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kMascara = QStringLiteral("********");

QString Elemento(const QString &ATag, const QString &AValor)
{
    return QLatin1Char('<') + ATag + QLatin1Char('>') + AValor + QStringLiteral("</") + ATag + QLatin1Char('>');
}

// Values come from the settings screens: a "<" or "&" in them must not change the request.
QString Escapar(const QString &AValor) { return AValor.toHtmlEscaped(); }

} // namespace

QString MascararCodigosCSC(const QString &AXml)
{
    static const QRegularExpression kCodigo(
        QStringLiteral("(<(?:[A-Za-z_][\\w.-]*:)?codigoCsc>)[^<]*(</(?:[A-Za-z_][\\w.-]*:)?codigoCsc>)"));
    QString r = AXml;
    return r.replace(kCodigo, QStringLiteral("\\1") + kMascara + QStringLiteral("\\2"));
}

QString TAdmCSCNFCe::ObterNomeArquivo() const
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-ped-csc.xml");
}

QString TAdmCSCNFCe::GerarXML(bool AMascararCSC) const
{
    QString r = QStringLiteral("<admCscNFCe xmlns=\"%1\" versao=\"%2\">").arg(kNamespaceNFe, Escapar(Versao));
    r += Elemento(QStringLiteral("tpAmb"), DOZuTipoAmbienteParaTexto(tpAmb));
    r += Elemento(QStringLiteral("indOp"), IndOperacaoToStr(indOP));
    r += Elemento(QStringLiteral("raizCNPJ"), Escapar(raizCNPJ));
    if (indOP == ioRevogaCSC) {
        const QString id = QStringLiteral("%1").arg(idCsc, 6, 10, QLatin1Char('0'));
        r += QStringLiteral("<dadosCsc>") + Elemento(QStringLiteral("idCsc"), id) +
             Elemento(QStringLiteral("codigoCsc"), AMascararCSC ? kMascara : Escapar(codigoCsc)) +
             QStringLiteral("</dadosCsc>");
    }
    return r + QStringLiteral("</admCscNFCe>");
}

bool TRetAdmCSCNFCe::LerXml()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TDOZuXmlDocument doc;
        doc.LoadFromXml(XmlRetorno.toUtf8());
        const TDOZuXmlNode *raiz = doc.Root();
        if (!raiz)
            return true;
        const TDOZuXMLNodeList &filhos = raiz->Childrens();
        auto texto = [&filhos](const char *ANome) {
            return ConteudoNoTipado(filhos.FindAnyNs(QLatin1String(ANome)), tcStr).AsString();
        };
        versao = ConteudoAtributoAparado(raiz->Attributes().Items(QStringLiteral("versao")));
        tpAmb = AmbienteDaResposta(texto("tpAmb"));
        bool ok = false;
        indOP = StrToIndOperacao(ok, texto("indOp"));
        if (!ok)
            indOP = ioConsultaCSC;
        cStat = ConteudoNoTipado(filhos.FindAnyNs(QStringLiteral("cStat")), tcInt).AsInteger();
        xMotivo = texto("xMotivo");
        FdadosCsc.Clear();
        for (const TDOZuXmlNode *no : filhos.FindAllAnyNs(QStringLiteral("dadosCsc"))) {
            const TDOZuXMLNodeList &d = no->Childrens();
            TRetdadosCscCollectionItem &item = FdadosCsc.New();
            item.idCsc = ConteudoNoTipado(d.FindAnyNs(QStringLiteral("idCsc")), tcInt).AsInteger();
            item.codigoCsc = ConteudoNoTipado(d.FindAnyNs(QStringLiteral("codigoCsc")), tcStr).AsString();
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
