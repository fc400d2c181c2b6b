#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "TPortaMensagem.h"
#include "notafiscal/TOtr_NotaFiscalDivisao.h"

namespace {

// Invoice 10 of company E1 to C1, awaiting print, with freight, insurance and an
// order, its items of 1.00, 2.00... in sequence, the first with a medicine detail.
class NotaFiscalDivisao : public BaseNotaFiscal {
protected:
    void TearDown() override
    {
        TPortaMensagem::SetDigitar({});
        TPortaMensagem::SetPerguntar({});
        BaseNotaFiscal::TearDown();
    }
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
        return Valor(QStringLiteral("select list(L, ' | ') from (select (select list(cast(I.VALOR_UNITARIO as integer) || "
                                    "'@' || I.SEQUENCIA, ';') from (select VALOR_UNITARIO, SEQUENCIA from NOTA_FISCAL_ITEM "
                                    "where FK_NOTA_FISCAL = N.ID order by SEQUENCIA) I) L from NOTA_FISCAL N order by iif(N.ID = 10, 0, 1), N.ID)"))
            .AsString();
    }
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
    EXPECT_EQ(Perguntas.size(), c.novas > 0 ? 1 : 0);
    if (c.novas == 0)
        return;
    // The new invoices: the source's header without number, order, freight or insurance; totals recomputed.
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL where ID <> 10 and NRO_NOTA = 0 and FK_PEDIDO is null "
                                     "and coalesce(TOTAL_FRETE, 0) = 0 and coalesce(TOTAL_SEGURO, 0) = 0 and STATUS = 0 and "
                                     "OBSERVACAO_1 = 'OBS' and FK_CADASTRO = 31 and FK_EMPRESA = 21")),
              c.novas);
    EXPECT_EQ(Real(QStringLiteral("select sum(TOTAL_PRODUTO) from NOTA_FISCAL")), c.itens * (c.itens + 1) / 2.0);
    EXPECT_EQ(Real(QStringLiteral("select TOTAL_PRODUTO from NOTA_FISCAL where ID = 10")), c.totalOrigem);
}
INSTANTIATE_TEST_SUITE_P(Casos, DivisaoPorItens, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NotaFiscalDivisao, NaoConfirmadaNadaMuda)
{
    Nota(5);
    TPortaMensagem::SetDigitar([](const QString &, const QString &, QString &v) {
        v = QStringLiteral("2");
        return true;
    });
    TPortaMensagem::SetPerguntar([](const QString &, bool) { return false; });
    std::unique_ptr<TOtr_NotaFiscalDivisao> d(TBase::Create<TOtr_NotaFiscalDivisao>(nullptr));
    EXPECT_TRUE(d->Execute(10).isEmpty());
    EXPECT_EQ(Notas().toStdString(), std::string("1@1;2@2;3@3;4@4;5@5"));
}

}  // namespace
