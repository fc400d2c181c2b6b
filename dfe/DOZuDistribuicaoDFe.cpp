/*
 * Builds the distDFeInt request and reads its answer into typed records. On the reading side,
 * LerXml parses the answer held in XmlRetorno, and the batch reader decodes, unpacks and parses
 * one docZip item at a time, choosing a reader by the root element's name. Those readers receive
 * an index into docZip and write to that shared list, and the folder and file name are worked out
 * from what they stored. XmlRetorno must therefore be filled before LerXml, and an item must be
 * parsed before it is named. LerXMLFromFile runs the whole path and saves the documents when the
 * owner's settings ask for it.
 */
#include "DOZuDistribuicaoDFe.h"
#include "TPZ_String.h"
#include "TPZ_Compressao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zlib.h>

#include "DOZuChaveAcesso.h"
#include "DOZuDFeArquivosConf.h"
#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "DOZuXmlLeitura.h"
#include "DOZuXmlReader.h"
#include "EDOZuDFeException.h"
#include "dznConversao.h"

using namespace DOZuXmlLeitura;

namespace {

// Inflates raw deflate data, refusing output beyond the limit.
QByteArray InflarBruto(const char *ADados, qsizetype ATamanho, qsizetype ALimite)
{
    // Negative window bits tell zlib to expect bare deflate data with no header or trailer, so
    // callers must step over any container header first.
    const TPZ_Compressao::TInflado r = TPZ_Compressao::Inflar(ADados, ATamanho, -MAX_WBITS, ALimite);
    switch (r.Resultado) {
    case TPZ_Compressao::Inflado:
        return r.Dados;
    case TPZ_Compressao::AcimaDoLimite:
        throw EDOZuDFeException(QStringLiteral("Documento descompactado maior que o limite de %1 bytes.").arg(ALimite));
    case TPZ_Compressao::Incompleto:
        throw EDOZuDFeException(QStringLiteral("Documento compactado incompleto."));
    // Damaged data leaves the switch and meets the general error below.
    case TPZ_Compressao::Danificado:
        break;
    }
    throw EDOZuDFeException(QStringLiteral("Documento compactado inválido."));
}

// Reads two bytes with the low one first: 0x34 0x12 gives 0x1234. The quint8 casts stop a byte
// above 0x7F from being sign-extended. The caller must make sure that p + 1 is inside the array.
quint16 LE16(const QByteArray &d, qsizetype p)
{
    return quint16(quint8(d[p])) | quint16(quint8(d[p + 1]) << 8);
}

} // namespace

// Text that is empty, not a number or negative becomes fifteen zeros rather than an error; "123"
// becomes "000000000000123".
QString FormatarNSU(const QString &ANSU)
{
    bool ok = false;
    const qint64 n = ANSU.trimmed().toLongLong(&ok);
    // The width of 15 is a minimum, so a longer number is not cut.
    return QStringLiteral("%1").arg(ok && n >= 0 ? n : 0, 15, 10, QLatin1Char('0'));
}

// The container is recognised by its first bytes, not by a declared type: gzip, then ZIP, then
// zlib. Each branch finds where the compressed data starts and leaves the size limit to
// InflarBruto, except for stored ZIP entries, which are checked here. Anything else raises the
// same "inválido" error.
QByteArray DescompactarDocZip(const QByteArray &ADados, qsizetype ALimite)
{
    const auto invalido = [] { return EDOZuDFeException(QStringLiteral("Documento compactado inválido.")); };
    const qsizetype n = ADados.size();
    if (n >= 10 && quint8(ADados[0]) == 0x1F && quint8(ADados[1]) == 0x8B) {
        // gzip member: the header is skipped by hand so the trailer's CRC never stops the read.
        if (ADados[2] != 8)
            throw invalido();
        // The flag bits say which optional fields follow the fixed 10 bytes. They have to be
        // skipped in the order used below, because their positions depend on one another.
        const quint8 flags = quint8(ADados[3]);
        qsizetype p = 10;
        // The extra field starts with its own length in two bytes, and the test keeps LE16 inside
        // the buffer. With a length of 5, p moves from 10 to 17.
        if (flags & 0x04) {
            if (p + 2 > n)
                throw invalido();
            p += 2 + LE16(ADados, p);
        }
        // File name first, then comment, both ended by a zero byte.
        for (quint8 f : {quint8(0x08), quint8(0x10)})
            if (flags & f) {
                while (p < n && ADados[p] != '\0')
                    ++p;
                // Steps over the zero byte. If the text ran to the end of the buffer without one,
                // p becomes n + 1 and the check below rejects it.
                ++p;
            }
        // The header's own two-byte check value is skipped, not compared.
        if (flags & 0x02)
            p += 2;
        // One test covers the skips above, which may have moved p past the end. It must come
        // before the pointer arithmetic, or n - p would be negative.
        if (p > n)
            throw invalido();
        // The length still includes the gzip trailer; a deflate stream marks its own end, so the
        // trailer need not be cut off.
        return InflarBruto(ADados.constData() + p, n - p, ALimite);
    }
    // 30 bytes is the fixed part of a ZIP local header, so the reads at offsets 8, 26 and 28 stay
    // in range.
    if (n >= 30 && ADados.startsWith(QByteArray("PK\x03\x04", 4))) {
        const quint16 metodo = LE16(ADados, 8);
        // The data follows the fixed header, the file name and the extra field. A name of 8 bytes
        // and no extra field give 30 + 8 + 0 = 38.
        const qsizetype inicio = 30 + qsizetype(LE16(ADados, 26)) + LE16(ADados, 28);
        if (inicio > n)
            throw invalido();
        // Method 0 means the entry is stored without compression, so its bytes are returned as
        // they are.
        if (metodo == 0) {
            // Sizes may sit in a trailing descriptor: take up to the central directory.
            qsizetype fim = ADados.indexOf(QByteArray("PK\x01\x02", 4), inicio);
            // Without a central directory the entry is taken to run to the end of the buffer.
            if (fim < 0)
                fim = n;
            // Stored data never passes through InflarBruto, so the limit has to be applied here as
            // well.
            if (fim - inicio > ALimite)
                throw EDOZuDFeException(
                    QStringLiteral("Documento descompactado maior que o limite de %1 bytes.").arg(ALimite));
            return ADados.mid(inicio, fim - inicio);
        }
        // Method 8 is deflate, the one compressed method accepted.
        if (metodo != 8)
            throw invalido();
        return InflarBruto(ADados.constData() + inicio, n - inicio, ALimite);
    }
    // A zlib header has 8 in the low half of its first byte, and its two bytes read as one
    // big-endian number divide by 31: 0x78 0x9C is 30876, or 31 × 996. Bit 0x20 announces a preset
    // dictionary, which is not available here, so such a stream is refused. Skipping the two bytes
    // leaves bare deflate data.
    if (n >= 2 && (quint8(ADados[0]) & 0x0F) == 8 && ((quint8(ADados[0]) << 8) | quint8(ADados[1])) % 31 == 0
        && !(quint8(ADados[1]) & 0x20))
        return InflarBruto(ADados.constData() + 2, n - 2, ALimite);
    throw invalido();
}

// ---------------------------------------------------------------------------------------------

TDistDFeInt::TDistDFeInt(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupoMsg,
                         const QString &AtagconsChDFe, const QString &AtagchDFe, bool AGerarcUFAutor)
    : pVersao(AVersao), pNameSpace(ANameSpace), ptagGrupoMsg(AtagGrupoMsg), ptagconsChDFe(AtagconsChDFe),
      ptagchDFe(AtagchDFe), pGerarcUFAutor(AGerarcUFAutor)
{
}

// Writes one query per request: a filled NSU wins over Chave, and with both empty the request asks
// for what follows ultNSU. The call also changes the object, since CNPJCPF is left in its cleaned
// and padded form.
QString TDistDFeInt::GerarXML()
{
    QString uf;
    if (pGerarcUFAutor && cUFAutor > 0)
        uf = QStringLiteral("<cUFAutor>%1</cUFAutor>").arg(cUFAutor);

    CNPJCPF = TPZ_String::GetNumbersAndLetters(CNPJCPF.trimmed()).toUpper();
    // The length decides the document type. One to 11 characters are zero-filled to 11 and sent as
    // CPF; 12 or 13 are filled to 14 and sent as CNPJ, so a CNPJ that lost one leading zero is
    // restored. A text longer than 14 keeps its first 14 characters.
    const qsizetype n = CNPJCPF.size();
    if (n >= 1 && n <= 11)
        CNPJCPF = CNPJCPF.rightJustified(11, QLatin1Char('0'));
    else if (n > 0 && n != 14)
        CNPJCPF = CNPJCPF.rightJustified(14, QLatin1Char('0'), true);
    const QString doc = CNPJCPF.size() == 14 ? QStringLiteral("<CNPJ>%1</CNPJ>").arg(CNPJCPF)
                                              : QStringLiteral("<CPF>%1</CPF>").arg(CNPJCPF);

    // Both NSU forms go through FormatarNSU, so an empty ultNSU is sent as fifteen zeros.
    QString consulta;
    if (!NSU.isEmpty())
        consulta = QStringLiteral("<consNSU><NSU>") + FormatarNSU(NSU) + QStringLiteral("</NSU></consNSU>");
    else if (!Chave.isEmpty())
        consulta = QStringLiteral("<%1><%2>%3</%2></%1>").arg(ptagconsChDFe, ptagchDFe, Chave);
    else
        consulta = QStringLiteral("<distNSU><ultNSU>") + FormatarNSU(ultNSU) + QStringLiteral("</ultNSU></distNSU>");

    // pNameSpace is placed in the tag as it stands, so it must be a complete attribute and not
    // just the address.
    QString corpo = QStringLiteral("<distDFeInt ") + pNameSpace + QStringLiteral(" versao=\"") + pVersao
        + QStringLiteral("\"><tpAmb>") + PcnTipoAmbienteParaTexto(tpAmb) + QStringLiteral("</tpAmb>") + uf + doc
        + consulta + QStringLiteral("</distDFeInt>");
    // The outer group is written only when the constructor was given a name for it.
    if (!ptagGrupoMsg.isEmpty())
        corpo = QLatin1Char('<') + ptagGrupoMsg + QLatin1Char('>') + corpo + QStringLiteral("</") + ptagGrupoMsg
            + QLatin1Char('>');
    return corpo;
}

// Uses local time to the second, so two calls within the same second give the same name.
QString TDistDFeInt::ObterNomeArquivo()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-con-dist-dfe.xml");
}

// ---------------------------------------------------------------------------------------------

TRetDistDFeInt::TRetDistDFeInt(TArquivosConf *AOwner, const QString &AtpDFe) : FOwner(AOwner), FtpDFe(AtpDFe) {}

TRetDistDFeInt::~TRetDistDFeInt() = default;

// An empty answer returns false before any field is touched. Otherwise LerResposta hands the root
// element to the lambda, which fills the header fields first and then the batch, so a bad docZip
// does not cost the caller cStat, ultNSU or maxNSU.
bool TRetDistDFeInt::LerXml()
{
    if (XmlRetorno.isEmpty())
        return false;
    // XML starts as the whole answer, and LerDocumentoDecodificado replaces it with each unpacked
    // document in turn.
    XML = XmlRetorno;
    return LerResposta(XmlRetorno, [this](const TDOZuXmlNode &raiz) {
        versao = Atributo(raiz, QStringLiteral("versao"));
        tpAmb = AmbienteDaResposta(Texto(raiz, QStringLiteral("tpAmb")));
        verAplic = Texto(raiz, QStringLiteral("verAplic"));
        cStat = Inteiro(raiz, QStringLiteral("cStat"));
        xMotivo = Texto(raiz, QStringLiteral("xMotivo"));
        dhResp = DataHora(raiz, QStringLiteral("dhResp"));
        ultNSU = Texto(raiz, QStringLiteral("ultNSU"));
        maxNSU = Texto(raiz, QStringLiteral("maxNSU"));
        // The batch is optional; an answer without one still reads as successful.
        if (const TDOZuXmlNode *lote = Filho(raiz, QStringLiteral("loteDistDFeInt")))
            LerLoteDistDFeInt(*lote);
        return true;
    });
}

// Empties the list, then handles the items in order. Bad base64 or a bad container raises and ends
// the loop: earlier items stay complete, the failing one keeps an empty XML, and later ones are
// not added.
void TRetDistDFeInt::LerLoteDistDFeInt(const TDOZuXmlNode &ALote)
{
    docZip.Clear();
    const TDOZuXmlNodeArray itens = ALote.Childrens().FindAllAnyNs(QStringLiteral("docZip"));
    for (int i = 0; i < itens.size(); ++i) {
        const TDOZuXmlNode &no = *itens[i];
        // The list holds pointers to its items, so this reference stays valid as the list grows.
        // Because the list was cleared, i is also the new item's index, which the readers below
        // rely on.
        TdocZipCollectionItem &item = docZip.New();
        item.NSU = Atributo(no, QStringLiteral("NSU"));
        item.schema = PcnTextoParaSchemaDFe(Atributo(no, QStringLiteral("schema")));
        item.InfZip = no.Content();
        QByteArray b64 = item.InfZip.toLatin1();
        // Decoding below stops at the first character outside the base64 alphabet, so line breaks
        // and indentation from the XML must go first.
        b64.replace(' ', "").replace('\r', "").replace('\n', "").replace('\t', "");
        const auto decodificado = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decodificado)
            throw EDOZuDFeException(QStringLiteral("docZip com base64 inválido (NSU %1).").arg(item.NSU));
        // The size limit is the default kTamanhoMaximoDocZip.
        LerDocumentoDecodificado(DescompactarDocZip(decodificado.decoded), i);
        // Must follow the parsing, since folder and name come from the parsed fields. When both
        // are empty the result is just "/", which Gravar skips.
        item.NomeArq = GerarPathDistribuicao(item) + QLatin1Char('/') + GerarNomeArquivo(item);
    }
}

// Chooses the reader by root name, built from FtpDFe: with "NFe" these are resNFe, nfeProc and
// procEventoNFe. An unknown root is not an error; the item simply keeps an empty XML and is not
// saved.
void TRetDistDFeInt::LerDocumentoDecodificado(const QByteArray &ADados, int AIndex)
{
    XML = ADados;
    TdocZipCollectionItem &item = docZip.Items(AIndex);
    TDOZuXmlDocument doc;
    doc.LoadFromXml(ADados);
    const TDOZuXmlNode *raiz = doc.Root();
    if (raiz == nullptr)
        return;
    const QString nome = raiz->Name();
    const QString minusculo = FtpDFe.toLower();
    if (nome == QStringLiteral("res") + FtpDFe)
        LerResumo(*raiz, AIndex);
    else if (nome == QStringLiteral("resEvento"))
        LerResumoEvento(*raiz, AIndex);
    else if (nome == minusculo + QStringLiteral("Proc") || nome == minusculo + QStringLiteral("OSProc")
             || nome == minusculo + QStringLiteral("SimpProc") || nome == QStringLiteral("GTVeProc"))
        LerDocumento(*raiz, AIndex);
    else if (nome == QStringLiteral("procEvento") + FtpDFe) {
        // The result is kept rather than acted on at once, so that detEvento and retEvento are
        // still read when the event element is missing.
        const bool temEvento = LerEvento(*raiz, AIndex);
        // The NF-e layout keeps detEvento inside evento/infEvento, not beside it.
        const TDOZuXmlNode *det = Filho(*raiz, QStringLiteral("detEvento"));
        // The outer position is tried first, and the nested one only if that fails.
        if (det == nullptr)
            if (const TDOZuXmlNode *ev = Filho(*raiz, QStringLiteral("evento")))
                if (const TDOZuXmlNode *inf = Filho(*ev, QStringLiteral("infEvento")))
                    det = Filho(*inf, QStringLiteral("detEvento"));
        if (det != nullptr)
            LerGrupo_detEvento(*det, AIndex);
        // The answer may be named retEvento or carry the type, as in retEventoCTe, so both names
        // are tried.
        if (const TDOZuXmlNode *ret = Filho(*raiz, QStringLiteral("retEvento")))
            LerGrupo_retEvento(*ret, AIndex);
        if (const TDOZuXmlNode *ret = Filho(*raiz, QStringLiteral("retEvento") + FtpDFe))
            LerGrupo_retEvento(*ret, AIndex);
        // Without an event element the item's XML stays empty, which keeps it from being saved.
        if (!temEvento)
            return;
    } else
        return;
    // OuterXml is taken from the root element, so the XML declaration is put back in front. A
    // filled XML also marks the item as recognised, as LerXMLFromFile saves no item without it.
    item.XML = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + raiz->OuterXml();
}

// Fills resDFe from a summary. The key's tag depends on the type, such as chNFe, while the
// situation is read from cSitNFe whatever the type.
void TRetDistDFeInt::LerResumo(const TDOZuXmlNode &ANode, int AIndex)
{
    TresDFe &r = docZip.Items(AIndex).resDFe;
    r.chDFe = Texto(ANode, QStringLiteral("ch") + FtpDFe);
    r.CNPJCPF = CNPJouCPF(ANode);
    r.xNome = Texto(ANode, QStringLiteral("xNome"));
    r.IE = Texto(ANode, QStringLiteral("IE"));
    r.dhEmi = DataHora(ANode, QStringLiteral("dhEmi"));
    bool ok = true;
    r.tpNF = PcnTextoParaTipoNFe(ok, Texto(ANode, QStringLiteral("tpNF")));
    r.vNF = Currency(Decimal(ANode, QStringLiteral("vNF"), tcDe2));
    r.digVal = Texto(ANode, QStringLiteral("digVal"));
    r.dhRecbto = DataHora(ANode, QStringLiteral("dhRecbto"));
    r.nProt = Texto(ANode, QStringLiteral("nProt"));
    r.cSitDFe = PcnTextoParaSituacaoDFe(ok, Texto(ANode, QStringLiteral("cSitNFe")));
}

// Fills resEvento, not resDFe; the folder and file name of an event summary use the type, key,
// sequence and date stored here.
void TRetDistDFeInt::LerResumoEvento(const TDOZuXmlNode &ANode, int AIndex)
{
    TresEvento &r = docZip.Items(AIndex).resEvento;
    r.chDFe = Texto(ANode, QStringLiteral("ch") + FtpDFe);
    r.CNPJCPF = CNPJouCPF(ANode);
    r.cOrgao = Inteiro(ANode, QStringLiteral("cOrgao"));
    r.dhEvento = DataHora(ANode, QStringLiteral("dhEvento"));
    bool ok = true;
    r.tpEvento = PcnTextoParaTipoEventoDFe(ok, Texto(ANode, QStringLiteral("tpEvento")), FtpDFe);
    r.nSeqEvento = qint8(Inteiro(ANode, QStringLiteral("nSeqEvento")));
    r.xEvento = Texto(ANode, QStringLiteral("xEvento"));
    r.dhRecbto = DataHora(ANode, QStringLiteral("dhRecbto"));
    r.nProt = Texto(ANode, QStringLiteral("nProt"));
}

// Reduces a full document to the same resDFe fields a summary gives, so naming works alike for
// both. Absent groups leave their fields at the defaults.
void TRetDistDFeInt::LerDocumento(const TDOZuXmlNode &ANode, int AIndex)
{
    const TDOZuXmlNode *documento = Filho(ANode, FtpDFe);
    // CT-e has variants whose document element has another name inside the Proc wrapper.
    if (documento == nullptr && FtpDFe == QStringLiteral("CTe")) {
        documento = Filho(ANode, QStringLiteral("CTeOS"));
        if (documento == nullptr)
            documento = Filho(ANode, QStringLiteral("CTeSimp"));
    }
    if (documento != nullptr) {
        // CT-e spells this tag infCte, with a small "t", so joining "inf" and "CTe" would not find
        // it.
        const QString nomeInf = FtpDFe == QStringLiteral("CTe") ? QStringLiteral("infCte") : QStringLiteral("inf") + FtpDFe;
        if (const TDOZuXmlNode *inf = Filho(*documento, nomeInf)) {
            // The Id is a prefix followed by the 44-character key, as in "NFe" + key; taking the
            // last 44 drops a prefix of any length.
            docZip.Items(AIndex).resDFe.chDFe = Atributo(*inf, QStringLiteral("Id")).right(44);
            if (const TDOZuXmlNode *g = Filho(*inf, QStringLiteral("ide")))
                LerGrupo_ide(*g, AIndex);
            if (const TDOZuXmlNode *g = Filho(*inf, QStringLiteral("emit")))
                LerGrupo_emit(*g, AIndex);
            // total and vPrest both store into vNF, so that field holds the document's value
            // whichever group the layout uses.
            if (const TDOZuXmlNode *g = Filho(*inf, QStringLiteral("total")))
                LerGrupo_total(*g, AIndex);
            if (const TDOZuXmlNode *g = Filho(*inf, QStringLiteral("vPrest")))
                LerGrupo_vPrest(*g, AIndex);
        }
    }
    // The protocol sits beside the document element, not inside it, and is read even if that
    // element was not found.
    if (const TDOZuXmlNode *prot = Filho(ANode, QStringLiteral("prot") + FtpDFe))
        if (const TDOZuXmlNode *inf = Filho(*prot, QStringLiteral("infProt")))
            LerGrupo_infProt(*inf, AIndex);
}

void TRetDistDFeInt::LerGrupo_ide(const TDOZuXmlNode &ANode, int AIndex)
{
    TresDFe &r = docZip.Items(AIndex).resDFe;
    r.dhEmi = DataHora(ANode, QStringLiteral("dhEmi"));
    // Zero means dhEmi gave no date. Layouts that carry only a day use dEmi, which is read as a
    // date without time.
    if (r.dhEmi == 0)
        r.dhEmi = DataHora(ANode, QStringLiteral("dEmi"), tcDat);
    bool ok = true;
    r.tpNF = PcnTextoParaTipoNFe(ok, Texto(ANode, QStringLiteral("tpNF")));
}

// The issuer's data read here also chooses the download folder in GerarPathDistribuicao.
void TRetDistDFeInt::LerGrupo_emit(const TDOZuXmlNode &ANode, int AIndex)
{
    TresDFe &r = docZip.Items(AIndex).resDFe;
    r.CNPJCPF = CNPJouCPF(ANode);
    r.xNome = Texto(ANode, QStringLiteral("xNome"));
    r.IE = Texto(ANode, QStringLiteral("IE"));
}

void TRetDistDFeInt::LerGrupo_total(const TDOZuXmlNode &ANode, int AIndex)
{
    if (const TDOZuXmlNode *tot = Filho(ANode, QStringLiteral("ICMSTot")))
        docZip.Items(AIndex).resDFe.vNF = Currency(Decimal(*tot, QStringLiteral("vNF"), tcDe2));
}

// The service total takes the place of the invoice total, so callers read one field for both kinds
// of document.
void TRetDistDFeInt::LerGrupo_vPrest(const TDOZuXmlNode &ANode, int AIndex)
{
    docZip.Items(AIndex).resDFe.vNF = Currency(Decimal(ANode, QStringLiteral("vTPrest"), tcDe2));
}

void TRetDistDFeInt::LerGrupo_infProt(const TDOZuXmlNode &ANode, int AIndex)
{
    TresDFe &r = docZip.Items(AIndex).resDFe;
    r.digVal = Texto(ANode, QStringLiteral("digVal"));
    r.dhRecbto = DataHora(ANode, QStringLiteral("dhRecbto"));
    r.nProt = Texto(ANode, QStringLiteral("nProt"));
    // Only these four codes change the situation; another code, or none, leaves the value already
    // there, which starts as snAutorizado.
    switch (Inteiro(ANode, QStringLiteral("cStat"))) {
    case 100: r.cSitDFe = snAutorizado; break;
    case 101: r.cSitDFe = snCancelado; break;
    case 110: r.cSitDFe = snDenegado; break;
    case 132: r.cSitDFe = snEncerrado; break;
    default: break;
    }
}

// Returns whether the event element exists, not whether it had content: true also comes back when
// infEvento is missing and procEvento keeps its defaults.
bool TRetDistDFeInt::LerEvento(const TDOZuXmlNode &ANode, int AIndex)
{
    const TDOZuXmlNode *evento = Filho(ANode, QStringLiteral("evento"));
    // The tag may carry the type, as in eventoCTe.
    if (evento == nullptr)
        evento = Filho(ANode, QStringLiteral("evento") + FtpDFe);
    if (evento == nullptr)
        return false;
    TprocEvento &p = docZip.Items(AIndex).procEvento;
    if (const TDOZuXmlNode *inf = Filho(*evento, QStringLiteral("infEvento"))) {
        p.Id = Atributo(*inf, QStringLiteral("Id"));
        p.cOrgao = Inteiro(*inf, QStringLiteral("cOrgao"));
        p.tpAmb = AmbienteDaResposta(Texto(*inf, QStringLiteral("tpAmb")));
        p.CNPJ = CNPJouCPF(*inf);
        p.chDFe = Texto(*inf, QStringLiteral("ch") + FtpDFe);
        p.dhEvento = DataHora(*inf, QStringLiteral("dhEvento"));
        bool ok = true;
        p.tpEvento = PcnTextoParaTipoEventoDFe(ok, Texto(*inf, QStringLiteral("tpEvento")), FtpDFe);
        p.nSeqEvento = Inteiro(*inf, QStringLiteral("nSeqEvento"));
        p.verEvento = Texto(*inf, QStringLiteral("verEvento"));
    }
    return true;
}

// Reads a field set shared by different event types, so a given event fills just part of it; for
// instance, a cancellation has xJust and a correction has xCorrecao.
void TRetDistDFeInt::LerGrupo_detEvento(const TDOZuXmlNode &ANode, int AIndex)
{
    TprocEvento_DetEvento &d = docZip.Items(AIndex).procEvento.DetEvento;
    d.Versao = Atributo(ANode, QStringLiteral("versao"));
    d.nProt = Texto(ANode, QStringLiteral("nProt"));
    d.xJust = Texto(ANode, QStringLiteral("xJust"));
    d.xCorrecao = Texto(ANode, QStringLiteral("xCorrecao"));
    d.DescEvento = Texto(ANode, QStringLiteral("descEvento"));
    d.tpAutor = Inteiro(ANode, QStringLiteral("tpAutor"));
    d.verAplic = Texto(ANode, QStringLiteral("verAplic"));
    if (const TDOZuXmlNode *g = Filho(ANode, QStringLiteral("CTe")))
        LerGrupo_detEvento_CTe(*g, AIndex);
    if (const TDOZuXmlNode *g = Filho(ANode, QStringLiteral("emit")))
        LerGrupo_detEvento_emit(*g, AIndex);
    // These entries are direct children of detEvento with no group around them, so the node itself
    // is passed on.
    LerGrupo_detEvento_itensAverbados(ANode, AIndex);
}

void TRetDistDFeInt::LerGrupo_detEvento_CTe(const TDOZuXmlNode &ANode, int AIndex)
{
    TDetEventoCTe &c = docZip.Items(AIndex).procEvento.DetEvento.CTe;
    c.chCTe = Texto(ANode, QStringLiteral("chCTe"));
    bool ok = true;
    c.modal = PcnTextoParaModal(ok, Texto(ANode, QStringLiteral("modal")));
    c.dhEmi = DataHora(ANode, QStringLiteral("dhEmi"));
    c.nProt = Texto(ANode, QStringLiteral("nProt"));
    c.dhRecbto = DataHora(ANode, QStringLiteral("dhRecbto"));
}

void TRetDistDFeInt::LerGrupo_detEvento_emit(const TDOZuXmlNode &ANode, int AIndex)
{
    TDetEventoEmit &e = docZip.Items(AIndex).procEvento.DetEvento.Emit;
    e.CNPJ = Texto(ANode, QStringLiteral("CNPJ"));
    e.IE = Texto(ANode, QStringLiteral("IE"));
    e.xNome = Texto(ANode, QStringLiteral("xNome"));
}

void TRetDistDFeInt::LerGrupo_detEvento_itensAverbados(const TDOZuXmlNode &ANode, int AIndex)
{
    TitensAverbadosCollection &lista = docZip.Items(AIndex).procEvento.DetEvento.itensAverbados;
    // Cleared first so that reading the same item again does not double the entries.
    lista.Clear();
    for (const TDOZuXmlNode *no : ANode.Childrens().FindAllAnyNs(QStringLiteral("itensAverbados"))) {
        TitensAverbadosCollectionItem &it = lista.New();
        it.dhEmbarque = DataHora(*no, QStringLiteral("dhEmbarque"));
        it.dhAverbacao = DataHora(*no, QStringLiteral("dhAverbacao"));
        it.nDue = Texto(*no, QStringLiteral("nDue"));
        it.nItem = Inteiro(*no, QStringLiteral("nItem"));
        it.nItemDue = Inteiro(*no, QStringLiteral("nItemDue"));
        it.qItem = Decimal(*no, QStringLiteral("qItem"), tcDe4);
        it.motAlteracao = Inteiro(*no, QStringLiteral("motAlteracao"));
    }
}

// Stores the service's reply to the event apart from the event itself, so the two statuses and
// dates do not mix. Without infEvento the defaults stay.
void TRetDistDFeInt::LerGrupo_retEvento(const TDOZuXmlNode &ANode, int AIndex)
{
    const TDOZuXmlNode *inf = Filho(ANode, QStringLiteral("infEvento"));
    if (inf == nullptr)
        return;
    TprocEvento_RetInfEvento &r = docZip.Items(AIndex).procEvento.RetInfEvento;
    r.Id = Atributo(*inf, QStringLiteral("Id"));
    r.tpAmb = AmbienteDaResposta(Texto(*inf, QStringLiteral("tpAmb")));
    r.verAplic = Texto(*inf, QStringLiteral("verAplic"));
    r.cOrgao = Inteiro(*inf, QStringLiteral("cOrgao"));
    r.cStat = Inteiro(*inf, QStringLiteral("cStat"));
    r.xMotivo = Texto(*inf, QStringLiteral("xMotivo"));
    r.chDFe = Texto(*inf, QStringLiteral("ch") + FtpDFe);
    bool ok = true;
    r.tpEvento = PcnTextoParaTipoEventoDFe(ok, Texto(*inf, QStringLiteral("tpEvento")), FtpDFe);
    r.xEvento = Texto(*inf, QStringLiteral("xEvento"));
    r.nSeqEvento = Inteiro(*inf, QStringLiteral("nSeqEvento"));
    r.CNPJDest = Texto(*inf, QStringLiteral("CNPJDest"));
    r.dhRegEvento = DataHora(*inf, QStringLiteral("dhRegEvento"));
    r.nProt = Texto(*inf, QStringLiteral("nProt"));
}

// Returns an empty folder when there is no owner or the schema is not handled, and that leads
// Gravar to skip the item. Events are filed by the event's own type, document and date, documents
// by the issuer and issue date.
QString TRetDistDFeInt::GerarPathDistribuicao(const TdocZipCollectionItem &AItem)
{
    if (FOwner == nullptr)
        return QString();
    const TresDFe &r = AItem.resDFe;
    switch (AItem.schema) {
    case schresEvento:
        return FOwner->GetPathDownloadEvento(AItem.resEvento.tpEvento, r.xNome, AItem.resEvento.CNPJCPF, r.IE,
                                             AItem.resEvento.dhEvento);
    case schprocEventoNFe:
    case schprocEventoCTe:
    case schprocEventoMDFe:
        return FOwner->GetPathDownloadEvento(AItem.procEvento.tpEvento, r.xNome, AItem.procEvento.CNPJ, r.IE,
                                             AItem.procEvento.dhEvento);
    case schresNFe:
    case schprocNFe:
    case schprocCTe:
    case schprocCTeOS:
    case schprocMDFe:
    case schprocGTVe:
    case schprocCTeSimp:
        return FOwner->GetPathDownload(r.xNome, r.CNPJCPF, r.IE, r.dhEmi);
    default:
        return QString();
    }
}

// Names come from downloaded data: a key is used only when it is a valid access key, so a
// document can never name a file outside its folder.
QString TRetDistDFeInt::GerarNomeArquivo(const TdocZipCollectionItem &AItem) const
{
    const auto porChave = [](const QString &AChave, const char *ASufixo) {
        return ValidarChaveAcesso(AChave) ? AChave + QLatin1String(ASufixo) : QString();
    };
    // An event Id is "ID" + event code (6) + key (44) + sequence (2).
    const auto porIdEvento = [](const QString &AId, const char *ASufixo) {
        const QString digitos = DigitosDaChave(AId);
        // 6 + 44 + 2 makes 52 characters. GetNumber returning the same text shows there is nothing
        // but digits, and the key is cut from position 6, after the event code, for its own check.
        const bool valido = digitos.size() == 52 && TPZ_String::GetNumber(digitos) == digitos
            && ValidarChaveAcesso(digitos.mid(6, 44));
        return valido ? digitos + QLatin1String(ASufixo) : QString();
    };
    const TresDFe &r = AItem.resDFe;
    switch (AItem.schema) {
    case schresNFe:
        return porChave(r.chDFe, "-resNFe.xml");
    case schresEvento: {
        const TresEvento &e = AItem.resEvento;
        // The key is checked before the parts are joined, since the joined text is not checked
        // again.
        if (!ValidarChaveAcesso(e.chDFe))
            return QString();
        // A summary record has no Id, so the same order of code, key and sequence is rebuilt;
        // sequence 1 is written as "01".
        return TPZ_String::GetNumber(PcnTipoEventoParaCodigo(e.tpEvento) + e.chDFe
                         + QStringLiteral("%1").arg(int(e.nSeqEvento), 2, 10, QLatin1Char('0')))
            + QStringLiteral("-resEventoNFe.xml");
    }
    case schprocNFe:
        return porChave(r.chDFe, "-nfe.xml");
    case schprocEventoNFe:
        return porIdEvento(AItem.procEvento.Id, "-procEventoNFe.xml");
    // The CT-e variants share one suffix, as the key already tells them apart.
    case schprocCTe:
    case schprocCTeOS:
    case schprocGTVe:
    case schprocCTeSimp:
        return porChave(r.chDFe, "-cte.xml");
    case schprocEventoCTe:
        return porIdEvento(AItem.procEvento.Id, "-procEventoCTe.xml");
    case schprocMDFe:
        return porChave(r.chDFe, "-mdfe.xml");
    case schprocEventoMDFe:
        return porIdEvento(AItem.procEvento.Id, "-procEventoMDFe.xml");
    default:
        return QString();
    }
}

void TRetDistDFeInt::Gravar(const TdocZipCollectionItem &AItem)
{
    // NomeArq is folder + "/" + name. An empty name gives an empty fileName, and an empty folder
    // gives the path "/", so the test below catches both.
    const QFileInfo info(AItem.NomeArq);
    // No valid name, or no folder: nothing to save.
    if (info.fileName().isEmpty() || info.path().isEmpty() || info.path() == QStringLiteral("/"))
        return;
    // Creates missing parent folders too. If that fails, opening the file fails next and raises
    // the error.
    QDir().mkpath(info.path());
    QFile f(AItem.NomeArq);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EDOZuDFeException(QStringLiteral("Erro ao gravar o arquivo: %1").arg(AItem.NomeArq));
    f.write(AItem.XML);
}

// Replaces the document type given to the constructor, because the tag names looked for depend on
// it. Saving does not depend on the result: after a failed read, the items completed before the
// failure are still written. An error raised by Gravar leaves this method.
bool TRetDistDFeInt::LerXMLFromFile(const QString &CaminhoArquivo, const QString &AtpDFe)
{
    FtpDFe = AtpDFe;
    XmlRetorno = DOZuLerLinhasArquivo(CaminhoArquivo).toUtf8();
    const bool ok = LerXml();
    if (FOwner != nullptr && FOwner->Salvar())
        for (int i = 0; i < docZip.Count(); ++i)
            if (!docZip[i].XML.isEmpty())
                Gravar(docZip[i]);
    return ok;
}

// Only loads the raw bytes into XmlRetorno; LerXml has to be called afterwards, and the document
// type stays as it was. A missing file and one that cannot be opened raise different exception
// types.
void TRetDistDFeInt::CarregarArquivo(const QString &CaminhoArquivo)
{
    QFile f(CaminhoArquivo);
    if (!f.exists())
        throw Exception(QStringLiteral("Arquivo: %1 não encontrado.").arg(CaminhoArquivo));
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível abrir o arquivo: %1").arg(CaminhoArquivo));
    XmlRetorno = f.readAll();
}
