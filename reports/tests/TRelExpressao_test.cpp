/*
 * Compiles expression texts and checks what they evaluate to, or how they are refused, without
 * generating a report. The fixture plays both partners of an expression: as resolver it turns
 * names into fields, parameters and slots, and as environment it supplies accumulators, the page
 * number and the print moment. Avaliar joins the two steps and turns the result into text, so the
 * table of cases compares strings. The table of errors stops at compiling, while the last test
 * reaches an error that depends on the row's values.
 */
#include <gtest/gtest.h>

#include "RelatorioTeste.h"
#include "TField.h"
#include "reports/TRelExpressao.h"
#include "reports/TRelParametro.h"
#include "reports/TRelPipeline.h"
#include "uT_TipoComumException.h"

namespace {

// One row of data, one parameter, the page and the clock: what an expression reads.
class Expressoes : public testing::Test, public TRelResolvedor, public TRelAmbiente {
protected:
    // The pipeline gets its data set before Iniciar, and TearDown ends it while the table still
    // exists. The parameter NOME shares its name with a field: NOME gives "Ana" and :NOME gives
    // "O'Brien", so the colon decides which is read.
    void SetUp() override
    {
        FTabela = RelatorioTeste::Tabela({{"NOME", ftString, 20}, {"VALOR", ftBCD, 2}, {"QTD", ftInteger}, {"DATA", ftDate},
                                          {"VAZIO", ftString, 10}, {"NOME COMPOSTO", ftString, 10}},
                                         {{Variant(QStringLiteral("Ana")), Variant(Currency(10.5)), Variant(3),
                                           Variant::FromDate(EncodeDate(2024, 3, 5)), Variant::Null(),
                                           Variant(QStringLiteral("x"))}});
        FPipeline.SetNome(QStringLiteral("Pipe"));
        FPipeline.SetDataSet(FTabela.get());
        FPipeline.Iniciar(nullptr);
        FParametros.Add(QStringLiteral("EMPRESA"), TRelTipoParametro::Inteiro).SetValor(Variant(7));
        FParametros.Add(QStringLiteral("NOME"), TRelTipoParametro::Texto).SetValor(Variant(QStringLiteral("O'Brien")));
    }
    void TearDown() override { FPipeline.Terminar(); }

    QString Avaliar(const QString &pTexto)
    {
        return TRelAritmetica::ComoTexto(TRelExpressao::Compilar(pTexto, *this)->Avaliar(*this));
    }

    // An unqualified name or the qualifier Pipe, in whatever case, leads to the one pipeline;
    // Outro.NOME is turned away by the first test. A field the pipeline lacks comes back as null
    // and is reported as false.
    bool ResolverCampo(const QString &pPipeline, const QString &pCampo, TRelPipeline *&pDono, TField *&pCampoResolvido) override
    {
        if (!pPipeline.isEmpty() && pPipeline.compare(QStringLiteral("Pipe"), Qt::CaseInsensitive) != 0)
            return false;
        pDono = &FPipeline;
        pCampoResolvido = FPipeline.Campo(pCampo);
        return pCampoResolvido != nullptr;
    }
    TRelPipeline *PipelineDoCorpo() override { return &FPipeline; }
    TRelParametro *ResolverParametro(const QString &pNome) override { return FParametros.Find(pNome); }
    // TOTAL takes slot 0, whose accumulator holds 100, so TOTAL + 1 gives 101. The value -1 means
    // the name is no variable.
    int ResolverVariavel(const QString &pNome) override
    {
        return pNome.compare(QStringLiteral("TOTAL"), Qt::CaseInsensitive) == 0 ? 0 : -1;
    }
    // Slot 1 holds 42, so SOMA(VALOR) yields 42 and not the row's 10.5: the result has to come
    // from the accumulator. Returning -1 makes the compiler refuse the aggregate.
    int RegistrarAgregado(TRelCalculo, const TRelNo *) override { return FAgregadosPermitidos ? 1 : -1; }
    Variant Acumulador(int pSlot) const override { return pSlot == 0 ? Variant(100) : Variant(Currency(42)); }
    int Pagina() const override { return 2; }
    // Half a day past midnight, hence 12:00 for HORA.
    TDateTime MomentoImpressao() const override { return EncodeDate(2024, 12, 31) + 0.5; }

    // Declared before the pipeline that points at it, so it is destroyed after it.
    std::unique_ptr<TAbsMemDataSet> FTabela;
    TRelPipeline FPipeline;
    TRelParametros FParametros;
    bool FAgregadosPermitidos = true;
};

struct TCaso {
    const char *Nome;
    const char *Expressao;
    const char *Resultado;
};

// Results follow from the fixture's row, with VALOR 10.5 and QTD 3: VALOR / 4 is 2,625, and
// TAMANHO(NOME) is 3, plus 1 for the null, making 4. A bare DATA is the print date although the
// row has a field of that name; Pipe.DATA reaches the field. Null joins text as an empty string
// but makes a sum null. PAGINAS yields a marker character instead of a number.
const TCaso kCasos[] = {
    {"texto_literal_com_aspa", "'d''Ávila'", "d'Ávila"},
    {"campo_simples", "NOME", "Ana"},
    {"campo_qualificado", "Pipe.NOME", "Ana"},
    {"campo_entre_colchetes", "[NOME COMPOSTO]", "x"},
    {"concatena_numero", "'Qtd: ' + QTD", "Qtd: 3"},
    {"nulo_concatenado_e_vazio", "'[' + VAZIO + ']'", "[]"},
    {"nulo_em_conta_e_nulo", "QTD + VAZIO", ""},
    {"inteiros_ficam_inteiros", "QTD * 2 + 1", "7"},
    {"moeda_exata", "VALOR * 3", "31,5"},
    {"precedencia_e_parenteses", "(QTD + 1) * (2 - 4)", "-8"},
    {"divisao", "VALOR / 4", "2,625"},
    {"comparacao_e_se", "SE(VALOR > 10, 'alto', 'baixo')", "alto"},
    {"logica", "SE(QTD = 3 E NAO (NOME = 'Bia') OU FALSO, 'sim', 'nao')", "sim"},
    {"comparacao_com_nulo_e_falsa", "SE(VAZIO = 'x', 'sim', 'nao')", "nao"},
    {"parametro", "'Empresa ' + :EMPRESA", "Empresa 7"},
    {"parametro_texto_com_aspa", ":NOME", "O'Brien"},
    {"variavel", "TOTAL + 1", "101"},
    {"agregado", "SOMA(VALOR)", "42"},
    {"pagina", "'Página ' + PAGINA", "Página 2"},
    {"data_da_impressao", "FORMATAR('dd/mm/yyyy', DATA)", "31/12/2024"},
    {"hora_da_impressao", "FORMATAR('hh:nn', HORA)", "12:00"},
    {"formatar_numero_ptbr", "FORMATAR(',0.00', VALOR * 1000)", "10.500,00"},
    {"formatar_data_do_campo", "FORMATAR('yyyy-mm-dd', Pipe.DATA)", "2024-03-05"},
    {"funcoes_de_texto", "MAIUSCULAS(NOME) + MINUSCULAS('X') + APARAR('  a ') + COPIA('abcdef', 2, 3)", "ANAxabcd"},
    {"tamanho_e_vazio", "TAMANHO(NOME) + SE(VAZIO(VAZIO), 1, 0)", "4"},
    {"nulo_com_alternativa", "NULO(VAZIO, '-')", "-"},
    {"numero_de_texto", "NUMERO('2,5') * 2", "5"},
    {"arredondar", "ARREDONDAR(2.345, 2)", "2,35"},
    {"linha", "LINHA", "1"},
    {"total_de_paginas_vira_marca", "PAGINA + ' de ' + PAGINAS", "2 de \xee\x80\x80"},
};

class ExpressoesCasos : public Expressoes, public testing::WithParamInterface<TCaso> {};

TEST_P(ExpressoesCasos, Calcula)
{
    EXPECT_EQ(Avaliar(QString::fromUtf8(GetParam().Expressao)), QString::fromUtf8(GetParam().Resultado));
}

// Nome becomes part of the test's name, so it must be unique in the table and use only ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tabela, ExpressoesCasos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.Nome); });

struct TCasoErro {
    const char *Nome;
    const char *Expressao;
    const char *Mensagem;
};

const TCasoErro kErros[] = {
    {"nome_desconhecido", "PRECO * 2", "nome \"PRECO\" desconhecido"},
    {"campo_qualificado_desconhecido", "Outro.NOME", "campo \"Outro.NOME\" desconhecido"},
    {"parametro_desconhecido", ":FILIAL", "parâmetro \"FILIAL\" não existe"},
    {"funcao_desconhecida", "RAIZ(4)", "função \"RAIZ\" desconhecida"},
    {"argumentos_demais", "SE(1, 2)", "SE recebe 3 argumento(s)"},
    {"texto_aberto", "'abc", "texto sem aspa de fechamento"},
    {"parentese_aberto", "(1 + 2", "esperava \")\""},
    {"sobra_no_fim", "1 2", "\"2\" inesperado"},
    {"total_de_paginas_em_conta", "PAGINAS * 2", "PAGINAS só pode ser juntado a textos"},
    {"total_de_paginas_em_funcao", "SE(1 = 1, PAGINAS, 0)", "PAGINAS só pode ser juntado a textos"},
    {"caractere_estranho", "1 # 2", "caractere \"#\" não reconhecido"},
};

class ExpressoesErros : public Expressoes, public testing::WithParamInterface<TCasoErro> {};

TEST_P(ExpressoesErros, RecusaComMotivo)
{
    // Compiling alone must throw; nothing is evaluated here. The message has to carry both the
    // reason and the expression as it was written.
    try {
        TRelExpressao::Compilar(QString::fromUtf8(GetParam().Expressao), *this);
        FAIL() << "compilou";
    } catch (const TExceptionValidacao &E) {
        EXPECT_TRUE(E.Message().contains(QString::fromUtf8(GetParam().Mensagem))) << E.Message().toStdString();
        EXPECT_TRUE(E.Message().contains(QString::fromUtf8(GetParam().Expressao))) << E.Message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, ExpressoesErros, testing::ValuesIn(kErros),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST_F(Expressoes, AgregadoForaDeLugarERecusado)
{
    // Cleared before compiling, because aggregates are registered while the text is compiled.
    FAgregadosPermitidos = false;
    EXPECT_THROW(TRelExpressao::Compilar(QStringLiteral("SOMA(VALOR)"), *this), TExceptionValidacao);
}

TEST_F(Expressoes, DivisaoPorZeroDizAExpressao)
{
    // QTD is 3 in the row, so the divisor comes to 0 through the data. The message must quote the
    // whole expression, not just the failing part.
    try {
        Avaliar(QStringLiteral("VALOR / (QTD - 3)"));
        FAIL();
    } catch (const TExceptionValidacao &E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("VALOR / (QTD - 3)")));
        EXPECT_TRUE(E.Message().contains(QStringLiteral("Divisão por zero")));
    }
}

}  // namespace
