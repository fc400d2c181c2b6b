/*
 * Tests saving a product through the BaseCadastroProduto fixture, which supplies the product
 * record p, the child records forn, cb and conv, and helpers that save, run SQL and read single
 * values. A typical test starts a record with Novo(), changes fields through P(), saves with
 * Salvar(), then compares the error text and the database rows. Parameterized suites cover the
 * proposed reference, the refusals on saving and the abbreviation check. Many expectations rest on
 * the next product ID being 57, so seeded rival products take IDs from 1000 up.
 */
#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"

namespace {

// The text Salvar() yields when the save raised nothing. It is a std::string, so tests that go
// through Mensagem(), which compares as a QString, spell out the same text themselves.
const std::string kSemErro = "<sem erro>";

class Produto : public BaseCadastroProduto {};

// Checks the defaults of a fresh record, both as stored numbers and as display text, then saves it
// with one supplier row. The reference was left blank, and the saved row holds the ID as text.
TEST_F(Produto, NovoComecaComOsPadroesEGravaComOsFilhos)
{
    Novo();
    EXPECT_EQ(P("TIPO")->AsInteger(), 0);
    EXPECT_EQ(P("VALIDADE_TIPO")->AsInteger(), 2);
    EXPECT_EQ(P("SITEMERCADO_STATUS")->AsInteger(), 2);
    EXPECT_EQ(P("FATOR_CONVERSAO")->AsInteger(), 1);
    EXPECT_EQ(P("TIPO")->DisplayText(), QStringLiteral("00 - Mercadoria para Revenda"));
    EXPECT_EQ(P("VALIDADE_TIPO")->DisplayText(), QStringLiteral("Indeterminada"));
    // The supplier row is added but not posted here; the single PRODUTO_FORNECEDOR row counted
    // below shows that saving the product also writes its pending children.
    forn->Incluir();
    forn->Campo(QStringLiteral("FK_FORNECEDOR"))->SetAsInteger(50);
    EXPECT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select REFERENCIA from PRODUTO where ID = 57")).AsString(), QStringLiteral("57"));
    EXPECT_EQ(Valor(QStringLiteral("select OBSERVACAO from PRODUTO where ID = 57")).IsNull(), true);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_FORNECEDOR where FK_PRODUTO = 57")).AsInteger(), 1);
    // With no barcode of its own the product gets one equal to its ID.
    EXPECT_EQ(Valor(QStringLiteral("select CODIGO_BARRA from PRODUTO_CODIGO_BARRA where FK_PRODUTO = 57")).AsString(),
              QStringLiteral("57"));
}

// Weight codes are handed out from the top: the first product gets 99999 and the second 99998. The
// loop needs both saves to succeed, hence ASSERT, because the second code depends on the first
// being stored.
TEST_F(Produto, CodigoDePesoDesceDe99999)
{
    for (int lEsperado : {99999, 99998}) {
        Novo("QUEIJO");
        P("UTILIZA_BALANCA_PESO")->SetAsString(QStringLiteral("S"));
        ASSERT_EQ(Salvar(), kSemErro);
        EXPECT_EQ(Valor(QStringLiteral("select CODIGO_PESO from PRODUTO where ID = %1").arg(P("ID")->AsInteger())).AsInteger(),
                  lEsperado);
    }
    // Once 1 is in use, the lowest free code from 2 up.
    Executar(QStringLiteral("update PRODUTO set CODIGO_PESO = 1 where CODIGO_PESO = 99999"));
    // Codes 1 and 2 are now both taken, so the search that starts from 2 must step over it and
    // give 3.
    Executar(QStringLiteral("update PRODUTO set CODIGO_PESO = 2 where CODIGO_PESO = 99998"));
    Novo("PRESUNTO");
    P("UTILIZA_BALANCA_PESO")->SetAsString(QStringLiteral("S"));
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select CODIGO_PESO from PRODUTO where ID = %1").arg(P("ID")->AsInteger())).AsInteger(), 3);
    // Not sold by weight: the code goes.
    p->Editar();
    // The product saved just above already holds code 3, so a null afterwards shows that the save
    // cleared it, not that it was never set.
    P("UTILIZA_BALANCA_PESO")->SetAsString(QStringLiteral("N"));
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_TRUE(Valor(QStringLiteral("select CODIGO_PESO from PRODUTO where ID = %1").arg(P("ID")->AsInteger())).IsNull());
}

// One case of the reference proposal: the references already held by products and by grades, and
// the one product 57 must receive.
struct CasoReferencia {
    const char *nome;
    QStringList produtos;  // references other products already hold
    QStringList grades;
    const char *esperada;
};

class ReferenciaProposta : public BaseCadastroProduto, public testing::WithParamInterface<CasoReferencia> {};

TEST_P(ReferenciaProposta, PrimeiraLivre)
{
    // With this switch on, a taken ID is followed by 57_R and then by letters. The test that
    // leaves the fixture's setting alone expects 57R instead, without the underscore.
    Geral()->ProdutoReferenciaUtiliza = true;
    // One counter serves both loops, so no two seeded rows share an ID, and starting at 1000 keeps
    // them clear of the 57 the new product will get.
    int lId = 1000;
    for (const QString &r : GetParam().produtos)
        Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (%1, 'OUTRO', '%2')").arg(lId++).arg(r));
    // References held by grades block a proposal just as those of products do: the case with 57 on
    // a grade expects 57_R.
    for (const QString &r : GetParam().grades)
        Executar(QStringLiteral("insert into PRODUTO_GRADE (ID, DESCRICAO, REFERENCIA) values (%1, 'GRADE', '%2')").arg(lId++).arg(r));
    Novo();
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select REFERENCIA from PRODUTO where ID = 57")).AsString(),
              QString::fromUtf8(GetParam().esperada));
}

// Builds the references that must be taken before a late letter is proposed: 57, 57_R, then 57A
// onward up to and including the letter in pAte. For "V" that is 2 + 22 = 24 entries. Only the
// first character of pAte is read, and a letter not in the literal yields the whole list.
QStringList Letras(const char *pAte)
{
    QStringList l{QStringLiteral("57"), QStringLiteral("57_R")};
    for (QChar c : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV")) {
        l << QStringLiteral("57") + c;
        // Tested after the append, so the last letter asked for is itself in the list.
        if (c == QLatin1Char(*pAte))
            break;
    }
    return l;
}

// The cases follow the search order: the bare ID, then _R, then letters. With everything up to 57V
// taken the answer is 57X, so 57W is not proposed although it is free.
const CasoReferencia kReferencias[] = {
    {"livre", {}, {}, "57"},
    {"id_usado", {"57"}, {}, "57_R"},
    {"id_e_R_usados", {"57", "57_R"}, {}, "57A"},
    {"id_numa_grade", {}, {"57"}, "57_R"},
    {"pula_o_W", Letras("V"), {}, "57X"},
};
INSTANTIATE_TEST_SUITE_P(Produto, ReferenciaProposta, testing::ValuesIn(kReferencias),
                         [](const auto &info) { return std::string(info.param.nome); });

// Same clash as the id_usado case, but without turning ProdutoReferenciaUtiliza on, which changes
// the proposal from 57_R to 57R.
TEST_F(Produto, ReferenciaEmBrancoAposGravarEhOIdOuOIdComR)
{
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (1000, 'OUTRO', '57')"));
    Novo();
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select REFERENCIA from PRODUTO where ID = 57")).AsString(), QStringLiteral("57R"));
}

// One refusal: preparar spoils a product that would otherwise save, and mensagem is the exact text
// expected. The callback takes the fixture itself, so it can change fields, child records,
// settings or tables.
struct CasoRecusa {
    const char *nome;
    std::function<void(BaseCadastroProduto &)> preparar;
    const char *mensagem;
};

class RecusaAoGravar : public BaseCadastroProduto, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaAoGravar, NadaEhGravadoEORegistroContinuaEmEdicao)
{
    // Product 1000 and the combo are the rivals that the repeated reference cases run into,
    // through XYZ and CMB1.
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (1000, 'OUTRO', 'XYZ')"));
    Executar(QStringLiteral("insert into PRODUTO_COMBO (ID, DESCRICAO, CODIGO_COMBO) values (1, 'COMBO', 'CMB1')"));
    // Counted after the seed product is in, so any difference after the failed save could only
    // come from the product under test.
    const int lAntes = Produtos();
    Novo();
    // Runs between Novo() and Salvar(), because it works on the record being inserted. The other
    // tests show that Novo() followed directly by Salvar() succeeds, so the refusal comes from
    // what this changes.
    GetParam().preparar(*this);
    EXPECT_EQ(Salvar(), std::string(GetParam().mensagem));
    EXPECT_EQ(Produtos(), lAntes);
    // The user must be able to correct the data and try again, so the failed save has to leave the
    // record in insertion.
    EXPECT_EQ(p->DtSet()->State(), dsInsert);
}

const CasoRecusa kRecusas[] = {
    {"sem_descricao", [](BaseCadastroProduto &t) { t.P("DESCRICAO")->Clear(); },
     "O campo Descrição não pode estar em branco !"},
    {"sem_unidade", [](BaseCadastroProduto &t) { t.P("FK_PRODUTO_UNIDADE")->Clear(); },
     "O campo Unidade não pode estar em branco !"},
    {"nenhuma_unidade_cadastrada",
     [](BaseCadastroProduto &t) {
         t.P("FK_PRODUTO_UNIDADE")->Clear();
         // With no units at all the message changes: a blank unit alone gives the short text of
         // the case above, while an empty table tells the user where to register units.
         t.Executar(QStringLiteral("delete from PRODUTO_UNIDADE"));
     },
     "Não há unidade cadastrada!\rCadastre as unidades em Cadastro > Estoque > Unidades (ou no + ao lado de Unidade) e "
     "escolha a do produto."},
    {"custo_negativo", [](BaseCadastroProduto &t) { t.P("CUSTO")->SetAsFloat(-0.01); },
     "o campo \"Último valor de compra\" não pode ser negativo!"},
    {"flex_acima_de_100", [](BaseCadastroProduto &t) { t.P("DESCONTO_FLEX_MAXIMO")->SetAsFloat(100.01); },
     "O desconto flex não pode ser maior do que 100%"},
    {"validade_sem_dias", [](BaseCadastroProduto &t) { t.P("VALIDADE_TIPO")->SetAsInteger(1); },
     "O campo \"Validade Dias\" deve ser maior do que zero quando o tipo\nde validade for Garantia ou Validade!"},
    {"referencia_repetida", [](BaseCadastroProduto &t) { t.P("REFERENCIA")->SetAsString(QStringLiteral("XYZ")); },
     "Referencia já cadastrada!"},
    {"referencia_de_combo", [](BaseCadastroProduto &t) { t.P("REFERENCIA")->SetAsString(QStringLiteral("CMB1")); },
     "A referencia do produto não pode ser igual ao código de um Combo cadastrado!"},
    {"minimo_de_venda_negativo", [](BaseCadastroProduto &t) { t.P("VALOR_MINIMO_VENDA")->SetAsFloat(-1); },
     "Valor Mínimo de Venda não pode ser negativo !"},
    {"escala_sem_cnpj", [](BaseCadastroProduto &t) { t.P("IND_ESCALA_TIPO")->SetAsInteger(1); },
     "Por favor preencha o CNPJ do fabricante!"},
    {"site_sem_peso", [](BaseCadastroProduto &t) { t.P("SITE_UTILIZA")->SetAsString(QStringLiteral("S")); },
     "Por favor, informe Peso Bruto maior que zero !"},
    {"segunda_unidade_entre_as_conversoes",
     // The conversion posted first: a second unit set afterwards is the product's own refusal.
     [](BaseCadastroProduto &t) {
         t.conv->Incluir();
         t.conv->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->SetAsInteger(2);
         t.conv->Gravar();
         t.P("FK_PRODUTO_UNIDADE_2")->SetAsInteger(2);
     },
     "Unidade do fator conversão não pode estar duplicada!"},
    {"barra_repetida",
     [](BaseCadastroProduto &t) {
         // The barcode belongs to product 1000, so the clash is with another product and not
         // within the list of the new one.
         t.Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 1000, '123')"));
         t.cb->Incluir();
         t.cb->Campo(QStringLiteral("CODIGO_BARRA"))->SetAsString(QStringLiteral("123"));
     },
     "Este codigo de barras ja existe, por favor tente outro!"},
    {"sem_ncm_quando_emite_nota", [](BaseCadastroProduto &t) { t.Geral()->Fiscal()->NotaFiscalModelo55 = true; },
     "A Classificação Fiscal não pode estar em branco!"},
    {"fornecedor_em_branco", [](BaseCadastroProduto &t) { t.forn->Incluir(); }, "O Campo Fornecedor não pode estar em Branco"},
};
INSTANTIATE_TEST_SUITE_P(Produto, RecusaAoGravar, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

// An inactive product skips the ordinary rules, so the blank description passes here although the
// sem_descricao case refuses it. The Ifood link is the rule that still applies to it.
TEST_F(Produto, InativarVinculadoAoIfoodEhRecusadoMasInativoNaoPassaPelasOutrasRegras)
{
    Novo();
    ASSERT_EQ(Salvar(), kSemErro);
    p->Editar();
    P("STATUS")->SetAsInteger(1);
    P("DESCRICAO")->Clear();
    EXPECT_EQ(Salvar(), kSemErro);

    // The link is created only after the first inactive save, which had to succeed without it.
    Executar(QStringLiteral("insert into IFOOD_PRODUTO_IMPORTADO (ID, FK_PRODUTO) values (1, 57)"));
    EXPECT_EQ(p->VerificarStatusIfood(), QStringLiteral("Sim"));
    p->Editar();
    // STATUS is still 1 from the earlier save, so editing just the description is enough to
    // trigger the refusal; the status need not change in the same edit.
    P("DESCRICAO")->SetAsString(QStringLiteral("CABO"));
    EXPECT_EQ(Salvar(), std::string("Não é possível inativar produto que está vinculado com o Ifood!"));
}

// On a new record, each change to a service type takes a fresh ID and adds a barcode equal to it.
// Two changes therefore leave consecutive IDs and two barcode rows, the current one holding the
// later ID.
TEST_F(Produto, ServicoNovoTiraUmIdEUmaBarraACadaTroca)
{
    p->Incluir();
    P("TIPO")->SetAsInteger(1);
    // Read after the first change of type, since that change already replaces the ID given by
    // Incluir().
    const int lPrimeiro = P("ID")->AsInteger();
    P("TIPO")->SetAsInteger(2);
    EXPECT_EQ(P("ID")->AsInteger(), lPrimeiro + 1);
    cb->Gravar();
    EXPECT_EQ(cb->DtSet()->RecordCount(), 2);
    EXPECT_EQ(cb->Campo(QStringLiteral("CODIGO_BARRA"))->AsString(), QString::number(lPrimeiro + 1));
}

// Checks the conversions between shown text and stored code. The number in the text is not the
// code: "09 - Serviço" stores 1, and text that matches no entry stores -1.
TEST_F(Produto, TextosDosCodigos)
{
    p->Incluir();
    P("TIPO")->SetText(QStringLiteral("09 - Serviço"));
    EXPECT_EQ(P("TIPO")->AsInteger(), 1);
    P("TIPO")->SetText(QStringLiteral("nada disso"));
    EXPECT_EQ(P("TIPO")->AsInteger(), -1);
    P("SITE_UTILIZA")->SetText(QStringLiteral("Sim"));
    EXPECT_EQ(P("SITE_UTILIZA")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(P("SITE_UTILIZA")->DisplayText(), QStringLiteral("Sim"));
    // A conversion factor of zero is replaced by 1 as soon as it is set, without waiting for the
    // save.
    P("FATOR_CONVERSAO")->SetAsInteger(0);
    EXPECT_EQ(P("FATOR_CONVERSAO")->AsInteger(), 1);
    // The check digits are wrong: for 11.222.333/0001 they work out to 81, not 00. The error comes
    // from setting the field, not from saving.
    EXPECT_EQ(Mensagem([this] { P("IND_ESCALA_CNPJ")->SetAsString(QStringLiteral("11.222.333/0001-00")); }),
              QStringLiteral("CNPJ Inválido"));
    // This is what the input mask leaves when nothing was typed, so it must count as blank and not
    // as an invalid number.
    EXPECT_EQ(Mensagem([this] { P("IND_ESCALA_CNPJ")->SetAsString(QStringLiteral(".   .   /    -")); }),
              QStringLiteral("<sem erro>"));
}

// One case of the abbreviation check: the UTILIZA_REFERENCIA setting, the text tried and the
// message expected.
struct CasoSigla {
    const char *nome;
    const char *utilizaReferencia;
    const char *sigla;
    const char *mensagem;
};
class Sigla : public BaseCadastroProduto, public testing::WithParamInterface<CasoSigla> {};
TEST_P(Sigla, VerificaStrings)
{
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (1000, 'OUTRO', 'ABC')"));
    // The setting must be in the table before VerificaStrings runs, as it decides whether the
    // format rule applies.
    Executar(QStringLiteral("update PARAMETROS set UTILIZA_REFERENCIA = '%1'").arg(QLatin1String(GetParam().utilizaReferencia)));
    EXPECT_EQ(Mensagem([this] { p->VerificaStrings(QString::fromUtf8(GetParam().sigla)); }),
              QString::fromUtf8(GetParam().mensagem));
}
// With S the text may have at most three characters, all letters, so ABCD and A1 are refused. With
// N the format is not checked and ABCD1 passes. The duplicate check runs under both settings and
// ignores case: abc clashes with the stored ABC.
const CasoSigla kSiglas[] = {
    {"tres_letras", "S", "XY", "<sem erro>"},
    {"em_branco", "S", "", "<sem erro>"},
    {"quatro_letras", "S", "ABCD", "A Sigla deve conter 3 ou menos letras. Exemplo: ABC"},
    {"com_digito", "S", "A1", "A Sigla deve conter 3 ou menos letras. Exemplo: ABC"},
    {"ja_usada_minuscula", "S", "abc", "Referencia já Cadastrada!"},
    {"sem_sigla_qualquer_texto", "N", "ABCD1", "<sem erro>"},
    {"sem_sigla_ja_usada", "N", "abc", "Referencia já Cadastrada!"},
};
INSTANTIATE_TEST_SUITE_P(Produto, Sigla, testing::ValuesIn(kSiglas),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// Follows the link between the fiscal classification key and its shown code in both directions:
// key 7 shows 85444900, and entering 85444900 brings back key 7.
TEST_F(Produto, NcmMostraAClassificacaoELimpaAsDerivadas)
{
    Executar(QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, DESCRICAO, STATUS) "
                            "values (7, 1, '85444900', 'CABOS', 0)"));
    Novo();
    // Must be set before the classification, because changing that is what clears the IPI key; set
    // afterwards, the value 3 would still be there.
    P("FK_CLASSIFICACAO_IPI")->SetAsInteger(3);
    P("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(7);
    EXPECT_EQ(P("LKP_CF")->AsString(), QStringLiteral("85444900"));
    EXPECT_TRUE(P("FK_CLASSIFICACAO_IPI")->IsNull());
    // Emptied so that the 7 read at the end can only come from the lookup by code.
    P("FK_CLASSIFICACAO_FISCAL")->Clear();
    P("LKP_CF")->SetAsString(QStringLiteral("85444900"));
    EXPECT_EQ(P("FK_CLASSIFICACAO_FISCAL")->AsInteger(), 7);
}

}  // namespace
