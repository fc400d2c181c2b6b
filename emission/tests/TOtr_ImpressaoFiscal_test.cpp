// The fiscal print dispatch and the pending DANFE on a real database: invoices issued against
// the fake SEFAZ authority, the DANFE drawn from the invoice tables or from the stored XML,
// files exported to the temporary folder, and the reprint of queued invoices.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "BaseNotaEmissao.h"
#include "CupsServer.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"
#include "FakeSefaz.h"
#include "RelatorioTeste.h"
#include "TPZ_Sistema.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TDanfeNFe.h"
#include "emission/TDMRel_NotaFiscalEletronicaDanfe.h"
#include "emission/TOtr_ImpressaoFiscal.h"
#include "emission/TOtr_NotaFiscalNFEContigencia.h"
#include "net/uT_InternetStatus.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

using namespace EmissaoTeste;

namespace {

// What a viewer was asked to show.
struct TVisto {
    QString Modulo;  // "pendente" or "xml"
    QString Titulo;
    QString Impressora;
    bool Modal = false;
    bool Paisagem = false;
};

class ImpressaoFiscal : public BaseNotaEmissao {
protected:
    void SetUp() override
    {
        // The program's temporary folder is made once per process: before the fixture points
        // TMPDIR at a folder of this test alone, which goes when the test ends.
        TPZ_Sistema::GetTempDir();
        BaseNotaEmissao::SetUp();
        if (HasFatalFailure())
            return;
        const QString lCatalogo = FInstalacao.filePath(S("servicos.ini"));
        QFile f(lCatalogo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Fake.Catalogo(S("SP")).toUtf8());
        f.close();
        TInstalacaoSefaz::Atual().IniServicos = lCatalogo;
        TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
        GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
        GSysCfg()->Geral()->Fiscal()->NotaFiscalConsumidor65 = true;
        SetGInternetStatus(true);
        TExp_NotaFiscalEletronica::SetAguardar([](int) {});
        TOtr_NotaFiscalNFEContigencia::Fornecedor() = [](const QString &, QJsonDocument &) { return false; };
        TDMRel_NotaFiscalEletronicaDanfe::Visualizador() = [this](TRelatorio &r, TComponent *m, const QString &t,
                                                                  const QString &i, bool pModal) {
            FVistos.push_back({S("pendente"), t, i, pModal, r.Pagina().Tamanho().width() > r.Pagina().Tamanho().height()});
            delete m;
        };
        TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = [this](TRelatorio &r, TComponent *m, const QString &t,
                                                                     const QString &i, const QString &) {
            FVistos.push_back({S("xml"), t, i, false, r.Pagina().Tamanho().width() > r.Pagina().Tamanho().height()});
            delete m;
        };
    }
    void TearDown() override
    {
        TDMRel_NotaFiscalEletronicaDanfe::Visualizador() = {};
        TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = {};
        TExp_NotaFiscalEletronica::SetAguardar({});
        TOtr_NotaFiscalNFEContigencia::Fornecedor() = {};
        BaseNotaEmissao::TearDown();
    }
    // An invoice issued and authorised by the fake authority.
    qint32 Autorizada(int pPedido = 10, int pNumero = 1001)
    {
        const qint32 n = NotaPadrao(pPedido, pNumero);
        Driver().NotaAdd(n);
        EXPECT_EQ(Erro([&] { Driver().Enviar(); }), S("<sem erro>"));
        return n;
    }
    QString Chave(qint32 pNota)
    {
        return Valor(S("select CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 0").arg(pNota))
            .AsString();
    }
    QString Numero(qint32 pNota) { return Valor(S("select NRO_NOTA from NOTA_FISCAL where ID = %1").arg(pNota)).AsString(); }
    void Modelo(qint32 pNota, int pModelo)
    {
        Executar(S("update NOTA_FISCAL set MODELO_DOC_FISCAL = %1 where ID = %2").arg(pModelo).arg(pNota));
    }
    QString Vistos() const
    {
        QStringList r;
        for (const TVisto &v : FVistos)
            r << v.Modulo + S(":") + v.Titulo + (v.Modal ? S(":modal") : QString()) +
                     (v.Impressora.isEmpty() ? QString() : S(":") + v.Impressora);
        return r.join(S("|"));
    }

    TFakeSefaz Sefaz{TTestCertificates::Padrao()};
    TFakeSefazNFe Fake{Sefaz, {PastaSchemas(), TTestCertificates::Padrao().CAArquivo()}};
    std::vector<TVisto> FVistos;
};

}  // namespace

// A waiting invoice's DANFE: its items and total from the tables, marked without fiscal value,
// and nothing of the invoice changed or numbered.
TEST_F(ImpressaoFiscal, DanfePendenteMostraItensTotalESemValorFiscal)
{
    const qint32 n = NotaPadrao();
    const QString lProduto = Valor(S("select DESCRICAO from PRODUTO where ID = 101")).AsString().trimmed();
    const QString lAntes = Valor(S("select STATUS || '|' || coalesce(NFE_EMISSAO_FINALIDADE, '') from NOTA_FISCAL "
                                   "where ID = %1").arg(n)).AsString();
    const QString lPdf = TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoPDF(n);
    ASSERT_TRUE(QFileInfo(lPdf).isFile()) << lPdf.toStdString();
    EXPECT_TRUE(lPdf.startsWith(TPZ_Sistema::GetTempDir()));
    const QString lTexto = RelatorioTeste::PdfParaTexto(lPdf);
    EXPECT_TRUE(lTexto.contains(lProduto.left(20))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(S("300,00")));
    EXPECT_TRUE(lTexto.contains(S("DOCUMENTO NÃO AUTORIZADO PELA SEFAZ - SEM VALOR FISCAL")));
    EXPECT_EQ(Valor(S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)).AsInteger(), 0);
    EXPECT_EQ(Valor(S("select STATUS || '|' || coalesce(NFE_EMISSAO_FINALIDADE, '') from NOTA_FISCAL where ID = %1")
                        .arg(n)).AsString(), lAntes);
    EXPECT_EQ(Sefaz.Quantidade(), 0);
    QFile::remove(lPdf);
}

// FS-DA: the paper is the document until the authority receives it; the DANFE carries the
// key of the signed document and the contingency data as a second barcode.
TEST_F(ImpressaoFiscal, DanfePendenteFsdaComDadosDeContingencia)
{
    const qint32 n = NotaPadrao();
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 4, CONTIGENCIA_MOTIVO = 'SEFAZ FORA DO AR DESDE CEDO' "
               "where ID = %1").arg(n));
    Driver().NotaAdd(n);
    ASSERT_EQ(Erro([&] { Driver().Enviar(); }), S("<sem erro>"));
    const QString lChave = Chave(n);
    ASSERT_EQ(lChave.size(), 44);
    const QString lDados =
        Valor(S("select DADOS_ADICIONAIS_CONTINGENCIA from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)).AsString();
    const QString lPdf = TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoPDF(n);
    const QString lTexto = RelatorioTeste::PdfParaTexto(lPdf);
    EXPECT_FALSE(lTexto.contains(S("DOCUMENTO NÃO AUTORIZADO"))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(S("CONTINGÊNCIA")));
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(lChave)));
    const QStringList lPngs = RelatorioTeste::PdfParaPng(lPdf, lPdf + S("-p"), 300, 1);
    QStringList lBarras;
    for (const QString &p : lPngs) {
        lBarras << RelatorioTeste::Decodificar(p);
        QFile::remove(p);
    }
    EXPECT_TRUE(lBarras.contains(S("CODE-128:") + lChave)) << lBarras.join(S(",")).toStdString();
    EXPECT_TRUE(lBarras.contains(S("CODE-128:") + lDados)) << lBarras.join(S(",")).toStdString();
    QFile::remove(lPdf);
}

// Every operation refuses an invoice that does not exist.
TEST_F(ImpressaoFiscal, NotaInexistenteRecusadaEmTodasAsOperacoes)
{
    const std::vector<std::pair<const char *, std::function<void()>>> lOperacoes = {
        {"GerarDanfePreVisualizacaoImpressao", [] { TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressao(999); }},
        {"GerarDanfePreVisualizacaoImpressaoDireta",
         [] { TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressaoDireta(999, S("x")); }},
        {"GerarDanfePreVisualizacaoImpressaoModal",
         [] { TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressaoModal(999, S("x")); }},
        {"GerarImpressao", [] { TOtr_ImpressaoFiscal::GerarImpressao(999); }},
        {"GerarImpressaoDireta", [] { TOtr_ImpressaoFiscal::GerarImpressaoDireta(999, S("x"), true); }},
        {"GerarImpressaoModal", [] { TOtr_ImpressaoFiscal::GerarImpressaoModal(999, S("x"), true); }},
        {"Terceiros.GerarImpressao", [] { TOtr_ImpressaoFiscalTerceiros::GerarImpressao(999); }},
    };
    for (const auto &[lNome, lOperacao] : lOperacoes)
        EXPECT_EQ(Erro(lOperacao), S("Nota Fiscal não encontrada!")) << lNome;
    EXPECT_TRUE(FVistos.empty());
}

// Only NF-e print from XML; the pending DANFE does not look at the model.
TEST_F(ImpressaoFiscal, NfceNaoSaiPeloXmlMasAbreODanfePendente)
{
    const qint32 n = NotaPadrao();
    Modelo(n, NFMod_Nota_Fiscal_Eletronica_Consumidor_Final);
    EXPECT_EQ(Erro([&] { TOtr_ImpressaoFiscal::GerarImpressao(n); }), S("<sem erro>"));
    EXPECT_EQ(Erro([&] { TOtr_ImpressaoFiscalTerceiros::GerarImpressao(n); }), S("<sem erro>"));
    EXPECT_EQ(Erro([&] { TOtr_ImpressaoFiscal::GerarImpressaoDireta(n, S("x"), false); }), S("<sem erro>"));
    EXPECT_EQ(Vistos(), QString());
    // NFC-e defaults leave the series of the NF-e: the document fills as an NF-e would.
    Modelo(n, NFMod_Nota_Fiscal_Eletronica);
    TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressao(n);
    TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressaoModal(n, S(" Expedicao "));
    EXPECT_EQ(Vistos(), S("pendente:Danfe: Nro 1001|pendente:Danfe (Retrato):modal:Expedicao"));
}

// A company set to landscape hands landscape to every renderer.
TEST_F(ImpressaoFiscal, PaisagemChegaATodosOsDanfes)
{
    const qint32 lAutorizada = Autorizada();
    const qint32 lPendente = NotaPadrao(11, 1002);
    GSysCfg()->Empresa(21)->Fiscal()->NFe()->DanfeFormato = ParImpDanfe_Paisagem;
    TOtr_ImpressaoFiscal::GerarImpressao(lAutorizada);
    TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressao(lPendente);
    ASSERT_EQ(FVistos.size(), 2u);
    EXPECT_TRUE(FVistos[0].Paisagem);
    EXPECT_TRUE(FVistos[1].Paisagem);
    for (const QString &lPdf : {TOtr_ImpressaoFiscal::GerarPDF({lAutorizada}),
                                TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoPDF(lPendente)}) {
        const QString lInfo = RelatorioTeste::Executar(S("pdfinfo"), {lPdf});
        EXPECT_TRUE(lInfo.contains(S("842 x 595")) || lInfo.contains(S("841.89 x 595.28"))) << lInfo.toStdString();
        QFile::remove(lPdf);
    }
}

// The alternative layout: without a printer it opens modally, with one it prints directly.
TEST_F(ImpressaoFiscal, LayoutAlternativoSemImpressoraAbreModal)
{
    const qint32 n = Autorizada();
    GSysCfg()->Empresa(21)->Fiscal()->NFe()->ModeloLayoutDanfe = TMdlDnf_Alternativo;
    TOtr_ImpressaoFiscal::GerarImpressaoDireta(n, S("."), true);
    TOtr_ImpressaoFiscal::GerarImpressaoDireta(n, S("   "), false);
    TOtr_ImpressaoFiscal::GerarImpressao(n);
    EXPECT_EQ(Vistos(), S("pendente:Danfe NF-e:modal|pendente:Danfe NF-e:modal|pendente:Danfe NF-e"));
    // No PDF for the alternative layout, and the list goes on.
    EXPECT_EQ(TOtr_ImpressaoFiscal::GerarPDF({n}), QString());
}

// PDFs of several invoices: the list stops at an invoice that is missing or has no own XML.
TEST_F(ImpressaoFiscal, GerarPDFParaNaPrimeiraNotaSemXml)
{
    const qint32 a = Autorizada(10, 1001);
    const qint32 b = Autorizada(11, 1002);
    const qint32 lSemXml = NotaPadrao(12, 1003);
    EXPECT_EQ(TOtr_ImpressaoFiscal::GerarPDF({}), QString());
    const QString lUltimo = TOtr_ImpressaoFiscal::GerarPDF({a, 999, b});
    EXPECT_EQ(QFileInfo(lUltimo).fileName(), S("NotaNro_%1.pdf").arg(Numero(a)));
    const QString lDois = TOtr_ImpressaoFiscal::GerarPDF({a, b, lSemXml});
    EXPECT_EQ(QFileInfo(lDois).fileName(), S("NotaNro_%1.pdf").arg(Numero(b)));
    EXPECT_TRUE(RelatorioTeste::PdfParaTexto(lDois).contains(TDanfeNFe::ChaveFormatada(Chave(b))));
    QFile::remove(lUltimo);
    QFile::remove(lDois);
}

// XML export: every invoice gets a file of its own, also twice in one second; an invoice whose
// only stored XML is its cancellation is skipped with a message, not written empty.
TEST_F(ImpressaoFiscal, GerarXMLNomesUnicosEPulaNotaSemAutorizada)
{
    const qint32 a = Autorizada(10, 1001);
    const qint32 b = Autorizada(11, 1002);
    const qint32 c = NotaPadrao(12, 1003);
    Executar(S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, XML_ARQUIVO) "
               "values (gen_id(GEN_NOTA_FISCAL_NFE, 1), %1, 1, '<procEventoNFe/>')").arg(c));
    FAvisos.clear();
    const QString lPrimeiro = TOtr_ImpressaoFiscal::GerarXML({a});
    const QString lSegundo = TOtr_ImpressaoFiscal::GerarXML({a});
    const QString lUltimo = TOtr_ImpressaoFiscal::GerarXML({b, c});
    EXPECT_NE(lPrimeiro, lSegundo);
    EXPECT_TRUE(QFileInfo(lPrimeiro).fileName().contains(Chave(a))) << lPrimeiro.toStdString();
    EXPECT_TRUE(QFileInfo(lUltimo).fileName().contains(Chave(b))) << lUltimo.toStdString();
    const QByteArray lStored =
        Valor(S("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 0").arg(a))
            .AsString().toUtf8();
    for (const QString &lArquivo : {lPrimeiro, lSegundo}) {
        QFile f(lArquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), lStored);
    }
    EXPECT_EQ(FAvisos, QStringList{S("Nota Fiscal ID %1 não possui XML autorizado: não foi exportada.").arg(c)});
    for (const QString &lArquivo : {lPrimeiro, lSegundo, lUltimo})
        QFile::remove(lArquivo);
}

// The reprint chooses the DANFE by the invoice's state: a denied NF-e takes the pending one,
// an authorised one the DANFE of its XML; text is refused for an NF-e; the queue is emptied.
TEST_F(ImpressaoFiscal, ReimprimirEscolheODanfePeloEstado)
{
    const qint32 lAutorizada = Autorizada(10, 1001);
    const qint32 lDenegada = Autorizada(11, 1002);
    Executar(S("update NOTA_FISCAL set STATUS = 4 where ID = %1").arg(lDenegada));
    Driver().NotaAdd(lDenegada);
    Driver().NotaAdd(lAutorizada);
    Driver().Reimprimir(QString(), NfeImp_Visualizador, nullptr, true);
    EXPECT_EQ(Vistos(), S("pendente:Danfe: Nro %1|xml:Danfe: Nro %2").arg(Numero(lDenegada)).arg(Numero(lAutorizada)));
    EXPECT_TRUE(Driver().NotasId().isEmpty());
    QStringList lTexto;
    Driver().NotaAdd(lAutorizada);
    EXPECT_EQ(Erro([&] { Driver().Reimprimir(QString(), NfeImp_Texto, &lTexto, false); }),
              S("Não compativel com NFE modelo 55"));
    EXPECT_TRUE(Driver().NotasId().isEmpty());
    Driver().NotaAdd(999);
    EXPECT_EQ(Erro([&] { Driver().Reimprimir(QString(), NfeImp_Visualizador, nullptr, true); }),
              S("Nota Fiscal não encontrada!"));
    EXPECT_TRUE(Driver().NotasId().isEmpty());
}

// An NFC-e asked as text needs the list to write into.
TEST_F(ImpressaoFiscal, NfceEmTextoSemLista)
{
    const qint32 n = NotaPadrao();
    Modelo(n, NFMod_Nota_Fiscal_Eletronica_Consumidor_Final);
    Driver().NotaAdd(n);
    EXPECT_EQ(Erro([&] { Driver().Reimprimir(QString(), NfeImp_Texto, nullptr, false); }),
              S("Erro na Passagem de Parametros na impressao de NFC-e (pTexto = nil)"));
}

namespace {

// An NFC-e of the fixture's customer, issued and authorised by the fake authority.
class ImpressaoNFCe : public ImpressaoFiscal {
protected:
    qint32 NFCe(int pPedido)
    {
        const qint32 n = NotaPadrao(pPedido, 0);
        Executar(S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, OPERACAO_FINALIDADE = 1, INDICACAO_PRESENCA = 1, "
                   "FRETE_POR_CONTA = 4 where ID = %1")
                     .arg(n));
        Driver().NotaAdd(n);
        EXPECT_EQ(Erro([&] { Driver().Enviar(); }), S("<sem erro>"));
        return n;
    }
};

}  // namespace

// NFC-e receipts: two on one printer share the driver's one receipt layout and each reaches the
// CUPS queue; as text it fills the list.
TEST_F(ImpressaoNFCe, DuasNaImpressoraUmReciboETexto)
{
    const qint32 a = NFCe(10);
    const qint32 b = NFCe(11);
    ASSERT_EQ(Valor(S("select count(*) from NOTA_FISCAL_NFE where XML_TIPO = %1").arg(NfeXmlTp_CFEEmissaoPropria))
                  .AsInteger(),
              2);
    TCupsServer lCups;
    QString lErro;
    {
        // The scheduler's folders outside this test's private temporary folder, which the
        // scheduler's backend, running as another user, cannot enter.
        const QByteArray lTmpdir = qgetenv("TMPDIR");
        if (FTmpdirAntes.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FTmpdirAntes);
        const bool lIniciado = lCups.Iniciar({S("Recibos")}, &lErro);
        qputenv("TMPDIR", lTmpdir);
        ASSERT_TRUE(lIniciado) << lErro.toStdString();
    }
    TDMRel_NotaFiscalEletronicaConsumidorDanfe *lRecibo = Driver().GetDanfeNFCe();
    QTemporaryDir lPasta;
    // One receipt after the other (the test queue keeps the last job only), on one layout.
    for (const qint32 n : {a, b}) {
        Driver().NotaAdd(n);
        ASSERT_EQ(Erro([&] { Driver().Reimprimir(S("Recibos"), NfeImp_Impressora, nullptr, false); }), S("<sem erro>"));
        EXPECT_EQ(Driver().GetDanfeNFCe(), lRecibo);
        const QByteArray lTrabalho = lCups.AguardarTrabalho(S("Recibos"));
        ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
        QFile::remove(lCups.ArquivoDaFila(S("Recibos")));
        const QString lPdf = lPasta.filePath(S("recibo.pdf"));
        QFile f(lPdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lTrabalho);
        f.close();
        const QString lChave =
            Valor(S("select CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)).AsString();
        EXPECT_TRUE(RelatorioTeste::PdfParaTexto(lPdf).remove(QLatin1Char(' ')).contains(lChave.right(8)))
            << RelatorioTeste::PdfParaTexto(lPdf).toStdString();
    }
    QStringList lTexto;
    Driver().NotaAdd(a);
    ASSERT_EQ(Erro([&] { Driver().Reimprimir(QString(), NfeImp_Texto, &lTexto, false); }), S("<sem erro>"));
    EXPECT_GT(lTexto.size(), 10);
    EXPECT_TRUE(lTexto.join(QLatin1Char('\n')).contains(S("NFC-e"))) << lTexto.join(QLatin1Char('\n')).toStdString();
}
