// libFuzzer target for everything that reads fiscal XML from outside: the document model, the
// typed reads, the send-return reader and the text reader. Any crash or sanitizer report is a
// fault; exceptions with a message are the expected answer to bad input.
#include <cstddef>
#include <cstdint>

#include "DOZuDFeComumRetEnvio.h"
#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "dznLeitor.h"

namespace {

void Percorrer(const TDOZuXmlNode *ANo, int AProfundidade)
{
    (void)ANo->LocalName();
    for (TDOZuTipoCampo t : {tcStr, tcInt, tcInt64, tcDe2, tcDe10, tcDat, tcDatHor, tcHor, tcDatBol, tcBool}) {
        try {
            (void)ConteudoNoTipado(ANo, t);
        } catch (const Exception &) {
        }
    }
    for (const TDOZuXmlAttribute *a : ANo->Attributes().Lista())
        (void)a->Content();
    for (const TDOZuXmlNode *f : ANo->Childrens())
        Percorrer(f, AProfundidade + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    const QByteArray bytes(reinterpret_cast<const char *>(AData), qsizetype(ASize));
    try {
        TDOZuXmlDocument doc;
        doc.LoadFromXml(bytes);
        Percorrer(doc.Root(), 0);
        (void)doc.Xml();
        DOZuXmlBase::TSignature s;
        LerAssinaturaDoNo(doc.Root(), s);
        (void)s.GerarXML();
    } catch (const Exception &) {
    }
    TretEnvDFe r;
    r.XmlRetorno = bytes;
    (void)r.LerXml();

    TLeitor l;
    l.Arquivo = QString::fromUtf8(bytes);
    for (const char *g : {"infCFe", "det", "ide"}) {
        l.rExtrai(1, QString::fromLatin1(g));
        (void)l.rAtributo(QStringLiteral("versao"));
        for (TDOZuTipoCampo t : {tcStr, tcInt, tcDe2, tcDatHor, tcDatCFe, tcHorCFe}) {
            try {
                (void)l.rCampo(t, QStringLiteral("vProd"), QStringLiteral("det"));
            } catch (const Exception &) {
            }
        }
    }
    return 0;
}
