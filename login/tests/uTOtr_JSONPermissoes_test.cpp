/*
 * Checks how TOtr_JSONPermissoes logs in to a service, loads named profiles of rights and merges
 * the selected ones into a data set. The calls build on each other: ConectaJSON fills the list of
 * profiles, AlternarSelecao marks the current one and Importar writes the result. A right of 0 is
 * allowed and 1 is refused, in the profiles as in the rows.
 */
#include <gtest/gtest.h>

#include "FakeHttpServer.h"
#include "TAbsMemDataSet.h"
#include "TPZ_Criptografia.h"
#include "login/uTOtr_JSONPermissoes.h"
#include "testkit/tela/BaseTela.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumChaveOculta.h"

// The vendor's default profiles read from a fake API on loopback and applied to
// a user's rows in memory.

namespace {

class PermissoesPadrao : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes before GetChaveOcultaCredenciais is called below, so that the password is
        // encrypted with the key of the test.
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
        qputenv("ZELNAR_CHAVE_API_UTIL_URL", (FServidor.Url() + QStringLiteral("/api/")).toUtf8());
        // The setting is the user name, a colon and the password, of which only the password is
        // encrypted.
        qputenv("ZELNAR_CHAVE_API_UTIL_MODULOPERFIL",
                "moduloperfil:" + TPZ_Criptografia::CriptografarAES256(QStringLiteral("s3nha"), GetChaveOcultaCredenciais()).toUtf8());
        // Marks the process as online whatever the machine's own network state, since the server
        // is local.
        SetGInternetStatus(true);
        FImportacao = std::make_unique<TOtr_JSONPermissoes>();
        // The token returned here is the one the request for the profiles has to carry later.
        FServidor.Responder(QStringLiteral("/api/v2/sys/login"), 200, R"({"access_token":"tok"})");
        // Rows of a user: module name and four rights, all allowed to start with.
        FLinhas.FieldDefs().Add(QStringLiteral("MODULO"), ftString, 100, false);
        for (const char *c : {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"})
            FLinhas.FieldDefs().Add(QLatin1String(c), ftInteger, 0, false);
        FLinhas.CreateDataSet();
        // Every right starts at 0, so a 1 found after an import can only have been written by it.
        for (const char *m : {"TfCad_Cliente", "TfCfg_Parametro", "TfCad_Produto"}) {
            FLinhas.Append();
            FLinhas.FieldByName(QStringLiteral("MODULO"))->SetAsString(QLatin1String(m));
            for (const char *c : {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"})
                FLinhas.FieldByName(QLatin1String(c))->SetAsInteger(0);
            FLinhas.Post();
        }
    }
    void TearDown() override
    {
        // The client goes first, while the server and the settings it was made with are still
        // there.
        FImportacao.reset();
        qunsetenv("ZELNAR_CHAVE_API_UTIL_URL");
        qunsetenv("ZELNAR_CHAVE_API_UTIL_MODULOPERFIL");
    }
    // Locate moves to the profile and AlternarSelecao switches the mark on that current row, so a
    // second call with the same name takes the selection back.
    void Selecionar(const QString &pNome)
    {
        TAbsMemDataSet *d = FImportacao->DataSet();
        ASSERT_TRUE(d->Locate(QStringLiteral("NOME"), Variant(pNome))) << pNome.toStdString();
        FImportacao->AlternarSelecao();
    }
    // Joins the rights in the order access, new, edit, delete. "0101" therefore means access and
    // edit allowed, new and delete refused.
    QString Direitos(const char *pModulo)
    {
        EXPECT_TRUE(FLinhas.Locate(QStringLiteral("MODULO"), Variant(QLatin1String(pModulo))));
        QString r;
        for (const char *c : {"PERMISSAO", "PERMISSAO_NOVO", "PERMISSAO_EDITAR", "PERMISSAO_EXCLUIR"})
            r += FLinhas.FieldByName(QLatin1String(c))->AsString();
        return r;
    }
    TFakeHttpServer FServidor;
    // Made after the settings: the client reads its address as it is created.
    std::unique_ptr<TOtr_JSONPermissoes> FImportacao;
    TAbsMemDataSet FLinhas;
};

// "ADMINISTRATIVO" allows Parâmetros fully; "VENDAS", later by name, refuses it and gives
// clients access and edit; "CAIXA" lists clients in lower case with access only.
const char *const kPerfis = R"({
  "VENDAS": [{"MODULO": "TfCfg_Parametro", "PERMISSAO": 1, "PERMISSAO_NOVO": 1, "PERMISSAO_EDITAR": 1, "PERMISSAO_EXCLUIR": 1},
             {"MODULO": "TfCad_Cliente", "PERMISSAO": 0, "PERMISSAO_NOVO": 1, "PERMISSAO_EDITAR": 0, "PERMISSAO_EXCLUIR": 1}],
  "ADMINISTRATIVO": [{"MODULO": "TfCfg_Parametro", "PERMISSAO": 0, "PERMISSAO_NOVO": 0, "PERMISSAO_EDITAR": 0, "PERMISSAO_EXCLUIR": 0},
                     {"MODULO": "TfCad_Produto", "PERMISSAO": "0", "PERMISSAO_NOVO": 0, "PERMISSAO_EDITAR": 0},
                     42],
  "CAIXA": [{"MODULO": "tfcad_cliente", "PERMISSAO": 0, "PERMISSAO_NOVO": 1, "PERMISSAO_EDITAR": 1, "PERMISSAO_EXCLUIR": 1}]
})";

TEST_F(PermissoesPadrao, PrimeiroPerfilComTudoPermitidoPrevaleceEOsItensMalFormadosSaoListados)
{
    FServidor.Responder(QStringLiteral("/api/v2/modulos/modulosporperfil"), 200, kPerfis);
    ASSERT_TRUE(FImportacao->ConectaJSON()) << FImportacao->Erro().toStdString();
    EXPECT_EQ(FServidor.Ultima().Header(QStringLiteral("Authorization")), QStringLiteral("bearer tok"));
    // The profiles by name; the two bad elements skipped and said, the rest kept.
    QStringList lNomes;
    // The reply has VENDAS first, but the list is expected in alphabetical order, which also
    // decides which of two selected profiles comes first.
    for (FImportacao->DataSet()->First(); !FImportacao->DataSet()->Eof(); FImportacao->DataSet()->Next())
        lNomes << FImportacao->DataSet()->FieldByName(QStringLiteral("NOME"))->AsString();
    EXPECT_EQ(lNomes, (QStringList{"ADMINISTRATIVO", "CAIXA", "VENDAS"}));
    // Positions are counted from 1. Item 2 has a text as PERMISSAO and lacks PERMISSAO_EXCLUIR;
    // item 3 is a bare number, so it has no module to name. ConectaJSON still succeeds.
    EXPECT_EQ(FImportacao->Ignorados(), (QStringList{"ADMINISTRATIVO: item 2 (TfCad_Produto) ignorado",
                                                    "ADMINISTRATIVO: item 3 (sem módulo) ignorado"}));
    Selecionar(QStringLiteral("ADMINISTRATIVO"));
    Selecionar(QStringLiteral("VENDAS"));
    FImportacao->Importar(&FLinhas);
    // ADMINISTRATIVO gives 0000 and VENDAS, which comes later, 1111: the full permission stays and
    // is not taken back.
    EXPECT_EQ(Direitos("TfCfg_Parametro"), QStringLiteral("0000"));
    // Only VENDAS lists this module among the two selected, so its values 0, 1, 0, 1 are taken as
    // they are.
    EXPECT_EQ(Direitos("TfCad_Cliente"), QStringLiteral("0101"));
    // Listed by no selected profile with a right: refused.
    EXPECT_EQ(Direitos("TfCad_Produto"), QStringLiteral("1111"));
}

TEST_F(PermissoesPadrao, NomesDeModuloSemDiferencaDeCaixaEClicarDuasVezesDesmarca)
{
    FServidor.Responder(QStringLiteral("/api/v2/modulos/modulosporperfil"), 200, kPerfis);
    ASSERT_TRUE(FImportacao->ConectaJSON());
    Selecionar(QStringLiteral("VENDAS"));
    Selecionar(QStringLiteral("VENDAS"));
    // The second selection undid the first, so nothing is marked. Importar stops with this message
    // before touching the rows, which still read 0000 below.
    EXPECT_EQ(Mensagem([&] { FImportacao->Importar(&FLinhas); }),
              QStringLiteral("É necessário selecionar pelo menos um registro para importar!"));
    EXPECT_EQ(Direitos("TfCad_Cliente"), QStringLiteral("0000"));
    Selecionar(QStringLiteral("CAIXA"));
    FImportacao->Importar(&FLinhas);
    // CAIXA writes the module as tfcad_cliente, yet the row TfCad_Cliente receives its 0, 1, 1, 1.
    EXPECT_EQ(Direitos("TfCad_Cliente"), QStringLiteral("0111"));
}

TEST_F(PermissoesPadrao, ErroDoServicoDizOMotivoENaoListaNada)
{
    // The login still answers 200 from SetUp; only the request for the profiles fails. The failure
    // comes back as false plus a text in Erro, and the data set can still be asked whether it is
    // empty.
    FServidor.Responder(QStringLiteral("/api/v2/modulos/modulosporperfil"), 500, R"({"message":"Serviço em manutenção"})");
    EXPECT_FALSE(FImportacao->ConectaJSON());
    EXPECT_FALSE(FImportacao->Erro().isEmpty());
    EXPECT_TRUE(FImportacao->DataSet()->IsEmpty());
}

}  // namespace
