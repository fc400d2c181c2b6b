#include <gtest/gtest.h>

#include "BaseNotaFiscal.h"
#include "TAbsDataSetPaginado.h"
#include "notafiscal/TCns_NotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Invoices 1..4 of the orders "100", "100B", "1000" and "100BB"; 2 printed and of
// January 2026, the others awaiting and of March 2026.
class ConsultaNotaFiscal : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        const char *lPedidos[] = {"100", "100B", "1000", "100BB"};
        for (int i = 1; i <= 4; ++i) {
            Pedido(i, 10);
            Executar(QStringLiteral("update PEDIDO set NRO_PEDIDO = '%1' where ID = %2").arg(S(lPedidos[i - 1])).arg(i));
            Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                                    "MODELO_DOC_FISCAL, CALCULO_TIPO, SERIE, DATA_HORA_EMISSAO) values (%1, 21, 31, 1, %1, %2, "
                                    "24, 1, '1', '%3')")
                         .arg(i)
                         .arg(i == 2 ? 1 : 0)
                         .arg(i == 2 ? S("2026-01-31 23:59") : S("2026-03-01 08:00")));
        }
    }
    QString Ids(const std::function<void(TCns_NotaFiscal &)> &pFiltro)
    {
        TCns_NotaFiscal c(nullptr);
        c.FOrdem = NtOrd_ID;
        pFiltro(c);
        c.Abrir();
        QStringList r;
        for (c.DtSet()->First(); !c.DtSet()->Eof(); c.DtSet()->Next())
            r << c.DtSet()->FieldByName(S("ID"))->AsString();
        c.Fechar();
        return r.join(QLatin1Char(','));
    }
};

struct CasoFiltro {
    const char *nome;
    std::function<void(TCns_NotaFiscal &)> filtro;
    const char *ids;
};

const CasoFiltro kCasos[] = {
    {"pedido_100_acha_100_e_100B", [](TCns_NotaFiscal &c) { c.FNroPedido = S("100"); }, "2,1"},
    {"pedido_100B_so_ele", [](TCns_NotaFiscal &c) { c.FNroPedido = S("100B"); }, "2"},
    {"status_impresso", [](TCns_NotaFiscal &c) { c.FStatus = 1; }, "2"},
    {"janeiro_inteiro_com_a_hora_do_ultimo_dia",
     [](TCns_NotaFiscal &c) {
         c.FPeriodoInicial = QDateToDateTime(QDate(2026, 1, 1));
         c.FPeriodoFinal = QDateToDateTime(QDate(2026, 1, 31));
     },
     "2"},
    {"serie_com_aspas_nao_acha_nem_quebra", [](TCns_NotaFiscal &c) { c.FSerie = S("1' or '1'='1"); }, ""},
    {"nome_do_cliente", [](TCns_NotaFiscal &c) { c.FFiltroPadrao = S("loja"); }, "4,3,2,1"},
    {"modelo_nfce_nenhuma", [](TCns_NotaFiscal &c) { c.FModelo = 33; }, ""},
};

class ConsultaNotaFiscalCasos : public ConsultaNotaFiscal, public testing::WithParamInterface<CasoFiltro> {};

TEST_P(ConsultaNotaFiscalCasos, Filtra)
{
    EXPECT_EQ(Ids(GetParam().filtro), S(GetParam().ids));
}

INSTANTIATE_TEST_SUITE_P(Filtros, ConsultaNotaFiscalCasos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// An order number longer than the column is refused before the database sees it.
TEST_F(ConsultaNotaFiscal, PedidoLongoRecusado)
{
    TCns_NotaFiscal c(nullptr);
    c.FNroPedido = S("123456789012345678901");
    try {
        c.Abrir();
        ADD_FAILURE() << "opened";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), S("O número do pedido tem no máximo 20 caracteres!"));
    }
}

// The filters go with each opening; the sort stays.
TEST_F(ConsultaNotaFiscal, FiltroLimpoAposAbrir)
{
    TCns_NotaFiscal c(nullptr);
    c.FOrdem = NtOrd_ID;
    c.FStatus = 1;
    c.Abrir();
    EXPECT_EQ(c.DtSet()->RecordCount(), 1);
    c.Fechar();
    c.Abrir();
    EXPECT_EQ(c.DtSet()->RecordCount(), 4);
    EXPECT_EQ(c.FOrdem, NtOrd_ID);
    EXPECT_EQ(c.DtSet()->FieldByName(S("ID"))->AsInteger(), 4);
    c.Fechar();
}

}  // namespace
