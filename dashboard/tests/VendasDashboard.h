#pragma once
#include <QDate>
#include <QString>
#include <functional>

// Two companies, a sale and a non-sale order type, and orders, items and invoices
// spread over statuses and dates, written by SQL straight into the order tables: the
// tiles read those tables by SQL, and the checks add them up a second way. March 2024
// sells 730,50 (LOJA A 430,50, LOJA B 300,00).
// The two companies and the sale and non-sale order types both fixtures sell through.
inline void LojasDoDashboard(const std::function<void(const QString &)> &Executar)
{
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values "
                            "(9001, 'LOJA A LTDA', 'LOJA A', 'S', 1)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values "
                            "(9002, 'LOJA B LTDA', 'LOJA B', 'S', 1)"));
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (9101, 'VENDA', 0)"));
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (9102, 'DEVOLUCAO', 1)"));
}

inline void VendasDoDashboard(const std::function<void(const QString &)> &Executar)
{
    LojasDoDashboard(Executar);
    struct P {
        int id, empresa, tipo, status;
        const char *total, *data;
        int itens[2];
    };
    const P kPedidos[] = {
        {1, 9001, 9101, 2, "100.00", "2024-03-05", {2, 1}},
        {2, 9001, 9101, 4, "250.50", "2024-03-05", {3, 0}},
        {3, 9001, 9101, 4, "80.00", "2024-03-31", {1, 1}},
        {4, 9002, 9101, 2, "300.00", "2024-03-12", {4, 0}},
        {5, 9001, 9101, 1, "999.00", "2024-03-10", {9, 0}},   // open order: not a sale
        {6, 9001, 9102, 4, "777.00", "2024-03-10", {7, 0}},   // not a sale order type
        {7, 9001, 9101, 2, "60.00", "2024-02-20", {1, 0}},
        {8, 9002, 9101, 4, "40.00", "2024-02-29", {2, 2}},
        {9, 9001, 9101, 2, "500.00", "2023-11-15", {5, 0}},
        {10, 9001, 9101, 4, "10.00", "2024-04-01", {1, 0}},
    };
    int lItem = 1;
    for (const P &p : kPedidos) {
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS, TOTAL_PEDIDO, "
                                "DATA_SAIDA_ENTRADA) values (%1, %2, %3, %4, %5, '%6')")
                     .arg(p.id)
                     .arg(p.empresa)
                     .arg(p.tipo)
                     .arg(p.status)
                     .arg(QLatin1String(p.total), QLatin1String(p.data)));
        for (int q : p.itens)
            if (q > 0)
                Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, QUANTIDADE) values (%1, %2, %3)")
                             .arg(lItem++)
                             .arg(p.id)
                             .arg(q));
    }
    struct N {
        int id, pedido, empresa, tipo, status;
        const char *total, *data;
    };
    const N kNotas[] = {
        {1, 1, 9001, 9101, 1, "100.00", "2024-03-06"}, {2, 4, 9002, 9101, 1, "300.00", "2024-03-13"},
        {3, 2, 9001, 9101, 0, "250.50", "2024-03-06"},  // not printed
        {4, 7, 9001, 9101, 1, "60.00", "2024-02-21"},
    };
    for (const N &n : kNotas)
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                "STATUS, TOTAL_NOTA, DATA_COMPETENCIA) values (%1, %2, %3, %3, %4, %5, %6, '%7')")
                     .arg(n.id)
                     .arg(n.pedido)
                     .arg(n.empresa)
                     .arg(n.tipo)
                     .arg(n.status)
                     .arg(QLatin1String(n.total), QLatin1String(n.data)));
}
