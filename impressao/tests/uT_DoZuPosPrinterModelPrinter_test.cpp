/*
 * Tests the receipt printer in two layers. The model keeps a grid of plain text plus a list of
 * font tags, and TextoComTags merges them into one marked-up string. TDOZuPosPrinter then
 * translates such a string into the byte commands of a dialect, and is tested here directly,
 * without a queue. The model tests rely on each one starting with a new instance.
 */
#include <gtest/gtest.h>

#include "impressao/TDOZuPosPrinter.h"
#include "impressao/uPrinter.h"
#include "impressao/uT_DoZuPosPrinterModelPrinter.h"

namespace {

// The receipt model, fresh for each test (a freed model is built again with its defaults).
class ModeloBobina : public testing::Test {
protected:
    void SetUp() override
    {
        p = dynamic_cast<T_DoZuPosPrinterModelPrinter *>(
            T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_DoZuPosPrinter, true));
        ASSERT_NE(p, nullptr);
    }
    // Freeing the model takes it out of the owner that keeps one instance per class. Otherwise its
    // grid, tags and width could carry over to the following test.
    void TearDown() override { delete p; }
    T_DoZuPosPrinterModelPrinter *p = nullptr;
};

TGenericofonte F(TGenericoTipoFonte t) { return Fonte(t); }

}  // namespace

TEST_F(ModeloBobina, ColocaTextoNaGradeDaPagina)
{
    // With a width of 10, rows are filled with blanks to full size: column 5 means 4 blanks, then
    // AB, then 4 more. Without a width, as in the second half, a row ends at its last character
    // and skipped rows are empty.
    p->SetTamanhoQteColunas(10);
    p->Imp(3, 5, QStringLiteral("AB"));
    ASSERT_EQ(p->Pagina().size(), 3);
    EXPECT_EQ(p->Pagina().at(0), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(p->Pagina().at(2), QStringLiteral("    AB    "));
    delete p;
    // p must point to the new model, since TearDown deletes it again.
    p = dynamic_cast<T_DoZuPosPrinterModelPrinter *>(
        T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_DoZuPosPrinter, true));
    p->Imp(3, 5, QStringLiteral("AB"));
    EXPECT_EQ(p->Pagina().at(0), QString());
    EXPECT_EQ(p->Pagina().at(2), QStringLiteral("    AB"));
}

// Tag insertion counts visible columns: the tags earlier entries put on the line are skipped.
struct CasoTag {
    const char *nome;
    TGenericofonte fonte;
    const char *esperado;
};
// When sizes are combined the larger one wins, so small plus large gives only <e>. Extra large
// nests two tags and closes them in reverse order. The plain negrito attribute is not a receipt
// font and adds no tag.
const CasoTag kCasosTag[] = {
    {"grande_entre_as_letras", F(TGenericoTipoFonte::dozu_grande), "</fn>AB<e>C</e>DEF"},
    {"normal_sem_tag", F(TGenericoTipoFonte::dozu_normal), "</fn>ABCDEF"},
    {"pequeno_e_grande_usa_grande", TGenericofonte(F(TGenericoTipoFonte::dozu_pequeno) | F(TGenericoTipoFonte::dozu_grande)),
     "</fn>AB<e>C</e>DEF"},
    {"negrito", F(TGenericoTipoFonte::dozu_normalnegrito), "</fn>AB<n>C</n>DEF"},
    {"extragrande", F(TGenericoTipoFonte::dozu_extragrande), "</fn>AB<e><a>C</a></e>DEF"},
    {"sem_tamanho_tag_vazia", F(TGenericoTipoFonte::negrito), "</fn>ABCDEF"},
};
class TagsDaLinha : public ModeloBobina, public testing::WithParamInterface<CasoTag> {};
TEST_P(TagsDaLinha, InsereNasColunasVisiveis)
{
    p->Imp(1, 1, QStringLiteral("ABCDEF"));
    // Writes the same letter that is already in column 3, so the text is unchanged and only the
    // tags can differ between cases.
    p->ImpF(1, 3, QStringLiteral("C"), GetParam().fonte, 1);
    EXPECT_EQ(p->TextoComTags(), QString::fromUtf8(GetParam().esperado));
}
INSTANTIATE_TEST_SUITE_P(Fontes, TagsDaLinha, testing::ValuesIn(kCasosTag),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(ModeloBobina, TagNoFimDaLinhaFechaSemNul)
{
    p->Imp(1, 1, QStringLiteral("TOTAL"));
    // AL fills columns 4 and 5, the last of the row, so the closing tag belongs after the final
    // character, where there is no column left to anchor it.
    p->ImpF(1, 4, QStringLiteral("AL"), F(TGenericoTipoFonte::dozu_grande), 2);
    const QString t = p->TextoComTags();
    EXPECT_EQ(t, QStringLiteral("</fn>TOT<e>AL</e>"));
    EXPECT_FALSE(t.contains(QChar(0)));
}

TEST_F(ModeloBobina, ColchetesDoTextoPassamComoEstao)
{
    p->Imp(1, 1, QStringLiteral("#1 <x> ¨ a>b"));
    p->ImpF(1, 2, QStringLiteral("1"), F(TGenericoTipoFonte::dozu_grande), 1);
    // The text's own brackets count as columns and come back unchanged.
    EXPECT_EQ(p->TextoComTags(), QStringLiteral("</fn>#<e>1</e> <x> ¨ a>b"));
}

TEST_F(ModeloBobina, PreviewCanceladoNaoEnviaELimpaAPagina)
{
    // No preview is installed: the preview answers "cancelled", as Escape does.
    p->SetPrinterbyName(QString());
    p->Imp(1, 1, QStringLiteral("NADA"));
    // Closing must empty both the grid and the tag list even when nothing is sent, or the next
    // document would begin with this one's text.
    p->Fechar();
    EXPECT_TRUE(p->Preview());
    EXPECT_TRUE(p->Pagina().isEmpty());
    EXPECT_TRUE(p->ListaTag().isEmpty());
}

namespace {
// Built from a list of numbers because some commands contain a zero byte, such as the Epson cut 1D
// 56 00, and a plain C string would end there.
QByteArray B(std::initializer_list<int> l)
{
    QByteArray r;
    for (int b : l)
        r.append(char(b));
    return r;
}
struct CasoDialeto {
    const char *nome;
    TDOZuPosPrinterModelo modelo;
    QByteArray negrito, condensado, altura, corte;
};
}  // namespace

class Dialetos : public testing::TestWithParam<CasoDialeto> {};
TEST_P(Dialetos, TraduzTagsECodePage)
{
    const CasoDialeto &c = GetParam();
    TDOZuPosPrinter p;
    p.SetModelo(c.modelo);
    p.SetPaginaCodigo(TDOZuPosPaginaCodigo::pc1252);
    const QByteArray r = p.Traduzir(QStringLiteral("</fn><n>N</n><c>C</c><a>A</a>PERDER PARA A RAZÃO, SEMPRE É GANHAR</corte_total>"));
    EXPECT_TRUE(r.startsWith(B({0x1B, '@'})));
    // The command must stand directly before the letter its tag encloses: <n>N</n> becomes 1B 45
    // 4E in Bematech and 1B 45 01 4E in Epson, whose bold command takes an argument.
    EXPECT_GE(r.indexOf(c.negrito + "N"), 0) << c.nome;
    EXPECT_GE(r.indexOf(c.condensado + "C"), 0) << c.nome;
    EXPECT_GE(r.indexOf(c.altura + "A"), 0) << c.nome;
    // The cut has to be the very last thing in the job, after all the text.
    EXPECT_TRUE(r.endsWith(c.corte)) << c.nome;
    EXPECT_GE(r.indexOf(QByteArray("RAZ\xC3O, SEMPRE \xC9 GANHAR")), 0) << c.nome;
    // Without a code page the accents go.
    p.SetPaginaCodigo(TDOZuPosPaginaCodigo::pcNone);
    EXPECT_GE(p.Traduzir(QStringLiteral("RAZÃO É")).indexOf("RAZAO E"), 0);
}
INSTANTIATE_TEST_SUITE_P(
    Modelos, Dialetos,
    testing::Values(CasoDialeto{"epson", TDOZuPosPrinterModelo::ppEscPosEpson, B({0x1B, 'E', 1}), B({0x1B, 'M', 1}),
                                B({0x1B, '!', 0x10}), B({0x1D, 'V', 0})},
                    CasoDialeto{"bematech", TDOZuPosPrinterModelo::ppEscBematech, B({0x1B, 'E'}), B({0x0F}),
                                B({0x1B, 'd', 1}), B({0x1B, 'w'})},
                    CasoDialeto{"daruma", TDOZuPosPrinterModelo::ppEscDaruma, B({0x1B, 'E'}), B({0x0F}),
                                B({0x1B, 'w', 1}), B({0x1B, 'm'})}),
    [](const auto &i) { return std::string(i.param.nome); });

TEST(DialetoTexto, SoOTexto)
{
    TDOZuPosPrinter p;
    p.SetModelo(TDOZuPosPrinterModelo::ppTexto);
    // The text dialect removes the tags it knows and sends no reset command first. <b> is not one
    // of them, so it stays as ordinary text.
    EXPECT_EQ(p.Traduzir(QStringLiteral("</fn><e>AB</e> <b>")), QByteArray("AB <b>"));
}
