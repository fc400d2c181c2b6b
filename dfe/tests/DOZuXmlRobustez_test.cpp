#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "DOZuDFeComumRetEnvio.h"
#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "dznLeitor.h"

// Damaged documents of every kind the readers meet: whatever the bytes, a reader answers with
// its clear error or a value, never with a crash. A bounded, seeded mutation run, so a failure
// replays exactly.
namespace {

const QByteArray kAmostras[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
    "<NFe><infNFe Id=\"NFe35240311222333000181550010000000011000000010\" versao=\"4.00\"><ide><cUF>35</cUF>"
    "<dhEmi>2024-03-05T14:07:09-03:00</dhEmi></ide><emit><CNPJ>11222333000181</CNPJ><xNome>Pão &amp; Cia</xNome></emit>"
    "<det nItem=\"1\"><prod><cProd>1</cProd><qCom>1.0000</qCom><vProd>10.50</vProd></prod></det>"
    "<total><ICMSTot><vNF>10.50</vNF></ICMSTot></total></infNFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"
    "<SignedInfo><Reference URI=\"#NFe1\"><DigestValue>ZA==</DigestValue></Reference></SignedInfo>"
    "<SignatureValue>U0k=</SignatureValue><KeyInfo><X509Data><X509Certificate>Q0VS</X509Certificate></X509Data>"
    "</KeyInfo></Signature></NFe></nfeProc>",
    "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
    "<cStat>103</cStat><xMotivo>Lote recebido</xMotivo><cUF>35</cUF><infRec><nRec>3510</nRec>"
    "<dhRecbto>2024-03-05T14:07:09-03:00</dhRecbto><tMed>1</tMed></infRec></retEnviNFe>",
    "<CFe><infCFe versao=\"0.08\"><ide><dEmi>20240305</dEmi><hEmi>140709</hEmi></ide><det nItem=\"1\"><prod>"
    "<vProd>1.00</vProd></prod></det><obs><![CDATA[a<b]]></obs></infCFe></CFe>",
    // Documents with a DOCTYPE are refused whole (their own test); references that need none stay.
    "<r x='&amp;&#233;'>&lt;&#xE7;&gt;<p:q xmlns:p=\"urn:p\"/></r>",
};

class Aleatorio {
public:
    explicit Aleatorio(uint64_t ASemente) : FEstado(ASemente) {}
    uint32_t operator()(uint32_t ALimite)
    {
        FEstado ^= FEstado << 13;
        FEstado ^= FEstado >> 7;
        FEstado ^= FEstado << 17;
        return ALimite ? uint32_t(FEstado % ALimite) : 0;
    }

private:
    uint64_t FEstado;
};

QByteArray Mutar(QByteArray ADoc, Aleatorio &ARnd)
{
    static const char kPecas[] = "<>/&;\"'=:![]CDATA#x0\xC3\xA7\xFF \n";
    const int passos = 1 + int(ARnd(4));
    for (int i = 0; i < passos && !ADoc.isEmpty(); ++i) {
        const int pos = int(ARnd(uint32_t(ADoc.size())));
        switch (ARnd(6)) {
        case 0: ADoc[pos] = char(ARnd(256)); break;
        case 1: ADoc.insert(pos, kPecas[ARnd(sizeof kPecas - 1)]); break;
        case 2: ADoc.remove(pos, int(ARnd(16))); break;
        case 3: ADoc.insert(pos, ADoc.mid(int(ARnd(uint32_t(ADoc.size()))), int(ARnd(64)))); break;
        case 4: ADoc.truncate(pos); break;
        default: ADoc.insert(pos, "<a>"); break;
        }
    }
    return ADoc;
}

void Percorrer(const TDOZuXmlNode *ANo, int &AVisitados)
{
    ++AVisitados;
    (void)ANo->Name();
    (void)ANo->Content();
    for (TDOZuTipoCampo t : {tcStr, tcInt, tcDe2, tcDatHor, tcBool}) {
        try {
            (void)ConteudoNoTipado(ANo, t);
        } catch (const Exception &) {
        }
    }
    for (const TDOZuXmlNode *f : ANo->Childrens())
        Percorrer(f, AVisitados);
}

TEST(DOZuXmlRobustez, DocumentosDanificadosNuncaDerrubam)
{
    Aleatorio rnd(0x5eed2024);
    int lidos = 0, recusados = 0, visitados = 0;
    for (int i = 0; i < 2000; ++i) {
        const QByteArray doc = Mutar(kAmostras[i % std::size(kAmostras)], rnd);
        TDOZuXmlDocument d;
        try {
            d.LoadFromXml(doc);
            ++lidos;
            Percorrer(d.Root(), visitados);
            (void)d.Xml();
            (void)d.Root()->OuterXml();
            DOZuXmlBase::TSignature s;
            if (const TDOZuXmlNode *nfe = d.Root()->Childrens().FindAnyNs(QStringLiteral("NFe")))
                LerAssinaturaDoNo(nfe->Childrens().FindAnyNs(QStringLiteral("Signature")), s);
            d.Root()->ImportXml(doc);
        } catch (const EDOZuXmlException &) {
            ++recusados;
        }
        TretEnvDFe r;
        r.XmlRetorno = doc;
        (void)r.LerXml();

        TLeitor l;
        l.Arquivo = QString::fromUtf8(doc);
        for (const char *g : {"infCFe", "det", "ide", "infRec"}) {
            l.rExtrai(1, QString::fromLatin1(g));
            (void)l.rAtributo(QStringLiteral("versao"));
            for (TDOZuTipoCampo t : {tcStr, tcInt, tcDe2, tcDatCFe, tcHorCFe, tcDatHor}) {
                try {
                    (void)l.rCampo(t, QStringLiteral("vProd"));
                    (void)l.rCampo(t, QStringLiteral("dEmi"), QStringLiteral("det"));
                } catch (const Exception &) {
                }
            }
        }
    }
    // The run must have exercised both outcomes to mean anything.
    EXPECT_GT(lidos, 50);
    EXPECT_GT(recusados, 50);
    EXPECT_GT(visitados, lidos);
}

} // namespace
