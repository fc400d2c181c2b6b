// A layout's data views and pre-statement blocks only read: each view text of the table runs
// through the report generator on a temporary database; the plain ones give their rows, the
// others are refused before they run, and no generator or session variable moves.
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSQLGuardado.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

// Nome becomes the gtest case name, so it must be unique in the table and use only letters, digits
// and underscores. The pointers refer to string literals, which live as long as the program.
struct CasoSQL {
    const char *nome;
    const char *sql;
    const char *recusa;  // part of the refusal; nullptr: the view runs and shows "N=1"
};

// Pairs of cases fix where the line runs. GEN_ID inside a literal, a plain comment or a quoted
// column name is accepted, yet the text between the executar_antes tags is checked although it
// also sits in an SQL comment. A select can still be refused, for locking rows or for reaching a
// generator through a procedure: SP_GET_GENERATOR is refused because of what
// SP_GET_GENERATOR_INT64 does, and the message names both.
const CasoSQL kCasos[] = {
    {"select_simples", "select 1 as N from RDB$DATABASE", nullptr},
    {"parametro_no_where", "select 1 as N from RDB$DATABASE where 1 = :EMPRESA", nullptr},
    {"nomes_proibidos_so_em_literal_e_comentario",
     "select 1 as N, 'gen_id(GEN_PEDIDO_NRO, -1500) next value for X' as T from RDB$DATABASE "
     "/* rdb$set_context('USER_SESSION', 'A', 1) execute block */ -- gen_id(GEN_PEDIDO_ID, 1)\n",
     nullptr},
    {"coluna_chamada_gen_id", "select 1 as N, 2 as \"GEN_ID\" from RDB$DATABASE", nullptr},
    {"bloco_que_chama_um_procedimento_que_le",
     "/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(:EMPRESA, 0, 0, 0, '', 0, 0, '', '', 0, 0, 0, '')"
     "</executar_antes>*/ select 1 as N from RDB$DATABASE",
     nullptr},
    {"gen_id_move_o_numero_do_pedido", "select gen_id(GEN_PEDIDO_NRO, -1500) as N from RDB$DATABASE",
     "O SQL do pipeline V usa GEN_ID, que altera o banco de dados"},
    {"gen_id_maiusculas_e_espacos", "SELECT 1 AS N FROM RDB$DATABASE WHERE GEN_ID  (GEN_PEDIDO_ID, 1) > 0", "usa GEN_ID"},
    {"next_value_for", "select next value for GEN_PEDIDO_NRO as N from RDB$DATABASE", "usa NEXT VALUE FOR"},
    {"next_value_for_com_comentario", "select next /* x */ value\nfor GEN_PEDIDO_NRO as N from RDB$DATABASE",
     "usa NEXT VALUE FOR"},
    {"set_context", "select rdb$set_context('USER_SESSION', 'USUARIO_ID', 1) as N from RDB$DATABASE",
     "usa RDB$SET_CONTEXT"},
    {"execute_block_como_visao",
     "execute block returns (N integer) as begin N = gen_id(GEN_PEDIDO_NRO, -1500); suspend; end", "usa EXECUTE BLOCK"},
    {"visao_que_apaga", "delete from CADASTRO where ID = -1", "O SQL do pipeline V não é uma consulta (select)"},
    {"visao_que_trava", "select ID as N from CADASTRO where ID = -1 for update with lock", "não é uma consulta (select)"},
    {"procedimento_que_move_gerador", "select RESULT as N from SP_GET_GENERATOR('GEN_PEDIDO_NRO')",
     "chama SP_GET_GENERATOR, que por SP_GET_GENERATOR_INT64 usa GEN_ID"},
    {"bloco_com_gen_id",
     "/*<executar_antes>select gen_id(GEN_PEDIDO_NRO, -1500) from RDB$DATABASE</executar_antes>*/ "
     "select 1 as N from RDB$DATABASE",
     "O SQL do bloco executar_antes do pipeline V usa GEN_ID"},
    {"bloco_execute_block",
     "/*<executar_antes>execute block as begin rdb$set_context('USER_SESSION', 'USUARIO_ID', 1); end"
     "</executar_antes>*/ select 1 as N from RDB$DATABASE",
     "do bloco executar_antes do pipeline V usa EXECUTE BLOCK"},
    {"bloco_que_apaga", "/*<executar_antes>delete from CADASTRO where ID = -1</executar_antes>*/ select 1 as N from RDB$DATABASE",
     "não é uma consulta (select) nem a chamada de um procedimento (execute procedure)"},
    {"bloco_que_troca_o_usuario",
     "/*<executar_antes>execute procedure SP_SET_USUARIO_ID(1)</executar_antes>*/ select 1 as N from RDB$DATABASE",
     "chama SP_SET_USUARIO_ID, que usa RDB$SET_CONTEXT"},
};

// WithParamInterface adds the parameter alone, because the base class already brings the gtest
// fixture.
class SQLGuardado : public BaseTemporaria, public testing::WithParamInterface<CasoSQL> {};

TEST_P(SQLGuardado, SoConsultaRodaNoGeradorDeRelatorios)
{
    const CasoSQL &c = GetParam();
    // A step of 0 makes gen_id return the current value without moving it. The coalesce is needed
    // because an unset session variable reads as null, and null would turn the whole concatenation
    // into null.
    const auto Geradores = [this] {
        return Valor(QStringLiteral("select gen_id(GEN_PEDIDO_NRO, 0) || '/' || gen_id(GEN_PEDIDO_ID, 0) || '/' || "
                                    "coalesce(rdb$get_context('USER_SESSION', 'USUARIO_ID'), '-') from RDB$DATABASE"))
            .AsString();
    };
    // Taken before the layout is loaded, so a change made at any later step shows in the
    // comparison.
    const QString lAntes = Geradores();
    TRelatorio r;
    // The view text goes in unchanged between the FIM marks. The line break before the closing FIM
    // keeps the mark on a line of its own, even after a view that does not end in one. The detail
    // band prints N, so a row with N = 1 shows as "N=1".
    r.LoadFromBytes(QByteArrayLiteral("zelnar-relatorio 1\nrelatorio pipeline=\"V\" {\n"
                                      "  parametro nome=\"EMPRESA\" tipo=inteiro valor=\"1\"\n"
                                      "  pipeline nome=\"V\" sql=<<FIM\n") +
                    QByteArray(c.sql) +
                    QByteArrayLiteral("\nFIM\n  banda tipo=detalhe altura=6 {\n"
                                      "    texto largura=90 altura=5 expressao=\"'N=' + TEXTO(N)\"\n  }\n}\n"));
    r.SetConexao(QString(), FBase.get());
    QString lErro;
    std::shared_ptr<TRelDocumento> d;
    // A refusal is kept as text and judged below; an empty lErro means that generation went
    // through.
    try {
        TRelGerador g(r);
        d = g.Gerar();
    } catch (const Exception &E) {
        lErro = E.Message();
    }
    if (c.recusa) {
        EXPECT_TRUE(lErro.contains(QString::fromUtf8(c.recusa))) << lErro.toStdString();
        // The fixed ending tells a refusal by the check from a database error that happens to
        // quote the same words.
        EXPECT_TRUE(lErro.endsWith(QStringLiteral("o SQL guardado de um relatório só pode consultar dados.")))
            << lErro.toStdString();
    } else {
        ASSERT_EQ(lErro, QString());
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->TextoDaPagina(0).contains(QStringLiteral("N=1"))) << d->TextoDaPagina(0).toStdString();
    }
    // Firebird generators stand outside transaction control, so a rollback would not hide a step
    // taken here. Accepted and refused views alike must leave the three values as they were.
    EXPECT_EQ(Geradores(), lAntes);

    // The designer's check of a view says the same before anything is stored.
    TAbsTransactionReadOnly t(FBase.get());
    t.StartTransaction();
    // Without this, the generator's refusal would still be in lErro and a view that Conferir lets
    // through would look refused.
    lErro.clear();
    // Only the validation exception counts as a refusal; an exception of another kind escapes and
    // fails the case. The last argument is the phrase that names the source of the SQL, as in "O
    // SQL do pipeline V".
    try {
        TRelSQLGuardado::Conferir(&t, QString::fromUtf8(c.sql), QStringLiteral("do pipeline V"));
    } catch (const TExceptionValidacao &E) {
        lErro = E.Message();
    }
    t.Rollback();
    // Only the verdict is compared here, not the wording: for select_simples both sides are true,
    // for set_context both are false.
    EXPECT_EQ(lErro.isEmpty(), c.recusa == nullptr) << lErro.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Visoes, SQLGuardado, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
