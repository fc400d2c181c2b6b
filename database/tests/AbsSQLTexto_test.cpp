/*
 * Checks, without a database, how SQL text is taken apart before it goes to the server. Two tables
 * of cases drive the parameterized tests: one for turning named parameters into question marks,
 * the other for extracting the block of SQL written in a leading comment. A last test covers
 * recognising an execute block that returns rows. A new case is usually just a new table row.
 */
#include <gtest/gtest.h>
#include "TAbsQuery.h"

namespace {

struct CasoParametros {
    const char *nome;
    const char *sql;
    const char *servidor;
    const char *nomes;  // comma-joined
};

// One name is listed for each question mark, in order and in the case it was written: ":P, :p"
// gives "P,p". A question mark already in the text takes an empty name, hence ",N", so positions
// still match. Literals, quoted identifiers and comments are left alone, and an unclosed literal
// runs to the end. In an execute block only the header's parameters change, since the body's :Z is
// a variable of the block. When a leading block is cut, the blank after it stays.
const CasoParametros kCasosParametros[] = {
    {"simples", "select * from T where ID = :ID", "select * from T where ID = ?", "ID"},
    {"dois_pontos_em_literal", "select ':X', '12:30' from T where A = :A", "select ':X', '12:30' from T where A = ?", "A"},
    {"aspas_dobradas_no_literal", "select 'it''s :not' from T where B=:B", "select 'it''s :not' from T where B=?", "B"},
    {"comentario_de_bloco", "select /* :NAO */ 1 from T where C = :C", "select /* :NAO */ 1 from T where C = ?", "C"},
    {"comentario_de_linha", "select 1 -- :NAO\nfrom T where D = :D", "select 1 -- :NAO\nfrom T where D = ?", "D"},
    {"identificador_entre_aspas", "select \"A:B\" from T where E = :E", "select \"A:B\" from T where E = ?", "E"},
    {"repetido", "select :P, :p from T", "select ?, ? from T", "P,p"},
    {"interrogacao", "insert into T values (?, :N)", "insert into T values (?, ?)", ",N"},
    {"literal_nao_fechado", "select 'abc :X", "select 'abc :X", ""},
    {"execute_block_corpo_intocado",
     "execute block (X int = :X) returns (Y int) as declare Z int; begin Z = :X; Y = :Z; suspend; end",
     "execute block (X int = ?) returns (Y int) as declare Z int; begin Z = :X; Y = :Z; suspend; end", "X"},
    {"create_procedure_intocado", "create or alter procedure P (A int) as begin A = :A; end",
     "create or alter procedure P (A int) as begin A = :A; end", ""},
    {"nome_com_cifrao_e_digitos", "select :A1_$B from T", "select ? from T", "A1_$B"},
    // The block has run on its own; the server gets the statement after it.
    {"bloco_antes_fica_fora", "/*<executar_antes>update T set A = :X</executar_antes>*/ select :Y from T",
     " select ? from T", "Y"},
    {"bloco_com_fim_de_comentario_no_literal",
     "/*<executar_antes>execute procedure P('a*/b')</executar_antes>*/select 1 from T", "select 1 from T", ""},
};

class ExtrairParametros : public testing::TestWithParam<CasoParametros> {};

TEST_P(ExtrairParametros, TrocaSoOsParametrosDeFora)
{
    // Qualified, because the fixture class above has the same name as the function.
    const auto r = AbsSQLTexto::ExtrairParametros(QString::fromUtf8(GetParam().sql));
    EXPECT_EQ(r.SQLServidor, QString::fromUtf8(GetParam().servidor));
    EXPECT_EQ(r.Nomes.join(QLatin1Char(',')), QString::fromUtf8(GetParam().nomes));
}

// The case's nome becomes part of the test name, so it must be unique in its table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Textos, ExtrairParametros, testing::ValuesIn(kCasosParametros),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoBloco {
    const char *nome;
    const char *sql;
    const char *bloco;
};

// An empty bloco means that no block was found. Blanks may come before the block and the tags may
// be in upper case, but a block without its closing tag does not count. The last case repeats the
// closing tag inside a later literal, to show that the content ends at the first one.
const CasoBloco kCasosBloco[] = {
    {"sem_bloco", "select 1 from RDB$DATABASE", ""},
    {"bloco_no_inicio", "  /*<executar_antes>update T set A = 1</executar_antes>*/ select A from T", "update T set A = 1"},
    {"tags_em_maiusculas", "/*<EXECUTAR_ANTES>delete from T</EXECUTAR_ANTES>*/select 1", "delete from T"},
    {"sem_fechamento", "/*<executar_antes>update T set A = 1 */ select 1", ""},
    // Tags anywhere but at the start are text of the statement, never a block to run.
    {"tags_num_literal_do_filtro",
     "select * from T where (NOME LIKE '%/*<executar_antes>delete from U</executar_antes>*/%')", ""},
    {"tags_num_comentario_depois", "select 1 from T /*<executar_antes>delete from U</executar_antes>*/", ""},
    {"ate_o_primeiro_fechamento",
     "/*<executar_antes>update T set A = 1</executar_antes>*/ select * from T where B = '</executar_antes>*/'",
     "update T set A = 1"},
};

class BlocoExecutarAntes : public testing::TestWithParam<CasoBloco> {};

TEST_P(BlocoExecutarAntes, ExtraiOConteudo)
{
    EXPECT_EQ(TAbsSQL::BlocoExecutarAntes(QString::fromUtf8(GetParam().sql)), QString::fromUtf8(GetParam().bloco));
}

INSTANTIATE_TEST_SUITE_P(Textos, BlocoExecutarAntes, testing::ValuesIn(kCasosBloco),
                         [](const auto &info) { return std::string(info.param.nome); });

// Both conditions are needed: the second text begins as an execute block but has no returns, and
// the third has the word, in a comment, but begins with select.
TEST(ExecuteBlockComRetorno, PeloInicioEPeloRETURNS)
{
    EXPECT_TRUE(AbsSQLTexto::ExecuteBlockComRetorno("  execute block returns (X int) as begin X = 1; suspend; end"));
    EXPECT_FALSE(AbsSQLTexto::ExecuteBlockComRetorno("execute block as begin end"));
    EXPECT_FALSE(AbsSQLTexto::ExecuteBlockComRetorno("select 1 from RDB$DATABASE -- returns"));
}

}  // namespace
