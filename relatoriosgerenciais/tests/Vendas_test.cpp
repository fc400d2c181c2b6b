/*
 * Checks TDMRel_Vendas at three depths: the filter text alone, the order numbers a statement
 * returns, and the text read back from a rendered PDF. In the table-driven suites a fresh module
 * is built on FBase, the row's Ajuste sets its filters, and only then is a statement or file
 * produced from them. One more table lists filters that must be refused before anything runs. The
 * expected numbers are literals bound to the orders in the test database, so changing those orders
 * shifts totals in many cases at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BaseVendas.h"
#include "TAbsQuery.h"
#include "relatorio/uTRel_Visualisador.h"
#include "relatoriosgerenciais/mDMRel_Vendas.h"
#include "uT_TipoComumException.h"

// The sales reports over a month of orders: the shared WHERE builder and its
// subtitles, the filters a statement cannot take, and every report rendered to a
// PDF whose totals are those of the orders.

namespace {

using Ajuste = std::function<void(TDMRel_Vendas &)>;

// Goes through UTF-8 because many literals compared here carry accents, as in "Período"; a Latin-1
// conversion would turn such a letter into two characters and those comparisons would fail.
QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// ---- the WHERE builder ---------------------------------------------------------------------

struct CasoFiltro {
    // Also becomes the gtest name suffix, so it must be unique within its table and hold only
    // ASCII letters, digits and underscores.
    const char *nome;
    Ajuste ajuste;
    const char *filtro;  // the whole text MontarFiltro builds
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the same namespace
// as CasoFiltro. Without it a failing case would be shown as a dump of the struct's bytes. The
// other case types follow the same pattern.
void PrintTo(const CasoFiltro &c, std::ostream *os)
{
    *os << c.nome;
}

// The first two rows pin the default: ORIGEM starts at 0 and yields a clause by itself, while 255
// removes it. Rows that set 255 therefore show only the clauses of their own filters. A status may
// stand for a list: RelSt_BaixadoFaturado becomes in (2,4), while RelSt_Cancelado becomes a plain
// = 3.
const CasoFiltro kFiltros[] = {
    {"nada_filtra_a_origem_zero", [](TDMRel_Vendas &) {}, "(Ped.ORIGEM = 0)"},
    {"origem_255_qualquer", [](TDMRel_Vendas &m) { m.SetOrigem(255); }, ""},
    {"baixados_faturados", [](TDMRel_Vendas &m) { m.SetStatus(RelSt_BaixadoFaturado); },
     "(Ped.STATUS in (2,4)) and (Ped.ORIGEM = 0)"},
    {"cancelados", [](TDMRel_Vendas &m) { m.SetStatus(RelSt_Cancelado); }, "(Ped.STATUS = 3) and (Ped.ORIGEM = 0)"},
    {"ids_na_ordem",
     [](TDMRel_Vendas &m) {
         // The setters are called in a different order from the expected clauses: the text follows
         // the builder's fixed sequence, from FK_EMPRESA to FK_VENDEDOR_EXTERNO, and not the order
         // of the calls.
         m.SetOrigem(255);
         m.SetVendedorExterno(6);
         m.SetEmpresa(1);
         m.SetUsuario(4);
         m.SetCliente(2);
         m.SetFornecedor(3);
         m.SetVendedor(5);
     },
     "(Ped.FK_EMPRESA = 1) and (Ped.FK_CADASTRO = 2) and (Ped.FK_FORNECEDOR = 3) and (Ped.FK_USUARIO_PED = 4) and "
     "(Ped.FK_VENDEDOR = 5) and (Ped.FK_VENDEDOR_EXTERNO = 6)"},
    {"numeros_como_texto_aspas_dobradas",
     [](TDMRel_Vendas &m) {
         m.SetOrigem(255);
         // The quote inside the number must come out doubled, 10'1 as '10''1'. Left single, it
         // would end the SQL literal early and the rest would be read as SQL.
         m.SetNroPedido(S("10'1"));
         m.SetSeuNroPedido(S("A-7"));
     },
     "(Ped.SEU_NRO_PEDIDO = 'A-7') and (Ped.NRO_PEDIDO = '10''1')"},
    {"periodo_de_emissao",
     [](TDMRel_Vendas &m) {
         m.SetOrigem(255);
         // Dates enter the statement month first, so 1 March 2026 becomes '03/01/2026', whereas
         // the subtitles show the same day as 01/03/2026.
         m.SetDataIni(EncodeDate(2026, 3, 1));
         m.SetDataFim(EncodeDate(2026, 3, 31));
     },
     "(Ped.DATA_EMISSAO between '03/01/2026' and '03/31/2026')"},
    {"periodo_de_saida",
     [](TDMRel_Vendas &m) {
         m.SetOrigem(255);
         // The date type changes only the column the period is tested on, DATA_SAIDA_ENTRADA in
         // place of DATA_EMISSAO; the bounds are written the same way.
         m.SetDataTipo(DtVd3_Saida);
         m.SetDataIni(EncodeDate(2026, 3, 1));
         m.SetDataFim(EncodeDate(2026, 3, 31));
     },
     "(Ped.DATA_SAIDA_ENTRADA between '03/01/2026' and '03/31/2026')"},
    {"periodo_invertido_nada",
     [](TDMRel_Vendas &m) {
         m.SetOrigem(255);
         // A start after the end yields no clause at all, where a between with these bounds would
         // match no row. The next case shows the same for a period with a single bound.
         m.SetDataIni(EncodeDate(2026, 3, 31));
         m.SetDataFim(EncodeDate(2026, 3, 1));
     },
     ""},
    {"meio_periodo_nada",
     [](TDMRel_Vendas &m) {
         m.SetOrigem(255);
         m.SetDataIni(EncodeDate(2026, 3, 1));
     },
     ""},
    {"vencimento_sem_data",
     [](TDMRel_Vendas &m) {
         m.SetOrigem(255);
         // This date type has no column in the shared filter, so MontarFiltro adds nothing for it.
         // The refusal comes from the report's own builder, as the case
         // data_de_pagamento_sem_condicao shows.
         m.SetDataTipo(DtVd3_Vencimento);
         m.SetDataIni(EncodeDate(2026, 3, 1));
         m.SetDataFim(EncodeDate(2026, 3, 31));
     },
     ""},
    {"ufs_pelo_endereco_do_pedido_ou_principal",
     [](TDMRel_Vendas &m) {
         m.SetOrigem(255);
         // The order's own address decides; the customer's address with TIPO_ENDERECO 0 counts
         // only when FK_CADASTRO_ENDERECO is null. The line breaks and the double space after "or"
         // belong to the expected text, since the comparison is exact.
         m.UFs() << S("SP") << S("RJ");
     },
     "(exists (select 1 from CADASTRO_ENDERECO CE where ((CE.ID = coalesce(Ped.FK_CADASTRO_ENDERECO, 0)) or "
     "(Ped.FK_CADASTRO_ENDERECO is null and CE.TIPO_ENDERECO = 0 and CE.FK_CADASTRO = Cad.ID)) and (\n"
     "(CE.UF LIKE 'SP')\n or  (CE.UF LIKE 'RJ'))))"},
    {"municipios_qualquer_endereco",
     [](TDMRel_Vendas &m) {
         m.SetOrigem(255);
         // Unlike the UFs filter, this one ignores which address the order uses: one address of
         // the customer in a listed city is enough.
         m.Municipios() << 3509502 << 3550308;
     },
     "(exists (select 1 from CADASTRO_ENDERECO CE inner join UF_MUNICIPIO_IBGE IBGE on (IBGE.ID = "
     "CE.FK_UF_MUNICIPIO_IBGE) where CE.FK_CADASTRO = Cad.ID and (IBGE.CODIGO_MUNICIPIO in (3509502,3550308))))"},
    {"situacao_ramo_regiao_nota_especificacao",
     [](TDMRel_Vendas &m) {
         // The origin is left alone here, so its default clause turns up in the middle of the
         // others, between the customer's region and the order's situation.
         m.SetSituacao(8);
         m.SetRamoAtividade(2);
         m.SetRegiaoID(3);
         m.SetNroNfe(5001);
         m.SetEspecificacao(1);
     },
     "(NF.NRO_NOTA = 5001) and (Cad.fk_regiao = 3) and (Ped.ORIGEM = 0) and (Ped.FK_PEDIDO_SITUACAO = 8) and "
     "(Cad.FK_CAD_RAMO_ATIVIDADE = 2) and (ProEsp.ID = 1)"},
};

class Vendas : public BaseVendas {
protected:
    // The module's own statement run as the viewer would run it: one column of every row.
    static QStringList Linhas(TDMRel_Vendas &m, const char *pCampo)
    {
        // Needs a statement already built by one of the Montar methods. Rows are taken in the
        // order the SQL returns them, so a caller can check sorting too, and the query is closed
        // at the end so that the module is left ready for another statement.
        QStringList r;
        m.Query()->Open();
        for (; !m.Query()->Eof(); m.Query()->Next())
            r << m.Query()->FieldByName(S(pCampo)).AsString();
        m.Query()->Close();
        return r;
    }
};

// Vendas already derives from testing::Test, so only the parameter interface is mixed in;
// testing::TestWithParam would bring a second Test base.
class FiltroVendas : public Vendas, public testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltroVendas, MontarFiltro)
{
    TDMRel_Vendas m(nullptr, FBase.get());
    GetParam().ajuste(m);
    // The string starts with leftovers so that the comparison also proves MontarFiltro replaces
    // what it receives; a builder that only appended would fail even the cases that expect an
    // empty text.
    QString f = S("resto de outro relatório");
    m.MontarFiltro(f);
    EXPECT_EQ(f.toStdString(), std::string(GetParam().filtro));
}

INSTANTIATE_TEST_SUITE_P(Casos, FiltroVendas, testing::ValuesIn(kFiltros),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- what reaches the rows ------------------------------------------------------------------

struct CasoLinhas {
    const char *nome;
    Ajuste ajuste;
    const char *pedidos;  // NRO_PEDIDO of the summary's rows, in order
};

void PrintTo(const CasoLinhas &c, std::ostream *os)
{
    *os << c.nome;
}

// By default 1002, a return, and 1008, of another origin, stay out. Order 1004 ties the address
// cases together: the RJ case returns it and the SP case does not, because its delivery address
// decides, yet the city case returns it as well because any address of its customer may match.
const CasoLinhas kLinhas[] = {
    {"padrao_vendas_de_origem_zero_todos_os_status", [](TDMRel_Vendas &) {}, "1001,1003,1004,1005,1006,1007,1009"},
    {"origem_255_inclui_a_outra", [](TDMRel_Vendas &m) { m.SetOrigem(255); },
     "1001,1003,1004,1005,1006,1007,1008,1009"},
    {"devolucoes_entram", [](TDMRel_Vendas &m) { m.SetIncluirDevolucao(TTrTp_PedidoDevVenda); },
     "1001,1002,1003,1004,1005,1006,1007,1009"},
    {"uf_rj_pelo_endereco_de_entrega", [](TDMRel_Vendas &m) { m.UFs() << S("RJ"); }, "1004"},
    {"uf_sp_pelo_principal_sem_entrega", [](TDMRel_Vendas &m) { m.UFs() << S("SP"); }, "1001,1003,1005,1006,1009"},
    {"municipio_em_qualquer_endereco", [](TDMRel_Vendas &m) { m.Municipios() << 3509502; }, "1004,1005,1006"},
    {"valor_maior_ou_igual_150",
     [](TDMRel_Vendas &m) {
         m.SetFiltroValorPedido(MaiorOuIgual);
         m.SetValorPedido(S("150,00"));
     },
     "1001,1003,1005,1006"},
    {"valor_com_milhar_e_virgula",
     [](TDMRel_Vendas &m) {
         // "1.500,5" has to be read as 1500.5. Were the point taken for the decimal mark, the
         // limit would be near 1.5 and order 1003, worth 300,00, would drop out of the result.
         m.SetFiltroValorPedido(Menor);
         m.SetValorPedido(S("1.500,5"));
         m.SetOrigem(255);
         m.SetStatus(RelSt_Faturado);
     },
     "1003,1006"},
    {"terminal", [](TDMRel_Vendas &m) { m.SetNroTerminal(3); }, "1001"},
    {"maior_venda_primeiro", [](TDMRel_Vendas &m) { m.SetOrdem(TpOrdMaiorVenda); },
     "1001,1003,1006,1005,1007,1004,1009"},
    {"periodo_de_saida", [](TDMRel_Vendas &m) {
         // The same seven orders return as in the default case, but 1001 moves from first to last,
         // so this row checks the sorting along with the period.
         m.SetDataTipo(DtVd3_Saida);
         m.SetDataIni(EncodeDate(2026, 3, 11));
         m.SetDataFim(EncodeDate(2026, 3, 20));
     },
     "1003,1004,1005,1006,1007,1009,1001"},
};

class LinhasVendas : public Vendas, public testing::WithParamInterface<CasoLinhas> {};

TEST_P(LinhasVendas, Resumido)
{
    TDMRel_Vendas m(nullptr, FBase.get());
    GetParam().ajuste(m);
    m.MontarSQLAnalitico();
    // Joining the numbers lets one comparison catch a missing row, an extra row and a wrong order.
    EXPECT_EQ(Linhas(m, "NRO_PEDIDO").join(QLatin1Char(',')), S(GetParam().pedidos));
}

INSTANTIATE_TEST_SUITE_P(Casos, LinhasVendas, testing::ValuesIn(kLinhas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Vendas, SubtitulosDoValorDoPeriodoEDoStatus)
{
    TDMRel_Vendas m(nullptr, FBase.get());
    m.SetFiltroValorPedido(MaiorOuIgual);
    // One typed value appears in two forms: the subtitle shows 150,00 with the comma, while the
    // statement must carry 150.00, as SQL takes only the point for decimals.
    m.SetValorPedido(S("150,00"));
    m.MontarSQLAnalitico();
    EXPECT_EQ(m.Rotulo(S("vendas/ppRep_Analitico"), S("ppLbl_SubTiTulo_Analitico")),
              S("Pedidos com Valor Total Maior Ou Igual a 150,00 - Status: Todos"));
    EXPECT_TRUE(m.Query()->SQL().Text().contains(S("(PED.TOTAL_PEDIDO >= 150.00)"))) << m.Query()->SQL().Text().toStdString();

    // Clearing the value is enough to drop its part of the subtitle, although the comparison
    // MaiorOuIgual is still set. Since the module is reused, the second build must also overwrite
    // the subtitle left by the first.
    m.SetValorPedido(QString());
    m.SetDataIni(EncodeDate(2026, 3, 1));
    m.SetDataFim(EncodeDate(2026, 3, 31));
    m.SetStatus(RelSt_BaixadoFaturado);
    m.MontarSQLAnalitico();
    EXPECT_EQ(m.Rotulo(S("vendas/ppRep_Analitico"), S("ppLbl_SubTiTulo_Analitico")),
              S("Período de 01/03/2026 até 31/03/2026 - Status: Somente Baixados / Faturados"));
    // The connecting word depends on the comparison: "que", "a" or "de". The period set above is
    // still in force, which is why the expected start runs on to "9 - Período"; startsWith leaves
    // the rest of the subtitle open.
    for (const auto &[lFiltro, lLigacao] : {std::pair{Maior, " que "}, {Igual, " a "}, {Diferente, " de "}}) {
        m.SetFiltroValorPedido(lFiltro);
        m.SetValorPedido(S("9"));
        m.MontarSQLAnalitico3();
        EXPECT_TRUE(m.Rotulo(S("vendas/ppRep_Analitico3"), S("ppLbl_SubTiTulo_Analitico3"))
                        .startsWith(S("Pedidos com Valor Total ") + TextosVendas::NumericoFiltro().at(lFiltro) +
                                    S(lLigacao) + S("9 - Período")));
    }
}

TEST_F(Vendas, DescricaoDosFiltrosDoRTC)
{
    TDMRel_Vendas m(nullptr, FBase.get());
    EXPECT_EQ(m.DescreverFiltros(), S("Status: Todos - Agrupamento por: Data - Tipo de Vendedor: Interno"));
    m.SetFiltroValorPedido(Maior);
    // The description shows the amount without cents, so 1500,5 is expected as R$ 1.501.
    m.SetValorPedido(S("1500,5"));
    // Ids are described by name, 101 as ALFA LTDA and 91 as VENDEDOR INTERNO, so both records must
    // exist in the database for this text to match.
    m.SetCliente(101);
    m.SetVendedor(91);
    m.SetIncluirDevolucao(TTrTp_DescontaTrocaDev);
    m.UFs() << S("SP") << S("RJ");
    m.Municipios() << 3509502;
    // With -1 here and a seller type of 2 below, the grouping and seller parts disappear from the
    // text; at their defaults both are printed, as the first expectation shows.
    m.SetAgrupamento(-1);
    m.SetTipoVendedor(2);
    EXPECT_EQ(m.DescreverFiltros(),
              S("Status: Todos - Cliente: ALFA LTDA - Vendedor: VENDEDOR INTERNO - Incluir devolução: Descontar o valor "
                "dos Vales Trocas / Fidelidade - Valor do Pedido  Maior : R$ 1.501 - UF(s): SPRJ - Cidade(s): CAMPINAS"));
}

// ---- filters a statement cannot take ---------------------------------------------------------

struct CasoRecusa {
    const char *nome;
    Ajuste ajuste;
    // The builder is part of the case because a refusal depends on the report: MontarFiltro
    // accepts a NroNfe, for instance, while the plain summary rejects it.
    std::function<void(TDMRel_Vendas &)> montar;
    // Null means that any TExceptionValidacao will do, whatever its text.
    const char *mensagem;
};

void PrintTo(const CasoRecusa &c, std::ostream *os)
{
    *os << c.nome;
}

// One refused filter gives the singular sentence; two are joined by a comma and take the plural. A
// status outside the list, here 8, is reported in the same way as a filter the report does not
// support.
const CasoRecusa kRecusas[] = {
    {"nota_fora_das_de_nf", [](TDMRel_Vendas &m) { m.SetNroNfe(5001); },
     [](TDMRel_Vendas &m) { m.MontarSQLAnalitico(); }, "O filtro NroNfe não se aplica ao relatório \"VENDAS RESUMIDO\"."},
    {"especificacao_fora_do_seu", [](TDMRel_Vendas &m) { m.SetEspecificacao(1); },
     [](TDMRel_Vendas &m) { m.MontarSQLClientes(); },
     "O filtro Especificacao não se aplica ao relatório \"VENDAS POR CLIENTES\"."},
    {"enderecos_sem_cadastro",
     [](TDMRel_Vendas &m) {
         m.UFs() << S("SP");
         m.SetRegiaoID(3);
     },
     [](TDMRel_Vendas &m) { m.MontarSQLAnaliticoEspecificacao(); },
     "Os filtros UFs, RegiaoID não se aplicam ao relatório \"VENDAS RESUMIDO POR ESPECIFICAÇÃO\"."},
    {"resumo_por_vendedor_sem_cadastro",
     [](TDMRel_Vendas &m) {
         m.Municipios() << 3509502;
         m.SetRamoAtividade(1);
     },
     [](TDMRel_Vendas &m) { m.MontarSQLResumidoPorVendedor(); },
     "Os filtros Municipios, RamoAtividade não se aplicam ao relatório \"RESUMIDO POR VENDEDOR\"."},
    {"data_de_pagamento_sem_condicao",
     [](TDMRel_Vendas &m) {
         // These settings leave MontarFiltro without a clause. The report has to refuse them,
         // since going on would list orders of all dates as though the period had been applied.
         m.SetDataTipo(DtVd3_Vencimento);
         m.SetDataIni(EncodeDate(2026, 3, 1));
         m.SetDataFim(EncodeDate(2026, 3, 31));
     },
     [](TDMRel_Vendas &m) { m.MontarSQLAnalitico(); },
     "O tipo de período \"Data Pagamento  (Conta)\" não se aplica ao relatório \"VENDAS RESUMIDO\"."},
    {"status_fora_da_lista", [](TDMRel_Vendas &m) { m.SetStatus(8); }, [](TDMRel_Vendas &m) { m.MontarSQLUsuario(); },
     "O filtro Status não se aplica ao relatório \"VENDAS POR USUÁRIO\"."},
    {"valor_que_nao_e_numero", [](TDMRel_Vendas &m) { m.SetValorPedido(S("1 or 1=1")); },
     [](TDMRel_Vendas &m) { m.MontarSQLTipoPgto(); }, nullptr},
};

class RecusaVendas : public Vendas, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaVendas, AntesDaExecucao)
{
    TDMRel_Vendas m(nullptr, FBase.get());
    GetParam().ajuste(m);
    // Returning normally reaches ADD_FAILURE, and an exception of another type escapes this
    // handler and fails the test by itself, so only a TExceptionValidacao can pass.
    try {
        GetParam().montar(m);
        ADD_FAILURE() << "aceito";
    } catch (const TExceptionValidacao &e) {
        if (GetParam().mensagem)
            EXPECT_EQ(e.Message(), S(GetParam().mensagem));
    }
    // A refusal may leave the query empty or holding some text; in either case the rejected value
    // "1 or 1=1" must not have reached it.
    EXPECT_TRUE(m.Query()->SQL().Text().isEmpty() || !m.Query()->SQL().Text().contains(S("1=1")));
}

INSTANTIATE_TEST_SUITE_P(Casos, RecusaVendas, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Vendas, ComparacaoForaDaListaEhErroInterno)
{
    auto *m = new TDMRel_Vendas(nullptr, FBase.get());
    // The comparison 6 is not on the list. With a value present it raises TExceptionErroInterno, a
    // different type from the TExceptionValidacao raised for refused filters, so callers can tell
    // the two apart.
    m->SetFiltroValorPedido(6);
    m->SetValorPedido(S("10"));
    EXPECT_THROW(m->GerarArquivoAnalitico(FSaida.path(), ExpRel_Pdf), TExceptionErroInterno);
    // Not handed over: the caller frees it.
    delete m;
    // Without a value the comparison is never read.
    TDMRel_Vendas n(nullptr, FBase.get());
    n.SetFiltroValorPedido(6);
    EXPECT_NO_THROW(n.MontarSQLAnalitico());
}

// ---- every report, rendered ------------------------------------------------------------------

struct CasoRelatorio {
    const char *nome;
    Ajuste ajuste;
    // Runs the file operation (or, without one, the preparation and the viewer's file road).
    std::function<QString(TDMRel_Vendas *, const QString &)> gerar;
    // Compared after simplified() on both sides, so runs of spaces do not matter: "VENDAS RESUMIDO
    // -  (MODELO 2)" matches with one space or two.
    const char *titulo;
    std::vector<const char *> textos;  // captions and values the text holds
    std::vector<std::pair<const char *, const char *>> linhas;  // a line with the first holds the second
    // Texts that would reveal a row or column let through by mistake, such as order 1003 in the
    // external seller report. The default initialiser lets a case omit the list.
    std::vector<const char *> ausentes = {};
};

void PrintTo(const CasoRelatorio &c, std::ostream *os)
{
    *os << c.nome;
}

// Taking the operation as a template argument yields a separate plain function for each one. It
// fits the gerar signature without a lambda in each row, and the format is fixed to PDF in one
// place.
template <QString (TDMRel_Vendas::*Op)(const QString &, TExportarRel)>
QString Arquivo(TDMRel_Vendas *m, const QString &p)
{
    return (m->*Op)(p, ExpRel_Pdf);
}

// Serves the cases that name a Montar method and a layout in place of a GerarArquivo operation.
// The statement has to be built first, because SetReportFile then works on the module as Montar
// left it.
template <QString (TDMRel_Vendas::*Montar)()>
std::function<QString(TDMRel_Vendas *, const QString &)> PeloVisualizador(const char *pLayout)
{
    // The lambda keeps the pointer and not a copy of the name, so pLayout must outlive the table;
    // the string literals passed to it do.
    return [pLayout](TDMRel_Vendas *m, const QString &p) {
        (m->*Montar)();
        return TRel_Visualisador::SetReportFile(m, m->Relatorio(S(pLayout)), S(pLayout), p, ExpRel_Pdf);
    };
}

// Adds returns to the orders of status 2 and 4. Return 1002 enters at -100,00, which takes the
// 1.530,00 of the same statuses without returns down to 1.430,00 and the count from 6 orders to 7.
void Devolucoes(TDMRel_Vendas &m)
{
    m.SetStatus(RelSt_BaixadoFaturado);
    m.SetIncluirDevolucao(TTrTp_PedidoDevVenda);
}

// The totals check one another. Sellers at 880,00 and 600,00 make the 1.480,00 of the report by
// seller. Taking both seller types adds the external 500,00 and gives 1.980,00, above the 1.610,00
// of the orders themselves, since an order with both sellers counts under each. The report by user
// stops at 1.310,00, which is 1.610,00 less the 300,00 of order 1003, while the report by customer
// keeps that order.
const CasoRelatorio kRelatorios[] = {
    {"resumido_dia_com_devolucao", Devolucoes, Arquivo<&TDMRel_Vendas::GerarArquivoAnalitico>, "VENDAS RESUMIDO",
     {"N. Ped.", "Tt. Produtos", "Total Liquido", "Tt. FCP ST.", "Frete", "Total Pedidos:", "5001",
      "Status: Somente Baixados / Faturados"},
     {{"Total do Dia :", "400,00"}, {"Total do Geral :", "1.430,00"}, {"Total Pedidos:", "7"}, {"1002", "-100,00"}},
     {"VENDEDOR INTERNO", "6001"}},
    {"resumido_vale_descontado",
     [](TDMRel_Vendas &m) {
         // The voucher deduction is 50,00: order 1003 stands at 300,00 in the report by customer
         // and at 250,00 here. The same 50,00 separates 330,00 from 280,00 in the payment type
         // cases, and 880,00 from 830,00 for VENDEDOR INTERNO.
         m.SetIncluirDevolucao(TTrTp_DescontaTrocaDev);
         m.SetNroPedido(S("1003"));
     },
     Arquivo<&TDMRel_Vendas::GerarArquivoAnalitico>, "VENDAS RESUMIDO", {}, {{"1003", "250,00"}}},
    {"resumido_modelo_2", Devolucoes, Arquivo<&TDMRel_Vendas::GerarArquivoAnalitico2>, "VENDAS RESUMIDO -  (MODELO 2)",
     {"N. Pedido", "Data Saída", "VENDEDOR INTERNO"}, {{"Total Geral :", "1.430,00"}}},
    {"resumido_modelo_3_situacao_da_conta", [](TDMRel_Vendas &m) { m.SetStatus(RelSt_BaixadoFaturado); },
     PeloVisualizador<&TDMRel_Vendas::MontarSQLAnalitico3>("ppRep_Analitico3"), "VENDAS RESUMIDO - (MODELO 3)",
     {"Situação Conta", "Vendedor Ext", "VENDEDOR EXTERNO"},
     {{"1001", "LIQUIDADO"}, {"1003", "VENCIDO"}, {"1004", "PARCIAL LIQ."}, {"1005", "EM ABERTO"},
      {"Total do Geral :", "1.530,00"}, {"Total de Pedido Emitidos:", "6"}}},
    {"resumido_rtc", [](TDMRel_Vendas &m) { m.SetEmpresa(95); },
     Arquivo<&TDMRel_Vendas::GerarArquivoAnaliticoComRTC>, "VENDAS RESUMIDO COM RTC",
     {"Fr/Seg/Acr", "CBS", "IBS Mun", "IBS UF", "Status: Todos - Agrupamento por: Data - Tipo de Vendedor: Interno"},
     {{"Total Geral:", "1.610,00"}, {"Total do Dia:", "500,00"}},
     {"EMPRESA VENDAS LTDA", "LOJA VENDAS"}},
    {"resumido_por_especificacao", [](TDMRel_Vendas &) {},
     Arquivo<&TDMRel_Vendas::GerarArquivoAnaliticoEspecificacao>, "VENDAS RESUMIDO POR ESPECIFICAÇÃO",
     {"Especificação :", "CALCADOS", "SEM ESPECIFICACAO", "Tt. Bruto", "Tt. Seguro"},
     {{"1001", "5001, 5003"}, {"Total do Geral :", "780,00"}}},
    {"por_clientes_usuario_ausente_fica", [](TDMRel_Vendas &m) { m.SetEmpresa(95); },
     Arquivo<&TDMRel_Vendas::GerarArquivoClientes>, "VENDAS POR CLIENTES",
     {"Cliente :", "CARLOS SILVA", "Usuário", "LOJA VENDAS", "OPERADOR VENDAS"},
     {{"Total do Geral :", "1.610,00"}, {"1003", "300,00"}}},
    {"por_clientes_modelo_2", [](TDMRel_Vendas &) {}, Arquivo<&TDMRel_Vendas::GerarArquivoClientes2>,
     "VENDAS POR CLIENTES - (MODELO 2)", {"Grupo Empresa:", "ATACADO", "Tipo de Pagamento"},
     {{"Total do Geral :", "1.610,00"}}},
    {"por_clientes_modelo_3", [](TDMRel_Vendas &m) { m.SetCliente(104); }, Arquivo<&TDMRel_Vendas::GerarArquivoClientes3>,
     "VENDAS POR CLIENTES - (MODELO 3)", {"DORA D'AVILA"}, {{"Total do Cliente :", "600,00"}}},
    {"por_grupo_de_clientes", [](TDMRel_Vendas &m) { m.SetAgrupamento(1); },
     Arquivo<&TDMRel_Vendas::GerarArquivoGrupoClientes>, "VENDAS POR GRUPO DE CLIENTES",
     {"Agrupado Pelo Grupo de Empresa", "ATACADO", "S.T."}, {{"Total do Geral :", "1.180,00"}}, {"CARLOS SILVA"}},
    {"por_vendedor", [](TDMRel_Vendas &) {}, Arquivo<&TDMRel_Vendas::GerarArquivoVendedor>,
     "VENDAS POR VENDEDOR/REPRESENTANTE (PD. VENDA)", {"Vendedor :", "VENDEDOR TRES", "Tt. ST", "Baixado", "Faturado"},
     {{"Total do Geral :", "1.480,00"}}},
    {"por_vendedor_media", [](TDMRel_Vendas &m) { m.SetVendedor(94); },
     Arquivo<&TDMRel_Vendas::GerarArquivoVendedorMediaVendas>, "VENDAS POR VENDEDOR/REPRESENTANTE (MÉDIA DE VENDAS)",
     {}, {{"Totais médios do Vendedor :", "200,00"}, {"Total Médio Geral :", "200,00"}}},
    {"por_vendedor_externo", [](TDMRel_Vendas &) {}, Arquivo<&TDMRel_Vendas::GerarArquivoVendedorExterno>,
     "VENDAS POR VENDEDOR EXT./REPRESENTANTE (PD. VENDA)", {"Vendedor Ext.:", "VENDEDOR EXTERNO"},
     {{"Total do Geral :", "500,00"}}, {"1003"}},
    {"por_vendedor_nota_cancelada", [](TDMRel_Vendas &) {}, Arquivo<&TDMRel_Vendas::GerarArquivoVendedorNotaFiscal>,
     "VENDAS POR VENDEDOR/REPRESENTANTE (NOTA FISCAL)", {"Nro. Nota", "02/04/2026"},
     {{"5002", "Cancelada"}, {"5001", "Impresso"}, {"Total do Geral :", "600,00"}}},
    {"por_vendedor_externo_nota", [](TDMRel_Vendas &) {},
     Arquivo<&TDMRel_Vendas::GerarArquivoVendedorExternoNotaFiscal>, "VENDAS POR VENDEDOR EXT./REPRESENTANTE (NOTA FISCAL)",
     {"Vendedor Ext:", "VENDEDOR EXTERNO"}, {{"Total do Geral :", "500,00"}}, {"5002"}},
    {"resumido_por_vendedor_externo", [](TDMRel_Vendas &m) { m.SetTipoVendedor(1); },
     PeloVisualizador<&TDMRel_Vendas::MontarSQLResumidoPorVendedor>("ppRep_VendedorResumido"), "RESUMIDO POR VENDEDOR",
     {"Status: Todos - Vendedor: Externo"}, {{"VENDEDOR EXTERNO", "500,00"}}, {"VENDEDOR TRES"}},
    {"resumido_por_vendedor_ambos", [](TDMRel_Vendas &m) { m.SetTipoVendedor(2); },
     PeloVisualizador<&TDMRel_Vendas::MontarSQLResumidoPorVendedor>("ppRep_VendedorResumido"), "RESUMIDO POR VENDEDOR",
     {"Vendedor: Todos"}, {{"VENDEDOR TRES", "600,00"}, {"VENDEDOR INTERNO", "880,00"}, {"Total do Geral :", "1.980,00"}}},
    {"resumido_por_vendedor_desconta_vales", [](TDMRel_Vendas &m) { m.SetIncluirDevolucao(TTrTp_DescontaTrocaDev); },
     PeloVisualizador<&TDMRel_Vendas::MontarSQLResumidoPorVendedor>("ppRep_VendedorResumido"), "RESUMIDO POR VENDEDOR",
     {}, {{"VENDEDOR INTERNO", "830,00"}, {"VENDEDOR TRES", "550,00"}}},
    {"por_usuario", [](TDMRel_Vendas &) {}, Arquivo<&TDMRel_Vendas::GerarArquivoUsuario>, "VENDAS POR USUÁRIO",
     {"Usuário :", "OPERADOR VENDAS", "Cancelado"}, {{"Total do Geral :", "1.310,00"}}, {"CARLOS SILVA"}},
    {"por_fornecedor", [](TDMRel_Vendas &m) { m.SetStatus(RelSt_Baixado); }, Arquivo<&TDMRel_Vendas::GerarArquivoFornecedor>,
     "VENDAS POR FORNECEDOR", {"Fornecedor:", "FORNECEDOR UM", "Baixado"}, {{"Total do Geral :", "500,00"}},
     {"DORA D'AVILA"}},
    {"por_tipo_de_pagamento_com_troco", [](TDMRel_Vendas &m) { m.SetNroPedido(S("1007")); },
     Arquivo<&TDMRel_Vendas::GerarArquivoTipoPgto>, "VENDAS POR TIPO DE PAGAMENTO",
     {"Valor Pagto", "901-DINHEIRO", "902-CARTAO", "9999 - TROCO", "-20,00"},
     {{"Total do Geral :", "130,00"}, {"Total de Vendas:", "3"}}},
    {"por_tipo_de_pagamento_sem_vales", [](TDMRel_Vendas &m) { m.SetIncluirDevolucao(TTrTp_DescontaTrocaDev); },
     Arquivo<&TDMRel_Vendas::GerarArquivoTipoPgto>, "VENDAS POR TIPO DE PAGAMENTO", {"902-CARTAO"},
     {{"Total do Geral :", "280,00"}}, {"VALE TROCA"}},
    {"por_tipo_de_pagamento_com_vales", [](TDMRel_Vendas &) {}, Arquivo<&TDMRel_Vendas::GerarArquivoTipoPgto>,
     "VENDAS POR TIPO DE PAGAMENTO", {"903-VALE TROCA"}, {{"Total do Geral :", "330,00"}}},
    {"com_nro_fichas", [](TDMRel_Vendas &) {}, Arquivo<&TDMRel_Vendas::GerarArquivoNroFicha>, "VENDAS COM NRO FICHAS",
     {"Nro. Ficha"}, {{"Total do Geral :", "1.610,00"}}},
    {"agrupado_por_fichas", [](TDMRel_Vendas &m) { m.SetCliente(104); }, Arquivo<&TDMRel_Vendas::GerarArquivoAgrupadoFicha>,
     "VENDAS AGRUPADAS POR FICHAS", {"Ficha:"}, {{"Total do Geral :", "600,00"}}},
};

class RelatorioVendas : public Vendas, public testing::WithParamInterface<CasoRelatorio> {};

TEST_P(RelatorioVendas, NoPdf)
{
    const CasoRelatorio &c = GetParam();
    // Created with new and not deleted here, because a file operation that succeeds takes the
    // module over. A module on the stack would be destroyed a second time at the end of the test.
    auto *m = new TDMRel_Vendas(nullptr, FBase.get());
    c.ajuste(*m);
    QString lArquivo;
    // Catching the exception puts its message into the test result. FAIL also returns from the
    // test, so no text is read from a file that was not produced.
    try {
        lArquivo = c.gerar(m, FSaida.path());
    } catch (const Exception &e) {
        FAIL() << e.Message().toStdString();
    }
    const QString t = TextoPdf(lArquivo);
    EXPECT_TRUE(t.simplified().contains(S(c.titulo).simplified())) << t.toStdString();
    // Unlike the title, these captions are matched against the raw text, so their inner spacing
    // has to agree exactly.
    for (const char *x : c.textos)
        EXPECT_TRUE(t.contains(S(x))) << x << "\n" << t.toStdString();
    // Tying a value to its label is what makes it a check of the total: an amount such as 500,00
    // can occur elsewhere in the same PDF, so finding it anywhere would prove little.
    for (const auto &[lRotulo, lValor] : c.linhas)
        EXPECT_TRUE(LinhaCom(t, S(lRotulo)).contains(S(lValor)))
            << lRotulo << " -> " << lValor << ": " << LinhaCom(t, S(lRotulo)).toStdString();
    for (const char *x : c.ausentes)
        EXPECT_FALSE(t.contains(S(x))) << x;
}

INSTANTIATE_TEST_SUITE_P(Casos, RelatorioVendas, testing::ValuesIn(kRelatorios),
                         [](const auto &info) { return std::string(info.param.nome); });

// An order without a ticket number is a group of its own.
TEST_F(Vendas, SemFichaFormaSeuGrupo)
{
    TDMRel_Vendas m(nullptr, FBase.get());
    m.MontarSQLAgrupadoFicha();
    // The seven entries match the seven orders the default filter lets through: five have no
    // ticket and come first as blanks, and two share ticket 7.
    EXPECT_EQ(Linhas(m, "NRO_FICHA").join(QLatin1Char(',')), S(",,,,,7,7"));
}

}  // namespace

namespace {

// Groups kept together that must start again on a new page, 500 orders of five sellers:
// a page laid out after the step back once named fonts it did not hold, and the PDF
// writer crashed.
TEST_F(Vendas, GruposMantidosJuntosEmVariasPaginas)
{
    // IDs and numbers run from 5000 to 5499, clear of the order numbers 1001 to 1009. Adding i mod
    // 28 days to 1 February keeps the dates within February 2026, and sellers 91 and 94 alternate,
    // so each gets 250 orders, enough to spread a group over several pages. Status 2 and origin 0
    // let the rows through the default filter.
    Executar(S("execute block as declare i integer = 0; begin\n"
               "  while (i < 500) do begin\n"
               "    insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, "
               "FK_VENDEDOR, TOTAL_PEDIDO, TOTAL_PRODUTO) values (5000 + :i, 5000 + :i, "
               "dateadd(mod(:i, 28) day to date '2026-02-01'), 101, 901, 2, 0, iif(mod(:i, 2) = 0, 91, 94), 10, 10);\n"
               "    i = i + 1;\n"
               "  end\n"
               "end"));
    auto *m = new TDMRel_Vendas(nullptr, FBase.get());
    const QString t = TextoPdf(m->GerarArquivoVendedor(FSaida.path(), ExpRel_Pdf));
    // The 500 new orders of 10,00 make 5.000,00, and the 1.480,00 that this report gives without
    // them brings the total to 6.480,00.
    EXPECT_TRUE(LinhaCom(t, S("Total do Geral :")).contains(S("6.480,00"))) << LinhaCom(t, S("Total do Geral :")).toStdString();
}

}  // namespace
