#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "FakeHttpServer.h"
#include "TDOZuIBGE.h"
#include "TestCertificates.h"
#include "Windows1252.h"
#include "uT_Constante.h"

namespace {

const QString kEstados = QStringLiteral("/api/v1/localidades/estados/");
const QString kTodos = QStringLiteral("/api/v1/localidades/municipios");

QByteArray Amostra(const QString &pNome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/ibge/") + pNome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pNome.toStdString();
    return f.readAll();
}

int CodUFDe(const QJsonObject &pMunicipio)
{
    return int(pMunicipio.value("id").toDouble()) / 100000;
}

// The municipalities of the sample that belong to one state.
QByteArray MunicipiosDaUF(int pCodUF)
{
    QJsonArray saida;
    for (const QJsonValue &v : QJsonDocument::fromJson(Amostra("municipios.json")).array())
        if (CodUFDe(v.toObject()) == pCodUF)
            saida.append(v);
    return QJsonDocument(saida).toJson(QJsonDocument::Compact);
}

QStringList LinhasDoArquivo(const QString &pArquivo)
{
    QFile f(pArquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    return texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void GravarArquivo(const QString &pArquivo, const QStringList &pLinhas)
{
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pLinhas.join("\r\n").toUtf8() + "\r\n");
}

const char kLinhaSP[] = "35|SP|São Paulo|SE|Sudeste|248219.481|46649132";

class IBGE : public testing::Test {
protected:
    IBGE() : FServidor(TTestCertificates::Padrao())
    {
        const QString json = QStringLiteral("application/json; charset=utf-8");
        FServidor.Responder(kEstados, 200, Amostra("estados.json"), json);
        FServidor.Responder(kTodos, 200, Amostra("municipios.json"), json);
        for (int uf : {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 35, 41, 42, 43, 50,
                       51, 52, 53})
            FServidor.Responder(QStringLiteral("/api/v1/localidades/estados/%1/municipios").arg(uf), 200,
                                MunicipiosDaUF(uf), json);
        Configurar(FIBGE);
        FIBGE.SetCacheArquivo(QString());
    }

    void Configurar(TDOZuIBGE &pIBGE)
    {
        pIBGE.SetURLServico(FServidor.Url());
        pIBGE.SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        pIBGE.Config().SetConnectionTimeout(3000);
        pIBGE.Config().SetResponseTimeout(5000);
    }

    QStringList Caminhos() const
    {
        QStringList c;
        for (const auto &r : FServidor.Recebidas())
            c << r.Caminho;
        return c;
    }

    QString Cache(const QString &pNome = QStringLiteral("DOZuIBGE.txt")) const { return FPasta.filePath(pNome); }

    QTemporaryDir FPasta;
    TFakeHttpServer FServidor;
    TDOZuIBGE FIBGE;
};

} // namespace

TEST_F(IBGE, SemCacheCadaListaEBaixadaUmaVez)
{
    int buscas = 0;
    FIBGE.OnBuscaEfetuada = [&](TDOZuIBGE *pSender) {
        EXPECT_EQ(pSender, &FIBGE);
        ++buscas;
    };
    ASSERT_EQ(FIBGE.BuscarPorCodigo(3550308), 1);
    EXPECT_EQ(FIBGE.Cidades()[0]->Municipio, "São Paulo");
    EXPECT_EQ(FIBGE.Cidades()[0]->UF, "SP");
    EXPECT_EQ(FIBGE.Cidades()[0]->CodUF, 35);
    EXPECT_EQ(Caminhos(), QStringList({kEstados, "/api/v1/localidades/estados/35/municipios"}));
    EXPECT_EQ(FServidor.Recebidas()[0].Header("Accept-Encoding"), "deflate, gzip");
    EXPECT_FALSE(FServidor.Recebidas()[1].TemHeader("Accept-Encoding"));

    EXPECT_EQ(FIBGE.BuscarPorCodigo(3548500), 1);
    EXPECT_EQ(FIBGE.BuscarPorUF(" sp "), 6);
    EXPECT_EQ(FServidor.Quantidade(), 2);

    EXPECT_EQ(FIBGE.BuscarPorNome("Santa"), 5);  // some states missing: everything once
    EXPECT_EQ(FIBGE.BuscarPorNome("Rio"), 1);
    EXPECT_EQ(FServidor.Quantidade(), 3);
    EXPECT_EQ(FServidor.Ultima().Caminho, kTodos);
    EXPECT_EQ(buscas, 5);
}

TEST_F(IBGE, CacheSoDeSaoPauloPedeApenasAListaDeEstados)
{
    GravarArquivo(Cache(), {kLinhaSP, "3509502|Campinas|35|SP|794.571|1139047",
                            "3550308|São Paulo|35|SP|1521,202|11451999"});
    FIBGE.SetCacheArquivo(Cache());
    ASSERT_EQ(FIBGE.BuscarPorCodigo(3550308), 1);
    EXPECT_EQ(Caminhos(), QStringList({kEstados}));
    EXPECT_DOUBLE_EQ(FIBGE.Cidades()[0]->Area, 1521.202);  // comma read as well
    EXPECT_EQ(FIBGE.Cidades()[0]->Populacao, 11451999);
    ASSERT_EQ(FIBGE.ListaUFs().Count(), 27);
    for (int i = 0; i < FIBGE.ListaUFs().Count(); ++i)
        EXPECT_EQ(FIBGE.ListaUFs()[i]->CidadesCarregadas, FIBGE.ListaUFs()[i]->UF == "SP")
            << FIBGE.ListaUFs()[i]->UF.toStdString();
}

TEST_F(IBGE, CacheGravadoEmOrdemERelidoSemRequisicoes)
{
    FIBGE.SetCacheArquivo(Cache());
    FIBGE.ObterCidades("RJ");
    FIBGE.ObterCidades(35);
    const QStringList linhas = LinhasDoArquivo(Cache());
    ASSERT_EQ(linhas.size(), 2 + 2 + 6);
    EXPECT_TRUE(linhas[0].startsWith("33|RJ|Rio de Janeiro|SE|Sudeste|0|0")) << linhas[0].toStdString();
    EXPECT_EQ(linhas[1], "3304557|Rio de Janeiro|33|RJ|0|0");
    EXPECT_TRUE(linhas[3].startsWith("35|SP|"));
    EXPECT_TRUE(linhas[4].startsWith("3509502|Campinas|"));
    EXPECT_TRUE(linhas[9].startsWith("3550308|São Paulo|"));

    FServidor.LimparRecebidas();
    TDOZuIBGE outro;
    Configurar(outro);
    outro.SetCacheArquivo(Cache());
    outro.CarregarCache();
    EXPECT_EQ(outro.ListaUFs().Count(), 2);
    EXPECT_EQ(outro.ListaCidades().Count(), 8);
    EXPECT_EQ(FServidor.Quantidade(), 0);
}

TEST_F(IBGE, LinhaDeCacheRuimEIgnorada)
{
    GravarArquivo(Cache(), {kLinhaSP, "3509502|Campinas|35|SP|794.571", "3550308|São Paulo|35|SP|1521.202|11451999",
                            "35X8500|Santos|35|SP|0|0", "12|AC|Acre|N"});
    FIBGE.SetCacheArquivo(Cache());
    FIBGE.CarregarCache();
    EXPECT_EQ(FIBGE.ListaUFs().Count(), 1);
    ASSERT_EQ(FIBGE.ListaCidades().Count(), 1);
    EXPECT_EQ(FIBGE.ListaCidades()[0]->CodMunicipio, 3550308);
}

TEST_F(IBGE, CacheVencidoEApagadoAntesDeLer)
{
    GravarArquivo(Cache(), {kLinhaSP, "3550308|São Paulo|35|SP|0|0"});
    {
        QFile f(Cache());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    }
    FIBGE.SetCacheArquivo(Cache());
    FIBGE.SetCacheDiasValidade(5);
    FIBGE.CarregarCache();
    EXPECT_EQ(FIBGE.ListaCidades().Count(), 1);  // 3 days: still good

    FIBGE.SetCacheDiasValidade(2);
    FIBGE.ListaCidades().Clear();
    FIBGE.CarregarCache();
    EXPECT_FALSE(QFile::exists(Cache()));
    EXPECT_EQ(FIBGE.ListaCidades().Count(), 0);
}

struct CasoNome {
    const char *nome;
    const char *busca;
    const char *uf;
    bool exata;
    bool ignorarCaixa;
    QList<int> codigos;  // in the order found
};

const CasoNome kCasosNome[] = {
    {"exata_acentos_minusculas", "sao paulo", "", true, true, {3550308}},
    {"exata_maiusculas_com_til", "SÃO PAULO", "", true, true, {3550308}},
    {"exata_como_escrito", "São Paulo", "", true, false, {3550308}},
    {"sem_ignorar_caixa_nao_acha", "sao paulo", "", true, false, {}},
    {"inicio_santa_todos_os_estados", "Santa", "", false, false, {3546801, 4316907, 2411056, 3304706, 3547304}},
    {"inicio_santa_so_sp", "Santa", "SP", false, false, {3546801, 3547304}},
    {"inicio_sem_resultado", "Xique", "", false, false, {}},
    {"inicio_depois_do_ultimo", "zzz", "", false, true, {}},
    {"exata_com_uf_entre_homonimos_rs", "Santa Maria", "RS", true, false, {4316907}},
    {"exata_com_uf_entre_homonimos_rn", "santa maria", "rn", true, true, {2411056}},
    {"exata_nome_parcial_nao_acha", "Santa", "", true, false, {}},
};

class IBGEBuscaPorNome : public IBGE, public testing::WithParamInterface<CasoNome> {};

TEST_P(IBGEBuscaPorNome, DevolveOsMunicipiosEsperados)
{
    const CasoNome &c = GetParam();
    FIBGE.SetIgnorarCaixaEAcentos(c.ignorarCaixa);
    const int n = FIBGE.BuscarPorNome(QString::fromUtf8(c.busca), c.uf, c.exata);
    QList<int> achados;
    for (int i = 0; i < FIBGE.Cidades().Count(); ++i)
        achados << FIBGE.Cidades()[i]->CodMunicipio;
    EXPECT_EQ(n, achados.size());
    EXPECT_EQ(achados, c.codigos);
}

INSTANTIATE_TEST_SUITE_P(Casos, IBGEBuscaPorNome, testing::ValuesIn(kCasosNome),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoErro {
    const char *nome;
    std::function<void(TDOZuIBGE &)> acao;
    const char *mensagem;
};

const CasoErro kCasosErro[] = {
    {"uf_inexistente_por_sigla", [](TDOZuIBGE &i) { i.BuscarPorUF("XX"); }, "Código da UF: -1 inválido"},
    {"uf_inexistente_por_codigo", [](TDOZuIBGE &i) { i.BuscarPorcUF(99); }, "Código da UF: 99 inválido"},
    {"codigo_zero", [](TDOZuIBGE &i) { i.BuscarPorCodigo(0); }, "Código do Município deve ser informado"},
    {"nome_em_branco", [](TDOZuIBGE &i) { i.BuscarPorNome("   "); }, "Nome do Município deve ser informado"},
    {"nome_com_uf_inexistente", [](TDOZuIBGE &i) { i.BuscarPorNome("Santos", " XX"); }, "UF  XX não encontrada"},
    {"obter_cidades_sigla_ruim", [](TDOZuIBGE &i) { i.ObterCidades(QStringLiteral("ZZ")); }, "UF: ZZ inválida"},
    {"linha_uf_curta", [](TDOZuIBGE &) { TDOZuIBGEUF().SetAsString("35|SP"); }, "Linha de UF inválida: 35|SP"},
    {"linha_cidade_longa", [](TDOZuIBGE &) { TDOZuIBGECidade().SetAsString("1|a|2|b|3|4|5"); },
     "Linha de Cidade inválida: 1|a|2|b|3|4|5"},
    {"salvar_sem_ufs", [](TDOZuIBGE &i) { i.SetCacheArquivo("/tmp/nunca-gravado.txt"); i.SalvarCache(); },
     "Tabelas de UF não está na memória"},
    {"salvar_arquivo_sem_nome", [](TDOZuIBGE &i) { i.SalvarCidades(QStringLiteral("  ")); },
     "Nome do Arquivo não informado"},
};

class IBGEErros : public IBGE, public testing::WithParamInterface<CasoErro> {};

TEST_P(IBGEErros, LevantaAMensagem)
{
    try {
        GetParam().acao(FIBGE);
        FAIL() << "no exception";
    } catch (const EDOZuIBGEException &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(GetParam().mensagem));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, IBGEErros, testing::ValuesIn(kCasosErro),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(IBGE, SalvarCidadesNaoSobrescreveSemPermissao)
{
    FIBGE.ObterCidades(33);
    const QString arquivo = Cache("cidades.txt");
    FIBGE.SalvarCidades(arquivo);
    try {
        FIBGE.SalvarCidades(arquivo);
        FAIL();
    } catch (const EDOZuIBGEException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Arquivo %1 já existente").arg(arquivo));
    }
    EXPECT_NO_THROW(FIBGE.SalvarCidades(" " + arquivo + " ", true));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FIBGE.SalvarCidades(&buffer);
    EXPECT_EQ(QString::fromUtf8(buffer.data()).split("\r\n", Qt::SkipEmptyParts), LinhasDoArquivo(arquivo));
}

TEST_F(IBGE, EventosDeCacheSubstituemOArquivo)
{
    FIBGE.SetCacheArquivo(Cache());
    QStringList gravado;
    FIBGE.OnGravarCache = [&](TStringList &pConteudo, bool &pTratado) {
        EXPECT_FALSE(pTratado);
        for (int i = 0; i < pConteudo.Count(); ++i)
            gravado << pConteudo[i];
        pTratado = true;
    };
    FIBGE.ObterCidades(33);
    EXPECT_EQ(gravado.size(), 3);
    EXPECT_FALSE(QFile::exists(Cache()));

    TDOZuIBGE outro;
    Configurar(outro);
    outro.SetCacheArquivo(QString());
    outro.OnLerCache = [&](TStringList &pConteudo, bool &pTratado) {
        for (const QString &l : gravado)
            pConteudo.Add(l);
        pTratado = true;
    };
    FServidor.LimparRecebidas();
    EXPECT_EQ(outro.BuscarPorCodigo(3304557), 1);
    EXPECT_EQ(Caminhos(), QStringList({kEstados}));
}

TEST_F(IBGE, NomeSemPastaVaiParaAPastaDoSistema)
{
    TDOZuIBGE ibge;
    EXPECT_EQ(ibge.CacheArquivo(), PastaSistema + "DOZuIBGE.txt");
    ibge.SetCacheArquivo(Cache());
    EXPECT_EQ(ibge.CacheArquivo(), Cache());
}

TEST_F(IBGE, CorpoComprimidoECodificacaoDoServico)
{
    TFakeHttpServer::TResposta estados;
    estados.Corpo = Amostra("estados.json");
    estados.Gzip = true;
    estados.Headers = {{"Content-Type", "application/json; charset=UTF-8"}};
    FServidor.Responder(kEstados, estados);
    TFakeHttpServer::TResposta rj;  // compressed without saying so, and in the old code page
    rj.Corpo = ToWindows1252(QString::fromUtf8(MunicipiosDaUF(33)).replace("Rio de Janeiro", "Rio de Janeiro ção"));
    rj.GzipSemHeader = true;
    rj.Headers = {{"Content-Type", "application/json"}};
    FServidor.Responder("/api/v1/localidades/estados/33/municipios", rj);

    ASSERT_EQ(FIBGE.BuscarPorCodigo(3304557), 1);
    EXPECT_EQ(FIBGE.Cidades()[0]->Municipio, "Rio de Janeiro ção");
    EXPECT_EQ(FIBGE.ListaUFs()[FIBGE.ListaUFs().Find(QStringLiteral("sp"))]->Nome, "São Paulo");
}

TEST_F(IBGE, FalhasDoServico)
{
    FServidor.Responder(kEstados, 503, "");
    try {
        FIBGE.ObterUFs();
        FAIL();
    } catch (const EDOZuHTTPException &e) {
        EXPECT_EQ(e.Status(), 503);
    }
    EXPECT_EQ(FIBGE.ListaUFs().Count(), 0);

    FServidor.Responder(kEstados, 200, Amostra("estados.json"));
    FIBGE.ObterCidades(35);
    FServidor.Responder("/api/v1/localidades/estados/33/municipios", 500, "");
    EXPECT_THROW(FIBGE.ObterCidades(33), EDOZuHTTPException);
    EXPECT_EQ(FIBGE.ListaCidades().Count(), 6);  // what was there stays

    FServidor.Responder("/api/v1/localidades/estados/33/municipios", 200, "<html>manutenção</html>");
    EXPECT_THROW(FIBGE.ObterCidades(33), EDOZuIBGEException);

    TFakeHttpServer::TResposta lenta;
    lenta.AtrasoMs = 3000;
    FServidor.Responder("/api/v1/localidades/estados/33/municipios", lenta);
    FIBGE.Config().SetResponseTimeout(300);
    try {
        FIBGE.ObterCidades(33);
        FAIL();
    } catch (const EDOZuHTTPException &e) {
        EXPECT_EQ(e.Erro(), TDOZuHTTPErro::TempoEsgotado);
    }
    EXPECT_EQ(FIBGE.ListaCidades().Count(), 6);
}

TEST_F(IBGE, EstatisticasDeMunicipiosEmLotesDe25)
{
    // A state with 30 municipalities: 25 codes per request, then the other 5.
    QJsonArray acre;
    for (int i = 0; i < 30; ++i) {
        const QJsonObject uf{{"id", 12}, {"sigla", "AC"}, {"nome", "Acre"}};
        acre.append(QJsonObject{{"id", 1200000 + i * 10 + 3}, {"nome", QStringLiteral("Cidade %1").arg(i, 2, 10, QChar('0'))},
                                {"microrregiao", QJsonObject{{"mesorregiao", QJsonObject{{"UF", uf}}}}}});
    }
    FServidor.Responder("/api/v1/localidades/estados/12/municipios", 200,
                        QJsonDocument(acre).toJson(QJsonDocument::Compact), "application/json; charset=utf-8");
    const QByteArray figuras = R"([{"id":29167,"res":[{"localidade":"120000","res":{"2010":"8835.5","2022":"8835.541"}},
                                                         {"localidade":"999999","res":{"2022":"1"}}]},
                                   {"id":29171,"res":[{"localidade":"120001","res":{"2021":"41000","2022":"42000.9"}},
                                                      {"localidade":"120002","res":{}}]}])";
    FServidor.Responder("/api/v1/pesquisas/indicadores/29167|29171/resultados/*", 200, figuras,
                        "application/json; charset=utf-8");
    FIBGE.SetCacheArquivo(Cache());
    FServidor.LimparRecebidas();
    FIBGE.ObterEstatisticasCidadesUF("AC");

    QStringList pedidos;
    for (const QString &c : Caminhos())
        if (c.contains("pesquisas"))
            pedidos << c.section('/', -1);
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].count('|'), 25);
    EXPECT_TRUE(pedidos[0].startsWith("1200003|1200013|"));
    EXPECT_EQ(pedidos[1].count('|'), 5);
    EXPECT_TRUE(pedidos[1].endsWith("1200293|"));

    ASSERT_EQ(FIBGE.BuscarPorCodigo(1200003), 1);
    EXPECT_DOUBLE_EQ(FIBGE.Cidades()[0]->Area, 8835.541);
    ASSERT_EQ(FIBGE.BuscarPorCodigo(1200013), 1);
    EXPECT_EQ(FIBGE.Cidades()[0]->Populacao, 42000);
    // The figures reach the cache, which was kept aside during the requests.
    EXPECT_TRUE(LinhasDoArquivo(Cache()).contains("1200003|Cidade 00|12|AC|8835.541|0"));
}

TEST_F(IBGE, EstatisticasDosEstados)
{
    FIBGE.ObterUFs();
    FServidor.Responder("/api/v1/pesquisas/indicadores/48980|48985/resultados/*", 200,
                        R"([{"id":48980,"res":[{"localidade":"35","res":{"2022":"248219.485"}},
                                               {"localidade":"99","res":{"2022":"1"}}]},
                            {"id":48985,"res":[{"localidade":"35","res":{"2022":"44411238.7"}}]}])",
                        "application/json; charset=utf-8");
    FIBGE.ObterEstatisticasUF();
    const QString codigos = FServidor.Ultima().Caminho.section('/', -1);
    EXPECT_TRUE(codigos.endsWith('|'));
    QStringList lista = codigos.split('|', Qt::SkipEmptyParts);
    lista.sort();
    EXPECT_EQ(lista.join('|'), "11|12|13|14|15|16|17|21|22|23|24|25|26|27|28|29|31|32|33|35|41|42|43|50|51|52|53");
    const TDOZuIBGEUF *sp = FIBGE.ListaUFs()[FIBGE.ListaUFs().Find(35)];
    EXPECT_DOUBLE_EQ(sp->Area, 248219.485);
    EXPECT_EQ(sp->Populacao, 44411238);
}

TEST(TDOZuIBGECidade, LinhaDeIdaEVolta)
{
    TDOZuIBGECidade c;
    c.SetAsString("3550308|São Paulo|35|SP|1521,202|11451999");
    EXPECT_EQ(c.AsString(), "3550308|São Paulo|35|SP|1521.202|11451999");
    TDOZuIBGECidade copia;
    c.MunicipioIdx = "sao paulo";
    copia.Assign(c);
    EXPECT_EQ(copia.AsString(), c.AsString());
    EXPECT_EQ(copia.MunicipioIdx, "");
}
