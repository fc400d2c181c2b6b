/*
 * Checks the company entity against a database: what a save refuses, what it stores and what it
 * leaves in the time clock's log. The fixture builds a company with five child entities attached;
 * a test fills it with Nova(), saves it with Gravar() and, to work on stored data, rebuilds and
 * loads it with Abrir(). The entity's checks are raised when a record is posted, while the rows
 * and the log record reach the database in SendToDB(). Stored results are read back by SQL.
 * Parameterised tables cover the free codes, the log records and the substitute registrations.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BasePessoas.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/empresa/TCad_CadastroContribuinteSubstituto.h"
#include "pessoas/empresa/TCad_CadastroTributoDiferenciado.h"
#include "pessoas/empresa/TCad_Empresa.h"
#include "pessoas/empresa/TCns_Empresa.h"

// The company entity with the children the company screen hangs on it: its
// defaults and checks, the lowest free code, the time clock's change record,
// the substitute registrations and the differentiated taxation.

namespace {

// Owns the company through e. The five child pointers refer to entities created under it and hold
// until the next Criar() or TearDown(). Id stays 0 until Gravar() has saved a company.
class Empresa : public BasePessoas {
protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        // A fatal failure in the base setup returns from that function alone, so it has to be
        // tested here before the database is used. e is still null in that case.
        if (HasFatalFailure())
            return;
        // Moves the generator past the ids the tests insert by hand, 100 at most, so a generated
        // id can't collide with one of them.
        Executar(QStringLiteral("alter sequence GEN_CADASTRO_ID restart with 500"));
        Criar();
    }
    void TearDown() override
    {
        // e is null when SetUp() stopped early. A company record still open after a failed test is
        // cancelled before the entity is destroyed.
        if (e && (e->DtSet()->State() == dsEdit || e->DtSet()->State() == dsInsert))
            e->Cancelar();
        e.reset();
        BasePessoas::TearDown();
    }
    void Criar()
    {
        // Replaces the former company with one that has nothing loaded. The children are created
        // again at once, because the old pointers belong to the entity just dropped.
        e.reset(TBase::Create<TCad_Empresa>(nullptr));
        End = TBase::Create<TCad_CadastroEnderecoFaturamento>(e.get());
        Fis = TBase::Create<TCad_CadastroFiscal>(e.get());
        Sub = TBase::Create<TCad_CadastroContribuinteSubstituto>(e.get());
        Ttd = TBase::Create<TCad_CadastroTributoDiferenciado>(e.get());
        // The address type selects the service addresses. In RetratoComTodasAsChaves the row with
        // TIPO_ENDERECO 4 comes out as a service address and the row with 0 as the billing
        // address.
        Serv = TBase::Create<TCad_CadastroEndereco>(e.get(), nullptr, EndTp_PrestacaoServico);
    }
    // A company of Curitiba, not an ICMS taxpayer, posted but not sent.
    void Nova(const char *pRazao = "EMPRESA NOVA LTDA")
    {
        // Neither the company nor its address gets a Gravar() here, so a test can still change
        // fields of both before it saves.
        e->Incluir();
        C("RAZAO_SOCIAL")->SetAsString(QString::fromUtf8(pRazao));
        C("CNPJ_CPF")->SetAsString(QStringLiteral("11.222.333/0001-81"));
        // Must be filled: a new company starts with this field null and the save refuses it that
        // way.
        C("CONTRIBUINTE_ICMS")->SetAsInteger(9);
        End->Incluir();
        End->Campo(QStringLiteral("LOGRADOURO"))->SetAsString(QStringLiteral("RUA XV"));
        End->Campo(QStringLiteral("NUMERO"))->SetAsInteger(10);
        End->Campo(QStringLiteral("UF"))->SetAsString(QStringLiteral("PR"));
        End->Campo(QStringLiteral("CEP"))->SetAsString(QStringLiteral("80010000"));
    }
    void Gravar()
    {
        // The post runs the checks and SendToDB() writes the result. Tests that expect a refused
        // field call e->Gravar() alone, since the message is raised there.
        e->Gravar();
        e->SendToDB();
        Id = C("ID")->AsInteger();
    }
    void Abrir(qint32 pID)
    {
        // A fresh entity makes sure the test sees what was stored and not what the previous one
        // still held in memory. End, Fis, Sub, Ttd and Serv point to new objects afterwards.
        Criar();
        e->LoadFromDBChildrens({Variant(pID)});
    }
    // One row in REPN_APURACAO is enough for the clock to count as in use; without it a save
    // writes no log record.
    void PontoEmUso() { Executar(QStringLiteral("insert into REPN_APURACAO (ID, DATA_INI) values (1, current_date)")); }
    int Logs() { return Valor(QStringLiteral("select count(*) from CADASTRO_LOG_PONTO")).AsInteger(); }
    TField *C(const char *n) { return e->Campo(QString::fromLatin1(n)); }

    std::unique_ptr<TCad_Empresa> e;
    qint32 Id = 0;
    TCad_CadastroEnderecoFaturamento *End = nullptr;
    TCad_CadastroFiscal *Fis = nullptr;
    TCad_CadastroContribuinteSubstituto *Sub = nullptr;
    TCad_CadastroTributoDiferenciado *Ttd = nullptr;
    TCad_CadastroEndereco *Serv = nullptr;
};

struct CasoCodigo {
    const char *nome;
    int ate;        // parties 1..ate exist (company 1 always does)
    int livre;      // except this one (0: none)
    int esperado;
};
// The cases step over the changes in digit count, 98 to 99 and 99 to 100, where codes compared as
// text would sort wrongly. The last one leaves a gap that must win over the next number at the
// end.
const CasoCodigo kCodigos[] = {
    {"so_a_empresa_1", 1, 0, 2},
    {"de_1_a_98_da_99", 98, 0, 99},
    {"de_1_a_99_da_100", 99, 0, 100},
    {"de_1_a_100_da_101", 100, 0, 101},
    {"buraco_no_meio", 100, 37, 37},
};
class CodigoEmpresa : public Empresa, public testing::WithParamInterface<CasoCodigo> {};

TEST_P(CodigoEmpresa, MenorNumeroLivre)
{
    const CasoCodigo &k = GetParam();
    // Starts at 2 because company 1 is already there, so with ate = 1 nothing is inserted. With
    // ate = 100 and livre = 37 it creates 2 to 36 and 38 to 100, leaving 37 as the lowest free
    // number. A livre of 0 never matches i.
    Executar(QStringLiteral("execute block as declare i integer = 2; begin while (i <= %1) do begin "
                            "if (i <> %2) then insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (:i, 'P' || :i, 1); "
                            "i = i + 1; end end")
                 .arg(k.ate)
                 .arg(k.livre));
    EXPECT_EQ(e->GetEmpresaCodigo(), k.esperado);
}
INSTANTIATE_TEST_SUITE_P(Empresa, CodigoEmpresa, testing::ValuesIn(kCodigos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Empresa, NovaEmpresaEscolheOContribuinteEGravaComoEmpresa)
{
    e->Incluir();
    EXPECT_TRUE(C("CONTRIBUINTE_ICMS")->IsNull());
    EXPECT_EQ(C("REGIME_APURACAO_ICMS")->AsInteger(), 1);
    EXPECT_EQ(C("CHK_EMPRESA")->AsString(), QStringLiteral("S"));
    e->Cancelar();
    Nova();
    C("CONTRIBUINTE_ICMS")->Clear();
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QStringLiteral("Informe o campo Contribuinte ICMS!"));
    // A refused post leaves the record in insert, so the same company can be corrected and saved
    // below.
    EXPECT_EQ(e->DtSet()->State(), dsInsert);
    C("CONTRIBUINTE_ICMS")->SetAsInteger(9);
    // The save puts the flag back: the row is stored with 'S' although the field was set to 'N'
    // just before.
    C("CHK_EMPRESA")->SetAsString(QStringLiteral("N"));
    Gravar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO where ID = %1 and CHK_EMPRESA = 'S' and "
                                   "REGIME_APURACAO_ICMS = 1 and CONTRIBUINTE_ICMS = 9").arg(Id)).AsInteger(),
              1);
}

// An inactive fiscal group (STATUS 1) can't be tied to an active company; an inactive company may keep it.
TEST_F(Empresa, ProdutoFiscalInativoSoEmEmpresaInativa)
{
    // The two status codes differ: 1 is inactive for a fiscal group, while a company becomes
    // inactive with 2.
    Executar(QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (7, 'INATIVO', 1)"));
    Nova();
    Fis->Incluir();
    Fis->Campo(QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"))->SetAsInteger(7);
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QStringLiteral("Não é possível vincular um Produto Fiscal inativo!"));
    // Only the company's status changes between the refused save and the accepted one, so the
    // group's status alone is not what blocks it.
    C("STATUS")->SetAsInteger(2);
    Gravar();
    EXPECT_EQ(Valor(QStringLiteral("select FK_PRODUTO_FISCAL_GRUPO from CADASTRO_FISCAL where FK_CADASTRO = %1").arg(Id)).AsInteger(),
              7);
}

// What each change of a saved company leaves in the time clock's log (clock in use).
struct CasoLog {
    const char *nome;
    // Takes the base fixture because LogEmpresa is declared further down. The lambdas cast back to
    // LogEmpresa, which holds since the test passes its own this.
    void (*mudar)(Empresa *);
    int logs;
};

// Opens the fixture's protected members to the lambdas in kLogs, which are not members and could
// not reach them otherwise.
class LogEmpresa : public Empresa, public testing::WithParamInterface<CasoLog> {
public:
    TCad_CadastroEndereco *Servico() { return Serv; }
    TCad_CadastroEnderecoFaturamento *Fatura() { return End; }
    TCad_CadastroFiscal *Fiscal() { return Fis; }
    TField *Campo(const char *n) { return C(n); }
};

// A change is logged when it alters the snapshot that GetJsonAtual() builds. E_MAIL,
// REGIME_APURACAO_ICMS and STATUS are not among its keys and give 0; the trade name and both kinds
// of address are and give 1.
const CasoLog kLogs[] = {
    {"so_o_email_nao_registra", [](Empresa *p) {
         static_cast<LogEmpresa *>(p)->Campo("E_MAIL")->SetAsString(QStringLiteral("novo@empresa.com.br"));
     }, 0},
    {"so_o_regime_e_o_status_nao_registram", [](Empresa *p) {
         static_cast<LogEmpresa *>(p)->Campo("REGIME_APURACAO_ICMS")->SetAsInteger(2);
         static_cast<LogEmpresa *>(p)->Campo("STATUS")->SetAsInteger(2);
     }, 0},
    {"endereco_de_prestacao_sozinho_registra", [](Empresa *p) {
         // Touches nothing but a child row, so the log has to follow the children as well as the
         // company's own fields.
         TCad_CadastroEndereco *s = static_cast<LogEmpresa *>(p)->Servico();
         s->Incluir();
         s->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("OBRA"));
         s->Campo(QStringLiteral("LOGRADOURO"))->SetAsString(QStringLiteral("RUA B"));
         s->Campo(QStringLiteral("UF"))->SetAsString(QStringLiteral("PR"));
     }, 1},
    {"fantasia_registra", [](Empresa *p) {
         static_cast<LogEmpresa *>(p)->Campo("FANTASIA")->SetAsString(QStringLiteral("OUTRO NOME"));
     }, 1},
    {"numero_do_faturamento_registra", [](Empresa *p) {
         TCad_CadastroEnderecoFaturamento *f = static_cast<LogEmpresa *>(p)->Fatura();
         f->Editar();
         f->Campo(QStringLiteral("NUMERO"))->SetAsInteger(11);
     }, 1},
};

TEST_P(LogEmpresa, SoOQueOPontoUsa)
{
    Nova();
    Gravar();
    // Switched on after the first save, so that any record counted at the end comes from the edit.
    PontoEmUso();
    // A company saved before the clock was in use has no record; an unchanged save writes none.
    ASSERT_EQ(Logs(), 0);
    Abrir(Id);
    e->Editar();
    GetParam().mudar(this);
    Gravar();
    EXPECT_EQ(Logs(), GetParam().logs);
    // The old value is the snapshot from before the edit: number 10 even where it became 11, and
    // an empty list where a service address was added. CEI is missing because this company has no
    // fiscal row, and the address begins with a blank because its TIPO is empty.
    if (GetParam().logs == 1)
        EXPECT_EQ(Valor(QStringLiteral("select OLD_VALOR from CADASTRO_LOG_PONTO")).AsString().toStdString(),
                  QStringLiteral(R"({"CNPJ":"11.222.333/0001-81","RAZAO":"EMPRESA NOVA LTDA","FANTASIA":"",)"
                                 R"("ENDERECO_FATURA":" RUA XV, 10/PR - CEP: 80010-000","END_PRESTACAO_SERVICO":[]})").toStdString());
}
INSTANTIATE_TEST_SUITE_P(Empresa, LogEmpresa, testing::ValuesIn(kLogs),
                         [](const auto &i) { return std::string(i.param.nome); });

// A new company: nothing committed before, so one row with an empty old value.
TEST_F(Empresa, NovaComPontoEmUsoRegistraSemValorAnterior)
{
    // Comes before the first save, unlike in LogEmpresa, so the creation itself is logged.
    PontoEmUso();
    Nova();
    Gravar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_LOG_PONTO where FK_CADASTRO = %1 and TIPO = 0 and "
                                   "(OLD_VALOR is null or OLD_VALOR = '')").arg(Id)).AsInteger(),
              1);
}

// The record is part of the save: when it cannot be written, nothing of the change stays.
TEST_F(Empresa, LogRecusadoDesfazAGravacao)
{
    Nova();
    Gravar();
    PontoEmUso();
    Executar(QStringLiteral("create exception E_LOG_TESTE 'log recusado'"));
    // Makes any insert into the log fail, which stands for a record that can't be written. The
    // exception has to exist before the trigger that names it.
    Executar(QStringLiteral("create trigger TG_LOG_TESTE for CADASTRO_LOG_PONTO before insert as begin "
                            "exception E_LOG_TESTE; end"));
    Abrir(Id);
    e->Editar();
    C("RAZAO_SOCIAL")->SetAsString(QStringLiteral("OUTRA RAZAO LTDA"));
    // Posting succeeds, as the new name is valid. The failure comes in SendToDB(), whose error
    // text is the database's, so the test asks just for some error.
    e->Gravar();
    EXPECT_NE(Mensagem([&] { e->SendToDB(); }), QStringLiteral("<sem erro>"));
    EXPECT_EQ(Valor(QStringLiteral("select RAZAO_SOCIAL from CADASTRO where ID = %1").arg(Id)).AsString(),
              QStringLiteral("EMPRESA NOVA LTDA"));
    EXPECT_EQ(Logs(), 0);
}

TEST_F(Empresa, SemPontoNadaRegistra)
{
    Nova();
    Gravar();
    EXPECT_EQ(Logs(), 0);
}

// Every key in its order; pieces without a value are left out of an address.
TEST_F(Empresa, RetratoComTodasAsChaves)
{
    // Inserted directly, so the snapshot is built from loaded rows with known ids. The quotes in
    // the name are there to test the JSON escaping.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_EMPRESA, STATUS) values "
                            "(40, 'A \"B\" LTDA', 'AB', '11.222.333/0001-81', 'S', 1)"));
    Executar(QStringLiteral("insert into CADASTRO_FISCAL (ID, FK_CADASTRO, CEI) values (40, 40, '123456789012')"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, "
                            "COMPLEMENTO, BAIRRO, UF, CEP, FK_UF_MUNICIPIO_IBGE) values (40, 40, 0, 'RUA', 'XV', 0, "
                            "'SALA 2', 'CENTRO', 'PR', '8001', 1)"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, DESCRICAO, LOGRADOURO, NUMERO, "
                            "UF) values (41, 40, 4, 'OBRA', 'RUA B', 5, 'SP')"));
    Abrir(40);
    // In the billing address NUMERO 0 is dropped, so "RUA XV" is followed by "SALA 2", and the
    // short CEP 8001 keeps its dash as "8001-". The service address has no TIPO, which leaves the
    // leading blank, and no CEP, which drops that part. In the raw string the backslashes are part
    // of the JSON.
    EXPECT_EQ(e->GetJsonAtual(),
              QStringLiteral(R"({"CNPJ":"11.222.333/0001-81","RAZAO":"A \"B\" LTDA","FANTASIA":"AB","CEI":"123456789012",)"
                             R"("ENDERECO_FATURA":"RUA XV, SALA 2, CENTRO, CURITIBA/PR - CEP: 8001-",)"
                             R"("END_PRESTACAO_SERVICO":[{"ID":41,"DESCRICAO":"OBRA","ENDERECO":" RUA B, 5/SP"}]})"));
}

// A refused child stops the save: nothing of the company reaches the database.
TEST_F(Empresa, TTDForaDeSCRecusadoENadaGravado)
{
    Nova();
    Gravar();
    Abrir(Id);
    e->Editar();
    // A valid change of the company itself, made to show that the child's refusal holds it back
    // too.
    C("E_MAIL")->SetAsString(QStringLiteral("outro@empresa.com.br"));
    Ttd->Incluir();
    Ttd->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("TTD (SC)"));
    Ttd->Campo(QStringLiteral("ALIQUOTA_INTERNA"))->SetAsFloat(12);
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QStringLiteral("TTD (SC) somente é válido para o estado de Santa Catarina."));
    EXPECT_EQ(e->DtSet()->State(), dsEdit);
    e->Cancelar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_TRIB_DIF")).AsInteger(), 0);
    EXPECT_TRUE(Valor(QStringLiteral("select E_MAIL from CADASTRO where ID = %1").arg(Id)).IsNull());
}

TEST_F(Empresa, TTDEmSCGravadoComOsTextos)
{
    Nova();
    // The address is still open from Nova(), so the state can be changed from PR to SC, which the
    // TTD check needs.
    End->Campo(QStringLiteral("UF"))->SetAsString(QStringLiteral("SC"));
    Ttd->Incluir();
    Ttd->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("TTD (SC)"));
    Ttd->Campo(QStringLiteral("DESTINO"))->SetText(QStringLiteral("Lucro Real / Lucro Presumido"));
    // A missing rate and a negative one have separate messages. After either refusal the row stays
    // open and takes the next value.
    Ttd->Campo(QStringLiteral("ALIQUOTA_INTERNA"))->Clear();
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QStringLiteral("É necessário preencher a aliquota Interna!"));
    Ttd->Campo(QStringLiteral("ALIQUOTA_INTERNA"))->SetAsFloat(-1);
    EXPECT_EQ(Mensagem([&] { e->Gravar(); }), QStringLiteral("A aliquota Interna não pode ser negativa!"));
    Ttd->Campo(QStringLiteral("ALIQUOTA_INTERNA"))->SetAsFloat(12.5);
    Gravar();
    // The texts are stored as codes: "TTD (SC)" as 1 and "Lucro Real / Lucro Presumido" as 2.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_TRIB_DIF where FK_CADASTRO = %1 and TIPO = 1 and "
                                   "DESTINO = 2 and ALIQUOTA_INTERNA = 12.5").arg(Id)).AsInteger(),
              1);
    Abrir(Id);
    EXPECT_EQ(Ttd->Campo(QStringLiteral("TIPO"))->Text(), QStringLiteral("TTD (SC)"));
    Ttd->Editar();
    // A text outside the list is not refused on entry: it becomes -1, which reads back as an empty
    // text.
    Ttd->Campo(QStringLiteral("DESTINO"))->SetText(QStringLiteral("Outros"));
    EXPECT_EQ(Ttd->Campo(QStringLiteral("DESTINO"))->AsInteger(), -1);
    EXPECT_EQ(Ttd->Campo(QStringLiteral("DESTINO"))->Text(), QString());
    // TearDown() looks at the company's state alone, so the child's edit is closed here.
    Ttd->Cancelar();
}

// The registrations of one company: each state once, the number checked for a firm.
struct CasoSubstituto {
    const char *nome;
    const char *pessoa;
    const char *uf;
    const char *ie;
    const char *mensagem;
};
// In uf_invalida the message is about the state, not the number. MG refuses 110042490115 for a
// firm, yet takes 123 for a natural person, whose number is not checked.
const CasoSubstituto kSubstitutos[] = {
    {"segundo_sp", "J", "SP", "110.042.490.114", "Está UF já foi Cadastrada!"},
    {"sem_uf", "J", "", "110042490114", "Por favor Preencher UF!"},
    {"sem_inscricao", "J", "RJ", "", "Por favor Preencher a Inscr. Estadual!"},
    {"uf_invalida", "J", "XX", "1", "UF Invalida!"},
    {"inscricao_invalida", "J", "MG", "110042490115", "Inscrição Estadual Invalida!"},
    // The state check takes "EX"; the number is then checked as any other.
    {"exterior_passa_da_uf", "J", "EX", "ISENTO", "Inscrição Estadual Invalida!"},
    {"pessoa_fisica_nao_confere_o_numero", "F", "MG", "123", "<sem erro>"},
};
class SubstitutoEmpresa : public Empresa, public testing::WithParamInterface<CasoSubstituto> {};

TEST_P(SubstitutoEmpresa, UmaInscricaoPorEstado)
{
    const CasoSubstituto &k = GetParam();
    Nova();
    C("FISICA_JURIDICA")->SetAsString(QString::fromLatin1(k.pessoa));
    Sub->Incluir();
    Sub->Campo(QStringLiteral("UF"))->SetAsString(QStringLiteral("SP"));
    Sub->Campo(QStringLiteral("INSCRICAO_ESTADUAL"))->SetAsString(QStringLiteral("110042490114"));
    // Posts the child directly, without saving the company, so the second registration meets this
    // one in memory.
    Sub->Gravar();
    Sub->Incluir();
    // An empty entry leaves the field untouched, as when the operator never filled it.
    if (*k.uf)
        Sub->Campo(QStringLiteral("UF"))->SetAsString(QString::fromLatin1(k.uf));
    if (*k.ie)
        Sub->Campo(QStringLiteral("INSCRICAO_ESTADUAL"))->SetAsString(QString::fromUtf8(k.ie));
    EXPECT_EQ(Mensagem([&] { Sub->Gravar(); }), QString::fromUtf8(k.mensagem));
    // The first registration edited without changing its state is accepted.
    if (Sub->DtSet()->State() == dsInsert)
        Sub->Cancelar();
    Sub->DtSet()->First();
    Sub->Editar();
    // The row must not count as a duplicate of itself. The number is the same as before, now with
    // its dots, and passes the check in both forms.
    Sub->Campo(QStringLiteral("INSCRICAO_ESTADUAL"))->SetAsString(QStringLiteral("110.042.490.114"));
    EXPECT_EQ(Mensagem([&] { Sub->Gravar(); }), QStringLiteral("<sem erro>"));
}
INSTANTIATE_TEST_SUITE_P(Empresa, SubstitutoEmpresa, testing::ValuesIn(kSubstitutos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Empresa, ConsultaSoDeEmpresas)
{
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_EMPRESA, CHK_CLIENTE) values "
                            "(41, 'CLIENTE X', 1, 'N', 'S')"));
    std::unique_ptr<TCns_Empresa> q(TBase::Create<TCns_Empresa>(nullptr));
    q->Abrir();
    // Company 1 from the base data is the single match; the client inserted above has CHK_EMPRESA
    // 'N' and must stay out.
    EXPECT_EQ(q->DtSet()->RecordCount(), 1);
    EXPECT_EQ(q->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
}

}  // namespace
