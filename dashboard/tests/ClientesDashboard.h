#pragma once
#include <QString>
#include <functional>

#include "VendasDashboard.h"

// Customers registered across the years, with billing addresses in three regions and
// one abroad, an inactive customer, a supplier that bought once, a customer that never
// bought and two whose last sale is old, and their orders, written straight into the
// tables: the customer tiles read them by SQL. "Today" is 20 March 2024.
inline void ClientesDoDashboard(const std::function<void(const QString &)> &Executar)
{
    LojasDoDashboard(Executar);
    struct C {
        int id;
        const char *razao, *fantasia, *cliente;
        int status;
        const char *cadastro, *uf;
    };
    const C kClientes[] = {
        {101, "CLIENTE SP LTDA", "SP", "S", 1, "2023-01-10", "SP"},
        {102, "CLIENTE RJ LTDA", nullptr, "S", 1, "2024-03-05", "RJ"},  // no trade name
        {103, "CLIENTE BA LTDA", "BA", "S", 1, "2024-02-10", "BA"},
        {104, "CLIENTE RS LTDA", "RS", "S", 1, "2022-06-01", "RS"},
        {105, "CLIENTE EX LTDA", "EX", "S", 1, "2023-05-01", "EX"},     // abroad
        {106, "NUNCA COMPROU", "NUNCA", "S", 1, "2024-03-10", "SP"},
        {107, "INATIVO", "INATIVO", "S", 2, "2021-01-01", "PR"},
        {108, "FORNECEDOR", "FORNECEDOR", "N", 2, "2010-01-01", nullptr}, // not a customer, bought once
        {109, "SEIS MESES", "SEIS", "S", 1, "2020-01-01", "MG"},
        {110, "UM ANO", "ANO", "S", 1, "2019-01-01", "AM"},
    };
    for (const C &c : kClientes) {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, DATA_CADASTRO) "
                                "values (%1, '%2', %3, '%4', %5, '%6 10:30:00')")
                     .arg(c.id)
                     .arg(QLatin1String(c.razao))
                     .arg(c.fantasia ? QStringLiteral("'%1'").arg(QLatin1String(c.fantasia)) : QStringLiteral("null"))
                     .arg(QLatin1String(c.cliente))
                     .arg(c.status)
                     .arg(QLatin1String(c.cadastro)));
        if (c.uf)
            Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values "
                                    "(%1, %1, 0, '%2')")
                         .arg(c.id)
                         .arg(QLatin1String(c.uf)));
    }
    // A delivery address elsewhere must not move a customer's region.
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (201, 101, 1, 'AM')"));
    struct P {
        int id, empresa, tipo, status;
        const char *total, *data;
        int cliente;
    };
    const P kPedidos[] = {
        {1, 9001, 9101, 2, "400.00", "2024-03-02", 101}, {2, 9001, 9101, 4, "200.00", "2024-03-06", 102},
        {3, 9002, 9101, 2, "100.00", "2024-03-07", 103}, {4, 9001, 9101, 4, "50.00", "2024-03-08", 104},
        {5, 9001, 9101, 2, "250.00", "2024-03-09", 105},
        {6, 9001, 9101, 1, "999.00", "2024-03-09", 101},   // open: not a sale
        {7, 9001, 9102, 4, "777.00", "2024-03-09", 101},   // not a sale type
        {8, 9001, 9101, 2, "300.00", "2024-03-25", 101},   // after today
        {9, 9001, 9101, 2, "80.00", "2023-06-15", 109},    // last sale nine months ago
        {10, 9001, 9101, 4, "60.00", "2022-12-01", 110},   // last sale more than a year ago
        {11, 9002, 9101, 2, "20.00", "2024-01-15", 101},
        {12, 9001, 9101, 2, "10.00", "2024-03-15", 108},
    };
    for (const P &p : kPedidos)
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS, TOTAL_PEDIDO, "
                                "DATA_SAIDA_ENTRADA, FK_CADASTRO) values (%1, %2, %3, %4, %5, '%6', %7)")
                     .arg(p.id)
                     .arg(p.empresa)
                     .arg(p.tipo)
                     .arg(p.status)
                     .arg(QLatin1String(p.total), QLatin1String(p.data))
                     .arg(p.cliente));
}
