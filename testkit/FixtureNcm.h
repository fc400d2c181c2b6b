/*
 * Builds SQL inserts as a list of texts and runs them, so a test starts from one invoice with
 * three items. The builder touches no database; the loader executes its texts one by one in list
 * order, which puts the unit before the products and the invoice before its items. The flag given
 * to either function decides which product the second item sells.
 */
#pragma once
#include <QString>
#include <QStringList>

#include "TAbsDataBase.h"

// An invoice (900) whose two goods lack an NCM, with a service beside them, and
// two NCMs registered: for the NCM completion before an NF-e. Products 901 and
// 902 carry what the product checks ask for.
inline QStringList FixtureNcmSQL(bool pMesmoProduto = false)
{
    // Ids are fixed and these are plain inserts, so the rows must not exist yet. Classification
    // 903 has a four-digit code, beside two of eight digits.
    QStringList l{
        QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (900, 'PC', 'PECA')"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, DESCRICAO, STATUS) "
                       "values (901, '85171231', 'TELEFONES CELULARES', 0)"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, DESCRICAO, STATUS) "
                       "values (902, '85176259', 'ROTEADORES', 0)"),
        QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, DESCRICAO, STATUS) "
                       "values (903, '1234', 'CURTO DEMAIS', 0)"),
    };
    // The insert sets no link to CLASSIFICACAO_FISCAL, which leaves the goods incomplete. TIPO is
    // 0 for 901 and 902, and 1 for the service 903.
    for (int p : {901, 902, 903})
        l << QStringLiteral("insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS, FK_PRODUTO_UNIDADE, VALIDADE_TIPO, "
                            "VALIDADE_DIAS, EMBALAGEM_QUANT_ITENS, VALOR_MINIMO_VENDA, QTDE_MINIMA_VENDA, "
                            "QTDE_MAXIMA_VENDA, ESTOQUE_MAXIMO) values (%1, '%2', %3, 0, 900, 2, 0, 1, 0, 0, 0, 0)")
                 .arg(p)
                 .arg(p == 901 ? QStringLiteral("CELULAR") : p == 902 ? QStringLiteral("ROTEADOR") : QStringLiteral("INSTALACAO"))
                 .arg(p == 903 ? 1 : 0);
    l << QStringLiteral("insert into NOTA_FISCAL (ID, STATUS, CALCULO_TIPO) values (900, 0, 1)");
    // With true, items 9001 and 9002 both sell product 901, at 10 and 20, and product 902 stays
    // registered without an item.
    const int lSegundo = pMesmoProduto ? 901 : 902;
    l << QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                        "VALOR_UNITARIO) values (9001, 900, 1, 901, 1, 10)")
      << QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                        "VALOR_UNITARIO) values (9002, 900, 2, %1, 1, 20)").arg(lSegundo)
      << QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                        "VALOR_UNITARIO) values (9003, 900, 3, 903, 1, 30)");
    return l;
}

inline void CarregarFixtureNcm(TAbsDataBase *pBase, bool pMesmoProduto = false)
{
    for (const QString &c : FixtureNcmSQL(pMesmoProduto))
        pBase->ExecuteSQL(nullptr, c);
}
