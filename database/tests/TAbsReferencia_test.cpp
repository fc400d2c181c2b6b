#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsReferencia.h"
#include "TExceptionBancoDados.h"
#include "uT_TipoComumException.h"

namespace {

int LinhasDoArquivo(const char *pTabela)
{
    for (const auto &t : TAbsReferencia::Tabelas())
        if (QLatin1String(t.Tabela) == QLatin1String(pTabela))
            return int(TAbsReferencia::Dados(t).count('\n')) - 1;
    return -1;
}

using BaseNovaComReferencia = BaseComReferencia;

// A new database holds every shipped row, and finds what an operator looks for first.
TEST_F(BaseNovaComReferencia, TemCadaTabelaInteira)
{
    for (const auto &t : TAbsReferencia::Tabelas())
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(t.Tabela))).AsInteger(),
                  LinhasDoArquivo(t.Tabela))
            << t.Tabela;
    struct Caso {
        const char *sql, *esperado;
    };
    const Caso kCasos[] = {
        {"select MUNICIPIO || '/' || UF from UF_MUNICIPIO_IBGE where CODIGO_MUNICIPIO = 3550308", "SAO PAULO/SP"},
        {"select DESCRICAO from PAISES where CODIGO = 1058", "BRASIL"},
        {"select DESCRICAO from BANCO where ID = 748", "BANCO COOPERATIVO SICREDI S.A."},
        {"select NATUREZA_OPERACAO from CFOP where CFOP = '5102'", "VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS"},
        {"select DESCRICAO from SITUACAO_TRIB where CODIGO = '060'",
         "ICMS cobrado anteriormente por substituição tributária"},
        {"select count(*) from SITUACAO_TRIB where CODIGO = '841'", "1"},
        {"select STATUS from CLASSIFICACAO_FISCAL where CLASSIFICACAO = '85171300'", "0"},
        {"select count(*) from CLASSIFICACAO_FISCAL_CEST L join CLASSIFICACAO_FISCAL N on N.ID = L.FK_CLASSIFICACAO "
         "join CEST C on C.ID = L.FK_CEST where N.CLASSIFICACAO = '22021000' and C.CODIGO = '0300700'",
         "1"},
        {"select count(*) from RTC_CLASSTRIB where CST = '000' and CCLASSTRIB = '000001' and DATA_INI <= current_date "
         "and DATA_FIM is null",
         "1"},
        {"select cast(IBS_RED_N_ALIQUOTA as integer) from RTC_CLASSTRIB where CCLASSTRIB = '200001'", "100"},
        {"select CODIGO from LISTA_SERVICO_NACIONAL where CODIGO = '101011000'", "101011000"},
    };
    for (const Caso &c : kCasos)
        EXPECT_EQ(Valor(QString::fromUtf8(c.sql)).AsString().toStdString(), c.esperado) << c.sql;
    // Rows the operator adds later take IDs after the shipped ones.
    EXPECT_GT(Valor("select gen_id(GEN_CLASSIFICACAO_FISCAL, 0) from RDB$DATABASE").AsInteger(),
              Valor("select max(ID) from CLASSIFICACAO_FISCAL").AsInteger() - 1);
}

// A table the operator emptied stays empty at start; asked to, the shipped rows come back,
// the one he changed stays his.
TEST_F(BaseNovaComReferencia, RestaurarTrazDeVoltaOQueFoiApagado)
{
    Executar("update UF_MUNICIPIO_IBGE set MUNICIPIO = 'SAMPA' where CODIGO_MUNICIPIO = 3550308");
    Executar("delete from UF_MUNICIPIO_IBGE where CODIGO_MUNICIPIO <> 3550308");
    EXPECT_EQ(TAbsReferencia::Atualizar(FBase.get(), true).Inseridas, 0);
    EXPECT_EQ(Valor("select count(*) from UF_MUNICIPIO_IBGE").AsInteger(), 1);

    const TAbsReferencia::TResultado r = TAbsReferencia::Restaurar(FBase.get(), QStringLiteral("UF_MUNICIPIO_IBGE"));
    EXPECT_EQ(r.Inseridas, LinhasDoArquivo("UF_MUNICIPIO_IBGE") - 1);
    EXPECT_EQ(Valor("select count(*) from UF_MUNICIPIO_IBGE").AsInteger(), LinhasDoArquivo("UF_MUNICIPIO_IBGE"));
    EXPECT_EQ(Valor("select MUNICIPIO from UF_MUNICIPIO_IBGE where CODIGO_MUNICIPIO = 3550308").AsString(),
              QStringLiteral("SAMPA"));
    EXPECT_THROW(TAbsReferencia::Restaurar(FBase.get(), QStringLiteral("CADASTRO")), Exception);
}

TEST_F(BaseNovaComReferencia, AbrirDeNovoNaoReleNada)
{
    const TAbsReferencia::TResultado r = TAbsReferencia::Atualizar(FBase.get());
    EXPECT_EQ(r.TabelasFeitas, 0);
    EXPECT_TRUE(r.Erros.isEmpty());
}

// A small CFOP shipment, its next one, and an operator in between.
const TAbsReferencia::TTabela &CfopDeTeste()
{
    static const TAbsReferencia::TTabela t = {"cfop.tsv", "CFOP", "GEN_CFOP",
                                              {{"CFOP", TAbsReferencia::TTipo::Texto, true}, {"NATUREZA_OPERACAO"}, {"OBSERVACAO"}},
                                              {}};
    return t;
}

QByteArray Remessa(std::initializer_list<const char *> pLinhas)
{
    QByteArray r = "CFOP\tNATUREZA_OPERACAO\tOBSERVACAO\n";
    for (const char *l : pLinhas)
        r += QByteArray(l) + '\n';
    return r;
}

using ReferenciaAtualizada = BaseTemporaria;

TEST_F(ReferenciaAtualizada, TrazONovoSemTocarNoQueOOperadorMudou)
{
    const auto t = CfopDeTeste();
    TAbsReferencia::TResultado r = TAbsReferencia::AtualizarTabela(
        FBase.get(), t, Remessa({"5102\tVENDA A\tobs", "5405\tVENDA B\tobs", "6102\tVENDA C\tobs", "5101\tVENDA D\tobs"}));
    EXPECT_EQ(r.Inseridas, 4);
    // The operator's work: one row changed, one deleted, one of his own.
    Executar("update CFOP set NATUREZA_OPERACAO = 'MINHA VENDA' where CFOP = '5405'");
    Executar("delete from CFOP where CFOP = '6102'");
    Executar("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO, OBSERVACAO) values (900, '5949', 'OUTRA MINHA', 'x')");

    const QByteArray lSegunda = Remessa({"5102\tVENDA A2\tobs", "5405\tVENDA B2\tobs", "6102\tVENDA C2\tobs",
                                         "5101\tVENDA D\tobs", "5949\tOUTRAS\tobs", "5910\tBONIFICACAO\tobs"});
    r = TAbsReferencia::AtualizarTabela(FBase.get(), t, lSegunda);
    EXPECT_EQ(r.Inseridas, 1);
    EXPECT_EQ(r.Atualizadas, 1);
    EXPECT_EQ(r.Preservadas, 3);
    struct Caso {
        const char *cfop, *natureza;
    };
    const Caso kCasos[] = {
        {"5102", "VENDA A2"},     // as shipped: takes the new text
        {"5405", "MINHA VENDA"},  // changed by the operator: kept
        {"6102", ""},             // deleted by the operator: not brought back
        {"5101", "VENDA D"},      // the same in both shipments
        {"5949", "OUTRA MINHA"},  // the operator's own row with a shipped code: kept
        {"5910", "BONIFICACAO"},  // new in the shipment: inserted
    };
    for (const Caso &c : kCasos) {
        EXPECT_EQ(Valor(QStringLiteral("select NATUREZA_OPERACAO from CFOP where CFOP = '%1'").arg(QLatin1String(c.cfop)))
                      .AsString()
                      .toStdString(),
                  c.natureza)
            << c.cfop;
        EXPECT_LE(Valor(QStringLiteral("select count(*) from CFOP where CFOP = '%1'").arg(QLatin1String(c.cfop))).AsInteger(), 1);
    }
    // The same shipment again reads nothing; forced, it finds nothing to do.
    EXPECT_EQ(TAbsReferencia::AtualizarTabela(FBase.get(), t, lSegunda).TabelasFeitas, 0);
    r = TAbsReferencia::AtualizarTabela(FBase.get(), t, lSegunda, true);
    EXPECT_EQ(r.TabelasFeitas, 1);
    EXPECT_EQ(r.Inseridas + r.Atualizadas, 0);
    // A row the operator turned back to the shipped text is the shipment's again.
    Executar("update CFOP set NATUREZA_OPERACAO = 'VENDA B2' where CFOP = '5405'");
    TAbsReferencia::AtualizarTabela(FBase.get(), t, lSegunda, true);
    TAbsReferencia::AtualizarTabela(FBase.get(), t, Remessa({"5405\tVENDA B3\tobs"}));
    EXPECT_EQ(Valor("select NATUREZA_OPERACAO from CFOP where CFOP = '5405'").AsString(), QStringLiteral("VENDA B3"));
}

TEST_F(ReferenciaAtualizada, UmaTabelaQueFalhaVoltaInteira)
{
    // The second row's code does not fit its column: the first is not left behind.
    EXPECT_THROW(TAbsReferencia::AtualizarTabela(FBase.get(), CfopDeTeste(),
                                                 Remessa({"5102\tVENDA\tobs", "5102123\tLONGO\tobs"})),
                 TExceptionBancoDados);
    EXPECT_EQ(Valor("select count(*) from CFOP").AsInteger(), 0);
    EXPECT_TRUE(Valor("select VERSAO from SYS_REFERENCIA where TABELA = 'CFOP'").IsEmpty() ||
                Valor("select VERSAO from SYS_REFERENCIA where TABELA = 'CFOP'").IsNull());
    EXPECT_THROW(TAbsReferencia::AtualizarTabela(FBase.get(), CfopDeTeste(), "CFOP\tOUTRA\n5102\tx\n"),
                 TExceptionErroInterno);
}

// Two workstations starting a new program at once: the second leaves the table to the first.
TEST_F(ReferenciaAtualizada, OutraEstacaoAtualizandoFicaComATabela)
{
    TAbsDataBase lOutra;
    ASSERT_TRUE(lOutra.Conectar(Conexao()));
    TAbsTransaction t(&lOutra);
    t.StartTransaction();
    lOutra.ExecuteSQL(&t, QStringLiteral("update or insert into SYS_REFERENCIA (TABELA) values ('CFOP') matching (TABELA)"));
    const TAbsReferencia::TResultado r =
        TAbsReferencia::AtualizarTabela(FBase.get(), CfopDeTeste(), Remessa({"5102\tVENDA\tobs"}));
    t.Rollback();
    EXPECT_EQ(r.TabelasOcupadas, 1);
    EXPECT_EQ(Valor("select count(*) from CFOP").AsInteger(), 0);
}

// A database of an earlier program, with rows of its operator, opened by this one.
TEST_F(ReferenciaAtualizada, BaseExistenteRecebeAsTabelasNaAbertura)
{
    Executar("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO, OBSERVACAO) values (1, '5102', 'VENDA DA CASA', 'x')");
    Executar("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (1, 0, 'VENDA DA CASA')");
    FBase.reset();
    CargaInicial lCarga;
    FBase = std::make_unique<TAbsDataBase>();
    ASSERT_TRUE(FBase->Conectar(Conexao()));
    EXPECT_EQ(Valor("select count(*) from CLASSIFICACAO_FISCAL").AsInteger(), LinhasDoArquivo("CLASSIFICACAO_FISCAL"));
    EXPECT_EQ(Valor("select list(NATUREZA_OPERACAO) from CFOP where CFOP = '5102'").AsString(), QStringLiteral("VENDA DA CASA"));
    // The rows of a new installation are for new databases only.
    EXPECT_EQ(Valor("select count(*) from TIPO_PEDIDO").AsInteger(), 1);
}

}  // namespace
