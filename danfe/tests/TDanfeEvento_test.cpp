// The printed NF-e events from stored procEventoNFe files, through the stored-XML DANFE module
// asked for an event kind: what pdftotext finds on the correction letter and the cancellation,
// the issuer and recipient from the invoice's own document, the homologation recipient, and
// the refusal of an event file that is not one.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "Auxiliares.h"
#include "BaseTemporaria.h"
#include "DanfeTeste.h"
#include "TEventoNFe.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "TPZ_Sistema.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TDanfeEvento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

using namespace DanfeTeste;

// A file that cannot be opened gives an empty array rather than a failure here, so a wrong name
// shows only later, when the event is stored or printed.
QByteArray Evento(const char *ANome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/eventos/") + QString::fromUtf8(ANome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An access key is 44 digits in fixed places: 35 state, 2403 year and month, 11222333000181 CNPJ,
// 55 model, 001 series, 000001001 number, then emission type, code and check digit. The texts
// expected below (1001, series 1, that CNPJ) agree with it, so changing the key means changing
// them too.
const QString kChave = QStringLiteral("35240311222333000181550010000010011123456780");

class EventoImpresso : public BaseTemporaria {
protected:
    // Guardar and Pdf both use ID 60, and 1001 is the number in kChave and in the expected PDF
    // names, so the three must change together.
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, NRO_NOTA) values (60, 1, 1001)"));
    }
    // The viewer hook is static and outlives the test, while the lambda put in it captures the
    // test's locals by reference. It is emptied here so that no later test calls it.
    void TearDown() override
    {
        TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = {};
        BaseTemporaria::TearDown();
    }
    // ChaveDeAcesso is kChave whatever the XML holds. The assertion leaves only this helper: after
    // a failed save the calling test goes on, already marked as failed.
    void Guardar(const QByteArray &AXml, TNFEXmlTipo ATipo)
    {
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, FBase.get()));
        x->NotaFiscalId = 60;
        x->XMLTipo = ATipo;
        x->XMLText = QString::fromUtf8(AXml);
        x->ChaveDeAcesso = kChave;
        ASSERT_TRUE(x->FileToDB());
    }
    // The path is noted only after GerarPDF returns, so a refusal that throws leaves nothing in
    // FArquivos.
    QString Pdf(TNFEXmlTipo ATipo)
    {
        TDMRel_NotaFiscalEletronicaDanfeXML m(nullptr, FBase.get());
        m.SetNotaFiscalID(60);
        const QString lPdf = m.GerarPDF(ATipo);
        FArquivos << lPdf;
        return lPdf;
    }
    // Runs after TearDown, even when an assertion ended the test early. The PDFs go to a temporary
    // folder under fixed names, and the refusal test demands that CCeNro_1001.pdf does not exist,
    // so one left over from a letter case would fail it.
    ~EventoImpresso() override
    {
        for (const QString &f : FArquivos)
            QFile::remove(f);
    }
    QStringList FArquivos;
};

// Each entry of textos must be found in the printed text and each entry of ausentes must be
// missing from it; pdf is the bare file name inside the temporary folder.
struct CasoEvento {
    const char *nome;
    const char *arquivo;
    TNFEXmlTipo tipo;
    const char *pdf;
    QStringList textos;
    QStringList ausentes;
};

// Both cases store the same invoice sample, so the recipient depends on the event: the letter must
// show the homologation recipient and not CLIENTE EXEMPLO, the cancellation the reverse.
const CasoEvento kEventos[] = {
    {"carta_correcao", "110110-carta-correcao-procEventoNFe.xml", NfeXmlTp_EmissaoPropriaCartaCorrecao, "CCeNro_1001.pdf",
     {TDanfeEvento::TituloCartaCorrecao(), S("Sequencia : 2"), S("Protocolo de Autorização : 135240000077788"),
      S("Cod. do Evento: 110110"), S("Rua das Palmeiras, 250"), S("Correção :"),
      S("Contem algumas irregularidades, cuja a correção encontra-se logo abaixo."), S("Convênio S/N"),
      TDanfeEvento::DestinatarioHomologacao(), S("99.999.999/0001-91"), S("SEM VALOR FISCAL")},
     {S("CLIENTE EXEMPLO")}},
    {"cancelamento", "110111-cancelamento-procEventoNFe.xml", NfeXmlTp_EmissaoPropriaCancelada, "CancelamentoNro_1001.pdf",
     {TDanfeEvento::TituloCancelamento(), S("Protocolo de Autorização : 135240000099911"), S("Justificativa :"),
      S("Pedido cancelado pelo cliente antes da saida da mercadoria"), S("Protocolo da NF-e cancelada : 135240000012345"),
      S("CLIENTE EXEMPLO"), S("05/03/2024 16:40:09")},
     {S("Convênio S/N"), TDanfeEvento::DestinatarioHomologacao()}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes; it has to stay in the namespace of the struct.
void PrintTo(const CasoEvento &c, std::ostream *os)
{
    *os << c.nome;
}

class EventoImpressoCaso : public EventoImpresso, public testing::WithParamInterface<CasoEvento> {};

TEST_P(EventoImpressoCaso, PdfComChaveProtocoloETexto)
{
    const CasoEvento &c = GetParam();
    // The invoice is stored beside the event because the issuer's name and the full issue date are
    // checked below; the test without it looks for neither.
    Guardar(NFeAssinadaTeste::Amostra(2), NfeXmlTp_EmissaoPropriaNormal);
    Guardar(Evento(c.arquivo), c.tipo);
    const QString lPdf = Pdf(c.tipo);
    EXPECT_EQ(lPdf, TPZ_Sistema::GetTempDir() + QString::fromUtf8(c.pdf));
    const QString lTexto = Simples(RelatorioTeste::PdfParaTexto(lPdf));
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(kChave))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(S("EMPRESA EXEMPLO LTDA"))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(S("A Nota Fiscal de Nro: 1001, Serie : 1, Dt Emissão: 05/03/2024")));
    for (const QString &t : c.textos)
        EXPECT_TRUE(lTexto.contains(t)) << t.toStdString() << "\n" << lTexto.toStdString();
    for (const QString &t : c.ausentes)
        EXPECT_FALSE(lTexto.contains(t)) << t.toStdString();
    // 210 mm is the width of an upright A4 sheet; half a millimetre absorbs the rounding of PDF
    // points.
    EXPECT_NEAR(TamanhoMm(lPdf).width(), 210, 0.5);
    // The picture is for a person to look at; no check reads it.
    RelatorioTeste::PdfParaPng(lPdf, PastaSaida() + QStringLiteral("/evento-") + QString::fromUtf8(c.nome), 60);
}

// The case name becomes part of the test name, so nome must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, EventoImpressoCaso, testing::ValuesIn(kEventos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Without the invoice's document the event still prints from its own data: the key and the
// number it holds.
TEST_F(EventoImpresso, SemODocumentoDaNotaUsaOEvento)
{
    Guardar(Evento("110110-carta-correcao-procEventoNFe.xml"), NfeXmlTp_EmissaoPropriaCartaCorrecao);
    const QString lTexto = Simples(RelatorioTeste::PdfParaTexto(Pdf(NfeXmlTp_EmissaoPropriaCartaCorrecao)));
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(kChave)));
    EXPECT_TRUE(lTexto.contains(S("A Nota Fiscal de Nro: 1001, Serie : 1")));
    // With no invoice stored, these are the fourteen digits at positions 7 to 20 of kChave.
    EXPECT_TRUE(lTexto.contains(S("CNPJ: 11.222.333/0001-81")));
}

// The viewer gets the letter under its own caption.
TEST_F(EventoImpresso, VisualizarCartaDeCorrecao)
{
    Guardar(Evento("110110-carta-correcao-procEventoNFe.xml"), NfeXmlTp_EmissaoPropriaCartaCorrecao);
    QString lTitulo, lTexto;
    // This handler takes over pModulo and deletes it, so the report's text is taken first: r may
    // belong to that module.
    TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = [&](TRelatorio &r, TComponent *pModulo, const QString &pTitulo,
                                                              const QString &, const QString &) {
        lTitulo = pTitulo;
        lTexto = RelatorioTeste::Texto(*TRelGerador(r).Gerar());
        delete pModulo;
    };
    TDMRel_NotaFiscalEletronicaDanfeXML m(nullptr, FBase.get());
    m.SetNotaFiscalID(60);
    m.Gerar(QStringLiteral("."), true, NfeXmlTp_EmissaoPropriaCartaCorrecao);
    EXPECT_EQ(lTitulo, S("CCe - Carta de Correcao"));
    EXPECT_TRUE(lTexto.contains(S("135240000077788")));
}

// The xml field has three meanings: nullptr stores nothing, an empty string stores a signed
// invoice under the letter's kind, and other text is stored as it stands.
struct CasoRecusa {
    const char *nome;
    const char *xml;  // nullptr: no row
    const char *trecho;
};

// The last case is a well-formed event for the same key, but of type 210210 instead of the
// letter's 110110, so it shows that the type is checked and not just the root element.
const CasoRecusa kRecusas[] = {
    {"sem_evento", nullptr, "Nenhum XML"},
    {"nao_e_xml", "isto nao e xml", "não é uma carta de correção"},
    {"nfe_guardada_como_evento", "", "não é uma carta de correção"},
    {"evento_de_outro_tipo",
     "<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><evento versao=\"1.00\"><infEvento "
     "Id=\"ID2102103524031122233300018155001000001001112345678001\"><cOrgao>91</cOrgao><tpAmb>2</tpAmb><CNPJ>1"
     "</CNPJ><chNFe>35240311222333000181550010000010011123456780</chNFe><dhEvento>2024-05-11T08:00:00-03:00</dhEvento>"
     "<tpEvento>210210</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento></infEvento></evento>"
     "</procEventoNFe>",
     "não é uma carta de correção"},
};

void PrintTo(const CasoRecusa &c, std::ostream *os)
{
    *os << c.nome;
}

class EventoImpressoRecusa : public EventoImpresso, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(EventoImpressoRecusa, MensagemNomeiaANotaESemPDF)
{
    if (GetParam().xml)
        Guardar(*GetParam().xml ? QByteArray(GetParam().xml) : NFeAssinadaTeste::Amostra(1), NfeXmlTp_EmissaoPropriaCartaCorrecao);
    // Only TExceptionValidacao counts as a refusal; another exception escapes to GoogleTest as a
    // failure. FAIL returns at once, so the file check below runs only after a refusal.
    try {
        Pdf(NfeXmlTp_EmissaoPropriaCartaCorrecao);
        FAIL() << "no refusal";
    } catch (const TExceptionValidacao &e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(GetParam().trecho))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(S("nota fiscal ID 60"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(TPZ_Sistema::GetTempDir() + S("CCeNro_1001.pdf")));
}

INSTANTIATE_TEST_SUITE_P(Casos, EventoImpressoRecusa, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
