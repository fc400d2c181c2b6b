/*
 * Drives the per-company parameter screen against a test database and checks both the screen and
 * the rows left behind. A table of key scripts covers save, refusal, cancel and delete; further
 * fixtures cover the PIS/COFINS prompt, the pictures, the parameter search list and the
 * certificate pages. All of them start from the same two companies and from a credentials key put
 * in the environment before the form exists. Tests that edit without a key script follow one
 * order: create the form, search, edit, then save or cancel, and delete the form before the base
 * fixture closes down.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "BasePessoas.h"
#include "RespostasDialogos.h"
#include "TPZ_Criptografia.h"
#include "TestCertificates.h"
#include "config/TSysCfgSegredo.h"
#include "pessoas/forms/TfCfg_ParametrosPorEmpresa.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

// Company 1 of a new database (with its print row) and company 2, a wholesaler in
// Santa Catarina without one.
class BaseParametrosEmpresa : public BasePessoas {
protected:
    // Company 2 needs rows in three tables, and the cases rely on their values: regime 0, CRT 2
    // and wholesale as the only activity marked. With that single mark, one Space on the wholesale
    // box leaves the company without an activity. No PARAMETROS_IMPRESSO row is inserted, so a
    // count on that table tells whether a save wrote one.
    void SetUp() override
    {
        BasePessoas::SetUp();
        // A failed ASSERT in the base only leaves the base's own function, so this test is needed
        // to keep the inserts from running on a database that was not set up.
        if (HasFatalFailure())
            return;
        // The variable belongs to the whole process, not to the fixture, which is why TearDown has
        // to take it out again.
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-dos-parametros-da-empresa");
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS, FISICA_JURIDICA, "
                                "CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS) values (2, 'FILIAL SUL', 'FILIAL', 'S', 1, 'J', "
                                "9, 0)"));
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (2, 2, 0, 'SC')"));
        // CRT is stored one below the digit shown in its box: the 2 here is "3 - Regime Normal",
        // and typing "1" in a script stores 0.
        Executar(QStringLiteral("insert into CADASTRO_FISCAL (ID, FK_CADASTRO, CRT, CHK_ATACADO, CHK_VAREJO, "
                                "CHK_INDUSTRIAL, CHK_PRESTADOR_SERVICO, CHK_IMPORTADOR, CHK_EXPORTADOR, "
                                "CHK_DESPOSITO_FECHADO) values (20, 2, 2, 'S', 'N', 'N', 'N', 'N', 'N', 'N')"));
    }
    void TearDown() override
    {
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        BasePessoas::TearDown();
    }
};

using TelaParametros = RoteiroTela<TfCfg_ParametrosPorEmpresa, BaseParametrosEmpresa>;

// The company of code pCodigo found, F3, then the "Avançadas" page (the main tabs by keys).
std::vector<Passo> EditarEmpresa(const char *pCodigo, std::initializer_list<Passo> pDepois)
{
    // The four shared steps load the company and open its edit, so a case lists only what it does
    // differently. With an empty list, as in linha_nova_mostra_padroes, the script stops with the
    // edit just opened.
    std::vector<Passo> r{{.foco = "Ed_Codigo", .texto = pCodigo},
                         {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                         {.tecla = Qt::Key_F3},
                         {.foco = "PgCtrl_Principal", .tecla = Qt::Key_Right}};
    // The case's own steps have to come last, because they type into fields that need the edit F3
    // has opened.
    r.insert(r.end(), pDepois);
    return r;
}

// Each case is a script and the state expected after it: buttons, page, dataset state, messages
// and a count query. The query packs many columns into its where clause, so one number proves them
// together: simples_nacional_gravado gets 1 only if regime 2, CRT 0, retail and the print defaults
// were all written. Refused and cancelled cases ask for the untouched state instead, either 0
// print rows or the old regime 0. "EX" goes with dsBrowse and "GC" with dsEdit throughout, so a
// refusal is also seen to leave the edit open.
const CasoTela kCasos[] = {
    {.nome = "simples_nacional_gravado",
     .roteiro = EditarEmpresa("1", {{.foco = "DBCmbBox_RegimeApuracao", .texto = "S"},
                                    {.foco = "DBCmbBox_CRT", .texto = "1"},
                                    {.foco = "DBChkBox_FS_Varejo", .tecla = Qt::Key_Space},
                                    {.tecla = Qt::Key_F10}}),
     .botoes = "EX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO C join CADASTRO_FISCAL F on F.FK_CADASTRO = C.ID "
                 "join PARAMETROS_IMPRESSO P on P.FK_EMPRESA = C.ID where C.ID = 1 and C.REGIME_APURACAO_ICMS = 2 "
                 "and F.CRT = 0 and F.CHK_VAREJO = 'S' and P.NOTA_FISCAL_QTDE_ITEM = 999 and P.ENVIADO = 'N'",
     .linhas = 1, .linhasGrade = 1},
    {.nome = "empresa_sem_linha_ganha_uma", .roteiro = EditarEmpresa("2", {{.tecla = Qt::Key_F10}}), .botoes = "EX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 2 and NOTA_FISCAL_QTDE_ITEM = 999 and "
                 "NOTA_FISCAL_QTDE_SERVICO = 999 and VENDA_PEDIDO_QTDE_ITEM = 999 and PEDIDO_COMPRA_MODELO = 1 and "
                 "PEDIDO_CONFERENCIA_MODELO = 1 and MINUTA_DESPACHO_MODELO = 1 and DUPLICATA_MODELO = 1 and "
                 "REPRESENTACAO_FORNECEDOR_MODELO = 1 and PEDIDO_ENTREGA_MODELO = 1 and NFE_AMBIENTE = 1",
     .linhas = 1},
    // A new print row shows its defaults while it is edited.
    {.nome = "linha_nova_mostra_padroes", .roteiro = EditarEmpresa("2", {}), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 2", .linhas = 0,
     .textos = {{"DBCmbBox_NFE_IdentificacaoAmbiente", "Homologação"},
                {"DBCmbBox_ModeloLayoutDanfe", "Novo"},
                {"DBCmbBox_GnreLayout", "Layout 2.00"},
                {"DBCmbBox_NFELayout", "4.00"},
                {"DBLbl_Empresa2", "FILIAL SUL"},
                {"DBEd_Razao", "FILIAL SUL"}}},
    {.nome = "nenhuma_atividade_recusada",
     .roteiro = EditarEmpresa("2", {{.foco = "DBChkBox_Fs_Atacado", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 2", .linhas = 0,
     .erros = {"Selecione um Ramo de Atividade!"}, .foco = "DBChkBox_Fs_PresServico"},
    {.nome = "simples_com_regime_normal_recusado",
     .roteiro = EditarEmpresa("2", {{.foco = "DBCmbBox_RegimeApuracao", .texto = "S"},
                                    {.foco = "DBCmbBox_CRT", .texto = "3"},
                                    {.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from CADASTRO where ID = 2 and REGIME_APURACAO_ICMS = 0", .linhas = 1,
     .erros = {"Para Regime de Apuração de ICMS \"Simples Nacional\",\ré necessário que o CRT seja \"Simples "
               "Nacional\" \rou \"Simples Nacional - Excesso de sublimite da receita bruta\" "},
     .foco = "DBCmbBox_CRT"},
    {.nome = "cancelar_nada_muda",
     .roteiro = EditarEmpresa("2", {{.foco = "DBCmbBox_RegimeApuracao", .texto = "L"}, {.tecla = Qt::Key_F9}}),
     .respostas = {Qt::Key_S}, .botoes = "EX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO C where C.ID = 2 and C.REGIME_APURACAO_ICMS = 0 and not exists "
                 "(select 1 from PARAMETROS_IMPRESSO P where P.FK_EMPRESA = 2)",
     .linhas = 1, .perguntas = {"Deseja cancelar a inclusão ou a edição da Empresa?"}},
    // An own invoice numbered above the last number typed, same series: "Não" keeps everything as it was.
    {.nome = "ultimo_numero_abaixo_de_nota_emitida",
     .roteiro = EditarEmpresa("2", {{.outraEstacao = "execute block as begin "
                                                     "insert into NOTA_FISCAL (ID, FK_EMPRESA, NRO_NOTA, SERIE) values (1, 2, 50, '1'); "
                                                     "insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (1, 1, 0); end"},
                                    {.foco = "PgCtrl_Avancado", .tecla = Qt::Key_Right},
                                    {.foco = "DBEd_NT_Serie", .texto = "1"},
                                    {.foco = "DBEd_NT_UltimoNro", .texto = "10"},
                                    {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_N}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 2", .linhas = 0,
     .perguntas = {"Há notas geradas com numeração maior que a inserida no campo \"Último Número Impresso\", deseja "
                   "continuar?"},
     .erros = {"Gravação cancelada pelo usuário!"}},
    {.nome = "empresa_excluida",
     .roteiro = {{.foco = "Ed_Codigo", .texto = "2"},
                 {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                 {.foco = "Btn_Excluir", .tecla = Qt::Key_Space}},
     .respostas = {Qt::Key_S}, .botoes = "EX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO C where C.ID = 2 or exists (select 1 from CADASTRO_FISCAL F where "
                 "F.FK_CADASTRO = 2)",
     .linhas = 0, .perguntas = {"Deseja realmente excluir a Empresa?"}, .linhasGrade = 0},
    {.nome = "modelo_fixo_acima_do_ultimo",
     .roteiro = EditarEmpresa("2", {{.foco = "PgCtrl_Principal", .tecla = Qt::Key_Left},
                                    {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                                    {.foco = "DBNumEd_PedidoModeloVenda", .texto = "500"},
                                    {.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Normais", .estado = dsEdit,
     .contagem = "select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 2", .linhas = 0,
     .erros = {"Informe um modelo Fixo de Pedido de Venda até 122!"}, .foco = "DBNumEd_PedidoModeloVenda"},
    // Another workstation writes the company's print row meanwhile: the save writes nothing, not even the regime.
    {.nome = "linha_gravada_por_outra_estacao_nada_muda",
     .roteiro = EditarEmpresa("2", {{.foco = "DBCmbBox_RegimeApuracao", .texto = "L"},
                                    {.outraEstacao = "insert into PARAMETROS_IMPRESSO (FK_EMPRESA) values (2)"},
                                    {.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from CADASTRO C where C.ID = 2 and C.REGIME_APURACAO_ICMS = 0 and (select count(*) "
                 "from PARAMETROS_IMPRESSO P where P.FK_EMPRESA = 2 and P.NOTA_FISCAL_QTDE_ITEM is null) = 1",
     .linhas = 1,
     .erros = {"Esta empresa já possui um cadastro de parâmetros de impressos. Altere a Empresa e tente novamente."}},
    // F2 creates nothing here; F4 clears the search only on its own page.
    {.nome = "sem_novo_e_f4_so_na_consulta",
     .roteiro = {{.foco = "Ed_Codigo", .texto = "2"},
                 {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F2},
                 {.foco = "PgCtrl_Principal", .tecla = Qt::Key_Right},
                 {.tecla = Qt::Key_F4}},
     .botoes = "EX", .pagina = "TabSht_Normais", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where CHK_EMPRESA = 'S'", .linhas = 2, .linhasGrade = 1},
};

// This is the script runner's Executar, given a case and a table name; the one used in SetUp takes
// SQL text.
TEST_P(TelaParametros, RoteiroDeTeclas)
{
    Executar(GetParam(), "PARAMETROS_IMPRESSO");
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// ASCII letters, digits and underscores, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(ParametrosEmpresa, TelaParametros, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

// The PIS/COFINS switch: "concordo" (turned to capitals) switches it on, anything else is refused.
struct CasoConcordo {
    // An empty erro means that no message is expected. The answer is read as UTF-8 before it
    // reaches the prompt.
    const char *nome, *resposta, *erro;
    int valor;  // the switch afterwards (-1: empty)
};
// Blanks count as no answer: the two spaces raise no error and leave the field null, whereas "sim"
// also leaves it null but with a message.
const CasoConcordo kConcordo[] = {
    {"concordo_em_minusculas", "concordo", "", 1},
    {"outra_resposta", "sim", "Validação digitada errada!", -1},
    {"em_branco_nada_muda", "  ", "", -1},
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in its
// reports instead of the bytes of the struct.
void PrintTo(const CasoConcordo &c, std::ostream *os)
{
    *os << c.nome;
}
// The database fixture is already a test class, so only the parameter interface is added. The
// key-script runner is not used here, because the answer to the prompt comes through a hook and
// not through keys.
class SubtracaoIcms : public BaseParametrosEmpresa, public testing::WithParamInterface<CasoConcordo> {};
TEST_P(SubtracaoIcms, PedeConcordo)
{
    const CasoConcordo &c = GetParam();
    // The hook is static, so it serves every instance of the form and has to be in place before
    // the click. It stands in for the input dialog: the answer goes out through pValor, and the
    // prompt is checked on the way.
    TfCfg_ParametrosPorEmpresa::PerguntaTexto() = [&c](const QString &, const QString &pPrompt, QString &pValor) {
        EXPECT_TRUE(pPrompt.startsWith(QStringLiteral("ATENÇÃO!\t")));
        pValor = QString::fromUtf8(c.resposta);
        return true;
    };
    TfCfg_ParametrosPorEmpresa *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    // No company is picked here, unlike the certificate test that sets FID first. The switch only
    // needs some company in edit.
    t->Pesquisar();
    t->Editar();
    ASSERT_TRUE(t->ModoEdicao());
    // Mensagem runs the action and gives back the error text, or the marker "<sem erro>" when
    // there was none. An empty erro is therefore compared with the marker and not with an empty
    // text.
    EXPECT_EQ(Mensagem([t] { t->Btn_PISCOFINS_ICMSClick(); }),
              *c.erro ? QString::fromUtf8(c.erro) : QStringLiteral("<sem erro>"));
    TField *f = t->FParametroImp->Campo(QStringLiteral("EMPRESA_SUBTRAI_ICMS_PISCOFINS"));
    // Null is tested first because it must stay distinct from a stored number. After "sim" the
    // field is null and gives -1; after "concordo" it gives 1.
    EXPECT_EQ(f->IsNull() ? -1 : f->AsInteger(), c.valor);
    // The date field has to follow the switch: filled when valor is 1, still null when valor is
    // -1.
    EXPECT_EQ(t->FParametroImp->Campo(QStringLiteral("EMPRESA_SUBTRAI_ICMS_DATAHORA"))->IsNull(), c.valor < 0);
    // Cancelling on the dataset ends the edit without the question that the screen's own Cancelar
    // asks, which nothing here would answer.
    t->FCadastro->Cancelar();
    delete t;
    // The hook outlives the form, so it is emptied to keep this case's answer out of later tests.
    TfCfg_ParametrosPorEmpresa::PerguntaTexto() = {};
}
INSTANTIATE_TEST_SUITE_P(ParametrosEmpresa, SubtracaoIcms, testing::ValuesIn(kConcordo),
                         [](const auto &i) { return std::string(i.param.nome); });

// A suite of its own lets the pictures be run or left out with a GoogleTest filter.
class FotosParametrosEmpresa : public BaseParametrosEmpresa {};

// The pictures of the search and of the advanced page, to be looked at.
TEST_F(FotosParametrosEmpresa, FotosDasPaginas)
{
    TfCfg_ParametrosPorEmpresa *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    // A fixed size keeps the pictures comparable from one run to the next.
    t->resize(1100, 760);
    t->show();
    t->Pesquisar();
    // Waiting layout and paint events have to run before each picture, or it could still show the
    // state before the last change.
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCfg_ParametrosPorEmpresa_consulta"));
    t->Editar();
    t->MostrarPrincipal();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCfg_ParametrosPorEmpresa_principal"));
    // The tab is chosen by position, so moving the tabs of this page control changes what the
    // picture shows.
    t->PgCtrl_Cadastro->setCurrentIndex(1);
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCfg_ParametrosPorEmpresa_configuracoes"));
    // The inner pages with most fields: the NF-e settings and the printing.
    for (auto [lPagina, lFoto] : {std::pair{"TabSht_NFeAvancado", "TfCfg_ParametrosPorEmpresa_nfe"},
                                  std::pair{"TabSht_Impressos", "TfCfg_ParametrosPorEmpresa_impressos"}}) {
        // Qt keeps the pages of a QTabWidget in an inner stack, so a page's parent is the stack
        // and its grandparent the tab widget. The loop climbs from the page to the form and,
        // wherever the grandparent is a QTabWidget, makes that widget its current page. All levels
        // matter: a page stays invisible while a page around it is not the current one.
        auto *lFolha = t->findChild<QWidget *>(QLatin1String(lPagina));
        ASSERT_NE(lFolha, nullptr) << lPagina;
        // Each page control on the way up shows the page that holds it.
        for (QWidget *w = lFolha; w && w != t; w = w->parentWidget())
            if (QWidget *lPilha = w->parentWidget())
                if (auto *p = qobject_cast<QTabWidget *>(lPilha->parentWidget()))
                    p->setCurrentWidget(w);
        QApplication::processEvents();
        SalvarTela(t, QLatin1String(lFoto));
    }
    t->FCadastro->Cancelar();
    delete t;
}

}  // namespace

namespace {

// The list being checked is static, but its entries are looked up in a real form, so the database
// fixture is still needed.
class PesquisaParametrosEmpresa : public BaseParametrosEmpresa {};

// Every field the parameter search lists is a control of the screen: 15 under
// "Configurações", 44 under "Avançadas". Without the search the button is hidden.
TEST_F(PesquisaParametrosEmpresa, EntradasSaoControlesDaTela)
{
    TfCfg_ParametrosPorEmpresa *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    int lConfiguracoes = 0, lAvancadas = 0;
    // Componente is an object name held as plain text, so renaming a control without changing the
    // list is noticed only here. The failing name is printed with the message.
    for (const TEntradaParametroEmpresa &e : TfCfg_ParametrosPorEmpresa::EntradasPesquisa()) {
        EXPECT_NE(t->findChild<QWidget *>(QLatin1String(e.Componente)), nullptr) << e.Componente;
        // The conditional yields the counter itself, so the increment acts on the one chosen: an
        // entry with Avancadas set adds to lAvancadas and leaves the other alone.
        ++(e.Avancadas ? lAvancadas : lConfiguracoes);
    }
    // The counts are exact, 15 + 44 = 59 entries. An entry dropped from the list would pass the
    // look-up above and shows only here, so the numbers change along with the list.
    EXPECT_EQ(lConfiguracoes, 15);
    EXPECT_EQ(lAvancadas, 44);
    EXPECT_TRUE(t->BitBtn_PesquisaParametros->isHidden());
    delete t;
}

}  // namespace

namespace {

// The certificate pages of the screen: idle outside the company's edit, and a
// certificate added there reaches the database only with the company's save.
class CertificadosDaEmpresa : public BaseParametrosEmpresa {
protected:
    // TearDown runs even after a failed ASSERT, so the form is released here and not in the tests.
    // An open edit is cancelled first, on the dataset, so that no question appears. A null t is
    // fine: the edit check skips it and delete ignores it.
    void TearDown() override
    {
        if (t && t->EmEdicao())
            t->FCadastro->Cancelar();
        delete t;
        BaseParametrosEmpresa::TearDown();
    }
    // The screen holds two pages of this type, so the object name tells them apart. The result is
    // null if the name or the type does not match.
    TfCfg_CertificadoDigital *Pagina(const char *pNome)
    {
        return t->findChild<TfCfg_CertificadoDigital *>(QLatin1String(pNome));
    }
    // An unknown name gives null, which the test uses to show that Lbl_CertificadoPendente does
    // not exist.
    QWidget *W(const char *pNome) { return t->findChild<QWidget *>(QLatin1String(pNome)); }
    void Digitar(const char *pNome, const QString &pTexto)
    {
        // Focus events reach a control only while its window is active, hence the show and
        // setActiveWindow before the first call. Handlers queued by the typing run before the
        // method returns.
        W(pNome)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(W(pNome), pTexto);
        QApplication::processEvents();
    }
    // Counts stored rows of all companies, not the ones held in the form's dataset. The gap
    // between the two is what these tests measure.
    int Certificados() { return Valor(QStringLiteral("select count(*) from CADASTRO_CERT_DIGITAL")).AsInteger(); }

    // Filled by CreateForm in each test and released in TearDown.
    TfCfg_ParametrosPorEmpresa *t = nullptr;
};

// Follows one certificate through a refused save and then an accepted one. The stored count has to
// stay 0 until the second Gravar, although the grids list the certificate from the moment the page
// posts it.
TEST_F(CertificadosDaEmpresa, CertificadoGravadoSoComAEmpresa)
{
    // The screen takes a path, so the certificate must be a real file. The folder and its content
    // are removed when this object goes out of scope.
    QTemporaryDir lPasta;
    const QString lPfx = lPasta.filePath(QStringLiteral("empresa.pfx"));
    QFile f(lPfx);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TTestCertificates::Padrao().ClientePfx());
    // Closing flushes the bytes, so the screen and the MD5 at the end both read the complete file.
    f.close();
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->show();
    QApplication::setActiveWindow(t);
    ASSERT_NE(Pagina("Frm_CertificadoDigital"), nullptr);
    ASSERT_NE(Pagina("Frm_CertificadoDigital2"), nullptr);
    EXPECT_EQ(W("Lbl_CertificadoPendente"), nullptr);
    // The id picks company 2, the one without a print row, so that the save has to create that row
    // as well.
    t->FConsulta->FID = 2;
    t->Pesquisar();
    // Out of the company's edit no certificate button of either page acts.
    for (const char *b : {"Btn_ItemNovo", "Btn_ItemEditar", "Btn_ItemExcluir", "Btn_ItemNovo2", "Btn_ItemGravar2"})
        EXPECT_FALSE(W(b)->isEnabled()) << b;
    t->Editar();
    ASSERT_TRUE(t->ModoEdicao());
    EXPECT_TRUE(W("Btn_ItemNovo")->isEnabled());
    EXPECT_TRUE(W("Btn_ItemNovo2")->isEnabled());
    // Company 2 has no print row yet: the certificate hangs on the new one.
    Pagina("Frm_CertificadoDigital")->Incluir();
    QApplication::processEvents();
    Digitar("DBBtnEd_PATH_CERT", lPfx);
    Digitar("DBEd_PASSWORD_CERT", TTestCertificates::Padrao().ClienteSenha());
    Pagina("Frm_CertificadoDigital")->Gravar();
    // Read from the second page's grid although the certificate was typed on the first, since both
    // pages list the same records. The part before the first '|' is the first column, the path.
    EXPECT_EQ(TextoDoControle(W("DBGrid_Certificado2")).section(QLatin1Char('|'), 0, 0), lPfx);
    // A refused save writes nothing, the certificate included, and keeps it listed.
    // "Simples Nacional" against the company's "3 - Regime Normal".
    t->FCadastro->Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->SetAsInteger(2);
    // Only the start is compared, as the full wording is covered by
    // simples_com_regime_normal_recusado.
    EXPECT_TRUE(Mensagem([this] { t->Gravar(); }).startsWith(QStringLiteral("Para Regime de Apuração de ICMS")));
    EXPECT_TRUE(t->ModoEdicao());
    EXPECT_EQ(Certificados(), 0);
    EXPECT_EQ(TextoDoControle(W("DBGrid_Certificado")).section(QLatin1Char('|'), 0, 0), lPfx);
    // CRT 0 is the stored form of option "1" and agrees with regime 2. The same edit can now be
    // saved without entering the certificate again.
    t->FFiscal->Campo(QStringLiteral("CRT"))->SetAsInteger(0);
    EXPECT_EQ(Mensagem([this] { t->Gravar(); }), QStringLiteral("<sem erro>"));
    EXPECT_FALSE(t->ModoEdicao());
    // The join makes the count depend on both tables: 1 is reached only if the save created the
    // print row of company 2 together with the certificate.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_CERT_DIGITAL c join PARAMETROS_IMPRESSO p on "
                                   "p.FK_EMPRESA = c.FK_EMPRESA where c.FK_EMPRESA = 2 and c.MODELO = 0 and c.TIPO = 1"))
                  .AsInteger(),
              1);
    // The password was typed in plain text, so the stored value is tested for its protected form
    // and not compared with the text.
    const QString lSenha = Valor(QStringLiteral("select PASSWORD from CADASTRO_CERT_DIGITAL")).AsString();
    EXPECT_TRUE(TSysCfgSegredo::Protegido(lSenha));
    EXPECT_EQ(Valor(QStringLiteral("select CERTIFICADO_MD5 from CADASTRO_CERT_DIGITAL")).AsString(),
              TPZ_Criptografia::GetMD5Arquivo(lPfx));
    // Shown again read-only with the company.
    EXPECT_EQ(TextoDoControle(W("DBGrid_Certificado")).section(QLatin1Char('|'), 0, 0), lPfx);
    // The page follows the company's state: the button enabled by Editar is locked again once the
    // save has ended the edit.
    EXPECT_FALSE(W("Btn_ItemNovo")->isEnabled());
}

// "Cancelar" of the screen drops a certificate posted on the page.
TEST_F(CertificadosDaEmpresa, CancelarDescartaOCertificado)
{
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->Pesquisar();
    t->Editar();
    Pagina("Frm_CertificadoDigital2")->Incluir();
    // The fields are written straight into the dataset between Incluir and Gravar, so this test
    // needs neither a file nor typing.
    t->FCertificado->Campo(QStringLiteral("MODELO"))->SetAsInteger(2);
    t->FCertificado->Campo(QStringLiteral("TIPO"))->SetAsInteger(0);
    t->FCertificado->Campo(QStringLiteral("NFE_CERTIFICADO_NRO_SERIE"))->SetAsString(QStringLiteral("ABC123"));
    Pagina("Frm_CertificadoDigital2")->Gravar();
    // RecordCount looks at the form's dataset, which holds the posted record before anything is
    // stored. After Cancelar both this count and the one in the table must be 0.
    EXPECT_EQ(t->FCertificado->DtSet()->RecordCount(), 1);
    // The answer has to be registered before Cancelar, because the question opens inside that call
    // and waits there for a key.
    RespostasDialogos r({[](QWidget *w) { QTest::keyClick(w, Qt::Key_S); }});
    t->Cancelar();
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_FALSE(t->ModoEdicao());
    EXPECT_EQ(t->FCertificado->DtSet()->RecordCount(), 0);
    EXPECT_EQ(Certificados(), 0);
}

}  // namespace
