#include "TAdmCSCNFCe.h"

#include "DOZuDFeConversao.h"
#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "DOZuXmlLeitura.h"
#include "TRetConsReciDFe.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace DOZuXmlLeitura;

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
    // Any prefix, attributes (a namespace declaration) or blanks in the tag, CDATA in the
    // value, and a text cut before the element closes.
    static const QRegularExpression kCodigo(QStringLiteral(
        "(<((?:[A-Za-z_][\\w.-]*:)?codigoCsc)(?:\\s[^>]*)?>)(?:<!\\[CDATA\\[[\\s\\S]*?(?:\\]\\]>|$)|[^<])*"
        "(?:(</\\2\\s*>)|$)"));
    QString r = AXml;
    return r.replace(kCodigo, QStringLiteral("\\1") + kMascara + QStringLiteral("\\3"));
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
    return LerResposta(XmlRetorno.toUtf8(), [this](const TDOZuXmlNode &raiz) {
        versao = Atributo(raiz, QStringLiteral("versao"));
        tpAmb = DOZuXmlLeitura::AmbienteDaResposta(Texto(raiz, "tpAmb"));
        bool ok = false;
        indOP = StrToIndOperacao(ok, Texto(raiz, "indOp"));
        if (!ok)
            indOP = ioConsultaCSC;
        cStat = Inteiro(raiz, "cStat");
        xMotivo = Texto(raiz, "xMotivo");
        FdadosCsc.Clear();
        for (const TDOZuXmlNode *no : raiz.Childrens().FindAllAnyNs(QStringLiteral("dadosCsc"))) {
            TRetdadosCscCollectionItem &item = FdadosCsc.New();
            item.idCsc = Inteiro(no, "idCsc");
            item.codigoCsc = Texto(no, "codigoCsc");
        }
        return true;
    });
}
