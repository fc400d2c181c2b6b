#include "TProcDFe.h"

#include "DOZuDFeConversao.h"
#include "DOZuXmlDocument.h"
#include "EDOZuDFeException.h"
#include "TPZ_String.h"
#include "TProcNFe.h"
#include "dznAuxiliar.h"
#include "dznConversao.h"
#include "dznLeitor.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kArquivoNaoEncontrado = QStringLiteral("Arquivo não encontrado");
const QString kNenhumValor = QStringLiteral("Nenhum valor informado");

// The text between the first AInicio and the next AFim, both left out; empty when either is missing.
QString TextoEntreMarcas(const QString &ATexto, const QString &AInicio, const QString &AFim)
{
    const qsizetype i = ATexto.indexOf(AInicio);
    if (i < 0)
        return QString();
    const qsizetype ini = i + AInicio.size();
    const qsizetype f = ATexto.indexOf(AFim, ini);
    return f < 0 ? QString() : ATexto.mid(ini, f - ini);
}

QString Elemento(const QString &ATag, const QString &AValor)
{
    return QLatin1Char('<') + ATag + QLatin1Char('>') + AValor + QStringLiteral("</") + ATag + QLatin1Char('>');
}

// Copies the element's text unchanged from T; an empty text leaves an optional element out
// (the schema refuses it empty).
QString Copia(const QString &ATag, const QString &ATexto)
{
    return Elemento(ATag, TextoEntreMarcas(ATexto, QLatin1Char('<') + ATag + QLatin1Char('>'),
                                           QStringLiteral("</") + ATag + QLatin1Char('>')));
}

QString CopiaOpcional(const QString &ATag, const QString &ATexto)
{
    const QString v =
        TextoEntreMarcas(ATexto, QLatin1Char('<') + ATag + QLatin1Char('>'), QStringLiteral("</") + ATag + QLatin1Char('>'));
    return v.trimmed().isEmpty() ? QString() : Elemento(ATag, v);
}

bool ArquivoExiste(const QString &APath) { return !APath.isEmpty() && QFileInfo(APath).isFile(); }

// The whole file as text: UTF-8, or Windows-1252 when the bytes are not UTF-8.
QString LerTexto(const QString &APath)
{
    QFile f(APath);
    if (!f.open(QIODevice::ReadOnly))
        throw EDOZuDFeException(QStringLiteral("Não foi possível abrir o arquivo: ") + APath);
    TLeitor L;
    L.CarregarArquivo(f);
    return L.Arquivo;
}

// The value of the first Id attribute that starts with the document tag, without the tag.
QString ChaveDoDocumento(const QString &ADocumento, const QString &ATagDFe)
{
    const QString marca = QStringLiteral("Id=\"") + ATagDFe;
    const qsizetype i = ADocumento.indexOf(marca);
    if (i < 0)
        return QString();
    const qsizetype ini = i + marca.size();
    const qsizetype f = ADocumento.indexOf(QLatin1Char('"'), ini);
    return f < 0 ? QString() : ADocumento.mid(ini, f - ini);
}

QString ChaveDoProtocolo(const QString &AProtocolo, const QString &ATagDFe)
{
    return TextoEntreMarcas(AProtocolo, QStringLiteral("<ch") + ATagDFe + QLatin1Char('>'),
                            QStringLiteral("</ch") + ATagDFe + QLatin1Char('>'))
        .trimmed();
}

// How one family writes the protocol it builds.
struct TFormaProtocolo {
    QString tagDFe;          // "NFe"
    QString versao;
    bool IdComoInformado;    // a number already holding "ID" is the Id as it stands
    bool FusoSempre;         // otherwise only from layout 3.10 on
};

// Finds, among the answer's protocols, the one of AChave with a number, and gives its text
// with the Id the layout requires. ANumeroVazio counts the groups of that key without a number.
QString ProtocoloDoRecibo(const QString &AArquivo, const QString &ATagDFe, const QString &AChave, QString &ANProt,
                          int &ANumeroVazio)
{
    TLeitor L;
    L.CarregarArquivo(AArquivo);
    const QString tagProt = QStringLiteral("prot") + ATagDFe;
    for (int n = 1;; ++n) {
        const QString grupo = L.rExtrai(1, tagProt, QString(), n);
        if (grupo.isEmpty())
            return QString();
        // A batch answers for several documents: a protocol of another key is never taken.
        if (L.rCampo(tcStr, QStringLiteral("ch") + ATagDFe).AsString() != AChave)
            continue;
        const QString numero = L.rCampo(tcStr, QStringLiteral("nProt")).AsString();
        if (numero.trimmed().isEmpty()) {
            ++ANumeroVazio;
            continue;
        }
        ANProt = numero;
        QString r = grupo;
        if (!r.contains(QLatin1String("infProt Id"))) {
            const QString n = TextoEntreMarcas(grupo, QStringLiteral("<nProt>"), QStringLiteral("</nProt>"));
            r.replace(QStringLiteral("<infProt>"), QStringLiteral("<infProt Id=\"ID%1\">").arg(n));
        }
        return r;
    }
}

// A situation answer holds the authorisation (or, for a cancelled document, the cancellation)
// with its number and time; the other values are the answer's first of each name. Empty when
// it is another document's or carries no protocol number.
QString ProtocoloDaSituacao(const QString &F, const TFormaProtocolo &AForma, const QString &AChave)
{
    const QString S = TextoEntreMarcas(F, QStringLiteral("<cStat>"), QStringLiteral("</cStat>")).trimmed();
    const bool cancelada = S == QLatin1String("101") || S == QLatin1String("151") || S == QLatin1String("155");
    const QString P = cancelada ? TextoEntreMarcas(F, QStringLiteral("<infCanc"), QStringLiteral("</infCanc>"))
                                : TextoEntreMarcas(F, QStringLiteral("<infProt"), QStringLiteral("</infProt>"));
    const QString N = TextoEntreMarcas(P, QStringLiteral("<nProt>"), QStringLiteral("</nProt>"));
    const QString tagCh = QStringLiteral("ch") + AForma.tagDFe;
    if (N.trimmed().isEmpty() || ChaveDoProtocolo(F, AForma.tagDFe) != AChave)
        return QString();
    QString cMsg;
    if (!TextoEntreMarcas(F, QStringLiteral("<xMsg>"), QStringLiteral("</xMsg>")).trimmed().isEmpty())
        cMsg = Copia(QStringLiteral("cMsg"), F) + Copia(QStringLiteral("xMsg"), F);
    return QStringLiteral("<prot%1 versao=\"%2\"><infProt Id=\"ID%3\">").arg(AForma.tagDFe, AForma.versao, N) +
           Copia(QStringLiteral("tpAmb"), F) + Copia(QStringLiteral("verAplic"), F) + Copia(tagCh, F) +
           Copia(QStringLiteral("dhRecbto"), P) + Copia(QStringLiteral("nProt"), P) +
           CopiaOpcional(QStringLiteral("digVal"), F) + Copia(QStringLiteral("cStat"), F) +
           Copia(QStringLiteral("xMotivo"), F) + cMsg + QStringLiteral("</infProt></prot") + AForma.tagDFe +
           QLatin1Char('>');
}

struct TCamposProtocolo {
    TDOZuTipoAmbiente tpAmb;
    QString verAplic, ch;
    TDateTime dhRecbto;
    QString nProt, digVal;
    int cStat;
    QString xMotivo;
    int cMsg;
    QString xMsg;
};

QString ProtocoloDosCampos(const TCamposProtocolo &C, const TFormaProtocolo &AForma)
{
    QString uf = C.verAplic.left(2);
    if (uf == QLatin1String("SV"))
        uf = CodigoIBGEParaSiglaUF(C.ch.left(2).toInt());
    const QString id = AForma.IdComoInformado && C.nProt.contains(QLatin1String("ID"))
                           ? C.nProt
                           : QStringLiteral("ID") + C.nProt;
    QString dh = FormatDateTime(QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss"), C.dhRecbto);
    if (AForma.FusoSempre || AForma.versao >= QLatin1String("3.10"))
        dh += FusoHorarioPorUF(uf, C.dhRecbto);
    // The values are data, not markup: an "&" in a status text must not break the document.
    const auto e = [](const QString &ATag, const QString &AValor) { return Elemento(ATag, AValor.toHtmlEscaped()); };
    QString r = QStringLiteral("<prot%1 versao=\"%2\"><infProt Id=\"%3\">").arg(AForma.tagDFe, AForma.versao, id.toHtmlEscaped());
    r += e(QStringLiteral("tpAmb"), DOZuTipoAmbienteParaTexto(C.tpAmb)) + e(QStringLiteral("verAplic"), C.verAplic) +
         e(QStringLiteral("ch") + AForma.tagDFe, C.ch) + e(QStringLiteral("dhRecbto"), dh) +
         e(QStringLiteral("nProt"), C.nProt);
    if (!C.digVal.isEmpty())
        r += e(QStringLiteral("digVal"), C.digVal);
    r += e(QStringLiteral("cStat"), QString::number(C.cStat)) + e(QStringLiteral("xMotivo"), C.xMotivo);
    if (!C.xMsg.isEmpty())
        r += e(QStringLiteral("cMsg"), QString::number(C.cMsg)) + e(QStringLiteral("xMsg"), C.xMsg);
    return r + QStringLiteral("</infProt></prot") + AForma.tagDFe + QLatin1Char('>');
}

// The document element alone, whatever surrounds it in the text; empty when it is not there.
QString ElementoDocumento(const QString &ADocumento, const QString &ATagDFe)
{
    const QString inicio = QLatin1Char('<') + ATagDFe + QStringLiteral(" xmlns");
    const QString fim = QStringLiteral("</") + ATagDFe + QLatin1Char('>');
    const qsizetype i = ADocumento.indexOf(inicio);
    if (i < 0)
        return QString();
    const qsizetype f = ADocumento.indexOf(fim, i);
    return f < 0 ? QString() : ADocumento.mid(i, f + fim.size() - i);
}

bool BemFormado(const QString &AXml)
{
    return XmlBemFormado(AXml.toUtf8());
}

// What can still go wrong once both texts are at hand; empty when they can be joined.
enum class TProblemaJuncao { Nenhum, SemDocumento, SemProtocolo, SemChave, OutraChave, Quebrado };

TProblemaJuncao ConferirJuncao(const QString &ADocumento, const QString &AProtocolo, const QString &ATagDFe)
{
    if (ADocumento.trimmed().isEmpty())
        return TProblemaJuncao::SemDocumento;
    if (AProtocolo.trimmed().isEmpty())
        return TProblemaJuncao::SemProtocolo;
    const QString chave = ChaveDoDocumento(ADocumento, ATagDFe).trimmed();
    if (chave.isEmpty())
        return TProblemaJuncao::SemChave;
    if (ChaveDoProtocolo(AProtocolo, ATagDFe) != chave)
        return TProblemaJuncao::OutraChave;
    if (ElementoDocumento(ADocumento, ATagDFe).isEmpty())
        return TProblemaJuncao::Quebrado;
    return TProblemaJuncao::Nenhum;
}

} // namespace

// ---------------------------------------------------------------- TProcNFe

bool TProcNFe::GerarXML()
{
    TGerador &G = Gerador();
    G.ListaDeAlertas.clear();
    const TFormaProtocolo forma{QStringLiteral("NFe"), Versao, true, false};

    if (XML_NFe.isEmpty() && XML_prot.isEmpty()) {
        QString protocolo;
        QString D;
        if (ArquivoExiste(PathNFe))
            D = LerTexto(PathNFe);
        else
            G.wAlerta(QStringLiteral("XR04"), QStringLiteral("NFE"), QStringLiteral("NFE"), kArquivoNaoEncontrado);
        chNFe = ChaveDoDocumento(D, QStringLiteral("NFe"));
        if (chNFe.trimmed().isEmpty())
            G.wAlerta(QStringLiteral("XR01"), QStringLiteral("ID/NFE"), QStringLiteral("Numero da chave da NFe"),
                      kNenhumValor);

        const bool semRecibo = PathRetConsReciNFe.isEmpty();
        const bool semSituacao = PathRetConsSitNFe.isEmpty();
        if (semRecibo && semSituacao) {
            if (chNFe.isEmpty() && nProt.isEmpty())
                G.wAlerta(QStringLiteral("XR06"), QStringLiteral("RECIBO/SITUAÇÃO"), QStringLiteral("RECIBO/SITUAÇÃO"),
                          kArquivoNaoEncontrado);
            else if (!nProt.trimmed().isEmpty())
                protocolo = ProtocoloDosCampos(
                    {tpAmb, verAplic, chNFe, dhRecbto, nProt, digVal, cStat, xMotivo, cMsg, xMsg}, forma);
        } else if (semSituacao) {
            if (!ArquivoExiste(PathRetConsReciNFe)) {
                G.wAlerta(QStringLiteral("XR06"), QStringLiteral("PROTOCOLO"), QStringLiteral("PROTOCOLO"),
                          kArquivoNaoEncontrado);
            } else {
                int semNumero = 0;
                protocolo = ProtocoloDoRecibo(PathRetConsReciNFe, QStringLiteral("NFe"), chNFe, nProt, semNumero);
                if (protocolo.isEmpty())
                    for (int i = 0; i < semNumero; ++i)
                        G.wAlerta(QStringLiteral("XR01"), QStringLiteral("PROTOCOLO/NFe"),
                                  QStringLiteral("Numero do protocolo"), kNenhumValor);
            }
        } else if (semRecibo) {
            if (!ArquivoExiste(PathRetConsSitNFe))
                G.wAlerta(QStringLiteral("XR06"), QStringLiteral("SITUAÇÃO"), QStringLiteral("SITUAÇÃO"),
                          kArquivoNaoEncontrado);
            else
                protocolo = ProtocoloDaSituacao(LerTexto(PathRetConsSitNFe), forma, chNFe);
        }
        XML_NFe = D;
        XML_prot = protocolo;
    }

    if (!G.ListaDeAlertas.isEmpty())
        return false;
    switch (ConferirJuncao(XML_NFe, XML_prot, QStringLiteral("NFe"))) {
    case TProblemaJuncao::SemDocumento:
        G.wAlerta(QStringLiteral("XR04"), QStringLiteral("NFE"), QStringLiteral("NFE"), kNenhumValor);
        return false;
    case TProblemaJuncao::SemProtocolo:
        G.wAlerta(QStringLiteral("XR01"), QStringLiteral("PROTOCOLO/NFe"), QStringLiteral("Numero do protocolo"),
                  kNenhumValor);
        return false;
    case TProblemaJuncao::SemChave:
        G.wAlerta(QStringLiteral("XR01"), QStringLiteral("ID/NFE"), QStringLiteral("Numero da chave da NFe"),
                  kNenhumValor);
        return false;
    case TProblemaJuncao::OutraChave:
        G.wAlerta(QStringLiteral("XR02"), QStringLiteral("PROTOCOLO/chNFe"), QStringLiteral("Chave de acesso do protocolo"),
                  QStringLiteral("Protocolo de outra NF-e"));
        return false;
    case TProblemaJuncao::Quebrado:
        break;
    case TProblemaJuncao::Nenhum:
        G.ArquivoFormatoXML.clear();
        G.wGrupo(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
        G.wGrupo(QStringLiteral("nfeProc versao=\"%1\" xmlns=\"%2\"").arg(Versao, kNamespaceNFe));
        G.wTexto(ElementoDocumento(XML_NFe, QStringLiteral("NFe")));
        G.wTexto(XML_prot);
        G.wGrupo(QStringLiteral("/nfeProc"));
        if (BemFormado(G.ArquivoFormatoXML))
            return true;
        G.ArquivoFormatoXML.clear();
        break;
    }
    G.wAlerta(QStringLiteral("XR03"), QStringLiteral("nfeProc"), QStringLiteral("Documento processado"),
              QStringLiteral("XML mal formado"));
    return false;
}

// ---------------------------------------------------------------- TProcDFe

TProcDFe::TProcDFe(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupo, const QString &AtagDFe)
    : FVersao(AVersao), FNameSpace(ANameSpace), FtagGrupo(AtagGrupo), FtagDFe(AtagDFe)
{
}

void TProcDFe::Assign(const TProcDFe &ASource)
{
    if (&ASource == this)
        return;
    PathDFe = ASource.PathDFe;
    PathRetConsReciDFe = ASource.PathRetConsReciDFe;
    PathRetConsSitDFe = ASource.PathRetConsSitDFe;
    Id = ASource.Id;
    tpAmb = ASource.tpAmb;
    verAplic = ASource.verAplic;
    chDFe = ASource.chDFe;
    dhRecbto = ASource.dhRecbto;
    nProt = ASource.nProt;
    digVal = ASource.digVal;
    cStat = ASource.cStat;
    xMotivo = ASource.xMotivo;
    cMsg = ASource.cMsg;
    xMsg = ASource.xMsg;
    XML_DFe = ASource.XML_DFe;
    XML_prot = ASource.XML_prot;
}

QString TProcDFe::GerarXML()
{
    const TFormaProtocolo forma{FtagDFe, FVersao, false, true};
    if (XML_DFe.isEmpty() && XML_prot.isEmpty()) {
        nProt = TPZ_String::GetNumber(nProt);
        if (!ArquivoExiste(PathDFe))
            throw EDOZuDFeException(kArquivoNaoEncontrado);
        const QString D = LerTexto(PathDFe);
        chDFe = ChaveDoDocumento(D, FtagDFe);
        if (chDFe.trimmed().isEmpty())
            throw EDOZuDFeException(QStringLiteral("Numero da chave da DFe:") + kNenhumValor);

        QString protocolo;
        const bool semRecibo = PathRetConsReciDFe.isEmpty();
        const bool semSituacao = PathRetConsSitDFe.isEmpty();
        if (semRecibo && semSituacao) {
            if (!nProt.isEmpty())
                protocolo = ProtocoloDosCampos(
                    {tpAmb, verAplic, chDFe, dhRecbto, nProt, digVal, cStat, xMotivo, cMsg, xMsg}, forma);
        } else if (semSituacao) {
            if (!ArquivoExiste(PathRetConsReciDFe))
                throw EDOZuDFeException(kArquivoNaoEncontrado);
            try {
                int semNumero = 0;
                protocolo = ProtocoloDoRecibo(PathRetConsReciDFe, FtagDFe, chDFe, nProt, semNumero);
            } catch (const std::exception &) {
                protocolo.clear();
            }
        } else if (semRecibo) {
            if (!ArquivoExiste(PathRetConsSitDFe))
                throw EDOZuDFeException(kArquivoNaoEncontrado);
            protocolo = ProtocoloDaSituacao(LerTexto(PathRetConsSitDFe), forma, chDFe);
        }
        XML_DFe = D;
        XML_prot = protocolo;
    }

    if (ConferirJuncao(XML_DFe, XML_prot, FtagDFe) != TProblemaJuncao::Nenhum)
        return QString();
    const QString r = QLatin1Char('<') + FtagGrupo + QLatin1Char(' ') + FNameSpace + QStringLiteral(" versao=\"") +
                      FVersao + QStringLiteral("\">") + ElementoDocumento(XML_DFe, FtagDFe) + XML_prot +
                      QStringLiteral("</") + FtagGrupo + QLatin1Char('>');
    return BemFormado(r) ? r : QString();
}
