/*
 * Drives the e-mail account form by keyboard against a real database, a fake SMTP server and fake
 * OAuth providers. BaseContas inserts three accounts before each test: 1 logs in by SMTP, 2 is the
 * company's NF-e default and 3 is an OAuth account not yet linked. Most of the behaviour is in the
 * kCasos table, where a case is a list of key steps and the state expected after them, run by the
 * single TEST_P. The last test plays its steps directly, because it looks at the form halfway
 * through an edit.
 */
#include <gtest/gtest.h>

#include "FakeSmtpServer.h"
#include "ProvedoresFalsos.h"
#include "TestCertificates.h"
#include "config/TSysCfgSegredo.h"
#include "mensagens/forms/TfCad_Email.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_EMail.h"

// GoogleTest finds this by the argument's type and uses it to print a QString as readable text
// when an assertion fails. It stays outside the anonymous namespace, in the namespace of QString,
// for that lookup to work.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Account 1, on the fake SMTP server (STARTTLS with the test authority), and a
// company whose NF-e goes out through account 2.
class BaseContas : public BaseTela {
protected:
    void SetUp() override
    {
        // ProvedoresFalsos sets the same value, but it is created only after the accounts are
        // inserted, and the password of account 1 is sealed before that.
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        // The fake server's certificate comes from the test authority, so STARTTLS is accepted
        // only once that authority's file is set. TearDown sets it back to empty, as the setting
        // is static.
        T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        FSmtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        // The password is stored sealed, in the form the program reads, so that the connection
        // test can log in with it. The port is the one the fake server was given, which changes
        // between runs.
        Executar(QStringLiteral("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, COM_AUTENTICACAO, "
                                "TIPO_AUTENTICACAO, FORMATO, PRIORIDADE, ASSUNTO, REPOSITORIO) values (1, 'LOJA', "
                                "'remetente@teste.com.br', '127.0.0.1', %1, 'remetente@teste.com.br', '%2', 'S', 3, "
                                "2, 2, 'Documentos', '/tmp')")
                     .arg(FSmtp->Porta())
                     .arg(TSysCfgSegredo::Proteger(QStringLiteral("segredo"))));
        Executar(QStringLiteral("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, COM_AUTENTICACAO, "
                                "TIPO_AUTENTICACAO, FORMATO, PRIORIDADE, ASSUNTO, REPOSITORIO) values (2, 'NFE', "
                                "'nfe@teste.com.br', '127.0.0.1', %1, 'nfe@teste.com.br', 'x', 'S', 3, 2, 2, 'NF-e', "
                                "'/tmp')")
                     .arg(FSmtp->Porta()));
        Executar(QStringLiteral("insert into EMAIL (ID, NOME, PROVEDOR, USUARIO, COM_AUTENTICACAO, TIPO_AUTENTICACAO, "
                                "TIPO_OAUTH, FORMATO, PRIORIDADE, ASSUNTO, REPOSITORIO) values (3, 'CAIXA GOOGLE', "
                                "'OAUTH', 'OAUTH', 'S', 4, 1, 2, 2, 'Loja', '/tmp')"));
        // The rows above carry fixed IDs, so the generator is moved past them; otherwise a new
        // account could collide with one of the three.
        Executar(QStringLiteral("set generator GEN_EMAIL to 3"));
        FProvedores = std::make_unique<ProvedoresFalsos>();
        FProvedores->Vincular();
        // Covers both states of the table: the update serves an existing row, and the insert adds
        // one only when there is none. RDB$DATABASE holds a single row, so the select yields one
        // row at most.
        Executar(QStringLiteral("update PARAMETROS_IMPRESSO set FK_EMAIL_NFE = 2"));
        Executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (ID, FK_EMAIL_NFE) select 1, 2 from RDB$DATABASE "
                                "where not exists (select 1 from PARAMETROS_IMPRESSO)"));
    }
    void TearDown() override
    {
        // The providers go first, which ends their browser thread and clears the hooks before the
        // database is closed by the base class.
        FProvedores.reset();
        FSmtp.reset();
        T_EMail::SetCAArquivo(QString());
        BaseTela::TearDown();
    }
    std::unique_ptr<TFakeSmtpServer> FSmtp;
    std::unique_ptr<ProvedoresFalsos> FProvedores;
};

using Tela = RoteiroTela<TfCad_Email, BaseContas>;

// A new account typed field by field; pSem leaves one out.
std::vector<Passo> NovaConta(const char *pSem = "", const char *pPorta = "587")
{
    // The port is not in this list because its field already holds a value, which has to be erased
    // before typing. An empty pSem matches no field, so nothing is left out.
    const std::pair<const char *, const char *> kCampos[] = {
        {"DBEd_Nome", "vendas"},          {"DBEd_Assunto", "Pedido"},
        {"DBEd_Email", "vendas@teste.com.br"}, {"DBBtnEd_Repositorio", "/tmp/enviados"},
        {"DBEd_Usuario", "vendas@teste.com.br"}, {"DBEd_Senha", "segredo2"},
        {"DBED_Provedor", "smtp.teste.com.br"},
    };
    std::vector<Passo> r{{.tecla = Qt::Key_F2}};
    for (const auto &[lCampo, lTexto] : kCampos)
        if (std::string(pSem) != lCampo)
            r.push_back({.foco = lCampo, .texto = lTexto});
    // End and three backspaces erase a port of up to three digits. Without them the typed text
    // would be added to the old value, and "0" would not give the port zero that
    // porta_zero_recusada needs.
    r.push_back({.foco = "DBEd_Porta", .tecla = Qt::Key_End});
    r.push_back({.tecla = Qt::Key_Backspace});
    r.push_back({.tecla = Qt::Key_Backspace});
    r.push_back({.tecla = Qt::Key_Backspace});
    r.push_back({.texto = pPorta, .tecla = Qt::Key_F10});
    return r;
}

// Three accounts are inserted by SetUp, so a result of 3 after a refused save shows that nothing
// was added.
const char *const kContas = "select count(*) from EMAIL";
// The account 1 found in the search: code typed, Enter, and the grid's row opened.
const Passo kAcharLoja[] = {{.foco = "Ed_Consulta", .texto = "loja", .tecla = Qt::Key_Return}, {.tecla = Qt::Key_Space}};

// Puts the steps that open account 1 before the given ones, so a case lists only what it does with
// the account.
std::vector<Passo> DepoisDeAchar(std::initializer_list<Passo> pPassos)
{
    std::vector<Passo> r(std::begin(kAcharLoja), std::end(kAcharLoja));
    r.insert(r.end(), pPassos);
    return r;
}

// linhas is the number that the contagem query must return, so a where clause with linhas 1 checks
// the stored values themselves. Messages in perguntas wait for a key, given in respostas; those in
// erros need no answer. Cases that end in dsInsert expect the buttons "GC", and those in dsBrowse
// expect "NEX". Typed names are compared in capitals, as "vendas" is stored as VENDAS. Passwords
// and tokens are checked only for being present and different from the plain text, since their
// sealed form is not known beforehand.
const CasoTela kCasos[] = {
    {.nome = "novo_sem_nada_pede_o_repositorio_primeiro",
     .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F10}}, .botoes = "GC", .pagina = "TabSht_Principal",
     .estado = dsInsert, .contagem = kContas, .linhas = 3, .erros = {"Informe o caminho do repositório"}},
    {.nome = "smtp_completa_grava_a_senha_selada", .roteiro = NovaConta(), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from EMAIL where NOME = 'VENDAS' and USUARIO = 'vendas@teste.com.br' and PORTA = 587 "
                 "and PROVEDOR = 'smtp.teste.com.br' and COPIA_EMPRESA = 'N' and SENHA is not null "
                 "and SENHA not containing 'segredo2'",
     .linhas = 1},
    {.nome = "sem_senha_recusada", .roteiro = NovaConta("DBEd_Senha"), .botoes = "GC", .pagina = "TabSht_Principal",
     .estado = dsInsert, .contagem = kContas, .linhas = 3, .erros = {"Informe a senha"}},
    {.nome = "sem_provedor_recusado_antes_da_senha", .roteiro = NovaConta("DBED_Provedor"), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kContas, .linhas = 3,
     .erros = {"Informe o smtp do provedor"}},
    {.nome = "porta_zero_recusada", .roteiro = NovaConta("", "0"), .botoes = "GC", .pagina = "TabSht_Principal",
     .estado = dsInsert, .contagem = kContas, .linhas = 3, .erros = {"Informe a porta"}},
    {.nome = "sem_assunto_avisa", .roteiro = NovaConta("DBEd_Assunto"), .respostas = {Qt::Key_Return}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kContas, .linhas = 3,
     .perguntas = {"Informe o assunto"}},
    // OAuth needs no SMTP login: the columns take the marker, the password its sealed form; saved
    // without its link, the account goes on to the browser's consent and keeps the mailbox.
    {.nome = "oauth_grava_os_marcadores_e_vincula",
     .roteiro = {{.tecla = Qt::Key_F2},
                 {.foco = "DBEd_Nome", .texto = "outlook"},
                 {.foco = "DBEd_Assunto", .texto = "Pedido"},
                 {.foco = "DBBtnEd_Repositorio", .texto = "/tmp"},
                 {.foco = "DBCmbBox_TipoAutentic", .texto = "O"},
                 {.foco = "DbCmbBox_Provedor", .texto = "O", .tecla = Qt::Key_F10}},
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from EMAIL where NOME = 'OUTLOOK' and USUARIO = 'OAUTH' and PROVEDOR = 'OAUTH' "
                 "and TIPO_AUTENTICACAO = 4 and TIPO_OAUTH = 0 and SENHA is not null and SENHA <> 'OAUTH' "
                 "and EMAIL = 'loja@outlook.com' and ACCESS_TOKEN is not null and ACCESS_TOKEN <> 'ma1' "
                 "and REFRESH_TOKEN <> 'mr1'",
     .linhas = 1, .perguntas = {"Conta vinculada com sucesso!"}},
    // "Autenticar" on an account being edited: linked on the screen, saved with F10.
    {.nome = "autenticar_vincula_a_caixa_google",
     .roteiro = {{.foco = "Ed_Consulta", .texto = "google", .tecla = Qt::Key_Return},
                 {.tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F3},
                 {.foco = "Btn_Autenticar", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F10}},
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from EMAIL where ID = 3 and EMAIL = 'loja@gmail.com' and ACCESS_TOKEN is not null",
     .linhas = 1, .perguntas = {"Conta vinculada com sucesso!"}},
    {.nome = "testar_conexao_da_conta_gravada",
     .roteiro = DepoisDeAchar({{.foco = "Btn_TestarConexao", .tecla = Qt::Key_Space}}), .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = kContas, .linhas = 3,
     .perguntas = {"Conexão realizada com sucesso!"}},
    {.nome = "conta_padrao_da_nfe_nao_exclui",
     .roteiro = {{.foco = "Ed_Consulta", .texto = "nfe", .tecla = Qt::Key_Return},
                 {.tecla = Qt::Key_Space},
                 {.foco = "Btn_Excluir", .tecla = Qt::Key_Space}},
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from EMAIL where ID = 2", .linhas = 1,
     .perguntas = {"Não foi possível excluir o E-mail, pois é padrão para envio de NFE"}},
    // The password field shows nothing; left blank, the stored password stays and still logs in.
    {.nome = "f3_sem_senha_mantem_a_gravada",
     .roteiro = DepoisDeAchar({{.tecla = Qt::Key_F3},
                               {.foco = "DBEd_Assunto", .texto = "X", .tecla = Qt::Key_F10},
                               {.foco = "Grd_Grade", .tecla = Qt::Key_Space},
                               {.foco = "Btn_TestarConexao", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from EMAIL where ID = 1 and ASSUNTO = 'DocumentosX'", .linhas = 1,
     .perguntas = {"Conexão realizada com sucesso!"}, .textos = {{"DBEd_Senha", ""}}},
};

TEST_P(Tela, Roteiro)
{
    Executar(GetParam(), "EMAIL");
}
// The case's nome becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Email, Tela, testing::ValuesIn(kCasos), [](const auto &i) { return std::string(i.param.nome); });

}  // namespace

namespace {

// Gives a plain TEST_F the same three accounts without the case parameter that Tela requires.
class TelaContas : public BaseContas {};

// Both authentication pages of an account being typed, as pictures to look at.
TEST_F(TelaContas, PaginasDeAutenticacao)
{
    TfCad_Email *t = nullptr;
    // CreateForm hands the form back through t. The fatal assertion stops the test here, since the
    // lines below use the pointer.
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->resize(900, 640);
    // Focus and key steps need an active window, and nothing activates it otherwise when the form
    // is opened outside the script runner.
    QApplication::setActiveWindow(t);
    // Finds account 1, opens it and starts an edit with F3. It is an SMTP account, so the form
    // must begin on the legacy page.
    TocarPassos(t, {{.foco = "Ed_Consulta", .texto = "loja", .tecla = Qt::Key_Return}, {.tecla = Qt::Key_Space},
                    {.tecla = Qt::Key_F3}});
    EXPECT_FALSE(t->PaginaOAuth());
    EXPECT_TRUE(t->Controle(QStringLiteral("TbSht_Legado"))->isVisible());
    SalvarTela(t, QStringLiteral("cadastro_email_legado"));
    // Typing "O" in the combo box picks the OAuth entry, and the page has to change at once,
    // before anything is saved.
    TocarPassos(t, {{.foco = "DBCmbBox_TipoAutentic", .texto = "O"}});
    EXPECT_TRUE(t->PaginaOAuth());
    EXPECT_TRUE(t->Controle(QStringLiteral("TbSht_Oauth"))->isVisible());
    // Account 1 has no tokens, so the panel for an unlinked account is the one shown. The address
    // field is closed because in OAuth the mailbox comes from the consent. isVisible is true only
    // if the parents are visible too, so these checks cover the page as well.
    EXPECT_TRUE(t->Controle(QStringLiteral("Pnl_NaoAutenticado"))->isVisible());
    EXPECT_FALSE(t->Controle(QStringLiteral("Pnl_Autenticado"))->isVisible());
    EXPECT_FALSE(t->Controle(QStringLiteral("DBEd_Email"))->isEnabled());
    SalvarTela(t, QStringLiteral("cadastro_email_oauth"));
    // The edit is cancelled before the form is deleted, so no pending change to account 1 is left
    // when the form goes.
    t->FCadastro->Cancelar();
    delete t;
}

}  // namespace
