/*
 * Tests the check that a party's registration is complete, and what happens when it is not. The
 * fixture holds a party that passes; the table spoils it with one SQL statement per case and
 * compares the set of error flags with the expected one. The other two tests go through Verificar,
 * which either refuses with a message or hands the errors to the function held by Completar. One
 * puts a lambda there, the other registers the real dialog and operates it by keys. That function
 * is shared state, so both tests empty it afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BasePessoas.h"
#include "RespostasDialogos.h"
#include "pessoas/TOtr_CadastroValidar.h"
#include "pessoas/forms/TfCad_CadastroAlterar.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

// A complete legal-entity customer in Curitiba (ID 20); each case spoils one thing.
class Completo : public BasePessoas {
public:
    using BasePessoas::Executar;

protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        if (HasFatalFailure())
            return;
        // This row is what makes PR an accepted state; the case that moves the address to SC,
        // which has no such row, expects ceUF.
        Executar(QStringLiteral("insert into ICMS_UF (ID, FK_ICMS, UF) values (1, 1, 'PR')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, INSCRICAO_RG, STATUS, CHK_CLIENTE, "
                                "FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, E_MAIL) values (20, "
                                "'MERCADO BOM', '11.222.333/0001-81', '1234567850', 1, 'S', 'J', 9, 2, 'a@b.com.br')"));
        // The country is whichever row of PAISES comes first, so the insert relies on that table
        // being filled already.
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, NUMERO, "
                                "BAIRRO, CIDADE, UF, FK_UF_MUNICIPIO_IBGE, FK_PAISES) values (20, 20, 0, 'RUA XV', 10, "
                                "'CENTRO', 'CURITIBA', 'PR', 1, (select first 1 ID from PAISES))"));
    }
};

// The two booleans are passed to Validar in this order, and an empty set of errors means that the
// party should pass.
struct CasoCompleto {
    const char *nome;
    const char *sql;  // what spoils the party (null: nothing)
    bool cpfCnpj, email;
    TCadastroErros erros;
};

void PrintTo(const CasoCompleto &c, std::ostream *os)
{
    *os << c.nome;
}

class Verificacao : public Completo, public testing::WithParamInterface<CasoCompleto> {};

// The name is tried on both sides of its limit: 60 characters pass, 61 give ceRazaoSocial. The
// e-mail and the tax regime are each spoiled twice with the same SQL, and the flag that governs
// them decides whether an error is expected. Without an address row ceRazaoSocial is expected too,
// although the name itself is untouched.
const CasoCompleto kCasos[] = {
    {"completo", nullptr, true, true, {}},
    {"nome_de_61_caracteres", "update CADASTRO set RAZAO_SOCIAL = rpad('A', 61, 'A') where ID = 20", true, true,
     ceRazaoSocial},
    {"nome_de_60_caracteres", "update CADASTRO set RAZAO_SOCIAL = rpad('A', 60, 'A') where ID = 20", true, true, {}},
    {"inativo", "update CADASTRO set STATUS = 2 where ID = 20", true, true, ceStatus},
    {"sem_numero_e_bairro", "update CADASTRO_ENDERECO set NUMERO = null, BAIRRO = '' where ID = 20", true, true,
     ceNumero | ceBairro},
    // The registration of PR is no registration of SC.
    {"estado_sem_icms", "update CADASTRO_ENDERECO set UF = 'SC' where ID = 20", true, true, ceUF | ceInscricaoEstadual},
    {"email_invalido", "update CADASTRO set E_MAIL = 'nada' where ID = 20", true, true, ceEmail},
    {"email_invalido_sem_pedir", "update CADASTRO set E_MAIL = 'nada' where ID = 20", true, false, {}},
    {"regime_nenhum_so_com_documento", "update CADASTRO set REGIME_APURACAO_ICMS = 0 where ID = 20", true, true,
     ceRegimeApuracao},
    {"regime_nenhum_sem_documento", "update CADASTRO set REGIME_APURACAO_ICMS = 0 where ID = 20", false, true, {}},
    {"sem_endereco", "delete from CADASTRO_ENDERECO where ID = 20", false, false,
     ceRazaoSocial | ceEndereco | ceBairro | cePais | ceNumero | ceUF},
};

TEST_P(Verificacao, AchaOQueFalta)
{
    // The party is spoiled before the validator exists, so nothing can have been read from the
    // complete version.
    if (GetParam().sql)
        Executar(QString::fromUtf8(GetParam().sql));
    std::unique_ptr<TOtr_CadastroValidar> v(TBase::Create<TOtr_CadastroValidar>(nullptr, FBase.get()));
    v->SetCadastroID(20);
    // The return value and the set must agree: true exactly when no error is expected. Validar
    // comes first, since CadastroErros reports what it found.
    EXPECT_EQ(v->Validar(GetParam().cpfCnpj, GetParam().email), GetParam().erros == TCadastroErros());
    // Compared as integers, so a failure shows the two bit masks as numbers.
    EXPECT_EQ(int(v->CadastroErros()), int(GetParam().erros));
}

INSTANTIATE_TEST_SUITE_P(Cadastro, Verificacao, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Completo, IncompletoRecusadoOuCompletadoPeloDialogo)
{
    Executar(QStringLiteral("update CADASTRO_ENDERECO set NUMERO = null where ID = 20"));
    // The last argument picks the road: with true an incomplete party is refused by a message,
    // with false, further down, the errors go to Completar.
    EXPECT_EQ(Mensagem([] { TCad_CadastroAlterar::Verificar(20, true, 255, true); }),
              QStringLiteral("Cadastro incompleto!"));
    QStringList lAvisos;
    TPortaMensagem::SetAvisar([&lAvisos](const QString &t) { lAvisos << t; });
    TCadastroErros lMarcados;
    // Stands in for the dialog: it notes the errors it was given and fills the missing number in
    // the database.
    TCad_CadastroAlterar::Completar() = [&](qint32, TCadastroErros pErros) {
        lMarcados = pErros;
        Executar(QStringLiteral("update CADASTRO_ENDERECO set NUMERO = 5 where ID = 20"));
    };
    // False comes back although the number has been filled, as it does for the accepted order at
    // the end; the refusal above shows as a message instead.
    EXPECT_FALSE(TCad_CadastroAlterar::Verificar(20, true, 255, false));
    // The lambda holds references to locals of this test, so it must not stay behind in the shared
    // function.
    TCad_CadastroAlterar::Completar() = {};
    EXPECT_EQ(int(lMarcados), int(ceNumero));
    EXPECT_EQ(lAvisos, QStringList{QStringLiteral("Por favor preencha os campos em vermelho !")});
    // An order of the web shop passes with any e-mail.
    Executar(QStringLiteral("update CADASTRO set E_MAIL = 'nada' where ID = 20"));
    // The number is already filled by now, so the e-mail is the only thing wrong. The third
    // argument is 2 here and 255 in the other calls.
    EXPECT_FALSE(TCad_CadastroAlterar::Verificar(20, true, 2, true));
}

// The dialog: the missing number in red, typed, F10; the party passes then.
TEST_F(Completo, DialogoMarcaOQueFaltaEGrava)
{
    Executar(QStringLiteral("update CADASTRO_ENDERECO set NUMERO = null where ID = 20"));
    RegistrarCompletarCadastro();
    QString lAviso, lVermelho, lOutro;
    // The answers are used in order, first for the warning and then for the dialog. They must be
    // ready beforehand, because Verificar does not return until both are closed.
    RespostasDialogos r({[&](QWidget *w) {
                             lAviso = TextoDialogo(w);
                             Tecla(w, Qt::Key_Return);
                         },
                         [&](QWidget *w) {
                             auto *n = w->findChild<QLineEdit *>(QStringLiteral("DBEd_Numero"));
                             ASSERT_NE(n, nullptr);
                             // The styles are copied to locals here because the widgets are looked
                             // at only while the dialog is open.
                             lVermelho = n->styleSheet();
                             lOutro = w->findChild<QWidget *>(QStringLiteral("DBEd_Bairro"))->styleSheet();
                             // Taken before the number is typed, so the picture shows the field
                             // still marked.
                             SalvarTela(w, QStringLiteral("TfCad_CadastroAlterar"));
                             n->setFocus();
                             QTest::keyClicks(n, QStringLiteral("5"));
                             QTest::keyClick(n, Qt::Key_F10);
                         }});
    EXPECT_FALSE(TCad_CadastroAlterar::Verificar(20, true, 255, false));
    TCad_CadastroAlterar::Completar() = {};
    EXPECT_EQ(lAviso, QStringLiteral("Por favor preencha os campos em vermelho !"));
    EXPECT_TRUE(lVermelho.contains(QStringLiteral("background"))) << lVermelho.toStdString();
    EXPECT_TRUE(lOutro.isEmpty());
    // Read back from the table, which shows that F10 stored the number and did not just close the
    // dialog.
    EXPECT_EQ(Valor(QStringLiteral("select NUMERO from CADASTRO_ENDERECO where ID = 20")).AsInteger(), 5);
}

}  // namespace
