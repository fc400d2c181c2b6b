/*
 * Checks the text form of report layouts: what TRelatorio reads, what it writes back and what it
 * refuses. Accepted layouts mostly go through LoadFromBytes and SaveToBytes and are compared byte
 * for byte, so a sample must already be spelled the way the writer spells it. Refused layouts must
 * raise TExceptionValidacao, and its message is compared too, which makes the wording and the
 * reported line part of the contract. The sample files and the two tables feed parameterized
 * suites whose test names come from the file or row name. Tests build their own reports and share
 * only the files on disk, which are rewritten just when ZELNAR_UPDATE_GOLDEN is 1.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include "RelatorioTeste.h"
#include "reports/TRelCodigoBarras.h"
#include "reports/TRelGerador.h"
#include "reports/TRelLayout.h"
#include "reports/TRelSubRelatorio.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

// Reads raw bytes: without QIODevice::Text no line ending is translated, which the byte
// comparisons depend on. A failed open is recorded but does not stop the function, since the
// ASSERT macros cannot be used where a value is returned. The caller then gets an empty array and
// has to check for it.
QByteArray Ler(const QString &pArquivo)
{
    QFile f(pArquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pArquivo.toStdString();
    return f.readAll();
}

// Each layout the tests ship is its own golden file: read and written again, it
// must come out byte for byte. ZELNAR_UPDATE_GOLDEN=1 rewrites it (read the diff).
class LayoutsDeExemplo : public testing::TestWithParam<std::string> {};

TEST_P(LayoutsDeExemplo, GravadoDepoisDeLidoSaiIgual)
{
    const QString lArquivo = RelatorioTeste::Dados(QString::fromStdString(GetParam()));
    const QByteArray lOriginal = Ler(lArquivo);
    // Stops here when nothing was read, so the report ends with the missing file and not with a
    // parsing error about empty input.
    ASSERT_FALSE(lOriginal.isEmpty()) << "arquivo de referência ausente: " << lArquivo.toStdString();
    TRelatorio r;
    r.LoadFromBytes(lOriginal);
    const QByteArray lGravado = r.SaveToBytes();
    // Rewrites only when the bytes differ, then leaves the test as skipped, so an updating run
    // never counts as a passed comparison for that file. A later run without the variable does the
    // real check.
    if (qEnvironmentVariable("ZELNAR_UPDATE_GOLDEN") == QLatin1String("1") && lGravado != lOriginal) {
        r.SaveToFile(lArquivo);
        GTEST_SKIP() << "reescrito: " << lArquivo.toStdString();
    }
    EXPECT_EQ(lGravado.toStdString(), lOriginal.toStdString());
    // And once more from what was written.
    TRelatorio r2;
    // The first comparison does not stop the test, so this pass still tells something when it
    // fails: whether the writer's own output is at least stable when read again.
    r2.LoadFromBytes(lGravado);
    EXPECT_EQ(r2.SaveToBytes(), lGravado);
}

// Lists the folder while the tests are being registered, so a new .zrl file there becomes a test
// without touching this code. Subfolders are not searched, and sorting by name keeps the test
// order steady.
std::vector<std::string> Layouts()
{
    std::vector<std::string> lNomes;
    for (const QString &f : QDir(QStringLiteral(ZELNAR_TEST_DATA)).entryList({QStringLiteral("*.zrl")}, QDir::Files, QDir::Name))
        lNomes.push_back(f.toStdString());
    return lNomes;
}

// Test names may hold only letters, digits and underscores, so cracha-folha.zrl becomes
// cracha_folha. Two files that differ only in - and _ would give the same name, which the
// framework does not accept.
INSTANTIATE_TEST_SUITE_P(Arquivos, LayoutsDeExemplo, testing::ValuesIn(Layouts()), [](const auto &info) {
    return QString::fromStdString(info.param).replace(QLatin1Char('-'), QLatin1Char('_')).remove(QStringLiteral(".zrl")).toStdString();
});

// A value misread and written back the same way would still pass the round trip, so this test
// compares loaded values with literals. They mirror cracha-folha.zrl and must change together with
// it.
TEST(TRelLayout, LeOQueOExemploDescreve)
{
    TRelatorio r;
    r.LoadFromFile(RelatorioTeste::Dados(QStringLiteral("cracha-folha.zrl")));
    EXPECT_EQ(r.Pagina().Colunas(), 2);
    EXPECT_DOUBLE_EQ(r.Pagina().PosicaoColuna(1), 105);
    EXPECT_DOUBLE_EQ(r.Pagina().Tamanho().height(), 297);
    ASSERT_TRUE(r.Banda(TRelTipoBanda::CabecalhoColuna));
    EXPECT_DOUBLE_EQ(r.Banda(TRelTipoBanda::CabecalhoColuna)->Altura(), 9.525);
    // The cast gives null both for a null item and for an item of another class, and the ASSERT
    // after it ends the test before the pointer is used.
    auto *lCodigo = dynamic_cast<TRelCodigoBarras *>(r.ItemPorNome(QStringLiteral("CodigoBarras")));
    ASSERT_TRUE(lCodigo);
    EXPECT_EQ(lCodigo->Simbologia(), TRelSimbologia::Code128);
    EXPECT_DOUBLE_EQ(lCodigo->BarraFina(), 0.254);
    // The last two numbers are width and height, not a second corner.
    EXPECT_EQ(lCodigo->Retangulo(), QRectF(44.008, 35.631, 52.917, 11.994));
    auto *lNome = dynamic_cast<TRelMemo *>(r.ItemPorNome(QStringLiteral("Nome")));
    ASSERT_TRUE(lNome);
    EXPECT_TRUE(lNome->QuebraLinha());
    EXPECT_FALSE(lNome->Esticar());
    EXPECT_TRUE(lNome->Fonte().Negrito);
    EXPECT_DOUBLE_EQ(lNome->Fonte().Tamanho, 14);
}

// Everything a layout can hold, set from code: written, read and written again.
TEST(TRelLayout, ORelatorioMontadoEmCodigoVoltaIgual)
{
    TRelatorio r;
    // Quotes and a backslash inside a quoted value force the writer to escape them and the reader
    // to undo it.
    r.SetNome(QStringLiteral("Teste \"aspas\" e \\barra"));
    // The size is already wider than tall when landscape is set. The check after reloading expects
    // 105 by 55 again, so reading the orientation must not swap the sides.
    r.Pagina().SetTamanho(105, 55);
    r.Pagina().SetOrientacao(TRelOrientacao::Paisagem);
    r.Pagina().SetMargens(1, 2, 3, 4.25);
    r.Parametros().Add(QStringLiteral("DATA"), TRelTipoParametro::Data).SetValor(Variant::FromDate(EncodeDate(2024, 2, 29)));
    // 0.1 has no exact binary form, so the written text needs enough digits to give the same
    // number back.
    r.Parametros().Add(QStringLiteral("TAXA"), TRelTipoParametro::Decimal).SetValor(Variant(0.1));
    r.Parametros().Add(QStringLiteral("ATIVO"), TRelTipoParametro::Logico).SetValor(Variant(true));
    TRelPipeline &p = r.AdicionarPipeline(QStringLiteral("P"));
    // FIM is the word that closes an sql=<<FIM block, as the bloco_sem_fim row shows. A line with
    // that same word inside the query must not end the block early, and the final line break must
    // survive as well.
    p.SetSQL(QStringLiteral("select 1 from rdb$database\nFIM\n-- a line that reads like the block's end\n"));
    p.SetConexao(QStringLiteral("CEP"));
    r.Corpo().SetPipeline(QStringLiteral("P"));
    TRelGrupo &g = r.Corpo().AdicionarGrupo(QStringLiteral("G"), QStringLiteral("A"));
    g.SetManterJunto(true);
    g.Cabecalho().SetAltura(5);
    r.Corpo().AdicionarVariavel(QStringLiteral("V")).SetCalculo(TRelCalculo::Maximo);
    r.Corpo().Variavel(0).SetExpressao(QStringLiteral("A"));
    TRelBanda &b = r.Corpo().CriarBanda(TRelTipoBanda::Detalhe);
    b.SetAltura(7.5);
    // QColor takes red, green, blue, alpha, so this colour is partly transparent. It needs the
    // #aarrggbb form, here #40801020, because #rrggbb would lose the 0x40.
    b.SetFundoAlternado(QColor(0x80, 0x10, 0x20, 0x40));
    auto *t = b.Adicionar<TRelTexto>();
    t->SetTexto(QStringLiteral("linha 1\nlinha 2\t\"x\""));
    t->SetBordas(RelLadoTopo | RelLadoBase);
    t->Fonte().Nome = QStringLiteral("DejaVu Serif");
    auto *im = b.Adicionar<TRelImagem>();
    // Width and height differ, so swapped sides would show in the size check at the end.
    QImage lPixel(3, 2, QImage::Format_RGB32);
    lPixel.fill(Qt::red);
    QByteArray lPng;
    QBuffer lBuffer(&lPng);
    lBuffer.open(QIODevice::WriteOnly);
    lPixel.save(&lBuffer, "PNG");
    im->SetDados(lPng);
    // The band takes over the subreport through the unique_ptr. The cast back relies on the
    // returned item being the one just built.
    auto *s = static_cast<TRelSubRelatorio *>(b.Adicionar(std::make_unique<TRelSubRelatorio>()));
    s->Corpo().CriarBanda(TRelTipoBanda::Sumario).SetAltura(2);
    r.ExportacaoCampos().SetFormato(TRelFormatoCampos::TamanhoFixo);
    // The name must be set because the export field below refers to the item by it, and a layout
    // whose export names an item that does not exist is refused on reading.
    t->SetNome(QStringLiteral("T"));
    r.ExportacaoCampos().Adicionar(QStringLiteral("T")).SetTamanho(10);

    const QByteArray lPrimeira = r.SaveToBytes();
    TRelatorio r2;
    r2.LoadFromBytes(lPrimeira);
    // Equal bytes only show that two writes agree. A property the writer forgot would be missing
    // from both, so the checks below compare the reloaded values with what was set.
    EXPECT_EQ(r2.SaveToBytes().toStdString(), lPrimeira.toStdString());
    EXPECT_EQ(r2.Nome(), r.Nome());
    EXPECT_EQ(r2.PipelinePorNome(QStringLiteral("P"))->SQL(), p.SQL());
    EXPECT_EQ(r2.Parametros().ParamByName(QStringLiteral("DATA")).Valor().AsDateTime(), EncodeDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(r2.Parametros().ParamByName(QStringLiteral("TAXA")).Valor().AsDouble(), 0.1);
    EXPECT_EQ(r2.Pagina().Tamanho(), QSizeF(105, 55));
    auto *t2 = dynamic_cast<TRelTexto *>(r2.ItemPorNome(QStringLiteral("T")));
    ASSERT_TRUE(t2);
    EXPECT_EQ(t2->Texto(), t->Texto());
    EXPECT_EQ(t2->Bordas(), RelLadoTopo | RelLadoBase);
    EXPECT_EQ(r2.Banda(TRelTipoBanda::Detalhe)->FundoAlternado().rgba(), QColor(0x80, 0x10, 0x20, 0x40).rgba());
    // The image was given no name, so it is found by position: the text is item 0, the image 1 and
    // the subreport 2.
    auto *im2 = dynamic_cast<TRelImagem *>(r2.Banda(TRelTipoBanda::Detalhe)->Item(1));
    ASSERT_TRUE(im2);
    EXPECT_EQ(im2->ImagemFixa().size(), QSize(3, 2));
}

// Each element and property of version 2 read and written again byte for byte; a file
// that uses none of them stays a version 1 file.
struct TCasoVersao2 {
    // Used unchanged as the test name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char *Nome;
    const char *Texto;
};

// Rows are in the writer's own spelling: property order, indentation and final line break all
// count. What a row leaves out, such as x on the first codigo-barras, the writer must leave out
// too. Each row needs something that exists only in version 2, since the test also declares it as
// version 1 and expects a refusal.
const TCasoVersao2 kVersao2[] = {
    {"grupo_reinicia_paginas", R"(zelnar-relatorio 2
relatorio pipeline="P" {
  pipeline nome="P"
  grupo nome="Pedido" quebra="ID" nova-pagina=sim reinicia-paginas=sim {
    banda tipo=cabecalho-grupo altura=8
  }
}
)"},
    {"regioes_aninhadas", R"(zelnar-relatorio 2
relatorio {
  banda tipo=detalhe altura=30 {
    regiao nome="Totais" y=2 largura=80 altura=20 visivel=nao
    regiao nome="Total" y=10 largura=80 altura=6 regiao="Totais"
    texto y=10 largura=40 altura=5 regiao="Total" texto="Total:"
    forma x=1 y=11 largura=3 altura=3 regiao="Totais"
  }
}
)"},
    {"codigo_girado", R"(zelnar-relatorio 2
relatorio {
  banda tipo=detalhe altura=70 {
    codigo-barras largura=12 altura=60 texto="123" simbologia=code39 rotacao=90
    codigo-barras x=14 largura=12 altura=60 texto="Vl:" rotacao=270
    codigo-barras x=28 largura=60 altura=12 texto="ABC" rotacao=180
  }
}
)"},
    {"secao_com_rodape", R"(zelnar-relatorio 2
relatorio pipeline="P" {
  pipeline nome="P"
  banda tipo=detalhe altura=5 {
    subrelatorio nome="Contrato" largura=190 altura=5 pipeline="P" secao=sim reinicia-paginas=sim {
      banda tipo=cabecalho-pagina altura=10
      banda tipo=detalhe altura=5
      banda tipo=rodape-pagina altura=8 {
        texto largura=50 altura=5 texto="Assinatura"
      }
    }
  }
}
)"},
    {"subrelatorio_em_colunas", R"(zelnar-relatorio 2
relatorio pipeline="P" {
  pipeline nome="P"
  pipeline nome="Parcelas" mestre="P" ligacao="ID=PEDIDO"
  banda tipo=detalhe altura=20 {
    subrelatorio largura=197.4 altura=10 pipeline="Parcelas" colunas=6 largura-coluna=32.9 ordem-colunas=descer {
      banda tipo=detalhe altura=10
    }
    subrelatorio y=10 largura=100 altura=10 pipeline="Parcelas" colunas=2 espaco-colunas=4 {
      banda tipo=detalhe altura=5
    }
  }
}
)"},
};

class LayoutsVersao2 : public testing::TestWithParam<TCasoVersao2> {};

TEST_P(LayoutsVersao2, GravadoDepoisDeLidoSaiIgual)
{
    const QByteArray lOriginal(GetParam().Texto);
    TRelatorio r;
    r.LoadFromBytes(lOriginal);
    EXPECT_EQ(r.SaveToBytes().toStdString(), lOriginal.toStdString());
    // Version 1 had none of these: such a file may not use them.
    QByteArray lComoVersao1 = lOriginal;
    // Only the declared version changes and the body stays the same, so the refusal can come only
    // from the version 2 content.
    lComoVersao1.replace("zelnar-relatorio 2", "zelnar-relatorio 1");
    try {
        TRelatorio v1;
        v1.LoadFromBytes(lComoVersao1);
        // FAIL records the failure and returns, so it does not land in the catch below. An
        // exception of another type is not caught here and fails the test as well.
        FAIL() << "a versão 1 aceitou";
    } catch (const TExceptionValidacao &E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("é da versão 2 do layout, e o arquivo declara a versão 1")))
            << E.Message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, LayoutsVersao2, testing::ValuesIn(kVersao2),
                         [](const auto &info) { return std::string(info.param.Nome); });

// The sample of reports/README.md is a layout as the program writes it.
TEST(TRelLayout, AmostraDoLeiaMeVoltaIgual)
{
    // The README is looked for two levels above the test data folder, so moving either one breaks
    // this path.
    const QByteArray lLeiaMe = Ler(QStringLiteral(ZELNAR_TEST_DATA "/../../README.md"));
    // Only the first zrl block of the README is checked. A missing block, or a file that could not
    // be read, gives -1 and stops at the ASSERT.
    const qsizetype lInicio = lLeiaMe.indexOf("```zrl\n");
    ASSERT_GE(lInicio, 0);
    // Starts past the opening fence, which would otherwise be found as its own end.
    const qsizetype lFim = lLeiaMe.indexOf("```", lInicio + 7);
    ASSERT_GT(lFim, lInicio);
    // The opening fence with its line break is 7 bytes. With lInicio 100 and lFim 250 the sample
    // starts at 107 and is 143 bytes long. The line break before the closing fence stays in the
    // sample, because the writer ends its output with one.
    const QByteArray lAmostra = lLeiaMe.mid(lInicio + 7, lFim - lInicio - 7);
    TRelatorio r;
    r.LoadFromBytes(lAmostra);
    EXPECT_EQ(r.SaveToBytes().toStdString(), lAmostra.toStdString());
}

TEST(TRelLayout, LayoutSemAsNovidadesContinuaNaVersao1)
{
    TRelatorio r;
    r.LoadFromFile(RelatorioTeste::Dados(QStringLiteral("vendas-por-regiao.zrl")));
    // The version is decided at each save from what the report uses, not kept fixed from the
    // loaded file. The sample must therefore hold no version 2 property, and at least one group
    // for the next step.
    EXPECT_TRUE(r.SaveToBytes().startsWith("zelnar-relatorio 1\n"));
    // One new property anywhere, and the file says it needs version 2.
    r.Corpo().Grupo(0).SetReiniciaPaginas(true);
    EXPECT_TRUE(r.SaveToBytes().startsWith("zelnar-relatorio 2\n"));
}

TEST(TRelLayout, VersaoMaisNovaERecusadaComMensagemClara)
{
    TRelatorio r;
    try {
        // The body is a plain empty report, so only the version number can cause the refusal. When
        // the reader learns version 3, this number and the whole message compared below have to
        // move up.
        r.LoadFromBytes("zelnar-relatorio 3\nrelatorio {\n}\n");
        FAIL();
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("O layout de relatório está na versão 3, e esta versão do Zelnar lê até a "
                                              "versão 2: atualize o programa."));
    }
}

TEST(TRelLayout, LayoutDoGeradorAnteriorERecusado)
{
    TRelatorio r;
    // One input is the text form and the other the binary form, where byte 9 is the length of
    // TppReport. Both must be recognised and get the message about the earlier generator, not the
    // general one for files that are no layout.
    for (const QByteArray &lAntigo : {QByteArray("object ppReport1: TppReport\n  AutoStop = False\nend\n"),
                                      QByteArray("TPF0\x09TppReport")}) {
        try {
            r.LoadFromBytes(lAntigo);
            FAIL();
        } catch (const TExceptionValidacao &E) {
            EXPECT_TRUE(E.Message().contains(QStringLiteral("gerador de relatórios anterior"))) << E.Message().toStdString();
        }
    }
}

TEST(TRelLayout, UmaFalhaDeLeituraNaoMexeNoRelatorioCarregado)
{
    TRelatorio r;
    r.LoadFromFile(RelatorioTeste::Dados(QStringLiteral("cracha-folha.zrl")));
    const QByteArray lAntes = r.SaveToBytes();
    // The text breaks off after a band has been opened, so the reader has already accepted part of
    // it when it fails. Filling the loaded report directly would leave traces, which the
    // comparison of saved bytes would show.
    EXPECT_THROW(r.LoadFromBytes("zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe {\n"), TExceptionValidacao);
    EXPECT_EQ(r.SaveToBytes(), lAntes);
}

struct TCasoInvalido {
    const char *Nome;
    const char *Texto;
    const char *Mensagem;
};

const TCasoInvalido kInvalidos[] = {
    {"nao_e_layout", "<xml/>", "O arquivo não é um layout de relatório do Zelnar."},
    {"versao_nao_numerica", "zelnar-relatorio um\n", "Versão \"um\" de layout de relatório inválida."},
    {"propriedade_desconhecida", "zelnar-relatorio 1\nrelatorio cor=#000000 {\n}\n",
     "(linha 2): propriedade \"cor\" desconhecida em relatorio"},
    {"numero_invalido", "zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe altura=5,5\n}\n",
     "(linha 3): valor \"5,5\" inválido para altura"},
    {"opcao_invalida", "zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe {\n    texto alinhamento=meio\n  }\n}\n",
     "(linha 4): valor \"meio\" inválido para alinhamento (esperado: esquerda, direita, centro, justificado)"},
    {"elemento_desconhecido", "zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe {\n    botao x=1\n  }\n}\n",
     "(linha 4): elemento \"botao\" desconhecido numa banda"},
    {"banda_repetida", "zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe\n  banda tipo=detalhe\n}\n",
     "(linha 4): banda detalhe repetida"},
    {"banda_de_grupo_solta", "zelnar-relatorio 1\nrelatorio {\n  banda tipo=rodape-grupo\n}\n",
     "(linha 3): bandas de grupo ficam dentro do grupo"},
    {"subrelatorio_com_rodape_de_pagina",
     "zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe {\n    subrelatorio {\n      banda tipo=rodape-pagina\n    }\n  }\n}\n",
     "(linha 5): um subrelatório não tem banda rodape-pagina"},
    {"grupo_sem_quebra", "zelnar-relatorio 1\nrelatorio {\n  grupo nome=\"G\"\n}\n", "(linha 3): grupo sem quebra"},
    {"bloco_sem_fim", "zelnar-relatorio 1\nrelatorio {\n  pipeline nome=\"P\" sql=<<FIM\nselect 1\n}\n",
     "(linha 3): bloco de sql sem a linha final FIM"},
    {"texto_sem_aspas_finais", "zelnar-relatorio 1\nrelatorio nome=\"abc {\n}\n",
     "(linha 2): texto de nome sem aspas de fechamento"},
    {"sem_fechamento", "zelnar-relatorio 1\nrelatorio {\n  pagina colunas=2\n", "falta o \"}\" que fecha o relatório"},
    {"conteudo_depois_do_fim", "zelnar-relatorio 1\nrelatorio {\n}\npagina\n", "(linha 4): conteúdo depois do fim do relatório"},
    {"papel_desconhecido", "zelnar-relatorio 1\nrelatorio {\n  pagina papel=\"A9\"\n}\n", "(linha 3): Papel \"A9\" desconhecido."},
    {"item_exportado_inexistente",
     "zelnar-relatorio 1\nrelatorio {\n  exportacao {\n    campo item=\"Nada\"\n  }\n}\n",
     "o item \"Nada\" da exportação não existe no relatório"},
    {"cor_invalida", "zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe fundo=vermelho\n}\n",
     "(linha 3): valor \"vermelho\" inválido para fundo (esperado: #rrggbb, #aarrggbb ou nenhuma)"},
    {"propriedade_desconhecida_da_versao_2",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    codigo-barras nome=\"B\" giro=90\n  }\n}\n",
     "(linha 4): propriedade \"giro\" desconhecida em codigo-barras (item \"B\")"},
    {"rotacao_fora_de_quarto_de_volta",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    codigo-barras nome=\"Valor\" rotacao=45\n  }\n}\n",
     "(linha 4): rotação 45 inválida no código de barras \"Valor\" (0, 90, 180 ou 270)"},
    {"rotacao_com_texto",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    codigo-barras nome=\"V\" rotacao=90 mostrar-texto=sim\n  }\n}\n",
     "(linha 4): o código de barras \"V\" girado não mostra texto"},
    {"regiao_dentro_de_si_mesma",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    texto\n    regiao nome=\"R\" regiao=\"R\"\n  }\n}\n",
     "(linha 5): a região \"R\" está dentro de si mesma"},
    {"regioes_em_circulo",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    regiao nome=\"A\" regiao=\"B\"\n"
     "    regiao nome=\"B\" regiao=\"A\"\n  }\n}\n",
     "(linha 4): a região \"A\" está dentro de si mesma"},
    {"regiao_inexistente",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    texto nome=\"Total\" regiao=\"Totais\"\n  }\n}\n",
     "(linha 4): o item \"Total\" está na região \"Totais\", que não existe na banda"},
    {"regiao_repetida",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    regiao nome=\"R\"\n    regiao nome=\"r\"\n  }\n}\n",
     "(linha 5): região \"r\" repetida na banda"},
    {"secao_fora_de_subrelatorio",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    texto nome=\"Clausulas\" secao=sim\n  }\n}\n",
     "(linha 4): propriedade \"secao\" desconhecida em texto (item \"Clausulas\"); seção só existe num subrelatorio"},
    {"secao_dentro_de_subrelatorio",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    subrelatorio {\n      banda tipo=detalhe {\n"
     "        subrelatorio nome=\"Clausulas\" secao=sim\n      }\n    }\n  }\n}\n",
     "(linha 6): a seção \"Clausulas\" fica numa banda do corpo do relatório"},
    {"secao_no_cabecalho_de_pagina",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=cabecalho-pagina {\n    subrelatorio nome=\"S\" secao=sim\n  }\n}\n",
     "(linha 4): a seção \"S\" fica numa banda do corpo do relatório"},
    {"subrelatorio_sem_colunas",
     "zelnar-relatorio 2\nrelatorio {\n  banda tipo=detalhe {\n    subrelatorio colunas=0\n  }\n}\n",
     "(linha 4): colunas deve ser 1 ou mais"},
};

class LayoutsInvalidos : public testing::TestWithParam<TCasoInvalido> {};

TEST_P(LayoutsInvalidos, RecusaDizendoOndeEPorque)
{
    TRelatorio r;
    try {
        r.LoadFromBytes(QByteArray(GetParam().Texto));
        FAIL() << "aceitou";
    } catch (const TExceptionValidacao &E) {
        // The message is searched for the fragment, so text around it may change without breaking
        // the row.
        EXPECT_TRUE(E.Message().contains(QString::fromUtf8(GetParam().Mensagem))) << E.Message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, LayoutsInvalidos, testing::ValuesIn(kInvalidos),
                         [](const auto &info) { return std::string(info.param.Nome); });

// Layouts come from files and the database: one nested without end is refused with the
// limit, never read until the stack runs out; nor is an expression nested without end.
TEST(TRelLayout, AninhamentoSemFimERecusado)
{
    // Each level opens two blocks, a subreport and its band, and so closes two. With pNiveis 2
    // that makes four inside the two opened by the first line, six in all. The inner lines are not
    // indented, as the reader does not need it.
    const auto aninhado = [](int pNiveis) {
        QByteArray t = "zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe {\n";
        for (int i = 0; i < pNiveis; ++i)
            t += "subrelatorio {\nbanda tipo=detalhe {\n";
        for (int i = 0; i < pNiveis; ++i)
            t += "}\n}\n";
        return t + "  }\n}\n";
    };
    TRelatorio r;
    // The limit itself must still be accepted, and such a report must also survive writing and
    // reading. The comparison is between two saves, because the generated text is not in the
    // writer's indentation.
    EXPECT_NO_THROW(r.LoadFromBytes(aninhado(TRelLayout::kMaxSubrelatoriosAninhados)));
    TRelatorio lDeNovo;
    lDeNovo.LoadFromBytes(r.SaveToBytes());
    EXPECT_EQ(lDeNovo.SaveToBytes(), r.SaveToBytes());
    try {
        r.LoadFromBytes(aninhado(20000));
        FAIL() << "aceitou";
    } catch (const TExceptionValidacao &E) {
        // The 32 is written out while the accepted depth above uses the constant, so a new limit
        // has to be changed here too.
        EXPECT_TRUE(E.Message().contains(QStringLiteral("subrelatórios aninhados em mais de 32 níveis")))
            << E.Message().toStdString();
    }

    // Depth is not only a matter of parentheses: a long chain of sums and repeated prefix
    // operators must hit the same limit, though they look flat in the text.
    const struct {
        const char *nome;
        QString expressao;
    } kExpressoes[] = {
        {"parenteses", QString(20000, u'(') + QStringLiteral("1") + QString(20000, u')')},
        {"soma_em_cadeia", QStringLiteral("1") + QStringLiteral("+1").repeated(20000)},
        {"negacoes", QStringLiteral("NAO ").repeated(20000) + QStringLiteral("1=1")},
        {"sinais", QString(20000, u'-') + QStringLiteral("1")},
    };
    for (const auto &c : kExpressoes) {
        // The cases share one test, so this adds the name of the current one to a failure message.
        SCOPED_TRACE(c.nome);
        TRelatorio e;
        // Loading stays outside the try because the layout itself must be accepted; the expression
        // is refused only when the report is generated. It can be pasted between quotes as it is,
        // since no case contains a quote or a backslash.
        e.LoadFromBytes("zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe {\n    texto nome=\"T\" expressao=\"" +
                        c.expressao.toUtf8() + "\"\n  }\n}\n");
        TRelGerador g(e);
        try {
            g.Gerar();
            FAIL() << "gerou";
        } catch (const TExceptionValidacao &E) {
            // Keeps a failure readable in case the message quotes an expression of more than 20000
            // characters.
            EXPECT_TRUE(E.Message().contains(QStringLiteral("mais de 256 níveis"))) << E.Message().left(200).toStdString();
        }
    }
}

TEST(TRelLayout, AceitaComentariosLinhasEmBrancoEFinaisDeLinhaDoWindows)
{
    TRelatorio r;
    // Every line ends in \r\n, the header included, so the version number must be read without the
    // \r. The comment and the blank line stand between header and report, where the reader has to
    // skip them.
    r.LoadFromBytes("zelnar-relatorio 1\r\n# comentário\r\n\r\nrelatorio nome=\"X\" {\r\n  pagina colunas=3\r\n}\r\n");
    EXPECT_EQ(r.Nome(), QStringLiteral("X"));
    EXPECT_EQ(r.Pagina().Colunas(), 3);
}

}  // namespace
