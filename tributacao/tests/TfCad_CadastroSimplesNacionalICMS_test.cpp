/*
 * Follows the credit rate from an invoice date to the row of the previous month: GetCreditoIcmsId
 * looks the row up and, if there is none, calls the handler set by SetPedirCredito; the small
 * dialog is tested as a way to register that row. The full screen is then driven by scripted
 * cases. BaseCreditoSN supplies the rows and the default company. It also clears the two global
 * hooks after each test, since both would outlive it.
 */
#include <gtest/gtest.h>

#include "BaseTelaFiscal.h"
#include "DateUtils.h"
#include "RoteiroFiscal.h"
#include "config/settings/TSysCfgGeral.h"
#include "tributacao/forms/TfCad_CadastroSimplesNacionalICMS.h"
#include "uT_SysCfgPadrao.h"

// The Simples Nacional credit: one row per company and month, the month before
// an invoice's found or asked for, and its registration screen.

namespace {

// Two companies, the default one (21) with January and March 2024.
class BaseCreditoSN : public BaseTelaFiscal {
protected:
    void SetUp() override
    {
        BaseTelaFiscal::SetUp();
        // Stops here if the base could not prepare the database, since the commands below need it.
        if (HasFatalFailure())
            return;
        // Adjacent literals join into one string, so the list holds five commands; a comma added
        // between the halves of an insert would split it. The companies come before the credit
        // rows that refer to them. After the restart with 9, the next row gets ID 10, which the
        // tests below rely on.
        for (const char *lComando : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (21, 'LOJA LTDA', 'LOJA', 'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (22, 'FILIAL LTDA', 'FILIAL', 'S', 1)",
                 "insert into CADASTRO_SN_ICMS (ID, FK_CADASTRO, PERIODO, ICMS_CREDITO_ALIQUOTA, ICMS_CREDITO_ALIQUOTA_IND) "
                 "values (1, 21, '2024-01-01', 2.56, 3.10)",
                 "insert into CADASTRO_SN_ICMS (ID, FK_CADASTRO, PERIODO, ICMS_CREDITO_ALIQUOTA, ICMS_CREDITO_ALIQUOTA_IND) "
                 "values (2, 21, '2024-03-01', 1.50, 1.50)",
                 "alter sequence GEN_CADASTRO_SN_ICMS restart with 9"})
            Executar(QString::fromUtf8(lComando));
        // Makes 21 the default company, the one a new record on the screen is saved under.
        SetLeitorSysCfgGeralPadrao([] {
            TSysCfgGeralPadrao p;
            p.EmpresaId = 21;
            return p;
        });
    }
    void TearDown() override
    {
        // Both hooks are global. The handler one test installs refers to its local variables, so
        // leaving it set would let a later test call into variables that no longer exist.
        SetLeitorSysCfgGeralPadrao({});
        TCad_CadastroSimplesNacionalICMS::SetPedirCredito({});
        BaseTelaFiscal::TearDown();
    }
};

using CreditoSN = BaseCreditoSN;

TEST_F(CreditoSN, MesAnteriorAchadoOuPedido)
{
    std::unique_ptr<TCad_CadastroSimplesNacionalICMS> c(
        TBase::Create<TCad_CadastroSimplesNacionalICMS>(nullptr, FBase.get()));
    QList<QPair<qint32, QDate>> lPedidos;
    // Stands in for the dialog: it notes the company and month asked for, then answers that no row
    // was supplied.
    TCad_CadastroSimplesNacionalICMS::SetPedirCredito([&](qint32 e, const QDate &p, qint32 &id) {
        lPedidos << qMakePair(e, p);
        id = 0;
        return false;
    });
    // An invoice of 15 April: March is there.
    EXPECT_EQ(c->GetCreditoIcmsId(21, QDate(2024, 4, 15)), 2);
    EXPECT_TRUE(lPedidos.isEmpty());
    // Of 15 March: February is asked for; nobody gives it.
    EXPECT_EQ(c->GetCreditoIcmsId(21, QDate(2024, 3, 15)), 0);
    EXPECT_EQ(lPedidos, (QList<QPair<qint32, QDate>>{qMakePair(21, QDate(2024, 2, 1))}));
}

// The dialog asks for February, showing January's rate, and saves what is typed.
TEST_F(CreditoSN, DialogoDoMesQueFalta)
{
    QString lSubtitulo;
    // The steps act on the dialog while Insert is still running, so they have to be set up before
    // that call. The subtitle is copied out because it is compared only after Insert has returned.
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<TfCad_CadastroSimplesNacionalICMSSimples *>(w);
        ASSERT_NE(f, nullptr);
        lSubtitulo = f->Lbl_Subtitulo->text();
        SalvarTela(f, QStringLiteral("TfCad_CadastroSimplesNacionalICMSSimples_principal"));
        auto *lComercio = f->findChild<QLineEdit *>(QStringLiteral("DBEd_ICMSPercentual"));
        lComercio->setFocus();
        // Selects the rate already in the box so that the typed one replaces it instead of joining
        // it.
        lComercio->selectAll();
        QTest::keyClicks(lComercio, QStringLiteral("2,5"));
        QTest::keyClick(lComercio, Qt::Key_F10);
    }});
    // Starts at -1 so that the 10 checked below can only have come from Insert.
    qint32 lId = -1;
    EXPECT_TRUE(TfCad_CadastroSimplesNacionalICMSSimples::Insert(21, QDate(2024, 2, 1), lId));
    EXPECT_EQ(lId, 10);
    // The rate shown is January's 2.56, the last one before the month asked for. March's 1.50 is
    // later than February and is not used.
    EXPECT_EQ(lSubtitulo, QStringLiteral("A Aliquota atual (2,56) de crédito para o seu cliente esta desatualizada.\n"
                                         "Voce precisa cadastrar uma NOVA aliquota, de acordo com: Paragrafo 1º do artigo "
                                         "23 da LC 123/06."));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_SN_ICMS where ID = 10 and FK_CADASTRO = 21 and "
                                   "PERIODO = '2024-02-01' and ICMS_CREDITO_ALIQUOTA = 2.5"))
                  .AsInteger(),
              1);
}

// The rule is on the pair of company and month: March is taken for company 21 by row 2, yet free
// for company 22.
TEST_F(CreditoSN, UmaLinhaPorEmpresaEMes)
{
    std::unique_ptr<TCad_CadastroSimplesNacionalICMS> c(
        TBase::Create<TCad_CadastroSimplesNacionalICMS>(nullptr, FBase.get()));
    // The whole sequence runs inside Mensagem, so a refusal at any step comes back as text and
    // skips the steps after it, SendToDB included.
    const auto Gravar = [&](qint32 pEmpresa) {
        return Mensagem([&] {
            c->Incluir();
            c->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(pEmpresa);
            c->Campo(QStringLiteral("PERIODO"))->SetText(QStringLiteral("03/2024"));
            c->Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA"))->SetAsFloat(1);
            c->Campo(QStringLiteral("ICMS_CREDITO_ALIQUOTA_IND"))->SetAsFloat(1);
            c->Gravar();
            c->SendToDB();
        });
    };
    EXPECT_EQ(Gravar(21), QStringLiteral("Esse Mês/Ano já foi lançado.\rO mesmo Mês/Ano não pode ser lançado duas vezes"));
    // The refused record is still in insertion and has to be dropped before the next Incluir.
    c->Cancelar();
    EXPECT_EQ(Gravar(22), QStringLiteral("<sem erro>"));
    EXPECT_EQ(c->Campo(QStringLiteral("PERIODO"))->Text(), QStringLiteral("03/2024"));
    EXPECT_EQ(Mensagem([&] { c->Campo(QStringLiteral("PERIODO"))->SetText(QStringLiteral("13/2024")); }).isEmpty(), false);
}

// Needs no database: only the search period and the filter text built from it are checked.
TEST(PesquisaCreditoSN, MesEAno)
{
    TCns_CadastroSimplesNacionalICMS c(nullptr);
    c.SetAno(2024);
    // Month 13 stands for the whole year, so the filter has the year condition and none on the
    // month.
    c.SetMes(13);
    EXPECT_EQ(c.Mes(), 13);
    EXPECT_EQ(c.RetornaFiltro(), QStringLiteral("(Extract(Year from (Periodo)) = 2024)"));
    c.SetMes(3);
    EXPECT_EQ(c.Periodo, QDate(2024, 3, 1));
    // Changing the year keeps the month chosen before: 1 March 2024 becomes 1 March 2023.
    c.SetAno(2023);
    EXPECT_EQ(c.Periodo, QDate(2023, 3, 1));
}

using TelaCreditoSN = RoteiroTela<TfCad_CadastroSimplesNacionalICMS, BaseCreditoSN>;

const char *const kAno2024 = "SpnEd_Ano";

// The year typed over the current one, then the month moved pAcima up from
// "Todos", then "Pesquisar".
std::vector<Passo> Buscar2024(int pAcima)
{
    return Roteiro({{{.foco = kAno2024, .tecla = Qt::Key_End}}, Vezes(4, Qt::Key_Backspace),
                    {{.texto = "2024"}, {.foco = "CmbBox_Mes"}}, Vezes(pAcima, Qt::Key_Up),
                    {{.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}}});
}

// A new record starts with last month as its period. The query computes the same date: on 15 May,
// 15 - 15 + 1 gives 1 May, and one month less is 1 April. A rate of zero is asked about first, and
// Escape leaves the record in insertion with the two rows untouched. In the repeated month case,
// seven Backspaces clear the seven characters of a period such as "03/2024" before it is typed
// again.
const CasoTela kCasos[] = {
    {.nome = "todos_os_meses_de_2024", .roteiro = Buscar2024(0), .botoes = "NEX", .pagina = "TabSht_Consulta",
     .estado = dsBrowse, .linhasGrade = 2},
    {.nome = "so_marco", .roteiro = Buscar2024(10), .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .linhasGrade = 1, .textos = {{"Grd_Grade", "2|LOJA|03/2024|1,50|1,50"}}},
    {.nome = "novo_do_mes_passado_gravado",
     .roteiro = Roteiro({{{.tecla = Qt::Key_F2}, {.foco = "DBEd_ICMSPercentual", .tecla = Qt::Key_End}},
                         Vezes(4, Qt::Key_Backspace), {{.texto = "1,25", .tecla = Qt::Key_F10}}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO_SN_ICMS where ID = 10 and FK_CADASTRO = 21 and ICMS_CREDITO_ALIQUOTA = 1.25 "
                 "and PERIODO = dateadd(-1 month to current_date - extract(day from current_date) + 1)",
     .linhas = 1},
    {.nome = "taxa_zero_pergunta_nao_nada_gravado", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F10}},
     .respostas = {Qt::Key_Escape}, .botoes = "GC", .pagina = "TabSht_Consulta", .estado = dsInsert,
     .contagem = "select count(*) from CADASTRO_SN_ICMS", .linhas = 2,
     .perguntas = {"Atenção: Você informou como aliquota ZERO.\nNessa situação, teu cliente NÃO TERÁ CRÉDITO DE ICMS\nDO "
                   "SIMPLES NACIONAL\nAceita Assim Mesmo?"}},
    {.nome = "mes_repetido_recusado",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBEd_Periodo", .tecla = Qt::Key_End}, {.tecla = Qt::Key_Backspace},
                 {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace},
                 {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace},
                 {.texto = "03/2024"}, {.foco = "DBEd_ICMSPercentual", .texto = "1", .tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from CADASTRO_SN_ICMS", .linhas = 2,
     .erros = {"Esse Mês/Ano já foi lançado.\rO mesmo Mês/Ano não pode ser lançado duas vezes"}},
};

TEST_P(TelaCreditoSN, Roteiro)
{
    Executar(GetParam(), "CADASTRO_SN_ICMS");
}

// Each case is listed under its nome, so a failure points to the script that caused it.
INSTANTIATE_TEST_SUITE_P(TfCad_CadastroSimplesNacionalICMS, TelaCreditoSN, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TelaCreditoSN, Paginas)
{
    TfCad_CadastroSimplesNacionalICMS *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // Despite its name, the label shows the company's FANTASIA, "LOJA", and not its RAZAO_SOCIAL,
    // "LOJA LTDA".
    EXPECT_EQ(t->findChild<QLabel *>(QStringLiteral("Lbl_EmpresaRazao"))->text(), QStringLiteral("LOJA"));
    t->Pesquisar();
    SalvarTela(t, QStringLiteral("TfCad_CadastroSimplesNacionalICMS_consulta"));
    t->Novo();
    SalvarTela(t, QStringLiteral("TfCad_CadastroSimplesNacionalICMS_principal"));
    // Leaves insertion without saving, so that the form is deleted with no record pending.
    t->FCadastro->Cancelar();
    delete t;
}

}  // namespace
