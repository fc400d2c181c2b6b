/*
 * Checks the division of one invoice into several, by a number of items the operator types or by
 * the additions of an import invoice. The fixtures store invoice 10 with items whose values equal
 * their position, so a moved item can be recognised by its value. Responder() stands in for the
 * operator through the handlers of TPortaMensagem, and must be set before the division runs.
 * Notas() and Anexos() then put the resulting invoices into one string, which each case compares
 * with its expected text.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <memory>

#include "BaseNotaFiscal.h"
#include "TPortaMensagem.h"
#include "notafiscal/TOtr_NotaFiscalDivisao.h"

namespace {

// Invoice 10 of company E1 to C1, awaiting print, with freight, insurance and an
// order, its items of 1.00, 2.00... in sequence, the first with a medicine detail.
class NotaFiscalDivisao : public BaseNotaFiscal {
protected:
    // The handlers belong to TPortaMensagem and not to the fixture, and the one set by Responder()
    // holds this. Left in place, they would outlive the test and point at a destroyed object.
    void TearDown() override
    {
        TPortaMensagem::SetDigitar({});
        TPortaMensagem::SetPerguntar({});
        BaseNotaFiscal::TearDown();
    }
    // Item i gets ID 1000 + i, sequence i, quantity 1 and value i, so the goods total of n items
    // is n * (n + 1) / 2. The loop runs inside the database as one Firebird block.
    void Nota(int pItens)
    {
        Pedido(1, 100);
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                                "CALCULO_TIPO, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, FK_CFOP, TOTAL_FRETE, TOTAL_SEGURO, "
                                "OBSERVACAO_1) values (10, 21, 31, 1, 1, 0, 0, 24, 77, '1', 1, 5, 3, 'OBS')"));
        Executar(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                "VALOR_UNITARIO, FK_CFOP, FK_SITUACAO_TRIB) values (1000 + :i, 10, 101, :i, 1, :i, 1, 1); "
                                "i = i + 1; end end")
                     .arg(pItens));
    }
    // Per invoice, the source first, then the new ones in id order: value@sequence of its items.
    QString Notas()
    {
        // The items are sorted in the innermost select because list() joins rows as they arrive.
        // Three items divided after the second would read "1@1;2@2 | 3@1", which shows that the
        // sequence starts again in the new invoice.
        return Valor(QStringLiteral("select list(L, ' | ') from (select (select list(cast(I.VALOR_UNITARIO as integer) || "
                                    "'@' || I.SEQUENCIA, ';') from (select VALOR_UNITARIO, SEQUENCIA from NOTA_FISCAL_ITEM "
                                    "where FK_NOTA_FISCAL = N.ID order by SEQUENCIA) I) L from NOTA_FISCAL N order by iif(N.ID = 10, 0, 1), N.ID)"))
            .AsString();
    }
    // Types pTexto into the input prompt and answers yes to each question, keeping the question's
    // text so that tests can count them. The text is captured by value because the handler is
    // called after this method has returned.
    void Responder(const QString &pTexto)
    {
        TPortaMensagem::SetDigitar([pTexto](const QString &, const QString &, QString &v) {
            v = pTexto;
            return true;
        });
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            Perguntas << t;
            return true;
        });
    }
    QStringList Perguntas;
};

struct CasoDivisao {
    const char *nome;
    int itens;
    const char *resposta;
    int novas;
    const char *notas;
    double totalOrigem;  // the source's goods total afterwards
};
// 25 items by 10 give 10, 10 and 5, so two new invoices. In "1a2" the letter is dropped and 12 is
// read: 12 items stay, worth 12 * 13 / 2 = 78, and one moves. Ten items by 10 fit in the source,
// and "abc" holds no digit, so neither changes anything.
const CasoDivisao kCasos[] = {
    {"vinte_e_cinco_por_dez", 25, "10", 2,
     "1@1;2@2;3@3;4@4;5@5;6@6;7@7;8@8;9@9;10@10 | 11@1;12@2;13@3;14@4;15@5;16@6;17@7;18@8;19@9;20@10 | "
     "21@1;22@2;23@3;24@4;25@5", 55},
    {"vinte_por_dez", 20, "10", 1,
     "1@1;2@2;3@3;4@4;5@5;6@6;7@7;8@8;9@9;10@10 | 11@1;12@2;13@3;14@4;15@5;16@6;17@7;18@8;19@9;20@10", 55},
    {"um_a_dois_le_doze", 13, "1a2", 1, "1@1;2@2;3@3;4@4;5@5;6@6;7@7;8@8;9@9;10@10;11@11;12@12 | 13@1", 78},
    {"dez_em_nota_de_dez_nada", 10, "10", 0, "1@1;2@2;3@3;4@4;5@5;6@6;7@7;8@8;9@9;10@10", 55},
    {"sem_digitos_nada", 3, "abc", 0, "1@1;2@2;3@3", 6},
};

class DivisaoPorItens : public NotaFiscalDivisao, public testing::WithParamInterface<CasoDivisao> {};

TEST_P(DivisaoPorItens, ComoOperadorResponde)
{
    const CasoDivisao &c = GetParam();
    Nota(c.itens);
    Responder(QString::fromUtf8(c.resposta));
    std::unique_ptr<TOtr_NotaFiscalDivisao> d(TBase::Create<TOtr_NotaFiscalDivisao>(nullptr));
    const QList<qint32> lNovas = d->Execute(10);
    EXPECT_EQ(lNovas.size(), c.novas);
    EXPECT_EQ(Notas().toStdString(), std::string(c.notas));
    // One confirmation covers the whole division, even when it makes two invoices, and none is
    // asked when there is nothing to divide.
    EXPECT_EQ(Perguntas.size(), c.novas > 0 ? 1 : 0);
    // Nota() stores no goods total, so the totals below are compared only after a division has
    // computed them.
    if (c.novas == 0)
        return;
    // The new invoices: the source's header without number, order, freight or insurance; totals recomputed.
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL where ID <> 10 and NRO_NOTA = 0 and FK_PEDIDO is null "
                                     "and coalesce(TOTAL_FRETE, 0) = 0 and coalesce(TOTAL_SEGURO, 0) = 0 and STATUS = 0 and "
                                     "OBSERVACAO_1 = 'OBS' and FK_CADASTRO = 31 and FK_EMPRESA = 21")),
              c.novas);
    // Nothing may be lost or doubled: 25 items give 55 + 155 + 115 = 325, which is 25 * 26 / 2.
    EXPECT_EQ(Real(QStringLiteral("select sum(TOTAL_PRODUTO) from NOTA_FISCAL")), c.itens * (c.itens + 1) / 2.0);
    EXPECT_EQ(Real(QStringLiteral("select TOTAL_PRODUTO from NOTA_FISCAL where ID = 10")), c.totalOrigem);
}
INSTANTIATE_TEST_SUITE_P(Casos, DivisaoPorItens, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NotaFiscalDivisao, NaoConfirmadaNadaMuda)
{
    Nota(5);
    // Five items by 2 would need a division, so the answer no is what must keep the invoice whole.
    TPortaMensagem::SetDigitar([](const QString &, const QString &, QString &v) {
        v = QStringLiteral("2");
        return true;
    });
    TPortaMensagem::SetPerguntar([](const QString &, bool) { return false; });
    std::unique_ptr<TOtr_NotaFiscalDivisao> d(TBase::Create<TOtr_NotaFiscalDivisao>(nullptr));
    EXPECT_TRUE(d->Execute(10).isEmpty());
    EXPECT_EQ(Notas().toStdString(), std::string("1@1;2@2;3@3;4@4;5@5"));
}

// An import invoice whose items carry the additions given, in sequence, each item i with
// Siscomex i; anti-dumping records for additions 1 and 3, and the import data of a DI.
class DivisaoPorAdicao : public NotaFiscalDivisao {
protected:
    // Here i starts at 0, so item 1001 + i gets Siscomex i + 1. The anti-dumping rows for
    // additions 1 and 3 go in whether or not an item carries them. The invoice's own Siscomex of
    // 99 matches no sum of items in the cases, which tells a recomputed fee from an untouched one.
    void Importacao(const QList<int> &pAdicoes)
    {
        Nota(int(pAdicoes.size()));
        Executar(QStringLiteral("update NOTA_FISCAL set CALCULO_TIPO = 1 where ID = 10"));
        for (int i = 0; i < pAdicoes.size(); ++i) {
            Executar(QStringLiteral("update NOTA_FISCAL_ITEM set SISCOMEX_VALOR = %1 where ID = %2").arg(i + 1).arg(1001 + i));
            Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_IMPORTACAO (ID, FK_NOTA_FISCAL_ITEM, NRO_SEQUENCIA, "
                                    "NRO_ADICAO) values (%1, %1, %2, %3)")
                         .arg(1001 + i)
                         .arg(i + 1)
                         .arg(pAdicoes.at(i)));
        }
        Executar(QStringLiteral("insert into NOTA_FISCAL_ANTI_DUMPING (ID, FK_NOTA_FISCAL, ADICAO, ANTI_DUMPING_VALOR) "
                                "values (1, 10, 1, 7)"));
        Executar(QStringLiteral("insert into NOTA_FISCAL_ANTI_DUMPING (ID, FK_NOTA_FISCAL, ADICAO, ANTI_DUMPING_VALOR) "
                                "values (2, 10, 3, 9)"));
        Executar(QStringLiteral("insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, IMPORTACAO_DOCUMENTO, "
                                "SISCOMEX) values (900, 10, 'DI1', 99)"));
    }
    // Per invoice, the source first: its anti-dumping additions, then its import data's document and Siscomex.
    QString Anexos()
    {
        // The coalesce calls matter because joining a null makes the whole text null, and list()
        // would then leave that invoice out.
        return Valor(QStringLiteral(
                         "select list(L, ' | ') from (select coalesce((select list(ADICAO) from NOTA_FISCAL_ANTI_DUMPING "
                         "A where A.FK_NOTA_FISCAL = N.ID), '-') || ';' || coalesce((select list(IMPORTACAO_DOCUMENTO || "
                         "'=' || cast(SISCOMEX as integer)) from NOTA_FISCAL_OUTRO_IMPOSTO O where O.FK_NOTA_FISCAL = "
                         "N.ID), '-') L from NOTA_FISCAL N order by iif(N.ID = 10, 0, 1), N.ID)"))
            .AsString();
    }
};

struct CasoAdicao {
    const char *nome;
    QList<int> adicoes;
    int novas;
    const char *notas;
    const char *anexos;
};
// Half of the distinct additions, rounded down, stay in the source. Four additions keep 1 and 2,
// with a fee of 1 + 2 = 3, and move 3 and 4, with 3 + 4 = 7; the anti-dumping row of addition 3
// moves too. A single addition cannot be halved, so even the row for addition 3, which no item
// has, stays.
const CasoAdicao kAdicoes[] = {
    // Three additions, half 1: additions 2 and 3 move, the fee follows the items.
    {"adicoes_1_1_2_3_3_fica_a_primeira", {1, 1, 2, 3, 3}, 1, "1@1;2@2 | 3@1;4@2;5@3", "1;DI1=3 | 3;DI1=12"},
    {"quatro_adicoes_ficam_duas", {1, 2, 3, 4}, 1, "1@1;2@2 | 3@1;4@2", "1;DI1=3 | 3;DI1=7"},
    {"uma_adicao_nada", {1, 1}, 0, "1@1;2@2", "1,3;DI1=99"},
};

class DivisaoPelasAdicoes : public DivisaoPorAdicao, public testing::WithParamInterface<CasoAdicao> {};

TEST_P(DivisaoPelasAdicoes, SegundaMetadeNaNovaNota)
{
    const CasoAdicao &c = GetParam();
    Importacao(c.adicoes);
    // No typed number is compared in this test; the call is needed for the yes to the confirmation
    // and for counting it.
    Responder(QString());
    std::unique_ptr<TOtr_NotaFiscalDivisao> d(TBase::Create<TOtr_NotaFiscalDivisao>(nullptr));
    // Counted before the division, while invoice 10 still holds all its items: 1, 1, 2, 3, 3 gives
    // 3.
    EXPECT_EQ(TOtr_NotaFiscalDivisao::AdicoesDistintas(10), int(QSet<int>(c.adicoes.begin(), c.adicoes.end()).size()));
    EXPECT_EQ(d->ExecuteImportacaoAntiDumping(10).size(), c.novas);
    EXPECT_EQ(Notas().toStdString(), std::string(c.notas));
    EXPECT_EQ(Anexos().toStdString(), std::string(c.anexos));
    EXPECT_EQ(Perguntas.size(), c.novas);
    // An undivided invoice keeps its 99, which is not the sum of its items, so the check holds
    // only after a division.
    if (c.novas)
        // The fees of the two invoices add up to the source's items.
        EXPECT_EQ(Real(QStringLiteral("select sum(SISCOMEX) from NOTA_FISCAL_OUTRO_IMPOSTO")),
                  c.adicoes.size() * (c.adicoes.size() + 1) / 2.0);
}
INSTANTIATE_TEST_SUITE_P(Casos, DivisaoPelasAdicoes, testing::ValuesIn(kAdicoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(DivisaoPorAdicao, NaoConfirmadaNadaMuda)
{
    // Two additions are enough to divide, so only the refused confirmation keeps both items in the
    // source.
    Importacao({1, 2});
    TPortaMensagem::SetPerguntar([](const QString &, bool) { return false; });
    std::unique_ptr<TOtr_NotaFiscalDivisao> d(TBase::Create<TOtr_NotaFiscalDivisao>(nullptr));
    EXPECT_TRUE(d->ExecuteImportacaoAntiDumping(10).isEmpty());
    EXPECT_EQ(Notas().toStdString(), std::string("1@1;2@2"));
}

}  // namespace
