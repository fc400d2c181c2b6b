/*
 * Exercises TOtr_PedidoVendaImp against a database holding orders 701 and 702, checking which
 * report is previewed, printed or exported. A test queues orders with AddPedidoId, runs one of the
 * Execute calls, then compares the recorded previews, the remaining queue, the files in FSaida or
 * the job a CUPS queue received. Queuing also raises the copy counter stored on the order, so
 * tests that queue 701 repeatedly depend on that count. Tests that install static port callbacks
 * clear them before ending, because the callbacks would outlive the test.
 */
#include <gtest/gtest.h>

#include "BasePedidosImpressao.h"
#include "CupsServer.h"
#include "MensagemDe.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "impressao/uTOtr_ImpressaoLayoutTeste.h"
#include "impressaopedido/forms/RegistrarFormulariosImpressaoPedido.h"
#include "impressaopedido/uTOtr_PedidoVendaImp.h"
#include "pessoas/forms/TfCad_Cliente.h"
#include "pedido/TPortaImpressaoPedido.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

// The job over the two-order fixture, its previews in the window double.
class JobImpressao : public ComVisualizacaoDupla<ModelosVendaPedido> {
protected:
    // Reads the stored copy counter straight from the database, so a test sees what AddPedidoId
    // saved and not what the job holds in memory. A null counter reads as 0.
    int Vias(int pPedido)
    {
        return Valor(QStringLiteral("select coalesce(PEDIDO_NRO_VIAS, 0) from PEDIDO where ID = %1").arg(pPedido)).AsInteger();
    }
};

struct CasoExecute {
    const char *nome;
    int modelo;          // the argument
    int modeloEmpresa;   // the company's setting
    const char *relatorio;
};

// An argument of 0 defers to the company's setting: 0 with company 4 gives ppRep_Pedido4. When
// both are 0, model 1 prints, and its report has no number in its name. A nonzero argument wins,
// so 7 with company 4 gives ppRep_Pedido7.
const CasoExecute kExecute[] = {
    {"modelo_da_empresa_padrao", 0, 4, "ppRep_Pedido4"},
    {"modelo_zero_configurado_imprime_o_1", 0, 0, "ppRep_Pedido"},
    {"modelo_pedido_vence_a_empresa", 7, 4, "ppRep_Pedido7"},
    {"modelo_1", 1, 0, "ppRep_Pedido"},
};

class JobExecute : public JobImpressao, public testing::WithParamInterface<CasoExecute> {};

TEST_P(JobExecute, ImprimeOModeloEsvaziaAFila)
{
    const CasoExecute &c = GetParam();
    GSysCfg()->Empresa(1)->Impressao()->Venda.Modelo = c.modeloEmpresa;
    TOtr_PedidoVendaImp j(nullptr);
    j.AddPedidoId(701);
    j.AddPedidoId(702);
    j.Execute(c.modelo, 0);
    // The whole list is compared, so the two queued orders must share a single preview; one report
    // per order would fail here.
    EXPECT_EQ(Relatorios, QStringList{QString::fromLatin1(c.relatorio)});
    EXPECT_TRUE(Titulos.value(0).contains(QStringLiteral("Pedidos de Vendas"))) << Titulos.value(0).toStdString();
    EXPECT_TRUE(j.PedidoIds().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modelos, JobExecute, testing::ValuesIn(kExecute),
                         [](const auto &info) { return std::string(info.param.nome); });

// Model 5 is set on company 1 alone while the default company is 0, so ppRep_Pedido5 shows that
// company 1's setting was the one read.
TEST_F(JobImpressao, EmpresaDoPedidoDaOModelo)
{
    GSysCfg()->Empresa(1)->Impressao()->Venda.Modelo = 5;
    GSysCfg()->Geral()->CfgDefault()->EmpresaId = 0;
    TOtr_PedidoVendaImp j(nullptr);
    j.AddPedidoId(701);
    j.Execute(0, 1);
    EXPECT_EQ(Relatorios, QStringList{QStringLiteral("ppRep_Pedido5")});
}

// A number without a model, and an empty queue, are refused with a message; nothing prints and the queue empties.
TEST_F(JobImpressao, ModeloInexistenteEFilaVaziaRecusados)
{
    TOtr_PedidoVendaImp j(nullptr);
    j.AddPedidoId(701);
    EXPECT_EQ(MensagemDe([&] { j.Execute(134, 0); }),
              QStringLiteral("O modelo de impressão de pedido 134 não está disponível!"));
    EXPECT_TRUE(j.PedidoIds().isEmpty());
    // The refusal emptied the queue, so 701 has to be queued again for the negative model to be
    // tested with an order waiting.
    j.AddPedidoId(701);
    EXPECT_EQ(MensagemDe([&] { j.Execute(-2, 0); }),
              QStringLiteral("O modelo de impressão de pedido -2 não está disponível!"));
    // Nothing is queued after the refusal of -2, so a valid model now failing on the empty queue
    // proves that refusal cleared it too.
    EXPECT_EQ(MensagemDe([&] { j.Execute(1, 0); }),
              QStringLiteral("Nenhum pedido foi adicionado para impressão!"));
    EXPECT_TRUE(Relatorios.isEmpty());
}

// The copy counts when the order is queued; the third queuing needs FuncPedidoVia.
TEST_F(JobImpressao, TerceiraViaSemPermissaoRecusada)
{
    TOtr_PedidoVendaImp j(nullptr);
    j.AddPedidoId(701);
    j.AddPedidoId(701);
    // Nothing has been executed yet, so the 2 comes from the two AddPedidoId calls alone.
    EXPECT_EQ(Vias(701), 2);
    EXPECT_EQ(MensagemDe([&] { j.AddPedidoId(701); }),
              QStringLiteral("Já foi impressa uma via deste pedido.\rUsuário sem permissão de reimpressão.\r"
                             "Pedido ID: 701, Nro: 000701"));
    // The refused call must leave no trace: the counter stays at 2 and the queue keeps its two
    // entries.
    EXPECT_EQ(Vias(701), 2);
    EXPECT_EQ(j.PedidoIds(), (TArrayOfInteger{701, 701}));
}

TEST_F(JobImpressao, IdQueNaoEPedidoRecusado)
{
    TOtr_PedidoVendaImp j(nullptr);
    j.AddPedidoId(701);
    EXPECT_EQ(MensagemDe([&] { j.AddPedidoId(99999); }),
              QStringLiteral("Pedido não encontrado para impressão! ID: 99999"));
    // A failed lookup leaves the orders queued earlier in place.
    EXPECT_EQ(j.PedidoIds(), TArrayOfInteger{701});
}

TEST_F(JobImpressao, MaisDe1500PedidosRecusadosAntesDeImprimir)
{
    TOtr_PedidoVendaImp j(nullptr);
    j.AddPedidoId(701);
    TDMRel_VendaPedidoModelo *m = TDMRel_VendaPedidoModelo::Criar(1);
    TArrayOfInteger lIds;
    // 1501 is the smallest refused size. The same id is repeated, so the limit counts entries and
    // not distinct orders.
    for (int i = 0; i < 1501; ++i)
        lIds << 701;
    EXPECT_EQ(MensagemDe([&] { m->ExecuteArquivo(lIds, QString(), FSaida.path(), ExpRel_Pdf); }),
              QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    EXPECT_TRUE(QDir(FSaida.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// The file names are the viewer's: the title, the moment, the format's extension.
TEST_F(JobImpressao, ArquivoEmCadaFormato)
{
    // Extensions do not always follow the constant's name: ExpRel_BMP writes .jpg, and both Excel
    // kinds write .xlsx.
    const std::pair<TExportarRel, const char *> kFormatos[] = {
        {ExpRel_Pdf, ".pdf"},  {ExpRel_Word, ".doc"}, {ExpRel_ExcelData, ".xlsx"}, {ExpRel_RTF, ".RTF"},
        {ExpRel_Html, ".html"}, {ExpRel_BMP, ".jpg"}, {ExpRel_Text, ".txt"},       {ExpRel_Excel, ".xlsx"},
    };
    for (const auto &[f, ext] : kFormatos) {
        TOtr_PedidoVendaImp j(nullptr);
        // Each pass queues 701 once more, and without this reset the third pass would be refused
        // for lack of reprint permission.
        Executar(QStringLiteral("update PEDIDO set PEDIDO_NRO_VIAS = 0"));
        j.AddPedidoId(701);
        const QString a = j.ExecuteArquivo(FSaida.path(), f, 2, 0);
        EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("Pedidos"))) << a.toStdString();
        // An image export may be stored under a numbered name instead: dropping the last four
        // characters turns x.jpg into x, and x_1.jpg is looked for.
        EXPECT_TRUE(a.endsWith(QLatin1String(ext)) || QFileInfo::exists(a.left(a.size() - 4) + QStringLiteral("_1.jpg")))
            << ext << " " << a.toStdString();
        EXPECT_EQ(j.UltimoArquivo(), a);
    }
}

// Printing without preview: the INI's order printer when the job has none, each copy a job
// holding every queued order.
TEST_F(JobImpressao, PDVDuasViasNaFilaDoCupsEImpressoraDoIni)
{
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Balcao")}, &lErro)) << lErro.toStdString();
    // The job is given no printer of its own, so Balcao can reach ImpressoraPadrao only through
    // this INI entry.
    TOtr_Consulta::SetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QStringLiteral("Balcao"));
    TOtr_PedidoVendaImp j(nullptr);
    j.AddPedidoId(701);
    j.AddPedidoId(702);
    j.ExecutePDV(5, 2);
    EXPECT_EQ(j.ImpressoraPadrao(), QStringLiteral("Balcao"));
    EXPECT_TRUE(j.PedidoIds().isEmpty());
    const QByteArray t = lCups.AguardarTrabalho(QStringLiteral("Balcao"));
    ASSERT_FALSE(t.isEmpty()) << lCups.Registro().toStdString();
    // The job's bytes go to a file because Pdf reads its text from a file name. Both order numbers
    // must appear in this one job.
    QFile f(FSaida.filePath(QStringLiteral("job.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(t);
    f.close();
    const QString lTexto = Pdf(f.fileName());
    EXPECT_TRUE(lTexto.contains(QStringLiteral("000701")) && lTexto.contains(QStringLiteral("000702"))) << lTexto.toStdString();
}

// VISUALIZA false with a printer prints at once; without a printer it still previews.
TEST_F(JobImpressao, VisualizaFalsoImprimeDiretoSoComImpressora)
{
    TOtr_Consulta::SetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), false);
    {
        TOtr_PedidoVendaImp j(nullptr);
        j.AddPedidoId(701);
        j.Execute(1, 0);
        EXPECT_EQ(Relatorios.size(), 1);
    }
    TCupsServer lCups;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Expedicao")}));
    TOtr_PedidoVendaImp j(nullptr);
    j.SetImpressoraPadrao(QStringLiteral("Expedicao"));
    j.AddPedidoId(702);
    j.Execute(1, 0);
    // The count is still the 1 left by the first job, so this second job went to the printer
    // without opening a preview.
    EXPECT_EQ(Relatorios.size(), 1);
    EXPECT_FALSE(lCups.AguardarTrabalho(QStringLiteral("Expedicao")).isEmpty());
}

// The text layouts go through the order folder's port: kinds 1 and 15 the order layout, 2 the
// mini printer, any other kind nothing.
TEST_F(JobImpressao, LayoutTextoPeloPorto)
{
    Executar(QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO) values (9015, 'PEDIDO 15', 15)"));
    Executar(QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO) values (9003, 'OUTRO', 3)"));
    QStringList lChamadas;
    const auto lAntes = TPortaImpressaoPedido::TemLayoutPDF();
    // Replaces the layout printer with a recorder that notes mini flag, layout and order, as in
    // 0:9015:702, and creates an empty file so the existence check can pass. It captures lChamadas
    // by reference, so it must be unregistered before the test returns.
    TPortaImpressaoPedido::SetLayoutPDF([&](bool pMini, qint32 pLayout, qint32 pPedido, const QString &pArquivo) {
        lChamadas << QStringLiteral("%1:%2:%3").arg(pMini).arg(pLayout).arg(pPedido);
        QFile f(pArquivo);
        f.open(QIODevice::WriteOnly);
    });
    TOtr_PedidoVendaImp j(nullptr);
    j.AddPedidoId(702);
    const QString a = j.ExecuteArquivoMiniImpressora(FSaida.path(), 9015);
    EXPECT_EQ(a, QDir(FSaida.path()).filePath(QStringLiteral("pedido_702.pdf")));
    EXPECT_TRUE(QFileInfo::exists(a));
    // Kind 3 yields an empty name, and the list of calls checked next still holds only the layout
    // 9015 entry.
    EXPECT_EQ(j.ExecuteArquivoMiniImpressora(FSaida.path(), 9003), QString());
    EXPECT_EQ(lChamadas, QStringList{QStringLiteral("0:9015:702")});
    // Unlike Execute, this path leaves the order in the queue, which is why one job can serve both
    // calls.
    EXPECT_EQ(j.PedidoIds(), TArrayOfInteger{702});
    TPortaImpressaoPedido::SetLayoutPDF({});
    EXPECT_FALSE(lAntes);
}

// The customer history's "Imprimir" and the print-layout test reach the printouts through the
// order folder's port: the chosen orders in the default company's model, a model by number.
TEST_F(JobImpressao, HistoricoDoClienteETesteDeLayoutImprimemPeloPorto)
{
    // Registration fills the callbacks used below, so it has to come before ImprimirPedidos is
    // tested or called.
    RegistrarFormulariosImpressaoPedido();
    GSysCfg()->Empresa(1)->Impressao()->Venda.Modelo = 8;
    ASSERT_TRUE(bool(TfCad_Cliente::ImprimirPedidos()));
    TfCad_Cliente::ImprimirPedidos()({701, 702});
    EXPECT_EQ(Relatorios, QStringList{QStringLiteral("ppRep_Pedido8")});
    EXPECT_EQ(Vias(701), 1);
    EXPECT_EQ(Vias(702), 1);
    TOtr_ImpressaoLayoutTeste t(nullptr);
    t.SetModeloID(2);
    t.ImprimirModelo(TMod_Venda);
    // Index 1 is the second preview, after the history's ppRep_Pedido8.
    EXPECT_EQ(Relatorios.value(1), QStringLiteral("ppRep_Pedido2"));
    // Both callbacks are static, so they are cleared to keep later tests from printing through
    // them.
    TfCad_Cliente::ImprimirPedidos() = nullptr;
    TPortaImpressaoPedido::SetImprimirModelo({});
}

}  // namespace
