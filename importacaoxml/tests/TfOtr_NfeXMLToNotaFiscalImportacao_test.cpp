/*
 * Plays keyboard scripts on the modal entry screen and compares what it shows, raises and returns
 * with a table of cases. Execute blocks while the screen is open, so the script runs inside the
 * handler given to RespostasDialogos. That handler copies the control texts to locals, which are
 * checked once Execute has returned. FEscolha must be set before the call because the lookups
 * answer from it, while FErros and FPerguntas collect the errors and warnings along the way. A
 * last test enters through Importar with an order and a fixed file instead of a script.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "Auxiliares.h"
#include "BaseImportacaoXml.h"
#include "RespostasDialogos.h"
#include "TForm.h"
#include "importacaoxml/forms/TfOtr_NfeXMLToNotaFiscalImportacao.h"
#include "testkit/tela/RoteiroTela.h"

// The entry screen of a supplier NF-e import driven by keys: the file, the order type
// and an order, F5 on each, the refusals of Confirmar and Esc.

namespace {

struct CasoEntrada {
    const char *nome;
    std::vector<Passo> roteiro;
    Variant escolha = Variant(0);     // what the lookups answer
    bool confirmada = false;          // closed with OK
    QStringList erros;                // raised and shown
    QStringList avisos;               // warnings
    std::vector<std::pair<const char *, const char *>> textos;  // controls and what they show
    qint32 tipoPedido = 0, pedido = 0;  // the choices handed over when confirmed
};
void PrintTo(const CasoEntrada &c, std::ostream *os)
{
    *os << c.nome;
}

// Flattens groups of steps into one script, since a typed field takes two steps and a key takes
// one. File, type and F10 give 2 + 2 + 1 = 5 steps.
std::vector<Passo> Juntar(std::initializer_list<std::vector<Passo>> p)
{
    std::vector<Passo> r;
    for (const auto &v : p)
        r.insert(r.end(), v.begin(), v.end());
    return r;
}
// The Tab matters as much as the text: it takes the focus out of the edit, and the cases that
// expect a cleared field or a filled label have no other step that would trigger it.
std::vector<Passo> Digitar(const char *pCampo, const char *pTexto)
{
    return {{.foco = pCampo, .texto = pTexto}, {.tecla = Qt::Key_Tab}};
}
// The file written by the fixture, typed in its edit.
const char *const kArquivo = "@ARQUIVO@";

// Fields are positional and those left out keep their defaults, so a new field belongs at the end
// of the struct. Type 302 is cleared on entry, which makes F10 warn that the type is missing; type
// 304 stays with its label and F10 raises an error instead.
const CasoEntrada kCasos[] = {
    {"esc_sai_sem_importar", {{.tecla = Qt::Key_Escape}}},
    {"sem_arquivo_avisa", {{.tecla = Qt::Key_F10}}, Variant(0), false, {}, {S("Por favor selecione o Arquivo XML!")}},
    {"arquivo_inexistente_limpo",
     Juntar({Digitar("BtnEd_Arquivo", "/nao/existe.xml")}),
     Variant(0), false, {}, {}, {{"BtnEd_Arquivo", ""}}},
    {"sem_tipo_avisa",
     Juntar({Digitar("BtnEd_Arquivo", kArquivo), {{.tecla = Qt::Key_F10}}}),
     Variant(0), false, {}, {S("Por favor selecione o Tipo de Pedido!")}},
    {"tipo_que_emite_nota_limpo",
     Juntar({Digitar("BtnEd_Arquivo", kArquivo), Digitar("BtnEd_TipoPedido", "302"), {{.tecla = Qt::Key_F10}}}),
     Variant(0), false, {}, {S("Por favor selecione o Tipo de Pedido!")}, {{"BtnEd_TipoPedido", ""}}},
    {"servicos_recusado",
     Juntar({Digitar("BtnEd_Arquivo", kArquivo), Digitar("BtnEd_TipoPedido", "304"), {{.tecla = Qt::Key_F10}}}),
     Variant(0), false, {S("Tipo de pedido não permitido para importação!")}, {}, {{"Lbl_TipoPedido", "SERVICOS"}}},
    {"importacao_confirmada",
     Juntar({Digitar("BtnEd_Arquivo", kArquivo), Digitar("BtnEd_TipoPedido", "303"), {{.tecla = Qt::Key_F10}}}),
     Variant(0), true, {}, {}, {{"Lbl_TipoPedido", "IMPORTACAO"}}, 303},
    {"tipo_pela_pesquisa_f5",
     Juntar({Digitar("BtnEd_Arquivo", kArquivo), {{.foco = "BtnEd_TipoPedido", .tecla = Qt::Key_F5}},
             {{.tecla = Qt::Key_F10}}}),
     Variant(301), true, {}, {}, {{"BtnEd_TipoPedido", "301"}, {"Lbl_TipoPedido", "COMPRA DE MERCADORIA"}}, 301},
    {"pedido_antes_do_tipo", {{.foco = "BtnEd_Pedido", .tecla = Qt::Key_F5}}, Variant(0), false,
     {S("Informe O Tipo de Pedido !")}},
    {"pedido_de_outro_tipo_limpo",
     Juntar({Digitar("BtnEd_TipoPedido", "301"), Digitar("BtnEd_Pedido", "902")}),
     Variant(0), false, {}, {}, {{"BtnEd_Pedido", ""}, {"Lbl_PedidoNro", ""}}},
    {"pedido_do_tipo_com_cliente",
     Juntar({Digitar("BtnEd_Arquivo", kArquivo), Digitar("BtnEd_TipoPedido", "301"), Digitar("BtnEd_Pedido", "901"),
             {{.tecla = Qt::Key_F10}}}),
     Variant(0), true, {}, {}, {{"Lbl_PedidoNro", "P-901"}, {"Lbl_PedidoCliente", "EMPRESA COMPRADORA LTDA"}}, 301,
     901},
};

class EntradaImportacao : public BaseImportacaoXml, public testing::WithParamInterface<CasoEntrada> {
protected:
    void SetUp() override
    {
        BaseImportacaoXml::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this check
        // keeps the inserts from running on a half-built fixture.
        if (HasFatalFailure())
            return;
        // Two orders that differ in type: with type 301 chosen, 901 is accepted and 902, of type
        // 302, is cleared.
        for (const char *c : {"insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS) "
                              "values (901, 'P-901', 21, 301, 21, 0)",
                              "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS) "
                              "values (902, 'P-902', 21, 302, 21, 0)"})
            Executar(S(c));
        // Errors raised while the screen handles a key arrive here rather than at the test.
        // Message() is preferred as it is already a QString; what() serves the other exceptions.
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            FErros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // The handler holds this fixture's pointer, so it is dropped before the fixture goes away.
        Application().OnException = {};
        BaseImportacaoXml::TearDown();
    }
    QStringList FErros;
};

TEST_P(EntradaImportacao, PeloTeclado)
{
    const CasoEntrada &c = GetParam();
    const QString lArquivo = Gravar(S("nota.xml"), "<NFe/>");
    // A copy, because the table is const and the path of the written file is known only at run
    // time.
    std::vector<Passo> lRoteiro = c.roteiro;
    // The steps keep raw pointers into this buffer, so it has to live until the script has been
    // played.
    const QByteArray lCaminho = lArquivo.toUtf8();
    for (Passo &p : lRoteiro)
        if (p.texto && QLatin1String(p.texto) == QLatin1String(kArquivo))
            p.texto = lCaminho.constData();
    FEscolha = c.escolha;
    QHash<QString, QString> lTextos;
    RespostasDialogos lDialogos({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_NfeXMLToNotaFiscalImportacao *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), S("Importação de Nota Fiscal Eletrônica - Selecione o XML ou Clique Esc Para Sair"));
        TocarPassos(f, lRoteiro);
        SalvarTela(f, S("TfOtr_NfeXMLToNotaFiscalImportacao_") + QLatin1String(c.nome));
        for (const auto &[n, t] : c.textos)
            lTextos.insert(S(n), TextoDoControle(f->Controle(S(n))));
        // A refused script leaves the screen open, and Execute would not return. A screen that has
        // already closed keeps its own result.
        if (f->isVisible() && f->ModalResult() == mrNone)
            f->SetModalResult(mrCancel);
    }});
    TNfeXMLToNotaFiscalImportacaoParams p;
    EXPECT_EQ(TOtr_NfeXMLToNotaFiscalImportacao::Execute(p), c.confirmada);
    EXPECT_EQ(lDialogos.Atendidos(), 1);
    EXPECT_EQ(FErros, c.erros);
    QStringList lAvisos;
    for (const QString &a : FPerguntas)
        lAvisos << a;
    EXPECT_EQ(lAvisos, c.avisos);
    for (const auto &[n, t] : c.textos)
        EXPECT_EQ(lTextos.value(S(n)).toStdString(), std::string(t)) << n;
    // The parameters are compared only after a confirmation; a cancelled run promises nothing
    // about them here.
    if (c.confirmada) {
        EXPECT_EQ(p.FileName, lArquivo);
        EXPECT_EQ(p.TipoPedidoID, c.tipoPedido);
        EXPECT_EQ(p.PedidoID, c.pedido);
    }
}
// The case name becomes the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Roteiros, EntradaImportacao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Called with an order and no type, the screen takes the order's type and shows both, and
// a file given stays as given.
TEST_F(EntradaImportacao, PedidoDadoTrazOTipoEArquivoFixo)
{
    // This test shares the fixture but has no parameter, so GetParam must not be called in it.
    const QString lArquivo = Gravar(S("nota.xml"), "<NFe/>");
    RespostasDialogos lDialogos({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_NfeXMLToNotaFiscalImportacao *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->BtnEd_TipoPedido->text(), S("301"));
        EXPECT_FALSE(f->BtnEd_TipoPedido->isEnabled());
        EXPECT_EQ(f->Lbl_PedidoNro->text(), S("P-901"));
        EXPECT_EQ(f->Lbl_PedidoCliente->text(), S("EMPRESA COMPRADORA LTDA"));
        EXPECT_EQ(f->BtnEd_Arquivo->text(), lArquivo);
        EXPECT_FALSE(f->BtnEd_Arquivo->isEnabled());
        EXPECT_TRUE(f->windowTitle().endsWith(S(" - Manifestação")));
        f->SetModalResult(mrCancel);
    }});
    // The type goes in as 0 and the screen shows 301, taken from order 901. The suffix is passed
    // without a leading space, yet the title ends with one before the hyphen. Cancelling gives 0.
    EXPECT_EQ(TOtr_NfeXMLToNotaFiscalImportacao::Importar(901, 0, lArquivo, S("- Manifestação"), false), 0);
    EXPECT_EQ(lDialogos.Atendidos(), 1);
}

}  // namespace
