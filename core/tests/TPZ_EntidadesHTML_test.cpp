/*
 * Runs DecodificarEntidadesHTML over a table of UTF-16 texts and compares each result with the
 * decoded text expected.
 */
#include <gtest/gtest.h>

#include "TPZ_EntidadesHTML.h"

namespace {

struct Caso {
    const char *nome;
    const char16_t *texto;
    const char16_t *esperado;
};

// One pass is made, so a doubly escaped ampersand loses a single level. Unknown names, code zero,
// codes above U+10FFFF and a lone ampersand stay as written.
const Caso kCasos[] = {
    {"xml_cinco", u"&lt;a&gt; &quot;b&quot; &apos;c&apos; &amp;", u"<a> \"b\" 'c' &"},
    {"so_um_nivel", u"&amp;amp;", u"&amp;"},
    {"numericas", u"&#65;&#x42;&#X43;", u"ABC"},
    {"acentos", u"Servi&ccedil;o n&atilde;o &Eacute; &ecirc;xito", u"Serviço não É êxito"},
    {"sinais", u"1&ordm; 2&ordf; 30&deg;&nbsp;C", u"1º 2ª 30°\u00A0C"},
    {"desconhecida_fica", u"&desconhecida; &#0; &#x110000; & solto", u"&desconhecida; &#0; &#x110000; & solto"},
    {"vazio", u"", u""},
};

class EntidadesHTML : public testing::TestWithParam<Caso> {};

TEST_P(EntidadesHTML, Decodifica)
{
    EXPECT_EQ(DecodificarEntidadesHTML(QString::fromUtf16(GetParam().texto)), QString::fromUtf16(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, EntidadesHTML, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

} // namespace
