/*
 * Checks the text of the NFC-e QR code and the consultation page address that TDOZuNFe builds.
 * ComponenteNFCe gives a component with a QR version and a CSC, PrepararNFCe fills the document
 * fields the code is made from, and each test compares the result with the SEFAZ data files or
 * with a string put together by hand. The versions differ in form: 1 uses named parameters, while
 * 2 and 3 put fields separated by bars after "?p=".
 */
#include <gtest/gtest.h>

#include "DadosSefaz.h"
#include "NFeWS_Ambiente.h"
#include "dznConversao.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

// The NFC-e QR code and consultation page, from the built-in catalogue, against the
// SEFAZ address data of every state.

using namespace NFeWS;

namespace {

const QString kEstados = QStringLiteral("AC AL AP AM BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RS RR SC SE SP TO");

// state → environment letter → QR-code address
QMap<QString, QMap<QString, QString>> EnderecosQRCode()
{
    QMap<QString, QMap<QString, QString>> r;
    const TEnderecosSefaz dados = LerEnderecosSefaz(PastaDadosSefaz() + QStringLiteral("wsnfe_4.00_mod65.xml"));
    // Keys without an NfeConsultaQR entry are left out altogether, so the size of the result
    // counts just those that have a QR address.
    for (auto uf = dados.cbegin(); uf != dados.cend(); ++uf)
        for (auto amb = uf->cbegin(); amb != uf->cend(); ++amb)
            if (amb->contains(QStringLiteral("NfeConsultaQR")))
                r[uf.key()][amb.key()] = amb->value(QStringLiteral("NfeConsultaQR")).url;
    return r;
}

QJsonObject PaginasDeConsulta()
{
    QFile f(PastaDadosSefaz() + QStringLiteral("uri_consulta_nfce.json"));
    // A file that does not open gives an empty object, which shows up later as empty expected
    // pages and not as an error here.
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// An NFC-e of the state, already "signed" (the QR code reads only the digest).
void PrepararNFCe(TNFe &N, int ACUF, TDOZuTipoAmbiente AAmbiente, char ATipoEmissao = '1')
{
    N.infNFe.Versao = 4.00;
    N.Ide.modelo = 65;
    N.Ide.cUF = ACUF;
    N.Ide.tpAmb = AAmbiente;
    // The day of this date is a field of the offline QR code: 5 March gives "05".
    N.Ide.dEmi = EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);
    N.infNFe.ID = QStringLiteral("NFe%1240311222333000181650010000010011%2123456780")
                      .arg(ACUF, 2, 10, QLatin1Char('0'))
                      .arg(QLatin1Char(ATipoEmissao));
    N.Total.ICMSTot.vNF = Currency(21);
    N.Total.ICMSTot.vICMS = Currency(3.78);
    // The QR code carries the hex of this base64 text as it stands, not of the bytes it encodes.
    N.signature.DigestValue = QStringLiteral("dGVzdGU=");
}

// The token id "1" appears as it is in versions 2 and 3 but padded to "000001" in version 1. The
// CSC itself goes into the hash and is not a field of the code.
std::unique_ptr<TDOZuNFe> ComponenteNFCe(TdznVersaoQrCode AVersao, const QString &ACSC = QStringLiteral("CSC123"))
{
    auto c = TDOZuDFe::Create<TDOZuNFe>();
    c->Configuracoes().Geral().SetModeloDF(moNFCe);
    c->Configuracoes().Geral().SetVersaoQRCode(AVersao);
    c->Configuracoes().Geral().SetIdCSC(QStringLiteral("1"));
    c->Configuracoes().Geral().SetCSC(ACSC);
    return c;
}

QString Sha1(const QString &ATexto)
{
    // Upper case matters, since the tests compare the hash as text.
    return QString::fromLatin1(QCryptographicHash::hash(ATexto.toLatin1(), QCryptographicHash::Sha1).toHex().toUpper());
}

} // namespace

// Every state's QR code starts with its authority's QR address, and the consultation page
// printed beside it is the state's.
TEST(NFeQRCode, EnderecoDeCadaEstado)
{
    const auto enderecos = EnderecosQRCode();
    const QJsonObject paginas = PaginasDeConsulta();
    ASSERT_EQ(enderecos.size(), 27);
    // No state or environment is configured here, so the QR address has to follow cUF and tpAmb of
    // each document.
    auto nfe = ComponenteNFCe(veqr200);
    int conferidos = 0;
    for (const QString &uf : kEstados.split(u' ')) {
        const int cUF = SiglaUFParaCodigoIBGE(uf);
        for (const auto &[letra, ambiente, codigo] :
             {std::tuple{QStringLiteral("P"), taProducao, "1"}, std::tuple{QStringLiteral("H"), taHomologacao, "2"}}) {
            TNFe n;
            PrepararNFCe(n, cUF, ambiente);
            const QString qr = nfe->GetURLQRCode(n);
            const QString base = enderecos[uf][letra];
            ASSERT_FALSE(base.isEmpty()) << uf.toStdString();
            // Some addresses in the data already contain "?p=" and must not get a second one. One
            // ending in "/qrcode" is expected to continue as "/qrcode?p=".
            EXPECT_TRUE(qr.startsWith(base + (base.contains(QLatin1String("?p=")) ? QString() : QStringLiteral("?p="))))
                << uf.toStdString() << letra.toStdString() << ' ' << qr.toStdString();
            // The pages are filed under the environment code, "1" or "2", and then the state,
            // whereas the QR addresses use the letters P and H.
            const QString pagina = paginas.value(QLatin1String(codigo)).toObject().value(uf).toString();
            EXPECT_EQ(nfe->GetURLConsultaNFCe(cUF, ambiente, 4.00), pagina) << uf.toStdString() << letra.toStdString();
            ++conferidos;
        }
    }
    EXPECT_EQ(conferidos, 54);
}

TEST(NFeQRCode, Versao2OnlineEOffline)
{
    auto nfe = ComponenteNFCe(veqr200);
    TNFe n;
    PrepararNFCe(n, 33, taProducao);
    // Drops the "NFe" prefix of the ID, because the QR code carries the bare key.
    const QString chave = n.infNFe.ID.mid(3);
    const QString qr = nfe->GetURLQRCode(n);
    const QString p = qr.section(QStringLiteral("?p="), 1);
    // The fields are key, QR version, environment, token id and hash. The hashed text is the first
    // four with the CSC joined straight on, without a bar: key|2|1|1CSC123.
    EXPECT_EQ(p, chave + QStringLiteral("|2|1|1|") + Sha1(chave + QStringLiteral("|2|1|1CSC123")));
    EXPECT_EQ(p.split(u'|').size(), 5);

    PrepararNFCe(n, 35, taProducao, '9');   // offline; São Paulo reads the hex in lower case
    const QStringList campos = nfe->GetURLQRCode(n).section(QStringLiteral("?p="), 1).split(u'|');
    // Offline adds three fields between environment and token id: day of issue, total and digest.
    // That makes 8 in place of 5, and moves the token id from index 3 to 6.
    ASSERT_EQ(campos.size(), 8);
    EXPECT_EQ(campos[3], QStringLiteral("05"));
    EXPECT_EQ(campos[4], QStringLiteral("21.00"));
    EXPECT_EQ(campos[5], QString::fromLatin1(QByteArray("dGVzdGU=").toHex()));
    EXPECT_EQ(campos[6], QStringLiteral("1"));
}

TEST(NFeQRCode, Versao1ParaLeiaute310EVersaoQRCodeZero)
{
    // Version zero is not an error: under layout 4.00 it is raised to version 1, hence nVersao=100
    // below.
    auto nfe = ComponenteNFCe(veqr000);
    TNFe n;
    PrepararNFCe(n, 33, taHomologacao);
    const QString qr = nfe->GetURLQRCode(n);
    EXPECT_TRUE(qr.contains(QStringLiteral("?chNFe=") + n.infNFe.ID.mid(3) + QStringLiteral("&nVersao=100&tpAmb=2&dhEmi=")));
    // PrepararNFCe fills in no recipient, and the parameter is then left out, not sent empty.
    EXPECT_FALSE(qr.contains(QLatin1String("&cDest=")));
    // For this state the digest hex is in upper case, unlike São Paulo's in the test above.
    EXPECT_TRUE(qr.contains(QLatin1String("&vNF=21.00&vICMS=3.78&digVal=") + QString::fromLatin1(QByteArray("dGVzdGU=").toHex().toUpper())
                            + QLatin1String("&cIdToken=000001&cHashQRCode=")));
    // Layout 3.10 brings version 2 down to zero, and layout 4.00 lifts zero to version 1 but
    // leaves version 3 alone.
    EXPECT_EQ(TDOZuNFe::AjustarVersaoQRCode(veqr200, ve310), veqr000);
    EXPECT_EQ(TDOZuNFe::AjustarVersaoQRCode(veqr000, ve400), veqr100);
    EXPECT_EQ(TDOZuNFe::AjustarVersaoQRCode(veqr300, ve400), veqr300);
}

TEST(NFeQRCode, Versao3OnlineSemCSC)
{
    auto nfe = ComponenteNFCe(veqr300, QString());
    TNFe n;
    PrepararNFCe(n, 35, taHomologacao);
    // Online version 3 ends after key, version and environment, with no token id or hash, so an
    // empty CSC is accepted.
    EXPECT_EQ(nfe->GetURLQRCode(n).section(QStringLiteral("?p="), 1), n.infNFe.ID.mid(3) + QStringLiteral("|3|2"));
}

// The CSC is never made up from the document: without it there is no QR code of version 1 or 2.
TEST(NFeQRCode, CSCVazioEErro)
{
    for (TdznVersaoQrCode v : {veqr100, veqr200}) {
        // Two spaces, not an empty string: a blank CSC has to count as missing too.
        auto nfe = ComponenteNFCe(v, QStringLiteral("  "));
        TNFe n;
        PrepararNFCe(n, 35, taHomologacao);
        EXPECT_TRUE(MensagemDe([&] { nfe->GetURLQRCode(n); }).startsWith(QStringLiteral("CSC não informado")));
    }
}

TEST(NFeQRCode, FormaPorValoresSeparados)
{
    auto nfe = ComponenteNFCe(veqr300);
    const QString chave = QStringLiteral("35240311222333000181650010000010011123456780");
    // The ID is passed with its "NFe" prefix, which must not reach the code. The date, values and
    // digest are passed as well, but the online form shows none of them.
    const QString qr = nfe->GetURLQRCode(35, taProducao, QStringLiteral("NFe") + chave, QString(),
                                         EncodeDateTime(2024, 3, 5, 14, 30, 0, 0), Currency(21), Currency(0),
                                         QStringLiteral("x"), 4.00);
    // This form keeps the token and the integrity code also for version 3.
    EXPECT_EQ(qr.section(QStringLiteral("?p="), 1), chave + QStringLiteral("|3|1|1|") + Sha1(chave + QStringLiteral("|3|1|1CSC123")));
}
