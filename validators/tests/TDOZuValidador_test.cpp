/*
 * Checks TDOZuValidador and its free functions against exact Portuguese messages, check digits and
 * masks. Rows in constant tables become parameterised tests: a row's options go into a fresh
 * validator, Validar runs, and the result, message and digit are compared with the row.
 * Hand-written tests cover what one row cannot show, such as state kept between calls, the
 * callback and exception path, and the choice of a rule by length. An empty message stands for a
 * valid document, and the message describes a new document once Validar has run.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "TDOZuValidador.h"

namespace {

// One validation row, filled by position, so a new field belongs at the end; elsewhere it would
// shift the values of the existing rows.
struct CasoValidacao {
    const char *nome;
    TDOZuValTipoDocto tipo;
    const char *documento;   // UTF-8
    const char *complemento;
    // Pads with zeros on the left or cuts on the right to the length of the type. CPF "123"
    // becomes 00000000123, whose digits should be 91 and not 23, so that row expects the digit
    // message instead of the length message.
    bool ajustarTamanho;
    // Lets a failure message carry the calculated digit. DigitoCalculado is filled without it too,
    // as cpf_digito_errado shows.
    bool exibeDigito;
    const char *msgErro;     // "" for a valid document
    // Compared on failing rows too. It is "" for a wrong length or repeated digits, and for types
    // that publish no digit, such as CNH and CNS.
    const char *digitoCalculado;
};

// Decodes as UTF-8, which the accents in the expected messages need.
QString U(const char *s) { return QString::fromUtf8(s); }

// Many rows sit at the border of a rule. CAEPF 123456789001 has the CNPJ digits 88; 88 + 12 = 100,
// and two places leave 00. A CNS starting with 1 weighs its first eleven digits 15 down to 5:
// 10000000006 gives 45, remainder 1, which would need the digit 10, so 2 is added and the tail
// becomes 0018 (47, remainder 3, digit 8). A CNS starting with 7 needs a weighted sum divisible by
// 11: 7 x 15 + 5 = 110.
const CasoValidacao kCasos[] = {
    // CPF
    {"cpf_valido_pontuado", docCPF, "529.982.247-25", "", false, false, "", "25"},
    {"cpf_digito_errado", docCPF, "52998224724", "", false, false, "CPF inválido.", "25"},
    {"cpf_digito_errado_exibe", docCPF, "52998224724", "", false, true, "CPF inválido... Dígito calculado: 25", "25"},
    {"cpf_onze_iguais", docCPF, "111.111.111-11", "", false, false, "CPF inválido !", ""},
    {"cpf_curto", docCPF, "123", "", false, false, "CPF deve ter 11 dígitos. (Apenas números)", ""},
    {"cpf_ajustar_completa_zeros", docCPF, "123", "", true, false, "CPF inválido.", "91"},
    {"cpf_ajustar_corta_em_onze", docCPF, "529982247259", "", true, false, "", "25"},
    {"cpf_branco_no_meio", docCPF, "529 982 247 25", "", false, false, "CPF deve ter 11 dígitos. (Apenas números)", ""},
    {"cpf_vazio", docCPF, "  ", "", false, false, "CPF não pode ser vazio.", ""},
    // CNPJ
    {"cnpj_valido", docCNPJ, "11.222.333/0001-81", "", false, false, "", "81"},
    {"cnpj_alfanumerico", docCNPJ, "12.ABC.345/01DE-35", "", false, false, "", "35"},
    {"cnpj_alfanumerico_minusculas", docCNPJ, "12.abc.345/01de-35", "", false, false, "", "35"},
    {"cnpj_digito_errado_exibe", docCNPJ, "11222333000180", "", false, true, "CNPJ inválido... Digito calculado: 81", "81"},
    {"cnpj_catorze_zeros", docCNPJ, "00.000.000/0000-00", "", false, false, "CNPJ inválido.", ""},
    {"cnpj_com_simbolo", docCNPJ, "11222333#00181", "", false, false, "CNPJ deve ter 14 dígitos. (Apenas letras e números)", ""},
    {"cnpj_ajustar", docCNPJ, "1222333000109", "", true, false, "CNPJ inválido.", "28"},
    // UF
    {"uf_valida", docUF, "SP", "", false, false, "", ""},
    {"uf_ex", docUF, "EX", "", false, false, "", ""},
    {"uf_com_virgula_nao_passa", docUF, "AC,AL", "", false, false, "UF inválido: AC,AL", ""},
    {"uf_inexistente", docUF, "XX", "", false, false, "UF inválido: XX", ""},
    // Cheque
    {"cheque_valido", docNumCheque, "0012343", "", false, false, "", "3"},
    {"cheque_errado", docNumCheque, "0012344", "", false, true, "Número de Cheque inválido... Dígito correto: 3", "3"},
    {"cheque_letras", docNumCheque, "12A", "", false, false, "Digite apenas os números do Cheque", ""},
    // PIS
    {"pis_valido", docPIS, "120.34567.89-9", "", false, false, "", "9"},
    {"pis_errado", docPIS, "12034567891", "", false, true, "PIS inválido... Dígito calculado: 9", "9"},
    {"pis_curto", docPIS, "1203456789", "", false, false, "PIS deve ter 11 dígitos. (Apenas números)", ""},
    // CEP
    {"cep_sp_sem_uf", docCEP, "01310-100", "", false, false, "", ""},
    {"cep_sp_com_sp", docCEP, "01310100", "SP", false, false, "", ""},
    {"cep_sp_com_rj", docCEP, "01310100", "RJ", false, false, "CEP inválido para RJ !", ""},
    {"cep_uf_minuscula", docCEP, "01310100", "rj", false, false, "UF inválido: rj", ""},
    {"cep_complemento_aparado", docCEP, "20040002", " RJ ", false, false, "", ""},
    {"cep_abaixo_de_sp", docCEP, "00999999", "", false, false, "CEP inválido !", ""},
    {"cep_lacuna_mt_ms", docCEP, "78950000", "", false, false, "CEP inválido !", ""},
    {"cep_ro_depois_de_mt", docCEP, "76801000", "RO", false, false, "", ""},
    {"cep_curto", docCEP, "1310100", "", false, false, "CEP deve ter 8 dígitos. (Apenas números)", ""},
    {"cep_ajustar", docCEP, "1310100", "", true, false, "", ""},
    // Payment card (Luhn)
    {"cartao_valido", docCartaoCredito, "4111111111111111", "", false, false, "", "1"},
    {"cartao_errado", docCartaoCredito, "4111111111111112", "", false, true, "Numero do Cartão Inválido... Dígito calculado: 1", "1"},
    {"cartao_letras", docCartaoCredito, "4111A", "", false, false, "Cartão deve ter apenas Números", ""},
    // SUFRAMA: the ninth character is checked, the rest is not examined.
    {"suframa_valido", docSuframa, "101234562", "", false, false, "", "2"},
    {"suframa_mais_longo", docSuframa, "1012345627", "", false, false, "", "2"},
    {"suframa_errado", docSuframa, "101234568", "", false, true, "Número SUFRAMA inválido. Dígito calculado: 2", "2"},
    {"suframa_curto", docSuframa, "10123456", "", false, false, "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)", ""},
    // GTIN
    {"gtin13_valido", docGTIN, "7891000315507", "", false, false, "", "7"},
    {"gtin8_valido", docGTIN, "96385074", "", false, false, "", "4"},
    {"gtin12_valido", docGTIN, "036000291452", "", false, false, "", "2"},
    {"gtin14_valido", docGTIN, "17891000315504", "", false, false, "", "4"},
    {"gtin_errado", docGTIN, "7891000315508", "", false, true, "Código GTIN inválido. Dígito calculado: 7", "7"},
    {"gtin_11_digitos", docGTIN, "78910003155", "", false, false, "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.", ""},
    {"gtin_letras", docGTIN, "789100031550X", "", false, false, "Código GTIN inválido, o código GTIN deve conter somente números.", ""},
    // GTIN prefix: GTIN-8 takes its first three digits.
    {"prefixo_789", docPrefixoGTIN, "7891000315507", "", false, false, "", "7"},
    {"prefixo_gtin8_963", docPrefixoGTIN, "96385074", "", false, false, "", "4"},
    {"prefixo_140_rejeitado", docPrefixoGTIN, "1400000000007", "", false, false, "Prefixo \"140\" do GTIN \"1400000000007\" informado inválido", "7"},
    {"prefixo_mostra_documento_como_dado", docPrefixoGTIN, "1400-0000-00007", "", false, false, "Prefixo \"140\" do GTIN \"1400-0000-00007\" informado inválido", "7"},
    {"prefixo_gtin_errado", docPrefixoGTIN, "7891000315508", "", false, false, "Código GTIN inválido.", "7"},
    // RENAVAM
    {"renavam_valido", docRenavam, "00639884962", "", false, false, "", "2"},
    {"renavam_errado", docRenavam, "00639884961", "", false, true, "RENAVAM inválido... Dígito calculado: 2", "2"},
    {"renavam_ajustar", docRenavam, "639884962", "", true, false, "", "2"},
    // E-mail: the text as typed.
    {"email_valido", docEmail, "fulano@empresa.com.br", "", false, false, "", ""},
    {"email_curto", docEmail, "a@b.com", "", false, false, "e-mail não pode conter menos do que 8 caracteres!", ""},
    {"email_dois_pontos", docEmail, "fulano@empresa..com", "", false, false, "e-mail inválido!", ""},
    {"email_termina_em_ponto", docEmail, "fulano@empresa.com.", "", false, false, "e-mail inválido!", ""},
    {"email_duas_arrobas", docEmail, "fu@lano@empresa.com", "", false, false, "e-mail inválido!", ""},
    {"email_ponto_antes_arroba", docEmail, "fulano.@empresa.com", "", false, false, "e-mail inválido!", ""},
    {"email_sem_ponto_depois_arroba", docEmail, "ful.ano@empresacom", "", false, false, "e-mail inválido!", ""},
    {"email_acento", docEmail, "joão@empresa.com", "", false, false, "e-mail inválido!", ""},
    {"email_branco_em_volta", docEmail, " fulano@empresa.com", "", false, false, "e-mail inválido!", ""},
    // CNH
    {"cnh_valida", docCNH, "02650306461", "", false, false, "", ""},
    {"cnh_errada", docCNH, "02650306462", "", false, true, "C.N.H. Inválida !!", ""},
    {"cnh_repetida", docCNH, "11111111111", "", false, false, "C.N.H. não deve conter números repetidos !", ""},
    {"cnh_curta", docCNH, "0265030646", "", false, false, "C.N.H. deve ter 11 dígitos. (Apenas números)", ""},
    {"cnh_vazia", docCNH, "", "", false, false, "Carteira Nacional de Habilitação não pode ser vazio.", ""},
    // CAEPF: the CNPJ digits plus 12, kept in two places.
    {"caepf_valido", docCAEPF, "123.456.789/001-00", "", false, false, "", "00"},
    {"caepf_errado", docCAEPF, "12345678900193", "", false, true, "CAEPF inválido... Digito calculado: 00", "00"},
    {"caepf_zeros", docCAEPF, "00000000000000", "", false, false, "CAEPF inválido.", ""},
    {"caepf_letras", docCAEPF, "1234567890010A", "", false, false, "CAEPF deve ter 14 dígitos. (Apenas números)", ""},
    // Plate
    {"placa_mercosul", docPlacaMercosul, "abc1d23", "", false, false, "", ""},
    {"placa_antiga_com_hifen", docPlacaMercosul, "ABC-1234", "", false, false, "", ""},
    {"placa_curta", docPlacaMercosul, "ABC123", "", false, false, "Placa deve ter 7 dígitos. (Somente letras e números)", ""},
    // CNS
    {"cns_definitivo", docCNS, "100000000060018", "", false, false, "", ""},
    {"cns_definitivo_000", docCNS, "100000000010002", "", false, false, "", ""},
    {"cns_definitivo_errado", docCNS, "100000000060019", "", false, false, "O número do Cartão Nacional do SUS informado é inválido!", ""},
    {"cns_provisorio_multiplo_de_11", docCNS, "700000000000005", "", false, false, "", ""},
    {"cns_provisorio_fora_do_multiplo", docCNS, "700000000000011", "", false, false, "O número do Cartão Nacional do SUS informado é inválido!", ""},
    {"cns_comeca_com_3", docCNS, "300000000000000", "", false, false, "O número do Cartão Nacional do SUS informado é inválido!", ""},
    {"cns_curto", docCNS, "70000000000001", "", false, false, "O número do Cartão Nacional do SUS deve ter 15 dígitos", ""},
    {"cns_letras_nao_pesam", docCNS, "1000000000A0000", "", false, false, "O número do Cartão Nacional do SUS deve ter 15 dígitos", ""},
};

// The instance prefix makes this the suite Tipos/Validador, so the plain TEST(Validador, ...)
// cases below form a separate suite without a parameter.
class Validador : public testing::TestWithParam<CasoValidacao> {};

TEST_P(Validador, ConfereMensagemEDigito)
{
    const CasoValidacao &c = GetParam();
    TDOZuValidador v;
    v.SetTipoDocto(c.tipo);
    v.SetAjustarTamanho(c.ajustarTamanho);
    v.SetExibeDigitoCorreto(c.exibeDigito);
    v.SetComplemento(U(c.complemento));
    v.SetDocumento(U(c.documento));
    const bool lValido = v.Validar();
    EXPECT_EQ(v.MsgErro(), U(c.msgErro));
    // Ties the two ways of reporting together: true must come with an empty message, false with a
    // filled one.
    EXPECT_EQ(lValido, v.MsgErro().isEmpty());
    // A failed check must still leave its digit behind. For cartao_errado the Luhn sum of the
    // first fifteen digits is 8 + 14 + 7 = 29, so 1 is expected although 2 was typed.
    EXPECT_EQ(v.DigitoCalculado(), U(c.digitoCalculado));
    // The free function runs the same rule with the default options.
    if (!c.ajustarTamanho && !c.exibeDigito)
        EXPECT_EQ(ValidarDocumento(c.tipo, U(c.documento), U(c.complemento)), U(c.msgErro));
}

// Names each test after its row. gtest accepts letters, digits and underscores here and refuses
// duplicates, so nome must be unique within the table.
INSTANTIATE_TEST_SUITE_P(Tipos, Validador, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Pins the defaults that later tests rely on: without a SetTipoDocto call the document is judged
// as a CPF.
TEST(Validador, ValoresIniciais)
{
    TDOZuValidador v;
    EXPECT_EQ(v.IgnorarChar(), QStringLiteral("./-"));
    EXPECT_EQ(v.TipoDocto(), docCPF);
    EXPECT_FALSE(v.RaiseExcept());
    EXPECT_FALSE(v.PermiteVazio());
    EXPECT_FALSE(v.AjustarTamanho());
    EXPECT_FALSE(v.ExibeDigitoCorreto());
    EXPECT_FALSE(v.OnMsgErro);
    EXPECT_TRUE(v.MsgErro().isEmpty());
    // Weight limits of the modulus, 2 to 9, the cycle CNPJ uses. CPF needs a higher limit, since
    // its first check digit already reaches weight 10.
    EXPECT_EQ(v.Modulo().MultiplicadorInicial(), 2);
    EXPECT_EQ(v.Modulo().MultiplicadorFinal(), 9);
}

TEST(Validador, DocumentoNovoPedeValidarEGuardaTextoLimpo)
{
    TDOZuValidador v;
    v.SetDocumento(QStringLiteral(" 529.982.247-25 "));
    EXPECT_EQ(v.MsgErro(), QStringLiteral("Função Validar não foi chamada"));
    // Outer blanks and the IgnorarChar characters are gone before Validar is called, while the
    // message still waits for it.
    EXPECT_EQ(v.DoctoValidado(), QStringLiteral("52998224725"));
    EXPECT_TRUE(v.Validar());
    EXPECT_TRUE(v.MsgErro().isEmpty());
    // The same text again changes nothing; changing the type does not reset the message.
    v.SetDocumento(QStringLiteral(" 529.982.247-25 "));
    // The message stays empty from the CPF run, so it says nothing about the new type until
    // Validar runs again; then eleven characters fail the CNPJ length of 14.
    v.SetTipoDocto(docCNPJ);
    EXPECT_TRUE(v.MsgErro().isEmpty());
    EXPECT_FALSE(v.Validar());
}

TEST(Validador, AjustarTamanhoDeixaDocumentoPreenchido)
{
    TDOZuValidador v;
    v.SetAjustarTamanho(true);
    v.SetDocumento(QStringLiteral("123"));
    // The padded text must be readable from DoctoValidado afterwards. The result is left unchecked
    // because the padded number still fails on its check digits.
    v.Validar();
    EXPECT_EQ(v.DoctoValidado(), QStringLiteral("00000000123"));
}

TEST(Validador, PermiteVazioAceitaBrancos)
{
    TDOZuValidador v;
    // Blanks count as an empty document, and this option turns that case from an error into a
    // valid answer.
    v.SetPermiteVazio(true);
    v.SetTipoDocto(docCNH);
    v.SetDocumento(QStringLiteral("   "));
    EXPECT_TRUE(v.Validar());
    EXPECT_TRUE(v.MsgErro().isEmpty());
}

TEST(Validador, IgnorarCharPersonalizado)
{
    TDOZuValidador v;
    // The set now holds the blank in place of the slash. With the default set the same text fails
    // on its length, as the row cpf_branco_no_meio shows.
    v.SetIgnorarChar(QStringLiteral(". -"));
    v.SetDocumento(QStringLiteral("529 982 247 25"));
    EXPECT_TRUE(v.Validar()) << qPrintable(v.MsgErro());
}

TEST(Validador, OnMsgErroAntesDaExcecao)
{
    TDOZuValidador v;
    QStringList lAvisos;
    v.OnMsgErro = [&](const QString &AMensagem) { lAvisos << AMensagem; };
    // From here a failed Validar ends in an exception, so the callback has to run before the throw
    // for the message to reach lAvisos.
    v.SetRaiseExcept(true);
    v.SetDocumento(QStringLiteral("52998224724"));
    try {
        v.Validar();
        FAIL() << "RaiseExcept must raise";
    } catch (const EDOZuValidadorException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CPF inválido."));
    }
    // Exactly one entry: the callback fires once for the failure and gets the same text as the
    // exception.
    EXPECT_EQ(lAvisos, QStringList{QStringLiteral("CPF inválido.")});

    // The validator stays usable after the exception. Clearing the list makes the last check count
    // just the second run.
    lAvisos.clear();
    v.SetDocumento(QStringLiteral("52998224725"));
    EXPECT_TRUE(v.Validar());
    EXPECT_TRUE(lAvisos.isEmpty());
}

// An unknown type raises an exception even though RaiseExcept is off, so callers cannot expect a
// message for it. The text is not empty, which keeps the empty-document answer out of the way.
TEST(Validador, TipoForaDaEnumeracaoLevanta)
{
    TDOZuValidador v;
    v.SetTipoDocto(static_cast<TDOZuValTipoDocto>(40));
    v.SetDocumento(QStringLiteral("123"));
    EXPECT_THROW(v.Validar(), Exception);
}

TEST(Validador, RotulosDeVazio)
{
    // The label in the empty message is separate from the wording of a type's other messages:
    // docCartaoCredito says "Número de Cartão" here but "Cartão deve ter apenas Números" for
    // letters.
    const std::pair<TDOZuValTipoDocto, const char *> kRotulos[] = {
        {docCPF, "CPF"}, {docCNPJ, "CNPJ"}, {docUF, "UF"}, {docInscEst, "Inscrição Estadual"},
        {docNumCheque, "Número de Cheque"}, {docPIS, "PIS"}, {docCEP, "CEP"},
        {docCartaoCredito, "Número de Cartão"}, {docSuframa, "SUFRAMA"}, {docGTIN, "GTIN"},
        {docRenavam, "Renavam"}, {docEmail, "E-Mail"}, {docCNH, "Carteira Nacional de Habilitação"},
        {docPrefixoGTIN, "Prefixo do Código GTIN"}, {docCAEPF, "CAEPF"}, {docPlacaMercosul, "Placa"},
        {docCNS, "Número Cartão Nacional do SUS"}};
    for (const auto &[lTipo, lRotulo] : kRotulos)
        EXPECT_EQ(ValidarDocumento(lTipo, QString(), QString()), U(lRotulo) + QStringLiteral(" não pode ser vazio."));
}

// These functions return the message itself, so an empty string means valid. Null and empty
// strings compare equal in Qt, which lets QString() stand for either.
TEST(Validador, FuncoesLivres)
{
    EXPECT_EQ(ValidarCPF(QStringLiteral("529.982.247-25")), QString());
    EXPECT_EQ(ValidarCPF(QString()), QStringLiteral("CPF não pode ser vazio."));
    EXPECT_EQ(ValidarCNPJ(QStringLiteral("12.ABC.345/01DE-35")), QString());
    EXPECT_EQ(ValidarCNPJ(QStringLiteral("11.222.333/0001-80")), QStringLiteral("CNPJ inválido."));
    EXPECT_EQ(ValidarGTIN(QStringLiteral("7891000315507")), QString());
    EXPECT_EQ(ValidarPrefixoGTIN(QStringLiteral("1400000000007")),
              QStringLiteral("Prefixo \"140\" do GTIN \"1400000000007\" informado inválido"));
    // The exemption word passes in lower case and without a UF.
    EXPECT_EQ(ValidarIE(QStringLiteral("isento"), QString()), QString());

    // More than 11 letters and digits go to the CNPJ rule, with the text unchanged.
    EXPECT_EQ(ValidarCNPJouCPF(QStringLiteral("529.982.247-25")), QString());
    // Punctuation is not counted: 529.982.247-25 has 11 characters and goes to CPF, while this one
    // has 14 and goes to CNPJ.
    EXPECT_EQ(ValidarCNPJouCPF(QStringLiteral("11.222.333/0001-81")), QString());
    EXPECT_EQ(ValidarCNPJouCPF(QStringLiteral("5299822472")), QStringLiteral("CPF deve ter 11 dígitos. (Apenas números)"));
    EXPECT_EQ(ValidarCNPJouCPF(QStringLiteral("529982247250")),
              QStringLiteral("CNPJ deve ter 14 dígitos. (Apenas letras e números)"));

    // The check accepts lower case and the returned text keeps it; only the punctuation is
    // removed. A number that fails gives an empty string.
    EXPECT_EQ(NumerosCNPJouCPFValido(QStringLiteral("12.abc.345/01de-35")), QStringLiteral("12abc34501de35"));
    EXPECT_EQ(NumerosCNPJouCPFValido(QStringLiteral("11.222.333/0001-80")), QString());
}

TEST(Validador, DigitoModulo11)
{
    // Weights run from the right, 2 to 9, then start again at 2. The sum is 102, the remainder by
    // 11 is 3, and 11 - 3 = 8.
    EXPECT_EQ(DigitoModulo11(QStringLiteral("112223330001"), 2, 9), QStringLiteral("8"));
    // With 11 as the limit the ninth digit from the right gets weight 10: sum 295, remainder 9,
    // digit 2. Restarting after 9 would give 255, remainder 2, digit 9.
    EXPECT_EQ(DigitoModulo11(QStringLiteral("529982247"), 2, 11), QStringLiteral("2"));
    // A letter counts as its character code minus 48, so A is 17 and E is 21: sum 459, remainder
    // 8, digit 3.
    EXPECT_EQ(DigitoModulo11(QStringLiteral("12ABC34501DE"), 2, 9), QStringLiteral("3"));
    // No digits leave the sum at 0, and the resulting 11 is written as 0.
    EXPECT_EQ(DigitoModulo11(QString(), 2, 9), QStringLiteral("0"));
    // An access key of 43 digits, weights 2 to 9.
    EXPECT_EQ(DigitoModulo11(QStringLiteral("3523081122233300018155001000000001123456789")), QStringLiteral("1"));
}

// One separator is chosen for the whole text, then the items go through the e-mail rule; the
// message of a refused item becomes the answer for the list.
TEST(Validador, ListaEmail)
{
    EXPECT_EQ(ValidarListaEmail(QStringLiteral("fulano@empresa.com.br")), QString());
    EXPECT_EQ(ValidarListaEmail(QStringLiteral("fulano@empresa.com.br;ciclano@empresa.com.br")), QString());
    EXPECT_EQ(ValidarListaEmail(QStringLiteral("fulano@empresa.com.br|ciclano@empresa.com.br")), QString());
    // Strict splitting keeps the blank after the separator, which the e-mail rule refuses.
    EXPECT_EQ(ValidarListaEmail(QStringLiteral("fulano@empresa.com.br; ciclano@empresa.com.br")),
              QStringLiteral("e-mail inválido!"));
    // ";" wins over ",": the comma stays inside an item and is refused there.
    EXPECT_EQ(ValidarListaEmail(QStringLiteral("fulano@empresa.com.br;a,b@empresa.com.br")),
              QStringLiteral("e-mail inválido!"));
    // Without a ";" the comma separates. The second item has 5 characters, so its length message
    // shows that items after the first are checked too.
    EXPECT_EQ(ValidarListaEmail(QStringLiteral("fulano@empresa.com.br,x@y.z")),
              QStringLiteral("e-mail não pode conter menos do que 8 caracteres!"));
    EXPECT_EQ(ValidarListaEmail(QString()), QStringLiteral("E-Mail não pode ser vazio."));
}

struct CasoFormato {
    const char *nome;
    // The pointer type also selects the QString overload of FormatarCEP, which has an integer
    // overload as well.
    QString (*funcao)(const QString &);
    const char *entrada, *saida;
};

// Masks adjust the length but do not check digits: cheque 12344 is padded to 0012344 and masked
// although its digit should be 3 (sum 30, remainder 8). The side on which a CEP is filled depends
// on its length: 123 is padded left to 00123 and then right to 00123000, while 1234567 is padded
// left to 01234567. Thirteen characters fit neither CPF nor CNPJ and come back unchanged.
const CasoFormato kFormatos[] = {
    {"cpf", FormatarCPF, "52998224725", "529.982.247-25"},
    {"cpf_curto_completa", FormatarCPF, "123", "000.000.001-23"},
    {"cpf_longo_corta", FormatarCPF, "529.982.247-250", "529.982.247-25"},
    {"cnpj", FormatarCNPJ, "11222333000181", "11.222.333/0001-81"},
    {"cnpj_alfanumerico", FormatarCNPJ, "12abc34501de35", "12.abc.345/01de-35"},
    {"caepf", FormatarCAEPF, "12345678900100", "123.456.789/001-00"},
    {"cnpj_ou_cpf_11", FormatarCNPJouCPF, "529 982 247 25", "529.982.247-25"},
    {"cnpj_ou_cpf_14", FormatarCNPJouCPF, "12ABC34501DE35", "12.ABC.345/01DE-35"},
    {"cnpj_ou_cpf_13_inalterado", FormatarCNPJouCPF, "1234567890123", "1234567890123"},
    {"placa", FormatarPlaca, " abc1d23 ", "ABC-1D23"},
    {"cheque", FormatarCheque, "12344", "001234-4"},
    {"pis", FormatarPIS, "12034567899", "12.03456.789.9"},
    {"cep_oito", FormatarCEP, "01310100", "01310-100"},
    {"cep_cinco_completa_a_direita", FormatarCEP, "12345", "12345-000"},
    {"cep_sete_completa_a_esquerda", FormatarCEP, "1234567", "01234-567"},
    {"cep_tres_vira_cinco", FormatarCEP, "123", "00123-000"},
    {"suframa_inalterado", FormatarSUFRAMA, "10.1234-569", "10.1234-569"},
};

class Formatar : public testing::TestWithParam<CasoFormato> {};

TEST_P(Formatar, AplicaMascara)
{
    EXPECT_EQ(GetParam().funcao(U(GetParam().entrada)), U(GetParam().saida));
}

INSTANTIATE_TEST_SUITE_P(Mascaras, Formatar, testing::ValuesIn(kFormatos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Formatar, CEPInteiroEMetodoDoValidador)
{
    // An integer cannot hold the leading zero, so 1310100 has to be padded to 01310100 before the
    // hyphen is placed.
    EXPECT_EQ(FormatarCEP(1310100), QStringLiteral("01310-100"));
    TDOZuValidador v;
    v.SetTipoDocto(docCNPJ);
    v.SetDocumento(QStringLiteral("12abc34501de35"));
    // The method gives upper case, while the free FormatarCNPJ keeps the case it receives, as its
    // row above shows.
    EXPECT_EQ(v.Formatar(), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(v.MsgErro(), QStringLiteral("Função Validar não foi chamada")) << "Formatar does not validate";
    v.SetTipoDocto(docGTIN);
    // The document survives the change of type. GTIN adds no mask here and does not object to the
    // letters, since formatting applies no rule.
    EXPECT_EQ(v.Formatar(), QStringLiteral("12ABC34501DE35"));
}

}  // namespace
