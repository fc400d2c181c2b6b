/*
 * Builds the SQL of the customer tiles and turns the results into JSON documents. Each Carrega
 * method starts a transaction, gets its date window from TDashboardPeriodo, runs one or more
 * statements from the matching SQL builder and computes the percentages in C++. The one query
 * object is reused between statements, so a value is read out before the next Abrir. All results
 * leave through Documento, which puts the data beside the company number. The portfolio tile is
 * the exception to the period logic: its limits are counted back from the given day.
 */
#include "dashboard/uT_DashboardClientesSQL.h"

#include <QJsonArray>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "dashboard/uT_DashboardSQL.h"

using namespace DashboardSQL;

namespace {

// Separates the lines of a statement. SQLTopRanking also splits by it, so join and split must use
// the same character.
const QString CR = QStringLiteral("\r");

QString D(const QDate &d)
{
    return TDashboardPeriodo::DataSQL(d);
}

// Gives only the tail of the status list, closing parenthesis included; the caller's text must end
// with the opening "in (".
QString Status()
{
    return N(kPedidoBaixado) + QStringLiteral(",") + N(kPedidoFaturado) + QStringLiteral(")");
}

// The condition names the alias ped, so a statement using this line must give PEDIDO that alias.
QString Empresa(qint32 pEmpresa)
{
    return LinhaEmpresa(QStringLiteral("and ped.fk_empresa="), pEmpresa);
}

// "and DATA_SAIDA_ENTRADA BETWEEN ('first') AND ('last')", as the map and the top 10 write it.
QString Entre(const TDashboardIntervalo &j)
{
    // Both ends are included. The column has no table alias, so no other table in the statement
    // may have a column of this name.
    return QStringLiteral("and DATA_SAIDA_ENTRADA BETWEEN ('") + D(j.Inicio) + QStringLiteral("') AND ('")
           + D(j.Fim) + QStringLiteral("')");
}

// The same inclusive window as Entre, but with the column tied to ped and the dates cast
// explicitly.
QString EntreCast(const TDashboardIntervalo &j)
{
    return QStringLiteral("and ped.DATA_SAIDA_ENTRADA between  Cast('") + D(j.Inicio)
           + QStringLiteral("' as date)  and  Cast('") + D(j.Fim) + QStringLiteral("' as date)");
}

// Share in percent: 25 of 200 gives 12.5. An empty whole gives 0 instead of a division by zero.
double Parte(double pParte, double pTodo)
{
    return pTodo == 0 ? 0 : pParte * 100 / pTodo;
}

// DADOS takes an array or a single object, depending on the tile.
QJsonObject Documento(qint32 pEmpresa, const QJsonValue &pDados)
{
    QJsonObject o;
    o.insert(QStringLiteral("FK_EMPRESA"), pEmpresa);
    o.insert(QStringLiteral("DADOS"), pDados);
    return o;
}

// Nine slots fit the longest row, Nordeste, exactly; shorter rows are filled up with null
// pointers, which GetRegiao has to skip.
struct TRegiaoUF {
    const char *Regiao;
    const char *UFs[9];
};

constexpr TRegiaoUF kRegioes[] = {
    {"Norte", {"AM", "RR", "AP", "PA", "TO", "RO", "AC"}},
    {"Nordeste", {"MA", "PI", "CE", "RN", "PE", "PB", "SE", "AL", "BA"}},
    {"CentroOeste", {"MT", "MS", "GO", "DF"}},
    {"Sudeste", {"SP", "RJ", "ES", "MG"}},
    {"Sul", {"PR", "RS", "SC"}},
};

}  // namespace

// The comparison is exact: "SP" gives Sudeste, while "sp", a padded or an unknown code gives an
// empty string, which CarregaRegiao takes as "no region".
QString TDashboardClientesSQL::GetRegiao(const QString &pUF)
{
    for (const TRegiaoUF &r : kRegioes)
        for (const char *uf : r.UFs)
            if (uf && pUF == QLatin1String(uf))
                return QString::fromLatin1(r.Regiao);
    return QString();
}

// One row per state, ordered by ascending total. Because of the inner joins, an order whose
// customer has no address of the requested type is left out of rows and total alike. count(ce.UF)
// skips nulls, so a null state brings its amount but a count of 0.
QString TDashboardClientesSQL::SQLRegiao(const TDashboardIntervalo &j, qint32 pEmpresa)
{
    return QStringList{QStringLiteral("select"),
                       QStringLiteral("ce.UF ,sum(PED.TOTAL_PEDIDO) TOTAL_PEDIDO, count(ce.UF) QTD_VENDA"),
                       QStringLiteral("from PEDIDO ped"),
                       QStringLiteral("inner join TIPO_PEDIDO tp on tp.ID = ped.FK_TIPO_PEDIDO and tp.TIPO = ")
                           + N(kTipoVenda),
                       QStringLiteral("inner join CADASTRO cad on cad.id = ped.FK_CADASTRO"),
                       QStringLiteral("inner join CADASTRO_ENDERECO ce on ce.FK_CADASTRO = cad.id and "
                                      "ce.TIPO_ENDERECO =")
                           + N(kEnderecoFatura),
                       QStringLiteral("where ped.status in (") + Status(), Empresa(pEmpresa), Entre(j),
                       QStringLiteral("group by 1 order by 2")}
        .join(CR);
}

// One ungrouped sum, used as the whole for the ranking's percentages. The select list must stay
// alone on the first line, because SQLTopRanking replaces that line.
QString TDashboardClientesSQL::SQLTopTotal(const TDashboardIntervalo &j, qint32 pEmpresa)
{
    return QStringList{QStringLiteral("select SUM(ped.TOTAL_PEDIDO) TOTAL_PEDIDO"), QStringLiteral("from pedido ped"),
                       QStringLiteral("inner join TIPO_PEDIDO tp on tp.TIPO = 0 and tp.id = ped.FK_TIPO_PEDIDO"),
                       QStringLiteral("inner join CADASTRO cad on cad.ID = ped.FK_CADASTRO"),
                       QStringLiteral("where ped.status in (") + Status(), Empresa(pEmpresa), Entre(j)}
        .join(CR);
}

// Derived from SQLTopTotal so that ranking and total share joins, status, company and dates; a
// filter added there applies to both. Only the select list is exchanged, and the grouping and the
// descending order by the third column, the sum, are appended.
QString TDashboardClientesSQL::SQLTopRanking(const TDashboardIntervalo &j, qint32 pEmpresa)
{
    QStringList l = SQLTopTotal(j, pEmpresa).split(CR);
    l[0] = QStringLiteral("select first 10 cad.id,cad.id ||' - '||COALESCE(cad.FANTASIA,cad.RAZAO_SOCIAL)CLIENTE, "
                          "SUM(ped.TOTAL_PEDIDO) TOTAL_PEDIDO");
    l << QStringLiteral("group by 1,2") << QStringLiteral("order by 3 desc");
    return l.join(CR);
}

// Counts registrations, not orders, and has no company condition. The cast drops a time of day, so
// a customer registered during the last day still falls within the window.
QString TDashboardClientesSQL::SQLNovosClientes(const TDashboardIntervalo &j)
{
    return QStringLiteral("select Count(*) TOTAL_CLIENTE from CADASTRO c where") + CR
           + QStringLiteral("c.CHK_CLIENTE ='S' AND cast(c.data_cadastro as date) between  Cast('") + D(j.Inicio)
           + QStringLiteral("' as date)  and  Cast('") + D(j.Fim) + QStringLiteral("' as date)");
}

// Returns the distinct buyers of the window, the customers registered up to its end, and the
// buyers missing from that second count. With 100 customers and 30 buyers, 5 of them not among the
// 100, the columns are 30, 100 and 5. The left join keeps a buyer without a CADASTRO row: the case
// test is then not true, so the buyer lands in TOTAL_FORA.
QString TDashboardClientesSQL::SQLAtivacao(const TDashboardIntervalo &j, qint32 pEmpresa)
{
    const QString lFim = QStringLiteral("Cast('") + D(j.Fim) + QStringLiteral("' as date)");
    return QStringList{QStringLiteral("select count(distinct fk_cadastro) TOTAL_ATIVO,"),
                       QStringLiteral("(select count(id) from cadastro where CHK_CLIENTE = 'S' and cast(data_cadastro "
                                      "as date)<= ")
                           + lFim + QStringLiteral(") TOTAL_CLIENTE,"),
                       // The buyers the count above leaves out join the customers the rate divides by.
                       QStringLiteral("count(distinct case when cad.CHK_CLIENTE = 'S' and cast(cad.data_cadastro as "
                                      "date) <= ")
                           + lFim + QStringLiteral(" then null else ped.fk_cadastro end) TOTAL_FORA"),
                       QStringLiteral("from pedido ped"),
                       QStringLiteral("inner join tipo_pedido tp on tp.ID = ped.FK_TIPO_PEDIDO and tp.TIPO = ")
                           + N(kTipoVenda),
                       QStringLiteral("left join cadastro cad on cad.id = ped.fk_cadastro"),
                       QStringLiteral("where ped.status in(") + Status(), Empresa(pEmpresa), EntreCast(j)}
        .join(CR);
}

// Counts orders, not customers: one registered before the window with three orders adds 3 to
// Antigos. The first day of the window already counts as new, and an order whose customer has no
// registration date adds to neither column.
QString TDashboardClientesSQL::SQLNovosAntigos(const TDashboardIntervalo &j, qint32 pEmpresa)
{
    const QString lInicio = QStringLiteral("Cast('") + D(j.Inicio) + QStringLiteral("' as date)");
    return QStringList{QStringLiteral("select"),
                       QStringLiteral("SUM( case when cast(cad.DATA_CADASTRO as date) <  ") + lInicio
                           + QStringLiteral(" then 1 else 0 end) Antigos,"),
                       QStringLiteral("SUM( case when cast(cad.DATA_CADASTRO as date)>= ") + lInicio
                           + QStringLiteral(" then 1 else 0 end) Novos"),
                       QStringLiteral("from pedido ped"),
                       QStringLiteral("inner join tipo_pedido tp on tp.ID = ped.FK_TIPO_PEDIDO and tp.TIPO = ")
                           + N(kTipoVenda),
                       QStringLiteral("inner join cadastro cad on cad.id = ped.FK_CADASTRO"),
                       QStringLiteral("where ped.status in(") + Status(), Empresa(pEmpresa), EntreCast(j)}
        .join(CR);
}

QJsonObject TDashboardClientesSQL::CarregaRegiao(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                                 const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje)
{
    TDesfazer lDesfazer(t);
    t->StartTransaction();
    struct TRecordRegiao {
        QString Regiao;
        double TotalPedido = 0;
        qint64 TotalVenda = 0;
        double Percentual = 0;
    };
    struct TLinha {
        QString UF;
        double Total;
        qint64 Vendas;
    };
    // The rows are buffered because each share needs the grand total, which is known only after
    // the last row.
    std::vector<TLinha> lLinhas;
    double lTotal = 0;
    for (Abrir(q, SQLRegiao(TDashboardPeriodo::Janela(pTipo, pPeriodo, pHoje), pEmpresa)); !q->Eof(); q->Next()) {
        lLinhas.push_back({q->FieldByName(QStringLiteral("UF")).AsString(), Valor(q, QStringLiteral("TOTAL_PEDIDO")),
                           q->FieldByName(QStringLiteral("QTD_VENDA")).AsLargeInt()});
        lTotal += lLinhas.back().Total;
    }
    q->Close();
    // A state outside the table counts in the grand total only.
    std::vector<TRecordRegiao> lRegioes;
    for (const TLinha &l : lLinhas) {
        const QString r = GetRegiao(l.UF);
        if (r.isEmpty())
            continue;
        // Several states fall into one region, so its entry is looked up first and created on the
        // first hit.
        auto it = std::find_if(lRegioes.begin(), lRegioes.end(), [&](const TRecordRegiao &x) { return x.Regiao == r; });
        if (it == lRegioes.end()) {
            lRegioes.push_back({r, 0, 0, 0});
            it = lRegioes.end() - 1;
        }
        it->TotalPedido += l.Total;
        it->TotalVenda += l.Vendas;
        // Adding the shares of the states gives the share of the region. With SP 300, RJ 100 and
        // an unknown state 100, the total is 500 and Sudeste gets 60 + 20 = 80; the missing 20
        // belongs to no region.
        it->Percentual += Parte(l.Total, lTotal);
    }
    // Smallest region first; regions with equal totals keep the order in which their first state
    // arrived.
    std::stable_sort(lRegioes.begin(), lRegioes.end(),
                     [](const TRecordRegiao &a, const TRecordRegiao &b) { return a.TotalPedido < b.TotalPedido; });
    QJsonArray lDados;
    for (const TRecordRegiao &r : lRegioes) {
        QJsonObject o;
        o.insert(QStringLiteral("REGIAO"), r.Regiao);
        o.insert(QStringLiteral("TOTAL_PEDIDO"), r.TotalPedido);
        o.insert(QStringLiteral("QTD_VENDA"), r.TotalVenda);
        o.insert(QStringLiteral("PERCENTUAL"), r.Percentual);
        lDados.append(o);
    }
    return Documento(pEmpresa, lDados);
}

QJsonObject TDashboardClientesSQL::CarregaTopClientes(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                                      const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje)
{
    TDesfazer lDesfazer(t);
    t->StartTransaction();
    // Both statements use this one window; with two different ones the shares would not relate to
    // the total.
    const TDashboardIntervalo j = TDashboardPeriodo::Janela(pTipo, pPeriodo, pHoje);
    Abrir(q, SQLTopTotal(j, pEmpresa));
    // Read before the ranking reuses q, which replaces this result.
    const double lTotal = Valor(q, QStringLiteral("TOTAL_PEDIDO"));
    QJsonArray lDados;
    for (Abrir(q, SQLTopRanking(j, pEmpresa)); !q->Eof(); q->Next()) {
        const double v = Valor(q, QStringLiteral("TOTAL_PEDIDO"));
        QJsonObject o;
        o.insert(QStringLiteral("CLIENTE"), q->FieldByName(QStringLiteral("CLIENTE")).AsString());
        o.insert(QStringLiteral("TOTAL_PEDIDO"), v);
        // The share is taken of all sales in the window, not of the ten listed: 250 out of 1000
        // gives 25, and the ten need not add up to 100.
        o.insert(QStringLiteral("PERCENTUAL"), Parte(v, lTotal));
        lDados.append(o);
    }
    q->Close();
    return Documento(pEmpresa, lDados);
}

// Runs the same count for the current window and for the comparison window, then lets
// TDashboardPeriodo work out the percentage from the two. pEmpresa only labels the document; it
// does not narrow the counts.
QJsonObject TDashboardClientesSQL::CarregaNovosClientes(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                                        const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje)
{
    TDesfazer lDesfazer(t);
    t->StartTransaction();
    Abrir(q, SQLNovosClientes(TDashboardPeriodo::Atual(pTipo, pPeriodo, pHoje)));
    const qint64 c = qint64(Valor(q, QStringLiteral("TOTAL_CLIENTE")));
    Abrir(q, SQLNovosClientes(TDashboardPeriodo::Comparacao(pTipo, pPeriodo, pHoje)));
    const qint64 p = qint64(Valor(q, QStringLiteral("TOTAL_CLIENTE")));
    q->Close();
    QJsonObject d;
    d.insert(QStringLiteral("TOTAL_CLIENTE"), c);
    d.insert(QStringLiteral("TOTAL_CLIENTE_ANTERIOR"), p);
    d.insert(QStringLiteral("PERCENTUAL"), TDashboardPeriodo::Percentual(double(c), double(p)));
    return Documento(pEmpresa, d);
}

QJsonObject TDashboardClientesSQL::CarregaAtivacao(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                                   const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje)
{
    TDesfazer lDesfazer(t);
    t->StartTransaction();
    Abrir(q, SQLAtivacao(TDashboardPeriodo::Janela(pTipo, pPeriodo, pHoje), pEmpresa));
    const double lAtivos = Valor(q, QStringLiteral("TOTAL_ATIVO"));
    // Registered customers plus the buyers outside them, so the whole contains every buyer and the
    // rate cannot pass 100: 30 buyers against 100 + 5 give about 28.6.
    const double lClientes = Valor(q, QStringLiteral("TOTAL_CLIENTE")) + Valor(q, QStringLiteral("TOTAL_FORA"));
    q->Close();
    QJsonObject d;
    d.insert(QStringLiteral("PERCENTUAL"), Parte(lAtivos, lClientes));
    d.insert(QStringLiteral("TOTAL_ATIVO"), qint64(lAtivos));
    return Documento(pEmpresa, d);
}

QJsonObject TDashboardClientesSQL::CarregaNovosAntigos(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                                       const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje)
{
    TDesfazer lDesfazer(t);
    t->StartTransaction();
    Abrir(q, SQLNovosAntigos(TDashboardPeriodo::Atual(pTipo, pPeriodo, pHoje), pEmpresa));
    // The statement writes the aliases unquoted as Antigos and Novos; SQL folds such names to
    // upper case.
    const double lAntigos = Valor(q, QStringLiteral("ANTIGOS"));
    const double lNovos = Valor(q, QStringLiteral("NOVOS"));
    q->Close();
    QJsonArray lDados;
    // A yearly view delivers both entries even when they are zero. For the other period types two
    // zeros give an empty array, so a reader of DADOS must accept an array without entries.
    if (pTipo == TDshbdPrdTp_Anual || lAntigos > 0 || lNovos > 0)
        for (const auto &[lTipo, v] : {std::pair{"Antigos", lAntigos}, std::pair{"Novos", lNovos}}) {
            QJsonObject o;
            o.insert(QStringLiteral("TIPO"), QLatin1String(lTipo));
            o.insert(QStringLiteral("VALOR_TOTAL"), v);
            lDados.append(o);
        }
    return Documento(pEmpresa, lDados);
}

// One key per calendar month: each day of March 2024 gives "03/2024".
QString TDashboardClientesSQL::ChaveCarteira(const QDate &pHoje)
{
    return pHoje.toString(QStringLiteral("MM/yyyy"));
}

// Returns five statements whose order CarregaCarteira relies on: all customers, last purchase six
// to twelve months ago, last purchase over twelve months ago, never bought, inactive. Only the
// second and third carry the company condition. The never-bought statement looks for any order of
// the sale type, whatever its status or company.
QStringList TDashboardClientesSQL::SQLCarteira(qint32 pEmpresa, const QDate &pHoje)
{
    // addMonths falls back to the last day of a shorter month: from 31 August 2024, six months
    // back is 29 February 2024.
    const QString l12 = D(pHoje.addMonths(-12));
    const QString l6 = D(pHoje.addMonths(-6));
    // Common head of the two last-purchase statements. It opens a subselect that stays unclosed
    // here; the final parenthesis of each HAVING line closes it, so neither part is valid SQL
    // alone.
    const QStringList lSemCompra{
        QStringLiteral("select count(*)TOTAL_SEM_COMPRA from (select FK_CADASTRO,MAX(DATA_SAIDA_ENTRADA) "
                       "DATA_SAIDA_ENTRADA from PEDIDO ped"),
        QStringLiteral("inner join tipo_pedido tp on tp.ID = ped.FK_TIPO_PEDIDO and tp.TIPO = ") + N(kTipoVenda),
        // Customers only: the five parts are shares of one population.
        QStringLiteral("inner join CADASTRO c on c.id = ped.fk_cadastro and c.STATUS = ") + N(kCadastroAtivo)
            + QStringLiteral(" and c.CHK_CLIENTE = 'S'"),
        QStringLiteral("where ped.status in(") + Status(), Empresa(pEmpresa)};
    return {
        QStringList{QStringLiteral("select count(*) TOTAL_CLIENTE"), QStringLiteral("from cadastro"),
                    QStringLiteral("where CHK_CLIENTE = 'S'")}
            .join(CR),
        (lSemCompra
         + QStringList{QStringLiteral("and ped.DATA_SAIDA_ENTRADA >  Cast('") + l12 + QStringLiteral("' as date)"),
                       QStringLiteral("GROUP BY 1"),
                       QStringLiteral("HAVING MAX(DATA_SAIDA_ENTRADA) between  Cast('") + l12
                           + QStringLiteral("' as date)  and  Cast('") + l6 + QStringLiteral("' as date))")})
            .join(CR),
        (lSemCompra
         + QStringList{QStringLiteral("GROUP BY 1"),
                       QStringLiteral("HAVING MAX(DATA_SAIDA_ENTRADA) < Cast('") + l12 + QStringLiteral("' as date))")})
            .join(CR),
        QStringList{QStringLiteral("select count(*) TOTAL_CLIENTE"), QStringLiteral("from cadastro c"),
                    QStringLiteral("where STATUS = ") + N(kCadastroAtivo)
                        + QStringLiteral(" and CHK_CLIENTE = 'S' and not exists (select ped.id from pedido ped inner "
                                         "join tipo_pedido tp on tp.id = ped.fk_tipo_pedido and tp.TIPO = ")
                        + N(kTipoVenda) + QStringLiteral(" where ped.fk_cadastro = c.id )")}
            .join(CR),
        QStringList{QStringLiteral("select count(*) TOTAL_CLIENTE from CADASTRO where"),
                    QStringLiteral("status <>") + N(kCadastroAtivo) + QStringLiteral(" and CHK_CLIENTE = 'S' ;")}
            .join(CR),
    };
}

QJsonObject TDashboardClientesSQL::CarregaCarteira(TAbsTransaction *t, TAbsQuery *q, qint32 pEmpresa,
                                                   const QDate &pHoje)
{
    TDesfazer lDesfazer(t);
    t->StartTransaction();
    const QStringList l = SQLCarteira(pEmpresa, pHoje);
    Abrir(q, l[0]);
    const double lClientes = Valor(q, QStringLiteral("TOTAL_CLIENTE"));
    QJsonObject d;
    // Entry k belongs to statement k + 1 of SQLCarteira: the JSON name, then the column to read.
    // Both lists must be changed together, or a share appears under the wrong name.
    const std::pair<const char *, const char *> kPartes[] = {{"CLIENTES_6MESES", "TOTAL_SEM_COMPRA"},
                                                             {"CLIENTES_1ANO", "TOTAL_SEM_COMPRA"},
                                                             {"CLIENTES_NUNCA_COMPROU", "TOTAL_CLIENTE"},
                                                             {"CLIENTES_INATIVOS", "TOTAL_CLIENTE"}};
    for (int k = 0; k < 4; ++k) {
        Abrir(q, l[k + 1]);
        // With 200 customers, 30 of them in a part, the share is 15. Customers who bought within
        // the last six months have no part of their own, so the four need not reach 100.
        d.insert(QLatin1String(kPartes[k].first), Parte(Valor(q, QLatin1String(kPartes[k].second)), lClientes));
    }
    q->Close();
    return Documento(pEmpresa, d);
}
