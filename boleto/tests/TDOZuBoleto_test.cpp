// The boleto component's own operations: bank numbers, web-service sends through the
// dispatcher, due-date factors and occurrence lists.
#include <gtest/gtest.h>

#include <optional>

#include "TBancoCnabTeste.h"

namespace {

QString MensagemDe(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const EDOZuBoleto &E) {
        return E.Message();
    }
    return QStringLiteral("(nada levantado)");
}

struct CasoTipoCobranca {
    int Numero;
    const char *Carteira;
    TDOZuTipoCobranca Tipo;
};
class GetTipoCobranca : public testing::TestWithParam<CasoTipoCobranca> {};

TEST_P(GetTipoCobranca, MembroDoNumeroEDaCarteira)
{
    const CasoTipoCobranca &c = GetParam();
    EXPECT_EQ(TDOZuBoleto::GetTipoCobranca(c.Numero, QString::fromLatin1(c.Carteira)), c.Tipo);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, GetTipoCobranca,
    testing::Values(CasoTipoCobranca{637, "109", cobBancoSofisaItau}, CasoTipoCobranca{637, "121", cobBancoSofisa},
                    CasoTipoCobranca{637, "0", cobBancoSofisaSantander}, CasoTipoCobranca{643, "09", cobBancoPineBradesco},
                    CasoTipoCobranca{643, "1", cobBancoPine}, CasoTipoCobranca{1, "x", cobBancoDoBrasil},
                    CasoTipoCobranca{8, "", cobSantander}, CasoTipoCobranca{33, "", cobSantander},
                    CasoTipoCobranca{353, "", cobSantander}, CasoTipoCobranca{237, "", cobBradesco},
                    CasoTipoCobranca{77, "", cobBancoInter}, CasoTipoCobranca{756, "", cobBancoob},
                    CasoTipoCobranca{748, "", cobSicred}, CasoTipoCobranca{461, "", cobBancoAsaas}));

TEST(GetTipoCobranca, NumeroForaDaTabela)
{
    for (const int lNumero : {999, 0, 137}) {
        EXPECT_EQ(MensagemDe([&] { TDOZuBoleto::GetTipoCobranca(lNumero, QStringLiteral("0")); }),
                  QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: ") +
                      QString::number(lNumero));
    }
    EXPECT_ANY_THROW(TDOZuBoleto::GetTipoCobranca(637, QStringLiteral("abc"))) << "a portfolio that is no number";
}

// The dispatcher of the tests: records what it was asked and answers as told.
struct TEnvioTeste {
    int Envios = 0;
    int ConsultasNaListaVazia = 0;
    bool Resultado = true;
    std::function<void()> Falha;
    struct TRetorno : TRetornoBancoWS {
        int Codigo = 0;
        QString Texto;
        int CodRetorno() const override { return Codigo; }
        QString Msg() const override { return Texto; }
        int HTTPResultCode() const override { return 400; }
    };
    std::optional<TRetorno> Retorno;
    bool Liberado = false;
};

class TBoletoWSTeste : public TBoletoWSInterface {
public:
    TBoletoWSTeste(TDOZuBoleto &ABoleto, TEnvioTeste &AEnvio) : FBoleto(ABoleto), FEnvio(AEnvio) {}
    ~TBoletoWSTeste() override { FEnvio.Liberado = true; }
    bool Enviar() override
    {
        ++FEnvio.Envios;
        if (FBoleto.ListadeBoletos().IsEmpty())
            ++FEnvio.ConsultasNaListaVazia;
        FBoleto.CriarRetornoWebNaLista();
        if (FEnvio.Falha)
            FEnvio.Falha();
        return FEnvio.Resultado;
    }
    bool NovoTokenAutenticacao(QString &AToken, TDateTime &AValidadeToken) override
    {
        AToken = QStringLiteral("token-novo");
        AValidadeToken = EncodeDate(2026, 1, 1);
        return true;
    }
    const TRetornoBancoWS *RetornoBanco() const override { return FEnvio.Retorno ? &*FEnvio.Retorno : nullptr; }

private:
    TDOZuBoleto &FBoleto;
    TEnvioTeste &FEnvio;
};

std::unique_ptr<TDOZuBoleto> BoletoComEnvio(TEnvioTeste &AEnvio)
{
    auto b = BoletoComBancoCnabTeste();
    b->FabricaBoletoWS = [&AEnvio](TDOZuBoleto &ABoleto) { return std::make_unique<TBoletoWSTeste>(ABoleto, AEnvio); };
    return b;
}

TEST(Enviar, ConsultaComListaVaziaEInclusaoQueAExige)
{
    TEnvioTeste e;
    auto b = BoletoComEnvio(e);
    b->CriarRetornoWebNaLista();
    b->CriarRetornoWebNaLista();
    b->Configuracoes().WebService().SetOperacao(tpConsulta);
    EXPECT_TRUE(b->EnviarBoleto());
    EXPECT_EQ(e.ConsultasNaListaVazia, 1);
    EXPECT_EQ(b->ListaConsultaRetornoWeb().Count(), 1) << "the query results are emptied before each send";
    EXPECT_TRUE(e.Liberado);

    b->Configuracoes().WebService().SetOperacao(tpInclui);
    EXPECT_EQ(MensagemDe([&] { b->Enviar(); }), QStringLiteral("Lista de Boletos está vazia"));
    NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1"));
    b->Cedente().SetNome(QString());
    EXPECT_EQ(MensagemDe([&] { b->Enviar(); }), QStringLiteral("Nome do cedente não informado"));
    EXPECT_EQ(e.Envios, 1) << "the required data are checked before the dispatcher is made";
    b->Cedente().SetNome(QStringLiteral("Empresa"));
    e.Resultado = false;
    EXPECT_FALSE(b->Enviar());
}

TEST(Enviar, FalhaDoDespachanteComoEDOZuBoleto)
{
    struct Caso {
        const char *Nome;
        std::optional<int> Codigo;
        const char *Texto;
        QString Esperada;
    };
    const Caso kCasos[] = {
        {"SemRetorno", std::nullopt, "", QStringLiteral("Erro: tempo esgotado")},
        {"RetornoVazio", 0, "  ", QStringLiteral("Erro: tempo esgotado")},
        {"RetornoDoBanco", 401, "Não autorizado", QStringLiteral("Erro: 401\r\nNão autorizado\r\n")},
        {"SoMensagem", 0, "Recusado", QStringLiteral("Erro: 0\r\nRecusado\r\n")},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        TEnvioTeste e;
        auto b = BoletoComEnvio(e);
        NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1"));
        if (c.Codigo) {
            e.Retorno.emplace();
            e.Retorno->Codigo = *c.Codigo;
            e.Retorno->Texto = QString::fromUtf8(c.Texto);
        }
        e.Falha = [] { throw EConvertError(QStringLiteral("tempo esgotado")); };
        EXPECT_EQ(MensagemDe([&] { b->Enviar(); }), c.Esperada);
        EXPECT_TRUE(e.Liberado) << "the dispatcher is freed on failure too";
    }

    // What is not of the exception family passes unchanged.
    TEnvioTeste e;
    auto b = BoletoComEnvio(e);
    NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("1"));
    e.Falha = [] { throw std::bad_alloc(); };
    EXPECT_THROW(b->Enviar(), std::bad_alloc);
}

TEST(Enviar, TokenSemChecagens)
{
    TEnvioTeste e;
    auto b = BoletoComEnvio(e);
    b->Cedente().SetNome(QString());
    QString lToken = QStringLiteral("antigo");
    TDateTime lValidade = 0;
    EXPECT_TRUE(b->GerarTokenAutenticacao(lToken, lValidade));
    EXPECT_EQ(lToken, QStringLiteral("token-novo"));
    EXPECT_EQ(lValidade, EncodeDate(2026, 1, 1));

    TDOZuBoleto lSemDespachante;
    EXPECT_FALSE(MensagemDe([&] { lSemDespachante.GerarTokenAutenticacao(lToken, lValidade); }).isEmpty());
}

TEST(CalcularVencimentoBoletoFatorParaData, AsDuasContagens)
{
    const auto f = &TDOZuBoleto::CalcularVencimentoBoletoFatorParaData;
    EXPECT_EQ(f(1000, true), EncodeDate(2025, 2, 22));
    EXPECT_EQ(f(9999, false), EncodeDate(2025, 2, 21));
    EXPECT_EQ(f(999, true), EncodeDate(2025, 2, 21));
    EXPECT_EQ(f(1, false), EncodeDate(1997, 10, 8));
    EXPECT_EQ(f(0, false), 0);
    EXPECT_EQ(f(0, true), 0);
}

TEST(TDOZuBoleto, ListasDeOcorrencias)
{
    TDOZuBoleto b;
    const TDOZuOcorrenciasRemessa lRemessa = b.GetOcorrenciasRemessa();
    const TDOZuOcorrenciasRetorno lRetorno = b.GetOcorrenciasRetorno();
    ASSERT_EQ(lRemessa.size(), 91);
    EXPECT_EQ(lRetorno.size(), 254);
    for (int i = 0; i < lRemessa.size(); ++i)
        EXPECT_EQ(int(lRemessa.at(i).Tipo), i) << "members 0 to 90, in order";
    for (const auto &o : lRetorno)
        EXPECT_TRUE(EnumName(o.Tipo).startsWith(QStringLiteral("toRetorno")));
    EXPECT_EQ(lRemessa.at(0).Descricao, DescricaoTipoOcorrencia(lRemessa.at(0).Tipo));
    EXPECT_EQ(lRetorno.at(0).Descricao, DescricaoTipoOcorrencia(lRetorno.at(0).Tipo));
}

}  // namespace
