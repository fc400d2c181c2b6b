/*
 * Compares the service addresses that TDOZuNFe looks up with the SEFAZ data files of the shared
 * folder. The first test goes from state to authoriser through autorizadores.json and from
 * authoriser and environment letter to the service list, then asks the component for the same
 * service by state and expects the same URL. The second uses the overload that takes a layout,
 * where section and version come from the component's configuration. That configuration is shared
 * by the whole test, so each step sets or restores what the next one reads.
 */
#include <gtest/gtest.h>

#include "DadosSefaz.h"
#include "NFeWS_Ambiente.h"

#include <QJsonDocument>
#include <QJsonObject>

// The built-in catalogue as an NF-e component reads it: the NFC-e rows of every state reach
// their authority's addresses, and the contingency forms their own sections.

using namespace NFeWS;

namespace {

// The published data calls the CSC service by its operation; the catalogue by its layout.
QString NomeNoCatalogo(const QString &ANomeNosDados)
{
    return ANomeNosDados == QLatin1String("CscNFCe") ? QStringLiteral("AdministrarCSCNFCe") : ANomeNosDados;
}

} // namespace

TEST(NFeCatalogo, NFCeDeCadaEstadoChegaAoSeuAutorizador)
{
    const TEnderecosSefaz enderecos = LerEnderecosSefaz(PastaDadosSefaz() + QStringLiteral("wsnfe_4.00_mod65.xml"));
    QFile f(PastaDadosSefaz() + QStringLiteral("autorizadores.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject autorizadores = QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("65")).toObject();

    auto nfe = TDOZuDFe::Create<TDOZuNFe>();
    nfe->Configuracoes().Geral().SetModeloDF(moNFCe);
    nfe->Configuracoes().Arquivos().SetPathSchemas(PastaSchemas());
    int conferidos = 0;
    for (const QString &uf : QStringLiteral("AC AL AP AM BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RS RR SC SE SP TO")
                                 .split(u' ')) {
        const QString autorizador = autorizadores.value(uf).toString();
        for (const QString &letra : {QStringLiteral("P"), QStringLiteral("H")}) {
            const auto servicos = enderecos[autorizador][letra];
            // A state absent from autorizadores.json ends up here with an empty list. Without this
            // stop the loop below would run zero times and the state would pass unchecked.
            ASSERT_FALSE(servicos.isEmpty()) << uf.toStdString();
            for (auto it = servicos.cbegin(); it != servicos.cend(); ++it) {
                if (it.key() == QLatin1String("NfeConsultaQR"))
                    continue;  // a page for the QR code, not a service: NFeQRCode checks it
                double versao = it->versao;
                QString url;
                // Prefix, state and environment select the catalogue section: NFCe, AC and
                // homologation give NFCe_AC_H.
                nfe->LerServicoDeParams(QStringLiteral("NFCe"), uf, letra == QLatin1String("P") ? taProducao : taHomologacao,
                                        NomeNoCatalogo(it.key()), versao, url);
                EXPECT_EQ(url, it->url) << uf.toStdString() << ' ' << letra.toStdString() << ' ' << it.key().toStdString();
                ++conferidos;
            }
        }
    }
    // Guards against a run that compares almost nothing: 27 states by 2 environments by 5 services
    // is 270, so at least 271 comparisons are needed.
    EXPECT_GT(conferidos, 27 * 2 * 5);
}

// The component's own lookup: configured state, layout version and emission form.
TEST(NFeCatalogo, ServicoDoComponentePorFormaDeEmissao)
{
    auto nfe = TDOZuDFe::Create<TDOZuNFe>();
    TConfiguracoesNFe &c = nfe->Configuracoes();
    c.Arquivos().SetPathSchemas(PastaSchemas());
    c.WebServices().SetUF(QStringLiteral("AC"));
    c.WebServices().SetAmbiente(taHomologacao);
    struct Caso {
        TDOZuTipoEmissao forma;
        TLayOut layout;
        const char *inicio;
    };
    // AC has the same host in normal emission and in SVC-RS, so the third row is the one that
    // shows the form of emission changing the authority.
    for (const Caso &k : {Caso{teNormal, LayNfeAutorizacao, "https://nfe-homologacao.svrs.rs.gov.br/"},
                          Caso{teSVCRS, LayNfeAutorizacao, "https://nfe-homologacao.svrs.rs.gov.br/"},
                          Caso{teSVCAN, LayNfeStatusServico, "https://hom.sefazvirtual.fazenda.gov.br/"}}) {
        c.Geral().SetFormaEmissao(k.forma);
        // Starts at zero, so the 4.00 expected below can come from nowhere but the lookup.
        double versao = 0;
        QString url, servico, acao;
        nfe->LerServicoDeParams(k.layout, versao, url, servico, acao);
        EXPECT_TRUE(url.startsWith(QLatin1String(k.inicio))) << int(k.forma) << ' ' << url.toStdString();
        EXPECT_DOUBLE_EQ(versao, 4.00);
    }
    // The last row left SVC-AN configured, and contingency takes the place of the state in the
    // section name.
    c.Geral().SetFormaEmissao(teNormal);
    EXPECT_EQ(nfe->LerVersaoDeParams(LayNfeStatusServico), QStringLiteral("4.00"));
    {
        // The CSC administration is found under the name its layout gives.
        c.Geral().SetModeloDF(moNFCe);
        c.WebServices().SetUF(QStringLiteral("AM"));
        double v = 0;
        QString u, s, a;
        nfe->LerServicoDeParams(LayAdministrarCSCNFCe, v, u, s, a);
        EXPECT_EQ(u, QStringLiteral("https://homnfce.sefaz.am.gov.br/nfce-services/services/CscNFCe"));
        c.Geral().SetModeloDF(moNFe);
        c.WebServices().SetUF(QStringLiteral("AC"));
    }
    // The contingency authority replaces AC in the section name, and NFC-e has no section for
    // SVC-AN. The lookup must raise an error naming the section it tried, not fall back to the
    // state's address.
    EXPECT_EQ(MensagemDe([&] {
                  double v = 0;
                  QString u, s, a;
                  c.Geral().SetModeloDF(moNFCe);
                  c.Geral().SetFormaEmissao(teSVCAN);
                  nfe->LerServicoDeParams(LayNfeAutorizacao, v, u, s, a);
              }),
              QStringLiteral("Sessão \"NFCe_SVC-AN_H\", não encontrada no arquivo \"DOZuNFeServicos\""));
}
