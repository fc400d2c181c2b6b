/*
 * Exercises the customer record from typing to stored row, including its addresses, photo and
 * online lookups. Valido fills a customer that can be saved, a test or table row changes
 * something, and Gravar runs both saving stages and returns the error text, or "<sem erro>" when
 * nothing was thrown. Some rules act while a field is being set, others on saving, so the tests
 * catch errors at either point. The lookup tests add a local HTTP server with prepared replies and
 * restore the static configuration they replace. A last fixture covers the automotive customer,
 * which needs far less data.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <functional>

#include "BasePessoas.h"
#include "FakeHttpServer.h"
#include "TPortaMensagem.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/TCad_Cliente.h"
#include "pessoas/TOtr_ConsultaCNPJReceita.h"
#include "pessoas/T_CEPCorreiosApi.h"

namespace {

class Cliente : public BasePessoas {
public:
    // The cases' steps reach the fixture.
    using BasePessoas::Executar;
    using BasePessoas::Geral;

protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        // The base SetUp may have stopped at a fatal assertion, which does not end this function
        // by itself; the objects below need its FBase.
        if (HasFatalFailure())
            return;
        c.reset(TBase::Create<TCad_Cliente>(nullptr, FBase.get()));
        e = TBase::Create<TCad_CadastroEnderecoFaturamento>(c.get());
        // Notices are collected instead of shown, so a test can assert that none was given.
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
    }
    void TearDown() override
    {
        // The customer goes before the base teardown, since it was created on FBase; the address e
        // has c as its parent.
        c.reset();
        BasePessoas::TearDown();
    }

public:
    TField *C(const char *n) { return c->Campo(QLatin1String(n)); }
    TField *E(const char *n) { return e->Campo(QLatin1String(n)); }
    // A customer that saves: legal entity, not a taxpayer, full address in Curitiba.
    void Valido()
    {
        c->Incluir();
        C("RAZAO_SOCIAL")->SetAsString(QStringLiteral("MERCADO BOM"));
        // The check digits are right: the weighted sum of the first twelve digits is 102,
        // remainder 3 by 11, giving 8; with that 8 included the sum is 120, remainder 10, giving
        // 1.
        C("CNPJ_CPF")->SetAsString(QStringLiteral("11.222.333/0001-81"));
        C("CONTRIBUINTE_ICMS")->SetAsInteger(9);
        // Zero is a real choice here; a null regime is refused on saving.
        C("REGIME_APURACAO_ICMS")->SetAsInteger(0);
        e->Incluir();
        E("CEP")->SetAsString(QStringLiteral("80010000"));
        E("LOGRADOURO")->SetAsString(QStringLiteral("RUA XV"));
        E("NUMERO")->SetAsInteger(10);
        E("BAIRRO")->SetAsString(QStringLiteral("CENTRO"));
        E("UF")->SetAsString(QStringLiteral("PR"));
        E("CIDADE")->SetAsString(QStringLiteral("CURITIBA"));
    }
    // Two stages: c->Gravar checks and posts the record, SendToDB writes it to the database. A
    // throw in the first skips the second, so a refused customer leaves no row. The address needs
    // no save of its own.
    QString Gravar()
    {
        return Mensagem([this] {
            c->Gravar();
            c->SendToDB();
        });
    }
    std::unique_ptr<TCad_Cliente> c;
    TCad_CadastroEndereco *e = nullptr;
    QStringList Avisos;
};

struct CasoGravar {
    const char *nome;
    // Runs after Valido and outside Mensagem, so a step that throws here ends the test instead of
    // giving the message to compare.
    std::function<void(Cliente &)> mudar;
    const char *mensagem;
};

void PrintTo(const CasoGravar &c, std::ostream *os)
{
    *os << c.nome;
}

class GravarCliente : public Cliente, public testing::WithParamInterface<CasoGravar> {};

// Each row starts from the same valid customer, so the message can be put down to the change made
// in that row. Accepted rows sit beside refused ones to mark the limits, such as 31/12/1899
// against 01/01/1900.
const CasoGravar kGravar[] = {
    {"valido", [](Cliente &) {}, "<sem erro>"},
    {"cnpj_so_com_a_mascara_vazio", [](Cliente &t) { t.C("CNPJ_CPF")->SetAsString(QStringLiteral(".   .   /    -")); },
     "<sem erro>"},
    {"cnpj_exigido_pelo_parametro",
     [](Cliente &t) {
         // A document holding just the mask counts as empty. The row above shows that this is
         // accepted by default; with the parameter at 'N' it is refused.
         t.Executar(QStringLiteral("update PARAMETROS set CPF_CNPJ_NULO = 'N'"));
         t.C("CNPJ_CPF")->SetAsString(QStringLiteral(".   .   /    -"));
     },
     "É necessário que se informe o CNPJ/CPF"},
    // Typed while the checks were off, saved with them on.
    {"cnpj_invalido",
     [](Cliente &t) {
         t.C("NAO_VALIDAR")->SetAsString(QStringLiteral("S"));
         // The last check digit should be 1, not 2. With the checks on, the setter itself would
         // throw, before Gravar is reached.
         t.C("CNPJ_CPF")->SetAsString(QStringLiteral("11.222.333/0001-82"));
         t.C("NAO_VALIDAR")->SetAsString(QStringLiteral("N"));
     },
     "CNPJ Inválido!"},
    {"nao_validar_aceita_cnpj_errado",
     [](Cliente &t) {
         t.C("NAO_VALIDAR")->SetAsString(QStringLiteral("S"));
         t.C("CNPJ_CPF")->SetAsString(QStringLiteral("11.222.333/0001-82"));
     },
     "<sem erro>"},
    {"contribuinte_sem_endereco_pede_o_estado",
     [](Cliente &t) {
         // Cancelling the address takes the state away, and the registration number of a taxpayer
         // cannot be checked without one.
         t.e->Cancelar();
         t.C("CONTRIBUINTE_ICMS")->SetAsInteger(1);
         t.C("INSCRICAO_RG")->SetAsString(QStringLiteral("1234567890"));
     },
     "Informe o Estado para validar a inscrição estadual!"},
    {"rntrc_de_sete_digitos", [](Cliente &t) { t.C("RNTRC")->SetAsString(QStringLiteral("1234567")); },
     "RNTRC inválido!"},
    {"contribuinte_nao_escolhido", [](Cliente &t) { t.C("CONTRIBUINTE_ICMS")->Clear(); },
     "Informe o campo Contribuinte ICMS!"},
    {"regime_nao_escolhido", [](Cliente &t) { t.C("REGIME_APURACAO_ICMS")->Clear(); },
     "Informe o Regime de Apuração do ICMS!"},
    {"nascido_em_1899", [](Cliente &t) { t.C("DATA_NASCIMENTO")->SetText(QStringLiteral("31/12/1899")); },
     "Data invalida!"},
    {"nascido_em_1900", [](Cliente &t) { t.C("DATA_NASCIMENTO")->SetText(QStringLiteral("01/01/1900")); }, "<sem erro>"},
    {"razao_de_duas_letras", [](Cliente &t) { t.C("RAZAO_SOCIAL")->SetAsString(QStringLiteral("AB")); },
     "A razão social precisa conter mais do que 2 caracteres"},
    {"email_alternativo_com_palavra", [](Cliente &t) {
         // The list is checked item by item: the first address is good, but the second item has no
         // @.
         t.C("E_MAIL_ALTERNATIVO")->SetAsString(QStringLiteral("a@b.com.br, nada"));
     },
     "O E-Mail digitado no campo  E-Mail Alternativo é inválido!"},
    {"dois_emails_alternativos", [](Cliente &t) {
         t.C("E_MAIL_ALTERNATIVO")->SetAsString(QStringLiteral("a@b.com.br, c@d.com.br"));
     },
     "<sem erro>"},
    {"uf_inexistente", [](Cliente &t) { t.E("UF")->SetAsString(QStringLiteral("XX")); }, "UF do Endereço Invalido"},
    {"sem_numero_com_nfe_modelo_55",
     [](Cliente &t) {
         t.Geral()->Fiscal()->NotaFiscalModelo55 = true;
         t.E("NUMERO")->Clear();
     },
     "Por Favor Preencha o Numero!"},
    {"sem_numero_de_cliente_inativo",
     [](Cliente &t) {
         // Same settings and same blank number as the row above; status 2 in place of the default
         // 1 is what lifts the demand for a number.
         t.Geral()->Fiscal()->NotaFiscalModelo55 = true;
         t.E("NUMERO")->Clear();
         t.C("STATUS")->SetAsInteger(2);
     },
     "<sem erro>"},
};

TEST_P(GravarCliente, RecusaComAMensagemENadaGrava)
{
    // The order matters: the change must fall on a filled record and come before the save.
    Valido();
    GetParam().mudar(*this);
    const QString lMensagem = Gravar();
    EXPECT_EQ(lMensagem, QString::fromUtf8(GetParam().mensagem));
    const bool lGravou = lMensagem == QLatin1String("<sem erro>");
    // The count goes to the database rather than to the object, which proves that a refusal stored
    // nothing and a success stored exactly one row.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO where RAZAO_SOCIAL = 'MERCADO BOM'")).AsInteger(),
              lGravou ? 1 : 0);
    // After a refusal the dataset must still be inserting or editing, so that the user can correct
    // the entry without typing it again.
    if (!lGravou)
        EXPECT_NE(c->DtSet()->State(), dsBrowse) << "o que foi digitado fica em edição";
}

INSTANTIATE_TEST_SUITE_P(Cliente, GravarCliente, testing::ValuesIn(kGravar),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Cliente, NovoTemOsPadroesDoClienteEGravaComEndereco)
{
    Valido();
    EXPECT_EQ(C("STATUS")->AsInteger(), 1);
    EXPECT_EQ(C("FISICA_JURIDICA")->AsString(), QStringLiteral("J"));
    EXPECT_EQ(C("CHK_CLIENTE")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(C("TIPO_COBRANCA")->AsInteger(), -1);
    EXPECT_EQ(C("STATUS")->DisplayText(), QStringLiteral("Ativo"));
    EXPECT_EQ(E("TIPO_ENDERECO")->AsInteger(), 0);
    // Fatal on failure, because the checks that follow need the stored row.
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    // The join proves that the address is linked to the saved customer. The municipality and
    // country keys are not set by the test: saving finds them from the state and city.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_ENDERECO E join CADASTRO C on C.ID = E.FK_CADASTRO "
                                   "where C.CHK_CLIENTE = 'S' and E.TIPO_ENDERECO = 0 and E.FK_UF_MUNICIPIO_IBGE = 1 "
                                   "and E.FK_PAISES is not null"))
                  .AsInteger(),
              1);
    // The same document on a new party is found; the saved party never finds itself.
    EXPECT_EQ(c->EncontraCNPJ_CPF(QStringLiteral("11.222.333/0001-81")), 0);
    std::unique_ptr<TCad_Cliente> lOutro(TBase::Create<TCad_Cliente>(nullptr, FBase.get()));
    lOutro->Incluir();
    // The search returns the ID of the party holding the document, where the saved party got 0 for
    // its own.
    EXPECT_EQ(lOutro->EncontraCNPJ_CPF(QStringLiteral("11.222.333/0001-81")), C("ID")->AsInteger());
    lOutro->Cancelar();
}

// A repeated document stays only where the settings allow it, and never a company's.
TEST_F(Cliente, DocumentoRepetidoSoOndeOsParametrosPermitem)
{
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE) values (70, 'CLIENTE', 1, 'S')"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_EMPRESA) values (71, 'EMPRESA', 1, 'S')"));
    // Covers the four combinations of the setting with another customer (70) or a company (71) as
    // holder. Just one is accepted: setting on, holder 70.
    const struct {
        bool permite;
        qint32 outro;
        bool aceito;
    } kCasos[] = {{true, 70, true}, {true, 71, false}, {false, 70, false}, {false, 71, false}};
    for (const auto &k : kCasos) {
        // Changed in memory and read again at each call, so the same customer object serves all
        // four cases.
        Geral()->PermiteCnpjCpfDuplicado = k.permite;
        EXPECT_EQ(c->DocumentoRepetidoAceito(k.outro), k.aceito) << k.permite << " " << k.outro;
    }
}

TEST_F(Cliente, DocumentoDigitadoSoComDigitosGanhaAPontuacao)
{
    Valido();
    C("CNPJ_CPF")->SetAsString(QStringLiteral("11222333000181"));
    EXPECT_EQ(C("CNPJ_CPF")->AsString(), QStringLiteral("11.222.333/0001-81"));
    // From here on the document is judged as a CPF, with eleven digits instead of fourteen.
    C("FISICA_JURIDICA")->SetText(QStringLiteral("Físico"));
    EXPECT_EQ(C("CONTRIBUINTE_ICMS")->AsInteger(), 9);
    // The sum for the first check digit is 90, remainder 2 by 11, so it should be 9, but 0 was
    // typed. The error comes from the setter, with no save involved.
    EXPECT_EQ(Mensagem([&] { C("CNPJ_CPF")->SetAsString(QStringLiteral("11122233300")); }), QStringLiteral("CPF Inválido!"));
}

TEST_F(Cliente, CepDeSeteDigitosGanhaOZero)
{
    Valido();
    // Seven digits are taken as a code that lost its leading zero, so the padding goes on the
    // left.
    E("CEP")->SetAsString(QStringLiteral("1234567"));
    EXPECT_EQ(E("CEP")->AsString(), QStringLiteral("01234567"));
}

TEST_F(Cliente, FotoEstreitaRecusadaLargaReduzidaA600)
{
    Valido();
    const QString lEstreita = FPasta.filePath(QStringLiteral("estreita.jpg"));
    const QString lLarga = FPasta.filePath(QStringLiteral("larga.png"));
    // One pixel under the minimum width of 600.
    QImage(599, 300, QImage::Format_RGB32).save(lEstreita, "JPEG");
    // Width 1200 shrinks to 600, a factor of one half, so height 800 must become 400 to keep the
    // proportions.
    QImage lImagem(1200, 800, QImage::Format_RGB32);
    // A QImage built from a size alone has undefined pixels until it is filled.
    lImagem.fill(Qt::blue);
    lImagem.save(lLarga, "PNG");
    EXPECT_EQ(Mensagem([&] { c->CarregaImagem(lEstreita); }),
              QStringLiteral("São permitidas apenas imagens com largura a partir de 600!"));
    EXPECT_TRUE(C("FOTO")->IsNull());
    c->CarregaImagem(lLarga);
    // The stored bytes are decoded again, so the size checked is that of the saved picture, not of
    // the one in memory.
    const QImage lGravada = QImage::fromData(C("FOTO")->AsBytes());
    EXPECT_EQ(lGravada.width(), 600);
    EXPECT_EQ(lGravada.height(), 400);
}

TEST_F(Cliente, EnderecoDeEntregaPedeDescricaoECopiaNaoVaiNelaMesma)
{
    Valido();
    auto *lEntrega = TBase::Create<TCad_CadastroEnderecoEntrega>(c.get());
    EXPECT_EQ(Mensagem([&] { TOtr_CopiaEndereco::Copiar(e, e); }),
              QStringLiteral("O endereco de destino não pode ser igual ao endereço de origem"));
    e->Gravar();
    // The copy brings the street but leaves the target's own address type, 2 for delivery instead
    // of 0 for billing. The target needs no Incluir beforehand.
    TOtr_CopiaEndereco::Copiar(e, lEntrega);
    EXPECT_EQ(lEntrega->Campo(QStringLiteral("LOGRADOURO"))->AsString(), QStringLiteral("RUA XV"));
    EXPECT_EQ(lEntrega->Campo(QStringLiteral("TIPO_ENDERECO"))->AsInteger(), 2);
    // The copy does not supply a description, which a delivery address must have. The refused row
    // stays open, so the description can be filled in and saved below.
    EXPECT_EQ(Mensagem([&] { lEntrega->Gravar(); }), QStringLiteral("Preencha a descrição!"));
    lEntrega->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("DEPOSITO"));
    lEntrega->Gravar();
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_ENDERECO where TIPO_ENDERECO = 2 and "
                                   "DESCRICAO = 'DEPOSITO' and LOGRADOURO = 'RUA XV'"))
                  .AsInteger(),
              1);
}

TEST_F(Cliente, GrupoDeVendaSemEscolhaRecusado)
{
    TSel_GrupoVenda lGrupos(FBase.get());
    lGrupos.Abrir();
    // Nothing was marked after Abrir, so the call is refused for want of a chosen group.
    EXPECT_EQ(Mensagem([&] { lGrupos.IncluirClienteGrupo(5); }),
              QStringLiteral("É necessário informar ao menos um grupo de venda para o cliente!"));
}

// The postal API through a loopback fake: a token for the contract, then the address.
class CepApi : public Cliente {
protected:
    void SetUp() override
    {
        Cliente::SetUp();
        // The configuration is static, shared by every caller in the process. The server is a
        // member and so already exists when its address is read here.
        T_CEPCorreiosApi::SetConfiguracao({FServidor.Url(), QStringLiteral("dXN1YXJpbzpzZW5oYQ=="), QStringLiteral("9912345678")});
    }
    void TearDown() override
    {
        // Without this reset, later tests would inherit the address of a server that is gone.
        T_CEPCorreiosApi::SetConfiguracao({});
        Cliente::TearDown();
    }
    TFakeHttpServer FServidor;
};

TEST_F(CepApi, TokenEEnderecoSemAcentoEmMaiusculas)
{
    // The token is taken from a 201 reply; the next test shows that 200 does not do.
    FServidor.Responder(QStringLiteral("/token/v1/autentica/contrato"), 201, R"({"token":"abc"})");
    FServidor.Responder(QStringLiteral("/cep/v2/enderecos/80010000"), 200,
                        R"({"tipoLogradouro":"Rua","nomeLogradouro":"Quinze","localidade":"São José","uf":"pr"})");
    // The texts come back in capitals and without accents, "São José" as "SAO JOSE". The street
    // type is not joined to the name, and the district absent from the reply stays empty.
    const TEndereco r = T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("80010000"));
    EXPECT_EQ(r.Endereco, QStringLiteral("QUINZE"));
    EXPECT_EQ(r.Cidade, QStringLiteral("SAO JOSE"));
    EXPECT_EQ(r.UF, QStringLiteral("PR"));
    EXPECT_TRUE(r.Bairro.isEmpty());
    const auto lPedidos = FServidor.Recebidas();
    // Fatal, because the indexes below need both requests: first the token, then the address.
    ASSERT_EQ(lPedidos.size(), 2);
    // The configured credential goes out unchanged after "Basic "; the token received goes out
    // after "Bearer " in the second request.
    EXPECT_EQ(lPedidos.at(0).Header(QStringLiteral("Authorization")), QStringLiteral("Basic dXN1YXJpbzpzZW5oYQ=="));
    EXPECT_EQ(lPedidos.at(0).Corpo, QByteArray(R"({"numero":"9912345678"})"));
    EXPECT_EQ(lPedidos.at(1).Header(QStringLiteral("Authorization")), QStringLiteral("Bearer abc"));
}

TEST_F(CepApi, TokenComStatus200NaoEncontra)
{
    FServidor.Responder(QStringLiteral("/token/v1/autentica/contrato"), 200, R"({"token":"abc"})");
    // The lookup is still sent, but with no token after "Bearer". The 401 gives an empty address,
    // not an exception.
    FServidor.Responder(QStringLiteral("/cep/v2/enderecos/80010000"), 401, "{}");
    EXPECT_TRUE(T_CEPCorreiosApi::RetornaEndereco(QStringLiteral("80010000")).Endereco.isEmpty());
    EXPECT_EQ(FServidor.Ultima().Header(QStringLiteral("Authorization")).trimmed(), QStringLiteral("Bearer"));
}

// The company registry: the first provider fails, the second answers.
TEST_F(CepApi, RegistroDeEmpresasPrimeiroFalhaSegundoPreenche)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/cnpjws-empresa.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TDOZuConsultaCNPJURLs lUrls;
    // Three providers share the server's root, while the next two get a prefix of their own, so
    // the path tells the fake server which reply to give.
    lUrls.ReceitaWS = lUrls.BrasilAPI = lUrls.MinhaReceita = FServidor.Url();
    lUrls.CNPJWSComercial = FServidor.Url() + QStringLiteral("/comercial");
    lUrls.CNPJWSPublica = FServidor.Url() + QStringLiteral("/publica");
    // URLs() hands out a reference to shared settings, so this assignment holds for the whole
    // process until it is undone below.
    TOtr_ConsultaCNPJReceita::URLs() = lUrls;
    FServidor.Responder(QStringLiteral("/v1/cnpj/11222333000181"), 500, "{}");
    FServidor.Responder(QStringLiteral("/publica/cnpj/11222333000181"), 200, f.readAll());
    // The automatic lookup and the screen mode must be set before the document is typed, since
    // typing it starts the search.
    Geral()->ConsultaAutomaticaCNPJ = 2;
    c->SetServeTela(true);
    c->Incluir();
    C("CNPJ_CPF")->SetAsString(QStringLiteral("11.222.333/0001-81"));
    // Put back as soon as the search is over: the fields are filled by the time the setter
    // returns, so the checks below need no provider.
    TOtr_ConsultaCNPJReceita::URLs() = {};
    EXPECT_EQ(C("RAZAO_SOCIAL")->AsString(), QStringLiteral("EMPRESA DE TESTE LTDA"));
    EXPECT_EQ(C("FANTASIA")->AsString(), QStringLiteral("TESTE"));
    EXPECT_EQ(E("LOGRADOURO")->AsString(), QStringLiteral("Rua DAS FLORES"));
    EXPECT_EQ(E("NUMERO")->AsInteger(), 100);
    // The first provider's 500 must pass without a notice once another has answered.
    EXPECT_TRUE(Avisos.isEmpty()) << Avisos.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

namespace {

// Adds nothing to the base; it gives these tests a suite name of their own.
class ClienteAutomotivo : public BasePessoas {};

// Only a name is asked: no document, no tax fields; a blank name is refused.
TEST_F(ClienteAutomotivo, SoONomeEExigido)
{
    std::unique_ptr<TCad_ClienteAutomotivo> a(TBase::Create<TCad_ClienteAutomotivo>(nullptr, FBase.get()));
    a->LoadFromDB({Variant(0)});
    a->Incluir();
    EXPECT_EQ(a->Campo(QStringLiteral("CHK_CLIENTE"))->AsString(), QStringLiteral("S"));
    // Blanks alone count as no name.
    a->Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(QStringLiteral("   "));
    try {
        a->Gravar();
        // Without this line the test would pass in silence if Gravar threw nothing.
        ADD_FAILURE() << "sem erro";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Informe o Nome do Cliente!"));
    }
    // The refused record is still open, so the same object is corrected and saved. No document,
    // address or tax field is filled in before it is stored.
    a->Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(QStringLiteral("JOAO DA OFICINA"));
    a->Campo(QStringLiteral("FISICA_JURIDICA"))->SetAsString(QStringLiteral("F"));
    a->Gravar();
    a->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO where RAZAO_SOCIAL = 'JOAO DA OFICINA' and "
                                   "CHK_CLIENTE = 'S'"))
                  .AsInteger(),
              1);
}

}  // namespace
