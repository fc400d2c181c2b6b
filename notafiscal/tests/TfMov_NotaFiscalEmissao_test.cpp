// "Gerar/Imprimir NFE", "Imprimir" and "Pre-Visualizar DANFE" of the invoice screen over an
// emission port of the test's own, which records what the screen asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BaseTelaNotaFiscal.h"
#include "Menus.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "login/uT_PesquisaIni.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"
#include "notafiscal/TPortaImpressaoNotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_TipoComumException.h"

namespace {

// Replaces every outside effect of the screen with a recorder: issuing, printing, file dialogs,
// questions and toasts each add one entry to Chamadas. Since they share one list, a test can
// compare not only what was asked but the order between, say, a question and the deletion it
// allows. The handlers sit in global objects and capture this fixture, so TearDown has to take
// them out again.
class BaseTelaEmissao : public BaseTelaNotaFiscal {
protected:
    void SetUp() override
    {
        BaseTelaNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The search settings go to a file in the test's temporary folder, so the printer
        // preferences that a case writes neither reach a real configuration nor carry over to the
        // next test.
        FPesquisaIni = FPasta.filePath(QStringLiteral("PESQUISA.INI"));
        TOtr_Consulta::SetArquivo(FPesquisaIni);
        // The default customer is part of a shared configuration. It is kept for TearDown and set
        // to 0 here, so that an invoice's party counts as the default customer only in the cases
        // that ask for it.
        FClienteAntes = GSysCfg()->Geral()->CfgDefault()->ClienteId;
        GSysCfg()->Geral()->CfgDefault()->ClienteId = 0;
        TPortaMensagem::SetToast([this](const QString &t) { Chamadas << QStringLiteral("toast:") + t; });
        TPortaEmissaoNotaFiscal &p = TPortaEmissaoNotaFiscal::Instancia();
        // The issue stores the authorised document, as the emission road does; series 9 stands
        // for an authority that refuses it.
        p.Emitir = [this](qint32 n) {
            // Recorded before the refusal below, so a refused issue still shows "emitir" and can
            // be told from an invoice that was stopped before reaching the port.
            Chamadas << QStringLiteral("emitir");
            if (Valor(QStringLiteral("select count(*) from NOTA_FISCAL where SERIE = '9'")).AsInteger() > 0)
                throw TExceptionValidacao(QStringLiteral("Rejeição: recusada pela SEFAZ"));
            // Both places marked %1 receive the same invoice id, since arg replaces every
            // occurrence of the lowest marker. The update and the insert run as one block, leaving
            // the invoice printed and with a document, which is the state the screen finds when it
            // reads it again.
            Executar(QStringLiteral("execute block as begin update NOTA_FISCAL set STATUS = 1 where ID = %1; "
                                    "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO, CHAVE_ACESSO) "
                                    "values (gen_id(GEN_NOTA_FISCAL_NFE, 1), %1, 1, 0, "
                                    "'35261211222333000181550010000000771000000770'); end")
                         .arg(n));
        };
        // Only the printer name is recorded. When no direct printer is set the entry is just
        // "reimprimir:", with nothing after the colon.
        p.Reimprimir = [this](qint32, const QString &i) { Chamadas << QStringLiteral("reimprimir:") + i; };
        p.PreVisualizarDanfe = [this](qint32) { Chamadas << QStringLiteral("previsualizar"); };
        p.ImprimirTerceiros = [this](qint32) { Chamadas << QStringLiteral("terceiros"); };
        p.DigitarChave = [this](TMov_NotaFiscal *) { Chamadas << QStringLiteral("digitar"); };
        p.ImportarXML = [this](qint32, const QString &a) { Chamadas << QStringLiteral("importar:") + a; };
        // Returning true reports to the screen that the deletion was carried out.
        p.ApagarXMLTerceiros = [this](qint32) {
            Chamadas << QStringLiteral("apagar");
            return true;
        };
        // The file dialogs hand out the case's files in turn (then cancel); the questions
        // are answered by the case, 'S' or 'N' in turn.
        TfMov_NotaFiscal::EscolherArquivo() = [this](bool pSalvar, const QString &, const QString &pSugestao) {
            // Only the file name of the suggestion is recorded, so the expected text does not
            // depend on the folder proposed. An open dialog is recorded without a name.
            Chamadas << (pSalvar ? QStringLiteral("salvar:") + QFileInfo(pSugestao).fileName() : QStringLiteral("abrir"));
            // An empty path is what the screen receives when the operator cancels, so a case that
            // lists fewer files than dialogs ends with a cancelled one.
            return Arquivos.isEmpty() ? QString() : Arquivos.takeFirst();
        };
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            Chamadas << QStringLiteral("pergunta:") + t;
            // Anything other than 'S' counts as no, and so does a string already used up. An
            // unforeseen question is therefore refused, and its text in Chamadas makes the
            // comparison fail.
            const bool lSim = !Respostas.isEmpty() && Respostas.front() == QLatin1Char('S');
            Respostas.remove(0, 1);
            return lSim;
        });
    }
    void TearDown() override
    {
        TfMov_NotaFiscal::EscolherArquivo() = FEscolherAntes;
        // Assigning an empty port drops all the handlers at once, including any that a single test
        // added, so none is left holding a destroyed fixture.
        TPortaEmissaoNotaFiscal::Instancia() = {};
        TPortaMensagem::SetToast({});
        GSysCfg()->Geral()->CfgDefault()->ClienteId = FClienteAntes;
        TOtr_Consulta::SetArquivo(QString());
        BaseTelaNotaFiscal::TearDown();
    }
    QTemporaryDir FPasta;
    QString FPesquisaIni;
    // Initialised while the fixture is being constructed, hence before SetUp installs its own
    // chooser; taken any later, it would keep the replacement instead of the original.
    const TfMov_NotaFiscal::TEscolherArquivo FEscolherAntes = TfMov_NotaFiscal::EscolherArquivo();
    QStringList Arquivos;
    // One letter per question, used up from the front.
    QString Respostas;
    qint32 FClienteAntes = 0;
    QStringList Chamadas;
};

using TelaEmissao = RoteiroTela<TfMov_NotaFiscal, BaseTelaEmissao>;

// What the port was asked, in order, after a key script.
struct CasoEmissao {
    // Holds what a screen case has no place for: the calls expected and the surroundings needed
    // for them. It is tied to the entry of kCasos with the same nome, so a renamed or new case
    // must be changed in both tables.
    const char *nome = "";
    const char *chamadas = "";  // "<pasta>" stands for the test's folder
    bool consumidor = false;   // the invoice's party is the default customer
    const char *impressora = nullptr;  // the user's direct printer
    const char *respostas = "";          // the answers to the questions, in turn
    std::vector<const char *> arquivos;  // the files the dialogs pick ("<pasta>/...": in the test's folder)
};

// Searches every model (after pAntes, run by another workstation), then pBotao on the first row.
std::vector<Passo> NaPrimeira(const char *pBotao, const char *pAntes = nullptr, bool pPrincipal = false)
{
    // The SQL of the other workstation is attached to the very first step, so it takes effect
    // before the search and the list already shows the changed invoice. With a null pAntes the
    // step only sets the model filter.
    std::vector<Passo> r{{.outraEstacao = pAntes, .foco = "CmbBox_ModeloNota", .tecla = Qt::Key_End},
                         {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                         {.foco = "Grade", .tecla = Qt::Key_Home}};
    // Buttons that sit on the typing page cannot take the focus while the list page is showing, so
    // the script moves one page to the right first.
    if (pPrincipal)
        r.push_back({.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right});
    r.push_back({.foco = pBotao, .tecla = Qt::Key_Space});
    return r;
}

// The typing page's "NFE" tab of the first invoice (after pAntes), then pBotao.
std::vector<Passo> NaAbaNfe(const char *pBotao, const char *pAntes = nullptr)
{
    // Reuses the path to the first invoice's typing page. The button named here only fills the
    // argument, and its step is removed at once, so that the script ends with the typing page
    // open.
    std::vector<Passo> r = NaPrimeira("PgCtrl_TabSht_Principal", pAntes, true);
    r.pop_back();
    // Three moves to the right lead from the first tab to the "NFE" tab.
    for (int i = 0; i < 3; ++i)
        r.push_back({.foco = "PgCtrl_TabSht_Principal", .tecla = Qt::Key_Right});
    r.push_back({.foco = pBotao, .tecla = Qt::Key_Space});
    return r;
}

// Gives the invoice the state of one issued by others with its XML already stored, which the
// delete and download cases need.
const char *const kTerceirosComXml =
    "execute block as begin update NOTA_FISCAL set EMISSAO_TIPO = 1; "
    "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, XML_ARQUIVO, CHAVE_ACESSO) "
    "select 1, ID, 3, '<nfeProc/>', '35261211222333000181550010000000771000000770' from NOTA_FISCAL; end";
// Closes the month in which the invoice was issued. Subtracting the day and adding 1 gives the
// first of that month: for the 15th, 15 - 15 + 1 is day 1. The entry date is made equal to the
// issue date, so both fall in the closed period.
const char *const kMesFechadoDeTerceiros =
    "execute block as begin update NOTA_FISCAL set EMISSAO_TIPO = 1; "
    "insert into FISCAL_FECHAMENTO (ID, FK_EMPRESA, PERIODO) "
    "select 1, FK_EMPRESA, cast(DATA_HORA_EMISSAO as date) - extract(day from DATA_HORA_EMISSAO) + 1 from NOTA_FISCAL; "
    "update NOTA_FISCAL set DATA_HORA_SAIDA_ENTRADA = DATA_HORA_EMISSAO; end";

// Adds a single payment of 1, which differs from the invoice's total and so stops the issue before
// the port is called.
const char *const kPagamentoDivergente =
    "insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR) select 901, ID, 0, 1 from NOTA_FISCAL";
const char *const kRecusada = "update NOTA_FISCAL set SERIE = '9'";
// With this document already stored, the print button has nothing to issue and goes straight to
// the reprint.
const char *const kComDocumento =
    "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO, CHAVE_ACESSO) select 1, ID, 1, 0, "
    "'35261211222333000181550010000000771000000770' from NOTA_FISCAL";

// Says what the screen and the database must show after each script; the calls to the port are in
// kEmissoes. A refused action that expects an error here usually has an empty call list there. The
// exception is the refusal by the authority, which comes from the port itself, so "emitir" is
// recorded and the order's billing is then marked as failed.
const CasoTela kCasos[] = {
    {.nome = "primeira_emissao_emite_e_depois_imprime",
      .roteiro = NaPrimeira("Btn_ImprimirNFE"),
      .botoes = "NEX", .pagina = "TabSht_Principal",
      .contagem = "select count(*) from NOTA_FISCAL where STATUS = 1", .linhas = 1},
    {.nome = "segunda_vez_so_reimprime_na_impressora_do_usuario",
      .roteiro = NaPrimeira("Btn_ImprimirNFE", kComDocumento),
      .botoes = "NEX", .pagina = "TabSht_Principal"},
    {.nome = "consumidor_em_nfe_recusado",
      .roteiro = NaPrimeira("Btn_ImprimirNFE"),
      .botoes = "NEX", .pagina = "TabSht_Consulta",
      .erros = {"Não é possivel gerar Nota Fiscal para o Cliente \"Consumidor\"!"}},
    {.nome = "consumidor_em_nfce_emite",
      .roteiro = NaPrimeira("Btn_ImprimirNFE", "update NOTA_FISCAL set MODELO_DOC_FISCAL = 33"),
      .botoes = "NEX", .pagina = "TabSht_Principal"},
    {.nome = "nfce_inutilizada_recusada",
      .roteiro = NaPrimeira("Btn_ImprimirNFE", "update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, STATUS = 3"),
      .botoes = "NEX", .pagina = "TabSht_Principal",
      .erros = {"Não é possivel imprimir NFC-e Inutilizada!"}},
    {.nome = "modelo_1_recusado",
      .roteiro = NaPrimeira("Btn_ImprimirNFE", "update NOTA_FISCAL set MODELO_DOC_FISCAL = 0"),
      .botoes = "NEX", .pagina = "TabSht_Principal",
      .erros = {"Só é possivel imprimir NFs de modelo 55, 59 e 65!"}},
    {.nome = "pagamento_divergente_nao_emite",
      .roteiro = NaPrimeira("Btn_ImprimirNFE", kPagamentoDivergente),
      .botoes = "NEX", .pagina = "TabSht_Principal",
      .erros = {"O total de pagamentos diverge do valor da nota!"}},
    {.nome = "cancelada_reimprime_sem_checar_pagamento",
      .roteiro = NaPrimeira("Btn_ImprimirNFE", "execute block as begin update NOTA_FISCAL set STATUS = 2; "
                                               "insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, TIPO, VALOR) "
                                               "select 901, ID, 0, 1 from NOTA_FISCAL; "
                                               "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO) "
                                               "select 1, ID, 1, 0 from NOTA_FISCAL; end"),
      .botoes = "NEX", .pagina = "TabSht_Principal"},
    {.nome = "emissao_recusada_marca_o_faturamento_do_pedido_em_erro",
      .roteiro = NaPrimeira("Btn_ImprimirNFE", kRecusada),
      .botoes = "NEX", .pagina = "TabSht_Principal",
      .contagem = "select count(*) from PEDIDO where ID = 1 and PROCESSO_ATUAL = 5 and PROCESSO_STATUS = 2",
      .linhas = 1,
      .erros = {"Rejeição: recusada pela SEFAZ"}},
    {.nome = "previsualizar_danfe_de_nfe_aguardando",
      .roteiro = NaPrimeira("Btn_PreVisualizarDanfe"),
      .botoes = "NEX", .pagina = "TabSht_Principal"},
    {.nome = "previsualizar_nfce_recusado",
      .roteiro = NaPrimeira("Btn_PreVisualizarDanfe", "update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, STATUS = 1"),
      .botoes = "NEX", .pagina = "TabSht_Principal",
      .erros = {"Só é possivel pré-visualizar NFs de modelo 55!"}},
    {.nome = "previsualizar_nfe_impressa_recusado",
      .roteiro = NaPrimeira("Btn_PreVisualizarDanfe", "update NOTA_FISCAL set STATUS = 1"),
      .botoes = "NEX", .pagina = "TabSht_Principal",
      .erros = {"Pre-Visualização somente disponivel pra notas que estão aguardando impressão!"}},
    {.nome = "imprimir_de_terceiros_sem_xml_recusado",
      .roteiro = NaPrimeira("Btn_Imprimir", "update NOTA_FISCAL set EMISSAO_TIPO = 1", true),
      .botoes = "NEX", .pagina = "TabSht_Principal",
      .erros = {"Não foi possível gerar a impressão pois a nota fiscal não possui XML!"}},
    {.nome = "imprimir_de_terceiros_pelo_xml",
      .roteiro = NaPrimeira("Btn_Imprimir", "execute block as begin update NOTA_FISCAL set EMISSAO_TIPO = 1; "
                                            "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, XML_ARQUIVO) "
                                            "select 1, ID, 3, '<nfeProc/>' from NOTA_FISCAL; end", true),
      .botoes = "NEX", .pagina = "TabSht_Principal"},
    {.nome = "digitacao_manual_abre_o_dialogo",
      .roteiro = NaAbaNfe("Btn_DigChave", "update NOTA_FISCAL set EMISSAO_TIPO = 1"),
      .botoes = "NEX", .pagina = "TabSht_Principal"},
    {.nome = "importar_xml_de_terceiros",
      .roteiro = NaAbaNfe("Btn_ImpXml", "update NOTA_FISCAL set EMISSAO_TIPO = 1"),
      .botoes = "NEX", .pagina = "TabSht_Principal"},
    {.nome = "importar_xml_em_periodo_fechado_recusado",
      .roteiro = NaAbaNfe("Btn_ImpXml", kMesFechadoDeTerceiros),
      .botoes = "NEX", .pagina = "TabSht_Principal",
      .erros = {"Não foi possivel gerar a nota!\rPeriodo bloqueado devido a geração do Fechamento Fiscal!"}},
    {.nome = "apagar_xml_de_terceiros_respondendo_sim",
      .roteiro = NaAbaNfe("Btn_ApagarXML", kTerceirosComXml),
      .botoes = "NEX", .pagina = "TabSht_Principal"},
    {.nome = "download_respondendo_nao_reabre_o_dialogo",
      .roteiro = NaAbaNfe("Btn_DownloadXML", kTerceirosComXml),
      .botoes = "NEX", .pagina = "TabSht_Principal"},
};

// What the port was asked, in order, per case.
const CasoEmissao kEmissoes[] = {
    {"primeira_emissao_emite_e_depois_imprime", "emitir,reimprimir:"},
    {"segunda_vez_so_reimprime_na_impressora_do_usuario", "toast:Impresso direto pelo parâmetro configurado de impressão direta.,reimprimir:Expedicao", false, "Expedicao"},
    {"consumidor_em_nfe_recusado", "", true},
    {"consumidor_em_nfce_emite", "emitir,reimprimir:", true},
    {"nfce_inutilizada_recusada", ""},
    {"modelo_1_recusado", ""},
    {"pagamento_divergente_nao_emite", ""},
    {"cancelada_reimprime_sem_checar_pagamento", "reimprimir:"},
    {"emissao_recusada_marca_o_faturamento_do_pedido_em_erro", "emitir"},
    {"previsualizar_danfe_de_nfe_aguardando", "previsualizar"},
    {"previsualizar_nfce_recusado", ""},
    {"previsualizar_nfe_impressa_recusado", ""},
    {"imprimir_de_terceiros_sem_xml_recusado", ""},
    {"imprimir_de_terceiros_pelo_xml", "terceiros"},
    {"digitacao_manual_abre_o_dialogo", "digitar"},
    {"importar_xml_de_terceiros", "abrir,importar:<pasta>/fornecedor.xml", false, nullptr, "", {"<pasta>/fornecedor.xml"}},
    {"importar_xml_em_periodo_fechado_recusado", ""},
    {"apagar_xml_de_terceiros_respondendo_sim",
     "pergunta:Deseja mesmo apagar os dados do XML, tipo \"Emissão de Terceiros\", Importado ? ),apagar", false, nullptr,
     "S"},
    {"download_respondendo_nao_reabre_o_dialogo",
     "salvar:NfeDoc.xml,pergunta:Este arquivo já Existe, Deseja Substituir ?,salvar:NfeDoc.xml", false, nullptr, "N",
     {"<pasta>/existente.xml"}},
};

// Joins the two tables: it looks up the calls expected for the case, prepares the customer,
// printer, files and answers, lets the screen script run and then compares the recorded calls.
TEST_P(TelaEmissao, Roteiro)
{
    const char *lNome = GetParam().nome;
    const auto *lFim = std::end(kEmissoes);
    // Names are compared by content, because equal literals in the two tables need not share an
    // address.
    const auto *i = std::find_if(std::begin(kEmissoes), lFim,
                                 [lNome](const CasoEmissao &e) { return std::strcmp(e.nome, lNome) == 0; });
    // A case without its entry in kEmissoes stops here instead of running with no expectation
    // about the port.
    ASSERT_NE(i, lFim);
    const CasoEmissao &c = *i;
    // Makes the invoice's own party the default customer. The same setting then gives opposite
    // results by model: an NF-e is refused and an NFC-e is issued.
    if (c.consumidor)
        GSysCfg()->Geral()->CfgDefault()->ClienteId =
            Valor(QStringLiteral("select FK_CADASTRO from NOTA_FISCAL where ID = %1").arg(Nota())).AsInteger();
    // Both settings are needed for direct printing: the preview turned off and a printer named.
    // The screen then shows its toast and hands the printer's name to the reprint.
    if (c.impressora) {
        TOtr_Consulta::SetIniBool(QStringLiteral("NOTA_FISCAL"), QStringLiteral("VISUALIZA"), false);
        TOtr_Consulta::SetIniStr(QStringLiteral("NOTA_FISCAL"), QStringLiteral("IMPRESSORA"), QLatin1String(c.impressora));
    }
    const QString lPasta = FPasta.path();
    // The paths are queued before the script runs, since the chooser takes them from the front as
    // the dialogs open.
    for (const char *a : c.arquivos)
        Arquivos << QString::fromUtf8(a).replace(QStringLiteral("<pasta>"), lPasta);
    // Created for every case, though only the download picks it. Its known content makes the check
    // at the end able to notice an overwrite.
    QFile lExistente(lPasta + QStringLiteral("/existente.xml"));
    ASSERT_TRUE(lExistente.open(QIODevice::WriteOnly));
    lExistente.write("antes");
    lExistente.close();
    Respostas = QString::fromUtf8(c.respostas);
    // Plays the script and checks the expectations of the case itself; it is not the SQL call of
    // the same name, which takes a text.
    Executar(GetParam(), "NOTA_FISCAL");
    // The joined text makes order and number count too: a missing, repeated or additional call
    // fails the case, and so does an empty list that receives one.
    EXPECT_EQ(Chamadas.join(QLatin1Char(',')), QString::fromUtf8(c.chamadas).replace(QStringLiteral("<pasta>"), lPasta));
    // A file the operator would not replace keeps what it held.
    ASSERT_TRUE(lExistente.open(QIODevice::ReadOnly));
    EXPECT_EQ(lExistente.readAll(), QByteArray("antes"));
}

INSTANTIATE_TEST_SUITE_P(TfMov_NotaFiscalEmissao, TelaEmissao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// Without the emission folder the issue and print rows stay hidden; with it they show, and
// "Imprimir" only for an invoice issued by others.
using LinhasDeEmissao = BaseTelaEmissao;

TEST_F(LinhasDeEmissao, SoComAPortaPreenchida)
{
    // Keeps the order of the names listed here, so the expected texts must follow it. isHidden is
    // used because these forms are never shown, and isVisible would be false for every button.
    const auto Visiveis = [](TfMov_NotaFiscal *t) {
        QStringList r;
        for (const char *b : {"Btn_ImprimirNFE", "Btn_PreVisualizarDanfe", "Btn_Imprimir", "Btn_GNRE"})
            if (!t->Botao(QLatin1String(b))->isHidden())
                r << QLatin1String(b);
        return r.join(QLatin1Char(','));
    };
    // A copy of the handlers installed by SetUp, taken before the port is emptied, so the second
    // half of the test can put the same ones back.
    const TPortaEmissaoNotaFiscal lPreenchida = TPortaEmissaoNotaFiscal::Instancia();
    TPortaEmissaoNotaFiscal::Instancia() = {};
    {
        std::unique_ptr<TfMov_NotaFiscal> t(new TfMov_NotaFiscal(nullptr));
        t->LoadDados(Nota());
        EXPECT_EQ(Visiveis(t.get()), QString());
    }
    TPortaEmissaoNotaFiscal::Instancia() = lPreenchida;
    std::unique_ptr<TfMov_NotaFiscal> t(new TfMov_NotaFiscal(nullptr));
    // A second form is built once the handlers are back. The invoice is still the company's own at
    // this point, so its print button stays hidden.
    t->LoadDados(Nota());
    EXPECT_EQ(Visiveis(t.get()), QStringLiteral("Btn_ImprimirNFE,Btn_PreVisualizarDanfe"));
    Executar(QStringLiteral("update NOTA_FISCAL set EMISSAO_TIPO = 1"));
    // Loading again on the same form is enough to show the third button: visibility follows the
    // invoice that was loaded and not only the moment the form was created.
    t->LoadDados(Nota());
    EXPECT_EQ(Visiveis(t.get()), QStringLiteral("Btn_ImprimirNFE,Btn_PreVisualizarDanfe,Btn_Imprimir"));
}

}  // namespace

namespace {

// An invoice waiting to be issued whose authorised XML is already stored: "Gerar/Imprimir NFE"
// takes number, series and time from the XML, saves the invoice as issued with the warning,
// and prints it again instead of sending it a second time.
using NotaComXmlGuardado = BaseTelaEmissao;

TEST_F(NotaComXmlGuardado, GerarImprimirAtualizaENaoEmiteDeNovo)
{
    // The stored XML carries number 4321 and series 3, which the screen is expected to copy into
    // the invoice; the key alone would not show that the XML was read.
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO, CHAVE_ACESSO, "
                            "XML_ARQUIVO) values (1, %1, 1, 0, '35261211222333000181550030000043211000043210', "
                            "'<NFe><infNFe><ide><serie>3</serie><nNF>4321</nNF></ide></infNFe></NFe>')")
                 .arg(Nota()));
    QStringList lAvisos;
    TPortaMensagem::SetAvisar([&](const QString &t) { lAvisos << t; });
    TPortaEmissaoNotaFiscal::Instancia().LerIdentificacao = [](const QByteArray &x,
                                                               TPortaEmissaoNotaFiscal::TIdentificacao &i) {
        // Returns the text between two marks: the start is the position of the first plus its
        // length, and the length runs up to the second. For "<nNF>" the start skips 5 characters
        // and the result is 4321. Both marks must be present, which holds for the XML stored
        // above.
        const auto Entre = [&](const char *a, const char *b) {
            const qsizetype p = x.indexOf(a) + qsizetype(std::strlen(a));
            return QString::fromUtf8(x.mid(p, x.indexOf(b) - p));
        };
        i.Numero = Entre("<nNF>", "</nNF>").toInt();
        i.Serie = Entre("<serie>", "</serie>");
        i.Emissao = EncodeDate(2026, 12, 1) + EncodeTime(10, 30, 0, 0);
        // A number of 0 reports that the XML could not be identified.
        return i.Numero != 0;
    };
    TfMov_NotaFiscal *lTela = nullptr;
    TPZ_Interface::CreateForm(lTela, wsNormal);
    // CreateForm fills a plain pointer by reference; from here on the smart pointer owns the form,
    // so an assertion that fails does not leave it behind.
    std::unique_ptr<TfMov_NotaFiscal> t(lTela);
    QApplication::setActiveWindow(t.get());
    t->GetNotaFiscal(Nota());
    TocarPassos(t.get(), {{.foco = "Btn_ImprimirNFE", .tecla = Qt::Key_Space}});
    EXPECT_EQ(Erros, QStringList());
    // The absence of "emitir" is the point of the test: an invoice already authorised must not be
    // sent a second time.
    EXPECT_EQ(Chamadas.join(QLatin1Char(',')), QStringLiteral("reimprimir:"));
    EXPECT_EQ(lAvisos, QStringList{QStringLiteral("Essa nota já possui XML!\rO status foi alterado para IMPRESSO e o "
                                                  "nro da nota foi importado do XML!")});
    // The four values are joined by the database into one text: status 1, number 4321, series 3
    // and day 1, the last coming from the issue date of 1 December handed out above. Reading the
    // table shows that the change was saved.
    EXPECT_EQ(Valor(QStringLiteral("select STATUS || '/' || NRO_NOTA || '/' || SERIE || '/' || "
                                   "extract(day from DATA_HORA_EMISSAO) from NOTA_FISCAL where ID = %1")
                        .arg(Nota()))
                  .AsString(),
              QStringLiteral("1/4321/3/1"));
    // The entity behind the screen must agree with the table, or the next action would still take
    // the invoice as waiting.
    EXPECT_EQ(t->FMov_NtFiscal->Campo(QStringLiteral("STATUS"))->AsInteger(), 1);
}

// "NFE Pré-Gerar Xml": hidden until the pre-generation is installed; an invoice with stored
// XML refused; the folder and address asked with the party's address proposed, the file
// written, the e-mail sent or, when sending fails, the file kept and the operator told.
class PreGerarXml : public BaseTelaEmissao {
protected:
    // Adds the pre-generation handlers on top of those of the base, which must already be in
    // place. The base TearDown empties the whole port, so these need no clean-up of their own.
    void SetUp() override
    {
        BaseTelaEmissao::SetUp();
        if (HasFatalFailure())
            return;
        TPortaMensagem::SetAvisar([this](const QString &t) { Chamadas << QStringLiteral("aviso:") + t; });
        TPortaEmissaoNotaFiscal &p = TPortaEmissaoNotaFiscal::Instancia();
        p.PerguntarPastaEmail = [this](QString &pPasta, QString &pEmail) {
            // pEmail comes in with the address proposed and goes out with the one chosen. It is
            // recorded before being replaced, so the entry proves what the screen suggested.
            Chamadas << QStringLiteral("perguntar:") + pEmail;
            pPasta = QStringLiteral("/pasta");
            pEmail = Email;
            return Confirmar;
        };
        p.PreGerarXml = [this](qint32 n, const QString &pPasta, QString &pArquivo) {
            // The file's name goes back to the screen through pArquivo and must reappear in the
            // final message. Only its folder is recorded, and nothing is written to disk.
            pArquivo = pPasta + QStringLiteral("/pre-%1.xml").arg(n);
            Chamadas << QStringLiteral("gerar:") + QFileInfo(pArquivo).path();
            return true;
        };
        p.PreEnviarEmail = [this](qint32, const QString &, const QString &, const QString &e) {
            // The attempt is recorded even when it fails, so a failed sending differs from one
            // that was never tried.
            Chamadas << QStringLiteral("enviar:") + e;
            if (FalharEnvio)
                throw TExceptionValidacao(QStringLiteral("servidor de e-mail fora do ar"));
        };
        Executar(QStringLiteral("update CADASTRO set E_MAIL = 'compras@cliente.com.br' where ID = (select FK_CADASTRO "
                                "from NOTA_FISCAL where ID = %1)")
                     .arg(Nota()));
    }
    // One complete use of the menu item, returned as the calls followed by the error messages. It
    // clears both lists and builds a new form, so a test can call it again after changing a flag
    // or the database.
    QStringList Rodar()
    {
        Chamadas.clear();
        Erros.clear();
        TfMov_NotaFiscal *lTela = nullptr;
        TPZ_Interface::CreateForm(lTela, wsNormal);
        std::unique_ptr<TfMov_NotaFiscal> t(lTela);
        QApplication::setActiveWindow(t.get());
        t->GetNotaFiscal(Nota());
        EXPECT_FALSE(t->Botao(QStringLiteral("RzMenuButton1"))->isHidden());
        // The menu item is a component and not a control with focus, so it is found by name and
        // clicked directly instead of through keys.
        auto *lItem = dynamic_cast<TMenuItem *>(t->FindComponent(QStringLiteral("MI_NFEGerarXml")));
        EXPECT_NE(lItem, nullptr);
        // As the application's handler would show it.
        try {
            // A click made straight from the test has no application handler around it, so an
            // exception would end the test; it is turned into an entry of Erros instead.
            if (lItem)
                lItem->Click();
        } catch (const Exception &e) {
            Erros << e.Message();
        }
        QApplication::processEvents();
        return Chamadas + Erros;
    }
    QString Email = QStringLiteral("compras@cliente.com.br");
    bool Confirmar = true;
    bool FalharEnvio = false;
};

TEST_F(PreGerarXml, SalvaEnviaOuAvisa)
{
    const QString lArquivo = QStringLiteral("/pasta/pre-%1.xml").arg(Nota());
    EXPECT_EQ(Rodar(), (QStringList{QStringLiteral("perguntar:compras@cliente.com.br"), QStringLiteral("gerar:/pasta"),
                                    QStringLiteral("enviar:compras@cliente.com.br"),
                                    QStringLiteral("aviso:XML enviado para o email: \rcompras@cliente.com.br\r e salvo "
                                                   "em: \r") +
                                        lArquivo + QStringLiteral("!")}));
    // FalharEnvio stays true until the end of the test. This does not disturb the later calls,
    // because none of them gets as far as sending.
    FalharEnvio = true;
    EXPECT_EQ(Rodar(), (QStringList{QStringLiteral("perguntar:compras@cliente.com.br"), QStringLiteral("gerar:/pasta"),
                                    QStringLiteral("enviar:compras@cliente.com.br"),
                                    QStringLiteral("aviso:XML salvo em: \r") + lArquivo +
                                        QStringLiteral("\rNão foi enviado e-Mail!")}));
    // Without an address nothing is sent.
    Email.clear();
    EXPECT_EQ(Rodar(), (QStringList{QStringLiteral("perguntar:compras@cliente.com.br"), QStringLiteral("gerar:/pasta"),
                                    QStringLiteral("aviso:XML salvo em: \r") + lArquivo +
                                        QStringLiteral("\rNão foi enviado e-Mail!")}));
    // The operator cancels the dialog: nothing written.
    Confirmar = false;
    EXPECT_EQ(Rodar(), QStringList{QStringLiteral("perguntar:compras@cliente.com.br")});
    // An invoice with its XML stored goes to the e-mail screen of the fiscal events.
    Confirmar = true;
    // Kept for the end because the stored document remains in the database and every later call
    // would be refused. The refusal comes before the folder is asked, so the error is the only
    // entry.
    Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, AMBIENTE, XML_TIPO) values (1, %1, 1, 0)")
                 .arg(Nota()));
    EXPECT_EQ(Rodar(), QStringList{QStringLiteral(
                           "Notas Fiscal com XML, favor usar a tela Fiscal > Nfe Eventos > Envio de XML por Email!")});
}

TEST_F(PreGerarXml, OcultoSemAPreGeracao)
{
    // Only this one handler is removed. The others of the port stay installed, which shows that
    // the button depends on the pre-generation alone.
    TPortaEmissaoNotaFiscal::Instancia().PreGerarXml = {};
    std::unique_ptr<TfMov_NotaFiscal> t(new TfMov_NotaFiscal(nullptr));
    t->LoadDados(Nota());
    EXPECT_TRUE(t->Botao(QStringLiteral("RzMenuButton1"))->isHidden());
}

// With the printing folder's port, "Imprimir" serves the company's own invoices too: the
// invoice on screen goes to the port with its company and status, and the screen shows
// what the print wrote (its number and status).
using ImprimirPropria = BaseTelaEmissao;

TEST_F(ImprimirPropria, PelaPortaDeImpressaoEMostraONumeroDado)
{
    std::unique_ptr<TfMov_NotaFiscal> t(new TfMov_NotaFiscal(nullptr));
    t->LoadDados(Nota());
    EXPECT_TRUE(t->Botao(QStringLiteral("Btn_Imprimir"))->isHidden());
    QStringList lPedidos;
    // Stands in for a print that numbers the invoice: it notes what it was given and then changes
    // the row, so the screen has something new to show.
    TPortaImpressaoNotaFiscal::Instancia().Imprimir = [&](qint32 pNota, qint32 pEmpresa, int pStatus) {
        lPedidos << QStringLiteral("%1:%2:%3").arg(pNota).arg(pEmpresa).arg(pStatus);
        Executar(QStringLiteral("update NOTA_FISCAL set STATUS = 1, NRO_NOTA = 4321 where ID = %1").arg(pNota));
    };
    // The handler was installed after the first load, so the invoice is loaded again for the
    // button to appear.
    t->LoadDados(Nota());
    ASSERT_FALSE(t->Botao(QStringLiteral("Btn_Imprimir"))->isHidden());
    // Company and status are read before the click, because the handler changes the status and a
    // later reading would no longer match what the port received.
    const qint32 lEmpresa = Valor(QStringLiteral("select FK_EMPRESA from NOTA_FISCAL where ID = %1").arg(Nota())).AsInteger();
    const int lStatus = Valor(QStringLiteral("select STATUS from NOTA_FISCAL where ID = %1").arg(Nota())).AsInteger();
    t->MostrarPrincipal();
    t->Btn_ImprimirClick();
    // The handler refers to local variables and this port is not among those emptied by TearDown,
    // so it is removed right after the click and before the checks.
    TPortaImpressaoNotaFiscal::Instancia().Imprimir = {};
    EXPECT_EQ(lPedidos, QStringList{QStringLiteral("%1:%2:%3").arg(Nota()).arg(lEmpresa).arg(lStatus)});
    // The number was written directly to the table, so finding 4321 in the entity proves that the
    // screen read the invoice again after printing.
    EXPECT_EQ(t->FMov_NtFiscal->Campo(QStringLiteral("NRO_NOTA"))->AsInteger(), 4321);
    // No call, question or toast was recorded, so the print went through the printing port only
    // and not through the emission one.
    EXPECT_TRUE(Chamadas.isEmpty()) << Chamadas.join(QLatin1Char(',')).toStdString();
}

}  // namespace
