/*
 * These tests drive the quote print job from its queue to its output. Quote ids are added first,
 * then one of the Execute methods picks the model, prints, and leaves the queue empty, also when
 * it refuses. Previews end up in a test double that records report names and titles, files go to a
 * temporary folder, and the direct print goes to a local CUPS test server. The last test reaches
 * the same models from outside, through the order folder's port.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "BasePedidosImpressao.h"
#include "CupsServer.h"
#include "MensagemDe.h"
#include "config/settings/TSysCfgGeral.h"
#include "impressao/uTOtr_ImpressaoLayoutTeste.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"
#include "impressaopedido/uTOtr_PedidoOrcamentoImp.h"
#include "pedido/TPortaImpressaoPedido.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelatorio.h"

namespace {

// The quote job over the quote fixture, its previews in the window double.
class JobOrcamento : public ComVisualizacaoDupla<OrcamentosImpressao> {
protected:
    // Sets the quote model of a company. The statement matches on FK_EMPRESA, so a company that
    // already has a row gets it updated instead of a second one; the company number also serves as
    // the ID of a new row.
    void ModeloDaEmpresa(int pEmpresa, int pModelo)
    {
        Executar(QStringLiteral("update or insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, PEDIDO_ORCAMENTO_MODELO) values "
                                "(%1, %1, %2) matching (FK_EMPRESA)")
                     .arg(pEmpresa)
                     .arg(pModelo));
    }
};

// One call of the job and its outcome: either a report name or a refusal message is filled in, and
// the other stays empty.
struct CasoModelo {
    const char *nome;
    int modelo, empresa;        // the arguments
    int parametroEmpresa;       // the company whose PEDIDO_ORCAMENTO_MODELO is 7 (0: no row)
    const char *relatorio;      // empty: refused with mensagem
    const char *mensagem;
};

// Model 0 means the model comes from the company's parameter, and company 0 stands for the default
// one, here company 1. A model other than 0 ignores the parameter. The number and the report name
// needn't agree: 22 prints the report named 16.
const CasoModelo kModelos[] = {
    {"zero_da_empresa_padrao", 0, 0, 1, "ppRep_OrcamentoPedido7", ""},
    {"zero_da_empresa_dada", 0, 3, 3, "ppRep_OrcamentoPedido7", ""},
    {"zero_sem_parametro_recusado", 0, 0, 0, "", "O modelo de impressão de orçamento 0 não está disponível!"},
    {"modelo_do_chamador_vence_o_parametro", 5, 3, 3, "ppRep_OrcamentoPedido5", ""},
    {"acima_de_22_recusado", 23, 0, 1, "", "O modelo de impressão de orçamento 23 não está disponível!"},
    {"modelo_22_relatorio_16", 22, 0, 0, "ppRep_OrcamentoPedido16", ""},
};

class JobOrcamentoModelo : public JobOrcamento, public testing::WithParamInterface<CasoModelo> {};

TEST_P(JobOrcamentoModelo, ImprimeOModeloOuRecusaEEsvaziaAFila)
{
    const CasoModelo &c = GetParam();
    // With 0 no parameter is written, which is how the case without a configured model arises.
    if (c.parametroEmpresa)
        ModeloDaEmpresa(c.parametroEmpresa, 7);
    TOtr_PedidoOrcamentoImp j(nullptr);
    j.AddPedidoId(801);
    j.AddPedidoId(801);  // no duplicate removal: both go to the model
    EXPECT_EQ(j.PedidoIds(), (TArrayOfInteger{801, 801}));
    // MensagemDe returns a fixed marker when nothing was raised, so the successful cases are
    // compared in the same way as the refusals.
    EXPECT_EQ(MensagemDe([&] { j.Execute(c.modelo, c.empresa); }),
              *c.mensagem ? QString::fromUtf8(c.mensagem) : QStringLiteral("<nada levantado>"));
    // A refused model must not leave a report behind, and an accepted one opens exactly one,
    // although the quote was queued twice.
    EXPECT_EQ(Relatorios, *c.relatorio ? QStringList{QString::fromLatin1(c.relatorio)} : QStringList());
    if (*c.relatorio)
        EXPECT_TRUE(Titulos.value(0).contains(QStringLiteral("Orçamento de Vendas"))) << Titulos.value(0).toStdString();
    // Checked in both outcomes: after a refusal the old ids must not turn up in the next print.
    EXPECT_TRUE(j.PedidoIds().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modelos, JobOrcamentoModelo, testing::ValuesIn(kModelos),
                         [](const auto &info) { return std::string(info.param.nome); });

// An empty queue is said, not silently skipped; neither the file nor the dynamic output runs.
TEST_F(JobOrcamento, FilaVaziaRecusada)
{
    TOtr_PedidoOrcamentoImp j(nullptr);
    const QString lMensagem = QStringLiteral("Nenhum orçamento foi adicionado para impressão!");
    // Model 1 is a valid one, so the message can come only from the empty queue.
    EXPECT_EQ(MensagemDe([&] { j.Execute(1, 0); }), lMensagem);
    EXPECT_EQ(MensagemDe([&] { j.ExecuteArquivo(FSaida.path(), ExpRel_Pdf, 1, 0); }), lMensagem);
    EXPECT_EQ(MensagemDe([&] { j.ExecuteDinamicoArquivo(0, 5, FSaida.path(), ExpRel_Pdf); }), lMensagem);
    EXPECT_TRUE(Relatorios.isEmpty());
    // The refusal must come before any output file is created.
    EXPECT_TRUE(QDir(FSaida.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(JobOrcamento, MaisDe1500IdsRecusadosEFilaEsvaziada)
{
    TOtr_PedidoOrcamentoImp j(nullptr);
    // The queue accepts the ids without complaint; the limit takes effect when the job runs.
    for (int i = 0; i < 1501; ++i)
        j.AddPedidoId(801);
    EXPECT_EQ(MensagemDe([&] { j.ExecuteArquivo(FSaida.path(), ExpRel_Pdf, 1, 0); }),
              QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    EXPECT_TRUE(j.PedidoIds().isEmpty());
    EXPECT_TRUE(QDir(FSaida.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

// Three quotes, one report: each on its own pages; the file's name is returned and kept.
TEST_F(JobOrcamento, TresOrcamentosNumArquivo)
{
    TOtr_PedidoOrcamentoImp j(nullptr);
    for (qint32 p : {801, 802, 803})
        j.AddPedidoId(p);
    // A single call for all queued quotes, which returns one file name.
    const QString a = j.ExecuteArquivo(FSaida.path(), ExpRel_Pdf, 1, 0);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("Or"))) << a.toStdString();
    EXPECT_EQ(j.UltimoArquivo(), a);
    EXPECT_TRUE(j.PedidoIds().isEmpty());
    // In the extracted text a form feed ends each page. Skipping empty parts drops the piece after
    // the last one, so the parts equal the pages.
    const QStringList p = Pdf(a).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(p.size(), 3);
    // Builds the printed numbers 000801 to 000803, one per page and in the order they were queued.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(p.at(i).contains(QStringLiteral("00080%1").arg(i + 1))) << p.at(i).toStdString();
    EXPECT_FALSE(p.at(0).contains(QStringLiteral("000802")));
}

// The caller's printer is kept; only a blank one is filled from PESQUISA.INI.
TEST_F(JobOrcamento, ImpressoraDoChamadorOuDoIni)
{
    // Written before the jobs run, and with a name different from the caller's, so the two sources
    // can't be confused.
    TOtr_Consulta::SetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QStringLiteral("DoIni"));
    TOtr_PedidoOrcamentoImp j(nullptr);
    j.SetImpressoraPadrao(QStringLiteral("Balcao"));
    j.AddPedidoId(802);
    j.Execute(1, 0);
    EXPECT_EQ(j.ImpressoraPadrao(), QStringLiteral("Balcao"));
    TOtr_PedidoOrcamentoImp k(nullptr);
    // Spaces alone count as blank, so this job must take the printer from the settings.
    k.SetImpressoraPadrao(QStringLiteral("   "));
    k.AddPedidoId(802);
    k.Execute(1, 0);
    EXPECT_EQ(k.ImpressoraPadrao(), QStringLiteral("DoIni"));
}

// Straight to the printer, never a preview, also with VISUALIZA on.
TEST_F(JobOrcamento, PDVImprimeSemVisualizar)
{
    // Declared before the job and so destroyed after it: the printer stays available for as long
    // as the job exists.
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Balcao")}, &lErro)) << lErro.toStdString();
    // With the preview switched on, a job that followed this setting would show a window instead
    // of printing.
    TOtr_Consulta::SetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), true);
    TOtr_PedidoOrcamentoImp j(nullptr);
    j.SetImpressoraPadrao(QStringLiteral("Balcao"));
    j.AddPedidoId(801);
    j.ExecutePDV(2);
    EXPECT_TRUE(Relatorios.isEmpty());
    EXPECT_TRUE(j.PedidoIds().isEmpty());
    // The job reaches the server on its own time, so the test waits for it. An empty result means
    // that none came, and the server's log is then shown.
    const QByteArray t = lCups.AguardarTrabalho(QStringLiteral("Balcao"));
    ASSERT_FALSE(t.isEmpty()) << lCups.Registro().toStdString();
    QFile f(FSaida.filePath(QStringLiteral("job.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(t);
    // Closing writes the buffered bytes to disk before the file is read again by name.
    f.close();
    // The layout number on the paper shows that model 2 was printed, not a default or configured
    // one.
    EXPECT_TRUE(Pdf(f.fileName()).contains(QStringLiteral("Layout Orcamento de Venda : 02")));
}

// The order screen and the print-layout test reach the quote models through the order folder's port.
TEST_F(JobOrcamento, TesteDeLayoutImprimeTodosPeloPorto)
{
    // Without a registered function behind the port the run below would have nothing to call, so
    // this is checked first.
    ASSERT_TRUE(TPortaImpressaoPedido::TemImprimirOrcamento());
    TOtr_ImpressaoLayoutTeste t(nullptr);
    t.SetModeloID(1);
    t.SetMaxModelo(22);
    // With all models on, the run goes from 1 to the maximum of 22 and must record one report for
    // each.
    t.SetTodos(true);
    t.ImprimirModelo(TMod_Orcamento);
    ASSERT_EQ(Relatorios.size(), 22);
    EXPECT_EQ(Relatorios.first(), QStringLiteral("ppRep_OrcamentoPedido"));
    // Index 13 is model 14. Its name has a three-digit suffix, and that of model 1 has none, so
    // the names can't be derived from the number.
    EXPECT_EQ(Relatorios.value(13), QStringLiteral("ppRep_OrcamentoPedido014"));
    // as_const keeps the loop from detaching the shared list. The loop's t hides the layout test
    // object of the same name.
    for (const QString &t : std::as_const(Titulos))
        EXPECT_TRUE(t.contains(QStringLiteral("Orçamento de Vendas"))) << t.toStdString();
}

}  // namespace
