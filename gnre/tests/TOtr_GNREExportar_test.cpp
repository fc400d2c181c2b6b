/*
 * Checks which route TOtr_GNREExportar::Execute takes for invoice 100 and what TExp_GNREOnline
 * writes for the state portal. The table-driven suite changes the fixture's data or settings per
 * row, runs Execute and compares its result and its message. The GNREPortal tests drive
 * TExp_GNREOnline directly: FRespostaData holds the answer given to the date box, FPerguntas and
 * FDatas record what was asked, and the file is then read back from the fixture's folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "BaseGnre.h"
#include "gnre/TExp_GNREOnline.h"
#include "gnre/TOtr_GNREExportar.h"

// Which guide an invoice gets and by which route, and the portal batch file.

namespace {

struct CasoExportar {
    const char *nome;
    const char *sql;  // what the invoice or the settings differ in
    bool online;      // UtilizaGNREOnline
    TExp_GNREOnlineTipo tipo;
    bool resultado;
    const char *mensagem;  // the warning or error; empty: none
};

class GNREExportar : public BaseGnre, public testing::WithParamInterface<CasoExportar> {};

TEST_P(GNREExportar, DecideARota)
{
    const CasoExportar &c = GetParam();
    // An empty sql leaves the fixture's invoice as it stands, so that the row tests the settings
    // alone.
    if (*c.sql)
        Executar(QString::fromUtf8(c.sql));
    GSysCfg()->Empresa(1)->Fiscal()->NFe()->UtilizaGNREOnline = c.online;
    GSysCfg()->Empresa(1)->Fiscal()->NFe()->UtilizaGNREOnlineFCP = true;
    FRespostaData = {QStringLiteral("16/03/2026")};  // a Monday
    bool r = false;
    const QString m = Mensagem([&] { r = TOtr_GNREExportar::Execute(100, c.tipo); });
    // Mensagem gives "<sem erro>" when the call threw nothing; the warnings collected in FAvisos
    // are compared then. One column of the table thus covers both a thrown error and a shown
    // warning.
    const QString lMensagem = m == QLatin1String("<sem erro>") ? FAvisos.join(QLatin1Char('|')) : m;
    EXPECT_EQ(r, c.resultado);
    // Only the beginning is compared, because the texts end in an address or a path. An empty
    // expectation needs its own test: startsWith of an empty text is true for anything.
    EXPECT_TRUE(QString::fromUtf8(c.mensagem).isEmpty() ? lMensagem.isEmpty() : lMensagem.startsWith(QString::fromUtf8(c.mensagem)))
        << lMensagem.toStdString();
    EXPECT_TRUE(FFake->Lotes().isEmpty()) << "no route here reaches the web service";
}

// Only the last row expects true. Rows with an empty message must be refused silently. In
// sao_paulo_pelo_portal the single update gives address 50 SP and address 1 RJ, so the two states
// still differ and the row is not caught by the same-state case of the first one.
const CasoExportar kCasos[] = {
    {"mesmo_estado", "update CADASTRO_ENDERECO set UF = 'SP' where ID = 50", true, GnreExp_Normal, false, ""},
    {"valor_zero", "update NOTA_FISCAL set TOTAL_SUBS_TRIB_VALOR = 0 where ID = 100", true, GnreExp_Normal, false, ""},
    {"difal_desligado", "", true, GnreExp_Difal, false, ""},
    {"fcp_para_o_rio", "update CADASTRO_ENDERECO set UF = 'RJ' where ID = 50", true, GnreExp_FCP, false, ""},
    {"espirito_santo", "update CADASTRO_ENDERECO set UF = 'ES' where ID = 50", true, GnreExp_Normal, false,
     "GNRE do ST - POR FAVOR DIGITE A GNRE EM : https://"},
    {"sao_paulo_pelo_portal", "update CADASTRO_ENDERECO set UF = case ID when 50 then 'SP' else 'RJ' end where ID in (1, 50)",
     false, GnreExp_Normal, false, "GNRE da ST - POR FAVOR DIGITE A GNRE EM : https://"},
    {"nao_impressa", "update NOTA_FISCAL set STATUS = 0 where ID = 100", true, GnreExp_Normal, false,
     "Só é possivel Exportar a GNRE de notas impressas!"},
    {"sem_xml_proprio", "update NOTA_FISCAL_NFE set XML_TIPO = 3 where ID = 100", true, GnreExp_Normal, false,
     "Essa nota fiscal não possui XML para gerar a GNRE!"},
    {"portal_com_resumo", "", false, GnreExp_Normal, true,
     "GNRE\rNro. Nota: 1520\rValor: 1.234,56\rArquivo: "},
};

// The row's nome becomes the end of the test's name, as in
// Notas/GNREExportar.DecideARota/valor_zero. googletest therefore needs it unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Notas, GNREExportar, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

class GNREPortal : public BaseGnre {
protected:
    QByteArray Arquivo()
    {
        QFile f(Pasta(QStringLiteral("dados/GNRE/Ref_Nota_1520.XML")));
        // A file that cannot be opened gives a marker text, so a test can tell a missing file from
        // an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
};

TEST_F(GNREPortal, SabadoViraSegundaEONomeComEComercialPassaNoXmllint)
{
    Executar(QStringLiteral("update CADASTRO set RAZAO_SOCIAL = 'Ana & Filhos <ME>' where ID = 50"));
    FRespostaData = {QStringLiteral("14/03/2026")};  // a Saturday
    TExp_GNREOnline p(nullptr, nullptr);
    p.FNotaFiscalID = 100;
    ASSERT_TRUE(p.Executar());
    // Exactly one question is expected: the one that moves Saturday the 14th two days on to Monday
    // the 16th.
    ASSERT_EQ(FPerguntas.size(), 1);
    EXPECT_TRUE(FPerguntas.first().contains(QStringLiteral("Proximo dia Util: 16/03/2026")));
    EXPECT_EQ(p.FNomeArquivo, Pasta(QStringLiteral("dados/GNRE/Ref_Nota_1520.XML")));
    const QByteArray a = Arquivo();
    EXPECT_TRUE(a.contains("<c33_dataPagamento>2026-03-16</c33_dataPagamento>")) << a.toStdString();
    EXPECT_TRUE(a.contains("<c37_razaoSocialDestinatario>Ana &amp; Filhos &lt;ME&gt;</c37_razaoSocialDestinatario>"));
    // The invoice number is padded to six digits here, while the file name carries the plain 1520.
    EXPECT_TRUE(a.contains("<c04_docOrigem>001520</c04_docOrigem>"));
    EXPECT_TRUE(a.contains("<c06_valorPrincipal>1234.56</c06_valorPrincipal>"));
    EXPECT_TRUE(a.contains("<c14_dataVencimento>2026-03-31</c14_dataVencimento>")) << "March 2026 ends on a Tuesday";
    EXPECT_FALSE(a.contains("c26_produto")) << "no product list without the picker";
    // The lines inside this block are parted by bare carriage returns and a space follows the
    // month's closing tag. The match is byte for byte, so changing either one fails here.
    EXPECT_TRUE(a.contains("<c05_referencia>\r      <periodo>1</periodo>\r      <mes>03</mes> \r      <ano>2026</ano>"));
    EXPECT_TRUE(a.endsWith("</TLote_GNRE>\r\n"));
    // These three bytes are the UTF-8 byte order mark, which the file must not begin with.
    EXPECT_FALSE(a.startsWith("\xef\xbb\xbf"));
    QProcess x;
    x.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), p.FNomeArquivo});
    // waitForFinished is false when xmllint is not installed or takes over 30 seconds; the assert
    // stops the test before a meaningless exit code is read.
    ASSERT_TRUE(x.waitForFinished(30000));
    EXPECT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
}

TEST_F(GNREPortal, CompraOuNaoContribuinteNaoEscreveArquivo)
{
    FRespostaData = {QStringLiteral("16/03/2026")};
    Executar(QStringLiteral("update NOTA_FISCAL set FK_TIPO_PEDIDO = 902 where ID = 100"));
    TExp_GNREOnline p(nullptr, nullptr);
    p.FNotaFiscalID = 100;
    EXPECT_FALSE(p.Executar());
    EXPECT_EQ(Arquivo(), QByteArray("<sem arquivo>"));
    // The file must not turn up under number 0 either, as it would if a name were built without
    // the invoice's number.
    EXPECT_FALSE(QFile::exists(Pasta(QStringLiteral("dados/GNRE/Ref_Nota_0.XML"))));
    Executar(QStringLiteral("update CADASTRO set CONTRIBUINTE_ICMS = 9 where ID = 50"));
    // Drops the dates recorded by the first run, so that the check below sees those of the second
    // run alone.
    FDatas.clear();
    EXPECT_FALSE(p.Executar());
    EXPECT_TRUE(FDatas.isEmpty()) << "a non-contributor gets no date box";
}

TEST_F(GNREPortal, DataInvalidaERecusadaComOFormato)
{
    // The text has the right shape but names no day of the calendar, so checking the pattern alone
    // would let it through.
    FRespostaData = {QStringLiteral("31/02/2026")};
    TExp_GNREOnline p(nullptr, nullptr);
    p.FNotaFiscalID = 100;
    EXPECT_EQ(Mensagem([&] { p.Executar(); }), QStringLiteral("Data inválida!\nFormato Data: DD/MM/AAAA"));
}

}  // namespace
